#pragma once
// What the two path pages (path data and contour) share: building their
// controls, showing a value with its tool marker, the keys of their value
// fields and the copy, change and group buttons at their foot.
#include "core/KeyState.h"

#include <QColor>
#include <QEvent>
#include <QKeyEvent>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class Canvas;
class QLineEdit;
class QWidget;

namespace ModClass {
class ClassPfad;
class ClassStdButton;
}

namespace PfadSeite {

// A canvas of the page at page coordinates, also when its parent is a group
// box of the page.
Canvas* NeueCanvas(QWidget* eltern, QWidget* seite, int x, int y, int b, int h);
// A value field without a context menu, at page coordinates.
QLineEdit* NeuesFeld(QWidget* eltern, QWidget* seite, int x, int y, int b = 50, int h = 22);
// Places a control given in page coordinates inside its parent.
void Platzieren(QWidget* w, QWidget* seite, int x, int y, int b, int h);

// A canvas button: painter bound to the canvas and its container control, its
// menu style, and the action at the release.
std::unique_ptr<ModClass::ClassStdButton> Knopf(Canvas* c, QWidget* container, int32_t stil,
                                                std::function<void()> aktion);

void FeldFarben(QLineEdit* f, const QColor& text, const QColor& hinten);
void FeldHinten(QLineEdit* f, const QColor& hinten);
// Text, colour, italics (a value from the tool) and the warning background.
void FeldText(QLineEdit* f, const QString& text, const QColor& farbe, bool vonWkz, bool gelb);
// The tool marker: picture 0 from the tool, 1 own, 2 own flush value.
void Markierung(Canvas* c, int32_t bild);

// The shared reference of a path handed in by reference: the current path or
// a path of the project; null for any other.
std::shared_ptr<ModClass::ClassPfad> PfadRef(const ModClass::ClassPfad& p);

// Clears the keyboard focus, which commits the field being edited.
void FokusWeg();

// The keys all value fields share. "+" and "-" replace the text by the sign
// (the amount typed next is relative) and are taken; Return commits and
// keeps the focus in the field. True: the key is taken.
bool FeldTaste(QLineEdit* feld, const QString& taste);

// Routes an event of a value field to the page's handlers Feld_FocusReceived,
// Feld_FocusLost and Feld_KeyDown (the key as its one-character text); the
// fields have no context menu. True: the event is taken.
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

// The report of a changed machining value of the current path.
void Aendern(int32_t zeile, int32_t alt, int32_t neu);

// The buttons at the foot of the pages: open the copy-data page for the
// current path, apply the pending change, choose the current group.
void Kopieren(ModClass::ClassStdButton& aendern);
void AendernAnwenden(ModClass::ClassStdButton& aendern);
void GruppeWahl();

}
