#pragma once
// A tool of the tool table made ready to mill, as the tool pages leave it.
#include "app/ModContCls.h"
#include "machine/ClassMotor.h"
#include "model/ClassWkz.h"

#include <cstdint>
#include <memory>

namespace TestHilfe {

// Tool n: type 1 (cutter) on the spindle, or 6 (laser); its speed is the
// spindle's maximum (100 %), radius 1.5 mm, a length correction of 20 mm.
inline std::shared_ptr<ModClass::ClassWkz> FraesWerkzeug(int32_t n, int32_t typ = 1)
{
    auto w = ModContCls::ClsWkz[size_t(n)];
    w->SetWkzTyp(typ);
    w->DrehzUpm = w->CMot ? w->CMot->DrehzMaxUpm : 0;
    w->VorschXY = 10000;
    w->VorschZProz = 50;
    w->Kuehlmittel = 1;
    w->Radius = 1500;
    w->SetKorrektur(20000);
    // As the tool pages leave it: every value within its range.
    w->DatenAnzeigen();
    return w;
}

}
