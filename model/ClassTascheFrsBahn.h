#pragma once
// One sub-path of a pocket: an unbroken chain of straight moves through raster
// positions, and the same positions in micrometres once the pocket is
// converted.
#include "core/ModDiverses.h"

#include <vector>

namespace ModClass {

class ClassTascheFrsBahn {
public:
    virtual ~ClassTascheFrsBahn() = default;

    // Raster positions in visiting order: x the column, y the row.
    std::vector<ModDiverses::PosStruct> Pos;
    // The same positions in micrometres at the pocket's depth, code 0 (feed);
    // filled by the pocket's conversion, one element per raster position.
    std::vector<ModDiverses::PosGCodeStruct> PosMM;

    // Reverses the order of the raster positions.
    virtual void Drehen();
};

}
