// Line drawing (mode 2) through the edit canvas: free segments, Shift and
// Ctrl, extending, joining and closing paths, help-line snap and resets.
#include "GrafikUmgebung.h"

using namespace GrafikTest;

namespace {

class LinieWkz : public GrafikFixture {
protected:
    void SetUp() override
    {
        GrafikFixture::SetUp();
        ModDiverses::ZeichFkt = 2;
    }
    // A click with Ctrl held through its paint pass.
    void CtrlKlicke(int32_t x, int32_t y)
    {
        Taste(MacControl, true);
        Klicke(x, y);
        Taste(MacControl, false);
    }
    const GrafikWkz::LinieZustand& L() const { return GrafikWkz::Linie; }
};

}

TEST_F(LinieWkz, FreeClicksStartAPathAndExtendIt)
{
    ModContCls::CAktPfad->SetWkzNr(1);
    Klicke(1000, 2000);
    EXPECT_FALSE(L().LinAnf);
    EXPECT_TRUE(Prj().ClsPfad.empty());
    EXPECT_EQ(mProjektSeite, 0);
    Klicke(11000, 2000);
    ASSERT_EQ(Prj().ClsPfad.size(), 1u);
    auto p = Prj().ClsPfad[0];
    EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{1000, 2000}, {11000, 2000}}));
    EXPECT_EQ(p->PfadTyp, 0);
    EXPECT_EQ(p->WkzNr(), 1);
    EXPECT_EQ(p->GrpNr, ModContCls::CAktGrp->GrpNr);
    EXPECT_EQ(ModContCls::CAktPfad, p);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(mProjektSeite, 1);
    EXPECT_EQ(mZ->MausKey, 15);
    // The line stays pending from the second point.
    EXPECT_FALSE(L().LinAnf);
    EXPECT_EQ(L().Pos1, (ModDiverses::PosStruct{11000, 2000}));
    Klicke(11000, 12000);
    EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{1000, 2000}, {11000, 2000}, {11000, 12000}}));
    EXPECT_EQ(Prj().ClsPfad.size(), 1u);
}

TEST_F(LinieWkz, NewPathTakesToolZeroWithoutACurrentPath)
{
    ModContCls::CAktPfad.reset();
    Klicke(1000, 1000);
    Klicke(2000, 1000);
    ASSERT_EQ(Prj().ClsPfad.size(), 1u);
    EXPECT_EQ(Prj().ClsPfad[0]->WkzNr(), 0);
}

TEST_F(LinieWkz, ShiftMakesThePendingSegmentOrthogonalAndCtrlWins)
{
    struct Fall {
        int32_t dx, dy;
        bool ctrl;
        Punkt ende;
    };
    // Pos1 is (10000, 10000).
    const Fall faelle[] = {
        {3000, 1000, false, {13000, 10000}},
        {1000, 1000, false, {10000, 11000}},
        {-1000, 3000, false, {10000, 13000}},
        {3000, 1000, true, {13000, 11000}},
    };
    for (const auto& f : faelle) {
        GrafikWkz::ZustandLeeren();
        Prj().ClsPfad.clear();
        // Shift on the first click changes nothing.
        Taste(MacShift, true);
        Klicke(10000, 10000);
        EXPECT_EQ(L().Pos1, (ModDiverses::PosStruct{10000, 10000}));
        Taste(MacControl, f.ctrl);
        Klicke(10000 + f.dx, 10000 + f.dy);
        Taste(MacControl, false);
        Taste(MacShift, false);
        ASSERT_EQ(Prj().ClsPfad.size(), 1u);
        EXPECT_EQ(Punkte(*Prj().ClsPfad[0]), (std::vector<Punkt>{{10000, 10000}, f.ende})) << f.dx << "," << f.dy;
    }
}

TEST_F(LinieWkz, CtrlOnAnEndExtendsThatPathAtThatEnd)
{
    auto p = Linie(0, {{10000, 10000}, {20000, 10000}, {20000, 20000}});
    // From the first vertex: the new point goes in front.
    CtrlKlicke(10200, 10100);
    EXPECT_EQ(L().LinAnfTyp, 1);
    Klicke(5000, 5000);
    EXPECT_EQ(Punkte(*p).front(), (Punkt{5000, 5000}));
    EXPECT_EQ(p->LastVec(), 3);
    EXPECT_EQ(L().LinAnfTyp, 1);
    Klicke(5000, 1000);
    EXPECT_EQ(Punkte(*p).front(), (Punkt{5000, 1000}));
    // From the last vertex: appended.
    mZeich->CanvZeich_MouseEnter();
    CtrlKlicke(20100, 20300);
    EXPECT_EQ(L().LinAnfTyp, 2);
    Klicke(30000, 20000);
    EXPECT_EQ(Punkte(*p).back(), (Punkt{30000, 20000}));
    EXPECT_EQ(Prj().ClsPfad.size(), 1u);
    EXPECT_EQ(ModContCls::CAktPfad, p);
}

TEST_F(LinieWkz, CtrlOnAMiddleOrClosedVertexStartsANewPathThere)
{
    auto offen = Linie(0, {{10000, 10000}, {20000, 10000}, {20000, 20000}});
    auto zu = Linie(0, {{40000, 5000}, {50000, 5000}, {50000, 15000}, {40000, 5000}});
    ASSERT_EQ(zu->PfadTyp, 1);
    CtrlKlicke(20100, 10100);
    EXPECT_EQ(L().LinAnfTyp, 0);
    Klicke(25000, 25000);
    ASSERT_EQ(Prj().ClsPfad.size(), 3u);
    EXPECT_EQ(Punkte(*Prj().ClsPfad[2]), (std::vector<Punkt>{{20000, 10000}, {25000, 25000}}));
    mZeich->CanvZeich_MouseEnter();
    CtrlKlicke(40000, 5000);
    EXPECT_EQ(L().LinAnfTyp, 0);
    Klicke(45000, 25000);
    ASSERT_EQ(Prj().ClsPfad.size(), 4u);
    EXPECT_EQ(Punkte(*Prj().ClsPfad[3]).front(), (Punkt{40000, 5000}));
    EXPECT_EQ(zu->LastVec(), 3);
    EXPECT_EQ(offen->LastVec(), 2);
}

TEST_F(LinieWkz, CtrlClickOnTheFirstVertexClosesThePolygon)
{
    Klicke(10000, 10000);
    Klicke(20000, 10000);
    Klicke(20000, 20000);
    CtrlKlicke(10100, 10100);
    ASSERT_EQ(Prj().ClsPfad.size(), 1u);
    const auto& p = *Prj().ClsPfad[0];
    EXPECT_EQ(Punkte(p), (std::vector<Punkt>{{10000, 10000}, {20000, 10000}, {20000, 20000}, {10000, 10000}}));
    EXPECT_EQ(p.PfadTyp, 1);
    EXPECT_EQ(p.IstKeineInsel, 0);
    // The closing vertex is a vertex of its own.
    EXPECT_NE(p.CVec.front(), p.CVec.back());
    EXPECT_TRUE(L().LinAnf);
}

TEST_F(LinieWkz, JoiningTwoPathsKeepsTheNewSegmentBetweenTheClickedEnds)
{
    // P runs A (5000, 5000) .. B (15000, 5000), Q runs C (5000, 20000) .. D (15000, 20000).
    struct Fall {
        const char* name;
        Punkt start, ende;
        std::vector<Punkt> erwartet;
    };
    const Punkt A{5000, 5000}, B{15000, 5000}, C{5000, 20000}, D{15000, 20000};
    const Fall faelle[] = {
        {"end P to start Q", B, C, {A, B, C, D}},
        {"start P to start Q", A, C, {D, C, A, B}},
        {"end P to end Q", B, D, {A, B, D, C}},
        {"start P to end Q", A, D, {C, D, A, B}},
    };
    for (const auto& f : faelle) {
        GrafikWkz::ZustandLeeren();
        Prj().ClsPfad.clear();
        auto vorne = Linie(0, {{40000, 25000}, {50000, 25000}});
        auto p = Linie(0, {A, B});
        auto q = Linie(0, {C, D});
        auto hinten = Linie(0, {{40000, 28000}, {50000, 28000}});
        CtrlKlicke(f.start.x, f.start.y);
        CtrlKlicke(f.ende.x, f.ende.y);
        ASSERT_EQ(Prj().ClsPfad.size(), 3u) << f.name;
        EXPECT_EQ(Prj().ClsPfad[1], p) << f.name;
        EXPECT_EQ(Prj().ClsPfad[2], hinten) << f.name;
        EXPECT_EQ(Punkte(*p), f.erwartet) << f.name;
        EXPECT_EQ(PfadNummern(), (std::vector<int32_t>{0, 1, 2}));
        EXPECT_EQ(ModContCls::CAktPfad, p);
        EXPECT_TRUE(L().LinAnf) << f.name;
    }
}

TEST_F(LinieWkz, EndsThatHaveNoActionLeaveTheLinePending)
{
    auto p = Linie(0, {{10000, 10000}, {20000, 10000}});
    // A free start ended by a Ctrl click on a path end adds nothing.
    Klicke(30000, 25000);
    CtrlKlicke(20000, 10000);
    EXPECT_EQ(Prj().ClsPfad.size(), 1u);
    EXPECT_EQ(p->LastVec(), 1);
    EXPECT_FALSE(L().LinAnf);
    EXPECT_EQ(L().Pos1, (ModDiverses::PosStruct{30000, 25000}));
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    // The very end the line started from: no join of a path with itself.
    mZeich->CanvZeich_MouseEnter();
    CtrlKlicke(20000, 10000);
    CtrlKlicke(20000, 10000);
    EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{10000, 10000}, {20000, 10000}}));
    EXPECT_EQ(Prj().ClsPfad.size(), 1u);
    EXPECT_FALSE(L().LinAnf);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
}

TEST_F(LinieWkz, HelpLineSnapIsStrictlyInsideTheRadiusAndMarked)
{
    ASSERT_EQ(mZ->SnapRadius, 600);
    auto p = Linie(0, {{20000, 15000}, {30000, 15000}});
    Prj().HilfLin[0][3] = 10000;
    Prj().HilfLin[1][0] = 5000;
    Taste(MacControl, true);
    // 500 from both lines: their crossing, a free point, even beside a path end.
    Zeige(5500, 10500);
    EXPECT_EQ(L().Pos, (ModDiverses::PosStruct{5000, 10000}));
    EXPECT_EQ(L().LinTyp, 0);
    EXPECT_EQ(mZ->PfadNr, -1);
    // The 10-pixel square about the point.
    EXPECT_EQ(mBild.pixel(Px(5000) - 5, Py(10000) - 5), qRgb(0, 0, 0));
    EXPECT_EQ(mBild.pixel(Px(5000) + 4, Py(10000) + 4), qRgb(0, 0, 0));
    EXPECT_EQ(mBild.pixel(Px(5000) + 5, Py(10000) + 4), qRgb(255, 255, 255));
    // Exactly at the radius the help line does not catch: the nearest vertex does.
    Zeige(5600, 10600);
    EXPECT_EQ(L().Pos, (ModDiverses::PosStruct{20000, 15000}));
    EXPECT_EQ(L().LinTyp, 1);
    EXPECT_EQ(mFelder[0], "X 20.00");
    // A click on the help line after a pass that caught a path end is free.
    Zeige(5500, 10000);
    Druecke(5500, 10000);
    Loslassen(5500, 10000);
    Taste(MacControl, false);
    EXPECT_EQ(L().LinAnfTyp, 0);
    EXPECT_EQ(L().Pos1, (ModDiverses::PosStruct{5000, 10000}));
}

TEST_F(LinieWkz, LeavingTheCanvasAndEscapeDropThePendingLine)
{
    Klicke(10000, 10000);
    mZeich->CanvZeich_MouseExit();
    EXPECT_TRUE(L().LinAnf);
    Klicke(10000, 10000);
    Escape();
    EXPECT_TRUE(L().LinAnf);
    Klicke(10000, 10000);
    mZeich->CanvZeich_MouseEnter();
    EXPECT_TRUE(L().LinAnf);
    // The next click is a first click again.
    Klicke(20000, 20000);
    EXPECT_TRUE(Prj().ClsPfad.empty());
    // The rubber segment follows the pointer while a line is pending.
    Zeige(30000, 20000);
    EXPECT_EQ(mBild.pixel(Px(25000), Py(20000)), qRgb(0, 0, 0));
}

TEST_F(LinieWkz, PendingLineOfAPathThatLeftTheProjectIsDropped)
{
    // The project model's file steps, on this project.
    const auto prj = ModContCls::CPrj;
    ModClass::PrjModellAnbinden();
    ModContCls::CPrj = prj;
    // Only a project that has a file takes a copy back.
    ModDiverses::PrjDateiName = QStringLiteral("/kein/Ordner/Linie.Kavel");
    ModDiverses::ZurueckBakLoeschen();
    ModDiverses::ZurueckBakErstellen();
    Klicke(10000, 10000);
    Klicke(20000, 10000);
    ASSERT_EQ(Prj().ClsPfad.size(), 1u);
    const auto alt = Prj().ClsPfad[0];
    ASSERT_FALSE(L().LinAnf);
    // The undo brings the project back without the path.
    ASSERT_TRUE(ModDiverses::ZurueckBakHolen());
    ASSERT_TRUE(ModContCls::CPrj);
    const size_t vorher = ModContCls::CPrj->ClsPfad.size();
    // Without a paint pass the click itself drops the line and adds nothing.
    Loslassen(30000, 10000);
    EXPECT_TRUE(L().LinAnf);
    EXPECT_EQ(alt->LastVec(), 1);
    EXPECT_EQ(ModContCls::CPrj->ClsPfad.size(), vorher);
    EXPECT_EQ(vorher, 0u);
    ModDiverses::ZurueckBakLoeschen();
    ModDiverses::PrjModell = {};
}
