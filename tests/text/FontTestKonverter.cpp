// The committed fonts are exactly what the converter writes from the Hershey
// data now, so they can always be rebuilt.
#include "FontTestHilfe.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FontKonverter, ErzeugtDieEingechecktenDateien)
{
    const QString programm = QStringLiteral(KAVEL_BINARY_DIR "/tools/fontconv/kavel_fontconv");
    ASSERT_TRUE(QFile::exists(programm)) << "converter not built";
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QProcess p;
    p.start(programm, {ordner.path()});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    for (const QString& name : FontTest::FontNamen) {
        SCOPED_TRACE(name.toStdString());
        QFile neu(ordner.filePath(name + QStringLiteral(".kvf")));
        QFile alt(FontTest::FontOrdner() + name + QStringLiteral(".kvf"));
        ASSERT_TRUE(neu.open(QIODevice::ReadOnly));
        ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
        const QByteArray a = alt.readAll(), b = neu.readAll();
        ASSERT_FALSE(a.isEmpty());
        EXPECT_TRUE(a == b) << "Font/" << name.toStdString()
                            << ".kvf differs from the converter's output; rerun kavel_fontconv Font";
    }
}
