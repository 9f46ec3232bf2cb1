#pragma once
// The driver interface: every part of the program reaches the controller board
// only through these operations. The board driver implements it; the single
// driver object lives in ModMaschine::CDrv (empty when the current machine has
// no driver).
#include <QString>
#include <cstdint>
#include <limits>

namespace ModClass {
class ClassMotor;
}

// An axis passed as this value is not moved.
inline constexpr int32_t PosNichtGesetzt = std::numeric_limits<int32_t>::min();

class InterfaceDRV {
public:
    virtual ~InterfaceDRV() = default;

    // Move line for the axes that changed. mode 1 rapid, 0 feed. With noWait the
    // line goes out and the call returns at once; otherwise it waits for "&".
    virtual bool Pos(int32_t x, int32_t y, int32_t z, int32_t mode, bool noWait) = 0;
    // Homing by axis code 0 X, 1 Y, 2 Z, 3 Y then X, 4 Z then Y then X.
    virtual bool Referenzfahrt(int32_t code) = 0;
    // Reads from the port and handles at most one complete line.
    virtual void Empfangen() = 0;
    // Opens the port, probes and initialises the board; the outcome is DrvOk.
    virtual void VerbindungTesten() = 0;
    virtual bool Init() = 0;
    // Uploads the settings of one drive and asks the board to check them.
    virtual bool FrsMotor(const ModClass::ClassMotor* motor) = 0;
    // Writes a command line and waits at most timeoutMs for "&".
    virtual bool SendenWarte(const QString& befehl, int32_t timeoutMs, bool flag) = 0;
    // Writes a command line without waiting for its answer; it is counted
    // among the lines the board has not answered, like every line the
    // driver writes. False when it was not written.
    virtual bool ZeileSchreiben(const QString& befehl) = 0;
    virtual bool Kuehlung(int32_t an) = 0;
    virtual bool WkzKorrektur() = 0;
    virtual void Vorschub(int32_t vorschXY, int32_t vorschZ) = 0;
    virtual bool WarteBisMaschSteht() = 0;
    virtual bool ConfigUpload(int32_t pruefen) = 0;
    virtual bool ParkenStart() = 0;
    virtual bool ParkenGanzAbbrechen() = 0;
    virtual bool ParkenWeiter() = 0;
    virtual bool Drehzahl(int32_t prozent, int32_t frei) = 0;
    virtual void StatusAnzeigen(const QString& text) = 0;
    virtual bool Ausgaenge(int32_t nr, int32_t wert) = 0;
    virtual void VorschubOverride(int32_t richtung) = 0;
    virtual void DrehzahlOverride(int32_t richtung) = 0;
    virtual void MaschTicker() = 0;
    virtual void Trennen() = 0;
};
