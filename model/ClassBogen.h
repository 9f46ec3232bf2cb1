#pragma once
// An arc of a tool path: centre, radius, start and end angle (radians, single
// precision) and the points it is drawn and machined through.
#include "core/ModDiverses.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ModClass {

class ClassBogen {
public:
    virtual ~ClassBogen() = default;

    int32_t Rad = 0;
    float WiAnf = 0.0f;
    float WiEnd = 0.0f;
    std::vector<ModDiverses::PosStruct> Pos; // from start to end
    int32_t Y = 0;
    int32_t X = 0;

    // Draws the points as connected lines in the current view.
    virtual void Anzeigen() const;
    // Rebuilds the points. The end angle is first brought to the short way
    // round from the start angle; equal angles make a full circle.
    virtual void Berechnen();
    // Makes d the concentric arc of radius `rad` and computes it.
    virtual void CopyTo(ClassBogen& d, int32_t rad) const;
};

// Arcs that a tool-path recomputation no longer needs, kept so the arcs it
// makes next reuse them (and their point storage) instead of allocating
// anew. Only arcs that nothing else holds are taken; `BogenVorratLeeren`
// frees what was not taken up again.
void BogenZurueckgeben(std::shared_ptr<ClassBogen>&& b);
// An arc from the store, or a new one; its fields are to be set anew.
std::shared_ptr<ClassBogen> NeuerBogen();
void BogenVorratLeeren();

}
