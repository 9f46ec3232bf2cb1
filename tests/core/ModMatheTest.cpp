// Integer geometry functions and the B-spline evaluation.
#include "core/ModMathe.h"

#include <gtest/gtest.h>
#include <bit>
#include <cmath>
#include <thread>
#include <vector>
#include <limits>
#include <memory>

using ModDiverses::PosStruct;
using namespace ModMathe;

namespace {

// Stand-ins for the vertex and line classes: the functions read only these
// fields.
struct Vec {
    int32_t X = 0;
    int32_t Y = 0;
};
struct Lin {
    PosStruct A, E;
};
struct KreisLin : Lin {
    int32_t Rad = 0;
};

TEST(Abstand, TruncatedNeverRoundedUp)
{
    const struct {
        int32_t x1, y1, x2, y2, erwartet;
    } faelle[] = {
        {0, 0, 3, 4, 5},
        {0, 0, 1, 1, 1},
        {0, 0, 2, 3, 3},
        {-5, -5, -5, -5, 0},
        {-1000000, 0, 1000000, 0, 2000000},
        // far apart: the squares need 64 bit
        {-2000000000, 0, 0, 2000000000, 2147483647},
        {0, 0, 1500000000, 1500000000, 2121320343},
        // both differences wrap to -2^31: the sum of the squares is 2^63
        {0, 0, INT32_MIN, INT32_MIN, 2147483647},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(AbstandXY(f.x1, f.y1, f.x2, f.y2), f.erwartet);
        EXPECT_EQ(AbstandPos({f.x1, f.y1}, {f.x2, f.y2}), f.erwartet);
        EXPECT_EQ(AbstandVec(Vec{f.x1, f.y1}, Vec{f.x2, f.y2}), f.erwartet);
    }
    // vertices held through shared pointers read the same
    auto p = std::make_shared<Vec>(Vec{0, 0});
    auto q = std::make_shared<Vec>(Vec{3, 4});
    EXPECT_EQ(AbstandVec(p, q), 5);
    EXPECT_EQ(AbstandVec(p, Vec{6, 8}), 10);
}

TEST(Grenzen, ClampsKeepBounds)
{
    int32_t v = 5;
    Bereich(v, 5, 10);
    EXPECT_EQ(v, 5);
    v = 10;
    Bereich(v, 5, 10);
    EXPECT_EQ(v, 10);
    v = -3;
    Bereich(v, 5, 10);
    EXPECT_EQ(v, 5);
    v = 11;
    Bereich(v, 5, 10);
    EXPECT_EQ(v, 10);
    EXPECT_EQ(Begrenzung(5, 5, 10), 5);
    EXPECT_EQ(Begrenzung(10, 5, 10), 10);
    EXPECT_EQ(Begrenzung(4, 5, 10), 5);
    EXPECT_EQ(Begrenzung(11, 5, 10), 10);
    EXPECT_EQ(MaxInt(-1, 2), 2);
    EXPECT_EQ(MinInt(-1, 2), -1);
    int32_t a = 1, b = 2;
    SwapInt(a, b);
    EXPECT_EQ(a * 10 + b, 21);
    EXPECT_EQ(BoolToInt(true), 1);
    EXPECT_FALSE(IntToBool(0));
    EXPECT_TRUE(IntToBool(-7));
}

TEST(Map, LinearTruncatedAndSafeOnEqualBounds)
{
    const struct {
        int32_t v, inLo, inHi, outLo, outHi, erwartet;
    } faelle[] = {
        {5, 0, 10, 0, 3, 1},
        {50, 0, 100, 5, 195, 100},
        {195, 5, 195, 0, 100, 100},
        {194, 5, 195, 0, 100, 99},
        {0, 0, 100, 5, 195, 5},
        {-1, 0, 10, 0, 3, 0},       // -0.3 truncated toward zero
        {5, 10, 0, 0, 100, 50},     // falling input range
        {7, 3, 3, 20, 40, 20},      // equal input bounds give the low output
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Map(f.v, f.inLo, f.inHi, f.outLo, f.outHi), f.erwartet) << f.v << " " << f.inLo;
}

TEST(Winkel, DirectionsAndDifferences)
{
    EXPECT_EQ(WinkelOfs(0, 0), 0.0f);
    EXPECT_NEAR(WinkelOfs(0, 1), Pi / 2, 1e-6);
    EXPECT_NEAR(WinkelOfs(0, -1), 3 * Pi / 2, 1e-6);
    EXPECT_NEAR(WinkelOfs(-1, 0), Pi, 1e-6);
    EXPECT_NEAR(WinkelOfs(1, -1), 7 * Pi / 4, 1e-6);
    EXPECT_EQ(WinkelOfs(0, -1), float(double(float(std::atan2(-1.0, 0.0))) + Pi2));
    EXPECT_NEAR(WinkelVec(Vec{1, 1}, Vec{1, 5}), Pi / 2, 1e-6);

    EXPECT_NEAR(WinkelDifMitVZ(0.1f, 6.2f), -0.1831853, 1e-5);
    EXPECT_NEAR(WinkelDif(0.1f, 6.2f), 0.1831853, 1e-5);
    EXPECT_NEAR(WinkelDifMitVZ(6.2f, 0.1f), 0.1831853, 1e-5);
    EXPECT_EQ(WinkelDif(1.0f, 0.5f), 0.5f);
    EXPECT_EQ(WinkelDifMitVZ(1.0f, 0.5f), -0.5f);
}

TEST(Punkte, MidpointAndVertexPosition)
{
    EXPECT_EQ(MitteLinieVec(Vec{-3, 3}, Vec{0, 0}), (PosStruct{-1, 1}));
    EXPECT_EQ(MitteLinieVec(Vec{10, -20}, Vec{20, -40}), (PosStruct{15, -30}));
    EXPECT_EQ(VecToPos(Vec{7, -8}), (PosStruct{7, -8}));
}

TEST(Schnittpunkt, InfiniteLinesAndParallels)
{
    const struct {
        Lin l1, l2;
        PosStruct erwartet;
    } faelle[] = {
        {{{0, 0}, {10, 0}}, {{5, -5}, {5, 5}}, {5, 0}},
        {{{0, 0}, {10, 0}}, {{0, 5}, {10, 5}}, {10, 0}},     // parallel: end of line 1
        {{{0, 0}, {1, 1}}, {{10, 0}, {9, 1}}, {5, 5}},       // beyond both segments
        {{{0, 0}, {0, 0}}, {{3, -1}, {3, 1}}, {0, 0}},       // zero length
        {{{0, 0}, {2, 1}}, {{1, 0}, {1, 5}}, {1, 1}},        // y = 0.5 rounds away from zero
        {{{0, 0}, {-2, -1}}, {{-1, 0}, {-1, 5}}, {-1, -1}},
        {{{-2000000, -2000000}, {2000000, 2000000}}, {{-2000000, 2000000}, {2000000, -2000000}}, {0, 0}},
    };
    for (const auto& f : faelle) {
        PosStruct p{123, 456};
        SchnittpunktPos(f.l1, f.l2, p);
        EXPECT_EQ(p, f.erwartet) << p.x << "," << p.y;
    }
    // a line of a derived kind meets a plain one
    KreisLin k;
    k.A = {5, -5};
    k.E = {5, 5};
    PosStruct p;
    SchnittpunktPos(Lin{{0, 0}, {10, 0}}, k, p);
    EXPECT_EQ(p, (PosStruct{5, 0}));
}

// The remembered sine and cosine must be exactly the library's, also after
// other angles have taken the same table slots, and for angles that differ
// only in the last bit.
TEST(SinCos, BitForBitTheLibraryValues)
{
    auto pruefe = [](double w) {
        const SinCosWert sc = SinCos(w);
        EXPECT_EQ(std::bit_cast<uint64_t>(sc.sin), std::bit_cast<uint64_t>(std::sin(w))) << w;
        EXPECT_EQ(std::bit_cast<uint64_t>(sc.cos), std::bit_cast<uint64_t>(std::cos(w))) << w;
    };
    std::vector<double> winkel{0.0, -0.0, 1.570796327, -3.141592654, 6.283185307, 1e-300, 1e9,
                               std::numeric_limits<double>::infinity()};
    for (int i = 0; i < 40000; ++i)
        winkel.push_back(-7.0 + i * 0.00035);
    winkel.push_back(std::nextafter(0.3, 1.0));
    winkel.push_back(0.3);
    // Twice through, so the second pass reads what the first left behind.
    for (int lauf = 0; lauf < 2; ++lauf)
        for (double w : winkel)
            pruefe(w);

    for (uint64_t nanBits : {0x7ff8'0000'0000'0000ull, 0x7ff8'0000'0000'0001ull, 0xfff8'0000'0000'0123ull}) {
        const SinCosWert sc = SinCos(std::bit_cast<double>(nanBits));
        EXPECT_TRUE(std::isnan(sc.sin));
        EXPECT_TRUE(std::isnan(sc.cos));
    }

    // A new thread starts with an empty table: its very first angles, zero
    // among them, are computed, not read from empty entries.
    std::thread([&] {
        for (double w : {0.0, -0.0, 0.3})
            pruefe(w);
        const SinCosWert sc = SinCos(std::bit_cast<double>(0x7ff8'0000'0000'0000ull));
        EXPECT_TRUE(std::isnan(sc.cos));
    }).join();
}

TEST(SollPos, CornerPointOnBisector)
{
    const Vec p1{-10, 0}, p2{0, -10}, c{0, 0};
    EXPECT_EQ(SollPosVec(p1, p2, c, 1000, -1), (PosStruct{999, 999}));
    EXPECT_EQ(SollPosVec(p1, p2, c, 1000, 1), (PosStruct{-999, -999}));
    EXPECT_EQ(SollPosVec(p1, p2, c, 1000, 0), (PosStruct{-999, -999}));
    // swapped edges give the same point
    EXPECT_EQ(SollPosVec(p2, p1, c, 1000, -1), (PosStruct{-999, -999}));
    // a straight run: the point lies on the normal, the single-precision
    // angle and the truncation taking it just inside the distance
    EXPECT_EQ(SollPosVec(Vec{-10, 0}, Vec{10, 0}, Vec{0, 0}, 500, -1), (PosStruct{0, 499}));
}

TEST(SollPos, ClosingCornerStaysWithinReach)
{
    // Both edges arrive from the same direction: taken as distance along it.
    EXPECT_EQ(SollPosVec(Vec{-10, 0}, Vec{-20, 0}, Vec{0, 0}, 1000, -1), (PosStruct{1000, 0}));
    // Nearly the same direction: sin of half the angle is almost 0; the point
    // must not run off to the end of the coordinate range.
    const PosStruct p = SollPosVec(Vec{-100000000, 0}, Vec{-100000000, 1}, Vec{0, 0}, 1000000000, -1);
    EXPECT_LE(std::abs(int64_t(p.x)), 1000000000);
    EXPECT_LE(std::abs(int64_t(p.y)), 1000000000);
}

std::vector<PosStruct> Kontrollpunkte(std::initializer_list<PosStruct> punkte)
{
    std::vector<PosStruct> v{PosStruct{-99999, -99999}}; // element 0 is never read
    v.insert(v.end(), punkte);
    return v;
}

TEST(Spline, ThreePointsAreOneBezierArc)
{
    const auto p = Kontrollpunkte({{0, 0}, {1000, 2000}, {2000, 0}});
    SplineBerechnen(p, 2);
    ASSERT_EQ(SplinePos.size(), 3u);
    EXPECT_EQ(SplinePos[0], (PosStruct{0, 0}));
    EXPECT_EQ(SplinePos[1], (PosStruct{1000, 1000})); // (P1 + 2 P2 + P3) / 4
    EXPECT_EQ(SplinePos[2], (PosStruct{2000, 0}));

    SplineBerechnen(p, 4);
    ASSERT_EQ(SplinePos.size(), 5u);
    // t = 0.25: (9 P1 + 6 P2 + P3) / 16
    EXPECT_EQ(SplinePos[1], (PosStruct{500, 750}));
    EXPECT_EQ(SplinePos[4], (PosStruct{2000, 0}));
}

TEST(Spline, ManyPointsStartAndEndAtTheControlPoints)
{
    const auto p = Kontrollpunkte({{0, 0}, {1000, 3000}, {4000, 3000}, {6000, -1000}, {9000, 0}, {12000, 5000}});
    SplineBerechnen(p, 40);
    ASSERT_EQ(SplinePos.size(), 41u);
    EXPECT_EQ(SplinePos.front(), (PosStruct{0, 0}));
    EXPECT_NEAR(SplinePos.back().x, 12000, 2);
    EXPECT_NEAR(SplinePos.back().y, 5000, 2);
    // the curve stays in the hull of its control points
    for (const PosStruct& q : SplinePos) {
        EXPECT_GE(q.x, 0);
        EXPECT_LE(q.x, 12000);
        EXPECT_GE(q.y, -1000);
        EXPECT_LE(q.y, 5000);
    }
    // the array of control points is left as it was
    EXPECT_EQ(p[0], (PosStruct{-99999, -99999}));
}

TEST(Spline, CollinearControlPointsGiveAStraightCurve)
{
    const auto p = Kontrollpunkte({{0, 0}, {1000, 500}, {3000, 1500}, {4000, 2000}, {8000, 4000}});
    SplineBerechnen(p, 25);
    for (const PosStruct& q : SplinePos)
        EXPECT_LE(std::abs(q.y - q.x / 2), 1) << q.x << "," << q.y;
}

TEST(Spline, FewerThanThreePointsFallBackToTheLine)
{
    SplineBerechnen(Kontrollpunkte({{0, 0}, {1000, -2000}}), 4);
    ASSERT_EQ(SplinePos.size(), 5u);
    EXPECT_EQ(SplinePos[0], (PosStruct{0, 0}));
    EXPECT_EQ(SplinePos[1], (PosStruct{250, -500}));
    EXPECT_EQ(SplinePos[4], (PosStruct{1000, -2000}));

    SplineBerechnen(Kontrollpunkte({{7, 8}}), 3);
    ASSERT_EQ(SplinePos.size(), 4u);
    for (const PosStruct& q : SplinePos)
        EXPECT_EQ(q, (PosStruct{7, 8}));

    SplineBerechnen({}, 2);
    EXPECT_EQ(SplinePos.size(), 3u);
    SplineBerechnen(Kontrollpunkte({{1, 1}, {2, 2}, {3, 3}}), -1);
    EXPECT_TRUE(SplinePos.empty());
}

TEST(Spline, BasisCoefficientsGiveZeroOnEqualKnots)
{
    T[0] = 0;
    T[1] = 0;
    T[2] = 1;
    EXPECT_EQ(TLeft(0.5f, 0, 2), 0.0f);
    EXPECT_EQ(TLeft(0.5f, 1, 2), 0.5f);
    EXPECT_EQ(TRight(0.25f, 0, 2), 0.75f);
    EXPECT_EQ(TRight(0.25f, 0, 1), 0.0f);
}

}
