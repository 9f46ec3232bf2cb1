// Objects made in one block: each element is held by a pointer of its own,
// the block lives while any of them lives and is freed with the last, in
// whatever order they are dropped.
#include "core/ImBlock.h"

#include <array>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <vector>

namespace {

struct Teil {
    int wert = 7;
};

// Drops the pointers in the order given: the block (seen through `waechter`,
// which shares its count) lives until the last is dropped.
template <typename T>
void InFolgeLoslassen(std::vector<std::shared_ptr<T>>& zeiger, const std::vector<size_t>& folge)
{
    const std::weak_ptr<T> waechter = zeiger.front();
    for (const size_t i : folge) {
        ASSERT_FALSE(waechter.expired()) << "before dropping " << i;
        zeiger[i].reset();
    }
    EXPECT_TRUE(waechter.expired());
}

}

TEST(ImBlock, NewObjectsLiveUntilTheLastOfThemIsDropped)
{
    const std::vector<std::vector<size_t>> folgen{{0, 1, 2, 3}, {3, 2, 1, 0}, {2, 0, 3, 1}};
    for (const auto& folge : folgen) {
        auto teile = ModDiverses::NeueImBlock<Teil>(4);
        ASSERT_EQ(teile.size(), 4u);
        // Value-initialised, each its own object, side by side in one block.
        for (size_t i = 0; i < teile.size(); ++i) {
            EXPECT_EQ(teile[i]->wert, 7);
            EXPECT_EQ(teile[i].get(), teile[0].get() + i);
            EXPECT_EQ(teile[i].use_count(), 4);
        }
        InFolgeLoslassen(teile, folge);
    }
    // One element held elsewhere keeps all of them.
    auto teile = ModDiverses::NeueImBlock<Teil>(3);
    const std::weak_ptr<Teil> waechter = teile[0];
    auto einer = teile[1];
    teile.clear();
    EXPECT_FALSE(waechter.expired());
    einer.reset();
    EXPECT_TRUE(waechter.expired());
    EXPECT_TRUE(ModDiverses::NeueImBlock<Teil>(0).empty());
}

TEST(ImBlock, PartsOfAnObjectKeepItUntilTheLastPartIsDropped)
{
    for (const bool blockZuerst : {true, false}) {
        SCOPED_TRACE(blockZuerst);
        auto block = std::make_shared<std::array<Teil, 3>>();
        const std::weak_ptr<std::array<Teil, 3>> waechter = block;
        auto teile = ModDiverses::TeileImBlock(block, *block);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(teile[i].get(), &(*block)[i]);
        std::vector<std::shared_ptr<Teil>> zeiger(std::make_move_iterator(teile.begin()),
                                                  std::make_move_iterator(teile.end()));
        if (blockZuerst)
            block.reset();
        zeiger[1].reset();
        zeiger[2].reset();
        EXPECT_FALSE(waechter.expired());
        block.reset();
        EXPECT_FALSE(waechter.expired());
        zeiger[0].reset();
        EXPECT_TRUE(waechter.expired());
    }
}
