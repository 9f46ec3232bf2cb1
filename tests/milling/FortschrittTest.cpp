// How far the board has come: the moves the run wrote, each with the copy
// and path it belongs to, against the positions the board reports.
#include "pages/milling/FrsFortschritt.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Stand = FrsFortschritt::Stand;
using Punkt = FrsFortschritt::Punkt;

class Fortschritt : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.Weiter = [this](const Stand& alt, const Stand& neu) { Wechsel.push_back({alt, neu}); };
        f.Beginnen();
    }

    // Copy n, path i, then moves through the given points from `von`.
    Punkt Zuege(int32_t n, int32_t i, Punkt von, std::initializer_list<Punkt> nach)
    {
        f.Nutzen(n);
        f.Pfad(i);
        for (const Punkt& p : nach) {
            f.Zug(von, p);
            von = p;
        }
        return von;
    }

    FrsFortschritt f;
    std::vector<std::pair<Stand, Stand>> Wechsel;
};

}

TEST_F(Fortschritt, WhatIsWrittenCountsOnlyOnceTheBoardReportsItOnIt)
{
    // Copy 0 path 0 along X, then path 1 back along Y, then copy 1 path 2
    // further on; the board still stands where it began.
    Punkt p = Zuege(0, 0, {0, 0, 0}, {{10000, 0, -1000}, {20000, 0, -1000}});
    p = Zuege(0, 1, p, {{20000, 10000, -1000}});
    Zuege(1, 2, p, {{60000, 10000, -1000}});
    EXPECT_EQ(f.Jetzt(), Stand{});
    EXPECT_TRUE(Wechsel.empty());

    struct Fall {
        const char* was;
        Punkt pos;
        Stand stand;
    };
    const Fall faelle[] = {
        {"at the start of the first move", {0, 0, 0}, {}},
        {"under way on path 0", {5000, 0, -500}, {0, 0}},
        {"off every way (parked above it)", {7000, 0, 30000}, {0, 0}},
        {"at the end of path 0, where path 1 begins", {20000, 0, -1000}, {0, 0}},
        // Within the tolerance of the way, beyond its start.
        {"on path 1", {20015, 4000, -1000}, {0, 1}},
        {"on copy 1", {30000, 10000, -1000}, {1, 2}},
        // Moves behind the board are forgotten: back on path 0's place
        // changes nothing.
        {"back where path 0 was", {5000, 0, -500}, {1, 2}},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.was);
        f.Position(c.pos);
        EXPECT_EQ(f.Jetzt(), c.stand);
    }
    // Each change told once, with the stand before it.
    ASSERT_EQ(Wechsel.size(), 3u);
    EXPECT_EQ(Wechsel[0].first, Stand{});
    EXPECT_EQ(Wechsel[1].first, (Stand{0, 0}));
    EXPECT_EQ(Wechsel[2].second, (Stand{1, 2}));
    EXPECT_EQ(f.Offen(), 1u);
}

TEST_F(Fortschritt, APlaceALaterMoveCrossesToo)
{
    // Path 1 comes back over path 0's way: a report there counts for the
    // earlier move, never ahead of the board.
    Punkt p = Zuege(0, 0, {0, 0, 0}, {{10000, 0, 0}});
    p = Zuege(0, 1, p, {{10000, 5000, 0}, {0, 5000, 0}, {0, 0, 0}, {10000, 0, 0}});
    f.Position({4000, 0, 0});
    EXPECT_EQ(f.Jetzt(), (Stand{0, 0}));
    f.Position({10000, 2000, 0});
    EXPECT_EQ(f.Jetzt(), (Stand{0, 1}));
    // The earlier move is behind the board now.
    f.Position({4000, 0, 0});
    EXPECT_EQ(f.Jetzt(), (Stand{0, 1}));
}

TEST_F(Fortschritt, StandingWithEverythingDoneIsTheLastWrittenAndANewRunNothing)
{
    Punkt p = Zuege(0, 0, {0, 0, 0}, {{10000, 0, 0}});
    Zuege(1, 3, p, {{10000, 9000, 0}});
    f.AllesFertig();
    EXPECT_EQ(f.Jetzt(), (Stand{1, 3}));
    EXPECT_EQ(f.Offen(), 0u);
    // A choice with nothing written for it yet is not shown.
    f.Nutzen(2);
    f.Pfad(4);
    f.AllesFertig();
    f.Position({10000, 9000, 0});
    EXPECT_EQ(f.Jetzt(), (Stand{1, 3}));

    f.Beginnen();
    EXPECT_EQ(f.Jetzt(), Stand{});
    Zuege(0, 0, {0, 0, 0}, {{1000, 0, 0}});
    f.AllesFertig();
    EXPECT_EQ(f.Jetzt(), (Stand{0, 0})) << "the choice of the last run is gone";
}

TEST_F(Fortschritt, ABoardWhosePositionsMatchNoWayStillGetsAhead)
{
    // The board cannot hold more moves than these ahead of its tool: the
    // oldest is behind it even when no report showed it.
    Punkt p{0, 0, 0};
    for (int32_t i = 0; i <= int32_t(FrsFortschritt::MaxOffen); ++i) {
        f.Pfad(i);
        const Punkt q{p[0] + 100, 0, 0};
        f.Zug(p, q);
        p = q;
    }
    EXPECT_EQ(f.Offen(), FrsFortschritt::MaxOffen);
    EXPECT_EQ(f.Jetzt(), (Stand{-1, 0}));
}
