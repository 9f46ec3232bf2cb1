// What a save cut short by a kill leaves in the settings folder is removed at
// the next start, and nothing else is.
#include "DatenFixture.h"

#include <QSaveFile>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace ModDiverses;
using TestDaten::DateiLesen;
using TestDaten::DateiSchreiben;

namespace {

class SpeicherReste : public TestDaten::DatenTest {
protected:
    QStringList Inhalt() const
    {
        return QDir(AppDatPath).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
};

TEST_F(SpeicherReste, ASaveKilledHalfwayLeavesNothingBehindAfterTheNextStart)
{
    const QString cfg = Dat(QStringLiteral("Einstellungen.dat"));
    DateiSchreiben(cfg, "Kavel_Einstellungen:---\nSpr:1\n");
    // A process killed while it writes the settings: the save never
    // completes, the file keeps its old content.
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        QSaveFile f(cfg);
        if (f.open(QIODevice::WriteOnly))
            f.write(QByteArray(64 * 1024, 'x'));
        ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status));

    // Leftovers named as a save names them, beside entries of others that
    // only look alike.
    for (const char* name : {"Einstellungen.dat.Ab12Cd", "Maschine_3.dat.x9Y8z7", "Werkzeug_1.dat.qwerty",
                             "Wkz_Kor_5.dat.ZZZZZZ", "Notizen.dat.abcdef", "Einstellungen.dat.abc",
                             "Einstellungen.dat.abcdefg", "Maschine_9.dat.abcdef", "Einstellungen.dat.bak"})
        DateiSchreiben(Dat(QString::fromLatin1(name)), "rest");
    ASSERT_TRUE(QFile::link(cfg, Dat(QStringLiteral("Werkzeug_2.dat.link00"))));

    const QStringList vorher = Inhalt();
    const QStringList weg = SpeicherResteEntfernen();
    EXPECT_EQ(DateiLesen(cfg), QByteArray("Kavel_Einstellungen:---\nSpr:1\n"));
    EXPECT_TRUE(weg.contains(QStringLiteral("Einstellungen.dat.Ab12Cd")));
    EXPECT_EQ(Inhalt(), (QStringList{"Einstellungen.dat", "Einstellungen.dat.abc", "Einstellungen.dat.abcdefg",
                                     "Einstellungen.dat.bak", "Maschine_9.dat.abcdef", "Notizen.dat.abcdef",
                                     "Werkzeug_2.dat.link00"}))
        << "before: " << vorher.join(" | ").toStdString();
    // Whatever the killed save left is among what went.
    const QStringList nachher = Inhalt();
    for (const QString& name : vorher) {
        if (!nachher.contains(name)) {
            EXPECT_TRUE(weg.contains(name)) << name.toStdString();
        }
    }
}

}
