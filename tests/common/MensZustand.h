#pragma once
// The one fret-board record of the program put back as the program starts
// it: no page refresh and no project hooks, every value 0, no rows and no
// slot paths, a stand-alone path and tool 0.
#include "model/ClassMensur.h"
#include "model/ClassPfad.h"

#include <memory>

namespace TestHilfe {

inline void MensZuruecksetzen()
{
    ModMensur::Entfernen();
    auto& m = ModMensur::Mens();
    static_cast<ModClass::MensurWerte&>(m) = ModClass::MensurWerte{};
    m.MensPos.clear();
    m.ClsPfad.clear();
    m.GesLaenge = m.YA = m.YE = 0;
    m.CPMen = std::make_shared<ModClass::ClassPfad>();
    m.SetWkzNr(0);
}

}
