#include "app/SignalEnde.h"

#include "app/KavelMaschine.h"
#include "core/ModDiverses_Lauf.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"

#include <QDebug>
#include <QSocketNotifier>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <time.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace App {

namespace {

// Ctrl+\ (SIGQUIT) is a user's end as Ctrl+C is: without a handler it would
// end the process with the machine moving.
constexpr std::array<int, 4> Signale{SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// [0] written by the handler, [1] read in the event loop.
int gPaar[2] = {-1, -1};
std::array<struct sigaction, Signale.size()> gVorher{};
// When the first signal came (monotonic clock, ms; 0 before it): the end is
// under way since then.
std::atomic<long long> gErstesMs{0};
static_assert(std::atomic<long long>::is_always_lock_free);

// The end a first signal starts takes this long at most: its park waits
// Kavel::Maschine::ParkGrenzeMs, a board that answers nothing ends the link
// within a second, the saves and the run log follow. A signal that comes
// later finds it hung.
constexpr long long EndeHaengtMs = 15000;

double MonoMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

pid_t Tid()
{
    return pid_t(::syscall(SYS_gettid));
}

// The thread of the event loop: everything that uses the board's port runs
// in it.
pid_t gHauptTid = 0;
// The signal that halts it while a handler in another thread stops the
// board; 0 while it is not set up.
int gAnhalteSignal = 0;
std::atomic<int> gAngehalten{0};
// The thread whose handler stops the board; 0 while none does. Taken once:
// the board is stopped by one handler, whichever thread crashed first.
std::atomic<pid_t> gStoppendeTid{0};
// The longest a handler waits for the thread of the event loop to halt.
constexpr double AnhaltenMs = 200;

// The thread of the event loop waits here for the end of the process, which
// the handler that stops the board brings about.
extern "C" void AnhalteHandler(int)
{
    gAngehalten.store(1);
    for (;;)
        ::pause();
}

void AnhaltenEinrichten()
{
    if (gAnhalteSignal)
        return;
    gHauptTid = Tid();
    struct sigaction sa {};
    sa.sa_handler = AnhalteHandler;
    sigemptyset(&sa.sa_mask);
    if (::sigaction(SIGRTMIN + 2, &sa, nullptr) == 0)
        gAnhalteSignal = SIGRTMIN + 2;
}

enum class Port { Genommen, Selbst, Anderer };

// The board's port for the handler of this thread alone. Where the thread
// of the event loop runs on beside it, its waits read the board's report of
// Z up away, its run writes the next line, its link closes the port: it is
// halted first, for the rest of the process. `Selbst`: this thread's handler
// has it already (a signal inside it); `Anderer`: another thread's has it.
Port PortNehmen()
{
    const pid_t ich = Tid();
    pid_t frei = 0;
    if (!gStoppendeTid.compare_exchange_strong(frei, ich))
        return frei == ich ? Port::Selbst : Port::Anderer;
    if (ich != gHauptTid && gAnhalteSignal) {
        ::syscall(SYS_tgkill, ::getpid(), gHauptTid, gAnhalteSignal);
        const double bis = MonoMs() + AnhaltenMs;
        while (!gAngehalten.load() && MonoMs() < bis) {
            const timespec kurz{0, 200 * 1000};
            ::nanosleep(&kurz, nullptr);
        }
    }
    return Port::Genommen;
}

void SignalGeben(int nr)
{
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    ::sigaction(nr, &sa, nullptr);
    ::raise(nr);
}

// Every byte of `b` to the board's device; false when it took them not.
bool AllesSchreiben(int fd, const char* b, size_t n)
{
    while (n > 0) {
        const ssize_t k = ::write(fd, b, n);
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0)
            return false;
        b += k;
        n -= size_t(k);
    }
    return true;
}

// Reads the board until it reports Z up after a park ("/P:3"), for at most
// `ms`; whatever else it says is passed over.
void AufParkWarten(int fd, double ms)
{
    static constexpr char Oben[] = "/P:3";
    size_t treffer = 0;
    const double ende = MonoMs() + ms;
    for (;;) {
        const double rest = ende - MonoMs();
        if (rest <= 0)
            return;
        pollfd p{fd, POLLIN, 0};
        const int r = ::poll(&p, 1, int(rest) + 1);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0 || !(p.revents & POLLIN))
            return;
        char puffer[256];
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n <= 0)
            return;
        for (ssize_t i = 0; i < n; ++i) {
            treffer = puffer[i] == Oben[treffer] ? treffer + 1 : (puffer[i] == Oben[0] ? 1 : 0);
            if (treffer == sizeof Oben - 1)
                return;
        }
    }
}

// Every signal whose default is a core dump is a crash.
constexpr std::array<int, 8> AbsturzSignale{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS, SIGXCPU};

// The board stopped from a handler, with system calls alone. A run's tool
// may stand in the material with the spindle or the laser on: the board
// parks it (a held machine let go first), and only once it reports Z up, or
// the park's time is over, is it stopped. A run parked already ("Pause")
// gets its stop at once: no second report of Z up comes.
void BoardStoppen()
{
    const int fd = ModClass::OffenerPort.load();
    if (fd < 0)
        return;
    if (ModDiverses::mLaufAktiv && !Kavel::Maschine::LaufGeparkt()) {
        const char park[] = {char(132), char(128)};
        const size_t losLassen = ModMaschine::MaschStatus() == ModMaschine::MasGestoppt ? 0 : 1;
        if (AllesSchreiben(fd, park + losLassen, sizeof park - losLassen))
            AufParkWarten(fd, Kavel::Maschine::ParkGrenzeMs);
    }
    const char stopp = char(133);
    AllesSchreiben(fd, &stopp, 1);
    ::tcdrain(fd);
}

// The first signal: nothing but a write that cannot block (a full pair
// already holds a signal that will be read). The ones after it belong to
// the same end (a closed terminal sends SIGHUP twice, a session's end
// SIGTERM and SIGHUP, a double Ctrl+C two SIGINTs), which goes on. Only an
// end that has hung is cut short: the board is stopped first, as at a
// crash, then the signal ends the process as if it had never been watched.
extern "C" void SignalHandler(int nr)
{
    const int gesichert = errno;
    const long long jetzt = std::max(1LL, (long long)MonoMs());
    long long erstes = 0;
    if (gErstesMs.compare_exchange_strong(erstes, jetzt)) {
        const char c = char(nr);
        [[maybe_unused]] const ssize_t n = ::write(gPaar[0], &c, 1);
    } else if (jetzt - erstes >= EndeHaengtMs && PortNehmen() == Port::Genommen) {
        BoardStoppen();
        SignalGeben(nr);
    }
    errno = gesichert;
}

extern "C" void AbsturzHandler(int nr)
{
    switch (PortNehmen()) {
    case Port::Genommen:
        BoardStoppen();
        break;
    case Port::Selbst:
        // A crash inside the stop: nothing more can be done.
        break;
    case Port::Anderer:
        // Another thread's handler stops the board and ends the process; a
        // return would only crash again, and end it before the stop.
        for (;;)
            ::pause();
    }
    SignalGeben(nr);
}

}

void AbsturzBeobachten()
{
    // A stack that ran over leaves none for the handler: it has its own.
    static char stapel[64 * 1024];
    stack_t st{};
    st.ss_sp = stapel;
    st.ss_size = sizeof stapel;
    ::sigaltstack(&st, nullptr);
    AnhaltenEinrichten();
    struct sigaction sa {};
    sa.sa_handler = AbsturzHandler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (const int s : AbsturzSignale)
        ::sigaction(s, &sa, nullptr);
}

SignalEnde::SignalEnde(std::function<void()> ende, QObject* parent) : QObject(parent), mEnde(std::move(ende))
{
    if (gPaar[0] >= 0) {
        qWarning() << "The end signals are already watched";
        return;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gPaar) != 0) {
        qWarning() << "No socket pair for the end signals";
        gPaar[0] = gPaar[1] = -1;
        return;
    }
    for (const int fd : gPaar)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    mNotifier = new QSocketNotifier(qintptr(gPaar[1]), QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, [this] { Gelesen(); });
    gErstesMs = 0;
    AnhaltenEinrichten();
    struct sigaction sa {};
    sa.sa_handler = SignalHandler;
    sigemptyset(&sa.sa_mask);
    // A system call that the signal interrupts goes on.
    sa.sa_flags = SA_RESTART;
    for (size_t i = 0; i < Signale.size(); ++i)
        ::sigaction(Signale[i], &sa, &gVorher[i]);
}

SignalEnde::~SignalEnde()
{
    if (!mNotifier)
        return;
    for (size_t i = 0; i < Signale.size(); ++i)
        ::sigaction(Signale[i], &gVorher[i], nullptr);
    delete mNotifier;
    mNotifier = nullptr;
    for (int& fd : gPaar) {
        ::close(fd);
        fd = -1;
    }
}

void SignalEnde::Gelesen()
{
    char puffer[16];
    while (::read(gPaar[1], puffer, sizeof puffer) > 0) {
    }
    // The signals after the first belong to its end; the pair is read once.
    if (mGerufen)
        return;
    mGerufen = true;
    if (mEnde)
        mEnde();
}

}
