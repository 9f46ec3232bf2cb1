#pragma once
// A plain position in micrometres; a vertex keeps one as its inner-corner
// position.
#include <cstdint>

namespace ModClass {

class ClassPos {
public:
    int32_t X = 0;
    int32_t Y = 0;

    // Distance to q, truncated to whole micrometres (squares summed in 64 bit).
    int32_t Abstand(const ClassPos& q) const;
    // Direction to q as a whole number of radians, 0 to 6 (angle truncated).
    int32_t Winkel(const ClassPos& q) const;
};

}
