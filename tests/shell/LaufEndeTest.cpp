// How the program ends while a run owns the machine, on the board
// simulator and judged by the bytes it receives: a close answered "Ja" and
// an end the system forces (SIGTERM, to a real process: the window in a
// child test process, and the built program under Xvfb with a run started
// with the mouse) park the machine through the one park of the run, wait
// for the board's report that Z is up and only then stop the board; the
// project keeps what the run held back.
#include "LaufMitBoard.h"
#include "common/ProgrammAmBoard.h"

#include "app/App.h"
#include "app/SignalEnde.h"
#include "core/ModDiverses.h"

#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <csignal>
#include <cstdio>

using namespace LaufTest;
using namespace ProgrammTest;

namespace {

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
    // Saves the project as "Teil" in the program's project folder, the open
    // project's file from now on; its path.
    QString AlsTeilGespeichert()
    {
        const QString ordner = mWurzel + QStringLiteral("/PRJ/");
        ModDiverses::LtzDatei = {{ordner, QStringLiteral("Teil")}};
        ModDiverses::LtzDateiIdx = 0;
        ModDiverses::PrjDateiName = ordner + QStringLiteral("Teil.Kavel");
        ModDiverses::PrjSpeichern(true);
        return ordner + QStringLiteral("Teil.Kavel");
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
    const QString datei = AlsTeilGespeichert();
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

// A close answered "Ja" during a run whose save then fails (a folder stands
// in the project file's place): the park is over before the failed save's
// box and the question after it, and the status bar no longer says that the
// machine parks under either.
TEST_F(LaufEnde, AfterTheCloseHasParkedTheStatusBarNoLongerSaysItParks)
{
    Kavel::Kavel& k = MitLauf(300);
    const QString datei = AlsTeilGespeichert();
    ASSERT_TRUE(QFile::remove(datei));
    ASSERT_TRUE(QDir().mkpath(datei));
    ModContCls::CPrj->GroesseZ = 12345;
    ModDiverses::PrjGeandert = true;

    ASSERT_TRUE(Fraesen()) << mMeldungen.join(" | ").toStdString();
    ASSERT_TRUE(SimProgramm::LaufenBis(
        [this] { return mSim.Empfangen().filter(QRegularExpression("^%X")).size() >= 30; }, 15000));
    // Each box "Ja" or OK, with what the status bar reads under it.
    QStringList unter;
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        mMeldungen << box.text();
        unter << k.LabVersion->text();
        for (QAbstractButton* b : box.buttons())
            if (box.buttonRole(b) == QMessageBox::AcceptRole)
                return b;
        return nullptr;
    };
    mMeldungen.clear();
    EXPECT_TRUE(k.close());
    EXPECT_TRUE(ModContCls::ProtokollDat.contains(QStringLiteral("Ende geparkt")))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    ASSERT_EQ(mMeldungen.size(), 3) << mMeldungen.join(" | ").toStdString();
    EXPECT_EQ(mMeldungen[0], QStringLiteral("Fräsen läuft – beenden?"));
    EXPECT_EQ(mMeldungen[1], QStringLiteral("Projekt konnte nicht gespeichert werden:\n") + datei);
    EXPECT_TRUE(mMeldungen[2].startsWith(QStringLiteral("Nicht alles konnte gespeichert werden.")))
        << mMeldungen[2].toStdString();
    EXPECT_EQ(unter.join(" | ").toStdString(), QStringList(3, Kavel::VersionText()).join(" | ").toStdString());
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
    MitLauf(400);
    const auto wache = App::EndeSignaleBeobachten();
    // The end comes back here instead of ending the process, so that the
    // child can tell what it did.
    App::Beenden = [] { QCoreApplication::exit(0); };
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
    ProgrammAmBoard k;
    ASSERT_NO_FATAL_FAILURE(k.Vorbereiten("", {"--period", "200", "--speed", "20"}));
    ASSERT_NO_FATAL_FAILURE(k.Starten());
    ASSERT_TRUE(k.Verbunden(20000)) << BoardLog(k.log).join(" | ").toStdString();
    const qsizetype vorher = BoardLog(k.log).count(QStringLiteral("> byte 133"));

    k.kavel.p.terminate();
    ASSERT_TRUE(k.kavel.p.waitForFinished(20000));
    EXPECT_EQ(k.kavel.p.exitStatus(), QProcess::NormalExit) << "ended by the signal itself";
    EXPECT_EQ(k.kavel.p.exitCode(), 0) << k.kavel.p.readAll().toStdString();
    SimProgramm::LaufenBis([&] { return BoardLog(k.log).count(QStringLiteral("> byte 133")) > vorher; }, 5000);
    EXPECT_EQ(BoardLog(k.log).count(QStringLiteral("> byte 133")), vorher + 1)
        << "the close's stop: " << BoardLog(k.log).join(" | ").toStdString() << "\nlog: "
        << k.RunLog().join(" | ").toStdString();
    EXPECT_FALSE(BoardLog(k.log).contains(QStringLiteral("> byte 128"))) << "a park without a run";
    const QStringList log = k.RunLog();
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
    ProgrammAmBoard k;
    if (!k.XDa())
        GTEST_SKIP() << "Xvfb, openbox or xdotool is not installed";
    struct Zeugnis {
        ~Zeugnis()
        {
            if (::testing::Test::HasFailure())
                std::printf("run log: %s\nboard: %s\n", qPrintable(k.RunLog().join(" | ")),
                            qPrintable(BoardLog(k.log).join(" | ")));
        }
        ProgrammAmBoard& k;
    } zeugnis{k};
    ASSERT_NO_FATAL_FAILURE(k.FahrtImSchnitt());

    ::kill(pid_t(k.kavel.p.processId()), SIGTERM);
    ASSERT_TRUE(k.kavel.p.waitForFinished(30000)) << "the program did not end";
    EXPECT_EQ(k.kavel.p.exitStatus(), QProcess::NormalExit) << "ended by the signal itself";
    EXPECT_EQ(k.kavel.p.exitCode(), 0) << k.kavel.p.readAll().toStdString();
    ASSERT_TRUE(SimProgramm::LaufenBis([&] { return k.ImLog("> byte 133", k.ImLog("> >P100")) >= 0; }, 5000));
    ParkDannStopp(BoardLog(k.log), false);
}

}
