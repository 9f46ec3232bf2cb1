#pragma once
// The serial connection to the controller board, on QSerialPort.
//
// Line settings are given as the four small numbers the program has always
// used (rate 14, parity 0, data bits 3, stop bits 2 for the board: 115200 baud,
// no parity, 8 data bits, 2 stop bits); they apply at the next Verbinden.
// Bytes go out raw and unchanged; nothing is ever encoded as text here.
//
// The data-received event (DatenEmpfangen) runs when input arrives and again,
// at the latest on the next Poll, while unread bytes remain. It runs from the
// event loop, so it also runs inside a wait that a handler of the event
// started. The error event
// (FehlerEreignis) runs for a line or device error of the open port, once per
// error; its handler is expected to close the port, since a device that is
// gone keeps raising errors as fast as they can be fetched.
#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>

namespace ModClass {

// The descriptor of the device the program's port has open, -1 while it
// is closed: for a crash handler, which may read nothing else.
inline std::atomic<int> OffenerPort{-1};

class ClassSerialPort : public QObject {
    Q_OBJECT
public:
    explicit ClassSerialPort(QObject* parent = nullptr);
    ~ClassSerialPort() override;

    // The four line settings; false when one of them has no meaning.
    bool Einstellungen(int32_t baud, int32_t parity, int32_t bits, int32_t stopBits);
    // The device by path ("/dev/ttyUSB0").
    void Geraet(const QString& pfad) { mPfad = pfad; }
    QString Geraet() const { return mPfad; }

    // Opens the device with the settings. False on an I/O error; the port then
    // stays closed.
    bool Verbinden();
    void Schliessen();
    bool IstOffen() const { return mPort.isOpen(); }

    // Writes the bytes and hands them to the device at once. True only when all
    // bytes went out; a closed port (or one whose device has gone) writes
    // nothing and answers false.
    bool Schreiben(const QByteArray& daten);
    bool SchreibeByte(uint8_t b) { return Schreiben(QByteArray(1, char(b))); }
    void Flush();
    // Fetches waiting input; when unread input is there (or lines wait in the
    // receiver), the data-received event runs before Poll returns.
    void Poll();
    qint64 BytesVerfuegbar() const { return mPort.isOpen() ? mPort.bytesAvailable() : 0; }
    // Input is waiting to be handled: unread bytes, or lines the receiver
    // has read and not yet handled (a handler of an earlier line waits).
    bool Ausstehend() const { return BytesVerfuegbar() > 0 || (EmpfangWartet && EmpfangWartet()); }
    // Blocks up to `ms` for input, without an event loop, and hands what
    // came to the data-received event.
    void DatenAbwarten(int ms);
    // The device's file descriptor, -1 while closed: for the last bytes of a
    // process that can no longer run any of this.
    int Handle() const { return mPort.isOpen() ? int(mPort.handle()) : -1; }
    QByteArray Lesen(qint64 anzahl);
    QByteArray LesenAlles();

    // What the port met last, for the run log: "Gerät getrennt" once its
    // device has hung up.
    QString FehlerText() const;

    // Data-received handler: the driver's receiver.
    std::function<void()> DatenEmpfangen;
    // True while the receiver holds lines it has not handled yet.
    std::function<bool()> EmpfangWartet;
    // Error handler: error number and message.
    std::function<void(int32_t, const QString&)> FehlerEreignis;

    QSerialPort& Port() { return mPort; }

signals:
    // Raised after every run of the data-received handler, so that waits wake.
    void DatenAngekommen();
    // Raised when an open port is closed: nothing more can arrive.
    void Geschlossen();

private:
    void DatenEreignis();
    void NachEreignisPruefen();

    QSerialPort mPort;
    QString mPfad;
    qint32 mBaud = 115200;
    QSerialPort::Parity mParity = QSerialPort::NoParity;
    QSerialPort::DataBits mBits = QSerialPort::Data8;
    QSerialPort::StopBits mStop = QSerialPort::TwoStop;
    bool mNachfrageGeplant = false;
};

}
