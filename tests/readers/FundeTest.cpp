// Every seed of the fuzz corpus (fuzz/korpus/<target>) and every input that
// once crashed, leaked, hung or ran out of memory (fuzz/funde/<target>) is
// read again through the fuzz targets' own entry points, so that a fixed
// fault stays fixed under the normal compiler too.
#include "LeserFixture.h"

#include <QDir>
#include <QFile>

class Funde : public LeserTest::LeserFixture {
protected:
    void SetUp() override
    {
        LeserFixture::SetUp();
        FuzzZiele::Verstoss = [this](const char* was) { ADD_FAILURE() << mDatei << ": " << was; };
    }
    void TearDown() override
    {
        FuzzZiele::Verstoss = nullptr;
        LeserFixture::TearDown();
    }
    // Runs every file of fuzz/<ordner>/<target> through the target; the
    // number of files run.
    int Abspielen(const char* ordner, const FuzzZiele::Ziel& z)
    {
        const QDir dir(QStringLiteral(KAVEL_SOURCE_DIR "/fuzz/") + QString::fromLatin1(ordner) + u'/'
                       + QString::fromLatin1(z.name));
        int n = 0;
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly)) {
                ADD_FAILURE() << "cannot read " << f.fileName().toStdString();
                continue;
            }
            const QByteArray inhalt = f.readAll();
            mDatei = f.fileName().toStdString();
            SCOPED_TRACE(mDatei);
            z.lauf(reinterpret_cast<const uint8_t*>(inhalt.constData()), size_t(inhalt.size()));
            ++n;
        }
        return n;
    }

    std::string mDatei;
};

TEST_F(Funde, SaatUndFundeLaufenOhneFehler)
{
    for (const auto& z : FuzzZiele::Ziele) {
        SCOPED_TRACE(z.name);
        // Every target has seeds made from files the program writes.
        EXPECT_GT(Abspielen("korpus", z), 0) << z.name;
        Abspielen("funde", z);
    }
}
