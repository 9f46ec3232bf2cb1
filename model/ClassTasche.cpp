#include "model/ClassTasche.h"

#include "app/ModContCls.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "model/ClassLinie.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassWkz.h"
#include "model/Rechenumfang.h"
#include "view/ClassZeich.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace ModClass {

using ModMathe::TruncInt;
using ModMathe::Wrap32;

int32_t ClassTasche::SchnittLinieX(const ClassLinie& linie, int32_t y) const
{
    return SchnittX(linie.A, linie.E, y);
}

namespace {

// The pocket's raster over a milled area: the area's box rounded to the
// nearest step and grown by seven steps on every side (room for the join
// tests at every run end).
struct Raster {
    int32_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    int64_t cols = 0, rows = 0;
};

Raster RasterUeber(const ClassMinMax& box, int32_t rasterX, int32_t rasterY)
{
    Raster r;
    const double rx = rasterX;
    const double ry = rasterY;
    r.x0 = TruncInt(std::round(box.Links / rx) * rx - 7.0 * rx);
    r.x1 = TruncInt(std::round(box.Rechts / rx) * rx + 7.0 * rx);
    r.y0 = TruncInt(std::round(box.Unten / ry) * ry - 7.0 * ry);
    r.y1 = TruncInt(std::round(box.Oben / ry) * ry + 7.0 * ry);
    r.cols = (int64_t(r.x1) - r.x0) / rasterX + 1;
    r.rows = (int64_t(r.y1) - r.y0) / rasterY + 1;
    return r;
}

}

int64_t ClassTasche::RasterZellen(const ClassPfad& pfad)
{
    int32_t rx = 0, ry = 0;
    RasterSchritt(pfad, rx, ry);
    const ClassMinMax& box = *pfad.CDimFrsBahn;
    if (rx < 1 || ry < 1 || box.Links > box.Rechts || box.Unten > box.Oben)
        return 0;
    const Raster r = RasterUeber(box, rx, ry);
    return RasterZellenBegrenzt(r.cols, r.rows);
}

void ClassTasche::Berechnen()
{
    Berechnen(InselKandidaten());
}

void ClassTasche::Berechnen(const PfadListe& kandidaten)
{
    // The pocket's raster and its islands are paid for from the open
    // computation's budget, or from one of their own.
    const Rechnung rechnung;
    CFrsBahn.clear();
    Inseln.clear();
    mSuchAb = 0;
    mInselRaender.clear();
    if (!CPT)
        return;
    ClassPfad& pfad = *CPT;
    WkzRad = pfad.WkzRadius();
    RasterSchritt(pfad, RasterX, RasterY);

    auto leer = [this] {
        mInselRaender.clear();
        ErsteCol = ErsteRow = MaxCol = MaxRow = 0;
        Inseln.clear();
        TascheMatrix.Anlegen(1, 1);
        PosX.assign(1, 0);
        PosY.assign(1, 0);
    };

    const ClassMinMax& box = *pfad.CDimFrsBahn;
    if (RasterX < 1 || RasterY < 1 || box.Links > box.Rechts || box.Unten > box.Oben) {
        leer();
        return;
    }
    const Raster raster = RasterUeber(box, RasterX, RasterY);
    const int32_t x0 = raster.x0;
    const int32_t y0 = raster.y0;
    const int64_t cols = raster.cols;
    const int64_t rows = raster.rows;
    // The pocket's raster holds the path's own matrix: both are paid for, and
    // refused, before either is built. A glyph's pocket was paid for with
    // the fill of its text.
    const bool bezahlt = pfad.IstSpezFkt == 4
                             ? RasterZulaessig(cols, rows, true)
                             : Rechnung::Zellen(RasterZellen(pfad), Pruefung::Taschen, &pfad,
                                                [&pfad] {
                                                    return ModEingabe::Sprache(QStringLiteral("Tasche von %1"),
                                                                               QStringLiteral("Pocket of %1"))
                                                        .arg(Rechnung::Name(pfad));
                                                })
                                   && RasterZulaessig(cols, rows, false);
    if (!bezahlt) {
        leer();
        return;
    }

    // The path's own raster matrix; made (again) when it is missing or no
    // longer fits the path.
    if (!pfad.CMatrix || !pfad.CMatrix->Aktuell(pfad)) {
        pfad.CMatrix = std::make_shared<ClassMatrix>();
        pfad.CMatrix->Berechnen(pfad);
    }
    const ClassMatrix& m = *pfad.CMatrix;
    if (m.ZuGross) {
        leer();
        return;
    }
    ErsteCol = x0 / RasterX;
    ErsteRow = y0 / RasterY;
    MaxCol = int32_t(cols - 1);
    MaxRow = int32_t(rows - 1);
    TascheMatrix.Anlegen(MaxCol + 1, MaxRow + 1);
    PosX.resize(size_t(MaxCol) + 1);
    PosY.resize(size_t(MaxRow) + 1);
    for (int32_t i = 0; i <= MaxCol; ++i)
        PosX[size_t(i)] = Wrap32(int64_t(i) * RasterX + x0);
    for (int32_t j = 0; j <= MaxRow; ++j)
        PosY[size_t(j)] = Wrap32(int64_t(j) * RasterY + y0);

    // Take the path's cells over; in kind 4 everything but the inside first
    // blocks its row, until the islands have been applied.
    const int32_t art = pfad.Tasche;
    const int32_t dCol = m.ErsteCol - ErsteCol;
    const int32_t dRow = m.ErsteRow - ErsteRow;
    // Row by row over the columns both matrices have (the path's matrix lies
    // inside the pocket's; cells outside the pocket would be dropped).
    const int32_t cVon = std::max(0, -dCol);
    const int32_t cBis = std::min(m.MaxCol, MaxCol - dCol);
    for (int32_t r = 0; r <= m.MaxRow; ++r) {
        if (r + dRow < 0 || r + dRow > MaxRow || cVon > cBis)
            continue;
        const uint8_t* von = m.PfadMatrix.Reihe(r) + cVon;
        uint8_t* nach = TascheMatrix.Reihe(r + dRow) + cVon + dCol;
        const size_t n = size_t(cBis - cVon) + 1;
        if (art == 4)
            std::transform(von, von + n, nach, [](uint8_t w) { return uint8_t(w == 1 ? 1 : 2); });
        else
            std::copy(von, von + n, nach);
    }

    if (art >= 2) {
        if (!ErmittleInseln(kandidaten)) {
            leer();
            return;
        }
        if (art == 4)
            for (int32_t r = 0; r <= m.MaxRow; ++r)
                for (int32_t c = 0; c <= m.MaxCol; ++c) {
                    const uint8_t t = TascheMatrix.Wert(c + dCol, r + dRow);
                    TascheMatrix.Setzen(c + dCol, r + dRow,
                                        m.PfadMatrix.Wert(c, r) == 1 ? uint8_t(t ^ 1) : uint8_t(0));
                }
    }

    const bool laser = pfad.CWkz && pfad.CWkz->WkzTyp() == 6;
    if (laser) {
        MatrixLaserBahn();
    } else {
        MatrixFrsBahn();
        FrsbahnOptimPunkte();
        FrsbahnOptimVert();
        FrsbahnOptimParallel();
        FrsbahnOptimReihenfolge();
        FrsbahnFreihalten();
    }
    KonvertMatrixpos2mm();
    // The sub-paths hold what is milled and drawn, and a filled text keeps a
    // pocket for each of its glyphs: the raster positions keep no room to
    // grow, and what the zig-zag rows left of the raster (nothing but rows
    // they could not clear) is not kept. The laser's rows leave the cells
    // as the pocket kind and the islands made them, which is kept.
    for (const auto& b : CFrsBahn)
        b->Pos.shrink_to_fit();
    if (!laser)
        TascheMatrix.Anlegen(1, 1);
    // The islands' lines served the moves' clearance only.
    std::vector<std::shared_ptr<const ClassMatrix>>().swap(mInselRaender);
}

bool ClassTasche::ErmittleInseln(const PfadListe& kandidaten)
{
    if (!CPT || !CPT->CMatrix)
        return true;
    ClassPfad& pfad = *CPT;
    const ClassMatrix& m = *pfad.CMatrix;
    const int32_t art = pfad.Tasche;
    mInselRaender.clear();
    for (const auto& p : kandidaten) {
        if (!p || p.get() == CPT || !p->KoennteInselSein(pfad))
            continue;
        // A matrix kept on the candidate is used only while it still fits it.
        if (!p->CMatrix || !p->CMatrix->Aktuell(*p)) {
            // Each candidate may be nearly as large as the pocket, and there
            // may be as many as the project has paths: what is built is paid
            // from the computation's budget. The strokes of an engraving
            // text were paid with its fill.
            if (pfad.IstSpezFkt != 4
                && !Rechnung::Zellen(ClassMatrix::Zellen(*p), Pruefung::Taschen, &pfad, [&p, &pfad] {
                       return ModEingabe::Sprache(QStringLiteral("Insel %1 der Tasche von %2"),
                                                  QStringLiteral("Island %1 of the pocket of %2"))
                           .arg(Rechnung::Name(*p), Rechnung::Name(pfad));
                   }))
                return false;
            p->CMatrix = std::make_shared<ClassMatrix>();
            p->CMatrix->Berechnen(*p);
        }
        const ClassMatrix& insel = *p->CMatrix;
        // Cells are matched by raster index: a candidate on another raster
        // (a graver cutting wider at another rapid depth) cannot be matched.
        if (insel.ZuGross || insel.RasterX != m.RasterX || insel.RasterY != m.RasterY)
            continue;

        // Inside test: every raster point inside the candidate must be a point
        // of the pocket's own matrix that is not 0.
        const int32_t eCol = insel.ErsteCol - m.ErsteCol;
        const int32_t eRow = insel.ErsteRow - m.ErsteRow;
        bool innen = true;
        for (int32_t r = 0; innen && r <= insel.MaxRow; ++r)
            for (int32_t c = 0; c <= insel.MaxCol; ++c) {
                if (insel.PfadMatrix.Wert(c, r) != 1)
                    continue;
                const int32_t mc = c + eCol;
                const int32_t mr = r + eRow;
                if (!m.PfadMatrix.Innen(mc, mr) || m.PfadMatrix.Wert(mc, mr) == 0) {
                    innen = false;
                    break;
                }
            }
        if (!innen)
            continue;

        // Kind 5 takes nothing out: its islands bound no cell.
        if (art >= 2 && art <= 4) {
            mInselRaender.push_back(p->CMatrix);
            Inseln.push_back(p);
        }
        const int32_t fCol = insel.ErsteCol - ErsteCol;
        const int32_t fRow = insel.ErsteRow - ErsteRow;
        for (int32_t r = 0; r <= insel.MaxRow; ++r)
            for (int32_t c = 0; c <= insel.MaxCol; ++c) {
                if (insel.PfadMatrix.Wert(c, r) != 1)
                    continue;
                const int32_t tc = c + fCol;
                const int32_t tr = r + fRow;
                if (art == 2)
                    TascheMatrix.Setzen(tc, tr, 0);
                else if (art == 3 || art == 4)
                    TascheMatrix.Setzen(tc, tr, uint8_t(TascheMatrix.Wert(tc, tr) ^ 1));
            }
    }
    return true;
}

void ClassTasche::KonvertMatrixpos2mm()
{
    const int32_t tiefe = CPT ? CPT->WkzTiefe() : 0;
    for (const auto& b : CFrsBahn) {
        b->PosMM.assign(b->Pos.size(), ModDiverses::PosGCodeStruct{});
        for (size_t i = 0; i < b->Pos.size(); ++i) {
            auto& z = b->PosMM[i];
            const auto& p = b->Pos[i];
            z.x = (p.x >= 0 && size_t(p.x) < PosX.size()) ? PosX[size_t(p.x)] : 0;
            z.y = (p.y >= 0 && size_t(p.y) < PosY.size()) ? PosY[size_t(p.y)] : 0;
            z.z = tiefe;
        }
    }
}

void ClassTasche::Anzeigen() const
{
    const auto& z = ModContCls::CZ;
    QPainter* g = ModDiverses::Graph;
    if (!z || !g)
        return;
    const bool wege = ModContCls::Cfg.TaA == 2;
    for (size_t k = 0; k < CFrsBahn.size(); ++k) {
        const auto& mm = CFrsBahn[k]->PosMM;
        if (mm.empty())
            continue;
        if (wege && k > 0 && !CFrsBahn[k - 1]->PosMM.empty()) {
            const auto& vorher = CFrsBahn[k - 1]->PosMM.back();
            ClassZeich::GraphFarbe(QColor(0, 0, 0));
            QPen pen = g->pen();
            pen.setDashPattern({1.0, 4.0});
            g->setPen(pen);
            z->Z_LiniePos(mm.front().x, mm.front().y, vorher.x, vorher.y);
            pen.setStyle(Qt::SolidLine);
            g->setPen(pen);
        }
        ClassZeich::GraphFarbe(QColor(192, 192, 192));
        for (size_t i = 0; i + 1 < mm.size(); ++i)
            z->Z_LiniePos(mm[i].x, mm[i].y, mm[i + 1].x, mm[i + 1].y);
    }
}

}
