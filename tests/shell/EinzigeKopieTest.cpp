// Only one copy of the program runs on a program folder: a real copy of the
// program, started in a temporary program folder with a temporary folder of
// its own, holds the lock while this process asks for it with another one.
#include "ShellUmgebung.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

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

// Where no lock can be made in the program folder, the temporary folder's
// lock stands in for it.
TEST_F(EinzigeKopieTest, ProgramFolderWithoutALockTakesTheTemporaryFolders)
{
    mProg = mTmp.path() + QStringLiteral("/fehlt/prog");
    ASSERT_TRUE(App::Event_Opening());
    EXPECT_TRUE(QFileInfo::exists(mSperrOrdner + QStringLiteral("/Kavel")));
    QLockFile andere(mSperrOrdner + QStringLiteral("/Kavel"));
    EXPECT_FALSE(andere.tryLock(0));
    App::Event_Closing();
    EXPECT_FALSE(QFileInfo::exists(mSperrOrdner + QStringLiteral("/Kavel")));
    EXPECT_TRUE(mMeldungen.isEmpty());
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
