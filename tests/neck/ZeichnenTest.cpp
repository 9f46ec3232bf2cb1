// The neck drawing itself in plan: outline with corner circles, roughing
// pattern and finishing lines, with offsets and in the tool's or the
// caller's colour.
#include "HalsLeinwand.h"

#include "app/ModFarben.h"

namespace HalsTest {
namespace {

using namespace TestZeichnen;
using Pos3d = ModDiverses::Pos3dStruct;

const QColor Rot(255, 0, 0);
const QColor Blau(0, 0, 255);
const QColor Hellgrau(192, 192, 192);

// One pixel is 1000 um; (x, y) lies at pixel (x / 1000, (100000 - y) / 1000).
class Zeichnen : public HalsLeinwand {
protected:
    void SetUp() override
    {
        HalsFixture::SetUp();
        mFarbTab = ModZeich::FarbTab;
        ModZeich::FarbTab = {QColor(0, 0, 0), Blau};
        RadiusFraeser(4, 3000);
        Wkz(4).Farbe = 1;
        auto& h = Hals();
        h.SetWkzNr(4);
        h.RandLinks = 20000;
        h.HalsLaenge = 100000;
        h.Abstand = {20000, 12000};
        h.KonturBreite = {40000, 56000};
        LeinwandOeffnen(1000.0f, 100000);
        maler->setPen(QPen(Rot));
    }
    void TearDown() override
    {
        ModZeich::FarbTab = mFarbTab;
        HalsLeinwand::TearDown();
    }
    std::vector<QRect> Ovale(const QColor& c) { return Striche(Strich::Oval, c); }
    static QRect L(int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); }

    std::vector<QColor> mFarbTab;
};

TEST_F(Zeichnen, RoughingPatternJoinsTheSectionsAlternately)
{
    auto& h = Hals();
    h.AnzQuer = 3;
    h.AnzQuerPos = 2;
    h.QPosX = {20000, 50000, 80000, 110000};
    h.QPos.clear();
    for (int32_t i = 0; i <= 3; ++i)
        h.QPos.push_back({{10000 + 1000 * i, 0, 0}, {20000, 0, 0}, {60000 + 1000 * i, 0, 0}});
    h.AnzeigNormSchrupp(0, 0, true);
    const std::vector<QRect> erwartet = {
        L(20, 90, 20, 40), L(20, 40, 50, 39),   // section 0, joined at the upper row end
        L(50, 89, 50, 39), L(50, 89, 80, 88),   // section 1, joined at the lower row end
        L(80, 88, 80, 38), L(80, 38, 110, 37),
        L(110, 87, 110, 37),
    };
    EXPECT_EQ(Linien(Blau), erwartet);
    EXPECT_TRUE(Linien(Rot).empty());

    // A single section: one line across, no connector.
    geraet.engine.striche.clear();
    h.AnzQuer = 0;
    h.QPosX.resize(1);
    h.QPos.resize(1);
    maler->setPen(QPen(Rot));
    h.AnzeigNormSchrupp(0, 0, false);
    EXPECT_EQ(Linien(Rot), (std::vector<QRect>{L(20, 90, 20, 40)}));
}

TEST_F(Zeichnen, FinishingLinesOverTheWholeNeckAtTheCopysPlace)
{
    auto& h = Hals();
    h.AnzPos = 2;
    h.Pos[0][0] = {{21000, 0, 0}, {40000, 0, 0}, {59000, 0, 0}};
    h.Pos[0][1] = {{13000, 0, 0}, {40000, 0, 0}, {67000, 0, 0}};
    h.AnzeigNormSchlicht(200000, 0, false);
    const std::vector<QRect> erwartet = {L(220, 79, 320, 87), L(220, 60, 320, 60), L(220, 41, 320, 33)};
    EXPECT_EQ(Linien(Rot), erwartet);
}

TEST_F(Zeichnen, OutlineInTheToolColourWithGreyCornerCircles)
{
    auto& h = Hals();
    h.AnzPos = 1;
    h.Pos[0][0] = {{21000, 0, 0}, {59000, 0, 0}};
    h.Pos[0][1] = {{13000, 0, 0}, {67000, 0, 0}};
    h.AnzeigenUmrisse(0, 0, true);
    // MindRandY 9 mm, Rad 3 mm: corners at y 11, 69 (profile 0) and 3, 77.
    const auto blau = Linien(Blau);
    ASSERT_GE(blau.size(), 4u);
    EXPECT_EQ(blau[0], L(20, 92, 120, 100));  // lower edge, Rad below the corners
    EXPECT_EQ(blau[1], L(20, 28, 120, 20));   // upper edge
    EXPECT_EQ(blau[2], L(17, 89, 17, 31));    // left edge
    EXPECT_EQ(blau[3], L(123, 97, 123, 23));  // right edge
    EXPECT_GT(blau.size(), 4u) << "the corner arcs";
    const auto kreise = Ovale(Hellgrau);
    ASSERT_EQ(kreise.size(), 4u);
    // The cutter on the first and the last sample of each end: the view's
    // own circles of radius Rad there.
    geraet.engine.striche.clear();
    maler->setPen(QPen(Hellgrau));
    for (const auto& [x, y] : {std::pair{20000, 21000}, {120000, 13000}, {20000, 59000}, {120000, 67000}})
        zeich->Z_KreisMM(x, y, 3000);
    EXPECT_EQ(kreise, Ovale(Hellgrau));
    EXPECT_TRUE(Linien(Rot).empty());

    // Without the flag everything is in the caller's colour.
    geraet.engine.striche.clear();
    maler->setPen(QPen(Rot));
    h.AnzeigenUmrisse(0, 0, false);
    EXPECT_TRUE(Linien(Blau).empty());
    EXPECT_EQ(Ovale(Rot).size(), 4u);
    EXPECT_TRUE(Ovale(Hellgrau).empty());
}

TEST_F(Zeichnen, HooksDrawTheProgramsNeck)
{
    auto& h = Hals();
    h.AnzPos = 1;
    h.Pos[0][0] = {{21000, 0, 0}, {59000, 0, 0}};
    h.Pos[0][1] = {{13000, 0, 0}, {67000, 0, 0}};
    ModClass::PrjSeiten.GHAnzeigNormSchlicht(0, 0, true);
    EXPECT_EQ(Linien(Blau).size(), 2u);
}

}
}
