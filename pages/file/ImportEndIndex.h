#pragma once
// The ends of open paths, bucketed by a square grid whose cell is the catch
// radius, so that finding the paths whose end lies within the catch radius of
// a point looks at nine cells instead of every path. Entries are never
// removed: a path whose ends moved is entered again, and the caller measures
// each candidate at its present ends, so a stale entry only costs a look.
#include "model/ClassPfad.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace ModImport::intern {

class EndIndex {
public:
    explicit EndIndex(int32_t radius)
        : mZelle(radius > 0 ? radius : 1)
    {
    }

    // Enters both ends of the path that has number `nr`.
    void Eintragen(int32_t nr, const ModClass::ClassPfad& p)
    {
        if (p.CVec.empty())
            return;
        EintragenPunkt(nr, p.CVec.front()->X, p.CVec.front()->Y);
        if (p.CVec.size() > 1)
            EintragenPunkt(nr, p.CVec.back()->X, p.CVec.back()->Y);
    }

    // Hands every number entered in the nine cells around (x, y) to `f`
    // (a number may come more than once).
    template <class F>
    void Nachbarn(int32_t x, int32_t y, F&& f) const
    {
        const int64_t cx = Zelle(x);
        const int64_t cy = Zelle(y);
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy) {
                const auto it = mZellen.find(Schluessel(cx + dx, cy + dy));
                if (it == mZellen.end())
                    continue;
                for (const int32_t nr : it->second)
                    f(nr);
            }
    }

private:
    int64_t Zelle(int32_t v) const
    {
        // Floor division, so that cells do not double up around zero.
        const int64_t q = int64_t(v) / mZelle;
        return (int64_t(v) % mZelle < 0) ? q - 1 : q;
    }
    static uint64_t Schluessel(int64_t cx, int64_t cy)
    {
        return (uint64_t(cx) << 32) ^ (uint64_t(cy) & 0xffffffffu);
    }
    void EintragenPunkt(int32_t nr, int32_t x, int32_t y)
    {
        auto& v = mZellen[Schluessel(Zelle(x), Zelle(y))];
        if (v.empty() || v.back() != nr)
            v.push_back(nr);
    }

    int64_t mZelle;
    std::unordered_map<uint64_t, std::vector<int32_t>> mZellen;
};

}
