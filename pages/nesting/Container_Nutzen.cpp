// The nesting page: its frame, the sub-panel menu and the whole-material
// view with its mouse handling.
#include "pages/nesting/Container_Nutzen.h"

#include "app/Container_Menu.h"
#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/KeyState.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "model/ClassMinMax.h"
#include "model/ClassNutzen.h"
#include "model/ClassPrj.h"
#include "model/ModNutzen.h"
#include "model/PrjSeiten.h"
#include "pages/nesting/Container_NutzEinteil.h"
#include "pages/nesting/Container_NutzNullp.h"
#include "pages/nesting/Container_NutzReihenf.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"
#include "view/NutzBilder.h"

#include <QApplication>
#include <QPainter>
#include <QStackedWidget>
#include <QMouseEvent>
#include <QWheelEvent>
#include <limits>

using ModEingabe::Sprache;

namespace {

constexpr int32_t Unveraendert = std::numeric_limits<int32_t>::min();
constexpr int32_t MacCtrl = 59;

// Pending mouse kinds of the material view.
enum : int32_t {
    MausKeinen = 0,
    MausZiehen = 2,
    MausNullpFrei = 15,
    MausNutz = 17,
    MausMatX = 19,
    MausMatY = 20,
    MausMessen = 21,
    MausKanteRechts = 22,
    MausKanteOben = 23,
    MausNullpNutz = 24,
};

void FokusWeg()
{
    if (QWidget* w = QApplication::focusWidget())
        w->clearFocus();
}

// Whole pixels, truncated: two candidates within the same pixel count as
// equally near, and then the earlier one stays hot.
int64_t AbstandPix(int32_t ax, int32_t ay, int32_t bx, int32_t by)
{
    return ModMathe::AbstandXY(ax, ay, bx, by);
}

}

Container_Nutzen::Container_Nutzen(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 700, 535);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    CanvGesMat = new Canvas(this);
    CanvGesMat->setGeometry(129, 0, 567, 535);
    CanvGesMat->setMouseTracking(true);
    CanvGesMat->installEventFilter(this);
    CanvGesMat->Paint = [this](QPainter& g) { Overlay(g); };
    CanvGesMat->MouseDown = [this](int x, int y) {
        return CanvGesMat_MouseDown(x, y, mRechtsDruck);
    };
    CanvGesMat->MouseDrag = [this](int x, int y) { CanvGesMat_MouseDrag(x, y); };
    CanvGesMat->MouseUp = [this](int x, int y) { CanvGesMat_MouseUp(x, y); };
    CanvGesMat->MouseMove = [this](int x, int y) { CanvGesMat_MouseMove(x, y); };
    CanvGesMat->MouseEnter = [this] { CanvGesMat_MouseEnter(); };
    CanvGesMat->MouseExit = [this] { CanvGesMat_MouseExit(); };

    PageNutzen = new QStackedWidget(this);
    PageNutzen->setGeometry(0, 52, 129, 500);
    for (int i = 0; i < 3; ++i)
        PageNutzen->addWidget(new QWidget(PageNutzen));

    const std::array<QPoint, 3> lage = {QPoint(1, 1), QPoint(1, 26), QPoint(66, 1)};
    for (size_t i = 0; i < 3; ++i) {
        CButNutzenMenu[i] = new Canvas(this);
        CButNutzenMenu[i]->setGeometry(lage[i].x(), lage[i].y(), 62, 20);
        CButNutzenMenu[i]->setFocusPolicy(Qt::NoFocus);
        ButNutzenMenu[i] = std::make_unique<ModClass::ClassStdButton>(CButNutzenMenu[i]);
        ModClass::ButtonVerdrahten(*ButNutzenMenu[i], [this, i] { CButNutzenMenu_MouseUp(int32_t(i)); });
    }
    HooksEinrichten();
}

Container_Nutzen::~Container_Nutzen()
{
    CanvGesMat->removeEventFilter(this);
    if (ModContCls::ContNutzen == this)
        ModContCls::ContNutzen = nullptr;
    Kavel::Seiten::Hooks.Nutzen = {};
    ModNutzen::Seite = {};
    auto& h = ModClass::PrjSeiten;
    h.NutzInit = nullptr;
    h.NutzDictErstellen = nullptr;
    h.NutzDictAuslesen = nullptr;
    h.NutzLoeschen = nullptr;
    h.NutzDatenAnzeigen = nullptr;
    h.NutzPfeilHoriz = nullptr;
    h.NutzPfeilVert = nullptr;
    ModZeich::Seiten.NullpDatenAnzeigen.Entfernen(this);
    if (auto z = ModContCls::CZN; z && z->Canvas == CanvGesMat)
        z->Canvas = nullptr;
}

void Container_Nutzen::HooksEinrichten()
{
    ModNutzen::Einrichten();
    auto& h = ModClass::PrjSeiten;
    h.NutzInit = [this] { Init(); };
    h.NutzDatenAnzeigen = [this] { DatenAnzeigen(); };
    h.NutzPfeilHoriz = [this](int32_t x, int32_t y) { ZeichnePfeilHoriz(x, y, ModDiverses::Graph); };
    h.NutzPfeilVert = [this](int32_t x, int32_t y) { ZeichnePfeilVert(x, y, ModDiverses::Graph); };

    auto& s = ModNutzen::Seite;
    s.Anzeigen = [](const ModNutzen::NutzAnzeige& a) {
        if (auto* p = ModContCls::ContNutzEinteil)
            p->Anzeigen(a);
    };
    s.IndexButReihenfolge = [](int32_t n) {
        if (auto* p = ModContCls::ContNutzReihenf)
            p->setIndexButReihenfolge(n);
    };
    s.GesMatAnzeigen = [this] {
        const auto* m = ModContCls::ContMenu;
        if (m && m->IndexButMenu() == 2)
            GesMatAnzeigen();
    };
    s.NullpDatenAnzeigen = [] {
        if (auto* p = ModContCls::ContNutzNullp)
            p->NullpDatenAnzeigen();
    };
    // The drawing view's zero-point selector refreshes this page's panel too.
    ModZeich::Seiten.NullpDatenAnzeigen.Hinzufuegen(this, [] {
        if (auto* p = ModContCls::ContNutzNullp)
            p->NullpDatenAnzeigen();
    });

    auto& k = Kavel::Seiten::Hooks.Nutzen;
    k.Init = [this] { Init(); };
    k.ZoomVoll = [this] { ZoomVoll(); };
    k.IndexButNutzenMenu = [this](int32_t n) { setIndexButNutzenMenu(n); };
    k.SpracheEinstellen = [this] { SpracheEinstellen(); };
}

std::shared_ptr<ModClass::ClassZeich> Container_Nutzen::Ansicht() const { return ModContCls::CZN; }

// ---- frame and menu ----

void Container_Nutzen::Event_Opening()
{
    if (!ModContCls::CZN)
        ModContCls::CZN = std::make_shared<ModClass::ClassZeich>();
    auto z = ModContCls::CZN;
    z->Canvas = CanvGesMat;
    z->CDimFenster = std::make_shared<ModClass::ClassMinMax>();
    setIndexButNutzenMenu(0);
}

void Container_Nutzen::setIndexButNutzenMenu(int32_t n)
{
    if (n < 0 || n > 2)
        return;
    PageNutzen->setCurrentIndex(n);
    for (int32_t i = 0; i < 3; ++i)
        ButNutzenMenu[size_t(i)]->setBackgroundColor(i == n ? QColor(0x40, 0xE0, 0xD0) : QColor(0xE0, 0xE0, 0xE0));
}

int32_t Container_Nutzen::IndexNutzenMenu() const { return PageNutzen->currentIndex(); }

void Container_Nutzen::CButNutzenMenu_MouseUp(int32_t index)
{
    setIndexButNutzenMenu(index);
    GesMatAnzeigen();
    ModDiverses::PrjSpeichern(false);
}

void Container_Nutzen::SpracheEinstellen()
{
    ButNutzenMenu[0]->setCaption(Sprache(QStringLiteral("Einteilen"), QStringLiteral("Define")));
    ButNutzenMenu[1]->setCaption(Sprache(QStringLiteral("Reihenf."), QStringLiteral("Sequence")));
    ButNutzenMenu[2]->setCaption(Sprache(QStringLiteral("Nullpunkt"), QStringLiteral("Origin")));
    if (auto* p = ModContCls::ContNutzEinteil)
        p->SpracheEinstellen();
    if (auto* p = ModContCls::ContNutzReihenf)
        p->SpracheEinstellen();
    if (auto* p = ModContCls::ContNutzNullp)
        p->SpracheEinstellen();
}

void Container_Nutzen::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    CanvGesMat->setGeometry(129, 0, std::max(width() - 133, 0), std::max(height(), 0));
}

// ---- the grid's operations ----

void Container_Nutzen::Init()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    const bool spez = prj->HatSpezFkt >= 1;
    if (spez) {
        ModContCls::Nutz.EckeDrehen = 0;
        ModContCls::Nutz.PaarGedreht = 0;
    }
    if (auto* p = ModContCls::ContNutzEinteil)
        p->SpezFktEnable(!spez);
    if (const auto& f = Kavel::Seiten::Hooks.Spezial.GitarrenhalsEinstellungAnzeigen)
        f();
    if (auto z = Ansicht())
        z->MausKey = 0;
    MaterialFenster();
    DatenAnzeigen();
}

void Container_Nutzen::DatenAnzeigen() { ModNutzen::DatenAnzeigen(); }

void Container_Nutzen::Loeschen()
{
    if (const auto prj = ModContCls::CPrj)
        ModNutzen::Loeschen(*prj, ModContCls::Nutz);
}

bool Container_Nutzen::EinfacherNutzen() const { return ModNutzen::EinfacherNutzen(ModContCls::Nutz); }

void Container_Nutzen::TesteNutzen(int32_t achse)
{
    if (auto* p = ModContCls::ContNutzEinteil)
        p->TesteNutzen(achse);
}

void Container_Nutzen::AbstaendeAnzeigen()
{
    if (const auto prj = ModContCls::CPrj; prj && ModContCls::ContNutzEinteil)
        ModContCls::ContNutzEinteil->Anzeigen(ModNutzen::AnzeigeErmitteln(*prj, ModContCls::Nutz, ModNutzen::Gitter));
}

void Container_Nutzen::ReihenfolgeErmitteln()
{
    if (const auto prj = ModContCls::CPrj)
        ModNutzen::ReihenfolgeErmitteln(*prj, ModContCls::Nutz, ModNutzen::Gitter);
}

// ---- the material view ----

void Container_Nutzen::MaterialFenster()
{
    // The whole material with a margin of 2 mm.
    const auto prj = ModContCls::CPrj;
    auto z = Ansicht();
    if (!prj || !z)
        return;
    if (!z->CDimFenster)
        z->CDimFenster = std::make_shared<ModClass::ClassMinMax>();
    z->CDimFenster->Links = -2000;
    z->CDimFenster->Unten = -2000;
    z->CDimFenster->Rechts = ModMathe::Wrap32(int64_t(prj->GesMat[0]) + 2000);
    z->CDimFenster->Oben = ModMathe::Wrap32(int64_t(prj->GesMat[1]) + 2000);
    mFensterGesMat = {prj->GesMat[0], prj->GesMat[1]};
}

void Container_Nutzen::ZoomVoll()
{
    MaterialFenster();
    GesMatAnzeigen();
}

void Container_Nutzen::GesMatAnzeigen()
{
    const auto prj = ModContCls::CPrj;
    auto z = Ansicht();
    if (!prj || !z)
        return;
    // A material that changed size while the page is shown (columns, rows,
    // sheet size) is fitted again, so every copy stays in sight; a zoom of
    // the user's holds while the material keeps its size.
    if (!z->CDimFenster || mFensterGesMat[0] != prj->GesMat[0] || mFensterGesMat[1] != prj->GesMat[1])
        MaterialFenster();
    z->Canvas = CanvGesMat;
    ModContCls::CZ = z;
    z->Z_Starten();
    QPainter* g = ModDiverses::Graph;
    if (!g)
        return;
    // The sheet.
    const int32_t x1 = z->mm2PixX(0), y1 = z->mm2PixY(0);
    const int32_t x2 = z->mm2PixX(prj->GesMat[0]), y2 = z->mm2PixY(prj->GesMat[1]);
    g->fillRect(QRect(QPoint(x1, y2), QPoint(x2, y1)), QColor(0xF5, 0xE6, 0xC8));
    g->setPen(QColor(0x80, 0x60, 0x30));
    g->drawRect(QRect(QPoint(x1, y2), QPoint(x2, y1)));

    const int32_t panel = IndexNutzenMenu();
    // The project drawn once for each kind of copy and put onto every copy
    // from that picture: a sheet of many copies is shown as fast as one.
    auto projekt = [](const QColor& farbe) {
        return [farbe](const ModClass::ClassNutzen& k, QPainter* p) { k.AnzeigenNutzenPrj(p, 0, 0, farbe); };
    };
    const int64_t kopien = int64_t(ModNutzen::Gitter.ClsNutzen.size());
    // Copies of 7 pixels or less each lie under their own marker, drawn
    // just after them: on a sheet of a hundred thousand copies they are
    // shown as their markers only, all alike, without ground, frame and
    // drawing underneath.
    const double massstab = ModClass::ClassZeich::Massstab(z->mmProPix);
    const auto& nutz = ModContCls::Nutz;
    const bool klein = panel != 2 && double(nutz.PrjGroesse[0]) / massstab <= 7.0
                       && double(nutz.PrjGroesse[1]) / massstab <= 7.0;
    ModClass::NutzBilder frei(*z, kopien, projekt(QColor(0, 0, 0xC0)));
    ModClass::NutzBilder gesperrt(*z, kopien, projekt(QColor(0x90, 0x90, 0x90)));
    for (const auto& k : ModNutzen::Gitter.ClsNutzen) {
        const int32_t ax = z->mm2PixX(k->XP), ay = z->mm2PixY(k->YP);
        const int32_t bx = z->mm2PixX(ModMathe::Wrap32(int64_t(k->XP) + k->Breite));
        const int32_t by = z->mm2PixY(ModMathe::Wrap32(int64_t(k->YP) + k->Hoehe));
        // The ground and its frame of one pixel as two fills, the frame's
        // over the box and one pixel more to the right and below as a pen's
        // outline covers it, then the ground inside: the same pixels as a
        // filled box and its outline, at a fraction of the painter's work
        // for each of many copies.
        const QColor rand = k->Gesperrt == 2 ? QColor(248, 24, 24) : QColor(0x60, 0x60, 0x60);
        if (klein) {
            k->AnzeigenNutzenSpot(g, panel == 0);
            continue;
        }
        g->setPen(rand);
        g->fillRect(QRect(QPoint(ax, by), QPoint(bx + 1, ay + 1)), rand);
        if (bx > ax && ay > by)
            g->fillRect(QRect(QPoint(ax + 1, by + 1), QPoint(bx, ay)),
                        k->Gesperrt == 0 ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xC8, 0xC8, 0xC8));
        if (k->Gesperrt != 2)
            (k->Gesperrt == 0 ? frei : gesperrt).Zeichnen(g, *k);
        if (panel != 2)
            k->AnzeigenNutzenSpot(g, panel == 0);
    }
    if (panel == 0) {
        // The material's edge handles.
        const int32_t h2 = ModMathe::TruncInt(double(prj->GesMat[1]) * 0.5);
        const int32_t w2 = ModMathe::TruncInt(double(prj->GesMat[0]) * 0.5);
        g->setPen(Qt::black);
        ZeichnePfeilHoriz(z->mm2PixX(prj->GesMat[0]), z->mm2PixY(h2), g);
        ZeichnePfeilVert(z->mm2PixX(w2), z->mm2PixY(prj->GesMat[1]), g);
    }
    if (panel == 1)
        ZeigeReihenfolge(-1, g);
    ModZeich::AnzeigenNullpunkt(prj->NullpNutzPos(-1), *z, g);
    z->Z_Fertig();
}

void Container_Nutzen::ZeigeReihenfolge(int32_t letzte, QPainter* g)
{
    const auto prj = ModContCls::CPrj;
    auto z = Ansicht();
    if (!g || !prj || !z || prj->ClsNutz.empty())
        return;
    g->save();
    QPen pen = g->pen();
    pen.setWidth(2);
    QPoint vorher(z->mm2PixX(prj->ClsNutz[0]->XS), z->mm2PixY(prj->ClsNutz[0]->YS));
    for (size_t k = 0; k < prj->ClsNutz.size(); ++k) {
        const auto& n = prj->ClsNutz[k];
        const QPoint p(z->mm2PixX(n->XS), z->mm2PixY(n->YS));
        pen.setColor(int32_t(k) <= letzte ? QColor(248, 24, 24) : QColor(0, 153, 0));
        g->setPen(pen);
        g->drawLine(vorher, p);
        g->setPen(Qt::black);
        g->drawText(p.x() - 6, p.y() - 10, QString::number(k + 1));
        vorher = p;
    }
    g->restore();
}

void Container_Nutzen::ZeichnePfeilHoriz(int32_t x, int32_t y, QPainter* g)
{
    if (!g)
        return;
    g->drawLine(x - 8, y, x + 8, y);
    for (int i = 1; i <= 3; ++i) {
        g->drawLine(x - 8 + i, y - i, x - 8 + i, y + i);
        g->drawLine(x + 8 - i, y - i, x + 8 - i, y + i);
    }
}

void Container_Nutzen::ZeichnePfeilVert(int32_t x, int32_t y, QPainter* g)
{
    if (!g)
        return;
    g->drawLine(x, y - 8, x, y + 8);
    for (int i = 1; i <= 3; ++i) {
        g->drawLine(x - i, y - 8 + i, x + i, y - 8 + i);
        g->drawLine(x - i, y + 8 - i, x + i, y + 8 - i);
    }
}

void Container_Nutzen::MausPosAnzeigen(int32_t x, int32_t y)
{
    auto& pos = ModZeich::Seiten.PosFeld;
    if (!pos)
        return;
    if (x != Unveraendert)
        pos(0, QStringLiteral("X ") + ModEingabe::Fmt2(x), false);
    if (y != Unveraendert)
        pos(1, QStringLiteral("Y ") + ModEingabe::Fmt2(y), false);
}

void Container_Nutzen::Overlay(QPainter& g)
{
    auto z = Ansicht();
    const auto prj = ModContCls::CPrj;
    if (!z || !prj || ModDiverses::KeyFokus)
        return;
    g.setPen(QPen(Qt::black, 1));
    const QPoint maus(z->MausPixX(), z->MausPixY());
    if (z->NutzNr < 0) {
        switch (z->MausKey) {
        case MausMessen:
        case MausKanteRechts:
        case MausKanteOben:
            // From the press point, or from the hot edge handle.
            g.drawLine(maus, QPoint(z->MausDownPixX, z->MausDownPixY));
            break;
        case MausMatX: {
            const int32_t x = z->mm2PixX(z->GesMatX);
            g.drawLine(x, z->mm2PixY(0), x, z->mm2PixY(prj->GesMat[1]));
            break;
        }
        case MausMatY: {
            const int32_t y = z->mm2PixY(z->GesMatY);
            g.drawLine(z->mm2PixX(0), y, z->mm2PixX(prj->GesMat[0]), y);
            break;
        }
        case MausNullpFrei: ModZeich::AnzeigenNullpunkt(NeueNullpPos, *z, &g); break;
        default: break;
        }
        return;
    }
    switch (z->MausKey) {
    case MausZiehen: {
        // The copy's drawing follows the dragged handle along its axis.
        const auto& gitter = ModNutzen::Gitter.ClsNutzen;
        if (z->NutzNr >= int32_t(gitter.size()) || z->NutzenSpot == 0)
            break;
        const auto& k = gitter[size_t(z->NutzNr)];
        const QColor orange(0xFF, 0x80, 0x00);
        if (z->NutzenSpot == 1)
            k->AnzeigenNutzenPrj(&g, z->OfsMmX(), 0, orange);
        else
            k->AnzeigenNutzenPrj(&g, 0, z->OfsMmY(), orange);
        break;
    }
    case MausNutz: {
        if (!z->CNutz)
            break;
        QPoint ziel(z->mm2PixX(z->CNutz->XS), z->mm2PixY(z->CNutz->YS));
        if (z->NutzenSpot == 1)
            ziel.ry() += 13;
        else if (z->NutzenSpot == 2)
            ziel.rx() -= 13;
        g.drawLine(maus, ziel);
        break;
    }
    case MausNullpFrei: ModZeich::AnzeigenNullpunkt(z->NutzenFang, *z, &g); break;
    case MausNullpNutz:
        if (z->NutzNr <= prj->LastNutz())
            ModZeich::AnzeigenNullpunkt(prj->NullpNutzPos(z->NutzNr), *z, &g);
        break;
    default: break;
    }
}

// ---- mouse ----

bool Container_Nutzen::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == CanvGesMat && e->type() == QEvent::MouseButtonPress) {
        mFokusVorDruck = ModDiverses::KeyFokus;
        mRechtsDruck = static_cast<QMouseEvent*>(e)->button() == Qt::RightButton;
    }
    if (obj == CanvGesMat && e->type() == QEvent::Wheel) {
        auto* w = static_cast<QWheelEvent*>(e);
        const QPoint p = w->position().toPoint();
        // A step away from the user counts -1, towards the user +1.
        const int32_t dy = w->angleDelta().y();
        CanvGesMat_MouseWheel(p.x(), p.y(), dy > 0 ? -1 : (dy < 0 ? 1 : 0));
        return true;
    }
    return QWidget::eventFilter(obj, e);
}

void Container_Nutzen::CanvGesMat_MouseWheel(int32_t x, int32_t y, int32_t delta)
{
    auto z = Ansicht();
    if (!z || !z->CDimFenster || delta == 0)
        return;
    // A step towards the user widens the view by 1.2, one away narrows it;
    // the pixel box about the pointer keeps the point under it in place.
    const double d = delta >= 1 ? 1.2 : 1.0 / 1.2;
    const double w = CanvGesMat->width(), h = CanvGesMat->height();
    const double px = x, py = y;
    using ModMathe::TruncInt;
    const auto alt = *z->CDimFenster;
    z->Z_ZoomPos(TruncInt(px - px * d), TruncInt(px + (w - px) * d), TruncInt(py + (h - py) * d),
                 TruncInt(py - py * d));
    // Never closer than 1 mm across.
    const auto& b = *z->CDimFenster;
    if (int64_t(b.Rechts) - b.Links < 1000 || int64_t(b.Oben) - b.Unten < 1000) {
        *z->CDimFenster = alt;
        return;
    }
    GesMatAnzeigen();
}

void Container_Nutzen::CanvGesMat_MouseEnter()
{
    if (ModDiverses::KeyFokus)
        return;
    FokusWeg();
    GesMatAnzeigen();
}

void Container_Nutzen::CanvGesMat_MouseExit()
{
    if (ModDiverses::KeyFokus)
        return;
    FokusWeg();
    if (auto z = Ansicht()) {
        z->NutzNr = -1;
        z->MausKey = 0;
    }
    CanvGesMat->update();
}

void Container_Nutzen::CanvGesMat_MouseMove(int32_t x, int32_t y)
{
    auto z = Ansicht();
    const auto prj = ModContCls::CPrj;
    if (ModDiverses::KeyFokus || !z || !prj)
        return;
    z->SetMausPixX(x);
    z->SetMausPixY(y);
    z->NutzNr = -1;
    z->NutzenSpot = 0;
    const int32_t panel = IndexNutzenMenu();

    if (panel == 2) {
        MausPosAnzeigen(z->MausMmX, z->MausMmY);
        if (ModDiverses::ZeichFkt == 40) {
            int64_t best = std::numeric_limits<int64_t>::max();
            int32_t bestN = -1;
            for (size_t i = 0; i < prj->ClsNutz.size(); ++i) {
                const auto& k = prj->ClsNutz[i];
                const int64_t d = AbstandPix(z->mm2PixX(k->XS), z->mm2PixY(k->YS), x, y);
                if (d < best) {
                    best = d;
                    bestN = int32_t(i);
                }
            }
            if (bestN < 0)
                return;
            z->CNutz = prj->ClsNutz[size_t(bestN)];
            z->NutzNr = bestN;
            MausPosAnzeigen(z->CNutz->XS, z->CNutz->YS);
            if (z->Z_Weiterzeichnen()) {
                z->CNutz->AnzeigenNutzenPrj(ModDiverses::Graph, 0, 0, QColor(0xFF, 0x80, 0x00));
                z->Z_Fertig();
            }
            z->MausKey = MausNullpNutz;
            CanvGesMat->update();
        } else if (prj->NullpunktTyp == 9 && ModDiverses::ZeichFkt == 17) {
            ModDiverses::PosStruct p{z->MausMmX, z->MausMmY};
            // Snapping only while Ctrl is held, as the panel's hint says.
            if (KeyState::TasteUnten(MacCtrl) && !z->Z_FangeHilfslinien(p)) {
                z->Z_FangeNaechstNutzVec();
                if (z->PfadNr >= 0)
                    p = z->NutzenFang;
            }
            p.x = std::clamp(p.x, 0, std::max(prj->GesMat[0], 0));
            p.y = std::clamp(p.y, 0, std::max(prj->GesMat[1], 0));
            NeueNullpPos = p;
            if (auto* n = ModContCls::ContNutzNullp)
                n->PositionZeigen(p);
            z->MausKey = MausNullpFrei;
            CanvGesMat->update();
        }
        return;
    }

    if (KeyState::ShiftUnten()) {
        MausPosAnzeigen(z->MausMmX, z->MausMmY);
        z->MausKey = 0;
        CanvGesMat->update();
        return;
    }
    // The nearest candidate by whole-pixel distance; a later one wins only
    // when strictly nearer.
    int64_t best = std::numeric_limits<int64_t>::max();
    int32_t bestN = -1, bestSpot = 0, kante = 0;
    const auto& gitter = ModNutzen::Gitter.ClsNutzen;
    for (size_t i = 0; i < gitter.size(); ++i) {
        const auto& k = gitter[i];
        const int32_t px = z->mm2PixX(k->XS), py = z->mm2PixY(k->YS);
        auto pruefe = [&](int32_t cx, int32_t cy, int32_t spot) {
            const int64_t d = AbstandPix(cx, cy, x, y);
            if (d < best) {
                best = d;
                bestN = int32_t(i);
                bestSpot = spot;
            }
        };
        pruefe(px, py, 0);
        if (panel == 0) {
            if (k->Spot & 1)
                pruefe(px, py + 13, 1);
            if (k->Spot & 2)
                pruefe(px - 13, py, 2);
        }
    }
    const int32_t w = prj->GesMat[0], h = prj->GesMat[1];
    const QPoint rechts(z->mm2PixX(w), z->mm2PixY(ModMathe::TruncInt(double(h) * 0.5)));
    const QPoint oben(z->mm2PixX(ModMathe::TruncInt(double(w) * 0.5)), z->mm2PixY(h));
    if (const int64_t d = AbstandPix(rechts.x(), rechts.y(), x, y); d < best) {
        best = d;
        kante = 1;
    }
    if (const int64_t d = AbstandPix(oben.x(), oben.y(), x, y); d < best) {
        best = d;
        kante = 2;
    }
    if (kante != 0) {
        if (panel == 0) {
            const QPoint p = kante == 1 ? rechts : oben;
            MausPosAnzeigen(kante == 1 ? w : ModMathe::TruncInt(double(w) * 0.5),
                            kante == 1 ? ModMathe::TruncInt(double(h) * 0.5) : h);
            z->MausDownPixX = p.x();
            z->MausDownPixY = p.y();
            z->MausKey = kante == 1 ? MausKanteRechts : MausKanteOben;
        }
    } else if (bestN >= 0) {
        const auto& k = gitter[size_t(bestN)];
        MausPosAnzeigen(k->XS, k->YS);
        z->CNutz = k;
        z->NutzNr = bestN;
        z->NutzenSpot = bestSpot;
        z->MausKey = MausNutz;
    }
    CanvGesMat->update();
}

bool Container_Nutzen::CanvGesMat_MouseDown(int32_t x, int32_t y, bool rechts)
{
    auto z = Ansicht();
    const auto prj = ModContCls::CPrj;
    const bool fokus = ModDiverses::KeyFokus || mFokusVorDruck;
    mFokusVorDruck = false;
    if (fokus) {
        FokusWeg();
        return false;
    }
    if (!z || !prj)
        return false;
    z->SetMausPixX(x);
    z->SetMausPixY(y);
    z->MausDownPixX = x;
    z->MausDownPixY = y;
    z->MausDownMmX = z->MausMmX;
    z->MausDownMmY = z->MausMmY;
    if (rechts) {
        ZoomVoll();
        return false;
    }
    if (IndexNutzenMenu() == 0) {
        if (KeyState::ShiftUnten()) {
            z->NutzNr = -1;
            z->NutzenSpot = 0;
            z->MausKey = MausMessen;
            if (auto* p = ModContCls::ContNutzEinteil)
                p->MessenStarten();
            CanvGesMat->update();
            return true;
        }
        if (z->NutzNr >= 0)
            return true;
        if (z->MausKey == MausKanteRechts) {
            z->GesMatX = prj->GesMat[0];
            z->MausKey = MausMatX;
        } else if (z->MausKey == MausKanteOben) {
            z->GesMatY = prj->GesMat[1];
            z->MausKey = MausMatY;
        }
        return true;
    }
    return true;
}

void Container_Nutzen::CanvGesMat_MouseDrag(int32_t x, int32_t y)
{
    auto z = Ansicht();
    const auto prj = ModContCls::CPrj;
    if (!z || !prj)
        return;
    z->SetMausPixX(x);
    z->SetMausPixY(y);
    const int32_t dx = z->OfsMmX(), dy = z->OfsMmY();
    if (IndexNutzenMenu() != 0) {
        JetztZeigen(CanvGesMat);
        return;
    }
    const auto& gitter = ModNutzen::Gitter.ClsNutzen;
    if (z->NutzNr >= 0 && z->NutzNr < int32_t(gitter.size())) {
        if (z->MausDragStart()) {
            const auto& k = gitter[size_t(z->NutzNr)];
            if (z->NutzenSpot == 1) {
                z->MausKey = MausZiehen;
                MausPosAnzeigen(ModMathe::Wrap32(int64_t(k->XS) + dx), Unveraendert);
            } else if (z->NutzenSpot == 2) {
                z->MausKey = MausZiehen;
                MausPosAnzeigen(Unveraendert, ModMathe::Wrap32(int64_t(k->YS) + dy));
            }
        }
        JetztZeigen(CanvGesMat);
        return;
    }
    auto* einteil = ModContCls::ContNutzEinteil;
    switch (z->MausKey) {
    case MausMessen: {
        MausPosAnzeigen(z->MausMmX, z->MausMmY);
        const double d = std::sqrt(double(dx) * dx + double(dy) * dy);
        if (einteil)
            einteil->MessenZeigen(ModMathe::TruncInt(d));
        break;
    }
    case MausMatX: {
        const auto& n = ModContCls::Nutz;
        z->GesMatX = ModMathe::TruncInt(
            double(std::max(int64_t(prj->GesMat[0]) + dx, int64_t(n.PrjGroesse[0]) + prj->EckePos[0])));
        if (einteil)
            einteil->GesMatZeigen(0, z->GesMatX);
        MausPosAnzeigen(z->GesMatX, Unveraendert);
        break;
    }
    case MausMatY: {
        const auto& n = ModContCls::Nutz;
        z->GesMatY = ModMathe::TruncInt(
            double(std::max(int64_t(prj->GesMat[1]) + dy, int64_t(n.PrjGroesse[1]) + prj->EckePos[1])));
        if (einteil)
            einteil->GesMatZeigen(1, z->GesMatY);
        MausPosAnzeigen(Unveraendert, z->GesMatY);
        break;
    }
    default: break;
    }
    JetztZeigen(CanvGesMat);
}

void Container_Nutzen::CanvGesMat_MouseUp(int32_t x, int32_t y)
{
    auto z = Ansicht();
    const auto prj = ModContCls::CPrj;
    if (!z || !prj)
        return;
    z->SetMausPixX(x);
    z->SetMausPixY(y);
    // A border, a pitch or a block written longer, or the copy of the zero
    // point: the file is measured after the release.
    auto vorher = ModNutzen::AenderungVorher();
    if (IndexNutzenMenu() == 2) {
        if (z->NutzNr < 0)
            return;
        if (auto* n = ModContCls::ContNutzNullp)
            n->setIndexButNullpNutzNr(0);
        // The copy is taken only while it is still in the list.
        if (z->NutzNr <= prj->LastNutz())
            prj->NullpNutzNr = z->NutzNr;
        ModDiverses::PrjGeandert = true;
        DatenAnzeigen();
        GesMatAnzeigen();
        z->MausKey = 0;
        vorher.Erlaubt();
        return;
    }
    if (z->NutzNr < 0) {
        switch (z->MausKey) {
        case MausMatX: prj->GesMat[0] = z->GesMatX; break;
        case MausMatY: prj->GesMat[1] = z->GesMatY; break;
        case MausMessen:
            z->MausKey = 0;
            if (auto* p = ModContCls::ContNutzEinteil)
                p->MessenBeenden();
            break;
        case MausNullpFrei: ModDiverses::ZeichFkt = 0; break;
        default: break;
        }
    } else {
        // The hot copy is looked up again: a recomputation since the press
        // may have removed it.
        ModNutzen::Loslassen(*prj, ModContCls::Nutz, ModNutzen::Gitter, z->NutzNr, z->NutzenSpot, z->OfsMmX(),
                             z->OfsMmY());
    }
    z->MausKey = 0;
    ModDiverses::PrjGeandert = true;
    DatenAnzeigen();
    GesMatAnzeigen();
    vorher.Erlaubt();
}
