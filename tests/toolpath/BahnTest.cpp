// The tool path of a path: the driver, radius compensation, corners, the
// on-contour path and flush ends.
#include "BahnHilfe.h"

#include <cmath>
#include <cstdlib>

using namespace BahnTest;
using ModClass::ClassPfad;

namespace {

// True when the point lies within tol micrometres of (x, y) in each axis.
::testing::AssertionResult Nahe(const PosStruct& p, int32_t x, int32_t y, int32_t tol = 1)
{
    if (std::abs(p.x - x) <= tol && std::abs(p.y - y) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << p.x << "," << p.y << ") is not near (" << x << "," << y << ")";
}

int32_t Abstand(const PosStruct& p, int32_t x, int32_t y)
{
    return int32_t(std::lround(std::hypot(double(p.x) - x, double(p.y) - y)));
}

// The far edge of the cut of a tool beside the contour, derived as drawn.
ModClass::LinienListe Ferne(const ClassPfad& p)
{
    ModClass::LinienListe k;
    p.FerneKante(k);
    return k;
}

// The cut of a tool on the contour, derived as drawn.
ClassPfad::KonturSchnitt Schnitt(const ClassPfad& p)
{
    ClassPfad::KonturSchnitt s;
    p.KonturSchnittErmitteln(s);
    return s;
}
ModClass::LinienListe Kante1(const ClassPfad& p) { return Schnitt(p).Links; }
ModClass::LinienListe Kante2(const ClassPfad& p) { return Schnitt(p).Rechts; }

void ErwarteAlleListenLeer(const ClassPfad& p)
{
    EXPECT_TRUE(p.CFB1.empty());
    EXPECT_TRUE(p.CFB2.empty());
    EXPECT_TRUE(Kante1(p).empty());
    EXPECT_TRUE(Kante2(p).empty());
    EXPECT_TRUE(Schnitt(p).Rundungen.empty());
    EXPECT_TRUE(Schnitt(p).Enden.empty());
    EXPECT_TRUE(Ferne(p).empty());
    EXPECT_TRUE(p.ClsKontKreis.empty());
    EXPECT_TRUE(p.ClsKontKreisZus().empty());
    EXPECT_TRUE(p.ClsKontBogen.empty());
    EXPECT_TRUE(p.ClsKontLinie.empty());
    EXPECT_TRUE(p.ClsKontLinieZus().empty());
}

std::vector<Punkt> Quadrat(int32_t a)
{
    return {{0, 0}, {a, 0}, {a, a}, {0, a}, {0, 0}};
}

}

// ---- driver ----

TEST_F(BahnFixture, ContourOnlyToolLeavesNoToolPath)
{
    auto p = Pfad({{0, 0}, {10000, 0}, {10000, 5000}});
    p->SetWkzNr(3); // type 0
    Wkz(3).Radius = 1000;
    p->BerechneFrsBahn();
    ErwarteAlleListenLeer(*p);
    EXPECT_TRUE(p->CLin.empty()) << "the contour lines are not rebuilt";
    ErwarteBox(*p->CDimFrsPfad, 0, 10000, 0, 5000);
    ErwarteBox(*p->CDimFrsBahn, 0, 10000, 0, 5000);
}

TEST_F(BahnFixture, SinglePointGetsOneToolCircle)
{
    auto p = Pfad({{2000, 3000}});
    Fraeser(*p, 1, 1500);
    p->WkzFrsPos = 1;
    p->BerechneFrsBahn();
    EXPECT_EQ(p->PfadTyp, 2);
    ASSERT_EQ(p->ClsKontKreis.size(), 1u);
    EXPECT_EQ(p->ClsKontKreis[0]->X, 2000);
    EXPECT_EQ(p->ClsKontKreis[0]->Y, 3000);
    EXPECT_EQ(p->ClsKontKreis[0]->Rad, 1500);
    EXPECT_TRUE(p->CFB1.empty());
    EXPECT_TRUE(Kante1(*p).empty());
    EXPECT_TRUE(Ferne(*p).empty());
    ErwarteBox(*p->CDimFrsPfad, 2000, 2000, 3000, 3000);
    ErwarteBox(*p->CDimFrsBahn, 500, 3500, 1500, 4500);
}

TEST_F(BahnFixture, EmptyPathGetsEmptyBoxesAndNoToolPath)
{
    auto p = std::make_shared<ClassPfad>();
    Fraeser(*p, 1, 1500);
    p->BerechneFrsBahn();
    ErwarteAlleListenLeer(*p);
    EXPECT_GT(p->CDimFrsBahn->Links, p->CDimFrsBahn->Rechts);
}

TEST_F(BahnFixture, ClosedPathRightOfTravelGrowsTheMilledBoxByTheRadius)
{
    auto p = Pfad(Quadrat(10000));
    Fraeser(*p, 1, 1000);
    p->WkzFrsPos = 1;
    p->BerechneFrsBahn();
    EXPECT_EQ(p->CFB1.size(), 4u);
    EXPECT_EQ(Ferne(*p).size(), 4u);
    const auto& f = *p->CDimFrsPfad;
    const auto& b = *p->CDimFrsBahn;
    EXPECT_EQ(b.Links, f.Links - 1000);
    EXPECT_EQ(b.Rechts, f.Rechts + 1000);
    EXPECT_EQ(b.Unten, f.Unten - 1000);
    EXPECT_EQ(b.Oben, f.Oben + 1000);
    // The tool centre goes round the square at the tool radius.
    EXPECT_GE(f.Links, -1000);
    EXPECT_LE(f.Links, -999);
    EXPECT_GE(f.Rechts, 10999);
    EXPECT_LE(f.Rechts, 11000);
}

TEST_F(BahnFixture, EveryCallStartsFromEmptyLists)
{
    auto p = Pfad({{0, 0}, {10000, 0}, {10000, 10000}, {20000, 10000}});
    Fraeser(*p, 1, 1000);
    p->WkzFrsPos = 1;
    p->SetWkzSchlichtXY(300);
    p->SetWkzEckeInnen(1);
    p->BerechneFrsBahn();
    auto lage = [](const ClassPfad& q) {
        std::vector<int32_t> v;
        const auto ferne = Ferne(q);
        const auto kante1 = Kante1(q);
        const auto kante2 = Kante2(q);
        for (const auto* liste : {&q.CFB1, &q.CFB2, &kante1, &ferne, &kante2, &q.ClsKontLinie})
            for (const auto& l : *liste)
                v.insert(v.end(), {l.A.x, l.A.y, l.E.x, l.E.y});
        for (const auto& k : q.ClsKontKreis)
            v.insert(v.end(), {k->X, k->Y, k->Rad});
        v.push_back(int32_t(q.ClsKontBogen.size()));
        return v;
    };
    const auto erste = lage(*p);
    p->BerechneFrsBahn();
    EXPECT_EQ(lage(*p), erste);
    EXPECT_TRUE(p->ClsKontKreisZus().empty());
    EXPECT_TRUE(p->ClsKontLinieZus().empty());
}

// A recomputation replaces the lines and arcs of the tool path, but an arc
// still held elsewhere (a drawing, a placed copy, a running job) and a copy
// of a line keep their values.
TEST_F(BahnFixture, ElementsHeldElsewhereKeepTheirValuesOverARecomputation)
{
    auto p = Pfad(Quadrat(10000));
    Fraeser(*p, 1, 1000);
    p->WkzFrsPos = 1;
    p->SetWkzEckeAbrunden(2000);
    p->BerechneFrsBahn();
    ASSERT_FALSE(p->ClsKontBogen.empty());
    ASSERT_TRUE(p->CFB1.Bogen(p->CFB1[0]));

    const auto liste = p->CFB1;
    const ModClass::ClassLinie linie = liste[0];
    const auto* bogen = liste.Bogen(linie);
    const auto rund = p->ClsKontBogen[0];
    const ModClass::ClassLinie kontur = p->CLin[0];
    const ModClass::ClassLinie linieVorher = linie;
    const ModClass::ClassBogen bogenVorher = *bogen;
    const ModClass::ClassBogen rundVorher = rund;
    const ModClass::ClassLinie konturVorher = kontur;

    // Another tool and another square: every element gets other values.
    Fraeser(*p, 1, 1500);
    p->CVec.clear();
    PfadTest::EckenAnhaengen(*p, Quadrat(7000));
    p->BerechneFrsBahn();
    p->BerechneFrsBahn();

    auto gleicheLinie = [](const ModClass::ClassLinie& a, const ModClass::ClassLinie& b) {
        return a.A == b.A && a.E == b.E && a.Winkel == b.Winkel && a.Laenge == b.Laenge && a.Bog == b.Bog;
    };
    auto gleicherBogen = [](const ModClass::ClassBogen& a, const ModClass::ClassBogen& b) {
        return a.X == b.X && a.Y == b.Y && a.Rad == b.Rad && a.WiAnf == b.WiAnf && a.WiEnd == b.WiEnd
            && a.Pos == b.Pos;
    };
    EXPECT_TRUE(gleicheLinie(linie, linieVorher));
    EXPECT_TRUE(gleicheLinie(kontur, konturVorher));
    EXPECT_TRUE(gleicherBogen(*bogen, bogenVorher));
    EXPECT_TRUE(gleicherBogen(rund, rundVorher));
    EXPECT_NE(p->CFB1[0], linie);
    EXPECT_NE(p->CLin[0], kontur);
    for (const auto& b : p->ClsKontBogen)
        EXPECT_FALSE(gleicherBogen(b, rund));
    for (const auto& l : p->CFB1)
        EXPECT_NE(p->CFB1.Bogen(l), bogen);
    // The new tool path is the one of the new square.
    EXPECT_EQ(p->CLin[0].E, P(7000, 0));
    EXPECT_EQ(p->CFB1.Bogen(p->CFB1[0])->Rad, int32_t(1500 + p->ClsKontBogen[0].Rad));
}

TEST_F(BahnFixture, ReliefMarkIsClearedWhenTheToolPathIsRecomputed)
{
    // A relief at the inner corner, then the tool side changes so that the
    // corner becomes an outer one: the old relief point must go.
    auto p = Pfad({{-20000, 0}, {0, 0}, {0, 20000}});
    Fraeser(*p, 1, 3000);
    p->WkzFrsPos = -1;
    p->SetWkzEckeInnen(1);
    p->BerechneFrsBahn();
    ASSERT_TRUE(p->CVec[1]->InnenEckePos);

    p->WkzFrsPos = 1;
    p->BerechneFrsBahn();
    EXPECT_FALSE(p->CVec[1]->InnenEckePos);

    // The same for switching the relief cuts off and for another tool.
    p->WkzFrsPos = -1;
    p->BerechneFrsBahn();
    ASSERT_TRUE(p->CVec[1]->InnenEckePos);
    p->SetWkzEckeInnen(0);
    p->BerechneFrsBahn();
    EXPECT_FALSE(p->CVec[1]->InnenEckePos);

    p->SetWkzEckeInnen(1);
    p->BerechneFrsBahn();
    ASSERT_TRUE(p->CVec[1]->InnenEckePos);
    p->SetWkzNr(3); // contour only
    p->BerechneFrsBahn();
    EXPECT_FALSE(p->CVec[1]->InnenEckePos);
}

TEST_F(BahnFixture, ElementAppendersFillTheirOwnLists)
{
    auto p = Pfad({{0, 0}});
    p->AddKreis(1, 2, 3);
    p->AddKreisZus(4, 5, 6);
    p->AddLinie(1, 2, 3, 4);
    p->AddLinieZus(5, 6, 7, 8);
    ASSERT_EQ(p->ClsKontKreis.size(), 1u);
    EXPECT_EQ(p->ClsKontKreis[0]->Rad, 3);
    ASSERT_EQ(p->ClsKontKreisZus().size(), 1u);
    EXPECT_EQ(p->ClsKontKreisZus()[0]->X, 4);
    ASSERT_EQ(p->ClsKontLinie.size(), 1u);
    EXPECT_EQ(p->ClsKontLinie[0].E, P(3, 4));
    EXPECT_EQ(p->ClsKontLinie[0].Laenge, 0);
    ASSERT_EQ(p->ClsKontLinieZus().size(), 1u);
    EXPECT_EQ(p->ClsKontLinieZus()[0].A, P(5, 6));
}

// ---- radius compensation ----

TEST_F(BahnFixture, OpenLineBesideTheContourWithAndWithoutAllowance)
{
    struct Fall {
        int32_t seite, aufmass;
        int32_t yFein, ySchrupp, yKontur;
        size_t kreise;
    };
    const Fall faelle[] = {
        {1, 0, -1000, 0, -2000, 2},
        {1, 200, -1000, -1200, -2200, 4},
        {-1, 0, 1000, 0, 2000, 2},
        {-1, 200, 1000, 1200, 2200, 4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "side " << f.seite << " allowance " << f.aufmass);
        auto p = Pfad({{0, 0}, {10000, 0}});
        Fraeser(*p, 1, 1000);
        p->WkzFrsPos = f.seite;
        p->SetWkzSchlichtXY(f.aufmass);
        p->BerechneFrsBahn();
        ASSERT_EQ(p->CFB1.size(), 1u);
        EXPECT_EQ(p->CFB1[0].A, P(0, f.yFein));
        EXPECT_EQ(p->CFB1[0].E, P(10000, f.yFein));
        if (f.aufmass == 0) {
            EXPECT_TRUE(p->CFB2.empty());
        } else {
            ASSERT_EQ(p->CFB2.size(), 1u);
            EXPECT_EQ(p->CFB2[0].A, P(0, f.ySchrupp));
            EXPECT_EQ(p->CFB2[0].E, P(10000, f.ySchrupp));
        }
        const auto ferne = Ferne(*p);
        ASSERT_EQ(ferne.size(), 1u);
        EXPECT_EQ(ferne[0].A, P(0, f.yKontur));
        EXPECT_EQ(ferne[0].E, P(10000, f.yKontur));
        ASSERT_EQ(p->ClsKontKreis.size(), f.kreise);
        for (const auto& k : p->ClsKontKreis)
            EXPECT_EQ(k->Rad, 1000);
        EXPECT_EQ(p->ClsKontKreis[0]->X, 0);
        EXPECT_EQ(p->ClsKontKreis[0]->Y, f.yFein);
        const auto& ende = *p->ClsKontKreis[f.kreise / 2];
        EXPECT_EQ(ende.X, 10000);
        EXPECT_EQ(ende.Y, f.yFein);
        const int32_t weit = f.aufmass ? f.ySchrupp : f.yFein;
        ErwarteBox(*p->CDimFrsPfad, 0, 10000, std::min(weit, f.yFein), std::max(weit, f.yFein));
    }
}

TEST_F(BahnFixture, SquareRunCounterClockwiseWithToolOutsideHasFourOuterArcs)
{
    auto p = Pfad(Quadrat(10000));
    Fraeser(*p, 1, 1000);
    p->WkzFrsPos = 1;
    p->BerechneFrsBahn();
    const auto ferne = Ferne(*p);
    ASSERT_EQ(p->CFB1.size(), 4u);
    const PosStruct ecken[] = {{10000, 0}, {10000, 10000}, {0, 10000}, {0, 0}};
    for (size_t i = 0; i < 4; ++i) {
        const auto& l = p->CFB1[i];
        ASSERT_TRUE(p->CFB1.Bogen(l)) << i;
        EXPECT_EQ(p->CFB1.Bogen(l)->Rad, 1000);
        EXPECT_EQ(p->CFB1.Bogen(l)->X, ecken[i].x);
        EXPECT_EQ(p->CFB1.Bogen(l)->Y, ecken[i].y);
        EXPECT_NEAR(std::fabs(double(p->CFB1.Bogen(l)->WiEnd) - p->CFB1.Bogen(l)->WiAnf), 1.5707963, 1e-5);
        // The line ends where its arc starts, and the next one starts where
        // it ends, both one tool radius from the vertex.
        EXPECT_NEAR(Abstand(l.E, ecken[i].x, ecken[i].y), 1000, 1);
        EXPECT_EQ(l.E, p->CFB1.Bogen(l)->Pos.front());
        EXPECT_NEAR(Abstand(p->CFB1[(i + 1) % 4].A, ecken[i].x, ecken[i].y), 1000, 1);
        // The outline follows at one radius more on a concentric arc.
        ASSERT_TRUE(ferne.Bogen(ferne[i]));
        EXPECT_EQ(ferne.Bogen(ferne[i])->Rad, 2000);
    }
    ASSERT_EQ(p->ClsKontKreis.size(), 1u) << "a closed path has only the start circle";
    EXPECT_EQ(p->ClsKontKreis[0]->X, p->CFB1[0].A.x);
    EXPECT_TRUE(p->ClsKontBogen.empty());
}

TEST_F(BahnFixture, SquareWithToolInsideHasFourTrimmedInnerCorners)
{
    auto p = Pfad(Quadrat(10000));
    Fraeser(*p, 1, 1000);
    p->WkzFrsPos = -1;
    p->BerechneFrsBahn();
    const auto ferne = Ferne(*p);
    // The corner at vertex 1 by the corner construction: the bisector point
    // at trunc(1000 / sin(h)) = 1414 from the vertex.
    EXPECT_EQ(p->CFB1[0].E, P(9000, 999));
    const PosStruct ideal[] = {{9000, 1000}, {9000, 9000}, {1000, 9000}, {1000, 1000}};
    ASSERT_EQ(p->ClsKontBogen.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const auto& l = p->CFB1[i];
        const auto& n = p->CFB1[(i + 1) % 4];
        EXPECT_EQ(l.E, n.A) << i;
        EXPECT_TRUE(Nahe(l.E, ideal[i].x, ideal[i].y)) << i;
        EXPECT_FALSE(p->CFB1.Bogen(l));
        const auto& b = p->ClsKontBogen[i];
        EXPECT_EQ(b.Rad, 1000);
        EXPECT_EQ(P(b.X, b.Y), l.E);
        EXPECT_NEAR(std::fabs(double(b.WiEnd) - b.WiAnf), 1.5707963, 1e-5);
        // The outline is trimmed as well, one radius further in.
        EXPECT_EQ(ferne[i].E, ferne[(i + 1) % 4].A) << i;
    }
    EXPECT_TRUE(Nahe(ferne[0].E, 8000, 2000, 2));
    EXPECT_FALSE(p->CVec[1]->InnenEckePos) << "relief cuts are off";
    // The box of the tool centre is the inner square.
    EXPECT_TRUE(Nahe({p->CDimFrsPfad->Links, p->CDimFrsPfad->Unten}, 1000, 1000));
    EXPECT_TRUE(Nahe({p->CDimFrsPfad->Rechts, p->CDimFrsPfad->Oben}, 9000, 9000));
}

TEST_F(BahnFixture, OutlineAtAnInnerCornerTooShortToTrimIsLeftOverlapping)
{
    // The first line is 1500 long: the finishing lines meet 1000 before its
    // end, but the outline lines, a radius further in, would cross 500 behind
    // its start, so they stay as they are.
    auto p = Pfad({{0, 0}, {1500, 0}, {1500, 10000}});
    Fraeser(*p, 1, 1000);
    p->WkzFrsPos = -1;
    p->BerechneFrsBahn();
    const auto ferne = Ferne(*p);
    ASSERT_EQ(ferne.size(), 2u);
    EXPECT_TRUE(Nahe(p->CFB1[0].E, 500, 1000));
    EXPECT_TRUE(Nahe(ferne[0].A, 0, 2000));
    EXPECT_TRUE(Nahe(ferne[0].E, 500, 2000));
    EXPECT_TRUE(Nahe(ferne[1].A, -500, 1000));
    EXPECT_NE(ferne[0].E, ferne[1].A);
}

// The far edge is derived when drawn: it shows the tool path as last
// computed, whatever the settings became since, and leaves with it.
TEST_F(BahnFixture, FarEdgeFollowsTheLastComputationOnly)
{
    auto p = Pfad({{0, 0}, {10000, 0}, {10000, 10000}, {20000, 10000}});
    Fraeser(*p, 1, 1000);
    p->WkzFrsPos = 1;
    p->SetWkzSchlichtXY(300);
    p->BerechneFrsBahn();
    const auto vorher = Ferne(*p);
    ASSERT_EQ(vorher.size(), 3u);
    // One radius and the allowance beyond the tool centre, on the right of
    // travel: the first line runs at y = -(1000 + 300 + 1000).
    EXPECT_EQ(vorher[0].A, P(0, -2300));
    EXPECT_TRUE(vorher.Bogen(vorher[0])) << "the outer corner has its concentric arc";

    // Other settings without a recomputation change nothing drawn.
    p->WkzFrsPos = -1;
    p->SetWkzSchlichtXY(0);
    Wkz(1).Radius = 4000;
    EXPECT_EQ(Ferne(*p), vorher);

    // A tool on the contour has its two edges and no far edge; they too
    // stay as computed, one radius of the tool then beside the contour.
    p->WkzFrsPos = 0;
    p->BerechneFrsBahn();
    EXPECT_TRUE(Ferne(*p).empty());
    const auto kante1 = Kante1(*p);
    const auto kante2 = Kante2(*p);
    ASSERT_EQ(kante1.size(), 3u);
    ASSERT_EQ(kante2.size(), 3u);
    EXPECT_EQ(kante1[0].A, P(0, -4000));
    EXPECT_EQ(kante2[0].A, P(0, 4000));
    Wkz(1).Radius = 1000;
    p->WkzFrsPos = 1;
    EXPECT_EQ(Kante1(*p), kante1);
    EXPECT_EQ(Kante2(*p), kante2);
    const auto schnitt = Schnitt(*p);
    ASSERT_EQ(schnitt.Rundungen.size(), 2u);
    EXPECT_EQ(schnitt.Rundungen[1].Rad, 4000);
    ASSERT_EQ(schnitt.Enden.size(), 2u);
    EXPECT_EQ(schnitt.Enden[1].Rad, 4000);
    EXPECT_TRUE(Ferne(*p).empty());
    // Computed beside the contour, the tool has no edges of its own.
    p->BerechneFrsBahn();
    EXPECT_TRUE(Kante1(*p).empty());
    EXPECT_TRUE(Kante2(*p).empty());
    EXPECT_TRUE(Schnitt(*p).Enden.empty());
    EXPECT_FALSE(Ferne(*p).empty());
}

// ---- corners ----

TEST_F(BahnFixture, InnerCornerReliefDependsOnTheTurn)
{
    struct Fall {
        const char* name;
        Punkt ende;         // the vertex after the corner at (0, 0)
        bool entlastung;    // a relief point is set
        size_t linien;      // lines of the relief slot
        PosStruct relief;   // about r from the vertex on the bisector
    };
    const Fall faelle[] = {
        {"turn 120", {-10000, 17321}, true, 2, {-2598, 1500}},
        {"turn 60", {10000, 17321}, true, 1, {-1500, 2598}},
        {"turn 10", {19696, 3473}, false, 0, {}},
        {"turn 90 from +x to +y", {0, 20000}, true, 2, {-2121, 2121}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto p = Pfad({{-20000, 0}, {0, 0}, f.ende});
        Fraeser(*p, 1, 3000);
        p->WkzFrsPos = -1;
        p->SetWkzEckeInnen(1);
        p->BerechneFrsBahn();
        EXPECT_EQ(p->ClsKontLinie.size(), f.linien);
        const auto& marke = p->CVec[1]->InnenEckePos;
        if (!f.entlastung) {
            EXPECT_FALSE(marke);
            ASSERT_EQ(p->ClsKontBogen.size(), 1u) << "the tool's round in the corner";
            EXPECT_EQ(p->ClsKontKreis.size(), 2u);
            continue;
        }
        ASSERT_TRUE(marke);
        EXPECT_TRUE(Nahe({marke->X, marke->Y}, f.relief.x, f.relief.y, 2));
        EXPECT_TRUE(p->ClsKontBogen.empty());
        // The relief circle comes first, then the start and end circles.
        ASSERT_EQ(p->ClsKontKreis.size(), 3u);
        EXPECT_EQ(p->ClsKontKreis[0]->X, marke->X);
        EXPECT_EQ(p->ClsKontKreis[0]->Y, marke->Y);
        EXPECT_EQ(p->ClsKontKreis[0]->Rad, 3000);
        // Both lines meet at the corner point, which the slot reaches.
        EXPECT_EQ(p->CFB1[0].E, p->CFB1[1].A);
        if (f.linien == 1) {
            EXPECT_EQ(p->ClsKontLinie[0].A, P(marke->X, marke->Y));
            EXPECT_EQ(p->ClsKontLinie[0].E, p->CFB1[0].E);
        }
    }
}

TEST_F(BahnFixture, RightAngleReliefSideLinesFollowTheSinglePrecisionTurn)
{
    // The corner angle of a turn from -x to -y is 1.5707963 as Single, just
    // below the right-angle limit: the slot's centre line instead of its sides.
    struct Fall {
        Punkt a, b, c;
        int32_t seite; // the side that makes the corner an inner one
        size_t linien;
    };
    const Fall faelle[] = {
        {{-20000, 0}, {0, 0}, {0, 20000}, -1, 2}, // +x then +y
        {{0, -20000}, {0, 0}, {-20000, 0}, -1, 2}, // +y then -x
        {{0, 20000}, {0, 0}, {20000, 0}, -1, 2},  // -y then +x
        {{20000, 0}, {0, 0}, {0, -20000}, -1, 1}, // -x then -y
        {{0, 20000}, {0, 0}, {-20000, 0}, 1, 1},  // -y then -x
    };
    for (const auto& f : faelle) {
        auto p = Pfad({f.a, f.b, f.c});
        Fraeser(*p, 1, 3000);
        p->WkzFrsPos = f.seite;
        p->SetWkzEckeInnen(1);
        p->BerechneFrsBahn();
        EXPECT_TRUE(p->CVec[1]->InnenEckePos);
        EXPECT_EQ(p->ClsKontLinie.size(), f.linien) << f.a.x << "," << f.a.y;
    }
}

TEST_F(BahnFixture, ReliefOnAShortContourLineMeetsHalfway)
{
    auto p = Pfad({{-2000, 0}, {0, 0}, {0, 20000}});
    Fraeser(*p, 1, 3000);
    p->WkzFrsPos = -1;
    p->SetWkzEckeInnen(1);
    p->BerechneFrsBahn();
    // Midpoint of (-2000, 3000) and (-2999, 20000), each coordinate truncated.
    EXPECT_EQ(p->CFB1[0].A, P(-2000, 3000));
    EXPECT_EQ(p->CFB1[1].E, P(-2999, 20000));
    EXPECT_EQ(p->CFB1[0].E, P(-2499, 11500));
    EXPECT_EQ(p->CFB1[1].A, P(-2499, 11500));
    EXPECT_TRUE(p->ClsKontBogen.empty());
    EXPECT_TRUE(p->ClsKontLinie.empty());
    EXPECT_FALSE(p->CVec[1]->InnenEckePos);
}

TEST_F(BahnFixture, RoughingInnerCornerNeverGetsAReliefOrArc)
{
    auto p = Pfad({{-20000, 0}, {0, 0}, {0, 20000}});
    Fraeser(*p, 1, 3000);
    p->WkzFrsPos = -1;
    p->SetWkzEckeInnen(1);
    p->SetWkzSchlichtXY(500);
    p->BerechneFrsBahn();
    ASSERT_EQ(p->CFB2.size(), 2u);
    // The roughing lines meet on the bisector, 3500 from both contour lines.
    EXPECT_EQ(p->CFB2[0].E, p->CFB2[1].A);
    EXPECT_TRUE(Nahe(p->CFB2[0].E, -3500, 3500));
    EXPECT_EQ(p->ClsKontKreis.size(), 5u) << "relief, then start and end of both lines";
    EXPECT_EQ(p->ClsKontLinie.size(), 2u) << "only the finishing line's relief";
}

TEST_F(BahnFixture, OuterCornerBelowTwoDegreesIsJoinedAtTheIntersection)
{
    auto p = Pfad({{0, 0}, {10000, 0}, {20000, 100}});
    Fraeser(*p, 1, 1000);
    p->WkzFrsPos = 1;
    p->SetWkzSchlichtXY(200);
    p->BerechneFrsBahn();
    EXPECT_FALSE(p->CFB1.Bogen(p->CFB1[0]));
    EXPECT_EQ(p->CFB1[0].E, P(9909, -1000));
    EXPECT_EQ(p->CFB1[1].A, P(9909, -1000));
    // The roughing line keeps its small gap.
    EXPECT_FALSE(p->CFB2.Bogen(p->CFB2[0]));
    EXPECT_EQ(p->CFB2[0].E, P(10000, -1200));
    EXPECT_NE(p->CFB2[0].E, p->CFB2[1].A);
}

TEST_F(BahnFixture, OuterRightAngleGoesRoundOnAnArcOfTheToolRadius)
{
    auto p = Pfad({{0, 0}, {10000, 0}, {10000, 10000}});
    Fraeser(*p, 1, 1000);
    p->WkzFrsPos = 1;
    p->SetWkzSchlichtXY(200);
    p->BerechneFrsBahn();
    const auto& l = p->CFB1[0];
    ASSERT_TRUE(p->CFB1.Bogen(l));
    EXPECT_EQ(p->CFB1.Bogen(l)->Rad, 1000);
    EXPECT_EQ(P(p->CFB1.Bogen(l)->X, p->CFB1.Bogen(l)->Y), P(10000, 0));
    // cos and sin of the single-precision quarter angles truncate to 9999 and
    // -999 at the start, and the end lies on the x axis.
    EXPECT_EQ(l.E, P(9999, -999));
    EXPECT_EQ(p->CFB1[1].A, P(11000, 0));
    EXPECT_EQ(p->CFB1.Bogen(l)->Pos.size(), 10u);
    ASSERT_TRUE(p->CFB2.Bogen(p->CFB2[0]));
    EXPECT_EQ(p->CFB2.Bogen(p->CFB2[0])->Rad, 1200);
    EXPECT_EQ(p->CFB2[1].A, P(11200, 0));
    EXPECT_TRUE(p->ClsKontBogen.empty());
    // The box takes in the arc's extreme point to the lower right.
    EXPECT_EQ(p->CDimFrsPfad->Rechts, 11200);
}

TEST_F(BahnFixture, RoundingRadiusTooLargeIsReducedToWhatFitsAtHalfTheShorterLine)
{
    auto p = Pfad({{0, 0}, {4000, 0}, {4000, 10000}});
    Fraeser(*p, 1, 1000);
    p->WkzFrsPos = 1;
    p->SetWkzEckeAbrunden(10000);
    p->BerechneFrsBahn();
    // Foot points 2000 from the vertex give a fitting radius of 1999; the
    // rounding centre lies that far inside both contour lines.
    ASSERT_EQ(p->ClsKontBogen.size(), 1u);
    const auto& rund = p->ClsKontBogen[0];
    EXPECT_EQ(rund.Rad, 1999);
    EXPECT_EQ(P(rund.X, rund.Y), P(2002, 1999));
    ASSERT_TRUE(p->CFB1.Bogen(p->CFB1[0]));
    EXPECT_EQ(p->CFB1.Bogen(p->CFB1[0])->Rad, 2999);
    EXPECT_EQ(P(p->CFB1.Bogen(p->CFB1[0])->X, p->CFB1.Bogen(p->CFB1[0])->Y), P(2002, 1999));
}

TEST_F(BahnFixture, SmallRoundingRadiusIsKept)
{
    auto p = Pfad({{0, 0}, {10000, 0}, {10000, 10000}});
    Fraeser(*p, 1, 1000);
    p->WkzFrsPos = 1;
    p->SetWkzEckeAbrunden(2000);
    p->SetWkzSchlichtXY(300);
    p->BerechneFrsBahn();
    ASSERT_EQ(p->ClsKontBogen.size(), 1u);
    const auto& rund = p->ClsKontBogen[0];
    EXPECT_EQ(rund.Rad, 2000);
    EXPECT_TRUE(Nahe({rund.X, rund.Y}, 8000, 2000, 2));
    EXPECT_EQ(p->CFB1.Bogen(p->CFB1[0])->Rad, 3000);
    EXPECT_EQ(p->CFB2.Bogen(p->CFB2[0])->Rad, 3300);
}

// ---- tool on the contour ----

TEST_F(BahnFixture, OnContourOpenLineHasTwoEdgesAndTwoPlungeCircles)
{
    auto p = Pfad({{0, 0}, {10000, 0}});
    Fraeser(*p, 1, 1000);
    p->BerechneFrsBahn();
    // The tool's centre follows the contour lines, which are not copied.
    EXPECT_TRUE(p->CFB1.empty());
    EXPECT_EQ(&p->MittelLinie(), &p->CLin);
    ASSERT_EQ(p->MittelLinie().size(), 1u);
    EXPECT_EQ(p->MittelLinie()[0].A, P(0, 0));
    EXPECT_EQ(p->MittelLinie()[0].E, P(10000, 0));
    EXPECT_TRUE(p->CFB2.empty());
    EXPECT_EQ(Kante1(*p)[0].A, P(0, -1000));
    EXPECT_EQ(Kante1(*p)[0].E, P(10000, -1000));
    EXPECT_EQ(Kante2(*p)[0].A, P(0, 1000));
    EXPECT_EQ(Kante2(*p)[0].E, P(10000, 1000));
    const auto schnitt = Schnitt(*p);
    EXPECT_TRUE(schnitt.Rundungen.empty());
    ASSERT_EQ(schnitt.Enden.size(), 2u);
    EXPECT_EQ(P(schnitt.Enden[0].X, schnitt.Enden[0].Y), P(0, 0));
    EXPECT_EQ(P(schnitt.Enden[1].X, schnitt.Enden[1].Y), P(10000, 0));
    EXPECT_EQ(schnitt.Enden[1].Rad, 1000);
    // Nothing of the cut is kept with the path.
    EXPECT_TRUE(p->ClsKontBogen.empty());
    EXPECT_TRUE(p->ClsKontKreis.empty());
    ErwarteBox(*p->CDimFrsPfad, 0, 10000, 0, 0);
    ErwarteBox(*p->CDimFrsBahn, -1000, 11000, -1000, 1000);
}

TEST_F(BahnFixture, OnContourRightTurnTrimsTheRightEdgesAndArcsTheLeft)
{
    auto p = Pfad({{0, 0}, {10000, 0}, {10000, -10000}});
    Fraeser(*p, 1, 1000);
    p->BerechneFrsBahn();
    EXPECT_EQ(Kante1(*p)[0].E, P(9001, -1000));
    EXPECT_EQ(Kante1(*p)[1].A, P(9001, -1000));
    // The left edges neither trimmed nor extended.
    EXPECT_EQ(Kante2(*p)[0].E, P(10000, 1000));
    EXPECT_EQ(Kante2(*p)[1].A, P(10999, 0));
    const auto schnitt = Schnitt(*p);
    ASSERT_EQ(schnitt.Rundungen.size(), 1u);
    const auto& b = schnitt.Rundungen[0];
    EXPECT_EQ(P(b.X, b.Y), P(10000, 0));
    EXPECT_EQ(b.Rad, 1000);
    // The end angle 6.2831855 is brought back to just above 0: the quarter
    // turn is a hair short of nine ten-degree steps, so eight steps.
    EXPECT_EQ(b.Pos.size(), 9u);
    EXPECT_TRUE(Nahe(b.Pos.front(), 10000, 1000));
    EXPECT_TRUE(Nahe(b.Pos.back(), 11000, 0));
}

TEST_F(BahnFixture, OnContourClosedSquareHasFourOuterArcsAndNoPlungeCircles)
{
    auto p = Pfad(Quadrat(10000));
    Fraeser(*p, 1, 1000);
    p->BerechneFrsBahn();
    const auto schnitt = Schnitt(*p);
    ASSERT_EQ(schnitt.Rundungen.size(), 4u);
    const PosStruct ecken[] = {{10000, 0}, {10000, 10000}, {0, 10000}, {0, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(P(schnitt.Rundungen[i].X, schnitt.Rundungen[i].Y), ecken[i]);
        // Left edges (inside) meet at their intersection.
        EXPECT_EQ(Kante2(*p)[i].E, Kante2(*p)[(i + 1) % 4].A) << i;
    }
    EXPECT_TRUE(Nahe(Kante2(*p)[3].E, 1000, 1000));
    EXPECT_TRUE(schnitt.Enden.empty());
    ErwarteBox(*p->CDimFrsPfad, 0, 10000, 0, 10000);
}

TEST_F(BahnFixture, OnContourCollinearLinesNeedNoCorner)
{
    auto p = Pfad({{0, 0}, {5000, 0}, {10000, 0}});
    Fraeser(*p, 1, 1000);
    p->BerechneFrsBahn();
    EXPECT_TRUE(Schnitt(*p).Rundungen.empty());
    EXPECT_EQ(Kante1(*p)[0].E, P(5000, -1000));
    EXPECT_EQ(Kante1(*p)[1].A, P(5000, -1000));
    EXPECT_EQ(Kante2(*p)[0].E, P(5000, 1000));
}

// ---- flush ends ----

TEST_F(BahnFixture, FlushEndsShortenTheEndLinesByTheToolRadius)
{
    struct Fall {
        const char* name;
        std::vector<Punkt> punkte;
        int32_t radius;
        PosStruct ersteA, ersteE;
        int32_t ersteLaenge;
        PosStruct letzteE;
    };
    const Fall faelle[] = {
        // One line: first its start, then its end; the single-precision ratio
        // 0.85 loses one micrometre.
        {"one line", {{0, 0}, {10000, 0}}, 1500, {1499, 0}, {8499, 0}, 7000, {8499, 0}},
        // The other end of these paths is shortened by ratios 0.7 and 0.9,
        // which as Single lie below their value: 3499 and 4499.
        {"short first line to the minimum", {{0, 0}, {1200, 0}, {1200, 5000}}, 1500, {1149, 0}, {1200, 0}, 51,
         {1200, 3499}},
        {"short last line to the minimum", {{0, -5000}, {0, 0}, {1200, 0}}, 1500, {0, -3499}, {0, 0}, 3499,
         {50, 0}},
        {"very short first line lengthened", {{0, 0}, {30, 0}, {30, 5000}}, 1500, {-19, 0}, {30, 0}, 49,
         {30, 3499}},
        {"exact", {{0, 0}, {1000, 0}, {1000, 5000}}, 500, {500, 0}, {1000, 0}, 500, {1000, 4499}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto p = Pfad(f.punkte);
        Fraeser(*p, 1, f.radius);
        p->SetWkzBuendig(1);
        p->Init();
        p->BerechneBuendig();
        const auto& erste = p->CLin.front();
        EXPECT_EQ(erste.A, f.ersteA);
        EXPECT_EQ(erste.E, f.ersteE);
        EXPECT_EQ(erste.Laenge, f.ersteLaenge);
        EXPECT_EQ(p->CLin.back().E, f.letzteE);
    }
}

TEST_F(BahnFixture, FlushEndsOffKeepTheVerticesAsEnds)
{
    for (const int32_t vorgabe : {0, -1}) {
        auto p = Pfad({{0, 0}, {10000, 0}, {10000, 5000}});
        Fraeser(*p, 1, 1500).VorgBuendig = 0;
        p->SetWkzBuendig(vorgabe);
        p->Init();
        p->CLin.front().A = P(77, 77);
        p->BerechneBuendig();
        EXPECT_EQ(p->CLin.front().A, P(0, 0));
        EXPECT_EQ(p->CLin.back().E, P(10000, 5000));
    }
}

TEST_F(BahnFixture, FlushEndsComeBeforeTheOnContourPath)
{
    auto p = Pfad({{0, 0}, {10000, 0}});
    Fraeser(*p, 1, 1500).VorgBuendig = 1;
    p->SetWkzBuendig(-1);
    p->BerechneFrsBahn();
    EXPECT_EQ(p->MittelLinie()[0].A, P(1499, 0));
    EXPECT_EQ(p->MittelLinie()[0].E, P(8499, 0));
    const auto schnitt = Schnitt(*p);
    ASSERT_EQ(schnitt.Enden.size(), 2u);
    EXPECT_EQ(schnitt.Enden[0].X, 1499);
    EXPECT_EQ(schnitt.Enden[1].X, 8499);
    ErwarteBox(*p->CDimFrsPfad, 0, 10000, 0, 0);
}

TEST_F(BahnFixture, ClosedPathNeverGetsFlushEnds)
{
    auto p = Pfad(Quadrat(10000));
    Fraeser(*p, 1, 1500);
    p->SetWkzBuendig(1);
    p->BerechneFrsBahn();
    EXPECT_EQ(p->MittelLinie()[0].A, P(0, 0));
}

TEST_F(BahnFixture, SollPosAndSchnittpunktKontur)
{
    auto p = Pfad({{-10000, 0}, {0, 0}, {0, 10000}});
    p->Init();
    // Line 0 runs along +x, line 1 along +y: half the turn is 45 degrees, the
    // distance trunc(1000 / sin 45) = 1414 along the direction 45 degrees.
    p->WkzFrsPos = -1;
    EXPECT_EQ(p->SollPos(0, 0, 1, 1000), P(999, 999));
    p->WkzFrsPos = 1;
    EXPECT_EQ(p->SollPos(0, 0, 1, 1000), P(-999, -999));
    // Out of range gives the origin instead of reading past the lists.
    EXPECT_EQ(p->SollPos(0, 0, 5, 1000), P(0, 0));

    ModClass::ClassLinie a, b;
    a.A = P(0, 0);
    a.E = P(1000, 0);
    b.A = P(500, 500);
    b.E = P(500, 1000);
    p->SchnittpunktKontur(a, b);
    EXPECT_EQ(a.E, P(500, 0));
    EXPECT_EQ(b.A, P(500, 0));
}

TEST_F(BahnFixture, IntersectionsHoldOverTheWholeTravel)
{
    // Two lines across 4 m whose construction needs numerators beyond 64
    // bits; they meet at (2000000, 2000000).
    ModClass::ClassLinie a, b;
    a.A = P(-2000000, 1999999);
    a.E = P(2000000, 2000000);
    b.A = P(1999997, -2000000);
    b.E = P(2000000, 1999998);
    a.Schnittpunkt(b);
    EXPECT_EQ(a.E, P(2000000, 2000000));
    EXPECT_EQ(b.A, P(2000000, 2000000));

    // The groove of a path far out on the table: the right-hand edges of a
    // right turn meet at their intersection, one radius inside the corner.
    auto p = Pfad({{-2000000, 1999000}, {1990000, 1999990}, {1990000, -2000000}});
    Fraeser(*p, 1, 1000);
    p->BerechneFrsBahn();
    EXPECT_EQ(Kante1(*p)[0].E, Kante1(*p)[1].A);
    EXPECT_TRUE(Nahe(Kante1(*p)[0].E, 1989000, 1998989, 2));
}
