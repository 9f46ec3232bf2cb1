// The sketch painter: positions, commands, faulty items and pixels.
#include "ViewHilfe.h"

#include "core/Canvas.h"
#include "view/ClassSkizze.h"

using namespace ViewTest;

namespace {

const QColor Schwarz(0, 0, 0);
const QColor Rot(248, 24, 24);
const QColor Blau(0, 128, 255);
const QColor HellGrau(192, 192, 192);
const QColor Weiss(255, 255, 255);

class Skizze : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModDiverses::KeyStrCR = QStringLiteral("\r");
        mCanvas.resize(100, 80);
        s.Init(0, 0, &mCanvas);
        s.OriginPos(0, 0);
    }
    // The picture with the Init frame and fill taken out: white and the
    // frame's black on its border count as background.
    int Farbig(const QColor& c) const { return Anzahl(s.PicSkizze, c); }

    QWidget mCanvas;
    ModClass::ClassSkizze s;
};

}

TEST_F(Skizze, InitPaintsWhiteAreaWithBlackFrameAndLeavesLastRowAndColumn)
{
    const QImage& b = s.PicSkizze;
    ASSERT_EQ(b.size(), QSize(100, 80));
    EXPECT_EQ(b.pixelColor(0, 0), Schwarz);
    EXPECT_EQ(b.pixelColor(98, 78), Schwarz);
    EXPECT_EQ(b.pixelColor(50, 40), Weiss);
    EXPECT_EQ(b.pixelColor(99, 40).alpha(), 0);
    EXPECT_EQ(b.pixelColor(50, 79).alpha(), 0);
    EXPECT_EQ(Umriss(b, Schwarz), QRect(0, 0, 99, 79));
}

TEST_F(Skizze, PositionsAbsoluteRelativeAndKept)
{
    struct Fall {
        const char* script;
        int32_t x, y;
    };
    const Fall faelle[] = {
        {"S5,5;S+3,-2", 8, 3},
        {"S10,10;S-3,4", 7, 4},
        {"S10,10;S,+20", 10, 30},
        {"S10,10;S70,", 70, 10},
        {"S10,10;U;S50,50;O", 10, 10},
        {"S10,10;Z20,30", 0, 0},
    };
    for (const auto& f : faelle) {
        s.OriginPos(0, 0);
        s.Zeichne(QString::fromLatin1(f.script));
        EXPECT_EQ(s.StartX, f.x) << f.script;
        EXPECT_EQ(s.StartY, f.y) << f.script;
        EXPECT_TRUE(s.FehlerItem.isEmpty()) << f.script;
    }
    EXPECT_EQ(s.OriginX, 20);
    EXPECT_EQ(s.OriginY, 30);
}

TEST_F(Skizze, SketchPointMapsToPictureWithYUp)
{
    s.Zeichne("CR;S5,1;L5,1");
    EXPECT_EQ(s.PicSkizze.pixelColor(5, 79), Rot);
    s.Zeichne("S0,0;L,+10;>");
    EXPECT_EQ(s.StartY, 10);
    EXPECT_EQ(s.PfeilX, 0);
    EXPECT_EQ(s.PfeilY, 1);
    // The line runs from row 80 (below the picture) up to row 70.
    EXPECT_EQ(s.PicSkizze.pixelColor(0, 71), Rot);
    EXPECT_EQ(s.PicSkizze.pixelColor(0, 70), Rot);
    // Upward arrowhead: its widest row lies 4 rows below the tip.
    EXPECT_EQ(s.PicSkizze.pixelColor(4, 74), Rot);
    EXPECT_NE(s.PicSkizze.pixelColor(4, 66), Rot);
}

TEST_F(Skizze, FaultyItemsStopTheRun)
{
    struct Fall {
        const char* script;
        const char* fehler;
    };
    const Fall faelle[] = {
        {"", ""},       {";;", ""},        {"CS;", ""},      {"B15,4", "B15,4"},
        {"P10", "P10"}, {"P0", ""},        {"CX", "CX"},     {"cr", ""},
        {"T", "T"},     {"TZ,Ab", ""},     {"Q", "Q"},       {"AX+5,4", "AX+5,4"},
        {"S1", "S1"},   {"L1,2,3", "L1,2,3"}, {"R5", "R5"},  {"W0,10", "W0,10"},
        {"I1", "I1"},   {"Z1", "Z1"},      {"RX5,5", "RX5,5"}, {"B", "B"},
    };
    for (const auto& f : faelle) {
        s.Zeichne(QString::fromLatin1(f.script));
        const QString erwartet = QString::fromLatin1(f.fehler);
        const bool leer = QString::fromLatin1(f.script).remove(';').isEmpty();
        if (leer) {
            // A script without any item is reported like a faulty one.
            EXPECT_TRUE(s.FehlerItem.isEmpty()) << f.script;
        } else {
            EXPECT_EQ(s.FehlerItem, erwartet) << f.script;
        }
    }
    EXPECT_EQ(s.PenSize, 1);
}

TEST_F(Skizze, NothingAfterTheFaultyItemIsDrawn)
{
    s.Zeichne("CR;S10,10;Q;L+10,");
    EXPECT_EQ(s.FehlerItem, QStringLiteral("Q"));
    EXPECT_EQ(Farbig(Rot), 0);
    EXPECT_EQ(s.StartX, 10);
    // The next run starts from the state the faulty one left: red.
    s.Zeichne("L+10,");
    EXPECT_GT(Farbig(Rot), 0);
}

TEST_F(Skizze, RectanglesExtendByTheirSigns)
{
    s.Zeichne("S20,40;CR;RF10,-20");
    // From the current point (row 40) 20 rows downwards, 10 columns right.
    EXPECT_EQ(Umriss(s.PicSkizze, Rot), QRect(20, 40, 10, 20));
    s.Zeichne("S60,40;CB;RF-30,10");
    EXPECT_EQ(Umriss(s.PicSkizze, Blau), QRect(30, 30, 30, 10));
    s.Init(0, 0, &mCanvas);
    s.Zeichne("S20,40;CR;R10,10");
    EXPECT_EQ(Anzahl(s.PicSkizze, Rot), 2 * 10 + 2 * 8);
    s.Zeichne("S50,60;CC;RR10,10");
    const QRect r = Umriss(s.PicSkizze, QColor(128, 255, 255));
    EXPECT_EQ(r, QRect(51, 11, 8, 8));
    EXPECT_EQ(s.PicSkizze.pixelColor(50, 10), QColor(128, 128, 128));
    // The colour stays light cyan after the grey frame.
    s.Zeichne("S0,2;L+5,");
    EXPECT_EQ(s.PicSkizze.pixelColor(2, 78), QColor(128, 255, 255));
}

TEST_F(Skizze, QuarterCirclesAreClipped)
{
    s.Zeichne("S50,40;CR;B15,1;B15,2");
    const QRect r = Umriss(s.PicSkizze, Rot);
    // Only the lower half: nothing above the centre row (row 40).
    EXPECT_GE(r.top(), 40);
    EXPECT_LE(r.bottom(), 40 + 15);
    EXPECT_GE(r.left(), 35);
    EXPECT_LE(r.right(), 65);
}

TEST_F(Skizze, DashingLastsForOneLine)
{
    s.Zeichne("CR;S0,10;D;L+20,;L+20,");
    int ersteStrecke = 0, zweiteStrecke = 0;
    for (int x = 0; x < 20; ++x)
        ersteStrecke += s.PicSkizze.pixelColor(x, 70) == Rot;
    for (int x = 21; x < 40; ++x)
        zweiteStrecke += s.PicSkizze.pixelColor(x, 70) == Rot;
    EXPECT_LT(ersteStrecke, 15);
    EXPECT_GE(ersteStrecke, 9);
    EXPECT_EQ(zweiteStrecke, 19);
}

TEST_F(Skizze, DimensionArrowMovesToItsMiddle)
{
    s.Zeichne("S50,40;AH-20,4");
    EXPECT_EQ(s.StartX, 40);
    EXPECT_EQ(s.StartY, 40);
    s.Zeichne("S50,40;AV+17,4");
    EXPECT_EQ(s.StartY, 48);
    EXPECT_EQ(s.StartX, 50);
    // The horizontal arrow's left head opens to the right: pixel 4 right
    // and 4 up of the left end.
    s.Init(0, 0, &mCanvas);
    s.Zeichne("CR;S20,40;AH+30,4");
    EXPECT_EQ(s.PicSkizze.pixelColor(24, 36), Rot);
    EXPECT_EQ(s.PicSkizze.pixelColor(46, 44), Rot);
}

TEST_F(Skizze, ArrowheadBeforeAnyLineIsADot)
{
    s.Zeichne("CR;S30,30;>");
    EXPECT_EQ(Farbig(Rot), 1);
    EXPECT_EQ(s.PicSkizze.pixelColor(30, 50), Rot);
}

TEST_F(Skizze, TextCentredAndLineFeeds)
{
    s.Zeichne("S50,40;TZ,Ab");
    EXPECT_TRUE(s.FehlerItem.isEmpty());
    QRect tinte;
    for (int y = 0; y < 79; ++y)
        for (int x = 1; x < 98; ++x)
            if (s.PicSkizze.pixelColor(x, y) != Weiss)
                tinte = tinte.united(QRect(x, y, 1, 1));
    ASSERT_FALSE(tinte.isNull());
    EXPECT_LE(std::abs((tinte.left() + tinte.right()) / 2 - 50), 3);
    // Two lines: the position ends on the second one.
    s.Zeichne("S10,60;T,a\rb");
    const int32_t th = QFontMetrics(s.Schrift()).height();
    EXPECT_EQ(s.StartY, 60 - (th - 2));
}

TEST_F(Skizze, CutterHatchingEndsAndZeroRadiusIsFaulty)
{
    s.Zeichne("CR;S50,10;W5,30");
    EXPECT_TRUE(s.FehlerItem.isEmpty());
    const QRect r = Umriss(s.PicSkizze, Rot);
    EXPECT_EQ(r.left(), 45);
    EXPECT_EQ(r.right(), 55);
    EXPECT_EQ(r.bottom(), 70);
    EXPECT_EQ(r.top(), 40);
    s.Zeichne("W0,30");
    EXPECT_EQ(s.FehlerItem, QStringLiteral("W0,30"));
    s.Zeichne("W-3,30");
    EXPECT_EQ(s.FehlerItem, QStringLiteral("W-3,30"));
}

TEST_F(Skizze, IconRestoresThePaletteColour)
{
    s.Zeichne("CB;S10,30;I8,6");
    EXPECT_TRUE(s.FehlerItem.isEmpty());
    EXPECT_EQ(s.DrawingColor(), Blau);
    EXPECT_EQ(s.StartX, 10);
    s.SetDrawingColor(QColor(1, 2, 3));
    s.Zeichne("i6,0");
    EXPECT_EQ(s.DrawingColor(), Blau);
    // The dark-grey frame of the small icon: 18 x 18 from 1 left, 17 up.
    EXPECT_EQ(s.PicSkizze.pixelColor(9 + 8, 50 - 17), QColor(128, 128, 128));
}

TEST_F(Skizze, SortLabelColoursAndKeepsTheFont)
{
    s.OriginPos(0, 20);
    s.Z_SortText(QStringLiteral("123"), QStringLiteral("4567"));
    EXPECT_EQ(s.StartX, 7 * 20);
    EXPECT_EQ(s.DrawingColor(), Blau);
    EXPECT_TRUE(Anzahl(s.PicSkizze, HellGrau) > 0 || Anzahl(s.PicSkizze, Blau) > 0);
    // The font size is back: a text now is as high as before.
    s.Zeichne("S0,40;T,a\rb");
    EXPECT_EQ(s.StartY, 40 - (QFontMetrics(s.Schrift()).height() - 2));
}

TEST_F(Skizze, HotSpotMarkDrawsGreenSquare)
{
    s.Z_NutzenHotspot(50, 40);
    EXPECT_EQ(s.PicSkizze.pixelColor(50, 40), QColor(0, 153, 0));
    EXPECT_EQ(s.PenSize, 1);
    EXPECT_GE(Umriss(s.PicSkizze, QColor(0, 153, 0)).width(), 7);
}

TEST_F(Skizze, ShownOnTheBoundCanvas)
{
    Canvas c;
    c.resize(40, 30);
    s.Init(300, 300, &c);
    EXPECT_EQ(s.Breite, 40);
    EXPECT_EQ(s.Hoehe, 30);
    s.Zeichne("CR;S5,5;RF10,10");
    s.Anzeigen();
    EXPECT_EQ(c.backdrop(), s.PicSkizze);
}
