// How the program ends while a run owns the machine, on the board
// simulator and judged by the bytes it receives: a close answered "Ja" and
// an end the system forces (SIGTERM, to a real process: the window in a
// child test process, and the built program under Xvfb with a run started
// with the mouse) park the machine through the one park of the run, wait
// for the board's report that Z is up and only then stop the board; the
// project keeps what the run held back.
#include "LaufMitBoard.h"

#include "app/App.h"
#include "app/SignalEnde.h"
#include "core/ModDiverses.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <csignal>
#include <cstdio>

using namespace LaufTest;

namespace {

// Where `text` stands in `z` from `ab` on; -1 when it does not.
qsizetype Stelle(const QStringList& z, const QString& text, qsizetype ab = 0)
{
    return ab < 0 ? -1 : z.indexOf(text, ab);
}

// The end of a run in the board's log, from the run's first position on:
// a park (byte 128, a held machine let go first with 132), the board's
// report of Z up, then the stop (133); spindle, coolant and laser are not
// switched off by a line from the job's first move until Z is up, and
// nothing moves after the park.
void ParkDannStopp(const QStringList& log, bool gehalten)
{
    const qsizetype ein = Stelle(log, QStringLiteral("> >P100"));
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

// The window on the connected, homed board with a job of `anzahl` moves
// running on the milling page.
class LaufEnde : public LaufMitBoard {
protected:
    Kavel::Kavel& MitLauf(int32_t anzahl)
    {
        Kavel::Kavel& k = Starten();
        EXPECT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::DrvOk; }, 15000))
            << ModContCls::ProtokollDat.join(" | ").toStdString();
        EXPECT_TRUE(ModMaschine::M_ReferenzFahrt(4));
        ModContCls::CPrj->GroesseZ = 10000;
        Kavel::Seiten::HauptMenu(3);
        JobAnlegen(anzahl);
        return k;
    }
    // Answers the close question "Ja".
    void CloseJa()
    {
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.text();
            for (QAbstractButton* b : box.buttons())
                if (box.buttonRole(b) == QMessageBox::AcceptRole)
                    return b;
            return nullptr;
        };
    }
};

// A close answered "Ja" while the run is held (cycle hold): the park goes
// the way of the position panel's "Pause", which lets the held machine go
// on first, so the board parks and reports Z up before it is stopped.
TEST_F(LaufEnde, ACloseAnsweredYesWhileTheRunIsHeldParksAndWaitsForZUp)
{
    Kavel::Kavel& k = MitLauf(300);
    ASSERT_TRUE(Fraesen()) << mMeldungen.join(" | ").toStdString();
    ASSERT_TRUE(SimProgramm::LaufenBis(
        [this] { return mSim.Empfangen().filter(QRegularExpression("^%X")).size() >= 30; }, 15000));
    ModMaschine::RS232().SchreibeByte(131);
    ASSERT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::MaschStatus() == ModMaschine::MasGestoppt; }, 5000));
    CloseJa();
    mMeldungen.clear();
    EXPECT_TRUE(k.close());
    EXPECT_EQ(mMeldungen, QStringList{QStringLiteral("Fräsen läuft – beenden?")});
    EXPECT_TRUE(ModContCls::ProtokollDat.contains(QStringLiteral("Ende geparkt")))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    ASSERT_TRUE(SimProgramm::LaufenBis([this] { return BoardLog(mSimLog).contains("> byte 133"); }, 5000));
    ParkDannStopp(BoardLog(mSimLog), true);
}

// A project change whose save failed before the run (the file could not be
// written) keeps its flag through the run; a close answered "Ja" during the
// run saves it as a close without a run does.
TEST_F(LaufEnde, ACloseAnsweredYesDuringARunSavesTheChangeMadeBeforeIt)
{
    Kavel::Kavel& k = MitLauf(300);
    const QString ordner = mWurzel + QStringLiteral("/PRJ/");
    ModDiverses::LtzDatei = {{ordner, QStringLiteral("Teil")}};
    ModDiverses::LtzDateiIdx = 0;
    ModDiverses::PrjSpeichern(true);
    const QString datei = ordner + QStringLiteral("Teil.Kavel");
    ASSERT_TRUE(QFileInfo::exists(datei));
    ASSERT_FALSE(DateiZeilen(datei).contains(QStringLiteral("PGZ:12345")));

    // The change, and a save that cannot write the file (a folder stands in
    // its place): the flag stays, the user is told.
    ModContCls::CPrj->GroesseZ = 12345;
    ModDiverses::PrjGeandert = true;
    ASSERT_TRUE(QFile::remove(datei));
    ASSERT_TRUE(QDir().mkpath(datei));
    mMeldungen.clear();
    Klick(ModContCls::ContMenu->CButSpeichern);
    ASSERT_EQ(mMeldungen.size(), 1);
    ASSERT_TRUE(ModDiverses::PrjGeandert);
    ASSERT_TRUE(QDir(datei).removeRecursively());

    ASSERT_TRUE(Fraesen()) << mMeldungen.join(" | ").toStdString();
    ASSERT_TRUE(SimProgramm::LaufenBis(
        [this] { return mSim.Empfangen().filter(QRegularExpression("^%X")).size() >= 30; }, 15000));
    CloseJa();
    EXPECT_TRUE(k.close());
    EXPECT_TRUE(DateiZeilen(datei).contains(QStringLiteral("PGZ:12345"))) << DateiZeilen(datei).join(" | ").toStdString();
}

// ---- the end the system forces ----

// The program's own variable names: the test program started again as the
// program with a run, on a simulator this process started.
constexpr const char* KindVariable = "KAVEL_TEST_SIGNAL_GERAETE";

// Runs in the child process only: the window with a run on the board
// simulator of the parent (its device folder in KindVariable), watching the
// end signals as the program does; tells the parent "LAUF" once the run
// sends positions, then runs the event loop until the program ends.
class SignalKind : public LaufEnde {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(KindVariable))
            GTEST_SKIP() << "runs only as the child of SignalEnde.ASigtermDuringARunParksWaitsForZUpThenStops";
        LaufEnde::SetUp();
    }
    QString BoardStarten() override { return qEnvironmentVariable(KindVariable); }
};

TEST_F(SignalKind, RunsAJobUntilTheSystemEndsTheProgram)
{
    Kavel::Kavel& k = MitLauf(400);
    const auto wache = App::EndeSignaleBeobachten(k);
    ASSERT_TRUE(wache->Aktiv());
    ASSERT_TRUE(Fraesen()) << mMeldungen.join(" | ").toStdString();
    std::printf("LAUF\n");
    std::fflush(stdout);
    QApplication::exec();
    for (const QString& m : std::as_const(mMeldungen))
        std::printf("MELDUNG %s\n", qPrintable(m));
    std::printf("ENDE %s\n", ModDiverses::KavelClose ? "geschlossen" : "offen");
    std::fflush(stdout);
}

// The built program, started in a program folder of its own on the board
// simulator, without a run: SIGTERM stops the board as the window's close
// does (its stop after the connection test's), the run log is written with
// its "Close", and the program ends with exit code 0.
TEST(SignalEnde, ASigtermWithoutARunStopsTheBoardAsAClose)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString prog = tmp.path() + QStringLiteral("/cnc/prog");
    const QString dev = tmp.path() + QStringLiteral("/kaveldev");
    ASSERT_TRUE(QDir().mkpath(prog + QStringLiteral("/Dat")) && QDir().mkpath(dev));
    ASSERT_TRUE(QDir().mkpath(tmp.path() + QStringLiteral("/tmp")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KAVEL_BINARY_DIR "/Kavel"), prog + QStringLiteral("/Kavel")));
    QFile::setPermissions(prog + QStringLiteral("/Kavel"), QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    TestHilfe::DateiSchreiben(prog + QStringLiteral("/Dat/Maschine_1.dat"),
                              "Kavel_Maschine:---\nDrv:1\nCmN:ttyUSB0\nEND----:---\n");
    SimProgramm::Simulator sim;
    ASSERT_TRUE(sim.Starten(dev + QStringLiteral("/ttyUSB0")));

    QProcess kavel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), tmp.path() + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QString::fromLatin1(ModMaschine::DevOrdnerVariable), dev);
    kavel.setProcessEnvironment(env);
    kavel.setWorkingDirectory(prog);
    kavel.setProcessChannelMode(QProcess::MergedChannels);
    kavel.start(prog + QStringLiteral("/Kavel"), {});
    ASSERT_TRUE(kavel.waitForStarted(5000));
    // The connection test has uploaded the machine (its last setting is $P).
    ASSERT_TRUE(SimProgramm::LaufenBis(
        [&] { return !sim.Empfangen().filter(QRegularExpression("^\\$P")).isEmpty(); }, 20000))
        << sim.Empfangen().join(" | ").toStdString();
    const qsizetype vorher = sim.Empfangen().count(QStringLiteral("byte 133"));

    kavel.terminate();
    ASSERT_TRUE(kavel.waitForFinished(20000));
    EXPECT_EQ(kavel.exitStatus(), QProcess::NormalExit) << "ended by the signal itself";
    EXPECT_EQ(kavel.exitCode(), 0) << kavel.readAll().toStdString();
    SimProgramm::LaufenBis([&] { return sim.Empfangen().count(QStringLiteral("byte 133")) > vorher; }, 5000);
    EXPECT_EQ(sim.Empfangen().count(QStringLiteral("byte 133")), vorher + 1)
        << "the close's stop: " << sim.Empfangen().join(" | ").toStdString() << "\nlog: "
        << DateiZeilen(tmp.path() + QStringLiteral("/cnc/Protokoll.txt")).join(" | ").toStdString();
    EXPECT_FALSE(sim.Empfangen().contains(QStringLiteral("byte 128"))) << "a park without a run";
    const QStringList log = DateiZeilen(tmp.path() + QStringLiteral("/cnc/Protokoll.txt"));
    EXPECT_EQ(log.value(log.size() - 1), QStringLiteral("Close")) << log.join(" | ").toStdString();
}

// A real process with a run (this test program started again as the
// window with a job on this process's simulator) sent SIGTERM: the window's
// own close runs without its question, the machine is parked, the board's
// report of Z up awaited and only then the board is stopped; the process
// ends with exit code 0.
TEST(SignalEnde, ASigtermDuringARunParksWaitsForZUpThenStops)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dev = tmp.path() + QStringLiteral("/kaveldev");
    const QString log = tmp.path() + QStringLiteral("/board.log");
    ASSERT_TRUE(QDir().mkpath(dev));
    SimProgramm::Simulator sim;
    ASSERT_TRUE(sim.Starten(dev + QStringLiteral("/ttyUSB0"), {"--period", "200", "--speed", "25", "--log", log}));

    QProcess kind;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(KindVariable), dev);
    kind.setProcessEnvironment(env);
    kind.setProcessChannelMode(QProcess::MergedChannels);
    QString ausgabe;
    QObject::connect(&kind, &QProcess::readyRead, [&] { ausgabe += QString::fromLocal8Bit(kind.readAll()); });
    kind.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=SignalKind.RunsAJobUntilTheSystemEndsTheProgram")});
    ASSERT_TRUE(kind.waitForStarted(5000));
    const bool lauf = SimProgramm::LaufenBis([&] { return ausgabe.contains(QStringLiteral("LAUF\n")); }, 60000);
    if (!lauf) {
        kind.kill();
        kind.waitForFinished(5000);
    }
    ASSERT_TRUE(lauf) << ausgabe.toStdString();
    // Well into the cutting moves, the planner full.
    ASSERT_TRUE(SimProgramm::LaufenBis(
        [&] { return sim.Empfangen().filter(QRegularExpression("^%X")).size() >= 40; }, 15000));

    ::kill(pid_t(kind.processId()), SIGTERM);
    const bool beendet = kind.waitForFinished(30000);
    if (!beendet) {
        kind.kill();
        kind.waitForFinished(5000);
    }
    ausgabe += QString::fromLocal8Bit(kind.readAll());
    ASSERT_TRUE(beendet) << ausgabe.toStdString();
    EXPECT_EQ(kind.exitStatus(), QProcess::NormalExit) << "ended by the signal itself";
    EXPECT_EQ(kind.exitCode(), 0) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("ENDE geschlossen"))) << ausgabe.toStdString();
    EXPECT_FALSE(ausgabe.contains(QStringLiteral("MELDUNG"))) << "no question, no message: " << ausgabe.toStdString();
    ASSERT_TRUE(SimProgramm::LaufenBis([&] { return BoardLog(log).contains("> byte 133"); }, 5000));
    ParkDannStopp(BoardLog(log), false);
}

// ---- the built program on an X server, its run started with the mouse ----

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
QString Xdo(const QProcessEnvironment& env, const QStringList& args)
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

// The built program in a program folder of its own on the board simulator
// under Xvfb with openbox, with a project of two tools named on its command
// line; a run is started as a user starts it, with the mouse and Return:
// the milling menu, homing, "Fräsen Alles", the start, the tool's
// measurement and "Fräsen Start", each box answered with its default
// button. Well into the cutting moves the process is sent SIGTERM: it
// parks, waits for the board's report of Z up, then stops the board, and
// ends with exit code 0.
TEST(SignalEnde, ASigtermToTheProgramDuringARunStartedWithTheMouseParksThenStops)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || openbox.isEmpty() || xdotool.isEmpty())
        GTEST_SKIP() << "Xvfb, openbox or xdotool is not installed";
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString prog = tmp.path() + QStringLiteral("/cnc/prog");
    const QString dev = tmp.path() + QStringLiteral("/kaveldev");
    const QString log = tmp.path() + QStringLiteral("/board.log");
    for (const QString& d : {prog + QStringLiteral("/Dat"), dev, tmp.path() + QStringLiteral("/home"),
                             tmp.path() + QStringLiteral("/tmp")})
        ASSERT_TRUE(QDir().mkpath(d));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KAVEL_BINARY_DIR "/Kavel"), prog + QStringLiteral("/Kavel")));
    QFile::setPermissions(prog + QStringLiteral("/Kavel"), QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    TestHilfe::DateiSchreiben(prog + QStringLiteral("/Dat/Maschine_1.dat"),
                              "Kavel_Maschine:---\nNam:Simulator\nDrv:1\nCmN:ttyUSB0\nFSM:0\nEND----:---\n");
    const QString projekt = tmp.path() + QStringLiteral("/fahrt.Kavel");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KAVEL_SOURCE_DIR "/tools/zufallsfahrer/fahrt.Kavel"), projekt));
    SimProgramm::Simulator sim;
    ASSERT_TRUE(sim.Starten(dev + QStringLiteral("/ttyUSB0"), {"--period", "200", "--speed", "10", "--log", log}));

    // The server picks a free display and tells its number.
    Prozess server;
    server.p.start(xvfb, {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.p.waitForStarted(5000));
    QByteArray nummer;
    while (!nummer.contains('\n') && server.p.waitForReadyRead(10000))
        nummer += server.p.readAllStandardOutput();
    ASSERT_TRUE(!nummer.trimmed().isEmpty()) << "Xvfb gave no display";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(nummer.trimmed()));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), tmp.path() + QStringLiteral("/home"));
    env.insert(QStringLiteral("TMPDIR"), tmp.path() + QStringLiteral("/tmp"));
    env.insert(QString::fromLatin1(ModMaschine::DevOrdnerVariable), dev);
    Prozess wm;
    wm.p.setProcessEnvironment(env);
    wm.p.setProcessChannelMode(QProcess::MergedChannels);
    wm.p.start(openbox, {});
    ASSERT_TRUE(wm.p.waitForStarted(5000));

    Prozess kavel;
    kavel.p.setProcessEnvironment(env);
    kavel.p.setWorkingDirectory(prog);
    kavel.p.setProcessChannelMode(QProcess::MergedChannels);
    kavel.p.start(prog + QStringLiteral("/Kavel"), {projekt});
    ASSERT_TRUE(kavel.p.waitForStarted(5000));
    const QString pid = QString::number(kavel.p.processId());
    QString fenster;
    ASSERT_TRUE(SimProgramm::LaufenBis(
        [&] {
            fenster = Xdo(env, {"search", "--onlyvisible", "--pid", pid, "--name", "^Kavel"}).section(u'\n', 0, 0);
            return !fenster.isEmpty();
        },
        30000))
        << "the window did not appear";
    // In the board's log from `ab` on.
    auto imLog = [&](const QString& text, qsizetype ab = 0) { return Stelle(BoardLog(log), text, ab); };
    // The connection test has uploaded the machine and let the board go.
    ASSERT_TRUE(SimProgramm::LaufenBis([&] { return imLog("> ~", imLog("> $P0")) >= 0; }, 30000))
        << BoardLog(log).join(" | ").toStdString();
    auto klick = [&](int x, int y) {
        Xdo(env, {"mousemove", "--window", fenster, QString::number(x), QString::number(y), "click", "1"});
    };
    // A box of the program (every window but the main one), answered with
    // Return, its default button; false when none came within `ms`.
    auto antworten = [&](int ms) {
        QString box;
        if (!SimProgramm::LaufenBis(
                [&] {
                    for (const QString& w : Xdo(env, {"search", "--onlyvisible", "--pid", pid}).split(u'\n'))
                        if (!w.isEmpty() && w != fenster && !Xdo(env, {"getwindowname", w}).isEmpty())
                            box = w;
                    return !box.isEmpty();
                },
                ms))
            return false;
        Xdo(env, {"windowactivate", "--sync", box});
        Xdo(env, {"key", "--clearmodifiers", "Return"});
        return SimProgramm::LaufenBis(
            [&] { return !Xdo(env, {"search", "--onlyvisible", "--pid", pid}).split(u'\n').contains(box); }, 10000);
    };

    // A click that asks a question: clicked again until the question comes
    // (a click while the window still ends a box's modal state is lost; one
    // while the question is on its way is blocked by it).
    auto frage = [&](int x, int y) {
        for (int i = 0; i < 10; ++i) {
            klick(x, y);
            if (antworten(3000))
                return true;
        }
        return false;
    };

    // The milling menu and the homing.
    klick(317, 14);
    ASSERT_TRUE(SimProgramm::LaufenBis(
        [&] {
            klick(67, 89);
            return SimProgramm::LaufenBis([&] { return imLog("> %RZ") >= 0; }, 1000);
        },
        30000))
        << "no homing";
    ASSERT_TRUE(SimProgramm::LaufenBis([&] { return imLog("< /I", imLog("> %RX")) >= 0; }, 30000))
        << "no homing: " << BoardLog(log).join(" | ").toStdString();
    // "Fräsen Alles" is enabled once the program has the board's report;
    // the start asks for the tool.
    bool gestartet = false;
    for (int i = 0; i < 10 && !gestartet; ++i) {
        klick(67, 168);
        klick(67, 520);
        gestartet = antworten(3000);
    }
    ASSERT_TRUE(gestartet) << "the run did not start";
    // The tool's length, measured on "Automatisch" after its question.
    ASSERT_TRUE(frage(70, 413)) << "no question before the measurement";
    ASSERT_TRUE(SimProgramm::LaufenBis([&] { return imLog("< &", imLog("> %K100,5")) >= 0; }, 30000))
        << "no measurement: " << BoardLog(log).join(" | ").toStdString();
    // "Fräsen Start", the spindle confirmed.
    ASSERT_TRUE(frage(68, 520)) << "no question before the cut";
    // In the cut: the planner full and the board reporting the tool in the
    // material (the project's work zero lies 30 mm below the top, its cut
    // 0.97 mm deeper).
    ASSERT_TRUE(SimProgramm::LaufenBis(
        [&] {
            const QStringList z = BoardLog(log);
            const qsizetype ein = Stelle(z, QStringLiteral("> >P100"));
            if (ein < 0 || z.mid(ein).filter(QRegularExpression("^> %X")).size() < 40)
                return false;
            for (const QString& m : z.mid(ein).filter(QRegularExpression("^< %M:")))
                if (m.section(u',', 2).toDouble() > 30.5)
                    return true;
            return false;
        },
        30000))
        << "no cut: " << BoardLog(log).join(" | ").toStdString();

    ::kill(pid_t(kavel.p.processId()), SIGTERM);
    ASSERT_TRUE(kavel.p.waitForFinished(30000)) << "the program did not end";
    EXPECT_EQ(kavel.p.exitStatus(), QProcess::NormalExit) << "ended by the signal itself";
    EXPECT_EQ(kavel.p.exitCode(), 0) << kavel.p.readAll().toStdString();
    ASSERT_TRUE(SimProgramm::LaufenBis([&] { return imLog("> byte 133", imLog("> >P100")) >= 0; }, 5000));
    ParkDannStopp(BoardLog(log), false);
}

}
