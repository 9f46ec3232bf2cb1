#include "model/InselSuche.h"

#include "model/ClassPfad.h"

#include <algorithm>

namespace ModClass {

namespace {

bool IstLeer(const ClassMinMax& b)
{
    return b.Links > b.Rechts || b.Unten > b.Oben;
}

}

InselSuche::InselSuche(const std::vector<std::shared_ptr<ClassPfad>>& pfade)
{
    mBox.reserve(pfade.size());
    mNachLinks.reserve(pfade.size());
    mNachUnten.reserve(pfade.size());
    for (size_t i = 0; i < pfade.size(); ++i) {
        ClassMinMax b;
        if (pfade[i] && pfade[i]->CDimFrsBahn)
            b = *pfade[i]->CDimFrsBahn;
        else
            b.Init();
        mBox.push_back(b);
        if (IstLeer(b)) {
            mLeer.push_back(uint32_t(i));
            continue;
        }
        mNachLinks.push_back({b.Links, uint32_t(i)});
        mNachUnten.push_back({b.Unten, uint32_t(i)});
    }
    const auto nachWert = [](const Kante& a, const Kante& b) { return a.Wert < b.Wert; };
    std::stable_sort(mNachLinks.begin(), mNachLinks.end(), nachWert);
    std::stable_sort(mNachUnten.begin(), mNachUnten.end(), nachWert);
}

std::vector<size_t> InselSuche::Innerhalb(const ClassMinMax& box) const
{
    std::vector<size_t> r;
    for (const uint32_t nr : mLeer)
        if (box.DimPasstRein(mBox[nr]))
            r.push_back(nr);
    // A box that is not empty lies inside no empty one.
    if (!IstLeer(box)) {
        // A box inside `box` has its left edge between box's left and right
        // edges and its lower edge between its lower and upper ones.
        const auto bereich = [](const std::vector<Kante>& k, int32_t von, int32_t bis) {
            const auto a = std::lower_bound(k.begin(), k.end(), von,
                                            [](const Kante& e, int32_t w) { return e.Wert < w; });
            const auto e = std::upper_bound(a, k.end(), bis, [](int32_t w, const Kante& e) { return w < e.Wert; });
            return std::make_pair(a, e);
        };
        const auto x = bereich(mNachLinks, box.Links, box.Rechts);
        const auto y = bereich(mNachUnten, box.Unten, box.Oben);
        const auto [von, bis] = (x.second - x.first) <= (y.second - y.first) ? x : y;
        for (auto it = von; it != bis; ++it)
            if (box.DimPasstRein(mBox[it->Nr]))
                r.push_back(it->Nr);
    }
    std::sort(r.begin(), r.end());
    return r;
}

}
