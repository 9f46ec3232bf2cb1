#pragma once
// Registers the stroke-font class with the font-file loader and the board's
// driver with the machine model, before the fonts and the machine are loaded.
namespace Kavel {
void ModellAnbinden();
}
