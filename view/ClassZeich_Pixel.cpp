#include "view/ClassZeich_Pixel.h"

#include <QPaintEngine>
#include <QPainter>
#include <cstdlib>
#include <utility>

namespace ModClass {

namespace {

// a / b in 1/65536, truncated towards zero; |a| <= |b|. Segments shorter
// than 512 pixels, nearly all of a redraw's, divide in 32 bits.
int Steigung(int a, int b)
{
    if (a > -32768 && a < 32768)
        return a * 65536 / b;
    return int(int64_t(a) * 65536 / b);
}

// Moves the ends of the segment (u, v) along it into u0 <= u <= u1; true
// when nothing of it is left. The order of the operations decides the last
// bit of the ends, so it stays as it is.
bool AchseKlippen(double& ua, double& va, double& ub, double& vb, double u0, double u1)
{
    if (ua < u0) {
        if (ub <= u0)
            return true;
        va += (vb - va) / (ub - ua) * (u0 - ua);
        ua = u0;
    } else if (ua > u1) {
        if (ub >= u1)
            return true;
        va += (vb - va) / (ub - ua) * (u1 - ua);
        ua = u1;
    }
    if (ub < u0) {
        vb += (vb - va) / (ub - ua) * (u0 - ub);
        ub = u0;
    } else if (ub > u1) {
        vb += (vb - va) / (ub - ua) * (u1 - ub);
        ub = u1;
    }
    return false;
}

// Clips the segment to [x0, x1] x [y0, y1], x first; true when nothing of it
// is left.
bool Klippen(double& xa, double& ya, double& xb, double& yb, double x0, double x1, double y0, double y1)
{
    return AchseKlippen(xa, ya, xb, yb, x0, x1) || AchseKlippen(ya, xa, yb, xb, y0, y1);
}

// Steps a segment along its longer axis l (ends la, lb), the other axis k
// (ends ka, kb); all in 1/64 pixel. setzen(l, k) gets each pixel.
template <class F>
void Entlang(int la, int ka, int lb, int kb, F setzen)
{
    if (la > lb) {
        std::swap(la, lb);
        std::swap(ka, kb);
    }
    const int schritt = Steigung(kb - ka, lb - la);
    const int ls = (la + 32) >> 6;
    const int le = (lb + 32) >> 6;
    int k = ka * 1024 + ((((ls << 6) + (schritt > 0 ? 32 : 0) - la) * schritt) >> 6);
    for (int l = ls; l < le; ++l, k += schritt)
        setzen(l, k >> 16);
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
    if (dx < dy)
        Entlang(y1, x1, y2, x2, [this](int y, int x) { Setzen(x, y); });
    else if (dx > 0)
        Entlang(x1, y1, x2, y2, [this](int x, int y) { Setzen(x, y); });
}

}
