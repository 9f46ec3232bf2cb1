#pragma once
// The controller of one drawing canvas: the transform between micrometres
// (y up) and the canvas's pixels (y down), the requested and the visible
// window, the picture a redraw paints into, the mouse state of the canvas and
// the results of the last snap search.
#include "core/ModDiverses.h"
#include "core/ModMathe.h"
#include "model/ClassMinMax.h"

#include <QColor>
#include <array>
#include <vector>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class QPainter;
class QPen;
class QPoint;

namespace ModText {
class ClassText;
}

namespace ModClass {

class ClassPfad;
class ClassVector;
class ClassBogen;
class LinienListe;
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
    // Inline: a redraw converts every vertex it draws.
    int32_t mm2PixX(int32_t x) const
    {
        return ModMathe::TruncInt((double(x) - double(ZoomOfsLinks)) / Massstab(mmProPix));
    }
    int32_t mm2PixY(int32_t y) const
    {
        return ModMathe::TruncInt((double(ZoomOfsOben) - double(y)) / Massstab(mmProPix));
    }
    // The scale a conversion divides by: a view that was never fitted counts
    // one micrometre per pixel instead of dividing by zero.
    static double Massstab(float mmProPix) { return mmProPix > 0.0f ? double(mmProPix) : 1.0; }

    // Begins a redraw: a new picture of the canvas's size, the background and
    // frame, and the requested window fitted into it; opens ModDiverses::Graph
    // on the picture. Does nothing on a view bound to no canvas.
    void Z_Starten();
    // The same for a picture of w x h pixels whatever the canvas (the bound
    // canvas's size is what Z_Starten passes).
    void Z_Starten(int32_t w, int32_t h);
    // Requests the window given by a pixel rectangle (c the lower row).
    void Z_ZoomPos(int32_t a, int32_t b, int32_t c, int32_t d);
    // Moves the requested window by the current drag offset.
    void Z_Pan();
    // Opens the graphics again on the picture of the last redraw, without
    // fitting anew, so something can be added; Z_Fertig closes it. False
    // when there is no picture.
    bool Z_Weiterzeichnen();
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
    // Every line of the list, each followed by its arc, as drawing them one
    // by one (ClassLinie::Anzeigen) draws them; where the painter's state
    // allows, the pixels are written straight into the picture with one
    // look at that state for the whole list.
    void Z_Linien(const LinienListe& linien) const;
    // The arcs one after another, as ClassBogen::Anzeigen draws each.
    void Z_Boegen(const std::vector<ClassBogen>& boegen) const;
    // The polyline through the vertices, as GraphLinienzug draws their
    // pixels.
    void Z_Vektorzug(const std::vector<std::shared_ptr<ClassVector>>& vec) const;

    // While one lives, the view's own pixel drawing (Z_Linien, Z_Boegen,
    // Z_Vektorzug, GraphLinienzug and the small circles of Z_KreisMM) is
    // collected and drawn when the last one ends, or before anything else
    // is drawn through this class, in bands of the picture on several cores;
    // the picture is the one drawing at once gives. Only the lists are kept,
    // not copies: they must outlive the Sammlung and stay unchanged until
    // then (a rule, core/Regeln.h), as the model's own lists do. A list on
    // the stack of a function called inside the Sammlung's scope is drawn at
    // once instead. Code that draws on ModDiverses::Graph itself while one
    // lives calls Nachholen first.
    class Sammlung {
    public:
        Sammlung();
        ~Sammlung();
        Sammlung(const Sammlung&) = delete;
        Sammlung& operator=(const Sammlung&) = delete;
    };
    // Draws what has been collected so far.
    static void Nachholen();

    // ---- primitives on the current graphics (micrometres through the view) ----
    // Outline of the rectangle with lower-left corner (x, y), w wide and h
    // high; the pixel sizes are rounded, not truncated.
    void Z_Rechteck(int32_t x, int32_t y, int32_t w, int32_t h) const;
    void Z_RechteckFill(int32_t x, int32_t y, int32_t w, int32_t h) const;
    // Circle outline about the pixel (x, y) with radius r pixels.
    static void Z_KreisPix(int32_t x, int32_t y, int32_t r);
    // Black line from the pan gesture's press pixel to the mouse.
    void Z_CursorLinieOfs() const;

    // ---- feedback on a given graphics (the paint pass) ----
    // Black line from the snapped vertex to the mouse; nothing without one.
    void Z_CursorLinie(QPainter* g) const;
    // Black line from p (micrometres) to the mouse.
    void Z_CursorPosToMaus(const ModDiverses::PosStruct& p, QPainter* g) const;
    // Line between two micrometre points in the colour set on g.
    void Z_LiniePosToPos(QPainter* g, const ModDiverses::PosStruct& p1,
                         const ModDiverses::PosStruct& p2) const;
    // The zoom rectangle spanned by the press pixel and the mouse.
    void Z_MausFenster(QPainter* g) const;
    // The path's vertices shifted by (dx, dy) joined by lines; a circle only
    // as a small filled square at its centre.
    void Z_NachZeichnenPfad(QPainter* g, const ClassPfad& pfad, int32_t dx, int32_t dy) const;
    // The cutter strokes of a laid-out text shifted by (dx, dy): point i is
    // joined to point i + 1 while its kind is 0.
    template <class Text>
    void Z_NachZeichnenText(QPainter* g, const Text& text, int32_t dx, int32_t dy) const
    {
        const auto& p = text.FrsPos;
        for (size_t i = 0; i + 1 < p.size(); ++i)
            if (p[i].Typ == 0)
                LinieAuf(g, mm2PixX(Summe(p[i].x, dx)), mm2PixY(Summe(p[i].y, dy)),
                         mm2PixX(Summe(p[i + 1].x, dx)), mm2PixY(Summe(p[i + 1].y, dy)));
    }

    // ---- snap searches (results in the fields above) ----
    // Nearest visible vertex of the given paths that pass the filters: (1)
    // leave out paths of the contour-only tool, (2) only paths of group
    // aktGrp, (3) include circles. Sets MinAbst, PfadNr, CPfad, VecNr, CVec;
    // clears CText, TextNr, GrpNr and CGrp (the caller sets the group).
    void FangeVec(const std::vector<std::shared_ptr<ClassPfad>>& pfade, bool ohneKontur,
                  bool nurGruppe, int32_t aktGrp, bool mitKreis);
    // The path among those FangeVec takes (circles left out) whose edge
    // passes nearest the mouse, however far its vertices lie: VecNr is the
    // end vertex of that edge (at least 1), the other fields as FangeVec sets
    // them.
    void FangeKante(const std::vector<std::shared_ptr<ClassPfad>>& pfade, bool ohneKontur, bool nurGruppe,
                    int32_t aktGrp);
    // Nearest visible vertex for the milling-order tools: only the group
    // filter (when nurGruppe), guitar-neck paths and the tool range sortWkz
    // (-1 all, -2 none) exclude.
    void FangeSort(const std::vector<std::shared_ptr<ClassPfad>>& pfade, bool nurGruppe,
                   int32_t aktGrp, int32_t sortWkz);
    // Nearest segment midpoint over all paths (guitar-neck paths only when
    // mitHals). Leaves GrpNr and CGrp as they are.
    void FangeLinie(const std::vector<std::shared_ptr<ClassPfad>>& pfade, bool mitHals);
    // Nearest start or end point of an open, visible, ordinary path of group
    // aktGrp with a real tool, leaving out vertex b of path a.
    void FangeBuendig(const std::vector<std::shared_ptr<ClassPfad>>& pfade, int32_t aktGrp,
                      int32_t a, int32_t b);
    // ---- the searches on the open project (ModContCls::CPrj) ----
    // Nearest visible vertex: (1) without contour-only paths, (2) only the
    // current group, (3) with circles. Sets the group of the path found.
    void Z_FangeNaechsterVec(bool ohneKontur, bool nurGruppe, bool mitKreis);
    // Nearest edge, with the filters of Z_FangeNaechsterVec and no circles.
    // Sets the group of the path found.
    void Z_FangeNaechsteKante(bool ohneKontur, bool nurGruppe);
    // Nearest segment midpoint; the argument is not used.
    void Z_FangeNaechsteLinie(int32_t unbenutzt);
    // Moves pos onto the project's help lines near the mouse.
    bool Z_FangeHilfslinien(ModDiverses::PosStruct& pos) const;
    // The text under the mouse: mode < 0 every text, 0 the texts of the
    // current text's tool, >= 1 those after the current text in the order.
    void Z_FangeNaechsterText(int32_t modus);
    // The group (never group 0) whose position is nearest the mouse.
    void Z_FangeNaechsteGruppe();
    // Nearest vertex for the milling-order tools within the chosen range.
    void Z_FangeNaechsterSort(bool nurGruppe);
    // Nearest end point of an open path of the current group.
    void Z_FangeBuendig(int32_t a, int32_t b);
    // Nearest vertex of any placed copy, in sheet coordinates.
    void Z_FangeNaechstNutzVec();
    // Mouse over the guitar neck's box; within the snap radius of a fret slot.
    bool Z_MausImGH() const;
    bool Z_MausInMensur() const;

    // True when the mouse lies inside the path's contour box (edges count).
    bool Z_MausImPfad(const ClassPfad& p) const;
    // Empties the result fields of a snap search and sets MinAbst to "none".
    void FangErgebnisLeeren();
    // Nearest visible vertex of the visible paths that `nimm` accepts; the
    // common core of FangeVec, FangeSort and FangeKante. With `kanten` the
    // nearest edge instead, VecNr its end vertex.
    void FangeNaechstenVec(const std::vector<std::shared_ptr<ClassPfad>>& pfade,
                           const std::function<bool(const ClassPfad&)>& nimm, bool kanten = false);
    // Moves pos onto the help lines (row 0 y, row 1 x; negative = none) that
    // lie strictly within the snap radius of the mouse; the highest index
    // wins. True when a coordinate was replaced.
    bool FangeHilfslinien(const std::array<std::array<int32_t, 5>, 2>& hilfLin,
                          ModDiverses::PosStruct& pos) const;
    // True when the mouse lies inside the box, edges included.
    bool MausInBox(const ClassMinMax& b) const;
    // True when the mouse is within the snap radius (in x) of vertex 0 of
    // one of the slot paths.
    bool MausInSchlitz(const std::vector<std::shared_ptr<ClassPfad>>& schlitze) const;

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
    // The polyline through n pixels: the same picture as GraphLinie for each
    // segment in turn. Where the painter's state allows (see PixelLinien) the
    // pixels are written straight into the picture; otherwise each segment
    // is drawn by the painter, without the segments of no length whose pixel
    // a neighbouring segment draws anyway (an opaque solid pen one pixel wide
    // drawing straight onto the picture; any other pen gets every segment).
    static void GraphLinienzug(const QPoint* p, size_t n);
    // Every segment of a polyline drawn by the painter, none left out: the
    // picture the faster ways are compared with.
    static inline bool LinienzugVoll = false;
    // Outline of w x h pixels from (x, y); a negative size extends left or up.
    static void GraphRechteck(int32_t x, int32_t y, int32_t w, int32_t h);
    // Filled in the drawing colour.
    static void GraphRechteckFill(int32_t x, int32_t y, int32_t w, int32_t h);
    static void GraphOval(int32_t x, int32_t y, int32_t w, int32_t h);

    // A line on the given graphics (nothing without one).
    static void LinieAuf(QPainter* g, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // 32-bit sum that saturates instead of wrapping.
    static int32_t Summe(int32_t a, int32_t b);

    // The scale is held within this range, so that no window, however small
    // or large, makes a conversion divide by zero or leave the 32-bit range
    // unnoticed.
    static constexpr float MinMmProPix = 0.01f;
    static constexpr float MaxMmProPix = 1.0e6f;

private:
    std::unique_ptr<QPainter> mPainter;
    // The picture before the last, which the next redraw may draw over.
    QImage mVorrat;
};

}
