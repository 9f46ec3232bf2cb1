// Reading a stroke font from the lines of its file.
#include "FontTestHilfe.h"

#include "app/ModContCls.h"
#include "text/ClassFont.h"

#include <gtest/gtest.h>

#include <vector>

using ModDiverses::PosStruct;
using ModText::ClassFont;

namespace {

std::shared_ptr<ClassFont> Laden(const QString& zeilen)
{
    ModDiverses::Dictionary dict;
    EXPECT_TRUE(FontTest::DictAusText(QStringLiteral("Kavel_Font:Test\n") + zeilen, dict));
    auto font = std::make_shared<ClassFont>();
    font->FontDictLaden(dict);
    return font;
}

using Striche = std::vector<std::vector<PosStruct>>;

Striche StricheVon(const ClassFont& f, int code)
{
    Striche r;
    if (!f.ClsChar[size_t(code)])
        return r;
    for (const auto& seg : f.ClsChar[size_t(code)]->ClsSeg)
        r.push_back(seg->Pos);
    return r;
}

} // namespace

TEST(FontLaden, NurMarkerGibtVorgabenOhneGlyphen)
{
    auto f = Laden(QString());
    EXPECT_EQ(f->StdBreite, 1000);
    EXPECT_EQ(f->StdHoehe, 1000);
    EXPECT_EQ(f->UnterLaenge, 250);
    EXPECT_EQ(f->Outline, 0);
    for (const auto& g : f->ClsChar)
        EXPECT_EQ(g, nullptr);
    EXPECT_FALSE(f->CharVorhanden(QStringLiteral("A")));
    EXPECT_FALSE(f->CharVorhanden(QStringLiteral(" ")));
}

// Metric values, also those that do not follow the format: the loader never
// leaves a nominal height of 0 or below, which the layout divides by.
TEST(FontLaden, Metriken)
{
    struct Fall {
        const char* zeilen;
        int32_t sbr, sho, ula, out;
    };
    const Fall faelle[] = {
        {"SBr:1200\nSHo:800\nULa:200\nOut:1\n", 1200, 800, 200, 1},
        {"SHo:0\n", 1000, 0 + 1000, 250, 0},
        {"SHo:-40\n", 1000, 1000, 250, 0},
        {"SHo:abc\nULa:x\nOut:\nSBr:\n", 1000, 1000, 250, 0},
        {"SHo: 900\nULa:-5\n", 1000, 900, -5, 0},
        {"SHo:750mm\n", 1000, 750, 250, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeilen);
        auto f = Laden(QString::fromUtf8(fall.zeilen));
        EXPECT_EQ(f->StdBreite, fall.sbr);
        EXPECT_EQ(f->StdHoehe, fall.sho);
        EXPECT_EQ(f->UnterLaenge, fall.ula);
        EXPECT_EQ(f->Outline, fall.out);
    }
}

TEST(FontLaden, GlyphMitBreiteUndStrich)
{
    auto f = Laden(QStringLiteral("C_73:300,0,0\nC_73_0:150,0;150,1000\nC_32:400\n"));
    ASSERT_NE(f->ClsChar[73], nullptr);
    EXPECT_EQ(f->ClsChar[73]->Breite, 300);
    EXPECT_EQ(StricheVon(*f, 73), (Striche{{{150, 0}, {150, 1000}}}));
    // A blank: advance only.
    ASSERT_NE(f->ClsChar[32], nullptr);
    EXPECT_EQ(f->ClsChar[32]->Breite, 400);
    EXPECT_TRUE(f->ClsChar[32]->ClsSeg.empty());
    EXPECT_TRUE(f->CharVorhanden(QStringLiteral("I")));
    EXPECT_TRUE(f->CharVorhanden(QStringLiteral(" ")));
    EXPECT_FALSE(f->CharVorhanden(QStringLiteral("J")));
}

// The strokes of one glyph (code 65) from its stroke keys, including values
// that do not follow the format: nothing crashes, unreadable points are left
// out, and a stroke that ends up without points does not become an empty
// stroke (the layout could not end it, and the next stroke would run on).
TEST(FontLaden, StrichSchluessel)
{
    struct Fall {
        const char* zeilen;
        Striche erwartet;
    };
    const Fall faelle[] = {
        {"C_65_0:1,2;3,4\nC_65_1:5,6\nC_65_3:7,8\n", {{{1, 2}, {3, 4}}, {{5, 6}}}},
        {"C_65_0:1,2;3,4;\n", {{{1, 2}, {3, 4}}}},
        {"C_65_0:1,2;;3,4\n", {{{1, 2}, {3, 4}}}},
        {"C_65_0:1,2,9;3,4,x\n", {{{1, 2}, {3, 4}}}},
        {"C_65_0:-10,-20;30,40\n", {{{-10, -20}, {30, 40}}}},
        {"C_65_0:10,20;30;40,50\n", {{{10, 20}, {40, 50}}}},
        {"C_65_0:10,20;a,b;40,50;60,\n", {{{10, 20}, {40, 50}}}},
        {"C_65_0:;;\nC_65_1:1,1;2,2\n", {{{1, 1}, {2, 2}}}},
        {"C_65_0:abc\nC_65_1:1,1\n", {{{1, 1}}}},
        {"C_65_1:1,1\n", {}},
        {"C_65_0:\nC_65_1:1,1\n", {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeilen);
        auto f = Laden(QStringLiteral("C_65:500\n") + QString::fromUtf8(fall.zeilen));
        ASSERT_NE(f->ClsChar[65], nullptr);
        EXPECT_EQ(StricheVon(*f, 65), fall.erwartet);
    }
}

TEST(FontLaden, HoechstensElfStriche)
{
    QString zeilen = QStringLiteral("C_66:100\n");
    for (int k = 0; k <= 12; ++k)
        zeilen += QStringLiteral("C_66_%1:%1,0\n").arg(k);
    auto f = Laden(zeilen);
    const Striche s = StricheVon(*f, 66);
    ASSERT_EQ(s.size(), 11u);
    EXPECT_EQ(s.back(), (std::vector<PosStruct>{{10, 0}}));
}

TEST(FontLaden, UngueltigeGlyphWerteLeer)
{
    auto f = Laden(QStringLiteral("C_65:\nC_66:abc\nC_66_0:1,1\nC_67_0:5,5\n"));
    ASSERT_NE(f->ClsChar[65], nullptr);
    EXPECT_EQ(f->ClsChar[65]->Breite, 0);
    EXPECT_TRUE(f->ClsChar[65]->ClsSeg.empty());
    ASSERT_NE(f->ClsChar[66], nullptr);
    EXPECT_EQ(f->ClsChar[66]->Breite, 0);
    EXPECT_EQ(StricheVon(*f, 66), (Striche{{{1, 1}}}));
    // Stroke keys without their glyph key are not read.
    EXPECT_EQ(f->ClsChar[67], nullptr);
}

TEST(FontLaden, ZeichenCodes)
{
    auto f = Laden(QStringLiteral("C_31:100\nC_300:100\nC_8364:100\nC_228:500\nC_255:200\nC_32:300\n"));
    EXPECT_EQ(f->ClsChar[31], nullptr);
    EXPECT_NE(f->ClsChar[255], nullptr);
    EXPECT_TRUE(f->CharVorhanden(QStringLiteral("ä")));
    EXPECT_TRUE(f->CharVorhanden(QString(QChar(255))));
    // Code points above 255 never have a glyph, even with a key in the file.
    EXPECT_FALSE(f->CharVorhanden(QStringLiteral("€")));
    EXPECT_FALSE(f->CharVorhanden(QString(QChar(300))));
    EXPECT_FALSE(f->CharVorhanden(QString::fromUcs4(U"\U0001F600")));
    // Control characters are never loaded; an empty text has no character.
    EXPECT_FALSE(f->CharVorhanden(QString(QChar(31))));
    EXPECT_FALSE(f->CharVorhanden(QStringLiteral("\n")));
    EXPECT_FALSE(f->CharVorhanden(QString()));
    // Only the first character counts.
    EXPECT_TRUE(f->CharVorhanden(QStringLiteral(" €")));
}

namespace {

class FontListe : public ::testing::Test {
protected:
    void TearDown() override { ModContCls::ClsFont.clear(); }
    static void Dazu(const QString& name)
    {
        auto f = std::make_shared<ClassFont>();
        f->FontName = name;
        ModContCls::ClsFont.push_back(f);
    }
};

} // namespace

TEST_F(FontListe, FontErmitteln)
{
    EXPECT_EQ(ModText::FontErmitteln(QStringLiteral("Standard")), -1);
    Dazu(QStringLiteral("Standard"));
    Dazu(QStringLiteral("Script"));
    Dazu(QStringLiteral("Script"));
    EXPECT_EQ(ModText::FontErmitteln(QStringLiteral("Standard")), 0);
    EXPECT_EQ(ModText::FontErmitteln(QStringLiteral("Script")), 1);
    EXPECT_EQ(ModText::FontErmitteln(QStringLiteral("Draft")), -1);
    EXPECT_EQ(ModText::FontErmitteln(QStringLiteral("standard")), -1);
    EXPECT_EQ(ModText::FontErmitteln(QString()), -1);
}
