// Only one copy of the program runs on a program folder: a real copy of the
// program, started in a temporary program folder with a temporary folder of
// its own, holds the lock while this process asks for it with another one.
#include "ShellUmgebung.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>

using namespace ShellTest;

namespace {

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
    EXPECT_TRUE(QFileInfo::exists(App::SperrPfad()));
    App::Event_Closing();
    EXPECT_FALSE(App::AppInstanz);
    EXPECT_FALSE(QFileInfo::exists(App::SperrPfad()));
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
    QLockFile andere(ersatz);
    EXPECT_FALSE(andere.tryLock(0));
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
        {"unreadable, no", "", false, "nicht lesbar"},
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
    andere.unlock();
}

}
