// Texts in the six committed fonts, and the binding of a text's font when
// fonts are missing.
#include "TextTestHilfe.h"

#include "model/ClassMatrix.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassTasche.h"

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

// A glyph's pocket takes its islands from the strokes in its own box: its
// own, and those of glyphs that reach into it where letters touch, not every
// stroke of the text, so that a long filled text costs what its characters
// cost. It clears what a search over every stroke clears, and the fill is
// counted as such a search counts it.
TEST_F(TextFonts, GefuellteGlyphenSuchenInselnNurInIhrerNaehe)
{
    SechsFontsLaden();
    ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
    Wkz(1).SetWkzTyp(1);
    Wkz(1).Radius = 100;
    struct Fall {
        const char* name;
        int32_t abstand;
        int32_t kursiv;
        bool beruehren;
    };
    for (const Fall f : {Fall{"apart", 3, 0, false}, Fall{"touching, italic", -4, 1, true}}) {
        SCOPED_TRACE(f.name);
        auto t = Text(QString::fromLatin1("AB0D8&@Q%R9P").repeated(10));
        t->SetFontName(QStringLiteral("Outline"));
        t->SetWkzNr(1);
        t->Gefuellt = 1;
        t->FaktAbstand = f.abstand;
        t->Kursiv = f.kursiv;
        ModContCls::CPrj->ClsText = {t};
        t->SetTextNr(0);
        t->BerechneFrsBahn();
        const auto& striche = t->ClsPfad;
        ASSERT_GT(striche.size(), 200u);

        // The glyph of each stroke: a glyph's pocket is its last stroke.
        std::vector<size_t> glyphe;
        size_t g = 0;
        for (const auto& s : striche) {
            glyphe.push_back(g);
            g += s->Tasche == 2 ? 1 : 0;
        }
        ASSERT_EQ(g, 120u);

        bool nachbarInsel = false;
        for (size_t i = 0; i < striche.size(); ++i) {
            const auto& p = *striche[i];
            if (p.Tasche != 2)
                continue;
            ASSERT_TRUE(p.CTasche);
            const auto kandidaten = p.CTasche->InselKandidaten();
            EXPECT_LE(kandidaten.size(), 12u) << "glyph " << glyphe[i];
            for (const auto& k : kandidaten)
                nachbarInsel = nachbarInsel || (k->KoennteInselSein(p) && glyphe[size_t(k->PfadNr)] != glyphe[i]);
            // The pocket over every stroke of the text as a candidate.
            ModClass::ClassTasche alle;
            alle.CPT = striche[i].get();
            alle.Berechnen(striche);
            ASSERT_EQ(alle.CFrsBahn.size(), p.CTasche->CFrsBahn.size()) << "glyph " << glyphe[i];
            for (size_t b = 0; b < alle.CFrsBahn.size(); ++b)
                EXPECT_EQ(alle.CFrsBahn[b]->PosMM, p.CTasche->CFrsBahn[b]->PosMM) << "glyph " << glyphe[i];
            EXPECT_FALSE(p.CTasche->CFrsBahn.empty()) << "glyph " << glyphe[i];
        }
        EXPECT_EQ(nachbarInsel, f.beruehren);

        // Counted as a search over every stroke counts: each pocket, and
        // each other stroke that is an island of some pocket once.
        int64_t zellen = 0;
        for (const auto& s : striche) {
            if (s->Tasche >= 1) {
                zellen += ModClass::ClassTasche::RasterZellen(*s);
                continue;
            }
            for (const auto& p : striche)
                if (p->Tasche >= 1 && s->KoennteInselSein(*p)) {
                    zellen += ModClass::ClassMatrix::Zellen(*s);
                    break;
                }
        }
        EXPECT_EQ(t->FuellungZellen(), zellen);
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
