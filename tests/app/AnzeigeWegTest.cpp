// The display goes away under the built program (the X server ends: a
// logout, a crashed desktop, a remote session that drops), on its own X
// server and the board simulator. Qt ends the process from inside its event
// handling then; the program's one end still runs: a run is parked and the
// board stopped only once it reports Z up, what was typed is saved, the run
// log is written, the process ends with exit code 0. A logout sends SIGTERM
// to the program as the X server goes: the same end, whichever comes first;
// so do two end signals that come together (a closed terminal, a session's
// end, a double Ctrl+C). A crash in any thread parks and stops the board.
#include "common/ProgrammAmBoard.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QLockFile>
#include <QTime>
#include <array>
#include <csignal>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

using namespace ProgrammTest;

namespace {

enum class Lage { Fraesen, Laser, Referenz, Getippt, Pausiert };
enum class Weg { XBeendet, XGetoetet, Abmelden, Signale, Absturz, AbsturzImThread };

struct Fall {
    const char* name;
    Lage lage;
    Weg weg;
    // Weg::Signale: the two signals, sent 2 ms apart.
    std::array<int, 2> signale{};
    // The board answers nothing from just before the crash on.
    bool still = false;
    // Weg::AbsturzImThread: the thread's name (empty: any but Qt's X thread).
    QByteArray thread{};
};

// When the board received `text` (ms of the day, from its log's times), at
// or after the `ab`-th line of BoardLog; -1 when it did not.
double Empfangen(const QString& pfad, const QString& text, qsizetype ab)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    qsizetype i = 0;
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        const QString z = QString::fromUtf8(zeile).trimmed();
        const qsizetype leer = z.indexOf(u' ');
        if (leer <= 0)
            continue;
        if (i++ >= ab && z.mid(leer + 1) == text)
            return double(QTime::fromString(z.left(leer), QStringLiteral("HH:mm:ss.zzz")).msecsSinceStartOfDay());
    }
    return -1;
}

// Qt's thread that reads the X server's events.
const QByteArray XThread = "QXcbEventQueue";

// A thread of the process other than the main one: the one named `name`,
// else (none by that name, or `name` empty) the first other one listed that
// is not Qt's X thread, else that one.
pid_t AndererThread(qint64 pid, const QByteArray& name)
{
    pid_t anderer = 0;
    pid_t x = 0;
    QDirIterator it(QStringLiteral("/proc/%1/task").arg(pid), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const pid_t tid = pid_t(it.fileName().toLongLong());
        if (tid == pid_t(pid))
            continue;
        QFile f(it.filePath() + QStringLiteral("/comm"));
        const QByteArray comm = f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
        if (!name.isEmpty() && comm == name)
            return tid;
        if (comm == XThread)
            x = tid;
        else if (!anderer)
            anderer = tid;
    }
    return anderer ? anderer : x;
}

// The description field of the file page, in the window's coordinates.
const QRect Beschreibung(450, 545, 250, 65);
const QString Getippt = QStringLiteral("vor dem Abmelden");
// The position panel's "Pause" during a run, in the window's coordinates.
const QPoint PauseKnopf(68, 551);

class AnzeigeWeg : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override
    {
        if (!p.XDa() || !p.BildDa())
            GTEST_SKIP() << "Xvfb, openbox, xdotool or import is not installed";
    }

    std::string Log() const
    {
        const QStringList z = BoardLog(p.log);
        return z.mid(std::max<qsizetype>(0, z.size() - 40)).join(" | ").toStdString();
    }

    // Dark pixels in the description field: more than its text cursor has
    // once the typed text stands there.
    int Dunkel() const
    {
        const QImage b = p.Fenster();
        int n = 0;
        for (int y = Beschreibung.top(); !b.isNull() && y <= Beschreibung.bottom(); ++y)
            for (int x = Beschreibung.left(); x <= Beschreibung.right(); ++x)
                n += qGray(b.pixel(x, y)) < 100 ? 1 : 0;
        return n;
    }

    // Brings the program where the display is to go; returns where in the
    // board's log that began.
    qsizetype Hinbringen(Lage lage)
    {
        switch (lage) {
        case Lage::Fraesen:
            EXPECT_NO_FATAL_FAILURE(p.Vorbereiten("Nam:Simulator\nFSM:0\n", {"--period", "200", "--speed", "10"}));
            EXPECT_NO_FATAL_FAILURE(p.FahrtStarten());
            EXPECT_NO_FATAL_FAILURE(p.LaufBisInDenSchnitt());
            return p.ImLog(QStringLiteral("> >P100"));
        case Lage::Laser:
            // Three times the machine's speed: the job is short.
            EXPECT_NO_FATAL_FAILURE(
                p.Vorbereiten("Nam:Simulator\nFSM:0\nLSM:0\nM2_LPX:200\nM2_LPY:200\n", {"--period", "200", "--speed", "3"}));
            EXPECT_NO_FATAL_FAILURE(p.FahrtStarten(QStringLiteral("laser.Kavel")));
            EXPECT_NO_FATAL_FAILURE(p.LaufBisInDenSchnitt(true));
            return p.ImLog(QStringLiteral("> >E"));
        case Lage::Referenz:
            // The machine's own speed, so that the homing lasts.
            EXPECT_NO_FATAL_FAILURE(p.Vorbereiten("Nam:Simulator\nFSM:0\n", {"--period", "200"}));
            EXPECT_NO_FATAL_FAILURE(p.FahrtStarten());
            EXPECT_TRUE(SimProgramm::LaufenBis([&] { return p.ImLog("> ~", p.ImLog("> $P0")) >= 0; }, 30000));
            p.Klick(317, 14);
            EXPECT_TRUE(SimProgramm::LaufenBis(
                [&] {
                    p.Klick(67, 89);
                    return SimProgramm::LaufenBis([&] { return p.ImLog("> %RZ") >= 0; }, 1000);
                },
                30000));
            return p.ImLog(QStringLiteral("> %RZ"));
        case Lage::Getippt: {
            EXPECT_NO_FATAL_FAILURE(p.Vorbereiten("Nam:Simulator\nFSM:0\n", {"--period", "200", "--speed", "20"}));
            EXPECT_NO_FATAL_FAILURE(p.FahrtStarten());
            EXPECT_TRUE(p.Verbunden());
            const int leer = Dunkel();
            // Typed, and left in the field: no click elsewhere, no page
            // change takes it before the display goes.
            p.Klick(Beschreibung.center().x(), Beschreibung.center().y());
            Xdo(p.env, {"type", "--delay", "30", Getippt});
            EXPECT_TRUE(SimProgramm::LaufenBis([&] { return Dunkel() > leer + 60; }, 10000)) << "nothing typed";
            return BoardLog(p.log).size() - 1;
        }
        case Lage::Pausiert: {
            const qsizetype ab = Hinbringen(Lage::Fraesen);
            // "Pause" on the position panel, clicked again while the run
            // sent no park (a click in the moment the last box goes is
            // lost): the run parks, the board reports Z up.
            EXPECT_TRUE(SimProgramm::LaufenBis(
                [&] {
                    p.Klick(PauseKnopf.x(), PauseKnopf.y());
                    return SimProgramm::LaufenBis([&] { return p.ImLog("> byte 128", ab) >= 0; }, 1000);
                },
                10000))
                << "no park: " << Log();
            EXPECT_TRUE(SimProgramm::LaufenBis([&] { return p.ImLog("< /P:3", p.ImLog("> byte 128", ab)) >= 0; }, 10000))
                << "not parked: " << Log();
            // The run has taken the report.
            std::this_thread::sleep_for(std::chrono::seconds(1));
            return BoardLog(p.log).size() - 1;
        }
        }
        return -1;
    }

    ProgrammAmBoard p;
};

TEST_P(AnzeigeWeg, TheMachineIsParkedAndStoppedAndTheWorkKept)
{
    const Fall& f = GetParam();
    const qsizetype ab = Hinbringen(f.lage);
    ASSERT_FALSE(HasFailure()) << Log();
    ASSERT_GE(ab, 0) << Log();

    QElapsedTimer uhr;
    uhr.start();
    const pid_t pid = pid_t(p.kavel.p.processId());
    if (f.weg == Weg::Abmelden)
        ::kill(pid, SIGTERM);
    if (f.weg == Weg::Signale) {
        ::kill(pid, f.signale[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ::kill(pid, f.signale[1]);
    } else if (f.weg == Weg::XGetoetet) {
        p.server.p.kill();
    } else {
        p.server.p.terminate();
    }
    ASSERT_TRUE(p.kavel.p.waitForFinished(20000))
        << "the program still runs: " << p.RunLog().join(" | ").toStdString() << " / " << Log();
    EXPECT_LE(uhr.elapsed(), 15000);
    EXPECT_EQ(p.kavel.p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.kavel.p.exitCode(), 0) << p.kavel.p.readAll().toStdString();

    SimProgramm::LaufenBis([&] { return p.ImLog(QStringLiteral("> byte 133"), ab) >= 0; }, 3000);
    const QStringList log = BoardLog(p.log);
    EXPECT_GT(Stelle(log, QStringLiteral("> byte 133"), ab), ab) << "the board was not stopped: " << Log();
    if (f.lage == Lage::Fraesen)
        ParkDannStopp(log, false);
    if (f.lage == Lage::Laser)
        ParkDannStopp(log, false, QStringLiteral("> >E"));

    const QStringList runLog = p.RunLog();
    ASSERT_FALSE(runLog.isEmpty()) << "no run log written";
    EXPECT_EQ(runLog.last(), QStringLiteral("Close")) << runLog.join(" | ").toStdString();
    if (f.lage == Lage::Fraesen || f.lage == Lage::Laser) {
        EXPECT_TRUE(runLog.contains(QStringLiteral("Ende geparkt"))) << runLog.join(" | ").toStdString();
    }
    if (f.lage == Lage::Getippt) {
        EXPECT_TRUE(TestHilfe::DateiZeilen(p.projekt).contains(QStringLiteral("Txt:") + Getippt))
            << TestHilfe::DateiZeilen(p.projekt).join(" | ").toStdString() << " / " << runLog.join(" | ").toStdString();
    }
    QLockFile sperre(p.prog + QStringLiteral("/Kavel.lock"));
    sperre.setStaleLockTime(0);
    EXPECT_TRUE(sperre.tryLock(0)) << "a new start would find Kavel running";
}

INSTANTIATE_TEST_SUITE_P(
    Enden, AnzeigeWeg,
    ::testing::Values(Fall{"MillingRunXServerTerminated", Lage::Fraesen, Weg::XBeendet},
                      Fall{"MillingRunXServerKilled", Lage::Fraesen, Weg::XGetoetet},
                      Fall{"MillingRunLogout", Lage::Fraesen, Weg::Abmelden},
                      Fall{"LaserRunXServerKilled", Lage::Laser, Weg::XGetoetet},
                      Fall{"HomingXServerTerminated", Lage::Referenz, Weg::XBeendet},
                      Fall{"TypedChangeXServerKilled", Lage::Getippt, Weg::XGetoetet},
                      Fall{"TypedChangeLogout", Lage::Getippt, Weg::Abmelden}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// Two end signals 2 ms apart are one end: the second neither ends the
// process nor cuts the first one's end short.
INSTANTIATE_TEST_SUITE_P(
    ZweiSignale, AnzeigeWeg,
    ::testing::Values(Fall{"MillingRunTermThenHup", Lage::Fraesen, Weg::Signale, {SIGTERM, SIGHUP}},
                      Fall{"MillingRunTwoTerms", Lage::Fraesen, Weg::Signale, {SIGTERM, SIGTERM}},
                      Fall{"MillingRunTwoHups", Lage::Fraesen, Weg::Signale, {SIGHUP, SIGHUP}},
                      Fall{"MillingRunTwoInts", Lage::Fraesen, Weg::Signale, {SIGINT, SIGINT}},
                      Fall{"MillingRunTwoQuits", Lage::Fraesen, Weg::Signale, {SIGQUIT, SIGQUIT}},
                      Fall{"LaserRunTermThenHup", Lage::Laser, Weg::Signale, {SIGTERM, SIGHUP}},
                      Fall{"TypedChangeTermThenHup", Lage::Getippt, Weg::Signale, {SIGTERM, SIGHUP}},
                      Fall{"TypedChangeTwoTerms", Lage::Getippt, Weg::Signale, {SIGTERM, SIGTERM}}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// A crash signal (SIGSEGV, as a fault of the program's own raises it), sent
// to the process or to one thread of it other than the main one: nothing of
// the program may run any more, but the board still gets the park, the stop
// only once it reports Z up (or the park's time is over: a board that
// answers nothing must not make the rest of the program take the port), and
// nothing else after the park; a run parked already by "Pause" gets its stop
// at once. Then the crash ends the process as it would have.
using Absturz = AnzeigeWeg;

TEST_P(Absturz, TheBoardIsParkedAndStoppedBeforeTheProcessEnds)
{
    const Fall& f = GetParam();
    const qsizetype ab = Hinbringen(f.lage);
    ASSERT_FALSE(HasFailure()) << Log();
    ASSERT_GE(ab, 0) << Log();
    if (f.still)
        p.sim.Befehl(QStringLiteral("silent on"));
    const qsizetype vorher = BoardLog(p.log).size();

    QElapsedTimer uhr;
    uhr.start();
    const qint64 pid = p.kavel.p.processId();
    if (f.weg == Weg::AbsturzImThread) {
        const pid_t tid = AndererThread(pid, f.thread);
        ASSERT_GT(tid, 0) << "the program runs no other thread";
        ASSERT_EQ(::syscall(SYS_tgkill, pid_t(pid), tid, SIGSEGV), 0);
    } else {
        ::kill(pid_t(pid), SIGSEGV);
    }
    ASSERT_TRUE(p.kavel.p.waitForFinished(15000)) << "the program still runs";
    const qint64 ms = uhr.elapsed();
    EXPECT_EQ(p.kavel.p.exitStatus(), QProcess::CrashExit);
    SimProgramm::LaufenBis([&] { return p.ImLog(QStringLiteral("> byte 133"), vorher) >= 0; }, 3000);
    const QStringList log = BoardLog(p.log);
    const qsizetype stopp = Stelle(log, QStringLiteral("> byte 133"), vorher);
    ASSERT_GE(stopp, vorher) << "the board was not stopped: " << Log();
    if (f.still) {
        // Park, then stop: no report of Z up comes, so the stop waits the
        // park's time, and nothing else reaches the board meanwhile. What
        // the run wrote before the crash came may still arrive before the
        // park.
        QStringList empfangen = log.mid(vorher).filter(QRegularExpression(QStringLiteral("^> ")));
        empfangen.removeAll(QStringLiteral("> byte 132"));
        empfangen = empfangen.mid(empfangen.indexOf(QStringLiteral("> byte 128")));
        EXPECT_EQ(empfangen, (QStringList{QStringLiteral("> byte 128"), QStringLiteral("> byte 133")})) << Log();
        const double park = Empfangen(p.log, QStringLiteral("> byte 128"), vorher);
        EXPECT_GE(Empfangen(p.log, QStringLiteral("> byte 133"), vorher) - park, 5000) << "stopped before the park's time";
    } else if (f.lage == Lage::Fraesen) {
        ParkDannStopp(log, false);
    } else if (f.lage == Lage::Laser) {
        ParkDannStopp(log, false, QStringLiteral("> >E"));
    }
    if (f.lage == Lage::Pausiert) {
        EXPECT_LT(Stelle(log, QStringLiteral("> byte 128"), vorher), 0) << "parked again: " << Log();
        EXPECT_LT(ms, 3000) << "the stop waited for a park report";
    }
    // Nothing reaches the board after its stop.
    for (qsizetype i = stopp + 1; i < log.size(); ++i)
        EXPECT_FALSE(log[i].startsWith(QStringLiteral("> "))) << "after the stop: " << log[i].toStdString();
    for (const QString& z : p.RunLog())
        EXPECT_FALSE(z.startsWith(QStringLiteral("RS232-Error"))) << z.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Enden, Absturz,
    ::testing::Values(Fall{"MillingRunToTheProcess", Lage::Fraesen, Weg::Absturz},
                      Fall{"MillingRunToAnotherThreadBoardSilent", Lage::Fraesen, Weg::AbsturzImThread, {}, true},
                      Fall{"LaserRunToAnotherThreadBoardSilent", Lage::Laser, Weg::AbsturzImThread, {}, true},
                      Fall{"MillingRunToTheXThread", Lage::Fraesen, Weg::AbsturzImThread, {}, false, XThread},
                      Fall{"PausedRunToTheXThread", Lage::Pausiert, Weg::AbsturzImThread, {}, false, XThread}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}
