// The check run: order and stops, the list's limit, the result on the error
// button and the milling menu, the field states handed to the pages, and the
// places that start a run.
#include "PruefFixture.h"
#include "model/ClassFrsCode.h"

#include "model/ClassGruppe.h"
#include "model/Rechenumfang.h"

#include <functional>
#include <vector>

using namespace PruefTest;
using ModClass::ClassPrj;

namespace {

// What the run showed through the display hooks.
struct Ergebnis {
    int fehlerBut = 0;
    bool butAn = false;
    QColor butFarbe;
    std::vector<bool> frsBut;
    std::vector<bool> frsMenu;
};

}

class Lauf : public PruefFixture {
protected:
    void SetUp() override
    {
        PruefFixture::SetUp();
        auto& a = ModDiverses::Anzeige;
        a.FehlerBut = [this](bool an, const QColor& farbe) {
            ++mErg.fehlerBut;
            mErg.butAn = an;
            mErg.butFarbe = farbe;
        };
        a.FrsButEnabled = [this](bool an) { mErg.frsBut.push_back(an); };
        a.FrsMenuEnable = [this](bool an) { mErg.frsMenu.push_back(an); };
        // The project is the open one, as the file page lists it.
        ModDiverses::LtzDatei = {{QStringLiteral("/p/"), QStringLiteral("Lauf")}};
        ModDiverses::LtzDateiIdx = 0;
        Prj().ClsGrp[0]->GrpName = QStringLiteral("A");
        // A path that passes everything: a cutter 3 mm deep inside the sheet.
        auto p = Pfad(0, 1, {{10000, 10000}, {20000, 10000}});
        p->SetWkzTiefe(3000);
        Box(*Prj().CDimFrsPfad, 10000, 10000, 20000, 10000);
    }
    Ergebnis mErg;
};

TEST_F(Lauf, CleanProjectClearsTheButtonAndFreesTheMillingMenu)
{
    for (bool verbunden : {false, true}) {
        SCOPED_TRACE(verbunden);
        mErg = {};
        ModEingabe::Fehler = {QStringLiteral("alt")};
        ModMaschine::DrvOk = verbunden;
        Prj().TesteProjekt();
        EXPECT_TRUE(Liste().isEmpty());
        EXPECT_EQ(mErg.fehlerBut, 1);
        EXPECT_FALSE(mErg.butAn);
        EXPECT_EQ(mErg.butFarbe, QColor(0xE0, 0xE0, 0xE0));
        EXPECT_EQ(mErg.frsBut, std::vector<bool>{verbunden}) << "milling needs a connected board";
        EXPECT_EQ(mErg.frsMenu, std::vector<bool>{true});
    }
}

TEST_F(Lauf, AnyEntryLightsTheButtonAndBlocksMilling)
{
    ModMaschine::DrvOk = true;
    // The material does not fit the travel from its position: the list is not
    // empty, and milling stays blocked.
    Prj().MatPos = {350000, 0};
    Prj().TesteProjekt();
    EXPECT_EQ(Liste(), (QStringList{E("H3", "", "Material-Position X 350.00 : Material bis 450.00 > Verfahrweg 400.00"),
                                    Leer}));
    EXPECT_EQ(mErg.fehlerBut, 1);
    EXPECT_TRUE(mErg.butAn);
    EXPECT_EQ(mErg.butFarbe, QColor(0xFF, 0x80, 0x40));
    EXPECT_EQ(mErg.frsBut, std::vector<bool>{false});
    EXPECT_TRUE(mErg.frsMenu.empty()) << "the milling menu is left as it is";

    // A position the material fits from frees milling.
    Prj().MatPos = {300000, 0};
    Prj().TesteProjekt();
    EXPECT_TRUE(Liste().isEmpty());
    EXPECT_FALSE(mErg.butAn);
    EXPECT_EQ(mErg.frsBut, (std::vector<bool>{false, true}));
    EXPECT_EQ(mErg.frsMenu, std::vector<bool>{true});
}

// A laser at 0 % power would be fired at 0 and the run would stand at its
// first cut: the check lists it as it lists a spindle at 0 %, and milling
// stays closed until the power is set; a floor on the laser drive that keeps
// the power above 0 is what the run sends, so it passes.
TEST_F(Lauf, LaserAtZeroPercentPowerBlocksMilling)
{
    ModMaschine::DrvOk = true;
    Prj().ClsPfad.clear();
    Pfad(0, 6, {{10000, 10000}, {20000, 10000}});
    const QString befund = E("H4", "W6", Wkz(6).Name() + " : Leistung 0 %");
    struct Fall {
        const char* name;
        int32_t leistung, minimum;
        bool befund;
    };
    const Fall faelle[] = {
        {"power 0 %", 0, 0, true},
        {"power 40 %", 40, 0, false},
        {"power 0 % on a drive whose floor is 10 %", 0, 10, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        mErg = {};
        Wkz(6).DrehzUpm = f.leistung;
        Mas().CMotLaser->DrehzMinUpm = f.minimum;
        Prj().TesteProjekt();
        EXPECT_EQ(Liste().contains(befund), f.befund) << Liste().join(u'|').toStdString();
        EXPECT_EQ(mErg.frsBut, std::vector<bool>{!f.befund});
        EXPECT_EQ(Wkz(6).GetDrehzProz() == 0, f.befund) << "the check reads what the run sends";
    }
}

// What a computation left out is listed after the findings as notes: they
// light the button in yellow but do not stop milling; with a finding the
// button is orange and milling stops for the finding; gone when nothing is
// refused any more. A long list is cut as the message cuts it.
TEST_F(Lauf, WhatWasLeftOutIsListedButDoesNotStopMilling)
{
    using ModClass::Abgelehnt;
    using ModClass::Pruefung;
    ModMaschine::DrvOk = true;
    const QString kopf = Kopf("--- Nicht berechnet, nicht gefräst ---");
    const Abgelehnt pfad{QStringLiteral("Pfad 1"), QStringLiteral("2000000 Tiefendurchgänge"), Pruefung::Durchgaenge, 1};
    const Abgelehnt text{QStringLiteral("Füllung des Textes \"ABCDE\""), QStringLiteral("9 Rasterpunkte"),
                         Pruefung::Fuellungen, 19};
    const QColor gelb(0xFF, 0xE0, 0x60);
    const QColor orange(0xFF, 0x80, 0x40);

    Prj().Abgelehnte = {pfad, text};
    Prj().TesteProjekt();
    EXPECT_TRUE(Liste().isEmpty());
    const QStringList notizen{kopf, Kopf("Pfad 1: 2000000 Tiefendurchgänge"),
                              Kopf("Füllung des Textes \"ABCDE\" (19 ×): 9 Rasterpunkte")};
    EXPECT_EQ(ModEingabe::Hinweise, notizen);
    EXPECT_EQ(ModEingabe::FehlerUndHinweise(), notizen);
    EXPECT_EQ(mErg.fehlerBut, 1);
    EXPECT_TRUE(mErg.butAn);
    EXPECT_EQ(mErg.butFarbe, gelb);
    EXPECT_EQ(mErg.frsBut, std::vector<bool>{true}) << "the rest of the project is milled";
    EXPECT_EQ(mErg.frsMenu, std::vector<bool>{true});

    // A finding besides: listed first, then a blank, then the notes.
    mErg = {};
    Prj().GroesseZ = 0;
    Prj().TesteProjekt();
    QStringList beide{E("H1 B0", "", "Keine Projekt-Höhe !"), Leer};
    beide += notizen;
    EXPECT_EQ(ModEingabe::FehlerUndHinweise(), beide);
    EXPECT_EQ(mErg.butFarbe, orange);
    EXPECT_EQ(mErg.frsBut, std::vector<bool>{false});
    EXPECT_TRUE(mErg.frsMenu.empty());

    // Nothing refused any more: no notes, the button grey.
    mErg = {};
    Prj().GroesseZ = 10000;
    Prj().Abgelehnte.clear();
    Prj().TesteProjekt();
    EXPECT_TRUE(ModEingabe::FehlerUndHinweise().isEmpty());
    EXPECT_FALSE(mErg.butAn);
    EXPECT_EQ(mErg.frsBut, std::vector<bool>{true});

    // Twenty refused paths: twelve named, then how many more.
    Prj().Abgelehnte.clear();
    for (int n = 1; n <= 20; ++n)
        Prj().Abgelehnte.push_back({QStringLiteral("Pfad %1").arg(n), QStringLiteral("x"), Pruefung::Positionen, 1});
    Prj().TesteProjekt();
    const QStringList& h = ModEingabe::Hinweise;
    ASSERT_EQ(h.size(), 14);
    EXPECT_EQ(h[12], Kopf("Pfad 12: x"));
    EXPECT_EQ(h[13], Kopf("... und 8 weitere"));
}

TEST_F(Lauf, AMaterialPositionThatDoesNotFitStaysAFindingRunAfterRun)
{
    // The check never moves the material: the position the user set stays,
    // and so does the finding, until the position is changed to one that
    // fits; the checks after it wait for it.
    Prj().MatPos = {350000, 0};
    Pfad(0, 4, {{0, 0}, {10, 0}});
    const QStringList position{E("H3", "", "Material-Position X 350.00 : Material bis 450.00 > Verfahrweg 400.00"),
                               Leer};
    for (int lauf = 0; lauf < 2; ++lauf) {
        Prj().TesteProjekt();
        EXPECT_EQ(Liste(), position) << lauf;
        EXPECT_EQ(Prj().MatPos, (std::array<int32_t, 2>{350000, 0}));
        EXPECT_EQ(Prj().TestFelder.MatPos[0], enFeldFarbe::Gelb);
    }
    Prj().MatPos = {300000, 0};
    Prj().TesteProjekt();
    EXPECT_EQ(Liste(), (QStringList{Kopf("--- Ungeeignetes Werkzeug ---"), E("H1 B1 P0", "G0 P1", "A : Pfad 1 >> Bohrer : nimmt nur Punkt-Pfade (ein Punkt je Bohrloch)")}));
}

TEST_F(Lauf, ChecksRunInOrderAndTheFirstFailureStopsTheRun)
{
    // Every check has a finding; each stage mends the failing check, so the
    // next run gets one check further. The group's and the project's boxes
    // are gathered from the path's by every run.
    auto pfad = Prj().ClsPfad[0];
    auto bohrer = Pfad(0, 4, {{0, 0}, {10, 0}});
    Prj().GroesseZ = 0;
    pfad->SetWkzTiefe(0);
    bohrer->SetWkzTiefe(3000);
    Box(*pfad->CDimFrsBahn, 0, 0, 100001, 100);
    // The path's lists send a position 1 micrometre left of the travel.
    pfad->ClsFrsBahnSchlicht->SetPos(-1, 0, -1000, 0);
    pfad->MaschPosAktuell = true;
    Ww().Typ = 2;
    Ww().AnzStationen = 0;
    Ww().Richtung = 1;
    Ww().PosMaxWegXY = 400000;
    Ww().PosStationEcke = {200000, 0};
    Ww().PosAnfahrenXY = 0;

    struct Stufe {
        QStringList liste;
        std::function<void()> beheben;
    };
    const Stufe stufen[] = {
        {{E("H1 B0", "", "Keine Projekt-Höhe !")}, [&] { Prj().GroesseZ = 10000; }},
        {{Kopf("--- Ungeeignetes Werkzeug ---"), E("H1 B1 P0", "G0 P1", "A : Pfad 1 >> Bohrer : nimmt nur Punkt-Pfade (ein Punkt je Bohrloch)")},
         [&] { bohrer->SetWkzNr(1); }},
        {{Kopf("--- Tiefe fehlt ---"), E("H1 B1 P0", "G0 P0", "A : Pfad 0")}, [&] { pfad->SetWkzTiefe(3000); }},
        {{Kopf("--- Projekt/Gruppe außerhalb Material ---"), E("H1 B0", "G0", "Materialgröße oder Rand")},
         [&] { Box(*pfad->CDimFrsBahn, 0, 0, 100000, 100); }},
        {{Kopf("--- Fräspfad außerhalb Verfahrweg ---"), E("H3", "", "Materialposition X"),
          E("H1 B1 P0", "G0 P0", "A : Pfad 0 >> X -.01 Y .00")},
         [&] { pfad->ClsFrsBahnSchlicht->FrsDat[0].x = 0; }},
        {{Kopf("--- Magazin ---"), E("H5 M5", "", "Position 'Vor der Station' falsch")},
         [&] { Ww().PosAnfahrenXY = 150000; }},
        {{}, [] {}},
    };
    int n = 0;
    for (const Stufe& s : stufen) {
        SCOPED_TRACE(n++);
        Prj().TesteProjekt();
        EXPECT_EQ(Liste(), s.liste);
        s.beheben();
    }
}

TEST_F(Lauf, ElevenEntriesThenABlankAndTheNotice)
{
    for (int i = 1; i <= 14; ++i)
        Pfad(0, 4, {{0, 0}, {10, 0}});
    Prj().TesteProjekt();
    QStringList erwartet{Kopf("--- Ungeeignetes Werkzeug ---")};
    for (int i = 1; i <= 10; ++i)
        erwartet << E("H1 B1 P0", QStringLiteral("G0 P%1").arg(i), QStringLiteral("A : Pfad %1 >> Bohrer : nimmt nur Punkt-Pfade (ein Punkt je Bohrloch)").arg(i));
    erwartet << Leer << Kopf("Sehr viele dieser Fehler !");
    EXPECT_EQ(Liste(), erwartet);

    Sprache(1);
    Prj().TesteProjekt();
    ASSERT_EQ(Liste().size(), 13);
    EXPECT_EQ(Liste().last(), Kopf("Very many of these errors !"));
}

// ---- field states ----

TEST_F(Lauf, FieldStatesReachEveryInstalledPageOnceAtTheEnd)
{
    std::vector<TestFelderStruct> projekt, frsMenu, magazin;
    auto& h = ModClass::TestFelderSeiten;
    h.Projekt = [&](const TestFelderStruct& f) {
        EXPECT_EQ(mErg.fehlerBut, int(projekt.size())) << "the fields are marked before the result is shown";
        projekt.push_back(f);
    };
    h.FrsMenu = [&](const TestFelderStruct& f) { frsMenu.push_back(f); };
    h.Magazin = [&](const TestFelderStruct& f) { magazin.push_back(f); };
    // The nesting and contour pages have not installed theirs: skipped.
    Ww().Typ = 1;
    Ww().PosMaxWegXY = 400000;
    Ww().Richtung = 2;
    Ww().AnzStationen = 3;
    Ww().StatAbstand = 100000;
    Prj().TesteProjekt();
    ASSERT_EQ(projekt.size(), 1u);
    ASSERT_EQ(frsMenu.size(), 1u);
    ASSERT_EQ(magazin.size(), 1u);

    TestFelderStruct alle;
    alle.PrjGroesse = {W, W, W};
    alle.MatPos = {W, W};
    alle.GesMat = {W, W};
    alle.NutzFelder = {W, W};
    alle.PerforTiefe = W;
    alle.StatAbstand = W;
    alle.AnzStationen = W;
    EXPECT_TRUE(projekt[0] == alle);
    EXPECT_TRUE(frsMenu[0] == alle);
    EXPECT_TRUE(Prj().TestFelder == alle);

    // A run stopped by the material leaves the later checks' fields alone;
    // nothing of the previous run lingers.
    Prj().GroesseZ = 0;
    Prj().TesteProjekt();
    ASSERT_EQ(projekt.size(), 2u);
    TestFelderStruct material = alle;
    material.PrjGroesse[2] = G;
    material.StatAbstand = U;
    material.AnzStationen = U;
    EXPECT_TRUE(projekt[1] == material);
}

TEST_F(Lauf, ALaterCheckOverridesAnEarlierMark)
{
    // The material check marks the X size white, the groups check turns it
    // yellow: the page sees the last mark. The depth check likewise turns the
    // material height from white to yellow.
    Box(*Prj().ClsPfad[0]->CDimFrsBahn, 0, 0, 100001, 10);
    Prj().TesteProjekt();
    EXPECT_EQ(Prj().TestFelder.PrjGroesse, (std::array<enFeldFarbe, 3>{G, G, W}));
    Prj().ClsPfad[0]->CDimFrsBahn->Init();
    Prj().ClsPfad[0]->SetWkzTiefe(10000);
    Prj().TesteProjekt();
    EXPECT_EQ(Prj().TestFelder.PrjGroesse, (std::array<enFeldFarbe, 3>{W, W, G}));
}

TEST_F(Lauf, FieldColours)
{
    ModDiverses::ColWhite = QColor(255, 255, 255, 1);
    EXPECT_EQ(ModClass::TestFeldFarbe(G), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(ModClass::TestFeldFarbe(W), ModDiverses::ColWhite);
    EXPECT_EQ(ModClass::TestFeldFarbe(W, QColor(0xE0, 0xE0, 0xE0)), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_FALSE(ModClass::TestFeldFarbe(U).isValid());
    ModDiverses::ColWhite = QColor();
}

// ---- where a run starts ----

TEST_F(Lauf, ModelDisplaysAndTheMagazineTestRunTheChecksOnTheCurrentProject)
{
    Prj().GroesseZ = 0;
    const QStringList hoehe{E("H1 B0", "", "Keine Projekt-Höhe !")};
    struct Fall {
        const char* name;
        std::function<void()> ausloesen;
        int laeufe = 1;
    };
    const Fall faelle[] = {
        {"a path shows its data", [&] { Prj().ClsPfad[0]->DatenAnzeigen(true); }},
        {"the project shows its data", [&] { Prj().DatenAnzeigen(); }},
        {"a group is refreshed", [&] { Prj().ClsGrp[0]->Refresh(); }},
        // The current path's display runs the checks before the change's own run.
        {"data change with tools", [&] {
             ModContCls::CAktPfad = Prj().ClsPfad[0];
             Prj().DatenAenderungMitWkz(false);
         }, 2},
        {"the magazine test", [&] { Ww().MagazinTesten(); }},
        {"another project shows its data", [&] { ClassPrj().DatenAnzeigen(); }},
        {"a tool shows its data", [&] { Wkz(3).DatenAnzeigen(); }},
        {"the machine shows its data", [&] { Mas().DatenAnzeigen(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModEingabe::Fehler.clear();
        mErg = {};
        f.ausloesen();
        EXPECT_EQ(mErg.fehlerBut, f.laeufe);
        EXPECT_EQ(Liste(), hoehe);
    }
    // Without a current project there is nothing to check.
    auto alt = ModContCls::CPrj;
    ModContCls::CPrj.reset();
    mErg = {};
    alt->ClsPfad[0]->DatenAnzeigen(true);
    EXPECT_EQ(mErg.fehlerBut, 0);
    ModContCls::CPrj = alt;
}

// A change made on the tool or machine pages ends in the tool's or the
// machine's display: the list follows at once, both ways, with no project
// edit in between.
TEST_F(Lauf, ToolAndMachineChangesUpdateTheListAtOnce)
{
    Mas().CMotFrs->DrehzMaxUpm = 24000;
    Wkz(1).SetWkzTyp(1); // binds the drive set above
    Wkz(1).DrehzUpm = 12000;
    const QString ohneDrehzahl = E("H4", "W1", Wkz(1).Name() + " : Drehzahl 0 %");
    const QString ausserhalb = E("H5 M0", "", "Material außerhalb Verfahrweg  X");
    struct Fall {
        const char* name;
        std::function<void()> verderben, beheben, anzeigen;
        QString befund;
    };
    const Fall faelle[] = {
        {"tool at 0 % speed", [] { Wkz(1).DrehzUpm = 0; }, [] { Wkz(1).DrehzUpm = 12000; },
         [] { Wkz(1).DatenAnzeigen(); }, ohneDrehzahl},
        {"travel shorter than the material", [] { Mas().VerfahrWegMax[0] = 50000; },
         [] { Mas().VerfahrWegMax[0] = 400000; }, [] { Mas().DatenAnzeigen(); }, ausserhalb},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Prj().TesteProjekt();
        ASSERT_TRUE(Liste().isEmpty());
        f.verderben();
        f.anzeigen();
        EXPECT_TRUE(Liste().contains(f.befund)) << Liste().join(u'|').toStdString();
        EXPECT_TRUE(mErg.butAn);
        f.beheben();
        f.anzeigen();
        EXPECT_TRUE(Liste().isEmpty()) << Liste().join(u'|').toStdString();
        EXPECT_FALSE(mErg.butAn);
    }
}

TEST_F(Lauf, TheMagazineTestListsItsOwnFindingsInTheSameRun)
{
    Ww().Typ = 1;
    Ww().Richtung = 1;
    Ww().AnzStationen = 2;
    Ww().StatAbstand = 50000;
    Ww().PosMaxWegXY = 400000;
    Ww().Station.assign(3, nullptr);
    for (int s = 1; s <= 2; ++s)
        Ww().Station[size_t(s)] = std::make_shared<ModClass::ClassWwWkz>(0);
    Wkz(1).Verwendet = true;
    Ww().MagazinTesten();
    EXPECT_EQ(Liste(), (QStringList{Kopf("--- Werkzeugwechsel ---"),
                                    "H4 W1,\tWerkzeug 1 nicht im Magazin"}));
    EXPECT_TRUE(mErg.butAn);
}
