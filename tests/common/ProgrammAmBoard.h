#pragma once
// The built program as a user starts it, on the board simulator program: a
// program folder of its own (a copy of the built executable and a machine on
// the board's driver), the simulator logging what the board receives, the
// program offscreen or on an X server of its own (Xvfb with openbox), where
// xdotool works its window with the mouse and keys as a user does. What the
// board received is read back from the simulator's log; everything started
// here ends with the fixture.
#include "common/DateiHilfe.h"
#include "link/SimProgramm.h"
#include "machine/ModMaschine.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ProgrammTest {

// The simulator's log: every line and byte it received ("> ...") and every
// line it sent ("< ..."), in order, without their times.
inline QStringList BoardLog(const QString& pfad)
{
    QStringList z;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return z;
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        const QString s = QString::fromUtf8(zeile).trimmed();
        const qsizetype leer = s.indexOf(u' ');
        if (leer > 0)
            z << s.mid(leer + 1);
    }
    return z;
}

// Where `text` stands in `z` from `ab` on; -1 when it does not.
inline qsizetype Stelle(const QStringList& z, const QString& text, qsizetype ab = 0)
{
    return ab < 0 ? -1 : z.indexOf(text, ab);
}

// The end of a run in the board's log, from the run's first position on:
// a park (byte 128, a held machine let go first with 132), the board's
// report of Z up, then the stop (133); the run begins with `beginn` (the
// spindle's start, or a laser's first "on"); spindle, coolant and laser are not
// switched off by a line from the job's first move until Z is up, and
// nothing moves after the park.
inline void ParkDannStopp(const QStringList& log, bool gehalten, const QString& beginn = QStringLiteral("> >P100"))
{
    const qsizetype ein = Stelle(log, beginn);
    ASSERT_GE(ein, 0) << "no run in the log";
    const qsizetype park = Stelle(log, QStringLiteral("> byte 128"), ein);
    ASSERT_GT(park, ein) << log.mid(ein).join(" | ").toStdString();
    if (gehalten) {
        const qsizetype weiter = log.lastIndexOf(QStringLiteral("> byte 132"), park);
        EXPECT_GT(weiter, Stelle(log, QStringLiteral("> byte 131"), ein)) << "the held machine was not let go";
    }
    const qsizetype oben = Stelle(log, QStringLiteral("< /P:3"), park);
    ASSERT_GT(oben, park) << log.mid(park).join(" | ").toStdString();
    const qsizetype stopp = Stelle(log, QStringLiteral("> byte 133"), ein);
    EXPECT_GT(stopp, oben) << "the board was stopped before it reported Z up";
    const qsizetype zug = log.indexOf(QRegularExpression(QStringLiteral("> %.*")), ein);
    for (qsizetype i = zug < 0 ? ein : zug; i < oben; ++i) {
        const QString& z = log[i];
        EXPECT_FALSE(z == "> >P0" || z == "> >K0" || z == "> >A") << i << ": " << z.toStdString();
    }
    for (qsizetype i = park; i < log.size(); ++i)
        EXPECT_FALSE(log[i].startsWith(QStringLiteral("> %"))) << "a move after the park: " << log[i].toStdString();
}

// A process of the test that is ended with the test.
class Prozess {
public:
    ~Prozess()
    {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
        }
    }
    QProcess p;
};

// xdotool on the test's display: what it printed.
inline QString Xdo(const QProcessEnvironment& env, const QStringList& args)
{
    QProcess x;
    x.setProcessEnvironment(env);
    x.start(QStringLiteral("xdotool"), args);
    if (!x.waitForFinished(10000)) {
        x.kill();
        x.waitForFinished(1000);
    }
    return QString::fromLocal8Bit(x.readAllStandardOutput()).trimmed();
}

class ProgrammAmBoard {
public:
    // The program folder `tmp/cnc/prog` with the built program and a
    // machine file of `maschine`'s lines on the board's driver at ttyUSB0,
    // and the simulator started with `simOptionen` and its log.
    void Vorbereiten(const QByteArray& maschine, QStringList simOptionen)
    {
        ASSERT_TRUE(tmp.isValid());
        prog = tmp.path() + QStringLiteral("/cnc/prog");
        dev = tmp.path() + QStringLiteral("/kaveldev");
        log = tmp.path() + QStringLiteral("/board.log");
        for (const QString& d : {prog + QStringLiteral("/Dat"), dev, tmp.path() + QStringLiteral("/home"),
                                 tmp.path() + QStringLiteral("/tmp"), tmp.path() + QStringLiteral("/wm")})
            ASSERT_TRUE(QDir().mkpath(d));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KAVEL_BINARY_DIR "/Kavel"), prog + QStringLiteral("/Kavel")));
        QFile::setPermissions(prog + QStringLiteral("/Kavel"), QFileDevice::ExeOwner | QFileDevice::ReadOwner);
        TestHilfe::DateiSchreiben(prog + QStringLiteral("/Dat/Maschine_1.dat"),
                                  "Kavel_Maschine:---\n"
                                      + (maschine.contains("_VfW:") ? QByteArray()
                                                                    : QByteArray("X_VfW:2000000\nY_VfW:2000000\n"))
                                      + maschine + "Drv:1\nCmN:ttyUSB0\nEND----:---\n");
        ASSERT_TRUE(sim.Starten(dev + QStringLiteral("/ttyUSB0"), simOptionen << "--log" << log));
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), tmp.path() + QStringLiteral("/home"));
        env.insert(QStringLiteral("TMPDIR"), tmp.path() + QStringLiteral("/tmp"));
        env.insert(QString::fromLatin1(ModMaschine::DevOrdnerVariable), dev);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }

    // Xvfb on a display it picks, with openbox; false where one of them or
    // xdotool or xprop is not installed (the test is skipped then).
    bool XDa() const
    {
        for (const char* p : {"Xvfb", "openbox", "xdotool", "xprop"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(p)).isEmpty())
                return false;
        return true;
    }
    void XStarten()
    {
        // Tests that run at the same time start and end X servers of their
        // own: a display number handed on while the server that had it is
        // still ending loses its socket with that server, and openbox (the
        // first to connect) cannot open it. Such a server is given up and
        // another one started.
        for (int versuch = 0; versuch < 5; ++versuch) {
            server.p.start(QStringLiteral("Xvfb"),
                           {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
            ASSERT_TRUE(server.p.waitForStarted(5000));
            QByteArray nummer;
            while (!nummer.contains('\n') && server.p.waitForReadyRead(10000))
                nummer += server.p.readAllStandardOutput();
            ASSERT_TRUE(!nummer.trimmed().isEmpty()) << "Xvfb gave no display";
            env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(nummer.trimmed()));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            // The window manager keeps its files (its log, open while it
            // runs) in a home of its own: the program's home may be made
            // read-only under it.
            QProcessEnvironment wmEnv = env;
            wmEnv.insert(QStringLiteral("HOME"), tmp.path() + QStringLiteral("/wm"));
            wm.p.setProcessEnvironment(wmEnv);
            wm.p.setProcessChannelMode(QProcess::MergedChannels);
            wm.p.start(QStringLiteral("openbox"), {});
            ASSERT_TRUE(wm.p.waitForStarted(5000));
            if (!wm.p.waitForFinished(1500))
                return;
            const QByteArray warum = wm.p.readAll();
            server.p.kill();
            server.p.waitForFinished(5000);
            if (versuch == 4)
                FAIL() << "openbox did not start: " << warum.toStdString();
        }
    }

    // The program started in its folder with `argumente`; on the X server
    // its window is awaited.
    void Starten(const QStringList& argumente = {})
    {
        kavel.p.setProcessEnvironment(env);
        kavel.p.setWorkingDirectory(prog);
        kavel.p.setProcessChannelMode(QProcess::MergedChannels);
        if (vorne.isEmpty())
            kavel.p.start(prog + QStringLiteral("/Kavel"), argumente);
        else
            kavel.p.start(vorne.first(), vorne.mid(1) << prog + QStringLiteral("/Kavel") << argumente);
        ASSERT_TRUE(kavel.p.waitForStarted(5000));
        pid = QString::number(kavel.p.processId());
        if (!env.contains(QStringLiteral("DISPLAY")) || env.value(QStringLiteral("QT_QPA_PLATFORM")) != "xcb")
            return;
        // A box that comes up with the window bears the program's name, too,
        // in the moment its own window is made: the main window is the one
        // that stands over no other.
        ASSERT_TRUE(SimProgramm::LaufenBis(
            [&] {
                fenster.clear();
                for (const QString& w :
                     Xdo(env, {"search", "--onlyvisible", "--pid", pid, "--name", "^Kavel"}).split(u'\n'))
                    if (!w.isEmpty() && !UeberAnderem(w) && fenster.isEmpty())
                        fenster = w;
                return !fenster.isEmpty();
            },
            60000))
            << "the window did not appear: " << kavel.p.readAll().toStdString();
    }

    // Whether window `w` stands over another one (a box over the main window).
    bool UeberAnderem(const QString& w) const
    {
        QProcess x;
        x.setProcessEnvironment(env);
        x.start(QStringLiteral("xprop"), {"-id", w, "WM_TRANSIENT_FOR"});
        if (!x.waitForFinished(10000)) {
            x.kill();
            x.waitForFinished(1000);
        }
        return x.readAllStandardOutput().contains("window id");
    }

    // Where `text` stands in the board's log from `ab` on; -1 when it does not.
    qsizetype ImLog(const QString& text, qsizetype ab = 0) const { return Stelle(BoardLog(log), text, ab); }
    // The connection test has uploaded the machine (its last setting is $P).
    bool Verbunden(int ms = 30000) const
    {
        return SimProgramm::LaufenBis(
            [&] { return !BoardLog(log).filter(QRegularExpression(QStringLiteral("^> \\$P"))).isEmpty(); }, ms);
    }

    void Klick(int x, int y) const
    {
        Xdo(env, {"mousemove", "--window", fenster, QString::number(x), QString::number(y), "click", "1"});
    }
    // A box of the program (every window of it but the main one) within
    // `ms`; empty when none came.
    QString Box(int ms) const
    {
        QString box;
        SimProgramm::LaufenBis(
            [&] {
                for (const QString& w : Xdo(env, {"search", "--onlyvisible", "--pid", pid}).split(u'\n'))
                    if (!w.isEmpty() && w != fenster && !Xdo(env, {"getwindowname", w}).isEmpty())
                        box = w;
                return !box.isEmpty();
            },
            ms);
        return box;
    }
    // A box of the program answered with Return, its default button; false
    // when none came within `ms` or it did not go. A box takes no key in its
    // first moments on the screen (one meant for what stood there before is
    // dropped), and a box found at once is often in them: a Return it did
    // not take is given again, as a user presses again, while it stands.
    bool Antworten(int ms) const
    {
        const QString box = Box(ms);
        if (box.isEmpty())
            return false;
        return SimProgramm::LaufenBis(
            [&] {
                Xdo(env, {"windowactivate", "--sync", box});
                Xdo(env, {"key", "--clearmodifiers", "Return"});
                return SimProgramm::LaufenBis(
                    [&] { return !Xdo(env, {"search", "--onlyvisible", "--pid", pid}).split(u'\n').contains(box); },
                    1000);
            },
            10000);
    }
    // A click that asks a question: clicked again until the question comes
    // (a click while the window still ends a box's modal state is lost; one
    // while the question is on its way is blocked by it).
    bool Frage(int x, int y) const
    {
        for (int i = 0; i < 10; ++i) {
            Klick(x, y);
            if (Antworten(3000))
                return true;
        }
        return false;
    }

    // A run started as a user starts it, with the mouse and Return: the
    // milling menu, homing, "Fräsen Alles", the start, the tool's
    // measurement and "Fräsen Start", each box answered with its default
    // button; back once the planner is full and the board reports the tool
    // in the material (the project `fahrt.Kavel`: its work zero lies 30 mm
    // below the top, its cut 0.97 mm deeper). A laser run (`laser`, the
    // project `laser.Kavel`) is in the cut once its laser is on and the
    // first moves sent.
    void LaufBisInDenSchnitt(bool laser = false)
    {
        // The connection test has uploaded the machine and let the board go.
        ASSERT_TRUE(SimProgramm::LaufenBis([&] { return ImLog("> ~", ImLog("> $P0")) >= 0; }, 30000))
            << BoardLog(log).join(" | ").toStdString();
        // The milling menu and the homing.
        Klick(317, 14);
        ASSERT_TRUE(SimProgramm::LaufenBis(
            [&] {
                Klick(67, 89);
                return SimProgramm::LaufenBis([&] { return ImLog("> %RZ") >= 0; }, 1000);
            },
            30000))
            << "no homing";
        ASSERT_TRUE(SimProgramm::LaufenBis([&] { return ImLog("< /I", ImLog("> %RX")) >= 0; }, 30000))
            << "no homing: " << BoardLog(log).join(" | ").toStdString();
        // "Fräsen Alles" is enabled once the program has the board's report;
        // the start asks for the tool.
        bool gestartet = false;
        for (int i = 0; i < 10 && !gestartet; ++i) {
            Klick(67, 168);
            Klick(67, 520);
            gestartet = Antworten(3000);
        }
        ASSERT_TRUE(gestartet) << "the run did not start";
        // A laser's first tool is a change of tool, told first.
        if (laser) {
            ASSERT_TRUE(Antworten(5000)) << "no word of the tool change";
        }
        // The tool's length, measured on "Automatisch" after its question.
        ASSERT_TRUE(Frage(70, 413)) << "no question before the measurement";
        ASSERT_TRUE(SimProgramm::LaufenBis([&] { return ImLog("< &", ImLog("> %K100,5")) >= 0; }, 30000))
            << "no measurement: " << BoardLog(log).join(" | ").toStdString();
        // "Fräsen Start", the spindle confirmed.
        ASSERT_TRUE(Frage(68, 520)) << "no question before the cut";
        ASSERT_TRUE(SimProgramm::LaufenBis(
            [&] {
                const QStringList z = BoardLog(log);
                const qsizetype ein = laser ? Stelle(z, QStringLiteral("> >E")) : Stelle(z, QStringLiteral("> >P100"));
                if (ein < 0 || z.mid(ein).filter(QRegularExpression("^> %X")).size() < (laser ? 5 : 40))
                    return false;
                if (laser)
                    return true;
                for (const QString& m : z.mid(ein).filter(QRegularExpression("^< %M:")))
                    if (m.section(u',', 2).toDouble() > 30.5)
                        return true;
                return false;
            },
            30000))
            << "no cut: " << BoardLog(log).join(" | ").toStdString();
    }

    // The program on its X server with a copy of the project `fahrt.Kavel`
    // of two tools named on its command line, on a simulator that reports
    // every 200 ms and runs 10 times faster, and a run started with the
    // mouse, well into the cut.
    void FahrtImSchnitt()
    {
        ASSERT_NO_FATAL_FAILURE(Vorbereiten("Nam:Simulator\nFSM:0\n", {"--period", "200", "--speed", "10"}));
        ASSERT_NO_FATAL_FAILURE(FahrtStarten());
        ASSERT_NO_FATAL_FAILURE(LaufBisInDenSchnitt());
    }

    // The program on its X server with a copy of the random driver's
    // project `name` (`fahrt.Kavel`: two tools, an empty description) named
    // on its command line; the copy's path in `projekt`.
    void FahrtStarten(const QString& name = QStringLiteral("fahrt.Kavel"))
    {
        projekt = tmp.path() + u'/' + name;
        ASSERT_TRUE(QFile::copy(QStringLiteral(KAVEL_SOURCE_DIR "/tools/zufallsfahrer/") + name, projekt));
        QFile::setPermissions(projekt, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ASSERT_NO_FATAL_FAILURE(XStarten());
        ASSERT_NO_FATAL_FAILURE(Starten({projekt}));
    }

    // Whether the program's window can be read as a picture (import of
    // ImageMagick is installed).
    static bool BildDa() { return !QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty(); }
    // The program's window as it stands on the screen; empty when it cannot
    // be read.
    QImage Fenster() const
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("import"), {"-window", fenster, "png:-"});
        if (!p.waitForFinished(10000))
            return {};
        return QImage::fromData(p.readAllStandardOutput(), "PNG");
    }

    // The program's run log, written beside its program folder.
    QStringList RunLog() const { return TestHilfe::DateiZeilen(tmp.path() + QStringLiteral("/cnc/Protokoll.txt")); }

    QTemporaryDir tmp;
    // A command that runs the program in its own process (as setpriv does,
    // a user's rights for the super-user): empty for none.
    QStringList vorne;
    QString prog;
    QString dev;
    QString log;
    SimProgramm::Simulator sim;
    QProcessEnvironment env;
    Prozess server;
    Prozess wm;
    Prozess kavel;
    QString pid;
    QString fenster;
    QString projekt;
};

// The program on its X server with a copy of `fahrt.Kavel` (FahrtStarten),
// on a simulator that reports every 200 ms and runs 20 times faster; skipped
// where Xvfb, openbox or xdotool is missing.
class FahrtAmFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!p.XDa())
            GTEST_SKIP() << "Xvfb, openbox or xdotool is not installed";
        ASSERT_NO_FATAL_FAILURE(p.Vorbereiten("", {"--period", "200", "--speed", "20"}));
        ASSERT_NO_FATAL_FAILURE(p.FahrtStarten());
    }

    ProgrammAmBoard p;
};

}
