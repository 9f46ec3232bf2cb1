// The contour page in the started main window: panel 1 of the path panel,
// switched and captioned by the edit page, its tools in the edit view.
#include "menus/MenuUmgebung.h"

#include "app/Kavel.h"
#include "core/ClassStdIcon.h"
#include "model/ClassWkz.h"
#include "pages/edit/Container_Kontur.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace MenuTest;

namespace {

class Einbau : public MenuFixture {};

TEST_F(Einbau, PanelOneOfThePathPanel)
{
    MitProjektdatei();
    auto* seite = ModContCls::ContKontur;
    ASSERT_TRUE(seite);
    auto* bearb = ModContCls::ContBearb;
    EXPECT_EQ(seite->parentWidget(), bearb->PagePfad->widget(1));
    EXPECT_EQ(seite->pos(), QPoint(0, 0));
    // The file page's display at start-up showed the maximum line length.
    EXPECT_EQ(seite->TextMaxLaenge->text(), QString::number(ModContCls::Cfg.MxL));
    // The drawing tools are the page's.
    ASSERT_TRUE(ModContCls::ContZeich);
    EXPECT_TRUE(ModContCls::ContZeich->FktFraesPosSetzen);
    EXPECT_TRUE(ModContCls::ContZeich->FktPerforierung);
    EXPECT_TRUE(ModContCls::ContZeich->FktBuendig);

    // Choosing the page marks icon 7 (path data tool) and turns the change
    // button off.
    seite->ButAendern->setEnabled(true);
    seite->setIndexButKontur(3);
    bearb->setIndexBearbMenu(1);
    ModContCls::ContPfadMenu->setIndexPfadMenu(1);
    EXPECT_EQ(bearb->PagePfad->currentIndex(), 1);
    EXPECT_FALSE(seite->ButAendern->Enabled());
    EXPECT_EQ(ModDiverses::ZeichFkt, 19);
    EXPECT_EQ(seite->IcoKontur[7]->Mark(), 1);
    EXPECT_EQ(seite->IcoKontur[3]->Mark(), 0);

    // Captions and the group button come from the edit page.
    bearb->setButGruppeWahlCap(QStringLiteral("Boden"));
    EXPECT_EQ(seite->ButGruppeWahl->Caption(), QStringLiteral("Boden"));
    ModContCls::Cfg.Spr = 1;
    bearb->SpracheEinstellen();
    EXPECT_EQ(seite->Lab[0]->text(), QStringLiteral("Depht"));
    EXPECT_EQ(seite->GrpPerfor->title(), QStringLiteral("Perforation"));
    ModContCls::Cfg.Spr = 0;
    bearb->SpracheEinstellen();
    EXPECT_EQ(seite->GrpFrsPos->title(), QStringLiteral("Zeigen/Fräspos."));
}

TEST_F(Einbau, PictureWithAPathShown)
{
    auto& menu = MitProjektdatei();
    auto* seite = ModContCls::ContKontur;
    ASSERT_TRUE(seite);
    auto& w = *ModContCls::ClsWkz[1];
    w.SetWkzTyp(1);
    w.Radius = 1500;
    w.VorgEckeAbrunden = 2000;
    w.VorgEckeInnen = 1;
    auto prj = ModContCls::CPrj;
    prj->PerforTiefe = 1500;
    prj->PerforBreite = 4;
    auto pfad = prj->AddPfad();
    pfad->SetWkzNr(1);
    pfad->GrpNr = ModContCls::CAktGrp ? ModContCls::CAktGrp->GrpNr : 0;
    for (auto [x, y, perfor] : {std::tuple{20000, 10000, 0}, std::tuple{90000, 10000, 1},
                                std::tuple{90000, 45000, 1}, std::tuple{20000, 45000, 0},
                                std::tuple{20000, 10000, 0}}) {
        auto v = std::make_shared<ModClass::ClassVector>();
        v->X = x;
        v->Y = y;
        v->Perfor = perfor;
        pfad->CVec.push_back(v);
    }
    pfad->PfadTyp = 1;
    pfad->WkzFrsPos = 1;
    pfad->mWkzEckeAbrunden = -1;
    pfad->Init();
    pfad->MinMaxKonturErmitteln();
    pfad->BerechneFrsBahn();
    ModContCls::CAktPfad = pfad;
    menu.setIndexButMenu(1);
    ModContCls::ContBearb->setIndexBearbMenu(1);
    ModContCls::ContPfadMenu->setIndexPfadMenu(1);
    seite->setIndexButKontur(4);
    ModZeich::Anzeigen();
    prj->DatenAnzeigen();
    pfad->DatenAnzeigen(true);
    EXPECT_EQ(seite->TextPerforTiefe->text(), QStringLiteral("1.50"));
    EXPECT_EQ(seite->ButPerfBreite->Caption(), QStringLiteral("1.0 mm"));
    EXPECT_EQ(seite->TextEckeAbrunden->text(), QStringLiteral("2.00"));
    EXPECT_TRUE(seite->GrpEcken->isEnabled());

    const QByteArray ordner = qgetenv("KAVEL_BILDER");
    for (int32_t spr : {0, 1}) {
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
        ModContCls::ContBearb->SpracheEinstellen();
        pfad->DatenAnzeigen(true);
        auto* fenster = Kavel::Instanz();
        ASSERT_TRUE(fenster);
        const QImage bild = fenster->grab().toImage();
        ASSERT_FALSE(bild.isNull());
        // Nothing of the page lies outside its panel.
        EXPECT_TRUE(QRect(QPoint(0, 0), seite->parentWidget()->size()).contains(seite->geometry()));
        if (!ordner.isEmpty()) {
            EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ordner) + QStringLiteral("/Kontur_%1.png").arg(spr)));
        }
    }
    ModContCls::Cfg.Spr = 0;
}

}
