// Point moving (tool mode 4) and point deleting (tool mode 6): the vertex of
// the current group nearest the pointer is marked by a line to the pointer; a
// drag moves it (the rubber segments to its neighbours follow), a click
// deletes it while its path keeps enough vertices.
#include "view/GrafikWkz.h"

#include "app/ModContCls.h"
#include "model/ClassGruppe.h"
#include "model/ClassMatrix.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassTasche.h"
#include "model/ClassVector.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"

#include <QPainter>

namespace GrafikWkz {

namespace {

using ModClass::ClassPfad;
using ModClass::ClassZeich;

bool SpezPfad(const ClassPfad& p)
{
    return p.IstSpezFkt >= 1 && p.IstSpezFkt <= 3;
}

PosStruct PosVon(const ClassPfad& p, int32_t i)
{
    return {p.CVec[size_t(i)]->X, p.CVec[size_t(i)]->Y};
}

// Whether a vertex of the path may be deleted: an open path keeps two
// vertices, a closed one a triangle, a circle its centre.
bool Loeschbar(const ClassPfad& p)
{
    switch (p.PfadTyp) {
    case 0:
        return p.LastVec() > 1;
    case 1:
        return p.LastVec() > 3;
    default:
        return false;
    }
}

void Schwarz(QPainter* g)
{
    QPen pen = g->pen();
    pen.setColor(QColor(0, 0, 0));
    g->setPen(pen);
}

bool Druecken(const ClassZeich& z)
{
    auto& s = SchiebeEndpunkt;
    const auto& p = z.CPfad;
    if (!p || PfadIndex(p.get()) < 0 || z.VecNr < 0 || z.VecNr > p->LastVec())
        return false;
    // A path of one vertex that is no circle has no neighbours to show.
    if (p->PfadTyp != 2 && p->LastVec() < 1)
        return false;
    ModContCls::CAktPfad = p;
    p->DatenAnzeigen(true);
    const int32_t v = z.VecNr;
    const int32_t last = p->LastVec();
    s.CP = p;
    s.VecNr = v;
    s.CVM = p->CVec[size_t(v)];
    s.CVMneu = {s.CVM->X, s.CVM->Y};
    s.MitCL2 = false;
    if (p->PfadTyp == 2)
        return true;
    if (v >= 1 && v < last) {
        s.CL1A = PosVon(*p, v - 1);
        s.CL2E = PosVon(*p, v + 1);
        s.MitCL2 = true;
    } else if (v == 0 && p->PfadTyp == 1) {
        s.CL1A = PosVon(*p, 1);
        s.CL2E = PosVon(*p, last - 1);
        s.MitCL2 = true;
    } else if (v == 0) {
        s.CL1A = PosVon(*p, 1);
    } else {
        s.CL1A = PosVon(*p, last - 1);
    }
    return true;
}

void Ziehen(Container_Zeich& c, const ClassZeich& z, QPainter* g)
{
    auto& s = SchiebeEndpunkt;
    s.CVMneu = {ClassZeich::Summe(s.CVM->X, c.OfsX), ClassZeich::Summe(s.CVM->Y, c.OfsY)};
    c.MausFangAnzeigen(s.CVMneu.x, s.CVMneu.y);
    if (!g)
        return;
    Schwarz(g);
    const int32_t px = z.mm2PixX(s.CVMneu.x);
    const int32_t py = z.mm2PixY(s.CVMneu.y);
    if (s.CP->PfadTyp == 2) {
        g->fillRect(QRect(px - 1, py - 1, 3, 3), QColor(0, 0, 0));
        return;
    }
    ClassZeich::LinieAuf(g, px, py, z.mm2PixX(s.CL1A.x), z.mm2PixY(s.CL1A.y));
    if (s.MitCL2)
        ClassZeich::LinieAuf(g, px, py, z.mm2PixX(s.CL2E.x), z.mm2PixY(s.CL2E.y));
}

void Loslassen(ClassZeich& z)
{
    auto& s = SchiebeEndpunkt;
    s.Gedrueckt = false;
    auto p = s.CP;
    // The path may have gone meanwhile (a project load, an undo): nothing
    // is moved outside the project.
    if (!p || PfadIndex(p.get()) < 0 || p->CVec.empty())
        return;
    s.CVM->X = s.CVMneu.x;
    s.CVM->Y = s.CVMneu.y;
    if (p->PfadTyp == 1 && s.VecNr == 0 && p->LastVec() > 0)
        p->CVec.front()->CopyTo(*p->CVec.back());
    z.MausKey = 0;
    p->CMatrix.reset();
    p->CTasche.reset();
    NachAenderung(*p);
}

}

void FktSchiebeEndpunkt(Container_Zeich& c, ModDiverses::enMaus code, QPainter* g)
{
    auto* z = ModContCls::CZ.get();
    if (!z)
        return;
    auto& s = SchiebeEndpunkt;
    Versatz(c, *z);
    switch (code) {
    case 15:
        z->Z_FangeNaechsterVec(false, true, true);
        if (z->PfadNr >= 0 && z->CVec)
            c.MausFangAnzeigen(z->CVec->X, z->CVec->Y);
        if (z->PfadNr >= 0 && !SpezGruppe())
            z->Z_CursorLinie(g);
        break;
    case 1:
        s.Gedrueckt = false;
        if (SpezGruppe())
            break;
        if (z->PfadNr < 0) {
            z->MausKey = 0;
            break;
        }
        s.Gedrueckt = Druecken(*z);
        break;
    case 2:
        if (s.Gedrueckt && s.CVM && s.CP)
            Ziehen(c, *z, g);
        break;
    case 12:
        if (s.Gedrueckt)
            Loslassen(*z);
        break;
    default:
        break;
    }
}

void FktLoescheEndpunkt(Container_Zeich& c, ModDiverses::enMaus code, QPainter* g)
{
    auto* z = ModContCls::CZ.get();
    if (!z)
        return;
    switch (code) {
    case 15:
        z->Z_FangeNaechsterVec(false, true, false);
        if (z->PfadNr < 0 || !z->CPfad || SpezPfad(*z->CPfad))
            return;
        if (!Loeschbar(*z->CPfad)) {
            z->PfadNr = -1;
            return;
        }
        if (z->CVec)
            c.MausFangAnzeigen(z->CVec->X, z->CVec->Y);
        z->Z_CursorLinie(g);
        break;
    case 12: {
        auto p = z->CPfad;
        const int32_t v = z->VecNr;
        // The pick is checked again: the path may have changed or gone
        // since the hover that marked it.
        if (z->PfadNr < 0 || !p || SpezPfad(*p) || PfadIndex(p.get()) < 0 || v < 0 || v > p->LastVec()
            || !Loeschbar(*p)) {
            z->MausKey = 0;
            return;
        }
        if (ModContCls::CAktPfad != p) {
            ModContCls::CAktPfad = p;
            p->DatenAnzeigen(true);
        }
        p->CVec.erase(p->CVec.begin() + v);
        if (p->PfadTyp == 1 && v == 0) {
            auto& schluss = *p->CVec.back();
            schluss.X = p->CVec.front()->X;
            schluss.Y = p->CVec.front()->Y;
        }
        p->CMatrix.reset();
        p->CTasche.reset();
        NachAenderung(*p);
        z->PfadNr = -1;
        z->MausKey = 0;
        break;
    }
    default:
        break;
    }
}

}
