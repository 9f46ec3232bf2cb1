// Entry 1 of the driver list: the own controller board.
#include "core/ModMaschineText.h"

namespace Kavel {
void TreiberNameSetzen()
{
    ModMaschine::TreiberListe[1] = QStringLiteral("Kavel-Drive");
}
}
