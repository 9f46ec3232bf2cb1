// The display texts in which the edit pages show a path's machining values.
#include "PfadTestHilfe.h"

#include "core/ModEingabe.h"
#include "model/ClassPrj.h"
#include "model/PrjSeiten.h"

using namespace PfadTest;
using ModClass::ClassPfad;

namespace {

class PfadAnzeige : public PfadFixture {
protected:
    void SetUp() override
    {
        PfadFixture::SetUp();
        Sprache(0);
    }
    void TearDown() override
    {
        Sprache(0);
        PfadFixture::TearDown();
    }
    static void Sprache(int32_t spr)
    {
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
    }
};

}

TEST_F(PfadAnzeige, NumbersFromTheOverrideOrTheToolPreset)
{
    auto& w = Wkz(3);
    w.VorgTiefe = 5000;
    w.VorgAbstechen = 1500;
    w.VorgSchlichtXY = 200;
    w.VorgSchlichtZ = 100;
    w.VorgEckeAbrunden = 2500;
    ClassPfad p;
    p.WkzUebernehmen(3);
    EXPECT_EQ(p.DatTiefe(), "5.00");
    EXPECT_EQ(p.DatAbstechen(), "1.50");
    EXPECT_EQ(p.DatSchlichtXY(), ".20");
    EXPECT_EQ(p.DatSchlichtZ(), ".10");
    EXPECT_EQ(p.DatEckeAbrunden(), "2.50");

    p.SetWkzTiefe(12345);
    p.SetWkzAbstechen(0);
    p.SetWkzSchlichtXY(300);
    p.SetWkzSchlichtZ(-2000);
    p.SetWkzEckeAbrunden(1000);
    EXPECT_EQ(p.DatTiefe(), "12.345");
    EXPECT_EQ(p.DatAbstechen(), ".00");
    EXPECT_EQ(p.DatSchlichtXY(), ".30");
    EXPECT_EQ(p.DatSchlichtZ(), "-2.00");
    EXPECT_EQ(p.DatEckeAbrunden(), "1.00");
}

TEST_F(PfadAnzeige, FinishingXYShowsTheStoredValueAlsoOnTheContour)
{
    ClassPfad p;
    p.WkzFrsPos = 0;
    p.SetWkzSchlichtXY(300);
    EXPECT_EQ(p.WkzSchlichtXY(), 0);
    EXPECT_EQ(p.DatSchlichtXY(), ".30");
}

TEST_F(PfadAnzeige, DepthPresetComesFromTheBoundToolOthersFromTheTable)
{
    ClassPfad p;
    p.WkzUebernehmen(2);
    Wkz(2).VorgTiefe = 1000;
    Wkz(2).VorgAbstechen = 1000;
    ModContCls::ClsWkz[2] = std::make_shared<ModClass::ClassWkz>(2);
    Wkz(2).VorgTiefe = 3000;
    Wkz(2).VorgAbstechen = 3000;
    EXPECT_EQ(p.DatTiefe(), "1.00");
    EXPECT_EQ(p.DatAbstechen(), "3.00");
}

TEST_F(PfadAnzeige, RapidDepthZeroIsWrittenOut)
{
    ClassPfad p;
    EXPECT_EQ(p.DatEilTiefe(), "0.00");
    p.WkzEilTiefe = 3000;
    EXPECT_EQ(p.DatEilTiefe(), "3.00");
    p.WkzEilTiefe = 500;
    EXPECT_EQ(p.DatEilTiefe(), ".50");
}

TEST_F(PfadAnzeige, InnerCornerWords)
{
    struct Fall {
        int32_t override, vorgabe;
        const char *de, *en;
    };
    const Fall faelle[] = {
        {-1, 5, "Wkz.Ein", "Tool On"},
        {-1, 0, "Wkz.Aus", "Tool Off"},
        {0, 5, "Immer Aus ", "Always Off "},
        {1, 0, "Immer Ein ", "Always On "},
        {-7, 0, "Immer Ein ", "Always On "},
    };
    for (const auto& f : faelle) {
        Wkz(0).VorgEckeInnen = f.vorgabe;
        ClassPfad p;
        p.SetWkzEckeInnen(f.override);
        Sprache(0);
        EXPECT_EQ(p.DatEckeInnen(), f.de);
        Sprache(1);
        EXPECT_EQ(p.DatEckeInnen(), f.en);
    }
}

TEST_F(PfadAnzeige, PostProcessingShortTexts)
{
    Wkz(1).VorgNachBearb = 2;
    ClassPfad p;
    p.WkzUebernehmen(1);
    EXPECT_EQ(p.DatNachBearb(), "Wkz:Abst-Rückw");
    Sprache(1);
    EXPECT_EQ(p.DatNachBearb(), "Tool:CutOff-Rev");
    p.mWkzNachBearb = 3;
    EXPECT_EQ(p.DatNachBearb(), "Ready-Forwd");
    Sprache(0);
    EXPECT_EQ(p.DatNachBearb(), "Fert-Vorw");
    p.mWkzNachBearb = 0;
    EXPECT_EQ(p.DatNachBearb(), "Aus");
}

TEST_F(PfadAnzeige, BrowseButtonsAtTheEndsAndOffTheEditPage)
{
    struct Fall {
        int32_t seite, nr, last;
        bool zurueck, vor;
    };
    const Fall faelle[] = {
        {1, 0, 11, false, true}, {1, 11, 11, true, false}, {1, 0, 0, false, false},
        {1, 5, 11, true, true},  {0, 5, 11, false, false}, {3, 0, 11, false, false},
    };
    for (const auto& f : faelle) {
        ClassPfad p;
        p.PfadNr = f.nr;
        const auto a = p.AnzeigeErmitteln(f.seite, f.last, 100000);
        EXPECT_EQ(a.ButPfadZurueckEna, f.zurueck) << f.seite << " " << f.nr;
        EXPECT_EQ(a.ButPfadVorEna, f.vor) << f.seite << " " << f.nr;
    }
}

TEST_F(PfadAnzeige, PathCounterRightAligned)
{
    ClassPfad p;
    EXPECT_EQ(p.AnzeigeErmitteln(1, 11, 0).LabPfadNr, "Pfad    1 / 12");
    p.PfadNr = 11;
    EXPECT_EQ(p.AnzeigeErmitteln(1, 11, 0).LabPfadNr, "Pfad    12 / 12");
    p.PfadNr = 122;
    EXPECT_EQ(p.AnzeigeErmitteln(1, 199, 0).LabPfadNr, "Pfad   123 / 200");
    Sprache(1);
    EXPECT_EQ(p.AnzeigeErmitteln(1, 199, 0).LabPfadNr, "Path   123 / 200");
}

TEST_F(PfadAnzeige, DepthUsedUpByRapidDepthAndFinishingTurnsYellow)
{
    struct Fall {
        int32_t tiefe, eil, schlichtZ, material;
        bool tiefeGelb, eilGelb, schlichtZGelb;
    };
    const Fall faelle[] = {
        {5000, 3000, 2000, 10000, true, true, true},
        {5010, 3000, 2000, 10000, false, false, false},
        {2000, 0, 2000, 10000, true, false, true},   // rapid depth 0 stays white
        {5000, 0, 0, 5000, false, false, false},     // depth equal to the material
        {5001, 0, 0, 5000, true, false, false},      // one micrometre more
    };
    for (const auto& f : faelle) {
        ClassPfad p;
        p.SetWkzTiefe(f.tiefe);
        p.WkzEilTiefe = f.eil;
        p.SetWkzSchlichtZ(f.schlichtZ);
        const auto a = p.AnzeigeErmitteln(1, 0, f.material);
        EXPECT_EQ(a.TiefeGelb, f.tiefeGelb) << f.tiefe << " " << f.eil << " " << f.schlichtZ;
        EXPECT_EQ(a.EilTiefeGelb, f.eilGelb) << f.tiefe << " " << f.eil << " " << f.schlichtZ;
        EXPECT_EQ(a.SchlichtZGelb, f.schlichtZGelb) << f.tiefe << " " << f.eil << " " << f.schlichtZ;
    }
}

TEST_F(PfadAnzeige, FinishingXYAtTheToolRadiusTurnsYellow)
{
    Wkz(1).SetWkzTyp(1);
    Wkz(1).Radius = 1000;
    ClassPfad p;
    p.WkzUebernehmen(1);
    p.WkzFrsPos = 1;
    p.SetWkzSchlichtXY(1000);
    auto a = p.AnzeigeErmitteln(1, 0, 0);
    EXPECT_TRUE(a.SchlichtXYGelb);
    EXPECT_TRUE(a.GanzSchlichtEna);
    p.SetWkzSchlichtXY(999);
    EXPECT_FALSE(p.AnzeigeErmitteln(1, 0, 0).SchlichtXYGelb);
}

TEST_F(PfadAnzeige, FullDepthFinishingOnlyWithAnAllowance)
{
    Wkz(1).VorgGanzSchlichtXY = 1;
    ClassPfad p;
    p.WkzUebernehmen(1);
    p.WkzFrsPos = 1;
    p.SetWkzSchlichtXY(0);
    auto a = p.AnzeigeErmitteln(1, 0, 0);
    EXPECT_EQ(a.ButGanzSchlichtXYCap, "Wie Abstechen");
    EXPECT_FALSE(a.GanzSchlichtEna);
    EXPECT_EQ(a.BildGanzSchlicht, 0);
    p.SetWkzSchlichtXY(100);
    a = p.AnzeigeErmitteln(1, 0, 0);
    EXPECT_EQ(a.ButGanzSchlichtXYCap, "Ganze Tiefe");
    EXPECT_TRUE(a.GanzSchlichtEna);
    p.SetWkzGanzSchlichtXY(0);
    a = p.AnzeigeErmitteln(1, 0, 0);
    EXPECT_EQ(a.ButGanzSchlichtXYCap, "Wie Abstechen");
    EXPECT_EQ(a.BildGanzSchlicht, 1);
}

TEST_F(PfadAnzeige, PocketCaptionsAndIcons)
{
    struct Fall {
        int32_t tasche;
        bool neu;
        const char* cap;
    };
    const Fall faelle[] = {
        {0, true, "Aus"}, {1, true, "Komplett"}, {2, true, "Mit Inseln"}, {3, true, "Stempel;Erhaben"},
        {4, true, "Stempel;Vertieft"}, {5, true, "Spirale"}, {6, false, ""}, {-1, false, ""},
    };
    for (const auto& f : faelle) {
        ClassPfad p;
        p.Tasche = f.tasche;
        const auto a = p.AnzeigeErmitteln(1, 0, 0);
        EXPECT_EQ(a.TascheCapNeu, f.neu) << f.tasche;
        EXPECT_EQ(a.ButTascheAuswahlCap, QString::fromUtf8(f.cap)) << f.tasche;
        EXPECT_EQ(a.IcoTasche, 29 + f.tasche);
    }
}

TEST_F(PfadAnzeige, ContourPageGroupsByPathKindAndToolSide)
{
    auto kreis = Pfad({{0, 0}});
    kreis->Init();
    kreis->WkzFrsPos = 1;
    auto a = kreis->AnzeigeErmitteln(1, 0, 0);
    EXPECT_FALSE(a.GrpLinTeilenEna);
    EXPECT_TRUE(a.GrpEckenEna);
    EXPECT_EQ(a.IndexButBuendig, -1);

    Wkz(0).VorgBuendig = 1;
    auto offen = Pfad({{0, 0}, {10, 0}});
    offen->Init();
    offen->SetWkzBuendig(-1);
    a = offen->AnzeigeErmitteln(1, 0, 0);
    EXPECT_TRUE(a.GrpLinTeilenEna);
    EXPECT_FALSE(a.GrpEckenEna); // tool on the contour
    EXPECT_EQ(a.IndexButBuendig, 1);
    EXPECT_EQ(a.BildBuendig, 0);
    offen->SetWkzBuendig(0);
    a = offen->AnzeigeErmitteln(1, 0, 0);
    EXPECT_EQ(a.IndexButBuendig, 0);
    EXPECT_EQ(a.BildBuendig, 2);

    auto zu = Pfad({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
    zu->Init();
    EXPECT_EQ(zu->AnzeigeErmitteln(1, 0, 0).IndexButBuendig, -1);
}

TEST_F(PfadAnzeige, MarksOfPresetValuesAndCornerIcons)
{
    Wkz(2).VorgEckeAbrunden = 0;
    Wkz(2).VorgEckeInnen = 3;
    ClassPfad p;
    p.WkzUebernehmen(2);
    auto a = p.AnzeigeErmitteln(1, 0, 0);
    EXPECT_TRUE(a.TiefeVonWkz && a.AbstechenVonWkz && a.SchlichtXYVonWkz && a.SchlichtZVonWkz);
    EXPECT_TRUE(a.EckeAbrundenVonWkz);
    EXPECT_EQ(a.IcoEckeAbrunden, 23);
    EXPECT_EQ(a.IcoEckeInnen, 26);
    EXPECT_EQ(a.ButEckeInnenCap, "Wkz.Ein");
    EXPECT_EQ(a.BildNachBearb, 0);
    EXPECT_EQ(a.ButVorschubCap, "100 %");
    EXPECT_EQ(a.ButWkzAuswahlCap, Wkz(2).Name() + QLatin1Char(' '));

    p.SetWkzTiefe(1000);
    p.SetWkzEckeAbrunden(500);
    p.SetWkzEckeInnen(0);
    p.mWkzNachBearb = 1;
    p.WkzVorschubProz = 80;
    a = p.AnzeigeErmitteln(1, 0, 0);
    EXPECT_FALSE(a.TiefeVonWkz);
    EXPECT_TRUE(a.AbstechenVonWkz);
    EXPECT_FALSE(a.EckeAbrundenVonWkz);
    EXPECT_EQ(a.TextEckeAbrunden, ".50");
    EXPECT_EQ(a.IcoEckeAbrunden, 24);
    EXPECT_EQ(a.IcoEckeInnen, 25);
    EXPECT_EQ(a.ButEckeInnenCap, "Immer Aus ");
    EXPECT_EQ(a.BildNachBearb, 1);
    EXPECT_EQ(a.ButNachBearbCap, "Fert-Rückw");
    EXPECT_EQ(a.ButVorschubCap, "80 %");
    EXPECT_EQ(a.TextDatTiefe, "1.00");
    EXPECT_EQ(a.TextDatEiltiefe, "0.00");
}

TEST_F(PfadAnzeige, DatenAnzeigenChecksTheProjectThenHandsTheRecordToThePages)
{
    auto prj = std::make_shared<ModClass::ClassPrj>();
    auto alt = ModContCls::CPrj;
    ModContCls::CPrj = prj;
    prj->GroesseZ = 4000;
    auto p = Pfad({{0, 0}, {10, 0}});
    p->Init();
    p->PfadNr = 0;
    p->SetWkzTiefe(5000);
    prj->ClsPfad = {p, Pfad({{1, 1}})};

    std::vector<QString> ablauf;
    // The check run ends by showing its result on the error button.
    ModDiverses::Anzeige.FehlerBut = [&](bool, const QColor&) { ablauf.push_back("Test"); };
    ModClass::PfadSeiten.HauptSeite = [] { return 1; };
    ModClass::PfadAnzeige gezeigt;
    const ClassPfad* gezeigterPfad = nullptr;
    ModClass::PfadSeiten.PfadAnzeigen.Hinzufuegen(this, [&](const ModClass::PfadAnzeige& a, const ClassPfad& q) {
        ablauf.push_back("Anzeigen");
        gezeigt = a;
        gezeigterPfad = &q;
    });
    p->DatenAnzeigen(true);
    EXPECT_EQ(ablauf, (std::vector<QString>{"Test", "Anzeigen"}));
    EXPECT_EQ(gezeigterPfad, p.get());
    EXPECT_EQ(gezeigt.LabPfadNr, "Pfad    1 / 2");
    EXPECT_FALSE(gezeigt.ButPfadZurueckEna);
    EXPECT_TRUE(gezeigt.ButPfadVorEna);
    EXPECT_TRUE(gezeigt.TiefeGelb); // deeper than the material

    int32_t bild = -5, index = -5;
    ModClass::PfadSeiten.BuendigAnzeigen = [&](int32_t b, int32_t i) {
        bild = b;
        index = i;
    };
    p->SetWkzBuendig(1);
    p->DatenAnzeigenBuendig();
    EXPECT_EQ(bild, 2);
    EXPECT_EQ(index, 1);

    ModDiverses::Anzeige.FehlerBut = nullptr;
    ModClass::PfadSeiten = {};
    ModContCls::CPrj = alt;
}

TEST_F(PfadAnzeige, DatenAnzeigenWithoutPagesStillRunsTheChecksOfTheCurrentProject)
{
    auto alt = ModContCls::CPrj;
    ModClass::PfadSeiten = {};
    int tests = 0;
    ModDiverses::Anzeige.FehlerBut = [&](bool, const QColor&) { ++tests; };
    ClassPfad p;
    // Without a project there is nothing to check.
    ModContCls::CPrj.reset();
    p.DatenAnzeigen(true);
    EXPECT_EQ(tests, 0);
    ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
    p.DatenAnzeigen(true);
    p.DatenAnzeigenBuendig();
    EXPECT_EQ(tests, 1);
    ModDiverses::Anzeige.FehlerBut = nullptr;
    ModContCls::CPrj = alt;
}
