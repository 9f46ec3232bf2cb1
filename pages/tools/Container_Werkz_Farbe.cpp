// The tool table page: the colour list beside the tool list (colour, use
// mark, lock) and the pop-up colour table.
#include "pages/tools/Container_Werkz.h"

#include "app/ModContCls.h"
#include "app/ModFarben.h"
#include "core/BenutzerAenderung.h"
#include "core/Canvas.h"
#include "core/ModDiverses.h"
#include "model/ClassWkz.h"

#include <QPainter>
#include <QScrollBar>

namespace {

QColor TabFarbe(int32_t nr)
{
    const auto& tab = ModZeich::FarbTab;
    if (nr >= 0 && size_t(nr) < tab.size())
        return tab[size_t(nr)];
    return QColor(Qt::white);
}

}

void Container_Werkz::ListFarbe_PaintCell(QPainter& g, int row, int column, const QRect& r)
{
    if (row > ModDiverses::LastWkz() || row > ListWkz->verticalScrollBar()->value() + 14)
        return;
    const auto w = ModContCls::ClsWkz[size_t(row)];
    if (!w)
        return;
    const int breite = r.width();
    const int hoehe = r.height();
    g.setRenderHint(QPainter::Antialiasing, false);
    const QPen schwarz(Qt::black, 1);
    switch (column) {
    case 0:
        g.fillRect(4, 4, breite - 9, hoehe - 9, TabFarbe(w->WkzTyp() > 0 ? w->Farbe : 25));
        break;
    case 1:
        g.setPen(schwarz);
        g.setBrush(Qt::NoBrush);
        g.drawRoundedRect(3, 3, 15, 15, 2, 2);
        if (w->Verwendet) {
            g.setPen(QPen(Qt::black, 3));
            g.drawLine(6, 6, 12, 12);
            g.drawLine(12, 6, 6, 12);
        }
        break;
    case 2: {
        if (row < 1)
            break; // tool 0 has no lock
        g.setPen(schwarz);
        g.setBrush(Qt::NoBrush);
        g.drawRoundedRect(3, 2, 20, 17, 2, 2);
        g.drawRect(7, 9, 12, 7);
        g.drawLine(15, 9, 15, 6);
        g.drawLine(10, 5, 14, 5);
        QColor fuell(0x00, 0x99, 0x00);
        if (w->Verriegelt) {
            g.drawLine(9, 9, 9, 6);
            fuell = QColor(0xF8, 0x18, 0x18);
        }
        g.fillRect(8, 10, 10, 5, fuell);
        g.drawRect(12, 12, 2, 3);
        break;
    }
    default:
        break;
    }
}

bool Container_Werkz::ListFarbe_MouseDown(int x, int y)
{
    if (y < 0)
        return false;
    const int d = y / ZeilenHoehe;
    const int zeile = ListWkz->verticalScrollBar()->value() + d;
    if (zeile > ModDiverses::LastWkz())
        return false;
    if (x > 30)
        return true;
    // The table opens for the tool chosen before this press.
    const auto w = ModContCls::CWkzWahl;
    if (w && w->WkzTyp() >= 1) {
        CanvFarbTab->move(ListFarbe->x() + 33, ListFarbe->y() + ZeilenHoehe * d + ZeilenHoehe);
        CanvFarbTab->setVisible(true);
        CanvFarbTab->raise();
        CanvFarbTab->setFocus(Qt::MouseFocusReason);
    }
    return true;
}

void Container_Werkz::ListFarbe_MouseUp(int x, int y)
{
    const int d = std::max(0, y) / ZeilenHoehe;
    WkzAuswahl(ListWkz->verticalScrollBar()->value() + d);
    const auto w = ModContCls::CWkzWahl;
    if (w && x >= 58 && x <= 78 && w->WkzNr >= 1) {
        w->Verriegelt = !w->Verriegelt;
        ModDiverses::VomBenutzerGeaendert(ModDiverses::WkzGeandert);
        w->DatenAnzeigen();
    }
}

void Container_Werkz::CanvFarbWahl(QPainter& g, int x, int y)
{
    g.setPen(QPen(Qt::black, 2));
    g.drawLine(x + 6, y + 6, x + 15, y + 15);
    g.drawLine(x + 6, y + 15, x + 15, y + 6);
}

void Container_Werkz::CanvFarbTab_Paint(QPainter& g)
{
    const auto w = ModContCls::CWkzWahl;
    if (!w)
        return;
    for (int i = 0; i < 13; ++i) {
        if (w->Farbe == FarbNrTab1[size_t(i)]) {
            CanvFarbWahl(g, 25 * i + 6, 6);
            return;
        }
        if (w->Farbe == FarbNrTab2[size_t(i)]) {
            CanvFarbWahl(g, 25 * i + 6, 31);
            return;
        }
    }
}

void Container_Werkz::FarbTabVerstecken()
{
    CanvFarbTab->move(CanvFarbTab->x(), -1000);
    CanvFarbTab->setVisible(false);
}

void Container_Werkz::CanvFarbTab_MouseUp(int x, int y)
{
    // A press outside the 26 cells picks nothing.
    if (x < 5 || y < 5)
        return;
    const int i = (x - 5) / 25;
    const int r = (y - 5) / 25;
    if (i > 12 || r > 1)
        return;
    const auto w = ModContCls::CWkzWahl;
    if (!w)
        return;
    w->Farbe = r != 0 ? FarbNrTab2[size_t(i)] : FarbNrTab1[size_t(i)];
    ListFarbe->viewport()->update();
    Geaendert();
    FarbTabVerstecken();
}

void Container_Werkz::CanvFarbTab_KeyDown(const QString& key)
{
    if (key == ModDiverses::KeyStrESC)
        FarbTabVerstecken();
}
