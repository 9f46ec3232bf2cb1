// The key:value reader's limits (lines, bytes, length of a line) and its
// road from memory, which reads exactly as the road from a file does.
#include "GrenzDateien.h"
#include "LeserFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/resource.h>

using namespace ModDiverses;

namespace {

long SpitzeKB()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

}

class DateiGrenzen : public LeserTest::LeserFixture {};

// Files beyond the limits are refused before their lines are stored, as a
// file (measured and counted first) and as a pipe (as soon as a limit is
// passed); the dictionary keeps what it had.
TEST_F(DateiGrenzen, UebergrosseDateienWerdenAbgelehnt)
{
    struct Fall {
        const char* was;
        int64_t zeilen;
        bool strom;
        qint64 hoechstensGelesen; // bytes the reader may take before it refuses
    };
    const qint64 block = qint64(1) << 20;
    const Fall faelle[] = {
        // 570 MB: its size alone refuses it.
        {"30 million lines, file", 30'000'000, false, 0},
        {"30 million lines, pipe", 30'000'000, true, (DateiMaxZeilen + 2) * 19 + block},
        // 38 MB, but a line too many: counted, never stored.
        {"one line too many, file", DateiMaxZeilen + 1, false, (DateiMaxZeilen + 2) * 19 + block},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        GrenzDateien::VieleZeilen z(f.zeilen, f.strom);
        Dictionary d;
        d.set(QStringLiteral("alt"), QStringLiteral("1"));
        const long vorher = SpitzeKB();
        EXPECT_EQ(DictLesen(d, z, QStringLiteral("Projekt")), enDateiStatus::ZuGross);
        EXPECT_LT(SpitzeKB() - vorher, 64 * 1024);
        EXPECT_LE(z.Geliefert(), f.hoechstensGelesen);
        EXPECT_EQ(d.size(), 1);
        EXPECT_EQ(d.value(QStringLiteral("alt")), QStringLiteral("1"));
    }
}

TEST_F(DateiGrenzen, ZuLangeZeileWirdAbgelehnt)
{
    const QByteArray lang(DateiMaxZeilenLaenge + 1, 'x');
    const QByteArray faelle[] = {
        "Kavel_Projekt:---\nA:1\nLang:" + lang + "\nB:2\n",
        "Kavel_Projekt:---\nLang:" + lang,
        "Kavel_Projekt:" + lang + "\nA:1\n",
    };
    for (const auto& inhalt : faelle) {
        Dictionary d;
        EXPECT_EQ(DictLesen(d, inhalt, QStringLiteral("Projekt")), enDateiStatus::ZuGross);
        FuzzZiele::Strom s(inhalt);
        EXPECT_EQ(DictLesen(d, s, QStringLiteral("Projekt")), enDateiStatus::ZuGross);
        EXPECT_TRUE(d.isEmpty());
    }
    // Just within the limit it is read.
    Dictionary d;
    const QByteArray knapp(DateiMaxZeilenLaenge - 5, 'y');
    ASSERT_EQ(DictLesen(d, "Kavel_Projekt:---\nL:" + knapp + "\n", QStringLiteral("Projekt")),
              enDateiStatus::Geladen);
    EXPECT_EQ(d.value(QStringLiteral("L")).size(), knapp.size());
}

// Bytes in memory, a pipe and a file on disk give the same dictionary and
// the same status.
TEST_F(DateiGrenzen, SpeicherStromUndDateiLesenGleich)
{
    QTemporaryDir tmp;
    static const char mitNull[] = "Kavel_Projekt:---\nA\0B:1\0\nC:\xff\xfe\n";
    const QByteArray faelle[] = {
        "Kavel_Projekt:---\nA:1\nB:zwei:drei\n\nA:4",
        "Kavel_Projekt:---\r\nÄ:ü\r\nleer\r\n",
        "Kavel_Projekt:---",
        "kein Projekt\nA:1\n",
        "",
        "Kavel_Projekt:---\n",
        "Kavel_Projekt:---\r",
        "Kavel_Projekt:---\n\n\r\n\r",
        "\nKavel_Projekt:---\nA:1",
        QByteArray(mitNull, sizeof mitNull - 1),
        // A marker line read in pieces, and a line across the reader's blocks.
        "Kavel_Projekt:" + QByteArray(5000, 'x') + "\nA:1\n",
        "Kavel_Projekt:---\nA:" + QByteArray(1536 << 10, 'y') + "\nB:2",
        // Lines up to the limit, and one more.
        "Kavel_Projekt:---\n" + QByteArray(DateiMaxZeilen - 1, '\n'),
        "Kavel_Projekt:---\n" + QByteArray(DateiMaxZeilen + 1, '\n'),
    };
    for (const auto& inhalt : faelle) {
        SCOPED_TRACE(inhalt.left(40).constData());
        const QString pfad = tmp.filePath(QStringLiteral("f.Kavel"));
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
        f.close();
        Dictionary ausDatei, ausSpeicher, ausStrom;
        const auto st = DictDateiLaden(ausDatei, pfad, QStringLiteral("Projekt"));
        EXPECT_EQ(DictLesen(ausSpeicher, inhalt, QStringLiteral("Projekt")), st);
        FuzzZiele::Strom s(inhalt);
        EXPECT_EQ(DictLesen(ausStrom, s, QStringLiteral("Projekt")), st);
        EXPECT_EQ(ausSpeicher, ausDatei);
        EXPECT_EQ(ausStrom, ausDatei);
    }
}

// A data file too large to be read is moved aside, the user is told so, and
// the defaults take its place, as for a file that is no settings file.
TEST_F(DateiGrenzen, ZuGrosseEinstellungenWerdenBeiseitegelegt)
{
    QTemporaryDir tmp;
    AppDatPath = tmp.path() + u'/';
    AppPrjPath = AppDatPath;
    const QString pfad = AppDatPath + QStringLiteral("Einstellungen.dat");
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Kavel_Einstellungen:---\nLMN:3\n");
        f.write(QByteArray("a\n").repeated(int(DateiMaxZeilen)));
    }
    const qint64 groesse = QFileInfo(pfad).size();
    CfgLaden();
    EXPECT_EQ(ModContCls::Cfg.LMN, 0);
    EXPECT_EQ(QFileInfo(pfad + QStringLiteral(".bad")).size(), groesse);
    EXPECT_LT(QFileInfo(pfad).size(), 10000);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_TRUE(mMeldungen[0].contains(QString::number(DateiMaxZeilen))) << mMeldungen[0].toStdString();
    EXPECT_TRUE(mMeldungen[0].contains(pfad + QStringLiteral(".bad")));
    AppDatPath.clear();
    AppPrjPath.clear();
}
