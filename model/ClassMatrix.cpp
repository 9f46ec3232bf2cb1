#include "model/ClassMatrix.h"

#include "app/ModContCls.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "model/ClassBogen.h"
#include "model/ClassLinie.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassWkz.h"

#include <algorithm>
#include <cmath>

namespace ModClass {

using ModDiverses::PosStruct;
using ModDiverses::TascheMatrixStruct;
using ModMathe::TruncInt;
using ModMathe::Wrap32;

// ---- cells ----

void ClassZellen::Anlegen(int32_t cols, int32_t rows)
{
    if (cols < 1 || rows < 1) {
        cols = 1;
        rows = 1;
    }
    mCols = cols;
    mRows = rows;
    mZelle.assign(size_t(cols) * size_t(rows), uint8_t(0));
    // A smaller grid gives back what the larger one took: a pocket keeps its
    // grid, shrunk to one cell once its rows are made, and a filled text
    // keeps a pocket for each of its glyphs.
    mZelle.shrink_to_fit();
}

int64_t ClassZellen::Anzahl(uint8_t w) const
{
    return int64_t(std::count(mZelle.begin(), mZelle.end(), w));
}

bool RasterZulaessig(int64_t cols, int64_t rows, bool melden)
{
    if (cols >= 1 && rows >= 1 && cols <= MaxTascheZellen && rows <= MaxTascheZellen
        && cols * rows <= MaxTascheZellen)
        return true;
    if (melden) {
        const QString n = QStringLiteral("%1 x %2").arg(cols).arg(rows);
        ModDiverses::Msg(
            ModEingabe::Sprache(
                QStringLiteral("Die Tasche ist für ihr Raster zu groß (%1 Rasterpunkte).\n"
                               "Sie wird nicht berechnet.").arg(n),
                QStringLiteral("The pocket is too large for its raster (%1 raster points).\n"
                               "It is not computed.").arg(n)),
            QString(), ModDiverses::MsgOK);
    }
    return false;
}

void RasterSchritt(const ClassPfad& pfad, int32_t& rasterX, int32_t& rasterY)
{
    if (pfad.CWkz && pfad.CWkz->WkzTyp() == 6) {
        const auto& mas = ModContCls::CMas;
        if (mas && mas->CMotLaser) {
            rasterX = mas->CMotLaser->LaserPoint[0];
            rasterY = mas->CMotLaser->LaserPoint[1];
        } else {
            rasterX = 0;
            rasterY = 0;
        }
        return;
    }
    rasterX = TruncInt(double(pfad.WkzRadius()) * 1.4);
    rasterY = rasterX;
}

int32_t SchnittX(const PosStruct& a, const PosStruct& e, int32_t y)
{
    // The ratio is held in single precision, as the crossings always were.
    const float q = float(double(int64_t(e.y) - a.y) / double(int64_t(y) - a.y));
    return TruncInt(double(a.x) + double(int64_t(e.x) - a.x) / double(q));
}

// ---- crossing lists ----

void ClassTaschePos::Sort()
{
    std::stable_sort(Schnitt.begin(), Schnitt.end(),
                     [](const TascheMatrixStruct& p, const TascheMatrixStruct& q) { return p.Wert < q.Wert; });
}

// ---- matrix ----

int32_t ClassMatrix::SchnittLinieX(const ClassLinie& linie, int32_t y) const
{
    return SchnittX(linie.A, linie.E, y);
}

bool ClassMatrix::BeruehrtLinie(int32_t a, int32_t b, int32_t c) const
{
    return std::min(b, c) <= a && a <= std::max(b, c);
}

std::vector<PosStruct> ClassMatrix::Umriss(const ClassPfad& pfad)
{
    std::vector<PosStruct> p;
    const ClassPfad::LinListe& linien = pfad.MittelLinie();
    p.reserve(linien.size() + 1);
    for (const auto& l : linien) {
        p.push_back(l.A);
        const ClassBogen* bog = linien.Bogen(l);
        if (bog && bog->Pos.size() >= 2)
            p.insert(p.end(), bog->Pos.begin(), bog->Pos.end() - 1);
    }
    if (!p.empty())
        p.push_back(p.front());
    return p;
}

namespace {

// Floor and ceiling of a / b for a positive step b, in whole numbers.
int64_t Floor64(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && (a < 0))
        --q;
    return q;
}
int64_t Ceil64(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && (a > 0))
        ++q;
    return q;
}

}

namespace {

// The raster of a path's own matrix: the box of its tool-centre line, one
// step beyond it on every side.
struct MatrixRaster {
    int32_t x0 = 0, y0 = 0;
    int64_t cols = 0, rows = 0;
};

MatrixRaster MatrixRasterUeber(const ClassMinMax& box, int32_t rasterX, int32_t rasterY)
{
    const double rx = rasterX;
    const double ry = rasterY;
    MatrixRaster r;
    r.x0 = TruncInt(std::round(box.Links / rx) * rx - rx);
    const int32_t x1 = TruncInt(std::ceil(box.Rechts / rx) * rx + rx);
    r.y0 = TruncInt(std::round(box.Unten / ry) * ry - ry);
    const int32_t y1 = TruncInt(std::ceil(box.Oben / ry) * ry + ry);
    r.cols = (int64_t(x1) - r.x0) / rasterX + 1;
    r.rows = (int64_t(y1) - r.y0) / rasterY + 1;
    return r;
}

}

int64_t ClassMatrix::Zellen(const ClassPfad& pfad)
{
    int32_t rx = 0, ry = 0;
    RasterSchritt(pfad, rx, ry);
    const ClassMinMax& box = *pfad.CDimFrsPfad;
    if (rx < 1 || ry < 1 || box.Links > box.Rechts || box.Unten > box.Oben)
        return 0;
    const MatrixRaster r = MatrixRasterUeber(box, rx, ry);
    return RasterZellenBegrenzt(r.cols, r.rows);
}

void ClassMatrix::Berechnen(ClassPfad& pfad)
{
    RasterSchritt(pfad, RasterX, RasterY);
    CPT = &pfad;
    ZuGross = false;
    CPos.clear();
    mUmriss = Umriss(pfad);
    const ClassMinMax& box = *pfad.CDimFrsPfad;
    mBox[0] = box.Links;
    mBox[1] = box.Rechts;
    mBox[2] = box.Unten;
    mBox[3] = box.Oben;

    auto leer = [this] {
        ErsteCol = ErsteRow = MaxCol = MaxRow = 0;
        PfadMatrix.Anlegen(1, 1);
        Verborgen.assign(1, 0);
    };
    // Without a raster step nothing can be laid out: no pocket.
    if (RasterX < 1 || RasterY < 1 || mUmriss.empty() || box.Links > box.Rechts || box.Unten > box.Oben) {
        leer();
        return;
    }

    const MatrixRaster r = MatrixRasterUeber(box, RasterX, RasterY);
    const int32_t x0 = r.x0;
    const int32_t y0 = r.y0;
    const int64_t cols = r.cols;
    const int64_t rows = r.rows;
    if (!RasterZulaessig(cols, rows, true)) {
        ZuGross = true;
        leer();
        return;
    }
    ErsteCol = x0 / RasterX;
    ErsteRow = y0 / RasterY;
    MaxCol = int32_t(cols - 1);
    MaxRow = int32_t(rows - 1);
    PfadMatrix.Anlegen(MaxCol + 1, MaxRow + 1);
    Verborgen.assign(size_t(MaxRow) + 1, 0);

    // Crossings of every edge with the raster lines: the lower end belongs to
    // the edge, the upper one does not; horizontal edges give none. They are
    // gathered for all rows in one list, counted first, and then ordered by
    // row and x: a list per row made hundreds of small allocations for every
    // matrix. Crossings of one row at the same x are alike, so their order
    // among themselves does not matter.
    auto kreuzungen = [this](auto&& mit) {
        for (size_t i = 0; i + 1 < mUmriss.size(); ++i) {
            PosStruct a = mUmriss[i];
            PosStruct e = mUmriss[i + 1];
            if (a.y == e.y)
                continue;
            if (a.y > e.y)
                std::swap(a, e);
            const int64_t rVon = Floor64(a.y, RasterY);
            const int64_t rBis = Ceil64(e.y, RasterY);
            for (int64_t r = rVon; r <= rBis; ++r) {
                const int64_t y = r * RasterY;
                if (y < a.y || y >= e.y)
                    continue;
                const int64_t zeile = r - ErsteRow;
                if (zeile < 0 || zeile > MaxRow)
                    continue;
                mit(int32_t(zeile), a, e, int32_t(y));
            }
        }
    };
    struct Kreuzung {
        int32_t Zeile;
        int32_t X;
    };
    size_t anzahl = 0;
    kreuzungen([&anzahl](int32_t, const PosStruct&, const PosStruct&, int32_t) { ++anzahl; });
    std::vector<Kreuzung> k;
    k.reserve(anzahl);
    kreuzungen([&k](int32_t zeile, const PosStruct& a, const PosStruct& e, int32_t y) {
        k.push_back({zeile, SchnittX(a, e, y)});
    });
    std::sort(k.begin(), k.end(),
              [](const Kreuzung& p, const Kreuzung& q) { return p.Zeile != q.Zeile ? p.Zeile < q.Zeile : p.X < q.X; });

    // Rows: an odd number of crossings blocks the whole row; otherwise the
    // raster points between each pair of crossings, both ends included.
    for (size_t i = 0; i < k.size();) {
        const int32_t r = k[i].Zeile;
        size_t ende = i;
        while (ende < k.size() && k[ende].Zeile == r)
            ++ende;
        uint8_t* zeile = PfadMatrix.Reihe(r);
        if ((ende - i) % 2 != 0) {
            std::fill(zeile, zeile + MaxCol + 1, uint8_t(2));
        } else {
            for (size_t j = i; j + 1 < ende; j += 2) {
                if (Ceil64(k[j].X, RasterX) > Floor64(k[j + 1].X, RasterX))
                    Verborgen[size_t(r)] |= 1;
                if (j + 2 < ende && Floor64(k[j + 1].X, RasterX) + 1 > Ceil64(k[j + 2].X, RasterX) - 1)
                    Verborgen[size_t(r)] |= 2;
                const int64_t von = std::max<int64_t>(Ceil64(k[j].X, RasterX) - ErsteCol, 0);
                const int64_t bis = std::min<int64_t>(Floor64(k[j + 1].X, RasterX) - ErsteCol, MaxCol);
                for (int64_t c = von; c <= bis; ++c)
                    zeile[c] = 1;
            }
        }
        i = ende;
    }
}

bool ClassMatrix::Aktuell(const ClassPfad& pfad) const
{
    int32_t rx = 0, ry = 0;
    RasterSchritt(pfad, rx, ry);
    if (rx != RasterX || ry != RasterY)
        return false;
    const ClassMinMax& box = *pfad.CDimFrsPfad;
    if (box.Links != mBox[0] || box.Rechts != mBox[1] || box.Unten != mBox[2] || box.Oben != mBox[3])
        return false;
    return Umriss(pfad) == mUmriss;
}

}
