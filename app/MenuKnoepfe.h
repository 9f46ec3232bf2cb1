#pragma once
// What the menu bar and the two sub-menus share: taking the keyboard focus
// away before a menu acts, and the four painted buttons of a sub-menu.
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class Canvas;

namespace ModClass {
class ClassStdButton;
}

namespace Kavel::Seiten {

// Takes the keyboard focus from whichever control holds it (a field being
// edited commits first).
void FokusWeg();

// The four buttons of a sub-menu, two by two at (2, 2), (65, 2), (2, 22) and
// (65, 22), 60 x 19 each, on `seite`: the pointer lights a button up, a press
// takes the focus away and is taken, the release calls `loslassen` with the
// button's index wherever the pointer is then.
void UnterMenuKnoepfe(QWidget* seite, std::array<Canvas*, 4>& canvases,
                      std::array<std::unique_ptr<ModClass::ClassStdButton>, 4>& knoepfe,
                      std::function<void(int)> loslassen);

}
