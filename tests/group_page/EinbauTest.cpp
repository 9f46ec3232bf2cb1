// The group and project pages in the started main window: the group page as
// panel 2 of the edit page with its drag tool on the edit view, the project
// page's zero-point block reached by the selector.
#include "menus/MenuUmgebung.h"

#include "app/Container_Menu.h"
#include "app/KavelSeiten.h"
#include "pages/edit/Container_Gruppe.h"
#include "pages/edit/Container_Projekt.h"
#include "view/Container_Zeich.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

using namespace MenuTest;

namespace {

class GruppeEinbau : public MenuFixture {};

TEST_F(GruppeEinbau, PanelTwoOfTheEditPageWithItsDragTool)
{
    Container_Menu& m = MitProjektdatei();
    auto* seite = ModContCls::ContGruppe;
    ASSERT_TRUE(seite);
    auto* bearb = ModContCls::ContBearb;
    EXPECT_EQ(seite->parentWidget(), bearb->PageBearb->widget(2));
    EXPECT_EQ(seite->pos(), QPoint(0, 0));
    EXPECT_TRUE(ModContCls::ContZeich->FktSchiebeGruppe);

    auto prj = ModContCls::CPrj;
    ASSERT_TRUE(prj);
    auto g = prj->AddGruppe();
    g->GrpName = QStringLiteral("Deckel");
    g->GrpPos = {12000, 8000};
    prj->WkzBereichErmitteln();
    ASSERT_EQ(seite->ListGruppe->count(), 2);
    EXPECT_EQ(seite->ListGruppe->item(1)->text(), "Deckel");

    // The edit sub-menu shows the page with the current group and the drag
    // tool on.
    m.setIndexButMenu(1);
    ModContCls::CAktGrp = g;
    bearb->setIndexBearbMenu(2);
    EXPECT_EQ(bearb->PageBearb->currentIndex(), 2);
    EXPECT_EQ(ModDiverses::ZeichFkt, 27);
    EXPECT_EQ(seite->TextGrpName->text(), "Deckel");
    EXPECT_EQ(seite->TextGrpPos[0]->text(), "12.00");
    EXPECT_EQ(seite->ListGruppe->currentRow(), 1);

    // The change of language captions both pages.
    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    Kavel::Seiten::SpracheEinstellen();
    EXPECT_EQ(seite->Grp[1]->title(), "Groups");
    EXPECT_EQ(ModContCls::ContProjekt->GrpPrj[2]->title(), "Origin");
    ModContCls::Cfg.Spr = 0;
    ModEingabe::SpracheText();
    Kavel::Seiten::SpracheEinstellen();
    EXPECT_EQ(seite->Grp[1]->title(), "Gruppen");
}

TEST_F(GruppeEinbau, TheSelectorReachesTheProjectPage)
{
    MitProjektdatei();
    auto* projekt = ModContCls::ContProjekt;
    ASSERT_TRUE(projekt);
    auto prj = ModContCls::CPrj;
    ASSERT_TRUE(prj);
    prj->NullpMatNutz = 1;
    prj->NullpunktTyp = 0;
    prj->DatenAnzeigen();
    // Top right cell: the upper right corner of the project.
    ModZeich::CanvNullpMausUp(50, 10);
    EXPECT_EQ(prj->NullpunktTyp, 8);
    EXPECT_EQ(projekt->TextNullpPos[0]->text(), ModEingabe::Fmt2(prj->GroesseX()));
    EXPECT_EQ(projekt->TextNullpPos[1]->text(), ModEingabe::Fmt2(prj->GroesseY()));
}

}
