#pragma once
// The edit view of a benchmark: a drawing that shows the given window of the
// project, in micrometres, set as the program's current view.
#include "app/ModContCls.h"
#include "model/ClassMinMax.h"
#include "view/ClassZeich.h"

#include <cstdint>
#include <memory>

namespace BenchAnsicht {

inline std::shared_ptr<ModClass::ClassZeich> Fenster(int32_t links, int32_t rechts, int32_t unten, int32_t oben)
{
    auto z = std::make_shared<ModClass::ClassZeich>();
    ModContCls::CZ = z;
    z->CDimFenster->Links = links;
    z->CDimFenster->Rechts = rechts;
    z->CDimFenster->Unten = unten;
    z->CDimFenster->Oben = oben;
    return z;
}

}
