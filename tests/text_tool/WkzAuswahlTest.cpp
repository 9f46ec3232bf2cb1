// The text tool button in the started window: the round trip through the
// tool table page and back to the text tool page.
#include "tools_page/WerkzUmgebung.h"

#include "app/Container_Bearb.h"
#include "app/ModContCls.h"
#include "core/ClassStdButton.h"
#include "model/ClassPrj.h"
#include "pages/edit/Container_Text.h"
#include "pages/edit/Container_TextWkz.h"
#include "text/ClassText.h"
#include "view/ModZeich.h"

#include <QListWidget>
#include <QStackedWidget>

using namespace WerkzTest;
using Kavel::Seiten::HauptMenuIndex;

namespace {

class TextWkzAuswahl : public WerkzFixture {
protected:
    void SetUp() override
    {
        WerkzFixture::SetUp();
        ASSERT_NE(ModContCls::ContTextWkz, nullptr);
        ASSERT_NE(ModContCls::ContText, nullptr);
        auto& prj = *ModContCls::CPrj;
        prj.ClsText.clear();
        // Texts of the tools 1, 2, 1: ordering groups them 1, 1, 2.
        int32_t y = 10000;
        for (int32_t wkz : {1, 2, 1}) {
            auto t = std::make_shared<ModText::ClassText>();
            t->Txt = QString(QChar('A' + int(mTexte.size())));
            t->Pos = {10000, y};
            y += 10000;
            t->SetWkzNr(wkz);
            prj.ClsText.push_back(t);
            prj.TextGruppeNeu(*t);
            mTexte.push_back(t);
        }
        ModContCls::CAktText = mTexte[0];
        prj.TextVorhanden();
        ModContCls::ContMenu->setIndexButMenu(1);
        ModContCls::ContBearb->setIndexBearbMenu(3);
        ModContCls::ContText->setIndexButTextMenu(1);
        ModContCls::CAktText->DatenAnzeigen(true);
    }

    Container_TextWkz& W() { return *ModContCls::ContTextWkz; }

    std::vector<std::shared_ptr<ModText::ClassText>> mTexte;
};

TEST_F(TextWkzAuswahl, ToolButtonOpensTheToolPageAndTheApplyComesBack)
{
    EXPECT_EQ(W().ButWkzAuswahl->Caption(), ModContCls::ClsWkz[1]->Name());
    W().setIndexButSort(0);
    ModContCls::ClsWkz[2]->Verwendet = false;

    Klick(W().CButWkzAuswahl);
    ASSERT_EQ(HauptMenuIndex(), 4);
    EXPECT_EQ(Seite().Uebernehmen, 5) << "the text apply mode overrides the switch's reset";
    EXPECT_EQ(Gewaehlt(), 1) << "the text's present tool is selected";
    EXPECT_TRUE(Seite().ButUebernehmen->Enabled());
    EXPECT_TRUE(ModContCls::ClsWkz[2]->Verwendet) << "the tools in use are marked";
    EXPECT_EQ(W().LetztButSort, -1) << "the ordering mark is cleared";
    EXPECT_EQ(ModContCls::CPrj->ClsText[1], mTexte[2]) << "the texts are ordered by tool first";

    Seite().WkzAuswahl(3);
    Klick(Seite().CButUebernehmen);
    EXPECT_EQ(mTexte[0]->WkzNr(), 3);
    EXPECT_EQ(HauptMenuIndex(), 1);
    EXPECT_EQ(ModContCls::ContBearb->PageBearb->currentIndex(), 3);
    EXPECT_EQ(ModContCls::ContText->PageText->currentIndex(), 1) << "back on the text tool page";
    EXPECT_TRUE(W().isVisible());
    EXPECT_EQ(ModDiverses::ZeichFkt, 35);
    EXPECT_EQ(ModContCls::CAktText, mTexte[0]);
    EXPECT_EQ(W().ButWkzAuswahl->Caption(), ModContCls::ClsWkz[3]->Name()) << "the new tool on the button";
    std::vector<int32_t> zeilen;
    for (int32_t i = 0; i < W().ListWkz->count(); ++i)
        zeilen.push_back(W().ZeilenWkz(i));
    EXPECT_EQ(zeilen.size(), 3u) << "a row for the new tool";
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), 3), zeilen.end());
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

TEST_F(TextWkzAuswahl, ToolButtonFollowsTheTextsEnabling)
{
    ModContCls::CPrj->ClsText.clear();
    ModContCls::CPrj->TextVorhanden();
    EXPECT_FALSE(W().ButWkzAuswahl->Enabled());
    Klick(W().CButWkzAuswahl);
    EXPECT_EQ(HauptMenuIndex(), 1) << "a disabled button opens nothing";
    ModContCls::CPrj->ClsText.push_back(mTexte[0]);
    ModContCls::CPrj->TextVorhanden();
    EXPECT_TRUE(W().ButWkzAuswahl->Enabled());
}


// The page with three text tools; the picture is written when KAVEL_BILDER
// names a folder.
TEST_F(TextWkzAuswahl, ThreeTextToolsInTheStartedWindow)
{
    Klick(W().CButWkzAuswahl);
    Seite().WkzAuswahl(3);
    Klick(Seite().CButUebernehmen);
    ASSERT_EQ(W().ListWkz->count(), 3);
    ModContCls::CAktText->DatenAnzeigen(true);
    const QImage bild = mFenster->grab().toImage();
    ASSERT_FALSE(bild.isNull());
    EXPECT_TRUE(W().CButWkzAuswahl->isVisible());
    EXPECT_TRUE(W().CButWkzAuswahl->isEnabled());
    const QByteArray ordner = qgetenv("KAVEL_BILDER");
    if (!ordner.isEmpty()) {
        EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ordner) + QStringLiteral("/TextWkz.png")));
    }
}

}

