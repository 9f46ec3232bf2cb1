#pragma once
// The controller of one drawing canvas: the transform between micrometres
// (y up) and the canvas's pixels (y down), the requested and the visible
// window, the picture a redraw paints into, the mouse state of the canvas and
// the results of the last snap search.
#include "core/ModDiverses.h"
#include "model/ClassMinMax.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>

class QPainter;
class QPen;

namespace ModText {
class ClassText;
}

namespace ModClass {

class ClassPfad;
class ClassVector;
class ClassGruppe;
class ClassNutzen;

class ClassZeich {
public:
    ClassZeich();
    ~ClassZeich();
    ClassZeich(const ClassZeich&) = delete;
    ClassZeich& operator=(const ClassZeich&) = delete;

    int32_t mMausPixX = 0;
    int32_t mMausPixY = 0;
    std::shared_ptr<ClassPfad> CPfad;     // path of the last snap search
    ModDiverses::enMaus MausKey = 0;      // mouse event pending for the next paint
    int32_t MausDownPixX = 0;
    int32_t MausDownPixY = 0;
    int32_t PfadNr = -1;                  // snapped path, -1 none
    int32_t VecNr = -1;                   // snapped vertex, -1 none
    int32_t MausMmX = 0;
    int32_t MausMmY = 0;
    std::shared_ptr<ClassVector> CVec;    // snapped vertex
    int32_t MausDownMmX = 0;
    int32_t MausDownMmY = 0;
    int32_t FrsPos = 0;
    ModDiverses::enMaus ZoomKey = 0;      // zoom gesture in progress
    int32_t NutzNr = 0;
    int32_t NutzenSpot = 0;
    ModDiverses::PosStruct NutzenFang;    // snapped point of the nesting view
    float mmProPix = 0.0f;                // micrometres per pixel
    int32_t ZoomOfsLinks = 0;             // micrometre x of pixel column 0
    int32_t ZoomOfsOben = 0;              // micrometre y of pixel row 0
    std::shared_ptr<ClassMinMax> CDimFenster; // requested window
    int32_t GesMatX = 0;
    int32_t GesMatY = 0;
    int32_t GrpNr = -1;
    std::shared_ptr<ClassGruppe> CGrp;
    QPointer<QWidget> Canvas;             // the canvas this view draws on
    QImage PicZeich;                      // picture of the last redraw
    std::shared_ptr<ClassNutzen> CNutz;
    std::shared_ptr<ClassMinMax> CDimZoom;    // area visible after fitting
    std::shared_ptr<ModText::ClassText> CText;
    int32_t TextNr = -1;
    int32_t MinAbst = 0;
    int32_t SnapRadius = 0;               // 6 pixels in micrometres

    // Signed size of the mouse window (mouse minus press point) in pixels.
    int32_t FensterBreite() const;
    int32_t FensterHoehe() const;

    int32_t Pix2mmX(int32_t px) const;
    int32_t Pix2mmY(int32_t py) const;
    int32_t mm2PixX(int32_t x) const;
    int32_t mm2PixY(int32_t y) const;

    // Begins a redraw: a new picture of the canvas's size, the background and
    // frame, and the requested window fitted into it; opens ModDiverses::Graph
    // on the picture. Does nothing on a view bound to no canvas.
    void Z_Starten();
    // Requests the window given by a pixel rectangle (c the lower row).
    void Z_ZoomPos(int32_t a, int32_t b, int32_t c, int32_t d);
    // Moves the requested window by the current drag offset.
    void Z_Pan();
    // Ends a redraw: closes the graphics and shows the picture on the canvas.
    void Z_Fertig();
    // Requests the window spanned by the press point and the mouse.
    void Z_ZoomMaus();
    // True when the box overlaps the visible area; touching edges count.
    bool Z_ImFenster(const ClassMinMax& box) const;
    // A line between two points given in micrometres, on ModDiverses::Graph.
    void Z_LiniePos(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    // The outline of a circle given in micrometres, on ModDiverses::Graph.
    void Z_KreisMM(int32_t x, int32_t y, int32_t r) const;

    // Drag offset in micrometres.
    int32_t OfsMmX() const;
    int32_t OfsMmY() const;
    // True when the mouse is more than 6 pixels (in x or y) from the press point.
    bool MausDragStart() const;

    int32_t MausPixX() const { return mMausPixX; }
    int32_t MausPixY() const { return mMausPixY; }
    // Stores the pixel and lets the micrometre position follow it.
    void SetMausPixX(int32_t v);
    void SetMausPixY(int32_t v);

    // The operations on the current graphics that the model's drawing uses.
    // Each does nothing while no graphics is open.
    static void GraphFarbe(const QColor& c);
    static void GraphPenSize(int32_t w);
    static void GraphPenSize(QPen& pen, int32_t w);
    static int32_t GraphPenSizeLesen();
    static void GraphLinie(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Outline of w x h pixels from (x, y); a negative size extends left or up.
    static void GraphRechteck(int32_t x, int32_t y, int32_t w, int32_t h);
    // Filled in the drawing colour.
    static void GraphRechteckFill(int32_t x, int32_t y, int32_t w, int32_t h);
    static void GraphOval(int32_t x, int32_t y, int32_t w, int32_t h);

private:
    std::unique_ptr<QPainter> mPainter;
};

}
