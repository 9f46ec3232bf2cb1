// The data files as the built program meets them at its start: a file that
// an editor or a shell left with a line break after its end line is read as
// it is, and a file-size limit (ulimit -f) makes a write fail and be told,
// never ends the program. Each start is ended by SIGTERM once the program
// has connected to the board simulator; a box standing then is answered and
// written to the run log, so the log tells every message not answered by
// hand.
#include "common/ProgrammAmBoard.h"

#include <QDir>
#include <QLockFile>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace ProgrammTest;

namespace {

// The messages of the run log.
QStringList Meldungen(const ProgrammAmBoard& p)
{
    return p.RunLog().filter(QRegularExpression(QStringLiteral("^Meldung \\(")));
}

QString Dat(const ProgrammAmBoard& p, const char* datei)
{
    return p.prog + QStringLiteral("/Dat/") + QString::fromLatin1(datei);
}

// The started program connects (a box of the start holds the connection test
// back until it is answered) and ends by itself with exit code 0 at SIGTERM.
void VerbundenBeenden(ProgrammAmBoard& p)
{
    const bool verbunden = p.Verbunden(30000);
    ::kill(pid_t(p.kavel.p.processId()), SIGTERM);
    ASSERT_TRUE(p.kavel.p.waitForFinished(20000)) << "the program still runs";
    EXPECT_EQ(p.kavel.p.exitStatus(), QProcess::NormalExit) << "ended by a signal";
    EXPECT_EQ(p.kavel.p.exitCode(), 0) << p.kavel.p.readAll().toStdString();
    EXPECT_TRUE(verbunden) << "not connected; the run log's messages: " << Meldungen(p).join(" | ").toStdString();
}

void StartenUndBeenden(ProgrammAmBoard& p)
{
    ASSERT_NO_FATAL_FAILURE(p.Starten());
    ASSERT_NO_FATAL_FAILURE(VerbundenBeenden(p));
}

// Each of the four data files with a value of the user's and a line break
// after its end line: no message, no copy set aside, and after the close
// the user's value is still in the file (a file replaced by defaults would
// have lost it).
TEST(DatenDateienStart, ABlankLineAfterTheEndLineHoldsNothing)
{
    // The files as the program writes them, from a first start.
    QMap<QString, QByteArray> erste;
    {
        ProgrammAmBoard p;
        ASSERT_NO_FATAL_FAILURE(p.Vorbereiten("Nam:Keller\n", {"--period", "200", "--speed", "20"}));
        ASSERT_NO_FATAL_FAILURE(StartenUndBeenden(p));
        for (const QString& d : QDir(p.prog + QStringLiteral("/Dat")).entryList(QDir::Files))
            erste[d] = TestHilfe::DateiLesen(p.prog + QStringLiteral("/Dat/") + d);
    }
    struct Fall {
        const char* datei;
        const char* vorgabe; // the line the program wrote
        const char* eigen;   // the user's value in its place
    };
    const Fall faelle[] = {
        {"Einstellungen.dat", "BkP:/media/cnc", "BkP:/media/stick"},
        {"Maschine_1.dat", "Nam:Keller", "Nam:Werkstatt"},
        {"Werkzeug_1.dat", "W1_Rad:0", "W1_Rad:3175"},
        {"Wkz_Kor_1.dat", "W1_Kor:0", "W1_Kor:120"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        ProgrammAmBoard p;
        ASSERT_NO_FATAL_FAILURE(p.Vorbereiten("", {"--period", "200", "--speed", "20"}));
        for (auto it = erste.cbegin(); it != erste.cend(); ++it)
            TestHilfe::DateiSchreiben(p.prog + QStringLiteral("/Dat/") + it.key(), it.value());
        const QString datei = Dat(p, f.datei);
        QByteArray inhalt = TestHilfe::DateiLesen(datei);
        const QByteArray vorgabe = QByteArray("\n") + f.vorgabe + '\n', eigen = QByteArray("\n") + f.eigen + '\n';
        ASSERT_TRUE(inhalt.contains(vorgabe)) << inhalt.toStdString();
        ASSERT_TRUE(inhalt.endsWith("\nEND----:---\n"));
        inhalt.replace(vorgabe, eigen);
        TestHilfe::DateiSchreiben(datei, inhalt + '\n');

        ASSERT_NO_FATAL_FAILURE(StartenUndBeenden(p));
        EXPECT_EQ(Meldungen(p), QStringList());
        EXPECT_EQ(QDir(p.prog + QStringLiteral("/Dat")).entryList({QStringLiteral("*.bad*")}), QStringList());
        EXPECT_TRUE(TestHilfe::DateiLesen(datei).contains(eigen)) << TestHilfe::DateiLesen(datei).toStdString();
    }
}

// The data folder's files, each with its bytes and its time.
QMap<QString, std::pair<QByteArray, QDateTime>> DatenStand(const ProgrammAmBoard& p)
{
    QMap<QString, std::pair<QByteArray, QDateTime>> stand;
    const QDir dat(p.prog + QStringLiteral("/Dat"));
    for (const QFileInfo& i : dat.entryInfoList(QDir::Files))
        stand[i.fileName()] = {TestHilfe::DateiLesen(i.filePath()), i.lastModified()};
    return stand;
}

// A start with the project of the recent list's top row open, whose tools
// the start takes into the tool table, and nothing changed by the user:
// with the data folder read-only (a file system mounted read-only; as
// another user than root, the folder's own permissions) the start and the
// close tell nothing, and every data file keeps its bytes and its time. A
// first start in a folder that takes files settles the files.
TEST(DatenDateienStart, AStartWithNothingChangedWritesNothing)
{
    ProgrammAmBoard p;
    ASSERT_NO_FATAL_FAILURE(p.Vorbereiten("Nam:Keller\n", {"--period", "200", "--speed", "20"}));
    const QString projekt = p.tmp.path() + QStringLiteral("/fahrt.Kavel");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KAVEL_SOURCE_DIR "/tools/zufallsfahrer/fahrt.Kavel"), projekt));
    ASSERT_NO_FATAL_FAILURE(p.Starten({projekt}));
    ASSERT_NO_FATAL_FAILURE(VerbundenBeenden(p));
    ASSERT_EQ(Meldungen(p), QStringList());
    ASSERT_TRUE(TestHilfe::DateiLesen(Dat(p, "Einstellungen.dat")).contains(QStringLiteral("fahrt").toUtf8()));

    const QString dat = p.prog + QStringLiteral("/Dat");
    const auto vorher = DatenStand(p);
    ASSERT_TRUE(vorher.contains(QStringLiteral("Wkz_Kor_1.dat")));
    bool gemountet = false;
    if (::geteuid() == 0) {
        // The files onto a file system of their own, with their times.
        const QString weg = p.tmp.path() + QStringLiteral("/Dat.vorher");
        ASSERT_TRUE(QDir().rename(dat, weg));
        ASSERT_TRUE(QDir().mkpath(dat));
        ASSERT_EQ(::mount("tmpfs", QFile::encodeName(dat).constData(), "tmpfs", 0, "size=4m"), 0)
            << "mount: " << std::strerror(errno);
        gemountet = true;
        for (auto it = vorher.cbegin(); it != vorher.cend(); ++it) {
            QFile f(dat + u'/' + it.key());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(it->first);
            ASSERT_TRUE(f.flush());
            ASSERT_TRUE(f.setFileTime(it->second, QFileDevice::FileModificationTime));
        }
        ASSERT_EQ(::mount("tmpfs", QFile::encodeName(dat).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=4m"), 0)
            << "mount: " << std::strerror(errno);
    } else {
        ASSERT_TRUE(QFile::setPermissions(dat, QFile::ReadOwner | QFile::ExeOwner));
    }
    struct Aufheben {
        QString dat;
        bool gemountet;
        ~Aufheben()
        {
            if (gemountet)
                ::umount2(QFile::encodeName(dat).constData(), MNT_DETACH);
            else
                QFile::setPermissions(dat, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    } aufheben{dat, gemountet};
    ASSERT_TRUE(DatenStand(p) == vorher);

    // The board's log holds the first start's connection: the second is
    // awaited after it.
    const qsizetype ab = BoardLog(p.log).size();
    p.kavel.p.close();
    ASSERT_NO_FATAL_FAILURE(p.Starten());
    EXPECT_TRUE(SimProgramm::LaufenBis(
        [&] { return !BoardLog(p.log).mid(ab).filter(QRegularExpression(QStringLiteral("^> \\$P"))).isEmpty(); },
        30000))
        << "not connected";
    ASSERT_NO_FATAL_FAILURE(VerbundenBeenden(p));
    EXPECT_TRUE(Meldungen(p).isEmpty()) << Meldungen(p).join(" | ").toStdString();
    const auto nachher = DatenStand(p);
    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        ASSERT_TRUE(nachher.contains(it.key()));
        EXPECT_TRUE(nachher[it.key()].first == it->first) << "rewritten";
        EXPECT_EQ(nachher[it.key()].second, it->second);
    }
    EXPECT_EQ(nachher.keys(), vorher.keys());
}

// Under a file-size limit far below the tool table's size (4 KB, some 12
// KB), the start's writing of the tool table fails: the window comes with
// its message, answered as a user does, and the program goes on, connects and
// ends normally, its single-instance lock free for the next start; no file is
// left cut at the limit, and the close names the table not saved again.
TEST(DatenDateienStart, AFileSizeLimitMakesTheWriteFailAndBeTold)
{
    ProgrammAmBoard p;
    if (!p.XDa())
        GTEST_SKIP() << "Xvfb, openbox or xdotool is not installed";
    ASSERT_NO_FATAL_FAILURE(p.Vorbereiten("", {"--period", "200", "--speed", "20"}));
    p.kavel.p.setChildProcessModifier([] {
        const rlimit grenze{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &grenze);
    });
    ASSERT_NO_FATAL_FAILURE(p.XStarten());
    ASSERT_NO_FATAL_FAILURE(p.Starten());
    // Each message answered as a user does, until the program, its start
    // done, connects: the start writes the table more than once, and names
    // it once.
    int antworten = 0;
    for (int i = 0; i < 20 && !p.Verbunden(500); ++i)
        antworten += p.Antworten(3000);
    EXPECT_EQ(antworten, 1) << "one message for the table not written";
    ASSERT_NO_FATAL_FAILURE(VerbundenBeenden(p));
    const QString wkz = Dat(p, "Werkzeug_1.dat");
    const QStringList meldungen = Meldungen(p);
    EXPECT_FALSE(meldungen.filter(QStringLiteral("Datei konnte nicht gespeichert werden: ") + wkz).isEmpty())
        << meldungen.join(" | ").toStdString();
    EXPECT_EQ(QDir(p.prog + QStringLiteral("/Dat")).entryList(QDir::Files).filter(QStringLiteral("Werkzeug")),
              QStringList());
    QLockFile sperre(p.prog + QStringLiteral("/Kavel.lock"));
    sperre.setStaleLockTime(0);
    EXPECT_TRUE(sperre.tryLock(0)) << "a new start would find Kavel running";
}

}
