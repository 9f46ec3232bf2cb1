#include "app/App.h"

#include "app/Kavel.h"
#include "app/KavelMaschine.h"
#include "app/SignalEnde.h"
#include "app/ModContCls.h"
#include "core/DatenDateien.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "core/ModDiverses_Ende.h"
#include "core/ModEingabe.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTimer>
#include <cerrno>
#include <csignal>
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
    return Kavel::ProgOrdner() + u'/' + ModDiverses::SperrDatei;
}

namespace {

// A folder by one name whatever path leads to it (links resolved); one
// that is not there as written.
QString OrdnerGenau(const QString& ordner)
{
    const QString genau = QFileInfo(ordner).canonicalFilePath();
    return genau.isEmpty() ? QDir::cleanPath(QDir(ordner).absolutePath()) : genau;
}

}

QString ErsatzSperrPfad()
{
    // Not the temporary folder of the environment: two copies started with
    // different ones must meet. The folder's name would not fit a file name,
    // its fingerprint does; two paths to one folder give one name.
    const QByteArray abdruck =
        QCryptographicHash::hash(OrdnerGenau(Kavel::ProgOrdner()).toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return QStringLiteral("/tmp/Kavel-") + QString::fromLatin1(abdruck) + QStringLiteral(".lock");
}

namespace {

// Whom a lock file that another holds belongs to.
enum class SperrBesitz {
    Gehalten,  // a copy of the program that runs on this machine from this program folder
    Verlassen, // nobody's on this folder: copied with the folder, or naming this very process
    Unbekannt, // written on another machine, or unreadable: whether it is held cannot be told here
};

// The folder of the program that process `pid` of this machine runs; empty
// when the system does not say (a process of another user).
QString ProzessOrdner(qint64 pid)
{
    QString programm = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    // A program replaced on disk while it runs still runs from its folder.
    if (programm.endsWith(QStringLiteral(" (deleted)")))
        programm.chop(10);
    return programm.isEmpty() ? QString() : OrdnerGenau(QFileInfo(programm).path());
}

SperrBesitz Besitz(const QLockFile& sperre, qint64& pid, QString& rechner)
{
    QString programm;
    if (!sperre.getLockInfo(&pid, &rechner, &programm) || pid <= 0)
        return SperrBesitz::Unbekannt;
    if (!rechner.isEmpty() && rechner != QSysInfo::machineHostName())
        return SperrBesitz::Unbekannt;
    if (pid == QCoreApplication::applicationPid())
        return SperrBesitz::Verlassen;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return SperrBesitz::Verlassen;
    const QString ordner = ProzessOrdner(pid);
    // A process whose program cannot be seen runs all the same: it holds
    // the lock for as long as it runs, as the lock itself says.
    if (ordner.isEmpty())
        return SperrBesitz::Gehalten;
    return ordner == OrdnerGenau(Kavel::ProgOrdner()) ? SperrBesitz::Gehalten : SperrBesitz::Verlassen;
}

// Asks whether a lock whose holder cannot be checked from here is taken
// over; "Nein" is the default, as the other copy may still run.
bool UebernehmenFragen(const QString& pfad, qint64 pid, const QString& rechner)
{
    using ModEingabe::Sprache;
    // The texts' line break and the buttons' captions are not set before
    // the window's start.
    const QString cr = QStringLiteral("\n");
    QString wer;
    if (pid > 0 && !rechner.isEmpty())
        wer = Sprache(QStringLiteral("Kavel auf dem Rechner \"%1\" (Prozess %2) hat diesen Programmordner gesperrt:"),
                      QStringLiteral("Kavel on the computer \"%1\" (process %2) holds the lock of this program folder:"))
                  .arg(rechner)
                  .arg(pid);
    else
        wer = Sprache(QStringLiteral("Die Sperre dieses Programmordners ist nicht lesbar:"),
                      QStringLiteral("The lock of this program folder cannot be read:"));
    const QString frage =
        Sprache(QStringLiteral("Ob Kavel dort noch läuft, kann hier nicht geprüft werden. Sperre übernehmen?"),
                QStringLiteral("Whether Kavel still runs there cannot be checked from here. Take the lock over?"));
    const QString wann = Sprache(
        QStringLiteral("(Nur wenn es dort nicht mehr läuft, etwa bei einer zurückgeholten Sicherung oder einem "
                       "kopierten Ordner.)"),
        QStringLiteral("(Only when it no longer runs there, as for a restored backup or a copied folder.)"));
    return ModDiverses::Msg(wer + cr + pfad + cr + cr + frage + cr + wann, QString(), ModDiverses::MsgJaNein,
                            Sprache(QStringLiteral("Ja"), QStringLiteral("Yes")),
                            Sprache(QStringLiteral("Nein"), QStringLiteral("No")), true);
}

enum class SperrErgebnis {
    Genommen,   // this copy holds the lock now
    Besetzt,    // a running copy holds it
    Abgelehnt,  // the user did not take it over
    Unmoeglich, // no lock can be made at this place
};

SperrErgebnis Sperren(const QString& pfad)
{
    auto sperre = std::make_unique<QLockFile>(pfad);
    // The lock counts as long as its owner runs, however old it is; a lock
    // left behind by a copy of this machine that no longer runs is taken
    // over at once.
    sperre->setStaleLockTime(0);
    if (!sperre->tryLock(0)) {
        if (sperre->error() != QLockFile::LockFailedError)
            return SperrErgebnis::Unmoeglich;
        qint64 pid = 0;
        QString rechner;
        switch (Besitz(*sperre, pid, rechner)) {
        case SperrBesitz::Gehalten:
            return SperrErgebnis::Besetzt;
        case SperrBesitz::Unbekannt:
            if (!UebernehmenFragen(pfad, pid, rechner))
                return SperrErgebnis::Abgelehnt;
            break;
        case SperrBesitz::Verlassen:
            break;
        }
        // Two copies taking the same lock over at once: only the one that
        // holds the guard removes it, the other then finds the new lock.
        QLockFile wache(pfad + QStringLiteral(".rmlock"));
        if (!wache.tryLock(0))
            return wache.error() == QLockFile::LockFailedError ? SperrErgebnis::Besetzt : SperrErgebnis::Unmoeglich;
        sperre->removeStaleLockFile();
        if (!sperre->tryLock(0))
            return sperre->error() == QLockFile::LockFailedError ? SperrErgebnis::Besetzt : SperrErgebnis::Unmoeglich;
    }
    AppInstanz = std::move(sperre);
    return SperrErgebnis::Genommen;
}

}

bool Event_Opening()
{
    SperrErgebnis ergebnis = Sperren(SperrPfad());
    // A program folder where no lock can be made (read-only, full) takes it
    // in the one place that every copy on this machine shares.
    if (ergebnis == SperrErgebnis::Unmoeglich)
        ergebnis = Sperren(ErsatzSperrPfad());
    if (ergebnis == SperrErgebnis::Genommen)
        return true;
    AppInstanz.reset();
    if (ergebnis != SperrErgebnis::Abgelehnt)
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
    // A write beyond the file-size limit (ulimit -f) fails as any failed
    // write does (EFBIG) and is told as such; the signal's default would end
    // the program without a word, in the middle of its start or a save.
    std::signal(SIGXFSZ, SIG_IGN);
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
