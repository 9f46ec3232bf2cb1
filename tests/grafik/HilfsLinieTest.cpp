// Help lines (modes 10 and 11) through the edit canvas.
#include "GrafikUmgebung.h"

#include <QTableWidget>

using namespace GrafikTest;

namespace {

class HilfsLinieWkz : public GrafikFixture {
protected:
    // A click whose pointer position is set to the micrometre after the move.
    void KlickeGenau(int32_t x, int32_t y)
    {
        mZeich->CanvZeich_MouseMove(Px(x), Py(y));
        mZ->MausMmX = x;
        mZ->MausMmY = y;
        Malen();
        Druecke(x, y);
        Loslassen(x, y);
    }
    std::array<int32_t, 5> H() const { return ModContCls::CPrj->HilfLin[0]; }
    std::array<int32_t, 5> V() const { return ModContCls::CPrj->HilfLin[1]; }
};

}

TEST_F(HilfsLinieWkz, ClickAddsALineRoundedTowardZeroInTheFirstFreeSlot)
{
    ModDiverses::ZeichFkt = 10;
    Prj().HilfLin[0] = {1000, -1, 3000, -1, -1};
    KlickeGenau(7000, 25437);
    EXPECT_EQ(H(), (std::array<int32_t, 5>{1000, 25430, 3000, -1, -1}));
    EXPECT_EQ(mSeite->ListHilfLin[0]->item(1, 0)->text(), "25.43");
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(mZ->MausKey, 0);
    // Below zero the rounding goes toward zero as well; vertical lines are
    // kept in their own row.
    ModDiverses::ZeichFkt = 11;
    KlickeGenau(-4567, 12345);
    EXPECT_EQ(V(), (std::array<int32_t, 5>{-4560, -1, -1, -1, -1}));
    KlickeGenau(7, 12345);
    EXPECT_EQ(V()[1], 0);
}

TEST_F(HilfsLinieWkz, ClickWithinTheSnapRadiusRemovesTheFirstLineInReach)
{
    ModDiverses::ZeichFkt = 10;
    ASSERT_EQ(mZ->SnapRadius, 600);
    Prj().HilfLin[0] = {-1, 20300, 19800, 5000, -1};
    // Exactly at the radius still removes; the lowest slot in reach goes.
    KlickeGenau(1000, 20900);
    EXPECT_EQ(H(), (std::array<int32_t, 5>{-1, -1, 19800, 5000, -1}));
    KlickeGenau(1000, 20000);
    EXPECT_EQ(H(), (std::array<int32_t, 5>{-1, -1, -1, 5000, -1}));
    // Near 0 with free slots a line is added; a free slot is never removed.
    KlickeGenau(1000, 300);
    EXPECT_EQ(H(), (std::array<int32_t, 5>{300, -1, -1, 5000, -1}));
    EXPECT_EQ(mSeite->ListHilfLin[0]->item(0, 0)->text(), ".30");
    EXPECT_EQ(mSeite->ListHilfLin[0]->item(2, 0)->text(), "");
}

TEST_F(HilfsLinieWkz, FiveLinesInUseAndNoneInReachChangeNothing)
{
    ModDiverses::ZeichFkt = 10;
    const std::array<int32_t, 5> voll{1000, 3000, 5000, 7000, 9000};
    Prj().HilfLin[0] = voll;
    mSeite->DatenAnzeigen();
    mSeite->ListHilfLin[0]->item(0, 0)->setText(QStringLiteral("x"));
    KlickeGenau(1000, 20000);
    EXPECT_EQ(H(), voll);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    // No refresh of the lists either.
    EXPECT_EQ(mSeite->ListHilfLin[0]->item(0, 0)->text(), "x");
    // The vertical row is counted apart.
    ModDiverses::ZeichFkt = 11;
    KlickeGenau(20000, 20000);
    EXPECT_EQ(V()[0], 20000);
}

TEST_F(HilfsLinieWkz, PreviewRunsAcrossTheCanvasAndCtrlTakesTheNearestVertex)
{
    auto p = Linie(0, {{20000, 15000}, {30000, 15000}});
    ModDiverses::ZeichFkt = 11;
    Zeige(10000, 5000);
    EXPECT_EQ(mBild.pixel(Px(10000), 0), qRgb(0, 0, 0));
    EXPECT_EQ(mBild.pixel(Px(10000), 399), qRgb(0, 0, 0));
    EXPECT_EQ(mFelder[0], "X 10.00");
    ModDiverses::ZeichFkt = 10;
    Taste(MacControl, true);
    Zeige(10000, 5000);
    Taste(MacControl, false);
    EXPECT_EQ(mBild.pixel(0, Py(15000)), qRgb(0, 0, 0));
    EXPECT_EQ(mBild.pixel(799, Py(15000)), qRgb(0, 0, 0));
    // The read-out keeps the pointer.
    EXPECT_EQ(mFelder[1], "Y 5.00");
    Druecke(10000, 5000);
    Loslassen(10000, 5000);
    EXPECT_EQ(H()[0], 15000);
    // A guitar-neck path is no target of the Ctrl snap.
    p->IstSpezFkt = 3;
    ModDiverses::ZeichFkt = 11;
    Taste(MacControl, true);
    Zeige(10000, 5000);
    Taste(MacControl, false);
    Druecke(10000, 5000);
    Loslassen(10000, 5000);
    EXPECT_EQ(V()[0], 10000);
}

TEST_F(HilfsLinieWkz, ThePressDoesNothingOnlyTheReleaseActs)
{
    ModDiverses::ZeichFkt = 10;
    Zeige(1000, 20000);
    Druecke(1000, 20000);
    EXPECT_EQ(H()[0], -1);
    Loslassen(1000, 20000);
    EXPECT_EQ(H()[0], 20000);
}
