// Polylines drawn by the view write their pixels straight into the picture,
// or leave out segments of no length whose pixel is drawn anyway; the picture
// must stay exactly that of the painter drawing every segment.
#include "ViewHilfe.h"
#include "UmrissProjekt.h"

#include "core/Canvas.h"
#include "model/ClassVector.h"
#include "view/ClassZeich_Pixel.h"

#include <QPoint>
#include <climits>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

using namespace ViewTest;

namespace {

using ModClass::ClassZeich;

// Draws the polyline with g, every segment through GraphLinie, or through
// GraphLinienzug.
void Zeichnen(QPainter& g, const std::vector<QPoint>& p, bool einzeln)
{
    ModDiverses::Graph = &g;
    if (einzeln) {
        for (size_t i = 1; i < p.size(); ++i)
            ClassZeich::GraphLinie(p[i - 1].x(), p[i - 1].y(), p[i].x(), p[i].y());
    } else {
        ClassZeich::GraphLinienzug(p.data(), p.size());
    }
    ModDiverses::Graph = nullptr;
}

// The polyline on a fresh transparent picture of 300 x 200 pixels.
QImage Malen(const std::vector<QPoint>& p, const QPen& stift, bool einzeln)
{
    QImage bild = Bild(300, 200);
    QPainter g(&bild);
    g.setPen(stift);
    Zeichnen(g, p, einzeln);
    return bild;
}

struct Zug {
    const char* name;
    int schritt;     // largest step between points, pixels
    int wiederholt;  // one point in this many repeated (0 none)
    QColor farbe;
    int breite;
};

}

TEST(Linienzug, SamePictureAsEverySegmentDrawnOnItsOwn)
{
    const Zug faelle[] = {
        {"sub-pixel steps, opaque", 2, 2, QColor(20, 120, 220), 1},
        {"short steps with turns, opaque", 5, 3, QColor(0, 0, 0), 1},
        {"long lines leaving the picture, opaque", 500, 2, QColor(200, 10, 10), 1},
        {"short steps, half transparent", 2, 2, QColor(20, 120, 220, 128), 1},
        {"short steps, two pixels wide", 3, 2, QColor(0, 90, 0), 2},
    };
    std::mt19937 zufall(18);
    for (const Zug& f : faelle) {
        QPen stift(f.farbe);
        ClassZeich::GraphPenSize(stift, f.breite);
        for (int versuch = 0; versuch < 300; ++versuch) {
            std::vector<QPoint> p;
            QPoint q(int(zufall() % 320) - 10, int(zufall() % 220) - 10);
            const int n = 2 + int(zufall() % 60);
            for (int i = 0; i < n; ++i) {
                p.push_back(q);
                if (f.wiederholt > 0 && zufall() % unsigned(f.wiederholt) == 0)
                    p.push_back(q);
                q += QPoint(int(zufall() % unsigned(2 * f.schritt + 1)) - f.schritt,
                            int(zufall() % unsigned(2 * f.schritt + 1)) - f.schritt);
            }
            ASSERT_EQ(Malen(p, stift, false), Malen(p, stift, true)) << f.name << ", case " << versuch;
        }
    }
}

TEST(Linienzug, SegmentsOfNoLengthAloneStillShowTheirPixel)
{
    QPen stift(QColor(0, 0, 0));
    ClassZeich::GraphPenSize(stift, 1);
    // A polyline that never moves, and one whose end pixel only a segment of
    // no length draws (a line leaves out its end to the lower right).
    for (const std::vector<QPoint>& p : {std::vector<QPoint>{{50, 50}, {50, 50}, {50, 50}},
                                         std::vector<QPoint>{{10, 10}, {20, 10}, {20, 10}}}) {
        const QImage b = Malen(p, stift, false);
        EXPECT_EQ(b, Malen(p, stift, true));
        EXPECT_EQ(b.pixelColor(p.back()), QColor(0, 0, 0));
    }
}

namespace {

class LinienzugProjekt : public ViewFixture {
protected:
    // The edit view's redraw of the whole project into 1600 x 1000 pixels.
    // The window is given in micrometres; by default the whole sheet.
    QImage Neuzeichnen(bool einzeln, QRect fenster = QRect(-50000, -50000, 1100000, 700000))
    {
        ClassZeich::LinienzugVoll = einzeln;
        Z().CDimFenster->Links = fenster.left();
        Z().CDimFenster->Rechts = fenster.left() + fenster.width();
        Z().CDimFenster->Unten = fenster.top();
        Z().CDimFenster->Oben = fenster.top() + fenster.height();
        ModZeich::ZeichPar = {};
        ModZeich::ZeichPar.ModusProjekt = true;
        ModZeich::ZeichPar.ZeigeFrsBahn = true;
        Z().Z_Starten(1600, 1000);
        ClassZeich::GraphFarbe(QColor(0, 0, 0));
        ClassZeich::GraphPenSize(1);
        Z().Z_Rechteck(0, 0, 1000000, 600000);
        ModZeich::AnzeigenGruppen();
        ModZeich::AnzeigenHilfLin();
        Z().Z_Fertig();
        ClassZeich::LinienzugVoll = false;
        return Z().PicZeich;
    }
    // The benchmark's project: 1000 outlines of `segmente` segments over a
    // 1000 x 600 mm sheet, tools 1 to 10; with `bahn` their tool paths too.
    void Fuellen(int segmente, bool bahn)
    {
        for (int t = 1; t <= 10; ++t) {
            auto& w = *ModContCls::ClsWkz[size_t(t)];
            w.SetWkzTyp(1);
            w.Radius = 500 + 150 * t;
            w.VorgTiefe = 3000;
            w.VorgEckeAbrunden = t % 2 == 0 ? 1000 : 0;
        }
        for (int i = 0; i < 1000; ++i) {
            auto p = Prj().AddPfad();
            UmrissAnfuegen(*p, i, segmente);
            p->PfadTyp = 1;
            p->SetWkzNr(1 + i % 10);
            p->WkzFrsPos = (i % 3) - 1;
            p->GrpNr = 0;
            if (bahn) {
                p->BerechneFrsBahn();
            } else {
                p->MinMaxKonturErmitteln();
                p->CDimFrsBahn = std::make_shared<ModClass::ClassMinMax>(*p->CDimKontur);
            }
        }
        Prj().SetGroesseX(1000000);
        Prj().SetGroesseY(600000);
        for (const auto& g : Prj().ClsGrp)
            g->MinMaxErmitteln();
    }
};

}

TEST_F(LinienzugProjekt, BenchmarkProjectOf100kSegmentsWithToolPathsDrawsTheSamePixels)
{
    Fuellen(100, true);
    const QImage neu = Neuzeichnen(false);
    const QImage alt = Neuzeichnen(true);
    EXPECT_EQ(neu, alt);
    EXPECT_GT(Anzahl(neu, QColor(0, 0, 0)), 0) << "the sheet's outline is drawn";
}

// Zoomed in, most outlines and tool paths reach beyond the picture's edges or
// lie far outside it.
TEST_F(LinienzugProjekt, ZoomedIntoTheBenchmarkProjectDrawsTheSamePixels)
{
    Fuellen(100, true);
    struct Fall {
        QRect fenster;
        bool linienImBild;  // false: every line lies beyond the picture
    };
    for (const Fall& f : {Fall{QRect(231000, 117000, 30000, 20000), true},
                          Fall{QRect(500000, 300000, 1500, 900), false},
                          Fall{QRect(-3000, -2000, 60000, 40000), true}}) {
        const QImage neu = Neuzeichnen(false, f.fenster);
        EXPECT_EQ(neu, Neuzeichnen(true, f.fenster)) << f.fenster.x() << ", " << f.fenster.y();
        // Opaque pixels besides the grey frame are lines.
        int linien = 0;
        for (int y = 0; y < neu.height(); ++y)
            for (int x = 0; x < neu.width(); ++x)
                linien += neu.pixelColor(x, y).alpha() == 255 && neu.pixelColor(x, y) != QColor(128, 128, 128);
        EXPECT_EQ(linien > 0, f.linienImBild) << f.fenster.x() << ", " << f.fenster.y();
    }
}

// The tool paths as the job's redraw shows them: tool-centre lines, far edges
// and rounds (with the circles at the tool's ends once they are larger than a
// pixel), every line list of a path drawn with one look at the painter and
// the far edge kept from one redraw to the next; after the paths are
// computed anew with other tools, the kept far edges are the new ones.
TEST_F(LinienzugProjekt, ToolPathsOfTheWholeJobDrawTheSamePixelsAndFollowARecomputation)
{
    Fuellen(100, true);
    const int32_t altFpa = ModContCls::Cfg.FPA;
    for (int32_t fpa : {1, 2}) {
        SCOPED_TRACE(fpa);
        ModContCls::Cfg.FPA = fpa;
        for (const QRect& fenster : {QRect(-50000, -50000, 1100000, 700000), QRect(231000, 117000, 30000, 20000)}) {
            const QImage neu = Neuzeichnen(false, fenster);
            EXPECT_EQ(neu, Neuzeichnen(true, fenster)) << fenster.x();
            // Drawn a second time from what was kept.
            EXPECT_EQ(Neuzeichnen(false, fenster), neu) << fenster.x();
            EXPECT_GT(Anzahl(neu, QColor(128, 128, 128)), 100) << "tool-centre lines are drawn";
        }
    }
    // Other radii and sides: every path is computed anew, the far edge with it.
    const QRect nah(231000, 117000, 30000, 20000);
    const QImage vorher = Neuzeichnen(false, nah);
    for (int t = 1; t <= 10; ++t)
        ModContCls::ClsWkz[size_t(t)]->Radius += 700;
    for (const auto& p : Prj().ClsPfad) {
        p->WkzFrsPos = -p->WkzFrsPos;
        p->BerechneFrsBahn();
    }
    const QImage nachher = Neuzeichnen(false, nah);
    EXPECT_NE(nachher, vorher);
    EXPECT_EQ(nachher, Neuzeichnen(true, nah));
    ModContCls::Cfg.FPA = altFpa;
}

TEST_F(LinienzugProjekt, BenchmarkProjectOf1MSegmentsDrawsTheSamePixels)
{
    Fuellen(1000, false);
    EXPECT_EQ(Neuzeichnen(false), Neuzeichnen(true));
}

namespace {

using ModClass::PixelLinien;

// A coordinate for a picture side of n pixels: inside, on or next to an
// edge, near either edge outside, anywhere in 32 bits, or at the extremes.
int Koordinate(std::mt19937_64& z, int n)
{
    switch (z() % 6) {
    case 0:
    case 1:
        return int(z() % unsigned(n));
    case 2: {
        const int rand[] = {-2, -1, 0, 1, n - 2, n - 1, n, n + 1, n + 2};
        return rand[z() % 9];
    }
    case 3:
        return int(z() % 41) - 20 + (z() % 2 ? 0 : n);
    case 4:
        return int(int64_t(z() % 4294967296ull) - 2147483648ll);
    default: {
        const int weit[] = {INT_MIN, INT_MIN + 1, -1000000, 1000000, INT_MAX - 1, INT_MAX};
        return weit[z() % 6];
    }
    }
}

// A segment for a w x h picture: both ends anywhere as above, or the second
// a short step of any slope from the first, or the first again.
std::pair<QPoint, QPoint> Strecke(std::mt19937_64& z, int w, int h)
{
    const QPoint a(Koordinate(z, w), Koordinate(z, h));
    switch (z() % 4) {
    case 0:
    case 1:
        return {a, QPoint(Koordinate(z, w), Koordinate(z, h))};
    case 2: {
        const int l = 1 + int(z() % 40);
        const QPoint d(int(z() % unsigned(2 * l + 1)) - l, int(z() % unsigned(2 * l + 1)) - l);
        // Far ends stay as they are instead of wrapping.
        if (std::abs(int64_t(a.x()) + d.x()) > INT_MAX || std::abs(int64_t(a.y()) + d.y()) > INT_MAX)
            return {a, a};
        return {a, a + d};
    }
    default:
        return {a, a};
    }
}

QImage Leer(int w, int h, QImage::Format f)
{
    QImage b(w, h, f);
    b.fill(f == QImage::Format_RGB32 ? QColor(255, 255, 255) : QColor(Qt::transparent));
    return b;
}

QPen Stift(const QColor& farbe, qreal breite = 1.0, Qt::PenCapStyle ende = Qt::FlatCap)
{
    QPen stift(farbe);
    stift.setWidthF(breite);
    stift.setCapStyle(ende);
    return stift;
}

}

// Each segment alone on a fresh picture, drawn by the painter and written
// straight: every pixel must agree, on and off the picture, for every slope
// and length, for ends on, next to and far beyond the edges.
TEST(PixelLinien, EverySegmentSetsThePixelsOfThePaintersLine)
{
    struct Fall {
        int w, h;
        QImage::Format format;
        QColor farbe;
        qreal breite;
        int segmente;
    };
    const Fall faelle[] = {
        {60, 40, QImage::Format_ARGB32_Premultiplied, QColor(0, 0, 0), 1.0, 40000},
        {60, 40, QImage::Format_RGB32, QColor(200, 30, 90), 0.0, 10000},
        {60, 40, QImage::Format_ARGB32, QColor::fromRgba64(1000, 40000, 65000, 65535), 1.0, 10000},
        {1, 1, QImage::Format_ARGB32_Premultiplied, QColor(0, 0, 0), 1.0, 3000},
        {3, 90, QImage::Format_ARGB32_Premultiplied, QColor(10, 160, 10), 1.0, 5000},
        {90, 2, QImage::Format_ARGB32_Premultiplied, QColor(10, 160, 10), 1.0, 5000},
        {900, 700, QImage::Format_ARGB32_Premultiplied, QColor(0, 0, 255), 1.0, 300},
    };
    std::mt19937_64 zufall(1806);
    for (const Fall& f : faelle) {
        QImage maler = Leer(f.w, f.h, f.format);
        QImage direkt = Leer(f.w, f.h, f.format);
        const QImage leer = maler;
        int gesetzt = 0;
        for (int i = 0; i < f.segmente; ++i) {
            const auto [a, b] = Strecke(zufall, f.w, f.h);
            maler = leer;
            direkt = leer;
            {
                QPainter g(&maler);
                g.setPen(Stift(f.farbe, f.breite));
                g.drawLine(a, b);
            }
            auto pl = PixelLinien::FuerBild(direkt, f.farbe.rgba());
            ASSERT_TRUE(pl.has_value());
            pl->Linie(a, b);
            ASSERT_EQ(direkt, maler) << f.w << " x " << f.h << " picture, segment (" << a.x() << ", " << a.y()
                                     << ") to (" << b.x() << ", " << b.y() << ")";
            gesetzt += maler != leer;
        }
        EXPECT_GT(gesetzt, f.segmente / 10) << "enough segments reach the picture";
    }
}

// The painter states the straight writing takes over, and those it leaves to
// the painter; either way the polyline's picture is that of every segment
// drawn by the painter, here with points near and far beyond the edges.
TEST(PixelLinien, PolylinePictureIsThePaintersInEveryPainterState)
{
    using Einrichten = std::function<void(QPainter&)>;
    struct Fall {
        const char* name;
        bool direkt;
        QPen stift;
        QImage::Format format;
        Einrichten einrichten;
    };
    const QPen schwarz = Stift(QColor(0, 0, 0));
    const QImage::Format argb = QImage::Format_ARGB32_Premultiplied;
    QPen gestrichelt = schwarz;
    gestrichelt.setStyle(Qt::DashLine);
    const Fall faelle[] = {
        {"opaque pen one pixel wide", true, schwarz, argb, nullptr},
        {"cosmetic pen", true, Stift(QColor(30, 60, 90), 0.0), argb, nullptr},
        {"picture without alpha", true, Stift(QColor(250, 0, 0)), QImage::Format_RGB32, nullptr},
        {"picture with plain alpha", true, Stift(QColor(0, 0, 250)), QImage::Format_ARGB32, nullptr},
        {"colour of 16 bits a channel", true, Stift(QColor::fromRgba64(12345, 54321, 777, 65535)), argb, nullptr},
        {"half transparent pen", false, Stift(QColor(0, 0, 0, 128)), argb, nullptr},
        {"pen two pixels wide", false, Stift(QColor(0, 0, 0), 2.0), argb, nullptr},
        {"square ends", false, Stift(QColor(0, 0, 0), 1.0, Qt::SquareCap), argb, nullptr},
        {"dashed pen", false, gestrichelt, argb, nullptr},
        {"colour given as hue", false, Stift(QColor::fromHsv(200, 255, 255)), argb, nullptr},
        {"antialiased", false, schwarz, argb, [](QPainter& g) { g.setRenderHint(QPainter::Antialiasing, true); }},
        {"clipped", false, schwarz, argb, [](QPainter& g) { g.setClipRect(20, 10, 200, 150); }},
        {"moved", false, schwarz, argb, [](QPainter& g) { g.translate(3, 5); }},
        {"scaled", false, schwarz, argb, [](QPainter& g) { g.scale(1.5, 0.5); }},
        {"half opacity", false, schwarz, argb, [](QPainter& g) { g.setOpacity(0.5); }},
        {"composed as xor", false, schwarz, argb,
         [](QPainter& g) { g.setCompositionMode(QPainter::CompositionMode_Xor); }},
        {"16-bit picture", false, schwarz, QImage::Format_RGB16, nullptr},
    };
    std::mt19937_64 zufall(18);
    for (const Fall& f : faelle) {
        for (int versuch = 0; versuch < 60; ++versuch) {
            std::vector<QPoint> p;
            const int n = 2 + int(zufall() % 40);
            for (int i = 0; i < n; ++i) {
                const auto [a, b] = Strecke(zufall, 300, 200);
                p.push_back(zufall() % 2 ? a : b);
            }
            const auto malen = [&](bool einzeln) {
                QImage bild = Leer(300, 200, f.format);
                QPainter g(&bild);
                g.setPen(f.stift);
                if (f.einrichten)
                    f.einrichten(g);
                if (versuch == 0) {
                    EXPECT_EQ(PixelLinien::FuerMaler(g).has_value(), f.direkt) << f.name;
                }
                Zeichnen(g, p, einzeln);
                g.end();
                return bild;
            };
            ASSERT_EQ(malen(false), malen(true)) << f.name << ", case " << versuch;
        }
    }
}

// Drawing more onto the shown picture: the canvas keeps the picture it was
// given, the view's picture gets the polyline exactly as the painter draws it.
TEST(PixelLinien, DrawingOnTheShownPictureLeavesTheCanvasCopyAlone)
{
    const std::vector<QPoint> p = {{-30, 5}, {40, 60}, {41, 60}, {41, 60}, {200, -7}, {90, 150}, {90, 150}};
    QImage bilder[2];
    for (bool einzeln : {false, true}) {
        ClassZeich z;
        Canvas canvas;
        canvas.resize(160, 120);
        z.Canvas = &canvas;
        z.CDimFenster->Rechts = 16000;
        z.CDimFenster->Oben = 12000;
        z.Z_Starten();
        z.Z_Fertig();
        const QImage gezeigt = canvas.backdrop().copy();
        ASSERT_TRUE(z.Z_Weiterzeichnen());
        ClassZeich::GraphPenSize(1);
        ClassZeich::GraphFarbe(QColor(0, 0, 0));
        ClassZeich::LinienzugVoll = einzeln;
        ClassZeich::GraphLinienzug(p.data(), p.size());
        ClassZeich::LinienzugVoll = false;
        EXPECT_EQ(canvas.backdrop(), gezeigt);
        z.Z_Fertig();
        EXPECT_EQ(canvas.backdrop(), z.PicZeich);
        bilder[einzeln] = z.PicZeich;
    }
    EXPECT_EQ(bilder[0], bilder[1]);
    EXPECT_EQ(bilder[0].pixelColor(41, 60), QColor(0, 0, 0));
}
