// A change typed into the open project when the system ends the built
// program (SIGTERM) while something else has touched or saved over the
// project's file, or made it a file that cannot be replaced: the change is
// never lost. A file that only got a new time is saved over; another
// writer's file, or one that cannot be replaced while its folder takes new
// files, stays as it is, and the change is kept beside it in a project of its
// own, named in the run log and in the recent list of the next start; also
// when the user's own close stood at the question whether to overwrite.
#include "common/ProgrammAmBoard.h"

#include <QDir>
#include <csignal>
#include <unistd.h>

using namespace ProgrammTest;

namespace {

// The description field of the file page, in the window's coordinates.
const QRect Beschreibung(450, 545, 250, 65);

class ProjektAmEnde : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!k.XDa() || !k.BildDa())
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

    // Whether the description field shows text (more dark pixels than its
    // text cursor has).
    bool BeschreibungZeigtText() const
    {
        const QImage b = k.Fenster();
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

    // Beside the file one project that holds the text typed and tops the
    // recent list of the next start.
    void DanebenBehalten() const
    {
        ASSERT_EQ(Daneben().size(), 1);
        const QString neben = Daneben().first();
        EXPECT_TRUE(TestHilfe::DateiZeilen(neben).contains(QStringLiteral("Txt:") + Getippt))
            << TestHilfe::DateiZeilen(neben).join(" | ").toStdString();
        EXPECT_EQ(ErsteZeile(), QFileInfo(neben).completeBaseName());
    }
    // The other's file byte for byte, and the change beside it.
    void DanebenBehalten(const QByteArray& anderer) const
    {
        EXPECT_EQ(TestHilfe::DateiLesen(prj), anderer);
        DanebenBehalten();
    }

    // The run log names the file not saved and the project kept beside it.
    void ImRunLogGenannt() const
    {
        const QStringList runLog = k.RunLog();
        EXPECT_FALSE(runLog.filter(QStringLiteral("Projekt konnte nicht gespeichert werden")).filter(prj).isEmpty())
            << runLog.join(" | ").toStdString();
        ASSERT_FALSE(Daneben().isEmpty());
        EXPECT_FALSE(runLog.filter(Daneben().first()).isEmpty()) << runLog.join(" | ").toStdString();
    }

    void TearDown() override
    {
        // An immutable file would stay in the temporary folder.
        if (mUnveraenderlich)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), prj});
    }
    bool mUnveraenderlich = false;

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

// The project's file cannot be replaced, while its folder takes new files:
// read-only and owned by another user (root, whom no permission stops, is
// stopped by the file made immutable), or a folder put in its place. The
// end's save fails; what stands there stays as it was, and the change is
// kept beside it as beside another writer's file, named in the run log; also
// when the message of the user's own save that failed stood unanswered.
struct Unersetzbar {
    const char* was;
    // Makes the file `prj` one that cannot be replaced; `unveraenderlich`
    // when it made it immutable.
    std::function<void(const QString& prj, bool& unveraenderlich)> machen;
    // Ctrl+S before the signal: the save's message stands when it comes.
    bool meldungSteht = false;
};

// The file read-only and owned by another user; for root made immutable.
void NurLesbarEinesAnderen(const QString& prj, bool& unveraenderlich)
{
    ASSERT_TRUE(QFile::setPermissions(prj, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    if (::geteuid() != 0)
        return;
    ASSERT_EQ(::chown(QFile::encodeName(prj).constData(), 65534, 65534), 0);
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), prj}) != 0)
        GTEST_SKIP() << "chattr cannot make the file immutable here";
    unveraenderlich = true;
}

void PrintTo(const Unersetzbar& u, std::ostream* os)
{
    *os << u.was;
}

class UnersetzbarAmEnde : public ProjektAmEnde, public ::testing::WithParamInterface<Unersetzbar> {
protected:
    // What stands at `pfad`: a file's bytes, or each entry of a folder with
    // its bytes.
    static QByteArray Stand(const QString& pfad)
    {
        if (!QFileInfo(pfad).isDir())
            return TestHilfe::DateiLesen(pfad);
        QByteArray b;
        for (const QString& n : QDir(pfad).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            b += n.toUtf8() + ':' + TestHilfe::DateiLesen(pfad + u'/' + n) + '\n';
        return b;
    }
};

TEST_P(UnersetzbarAmEnde, TheFileStaysAndTheChangeIsKeptBesideIt)
{
    ASSERT_NO_FATAL_FAILURE(Tippen(Getippt));
    ASSERT_NO_FATAL_FAILURE(GetParam().machen(prj, mUnveraenderlich));
    if (IsSkipped())
        return;
    const QByteArray vorher = Stand(prj);
    bool box = false;
    for (int i = 0; i < 5 && GetParam().meldungSteht && !box; ++i) {
        Xdo(k.env, {"windowactivate", "--sync", k.fenster});
        Xdo(k.env, {"key", "--clearmodifiers", "ctrl+s"});
        box = !k.Box(5000).isEmpty();
    }
    ASSERT_EQ(box, GetParam().meldungSteht) << k.RunLog().join(" | ").toStdString();
    ASSERT_NO_FATAL_FAILURE(SigtermUndEnde());
    EXPECT_EQ(Stand(prj), vorher);
    ASSERT_NO_FATAL_FAILURE(DanebenBehalten());
    ImRunLogGenannt();
    if (box) {
        const QStringList runLog = k.RunLog();
        EXPECT_FALSE(runLog.filter(QStringLiteral("Meldung (ohne Antwort) Projekt konnte nicht gespeichert werden")).isEmpty())
            << runLog.join(" | ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, UnersetzbarAmEnde,
    ::testing::Values(
        Unersetzbar{"ReadOnlyOfAnotherUser", NurLesbarEinesAnderen},
        Unersetzbar{"FolderInItsPlace",
                    [](const QString& prj, bool&) {
                        ASSERT_TRUE(QFile::remove(prj));
                        ASSERT_TRUE(QDir().mkpath(prj));
                        TestHilfe::DateiSchreiben(prj + QStringLiteral("/notiz.txt"), "meins\n");
                    }},
        Unersetzbar{"ReadOnlyWhileTheMessageOfItsSaveStands", NurLesbarEinesAnderen, true}),
    [](const ::testing::TestParamInfo<Unersetzbar>& i) { return std::string(i.param.was); });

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
