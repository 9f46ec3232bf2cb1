#pragma once
// The milling order of a project is the order of its path array. These are
// the reorderings of the milling-order page and its drawing-view tools, as
// plain operations on that array: they move elements only and leave the
// renumbering (`PfadNr` = index) to the caller, except where a tool swaps two
// neighbours and renumbers just those two.
#include <cstdint>
#include <memory>
#include <vector>

namespace ModClass {
class ClassPfad;
}

namespace SortReihenfolge {

using Pfade = std::vector<std::shared_ptr<ModClass::ClassPfad>>;

// One place earlier (weiter false) or later (weiter true) within the range
// von..bis (inclusive): the path at index p swaps with its neighbour and both
// take their new index as path number. False when p lies at the range's edge
// in that direction or outside the range: nothing moves.
bool VorWeiter(Pfade& pfade, int32_t von, int32_t bis, int32_t p, bool weiter);

// To the range's first place (ende false) or last place (ende true). False
// when the path is already there or outside the range.
bool AnfangEnde(Pfade& pfade, int32_t von, int32_t bis, int32_t p, bool ende);

// The picked path at index o goes directly before (nach false) or behind
// (nach true) the target path at index t. Returns the moved path's new index,
// or -1 when nothing moves (t equals o, or an index outside the array).
int32_t VorNach(Pfade& pfade, int32_t o, int32_t t, bool nach);

// Sorting as desired: the path at index t goes directly behind the sort
// position s (to index s + 1); the paths between move one place later.
// False when t is not behind s + 1 (at or before the sort position, or
// already in place) or outside the array.
bool HinterSortPos(Pfade& pfade, int32_t s, int32_t t);

// Tool-range order: the block aVon..aBis goes behind index bBis (which lies
// behind the block), keeping the block's own order; every other path keeps
// its order. False for indexes that do not describe such a block.
bool BlockHinter(Pfade& pfade, int32_t aVon, int32_t aBis, int32_t bBis);

}
