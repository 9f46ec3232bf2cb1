// Only one copy of the program runs on a program folder: a real copy of the
// program, started in a temporary program folder with a temporary folder of
// its own, holds the lock while this process asks for it with another one.
#include "ShellUmgebung.h"

#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSysInfo>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ShellTest;

namespace {

// Whether some process holds the kernel lock of the file at `pfad`.
bool Gehalten(const QString& pfad)
{
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool frei = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return !frei;
}

// A file's contents, its owner and its mode.
struct Stand {
    QByteArray inhalt;
    uid_t besitzer = 0;
    mode_t modus = 0;
    bool operator==(const Stand&) const = default;
};
Stand StandVon(const QString& pfad)
{
    Stand s;
    struct stat st {};
    if (::lstat(QFile::encodeName(pfad).constData(), &st) == 0) {
        s.besitzer = st.st_uid;
        s.modus = st.st_mode;
    }
    QFile f(pfad);
    if (f.open(QIODevice::ReadOnly))
        s.inhalt = f.readAll();
    return s;
}

class EinzigeKopieTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mTmp.isValid());
        mAltTmp = qgetenv("TMPDIR");
        mSperrOrdner = mTmp.path() + QStringLiteral("/tmp");
        ASSERT_TRUE(QDir().mkpath(mSperrOrdner));
        ASSERT_TRUE(QDir().mkpath(mProg));
        // This process's temporary folder; the copy started below has another.
        qputenv("TMPDIR", mSperrOrdner.toLocal8Bit());
        Kavel::ProgrammOrdner = [this] { return mProg; };
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.text();
            return box.buttons().isEmpty() ? nullptr : box.buttons().first();
        };
        ModContCls::Cfg.Spr = 0;
    }
    void TearDown() override
    {
        if (mProzess.state() != QProcess::NotRunning) {
            mProzess.kill();
            mProzess.waitForFinished(5000);
        }
        App::Event_Closing();
        Kavel::ProgrammOrdner = nullptr;
        ModDiverses::MsgAntwort = nullptr;
        if (mAltTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", mAltTmp);
    }

    QTemporaryDir mTmp;
    QByteArray mAltTmp;
    QString mSperrOrdner;
    QString mProg = mTmp.path() + QStringLiteral("/cnc/prog");
    QStringList mMeldungen;
    QProcess mProzess;
};

TEST_F(EinzigeKopieTest, LockLivesInTheProgramFolderAndIsReleasedAtTheEnd)
{
    EXPECT_EQ(App::SperrPfad(), mProg + QStringLiteral("/Kavel.lock"));
    ASSERT_TRUE(App::Event_Opening());
    EXPECT_TRUE(App::AppInstanz);
    EXPECT_TRUE(Gehalten(App::SperrPfad()));
    EXPECT_TRUE(Gehalten(App::ErsatzSperrPfad()));
    App::Event_Closing();
    EXPECT_FALSE(App::AppInstanz);
    EXPECT_FALSE(QFileInfo::exists(App::SperrPfad()));
    EXPECT_FALSE(QFileInfo::exists(App::ErsatzSperrPfad()));
    EXPECT_TRUE(mMeldungen.isEmpty());
}

// Where no lock can be made in the program folder, it is taken in one place
// that does not depend on the temporary folder of the copy, named after the
// program folder; another folder's lock is another.
TEST_F(EinzigeKopieTest, ProgramFolderWithoutALockTakesOneSharedPlace)
{
    mProg = mTmp.path() + QStringLiteral("/fehlt/prog");
    const QString ersatz = App::ErsatzSperrPfad();
    ASSERT_TRUE(App::Event_Opening());
    EXPECT_TRUE(QFileInfo::exists(ersatz));
    EXPECT_TRUE(QDir(mSperrOrdner).isEmpty()) << "the lock went into the temporary folder";
    qputenv("TMPDIR", mTmp.path().toLocal8Bit());
    EXPECT_EQ(App::ErsatzSperrPfad(), ersatz);
    EXPECT_TRUE(Gehalten(ersatz));
    mProg = mTmp.path() + QStringLiteral("/fehlt/kopie");
    EXPECT_NE(App::ErsatzSperrPfad(), ersatz);
    App::Event_Closing();
    EXPECT_FALSE(QFileInfo::exists(ersatz));
    EXPECT_TRUE(mMeldungen.isEmpty());
}

// A lock whose holder cannot be checked from here (written on another
// machine, or unreadable) is named with its holder; "Nein", the default,
// refuses the start and leaves the lock as it was, "Ja" takes it over.
TEST_F(EinzigeKopieTest, ALockThatCannotBeCheckedIsTakenOverOnlyOnYes)
{
    struct Fall {
        const char* name;
        QByteArray sperre;
        bool ja;
        const char* genannt; // a part of the question
    };
    const Fall faelle[] = {
        {"another machine, no", "4242\nKavel\nwerkstatt-pc\n", false, "\"werkstatt-pc\" (Prozess 4242)"},
        {"another machine, yes", "4242\nKavel\nwerkstatt-pc\n", true, "\"werkstatt-pc\" (Prozess 4242)"},
        {"unreadable, no", "kaputt\n", false, "nicht lesbar"},
        {"unreadable, yes", "Kavel\n", true, "nicht lesbar"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        mMeldungen.clear();
        TestHilfe::DateiSchreiben(App::SperrPfad(), f.sperre);
        QString vorgabe;
        ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.text();
            vorgabe = box.defaultButton() ? box.defaultButton()->text() : QString();
            for (QAbstractButton* b : box.buttons())
                if (b->text() == (f.ja ? QStringLiteral("Ja") : QStringLiteral("Nein")))
                    return b;
            return nullptr;
        };
        EXPECT_EQ(App::Event_Opening(), f.ja);
        ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
        EXPECT_TRUE(mMeldungen[0].contains(QString::fromUtf8(f.genannt))) << mMeldungen[0].toStdString();
        EXPECT_TRUE(mMeldungen[0].contains(App::SperrPfad()));
        EXPECT_EQ(vorgabe, QStringLiteral("Nein"));
        qint64 pid = 0;
        QString rechner, programm;
        const bool lesbar = QLockFile(App::SperrPfad()).getLockInfo(&pid, &rechner, &programm);
        if (f.ja) {
            EXPECT_TRUE(App::AppInstanz);
            EXPECT_TRUE(lesbar && pid == QCoreApplication::applicationPid());
        } else {
            EXPECT_FALSE(App::AppInstanz);
            QFile datei(App::SperrPfad());
            ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
            EXPECT_EQ(datei.readAll(), f.sperre);
        }
        App::Event_Closing();
    }
}

TEST_F(EinzigeKopieTest, SecondCopyOnTheFolderIsRefusedWhateverItsTemporaryFolder)
{
    // The program, copied into a program folder of its own so that its
    // folders and files land in the temporary directory; its temporary
    // folder is not this process's.
    const QString& prog = mProg;
    const QString andererTmp = mTmp.path() + QStringLiteral("/tmp2");
    ASSERT_TRUE(QDir().mkpath(andererTmp));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KAVEL_BINARY_DIR "/Kavel"), prog + QStringLiteral("/Kavel")));
    QFile::setPermissions(prog + QStringLiteral("/Kavel"), QFileDevice::ExeOwner | QFileDevice::ReadOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), andererTmp);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    mProzess.setProcessEnvironment(env);
    mProzess.setWorkingDirectory(prog);
    mProzess.start(prog + QStringLiteral("/Kavel"), {});
    ASSERT_TRUE(mProzess.waitForStarted(5000));

    // The first copy has taken the lock and gone through its first start.
    ASSERT_TRUE(WarteBis([&] { return QFileInfo::exists(prog + QStringLiteral("/Dat/Maschine_1.dat")); }, 15000))
        << mProzess.readAllStandardError().toStdString();
    ASSERT_TRUE(QFileInfo::exists(App::SperrPfad()));
    EXPECT_TRUE(QFileInfo(mTmp.path() + QStringLiteral("/cnc/PRJ")).isDir());
    EXPECT_EQ(DateiZeilen(prog + QStringLiteral("/Dat/Einstellungen.dat")).value(0),
              QStringLiteral("Kavel_Einstellungen:---"));

    // This process is the second copy: refused, with the German message.
    EXPECT_FALSE(App::Event_Opening());
    EXPECT_FALSE(App::AppInstanz);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_EQ(mMeldungen[0], QStringLiteral("Kavel läuft bereits, es darf nur einmal gestartet werden !"));
    // Refusing left the first copy's lock alone.
    App::Event_Closing();
    EXPECT_TRUE(QFileInfo::exists(App::SperrPfad()));
    EXPECT_EQ(mProzess.state(), QProcess::Running);

    // Once the first copy is gone, its lock is taken over.
    mProzess.kill();
    ASSERT_TRUE(mProzess.waitForFinished(5000));
    EXPECT_TRUE(App::Event_Opening());
    EXPECT_EQ(mMeldungen.size(), 1);
}

TEST_F(EinzigeKopieTest, RefusalSpeaksEnglishWhenTheLanguageIsEnglish)
{
    QLockFile andere(App::SperrPfad());
    ASSERT_TRUE(andere.tryLock(0));
    // A lock held by a live owner is never stale, however old.
    ModContCls::Cfg.Spr = 1;
    EXPECT_FALSE(App::Event_Opening());
    ModContCls::Cfg.Spr = 0;
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_EQ(mMeldungen[0], QStringLiteral("You cannot have more than one copy of this app running!"));

    // As a second start meets it: the language is the one the settings file
    // names, read before the refusal and left as it was.
    const QString einstellungen = mProg + QStringLiteral("/Dat/Einstellungen.dat");
    ASSERT_TRUE(QDir().mkpath(mProg + QStringLiteral("/Dat")));
    TestHilfe::DateiSchreiben(einstellungen, "Kavel_Einstellungen:---\nCfg_Anf:---\nSpr:1\nCfg_End:---\nEND----:---\n");
    const Stand vorher = StandVon(einstellungen);
    mMeldungen.clear();
    EXPECT_FALSE(App::Event_Opening());
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_EQ(mMeldungen[0], QStringLiteral("You cannot have more than one copy of this app running!"));
    EXPECT_EQ(StandVon(einstellungen), vorher);
    ModContCls::Cfg.Spr = 0;
    andere.unlock();
}

// A lock file of this machine whose holder has gone holds nothing: taken
// at once, without a question, and named after this copy.
TEST_F(EinzigeKopieTest, ALockLeftOnThisMachineIsTakenAtOnce)
{
    struct Fall {
        const char* name;
        QByteArray sperre;
    };
    const Fall faelle[] = {
        // Named by a copy that ended (its number now free, or another
        // program's) or that was killed.
        {"left by a copy that ended", "999999999\nKavel\n" + QSysInfo::machineHostName().toUtf8() + '\n'},
        // A start that could not write into it (a full folder), or one that
        // met another start while it was made.
        {"empty", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        mMeldungen.clear();
        TestHilfe::DateiSchreiben(App::SperrPfad(), f.sperre);
        ASSERT_TRUE(App::Event_Opening()) << mMeldungen.join(u'|').toStdString();
        EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(u'|').toStdString();
        EXPECT_TRUE(Gehalten(App::SperrPfad()));
        qint64 pid = 0;
        QString rechner, programm;
        EXPECT_TRUE(QLockFile(App::SperrPfad()).getLockInfo(&pid, &rechner, &programm));
        EXPECT_EQ(pid, QCoreApplication::applicationPid());
        App::Event_Closing();
        EXPECT_FALSE(QFileInfo::exists(App::SperrPfad()));
    }
}

// Another user's start, on a program folder whose own lock cannot be taken
// (read-only for that user, or a folder in place of "Kavel.lock"), meets
// what a third user's copy left in the shared temporary folder, sticky as
// /tmp is: a file that user may neither remove nor write. A lock whose
// holder is gone is taken as it stands; one the user may not even open is
// named with its owner, as is a folder in the lock's place; never is either
// told as a running copy, which is refused as ever. The user's folder is
// left as it was.
TEST_F(EinzigeKopieTest, WhatAnotherUserLeftIsNoRunningCopy)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the super-user can act as another user and make a file of a third";
    struct stat tmp {};
    if (::stat("/tmp", &tmp) != 0 || (tmp.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH))
        GTEST_SKIP() << "/tmp is not a shared, sticky folder";
    // The user who starts, and the one whose copy left the file.
    const uid_t ich = 65534, anderer = 65533;
    const passwd* pw = ::getpwuid(anderer);
    const QString andererName = pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(anderer);

    enum class Ordner { Schreibgeschuetzt, SperreIstOrdner };
    enum class Ersatz { Frei, Verlassen, Unlesbar, Gehalten };
    struct Fall {
        const char* name;
        Ordner ordner;
        Ersatz ersatz;
        bool start;
        std::vector<const char*> genannt; // parts of the one message; none when empty
    };
    const Fall faelle[] = {
        {"read-only folder, a lock left", Ordner::Schreibgeschuetzt, Ersatz::Verlassen, true, {}},
        {"read-only folder, a lock left that the user may not open", Ordner::Schreibgeschuetzt, Ersatz::Unlesbar,
         false, {"/tmp/Kavel-", "kann nicht angelegt werden", "gehört dem Benutzer", "nicht geprüft", "Verwalter"}},
        {"read-only folder, a running copy", Ordner::Schreibgeschuetzt, Ersatz::Gehalten, false,
         {"Kavel läuft bereits, es darf nur einmal gestartet werden !"}},
        // The start used to ask whether to take the unreadable lock over.
        {"a folder as the lock", Ordner::SperreIstOrdner, Ersatz::Frei, true, {}},
        {"a folder as the lock, a lock left", Ordner::SperreIstOrdner, Ersatz::Verlassen, true, {}},
        {"a folder as the lock, a lock left that the user may not open", Ordner::SperreIstOrdner, Ersatz::Unlesbar,
         false, {"Kavel.lock\nist ein Ordner", "gehört dem Benutzer"}},
        {"a folder as the lock, a running copy", Ordner::SperreIstOrdner, Ersatz::Gehalten, false,
         {"Kavel läuft bereits, es darf nur einmal gestartet werden !"}},
    };
    // The user who starts reaches the test's folder.
    ASSERT_TRUE(QFile::setPermissions(mTmp.path(), QFileDevice::Permissions(0x7755)));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        mMeldungen.clear();
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.text();
            for (QAbstractButton* b : box.buttons())
                if (b->text() == QStringLiteral("Ja"))
                    return b;
            return box.buttons().value(0);
        };
        mProg = mTmp.path() + QStringLiteral("/cnc/") + QString::fromLatin1(f.name).replace(u' ', u'_');
        ASSERT_TRUE(QDir().mkpath(mProg));
        const QString sperre = App::SperrPfad();
        const QString notiz = sperre + QStringLiteral("/Notiz.txt");
        if (f.ordner == Ordner::SperreIstOrdner) {
            // A folder of the user's with a file in it, in a program folder
            // the user may write.
            ASSERT_TRUE(QDir().mkpath(sperre));
            TestHilfe::DateiSchreiben(notiz, "Fräser bestellen\n");
            ASSERT_EQ(::chown(QFile::encodeName(mProg).constData(), ich, ich), 0);
        }
        const QString ersatz = App::ErsatzSperrPfad();
        struct Weg {
            QString pfad;
            ~Weg() { QFile::remove(pfad); }
        } weg{ersatz};
        int halter = -1;
        if (f.ersatz != Ersatz::Frei) {
            // As a copy of that user writes it: its process, program and machine.
            TestHilfe::DateiSchreiben(ersatz, "999999999\nKavel\n" + QSysInfo::machineHostName().toUtf8() + '\n');
            ASSERT_EQ(::chown(QFile::encodeName(ersatz).constData(), anderer, anderer), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(ersatz).constData(), f.ersatz == Ersatz::Unlesbar ? 0600 : 0644), 0);
            if (f.ersatz == Ersatz::Gehalten) {
                halter = ::open(QFile::encodeName(ersatz).constData(), O_RDONLY | O_CLOEXEC);
                ASSERT_EQ(::flock(halter, LOCK_EX | LOCK_NB), 0);
            }
        }
        const Stand ersatzVorher = StandVon(ersatz);
        const Stand notizVorher = StandVon(notiz);

        // The start, as the other user for every file it touches.
        ::setfsgid(ich);
        ::setfsuid(ich);
        const bool gestartet = App::Event_Opening();
        const bool alsIch = ::setfsuid(uid_t(-1)) == int(ich);
        ::setfsuid(0);
        ::setfsgid(0);
        ASSERT_TRUE(alsIch) << "the test cannot act as another user";

        EXPECT_EQ(gestartet, f.start);
        EXPECT_EQ(bool(App::AppInstanz), f.start);
        if (f.genannt.empty()) {
            EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(u'|').toStdString();
        } else {
            EXPECT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
            const QString meldung = mMeldungen.value(0);
            for (const char* teil : f.genannt)
                EXPECT_TRUE(meldung.contains(QString::fromUtf8(teil))) << teil << " in " << meldung.toStdString();
            if (f.ersatz == Ersatz::Unlesbar) {
                EXPECT_TRUE(meldung.contains(ersatz + QStringLiteral("\ngehört dem Benutzer \"") + andererName))
                    << meldung.toStdString();
            }
        }
        if (f.start) {
            EXPECT_TRUE(Gehalten(ersatz)) << "the shared lock is not held";
        }
        // Neither the file left in the shared place nor the user's folder
        // changed, also once the copy has ended.
        App::Event_Closing();
        if (halter >= 0)
            ::close(halter);
        EXPECT_TRUE(StandVon(ersatz) == ersatzVorher);
        if (f.ordner == Ordner::SperreIstOrdner) {
            EXPECT_TRUE(QFileInfo(sperre).isDir());
            EXPECT_TRUE(StandVon(notiz) == notizVorher);
        }
    }
}

}
