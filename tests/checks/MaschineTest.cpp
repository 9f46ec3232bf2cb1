// The checks against the machine: tool paths within the travel, the tool
// magazine, and the start jumper of the board.
#include "PruefFixture.h"

#include <array>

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
