// The edit view in the started main window follows the window's size at
// once: a larger window shows the drawing larger, a smaller one shows all of
// it again, without another page being opened in between.
#include "menus/MenuUmgebung.h"

#include "app/Container_Menu.h"
#include "app/Kavel.h"
#include "model/ClassMinMax.h"
#include "model/ClassPrj.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

#include <QCoreApplication>

using namespace MenuTest;

namespace {

class AnsichtGroesse : public MenuFixture {};

TEST_F(AnsichtGroesse, EditViewTakesTheCanvasSizeAtOnce)
{
    Container_Menu& m = MitProjektdatei();
    m.setIndexButMenu(1);
    ASSERT_TRUE(ModZeich::AnzeigeEnabled);
    Canvas* c = ModContCls::ContZeich->CanvZeich;
    ASSERT_TRUE(c->isVisible());
    const auto z = ModContCls::CZB;
    const auto prj = ModContCls::CPrj;
    ASSERT_TRUE(z && prj);
    const QSize start = mFenster->size();
    struct Fall {
        const char* name;
        QSize fenster;
    };
    const Fall faelle[] = {
        {"maximised", start + QSize(600, 300)},
        {"shrunk back", start},
        {"wider only", start + QSize(400, 0)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        mFenster->resize(f.fenster);
        QCoreApplication::processEvents();
        ASSERT_EQ(mFenster->size(), f.fenster);
        const int w = c->width();
        const int h = c->height();
        // The picture is drawn for the canvas as it is now.
        EXPECT_EQ(z->PicZeich.size(), c->size());
        EXPECT_EQ(c->backdrop().size(), c->size());
        // The window of the view fills the canvas in one direction and fits
        // in the other: the whole project is seen, nothing is cut off.
        const auto& fenster = *z->CDimFenster;
        const int links = z->mm2PixX(fenster.Links);
        const int rechts = z->mm2PixX(fenster.Rechts);
        const int oben = z->mm2PixY(fenster.Oben);
        const int unten = z->mm2PixY(fenster.Unten);
        EXPECT_GE(links, -1);
        EXPECT_LE(rechts, w + 1);
        EXPECT_GE(oben, -1);
        EXPECT_LE(unten, h + 1);
        EXPECT_TRUE(rechts - links >= w - 3 || unten - oben >= h - 3)
            << "window " << links << ".." << rechts << " x " << oben << ".." << unten << " on " << w << " x " << h;
        EXPECT_LE(z->mm2PixX(prj->GroesseX()), w);
        EXPECT_GE(z->mm2PixY(prj->GroesseY()), 0);
    }
}

}
