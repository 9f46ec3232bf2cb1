// The whole computer stands still for a moment during a run (a busy host
// pauses the machine, a disk holds everything up): the built program under
// Xvfb and the board simulator are stopped together, and the board's link
// comes back a moment after the program. The run goes on: the program gives
// the board its report period after its own hold-up instead of taking the
// link for lost and stopping the board in the cut.
#include "common/ProgrammAmBoard.h"

#include <QRegularExpression>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

using namespace ProgrammTest;

TEST(RechnerSteht, ARunGoesOnWhenTheComputerStoodStillWithTheBoardsLink)
{
    ProgrammAmBoard k;
    if (!k.XDa())
        GTEST_SKIP() << "Xvfb, openbox or xdotool is not installed";
    ASSERT_NO_FATAL_FAILURE(k.FahrtImSchnitt());
    const auto bewegungen = [&k] { return BoardLog(k.log).filter(QRegularExpression("^> %")).size(); };
    const qsizetype vorher = bewegungen();
    const qsizetype zeilenVorher = BoardLog(k.log).size();

    const auto programm = pid_t(k.kavel.p.processId());
    const auto board = pid_t(k.sim.Pid());
    ASSERT_GT(board, 0);
    ::kill(programm, SIGSTOP);
    ::kill(board, SIGSTOP);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ::kill(programm, SIGCONT);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    ::kill(board, SIGCONT);

    // The run moves on by many more lines, and nothing stops the board.
    const bool weiter = SimProgramm::LaufenBis(
        [&] { return bewegungen() >= vorher + 20 || k.ImLog("> byte 133", zeilenVorher) >= 0; }, 20000);
    const QStringList danach = BoardLog(k.log).mid(zeilenVorher);
    EXPECT_TRUE(weiter) << danach.join(" | ").toStdString();
    EXPECT_EQ(Stelle(danach, QStringLiteral("> byte 133")), -1) << "the board was stopped";
    EXPECT_GE(bewegungen(), vorher + 20) << "the run did not go on";
    EXPECT_TRUE(k.RunLog().filter(QStringLiteral("Verbindung unterbrochen")).isEmpty())
        << k.RunLog().join(" | ").toStdString();
}
