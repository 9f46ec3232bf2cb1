// The closing sequence of the main window.
#include "app/App.h"
#include "app/Kavel.h"
#include "app/KavelMaschine.h"
#include "app/ModContCls.h"
#include "core/ModDiverses.h"

#include <QCloseEvent>
#include <exception>

namespace Kavel {

void Kavel::closeEvent(QCloseEvent* e)
{
    Event_Closing();
    e->accept();
}

void Kavel::Event_Closing()
{
    if (mGeschlossen)
        return;
    mGeschlossen = true;
    // Every wait for the board ends at its next pass.
    ModDiverses::KavelClose = true;
    // The machine is stopped before anything that could fail: a running job
    // is parked, then the board gets its emergency stop.
    Maschine::MaschineStoppen();
    // A save that fails is reported by the save itself; an error thrown here
    // is logged, and the run log is still written.
    try {
        ModDiverses::AllesSpeichern(false);
    } catch (const std::exception& ex) {
        ModContCls::Protokoll(QStringLiteral("RuntimeErr 0 ") + QString::fromLocal8Bit(ex.what()));
    } catch (...) {
        ModContCls::Protokoll(QStringLiteral("RuntimeErr 0 AllesSpeichern"));
    }
    ModContCls::ProtokollSpeichern();
}

}
