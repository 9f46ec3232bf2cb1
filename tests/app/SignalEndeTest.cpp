// The end the system forces (SIGTERM, SIGINT, SIGHUP) on the built program
// and the board simulator, judged by the bytes the board receives and by how
// the process ends: the end cannot be refused and cannot be held up by a
// box, by the start-up or by the link; a further signal is the same end,
// unless that end has hung.
#include "common/ProgrammAmBoard.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <chrono>
#include <csignal>
#include <thread>

using namespace ProgrammTest;

namespace {

// The longest a forced end may take, from the signal to the process's end.
constexpr int EndeGrenzeMs = 10000;

// The program's run log holds a line of a message answered without the
// user: the message's text and the answer taken.
bool Beantwortet(const QStringList& runLog, const QString& antwort, const QString& text)
{
    const QString anfang = QStringLiteral("Meldung (") + antwort + QStringLiteral(") ");
    return std::any_of(runLog.begin(), runLog.end(),
                       [&](const QString& z) { return z.startsWith(anfang) && z.contains(text); });
}

// The program's folder of data files replaced by a file: every save of a
// data file is refused.
void DatenOrdnerWeg(const ProgrammAmBoard& p)
{
    ASSERT_TRUE(QDir(p.prog + QStringLiteral("/Dat")).removeRecursively());
    TestHilfe::DateiSchreiben(p.prog + QStringLiteral("/Dat"), "kein Ordner\n");
}

// SIGTERM to the program without a run: it ends by itself with exit code 0
// within the limit.
void SigtermEndetMitNull(ProgrammAmBoard& p)
{
    QElapsedTimer uhr;
    uhr.start();
    ::kill(pid_t(p.kavel.p.processId()), SIGTERM);
    ASSERT_TRUE(p.kavel.p.waitForFinished(EndeGrenzeMs + 5000)) << "the program still runs";
    EXPECT_LE(uhr.elapsed(), EndeGrenzeMs);
    EXPECT_EQ(p.kavel.p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.kavel.p.exitCode(), 0);
}

// The program's window on an X server of its own, on the simulator, with a
// run started with the mouse and well into the cut.
class SignalEnde : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!k.XDa())
            GTEST_SKIP() << "Xvfb, openbox or xdotool is not installed";
    }
    void Signal(int nr)
    {
        ::kill(pid_t(k.kavel.p.processId()), nr);
        if (!mUhr.isValid())
            mUhr.start();
    }

    // The process ended by itself with exit code 0 within the limit after
    // the first signal.
    void EndeMitNull()
    {
        const bool beendet = k.kavel.p.waitForFinished(EndeGrenzeMs + 5000);
        const qint64 ms = mUhr.elapsed();
        ASSERT_TRUE(beendet) << "the program still runs: " << k.RunLog().join(" | ").toStdString();
        EXPECT_LE(ms, EndeGrenzeMs);
        EXPECT_EQ(k.kavel.p.exitStatus(), QProcess::NormalExit) << "ended by the signal itself";
        EXPECT_EQ(k.kavel.p.exitCode(), 0) << k.kavel.p.readAll().toStdString();
    }

    // The end of the board's log, for the messages of a failure.
    std::string NachDemSignal() const
    {
        const QStringList z = BoardLog(k.log);
        return z.mid(std::max<qsizetype>(0, z.size() - 40)).join(" | ").toStdString();
    }

    ProgrammAmBoard k;
    QElapsedTimer mUhr;
};

// Alt+F4 during the run brings the close question, which holds the feed
// while it stands. SIGTERM then takes over: the question goes unanswered,
// the run's machine is parked, the board's report of Z up awaited and only
// then the board stopped; the process ends with exit code 0.
TEST_F(SignalEnde, ASigtermWhileTheCloseQuestionStandsParksThenStops)
{
    ASSERT_NO_FATAL_FAILURE(k.FahrtImSchnitt());
    // Alt+F4 to the window, pressed again while no question came (a key
    // pressed while the window manager has not yet given the window the
    // keyboard is lost).
    bool frage = false;
    for (int i = 0; i < 5 && !frage; ++i) {
        Xdo(k.env, {"windowactivate", "--sync", k.fenster});
        Xdo(k.env, {"key", "--clearmodifiers", "alt+F4"});
        frage = !k.Box(3000).isEmpty();
    }
    ASSERT_TRUE(frage) << "no close question";
    // The question holds the feed while it stands, as the hold key does.
    ASSERT_TRUE(SimProgramm::LaufenBis([&] { return k.ImLog("> byte 131", k.ImLog("> >P100")) >= 0; }, 10000))
        << NachDemSignal();

    Signal(SIGTERM);
    ASSERT_NO_FATAL_FAILURE(EndeMitNull());
    ASSERT_TRUE(SimProgramm::LaufenBis([&] { return k.ImLog("> byte 133", k.ImLog("> >P100")) >= 0; }, 5000))
        << NachDemSignal();
    ParkDannStopp(BoardLog(k.log), true);
    const QStringList runLog = k.RunLog();
    EXPECT_TRUE(runLog.contains(QStringLiteral("Ende geparkt"))) << runLog.join(" | ").toStdString();
    EXPECT_TRUE(Beantwortet(runLog, QStringLiteral("ohne Antwort"), QStringLiteral("beenden?")))
        << runLog.join(" | ").toStdString();
}

// The board sends only line noise from just before SIGTERM on: the park
// (128) waits for a report of Z up that never comes, the link is found lost
// and ended with the board's reset (133), and its message ("Alarm !") is
// written to the run log instead of waiting for a click; the process ends
// with exit code 0.
TEST_F(SignalEnde, ALinkLostWhileTheParkWaitsEndsTheProgramAllTheSame)
{
    ASSERT_NO_FATAL_FAILURE(k.FahrtImSchnitt());
    k.sim.Befehl(QStringLiteral("noise on"));
    Signal(SIGTERM);
    ASSERT_NO_FATAL_FAILURE(EndeMitNull());
    const QStringList log = BoardLog(k.log);
    const qsizetype park = Stelle(log, QStringLiteral("> byte 128"), Stelle(log, QStringLiteral("> >P100")));
    ASSERT_GT(park, 0) << NachDemSignal();
    EXPECT_GT(Stelle(log, QStringLiteral("> byte 133"), park), park) << NachDemSignal();
    const QStringList runLog = k.RunLog();
    EXPECT_TRUE(Beantwortet(runLog, QStringLiteral("OK"), QStringLiteral("Verbindung zur Steuerung unterbrochen")))
        << runLog.join(" | ").toStdString();
}

// A second signal while the forced end waits for the board (parked, the
// board sending only noise) belongs to that end: it goes on, the link is
// found lost and ended with the board's reset, and the process ends by
// itself with exit code 0.
TEST_F(SignalEnde, ASecondSignalWhileTheEndWaitsIsTheSameEnd)
{
    ASSERT_NO_FATAL_FAILURE(k.FahrtImSchnitt());
    k.sim.Befehl(QStringLiteral("noise on"));
    const qsizetype ein = k.ImLog(QStringLiteral("> >P100"));
    Signal(SIGTERM);
    ASSERT_TRUE(SimProgramm::LaufenBis([&] { return k.ImLog("> byte 128", ein) >= 0; }, 2000)) << NachDemSignal();
    ::kill(pid_t(k.kavel.p.processId()), SIGINT);
    ASSERT_NO_FATAL_FAILURE(EndeMitNull());
    const qsizetype park = k.ImLog(QStringLiteral("> byte 128"), ein);
    EXPECT_GT(k.ImLog(QStringLiteral("> byte 133"), park), park) << NachDemSignal();
    const QStringList runLog = k.RunLog();
    EXPECT_TRUE(Beantwortet(runLog, QStringLiteral("OK"), QStringLiteral("Verbindung zur Steuerung unterbrochen")))
        << runLog.join(" | ").toStdString();
}

// An end that has hung past its bound (the process held once the end's
// park went out, for longer than any end takes) is cut short by a further
// signal, but the board is stopped first as a crash stops it: parked, its
// report of Z up awaited, then the stop; then the signal ends the process.
TEST_F(SignalEnde, AFurtherSignalCutsAHungEndShortOnceTheBoardIsStopped)
{
    ASSERT_NO_FATAL_FAILURE(k.FahrtImSchnitt());
    const pid_t pid = pid_t(k.kavel.p.processId());
    const qsizetype ein = k.ImLog(QStringLiteral("> >P100"));
    Signal(SIGTERM);
    ASSERT_TRUE(SimProgramm::LaufenBis([&] { return k.ImLog("> byte 128", ein) >= 0; }, 2000)) << NachDemSignal();
    ::kill(pid, SIGSTOP);
    std::this_thread::sleep_for(std::chrono::milliseconds(EndeGrenzeMs + 6000));
    ::kill(pid, SIGHUP);
    ::kill(pid, SIGCONT);
    ASSERT_TRUE(k.kavel.p.waitForFinished(EndeGrenzeMs)) << "the further signal was not heeded";
    EXPECT_EQ(k.kavel.p.exitStatus(), QProcess::CrashExit) << "ended by itself, not by the signal";
    SimProgramm::LaufenBis([&] { return k.ImLog("> byte 133", ein) >= 0; }, 3000);
    ParkDannStopp(BoardLog(k.log), false);
}

// SIGTERM while a box of the start-up stands (the file named on the command
// line refused, or missing), or with a save at the close that is refused
// (the folder of the data files gone): the box that stands goes unanswered,
// the one that comes after the signal never shows and is answered with its
// default; each is written to the run log as such, the board gets the
// close's stop (133) and the process ends with exit code 0, its
// single-instance lock free for the next start.
TEST(SignalEndeOhneLauf, ABoxOfTheStartOrOfTheCloseDoesNotHoldTheEndUp)
{
    struct Fall {
        const char* name;
        const char* datei;   // named on the command line, in the test's folder
        QByteArray inhalt;   // the file's contents; no file when empty
        bool dataOrdnerWeg;  // the program's Dat folder replaced by a file before the signal
        const char* meldung; // a part of the message answered
        const char* antwort; // what the run log gives as its answer
    };
    QFile fahrt(QStringLiteral(KAVEL_SOURCE_DIR "/tools/zufallsfahrer/fahrt.Kavel"));
    ASSERT_TRUE(fahrt.open(QIODevice::ReadOnly));
    const Fall faelle[] = {
        {"a file that is no project", "notiz.txt", "Einkauf: Fräser\n", false,
         "weder ein Kavel-Projekt noch eine Zeichnung", "ohne Antwort"},
        {"a project that is missing", "Fehlt.Kavel", {}, false, "Fehlt.Kavel", "ohne Antwort"},
        // The project opened tops the recent list, which the close saves.
        {"a save refused at the close", "fahrt.Kavel", fahrt.readAll(), true,
         "Einstellungen konnten nicht gespeichert werden", "OK"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ProgrammAmBoard p;
        ASSERT_NO_FATAL_FAILURE(p.Vorbereiten("", {"--period", "200", "--speed", "20"}));
        const QString datei = p.tmp.path() + u'/' + QString::fromLatin1(f.datei);
        if (!f.inhalt.isEmpty())
            TestHilfe::DateiSchreiben(datei, f.inhalt);
        ASSERT_NO_FATAL_FAILURE(p.Starten({datei}));
        // The connection test comes (under the box of the start-up).
        ASSERT_TRUE(p.Verbunden(20000)) << BoardLog(p.log).join(" | ").toStdString();
        const qsizetype vorher = BoardLog(p.log).count(QStringLiteral("> byte 133"));
        ASSERT_FALSE(p.kavel.p.waitForFinished(500));
        if (f.dataOrdnerWeg) {
            ASSERT_NO_FATAL_FAILURE(DatenOrdnerWeg(p));
        }

        ASSERT_NO_FATAL_FAILURE(SigtermEndetMitNull(p));
        SimProgramm::LaufenBis([&] { return BoardLog(p.log).count(QStringLiteral("> byte 133")) > vorher; }, 3000);
        EXPECT_EQ(BoardLog(p.log).count(QStringLiteral("> byte 133")), vorher + 1)
            << BoardLog(p.log).join(" | ").toStdString();
        const QStringList runLog = p.RunLog();
        EXPECT_TRUE(Beantwortet(runLog, QString::fromUtf8(f.antwort), QString::fromUtf8(f.meldung)))
            << runLog.join(" | ").toStdString();
        QLockFile sperre(p.prog + QStringLiteral("/Kavel.lock"));
        sperre.setStaleLockTime(0);
        EXPECT_TRUE(sperre.tryLock(0)) << "a new start would find Kavel running";
    }
}


// The user's own close whose save is refused (the folder of the data files
// gone) stands at the save's message, then at the question whether to end
// all the same; SIGTERM at either ends the process with exit code 0 and
// writes the run log: the box that stood unanswered, the save tried again
// (its message answered with its default), the close's last line.
TEST(SignalEndeOhneLauf, ASignalAtTheUsersCloseStandingAtABoxWritesTheRunLog)
{
    ProgrammAmBoard probe;
    if (!probe.XDa())
        GTEST_SKIP() << "Xvfb, openbox or xdotool is not installed";
    QFile fahrt(QStringLiteral(KAVEL_SOURCE_DIR "/tools/zufallsfahrer/fahrt.Kavel"));
    ASSERT_TRUE(fahrt.open(QIODevice::ReadOnly));
    const QByteArray projekt = fahrt.readAll();
    struct Fall {
        const char* name;
        bool frageAbwarten;  // the save's message answered, the question awaited
        const char* stehend; // a part of the box that stood
    };
    const Fall faelle[] = {
        {"at the refused save's message", false, "Einstellungen konnten nicht gespeichert werden"},
        {"at the question after it", true, "trotzdem beenden?"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ProgrammAmBoard p;
        ASSERT_NO_FATAL_FAILURE(p.Vorbereiten("", {"--period", "200", "--speed", "20"}));
        const QString datei = p.tmp.path() + QStringLiteral("/fahrt.Kavel");
        TestHilfe::DateiSchreiben(datei, projekt);
        ASSERT_NO_FATAL_FAILURE(p.XStarten());
        ASSERT_NO_FATAL_FAILURE(p.Starten({datei}));
        ASSERT_TRUE(p.Verbunden(20000)) << BoardLog(p.log).join(" | ").toStdString();
        ASSERT_NO_FATAL_FAILURE(DatenOrdnerWeg(p));

        // Alt+F4, pressed again while no box came (a key pressed before the
        // window manager gives the window the keyboard is lost).
        QString box;
        for (int i = 0; i < 5 && box.isEmpty(); ++i) {
            Xdo(p.env, {"windowactivate", "--sync", p.fenster});
            Xdo(p.env, {"key", "--clearmodifiers", "alt+F4"});
            box = p.Box(3000);
        }
        ASSERT_FALSE(box.isEmpty()) << "the close brought no message";
        if (f.frageAbwarten) {
            // Return, pressed again while the box stands (a key pressed
            // before the box has stood for a moment is not its answer).
            bool weg = false;
            for (int i = 0; i < 10 && !weg; ++i) {
                Xdo(p.env, {"windowactivate", "--sync", box});
                Xdo(p.env, {"key", "--clearmodifiers", "Return"});
                weg = SimProgramm::LaufenBis(
                    [&] { return !Xdo(p.env, {"search", "--onlyvisible", "--pid", p.pid}).split(u'\n').contains(box); },
                    2000);
            }
            ASSERT_TRUE(weg) << "the save's message was not answered";
            ASSERT_FALSE(p.Box(5000).isEmpty()) << "no question after the refused save";
        }
        ASSERT_FALSE(p.kavel.p.waitForFinished(500)) << "the close ended without the user's word";

        ASSERT_NO_FATAL_FAILURE(SigtermEndetMitNull(p));
        const QStringList runLog = p.RunLog();
        ASSERT_FALSE(runLog.isEmpty()) << "no run log written";
        EXPECT_EQ(runLog.last(), QStringLiteral("Close"));
        EXPECT_TRUE(Beantwortet(runLog, QStringLiteral("ohne Antwort"), QString::fromUtf8(f.stehend)))
            << runLog.join(" | ").toStdString();
        EXPECT_TRUE(Beantwortet(runLog, QStringLiteral("OK"), QStringLiteral("Einstellungen konnten nicht gespeichert werden")))
            << runLog.join(" | ").toStdString();
        EXPECT_FALSE(Beantwortet(runLog, QStringLiteral("Ja"), QStringLiteral("trotzdem beenden?")))
            << runLog.join(" | ").toStdString();
    }
}

}
