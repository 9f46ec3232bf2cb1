#pragma once
// The graphic editor on its own: a project of 60 x 30 mm with tool 1 a
// cutter, the edit canvas of 800 x 400 pixels at 100 micrometres a pixel
// (pixel 0, 0 at x -10 mm, y 35 mm), the graphic editor page with its tools in
// the canvas's slots, and mouse helpers that take micrometres. Messages are
// answered at once and collected; the position read-out and the project page
// refreshes are recorded.
#include "project/PrjFixture.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "app/ModFarben.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ClassStdIcon.h"
#include "core/KeyState.h"
#include "core/ModEingabe.h"
#include "model/ClassGruppe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassVector.h"
#include "pages/edit/Container_Grafik.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/GrafikWkz.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <array>
#include <memory>
#include <vector>

namespace GrafikTest {

using PfadTest::Punkt;
using PfadTest::Punkte;

inline constexpr int32_t MacControl = 59;
inline constexpr int32_t MacShift = 56;
inline constexpr int32_t MacEscape = 53;

// A left press and release on a widget, delivered as real events.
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

class GrafikFixture : public PrjTest::PrjFixture {
protected:
    void SetUp() override
    {
        PrjTest::PrjFixture::SetUp();
        ModContCls::FarbenInit();
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
        GrafikWkz::ZustandLeeren();
        KeyState::AlleLoesen();
        Fraeser(1, 1000);
        Prj().SetGroesseX(60000);
        Prj().SetGroesseY(30000);
        Prj().HilfLin = {{{-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}}};
        ModContCls::CAktGrp = Prj().ClsGrp[0];
        ModContCls::CAktPfad = std::make_shared<ModClass::ClassPfad>();
        ModContCls::CAktPfad->SetWkzNr(1);

        mZeich = std::make_unique<Container_Zeich>();
        mZeich->resize(801, 401);
        mZeich->Event_Opening();
        ModContCls::ContZeich = mZeich.get();
        mZ = std::make_shared<ModClass::ClassZeich>();
        mZ->Canvas = mZeich->CanvZeich;
        ModContCls::CZ = mZ;
        ModContCls::CZB = mZ;
        mZ->CDimFenster->Links = -10000;
        mZ->CDimFenster->Rechts = 70000;
        mZ->CDimFenster->Unten = -5000;
        mZ->CDimFenster->Oben = 35000;
        mZ->Z_Starten();
        mZ->Z_Fertig();

        ModZeich::Anbinden();
        ModZeich::AnzeigeEnabled = true;
        ModZeich::Seiten.IndexButMenu = [] { return 1; };
        ModZeich::Seiten.IndexBearbMenu = [] { return 1; };
        ModZeich::Seiten.IndexPfadMenu = [] { return 2; };
        ModZeich::Seiten.PosFeld = [this](int32_t i, const QString& t, bool) { mFelder[size_t(i)] = t; };
        ModZeich::Seiten.ProjektDatenAnzeigen = [this] { ++mProjektSeite; };

        mSeite = std::make_unique<Container_Grafik>();
        ModContCls::ContGrafik = mSeite.get();
        mSeite->Event_Opening();
        mSeite->SpracheEinstellen();
        mSeite->setIndexButGrafik(-1);
        ModDiverses::PrjGeandert = false;
    }

    void TearDown() override
    {
        if (auto* f = QApplication::focusWidget())
            f->clearFocus();
        mSeite.reset();
        mZeich.reset();
        KeyState::AlleLoesen();
        GrafikWkz::ZustandLeeren();
        Kavel::Seiten::Hooks = {};
        ModZeich::Seiten = ModZeich::SeitenHooks{};
        ModZeich::AnzeigeEnabled = false;
        ModContCls::CZB.reset();
        ModContCls::ContGrafik = nullptr;
        ModContCls::ContZeich = nullptr;
        ModDiverses::ZeichFkt = 0;
        ModDiverses::KeyFokus = false;
        ModDiverses::PrjDateiName.clear();
        PrjTest::PrjFixture::TearDown();
    }

    // ---- the canvas, in micrometres ----
    int Px(int32_t x) const { return mZ->mm2PixX(x); }
    int Py(int32_t y) const { return mZ->mm2PixY(y); }
    // One paint pass; the overlay is kept in mBild.
    void Malen()
    {
        mBild = QImage(800, 400, QImage::Format_ARGB32_Premultiplied);
        mBild.fill(Qt::white);
        QPainter g(&mBild);
        mZeich->CanvZeich_Paint(g);
    }
    // The pointer moves there and the paint pass follows.
    void Zeige(int32_t x, int32_t y)
    {
        mZeich->CanvZeich_MouseMove(Px(x), Py(y));
        Malen();
    }
    void Druecke(int32_t x, int32_t y) { mZeich->CanvZeich_MouseDown(Px(x), Py(y), false, false); }
    void Loslassen(int32_t x, int32_t y) { mZeich->CanvZeich_MouseUp(Px(x), Py(y)); }
    // Hover, press and release at one point.
    void Klicke(int32_t x, int32_t y)
    {
        Zeige(x, y);
        Druecke(x, y);
        Loslassen(x, y);
    }
    // Hover at the start, press, drag (with its paint pass) and release at
    // the end.
    void Ziehe(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
    {
        Zeige(x0, y0);
        Druecke(x0, y0);
        mZeich->CanvZeich_MouseDrag(Px(x1), Py(y1));
        Malen();
        Loslassen(x1, y1);
    }
    static void Taste(int32_t code, bool unten) { KeyState::TasteSetzen(code, unten); }
    void Escape()
    {
        Taste(MacEscape, true);
        mZeich->TimerESC_Action();
        Taste(MacEscape, false);
    }

    // A path of the current project with its lines built.
    std::shared_ptr<ModClass::ClassPfad> Linie(int32_t grp, std::initializer_list<Punkt> punkte, int32_t wkz = 1)
    {
        auto p = Pfad(grp, wkz, punkte);
        p->Init();
        p->MinMaxKonturErmitteln();
        p->BerechneFrsBahn();
        return p;
    }
    // The number of black pixels of the last paint pass.
    int Schwarz() const
    {
        int n = 0;
        for (int y = 0; y < mBild.height(); ++y)
            for (int x = 0; x < mBild.width(); ++x)
                if (mBild.pixel(x, y) == qRgb(0, 0, 0))
                    ++n;
        return n;
    }
    std::vector<int32_t> PfadNummern() const
    {
        std::vector<int32_t> r;
        for (const auto& p : ModContCls::CPrj->ClsPfad)
            r.push_back(p->PfadNr);
        return r;
    }

    std::unique_ptr<Container_Zeich> mZeich;
    std::shared_ptr<ModClass::ClassZeich> mZ;
    std::unique_ptr<Container_Grafik> mSeite;
    std::array<QString, 2> mFelder;
    int mProjektSeite = 0;
    QImage mBild;
};

}
