// The closing sequence of the main window.
#include "app/App.h"
#include "app/Kavel.h"
#include "app/KavelMaschine.h"
#include "app/KavelSeiten.h"
#include "app/KavelSeitenHooks.h"
#include "app/MenuKnoepfe.h"
#include "app/ModContCls.h"
#include "core/ModDiverses_Lauf.h"
#include "core/ModEingabe.h"
#include "core/DatenDateien.h"
#include "core/ModDiverses.h"
#include "core/ModDiverses_Ende.h"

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
    // A close while one is under way (standing at its question) is that
    // one's to answer.
    if (mSchliessen == enSchliessen::Laeuft
        || (mSchliessen == enSchliessen::Offen && ModDiverses::LaufAktiv()
            && !ModDiverses::Msg(ModEingabe::Sprache(QStringLiteral("Fräsen läuft – beenden?"),
                                                     QStringLiteral("Milling in progress – quit?")),
                                 QString(), ModDiverses::MsgJaNein, QString(), QString(), true))) {
        e->ignore();
        return;
    }
    if (!Event_Closing(true)) {
        e->ignore();
        return;
    }
    e->accept();
    if (NachDemSchliessen)
        NachDemSchliessen();
}

void Kavel::MaschineAnhalten()
{
    // The machine is stopped before anything that could fail: a run sends
    // nothing more, its machine is parked and the board's report of Z up is
    // awaited (the board's reports still handled), then the board gets its
    // emergency stop.
    if (Seiten::Hooks.Fraesen.ThreadStoppen)
        Seiten::Hooks.Fraesen.ThreadStoppen();
    Maschine::MaschineStoppen([this] {
        if (AnzeigeWeg)
            return;
        LabVersion->setText(
            ModEingabe::Sprache(QStringLiteral("Maschine parkt …"), QStringLiteral("Machine is parking …")));
        LabVersion->repaint();
    });
    mGestoppt = true;
    // The park is over, and the status bar no longer says it goes on
    // (under a failed save's box, or the question that follows it).
    LabVersion->setText(VersionText());
}

bool Kavel::Event_Closing(bool benutzer)
{
    if (mSchliessen == enSchliessen::Fertig)
        return true;
    // A forced end that comes while the user's close stands at a question
    // (the overwrite question, the one below) finds the machine stopped
    // already: it saves what it still can and writes the run log, whatever
    // the close below would have done.
    // A forced end that comes while this close still waits for the park
    // (the display gone under it, a signal inside the wait) never returns
    // to that wait: it stops the machine itself, and the wait's park goes
    // on where it stands.
    if (mSchliessen == enSchliessen::Offen)
        mSchliessen = enSchliessen::Laeuft;
    if (!mGestoppt)
        MaschineAnhalten();
    // The stop has ended the run with the board's link (the link's end stops
    // the milling page's run), so the save below writes what the run held
    // back, the project's changes included, as after any run. Every wait for
    // the board that is still under way ends at its next pass. A field still
    // being edited takes its value (as when it loses the focus) before the
    // save, which is the last to see it.
    Seiten::FokusWeg();
    ModDiverses::KavelClose = true;
    // A save that fails is reported by the save itself; an error thrown here
    // is logged, and the run log is still written. What was not saved is
    // decided by the rule every action that drops its data asks.
    bool gesichert = false;
    try {
        gesichert = ModDiverses::AllesGesichert(false, false);
    } catch (const std::exception& ex) {
        ModContCls::Protokoll(QStringLiteral("RuntimeErr 0 ") + QString::fromLocal8Bit(ex.what()));
    } catch (...) {
        ModContCls::Protokoll(QStringLiteral("RuntimeErr 0 AllesSpeichern"));
    }
    // The user's own close does not throw away a change it could not save
    // without the user's word: "Nein", the default, keeps the program open
    // (with the board's link ended), so that the user can free space or save
    // elsewhere. A forced end never asks.
    if (benutzer && !ModDiverses::EndeErzwungen && !gesichert
        && !ModDiverses::Msg(ModEingabe::Sprache(QStringLiteral("Nicht alles konnte gespeichert werden.\rKavel trotzdem "
                                                                "beenden? Was nicht gespeichert wurde, geht verloren."),
                                                 QStringLiteral("Not everything could be saved.\rQuit Kavel anyway? "
                                                                "What was not saved is lost.")),
                             QString(), ModDiverses::MsgJaNein, QString(), QString(), true)) {
        // A forced end that came while the question stood has ended the
        // program already.
        if (mSchliessen == enSchliessen::Fertig)
            return true;
        mSchliessen = enSchliessen::Offen;
        mGestoppt = false;
        ModDiverses::KavelClose = false;
        return false;
    }
    if (mSchliessen == enSchliessen::Fertig)
        return true;
    mSchliessen = enSchliessen::Fertig;
    ModContCls::ProtokollSpeichern();
    return true;
}

}
