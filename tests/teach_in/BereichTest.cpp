// The teach area and the test of the machine position against it, also as
// the milling page's zero-point mode and the live display reach them.
#include "TeachInUmgebung.h"

#include "model/ClassWkzWechsler.h"

using namespace TeachInTest;

class Bereich : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // Zero point in the middle of a 100 x 60 mm sheet; travel 300 x 200 mm.
        prj->GesMat = {100000, 60000};
        prj->NullpunktTyp = 4;
    }
};

TEST_F(Bereich, AreaFromTheZeroPointTheMaterialAndTheTravel)
{
    panel->TeachBereichBerechnen(false);
    EXPECT_EQ(panel->TeachPosRahmen, (std::array<int32_t, 6>{50000, 30000, 250000, 170000, 200000, 140000}));
    EXPECT_EQ(panel->TeachMatOfs, (ModDiverses::PosStruct{50000, 30000}));
    std::array<int32_t, 6> r{};
    ASSERT_TRUE(ModMaschine::Seite.TeachPosRahmen(r));
    EXPECT_EQ(r, panel->TeachPosRahmen);

    // A tool changer shortens the usable X travel.
    auto ww = std::make_shared<ModClass::ClassWkzWechsler>();
    ww->Typ = 1;
    ww->PosMaxWegXY = 240000;
    ModContCls::CWW = ww;
    panel->TeachBereichBerechnen(false);
    ModContCls::CWW.reset();
    EXPECT_EQ(panel->TeachPosRahmen[2], 190000);
}

TEST_F(Bereich, PositionTestWithInclusiveBounds)
{
    const struct {
        int32_t x, y;
        int32_t xok, yok;
        bool ok;
        ModDiverses::PosStruct mat;
    } faelle[] = {
        {50000, 30000, 0, 0, true, {0, 0}},
        {250000, 170000, 0, 0, true, {200000, 140000}},
        {120000, 40000, 0, 0, true, {70000, 10000}},
        {49999, 100000, -1, 0, false, {70000, 10000}},
        {250001, 100000, 1, 0, false, {70000, 10000}},
        {100000, 29999, 0, -1, false, {70000, 10000}},
        {100000, 170001, 0, 1, false, {70000, 10000}},
        {0, 300000, -1, 1, false, {70000, 10000}},
    };
    panel->TeachBereichBerechnen(false);
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << "," << f.y);
        ModMaschine::M_Pos = {f.x, f.y, 0};
        ButOk = -1;
        ModMaschine::Seite.TeachPosTesten();
        EXPECT_EQ(panel->TeachPosXok, f.xok);
        EXPECT_EQ(panel->TeachPosYok, f.yok);
        EXPECT_EQ(panel->NullpPosOk, f.ok);
        EXPECT_EQ(ModMaschine::Seite.NullpPosOk(), f.ok);
        EXPECT_EQ(ButOk, f.ok ? 1 : 0) << "the take-over button is enabled exactly inside";
        EXPECT_EQ(panel->TeachMatPos, f.mat) << "outside, the last taught position stays";
    }
}

TEST_F(Bereich, MaterialLargerThanTheTravelRefusesEveryPosition)
{
    prj->GesMat = {400000, 60000};
    panel->TeachBereichBerechnen(false);
    ASSERT_LT(panel->TeachPosRahmen[2], panel->TeachPosRahmen[0]);
    for (int32_t x : {-100000, 0, 100000, 150000, 200000, 400000}) {
        ModMaschine::M_Pos = {x, 50000, 0};
        panel->TeachPosTesten();
        EXPECT_EQ(panel->TeachPosXok, x < 200000 ? -1 : 1) << x;
        EXPECT_FALSE(panel->NullpPosOk);
    }
}

TEST_F(Bereich, ComputingWithoutTestClearsTheMarksOnly)
{
    ModMaschine::M_Pos = {0, 0, 0};
    panel->TeachBereichBerechnen(true);
    EXPECT_EQ(panel->TeachPosXok, -1);
    EXPECT_EQ(panel->TeachPosYok, -1);
    ModMaschine::M_Pos = {100000, 100000, 0};
    panel->TeachBereichBerechnen(true);
    ASSERT_TRUE(panel->NullpPosOk);
    ModMaschine::M_Pos = {0, 0, 0};
    ButOk = -1;
    panel->TeachBereichBerechnen(false);
    EXPECT_EQ(panel->TeachPosXok, 0);
    EXPECT_EQ(panel->TeachPosYok, 0);
    EXPECT_TRUE(panel->NullpPosOk);
    EXPECT_EQ(ButOk, -1);
}

TEST_F(Bereich, TheMillingPagesZeroPointModeTeachesFromTheProjectsPosition)
{
    prj->MatPos = {11000, 22000};
    ModMaschine::M_Pos = {10, 20, 0};
    frs->FrsModus(2);
    EXPECT_EQ(panel->TeachMatPos, (ModDiverses::PosStruct{11000, 22000}));
    EXPECT_FALSE(panel->NullpPosOk);
    EXPECT_TRUE(panel->TimerKeyTeach->isActive());
    EXPECT_FALSE(panel->TimerKeyFrs->isActive());
    int32_t x = 0, y = 0;
    ASSERT_TRUE(ModMaschine::Seite.TeachMatPos(x, y));
    EXPECT_EQ(x, 11000);
    EXPECT_EQ(y, 22000);

    ModMaschine::M_Pos = {60000, 35000, 0};
    frs->FrsModus(2);
    EXPECT_TRUE(panel->NullpPosOk);
    EXPECT_EQ(panel->TeachMatPos, (ModDiverses::PosStruct{10000, 5000}));

    // A run mode polls the milling keys instead.
    frs->FrsModus(3);
    EXPECT_FALSE(panel->TimerKeyTeach->isActive());
    EXPECT_TRUE(panel->TimerKeyFrs->isActive());
    frs->FrsModus(0);
    EXPECT_FALSE(panel->TimerKeyFrs->isActive());
}
