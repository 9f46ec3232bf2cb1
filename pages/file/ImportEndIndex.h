#pragma once
// The ends of open paths, bucketed by a square grid whose cell is the catch
// radius, so that finding the paths whose end lies within the catch radius of
// a point looks at nine cells instead of every path. Entries are not
// removed one by one: a path whose ends moved is entered again, and the
// caller measures each candidate at its present ends, so a stale entry only
// costs a look. Once the stale entries outnumber the others, the caller
// enters its paths' present ends into an empty index (Erneuern): a chain of
// a million lines joined one by one would otherwise leave an entry and a
// cell for every point it passed (some 100 MB).
#include "model/ClassPfad.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace ModImport::intern {

class EndIndex {
public:
    // Room for the ends of `pfade` paths without growing; more make it grow.
    // Nothing is allocated before the first entry: most drawings have a
    // handful of paths, many no line to join, and the table is made for
    // every import.
    explicit EndIndex(int32_t radius, size_t pfade = 0)
        : mZelle(radius > 0 ? radius : 1)
        , mPfade(pfade)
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

    // Whether most entries are stale: more than twice those the index held
    // after it was last made anew, and more than a few thousand.
    bool Veraltet() const { return mEintraege.size() > 2 * mFrisch + 4096; }

    // Empties the index, sized for `pfade` paths, and lets `eintragen` enter
    // the present ends again.
    template <class F>
    void Erneuern(size_t pfade, F&& eintragen)
    {
        *this = EndIndex(int32_t(mZelle), pfade);
        eintragen();
        mFrisch = mEintraege.size();
    }

    // Hands every number entered in the nine cells around (x, y) to `f`
    // (a number may come more than once).
    template <class F>
    void Nachbarn(int32_t x, int32_t y, F&& f) const
    {
        if (mPlaetze.empty())
            return;
        const int64_t cx = Zelle(x);
        const int64_t cy = Zelle(y);
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int32_t e = mPlaetze[Platz(Schluessel(cx + dx, cy + dy))].Kopf; e >= 0;
                     e = mEintraege[size_t(e)].Weiter)
                    f(mEintraege[size_t(e)].Nr);
    }

private:
    // The cells live in an open-addressing table whose slots head a chain of
    // entries in one array: no allocation per cell or per entry.
    struct Eintrag {
        int32_t Nr;
        int32_t Weiter;
    };
    struct Slot {
        uint64_t Schluessel = 0;
        int32_t Kopf = -1; // first entry of the cell; -1: the slot is free
    };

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
    // The slot of the key: its own, or the empty one where it would go.
    size_t Platz(uint64_t k) const
    {
        // The upper half of the product depends on both halves of the key;
        // lower bits alone would leave the column out of a small table's
        // slot, and every cell of a row would share one.
        const size_t maske = mPlaetze.size() - 1;
        size_t i = size_t((k * 0x9E3779B97F4A7C15ull) >> 32) & maske;
        while (mPlaetze[i].Kopf >= 0 && mPlaetze[i].Schluessel != k)
            i = (i + 1) & maske;
        return i;
    }
    void Wachsen()
    {
        std::vector<Slot> alt(std::max<size_t>(mPlaetze.size() * 2, 16));
        alt.swap(mPlaetze);
        for (const Slot& s : alt)
            if (s.Kopf >= 0)
                mPlaetze[Platz(s.Schluessel)] = s;
    }
    void EintragenPunkt(int32_t nr, int32_t x, int32_t y)
    {
        if (mPlaetze.empty()) {
            // Two ends a path, each slot at most half full.
            size_t n = 16;
            while (n < 4 * mPfade)
                n *= 2;
            mPlaetze.resize(n);
            mEintraege.reserve(2 * std::max<size_t>(mPfade, 8));
        }
        const uint64_t k = Schluessel(Zelle(x), Zelle(y));
        size_t i = Platz(k);
        if (mPlaetze[i].Kopf < 0) {
            if ((mBelegt + 1) * 2 > mPlaetze.size()) {
                Wachsen();
                i = Platz(k);
            }
            ++mBelegt;
            mPlaetze[i].Schluessel = k;
        } else if (mEintraege[size_t(mPlaetze[i].Kopf)].Nr == nr) {
            return;
        }
        mEintraege.push_back({nr, mPlaetze[i].Kopf});
        mPlaetze[i].Kopf = int32_t(mEintraege.size() - 1);
    }

    int64_t mZelle;
    size_t mPfade;
    std::vector<Slot> mPlaetze;
    std::vector<Eintrag> mEintraege;
    size_t mBelegt = 0;
    // The entries right after the index was last made anew.
    size_t mFrisch = 0;
};

}
