// Drawing of a group: the edit view, the milling-order view and the outline
// that the group page's move tool shows.
#include "model/ClassGruppe.h"

#include "app/ModContCls.h"
#include "core/ModMathe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzBereich.h"
#include "model/PrjSeiten.h"
#include "text/ClassText.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"

#include <QPainter>

#if __has_include("app/ModFarben.h")
#include "app/ModFarben.h"
#define KAVEL_HAT_FARBTAB 1
#endif

namespace ModClass {

namespace {

const QColor ColGrau(128, 128, 128);
const QColor ColSchwarz(0, 0, 0);

// The display colour of a tool.
QColor WkzFarbe(const ClassWkz* w)
{
#ifdef KAVEL_HAT_FARBTAB
    const auto& tab = ModZeich::FarbTab;
    if (w && w->Farbe >= 0 && size_t(w->Farbe) < tab.size())
        return tab[size_t(w->Farbe)];
#else
    (void)w;
#endif
    return ColSchwarz;
}

// The colour choice of the tool filter: whether the object is highlighted
// and the colour it is drawn in.
bool Hervorgehoben(int32_t filter, int32_t wkz)
{
    return filter == -1 || (filter != -2 && filter == wkz);
}

// The pixel of a vertex in the current view.
void VecPix(const ClassZeich& z, const ClassVector& v, int32_t& px, int32_t& py)
{
    px = z.mm2PixX(v.X);
    py = z.mm2PixY(v.Y);
}

void Strich(const QVector<qreal>& muster)
{
    QPainter* g = ModDiverses::Graph;
    if (!g)
        return;
    QPen pen = g->pen();
    if (muster.isEmpty())
        pen.setStyle(Qt::SolidLine);
    else
        pen.setDashPattern(muster);
    g->setPen(pen);
}

}

void ClassGruppe::Anzeigen(int32_t wkzFilter, bool frsBahn, bool startPos) const
{
    const auto prj = ModContCls::CPrj;
    const auto z = ModContCls::CZ;
    if (!prj || !z || !ModDiverses::Graph)
        return;

    if (IstSpezFkt == 4) {
        int32_t nr = 0;
        const auto& aktText = ModContCls::CAktText;
        for (const auto& t : prj->ClsText) {
            if (t->WkzNr() != WkzNr)
                continue;
            const bool hl = Hervorgehoben(wkzFilter, t->WkzNr());
            if (hl)
                ++nr;
            if (!t->ImFenster())
                continue;
            if (frsBahn)
                for (const auto& p : t->ClsPfad)
                    p->AnzeigenFraesbahn();
            ClassZeich::GraphFarbe(hl ? WkzFarbe(t->CWkz.get()) : ColGrau);
            // The stroke paths are text paths, which draw no contour of
            // their own: the text draws its laid-out strokes.
            t->NachZeichnen(ModDiverses::Graph, 0, 0);
            if (t == aktText && ModZeich::ZeichPar.ModusText)
                t->CDimKontur->ZeichneRahmen(0);
            if (hl) {
                ClassZeich::GraphFarbe(ColSchwarz);
                if (ModZeich::ZeichPar.TextSortAktiv) {
                    const auto& b = *t->CDimFrsBahn;
                    ModDiverses::Graph->drawText(z->mm2PixX(b.MitteX()) - 2, z->mm2PixY(b.MitteY()) + 4,
                                                 QString::number(nr));
                } else {
                    ClassZeich::GraphRechteck(z->mm2PixX(t->Pos.x) - 3, z->mm2PixY(t->Pos.y) - 3, 5, 5);
                }
            }
        }
        AnzeigeSortText();
        return;
    }
    if (IstSpezFkt >= 1 && IstSpezFkt <= 3) {
        const bool hl = Hervorgehoben(wkzFilter, WkzNr);
        if (!hl)
            ClassZeich::GraphFarbe(ColGrau);
        if (IstSpezFkt == 3) {
            if (PrjSeiten.GHAnzeigenUmrisse)
                PrjSeiten.GHAnzeigenUmrisse(0, 0, hl);
            if (PrjSeiten.GHAnzeigNormSchrupp)
                PrjSeiten.GHAnzeigNormSchrupp(0, 0, hl);
        } else if (PrjSeiten.MensAnzeigenFraesbahnen) {
            PrjSeiten.MensAnzeigenFraesbahnen(0, 0, hl);
        }
        return;
    }

    if (!ImFenster())
        return;
    const auto& akt = ModContCls::CAktPfad;
    // The paths' lines are drawn together, in bands of the picture.
    const ClassZeich::Sammlung sammlung;
    for (const auto& p : prj->ClsPfad) {
        if (!IstMitglied(*p) || !p->ImFenster())
            continue;
        ClassZeich::GraphPenSize(1);
        if (frsBahn)
            p->AnzeigenFraesbahn();
        const QColor c = Hervorgehoben(wkzFilter, p->WkzNr()) ? WkzFarbe(p->CWkz.get()) : ColGrau;
        if (p == akt && ModZeich::ZeichPar.AktPfadDick)
            ClassZeich::GraphPenSize(3);
        ClassZeich::GraphFarbe(c);
        p->AnzeigenPfad();
        ClassZeich::GraphPenSize(1);
        if (startPos) {
            p->AnzeigenHotSpot(false);
            p->AnzeigenPerfor();
        }
    }
}

void ClassGruppe::AnzeigenSortPfad() const
{
    const auto prj = ModContCls::CPrj;
    const auto z = ModContCls::CZ;
    QPainter* g = ModDiverses::Graph;
    if (!prj || !z || !g)
        return;
    const auto& par = ModZeich::ZeichPar;
    int32_t nr = 0;
    for (const auto& p : prj->ClsPfad) {
        if (!IstMitglied(*p))
            continue;
        const bool imBereich = par.SortWkzNr == -1 || par.SortWkzNr == p->WkzNr();
        if (imBereich)
            ++nr;
        if (!p->ImFenster())
            continue;
        ClassZeich::GraphPenSize(1);
        if (par.ZeigeFrsBahn)
            p->AnzeigenFraesbahn();
        QColor c = ColGrau;
        if (imBereich) {
            if (p->PfadNr == par.SortPos) {
                c = WkzFarbe(p->CWkz.get());
                ClassZeich::GraphPenSize(3);
            } else if (p->PfadNr > par.SortPos) {
                c = WkzFarbe(p->CWkz.get());
            }
        }
        ClassZeich::GraphFarbe(c);
        p->AnzeigenPfad();
        ClassZeich::GraphPenSize(1);
        if (imBereich && !p->CVec.empty()) {
            ClassZeich::GraphFarbe(ColSchwarz);
            int32_t px, py;
            VecPix(*z, *p->CVec[0], px, py);
            g->drawText(px, py, QString::number(nr));
        }
    }

    if (!ModContCls::Cfg.EiA)
        return;
    ClassZeich::GraphFarbe(ColSchwarz);
    Strich({2, 3});
    for (const auto& b : prj->ClsWkzBereich) {
        if (!b || b->GrpNr != GrpNr)
            continue;
        bool erster = true;
        int32_t ex = 0, ey = 0;
        for (int32_t i = b->Von; i <= b->Bis; ++i) {
            // A range that no longer matches the path list draws nothing
            // beyond the paths that are there.
            if (i < 0 || i > prj->LastPfad())
                break;
            const auto& p = *prj->ClsPfad[size_t(i)];
            if (p.CVec.empty())
                continue;
            int32_t ax, ay;
            VecPix(*z, *p.CVec[0], ax, ay);
            if (!erster)
                ClassZeich::GraphLinie(ex, ey, ax, ay);
            const auto& ende = PfadFrsEndeVecNr(p) != 0 ? *p.CVec.back() : *p.CVec[0];
            VecPix(*z, ende, ex, ey);
            erster = false;
        }
    }
    Strich({});
}

void ClassGruppe::AnzeigeSortText() const
{
    const auto prj = ModContCls::CPrj;
    const auto z = ModContCls::CZ;
    const auto akt = ModContCls::CAktText;
    if (!prj || !z || !akt || !ModZeich::ZeichPar.TextSortAktiv)
        return;
    const int32_t w = akt->WkzNr();
    const int32_t i0 = prj->ErsterTextVonWkz(w);
    if (i0 < 0)
        return;
    ClassZeich::GraphFarbe(ColSchwarz);
    Strich({3, 3});
    ModDiverses::PosStruct ende = prj->ClsText[size_t(i0)]->PosEnd();
    for (int32_t i = i0 + 1; i <= prj->LastText(); ++i) {
        const auto& t = *prj->ClsText[size_t(i)];
        if (t.WkzNr() != w)
            break;
        const auto anf = t.PosAnf();
        z->Z_LiniePos(anf.x, anf.y, ende.x, ende.y);
        ende = t.PosEnd();
    }
    Strich({});
}

void ClassGruppe::NachZeichnen(QPainter* g, int32_t dx, int32_t dy) const
{
    const auto prj = ModContCls::CPrj;
    const auto z = ModContCls::CZ;
    if (!prj || !z)
        return;
    if (IstSpezFkt == 3) {
        if (PrjSeiten.GHAnzeigenUmrisse)
            PrjSeiten.GHAnzeigenUmrisse(0, 0, true);
        if (PrjSeiten.GHAnzeigNormSchrupp)
            PrjSeiten.GHAnzeigNormSchrupp(0, 0, true);
        return;
    }
    if (!g)
        return;
    const auto pix = [&](const ClassVector& v, int32_t& px, int32_t& py) {
        px = z->mm2PixX(ModMathe::Wrap32(int64_t(v.X) + dx));
        py = z->mm2PixY(ModMathe::Wrap32(int64_t(v.Y) + dy));
    };
    // A text group shows the strokes of its tool's texts, any other group its
    // member paths.
    std::vector<std::shared_ptr<ClassPfad>> pfade;
    if (IstSpezFkt == 4) {
        for (const auto& t : prj->ClsText)
            if (t->WkzNr() == WkzNr)
                pfade.insert(pfade.end(), t->ClsPfad.begin(), t->ClsPfad.end());
    } else {
        for (const auto& p : prj->ClsPfad)
            if (IstMitglied(*p))
                pfade.push_back(p);
    }
    for (const auto& p : pfade) {
        if (p->CVec.empty())
            continue;
        int32_t px, py;
        pix(*p->CVec[0], px, py);
        if (p->PfadTyp == 2) {
            g->fillRect(px - 1, py - 1, 3, 3, g->pen().color());
            continue;
        }
        for (size_t i = 1; i < p->CVec.size(); ++i) {
            int32_t qx, qy;
            pix(*p->CVec[i], qx, qy);
            g->drawLine(px, py, qx, qy);
            px = qx;
            py = qy;
        }
    }
}

}
