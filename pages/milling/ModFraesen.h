#pragma once
// Constants of the milling run.
#include <array>

namespace ModFraesen {

// Ramp length per micrometre of plunge depth, indexed by a tool's plunge
// setting: 0 vertical, then ramps of about 65, 45 and 25 degrees.
inline constexpr std::array<double, 4> EintFakt{0.0, 0.466, 1.0, 2.15};

}
