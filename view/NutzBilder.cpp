#include "view/NutzBilder.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModMathe.h"
#include "model/ClassMinMax.h"
#include "model/ClassNutzen.h"
#include "view/ClassZeich.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPicture>
#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace ModClass {

namespace {

// The current view and the drawing surface of the drawing operations, put
// back however the drawing ends.
class Umlenkung {
public:
    Umlenkung(std::shared_ptr<ClassZeich> ansicht, QPainter* g)
        : mAnsicht(std::exchange(ModContCls::CZ, std::move(ansicht)))
        , mGraph(std::exchange(ModDiverses::Graph, g))
    {
    }
    ~Umlenkung()
    {
        ModContCls::CZ = std::move(mAnsicht);
        ModDiverses::Graph = mGraph;
    }
    Umlenkung(const Umlenkung&) = delete;
    Umlenkung& operator=(const Umlenkung&) = delete;

private:
    std::shared_ptr<ClassZeich> mAnsicht;
    QPainter* mGraph;
};

// A drawing whose recording, times the copies it goes onto, stays within
// this many bytes (some 40,000 lines, a few milliseconds) is drawn for each
// copy itself.
constexpr int64_t DirektBytes = 1 << 20;

// Pixel positions of a drawing are kept within this, so that moving them by
// the pixel of a copy (itself within 32 bits) stays within 64 bits with room
// and a rectangle's width never overflows.
constexpr int32_t MaxPix = 1 << 28;

int32_t Begrenzt(int64_t v) { return int32_t(std::clamp<int64_t>(v, -MaxPix, MaxPix)); }

}

NutzBilder::NutzBilder(const ClassZeich& ansicht, int64_t anzahl, Zeichnung zeichnung)
    : mAnsicht(ansicht)
    , mAnzahl(anzahl)
    , mZeichnung(std::move(zeichnung))
{
}

const NutzBilder::Bild& NutzBilder::BildFuer(QPainter* g, const ClassNutzen& nutz)
{
    const size_t art = size_t(nutz.DrehWirksam()) * 2 + (nutz.FraesbahnSichtbar(ModContCls::Cfg.NFB) ? 1 : 0);
    auto& bild = mBilder[art];
    if (!bild)
        bild = Erstellen(g, nutz);
    return *bild;
}

QRect NutzBilder::Ziel(const Bild& bild, const ClassNutzen& nutz) const
{
    // Within 32 bits: the picture's box is bounded (MaxPix), the corner's
    // pixel brought into the same bounds changes nothing in sight.
    const QRect& r = bild.Rahmen;
    return r.translated(Begrenzt(mAnsicht.mm2PixX(nutz.XP)), Begrenzt(mAnsicht.mm2PixY(nutz.YP)));
}

void NutzBilder::Zeichnen(QPainter* g, const ClassNutzen& nutz)
{
    if (!g || !mZeichnung)
        return;
    const Bild& bild = BildFuer(g, nutz);
    if (bild.Rahmen.isEmpty())
        return;
    // A copy out of sight is left out, however it would be drawn.
    const QRect ziel = Ziel(bild, nutz);
    if (const QPaintDevice* d = g->device(); d && !ziel.intersects(QRect(0, 0, d->width(), d->height())))
        return;
    if (bild.Pixel.isNull())
        mZeichnung(nutz, g);
    else
        g->drawImage(ziel.topLeft(), bild.Pixel);
}

NutzBilder::Bild NutzBilder::Erstellen(QPainter* g, const ClassNutzen& nutz)
{
    // The copy laid at the sheet's origin, seen at the view's scale with that
    // origin on pixel 0, 0: what the drawing puts there is what it puts onto
    // the copy, moved by the pixel of the copy's corner (give or take the
    // pixel that the rounding of the two moves it by).
    ClassNutzen dort = nutz;
    dort.XP = 0;
    dort.YP = 0;
    dort.XS = ModMathe::Wrap32(int64_t(nutz.XS) - nutz.XP);
    dort.YS = ModMathe::Wrap32(int64_t(nutz.YS) - nutz.YP);
    auto ansicht = std::make_shared<ClassZeich>();
    ansicht->mmProPix = mAnsicht.mmProPix;
    ansicht->ZoomOfsLinks = 0;
    ansicht->ZoomOfsOben = 0;
    ansicht->SnapRadius = mAnsicht.SnapRadius;
    // Nothing of the drawing counts as out of sight.
    for (const auto& box : {ansicht->CDimZoom, ansicht->CDimFenster}) {
        box->Links = std::numeric_limits<int32_t>::min();
        box->Unten = std::numeric_limits<int32_t>::min();
        box->Rechts = std::numeric_limits<int32_t>::max();
        box->Oben = std::numeric_limits<int32_t>::max();
    }

    // Recorded first: the recording tells where the drawing lies.
    QPicture aufnahme;
    {
        QPainter p(&aufnahme);
        p.setPen(g->pen());
        p.setBrush(g->brush());
        p.setFont(g->font());
        const Umlenkung umlenkung(ansicht, &p);
        mZeichnung(dort, &p);
    }
    // The recorded box leaves out what is drawn as single points (a copy
    // shrunk to a pixel or two), which lies in the copy's own box; a line
    // along an axis counts, as a box of no height or width.
    const int32_t b = Begrenzt(ansicht->mm2PixX(nutz.Breite));
    const int32_t h = Begrenzt(ansicht->mm2PixY(nutz.Hoehe));
    QRect rahmen = QRect(QPoint(std::min(0, b), std::min(0, h)), QPoint(std::max(0, b), std::max(0, h)));
    if (const QRect a = aufnahme.boundingRect(); a.width() >= 0 && a.height() >= 0) {
        const int64_t l = a.left(), o = a.top();
        rahmen |= QRect(QPoint(Begrenzt(l), Begrenzt(o)), QPoint(Begrenzt(l + a.width()), Begrenzt(o + a.height())));
    }
    // Room for the pen's width and the rounding of the box.
    rahmen.adjust(-2, -2, 2, 2);

    // A copy shown larger than the view is drawn itself: few of them are in
    // sight at a time, and their picture would be larger than the view. So
    // is a drawing that is quickly made for every copy.
    const QPaintDevice* d = g->device();
    const int64_t dw = d ? d->width() : 0;
    const int64_t dh = d ? d->height() : 0;
    if (int64_t(rahmen.width()) > 2 * dw || int64_t(rahmen.height()) > 2 * dh
        || int64_t(rahmen.width()) * rahmen.height() > dw * dh || mAnzahl * int64_t(aufnahme.size()) <= DirektBytes)
        return Bild{rahmen, QImage()};

    QImage pixel(rahmen.size(), QImage::Format_ARGB32_Premultiplied);
    pixel.fill(Qt::transparent);
    QPainter q(&pixel);
    q.setRenderHint(QPainter::Antialiasing, g->testRenderHint(QPainter::Antialiasing));
    q.translate(-rahmen.left(), -rahmen.top());
    q.drawPicture(0, 0, aufnahme);
    q.end();
    return Bild{rahmen, std::move(pixel)};
}

}
