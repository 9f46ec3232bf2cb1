#include "app/App.h"

#include "app/Kavel.h"
#include "app/KavelMaschine.h"
#include "app/SignalEnde.h"
#include "app/ModContCls.h"
#include "machine/ModMaschine_Link.h"
#include "core/BenutzerAenderung.h"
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
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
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
    // From here on no wait for the board runs an event loop: the process is
    // about to end, and with the display gone a loop would end it at once.
    if (anlass != EndeAnlass::Fenster)
        ModMaschine::OhneSchleife = true;
    // A call while the end is under way (an error in the closing sequence)
    // goes straight to the end. The display's loss is not such a call: it
    // comes from inside whatever ran (the user's close or a signal's end
    // waiting for the park too), which is never returned to.
    if (!ModDiverses::EndeErzwungen || anlass == EndeAnlass::Anzeige) {
        // No question holds the end up: those that stand go unanswered, and
        // every one still to come is answered with its default; both logged.
        if (!ModDiverses::EndeErzwungen)
            ModDiverses::MsgEndeErzwingen();
        // The window's closing sequence, also when the user's close stands
        // at a question: it then saves what it can and writes the run log.
        if (anlass != EndeAnlass::Fenster) {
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
        ModMaschine::OhneSchleife = false;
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

ProgrammSperre::~ProgrammSperre()
{
    for (auto d = mDateien.rbegin(); d != mDateien.rend(); ++d) {
        // Removed while still held: a copy that opened the file meanwhile
        // finds, once it holds it, that it is no longer the one at its name.
        struct stat offen {};
        struct stat dort {};
        if (d->eigen && ::fstat(d->fd, &offen) == 0 && ::lstat(QFile::encodeName(d->pfad).constData(), &dort) == 0
            && offen.st_dev == dort.st_dev && offen.st_ino == dort.st_ino)
            ::unlink(QFile::encodeName(d->pfad).constData());
        ::close(d->fd);
    }
}

void ProgrammSperre::Halten(const QString& pfad, int fd, bool eigen)
{
    mDateien.push_back({pfad, fd, eigen});
}

namespace {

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

// Whether the contents of a lock file that this copy now holds let it take
// the lock without asking. The kernel lock answers for this machine; what a
// copy on another machine holds (a program folder on a shared drive) only
// its contents say: the process, the program and the machine, one a line.
// An empty file names nobody.
bool InhaltUebernehmen(int fd, const QString& pfad)
{
    char puffer[512];
    const ssize_t n = ::pread(fd, puffer, sizeof puffer, 0);
    if (n == 0)
        return true;
    const QList<QByteArray> zeilen = QByteArray(puffer, n > 0 ? n : 0).split('\n');
    bool zahl = false;
    const qint64 pid = zeilen.value(0).toLongLong(&zahl);
    if (!zahl || pid <= 0)
        return UebernehmenFragen(pfad, 0, QString());
    const QString rechner = QString::fromUtf8(zeilen.value(2));
    if (!rechner.isEmpty() && rechner != QSysInfo::machineHostName())
        return UebernehmenFragen(pfad, pid, rechner);
    return true;
}

enum class SperrErgebnis {
    Genommen,   // this copy holds the lock now
    Besetzt,    // a running copy holds it
    Abgelehnt,  // the user did not take it over
    Unmoeglich, // no lock can be made at this place
};

// The owner of a file by name, else by number.
QString Benutzer(uid_t uid)
{
    if (const passwd* pw = ::getpwuid(uid))
        return QString::fromLocal8Bit(pw->pw_name);
    return QString::number(uid);
}

// Why no lock can be made at `pfad`, for the user.
QString OhneSperreGrund(const QString& pfad)
{
    using ModEingabe::Sprache;
    struct stat st {};
    if (::lstat(QFile::encodeName(pfad).constData(), &st) != 0)
        return Sprache(QStringLiteral("kann nicht angelegt werden (Ordner fehlt, schreibgeschützt oder voll)."),
                       QStringLiteral("cannot be made (folder missing, read-only or full)."));
    if (S_ISDIR(st.st_mode))
        return Sprache(QStringLiteral("ist ein Ordner, keine Sperre."), QStringLiteral("is a folder, not a lock."));
    if (!S_ISREG(st.st_mode))
        return Sprache(QStringLiteral("ist keine Datei, keine Sperre."), QStringLiteral("is no file, not a lock."));
    if (st.st_uid != ::geteuid())
        return Sprache(QStringLiteral("gehört dem Benutzer \"%1\", und dieser Benutzer darf sie nicht öffnen: ob "
                                      "sie noch gilt, kann hier nicht geprüft werden. Entfernen können sie nur "
                                      "jener Benutzer und der Verwalter des Rechners."),
                       QStringLiteral("belongs to the user \"%1\", and this user may not open it: whether it still "
                                      "holds cannot be checked here. Only that user and the computer's "
                                      "administrator can remove it."))
            .arg(Benutzer(st.st_uid));
    return Sprache(QStringLiteral("kann nicht geöffnet werden."), QStringLiteral("cannot be opened."));
}

// Takes the lock at `pfad`: a kernel lock on the file there, made if there
// is none. A file left behind is taken as it stands, neither emptied nor
// removed first, opened for reading only where this user may not write it
// (another user's in the shared place). `inhaltPruefen`: its contents may
// name a copy on another machine. `grund` says why none can be made.
SperrErgebnis Sperren(const QString& pfad, bool inhaltPruefen, ProgrammSperre& sperre, QString& grund)
{
    const QByteArray name = QFile::encodeName(pfad);
    // A link is followed nowhere (one put in the shared place could lead
    // to another's file); a pipe in the lock's place does not hold the open.
    const int art = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    // A holder that ends removes its file: the next try meets the new one.
    for (int versuch = 0; versuch < 20; ++versuch) {
        bool erstellt = true;
        bool schreibbar = true;
        int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | art, 0644);
        if (fd >= 0) {
            // Every user who starts the folder must be able to open it.
            ::fchmod(fd, 0644);
        } else if (errno == EEXIST) {
            erstellt = false;
            fd = ::open(name.constData(), O_RDWR | art);
            if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS || errno == EISDIR)) {
                schreibbar = false;
                fd = ::open(name.constData(), O_RDONLY | art);
            }
            if (fd < 0 && errno == ENOENT)
                continue;
        }
        if (fd < 0) {
            grund = OhneSperreGrund(pfad);
            return SperrErgebnis::Unmoeglich;
        }
        struct stat offen {};
        if (::fstat(fd, &offen) != 0 || !S_ISREG(offen.st_mode)) {
            ::close(fd);
            grund = OhneSperreGrund(pfad);
            return SperrErgebnis::Unmoeglich;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int fehler = errno;
            ::close(fd);
            if (fehler == EWOULDBLOCK)
                return SperrErgebnis::Besetzt;
            // A file system that keeps no locks: the file made here goes.
            if (erstellt)
                ::unlink(name.constData());
            grund = ModEingabe::Sprache(QStringLiteral("hält keine Sperre (das Dateisystem kennt keine)."),
                                        QStringLiteral("holds no lock (the file system keeps none)."));
            return SperrErgebnis::Unmoeglich;
        }
        struct stat dort {};
        if (::lstat(name.constData(), &dort) != 0 || dort.st_dev != offen.st_dev || dort.st_ino != offen.st_ino) {
            ::close(fd);
            continue;
        }
        if (!erstellt && inhaltPruefen && !InhaltUebernehmen(fd, pfad)) {
            ::close(fd);
            return SperrErgebnis::Abgelehnt;
        }
        // Whom the lock names, as far as it can be written (not where the
        // folder is full); the kernel lock holds all the same.
        if (schreibbar) {
            const QByteArray inhalt = QByteArray::number(QCoreApplication::applicationPid()) + '\n' + Titel + '\n'
                                      + QSysInfo::machineHostName().toUtf8() + '\n';
            [[maybe_unused]] const bool geschrieben =
                ::pwrite(fd, inhalt.constData(), size_t(inhalt.size()), 0) == inhalt.size()
                && ::ftruncate(fd, inhalt.size()) == 0;
        }
        sperre.Halten(pfad, fd, schreibbar);
        return SperrErgebnis::Genommen;
    }
    return SperrErgebnis::Besetzt;
}

}

namespace {

// The language the user chose, for the messages of the start: the window
// reads the settings only once this copy holds its lock. Read and nothing
// else: a refused copy must not touch the running copy's files.
void SpracheLesen()
{
    ModDiverses::PfadeSetzen(Kavel::ProgOrdner());
    ModDiverses::Dictionary d;
    if (ModDiverses::DictDateiLaden(d, ModDiverses::CfgDateiName(), QStringLiteral("Einstellungen"))
        == ModDiverses::enDateiStatus::Geladen)
        ModContCls::Cfg.Spr = std::clamp(d.intValue(QStringLiteral("Spr"), 0), 0, 1);
}

}

bool Event_Opening()
{
    using ModEingabe::Sprache;
    AppInstanz.reset();
    SpracheLesen();
    auto sperre = std::make_unique<ProgrammSperre>();
    QStringList ohne;
    // Both places, in this order, each where a lock can be made: a copy
    // whose folder could hold none at its start (read-only, full) holds the
    // shared one, where a later start meets it when its folder can; of two
    // starts at once, the first place both reach lets one through.
    const std::pair<QString, bool> orte[] = {{SperrPfad(), true}, {ErsatzSperrPfad(), false}};
    for (const auto& [pfad, imOrdner] : orte) {
        QString grund;
        switch (Sperren(pfad, imOrdner, *sperre, grund)) {
        case SperrErgebnis::Genommen:
            break;
        case SperrErgebnis::Unmoeglich:
            ohne << pfad + QStringLiteral("\n") + grund;
            break;
        case SperrErgebnis::Besetzt:
            // What this copy took goes before the message: a start meanwhile
            // meets the running copy, not this one.
            sperre.reset();
            ModDiverses::Msg(Sprache(QStringLiteral("Kavel läuft bereits, es darf nur einmal gestartet werden !"),
                                     QStringLiteral("You cannot have more than one copy of this app running!")),
                             QString(), ModDiverses::MsgOK);
            return false;
        case SperrErgebnis::Abgelehnt:
            return false;
        }
    }
    if (sperre->Leer()) {
        const QString cr = QStringLiteral("\n");
        ModDiverses::Msg(Sprache(QStringLiteral("Kavel kann keine Sperre nehmen, die einen zweiten Start dieses "
                                                "Programmordners abweist:"),
                                 QStringLiteral("Kavel can take no lock that refuses a second start of this program "
                                                "folder:"))
                             + cr + cr + ohne.join(cr + cr) + cr + cr
                             + Sprache(QStringLiteral("Kavel wird beendet."), QStringLiteral("Kavel ends.")),
                         QString(), ModDiverses::MsgOK);
        return false;
    }
    AppInstanz = std::move(sperre);
    return true;
}

void Event_Closing()
{
    AppInstanz.reset();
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
    // The board is stopped first, whatever fails afterwards: a run is
    // parked, its report of Z up read straight from the port (no event loop
    // runs more of what failed), then the emergency stop. Waits for the
    // board that are still running end at their next pass.
    ModMaschine::OhneSchleife = true;
    Kavel::Maschine::MaschineStoppen({});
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

namespace {
// The program's own way out has run: an exit() after it ends nothing more.
bool gEndeGelaufen = false;

// Qt ends the process with exit() when the display's connection breaks (the
// X server gone: a logout, a crashed desktop, a dropped remote session),
// wherever the program stands: in the main loop, a box, a wait for the
// board, or the end of a signal or a close that waited for the park. The
// process still has its memory and the board's port; the program's one end
// runs from here, without an event loop, and never returns into exit().
extern "C" void AnzeigeWegBeenden()
{
    if (gEndeGelaufen)
        return;
    gEndeGelaufen = true;
    Kavel::AnzeigeWeg = true;
    ModContCls::Protokoll(QStringLiteral("Anzeige weg"));
    ProgrammBeenden(EndeAnlass::Anzeige);
}

// Qt says that the display's connection broke just before it calls exit():
// the end runs from here while everything the program made still stands.
// exit() itself remains for a break that comes another way.
QtMessageHandler gMeldungenVorher = nullptr;
void Meldung(QtMsgType typ, const QMessageLogContext& wo, const QString& text)
{
    if (gMeldungenVorher)
        gMeldungenVorher(typ, wo, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(typ, wo, text)));
    if (typ == QtWarningMsg && text.startsWith(QLatin1String("The X11 connection broke")))
        AnzeigeWegBeenden();
}
}

void EreignisVerteilerWaehlen()
{
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
}

int Starten(int argc, char** argv)
{
    EreignisVerteilerWaehlen();
    std::set_terminate(TerminateHandler);
    // A write beyond the file-size limit (ulimit -f) fails as any failed
    // write does (EFBIG) and is told as such; the signal's default would end
    // the program without a word, in the middle of its start or a save.
    std::signal(SIGXFSZ, SIG_IGN);
    // So does a write to a connection whose other end is gone: the display's,
    // when its server was killed. The signal's default would end the program
    // there, a run neither parked nor the board stopped; the failed write
    // lets the display's end be noticed and taken through the program's end.
    std::signal(SIGPIPE, SIG_IGN);
    KavelApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(Titel));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionPatch));
    KeyState::FilterInstallieren();
    ModContCls::MonoSchriftEinrichten();
    // The display's end, the exit hook and a crash are watched before the
    // first box the program can show (the lock's, the start's): a display
    // lost under one ends through the program's end too, and a crash while
    // the start's box stands (the board linked meanwhile) still stops the
    // board. What the end's waits make later is made now.
    ModMaschine::EndeVorbereiten();
    std::atexit(AnzeigeWegBeenden);
    gMeldungenVorher = qInstallMessageHandler(Meldung);
    AbsturzBeobachten();

    if (!Event_Opening()) {
        // A copy refused ends here, its return no display's end.
        gEndeGelaufen = true;
        return 0;
    }
    {
        Kavel::Kavel fenster;
        // A logout, a shutdown or a `kill` ends the program through the
        // window's closing sequence: a run is parked and the board stopped.
        const auto signale = EndeSignaleBeobachten();
        // A close ends the process where it comes, also inside a wait: the
        // main loop is never returned to without a window.
        Kavel::NachDemSchliessen = [] { ProgrammBeenden(EndeAnlass::Fenster); };
        try {
            fenster.Event_Opening();
        } catch (...) {
            FehlerBehandeln(std::current_exception());
        }
        // Registered again once the start is done, so that an exit() from
        // here on runs it before the destructors of what the start made; it
        // runs once, whichever registration comes first.
        std::atexit(AnzeigeWegBeenden);
        app.exec();
        Kavel::NachDemSchliessen = nullptr;
    }
    gEndeGelaufen = true;
    Event_Closing();
    return 0;
}

}
