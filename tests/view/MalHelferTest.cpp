// Painting helpers of the page canvases and the zero-point selector, checked
// against exact pixels.
#include "ViewHilfe.h"

#include <QLabel>

using namespace ViewTest;

namespace {

const QColor Schwarz(0, 0, 0);
const QColor DunkelGrau(128, 128, 128);
const QColor HellGrau(192, 192, 192);
const QColor SeitenGrau(240, 240, 240);
const QColor Weiss(255, 255, 255);
const QColor Fuell(10, 200, 30);

QImage Malen(int w, int h, const std::function<void(QPainter&)>& f)
{
    QImage b = Bild(w, h);
    QPainter g(&b);
    f(g);
    return b;
}

// The pixel columns of row y that hold the colour.
std::vector<int> Spalten(const QImage& b, int y, const QColor& c)
{
    std::vector<int> r;
    for (int x = 0; x < b.width(); ++x)
        if (b.pixelColor(x, y) == c)
            r.push_back(x);
    return r;
}

}

TEST(MalHelfer, ButtonFrameFillsInsideTheOutlines)
{
    const QImage b = Malen(40, 20, [](QPainter& g) { ModZeich::CanvButRahmen(g, Fuell); });
    // The fill (2, 2, 37, 17) loses its last column and row to the
    // frame-white outline (1, 1, 38, 18) drawn over it.
    EXPECT_EQ(Umriss(b, Fuell), QRect(2, 2, 36, 16));
    EXPECT_EQ(Anzahl(b, Fuell), 36 * 16);
    EXPECT_NE(b.pixelColor(38, 10), Fuell);
    // The black rounded outline runs on the border of the whole area.
    EXPECT_EQ(b.pixelColor(20, 1).alpha(), 1);
    EXPECT_EQ(Umriss(b, Schwarz), QRect(0, 0, 40, 20));
    EXPECT_EQ(b.pixelColor(20, 0), Schwarz);
    EXPECT_EQ(b.pixelColor(0, 10), Schwarz);
}

TEST(MalHelfer, ListCellButtonGreysItsFrameWhenInactive)
{
    const QImage a = Malen(50, 24, [](QPainter& g) { ModZeich::CanvListeButRahmen(g, Fuell, true); });
    const QImage i = Malen(50, 24, [](QPainter& g) { ModZeich::CanvListeButRahmen(g, Fuell, false); });
    EXPECT_EQ(Umriss(a, Fuell), QRect(3, 3, 43, 17));
    EXPECT_EQ(Umriss(a, Schwarz), QRect(1, 1, 47, 21));
    EXPECT_EQ(Anzahl(i, Schwarz), 0);
    EXPECT_EQ(Umriss(i, DunkelGrau), QRect(1, 1, 47, 21));
}

TEST(MalHelfer, DropArrowTipAndRows)
{
    const QImage b = Malen(100, 21, [](QPainter& g) { ModZeich::ZeichneDropPfeil(g, -1); });
    EXPECT_EQ(Spalten(b, 10, Schwarz), std::vector<int>({92}));
    EXPECT_EQ(Spalten(b, 9, Schwarz), std::vector<int>({91, 92, 93}));
    EXPECT_EQ(Spalten(b, 8, Schwarz).size(), 5u);
    EXPECT_EQ(Spalten(b, 7, Schwarz), std::vector<int>({89, 90, 91, 92, 93, 94, 95}));
    EXPECT_EQ(Anzahl(b, Schwarz), 1 + 3 + 5 + 7);
    const QImage c = Malen(100, 21, [](QPainter& g) { ModZeich::ZeichneDropPfeil(g, 15); });
    EXPECT_EQ(Umriss(c, Schwarz), QRect(89, 12, 7, 4));
}

TEST(MalHelfer, ThickArrowUp)
{
    const QImage b = Malen(40, 40, [](QPainter& g) {
        g.setPen(Schwarz);
        ModZeich::CanvPfeil(14, 19, 2, 14, g);
    });
    // Shaft outline at columns 14, 15 from row 12 down, 14 rows long.
    EXPECT_EQ(b.pixelColor(14, 25), Schwarz);
    EXPECT_EQ(b.pixelColor(15, 25), Schwarz);
    EXPECT_NE(b.pixelColor(14, 26), Schwarz);
    EXPECT_EQ(Spalten(b, 13, Schwarz), std::vector<int>({13, 14, 15, 16}));
    EXPECT_EQ(Spalten(b, 16, Schwarz), std::vector<int>({10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(Umriss(b, Schwarz), QRect(10, 12, 10, 14));
}

TEST(MalHelfer, ThickArrowsOfAllDirectionsPointOutward)
{
    struct Fall {
        int richtung;
        QRect umriss;
    };
    // Centre (20, 20), length 14: the head widens towards the shaft.
    const Fall faelle[] = {
        {-1, QRect(13, 16, 14, 10)},
        {1, QRect(13, 16, 14, 10)},
        {2, QRect(16, 13, 10, 14)},
        {-2, QRect(16, 13, 10, 14)},
    };
    for (const auto& f : faelle) {
        const QImage b = Malen(40, 40, [&](QPainter& g) {
            g.setPen(Schwarz);
            ModZeich::CanvPfeil(20, 20, f.richtung, 14, g);
        });
        EXPECT_EQ(Umriss(b, Schwarz), f.umriss) << f.richtung;
    }
    const QImage leer = Malen(40, 40, [](QPainter& g) { ModZeich::CanvPfeil(20, 20, 3, 14, g); });
    EXPECT_EQ(Anzahl(leer, Schwarz), 0);
}

TEST(MalHelfer, ReadOnlyFieldLines)
{
    const QImage b = Malen(30, 10, [](QPainter& g) { ModZeich::CanvTextReadOnly(g); });
    // R = 29, B = 9: grey fill (0, 0, 28, 9), then the lines over it.
    EXPECT_EQ(Spalten(b, 9, DunkelGrau).size(), 28u); // its ends lie under the white sides
    EXPECT_EQ(Spalten(b, 0, Weiss).size(), 30u);
    EXPECT_EQ(b.pixelColor(0, 5), Weiss);
    EXPECT_EQ(b.pixelColor(29, 5), Weiss);
    EXPECT_EQ(b.pixelColor(27, 5), SeitenGrau);
    EXPECT_EQ(b.pixelColor(28, 5).alpha(), 0); // the fill ends one short of R
}

TEST(MalHelfer, CentredTextMayStartLeftOfTheArea)
{
    QString lang(60, QLatin1Char('W'));
    const QImage b = Malen(40, 20, [&](QPainter& g) {
        g.setPen(Schwarz);
        ModZeich::CanvTextZentriert(g, lang, 13);
    });
    // Cut on both sides: ink reaches both edges.
    QRect tinte;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixelColor(x, y).alpha() > 0)
                tinte = tinte.united(QRect(x, y, 1, 1));
    EXPECT_EQ(tinte.left(), 0);
    EXPECT_EQ(tinte.right(), 39);
    EXPECT_LE(tinte.bottom(), 13 + 4);
}

TEST(MalHelfer, CaptionFrameOpensBehindTheCaptionAndHidesTheLabel)
{
    QWidget canvas;
    QLabel label(QStringLiteral("Hallo"));
    label.show();
    int tw = 0;
    const QImage b = Malen(120, 60, [&](QPainter& g) {
        tw = QFontMetrics(g.font()).horizontalAdvance(label.text());
        ModZeich::CanvRahmen(&canvas, g, &label);
    });
    EXPECT_FALSE(label.isVisible());
    // The top edge at row 5 is page grey from x 6 to 6 + tw + 3.
    EXPECT_EQ(b.pixelColor(6, 5), SeitenGrau);
    EXPECT_EQ(b.pixelColor(6 + tw + 3, 5), SeitenGrau);
    EXPECT_EQ(b.pixelColor(6 + tw + 5, 5), HellGrau);
    EXPECT_FALSE(Umriss(b, Schwarz).isNull());
    // Again with the same (now hidden) label: the same picture.
    const QImage c = Malen(120, 60, [&](QPainter& g) { ModZeich::CanvRahmen(&canvas, g, &label); });
    EXPECT_EQ(b, c);
    // Disabled: the caption in dark grey.
    canvas.setEnabled(false);
    const QImage d = Malen(120, 60, [&](QPainter& g) { ModZeich::CanvRahmen(&canvas, g, &label); });
    EXPECT_TRUE(Umriss(d, Schwarz).isNull());
    // Without a label only the light-grey rounded outline over the whole area.
    const QImage e = Malen(120, 60, [&](QPainter& g) { ModZeich::CanvRahmen(&canvas, g, nullptr); });
    EXPECT_EQ(Umriss(e, HellGrau), QRect(0, 0, 120, 60));
    EXPECT_EQ(Anzahl(e, SeitenGrau), 0);
}

TEST(MalHelfer, CentringSymbolArrowTips)
{
    const QImage b = Malen(24, 24, [](QPainter& g) { ModZeich::CanvButZentrieren(g); });
    // r = 22, m = 12: tips at x 3, x 20, y 3, y 20.
    EXPECT_EQ(Umriss(b, Schwarz), QRect(3, 3, 18, 18));
    EXPECT_EQ(Spalten(b, 12, Schwarz).size(), 18u);
    EXPECT_EQ(b.pixelColor(6, 9), Schwarz);  // widest stroke of the left head
}

TEST(NullpunktWahl, ClickMapping)
{
    struct Fall {
        int x, y, knopf;
    };
    const Fall faelle[] = {
        {0, 0, 6},    {20, 20, 6},  {22, 0, 7},  {64, 0, 8},   {0, 22, 3},  {30, 30, 4},
        {44, 42, 5},  {0, 44, 0},   {42, 64, 1}, {64, 64, 2},  {21, 10, -1}, {10, 43, -1},
        {65, 10, -1}, {-1, 10, -1}, {80, 0, 9},  {100, 20, 9}, {101, 10, -1}, {90, 22, -1},
        {79, 5, -1},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ModZeich::NullpKnopf(f.x, f.y), f.knopf) << f.x << "," << f.y;
}

TEST(NullpunktWahl, PaintShowsTypeAndEnabledState)
{
    const QColor tuerkis(0x40, 0xE0, 0xD0);
    const QColor blass(0xE0, 0xE0, 0xE0);
    const QColor gelb(0xFF, 0xFF, 0x00);
    const QColor punktRot(0xF8, 0x18, 0x18);
    const QColor punktOrange(0xFF, 0x80, 0x40);
    // Type 4 (centre) is the middle button at (22, 22).
    QImage b = Malen(110, 120, [](QPainter& g) { ModZeich::CanvNullpPaintTyp(g, true, 4, false); });
    EXPECT_EQ(b.pixelColor(22 + 3, 22 + 3), tuerkis);
    EXPECT_EQ(b.pixelColor(3, 3), blass);
    EXPECT_EQ(b.pixelColor(22 + 7, 22 + 8), punktRot);
    EXPECT_EQ(b.pixelColor(0, 10), Schwarz);
    // Type 0 is bottom left; the free button yellow with the tool active.
    b = Malen(110, 120, [](QPainter& g) { ModZeich::CanvNullpPaintTyp(g, false, 0, false); });
    EXPECT_EQ(b.pixelColor(3, 44 + 3), tuerkis);
    EXPECT_EQ(b.pixelColor(22 + 7, 22 + 8), punktOrange);
    EXPECT_EQ(b.pixelColor(0, 10), HellGrau);
    b = Malen(110, 120, [](QPainter& g) { ModZeich::CanvNullpPaintTyp(g, true, 9, true); });
    EXPECT_EQ(b.pixelColor(80 + 3, 3), gelb);
    b = Malen(110, 120, [](QPainter& g) { ModZeich::CanvNullpPaintTyp(g, true, 9, false); });
    EXPECT_EQ(b.pixelColor(80 + 3, 3), tuerkis);
}
