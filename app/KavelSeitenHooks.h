#pragma once
// What the menus and the main window ask of pages that are built elsewhere.
// Each page fills its own record when it is created and empties it when it
// goes (`Kavel::Seiten::Hooks.Fraesen = {}`); a call whose entry is empty is
// skipped, nothing is done in the page's place.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>

namespace Kavel::Seiten {

// ---- file page ----
struct DateiHooks {
    // Puts a project into the recent list (append false: at the top).
    std::function<void(const QString& pfad, const QString& name, bool anhaengen)> DateiEinsort;
    // The backup progress display (-2 clears it).
    std::function<void(int32_t modus, const QString& text)> KopiereFortschrittAnz;
    std::function<void()> DatenAnzeigen;
    std::function<void()> SpracheEinstellen;
};

// ---- milling page ----
struct FraesenHooks {
    // Stops the pacing thread.
    std::function<void()> ThreadStoppen;
    // Parks the run's machine (as the position panel's "Pause" does).
    std::function<void()> ParkenStarten;
    // The page's mode (0 menu).
    std::function<void(int32_t)> FrsModus;
    // Prepares the page for the current project.
    std::function<void()> Init;
    // The machine position lists of all paths and texts.
    std::function<void()> AlleFrsBahnenBerechnen;
    // Arrangement (2 side by side, 3 one above the other) and split (1 to 3)
    // of the part and nesting views, and their layout.
    std::function<int32_t()> FrsAnsichtLesen;
    std::function<void(int32_t)> FrsAnsichtSetzen;
    std::function<int32_t()> FrsAnsAuftLesen;
    std::function<void(int32_t)> FrsAnsAuftSetzen;
    std::function<void()> FensterAnordnen;
    std::function<void()> SpracheEinstellen;
};

// ---- milling menu ----
struct FrsMenuHooks {
    // The homing button, the menu's first.
    std::function<void(bool)> HomingEnable;
};

// ---- teach-in panel ----
struct TeachInHooks {
    // A new panel becomes the registry's teach-in panel and is embedded where
    // the main menu `menu` shows it (3 milling page, 5 machine page).
    std::function<void(int32_t menu)> PanelNeu;
    std::function<void(bool)> TeachBereichBerechnen;
    // The key timer of jogging.
    std::function<void(bool)> TimerKeyTeach;
    // The polled key lists for the keypad setting.
    std::function<void()> KeyInit;
    std::function<void()> SpracheEinstellen;
};

// ---- tool page ----
struct WerkzHooks {
    std::function<void(bool)> UebernehmenButEnable;
    // Who opened the page to have a tool taken over (0 none, 2 colour table).
    std::function<int32_t()> UebernehmenLesen;
    std::function<void(int32_t)> UebernehmenSetzen;
    std::function<void(int32_t)> WkzAuswahl;
    std::function<void(int32_t)> IndexButWkzMenu;
    std::function<void()> SpracheEinstellen;
    // Opens the tool page to have a tool applied: target code (1 path,
    // 2 import colour, 3 fret board, 4 guitar neck, 5 text) and the target's
    // present tool.
    std::function<void(int32_t code, int32_t wkzNr)> WkzSeiteOeffnen;
    // Rewrites the tool list (after a project load, an import, a machine change).
    std::function<void()> WkzListeAnzeigen;
    // The tool list's enabled state (the magazine page's measuring run).
    std::function<void(bool)> ListWkzEnable;
};

// ---- targets of an applied tool ----
// The pages a tool is applied to install these; an empty entry is skipped.
struct WerkzZielHooks {
    // Path data page: the path's tool number remembered when it opened the
    // tool page.
    std::function<int32_t()> DatenAltDat;
    // Import page: its colour list, and a tool for its selected colour row.
    std::function<void()> ImpFarbListeErstellen;
    // Import colour table: the current colour's tool; false when the project
    // cannot take it (told, nothing changed).
    std::function<bool(int32_t)> ImportWkzUebernehmen;
    // Guitar-neck page: its tool (binds radius and side margin).
    std::function<void(int32_t)> GHSetWkzNr;
    // Text menu: recomputation after a text change.
    std::function<void()> TextNeuBerechnen;
    // Magazine page: its station lists and the tool list enabled.
    std::function<void(bool)> WkzMagListenEnable;
};

// ---- copy-data page ----
struct KopierenHooks {
    // A machining value of the current path changed: the row (0 tool, 1 depth,
    // 2 depth per pass, 3 rapid depth, 4 and 5 finishing allowances XY and Z,
    // 6 feed, 8 milling position, 9 outer corners, 10 inner corners,
    // 11 post-processing, 12 full finishing XY) with the stored old and new
    // value. The copy page keeps it and enables the pages' change buttons
    // when the two differ.
    std::function<void(int32_t zeile, int32_t alt, int32_t neu)> Aendern;
    // Asks whether the last reported change is made on the other paths with
    // the same tool, and makes it on confirmation.
    std::function<void()> AendernAutom;
    // Drops the target path of an earlier copy and shows the current path
    // as the source of a copy.
    std::function<void()> AnzeigenAktDaten;
};

// ---- machine page and its sub-pages ----
struct MaschineHooks {
    std::function<void(int32_t)> IndexButFreigabe;
    std::function<void(bool)> RiegelEingabe;
    std::function<void(bool)> TimerMaschTicker;
    std::function<void(int32_t)> IndexButMaschMenu;
    std::function<void()> SpracheEinstellen;
    // Machine data, inputs and outputs, positions, drives.
    std::function<void()> MasDatSprache;
    std::function<void()> MasEASprache;
    std::function<void()> MasPosSprache;
    std::function<void()> MasFrsMotSprache;
    // The machine selection shows the machines.
    std::function<void()> MaschWahlAnzeigen;
    // The machine selection's connection test with the project checks.
    std::function<void()> TreiberInit;
};

// ---- nesting page ----
struct NutzenHooks {
    std::function<void()> Init;
    std::function<void()> ZoomVoll;
    std::function<void(int32_t)> IndexButNutzenMenu;
    std::function<void()> SpracheEinstellen;
};

// ---- special pieces ----
struct SpezialHooks {
    std::function<void()> MensurSprache;
    std::function<void()> GitarrenhalsSprache;
    // The neck page's two view-switch captions from its settings.
    std::function<void()> GitarrenhalsEinstellungAnzeigen;
    // The group page's special-function choice: sets the fret board of the
    // kind (1 scale length, 2 grid) up in the open project; turns the
    // project's two open contours into a guitar neck (false: they cannot).
    std::function<void(int32_t)> MensurInit;
    std::function<bool()> GitarrenhalsPrjUmwandeln;
};

// ---- edit sub-pages ----
struct BearbHooks {
    std::function<void()> ProjektSprache;
    // Group page: the caption of its special-function button.
    std::function<void(const QString&)> ButSpezWahlCap;
    std::function<void()> GruppeSprache;
    // Text menu: its tab, the ordering of the texts.
    std::function<void(int32_t)> IndexButTextMenu;
    std::function<void()> TextSortieren;
    std::function<void()> TextSprache;
    // Text tool page: the marked ordering icon (-1 none).
    std::function<void(int32_t)> TextWkzIndexButSort;
    // Text tool page: the rows of its tool-order list, the row of a tool
    // selected (which also sets the marked text tool), the two-line prompt
    // of the click order, its captions.
    std::function<void(const QStringList&)> TextWkzListeSetzen;
    std::function<void(int32_t)> TextWkzListWkzMarkieren;
    std::function<void(const QString&, const QString&)> TextWkzLabBeliebig;
    std::function<void()> TextWkzSprache;
    std::function<void()> ImportSprache;
    std::function<void()> KopierenSprache;
};

// ---- path pages ----
struct PfadHooks {
    // Path data, contour and graphic pages: caption of the group-choice button.
    std::function<void(const QString&)> DatenButGruppeWahlCap;
    std::function<void(const QString&)> KonturButGruppeWahlCap;
    std::function<void(const QString&)> GrafikButGruppeWahlCap;
    // The change-data buttons of the path data and contour pages.
    std::function<void(bool)> DatenButAendernEnable;
    std::function<void(bool)> KonturButAendernEnable;
    // Contour page: marks its icon and sets the tool mode.
    std::function<void(int32_t)> IndexButKontur;
    // Contour page: shows its values again (after the file page's settings).
    std::function<void()> KonturDatenAnzeigen;
    // Graphic editor: its marked icon (-1 none).
    std::function<void(int32_t)> IndexButGrafik;
    // Milling-order page: makes its selected tool range current.
    std::function<void()> BereichAuswaehlen;
    std::function<void()> DatenSprache;
    std::function<void()> KonturSprache;
    std::function<void()> GrafikSprache;
    std::function<void()> SortierenSprache;
};

// ---- help window ----
struct HilfeHooks {
    std::function<void()> SpracheEinstellen;
};

struct SeitenHooks {
    DateiHooks Datei;
    FraesenHooks Fraesen;
    FrsMenuHooks FrsMenu;
    TeachInHooks TeachIn;
    WerkzHooks Werkz;
    WerkzZielHooks WerkzZiel;
    KopierenHooks Kopieren;
    MaschineHooks Maschine;
    NutzenHooks Nutzen;
    SpezialHooks Spezial;
    BearbHooks Bearb;
    PfadHooks Pfad;
    HilfeHooks Hilfe;
};

inline SeitenHooks Hooks;

// Calls a hook entry when it is set; an empty entry is skipped.
template <typename F, typename... A>
void Rufen(const F& f, A&&... a)
{
    if (f)
        f(std::forward<A>(a)...);
}

}
