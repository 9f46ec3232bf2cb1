// The text pages in the started main window: page 3 of the edit page with
// the text data page in its panel 0, the text tool mode, the error button's
// way to the text menu, a picture of the pages in both languages, and a text
// left without a tool.
#include "menus/MenuMitFonts.h"

#include "app/Kavel.h"
#include "app/KavelSeiten.h"
#include "core/ModEingabe.h"
#include "machine/ClassMaschine.h"
#include "model/ClassWkz.h"
#include "pages/edit/Container_Text.h"
#include "pages/edit/Container_TextDaten.h"
#include "pages/edit/Container_TextWkz.h"
#include "pages/tools/Container_Werkz.h"
#include "text/ClassText.h"
#include "view/Container_Zeich.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>

using namespace MenuTest;

namespace {

// The program folder gets the committed fonts.
class Einbau : public MenuMitFonts {};

void Tippen(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &e);
    }
}

}

TEST_F(Einbau, TextPagesInTheEditPage)
{
    MitProjektdatei();
    auto* text = ModContCls::ContText;
    auto* daten = ModContCls::ContTextDaten;
    ASSERT_TRUE(text);
    ASSERT_TRUE(daten);
    auto* bearb = ModContCls::ContBearb;
    EXPECT_EQ(text->parentWidget(), bearb->PageBearb->widget(3));
    EXPECT_EQ(daten->parentWidget(), text->PageText->widget(0));
    ASSERT_TRUE(ModContCls::ContTextWkz);
    EXPECT_EQ(ModContCls::ContTextWkz->parentWidget(), text->PageText->widget(1));
    EXPECT_FALSE(ModContCls::ClsFont.empty());

    // The edit page's text button shows the text menu and the move tool.
    ModContCls::ContMenu->setIndexButMenu(1);
    Klick(bearb->CButBearbMenu[3]);
    EXPECT_EQ(bearb->PageBearb->currentIndex(), 3);
    EXPECT_EQ(ModDiverses::ZeichFkt, 35);
    ASSERT_TRUE(ModContCls::ContZeich);
    EXPECT_TRUE(ModContCls::ContZeich->FktText);
    EXPECT_TRUE(ModContCls::ContZeich->FktTextSortBeliebig);

    // A text made and typed in the window.
    mFenster->show();
    mFenster->activateWindow();
    QApplication::setActiveWindow(mFenster.get());
    Klick(daten->CButNeu);
    EXPECT_TRUE(daten->TextTxt->hasFocus());
    ASSERT_EQ(ModContCls::CPrj->LastText(), 0);
    Tippen(daten->TextTxt, QStringLiteral("Kavel"));
    daten->TextTxt->clearFocus();
    EXPECT_EQ(ModContCls::CAktText->Txt, QStringLiteral("Kavel"));

    // The error button's step "T1" leads to the text menu's second tab.
    mFenster->FehlerWahlAusfuehren(QStringLiteral("H1 B3 T1"));
    EXPECT_EQ(text->PageText->currentIndex(), 1);
    mFenster->FehlerWahlAusfuehren(QStringLiteral("H1 B3 T0"));
    EXPECT_EQ(text->PageText->currentIndex(), 0);

    // Pictures of the window in both languages (only when a folder is named).
    const QByteArray ordner = qgetenv("KAVEL_BILDER");
    for (int32_t spr : {0, 1}) {
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
        bearb->SpracheEinstellen();
        EXPECT_EQ(text->ButTextMenu[0]->Caption(), spr == 0 ? QStringLiteral("Daten") : QStringLiteral("Data"));
        ModContCls::CAktText->DatenAnzeigen(true);
        const QImage bild = mFenster->grab().toImage();
        ASSERT_FALSE(bild.isNull());
        if (!ordner.isEmpty()) {
            EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ordner) + QStringLiteral("/TextSeiten_%1.png").arg(spr)));
        }
    }
    ModContCls::Cfg.Spr = 0;
}

// A text whose tool is "0 Kontur", the tool a first new text starts with,
// would be left uncut: a finding under the no-tool heading, in both
// languages, that keeps the milling page shut and leads to the text's tool
// page with that text current. A contour tool of the table (drawn, not
// milled) is a tool, and chosen there it clears the finding.
TEST_F(Einbau, ATextWithoutAToolIsAFindingThatLeadsToItsToolPage)
{
    Container_Menu& m = MitProjektdatei();
    Kavel::Kavel& k = *mFenster;
    k.resize(1280, 800);
    k.show();
    k.activateWindow();
    QApplication::setActiveWindow(&k);
    auto prj = ModContCls::CPrj;
    prj->SetGroesseX(300000);
    prj->SetGroesseY(200000);
    prj->GroesseZ = 10000;
    ASSERT_TRUE(ModContCls::CMas && ModContCls::ContWkz);
    ModContCls::CMas->VerfahrWegMax = {1000000, 1000000, 200000};
    ModContCls::ClsWkz[7]->SetWkzTyp(0);
    // No board: the milling page is the simulation, open to a project
    // without findings.
    ModDiverses::Demo = true;
    auto* bearb = ModContCls::ContBearb;
    auto* text = ModContCls::ContText;
    auto* daten = ModContCls::ContTextDaten;
    auto* wkz = ModContCls::ContTextWkz;
    ASSERT_TRUE(bearb && text && daten && wkz);
    Klick(m.CButMenu[1]);
    Klick(bearb->CButBearbMenu[3]);

    // Two new texts; the second gets the contour tool of the table on its
    // tool page, the first keeps the tool it started with.
    const auto neu = [&](const QString& txt) {
        Klick(daten->CButNeu);
        Tippen(daten->TextTxt, txt);
        daten->TextTxt->clearFocus();
    };
    const auto werkzeug = [&](int32_t nr) {
        Klick(text->CButTextMenu[1]);
        Klick(wkz->CButWkzAuswahl);
        ASSERT_EQ(Kavel::Seiten::HauptMenuIndex(), 4);
        ModContCls::ContWkz->WkzAuswahl(nr);
        Klick(ModContCls::ContWkz->CButUebernehmen);
        ASSERT_EQ(Kavel::Seiten::HauptMenuIndex(), 1);
    };
    neu(QStringLiteral("ohne"));
    neu(QStringLiteral("Kontur"));
    ASSERT_NO_FATAL_FAILURE(werkzeug(7));
    ASSERT_EQ(prj->LastText(), 1);
    const auto ohne = prj->ClsText[0];
    ASSERT_EQ(ohne->Txt, QStringLiteral("ohne"));
    ASSERT_EQ(ohne->WkzNr(), 0);
    ASSERT_EQ(prj->ClsText[1]->WkzNr(), 7);

    for (int32_t spr : {0, 1}) {
        SCOPED_TRACE(spr);
        // The language chosen on the settings icon.
        WaehleTag(10 + spr);
        Maus(m.CanvEinstell, QEvent::MouseButtonPress);
        mWahl = nullptr;
        ASSERT_EQ(ModContCls::Cfg.Spr, spr);
        QStringList liste;
        for (const QString& e : ModEingabe::FehlerUndHinweise())
            liste << e.section(u'\t', 1);
        EXPECT_EQ(liste, (QStringList{spr == 0 ? QStringLiteral("--- Kein Werkzeug ---") : QStringLiteral("--- No tool ---"),
                                      QStringLiteral("Text : ohne")}));
        EXPECT_TRUE(k.ButFehler->Enabled());
        EXPECT_FALSE(m.ButMenu[3]->Enabled());
        Klick(m.CButMenu[3]);
        EXPECT_NE(k.PageMenu->currentIndex(), 3) << "the milling page stays shut";

        // The finding opens the text's tool page with that text current.
        WaehleText(QStringLiteral("Text : ohne"));
        Klick(k.CButFehler);
        mWahl = nullptr;
        EXPECT_EQ(m.IndexButMenu(), 1);
        EXPECT_EQ(bearb->IndexBearbMenu(), 3);
        EXPECT_EQ(text->PageText->currentIndex(), 1);
        EXPECT_EQ(ModContCls::CAktText, ohne);
        EXPECT_EQ(wkz->ButWkzAuswahl->Caption(), ModContCls::ClsWkz[0]->Name());
        FensterBild(k, spr == 0 ? "text_ohne_werkzeug_de" : "text_ohne_werkzeug_en");
    }

    // The contour tool chosen there: no finding, and "Fräsen" opens.
    ASSERT_NO_FATAL_FAILURE(werkzeug(7));
    EXPECT_FALSE(ModEingabe::FehlerGelistet()) << ModEingabe::Fehler.join(u'|').toStdString();
    EXPECT_TRUE(m.ButMenu[3]->Enabled());
    ModContCls::Cfg.Spr = 0;
}
