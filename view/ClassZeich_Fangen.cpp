// The snap searches of the view on the open project.
#include "view/ClassZeich.h"

#include "app/ModContCls.h"
#include "core/ModMathe.h"
#include "model/ClassGruppe.h"
#include "model/ClassNutzen.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/PrjSeiten.h"
#include "model/ClassVector.h"
#include "view/ModZeich.h"

#include <cstdlib>

namespace ModClass {

namespace {

constexpr int32_t KeinAbstand = 2147483647;

// The current group's number; -1 names no group when there is none, so the
// group filters then find nothing instead of reading a missing group.
int32_t AktGrpNr()
{
    const auto& g = ModContCls::CAktGrp;
    return g ? g->GrpNr : -1;
}

std::shared_ptr<ClassGruppe> Gruppe(const ClassPrj& prj, int32_t nr)
{
    if (nr < 0 || size_t(nr) >= prj.ClsGrp.size())
        return nullptr;
    return prj.ClsGrp[size_t(nr)];
}

const std::vector<std::shared_ptr<ClassPfad>>& KeinePfade()
{
    static const std::vector<std::shared_ptr<ClassPfad>> leer;
    return leer;
}

}

void ClassZeich::Z_FangeNaechsterVec(bool ohneKontur, bool nurGruppe, bool mitKreis)
{
    const auto& prj = ModContCls::CPrj;
    FangeVec(prj ? prj->ClsPfad : KeinePfade(), ohneKontur, nurGruppe, AktGrpNr(), mitKreis);
    if (prj && PfadNr >= 0)
        CGrp = Gruppe(*prj, GrpNr);
}

void ClassZeich::Z_FangeNaechsteKante(bool ohneKontur, bool nurGruppe)
{
    const auto& prj = ModContCls::CPrj;
    FangeKante(prj ? prj->ClsPfad : KeinePfade(), ohneKontur, nurGruppe, AktGrpNr());
    if (prj && PfadNr >= 0)
        CGrp = Gruppe(*prj, GrpNr);
}

void ClassZeich::Z_FangeNaechsteLinie(int32_t)
{
    const auto& prj = ModContCls::CPrj;
    const bool fraesMenu = ModZeich::Seiten.IndexButMenu && ModZeich::Seiten.IndexButMenu() == 3;
    FangeLinie(prj ? prj->ClsPfad : KeinePfade(), fraesMenu);
}

bool ClassZeich::Z_FangeHilfslinien(ModDiverses::PosStruct& pos) const
{
    const auto& prj = ModContCls::CPrj;
    if (!prj)
        return false;
    return FangeHilfslinien(prj->HilfLin, pos);
}

void ClassZeich::Z_FangeNaechsteGruppe()
{
    CPfad.reset();
    PfadNr = -1;
    CVec.reset();
    VecNr = -1;
    CGrp.reset();
    GrpNr = 0;
    CText.reset();
    TextNr = -1;
    const auto& prj = ModContCls::CPrj;
    if (!prj)
        return;
    int32_t best = KeinAbstand;
    for (int32_t g = 1; g <= prj->LastGrp(); ++g) {
        const auto& grp = prj->ClsGrp[size_t(g)];
        if (!grp || !grp->CDimKontur || !Z_ImFenster(*grp->CDimKontur))
            continue;
        const int32_t d = ModMathe::AbstandXY(MausMmX, MausMmY, grp->GrpPos.x, grp->GrpPos.y);
        if (d < best) {
            best = d;
            CGrp = grp;
            GrpNr = g;
        }
    }
}

void ClassZeich::Z_FangeNaechsterSort(bool nurGruppe)
{
    const auto& prj = ModContCls::CPrj;
    FangeSort(prj ? prj->ClsPfad : KeinePfade(), nurGruppe, AktGrpNr(), ModZeich::ZeichPar.SortWkzNr);
    if (prj && PfadNr >= 0)
        CGrp = Gruppe(*prj, GrpNr);
}

void ClassZeich::Z_FangeBuendig(int32_t a, int32_t b)
{
    const auto& prj = ModContCls::CPrj;
    FangeBuendig(prj ? prj->ClsPfad : KeinePfade(), AktGrpNr(), a, b);
}

void ClassZeich::Z_FangeNaechstNutzVec()
{
    FangErgebnisLeeren();
    CNutz.reset();
    const auto& prj = ModContCls::CPrj;
    if (!prj || prj->ClsPfad.empty())
        return;
    const ClassMinMax& v = *CDimZoom;
    int32_t bestI = -1, bestK = -1, bestN = -1;
    for (size_t i = 0; i < prj->ClsPfad.size(); ++i) {
        const ClassPfad* p = prj->ClsPfad[i].get();
        if (!p || p->IstSpezFkt == 1 || p->IstSpezFkt == 2 || p->IstSpezFkt == 4)
            continue;
        for (size_t n = 0; n < prj->ClsNutz.size(); ++n) {
            const ClassNutzen* nutz = prj->ClsNutz[n].get();
            if (!nutz)
                continue;
            for (size_t k = 0; k < p->CVec.size(); ++k) {
                int32_t x = 0, y = 0;
                nutz->PosPrjToMasch(p->CVec[k]->X, p->CVec[k]->Y, x, y);
                if (x < v.Links || x > v.Rechts || y < v.Unten || y > v.Oben)
                    continue;
                const int32_t d = ModMathe::AbstandXY(MausMmX, MausMmY, x, y);
                if (d < MinAbst) {
                    MinAbst = d;
                    NutzenFang = {x, y};
                    bestI = int32_t(i);
                    bestK = int32_t(k);
                    bestN = int32_t(n);
                }
            }
        }
    }
    if (bestI < 0)
        return;
    PfadNr = bestI;
    CPfad = prj->ClsPfad[size_t(bestI)];
    VecNr = bestK;
    CVec = CPfad->CVec[size_t(bestK)];
    NutzNr = bestN;
    CNutz = prj->ClsNutz[size_t(bestN)];
}

bool ClassZeich::Z_MausImGH() const
{
    if (!PrjSeiten.GHDim)
        return false;
    ClassMinMax kontur, frsPfad, frsBahn;
    PrjSeiten.GHDim(kontur, frsPfad, frsBahn);
    return MausInBox(kontur);
}

bool ClassZeich::Z_MausInMensur() const
{
    const auto* p = ModZeich::Seiten.MensurPfade ? ModZeich::Seiten.MensurPfade() : nullptr;
    return p && MausInSchlitz(*p);
}

}
