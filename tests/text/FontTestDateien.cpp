// The six stroke fonts of the program's font folder: they load, hold every
// character the program needs, and keep to the format's limits; the outline
// fonts have closed, oriented contours with the outer one last.
#include "FontTestHilfe.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "text/ClassFont.h"

#include <QPolygonF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

using ModDiverses::PosStruct;

namespace {

std::vector<int> PflichtCodes()
{
    std::vector<int> c;
    for (int i = 32; i <= 126; ++i)
        c.push_back(i);
    for (int i : {176, 196, 214, 220, 223, 228, 246, 252})
        c.push_back(i);
    return c;
}

double Flaeche(const std::vector<PosStruct>& s)
{
    int64_t a = 0;
    for (size_t i = 0; i + 1 < s.size(); ++i)
        a += int64_t(s[i].x) * s[i + 1].y - int64_t(s[i + 1].x) * s[i].y;
    return double(a) / 2;
}

QPolygonF Polygon(const std::vector<PosStruct>& s)
{
    QPolygonF p;
    for (const PosStruct& q : s)
        p << QPointF(q.x, q.y);
    return p;
}

// Parameter: the font name (a std::string, so that gtest prints it readably).
class FontDatei : public ::testing::TestWithParam<std::string> {
protected:
    static QString Name() { return QString::fromStdString(GetParam()); }
};

std::vector<std::string> NamenListe()
{
    std::vector<std::string> r;
    for (const QString& n : FontTest::FontNamen)
        r.push_back(n.toStdString());
    return r;
}

} // namespace

TEST_P(FontDatei, LaedtMitMetrikenUndAllenZeichen)
{
    const QString name = Name();
    auto font = FontTest::LadeFont(name);
    ASSERT_NE(font, nullptr) << name.toStdString();
    EXPECT_EQ(font->StdHoehe, 1000);
    EXPECT_EQ(font->UnterLaenge, 250);
    const bool umriss = name == QLatin1String("Outline") || name == QLatin1String("Outl_FT");
    EXPECT_EQ(font->Outline, umriss ? 1 : 0);

    for (int c : PflichtCodes()) {
        SCOPED_TRACE(c);
        ASSERT_TRUE(font->CharVorhanden(QString(QChar(c))));
        const auto& g = font->ClsChar[size_t(c)];
        if (c == 32) {
            EXPECT_TRUE(g->ClsSeg.empty());
            EXPECT_GT(g->Breite, 0);
            continue;
        }
        EXPECT_FALSE(g->ClsSeg.empty());
        EXPECT_LE(g->ClsSeg.size(), 11u);
        for (const auto& seg : g->ClsSeg) {
            ASSERT_FALSE(seg->Pos.empty());
            for (size_t i = 0; i + 1 < seg->Pos.size(); ++i)
                EXPECT_FALSE(seg->Pos[i] == seg->Pos[i + 1]) << "duplicate point " << i;
            // The ink lies within the advance.
            for (const PosStruct& p : seg->Pos) {
                EXPECT_GE(p.x, 0);
                EXPECT_LE(p.x, g->Breite);
            }
        }
    }
    for (const QString& text : {QStringLiteral("TEXT"), QStringLiteral("Ää ß 0.5°")})
        for (const QChar ch : text)
            EXPECT_TRUE(font->CharVorhanden(QString(ch))) << QString(ch).toStdString();
}

// Every stroke written to the file is read: the stroke keys of a glyph run
// without a gap from 0, none lies beyond the eleventh, and every one holds
// only points of two integers.
TEST_P(FontDatei, DateiHaeltDasFormat)
{
    const QString name = Name();
    ModDiverses::Dictionary dict;
    ASSERT_TRUE(FontTest::DictAusDatei(FontTest::FontOrdner() + name + QStringLiteral(".kvf"), dict));
    auto font = FontTest::LadeFont(name);
    ASSERT_NE(font, nullptr);
    const QRegularExpression punkt(QStringLiteral("^-?\\d+,-?\\d+$"));
    int glyphen = 0;
    for (const auto& [key, value] : dict) {
        if (!key.startsWith(QLatin1String("C_")))
            continue;
        const QStringList teile = key.mid(2).split(QLatin1Char('_'));
        const int code = teile[0].toInt();
        ASSERT_TRUE(code >= 32 && code <= 255) << key.toStdString();
        ASSERT_NE(font->ClsChar[size_t(code)], nullptr) << key.toStdString();
        if (teile.size() == 1) {
            ++glyphen;
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+$")).match(value).hasMatch()) << key.toStdString();
            continue;
        }
        const int k = teile[1].toInt();
        EXPECT_LT(size_t(k), font->ClsChar[size_t(code)]->ClsSeg.size()) << key.toStdString();
        for (const QString& p : value.split(QLatin1Char(';')))
            EXPECT_TRUE(punkt.match(p).hasMatch()) << key.toStdString() << " " << p.toStdString();
    }
    EXPECT_EQ(size_t(glyphen), PflichtCodes().size());
}

// The glyphs stand on the baseline (font line 250) and reach the nominal
// height (1000) with the capitals, so x and y share one scale; the ink of an
// outline font too.
TEST_P(FontDatei, GrundlinieUndVersalhoehe)
{
    const QString name = Name();
    auto font = FontTest::LadeFont(name);
    ASSERT_NE(font, nullptr);
    auto yBereich = [&](QChar c, int& y0, int& y1) {
        y0 = INT_MAX;
        y1 = INT_MIN;
        for (const auto& seg : font->ClsChar[c.unicode()]->ClsSeg)
            for (const PosStruct& p : seg->Pos) {
                y0 = std::min(y0, p.y);
                y1 = std::max(y1, p.y);
            }
    };
    int y0, y1;
    yBereich(QLatin1Char('E'), y0, y1);
    EXPECT_NEAR(y1, 1000, 1);
    EXPECT_NEAR(y0, 250, 1);
    // The descender of g reaches down toward font line 0.
    yBereich(QLatin1Char('g'), y0, y1);
    EXPECT_LT(y0, 100);
    EXPECT_GT(y0, -250);
}

// An umlaut is its base letter and two separate dots shaped like the full
// stop: in an outline font the dots' contours stay apart from each other
// and from the letter.
TEST_P(FontDatei, UmlauteAusBuchstabeUndZweiPunkten)
{
    auto font = FontTest::LadeFont(Name());
    ASSERT_NE(font, nullptr);
    auto anzahl = [&](char16_t c) { return font->ClsChar[c]->ClsSeg.size(); };
    const size_t punkt = anzahl(u'.');
    ASSERT_GT(punkt, 0u);
    const std::pair<char16_t, char16_t> paare[] = {{u'Ä', u'A'}, {u'Ö', u'O'}, {u'Ü', u'U'},
                                                  {u'ä', u'a'}, {u'ö', u'o'}, {u'ü', u'u'}};
    for (const auto& [umlaut, basis] : paare) {
        SCOPED_TRACE(QString(QChar(umlaut)).toStdString());
        EXPECT_EQ(anzahl(umlaut), anzahl(basis) + 2 * punkt);
        // The dots stand above the letter.
        int basisOben = INT_MIN, umlautOben = INT_MIN;
        for (const auto& seg : font->ClsChar[basis]->ClsSeg)
            for (const PosStruct& p : seg->Pos)
                basisOben = std::max(basisOben, p.y);
        for (const auto& seg : font->ClsChar[umlaut]->ClsSeg)
            for (const PosStruct& p : seg->Pos)
                umlautOben = std::max(umlautOben, p.y);
        EXPECT_GT(umlautOben, basisOben);
    }
}

// Outline fonts: each contour closed, outer contours counter-clockwise and
// holes clockwise (a contour inside an odd number of others is a hole), the
// glyph's largest outer contour last, so that it is the one cleared as a
// pocket with the others as islands.
TEST_P(FontDatei, UmrisseGeschlossenUndOrientiert)
{
    const QString name = Name();
    auto font = FontTest::LadeFont(name);
    ASSERT_NE(font, nullptr);
    if (font->Outline != 1)
        GTEST_SKIP() << "stroke font";
    for (int c : PflichtCodes()) {
        SCOPED_TRACE(c);
        const auto& segs = font->ClsChar[size_t(c)]->ClsSeg;
        std::vector<double> flaeche;
        std::vector<QPolygonF> polys;
        for (const auto& seg : segs) {
            ASSERT_GE(seg->Pos.size(), 4u);
            EXPECT_TRUE(seg->Pos.front() == seg->Pos.back());
            flaeche.push_back(Flaeche(seg->Pos));
            polys.push_back(Polygon(seg->Pos));
        }
        for (size_t i = 0; i < segs.size(); ++i) {
            int tiefe = 0;
            // A probe just off a vertex: a ray through another contour's
            // vertex would miscount.
            const QPointF p(segs[i]->Pos[0].x + 0.37, segs[i]->Pos[0].y + 0.29);
            for (size_t j = 0; j < segs.size(); ++j)
                if (j != i && polys[j].containsPoint(p, Qt::OddEvenFill))
                    ++tiefe;
            if (tiefe % 2 == 0)
                EXPECT_GT(flaeche[i], 0) << "outer contour " << i << " runs clockwise";
            else
                EXPECT_LT(flaeche[i], 0) << "hole " << i << " runs counter-clockwise";
        }
        if (c == 32)
            continue;
        EXPECT_GT(flaeche.back(), 0);
        EXPECT_EQ(*std::max_element(flaeche.begin(), flaeche.end()), flaeche.back());
    }
}

INSTANTIATE_TEST_SUITE_P(SechsFonts, FontDatei, ::testing::ValuesIn(NamenListe()),
                         [](const auto& info) { return info.param; });

namespace {

// Start-up loading through the font-file loader, from the font folder.
class FontStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        mPfad = ModDiverses::AppFontPath;
        ModDiverses::AppFontPath = FontTest::FontOrdner();
        ModDiverses::FontAnhaengen = ModText::FontAnhaengen;
    }
    void TearDown() override
    {
        ModContCls::ClsFont.clear();
        ModDiverses::AppFontPath = mPfad;
        ModDiverses::FontAnhaengen = nullptr;
    }
    QString mPfad;
};

} // namespace

// Loaded in start-up order, each font is found by its name at its index and
// matches the font read from its file directly.
TEST_F(FontStart, AlleFontsImRegister)
{
    for (const QString& name : FontTest::FontNamen)
        ModDiverses::FontLaden(name);
    ASSERT_EQ(ModContCls::ClsFont.size(), size_t(FontTest::FontNamen.size()));
    for (int i = 0; i < FontTest::FontNamen.size(); ++i) {
        const QString& name = FontTest::FontNamen[i];
        EXPECT_EQ(ModText::FontErmitteln(name), i);
        const auto& f = *ModContCls::ClsFont[size_t(i)];
        EXPECT_EQ(f.FontName, name);
        auto direkt = FontTest::LadeFont(name);
        ASSERT_NE(direkt, nullptr);
        EXPECT_EQ(f.Outline, direkt->Outline);
        for (int c = 0; c < 256; ++c) {
            ASSERT_EQ(f.ClsChar[size_t(c)] != nullptr, direkt->ClsChar[size_t(c)] != nullptr) << c;
            if (f.ClsChar[size_t(c)]) {
                EXPECT_EQ(f.ClsChar[size_t(c)]->Breite, direkt->ClsChar[size_t(c)]->Breite);
                EXPECT_EQ(f.ClsChar[size_t(c)]->ClsSeg.size(), direkt->ClsChar[size_t(c)]->ClsSeg.size());
            }
        }
    }
}

// A missing or unrecognised font file is skipped and the fonts after it move
// up; a font with broken values still loads, with a usable nominal height.
TEST_F(FontStart, FehlendeUndFehlerhafteFonts)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    ModDiverses::AppFontPath = ordner.path() + QLatin1Char('/');
    ASSERT_TRUE(QFile::copy(FontTest::FontOrdner() + QStringLiteral("Bangkok.kvf"),
                            ordner.filePath(QStringLiteral("Bangkok.kvf"))));
    auto schreibe = [&](const QString& name, const QByteArray& inhalt) {
        QFile f(ordner.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    };
    schreibe(QStringLiteral("Draft.kvf"), "Kavel_Font:Draft\nSHo:0\nC_65:abc\nC_65_0:1;2,;x,y\nC_66:\n");
    schreibe(QStringLiteral("Outline.kvf"), "SHo:1000\nC_65:100\n");
    for (const QString& name : FontTest::FontNamen)
        ModDiverses::FontLaden(name);

    ASSERT_EQ(ModContCls::ClsFont.size(), 2u);
    EXPECT_EQ(ModText::FontErmitteln(QStringLiteral("Bangkok")), 0);
    EXPECT_EQ(ModText::FontErmitteln(QStringLiteral("Draft")), 1);
    EXPECT_EQ(ModText::FontErmitteln(QStringLiteral("Standard")), -1);
    EXPECT_EQ(ModText::FontErmitteln(QStringLiteral("Outline")), -1);
    const auto& draft = *ModContCls::ClsFont[1];
    EXPECT_EQ(draft.StdHoehe, 1000);
    ASSERT_TRUE(draft.CharVorhanden(QStringLiteral("A")));
    EXPECT_EQ(draft.ClsChar['A']->Breite, 0);
    EXPECT_TRUE(draft.ClsChar['A']->ClsSeg.empty());
    EXPECT_TRUE(draft.CharVorhanden(QStringLiteral("B")));
}
