// The checks against the machine: tool paths within the travel, the tool
// magazine, and the start jumper of the board.
#include "PruefFixture.h"

#include "machine/ClassMotor.h"
#include "machine/InterfaceDRV.h"
#include "model/ClassFrsCode.h"
#include "model/ClassNutzen.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/PrjSeiten.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

using namespace PruefTest;

// ---- travel ----

// The travel is 400 x 300 mm. What the check judges are the positions the
// run sends: those of the paths' lists, placed by each copy, the material
// position and the drive's offset.
class Verfahrweg : public PruefFixture {
protected:
    // A path of tool `wkz` whose lists (computed for its tool path as it
    // is) send the corners of a box, left bottom first.
    std::shared_ptr<ModClass::ClassPfad> Gesendet(int32_t links, int32_t unten, int32_t rechts, int32_t oben,
                                                  int32_t wkz = 1)
    {
        auto p = Pfad(0, wkz, {});
        for (const auto& [x, y] : {std::pair{links, unten}, {rechts, unten}, {rechts, oben}, {links, oben}})
            p->ClsFrsBahnSchlicht->SetPos(x, y, -1000, 0);
        p->MaschPosAktuell = true;
        return p;
    }
    // The line naming a path by its group and number, and where it is sent.
    static QString PfadZeile(const ModClass::ClassPfad& p, int64_t x, int64_t y, const QString& nutzen = QString())
    {
        return PfadZeile(p, Ort(x, y), nutzen);
    }
    static QString PfadZeile(const ModClass::ClassPfad& p, const QString& ort, const QString& nutzen = QString())
    {
        return E("H1 B1 P0", QStringLiteral("G%1 P%2").arg(p.GrpNr).arg(p.PfadNr),
                 QStringLiteral(" : Pfad %1").arg(p.PfadNr) + nutzen + QStringLiteral(" >> ") + ort);
    }
    // Where a position is sent, as the line names it: within the 400 x 300
    // mm travel to the hundredth, an axis beyond it rounded away from it.
    static QString Ort(int64_t x, int64_t y)
    {
        const auto achse = [](int64_t v, int64_t weg) {
            if (v < 0)
                v = -((9 - v) / 10 * 10);
            else if (v > weg)
                v = (v + 9) / 10 * 10;
            return ModEingabe::Fmt2(int32_t(v));
        };
        return QStringLiteral("X ") + achse(x, 400000) + QStringLiteral(" Y ") + achse(y, 300000);
    }
    const QString kopf = Kopf(QStringLiteral("--- Fräspfad außerhalb Verfahrweg ---"));
    const QString x = E("H3", "", "Materialposition X");
    const QString y = E("H3", "", "Materialposition Y");
};

TEST_F(Verfahrweg, EveryPositionSentPlacedAtTheMaterialPosition)
{
    struct Fall {
        const char* name;
        std::array<int32_t, 4> box; // left, bottom, right, top
        std::array<int32_t, 2> matPos;
        std::vector<int> achsen;    // the axes found
        // The first position sent beyond, as the line names it: an axis
        // that leaves the travel rounded away from it, so that a position
        // a micrometre beyond never reads as the travel's end.
        const char* ort;
        std::array<enFeldFarbe, 2> felder;
    };
    const Fall faelle[] = {
        {"inside", {0, 0, 100000, 50000}, {10000, 10000}, {}, "", {W, W}},
        {"touching 0", {-1000, -2000, 100000, 50000}, {1000, 2000}, {}, "", {W, W}},
        {"ending exactly at the travel", {0, 0, 100000, 50000}, {300000, 250000}, {}, "", {W, W}},
        {"one micrometre left of 0", {-1, 0, 100000, 50000}, {0, 0}, {0}, "X -.01 Y .00", {G, W}},
        {"one micrometre beyond the X travel", {0, 0, 100000, 50000}, {300001, 0}, {0}, "X 400.01 Y .00", {G, W}},
        {"four micrometres beyond, Y within", {0, 0, 100000, 50000}, {300004, 3}, {0}, "X 400.01 Y .00", {G, W}},
        {"below 0", {0, -1, 100000, 50000}, {0, 0}, {1}, "X .00 Y -.01", {W, G}},
        {"beyond the Y travel", {0, 0, 100000, 50000}, {0, 250001}, {1}, "X 100.00 Y 300.01", {W, G}},
        {"both axes, one position", {-5, -5, 10, 10}, {0, 0}, {0, 1}, "X -.01 Y -.01", {G, G}},
        {"sums that do not wrap in 32 bit", {0, 0, 2000000000, 10}, {2000000000, 0}, {0}, "X 2000000.00 Y .00",
         {G, W}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModEingabe::Fehler.clear();
        Prj().ClsPfad.clear();
        const auto p = Gesendet(f.box[0], f.box[1], f.box[2], f.box[3]);
        Prj().MatPos = f.matPos;
        Prj().TestFelder.MatPos = {G, G};
        QStringList liste;
        if (!f.achsen.empty()) {
            liste << kopf;
            for (int a : f.achsen)
                liste << (a == 0 ? x : y);
            liste << PfadZeile(*p, QString::fromLatin1(f.ort));
        }
        EXPECT_EQ(Prj().Teste_PasstAufMaschine(), liste.isEmpty());
        EXPECT_EQ(Liste(), liste);
        EXPECT_EQ(Felder().MatPos, f.felder);
        EXPECT_EQ(Prj().MatPos, f.matPos) << "the check corrects nothing";
    }
}

TEST_F(Verfahrweg, NothingSentMagazineLimitMachineAndLanguage)
{
    // Nothing sent lies within any travel: a path whose lists are empty.
    auto p = Gesendet(0, 0, 500000, 500000);
    p->ClsFrsBahnSchlicht->Init();
    Prj().MatPos = {5000, 5000};
    EXPECT_TRUE(Prj().Teste_PasstAufMaschine());

    // A magazine shortens the X travel to the changer's limit.
    Prj().ClsPfad.clear();
    p = Gesendet(0, 0, 160000, 10);
    Prj().MatPos = {0, 0};
    EXPECT_TRUE(Prj().Teste_PasstAufMaschine());
    Ww().Typ = 2;
    Ww().PosMaxWegXY = 150000;
    Sprache(1);
    EXPECT_FALSE(Prj().Teste_PasstAufMaschine());
    EXPECT_EQ(Liste(), (QStringList{Kopf("--- Milling path outside the travel path ---"),
                                    E("H3", "", "Material position X"), PfadZeile(*p, 160000, 0)}));

    // Without a machine there is no travel to leave.
    ModEingabe::Fehler.clear();
    ModContCls::CMas.reset();
    EXPECT_TRUE(Prj().Teste_PasstAufMaschine());
    EXPECT_TRUE(Liste().isEmpty());
    EXPECT_EQ(Felder().MatPos, (std::array<enFeldFarbe, 2>{W, W}));
}

// The drive's offset is part of every position its tool sends: a laser
// line ending at the travel, the laser 2 mm off the spindle, is sent 2 mm
// beyond it. The finding names the line and the offset that takes it out.
TEST_F(Verfahrweg, TheDrivesOffsetIsPartOfEveryPositionItsToolSends)
{
    auto laser = Mas().CMotLaser;
    ASSERT_TRUE(laser && Wkz(6).CMot == laser) << "tool 6 is a laser on the laser drive";
    const auto p = Gesendet(0, 50000, 400000, 50000, 6);
    const QString offset = QStringLiteral("Offset XY zur Spindel : ") + ModEingabe::TxtMotName.value(2);
    struct Fall {
        std::array<int32_t, 2> ofs;
        QStringList liste;
    };
    const Fall faelle[] = {
        {{0, 0}, {}},
        {{2000, 0}, {kopf, x, PfadZeile(*p, 402000, 50000), E("H5 M3", "", offset + QStringLiteral(" X 2.00"))}},
        {{-2000, 0}, {kopf, x, PfadZeile(*p, -2000, 50000), E("H5 M3", "", offset + QStringLiteral(" X -2.00"))}},
        {{0, -2000}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ofs[0]);
        ModEingabe::Fehler.clear();
        laser->Offset = f.ofs;
        EXPECT_EQ(Prj().Teste_PasstAufMaschine(), f.liste.isEmpty());
        EXPECT_EQ(Liste(), f.liste);
    }
    // A line along the Y travel's end that the offset takes out on both
    // axes: the drive's one line names both.
    Prj().ClsPfad.clear();
    const auto oben = Gesendet(0, 300000, 400000, 300000, 6);
    ModEingabe::Fehler.clear();
    laser->Offset = {2000, 1500};
    EXPECT_FALSE(Prj().Teste_PasstAufMaschine());
    EXPECT_EQ(Liste(), (QStringList{kopf, x, y, PfadZeile(*oben, 402000, 301500),
                                    E("H5 M3", "", offset + QStringLiteral(" X 2.00 Y 1.50"))}));
    // The spindle's tools keep their own offset.
    ModEingabe::Fehler.clear();
    laser->Offset = {0, 0};
    Mas().CMotFrs->Offset = {2000, 0};
    EXPECT_TRUE(Prj().Teste_PasstAufMaschine()) << Liste().join(u'|').toStdString();
}

// What the run sends beyond the ordinary paths, and where it sends it: every
// copy it mills places the positions (turned, at its place), a text is sent
// by its strokes, a fret board slot by slot, a neck by its passes. Each is
// judged as the run places it; the project is 100 x 50 mm, its paths reach
// from 0,0 to 100,50.
class VerfahrwegLauf : public Verfahrweg {
protected:
    void SetUp() override
    {
        Verfahrweg::SetUp();
        Prj().SetGroesseX(100000);
        Prj().SetGroesseY(50000);
        Prj().GroesseAnzeigen();
        mPfad = Gesendet(0, 0, 100000, 50000);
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
    std::shared_ptr<ModClass::ClassPfad> mPfad;
};

TEST_F(VerfahrwegLauf, EveryCopyIsPlacedAsTheRunPlacesIt)
{
    struct Fall {
        const char* name;
        std::vector<std::array<int32_t, 3>> nutzen; // XP, YP, quarter turns
        std::array<int32_t, 2> matPos;
        std::vector<int> achsen;
        QString nutzenNr;
        std::array<int64_t, 2> erste;
    };
    const Fall faelle[] = {
        {"three copies side by side", {{0, 0, 0}, {100000, 0, 0}, {200000, 0, 0}}, {0, 0}, {}, {}, {}},
        {"the last copy ends beyond the travel", {{0, 0, 0}, {150000, 0, 0}, {300001, 0, 0}}, {0, 0}, {0}, "3", {400001, 0}},
        {"the material position moves every copy", {{0, 0, 0}, {200000, 0, 0}}, {100001, 0}, {0}, "2", {400001, 0}},
        // Turned a quarter, the copy stands 100 mm tall: from 220 mm up it
        // leaves the 300 mm, as it would not unturned.
        {"unturned at 220 mm", {{0, 220000, 0}}, {0, 0}, {}, {}, {}},
        {"a quarter turn at 220 mm", {{0, 220000, 1}}, {0, 0}, {1}, {}, {}},
        {"half a turn stays in its place", {{300000, 250000, 2}}, {0, 0}, {}, {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModEingabe::Fehler.clear();
        Prj().ClsNutz.clear();
        for (const auto& n : f.nutzen)
            Prj().ClsNutz.push_back(Nutzen(n[0], n[1], n[2]));
        Prj().MatPos = f.matPos;
        EXPECT_EQ(Prj().Teste_PasstAufMaschine(), f.achsen.empty());
        const QStringList liste = Liste();
        if (f.achsen.empty()) {
            EXPECT_TRUE(liste.isEmpty()) << liste.join(u'|').toStdString();
            continue;
        }
        ASSERT_EQ(liste.size(), qsizetype(f.achsen.size()) + 2) << liste.join(u'|').toStdString();
        EXPECT_EQ(liste[1], f.achsen[0] == 0 ? x : y);
        if (!f.nutzenNr.isEmpty())
            EXPECT_EQ(liste.back(), PfadZeile(*mPfad, f.erste[0], f.erste[1], " >> Nutzen " + f.nutzenNr));
        else
            EXPECT_TRUE(liste.back().startsWith(E("H1 B1 P0", "G0 P0", " : Pfad 0 >> "))) << liste.back().toStdString();
    }
}

// A layout of many copies, most of them well within the travel: each axis
// is named by the first position the run sends beyond it, though another
// copy leaves the other axis first, and a path is named where only it
// leaves the travel. A second path (10 to 20 mm) stays within it where the
// first path, in copy 500 turned a quarter, leaves Y, and copy 900 leaves X.
TEST_F(VerfahrwegLauf, AmongManyCopiesEachAxisIsNamedByTheFirstPositionBeyondIt)
{
    auto klein = Gesendet(10000, 10000, 20000, 20000);
    Prj().ClsNutz.clear();
    for (int32_t n = 0; n < 1000; ++n)
        Prj().ClsNutz.push_back(n == 499   ? Nutzen(0, 240000, 1)
                                : n == 899 ? Nutzen(300500, 0, 0)
                                           : Nutzen(n % 3 * 100000, n % 5 * 50000, 0));
    // Turned a quarter at 240 mm, the first path stands 100 mm tall and
    // leaves Y; the second only reaches 260 mm and stays within it.
    EXPECT_FALSE(Prj().Teste_PasstAufMaschine());
    const QStringList liste = Liste();
    ASSERT_EQ(liste.size(), 5) << liste.join(u'|').toStdString();
    EXPECT_EQ(liste, (QStringList{kopf, x, y, PfadZeile(*mPfad, 400500, 0, " >> Nutzen 900"),
                                  PfadZeile(*mPfad, 50000, 340000, " >> Nutzen 500")}));

    // Moved into the travel, the first path's copies are clear; the second
    // path sent beyond it in one copy is named by itself.
    ModEingabe::Fehler.clear();
    Prj().ClsNutz[499] = Nutzen(0, 150000, 1);
    Prj().ClsNutz[899] = Nutzen(0, 0, 0);
    Prj().ClsNutz[700] = Nutzen(385000, 0, 0);
    EXPECT_FALSE(Prj().Teste_PasstAufMaschine());
    EXPECT_EQ(Liste(), (QStringList{kopf, x, PfadZeile(*mPfad, 485000, 0, " >> Nutzen 701")}));
    ModEingabe::Fehler.clear();
    mPfad->ClsFrsBahnSchlicht->Init();
    EXPECT_FALSE(Prj().Teste_PasstAufMaschine());
    EXPECT_EQ(Liste(), (QStringList{kopf, x, PfadZeile(*klein, 405000, 10000, " >> Nutzen 701")}));
    ModEingabe::Fehler.clear();
    Prj().ClsNutz[700] = Nutzen(0, 0, 0);
    EXPECT_TRUE(Prj().Teste_PasstAufMaschine()) << Liste().join(u'|').toStdString();
}

TEST_F(VerfahrwegLauf, TextStrokesFretSlotsAndTheNeckAreJudgedByWhatTheRunSends)
{
    // A text whose strokes reach below its base line: it is judged by them,
    // not by its layout box, and named as the text.
    auto t = Text(1, QStringLiteral("yyy gjp"));
    auto strich = std::make_shared<ModClass::ClassPfad>();
    strich->IstSpezFkt = 4;
    strich->SetWkzNr(1);
    strich->ClsFrsBahnSchlicht->SetPos(20140, -500, -200, 1);
    strich->MaschPosAktuell = true;
    t->ClsPfad.push_back(strich);
    Box(*t->CDimFrsPfad, 0, 500, 30000, 4500);
    EXPECT_FALSE(Prj().Teste_PasstAufMaschine());
    EXPECT_EQ(Liste(), (QStringList{kopf, y, E("H1 B3 T1", "T0", "Text : yyy gjp >> " + Ort(20140, -500))}));
    t->ClsPfad.clear();

    // A fret board of three slots from Y 45 to 5 mm, sent slot by slot; the
    // project's other path sends nothing.
    ModEingabe::Fehler.clear();
    mPfad->ClsFrsBahnSchlicht->Init();
    auto grp = Gruppe(QStringLiteral("Brett"));
    auto brett = Pfad(grp->GrpNr, 1, {});
    brett->IstSpezFkt = 1;
    for (int32_t s = 0; s < 3; ++s) {
        brett->ClsFrsBahnSchlicht->Markieren(s);
        const int32_t sx = std::array{10000, 200000, 390000}[size_t(s)];
        brett->ClsFrsBahnSchlicht->SetPos(sx, 45000, PosNichtGesetzt, 1);
        brett->ClsFrsBahnSchlicht->SetPos(PosNichtGesetzt, PosNichtGesetzt, -1000, 0);
        brett->ClsFrsBahnSchlicht->SetPos(sx, 5000, PosNichtGesetzt, 0);
    }
    brett->MaschPosAktuell = true;
    const QString pfad = QStringLiteral("Brett : Pfad %1 >> ").arg(brett->PfadNr);
    // Its last slot at 390 mm, moved 20 mm along, leaves the travel and is
    // named by its number in the fret list.
    Prj().HatSpezFkt = 1;
    Prj().MatPos = {20000, 0};
    EXPECT_FALSE(Prj().Teste_PasstAufMaschine());
    EXPECT_EQ(Liste(), (QStringList{kopf, x, E("H6", "", pfad + "Schlitz Nr. 3 der Bundliste >> " + Ort(410000, 45000))}));
    EXPECT_EQ(Felder().MatPos, (std::array<enFeldFarbe, 2>{G, W}));
    ModEingabe::Fehler.clear();
    Prj().MatPos = {10000, 0};
    EXPECT_TRUE(Prj().Teste_PasstAufMaschine()) << Liste().join(u'|').toStdString();
    // Slot ends beyond the travel's Y: the first slot's start.
    Prj().MatPos = {0, 255001};
    EXPECT_FALSE(Prj().Teste_PasstAufMaschine());
    EXPECT_EQ(Liste(), (QStringList{kopf, y, E("H6", "", pfad + "Schlitz Nr. 1 der Bundliste >> " + Ort(10000, 300001))}));
    brett->ClsFrsBahnSchlicht->Init();

    // A neck: its passes reach 410 mm.
    ModEingabe::Fehler.clear();
    Prj().HatSpezFkt = 3;
    Prj().MatPos = {0, 0};
    auto hals = Pfad(grp->GrpNr, 1, {});
    hals->IstSpezFkt = 3;
    hals->ClsFrsBahnSchrupp->SetPos(10000, 0, -1000, 0);
    hals->ClsFrsBahnSchrupp->SetPos(410000, 60000, -1000, 0);
    hals->MaschPosAktuell = true;
    EXPECT_FALSE(Prj().Teste_PasstAufMaschine());
    EXPECT_EQ(Liste(), (QStringList{kopf, x, E("H6", "", QStringLiteral("Brett : Pfad %1 >> ").arg(hals->PfadNr) + Ort(410000, 60000))}));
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
