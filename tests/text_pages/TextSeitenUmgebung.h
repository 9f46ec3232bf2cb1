#pragma once
// The text menu and the text data page on their own, beside a drawing editor
// whose canvas is the edit view: a project of 100 x 50 mm, the six committed
// fonts loaded, message boxes and popups answered by the test and recorded.
#include "text/FontTestHilfe.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "app/ModFarben.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ClassStdIcon.h"
#include "core/FeldDrop.h"
#include "core/HilfeDrop.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/PopupMenu.h"
#include "model/ClassGruppe.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/PrjSeiten.h"
#include "pages/edit/Container_Text.h"
#include "pages/edit/Container_TextDaten.h"
#include "pages/edit/TextWerkzeuge.h"
#include "text/ClassFont.h"
#include "text/ClassText.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace TextSeitenTest {

inline void Maus(QWidget* w, QEvent::Type typ, QPoint p = QPoint(5, 5))
{
    const Qt::MouseButtons knoepfe = typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(typ, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, knoepfe, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

inline void Klick(QWidget* w, QPoint p = QPoint(5, 5))
{
    Maus(w, QEvent::MouseButtonPress, p);
    Maus(w, QEvent::MouseButtonRelease, p);
}

// A key as the keyboard gives it: returns whether the field took it (the
// event was accepted by the page's filter or by the field).
inline void Taste(QWidget* w, int key, const QString& text = QString())
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &e);
}

inline void Tippen(QWidget* w, const QString& text)
{
    for (QChar c : text)
        Taste(w, 0, QString(c));
}

struct Frage {
    QString Text;
    QString Titel;
    QStringList Knoepfe;
};

class TextSeitenFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Zuruecksetzen();
        // A drop into a field reaches it as in the program.
        ModEingabe::FeldDropInstallieren();
        mAlteFonts = ModContCls::ClsFont;
        mAlterFontPfad = ModDiverses::AppFontPath;
        mAlterHook = ModDiverses::FontAnhaengen;
        ModContCls::ClsFont.clear();
        ModDiverses::AppFontPath = FontTest::FontOrdner();
        ModDiverses::FontAnhaengen = ModText::FontAnhaengen;
        for (const QString& name : FontTest::FontNamen)
            ModDiverses::FontLaden(name);
        ASSERT_EQ(ModContCls::ClsFont.size(), 6u);

        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
        ModDiverses::ColWhite = FarbeAlpha(255, 255, 255, 254);
        ModContCls::FarbenInit();
        ModClass::WkzTabelleErstellen();
        for (int nr : {1, 2, 3}) {
            Wkz(nr).SetWkzTyp(1);
            Wkz(nr).Radius = 250;
            Wkz(nr).VorgTiefe = 300;
        }
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
        Prj().SetGroesseX(100000);
        Prj().SetGroesseY(50000);
        Prj().GroesseZ = 10000;
        ModContCls::CAktGrp = Prj().ClsGrp.front();
        ModContCls::CAktPfad = std::make_shared<ModClass::ClassPfad>();
        ModContCls::CAktText = std::make_shared<ModText::ClassText>();

        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            Frage f{box.text(), box.windowTitle(), {}};
            const auto knoepfe = box.buttons();
            QAbstractButton* antwort = nullptr;
            for (QAbstractButton* b : knoepfe) {
                f.Knoepfe << b->text();
                if (box.buttonRole(b) == (mJa ? QMessageBox::AcceptRole : QMessageBox::RejectRole))
                    antwort = b;
            }
            mFragen.push_back(f);
            return antwort;
        };
        ModDiverses::PopupAntwort = [this](const ModDiverses::PopupMenu& m) -> const ModDiverses::PopupEintrag* {
            mPopups.push_back(m);
            if (!mWahl)
                return nullptr;
            for (const auto* e : m.AlleEintraege())
                if (e->Tag == *mWahl)
                    return e;
            return nullptr;
        };

        mFenster = std::make_unique<QWidget>();
        mFenster->resize(1000, 520);
        mZeich = new Container_Zeich(mFenster.get());
        mZeich->setGeometry(130, 0, 801, 401);
        mZeich->Event_Opening();
        ModContCls::ContZeich = mZeich;
        mZ = std::make_shared<ModClass::ClassZeich>();
        mZ->Canvas = mZeich->CanvZeich;
        ModContCls::CZB = mZ;
        ModContCls::CZ = mZ;
        ModZeich::Seiten.PosFeld = [this](int32_t i, const QString& t, bool) {
            if (i >= 0 && i <= 1)
                mPosFeld[size_t(i)] = t;
        };
        // The edit page shows the text menu.
        ModZeich::Seiten.IndexButMenu = [] { return 1; };
        ModZeich::Seiten.IndexBearbMenu = [] { return 3; };
        ModZeich::Anbinden();
        ModZeich::AnzeigeEnabled = true;

        mText = new Container_Text(mFenster.get());
        ModContCls::ContText = mText;
        mText->move(0, 0);
        mText->Event_Opening();
        mDaten = new Container_TextDaten(mText->PageText->widget(0));
        ModContCls::ContTextDaten = mDaten;
        mDaten->move(0, 0);
        mDaten->Event_Opening();
        mText->SpracheEinstellen();
        Prj().TextVorhanden();
        ModContCls::CAktText->DatenAnzeigen(true);
        mFenster->show();
        mFenster->activateWindow();
        QApplication::setActiveWindow(mFenster.get());
        // The whole sheet in view: 100 x 50 mm on 800 x 400 pixels.
        Fenster(0, 100000, 0, 50000);
        ModDiverses::ZeichFkt = 35;
        ModDiverses::PrjGeandert = false;
    }

    void TearDown() override
    {
        if (auto* f = QApplication::focusWidget())
            f->clearFocus();
        mFenster.reset();
        ModContCls::ClsFont = mAlteFonts;
        ModDiverses::AppFontPath = mAlterFontPfad;
        ModDiverses::FontAnhaengen = mAlterHook;
        Zuruecksetzen();
    }

    static void Zuruecksetzen()
    {
        KeyState::AlleLoesen();
        Kavel::Seiten::Hooks = {};
        ModText::TextSeiten.TextAnzeigen.Leeren();
        ModClass::PrjSeiten = ModClass::PrjSeitenHooks{};
        ModZeich::Seiten = ModZeich::SeitenHooks{};
        ModZeich::ZeichPar = {};
        ModZeich::AnzeigeEnabled = false;
        ModDiverses::MsgAntwort = nullptr;
        ModDiverses::PopupAntwort = nullptr;
        ModContCls::CPrj.reset();
        ModContCls::CAktGrp.reset();
        ModContCls::CAktPfad.reset();
        ModContCls::CAktText.reset();
        ModContCls::CZ.reset();
        ModContCls::CZB.reset();
        ModContCls::ContZeich = nullptr;
        ModContCls::ContText = nullptr;
        ModContCls::ContTextDaten = nullptr;
        ModContCls::Cfg = CfgStruct{};
        ModDiverses::FilePrj.clear();
        ModDiverses::ZeichFkt = 0;
        ModDiverses::KeyFokus = false;
        ModDiverses::PrjGeandert = false;
        ModDiverses::TimerAutoSave.Enabled(false);
        ModDiverses::KeyStrCR = QStringLiteral("\r");
    }

    ModClass::ClassPrj& Prj() { return *ModContCls::CPrj; }
    ModClass::ClassZeich& Z() { return *mZ; }
    Container_TextDaten& D() { return *mDaten; }
    Container_Text& T() { return *mText; }
    static ModClass::ClassWkz& Wkz(int nr) { return *ModContCls::ClsWkz[size_t(nr)]; }
    static std::shared_ptr<ModText::ClassText> Akt() { return ModContCls::CAktText; }

    void Fenster(int32_t l, int32_t r, int32_t u, int32_t o)
    {
        mZ->CDimFenster->Links = l;
        mZ->CDimFenster->Rechts = r;
        mZ->CDimFenster->Unten = u;
        mZ->CDimFenster->Oben = o;
        mZ->Z_Starten();
        mZ->Z_Fertig();
    }

    // A project text made with the New button, then given these values.
    std::shared_ptr<ModText::ClassText> NeuerText(const QString& txt, int32_t x, int32_t y, int32_t wkz = 0)
    {
        Klick(D().CButNeu);
        auto t = Akt();
        EXPECT_TRUE(D().TextTxt->hasFocus());
        D().TextTxt->clearFocus();
        t->Txt = txt;
        t->Pos = {x, y};
        t->SetWkzNr(wkz);
        Prj().TextGruppeNeu(*t);
        T().NeuBerechnen();
        return t;
    }

    bool Fokus(QWidget* w)
    {
        w->setFocus(Qt::OtherFocusReason);
        return w->hasFocus();
    }

    // Types a text into a value field and commits it through the loss of focus.
    void Eingabe(QLineEdit* feld, const QString& text)
    {
        ASSERT_TRUE(Fokus(feld));
        feld->setText(text);
        feld->clearFocus();
    }

    // The pixel of a project point on the edit canvas.
    QPoint Pixel(int32_t x, int32_t y) const { return {mZ->mm2PixX(x), mZ->mm2PixY(y)}; }

    // One paint pass of the edit canvas into a picture of the view.
    QImage Malen()
    {
        QImage b = mZ->PicZeich.isNull() ? QImage(800, 400, QImage::Format_ARGB32_Premultiplied)
                                         : mZ->PicZeich.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (mZ->PicZeich.isNull())
            b.fill(Qt::white);
        QPainter g(&b);
        mZeich->CanvZeich_Paint(g);
        return b;
    }
    void Schweben(QPoint p)
    {
        mZeich->CanvZeich_MouseMove(p.x(), p.y());
    }
    void Druecken(QPoint p)
    {
        mZeich->CanvZeich_MouseMove(p.x(), p.y());
        mZeich->CanvZeich_MouseDown(p.x(), p.y(), false, false);
    }
    void Ziehen(QPoint p) { mZeich->CanvZeich_MouseDrag(p.x(), p.y()); }
    void Loslassen(QPoint p) { mZeich->CanvZeich_MouseUp(p.x(), p.y()); }

    std::unique_ptr<QWidget> mFenster;
    Container_Zeich* mZeich = nullptr;
    Container_Text* mText = nullptr;
    Container_TextDaten* mDaten = nullptr;
    std::shared_ptr<ModClass::ClassZeich> mZ;
    std::vector<Frage> mFragen;
    bool mJa = false;
    std::vector<ModDiverses::PopupMenu> mPopups;
    std::optional<int32_t> mWahl;
    std::array<QString, 2> mPosFeld;

private:
    std::vector<std::shared_ptr<ModText::ClassFont>> mAlteFonts;
    QString mAlterFontPfad;
    std::function<void(const QString&, const ModDiverses::Dictionary&)> mAlterHook;
};

}
