#pragma once
// A change the user makes to a data file's own values on its page (the tool,
// machine or settings pages). Only such a change writes a data file that the
// program keeps as it was because it could not be set aside
// (DateiBeiseitelegen): a project load, a merge, a window move, a forced or
// automatic save and the close leave that file alone.
#include "core/ModDiverses.h"

namespace ModDiverses {

// The file a change flag stands for, as it is now: the settings file, or the
// current machine's machine file, tool table or tool corrections (empty for
// another flag, or without a machine).
QString DateiDerAenderung(const GeaendertFlag& aenderung);
QString CfgDateiName();

// The user changed the values of the flag's file: the flag is set, and that
// file, if it is kept as it was, is written from now on.
void VomBenutzerGeaendert(GeaendertFlag& aenderung);

}
