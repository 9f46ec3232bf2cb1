// The path as data: new-path values, the tool binding, effective machining
// values and the rebuilding of the contour lines.
#include "PfadTestHilfe.h"

#include <cmath>

using namespace PfadTest;
using ModClass::ClassPfad;

using PfadModell = PfadFixture;

TEST_F(PfadModell, NewPathTakesToolZeroAndOwnZeroesForFlushFinishAndPost)
{
    Wkz(0).VorgTiefe = 1234;
    Wkz(0).VorgBuendig = 1;
    Wkz(0).VorgGanzSchlichtXY = 1;
    Wkz(0).VorgNachBearb = 3;
    ClassPfad p;
    EXPECT_EQ(p.CWkz, ModContCls::ClsWkz[0]);
    EXPECT_EQ(p.WkzNr(), 0);
    EXPECT_EQ(p.WkzTiefe(), 1234);
    EXPECT_EQ(p.WkzVorschubProz, 100);
    EXPECT_EQ(p.ImpFarbNr, -1);
    EXPECT_EQ(p.mWkzTiefe, -1);
    EXPECT_EQ(p.mWkzAbstechen, -1);
    EXPECT_EQ(p.mWkzSchlichtXY, -1);
    EXPECT_EQ(p.mWkzSchlichtZ, -1);
    EXPECT_EQ(p.mWkzEckeAbrunden, -1);
    EXPECT_EQ(p.mWkzEckeInnen, -1);
    // Not -1: a new path has these settings at 0 of its own.
    EXPECT_EQ(p.WkzBuendig(), 0);
    EXPECT_EQ(p.WkzGanzSchlichtXY(), 0);
    EXPECT_EQ(p.WkzNachBearb(), 0);
    EXPECT_EQ(p.LastVec(), -1);
    ASSERT_TRUE(p.CDimKontur && p.CDimFrsPfad && p.CDimFrsBahn);
    EXPECT_EQ(p.CDimKontur->Links, 2147483647);
    EXPECT_EQ(p.CDimFrsBahn->Oben, -2147483647 - 1);
    EXPECT_NE(p.CDimKontur, p.CDimFrsPfad);
    EXPECT_FALSE(p.CTasche);
    EXPECT_FALSE(p.CMatrix);
}

TEST_F(PfadModell, WkzUebernehmenResetsEveryOverrideButKeepsFeedAndSide)
{
    Wkz(3).VorgTiefe = 4000;
    ClassPfad p;
    p.SetWkzTiefe(5000);
    p.SetWkzAbstechen(1);
    p.SetWkzSchlichtXY(2);
    p.SetWkzSchlichtZ(3);
    p.SetWkzEckeAbrunden(4);
    p.SetWkzEckeInnen(5);
    p.SetWkzBuendig(6);
    p.SetWkzGanzSchlichtXY(1);
    p.mWkzNachBearb = 2;
    p.WkzVorschubProz = 80;
    p.WkzFrsPos = -1;
    p.WkzEilTiefe = 700;
    p.Tasche = 2;
    p.WkzUebernehmen(3);
    EXPECT_EQ(p.WkzNr(), 3);
    EXPECT_EQ(p.CWkz, ModContCls::ClsWkz[3]);
    EXPECT_EQ(p.mWkzTiefe, -1);
    EXPECT_EQ(p.WkzTiefe(), 4000);
    for (int32_t m : {p.mWkzAbstechen, p.mWkzSchlichtXY, p.mWkzSchlichtZ, p.mWkzEckeAbrunden,
                      p.mWkzEckeInnen, p.mWkzBuendig, p.mWkzGanzSchlichtXY, p.mWkzNachBearb})
        EXPECT_EQ(m, -1);
    EXPECT_EQ(p.WkzVorschubProz, 80);
    EXPECT_EQ(p.WkzFrsPos, -1);
    EXPECT_EQ(p.WkzEilTiefe, 700);
    EXPECT_EQ(p.Tasche, 2);
}

TEST_F(PfadModell, EffectiveValuesComeFromTheOverrideOrTheToolPreset)
{
    auto& w = Wkz(2);
    w.VorgTiefe = 11;
    w.VorgAbstechen = 12;
    w.VorgSchlichtXY = 13;
    w.VorgSchlichtZ = 14;
    w.VorgEckeAbrunden = 15;
    w.VorgBuendig = 16;
    w.VorgGanzSchlichtXY = 1;
    w.VorgNachBearb = 4;
    ClassPfad p;
    p.WkzUebernehmen(2);
    p.WkzFrsPos = 1;
    EXPECT_EQ(p.WkzTiefe(), 11);
    EXPECT_EQ(p.WkzAbstechen(), 12);
    EXPECT_EQ(p.WkzSchlichtXY(), 13);
    EXPECT_EQ(p.WkzSchlichtZ(), 14);
    EXPECT_EQ(p.WkzEckeAbrunden(), 15);
    EXPECT_EQ(p.WkzBuendig(), 16);
    EXPECT_EQ(p.WkzGanzSchlichtXY(), 1);
    EXPECT_EQ(p.WkzNachBearb(), 4);

    // An override of 0 is a value of its own, not the preset.
    p.SetWkzTiefe(0);
    p.SetWkzAbstechen(0);
    p.SetWkzSchlichtZ(0);
    p.SetWkzEckeAbrunden(0);
    p.SetWkzBuendig(0);
    p.SetWkzGanzSchlichtXY(0);
    p.mWkzNachBearb = 0;
    EXPECT_EQ(p.WkzTiefe(), 0);
    EXPECT_EQ(p.WkzAbstechen(), 0);
    EXPECT_EQ(p.WkzSchlichtZ(), 0);
    EXPECT_EQ(p.WkzEckeAbrunden(), 0);
    EXPECT_EQ(p.WkzBuendig(), 0);
    EXPECT_EQ(p.WkzGanzSchlichtXY(), 0);
    EXPECT_EQ(p.WkzNachBearb(), 0);
}

TEST_F(PfadModell, FinishingBesideTheContourOnlyWhenTheToolIsBesideIt)
{
    ClassPfad p;
    p.SetWkzSchlichtXY(300);
    p.WkzFrsPos = 0;
    EXPECT_EQ(p.WkzSchlichtXY(), 0);
    p.WkzFrsPos = 1;
    EXPECT_EQ(p.WkzSchlichtXY(), 300);
    p.WkzFrsPos = -1;
    EXPECT_EQ(p.WkzSchlichtXY(), 300);
}

TEST_F(PfadModell, InnerCornerOverrideIsOnOrOff)
{
    Wkz(0).VorgEckeInnen = 5;
    ClassPfad p;
    p.SetWkzEckeInnen(7);
    EXPECT_EQ(p.WkzEckeInnen(), 1);
    p.SetWkzEckeInnen(0);
    EXPECT_EQ(p.WkzEckeInnen(), 0);
    p.SetWkzEckeInnen(-5);
    EXPECT_EQ(p.WkzEckeInnen(), 1);
    p.SetWkzEckeInnen(-1);
    EXPECT_EQ(p.WkzEckeInnen(), 5);
}

TEST_F(PfadModell, PostProcessingKindAndDirection)
{
    const int32_t typ[] = {0, 1, 2, 1, 2};
    const int32_t richt[] = {0, 0, 0, 1, 1};
    ClassPfad p;
    for (int32_t v = 0; v <= 4; ++v) {
        p.mWkzNachBearb = v;
        EXPECT_EQ(p.WkzNachBearbTyp(), typ[v]) << v;
        EXPECT_EQ(p.WkzNachBearbRicht(), richt[v]) << v;
    }
    // Through the tool's preset as well.
    Wkz(0).VorgNachBearb = 4;
    p.mWkzNachBearb = -1;
    EXPECT_EQ(p.WkzNachBearbTyp(), 2);
    EXPECT_EQ(p.WkzNachBearbRicht(), 1);
}

TEST_F(PfadModell, RadiusOfAGraverGrowsWithItsDepthInSinglePrecision)
{
    struct Fall {
        int32_t radius, winkel, tiefe, eil, erwartet;
    };
    const Fall faelle[] = {
        {100, 30, 1000, 0, 599},  // the divided angle lies just below pi/6
        {50, 90, 2000, 0, 2049},  // not 2050
        {100, 30, 1000, 1500, 100},
        {100, 30, 1000, 1000, 100},
    };
    for (const auto& f : faelle) {
        auto& w = Wkz(4);
        w.SetWkzTyp(2);
        w.Radius = f.radius;
        w.SpitzenWinkel = f.winkel;
        ClassPfad p;
        p.WkzUebernehmen(4);
        p.SetWkzTiefe(f.tiefe);
        p.WkzEilTiefe = f.eil;
        EXPECT_EQ(p.WkzRadius(), f.erwartet) << f.winkel << " " << f.tiefe << " " << f.eil;
    }
}

TEST_F(PfadModell, RadiusOfOtherToolsIsTheirRadius)
{
    for (int32_t typ : {0, 1, 3, 4, 5, 6}) {
        auto& w = Wkz(5);
        w.SetWkzTyp(typ);
        w.Radius = 1500;
        w.SpitzenWinkel = 60;
        ClassPfad p;
        p.WkzUebernehmen(5);
        p.SetWkzTiefe(3000);
        EXPECT_EQ(p.WkzRadius(), 1500) << typ;
        EXPECT_EQ(p.GetWkzTyp(), typ);
    }
}

TEST_F(PfadModell, RadiusReadsTheToolTableNotTheBoundTool)
{
    ClassPfad p;
    p.WkzUebernehmen(6);
    Wkz(6).Radius = 300;
    // A replaced table entry is not rebound, but the radius follows the table.
    ModContCls::ClsWkz[6] = std::make_shared<ModClass::ClassWkz>(6);
    Wkz(6).Radius = 800;
    EXPECT_EQ(p.CWkz->Radius, 300);
    EXPECT_EQ(p.WkzRadius(), 800);
}

TEST_F(PfadModell, ToolNumberOutsideTheTableTakesToolZero)
{
    ClassPfad p;
    for (int32_t nr : {-1, 51, 1000, -2147483647 - 1}) {
        p.SetWkzNr(nr);
        EXPECT_EQ(p.WkzNr(), 0) << nr;
        EXPECT_EQ(p.CWkz, ModContCls::ClsWkz[0]) << nr;
        EXPECT_EQ(p.WkzRadius(), Wkz(0).Radius);
    }
    p.SetWkzNr(50);
    EXPECT_EQ(p.CWkz, ModContCls::ClsWkz[50]);
}

TEST_F(PfadModell, InitOnOneVertexIsACircle)
{
    auto p = Pfad({{100, 200}});
    p->FrsRichtung = 7;
    p->Init();
    EXPECT_EQ(p->PfadTyp, 2);
    EXPECT_TRUE(p->CLin.empty());
    EXPECT_EQ(p->LastLin, -1);
    EXPECT_EQ(p->FrsRichtung, 7);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
}

TEST_F(PfadModell, InitOnTwoEqualVerticesDropsOneAndMarksTheProject)
{
    auto p = Pfad({{100, 200}, {100, 200}});
    p->FrsRichtung = 7;
    p->Init();
    EXPECT_EQ(p->PfadTyp, 2);
    EXPECT_EQ(p->LastVec(), 0);
    EXPECT_TRUE(p->CLin.empty());
    EXPECT_EQ(p->LastLin, -1);
    EXPECT_EQ(p->FrsRichtung, 7);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

TEST_F(PfadModell, InitOnTwoVerticesIsAnOpenLine)
{
    auto p = Pfad({{0, 0}, {1000, 0}});
    p->Init();
    EXPECT_EQ(p->PfadTyp, 0);
    ASSERT_EQ(p->CLin.size(), 1u);
    EXPECT_EQ(p->LastLin, 0);
    EXPECT_EQ(p->FrsRichtung, 1);
    EXPECT_EQ(p->CLin[0].WinkelEcke, 0.0f);
    EXPECT_EQ(p->CLin[0].EckTyp, 0);
    EXPECT_EQ(p->CLin[0].Laenge, 1000);
}

TEST_F(PfadModell, InitOnSquaresGivesCornersAndSenseOfRotation)
{
    auto ccw = Pfad({{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {0, 0}});
    ccw->Init();
    EXPECT_EQ(ccw->PfadTyp, 1);
    ASSERT_EQ(ccw->CLin.size(), 4u);
    EXPECT_EQ(ccw->LastLin, 3);
    for (const auto& l : ccw->CLin) {
        EXPECT_NEAR(l.WinkelEcke, 1.5707963, 1e-6);
        EXPECT_EQ(l.EckTyp, 1);
    }
    EXPECT_EQ(ccw->FrsRichtung, -1);
    // Line i runs from vertex i to vertex i + 1.
    EXPECT_EQ(ccw->CLin[2].A, (ModDiverses::PosStruct{10000, 10000}));
    EXPECT_EQ(ccw->CLin[2].E, (ModDiverses::PosStruct{0, 10000}));

    auto cw = Pfad({{0, 0}, {0, 10000}, {10000, 10000}, {10000, 0}, {0, 0}});
    cw->Init();
    for (const auto& l : cw->CLin)
        EXPECT_EQ(l.EckTyp, -1);
    EXPECT_EQ(cw->FrsRichtung, 1);
}

TEST_F(PfadModell, InitOnAnOpenPathLeavesTheLastCornerAtZero)
{
    // Left turn then right turn: the corners cancel out exactly.
    auto p = Pfad({{0, 0}, {1000, 0}, {1000, 1000}, {2000, 1000}});
    p->FrsRichtung = -1;
    p->Init();
    EXPECT_EQ(p->PfadTyp, 0);
    ASSERT_EQ(p->CLin.size(), 3u);
    EXPECT_EQ(p->CLin[0].EckTyp, 1);
    EXPECT_EQ(p->CLin[1].EckTyp, -1);
    EXPECT_EQ(p->CLin[2].WinkelEcke, 0.0f);
    EXPECT_EQ(p->CLin[2].EckTyp, 0);
    EXPECT_EQ(p->FrsRichtung, 1);
}

TEST_F(PfadModell, InitWithoutVerticesLeavesAnEmptyPath)
{
    ClassPfad p;
    p.PfadTyp = 1;
    p.Init();
    EXPECT_TRUE(p.CLin.empty());
    EXPECT_EQ(p.LastLin, -1);
    EXPECT_EQ(p.PfadTyp, 1);
}

TEST_F(PfadModell, GettersWithoutAToolTableDoNotFail)
{
    ModContCls::ClsWkz = {};
    ClassPfad p;
    EXPECT_FALSE(p.CWkz);
    EXPECT_EQ(p.WkzTiefe(), 0);
    EXPECT_EQ(p.WkzRadius(), 0);
    EXPECT_EQ(p.GetWkzTyp(), 0);
    EXPECT_EQ(p.WkzEckeInnen(), 0);
}
