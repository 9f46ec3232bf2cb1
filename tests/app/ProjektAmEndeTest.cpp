// A change typed into the open project when the system ends the built
// program (SIGTERM) while something else has touched or saved over the
// project's file, or made it a file that cannot be replaced: the change is
// never lost. A file that only got a new time is saved over; another
// writer's file, or one that cannot be replaced while its folder takes new
// files, stays as it is, and the change is kept beside it in a project of its
// own, named in the run log and in the recent list of the next start; also
// when the user's own close stood at the question whether to overwrite. A
// folder that takes no file at all (read-only, its disk full) has the change
// kept in the program's data folder, and the next start tells where.
#include "common/ProgrammAmBoard.h"

#include <QDir>
#include <map>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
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
        ASSERT_NO_FATAL_FAILURE(OrdnerEinrichten());
        // A project with an empty description.
        ASSERT_TRUE(QFile::copy(QStringLiteral(KAVEL_SOURCE_DIR "/tools/zufallsfahrer/fahrt.Kavel"), prj));
        QFile::setPermissions(prj, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ASSERT_NO_FATAL_FAILURE(k.XStarten());
        ASSERT_NO_FATAL_FAILURE(k.Starten({prj}));
        ASSERT_TRUE(k.Verbunden()) << BoardLog(k.log).join(" | ").toStdString();
    }

    // The project's folder made what the test needs, before its file is put in.
    virtual void OrdnerEinrichten() {}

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

    void SigtermUndEnde(int signal = SIGTERM)
    {
        QElapsedTimer uhr;
        uhr.start();
        ::kill(pid_t(k.kavel.p.processId()), signal);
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

// The project's folder takes no file at all when the system ends the
// program: its file system (a tmpfs of its own, mounted as root) made
// read-only or filled to its last block after the change was typed. The
// project's file stays as it was; the change is kept whole in the program's
// data folder under the project's name and named in the run log. The next
// start opens it and tells where it is, again at the start after one whose
// end closed the message unseen, and no more once the user has answered it.
enum class enOhnePlatz { NurLesbar, Voll };
struct OhnePlatz {
    const char* was;
    int signal;
    enOhnePlatz ordner;
};

void PrintTo(const OhnePlatz& o, std::ostream* os)
{
    *os << o.was;
}

// The project's folder on a file system of its own.
class EigenePlatte : public ProjektAmEnde {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "a file system of its own for the project's folder is mounted as root only";
        ProjektAmEnde::SetUp();
    }
    void OrdnerEinrichten() override
    {
        ASSERT_EQ(::mount("tmpfs", QFile::encodeName(ordner).constData(), "tmpfs", 0, "size=1m"), 0)
            << "mount: " << std::strerror(errno);
        mGemountet = true;
    }
    void TearDown() override
    {
        ProjektAmEnde::TearDown();
        if (!mGemountet)
            return;
        k.kavel.p.kill();
        k.kavel.p.waitForFinished(5000);
        EXPECT_EQ(::umount2(QFile::encodeName(ordner).constData(), MNT_DETACH), 0) << std::strerror(errno);
    }

    // The projects kept in the program's data folder.
    QStringList Behalten() const
    {
        const QString dat = k.prog + QStringLiteral("/Dat/");
        QStringList l;
        for (const QString& n : QDir(dat).entryList({QStringLiteral("Schild (Kavel *).Kavel")}, QDir::Files))
            l << dat + n;
        return l;
    }

    // The program started again as the user starts it, without a file named;
    // the box it shows at its start (empty when none came).
    QString NaechsterStart()
    {
        k.kavel.p.close();
        k.Starten({});
        return k.Box(30000);
    }

    // With KAVEL_BILDER naming a folder, the screen with the box is saved
    // there as a picture.
    void Bild(const QString& name) const
    {
        const QString bilder = qEnvironmentVariable("KAVEL_BILDER");
        if (bilder.isEmpty())
            return;
        QProcess p;
        p.setProcessEnvironment(k.env);
        p.start(QStringLiteral("import"), {"-window", "root", bilder + u'/' + name + QStringLiteral(".png")});
        p.waitForFinished(10000);
    }

    // The next start tells, in its one message, where each of `dateien` is
    // kept; SIGTERM while the message stands writes it to the run log as not
    // answered. With KAVEL_BILDER set, the screen with it is saved as `bild`.
    // A data folder that takes no file keeps the settings from noting what
    // was told: the message then claims no end kept them last, and says why.
    void AmStartGesagt(const QStringList& dateien, const QString& bild, bool datenNurLesbar = false)
    {
        const QString box = NaechsterStart();
        ASSERT_FALSE(box.isEmpty()) << "no message at the next start: " << k.kavel.p.readAll().toStdString();
        Bild(bild);
        ASSERT_NO_FATAL_FAILURE(SigtermUndEnde());
        const QStringList runLog = k.RunLog();
        const QStringList meldung = runLog.filter(
            datenNurLesbar ? QStringLiteral("Meldung (ohne Antwort) Änderungen, die Kavel bei einem Ende nicht")
                           : QStringLiteral("Meldung (ohne Antwort) Als Kavel zuletzt beendet wurde"));
        ASSERT_EQ(meldung.size(), 1) << runLog.join(" | ").toStdString();
        EXPECT_EQ(meldung.first().contains(QStringLiteral("Kavel kann nicht notieren")), datenNurLesbar)
            << meldung.first().toStdString();
        for (const QString& d : dateien)
            EXPECT_TRUE(meldung.first().contains(d)) << d.toStdString() << ": " << meldung.first().toStdString();
    }

    // The program's box that comes within `ms` answered with Return, pressed
    // again while it stands (a key pressed before it has stood for a moment
    // is not its answer); false when none came or it stayed.
    bool Beantworten(int ms)
    {
        const QString box = k.Box(ms);
        for (int i = 0; i < 10 && !box.isEmpty(); ++i) {
            Xdo(k.env, {"windowactivate", "--sync", box});
            Xdo(k.env, {"key", "--clearmodifiers", "Return"});
            if (SimProgramm::LaufenBis(
                    [&] { return !Xdo(k.env, {"search", "--onlyvisible", "--pid", k.pid}).split(u'\n').contains(box); },
                    2000))
                return true;
        }
        return false;
    }

    // Makes the file system at `ordner` read-only.
    static void NurLesbar(const QString& ordner)
    {
        ASSERT_EQ(::mount("tmpfs", QFile::encodeName(ordner).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m"), 0)
            << "mount: " << std::strerror(errno);
    }

    bool mGemountet = false;
};

class OrdnerNimmtNichts : public EigenePlatte, public ::testing::WithParamInterface<OhnePlatz> {};

TEST_P(OrdnerNimmtNichts, TheChangeIsKeptInTheDataFolderAndToldAtTheNextStart)
{
    ASSERT_NO_FATAL_FAILURE(Tippen(Getippt));
    const QByteArray vorher = TestHilfe::DateiLesen(prj);
    if (GetParam().ordner == enOhnePlatz::NurLesbar) {
        ASSERT_NO_FATAL_FAILURE(NurLesbar(ordner));
    } else {
        ASSERT_NO_FATAL_FAILURE(TestHilfe::Fuellen(ordner));
    }
    ASSERT_NO_FATAL_FAILURE(SigtermUndEnde(GetParam().signal));

    // The project's file as it was, nothing new beside it.
    EXPECT_TRUE(TestHilfe::DateiLesen(prj) == vorher);
    QStringList imOrdner{QStringLiteral("Schild.Kavel")};
    if (GetParam().ordner == enOhnePlatz::Voll)
        imOrdner.prepend(QStringLiteral("Fueller"));
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name), imOrdner);
    // The change kept whole, as a project file that is read again.
    const QStringList behalten = Behalten();
    ASSERT_EQ(behalten.size(), 1) << QDir(k.prog + QStringLiteral("/Dat")).entryList().join(" | ").toStdString();
    const QString datei = behalten.first();
    ModDiverses::Dictionary d;
    ModDiverses::enEndZeile ende = ModDiverses::enEndZeile::Fehlt;
    EXPECT_EQ(ModDiverses::DictLesen(d, TestHilfe::DateiLesen(datei), QStringLiteral("Projekt"), &ende),
              ModDiverses::enDateiStatus::Geladen);
    EXPECT_EQ(ende, ModDiverses::enEndZeile::Da);
    EXPECT_EQ(d.value(QStringLiteral("Txt")), Getippt);
    // With the project's paths.
    EXPECT_EQ(QStringLiteral("P_Anz:") + d.value(QStringLiteral("P_Anz")),
              TestHilfe::DateiZeilen(prj).filter(QStringLiteral("P_Anz:")).value(0));
    // The run log names the file not saved and where the change is kept.
    QStringList runLog = k.RunLog();
    EXPECT_FALSE(runLog.filter(QStringLiteral("Projekt konnte nicht gespeichert werden")).filter(prj).isEmpty())
        << runLog.join(" | ").toStdString();
    EXPECT_TRUE(runLog.contains(QStringLiteral("Projekt ") + prj + QStringLiteral(" nicht speicherbar, behalten in: ")
                                + datei))
        << runLog.join(" | ").toStdString();

    // The next start tells where; an end while its message stands leaves
    // it unseen.
    ASSERT_NO_FATAL_FAILURE(AmStartGesagt({prj, datei}, QStringLiteral("am_ende_behalten")));

    // So the start after tells it again; Return answers it, and the project
    // open is the one kept, with what was typed.
    k.kavel.p.close();
    k.Starten({});
    ASSERT_TRUE(Beantworten(30000)) << "no message at the start after an unseen one, or not answered";
    EXPECT_TRUE(SimProgramm::LaufenBis([&] { return BeschreibungZeigtText(); }, 10000)) << "the kept project is not open";
    // Told once: the settings no longer keep it, also after the end.
    const auto erzaehlt = [&] {
        const QStringList e = TestHilfe::DateiZeilen(k.prog + QStringLiteral("/Dat/Einstellungen.dat"));
        return !e.isEmpty() && e.filter(QStringLiteral("D_BeD:")).isEmpty();
    };
    EXPECT_TRUE(SimProgramm::LaufenBis(erzaehlt, 10000));
    ASSERT_NO_FATAL_FAILURE(SigtermUndEnde());
    EXPECT_TRUE(erzaehlt());
    EXPECT_EQ(ErsteZeile(), QFileInfo(datei).completeBaseName());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, OrdnerNimmtNichts,
    ::testing::Values(OhnePlatz{"SigtermReadOnly", SIGTERM, enOhnePlatz::NurLesbar},
                      OhnePlatz{"SigintReadOnly", SIGINT, enOhnePlatz::NurLesbar},
                      OhnePlatz{"SighupReadOnly", SIGHUP, enOhnePlatz::NurLesbar},
                      OhnePlatz{"SigtermDiskFull", SIGTERM, enOhnePlatz::Voll},
                      OhnePlatz{"SigintDiskFull", SIGINT, enOhnePlatz::Voll},
                      OhnePlatz{"SighupDiskFull", SIGHUP, enOhnePlatz::Voll}),
    [](const ::testing::TestParamInfo<OhnePlatz>& i) { return std::string(i.param.was); });

// The program's data folder takes no file either (a file system of its own,
// read-only at the end): the change is kept in the user's home folder,
// named in the run log.
class DatenOrdnerAuchNicht : public EigenePlatte {
protected:
    void OrdnerEinrichten() override
    {
        ASSERT_NO_FATAL_FAILURE(EigenePlatte::OrdnerEinrichten());
        dat = k.prog + QStringLiteral("/Dat");
        std::map<QString, QByteArray> dateien;
        for (const QString& n : QDir(dat).entryList(QDir::Files))
            dateien[n] = TestHilfe::DateiLesen(dat + u'/' + n);
        ASSERT_EQ(::mount("tmpfs", QFile::encodeName(dat).constData(), "tmpfs", 0, "size=1m"), 0)
            << "mount: " << std::strerror(errno);
        mDatGemountet = true;
        for (const auto& [n, b] : dateien)
            TestHilfe::DateiSchreiben(dat + u'/' + n, b);
    }
    void TearDown() override
    {
        EigenePlatte::TearDown();
        if (mDatGemountet) {
            EXPECT_EQ(::umount2(QFile::encodeName(dat).constData(), MNT_DETACH), 0) << std::strerror(errno);
        }
    }
    QString dat;
    bool mDatGemountet = false;
};

TEST_F(DatenOrdnerAuchNicht, TheChangeIsKeptInTheHomeFolder)
{
    ASSERT_NO_FATAL_FAILURE(Tippen(Getippt));
    const QByteArray vorher = TestHilfe::DateiLesen(prj);
    ASSERT_NO_FATAL_FAILURE(NurLesbar(ordner));
    ASSERT_NO_FATAL_FAILURE(NurLesbar(dat));
    ASSERT_NO_FATAL_FAILURE(SigtermUndEnde());
    EXPECT_TRUE(TestHilfe::DateiLesen(prj) == vorher);
    EXPECT_TRUE(Behalten().isEmpty());
    const QString heim = k.tmp.path() + QStringLiteral("/home/");
    const QStringList l = QDir(heim).entryList({QStringLiteral("Schild (Kavel *).Kavel")}, QDir::Files);
    ASSERT_EQ(l.size(), 1) << QDir(heim).entryList().join(" | ").toStdString();
    const QString datei = heim + l.first();
    EXPECT_TRUE(TestHilfe::DateiZeilen(datei).contains(QStringLiteral("Txt:") + Getippt));
    const QStringList runLog = k.RunLog();
    EXPECT_TRUE(runLog.contains(QStringLiteral("Projekt ") + prj + QStringLiteral(" nicht speicherbar, behalten in: ")
                                + datei))
        << runLog.join(" | ").toStdString();
    // The settings in the read-only data folder could not note it: the next
    // start finds it in the home folder and tells where.
    ASSERT_NO_FATAL_FAILURE(AmStartGesagt({prj, datei}, QStringLiteral("am_ende_behalten_heim"), true));
}

}

// Neither the data folder nor the home folder takes a file (file systems of
// their own, read-only at the end), so the settings cannot note where the
// change went: it is kept in the temporary folder, the run log names it and
// names no file that was not written, and the next start finds it there and
// tells where. With the temporary folder read-only too, the run log says
// that the change is lost and which places were tried.
class HeimAuchNicht : public DatenOrdnerAuchNicht {
protected:
    void OrdnerEinrichten() override
    {
        ASSERT_NO_FATAL_FAILURE(DatenOrdnerAuchNicht::OrdnerEinrichten());
        heim = k.tmp.path() + QStringLiteral("/home");
        temp = k.tmp.path() + QStringLiteral("/tmp");
        for (const QString& o : {heim, temp}) {
            ASSERT_EQ(::mount("tmpfs", QFile::encodeName(o).constData(), "tmpfs", 0, "size=1m"), 0)
                << "mount: " << std::strerror(errno);
            mWeitere << o;
        }
    }
    void TearDown() override
    {
        DatenOrdnerAuchNicht::TearDown();
        for (const QString& o : std::as_const(mWeitere))
            EXPECT_EQ(::umount2(QFile::encodeName(o).constData(), MNT_DETACH), 0) << std::strerror(errno);
    }
    // The projects kept in the folder `o`.
    static QStringList KeptIn(const QString& o)
    {
        QStringList l;
        for (const QString& n : QDir(o).entryList({QStringLiteral("Schild (Kavel *).Kavel")}, QDir::Files))
            l << o + u'/' + n;
        return l;
    }
    QString heim, temp;
    QStringList mWeitere;
};

TEST_F(HeimAuchNicht, TheChangeIsKeptInTheTemporaryFolderAndToldAtTheNextStart)
{
    ASSERT_NO_FATAL_FAILURE(Tippen(Getippt));
    const QByteArray vorher = TestHilfe::DateiLesen(prj);
    for (const QString& o : {ordner, dat, heim})
        ASSERT_NO_FATAL_FAILURE(NurLesbar(o));
    ASSERT_NO_FATAL_FAILURE(SigtermUndEnde());
    EXPECT_TRUE(TestHilfe::DateiLesen(prj) == vorher);
    for (const QString& o : {ordner, dat, heim})
        EXPECT_TRUE(KeptIn(o).isEmpty()) << o.toStdString();
    const QStringList behalten = KeptIn(temp);
    ASSERT_EQ(behalten.size(), 1) << QDir(temp).entryList().join(" | ").toStdString();
    const QString datei = behalten.first();
    EXPECT_TRUE(TestHilfe::DateiZeilen(datei).contains(QStringLiteral("Txt:") + Getippt));
    QStringList runLog = k.RunLog();
    EXPECT_TRUE(runLog.contains(QStringLiteral("Projekt ") + prj + QStringLiteral(" nicht speicherbar, behalten in: ")
                                + datei))
        << runLog.join(" | ").toStdString();
    // Every file the run log names as kept (the settings too, whose recent
    // list changed) is there.
    for (const QString& z : runLog.filter(QStringLiteral(" (Kavel "))) {
        const qsizetype in = z.indexOf(QStringLiteral(" behalten in: "));
        EXPECT_TRUE(in > 0 && QFileInfo(z.mid(in + 14)).isFile()) << "names a file not written: " << z.toStdString();
    }

    // The next start, the data folder still read-only: told where.
    ASSERT_NO_FATAL_FAILURE(AmStartGesagt({prj, datei}, QStringLiteral("am_ende_behalten_temp"), true));
}

TEST_F(HeimAuchNicht, NoPlaceTakesTheChangeAndTheRunLogSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(Tippen(Getippt));
    const QByteArray vorher = TestHilfe::DateiLesen(prj);
    for (const QString& o : {ordner, dat, heim, temp})
        ASSERT_NO_FATAL_FAILURE(NurLesbar(o));
    ASSERT_NO_FATAL_FAILURE(SigtermUndEnde());
    EXPECT_TRUE(TestHilfe::DateiLesen(prj) == vorher);
    const QStringList runLog = k.RunLog();
    const QStringList verloren = runLog.filter(QStringLiteral("Projekt ") + prj + QStringLiteral(" nicht speicherbar, "
                                                                                                  "die Änderungen sind verloren"));
    ASSERT_EQ(verloren.size(), 1) << runLog.join(" | ").toStdString();
    for (const QString& o : {ordner, dat, heim, temp})
        EXPECT_TRUE(verloren.first().contains(QDir::cleanPath(o))) << o.toStdString() << ": " << verloren.first().toStdString();
    EXPECT_TRUE(runLog.filter(QStringLiteral(" (Kavel ")).isEmpty())
        << "names a file not written: " << runLog.join(" | ").toStdString();
    EXPECT_FALSE(runLog.filter(QStringLiteral("Projekt konnte nicht gespeichert werden")).filter(prj).isEmpty())
        << runLog.join(" | ").toStdString();
}

// The data folder read-only (its own file system), the settings and the
// machine changed as the user changes them ("Ränder" on the file page, the
// travel of X on the machine page, each named as not saved when the page is
// left): SIGTERM keeps each change whole in the home folder under its
// file's name, the run log names where, the data folder keeps its files as
// they were, and the next start finds them there and tells where both are.
TEST_F(DatenOrdnerAuchNicht, TheMachineAndTheSettingsAreKeptInTheHomeFolder)
{
    const QString heim = k.tmp.path() + QStringLiteral("/home");
    std::map<QString, QByteArray> vorher;
    for (const QString& n : QDir(dat).entryList(QDir::Files))
        vorher[n] = TestHilfe::DateiLesen(dat + u'/' + n);
    ASSERT_NO_FATAL_FAILURE(NurLesbar(dat));
    // "Ränder" 7 mm, taken as the field is left.
    const QRect raender(535, 218, 50, 22);
    Xdo(k.env, {"windowactivate", "--sync", k.fenster});
    k.Klick(raender.center().x(), raender.center().y());
    Xdo(k.env, {"key", "--clearmodifiers", "ctrl+a"});
    const QImage feld = k.Fenster().copy(raender);
    Xdo(k.env, {"type", "--delay", "30", "7"});
    ASSERT_TRUE(SimProgramm::LaufenBis([&] { return k.Fenster().copy(raender) != feld; }, 10000)) << "nothing typed";
    k.Klick(250, 540);
    // The machine page (leaving the file page names the settings), its lock
    // opened, X's travel 123 mm.
    k.Klick(456, 14);
    ASSERT_TRUE(Beantworten(10000)) << "no message for the settings not saved";
    const QRect weg(135, 318, 66, 20);
    k.Klick(474, 125);
    Xdo(k.env, {"windowactivate", "--sync", k.fenster});
    Xdo(k.env, {"mousemove", "--window", k.fenster, QString::number(weg.center().x()),
                QString::number(weg.center().y()), "click", "--repeat", "2", "1"});
    Xdo(k.env, {"key", "--clearmodifiers", "ctrl+a"});
    const QImage zelle = k.Fenster().copy(weg);
    Xdo(k.env, {"type", "--delay", "30", "123"});
    ASSERT_TRUE(SimProgramm::LaufenBis([&] { return k.Fenster().copy(weg) != zelle; }, 10000)) << "nothing typed";
    Xdo(k.env, {"key", "--clearmodifiers", "Return"});
    // Back to the file page: that save names the machine file.
    k.Klick(36, 14);
    ASSERT_TRUE(Beantworten(10000)) << "no message for the machine not saved";
    // One click, one message.
    EXPECT_TRUE(k.Box(2000).isEmpty()) << "a second message for the same click";
    ASSERT_NO_FATAL_FAILURE(SigtermUndEnde());

    for (const auto& [n, b] : vorher)
        EXPECT_TRUE(TestHilfe::DateiLesen(dat + u'/' + n) == b) << n.toStdString();
    const QStringList runLog = k.RunLog();
    struct Fall {
        const char* datei;
        const char* muster;
        const char* zeile;
    };
    QStringList behalten;
    for (const Fall& f : {Fall{"Einstellungen.dat", "Einstellungen (Kavel *).dat", "MRa:7000"},
                          Fall{"Maschine_1.dat", "Maschine_1 (Kavel *).dat", "X_VfW:123000"}}) {
        SCOPED_TRACE(f.datei);
        const QStringList l = QDir(heim).entryList({QString::fromLatin1(f.muster)}, QDir::Files);
        ASSERT_EQ(l.size(), 1) << QDir(heim).entryList().join(" | ").toStdString() << runLog.join(" | ").toStdString();
        const QString datei = heim + u'/' + l.first();
        behalten << datei;
        EXPECT_TRUE(TestHilfe::DateiZeilen(datei).contains(QString::fromLatin1(f.zeile)))
            << TestHilfe::DateiZeilen(datei).join(" | ").toStdString();
        EXPECT_TRUE(runLog.contains(QStringLiteral("Datei ") + dat + u'/' + QString::fromLatin1(f.datei)
                                    + QStringLiteral(" nicht speicherbar, behalten in: ") + datei))
            << runLog.join(" | ").toStdString();
    }

    ASSERT_NO_FATAL_FAILURE(AmStartGesagt(behalten, QStringLiteral("am_ende_behalten_daten"), true));
}
