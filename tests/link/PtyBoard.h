#pragma once
// The board's side of a real pseudo-terminal, played by the test in the same
// thread: a socket notifier on the master side receives what the program
// writes (also while the program waits in a nested event loop) and answers
// through a script. No part of the serial line is mocked.
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

class PtyBoard {
public:
    PtyBoard()
    {
        mMaster = posix_openpt(O_RDWR | O_NOCTTY);
        if (mMaster < 0)
            return;
        grantpt(mMaster);
        unlockpt(mMaster);
        mSlave = QString::fromLocal8Bit(ptsname(mMaster));
        ::chmod(mSlave.toLocal8Bit().constData(), 0666);
        fcntl(mMaster, F_SETFL, fcntl(mMaster, F_GETFL) | O_NONBLOCK);
        mNotifier = std::make_unique<QSocketNotifier>(mMaster, QSocketNotifier::Read);
        QObject::connect(mNotifier.get(), &QSocketNotifier::activated, [this] { Lesen(); });
        mPause.setSingleShot(true);
        mPause.setInterval(20);
        QObject::connect(&mPause, &QTimer::timeout, [this] {
            if (mNotifier)
                mNotifier->setEnabled(true);
        });
        mReport.setInterval(100);
        QObject::connect(&mReport, &QTimer::timeout, [this] {
            if (!mReportZeile.isEmpty())
                Senden(mReportZeile);
        });
    }
    ~PtyBoard()
    {
        mReport.stop();
        mNotifier.reset();
        if (mMaster >= 0)
            ::close(mMaster);
    }

    bool Ok() const { return mMaster >= 0 && !mSlave.isEmpty(); }
    QString SlavePfad() const { return mSlave; }
    // A device folder holding "ttyUSB0" as a link to the slave side.
    QString DevOrdnerMitLink(const QString& name = QStringLiteral("ttyUSB0"))
    {
        if (!mDir)
            mDir = std::make_unique<QTemporaryDir>();
        QString link = mDir->path() + QLatin1Char('/') + name;
        ::unlink(link.toLocal8Bit().constData());
        ::symlink(mSlave.toLocal8Bit().constData(), link.toLocal8Bit().constData());
        return mDir->path() + QLatin1Char('/');
    }

    void Senden(const QByteArray& b)
    {
        if (mMaster >= 0 && !b.isEmpty())
            (void)!::write(mMaster, b.constData(), size_t(b.size()));
    }
    void Senden(const char* s) { Senden(QByteArray(s)); }

    // Runs f after ms milliseconds, unless the board is gone by then: a
    // scripted reply never outlives the test that set it up.
    void Spaeter(int ms, std::function<void()> f) { QTimer::singleShot(ms, &mKontext, std::move(f)); }

    // Sends this report line every 100 ms (empty: none).
    void Berichten(const QByteArray& zeile)
    {
        mReportZeile = zeile;
        if (zeile.isEmpty())
            mReport.stop();
        else
            mReport.start();
    }

    // Every byte the program wrote, in order.
    QByteArray Alles;
    // The command lines (without CR), in order.
    QStringList Zeilen;
    // The single bytes written alone (128..255 and "~").
    QList<int> Bytes;
    // Answer to a command line; default "&".
    std::function<QByteArray(const QString&)> Antwort = [](const QString&) { return QByteArray("&\r"); };
    // Reaction to a single byte.
    std::function<void(int)> ByteEmpfangen;

    // Runs the event loop for ms milliseconds.
    static void Laufen(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Runs the event loop until the condition holds or ms have passed.
    static bool LaufenBis(const std::function<bool()>& bed, int ms = 3000)
    {
        QElapsedTimer t;
        t.start();
        while (!bed()) {
            if (t.elapsed() > ms)
                return false;
            QEventLoop loop;
            QTimer::singleShot(5, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return true;
    }

private:
    void Lesen()
    {
        char buf[256];
        for (;;) {
            ssize_t n = ::read(mMaster, buf, sizeof buf);
            if (n < 0 && errno == EIO) {
                // No slave open (the program closed the port): look again
                // a little later instead of spinning.
                mNotifier->setEnabled(false);
                mPause.start();
                break;
            }
            if (n <= 0)
                break;
            for (ssize_t i = 0; i < n; ++i) {
                auto c = uint8_t(buf[i]);
                Alles.append(char(c));
                if (c >= 128 || c == '~') {
                    Bytes.append(int(c));
                    if (ByteEmpfangen)
                        ByteEmpfangen(int(c));
                } else if (c == 13) {
                    QString z = QString::fromLatin1(mZeile);
                    mZeile.clear();
                    Zeilen.append(z);
                    if (Antwort)
                        Senden(Antwort(z));
                } else {
                    mZeile.append(char(c));
                }
            }
        }
    }

    int mMaster = -1;
    QString mSlave;
    QByteArray mZeile;
    std::unique_ptr<QSocketNotifier> mNotifier;
    std::unique_ptr<QTemporaryDir> mDir;
    QTimer mReport;
    QTimer mPause;
    QObject mKontext; // owns the pending scripted replies
    QByteArray mReportZeile;
};
