// The edit page: the edit sub-menu, its panels and the group choice of the
// path pages.
#include "app/Container_Bearb.h"

#include "app/Container_PfadMenu.h"
#include "app/KavelSeitenHooks.h"
#include "app/MenuKnoepfe.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/PopupMenu.h"
#include "model/ClassGruppe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/PrjSeiten.h"
#include "pages/file/Container_Import.h"
#include "view/ModZeich.h"

#include <QFrame>
#include <QStackedWidget>

using ModEingabe::Sprache;
using namespace Kavel::Seiten;

Container_Bearb::Container_Bearb(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);
    setAutoFillBackground(false);

    PageBearb = new QStackedWidget(this);
    PageBearb->setGeometry(0, 46, 126, 615);
    for (int i = 0; i < 7; ++i) {
        auto* seite = new QWidget(PageBearb);
        seite->setObjectName(QStringLiteral("PageBearb_%1").arg(i));
        PageBearb->addWidget(seite);
    }
    PageBearb->setCurrentIndex(0);
    // The path pages lie on panel 1, below the path sub-menu.
    PagePfad = new QStackedWidget(PageBearb->widget(1));
    PagePfad->setGeometry(0, 91 - 46, 125, 540);
    for (int i = 0; i < 4; ++i) {
        auto* seite = new QWidget(PagePfad);
        seite->setObjectName(QStringLiteral("PagePfad_%1").arg(i));
        PagePfad->addWidget(seite);
    }
    PagePfad->setCurrentIndex(0);
    // The colour table of an import lies on panel 4.
    (new Container_Import(PageBearb->widget(4)))->move(0, 0);
    Separator1 = new QFrame(this);
    Separator1->setGeometry(0, 42, 128, 5);
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);

    UnterMenuKnoepfe(this, CButBearbMenu, ButBearbMenu, [this](int i) { CButBearbMenu_MouseUp(i); });

    auto& a = ModDiverses::Anzeige;
    a.BearbPanLesen = [this] { return PageBearb->currentIndex(); };
    a.BearbPanSetzen = [this](int32_t n) {
        if (n >= 0 && n < PageBearb->count())
            PageBearb->setCurrentIndex(n);
    };
    ModZeich::Seiten.IndexBearbMenu = [this] { return IndexBearbMenu(); };
    ModClass::PrjSeiten.GruppeAnzeigen.Hinzufuegen(this, [this](const ModClass::GrpAnzeige& g) { GruppeAnzeigen(g); });
    // An import whose colours have no tools yet opens the colour table.
    ModClass::PrjSeiten.ProjektAnzeigen.Hinzufuegen(this, [this](const ModClass::PrjAnzeige& p) {
        if (!p.ImportFarbSeite)
            return;
        setIndexBearbMenu(4);
        ModDiverses::IdxBearbPan(4);
    });
}

Container_Bearb::~Container_Bearb()
{
    if (ModContCls::ContBearb == this)
        ModContCls::ContBearb = nullptr;
    ModDiverses::Anzeige.BearbPanLesen = nullptr;
    ModDiverses::Anzeige.BearbPanSetzen = nullptr;
    ModZeich::Seiten.IndexBearbMenu = nullptr;
    ModClass::PrjSeiten.GruppeAnzeigen.Entfernen(this);
    ModClass::PrjSeiten.ProjektAnzeigen.Entfernen(this);
}

void Container_Bearb::Event_Opening()
{
    ModContCls::InitContainer(this);
    if (auto* imp = ModContCls::ContImport)
        imp->Event_Opening();
}

int32_t Container_Bearb::IndexBearbMenu() const
{
    return PageBearb->currentIndex();
}

void Container_Bearb::setIndexBearbMenu(int32_t v)
{
    using ModDiverses::ZeichFkt;
    if (v < 0 || v >= PageBearb->count())
        return;
    // While an import's colours wait to be taken over, the colour table is
    // the edit page's one sub-page: a finding, the path browser or a load
    // that leads to another one leaves the user on it (the other entries are
    // grey then), as the project would be edited with paths that have no
    // tool yet (as entering the edit page decides it).
    if (const auto prj = ModContCls::CPrj; v != 4 && prj && prj->FarbenOffen() && ModContCls::CAktPfad) {
        if (PageBearb->currentIndex() == 4)
            return;
        v = 4;
    }
    PageBearb->setCurrentIndex(v);
    for (int32_t i = 0; i < 4; ++i)
        ButBearbMenu[size_t(i)]->setBackgroundColor(i == v ? QColor(0x40, 0xE0, 0xD0) : QColor(0xE0, 0xE0, 0xE0));
    ZeichFkt = 0;
    switch (v) {
    case 1:
        // The path page shown last is selected again with all its steps.
        if (auto* pm = ModContCls::ContPfadMenu)
            pm->setIndexPfadMenu(pm->IndexPfadMenu());
        break;
    case 2:
        if (auto g = ModContCls::CAktGrp)
            g->DatenAnzeigen(true);
        ZeichFkt = 27;
        break;
    case 3:
        ZeichFkt = 35;
        Rufen(Hooks.Bearb.TextSortieren);
        Rufen(Hooks.Bearb.TextWkzIndexButSort, -1);
        break;
    default:
        break;
    }
}

void Container_Bearb::CButBearbMenu_MouseUp(int i)
{
    setIndexBearbMenu(i);
    ModDiverses::PrjSpeichern(false);
    ModDiverses::ZurueckBakErstellen();
}

void Container_Bearb::setButGruppeWahlCap(const QString& name)
{
    Rufen(Hooks.Pfad.DatenButGruppeWahlCap, name);
    Rufen(Hooks.Pfad.KonturButGruppeWahlCap, name);
    Rufen(Hooks.Pfad.GrafikButGruppeWahlCap, name);
}

void Container_Bearb::GruppeAnzeigen(const ModClass::GrpAnzeige& a)
{
    setButGruppeWahlCap(a.ButGruppeWahlCap);
    // The path and text pages do not apply to a fret board or a neck.
    if (a.BearbMenuSetzen) {
        ButBearbMenu[1]->setEnabled(a.BearbMenuEna);
        ButBearbMenu[3]->setEnabled(a.BearbMenuEna);
    }
}

void Container_Bearb::GruppeWahl()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    ModDiverses::PopupMenu m;
    for (const auto& g : prj->ClsGrp) {
        if (!g)
            continue;
        const bool spezial = g->IstSpezFkt >= 1 && g->IstSpezFkt <= 4;
        m.Add(g->GrpName, g->GrpNr, !spezial && g == ModContCls::CAktGrp, !spezial);
    }
    const ModDiverses::PopupEintrag* wahl = ModDiverses::PopupZeigen(m);
    if (!wahl || !wahl->Tag)
        return;
    const int32_t nr = *wahl->Tag;
    if (nr < 0 || nr > prj->LastGrp() || !prj->ClsGrp[size_t(nr)])
        return;
    const auto grp = prj->ClsGrp[size_t(nr)];
    ModContCls::CAktGrp = grp;
    // The group's first path; a project without paths keeps a fresh empty
    // path rather than one that is not there.
    const int32_t p = grp->SucheErstenPfad();
    if (p >= 0 && p <= prj->LastPfad() && prj->ClsPfad[size_t(p)])
        ModContCls::CAktPfad = prj->ClsPfad[size_t(p)];
    else
        ModContCls::CAktPfad = std::make_shared<ModClass::ClassPfad>();
    ModContCls::CAktPfad->DatenAnzeigen(true);
    if (nr >= 1)
        grp->DatenAnzeigen(true);
    else
        setButGruppeWahlCap(grp->GrpName);
    ModZeich::Anzeigen();
}

void Container_Bearb::SpracheEinstellen()
{
    ButBearbMenu[0]->setCaption(Sprache(QStringLiteral("Projekt"), QStringLiteral("Project")));
    ButBearbMenu[1]->setCaption(Sprache(QStringLiteral("Pfad"), QStringLiteral("Path")));
    ButBearbMenu[2]->setCaption(Sprache(QStringLiteral("Gruppe"), QStringLiteral("Group")));
    ButBearbMenu[3]->setCaption(QStringLiteral("Text"));
    if (auto* pm = ModContCls::ContPfadMenu)
        pm->SpracheEinstellen();
    Rufen(Hooks.Bearb.GruppeSprache);
    Rufen(Hooks.Bearb.TextSprache);
    Rufen(Hooks.Bearb.ImportSprache);
    Rufen(Hooks.Pfad.DatenSprache);
    Rufen(Hooks.Pfad.KonturSprache);
    Rufen(Hooks.Pfad.GrafikSprache);
    Rufen(Hooks.Pfad.SortierenSprache);
    Rufen(Hooks.Bearb.KopierenSprache);
}
