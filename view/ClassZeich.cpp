#include "view/ClassZeich.h"

#include "core/Canvas.h"
#include "core/ModMathe.h"
#include "model/ClassBogen.h"
#include "model/ClassLinie.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "view/ClassZeich_Pixel.h"
#include "view/ClassZeich_Stapel.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace ModClass {

ClassZeich::ClassZeich()
    : CDimFenster(std::make_shared<ClassMinMax>())
    , CDimZoom(std::make_shared<ClassMinMax>())
{
}

ClassZeich::~ClassZeich()
{
    if (mPainter)
        Nachholen();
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

void ClassZeich::Z_Starten()
{
    QWidget* c = Canvas;
    if (!c)
        return;
    Z_Starten(c->width(), c->height());
}

void ClassZeich::Z_Starten(int32_t w, int32_t h)
{
    // A canvas without pixels gets no picture; the scale stays as it was.
    if (w <= 0 || h <= 0)
        return;

    // A redraw that was not finished leaves its graphics first.
    if (mPainter) {
        Nachholen();
        mPainter->end();
        if (ModDiverses::Graph == mPainter.get())
            ModDiverses::Graph = nullptr;
        mPainter.reset();
    }
    // A picture of this size that nobody else holds any more (the canvas
    // shows a newer one) is drawn over instead of six megabytes being
    // allocated and cleared by the system anew: every pixel is replaced
    // below. The picture the canvas still shows is kept as the next spare.
    const auto frei = [w, h](const QImage& b) {
        return b.width() == w && b.height() == h && b.format() == QImage::Format_ARGB32_Premultiplied
            && b.isDetached();
    };
    QImage alt = std::move(PicZeich);
    if (frei(alt)) {
        PicZeich = std::move(alt);
    } else {
        if (frei(mVorrat))
            PicZeich = std::move(mVorrat);
        else
            PicZeich = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
        mVorrat = std::move(alt);
    }
    mPainter = std::make_unique<QPainter>(&PicZeich);
    mPainter->setRenderHint(QPainter::Antialiasing, false);
    ModDiverses::Graph = mPainter.get();

    // Nearly transparent white, the background of every field and view.
    // Replacing the new picture's pixels gives what drawing over a
    // transparent picture gives, without clearing it first.
    mPainter->setCompositionMode(QPainter::CompositionMode_Source);
    mPainter->fillRect(0, 0, w, h, ModDiverses::ColWhite.isValid() ? ModDiverses::ColWhite
                                                                    : QColor(255, 255, 255, 1));
    mPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPen pen(QColor(128, 128, 128));
    GraphPenSize(pen, 1);
    mPainter->setPen(pen);
    GraphRechteck(0, 0, w - 3, h);

    // Fit the requested window. Widths are taken in 64 bit, so a window
    // spanning the whole 32-bit range does not wrap.
    const double b = double(int64_t(CDimFenster->Rechts) - CDimFenster->Links);
    const double hw = double(int64_t(CDimFenster->Oben) - CDimFenster->Unten);
    const double links = CDimFenster->Links;
    const double oben = CDimFenster->Oben;
    bool hoeheBegrenzt = false;
    bool gepasst = true;
    if (b > 0 && hw > 0)
        hoeheBegrenzt = float(double(w - 2) / b) > float(double(h - 2) / hw);
    else if (hw > 0)
        hoeheBegrenzt = true;          // a window without width: its height fits
    else if (b <= 0)
        gepasst = false;               // neither width nor height
    if (gepasst) {
        if (hoeheBegrenzt) {
            mmProPix = float(hw / double(h));
            ZoomOfsLinks = ModMathe::TruncInt(links + (std::max(b, 0.0) - double(w) * double(mmProPix)) * 0.5);
            ZoomOfsOben = CDimFenster->Oben;
        } else {
            mmProPix = float(b / double(w));
            ZoomOfsLinks = CDimFenster->Links;
            ZoomOfsOben = ModMathe::TruncInt(oben + (double(h) * double(mmProPix) - std::max(hw, 0.0)) * 0.5);
        }
    }
    // A window too small or too large for a sane scale is shown at the
    // nearest limit, centred on the window; a view never fitted before gets
    // 1 micrometre per pixel.
    const bool unfertig = !(mmProPix > 0.0f);
    if (unfertig || mmProPix < MinMmProPix || mmProPix > MaxMmProPix) {
        mmProPix = unfertig ? 1.0f : std::clamp(mmProPix, MinMmProPix, MaxMmProPix);
        const double s = mmProPix;
        ZoomOfsLinks = ModMathe::TruncInt(links + (std::max(b, 0.0) - double(w) * s) * 0.5);
        ZoomOfsOben = ModMathe::TruncInt(oben + (double(h) * s - std::max(hw, 0.0)) * 0.5);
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

bool ClassZeich::Z_Weiterzeichnen()
{
    if (PicZeich.isNull() || mPainter)
        return false;
    Nachholen();
    mPainter = std::make_unique<QPainter>(&PicZeich);
    mPainter->setRenderHint(QPainter::Antialiasing, false);
    ModDiverses::Graph = mPainter.get();
    return true;
}

void ClassZeich::Z_Fertig()
{
    if (mPainter) {
        Nachholen();
        mPainter->end();
        if (ModDiverses::Graph == mPainter.get())
            ModDiverses::Graph = nullptr;
        mPainter.reset();
    }
    QWidget* c = Canvas;
    if (!c)
        return;
    // The picture becomes the canvas's backdrop; its paint pass draws the
    // overlays on top.
    if (auto* canvas = qobject_cast<::Canvas*>(c))
        canvas->setBackdrop(PicZeich);
    else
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

namespace {

// Circles a few pixels across are drawn by the thousand (the tool at the
// ends of every cut): their pixels, as the painter sets them for GraphOval of
// a d x d square from (0, 0) with an opaque pen one pixel wide, found once by
// letting it draw one, then written straight into the picture. The painter's
// aliased outline only moves with the square, so it is the same anywhere
// inside the picture.
constexpr int32_t StempelMax = 32;
constexpr int StempelRand = 4;

const std::vector<QPoint>& OvalStempel(int32_t d)
{
    static std::array<std::vector<QPoint>, StempelMax + 1> stempel;
    static std::array<bool, StempelMax + 1> fertig{};
    auto& s = stempel[size_t(d)];
    if (fertig[size_t(d)])
        return s;
    QImage bild(d + 2 * StempelRand, d + 2 * StempelRand, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    {
        QPainter g(&bild);
        g.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(QColor(0, 0, 0));
        ClassZeich::GraphPenSize(pen, 1);
        g.setPen(pen);
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(QRect(StempelRand, StempelRand, d, d).adjusted(0, 0, -1, -1));
    }
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qAlpha(bild.pixel(x, y)) != 0)
                s.emplace_back(x - StempelRand, y - StempelRand);
    fertig[size_t(d)] = true;
    return s;
}

}

void ClassZeich::Z_KreisMM(int32_t x, int32_t y, int32_t r) const
{
    const int32_t rp = ModMathe::TruncInt(double(r) / Massstab(mmProPix));
    const int32_t px = mm2PixX(x);
    const int32_t py = mm2PixY(y);
    const int32_t d = ModMathe::Wrap32(2 * int64_t(rp));
    const int32_t lx = ModMathe::Wrap32(int64_t(px) - rp);
    const int32_t oy = ModMathe::Wrap32(int64_t(py) - rp);
    QPainter* g = ModDiverses::Graph;
    if (g && !LinienzugVoll && d > 0 && d <= StempelMax && g->device() && lx >= StempelRand
        && oy >= StempelRand && int64_t(lx) + d + StempelRand <= g->device()->width()
        && int64_t(oy) + d + StempelRand <= g->device()->height() && g->pen().joinStyle() == Qt::MiterJoin) {
        const auto& stempel = OvalStempel(d);
        if (Stapel::Stempel(*g, lx, oy, stempel))
            return;
        Nachholen();
        if (auto direkt = PixelLinien::FuerMaler(*g)) {
            for (const QPoint& q : stempel)
                direkt->Punkt(lx + q.x(), oy + q.y());
            return;
        }
    }
    GraphOval(lx, oy, d, d);
}

void ClassZeich::Z_Linien(const LinienListe& linien) const
{
    QPainter* g = ModDiverses::Graph;
    if (!g || linien.empty() || Stapel::Liste(*g, *this, linien))
        return;
    Nachholen();
    auto direkt = LinienzugVoll ? std::nullopt : PixelLinien::FuerMaler(*g);
    if (!direkt) {
        for (const auto& l : linien) {
            Z_LiniePos(l.A.x, l.A.y, l.E.x, l.E.y);
            if (const ClassBogen* b = linien.Bogen(l))
                b->Anzeigen();
        }
        return;
    }
    SofortZiel ziel{*direkt, PixUmrechner(PixSicht::Von(*this)), {}};
    ListeAblaufen(linien, ziel);
}

void ClassZeich::Z_Boegen(const std::vector<ClassBogen>& boegen) const
{
    QPainter* g = ModDiverses::Graph;
    if (!g || boegen.empty() || Stapel::Boegen(*g, *this, boegen))
        return;
    Nachholen();
    auto direkt = LinienzugVoll ? std::nullopt : PixelLinien::FuerMaler(*g);
    if (!direkt) {
        for (const auto& b : boegen)
            b.Anzeigen();
        return;
    }
    SofortZiel ziel{*direkt, PixUmrechner(PixSicht::Von(*this)), {}};
    BoegenAblaufen(boegen, ziel);
}

void ClassZeich::Z_Vektorzug(const std::vector<std::shared_ptr<ClassVector>>& vec) const
{
    QPainter* g = ModDiverses::Graph;
    if (!g || vec.size() < 2 || Stapel::Vektoren(*g, *this, vec))
        return;
    thread_local std::vector<QPoint> punkte;
    punkte.clear();
    punkte.reserve(vec.size());
    for (const auto& v : vec)
        punkte.emplace_back(mm2PixX(v->X), mm2PixY(v->Y));
    GraphLinienzug(punkte.data(), punkte.size());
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
    Nachholen();
    if (QPainter* g = ModDiverses::Graph)
        g->drawLine(x1, y1, x2, y2);
}

namespace {

// A segment of one pixel width, solid and opaque, drawn straight onto the
// picture, covers its pixels from one end to the other, only one of its two
// ends included: the one with the smaller x + y, of two such the one with
// the smaller x. A segment of no length covers its one pixel.
bool ErsterEndpunkt(const QPoint& a, const QPoint& b)
{
    const int64_t sa = int64_t(a.x()) + a.y();
    const int64_t sb = int64_t(b.x()) + b.y();
    return sa < sb || (sa == sb && a.x() < b.x());
}

// Whether a segment of no length may be left out where a neighbour covers
// its pixel: drawing that pixel once more then changes nothing.
bool NullSegmenteWeglassen(const QPainter& g)
{
    if (ClassZeich::LinienzugVoll || g.hasClipping() || g.testRenderHint(QPainter::Antialiasing)
        || !g.worldTransform().isIdentity() || g.compositionMode() != QPainter::CompositionMode_SourceOver
        || g.opacity() != 1.0)
        return false;
    const QPen& pen = g.pen();
    return pen.style() == Qt::SolidLine && pen.width() <= 1 && pen.brush().style() == Qt::SolidPattern
        && pen.color().alpha() == 255;
}

}

void ClassZeich::GraphLinienzug(const QPoint* p, size_t n)
{
    QPainter* g = ModDiverses::Graph;
    if (!g || n < 2 || Stapel::Zug(*g, p, n))
        return;
    Nachholen();
    if (!LinienzugVoll) {
        if (auto direkt = PixelLinien::FuerMaler(*g)) {
            direkt->Linienzug(p, n);
            return;
        }
    }
    const bool weglassen = NullSegmenteWeglassen(*g);
    const QRect bild = g->device() ? QRect(0, 0, g->device()->width(), g->device()->height()) : QRect();
    // Only a neighbour that lies wholly on the picture is sure to draw its
    // pixels unclipped.
    const auto deckt = [&bild](const QPoint& q, const QPoint& nachbar) {
        return bild.contains(q) && bild.contains(nachbar) && ErsterEndpunkt(q, nachbar);
    };
    size_t i = 1;
    while (i < n) {
        if (p[i] != p[i - 1]) {
            g->drawLine(p[i - 1], p[i]);
            ++i;
            continue;
        }
        // Segments i .. j-1 have no length, all at pixel q.
        const QPoint q = p[i];
        size_t j = i + 1;
        while (j < n && p[j] == q)
            ++j;
        if (!weglassen) {
            for (size_t k = i; k < j; ++k)
                g->drawLine(q, q);
        } else if (!((i >= 2 && deckt(q, p[i - 2])) || (j < n && deckt(q, p[j])))) {
            g->drawLine(q, q);
        }
        i = j;
    }
}

namespace {

// A rectangle of w x h pixels that starts at pixel (x, y); a negative size
// extends from there to the left or upwards, (x, y) included. Empty when a
// size is 0.
QRect Normiert(int32_t x, int32_t y, int32_t w, int32_t h)
{
    int64_t l = x, t = y, bw = w, bh = h;
    if (bw < 0) {
        l += bw + 1;
        bw = -bw;
    }
    if (bh < 0) {
        t += bh + 1;
        bh = -bh;
    }
    auto clip = [](int64_t v) { return int(std::clamp<int64_t>(v, -(1 << 28), 1 << 28)); };
    return QRect(clip(l), clip(t), clip(bw), clip(bh));
}

// Hands the current painter and the w x h pixels to `malen`; nothing when
// there is no painter or the rectangle is empty.
template <class F>
void ImRechteck(int32_t x, int32_t y, int32_t w, int32_t h, F malen)
{
    QPainter* g = ModDiverses::Graph;
    if (!g)
        return;
    ClassZeich::Nachholen();
    const QRect r = Normiert(x, y, w, h);
    if (r.width() <= 0 || r.height() <= 0)
        return;
    malen(*g, r);
}

// An unfilled outline that lies inside the w x h pixels.
template <class F>
void Umriss(int32_t x, int32_t y, int32_t w, int32_t h, F zeichnen)
{
    ImRechteck(x, y, w, h, [&](QPainter& g, const QRect& r) {
        g.save();
        g.setBrush(Qt::NoBrush);
        zeichnen(g, r.adjusted(0, 0, -1, -1));
        g.restore();
    });
}

}

void ClassZeich::GraphRechteck(int32_t x, int32_t y, int32_t w, int32_t h)
{
    Umriss(x, y, w, h, [](QPainter& g, const QRect& r) { g.drawRect(r); });
}

void ClassZeich::GraphRechteckFill(int32_t x, int32_t y, int32_t w, int32_t h)
{
    ImRechteck(x, y, w, h, [](QPainter& g, const QRect& r) { g.fillRect(r, g.pen().color()); });
}

void ClassZeich::GraphOval(int32_t x, int32_t y, int32_t w, int32_t h)
{
    Umriss(x, y, w, h, [](QPainter& g, const QRect& r) { g.drawEllipse(r); });
}


// ---- primitives ----

int32_t ClassZeich::Summe(int32_t a, int32_t b)
{
    return int32_t(std::clamp<int64_t>(int64_t(a) + b, INT32_MIN, INT32_MAX));
}

void ClassZeich::LinieAuf(QPainter* g, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    Nachholen();
    if (g)
        g->drawLine(x1, y1, x2, y2);
}

namespace {

// Pixel size of a micrometre length, rounded to whole pixels.
int32_t PixGroesse(int32_t mm, float mmProPix)
{
    return ModMathe::TruncInt(std::round(double(mm) / ClassZeich::Massstab(mmProPix)));
}

void FarbeAuf(QPainter* g, const QColor& c)
{
    QPen pen = g->pen();
    pen.setColor(c);
    g->setPen(pen);
}

}

void ClassZeich::Z_Rechteck(int32_t x, int32_t y, int32_t w, int32_t h) const
{
    // The outline runs from the corner pixel rightwards and upwards; the
    // corner's own row is the bottom row.
    const int32_t px = mm2PixX(x);
    const int32_t py = mm2PixY(y);
    GraphRechteck(px, py, PixGroesse(w, mmProPix), -PixGroesse(h, mmProPix));
}

void ClassZeich::Z_RechteckFill(int32_t x, int32_t y, int32_t w, int32_t h) const
{
    const int32_t px = mm2PixX(x);
    const int32_t py = mm2PixY(y);
    GraphRechteckFill(px, py, PixGroesse(w, mmProPix), -PixGroesse(h, mmProPix));
}

void ClassZeich::Z_KreisPix(int32_t x, int32_t y, int32_t r)
{
    const int32_t d = ModMathe::Wrap32(2 * int64_t(r));
    GraphOval(Summe(x, -r), Summe(y, -r), d, d);
}

void ClassZeich::Z_CursorLinieOfs() const
{
    if (!ModDiverses::Graph)
        return;
    GraphFarbe(QColor(0, 0, 0));
    GraphLinie(MausDownPixX, MausDownPixY, mMausPixX, mMausPixY);
}

void ClassZeich::Z_CursorLinie(QPainter* g) const
{
    if (!g || !CVec)
        return;
    FarbeAuf(g, QColor(0, 0, 0));
    g->drawLine(mm2PixX(CVec->X), mm2PixY(CVec->Y), mMausPixX, mMausPixY);
}

void ClassZeich::Z_CursorPosToMaus(const ModDiverses::PosStruct& p, QPainter* g) const
{
    if (!g)
        return;
    FarbeAuf(g, QColor(0, 0, 0));
    g->drawLine(mm2PixX(p.x), mm2PixY(p.y), mMausPixX, mMausPixY);
}

void ClassZeich::Z_LiniePosToPos(QPainter* g, const ModDiverses::PosStruct& p1,
                                 const ModDiverses::PosStruct& p2) const
{
    LinieAuf(g, mm2PixX(p1.x), mm2PixY(p1.y), mm2PixX(p2.x), mm2PixY(p2.y));
}

void ClassZeich::Z_MausFenster(QPainter* g) const
{
    if (!g)
        return;
    // The outline helpers draw on the current graphics; lend them g.
    // The area between the two pixels, the same whichever corner was pressed.
    QPainter* alt = ModDiverses::Graph;
    ModDiverses::Graph = g;
    GraphRechteck(std::min(MausDownPixX, mMausPixX), std::min(MausDownPixY, mMausPixY),
                  int32_t(std::llabs(int64_t(FensterBreite()))), int32_t(std::llabs(int64_t(FensterHoehe()))));
    ModDiverses::Graph = alt;
}

void ClassZeich::Z_NachZeichnenPfad(QPainter* g, const ClassPfad& pfad, int32_t dx, int32_t dy) const
{
    if (!g || pfad.CVec.empty())
        return;
    int32_t px = mm2PixX(Summe(pfad.CVec[0]->X, dx));
    int32_t py = mm2PixY(Summe(pfad.CVec[0]->Y, dy));
    if (pfad.PfadTyp == 2) {
        const int32_t groesse = std::max(g->pen().width(), 1) == 1 ? 3 : 5;
        const int32_t rand = groesse / 2;
        g->fillRect(QRect(px - rand, py - rand, groesse, groesse), g->pen().color());
        return;
    }
    for (size_t k = 1; k < pfad.CVec.size(); ++k) {
        const int32_t qx = mm2PixX(Summe(pfad.CVec[k]->X, dx));
        const int32_t qy = mm2PixY(Summe(pfad.CVec[k]->Y, dy));
        g->drawLine(px, py, qx, qy);
        px = qx;
        py = qy;
    }
}

// ---- snap searches ----

namespace {

constexpr int32_t KeinAbstand = 2147483647;

bool PunktSichtbar(const ClassMinMax& v, int32_t x, int32_t y)
{
    return v.Links <= x && x <= v.Rechts && v.Unten <= y && y <= v.Oben;
}

bool BoxSichtbar(const ClassMinMax& v, const ClassMinMax& b)
{
    return v.Links <= b.Rechts && b.Links <= v.Rechts && v.Unten <= b.Oben && b.Unten <= v.Oben;
}

// No vertex of a path whose box lies at least `best` away along both axes
// from the mouse (and does not hold it) can be nearer than `best`.
bool BoxZuWeit(const ClassMinMax& b, int32_t mx, int32_t my, int32_t best, bool mausDrin)
{
    if (mausDrin)
        return false;
    auto ab = [](int32_t a, int32_t c) { return std::llabs(int64_t(a) - c); };
    return ab(mx, b.Links) >= best && ab(mx, b.Rechts) >= best && ab(my, b.Unten) >= best
        && ab(my, b.Oben) >= best;
}

int32_t WkzTyp(const ClassPfad& p)
{
    return p.GetWkzTyp();
}

}

bool ClassZeich::MausInBox(const ClassMinMax& b) const
{
    return b.Links <= MausMmX && MausMmX <= b.Rechts && b.Unten <= MausMmY && MausMmY <= b.Oben;
}

bool ClassZeich::Z_MausImPfad(const ClassPfad& p) const
{
    return p.CDimKontur && MausInBox(*p.CDimKontur);
}

void ClassZeich::FangErgebnisLeeren()
{
    MinAbst = KeinAbstand;
    CPfad.reset();
    PfadNr = -1;
    CVec.reset();
    VecNr = -1;
    CGrp.reset();
    GrpNr = -1;
    CText.reset();
    TextNr = -1;
}

void ClassZeich::FangeNaechstenVec(const std::vector<std::shared_ptr<ClassPfad>>& pfade,
                                   const std::function<bool(const ClassPfad&)>& nimm, bool kanten)
{
    FangErgebnisLeeren();
    const ClassMinMax& v = *CDimZoom;
    int32_t bestI = -1, bestK = -1;
    for (size_t i = 0; i < pfade.size(); ++i) {
        const ClassPfad* p = pfade[i].get();
        if (!p || !p->CDimKontur || !nimm(*p))
            continue;
        const ClassMinMax& b = *p->CDimKontur;
        if (!BoxSichtbar(v, b))
            continue;
        // A box farther than the best along both axes holds nothing nearer.
        if (MinAbst != KeinAbstand && BoxZuWeit(b, MausMmX, MausMmY, MinAbst, Z_MausImPfad(*p)))
            continue;
        const size_t n = kanten ? (p->CVec.empty() ? 0 : p->CVec.size() - 1) : p->CVec.size();
        for (size_t k = 0; k < n; ++k) {
            const ClassVector& q = *p->CVec[k];
            ModDiverses::PosStruct f{q.X, q.Y};
            if (kanten) {
                const ClassVector& e = *p->CVec[k + 1];
                f = ModMathe::NaechsterPunktStrecke(MausMmX, MausMmY, q.X, q.Y, e.X, e.Y);
            } else if (!PunktSichtbar(v, q.X, q.Y)) {
                continue;
            }
            const int32_t d = ModMathe::AbstandXY(MausMmX, MausMmY, f.x, f.y);
            if (d < MinAbst) {
                MinAbst = d;
                bestI = int32_t(i);
                bestK = int32_t(k);
            }
        }
    }
    if (bestI < 0)
        return;
    PfadNr = bestI;
    CPfad = pfade[size_t(bestI)];
    VecNr = kanten ? bestK + 1 : bestK;
    CVec = CPfad->CVec[size_t(VecNr)];
    GrpNr = CPfad->GrpNr;
}

namespace {

// The paths the vertex and edge snaps of the edit tools take.
bool Fangbar(const ClassPfad& p, bool ohneKontur, bool nurGruppe, int32_t aktGrp, bool mitKreis)
{
    if (p.IstSpezFkt == 1 || p.IstSpezFkt == 2 || p.IstSpezFkt == 4)
        return false;
    if (p.PfadTyp == 2 && !mitKreis)
        return false;
    if (ohneKontur && WkzTyp(p) == 0)
        return false;
    return !nurGruppe || p.GrpNr == aktGrp;
}

}

void ClassZeich::FangeVec(const std::vector<std::shared_ptr<ClassPfad>>& pfade, bool ohneKontur,
                          bool nurGruppe, int32_t aktGrp, bool mitKreis)
{
    FangeNaechstenVec(pfade, [&](const ClassPfad& p) { return Fangbar(p, ohneKontur, nurGruppe, aktGrp, mitKreis); });
}

void ClassZeich::FangeKante(const std::vector<std::shared_ptr<ClassPfad>>& pfade, bool ohneKontur, bool nurGruppe,
                            int32_t aktGrp)
{
    FangeNaechstenVec(
        pfade, [&](const ClassPfad& p) { return Fangbar(p, ohneKontur, nurGruppe, aktGrp, false); }, true);
}

void ClassZeich::FangeSort(const std::vector<std::shared_ptr<ClassPfad>>& pfade, bool nurGruppe,
                           int32_t aktGrp, int32_t sortWkz)
{
    FangeNaechstenVec(pfade, [&](const ClassPfad& p) {
        if (nurGruppe && p.GrpNr != aktGrp)
            return false;
        if (p.IstSpezFkt == 3)
            return false;
        return sortWkz == -1 || p.WkzNr() == sortWkz;
    });
}

void ClassZeich::FangeLinie(const std::vector<std::shared_ptr<ClassPfad>>& pfade, bool mitHals)
{
    MinAbst = KeinAbstand;
    PfadNr = -1;
    VecNr = -1;
    const ClassMinMax& v = *CDimZoom;
    int32_t bestI = -1, bestK = -1;
    // Every qualifying path is measured, so the nearest segment of the whole
    // project is found and not only one of the first path.
    for (size_t i = 0; i < pfade.size(); ++i) {
        const ClassPfad* p = pfade[i].get();
        if (!p || !p->CDimKontur)
            continue;
        if (WkzTyp(*p) == 0 || !BoxSichtbar(v, *p->CDimKontur))
            continue;
        if (p->IstSpezFkt == 3 && !mitHals)
            continue;
        for (size_t k = 0; k + 1 < p->CVec.size(); ++k) {
            const ModDiverses::PosStruct m = ModMathe::MitteLinieVec(p->CVec[k], p->CVec[k + 1]);
            const int32_t d = ModMathe::AbstandXY(MausMmX, MausMmY, m.x, m.y);
            if (d < MinAbst) {
                MinAbst = d;
                bestI = int32_t(i);
                bestK = int32_t(k);
            }
        }
    }
    if (bestI < 0) {
        CPfad.reset();
        CVec.reset();
    } else {
        PfadNr = bestI;
        VecNr = bestK;
        CPfad = pfade[size_t(bestI)];
        CVec = CPfad->CVec[size_t(bestK)];
    }
    CText.reset();
    TextNr = -1;
}

void ClassZeich::FangeBuendig(const std::vector<std::shared_ptr<ClassPfad>>& pfade, int32_t aktGrp,
                              int32_t a, int32_t b)
{
    int32_t best = KeinAbstand;
    int32_t bestPfad = -1, bestVec = -1;
    for (size_t i = 0; i < pfade.size(); ++i) {
        const ClassPfad* p = pfade[i].get();
        if (!p || p->CVec.empty())
            continue;
        if (p->IstSpezFkt > 0 || p->GrpNr != aktGrp || p->PfadTyp != 0)
            continue;
        if (!p->ImFenster() || WkzTyp(*p) == 0)
            continue;
        const int32_t letzter = p->LastVec();
        const bool dieser = int32_t(i) == a;
        if (!(dieser && b == 0)) {
            const int32_t d = ModMathe::AbstandXY(MausMmX, MausMmY, p->CVec[0]->X, p->CVec[0]->Y);
            if (d < best) {
                best = d;
                bestPfad = int32_t(i);
                bestVec = 0;
            }
        }
        if (!(dieser && b == letzter)) {
            const ClassVector& e = *p->CVec[size_t(letzter)];
            const int32_t d = ModMathe::AbstandXY(MausMmX, MausMmY, e.X, e.Y);
            if (d < best) {
                best = d;
                bestPfad = int32_t(i);
                bestVec = letzter;
            }
        }
    }
    PfadNr = bestPfad;
    VecNr = bestVec;
    if (bestPfad >= 0) {
        CPfad = pfade[size_t(bestPfad)];
        CVec = CPfad->CVec[size_t(bestVec)];
    }
}

bool ClassZeich::FangeHilfslinien(const std::array<std::array<int32_t, 5>, 2>& hilfLin,
                                  ModDiverses::PosStruct& pos) const
{
    bool treffer = false;
    for (size_t i = 0; i < 5; ++i) {
        const int32_t y = hilfLin[0][i];
        if (y >= 0 && std::llabs(int64_t(y) - MausMmY) < SnapRadius) {
            pos.y = y;
            treffer = true;
        }
        const int32_t x = hilfLin[1][i];
        if (x >= 0 && std::llabs(int64_t(x) - MausMmX) < SnapRadius) {
            pos.x = x;
            treffer = true;
        }
    }
    return treffer;
}

bool ClassZeich::MausInSchlitz(const std::vector<std::shared_ptr<ClassPfad>>& schlitze) const
{
    for (const auto& p : schlitze)
        if (p && !p->CVec.empty() && std::llabs(int64_t(MausMmX) - p->CVec[0]->X) <= SnapRadius)
            return true;
    return false;
}

}
