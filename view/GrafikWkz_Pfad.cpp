// Path moving (tool mode 5) and path deleting (tool mode 7): the path of the
// current group nearest the pointer is highlighted; a drag moves it, kept on
// the sheet, a click deletes it (with its group when it was the group's only
// path).
#include "view/GrafikWkz.h"

#include "app/ModContCls.h"
#include "model/ClassGruppe.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkzBereich.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

#include <QPainter>

namespace GrafikWkz {

namespace {

void SchwarzDuenn(QPainter* g)
{
    QPen pen(QColor(0, 0, 0));
    pen.setWidth(1);
    g->setPen(pen);
}

void Hervorheben(const ModClass::ClassZeich& z, QPainter* g, const ModClass::ClassPfad& p, int32_t dx,
                 int32_t dy)
{
    if (!g)
        return;
    SchwarzDuenn(g);
    z.Z_NachZeichnenPfad(g, p, dx, dy);
}

void Begrenzen(Container_Zeich& c, const ModClass::ClassPfad& p)
{
    if (p.CDimKontur)
        c.PosBegrenzen(*p.CDimKontur, c.OfsX, c.OfsY);
}

}

void FktSchiebePfad(Container_Zeich& c, ModDiverses::enMaus code, QPainter* g)
{
    auto* z = ModContCls::CZ.get();
    if (!z)
        return;
    auto& s = SchiebePfad;
    Versatz(c, *z);
    switch (code) {
    case 15:
        z->Z_FangeNaechsterVec(false, true, true);
        ModZeich::MausPosAnzeigen(*z);
        if (z->PfadNr >= 0 && z->CPfad && !SpezGruppe())
            Hervorheben(*z, g, *z->CPfad, 0, 0);
        break;
    case 1:
        s.Gedrueckt = false;
        if (SpezGruppe())
            break;
        if (z->PfadNr < 0 || !z->CPfad || PfadIndex(z->CPfad.get()) < 0) {
            z->MausKey = 0;
            break;
        }
        s.CP = z->CPfad;
        s.Gedrueckt = true;
        ModContCls::CAktPfad = s.CP;
        z->MausKey = 2;
        c.MausFangAnzeigen(0, 0);
        break;
    case 2:
        if (!c.Drag || !s.Gedrueckt || !s.CP)
            break;
        Begrenzen(c, *s.CP);
        c.MausFangAnzeigen(c.OfsX, c.OfsY);
        Hervorheben(*z, g, *s.CP, c.OfsX, c.OfsY);
        break;
    case 12: {
        const bool gedrueckt = s.Gedrueckt;
        s.Gedrueckt = false;
        // Only a drag of a path that is still in the project moves it.
        if (!c.Drag || !gedrueckt || !s.CP || PfadIndex(s.CP.get()) < 0)
            break;
        auto p = s.CP;
        Begrenzen(c, *p);
        p->Verschieben(c.OfsX, c.OfsY);
        z->MausKey = 0;
        NachAenderung(*p);
        break;
    }
    default:
        break;
    }
}

void FktLoeschePfad(Container_Zeich&, ModDiverses::enMaus code, QPainter* g)
{
    auto* z = ModContCls::CZ.get();
    auto prj = ModContCls::CPrj;
    if (!z || !prj)
        return;
    const auto spez = [](const ModClass::ClassPfad& p) { return p.IstSpezFkt >= 1 && p.IstSpezFkt <= 3; };
    switch (code) {
    case 15:
        z->Z_FangeNaechsterVec(false, true, true);
        ModZeich::MausPosAnzeigen(*z);
        if (z->PfadNr >= 0 && z->CPfad && !spez(*z->CPfad))
            Hervorheben(*z, g, *z->CPfad, 0, 0);
        break;
    case 12: {
        const auto p = z->CPfad;
        const int32_t nr = p ? PfadIndex(p.get()) : -1;
        if (z->PfadNr < 0 || nr < 0 || spez(*p)) {
            z->MausKey = 0;
            break;
        }
        int32_t inGruppe = 0;
        for (const auto& q : prj->ClsPfad)
            if (q && q->GrpNr == p->GrpNr && ++inGruppe == 2)
                break;
        if (inGruppe == 1) {
            prj->LoescheGruppe(p->GrpNr);
        } else {
            prj->ClsPfad.erase(prj->ClsPfad.begin() + nr);
            prj->NummerierePfade();
            if (const auto& grp = ModContCls::CAktGrp)
                grp->MinMaxErmitteln();
            // The first path of the current tool range; when that index
            // names no path any more, the first path of the current group,
            // else a fresh path.
            const int32_t von = prj->CAktWB ? prj->CAktWB->Von : -1;
            std::shared_ptr<ModClass::ClassPfad> neu;
            if (von >= 0 && von <= prj->LastPfad()) {
                neu = prj->ClsPfad[size_t(von)];
            } else {
                const int32_t grp = ModContCls::CAktGrp ? ModContCls::CAktGrp->GrpNr : -1;
                for (const auto& q : prj->ClsPfad)
                    if (q && q->GrpNr == grp) {
                        neu = q;
                        break;
                    }
            }
            ModContCls::CAktPfad = neu ? neu : std::make_shared<ModClass::ClassPfad>();
        }
        z->PfadNr = -1;
        prj->MinMaxErmitteln();
        prj->DatenAenderungMitWkz(true);
        if (ModZeich::Seiten.ProjektDatenAnzeigen)
            ModZeich::Seiten.ProjektDatenAnzeigen();
        z->MausKey = 0;
        break;
    }
    default:
        break;
    }
}

}
