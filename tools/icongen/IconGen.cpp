#include "tools/icongen/IconGen.h"

#include "app/ModBilder.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <cmath>
#include <functional>

namespace IconGen {

namespace {

// Colours of the artwork.
const QColor Schwarz(0, 0, 0);
const QColor Weiss(255, 255, 255);
const QColor Material(60, 120, 216);       // work piece, blue
const QColor Gefraest(128, 255, 255);      // area the cutter clears, light cyan
const QColor Werkzeug(192, 192, 192);      // cutter, light grey
const QColor Dunkelgrau(96, 96, 96);
const QColor Rot(224, 32, 32);
const QColor Gruen(32, 160, 64);
const QColor Gelb(255, 216, 0);
const QColor Holz(240, 192, 128);
const QColor Transparent(0, 0, 0, 0);

// A small pen-and-brush helper over one cell; everything is aliased, so the
// pixels depend on the coordinates alone.
class Stift {
public:
    explicit Stift(QImage& bild) : p(&bild) { p.setRenderHint(QPainter::Antialiasing, false); }

    void Linie(double x1, double y1, double x2, double y2, const QColor& c, int breite = 1)
    {
        QPen pen(c, breite, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        if (breite > 1)
            pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }

    void Gestrichelt(int x1, int y1, int x2, int y2, const QColor& c)
    {
        // Two pixels on, two off, counted along the longer axis.
        const int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
        for (int i = 0; i <= n; ++i) {
            if ((i / 2) % 2)
                continue;
            const int x = x1 + (n ? (x2 - x1) * i / n : 0);
            const int y = y1 + (n ? (y2 - y1) * i / n : 0);
            Punkt(x, y, c);
        }
    }

    void Punkt(int x, int y, const QColor& c) { p.fillRect(x, y, 1, 1, c); }

    // Fills the pixels x .. x + b - 1, y .. y + h - 1.
    void Fuell(int x, int y, int b, int h, const QColor& c) { p.fillRect(x, y, b, h, c); }

    // Outline on the pixels x .. x + b - 1, y .. y + h - 1.
    void Rahmen(int x, int y, int b, int h, const QColor& c)
    {
        p.fillRect(x, y, b, 1, c);
        p.fillRect(x, y + h - 1, b, 1, c);
        p.fillRect(x, y, 1, h, c);
        p.fillRect(x + b - 1, y, 1, h, c);
    }

    void Kasten(int x, int y, int b, int h, const QColor& fuell, const QColor& rand = Schwarz)
    {
        Fuell(x, y, b, h, fuell);
        Rahmen(x, y, b, h, rand);
    }

    void Kreis(double cx, double cy, double r, const QColor& rand, const QColor& fuell = Transparent)
    {
        p.setPen(rand.alpha() ? QPen(rand, 1) : QPen(Qt::NoPen));
        p.setBrush(fuell.alpha() ? QBrush(fuell) : QBrush(Qt::NoBrush));
        p.drawEllipse(QPointF(cx, cy), r, r);
        p.setBrush(Qt::NoBrush);
    }

    void Ellipse(double cx, double cy, double rx, double ry, const QColor& rand, const QColor& fuell)
    {
        p.setPen(rand.alpha() ? QPen(rand, 1) : QPen(Qt::NoPen));
        p.setBrush(fuell.alpha() ? QBrush(fuell) : QBrush(Qt::NoBrush));
        p.drawEllipse(QPointF(cx, cy), rx, ry);
        p.setBrush(Qt::NoBrush);
    }

    void Vieleck(const QPolygonF& ecken, const QColor& rand, const QColor& fuell)
    {
        p.setPen(rand.alpha() ? QPen(rand, 1) : QPen(Qt::NoPen));
        p.setBrush(fuell.alpha() ? QBrush(fuell) : QBrush(Qt::NoBrush));
        p.drawPolygon(ecken);
        p.setBrush(Qt::NoBrush);
    }

    void Zug(const QPolygonF& punkte, const QColor& c, int breite = 1)
    {
        p.setPen(QPen(c, breite, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPolyline(punkte);
    }

    void Bogen(const QRectF& box, double startGrad, double spanneGrad, const QColor& c, int breite)
    {
        p.setPen(QPen(c, breite, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(box, int(std::lround(startGrad * 16)), int(std::lround(spanneGrad * 16)));
    }

    // Filled arrow head with its tip at (x, y), pointing along (dx, dy).
    void Spitze(double x, double y, double dx, double dy, double laenge, const QColor& c)
    {
        const double n = std::hypot(dx, dy);
        dx /= n;
        dy /= n;
        const double bx = x - dx * laenge;
        const double by = y - dy * laenge;
        const double q = laenge * 0.6;
        Vieleck(QPolygonF({QPointF(x, y), QPointF(bx - dy * q, by + dx * q), QPointF(bx + dy * q, by - dx * q)}),
                c, c);
    }

    // Line from (x1, y1) to (x2, y2) with a head at the end.
    void Pfeil(double x1, double y1, double x2, double y2, const QColor& c, int breite = 1, double spitze = 4)
    {
        const double n = std::hypot(x2 - x1, y2 - y1);
        const double ex = x2 - (x2 - x1) / n * spitze * 0.8;
        const double ey = y2 - (y2 - y1) / n * spitze * 0.8;
        Linie(x1, y1, ex, ey, c, breite);
        Spitze(x2, y2, x2 - x1, y2 - y1, spitze, c);
    }

    // Dimension arrow with heads at both ends.
    void Mass(double x1, double y1, double x2, double y2, const QColor& c, double spitze = 3)
    {
        Linie(x1, y1, x2, y2, c);
        Spitze(x2, y2, x2 - x1, y2 - y1, spitze, c);
        Spitze(x1, y1, x1 - x2, y1 - y2, spitze, c);
    }

    QPainter p;
};

// ---------------------------------------------------------------------------
// Large icons. Each draws into a cleared 26 x 24 cell and leaves the top
// pixel row empty, so a 26 x 26 cut from row 0 stays clean.

using Zeichner = std::function<void(Stift&)>;

// The milling-order pictures: a row of four paths as boxes.
void SortKaesten(Stift& s, int y, int rot, int blau)
{
    for (int i = 0; i < 4; ++i) {
        const QColor f = i == rot ? Rot : i == blau ? Material : Weiss;
        s.Kasten(2 + 6 * i, y, 5, 5, f);
    }
}
int SortMitte(int i)
{
    return 4 + 6 * i;
}

// A bent arrow over the boxes from box position x1 to position x2.
void SortBogen(Stift& s, int x1, int x2, int yOben, int yKasten)
{
    s.Linie(x1, yKasten - 2, x1, yOben, Rot);
    s.Linie(x1, yOben, x2, yOben, Rot);
    s.Pfeil(x2, yOben, x2, yKasten - 1, Rot, 1, 3);
}

void IconSortZurueck(Stift& s)
{
    SortKaesten(s, 15, 2, -1);
    SortBogen(s, SortMitte(2), SortMitte(1), 7, 15);
}

void IconSortVor(Stift& s)
{
    SortKaesten(s, 15, 1, -1);
    SortBogen(s, SortMitte(1), SortMitte(2), 7, 15);
}

void IconSortAnfang(Stift& s)
{
    SortKaesten(s, 15, 2, -1);
    s.Linie(SortMitte(2), 13, SortMitte(2), 7, Rot);
    s.Pfeil(SortMitte(2), 7, 4, 7, Rot, 1, 3);
    s.Fuell(2, 3, 1, 9, Schwarz);
}

void IconSortEnde(Stift& s)
{
    SortKaesten(s, 15, 1, -1);
    s.Linie(SortMitte(1), 13, SortMitte(1), 7, Rot);
    s.Pfeil(SortMitte(1), 7, 22, 7, Rot, 1, 3);
    s.Fuell(23, 3, 1, 9, Schwarz);
}

void IconSortVorPfad(Stift& s)
{
    // The red path goes in front of the chosen (blue) path.
    SortKaesten(s, 15, 3, 1);
    SortBogen(s, SortMitte(3), 7, 6, 15);
}

void IconSortNachPfad(Stift& s)
{
    // The red path goes behind the chosen (blue) path.
    SortKaesten(s, 15, 0, 2);
    SortBogen(s, SortMitte(0), 19, 6, 15);
}

void IconSortBeliebig(Stift& s)
{
    // Paths clicked in any order: one arrow above, one below the row.
    for (int i = 0; i < 4; ++i)
        s.Kasten(2 + 6 * i, 9, 5, 5, i == 3 ? Weiss : Gefraest);
    const int a = SortMitte(0), b = SortMitte(2), c = SortMitte(1);
    s.Linie(a, 7, a, 3, Rot);
    s.Linie(a, 3, b, 3, Rot);
    s.Pfeil(b, 3, b, 8, Rot, 1, 3);
    s.Linie(b, 15, b, 19, Rot);
    s.Linie(b, 19, c, 19, Rot);
    s.Pfeil(c, 19, c, 14, Rot, 1, 3);
}

// Mouse pointer with its tip at (x, y).
void Zeiger(Stift& s, int x, int y)
{
    s.Vieleck(QPolygonF({QPointF(x, y), QPointF(x, y + 15), QPointF(x + 4, y + 11), QPointF(x + 7, y + 18),
                         QPointF(x + 9, y + 17), QPointF(x + 6, y + 10), QPointF(x + 11, y + 10)}),
              Schwarz, Weiss);
}

void IconZeigerHilfe(Stift& s)
{
    // Pointer and question mark: the help pointer and the path-data pick.
    Zeiger(s, 2, 2);
    s.Zug(QPolygonF({QPointF(15, 6), QPointF(16, 4), QPointF(18, 3), QPointF(21, 3), QPointF(23, 5),
                     QPointF(23, 7), QPointF(20, 10), QPointF(20, 14)}),
          Material, 2);
    s.Fuell(19, 17, 2, 2, Material);
}

// Open path with end marks and the cutter at both ends.
void Buendig(Stift& s, bool buendig)
{
    // The cutter's centre runs to the end points, or its edge ends flush.
    const int a = buendig ? 9 : 5, b = buendig ? 16 : 20;
    s.Kreis(a, 12, 4, Schwarz, Werkzeug);
    s.Kreis(b, 12, 4, Schwarz, Werkzeug);
    s.Fuell(5, 11, 16, 2, Material);
    s.Fuell(5, 4, 1, 17, Rot);
    s.Fuell(20, 4, 1, 17, Rot);
}

void IconNichtBuendig(Stift& s)
{
    Buendig(s, false);
}
void IconBuendig(Stift& s)
{
    Buendig(s, true);
}

void Griff(Stift& s, int x, int y, const QColor& c)
{
    s.Kasten(x - 2, y - 2, 5, 5, c);
}

void IconSchiebePunkt(Stift& s)
{
    s.Gestrichelt(3, 20, 8, 15, Dunkelgrau);
    s.Gestrichelt(8, 15, 22, 20, Dunkelgrau);
    s.Zug(QPolygonF({QPointF(3, 20), QPointF(14, 6), QPointF(22, 20)}), Schwarz);
    s.Pfeil(8, 15, 12, 9, Rot, 1, 3);
    Griff(s, 14, 6, Rot);
}

void IconLoeschePunkt(Stift& s)
{
    s.Zug(QPolygonF({QPointF(3, 20), QPointF(12, 10), QPointF(22, 20)}), Schwarz);
    Griff(s, 12, 10, Weiss);
    s.Linie(7, 5, 17, 15, Rot, 2);
    s.Linie(17, 5, 7, 15, Rot, 2);
}

void IconLoeschePfad(Stift& s)
{
    s.Rahmen(4, 6, 18, 13, Schwarz);
    s.Rahmen(5, 7, 16, 11, Schwarz);
    s.Linie(3, 3, 22, 21, Rot, 2);
    s.Linie(22, 3, 3, 21, Rot, 2);
}

void IconZeichneLinie(Stift& s)
{
    s.Linie(2, 21, 11, 13, Schwarz, 2);
    // Pencil pointing down to the left, its tip at the line's end.
    s.Vieleck(QPolygonF({QPointF(15, 7), QPointF(21, 1), QPointF(24, 4), QPointF(18, 10)}), Schwarz, Gelb);
    s.Vieleck(QPolygonF({QPointF(15, 7), QPointF(18, 10), QPointF(11, 13)}), Schwarz, Holz);
    s.Fuell(11, 12, 2, 2, Schwarz);
}

void IconSchiebePfad(Stift& s)
{
    s.Kasten(8, 8, 10, 9, Gefraest);
    s.Pfeil(13, 7, 13, 1, Rot, 1, 3);
    s.Pfeil(13, 17, 13, 22, Rot, 1, 3);
    s.Pfeil(7, 12, 1, 12, Rot, 1, 3);
    s.Pfeil(18, 12, 24, 12, Rot, 1, 3);
}

void IconVerbinde(Stift& s)
{
    s.Linie(2, 17, 9, 17, Schwarz, 2);
    s.Linie(16, 7, 23, 7, Schwarz, 2);
    s.Linie(9, 17, 16, 7, Rot, 2);
    Griff(s, 9, 17, Weiss);
    Griff(s, 16, 7, Weiss);
}

// Corner of the part (material at the lower left, contour along its top and
// right edge) with the cutter placed by the offset of its centre.
void FraesPos(Stift& s, int versatz)
{
    s.Fuell(1, 10, 16, 13, Material);
    s.Fuell(1, 10, 16, 1, Schwarz);
    s.Fuell(16, 10, 1, 13, Schwarz);
    const int spur = 10 - versatz;
    const int ecke = 16 + versatz;
    s.Gestrichelt(13, spur, ecke, spur, Rot);
    s.Gestrichelt(ecke, spur, ecke, 22, Rot);
    s.Kreis(7, spur, 4, Schwarz, Werkzeug);
    s.Punkt(7, spur, Schwarz);
}

void IconFrsAufLinie(Stift& s)
{
    FraesPos(s, 0);
}
void IconFrsInnen(Stift& s)
{
    FraesPos(s, -5);
}
void IconFrsAussen(Stift& s)
{
    FraesPos(s, 5);
}

// Side view of a plunge: the cutter's way from above the surface down to the
// depth, slanted by the ramp's horizontal length for 10 pixels of depth.
void Eintauchen(Stift& s, double rampe)
{
    s.Fuell(1, 12, 24, 11, Material);
    s.Linie(1, 12, 24, 12, Schwarz);
    const double x0 = 12.5 - rampe / 2;
    s.Linie(x0 - 0.0, 4, x0, 8, Rot, 2);
    s.Pfeil(x0, 8, x0 + rampe, 19, Rot, 2, 4);
}

void IconEintauchSenkrecht(Stift& s)
{
    Eintauchen(s, 0);
}
void IconEintauch65(Stift& s)
{
    Eintauchen(s, 5);
}
void IconEintauch45(Stift& s)
{
    Eintauchen(s, 11);
}
void IconEintauch25(Stift& s)
{
    Eintauchen(s, 21);
}

// Outer corner of the part, sharp or rounded, with the cutter going round it.
void EckeAussen(Stift& s, bool rund)
{
    QPainterPath teil;
    if (rund) {
        teil.moveTo(2, 9);
        teil.lineTo(9, 9);
        teil.arcTo(QRectF(4, 9, 12, 12), 90, -90);
        teil.lineTo(16, 23);
        teil.lineTo(2, 23);
        teil.closeSubpath();
    } else {
        teil.addRect(QRectF(2, 9, 14, 14));
    }
    s.p.setPen(QPen(Schwarz, 1));
    s.p.setBrush(Material);
    s.p.drawPath(teil);
    s.p.setBrush(Qt::NoBrush);
    s.Kreis(rund ? 19 : 20, rund ? 6 : 5, 3, Schwarz, Werkzeug);
    if (rund)
        s.Bogen(QRectF(3, 8, 14, 14), 90, -90, Rot, 1);
}

void IconEckeScharf(Stift& s)
{
    EckeAussen(s, false);
}
void IconEckeRund(Stift& s)
{
    EckeAussen(s, true);
}

// Inner corner of a pocket (white) in the material (blue), seen from above.
void EckeInnen(Stift& s, bool frei)
{
    // Pocket (white) at the lower left; its corner at (18, 7) is an inner one.
    s.Fuell(1, 1, 24, 22, Material);
    if (frei) {
        // The cutter is driven into the corner and clears it completely.
        s.Fuell(1, 7, 18, 16, Weiss);
        s.Kreis(13.5, 11.5, 7, Transparent, Weiss);
        s.Kreis(13.5, 11.5, 7, Dunkelgrau);
    } else {
        // The corner keeps the cutter's radius: a wedge of material stays.
        s.Fuell(1, 15, 18, 8, Weiss);
        s.Fuell(1, 7, 10, 16, Weiss);
        s.Kreis(10, 15, 8, Transparent, Weiss);
        s.Kreis(10, 15, 8, Dunkelgrau);
    }
    s.Gestrichelt(1, 7, 18, 7, Schwarz);
    s.Gestrichelt(18, 7, 18, 22, Schwarz);
}

void IconEckeInnenAus(Stift& s)
{
    EckeInnen(s, false);
}
void IconEckeInnenFrei(Stift& s)
{
    EckeInnen(s, true);
}

// Round arrow of the mill direction.
void Richtung(Stift& s, bool uhrzeiger)
{
    const QRectF box(4, 3, 18, 18);
    const double cx = 13, cy = 12, r = 9;
    // Three quarters of a circle from the top; the head at its end points up.
    s.Bogen(box, 90, uhrzeiger ? -270 : 270, Schwarz, 2);
    const double ex = uhrzeiger ? cx - r : cx + r;
    s.Spitze(ex, cy - 6, 0, -1, 6, Rot);
    s.Kasten(11, 10, 4, 4, Material, Material);
}

void IconRichtungUhr(Stift& s)
{
    Richtung(s, true);
}
void IconRichtungGegen(Stift& s)
{
    Richtung(s, false);
}

// Pocket kind: work piece, pocket area, island and its inner contour, each
// blue where material stays and light cyan where the cutter clears it.
void Tasche(Stift& s, const QColor& flaeche, const QColor& insel, const QColor& innen)
{
    s.Fuell(1, 1, 24, 22, Material);
    s.Kasten(3, 3, 20, 18, flaeche);
    s.Ellipse(12.5, 11.5, 6, 5, Schwarz, insel);
    s.Ellipse(12.5, 11.5, 2.5, 2, Schwarz, innen);
}

void IconTascheAus(Stift& s)
{
    Tasche(s, Material, Material, Material);
}
void IconTascheKomplett(Stift& s)
{
    Tasche(s, Gefraest, Gefraest, Gefraest);
}
void IconTascheInseln(Stift& s)
{
    Tasche(s, Gefraest, Material, Material);
}
void IconTascheErhaben(Stift& s)
{
    Tasche(s, Gefraest, Material, Gefraest);
}
void IconTascheVertieft(Stift& s)
{
    Tasche(s, Material, Gefraest, Material);
}
void IconTascheSpirale(Stift& s)
{
    s.Fuell(1, 1, 24, 22, Material);
    s.Kasten(3, 3, 20, 18, Gefraest);
    QPolygonF spirale;
    for (int i = 0; i <= 80; ++i) {
        const double w = i * 0.2;
        const double r = 0.55 * w;
        spirale << QPointF(12.5 + r * std::cos(w), 11.5 + r * std::sin(w) * 0.9);
    }
    s.Zug(spirale, Schwarz);
}

// End mill seen from the side.
void Fraeser(Stift& s, int x, int y, int breite, int schaft, int schneide)
{
    s.Kasten(x + 1, y, breite - 2, schaft, Dunkelgrau);
    s.Kasten(x, y + schaft, breite, schneide, Werkzeug);
    for (int k = y + schaft + 1; k + 2 < y + schaft + schneide; k += 3)
        s.Linie(x + 1, k + 2, x + breite - 2, k, Schwarz);
}

void IconWerkzeug(Stift& s)
{
    Fraeser(s, 9, 1, 8, 8, 13);
    s.Fuell(7, 22, 12, 1, Dunkelgrau);
}

// Side view of a groove in the material.
void Nut(Stift& s, int tiefe)
{
    s.Fuell(1, 8, 24, 15, Material);
    s.Fuell(4, 8, 10, tiefe, Weiss);
    s.Linie(4, 8, 4, 8 + tiefe, Schwarz);
    s.Linie(4, 8 + tiefe, 13, 8 + tiefe, Schwarz);
    s.Linie(13, 8, 13, 8 + tiefe, Schwarz);
}

void IconTiefe(Stift& s)
{
    Nut(s, 11);
    s.Linie(14, 19, 23, 19, Schwarz);
    s.Mass(19, 9, 19, 18, Schwarz);
    s.Linie(15, 8, 23, 8, Schwarz);
}

void IconAbstechen(Stift& s)
{
    Nut(s, 11);
    s.Gestrichelt(4, 13, 13, 13, Schwarz);
    s.Linie(14, 13, 23, 13, Schwarz);
    s.Linie(15, 8, 23, 8, Schwarz);
    s.Pfeil(19, 1, 19, 7, Rot, 1, 3);
    s.Pfeil(19, 21, 19, 14, Rot, 1, 3);
}

void IconEilTiefe(Stift& s)
{
    s.Fuell(1, 10, 24, 13, Material);
    s.Fuell(4, 10, 18, 5, Weiss);
    s.Gestrichelt(8, 15, 8, 21, Schwarz);
    s.Gestrichelt(8, 21, 17, 21, Schwarz);
    s.Gestrichelt(17, 21, 17, 15, Schwarz);
    // Rapid move: a double head down to just above the recess floor.
    s.Linie(12.5, 1, 12.5, 10, Rot, 2);
    s.Spitze(12.5, 9, 0, 1, 4, Rot);
    s.Spitze(12.5, 14, 0, 1, 4, Rot);
}

void IconSchlichtXY(Stift& s)
{
    // Top view: pocket outline, roughed area inside it, the wall allowance.
    s.Fuell(1, 1, 24, 22, Material);
    s.Fuell(8, 7, 10, 10, Weiss);
    s.Rahmen(3, 2, 20, 20, Schwarz);
    s.Mass(18, 12, 22, 12, Rot, 2);
    s.Mass(3, 12, 7, 12, Rot, 2);
}

void IconSchlichtZ(Stift& s)
{
    // Side view: groove roughed, the floor allowance left over.
    s.Fuell(1, 5, 24, 18, Material);
    s.Fuell(4, 5, 18, 8, Weiss);
    s.Gestrichelt(4, 13, 4, 19, Schwarz);
    s.Gestrichelt(4, 19, 21, 19, Schwarz);
    s.Gestrichelt(21, 19, 21, 13, Schwarz);
    s.Mass(12.5, 13, 12.5, 18, Rot, 2);
}

void IconVorschub(Stift& s)
{
    s.Fuell(1, 17, 24, 6, Material);
    Fraeser(s, 3, 2, 6, 5, 12);
    s.Fuell(1, 17, 8, 2, Weiss);
    s.Pfeil(11, 9, 24, 9, Rot, 2, 5);
    s.Linie(12, 5, 18, 5, Rot);
    s.Linie(12, 13, 18, 13, Rot);
}

void IconFraesPosStart(Stift& s)
{
    // Contour with its start point and direction, the cutter beside it.
    s.Kasten(7, 9, 15, 12, Gefraest);
    s.Pfeil(3, 21, 3, 10, Gruen, 2, 5);
    s.Fuell(6, 19, 3, 3, Rot);
    s.Kreis(12, 5, 3, Schwarz, Werkzeug);
    s.Gestrichelt(2, 5, 8, 5, Rot);
    s.Gestrichelt(16, 5, 23, 5, Rot);
}

// Side view of a perforation: cut through, one bridge left standing.
void Perforation(Stift& s)
{
    s.Fuell(1, 9, 24, 13, Gefraest);
    s.Fuell(1, 9, 4, 13, Material);
    s.Fuell(10, 16, 8, 6, Material);
    s.Linie(1, 21, 24, 21, Schwarz);
    s.Gestrichelt(5, 14, 9, 14, Dunkelgrau);
    s.Gestrichelt(9, 14, 18, 14, Dunkelgrau);
}

void IconPerforBreite(Stift& s)
{
    Perforation(s);
    s.Fuell(10, 2, 1, 14, Schwarz);
    s.Fuell(17, 2, 1, 14, Schwarz);
    s.Pfeil(2, 5, 9, 5, Rot, 1, 3);
    s.Pfeil(24, 5, 18, 5, Rot, 1, 3);
}

void IconPerforTiefe(Stift& s)
{
    Perforation(s);
    s.Fuell(18, 16, 6, 1, Schwarz);
    s.Fuell(18, 9, 6, 1, Schwarz);
    s.Pfeil(21, 1, 21, 8, Rot, 1, 3);
    s.Pfeil(21, 23, 21, 17, Rot, 1, 3);
}

void Schloss(Stift& s, bool offen)
{
    const QColor koerper = offen ? Gruen : Rot;
    s.Linie(16, 11, 16, offen ? 4 : 6, Schwarz, 2);
    s.Bogen(QRectF(offen ? 9 : 9, offen ? 1 : 3, 8, 7), 0, 180, Schwarz, 2);
    if (!offen)
        s.Linie(9, 11, 9, 6, Schwarz, 2);
    s.Kasten(6, 11, 14, 11, koerper);
    s.Fuell(12, 14, 2, 3, Schwarz);
    s.Fuell(12, 17, 2, 2, Schwarz);
}

void IconSchlossOffen(Stift& s)
{
    Schloss(s, true);
}
void IconSchlossZu(Stift& s)
{
    Schloss(s, false);
}

void IconHilfLinieHor(Stift& s)
{
    s.Fuell(2, 21, 22, 1, Dunkelgrau);
    s.Gestrichelt(1, 9, 24, 9, Schwarz);
    s.Gestrichelt(1, 10, 24, 10, Schwarz);
    s.Mass(6, 12, 6, 19, Rot, 3);
}

void IconHilfLinieVer(Stift& s)
{
    s.Fuell(2, 1, 1, 22, Dunkelgrau);
    s.Gestrichelt(15, 1, 15, 22, Schwarz);
    s.Gestrichelt(16, 1, 16, 22, Schwarz);
    s.Mass(4, 17, 13, 17, Rot, 3);
}

// Computer mouse: a value set with the mouse.
void IconMaus(Stift& s)
{
    QPainterPath koerper;
    koerper.addRoundedRect(QRectF(7, 5, 12, 17), 5, 5);
    s.p.setPen(QPen(Schwarz, 1));
    s.p.setBrush(Werkzeug);
    s.p.drawPath(koerper);
    s.p.setBrush(Qt::NoBrush);
    s.Fuell(8, 7, 5, 4, Rot);
    s.Linie(13, 5, 13, 11, Schwarz);
    s.Linie(7, 11, 19, 11, Schwarz);
    s.Zug(QPolygonF({QPointF(13, 5), QPointF(13, 3), QPointF(16, 1), QPointF(21, 1)}), Schwarz);
}

// Keyboard: a value typed in.
void IconTastatur(Stift& s)
{
    s.Kasten(1, 6, 24, 13, Werkzeug);
    for (int reihe = 0; reihe < 3; ++reihe)
        for (int t = 0; t < 6; ++t)
            s.Kasten(3 + 3 * t + (reihe == 1 ? 1 : 0), 8 + 3 * reihe, 2, 2, Weiss, Schwarz);
    s.Fuell(7, 16, 11, 1, Schwarz);
}

void IconLaser(Stift& s)
{
    s.Fuell(1, 19, 24, 4, Material);
    s.Kasten(8, 1, 10, 8, Dunkelgrau);
    s.Vieleck(QPolygonF({QPointF(8, 9), QPointF(17, 9), QPointF(14, 12), QPointF(11, 12)}), Schwarz, Werkzeug);
    s.Fuell(12, 13, 2, 6, Rot);
    s.Linie(7, 19, 10, 16, Gelb, 2);
    s.Linie(18, 19, 15, 16, Gelb, 2);
    s.Linie(5, 17, 9, 18, Rot);
    s.Linie(20, 17, 16, 18, Rot);
    s.Fuell(11, 18, 4, 2, Gelb);
}

// Icon numbers of the large sheet and what each shows.
Zeichner Gross(int nr)
{
    switch (nr) {
    case 0: return IconSortZurueck;
    case 1: return IconSortVor;
    case 2: return IconSortAnfang;
    case 3: return IconSortEnde;
    case 4: return IconSortVorPfad;
    case 5: return IconSortNachPfad;
    case 6: return IconSortBeliebig;
    case 7: return IconZeigerHilfe;
    case 8: return IconNichtBuendig;
    case 9: return IconBuendig;
    case 10: return IconSchiebePunkt;
    case 11: return IconLoeschePunkt;
    case 12: return IconLoeschePfad;
    case 13: return IconZeichneLinie;
    case 14: return IconSchiebePfad;
    case 15: return IconVerbinde;
    case 16: return IconFrsAufLinie;
    case 17: return IconFrsInnen;
    case 18: return IconFrsAussen;
    case 19: return IconEintauchSenkrecht;
    case 20: return IconEintauch65;
    case 21: return IconEintauch45;
    case 22: return IconEintauch25;
    case 23: return IconEckeScharf;
    case 24: return IconEckeRund;
    case 25: return IconEckeInnenAus;
    case 26: return IconEckeInnenFrei;
    case 27: return IconRichtungUhr;
    case 28: return IconRichtungGegen;
    case 29: return IconTascheAus;
    case 30: return IconTascheKomplett;
    case 31: return IconTascheInseln;
    case 32: return IconTascheErhaben;
    case 33: return IconTascheVertieft;
    case 34: return IconTascheSpirale;
    case 35: return IconWerkzeug;
    case 36: return IconTiefe;
    case 37: return IconAbstechen;
    case 38: return IconEilTiefe;
    case 39: return IconSchlichtXY;
    case 40: return IconSchlichtZ;
    case 41: return IconVorschub;
    case 42: return IconFraesPosStart;
    case 43: return IconPerforBreite;
    case 44: return IconPerforTiefe;
    case 45: return IconSchlossOffen;
    case 46: return IconSchlossZu;
    case 47: return IconHilfLinieHor;
    case 48: return IconHilfLinieVer;
    case 49: return IconMaus;
    case 51: return IconLaser;
    default: return nullptr;  // 50 is not used
    }
}

// ---------------------------------------------------------------------------
// Small icons: the text styles, shown on a letter.

QPointF Schraeg(QPointF p, bool kursiv)
{
    return kursiv ? QPointF(p.x() + (15 - p.y()) * 0.35 - 2, p.y()) : p;
}

void BuchstabeA(Stift& s, bool kursiv)
{
    auto k = [&](double x, double y) { return Schraeg(QPointF(x, y), kursiv); };
    s.Zug(QPolygonF({k(3, 15), k(8, 2), k(13, 15)}), Schwarz);
    s.Linie(k(5, 10).x(), 10, k(11, 10).x(), 10, Schwarz);
}

void BuchstabeB(Stift& s, int breite)
{
    const QColor c = Schwarz;
    const int x = 4;
    s.Zug(QPolygonF({QPointF(x, 2), QPointF(x, 15)}), c, breite);
    s.Zug(QPolygonF({QPointF(x, 2), QPointF(9, 2), QPointF(11, 4), QPointF(11, 6), QPointF(9, 8), QPointF(x, 8)}), c,
          breite);
    s.Zug(QPolygonF({QPointF(9, 8), QPointF(12, 10), QPointF(12, 13), QPointF(10, 15), QPointF(x, 15)}), c, breite);
}

void BuchstabeF(Stift& s, bool gespiegelt)
{
    auto k = [&](double x, double y) { return QPointF(gespiegelt ? 15 - x : x, y); };
    s.Zug(QPolygonF({k(5, 15), k(5, 2), k(12, 2)}), Schwarz, 2);
    s.Zug(QPolygonF({k(5, 8), k(10, 8)}), Schwarz, 2);
}

QPolygonF UmrissF()
{
    return QPolygonF({QPointF(3, 15), QPointF(3, 1), QPointF(13, 1), QPointF(13, 4), QPointF(7, 4), QPointF(7, 7),
                      QPointF(11, 7), QPointF(11, 10), QPointF(7, 10), QPointF(7, 15)});
}

Zeichner Klein(int nr)
{
    switch (nr) {
    case 0: return [](Stift& s) { BuchstabeA(s, false); };
    case 1: return [](Stift& s) { BuchstabeA(s, true); };
    case 2: return [](Stift& s) { BuchstabeB(s, 1); };
    case 3: return [](Stift& s) { BuchstabeB(s, 2); };
    case 4: return [](Stift& s) { BuchstabeF(s, false); };
    case 5: return [](Stift& s) { BuchstabeF(s, true); };
    case 6: return [](Stift& s) { s.Vieleck(UmrissF(), Material, Transparent); };
    case 7: return [](Stift& s) { s.Vieleck(UmrissF(), Material, Material); };
    default: return nullptr;
    }
}

QImage Zelle(int breite, int hoehe, const Zeichner& z)
{
    QImage bild(breite, hoehe, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    {
        Stift s(bild);
        z(s);
    }
    // The top pixel row stays empty (see above).
    for (int x = 0; x < breite; ++x)
        bild.setPixel(x, 0, 0);
    return bild;
}

void Einsetzen(QImage& blatt, const QImage& zelle, const QRect& ziel)
{
    for (int y = 0; y < ziel.height(); ++y)
        for (int x = 0; x < ziel.width(); ++x)
            blatt.setPixel(ziel.x() + x, ziel.y() + y, zelle.pixel(x, y));
}

// The 26 tool colours by colour number, and which number each swatch shows.
constexpr QRgb FarbTab[26] = {
    qRgb(255, 255, 0),   qRgb(0, 255, 0),    qRgb(0, 204, 0),     qRgb(0, 153, 0),     qRgb(0, 102, 0),
    qRgb(0, 255, 255),   qRgb(0, 204, 255),  qRgb(0, 153, 255),   qRgb(0, 102, 255),   qRgb(0, 51, 255),
    qRgb(255, 153, 0),   qRgb(255, 102, 0),  qRgb(255, 51, 0),    qRgb(192, 0, 0),     qRgb(153, 0, 0),
    qRgb(255, 153, 255), qRgb(255, 102, 255), qRgb(255, 51, 255), qRgb(255, 0, 204),   qRgb(204, 51, 153),
    qRgb(0, 255, 153),   qRgb(0, 204, 153),  qRgb(0, 153, 153),   qRgb(102, 102, 153), qRgb(153, 0, 204),
    qRgb(112, 112, 112)};
constexpr int FarbNr[2][13] = {{0, 10, 11, 12, 13, 14, 15, 16, 17, 19, 18, 24, 23},
                               {1, 2, 3, 4, 20, 21, 22, 5, 6, 7, 8, 9, 25}};

}

QImage Ausgegraut(const QImage& icon)
{
    QImage grau = icon.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grau.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(grau.scanLine(y));
        for (int x = 0; x < grau.width(); ++x) {
            const QRgb p = zeile[x];
            if (qAlpha(p) == 0)
                continue;
            // Pale grey with little contrast: black turns mid grey, white light grey.
            const int g = 120 + qGray(p) * 90 / 255;
            zeile[x] = qRgba(g, g, g, qAlpha(p));
        }
    }
    return grau;
}

QImage ErzeugeIconsGross()
{
    using namespace ModBilder;
    const int breite = GrossRasterX * GrossHoechstesIcon + GrossBreite;
    const int hoehe = GrossRasterY * 6 + 26;  // rows 0, 1 and the marks of row 6
    QImage blatt(breite, hoehe, QImage::Format_ARGB32);
    blatt.fill(Qt::transparent);
    for (int nr = 0; nr <= GrossHoechstesIcon; ++nr) {
        const Zeichner z = Gross(nr);
        if (!z)
            continue;
        const QImage zelle = Zelle(GrossBreite, GrossHoehe, z);
        Einsetzen(blatt, zelle, ZelleGross(nr, 0));
        Einsetzen(blatt, Ausgegraut(zelle), ZelleGross(nr, 1));
    }
    // Value-source marks of the help sketches: set with the mouse, typed in.
    Einsetzen(blatt, Zelle(GrossBreite, GrossHoehe, IconMaus), ZelleGross(8, 6));
    Einsetzen(blatt, Zelle(GrossBreite, GrossHoehe, IconTastatur), ZelleGross(9, 6));
    return blatt;
}

QImage ErzeugeIconsKlein()
{
    using namespace ModBilder;
    QImage blatt(KleinRasterX * KleinHoechstesIcon + KleinBreite, KleinRasterY + KleinHoehe, QImage::Format_ARGB32);
    blatt.fill(Qt::transparent);
    for (int nr = 0; nr <= KleinHoechstesIcon; ++nr) {
        const QImage zelle = Zelle(KleinBreite, KleinHoehe, Klein(nr));
        Einsetzen(blatt, zelle, ZelleKlein(nr, 0));
        Einsetzen(blatt, Ausgegraut(zelle), ZelleKlein(nr, 1));
    }
    return blatt;
}

QImage ErzeugeFarbtabelle()
{
    using namespace ModBilder;
    QImage bild(FarbTabBreite, FarbTabHoehe, QImage::Format_ARGB32);
    bild.fill(QColor(224, 224, 224));
    {
        Stift s(bild);
        const QRect ganz = FarbZelle(0, 0).united(FarbZelle(FarbTabSpalten - 1, FarbTabZeilen - 1));
        s.Rahmen(ganz.x() - 1, ganz.y() - 1, ganz.width() + 2, ganz.height() + 2, Schwarz);
        for (int r = 0; r < FarbTabZeilen; ++r)
            for (int c = 0; c < FarbTabSpalten; ++c)
                s.p.fillRect(FarbZelle(c, r), QColor::fromRgb(FarbTab[FarbNr[r][c]]));
    }
    return bild;
}

bool AlleSchreiben(const QString& ordner, QString* fehler)
{
    if (!QDir().mkpath(ordner)) {
        if (fehler)
            *fehler = ordner;
        return false;
    }
    const QDir d(ordner);
    const struct {
        const char* name;
        QImage bild;
    } dateien[] = {{"IconsGross.png", ErzeugeIconsGross()},
                   {"IconsKlein.png", ErzeugeIconsKlein()},
                   {"Farbtabelle.png", ErzeugeFarbtabelle()}};
    for (const auto& f : dateien) {
        const QString pfad = d.filePath(QLatin1String(f.name));
        if (!f.bild.save(pfad, "PNG")) {
            if (fehler)
                *fehler = pfad;
            return false;
        }
    }
    return true;
}

}
