// What the main window asks of the pages. The menu bar, the edit page and the
// path sub-menu are here; a page built elsewhere is reached through its
// registry slot or the hook record it fills (KavelSeitenHooks.h), and while
// it is missing its call is skipped.
#include "app/KavelSeiten.h"
#include "core/Canvas.h"

#include "app/Container_Bearb.h"
#include "app/Container_Menu.h"
#include "app/Container_PfadMenu.h"
#include "app/Kavel.h"
#include "app/KavelMaschine.h"
#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "pages/edit/Container_Daten.h"
#include "pages/edit/Container_Kontur.h"
#include "pages/edit/Container_Sortieren.h"
#include "pages/edit/Container_Kopieren.h"
#include "pages/edit/Container_Projekt.h"
#include "pages/edit/Container_Gruppe.h"
#include "pages/edit/Container_Grafik.h"
#include "pages/edit/Container_Text.h"
#include "pages/edit/Container_TextDaten.h"
#include "pages/edit/Container_TextWkz.h"
#include "pages/file/Container_Datei.h"
#include "pages/file/ModImport.h"
#include "pages/help/MsgHelp.h"
#include "pages/machine/Container_Maschine.h"

#include <QPushButton>
#include <QStackedWidget>
#include <algorithm>

#include "model/ClassGitarrenHals.h"
#include "model/ClassGruppe.h"
#include "pages/tools/Container_Werkz.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/PrjSeiten.h"
#include "pages/milling/Container_Fraesen.h"
#include "pages/milling/Container_FrsAuswahl.h"
#include "pages/milling/Container_FrsMenu.h"
#include "pages/milling/Container_FrsNullp.h"
#include "pages/milling/Container_FrsPosit.h"
#include "pages/milling/Container_FrsWkz.h"
#include "pages/milling/Container_TeachIn.h"
#include "pages/nesting/Container_NutzEinteil.h"
#include "pages/nesting/Container_NutzNullp.h"
#include "pages/nesting/Container_NutzReihenf.h"
#include "pages/nesting/Container_Nutzen.h"
#include "pages/special/Container_Gitarrenhals.h"
#include "pages/special/Container_Mensur.h"
#include "text/ClassText.h"
#include "view/ClassSkizze.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

namespace Kavel::Seiten {

void SeitenErstellen()
{
    auto* k = Instanz();
    if (!k || k->PageMenu->count() < 11)
        return;
    // 12. The teach-in panel (not embedded) comes with its page.

    // 13. The menu bar at the window's top left; it follows the window's width.
    auto* menu = new Container_Menu(k);
    ModContCls::ContMenu = menu;
    menu->setGeometry(0, 0, std::max(k->width(), Container_Menu::Breite), Container_Menu::Hoehe);
    menu->Event_Opening();
    menu->show();

    // 14. The page containers in the order of the embedding table, each
    // stored in its entry before it is embedded, at its own size.
    // 1. ContDatei: page 0 at 0, 0.
    auto* datei = new Container_Datei(k->PageMenu->widget(0));
    ModContCls::ContDatei = datei;
    datei->move(0, 0);
    datei->Event_Opening();
    datei->show();
    ModImport::HooksInstallieren();
    // 2. ContZeich: page 1 at 128, 0, beside the edit page.
    auto* zeich = new Container_Zeich(k->PageMenu->widget(1));
    ModContCls::ContZeich = zeich;
    zeich->move(128, 0);
    zeich->Event_Opening();
    ModContCls::InitContainer(zeich);
    zeich->show();
    ModDiverses::Zeich = zeich->CanvZeich;
    // 3. ContBearb: page 1 at 0, 0.
    auto* bearb = new Container_Bearb(k->PageMenu->widget(1));
    ModContCls::ContBearb = bearb;
    bearb->move(0, 0);
    bearb->Event_Opening();
    bearb->show();
    // 4.-5. ContMens, ContGH: pages 8 and 9. The guitar neck's model serves
    // the project file, the views and the milling run; its page shows every
    // recomputation.
    ModClass::GitarrenHalsEinrichten(std::make_shared<ModClass::ClassGitarrenHals>());
    Hooks.Spezial.GitarrenhalsPrjUmwandeln = [] {
        if (!ModClass::CGH || !ModClass::CGH->PrjUmwandeln())
            return false;
        if (auto* m = ModContCls::ContMenu)
            m->SpezFktButAnzeigen(true);
        return true;
    };
    Hooks.WerkzZiel.GHSetWkzNr = [](int32_t n) {
        if (ModClass::CGH)
            ModClass::CGH->SetWkzNr(n);
    };
    auto* mens = new Container_Mensur(k->PageMenu->widget(8));
    ModContCls::ContMens = mens;
    mens->move(0, 0);
    mens->Event_Opening();
    mens->show();
    auto* gh = new Container_Gitarrenhals(k->PageMenu->widget(9));
    ModContCls::ContGH = gh;
    gh->move(0, 0);
    gh->Event_Opening();
    gh->show();
    // 6. ContWkz: page 4 at 0, 0; 7.-8. its tool data and magazine pages
    // (panels 0 and 1 of PageWkz) come with those pages.
    auto* wkz = new Container_Werkz(k->PageMenu->widget(4));
    ModContCls::ContWkz = wkz;
    wkz->move(0, 0);
    wkz->Event_Opening();
    wkz->show();
    // 9. ContMasch: page 5 at 0, 0; its opening makes its set-up pages.
    auto* masch = new Container_Maschine(k->PageMenu->widget(5));
    ModContCls::ContMasch = masch;
    masch->move(0, 0);
    masch->Event_Opening();
    masch->show();
    // 10. ContFraesen: page 3 at 0, 0; 11.-15. its side panels.
    auto* frs = new Container_Fraesen(k->PageMenu->widget(3));
    ModContCls::ContFraesen = frs;
    frs->move(0, 0);
    frs->Event_Opening();
    frs->show();
    // 11. ContFrsMenu: page 0 of its side panels at 0, 0.
    auto* frsMenu = new Container_FrsMenu(*frs, frs->PageFrsMenu->widget(0));
    ModContCls::ContFrsMenu = frsMenu;
    frsMenu->Event_Opening();
    frsMenu->show();
    // 12.-14. ContFrsWkz, ContFrsNullp, ContFrsPos: pages 1, 2 and 3 of its
    // side panels at 0, 0.
    auto* frsWkz = new Container_FrsWkz(*frs, frs->PageFrsMenu->widget(1));
    ModContCls::ContFrsWkz = frsWkz;
    frsWkz->Event_Opening();
    frsWkz->show();
    auto* frsNullp = new Container_FrsNullp(*frs, frs->PageFrsMenu->widget(2));
    ModContCls::ContFrsNullp = frsNullp;
    frsNullp->Event_Opening();
    frsNullp->show();
    auto* frsPos = new Container_FrsPosit(*frs, frs->PageFrsMenu->widget(3));
    ModContCls::ContFrsPos = frsPos;
    frsPos->Event_Opening();
    frsPos->show();
    // 15. ContFrsAuswahl: page 4 of its side panels at 0, 0.
    auto* auswahl = new Container_FrsAuswahl(*frs, frs->PageFrsMenu->widget(4));
    ModContCls::ContFrsAuswahl = auswahl;
    auswahl->Event_Opening();
    auswahl->show();
    // The teach-in panel, not embedded (its opening does not run), so
    // that the language, the keypad choice and the connection test always
    // find a current panel; the menus make the embedded ones.
    auto* teach = new Container_TeachIn(k);
    teach->hide();
    ModContCls::ContTeachIn = teach;
    Container_TeachIn::HooksInstallieren();
    // 16.-19. ContNutzen on page 2 with its sub-pages.
    NutzenSeitenErstellen(k->PageMenu->widget(2));
    // 20.-30. The edit sub-pages into PageBearb and PagePfad of ContBearb.
    // The project page: panel 0 of PageBearb at 0, 3.
    auto* projekt = new Container_Projekt(bearb->PageBearb->widget(0));
    ModContCls::ContProjekt = projekt;
    projekt->move(0, 3);
    projekt->Event_Opening();
    projekt->show();
    // The group page: panel 2 of PageBearb.
    auto* gruppe = new Container_Gruppe(bearb->PageBearb->widget(2));
    ModContCls::ContGruppe = gruppe;
    gruppe->move(0, 0);
    gruppe->Event_Opening();
    gruppe->show();
    // The path data page: panel 0 of PagePfad.
    auto* daten = new Container_Daten(bearb->PagePfad->widget(0));
    ModContCls::ContDaten = daten;
    daten->move(0, 0);
    daten->Event_Opening();
    daten->show();
    // The contour page: panel 1 of PagePfad.
    auto* kontur = new Container_Kontur(bearb->PagePfad->widget(1));
    ModContCls::ContKontur = kontur;
    kontur->move(0, 0);
    kontur->Event_Opening();
    kontur->show();
    // The graphic editor page: panel 2 of PagePfad.
    auto* grafik = new Container_Grafik(bearb->PagePfad->widget(2));
    ModContCls::ContGrafik = grafik;
    grafik->move(0, 0);
    grafik->Event_Opening();
    grafik->show();
    // The milling-order page: panel 3 of PagePfad.
    auto* sortieren = new Container_Sortieren(bearb->PagePfad->widget(3));
    ModContCls::ContSort = sortieren;
    sortieren->move(0, 0);
    sortieren->Event_Opening();
    sortieren->show();
    // The text menu: panel 3 of PageBearb; the text data page in its
    // panel 0, the text tool and order page in panel 1.
    auto* text = new Container_Text(bearb->PageBearb->widget(3));
    ModContCls::ContText = text;
    text->move(0, 0);
    text->Event_Opening();
    text->show();
    auto* textDaten = new Container_TextDaten(text->PageText->widget(0));
    ModContCls::ContTextDaten = textDaten;
    textDaten->move(0, 0);
    textDaten->Event_Opening();
    textDaten->show();
    auto* textWkz = new Container_TextWkz(text->PageText->widget(1));
    ModContCls::ContTextWkz = textWkz;
    textWkz->move(0, 0);
    textWkz->Event_Opening();
    textWkz->show();
    // The copy-data page: panel 6 of PageBearb.
    auto* kop = new Container_Kopieren(bearb->PageBearb->widget(6));
    ModContCls::ContKop = kop;
    kop->move(0, 0);
    kop->Event_Opening();
    kop->show();
    // 31. ContPfadMenu: panel 1 of PageBearb at 0, 0.
    auto* pfadMenu = new Container_PfadMenu(bearb->PageBearb->widget(1));
    ModContCls::ContPfadMenu = pfadMenu;
    pfadMenu->move(0, 0);
    pfadMenu->Event_Opening();
    pfadMenu->show();

    // The drawing view reports the pointer position on the status bar.
    ModZeich::Seiten.PosFeld = [](int32_t index, const QString& text, bool sofort) {
        auto* fenster = Instanz();
        if (!fenster || index < 0 || index > 1 || !fenster->BLabPos[size_t(index)])
            return;
        fenster->BLabPos[size_t(index)]->setText(text);
        if (sofort)
            JetztZeigen(fenster->BLabPos[size_t(index)]);
    };
    // The help window: its first language setting creates it, hidden.
    Hooks.Hilfe.SpracheEinstellen = [] { MsgHelp::Instanz().SpracheEinstellen(); };
}

void NutzenSeitenErstellen(QWidget* seite)
{
    auto* nutzen = new Container_Nutzen(seite);
    ModContCls::ContNutzen = nutzen;
    nutzen->move(0, 0);
    nutzen->resize(seite->size());
    auto* einteil = new Container_NutzEinteil(nutzen->PageNutzen->widget(0));
    ModContCls::ContNutzEinteil = einteil;
    auto* reihenf = new Container_NutzReihenf(nutzen->PageNutzen->widget(1));
    ModContCls::ContNutzReihenf = reihenf;
    auto* nullp = new Container_NutzNullp(nutzen->PageNutzen->widget(2));
    ModContCls::ContNutzNullp = nullp;
    einteil->Event_Opening();
    reihenf->Event_Opening();
    nullp->Event_Opening();
    nutzen->Event_Opening();
    nutzen->show();
}

void AktuelleObjekteErstellen()
{
    // 2. A new empty project (its first group and a fresh path become
    // current); the project file's loading and saving reach it from now on.
    ModClass::PrjModellAnbinden();
    ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
    // 3. A new empty path, 4. a group of its own, replacing the project's.
    ModContCls::CAktPfad = std::make_shared<ModClass::ClassPfad>();
    ModContCls::CAktGrp = std::make_shared<ModClass::ClassGruppe>();
    // 5. The drawing extent, all four bounds 0.
    ModContCls::CDimZeich = std::make_shared<ModClass::ClassMinMax>();
    // 6. A new empty text.
    ModContCls::CAktText = std::make_shared<ModText::ClassText>();
    // 8. The sketch painter of the help window and the magazine pages.
    ModContCls::CSkizze = std::make_shared<ModClass::ClassSkizze>();
    // The project model redraws the edit view through the drawing view.
    ModZeich::Anbinden();
}

void AnsichtenErstellen()
{
    ModContCls::CZ = std::make_shared<ModClass::ClassZeich>();
    for (auto* ansicht : {&ModContCls::CZB, &ModContCls::CZN, &ModContCls::CZV, &ModContCls::CZFT,
                          &ModContCls::CZFN, &ModContCls::CZFTI, &ModContCls::CZGHQ, &ModContCls::CZGHN,
                          &ModContCls::CZMR})
        *ansicht = std::make_shared<ModClass::ClassZeich>();
    // Each view draws on its page's canvas.
    if (auto* z = ModContCls::ContZeich)
        ModContCls::CZB->Canvas = z->CanvZeich;
    if (auto* d = ModContCls::ContDatei)
        ModContCls::CZV->Canvas = d->CanvVorschau;
    if (auto* f = ModContCls::ContFraesen) {
        ModContCls::CZFT->Canvas = f->CanvTeil;
        ModContCls::CZFN->Canvas = f->CanvNutz;
        ModContCls::CZFTI->Canvas = f->CanvTeach;
    }
    if (auto* n = ModContCls::ContNutzen)
        ModContCls::CZN->Canvas = n->CanvGesMat;
    if (auto* m = ModContCls::ContMens)
        ModContCls::CZMR->Canvas = m->CanvBrett;
    if (auto* g = ModContCls::ContGH) {
        ModContCls::CZGHN->Canvas = g->CanvNormal;
        ModContCls::CZGHQ->Canvas = g->CanvQuerschnitt;
    }
}

void MenuKnoepfeVerstecken()
{
    if (auto* m = ModContCls::ContMenu) {
        m->Button1->hide();
        m->Button2->hide();
    }
}

void HauptMenuEnable(bool an)
{
    if (auto* m = ModContCls::ContMenu)
        m->setHauptMenuEnable(an);
}

void ErsteAnzeigen()
{
    Rufen(Hooks.Maschine.MaschWahlAnzeigen);
    if (auto* m = ModContCls::ContMenu)
        m->SpezFktButAnzeigen(true);
    Rufen(Hooks.Datei.DatenAnzeigen);
    BearbMenu(0);
}

void SpracheEinstellen()
{
    // The menu bar first, then the pages in a fixed order; the main window
    // captions its own buttons afterwards and the help window comes last.
    if (auto* m = ModContCls::ContMenu)
        m->SpracheEinstellen();
    if (auto* b = ModContCls::ContBearb)
        b->SpracheEinstellen();
    Rufen(Hooks.Datei.SpracheEinstellen);
    Rufen(Hooks.Fraesen.SpracheEinstellen);
    Rufen(Hooks.Spezial.GitarrenhalsSprache);
    Rufen(Hooks.Maschine.SpracheEinstellen);
    Rufen(Hooks.Maschine.MasDatSprache);
    Rufen(Hooks.Maschine.MasEASprache);
    Rufen(Hooks.Maschine.MasPosSprache);
    Rufen(Hooks.Maschine.MasFrsMotSprache);
    Rufen(Hooks.Spezial.MensurSprache);
    Rufen(Hooks.Nutzen.SpracheEinstellen);
    Rufen(Hooks.Bearb.ProjektSprache);
    Rufen(Hooks.Werkz.SpracheEinstellen);
    Rufen(Hooks.TeachIn.SpracheEinstellen);
}

void HilfeSpracheEinstellen()
{
    Rufen(Hooks.Hilfe.SpracheEinstellen);
}

void VorschauAnzeigen()
{
    // Drawing is allowed from now on; the file page's preview comes with it.
    if (ModClass::PrjSeiten.AnzeigeEnabled)
        ModClass::PrjSeiten.AnzeigeEnabled(true);
    ModZeich::AnzeigenVorschau();
}

void TreiberInit()
{
    // The machine-selection page runs this; without it the shell does what
    // the page does: test the connection when there is a driver.
    if (Hooks.Maschine.TreiberInit) {
        Hooks.Maschine.TreiberInit();
        return;
    }
    if (Maschine::TreiberVorhanden()) {
        Maschine::VerbindungTesten();
        ProjektTesten();
    }
}

void LtzListeAnzeigen()
{
    if (auto* d = ModContCls::ContDatei)
        d->LtzListeAnzeigen();
}

void SeitenZentrieren()
{
    ModDiverses::ContPos(ModContCls::ContDatei);
    ModDiverses::ContPos(ModContCls::ContWkz);
    ModDiverses::ContPos(ModContCls::ContMasch);
    ModDiverses::ContPos(ModContCls::ContMens);
    ModDiverses::ContPos(ModContCls::ContGH);
}
void ZeichResized()
{
    if (auto* z = ModContCls::ContZeich)
        z->Resized();
}

bool PrjVorhanden()
{
    return ModDiverses::PrjVorhanden();
}

void ResizedMitProjekt()
{
    FraesenEinpassen();
    if (NutzenEinpassen())
        if (auto* n = ModContCls::ContNutzen)
            n->DatenAnzeigen();
}

void FraesenEinpassen()
{
    // The milling page keeps 5 pixels to the window's right edge and its
    // height above the status bar. Like the nesting page it is sized by the
    // window, not by the page panel, so a window sized while the page was
    // hidden (or before a project was open) must be caught up with here.
    auto* k = Instanz();
    if (auto* f = ModContCls::ContFraesen; f && k) {
        f->resize(std::max(k->width() - f->mapTo(k, QPoint(0, 0)).x() - 5, 0), k->FraesenHoehe());
        f->Resized();
    }
}

bool NutzenEinpassen()
{
    // The nesting page fills its page up to 5 pixels from the window's edge.
    // The page panel gives its size only to the page it shows, so a hidden
    // page still has the size of its last showing (or of none): the panel's
    // own size counts, whatever the window's state when the page was built.
    auto* k = Instanz();
    auto* n = ModContCls::ContNutzen;
    if (!n || !k || !k->PageMenu)
        return false;
    const QSize alt = n->size();
    n->resize(std::max(k->width() - k->PageMenu->mapTo(k, QPoint(0, 0)).x() - 5, 0), k->PageMenu->height());
    return n->size() != alt;
}

void HauptMenu(int32_t n)
{
    if (auto* m = ModContCls::ContMenu) {
        m->setIndexButMenu(n);
        return;
    }
    if (auto* k = Instanz(); k && n >= 0 && n < k->PageMenu->count())
        k->PageMenu->setCurrentIndex(n);
}

int32_t HauptMenuIndex()
{
    if (auto* k = Instanz())
        return k->PageMenu->currentIndex();
    return -1;
}

void BearbMenu(int32_t n)
{
    if (auto* b = ModContCls::ContBearb)
        b->setIndexBearbMenu(n);
}

int32_t BearbMenuIndex()
{
    const auto* b = ModContCls::ContBearb;
    return b ? b->IndexBearbMenu() : 0;
}

void PfadMenu(int32_t n)
{
    if (auto* p = ModContCls::ContPfadMenu)
        p->setIndexPfadMenu(n);
}

void TextMenu(int32_t n) { Rufen(Hooks.Bearb.IndexButTextMenu, n); }
void NutzenMenu(int32_t n) { Rufen(Hooks.Nutzen.IndexButNutzenMenu, n); }
void WkzMenu(int32_t n) { Rufen(Hooks.Werkz.IndexButWkzMenu, n); }
void MaschMenu(int32_t n) { Rufen(Hooks.Maschine.IndexButMaschMenu, n); }

void MenusZumAnfang()
{
    // After a project load every menu starts at its first entry.
    BearbMenu(0);
    PfadMenu(0);
    TextMenu(0);
    NutzenMenu(0);
    // The loaded project brings its own tools: the list is rewritten.
    Rufen(Hooks.Werkz.WkzListeAnzeigen);
    WkzMenu(0);
    MaschMenu(0);
    // An import whose colours wait for tools lists them.
    Rufen(Hooks.WerkzZiel.ImpFarbListeErstellen);
}
void ZeichAnzeigen()
{
    if (ModClass::PrjSeiten.ZeichAnzeigen)
        ModClass::PrjSeiten.ZeichAnzeigen();
}
void LtzListeFokus()
{
    if (auto* d = ModContCls::ContDatei)
        d->LtzListeFokus();
}

int32_t LastPfad()
{
    const auto prj = ModContCls::CPrj;
    return prj ? prj->LastPfad() : -1;
}

int32_t LastGrp()
{
    const auto prj = ModContCls::CPrj;
    return prj ? prj->LastGrp() : -1;
}

bool PfadWaehlen(int32_t n, int32_t& grpNr, int32_t& istSpezFkt)
{
    const auto prj = ModContCls::CPrj;
    if (!prj || n < 0 || n > prj->LastPfad() || !prj->ClsPfad[size_t(n)])
        return false;
    ModContCls::CAktPfad = prj->ClsPfad[size_t(n)];
    grpNr = ModContCls::CAktPfad->GrpNr;
    istSpezFkt = ModContCls::CAktPfad->IstSpezFkt;
    PfadAnzeigen();
    return true;
}

int32_t NaechsterGezaehlterPfad(int32_t n, int32_t schritt)
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return -1;
    for (int32_t i = n + schritt; i >= 0 && i <= prj->LastPfad(); i += schritt)
        if (const auto& p = prj->ClsPfad[size_t(i)]; p && ModClass::PfadGezaehlt(*p))
            return i;
    return -1;
}

bool GrpWaehlen(int32_t n)
{
    const auto prj = ModContCls::CPrj;
    if (!prj || n < 0 || n > prj->LastGrp() || !prj->ClsGrp[size_t(n)])
        return false;
    ModContCls::CAktGrp = prj->ClsGrp[size_t(n)];
    ModContCls::CAktGrp->DatenAnzeigen(true);
    return true;
}

bool TextWaehlen(int32_t n)
{
    const auto prj = ModContCls::CPrj;
    if (!prj || n < 0 || n > prj->LastText() || !prj->ClsText[size_t(n)])
        return false;
    ModContCls::CAktText = prj->ClsText[size_t(n)];
    ModContCls::CAktText->DatenAnzeigen(true);
    Rufen(Hooks.Bearb.TextWkzListWkzMarkieren, ModContCls::CAktText->WkzNr());
    return true;
}

int32_t PfadNrAktuell()
{
    const auto pfad = ModContCls::CAktPfad;
    return pfad ? pfad->PfadNr : 0;
}

void PfadAnzeigen()
{
    // The path pages, the path counter and the browser's arrows; the checks
    // run first.
    if (const auto pfad = ModContCls::CAktPfad)
        pfad->DatenAnzeigen(true);
}

void ProjektTesten()
{
    ModClass::PrjTesten();
}

}
