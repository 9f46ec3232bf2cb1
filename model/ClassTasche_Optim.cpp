// The passes that improve a milled pocket's sub-paths before they are
// converted to micrometres: lone cells become spurs, straight vertical runs
// lose their inner points, short rows become meanders, and the sub-paths are
// chained nearest first. All work on raster positions alone.
#include "model/ClassTasche.h"

#include "core/ModMathe.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace ModClass {

using ModDiverses::PosStruct;

namespace {

int64_t Betrag(int64_t v)
{
    return v < 0 ? -v : v;
}

int32_t Vorzeichen(int64_t v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

}

int32_t ClassTasche::AbstandTaschePos(const PosStruct& p, const PosStruct& q)
{
    const int64_t dx = Betrag(int64_t(p.x) - q.x);
    const int64_t dy = Betrag(int64_t(p.y) - q.y);
    return ModMathe::TruncInt(std::sqrt(double(dx) * double(dx) + double(dy) * double(dy)));
}

void ClassTasche::FrsbahnOptimPunkte()
{
    // A lone cell that no segment took in one sweep cannot be taken in a later
    // one: a spur only splits a segment into parts of the same row and
    // columns. So each sweep goes on behind the cell it folded in.
    size_t i = 0;
    while (i < CFrsBahn.size()) {
        const auto& s = CFrsBahn[i];
        if (s->Pos.size() != 1) {
            ++i;
            continue;
        }
        const PosStruct p = s->Pos[0];
        bool gefaltet = false;
        for (size_t j = 0; j < CFrsBahn.size() && !gefaltet; ++j) {
            if (j == i)
                continue;
            auto& t = CFrsBahn[j]->Pos;
            for (size_t k = 0; k + 1 < t.size(); ++k) {
                const PosStruct a = t[k];
                const PosStruct b = t[k + 1];
                if (Betrag(int64_t(p.y) - a.y) != 1 || a.y != b.y || !BeruehrtLinie(p.x, a.x, b.x))
                    continue;
                const auto hinter = t.begin() + std::ptrdiff_t(k) + 1;
                if (p.x == a.x) {
                    t.insert(hinter, {p, a});
                } else if (p.x == b.x) {
                    // The repeated end keeps the spur whole in the vertical pass.
                    t.insert(hinter, {b, p, b});
                } else {
                    const PosStruct f{p.x, a.y};
                    t.insert(hinter, {f, p, f});
                }
                gefaltet = true;
                break;
            }
        }
        if (gefaltet)
            CFrsBahn.erase(CFrsBahn.begin() + std::ptrdiff_t(i));
        else
            ++i;
    }
}

void ClassTasche::FrsbahnOptimVert()
{
    for (const auto& bahn : CFrsBahn) {
        auto& p = bahn->Pos;
        size_t k = 0;
        while (k + 2 < p.size()) {
            const PosStruct a = p[k];
            const PosStruct b = p[k + 1];
            const PosStruct c = p[k + 2];
            // The middle point goes only where the move from a to c passes
            // over it; a spur out of the run and back keeps its far cell.
            const bool zwischen = (a.y < b.y && b.y < c.y) || (c.y < b.y && b.y < a.y);
            if (a.x == b.x && b.x == c.x && zwischen) {
                p.erase(p.begin() + std::ptrdiff_t(k) + 1);
                // Only the triples through the new neighbours changed.
                k = k > 0 ? k - 1 : 0;
            } else {
                ++k;
            }
        }
    }
}

void ClassTasche::FrsbahnOptimParallel()
{
    bool gefaltet = true;
    while (gefaltet) {
        gefaltet = false;
        for (size_t i = 0; i < CFrsBahn.size() && !gefaltet; ++i) {
            const auto& sp = CFrsBahn[i]->Pos;
            if (sp.size() != 2)
                continue;
            PosStruct a = sp[0];
            PosStruct b = sp[1];
            if (a.y != b.y || Betrag(int64_t(a.x) - b.x) >= 6)
                continue;
            for (size_t j = 0; j < CFrsBahn.size() && !gefaltet; ++j) {
                auto& t = CFrsBahn[j]->Pos;
                for (size_t k = 0; k + 1 < t.size(); ++k) {
                    const PosStruct c = t[k];
                    const PosStruct d = t[k + 1];
                    if (Betrag(int64_t(a.y) - c.y) != 1 || Betrag(int64_t(a.y) - d.y) != 1)
                        continue;
                    if (!BeruehrtLinie(a.x, c.x, d.x) || !BeruehrtLinie(b.x, c.x, d.x))
                        continue;

                    // A square wave between the segment's row and the short
                    // row, one column at a time in the segment's direction.
                    const int32_t s = Vorzeichen(int64_t(d.x) - c.x);
                    if (Vorzeichen(int64_t(b.x) - a.x) != s)
                        std::swap(a, b);
                    std::vector<PosStruct> m;
                    PosStruct e{a.x, c.y};
                    // At most five columns apart: three turns at most.
                    for (int runde = 0; runde < 8; ++runde) {
                        m.push_back(e);
                        e.y = a.y;
                        m.push_back(e);
                        if (e.x == b.x) {
                            e.y = c.y;
                            m.push_back(e);
                            break;
                        }
                        e.x += s;
                        m.push_back(e);
                        e.y = c.y;
                        m.push_back(e);
                        if (e.x == b.x)
                            break;
                        e.x += s;
                        m.push_back(e);
                    }
                    t.insert(t.begin() + std::ptrdiff_t(k) + 1, m.begin(), m.end());
                    gefaltet = true;
                    break;
                }
            }
            if (gefaltet)
                CFrsBahn.erase(CFrsBahn.begin() + std::ptrdiff_t(i));
        }
    }
}

void ClassTasche::FrsbahnOptimReihenfolge()
{
    if (CFrsBahn.size() < 2)
        return;
    BahnListe rest = std::move(CFrsBahn);
    // A sub-path without points has no ends to measure; it carries nothing.
    std::erase_if(rest, [](const auto& b) { return !b || b->Pos.empty(); });
    CFrsBahn.clear();
    if (rest.empty())
        return;
    BahnListe kette;
    kette.reserve(rest.size());
    kette.push_back(rest.front());
    rest.erase(rest.begin());
    // The chain grows at its back and, for a sub-path that ends near the
    // chain's start, at its front; the front is built from the end, so the
    // chain is kept as two lists: the front ones in reverse, then the rest.
    BahnListe vorne;
    while (!rest.empty()) {
        const auto& erste = vorne.empty() ? kette.front() : vorne.back();
        const PosStruct h = erste->Pos.front();
        const PosStruct l = kette.back()->Pos.back();
        int32_t best = std::numeric_limits<int32_t>::max();
        size_t wahl = 0;
        bool nachVorne = false;
        for (size_t j = 0; j < rest.size(); ++j) {
            const auto& x = rest[j]->Pos;
            const int32_t d1 = AbstandTaschePos(h, x.back());
            if (d1 < best) {
                best = d1;
                wahl = j;
                nachVorne = true;
            }
            const int32_t d2 = AbstandTaschePos(l, x.front());
            if (d2 < best) {
                best = d2;
                wahl = j;
                nachVorne = false;
            }
        }
        // A sub-path put in front keeps its direction: it ends at the point
        // whose nearness to the chain's start chose it.
        if (nachVorne)
            vorne.push_back(rest[wahl]);
        else
            kette.push_back(rest[wahl]);
        rest.erase(rest.begin() + std::ptrdiff_t(wahl));
    }
    CFrsBahn.assign(vorne.rbegin(), vorne.rend());
    CFrsBahn.insert(CFrsBahn.end(), kette.begin(), kette.end());
}

}
