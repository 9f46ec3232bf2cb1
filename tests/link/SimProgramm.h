#pragma once
// The board simulator as its own program on a pseudo-terminal, driven through
// its standard input and watched through what it echoes; the program finds it
// through a device folder that holds its link.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace SimProgramm {

inline void Laufen(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

inline bool LaufenBis(const std::function<bool()>& bed, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!bed()) {
        if (t.elapsed() > ms)
            return false;
        Laufen(10);
    }
    return true;
}

// The simulator program, driven through its standard input and watched
// through what it echoes.
class Simulator {
public:
    // Starts the simulator with its link at `link` and the given options
    // (reports every 200 ms, time 20 times faster unless said otherwise).
    bool Starten(const QString& link, const QStringList& optionen = {"--period", "200", "--speed", "20"})
    {
#ifdef KAVEL_BINARY_DIR
        const QString exe = QStringLiteral(KAVEL_BINARY_DIR "/tools/boardsim/kavel-boardsim");
#else
        const QString exe = QCoreApplication::applicationDirPath() + QStringLiteral("/tools/boardsim/kavel-boardsim");
#endif
        if (!QFileInfo::exists(exe))
            return false;
        QObject::connect(&mProc, &QProcess::readyReadStandardOutput, [this] {
            mRest += QString::fromUtf8(mProc.readAllStandardOutput());
            qsizetype i;
            while ((i = mRest.indexOf('\n')) >= 0) {
                Ausgabe << mRest.left(i);
                mRest.remove(0, i + 1);
            }
        });
        mProc.start(exe, QStringList{"--link", link} + optionen);
        if (!mProc.waitForStarted(5000))
            return false;
        return LaufenBis([this] { return Ausgabe.filter(QRegularExpression("^link ")).size() == 1; }, 5000);
    }
    ~Simulator()
    {
        if (mProc.state() != QProcess::NotRunning) {
            Befehl("quit");
            if (!mProc.waitForFinished(3000))
                mProc.kill();
            mProc.waitForFinished(1000);
        }
    }
    void Befehl(const QString& b)
    {
        mProc.write((b + "\n").toUtf8());
        mProc.waitForBytesWritten(1000);
    }
    // Its process, to be stopped and continued as a machine that stands still.
    qint64 Pid() const { return mProc.processId(); }
    // The pseudo-terminal's device, the first line the simulator prints.
    QString Geraet() const { return Ausgabe.isEmpty() ? QString() : Ausgabe.first(); }
    // Command lines the board received ("> ..."), single bytes as "byte n".
    QStringList Empfangen() const
    {
        QStringList z;
        for (const QString& s : Ausgabe)
            if (s.startsWith("> "))
                z << s.mid(2);
        return z;
    }
    bool Erhalten(const QString& zeile, int ms = 2000)
    {
        return LaufenBis([&] { return Empfangen().contains(zeile); }, ms);
    }
    // The board's own state line of its status command.
    QString Status()
    {
        const qsizetype n = Ausgabe.size();
        Befehl("status");
        LaufenBis([&] {
            for (qsizetype i = n; i < Ausgabe.size(); ++i)
                if (Ausgabe[i].startsWith("state "))
                    return true;
            return false;
        }, 2000);
        for (qsizetype i = Ausgabe.size() - 1; i >= n; --i)
            if (Ausgabe[i].startsWith("state "))
                return Ausgabe[i];
        return {};
    }

    QStringList Ausgabe;

private:
    QProcess mProc;
    QString mRest;
};

}
