// The tool group of the text tool page: depth, rapid depth, the tool-preset
// marker and the mill-position icons of the current text.
#include "text_tool/TextWkzUmgebung.h"

using namespace TextSeitenTest;
using namespace TextWkzTest;

namespace {

class TextWkzFelder : public TextWkzFixture {
protected:
    std::shared_ptr<ModText::ClassText> EinText()
    {
        auto t = NeuerText(QStringLiteral("AB"), 20000, 20000, 1);
        ModDiverses::PrjGeandert = false;
        return t;
    }
};

TEST_F(TextWkzFelder, DepthOnThePresetStaysThereUntilAnOwnValueIsEntered)
{
    const auto t = EinText();
    ASSERT_EQ(t->mWkzTiefe, -1);
    EXPECT_EQ(W().TextTiefe->text(), ModEingabe::Fmt2(300));
    EXPECT_TRUE(W().TextTiefe->font().italic());

    // Leaving the field with the preset's value keeps the text on the preset.
    Eingabe(W().TextTiefe, QStringLiteral("0.30"));
    EXPECT_EQ(t->mWkzTiefe, -1);
    EXPECT_FALSE(ModDiverses::PrjGeandert);

    Eingabe(W().TextTiefe, QStringLiteral("2.5"));
    EXPECT_EQ(t->mWkzTiefe, 2500);
    EXPECT_EQ(W().TextTiefe->text(), ModEingabe::Fmt2(2500));
    EXPECT_FALSE(W().TextTiefe->font().italic());
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

TEST_F(TextWkzFelder, EntriesAreReadInMillimetresAndRelativeAfterASign)
{
    const auto t = EinText();
    struct Fall {
        QString eingabe;
        int32_t tiefe;
    };
    for (const Fall& f : {Fall{QStringLiteral("1,25"), 1250}, Fall{QStringLiteral("1.2349"), 1234},
                          Fall{QStringLiteral("7"), 7000}}) {
        Eingabe(W().TextTiefe, f.eingabe);
        EXPECT_EQ(t->mWkzTiefe, f.tiefe) << f.eingabe.toStdString();
    }
    // A typed minus replaces the whole entry; the amount then lowers the depth.
    ASSERT_TRUE(Fokus(W().TextTiefe));
    Taste(W().TextTiefe, Qt::Key_Minus, QStringLiteral("-"));
    EXPECT_EQ(W().TextTiefe->text(), QStringLiteral("-"));
    Tippen(W().TextTiefe, QStringLiteral("0.5"));
    W().TextTiefe->clearFocus();
    EXPECT_EQ(t->mWkzTiefe, 6500);

    // A number out of range changes nothing.
    Eingabe(W().TextEiltiefe, QStringLiteral("99999999999"));
    EXPECT_EQ(t->WkzEilTiefe, 0);
    Eingabe(W().TextEiltiefe, QStringLiteral("1.5"));
    EXPECT_EQ(t->WkzEilTiefe, 1500);
}

TEST_F(TextWkzFelder, ReturnMovesBetweenTheFieldsAndEscapeShowsTheTextAgain)
{
    const auto t = EinText();
    ASSERT_TRUE(Fokus(W().TextTiefe));
    W().TextTiefe->setText(QStringLiteral("1"));
    Taste(W().TextTiefe, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(W().TextEiltiefe->hasFocus());
    EXPECT_EQ(t->mWkzTiefe, 1000);
    Taste(W().TextEiltiefe, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(W().TextTiefe->hasFocus());

    // Focusing a field drops the ordering mark.
    Klick(W().CIcoSort[0]);
    ASSERT_EQ(W().LetztButSort, 0);
    ASSERT_TRUE(Fokus(W().TextEiltiefe));
    EXPECT_EQ(W().LetztButSort, -1);

    W().TextEiltiefe->setText(QStringLiteral("abc"));
    t->WkzEilTiefe = 800;
    Taste(W().TextEiltiefe, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_FALSE(W().TextEiltiefe->hasFocus());
    EXPECT_EQ(W().TextEiltiefe->text(), ModEingabe::Fmt2(800));
}

TEST_F(TextWkzFelder, PresetMarkerTogglesBetweenThePresetAndAnOwnDepth)
{
    const auto t = EinText();
    Klick(W().CIcoSort[1]);
    Klick(W().CanvDatTiefe);
    EXPECT_EQ(t->mWkzTiefe, 300);
    EXPECT_FALSE(W().TextTiefe->font().italic());
    EXPECT_EQ(W().LetztButSort, -1);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    Klick(W().CanvDatTiefe);
    EXPECT_EQ(t->mWkzTiefe, -1);
    EXPECT_TRUE(W().TextTiefe->font().italic());
}

TEST_F(TextWkzFelder, MillPositionIconsSetTheSideAndMarkThemselves)
{
    const auto t = EinText();
    W().GrpFrsPosEnable(true);
    struct Fall {
        int32_t k;
        int32_t seite;
    };
    for (const Fall& f : {Fall{1, 0}, Fall{2, 1}, Fall{0, -1}, Fall{0, -1}}) {
        ModDiverses::PrjGeandert = false;
        W().GrpFrsPosEnable(true);
        Klick(W().CIcoFrsPos[size_t(f.k)]);
        EXPECT_EQ(t->WkzFrsPos, f.seite) << f.k;
        // Also a click on the marked icon recomputes and marks the project changed.
        EXPECT_TRUE(ModDiverses::PrjGeandert) << f.k;
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_EQ(W().IcoFrsPos[size_t(i)]->Mark(), i == f.k ? 1 : 0) << f.k;
    }
    // From left to right: on the line, outside, inside.
    EXPECT_LT(W().CIcoFrsPos[1]->x(), W().CIcoFrsPos[2]->x());
    EXPECT_LT(W().CIcoFrsPos[2]->x(), W().CIcoFrsPos[0]->x());
}

} // namespace
