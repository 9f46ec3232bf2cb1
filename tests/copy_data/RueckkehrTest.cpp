// The copy-data page in the started window: opened from the path data page
// or the contour page, its OK button leads back to that page and its tool.
#include "menus/MenuUmgebung.h"

#include "app/Container_Bearb.h"
#include "app/Container_PfadMenu.h"
#include "app/ModContCls.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/PfadTestHilfe.h"
#include "core/CfgSeiten.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"
#include "pages/edit/Container_Daten.h"
#include "pages/edit/Container_Kontur.h"
#include "pages/edit/Container_Kopieren.h"

#include <QStackedWidget>

using MenuTest::Klick;

namespace {

class KopierRueckkehr : public MenuTest::MenuFixture {};

TEST_F(KopierRueckkehr, OkReturnsToThePathPageItCameFrom)
{
    Container_Menu& m = MitProjektdatei();
    m.setIndexButMenu(1);
    auto* bearb = ModContCls::ContBearb;
    auto* pm = ModContCls::ContPfadMenu;
    auto* kop = ModContCls::ContKop;
    ASSERT_TRUE(bearb && pm && kop && ModContCls::ContDaten && ModContCls::ContKontur);
    ModContCls::Cfg.KpT = 0;

    struct Fall {
        int32_t seite;
        Canvas* knopf;
    };
    for (const Fall f : {Fall{0, ModContCls::ContDaten->CButKopieren}, Fall{1, ModContCls::ContKontur->CButKopieren},
                         Fall{0, ModContCls::ContDaten->CButKopieren}}) {
        SCOPED_TRACE(f.seite);
        bearb->setIndexBearbMenu(1);
        pm->setIndexPfadMenu(f.seite);
        const int64_t modus = ModDiverses::ZeichFkt;
        Klick(f.knopf);
        ASSERT_EQ(bearb->PageBearb->currentIndex(), 6) << "the copy page is shown";
        EXPECT_EQ(ModDiverses::ZeichFkt, 29);
        Klick(kop->CButFertig);
        EXPECT_EQ(bearb->PageBearb->currentIndex(), 1);
        EXPECT_EQ(bearb->PagePfad->currentIndex(), f.seite);
        EXPECT_EQ(ModDiverses::ZeichFkt, modus) << "the path page's own tool again";
    }
}


// The copy page beside the edit view during a window drag; the picture is
// written when KAVEL_BILDER names a folder.
TEST_F(KopierRueckkehr, WindowDragMarksPathsInTheStartedWindow)
{
    Container_Menu& m = MitProjektdatei();
    m.setIndexButMenu(1);
    auto& prj = *ModContCls::CPrj;
    prj.SetGroesseX(130000);
    prj.SetGroesseY(50000);
    for (int i = 1; i < 4; ++i) {
        ModContCls::ClsWkz[size_t(i)]->SetWkzTyp(1);
        ModContCls::ClsWkz[size_t(i)]->Farbe = i + 2;
    }
    const int32_t g = ModContCls::CAktGrp ? ModContCls::CAktGrp->GrpNr : 0;
    auto quelle = PfadTest::ProjektPfad(prj, g, 1, {{10000, 10000}, {40000, 10000}, {40000, 40000}, {10000, 10000}}, 1);
    std::vector<std::shared_ptr<ModClass::ClassPfad>> ziele;
    for (int i = 0; i < 4; ++i)
        ziele.push_back(PfadTest::ProjektPfad(prj, g, 1 + i % 2, {{60000 + 15000 * i, 15000}, {70000 + 15000 * i, 35000}}, 0));
    for (auto& p : prj.ClsPfad)
        p->BerechneFrsBahn();
    ModContCls::CAktPfad = quelle;
    ModContCls::Cfg.KpT = 1;
    ModDiverses::SekKopie.KopChk.fill(0);
    ModDiverses::SekKopie.KopChk[1] = 1;
    ModContCls::ContBearb->setIndexBearbMenu(1);
    ModContCls::ContPfadMenu->setIndexPfadMenu(0);
    Klick(ModContCls::ContDaten->CButKopieren);
    ASSERT_EQ(ModDiverses::ZeichFkt, 31);
    ModZeich::ZoomVoll();
    ModZeich::Anzeigen();

    auto* zeich = ModContCls::ContZeich;
    auto& z = *ModContCls::CZ;
    const QPoint von(z.mm2PixX(55000), z.mm2PixY(45000));
    const QPoint bis(z.mm2PixX(103000), z.mm2PixY(5000));
    zeich->CanvZeich_MouseMove(von.x(), von.y());
    // The hover pass fixes the window's corner; the drag pass marks into
    // the picture, which the next paint shows.
    zeich->CanvZeich->grab();
    EXPECT_EQ(ModContCls::ContKop->XApix, von.x());
    zeich->CanvZeich_MouseDown(von.x(), von.y(), false, false);
    zeich->CanvZeich_MouseDrag(bis.x(), bis.y());
    mFenster->grab();
    const QImage bild = mFenster->grab().toImage();
    EXPECT_TRUE(ziele[0]->Merker);
    EXPECT_TRUE(ziele[1]->Merker == false) << "the same tool only";
    EXPECT_TRUE(ziele[2]->Merker);
    const QByteArray ordner = qgetenv("KAVEL_BILDER");
    if (!ordner.isEmpty()) {
        EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ordner) + QStringLiteral("/Kopieren.png")));
    }
    zeich->CanvZeich_MouseUp(bis.x(), bis.y());
    EXPECT_EQ(ziele[0]->mWkzTiefe, quelle->mWkzTiefe);
    for (const auto& p : prj.ClsPfad)
        EXPECT_FALSE(p->Merker);
}

}

