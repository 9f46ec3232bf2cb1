#include "model/ClassPos.h"

#include "core/ModMathe.h"

#include <cmath>
#include <cstdlib>

namespace ModClass {

int32_t ClassPos::Abstand(const ClassPos& q) const
{
    // The differences are 32-bit and wrap; their squares are summed in 64 bit.
    const int64_t dx = std::llabs(int64_t(ModMathe::Wrap32(int64_t(X) - q.X)));
    const int64_t dy = std::llabs(int64_t(ModMathe::Wrap32(int64_t(Y) - q.Y)));
    const uint64_t s = uint64_t(dx * dx) + uint64_t(dy * dy);
    return ModMathe::TruncInt(std::sqrt(double(s)));
}

int32_t ClassPos::Winkel(const ClassPos& q) const
{
    const double dx = ModMathe::Wrap32(int64_t(q.X) - X);
    const double dy = ModMathe::Wrap32(int64_t(q.Y) - Y);
    if (dx > 0) {
        if (dy > 0)
            return ModMathe::TruncInt(std::atan(dy / dx));
        if (dy < 0)
            return ModMathe::TruncInt(std::atan(dy / dx) + 6.283185307);
        return 0;
    }
    if (dx < 0) {
        if (dy == 0)
            return 3;
        return ModMathe::TruncInt(std::atan(dy / dx) + 3.141592654);
    }
    if (dy > 0)
        return 1;
    if (dy < 0)
        return 4;
    return 0;
}

}
