// A close of the window that comes while the program is between the steps
// of a machine operation (its passes of the event loop that put clicks,
// keys and closes aside for the next full pass) reaches the window at that
// next pass, also when nothing else happens on the display afterwards: on
// its own X server with a window manager, Alt+F4 to a window that keeps to
// those passes and then stands idle.
#include "common/ProgrammAmBoard.h"

#include <QElapsedTimer>

using namespace ProgrammTest;

namespace {

TEST(Wartepass, ACloseBetweenTheStepsOfAnOperationReachesTheWindow)
{
    ProgrammAmBoard p;
    if (!p.XDa())
        GTEST_SKIP() << "Xvfb, openbox or xdotool is not installed";
    ASSERT_TRUE(QDir().mkpath(p.tmp.path() + QStringLiteral("/wm")));
    p.env = QProcessEnvironment::systemEnvironment();
    p.env.remove(QStringLiteral("QT_NO_GLIB"));
    ASSERT_NO_FATAL_FAILURE(p.XStarten());
    Prozess fenster;
    fenster.p.setProcessEnvironment(p.env);
    fenster.p.start(QStringLiteral(WARTEPASS_EXE), {});
    ASSERT_TRUE(fenster.p.waitForStarted(5000));
    QString id;
    ASSERT_TRUE(SimProgramm::LaufenBis(
        [&] {
            id = Xdo(p.env, {"search", "--onlyvisible", "--name", "^Wartepass$"}).section(u'\n', 0, 0);
            return !id.isEmpty();
        },
        10000));
    // Well inside its six seconds of steps.
    SimProgramm::LaufenBis([] { return false; }, 1000);
    Xdo(p.env, {"windowactivate", "--sync", id});
    Xdo(p.env, {"key", "--clearmodifiers", "alt+F4"});
    QElapsedTimer uhr;
    uhr.start();
    ASSERT_TRUE(fenster.p.waitForFinished(14000));
    EXPECT_EQ(fenster.p.exitCode(), 0) << "the close did not reach the window";
    EXPECT_EQ(fenster.p.readAllStandardOutput().trimmed(), QByteArray("close"));
    EXPECT_LT(uhr.elapsed(), 3000);
}

}
