#pragma once
// The application object: refuses a second copy of the program, builds the
// main window, runs the event loop, and catches the errors nothing else
// handled (the machine is stopped, the run log written, the program ends).
#include <QApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace App {
inline constexpr const char* Titel = "Kavel";
inline constexpr int32_t VersionMajor = KAVEL_VERSION_MAJOR;
inline constexpr int32_t VersionMinor = KAVEL_VERSION_MINOR;
inline constexpr int32_t VersionPatch = KAVEL_VERSION_PATCH;

// ---- single instance ----
// The locks that prove this copy is the only one on its program folder:
// kernel locks (flock) on lock files, which the system lets go of when the
// process ends, however it ends; a lock file left behind by a copy that no
// longer runs holds nothing and needs no removing, also where its owner is
// another user. A lock file that this copy wrote is removed when it lets go.
class ProgrammSperre {
public:
    ProgrammSperre() = default;
    ProgrammSperre(const ProgrammSperre&) = delete;
    ProgrammSperre& operator=(const ProgrammSperre&) = delete;
    ~ProgrammSperre();
    // Holds the lock on `fd` (open on `pfad`) until this object goes; with
    // `eigen` the file is removed first, if it is still the one at `pfad`.
    void Halten(const QString& pfad, int fd, bool eigen);
    bool Leer() const { return mDateien.empty(); }

private:
    struct Datei {
        QString pfad;
        int fd;
        bool eigen;
    };
    std::vector<Datei> mDateien;
};
// Empty when this copy holds no lock.
inline std::unique_ptr<ProgrammSperre> AppInstanz;
// The lock file in the program folder: "Kavel.lock".
QString SperrPfad();
// The lock file in the one place that every copy on this machine shares: a
// file in /tmp named after the program folder, one per folder whatever the
// temporary folder of each copy.
QString ErsatzSperrPfad();
// Takes the locks of this program folder, in the folder and in the shared
// place, each where one can be made there: a copy whose folder could not
// hold its lock (read-only, full) is still met by a later start. A lock that
// a running copy holds in either place refuses the start: the user is told,
// and the answer is false (this copy must end with exit code 0). A lock file
// whose holder is gone is taken; in the program folder, one written on
// another machine, or unreadable, is named and taken only when the user says
// so ("Nein" answers false at once). Where no lock can be made in either
// place, the user is told which files and why, and the answer is false.
bool Event_Opening();
// Releases the lock, if this copy holds it.
void Event_Closing();

// ---- unhandled errors ----
// Stops the board, logs "RuntimeErr " + number + " " + message and one
// "Stack " line per entry, writes the run log and ends the program with exit
// code 0. Runs once: an error inside it only ends the program. Returns false.
bool Event_UnhandledException(int64_t nummer, const QString& meldung, const QStringList& stapel);
// The handler for an error object: its number (that of a system error, else
// 0) and message go to Event_UnhandledException.
void FehlerBehandeln(std::exception_ptr fehler);
// Why the program ends on request.
enum class EndeAnlass {
    Signal, // the system ends it (SIGTERM, SIGINT, SIGHUP): the window's close runs
    Fehler, // an unhandled error: the board is stopped and the run log written already; the window's close runs
    Fenster, // the user's close has run the window's closing sequence
    Anzeige, // the display has gone away (Qt ends the process through exit()): the window's close runs
};
// The one way the program ends on request, from wherever it stands (a box,
// the start-up, a wait for the board): every box that stands goes and every
// later one is answered with its default, each written to the run log; for
// a signal, the display gone and an error the window's closing sequence
// runs unasked (a run parked, the board stopped, what changed saved, the run
// log written), as it has for a close of the window, which ends here too. An end
// the system forces (a signal, the display gone, an error) waits for the
// board without an event loop (ModMaschine::OhneSchleife). Then the lock is
// released and the process ends with exit code 0 at once. A call while
// another is under way goes straight to the end, but for the display gone:
// the closing sequence it cut off is taken up where it stood.
void ProgrammBeenden(EndeAnlass anlass);
// Tests put their own end here: ProgrammBeenden then calls it instead of
// ending the process, and returns.
inline std::function<void()> Beenden;
// The call stack of the caller, one entry per frame.
QStringList Stapel();

// The application: every event goes through the unhandled-error handler.
class KavelApplication : public QApplication {
public:
    KavelApplication(int& argc, char** argv);
    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

// Creates the main window (not shown, start-up not run); the caller owns it.
QWidget* HauptfensterErstellen();

class SignalEnde;
// While the returned watch lives, a signal with which the system ends the
// process (SIGTERM, SIGINT, SIGHUP) ends the program through
// ProgrammBeenden, in the event loop (a box's own included); a second one
// ends the process at once, by the signal itself.
std::unique_ptr<SignalEnde> EndeSignaleBeobachten();

// Chooses Qt's own event dispatcher over glib's, before the application
// object is made (unless the environment chooses with QT_NO_GLIB). On xcb,
// glib's keeps the input that a pass without user input put aside (the
// program's passes between a machine operation's steps) until the next X
// event arrives: a close of the window in such a moment could wait, with
// nothing moving on the screen, for ever. Qt's own hands it on at the next
// full pass.
void EreignisVerteilerWaehlen();

// Runs the program; every way out ends with exit code 0.
int Starten(int argc, char** argv);
}
