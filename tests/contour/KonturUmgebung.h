#pragma once
// The contour page on its own beside an edit canvas of 800 x 400 pixels that
// shows 0..100 mm square (250 micrometres per pixel), over a project whose
// current group is group 0 and whose tool 1 is a cutter of radius 1.5 mm.
// Change reports and popups are recorded; popups are answered by `mWahl`.
#include "pathdata/DatenUmgebung.h"
#include "project/PrjFixture.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "app/ModFarben.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ClassStdIcon.h"
#include "core/ModEingabe.h"
#include "core/PopupMenu.h"
#include "model/PrjTestFelder.h"
#include "pages/edit/Container_Kontur.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QEnterEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <memory>
#include <optional>
#include <vector>

namespace KonturTest {

using PfadTest::Punkt;

// The path data page's test helpers: change reports, clicks and keys on page
// controls, plain marker pictures.
using DatenTest::Bild;
using DatenTest::Klick;
using DatenTest::Meldung;
using DatenTest::Taste;

// A mouse event on the edit canvas at a pixel.
inline void Maus(QWidget* w, QEvent::Type typ, QPoint p, Qt::MouseButtons knoepfe)
{
    QMouseEvent e(typ, QPointF(p), w->mapToGlobal(QPointF(p)),
                  typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, knoepfe, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

class KonturFixture : public PrjTest::PrjFixture {
protected:
    void SetUp() override
    {
        PrjTest::PrjFixture::SetUp();
        ModContCls::FarbenInit();
        ModContCls::Cfg.Spr = 0;
        ModContCls::Cfg.MxL = 10;
        ModEingabe::SpracheText();
        ModDiverses::ColWhite = FarbeAlpha(255, 255, 255, 254);
        ModDiverses::PicButWkzVorg = {Bild(0xFFFF0000), Bild(0xFF00FF00), Bild(0xFF0000FF)};
        ModDiverses::KeyFokus = false;
        ModDiverses::ZeichFkt = 0;
        Fraeser(1, 1500);
        Fraeser(2, 1000);
        ModContCls::CAktGrp = Prj().ClsGrp[0];

        // The edit canvas and its view.
        mZeich = std::make_unique<Container_Zeich>();
        ModContCls::ContZeich = mZeich.get();
        mZeich->resize(801, 401);
        mZeich->Event_Opening();
        mZ = std::make_shared<ModClass::ClassZeich>();
        mZ->Canvas = mZeich->CanvZeich;
        ModContCls::CZ = mZ;
        ModContCls::CZB = mZ;
        ModZeich::AnzeigeEnabled = true;
        ModZeich::Seiten.IndexButMenu = [] { return 1; };
        ModZeich::Seiten.IndexBearbMenu = [] { return 1; };
        ModZeich::Seiten.IndexPfadMenu = [] { return 1; };
        mZ->CDimFenster->Links = 0;
        mZ->CDimFenster->Rechts = 100000;
        mZ->CDimFenster->Unten = 0;
        mZ->CDimFenster->Oben = 100000;
        mZ->Z_Starten();
        mZ->Z_Fertig();

        using namespace Kavel::Seiten;
        Hooks.Kopieren.Aendern = [this](int32_t z, int32_t a, int32_t n) { mMeldungen.push_back({z, a, n}); };
        ModDiverses::PopupAntwort = [this](const ModDiverses::PopupMenu& m) -> const ModDiverses::PopupEintrag* {
            mPopups.push_back(m);
            if (!mWahl)
                return nullptr;
            for (const auto* e : m.AlleEintraege())
                if (e->Tag == *mWahl)
                    return e;
            return nullptr;
        };

        mSeite = std::make_unique<Container_Kontur>();
        ModContCls::ContKontur = mSeite.get();
        mSeite->Event_Opening();
        mSeite->SpracheEinstellen();
        mSeite->DatenAnzeigen();
        mSeite->show();
        mSeite->activateWindow();
        QApplication::setActiveWindow(mSeite.get());
        // No field holds the focus: the canvas takes the mouse.
        if (auto* f = QApplication::focusWidget())
            f->clearFocus();
        ModDiverses::KeyFokus = false;
    }

    void TearDown() override
    {
        if (auto* f = QApplication::focusWidget())
            f->clearFocus();
        mSeite.reset();
        mZeich.reset();
        Kavel::Seiten::Hooks = {};
        ModDiverses::PopupAntwort = nullptr;
        ModZeich::AnzeigeEnabled = false;
        ModZeich::Seiten = ModZeich::SeitenHooks{};
        ModContCls::CZB.reset();
        ModContCls::ContZeich = nullptr;
        ModContCls::ContKontur = nullptr;
        ModContCls::Cfg.Spr = 0;
        ModDiverses::KeyFokus = false;
        ModDiverses::ZeichFkt = 0;
        ModClass::PfadNrAngezeigt = -1;
        PrjTest::PrjFixture::TearDown();
    }

    // A path of group 0 that becomes the current path, its data shown.
    std::shared_ptr<ModClass::ClassPfad> Aktuell(int32_t wkz, std::initializer_list<Punkt> punkte, int32_t typ)
    {
        auto p = Pfad(0, wkz, punkte, typ);
        p->Init();
        p->MinMaxKonturErmitteln();
        p->BerechneFrsBahn();
        ModContCls::CAktPfad = p;
        p->DatenAnzeigen(true);
        return p;
    }

    bool Fokus(QWidget* w)
    {
        w->setFocus(Qt::OtherFocusReason);
        return w->hasFocus();
    }

    // Types a text into a field and commits it through the loss of focus.
    void Eingabe(QLineEdit* feld, const QString& text)
    {
        ASSERT_TRUE(Fokus(feld));
        feld->setText(text);
        feld->clearFocus();
    }

    // ---- the edit canvas ----
    QPoint Pix(int32_t x, int32_t y) const { return {mZ->mm2PixX(x), mZ->mm2PixY(y)}; }
    Canvas* Leinwand() const { return mZeich->CanvZeich; }
    // The paint pass that follows a move: the tool draws its feedback.
    QImage Malen() const { return Leinwand()->grab().toImage(); }
    QImage Schweben(QPoint p)
    {
        Maus(Leinwand(), QEvent::MouseMove, p, Qt::NoButton);
        return Malen();
    }
    void Druecken(QPoint p) { Maus(Leinwand(), QEvent::MouseButtonPress, p, Qt::LeftButton); }
    QImage Ziehen(QPoint p)
    {
        Maus(Leinwand(), QEvent::MouseMove, p, Qt::LeftButton);
        return Malen();
    }
    void Loslassen(QPoint p) { Maus(Leinwand(), QEvent::MouseButtonRelease, p, Qt::NoButton); }
    void Betreten()
    {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), Leinwand()->mapToGlobal(QPointF(1, 1)));
        QCoreApplication::sendEvent(Leinwand(), &e);
    }
    // Hover, press and release at one point.
    void Klicken(QPoint p)
    {
        Schweben(p);
        Druecken(p);
        Loslassen(p);
    }

    Container_Kontur& S() { return *mSeite; }

    std::unique_ptr<Container_Zeich> mZeich;
    std::shared_ptr<ModClass::ClassZeich> mZ;
    std::unique_ptr<Container_Kontur> mSeite;
    std::vector<Meldung> mMeldungen;
    std::vector<ModDiverses::PopupMenu> mPopups;
    std::optional<int32_t> mWahl;
};

}
