// Main menu switching: the one setter through which every main page is
// shown, the enabling of the menu buttons and the special-function button.
#include "app/Container_Bearb.h"
#include "app/Container_Menu.h"
#include "app/Kavel.h"
#include "app/KavelSeiten.h"
#include "app/KavelSeitenHooks.h"
#include "app/MenuKnoepfe.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ModDiverses.h"
#include "core/ModDiverses_Lauf.h"
#include "core/ModEingabe.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/PrjSeiten.h"
#include "model/Rechenumfang.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

#include <QStackedWidget>
#include <QTimer>

using ModEingabe::Sprache;
using namespace Kavel::Seiten;

namespace {

const QColor FarbeGewaehlt(64, 224, 208);
const QColor FarbeNormal(224, 224, 224);

// The pages of the main page panel that a switch may show.
bool MenuGueltig(int32_t v)
{
    return (v >= 0 && v <= 6) || v == 8 || v == 9;
}

}

int32_t Container_Menu::IndexButMenu() const
{
    auto* k = Kavel::Instanz();
    return k ? k->PageMenu->currentIndex() : -1;
}

void Container_Menu::setIndexButMenu(int32_t v)
{
    using namespace ModDiverses;
    // A run owns the machine until it has ended: no menu button, finding or
    // path browser leaves the milling page meanwhile (leaving it would end
    // the run with the machine still moving).
    if (!MenuGueltig(v) || LaufAktiv())
        return;
    auto* k = Kavel::Instanz();

    // 1.-2. Show the page.
    FokusWeg();
    if (k)
        k->PageMenu->setCurrentIndex(v);

    // 3. Move the mark from the previous menu's button to the new one's.
    ButMenu[LetztMenu >= 0 && LetztMenu <= 6 ? size_t(LetztMenu) : 6]->setBackgroundColor(FarbeNormal);
    ButMenu[v > 6 ? 6 : size_t(v)]->setBackgroundColor(FarbeGewaehlt);

    // 4. Leave the previous menu.
    if (LetztMenu == 0) {
        Rufen(Hooks.Datei.DateiEinsort, AktPath(), AktName(), false);
        Rufen(Hooks.Datei.KopiereFortschrittAnz, -2, QString());
        ModZeich::ZoomVoll();
    } else if (LetztMenu == 3) {
        Rufen(Hooks.Fraesen.ThreadStoppen);
        ModMaschine::F_Status = 0;
        ModMaschine::MaschineLaeuft(false);
    }

    // 5. Stop what the pages were doing and save.
    if (auto* z = ModContCls::ContZeich)
        z->TimerESC->stop();
    Rufen(Hooks.Fraesen.FrsModus, 0);
    Rufen(Hooks.TeachIn.TimerKeyTeach, false);
    AllesSpeichern(false);
    Rufen(Hooks.Maschine.IndexButFreigabe, 0);
    // The back button is grey on the milling page and lit again off it.
    ZurueckBakAnzeigen();

    // 6. Without a project only the file page is refreshed.
    const auto prj = ModContCls::CPrj;
    if (!prj) {
        ModZeich::AnzeigeEnabled = true;
        if (IndexButMenu() == 0) {
            Rufen(Hooks.Datei.DatenAnzeigen);
            ModZeich::AnzeigenVorschau();
        }
        return;
    }

    // 7. Entry actions of the page shown.
    ZeichFkt = 0;
    if (auto cz = ModContCls::CZ) {
        cz->ZoomKey = 0;
        cz->MausKey = 0;
    }
    ButAnsicht->setEnabled(false);
    switch (IndexButMenu()) {
    case 0:
        ModContCls::CZ = ModContCls::CZV;
        Rufen(Hooks.Datei.DatenAnzeigen);
        ModZeich::AnzeigenVorschau();
        break;
    case 1:
        BearbMenuEintreten();
        break;
    case 2: {
        ModContCls::CZ = ModContCls::CZN;
        ButAnsicht->setEnabled(true);
        // Sized before its view is fitted, whatever happened to the window
        // while the page was hidden.
        Kavel::Seiten::NutzenEinpassen();
        Rufen(Hooks.Nutzen.Init);
        // The notes of what a computation left out do not stop the rest.
        Rufen(Hooks.FrsMenu.HomingEnable, !ModEingabe::FehlerGelistet());
        ButMenu[3]->setEnabled(ModDiverses::FraesenSeiteErlaubt());
        break;
    }
    case 3:
        FraesenMenuEintreten();
        break;
    case 4: {
        Rufen(Hooks.Werkz.UebernehmenButEnable, false);
        prj->WkzVerwendet();
        Rufen(Hooks.Werkz.UebernehmenSetzen, 0);
        const auto& ps = ModClass::PrjSeiten;
        if (prj->HatSpezFkt == 1 || prj->HatSpezFkt == 2) {
            if (ps.MensWkzNr)
                Rufen(Hooks.Werkz.WkzAuswahl, ps.MensWkzNr());
        } else if (prj->HatSpezFkt == 3) {
            if (ps.GHWkzNr)
                Rufen(Hooks.Werkz.WkzAuswahl, ps.GHWkzNr());
        } else {
            const auto pfad = ModContCls::CAktPfad;
            Rufen(Hooks.Werkz.WkzAuswahl, pfad ? pfad->WkzNr() : 0);
        }
        break;
    }
    case 5:
        ModMaschine::M_PosAnzeigen();
        Rufen(Hooks.TeachIn.PanelNeu, 5);
        Rufen(Hooks.TeachIn.TeachBereichBerechnen, false);
        Rufen(Hooks.TeachIn.TimerKeyTeach, true);
        Rufen(Hooks.Maschine.RiegelEingabe, false);
        break;
    case 6: {
        // The special menu leads to the page of the project's piece; the
        // nested switch runs completely before the piece is refreshed.
        const auto& ps = ModClass::PrjSeiten;
        if (prj->HatSpezFkt == 1 || prj->HatSpezFkt == 2) {
            setIndexButMenu(8);
            if (ps.MensDatenAnzeigen)
                ps.MensDatenAnzeigen();
        } else if (prj->HatSpezFkt == 3) {
            setIndexButMenu(9);
            if (ps.GHDatenAnzeigen)
                ps.GHDatenAnzeigen(true);
        }
        break;
    }
    default:
        break;
    }

    // 8. Focus, machine ticker, redraw.
    FokusWeg();
    Rufen(Hooks.Maschine.TimerMaschTicker, (v == 4 || v == 5) && ModMaschine::DrvOk);
    if (v == 1 || v == 2 || v == 3 || v == 8 || v == 9)
        ModZeich::Anzeigen();

    // 9. The path browser works on the edit page only.
    if (k && IndexButMenu() != 1)
        for (auto& b : k->ButPfadBlaettern)
            if (b)
                b->setEnabled(false);
    LetztMenu = v;
}

void Container_Menu::BearbMenuEintreten()
{
    using namespace ModDiverses;
    ModContCls::CZ = ModContCls::CZB;
    ButAnsicht->setEnabled(true);
    if (auto* z = ModContCls::ContZeich)
        z->TimerESC->start();
    auto* bearb = ModContCls::ContBearb;
    const auto prj = ModContCls::CPrj;
    if (auto pfad = ModContCls::CAktPfad) {
        pfad->DatenAnzeigen(true);
        if (prj->FarbenOffen()) {
            // An import whose colours have no tools yet: the colour table first.
            if (bearb)
                bearb->setIndexBearbMenu(4);
            ButMenu[2]->setEnabled(false);
            IdxBearbPan(4);
            const bool werkzeugWahl = Hooks.Werkz.UebernehmenLesen && Hooks.Werkz.UebernehmenLesen() == 2;
            if (!werkzeugWahl)
                Msg(ModEingabe::TxtImpFarben, QString(), MsgOK);
        } else if (bearb && bearb->IndexBearbMenu() == 4) {
            bearb->setIndexBearbMenu(0);
        }
    }
    switch (IdxBearbPan()) {
    case 0:
        ModZeich::AnzeigeEnabled = false;
        if (bearb)
            bearb->setIndexBearbMenu(0);
        ModZeich::AnzeigeEnabled = true;
        break;
    case 1:
        ZeichFkt = 19;
        break;
    case 2:
        if (bearb)
            bearb->setIndexBearbMenu(2);
        break;
    case 3:
        Rufen(Hooks.Bearb.IndexButTextMenu, 0);
        ZeichFkt = 35;
        break;
    case 4:
        ZeichFkt = 26;
        break;
    default:
        break;
    }
}

void Container_Menu::FraesenMenuEintreten()
{
    const auto prj = ModContCls::CPrj;
    // The neck's paths without drawing its views.
    if (prj->HatSpezFkt == 3 && ModClass::PrjSeiten.GHDatenAnzeigen)
        ModClass::PrjSeiten.GHDatenAnzeigen(false);
    ButAnsicht->setEnabled(true);
    // Sized before its views are fitted, as the nesting page is.
    Kavel::Seiten::FraesenEinpassen();
    Rufen(Hooks.TeachIn.PanelNeu, 3);
    // One computation: what it refuses is reported once, at its end.
    const ModClass::Rechnung rechnung;
    // A saw path the other way round is turned before its tool path is made.
    prj->SaegePfadeRichten();
    prj->BerechneFraesBahnen(true);
    prj->RefreshTaschen();
    prj->WkzBereichErmitteln();
    // The milling page prepares itself, then every path and text gets its
    // machine position lists, before anything can be started.
    Rufen(Hooks.Fraesen.Init);
    Rufen(Hooks.Fraesen.AlleFrsBahnenBerechnen);
}

void Container_Menu::setHauptMenuEnable(bool e)
{
    // Nothing enables the menu while a run owns the machine (a connection
    // test ends with enabling it); the run's end does.
    e = e && !ModDiverses::LaufAktiv();
    mHauptMenuEnable = e;
    const bool mitDatei = !ModDiverses::AktName().isEmpty();
    ButMenu[0]->setEnabled(e);
    for (size_t i = 1; i <= 5; ++i)
        ButMenu[i]->setEnabled(e && mitDatei);
    ButMenu[6]->setEnabled(e);
    SpezFktButAnzeigen(e);
    const bool laeuft = ModDiverses::LaufAktiv();
    ButInfo->setEnabled(!laeuft);
    ButAnsicht->setEnabled(!laeuft);
}

void Container_Menu::SpezFktButAnzeigen(bool e)
{
    auto& but = *ButMenu[6];
    const auto prj = ModContCls::CPrj;
    const QString spezial = Sprache(QStringLiteral("Spezial"), QStringLiteral("Special"));
    if (!prj) {
        but.setEnabled(false);
        but.setCaption(spezial);
        return;
    }
    const int32_t spez = prj->HatSpezFkt;
    const QStringList& namen = ModEingabe::TxtSpezName;
    const QString name = spez >= 0 && spez < namen.size() ? namen[spez] : QString();
    if (spez == 0) {
        but.setEnabled(false);
        but.setCaption(spezial);
    } else {
        but.setEnabled(e);
        but.setCaption(name);
    }
    Rufen(Hooks.Bearb.ButSpezWahlCap, name);
}
