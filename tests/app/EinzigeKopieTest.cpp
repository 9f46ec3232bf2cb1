// One copy of the program per program folder, on the built program under
// Xvfb with openbox: a second start of one folder is refused with a box that
// stands where it is seen, also where the folder is read-only; a copied
// folder started while the original runs starts; a lock written on another
// machine is named, and taken over only on "Ja".
#include "app/App.h"
#include "app/Kavel.h"
#include "common/ProgrammAmBoard.h"

#include <QLockFile>
#include <csignal>
#include <memory>
#include <unistd.h>

using namespace ProgrammTest;

namespace {

// The title of the program's boxes that name none of their own.
const QString BoxTitel = QStringLiteral("ACHTUNG !");
// The screen of XStarten.
const QRect Schirm(0, 0, 1280, 1024);

class EinzigeKopie : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!k.XDa() || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
            GTEST_SKIP() << "Xvfb, openbox, xdotool or xprop is not installed";
        // The program folder of a first start, without a machine on a board.
        ASSERT_TRUE(k.tmp.isValid());
        k.prog = k.tmp.path() + QStringLiteral("/cnc/prog");
        for (const QString& d : {k.prog, k.tmp.path() + QStringLiteral("/home")})
            ASSERT_TRUE(QDir().mkpath(d));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KAVEL_BINARY_DIR "/Kavel"), k.prog + QStringLiteral("/Kavel")));
        QFile::setPermissions(k.prog + QStringLiteral("/Kavel"), QFileDevice::ExeOwner | QFileDevice::ReadOwner);
        k.env = QProcessEnvironment::systemEnvironment();
        k.env.insert(QStringLiteral("HOME"), k.tmp.path() + QStringLiteral("/home"));
        ASSERT_NO_FATAL_FAILURE(k.XStarten());
        // A window mapped while the window manager takes the screen over
        // may never be shown: the first copy's box comes at once.
        ASSERT_TRUE(SimProgramm::LaufenBis(
            [&] { return XProp({"-root", "_NET_SUPPORTING_WM_CHECK"}).contains(QStringLiteral("window id")); }, 30000))
            << "the window manager did not start";
    }

    // What xprop says on the test's display.
    QString XProp(const QStringList& args) const
    {
        QProcess x;
        x.setProcessEnvironment(k.env);
        x.start(QStringLiteral("xprop"), args);
        x.waitForFinished(10000);
        return QString::fromLatin1(x.readAllStandardOutput());
    }

    // A copy of the program started from `ordner` with a temporary folder
    // of its own (`tmp`); `vorne` runs it.
    Prozess& Start(const QString& ordner, const QString& tmp, const QStringList& vorne = {})
    {
        auto p = std::make_unique<Prozess>();
        QProcessEnvironment env = k.env;
        const QString tmpOrdner = k.tmp.path() + u'/' + tmp;
        EXPECT_TRUE(QDir().mkpath(tmpOrdner));
        env.insert(QStringLiteral("TMPDIR"), tmpOrdner);
        p->p.setProcessEnvironment(env);
        p->p.setWorkingDirectory(ordner);
        p->p.setProcessChannelMode(QProcess::MergedChannels);
        const QString programm = ordner + QStringLiteral("/Kavel");
        if (vorne.isEmpty())
            p->p.start(programm, {});
        else
            p->p.start(vorne.first(), vorne.mid(1) << programm);
        EXPECT_TRUE(p->p.waitForStarted(5000));
        mKopien.push_back(std::move(p));
        return *mKopien.back();
    }

    // The visible windows of `p`: its boxes, or its other windows (the main one).
    QStringList Fenster(const Prozess& p, bool boxen) const
    {
        QStringList l;
        const QString pid = QString::number(p.p.processId());
        for (const QString& w : Xdo(k.env, {"search", "--onlyvisible", "--pid", pid}).split(u'\n'))
            if (!w.isEmpty() && (Xdo(k.env, {"getwindowname", w}) == BoxTitel) == boxen)
                l << w;
        return l;
    }

    // The first window of that kind within `ms`; empty when none came.
    QString Warten(const Prozess& p, bool box, int ms)
    {
        QString w;
        SimProgramm::LaufenBis(
            [&] {
                w = Fenster(p, box).value(0);
                return !w.isEmpty() || p.p.state() == QProcess::NotRunning;
            },
            ms);
        return w;
    }

    // `p` started: its main window came and no box.
    void Gestartet(Prozess& p)
    {
        ASSERT_FALSE(Warten(p, false, 60000).isEmpty()) << "no window: " << p.p.readAll().toStdString();
        EXPECT_TRUE(Fenster(p, true).isEmpty()) << "a box came";
    }

    // `box` of `p` answered by `antwort` until it goes: a box takes no key
    // or click in its first moments (one meant for what stood there
    // before), so what it did not take is given again.
    void Antworten(const Prozess& p, const QString& box, const std::function<void()>& antwort)
    {
        const bool weg = SimProgramm::LaufenBis(
            [&] {
                Xdo(k.env, {"windowactivate", "--sync", box});
                antwort();
                return SimProgramm::LaufenBis(
                    [&] { return p.p.state() == QProcess::NotRunning || !Fenster(p, true).contains(box); }, 1000);
            },
            30000);
        ASSERT_TRUE(weg) << "the box took no answer";
    }

    // `p` shows `box` and no main window; answered with Return, the copy
    // ends with exit code 0.
    void Beendet(Prozess& p, const QString& box)
    {
        ASSERT_FALSE(box.isEmpty()) << "no box: " << p.p.readAll().toStdString();
        EXPECT_TRUE(Fenster(p, false).isEmpty()) << "the copy started";
        ASSERT_NO_FATAL_FAILURE(Antworten(p, box, [&] { Xdo(k.env, {"key", "--clearmodifiers", "Return"}); }));
        ASSERT_TRUE(p.p.waitForFinished(20000)) << "the box's answer did not end the copy";
        EXPECT_EQ(p.p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.p.exitCode(), 0);
    }

    // Where a window's content stands on the screen, and its size.
    QRect Lage(const QString& fenster) const
    {
        QRect r;
        for (const QString& z : Xdo(k.env, {"getwindowgeometry", "--shell", fenster}).split(u'\n')) {
            const int wert = z.section(u'=', 1).toInt();
            if (z.startsWith(QStringLiteral("X=")))
                r.moveLeft(wert);
            else if (z.startsWith(QStringLiteral("Y=")))
                r.moveTop(wert);
            else if (z.startsWith(QStringLiteral("WIDTH=")))
                r.setWidth(wert);
            else if (z.startsWith(QStringLiteral("HEIGHT=")))
                r.setHeight(wert);
        }
        return r;
    }

    // The owner that a lock file names; 0 when it names none.
    static qint64 Besitzer(const QString& sperre)
    {
        qint64 pid = 0;
        QString rechner, programm;
        QLockFile l(sperre);
        return l.getLockInfo(&pid, &rechner, &programm) ? pid : 0;
    }

    ProgrammAmBoard k;
    std::vector<std::unique_ptr<Prozess>> mKopien;
};

// The user works in the running copy's window (clicks) while a second copy
// of the folder starts: the window manager does not give the second
// copy's box the focus, yet the box stands on the screen above that
// window, and its answer ends the second copy; the first runs on.
TEST_F(EinzigeKopie, ASecondStartOfTheFolderIsRefusedWithABoxOnTop)
{
    Prozess& erste = Start(k.prog, QStringLiteral("tmp1"));
    const QString fenster = Warten(erste, false, 60000);
    ASSERT_FALSE(fenster.isEmpty()) << erste.p.readAll().toStdString();

    // Clicks into an empty spot of the window, 20 a second, until the box
    // has come.
    Prozess klicks;
    klicks.p.setProcessEnvironment(k.env);
    klicks.p.start(QStringLiteral("xdotool"),
                   {"mousemove", "--window", fenster, "300", "120", "click", "--repeat", "2000", "--delay", "50", "1"});
    ASSERT_TRUE(klicks.p.waitForStarted(5000));
    Prozess& zweite = Start(k.prog, QStringLiteral("tmp2"));
    const QString box = Warten(zweite, true, 60000);
    klicks.p.kill();
    klicks.p.waitForFinished(5000);
    ASSERT_FALSE(box.isEmpty()) << zweite.p.readAll().toStdString();

    // On the screen, whole.
    const QRect r = Lage(box);
    EXPECT_TRUE(r.isValid() && Schirm.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    // Above the running copy's window in the window manager's stacking
    // order (listed from the bottom up).
    QStringList stapel;
    SimProgramm::LaufenBis(
        [&] {
            stapel.clear();
            for (const QString& id : XProp({"-root", "_NET_CLIENT_LIST_STACKING"}).section(u'#', 1).split(u','))
                stapel << QString::number(id.trimmed().toULongLong(nullptr, 16));
            return stapel.contains(box) && stapel.contains(fenster);
        },
        10000);
    ASSERT_TRUE(stapel.contains(box) && stapel.contains(fenster)) << stapel.join(u' ').toStdString();
    EXPECT_GT(stapel.indexOf(box), stapel.indexOf(fenster)) << "the box stands under the running copy's window";
    if (qEnvironmentVariableIsSet("KAVEL_SCHIRMBILD")) {
        QProcess bild;
        bild.setProcessEnvironment(k.env);
        bild.start(QStringLiteral("import"), {"-window", "root", qEnvironmentVariable("KAVEL_SCHIRMBILD")});
        bild.waitForFinished(20000);
    }

    ASSERT_NO_FATAL_FAILURE(Beendet(zweite, box));
    EXPECT_EQ(erste.p.state(), QProcess::Running);
    EXPECT_EQ(Besitzer(k.prog + QStringLiteral("/Kavel.lock")), erste.p.processId());
}

// A program folder where no lock can be made (read-only; its Dat writable):
// each copy, with a temporary folder of its own, meets the same lock all
// the same, and the second is refused, also when the folder can hold a lock
// again by the time of the second start; refused, it leaves no lock there.
TEST_F(EinzigeKopie, TwoCopiesOfAReadOnlyFolderAreOneTooMany)
{
    for (const char* d : {"/Dat", "/Font", "/Dok"})
        ASSERT_TRUE(QDir().mkpath(k.prog + QString::fromLatin1(d)));
    ASSERT_TRUE(QFile::setPermissions(k.prog + QStringLiteral("/Dat"), QFileDevice::Permissions(0x7777)));
    const auto lesbar = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    const auto schreibbar = QFileDevice::Permissions(0x7700);
    struct Zurueck {
        QString ordner;
        QFileDevice::Permissions p;
        ~Zurueck() { QFile::setPermissions(ordner, p); }
    } zurueck{k.prog, schreibbar};
    // The super-user writes into any folder; without that right it is a user.
    QStringList vorne;
    if (::geteuid() == 0)
        vorne = {"setpriv", "--bounding-set=-dac_override,-dac_read_search", "--"};

    // The folder's lock in the shared place; a copy that a failed test
    // kills would leave it there.
    Kavel::ProgrammOrdner = [&] { return k.prog; };
    const QString ersatz = App::ErsatzSperrPfad();
    Kavel::ProgrammOrdner = nullptr;
    struct Weg {
        QString pfad;
        ~Weg() { QFile::remove(pfad); }
    } weg{ersatz};

    struct Fall {
        const char* name;
        bool wiederSchreibbar; // the folder made writable before the second start
    };
    const Fall faelle[] = {
        {"the folder still read-only", false},
        {"the folder writable again", true},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ++n;
        ASSERT_TRUE(QFile::setPermissions(k.prog, lesbar));
        Prozess& erste = Start(k.prog, QStringLiteral("tmp1-%1").arg(n), vorne);
        ASSERT_NO_FATAL_FAILURE(Gestartet(erste));
        ASSERT_FALSE(QFileInfo::exists(k.prog + QStringLiteral("/Kavel.lock"))) << "the folder is not read-only";
        EXPECT_EQ(Besitzer(ersatz), erste.p.processId());

        if (f.wiederSchreibbar) {
            ASSERT_TRUE(QFile::setPermissions(k.prog, schreibbar));
        }
        Prozess& zweite = Start(k.prog, QStringLiteral("tmp2-%1").arg(n), vorne);
        ASSERT_NO_FATAL_FAILURE(Beendet(zweite, Warten(zweite, true, 60000)));
        EXPECT_EQ(erste.p.state(), QProcess::Running);
        EXPECT_FALSE(QFileInfo::exists(k.prog + QStringLiteral("/Kavel.lock")));
        EXPECT_EQ(Besitzer(ersatz), erste.p.processId());

        // The first copy, ended by the system, gives the lock back.
        ::kill(pid_t(erste.p.processId()), SIGTERM);
        ASSERT_TRUE(erste.p.waitForFinished(30000));
        EXPECT_FALSE(QFileInfo::exists(ersatz));
    }
}

// A copy of the program folder, its lock file with it, is another program
// folder with its own data: started while the original runs, it starts and
// takes its own lock; the original's is left alone.
TEST_F(EinzigeKopie, ACopiedFolderStartsWhileTheOriginalRuns)
{
    Prozess& erste = Start(k.prog, QStringLiteral("tmp1"));
    ASSERT_NO_FATAL_FAILURE(Gestartet(erste));
    const QString original = k.prog + QStringLiteral("/Kavel.lock");
    ASSERT_EQ(Besitzer(original), erste.p.processId());

    const QString kopie = k.tmp.path() + QStringLiteral("/cnc/kopie");
    ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {"-a", k.prog, kopie}), 0);
    ASSERT_EQ(Besitzer(kopie + QStringLiteral("/Kavel.lock")), erste.p.processId());

    Prozess& zweite = Start(kopie, QStringLiteral("tmp2"));
    ASSERT_NO_FATAL_FAILURE(Gestartet(zweite));
    EXPECT_EQ(Besitzer(kopie + QStringLiteral("/Kavel.lock")), zweite.p.processId());
    EXPECT_EQ(Besitzer(original), erste.p.processId());
    EXPECT_EQ(erste.p.state(), QProcess::Running);
}

// A lock written on another machine (a restored backup, a folder brought
// over) cannot be checked from here: the start asks, "Nein" (Return, the
// default) ends it and leaves the lock as it was; "Ja" takes it over.
TEST_F(EinzigeKopie, ALockOfAnotherMachineIsTakenOverOnlyOnYes)
{
    const QString sperre = k.prog + QStringLiteral("/Kavel.lock");
    const QByteArray fremd = "4242\nKavel\nwerkstatt-pc\n0123456789abcdef\nboot\n";
    TestHilfe::DateiSchreiben(sperre, fremd);

    Prozess& nein = Start(k.prog, QStringLiteral("tmp1"));
    ASSERT_NO_FATAL_FAILURE(Beendet(nein, Warten(nein, true, 60000)));
    QFile f(sperre);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), fremd);
    f.close();

    Prozess& ja = Start(k.prog, QStringLiteral("tmp2"));
    const QString box = Warten(ja, true, 60000);
    ASSERT_FALSE(box.isEmpty()) << ja.p.readAll().toStdString();
    // A click on "Ja", the left of the two buttons in the box's lower right
    // corner ("Nein" on the right is the default).
    const QRect r = Lage(box);
    ASSERT_GT(r.width(), 150);
    ASSERT_NO_FATAL_FAILURE(Antworten(ja, box, [&] {
        Xdo(k.env, {"mousemove", QString::number(r.right() - 137), QString::number(r.bottom() - 43), "click", "1"});
    }));
    ASSERT_NO_FATAL_FAILURE(Gestartet(ja));
    EXPECT_EQ(Besitzer(sperre), ja.p.processId());
}

}
