// Help lines (tool modes 10 horizontal, 11 vertical): a preview line through
// the pointer across the canvas; a click removes the line of that direction
// within the snap radius, or else puts one into the first free slot at the
// position rounded toward zero to 10 micrometres.
#include "view/GrafikWkz.h"

#include "app/ModContCls.h"
#include "core/KeyState.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassVector.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

#include <QPainter>
#include <cstdlib>

namespace GrafikWkz {

namespace {

constexpr int32_t MacControl = 59;

void Malen(Container_Zeich& c, ModClass::ClassZeich& z, QPainter* g)
{
    auto& s = HilfsLinie;
    s.XM = z.MausMmX;
    s.YM = z.MausMmY;
    if (KeyState::TasteUnten(MacControl)) {
        z.Z_FangeNaechsterVec(false, true, true);
        if (z.PfadNr >= 0 && z.CPfad && z.CVec && (z.CPfad->IstSpezFkt < 1 || z.CPfad->IstSpezFkt > 3)) {
            s.XM = z.CVec->X;
            s.YM = z.CVec->Y;
        }
    }
    ModZeich::MausPosAnzeigen(z);
    if (!g)
        return;
    QPen pen(QColor(0, 0, 0));
    pen.setWidth(1);
    g->setPen(pen);
    if (ModDiverses::ZeichFkt == 10) {
        const int32_t yp = z.mm2PixY(s.YM);
        g->drawLine(0, yp, c.width(), yp);
    } else {
        const int32_t xp = z.mm2PixX(s.XM);
        g->drawLine(xp, c.height(), xp, 0);
    }
}

void Loslassen(ModClass::ClassZeich& z)
{
    auto& s = HilfsLinie;
    auto prj = ModContCls::CPrj;
    // Toward zero: the remainder has the sign of the value.
    s.XM -= s.XM % 10;
    s.YM -= s.YM % 10;
    z.MausKey = 0;
    if (!prj)
        return;
    const size_t index = ModDiverses::ZeichFkt == 10 ? 0 : 1;
    const int32_t v = index == 0 ? s.YM : s.XM;
    auto& reihe = prj->HilfLin[index];
    bool geaendert = false;
    for (auto& h : reihe)
        if (h != -1 && std::llabs(int64_t(h) - v) <= z.SnapRadius) {
            h = -1;
            geaendert = true;
            break;
        }
    if (!geaendert)
        for (auto& h : reihe)
            if (h == -1) {
                h = v;
                geaendert = true;
                break;
            }
    if (!geaendert)
        return;
    if (Seite.HilfLinAnzeigen)
        Seite.HilfLinAnzeigen();
    ModZeich::Anzeigen();
    ModDiverses::PrjGeandert = true;
}

}

void FktHilfsLinie(Container_Zeich& c, ModDiverses::enMaus code, QPainter* g)
{
    auto* z = ModContCls::CZ.get();
    if (!z)
        return;
    switch (code) {
    case 15:
        Malen(c, *z, g);
        break;
    case 12:
        Loslassen(*z);
        break;
    default:
        break;
    }
}

}
