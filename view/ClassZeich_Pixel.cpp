#include "view/ClassZeich_Pixel.h"

#include <QPaintEngine>
#include <QPainter>
#include <cstdlib>
#include <utility>

namespace ModClass {

namespace {

// a / b in 1/65536, truncated towards zero; |a| <= |b|.
int Steigung(int a, int b)
{
    return int(int64_t(a) * 65536 / b);
}

// Moves the ends of the segment along it onto the rectangle [x0, x1] x
// [y0, y1]; true when nothing of it is left. The order of the steps and of
// the operations in each decides the last bit of the ends, so it stays as
// it is.
bool Klippen(double& xa, double& ya, double& xb, double& yb, double x0, double x1, double y0, double y1)
{
    if (xa < x0) {
        if (xb <= x0)
            return true;
        ya += (yb - ya) / (xb - xa) * (x0 - xa);
        xa = x0;
    } else if (xa > x1) {
        if (xb >= x1)
            return true;
        ya += (yb - ya) / (xb - xa) * (x1 - xa);
        xa = x1;
    }
    if (xb < x0) {
        yb += (yb - ya) / (xb - xa) * (x0 - xb);
        xb = x0;
    } else if (xb > x1) {
        yb += (yb - ya) / (xb - xa) * (x1 - xb);
        xb = x1;
    }
    if (ya < y0) {
        if (yb <= y0)
            return true;
        xa += (xb - xa) / (yb - ya) * (y0 - ya);
        ya = y0;
    } else if (ya > y1) {
        if (yb >= y1)
            return true;
        xa += (xb - xa) / (yb - ya) * (y1 - ya);
        ya = y1;
    }
    if (yb < y0) {
        xb += (xb - xa) / (yb - ya) * (y0 - yb);
        yb = y0;
    } else if (yb > y1) {
        xb += (xb - xa) / (yb - ya) * (y1 - yb);
        yb = y1;
    }
    return false;
}

int In64tel(double v)
{
    return int(v * 64.0);
}

}

std::optional<PixelLinien> PixelLinien::FuerBild(QImage& bild, QRgb farbe)
{
    const QImage::Format f = bild.format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    if (bild.width() <= 0 || bild.height() <= 0 || bild.width() > MaxSeite || bild.height() > MaxSeite
        || qAlpha(farbe) != 255)
        return std::nullopt;
    return PixelLinien(bild.bits(), bild.bytesPerLine(), bild.width(), bild.height(), farbe);
}

std::optional<PixelLinien> PixelLinien::FuerMaler(const QPainter& g)
{
    QPaintDevice* geraet = g.device();
    const QPaintEngine* maschine = g.paintEngine();
    if (!g.isActive() || !geraet || !maschine || geraet->devType() != QInternal::Image
        || maschine->type() != QPaintEngine::Raster || maschine->paintDevice() != geraet)
        return std::nullopt;
    auto* bild = static_cast<QImage*>(geraet);
    // A picture shared with another image would be copied by bits(), away
    // from the buffer the painter draws into.
    if (!bild->isDetached() || bild->devicePixelRatio() != 1.0)
        return std::nullopt;
    if (g.hasClipping() || g.testRenderHint(QPainter::Antialiasing) || !g.deviceTransform().isIdentity()
        || !g.combinedTransform().isIdentity() || g.compositionMode() != QPainter::CompositionMode_SourceOver
        || g.opacity() != 1.0)
        return std::nullopt;
    const QPen& stift = g.pen();
    if (stift.style() != Qt::SolidLine || stift.capStyle() != Qt::FlatCap
        || !(stift.widthF() == 1.0 || stift.widthF() == 0.0) || stift.brush().style() != Qt::SolidPattern
        || stift.color().spec() != QColor::Rgb)
        return std::nullopt;
    return FuerBild(*bild, stift.color().rgba());
}

void PixelLinien::Linienzug(const QPoint* p, size_t n)
{
    for (size_t i = 1; i < n; ++i)
        Linie(p[i - 1], p[i]);
}

void PixelLinien::Linie(const QPoint& a, const QPoint& b)
{
    if (a == b) {
        Setzen(a.x(), a.y());
        return;
    }
    // Ends within the clip rectangle are taken as they are, in whole pixels.
    const auto innen = [this](const QPoint& q) {
        return q.x() >= -1 && q.x() <= mBreite + 1 && q.y() >= -1 && q.y() <= mHoehe + 1;
    };
    if (innen(a) && innen(b)) {
        Strecke(a.x() * 64, a.y() * 64, b.x() * 64, b.y() * 64);
        return;
    }
    double xa = a.x(), ya = a.y(), xb = b.x(), yb = b.y();
    if (Klippen(xa, ya, xb, yb, -1.0, double(mBreite) + 1.0, -1.0, double(mHoehe) + 1.0))
        return;
    Strecke(In64tel(xa), In64tel(ya), In64tel(xb), In64tel(yb));
}

void PixelLinien::Strecke(int x1, int y1, int x2, int y2)
{
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    if (dx < dy) {
        if (y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int schritt = Steigung(x2 - x1, y2 - y1);
        const int ys = (y1 + 32) >> 6;
        const int ye = (y2 + 32) >> 6;
        int x = x1 * 1024 + ((((ys << 6) + (schritt > 0 ? 32 : 0) - y1) * schritt) >> 6);
        for (int y = ys; y < ye; ++y, x += schritt)
            Setzen(x >> 16, y);
    } else if (dx > 0) {
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int schritt = Steigung(y2 - y1, x2 - x1);
        const int xs = (x1 + 32) >> 6;
        const int xe = (x2 + 32) >> 6;
        int y = y1 * 1024 + ((((xs << 6) + (schritt > 0 ? 32 : 0) - x1) * schritt) >> 6);
        for (int x = xs; x < xe; ++x, y += schritt)
            Setzen(x, y >> 16);
    }
}

}
