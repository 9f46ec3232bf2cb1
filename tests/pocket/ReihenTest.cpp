// Zig-zag rows of milled pockets and the straight rows of the laser.
#include "TascheHilfe.h"

using namespace TascheTest;

namespace {

// Four rows of cells to clear, rows 8 to 11 of a 30 x 20 raster, whose
// runs join in several ways.
std::shared_ptr<ModClass::ClassTasche> Beispiel()
{
    auto t = Raster(30, 20);
    Reihe(*t, 8, 10, 14);
    Reihe(*t, 9, 9, 13);
    Reihe(*t, 10, 12, 20);
    Reihe(*t, 11, 12, 15);
    return t;
}

TEST(ZickZack, FourRowsJoinedByDiagonalSteps)
{
    auto t = Beispiel();
    EXPECT_EQ(t->MatrixAnschluss(10, 8, -1, 1), 6);
    EXPECT_EQ(t->MatrixAnschluss(14, 8, 1, 1), 2);
    t->MatrixFrsBahn();
    EXPECT_EQ(Bahnen(*t), (std::vector<Punkte>{
                              {{10, 8}, {14, 8}, {13, 9}, {9, 9}, {12, 10}, {20, 10}},
                              {{12, 11}, {15, 11}},
                          }));
    // The builder consumes the matrix.
    EXPECT_EQ(t->TascheMatrix.Anzahl(1), 0);
}

struct Fall {
    const char* name;
    std::vector<std::array<int32_t, 3>> reihen; // row, first column, last column
    std::vector<Punkte> bahnen;
};

TEST(ZickZack, RowStepsByJoinCode)
{
    const Fall faelle[] = {
        {"one cell", {{3, 7, 7}}, {{{7, 3}}}},
        {"lone run, left end first", {{3, 4, 9}}, {{{4, 3}, {9, 3}}}},
        {"rectangle: code 1 at every end",
         {{2, 3, 7}, {3, 3, 7}, {4, 3, 7}},
         {{{3, 2}, {7, 2}, {7, 3}, {3, 3}, {3, 4}, {7, 4}}}},
        {"row above ends two columns inward: code 3",
         {{2, 3, 8}, {3, 2, 6}},
         {{{3, 2}, {8, 2}, {6, 3}, {2, 3}}}},
        {"row above ends four inward, current row reaches: code 5",
         {{2, 8, 13}, {3, 5, 9}},
         {{{8, 2}, {13, 2}, {9, 3}, {5, 3}}}},
        {"left end without join, right end reaches four past: start left, code 9",
         {{2, 3, 8}, {3, 8, 12}},
         {{{3, 2}, {8, 2}, {12, 3}, {8, 3}}}},
        {"row above reaches further out from above the end: code 10",
         {{2, 5, 12}, {3, 12, 25}},
         {{{5, 2}, {12, 2}, {12, 3}, {25, 3}}}},
        {"with an inward stub of one column: code 11",
         {{2, 5, 12}, {3, 11, 25}},
         {{{5, 2}, {12, 2}, {12, 3}, {11, 3}, {12, 3}, {25, 3}}}},
        {"two runs above: one is joined, the other follows later",
         {{2, 5, 10}, {3, 5, 6}, {3, 9, 10}},
         {{{5, 2}, {10, 2}, {10, 3}, {9, 3}}, {{5, 3}, {6, 3}}}},
    };
    for (const auto& f : faelle) {
        auto t = Raster(40, 12);
        for (const auto& r : f.reihen)
            Reihe(*t, r[0], r[1], r[2]);
        t->MatrixFrsBahn();
        EXPECT_EQ(Bahnen(*t), f.bahnen) << f.name;
        EXPECT_EQ(t->TascheMatrix.Anzahl(1), 0) << f.name;
    }
}

TEST(ZickZack, RowsWithAnOddCrossingCountAreNeitherStartedNorJoined)
{
    auto t = Raster(30, 10);
    Reihe(*t, 2, 5, 10);
    Reihe(*t, 3, 0, 29, 2);
    Reihe(*t, 4, 5, 10);
    t->TascheMatrix.Setzen(7, 3, 3);
    t->MatrixFrsBahn();
    EXPECT_EQ(Bahnen(*t), (std::vector<Punkte>{{{5, 2}, {10, 2}}, {{5, 4}, {10, 4}}}));
    EXPECT_EQ(t->TascheMatrix.Anzahl(2), 29);
    EXPECT_EQ(t->TascheMatrix.Anzahl(3), 1);
}

TEST(ZickZack, EmptyMatrixGivesNoSubPath)
{
    auto t = Raster(20, 20);
    t->MatrixFrsBahn();
    EXPECT_TRUE(t->CFrsBahn.empty());
}

TEST(ZickZack, RunEndAndClearing)
{
    auto t = Raster(20, 5);
    Reihe(*t, 2, 4, 9);
    t->TascheMatrix.Setzen(11, 2, 2);
    t->TascheMatrix.Setzen(12, 2, 1);
    EXPECT_EQ(t->MatrixSucheReihenEnde(6, 2, 1), 9);
    EXPECT_EQ(t->MatrixSucheReihenEnde(6, 2, -1), 4);
    // A state other than 0 continues the run while its end is sought.
    t->TascheMatrix.Setzen(10, 2, 2);
    EXPECT_EQ(t->MatrixSucheReihenEnde(6, 2, 1), 12);
    // Clearing stops at anything but 1; the given cell goes whatever it was.
    t->MatrixReiheEntfernen(11, 2);
    EXPECT_EQ(Zellen(t->TascheMatrix, 1), (Punkte{{4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}}));
    EXPECT_EQ(Zellen(t->TascheMatrix, 2), (Punkte{{10, 2}}));
    t->MatrixReiheEntfernen(6, 2);
    EXPECT_TRUE(Zellen(t->TascheMatrix, 1).empty());
    EXPECT_EQ(Zellen(t->TascheMatrix, 2), (Punkte{{10, 2}}));
}

// ---- laser ----

TEST(LaserReihen, FourRowsFromTheTopAlternating)
{
    auto t = Beispiel();
    t->MatrixLaserBahn();
    EXPECT_EQ(Bahnen(*t), (std::vector<Punkte>{
                              {{12, 11}, {15, 11}},
                              {{20, 10}, {12, 10}},
                              {{9, 9}, {13, 9}},
                              {{14, 8}, {10, 8}},
                          }));
    // The laser rows read the matrix only.
    EXPECT_EQ(t->TascheMatrix.Anzahl(1), 5 + 5 + 9 + 4);
}

TEST(LaserReihen, RowOrderAndDirection)
{
    const Fall faelle[] = {
        {"single run", {{4, 3, 8}}, {{{3, 4}, {8, 4}}}},
        {"two runs on top, one below",
         {{5, 2, 4}, {5, 8, 9}, {4, 3, 7}},
         {{{2, 5}, {4, 5}}, {{8, 5}, {9, 5}}, {{7, 4}, {3, 4}}}},
        {"an empty row between still alternates",
         {{5, 2, 4}, {3, 2, 4}},
         {{{2, 5}, {4, 5}}, {{4, 3}, {2, 3}}}},
        {"a run of one cell", {{3, 3, 3}}, {{{3, 3}}}},
    };
    for (const auto& f : faelle) {
        auto t = Raster(12, 8);
        for (const auto& r : f.reihen)
            Reihe(*t, r[0], r[1], r[2]);
        t->MatrixLaserBahn();
        EXPECT_EQ(Bahnen(*t), f.bahnen) << f.name;
    }
}

TEST(LaserReihen, RowOfStateTwoNeitherStartsNorTurns)
{
    auto t = Raster(12, 8);
    Reihe(*t, 5, 0, 11, 2);
    Reihe(*t, 4, 2, 4);
    Reihe(*t, 3, 2, 4);
    t->MatrixLaserBahn();
    EXPECT_EQ(Bahnen(*t), (std::vector<Punkte>{{{2, 4}, {4, 4}}, {{4, 3}, {2, 3}}}));
}

TEST(LaserReihen, RunStartSearch)
{
    auto t = Raster(12, 3);
    Reihe(*t, 1, 3, 5);
    Reihe(*t, 1, 8, 8, 2);
    EXPECT_EQ(t->MatrixSucheReihenAnfang(0, 1, 1), 3);
    EXPECT_EQ(t->MatrixSucheReihenAnfang(6, 1, 1), -1);
    EXPECT_EQ(t->MatrixSucheReihenAnfang(11, 1, -1), 5);
    EXPECT_EQ(t->MatrixSucheReihenAnfang(2, 1, -1), -1);
    EXPECT_EQ(t->MatrixSucheReihenAnfang(12, 1, 1), -1);
    EXPECT_EQ(t->MatrixSucheReihenAnfang(-1, 1, -1), -1);
}

}
