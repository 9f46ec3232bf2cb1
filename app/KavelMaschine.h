#pragma once
// What the main window asks of the machine and its controller link.
#include <cstdint>

namespace Kavel::Maschine {

// The current machine has a driver object.
bool TreiberVorhanden();
// Makes the driver object when the machine uses the maker's board and none
// exists yet.
void TreiberAnlegen();
// A milling run is sending positions.
bool MaschineLaeuft();
// Parks a running machine, then stops the board (emergency stop, port
// closed). Never throws.
void MaschineStoppen();
// Emergency stop only. Never throws.
void NotAus();
// The connection test with the board.
void VerbindungTesten();
// Shows the current machine on the machine pages.
void MaschDatenAnzeigen();

}
