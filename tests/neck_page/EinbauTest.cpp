// The neck page in the started program: reached from the group page's
// guitar-neck choice, it shows the converted neck; its tool button leads to
// the tool page in neck mode and back; the language switch reaches it.
#include "menus/MenuUmgebung.h"
#include "neck/HalsUmgebung.h"

#include "app/Kavel.h"
#include "app/KavelSeiten.h"
#include "machine/ClassMaschine.h"
#include "model/ClassGitarrenHals.h"
#include "model/ClassVector.h"
#include "model/ClassWkz.h"
#include "pages/edit/Container_Gruppe.h"
#include "pages/edit/Container_Projekt.h"
#include "pages/milling/Container_FrsMenu.h"
#include "pages/nesting/Container_Nutzen.h"
#include "pages/special/Container_Gitarrenhals.h"
#include "pages/tools/Container_Werkz.h"
#include "view/ClassZeich.h"

#include <QApplication>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>

using namespace MenuTest;

namespace {

class HalsSeiteEinbau : public MenuFixture {
protected:
    // A neck made as the user makes it: two profiles, their middles `mitte`
    // above their ends, turned into a neck by the group page's guitar-neck
    // choice. The machine's travel takes the blank and the ball cutter turns,
    // so whatever the checks find is the neck's own.
    ModClass::ClassPrj& HalsUeberGruppenSeite(int32_t mitte)
    {
        MitProjektdatei();
        ModContCls::CMas->VerfahrWegMax = {1000000, 1000000, 200000};
        auto prj = ModContCls::CPrj;
        HalsTest::ZweiProfile(*prj, 4, mitte);
        ModContCls::ClsWkz[4]->DrehzUpm = 12000;
        WaehleTag(3);
        Klick(ModContCls::ContGruppe->CButSpezWahl);
        EXPECT_EQ(prj->HatSpezFkt, 3) << mMeldungen.join(" | ").toStdString();
        return *prj;
    }

    // A picture of the window for a look by eye (only when a folder is named).
    void Bild(const char* name)
    {
        if (const QByteArray ordner = qgetenv("KAVEL_BILDER"); !ordner.isEmpty()) {
            EXPECT_TRUE(mFenster->grab().save(QString::fromLocal8Bit(ordner) + u'/' + QLatin1String(name)
                                              + QStringLiteral(".png")));
        }
    }

    static bool Gemeldet(const QString& text)
    {
        return std::any_of(ModEingabe::Fehler.begin(), ModEingabe::Fehler.end(),
                           [&](const QString& e) { return e.section(u'\t', 1) == text; });
    }
};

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

// Drawn arched, the profiles give a neck the checks pass: the error button
// stays grey. The drawn profiles left the project with the conversion, and
// the window's path counter names the neck's path, the one path left.
TEST_F(HalsSeiteEinbau, AnArchedNeckPassesAndTheCounterNamesItsOnePath)
{
    HalsUeberGruppenSeite(18000);
    Container_Menu& menu = *ModContCls::ContMenu;
    auto* k = Kavel::Instanz();
    EXPECT_FALSE(k->ButFehler->Enabled()) << ModEingabe::Fehler.join(u'|').toStdString();
    EXPECT_EQ(menu.IndexButMenu(), 9);
    EXPECT_EQ(ModContCls::CAktPfad, ModClass::CGH->CPGH);
    EXPECT_TRUE(k->LabPfadNr->isVisibleTo(k));
    EXPECT_EQ(k->LabPfadNr->text(), QStringLiteral("Pfad    1 / 1"));
    EXPECT_FALSE(k->ButPfadBlaettern[0]->Enabled());
    EXPECT_FALSE(k->ButPfadBlaettern[1]->Enabled());
    Bild("Hals_Gewoelbt");
}

// Drawn hollow, the profiles send the cutter below the base board: the neck
// is a finding like any path cut deeper than its material, so the error
// button lights, the milling menu stays shut and the finding leads back to
// the neck page.
TEST_F(HalsSeiteEinbau, AHollowNeckCutsBelowItsMaterialAndTheRunDoesNotStart)
{
    ModClass::ClassPrj& prj = HalsUeberGruppenSeite(-18000);
    Container_Menu& menu = *ModContCls::ContMenu;
    auto& h = *ModClass::CGH;
    auto* k = Kavel::Instanz();
    EXPECT_GE(h.TiefsterSchnitt(), prj.GroesseZ);
    ASSERT_TRUE(k->ButFehler->Enabled());
    EXPECT_TRUE(Gemeldet(QStringLiteral("--- Tiefe größer als Materialhöhe ---")))
        << ModEingabe::Fehler.join(u'|').toStdString();
    const QString befund = QStringLiteral(" : Pfad 0 >> Gitarrenhals");
    ASSERT_TRUE(Gemeldet(befund)) << ModEingabe::Fehler.join(u'|').toStdString();
    Bild("Hals_Hohl");
    // The milling menu offers no job to start.
    menu.setIndexButMenu(3);
    ASSERT_TRUE(ModContCls::ContFrsMenu);
    for (const auto& b : ModContCls::ContFrsMenu->ButFrsMenu)
        EXPECT_FALSE(b->Enabled());

    // The finding opens the neck page, where the neck's sizes are set.
    menu.setIndexButMenu(1);
    mWahl = [&](const ModDiverses::PopupMenu& m) { return m.SucheText(befund); };
    Klick(k->CButFehler);
    EXPECT_EQ(menu.IndexButMenu(), 9);
    EXPECT_EQ(k->PageMenu->currentIndex(), 9);
    EXPECT_TRUE(k->ButFehler->Enabled()) << "the neck still cuts below its material";

    // A base board as deep as the hollow takes the cut: the finding goes.
    auto* seite = ModContCls::ContGH;
    mFenster->activateWindow();
    QApplication::processEvents();
    seite->TextUnterlageHoehe->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), seite->TextUnterlageHoehe);
    seite->TextUnterlageHoehe->setText(QStringLiteral("40"));
    seite->TextUnterlageHoehe->clearFocus();
    EXPECT_EQ(h.UnterlageHoehe, 40000);
    EXPECT_LT(h.TiefsterSchnitt(), prj.GroesseZ);
    EXPECT_FALSE(k->ButFehler->Enabled()) << ModEingabe::Fehler.join(u'|').toStdString();
}

}
