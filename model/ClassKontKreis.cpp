#include "model/ClassKontKreis.h"

#include "app/ModContCls.h"
#include "view/ClassZeich.h"

namespace ModClass {

void ClassKontKreis::Anzeigen() const
{
    if (const auto& z = ModContCls::CZ)
        z->Z_KreisMM(X, Y, Rad);
}

}
