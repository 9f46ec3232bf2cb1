#include "model/ClassVector.h"

namespace ModClass {

void ClassVector::CopyTo(ClassVector& d) const
{
    d.Perfor = Perfor;
    d.X = X;
    d.Y = Y;
}

}
