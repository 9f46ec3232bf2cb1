// The copy grid, the milling order, the file section and the layout panel's
// arithmetic, with every page slot and hook empty.
#include "app/ModContCls.h"
#include "core/Dictionary.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "model/ClassNutzen.h"
#include "model/ClassPrj.h"
#include "model/ModNutzen.h"
#include "model/PrjSeiten.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using ModContCls::structNutz;
using namespace ModNutzen;

namespace {

class NutzModellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModClass::PrjSeiten = ModClass::PrjSeitenHooks{};
        ModNutzen::Seite = ModNutzen::NutzSeitenHooks{};
        ModContCls::Nutz = structNutz{};
        ModNutzen::Gitter = NutzGitter{};
        ModDiverses::FilePrj.clear();
        prj = std::make_shared<ModClass::ClassPrj>();
        ModContCls::CPrj = prj;
    }
    void TearDown() override
    {
        ModClass::PrjSeiten = ModClass::PrjSeitenHooks{};
        ModContCls::CPrj.reset();
        ModContCls::Nutz = structNutz{};
        ModNutzen::Gitter = NutzGitter{};
        ModDiverses::FilePrj.clear();
    }

    // The worked layout: a 100 x 50 mm project on 320 x 120 mm with 10 mm
    // borders, column pitches 105 mm, row pitch 55 mm.
    void Beispiel()
    {
        prj->SetGroesseX(100000);
        prj->SetGroesseY(50000);
        prj->GesMat = {320000, 120000};
        prj->EckePos = {10000, 10000};
        n.ColRowOfs = {105000, 55000};
        n.PaarOfs = {105000, 0};
    }
    // A grid of c x r copies of 10 x 10 mm that fits exactly.
    void Raster(int32_t c, int32_t r)
    {
        prj->SetGroesseX(10000);
        prj->SetGroesseY(10000);
        prj->GesMat = {c * 10000, r * 10000};
        prj->EckePos = {0, 0};
        n.ColRowOfs = {10000, 10000};
        n.PaarOfs = {10000, 0};
        Berechnen(*prj, n, g);
    }
    std::vector<int32_t> Liste() const
    {
        std::vector<int32_t> v;
        for (const auto& k : prj->ClsNutz) {
            int32_t idx = -1;
            for (size_t i = 0; i < g.ClsNutzen.size(); ++i)
                if (g.ClsNutzen[i] == k)
                    idx = int32_t(i);
            v.push_back(idx);
        }
        return v;
    }
    std::vector<int32_t> Spots() const
    {
        std::vector<int32_t> v;
        for (const auto& k : g.ClsNutzen)
            v.push_back(k->Spot);
        return v;
    }

    std::shared_ptr<ModClass::ClassPrj> prj;
    structNutz& n = ModContCls::Nutz;
    NutzGitter& g = ModNutzen::Gitter;
};

}

// ---- the grid ----

TEST_F(NutzModellTest, PlainGridCountsPlacesAndMarksHandles)
{
    Beispiel();
    Berechnen(*prj, n, g);
    EXPECT_EQ(n.AnzColRow, (std::array<int32_t, 2>{3, 2}));
    EXPECT_EQ(n.MaxRestRand, (std::array<int32_t, 2>{320000, 115000}));
    EXPECT_EQ(g.AnzNutzProduz, 6);
    ASSERT_EQ(g.ClsNutzen.size(), 6u);
    const auto& k0 = *g.ClsNutzen[0];
    EXPECT_EQ(k0.XP, 10000);
    EXPECT_EQ(k0.YP, 10000);
    EXPECT_EQ(k0.XS, 60000);
    EXPECT_EQ(k0.YS, 35000);
    EXPECT_EQ(Spots(), (std::vector<int32_t>{3, 7, 0, 2, 0, 0}));
    // Copy 5: column 2, row 1.
    EXPECT_EQ(g.ClsNutzen[5]->XP, 220000);
    EXPECT_EQ(g.ClsNutzen[5]->YP, 65000);
    EXPECT_EQ(g.ClsNutzen[5]->Spalte, 2);
    EXPECT_EQ(g.ClsNutzen[5]->Reihe, 1);

    const NutzAnzeige a = AnzeigeErmitteln(*prj, n, g);
    EXPECT_EQ(a.TextRestRand[0], ".00");
    EXPECT_EQ(a.TextRestRand[1], "5.00");
    EXPECT_EQ(a.TextAnzProduz, "6");
    EXPECT_EQ(a.TextAbstand[0], "105.00");
    EXPECT_EQ(a.ButEckeDrehenCap, QString("0") + QChar(0xB0));
}

TEST_F(NutzModellTest, RotatedPairsShiftOddColumnsAndMarkWhatNoLongerFits)
{
    Beispiel();
    n.PaarGedreht = 1;
    n.PaarOfs[1] = 20000;
    Berechnen(*prj, n, g);
    ASSERT_EQ(g.ClsNutzen.size(), 6u);
    EXPECT_EQ(g.ClsNutzen[1]->Dreh, 2);
    EXPECT_EQ(g.ClsNutzen[4]->Dreh, 2);
    EXPECT_EQ(g.ClsNutzen[2]->Dreh, 0);
    EXPECT_EQ(g.ClsNutzen[1]->YP + 50000, 80000);
    EXPECT_EQ(g.ClsNutzen[1]->Gesperrt, 0);
    EXPECT_EQ(g.ClsNutzen[4]->Gesperrt, 2);
    EXPECT_EQ(g.AnzNutzProduz, 5);
    EXPECT_EQ(g.ClsNutzen[2]->Spot, 1);
    EXPECT_EQ(g.ClsNutzen[1]->YS, 35000 + 20000);

    // Turned three quarters: odd columns get a quarter turn, the copy lies on its side.
    n.EckeDrehen = 3;
    Berechnen(*prj, n, g);
    EXPECT_EQ(n.PrjGroesse, (std::array<int32_t, 2>{50000, 100000}));
    EXPECT_EQ(g.ClsNutzen[0]->Dreh, 3);
    if (g.ClsNutzen.size() > 1) {
        EXPECT_EQ(g.ClsNutzen[1]->Dreh, 1);
    }
    EXPECT_EQ(AnzeigeErmitteln(*prj, n, g).ButEckeDrehenCap, QString("270") + QChar(0xB0));
}

TEST_F(NutzModellTest, TooSmallMaterialGrowsToBorderPlusOneCopy)
{
    Beispiel();
    prj->GesMat = {50000, 30000};
    Berechnen(*prj, n, g);
    EXPECT_EQ(n.AnzColRow, (std::array<int32_t, 2>{1, 1}));
    EXPECT_EQ(prj->GesMat, (std::array<int32_t, 2>{110000, 60000}));
    EXPECT_EQ(n.MaxRestRand, (std::array<int32_t, 2>{110000, 60000}));
    const NutzAnzeige a = AnzeigeErmitteln(*prj, n, g);
    EXPECT_EQ(a.TextRestRand[0], ".00");
    EXPECT_EQ(a.TextRestRand[1], ".00");
    EXPECT_EQ(a.TextAbstand[0], "---");
    EXPECT_FALSE(a.AbstandEnabled[0]);
    EXPECT_FALSE(a.AbstandEnabled[1]);
}

TEST_F(NutzModellTest, WithoutANestingTheMaterialAndPitchesFollowTheProject)
{
    // A new project of 100 x 50 mm (one copy on its own material) grows to
    // 466.46 mm and to 719.68 mm, as a fret board of a scale typed wrong
    // does, and shrinks back to 466.46 mm: one copy on a material of the
    // project's size each time, never copies laid over each other at the
    // first size's pitch.
    prj->SetGroesseX(100000);
    prj->SetGroesseY(50000);
    Loeschen(*prj, n);
    Berechnen(*prj, n, g);
    for (int32_t x : {466460, 719680, 466460, 100000}) {
        SCOPED_TRACE(x);
        prj->SetGroesseX(x);
        Berechnen(*prj, n, g);
        EXPECT_EQ(n.AnzColRow, (std::array<int32_t, 2>{1, 1}));
        EXPECT_EQ(g.AnzNutzProduz, 1);
        EXPECT_EQ(prj->GesMat, (std::array<int32_t, 2>{x, 50000}));
        EXPECT_EQ(n.ColRowOfs, (std::array<int32_t, 2>{x, 50000}));
        EXPECT_EQ(n.PaarOfs, (std::array<int32_t, 2>{x, 0}));
        EXPECT_EQ(AnzeigeErmitteln(*prj, n, g).TextGesMat[0], ModEingabe::Fmt2(x));
    }

    // A layout the user set up stays as it is when the project changes: a
    // grid of several copies, and one copy on a larger material. One copy
    // that ends on the material's far edges follows behind its border.
    struct Fall {
        const char* name;
        std::array<int32_t, 2> gesMat, ecke;
        std::array<int32_t, 2> anzahl;
        std::array<int32_t, 2> gesMatNach, pitchNach;
    };
    const Fall faelle[] = {
        {"three columns and two rows", {320000, 120000}, {10000, 10000}, {3, 2}, {320000, 120000}, {105000, 55000}},
        {"one copy on a larger sheet", {150000, 90000}, {0, 0}, {1, 1}, {150000, 90000}, {105000, 55000}},
        {"one copy behind a border", {110000, 60000}, {10000, 10000}, {1, 1}, {100000, 50000}, {90000, 40000}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        g = NutzGitter{};
        prj->SetGroesseX(100000);
        prj->SetGroesseY(50000);
        Loeschen(*prj, n);
        prj->GesMat = f.gesMat;
        prj->EckePos = f.ecke;
        n.ColRowOfs = {105000, 55000};
        n.PaarOfs = {105000, 0};
        Berechnen(*prj, n, g);
        ASSERT_EQ(n.AnzColRow, f.anzahl);
        prj->SetGroesseX(90000);
        prj->SetGroesseY(40000);
        Berechnen(*prj, n, g);
        EXPECT_EQ(prj->GesMat, f.gesMatNach);
        EXPECT_EQ(prj->EckePos, f.ecke);
        EXPECT_EQ(n.ColRowOfs, f.pitchNach);
        EXPECT_EQ(n.PaarOfs, (std::array<int32_t, 2>{f.pitchNach[0], 0}));
    }
}

TEST_F(NutzModellTest, AProjectReadIsNotComparedWithTheOneOpenBefore)
{
    // The project open before was 300 mm wide and laid one copy on its own
    // material. The file read now has a 200 mm project on a 300 mm sheet:
    // its sheet stays as the file says.
    prj->SetGroesseX(300000);
    prj->SetGroesseY(50000);
    Loeschen(*prj, n);
    Berechnen(*prj, n, g);
    ModDiverses::Dictionary d;
    d.set("N_CRX", 1);
    d.set("N_CRY", 1);
    d.set("N_ROX", 200000);
    d.set("N_POX", 200000);
    d.set("N_ROY", 50000);
    prj->SetGroesseX(200000);
    prj->GesMat = {300000, 50000};
    DictAuslesen(d, *prj, n, g);
    Berechnen(*prj, n, g);
    EXPECT_EQ(prj->GesMat, (std::array<int32_t, 2>{300000, 50000}));
    EXPECT_EQ(n.AnzColRow, (std::array<int32_t, 2>{1, 1}));
    EXPECT_EQ(n.ColRowOfs[0], 200000);
}

TEST_F(NutzModellTest, BlocksSurviveOnlyWhileTheCountsStay)
{
    Beispiel();
    Berechnen(*prj, n, g);
    g.ClsNutzen[4]->Gesperrt = 1;
    prj->NullpNutzNr = 3;
    const auto alt = g.ClsNutzen[4];
    prj->GesMat[0] = 330000; // still three columns
    Berechnen(*prj, n, g);
    EXPECT_EQ(g.ClsNutzen[4], alt);
    EXPECT_EQ(g.ClsNutzen[4]->Gesperrt, 1);
    EXPECT_EQ(prj->NullpNutzNr, 3);
    EXPECT_EQ(g.AnzNutzProduz, 5);

    prj->GesMat[0] = 430000; // four columns
    Berechnen(*prj, n, g);
    EXPECT_EQ(n.AnzColRow[0], 4);
    for (const auto& k : g.ClsNutzen)
        EXPECT_EQ(k->Gesperrt, 0);
    EXPECT_EQ(prj->NullpNutzNr, 0);
}

TEST_F(NutzModellTest, BlockedCopyThatStopsFittingComesBackProduced)
{
    Beispiel();
    n.PaarGedreht = 1;
    Berechnen(*prj, n, g);
    g.ClsNutzen[4]->Gesperrt = 1;
    n.PaarOfs[1] = 20000;
    Berechnen(*prj, n, g);
    EXPECT_EQ(g.ClsNutzen[4]->Gesperrt, 2);
    n.PaarOfs[1] = 0;
    Berechnen(*prj, n, g);
    EXPECT_EQ(g.ClsNutzen[4]->Gesperrt, 0);
}

TEST_F(NutzModellTest, DistanceFieldsAndFieldColours)
{
    Beispiel();
    n.PaarGedreht = 1;
    n.PaarOfs[0] = 105000;
    n.ColRowOfs[0] = 120000;
    prj->GesMat[0] = 400000;
    Berechnen(*prj, n, g);
    bool ena = false;
    EXPECT_EQ(AbstandText(n, 0, ena), "225.00");
    EXPECT_TRUE(ena);
    EXPECT_EQ(AbstandText(n, 1, ena), "55.00");
    EXPECT_FALSE(EinfacherNutzen(n));
    n.AnzColRow = {2, 1};
    EXPECT_FALSE(EinfacherNutzen(n));
    n.AnzColRow = {1, 1};
    EXPECT_TRUE(EinfacherNutzen(n));

    // No border, one copy: border and count white; the used area ends beyond
    // 2 micrometres, so the rest-border field is yellow.
    prj->EckePos = {0, 0};
    prj->GesMat = {100000, 50000};
    Berechnen(*prj, n, g);
    EXPECT_EQ(NutzFelderGelb(*prj, n, 0), (std::array<bool, 3>{false, false, true}));
    prj->EckePos[1] = 1;
    Berechnen(*prj, n, g);
    EXPECT_EQ(NutzFelderGelb(*prj, n, 1)[0], true);
}

TEST_F(NutzModellTest, CountingAlwaysEnds)
{
    struct Fall {
        const char* name;
        int32_t groesseX, groesseY, pitchX, paarX, pitchY;
        std::array<int32_t, 2> gesMat;
        std::array<int32_t, 2> erwartet;
    };
    const Fall faelle[] = {
        {"zero pitches", 10000, 10000, 0, 0, 0, {100000, 100000}, {1, 1}},
        {"negative pitches", 10000, 10000, -5000, -5000, -1, {100000, 100000}, {1, 1}},
        {"project of no size", 0, 0, 0, 0, 0, {100000, 100000}, {1, 1}},
        {"pair pitch zero ends after the pair's first column", 10000, 10000, 10000, 0, 10000, {100000, 20000}, {1, 2}},
        {"a million copies stop at the bound", 1, 1, 1, 1, 1, {1000, 1000}, {100, 1000}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        g = NutzGitter{};
        prj->SetGroesseX(f.groesseX);
        prj->SetGroesseY(f.groesseY);
        prj->EckePos = {0, 0};
        prj->GesMat = f.gesMat;
        n.ColRowOfs = {f.pitchX, f.pitchY};
        n.PaarOfs = {f.paarX, 0};
        Berechnen(*prj, n, g);
        EXPECT_EQ(n.AnzColRow, f.erwartet);
        EXPECT_LE(int64_t(n.AnzColRow[0]) * n.AnzColRow[1], MaxNutzen);
        EXPECT_EQ(int64_t(g.ClsNutzen.size()), int64_t(n.AnzColRow[0]) * n.AnzColRow[1]);
    }
}

TEST_F(NutzModellTest, HugeValuesStayWithin32Bits)
{
    prj->SetGroesseX(2000000000);
    prj->SetGroesseY(2000000000);
    prj->EckePos = {2000000000, 2000000000};
    prj->GesMat = {100, 100};
    n.ColRowOfs = {2000000000, 2000000000};
    n.PaarOfs = {2000000000, 2000000000};
    Berechnen(*prj, n, g);
    EXPECT_EQ(n.AnzColRow, (std::array<int32_t, 2>{1, 1}));
    // Border plus copy leaves 32 bits: the material is not grown into a wrapped value.
    EXPECT_EQ(prj->GesMat, (std::array<int32_t, 2>{100, 100}));
    EXPECT_EQ(n.MaxRestRand[0], std::numeric_limits<int32_t>::max());
}

TEST_F(NutzModellTest, ResetGivesOneCopyOfTheProjectSize)
{
    Beispiel();
    n.EckeDrehen = 1;
    n.PaarGedreht = 1;
    n.Reihenfolge = 2;
    Berechnen(*prj, n, g);
    const auto rest = n.MaxRestRand;
    Loeschen(*prj, n);
    EXPECT_EQ(n.PaarOfs, (std::array<int32_t, 2>{100000, 0}));
    EXPECT_EQ(n.ColRowOfs, (std::array<int32_t, 2>{100000, 50000}));
    EXPECT_EQ(n.AnzColRow, (std::array<int32_t, 2>{1, 1}));
    EXPECT_EQ(n.EckeDrehen, 0);
    EXPECT_EQ(n.PaarGedreht, 0);
    EXPECT_EQ(n.Reihenfolge, 2);
    EXPECT_EQ(n.MaxRestRand, rest);
    EXPECT_EQ(prj->EckePos, (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(prj->GesMat, (std::array<int32_t, 2>{100000, 50000}));
    Berechnen(*prj, n, g);
    EXPECT_EQ(g.ClsNutzen.size(), 1u);
}

TEST_F(NutzModellTest, GuitarNeckDropsRotationAndPairs)
{
    Beispiel();
    prj->HatSpezFkt = 3;
    n.EckeDrehen = 1;
    n.PaarGedreht = 1;
    DatenAnzeigen();
    EXPECT_EQ(n.EckeDrehen, 0);
    EXPECT_EQ(n.PaarGedreht, 0);
}

// ---- the milling order ----

TEST_F(NutzModellTest, PatternsVisitTheGridInTheirOrder)
{
    struct Fall {
        int32_t spalten, reihen, muster;
        std::vector<int32_t> gesperrt;
        std::vector<int32_t> liste;
    };
    const Fall faelle[] = {
        {3, 2, 0, {}, {0, 1, 2, 5, 4, 3}},
        {3, 2, 1, {}, {0, 1, 2, 3, 4, 5}},
        {3, 2, 2, {}, {0, 3, 4, 1, 2, 5}},
        {3, 2, 3, {}, {0, 3, 1, 4, 2, 5}},
        {3, 2, 0, {4}, {0, 1, 2, 5, 3}},
        {2, 3, 2, {}, {0, 2, 4, 5, 3, 1}},
        {2, 3, 0, {}, {0, 1, 3, 2, 4, 5}},
        {4, 1, 0, {}, {0, 1, 2, 3}},
        {4, 1, 1, {}, {0, 1, 2, 3}},
        {1, 3, 2, {}, {0, 1, 2}},
        {1, 3, 3, {}, {0, 1, 2}},
        {1, 1, 0, {0}, {}},
        {3, 2, 4, {}, {}},
        {3, 2, -1, {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.spalten << "x" << f.reihen << " pattern " << f.muster);
        g = NutzGitter{};
        Raster(f.spalten, f.reihen);
        for (int32_t i : f.gesperrt)
            g.ClsNutzen[size_t(i)]->Gesperrt = 1;
        n.Reihenfolge = f.muster;
        ReihenfolgeErmitteln(*prj, n, g);
        EXPECT_EQ(Liste(), f.liste);
        EXPECT_EQ(prj->LastNutz(), int32_t(f.liste.size()) - 1);
        for (size_t k = 0; k < prj->ClsNutz.size(); ++k)
            EXPECT_EQ(prj->ClsNutz[k]->Nr, int32_t(k) + 1);
    }
}

TEST_F(NutzModellTest, BlockingRenumbersAndSwitchingBackRestores)
{
    Raster(3, 2);
    n.Reihenfolge = 0;
    ReihenfolgeErmitteln(*prj, n, g);
    EXPECT_EQ(g.ClsNutzen[3]->Nr, 6);
    g.ClsNutzen[2]->Gesperrt = 1;
    ReihenfolgeErmitteln(*prj, n, g);
    EXPECT_EQ(g.ClsNutzen[5]->Nr, 3);
    EXPECT_EQ(g.ClsNutzen[3]->Nr, 5);
    const auto vorher = Liste();
    n.Reihenfolge = 3;
    ReihenfolgeErmitteln(*prj, n, g);
    n.Reihenfolge = 0;
    ReihenfolgeErmitteln(*prj, n, g);
    EXPECT_EQ(Liste(), vorher);
    // The list holds the grid's own objects: a change to a copy is the copy milled.
    g.ClsNutzen[0]->XP = 4711;
    EXPECT_EQ(prj->ClsNutz[0]->XP, 4711);
}

// ---- the file section ----

namespace {
QStringList SektionZeilen(const ModDiverses::Dictionary& d)
{
    QStringList z;
    bool drin = false;
    for (const auto& [k, v] : d) {
        if (k == "Nutz_Anf")
            drin = true;
        if (drin)
            z << k + ':' + v;
        if (k == "Nutz_End")
            drin = false;
    }
    return z;
}
}

TEST_F(NutzModellTest, SectionStandsBetweenProjectDataAndToolsInTwelveLines)
{
    ModNutzen::Einrichten();
    prj->SetGroesseX(100000);
    prj->SetGroesseY(50000);
    prj->GesMat = {100000, 50000};
    Loeschen(*prj, n);
    Berechnen(*prj, n, g);
    prj->DictErstellen();
    const auto& d = ModDiverses::FilePrj;
    QStringList keys;
    for (const auto& e : d)
        keys << e.first;
    const qsizetype a = keys.indexOf("PrjDat_End");
    ASSERT_GE(a, 0);
    EXPECT_EQ(keys[a + 13], "PrjWkz_Anf");
    EXPECT_EQ(SektionZeilen(d), (QStringList{"Nutz_Anf:---", "N_EDr:0", "N_POX:100000", "N_POY:0", "N_PGd:0",
                                             "N_ROX:100000", "N_ROY:50000", "N_CRX:1", "N_CRY:1", "N_RFo:0",
                                             "N_Spe:", "Nutz_End:---"}));
}

TEST_F(NutzModellTest, BlockedListIsWrittenAscendingAndReadBack)
{
    Raster(3, 2);
    n.PaarGedreht = 1;
    for (int32_t i : {0, 2, 5})
        g.ClsNutzen[size_t(i)]->Gesperrt = 1;
    g.ClsNutzen[4]->Gesperrt = 2;
    n.ColRowOfs[0] = 70000;
    // The shift a drag gives a copy 0.1 mm high lies below 0.
    n.PaarOfs[1] = -900;
    ModDiverses::Dictionary d;
    DictErstellen(d, n, g);
    EXPECT_EQ(d.value("N_Spe"), "0;2;5");
    EXPECT_EQ(d.value("N_ROX"), "70000");
    EXPECT_EQ(d.value("N_POY"), "-900");

    n = structNutz{};
    g = NutzGitter{};
    DictAuslesen(d, *prj, n, g);
    EXPECT_EQ(n.ColRowOfs[0], 70000);
    EXPECT_EQ(n.PaarOfs[1], -900);
    ASSERT_EQ(g.ClsNutzen.size(), 6u);
    EXPECT_EQ(SperrListe(g), "0;2;5");
    EXPECT_EQ(g.LetztAnzSpalten, 3);
    EXPECT_EQ(g.LetztAnzReihen, 2);

    ModDiverses::Dictionary d2;
    DictErstellen(d2, n, g);
    EXPECT_EQ(SektionZeilen(d2), SektionZeilen(d));
}

TEST_F(NutzModellTest, ReadingTheBlockedList)
{
    struct Fall {
        const char* spe;
        int32_t spalten, reihen;
        QString erwartet;
    };
    const Fall faelle[] = {
        {"", 3, 2, ""},
        {";3;;7;", 4, 2, "3;7"},
        {"12", 3, 2, ""},
        {"-1;1", 3, 2, "1"},
        {"x;2;1.5;3a;+;4e0", 3, 2, "2"},
        {"99999999999999999999;5", 3, 2, "5"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.spe);
        ModDiverses::Dictionary d;
        d.set("N_CRX", f.spalten);
        d.set("N_CRY", f.reihen);
        d.set("N_Spe", QString::fromUtf8(f.spe));
        g = NutzGitter{};
        DictAuslesen(d, *prj, n, g);
        EXPECT_EQ(SperrListe(g), f.erwartet);
    }
}

TEST_F(NutzModellTest, MissingSectionReadsAsOneCopy)
{
    prj->SetGroesseX(80000);
    prj->SetGroesseY(30000);
    n.Reihenfolge = 3;
    n.EckeDrehen = 2;
    ModDiverses::Dictionary d;
    DictAuslesen(d, *prj, n, g);
    EXPECT_EQ(n.AnzColRow, (std::array<int32_t, 2>{1, 1}));
    EXPECT_EQ(n.ColRowOfs, (std::array<int32_t, 2>{80000, 30000}));
    EXPECT_EQ(n.PaarOfs, (std::array<int32_t, 2>{80000, 0}));
    EXPECT_EQ(n.EckeDrehen, 0);
    EXPECT_EQ(n.PaarGedreht, 0);
    EXPECT_EQ(n.Reihenfolge, 0);
    ASSERT_EQ(g.ClsNutzen.size(), 1u);
    EXPECT_EQ(g.ClsNutzen[0]->Gesperrt, 0);
}

TEST_F(NutzModellTest, ReadingGuardsCountsAndTheUnchangedMarker)
{
    // A count of 0 (a record never laid out) or a grid beyond the bound
    // builds no copies; a count below 0 is none the program writes and
    // reads as one.
    struct Fall {
        int32_t c, r;
        size_t kopien;
    };
    for (const Fall f : {Fall{0, 5, 0}, Fall{3, -1, 3}, Fall{1000, 1000, 0}, Fall{100000, 2, 0}}) {
        ModDiverses::Dictionary d;
        d.set("N_CRX", f.c);
        d.set("N_CRY", f.r);
        d.set("N_Spe", "0");
        g = NutzGitter{};
        DictAuslesen(d, *prj, n, g);
        EXPECT_EQ(g.ClsNutzen.size(), f.kopien) << f.c << "x" << f.r;
    }
    EXPECT_EQ(ModBereich::Ersetzt, QStringList{QStringLiteral("N_CRY")});
    ModBereich::Ersetzt.clear();
    // The most negative value leaves the member as it was.
    n.ColRowOfs[1] = 4242;
    ModDiverses::Dictionary d;
    d.set("N_ROY", "-2147483648");
    d.set("N_ROX", "-99999999999");
    DictAuslesen(d, *prj, n, g);
    EXPECT_EQ(n.ColRowOfs[1], 4242);
    // Any other value beyond the page's range is held within it.
    EXPECT_EQ(n.ColRowOfs[0], ModBereich::NutzAbstand.Min);
    EXPECT_EQ(ModBereich::Ersetzt, QStringList{QStringLiteral("N_ROX")});
    ModBereich::Ersetzt.clear();
}

TEST_F(NutzModellTest, ReaderRebuildsTheGridButNotTheCopyList)
{
    Raster(4, 2);
    n.Reihenfolge = 1;
    ReihenfolgeErmitteln(*prj, n, g);
    const auto liste = prj->ClsNutz;
    ModDiverses::Dictionary d;
    d.set("N_CRX", 4);
    d.set("N_CRY", 2);
    d.set("N_Spe", "7");
    DictAuslesen(d, *prj, n, g);
    EXPECT_EQ(prj->ClsNutz, liste);
    EXPECT_NE(g.ClsNutzen[0], liste[0]);
    // A material that fits only 3 x 2 ends with six free copies.
    prj->GesMat = {30000, 20000};
    Berechnen(*prj, n, g);
    EXPECT_EQ(g.ClsNutzen.size(), 6u);
    EXPECT_EQ(SperrListe(g), "");
}

TEST_F(NutzModellTest, BlocksSurviveAFileRoundTripThroughTheProject)
{
    ModNutzen::Einrichten();
    Beispiel();
    DatenAnzeigen();
    g.ClsNutzen[1]->Gesperrt = 1;
    DatenAnzeigen();
    EXPECT_EQ(prj->LastNutz(), 4);
    prj->DictErstellen();
    const auto gesichert = ModDiverses::FilePrj;

    auto neu = std::make_shared<ModClass::ClassPrj>();
    ModContCls::CPrj = neu;
    prj = neu;
    n = structNutz{};
    g = NutzGitter{};
    ModDiverses::FilePrj = gesichert;
    neu->DictAuslesen();
    neu->DatenAnzeigen();
    EXPECT_EQ(n.AnzColRow, (std::array<int32_t, 2>{3, 2}));
    EXPECT_EQ(g.ClsNutzen[1]->Gesperrt, 1);
    EXPECT_EQ(neu->LastNutz(), 4);
    neu->DictErstellen();
    EXPECT_EQ(SektionZeilen(ModDiverses::FilePrj), SektionZeilen(gesichert));
}

// ---- centring and fitting ----

TEST_F(NutzModellTest, CentringAndBorderFitting)
{
    struct Fall {
        const char* name;
        int32_t tag;
        std::array<int32_t, 2> ecke, gesMat, maxRest;
        std::array<int32_t, 2> eckeNeu, gesMatNeu;
    };
    const Fall faelle[] = {
        {"only X", 10, {10000, 0}, {300000, 100}, {250001, 100}, {29999, 0}, {300000, 100}},
        {"only top", 21, {0, 15000}, {100, 300000}, {100, 215000}, {0, 15000}, {100, 230000}},
        {"X and Y", 12, {10000, 3}, {300000, 100}, {250001, 90}, {29999, 6}, {300000, 100}},
        {"right and top, already fitting", 22, {5, 5}, {105, 105}, {100, 100}, {5, 5}, {105, 105}},
        {"only right", 20, {7000, 0}, {500000, 10}, {100000, 10}, {7000, 0}, {107000, 10}},
        {"negative sum truncates toward zero", 10, {-3, 0}, {0, 0}, {0, 0}, {-1, 0}, {0, 0}},
        {"fitting beyond 32 bits is refused", 20, {2000000000, 0}, {5, 0}, {2000000000, 0}, {2000000000, 0}, {5, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        prj->EckePos = f.ecke;
        prj->GesMat = f.gesMat;
        n.MaxRestRand = f.maxRest;
        Zentrieren(*prj, n, f.tag);
        EXPECT_EQ(prj->EckePos, f.eckeNeu);
        EXPECT_EQ(prj->GesMat, f.gesMatNeu);
    }
    // After "Only X" the recomputation shows a rest border of 30 mm.
    // One column whose extent is the 240 001 of the example.
    prj->SetGroesseX(240001);
    prj->SetGroesseY(10000);
    prj->EckePos = {10000, 0};
    prj->GesMat = {300000, 10000};
    n.ColRowOfs = {300000, 10000};
    n.PaarOfs = {300000, 0};
    Berechnen(*prj, n, g);
    EXPECT_EQ(prj->GesMat[0] - n.MaxRestRand[0], 49999);
    Zentrieren(*prj, n, 10);
    Berechnen(*prj, n, g);
    EXPECT_EQ(prj->EckePos[0], 29999);
    EXPECT_EQ(prj->GesMat[0] - n.MaxRestRand[0], 30000);
}

TEST_F(NutzModellTest, MaterialSizedToATypedCount)
{
    struct Fall {
        const char* name;
        int32_t achse, anz, paarGedreht, paarOfs, ecke, groesse, shift;
        int32_t gesMat, colRowOfs, paarOfsNeu;
    };
    const Fall faelle[] = {
        {"3 columns, plain", 0, 3, 0, 99999, 5000, 40000, 0, 125000, 40000, 40000},
        {"4 columns, pairs", 0, 4, 1, 30000, 5000, 40000, 0, 145000, 40000, 30000},
        {"1 column", 0, 1, 0, 1, 5000, 40000, 0, 45000, 40000, 40000},
        {"2 rows", 1, 2, 0, 0, 5000, 20000, 12000, 57000, 20000, 0},
        {"1 row", 1, 1, 0, 0, 5000, 20000, 12000, 37000, 20000, 0},
        {"0 rows", 1, 0, 0, 0, 5000, 20000, 12000, 37000, 20000, 0},
        {"negative rows", 1, -4, 0, 0, 5000, 20000, 12000, 37000, 20000, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        n = structNutz{};
        n.AnzColRow[size_t(f.achse)] = f.anz;
        n.PaarGedreht = f.paarGedreht;
        n.PaarOfs = {f.achse == 0 ? f.paarOfs : 0, f.shift};
        n.PrjGroesse = {f.groesse, f.groesse};
        prj->EckePos = {f.ecke, f.ecke};
        ASSERT_TRUE(AnpassenAnzColRow(*prj, n, f.achse));
        EXPECT_EQ(prj->GesMat[size_t(f.achse)], f.gesMat);
        EXPECT_EQ(n.ColRowOfs[size_t(f.achse)], f.colRowOfs);
        if (f.achse == 0) {
            EXPECT_EQ(n.PaarOfs[0], f.paarOfsNeu);
        }
    }
    // A count whose material would leave 32 bits changes nothing.
    n = structNutz{};
    n.AnzColRow = {1000000, 1};
    n.PrjGroesse = {40000, 40000};
    n.ColRowOfs = {1, 1};
    prj->GesMat = {7, 7};
    EXPECT_FALSE(AnpassenAnzColRow(*prj, n, 0));
    EXPECT_EQ(prj->GesMat[0], 7);
    EXPECT_EQ(n.ColRowOfs[0], 1);
    EXPECT_FALSE(AnpassenAnzColRow(*prj, n, 2));
}

// ---- release on the material view ----

TEST_F(NutzModellTest, ReleaseTableOfTheMaterialView)
{
    struct Fall {
        const char* name;
        int32_t nutz, spot, dx, dy;
        std::array<int32_t, 2> ecke, gesMat, paarOfs, colRowOfs;
    };
    // Start: the worked layout with rotated pairs, 3 x 2 copies of 100 x 50 mm.
    const Fall faelle[] = {
        {"left border", 0, 1, -4000, 0, {6000, 10000}, {320000, 120000}, {105000, 0}, {105000, 55000}},
        {"left border not below 0", 0, 1, -50000, 0, {0, 10000}, {320000, 120000}, {105000, 0}, {105000, 55000}},
        {"left border grows the material", 0, 1, 300000, 0, {310000, 10000}, {410000, 120000}, {105000, 0},
         {105000, 55000}},
        {"pair pitch", 1, 1, 20000, 0, {10000, 10000}, {320000, 120000}, {125000, 0}, {105000, 55000}},
        {"pair pitch at least 1 mm", 1, 1, -500000, 0, {10000, 10000}, {320000, 120000}, {1000, 0}, {105000, 55000}},
        {"column pitch after an odd column", 2, 1, 7000, 0, {10000, 10000}, {327000, 120000}, {105000, 0},
         {112000, 55000}},
        {"bottom border", 0, 2, 0, 3000, {10000, 13000}, {320000, 120000}, {105000, 0}, {105000, 55000}},
        {"pair shift clamped to the copy height less 1 mm", 1, 2, 0, 90000, {10000, 10000}, {320000, 120000},
         {105000, 49000}, {105000, 55000}},
        {"pair shift not below 0", 1, 2, 0, -5000, {10000, 10000}, {320000, 120000}, {105000, 0}, {105000, 55000}},
        {"row pitch", 3, 2, 0, 9000, {10000, 10000}, {320000, 120000}, {105000, 0}, {105000, 64000}},
        {"Y handle in row 0 beyond column 1 does nothing", 2, 2, 0, 9000, {10000, 10000}, {320000, 120000}, {105000, 0},
         {105000, 55000}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        g = NutzGitter{};
        n = structNutz{};
        Beispiel();
        n.PaarGedreht = 1;
        Berechnen(*prj, n, g);
        ASSERT_TRUE(Loslassen(*prj, n, g, f.nutz, f.spot, f.dx, f.dy));
        EXPECT_EQ(prj->EckePos, f.ecke);
        EXPECT_EQ(prj->GesMat, f.gesMat);
        EXPECT_EQ(n.PaarOfs, f.paarOfs);
        EXPECT_EQ(n.ColRowOfs, f.colRowOfs);
    }
}

TEST_F(NutzModellTest, ReleaseOnACentreBlocksAndAGoneCopyIsRefused)
{
    Beispiel();
    Berechnen(*prj, n, g);
    prj->NullpNutzNr = 4;
    ASSERT_TRUE(Loslassen(*prj, n, g, 2, 0, 0, 0));
    EXPECT_EQ(g.ClsNutzen[2]->Gesperrt, 1);
    EXPECT_EQ(prj->NullpNutzNr, 0);
    ASSERT_TRUE(Loslassen(*prj, n, g, 2, 0, 0, 0));
    EXPECT_EQ(g.ClsNutzen[2]->Gesperrt, 0);
    g.ClsNutzen[3]->Gesperrt = 2;
    ASSERT_TRUE(Loslassen(*prj, n, g, 3, 0, 0, 0));
    EXPECT_EQ(g.ClsNutzen[3]->Gesperrt, 2);

    // The grid shrank to one copy since the press: the hot copy 5 is gone.
    prj->GesMat = {120000, 60000};
    Berechnen(*prj, n, g);
    const auto vorher = prj->GesMat;
    EXPECT_FALSE(Loslassen(*prj, n, g, 5, 1, 1000, 0));
    EXPECT_EQ(prj->GesMat, vorher);
    // A drag that would carry the material beyond 32 bits changes nothing.
    EXPECT_FALSE(Loslassen(*prj, n, g, 0, 1, 2147480000, 0));
    EXPECT_EQ(prj->EckePos, (std::array<int32_t, 2>{10000, 10000}));
}
