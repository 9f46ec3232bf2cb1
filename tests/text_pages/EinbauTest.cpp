// The text pages in the started main window: page 3 of the edit page with
// the text data page in its panel 0, the text tool mode, the error button's
// way to the text menu, and a picture of the pages in both languages.
#include "menus/MenuMitFonts.h"

#include "app/Kavel.h"
#include "pages/edit/Container_Text.h"
#include "pages/edit/Container_TextDaten.h"
#include "pages/edit/Container_TextWkz.h"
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
