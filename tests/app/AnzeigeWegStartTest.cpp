// The display goes away under the built program before its start is done,
// while a box of the start stands (a project refused, a data file that
// cannot be written, the changes an earlier end kept), or the program
// crashes there: on its own X server and the board simulator. The end runs
// through the program's one end all the same: the run log written with the
// box unanswered, the board stopped once it is linked, nothing the user
// had touched, and the process ends with exit code 0 (a crash by its
// signal, after the board's stop).
#include "common/ProgrammAmBoard.h"
#include "core/Dictionary.h"
#include "core/ModDiverses_Ende.h"

#include <QDir>
#include <QElapsedTimer>
#include <csignal>
#include <unistd.h>

using namespace ProgrammTest;

namespace {

enum class Box { Beschaedigt, DatenNurLesbar, Behalten };
enum class Weg { XBeendet, XGetoetet, Absturz };

struct Fall {
    const char* name;
    Box box;
    Weg weg;
    // The box's text in the run log, as the end leaves it unanswered.
    const char* meldung;
    // The connection test comes while the box stands (a box that comes
    // before the window is done holds it back).
    bool verbunden;
};

void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.name;
}

class StartBox : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override
    {
        if (!p.XDa())
            GTEST_SKIP() << "Xvfb, openbox or xdotool is not installed";
        ASSERT_NO_FATAL_FAILURE(p.Vorbereiten("Nam:Simulator\nFSM:0\n", {"--period", "200", "--speed", "20"}));
        prj = p.tmp.path() + QStringLiteral("/Schild.Kavel");
        dat = p.prog + QStringLiteral("/Dat");
    }
    void TearDown() override { QFile::setPermissions(dat, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); }

    // What the start is to meet; the program started on it.
    void Einrichten(Box box)
    {
        QStringList argumente;
        switch (box) {
        case Box::Beschaedigt: {
            // A project cut off before its end line.
            QByteArray b = TestHilfe::DateiLesen(QStringLiteral(KAVEL_SOURCE_DIR "/tools/zufallsfahrer/fahrt.Kavel"));
            b.truncate(b.lastIndexOf("END----"));
            TestHilfe::DateiSchreiben(prj, b);
            argumente << prj;
            break;
        }
        case Box::DatenNurLesbar:
            // The data folder holds the machine alone and takes no file: the
            // start cannot write the settings and tables it makes. The
            // super-user, whom no permission stops, runs it as a user does.
            ASSERT_TRUE(QFile::setPermissions(dat, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            if (::geteuid() == 0)
                p.vorne = {"setpriv", "--bounding-set=-dac_override,-dac_read_search", "--"};
            break;
        case Box::Behalten: {
            // A change an earlier end kept in the data folder.
            ModDiverses::Dictionary d;
            d.set(QStringLiteral("Kavel_Projekt"), QStringLiteral("---"));
            d.set(QStringLiteral("PGX"), QStringLiteral("100000"));
            d.set(QStringLiteral("END----"), QStringLiteral("---"));
            behalten = dat + QStringLiteral("/Schild (Kavel 2026-12-29 10.00).Kavel");
            ASSERT_TRUE(ModDiverses::NebenSchreiben(d, behalten, prj));
            break;
        }
        }
        vorher = Stand();
        ASSERT_NO_FATAL_FAILURE(p.XStarten());
        ASSERT_NO_FATAL_FAILURE(p.Starten(argumente));
    }

    // The files the user has beside the program: each with its bytes.
    QMap<QString, QByteArray> Stand() const
    {
        QMap<QString, QByteArray> s;
        for (const QString& d : {prj, behalten, dat + QStringLiteral("/Maschine_1.dat")})
            if (!d.isEmpty() && QFileInfo::exists(d))
                s[d] = TestHilfe::DateiLesen(d);
        return s;
    }

    std::string Log() const
    {
        const QStringList z = BoardLog(p.log);
        return z.mid(std::max<qsizetype>(0, z.size() - 30)).join(" | ").toStdString();
    }

    ProgrammAmBoard p;
    QString prj;
    QString dat;
    QString behalten;
    QMap<QString, QByteArray> vorher;
};

TEST_P(StartBox, TheEndRunsThroughTheProgramsOneEnd)
{
    const Fall& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(Einrichten(f.box));
    ASSERT_FALSE(p.Box(30000).isEmpty()) << "no box at the start: " << p.kavel.p.readAll().toStdString();
    // Once the board is linked, the end must stop it.
    if (f.verbunden) {
        ASSERT_TRUE(p.Verbunden()) << Log();
    } else {
        // As long as a user would take to read the box.
        SimProgramm::LaufenBis([] { return false; }, 3000);
        ASSERT_FALSE(p.Verbunden(0)) << Log();
    }
    const qsizetype ab = BoardLog(p.log).size();

    QElapsedTimer uhr;
    uhr.start();
    switch (f.weg) {
    case Weg::XBeendet: p.server.p.terminate(); break;
    case Weg::XGetoetet: p.server.p.kill(); break;
    case Weg::Absturz: ::kill(pid_t(p.kavel.p.processId()), SIGSEGV); break;
    }
    ASSERT_TRUE(p.kavel.p.waitForFinished(20000)) << "the program still runs";
    EXPECT_LE(uhr.elapsed(), 15000);
    const QString ausgabe = QString::fromLocal8Bit(p.kavel.p.readAll());
    if (f.verbunden) {
        SimProgramm::LaufenBis([&] { return p.ImLog(QStringLiteral("> byte 133"), ab) >= 0; }, 3000);
        EXPECT_GE(p.ImLog(QStringLiteral("> byte 133"), ab), ab) << "the board was not stopped: " << Log();
    }
    EXPECT_EQ(Stand(), vorher) << "a file of the user's was changed";

    if (f.weg == Weg::Absturz) {
        EXPECT_EQ(p.kavel.p.exitStatus(), QProcess::CrashExit);
        return;
    }
    EXPECT_EQ(p.kavel.p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.kavel.p.exitCode(), 0) << ausgabe.toStdString();
    const QStringList runLog = p.RunLog();
    ASSERT_FALSE(runLog.isEmpty()) << "no run log written: " << ausgabe.toStdString();
    EXPECT_EQ(runLog.last(), QStringLiteral("Close")) << runLog.join(" | ").toStdString();
    EXPECT_TRUE(runLog.contains(QStringLiteral("Anzeige weg"))) << runLog.join(" | ").toStdString();
    EXPECT_FALSE(runLog.filter(QStringLiteral("Meldung (ohne Antwort) ")).filter(QString::fromUtf8(f.meldung)).isEmpty())
        << runLog.join(" | ").toStdString();
    // The box went unseen: the next start tells the kept change again.
    if (f.box == Box::Behalten) {
        EXPECT_TRUE(TestHilfe::DateiZeilen(dat + QStringLiteral("/Einstellungen.dat")).filter(QStringLiteral("D_BeD:")).isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(p.prog + QStringLiteral("/Kavel.lock"))) << "the lock was left";
}

INSTANTIATE_TEST_SUITE_P(
    Enden, StartBox,
    ::testing::Values(
        Fall{"DamagedProjectXServerTerminated", Box::Beschaedigt, Weg::XBeendet, "Die Datei ist beschädigt", true},
        Fall{"DamagedProjectXServerKilled", Box::Beschaedigt, Weg::XGetoetet, "Die Datei ist beschädigt", true},
        Fall{"ReadOnlyDataXServerTerminated", Box::DatenNurLesbar, Weg::XBeendet,
             "nicht gespeichert werden", false},
        Fall{"KeptChangeToldXServerTerminated", Box::Behalten, Weg::XBeendet, "Als Kavel zuletzt beendet wurde", true},
        Fall{"DamagedProjectCrash", Box::Beschaedigt, Weg::Absturz, "", true},
        Fall{"KeptChangeToldCrash", Box::Behalten, Weg::Absturz, "", true}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}
