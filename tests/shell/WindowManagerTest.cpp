// The window's placement under a real X server with a window manager, whose
// frame (border and title bar) is wider than the offscreen platform's: this
// suite's placement tests are run again in a child process on Xvfb with
// openbox. Skipped where either program is missing.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class Prozess {
public:
    ~Prozess()
    {
        if (p.state() != QProcess::NotRunning) {
            p.terminate();
            if (!p.waitForFinished(5000)) {
                p.kill();
                p.waitForFinished(5000);
            }
        }
    }
    QProcess p;
};

TEST(WindowManagerTest, PlacementTestsPassUnderXvfbWithOpenbox)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (xvfb.isEmpty() || openbox.isEmpty())
        GTEST_SKIP() << "Xvfb or openbox is not installed";

    // The server picks a free display and tells its number.
    Prozess server;
    server.p.start(xvfb, {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.p.waitForStarted(5000));
    QByteArray nummer;
    while (!nummer.contains('\n') && server.p.waitForReadyRead(10000))
        nummer += server.p.readAllStandardOutput();
    ASSERT_TRUE(nummer.trimmed().toInt() > 0 || nummer.trimmed() == "0") << "Xvfb gave no display";
    const QString anzeige = QStringLiteral(":") + QString::fromLatin1(nummer.trimmed());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), anzeige);
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    Prozess wm;
    wm.p.setProcessEnvironment(env);
    wm.p.setProcessChannelMode(QProcess::MergedChannels);
    wm.p.start(openbox, {});
    ASSERT_TRUE(wm.p.waitForStarted(5000));

    // The placement tests wait until the window manager has framed the window.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    Prozess kind;
    kind.p.setProcessEnvironment(env);
    kind.p.setProcessChannelMode(QProcess::MergedChannels);
    kind.p.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=FensterTest.StartCloseStartKeepsTheWindowWhereItWas:"
                  "StartTest.PlacementIsClampedAndBroughtBackOnScreen"});
    ASSERT_TRUE(kind.p.waitForStarted(5000));
    ASSERT_TRUE(kind.p.waitForFinished(120000));
    const QString ausgabe = QString::fromLocal8Bit(kind.p.readAll());
    EXPECT_EQ(kind.p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kind.p.exitCode(), 0) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("[  PASSED  ] 2 tests."))) << ausgabe.toStdString();
}

}
