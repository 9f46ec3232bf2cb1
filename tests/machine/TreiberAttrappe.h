#pragma once
// A driver that records the feeds handed to it and does nothing else.
#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"

class TreiberAttrappe : public InterfaceDRV {
public:
    int32_t VorschXY = -1;
    int32_t VorschZ = -1;
    int32_t Aufrufe = 0;

    void Vorschub(int32_t xy, int32_t z) override
    {
        VorschXY = xy;
        VorschZ = z;
        ++Aufrufe;
    }
    bool Pos(int32_t, int32_t, int32_t, int32_t, bool) override { return true; }
    bool Referenzfahrt(int32_t) override { return true; }
    void Empfangen() override {}
    void VerbindungTesten() override {}
    bool Init() override { return true; }
    bool FrsMotor(const ModClass::ClassMotor*) override { return true; }
    bool SendenWarte(const QString&, int32_t, bool) override { return true; }
    // Lines written without a wait go to the port as they are.
    bool ZeileSchreiben(const QString& befehl) override
    {
        return ModMaschine::RS232().Schreiben((befehl + QLatin1Char('\r')).toUtf8());
    }
    bool Kuehlung(int32_t) override { return true; }
    bool WkzKorrektur() override { return true; }
    bool WarteBisMaschSteht() override { return true; }
    bool ConfigUpload(int32_t) override { return true; }
    bool ParkenStart() override { return true; }
    bool ParkenGanzAbbrechen() override { return true; }
    bool ParkenWeiter() override { return true; }
    bool Drehzahl(int32_t, int32_t) override { return true; }
    void StatusAnzeigen(const QString&) override {}
    bool Ausgaenge(int32_t, int32_t) override { return true; }
    void VorschubOverride(int32_t) override {}
    void DrehzahlOverride(int32_t) override {}
    void MaschTicker() override {}
    void Trennen() override {}
};
