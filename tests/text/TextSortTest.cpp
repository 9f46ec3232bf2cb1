// Putting the texts in milling order: grouped by tool, the groups in the
// order of their tools' first texts.
#include "TextTestHilfe.h"

#include "model/ClassPfad.h"
#include "text/ModText.h"

using ModText::ClassText;

namespace {

class TextSort : public TextTest::TextFixture {
protected:
    void SetUp() override
    {
        TextFixture::SetUp();
        FontAnhaengen(QStringLiteral("Standard"), QString::fromLatin1(TextTest::TestFontZeilen));
        for (int nr = 0; nr <= 50; ++nr)
            Wkz(nr).mWkzTyp = 1;
    }

    // Texts with the given tools, numbered by index, laid out, with the
    // string telling their original index.
    std::vector<std::shared_ptr<ClassText>> Texte(std::initializer_list<int32_t> wkz)
    {
        std::vector<std::shared_ptr<ClassText>> r;
        for (const int32_t w : wkz) {
            auto t = Text(QStringLiteral("I") + QString::number(r.size()));
            t->SetWkzNr(w);
            t->SetTextNr(int32_t(r.size()));
            t->BerechneFrsBahn();
            r.push_back(t);
        }
        return r;
    }

    static std::vector<int32_t> Werkzeuge(const std::vector<std::shared_ptr<ClassText>>& texte)
    {
        std::vector<int32_t> r;
        for (const auto& t : texte)
            r.push_back(t->WkzNr());
        return r;
    }
};

}

TEST_F(TextSort, GruppiertNachErstemAuftreten)
{
    auto texte = Texte({3, 5, 3, 7, 5});
    const auto alt = texte;
    ModContCls::CAktText = alt[3];
    std::vector<int32_t> reihenf{99};

    const auto r = ModText::TextSortieren(texte, reihenf);

    EXPECT_FALSE(r.Leer);
    EXPECT_TRUE(r.Umsortiert);
    EXPECT_EQ(Werkzeuge(texte), (std::vector<int32_t>{3, 3, 5, 5, 7}));
    const std::vector<std::shared_ptr<ClassText>> soll{alt[0], alt[2], alt[1], alt[4], alt[3]};
    EXPECT_EQ(texte, soll);
    for (size_t i = 0; i < texte.size(); ++i) {
        EXPECT_EQ(texte[i]->TextNr(), int32_t(i));
        // Laid out again: the stroke paths carry the new number.
        ASSERT_FALSE(texte[i]->ClsPfad.empty());
        for (const auto& p : texte[i]->ClsPfad)
            EXPECT_EQ(p->TextNr, int32_t(i));
        EXPECT_FALSE(texte[i]->SortMerker);
        EXPECT_TRUE(texte[i]->Sortiert);
    }
    EXPECT_EQ(reihenf, (std::vector<int32_t>{3, 5, 7}));
    EXPECT_EQ(r.ListWkz, (QStringList{Wkz(3).Name(), Wkz(5).Name(), Wkz(7).Name()}));
    EXPECT_TRUE(r.ListWkz[0].startsWith(QStringLiteral(" 3")));
    // The current text stays the current text, now at index 4.
    EXPECT_EQ(ModContCls::CAktText, alt[3]);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

// Grouped texts keep their order, but two or more groups are still
// renumbered, laid out again and mark the project changed.
TEST_F(TextSort, SchonGruppiert)
{
    auto texte = Texte({3, 3, 5});
    const auto alt = texte;
    texte[2]->SetTextNr(9);
    const auto altePfade = texte[0]->ClsPfad;
    std::vector<int32_t> reihenf;
    const auto r = ModText::TextSortieren(texte, reihenf);
    EXPECT_TRUE(r.Umsortiert);
    EXPECT_EQ(texte, alt);
    EXPECT_EQ(texte[2]->TextNr(), 2);
    EXPECT_NE(texte[0]->ClsPfad.front(), altePfade.front());
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(reihenf, (std::vector<int32_t>{3, 5}));
}

// One tool only: nothing reordered or marked changed; the list still gets
// its one row.
TEST_F(TextSort, EinWerkzeug)
{
    auto texte = Texte({4, 4, 4});
    const auto altePfade = texte[1]->ClsPfad;
    ModContCls::CAktText = texte[1];
    std::vector<int32_t> reihenf{1, 2};
    const auto r = ModText::TextSortieren(texte, reihenf);
    EXPECT_FALSE(r.Leer);
    EXPECT_FALSE(r.Umsortiert);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_EQ(texte[1]->ClsPfad, altePfade);
    EXPECT_FALSE(texte[1]->SortMerker);
    EXPECT_EQ(ModContCls::CAktText, texte[1]);
    EXPECT_EQ(reihenf, (std::vector<int32_t>{4}));
    EXPECT_EQ(r.ListWkz, QStringList{Wkz(4).Name()});
}

TEST_F(TextSort, OhneTexteAendertNichts)
{
    std::vector<std::shared_ptr<ClassText>> texte;
    std::vector<int32_t> reihenf{6, 8};
    const auto r = ModText::TextSortieren(texte, reihenf);
    EXPECT_TRUE(r.Leer);
    EXPECT_TRUE(r.ListWkz.isEmpty());
    EXPECT_EQ(reihenf, (std::vector<int32_t>{6, 8}));
    EXPECT_FALSE(ModDiverses::PrjGeandert);
}

// Tool 0 forms its own group like any other tool; a current text that is not
// in the array is left as it is.
TEST_F(TextSort, WerkzeugNullUndFremderAktuellerText)
{
    auto texte = Texte({2, 0, 2, 0});
    auto fremd = std::make_shared<ClassText>();
    ModContCls::CAktText = fremd;
    std::vector<int32_t> reihenf;
    ModText::TextSortieren(texte, reihenf);
    EXPECT_EQ(Werkzeuge(texte), (std::vector<int32_t>{2, 2, 0, 0}));
    EXPECT_EQ(reihenf, (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(ModContCls::CAktText, fremd);
    EXPECT_FALSE(fremd->SortMerker);
}

// Numbers that do not match the positions (a damaged order) still give each
// text exactly once.
TEST_F(TextSort, FalscheNummernVerdoppelnNichts)
{
    auto texte = Texte({1, 2, 1, 2});
    texte[2]->SetTextNr(0);
    texte[3]->SetTextNr(0);
    std::vector<int32_t> reihenf;
    ModText::TextSortieren(texte, reihenf);
    ASSERT_EQ(texte.size(), 4u);
    EXPECT_EQ(Werkzeuge(texte), (std::vector<int32_t>{1, 1, 2, 2}));
    for (size_t i = 0; i < texte.size(); ++i)
        EXPECT_EQ(texte[i]->TextNr(), int32_t(i));
}
