// The machine as the shell sees it: driver object, running state, stop.
#include "app/KavelMaschine.h"

#include "app/KavelSeiten.h"
#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/ModDiverses_Lauf.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine.h"

#include <QDebug>

#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"

namespace Kavel::Maschine {

bool TreiberVorhanden()
{
    return bool(ModMaschine::CDrv);
}

void TreiberAnlegen()
{
    const auto mas = ModContCls::CMas;
    if (!mas)
        return;
    if (mas->DrvNr == 1) {
        if (!ModMaschine::CDrv)
            mas->TreiberWaehlen(1);
    } else {
        ModMaschine::CDrv.reset();
    }
}

bool MaschineLaeuft()
{
    return ModMaschine::MaschineLaeuft();
}

void NotAus()
{
    try {
        ModMaschine::MaschineNotAus();
    } catch (...) {
        qWarning() << "Emergency stop failed";
    }
}

bool LaufGeparkt()
{
    return ModMaschine::LetztParkNr == 3 && ModMaschine::F_Status == 4;
}

void MaschineStoppen(const std::function<void()>& parkHinweis)
{
    try {
        const bool lauf = ModDiverses::LaufAktiv() || MaschineLaeuft();
        const bool geparkt = LaufGeparkt();
        if (lauf && !geparkt && ModMaschine::DrvOk && ModMaschine::RS232().IstOffen()) {
            // The run's machine is parked, and the stop waits for the board's
            // report that Z is up: a reset at cutting depth would stop the
            // spindle in the material.
            if (parkHinweis)
                parkHinweis();
            const bool oben = ModMaschine::M_ParkZumEnde(Seiten::Hooks.Fraesen.ParkenStarten, ParkGrenzeMs);
            ModMaschine::Protokoll(oben ? QStringLiteral("Ende geparkt") : QStringLiteral("Ende Parken TimeOut"));
        } else if (lauf && !geparkt) {
            Seiten::Rufen(Seiten::Hooks.Fraesen.ParkenStarten);
        }
    } catch (...) {
        qWarning() << "Park command failed";
    }
    // The emergency stop follows even when the park failed or took too long.
    NotAus();
}

void VerbindungTesten()
{
    ModMaschine::VerbindungTesten();
}

void MaschDatenAnzeigen()
{
    if (auto mas = ModContCls::CMas)
        mas->DatenAnzeigen();
}

}
