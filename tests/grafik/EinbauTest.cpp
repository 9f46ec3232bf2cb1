// The graphic editor page in the started main window: panel 2 of the path
// panel, switched by the path sub-menu, with its tools on the edit view.
#include "menus/MenuUmgebung.h"

#include "app/Container_Menu.h"
#include "pages/edit/Container_Grafik.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/GrafikWkz.h"

#include <QGroupBox>
#include <QPainter>

using namespace MenuTest;

namespace {

class GrafikEinbau : public MenuFixture {
protected:
    void TearDown() override
    {
        GrafikWkz::ZustandLeeren();
        MenuFixture::TearDown();
    }
    // Hover (with its paint pass), press and release at a point in micrometres.
    static void Klicke(int32_t x, int32_t y)
    {
        auto* c = ModContCls::ContZeich;
        auto& z = *ModContCls::CZB;
        const int px = z.mm2PixX(x);
        const int py = z.mm2PixY(y);
        c->CanvZeich_MouseMove(px, py);
        Malen();
        c->CanvZeich_MouseDown(px, py, false, false);
        c->CanvZeich_MouseUp(px, py);
    }
    static void Malen()
    {
        auto* c = ModContCls::ContZeich;
        QImage bild(c->CanvZeich->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter g(&bild);
        c->CanvZeich_Paint(g);
    }
};

TEST_F(GrafikEinbau, PanelTwoOfThePathPanelDrawsOnTheEditView)
{
    Container_Menu& m = MitProjektdatei();
    auto* seite = ModContCls::ContGrafik;
    ASSERT_TRUE(seite);
    auto* bearb = ModContCls::ContBearb;
    EXPECT_EQ(seite->parentWidget(), bearb->PagePfad->widget(2));
    EXPECT_EQ(seite->pos(), QPoint(0, 0));

    m.setIndexButMenu(1);
    bearb->setIndexBearbMenu(1);
    seite->setIndexButGrafik(4);
    ModContCls::ContPfadMenu->CButPfadMenu_MouseUp(2);
    EXPECT_EQ(bearb->PagePfad->currentIndex(), 2);
    EXPECT_EQ(seite->IdxGrafik(), -1);
    EXPECT_EQ(ModDiverses::ZeichFkt, 0);
    // The edit page captions the page.
    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    bearb->SpracheEinstellen();
    EXPECT_EQ(seite->GrpHilfsLinie->title(), QStringLiteral("Guidelines"));
    ModContCls::Cfg.Spr = 0;
    ModEingabe::SpracheText();
    bearb->SpracheEinstellen();

    // The group-choice button opens the edit page's group choice.
    const size_t popups = mPopups.size();
    Klick(seite->CButGruppeWahl);
    EXPECT_EQ(mPopups.size(), popups + 1);

    Klick(seite->CIcoGrafik[0]);
    ASSERT_EQ(ModDiverses::ZeichFkt, 2);
    auto prj = ModContCls::CPrj;
    ASSERT_TRUE(prj);
    const size_t vorher = prj->ClsPfad.size();
    const int32_t gx = prj->GroesseX();
    const int32_t gy = prj->GroesseY();
    prj->HilfLin[0][0] = gy / 2;
    seite->DatenAnzeigen();
    Klicke(gx / 5, gy / 5);
    Klicke(gx * 3 / 5, gy / 5);
    Klicke(gx * 3 / 5, gy * 7 / 10);
    ASSERT_EQ(prj->ClsPfad.size(), vorher + 1);
    EXPECT_EQ(prj->ClsPfad.back()->LastVec(), 2);
    EXPECT_FALSE(GrafikWkz::Linie.LinAnf);
    // The pointer away from the last point: the rubber segment is pending.
    auto& z = *ModContCls::CZB;
    ModContCls::ContZeich->CanvZeich_MouseMove(z.mm2PixX(gx / 4), z.mm2PixY(gy * 4 / 5));

    const QByteArray ordner = qgetenv("KAVEL_BILDER");
    for (int32_t spr : {0, 1}) {
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
        bearb->SpracheEinstellen();
        const QImage bild = mFenster->grab().toImage();
        ASSERT_FALSE(bild.isNull());
        if (!ordner.isEmpty()) {
            EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ordner) + QStringLiteral("/Grafik_%1.png").arg(spr)));
        }
    }
    ModContCls::Cfg.Spr = 0;
}

}
