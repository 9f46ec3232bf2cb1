#include "app/App.h"

#include "app/Kavel.h"
#include "app/KavelMaschine.h"
#include "app/SignalEnde.h"
#include "app/ModContCls.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "core/ModDiverses_Ende.h"
#include "core/ModEingabe.h"

#include <QDebug>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <execinfo.h>
#include <system_error>

namespace App {

namespace {
bool gImHandler = false;
}

void FehlerBehandeln(std::exception_ptr p)
{
    int64_t nr = 0;
    QString text = QStringLiteral("unbekannter Fehler");
    try {
        if (p)
            std::rethrow_exception(p);
    } catch (const std::system_error& e) {
        nr = e.code().value();
        text = QString::fromLocal8Bit(e.what());
    } catch (const std::exception& e) {
        text = QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    Event_UnhandledException(nr, text, Stapel());
}

namespace {
[[noreturn]] void TerminateHandler()
{
    // An error outside the event handlers (or one thrown while another was
    // being handled): stop, log, release the lock and end at once.
    if (!gImHandler)
        FehlerBehandeln(std::current_exception());
    ProgrammBeenden(EndeAnlass::Fehler);
    // Only a test's own end comes back here; a terminate handler must not.
    std::_Exit(0);
}
}

void ProgrammBeenden(EndeAnlass anlass)
{
    // A call while the end is under way (an error in the closing sequence)
    // goes straight to the end.
    if (!ModDiverses::EndeErzwungen) {
        // No question holds the end up: those that stand go unanswered, and
        // every one still to come is answered with its default; both logged.
        ModDiverses::MsgEndeErzwingen();
        // The window's closing sequence, also when the user's close stands
        // at a question: it then saves what it can and writes the run log.
        if (anlass == EndeAnlass::Signal) {
            if (auto* fenster = Kavel::Instanz()) {
                try {
                    fenster->Event_Closing();
                } catch (...) {
                    ModContCls::Protokoll(QStringLiteral("RuntimeErr 0 Event_Closing"));
                    ModContCls::ProtokollSpeichern();
                }
            }
        }
    }
    if (Beenden) {
        Beenden();
        ModDiverses::EndeErzwungen = false;
        return;
    }
    // Whatever waits below (a box, the start-up, a wait for the board) is
    // not returned to: it would only go on where the end has stopped.
    Event_Closing();
    std::fflush(nullptr);
    std::_Exit(0);
}

QString SperrPfad()
{
    // The program folder holds the data files, and the projects lie beside
    // it: a copy started with a temporary folder of its own still meets the
    // lock of the copy that runs on them.
    return Kavel::ProgOrdner() + QStringLiteral("/Kavel.lock");
}

bool Event_Opening()
{
    auto sperren = [](const QString& pfad) {
        auto sperre = std::make_unique<QLockFile>(pfad);
        // The lock counts as long as its owner runs, however old it is; only
        // a lock left behind by a copy that no longer runs is taken over.
        sperre->setStaleLockTime(0);
        sperre->tryLock(0);
        return sperre;
    };
    auto sperre = sperren(SperrPfad());
    // A program folder where no lock can be made (no right to write there)
    // takes the lock in the temporary folder instead.
    if (sperre->error() != QLockFile::NoError && sperre->error() != QLockFile::LockFailedError)
        sperre = sperren(QDir::tempPath() + QStringLiteral("/Kavel"));
    if (sperre->isLocked()) {
        AppInstanz = std::move(sperre);
        return true;
    }
    AppInstanz.reset();
    ModDiverses::Msg(ModEingabe::Sprache(QStringLiteral("Kavel läuft bereits, es darf nur einmal gestartet werden !"),
                                         QStringLiteral("You cannot have more than one copy of this app running!")),
                     QString(), ModDiverses::MsgOK);
    return false;
}

void Event_Closing()
{
    if (AppInstanz) {
        AppInstanz->unlock();
        AppInstanz.reset();
    }
}

QStringList Stapel()
{
    QStringList l;
    void* rahmen[64];
    const int n = backtrace(rahmen, 64);
    char** namen = backtrace_symbols(rahmen, n);
    if (!namen)
        return l;
    for (int i = 1; i < n; ++i)
        l << QString::fromLocal8Bit(namen[i]);
    std::free(namen);
    return l;
}

bool Event_UnhandledException(int64_t nummer, const QString& meldung, const QStringList& stapel)
{
    if (gImHandler) {
        // An error while handling an error: the board is already stopped.
        return false;
    }
    gImHandler = true;
    // The board is stopped first, whatever fails afterwards; waits for the
    // board that are still running end at their next pass.
    Kavel::Maschine::NotAus();
    ModDiverses::KavelClose = true;
    try {
        ModContCls::Protokoll(QStringLiteral("RuntimeErr ") + QString::number(nummer) + u' ' + meldung);
        for (const QString& e : stapel)
            ModContCls::Protokoll(QStringLiteral("Stack ") + e);
        ModContCls::ProtokollSpeichern();
    } catch (...) {
        qWarning() << "Run log could not be written after an unhandled error";
    }
    ProgrammBeenden(EndeAnlass::Fehler);
    gImHandler = false;
    return false;
}

KavelApplication::KavelApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool KavelApplication::notify(QObject* empfaenger, QEvent* ereignis)
{
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (...) {
        FehlerBehandeln(std::current_exception());
    }
    return false;
}

QWidget* HauptfensterErstellen()
{
    return new Kavel::Kavel;
}

std::unique_ptr<SignalEnde> EndeSignaleBeobachten()
{
    return std::make_unique<SignalEnde>([] { ProgrammBeenden(EndeAnlass::Signal); });
}

int Starten(int argc, char** argv)
{
    std::set_terminate(TerminateHandler);
    KavelApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(Titel));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionPatch));
    KeyState::FilterInstallieren();
    ModContCls::MonoSchriftEinrichten();

    if (!Event_Opening())
        return 0;
    {
        Kavel::Kavel fenster;
        // A logout, a shutdown or a `kill` ends the program through the
        // window's closing sequence: a run is parked and the board stopped.
        const auto signale = EndeSignaleBeobachten();
        try {
            fenster.Event_Opening();
        } catch (...) {
            FehlerBehandeln(std::current_exception());
        }
        app.exec();
    }
    Event_Closing();
    return 0;
}

}
