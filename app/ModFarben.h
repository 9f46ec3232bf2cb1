#pragma once
// The shared colours: the tool colour table, the pin fills of the input
// lists and the white of the canvases.
#include "core/ModDiverses.h"

#include <QColor>
#include <vector>

namespace ModZeich {
// The 26 tool colours, index = a tool's colour number; empty until the
// registry set-up fills it, read-only afterwards.
inline std::vector<QColor> FarbTab;
}

namespace ModContCls {
// Fills ModZeich::FarbTab, ModDiverses::PinFillCol and ModDiverses::ColWhite.
void FarbenInit();
}
