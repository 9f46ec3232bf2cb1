#pragma once
// Presses on the cells of the machine pages' lists, and the level pins they
// paint.
#include "menus/MenuUmgebung.h"

#include <QTableWidget>

namespace MaschSeiteTest {

// A press and a release on a cell, as the mouse gives them.
inline void ZelleDruecken(QTableWidget* t, int r, int c)
{
    const QPoint p = t->visualItemRect(t->item(r, c)).center();
    MenuTest::Maus(t->viewport(), QEvent::MouseButtonPress, p);
    MenuTest::Maus(t->viewport(), QEvent::MouseButtonRelease, p);
}

// The colour in the middle of a cell as painted.
inline QColor ZellenFarbe(QTableWidget* t, int r, int c)
{
    return t->viewport()->grab().toImage().pixelColor(t->visualItemRect(t->item(r, c)).center());
}

}
