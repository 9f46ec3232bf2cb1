// The text menu: its tabs, the refresh after a change (ordering, display,
// layout, project checks, change flag, redraw) and the language switch.
#include "TextSeitenUmgebung.h"

using namespace TextSeitenTest;

namespace {

class MenuSeite : public TextSeitenFixture {
protected:
    static QColor Farbe(const Canvas* c) { return QColor(c->backdrop().pixel(3, 3)); }
};

const QColor Tuerkis(0x40, 0xE0, 0xD0);
const QColor Grau(0xE0, 0xE0, 0xE0);

}

TEST_F(MenuSeite, TabsSwitchPanelsColoursAndMarks)
{
    auto t = NeuerText(QStringLiteral("Tab"), 50000, 25000, 3);
    std::vector<int32_t> markiert;
    Kavel::Seiten::Hooks.Bearb.TextWkzListWkzMarkieren = [&markiert](int32_t w) {
        markiert.push_back(w);
        ModZeich::ZeichPar.TextWkzMarkiert = w;
    };
    ModZeich::ZeichPar.FangTextNr = 4;
    ModZeich::ZeichPar.TextSortPos = 2;
    Klick(T().CButTextMenu[1]);
    EXPECT_EQ(T().PageText->currentIndex(), 1);
    EXPECT_EQ(Farbe(T().CButTextMenu[1]), Tuerkis);
    EXPECT_EQ(Farbe(T().CButTextMenu[0]), Grau);
    EXPECT_EQ(markiert, std::vector<int32_t>{3});
    EXPECT_EQ(ModZeich::ZeichPar.TextWkzMarkiert, 3);
    EXPECT_EQ(ModZeich::ZeichPar.FangTextNr, -1);
    EXPECT_EQ(ModZeich::ZeichPar.TextSortPos, -1);

    Klick(T().CButTextMenu[0]);
    EXPECT_EQ(T().PageText->currentIndex(), 0);
    EXPECT_EQ(Farbe(T().CButTextMenu[0]), Tuerkis);
    EXPECT_EQ(Farbe(T().CButTextMenu[1]), Grau);
    EXPECT_EQ(ModZeich::ZeichPar.TextWkzMarkiert, -2);

    // Without the text tool page no tool is listed: none is marked.
    Kavel::Seiten::Hooks.Bearb.TextWkzListWkzMarkieren = {};
    T().setIndexButTextMenu(1);
    EXPECT_EQ(ModZeich::ZeichPar.TextWkzMarkiert, -1);
    // Other values change nothing; the error button's step "T1" uses the hook.
    T().setIndexButTextMenu(2);
    EXPECT_EQ(T().PageText->currentIndex(), 1);
    Kavel::Seiten::Hooks.Bearb.IndexButTextMenu(0);
    EXPECT_EQ(T().PageText->currentIndex(), 0);

    // A press on a tab commits the field being edited first.
    ASSERT_TRUE(Fokus(D().TextHoehe));
    D().TextHoehe->setText(QStringLiteral("6"));
    Maus(T().CButTextMenu[1], QEvent::MouseButtonPress);
    EXPECT_EQ(t->Hoehe, 6000);
    EXPECT_EQ(T().PageText->currentIndex(), 0);
    Maus(T().CButTextMenu[1], QEvent::MouseButtonRelease, QPoint(-40, 5));
    EXPECT_EQ(T().PageText->currentIndex(), 1);
}

TEST_F(MenuSeite, RecomputeOrdersShowsLaysOutChecksAndMarks)
{
    QStringList zeilen;
    Kavel::Seiten::Hooks.Bearb.TextWkzListeSetzen = [&zeilen](const QStringList& z) { zeilen = z; };
    auto a = NeuerText(QStringLiteral("A"), 20000, 20000, 3);
    auto b = NeuerText(QStringLiteral("B"), 40000, 20000, 1);
    auto c = NeuerText(QStringLiteral("C"), 60000, 20000, 3);
    // Each recompute orders the texts by tool: A and C stand together.
    ASSERT_EQ(Prj().ClsText, (std::vector<std::shared_ptr<ModText::ClassText>>{a, c, b}));
    EXPECT_EQ(c->TextNr(), 1);
    EXPECT_EQ(Prj().ReihenfWkzText, (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(zeilen, (QStringList{Wkz(3).Name(), Wkz(1).Name()}));
    EXPECT_EQ(Akt(), c);

    // A change of the current text: shown, laid out, checked, marked, redrawn.
    ModDiverses::PrjGeandert = false;
    c->Pos = {100000, 20000};
    const auto links = c->CDimKontur->Links;
    Z().PicZeich = QImage();
    T().NeuBerechnen();
    EXPECT_GT(c->CDimKontur->Links, links);
    EXPECT_EQ(D().TextPosX->text(), QStringLiteral("100.00"));
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_FALSE(Z().PicZeich.isNull());
    // The text now reaches beyond the material: the checks say so and lead
    // to the text menu.
    EXPECT_TRUE(ModEingabe::Fehler.join(QLatin1Char('\n')).contains(QStringLiteral("Text : C")))
        << ModEingabe::Fehler.join(QLatin1Char('\n')).toStdString();
    c->Pos = {60000, 20000};
    T().NeuBerechnen();
    EXPECT_FALSE(ModEingabe::Fehler.join(QLatin1Char('\n')).contains(QStringLiteral("Text : C")));

    // An empty text still runs every step.
    c->Txt.clear();
    ModDiverses::PrjGeandert = false;
    T().NeuBerechnen();
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(D().TextTxt->text(), QString());
}

TEST_F(MenuSeite, ProjectLoadEnablesThePageAndShowsTheFirstText)
{
    auto a = NeuerText(QStringLiteral("Geladen"), 30000, 20000);
    Prj().DictErstellen();
    const ModDiverses::Dictionary datei = ModDiverses::FilePrj;
    // A fresh session: no text on the page.
    Klick(D().CButLoeschen);
    mJa = true;
    Klick(D().CButLoeschen);
    ASSERT_EQ(Prj().LastText(), -1);
    ASSERT_FALSE(D().TextTxt->isEnabled());

    ModClass::PrjModellAnbinden();
    ModDiverses::FilePrj = datei;
    ModDiverses::PrjModell.NeuAusDict();
    ModDiverses::PrjModell.Berechnen();
    ModDiverses::PrjModell.Anzeigen();
    ASSERT_EQ(ModContCls::CPrj->LastText(), 0);
    EXPECT_TRUE(D().TextTxt->isEnabled());
    EXPECT_TRUE(D().Grp[1]->isEnabled());
    EXPECT_EQ(D().TextTxt->text(), QStringLiteral("Geladen"));
    EXPECT_EQ(D().TextPosX->text(), QStringLiteral("30.00"));
}
