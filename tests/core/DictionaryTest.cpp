#include "core/Dictionary.h"

#include <gtest/gtest.h>

using ModDiverses::Dictionary;

TEST(Dictionary, KeepsFirstInsertionOrderWhenAKeyIsRewritten)
{
    Dictionary d;
    d.set("Kavel_Projekt", "---");
    d.set("A", 1);
    d.set("B", "x");
    d.set("A", -7);
    ASSERT_EQ(d.size(), 3);
    EXPECT_EQ(d.entries()[1].first, "A");
    EXPECT_EQ(d.entries()[1].second, "-7");
    EXPECT_EQ(d.entries()[2].first, "B");
}

TEST(Dictionary, ReadsIntegersAndBooleansWithDefaults)
{
    Dictionary d;
    d.set("T", true);
    d.set("F", false);
    d.set("N", "-120");
    d.set("G", "12abc");
    d.set("E", "");
    EXPECT_EQ(d.value("T"), "1");
    EXPECT_EQ(d.value("F"), "0");
    EXPECT_TRUE(d.boolValue("T", false));
    EXPECT_FALSE(d.boolValue("F", true));
    EXPECT_TRUE(d.boolValue("missing", true));
    EXPECT_EQ(d.intValue("N", 5), -120);
    EXPECT_EQ(d.intValue("G", 5), 12);
    EXPECT_EQ(d.intValue("E", 5), 0);
    EXPECT_EQ(d.intValue("missing", 5), 5);
}

TEST(Dictionary, LeseIntSaturatesAtThirtyTwoBits)
{
    EXPECT_EQ(ModDiverses::LeseInt(u"99999999999"), 2147483647);
    EXPECT_EQ(ModDiverses::LeseInt(u"-99999999999"), -2147483648LL);
    EXPECT_EQ(ModDiverses::LeseInt(u"  42"), 42);
    EXPECT_EQ(ModDiverses::LeseInt(u"-", 9), 9);
}

#include "core/ModMathe.h"

TEST(NumberRules, TruncationSaturatesAndWrapIsExplicit)
{
    struct Case { double in; int32_t out; };
    const Case cases[] = {
        {1.9, 1}, {-1.9, -1}, {0.0, 0}, {3e9, 2147483647}, {-3e9, -2147483647 - 1},
        {std::nan(""), 0}, {2147483646.7, 2147483646},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModMathe::TruncInt(c.in), c.out) << c.in;
    EXPECT_EQ(ModMathe::Wrap32(int64_t(2147483647) + 1), -2147483647 - 1);
    EXPECT_EQ(ModMathe::Wrap32(-5), -5);
}
