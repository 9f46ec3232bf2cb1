#pragma once
// The drawing tools of the contour page, run by the edit view while their
// tool mode is on: the milling-position and start tool (mode 12), the
// perforation tool (13) and the flush-end tool (18), with the previews of the
// tool side and the path direction. They work on the edit view's snap
// results (ModContCls::CZ) and on the project's paths.
#include "core/ModDiverses.h"

#include <cstdint>
#include <functional>

class QPainter;

class KonturWerkzeuge {
public:
    // What the current press of the milling-position tool picked: 0 nothing,
    // 1 first vertex of an open path, 2 first vertex of a closed path, 3 any
    // other vertex, 4 first vertex of a closed path dragged onto another.
    int32_t FrsPos_Fkt = 0;
    // The path's tool side at the press (the old value of the report).
    int32_t Alt = 0;
    // The view's vertex number at the press.
    int32_t LtzVecNr = 0;

    // Disables the page's change button (a press on a path takes back any
    // offer to apply an earlier change).
    std::function<void()> AendernAus;

    void FktFraesPosSetzen(ModDiverses::enMaus code, QPainter* g);
    void FktPerforierung(ModDiverses::enMaus code, QPainter* g);
    void FktBuendig(ModDiverses::enMaus code, QPainter* g);

    // The cutter circle beside the snapped edge (the one ending at the
    // view's vertex), at its point nearest the mouse, on the side the mouse
    // points to; sets the view's FrsPos. Nothing for a path of fewer than two
    // vertices or for its first vertex.
    static void ZeigeFraesPos(QPainter* g);
    // The direction arrow at the snapped path's last vertex, along its last
    // segment; none for circles and paths of fewer than two vertices.
    static void ZeigeFraesRichtung(QPainter* g);
};
