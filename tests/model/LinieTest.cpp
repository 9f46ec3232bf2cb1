// Lines, arcs and circles of contours and tool paths.
#include "common/ZeichenGeraet.h"

#include "app/ModContCls.h"
#include "model/ClassBogen.h"
#include "model/ClassKontKreis.h"
#include "model/ClassLinie.h"
#include "model/ClassMinMax.h"
#include "model/ClassVector.h"
#include "view/ClassZeich.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <vector>

using ModClass::ClassBogen;
using ModClass::ClassLinie;
using ModClass::ClassMinMax;
using ModClass::ClassVector;
using ModDiverses::PosStruct;

namespace {

ClassLinie Linie(int32_t ax, int32_t ay, int32_t ex, int32_t ey)
{
    ClassVector a, e;
    a.X = ax;
    a.Y = ay;
    e.X = ex;
    e.Y = ey;
    ClassLinie l;
    l.LinieErstellen(a, e);
    return l;
}

}

TEST(Linie, DirectionAngleAndLength)
{
    struct Fall {
        int32_t ex, ey, richtung;
        float winkel;
        int32_t laenge;
    };
    const Fall faelle[] = {
        {1000, 0, 12, 0.0f, 1000},
        {0, -1000, 1, float(4.71238898038469), 1000},
        {0, 0, 11, 0.0f, 0},
        {-1000, 0, 10, float(3.141592653589793), 1000},
        {0, 1000, 21, float(1.5707963267948966), 1000},
        {-3, -4, 0, float(std::atan2(-4.0, -3.0) + 6.283185307), 5},
        {3, 4, 22, float(std::atan2(4.0, 3.0)), 5},
        {-1, 1, 20, float(std::atan2(1.0, -1.0)), 1},
        {1, -1, 2, float(std::atan2(-1.0, 1.0) + 6.283185307), 1},
    };
    for (const auto& f : faelle) {
        const ClassLinie l = Linie(0, 0, f.ex, f.ey);
        EXPECT_EQ(l.Richtung, f.richtung) << f.ex << "," << f.ey;
        EXPECT_FLOAT_EQ(l.Winkel, f.winkel) << f.ex << "," << f.ey;
        EXPECT_EQ(l.Laenge, f.laenge) << f.ex << "," << f.ey;
    }
}

TEST(Linie, LinieErstellenKeepsCornerAndArc)
{
    ClassLinie l;
    l.WinkelEcke = 0.5f;
    l.EckTyp = 1;
    l.Bog = 0;
    ClassVector a, e;
    e.X = 10;
    l.LinieErstellen(a, e);
    EXPECT_EQ(l.WinkelEcke, 0.5f);
    EXPECT_EQ(l.EckTyp, 1);
    EXPECT_EQ(l.Bog, 0u);
    EXPECT_EQ(l.E.x, 10);
}

TEST(Linie, ParalleleShiftsBothEndsByTheSameTruncatedAmount)
{
    ClassLinie l = Linie(0, 0, 1000, 0);
    l.WinkelEcke = 0.25f;
    ClassLinie r;
    r.EckTyp = 7;
    l.Parallele(r, 500, 1);
    EXPECT_EQ(r.A, (PosStruct{0, -500}));
    EXPECT_EQ(r.E, (PosStruct{1000, -500}));
    EXPECT_EQ(r.Richtung, l.Richtung);
    EXPECT_EQ(r.Winkel, l.Winkel);
    EXPECT_EQ(r.WinkelEcke, 0.25f);
    EXPECT_EQ(r.Laenge, 1000);
    EXPECT_EQ(r.EckTyp, 7);

    l.Parallele(r, 500, -1);
    EXPECT_EQ(r.A, (PosStruct{0, 500}));
    EXPECT_EQ(r.E, (PosStruct{1000, 500}));

    // Pi/2 in single precision lies above Pi/2: the shift truncates to 499.
    const ClassLinie s = Linie(0, 0, 0, 1000);
    s.Parallele(r, 500, 1);
    EXPECT_EQ(r.A, (PosStruct{499, 0}));
    EXPECT_EQ(r.E, (PosStruct{499, 1000}));
}

TEST(Linie, SchnittpunktOfTheInfiniteLines)
{
    ClassLinie a = Linie(0, 0, 1000, 0);
    ClassLinie b = Linie(500, 500, 500, 1000);
    a.Schnittpunkt(b);
    EXPECT_EQ(a.E, (PosStruct{500, 0}));
    EXPECT_EQ(b.A, (PosStruct{500, 0}));
    EXPECT_EQ(a.Laenge, 1000); // not recomputed
    EXPECT_EQ(b.E, (PosStruct{500, 1000}));
}

TEST(Linie, SchnittpunktOfParallelLinesJoinsTheOtherStart)
{
    ClassLinie a = Linie(0, 0, 1000, 0);
    ClassLinie b = Linie(0, 10, 1000, 10);
    a.Schnittpunkt(b);
    EXPECT_EQ(a.A, (PosStruct{0, 0}));
    EXPECT_EQ(a.E, (PosStruct{1000, 0}));
    EXPECT_EQ(b.A, (PosStruct{1000, 0}));
    EXPECT_EQ(b.E, (PosStruct{1000, 10}));
}

TEST(Linie, LinieKuerzen)
{
    struct Fall {
        int32_t laenge, ende;
        PosStruct a, e;
        int32_t neueLaenge;
    };
    const Fall faelle[] = {
        {500, 0, {500, 0}, {1000, 0}, 500},
        {400, 1, {0, 0}, {400, 0}, 400},
        // 0.4 held in single precision lies above 0.4.
        {400, 0, {599, 0}, {1000, 0}, 401},
        {1500, 1, {0, 0}, {1500, 0}, 1500},
        {1500, 0, {-500, 0}, {1000, 0}, 1500},
    };
    for (const auto& f : faelle) {
        ClassLinie l = Linie(0, 0, 1000, 0);
        l.LinieKuerzen(f.laenge, f.ende);
        EXPECT_EQ(l.A, f.a) << f.laenge << " " << f.ende;
        EXPECT_EQ(l.E, f.e) << f.laenge << " " << f.ende;
        EXPECT_EQ(l.Laenge, f.neueLaenge) << f.laenge << " " << f.ende;
        EXPECT_EQ(l.Richtung, 12);
    }
}

TEST(Linie, LinieKuerzenOfALineWithoutLengthChangesNothing)
{
    ClassLinie l = Linie(5, 5, 5, 5);
    l.LinieKuerzen(100, 1);
    EXPECT_EQ(l.A, (PosStruct{5, 5}));
    EXPECT_EQ(l.E, (PosStruct{5, 5}));
}

TEST(Linie, MitteTruncatesTowardZero)
{
    EXPECT_EQ(Linie(0, 0, 3, -3).Mitte(), (PosStruct{1, -1}));
    EXPECT_EQ(Linie(-3, 0, 0, 3).Mitte(), (PosStruct{-1, 1}));
}

TEST(Linie, PosIstAufLinieTestsTheBoundingBoxOnly)
{
    const ClassLinie l = Linie(0, 0, 1000, 1000);
    EXPECT_TRUE(l.PosIstAufLinie({500, 300}));
    EXPECT_TRUE(l.PosIstAufLinie({0, 1000}));
    EXPECT_FALSE(l.PosIstAufLinie({1001, 500}));
    EXPECT_FALSE(l.PosIstAufLinie({500, -1}));
    const ClassLinie r = Linie(1000, 1000, 0, 0);
    EXPECT_TRUE(r.PosIstAufLinie({500, 300}));
}

TEST(Linie, CopyToCopiesEndsAndDirectionOnly)
{
    const ClassLinie l = Linie(1, 2, 30, 40);
    ClassLinie z;
    z.Laenge = 9;
    z.Winkel = 2.0f;
    l.CopyTo(z);
    EXPECT_EQ(z.A, (PosStruct{1, 2}));
    EXPECT_EQ(z.E, (PosStruct{30, 40}));
    EXPECT_EQ(z.Richtung, 22);
    EXPECT_EQ(z.Laenge, 9);
    EXPECT_EQ(z.Winkel, 2.0f);
}

TEST(Linie, AbrundenSetsArcEndsAndWidensTheBoxByQuadrantPoints)
{
    ClassLinie l = Linie(-1000, 500, 800, 500);
    ClassLinie n = Linie(0, 800, -500, 800);
    ClassMinMax box;
    box.Init();
    std::vector<ClassBogen> boegen;
    l.Abrunden(0, 0, 1000, 0.5f, 2.0f, n, box, boegen);
    ASSERT_EQ(boegen.size(), 1u);
    ASSERT_EQ(l.Bog, 0u);
    EXPECT_EQ(boegen[l.Bog].Rad, 1000);
    EXPECT_EQ(l.E, (PosStruct{int32_t(std::cos(0.5) * 1000), int32_t(std::sin(0.5) * 1000)}));
    EXPECT_EQ(n.A, (PosStruct{int32_t(std::cos(2.0) * 1000), int32_t(std::sin(2.0) * 1000)}));
    // The top of the arc lies between its ends; pi/2 held in single precision
    // lies above pi/2, so its point truncates to 999.
    EXPECT_EQ(box.Oben, 999);
    EXPECT_EQ(box.Unten, int32_t(std::sin(0.5) * 1000));
    EXPECT_EQ(box.Links, n.A.x);
    EXPECT_EQ(box.Rechts, l.E.x);

    // The angles in the other order widen the box just the same.
    ClassMinMax box2;
    box2.Init();
    ClassLinie l2 = Linie(0, 0, 1, 1);
    ClassLinie n2 = Linie(0, 0, 1, 1);
    l2.Abrunden(0, 0, 1000, 2.0f, 0.5f, n2, box2, boegen);
    EXPECT_EQ(box2.Oben, 999);
    EXPECT_EQ(l2.E, n.A);
}

TEST(Bogen, StepsOfTenDegrees)
{
    auto b = ModContCls::Bogen(0, 0, 1000, 0.0f, 1.5707964f);
    ASSERT_EQ(b->Pos.size(), 10u);
    EXPECT_EQ(b->Pos.front(), (PosStruct{1000, 0}));
    EXPECT_EQ(b->Pos.back(), (PosStruct{0, 999})); // truncated

    b = ModContCls::Bogen(0, 0, 1000, 0.0f, 0.1f);
    EXPECT_EQ(b->Pos.size(), 2u);
}

TEST(Bogen, EqualAnglesGiveAFullCircle)
{
    // 2 pi rounds differently in single precision at different start angles.
    auto b = ModContCls::Bogen(0, 0, 1000, 0.0f, 0.0f);
    EXPECT_EQ(b->Pos.size(), 37u);
    EXPECT_FLOAT_EQ(b->WiEnd, 6.2831855f);
    b = ModContCls::Bogen(0, 0, 1000, 3.0f, 3.0f);
    EXPECT_EQ(b->Pos.size(), 36u);
    EXPECT_EQ(b->Pos.front(), b->Pos.back());
}

TEST(Bogen, RunsTheShortWay)
{
    auto b = ModContCls::Bogen(100, 200, 1000, 0.3f, 6.0f);
    EXPECT_NEAR(b->WiEnd, 6.0 - 6.283185307, 1e-6);
    // Clockwise through 0: the points pass below the start's y.
    ASSERT_EQ(b->Pos.size(), 4u);
    EXPECT_EQ(b->Pos.back().y, int32_t(std::sin(double(b->WiEnd)) * 1000 + 200));
    EXPECT_LT(b->Pos.back().y, 200);

    b = ModContCls::Bogen(0, 0, 1000, 6.0f, 0.3f);
    EXPECT_NEAR(b->WiEnd, 0.3 + 6.283185307, 1e-6);
}

TEST(Bogen, CopyToGivesTheConcentricArc)
{
    auto b = ModContCls::Bogen(100, 100, 1000, 0.0f, 1.5707964f);
    ClassBogen c;
    b->CopyTo(c, 500);
    EXPECT_EQ(c.Rad, 500);
    EXPECT_EQ(c.X, 100);
    EXPECT_EQ(c.Y, 100);
    ASSERT_EQ(c.Pos.size(), b->Pos.size());
    EXPECT_EQ(c.Pos.front(), (PosStruct{600, 100}));
    EXPECT_EQ(b->Rad, 1000);
}

// The points of an arc live in the arc itself up to three, elsewhere beyond.
namespace {

using ModClass::BogenPunkte;

bool ImBogen(const BogenPunkte& b)
{
    return b.FernDaten() == nullptr;
}

// n points that differ in x and y, so a lost or swapped point shows.
BogenPunkte Punkte(int32_t n, int32_t start = 1)
{
    BogenPunkte b;
    for (int32_t i = 0; i < n; ++i)
        b.push_back({start + i, -7 * (start + i)});
    return b;
}

void ErwartePunkte(const BogenPunkte& b, int32_t n, int32_t start = 1)
{
    ASSERT_EQ(b.size(), size_t(n));
    EXPECT_EQ(b.empty(), n == 0);
    for (int32_t i = 0; i < n; ++i)
        EXPECT_EQ(b[size_t(i)], (PosStruct{start + i, -7 * (start + i)})) << i;
    if (n > 0) {
        EXPECT_EQ(b.front(), b[0]);
        EXPECT_EQ(b.back(), b[size_t(n - 1)]);
        EXPECT_EQ(b.end() - b.begin(), n);
    }
}

}

TEST(BogenPunkte, GrowFromInPlaceToElsewhereKeepingEveryPoint)
{
    BogenPunkte b;
    for (int32_t n = 1; n <= 3; ++n) {
        b.push_back({n, -7 * n});
        EXPECT_TRUE(ImBogen(b)) << n;
        ErwartePunkte(b, n);
    }
    b.push_back({4, -28});
    EXPECT_FALSE(ImBogen(b));
    ErwartePunkte(b, 4);
    // Room for eight at the first move; the ninth point moves them again.
    const auto* vorher = b.FernDaten();
    for (int32_t n = 5; n <= 8; ++n)
        b.push_back({n, -7 * n});
    EXPECT_EQ(b.FernDaten(), vorher);
    for (int32_t n = 9; n <= 40; ++n)
        b.push_back({n, -7 * n});
    ErwartePunkte(b, 40);

    // Emptied, the points stay elsewhere and their room is used again.
    vorher = b.FernDaten();
    b.clear();
    ErwartePunkte(b, 0);
    b.push_back({1, -7});
    EXPECT_EQ(b.FernDaten(), vorher);
    ErwartePunkte(b, 1);
}

TEST(BogenPunkte, ReserveMovesOnlyBeyondTheRoomAndKeepsThePoints)
{
    BogenPunkte b = Punkte(2);
    b.reserve(3);
    EXPECT_TRUE(ImBogen(b));
    ErwartePunkte(b, 2);

    b.reserve(10);
    EXPECT_FALSE(ImBogen(b));
    ErwartePunkte(b, 2);
    const auto* raum = b.FernDaten();
    b.reserve(5); // less than there is: nothing moves
    EXPECT_EQ(b.FernDaten(), raum);
    for (int32_t n = 3; n <= 10; ++n)
        b.push_back({n, -7 * n});
    EXPECT_EQ(b.FernDaten(), raum);
    ErwartePunkte(b, 10);
    b.reserve(12);
    EXPECT_NE(b.FernDaten(), raum);
    ErwartePunkte(b, 10);
}

TEST(BogenPunkte, CopiesBetweenInPlaceAndElsewhereAreEqualAndIndependent)
{
    // Point counts on either side of the three that fit in place, and a
    // source whose few points sit elsewhere after a clear.
    const int32_t anzahlen[] = {0, 2, 3, 4, 12};
    for (int32_t von : anzahlen)
        for (int32_t nach : anzahlen) {
            SCOPED_TRACE(testing::Message() << von << " onto " << nach);
            BogenPunkte quelle = Punkte(von);
            BogenPunkte ziel = Punkte(nach, 100);
            ziel = quelle;
            ErwartePunkte(ziel, von);
            EXPECT_EQ(ziel, quelle);
            BogenPunkte kopie(quelle);
            ErwartePunkte(kopie, von);
            EXPECT_EQ(ImBogen(kopie), von <= 3);
            quelle.push_back({-1, -1});
            quelle = Punkte(3, 50);
            ErwartePunkte(ziel, von);
            ErwartePunkte(kopie, von);
        }

    BogenPunkte weit = Punkte(12);
    weit.clear();
    weit.push_back({1, -7});
    weit.push_back({2, -14});
    BogenPunkte kopie(weit);
    EXPECT_TRUE(ImBogen(kopie));
    ErwartePunkte(kopie, 2);
    BogenPunkte ziel = Punkte(12, 100);
    ziel = weit;
    ErwartePunkte(ziel, 2);

    ziel = {{5, 6}, {7, 8}};
    ASSERT_EQ(ziel.size(), 2u);
    EXPECT_EQ(ziel.back(), (PosStruct{7, 8}));
}

TEST(BogenPunkte, SelfAssignmentKeepsThePoints)
{
    for (int32_t n : {0, 3, 4, 12}) {
        BogenPunkte b = Punkte(n);
        const BogenPunkte& selbe = b;
        b = selbe;
        ErwartePunkte(b, n);
    }
}

TEST(BogenPunkte, EqualWhenTheSamePointsInTheSameOrder)
{
    BogenPunkte weit = Punkte(12);
    weit.clear();
    weit.push_back({1, -7});
    weit.push_back({2, -14});
    EXPECT_EQ(weit, Punkte(2)); // where the points live does not matter
    EXPECT_EQ(BogenPunkte(), BogenPunkte());
    EXPECT_EQ(Punkte(12), Punkte(12));
    EXPECT_NE(Punkte(2), Punkte(3)); // a prefix is not equal
    EXPECT_NE(Punkte(3), Punkte(2));
    EXPECT_NE(Punkte(0), Punkte(1));
    BogenPunkte anders = {{1, -7}, {2, -14}, {3, -20}};
    EXPECT_NE(anders, Punkte(3));
    EXPECT_NE((BogenPunkte{{2, -14}, {1, -7}}), Punkte(2));
}

// Point sets on either side of what fits in the arc itself: steps of 16 bits
// between neighbours, at most three points.
namespace {

constexpr int32_t I32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t I32Max = std::numeric_limits<int32_t>::max();

struct PunkteFall {
    const char* name;
    std::vector<PosStruct> punkte;
    bool imBogen; // whether they are kept without an allocation
};

const std::vector<PunkteFall>& PunkteFaelle()
{
    static const std::vector<PunkteFall> faelle = {
        {"none", {}, true},
        {"one at the far corner", {{I32Min, I32Max}}, true},
        {"x step +32767", {{10, 20}, {10 + 32767, 19}}, true},
        {"x step -32768", {{10, 20}, {10 - 32768, 21}}, true},
        {"y steps +-32767", {{-5, 0}, {-4, 32767}, {-3, 0}}, true},
        {"steps -32768 both ways", {{0, 0}, {-32768, -32768}, {-65536, -65536}}, true},
        {"no step at all", {{7, 7}, {7, 7}, {7, 7}}, true},
        {"steps up to the largest int32", {{I32Max - 65534, I32Min}, {I32Max - 32767, I32Min + 32767}, {I32Max, I32Min + 65534}}, true},
        {"steps down to the smallest int32", {{I32Min + 1, I32Max}, {I32Min + 32768, I32Max - 32768}, {I32Min, I32Max - 65536}}, true},
        {"x step +32768", {{10, 20}, {10 + 32768, 20}}, false},
        {"y step -32769", {{10, 20}, {11, 20 - 32769}}, false},
        {"second step +32768", {{0, 0}, {1, 1}, {1, 32769}}, false},
        {"second step -32769", {{0, 0}, {-32768, 0}, {-65537, 1}}, false},
        // The full step does not fit; cut to 32 bits it would look like 1.
        {"from the smallest to the largest int32", {{I32Max, 0}, {I32Min, 0}}, false},
        {"from the largest to the smallest int32", {{0, I32Min}, {0, I32Max}, {1, I32Max}}, false},
        {"four close points", {{1, 2}, {2, 3}, {3, 4}, {4, 5}}, false},
        {"five points", {{1, -1}, {I32Max, I32Min}, {0, 0}, {-32768, 32767}, {I32Min, I32Max}}, false},
    };
    return faelle;
}

BogenPunkte AusFall(const PunkteFall& f)
{
    BogenPunkte b;
    for (const auto& p : f.punkte)
        b.push_back(p);
    return b;
}

// Every way of reading gives exactly the stored points.
void ErwartePunkte(const BogenPunkte& b, const std::vector<PosStruct>& soll)
{
    ASSERT_EQ(b.size(), soll.size());
    EXPECT_EQ(b.empty(), soll.empty());
    for (size_t i = 0; i < soll.size(); ++i)
        EXPECT_EQ(b[i], soll[i]) << "point " << i;
    EXPECT_EQ(std::vector<PosStruct>(b.begin(), b.end()), soll);
    std::vector<PosStruct> gelesen;
    for (const auto& p : b)
        gelesen.push_back(p);
    EXPECT_EQ(gelesen, soll);
    ASSERT_EQ(b.end() - b.begin(), std::ptrdiff_t(soll.size()));
    if (soll.empty())
        return;
    EXPECT_EQ(b.front(), soll.front());
    EXPECT_EQ(b.back(), soll.back());
    // Backwards and by jumps, as the outline of a pocket reads them.
    auto it = b.end();
    for (size_t i = soll.size(); i-- > 0;)
        EXPECT_EQ(*--it, soll[i]) << "point " << i << " backwards";
    for (size_t i = 0; i < soll.size(); ++i)
        EXPECT_EQ(b.begin()[std::ptrdiff_t(i)], soll[i]) << "point " << i << " by index";
    std::vector<PosStruct> umriss = {{-1, -1}};
    umriss.insert(umriss.end(), b.begin(), b.end() - 1);
    ASSERT_EQ(umriss.size(), soll.size());
    EXPECT_TRUE(std::equal(umriss.begin() + 1, umriss.end(), soll.begin()));
}

}

TEST(BogenPunkte, EveryPointReadsBackExactlyInPlaceOrElsewhere)
{
    for (const auto& f : PunkteFaelle()) {
        SCOPED_TRACE(f.name);
        const BogenPunkte b = AusFall(f);
        EXPECT_EQ(ImBogen(b), f.imBogen);
        ErwartePunkte(b, f.punkte);

        // Built from a list and with room reserved for exactly the points.
        BogenPunkte liste;
        liste = {{3, 3}, {4, 4}, {5, 5}, {6, 6}};
        switch (f.punkte.size()) {
        case 0: liste = {}; break;
        case 1: liste = {f.punkte[0]}; break;
        case 2: liste = {f.punkte[0], f.punkte[1]}; break;
        case 3: liste = {f.punkte[0], f.punkte[1], f.punkte[2]}; break;
        default: liste = b; break;
        }
        ErwartePunkte(liste, f.punkte);
        BogenPunkte genau;
        genau.reserve(f.punkte.size());
        for (const auto& p : f.punkte)
            genau.push_back(p);
        EXPECT_EQ(ImBogen(genau), f.imBogen);
        ErwartePunkte(genau, f.punkte);
    }
}

TEST(BogenPunkte, CopiesAndAssignmentsAcrossTheBoundaryKeepEveryPoint)
{
    for (const auto& von : PunkteFaelle())
        for (const auto& nach : PunkteFaelle()) {
            SCOPED_TRACE(testing::Message() << von.name << " onto " << nach.name);
            BogenPunkte quelle = AusFall(von);
            BogenPunkte ziel = AusFall(nach);
            ziel = quelle;
            ErwartePunkte(ziel, von.punkte);
            EXPECT_EQ(ziel, quelle);
            // A target that had an allocation keeps it; one that had none
            // takes one only for points that need it.
            EXPECT_EQ(ImBogen(ziel), nach.imBogen && von.imBogen);

            // Neither side sees what later happens to the other.
            quelle.push_back({123, 456});
            ErwartePunkte(ziel, von.punkte);
            ziel.push_back({-9, -9});
            ErwartePunkte(quelle, [&] {
                auto v = von.punkte;
                v.push_back({123, 456});
                return v;
            }());
        }

    for (const auto& f : PunkteFaelle()) {
        SCOPED_TRACE(f.name);
        const BogenPunkte quelle = AusFall(f);
        const BogenPunkte kopie(quelle);
        EXPECT_EQ(ImBogen(kopie), f.imBogen);
        ErwartePunkte(kopie, f.punkte);
        // Points that sit elsewhere only because room was reserved come
        // back into a fresh copy's own room when they fit it.
        BogenPunkte weit;
        weit.reserve(8);
        for (const auto& p : f.punkte)
            weit.push_back(p);
        ASSERT_FALSE(ImBogen(weit));
        const BogenPunkte zurueck(weit);
        EXPECT_EQ(ImBogen(zurueck), f.imBogen);
        ErwartePunkte(zurueck, f.punkte);
    }
}

TEST(BogenPunkte, SelfAssignmentKeepsEveryPointInPlaceOrElsewhere)
{
    for (const auto& f : PunkteFaelle()) {
        SCOPED_TRACE(f.name);
        BogenPunkte b = AusFall(f);
        const BogenPunkte& selbe = b;
        b = selbe;
        EXPECT_EQ(ImBogen(b), f.imBogen);
        ErwartePunkte(b, f.punkte);
    }
}

TEST(BogenPunkte, PushBackGrowsAcrossTheBoundaryOnePointAtATime)
{
    for (const auto& f : PunkteFaelle()) {
        SCOPED_TRACE(f.name);
        BogenPunkte b;
        std::vector<PosStruct> bisher;
        for (const auto& p : f.punkte) {
            b.push_back(p);
            bisher.push_back(p);
            ErwartePunkte(b, bisher);
        }
        // Once elsewhere, more points follow there; in place, a long step
        // moves all of them (each of these is far from the one before).
        for (const PosStruct p : {PosStruct{I32Min, I32Min}, PosStruct{I32Max, I32Max}, PosStruct{0, 0}}) {
            b.push_back(p);
            bisher.push_back(p);
            ErwartePunkte(b, bisher);
            EXPECT_EQ(ImBogen(b), bisher.size() == 1);
        }
    }
}

TEST(BogenPunkte, ClearedPointsTakeAnyOtherSetAfterwards)
{
    for (const auto& vorher : PunkteFaelle())
        for (const auto& danach : PunkteFaelle()) {
            SCOPED_TRACE(testing::Message() << vorher.name << " then " << danach.name);
            BogenPunkte b = AusFall(vorher);
            b.clear();
            ErwartePunkte(b, {});
            EXPECT_EQ(b, BogenPunkte());
            for (const auto& p : danach.punkte)
                b.push_back(p);
            ErwartePunkte(b, danach.punkte);
            // An emptied allocation is used again, not given back.
            EXPECT_EQ(ImBogen(b), vorher.imBogen && danach.imBogen);
        }
}

TEST(BogenPunkte, InPlaceAndElsewhereCopiesOfTheSamePointsAreEqual)
{
    for (const auto& f : PunkteFaelle()) {
        SCOPED_TRACE(f.name);
        const BogenPunkte nah = AusFall(f);
        BogenPunkte weit;
        weit.reserve(8);
        for (const auto& p : f.punkte)
            weit.push_back(p);
        ASSERT_FALSE(ImBogen(weit));
        EXPECT_EQ(nah, weit);
        EXPECT_EQ(weit, nah);

        // Any one point changed, or one more or one fewer, makes them differ.
        for (size_t i = 0; i < f.punkte.size(); ++i) {
            auto anders = f.punkte;
            anders[i].y = anders[i].y == I32Max ? I32Max - 1 : anders[i].y + 1;
            BogenPunkte b;
            for (const auto& p : anders)
                b.push_back(p);
            EXPECT_NE(b, nah) << "point " << i;
            EXPECT_NE(weit, b) << "point " << i;
        }
        BogenPunkte laenger = weit;
        laenger.push_back(f.punkte.empty() ? PosStruct{} : f.punkte.back());
        EXPECT_NE(laenger, nah);
        EXPECT_NE(nah, laenger);
        if (!f.punkte.empty()) {
            BogenPunkte kuerzer;
            for (size_t i = 0; i + 1 < f.punkte.size(); ++i)
                kuerzer.push_back(f.punkte[i]);
            EXPECT_NE(kuerzer, weit);
            EXPECT_NE(nah, kuerzer);
        }
    }
}

// An arc too large for steps of 16 bits keeps its points elsewhere and every
// one of them on the circle.
TEST(Bogen, PointsOfLargeArcsStayOnTheCircle)
{
    struct Fall {
        int32_t x, y, rad;
        float wiEnd;
        size_t anzahl;
        bool imBogen;
    };
    const Fall faelle[] = {
        {0, 0, 1000, 0.3f, 2, true},
        // The one chord of 0.3 rad is 0.2955 radii long in y.
        {5000, -5000, 110000, 0.3f, 2, true},
        {5000, -5000, 111000, 0.3f, 2, false},
        {-1000000, 2000000, 1000000, 0.4f, 3, false},
        {0, 0, 2000000000, 0.4f, 3, false},
        {-2000000000, 0, 100000000, 0.4f, 3, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "radius " << f.rad);
        ClassBogen b;
        b.Setzen(f.x, f.y, f.rad, 0.0f, f.wiEnd);
        ASSERT_EQ(b.Pos.size(), f.anzahl);
        EXPECT_EQ(b.Pos.FernDaten() == nullptr, f.imBogen);
        EXPECT_EQ(b.Pos.front(), (PosStruct{f.x + f.rad, f.y}));
        for (size_t i = 0; i < b.Pos.size(); ++i) {
            const double w = double(f.wiEnd) * double(i) / double(f.anzahl - 1);
            EXPECT_NEAR(b.Pos[i].x, double(f.x) + std::cos(w) * f.rad, 1.5) << "point " << i;
            EXPECT_NEAR(b.Pos[i].y, double(f.y) + std::sin(w) * f.rad, 1.5) << "point " << i;
        }
        ClassBogen kopie = b;
        EXPECT_EQ(kopie, b);
        ClassBogen klein;
        klein.Setzen(0, 0, 1000, 0.0f, 0.3f);
        klein = b;
        EXPECT_EQ(klein, b);
    }
}

// A line names its arc by its place in the arcs of its own list.
TEST(LinienListe, ACopyBringsItsArcsAndEmptyingDropsThem)
{
    ModClass::LinienListe liste;
    liste.push_back(Linie(-1000, 500, 800, 500));
    liste.push_back(Linie(0, 800, -500, 800));
    liste.push_back(Linie(-500, 800, -500, 0));
    ClassMinMax box;
    box.Init();
    liste[0].Abrunden(0, 0, 1000, 0.5f, 2.0f, liste[1], box, liste.Boegen);
    liste[1].Abrunden(0, 0, 300, 2.0f, 3.0f, liste[2], box, liste.Boegen);
    ASSERT_NE(liste.Bogen(liste[0]), nullptr);
    ASSERT_NE(liste.Bogen(liste[1]), nullptr);
    EXPECT_EQ(liste.Bogen(liste[0])->Rad, 1000);
    EXPECT_EQ(liste.Bogen(liste[1])->Rad, 300);
    EXPECT_EQ(liste.Bogen(liste[2]), nullptr) << "a line without an arc";
    ClassLinie fremd = liste[2];
    fremd.Bog = 7;
    EXPECT_EQ(liste.Bogen(fremd), nullptr) << "an index beyond the list's arcs names none";

    // The copy holds arcs of its own, found by the same indexes.
    const ModClass::LinienListe kopie = liste;
    EXPECT_EQ(kopie, liste);
    ASSERT_NE(kopie.Bogen(kopie[1]), nullptr);
    EXPECT_NE(kopie.Bogen(kopie[1]), liste.Bogen(liste[1]));
    EXPECT_EQ(*kopie.Bogen(kopie[1]), *liste.Bogen(liste[1]));
    liste.Boegen[liste[1].Bog].Setzen(5, 5, 400, 0.0f, 1.0f);
    EXPECT_NE(kopie, liste) << "lists with other arcs differ";
    EXPECT_EQ(kopie.Bogen(kopie[1])->Rad, 300);

    // Emptied or refilled with plain lines, a list keeps no arcs.
    liste.clear();
    EXPECT_TRUE(liste.Boegen.empty());
    ModClass::LinienListe neu = kopie;
    neu.assign(3, ClassLinie());
    EXPECT_TRUE(neu.Boegen.empty());
    EXPECT_EQ(neu.Bogen(neu[0]), nullptr);
    EXPECT_EQ(kopie.Boegen.size(), 2u);
}

TEST(LinieAnzeigen, SegmentThenItsArcThroughTheCurrentView)
{
    TestZeichnen::AufzeichnungsGeraet geraet;
    QPainter maler(&geraet);
    ModDiverses::Graph = &maler;
    auto z = std::make_shared<ModClass::ClassZeich>();
    z->mmProPix = 100.0f;
    z->ZoomOfsOben = 40000;
    ModContCls::CZ = z;

    ClassLinie l = Linie(0, 0, 10000, 0);
    const ClassBogen bog = *ModContCls::Bogen(10000, 1000, 1000, float(-1.5707963), 0.0f);
    l.Anzeigen(&bog);
    ModClass::ClassKontKreis k;
    k.X = 20000;
    k.Y = 20000;
    k.Rad = 500;
    k.Anzeigen();

    maler.end();
    ModDiverses::Graph = nullptr;
    ModContCls::CZ.reset();
    const auto& s = geraet.engine.striche;
    // The segment, the arc's steps (just under nine tens of degrees: eight), the circle.
    ASSERT_EQ(bog.Pos.size(), 9u);
    ASSERT_EQ(s.size(), 1u + 8u + 1u);
    EXPECT_EQ(s[0].r, QRect(QPoint(0, 400), QPoint(100, 400)));
    EXPECT_EQ(s[1].r.topLeft(), QPoint(bog.Pos[0].x / 100, (40000 - bog.Pos[0].y) / 100));
    EXPECT_EQ(s[8].r.bottomRight(), QPoint(110, 390));
    EXPECT_EQ(s[9].art, TestZeichnen::Strich::Oval);
    EXPECT_EQ(s[9].r, QRect(195, 195, 9, 9));
}

TEST(Linie, LinToPos3DKeepsTheHeights)
{
    const ClassLinie l = Linie(1, 2, 3, 4);
    ModDiverses::Pos3dStruct a{9, 9, -500}, e{9, 9, 700};
    l.LinToPos3D(a, e);
    EXPECT_EQ(a, (ModDiverses::Pos3dStruct{1, 2, -500}));
    EXPECT_EQ(e, (ModDiverses::Pos3dStruct{3, 4, 700}));
}
