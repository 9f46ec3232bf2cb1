// The redraw of the edit view, its zoom, the help lines, the file-page
// preview and the zero-point selector's state.
#include "view/ModZeich.h"
#include "view/ModZeichIntern.h"

#include "app/ModContCls.h"
#include "app/ModFarben.h"
#include "core/Canvas.h"
#include "core/ModMathe.h"
#include "model/ClassGruppe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/PrjSeiten.h"
#include "model/ClassWkz.h"
#include "text/ClassText.h"
#include "view/ClassZeich.h"

#include <QPainter>
#include <QSize>
#include <QWidget>

namespace ModZeich {

namespace {

const QColor Schwarz(0, 0, 0);
const QColor Grau(0x80, 0x80, 0x80);

int32_t Index(const std::function<int32_t()>& f, int32_t ohne)
{
    return f ? f() : ohne;
}

void Spezial(const std::function<void(int32_t, int32_t, bool)>& f)
{
    if (f)
        f(0, 0, true);
}

void HalsWkzFarbe()
{
    ModClass::ClassZeich::GraphFarbe(WkzFarbe(Index(ModClass::PrjSeiten.GHWkzNr, 0)));
}

// The treatment of one group: its kind, whether it is the current group.
void GruppeZeichnen(const ModClass::ClassGruppe& grp, bool aktuell)
{
    const auto& par = ZeichPar;
    const int32_t art = grp.IstSpezFkt;
    const bool mens = art == 1 || art == 2;
    if (par.ModusGruppe) {
        if (!aktuell)
            grp.Anzeigen(-2, false, false);
        else if (mens || art == 4)
            grp.Anzeigen(-1, false, false);
        else if (art == 3) {
            Spezial(ModClass::PrjSeiten.GHAnzeigenUmrisse);
            Spezial(ModClass::PrjSeiten.GHAnzeigNormSchrupp);
        } else
            grp.Anzeigen(-1, true, false);
        return;
    }
    if (par.ModusSortieren) {
        if (!aktuell)
            grp.Anzeigen(-2, false, false);
        else if (art == 4)
            grp.Anzeigen(-1, false, false);
        else if (mens)
            Spezial(ModClass::PrjSeiten.MensAnzeigenFraesbahnen);
        else if (art == 3)
            Spezial(ModClass::PrjSeiten.GHAnzeigenUmrisse);
        else
            grp.AnzeigenSortPfad();
        return;
    }
    if (par.ModusText) {
        if (art == 4) {
            const auto& text = ModContCls::CAktText;
            // With an ordering tool chosen only the current text's tool is
            // coloured; without a current text no tool is.
            const bool farbig = !par.TextSortAktiv || (text && grp.WkzNr == text->WkzNr());
            if (farbig)
                grp.Anzeigen(-1, true, false);
            else
                grp.Anzeigen(-2, false, false);
        } else if (mens) {
            Spezial(ModClass::PrjSeiten.MensAnzeigenFraesbahnen);
        } else if (art == 3) {
            ModClass::ClassZeich::GraphFarbe(Grau);
            Spezial(ModClass::PrjSeiten.GHAnzeigenUmrisse);
        } else {
            grp.Anzeigen(-2, false, false);
        }
        return;
    }
    if (par.ModusProjekt) {
        if (art == 4 || art == 0)
            grp.Anzeigen(-1, true, false);
        else if (mens)
            Spezial(ModClass::PrjSeiten.MensAnzeigenFraesbahnen);
        else if (art == 3) {
            HalsWkzFarbe();
            Spezial(ModClass::PrjSeiten.GHAnzeigenUmrisse);
            Spezial(ModClass::PrjSeiten.GHAnzeigNormSchrupp);
        }
        return;
    }
    if (art == 4) {
        grp.Anzeigen(-2, false, false);
    } else if (mens) {
        Spezial(ModClass::PrjSeiten.MensAnzeigenFraesbahnen);
    } else if (art == 3) {
        HalsWkzFarbe();
        Spezial(ModClass::PrjSeiten.GHAnzeigenUmrisse);
    } else if (aktuell) {
        grp.Anzeigen(-1, par.ZeigeFrsBahn, par.ZeigeHotSpot);
    } else {
        grp.Anzeigen(-2, false, false);
    }
}

}

void Anbinden()
{
    ModClass::PrjSeiten.ZeichAnzeigen = [] {
        // A project being opened is drawn fitted to its material: the window
        // the edit view has is that of the project before.
        if (ModDiverses::PrjLaedt)
            ZoomVoll();
        Anzeigen();
    };
    ModClass::PrjSeiten.AnzeigeEnabled = [](bool ein) { AnzeigeEnabled = ein; };
}

void Anzeigen()
{
    const auto prj = ModContCls::CPrj;
    if (!prj || !AnzeigeEnabled || !ModContCls::CZB)
        return;
    ModContCls::CZ = ModContCls::CZB;
    auto& z = *ModContCls::CZB;
    z.Z_Starten();
    ModClass::ClassZeich::GraphFarbe(Schwarz);
    ModClass::ClassZeich::GraphPenSize(1);
    z.Z_Rechteck(0, 0, prj->GroesseX(), prj->GroesseY());

    auto& par = ZeichPar;
    par.ModusGruppe = false;
    par.ModusSortieren = false;
    par.ZeigeFrsBahn = false;
    par.ZeigeHotSpot = false;
    par.ModusText = false;
    par.AktPfadDick = false;
    par.ModusProjekt = false;
    par.ZeigeNullpunkt = false;
    const int32_t menu = Index(Seiten.IndexButMenu, -1);
    const int32_t bearb = menu == 1 ? Index(Seiten.IndexBearbMenu, -1) : -1;
    if (menu == 1) {
        switch (bearb) {
        case 0:
            par.ZeigeFrsBahn = true;
            par.ModusProjekt = true;
            par.ZeigeNullpunkt = true;
            par.TextSortAktiv = false;
            break;
        case 1:
            switch (Index(Seiten.IndexPfadMenu, -1)) {
            case 0:
                par.ZeigeFrsBahn = true;
                par.AktPfadDick = true;
                break;
            case 1:
            case 2:
                par.ZeigeFrsBahn = true;
                par.ZeigeHotSpot = true;
                par.AktPfadDick = true;
                break;
            case 3:
                par.ModusSortieren = true;
                break;
            default:
                break;
            }
            par.TextSortAktiv = false;
            break;
        case 2:
            par.ModusGruppe = true;
            par.ZeigeFrsBahn = true;
            par.TextSortAktiv = false;
            break;
        case 3:
            par.ZeigeFrsBahn = true;
            par.ModusText = true;
            break;
        case 4:
            par.TextSortAktiv = false;
            break;
        case 6:
            par.ZeigeFrsBahn = true;
            par.AktPfadDick = true;
            par.TextSortAktiv = false;
            break;
        default:
            break;
        }
    }
    if (menu == 1 && bearb == 4) {
        if (Seiten.ImpAnzeigen)
            Seiten.ImpAnzeigen();
        z.Z_Fertig();
        return;
    }
    AnzeigenGruppen();
    AnzeigenHilfLin();
    if (par.ZeigeNullpunkt && prj->NullpMatNutz == 1)
        AnzeigenNullpunkt(prj->NullpunktPos(), z, ModDiverses::Graph);
    z.Z_Fertig();
}

void AnzeigenGruppen()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    const auto akt = ModContCls::CAktGrp;
    for (const auto& grp : prj->ClsGrp)
        if (grp)
            GruppeZeichnen(*grp, grp == akt);
}

void AnzeigenHilfLin()
{
    const auto prj = ModContCls::CPrj;
    const auto z = ModContCls::CZ;
    QPainter* g = ModDiverses::Graph;
    if (!prj || !z || !g)
        return;
    QPen pen = g->pen();
    pen.setColor(Schwarz);
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({3, 3});
    g->setPen(pen);
    const int32_t bAnsicht = z->Canvas ? z->Canvas->width() : 0;
    const int32_t hAnsicht = z->Canvas ? z->Canvas->height() : 0;
    const int32_t bZeich = ModDiverses::Zeich ? ModDiverses::Zeich->width() : bAnsicht;
    const int32_t hZeich = ModDiverses::Zeich ? ModDiverses::Zeich->height() : hAnsicht;
    for (int32_t y : prj->HilfLin[0]) {
        if (y < 0)
            continue;
        const int32_t py = z->mm2PixY(y);
        if (0 <= py && py <= hAnsicht)
            g->drawLine(0, py, bZeich, py);
    }
    for (int32_t x : prj->HilfLin[1]) {
        if (x < 0)
            continue;
        const int32_t px = z->mm2PixX(x);
        if (0 <= px && px <= bAnsicht)
            g->drawLine(px, 0, px, hZeich);
    }
    pen.setStyle(Qt::SolidLine);
    pen.setWidth(1);
    g->setPen(pen);
}

void Zoom(const ModClass::ClassMinMax& box)
{
    const auto z = ModContCls::CZB;
    if (!z)
        return;
    const int64_t mx = (int64_t(box.Rechts) - box.Links) * 5 / 100;
    const int64_t my = (int64_t(box.Oben) - box.Unten) * 5 / 100;
    auto sat = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    z->CDimFenster->Links = sat(box.Links - mx);
    z->CDimFenster->Rechts = sat(box.Rechts + mx);
    z->CDimFenster->Unten = sat(box.Unten - my);
    z->CDimFenster->Oben = sat(box.Oben + my);
}

namespace {
// The material size (width, height) the edit view was last fitted to.
QSize GepasstGroesse;
}

void ZoomVoll()
{
    const auto prj = ModContCls::CPrj;
    if (!prj || !ModContCls::CZB)
        return;
    Zoom(*prj->CDimMat);
    GepasstGroesse = QSize(prj->GroesseX(), prj->GroesseY());
}

void ZoomVollNeueGroesse()
{
    const auto prj = ModContCls::CPrj;
    if (prj && QSize(prj->GroesseX(), prj->GroesseY()) != GepasstGroesse)
        ZoomVoll();
}

void AnzeigenVorschau()
{
    ModContCls::CZ = ModContCls::CZV;
    const auto z = ModContCls::CZV;
    if (!z)
        return;
    QWidget* canvas = z->Canvas;
    const auto prj = ModContCls::CPrj;
    if (!prj) {
        if (canvas)
            canvas->update();
        return;
    }
    if (!canvas)
        return;
    canvas->setVisible(true);
    const int32_t w = canvas->width();
    const int32_t h = canvas->height();
    if (w <= 0 || h <= 0)
        return;
    PicVorschau = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&PicVorschau);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPainter* alt = ModDiverses::Graph;
    ModDiverses::Graph = &painter;
    ModClass::ClassZeich::GraphPenSize(1);

    // A project without width or height is fitted as 1 micrometre wide or
    // high, so the fitting never divides by zero.
    const double x = std::max(prj->GroesseX(), 1);
    const double y = std::max(prj->GroesseY(), 1);
    const float sx = float((w - 2) / x);
    const float sy = float((h - 2) / y);
    if (sx > sy) {
        z->mmProPix = std::clamp(float(y / h), ModClass::ClassZeich::MinMmProPix,
                                 ModClass::ClassZeich::MaxMmProPix);
        z->ZoomOfsLinks = ModMathe::TruncInt((x - double(z->mmProPix) * w) * 0.5);
        z->ZoomOfsOben = ModMathe::TruncInt(y);
    } else {
        z->mmProPix = std::clamp(float(x / w), ModClass::ClassZeich::MinMmProPix,
                                 ModClass::ClassZeich::MaxMmProPix);
        z->ZoomOfsLinks = 0;
        z->ZoomOfsOben = ModMathe::TruncInt(y + (double(z->mmProPix) * h - y) * 0.5);
    }
    painter.fillRect(0, 0, w, h, QColor(0xF0, 0xF0, 0xF0));

    const int32_t x0 = z->mm2PixX(0);
    const int32_t y0 = z->mm2PixY(0) - 1;
    const int32_t bw = ModMathe::TruncInt(x / double(z->mmProPix));
    const int32_t bh = ModMathe::TruncInt(2.0 - y / double(z->mmProPix));
    Intern::Stift(painter, QColor(0xFF, 0xFF, 0xFF), 1);
    Intern::Fuellen(painter, x0, y0, bw, bh);
    Intern::Farbe(painter, Schwarz);
    Intern::Rahmen(painter, x0, y0, bw, bh);

    for (const auto& p : prj->ClsPfad) {
        if (!p || p->IstSpezFkt != 0)
            continue;
        ModClass::ClassZeich::GraphFarbe(WkzFarbe(p->WkzNr()));
        p->AnzeigenPfad();
    }
    for (const auto& t : prj->ClsText) {
        if (!t)
            continue;
        ModClass::ClassZeich::GraphFarbe(WkzFarbe(t->WkzNr()));
        z->Z_NachZeichnenText(&painter, *t, 0, 0);
    }
    if (prj->HatSpezFkt == 1 || prj->HatSpezFkt == 2) {
        ModClass::ClassZeich::GraphFarbe(WkzFarbe(Index(ModClass::PrjSeiten.MensWkzNr, 0)));
        Spezial(ModClass::PrjSeiten.MensAnzeigenFraesbahnen);
    } else if (prj->HatSpezFkt == 3) {
        HalsWkzFarbe();
        Spezial(ModClass::PrjSeiten.GHAnzeigenUmrisse);
        Spezial(ModClass::PrjSeiten.GHAnzeigNormSchrupp);
    }
    ModDiverses::Graph = alt;
    painter.end();
    if (auto* c = qobject_cast<Canvas*>(canvas))
        c->setBackdrop(PicVorschau);
    else
        canvas->update();
}

void CanvNullpPaint(QPainter& g, bool enabled)
{
    const auto prj = ModContCls::CPrj;
    CanvNullpPaintTyp(g, enabled, prj ? prj->NullpunktTyp : -1, ModDiverses::ZeichFkt == 17);
}

void CanvNullpMausUp(int32_t x, int32_t y)
{
    const int32_t knopf = NullpKnopf(x, y);
    const auto prj = ModContCls::CPrj;
    if (prj && knopf == 9) {
        if (ModDiverses::ZeichFkt == 17) {
            ModDiverses::ZeichFkt = 0;
        } else {
            // A zero point of its own writes its place: two lines more. A
            // point that is free already only gets the drawing's pick.
            ModClass::DateiVorher vorher;
            if (prj->NullpunktTyp != 9) {
                prj->SetNullpunktPos(prj->NullpunktPos());
                prj->NullpunktTyp = 9;
                ModDiverses::PrjGeandert = true;
            }
            if (vorher.Erlaubt())
                ModDiverses::ZeichFkt = 17;
        }
    } else if (prj && knopf >= 0) {
        prj->NullpunktTyp = knopf;
        ModDiverses::ZeichFkt = 0;
        ModDiverses::PrjGeandert = true;
        Anzeigen();
    }
    if (Seiten.NullpDatenAnzeigen)
        Seiten.NullpDatenAnzeigen();
}

}
