#pragma once
// The project values that the tool-path computation and the machine-position
// recorder read. They belong to the project and to the copy being milled; the
// project model and the milling run fill this record.
#include <array>
#include <cstdint>
#include <memory>

namespace ModClass {

// One placed copy of the project on the sheet, as the recorder places
// positions: rotation in quarter turns (0..3) and the copy's place.
struct NutzenParStruct {
    int32_t Dreh = 0;
    int32_t XP = 0;
    int32_t YP = 0;
};

struct PrjFrsParStruct {
    // Position of the material on the machine, X and Y; added to every
    // machine position.
    std::array<int32_t, 2> MatPos{};
    // Perforation width code 0..6 (bridge length, see ClassWkz::PerforWeg)
    // and the depth the bridges are cut to.
    int32_t PerforBreite = 0;
    int32_t PerforTiefe = 0;
    // Offsets that bring the project turned by r quarter turns back into the
    // positive quadrant, by r.
    std::array<int32_t, 4> NutzOfsX{};
    std::array<int32_t, 4> NutzOfsY{};
    // The copy being milled; none outside a run.
    std::shared_ptr<NutzenParStruct> CFrsNutzen;

    // Sets the rotation offsets from the project's width and height:
    // X (0, H, W, 0) and Y (0, 0, H, W).
    void NutzOfsSetzen(int32_t breite, int32_t hoehe)
    {
        NutzOfsX = {0, hoehe, breite, 0};
        NutzOfsY = {0, 0, hoehe, breite};
    }
};

inline PrjFrsParStruct PrjFrsPar;

}
