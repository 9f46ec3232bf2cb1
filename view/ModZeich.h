#pragma once
// The drawing module: the drawing flags of the page on show, the redraw of the
// edit view and the file-page preview, the zoom of the edit view, the zero
// point selector and the small painting helpers the pages share.
#include "core/EmpfaengerListe.h"
#include "core/ModDiverses.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPainter;
class QWidget;

namespace ModClass {
class ClassZeich;
class ClassMinMax;
class ClassPfad;
}

namespace ModZeich {

// The drawing flags of the page on show and the milling-order and text-order
// positions. Every member starts zero or false.
struct ZeichParStruct {
    int32_t SortWkzNr = 0;      // chosen tool range of the milling-order page
    bool ModusGruppe = false;   // group page on show
    bool ModusSortieren = false;// milling-order page on show
    int32_t SortPos = 0;        // next position of the free path ordering
    int32_t TextSortPos = 0;    // next position of the free text ordering
    bool TextSortAktiv = false; // a text-ordering tool is chosen
    bool ZeigeFrsBahn = false;  // draw the tool paths of all paths
    bool ZeigeHotSpot = false;  // draw start markers and perforation marks
    bool ModusText = false;     // text page on show
    bool AktPfadDick = false;   // current path with a 3-pixel pen
    bool ModusProjekt = false;  // project page on show
    bool ZeigeNullpunkt = false;// draw the zero-point symbol
    int32_t TextWkzMarkiert = -2; // tool whose texts the text tool page marks (-2 none, -1 all)
    int32_t FangTextNr = -1;    // text caught by the text tools (-1 none)
};

inline ZeichParStruct ZeichPar;

// Redraws of the edit view are allowed (false from the start of the program
// until the last project is loaded, and while a data change refreshes pages).
inline bool AnzeigeEnabled = false;
// The fret-board page's picture and the file-page preview.
inline QImage PicGB;
inline QImage PicVorschau;

// What the drawing view asks of pages that live elsewhere. Each is called
// only when set; the pages and the main window install them.
struct SeitenHooks {
    // Caption of the main window's position field 0 (X) or 1 (Y); repaint
    // it now when sofort.
    std::function<void(int32_t index, const QString& text, bool sofort)> PosFeld;
    // The menu indices on show: main menu, edit sub-menu, path sub-menu.
    std::function<int32_t()> IndexButMenu;
    std::function<int32_t()> IndexBearbMenu;
    std::function<int32_t()> IndexPfadMenu;
    // The path data page shows a path (aktuell: as the current path).
    std::function<void(const ModClass::ClassPfad&, bool aktuell)> PfadDatenAnzeigen;
    // The project page shows its values again.
    std::function<void()> ProjektDatenAnzeigen;
    // Both zero-point pages show the zero point again.
    ModDiverses::EmpfaengerListe<> NullpDatenAnzeigen;
    // The milling-order page marks an order icon (-1 none).
    std::function<void(int32_t)> SortIndexBut;
    // The import page: draw the imported paths, select a colour row.
    std::function<void()> ImpAnzeigen;
    std::function<void(int32_t)> ImpZeigeAktFarbNr;
    // The colour picked by a click in the drawing: its tool is chosen on the
    // tool page.
    std::function<void(int32_t)> ImpFarbWkzWahl;
    // The fret-board page's slot paths (nullptr while the page is not
    // there). The special pieces' drawing and tools are the project model's
    // page hooks (ModClass::PrjSeiten).
    std::function<const std::vector<std::shared_ptr<ModClass::ClassPfad>>*()> MensurPfade;
};
inline SeitenHooks Seiten;

// The display colour of a tool number: the tool colour table's entry at the
// tool's colour number; black when the tool or the entry is missing.
QColor WkzFarbe(int32_t wkzNr);

// Hands the project model the edit view's redraw and its suspension switch
// (ModClass::PrjSeiten); called once at start-up.
void Anbinden();

// ---- edit view ----
// Redraws the edit view (nothing while redraws are suspended or without a
// project); afterwards the edit view is the current view.
void Anzeigen();
// The groups and the help lines of the project into the current view.
void AnzeigenGruppen();
void AnzeigenHilfLin();
// The edit view's window: the box widened by 5 % on every side; does not
// redraw. ZoomVoll takes the project's material box.
void Zoom(const ModClass::ClassMinMax& box);
void ZoomVoll();
// ZoomVoll when the material is no longer the size the edit view was last
// fitted to: a page that sized the project anew shows it whole in the edit
// view, and a zoom of the user's holds while the size does.
void ZoomVollNeueGroesse();
// The file page's preview of the whole project.
void AnzeigenVorschau();

// ---- mouse read-out ----
// "X " and "Y " followed by the view's mouse position in millimetres, on the
// main window's position fields.
void MausPosAnzeigen(const ModClass::ClassZeich& z);

// ---- zero point ----
// The zero-point symbol at p (micrometres) converted by the view: a circle
// with a diagonal cross, black, pen 1.
void AnzeigenNullpunkt(const ModDiverses::PosStruct& p, const ModClass::ClassZeich& z, QPainter* g);
// The zero-point selector: nine grid buttons and the free-position button.
// typ is the project's zero-point type, werkzeugAktiv whether the zero-point
// tool (mode 17) is on.
void CanvNullpPaint(QPainter& g, bool enabled);
void CanvNullpPaintTyp(QPainter& g, bool enabled, int32_t typ, bool werkzeugAktiv);
// What a release at (x, y) on the selector chooses: 0..8 a grid point, 9
// the free-position button, -1 nothing.
int32_t NullpKnopf(int32_t x, int32_t y);
void CanvNullpMausUp(int32_t x, int32_t y);

// ---- painting helpers of the page canvases ----
void CanvButRahmen(QPainter& g, const QColor& fill);
void CanvListeButRahmen(QPainter& g, const QColor& fill, bool active);
// The caption frame; the label may be absent. The canvas gives the enabled
// state.
void CanvRahmen(const QWidget* canvas, QPainter& g, QLabel* label);
void CanvTextReadOnly(QPainter& g);
void CanvTextZentriert(QPainter& g, const QString& text, int32_t y);
void ZeichneDropPfeil(QPainter& g, int32_t y);
void CanvButZentrieren(QPainter& g);
void CanvPfeil(int32_t x, int32_t y, int32_t richtung, int32_t laenge, QPainter& g);

}
