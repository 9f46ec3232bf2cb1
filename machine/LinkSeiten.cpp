#include "machine/LinkSeiten.h"

#include "app/ModContCls.h"
#include "machine/ClassMaschine.h"

namespace ModMaschine {

SeiteHooks SeiteStandard()
{
    SeiteHooks s;
    s.MaschDatenAnzeigen = [] {
        if (auto m = ModContCls::CMas)
            m->DatenAnzeigen();
    };
    return s;
}

}
