// The view's millimetre/pixel transform, window fitting, zoom, pan and mouse
// bookkeeping.
#include "core/ModDiverses.h"
#include "view/ClassZeich.h"

#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

using ModClass::ClassZeich;

namespace {

struct Ansicht {
    QWidget canvas;
    ClassZeich z;
    Ansicht(int w, int h)
    {
        canvas.resize(w, h);
        z.Canvas = &canvas;
    }
    void Fenster(int32_t l, int32_t r, int32_t u, int32_t o)
    {
        z.CDimFenster->Links = l;
        z.CDimFenster->Rechts = r;
        z.CDimFenster->Unten = u;
        z.CDimFenster->Oben = o;
    }
};

}

TEST(ZeichTransform, NewViewHasNoSnapAndZeroBoxes)
{
    ClassZeich z;
    EXPECT_EQ(z.TextNr, -1);
    EXPECT_EQ(z.GrpNr, -1);
    EXPECT_EQ(z.PfadNr, -1);
    EXPECT_EQ(z.VecNr, -1);
    EXPECT_EQ(z.mmProPix, 0.0f);
    ASSERT_TRUE(z.CDimFenster);
    ASSERT_TRUE(z.CDimZoom);
    EXPECT_EQ(z.CDimFenster->Links, 0);
    EXPECT_EQ(z.CDimZoom->Oben, 0);
    EXPECT_NE(z.CDimFenster, z.CDimZoom);
}

TEST(ZeichTransform, HeightLimitedWindowIsCentredHorizontally)
{
    Ansicht a(800, 400);
    a.Fenster(0, 100000, 0, 100000);
    a.z.Z_Starten();
    EXPECT_EQ(ModDiverses::Graph != nullptr, true);
    a.z.Z_Fertig();
    EXPECT_EQ(ModDiverses::Graph, nullptr);
    EXPECT_EQ(a.z.mmProPix, 250.0f);
    EXPECT_EQ(a.z.ZoomOfsLinks, -50000);
    EXPECT_EQ(a.z.ZoomOfsOben, 100000);
    EXPECT_EQ(a.z.SnapRadius, 1500);
    EXPECT_EQ(a.z.CDimZoom->Links, -50000);
    EXPECT_EQ(a.z.CDimZoom->Rechts, 149750);
    EXPECT_EQ(a.z.CDimZoom->Unten, 250);
    EXPECT_EQ(a.z.CDimZoom->Oben, 100000);
    EXPECT_EQ(a.z.PicZeich.size(), QSize(800, 400));
}

TEST(ZeichTransform, WidthLimitedWindowIsCentredVertically)
{
    Ansicht a(1000, 500);
    a.Fenster(0, 300000, 0, 100000);
    a.z.Z_Starten();
    a.z.Z_Fertig();
    EXPECT_EQ(a.z.mmProPix, 300.0f);
    EXPECT_EQ(a.z.ZoomOfsLinks, 0);
    EXPECT_EQ(a.z.ZoomOfsOben, 125000);
    EXPECT_EQ(a.z.SnapRadius, 1800);
    EXPECT_EQ(a.z.CDimZoom->Links, 0);
    EXPECT_EQ(a.z.CDimZoom->Rechts, 299700);
    EXPECT_EQ(a.z.CDimZoom->Unten, -24700);
    EXPECT_EQ(a.z.CDimZoom->Oben, 125000);
}

TEST(ZeichTransform, EqualRatiosTakeTheWidthBranch)
{
    // (102 - 2) / 1000 equals (52 - 2) / 500: the width sets the scale.
    Ansicht a(102, 52);
    a.Fenster(0, 1000, 0, 500);
    a.z.Z_Starten();
    a.z.Z_Fertig();
    EXPECT_EQ(a.z.mmProPix, float(1000.0 / 102.0));
    EXPECT_EQ(a.z.ZoomOfsLinks, 0);
    // Height branch would have put the top at the window's top.
    EXPECT_NE(a.z.ZoomOfsOben, 500);
}

TEST(ZeichTransform, EmptyWindowKeepsThePreviousScale)
{
    Ansicht a(800, 400);
    a.Fenster(0, 100000, 0, 100000);
    a.z.Z_Starten();
    a.z.Z_Fertig();
    a.Fenster(5000, 5000, 7000, 7000);
    a.z.Z_Starten();
    a.z.Z_Fertig();
    EXPECT_EQ(a.z.mmProPix, 250.0f);
    EXPECT_EQ(a.z.ZoomOfsLinks, -50000);
    EXPECT_EQ(a.z.mm2PixX(0), 200);
}

TEST(ZeichTransform, UnboundViewDoesNotRedraw)
{
    ClassZeich z;
    z.CDimFenster->Rechts = 1000;
    z.CDimFenster->Oben = 1000;
    z.Z_Starten();
    EXPECT_EQ(ModDiverses::Graph, nullptr);
    EXPECT_TRUE(z.PicZeich.isNull());
    EXPECT_EQ(z.mmProPix, 0.0f);
    z.Z_Fertig();
}

TEST(ZeichTransform, ConversionsTruncateTowardZero)
{
    ClassZeich z;
    z.mmProPix = 250.0f;
    z.ZoomOfsLinks = 0;
    z.ZoomOfsOben = 0;
    EXPECT_EQ(z.Pix2mmX(-1), -250);
    EXPECT_EQ(z.mm2PixX(-100), 0);
    EXPECT_EQ(z.mm2PixX(-300), -1);
    EXPECT_EQ(z.mm2PixY(100), 0);
    EXPECT_EQ(z.mm2PixY(-300), 1);
    EXPECT_EQ(z.Pix2mmY(2), -500);
    z.mmProPix = 0.3f;
    // 0.3 in single precision lies just above 0.3.
    EXPECT_EQ(z.Pix2mmX(10), 3);
    EXPECT_EQ(z.mm2PixX(3), 9);
}

TEST(ZeichTransform, MouseMillimetresFollowThePixels)
{
    ClassZeich z;
    z.mmProPix = 250.0f;
    z.ZoomOfsLinks = 1000;
    z.ZoomOfsOben = 20000;
    z.SetMausPixX(40);
    EXPECT_EQ(z.MausPixX(), 40);
    EXPECT_EQ(z.MausMmX, 11000);
    z.SetMausPixY(40);
    EXPECT_EQ(z.MausPixY(), 40);
    EXPECT_EQ(z.MausMmY, 10000);
}

TEST(ZeichTransform, DragStartsBeyondSixPixels)
{
    struct Fall {
        int32_t dx, dy;
        bool erwartet;
    };
    const Fall faelle[] = {{6, 0, false}, {7, 0, true}, {0, -6, false}, {0, -7, true},
                           {-6, 6, false}, {-7, 0, true}};
    for (const auto& f : faelle) {
        ClassZeich z;
        z.MausDownPixX = 100;
        z.MausDownPixY = 100;
        z.mMausPixX = 100 + f.dx;
        z.mMausPixY = 100 + f.dy;
        EXPECT_EQ(z.MausDragStart(), f.erwartet) << f.dx << "," << f.dy;
    }
}

TEST(ZeichTransform, SignedMouseWindow)
{
    ClassZeich z;
    z.MausDownPixX = 100;
    z.MausDownPixY = 50;
    z.mMausPixX = 40;
    z.mMausPixY = 80;
    EXPECT_EQ(z.FensterBreite(), -60);
    EXPECT_EQ(z.FensterHoehe(), 30);
}

TEST(ZeichTransform, ImFensterCountsTouchingEdges)
{
    ClassZeich z;
    z.CDimZoom->Links = 0;
    z.CDimZoom->Rechts = 1000;
    z.CDimZoom->Unten = 0;
    z.CDimZoom->Oben = 1000;
    auto box = [](int32_t l, int32_t r, int32_t u, int32_t o) {
        ModClass::ClassMinMax b;
        b.Links = l;
        b.Rechts = r;
        b.Unten = u;
        b.Oben = o;
        return b;
    };
    EXPECT_TRUE(z.Z_ImFenster(box(-500, 0, 100, 200)));   // ends on the left edge
    EXPECT_TRUE(z.Z_ImFenster(box(1000, 1500, 100, 200)));
    EXPECT_TRUE(z.Z_ImFenster(box(100, 200, 1000, 1200)));
    EXPECT_TRUE(z.Z_ImFenster(box(100, 200, -300, 0)));
    EXPECT_FALSE(z.Z_ImFenster(box(-500, -1, 100, 200)));
    EXPECT_FALSE(z.Z_ImFenster(box(1001, 1500, 100, 200)));
    EXPECT_FALSE(z.Z_ImFenster(box(100, 200, 1001, 1200)));
    EXPECT_FALSE(z.Z_ImFenster(box(100, 200, -300, -1)));
    EXPECT_TRUE(z.Z_ImFenster(box(-5000, 5000, -5000, 5000)));
}

TEST(ZeichTransform, PanMovesTheRequestedWindowAgainstTheDrag)
{
    ClassZeich z;
    z.CDimFenster->Links = 0;
    z.CDimFenster->Rechts = 10000;
    z.CDimFenster->Unten = 0;
    z.CDimFenster->Oben = 5000;
    z.MausDownMmX = 2000;
    z.MausDownMmY = 2000;
    z.MausMmX = 3000;
    z.MausMmY = 1500;
    EXPECT_EQ(z.OfsMmX(), 1000);
    EXPECT_EQ(z.OfsMmY(), -500);
    z.Z_Pan();
    EXPECT_EQ(z.CDimFenster->Links, -1000);
    EXPECT_EQ(z.CDimFenster->Rechts, 9000);
    EXPECT_EQ(z.CDimFenster->Unten, 500);
    EXPECT_EQ(z.CDimFenster->Oben, 5500);
}

TEST(ZeichTransform, ZoomToPixelRectangleAndMouseWindow)
{
    ClassZeich z;
    z.mmProPix = 100.0f;
    z.ZoomOfsLinks = -1000;
    z.ZoomOfsOben = 30000;
    z.Z_ZoomPos(10, 110, 200, 50);
    EXPECT_EQ(z.CDimFenster->Links, 0);
    EXPECT_EQ(z.CDimFenster->Rechts, 10000);
    EXPECT_EQ(z.CDimFenster->Unten, 10000);
    EXPECT_EQ(z.CDimFenster->Oben, 25000);

    // The press point and the mouse in any order span the same window.
    z.MausDownPixX = 110;
    z.MausDownPixY = 50;
    z.mMausPixX = 10;
    z.mMausPixY = 200;
    z.Z_ZoomMaus();
    EXPECT_EQ(z.CDimFenster->Links, 0);
    EXPECT_EQ(z.CDimFenster->Rechts, 10000);
    EXPECT_EQ(z.CDimFenster->Unten, 10000);
    EXPECT_EQ(z.CDimFenster->Oben, 25000);
}

TEST(ZeichTransform, RedrawPaintsBackgroundAndFrame)
{
    Ansicht a(100, 60);
    a.Fenster(0, 10000, 0, 6000);
    a.z.Z_Starten();
    a.z.Z_Fertig();
    const QImage& p = a.z.PicZeich;
    EXPECT_EQ(p.pixelColor(0, 30).rgb(), QColor(128, 128, 128).rgb());
    EXPECT_EQ(p.pixelColor(96, 30).rgb(), QColor(128, 128, 128).rgb());
    EXPECT_EQ(p.pixelColor(50, 0).rgb(), QColor(128, 128, 128).rgb());
    EXPECT_NE(p.pixelColor(50, 30).rgb(), QColor(128, 128, 128).rgb());
}

// Inside the frame every pixel holds the background colour as drawn over a
// transparent picture, whatever its transparency (an unset background is a
// nearly transparent white).
TEST(ZeichTransform, RedrawBackgroundIsTheColourDrawnOverTransparency)
{
    const QColor vorher = ModDiverses::ColWhite;
    for (const QColor& hinten : {QColor(255, 255, 255, 254), QColor(), QColor(0x98, 0x63, 0xbb, 0xe6), QColor(0xa9, 0x79, 0xcc, 0x38),
                                 QColor::fromRgba64(4000, 50001, 30303, 777), QColor(10, 20, 30)}) {
        ModDiverses::ColWhite = hinten;
        QImage erwartet(60, 40, QImage::Format_ARGB32_Premultiplied);
        erwartet.fill(Qt::transparent);
        {
            QPainter g(&erwartet);
            g.fillRect(0, 0, 60, 40, hinten.isValid() ? hinten : QColor(255, 255, 255, 1));
        }
        Ansicht a(60, 40);
        a.Fenster(0, 6000, 0, 4000);
        a.z.Z_Starten();
        a.z.Z_Fertig();
        EXPECT_EQ(a.z.PicZeich.copy(1, 1, 55, 38), erwartet.copy(1, 1, 55, 38)) << hinten.name(QColor::HexArgb).toStdString();
    }
    ModDiverses::ColWhite = vorher;
}

TEST(ZeichTransform, LinesAndCirclesGoThroughTheTransform)
{
    Ansicht a(200, 200);
    a.Fenster(0, 20000, 0, 20000);
    a.z.Z_Starten();
    ModClass::ClassZeich::GraphFarbe(QColor(255, 0, 0));
    a.z.Z_LiniePos(2000, 10000, 18000, 10000);
    ModClass::ClassZeich::GraphFarbe(QColor(0, 0, 255));
    a.z.Z_KreisMM(10000, 5000, 2000);
    a.z.Z_Fertig();
    const double s = a.z.mmProPix;
    const int zeile = int((a.z.ZoomOfsOben - 10000) / s);
    EXPECT_EQ(a.z.PicZeich.pixelColor(a.z.mm2PixX(10000), zeile), QColor(255, 0, 0));
    // The circle's leftmost point lies rp pixels left of its centre.
    const int rp = int(2000 / s);
    const int px = a.z.mm2PixX(10000) - rp;
    const int py = a.z.mm2PixY(5000);
    bool blau = false;
    for (int dy = -1; dy <= 1; ++dy)
        blau = blau || a.z.PicZeich.pixelColor(px, py + dy) == QColor(0, 0, 255);
    EXPECT_TRUE(blau);
}

TEST(ZeichGraph, RectangleCoversItsPixelsAndGrowsUpwardsFromANegativeHeight)
{
    QImage bild(100, 100, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    ModDiverses::Graph = &maler;
    ClassZeich::GraphPenSize(1);
    ClassZeich::GraphFarbe(QColor(255, 0, 0));
    ClassZeich::GraphRechteck(10, 50, 5, -20); // rows 31 to 50, columns 10 to 14
    ClassZeich::GraphFarbe(QColor(0, 0, 255));
    ClassZeich::GraphRechteckFill(60, 60, 3, 3);
    EXPECT_EQ(ClassZeich::GraphPenSizeLesen(), 1);
    maler.end();
    ModDiverses::Graph = nullptr;
    const QColor rot(255, 0, 0), blau(0, 0, 255);
    EXPECT_EQ(bild.pixelColor(10, 50), rot);
    EXPECT_EQ(bild.pixelColor(10, 31), rot);
    EXPECT_EQ(bild.pixelColor(14, 40), rot);
    EXPECT_EQ(bild.pixelColor(12, 31), rot);
    EXPECT_NE(bild.pixelColor(10, 30), rot);
    EXPECT_NE(bild.pixelColor(10, 51), rot);
    EXPECT_NE(bild.pixelColor(15, 40), rot);
    EXPECT_NE(bild.pixelColor(12, 40), rot);
    for (int x = 60; x < 63; ++x)
        for (int y = 60; y < 63; ++y)
            EXPECT_EQ(bild.pixelColor(x, y), blau);
    EXPECT_NE(bild.pixelColor(63, 61), blau);
    EXPECT_NE(bild.pixelColor(61, 59), blau);
}

TEST(ZeichGraph, NothingHappensWithoutGraphics)
{
    ModDiverses::Graph = nullptr;
    ClassZeich::GraphFarbe(QColor(1, 1, 1));
    ClassZeich::GraphLinie(0, 0, 10, 10);
    EXPECT_EQ(ClassZeich::GraphPenSizeLesen(), 1);
}
