// The pocket of a path: its start.
#include "model/ClassMatrix.h"
#include "model/ClassPfad.h"
#include "model/ClassTasche.h"
#include "model/ClassWkz.h"

namespace ModClass {

void ClassPfad::BerechneTascheFraesbahn()
{
    MaschPosAktuell = false;
    const int32_t typ = CWkz ? CWkz->WkzTyp() : 0;
    if (typ == 0 || typ == 4 || typ == 5)
        return;
    if (Tasche >= 1) {
        // The pocket makes the path's raster matrix anew, after it has paid
        // for its raster; a refused pocket leaves the path without one.
        CMatrix.reset();
        CTasche = std::make_shared<ClassTasche>();
        CTasche->CPT = this;
        CTasche->Berechnen();
    } else {
        CMatrix.reset();
        CTasche.reset();
    }
}

}
