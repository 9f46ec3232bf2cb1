// The backup: the mirror walk on temporary folders (first and second run,
// newer targets, links, a destination inside the source, unreadable files,
// Escape), its ticker, and the page's command, progress line and messages.
#include "file/DateiUmgebung.h"

#include "common/SchreibSperre.h"
#include "pages/file/Kopierer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <sys/wait.h>
#include <unistd.h>

namespace DateiTest {

using ModDatei::Kopierer;

namespace {

struct Meldung {
    int32_t code;
    QString text;
};

void Schreiben(const QString& pfad, const QByteArray& inhalt)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pfad).path()));
    TestHilfe::DateiSchreiben(pfad, inhalt);
}

QByteArray Lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QDateTime Zeit(const QString& pfad)
{
    return QFileInfo(pfad).fileTime(QFileDevice::FileModificationTime);
}

void ZeitSetzen(const QString& pfad, const QDateTime& t)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(f.setFileTime(t, QFileDevice::FileModificationTime));
}

}

// ---- the walk ----

class Spiegel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mTmp.isValid());
        mQuelle = mTmp.path() + QStringLiteral("/quelle");
        mZiel = mTmp.path() + QStringLiteral("/ziel");
        ASSERT_TRUE(QDir().mkpath(mZiel));
        Schreiben(mQuelle + QStringLiteral("/prog/Dat/Einstellungen.dat"), "Kavel_Einstellungen:---\n");
        Schreiben(mQuelle + QStringLiteral("/PRJ/teil.Kavel"), "Kavel_Projekt:---\n");
        Schreiben(mQuelle + QStringLiteral("/Protokoll.txt"), "Start\n");
        Schreiben(mQuelle + QStringLiteral("/leer.bin"), QByteArray());
        Schreiben(mQuelle + QStringLiteral("/gross.bin"), QByteArray(40000, 'x'));
        ASSERT_TRUE(QDir().mkpath(mQuelle + QStringLiteral("/prog/Dok/leer")));
        // Sources of a known age, so that copies are told apart by time.
        for (const QString& d : Dateien())
            ZeitSetzen(mQuelle + d, QDateTime::currentDateTime().addDays(-2));
        QObject::connect(&mKopierer, &Kopierer::Fortschritt,
                         [this](int32_t code, const QString& text) { mMeldungen.push_back({code, text}); });
    }

    static QStringList Dateien()
    {
        return {"/gross.bin", "/leer.bin", "/PRJ/teil.Kavel", "/Protokoll.txt", "/prog/Dat/Einstellungen.dat"};
    }

    int Anzahl(bool kopiert) const
    {
        int n = 0;
        for (const Meldung& m : mMeldungen)
            n += !m.text.isEmpty() && (kopiert ? m.code >= 0 : m.code == -1);
        return n;
    }

    QTemporaryDir mTmp;
    QString mQuelle;
    QString mZiel;
    Kopierer mKopierer;
    std::vector<Meldung> mMeldungen;
};

TEST_F(Spiegel, FirstRunCopiesEveryFileAndFolderWithItsTime)
{
    EXPECT_EQ(mKopierer.KopiereBaum(mQuelle, mZiel), 0);
    for (const QString& d : Dateien()) {
        EXPECT_EQ(Lesen(mZiel + d), Lesen(mQuelle + d)) << d.toStdString();
        EXPECT_EQ(Zeit(mZiel + d), Zeit(mQuelle + d)) << d.toStdString();
    }
    EXPECT_TRUE(QFileInfo(mZiel + QStringLiteral("/prog/Dok/leer")).isDir());
    ASSERT_GE(mMeldungen.size(), 2u);
    EXPECT_EQ(mMeldungen.front().code, -2);
    EXPECT_EQ(mMeldungen.back().code, -1);
    EXPECT_TRUE(mMeldungen.back().text.isEmpty());
    EXPECT_EQ(Anzahl(true), 5);
    EXPECT_EQ(Anzahl(false), 0);
    // Each file starts with its size and its path.
    const auto start = std::find_if(mMeldungen.begin(), mMeldungen.end(),
                                    [](const Meldung& m) { return m.text.endsWith(QStringLiteral("gross.bin")); });
    ASSERT_NE(start, mMeldungen.end());
    EXPECT_EQ(start->code, 40000);
    EXPECT_EQ(start->text, mQuelle + QStringLiteral("/gross.bin"));
}

TEST_F(Spiegel, SecondRunCopiesNothing)
{
    ASSERT_EQ(mKopierer.KopiereBaum(mQuelle, mZiel), 0);
    mMeldungen.clear();
    const QDateTime vorher = Zeit(mZiel + QStringLiteral("/Protokoll.txt"));
    EXPECT_EQ(mKopierer.KopiereBaum(mQuelle, mZiel), 0);
    EXPECT_EQ(Anzahl(true), 0);
    EXPECT_EQ(Anzahl(false), 5);
    EXPECT_EQ(Zeit(mZiel + QStringLiteral("/Protokoll.txt")), vorher);
}

TEST_F(Spiegel, OlderTargetsAreReplacedNewerOnesAndExtraFilesStay)
{
    ASSERT_EQ(mKopierer.KopiereBaum(mQuelle, mZiel), 0);
    // Changed at the source after the backup.
    const QString geaendert = QStringLiteral("/PRJ/teil.Kavel");
    Schreiben(mQuelle + geaendert, "Kavel_Projekt:---\nneu:1\n");
    ZeitSetzen(mQuelle + geaendert, QDateTime::currentDateTime().addDays(-1));
    // Changed at the destination, newer than its source.
    const QString neuer = QStringLiteral("/Protokoll.txt");
    Schreiben(mZiel + neuer, "am Ziel\n");
    Schreiben(mZiel + QStringLiteral("/nur_am_ziel.txt"), "bleibt\n");
    mMeldungen.clear();
    EXPECT_EQ(mKopierer.KopiereBaum(mQuelle, mZiel), 0);
    EXPECT_EQ(Lesen(mZiel + geaendert), QByteArray("Kavel_Projekt:---\nneu:1\n"));
    EXPECT_EQ(Lesen(mZiel + neuer), QByteArray("am Ziel\n"));
    EXPECT_EQ(Lesen(mZiel + QStringLiteral("/nur_am_ziel.txt")), QByteArray("bleibt\n"));
    EXPECT_EQ(Anzahl(true), 1);
    EXPECT_EQ(Anzahl(false), 4);
}

TEST_F(Spiegel, LinksAreNotFollowed)
{
    const QString draussen = mTmp.path() + QStringLiteral("/draussen");
    Schreiben(draussen + QStringLiteral("/fremd.txt"), "fremd\n");
    ASSERT_TRUE(QFile::link(draussen, mQuelle + QStringLiteral("/zum_ordner")));
    ASSERT_TRUE(QFile::link(draussen + QStringLiteral("/fremd.txt"), mQuelle + QStringLiteral("/zur_datei")));
    ASSERT_TRUE(QFile::link(mQuelle, mQuelle + QStringLiteral("/prog/schleife")));
    EXPECT_EQ(mKopierer.KopiereBaum(mQuelle, mZiel), 0);
    for (const char* name : {"/zum_ordner", "/zur_datei", "/prog/schleife"})
        EXPECT_FALSE(QFileInfo(mZiel + QString::fromLatin1(name)).exists()) << name;
    EXPECT_EQ(Anzahl(true), 5);
}

TEST_F(Spiegel, DestinationInsideTheSourceIsRefused)
{
    const QString innen = mQuelle + QStringLiteral("/PRJ");
    ASSERT_TRUE(QFile::link(innen, mTmp.path() + QStringLiteral("/verweis")));
    struct Fall {
        QString ziel;
        bool innen;
    };
    const Fall faelle[] = {{mQuelle, true},
                           {innen, true},
                           {mQuelle + QStringLiteral("/PRJ/../prog"), true},
                           {mTmp.path() + QStringLiteral("/verweis"), true},
                           {mZiel, false},
                           {mTmp.path() + QStringLiteral("/quelle2"), false}};
    ASSERT_TRUE(QDir().mkpath(mTmp.path() + QStringLiteral("/quelle2")));
    for (const Fall& f : faelle)
        EXPECT_EQ(Kopierer::ZielInQuelle(mQuelle, f.ziel), f.innen) << f.ziel.toStdString();
    EXPECT_EQ(mKopierer.KopiereBaum(mQuelle, innen), Kopierer::Fehler);
    EXPECT_TRUE(mMeldungen.empty());
    EXPECT_FALSE(QFileInfo::exists(innen + QStringLiteral("/PRJ")));
}

TEST_F(Spiegel, MissingFoldersCopyNothingAndReportNothing)
{
    EXPECT_EQ(mKopierer.KopiereBaum(mQuelle, mTmp.path() + QStringLiteral("/fehlt")), Kopierer::OrdnerFehlt);
    EXPECT_EQ(mKopierer.KopiereBaum(mTmp.path() + QStringLiteral("/fehlt"), mZiel), Kopierer::OrdnerFehlt);
    EXPECT_EQ(mKopierer.KopiereBaum(mQuelle + QStringLiteral("/Protokoll.txt"), mZiel), Kopierer::OrdnerFehlt);
    EXPECT_TRUE(mMeldungen.empty());
    EXPECT_TRUE(QDir(mZiel).isEmpty());
}

TEST_F(Spiegel, ANameTakenByTheOtherKindEndsTheWalkWithAnError)
{
    // A folder where the file goes, and a file where the folder goes.
    for (const auto& [ziel, quelle] : {std::pair{QStringLiteral("/gross.bin/x"), QStringLiteral("")},
                                       std::pair{QStringLiteral(""), QStringLiteral("/prog")}}) {
        QTemporaryDir z;
        if (!ziel.isEmpty())
            ASSERT_TRUE(QDir().mkpath(z.path() + ziel));
        else
            Schreiben(z.path() + quelle, "eine Datei\n");
        mMeldungen.clear();
        EXPECT_EQ(mKopierer.KopiereBaum(mQuelle, z.path()), Kopierer::Fehler);
        ASSERT_FALSE(mMeldungen.empty());
        EXPECT_EQ(mMeldungen.back().code, -4);
        // Nothing half-written is left: every file there is a whole copy.
        for (const QFileInfo& i : QDir(z.path()).entryInfoList(QDir::Files | QDir::Hidden)) {
            if (i.fileName() != QStringLiteral("prog")) {
                EXPECT_EQ(Lesen(i.filePath()), Lesen(mQuelle + u'/' + i.fileName())) << i.fileName().toStdString();
            }
        }
    }
}

TEST_F(Spiegel, AnUnreadableFileEndsTheWalkWithAnError)
{
    // Last in its folder: the walk copies teil.Kavel before it.
    const QString geheim = mQuelle + QStringLiteral("/PRJ/zz_geheim.Kavel");
    Schreiben(geheim, "Kavel_Projekt:---\n");
    // The walk runs as a user that may read the tree but not this file.
    for (const QString& d : {mTmp.path(), mQuelle, mQuelle + "/PRJ", mQuelle + "/prog", mQuelle + "/prog/Dat",
                             mQuelle + "/prog/Dok", mQuelle + "/prog/Dok/leer", mZiel})
        ASSERT_TRUE(QFile::setPermissions(d, QFileDevice::Permissions(0x7777)));
    for (const QString& d : Dateien())
        ASSERT_TRUE(QFile::setPermissions(mQuelle + d, QFileDevice::Permissions(0x6666)));
    ASSERT_TRUE(QFile::setPermissions(geheim, QFileDevice::Permissions()));

    int32_t ergebnis = 0;
    if (geteuid() != 0) {
        ergebnis = mKopierer.KopiereBaum(mQuelle, mZiel);
    } else {
        const pid_t kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            alarm(30);
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(99);
            Kopierer k;
            _exit(-k.KopiereBaum(mQuelle, mZiel));
        }
        int status = 0;
        ASSERT_EQ(waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 99) << "no user to drop to";
        ergebnis = -WEXITSTATUS(status);
    }
    EXPECT_EQ(ergebnis, Kopierer::Fehler);
    EXPECT_FALSE(QFileInfo::exists(mZiel + QStringLiteral("/PRJ/zz_geheim.Kavel")));
    EXPECT_EQ(QDir(mZiel + QStringLiteral("/PRJ")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("teil.Kavel")})
        << "the file before it was copied, nothing half-written is left";
    // The walk ended there.
    EXPECT_FALSE(QFileInfo::exists(mZiel + QStringLiteral("/Protokoll.txt")));
}

TEST_F(Spiegel, EscapeEndsTheWalkAfterTheEntryInProgress)
{
    mKopierer.Abbruch = true;
    EXPECT_EQ(mKopierer.KopiereBaum(mQuelle, mZiel), Kopierer::AbbruchEsc);
    EXPECT_EQ(mMeldungen.back().code, -3);
    // The first entry, the folder PRJ, ends with its one file.
    EXPECT_EQ(Anzahl(true), 1);
    EXPECT_TRUE(QFileInfo::exists(mZiel + QStringLiteral("/PRJ/teil.Kavel")));
    EXPECT_FALSE(QFileInfo::exists(mZiel + QStringLiteral("/Protokoll.txt")));
}

TEST_F(Spiegel, ProgressWithinAFileCountsBlocksOfSixteenKilobytes)
{
    // A clock that is always past the deadline: every block reports.
    double jetzt = 0;
    mKopierer.Uhr = [&jetzt] { return jetzt += 1e6; };
    ASSERT_TRUE(mKopierer.KopiereDatei(mQuelle + QStringLiteral("/gross.bin"), mZiel, QStringLiteral("g.bin")));
    std::vector<int32_t> fortschritt;
    for (const Meldung& m : mMeldungen)
        if (m.text.isEmpty())
            fortschritt.push_back(m.code);
    EXPECT_EQ(fortschritt, (std::vector<int32_t>{16384, 32768, 40000}));
    EXPECT_EQ(Lesen(mZiel + QStringLiteral("/g.bin")).size(), 40000);
    // A destination folder or a source that is missing copies nothing.
    EXPECT_FALSE(mKopierer.KopiereDatei(mQuelle + QStringLiteral("/gross.bin"), mZiel + QStringLiteral("/x"),
                                        QStringLiteral("g.bin")));
    EXPECT_FALSE(mKopierer.KopiereDatei(mQuelle + QStringLiteral("/fehlt"), mZiel, QStringLiteral("f.bin")));
    EXPECT_FALSE(QFileInfo::exists(mZiel + QStringLiteral("/f.bin")));
}

TEST(KopiereTicker, FiresEveryQuarterSecondAndCatchesUpAfterAStall)
{
    Kopierer k;
    double jetzt = 1000;
    k.Uhr = [&jetzt] { return jetzt; };
    k.KopiereTickerStarten();
    EXPECT_DOUBLE_EQ(k.KopiereTickerTime, 251000);
    jetzt = 251000;
    EXPECT_FALSE(k.KopiereTicker());
    jetzt = 251001;
    EXPECT_TRUE(k.KopiereTicker());
    EXPECT_FALSE(k.KopiereTicker());
    // A stall of a second: the old deadline moves on in steps.
    jetzt = 1260000;
    int n = 0;
    while (k.KopiereTicker())
        ++n;
    EXPECT_EQ(n, 4);
    EXPECT_DOUBLE_EQ(k.KopiereTickerTime, 1501000);
}

// ---- the page ----

class BackupSeite : public DateiFixture {
protected:
    void SetUp() override
    {
        DateiFixture::SetUp();
        Seite();
        mZiel = mTmp.path() + QStringLiteral("/sicherung");
        ASSERT_TRUE(QDir().mkpath(mZiel));
        PrjDateiSchreiben(PrjOrdner() + QStringLiteral("teil.Kavel"), 100000);
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.windowTitle() + u'|' + box.text();
            return box.buttons().value(0);
        };
    }

    void TearDown() override
    {
        KeyState::AlleLoesen();
        DateiFixture::TearDown();
    }

    void Sichern()
    {
        Container_Datei& s = Seite();
        Klick(s.CButBackup);
        if (s.BackupLaeuft()) {
            EXPECT_FALSE(s.ButBackup->Enabled()) << "no second start while the walk runs";
        }
        ASSERT_TRUE(::ShellTest::WarteBis([&] { return !s.BackupLaeuft(); }, 60000));
        EXPECT_TRUE(s.ButBackup->Enabled());
    }

    // Files below the program's parent folder.
    int QuellDateien() const
    {
        int n = 0;
        std::function<void(const QString&)> zaehlen = [&](const QString& ordner) {
            for (const QFileInfo& i :
                 QDir(ordner).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
                if (i.isDir())
                    zaehlen(i.filePath());
                else
                    ++n;
            }
        };
        zaehlen(mWurzel);
        return n;
    }

    // The project teil.Kavel opened from the recent list, a letter typed
    // into its description when `projekt` (the description is returned),
    // and a margin of 7.25 mm (for 5 mm) typed into its field, which keeps
    // the keyboard: its entry ends with the press on "Start".
    QString Aendern(bool projekt)
    {
        Container_Datei& s = Seite();
        QString ordner;
        QString name;
        ModDiverses::PrjDateiZerlegen(PrjOrdner() + QStringLiteral("teil.Kavel"), ordner, name);
        s.DateiEinsort(ordner, name);
        s.ListLtzDatei_CellPressed(0);
        EXPECT_FALSE(ModDiverses::PrjGeandert);
        if (projekt) {
            EXPECT_TRUE(Fokus(s.TextBeschreibung)) << "the platform gives no keyboard focus";
            Tippen(QStringLiteral("x"));
            EXPECT_TRUE(ModDiverses::PrjGeandert);
        }
        ModContCls::Cfg.MRa = 5000;
        s.DatenAnzeigen();
        EXPECT_TRUE(Fokus(s.TextCfgMatRand)) << "the platform gives no keyboard focus";
        s.TextCfgMatRand->selectAll();
        Tippen(QStringLiteral("7.25"));
        EXPECT_NE(ModContCls::Cfg.MRa, 7250) << "taken before its entry ended";
        return ModContCls::CPrj->Beschreibung;
    }

    // Whether the backup holds the change: the description typed in the
    // project's copy, the margin in the settings' copy.
    bool GesichertMit(const QString& beschreibung) const
    {
        const QStringList prj = DateiZeilen(mZiel + QStringLiteral("/PRJ/teil.Kavel"));
        const QStringList cfg = DateiZeilen(mZiel + QStringLiteral("/prog/Dat/Einstellungen.dat"));
        return prj.contains(QStringLiteral("Txt:") + beschreibung) && cfg.contains(QStringLiteral("MRa:7250"));
    }

    QString mZiel;
};

// The backup saves everything first: what the user typed is in the backup,
// also a margin still being typed when "Start" is pressed, though the
// destination is the one stored and saves no settings of its own.
TEST_F(BackupSeite, TheBackupHoldsWhatTheUserTyped)
{
    const QString getippt = Aendern(true);
    ModDiverses::BackupPath = mZiel;
    mAntworten.push_back({mZiel});
    Sichern();
    EXPECT_EQ(mMeldungen, QStringList{QStringLiteral("Datensicherung|Fertig")});
    EXPECT_TRUE(GesichertMit(getippt));
    EXPECT_FALSE(ModDiverses::PrjGeandert || ModDiverses::CfgGeandert);
}

// A change that cannot be saved (its folder read-only) stops the backup
// after the one message that names its file: no copy of the file's older
// state stands for a backup of the work, and the change stays marked. Once
// the folder takes files again, the backup holds it.
TEST_F(BackupSeite, AFailedSaveStopsTheBackupAfterItsMessage)
{
    struct Fall {
        const char* was;
        bool projekt; // the project's description changed, else only the margin
        QString ordner; // read-only
        QString datei;  // the file named
        bool neuesZiel; // another destination chosen: the settings are saved for it at once
    };
    const Fall faelle[] = {
        {"the project's folder", true, PrjOrdner(), PrjOrdner() + QStringLiteral("teil.Kavel"), false},
        {"the settings' folder", false, mProg + QStringLiteral("/Dat"), Dat(QStringLiteral("Einstellungen.dat")), true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_TRUE(QDir(mZiel).removeRecursively() && QDir().mkpath(mZiel));
        const QString getippt = Aendern(f.projekt);
        ModDiverses::BackupPath = f.neuesZiel ? QStringLiteral("/media/cnc") : mZiel;
        mMeldungen.clear();
        mDialoge.clear();
        const QString zeile = Seite().KopiereBackText;
        {
            // The files stay readable for the user the lock acts as.
            for (const QString& d : QDir(f.ordner).entryList(QDir::Files))
                ASSERT_TRUE(QFile::setPermissions(f.ordner + u'/' + d, QFile::ReadOwner | QFile::WriteOwner
                                                                             | QFile::ReadGroup | QFile::ReadOther));
            TestHilfe::SchreibSperre sperre(f.ordner, mWurzel);
            mAntworten.push_back({mZiel});
            Sichern();
        }
        EXPECT_EQ(mDialoge.size(), 1u);
        EXPECT_EQ(mMeldungen.filter(f.datei).size(), 1) << mMeldungen.join(" | ").toStdString();
        // No walk: neither its line nor its closing message.
        EXPECT_TRUE(mMeldungen.filter(QStringLiteral("Datensicherung|")).isEmpty())
            << mMeldungen.join(" | ").toStdString();
        EXPECT_EQ(Seite().KopiereBackText, zeile);
        EXPECT_TRUE(QDir(mZiel).isEmpty()) << QDir(mZiel).entryList().join(" ").toStdString();
        EXPECT_EQ(bool(ModDiverses::PrjGeandert), f.projekt);
        EXPECT_TRUE(ModDiverses::CfgGeandert);

        mMeldungen.clear();
        mAntworten.push_back({mZiel});
        Sichern();
        EXPECT_EQ(mMeldungen, QStringList{QStringLiteral("Datensicherung|Fertig")});
        EXPECT_TRUE(GesichertMit(getippt));
    }
}

TEST_F(BackupSeite, BackupMirrorsTheProgramFoldersAndSaysReady)
{
    Container_Datei& s = Seite();
    ModDiverses::BackupPath = mZiel;
    mAntworten.push_back({mZiel});
    // Nothing changed: the same folder writes no settings.
    ModDiverses::AllesSpeichern(false);
    const QString cfg = Dat(QStringLiteral("Einstellungen.dat"));
    ZeitSetzen(cfg, QDateTime::currentDateTime().addDays(-2));
    const QDateTime cfgZeit = Zeit(cfg);
    Sichern();
    ASSERT_EQ(mDialoge.size(), 1u);
    EXPECT_EQ(mDialoge[0].Art, ModDiverses::enDateiDialog::Ordner);
    EXPECT_EQ(mDialoge[0].Titel, QStringLiteral("Ziel-Pfad für Datensicherung (Backup)"));
    EXPECT_EQ(mDialoge[0].StartOrdner, mZiel);
    EXPECT_EQ(Zeit(cfg), cfgZeit) << "the same folder saves no settings";

    const int n = QuellDateien();
    EXPECT_EQ(mMeldungen.value(0), QStringLiteral("Datensicherung|Fertig"));
    EXPECT_EQ(s.KopiereBackText, QStringLiteral("--- Fertig ---"));
    EXPECT_EQ(s.TextBackGesamt->text(), QString::number(n));
    EXPECT_EQ(s.TextBackKopiert->text(), QString::number(n));
    EXPECT_EQ(Lesen(mZiel + QStringLiteral("/PRJ/teil.Kavel")), Lesen(PrjOrdner() + QStringLiteral("teil.Kavel")));

    // Once more: everything is up to date, nothing is copied.
    mMeldungen.clear();
    mAntworten.push_back({mZiel});
    Sichern();
    EXPECT_EQ(s.TextBackGesamt->text(), QString::number(n));
    EXPECT_EQ(s.TextBackKopiert->text(), QString());
    EXPECT_EQ(mMeldungen.value(0), QStringLiteral("Datensicherung|Fertig"));
}

TEST_F(BackupSeite, AnotherFolderIsSavedBeforeTheCopy)
{
    ModDiverses::BackupPath.clear();
    mAntworten.push_back({mZiel});
    Sichern();
    EXPECT_EQ(mDialoge.at(0).StartOrdner, QStringLiteral("/media/cnc"));
    EXPECT_EQ(ModDiverses::BackupPath, mZiel);
    EXPECT_TRUE(DateiZeilen(Dat(QStringLiteral("Einstellungen.dat"))).contains(QStringLiteral("BkP:") + mZiel));
    // The copy holds the settings with the new folder.
    EXPECT_TRUE(DateiZeilen(mZiel + QStringLiteral("/prog/Dat/Einstellungen.dat"))
                    .contains(QStringLiteral("BkP:") + mZiel));
}

// The running program's lock says that it runs in its folder: the mirror
// gets everything but the lock, so a copy started from a restored backup
// does not meet the lock of the copy that made it.
TEST_F(BackupSeite, TheLockOfTheRunningProgramIsLeftOut)
{
    Container_Datei& s = Seite();
    ASSERT_TRUE(App::Event_Opening());
    ASSERT_TRUE(QFileInfo::exists(mProg + QStringLiteral("/Kavel.lock")));
    mAntworten.push_back({mZiel});
    Sichern();
    App::Event_Closing();
    EXPECT_EQ(mMeldungen.value(0), QStringLiteral("Datensicherung|Fertig"));
    EXPECT_FALSE(QFileInfo::exists(mZiel + QStringLiteral("/prog/Kavel.lock")));
    EXPECT_TRUE(QFileInfo::exists(mZiel + QStringLiteral("/prog/Dat/Einstellungen.dat")));
    // Counted as the files copied: the lock is no file of the backup.
    EXPECT_EQ(s.TextBackGesamt->text(), QString::number(QuellDateien()));
}

TEST_F(BackupSeite, EscapeHeldDownEndsWithTheAbortText)
{
    Container_Datei& s = Seite();
    ModContCls::Cfg.Spr = 1;
    KeyState::TasteSetzen(53, true);
    mAntworten.push_back({mZiel});
    Sichern();
    EXPECT_EQ(mMeldungen.value(0), QStringLiteral("Backup|Abort with ESC"));
    EXPECT_EQ(s.KopiereBackText, QStringLiteral("Abort with ESC"));
    EXPECT_EQ(s.TextBackGesamt->text(), QString());
    EXPECT_EQ(s.TextBackKopiert->text(), QString());
    EXPECT_LT(QDir(mZiel).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 3);
}

TEST_F(BackupSeite, RefusalsAndFailures)
{
    Container_Datei& s = Seite();
    s.KopiereFortschrittAnz(-2, QString());
    const QString zeile = s.KopiereBackText;

    // Cancelled: no copy, no message, the line stays.
    Sichern();
    EXPECT_TRUE(mMeldungen.isEmpty());
    EXPECT_EQ(s.KopiereBackText, zeile);

    // Inside the copied tree.
    mAntworten.push_back({PrjOrdner()});
    Sichern();
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_TRUE(mMeldungen[0].startsWith(QStringLiteral("Datensicherung|Das Ziel liegt im gesicherten Ordner:")));
    EXPECT_FALSE(QFileInfo::exists(PrjOrdner() + QStringLiteral("PRJ")));

    // A destination that is not there.
    mMeldungen.clear();
    mAntworten.push_back({mTmp.path() + QStringLiteral("/nicht_da")});
    Sichern();
    EXPECT_EQ(mMeldungen.value(0), QStringLiteral("Datensicherung|Probleme bei Datensicherung"));
    EXPECT_EQ(s.KopiereBackText, zeile);

    // A name taken by the other kind at the destination.
    mMeldungen.clear();
    ASSERT_TRUE(QDir().mkpath(mZiel + QStringLiteral("/PRJ/teil.Kavel")));
    mAntworten.push_back({mZiel});
    Sichern();
    EXPECT_EQ(mMeldungen.value(0), QStringLiteral("Datensicherung|Probleme bei Datensicherung"));
    EXPECT_EQ(s.KopiereBackText, QStringLiteral("Fehler beim kopieren"));
}

TEST_F(BackupSeite, ProgressLineByCode)
{
    Container_Datei& s = Seite();
    ModDiverses::BackupPath = QStringLiteral("/media/cnc");
    struct Fall {
        int32_t code;
        QString text;
        QString zeile, gesamt, kopiert;
        int32_t bytes, kopiertBytes;
    };
    const Fall faelle[] = {
        {-2, "", "Ziel : /media/cnc", "", "", 0, 0},
        {1000, "/q/a", "/q/a", "1", "1", 1000, 1000},
        {500, "", "/q/a", "1", "1", 1000, 500},
        {-1, "/q/b", "/q/b", "2", "1", 1000, 500},
        {0, "/q/c", "/q/c", "3", "2", 0, 0},
        {-1, "", "--- Fertig ---", "3", "2", 0, 0},
        {-4, "", "Fehler beim kopieren", "", "", 0, 0},
        {-3, "x", "Abbruch mit ESC", "", "", 0, 0},
        {-9, "", "Abbruch mit ESC", "", "", 0, 0},
    };
    for (const Fall& f : faelle) {
        s.KopiereFortschrittAnz(f.code, f.text);
        EXPECT_EQ(s.KopiereBackText, f.zeile) << f.code;
        EXPECT_EQ(s.TextBackGesamt->text(), f.gesamt) << f.code;
        EXPECT_EQ(s.TextBackKopiert->text(), f.kopiert) << f.code;
        EXPECT_EQ(s.KopiereAnzBytes, f.bytes) << f.code;
        EXPECT_EQ(s.KopiereBytesKopiert, f.kopiertBytes) << f.code;
    }

    // The bar: the copied part of the file in light green.
    auto gruen = [&] {
        const QImage bild = s.CanvBackText->grab().toImage();
        int n = 0;
        for (int x = 0; x < bild.width(); ++x)
            n += QColor(bild.pixel(x, 18)) == QColor(128, 255, 128);
        return n;
    };
    const int w = s.CanvBackText->width() - 2;
    s.KopiereFortschrittAnz(1000, QStringLiteral("/q/d"));
    EXPECT_EQ(gruen(), w) << "full at the start of a file";
    s.KopiereFortschrittAnz(250, QString());
    EXPECT_EQ(gruen(), w / 4);
    s.KopiereFortschrittAnz(0, QStringLiteral("/q/leer"));
    EXPECT_EQ(gruen(), 0) << "a file of no bytes";
}

}
