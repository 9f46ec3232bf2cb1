#pragma once
// Binds the file routines of the data files to the machine, tool and font
// classes, so that loading and saving reach the objects of the registry.
namespace Kavel {
void ModellAnbinden();
}
