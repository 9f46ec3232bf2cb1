// The machine as the shell sees it: driver object, running state, stop.
#include "app/KavelMaschine.h"

#include "app/ModContCls.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine.h"

#include <QDebug>

#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine_Link.h"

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

void MaschineStoppen()
{
    try {
        if (MaschineLaeuft())
            if (auto d = ModMaschine::CDrv)
                d->ParkenStart();
    } catch (...) {
        qWarning() << "Park command failed";
    }
    // The emergency stop follows even when the park command failed.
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
