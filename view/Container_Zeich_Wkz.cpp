// The view's own drawing tools (path data, import colour, zero point), the
// right-click zoom and the clamping of dragged objects to the sheet.
#include "view/Container_Zeich.h"

#include "app/ModContCls.h"
#include "core/KeyState.h"
#include "core/ModMathe.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "text/ClassText.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"

#include <QPainter>

namespace {

constexpr int32_t MacControl = 59;

}

void Container_Zeich::RechtsKlickZoom()
{
    auto* z = ModContCls::CZ.get();
    if (!z)
        return;
    z->Z_FangeNaechsterText(ModZeich::ZeichPar.TextSortPos);
    if (z->TextNr >= 0 && z->CText && z->CText->CDimKontur) {
        ModZeich::Zoom(*z->CText->CDimKontur);
    } else {
        z->Z_FangeNaechsterVec(false, true, true);
        if (z->PfadNr < 0 || z->MinAbst > z->SnapRadius || !z->CPfad || !z->CPfad->CDimKontur)
            ModZeich::ZoomVoll();
        else
            ModZeich::Zoom(*z->CPfad->CDimKontur);
    }
    ModZeich::Anzeigen();
}

void Container_Zeich::PosBegrenzen(const ModClass::ClassMinMax& box, int32_t, int32_t& y)
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    // Sums in 64 bit: a box near the end of the range never wraps round.
    const int64_t gx = prj->GroesseX();
    const int64_t gy = prj->GroesseY();
    if (int64_t(box.Links) + OfsX < 0)
        OfsX = ModMathe::TruncInt(-double(box.Links));
    else if (gx < int64_t(box.Rechts) + OfsX)
        OfsX = ModMathe::TruncInt(double(gx - box.Rechts));
    if (int64_t(box.Unten) + y < 0)
        y = ModMathe::TruncInt(-double(box.Unten));
    else if (gy < int64_t(box.Oben) + y)
        y = ModMathe::TruncInt(double(gy - box.Oben));
}

void Container_Zeich::FktDaten2D(ModDiverses::enMaus code, QPainter* g)
{
    auto* z = ModContCls::CZ.get();
    switch (code) {
    case 15: {
        if (!z)
            return;
        z->Z_FangeNaechsterVec(false, true, true);
        if (z->PfadNr < 0 || !z->CPfad || z->CPfad->IstSpezFkt != 0)
            return;
        const auto& p = *z->CPfad;
        if (p.PfadNr != LetztPfadNrDaten) {
            const auto& akt = ModContCls::CAktPfad;
            if (ModZeich::Seiten.PfadDatenAnzeigen)
                ModZeich::Seiten.PfadDatenAnzeigen(p, akt && akt->PfadNr == p.PfadNr);
            LetztPfadNrDaten = p.PfadNr;
        }
        if (g) {
            QPen pen(QColor(0, 0, 0));
            pen.setWidth(1);
            g->setPen(pen);
            z->Z_NachZeichnenPfad(g, p, 0, 0);
        }
        break;
    }
    case 12:
        if (!z || z->PfadNr < 0 || !z->CPfad)
            return;
        if (z->CPfad->IstSpezFkt < 1) {
            ModContCls::CAktPfad = z->CPfad;
            if (ModZeich::Seiten.PfadDatenAnzeigen)
                ModZeich::Seiten.PfadDatenAnzeigen(*z->CPfad, true);
            LetztPfadNrDaten = z->CPfad->PfadNr;
            if (ModZeich::Seiten.ProjektDatenAnzeigen)
                ModZeich::Seiten.ProjektDatenAnzeigen();
            ModZeich::Anzeigen();
        } else {
            z->MausKey = 0;
        }
        break;
    case 16:
        LetztPfadNrDaten = -1;
        break;
    default:
        break;
    }
}

void Container_Zeich::FktImpFarbTab(ModDiverses::enMaus code, QPainter*)
{
    if (code == 16) {
        LetztPfadNrImp = -1;
        return;
    }
    if (code == 12) {
        // A release over an imported path chooses its colour's tool.
        auto* z = ModContCls::CZ.get();
        if (!z)
            return;
        z->Z_FangeNaechsterVec(false, true, true);
        if (z->PfadNr < 0 || !z->CPfad)
            return;
        const auto& p = *z->CPfad;
        if ((p.IstSpezFkt >= 1 && p.IstSpezFkt <= 3) || p.ImpFarbNr < 0)
            return;
        if (ModZeich::Seiten.ImpFarbWkzWahl)
            ModZeich::Seiten.ImpFarbWkzWahl(p.ImpFarbNr);
        return;
    }
    if (code != 15)
        return;
    auto* z = ModContCls::CZ.get();
    if (!z)
        return;
    z->Z_FangeNaechsterVec(false, true, true);
    if (z->PfadNr < 0 || !z->CPfad)
        return;
    const auto& p = *z->CPfad;
    if (p.PfadNr == LetztPfadNrImp || (p.IstSpezFkt >= 1 && p.IstSpezFkt <= 3) || p.ImpFarbNr < 0)
        return;
    if (ModZeich::Seiten.ImpZeigeAktFarbNr)
        ModZeich::Seiten.ImpZeigeAktFarbNr(p.ImpFarbNr);
    const int32_t nr = p.PfadNr;
    ModZeich::Anzeigen();
    LetztPfadNrImp = nr;
}

void Container_Zeich::FktNullpunktSetzen(ModDiverses::enMaus code, QPainter* g)
{
    const auto prj = ModContCls::CPrj;
    auto* z = ModContCls::CZ.get();
    switch (code) {
    case 16:
        if (prj)
            NullpPos = prj->NullpunktPos();
        break;
    case 15:
        if (!z)
            return;
        if (KeyState::TasteUnten(MacControl)) {
            z->Z_FangeNaechsterVec(false, true, true);
            if (z->PfadNr >= 0 && z->CVec) {
                MausFangAnzeigen(z->CVec->X, z->CVec->Y);
                NullpPos = {z->CVec->X, z->CVec->Y};
            } else {
                ModZeich::MausPosAnzeigen(*z);
                NullpPos = {z->MausMmX, z->MausMmY};
            }
        } else {
            ModZeich::MausPosAnzeigen(*z);
            NullpPos = {z->MausMmX, z->MausMmY};
        }
        ModZeich::AnzeigenNullpunkt(NullpPos, *z, g);
        break;
    case 1: {
        if (!prj)
            return;
        // A place of longer numbers is a longer line of the file: beyond
        // what the file can hold, the point stays where it was.
        ModClass::DateiVorher vorher;
        prj->SetNullpunktPos(NullpPos);
        ModDiverses::PrjGeandert = true;
        vorher.Erlaubt();
        if (z)
            z->MausKey = 0;
        prj->DatenAnzeigen();
        ModZeich::Anzeigen();
        break;
    }
    default:
        break;
    }
}
