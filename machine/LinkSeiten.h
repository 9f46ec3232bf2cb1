#pragma once
// What the controller link asks of the pages and of the main window. Every
// call goes through the registry and does nothing while the page slot is
// empty, so the link runs (and is tested) without any page.
#include <QString>
#include <cstdint>

namespace ModMaschine::Seite {

// Main window machine button: colour (RRGGBB) and enabled state.
void MaschButFarbe(uint32_t rgb);
void MaschButEnable(bool an);
// Port button of the machine data page.
void ComWahlEnable(bool an);
void ComWahlKeinePorts();
// Teach-in panel: step width and feed level back to 0.
void TeachInZuruecksetzen();
// Milling page: stop the run's thread and go to its first mode.
void FraesenStoppen();
void FrsMenuEnable(bool an);
void BalkenAus();
// Machine page: hand operation off; release button enabled.
void HandFreigabeAus();
void FreigabeButEnable(bool an);
void DeckelBut();
void ReferenzButEnable(bool an);
void SimulationAnzeigen(bool ohneMaschine);
void HauptMenuEnable();
void MaschDatenAnzeigen();
// Index of the main menu shown; -1 without a menu bar.
int32_t HauptMenuIndex();
void FrsPosRefresh();
void CapStartPauseWeiter();
void FraesenPosAnzeigen();
void AnzeigenDrehzOverride();
void AnzeigenVorschOverride();
void LattePandaCaption(const QString& text);
// One input cell: page 0 input/output page, 1 drives page.
void EingZelle(int32_t seite, int32_t zeile);
void FrsMotDatenAnzeigen();
int32_t FrsMotAusgTest();
void FrsMotAusgTest(int32_t wert);
void ConfFehlerText(const QString& text);
void LabRefStatus(int32_t achse, bool ok);
void LabHandPos(int32_t achse, const QString& text);
void TickerNeuStarten();
void WkzMagDatenAnzeigen();
void WkzMagZelle(int32_t zeile, int32_t spalte);
// The teach-in zero point of the current project in machine coordinates;
// false without a project.
bool NullpunktTeachPos(int32_t& x, int32_t& y);

}
