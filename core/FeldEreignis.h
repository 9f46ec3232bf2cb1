#pragma once
// The events of a page's value field as the page's handlers take them: focus
// in and out, a key as its one-character text, and no context menu.
#include "core/KeyState.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace ModDiverses {

// Hands the event to the page's Feld_FocusReceived, Feld_FocusLost or
// Feld_KeyDown (which answers whether it takes the key). Returns true when
// the event is taken: a taken key, and every context-menu request.
template <class Seite>
bool FeldEreignis(Seite& seite, QLineEdit* feld, QEvent* e)
{
    switch (e->type()) {
    case QEvent::FocusIn:
        seite.Feld_FocusReceived(feld);
        return false;
    case QEvent::FocusOut:
        seite.Feld_FocusLost(feld);
        return false;
    case QEvent::KeyPress:
        return seite.Feld_KeyDown(feld, KeyState::TastenText(*static_cast<QKeyEvent*>(e)));
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

}
