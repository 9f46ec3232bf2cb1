// A placed copy: placing project positions on the sheet and drawing the copy.
#include "model/ClassNutzen.h"

#include "app/ModContCls.h"
#include "core/ModMathe.h"
#include "model/ClassBogen.h"
#include "model/ClassGruppe.h"
#include "model/ClassKontKreis.h"
#include "model/ClassLinie.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/PrjSeiten.h"
#include "text/ClassText.h"
#include "view/ClassZeich.h"

#include <QImage>
#include <QPainter>

#include <array>

namespace ModClass {

using ModMathe::Wrap32;

void ClassNutzen::Drehen(int32_t d, int64_t& x, int64_t& y)
{
    const int64_t rx = x, ry = y;
    switch (((d % 4) + 4) % 4) {
    case 1:
        x = -ry;
        y = rx;
        break;
    case 2:
        x = -rx;
        y = -ry;
        break;
    case 3:
        x = ry;
        y = -rx;
        break;
    default:
        break;
    }
}

void ClassNutzen::PosPrjToMasch(int64_t x, int64_t y, int64_t& mx, int64_t& my) const
{
    const int32_t d = DrehWirksam();
    Drehen(d, x, y);
    mx = x + ModDiverses::NutzOfsX[size_t(d)] + XP;
    my = y + ModDiverses::NutzOfsY[size_t(d)] + YP;
}

void ClassNutzen::PosPrjToMasch(int32_t x, int32_t y, int32_t& mx, int32_t& my) const
{
    int64_t x64 = 0, y64 = 0;
    PosPrjToMasch(int64_t(x), int64_t(y), x64, y64);
    mx = Wrap32(x64);
    my = Wrap32(y64);
}

void ClassNutzen::PosToPix(int32_t x, int32_t y, int32_t& px, int32_t& py)
{
    const auto& z = ModContCls::CZ;
    if (!z) {
        px = py = 0;
        return;
    }
    px = z->mm2PixX(x);
    py = z->mm2PixY(y);
}

void ClassNutzen::PrjToPix(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t& px, int32_t& py) const
{
    int32_t mx, my;
    PosPrjToMasch(x, y, mx, my);
    PosToPix(Wrap32(int64_t(mx) + dx), Wrap32(int64_t(my) + dy), px, py);
}

bool ClassNutzen::FraesbahnSichtbar(int32_t nfb) const
{
    return nfb == 2 || (nfb == 1 && Reihe <= 1 && Spalte <= 2);
}

namespace {
void StiftFarbe(QPainter* g, const QColor& c)
{
    QPen pen = g->pen();
    pen.setColor(c);
    g->setPen(pen);
}
void StiftBreite(QPainter* g, int32_t w)
{
    QPen pen = g->pen();
    ClassZeich::GraphPenSize(pen, w);
    g->setPen(pen);
}
}

void ClassNutzen::AnzeigenFraesbahn(QPainter* g, const LinienListe& linien,
                                    int32_t dx, int32_t dy) const
{
    if (!g)
        return;
    StiftFarbe(g, QColor(192, 192, 192));
    for (const auto& l : linien) {
        int32_t x1, y1, x2, y2;
        PrjToPix(l.A.x, l.A.y, dx, dy, x1, y1);
        PrjToPix(l.E.x, l.E.y, dx, dy, x2, y2);
        g->drawLine(x1, y1, x2, y2);
        if (const ClassBogen* bog = linien.Bogen(l))
            AnzeigenBogen(g, *bog, dx, dy);
    }
}

void ClassNutzen::AnzeigenBogen(const ClassBogen& bogen, int32_t dx, int32_t dy) const
{
    AnzeigenBogen(ModDiverses::Graph, bogen, dx, dy);
}

void ClassNutzen::AnzeigenBogen(QPainter* g, const ClassBogen& bogen, int32_t dx, int32_t dy) const
{
    if (!g || bogen.Pos.empty())
        return;
    int32_t ax, ay;
    PrjToPix(bogen.Pos[0].x, bogen.Pos[0].y, dx, dy, ax, ay);
    for (size_t i = 1; i < bogen.Pos.size(); ++i) {
        int32_t bx, by;
        PrjToPix(bogen.Pos[i].x, bogen.Pos[i].y, dx, dy, bx, by);
        g->drawLine(ax, ay, bx, by);
        ax = bx;
        ay = by;
    }
}

void ClassNutzen::AnzeigenPfad(QPainter* g, const ClassPfad& pfad, int32_t dx, int32_t dy) const
{
    // A path without vertices (the placeholder of a text group) has nothing
    // to draw.
    if (!g || pfad.CVec.empty())
        return;
    int32_t px, py;
    PrjToPix(pfad.CVec[0]->X, pfad.CVec[0]->Y, dx, dy, px, py);
    if (pfad.PfadTyp == 2) {
        g->fillRect(px - 1, py - 1, 3, 3, g->pen().color());
        return;
    }
    for (size_t i = 1; i < pfad.CVec.size(); ++i) {
        int32_t qx, qy;
        PrjToPix(pfad.CVec[i]->X, pfad.CVec[i]->Y, dx, dy, qx, qy);
        g->drawLine(px, py, qx, qy);
        px = qx;
        py = qy;
    }
    if (!FraesbahnSichtbar(ModContCls::Cfg.NFB))
        return;
    g->save();
    StiftFarbe(g, QColor(192, 192, 192));
    const LinienListe& ferne = pfad.FerneKanteGemerkt();
    ClassPfad::KonturSchnitt schnitt;
    pfad.KonturSchnittErmitteln(schnitt);
    if (!schnitt.Links.empty() || !ferne.empty()) {
        AnzeigenFraesbahn(g, schnitt.Links, dx, dy);
        AnzeigenFraesbahn(g, ferne, dx, dy);
        const auto& z = ModContCls::CZ;
        const float r = z && z->mmProPix > 0.0f ? float(pfad.WkzRadius()) / z->mmProPix : 0.0f;
        auto kreis = [&](const ClassKontKreis& k) {
            int32_t kx, ky;
            PrjToPix(k.X, k.Y, dx, dy, kx, ky);
            const int32_t ri = ModMathe::TruncInt(r);
            ClassZeich::GraphOval(kx - ri, ky - ri, 2 * ri, 2 * ri);
        };
        if (r > 1.0f) {
            for (const auto& k : pfad.ClsKontKreis)
                kreis(*k);
            for (const auto& k : schnitt.Enden)
                kreis(k);
        }
    }
    if (!schnitt.Rechts.empty())
        AnzeigenFraesbahn(g, schnitt.Rechts, dx, dy);
    for (const auto& b : pfad.ClsKontBogen)
        AnzeigenBogen(b, dx, dy);
    for (const auto& b : schnitt.Rundungen)
        AnzeigenBogen(b, dx, dy);
    g->restore();
}

void ClassNutzen::AnzeigenRahmen(QPainter* g, int32_t dx, int32_t dy) const
{
    const auto prj = ModContCls::CPrj;
    if (!g || !prj)
        return;
    const auto& b = *prj->CDimFrsBahn;
    // The empty box frames nothing.
    if (b.Links > b.Rechts || b.Unten > b.Oben)
        return;
    QPen pen = g->pen();
    pen.setDashPattern({2, 6});
    g->setPen(pen);
    int32_t x1, y1, x2, y2;
    PrjToPix(b.Links, b.Unten, dx, dy, x1, y1);
    PrjToPix(b.Rechts, b.Oben, dx, dy, x2, y2);
    g->drawLine(x1, y1, x2, y1);
    g->drawLine(x1, y2, x2, y2);
    g->drawLine(x1, y1, x1, y2);
    g->drawLine(x2, y1, x2, y2);
    pen.setStyle(Qt::SolidLine);
    g->setPen(pen);
}

namespace {
// The marker of a copy, 11 x 11 pixels about its centre: a black frame with
// a green square inside (milled), or a red one (blocked, or off the sheet).
// The same for every copy of a colour, so drawn once and put onto each: a
// sheet of many copies would otherwise have the painter stroke a frame for
// each.
const QImage& Marke(bool gefraest)
{
    static const std::array<QImage, 2> bilder = [] {
        std::array<QImage, 2> b;
        for (size_t i = 0; i < 2; ++i) {
            b[i] = QImage(11, 11, QImage::Format_ARGB32_Premultiplied);
            b[i].fill(Qt::transparent);
            QPainter g(&b[i]);
            g.setRenderHint(QPainter::Antialiasing, false);
            QPen pen(QColor(0, 0, 0));
            ClassZeich::GraphPenSize(pen, 1);
            g.setPen(pen);
            g.setBrush(Qt::NoBrush);
            g.drawRect(0, 0, 10, 10);
            g.fillRect(2, 2, 7, 7, i == 1 ? QColor(0, 153, 0) : QColor(248, 24, 24));
        }
        return b;
    }();
    return bilder[gefraest ? 1 : 0];
}
}

void ClassNutzen::AnzeigenNutzenSpot(QPainter* g, bool pfeile) const
{
    if (!g)
        return;
    int32_t px, py;
    PosToPix(XS, YS, px, py);
    g->drawImage(px - 5, py - 5, Marke(Gesperrt == 0));
    if (pfeile && Spot > 0) {
        g->save();
        StiftBreite(g, 1);
        StiftFarbe(g, QColor(0, 0, 0));
        if ((Spot & 1) && PrjSeiten.NutzPfeilHoriz)
            PrjSeiten.NutzPfeilHoriz(px, py + 13);
        if ((Spot & 2) && PrjSeiten.NutzPfeilVert)
            PrjSeiten.NutzPfeilVert(px - 13, py);
        g->restore();
    }
}

void ClassNutzen::AnzeigenNutzenPrj(QPainter* g, int32_t dx, int32_t dy, const QColor& farbe) const
{
    const auto prj = ModContCls::CPrj;
    if (!g || !prj)
        return;
    ClassZeich::GraphFarbe(farbe);
    if (g != ModDiverses::Graph)
        StiftFarbe(g, farbe);
    const int32_t ox = Wrap32(int64_t(XP) + dx), oy = Wrap32(int64_t(YP) + dy);
    if ((prj->HatSpezFkt == 1 || prj->HatSpezFkt == 2) && PrjSeiten.MensNachZeichnen)
        PrjSeiten.MensNachZeichnen(ox, oy, true);
    else if (prj->HatSpezFkt == 3) {
        if (PrjSeiten.GHAnzeigenUmrisse)
            PrjSeiten.GHAnzeigenUmrisse(ox, oy, false);
        if (PrjSeiten.GHAnzeigNormSchrupp)
            PrjSeiten.GHAnzeigNormSchrupp(ox, oy, false);
    }
    StiftBreite(g, 1);
    for (const auto& p : prj->ClsPfad)
        if (p->IstSpezFkt < 1 || p->IstSpezFkt > 4)
            AnzeigenPfad(g, *p, dx, dy);
    AnzeigenAlleTexte(g, -1, dx, dy);
}

void ClassNutzen::AnzeigenText(QPainter* g, const ModText::ClassText& text, int32_t dx, int32_t dy) const
{
    for (const auto& p : text.ClsPfad)
        AnzeigenPfad(g, *p, dx, dy);
}

void ClassNutzen::AnzeigenAlleTexte(QPainter* g, int32_t wkz, int32_t dx, int32_t dy) const
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    for (const auto& t : prj->ClsText)
        if (wkz == -1 || t->WkzNr() == wkz)
            AnzeigenText(g, *t, dx, dy);
}

}
