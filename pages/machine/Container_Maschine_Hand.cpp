// The machine page's hand operation: release and lock, homing, and what
// switching hand operation enables on the set-up pages.
#include "pages/machine/Container_Maschine.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/ClassStdButton.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine_Link.h"
#include "pages/machine/Container_MaschWahl.h"
#include "pages/machine/MaschUnterSeiten.h"

using namespace Kavel::Seiten;

namespace {
const QColor FarbeGewaehlt(64, 224, 208);
const QColor FarbeNormal(224, 224, 224);
}

void Container_Maschine::setIndexButFreigabe(int32_t v)
{
    auto& unter = MaschSeiten::UnterSeiten;
    // 1. The button of the state chosen is marked.
    for (int i = 0; i < 2; ++i)
        ButFreigabe[size_t(i)]->setBackgroundColor(i == v ? FarbeGewaehlt : FarbeNormal);
    // 2.-3. Hand operation, and the release of the move buttons once homed.
    const bool hand = v != 0;
    ModMaschine::H_HandFreigabe = hand;
    mFreigabe = hand && ModMaschine::RefOk();
    // 4. Homing only by hand.
    for (int i : {0, 1, 2, 4})
        ButRefFahren[size_t(i)]->setEnabled(hand);
    // 5.-20. The set-up pages: their move and teach buttons follow Freigabe,
    // their data controls are locked while hand operation is on.
    Rufen(unter.PositHand, hand, mFreigabe);
    Rufen(unter.MagazinHand, mFreigabe);
    Rufen(unter.FrsMotHand, hand);
    Rufen(unter.MasDatHand, hand);
    if (auto* w = ModContCls::ContMasWahl)
        w->setGrpMaschWahlEna(!hand);
    Rufen(unter.MaschEAHand, hand);
    // 21. Outputs that the inputs/outputs page switched on go off at the
    // board; the table keeps them.
    if (!hand && ModMaschine::DrvOk) {
        if (auto d = ModMaschine::CDrv) {
            const auto ausg = ModMaschine::M_Ausgaenge;
            if (ausg[0] >= 1)
                d->Kuehlung(0);
            for (int32_t n = 1; n <= 3; ++n)
                if (ausg[size_t(n)] >= 1)
                    d->Ausgaenge(n, 0);
        }
    }
}

void Container_Maschine::CButFreigabe_MouseUp(int32_t index)
{
    ModDiverses::AllesSpeichern(false);
    if (index == 1 && ModMaschine::M_NotStopTesten()) {
        // Not ready: the test has told the user and locked the machine.
        setIndexButFreigabe(0);
        return;
    }
    setIndexButFreigabe(index);
    setRiegelEingabe(false);
}

void Container_Maschine::CButRefFahren_MouseUp(int32_t index)
{
    // Nothing moves while another machine operation waits on the board.
    if (ModMaschine::BefehlGesperrt())
        return;
    if (!ModMaschine::M_ReferenzFahrt(index)) {
        ModDiverses::Msg(ModEingabe::TxtRefFahrtErr, QString(), ModDiverses::MsgOK);
        return;
    }
    if (ModMaschine::H_HandFreigabe)
        setIndexButFreigabe(1);
}
