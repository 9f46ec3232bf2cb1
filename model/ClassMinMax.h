#pragma once
// An axis-aligned bounding box in micrometres. A new box has all edges 0 (the
// single point 0,0); Init makes it the empty box that the first point or box
// it is extended by replaces.
#include "core/ModDiverses.h"

#include <cstdint>

namespace ModClass {

class ClassVector;

class ClassMinMax {
public:
    int32_t Links = 0;
    int32_t Rechts = 0;
    int32_t Unten = 0;
    int32_t Oben = 0;

    // Width and height; 32-bit differences that wrap (the empty box gives 1).
    int32_t Breite() const;
    int32_t Hoehe() const;
    // Centre: the 32-bit (wrapping) sum of the edges halved toward zero.
    int32_t MitteX() const;
    int32_t MitteY() const;
    // Moves every edge; the sums wrap, an empty box is moved like any other.
    void Verschieben(int32_t dx, int32_t dy);
    void DimErweitern(const ClassMinMax& b);
    void Init();
    // Draws the box as a dashed frame into the current drawing: kind 0 grey,
    // 1 red, 2 blue, any other kind in the colour and dashes already set.
    void ZeichneRahmen(int32_t art) const;
    void DimErweiternPos(const ModDiverses::PosStruct& p);
    void DimErweiternVec(const ClassVector& v);
    // True when b lies inside this box, edges included.
    bool DimPasstRein(const ClassMinMax& b) const;
    void CopyTo(ClassMinMax& d) const;
    void DimErweiternXY(int32_t x, int32_t y);
};

}
