#pragma once
// What the main window asks of the page containers, the project and the
// drawing views. Each call goes to its page or object when that exists in the
// program; until then it does nothing (the page slots of the registry are
// empty), except where a comment names the fallback.
#include <cstdint>

class QWidget;

namespace Kavel::Seiten {

// ---- registry set-up ----
// The teach-in panel, the menu bar and the page containers, created and
// embedded in the order of the embedding table; the machine sub-pages come
// with the machine page.
void SeitenErstellen();
// The nesting page and its three panels on the main page panel's page.
void NutzenSeitenErstellen(QWidget* seite);
// The current project, path, group and text, and the sketch painter.
void AktuelleObjekteErstellen();
// The ten drawing views and their canvases.
void AnsichtenErstellen();

// ---- start-up ----
void MenuKnoepfeVerstecken();             // Button1, Button2 of the menu bar
void HauptMenuEnable(bool an);
void ErsteAnzeigen();                     // machine choice, menu, file page, edit page 0
void SpracheEinstellen();                 // captions of the menu bar and the fifteen pages
void HilfeSpracheEinstellen();            // captions of the help window
void VorschauAnzeigen();                  // drawing allowed, file-page preview
void TreiberInit();                       // deferred connection test
void LtzListeAnzeigen();                  // the recent list after a change

// ---- resize ----
void SeitenZentrieren();                  // file, tool, machine, fret and neck pages
void ZeichResized();                      // the drawing container to the page panel
bool PrjVorhanden();
void ResizedMitProjekt();                 // nesting, drawing extent, edit view, milling page
// Fits the milling page to the window and lays its views out again.
void FraesenEinpassen();
// Fits the nesting page to the page panel; true when its size changed.
bool NutzenEinpassen();

// ---- navigation ----
// Main menu n through the menu bar's switch; without the menu bar the page
// panel is switched directly.
void HauptMenu(int32_t n);
int32_t HauptMenuIndex();
void BearbMenu(int32_t n);
int32_t BearbMenuIndex();
void PfadMenu(int32_t n);
void TextMenu(int32_t n);
void NutzenMenu(int32_t n);
void WkzMenu(int32_t n);
void MaschMenu(int32_t n);
// Edit, path, text, nesting, tool and machine menus to their first entry.
void MenusZumAnfang();
void ZeichAnzeigen();                     // redraw the edit view
void LtzListeFokus();                     // file page: the list takes the focus

// ---- project ----
// Number of paths and groups of the open project (-1 each without one).
int32_t LastPfad();
int32_t LastGrp();
// Makes path n / group n current and shows it; false when there is none.
bool PfadWaehlen(int32_t n, int32_t& grpNr, int32_t& istSpezFkt);
// The index of the next path from path n on in the direction `schritt` (1 or
// -1) that the path counter counts; -1 when there is none.
int32_t NaechsterGezaehlterPfad(int32_t n, int32_t schritt);
bool GrpWaehlen(int32_t n);
// Makes text n current and shows it on the text pages; false when there is
// none.
bool TextWaehlen(int32_t n);
// PfadNr of the current path (0 without one); the current path shows its
// data (path pages, path counter and arrows).
int32_t PfadNrAktuell();
void PfadAnzeigen();
void ProjektTesten();

}
