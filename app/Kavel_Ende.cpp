// The closing sequence of the main window.
#include "app/App.h"
#include "app/Kavel.h"
#include "app/KavelMaschine.h"
#include "app/KavelSeiten.h"
#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/ModDiverses_Lauf.h"
#include "core/ModEingabe.h"
#include "core/ModDiverses.h"

#include <QCloseEvent>
#include <QLabel>
#include <exception>

namespace Kavel {

void Kavel::closeEvent(QCloseEvent* e)
{
    // A close the user asks for while a run owns the machine is asked first;
    // "No" keeps the run, and is what a stray Return gives. An end the
    // system forces runs the closing sequence itself, without this question
    // (App::ProgrammBeenden), and takes over from a question that stands.
    if (!mGeschlossen && ModDiverses::LaufAktiv()
        && !ModDiverses::Msg(ModEingabe::Sprache(QStringLiteral("Fräsen läuft – beenden?"),
                                                 QStringLiteral("Milling in progress – quit?")),
                             QString(), ModDiverses::MsgJaNein, QString(), QString(), true)) {
        e->ignore();
        return;
    }
    Event_Closing();
    e->accept();
}

void Kavel::Event_Closing()
{
    if (mGeschlossen)
        return;
    mGeschlossen = true;
    // The machine is stopped before anything that could fail: a run sends
    // nothing more, its machine is parked and the board's report of Z up is
    // awaited (the board's reports still handled), then the board gets its
    // emergency stop.
    if (Seiten::Hooks.Fraesen.ThreadStoppen)
        Seiten::Hooks.Fraesen.ThreadStoppen();
    Maschine::MaschineStoppen([this] {
        LabVersion->setText(ModEingabe::Sprache(QStringLiteral("Maschine parkt …"),
                                                QStringLiteral("Machine is parking …")));
        LabVersion->repaint();
    });
    // The stop has ended the run with the board's link (the link's end stops
    // the milling page's run), so the save below writes what the run held
    // back, the project's changes included, as after any run. Every wait for
    // the board that is still under way ends at its next pass.
    ModDiverses::KavelClose = true;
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
