#include "view/Container_Zeich.h"

#include "app/ModContCls.h"
#include "core/KeyState.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "model/ClassGruppe.h"
#include "model/ClassMinMax.h"
#include "model/ClassPrj.h"
#include "text/ClassText.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <cstdlib>

namespace {

constexpr int32_t MacEscape = 53;
constexpr int32_t MacControl = 59;

ModClass::ClassZeich* Ansicht()
{
    return ModContCls::CZ.get();
}

void Rufen(const Container_Zeich::WkzFkt& f, ModDiverses::enMaus code, QPainter* g)
{
    if (f)
        f(code, g);
}

}

// ---- the canvas ----

void CanvasZeich::mousePressEvent(QMouseEvent* e)
{
    // Recorded before the canvas takes the focus away, so the handler knows
    // that this click only ends the editing of a field.
    mKontext = e->button() == Qt::RightButton;
    mFokusBeimDruck = ModDiverses::KeyFokus;
    Canvas::mousePressEvent(e);
}

void CanvasZeich::wheelEvent(QWheelEvent* e)
{
    // A step away from the user counts -1, towards the user +1.
    const QPoint d = e->angleDelta();
    const int dy = d.y() > 0 ? -1 : (d.y() < 0 ? 1 : 0);
    const int dx = d.x() > 0 ? -1 : (d.x() < 0 ? 1 : 0);
    const QPoint p = e->position().toPoint();
    const bool behandelt = MouseWheel && MouseWheel(p.x(), p.y(), dx, dy);
    e->setAccepted(behandelt);
}

// ---- the container ----

Container_Zeich::Container_Zeich(QWidget* parent) : QWidget(parent)
{
    resize(324, 318);
    CanvZeich = new CanvasZeich(this);
    CanvZeich->setGeometry(10, 8, 124, 118);
    TimerESC = new QTimer(this);
    TimerESC->setInterval(100);
    TimerESC->setSingleShot(false);
    connect(TimerESC, &QTimer::timeout, this, [this] { TimerESC_Action(); });

    CanvZeich->Paint = [this](QPainter& g) { CanvZeich_Paint(g); };
    CanvZeich->MouseMove = [this](int x, int y) { CanvZeich_MouseMove(x, y); };
    CanvZeich->MouseDown = [this](int x, int y) { return CanvZeich_MouseDown(x, y); };
    CanvZeich->MouseDrag = [this](int x, int y) { CanvZeich_MouseDrag(x, y); };
    CanvZeich->MouseUp = [this](int x, int y) { CanvZeich_MouseUp(x, y); };
    CanvZeich->MouseWheel = [this](int x, int y, int dx, int dy) {
        return CanvZeich_MouseWheel(x, y, dx, dy);
    };
    CanvZeich->MouseExit = [this] { CanvZeich_MouseExit(); };
    CanvZeich->MouseEnter = [this] { CanvZeich_MouseEnter(); };
    ModDiverses::Zeich = CanvZeich;
}

Container_Zeich::~Container_Zeich()
{
    if (ModDiverses::Zeich == CanvZeich)
        ModDiverses::Zeich = nullptr;
    if (ModContCls::ContZeich == this)
        ModContCls::ContZeich = nullptr;
}

Container_Zeich::WkzArt Container_Zeich::Art(int64_t modus)
{
    // mode: press, drag, release
    switch (modus) {
    case 1: case 28: case 2: case 3: case 6: case 7: case 13: case 14: case 15: case 18: case 19:
        return {true, false, false, true};
    case 4: case 5: case 12: case 17: case 27: case 31: case 35:
        return {true, true, true, true};
    case 10: case 11:
        return {true, true, false, true};
    case 20: case 21: case 22: case 23: case 29: case 36: case 37: case 38: case 39:
        return {true, true, false, false};
    case 26:
        return {true, false, false, true};
    default:
        return {};
    }
}

void Container_Zeich::WerkzeugRufen(int64_t modus, ModDiverses::enMaus code, QPainter* g)
{
    switch (modus) {
    case 1: case 28: Rufen(FktSortBeliebig, code, g); break;
    case 2: Rufen(FktZeichneLinie, code, g); break;
    case 3: Rufen(FktVerbinden, code, g); break;
    case 4: Rufen(FktSchiebeEndpunkt, code, g); break;
    case 5: Rufen(FktSchiebePfad, code, g); break;
    case 6: Rufen(FktLoescheEndpunkt, code, g); break;
    case 7: Rufen(FktLoeschePfad, code, g); break;
    case 10: case 11: Rufen(FktHilfsLinie, code, g); break;
    case 12: Rufen(FktFraesPosSetzen, code, g); break;
    case 13: Rufen(FktPerforierung, code, g); break;
    case 14: case 15: Rufen(FktSortVorNachPfad, code, g); break;
    case 17: FktNullpunktSetzen(code, g); break;
    case 18: Rufen(FktBuendig, code, g); break;
    case 19: FktDaten2D(code, g); break;
    case 20: case 21: Rufen(FktSortVorWeiter, code, g); break;
    case 22: case 23: Rufen(FktSortAnfangEnde, code, g); break;
    case 26: FktImpFarbTab(code, g); break;
    case 27: Rufen(FktSchiebeGruppe, code, g); break;
    case 29: Rufen(FktKopieren, code, g); break;
    case 31: Rufen(FktKopiereFenster, code, g); break;
    case 35: Rufen(FktText, code, g); break;
    case 36: case 37: case 38: Rufen(FktTextSort, code, g); break;
    case 39: Rufen(FktTextSortBeliebig, code, g); break;
    default: break;
    }
}

void Container_Zeich::Event_Opening()
{
    CanvZeich->move(0, 0);
    CanvZeich->resize(std::max(width() - 1, 0), std::max(height() - 1, 0));
    CanvZeich->ContainerSetzen(this);
    TimerESC->stop();
}

void Container_Zeich::Resized()
{
    const QSize vorher = CanvZeich->size();
    if (QWidget* panel = ModDiverses::PageMenu)
        resize(std::max(panel->width() - 125, 0), panel->height());
    CanvZeich->setGeometry(0, 0, width(), height());
    // The view fits its window to the canvas only when it draws: a new size
    // is drawn now, or the picture and the pointer's scale stay those of the
    // old size until another page is opened. Hidden, the view is drawn when
    // its page opens.
    if (CanvZeich->size() != vorher && CanvZeich->isVisible())
        ModZeich::Anzeigen();
}

// ---- canvas events ----

void Container_Zeich::CanvZeich_Paint(QPainter& g)
{
    if (ModDiverses::KeyFokus)
        return;
    auto* z = Ansicht();
    if (!z)
        return;
    if (z->ZoomKey == 4) {
        z->Z_MausFenster(&g);
    } else if (z->ZoomKey == 5) {
        // The pan line is feedback on the overlay; the next redraw after
        // the release replaces the picture anyway.
        QPainter* alt = ModDiverses::Graph;
        ModDiverses::Graph = &g;
        z->Z_CursorLinieOfs();
        ModDiverses::Graph = alt;
    } else if (z->ZoomKey != 0) {
        z->ZoomKey = 0;
    } else {
        WerkzeugRufen(ModDiverses::ZeichFkt, z->MausKey, &g);
    }
}

void Container_Zeich::CanvZeich_MouseMove(int32_t x, int32_t y)
{
    if (ModDiverses::KeyFokus)
        return;
    auto* z = Ansicht();
    if (!z)
        return;
    z->SetMausPixX(x);
    z->SetMausPixY(y);
    if (z->ZoomKey != 0) {
        ModZeich::MausPosAnzeigen(*z);
        z->MausKey = 0;
    } else if (ModDiverses::ZeichFkt == 0) {
        ModZeich::MausPosAnzeigen(*z);
    } else {
        z->MausKey = 15;
        CanvZeich->update();
    }
}

bool Container_Zeich::CanvZeich_MouseDown(int32_t x, int32_t y)
{
    return CanvZeich_MouseDown(x, y, CanvZeich->KontextKlick(),
                               CanvZeich->FokusBeimDruck() || ModDiverses::KeyFokus);
}

bool Container_Zeich::CanvZeich_MouseDown(int32_t, int32_t, bool kontext, bool fokus)
{
    if (fokus) {
        if (QWidget* f = QApplication::focusWidget())
            f->clearFocus();
        return false;
    }
    auto* z = Ansicht();
    if (!z)
        return false;
    ModZeich::MausPosAnzeigen(*z);
    z->MausDownPixX = z->MausPixX();
    z->MausDownPixY = z->MausPixY();
    z->MausDownMmX = z->MausMmX;
    z->MausDownMmY = z->MausMmY;
    Drag = false;
    if (kontext) {
        z->ZoomKey = KeyState::TasteUnten(MacControl) ? 5 : 3;
        z->MausKey = 0;
        return true;
    }
    const int64_t modus = ModDiverses::ZeichFkt;
    if (Art(modus).Druck)
        WerkzeugRufen(modus, 1, nullptr);
    return true;
}

void Container_Zeich::CanvZeich_MouseDrag(int32_t x, int32_t y)
{
    auto* z = Ansicht();
    if (!z)
        return;
    z->SetMausPixX(x);
    z->SetMausPixY(y);
    if (!(z->MausDragStart() || Drag))
        return;
    if (x == mLetztDragX && y == mLetztDragY)
        return;
    mLetztDragX = x;
    mLetztDragY = y;
    Drag = true;
    switch (z->ZoomKey) {
    case 3:
        ModZeich::MausPosAnzeigen(*z);
        if (z->MausDragStart())
            z->ZoomKey = 4;
        z->MausKey = 0;
        break;
    case 4:
    case 5:
        ModZeich::MausPosAnzeigen(*z);
        CanvZeich->update();
        z->MausKey = 0;
        break;
    default: {
        z->ZoomKey = 0;
        const int64_t modus = ModDiverses::ZeichFkt;
        if (Art(modus).Ziehen) {
            z->MausKey = 2;
            CanvZeich->update();
        }
        break;
    }
    }
}

void Container_Zeich::CanvZeich_MouseUp(int32_t, int32_t)
{
    auto* z = Ansicht();
    if (!z)
        return;
    switch (z->ZoomKey) {
    case 3:
        RechtsKlickZoom();
        z->ZoomKey = 0;
        break;
    case 4:
        z->Z_ZoomMaus();
        ModZeich::Anzeigen();
        z->ZoomKey = 0;
        break;
    case 5:
        z->Z_Pan();
        ModZeich::Anzeigen();
        z->ZoomKey = 0;
        break;
    default: {
        z->ZoomKey = 0;
        const int64_t modus = ModDiverses::ZeichFkt;
        if (Art(modus).Loslassen)
            WerkzeugRufen(modus, 12, nullptr);
        break;
    }
    }
    Drag = false;
}

bool Container_Zeich::CanvZeich_MouseWheel(int32_t x, int32_t y, int32_t, int32_t deltaY)
{
    auto* z = Ansicht();
    if (!z || deltaY == 0)
        return false;
    const double f = deltaY >= 1 ? 1.2 : 1.0 / 1.2;
    const double w = CanvZeich->width();
    const double h = CanvZeich->height();
    const double dx = x;
    const double dy = y;
    z->Z_ZoomPos(ModMathe::TruncInt(dx - dx * f), ModMathe::TruncInt(dx + (w - dx) * f),
                 ModMathe::TruncInt(dy + (h - dy) * f), ModMathe::TruncInt(dy - dy * f));
    ModZeich::Anzeigen();
    if (ModDiverses::ZeichFkt == 35)
        Rufen(FktText, 16, nullptr);
    return false;
}

void Container_Zeich::CanvZeich_MouseExit()
{
    if (ModDiverses::KeyFokus)
        return;
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
    switch (ModDiverses::ZeichFkt) {
    case 18:
    case 19:
        if (ModContCls::CAktPfad && ModZeich::Seiten.PfadDatenAnzeigen)
            ModZeich::Seiten.PfadDatenAnzeigen(*ModContCls::CAktPfad, true);
        break;
    case 17:
        if (ModContCls::CPrj)
            ModContCls::CPrj->DatenAnzeigen();
        break;
    case 27:
        ModZeich::Anzeigen();
        if (ModContCls::CAktGrp)
            ModContCls::CAktGrp->DatenAnzeigen(true);
        break;
    case 2:
        Rufen(FktZeichneLinie, 16, nullptr);
        break;
    case 35:
        ModZeich::Anzeigen();
        // The current text's box, grey and dashed, into the new picture.
        if (ModContCls::CAktText && ModContCls::CAktText->CDimKontur && ModContCls::CZB
            && ModContCls::CZB->Z_Weiterzeichnen()) {
            ModContCls::CAktText->CDimKontur->ZeichneRahmen(0);
            ModContCls::CZB->Z_Fertig();
        }
        if (TextDatenAnzeigen)
            TextDatenAnzeigen();
        Rufen(FktText, 16, nullptr);
        break;
    default:
        break;
    }
    if (auto* z = Ansicht())
        z->MausKey = 0;
    CanvZeich->update();
}

void Container_Zeich::CanvZeich_MouseEnter()
{
    if (ModDiverses::KeyFokus)
        return;
    FktDaten2D(16, nullptr);
    Rufen(FktEngstelle, 16, nullptr);
    Rufen(FktFraesPosSetzen, 16, nullptr);
    Rufen(FktSchiebePfad, 16, nullptr);
    Rufen(FktVerbinden, 16, nullptr);
    FktNullpunktSetzen(16, nullptr);
    Rufen(FktZeichneLinie, 16, nullptr);
    Rufen(FktSchiebeGruppe, 16, nullptr);
    Rufen(FktText, 16, nullptr);
}

void Container_Zeich::TimerESC_Action()
{
    if (!KeyState::TasteUnten(MacEscape))
        return;
    switch (ModDiverses::ZeichFkt) {
    case 2:
        Rufen(FktZeichneLinie, 16, nullptr);
        break;
    case 3:
        Rufen(FktVerbinden, 16, nullptr);
        break;
    case 1:
    case 28:
        ModZeich::ZeichPar.SortPos = 0;
        if (ModZeich::Seiten.SortIndexBut)
            ModZeich::Seiten.SortIndexBut(-1);
        ModDiverses::ZeichFkt = 0;
        ModZeich::Anzeigen();
        break;
    default:
        break;
    }
    if (auto* z = Ansicht()) {
        z->MausKey = 0;
        z->ZoomKey = 0;
        z->PfadNr = -1;
        z->VecNr = -1;
    }
    if (ModZeich::Seiten.SortIndexBut)
        ModZeich::Seiten.SortIndexBut(-1);
    CanvZeich->update();
}

// ---- services of the tools ----

void Container_Zeich::MausFangAnzeigen(int32_t x, int32_t y)
{
    if (!ModZeich::Seiten.PosFeld)
        return;
    ModZeich::Seiten.PosFeld(0, QStringLiteral("X ") + ModEingabe::Fmt2(x), false);
    ModZeich::Seiten.PosFeld(1, QStringLiteral("Y ") + ModEingabe::Fmt2(y), true);
}

void Container_Zeich::SchiebeOrthogonal()
{
    if (!KeyState::ShiftUnten())
        return;
    if (std::llabs(int64_t(OfsX)) > std::llabs(int64_t(OfsY)))
        OfsY = 0;
    else
        OfsX = 0;
}
