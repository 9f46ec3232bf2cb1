// Path moving (mode 5) and path deleting (mode 7) through the edit canvas.
#include "GrafikUmgebung.h"

#include "model/ClassWkzBereich.h"
#include "text/ClassText.h"

using namespace GrafikTest;

namespace {

class PfadWkz : public GrafikFixture {};

}

TEST_F(PfadWkz, DragMovesThePathByTheOffsetKeptOnTheSheet)
{
    ModDiverses::ZeichFkt = 5;
    struct Fall {
        const char* name;
        int32_t dx, dy;
        bool shift;
        Punkt erster;
    };
    // The path's box runs from (10000, 10000) to (20000, 15000); the sheet is 60 x 30 mm.
    const Fall faelle[] = {
        {"free", 5000, 3000, false, {15000, 13000}},
        {"past the right edge", 50000, 0, false, {50000, 10000}},
        {"past the bottom", 0, -20000, false, {10000, 0}},
        {"shift, mostly x", 5000, 3000, true, {15000, 10000}},
        {"shift, equal", 3000, 3000, true, {10000, 13000}},
    };
    for (const auto& f : faelle) {
        Prj().ClsPfad.clear();
        auto p = Linie(0, {{10000, 10000}, {20000, 10000}, {20000, 15000}});
        auto anderer = Linie(0, {{40000, 25000}, {50000, 25000}});
        Taste(MacShift, f.shift);
        Ziehe(11000, 11000, 11000 + f.dx, 11000 + f.dy);
        Taste(MacShift, false);
        EXPECT_EQ(Punkte(*p).front(), f.erster) << f.name;
        EXPECT_EQ(Punkte(*anderer).front(), (Punkt{40000, 25000}));
        EXPECT_EQ(ModContCls::CAktPfad, p);
        EXPECT_EQ(p->CDimKontur->Links, f.erster.x) << f.name;
        EXPECT_EQ(mZ->MausKey, 0);
    }
    EXPECT_GE(mProjektSeite, 5);
}

TEST_F(PfadWkz, APathPartlyOffTheSheetIsPulledOnByAnyDrag)
{
    ModDiverses::ZeichFkt = 5;
    auto p = Linie(0, {{-5000, 10000}, {5000, 10000}});
    Ziehe(0, 10000, -2000, 10000);
    EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{0, 10000}, {10000, 10000}}));
}

TEST_F(PfadWkz, PressAndReleaseWithoutADragMoveNothingButTakeThePath)
{
    ModDiverses::ZeichFkt = 5;
    auto erster = Linie(0, {{5000, 5000}, {8000, 5000}});
    auto p = Linie(0, {{20000, 10000}, {30000, 10000}});
    Zeige(21000, 11000);
    Druecke(21000, 11000);
    mZeich->CanvZeich_MouseDrag(Px(21000) + 6, Py(11000) - 6);
    Malen();
    Loslassen(21600, 11600);
    EXPECT_EQ(Punkte(*p).front(), (Punkt{20000, 10000}));
    EXPECT_EQ(ModContCls::CAktPfad, p);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    // Once the drag has started, a release back near the press point moves
    // the path by what is left.
    Zeige(21000, 11000);
    Druecke(21000, 11000);
    mZeich->CanvZeich_MouseDrag(Px(21000) + 20, Py(11000));
    Malen();
    mZeich->CanvZeich_MouseDrag(Px(21000) + 1, Py(11000));
    Malen();
    Loslassen(21100, 11000);
    EXPECT_EQ(Punkte(*p).front(), (Punkt{20100, 10000}));
    EXPECT_EQ(Punkte(*erster).front(), (Punkt{5000, 5000}));
}

TEST_F(PfadWkz, DragPreviewFollowsThePointerUntilTheRelease)
{
    ModDiverses::ZeichFkt = 5;
    auto p = Linie(0, {{10000, 10000}, {20000, 10000}});
    Zeige(10000, 10000);
    EXPECT_EQ(mBild.pixel(Px(15000), Py(10000)), qRgb(0, 0, 0));
    Druecke(10000, 10000);
    mZeich->CanvZeich_MouseDrag(Px(10000), Py(20000));
    Malen();
    EXPECT_EQ(mBild.pixel(Px(15000), Py(20000)), qRgb(0, 0, 0));
    EXPECT_EQ(mFelder[1], "Y 10.00");
    EXPECT_EQ(Punkte(*p).front(), (Punkt{10000, 10000}));
    Loslassen(10000, 20000);
    EXPECT_EQ(Punkte(*p).front(), (Punkt{10000, 20000}));
}

TEST_F(PfadWkz, NothingMovesInASpecialGroupOrAfterAnIgnoredPress)
{
    ModDiverses::ZeichFkt = 5;
    auto p = Linie(0, {{10000, 10000}, {20000, 10000}});
    auto aktuell = Linie(0, {{40000, 20000}, {50000, 20000}});
    // A move of the other path first: the tool has a path from a press.
    Ziehe(50000, 20000, 50000, 21000);
    ASSERT_EQ(Punkte(*aktuell).front(), (Punkt{40000, 21000}));
    ModDiverses::PrjGeandert = false;
    ModContCls::CAktGrp->IstSpezFkt = 4;
    Zeige(10000, 10000);
    EXPECT_EQ(Schwarz(), 0);
    Ziehe(10000, 10000, 15000, 15000);
    ModContCls::CAktGrp->IstSpezFkt = 0;
    EXPECT_EQ(Punkte(*p).front(), (Punkt{10000, 10000}));
    // The drag after the ignored press must not move the current path either.
    EXPECT_EQ(Punkte(*aktuell).front(), (Punkt{40000, 21000}));
    EXPECT_FALSE(ModDiverses::PrjGeandert);
}

TEST_F(PfadWkz, CirclesAndClosedPathsMoveToo)
{
    ModDiverses::ZeichFkt = 5;
    auto kreis = Linie(0, {{10000, 10000}});
    ASSERT_EQ(kreis->PfadTyp, 2);
    Ziehe(10000, 10000, 12000, 13000);
    EXPECT_EQ(Punkte(*kreis), (std::vector<Punkt>{{12000, 13000}}));
}

TEST_F(PfadWkz, DeletingRenumbersAndTakesTheRangesFirstPath)
{
    ModDiverses::ZeichFkt = 7;
    auto a = Linie(0, {{5000, 5000}, {8000, 5000}});
    auto b = Linie(0, {{20000, 10000}, {30000, 10000}});
    auto c = Linie(0, {{40000, 20000}, {50000, 20000}});
    Prj().CAktWB = std::make_shared<ModClass::ClassWkzBereich>();
    Prj().CAktWB->Von = 0;
    // A click far from every path still deletes the nearest one.
    Zeige(25000, 3000);
    EXPECT_EQ(mZ->CPfad, b);
    Druecke(25000, 3000);
    Loslassen(25000, 3000);
    ASSERT_EQ(Prj().ClsPfad.size(), 2u);
    EXPECT_EQ(Prj().ClsPfad[1], c);
    EXPECT_EQ(c->PfadNr, 1);
    EXPECT_EQ(ModContCls::CAktPfad, a);
    EXPECT_EQ(mZ->PfadNr, -1);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(mProjektSeite, 1);
    // A second release without a hover deletes nothing.
    Loslassen(25000, 3000);
    EXPECT_EQ(Prj().ClsPfad.size(), 2u);
}

TEST_F(PfadWkz, AfterADeleteAnInvalidRangeStartTakesTheGroupsFirstPath)
{
    ModDiverses::ZeichFkt = 7;
    auto fremd = Linie(1, {{5000, 5000}, {8000, 5000}});
    auto a = Linie(0, {{20000, 10000}, {30000, 10000}});
    auto b = Linie(0, {{40000, 20000}, {50000, 20000}});
    Prj().ClsGrp.push_back(std::make_shared<ModClass::ClassGruppe>());
    Prj().ClsGrp[1]->GrpNr = 1;
    Prj().CAktWB = std::make_shared<ModClass::ClassWkzBereich>();
    Prj().CAktWB->Von = 2;
    Klicke(50000, 20000);
    ASSERT_EQ(Prj().ClsPfad.size(), 2u);
    EXPECT_EQ(ModContCls::CAktPfad, a);
    EXPECT_EQ(fremd->PfadNr, 0);
}

TEST_F(PfadWkz, DeletingTheOnlyPathOfAGroupDeletesTheGroup)
{
    ModDiverses::ZeichFkt = 7;
    auto grp1 = std::make_shared<ModClass::ClassGruppe>();
    grp1->GrpNr = 1;
    auto grp2 = std::make_shared<ModClass::ClassGruppe>();
    grp2->GrpNr = 2;
    Prj().ClsGrp.push_back(grp1);
    Prj().ClsGrp.push_back(grp2);
    auto null = Linie(0, {{40000, 20000}, {50000, 20000}});
    auto einzig = Linie(1, {{10000, 10000}, {20000, 10000}});
    auto hoeher = Linie(2, {{30000, 5000}, {35000, 5000}});
    ModContCls::CAktGrp = grp1;
    Klicke(10000, 10000);
    ASSERT_EQ(Prj().ClsGrp.size(), 2u);
    EXPECT_EQ(Prj().ClsGrp[1], grp2);
    EXPECT_EQ(hoeher->GrpNr, 1);
    EXPECT_EQ(Prj().ClsPfad.size(), 2u);
    EXPECT_EQ(PfadNummern(), (std::vector<int32_t>{0, 1}));
}

TEST_F(PfadWkz, SpecialPathsAreNotDeleted)
{
    ModDiverses::ZeichFkt = 7;
    auto hals = Linie(0, {{10000, 10000}, {20000, 10000}});
    auto anderer = Linie(0, {{40000, 20000}, {50000, 20000}});
    hals->IstSpezFkt = 3;
    Zeige(10000, 10000);
    EXPECT_EQ(mZ->CPfad, hals);
    EXPECT_EQ(Schwarz(), 0);
    Druecke(10000, 10000);
    Loslassen(10000, 10000);
    EXPECT_EQ(Prj().ClsPfad.size(), 2u);
    // A fret-board path is no candidate at all: the other path is.
    hals->IstSpezFkt = 1;
    Zeige(10000, 10000);
    EXPECT_EQ(mZ->CPfad, anderer);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
}
