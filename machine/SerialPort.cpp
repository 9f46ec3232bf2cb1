#include "machine/SerialPort.h"

#include <QTimer>
#include <array>
#include <poll.h>

namespace ModClass {

namespace {
// Rate numbers 0..15 in ascending order of the usual rates.
constexpr std::array<qint32, 16> BaudTabelle = {300,   600,   1200,  1800,  2400,  3600,
                                                 4800,  7200,  9600,  14400, 19200, 28800,
                                                 38400, 57600, 115200, 230400};
}

ClassSerialPort::ClassSerialPort(QObject* parent) : QObject(parent)
{
    // Queued: the port raises no second readyRead while one is being
    // emitted, so a handler that waits for the board inside the data event
    // would hear nothing. Run from the event loop instead, the data event may
    // run again inside such a wait. A Poll in between may have handled the
    // input already: then there is nothing to raise.
    connect(
        &mPort, &QSerialPort::readyRead, this,
        [this] {
            if (mPort.isOpen() && Ausstehend())
                DatenEreignis();
        },
        Qt::QueuedConnection);
    connect(&mPort, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        // A port that failed to open is answered by Verbinden itself.
        if (e == QSerialPort::NoError || e == QSerialPort::TimeoutError || !mPort.isOpen())
            return;
        if (FehlerEreignis)
            FehlerEreignis(int32_t(e), FehlerText());
    });
}

ClassSerialPort::~ClassSerialPort()
{
    DatenEmpfangen = nullptr;
    EmpfangWartet = nullptr;
    FehlerEreignis = nullptr;
    if (mPort.isOpen()) {
        if (OffenerPort == int(mPort.handle()))
            OffenerPort = -1;
        mPort.close();
    }
}

QString ClassSerialPort::FehlerText() const
{
    // Qt names the system's last error with the port's; a read that meets
    // the end of a device that has gone (the board unplugged, its simulator
    // ended: the line hung up) sets none, and the error named would be one
    // left over from elsewhere (a file that could not be made, a folder that
    // refused it).
    pollfd p{Handle(), 0, 0};
    if (p.fd >= 0 && ::poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)))
        return QStringLiteral("Gerät getrennt");
    return mPort.errorString();
}

bool ClassSerialPort::Einstellungen(int32_t baud, int32_t parity, int32_t bits, int32_t stopBits)
{
    if (baud < 0 || baud >= int32_t(BaudTabelle.size()))
        return false;
    QSerialPort::Parity p;
    switch (parity) {
    case 0: p = QSerialPort::NoParity; break;
    case 1: p = QSerialPort::OddParity; break;
    case 2: p = QSerialPort::EvenParity; break;
    default: return false;
    }
    QSerialPort::DataBits d;
    switch (bits) {
    case 0: d = QSerialPort::Data5; break;
    case 1: d = QSerialPort::Data6; break;
    case 2: d = QSerialPort::Data7; break;
    case 3: d = QSerialPort::Data8; break;
    default: return false;
    }
    QSerialPort::StopBits s;
    switch (stopBits) {
    case 0: s = QSerialPort::OneStop; break;
    case 1: s = QSerialPort::OneAndHalfStop; break;
    case 2: s = QSerialPort::TwoStop; break;
    default: return false;
    }
    mBaud = BaudTabelle[size_t(baud)];
    mParity = p;
    mBits = d;
    mStop = s;
    return true;
}

bool ClassSerialPort::Verbinden()
{
    // A connection still open ends as every other does, so what was
    // received over it is forgotten.
    Schliessen();
    mPort.setPortName(mPfad);
    if (!mPort.open(QIODevice::ReadWrite))
        return false;
    bool ok = mPort.setBaudRate(mBaud) && mPort.setParity(mParity) && mPort.setDataBits(mBits)
              && mPort.setStopBits(mStop) && mPort.setFlowControl(QSerialPort::NoFlowControl);
    if (!ok) {
        mPort.close();
        return false;
    }
    OffenerPort = int(mPort.handle());
    return true;
}

void ClassSerialPort::Schliessen()
{
    if (!mPort.isOpen())
        return;
    OffenerPort = -1;
    mPort.close();
    emit Geschlossen();
}

bool ClassSerialPort::Schreiben(const QByteArray& daten)
{
    if (!mPort.isOpen() || daten.isEmpty())
        return false;
    qint64 n = mPort.write(daten);
    if (n != daten.size())
        return false;
    // Real-time bytes (emergency stop, hold) must not wait in a buffer. The
    // hand-over fails only when the device refuses the bytes.
    return mPort.flush() && mPort.isOpen();
}

void ClassSerialPort::Flush()
{
    if (mPort.isOpen())
        mPort.flush();
}

void ClassSerialPort::Poll()
{
    if (!mPort.isOpen())
        return;
    if (Ausstehend()) {
        DatenEreignis();
        return;
    }
    // Fetches what the device holds; the handler runs at once when something
    // came.
    if (mPort.waitForReadyRead(0) && mPort.bytesAvailable() > 0)
        DatenEreignis();
}

void ClassSerialPort::DatenAbwarten(int ms)
{
    if (!mPort.isOpen())
        return;
    if (!Ausstehend() && !mPort.waitForReadyRead(std::max(0, ms)))
        return;
    if (mPort.isOpen() && Ausstehend())
        DatenEreignis();
}

QByteArray ClassSerialPort::Lesen(qint64 anzahl)
{
    if (!mPort.isOpen())
        return {};
    return mPort.read(anzahl);
}

QByteArray ClassSerialPort::LesenAlles()
{
    if (!mPort.isOpen())
        return {};
    return mPort.readAll();
}

void ClassSerialPort::DatenEreignis()
{
    // May run inside itself (a handler that waits for the board); the
    // receiver hands each line out exactly once, in order.
    if (DatenEmpfangen)
        DatenEmpfangen();
    emit DatenAngekommen();
    NachEreignisPruefen();
}

void ClassSerialPort::NachEreignisPruefen()
{
    // Unread bytes remain (they came while the handler ran, or it left them):
    // raise the event again from the event loop.
    if (mNachfrageGeplant || !mPort.isOpen() || !Ausstehend())
        return;
    mNachfrageGeplant = true;
    QTimer::singleShot(0, this, [this] {
        mNachfrageGeplant = false;
        if (mPort.isOpen() && Ausstehend())
            DatenEreignis();
    });
}

}
