// Painting helpers of the page canvases, the zero-point symbol and selector
// painting, and the mouse read-out.
#include "view/ModZeich.h"
#include "view/ModZeichIntern.h"

#include "core/ModEingabe.h"
#include "view/ClassZeich.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace ModZeich {

namespace Intern {

void Stift(QPainter& g, const QColor& c, int32_t breite)
{
    QPen pen(c);
    pen.setWidth(std::max<int32_t>(breite, 1));
    // Width 1: both end pixels belong to a line. Wider pens end flat.
    pen.setCapStyle(breite <= 1 ? Qt::SquareCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    g.setPen(pen);
    g.setBrush(Qt::NoBrush);
    g.setRenderHint(QPainter::Antialiasing, false);
}

void Farbe(QPainter& g, const QColor& c)
{
    QPen pen = g.pen();
    pen.setColor(c);
    g.setPen(pen);
}

QRect Normiert(int32_t x, int32_t y, int32_t w, int32_t h)
{
    int64_t l = x, t = y, bw = w, bh = h;
    if (bw < 0) {
        l += bw;
        bw = -bw;
    }
    if (bh < 0) {
        t += bh;
        bh = -bh;
    }
    auto clip = [](int64_t v) { return int(std::clamp<int64_t>(v, -(1 << 28), 1 << 28)); };
    return QRect(clip(l), clip(t), clip(bw), clip(bh));
}

void Rahmen(QPainter& g, int32_t x, int32_t y, int32_t w, int32_t h)
{
    const QRect r = Normiert(x, y, w, h);
    if (r.width() <= 0 || r.height() <= 0)
        return;
    g.save();
    g.setBrush(Qt::NoBrush);
    QPen pen = g.pen();
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);
    g.setPen(pen);
    g.drawRect(r.adjusted(0, 0, -1, -1));
    g.restore();
}

void Fuellen(QPainter& g, int32_t x, int32_t y, int32_t w, int32_t h)
{
    const QRect r = Normiert(x, y, w, h);
    if (r.width() <= 0 || r.height() <= 0)
        return;
    g.fillRect(r, g.pen().color());
}

void RundRahmen(QPainter& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t bogenB, int32_t bogenH)
{
    const QRect r = Normiert(x, y, w, h);
    if (r.width() <= 0 || r.height() <= 0)
        return;
    g.save();
    g.setBrush(Qt::NoBrush);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.drawRoundedRect(QRectF(r.adjusted(0, 0, -1, -1)), bogenB / 2.0, bogenH / 2.0);
    g.restore();
}

void Linie(QPainter& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    g.drawLine(x1, y1, x2, y2);
}

int32_t GrafikBreite(const QPainter& g)
{
    return g.device() ? g.device()->width() : 0;
}

int32_t GrafikHoehe(const QPainter& g)
{
    return g.device() ? g.device()->height() : 0;
}

}

using namespace Intern;

namespace {

const QColor Schwarz(0, 0, 0);
const QColor SeitenGrau(240, 240, 240);
const QColor HellGrau(192, 192, 192);
const QColor DunkelGrau(128, 128, 128);
const QColor Weiss(255, 255, 255);

}

// ---- mouse read-out ----

void MausPosAnzeigen(const ModClass::ClassZeich& z)
{
    if (!Seiten.PosFeld)
        return;
    Seiten.PosFeld(0, QStringLiteral("X ") + ModEingabe::Fmt2(z.MausMmX), true);
    Seiten.PosFeld(1, QStringLiteral("Y ") + ModEingabe::Fmt2(z.MausMmY), true);
}

// ---- zero-point symbol ----

void AnzeigenNullpunkt(const ModDiverses::PosStruct& p, const ModClass::ClassZeich& z, QPainter* g)
{
    if (!g)
        return;
    Stift(*g, Schwarz, 1);
    const int32_t x0 = ModClass::ClassZeich::Summe(z.mm2PixX(p.x), -7);
    const int32_t y0 = ModClass::ClassZeich::Summe(z.mm2PixY(p.y), -7);
    g->drawEllipse(QRect(x0, y0, 15, 15));
    Linie(*g, x0, y0, x0 + 15, y0 + 15);
    Linie(*g, x0, y0 + 15, x0 + 15, y0);
}

// ---- painting helpers ----

void CanvButRahmen(QPainter& g, const QColor& fill)
{
    const int32_t w = GrafikBreite(g);
    const int32_t h = GrafikHoehe(g);
    Stift(g, fill, 1);
    Fuellen(g, 2, 2, w - 3, h - 3);
    Farbe(g, RahmenWeiss());
    Rahmen(g, 1, 1, w - 2, h - 2);
    Farbe(g, Schwarz);
    RundRahmen(g, 0, 0, w, h, 4, 4);
}

void CanvListeButRahmen(QPainter& g, const QColor& fill, bool active)
{
    const int32_t w = GrafikBreite(g);
    const int32_t h = GrafikHoehe(g);
    Stift(g, fill, 1);
    Fuellen(g, 3, 3, w - 6, h - 6);
    Farbe(g, RahmenWeiss());
    Rahmen(g, 2, 2, w - 5, h - 5);
    Farbe(g, active ? Schwarz : DunkelGrau);
    RundRahmen(g, 1, 1, w - 3, h - 3, 4, 4);
}

void CanvRahmen(const QWidget* canvas, QPainter& g, QLabel* label)
{
    const int32_t w = GrafikBreite(g);
    const int32_t h = GrafikHoehe(g);
    Stift(g, HellGrau, 1);
    if (!label) {
        RundRahmen(g, 0, 0, w, h, 4, 4);
        return;
    }
    RundRahmen(g, 0, 5, w, h - 5, 5, 5);
    const QString text = label->text();
    const int32_t tw = QFontMetrics(g.font()).horizontalAdvance(text);
    Farbe(g, SeitenGrau);
    Fuellen(g, 6, 5, tw + 4, 1);
    const bool enabled = !canvas || canvas->isEnabled();
    Farbe(g, enabled ? Schwarz : DunkelGrau);
    g.drawText(8, 9, text);
    label->setVisible(false);
}

void CanvTextReadOnly(QPainter& g)
{
    const int32_t r = GrafikBreite(g) - 1;
    const int32_t b = GrafikHoehe(g) - 1;
    Stift(g, SeitenGrau, 1);
    Fuellen(g, 0, 0, r - 1, b);
    Farbe(g, DunkelGrau);
    Linie(g, 0, b, r, b);
    Farbe(g, Weiss);
    Linie(g, 0, 0, r, 0);
    Linie(g, 0, 0, 0, b);
    Linie(g, r, 0, r, b);
}

void CanvTextZentriert(QPainter& g, const QString& text, int32_t y)
{
    const int32_t tw = QFontMetrics(g.font()).horizontalAdvance(text);
    // Division of the signed difference truncates toward zero.
    const int32_t x = (GrafikBreite(g) - tw) / 2;
    g.drawText(x, y, text);
}

void ZeichneDropPfeil(QPainter& g, int32_t y)
{
    const int32_t x = GrafikBreite(g) - 8;
    if (y == -1)
        y = GrafikHoehe(g) / 2;
    Stift(g, Schwarz, 1);
    Fuellen(g, x, y, 1, 1);
    for (int32_t i = 1; i <= 3; ++i)
        Fuellen(g, x - i, y - i, 2 * i + 1, 1);
}

void CanvButZentrieren(QPainter& g)
{
    const int32_t w = GrafikBreite(g);
    const int32_t r = w - 2;
    const int32_t m = w / 2;
    Stift(g, Schwarz, 1);
    Linie(g, 3, m, r - 3, m);
    Linie(g, m, 3, m, r - 3);
    for (int32_t i = 0; i <= 3; ++i) {
        Linie(g, 3 + i, m - i, 3 + i, m + i);
        Linie(g, r - 2 - i, m - i, r - 2 - i, m + i);
        Linie(g, m - i, 3 + i, m + i, 3 + i);
        Linie(g, m - i, r - 2 - i, m + i, r - 2 - i);
    }
}

void CanvPfeil(int32_t x, int32_t y, int32_t richtung, int32_t laenge, QPainter& g)
{
    const int32_t h = laenge / 2;
    // Each head stroke is a run of pixels one longer on both sides than the
    // one before; the runs are filled so that their ends are exact.
    switch (richtung) {
    case -1:
        Rahmen(g, x - h, y, laenge, 2);
        for (int32_t i = 0; i <= 3; ++i)
            Fuellen(g, x - h + 1 + i, y - 1 - i, 1, 4 + 2 * i);
        break;
    case 1:
        Rahmen(g, x + h, y, -laenge, 2);
        for (int32_t i = 0; i <= 3; ++i)
            Fuellen(g, x + h - 1 - i, y - 1 - i, 1, 4 + 2 * i);
        break;
    case 2:
        Rahmen(g, x, y - h, 2, laenge);
        for (int32_t i = 0; i <= 3; ++i)
            Fuellen(g, x - 1 - i, y - h + 1 + i, 4 + 2 * i, 1);
        break;
    case -2:
        Rahmen(g, x, y + h, 2, -laenge);
        for (int32_t i = 0; i <= 3; ++i)
            Fuellen(g, x - 1 - i, y + h - 1 - i, 4 + 2 * i, 1);
        break;
    default:
        // No arrow for a direction that no caller uses.
        break;
    }
}

// ---- zero-point selector ----

namespace {

const QColor Tuerkis(0x40, 0xE0, 0xD0);
const QColor BlassGrau(0xE0, 0xE0, 0xE0);
const QColor Gelb(0xFF, 0xFF, 0x00);
const QColor Orange(0xFF, 0x80, 0x00);
const QColor PunktOrange(0xFF, 0x80, 0x40);
const QColor PunktRot(0xF8, 0x18, 0x18);

void Knopf(QPainter& g, int32_t x, int32_t y, const QColor& fill, const QColor& rahmen)
{
    Stift(g, fill, 1);
    Fuellen(g, x + 2, y + 2, 15, 15);
    Farbe(g, RahmenWeiss());
    Rahmen(g, x + 1, y + 1, 17, 17);
    Farbe(g, rahmen);
    RundRahmen(g, x, y, 19, 19, 6, 6);
}

}

void CanvNullpPaintTyp(QPainter& g, bool enabled, int32_t typ, bool werkzeugAktiv)
{
    const QColor rahmen = enabled ? Schwarz : HellGrau;
    const QColor punkt = enabled ? PunktRot : PunktOrange;
    for (int32_t i = 0; i < 3; ++i) {
        for (int32_t j = 0; j < 3; ++j) {
            const int32_t x = 22 * j;
            const int32_t y = 22 * i;
            const int32_t knopfTyp = (2 - i) * 3 + j;
            Knopf(g, x, y, knopfTyp == typ ? Tuerkis : BlassGrau, rahmen);
            Stift(g, Orange, 2);
            switch (3 * i + j) {
            case 0:
                Linie(g, x + 8, y + 9, x + 15, y + 9);
                Linie(g, x + 8, y + 9, x + 8, y + 15);
                break;
            case 1:
            case 7:
                Linie(g, x + 2, y + 9, x + 15, y + 9);
                break;
            case 2:
                Linie(g, x + 8, y + 9, x + 2, y + 9);
                Linie(g, x + 8, y + 9, x + 8, y + 15);
                break;
            case 3:
            case 5:
                Linie(g, x + 8, y + 2, x + 8, y + 15);
                break;
            case 6:
                Linie(g, x + 8, y + 9, x + 15, y + 9);
                Linie(g, x + 8, y + 9, x + 8, y + 2);
                break;
            case 8:
                Linie(g, x + 8, y + 9, x + 2, y + 9);
                Linie(g, x + 8, y + 9, x + 8, y + 2);
                break;
            default:
                break;
            }
            Stift(g, punkt, 1);
            Fuellen(g, x + 7, y + 8, 4, 4);
        }
    }
    const int32_t x = 80;
    const int32_t y = 0;
    const QColor fill = typ == 9 ? (werkzeugAktiv ? Gelb : Tuerkis) : BlassGrau;
    Knopf(g, x, y, fill, rahmen);
    Stift(g, punkt, 1);
    Linie(g, x + 3, y + 9, x + 15, y + 9);
    Linie(g, x + 9, y + 3, x + 9, y + 15);
    Linie(g, x + 4, y + 8, x + 4, y + 10);
    Linie(g, x + 5, y + 7, x + 5, y + 11);
    Linie(g, x + 14, y + 8, x + 14, y + 10);
    Linie(g, x + 13, y + 7, x + 13, y + 11);
    Linie(g, x + 8, y + 4, x + 10, y + 4);
    Linie(g, x + 7, y + 5, x + 11, y + 5);
    Linie(g, x + 8, y + 14, x + 10, y + 14);
    Linie(g, x + 7, y + 13, x + 11, y + 13);
    Farbe(g, Schwarz);
    g.drawText(45, 84, QStringLiteral("X"));
    g.drawText(45, 109, QStringLiteral("Y"));
}

int32_t NullpKnopf(int32_t x, int32_t y)
{
    if (0 <= y && y <= 20 && 80 <= x && x <= 100)
        return 9;
    auto feld = [](int32_t v) {
        if (0 <= v && v <= 20)
            return 0;
        if (22 <= v && v <= 42)
            return 1;
        if (44 <= v && v <= 64)
            return 2;
        return -1;
    };
    const int32_t spalte = feld(x);
    const int32_t zeileVonOben = feld(y);
    if (spalte < 0 || zeileVonOben < 0)
        return -1;
    return spalte + 3 * (2 - zeileVonOben);
}

}

namespace ModZeich::Intern {

QColor RahmenWeiss()
{
    return QColor(255, 255, 255, 255 - 254);
}

}
