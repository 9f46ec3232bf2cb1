// The display texts in which the edit pages show a path's machining values.
#include "PfadTestHilfe.h"

#include "core/ModEingabe.h"

using namespace PfadTest;
using ModClass::ClassPfad;

namespace {

class PfadAnzeige : public PfadFixture {
protected:
    void SetUp() override
    {
        PfadFixture::SetUp();
        Sprache(0);
    }
    void TearDown() override
    {
        Sprache(0);
        PfadFixture::TearDown();
    }
    static void Sprache(int32_t spr)
    {
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
    }
};

}

TEST_F(PfadAnzeige, NumbersFromTheOverrideOrTheToolPreset)
{
    auto& w = Wkz(3);
    w.VorgTiefe = 5000;
    w.VorgAbstechen = 1500;
    w.VorgSchlichtXY = 200;
    w.VorgSchlichtZ = 100;
    w.VorgEckeAbrunden = 2500;
    ClassPfad p;
    p.WkzUebernehmen(3);
    EXPECT_EQ(p.DatTiefe(), "5.00");
    EXPECT_EQ(p.DatAbstechen(), "1.50");
    EXPECT_EQ(p.DatSchlichtXY(), ".20");
    EXPECT_EQ(p.DatSchlichtZ(), ".10");
    EXPECT_EQ(p.DatEckeAbrunden(), "2.50");

    p.SetWkzTiefe(12345);
    p.SetWkzAbstechen(0);
    p.SetWkzSchlichtXY(300);
    p.SetWkzSchlichtZ(-2000);
    p.SetWkzEckeAbrunden(1000);
    EXPECT_EQ(p.DatTiefe(), "12.35");
    EXPECT_EQ(p.DatAbstechen(), ".00");
    EXPECT_EQ(p.DatSchlichtXY(), ".30");
    EXPECT_EQ(p.DatSchlichtZ(), "-2.00");
    EXPECT_EQ(p.DatEckeAbrunden(), "1.00");
}

TEST_F(PfadAnzeige, FinishingXYShowsTheStoredValueAlsoOnTheContour)
{
    ClassPfad p;
    p.WkzFrsPos = 0;
    p.SetWkzSchlichtXY(300);
    EXPECT_EQ(p.WkzSchlichtXY(), 0);
    EXPECT_EQ(p.DatSchlichtXY(), ".30");
}

TEST_F(PfadAnzeige, DepthPresetComesFromTheBoundToolOthersFromTheTable)
{
    ClassPfad p;
    p.WkzUebernehmen(2);
    Wkz(2).VorgTiefe = 1000;
    Wkz(2).VorgAbstechen = 1000;
    ModContCls::ClsWkz[2] = std::make_shared<ModClass::ClassWkz>(2);
    Wkz(2).VorgTiefe = 3000;
    Wkz(2).VorgAbstechen = 3000;
    EXPECT_EQ(p.DatTiefe(), "1.00");
    EXPECT_EQ(p.DatAbstechen(), "3.00");
}

TEST_F(PfadAnzeige, RapidDepthZeroIsWrittenOut)
{
    ClassPfad p;
    EXPECT_EQ(p.DatEilTiefe(), "0.00");
    p.WkzEilTiefe = 3000;
    EXPECT_EQ(p.DatEilTiefe(), "3.00");
    p.WkzEilTiefe = 500;
    EXPECT_EQ(p.DatEilTiefe(), ".50");
}

TEST_F(PfadAnzeige, InnerCornerWords)
{
    struct Fall {
        int32_t override, vorgabe;
        const char *de, *en;
    };
    const Fall faelle[] = {
        {-1, 5, "Wkz.Ein", "Tool On"},
        {-1, 0, "Wkz.Aus", "Tool Off"},
        {0, 5, "Immer Aus ", "Always Off "},
        {1, 0, "Immer Ein ", "Always On "},
        {-7, 0, "Immer Ein ", "Always On "},
    };
    for (const auto& f : faelle) {
        Wkz(0).VorgEckeInnen = f.vorgabe;
        ClassPfad p;
        p.SetWkzEckeInnen(f.override);
        Sprache(0);
        EXPECT_EQ(p.DatEckeInnen(), f.de);
        Sprache(1);
        EXPECT_EQ(p.DatEckeInnen(), f.en);
    }
}

TEST_F(PfadAnzeige, PostProcessingShortTexts)
{
    Wkz(1).VorgNachBearb = 2;
    ClassPfad p;
    p.WkzUebernehmen(1);
    EXPECT_EQ(p.DatNachBearb(), "Wkz:Abst-Rückw");
    Sprache(1);
    EXPECT_EQ(p.DatNachBearb(), "Tool:CutOff-Rev");
    p.mWkzNachBearb = 3;
    EXPECT_EQ(p.DatNachBearb(), "Ready-Forwd");
    Sprache(0);
    EXPECT_EQ(p.DatNachBearb(), "Fert-Vorw");
    p.mWkzNachBearb = 0;
    EXPECT_EQ(p.DatNachBearb(), "Aus");
}
