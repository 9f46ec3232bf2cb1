#include "model/ClassTascheFrsBahn.h"

#include <algorithm>

namespace ModClass {

void ClassTascheFrsBahn::Drehen()
{
    std::reverse(Pos.begin(), Pos.end());
}

}
