#pragma once
// Integer geometry functions, B-splines and the numeric conversion rules that
// all micrometre arithmetic follows.
#include "core/ModDiverses.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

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

// A 64-bit result stored into a 32-bit integer, held at the 32-bit range:
// for a box edge, which wrapping would turn to the other side.
inline int32_t Saettigen(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}


// ---- integer geometry and B-splines ----

// The two constants of all angle arithmetic, exactly these decimal values.
inline constexpr double Pi = 3.141592654;
inline constexpr double Pi2 = 6.283185307;

// Sine and cosine of w, bit for bit what std::sin and std::cos give. Tool
// paths ask for the same few angles many times over (a line's offset, its
// corner arcs, their concentric copies, every depth pass), so each thread
// keeps the latest answers in a small table.
struct SinCosWert {
    double sin;
    double cos;
};

namespace detail {
struct SinCosEintrag {
    uint64_t bits;
    SinCosWert wert;
};
// 8192 entries: the angles of a 100-corner path and its depth passes fit
// with few collisions.
inline constexpr int SinCosBits = 13;
inline constexpr size_t SinCosGroesse = size_t(1) << SinCosBits;
// All zero when a thread starts, so no thread pays for setting it up; an
// entry of all zero is empty, and the angle +0.0 is never taken from it.
extern constinit thread_local SinCosEintrag SinCosTabelle[SinCosGroesse];
// Computes both and keeps them in `eintrag`.
SinCosWert SinCosRechnen(double w, SinCosEintrag& eintrag);
}

// The lookup is inline: most calls find their angle, and a call into the
// library would cost more than the lookup itself.
inline SinCosWert SinCos(double w)
{
    const uint64_t bits = std::bit_cast<uint64_t>(w);
    // Fibonacci hashing: the top bits of the product spread nearby angles.
    auto& eintrag = detail::SinCosTabelle[size_t((bits * 0x9E3779B97F4A7C15ull) >> (64 - detail::SinCosBits))];
    if (eintrag.bits == bits && bits != 0)
        return eintrag.wert;
    return detail::SinCosRechnen(w, eintrag);
}

namespace detail {
// Vertices and lines may be handed over as objects or through (shared)
// pointers; both read the same fields.
template <class T>
decltype(auto) Obj(const T& v)
{
    if constexpr (requires { *v; })
        return *v;
    else
        return (v);
}
}

// Distance between two points: square root of the 64-bit sum of squares,
// truncated, never rounded up.
int32_t AbstandXY(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
int32_t AbstandPos(const ModDiverses::PosStruct& a, const ModDiverses::PosStruct& b);
// The same for two vertices (anything with X and Y).
template <class V, class W>
int32_t AbstandVec(const V& p, const W& q)
{
    return AbstandXY(detail::Obj(p).X, detail::Obj(p).Y, detail::Obj(q).X, detail::Obj(q).Y);
}
// The point of the segment from (ax, ay) to (ex, ey) nearest (x, y): the foot
// of the perpendicular, or the nearer end where the foot lies beyond it.
ModDiverses::PosStruct NaechsterPunktStrecke(int32_t x, int32_t y, int32_t ax, int32_t ay, int32_t ex, int32_t ey);

inline int32_t MaxInt(int32_t a, int32_t b) { return a > b ? a : b; }
inline int32_t MinInt(int32_t a, int32_t b) { return a < b ? a : b; }
inline void SwapInt(int32_t& a, int32_t& b) { std::swap(a, b); }
inline void SwapSingle(float& a, float& b) { std::swap(a, b); }

// Clamps v in place: v <= lo gives lo, else v >= hi gives hi.
inline void Bereich(int32_t& v, int32_t lo, int32_t hi)
{
    if (v <= lo)
        v = lo;
    else if (v >= hi)
        v = hi;
}
// lo when v < lo, hi when v > hi, else v.
inline int32_t Begrenzung(int32_t v, int32_t lo, int32_t hi)
{
    if (v < lo)
        return lo;
    if (v > hi)
        return hi;
    return v;
}

// Linear mapping of v from inLo..inHi onto outLo..outHi; the product
// (outHi - outLo) * (v - inLo) is a 32-bit product, the division double, the
// result truncated. Equal input bounds give outLo (no division by zero).
int32_t Map(int32_t v, int32_t inLo, int32_t inHi, int32_t outLo, int32_t outHi);

inline int32_t BoolToInt(bool b) { return b ? 1 : 0; }
inline bool IntToBool(int32_t v) { return v != 0; }

// Direction angle of (dx, dy) from the +x axis towards +y, 0 to 2*Pi.
float WinkelOfs(int32_t dx, int32_t dy);
// Direction angle from vertex p to vertex q.
template <class V, class W>
float WinkelVec(const V& p, const W& q)
{
    const auto& a = detail::Obj(p);
    const auto& b = detail::Obj(q);
    return WinkelOfs(Wrap32(int64_t(b.X) - a.X), Wrap32(int64_t(b.Y) - a.Y));
}
// Size of the difference of two angles, 0 to Pi.
float WinkelDif(float a, float b);
// Signed difference b - a wrapped to -Pi..Pi.
float WinkelDifMitVZ(float a, float b);

// Midpoint of two vertices, each coordinate truncated.
template <class V, class W>
ModDiverses::PosStruct MitteLinieVec(const V& p, const W& q)
{
    const auto& a = detail::Obj(p);
    const auto& b = detail::Obj(q);
    return {TruncInt(double(Wrap32(int64_t(a.X) + b.X)) * 0.5), TruncInt(double(Wrap32(int64_t(a.Y) + b.Y)) * 0.5)};
}
template <class V>
ModDiverses::PosStruct VecToPos(const V& v)
{
    return {detail::Obj(v).X, detail::Obj(v).Y};
}

// Intersection of the infinite lines through two segments (A to E each);
// parallel lines or a line of zero length give the first line's end point.
void SchnittpunktPunkte(const ModDiverses::PosStruct& a1, const ModDiverses::PosStruct& e1,
                        const ModDiverses::PosStruct& a2, const ModDiverses::PosStruct& e2,
                        ModDiverses::PosStruct& p);
template <class L, class M>
void SchnittpunktPos(const L& l1, const M& l2, ModDiverses::PosStruct& p)
{
    SchnittpunktPunkte(detail::Obj(l1).A, detail::Obj(l1).E, detail::Obj(l2).A, detail::Obj(l2).E, p);
}

// The point on the bisector of the corner at c whose distance from both edges
// (p1-c and p2-c) is `abstand`; side -1 on the one side, any other value on
// the other. Works on the vertices' X and Y.
ModDiverses::PosStruct SollPosPunkte(int32_t p1x, int32_t p1y, int32_t p2x, int32_t p2y, int32_t cx,
                                     int32_t cy, int32_t abstand, int32_t seite);
template <class V1, class V2, class V3>
ModDiverses::PosStruct SollPosVec(const V1& p1, const V2& p2, const V3& c, int32_t abstand, int32_t seite)
{
    const auto& a = detail::Obj(p1);
    const auto& b = detail::Obj(p2);
    const auto& m = detail::Obj(c);
    return SollPosPunkte(a.X, a.Y, b.X, b.Y, m.X, m.Y, abstand, seite);
}

// B-spline evaluation. The caller fills Spline (element 0 unused) and reads
// SplinePos (indices 0..n) right after SplineBerechnen.
inline std::vector<ModDiverses::PosStruct> Spline;
inline std::vector<ModDiverses::PosStruct> SplinePos;
inline float B[21] = {};
inline int32_t T[21] = {};

// The clamped uniform quadratic B-spline of the control points 1..U of
// `punkte`, evaluated at n + 1 parameter steps into SplinePos. With fewer than
// three control points the points lie on the straight line through them.
void SplineBerechnen(const std::vector<ModDiverses::PosStruct>& punkte, int32_t n);
// Coefficients of the basis recursion over the knot window T; 0 when the knot
// difference is 0.
float TLeft(float t, int32_t i, int32_t k);
float TRight(float t, int32_t i, int32_t k);

}
