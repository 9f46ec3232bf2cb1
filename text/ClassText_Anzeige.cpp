// How a text shows itself: the values for the text pages and its strokes and
// frame in the drawing view.
#include "text/ClassText.h"

#include "app/ModContCls.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "model/ClassMinMax.h"
#include "model/ClassWkz.h"
#include "text/ClassFont.h"
#include "view/ClassZeich.h"

#include <QPainter>

namespace ModText {

TextAnzeige ClassText::AnzeigeErmitteln(bool aktuell)
{
    TextAnzeige a;
    a.Aktuell = aktuell;
    a.TextCol = aktuell ? 0x000000 : 0xF81818;
    a.TextTxt = Txt;
    a.ButFontCap = FontName();
    a.TextHoehe = ModEingabe::Fmt1Genau(Hoehe);
    a.ButBreiteCap = QString::number(int64_t(FaktBreite) * 10) + QStringLiteral("% ");
    a.ButAbstandCap = QString::number(int64_t(FaktAbstand) * 10) + QStringLiteral("% ");
    a.ButWinkelCap = QString::number(int64_t(Winkel) * 90) + QStringLiteral("°");
    a.TextPosX = ModEingabe::Fmt2Genau(Pos.x);
    a.TextPosY = ModEingabe::Fmt2Genau(Pos.y);
    a.ButWkzAuswahlCap = CWkz ? CWkz->Name() : QString();
    a.TextTiefe = DatTiefe();
    a.TiefeVonWkz = mWkzTiefe == -1;
    a.TextEiltiefe = ModEingabe::Fmt2Genau(WkzEilTiefe);

    // Only an outline font can be filled; a stroke font always mills its
    // strokes on the line.
    if (CFont && CFont->Outline != 0) {
        a.GrpFrsPosEna = true;
        a.IndexButFrsPos = WkzFrsPos + 1;
        a.IcoGefuelltEna = true;
        a.IndexButGefuellt = Gefuellt;
    } else {
        a.GrpFrsPosEna = false;
        a.IndexButFrsPos = 1;
        if (CFont)
            Gefuellt = 0;
        a.IcoGefuelltEna = false;
        a.IndexButGefuellt = 0;
    }
    a.IndexButKursiv = Kursiv;
    a.IndexButFett = Fett;
    a.IndexButGespiegelt = Gespiegelt;
    a.WkzNr = mWkzNr;
    return a;
}

void ClassText::DatenAnzeigen(bool aktuell)
{
    const TextAnzeige a = AnzeigeErmitteln(aktuell);
    TextSeiten.TextAnzeigen(a, *this);
}

bool ClassText::ImFenster() const
{
    const auto& z = ModContCls::CZ;
    return z && CDimFrsBahn && z->Z_ImFenster(*CDimFrsBahn);
}

void ClassText::NachZeichnen(QPainter* g, int32_t dx, int32_t dy) const
{
    if (const auto& z = ModContCls::CZ; z && g)
        z->Z_NachZeichnenText(g, *this, dx, dy);
}

void ClassText::ZeichneRahmen(QPainter* g) const
{
    const auto& z = ModContCls::CZ;
    if (!g || !z || !CDimFrsBahn)
        return;
    const auto& b = *CDimFrsBahn;
    QPen pen = g->pen();
    pen.setColor(QColor(0, 0, 0));
    ModClass::ClassZeich::GraphPenSize(pen, 1);
    pen.setDashPattern({3, 6});
    g->setPen(pen);
    g->setBrush(Qt::NoBrush);
    // The corners as the frame of a plain box has them.
    const int32_t x1 = z->mm2PixX(b.Links);
    const int32_t y1 = z->mm2PixY(b.Unten);
    const int32_t w = ModMathe::Wrap32(int64_t(z->mm2PixX(b.Rechts)) + 1 - x1);
    const int32_t h = ModMathe::Wrap32(int64_t(z->mm2PixY(b.Oben)) + 2 - y1);
    QPainter* alt = ModDiverses::Graph;
    ModDiverses::Graph = g;
    ModClass::ClassZeich::GraphRechteck(x1, y1, w, h);
    ModDiverses::Graph = alt;
    pen.setStyle(Qt::SolidLine);
    g->setPen(pen);
}

}
