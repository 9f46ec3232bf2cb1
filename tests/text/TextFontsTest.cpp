// Texts in the six committed fonts, and the binding of a text's font when
// fonts are missing.
#include "TextTestHilfe.h"

#include "model/ClassPfad.h"

using ModDiverses::PosStruct;
using ModText::ClassText;

namespace {

class TextFonts : public TextTest::TextFixture {};

// What the layout of `txt` in `font` must give, from the glyph data: with
// height 4000 and width 10 both scales are exactly 4, so every advance is
// 4 x its width and every gap 1200.
struct Erwartung {
    size_t punkte = 0;
    size_t striche = 0;
    size_t glyphenMitStrich = 0;
    int32_t breite = -1200;
};

Erwartung Erwarten(const ModText::ClassFont& font, const QString& txt)
{
    Erwartung e;
    for (const QChar ch : txt) {
        const auto& g = font.ClsChar[ch.unicode()];
        e.breite += 1200 + 4 * g->Breite;
        for (const auto& s : g->ClsSeg)
            e.punkte += s->Pos.size();
        e.striche += g->ClsSeg.size();
        if (!g->ClsSeg.empty())
            ++e.glyphenMitStrich;
    }
    return e;
}

}

TEST_F(TextFonts, SechsFontsSetzenTextUndUmlaute)
{
    SechsFontsLaden();
    ASSERT_EQ(ModContCls::ClsFont.size(), 6u);
    for (const QString& txt : {QStringLiteral("TEXT"), QString::fromUtf8("Ää ß 0.5°")}) {
        for (const QString& name : FontTest::FontNamen) {
            auto t = Text(txt);
            t->SetFontName(name);
            ASSERT_EQ(t->CFont->FontName, name);
            for (const QChar ch : txt)
                ASSERT_TRUE(t->CFont->CharVorhanden(QString(ch))) << name.toStdString() << " " << int(ch.unicode());
            t->BerechneFrsBahn();
            const Erwartung e = Erwarten(*t->CFont, txt);
            const auto info = name.toStdString() + " / " + txt.toStdString();

            EXPECT_EQ(t->FrsPos.size(), e.punkte) << info;
            size_t enden = 0, glyphEnden = 0;
            for (const auto& p : t->FrsPos) {
                enden += p.Typ != 0 ? 1 : 0;
                glyphEnden += p.Typ == 2 ? 1 : 0;
            }
            EXPECT_EQ(enden, e.striche) << info;
            EXPECT_EQ(glyphEnden, e.glyphenMitStrich) << info;
            EXPECT_EQ(t->FrsPos.back().Typ, 2) << info;
            EXPECT_EQ(t->PLiUn, (PosStruct{0, 0})) << info;
            EXPECT_EQ(t->PReOb, (PosStruct{e.breite, 3000})) << info;

            // One stroke path per stroke, each ending where its stroke ends.
            ASSERT_EQ(t->ClsPfad.size(), e.striche) << info;
            size_t k = 0;
            for (size_t i = 0; i < t->ClsPfad.size(); ++i) {
                const auto& pfad = *t->ClsPfad[i];
                EXPECT_EQ(pfad.PfadNr, int32_t(i)) << info;
                k += pfad.CVec.size();
                EXPECT_NE(t->FrsPos[k - 1].Typ, 0) << info;
                EXPECT_EQ(pfad.CVec.back()->X, t->FrsPos[k - 1].x) << info;
                EXPECT_EQ(pfad.CVec.back()->Y, t->FrsPos[k - 1].y) << info;
            }
            EXPECT_EQ(k, t->FrsPos.size()) << info;
        }
    }
}

// A filled text in an outline font: the last stroke of each glyph is its
// pocket, the other strokes its islands.
TEST_F(TextFonts, GefuellteUmrissschrift)
{
    SechsFontsLaden();
    for (const QString& name : {QStringLiteral("Outline"), QStringLiteral("Outl_FT")}) {
        auto t = Text(QString::fromUtf8("Ää 0"));
        t->SetFontName(name);
        ASSERT_EQ(t->CFont->Outline, 1) << name.toStdString();
        t->Gefuellt = 1;
        t->BerechneFrsBahn();
        size_t k = 0, taschen = 0;
        for (const auto& pfad : t->ClsPfad) {
            k += pfad->CVec.size();
            const bool glyphEnde = t->FrsPos[k - 1].Typ == 2;
            EXPECT_EQ(pfad->Tasche, glyphEnde ? 2 : 0) << name.toStdString();
            taschen += pfad->Tasche == 2 ? 1 : 0;
        }
        EXPECT_EQ(taschen, 3u) << name.toStdString(); // Ä, ä and 0; the blank has no stroke
    }
}

TEST_F(TextFonts, UnbekannterFontZeigtStandard)
{
    SechsFontsLaden();
    ClassText t;
    t.SetFontName(QStringLiteral("Gotisch"));
    EXPECT_EQ(t.FontName(), QStringLiteral("Gotisch"));
    EXPECT_EQ(t.FontNr, 0);
    EXPECT_EQ(t.CFont->FontName, QStringLiteral("Standard"));
    t.SetFontName(QStringLiteral("Script"));
    EXPECT_EQ(t.FontNr, 5);
    EXPECT_EQ(t.CFont, ModContCls::ClsFont[5]);
}

// Without "Standard" a text takes the first loaded font and its name.
TEST_F(TextFonts, OhneStandardErsterFont)
{
    FontAnhaengen(QStringLiteral("Draft"), QString::fromLatin1(TextTest::TestFontZeilen));
    ClassText t;
    EXPECT_EQ(t.FontNr, 0);
    EXPECT_EQ(t.FontName(), QStringLiteral("Draft"));
    t.SetFontName(QStringLiteral("Gotisch"));
    EXPECT_EQ(t.FontName(), QStringLiteral("Draft"));
    t.Txt = QStringLiteral("I");
    t.HotSpot = {-1, -1};
    t.BerechneFrsBahn();
    EXPECT_EQ(t.FrsPos.size(), 2u);
}

// With no font at all a text binds none and lays out an empty block.
TEST_F(TextFonts, OhneFontsKeinAbsturz)
{
    ClassText t;
    EXPECT_EQ(t.CFont, nullptr);
    EXPECT_EQ(t.FontNr, -1);
    EXPECT_EQ(t.FontName(), QStringLiteral("Standard"));
    t.Txt = QStringLiteral("TEXT");
    t.HotSpot = {-1, -1};
    t.Pos = {5000, 5000};
    t.BerechneFrsBahn();
    EXPECT_TRUE(t.FrsPos.empty());
    EXPECT_TRUE(t.ClsPfad.empty());
    EXPECT_EQ(t.PReOb, (PosStruct{5000 - 1200, 8000}));
    EXPECT_EQ(t.PosAnf(), t.Pos);
    EXPECT_TRUE(t.Verschieben(100, 100));
    EXPECT_TRUE(t.SpiegelnDrehen(1, 1, 20000, 20000, {}));
}
