// Files that once made the program slow, greedy for memory or end it, kept
// in tests/readers/grenzen/frueher: each project is opened and taken into the
// milling menu as the program does, the font is read and laid out, and each
// must now be refused with one message or be computed within its bounds.
#include "LeserFixture.h"

#include "core/Wertebereich.h"
#include "model/ClassTasche.h"
#include "model/ClassWkz.h"
#include "text/ClassText.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

using ModDiverses::enDateiStatus;

QString Ordner()
{
    return QStringLiteral(KAVEL_SOURCE_DIR "/tests/readers/grenzen/frueher/");
}

QByteArray Frueher(const QString& name)
{
    QFile f(Ordner() + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return f.readAll();
}

// A project file and what it must do now: its reading's status, what the one
// message of its refusal names (nothing: it is computed without one), and
// what else must hold of the project computed for the milling menu.
struct Fall {
    const char* datei;
    enDateiStatus status;
    std::vector<QString> genannt;
    std::function<void(const ModClass::ClassPrj&)> pruefen = nullptr;
};

void NurPfad1OhnePositionen(const ModClass::ClassPrj& prj);
void KonturenDerTaschenGefraest(const ModClass::ClassPrj& prj);
void FeinsterFraeser(const ModClass::ClassPrj& prj);
void FuellungGanz(const ModClass::ClassPrj& prj);

const Fall ProjektFaelle[] = {
    // 2,000,000,000 um in passes of 1 um on path 1: the path gets no
    // positions, the step it would need is named.
    {"oom-depth-passes.Kavel",
     enDateiStatus::Geladen,
     {QStringLiteral("Pfad 1: "), QStringLiteral("höchstens %1").arg(ModClass::MaxAbstechDurchgaenge),
      QStringLiteral("Zustellung mindestens 2.000 mm")},
     NurPfad1OhnePositionen},
    // Every number 20 digits long: counts the file's records do not bear
    // out, refused rather than read as records of defaults; the first count,
    // of the tools, named with the two tools the file holds.
    {"counts-20digits.Kavel",
     enDateiStatus::ZuGross,
     {QStringLiteral("beschädigt"), QStringLiteral("2147483648 Werkzeuge"), QStringLiteral("nur 2.")}},
    // Four pockets of 4 um x 7 m for a 1 um tool: the radius is below the
    // tool page's and read as its finest cutter's, named as the file is
    // read; the pockets and their contours are then computed within the
    // budget.
    {"slow-thin-pockets.Kavel", enDateiStatus::Geladen, {}, KonturenDerTaschenGefraest},
    // Filled texts in every shipped font under a 1 um tool (the second file
    // as the fuzzer changed it): under the finest cutter the fills are
    // computed within the budget.
    {"slow-filled-text-radius1.Kavel", enDateiStatus::Geladen, {}, FeinsterFraeser},
    // Its radius is no number ("1!500"): replaced and named as the file is
    // read, the tool of no radius fills nothing, and nothing is refused.
    {"slow-filled-text-radius1-found.Kavel", enDateiStatus::Geladen, {}},
    // One filled text of 280 mm under the finest cutter, just within the limit:
    // computed, without a message.
    {"filled-1-r50-h280000.Kavel", enDateiStatus::Geladen, {}, FuellungGanz},
};

const char* const FontDatei = "slow-font-layout.kvf";

class FruehereFunde : public LeserTest::LeserFixture {
protected:
    void SetUp() override
    {
        LeserFixture::SetUp();
        FontsLaden({"Standard", "Bangkok", "Draft", "Outline", "Outl_FT", "Script"});
    }
    ModClass::ClassPrj& Prj() { return *ModContCls::CPrj; }
};

// The raster cells the computation spent: the pockets that were milled and
// the fills of the texts that were computed.
int64_t Zellen(const ModClass::ClassPrj& prj)
{
    int64_t n = 0;
    for (const auto& p : prj.ClsPfad)
        if (p->CTasche && !p->CTasche->CFrsBahn.empty())
            n += ModClass::ClassTasche::RasterZellen(*p);
    for (const auto& t : prj.ClsText)
        n += t->FuellungZellen();
    return n;
}

}

// Each file is kept with what it must do.
TEST_F(FruehereFunde, JedeDateiHatIhrenFall)
{
    QStringList faelle{QString::fromLatin1(FontDatei)};
    for (const Fall& f : ProjektFaelle)
        faelle << QString::fromLatin1(f.datei);
    faelle.sort();
    EXPECT_EQ(QDir(Ordner()).entryList(QDir::Files, QDir::Name), faelle);
}

// Opened and taken into the milling menu: a refused file leaves the open
// project; every other is computed within the budget of raster cells and of
// depth passes, and what lies beyond them is named in one message of the
// computation, the rest of the project computed.
TEST_F(FruehereFunde, ProjekteAbgelehntOderInDenGrenzen)
{
    for (const Fall& f : ProjektFaelle) {
        SCOPED_TRACE(f.datei);
        mMeldungen.clear();
        ModClass::PrjModellAnbinden();
        const auto vorher = ModContCls::CPrj;
        ASSERT_EQ(PrjOeffnen(Frueher(QString::fromLatin1(f.datei))), f.status);
        // Values beyond their fields (depths beyond the travel) are named in
        // a message of their own as the file is read.
        mMeldungen.removeIf([](const QString& m) { return m.contains(QStringLiteral("kein Feld annimmt")); });
        QStringList alle = mMeldungen;
        EXPECT_LE(mMeldungen.size(), 1) << mMeldungen.join('|').toStdString();
        if (f.status != enDateiStatus::Geladen) {
            EXPECT_EQ(ModContCls::CPrj, vorher);
        } else {
            mMeldungen.clear();
            FuzzZiele::FraesenMenuRechnen(Prj());
            EXPECT_LE(mMeldungen.size(), 1) << mMeldungen.join('|').toStdString();
            alle << mMeldungen;

            EXPECT_LE(Zellen(Prj()), ModClass::Grenzen.Zellen);
            int64_t positionen = 0;
            for (ModClass::ClassPfad* p : FuzzZiele::FraesPfade(Prj())) {
                if (p->AbstechDurchgaenge() > ModClass::Grenzen.Durchgaenge) {
                    EXPECT_EQ(FuzzZiele::Positionen(*p), 0);
                }
                positionen += FuzzZiele::Positionen(*p);
            }
            // Whatever is refused, the rest is milled.
            EXPECT_GT(positionen, 0);
            if (f.pruefen)
                f.pruefen(Prj());
        }
        // One text, said at opening or at the menu, naming all it refuses.
        EXPECT_EQ(alle.isEmpty(), f.genannt.empty()) << alle.join('|').toStdString();
        for (const QString& m : alle)
            for (const QString& name : f.genannt)
                EXPECT_TRUE(m.contains(name)) << name.toStdString() << " in " << m.toStdString();
    }
}

namespace {

// Only the deep path is refused: every other path with a cutter and a
// stroke is milled.
void NurPfad1OhnePositionen(const ModClass::ClassPrj& prj)
{
    ASSERT_GE(prj.ClsPfad.size(), 2u);
    EXPECT_EQ(FuzzZiele::Positionen(*prj.ClsPfad[0]), 0);
    for (size_t i = 1; i < prj.ClsPfad.size(); ++i) {
        const auto& p = *prj.ClsPfad[i];
        if (p.WkzNr() > 0 && p.CWkz && p.CWkz->WkzTyp() == 1 && p.CVec.size() >= 2) {
            EXPECT_GT(FuzzZiele::Positionen(p), 0) << "path " << i + 1;
        }
    }
}

// The file's tool of 1 um is the finest cutter the tool page takes.
void FeinsterFraeser(const ModClass::ClassPrj&)
{
    ASSERT_TRUE(ModContCls::ClsWkz[1]);
    EXPECT_EQ(ModContCls::ClsWkz[1]->Radius, ModBereich::WkzRadius.Min);
}

// The thin pockets are rastered for the finest cutter, their contours milled.
// The file's text group had no path of its own: reading gives it one, after
// the four.
void KonturenDerTaschenGefraest(const ModClass::ClassPrj& prj)
{
    FeinsterFraeser(prj);
    ASSERT_EQ(prj.ClsPfad.size(), 5u);
    EXPECT_EQ(prj.ClsPfad[4]->IstSpezFkt, 4);
    for (size_t i = 0; i < 4; ++i) {
        const auto& p = prj.ClsPfad[i];
        ASSERT_TRUE(p->CTasche);
        EXPECT_FALSE(p->ClsFrsBahnSchlicht->FrsDat.empty());
    }
}

// The fill just within the limit is milled whole: a pocket for each of
// "ABCDE", most of the budget spent.
void FuellungGanz(const ModClass::ClassPrj& prj)
{
    ASSERT_EQ(prj.ClsText.size(), 1u);
    const auto& t = *prj.ClsText[0];
    int taschen = 0;
    for (const auto& s : t.ClsPfad)
        if (s->CTasche && !s->CTasche->CFrsBahn.empty() && s->ClsFrsBahnTasche && !s->ClsFrsBahnTasche->FrsDat.empty())
            ++taschen;
    EXPECT_EQ(taschen, 5);
    EXPECT_GT(t.FuellungZellen(), ModClass::Grenzen.Zellen / 2);
}

}

// The font the fuzzer found: read whole, every glyph within the points a
// glyph may have. Laid out in four texts of every character (two filled), as
// it was found: a glyph with a point beyond 32 bits refuses the layout of its
// text, which then has no strokes; the texts of the other characters are laid
// out in the glyphs' points, their fills within the budget.
TEST_F(FruehereFunde, SchriftInDenGrenzenGesetzt)
{
    ModContCls::ClsFont.clear();
    QBuffer b;
    b.setData(Frueher(QString::fromLatin1(FontDatei)));
    ASSERT_EQ(ModDiverses::FontLesen(QStringLiteral("Gefunden"), b), enDateiStatus::Geladen);
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
    ASSERT_EQ(ModContCls::ClsFont.size(), 1u);
    const auto& font = *ModContCls::ClsFont.front();
    QString alle, ohneFern;
    int glyphen = 0;
    for (int c = 32; c <= 255; ++c) {
        alle += QChar(c);
        const auto& g = font.ClsChar[size_t(c)];
        if (!g)
            continue;
        ++glyphen;
        int64_t punkte = 0;
        bool fern = false;
        for (const auto& s : g->ClsSeg) {
            punkte += int64_t(s->Pos.size());
            for (const auto& p : s->Pos)
                fern = fern || std::abs(int64_t(p.x)) > 1'000'000'000 || std::abs(int64_t(p.y)) > 1'000'000'000;
        }
        EXPECT_LE(punkte, ModText::FontMaxGlyphPunkte) << c;
        if (!fern)
            ohneFern += QChar(c);
    }
    ASSERT_GT(glyphen, 0);
    ASSERT_LT(ohneFern.size(), alle.size());

    auto& w = *ModContCls::ClsWkz[1];
    w.SetWkzTyp(1);
    w.VorgTiefe = 500;
    w.Radius = 100;
    for (const QString& text : {alle, ohneFern}) {
        const bool ganz = text == alle;
        SCOPED_TRACE(ganz ? "every character" : "without the far glyphs");
        const ModClass::Rechnung rechnung;
        std::vector<std::unique_ptr<ModText::ClassText>> texte;
        for (int i = 0; i < 4; ++i) {
            auto& t = *texte.emplace_back(std::make_unique<ModText::ClassText>());
            t.SetFontName(QStringLiteral("Gefunden"));
            t.Txt = text;
            t.Hoehe = 5000;
            t.SetWkzNr(1);
            t.Gefuellt = i >= 2;
            t.BerechneFrsBahn();
        }
        int64_t zellen = 0;
        for (const auto& t : texte) {
            EXPECT_EQ(t->ClsPfad.empty(), ganz);
            int64_t punkte = 0;
            for (const auto& s : t->ClsPfad)
                punkte += int64_t(s->CVec.size());
            EXPECT_LE(punkte, int64_t(text.size()) * ModText::FontMaxGlyphPunkte);
            zellen += t->FuellungZellen();
        }
        EXPECT_LE(zellen, ModClass::Grenzen.Zellen);
        EXPECT_EQ(zellen > 0, !ganz);
    }
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
}
