// What a save cut short by a kill leaves in the settings folder is removed at
// the next start, and what it leaves beside projects when their folder is
// listed; nothing else is.
#include "DatenFixture.h"

#include <QSaveFile>
#include <QTemporaryFile>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace ModDiverses;
using TestDaten::DateiLesen;
using TestDaten::DateiSchreiben;
using TestHilfe::Altern;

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
    // only look alike (a save's ending is six letters, never a digit).
    for (const char* name : {"Einstellungen.dat.AbxyCd", "Maschine_3.dat.xQYpzR", "Werkzeug_1.dat.qwerty",
                             "Wkz_Kor_5.dat.ZZZZZZ", "Notizen.dat.abcdef", "Einstellungen.dat.abc",
                             "Einstellungen.dat.abcdefg", "Maschine_9.dat.abcdef", "Einstellungen.dat.bak",
                             "Maschine_3.dat.x9Y8z7"})
        DateiSchreiben(Dat(QString::fromLatin1(name)), "rest");
    ASSERT_TRUE(QFile::link(cfg, Dat(QStringLiteral("Werkzeug_2.dat.linkab"))));

    const QStringList vorher = Inhalt();
    const QStringList weg = SpeicherResteEntfernen();
    EXPECT_EQ(DateiLesen(cfg), QByteArray("Kavel_Einstellungen:---\nSpr:1\n"));
    EXPECT_TRUE(weg.contains(QStringLiteral("Einstellungen.dat.AbxyCd")));
    EXPECT_EQ(Inhalt(), (QStringList{"Einstellungen.dat", "Einstellungen.dat.abc", "Einstellungen.dat.abcdefg",
                                     "Einstellungen.dat.bak", "Maschine_3.dat.x9Y8z7", "Maschine_9.dat.abcdef",
                                     "Notizen.dat.abcdef", "Werkzeug_2.dat.linkab"}))
        << "before: " << vorher.join(" | ").toStdString();
    // Whatever the killed save left is among what went.
    const QStringList nachher = Inhalt();
    for (const QString& name : vorher) {
        if (!nachher.contains(name)) {
            EXPECT_TRUE(weg.contains(name)) << name.toStdString();
        }
    }
}


// A project folder holding projects, what killed saves left beside them (some
// named by the save's own template, some as it names them), a temporary file
// of a save still being written, and entries that only look alike: only the
// left-behind temporary files of this folder go, not those of a folder in it.
TEST_F(SpeicherReste, ProjectFolderListedLosesOnlyWhatKilledSavesLeft)
{
    const QDir ordner(mTmp.path() + QStringLiteral("/Projekte"));
    ASSERT_TRUE(ordner.mkpath(QStringLiteral("Unter")));
    const int64_t alt = ProjektRestAlter + 60;
    struct Fall {
        QString name;
        int64_t alter;
        bool weg;
    };
    std::vector<Fall> faelle = {
        {QStringLiteral("a.Kavel"), alt, false},
        {QStringLiteral("Fräse 2.Kavel"), alt, false},
        {QStringLiteral("a.Kavel.QgDdMo"), alt, true},
        {QStringLiteral("Fräse 2.Kavel.KxRTFV"), alt, true},
        {QStringLiteral(".versteckt.Kavel.Hxmosg"), alt, true},
        {QStringLiteral("a.Kavel.OXcifW"), ProjektRestAlter - 60, false},
        {QStringLiteral("a.Kavel.bak"), alt, false},
        {QStringLiteral("a.Kavel.12345"), alt, false},
        {QStringLiteral("a.Kavel.123456"), alt, false},
        {QStringLiteral("a.Kavel.ab12cd"), alt, false},
        {QStringLiteral("a.Kavel.XXXXXXX"), alt, false},
        {QStringLiteral("a.Kavel.XXXXX"), alt, false},
        {QStringLiteral("a.Kavel.QgDdMo.x"), alt, false},
        {QStringLiteral("a.kavel.QgDdMo"), alt, false},
        {QStringLiteral("a.KV5.QgDdMo"), alt, false},
        {QStringLiteral("a.dat.QgDdMo"), alt, false},
        {QStringLiteral(".Kavel.QgDdMo"), alt, false},
        {QStringLiteral("a.KavelxQgDdMo"), alt, false},
    };
    // Two named by the template the save fills in.
    for (int i = 0; i < 2; ++i) {
        QTemporaryFile t(ordner.filePath(QStringLiteral("b.Kavel.XXXXXX")));
        t.setAutoRemove(false);
        ASSERT_TRUE(t.open());
        faelle.push_back({QFileInfo(t.fileName()).fileName(), alt, true});
    }
    for (const Fall& f : faelle) {
        DateiSchreiben(ordner.filePath(f.name), "Kavel_Projekt:---\n");
        Altern(ordner.filePath(f.name), f.alter);
    }
    // A folder, links (to a project and to a leftover) and a leftover in a
    // folder below, all of the save's name and old.
    ASSERT_TRUE(ordner.mkdir(QStringLiteral("c.Kavel.AbCdEf")));
    Altern(ordner.filePath(QStringLiteral("c.Kavel.AbCdEf")), alt);
    ASSERT_TRUE(QFile::link(ordner.filePath(QStringLiteral("a.Kavel")), ordner.filePath(QStringLiteral("d.Kavel.AbCdEf"))));
    ASSERT_TRUE(QFile::link(ordner.filePath(QStringLiteral("a.Kavel.QgDdMo")),
                            ordner.filePath(QStringLiteral("e.Kavel.AbCdEf"))));
    for (const char* link : {"d.Kavel.AbCdEf", "e.Kavel.AbCdEf"})
        Altern(ordner.filePath(QString::fromLatin1(link)), alt);
    const QString unten = ordner.filePath(QStringLiteral("Unter/f.Kavel.AbCdEf"));
    DateiSchreiben(unten, "Kavel_Projekt:---\n");
    Altern(unten, alt);

    QStringList erwartet;
    for (const Fall& f : faelle)
        if (f.weg)
            erwartet << f.name;
    erwartet.sort();
    QStringList weg = ProjektResteEntfernen(ordner.path());
    weg.sort();
    EXPECT_EQ(weg, erwartet);
    for (const Fall& f : faelle)
        EXPECT_EQ(QFileInfo::exists(ordner.filePath(f.name)), !f.weg) << f.name.toStdString();
    EXPECT_TRUE(QFileInfo(ordner.filePath(QStringLiteral("c.Kavel.AbCdEf"))).isDir());
    EXPECT_TRUE(QFileInfo(ordner.filePath(QStringLiteral("d.Kavel.AbCdEf"))).isSymLink());
    EXPECT_TRUE(QFileInfo(ordner.filePath(QStringLiteral("e.Kavel.AbCdEf"))).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(unten));
    EXPECT_EQ(DateiLesen(ordner.filePath(QStringLiteral("a.Kavel"))), QByteArray("Kavel_Projekt:---\n"));
    // Nothing more goes the second time; no folder, nothing to do.
    EXPECT_TRUE(ProjektResteEntfernen(ordner.path()).isEmpty());
    EXPECT_TRUE(ProjektResteEntfernen(QString()).isEmpty());
    EXPECT_TRUE(ProjektResteEntfernen(ordner.filePath(QStringLiteral("fehlt"))).isEmpty());
}

}
