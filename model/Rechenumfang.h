#pragma once
// Bounds on the work that one computation of a project may cause. Every value
// a file or the user may give is within the machine's travel, yet a fine
// cutter over a large area, or a depth of two metres in passes of one
// micrometre, would still ask for minutes and gigabytes. So the raster cells
// of all pockets and filled texts of one computation share one budget, and a
// path may take only so many depth passes; what goes beyond is refused, and
// the user is told once what was left out.
#include "model/ClassMatrix.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace ModClass {

class ClassPfad;

// The most depth passes one path is milled in: its pass step must be at least
// the depth to be cut in steps divided by this number.
inline constexpr int32_t MaxAbstechDurchgaenge = 1000;

// The limits in force. The program keeps these; the fuzz build and tests set
// smaller ones, so that refusals are reached in milliseconds.
// The most machine positions one computation gives all its paths and texts
// together. A position takes 16 bytes (PosGCodeStruct), and a path's lists
// are reserved at the count it may reach, so the budget bounds their memory
// too: 12 million are 192 MB, which keeps a project that just fits, with the
// program and the project itself, under 300 MB. A real job of ten thousand
// contours takes some nine million; a typical one, a few hundred thousand.
// Beyond it lie only depths of many passes over long or many paths (a text
// of 5,000 characters in a thousand passes asks for hundreds of millions).
inline constexpr int64_t MaxPositionen = 12'000'000;

struct RechenGrenzen {
    int64_t Zellen = MaxTascheZellen;          // raster cells of one computation
    int32_t Durchgaenge = MaxAbstechDurchgaenge; // depth passes of one path
    int64_t Positionen = MaxPositionen;        // machine positions of one computation
};
inline RechenGrenzen Grenzen;

// One computation of a project: opening it, recomputing it, entering the
// milling menu. While one is open, every pocket and every filled text draws
// its raster cells from one budget (Grenzen.Zellen); what would exceed it is
// refused and noted, and so is every path with too many depth passes. The
// machine positions of all paths and texts share a budget of their own
// (Grenzen.Positionen), drawn in path order on the user-interface thread
// before the positions are computed (ClassPfad::UI_DrvFrsBahnenBerechnen). When
// the outermost computation ends, what was refused is reported in one
// message. A computation opened inside another joins it; a pocket or fill
// computed while none is open is a computation of its own
// (ClassTasche::Berechnen and ClassText::FuellungZulaessig open one).
//
// Opened and closed on the user-interface thread only, as the message is
// shown when the outermost one closes (checked in debug builds). The notes
// may come from the threads that compute the machine positions: the static
// functions below only note, they never open a computation, so whoever
// shares work out over threads opens one first.
class Rechnung {
public:
    Rechnung();
    ~Rechnung();
    Rechnung(const Rechnung&) = delete;
    Rechnung& operator=(const Rechnung&) = delete;

    // Takes `zellen` raster cells for the pocket or fill that `wer` names (as
    // the message names it). False when they would exceed what is left of the
    // budget: nothing is taken, and the name is noted for the message. The
    // name is made only then: most pockets and fills are within the budget.
    // Only inside an open computation (checked in debug builds).
    static bool Zellen(int64_t zellen, const std::function<QString()>& wer);
    // Notes a path that is not milled because it would take `durchgaenge`
    // depth passes; `minSchritt` is the smallest pass step that would do.
    // Only inside an open computation (checked in debug builds); from any
    // thread.
    static void ZuVieleDurchgaenge(const QString& wer, int64_t durchgaenge, int64_t minSchritt);
    // Takes `positionen` machine positions for the path or text that `wer`
    // names, as Zellen does for raster cells: false, with nothing taken and
    // the name noted, when they would exceed what is left of the budget.
    // Only inside an open computation, on the user-interface thread, so that
    // the same project always refuses the same paths (checked in debug
    // builds).
    static bool Positionen(int64_t positionen, const std::function<QString()>& wer);
    // The cells taken so far in the open computation (0 when none is open).
    static int64_t Verbraucht();
    // The machine positions taken so far in the open computation (0 when
    // none is open).
    static int64_t PositionenVerbraucht();

    // How a path is named to the user: "Pfad 3" (its number as the path data
    // page shows it), or the text a glyph of an engraving text belongs to.
    static QString Name(const ClassPfad& pfad);
};

}
