#pragma once
// What the main window asks of the machine and its controller link.
#include <cstdint>
#include <functional>

namespace Kavel::Maschine {

// The current machine has a driver object.
bool TreiberVorhanden();
// Makes the driver object when the machine uses the maker's board and none
// exists yet.
void TreiberAnlegen();
// A milling run is sending positions.
bool MaschineLaeuft();
// The run's machine stands parked by the run itself ("Pause"; Z reported
// up): no park is sent again, and none is awaited. Reads plain values only,
// so that a crash handler may ask it too.
bool LaufGeparkt();
// The longest the end of the program waits for the board to report a run's
// machine parked (Z up) before it stops the board all the same.
inline constexpr int32_t ParkGrenzeMs = 6000;
// Parks the machine of a run and waits for the board's report that it is
// parked (at most ParkGrenzeMs, `parkHinweis` called once before), then
// stops the board (emergency stop, port closed). Never throws.
void MaschineStoppen(const std::function<void()>& parkHinweis = {});
// Emergency stop only. Never throws.
void NotAus();
// The connection test with the board.
void VerbindungTesten();
// Shows the current machine on the machine pages.
void MaschDatenAnzeigen();

}
