#pragma once
// A drop into a text field is an edit of its own. Every field of the program
// takes what it holds into the project as its keyboard focus leaves it, and
// typing, a paste and the context menu all come with the focus. A drop comes
// without it: text dragged from another program lands in a field that was
// never clicked into, often in a window that is not even active, and no
// focus ever leaves that field, so it would show what the project never got.
// A drop into a field that does not hold the focus is therefore taken as a
// click into the field, the drop and a click elsewhere: the field that held
// the focus leaves it first, as at any click elsewhere; the field sees its
// focus come and go around the drop and takes the dropped text by its own
// rule at once, within its limits or refused as typing is.
//
// A drop copies: the source is answered with a copy while the drag passes
// over a field and at the drop, so the other program (or another field,
// where no focus would carry the loss into the project) keeps its text. Only
// text dragged within one field moves there, as the field itself does it.
#include <functional>

class QWidget;

namespace ModEingabe {

// Installs the handling on the application, once.
void FeldDropInstallieren();

// A field that takes nothing while `offen` says no (a page's input lock):
// a typed key, a paste (its keys, the middle button's paste of the X
// selection, the context menu) and a drop are refused alike, a drop before
// it is offered to the field, so the source is told it was not taken and
// keeps its text. Keys that only leave the field (Tab, Return, Escape) and
// cursor keys still act. `offen` is asked at each of them.
void FeldSperren(QWidget* feld, std::function<bool()> offen);

}
