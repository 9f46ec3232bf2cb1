// A close of the window and a signal that come while the program waits for
// the board (the connection test at the start, the homing, a move to the
// park position, the tool's measurement in a run), on the built program and
// the board simulator: each ends the process with exit code 0, the board stopped (after a park where a
// run had moved it), the run log written to its last line and the
// single-instance lock free for the next start. Nothing that the wait would
// have gone on with afterwards (a box, the main loop) keeps the process.
#include "common/ProgrammAmBoard.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <csignal>

using namespace ProgrammTest;

namespace {

constexpr int EndeGrenzeMs = 15000;

enum class Warten { Verbindung, Referenz, Position, Messen };
enum class Ende { Schliessen, Signal };

struct Fall {
    const char* name;
    Warten warten;
    Ende ende;
};

class SchliessenImWarten : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override
    {
        if (!p.XDa())
            GTEST_SKIP() << "Xvfb, openbox or xdotool is not installed";
    }

    std::string Log() const
    {
        const QStringList z = BoardLog(p.log);
        return z.mid(std::max<qsizetype>(0, z.size() - 40)).join(" | ").toStdString();
    }

    // Brings the program into the wait; returns where in the board's log it
    // began.
    qsizetype InsWarten(Warten w)
    {
        if (w == Warten::Verbindung) {
            // The connection test asks the board for its settings.
            EXPECT_TRUE(SimProgramm::LaufenBis([&] { return p.ImLog(QStringLiteral("> $$")) >= 0; }, 30000)) << Log();
            return p.ImLog(QStringLiteral("> $$"));
        }
        EXPECT_TRUE(SimProgramm::LaufenBis([&] { return p.ImLog("> ~", p.ImLog("> $P0")) >= 0; }, 30000)) << Log();
        p.Klick(317, 14);
        EXPECT_TRUE(SimProgramm::LaufenBis(
            [&] {
                p.Klick(67, 89);
                return SimProgramm::LaufenBis([&] { return p.ImLog("> %RZ") >= 0; }, 1000);
            },
            30000))
            << "no homing";
        if (w == Warten::Referenz)
            return p.ImLog(QStringLiteral("> %RZ"));
        EXPECT_TRUE(SimProgramm::LaufenBis([&] { return p.ImLog("< /I", p.ImLog("> %RX")) >= 0; }, 30000)) << Log();
        if (w == Warten::Position) {
            // "Fahre nach ...", its last entry "Park-Pos." chosen with the keys.
            EXPECT_TRUE(SimProgramm::LaufenBis(
                [&] {
                    p.Klick(64, 530);
                    Xdo(p.env, {"key", "Down", "Down", "Down", "Down", "Return"});
                    return SimProgramm::LaufenBis([&] { return p.ImLog(QStringLiteral("> %X80Y80E")) >= 0; }, 1000);
                },
                20000))
                << "no move to the park position: " << Log();
            return p.ImLog(QStringLiteral("> %X80Y80E"));
        }
        bool gestartet = false;
        for (int i = 0; i < 10 && !gestartet; ++i) {
            p.Klick(67, 168);
            p.Klick(67, 520);
            gestartet = p.Antworten(3000);
        }
        EXPECT_TRUE(gestartet) << "the run did not start";
        // "Automatisch", its question answered "Ja": the probe goes down.
        EXPECT_TRUE(p.Frage(70, 413)) << "no question before the measurement";
        EXPECT_TRUE(SimProgramm::LaufenBis([&] { return p.ImLog(QStringLiteral("> %K100,5")) >= 0; }, 10000))
            << Log();
        return p.ImLog(QStringLiteral("> %K100,5"));
    }

    // Alt+F4, pressed again as a user does when nothing happens (a key
    // pressed while the window manager has not yet given the window the
    // keyboard is lost): the close has come once the board gets the stop or
    // the park (`ab`: from where in its log), or the question a run asks
    // first stands. That question is answered "Ja": Tab from its default
    // "Nein", then Space, once the box has stood longer than the moment in
    // which it drops keys (a Tab dropped and a Space taken would answer
    // "Nein"); a pair it dropped whole is given again.
    void Schliessen(bool frage, qsizetype ab)
    {
        QString box;
        bool gekommen = false;
        for (int i = 0; i < 5 && !gekommen; ++i) {
            Xdo(p.env, {"windowactivate", "--sync", p.fenster});
            Xdo(p.env, {"key", "--clearmodifiers", "alt+F4"});
            if (frage) {
                box = p.Box(3000);
                gekommen = !box.isEmpty();
            } else {
                gekommen = SimProgramm::LaufenBis(
                    [&] {
                        return p.kavel.p.state() == QProcess::NotRunning || p.ImLog(QStringLiteral("> byte 133"), ab) >= 0
                            || p.ImLog(QStringLiteral("> byte 128"), ab) >= 0;
                    },
                    3000);
            }
        }
        ASSERT_TRUE(gekommen) << (frage ? "no close question" : "the close did not come");
        if (!frage)
            return;
        for (int i = 0; i < 5; ++i) {
            SimProgramm::LaufenBis([] { return false; }, 1000);
            Xdo(p.env, {"windowactivate", "--sync", box});
            Xdo(p.env, {"key", "--clearmodifiers", "Tab", "space"});
            if (SimProgramm::LaufenBis(
                    [&] { return !Xdo(p.env, {"search", "--onlyvisible", "--pid", p.pid}).split(u'\n').contains(box); },
                    2000))
                return;
        }
        FAIL() << "the close question was not answered";
    }

    ProgrammAmBoard p;
};

TEST_P(SchliessenImWarten, EndsTheProcessWithTheBoardStopped)
{
    const Fall& f = GetParam();
    // The simulator runs at the machine's own speed, so that the connection
    // test and the homing last; the way to the move five times faster (the
    // move still lasts seconds), the way to the measurement ten times faster
    // (the close question holds the probe while it stands).
    QStringList sim{"--period", "200"};
    if (f.warten == Warten::Position)
        sim << "--speed" << "5";
    if (f.warten == Warten::Messen)
        sim << "--speed" << "10";
    // The park position far from where the homing leaves the machine.
    ASSERT_NO_FATAL_FAILURE(p.Vorbereiten("Nam:Simulator\nFSM:0\nPPX:80000\nPPY:80000\n", sim));
    ASSERT_NO_FATAL_FAILURE(p.FahrtStarten());
    const qsizetype ab = InsWarten(f.warten);
    ASSERT_GE(ab, 0) << Log();
    ASSERT_FALSE(HasFailure());

    QElapsedTimer uhr;
    uhr.start();
    if (f.ende == Ende::Signal)
        ::kill(pid_t(p.kavel.p.processId()), SIGTERM);
    else
        ASSERT_NO_FATAL_FAILURE(Schliessen(f.warten == Warten::Messen, ab));
    // Whatever box the wait brings up after it, none holds the end.
    ASSERT_TRUE(p.kavel.p.waitForFinished(EndeGrenzeMs))
        << "the program still runs: " << p.RunLog().join(" | ").toStdString() << " / " << Log();
    EXPECT_LE(uhr.elapsed(), EndeGrenzeMs);
    EXPECT_EQ(p.kavel.p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.kavel.p.exitCode(), 0);

    // The board: the run's machine parked (128) before the stop (133).
    SimProgramm::LaufenBis([&] { return p.ImLog(QStringLiteral("> byte 133"), ab) >= 0; }, 3000);
    const QStringList log = BoardLog(p.log);
    const qsizetype stopp = Stelle(log, QStringLiteral("> byte 133"), ab);
    EXPECT_GT(stopp, ab) << "the board was not stopped: " << Log();
    if (f.warten == Warten::Messen) {
        const qsizetype park = Stelle(log, QStringLiteral("> byte 128"), ab);
        EXPECT_GT(park, ab) << Log();
        EXPECT_LT(park, stopp) << Log();
    }
    const QStringList runLog = p.RunLog();
    ASSERT_FALSE(runLog.isEmpty()) << "no run log written";
    EXPECT_EQ(runLog.last(), QStringLiteral("Close")) << runLog.join(" | ").toStdString();
    QLockFile sperre(p.prog + QStringLiteral("/Kavel.lock"));
    sperre.setStaleLockTime(0);
    EXPECT_TRUE(sperre.tryLock(0)) << "a new start would find Kavel running";
}

INSTANTIATE_TEST_SUITE_P(
    Waits, SchliessenImWarten,
    ::testing::Values(Fall{"CloseInTheConnectionTest", Warten::Verbindung, Ende::Schliessen},
                      Fall{"SignalInTheConnectionTest", Warten::Verbindung, Ende::Signal},
                      Fall{"CloseInTheHoming", Warten::Referenz, Ende::Schliessen},
                      Fall{"SignalInTheHoming", Warten::Referenz, Ende::Signal},
                      Fall{"CloseInAMoveToAPosition", Warten::Position, Ende::Schliessen},
                      Fall{"SignalInAMoveToAPosition", Warten::Position, Ende::Signal},
                      Fall{"CloseInTheToolMeasurement", Warten::Messen, Ende::Schliessen},
                      Fall{"SignalInTheToolMeasurement", Warten::Messen, Ende::Signal}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}
