#include "model/ClassWkzWechsler.h"

#include "machine/MaschUmgebung.h"

using ModClass::ClassWkzWechsler;
using ModClass::ClassWwWkz;

// Station lists: the tool list's status column, the station records and the
// findings of the project check.
class MagazinListe : public MaschUmgebung {
protected:
    ClassWkzWechsler& ww() { return *ModContCls::CWW; }
    void SetUp() override
    {
        MaschUmgebung::SetUp();
        ww().Typ = 2;
        ww().AnzStationen = 6;
        ww().Station.assign(7, nullptr);
        for (int s = 1; s <= 6; ++s)
            ww().Station[size_t(s)] = std::make_shared<ClassWwWkz>(0);
        ww().Status.assign(7, ModMaschine::structWwStatus());
        for (int n = 1; n <= 9; ++n) {
            ModContCls::ClsWkz[size_t(n)]->SetWkzTyp(1);
            ModContCls::ClsWkz[size_t(n)]->Radius = 1000 * n;
        }
        ModContCls::CWkzWahl = ModContCls::ClsWkz[9];
    }
    void Setze(int32_t station, int32_t n)
    {
        auto& e = *ww().Station[size_t(station)];
        const auto& t = *ModContCls::ClsWkz[size_t(n)];
        e.WkzNr = n;
        e.WkzTyp = t.WkzTyp();
        e.Radius = t.Radius;
    }
    const ModMaschine::structWwStatus& St(int32_t s) { return ww().Status[size_t(s)]; }
};

TEST_F(MagazinListe, OhneMagazinNurSpalteGeleert)
{
    ww().Typ = 0;
    ww().StatText[3] = "S 1";
    ww().StatTag[3] = 2;
    ww().TxtFehler << "alt";
    ww().Status[2].Eintrag = 2;
    ww().StatAuswahl = 4;
    ModContCls::ClsWkz[3]->Verwendet = true;
    ww().MagazinTesten();
    EXPECT_EQ(ww().StatText[3], QString());
    EXPECT_EQ(ww().StatTag[3], 0);
    EXPECT_TRUE(ww().TxtFehler.isEmpty());
    EXPECT_EQ(ww().Status[2].Eintrag, 2);
    EXPECT_EQ(ww().StatAuswahl, 4);
}

TEST_F(MagazinListe, StationUndSpindel)
{
    Setze(2, 3);
    ww().MagazinTesten();
    EXPECT_EQ(ww().StatText[3], QStringLiteral("S 2"));
    EXPECT_EQ(ww().StatTag[3], 0);
    EXPECT_EQ(St(2).Eintrag, 2);
    EXPECT_EQ(St(2).Wechsel, 2);
    EXPECT_EQ(St(2).Abweichung, 0);

    ww().WkzImMotor = 3;
    ww().MagazinTesten();
    EXPECT_EQ(ww().StatText[3], QStringLiteral("M 2"));
    EXPECT_EQ(St(2).Wechsel, 1);
    EXPECT_EQ(St(2).Eintrag, 0);
}

TEST_F(MagazinListe, FehlendesWerkzeugDesProjekts)
{
    ModContCls::ClsWkz[7]->Verwendet = true;
    ww().MagazinTesten();
    EXPECT_EQ(ww().StatText[7], QStringLiteral("???"));
    EXPECT_EQ(ww().StatTag[7], 2);
    EXPECT_EQ(ww().TxtFehler, QStringList{QStringLiteral("H4 W1,\tWerkzeug 7 nicht im Magazin")});
    Sprache(1);
    ww().MagazinTesten();
    EXPECT_EQ(ww().TxtFehler, QStringList{QStringLiteral("H4 W1,\tTool 7 not in magazine")});
}

TEST_F(MagazinListe, GeaenderterRadiusIstAbweichung)
{
    Setze(4, 5);
    ModContCls::ClsWkz[5]->Verwendet = true;
    ModContCls::ClsWkz[5]->Radius = 1234;
    ww().MagazinTesten();
    EXPECT_EQ(ww().StatText[5], QStringLiteral("???"));
    EXPECT_EQ(ww().StatTag[5], 2);
    EXPECT_EQ(ww().TxtFehler.size(), 1);
    EXPECT_EQ(St(4).Abweichung, 1);
    EXPECT_EQ(St(4).Eintrag, 2);
    EXPECT_EQ(St(4).Wechsel, 2);
}

TEST_F(MagazinListe, SpindelWerkzeugOhneStation)
{
    ww().WkzImMotor = 8;
    ww().MagazinTesten();
    EXPECT_EQ(ww().StatText[8], QString());
    ModContCls::ClsWkz[8]->Verwendet = true;
    ww().MagazinTesten();
    EXPECT_EQ(ww().StatText[8], QStringLiteral("???"));
    EXPECT_EQ(ww().TxtFehler.size(), 1);
}

TEST_F(MagazinListe, GewaehltesWerkzeugUndLeereStationen)
{
    Setze(4, 9);
    ww().MagazinTesten();
    EXPECT_EQ(ww().StatAuswahl, 4);
    for (int s : {1, 2, 3, 5, 6})
        EXPECT_EQ(St(s).Eintrag, 0) << s;

    Setze(4, 2);
    ww().MagazinTesten();
    EXPECT_EQ(ww().StatAuswahl, -1);
    for (int s : {1, 2, 3, 5, 6})
        EXPECT_EQ(St(s).Eintrag, 1) << s;
    EXPECT_EQ(St(4).Eintrag, 2);
}

TEST_F(MagazinListe, DoppeltEingetragen)
{
    Setze(2, 9);
    Setze(5, 9);
    ww().MagazinTesten();
    EXPECT_EQ(ww().StatText[9], QStringLiteral("S 5"));
    EXPECT_EQ(ww().StatAuswahl, 2);
}

TEST_F(MagazinListe, KonturWerkzeugBelegtSeineStation)
{
    // A station naming a tool of type 0 is not offered as empty.
    ModContCls::ClsWkz[3]->SetWkzTyp(0);
    Setze(1, 3);
    ModContCls::CWkzWahl = ModContCls::ClsWkz[6];
    ww().MagazinTesten();
    EXPECT_EQ(St(1).Eintrag, 2);
    EXPECT_EQ(St(1).Wechsel, 2);
    EXPECT_EQ(St(2).Eintrag, 1);
    // A station with tool number 0 gets no text and counts as empty.
    EXPECT_EQ(ww().StatText[0], QString());
}

// ---- geometry tests of the set-up page ----

class MagazinGeometrie : public MaschUmgebung {
protected:
    ClassWkzWechsler& ww() { return *ModContCls::CWW; }
    void SetUp() override
    {
        MaschUmgebung::SetUp();
        ModContCls::CMas->VerfahrWegMax = {800000, 600000, 100000};
        ww().Typ = 0;
        ww().AnzStationen = 8;
        ww().StatAbstand = 50000;
    }
    bool StatEcke(int32_t x, int32_t y, int32_t z)
    {
        ModMaschine::M_Pos = {x, y, z};
        ww().TesteInit();
        return ww().TestePosStatEcke();
    }
    std::array<bool, 3> Marken() const { return ModContCls::CWW->MarkStatEcke; }
};

TEST_F(MagazinGeometrie, ReferenzStationFormat6)
{
    ww().Format = 6;
    struct {
        int32_t x, y, z;
        bool ok;
        std::array<bool, 3> marken;
    } const faelle[] = {
        {780000, 300000, 40000, true, {false, false, false}},
        {749999, 300000, 40000, false, {true, false, false}},
        {750000, 200000, 40000, true, {false, false, false}},
        {780000, 199999, 40000, false, {false, true, false}},
        {780000, 600001, 40000, false, {false, true, false}},
        {780000, 300000, 9999, false, {false, false, true}},
        {780000, 300000, 80001, false, {false, false, true}},
        {780000, 300000, 80000, true, {false, false, false}},
        {0, 0, 0, false, {true, true, true}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(StatEcke(f.x, f.y, f.z), f.ok) << f.x << "," << f.y << "," << f.z;
        EXPECT_EQ(Marken(), f.marken) << f.x << "," << f.y << "," << f.z;
    }
}

TEST_F(MagazinGeometrie, ReferenzStationAndereFormate)
{
    ww().Format = 8;
    EXPECT_TRUE(StatEcke(780000, 200000, 40000));
    EXPECT_TRUE(StatEcke(780000, 0, 40000));
    EXPECT_FALSE(StatEcke(780000, 200001, 40000));
    ww().Format = 2;
    EXPECT_TRUE(StatEcke(0, 0, 40000));
    EXPECT_FALSE(StatEcke(1, 0, 40000));
    EXPECT_EQ(Marken(), (std::array<bool, 3>{true, false, false}));
    EXPECT_FALSE(StatEcke(0, 1, 40000));
    // With a magazine kind set, the corner station still stands at the end
    // of the whole X travel, beyond the spindle's farthest travel.
    ww().Typ = 2;
    ww().PosMaxWegXY = 650000;
    ww().Format = 6;
    EXPECT_TRUE(StatEcke(750000, 300000, 40000));
    EXPECT_TRUE(StatEcke(800000, 300000, 40000));
    EXPECT_FALSE(StatEcke(650000, 300000, 40000));
    EXPECT_FALSE(StatEcke(800001, 300000, 40000));
}

TEST_F(MagazinGeometrie, Anfahrposition)
{
    ww().PosStationEcke = {795000, 300000};
    ww().PosAblageZ = 60000;
    auto anf = [&](int32_t x, int32_t z) {
        ModMaschine::M_Pos = {x, 0, z};
        ww().TesteInit();
        return ww().TestePosAnfahren();
    };
    ww().Typ = 0;
    EXPECT_TRUE(anf(0, 0));
    EXPECT_EQ(ww().MarkAnfahren, (std::array<bool, 2>{false, false}));
    ww().Typ = 2;
    EXPECT_TRUE(anf(695000, 20000));
    EXPECT_TRUE(anf(785000, 20000));
    EXPECT_FALSE(anf(694999, 20000));
    EXPECT_EQ(ww().MarkAnfahren, (std::array<bool, 2>{true, false}));
    EXPECT_FALSE(anf(785001, 20000));
    ww().Typ = 1;
    EXPECT_TRUE(anf(795000, 20000));
    EXPECT_FALSE(anf(794999, 20000));
    // Z: at least 10 mm and at least 2 mm above the deposit height.
    EXPECT_FALSE(anf(795000, 9999));
    EXPECT_EQ(ww().MarkAnfahren, (std::array<bool, 2>{false, true}));
    EXPECT_TRUE(anf(795000, 58000));
    EXPECT_FALSE(anf(795000, 58001));
}

TEST_F(MagazinGeometrie, WeitesterWeg)
{
    ww().PosAnfahrenXY = 720000;
    for (int32_t x : {520000, 600000, 710000}) {
        ModMaschine::M_Pos = {x, 0, 0};
        ww().TesteInit();
        EXPECT_TRUE(ww().TestePosMaxWeg()) << x;
        EXPECT_FALSE(ww().MarkMaxWeg);
    }
    for (int32_t x : {519999, 710001}) {
        ModMaschine::M_Pos = {x, 0, 0};
        ww().TesteInit();
        EXPECT_FALSE(ww().TestePosMaxWeg()) << x;
        EXPECT_TRUE(ww().MarkMaxWeg);
    }
}

TEST_F(MagazinGeometrie, MarkenBleibenBisZumInit)
{
    ww().Format = 6;
    ModMaschine::M_Pos = {0, 300000, 40000};
    ww().TestePosStatEcke();
    ModMaschine::M_Pos = {780000, 300000, 40000};
    EXPECT_TRUE(ww().TestePosStatEcke());
    EXPECT_TRUE(ww().MarkStatEcke[0]);
    ww().TesteInit();
    EXPECT_FALSE(ww().MarkStatEcke[0]);
}

TEST_F(MagazinGeometrie, MagazinLaenge)
{
    ww().Format = 6;
    ww().BerechnePositionen();
    ww().AnzStationen = 12;
    ww().StatAbstand = 50000;
    EXPECT_TRUE(ww().MagLenOk());
    ww().StatAbstand = 50001;
    EXPECT_FALSE(ww().MagLenOk());
    ww().Format = 1;
    ww().BerechnePositionen();
    EXPECT_TRUE(ww().MagLenOk()); // along X: 800 mm
    ww().Format = 0;
    ww().BerechnePositionen();
    EXPECT_FALSE(ww().MagLenOk());
}
