// Drawing primitives and overlays of the view, checked pixel by pixel.
#include "ViewHilfe.h"

#include "text/ClassText.h"

using namespace ViewTest;

namespace {

const QColor Schwarz(0, 0, 0);
const QColor Rot(255, 0, 0);

class Primitive : public ViewFixture {
protected:
    // A 250 µm per pixel view over a 800 x 400 canvas.
    void SetUp() override
    {
        ViewFixture::SetUp();
        Fenster(0, 100000, 0, 100000);
        ASSERT_EQ(Z().mmProPix, 250.0f);
    }
    // Opens the graphics on a fresh picture of the canvas and keeps it.
    QImage Zeichnen(const std::function<void()>& f)
    {
        Z().Z_Starten();
        ModDiverses::Graph->setCompositionMode(QPainter::CompositionMode_Source);
        ModDiverses::Graph->fillRect(0, 0, 800, 400, Qt::transparent);
        ModDiverses::Graph->setCompositionMode(QPainter::CompositionMode_SourceOver);
        ModClass::ClassZeich::GraphFarbe(Rot);
        ModClass::ClassZeich::GraphPenSize(1);
        f();
        Z().Z_Fertig();
        return Z().PicZeich;
    }
};

}

TEST_F(Primitive, RectangleInMicrometresOutlinesItsPixels)
{
    const QImage b = Zeichnen([&] { Z().Z_Rechteck(0, 10000, 100000, 50000); });
    const int px = Z().mm2PixX(0);
    const int py = Z().mm2PixY(10000);
    EXPECT_EQ(Umriss(b, Rot), QRect(px, py - 199, 400, 200));
    EXPECT_EQ(Anzahl(b, Rot), 2 * 400 + 2 * 198);
    EXPECT_EQ(b.pixelColor(px, py), Rot);

    const QImage f = Zeichnen([&] { Z().Z_RechteckFill(0, 10000, 100000, 50000); });
    EXPECT_EQ(Anzahl(f, Rot), 400 * 200);
    EXPECT_EQ(Umriss(f, Rot), QRect(px, py - 199, 400, 200));
}

TEST_F(Primitive, CircleInPixelsAndMicrometres)
{
    const QImage b = Zeichnen([&] { ModClass::ClassZeich::Z_KreisPix(100, 100, 10); });
    EXPECT_EQ(Umriss(b, Rot), QRect(90, 90, 20, 20));
    const QImage c = Zeichnen([&] { Z().Z_KreisMM(0, 50000, 2500); });
    const int px = Z().mm2PixX(0);
    const int py = Z().mm2PixY(50000);
    EXPECT_EQ(Umriss(c, Rot), QRect(px - 10, py - 10, 20, 20));
}

TEST_F(Primitive, ZoomRectangleIsTheSameWhicheverCornerWasPressed)
{
    QImage a = Bild(200, 200);
    QImage b = Bild(200, 200);
    {
        QPainter g(&a);
        g.setPen(Rot);
        Z().MausDownPixX = 150;
        Z().MausDownPixY = 120;
        Z().mMausPixX = 40;
        Z().mMausPixY = 30;
        Z().Z_MausFenster(&g);
    }
    {
        QPainter g(&b);
        g.setPen(Rot);
        Z().MausDownPixX = 40;
        Z().MausDownPixY = 30;
        Z().mMausPixX = 150;
        Z().mMausPixY = 120;
        Z().Z_MausFenster(&g);
    }
    EXPECT_EQ(a, b);
    EXPECT_EQ(Umriss(a, Rot), QRect(40, 30, 110, 90));
    EXPECT_EQ(ModDiverses::Graph, nullptr);
}

TEST_F(Primitive, CursorLinesAreBlackAndNeedASnappedVertex)
{
    QImage a = Bild(800, 400);
    QPainter g(&a);
    g.setPen(Rot);
    Z().mMausPixX = 300;
    Z().mMausPixY = 100;
    Z().Z_CursorLinie(&g);
    g.end();
    EXPECT_EQ(Anzahl(a, Schwarz), 0);

    auto v = std::make_shared<ModClass::ClassVector>();
    v->X = Z().Pix2mmX(100);
    v->Y = Z().Pix2mmY(100);
    Z().CVec = v;
    g.begin(&a);
    g.setPen(Rot);
    Z().Z_CursorLinie(&g);
    g.end();
    EXPECT_EQ(Umriss(a, Schwarz).top(), 100);
    EXPECT_EQ(Umriss(a, Schwarz).left(), 100);
    EXPECT_GE(Umriss(a, Schwarz).width(), 200);
}

TEST_F(Primitive, PathOverlayJoinsVerticesWithoutClosing)
{
    auto p = Pfad(0, 1, {{0, 0}, {10000, 0}, {10000, 10000}}, 1);
    QImage a = Bild(800, 400);
    QPainter g(&a);
    g.setPen(Rot);
    Z().Z_NachZeichnenPfad(&g, *p, 2500, 2500);
    g.end();
    const int x0 = Z().mm2PixX(2500);
    const int y0 = Z().mm2PixY(2500);
    EXPECT_EQ(a.pixelColor(x0 + 20, y0), Rot);             // first segment
    EXPECT_EQ(a.pixelColor(x0 + 40, y0 - 20), Rot);        // second segment
    EXPECT_NE(a.pixelColor(x0 + 20, y0 - 20), Rot);        // no closing diagonal
}

TEST_F(Primitive, CircleOverlayIsASquareByPenSize)
{
    auto p = Pfad(0, 1, {{50000, 50000}}, 2);
    for (const int stift : {1, 2}) {
        QImage a = Bild(800, 400);
        QPainter g(&a);
        QPen pen(Rot);
        pen.setWidth(stift);
        g.setPen(pen);
        Z().Z_NachZeichnenPfad(&g, *p, 0, 0);
        g.end();
        const int px = Z().mm2PixX(50000);
        const int py = Z().mm2PixY(50000);
        const int n = stift == 1 ? 3 : 5;
        EXPECT_EQ(Umriss(a, Rot), QRect(px - n / 2, py - n / 2, n, n)) << stift;
        EXPECT_EQ(Anzahl(a, Rot), n * n);
    }
    auto leer = Pfad(0, 1, {});
    QImage a = Bild(800, 400);
    QPainter g(&a);
    g.setPen(Rot);
    Z().Z_NachZeichnenPfad(&g, *leer, 0, 0);
    g.end();
    EXPECT_EQ(Anzahl(a, Rot), 0);
}

TEST_F(Primitive, TextOverlayBreaksAtStrokeEnds)
{
    ModText::ClassText t;
    auto zeichne = [&] {
        QImage a = Bild(800, 400);
        QPainter g(&a);
        g.setPen(Rot);
        Z().Z_NachZeichnenText(&g, t, 0, 0);
        return a;
    };
    t.FrsPos = {{10000, 50000, 0}};
    EXPECT_EQ(Anzahl(zeichne(), Rot), 0);
    // Stroke 0 -> 1, break, stroke 2 -> 3.
    t.FrsPos = {{10000, 50000, 0}, {20000, 50000, 1}, {20000, 60000, 0}, {30000, 60000, 2}};
    const QImage a = zeichne();
    const int y1 = Z().mm2PixY(50000);
    const int y2 = Z().mm2PixY(60000);
    EXPECT_EQ(a.pixelColor(Z().mm2PixX(15000), y1), Rot);
    EXPECT_EQ(a.pixelColor(Z().mm2PixX(25000), y2), Rot);
    // No line from the end of one stroke to the start of the next.
    EXPECT_NE(a.pixelColor(Z().mm2PixX(20000), (y1 + y2) / 2), Rot);
}

TEST_F(Primitive, ZeroPointSymbolIsCircleWithCross)
{
    QImage a = Bild(800, 400);
    QPainter g(&a);
    g.setPen(Rot);
    ModZeich::AnzeigenNullpunkt({0, 50000}, Z(), &g);
    g.end();
    const int x0 = Z().mm2PixX(0) - 7;
    const int y0 = Z().mm2PixY(50000) - 7;
    EXPECT_EQ(Umriss(a, Schwarz), QRect(x0, y0, 16, 16));
    EXPECT_EQ(a.pixelColor(x0 + 15, y0 + 15), Schwarz);
    EXPECT_EQ(a.pixelColor(x0 + 15, y0), Schwarz);
    EXPECT_EQ(a.pixelColor(x0 + 7, y0 + 7), Schwarz);
    EXPECT_EQ(Anzahl(a, Rot), 0);
}
