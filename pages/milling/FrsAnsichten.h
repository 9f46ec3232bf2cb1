#pragma once
// The three views of the milling page: the part view (one copy of the project
// with the operator's choice of what to mill), the nesting view (the whole
// sheet with every copy and the milling order of the copies) and the teach-in
// view (the machine's travel with the material and the teach-in area), their
// mouse handling, and the live tool position shown as markers over them.
// Drawing never yields to the event loop, so no redraw is interleaved with
// another one.
#include "pages/milling/FraesenLauf.h"

#include <QColor>
#include <cstdint>
#include <memory>

class Container_Fraesen;
class FrsOval;
class QPainter;
class QWidget;

namespace ModClass {
class ClassZeich;
class ClassPfad;
class ClassWkz;
}

class FrsAnsichten {
public:
    // Binds the page's view canvases and installs the page's view entries.
    explicit FrsAnsichten(Container_Fraesen& seite);
    // Unbinds the canvases' handlers.
    ~FrsAnsichten();
    FrsAnsichten(const FrsAnsichten&) = delete;
    FrsAnsichten& operator=(const FrsAnsichten&) = delete;

    // Which canvas the mouse is over: 1 part view, 2 nesting view, 0 none.
    int32_t MausAufCanv = 0;

    // ---- part view ----
    void AnzeigenTeil(const ModDiverses::AuswahlStruct& a);
    // Draws a path the board has begun as milled (thick, in its tool's
    // colour) onto the part view's picture, without drawing the rest again.
    void PfadGefraest(const ModClass::ClassPfad& p);
    void ZoomVollTeil();
    void CanvTeil_Paint(QPainter& g);
    bool CanvTeil_MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY);
    // kontext: the right button; fokus: an input field held the focus.
    bool CanvTeil_MouseDown(int32_t x, int32_t y, bool kontext, bool fokus);
    void CanvTeil_MouseMove(int32_t x, int32_t y);
    void CanvTeil_MouseEnter();
    void CanvTeil_MouseExit();

    // ---- nesting view ----
    void AnzeigenNutzen(const ModDiverses::AuswahlStruct& a);
    void ZoomVollNutz();
    void CanvNutz_Paint(QPainter& g);
    bool CanvNutz_MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY);
    bool CanvNutz_MouseDown(int32_t x, int32_t y, bool kontext, bool fokus);
    void CanvNutz_MouseMove(int32_t x, int32_t y);
    void CanvNutz_MouseEnter();
    void CanvNutz_MouseExit();
    // The milling order of the copies over the current view: red up to copy
    // n, green after it (-1: the copy of the selection in force).
    void ZeigeReihenfolge(int32_t n);

    // ---- teach-in view ----
    void ZoomVollTeach();
    void AnzeigenTeach();
    bool CanvTeach_MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY);
    bool CanvTeach_MouseDown(int32_t x, int32_t y, bool kontext, bool fokus);
    void CanvTeach_MouseMove(int32_t x, int32_t y);
    void CanvTeach_MouseEnter();
    void CanvTeach_MouseExit();

    // ---- live position ----
    // The machine position on the labels and markers the page mode shows.
    void PosAnzeigen();
    // Centres the 7-pixel marker on (x, y) of the view over the canvas;
    // hidden while its corner lies outside the canvas (edges inclusive).
    void ZeichneMPosWkz(int32_t x, int32_t y, const QWidget* canvas, const ModClass::ClassZeich& z,
                        FrsOval* marker, const QColor& farbe);

    // Colours of the views.
    static const QColor ColGrau;
    static const QColor ColRot;
    static const QColor ColGruen;
    static const QColor ColHellgruen;

private:
    // A path, a text's stroke, the fret board or the neck as milled: thick,
    // in its tool's colour, on the current view's graphics g.
    static void GefraestZeichnen(const ModClass::ClassPfad& p, QPainter* g);
    // The candidate's outline in black over the part view.
    void KandidatZeichnen(QPainter& g);
    // The special pieces through their pages (own colour or the pen's).
    static void Mensur(int32_t x, int32_t y, bool eigen);
    static void HalsUmrisse(int32_t x, int32_t y, bool eigen);
    static void HalsSchrupp(int32_t x, int32_t y, bool eigen);
    static void HalsSchlicht(int32_t x, int32_t y, bool eigen);
    // A fret board (kind 1, 2) or the neck (kind 3: its outline, then its
    // finishing or roughing passes) placed at (x, y); false for any other
    // path, which is left to the caller.
    static bool SpezStueck(int32_t spez, int32_t x, int32_t y, bool eigen, bool schlicht);
    // The path of index i of the project, none outside the list.
    static std::shared_ptr<ModClass::ClassPfad> PfadBei(int32_t i);
    // The display colour of a tool, of a tool number.
    static QColor WkzCol(const ModClass::ClassWkz* w);
    static QColor WkzColNr(int32_t nr);
    // The wheel's zoom about the mouse point: false (nothing done) for
    // deltaY 0.
    static bool RadZoom(ModClass::ClassZeich& z, const QWidget* canvas, int32_t x, int32_t y, int32_t deltaY);
    // The canvas is laid out on the page (shown or to be shown with it).
    bool Sichtbar(const QWidget* canvas) const;
    // Starts a redraw of view z: it becomes the current view and gets a
    // fresh picture. The graphics to draw into; none (nothing done) while
    // the canvas is not laid out or has no pixels.
    QPainter* BildStarten(const std::shared_ptr<ModClass::ClassZeich>& z, const QWidget* canvas) const;

    Container_Fraesen& mSeite;
};
