#pragma once
// The one check of a change that remakes much of the project at once (a
// special piece started, the whole drawing moved, turned or mirrored, the
// material resized), where what the save then writes is known only once the
// change stands.
#include <functional>

namespace ProjektVorher {

// Applies `aendern` (false: it changed nothing) and keeps it when the project
// file can hold what the project then writes. Otherwise the user is told the
// reader's reason (ClassPrj::ZuwachsErlaubt) and the project is made again
// from what its writer gave of it before, as an undo copy is, with the mark
// of an unsaved change it had. True when the change is applied and kept.
bool Aendern(const std::function<bool()>& aendern);

}
