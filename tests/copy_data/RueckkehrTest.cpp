// The copy-data page in the started window: opened from the path data page
// or the contour page, its OK button leads back to that page and its tool.
#include "menus/MenuUmgebung.h"

#include "app/Container_Bearb.h"
#include "app/Container_PfadMenu.h"
#include "app/ModContCls.h"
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

}
