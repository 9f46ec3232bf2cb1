// The display goes away under the built program while the folders of the
// projects and of the data take no file (read-only), with changes typed to
// the project, the settings ("Ränder") and the machine: on its own X server
// and the board simulator. The forced end cannot save them in their files
// and never touches the display meanwhile (no box, no repaint, which would
// end the process through Xlib's own exit): each change is kept whole in
// the first place that takes it, the run log names where and is written,
// the board is stopped, and the process ends with exit code 0. Where the
// board's device goes at the same moment, the run log names what the port
// met, not an error left over from elsewhere.
#include "common/ProgrammAmBoard.h"

#include <QDir>
#include <QElapsedTimer>
#include <csignal>
#include <unistd.h>

using namespace ProgrammTest;

namespace {

enum class Weg { XBeendet, XUndBoardWeg };

struct Fall {
    const char* name;
    Weg weg;
};

void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.name;
}

// The file page's fields, in the window's coordinates.
const QRect Beschreibung(450, 545, 250, 65);
const QRect Raender(535, 218, 50, 22);
// The machine page's travel of X.
const QRect WegX(135, 318, 66, 20);
const QString Getippt = QStringLiteral("Am Ende behalten");

class NurLesbar : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override
    {
        if (!k.XDa() || !k.BildDa())
            GTEST_SKIP() << "Xvfb, openbox, xdotool or import is not installed";
        ASSERT_NO_FATAL_FAILURE(k.Vorbereiten("Nam:Simulator\nFSM:0\n", {"--period", "200", "--speed", "20"}));
        ordner = k.tmp.path() + QStringLiteral("/cnc/PRJ");
        dat = k.prog + QStringLiteral("/Dat");
        heim = k.tmp.path() + QStringLiteral("/home");
        prj = ordner + QStringLiteral("/Schild.Kavel");
        ASSERT_TRUE(QDir().mkpath(ordner));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KAVEL_SOURCE_DIR "/tools/zufallsfahrer/fahrt.Kavel"), prj));
        QFile::setPermissions(prj, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The super-user, whom no permission stops, runs it as a user does.
        if (::geteuid() == 0)
            k.vorne = {"setpriv", "--bounding-set=-dac_override,-dac_read_search", "--"};
        ASSERT_NO_FATAL_FAILURE(k.XStarten());
        ASSERT_NO_FATAL_FAILURE(k.Starten({prj}));
        ASSERT_TRUE(k.Verbunden()) << BoardLog(k.log).join(" | ").toStdString();
    }
    void TearDown() override
    {
        for (const QString& o : {ordner, dat})
            QFile::setPermissions(o, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // Types `text` into the field `feld` after a click into it (all it held
    // replaced), once the field shows it.
    void Tippen(const QRect& feld, const QString& text, bool doppelt = false)
    {
        Xdo(k.env, {"windowactivate", "--sync", k.fenster});
        Xdo(k.env, {"mousemove", "--window", k.fenster, QString::number(feld.center().x()),
                    QString::number(feld.center().y()), "click", "--repeat", doppelt ? "2" : "1", "1"});
        Xdo(k.env, {"key", "--clearmodifiers", "ctrl+a"});
        const QImage vorher = k.Fenster().copy(feld);
        Xdo(k.env, {"type", "--delay", "30", text});
        ASSERT_TRUE(SimProgramm::LaufenBis([&] { return k.Fenster().copy(feld) != vorher; }, 10000))
            << "nothing typed";
    }

    // The program's box answered with Return; false when none came.
    bool Beantworten() { return k.Antworten(10000); }

    // The one file kept under the pattern `muster` in the home folder.
    QString Behalten(const QString& muster) const
    {
        const QStringList l = QDir(heim).entryList({muster}, QDir::Files);
        return l.size() == 1 ? heim + u'/' + l.first() : QString();
    }

    ProgrammAmBoard k;
    QString ordner, dat, heim, prj;
};

TEST_P(NurLesbar, EveryChangeIsKeptAndTheEndNeverTouchesTheDisplay)
{
    const Fall& f = GetParam();
    std::map<QString, QByteArray> vorher;
    for (const QString& n : QDir(dat).entryList(QDir::Files))
        vorher[dat + u'/' + n] = TestHilfe::DateiLesen(dat + u'/' + n);
    vorher[prj] = TestHilfe::DateiLesen(prj);
    for (const QString& o : {ordner, dat})
        ASSERT_TRUE(QFile::setPermissions(o, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    // "Ränder" 7 mm, taken as the field is left; the machine page (leaving
    // the file page names the settings not saved), its lock opened, X's
    // travel 123 mm; back on the file page (that names the machine not
    // saved), the description typed and left in its field.
    ASSERT_NO_FATAL_FAILURE(Tippen(Raender, QStringLiteral("7")));
    k.Klick(250, 540);
    k.Klick(456, 14);
    ASSERT_TRUE(Beantworten()) << "no message for the settings not saved";
    k.Klick(474, 125);
    ASSERT_NO_FATAL_FAILURE(Tippen(WegX, QStringLiteral("123"), true));
    Xdo(k.env, {"key", "--clearmodifiers", "Return"});
    k.Klick(36, 14);
    ASSERT_TRUE(Beantworten()) << "no message for the machine not saved";
    ASSERT_NO_FATAL_FAILURE(Tippen(Beschreibung, Getippt));
    const qsizetype ab = BoardLog(k.log).size();

    QElapsedTimer uhr;
    uhr.start();
    if (f.weg == Weg::XBeendet) {
        k.server.p.terminate();
    } else {
        ::kill(pid_t(k.sim.Pid()), SIGKILL);
        k.server.p.kill();
    }
    ASSERT_TRUE(k.kavel.p.waitForFinished(20000)) << "the program still runs";
    EXPECT_LE(uhr.elapsed(), 15000);
    const QString ausgabe = QString::fromLocal8Bit(k.kavel.p.readAll());
    EXPECT_EQ(k.kavel.p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(k.kavel.p.exitCode(), 0) << ausgabe.toStdString();
    EXPECT_FALSE(ausgabe.contains(QStringLiteral("XIO"))) << ausgabe.toStdString();
    if (f.weg != Weg::XUndBoardWeg) {
        SimProgramm::LaufenBis([&] { return k.ImLog(QStringLiteral("> byte 133"), ab) >= 0; }, 3000);
        EXPECT_GE(k.ImLog(QStringLiteral("> byte 133"), ab), ab) << "the board was not stopped";
    }

    const QStringList runLog = k.RunLog();
    ASSERT_FALSE(runLog.isEmpty()) << "no run log written: " << ausgabe.toStdString();
    EXPECT_EQ(runLog.last(), QStringLiteral("Close")) << runLog.join(" | ").toStdString();
    // The files as they were; each change kept in the home folder, the
    // first place after the two read-only folders, and named there.
    for (const auto& [d, b] : vorher)
        EXPECT_TRUE(TestHilfe::DateiLesen(d) == b) << d.toStdString();
    struct Behalt {
        QString datei;
        const char* muster;
        QString zeile;
        const char* was;
    };
    for (const Behalt& b : {Behalt{prj, "Schild (Kavel *).Kavel", QStringLiteral("Txt:") + Getippt, "Projekt"},
                            Behalt{dat + QStringLiteral("/Einstellungen.dat"), "Einstellungen (Kavel *).dat",
                                   QStringLiteral("MRa:7000"), "Datei"},
                            Behalt{dat + QStringLiteral("/Maschine_1.dat"), "Maschine_1 (Kavel *).dat",
                                   QStringLiteral("X_VfW:123000"), "Datei"}}) {
        SCOPED_TRACE(b.muster);
        const QString datei = Behalten(QString::fromLatin1(b.muster));
        ASSERT_FALSE(datei.isEmpty()) << QDir(heim).entryList().join(" | ").toStdString() << " / "
                                      << runLog.join(" | ").toStdString();
        EXPECT_TRUE(TestHilfe::DateiZeilen(datei).contains(b.zeile)) << TestHilfe::DateiZeilen(datei).join(" | ").toStdString();
        EXPECT_TRUE(runLog.contains(QString::fromLatin1(b.was) + u' ' + b.datei
                                    + QStringLiteral(" nicht speicherbar, behalten in: ") + datei))
            << runLog.join(" | ").toStdString();
    }
    // The port's error is the one of its own moment: its device gone.
    if (f.weg == Weg::XUndBoardWeg) {
        const QStringList fehler = runLog.filter(QRegularExpression(QStringLiteral("^RS232-Error ")));
        ASSERT_FALSE(fehler.isEmpty()) << runLog.join(" | ").toStdString();
        for (const QString& z : fehler)
            EXPECT_TRUE(z.endsWith(QStringLiteral(" Gerät getrennt"))) << z.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Enden, NurLesbar,
                         ::testing::Values(Fall{"XServerTerminated", Weg::XBeendet},
                                           Fall{"XServerKilledAndTheBoardGone", Weg::XUndBoardWeg}),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}
