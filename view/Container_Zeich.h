#pragma once
// The edit page's drawing canvas and its tool dispatcher: the canvas's events
// become bookkeeping on the current view, the zoom and pan gestures of the
// right button and the wheel, and calls of the drawing tool of the current
// tool mode (ModDiverses::ZeichFkt).
#include "core/Canvas.h"
#include "core/ModDiverses.h"

#include <QWidget>
#include <cstdint>
#include <functional>

class QTimer;

namespace ModClass {
class ClassMinMax;
}

// The drawing canvas: a canvas that also reports the wheel and tells the
// context (right) button apart.
class CanvasZeich : public Canvas {
    Q_OBJECT
public:
    using Canvas::Canvas;

    // Wheel: (x, y, deltaX, deltaY); deltaY >= 1 for a step towards the user.
    // Returns whether the event was handled.
    std::function<bool(int x, int y, int deltaX, int deltaY)> MouseWheel;

    // The last press was the context button.
    bool KontextKlick() const { return mKontext; }
    // An input field held the keyboard focus when the last press came.
    bool FokusBeimDruck() const { return mFokusBeimDruck; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    bool mKontext = false;
    bool mFokusBeimDruck = false;
};

class Container_Zeich : public QWidget {
    Q_OBJECT
public:
    explicit Container_Zeich(QWidget* parent = nullptr);
    // Empties the registry entries that name this container or its canvas.
    ~Container_Zeich() override;

    // Offset of the object a move tool is dragging (micrometres).
    int32_t OfsX = 0;
    int32_t OfsY = 0;
    // The current press has turned into a drag.
    bool Drag = false;

    CanvasZeich* CanvZeich = nullptr;
    QTimer* TimerESC = nullptr;

    // A tool: (mouse code, paint graphics or nullptr).
    using WkzFkt = std::function<void(ModDiverses::enMaus, QPainter*)>;

    // Tools of other pages, installed by them as they are built. A tool that
    // is not installed receives nothing.
    WkzFkt FktSortBeliebig;     // modes 1, 28
    WkzFkt FktZeichneLinie;     // 2
    WkzFkt FktVerbinden;        // 3
    WkzFkt FktSchiebeEndpunkt;  // 4
    WkzFkt FktSchiebePfad;      // 5
    WkzFkt FktLoescheEndpunkt;  // 6
    WkzFkt FktLoeschePfad;      // 7
    WkzFkt FktHilfsLinie;       // 10, 11
    WkzFkt FktFraesPosSetzen;   // 12
    WkzFkt FktPerforierung;     // 13
    WkzFkt FktSortVorNachPfad;  // 14, 15
    WkzFkt FktBuendig;          // 18
    WkzFkt FktSortVorWeiter;    // 20, 21
    WkzFkt FktSortAnfangEnde;   // 22, 23
    WkzFkt FktSchiebeGruppe;    // 27
    WkzFkt FktKopieren;         // 29
    WkzFkt FktKopiereFenster;   // 31
    WkzFkt FktText;             // 35
    WkzFkt FktTextSort;         // 36, 37, 38
    WkzFkt FktTextSortBeliebig; // 39
    WkzFkt FktEngstelle;        // reset on entering only
    // The text data page shows the current text again (installed by it).
    std::function<void()> TextDatenAnzeigen;

    // The view's own tools.
    void FktDaten2D(ModDiverses::enMaus code, QPainter* g);       // 19
    void FktImpFarbTab(ModDiverses::enMaus code, QPainter* g);    // 26
    void FktNullpunktSetzen(ModDiverses::enMaus code, QPainter* g); // 17

    // Which calls a tool mode receives besides the paint pass.
    struct WkzArt {
        bool Bekannt = false;   // the mode selects a tool on this canvas
        bool Druck = false;     // press, code 1
        bool Ziehen = false;    // drags turn the pending code to 2
        bool Loslassen = false; // release, code 12
    };
    static WkzArt Art(int64_t modus);
    // Calls the tool of the mode with the code; nothing for a mode without
    // a tool.
    void WerkzeugRufen(int64_t modus, ModDiverses::enMaus code, QPainter* g);

    // Page set-up and size.
    void Event_Opening();
    void Resized();

    // Canvas events.
    void CanvZeich_Paint(QPainter& g);
    void CanvZeich_MouseMove(int32_t x, int32_t y);
    bool CanvZeich_MouseDown(int32_t x, int32_t y);
    bool CanvZeich_MouseDown(int32_t x, int32_t y, bool kontext, bool fokus);
    void CanvZeich_MouseDrag(int32_t x, int32_t y);
    void CanvZeich_MouseUp(int32_t x, int32_t y);
    bool CanvZeich_MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY);
    void CanvZeich_MouseExit();
    void CanvZeich_MouseEnter();
    void TimerESC_Action();

    // Services of the tools.
    void MausFangAnzeigen(int32_t x, int32_t y);
    void SchiebeOrthogonal();
    void PosBegrenzen(const ModClass::ClassMinMax& box, int32_t ofsX, int32_t& y);

    // The path data tool's and the import colour tool's last path, and the
    // zero-point tool's position.
    int32_t LetztPfadNrDaten = -1;
    int32_t LetztPfadNrImp = -1;
    ModDiverses::PosStruct NullpPos;

private:
    void RechtsKlickZoom();
    int32_t mLetztDragX = 0;
    int32_t mLetztDragY = 0;
};
