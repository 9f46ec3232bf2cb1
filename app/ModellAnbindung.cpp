#include "app/ModellAnbindung.h"

#include "core/ModDiverses.h"
#include "machine/ModMaschine_Link.h"
#include "text/ClassFont.h"

namespace Kavel {

void ModellAnbinden()
{
    ModDiverses::FontAnhaengen = ModText::FontAnhaengen;
    // The board's driver and the input levels are made with each machine.
    ModMaschine::LinkEinrichten();
}

}
