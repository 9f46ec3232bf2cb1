#pragma once
// The view's own pixel drawing of a whole redraw, collected and drawn at once
// in bands of rows on several cores (see ClassZeich::Sammlung), and the
// conversion of micrometres to pixels that both that and the immediate
// drawing use. Only the view's drawing code includes this.
#include "core/ModMathe.h"
#include "model/ClassBogen.h"
#include "model/ClassLinie.h"
#include "model/ClassVector.h"
#include "view/ClassZeich.h"
#include "view/ClassZeich_Pixel.h"

#include <QPoint>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;

namespace ModClass {

// The view's transform as a redraw uses it: offsets and scale.
struct PixSicht {
    double OfsX = 0;
    double OfsY = 0;
    double Massstab = 1;
    bool operator==(const PixSicht&) const = default;
    static PixSicht Von(const ClassZeich& z)
    {
        return {double(z.ZoomOfsLinks), double(z.ZoomOfsOben), ClassZeich::Massstab(z.mmProPix)};
    }
};

// mm2PixX and mm2PixY for the many points of a redraw: a multiplication by
// the inverse scale in place of the division, and the division itself
// wherever the product lies so near a pixel's edge that the two could
// truncate differently (the product differs from the quotient by far less
// than a millionth of a pixel), so every pixel is the one mm2PixX gives. A
// point equal to the last one (a line's end, the next line's start) is not
// converted again.
class PixUmrechner {
public:
    explicit PixUmrechner(const PixSicht& s)
        : mOfsX(s.OfsX), mOfsY(s.OfsY), mMassstab(s.Massstab), mKehrwert(1.0 / s.Massstab)
    {
    }
    QPoint operator()(int32_t x, int32_t y)
    {
        if (!mHatLetzten || x != mLetztX || y != mLetztY) {
            mLetzter = QPoint(X(x), Y(y));
            mLetztX = x;
            mLetztY = y;
            mHatLetzten = true;
        }
        return mLetzter;
    }
    // Each coordinate alone, not remembered.
    int32_t X(int32_t x) const { return Teilen(double(x) - mOfsX); }
    int32_t Y(int32_t y) const { return Teilen(mOfsY - double(y)); }

private:
    int32_t Teilen(double v) const
    {
        const double q = v * mKehrwert;
        if (q > -1.0e9 && q < 1.0e9) {
            // Both truncated towards zero, as TruncInt: the same whole number
            // unless one lies within a millionth of q.
            const auto unten = int32_t(q - 1.0e-6);
            const auto oben = int32_t(q + 1.0e-6);
            if (unten == oben)
                return unten;
        }
        return ModMathe::TruncInt(v / mMassstab);
    }

    double mOfsX, mOfsY, mMassstab, mKehrwert;
    bool mHatLetzten = false;
    int32_t mLetztX = 0, mLetztY = 0;
    QPoint mLetzter;
};

// What a line list, the arcs of a path or its vertices are drawn as:
// polylines through points in micrometres, each begun by Anfang and
// continued by Weiter; each segment is drawn as GraphLinie draws it between
// the points' pixels. The ziel gets both calls.
template <class Ziel>
void BogenAblaufen(const ClassBogen& b, Ziel& ziel)
{
    const size_t n = b.Pos.size();
    if (n < 2)
        return;
    if (const auto* p = b.Pos.FernDaten()) {
        ziel.Anfang(p[0].x, p[0].y);
        for (size_t i = 1; i < n; ++i)
            ziel.Weiter(p[i].x, p[i].y);
        return;
    }
    bool erster = true;
    for (const auto& q : b.Pos) {
        if (erster)
            ziel.Anfang(q.x, q.y);
        else
            ziel.Weiter(q.x, q.y);
        erster = false;
    }
}

template <class Ziel>
void ListeAblaufen(const LinienListe& linien, Ziel& ziel)
{
    for (const auto& l : linien) {
        ziel.Anfang(l.A.x, l.A.y);
        ziel.Weiter(l.E.x, l.E.y);
        if (const ClassBogen* b = linien.Bogen(l))
            BogenAblaufen(*b, ziel);
    }
}

template <class Ziel>
void BoegenAblaufen(const std::vector<ClassBogen>& boegen, Ziel& ziel)
{
    for (const auto& b : boegen)
        BogenAblaufen(b, ziel);
}

template <class Ziel>
void VektorenAblaufen(const std::vector<std::shared_ptr<ClassVector>>& vec, Ziel& ziel)
{
    if (vec.size() < 2)
        return;
    ziel.Anfang(vec[0]->X, vec[0]->Y);
    for (size_t i = 1; i < vec.size(); ++i)
        ziel.Weiter(vec[i]->X, vec[i]->Y);
}

// Draws the polylines straight into the picture at once.
struct SofortZiel {
    PixelLinien& direkt;
    PixUmrechner pix;
    QPoint letzter;
    void Anfang(int32_t x, int32_t y) { letzter = pix(x, y); }
    void Weiter(int32_t x, int32_t y)
    {
        const QPoint p = pix(x, y);
        direkt.Linie(letzter, p);
        letzter = p;
    }
};

namespace Stapel {

// Each of these collects its drawing for the open ClassZeich::Sammlung and
// returns true; false, having collected nothing, when none is open, g is not
// the graphics it collects for, or g's state does not let the pixels be
// written straight into the picture (the caller then draws it itself, after
// Nachholen). The lists and vertices are read when drawn: they must stay as
// they are until then.
bool Liste(const QPainter& g, const ClassZeich& z, const LinienListe& linien);
bool Boegen(const QPainter& g, const ClassZeich& z, const std::vector<ClassBogen>& boegen);
bool Vektoren(const QPainter& g, const ClassZeich& z, const std::vector<std::shared_ptr<ClassVector>>& vec);
bool Zug(const QPainter& g, const QPoint* p, size_t n);
// A stamp's pixels (offsets from (x, y)); the stamp must outlive the drawing.
bool Stempel(const QPainter& g, int32_t x, int32_t y, const std::vector<QPoint>& punkte);

}

}
