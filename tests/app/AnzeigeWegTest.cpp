// The display goes away under the built program (the X server ends: a
// logout, a crashed desktop, a remote session that drops), on its own X
// server and the board simulator. Qt ends the process from inside its event
// handling then; the program's one end still runs: a run is parked and the
// board stopped only once it reports Z up, what was typed is saved, the run
// log is written, the process ends with exit code 0. A logout sends SIGTERM
// to the program as the X server goes: the same end, whichever comes first.
#include "common/ProgrammAmBoard.h"

#include <QElapsedTimer>
#include <csignal>

using namespace ProgrammTest;

namespace {

enum class Lage { Fraesen, Laser, Referenz, Getippt };
enum class Weg { XBeendet, XGetoetet, Abmelden };

struct Fall {
    const char* name;
    Lage lage;
    Weg weg;
};

// The description field of the file page, in the window's coordinates.
const QRect Beschreibung(450, 545, 250, 65);
const QString Getippt = QStringLiteral("vor dem Abmelden");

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
    if (f.weg == Weg::Abmelden)
        ::kill(pid_t(p.kavel.p.processId()), SIGTERM);
    if (f.weg == Weg::XGetoetet)
        p.server.p.kill();
    else
        p.server.p.terminate();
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
    if (f.lage == Lage::Getippt) {
        EXPECT_TRUE(TestHilfe::DateiZeilen(p.projekt).contains(QStringLiteral("Txt:") + Getippt))
            << TestHilfe::DateiZeilen(p.projekt).join(" | ").toStdString() << " / " << runLog.join(" | ").toStdString();
    }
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

}

namespace {

// A crash in the middle of a milling run (SIGSEGV, as a fault of the
// program's own raises it): nothing of the program may run any more, but
// the board still gets the park, and the stop only once it reports Z up;
// then the crash ends the process as it would have.
TEST(Absturz, InARunTheBoardIsParkedAndStoppedBeforeTheProcessEnds)
{
    ProgrammAmBoard p;
    if (!p.XDa())
        GTEST_SKIP() << "Xvfb, openbox or xdotool is not installed";
    ASSERT_NO_FATAL_FAILURE(p.FahrtImSchnitt());
    ::kill(pid_t(p.kavel.p.processId()), SIGSEGV);
    ASSERT_TRUE(p.kavel.p.waitForFinished(15000)) << "the program still runs";
    EXPECT_EQ(p.kavel.p.exitStatus(), QProcess::CrashExit);
    SimProgramm::LaufenBis([&] { return p.ImLog(QStringLiteral("> byte 133"), p.ImLog("> >P100")) >= 0; }, 3000);
    ParkDannStopp(BoardLog(p.log), false);
}

}
