// The neck page in the started program: reached from the group page's
// guitar-neck choice, it shows the converted neck; its tool button leads to
// the tool page in neck mode and back; the language switch reaches it.
#include "menus/MenuUmgebung.h"
#include "neck/HalsUmgebung.h"

#include "app/Kavel.h"
#include "app/KavelSeiten.h"
#include "model/ClassGitarrenHals.h"
#include "model/ClassVector.h"
#include "model/ClassWkz.h"
#include "pages/edit/Container_Gruppe.h"
#include "pages/edit/Container_Projekt.h"
#include "pages/nesting/Container_Nutzen.h"
#include "pages/special/Container_Gitarrenhals.h"
#include "pages/tools/Container_Werkz.h"
#include "view/ClassZeich.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

using namespace MenuTest;

namespace {

class HalsSeiteEinbau : public MenuFixture {};

TEST_F(HalsSeiteEinbau, GroupChoiceOpensThePageAndTheToolPageComesBack)
{
    Container_Menu& menu = MitProjektdatei();
    auto* seite = ModContCls::ContGH;
    ASSERT_TRUE(seite);
    auto* k = Kavel::Instanz();
    ASSERT_TRUE(k);
    EXPECT_EQ(seite->parentWidget(), k->PageMenu->widget(9));
    EXPECT_EQ(ModContCls::CZGHN->Canvas, seite->CanvNormal);
    EXPECT_EQ(ModContCls::CZGHQ->Canvas, seite->CanvQuerschnitt);
    // The switches are captioned from the start-up's language set-up on.
    EXPECT_EQ(seite->ButSchlichtSchrupp->Caption(), "Schlichten");

    auto prj = ModContCls::CPrj;
    ASSERT_TRUE(prj);
    auto radius = ModContCls::ClsWkz[4];
    HalsTest::ZweiProfile(*prj, 4);
    // The group page's special-function button, guitar neck chosen.
    auto* gruppe = ModContCls::ContGruppe;
    ASSERT_TRUE(gruppe);
    WaehleTag(3);
    Klick(gruppe->CButSpezWahl);
    ASSERT_EQ(prj->HatSpezFkt, 3) << mMeldungen.join(" | ").toStdString();
    EXPECT_EQ(menu.IndexButMenu(), 9);
    EXPECT_EQ(k->PageMenu->currentIndex(), 9);
    auto& h = *ModClass::CGH;
    EXPECT_EQ(seite->TextGesLaenge->text(), ModEingabe::Fmt2(prj->GroesseX()));
    EXPECT_EQ(seite->TextHalsLaenge->text(), ModEingabe::Fmt2(h.HalsLaenge));
    EXPECT_EQ(seite->LabKonturBreite[0]->text(), "40.00");
    EXPECT_EQ(seite->LabKonturBreite[1]->text(), "56.00");
    EXPECT_EQ(seite->ButWkzAuswahl->Caption(), radius->Name() + " ");
    EXPECT_EQ(seite->ButSchlichtSchrupp->Caption(), "Schlichten");
    EXPECT_FALSE(seite->CanvNormal->backdrop().isNull()) << "the plan view is drawn";
    EXPECT_FALSE(seite->CanvQuerschnitt->backdrop().isNull()) << "the cross section is drawn";

    // A field typed into recomputes the neck and the project page's size.
    mFenster->activateWindow();
    QApplication::processEvents();
    seite->TextGesLaenge->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), seite->TextGesLaenge);
    seite->TextGesLaenge->setText("+10");
    const int32_t gesamt = prj->GroesseX();
    seite->TextGesLaenge->clearFocus();
    EXPECT_EQ(prj->GroesseX(), gesamt + 10000);
    EXPECT_EQ(ModContCls::ContProjekt->TextPrjGroesse[0]->text(), ModEingabe::Fmt2(gesamt + 10000));

    // The tool button: the tool page in neck mode with the neck's tool.
    auto* wkz = ModContCls::ContWkz;
    ASSERT_TRUE(wkz);
    Klick(seite->CButWkzAuswahl);
    EXPECT_EQ(menu.IndexButMenu(), 4);
    EXPECT_EQ(wkz->Uebernehmen, 4);
    ASSERT_TRUE(ModContCls::CWkzWahl);
    EXPECT_EQ(ModContCls::CWkzWahl->WkzNr, 4);
    EXPECT_TRUE(wkz->ButUebernehmen->Enabled());

    // A plain cutter is refused, the tool page stays.
    auto fraeser = ModContCls::ClsWkz[2];
    fraeser->SetWkzTyp(1);
    wkz->WkzAuswahl(2);
    mMeldungen.clear();
    Klick(wkz->CButUebernehmen);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_EQ(mMeldungen[0], "Gitarrenhals kann nur mit Radius-Fräser bearbeitet werden !");
    EXPECT_EQ(menu.IndexButMenu(), 4);
    EXPECT_EQ(h.WkzNr(), 4);

    // Another ball cutter is taken over and the page shows it.
    auto zweiter = ModContCls::ClsWkz[6];
    zweiter->SetWkzTyp(3);
    zweiter->Radius = 2000;
    wkz->WkzAuswahl(6);
    Klick(wkz->CButUebernehmen);
    EXPECT_EQ(h.WkzNr(), 6);
    EXPECT_EQ(h.Rad, 2000);
    EXPECT_EQ(menu.IndexButMenu(), 9);
    EXPECT_EQ(seite->ButWkzAuswahl->Caption(), zweiter->Name() + " ");

    // The language switch reaches the page.
    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    Kavel::Seiten::SpracheEinstellen();
    EXPECT_EQ(seite->LabCap[0]->text(), "Guitar neck");
    // The switches follow the switch at once.
    EXPECT_EQ(seite->ButSchlichtSchrupp->Caption(), "Finish");

    // A picture of the page in both languages for a look by eye.
    const QByteArray ordner = qgetenv("KAVEL_BILDER");
    for (int32_t spr : {1, 0}) {
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
        Kavel::Seiten::SpracheEinstellen();
        seite->DatenAnzeigen(true);
        const QImage bild = mFenster->grab().toImage();
        ASSERT_FALSE(bild.isNull());
        if (!ordner.isEmpty()) {
            EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ordner) + QStringLiteral("/Hals_%1.png").arg(spr)));
        }
    }
}

}
