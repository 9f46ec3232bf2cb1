#include "app/SignalEnde.h"

#include "app/KavelMaschine.h"
#include "core/ModDiverses_Lauf.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"

#include <QDebug>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <time.h>
#include <sys/socket.h>
#include <unistd.h>

namespace App {

namespace {

constexpr std::array<int, 3> Signale{SIGTERM, SIGINT, SIGHUP};

// [0] written by the handler, [1] read in the event loop.
int gPaar[2] = {-1, -1};
std::array<struct sigaction, Signale.size()> gVorher{};
// A first signal has come: the end is under way.
volatile sig_atomic_t gGekommen = 0;

// The first signal: nothing but a write that cannot block (a full pair
// already holds a signal that will be read). A second one is not kept
// waiting for the end under way: it ends the process as if it had never
// been watched.
extern "C" void SignalHandler(int nr)
{
    const int gesichert = errno;
    if (gGekommen) {
        struct sigaction sa {};
        sa.sa_handler = SIG_DFL;
        sigemptyset(&sa.sa_mask);
        ::sigaction(nr, &sa, nullptr);
        ::raise(nr);
        errno = gesichert;
        return;
    }
    gGekommen = 1;
    const char c = char(nr);
    [[maybe_unused]] const ssize_t n = ::write(gPaar[0], &c, 1);
    errno = gesichert;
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

double MonoMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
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

constexpr std::array<int, 5> AbsturzSignale{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

extern "C" void AbsturzHandler(int nr)
{
    const int fd = ModClass::OffenerPort.load();
    if (fd >= 0) {
        // A run's tool may stand in the material with the spindle on: the
        // board parks it (a held machine let go first), and only once it
        // reports Z up, or the park's time is over, is it stopped.
        if (ModDiverses::mLaufAktiv) {
            const char park[] = {char(132), char(128)};
            const size_t losLassen = ModMaschine::MaschStatus() == ModMaschine::MasGestoppt ? 0 : 1;
            if (AllesSchreiben(fd, park + losLassen, sizeof park - losLassen))
                AufParkWarten(fd, Kavel::Maschine::ParkGrenzeMs);
        }
        const char stopp = char(133);
        AllesSchreiben(fd, &stopp, 1);
        ::tcdrain(fd);
    }
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    ::sigaction(nr, &sa, nullptr);
    ::raise(nr);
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
    gGekommen = 0;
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
    // The handler ends the process at a second signal; the pair is read once.
    if (mGerufen)
        return;
    mGerufen = true;
    if (mEnde)
        mEnde();
}

}
