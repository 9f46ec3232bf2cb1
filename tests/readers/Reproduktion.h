#pragma once
// The projects made to cost the most within the readers' limits, in
// tests/readers/grenzen, for the tests and the benchmark; the milling menu's
// computation and the count of positions are the fuzz targets' own
// (FuzzZiele::FraesenMenuRechnen, FuzzZiele::Positionen).
#include "fuzz/FuzzZiele.h"

namespace LeserTest {

// depth2e9-allpaths: paths two metres deep in passes of one micrometre;
// pocket-r1-4um-x-7m: a pocket of 4 um x 7 m with a 1 um tool;
// pockets-10x-0.5x90mm-r1: ten pockets each just within a pocket's raster;
// filled-20-r4-h20000: twenty filled texts each just within it.
inline constexpr const char* ReproDateien[] = {"depth2e9-allpaths", "pocket-r1-4um-x-7m",
                                               "pockets-10x-0.5x90mm-r1", "filled-20-r4-h20000"};

}
