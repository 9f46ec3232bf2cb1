#include "model/ClassVector.h"

#include "core/ModDiverses.h"

namespace ModClass {

void ClassVector::CopyTo(ClassVector& d) const
{
    d.Perfor = Perfor;
    d.X = X;
    d.Y = Y;
}

void ClassVector::Deb() const
{
    ModDiverses::DebSys(QStringLiteral("X"), X, QStringLiteral("Y"), Y);
}

}
