// The fret-board page in the started main window: its place on main page 8,
// the board view bound to its canvas, the tool choice through the tool page,
// and a picture of both panels in both languages.
#include "menus/MenuUmgebung.h"

#include "app/Kavel.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "machine/ClassMaschine.h"
#include "model/ClassMensur.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "pages/edit/Container_Gruppe.h"
#include "pages/special/Container_Mensur.h"
#include "pages/tools/Container_Werkz.h"
#include "view/ClassZeich.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTableWidget>

using namespace MenuTest;

namespace {

class MensEinbau : public MenuFixture {
protected:
    void TearDown() override
    {
        MenuFixture::TearDown();
        auto& m = ModMensur::Mens();
        static_cast<ModClass::MensurWerte&>(m) = ModClass::MensurWerte{};
        m.MensPos.clear();
        m.ClsPfad.clear();
        m.CPMen = std::make_shared<ModClass::ClassPfad>();
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
    }
};

}

TEST_F(MensEinbau, PageEightWithToolChoiceAndPictures)
{
    Container_Menu& menu = MitProjektdatei();
    auto* seite = ModContCls::ContMens;
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite->parentWidget(), mFenster->PageMenu->widget(8));
    ASSERT_TRUE(ModContCls::CZMR);
    EXPECT_EQ(ModContCls::CZMR->Canvas, seite->CanvBrett);
    ASSERT_TRUE(ModClass::PrjSeiten.MensDatenAnzeigen);

    // Two saws in the table; the board takes the first.
    for (int32_t n : {4, 7}) {
        auto& w = *ModContCls::ClsWkz[size_t(n)];
        w.SetWkzTyp(5);
        w.Radius = 300 + 100 * n;
        w.VorgTiefe = 2500;
    }
    auto prj = ModContCls::CPrj;
    ASSERT_TRUE(prj);
    ASSERT_TRUE(ModContCls::CMas);
    ModContCls::CMas->VerfahrWegMax[0] = 800000;
    prj->SetGroesseX(500000);
    prj->SetGroesseY(60000);
    auto& m = ModMensur::Mens();
    m.Mensur = 648000;
    m.AnzBuende = 22;
    m.RandLinks = 10000;
    m.RandUntenOben = 4000;
    m.AufLaenge = 470000;
    m.TrennTiefe = 6000;
    // The group page's special-function choice makes the project a fret
    // board and opens the page.
    ASSERT_TRUE(ModContCls::ContGruppe);
    ModContCls::ContGruppe->SpezialFktWahl(1);
    EXPECT_EQ(prj->HatSpezFkt, 1);
    EXPECT_EQ(seite->WkzNr(), 4);
    EXPECT_EQ(mFenster->PageMenu->currentIndex(), 8);

    // The special-function entry opens the page and draws the board.
    menu.setIndexButMenu(0);
    menu.setIndexButMenu(6);
    EXPECT_EQ(mFenster->PageMenu->currentIndex(), 8);
    EXPECT_EQ(seite->PageMensurTyp->currentIndex(), 0);
    EXPECT_EQ(seite->ListMensur->rowCount(), 24);
    EXPECT_FALSE(seite->CanvBrett->backdrop().isNull());

    // The tool button opens the tool page in take-over mode 3; its take-over
    // brings the chosen saw back to the board.
    Klick(seite->CButWkzAuswahl[0]);
    ASSERT_TRUE(ModContCls::ContWkz);
    EXPECT_EQ(mFenster->PageMenu->currentIndex(), 4);
    EXPECT_EQ(ModContCls::ContWkz->Uebernehmen, 3);
    ModContCls::ContWkz->WkzAuswahl(7);
    Klick(ModContCls::ContWkz->CButUebernehmen);
    EXPECT_EQ(seite->WkzNr(), 7);
    EXPECT_EQ(mFenster->PageMenu->currentIndex(), 8);
    EXPECT_EQ(seite->ButWkzAuswahl[0]->Caption(), ModContCls::ClsWkz[7]->Name() + " ");

    // Pictures of both panels in both languages (only when a folder is named).
    const QByteArray ordner = qgetenv("KAVEL_BILDER");
    mFenster->show();
    for (int32_t spez : {1, 2}) {
        prj->HatSpezFkt = spez;
        m.Raster = 25000;
        m.RasterLaenge = 400000;
        for (int32_t spr : {0, 1}) {
            ModContCls::Cfg.Spr = spr;
            ModEingabe::SpracheText();
            seite->SpracheEinstellen();
            seite->DatenAnzeigen();
            QApplication::processEvents();
            const QImage bild = mFenster->grab().toImage();
            ASSERT_FALSE(bild.isNull());
            if (!ordner.isEmpty()) {
                EXPECT_TRUE(
                    bild.save(QString::fromLocal8Bit(ordner) + QStringLiteral("/Mensur_%1_%2.png").arg(spez).arg(spr)));
            }
        }
    }
    EXPECT_EQ(seite->LabAnzSchlitze->text(), "17");
}
