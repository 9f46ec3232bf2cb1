#pragma once
// An arc of a tool path: centre, radius, start and end angle (radians, single
// precision) and the points it is drawn and machined through. A plain value
// without virtual functions, like the line it follows.
#include "core/ModDiverses.h"
#include "model/Vorrat.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ModClass {

class ClassBogen {
public:
    int32_t Rad = 0;
    float WiAnf = 0.0f;
    float WiEnd = 0.0f;
    std::vector<ModDiverses::PosStruct> Pos; // from start to end
    int32_t Y = 0;
    int32_t X = 0;

    // Draws the points as connected lines in the current view.
    void Anzeigen() const;
    // Rebuilds the points. The end angle is first brought to the short way
    // round from the start angle; equal angles make a full circle.
    void Berechnen();
    // Makes d the concentric arc of radius `rad` and computes it.
    void CopyTo(ClassBogen& d, int32_t rad) const;
};

// Where new arcs (`ModContCls::Bogen`) come from: in blocks sized from known
// counts during a tool-path computation, one by one elsewhere.
inline Vorrat<ClassBogen> BogenVorrat;

}
