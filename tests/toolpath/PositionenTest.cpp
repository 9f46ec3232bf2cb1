// Machine positions of a path: the depth table, the point lists of the tool
// path (chords, reliefs, bridges) and the moves of one pass.
#include "BahnHilfe.h"

#include "view/ClassZeich.h"

#include <cmath>

using namespace BahnTest;
using ModClass::ClassPfad;

namespace {

PosGCodeStruct R(int32_t x, int32_t y, int32_t z, int16_t code)
{
    return {x, y, z, code};
}

PosGCodeStruct Pt(int32_t x, int32_t y, int32_t z)
{
    return {x, y, z, 0};
}

// Number of passes in a list: each pass of a cutter ends with its retract.
size_t Durchgaenge(const PosListe& l, int32_t rueckzug)
{
    size_t n = 0;
    for (const auto& p : l)
        if (p.x == U && p.y == U && p.z == rueckzug && p.code == 1)
            ++n;
    return n;
}

}

class PositionenTest : public BahnFixture {
protected:
    // An open path on the contour, tool 1 a cutter of radius r.
    std::shared_ptr<ClassPfad> Offen(std::initializer_list<Punkt> punkte, int32_t r = 1000, int32_t tiefe = 3000)
    {
        auto p = Pfad(punkte);
        Fraeser(*p, 1, r);
        p->SetWkzTiefe(tiefe);
        p->BerechneFrsBahn();
        return p;
    }
    // A path prepared for single passes: depth, retract, post-processing.
    std::shared_ptr<ClassPfad> DurchgangsPfad(int32_t tiefe = 3000, int32_t nachBearb = 0, int32_t eintauchen = 0)
    {
        auto p = Pfad({{0, 0}, {10000, 0}});
        Fraeser(*p, 1, 1000).Eintauchen = eintauchen;
        p->SetWkzTiefe(tiefe);
        p->WkzRueckzug = -5000;
        p->mWkzNachBearb = nachBearb;
        return p;
    }
};

// ---- depth table ----

TEST_F(PositionenTest, DepthTable)
{
    struct Fall {
        int32_t eil, tiefe, step, sz;
        std::vector<int32_t> tab;
    };
    const Fall faelle[] = {
        {0, 10000, 3000, 500, {0, 2375, 4750, 7125, 9500, 10000}},
        {0, 10000, 3000, 0, {0, 2500, 5000, 7500, 10000}},
        {0, 10000, 10000, 0, {0, 10000}},
        {0, 10000, 12000, 0, {0, 10000}},
        {0, 10000, 0, 0, {0, 10000}},
        {0, 10000, 0, 500, {0, 9500, 10000}},
        {-1000, 2000, 1000, 0, {-1000, 0, 1000, 2000}},
        // Nearly equal steps: 10000 in 3 passes of 3333, the rest in the last.
        {0, 10000, 4000, 0, {0, 3333, 6666, 10000}},
    };
    for (const auto& f : faelle) {
        auto p = DurchgangsPfad(f.tiefe);
        p->WkzEilTiefe = f.eil;
        p->SetWkzAbstechen(f.step);
        p->SetWkzSchlichtZ(f.sz);
        p->AbstechTabBerechnen();
        EXPECT_EQ(ModMaschine::AbstechTab, f.tab) << f.eil << " " << f.tiefe << " " << f.step << " " << f.sz;
    }
}

// ---- lists of a path ----

TEST_F(PositionenTest, NoToolOrContourOnlyToolGivesThreeEmptyLists)
{
    for (const int nr : {0, 3}) {
        auto p = Offen({{0, 0}, {10000, 0}});
        p->SetWkzNr(nr);
        ModMaschine::AbstechTab = {7};
        p->ClsFrsBahnSchlicht->SetPos(1, 2, 3, 0);
        p->UI_DrvFrsBahnBerechnen();
        EXPECT_TRUE(p->ClsFrsBahnTasche->FrsDat.empty());
        EXPECT_TRUE(p->ClsFrsBahnSchrupp->FrsDat.empty());
        EXPECT_TRUE(p->ClsFrsBahnSchlicht->FrsDat.empty());
        EXPECT_EQ(ModMaschine::AbstechTab, std::vector<int32_t>{7});
    }
}

TEST_F(PositionenTest, PointPathDrillsOneStepPerPass)
{
    auto p = Pfad({{4000, 6000}});
    Fraeser(*p, 1, 1000);
    p->SetWkzTiefe(10000);
    p->SetWkzAbstechen(5000);
    p->BerechneFrsBahn();
    p->UI_DrvFrsBahnBerechnen();
    EXPECT_EQ(ModMaschine::AbstechTab, (std::vector<int32_t>{0, 5000, 10000}));
    const PosListe erwartet = {R(4000, 6000, U, 1), R(U, U, -500, 1), R(U, U, 5000, 0), R(U, U, -5000, 1),
                               R(U, U, 4500, 1), R(U, U, 10000, 0), R(U, U, -5000, 1)};
    EXPECT_EQ(p->ClsFrsBahnSchlicht->FrsDat, erwartet);
    EXPECT_TRUE(p->ClsFrsBahnSchrupp->FrsDat.empty());
    EXPECT_TRUE(p->ClsFrsBahnTasche->FrsDat.empty());
    // The thread lets go of the recorder it appended to: the path's
    // recorders go with the path.
    EXPECT_FALSE(ModMaschine::ClsFrsDat);
    const std::weak_ptr<ModClass::ClassFrsCode> recorder = p->ClsFrsBahnSchlicht;
    p.reset();
    EXPECT_TRUE(recorder.expired());
}

TEST_F(PositionenTest, PointPathWithALaser)
{
    auto p = Pfad({{4000, 6000}});
    Fraeser(*p, 6, 100, 6);
    p->SetWkzTiefe(10000);
    p->SetWkzAbstechen(5000);
    p->BerechneFrsBahn();
    p->UI_DrvFrsBahnBerechnen();
    const PosListe erwartet = {R(4000, 6000, U, 1), R(U, U, -500, 1), R(U, U, U, 2)};
    EXPECT_EQ(p->ClsFrsBahnSchlicht->FrsDat, erwartet);
    EXPECT_EQ(p->WkzRueckzug, 0);
}

TEST_F(PositionenTest, RetractHeightFollowsTheMachineExceptForTheLaser)
{
    auto p = Offen({{0, 0}, {10000, 0}});
    p->UI_DrvFrsBahnBerechnen();
    EXPECT_EQ(p->WkzRueckzug, -5000);
    EXPECT_TRUE(ModMaschine::ErsterPfad);
    Wkz(1).SetWkzTyp(6);
    p->UI_DrvFrsBahnBerechnen();
    EXPECT_EQ(p->WkzRueckzug, 0);
}

TEST_F(PositionenTest, AllowanceGivesRoughingPassesAndOneOrEveryFinishingPass)
{
    // A closed square with the cutter outside, five passes.
    for (const int32_t ganz : {1, 0}) {
        auto p = Pfad({{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {0, 0}});
        Fraeser(*p, 1, 1000);
        p->WkzFrsPos = 1;
        p->SetWkzTiefe(10000);
        p->SetWkzAbstechen(2000);
        p->SetWkzSchlichtXY(300);
        p->SetWkzGanzSchlichtXY(ganz);
        p->BerechneFrsBahn();
        p->UI_DrvFrsBahnBerechnen();
        ASSERT_EQ(ModMaschine::AbstechTab.size(), 6u);
        EXPECT_EQ(Durchgaenge(p->ClsFrsBahnSchrupp->FrsDat, -5000), 5u);
        const auto& fein = p->ClsFrsBahnSchlicht->FrsDat;
        EXPECT_EQ(Durchgaenge(fein, -5000), ganz ? 1u : 5u);
        // The roughing passes run 300 further out than the finishing ones.
        EXPECT_EQ(p->ClsFrsBahnSchrupp->FrsDat[0], R(p->CFB2[0].A.x, p->CFB2[0].A.y, U, 1));
        EXPECT_EQ(fein[0], R(p->CFB1[0].A.x, p->CFB1[0].A.y, U, 1));
        if (ganz) {
            // One pass from the start depth straight to the full depth.
            EXPECT_EQ(fein[1], R(U, U, -500, 1));
            EXPECT_EQ(fein[2], R(U, U, 10000, 0));
        }
    }
}

TEST_F(PositionenTest, SinglePassTableFinishesOnceEvenWithoutFullFinishing)
{
    auto p = Offen({{0, 0}, {10000, 0}});
    p->WkzFrsPos = 1;
    p->SetWkzSchlichtXY(300);
    p->SetWkzGanzSchlichtXY(0);
    p->SetWkzAbstechen(0);
    p->BerechneFrsBahn();
    p->UI_DrvFrsBahnBerechnen();
    EXPECT_EQ(Durchgaenge(p->ClsFrsBahnSchrupp->FrsDat, -5000), 1u);
    EXPECT_EQ(Durchgaenge(p->ClsFrsBahnSchlicht->FrsDat, -5000), 1u);
}

TEST_F(PositionenTest, WithoutAllowanceOnlyTheFinishingListIsFilled)
{
    auto p = Offen({{0, 0}, {10000, 0}});
    p->SetWkzAbstechen(1000);
    p->UI_DrvFrsBahnBerechnen();
    EXPECT_TRUE(p->ClsFrsBahnSchrupp->FrsDat.empty());
    EXPECT_EQ(Durchgaenge(p->ClsFrsBahnSchlicht->FrsDat, -5000), 3u);
}

TEST_F(PositionenTest, LaserWithAllowanceGetsNoRoughingList)
{
    auto p = Pfad({{0, 0}, {10000, 0}});
    Fraeser(*p, 6, 100, 6);
    p->WkzFrsPos = 1;
    p->SetWkzSchlichtXY(300);
    p->SetWkzGanzSchlichtXY(1);
    p->BerechneFrsBahn();
    p->UI_DrvFrsBahnBerechnen();
    EXPECT_TRUE(p->ClsFrsBahnSchrupp->FrsDat.empty());
    const auto& fein = p->ClsFrsBahnSchlicht->FrsDat;
    ASSERT_FALSE(fein.empty());
    EXPECT_EQ(fein.back(), R(U, U, U, 2));
}

TEST_F(PositionenTest, DeepestPathSetsTheToolsMaximumDepth)
{
    Wkz(1).MaxPrjFrsTiefe = 0;
    auto tief = Offen({{0, 0}, {10000, 0}}, 1000, 3000);
    auto flach = Offen({{0, 0}, {10000, 0}}, 1000, 2000);
    tief->UI_DrvFrsBahnBerechnen();
    flach->UI_DrvFrsBahnBerechnen();
    EXPECT_EQ(Wkz(1).MaxPrjFrsTiefe, 3000);
}

TEST_F(PositionenTest, PocketIsClearedDepthByDepth)
{
    auto p = Offen({{0, 0}, {10000, 0}});
    p->SetWkzTiefe(2000);
    p->SetWkzAbstechen(1000);
    p->AbstechTabBerechnen();
    const PosListe b0 = {Pt(0, 0, 2000), Pt(100, 0, 2000)};
    const PosListe b1 = {Pt(0, 500, 2000), Pt(100, 500, 2000)};
    const PosListe b2 = {Pt(0, 900, 2000), Pt(100, 900, 2000)};
    p->TascheDurchgaenge({&b0, &b1, &b2});
    std::vector<std::pair<int32_t, int32_t>> anfaenge; // (y of the sub-path, pass depth)
    const auto& l = p->ClsFrsBahnTasche->FrsDat;
    for (size_t i = 0; i + 2 < l.size(); ++i)
        if (l[i].code == 1 && l[i].x != U)
            anfaenge.push_back({l[i].y, l[i + 2].z});
    const std::vector<std::pair<int32_t, int32_t>> erwartet = {{0, 1000},   {500, 1000}, {900, 1000},
                                                                {0, 2000},   {500, 2000}, {900, 2000}};
    EXPECT_EQ(anfaenge, erwartet);
}

// ---- point lists ----

TEST_F(PositionenTest, StraightSegmentsBecomeTheirEndPoints)
{
    PosListe l;
    Offen({{0, 0}, {10000, 0}})->KonvFrsb2Pos(1, l, true);
    EXPECT_EQ(l, (PosListe{Pt(0, 0, 3000), Pt(10000, 0, 3000)}));
    Offen({{0, 0}, {10000, 0}, {10000, 10000}})->KonvFrsb2Pos(1, l, true);
    EXPECT_EQ(l, (PosListe{Pt(0, 0, 3000), Pt(10000, 0, 3000), Pt(10000, 10000, 3000)}));
}

TEST_F(PositionenTest, KindOtherThanFinishingOrRoughingGivesNothing)
{
    PosListe l{Pt(1, 1, 1)};
    auto p = Offen({{0, 0}, {10000, 0}});
    p->KonvFrsb2Pos(3, l, true);
    EXPECT_TRUE(l.empty());
    p->KonvFrsb2Pos(2, l, true); // no roughing line on the contour
    EXPECT_TRUE(l.empty());
}

TEST_F(PositionenTest, PerforationBridges)
{
    struct Fall {
        const char* name;
        std::vector<Punkt> punkte;
        int32_t radius, breite, perforTiefe;
        bool perforieren;
        PosListe erwartet;
    };
    const Fall faelle[] = {
        {"bridge of 3000 on a 10000 line", {{0, 0, 1}, {10000, 0}}, 1000, 0, 1500, true,
         {Pt(0, 0, 3000), Pt(0, 0, 1500), Pt(3000, 0, 1500), Pt(3000, 0, 3000), Pt(10000, 0, 3000)}},
        {"bridge of 12000 into the next line, second mark ignored", {{0, 0, 1}, {10000, 0, 1}, {10000, 10000}},
         3000, 2, 1500, true,
         {Pt(0, 0, 3000), Pt(0, 0, 1500), Pt(10000, 0, 1500), Pt(10000, 2000, 1500), Pt(10000, 2000, 3000),
          Pt(10000, 10000, 3000)}},
        {"no perforation", {{0, 0, 1}, {10000, 0}}, 1000, 0, 1500, false, {Pt(0, 0, 3000), Pt(10000, 0, 3000)}},
        {"bridge depth not above the path", {{0, 0, 1}, {10000, 0}}, 1000, 0, 3000, true,
         {Pt(0, 0, 3000), Pt(3000, 0, 3000), Pt(10000, 0, 3000)}},
        {"fixed bridge length 500", {{0, 0, 1}, {10000, 0}}, 1000, 3, 1500, true,
         {Pt(0, 0, 3000), Pt(0, 0, 1500), Pt(500, 0, 1500), Pt(500, 0, 3000), Pt(10000, 0, 3000)}},
        {"zero-length line does not shorten the bridge", {{0, 0, 1}, {5000, 0}, {5000, 0}, {10000, 0}}, 2000, 0,
         1500, true,
         {Pt(0, 0, 3000), Pt(0, 0, 1500), Pt(5000, 0, 1500), Pt(6000, 0, 1500), Pt(6000, 0, 3000),
          Pt(10000, 0, 3000)}},
        // A width code without a length leaves no bridge instead of one
        // that never ends.
        {"no bridge length", {{0, 0, 1}, {10000, 0}}, 1000, 9, 1500, true, {Pt(0, 0, 3000), Pt(10000, 0, 3000)}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ModContCls::CPrj->PerforBreite = f.breite;
        ModContCls::CPrj->PerforTiefe = f.perforTiefe;
        auto p = Pfad(f.punkte);
        Fraeser(*p, 1, f.radius);
        p->SetWkzTiefe(3000);
        p->BerechneFrsBahn();
        PosListe l;
        p->KonvFrsb2Pos(1, l, f.perforieren);
        EXPECT_EQ(l, f.erwartet);
    }
}

TEST_F(PositionenTest, BridgeMeasure)
{
    auto p = Pfad({{0, 0}});
    ModClass::ClassLinie l;
    l.A = {0, 0};
    l.E = {10000, 0};
    PosGCodeStruct rec{7, 7, 99, 0};
    int32_t rest = 12000;
    EXPECT_FALSE(p->PerfRestWegBerechnen(l, rest, rec));
    EXPECT_EQ(rest, 2000);
    EXPECT_EQ(rec, Pt(7, 7, 99));
    EXPECT_EQ(l.Laenge, 10000);
    rest = 2500;
    EXPECT_TRUE(p->PerfRestWegBerechnen(l, rest, rec));
    EXPECT_EQ(rest, 0);
    EXPECT_EQ(rec, Pt(2500, 0, 99));
}

TEST_F(PositionenTest, InnerCornerReliefGoesIntoTheCornerAndBack)
{
    auto p = Offen({{0, 0}, {10000, 0}, {10000, 10000}});
    auto marke = std::make_shared<ModClass::ClassPos>();
    marke->X = 9000;
    marke->Y = 1000;
    p->CVec[1]->InnenEckePos = marke;
    PosListe l;
    p->KonvFrsb2Pos(1, l, true);
    EXPECT_EQ(l, (PosListe{Pt(0, 0, 3000), Pt(10000, 0, 3000), Pt(9000, 1000, 3000), Pt(10000, 0, 3000),
                           Pt(10000, 10000, 3000)}));
}

TEST_F(PositionenTest, ReliefOfTheCornerHandlingReachesThePointList)
{
    auto p = Pfad({{-20000, 0}, {0, 0}, {0, 20000}});
    Fraeser(*p, 1, 3000);
    p->SetWkzTiefe(3000);
    p->WkzFrsPos = -1;
    p->SetWkzEckeInnen(1);
    p->BerechneFrsBahn();
    const auto& q = *p->CVec[1]->InnenEckePos;
    PosListe l;
    p->KonvFrsb2Pos(1, l, true);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[2], Pt(q.X, q.Y, 3000));
    EXPECT_EQ(l[1], l[3]);
}

// Chords of an arc of radius 3000 about (0, 0) from 0 to 95 degrees, seen at a
// given scale of the view.
class SehnenTest : public PositionenTest {
protected:
    std::shared_ptr<ClassPfad> BogenPfad(int32_t rad, float von, float bis)
    {
        auto p = Pfad({{rad, -1000}, {rad, 0}, {0, 0}});
        Fraeser(*p, 1, 1000);
        p->SetWkzTiefe(3000);
        ModClass::ClassLinie l;
        l.A = {rad, -1000};
        l.E = {rad, 0};
        l.Bog = 0;
        p->CFB1 = {l};
        p->CFB1.Boegen = {*ModContCls::Bogen(0, 0, rad, von, bis)};
        return p;
    }
    static constexpr float Grad95 = 1.6580628f;
};

TEST_F(SehnenTest, ChordAngleFollowsTheSizeOfTheArcInTheView)
{
    auto p = BogenPfad(3000, 0.0f, Grad95);
    PosListe l;
    // 100 micrometres per pixel: 30 pixels, chords of 10 degrees, the last
    // one of 15.
    p->KonvFrsb2Pos(1, l, true, 100.0f, false);
    ASSERT_EQ(l.size(), 2u + 8u + 1u);
    EXPECT_EQ(l[1], Pt(3000, 0, 3000));
    EXPECT_EQ(l[2], Pt(2954, 520, 3000));
    EXPECT_EQ(l.back(), Pt(-261, 2988, 3000));
    // 1000 micrometres per pixel: 3 pixels, one chord of 45 degrees, then 50.
    p->KonvFrsb2Pos(1, l, true, 1000.0f, false);
    EXPECT_EQ(l, (PosListe{Pt(3000, -1000, 3000), Pt(3000, 0, 3000), Pt(2121, 2121, 3000), Pt(-261, 2988, 3000)}));
}

TEST_F(SehnenTest, ChordAngleBands)
{
    // An arc of 30 mm radius over 2 radians, seen at scales that make it 3,
    // 5, 10, 20 and 40 pixels: chords of 45, 30, 22.5, 10 and 5 degrees.
    struct Fall {
        float mmProPix;
        size_t innen;
    };
    const Fall faelle[] = {{10000.0f, 1}, {6000.0f, 2}, {3000.0f, 4}, {1500.0f, 10}, {750.0f, 21}};
    for (const auto& f : faelle) {
        auto p = BogenPfad(30000, 0.0f, 2.0f);
        PosListe l;
        p->KonvFrsb2Pos(1, l, false, f.mmProPix, false);
        EXPECT_EQ(l.size(), 2u + f.innen + 1u) << f.mmProPix;
    }
}

TEST_F(SehnenTest, ChordsStayWithinTenMicrometresAtEverySize)
{
    for (const int32_t rad : {20, 300, 1000, 3000, 10000, 50000, 400000, 1000000}) {
        for (const float bis : {1.5707964f, 3.0f, -2.5f}) {
            auto p = BogenPfad(rad, 0.0f, bis);
            PosListe l;
            p->KonvFrsb2Pos(1, l, false);
            // From the arc's start (the line's end) on, every chord's midpoint
            // lies within 10 micrometres (and the truncation) of the circle.
            for (size_t i = 1; i + 1 < l.size(); ++i) {
                const double mx = (double(l[i].x) + l[i + 1].x) / 2;
                const double my = (double(l[i].y) + l[i + 1].y) / 2;
                const double fehler = double(rad) - std::hypot(mx, my);
                EXPECT_LE(fehler, 10.0 + 1.5) << "radius " << rad << " to " << bis << " chord " << i;
            }
            EXPECT_EQ(l.back(),
                      Pt(int32_t(std::cos(double(p->CFB1.Bogen(p->CFB1[0])->WiEnd)) * rad),
                         int32_t(std::sin(double(p->CFB1.Bogen(p->CFB1[0])->WiEnd)) * rad), 3000));
        }
    }
}

TEST_F(SehnenTest, PositionsDoNotDependOnTheZoomOfAnyView)
{
    auto p = BogenPfad(3000, 0.0f, Grad95);
    auto view = std::make_shared<ModClass::ClassZeich>();
    ModContCls::CZ = view;
    PosListe nah, fern;
    view->mmProPix = 10.0f;
    p->KonvFrsb2Pos(1, nah, true);
    view->mmProPix = 5000.0f;
    p->KonvFrsb2Pos(1, fern, true);
    ModContCls::CZ.reset();
    EXPECT_EQ(nah, fern);
    // At the fixed scale an arc of 3 mm would be cut every 5 degrees; the
    // error bound makes that acos(1 - 10 / 3000) = 4.68 degrees.
    EXPECT_EQ(nah.size(), 2u + 19u + 1u);
}

TEST_F(SehnenTest, ArcWithEqualAnglesEnds)
{
    auto p = BogenPfad(3000, 0.0f, 0.5f);
    p->CFB1.Boegen[p->CFB1[0].Bog].WiEnd = p->CFB1.Boegen[p->CFB1[0].Bog].WiAnf;
    PosListe l;
    p->KonvFrsb2Pos(1, l, true);
    EXPECT_EQ(l.back(), Pt(3000, 0, 3000));
}

TEST_F(SehnenTest, BridgeEndsOnAnArc)
{
    // A bridge of 1000 from vertex 0: 500 along the line, the rest ends on
    // the first chord (522 long), where the record goes back to depth.
    ModContCls::CPrj->PerforBreite = 4; // 1000
    ModContCls::CPrj->PerforTiefe = 1500;
    auto p = BogenPfad(3000, 0.0f, Grad95);
    p->CVec[0]->Perfor = 1;
    p->CFB1[0].A = {3000, -500};
    PosListe l;
    p->KonvFrsb2Pos(1, l, true, 100.0f, false);
    ASSERT_GE(l.size(), 7u);
    EXPECT_EQ(l[0], Pt(3000, -500, 3000));
    EXPECT_EQ(l[1], Pt(3000, -500, 1500));
    EXPECT_EQ(l[2], Pt(3000, 0, 1500));
    EXPECT_EQ(l[3], Pt(2955, 498, 3000));
    EXPECT_EQ(l[4], Pt(2954, 520, 3000));
    for (size_t i = 5; i < l.size(); ++i)
        EXPECT_EQ(l[i].z, 3000);
}

// ---- one pass ----

TEST_F(PositionenTest, CutterPassWithPostProcessing)
{
    const PosListe punkte = {Pt(0, 0, 3000), Pt(10000, 0, 3000)};
    const PosListe grund = {R(0, 0, U, 1), R(U, U, -500, 1), R(U, U, 3000, 0), R(10000, 0, U, 0)};
    auto mit = [&](PosListe extra) {
        PosListe l = grund;
        l.insert(l.end(), extra.begin(), extra.end());
        l.push_back(R(U, U, -5000, 1));
        return l;
    };
    struct Fall {
        int32_t nachBearb, tiefe;
        PosListe erwartet;
    };
    const Fall faelle[] = {
        {0, 3000, mit({})},
        {2, 3000, mit({R(0, 0, U, 0)})},
        {4, 3000, mit({R(U, U, -5000, 1), R(0, 0, U, 1), R(U, U, -500, 1), R(U, U, 3000, 0), R(10000, 0, U, 0)})},
        {1, 6000, mit({})},
        {3, 6000, mit({})},
        {1, 3000, mit({R(0, 0, U, 0)})},
        {3, 3000, mit({R(U, U, -5000, 1), R(0, 0, U, 1), R(U, U, -500, 1), R(U, U, 3000, 0), R(10000, 0, U, 0)})},
    };
    for (const auto& f : faelle) {
        auto p = DurchgangsPfad(f.tiefe, f.nachBearb);
        ModMaschine::ClsFrsDat->Init();
        p->UI_DrvFrsBahn(punkte, 0, 3000);
        EXPECT_EQ(Aufgezeichnet(), f.erwartet) << "post-processing " << f.nachBearb << " depth " << f.tiefe;
    }
}

TEST_F(PositionenTest, BridgesInAPass)
{
    const PosListe punkte = {Pt(0, 0, 3000), Pt(0, 0, 1500), Pt(3000, 0, 1500), Pt(3000, 0, 3000),
                             Pt(10000, 0, 3000)};
    auto p = DurchgangsPfad();
    p->UI_DrvFrsBahn(punkte, 0, 3000);
    EXPECT_EQ(Aufgezeichnet(), (PosListe{R(0, 0, U, 1), R(U, U, -500, 1), R(U, U, 3000, 0), R(U, U, 1500, 1),
                                         R(3000, 0, U, 0), R(U, U, 3000, 0), R(10000, 0, U, 0), R(U, U, -5000, 1)}));
    ModMaschine::ClsFrsDat->Init();
    p->UI_DrvFrsBahn(punkte, 0, 1000);
    EXPECT_EQ(Aufgezeichnet(), (PosListe{R(0, 0, U, 1), R(U, U, -500, 1), R(U, U, 1000, 0), R(0, 0, U, 0),
                                         R(3000, 0, U, 0), R(3000, 0, U, 0), R(10000, 0, U, 0), R(U, U, -5000, 1)}));
}

TEST_F(PositionenTest, PlungeRamps)
{
    struct Fall {
        const char* name;
        int32_t eintauchen;
        PosListe punkte;
        PosListe rampe; // after the approach
    };
    const Fall faelle[] = {
        {"along the first segment", 2, {Pt(0, 0, 3000), Pt(20000, 0, 3000)},
         {R(3499, 0, U, 1), R(U, U, -500, 1), R(0, 0, 3000, 0)}},
        {"into the second segment", 3, {Pt(0, 0, 3000), Pt(5000, 0, 3000), Pt(20000, 0, 3000)},
         {R(7525, 0, U, 1), R(U, U, -500, 1), R(5000, 0, 674, 0), R(0, 0, 3000, 0)}},
        {"zig-zag on a short path", 3, {Pt(0, 0, 3000), Pt(2000, 0, 3000)},
         {R(0, 0, U, 1), R(U, U, -500, 1), R(2000, 0, 209, 0), R(0, 0, 1139, 0), R(2000, 0, 2069, 0),
          R(0, 0, 3000, 0)}},
        {"single point", 3, {Pt(500, 500, 3000)}, {R(500, 500, U, 1), R(U, U, -500, 1), R(U, U, 3000, 0)}},
        {"zero-length path plunges vertically", 3, {Pt(500, 500, 3000), Pt(500, 500, 3000)},
         {R(500, 500, U, 1), R(U, U, -500, 1), R(U, U, 3000, 0)}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto p = DurchgangsPfad(3000, 0, f.eintauchen);
        ModMaschine::ClsFrsDat->Init();
        p->UI_DrvFrsBahn(f.punkte, 0, 3000);
        const auto& l = Aufgezeichnet();
        ASSERT_GE(l.size(), f.rampe.size() + 1);
        EXPECT_EQ(l[0], R(f.punkte[0].x, f.punkte[0].y, U, 1)) << "approach";
        EXPECT_EQ(PosListe(l.begin() + 1, l.begin() + 1 + ptrdiff_t(f.rampe.size())), f.rampe);
        EXPECT_EQ(l.back(), R(U, U, -5000, 1));
    }
}

TEST_F(PositionenTest, PlungeSettingOutsideTheTablePlungesVertically)
{
    for (const int32_t e : {-1, 4, 99}) {
        auto p = DurchgangsPfad(3000, 0, e);
        ModMaschine::ClsFrsDat->Init();
        p->UI_DrvFrsBahn({Pt(0, 0, 3000), Pt(20000, 0, 3000)}, 0, 3000);
        EXPECT_EQ(Aufgezeichnet(), (PosListe{R(0, 0, U, 1), R(U, U, -500, 1), R(U, U, 3000, 0), R(20000, 0, U, 0),
                                             R(U, U, -5000, 1)}))
            << e;
    }
}

TEST_F(PositionenTest, EmptyPointListAppendsNothing)
{
    auto p = DurchgangsPfad(3000, 4, 3);
    p->UI_DrvFrsBahn({}, 0, 3000);
    p->UI_DrvLaserBahn({}, 0, 3000);
    p->UI_DrvEintauchen({}, -500, 3000, 3);
    EXPECT_TRUE(Aufgezeichnet().empty());
}

TEST_F(PositionenTest, LaserPass)
{
    auto p = DurchgangsPfad();
    p->UI_DrvLaserBahn({Pt(0, 0, 0), Pt(10000, 0, 0)}, 0, 0);
    EXPECT_EQ(Aufgezeichnet(), (PosListe{R(0, 0, U, 1), R(U, U, 0, 1), R(U, U, U, 3), R(0, 0, U, 0),
                                         R(10000, 0, U, 0), R(U, U, U, 2)}));
    // Over a bridge the beam goes off and comes on again.
    ModMaschine::ClsFrsDat->Init();
    p->UI_DrvLaserBahn({Pt(0, 0, 3000), Pt(0, 0, 1500), Pt(3000, 0, 1500), Pt(3000, 0, 3000), Pt(9000, 0, 3000)}, 0,
                       3000);
    EXPECT_EQ(Aufgezeichnet(), (PosListe{R(0, 0, U, 1), R(U, U, 3000, 1), R(U, U, U, 3), R(0, 0, U, 0), R(U, U, U, 2),
                                         R(3000, 0, U, 0), R(U, U, U, 3), R(9000, 0, U, 0), R(U, U, U, 2)}));
}
