// The parts of an object made in one block: each part is held by a pointer
// of its own, the block lives while any of them or the block's own pointer
// lives and is freed with the last, in whatever order they are dropped.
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

}

TEST(ImBlock, PartsOfAnObjectKeepItUntilTheLastPartIsDropped)
{
    const std::vector<std::vector<size_t>> folgen{{0, 1, 2}, {2, 1, 0}, {1, 2, 0}};
    for (const auto& folge : folgen)
        for (const bool blockZuerst : {true, false}) {
            SCOPED_TRACE(testing::Message() << folge[0] << folge[1] << folge[2] << blockZuerst);
            auto block = std::make_shared<std::array<Teil, 3>>();
            const std::weak_ptr<std::array<Teil, 3>> waechter = block;
            auto teile = ModDiverses::TeileImBlock(block, *block);
            for (size_t i = 0; i < 3; ++i) {
                EXPECT_EQ(teile[i].get(), &(*block)[i]);
                EXPECT_EQ(teile[i]->wert, 7);
            }
            std::vector<std::shared_ptr<Teil>> zeiger(std::make_move_iterator(teile.begin()),
                                                      std::make_move_iterator(teile.end()));
            if (blockZuerst)
                block.reset();
            for (size_t k = 0; k + 1 < folge.size(); ++k) {
                zeiger[folge[k]].reset();
                EXPECT_FALSE(waechter.expired()) << "after dropping " << folge[k];
            }
            block.reset();
            EXPECT_FALSE(waechter.expired());
            // The last part held keeps them all; freed with it.
            EXPECT_EQ(zeiger[folge.back()]->wert, 7);
            zeiger[folge.back()].reset();
            EXPECT_TRUE(waechter.expired());
        }
}
