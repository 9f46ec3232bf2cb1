#pragma once
// The outlines of the redraw benchmark's project, shared by the benchmarks
// and the test that compares its pictures: outline i of 1000 on a
// 1000 x 600 mm sheet, 40 to a row, a wavy ring of 10 mm radius.
#include "model/ClassPfad.h"
#include "model/ClassVector.h"

#include <cmath>
#include <cstdint>
#include <memory>

namespace ViewTest {

// Appends the closed outline i of `segmente` segments to the path's
// vertices, its first vertex at angle `anfang`; the last vertex is the first.
inline void UmrissAnfuegen(ModClass::ClassPfad& p, int i, int segmente, double anfang = 0.0)
{
    const int32_t mx = 20000 + (i % 40) * 24000;
    const int32_t my = 20000 + (i / 40) * 23000;
    for (int k = 0; k <= segmente; ++k) {
        const double a = 6.283185307 * (k % segmente) / double(segmente) + anfang;
        auto v = std::make_shared<ModClass::ClassVector>();
        v->X = mx + int32_t(10000.0 * std::cos(a) * (1.0 + 0.2 * std::sin(5 * a)));
        v->Y = my + int32_t(10000.0 * std::sin(a) * (1.0 + 0.2 * std::sin(5 * a)));
        p.CVec.push_back(v);
    }
}

}
