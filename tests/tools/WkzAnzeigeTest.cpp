#include "model/ClassWkz.h"

#include "machine/MaschUmgebung.h"

using ModClass::ClassWkz;
using ModClass::WkzAnzeige;
using ModClass::WkzAnzeigeUmfeld;

class WkzName : public MaschUmgebung {};

TEST_F(WkzName, ListenNameNachSprache)
{
    struct {
        int32_t spr, nr, typ, radius;
        const char* name;
    } const faelle[] = {
        {0, 3, 1, 3000, " 3 Frs 6.00"},
        {0, 7, 1, 250, " 7 Frs .50"},
        {1, 50, 1, 1500, "50 Cut 3.00"},
        {0, 5, 0, 1500, " 5 Kontur "},
        {0, 0, 0, 0, " 0 Kontur "},
        {1, 12, 6, 125, "12 Las .25"},
        {0, 9, 5, 1000, " 9 Säg 2.00"},
        {1, 2, 2, 100, " 2 Grv .20"},
    };
    for (const auto& f : faelle) {
        Sprache(f.spr);
        ClassWkz w(f.nr);
        w.SetWkzTyp(f.typ);
        w.Radius = f.radius;
        EXPECT_EQ(w.Name(), QString::fromUtf8(f.name));
    }
}

TEST_F(WkzName, StationsName)
{
    ModClass::ClassWwWkz e(7);
    e.WkzTyp = 1;
    e.Radius = 3000;
    EXPECT_EQ(e.Name(), QStringLiteral(" 7 Frs 6.00"));
    ModClass::ClassWwWkz k(12);
    EXPECT_EQ(k.Name(), QStringLiteral("12 Kontur "));
    EXPECT_EQ(ModClass::ClassWwWkz().Name(), QStringLiteral(" 0 Kontur "));
}

// ---- tool data display ----

class WkzAnzeigeT : public MaschUmgebung {
protected:
    void SetUp() override
    {
        MaschUmgebung::SetUp();
        auto& s = *ModContCls::CMas->CMotFrs;
        s.DrehzMinUpm = 5000;
        s.DrehzMaxUpm = 24000;
    }
    // A cutter that needs no correction by the display.
    std::shared_ptr<ClassWkz> Fraeser(int32_t nr = 4)
    {
        auto w = ModContCls::ClsWkz[size_t(nr)];
        w->SetWkzTyp(1);
        w->Radius = 3000;
        w->VorschXY = 20000;
        w->VorschZProz = 50;
        w->DrehzUpm = 24000;
        w->AnzSchneiden = 2;
        w->SpitzenWinkel = 10;
        w->VorgTiefe = 3000;
        w->VorgAbstechen = 1000;
        w->VorgSchlichtZ = 100;
        w->VorgSchlichtXY = 200;
        w->VorgEckeInnen = 1;
        w->VorgBuendig = 0;
        w->VorgNachBearb = 2;
        w->Eintauchen = 2;
        return w;
    }
    WkzAnzeige Zeige(ClassWkz& w, WkzAnzeigeUmfeld u = {}) { return w.AnzeigeErmitteln(u); }
};

TEST_F(WkzAnzeigeT, Werkzeug0)
{
    auto& w = *ModContCls::ClsWkz[0];
    w.Farbe = 3;
    const auto a = Zeige(w);
    EXPECT_FALSE(a.CanvWkzDat);
    EXPECT_FALSE(a.GrpTypEna);
    EXPECT_FALSE(a.ButWkzTypEna);
    EXPECT_FALSE(a.CanvFarbTabEna);
    EXPECT_EQ(a.TextVorgTiefe, QString());
    EXPECT_EQ(a.TextVorgSchlichtXY, QString());
    EXPECT_EQ(a.IndexButEckeInnen, -1);
    EXPECT_EQ(a.IndexButBuendig, -1);
    EXPECT_EQ(a.TextDatAnzSchneiden, QString());
    EXPECT_FALSE(a.TextDatAnzSchneidenEna);
    EXPECT_EQ(w.Farbe, 25);
    // Tool 0 is never written to the tool-table file.
    EXPECT_FALSE(a.WkzGeaendert);
}

TEST_F(WkzAnzeigeT, KonturWerkzeug)
{
    auto& w = *ModContCls::ClsWkz[5];
    w.SetWkzTyp(0);
    w.Farbe = 3;
    w.VorgNachBearb = 4;
    const auto a = Zeige(w);
    EXPECT_TRUE(a.GrpTypEna);
    EXPECT_TRUE(a.ButWkzTypEna);
    EXPECT_FALSE(a.CanvWkzDat);
    EXPECT_FALSE(a.GrpEintauchEna);
    EXPECT_FALSE(a.GrpNachbearbEna);
    EXPECT_FALSE(a.SchlichtXYEna);
    EXPECT_FALSE(a.GrpAbrundEna);
    EXPECT_FALSE(a.ButVorsZProzEna);
    EXPECT_FALSE(a.CanvFarbTabEna);
    EXPECT_EQ(a.TextVorgTiefe, QString());
    EXPECT_EQ(w.Farbe, 25);
    EXPECT_EQ(w.VorgNachBearb, 0);
    EXPECT_TRUE(a.WkzGeaendert);
    // The fret board or guitar neck uses it: no type change.
    EXPECT_FALSE(Zeige(w, {true, false, false}).ButWkzTypEna);
}

TEST_F(WkzAnzeigeT, FraeserMitVorschubProSchneide)
{
    auto w = Fraeser();
    const auto a = Zeige(*w);
    EXPECT_TRUE(a.CanvWkzDat);
    EXPECT_EQ(a.ButWkzTypCap, QStringLiteral("Fräser"));
    EXPECT_EQ(a.LabDurchmBreite, QStringLiteral("Durchm."));
    EXPECT_EQ(a.TextDatDurchm, QStringLiteral("6.00"));
    EXPECT_EQ(a.TextDatAnzSchneiden, QStringLiteral(".025"));
    EXPECT_EQ(a.ButAnzSchneidenCap, QStringLiteral("2"));
    EXPECT_TRUE(a.ButAnzSchneidenEna);
    EXPECT_EQ(a.TextDatVorschXY, QStringLiteral("20.0"));
    EXPECT_EQ(a.ButVorsZProzCap, QStringLiteral("50 %"));
    EXPECT_EQ(a.TextDatVorschZ, QStringLiteral("10.0"));
    EXPECT_EQ(a.GrpDrehzCap, QStringLiteral("Drehzahl"));
    EXPECT_EQ(a.TextDatDrehz, (std::array<QString, 4>{"24000", "24000", "5000", "100"}));
    EXPECT_EQ(a.IndexButEintauch, 2);
    EXPECT_EQ(a.ButNachBearbCap, QStringLiteral("Abstech-Rückwärts"));
    EXPECT_EQ(a.TextVorgTiefe, QStringLiteral("3.00"));
    EXPECT_EQ(a.TextVorgSchlichtXY, QStringLiteral(".20"));
    EXPECT_EQ(a.IndexButEckeInnen, 1);
    EXPECT_EQ(a.IndexButBuendig, 0);
    EXPECT_TRUE(a.CanvFarbTabEna);
    EXPECT_TRUE(a.CanvFarbTabNeu);
    EXPECT_TRUE(a.ButWkzTypEna);
    EXPECT_TRUE(a.TextDatDurchmEna);
    EXPECT_FALSE(a.GrpStichelEna);
    EXPECT_FALSE(a.StichelGefuellt);
    EXPECT_EQ(w->SpitzenWinkel, 10); // a cutter keeps its tip angle
    EXPECT_FALSE(a.WkzGeaendert);
    Sprache(1);
    EXPECT_EQ(Zeige(*w).GrpDrehzCap, QStringLiteral("Speed RPM"));
}

TEST_F(WkzAnzeigeT, GrenzenSetzenDasAenderungsKennzeichen)
{
    struct {
        const char* name;
        int32_t ClassWkz::*feld;
        int32_t wert, erwartet;
    } const faelle[] = {
        {"radius 30", &ClassWkz::Radius, 30, 50},       {"radius 12000", &ClassWkz::Radius, 12000, 10000},
        {"feed 50", &ClassWkz::VorschXY, 50, 100},      {"feed 60000", &ClassWkz::VorschXY, 60000, 50000},
        {"speed 1000", &ClassWkz::DrehzUpm, 1000, 5000}, {"speed 30000", &ClassWkz::DrehzUpm, 30000, 24000},
    };
    for (const auto& f : faelle) {
        auto w = Fraeser();
        (*w).*(f.feld) = f.wert;
        const auto a = Zeige(*w);
        EXPECT_EQ((*w).*(f.feld), f.erwartet) << f.name;
        EXPECT_TRUE(a.WkzGeaendert) << f.name;
        // Shown once more, nothing changes any more.
        EXPECT_FALSE(Zeige(*w).WkzGeaendert) << f.name;
    }
    auto w = Fraeser();
    w->Radius = 30;
    EXPECT_EQ(Zeige(*w).TextDatDurchm, QStringLiteral(".10"));
}

TEST_F(WkzAnzeigeT, Stichel)
{
    auto w = Fraeser();
    w->SetWkzTyp(2);
    w->SpitzenWinkel = 10;
    auto a = Zeige(*w);
    EXPECT_EQ(w->SpitzenWinkel, 15);
    EXPECT_TRUE(a.StichelGefuellt);
    EXPECT_EQ(a.TextDatSpitzenWinkel, QStringLiteral("15"));
    EXPECT_TRUE(a.GrpStichelEna);
    EXPECT_TRUE(a.WkzGeaendert);
    w->SpitzenWinkel = 100;
    w->Ausspitzen = 1;
    a = Zeige(*w);
    EXPECT_EQ(w->SpitzenWinkel, 90);
    EXPECT_TRUE(a.ChkAusspitzen);
    // A locked graver: shown and clamped, but its group is disabled.
    w->Verriegelt = true;
    w->SpitzenWinkel = 5;
    a = Zeige(*w);
    EXPECT_EQ(a.TextDatSpitzenWinkel, QStringLiteral("15"));
    EXPECT_FALSE(a.GrpStichelEna);
}

TEST_F(WkzAnzeigeT, Bohrer)
{
    auto w = Fraeser();
    w->SetWkzTyp(4);
    const auto a = Zeige(*w);
    EXPECT_EQ(a.ButVorsZProzCap, QStringLiteral("100 %"));
    EXPECT_FALSE(a.ButVorsZProzEna);
    EXPECT_FALSE(a.GrpEintauchEna);
    EXPECT_EQ(a.IndexButEintauch, 0);
    EXPECT_FALSE(a.GrpNachbearbEna);
    EXPECT_FALSE(a.SchlichtXYEna);
    EXPECT_EQ(a.TextVorgSchlichtXY, QString());
    EXPECT_EQ(a.IndexButEckeInnen, -1);
    EXPECT_EQ(w->VorgNachBearb, 0);
    EXPECT_EQ(a.TextDatAnzSchneiden, QString());
    EXPECT_FALSE(a.ButAnzSchneidenEna);
    EXPECT_TRUE(a.WkzGeaendert);
    // The presets of depth stay visible.
    EXPECT_EQ(a.TextVorgTiefe, QStringLiteral("3.00"));
}

TEST_F(WkzAnzeigeT, Saege)
{
    auto& saege = *ModContCls::CMas->CMotSaege;
    saege.DrehzMinUpm = 1000;
    saege.DrehzMaxUpm = 6000;
    auto w = Fraeser();
    w->SetWkzTyp(5);
    w->DrehzUpm = 3000;
    auto a = Zeige(*w);
    EXPECT_EQ(a.LabDurchmBreite, QStringLiteral("Breite"));
    EXPECT_TRUE(a.ButVorsZProzEna);
    EXPECT_FALSE(a.GrpEintauchEna);
    EXPECT_FALSE(a.GrpNachbearbEna);
    EXPECT_FALSE(a.SchlichtXYEna);
    EXPECT_EQ(a.TextDatDrehz[1], QStringLiteral("6000"));
    Sprache(1);
    EXPECT_EQ(Zeige(*w).LabDurchmBreite, QStringLiteral("Width"));
}

TEST_F(WkzAnzeigeT, Laser)
{
    ModContCls::CMas->CMotLaser->LaserPoint = {200, 400};
    auto w = Fraeser();
    w->SetWkzTyp(6);
    w->DrehzUpm = 80;
    const auto a = Zeige(*w);
    EXPECT_EQ(w->Radius, 150);
    EXPECT_EQ(a.TextDatDurchm, QStringLiteral(".30"));
    EXPECT_EQ(a.GrpDrehzCap, QStringLiteral("Leistung"));
    EXPECT_EQ(w->Eintauchen, 0);
    EXPECT_EQ(w->VorschZProz, 100);
    EXPECT_TRUE(a.SchlichtXYEna);
    EXPECT_TRUE(a.GrpAbrundEna);
    EXPECT_TRUE(a.GrpFreifrsEna);
    EXPECT_TRUE(a.GrpBuendigEna);
    EXPECT_FALSE(a.GrpEintauchEna);
    EXPECT_FALSE(a.ButVorsZProzEna);
    EXPECT_TRUE(a.WkzGeaendert);
    EXPECT_EQ(a.TextDatDrehz, (std::array<QString, 4>{"80", "100", "0", "80"}));
}

TEST_F(WkzAnzeigeT, DrehzahlSchieber)
{
    struct {
        int32_t drehz, schieber;
    } const faelle[] = {{5000, 100}, {24000, 0}, {14500, 50}, {100, 100}};
    for (const auto& f : faelle) {
        auto w = Fraeser();
        w->DrehzUpm = f.drehz;
        EXPECT_EQ(Zeige(*w).SlideDrehz, f.schieber) << f.drehz;
    }
    // A drive whose minimum equals its maximum.
    ModContCls::CMas->CMotFrs->DrehzMinUpm = 24000;
    auto w = Fraeser();
    EXPECT_EQ(Zeige(*w).SlideDrehz, 100);
}

TEST_F(WkzAnzeigeT, VorschubProSchneideOhneDrehzahlOderSchneide)
{
    ModContCls::CMas->CMotFrs->DrehzMinUpm = 0;
    auto w = Fraeser();
    w->DrehzUpm = 0;
    auto a = Zeige(*w);
    EXPECT_EQ(a.TextDatAnzSchneiden, QString());
    EXPECT_TRUE(a.ButAnzSchneidenEna);
    w = Fraeser();
    w->AnzSchneiden = 0;
    a = Zeige(*w);
    EXPECT_EQ(a.TextDatAnzSchneiden, QString());
    EXPECT_EQ(a.ButAnzSchneidenCap, QStringLiteral("0"));
}

TEST_F(WkzAnzeigeT, SperreDurchVerriegelungOderMagazin)
{
    auto w = Fraeser();
    w->Verriegelt = true;
    auto a = Zeige(*w);
    EXPECT_FALSE(a.ButWkzTypEna);
    EXPECT_FALSE(a.TextDatDurchmEna);
    EXPECT_TRUE(a.CanvFarbTabEna);

    w->Verriegelt = false;
    auto& ww = *ModContCls::CWW;
    ww.AnzStationen = 2;
    ww.Station = {nullptr, std::make_shared<ModClass::ClassWwWkz>(0), std::make_shared<ModClass::ClassWwWkz>(0)};
    ww.WkzEintragen(2, w->WkzNr);
    a = Zeige(*w);
    EXPECT_FALSE(a.ButWkzTypEna);
    EXPECT_FALSE(a.TextDatDurchmEna);
    EXPECT_TRUE(a.CanvFarbTabEna);
    // The snapshot no longer matches: the magazine does not lock the tool.
    ww.Station[2]->Radius = 1;
    a = Zeige(*w);
    EXPECT_TRUE(a.ButWkzTypEna);
    EXPECT_TRUE(a.TextDatDurchmEna);
}

TEST_F(WkzAnzeigeT, WerkzeugTabellenSeite)
{
    auto w = Fraeser();
    w->mKorrektur = 1234;
    auto a = Zeige(*w, {false, true, false});
    EXPECT_EQ(a.TextWkzKor, QStringLiteral("1.234"));
    EXPECT_TRUE(a.ButReferenzEna);
    EXPECT_FALSE(a.ButWkzKorMachenEna);
    EXPECT_FALSE(a.ButWkzWechselPosEna);
    // Homed, but without a length sensor: no measuring.
    a = Zeige(*w, {false, true, true, false});
    EXPECT_FALSE(a.ButWkzKorMachenEna);
    EXPECT_TRUE(a.ButWkzWechselPosEna);
    a = Zeige(*w, {false, true, true, true});
    EXPECT_TRUE(a.ButWkzKorMachenEna);
    EXPECT_TRUE(a.ButWkzWechselPosEna);
}
