// The machine as the shell sees it: driver object, running state, stop.
#include "app/KavelMaschine.h"

#include "app/ModContCls.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine.h"

#include <QDebug>

// The controller link brings the emergency stop, the park command and the
// connection test; without it there is no board to stop or test.
#if __has_include("machine/ModMaschine_Link.h")
#define KAVEL_MIT_LINK 1
#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine_Link.h"
#else
#define KAVEL_MIT_LINK 0
#endif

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
#if KAVEL_MIT_LINK
    return ModMaschine::MaschineLaeuft();
#else
    return false;
#endif
}

void NotAus()
{
#if KAVEL_MIT_LINK
    try {
        ModMaschine::MaschineNotAus();
    } catch (...) {
        qWarning() << "Emergency stop failed";
    }
#endif
}

void MaschineStoppen()
{
#if KAVEL_MIT_LINK
    try {
        if (MaschineLaeuft())
            if (auto d = ModMaschine::CDrv)
                d->ParkenStart();
    } catch (...) {
        qWarning() << "Park command failed";
    }
#endif
    // The emergency stop follows even when the park command failed.
    NotAus();
}

void VerbindungTesten()
{
#if KAVEL_MIT_LINK
    ModMaschine::VerbindungTesten();
#endif
}

void MaschDatenAnzeigen()
{
    if (auto mas = ModContCls::CMas)
        mas->DatenAnzeigen();
}

}
