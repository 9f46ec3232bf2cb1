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
#include <csignal>
#include <sys/resource.h>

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
