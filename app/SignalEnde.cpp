#include "app/SignalEnde.h"

#include <QDebug>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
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
