// The cross-section view: blank, the cutter's side limits, and the finishing
// or roughing picture with the cutter drawn at its places.
#include "HalsLeinwand.h"

namespace HalsTest {
namespace {

using namespace TestZeichnen;

const QColor Grau(128, 128, 128);
const QColor Magenta(255, 0, 255);
const QColor Hellcyan(128, 255, 255);

// One pixel is 50 um; (x, y) lies at pixel (x / 50, (40000 - y) / 50).
class QuerBild : public HalsLeinwand {
protected:
    void SetUp() override
    {
        HalsFixture::SetUp();
        auto& h = MitKugelFraeser();
        Prj().SetGroesseY(60000);
        Prj().GroesseZ = 30000;
        h.HalsHoehe = 20000;
        h.UnterlageHoehe = 10000;
        h.AnzPos = 2;
        h.Pos[0][0] = {{7000, 13000, 0}, {15000, 20000, 0}, {27000, 13000, 0}};
        h.Pos[0][1] = {{8000, 13000, 0}, {21000, 23000, 0}, {34000, 13000, 0}};
        h.AnzQuer = 1;
        h.AnzQuerPos = 4;
        h.QPos = {{{4000, 15000, 0}, {10000, 15000, 0}, {20000, 25000, 0}, {30000, 15000, 0}, {36000, 15000, 0}},
                  {{5000, 15000, 0}, {11000, 15000, 0}, {21000, 25000, 0}, {31000, 15000, 0}, {37000, 15000, 0}}};
        LeinwandOeffnen(50.0f, 40000);
    }
    // The grey lines that are not arc segments: the top of the base and the
    // cutters' shanks.
    std::vector<QRect> GeradeGrau()
    {
        std::vector<QRect> r;
        for (const auto& l : Linien(Grau))
            if (l.left() == l.right() || (l.top() == l.bottom() && l.width() > 200))
                r.push_back(l);
        return r;
    }
    // The lowest pixel row the cutters' balls reach.
    int TiefsterBogenpunkt()
    {
        int y = 0;
        for (const auto& l : Linien(Grau))
            if (l.left() != l.right() && l.width() <= 200)
                y = std::max({y, l.top(), l.bottom()});
        return y;
    }
    // Pixel of a micrometre point.
    static QPoint P(int32_t x, int32_t y) { return {x / 50, (40000 - y) / 50}; }
    static QRect L(QPoint a, QPoint b) { return QRect(a, b); }
    // The two shank lines of the cutter with its tip at (x, y): 3 mm beside
    // it, from the ball's centre up to 2 Rad above the blank (36 mm).
    static std::vector<QRect> Schaft(int32_t x, int32_t y)
    {
        return {L(P(x - 3000, y + 3000), P(x - 3000, 36000)), L(P(x + 3000, y + 3000), P(x + 3000, 36000))};
    }
};

TEST_F(QuerBild, FinishingPictureLinksTheSamplesOfBothEnds)
{
    Hals().QuerschnittZeichnen();
    // Side limits at both ends, dashed, Rad outside the lead points.
    const std::vector<QRect> grenzen = {L(P(1000, 10000), P(1000, 30000)), L(P(39000, 10000), P(39000, 30000)),
                                        L(P(2000, 10000), P(2000, 30000)), L(P(40000, 10000), P(40000, 30000))};
    EXPECT_EQ(Linien(Magenta, true), grenzen);
    // One link per sample, the cutter's tip Rad below the centre line.
    const std::vector<QRect> links = {L(P(7000, 10000), P(8000, 10000)), L(P(15000, 17000), P(21000, 20000)),
                                      L(P(27000, 10000), P(34000, 10000))};
    EXPECT_EQ(Linien(Hellcyan), links);
    // The top of the base, then the cutter at the middle and the last sample
    // of profile 0.
    std::vector<QRect> grau = {L(P(0, 10000), P(60000, 10000))};
    for (const auto& s : {Schaft(15000, 17000), Schaft(27000, 10000)})
        grau.insert(grau.end(), s.begin(), s.end());
    EXPECT_EQ(GeradeGrau(), grau);
    // The ball is the lower half-circle, down to the tip.
    EXPECT_NEAR(TiefsterBogenpunkt(), P(0, 10000).y(), 1);
}

TEST_F(QuerBild, RoughingPictureShowsTheLevelsOfTheChosenEnd)
{
    auto& h = Hals();
    h.AnzeigeSchliSchr = 1;
    h.AnzeigeLinksRechts = 1;
    h.AnzAbstech = 4;
    h.QuerschnittZeichnen();
    // Only the last end's limits.
    EXPECT_EQ(Linien(Magenta, true),
              (std::vector<QRect>{L(P(2000, 10000), P(2000, 30000)), L(P(40000, 10000), P(40000, 30000))}));
    const auto stufen = Linien(Hellcyan);
    ASSERT_EQ(stufen.size(), 16u);
    // Level 1 (f = 0.25): ends 250 um inside the lead points, a quarter of
    // the depth below the top.
    const std::vector<QRect> erste = {L(P(5250, 25500), P(11000, 25500)), L(P(11000, 25500), P(21000, 28000)),
                                      L(P(21000, 28000), P(31000, 25500)), L(P(31000, 25500), P(36750, 25500))};
    EXPECT_EQ(std::vector<QRect>(stufen.begin(), stufen.begin() + 4), erste);
    // The deepest level at full depth, with the cutter at the middle sample
    // (t = AnzPos / 2) and at the last inner point.
    EXPECT_EQ(stufen[12], L(P(6000, 12000), P(11000, 12000)));
    std::vector<QRect> grau = {L(P(0, 10000), P(60000, 10000))};
    for (const auto& s : {Schaft(11000, 12000), Schaft(31000, 12000)})
        grau.insert(grau.end(), s.begin(), s.end());
    EXPECT_EQ(GeradeGrau(), grau);
    EXPECT_NEAR(TiefsterBogenpunkt(), P(0, 12000).y(), 1);
}

TEST_F(QuerBild, NoLevelsWithoutDepthSteps)
{
    auto& h = Hals();
    h.AnzeigeSchliSchr = 1;
    h.AnzAbstech = 0;
    h.QuerschnittZeichnen();
    EXPECT_TRUE(Linien(Hellcyan).empty());
    EXPECT_EQ(Linien(Grau).size(), 1u);
}

TEST_F(QuerBild, OddSampleCountDrawsTheCutterOnlyAtTheLastPoint)
{
    auto& h = Hals();
    h.AnzeigeSchliSchr = 1;
    h.AnzAbstech = 1;
    h.AnzPos = 3;
    h.AnzQuerPos = 5;
    for (auto& q : h.QPos)
        q.insert(q.begin() + 3, ModDiverses::Pos3dStruct{25000, 20000, 0});
    h.QuerschnittZeichnen();
    EXPECT_EQ(GeradeGrau().size(), 3u); // the base and one cutter's shank
}

TEST_F(QuerBild, ViewOnItsCanvasFitsTheBlank)
{
    QWidget canvas;
    canvas.resize(490, 205);
    auto sicht = std::make_shared<ModClass::ClassZeich>();
    sicht->Canvas = &canvas;
    ModContCls::CZGHQ = sicht;
    Hals().AnzeigenQuerschnitt();
    EXPECT_EQ(ModContCls::CZ, sicht);
    EXPECT_EQ(sicht->CDimFenster->Links, -3000);
    EXPECT_EQ(sicht->CDimFenster->Rechts, 63000);
    EXPECT_EQ(sicht->CDimFenster->Unten, -5000);
    EXPECT_EQ(sicht->CDimFenster->Oben, 35000);
    ASSERT_EQ(sicht->PicZeich.size(), QSize(490, 205));
    int cyan = 0;
    for (int y = 0; y < 205; ++y)
        for (int x = 0; x < 490; ++x)
            cyan += QColor(sicht->PicZeich.pixel(x, y)) == Hellcyan ? 1 : 0;
    EXPECT_GT(cyan, 20) << "the finishing links";
}

}
}
