// The ordering icons of the text tool page: the drawing view's tool mode,
// the marks, the display of the order numbers and the any-order prompt.
#include "text_tool/TextWkzUmgebung.h"

#include <QLabel>
#include <QListWidget>

using namespace TextSeitenTest;
using namespace TextWkzTest;

namespace {

class TextWkzSortIcons : public TextWkzFixture {
protected:
    std::vector<int32_t> Marken() const
    {
        std::vector<int32_t> r;
        for (const auto& ico : mWkz->IcoSort)
            r.push_back(ico ? ico->Mark() : -9);
        return r;
    }

};

TEST_F(TextWkzSortIcons, EachIconSetsItsModeAndMarksItself)
{
    struct Fall {
        int32_t k;
        int64_t modus;
    };
    for (const Fall& f : {Fall{0, 37}, Fall{1, 38}, Fall{2, 36}, Fall{6, 39}}) {
        ModDiverses::ZeichFkt = 35;
        ModZeich::ZeichPar.TextSortPos = 4;
        Klick(W().CIcoSort[size_t(f.k)]);
        EXPECT_EQ(ModDiverses::ZeichFkt, f.modus) << f.k;
        EXPECT_EQ(W().LetztButSort, f.k);
        std::vector<int32_t> soll{0, 0, 0, -9, -9, -9, 0};
        soll[size_t(f.k)] = 1;
        EXPECT_EQ(Marken(), soll) << f.k;
        EXPECT_TRUE(ModZeich::ZeichPar.TextSortAktiv);
        EXPECT_EQ(ModZeich::ZeichPar.TextSortPos, -1);
    }
}

TEST_F(TextWkzSortIcons, SecondClickHidesTheOrderAndKeepsTheMode)
{
    Klick(W().CIcoSort[0]);
    ASSERT_EQ(ModDiverses::ZeichFkt, 37);
    Klick(W().CIcoSort[0]);
    EXPECT_EQ(ModDiverses::ZeichFkt, 37);
    EXPECT_EQ(W().LetztButSort, -1);
    EXPECT_EQ(Marken(), (std::vector<int32_t>{0, 0, 0, -9, -9, -9, 0}));
    EXPECT_FALSE(ModZeich::ZeichPar.TextSortAktiv);

    // Another icon while one is marked moves the mark.
    Klick(W().CIcoSort[0]);
    Klick(W().CIcoSort[1]);
    EXPECT_EQ(ModDiverses::ZeichFkt, 38);
    EXPECT_EQ(Marken(), (std::vector<int32_t>{0, 1, 0, -9, -9, -9, 0}));
    EXPECT_TRUE(ModZeich::ZeichPar.TextSortAktiv);
}

TEST_F(TextWkzSortIcons, ClearingTheMarkRestoresThePromptInBothLanguages)
{
    EXPECT_EQ(W().LabBeliebig[0]->text(), QStringLiteral("Ersten Text"));
    EXPECT_EQ(W().LabBeliebig[1]->text(), QStringLiteral("anklicken"));
    Klick(W().CIcoSort[6]);
    Kavel::Seiten::Hooks.Bearb.TextWkzLabBeliebig(QStringLiteral("Nächsten Text"), QStringLiteral("anklicken"));
    ModZeich::ZeichPar.TextSortPos = 2;
    EXPECT_EQ(W().LabBeliebig[0]->text(), QStringLiteral("Nächsten Text"));

    // Focusing the tool-order list drops the ordering mark.
    ASSERT_TRUE(Fokus(W().ListWkz));
    EXPECT_EQ(W().LetztButSort, -1);
    EXPECT_EQ(W().IcoSort[6]->Mark(), 0);
    EXPECT_EQ(ModZeich::ZeichPar.TextSortPos, -1);
    EXPECT_EQ(W().LabBeliebig[0]->text(), QStringLiteral("Ersten Text"));
    EXPECT_EQ(ModDiverses::ZeichFkt, 39);
    W().ListWkz->clearFocus();

    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    T().SpracheEinstellen();
    EXPECT_EQ(W().GrpTextSort->title(), QStringLiteral("Sorting text"));
    Kavel::Seiten::Hooks.Bearb.TextWkzIndexButSort(-1);
    EXPECT_EQ(W().LabBeliebig[0]->text(), QStringLiteral("Click on"));
    EXPECT_EQ(W().LabBeliebig[1]->text(), QStringLiteral("first text"));
}

TEST_F(TextWkzSortIcons, ThePromptsTwoLinesStandWholeInTheirLabels)
{
    // Before the first pick and after it, in both languages: each label's
    // text fits its label on one line in the caption font, so the prompt
    // reads as the two lines its two labels give it room for.
    for (int32_t spr : {0, 1}) {
        for (int32_t pos : {-1, 2}) {
            ModContCls::Cfg.Spr = spr;
            ModEingabe::SpracheText();
            ModZeich::ZeichPar.TextSortPos = pos;
            W().SpracheEinstellen();
            for (const QLabel* l : W().LabBeliebig) {
                SCOPED_TRACE(l->text().toStdString());
                EXPECT_EQ(l->font().family(), ModEingabe::FontNameCaption);
                const QRect platz = l->contentsRect();
                const QRect text = l->fontMetrics().boundingRect(platz, Qt::TextWordWrap, l->text());
                EXPECT_LE(text.width(), platz.width());
                EXPECT_LE(text.height(), platz.height());
            }
        }
    }
    ModZeich::ZeichPar.TextSortPos = -1;
    ModContCls::Cfg.Spr = 0;
    ModEingabe::SpracheText();
}

} // namespace
