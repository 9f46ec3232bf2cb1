#include "model/ClassMinMax.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModMathe.h"
#include "model/ClassVector.h"
#include "view/ClassZeich.h"

#include <QPainter>
#include <limits>

namespace ModClass {

int32_t ClassMinMax::Breite() const
{
    return ModMathe::Wrap32(int64_t(Rechts) - Links);
}

int32_t ClassMinMax::Hoehe() const
{
    return ModMathe::Wrap32(int64_t(Oben) - Unten);
}

int32_t ClassMinMax::MitteX() const
{
    return ModMathe::TruncInt(double(ModMathe::Wrap32(int64_t(Links) + Rechts)) * 0.5);
}

int32_t ClassMinMax::MitteY() const
{
    return ModMathe::TruncInt(double(ModMathe::Wrap32(int64_t(Unten) + Oben)) * 0.5);
}

void ClassMinMax::Verschieben(int32_t dx, int32_t dy)
{
    Links = ModMathe::Wrap32(int64_t(Links) + dx);
    Rechts = ModMathe::Wrap32(int64_t(Rechts) + dx);
    Unten = ModMathe::Wrap32(int64_t(Unten) + dy);
    Oben = ModMathe::Wrap32(int64_t(Oben) + dy);
}

void ClassMinMax::DimErweitern(const ClassMinMax& b)
{
    if (b.Links < Links)
        Links = b.Links;
    if (Rechts < b.Rechts)
        Rechts = b.Rechts;
    if (b.Unten < Unten)
        Unten = b.Unten;
    if (Oben < b.Oben)
        Oben = b.Oben;
}

void ClassMinMax::Init()
{
    Links = std::numeric_limits<int32_t>::max();
    Unten = std::numeric_limits<int32_t>::max();
    Rechts = std::numeric_limits<int32_t>::min();
    Oben = std::numeric_limits<int32_t>::min();
}

void ClassMinMax::ZeichneRahmen(int32_t art) const
{
    QPainter* g = ModDiverses::Graph;
    const auto& z = ModContCls::CZ;
    if (!g || !z)
        return;
    g->save();
    QPen pen = g->pen();
    switch (art) {
    case 0:
        pen.setColor(QColor(128, 128, 128));
        pen.setDashPattern({4, 6});
        break;
    case 1:
        pen.setColor(QColor(248, 24, 24));
        pen.setDashPattern({3, 7});
        break;
    case 2:
        pen.setColor(QColor(0, 128, 255));
        pen.setDashPattern({2, 8});
        break;
    default:
        break;
    }
    ClassZeich::GraphPenSize(pen, 1);
    g->setPen(pen);
    const int32_t x1 = z->mm2PixX(Links);
    const int32_t y1 = z->mm2PixY(Unten);
    const int32_t w = ModMathe::Wrap32(int64_t(z->mm2PixX(Rechts)) + 1 - x1);
    const int32_t h = ModMathe::Wrap32(int64_t(z->mm2PixY(Oben)) + 2 - y1);
    ClassZeich::GraphRechteck(x1, y1, w, h);
    g->restore();
}

void ClassMinMax::DimErweiternPos(const ModDiverses::PosStruct& p)
{
    DimErweiternXY(p.x, p.y);
}

void ClassMinMax::DimErweiternVec(const ClassVector& v)
{
    DimErweiternXY(v.X, v.Y);
}

bool ClassMinMax::DimPasstRein(const ClassMinMax& b) const
{
    if (b.Links < Links)
        return false;
    if (b.Rechts > Rechts)
        return false;
    if (b.Unten < Unten)
        return false;
    return b.Oben <= Oben;
}

void ClassMinMax::CopyTo(ClassMinMax& d) const
{
    d.Links = Links;
    d.Rechts = Rechts;
    d.Unten = Unten;
    d.Oben = Oben;
}

void ClassMinMax::DimErweiternXY(int32_t x, int32_t y)
{
    if (x < Links)
        Links = x;
    if (Rechts < x)
        Rechts = x;
    if (y < Unten)
        Unten = y;
    if (Oben < y)
        Oben = y;
}

}
