#pragma once
// Integer geometry functions, B-splines and the numeric conversion rules that
// all micrometre arithmetic follows.
#include <cmath>
#include <cstdint>
#include <limits>

namespace ModMathe {

// A floating-point value stored into a 32-bit integer: truncated toward zero,
// saturated at the 32-bit range, NaN gives 0. Never an undefined cast.
inline int32_t TruncInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return int32_t(v);
}

// Signed 32-bit arithmetic that wraps around: compute in 64 bit, then narrow.
inline int32_t Wrap32(int64_t v)
{
    return int32_t(uint32_t(uint64_t(v)));
}

}
