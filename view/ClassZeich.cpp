#include "view/ClassZeich.h"

#include "core/ModMathe.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace ModClass {

ClassZeich::ClassZeich()
    : CDimFenster(std::make_shared<ClassMinMax>())
    , CDimZoom(std::make_shared<ClassMinMax>())
{
}

ClassZeich::~ClassZeich()
{
    if (mPainter && ModDiverses::Graph == mPainter.get())
        ModDiverses::Graph = nullptr;
}

int32_t ClassZeich::FensterBreite() const
{
    return ModMathe::Wrap32(int64_t(mMausPixX) - MausDownPixX);
}

int32_t ClassZeich::FensterHoehe() const
{
    return ModMathe::Wrap32(int64_t(mMausPixY) - MausDownPixY);
}

int32_t ClassZeich::Pix2mmX(int32_t px) const
{
    return ModMathe::TruncInt(double(px) * double(mmProPix) + double(ZoomOfsLinks));
}

int32_t ClassZeich::Pix2mmY(int32_t py) const
{
    return ModMathe::TruncInt(double(ZoomOfsOben) - double(py) * double(mmProPix));
}

int32_t ClassZeich::mm2PixX(int32_t x) const
{
    return ModMathe::TruncInt((double(x) - double(ZoomOfsLinks)) / double(mmProPix));
}

int32_t ClassZeich::mm2PixY(int32_t y) const
{
    return ModMathe::TruncInt((double(ZoomOfsOben) - double(y)) / double(mmProPix));
}

void ClassZeich::Z_Starten()
{
    QWidget* c = Canvas;
    if (!c)
        return;
    const int32_t w = c->width();
    const int32_t h = c->height();
    if (w <= 0 || h <= 0)
        return;

    // A redraw that was not finished leaves its graphics first.
    if (mPainter) {
        mPainter->end();
        if (ModDiverses::Graph == mPainter.get())
            ModDiverses::Graph = nullptr;
        mPainter.reset();
    }
    PicZeich = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    PicZeich.fill(Qt::transparent);
    mPainter = std::make_unique<QPainter>(&PicZeich);
    mPainter->setRenderHint(QPainter::Antialiasing, false);
    ModDiverses::Graph = mPainter.get();

    // Nearly transparent white, the background of every field and view.
    mPainter->fillRect(0, 0, w, h, QColor(255, 255, 255, 255 - 254));
    QPen pen(QColor(128, 128, 128));
    GraphPenSize(pen, 1);
    mPainter->setPen(pen);
    GraphRechteck(0, 0, w - 3, h);

    // Fit the requested window. A window without width or height would give
    // no scale: the previous scale and offsets stay then.
    const double b = ModMathe::Wrap32(int64_t(CDimFenster->Rechts) - CDimFenster->Links);
    const double hw = ModMathe::Wrap32(int64_t(CDimFenster->Oben) - CDimFenster->Unten);
    if (b > 0 && hw > 0) {
        const float fx = float(double(w - 2) / b);
        const float fy = float(double(h - 2) / hw);
        if (fx > fy) {
            mmProPix = float(hw / double(h));
            ZoomOfsLinks = ModMathe::TruncInt(double(CDimFenster->Links)
                                              + (b - double(w) * double(mmProPix)) * 0.5);
            ZoomOfsOben = CDimFenster->Oben;
        } else {
            mmProPix = float(b / double(w));
            ZoomOfsLinks = CDimFenster->Links;
            ZoomOfsOben = ModMathe::TruncInt(double(CDimFenster->Oben)
                                             + (double(h) * double(mmProPix) - hw) * 0.5);
        }
    }
    SnapRadius = ModMathe::TruncInt(double(mmProPix) * 6.0);
    CDimZoom->Links = Pix2mmX(0);
    CDimZoom->Rechts = Pix2mmX(w - 1);
    CDimZoom->Oben = Pix2mmY(0);
    CDimZoom->Unten = Pix2mmY(h - 1);
}

void ClassZeich::Z_ZoomPos(int32_t a, int32_t b, int32_t c, int32_t d)
{
    CDimFenster->Links = Pix2mmX(a);
    CDimFenster->Rechts = Pix2mmX(b);
    CDimFenster->Unten = Pix2mmY(c);
    CDimFenster->Oben = Pix2mmY(d);
}

void ClassZeich::Z_Pan()
{
    const int32_t dx = OfsMmX();
    const int32_t dy = OfsMmY();
    CDimFenster->Links = ModMathe::Wrap32(int64_t(CDimFenster->Links) - dx);
    CDimFenster->Rechts = ModMathe::Wrap32(int64_t(CDimFenster->Rechts) - dx);
    CDimFenster->Unten = ModMathe::Wrap32(int64_t(CDimFenster->Unten) - dy);
    CDimFenster->Oben = ModMathe::Wrap32(int64_t(CDimFenster->Oben) - dy);
}

void ClassZeich::Z_Fertig()
{
    QWidget* c = Canvas;
    if (!c)
        return;
    if (mPainter) {
        mPainter->end();
        if (ModDiverses::Graph == mPainter.get())
            ModDiverses::Graph = nullptr;
        mPainter.reset();
    }
    // The canvas paints PicZeich as its backdrop and its overlays on top.
    c->update();
}

void ClassZeich::Z_ZoomMaus()
{
    const int32_t px1 = std::min(mMausPixX, MausDownPixX);
    const int32_t px2 = std::max(mMausPixX, MausDownPixX);
    const int32_t py1 = std::min(mMausPixY, MausDownPixY);
    const int32_t py2 = std::max(mMausPixY, MausDownPixY);
    CDimFenster->Links = Pix2mmX(px1);
    CDimFenster->Rechts = Pix2mmX(px2);
    CDimFenster->Unten = Pix2mmY(py2);
    CDimFenster->Oben = Pix2mmY(py1);
}

bool ClassZeich::Z_ImFenster(const ClassMinMax& box) const
{
    const ClassMinMax& v = *CDimZoom;
    if (v.Rechts < box.Links || box.Rechts < v.Links || v.Oben < box.Unten)
        return false;
    return box.Oben >= v.Unten;
}

void ClassZeich::Z_LiniePos(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
{
    GraphLinie(mm2PixX(x1), mm2PixY(y1), mm2PixX(x2), mm2PixY(y2));
}

void ClassZeich::Z_KreisMM(int32_t x, int32_t y, int32_t r) const
{
    const int32_t rp = ModMathe::TruncInt(double(r) / double(mmProPix));
    const int32_t px = mm2PixX(x);
    const int32_t py = mm2PixY(y);
    const int32_t d = ModMathe::Wrap32(2 * int64_t(rp));
    GraphOval(ModMathe::Wrap32(int64_t(px) - rp), ModMathe::Wrap32(int64_t(py) - rp), d, d);
}

int32_t ClassZeich::OfsMmX() const
{
    return ModMathe::Wrap32(int64_t(MausMmX) - MausDownMmX);
}

int32_t ClassZeich::OfsMmY() const
{
    return ModMathe::Wrap32(int64_t(MausMmY) - MausDownMmY);
}

bool ClassZeich::MausDragStart() const
{
    return std::llabs(int64_t(mMausPixX) - MausDownPixX) > 6
        || std::llabs(int64_t(mMausPixY) - MausDownPixY) > 6;
}

void ClassZeich::SetMausPixX(int32_t v)
{
    mMausPixX = v;
    MausMmX = Pix2mmX(v);
}

void ClassZeich::SetMausPixY(int32_t v)
{
    mMausPixY = v;
    MausMmY = Pix2mmY(v);
}

// ---- the current graphics ----

void ClassZeich::GraphFarbe(const QColor& c)
{
    QPainter* g = ModDiverses::Graph;
    if (!g)
        return;
    QPen pen = g->pen();
    pen.setColor(c);
    g->setPen(pen);
}

void ClassZeich::GraphPenSize(QPen& pen, int32_t w)
{
    // Flat ends: a line covers exactly the pixels from one end to the other.
    pen.setWidth(std::max<int32_t>(w, 1));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
}

void ClassZeich::GraphPenSize(int32_t w)
{
    QPainter* g = ModDiverses::Graph;
    if (!g)
        return;
    QPen pen = g->pen();
    GraphPenSize(pen, w);
    g->setPen(pen);
}

int32_t ClassZeich::GraphPenSizeLesen()
{
    QPainter* g = ModDiverses::Graph;
    if (!g)
        return 1;
    return std::max(g->pen().width(), 1);
}

void ClassZeich::GraphLinie(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (QPainter* g = ModDiverses::Graph)
        g->drawLine(x1, y1, x2, y2);
}

namespace {

// A rectangle of w x h pixels from (x, y); a negative size extends to the
// left or upwards. Empty when a size is 0.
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

}

void ClassZeich::GraphRechteck(int32_t x, int32_t y, int32_t w, int32_t h)
{
    QPainter* g = ModDiverses::Graph;
    if (!g)
        return;
    const QRect r = Normiert(x, y, w, h);
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // The outline lies inside the w x h pixels.
    g->save();
    g->setBrush(Qt::NoBrush);
    g->drawRect(r.adjusted(0, 0, -1, -1));
    g->restore();
}

void ClassZeich::GraphRechteckFill(int32_t x, int32_t y, int32_t w, int32_t h)
{
    QPainter* g = ModDiverses::Graph;
    if (!g)
        return;
    const QRect r = Normiert(x, y, w, h);
    if (r.width() <= 0 || r.height() <= 0)
        return;
    g->fillRect(r, g->pen().color());
}

void ClassZeich::GraphOval(int32_t x, int32_t y, int32_t w, int32_t h)
{
    QPainter* g = ModDiverses::Graph;
    if (!g)
        return;
    const QRect r = Normiert(x, y, w, h);
    if (r.width() <= 0 || r.height() <= 0)
        return;
    g->save();
    g->setBrush(Qt::NoBrush);
    g->drawEllipse(r.adjusted(0, 0, -1, -1));
    g->restore();
}

}
