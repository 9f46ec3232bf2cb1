// The path data page in the started main window: panel 0 of the path panel,
// switched and captioned by the edit page, filled by the path display.
#include "menus/MenuUmgebung.h"

#include "pages/edit/Container_Daten.h"

#include <QGroupBox>
#include <QLineEdit>
#include "model/ClassWkz.h"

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

TEST_F(Einbau, PictureInBothLanguages)
{
    MitProjektdatei();
    auto* seite = ModContCls::ContDaten;
    ASSERT_TRUE(seite);
    auto& w = *ModContCls::ClsWkz[1];
    w.Radius = 1500;
    w.VorgTiefe = 3000;
    w.VorgAbstechen = 1000;
    w.VorgSchlichtXY = 200;
    w.VorgSchlichtZ = 100;
    auto pfad = ModContCls::CPrj->AddPfad();
    pfad->SetWkzNr(1);
    pfad->PfadTyp = 1;
    pfad->WkzFrsPos = 1;
    pfad->mWkzTiefe = -1;                 // from the tool, italics
    pfad->mWkzAbstechen = 1500;           // own
    pfad->WkzEilTiefe = 2900;             // rapid depth and allowance use up the depth: yellow
    pfad->mWkzSchlichtXY = 1500;          // at the tool radius: yellow
    pfad->mWkzSchlichtZ = -1;
    pfad->WkzVorschubProz = 120;
    pfad->Tasche = 3;
    ModContCls::CAktPfad = pfad;
    ModContCls::ContBearb->setIndexBearbMenu(1);
    ModContCls::ContPfadMenu->setIndexPfadMenu(0);
    const QByteArray ordner = qgetenv("KAVEL_BILDER");
    for (int32_t spr : {0, 1}) {
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
        ModContCls::ContBearb->SpracheEinstellen();
        pfad->DatenAnzeigen(true);
        EXPECT_EQ(seite->TextDatTiefe->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0));
        EXPECT_TRUE(seite->TextDatTiefe->font().italic());
        const QImage bild = ModContCls::ContBearb->grab().toImage();
        ASSERT_FALSE(bild.isNull());
        if (!ordner.isEmpty()) {
            EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ordner) + QStringLiteral("/PfadDaten_%1.png").arg(spr)));
        }
    }
    ModContCls::Cfg.Spr = 0;
}

}
