// The contour page's drawing tools of the edit view.
#include "pages/edit/KonturWerkzeuge.h"

#include "app/ModContCls.h"
#include "core/ModMathe.h"
#include "model/ClassGruppe.h"
#include "model/ClassLinie.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassVector.h"
#include "pages/edit/PfadSeite.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

#include <QPainter>
#include <cmath>

using ModClass::ClassPfad;
using ModClass::ClassVector;
using ModMathe::TruncInt;

namespace {

const QColor Grau(128, 128, 128);

// Fret-board and guitar-neck paths are not edited by these tools.
bool SpezPfad(const ClassPfad& p)
{
    return p.IstSpezFkt >= 1 && p.IstSpezFkt <= 3;
}

bool VecGueltig(const ClassPfad& p, int32_t nr)
{
    return nr >= 0 && nr <= p.LastVec();
}

void FangAnzeigen(int32_t x, int32_t y)
{
    if (auto* c = ModContCls::ContZeich)
        c->MausFangAnzeigen(x, y);
}

// The path's group recomputes its boxes.
void GruppeNeu(const ClassPfad& p)
{
    const auto& prj = ModContCls::CPrj;
    if (prj && p.GrpNr >= 0 && p.GrpNr < int32_t(prj->ClsGrp.size()) && prj->ClsGrp[size_t(p.GrpNr)])
        prj->ClsGrp[size_t(p.GrpNr)]->MinMaxErmitteln();
}

void Linie(QPainter* g, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    g->drawLine(x1, y1, x2, y2);
}

// How far from a point of the path, in pixels, the mouse must be to choose
// the side of the path there (half of it), and how near the first vertex to
// take that instead of an edge.
constexpr double SeitenPix = 6.0;

// The point of edge n - 1 .. n of the path nearest (x, y).
ModDiverses::PosStruct KantenPunkt(const ClassPfad& p, int32_t n, int32_t x, int32_t y)
{
    const ClassVector& a = *p.CVec[size_t(n) - 1];
    const ClassVector& e = *p.CVec[size_t(n)];
    return ModMathe::NaechsterPunktStrecke(x, y, a.X, a.Y, e.X, e.Y);
}

}

// ---- milling position and start (mode 12) ----

void KonturWerkzeuge::FktFraesPosSetzen(ModDiverses::enMaus code, QPainter* g)
{
    auto* z = ModContCls::CZ.get();
    if (!z)
        return;
    switch (code) {
    case 1: {
        if (z->PfadNr == -1) {
            z->MausKey = 0;
            return;
        }
        if (z->PfadNr < 0 || !z->CPfad) {
            FrsPos_Fkt = 0;
            return;
        }
        if (SpezPfad(*z->CPfad)) {
            z->MausKey = 0;
            return;
        }
        LtzVecNr = z->VecNr;
        ModContCls::CAktPfad = z->CPfad;
        z->CPfad->DatenAnzeigen(true);
        Alt = z->CPfad->WkzFrsPos;
        if (AendernAus)
            AendernAus();
        if (z->VecNr != 0)
            FrsPos_Fkt = 3;
        else
            FrsPos_Fkt = z->CPfad->PfadTyp == 1 ? 2 : 1;
        break;
    }
    case 2: {
        const auto p = ModContCls::CAktPfad;
        if (!p || !g)
            return;
        switch (FrsPos_Fkt) {
        case 1: {
            if (p->LastVec() < 0)
                break;
            const int32_t d0 = ModMathe::AbstandXY(z->MausMmX, z->MausMmY, p->CVec.front()->X, p->CVec.front()->Y);
            const int32_t d1 = ModMathe::AbstandXY(z->MausMmX, z->MausMmY, p->CVec.back()->X, p->CVec.back()->Y);
            z->VecNr = d0 < d1 ? 0 : p->LastVec();
            z->CVec = p->CVec[size_t(z->VecNr)];
            break;
        }
        case 2:
        case 4:
            p->FangeNaechsterVec(z->MausMmX, z->MausMmY);
            break;
        case 3:
            ZeigeFraesPos(g);
            break;
        default:
            break;
        }
        FangAnzeigen(z->MausMmX, z->MausMmY);
        // A press that picked nothing draws no line: the view's vertex
        // number need not belong to the current path then. A side is shown
        // from the point of its edge nearest the mouse.
        if (FrsPos_Fkt != 0 && z->CVec && VecGueltig(*p, z->VecNr)) {
            const ClassVector& v = *p->CVec[size_t(z->VecNr)];
            const ModDiverses::PosStruct von = FrsPos_Fkt == 3 && z->VecNr >= 1
                                                   ? KantenPunkt(*p, z->VecNr, z->MausMmX, z->MausMmY)
                                                   : ModDiverses::PosStruct{v.X, v.Y};
            g->setPen(QPen(QColor(0, 0, 0), 1));
            Linie(g, z->mm2PixX(von.x), z->mm2PixY(von.y), z->MausPixX(), z->MausPixY());
            if (z->VecNr != LtzVecNr && FrsPos_Fkt == 2)
                FrsPos_Fkt = 4;
        }
        break;
    }
    case 12: {
        const auto p = ModContCls::CAktPfad;
        // Reversing, a start move and Init build the contour lines anew;
        // without either they are built below, before the tool path.
        bool gebaut = false;
        if (p) {
            switch (FrsPos_Fkt) {
            case 1:
            case 2:
                p->DrehePfad();
                gebaut = true;
                break;
            case 4:
                // No vertex of the path in the window: no start move.
                if (VecGueltig(*p, z->VecNr)) {
                    gebaut = p->StartPosVerschieben(z->VecNr);
                    z->VecNr = 0;
                    z->CVec = p->CVec.empty() ? nullptr : p->CVec.front();
                }
                break;
            case 3: {
                ModClass::PfadDatenVorher vorher({p});
                p->WkzFrsPos = z->FrsPos;
                if (!vorher.Erlaubt()) {
                    FrsPos_Fkt = 0;
                    z->MausKey = 0;
                    return;
                }
                PfadSeite::Aendern(8, Alt, p->WkzFrsPos);
                p->Init();
                gebaut = true;
                break;
            }
            default:
                break;
            }
        }
        FrsPos_Fkt = 0;
        z->MausKey = 0;
        if (!p)
            return;
        if (!gebaut)
            p->Init();
        p->BerechneFrsBahn();
        GruppeNeu(*p);
        if (auto prj = ModContCls::CPrj)
            prj->DatenAenderungMitWkz(true);
        break;
    }
    case 15: {
        // The side belongs to the path whose edge lies nearest, not to the
        // one with the nearest vertex: beside a long edge the vertices of a
        // finer path inside lie nearer than the edge's own corners. At the
        // first vertex the path is turned round or given another start.
        z->Z_FangeNaechsteKante(true, true);
        FangAnzeigen(z->MausMmX, z->MausMmY);
        if (z->PfadNr < 0 || !z->CPfad || SpezPfad(*z->CPfad) || !g)
            return;
        const auto& erster = z->CPfad->CVec.front();
        if (double(ModMathe::AbstandXY(z->MausMmX, z->MausMmY, erster->X, erster->Y))
            <= double(z->mmProPix) * SeitenPix) {
            z->VecNr = 0;
            z->CVec = erster;
        }
        if (z->VecNr != 0) {
            z->Z_CursorPosToMaus(KantenPunkt(*z->CPfad, z->VecNr, z->MausMmX, z->MausMmY), g);
            ZeigeFraesPos(g);
        } else {
            z->Z_CursorLinie(g);
            ZeigeFraesRichtung(g);
        }
        break;
    }
    case 16:
        FrsPos_Fkt = 0;
        break;
    default:
        break;
    }
}

void KonturWerkzeuge::ZeigeFraesPos(QPainter* g)
{
    auto* z = ModContCls::CZ.get();
    if (!z || z->PfadNr == -1 || !z->CPfad || !g)
        return;
    const ClassPfad& p = *z->CPfad;
    const int32_t n = z->VecNr;
    // The side is that of edge n - 1 .. n, at its point nearest the mouse.
    if (n < 1 || n > p.LastVec())
        return;
    const ClassVector& a = *p.CVec[size_t(n) - 1];
    const ClassVector& e = *p.CVec[size_t(n)];
    const double dx = double(e.X) - a.X;
    const double dy = double(e.Y) - a.Y;
    const double laenge = std::hypot(dx, dy);
    if (laenge <= 0.0)
        return;
    // Left of the direction of travel.
    const double lx = -dy / laenge;
    const double ly = dx / laenge;
    const ModDiverses::PosStruct f = KantenPunkt(p, n, z->MausMmX, z->MausMmY);
    const auto daneben = [&](double abstand) {
        return ModDiverses::PosStruct{ModMathe::Wrap32(std::llround(f.x + lx * abstand)),
                                      ModMathe::Wrap32(std::llround(f.y + ly * abstand))};
    };
    const int32_t r = p.WkzRadius();
    const int32_t rPix = z->mmProPix > 0.0f ? TruncInt(double(r) / double(z->mmProPix)) : 0;
    const double probe = double(z->mmProPix) * SeitenPix;
    const ModDiverses::PosStruct b = daneben(probe);
    const ModDiverses::PosStruct b2 = daneben(-probe);

    const int32_t d0 = ModMathe::AbstandXY(z->MausMmX, z->MausMmY, f.x, f.y);
    ModDiverses::PosStruct c = f;
    if (ModMathe::AbstandXY(z->MausMmX, z->MausMmY, b.x, b.y) < d0) {
        z->FrsPos = -1;
        c = daneben(r);
    } else if (ModMathe::AbstandXY(z->MausMmX, z->MausMmY, b2.x, b2.y) < d0) {
        z->FrsPos = 1;
        c = daneben(-r);
    } else {
        z->FrsPos = 0;
    }
    QPen pen = g->pen();
    pen.setWidth(1);
    g->setPen(pen);
    g->setBrush(Qt::NoBrush);
    g->drawEllipse(z->mm2PixX(c.x) - rPix, z->mm2PixY(c.y) - rPix, 2 * rPix, 2 * rPix);
}

void KonturWerkzeuge::ZeigeFraesRichtung(QPainter* g)
{
    auto* z = ModContCls::CZ.get();
    if (!z || !z->CPfad || !g)
        return;
    const ClassPfad& p = *z->CPfad;
    if (p.PfadTyp == 2 || p.LastVec() < 1)
        return;
    const ClassVector& e = *p.CVec.back();
    const ClassVector& q = *p.CVec[size_t(p.LastVec()) - 1];
    const double w = ModMathe::WinkelVec(e, q);
    const int32_t x0 = z->mm2PixX(e.X);
    const int32_t y0 = z->mm2PixY(e.Y);
    const int32_t x1 = TruncInt(x0 + 15.0 * std::cos(w));
    const int32_t y1 = TruncInt(y0 - 15.0 * std::sin(w));
    QPen pen(Grau, 3);
    g->setPen(pen);
    Linie(g, x0, y0, x1, y1);
    for (const double k : {w - 0.7853981635, w + 0.7853981635})
        Linie(g, TruncInt(x1 - 8.0 * std::cos(k)), TruncInt(y1 + 8.0 * std::sin(k)), x1, y1);
    pen.setWidth(1);
    g->setPen(pen);
}

// ---- perforation (mode 13) ----

void KonturWerkzeuge::FktPerforierung(ModDiverses::enMaus code, QPainter* g)
{
    auto* z = ModContCls::CZ.get();
    if (!z)
        return;
    switch (code) {
    case 15: {
        z->Z_FangeNaechsterVec(true, true, false);
        if (z->PfadNr < 0 || !z->CPfad || SpezPfad(*z->CPfad) || !g)
            return;
        const ClassPfad& p = *z->CPfad;
        if (z->VecNr == 0)
            for (const auto& v : p.CVec)
                if (v->Perfor == 1)
                    g->fillRect(z->mm2PixX(v->X) - 3, z->mm2PixY(v->Y) - 3, 7, 7, Grau);
        if (z->CVec)
            FangAnzeigen(z->CVec->X, z->CVec->Y);
        z->Z_CursorLinie(g);
        break;
    }
    case 12: {
        if (z->PfadNr < 0 || !z->CPfad)
            return;
        const auto p = z->CPfad;
        if (SpezPfad(*p)) {
            z->MausKey = 0;
            return;
        }
        ModContCls::CAktPfad = p;
        p->DatenAnzeigen(true);
        if (p->PfadTyp == 2)
            return;
        if (z->VecNr == 0) {
            for (const auto& v : p->CVec)
                v->Perfor = 0;
        } else if (VecGueltig(*p, z->VecNr)) {
            auto& v = *p->CVec[size_t(z->VecNr)];
            v.Perfor = v.Perfor == 1 ? 0 : 1;
        }
        z->MausKey = 0;
        ModDiverses::PrjGeandert = true;
        ModZeich::Anzeigen();
        break;
    }
    default:
        break;
    }
}

// ---- flush ends (mode 18) ----

void KonturWerkzeuge::FktBuendig(ModDiverses::enMaus code, QPainter* g)
{
    auto* z = ModContCls::CZ.get();
    if (!z)
        return;
    switch (code) {
    case 15:
        z->Z_FangeBuendig(-1, -1);
        if (z->PfadNr < 0 || !z->CPfad) {
            if (auto p = ModContCls::CAktPfad)
                p->DatenAnzeigenBuendig();
            return;
        }
        if (g)
            z->Z_CursorLinie(g);
        z->CPfad->DatenAnzeigenBuendig();
        break;
    case 12: {
        if (z->PfadNr < 0 || !z->CPfad) {
            z->MausKey = 0;
            return;
        }
        const auto p = z->CPfad;
        ModContCls::CAktPfad = p;
        p->SetWkzBuendig(p->WkzBuendig() == 0 ? 1 : 0);
        p->DatenAnzeigenBuendig();
        p->BerechneFrsBahn();
        GruppeNeu(*p);
        ModDiverses::PrjGeandert = true;
        ModZeich::Anzeigen();
        if (auto prj = ModContCls::CPrj)
            prj->TesteProjekt();
        z->MausKey = 0;
        break;
    }
    default:
        break;
    }
}
