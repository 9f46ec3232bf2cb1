#pragma once
// Help by drag and drop: the help icon of the menu bar starts a drag of its
// own data type; a control whose page registered a help code for it answers
// a drop of that drag by opening the help window with the code. Every other
// drop is left to the control (a text field takes dropped text as usual),
// and the help drag carries no text, so it never lands in a field.
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QDrag;
class QMimeData;
class QWidget;

namespace ModDiverses {

// The help code of a control (the help window's table of codes).
using enHlp = int32_t;

// The help window's entry: shows the help of a code. Installed by the help
// window; while it is empty a help drop does nothing.
inline std::function<void(enHlp)> Help;

// The data type that only the help drag carries.
inline const QString HilfeMimeTyp = QStringLiteral("application/x-kavel-hilfe");

// Registers the help code of a control; registering again replaces it. The
// entry goes when the control goes. The control is made a drop target (for a
// list or other scrolled control, its viewport too).
void HilfeCodeSetzen(QWidget* control, enHlp code);
// Removes the control's code: a help drop on it does nothing any more.
void HilfeCodeEntfernen(QWidget* control);
// The code registered for the control, if any.
std::optional<enHlp> HilfeCode(const QWidget* control);

// The content of a help drag, and the test whether a drag is one.
QMimeData* HilfeDragDaten();
bool IstHilfeDrag(const QMimeData* daten);

// Runs a prepared drag to its end and returns the global point where the
// mouse went up. Empty: the drag runs through the toolkit; tests install
// their own.
inline std::function<QPoint(QDrag&)> HilfeDragAusfuehren;

// Starts the help drag from the control `quelle`, pressed at `druck` (in its
// coordinates): a 1 x 1 picture and the finger pointer, held at the press
// point. Returns the global point of the release.
QPoint HilfeDragStarten(QWidget* quelle, const QPoint& druck);

}
