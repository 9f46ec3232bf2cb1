// Every seed of the fuzz corpus (fuzz/korpus/<target>) and every input that
// once crashed, leaked, hung or ran out of memory (fuzz/funde/<target>) is
// read again through the fuzz targets' own entry points, so that a fixed
// fault stays fixed under the normal compiler too.
#include "LeserFixture.h"
#include "Reproduktion.h"

#include <QDir>
#include <QFile>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

class Funde : public LeserTest::LeserFixture {
protected:
    void SetUp() override
    {
        LeserFixture::SetUp();
        // The inputs are replayed within the limits they were fuzzed with.
        FuzzZiele::FuzzGrenzen();
        FuzzZiele::Verstoss = [this](const char* was) { ADD_FAILURE() << mDatei << ": " << was; };
    }
    void TearDown() override
    {
        FuzzZiele::Verstoss = nullptr;
        ModClass::Grenzen = {};
        LeserFixture::TearDown();
    }
    // Runs every file of fuzz/<ordner>/<target> through the target; the
    // number of files run.
    int Abspielen(const char* ordner, const FuzzZiele::Ziel& z)
    {
        return AbspielenAus(QStringLiteral(KAVEL_SOURCE_DIR "/fuzz/") + QString::fromLatin1(ordner) + u'/'
                                + QString::fromLatin1(z.name),
                            z);
    }
    int AbspielenAus(const QString& ordner, const FuzzZiele::Ziel& z)
    {
        const QDir dir(ordner);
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

    // Every seed and finding of every target, with the target it is for.
    struct Eingabe {
        const FuzzZiele::Ziel* ziel;
        QByteArray inhalt;
        std::string name;
    };
    static std::vector<Eingabe> AlleEingaben()
    {
        std::vector<Eingabe> alle;
        for (const auto& z : FuzzZiele::Ziele)
            for (const char* ordner : {"korpus", "funde"}) {
                const QDir dir(QStringLiteral(KAVEL_SOURCE_DIR "/fuzz/") + QString::fromLatin1(ordner) + u'/'
                               + QString::fromLatin1(z.name));
                for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
                    QFile f(dir.filePath(name));
                    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
                    alle.push_back({&z, f.readAll(), f.fileName().toStdString()});
                }
            }
        return alle;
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
    // The projects that cost the most within the readers' limits.
    ASSERT_STREQ(FuzzZiele::Ziele[2].name, "projekt");
    EXPECT_EQ(AbspielenAus(QStringLiteral(KAVEL_SOURCE_DIR "/tests/readers/grenzen"), FuzzZiele::Ziele[2]),
              int(std::size(LeserTest::ReproDateien)));
}

// The first inputs a fuzzer tries, empty and one byte long, read by every
// reader under the sanitizers: a reader that trips over them would stop its
// fuzzing before it begins.
TEST_F(Funde, LeereUndEinBytEingabenJedesLesers)
{
    const char einBytes[] = {'\0', '\n', ':', '0', 'A', '\xff'};
    for (const auto& z : FuzzZiele::Ziele) {
        SCOPED_TRACE(z.name);
        mDatei = std::string(z.name) + " (empty)";
        FuzzZiele::Grundzustand();
        z.lauf(nullptr, 0);
        for (const char c : einBytes) {
            mDatei = std::string(z.name) + " (byte " + std::to_string(uint8_t(c)) + ")";
            FuzzZiele::Grundzustand();
            z.lauf(reinterpret_cast<const uint8_t*>(&c), 1);
        }
    }
}

namespace {

// What an input leaves behind for the next one: the project as it would be
// saved (without its dates, which come from the clock), the tool table, the
// machine with its tool changer, the settings and the fonts.
QByteArray Spur()
{
    using namespace ModDiverses;
    QByteArray s;
    auto dazu = [&s](const Dictionary& d) {
        for (const auto& [k, v] : d)
            if (k != QStringLiteral("Geändert") && k != QStringLiteral("Erstellt"))
                s += (k + u':' + v + u'\n').toUtf8();
        s += "--\n";
    };
    if (const auto p = ModContCls::CPrj) {
        FilePrj.clear();
        p->DictErstellen();
        dazu(FilePrj);
        FilePrj.clear();
    }
    for (const auto& w : ModContCls::ClsWkz)
        if (w) {
            Dictionary d;
            w->DictErstellen(d);
            dazu(d);
        }
    if (const auto m = ModContCls::CMas) {
        Dictionary d;
        m->DictErstellen(d);
        dazu(d);
    }
    if (const auto ww = ModContCls::CWW) {
        Dictionary d;
        ww->DictErstellen(d);
        dazu(d);
    }
    const auto& cfg = ModContCls::Cfg;
    s += QByteArray::number(cfg.LMN) + ',' + QByteArray::number(cfg.MxL) + ','
         + QByteArray::number(qsizetype(ModContCls::ClsFont.size())) + '\n';
    return s;
}

}

// Every input leaves the same state whichever input ran before it, of its
// own reader or of another: the fuzzer's findings can be replayed one by one.
// The start state is set before each input (the file target leaves it to its
// caller), so what could leak is what it does not reset: the readers' own
// state, caches and lists.
TEST_F(Funde, JedeEingabeUnabhaengigVonDerVorigen)
{
    const std::vector<Eingabe> alle = AlleEingaben();
    auto lauf = [this](const Eingabe& e) {
        mDatei = e.name;
        FuzzZiele::Grundzustand();
        e.ziel->lauf(reinterpret_cast<const uint8_t*>(e.inhalt.constData()), size_t(e.inhalt.size()));
    };
    for (const auto& a : alle) {
        SCOPED_TRACE(a.name);
        lauf(a);
        const QByteArray allein = Spur();
        for (const auto& vorher : alle) {
            lauf(vorher);
            lauf(a);
            EXPECT_EQ(Spur(), allein) << a.name << " after " << vorher.name;
        }
    }
}

// The start state is restored, not built anew: a tool is copied back only
// when an input changed it. After any input of any target the start state is
// the fresh one: every tool holds the values of a fresh table and the drive
// of the new machine that its type asks for, and the rest reads as it did.
TEST_F(Funde, StartzustandNachJederEingabeWieFrisch)
{
    auto ohneAntrieb = [](const ModClass::ClassWkz& w) {
        ModClass::ClassWkz k = w;
        k.CMot.reset();
        return k;
    };
    FuzzZiele::Grundzustand();
    const QByteArray frisch = Spur();
    std::vector<ModClass::ClassWkz> werkzeuge;
    for (const auto& w : ModContCls::ClsWkz)
        werkzeuge.push_back(ohneAntrieb(*w));
    for (const auto& e : AlleEingaben()) {
        mDatei = e.name;
        SCOPED_TRACE(mDatei);
        e.ziel->lauf(reinterpret_cast<const uint8_t*>(e.inhalt.constData()), size_t(e.inhalt.size()));
        FuzzZiele::Grundzustand();
        EXPECT_EQ(Spur(), frisch);
        for (size_t i = 0; i < werkzeuge.size(); ++i) {
            const ModClass::ClassWkz& w = *ModContCls::ClsWkz[i];
            EXPECT_TRUE(ohneAntrieb(w) == werkzeuge[i]) << "tool " << i;
            ModClass::ClassWkz gebunden = w;
            gebunden.SetWkzTyp(gebunden.WkzTyp());
            ASSERT_TRUE(w.CMot) << "tool " << i;
            EXPECT_EQ(w.CMot, gebunden.CMot) << "tool " << i;
        }
    }
}

// Within the fuzz build's small limits the project target still takes its
// seeds through pockets that are computed, not refused, and to the machine
// positions of ordinary paths and of texts: limits set so small that every
// pocket is refused, or seeds without pockets or texts, would leave that
// code unfuzzed.
TEST_F(Funde, ProjektZielErreichtTaschenUndPositionen)
{
    const auto& z = FuzzZiele::Ziele[2];
    ASSERT_STREQ(z.name, "projekt");
    int taschen = 0;
    int64_t positionen = 0, textPositionen = 0;
    const QDir dir(QStringLiteral(KAVEL_SOURCE_DIR "/fuzz/korpus/projekt"));
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        const QByteArray inhalt = f.readAll();
        mDatei = f.fileName().toStdString();
        z.lauf(reinterpret_cast<const uint8_t*>(inhalt.constData()), size_t(inhalt.size()));
        const auto p = ModContCls::CPrj;
        ASSERT_TRUE(p) << mDatei;
        for (const auto& pf : p->ClsPfad) {
            if (!pf->CTasche)
                continue;
            // The raster the pocket laid out; a refused one lays out one cell.
            const int64_t zellen = (int64_t(pf->CTasche->MaxCol) + 1) * (int64_t(pf->CTasche->MaxRow) + 1);
            if (zellen > 1 && zellen <= ModClass::Grenzen.Zellen && pf->ClsFrsBahnTasche
                && !pf->ClsFrsBahnTasche->FrsDat.empty())
                ++taschen;
        }
        for (const auto& pf : p->ClsPfad)
            if (pf->IstSpezFkt == 0)
                positionen += FuzzZiele::Positionen(*pf);
        for (const auto& t : p->ClsText)
            for (const auto& pf : t->ClsPfad)
                textPositionen += FuzzZiele::Positionen(*pf);
    }
    EXPECT_GT(taschen, 0);
    EXPECT_GT(positionen, 0);
    EXPECT_GT(textPositionen, 0);
}
