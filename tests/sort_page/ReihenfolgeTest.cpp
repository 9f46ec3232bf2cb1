// The reorderings of the milling order on a plain path array: which element
// ends where, and what is refused.
#include "model/ClassPfad.h"
#include "pages/edit/SortReihenfolge.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using SortReihenfolge::Pfade;

// n paths; each keeps its starting index as its tool number, so the result
// reads as the old indexes in their new order.
Pfade Liste(int n)
{
    Pfade p;
    for (int i = 0; i < n; ++i) {
        auto pfad = std::make_shared<ModClass::ClassPfad>();
        pfad->SetWkzNr(i);
        pfad->PfadNr = i;
        p.push_back(pfad);
    }
    return p;
}

std::vector<int> Alt(const Pfade& p)
{
    std::vector<int> r;
    for (const auto& x : p)
        r.push_back(x->WkzNr());
    return r;
}

struct EinKlickFall {
    const char* name;
    bool anfangEnde; // false: one place back/forward
    bool spaeter;    // forward / to the end
    int32_t p;
    bool bewegt;
    std::vector<int> erwartet;
};

class EinKlick : public ::testing::TestWithParam<EinKlickFall> {};

// The range is 3..7 of ten paths.
TEST_P(EinKlick, MovesWithinTheRangeOnly)
{
    const auto& f = GetParam();
    auto p = Liste(10);
    const bool bewegt = f.anfangEnde ? SortReihenfolge::AnfangEnde(p, 3, 7, f.p, f.spaeter)
                                     : SortReihenfolge::VorWeiter(p, 3, 7, f.p, f.spaeter);
    EXPECT_EQ(bewegt, f.bewegt);
    EXPECT_EQ(Alt(p), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, EinKlick,
    ::testing::Values(
        EinKlickFall{"back", false, false, 5, true, {0, 1, 2, 3, 5, 4, 6, 7, 8, 9}},
        EinKlickFall{"forward", false, true, 5, true, {0, 1, 2, 3, 4, 6, 5, 7, 8, 9}},
        EinKlickFall{"back_on_first", false, false, 3, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        EinKlickFall{"forward_on_last", false, true, 7, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        EinKlickFall{"back_outside", false, false, 8, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        EinKlickFall{"forward_outside", false, true, 2, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        EinKlickFall{"to_beginning", true, false, 6, true, {0, 1, 2, 6, 3, 4, 5, 7, 8, 9}},
        EinKlickFall{"to_end", true, true, 4, true, {0, 1, 2, 3, 5, 6, 7, 4, 8, 9}},
        EinKlickFall{"beginning_on_first", true, false, 3, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        EinKlickFall{"end_on_last", true, true, 7, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        EinKlickFall{"beginning_outside", true, false, 9, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        EinKlickFall{"index_beyond_array", true, true, 12, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Reihenfolge, SwappingNeighboursRenumbersExactlyTheTwo)
{
    auto p = Liste(6);
    p[0]->PfadNr = 40; // a number left stale by someone else stays stale
    ASSERT_TRUE(SortReihenfolge::VorWeiter(p, 0, 5, 3, false));
    EXPECT_EQ(p[2]->WkzNr(), 3);
    EXPECT_EQ(p[2]->PfadNr, 2);
    EXPECT_EQ(p[3]->WkzNr(), 2);
    EXPECT_EQ(p[3]->PfadNr, 3);
    EXPECT_EQ(p[0]->PfadNr, 40);
}

struct VorNachFall {
    const char* name;
    int32_t o, t;
    bool nach;
    int32_t neu;
    std::vector<int> erwartet;
};

class VorNach : public ::testing::TestWithParam<VorNachFall> {};

TEST_P(VorNach, PutsThePickedPathNextToTheTarget)
{
    const auto& f = GetParam();
    auto p = Liste(10);
    EXPECT_EQ(SortReihenfolge::VorNach(p, f.o, f.t, f.nach), f.neu);
    EXPECT_EQ(Alt(p), f.erwartet);
    if (f.neu >= 0) {
        EXPECT_EQ(p[size_t(f.neu)]->WkzNr(), f.o) << "the returned index holds the moved path";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, VorNach,
    ::testing::Values(VorNachFall{"before_later", 2, 8, false, 7, {0, 1, 3, 4, 5, 6, 7, 2, 8, 9}},
                      VorNachFall{"behind_later", 2, 8, true, 8, {0, 1, 3, 4, 5, 6, 7, 8, 2, 9}},
                      VorNachFall{"behind_earlier", 8, 2, true, 3, {0, 1, 2, 8, 3, 4, 5, 6, 7, 9}},
                      VorNachFall{"before_earlier", 8, 2, false, 2, {0, 1, 8, 2, 3, 4, 5, 6, 7, 9}},
                      VorNachFall{"behind_last", 0, 9, true, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}},
                      VorNachFall{"before_first", 9, 0, false, 0, {9, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
                      VorNachFall{"behind_its_predecessor", 5, 4, true, 5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                      VorNachFall{"itself", 4, 4, false, -1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                      VorNachFall{"no_target", 4, -1, false, -1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                      VorNachFall{"target_beyond", 4, 10, true, -1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}),
    [](const auto& info) { return std::string(info.param.name); });

// Sorting as desired on the paths a..e: the example of the order page.
TEST(Reihenfolge, AsDesiredPlacesEachPathBehindTheOnePlacedBefore)
{
    auto p = Liste(5);
    // The first click took b (index 1).
    ASSERT_TRUE(SortReihenfolge::HinterSortPos(p, 1, 3)); // d
    EXPECT_EQ(Alt(p), (std::vector<int>{0, 1, 3, 2, 4}));
    ASSERT_TRUE(SortReihenfolge::HinterSortPos(p, 2, 4)); // e
    EXPECT_EQ(Alt(p), (std::vector<int>{0, 1, 3, 4, 2}));
    // At or before the sort position, or already in place: nothing moves.
    for (int32_t t : {0, 1, 2, 3, 4, 7})
        EXPECT_FALSE(SortReihenfolge::HinterSortPos(p, 3, t)) << t;
    EXPECT_EQ(Alt(p), (std::vector<int>{0, 1, 3, 4, 2}));
}

struct BlockFall {
    const char* name;
    int32_t aVon, aBis, bBis;
    bool ok;
    std::vector<int> erwartet;
};

class Block : public ::testing::TestWithParam<BlockFall> {};

TEST_P(Block, MovesTheBlockBehindTheNextRangeKeepingItsOrder)
{
    const auto& f = GetParam();
    auto p = Liste(6);
    EXPECT_EQ(SortReihenfolge::BlockHinter(p, f.aVon, f.aBis, f.bBis), f.ok);
    EXPECT_EQ(Alt(p), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Block,
                         ::testing::Values(BlockFall{"three_behind_two", 0, 2, 4, true, {3, 4, 0, 1, 2, 5}},
                                           BlockFall{"one_behind_one", 4, 4, 5, true, {0, 1, 2, 3, 5, 4}},
                                           BlockFall{"middle", 1, 2, 3, true, {0, 3, 1, 2, 4, 5}},
                                           BlockFall{"target_inside_block", 1, 3, 2, false, {0, 1, 2, 3, 4, 5}},
                                           BlockFall{"beyond_array", 3, 4, 6, false, {0, 1, 2, 3, 4, 5}},
                                           BlockFall{"negative", -1, 1, 3, false, {0, 1, 2, 3, 4, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

}
