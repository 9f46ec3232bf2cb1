#pragma once
// The signals with which the system ends a process (SIGTERM at a logout, a
// shutdown or a `kill`, SIGINT, SIGHUP) brought into the event loop: the
// handler only writes the signal's number to one end of a socket pair; a
// notifier on the other end calls the program's end where it is safe to do
// work. The signals that come after the first belong to its end, which goes
// on; only an end that has hung past its bound is cut short by one, and
// then the board is stopped first as at a crash. One watch at a time; it
// gives the signals back to their former handling when it goes.
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace App {

// A crash (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) leaves nothing of the
// program that may still run: its handler, with system calls alone, parks a
// run (the board's park, its report of Z up awaited on the port for a
// bounded time) and stops the board, then lets the signal end the process
// as it would have. Whichever thread crashed, the thread of the event loop
// is halted first, so that nothing else uses the board's port meanwhile,
// and one handler alone stops the board. Installed once, for the life of
// the process.
void AbsturzBeobachten();

class SignalEnde : public QObject {
public:
    // `ende` is called once, in the event loop, for the first of the signals.
    explicit SignalEnde(std::function<void()> ende, QObject* parent = nullptr);
    ~SignalEnde() override;
    // The signals are watched (the socket pair and the handlers are set up).
    bool Aktiv() const { return mNotifier != nullptr; }

private:
    void Gelesen();

    std::function<void()> mEnde;
    QSocketNotifier* mNotifier = nullptr;
    bool mGerufen = false;
};

}
