// The path sub-menu of the edit page.
#include "app/Container_PfadMenu.h"

#include "app/Container_Bearb.h"
#include "app/KavelSeitenHooks.h"
#include "app/MenuKnoepfe.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "model/ClassGruppe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "view/ModZeich.h"

#include <QStackedWidget>

using ModEingabe::Sprache;
using namespace Kavel::Seiten;

Container_PfadMenu::Container_PfadMenu(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);
    setAutoFillBackground(false);
    UnterMenuKnoepfe(this, CButPfadMenu, ButPfadMenu, [this](int i) { CButPfadMenu_MouseUp(i); });
    ModZeich::Seiten.IndexPfadMenu = [this] { return IndexPfadMenu(); };
}

Container_PfadMenu::~Container_PfadMenu()
{
    if (ModContCls::ContPfadMenu == this)
        ModContCls::ContPfadMenu = nullptr;
    ModZeich::Seiten.IndexPfadMenu = nullptr;
}

void Container_PfadMenu::Event_Opening()
{
    ModContCls::InitContainer(this);
}

int32_t Container_PfadMenu::IndexPfadMenu() const
{
    const auto* bearb = ModContCls::ContBearb;
    return bearb ? bearb->PagePfad->currentIndex() : -1;
}

void Container_PfadMenu::setIndexPfadMenu(int32_t v)
{
    using ModDiverses::ZeichFkt;
    if (v < 0 || v > 3)
        return;
    Rufen(Hooks.Pfad.DatenButAendernEnable, false);
    Rufen(Hooks.Pfad.KonturButAendernEnable, false);
    if (LetztIdx >= 0)
        ButPfadMenu[size_t(LetztIdx)]->setBackgroundColor(QColor(0xE0, 0xE0, 0xE0));
    LetztIdx = v;
    ButPfadMenu[size_t(v)]->setBackgroundColor(QColor(0x40, 0xE0, 0xD0));
    if (auto* bearb = ModContCls::ContBearb)
        bearb->PagePfad->setCurrentIndex(v);
    ZeichFkt = 0;
    switch (v) {
    case 0:
        ModDiverses::GruppeCheck();
        ZeichFkt = 19;
        if (auto p = ModContCls::CAktPfad)
            p->DatenAnzeigen(true);
        break;
    case 1:
        ModDiverses::GruppeCheck();
        Rufen(Hooks.Pfad.IndexButKontur, 7);
        break;
    case 2:
        ModDiverses::GruppeCheck();
        break;
    case 3:
        // The milling-order page sets its own range after the reset.
        ZeichFkt = 0;
        ModZeich::ZeichPar.SortWkzNr = -1;
        Rufen(Hooks.Pfad.BereichAuswaehlen);
        if (auto g = ModContCls::CAktGrp)
            g->DatenAnzeigen(true);
        if (auto p = ModContCls::CAktPfad)
            p->DatenAnzeigen(true);
        break;
    default:
        break;
    }
}

void Container_PfadMenu::CButPfadMenu_MouseUp(int i)
{
    setIndexPfadMenu(i);
    ModZeich::Anzeigen();
    ModDiverses::PrjSpeichern(false);
    ModDiverses::ZurueckBakErstellen();
    if (i == 2)
        Rufen(Hooks.Pfad.IndexButGrafik, -1);
    else if (i == 3)
        Rufen(ModZeich::Seiten.SortIndexBut, -1);
}

void Container_PfadMenu::SpracheEinstellen()
{
    ButPfadMenu[0]->setCaption(Sprache(QStringLiteral("Daten"), QStringLiteral("Data")));
    ButPfadMenu[1]->setCaption(Sprache(QStringLiteral("Kontur"), QStringLiteral("Contour")));
    ButPfadMenu[2]->setCaption(Sprache(QStringLiteral("Grafik"), QStringLiteral("Graphics")));
    ButPfadMenu[3]->setCaption(Sprache(QStringLiteral("Sortieren"), QStringLiteral("Sorting")));
}
