// The path data page in the started main window: panel 0 of the path panel,
// switched and captioned by the edit page, filled by the path display.
#include "menus/MenuUmgebung.h"

#include "pages/edit/Container_Daten.h"

#include <QGroupBox>

using namespace MenuTest;

namespace {

class Einbau : public MenuFixture {};

TEST_F(Einbau, PanelZeroOfThePathPanel)
{
    MitProjektdatei();
    auto* seite = ModContCls::ContDaten;
    ASSERT_TRUE(seite);
    auto* bearb = ModContCls::ContBearb;
    EXPECT_EQ(seite->parentWidget(), bearb->PagePfad->widget(0));
    EXPECT_EQ(seite->pos(), QPoint(0, 0));

    // The path sub-menu turns the change button off at every switch.
    seite->ButAendern->setEnabled(true);
    ModContCls::ContPfadMenu->setIndexPfadMenu(0);
    EXPECT_FALSE(seite->ButAendern->Enabled());
    EXPECT_EQ(ModDiverses::ZeichFkt, 19);

    // The group caption comes from the edit page, the captions from its language call.
    bearb->setButGruppeWahlCap(QStringLiteral("Boden"));
    EXPECT_EQ(seite->ButGruppeWahl->Caption(), QStringLiteral("Boden"));
    ModContCls::Cfg.Spr = 1;
    bearb->SpracheEinstellen();
    EXPECT_EQ(seite->GrpDat->title(), QStringLiteral("Tool data"));
    ModContCls::Cfg.Spr = 0;

    // The current path's display reaches the page.
    auto pfad = ModContCls::CAktPfad;
    ASSERT_TRUE(pfad);
    pfad->WkzVorschubProz = 140;
    pfad->DatenAnzeigen(true);
    EXPECT_EQ(seite->ButVorschub->Caption(), QStringLiteral("140 %"));
    EXPECT_EQ(seite->CPfad, pfad);
}

}
