#pragma once
// The same pacing as the milling run's by a bare client on the simulator's
// line: the device opened raw, two move lines written, both answers read
// with poll(). What the simulator and the pseudo-terminal allow on this
// machine, against which the program's streaming is measured.
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

namespace BlosserKlient {

// Processor time of the calling thread, seconds.
inline double ThreadCpuSekunden()
{
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// Coordinates of the form dd.dd with a last digit other than 0, so that each
// move line has the same length: "%TX12.34Y56.78" and CR, 15 bytes.
inline int32_t Koordinate(int64_t k)
{
    const int64_t n = k % 8000;
    return int32_t(10010 + 10 * (n + n / 9));
}

constexpr int ZeilenBytes = 15;
constexpr int AckBytes = 3; // "&" CR LF

inline QByteArray MoveZeile(int64_t k)
{
    auto mm = [](int32_t um) { return QByteArray::number(um / 1000) + '.' + QByteArray::number(um % 1000 / 10).rightJustified(2, '0'); };
    return "%TX" + mm(Koordinate(k)) + 'Y' + mm(Koordinate(k * 7 + 3)) + '\r';
}

// The same pacing by a bare client on the same line: the device opened raw,
// two move lines written, both answers read with poll(). Positions per
// second that the simulator and the pseudo-terminal allow on this machine;
// its processor time per position goes to cpuProPos.
struct Klientwerte {
    double rate = 0;
    double cpuProPos = 0;
};
inline Klientwerte Messen(const QString& pfad, int anzahl)
{
    const int fd = ::open(pfad.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    termios t{};
    tcgetattr(fd, &t);
    cfmakeraw(&t);
    tcsetattr(fd, TCSANOW, &t);
    tcflush(fd, TCIFLUSH);
    auto antworten = [fd](int n) {
        char buf[256];
        while (n > 0) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0)
                return false;
            const ssize_t r = ::read(fd, buf, sizeof buf);
            if (r <= 0)
                return false;
            n -= int(std::count(buf, buf + r, '&'));
        }
        return true;
    };
    const QByteArray erste = "%TX1.23Y4.56F1.0\r";
    bool ok = ::write(fd, erste.constData(), size_t(erste.size())) == erste.size() && antworten(1);
    const double cpu0 = ThreadCpuSekunden();
    QElapsedTimer uhr;
    uhr.start();
    for (int64_t k = 0; ok && k < anzahl; k += 2) {
        const QByteArray paar = MoveZeile(k) + MoveZeile(k + 1);
        ok = ::write(fd, paar.constData(), size_t(paar.size())) == paar.size() && antworten(2);
    }
    const double sek = double(uhr.nsecsElapsed()) / 1e9;
    const double cpu = ThreadCpuSekunden() - cpu0;
    ::close(fd);
    if (!ok || sek <= 0)
        return {};
    return {double(anzahl) / sek, cpu / double(anzahl)};
}

}
