#pragma once
// The path data page on its own, over a project with a closed path of tool 1
// as the current path: the change reports, popups and tool opener are
// recorded, the tool markers are three plain colours that tell them apart.
#include "project/PrjFixture.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ClassStdIcon.h"
#include "core/HilfeDrop.h"
#include "core/ModEingabe.h"
#include "core/PopupMenu.h"
#include "model/ClassMatrix.h"
#include "pages/edit/Container_Daten.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <array>
#include <memory>
#include <vector>

namespace DatenTest {

struct Meldung {
    int32_t Zeile, Alt, Neu;
    bool operator==(const Meldung&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Meldung& m)
{
    return o << "{" << m.Zeile << ", " << m.Alt << ", " << m.Neu << "}";
}

inline void Maus(QWidget* w, QEvent::Type typ)
{
    const QPoint p(5, 5);
    const Qt::MouseButtons knoepfe = typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(typ, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, knoepfe, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

inline void Klick(QWidget* w)
{
    Maus(w, QEvent::MouseButtonPress);
    Maus(w, QEvent::MouseButtonRelease);
}

inline void Taste(QWidget* w, int key, const QString& text = QString())
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &e);
}

inline QImage Bild(QRgb farbe)
{
    QImage b(20, 22, QImage::Format_ARGB32);
    b.fill(farbe);
    return b;
}

class DatenFixture : public PrjTest::PrjFixture {
protected:
    void SetUp() override
    {
        PrjTest::PrjFixture::SetUp();
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
        ModDiverses::ColWhite = FarbeAlpha(255, 255, 255, 254);
        ModDiverses::PicButWkzVorg = {Bild(0xFFFF0000), Bild(0xFF00FF00), Bild(0xFF0000FF)};
        ModDiverses::KeyFokus = false;
        Fraeser(1, 1500);
        auto& w = Wkz(1);
        w.VorgTiefe = 3000;
        w.VorgAbstechen = 1000;
        w.VorgSchlichtXY = 200;
        w.VorgSchlichtZ = 100;
        w.VorgNachBearb = 0;
        w.VorgGanzSchlichtXY = 1;
        Prj().GroesseZ = 10000;
        mPfad = Pfad(0, 1, {{0, 0}, {20000, 0}, {20000, 20000}, {0, 0}}, 1);
        mPfad->WkzFrsPos = 1;
        mPfad->mWkzGanzSchlichtXY = -1;
        mPfad->mWkzNachBearb = -1;
        ModContCls::CAktPfad = mPfad;
        ModClass::PfadNrAngezeigt = -1;

        using namespace Kavel::Seiten;
        Hooks.Kopieren.Aendern = [this](int32_t z, int32_t a, int32_t n) { mMeldungen.push_back({z, a, n}); };
        ModDiverses::PopupAntwort = [this](const ModDiverses::PopupMenu& m) -> const ModDiverses::PopupEintrag* {
            mPopups.push_back(m);
            mAendernBeimOeffnen = mSeite->ButAendern->Enabled();
            if (!mWahl)
                return nullptr;
            for (const auto* e : m.AlleEintraege())
                if (e->Tag == *mWahl)
                    return e;
            return nullptr;
        };

        mSeite = std::make_unique<Container_Daten>();
        ModContCls::ContDaten = mSeite.get();
        mSeite->Event_Opening();
        mSeite->SpracheEinstellen();
        mSeite->show();
        mSeite->activateWindow();
        QApplication::setActiveWindow(mSeite.get());
        mPfad->DatenAnzeigen(true);
    }

    void TearDown() override
    {
        if (auto* f = QApplication::focusWidget())
            f->clearFocus();
        mSeite.reset();
        Kavel::Seiten::Hooks = {};
        ModDiverses::PopupAntwort = nullptr;
        ModDiverses::Anzeige = ModDiverses::AnzeigeHooks{};
        ModContCls::Cfg.Spr = 0;
        ModDiverses::KeyFokus = false;
        ModClass::PfadNrAngezeigt = -1;
        PrjTest::PrjFixture::TearDown();
    }

    // Gives the field the focus; false when the platform gives none.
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

    Container_Daten& S() { return *mSeite; }

    std::shared_ptr<ModClass::ClassPfad> mPfad;
    std::unique_ptr<Container_Daten> mSeite;
    std::vector<Meldung> mMeldungen;
    std::vector<ModDiverses::PopupMenu> mPopups;
    std::optional<int32_t> mWahl;
    bool mAendernBeimOeffnen = true;
};

}
