// The fret board's rows from the scale length and from a grid, its slot
// paths and its sawing list, all without the page.
#include "MensUmgebung.h"

#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine.h"
#include "model/ClassFrsCode.h"
#include "model/ClassMinMax.h"
#include "model/ClassVector.h"
#include "model/Rechenumfang.h"

#include <vector>

using ModClass::StrucMensur;

namespace {

struct Zeile {
    QString bund;
    int32_t pos;
    QString text;
    int32_t tiefe;
    QString mens;
};

std::vector<Zeile> Zeilen(const ModClass::ClassMensur& m)
{
    std::vector<Zeile> z;
    for (const StrucMensur& r : m.MensPos)
        z.push_back({r.Bund, r.Pos, r.Text, r.Tiefe, r.TxtMens});
    return z;
}

std::vector<int32_t> Positionen(const ModClass::ClassMensur& m)
{
    std::vector<int32_t> p;
    for (const StrucMensur& r : m.MensPos)
        p.push_back(r.Pos);
    return p;
}

void PrintTo(const Zeile& z, std::ostream* os)
{
    *os << "{" << z.bund.toStdString() << ", " << z.pos << ", " << z.text.toStdString() << ", " << z.tiefe << ", "
        << z.mens.toStdString() << "}";
}
bool operator==(const Zeile& a, const Zeile& b)
{
    return a.bund == b.bund && a.pos == b.pos && a.text == b.text && a.tiefe == b.tiefe && a.mens == b.mens;
}

}

// ---- scale ----

TEST_F(MensTest, FretRowsFromTheScaleLength)
{
    Saege(3, 500);
    m.SetWkzNr(3);
    m.Mensur = 650000;
    m.AnzBuende = 3;
    m.BerechneMensur();
    EXPECT_EQ(Zeilen(m), (std::vector<Zeile>{{"1", 0, "", -1, "650.00"},
                                             {"2", 36482, "", -1, "613.52"},
                                             {"3", 70916, "", -1, "579.08"},
                                             {"4", 103417, "", -1, "546.58"}}));
    EXPECT_EQ(m.GesLaenge, 103417 + 500);
    // The material grows to the board.
    EXPECT_EQ(prj->GroesseX(), 103917);
}

TEST_F(MensTest, TwelfthFretFollowsTheRoundedRatioNotTheHalfScale)
{
    struct Fall {
        int32_t mensur;
        int32_t zwoelf;
    } const faelle[] = {{650000, 325000}, {648000, 323998}};
    for (const auto& f : faelle) {
        m.Mensur = f.mensur;
        m.AnzBuende = 12;
        m.BerechneMensur();
        ASSERT_EQ(m.MensPos.size(), 13u);
        EXPECT_EQ(m.MensPos[12].Bund, "13");
        EXPECT_EQ(m.MensPos[12].Pos, f.zwoelf) << f.mensur;
    }
}

TEST_F(MensTest, OffsetNutAndLeftBorder)
{
    m.Mensur = 650000;
    m.AnzBuende = 1;
    m.RandLinks = 5000;
    m.Versatz = 10000;
    m.BerechneMensur();
    EXPECT_EQ(Zeilen(m), (std::vector<Zeile>{{"1", 5000, "", -1, "660.00"},
                                             {"2", 15000, "", -1, "650.00"},
                                             {"3", 51482, "", -1, "613.52"}}));

    // "+ 0.3 mm" moves the fret rows only.
    m.Offset = 1;
    m.BerechneMensur();
    EXPECT_EQ(Positionen(m), (std::vector<int32_t>{5000, 15000, 51782}));
}

TEST_F(MensTest, NegativeOffsetLeavesTheNutAndSortsFretsBeforeIt)
{
    m.Mensur = 650000;
    m.AnzBuende = 2;
    m.Versatz = -50000;
    m.AnfGanzDurch = 1;
    m.TrennTiefe = 4000;
    m.BerechneMensur();
    // Frets at 36482 - 50000 and 70916 - 50000; the nut stays at 0.
    EXPECT_EQ(Zeilen(m), (std::vector<Zeile>{{"2", -13518, "Trennen", 4000, "613.52"},
                                             {"1", 0, "", -1, "650.00"},
                                             {"3", 20916, "", -1, "579.08"}}));
}

TEST_F(MensTest, ClearOutExtraAndCutRowsSortedStably)
{
    Saege(2, 1000);
    m.SetWkzNr(2);
    m.Mensur = 650000;
    m.Versatz = 10000;
    m.AnzBuende = 1;
    m.Ausraeumen = 1;
    m.ZusatzPos = 46482; // exactly on the first fret
    m.AufLaenge = 60000;
    m.TrennTiefe = 6000;
    m.AnfGanzDurch = 1;
    m.BerechneMensur();
    const QString r = QStringLiteral("Räumen");
    EXPECT_EQ(Zeilen(m), (std::vector<Zeile>{{"1", 0, "Trennen", 6000, "660.00"},
                                             {"", 1428, r, -1, ""},
                                             {"", 2857, r, -1, ""},
                                             {"", 4285, r, -1, ""},
                                             {"", 5714, r, -1, ""},
                                             {"", 7142, r, -1, ""},
                                             {"", 8571, r, -1, ""},
                                             {"2", 10000, "", -1, "650.00"},
                                             {"3", 46482, "", -1, "613.52"},
                                             {"", 46482, "Zusatzpos.", -1, ""},
                                             {"", 60000, "Trennen", 6000, ""}}));
    EXPECT_EQ(m.GesLaenge, 61000);
}

TEST_F(MensTest, EnglishLabelsAreWholeTexts)
{
    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    Saege(2, 1000);
    m.SetWkzNr(2);
    m.Mensur = 650000;
    m.Versatz = 4000;
    m.AnzBuende = 1;
    m.Ausraeumen = 1;
    m.ZusatzPos = 100000;
    m.AufLaenge = 200000;
    m.BerechneMensur();
    QStringList texte;
    for (const auto& z : m.MensPos)
        texte << z.Text;
    EXPECT_EQ(texte, (QStringList{"", "Clear out", "Clear out", "", "", "Addit. pos.", "Cut"}));
}

TEST_F(MensTest, NoFretsNoRowsAndTheBoardNeverShrinks)
{
    struct Fall {
        const char* was;
        int32_t mensur, anz;
    } const faelle[] = {{"no frets", 650000, 0}, {"no scale", 0, 5}, {"negative count", 650000, -3}};
    Saege(1, 700);
    m.SetWkzNr(1);
    for (const auto& f : faelle) {
        prj->SetGroesseX(100000);
        m.Mensur = f.mensur;
        m.AnzBuende = f.anz;
        m.ZusatzPos = 5000;
        m.AufLaenge = 9000;
        m.BerechneMensur();
        EXPECT_TRUE(m.MensPos.empty()) << f.was;
        EXPECT_EQ(m.GesLaenge, 700) << f.was;
        EXPECT_EQ(prj->GroesseX(), 100000) << f.was;
    }
}

TEST_F(MensTest, NoClearOutWithoutASawRadius)
{
    m.Mensur = 650000;
    m.AnzBuende = 1;
    m.Ausraeumen = 1;
    m.BerechneMensur();
    EXPECT_EQ(m.MensPos.size(), 2u);
}

TEST_F(MensTest, HugeCountsAreCutAtTheRowLimit)
{
    m.Mensur = 650000;
    m.AnzBuende = 2147483647;
    m.BerechneMensur();
    EXPECT_EQ(int32_t(m.MensPos.size()), ModClass::MensMaxReihen);
    EXPECT_EQ(m.MensPos.back().Bund, QString::number(ModClass::MensMaxReihen));

    // A clear-out of a wide gap with a tiny saw stays within the limit too.
    Saege(1, 1);
    m.SetWkzNr(1);
    m.AnzBuende = 1;
    m.Versatz = 1000000;
    m.Ausraeumen = 1;
    m.BerechneMensur();
    EXPECT_EQ(int32_t(m.MensPos.size()), ModClass::MensMaxReihen);
}

// ---- grid ----

TEST_F(MensTest, GridRows)
{
    struct Fall {
        const char* was;
        int32_t laenge, raster, links;
        std::vector<int32_t> pos;
    } const faelle[] = {
        {"even", 100000, 10000, 5000, {5000, 15000, 25000, 35000, 45000, 55000, 65000, 75000, 85000, 95000, 105000}},
        {"pitch grows", 100000, 30000, 0, {0, 33333, 66666, 100000}},
        {"single-precision step", 100000, 7000, 0,
         {0, 7142, 14285, 21428, 28571, 35714, 42857, 49999, 57142, 64285, 71428, 78571, 85714, 92857, 100000}},
        {"no pitch", 100000, 0, 0, {0, 100000}},
        {"no length", 0, 10000, 3000, {3000}},
        {"nothing", 0, 0, 3000, {}},
        {"pitch beyond the length", 20000, 30000, 0, {0, 20000}},
        {"opposite signs", 20000, -5000, 1000, {1000, 21000}},
    };
    Saege(4, 400);
    m.SetWkzNr(4);
    for (const auto& f : faelle) {
        m.RasterLaenge = f.laenge;
        m.Raster = f.raster;
        m.RandLinks = f.links;
        m.BerechneRaster();
        EXPECT_EQ(Positionen(m), f.pos) << f.was;
        EXPECT_EQ(m.GesLaenge, f.laenge + f.links + 400) << f.was;
        for (const auto& z : m.MensPos)
            EXPECT_TRUE(z.Bund.isEmpty() && z.Text.isEmpty() && z.TxtMens.isEmpty() && z.Tiefe == -1) << f.was;
    }
}

TEST_F(MensTest, TinyGridPitchIsCutAtTheRowLimit)
{
    m.RasterLaenge = 2000000;
    m.Raster = 1;
    m.BerechneRaster();
    ASSERT_EQ(int32_t(m.MensPos.size()), ModClass::MensMaxReihen);
    EXPECT_EQ(m.MensPos.front().Pos, 0);
    EXPECT_EQ(m.MensPos.back().Pos, 2000000);
}

// ---- slot paths ----

TEST_F(MensTest, SlotsRunWithTheSawDirectionBetweenTheMargins)
{
    struct Fall {
        int32_t richt, rand, ya, ye;
    } const faelle[] = {{0, 2000, 48000, 2000}, {1, 2000, 2000, 48000}, {0, 30000, 20000, 30000}};
    prj->HatSpezFkt = 2;
    Saege(5, 500);
    m.SetWkzNr(5);
    m.RasterLaenge = 20000;
    m.Raster = 10000;
    for (const auto& f : faelle) {
        masch->CMotSaege->SaegeRicht = f.richt;
        m.RandUntenOben = f.rand;
        m.BerechneRaster();
        m.BerechnePfade();
        EXPECT_EQ(m.YA, f.ya);
        EXPECT_EQ(m.YE, f.ye);
        ASSERT_EQ(m.ClsPfad.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const auto& p = *m.ClsPfad[i];
            ASSERT_EQ(p.CVec.size(), 2u);
            EXPECT_EQ(p.CVec[0]->X, int32_t(i) * 10000);
            EXPECT_EQ(p.CVec[0]->Y, f.ya);
            EXPECT_EQ(p.CVec[1]->Y, f.ye);
            EXPECT_EQ(p.PfadNr, int32_t(i));
            EXPECT_EQ(p.IstSpezFkt, 2);
            EXPECT_EQ(p.WkzNr(), 5);
        }
    }
}

TEST_F(MensTest, SlotPathsCarryRowDepthsAndSetTheGroupBoxes)
{
    prj->HatSpezFkt = 1;
    prj->CGrpMens->GrpNr = 0;
    prj->SetGroesseX(10000);
    Saege(6, 300, 2500);
    m.SetWkzNr(6);
    m.Mensur = 650000;
    m.AnzBuende = 2;
    m.AufLaenge = 80000;
    m.TrennTiefe = 1500;
    m.RandUntenOben = 5000;
    m.BerechneMensur();
    m.BerechnePfade();
    ASSERT_EQ(m.ClsPfad.size(), 4u);
    EXPECT_EQ(m.ClsPfad[0]->WkzTiefe(), 2500);
    EXPECT_EQ(m.ClsPfad[3]->WkzTiefe(), 1500);
    const auto& g = *prj->CGrpMens;
    EXPECT_EQ(g.CDimFrsPfad->Links, 0);
    EXPECT_EQ(g.CDimFrsPfad->Rechts, 80000);
    EXPECT_EQ(g.CDimFrsPfad->Unten, 5000);
    EXPECT_EQ(g.CDimFrsPfad->Oben, 45000);
    EXPECT_EQ(g.CDimFrsBahn->Links, -300);
    EXPECT_EQ(g.CDimFrsBahn->Oben, 45300);
    EXPECT_EQ(g.CDimKontur->Links, 0);
    EXPECT_EQ(g.CDimKontur->Rechts, 80300);
    EXPECT_EQ(g.CDimKontur->Oben, 50000);
    EXPECT_EQ(prj->GroesseX(), 80300);
}

TEST_F(MensTest, NoSlotPathsOutsideTheFretModes)
{
    prj->HatSpezFkt = 0;
    m.RasterLaenge = 20000;
    m.Raster = 10000;
    m.BerechneRaster();
    m.CPMen->ClsFrsBahnSchlicht->SetPos(1, 2, 3, 0);
    m.BerechnePfade();
    EXPECT_TRUE(m.ClsPfad.empty());
    EXPECT_TRUE(m.CPMen->ClsFrsBahnSchlicht->FrsDat.empty());
}

// ---- sawing positions ----

TEST_F(MensTest, SawingListLiftsFirstThenSawsEveryPass)
{
    // Two slots, T 2.5, S 1, F 0.2 mm: passes at 0.767, 1.534, 2.3, 2.5 mm.
    prj->HatSpezFkt = 2;
    Saege(7, 500, 2500, 1000, 200);
    m.SetWkzNr(7);
    m.RasterLaenge = 30000;
    m.Raster = 40000;
    m.RandLinks = 10000;
    m.RandUntenOben = 3000;
    masch->CMotSaege->SaegeRicht = 0;
    auto pfad = prj->AddPfad();
    pfad->IstSpezFkt = 2;
    ModContCls::ClsWkz[7]->MaxPrjFrsTiefe = 0;

    m.UI_DrvFrsBahnBerechnen();
    EXPECT_EQ(m.CPMen, pfad);
    const auto& d = pfad->ClsFrsBahnSchlicht->FrsDat;
    constexpr int32_t U = PosNichtGesetzt;
    std::vector<std::array<int32_t, 4>> soll = {{U, U, -2000, 0}, {10000, 47000, U, 1}};
    for (int32_t x : {10000, 40000})
        for (int32_t z : {767, 1534, 2300, 2500}) {
            soll.push_back({x, 47000, U, 1});
            soll.push_back({U, U, z, 0});
            soll.push_back({x, 3000, U, 0});
            soll.push_back({U, U, -2000, 1});
        }
    std::vector<std::array<int32_t, 4>> ist;
    for (const auto& p : d)
        ist.push_back({p.x, p.y, p.z, int32_t(p.code)});
    EXPECT_EQ(ist, soll);
    EXPECT_EQ(ist.size(), 2u + 4u * 8u);
    EXPECT_TRUE(pfad->ClsFrsBahnTasche->FrsDat.empty());
    EXPECT_TRUE(pfad->ClsFrsBahnSchrupp->FrsDat.empty());
    // The board's depth counts for the travel check.
    EXPECT_EQ(ModContCls::ClsWkz[7]->MaxPrjFrsTiefe, 2500);
}

TEST_F(MensTest, SawingListOfTheFirstFretPathRowDepthsAndNoBoard)
{
    // A cut row is sawn to its own depth; the search takes the first fret path.
    prj->HatSpezFkt = 1;
    Saege(8, 500, 3000);
    m.SetWkzNr(8);
    m.Mensur = 650000;
    m.AnzBuende = 1;
    m.AufLaenge = 50000;
    m.TrennTiefe = 1500;
    prj->AddPfad();
    auto erster = prj->AddPfad();
    erster->IstSpezFkt = 1;
    auto zweiter = prj->AddPfad();
    zweiter->IstSpezFkt = 1;
    masch->WkzRueckzug = 5000;
    m.UI_DrvFrsBahnBerechnen();
    EXPECT_EQ(m.CPMen, erster);
    const auto& d = erster->ClsFrsBahnSchlicht->FrsDat;
    ASSERT_EQ(d.size(), 2u + 3u * 4u);
    EXPECT_EQ(d[0].z, -5000);
    EXPECT_EQ(d[3].z, 3000);
    EXPECT_EQ(d[7].z, 3000);
    EXPECT_EQ(d[10].x, 50000);
    EXPECT_EQ(d[11].z, 1500);
    EXPECT_TRUE(zweiter->ClsFrsBahnSchlicht->FrsDat.empty());

    // Without fret rows the list stays empty.
    m.AnzBuende = 0;
    m.UI_DrvFrsBahnBerechnen();
    EXPECT_TRUE(erster->ClsFrsBahnSchlicht->FrsDat.empty());
}

// A slot that would take more depth passes than any path may is not sawn and
// is named, with the pass step it would need, in one message; the slots
// within the limit are sawn as ever.
TEST_F(MensTest, SlotsBeyondThePassLimitAreNamedAndNotSawn)
{
    QStringList meldungen;
    ModDiverses::MsgOhneBox = [&](const QString& t, ModDiverses::enMSG) {
        meldungen << t;
        return false;
    };
    prj->HatSpezFkt = 1;
    // A pass step of 1 um: 3000 passes for the frets, 800 for the cut row.
    Saege(8, 500, 3000, 1);
    m.SetWkzNr(8);
    m.Mensur = 650000;
    m.AnzBuende = 1;
    m.AufLaenge = 50000;
    m.TrennTiefe = 800;
    auto pfad = prj->AddPfad();
    pfad->IstSpezFkt = 1;
    m.UI_DrvFrsBahnBerechnen();
    ModDiverses::MsgOhneBox = nullptr;

    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
    const QString& t = meldungen[0];
    int abgelehnt = 0;
    for (const auto& s : m.ClsPfad) {
        const bool zuTief = s->WkzTiefe() == 3000;
        abgelehnt += zuTief;
        EXPECT_EQ(t.contains(QStringLiteral("Schlitz Nr. %1 der Bundliste: 3000 ").arg(s->PfadNr + 1)), zuTief)
            << t.toStdString();
    }
    EXPECT_EQ(abgelehnt, 2) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Zustellung mindestens 0.003 mm"))) << t.toStdString();
    // Only the cut row is sawn: the lift, then four moves for each of its
    // 800 passes, never deeper than 1 um more per pass.
    const auto& d = pfad->ClsFrsBahnSchlicht->FrsDat;
    ASSERT_EQ(d.size(), 2u + 4u * 800u);
    EXPECT_EQ(d[1].x, 50000);
    EXPECT_EQ(d[3].z, 1);
    EXPECT_EQ(d.back().z, -2000);
    EXPECT_EQ(d[d.size() - 3].z, 800);
    EXPECT_EQ(ModMaschine::AbstechTab.size(), 801u);
}

TEST_F(MensTest, SawingRecomputesThroughThePagesRefresh)
{
    int rufe = 0;
    ModMensur::Einrichten([&] {
        ++rufe;
        m.Berechnen();
    });
    prj->HatSpezFkt = 2;
    Saege(1, 500, 1000);
    m.SetWkzNr(1);
    m.RasterLaenge = 10000;
    auto pfad = prj->AddPfad();
    pfad->IstSpezFkt = 2;
    ASSERT_TRUE(ModClass::PrjSeiten.MensFrsBahnBerechnen);
    ModClass::PrjSeiten.MensFrsBahnBerechnen();
    EXPECT_EQ(rufe, 1);
    EXPECT_EQ(pfad->ClsFrsBahnSchlicht->FrsDat.size(), 2u + 2u * 4u);
}

// ---- depths against the material ----

// The check judges each slot by the values the saw cuts it with: the saw's
// depth, allowance and rapid depth for every slot, the depth of sawing
// through for the cut-off row and a first slot cut through, which reach the
// material's bottom, never below it. A finding leads to where that value is
// set: the saw's on the tool page with the saw chosen, the depth of sawing
// through on the fret-board page. The board's path carries no depth the saw
// would cut: one it holds (an older file) neither hides nor makes a finding.
TEST_F(MensTest, EverySlotIsJudgedByTheValuesTheSawCutsItWith)
{
    ModMensur::Einrichten(nullptr);
    prj->ClsGrp[0]->GrpName = QStringLiteral("Brett");
    const auto kopf = [](const char* text) { return QStringLiteral(",\t--- %1 ---").arg(QString::fromUtf8(text)); };
    const QString groesser = kopf("Tiefe größer als Materialhöhe");
    const QString eil = kopf("Eiltiefe größer Tiefe");
    const QString schlicht = kopf("Schlichten-Z  zu groß");
    const QString kleiner = kopf("Tiefe kleiner als Materialhöhe");
    const QString hoehe = QStringLiteral("H1 B0,\tMaterialhöhe");
    const QString brett = QStringLiteral("H6,\tBrett : Pfad 0 >> Sägetiefe beim durchtrennen");
    // The saw, tool 4, 1 mm wide; its name does not change with its depths.
    const QString saege = QStringLiteral("H4 W0,W4\tBrett : Pfad 0 >> ") + Saege(4, 500).Name().trimmed();
    struct Fall {
        const char* name;
        int32_t mode, aufLaenge, anfGanzDurch, trennTiefe, saegeTiefe;
        QStringList liste;
        int32_t saegeSchlichtZ = 0;
        int32_t pfadTiefe = -1; // the board's path's own depth, as an older file brings it
    };
    const Fall faelle[] = {
        {"cut off exactly through the board", 1, 470000, 0, 6000, 2000, {}},
        {"cut off a micrometre below the board", 1, 470000, 0, 6001, 2000, QStringList{groesser, hoehe, brett}},
        {"cut off 3 mm below the board", 1, 470000, 0, 9000, 2000, QStringList{groesser, hoehe, brett}},
        {"first slot 3 mm below the board", 1, 0, 1, 9000, 2000, QStringList{groesser, hoehe, brett}},
        {"both rows below the board: one finding", 1, 470000, 1, 60000, 2000,
         QStringList{groesser, hoehe, brett}},
        {"cut off a micrometre short of the bottom", 1, 470000, 0, 5999, 2000, QStringList{kleiner, hoehe, brett}},
        {"first slot half through the board", 1, 0, 1, 3000, 2000, QStringList{kleiner, hoehe, brett}},
        {"no row sawn through: the depth is not used", 1, 0, 0, 9000, 2000, {}},
        {"no row sawn through: a shallow depth is not used either", 1, 0, 0, 3000, 2000, {}},
        {"a grid saws no row through", 2, 470000, 1, 9000, 2000, {}},
        {"a grid saws no row through, however shallow", 2, 470000, 1, 3000, 2000, {}},
        {"the saw as deep as the board", 1, 470000, 0, 3000, 6000, QStringList{groesser, hoehe, saege}},
        {"a grid's slots as deep as the board", 2, 0, 0, 3000, 6000, QStringList{groesser, hoehe, saege}},
        {"the saw and the cut-off row below the board: both places", 1, 470000, 0, 9000, 6000,
         QStringList{groesser, hoehe, saege, brett}},
        {"the board's path shallower than the saw hides nothing", 1, 0, 0, 0, 6000,
         QStringList{groesser, hoehe, saege}, 0, 1500},
        {"the board's path deeper than the board is no finding", 1, 0, 0, 0, 2000, {}, 0, 9000},
        {"a saw without depth", 1, 0, 0, 0, 0, QStringList{eil, saege}},
        {"a cut-off row without depth", 1, 470000, 0, 0, 2000, QStringList{eil, brett}},
        {"the saw's allowance as deep as its depth", 1, 0, 0, 0, 2000, QStringList{schlicht, saege}, 2000},
        {"the saw's allowance as deep as the cut-off row", 1, 470000, 0, 3000, 4000,
         QStringList{schlicht, saege}, 3000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Saege(4, 500, f.saegeTiefe, 0, f.saegeSchlichtZ);
        prj->HatSpezFkt = 0;
        prj->GroesseZ = 6000;
        m.Mensur = 648000;
        m.AnzBuende = 3;
        m.Raster = 20000;
        m.RasterLaenge = 40000;
        m.AufLaenge = f.aufLaenge;
        m.AnfGanzDurch = f.anfGanzDurch;
        m.TrennTiefe = f.trennTiefe;
        m.Init(f.mode);
        ASSERT_EQ(m.WkzNr(), 4);
        ASSERT_EQ(prj->ClsPfad.size(), 1u);
        prj->ClsPfad[0]->SetWkzTiefe(f.pfadTiefe);
        ModEingabe::Fehler.clear();
        EXPECT_EQ(prj->Teste_PfadTiefe(), f.liste.isEmpty());
        EXPECT_EQ(ModEingabe::Fehler, f.liste);
    }
}
