// The checks against the machine: tool paths within the travel, the tool
// magazine, and the start jumper of the board.
#include "PruefFixture.h"

#include "model/ClassNutzen.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/PrjSeiten.h"

#include <array>
#include <memory>
#include <vector>

using namespace PruefTest;

// ---- travel ----

class Verfahrweg : public PruefFixture {};

TEST_F(Verfahrweg, ToolPathBoxPlacedAtTheMaterialPosition)
{
    const QString kopf = Kopf(QStringLiteral("--- Fräspfad außerhalb Verfahrweg ---"));
    const QString x = E("H3", "", "Materialposition X");
    const QString y = E("H3", "", "Materialposition Y");
    // The travel is 400 x 300 mm.
    struct Fall {
        const char* name;
        std::array<int32_t, 4> box; // left, bottom, right, top
        std::array<int32_t, 2> matPos;
        QStringList liste;
        std::array<enFeldFarbe, 2> felder;
    };
    const Fall faelle[] = {
        {"inside", {0, 0, 100000, 50000}, {10000, 10000}, {}, {W, W}},
        {"touching 0", {-1000, -2000, 100000, 50000}, {1000, 2000}, {}, {W, W}},
        {"ending exactly at the travel", {0, 0, 100000, 50000}, {300000, 250000}, {}, {W, W}},
        {"one micrometre left of 0", {-1, 0, 100000, 50000}, {0, 0}, {kopf, x}, {G, W}},
        {"one micrometre beyond the X travel", {0, 0, 100000, 50000}, {300001, 0}, {kopf, x}, {G, W}},
        {"below 0", {0, -1, 100000, 50000}, {0, 0}, {kopf, y}, {W, G}},
        {"beyond the Y travel", {0, 0, 100000, 50000}, {0, 250001}, {kopf, y}, {W, G}},
        {"both axes under one heading", {-5, -5, 10, 10}, {0, 0}, {kopf, x, y}, {G, G}},
        {"sums that wrap in 32 bit", {0, 0, 2000000000, 10}, {2000000000, 0}, {kopf, x}, {G, W}},
        {"far left does not wrap into the travel", {-2000000000, 0, 10, 10}, {-2000000000, 0}, {kopf, x}, {G, W}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModEingabe::Fehler.clear();
        Box(*Prj().CDimFrsPfad, f.box[0], f.box[1], f.box[2], f.box[3]);
        Prj().MatPos = f.matPos;
        Prj().TestFelder.MatPos = {G, G};
        EXPECT_EQ(Prj().Teste_PasstAufMaschine(), f.liste.isEmpty());
        EXPECT_EQ(Liste(), f.liste);
        EXPECT_EQ(Felder().MatPos, f.felder);
        EXPECT_EQ(Prj().MatPos, f.matPos) << "the check corrects nothing";
    }
}

TEST_F(Verfahrweg, EmptyBoxMagazineLimitMachineAndLanguage)
{
    // No tool path at all lies within any travel.
    Prj().CDimFrsPfad->Init();
    Prj().MatPos = {5000, 5000};
    EXPECT_TRUE(Prj().Teste_PasstAufMaschine());

    // A magazine shortens the X travel to the changer's limit.
    Box(*Prj().CDimFrsPfad, 0, 0, 160000, 10);
    Prj().MatPos = {0, 0};
    EXPECT_TRUE(Prj().Teste_PasstAufMaschine());
    Ww().Typ = 2;
    Ww().PosMaxWegXY = 150000;
    Sprache(1);
    EXPECT_FALSE(Prj().Teste_PasstAufMaschine());
    EXPECT_EQ(Liste(), (QStringList{Kopf("--- Milling path outside the travel path ---"),
                                    E("H3", "", "Material position X")}));

    // Without a machine there is no travel to leave.
    ModEingabe::Fehler.clear();
    ModContCls::CMas.reset();
    EXPECT_TRUE(Prj().Teste_PasstAufMaschine());
    EXPECT_TRUE(Liste().isEmpty());
    EXPECT_EQ(Felder().MatPos, (std::array<enFeldFarbe, 2>{W, W}));
}

// What the run sends beyond the ordinary paths and texts, and where it sends
// it: every copy it mills places the positions (turned, at its place), a fret
// board is sawn between the ends of its slot paths, a neck by its passes.
// Each is judged as the run places it; the travel is 400 x 300 mm, the
// project 100 x 50 mm, its tool paths reach from 0,0 to 100,50.
class VerfahrwegLauf : public Verfahrweg {
protected:
    void SetUp() override
    {
        Verfahrweg::SetUp();
        Prj().SetGroesseX(100000);
        Prj().SetGroesseY(50000);
        Prj().GroesseAnzeigen();
        Box(*Prj().CDimFrsPfad, 0, 0, 100000, 50000);
        Prj().MatPos = {0, 0};
    }
    void TearDown() override
    {
        ModClass::PrjSeiten = ModClass::PrjSeitenHooks{};
        ModDiverses::NutzOfsX = {};
        ModDiverses::NutzOfsY = {};
        Verfahrweg::TearDown();
    }
    // A copy at xp, yp, turned `dreh` quarter turns.
    static std::shared_ptr<ModClass::ClassNutzen> Nutzen(int32_t xp, int32_t yp, int32_t dreh)
    {
        auto n = std::make_shared<ModClass::ClassNutzen>();
        n->XP = xp;
        n->YP = yp;
        n->Dreh = dreh;
        return n;
    }
    const QString kopf = Kopf(QStringLiteral("--- Fräspfad außerhalb Verfahrweg ---"));
    const QString x = E("H3", "", "Materialposition X");
    const QString y = E("H3", "", "Materialposition Y");
};

TEST_F(VerfahrwegLauf, EveryCopyIsPlacedAsTheRunPlacesIt)
{
    struct Fall {
        const char* name;
        std::vector<std::array<int32_t, 3>> nutzen; // XP, YP, quarter turns
        std::array<int32_t, 2> matPos;
        QStringList liste;
    };
    const Fall faelle[] = {
        {"three copies side by side", {{0, 0, 0}, {100000, 0, 0}, {200000, 0, 0}}, {0, 0}, {}},
        {"the last copy ends beyond the travel", {{0, 0, 0}, {150000, 0, 0}, {300001, 0, 0}}, {0, 0}, {kopf, x}},
        {"the material position moves every copy", {{0, 0, 0}, {200000, 0, 0}}, {100001, 0}, {kopf, x}},
        // Turned a quarter, the copy stands 100 mm tall: from 220 mm up it
        // leaves the 300 mm, as it would not unturned.
        {"unturned at 220 mm", {{0, 220000, 0}}, {0, 0}, {}},
        {"a quarter turn at 220 mm", {{0, 220000, 1}}, {0, 0}, {kopf, y}},
        {"half a turn stays in its place", {{300000, 250000, 2}}, {0, 0}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModEingabe::Fehler.clear();
        Prj().ClsNutz.clear();
        for (const auto& n : f.nutzen)
            Prj().ClsNutz.push_back(Nutzen(n[0], n[1], n[2]));
        Prj().MatPos = f.matPos;
        EXPECT_EQ(Prj().Teste_PasstAufMaschine(), f.liste.isEmpty());
        EXPECT_EQ(Liste(), f.liste);
    }
}

TEST_F(VerfahrwegLauf, FretSlotsAndTheNeckAreJudgedByWhatTheRunSends)
{
    // A fret board of three slots from Y 45 to 5 mm; the project's own box
    // holds none of them.
    Prj().CDimFrsPfad->Init();
    auto grp = Gruppe(QStringLiteral("Brett"));
    std::vector<std::shared_ptr<ModClass::ClassPfad>> schlitze;
    auto schlitz = [&](int32_t x) {
        auto p = std::make_shared<ModClass::ClassPfad>();
        p->PfadNr = int32_t(schlitze.size());
        p->GrpNr = grp->GrpNr;
        for (const int32_t yy : {45000, 5000}) {
            auto v = std::make_shared<ModClass::ClassVector>();
            v->X = x;
            v->Y = yy;
            p->CVec.push_back(v);
        }
        schlitze.push_back(p);
    };
    for (const int32_t sx : {10000, 200000, 390000})
        schlitz(sx);
    ModClass::PrjSeiten.MensSchlitze = [&]() -> const std::vector<std::shared_ptr<ModClass::ClassPfad>>& {
        return schlitze;
    };
    auto brett = Prj().AddPfad();
    brett->IstSpezFkt = 1;
    brett->GrpNr = grp->GrpNr;
    const QString zeile3 = E("H6", "", QStringLiteral("Brett : Pfad %1 >> Schlitz in Zeile 3 der Bundliste").arg(brett->PfadNr));

    // Without a fret board the slots of the last one are nothing of this
    // project.
    Prj().HatSpezFkt = 0;
    Prj().MatPos = {20000, 0};
    EXPECT_TRUE(Prj().Teste_PasstAufMaschine());
    // A board: its last slot at 390 mm, moved 20 mm along, leaves the travel
    // and is named by its row.
    Prj().HatSpezFkt = 1;
    EXPECT_FALSE(Prj().Teste_PasstAufMaschine());
    EXPECT_EQ(Liste(), (QStringList{kopf, x, zeile3}));
    EXPECT_EQ(Felder().MatPos, (std::array<enFeldFarbe, 2>{G, W}));
    // A grid's slots alike.
    ModEingabe::Fehler.clear();
    Prj().HatSpezFkt = 2;
    EXPECT_FALSE(Prj().Teste_PasstAufMaschine());
    EXPECT_EQ(Liste(), (QStringList{kopf, x, zeile3}));
    Prj().HatSpezFkt = 1;
    ModEingabe::Fehler.clear();
    Prj().MatPos = {10000, 0};
    EXPECT_TRUE(Prj().Teste_PasstAufMaschine());
    EXPECT_TRUE(Liste().isEmpty());
    // Slot ends beyond the travel's Y.
    Prj().MatPos = {0, 255001};
    EXPECT_FALSE(Prj().Teste_PasstAufMaschine());
    EXPECT_EQ(Liste(), (QStringList{kopf, y, E("H6", "", QStringLiteral("Brett : Pfad %1 >> Schlitz in Zeile 1 der Bundliste").arg(brett->PfadNr))}));

    // A neck: its passes' box, the neck page's, reaches 410 mm.
    ModEingabe::Fehler.clear();
    Prj().HatSpezFkt = 3;
    Prj().MatPos = {0, 0};
    ModClass::PrjSeiten.GHDim = [](ModClass::ClassMinMax&, ModClass::ClassMinMax& fp, ModClass::ClassMinMax&) {
        fp.Links = 10000;
        fp.Rechts = 410000;
        fp.Unten = 0;
        fp.Oben = 60000;
    };
    EXPECT_FALSE(Prj().Teste_PasstAufMaschine());
    EXPECT_EQ(Liste(), (QStringList{kopf, x}));
}

// ---- magazine ----

class Magazin : public PruefFixture {
protected:
    void SetUp() override
    {
        PruefFixture::SetUp();
        SeitenMagazin(4, 150000);
    }
    const QString kopf = Kopf(QStringLiteral("--- Magazin ---"));
    const QString position = E("H5 M5", "", QStringLiteral("Position 'Vor der Station' falsch"));
    const QString stationen = E("H5 M5", "", QStringLiteral("Zu viele Stationen oder zu große Abstände"));
};

TEST_F(Magazin, PositionInFrontOfTheStations)
{
    struct Fall {
        int32_t typ, achse, vor;
        bool falsch;
    };
    const Fall faelle[] = {
        {2, 0, 190000, false}, // 10 mm before the corner
        {2, 0, 100000, false}, // 100 mm before it
        {2, 0, 190001, true},
        {2, 0, 99999, true},
        {2, 0, 200000, true},  // at the corner itself
        {2, 1, 90000, false},  // in-feed along Y: the corner's Y counts
        {2, 1, 150000, true},
        {1, 0, 0, false},      // from above: never tested
        {1, 0, 999999, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.typ << " " << f.achse << " " << f.vor);
        ModEingabe::Fehler.clear();
        Ww().Typ = f.typ;
        Ww().AchseEinfahren = f.achse;
        Ww().PosAnfahrenXY = f.vor;
        EXPECT_EQ(Prj().Teste_Magazin(), !f.falsch);
        EXPECT_EQ(Liste(), f.falsch ? (QStringList{kopf, position}) : QStringList());
    }
}

TEST_F(Magazin, StationsAgainstTheTravelAndTheirFields)
{
    struct Fall {
        int32_t richtung, anz, abstand;
        bool ok;
    };
    const Fall faelle[] = {
        {1, 4, 50000, true},
        {1, 8, 50000, true},   // 400 mm on 400 mm of X travel (the changer's limit)
        {1, 9, 50000, false},
        {-2, 6, 50000, true},  // along Y: 300 mm
        {2, 7, 50000, false},
        {0, 1, 1, false},      // no direction: the row fits nowhere
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.richtung << " " << f.anz << " " << f.abstand);
        ModEingabe::Fehler.clear();
        Prj().TestFelder = {};
        Ww().Richtung = f.richtung;
        Ww().AnzStationen = f.anz;
        Ww().StatAbstand = f.abstand;
        EXPECT_EQ(Prj().Teste_Magazin(), f.ok);
        EXPECT_EQ(Liste(), f.ok ? QStringList() : (QStringList{kopf, stationen}));
        EXPECT_EQ(Felder().StatAbstand, f.ok ? W : G);
        EXPECT_EQ(Felder().AnzStationen, f.ok ? W : G);
    }
}

TEST_F(Magazin, AllFindingsInOneRunUnderOneHeading)
{
    Ww().PosAnfahrenXY = 0;
    Ww().AnzStationen = 20;
    Ww().TxtFehler = {QStringLiteral("H4 W1,\tWerkzeug 3 nicht im Magazin"),
                      QStringLiteral("H4 W1,\tWerkzeug 7 nicht im Magazin")};
    EXPECT_FALSE(Prj().Teste_Magazin());
    EXPECT_EQ(Liste(), (QStringList{kopf, position, stationen, Kopf("--- Werkzeugwechsel ---"),
                                    "H4 W1,\tWerkzeug 3 nicht im Magazin", "H4 W1,\tWerkzeug 7 nicht im Magazin"}));
}

TEST_F(Magazin, ChangerEntriesStandBeyondTheListLimit)
{
    for (int i = 0; i < 11; ++i)
        ModEingabe::FehlerAdd("H1 B0", "", QString::number(i));
    Ww().TxtFehler = {QStringLiteral("H4 W1,\tWerkzeug 3 nicht im Magazin"), QStringLiteral("H4 W1,\tUnterschiedliche Werkzeuge")};
    EXPECT_FALSE(Prj().Teste_Magazin());
    const QStringList l = Liste();
    ASSERT_EQ(l.size(), 15);
    // The heading was the twelfth entry: it became the blank line and notice.
    EXPECT_EQ(l[11], Leer);
    EXPECT_EQ(l[12], Kopf("Sehr viele dieser Fehler !"));
    EXPECT_EQ(l[13], "H4 W1,\tWerkzeug 3 nicht im Magazin");
    EXPECT_EQ(l[14], "H4 W1,\tUnterschiedliche Werkzeuge");
}

TEST_F(Magazin, WithoutAMagazineNothingIsTestedOrMarked)
{
    Ww().Typ = 0;
    Ww().AnzStationen = 99;
    Ww().TxtFehler = {QStringLiteral("H4 W1,\tWerkzeug 3 nicht im Magazin")};
    EXPECT_TRUE(Prj().Teste_Magazin());
    EXPECT_TRUE(Liste().isEmpty());
    EXPECT_EQ(Felder().StatAbstand, U);
    EXPECT_EQ(Felder().AnzStationen, U);
    ModContCls::CWW.reset();
    EXPECT_TRUE(Prj().Teste_Magazin());
}

TEST_F(Magazin, EnglishTexts)
{
    Sprache(1);
    Ww().PosAnfahrenXY = 0;
    Ww().AnzStationen = 20;
    Ww().TxtFehler = {QStringLiteral("H4 W1,\tTool 3 not in magazine")};
    EXPECT_FALSE(Prj().Teste_Magazin());
    EXPECT_EQ(Liste(), (QStringList{Kopf("--- Magazine ---"), E("H5 M5", "", "Position 'In front of the station' wrong"),
                                    E("H5 M5", "", "Too many stations or too large distances"),
                                    Kopf("--- Tool change ---"), "H4 W1,\tTool 3 not in magazine"}));
}

// ---- start jumper ----

class Treiber : public PruefFixture {};

TEST_F(Treiber, JumperAgainstTheStartMode)
{
    const QString extern_ = E("H5 M1", "", QStringLiteral("Kavel-Drive : Jumper ist nicht auf [Extern]"));
    const QString direkt = E("H5 M1", "", QStringLiteral("Kavel-Drive : Jumper ist nicht auf [Direkt]"));
    struct Fall {
        bool drvOk, inLauf;
        int32_t wkz, frsMit, lasMit, pegel;
        QString befund;
    };
    const Fall faelle[] = {
        {false, true, 1, 2, 0, 1, ""}, // board not connected
        {true, false, 1, 2, 0, 1, ""}, // no milling run
        {true, true, 1, 2, 0, 0, ""},
        {true, true, 1, 2, 0, 1, extern_},
        {true, true, 1, 0, 2, 1, ""},
        {true, true, 1, 1, 2, 1, ""},
        {true, true, 1, 0, 2, 0, direkt},
        {true, true, 1, 1, 0, 0, direkt},
        {true, true, 6, 0, 2, 1, extern_}, // a laser run starts by the laser's mode
        {true, true, 6, 2, 1, 0, direkt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.drvOk << f.inLauf << " " << f.wkz << " " << f.frsMit << f.lasMit
                                        << f.pegel);
        ModEingabe::Fehler.clear();
        ModMaschine::DrvOk = f.drvOk;
        ModMaschine::CFrsWkz = f.inLauf ? ModContCls::ClsWkz[size_t(f.wkz)] : nullptr;
        Mas().StartFrsMit = f.frsMit;
        Mas().StartLasMit = f.lasMit;
        ModMaschine::CEing = std::make_shared<ModClass::ClassEing>();
        ModMaschine::CEing->ExternStart(f.pegel);
        EXPECT_EQ(Prj().Teste_Driver(), f.befund.isEmpty());
        EXPECT_EQ(Liste(), f.befund.isEmpty() ? QStringList{} : QStringList{f.befund});
    }
    Sprache(1);
    ModEingabe::Fehler.clear();
    EXPECT_FALSE(Prj().Teste_Driver());
    EXPECT_EQ(Liste(), QStringList{E("H5 M1", "", "Kavel-Drive : Jumper is not on [Direct]")});
    ModEingabe::Fehler.clear();
    ModMaschine::CEing->ExternStart(1);
    Mas().StartLasMit = 2;
    EXPECT_FALSE(Prj().Teste_Driver());
    EXPECT_EQ(Liste(), QStringList{E("H5 M1", "", "Kavel-Drive : Jumper is not on [External]")});
}
