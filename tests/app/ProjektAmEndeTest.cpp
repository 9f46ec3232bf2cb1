// A change typed into the open project when the system ends the built
// program (SIGTERM) while something else has touched or saved over the
// project's file: the change is never lost. A file that only got a new time
// is saved over; another writer's file stays byte for byte, and the change
// is kept beside it in a project of its own, named in the run log and in the
// recent list of the next start; also when the user's own close stood at the
// question whether to overwrite.
#include "common/ProgrammAmBoard.h"

#include <QDir>
#include <QImage>
#include <csignal>

using namespace ProgrammTest;

namespace {

// The description field of the file page, in the window's coordinates.
const QRect Beschreibung(450, 545, 250, 65);

class ProjektAmEnde : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!k.XDa() || QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty())
            GTEST_SKIP() << "Xvfb, openbox, xdotool or import is not installed";
        ASSERT_NO_FATAL_FAILURE(k.Vorbereiten("", {"--period", "200", "--speed", "20"}));
        ordner = k.tmp.path() + QStringLiteral("/cnc/PRJ/");
        prj = ordner + QStringLiteral("Schild.Kavel");
        ASSERT_TRUE(QDir().mkpath(ordner));
        // A project with an empty description.
        ASSERT_TRUE(QFile::copy(QStringLiteral(KAVEL_SOURCE_DIR "/tools/zufallsfahrer/fahrt.Kavel"), prj));
        QFile::setPermissions(prj, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ASSERT_NO_FATAL_FAILURE(k.XStarten());
        ASSERT_NO_FATAL_FAILURE(k.Starten({prj}));
        ASSERT_TRUE(k.Verbunden()) << BoardLog(k.log).join(" | ").toStdString();
    }

    // The program's window as it stands on the screen.
    QImage Fenster() const
    {
        QProcess p;
        p.setProcessEnvironment(k.env);
        p.start(QStringLiteral("import"), {"-window", k.fenster, "png:-"});
        if (!p.waitForFinished(10000))
            return {};
        return QImage::fromData(p.readAllStandardOutput(), "PNG");
    }

    // Whether the description field shows text (more dark pixels than its
    // text cursor has).
    bool BeschreibungZeigtText() const
    {
        const QImage b = Fenster();
        if (b.isNull())
            return false;
        int dunkel = 0;
        for (int y = Beschreibung.top(); y <= Beschreibung.bottom(); ++y)
            for (int x = Beschreibung.left(); x <= Beschreibung.right(); ++x)
                dunkel += qGray(b.pixel(x, y)) < 100 ? 1 : 0;
        return dunkel > 60;
    }

    // Types into the description and clicks beside it, once the field shows
    // what was typed (the program has taken the keys).
    void Tippen(const QString& text)
    {
        ASSERT_FALSE(BeschreibungZeigtText());
        const QPoint p = Beschreibung.center();
        k.Klick(p.x(), p.y());
        Xdo(k.env, {"type", "--delay", "30", text});
        ASSERT_TRUE(SimProgramm::LaufenBis([&] { return BeschreibungZeigtText(); }, 10000)) << "nothing typed";
        k.Klick(250, 540);
    }

    // Another program saves its own project over the file.
    QByteArray AndererSpeichert()
    {
        QByteArray b = TestHilfe::DateiLesen(prj);
        b.replace("\nTxt:\n", "\nTxt:von der anderen Kopie\n");
        const QString tmp = prj + QStringLiteral(".neu");
        TestHilfe::DateiSchreiben(tmp, b);
        EXPECT_TRUE(QFile::remove(prj));
        EXPECT_TRUE(QFile::rename(tmp, prj));
        return b;
    }

    void SigtermUndEnde()
    {
        QElapsedTimer uhr;
        uhr.start();
        ::kill(pid_t(k.kavel.p.processId()), SIGTERM);
        ASSERT_TRUE(k.kavel.p.waitForFinished(15000)) << "the program still runs";
        EXPECT_LE(uhr.elapsed(), 10000);
        EXPECT_EQ(k.kavel.p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(k.kavel.p.exitCode(), 0);
    }

    QStringList Daneben() const
    {
        QStringList l;
        for (const QString& n : QDir(ordner).entryList({QStringLiteral("Schild (Kavel *).Kavel")}, QDir::Files))
            l << ordner + n;
        return l;
    }

    // The recent list's top row as the settings keep it for the next start.
    QString ErsteZeile() const
    {
        const QStringList z = TestHilfe::DateiZeilen(k.prog + QStringLiteral("/Dat/Einstellungen.dat"))
                                  .filter(QStringLiteral("D0_LPj:"));
        return z.isEmpty() ? QString() : z.first().mid(7);
    }

    // The other's file byte for byte, and beside it one project that holds
    // the text typed and tops the recent list of the next start.
    void DanebenBehalten(const QByteArray& anderer) const
    {
        EXPECT_EQ(TestHilfe::DateiLesen(prj), anderer);
        ASSERT_EQ(Daneben().size(), 1);
        const QString neben = Daneben().first();
        EXPECT_TRUE(TestHilfe::DateiZeilen(neben).contains(QStringLiteral("Txt:") + Getippt))
            << TestHilfe::DateiZeilen(neben).join(" | ").toStdString();
        EXPECT_EQ(ErsteZeile(), QFileInfo(neben).completeBaseName());
    }

    static inline const QString Getippt = QStringLiteral("Neu am Ende");
    ProgrammAmBoard k;
    QString ordner;
    QString prj;
};

TEST_F(ProjektAmEnde, AFileThatOnlyGotANewTimeIsSavedOver)
{
    ASSERT_NO_FATAL_FAILURE(Tippen(Getippt));
    TestHilfe::Altern(prj, -60);
    ASSERT_NO_FATAL_FAILURE(SigtermUndEnde());
    EXPECT_TRUE(TestHilfe::DateiZeilen(prj).contains(QStringLiteral("Txt:") + Getippt))
        << TestHilfe::DateiZeilen(prj).join(" | ").toStdString();
    EXPECT_TRUE(Daneben().isEmpty()) << Daneben().join(" | ").toStdString();
}

TEST_F(ProjektAmEnde, AFileSavedElsewhereStaysAndTheChangeIsKeptBesideIt)
{
    ASSERT_NO_FATAL_FAILURE(Tippen(Getippt));
    const QByteArray anderer = AndererSpeichert();
    ASSERT_NO_FATAL_FAILURE(SigtermUndEnde());
    ASSERT_NO_FATAL_FAILURE(DanebenBehalten(anderer));
    const QStringList runLog = k.RunLog();
    EXPECT_FALSE(runLog.filter(Daneben().first()).isEmpty()) << runLog.join(" | ").toStdString();
}

// Alt+F4 saves at the close and asks whether to overwrite the file saved
// elsewhere; SIGTERM comes while the question stands.
TEST_F(ProjektAmEnde, ASigtermWhileTheCloseAsksToOverwriteKeepsTheChangeBeside)
{
    ASSERT_NO_FATAL_FAILURE(Tippen(Getippt));
    const QByteArray anderer = AndererSpeichert();
    bool frage = false;
    for (int i = 0; i < 5 && !frage && k.kavel.p.state() == QProcess::Running; ++i) {
        Xdo(k.env, {"windowactivate", "--sync", k.fenster});
        Xdo(k.env, {"key", "--clearmodifiers", "alt+F4"});
        frage = !k.Box(10000).isEmpty();
    }
    ASSERT_TRUE(frage) << "no question at the close: " << k.RunLog().join(" | ").toStdString()
                       << k.kavel.p.readAll().toStdString();
    ASSERT_NO_FATAL_FAILURE(SigtermUndEnde());
    ASSERT_NO_FATAL_FAILURE(DanebenBehalten(anderer));
}

}
