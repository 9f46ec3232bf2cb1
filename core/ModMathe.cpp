#include "core/ModMathe.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

namespace ModMathe {

using ModDiverses::PosStruct;

ModDiverses::PosStruct NaechsterPunktStrecke(int32_t x, int32_t y, int32_t ax, int32_t ay, int32_t ex, int32_t ey)
{
    const double dx = double(ex) - ax;
    const double dy = double(ey) - ay;
    const double l2 = dx * dx + dy * dy;
    if (l2 <= 0.0)
        return {ax, ay};
    const double t = std::clamp(((double(x) - ax) * dx + (double(y) - ay) * dy) / l2, 0.0, 1.0);
    // Between the ends, so within 32 bits.
    return {int32_t(std::lround(ax + t * dx)), int32_t(std::lround(ay + t * dy))};
}

int32_t AbstandXY(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // The differences wrap as 32-bit values; their sizes are taken in 64 bit.
    const int64_t dx = std::llabs(int64_t(Wrap32(int64_t(x1) - x2)));
    const int64_t dy = std::llabs(int64_t(Wrap32(int64_t(y1) - y2)));
    // Each square is at most 2^62; their sum of up to 2^63 needs the unsigned
    // range (two differences of -2^31 would overflow a signed sum).
    const uint64_t s = uint64_t(dx * dx) + uint64_t(dy * dy);
    return TruncInt(std::sqrt(double(s)));
}

namespace detail {

constinit thread_local SinCosEintrag SinCosTabelle[SinCosGroesse] = {};

SinCosWert SinCosRechnen(double w, SinCosEintrag& eintrag)
{
    const SinCosWert wert{std::sin(w), std::cos(w)};
    eintrag = {std::bit_cast<uint64_t>(w), wert};
    return wert;
}

}

int32_t AbstandPos(const PosStruct& a, const PosStruct& b)
{
    return AbstandXY(a.x, a.y, b.x, b.y);
}

int32_t Map(int32_t v, int32_t inLo, int32_t inHi, int32_t outLo, int32_t outHi)
{
    const int32_t nenner = Wrap32(int64_t(inHi) - inLo);
    if (nenner == 0)
        return outLo;
    const int32_t produkt = Wrap32(int64_t(Wrap32(int64_t(outHi) - outLo)) * Wrap32(int64_t(v) - inLo));
    return TruncInt(double(outLo) + double(produkt) / double(nenner));
}

float WinkelOfs(int32_t dx, int32_t dy)
{
    float r = float(std::atan2(double(dy), double(dx)));
    if (r < 0)
        r = float(double(r) + Pi2);
    return r;
}

float WinkelDifMitVZ(float a, float b)
{
    const float d = b - a;
    if (double(d) > Pi)
        return float(double(d) - Pi2);
    if (double(d) < -Pi)
        return float(double(d) + Pi2);
    return d;
}

float WinkelDif(float a, float b)
{
    return std::fabs(WinkelDifMitVZ(a, b));
}

void SchnittpunktPunkte(const PosStruct& a1, const PosStruct& e1, const PosStruct& a2, const PosStruct& e2,
                        PosStruct& p)
{
    // Over a travel of metres the products pass the 64-bit range; they are
    // exact in 128 bits and only the final quotients are taken in double
    // precision.
    using Int128 = __int128;
    const Int128 x1 = a1.x, y1 = a1.y, x2 = e1.x, y2 = e1.y;
    const Int128 x3 = a2.x, y3 = a2.y, x4 = e2.x, y4 = e2.y;
    const Int128 den = (x2 - x1) * (y4 - y3) - (x4 - x3) * (y2 - y1);
    if (den == 0) {
        p.x = e1.x;
        p.y = e1.y;
        return;
    }
    const Int128 c1 = y1 * x2 - x1 * y2;
    const Int128 c2 = y3 * x4 - x3 * y4;
    const Int128 nx = (x4 - x3) * c1 - c2 * (x2 - x1);
    const Int128 ny = c2 * (y1 - y2) - (y3 - y4) * c1;
    // Both conversions round to the nearest double; the one from 64 bits is a
    // single instruction, the one from 128 bits a library call.
    auto alsDouble = [](Int128 v) {
        return v >= INT64_MIN && v <= INT64_MAX ? double(int64_t(v)) : double(v);
    };
    p.x = TruncInt(std::round(alsDouble(nx) / alsDouble(den)));
    p.y = TruncInt(std::round(alsDouble(ny) / alsDouble(den)));
}

PosStruct SollPosPunkte(int32_t p1x, int32_t p1y, int32_t p2x, int32_t p2y, int32_t cx, int32_t cy,
                        int32_t abstand, int32_t seite)
{
    const float w1 = WinkelOfs(Wrap32(int64_t(cx) - p1x), Wrap32(int64_t(cy) - p1y));
    const float w2 = WinkelOfs(Wrap32(int64_t(cx) - p2x), Wrap32(int64_t(cy) - p2y));
    float h = 0;
    int32_t r = abstand;
    if (w1 != w2) {
        const float hh = (w2 - w1) * 0.5f;
        const double q = double(abstand) / std::sin(double(hh));
        // A corner that nearly closes puts the point beyond any coordinate:
        // it is then taken like a corner that closes exactly.
        if (std::isfinite(q) && q > -2147483648.0 && q < 2147483648.0) {
            h = hh;
            r = TruncInt(q);
        }
    }
    const float a = w2 - h;
    const double s = seite == -1 ? 1.0 : -1.0;
    return {TruncInt(double(cx) + s * double(r) * std::cos(double(a))),
            TruncInt(double(cy) + s * double(r) * std::sin(double(a)))};
}

float TLeft(float t, int32_t i, int32_t k)
{
    const int32_t nenner = T[i + k - 1] - T[i];
    if (nenner == 0)
        return 0;
    return float((double(t) - double(T[i])) / double(nenner));
}

float TRight(float t, int32_t i, int32_t k)
{
    const int32_t nenner = T[i + k] - T[i + 1];
    if (nenner == 0)
        return 0;
    return float((double(T[i + k]) - double(t)) / double(nenner));
}

namespace {

// Fewer than three control points: evenly spaced points on the line through
// them (one point repeated; no point at all gives the origin).
void GeradeBerechnen(const std::vector<PosStruct>& punkte, int32_t n)
{
    const int32_t u = int32_t(punkte.size()) - 1;
    PosStruct a, e;
    if (u >= 1)
        a = e = punkte[1];
    if (u >= 2)
        e = punkte[2];
    for (int32_t k = 0; k <= n; ++k) {
        const double f = n > 0 ? double(k) / double(n) : 0.0;
        SplinePos[size_t(k)] = {TruncInt(double(a.x) + (double(e.x) - double(a.x)) * f),
                                TruncInt(double(a.y) + (double(e.y) - double(a.y)) * f)};
    }
}

}

void SplineBerechnen(const std::vector<PosStruct>& punkte, int32_t n)
{
    if (n < 0) {
        SplinePos.clear();
        return;
    }
    SplinePos.assign(size_t(n) + 1, PosStruct{});
    const int32_t u = int32_t(punkte.size()) - 1;
    if (u < 3) {
        GeradeBerechnen(punkte, n);
        return;
    }
    const int32_t m = u - 1;
    const float step = float(double(m - 1) / double(n));
    float t = 0;
    for (int32_t k = 0; k <= n; ++k) {
        // t never passes the last knot by more than rounding; the bound keeps
        // the window inside the control points all the same.
        const int32_t s = std::min(int32_t(std::floor(t)), m);
        // The six knots u(s)..u(s+5) of 0,0,0,1,2,...,U-3,U-2,U-2,U-2.
        for (int32_t i = 0; i <= 5; ++i)
            T[i] = std::min(std::max(s - 2 + i, 0), m - 1);
        int32_t d = std::min(m - s, 2);
        B[0] = B[1] = B[2] = 0;
        B[d] = 1;
        for (int32_t l = 2; l <= 3; ++l) {
            if (d >= 1)
                --d;
            for (int32_t i = d; i <= 1; ++i)
                B[i] = B[i + 1] * TRight(t, i, l) + B[i] * TLeft(t, i, l);
            B[2] = B[2] * TLeft(t, 2, l);
        }
        int32_t x = 0, y = 0;
        for (int32_t j = s; j <= std::min(m, s + 2); ++j) {
            const PosStruct& p = punkte[size_t(j + 1)];
            x = TruncInt(double(x) + double(p.x) * double(B[j - s]));
            y = TruncInt(double(y) + double(p.y) * double(B[j - s]));
        }
        SplinePos[size_t(k)] = {x, y};
        t = t + step;
    }
}

}
