// The passes over a milled pocket's sub-paths: lone cells, vertical runs,
// short rows and the order.
#include "TascheHilfe.h"

#include <algorithm>
#include <random>
#include <set>

using namespace TascheTest;
using ModClass::ClassTasche;

namespace {

using Bahnliste = std::vector<Punkte>;

// Every cell a list of sub-paths passes over: the points and the cells of
// one column between two points of a vertical move.
std::set<std::pair<int32_t, int32_t>> Ueberstrichen(const Bahnliste& bahnen)
{
    std::set<std::pair<int32_t, int32_t>> z;
    for (const auto& b : bahnen)
        for (size_t i = 0; i < b.size(); ++i) {
            z.insert({b[i].x, b[i].y});
            if (i + 1 < b.size() && b[i].x == b[i + 1].x)
                for (int32_t y = std::min(b[i].y, b[i + 1].y); y <= std::max(b[i].y, b[i + 1].y); ++y)
                    z.insert({b[i].x, y});
        }
    return z;
}

struct Fall {
    const char* name;
    Bahnliste vorher;
    Bahnliste nachher;
};

void Pruefen(const Fall& f, void (ClassTasche::*pass)())
{
    ClassTasche t;
    BahnenSetzen(t, f.vorher);
    (t.*pass)();
    EXPECT_EQ(Bahnen(t), f.nachher) << f.name;
}

// ---- lone cells ----

TEST(OptimPunkte, LoneCellsBecomeSpurs)
{
    const Punkte t = {{2, 5}, {2, 7}, {9, 7}, {9, 9}};
    const Fall faelle[] = {
        {"no lone cell", {t, {{1, 1}, {4, 1}}}, {t, {{1, 1}, {4, 1}}}},
        {"inside the segment", {t, {{5, 8}}}, {{{2, 5}, {2, 7}, {5, 7}, {5, 8}, {5, 7}, {9, 7}, {9, 9}}}},
        {"over its start", {t, {{2, 8}}}, {{{2, 5}, {2, 7}, {2, 8}, {2, 7}, {9, 7}, {9, 9}}}},
        {"under its end, end repeated", {t, {{9, 6}}},
         {{{2, 5}, {2, 7}, {9, 7}, {9, 6}, {9, 7}, {9, 7}, {9, 9}}}},
        {"segment run the other way", {{{9, 7}, {2, 7}}, {{5, 8}}},
         {{{9, 7}, {5, 7}, {5, 8}, {5, 7}, {2, 7}}}},
        {"the lone cell before its taker", {{{5, 6}}, t},
         {{{2, 5}, {2, 7}, {5, 7}, {5, 6}, {5, 7}, {9, 7}, {9, 9}}}},
        {"two rows away", {t, {{5, 9}}}, {t, {{5, 9}}}},
        {"in the segment's row", {t, {{5, 7}}}, {t, {{5, 7}}}},
        {"beside the segment's ends", {t, {{10, 8}}, {{1, 6}}}, {t, {{10, 8}}, {{1, 6}}}},
        {"a segment across two rows never takes", {{{2, 7}, {9, 8}}, {{5, 8}}}, {{{2, 7}, {9, 8}}, {{5, 8}}}},
        {"two takers: the lower index wins",
         {{{5, 8}}, {{0, 7}, {8, 7}}, {{0, 9}, {8, 9}}},
         {{{0, 7}, {5, 7}, {5, 8}, {5, 7}, {8, 7}}, {{0, 9}, {8, 9}}}},
        {"two segments of one sub-path: the earlier wins",
         {{{0, 7}, {8, 7}, {8, 9}, {0, 9}}, {{5, 8}}},
         {{{0, 7}, {5, 7}, {5, 8}, {5, 7}, {8, 7}, {8, 9}, {0, 9}}}},
        {"two lone cells side by side, nothing near", {{{5, 8}}, {{6, 8}}}, {{{5, 8}}, {{6, 8}}}},
        {"two lone cells side by side, each taken",
         {{{5, 8}}, {{6, 8}}, {{0, 7}, {8, 7}}},
         {{{0, 7}, {5, 7}, {5, 8}, {5, 7}, {6, 7}, {6, 8}, {6, 7}, {8, 7}}}},
        {"empty list", {}, {}},
    };
    for (const auto& f : faelle)
        Pruefen(f, &ClassTasche::FrsbahnOptimPunkte);
}

// ---- vertical runs ----

TEST(OptimVert, InnerPointsOfStraightVerticalRunsGo)
{
    const Fall faelle[] = {
        {"a run of four", {{{4, 3}, {4, 4}, {4, 5}, {4, 6}}}, {{{4, 3}, {4, 6}}}},
        {"a long run down", {{{4, 9}, {4, 8}, {4, 7}, {4, 6}, {4, 5}}}, {{{4, 9}, {4, 5}}}},
        {"runs in two columns", {{{4, 3}, {4, 4}, {4, 5}, {5, 5}, {5, 6}, {5, 7}, {5, 8}}},
         {{{4, 3}, {4, 5}, {5, 5}, {5, 8}}}},
        {"out and back stays", {{{4, 3}, {4, 4}, {4, 3}}}, {{{4, 3}, {4, 4}, {4, 3}}}},
        {"a repeated point stays", {{{4, 3}, {4, 3}, {4, 4}}}, {{{4, 3}, {4, 3}, {4, 4}}}},
        {"not one column", {{{4, 3}, {5, 4}, {4, 5}}}, {{{4, 3}, {5, 4}, {4, 5}}}},
        {"rows are not thinned", {{{1, 3}, {2, 3}, {3, 3}}}, {{{1, 3}, {2, 3}, {3, 3}}}},
        {"short sub-paths", {{{4, 3}, {4, 4}}, {{4, 3}}}, {{{4, 3}, {4, 4}}, {{4, 3}}}},
    };
    for (const auto& f : faelle)
        Pruefen(f, &ClassTasche::FrsbahnOptimVert);
}

TEST(OptimVert, SpurEnteredFromBelowKeepsItsCell)
{
    // A lone cell one row above a zig-zag row that is entered straight from
    // the row below: the spur's far cell must still be visited.
    ClassTasche t;
    BahnenSetzen(t, {{{6, 1}, {4, 1}, {4, 2}, {9, 2}}, {{4, 3}}});
    const auto zellen = Ueberstrichen(Bahnen(t));
    t.FrsbahnOptimPunkte();
    ASSERT_EQ(Bahnen(t), (Bahnliste{{{6, 1}, {4, 1}, {4, 2}, {4, 3}, {4, 2}, {9, 2}}}));
    t.FrsbahnOptimVert();
    EXPECT_EQ(Bahnen(t), (Bahnliste{{{6, 1}, {4, 1}, {4, 3}, {4, 2}, {9, 2}}}));
    EXPECT_EQ(Ueberstrichen(Bahnen(t)), zellen);
}

TEST(OptimVert, NoCellIsEverLeftStanding)
{
    // Random single-column walks with steps of one row, repeats and turns.
    std::mt19937 zufall(7);
    for (int n = 0; n < 300; ++n) {
        Punkte p;
        PosStruct q{3, 10};
        const int laenge = 3 + int(zufall() % 12);
        for (int i = 0; i < laenge; ++i) {
            p.push_back(q);
            const int w = int(zufall() % 5);
            if (w < 2)
                q.y += 1;
            else if (w < 4)
                q.y -= 1;
        }
        ClassTasche t;
        BahnenSetzen(t, {p});
        t.FrsbahnOptimVert();
        EXPECT_EQ(Ueberstrichen(Bahnen(t)), Ueberstrichen({p})) << n;
        EXPECT_EQ(Bahnen(t)[0].front(), p.front());
        EXPECT_EQ(Bahnen(t)[0].back(), p.back());
    }
}

// ---- short rows ----

TEST(OptimParallel, ShortRowsBecomeMeanders)
{
    const Punkte t = {{8, 5}, {20, 5}};
    const Punkte meander = {{8, 5}, {10, 5}, {10, 6}, {11, 6}, {11, 5}, {12, 5}, {12, 5}, {12, 6},
                            {13, 6}, {13, 5}, {14, 5}, {14, 5}, {14, 6}, {14, 5}, {20, 5}};
    const Fall faelle[] = {
        {"five columns", {t, {{10, 6}, {14, 6}}}, {meander}},
        {"given the other way", {t, {{14, 6}, {10, 6}}}, {meander}},
        {"short row before the segment's sub-path", {{{14, 4}, {10, 4}}, t},
         {{{8, 5}, {10, 5}, {10, 4}, {11, 4}, {11, 5}, {12, 5}, {12, 5}, {12, 4}, {13, 4}, {13, 5}, {14, 5},
           {14, 5}, {14, 4}, {14, 5}, {20, 5}}}},
        {"two columns", {t, {{10, 6}, {11, 6}}}, {{{8, 5}, {10, 5}, {10, 6}, {11, 6}, {11, 5}, {20, 5}}}},
        {"one cell", {t, {{10, 6}, {10, 6}}}, {{{8, 5}, {10, 5}, {10, 6}, {10, 5}, {20, 5}}}},
        {"segment run the other way", {{{20, 5}, {8, 5}}, {{10, 6}, {12, 6}}},
         {{{20, 5}, {12, 5}, {12, 6}, {11, 6}, {11, 5}, {10, 5}, {10, 5}, {10, 6}, {10, 5}, {8, 5}}}},
        {"six columns apart", {t, {{10, 6}, {16, 6}}}, {t, {{10, 6}, {16, 6}}}},
        {"in two rows", {t, {{10, 6}, {12, 7}}}, {t, {{10, 6}, {12, 7}}}},
        {"two rows away", {t, {{10, 7}, {12, 7}}}, {t, {{10, 7}, {12, 7}}}},
        {"an end beyond the segment", {t, {{6, 6}, {10, 6}}}, {t, {{6, 6}, {10, 6}}}},
        {"three points", {t, {{10, 6}, {11, 6}, {12, 6}}}, {t, {{10, 6}, {11, 6}, {12, 6}}}},
        {"empty sub-path passed by", {{}, t}, {{}, t}},
    };
    for (const auto& f : faelle)
        Pruefen(f, &ClassTasche::FrsbahnOptimParallel);
}

// ---- order ----

TEST(OptimReihenfolge, NearestFirst)
{
    const Fall faelle[] = {
        {"none", {}, {}},
        {"one", {{{5, 5}, {1, 1}}}, {{{5, 5}, {1, 1}}}},
        {"ties go to the lower index",
         {{{0, 0}, {10, 0}}, {{12, 0}, {20, 0}}, {{10, 2}, {20, 2}}},
         {{{0, 0}, {10, 0}}, {{12, 0}, {20, 0}}, {{10, 2}, {20, 2}}}},
        {"nearest to the chain's end",
         {{{0, 0}, {10, 0}}, {{40, 0}, {50, 0}}, {{11, 3}, {30, 3}}},
         {{{0, 0}, {10, 0}}, {{11, 3}, {30, 3}}, {{40, 0}, {50, 0}}}},
        // Put in front as they are: each ends next to where the chain starts.
        {"grown at the front, directions kept",
         {{{10, 0}, {20, 0}}, {{0, 0}, {4, 0}}, {{5, 0}, {8, 0}}},
         {{{0, 0}, {4, 0}}, {{5, 0}, {8, 0}}, {{10, 0}, {20, 0}}}},
    };
    for (const auto& f : faelle)
        Pruefen(f, &ClassTasche::FrsbahnOptimReihenfolge);
}

TEST(OptimReihenfolge, EverySubPathOnceAndUnchanged)
{
    std::mt19937 zufall(11);
    Bahnliste bahnen;
    for (int i = 0; i < 60; ++i) {
        Punkte p;
        const int n = 1 + int(zufall() % 4);
        for (int k = 0; k < n; ++k)
            p.push_back({int32_t(zufall() % 50), int32_t(zufall() % 50)});
        bahnen.push_back(p);
    }
    ClassTasche t;
    BahnenSetzen(t, bahnen);
    t.FrsbahnOptimReihenfolge();
    auto nachher = Bahnen(t);
    auto sortiert = [](Bahnliste b) {
        std::sort(b.begin(), b.end(), [](const Punkte& p, const Punkte& q) {
            return std::lexicographical_compare(p.begin(), p.end(), q.begin(), q.end(),
                                                [](const PosStruct& a, const PosStruct& c) {
                                                    return a.x != c.x ? a.x < c.x : a.y < c.y;
                                                });
        });
        return b;
    };
    EXPECT_EQ(sortiert(nachher), sortiert(bahnen));
    // The first sub-path of the old list is in the chain in its direction.
    EXPECT_NE(std::find(nachher.begin(), nachher.end(), bahnen[0]), nachher.end());
}

TEST(OptimReihenfolge, Distance)
{
    struct {
        PosStruct p, q;
        int32_t d;
    } faelle[] = {
        {{0, 0}, {3, 4}, 5},
        {{0, 0}, {1, 1}, 1},
        {{0, 0}, {2, 3}, 3},
        {{-5, 7}, {-5, 7}, 0},
        {{7, -2}, {4, 2}, 5},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ClassTasche::AbstandTaschePos(f.p, f.q), f.d);
        EXPECT_EQ(ClassTasche::AbstandTaschePos(f.q, f.p), f.d);
    }
}

}
