// The project file, byte for byte: the project of an imported drawing (its
// header, a tool, a group and two paths of different tools and import
// colours, one with a flagged vertex), written by an earlier version of the
// writer, is opened and saved again and must come out as it was; only the
// line of the time of the last change differs.
#include "ImportFixture.h"

#include "model/ClassPrj.h"

#include <QFile>
#include <QTemporaryDir>

namespace ImportTest {

namespace {

QByteArray Lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of a project file without the time of its last change.
QList<QByteArray> OhneAenderungszeit(const QByteArray& datei)
{
    QList<QByteArray> z = datei.split('\n');
    z.removeIf([](const QByteArray& l) { return l.startsWith("Ge\xc3\xa4ndert:"); });
    return z;
}

}

class ProjektDatei : public ImportFixture {
protected:
    QByteArray Geschrieben()
    {
        Prj().DictErstellen();
        const QString pfad = mTmp.filePath(QStringLiteral("p.Kavel"));
        EXPECT_TRUE(ModDiverses::Dict_Speichern(ModDiverses::FilePrj, pfad));
        return Lesen(pfad);
    }
    QTemporaryDir mTmp;
};

TEST_F(ProjektDatei, AnOpenedProjectIsSavedByteForByteAsItWasWritten)
{
    const QByteArray datei = Lesen(QStringLiteral(KAVEL_SOURCE_DIR "/tests/import/daten/import.Kavel"));
    ASSERT_GT(datei.count('\n'), 90);
    ASSERT_EQ(PrjOeffnen(datei), ModDiverses::enDateiStatus::Geladen);
    const QByteArray neu = Geschrieben();
    EXPECT_EQ(OhneAenderungszeit(neu), OhneAenderungszeit(datei));
    EXPECT_EQ(neu.size(), datei.size());
}

}
