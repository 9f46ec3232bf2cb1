// The text tools of the edit view, driven by mouse events on the edit canvas:
// moving texts (mode 35) and their milling order (modes 36 to 39).
#include "TextSeitenUmgebung.h"

using namespace TextSeitenTest;

namespace {

constexpr int32_t MacShift = 56;

class Werkzeug : public TextSeitenFixture {
protected:
    // The texts' strings in array order.
    QStringList Reihenfolge() const
    {
        QStringList r;
        for (const auto& t : ModContCls::CPrj->ClsText)
            r << t->Txt;
        return r;
    }
    QPoint Auf(const std::shared_ptr<ModText::ClassText>& t) const { return Pixel(t->Pos.x, t->Pos.y); }
    // The hover, its paint pass and the press on a text.
    void Anklicken(const std::shared_ptr<ModText::ClassText>& t)
    {
        Schweben(Auf(t));
        Malen();
        Druecken(Auf(t));
        Malen();
        Loslassen(Auf(t));
    }
};

}

TEST_F(Werkzeug, HoverPreviewsPressPicksDragMoves)
{
    auto a = NeuerText(QStringLiteral("AAA"), 20000, 20000);
    auto b = NeuerText(QStringLiteral("BBB"), 60000, 20000);
    ASSERT_EQ(Akt(), b);

    // Hovering A shows its values as a preview.
    Schweben(Auf(a));
    Malen();
    EXPECT_EQ(ModZeich::ZeichPar.FangTextNr, a->TextNr());
    EXPECT_EQ(D().TextTxt->text(), QStringLiteral("AAA"));
    EXPECT_EQ(D().TextTxt->palette().color(QPalette::Text), QColor(0xF8, 0x18, 0x18));
    // Empty sheet: the current text again.
    Schweben(Pixel(40000, 45000));
    Malen();
    EXPECT_EQ(D().TextTxt->text(), QStringLiteral("BBB"));

    // A press on A without a drag makes it current and moves nothing.
    ModDiverses::PrjGeandert = false;
    Anklicken(a);
    EXPECT_EQ(Akt(), a);
    EXPECT_EQ(a->Pos, (ModDiverses::PosStruct{20000, 20000}));
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_EQ(D().TextTxt->palette().color(QPalette::Text), QColor(0, 0, 0));

    // A drag of 40 and 16 pixels moves it by that much on release.
    const QPoint start = Auf(b);
    Schweben(start);
    Malen();
    Druecken(start);
    EXPECT_EQ(Akt(), b);
    const int32_t downX = Z().MausDownMmX;
    const int32_t downY = Z().MausDownMmY;
    Ziehen(start + QPoint(40, -16));
    const int32_t dx = Z().MausMmX - downX;
    const int32_t dy = Z().MausMmY - downY;
    ASSERT_GT(dx, 0);
    ASSERT_GT(dy, 0);
    Malen();
    // During the drag the text stays, the read-outs show where it would go.
    EXPECT_EQ(b->Pos, (ModDiverses::PosStruct{60000, 20000}));
    EXPECT_EQ(D().TextPosX->text(), ModEingabe::Fmt2(60000 + dx));
    EXPECT_EQ(D().TextPosY->text(), ModEingabe::Fmt2(20000 + dy));
    EXPECT_EQ(mPosFeld[0], QStringLiteral("X ") + ModEingabe::Fmt2(60000 + dx));
    Loslassen(start + QPoint(40, -16));
    EXPECT_EQ(b->Pos, (ModDiverses::PosStruct{60000 + dx, 20000 + dy}));
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(Z().TextNr, -1);
    EXPECT_EQ(D().TextPosX->text(), ModEingabe::Fmt2(60000 + dx));
}

TEST_F(Werkzeug, DragIsHeldOnTheSheetAndShiftKeepsOneAxis)
{
    auto t = NeuerText(QStringLiteral("W"), 10000, 10000);
    // Past the left and lower edges: the outline stops at 0.
    Schweben(Auf(t));
    Malen();
    Druecken(Auf(t));
    Ziehen(Auf(t) + QPoint(-300, 300));
    Malen();
    Loslassen(Auf(t) + QPoint(-300, 300));
    EXPECT_EQ(t->CDimKontur->Links, 0);
    EXPECT_EQ(t->CDimKontur->Unten, 0);
    // Past the right and upper edges: at the sheet's size.
    Schweben(Auf(t));
    Malen();
    Druecken(Auf(t));
    Ziehen(Auf(t) + QPoint(2000, -2000));
    Malen();
    Loslassen(Auf(t) + QPoint(2000, -2000));
    EXPECT_EQ(t->CDimKontur->Rechts, 100000);
    EXPECT_EQ(t->CDimKontur->Oben, 50000);

    // With Shift and equal offsets the move is vertical.
    t->Pos = {50000, 25000};
    t->BerechneFrsBahn();
    KeyState::TasteSetzen(MacShift, true);
    Schweben(Auf(t));
    Malen();
    Druecken(Auf(t));
    Ziehen(Auf(t) + QPoint(20, -20));
    Malen();
    Loslassen(Auf(t) + QPoint(20, -20));
    KeyState::TasteSetzen(MacShift, false);
    EXPECT_EQ(t->Pos.x, 50000);
    EXPECT_GT(t->Pos.y, 25000);
}

TEST_F(Werkzeug, PressOnEmptySheetDragsTheCurrentText)
{
    auto t = NeuerText(QStringLiteral("Q"), 50000, 25000);
    const QPoint leer = Pixel(20000, 40000);
    Schweben(leer);
    Malen();
    Druecken(leer);
    Loslassen(leer);
    EXPECT_EQ(t->Pos, (ModDiverses::PosStruct{50000, 25000}));
    Schweben(leer);
    Malen();
    Druecken(leer);
    Ziehen(leer + QPoint(24, 0));
    const int32_t dx = Z().MausMmX - Z().MausDownMmX;
    Malen();
    Loslassen(leer + QPoint(24, 0));
    EXPECT_EQ(t->Pos, (ModDiverses::PosStruct{50000 + dx, 25000}));
}

TEST_F(Werkzeug, NothingWithoutTexts)
{
    auto frei = Akt();
    frei->Txt = QStringLiteral("frei");
    frei->BerechneFrsBahn();
    for (int64_t modus : {35, 36, 39}) {
        ModDiverses::ZeichFkt = modus;
        const QPoint p = Pixel(frei->Pos.x, frei->Pos.y);
        Schweben(p);
        Malen();
        Druecken(p);
        Ziehen(p + QPoint(30, 30));
        Malen();
        Loslassen(p + QPoint(30, 30));
    }
    EXPECT_EQ(frei->Pos, (ModDiverses::PosStruct{0, 0}));
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_EQ(Akt(), frei);
}

TEST_F(Werkzeug, BlockMoves)
{
    std::vector<std::shared_ptr<ModText::ClassText>> texte;
    for (int i = 0; i < 8; ++i)
        texte.push_back(NeuerText(QStringLiteral("T%1").arg(i), 6000 + i * 12000, 25000, i < 4 ? 1 : 2));
    ASSERT_EQ(Reihenfolge(), (QStringList{"T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7"}));
    struct Fall {
        int64_t modus;
        int nr;
        QStringList ergebnis;
    };
    const Fall faelle[] = {
        {36, 6, {"T0", "T1", "T2", "T3", "T6", "T4", "T5", "T7"}},
        {37, 6, {"T0", "T1", "T2", "T3", "T4", "T6", "T5", "T7"}},
        {38, 5, {"T0", "T1", "T2", "T3", "T4", "T6", "T5", "T7"}},
        {36, 4, {"T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7"}},
        {37, 4, {"T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7"}},
        {38, 7, {"T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7"}},
        {38, 3, {"T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7"}},   // a text of the other tool: its own block
        {37, 2, {"T0", "T2", "T1", "T3", "T4", "T5", "T6", "T7"}},
    };
    for (const auto& f : faelle) {
        Prj().ClsText = texte;
        Prj().NummeriereTexte();
        ModContCls::CAktText = texte[7];
        ModDiverses::ZeichFkt = f.modus;
        ModDiverses::PrjGeandert = false;
        Anklicken(texte[size_t(f.nr)]);
        EXPECT_EQ(Reihenfolge(), f.ergebnis) << f.modus << " " << f.nr;
        EXPECT_EQ(Akt(), texte[size_t(f.nr)]);
        EXPECT_TRUE(ModDiverses::PrjGeandert);
        for (int32_t i = 0; i <= Prj().LastText(); ++i)
            EXPECT_EQ(Prj().ClsText[size_t(i)]->TextNr(), i);
    }
}

TEST_F(Werkzeug, ClickOrder)
{
    QStringList prompt;
    std::vector<int32_t> icons;
    Kavel::Seiten::Hooks.Bearb.TextWkzLabBeliebig = [&prompt](const QString& a, const QString& b) {
        prompt = {a, b};
    };
    Kavel::Seiten::Hooks.Bearb.TextWkzIndexButSort = [&icons](int32_t v) { icons.push_back(v); };
    std::vector<std::shared_ptr<ModText::ClassText>> texte;
    for (int i = 0; i < 6; ++i)
        texte.push_back(NeuerText(QStringLiteral("T%1").arg(i), 6000 + i * 15000, 25000, 1));
    ModDiverses::ZeichFkt = 39;
    T().setIndexButTextMenu(1);
    ASSERT_EQ(ModZeich::ZeichPar.TextSortPos, -1);

    Anklicken(texte[0]);
    EXPECT_EQ(ModZeich::ZeichPar.TextSortPos, 0);
    EXPECT_EQ(prompt, (QStringList{"Nächsten Text", "anklicken"}));
    Anklicken(texte[3]);
    Anklicken(texte[1]);
    EXPECT_EQ(Reihenfolge(), (QStringList{"T0", "T3", "T1", "T2", "T4", "T5"}));
    EXPECT_EQ(ModZeich::ZeichPar.TextSortPos, 2);
    EXPECT_EQ(Akt(), texte[1]);
    EXPECT_TRUE(icons.empty());
    // Texts before the one placed last cannot be hit any more.
    Anklicken(texte[3]);
    EXPECT_EQ(Reihenfolge(), (QStringList{"T0", "T3", "T1", "T2", "T4", "T5"}));

    // Placed as the second-to-last text: the order is complete.
    Anklicken(texte[4]);
    EXPECT_EQ(ModZeich::ZeichPar.TextSortPos, 3);
    Anklicken(texte[5]);
    EXPECT_EQ(Reihenfolge(), (QStringList{"T0", "T3", "T1", "T4", "T5", "T2"}));
    EXPECT_EQ(ModZeich::ZeichPar.TextSortPos, -1);
    EXPECT_EQ(icons, std::vector<int32_t>{-1});
    EXPECT_EQ(prompt, (QStringList{"Ersten Text", "anklicken"}));
    EXPECT_EQ(ModDiverses::ZeichFkt, 39);
}

TEST_F(Werkzeug, ClickOrderEndsBeforeAnotherTool)
{
    std::vector<std::shared_ptr<ModText::ClassText>> texte;
    for (int i = 0; i < 5; ++i)
        texte.push_back(NeuerText(QStringLiteral("T%1").arg(i), 6000 + i * 18000, 25000, i < 3 ? 1 : 2));
    ModDiverses::ZeichFkt = 39;
    T().setIndexButTextMenu(0);
    Anklicken(texte[0]);
    Anklicken(texte[2]);
    EXPECT_EQ(Reihenfolge(), (QStringList{"T0", "T2", "T1", "T3", "T4"}));
    EXPECT_EQ(ModZeich::ZeichPar.TextSortPos, 1);
    // T1 is followed by a text of another tool.
    Anklicken(texte[1]);
    EXPECT_EQ(ModZeich::ZeichPar.TextSortPos, -1);
    // A tab change ends a running order too.
    Anklicken(texte[0]);
    EXPECT_EQ(ModZeich::ZeichPar.TextSortPos, 0);
    T().setIndexButTextMenu(0);
    EXPECT_EQ(ModZeich::ZeichPar.TextSortPos, -1);
}
