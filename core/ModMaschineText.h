#pragma once
// The texts of the machine module that the language switch sets
// (ModEingabe::SpracheText). The machine module's own header includes this.
#include <QString>
#include <QStringList>

namespace ModMaschine {

inline QString KeyCtrlX;          // byte 24, Ctrl+X
inline QString TxtFraesenStart;   // "Fräsen Start" / "Milling start"
inline QString TxtLaserStart;     // "Laser Start" / "Laser start"
// The four driver choices of the machine selection; the language switch sets
// entry 0 (no driver), the main window entry 1 (the board's driver).
inline QStringList TreiberListe = QStringList(4);

}
