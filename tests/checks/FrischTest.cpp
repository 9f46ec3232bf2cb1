// In the started main window: the checks judge the project as it stands
// after a change that moves a tool path, typed where the user types it, and
// "Fräsen" follows them both ways.
#include "menus/MenuMitFonts.h"

#include "model/PfadTestHilfe.h"

#include "app/Kavel.h"
#include "app/KavelSeiten.h"
#include "machine/ClassMaschine.h"
#include "model/ClassMinMax.h"
#include "model/ClassWkz.h"
#include "text/ClassText.h"
#include "pages/edit/Container_Daten.h"
#include "pages/edit/Container_Text.h"
#include "pages/edit/Container_TextDaten.h"
#include "pages/edit/Container_TextWkz.h"
#include "pages/tools/Container_Werkz.h"
#include "pages/tools/Container_WkzDaten.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>

using namespace MenuTest;

namespace {

// No board: the milling page is the simulation, open once nothing is found.
// Tool 1 a 3 mm cutter, the project 30 x 30 x 10 mm without paths, the
// travel far larger.
void FraeserAufMaterial(ModClass::ClassPrj& prj)
{
    ModContCls::CMas->VerfahrWegMax = {1000000, 1000000, 200000};
    ModDiverses::Demo = true;
    auto& w = *ModContCls::ClsWkz[1];
    w.SetWkzTyp(1);
    w.Radius = 1500;
    w.DrehzUpm = 12000;
    w.VorgTiefe = 2000;
    prj.ClsPfad.clear();
    prj.SetGroesseX(30000);
    prj.SetGroesseY(30000);
    prj.GroesseZ = 10000;
}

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
    FraeserAufMaterial(*prj);
    ModContCls::ClsWkz[1]->VorgSchlichtXY = 200;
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

namespace {

// The started window with the committed fonts, for a text typed on its page.
class NurGezeichnet : public MenuMitFonts {};

// A path or text to be drawn but not milled gets a contour tool of the
// table: the run cuts nothing of it, so lying off the material is no
// finding, and "Fräsen" stays open. Given a cutter again, the same path or
// text is a finding at once. Each tool is chosen as the user chooses it:
// the tool button of the path's or the text's page, the tool, "Übernehmen".
TEST_F(NurGezeichnet, WhatTheRunDoesNotCutIsNotJudgedAgainstTheMaterial)
{
    Container_Menu& menu = MitProjektdatei();
    Kavel::Kavel& k = *mFenster;
    k.show();
    k.activateWindow();
    QApplication::setActiveWindow(&k);
    auto prj = ModContCls::CPrj;
    ASSERT_TRUE(prj && ModContCls::ContDaten && ModContCls::ContWkz && ModContCls::ContText
                && ModContCls::ContTextDaten && ModContCls::ContTextWkz);
    FraeserAufMaterial(*prj);
    constexpr int32_t Kontur = 7;
    ModContCls::ClsWkz[Kontur]->SetWkzTyp(0);
    // A square milled inside the material, and one drawn beside it.
    PfadTest::ProjektPfad(*prj, 0, 1, {{4000, 4000}, {26000, 4000}, {26000, 26000}, {4000, 26000}, {4000, 4000}}, 1);
    auto daneben = PfadTest::ProjektPfad(
        *prj, 0, 1, {{40000, 4000}, {60000, 4000}, {60000, 26000}, {40000, 26000}, {40000, 4000}}, 1);
    prj->Refresh();

    // A text typed beside the material, on its data page.
    Klick(menu.CButMenu[1]);
    Klick(ModContCls::ContBearb->CButBearbMenu[3]);
    auto* daten = ModContCls::ContTextDaten;
    Klick(daten->CButNeu);
    for (QChar c : QStringLiteral("AB")) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(daten->TextTxt, &e);
    }
    daten->TextTxt->clearFocus();
    FeldTippen(daten->TextPosX, QStringLiteral("40"));
    FeldTippen(daten->TextPosY, QStringLiteral("10"));
    ASSERT_EQ(prj->ClsText.size(), 1u);
    const auto text = prj->ClsText[0];
    ASSERT_EQ(text->Txt, QStringLiteral("AB"));

    const auto pfadWkz = [&](int32_t nr) {
        menu.setIndexButMenu(1);
        ModContCls::ContBearb->setIndexBearbMenu(1);
        ModContCls::CAktPfad = daneben;
        Kavel::Seiten::PfadMenu(0);
        Klick(ModContCls::ContDaten->CButWkzAuswahl);
        ASSERT_EQ(Kavel::Seiten::HauptMenuIndex(), 4);
        ModContCls::ContWkz->WkzAuswahl(nr);
        Klick(ModContCls::ContWkz->CButUebernehmen);
        ASSERT_EQ(daneben->WkzNr(), nr);
    };
    const auto textWkz = [&](int32_t nr) {
        menu.setIndexButMenu(1);
        Klick(ModContCls::ContBearb->CButBearbMenu[3]);
        ModContCls::CAktText = text;
        Klick(ModContCls::ContText->CButTextMenu[1]);
        Klick(ModContCls::ContTextWkz->CButWkzAuswahl);
        ASSERT_EQ(Kavel::Seiten::HauptMenuIndex(), 4);
        ModContCls::ContWkz->WkzAuswahl(nr);
        Klick(ModContCls::ContWkz->CButUebernehmen);
        ASSERT_EQ(text->WkzNr(), nr);
    };
    ASSERT_NO_FATAL_FAILURE(textWkz(1));

    const QString gruppe = QStringLiteral("--- Projekt/Gruppe außerhalb Material ---");
    const QString textKopf = QStringLiteral("--- Text außerhalb Material ---");
    struct Fall {
        const char* was;
        std::function<void()> aendern;
        QStringList befunde; // the headings of the error list
        const char* bild;
    };
    const Fall faelle[] = {
        {"both cut: the square beside the material is the first finding", [] {}, {gruppe}, "NurGezeichnet_BeideGeschnitten"},
        {"the square drawn only: the text is", [&] { pfadWkz(Kontur); }, {textKopf}, "NurGezeichnet_Text"},
        {"both drawn only: no finding", [&] { textWkz(Kontur); }, {}, "NurGezeichnet_Beide"},
        {"the square cut again", [&] { pfadWkz(1); }, {gruppe}, "NurGezeichnet_Quadrat"},
        {"the text cut again, the square drawn", [&] {
             pfadWkz(Kontur);
             textWkz(1);
         },
         {textKopf}, "NurGezeichnet_TextWieder"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_NO_FATAL_FAILURE(f.aendern());
        QStringList koepfe;
        for (const QString& e : ModEingabe::Fehler)
            if (e.section(u'\t', 1).startsWith(QStringLiteral("---")))
                koepfe << e.section(u'\t', 1);
        EXPECT_EQ(koepfe, f.befunde) << ModEingabe::Fehler.join(u'|').toStdString();
        EXPECT_EQ(k.ButFehler->Enabled(), !f.befunde.isEmpty());
        EXPECT_EQ(menu.ButMenu[3]->Enabled(), f.befunde.isEmpty());
        menu.setIndexButMenu(1);
        ModContCls::ContBearb->setIndexBearbMenu(0);
        AllesMalen();
        FensterBild(k, f.bild);
    }
}

}
