// In the started main window: the checks judge the project as it stands
// after a change that moves a tool path, typed where the user types it, and
// "Fräsen" follows them both ways.
#include "menus/MenuUmgebung.h"

#include "model/PfadTestHilfe.h"

#include "app/Kavel.h"
#include "app/KavelSeiten.h"
#include "machine/ClassMaschine.h"
#include "model/ClassMinMax.h"
#include "model/ClassWkz.h"
#include "pages/edit/Container_Daten.h"
#include "pages/tools/Container_Werkz.h"
#include "pages/tools/Container_WkzDaten.h"

#include <QApplication>
#include <QLineEdit>
#include <functional>

using namespace MenuTest;

namespace {

class Frisch : public MenuFixture {
protected:
    static bool Gemeldet(const QString& text)
    {
        for (const QString& e : ModEingabe::Fehler)
            if (e.contains(text))
                return true;
        return false;
    }
};

// A square from 4 to 26 mm on a 30 x 30 mm material, milled outside by a
// 3 mm cutter with 0.2 mm left for the finishing pass: its milled area ends
// 0.8 mm inside the material's edges. More left for finishing, or a thicker
// cutter, pushes it beyond them: the finding comes at once, "Fräsen" turns
// grey, and both go again when the value is taken back.
TEST_F(Frisch, AChangedToolPathIsJudgedAsItNowLies)
{
    Container_Menu& menu = MitProjektdatei();
    auto prj = ModContCls::CPrj;
    auto* k = Kavel::Instanz();
    ASSERT_TRUE(prj && k && ModContCls::ContDaten && ModContCls::ContWkzDat);
    ModContCls::CMas->VerfahrWegMax = {1000000, 1000000, 200000};
    // No board: the milling page is the simulation, open once nothing is found.
    ModDiverses::Demo = true;
    auto& w = *ModContCls::ClsWkz[1];
    w.SetWkzTyp(1);
    w.Radius = 1500;
    w.DrehzUpm = 12000;
    w.VorgTiefe = 2000;
    w.VorgSchlichtXY = 200;
    prj->ClsPfad.clear();
    prj->SetGroesseX(30000);
    prj->SetGroesseY(30000);
    prj->GroesseZ = 10000;
    auto pfad = PfadTest::ProjektPfad(*prj, 0, 1, {{4000, 4000}, {26000, 4000}, {26000, 26000}, {4000, 26000}, {4000, 4000}}, 1);
    pfad->WkzFrsPos = 1;
    ModContCls::CAktPfad = pfad;
    prj->Refresh();
    ModClass::PrjTesten();
    const QString ausserhalb = QStringLiteral("--- Projekt/Gruppe außerhalb Material ---");
    ASSERT_FALSE(k->ButFehler->Enabled()) << ModEingabe::Fehler.join(u'|').toStdString();
    ASSERT_TRUE(menu.ButMenu[3]->Enabled());
    const int32_t links = prj->ClsGrp[0]->CDimFrsBahn->Links;
    ASSERT_GT(links, 0);
    ASSERT_LT(links, 4000 - 2 * 1500) << "milled outside the square";

    struct Fall {
        const char* name;
        std::function<QLineEdit*()> feld; // shows the field's page
        QString weiter, zurueck;
        const char* bild;
    };
    const Fall faelle[] = {
        {"finishing allowance on the path's data page",
         [&] {
             menu.setIndexButMenu(1);
             ModContCls::ContBearb->setIndexBearbMenu(1);
             Kavel::Seiten::PfadMenu(0);
             return ModContCls::ContDaten->TextDatSchlichtXY;
         },
         QStringLiteral("2"), QStringLiteral("0.2"), "Frisch_Schlichten"},
        {"the cutter's diameter on the tool page",
         [&] {
             menu.setIndexButMenu(4);
             ModContCls::ContWkz->setIndexButWkzMenu(0);
             Kavel::Seiten::Hooks.Werkz.WkzAuswahl(1);
             return ModContCls::ContWkzDat->TextDatDurchm;
         },
         QStringLiteral("6"), QStringLiteral("3"), "Frisch_Durchmesser"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QLineEdit* feld = f.feld();
        ASSERT_TRUE(feld && feld->isVisibleTo(mFenster.get()));
        FeldTippen(feld, f.weiter);
        EXPECT_LT(prj->ClsGrp[0]->CDimFrsBahn->Links, 0);
        EXPECT_TRUE(Gemeldet(ausserhalb)) << ModEingabe::Fehler.join(u'|').toStdString();
        EXPECT_TRUE(k->ButFehler->Enabled());
        EXPECT_FALSE(menu.ButMenu[3]->Enabled()) << "no milling beyond the material";
        FensterBild(*mFenster, f.bild);
        FeldTippen(feld, f.zurueck);
        EXPECT_EQ(prj->ClsGrp[0]->CDimFrsBahn->Links, links);
        EXPECT_FALSE(k->ButFehler->Enabled()) << ModEingabe::Fehler.join(u'|').toStdString();
        EXPECT_TRUE(menu.ButMenu[3]->Enabled()) << "milling opens again without a reopen";
    }
}

}
