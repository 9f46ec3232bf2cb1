// Reorderings of the milling order.
#include "pages/edit/SortReihenfolge.h"

#include "model/ClassPfad.h"

#include <algorithm>
#include <utility>

namespace SortReihenfolge {

namespace {

bool Index(const Pfade& pfade, int32_t i)
{
    return i >= 0 && size_t(i) < pfade.size();
}

// Moves the element at index von to index nach; the elements between shift
// by one place.
void Verschieben(Pfade& pfade, int32_t von, int32_t nach)
{
    auto b = pfade.begin();
    if (von < nach)
        std::rotate(b + von, b + von + 1, b + nach + 1);
    else if (nach < von)
        std::rotate(b + nach, b + von, b + von + 1);
}

}

bool VorWeiter(Pfade& pfade, int32_t von, int32_t bis, int32_t p, bool weiter)
{
    if (!Index(pfade, p) || !Index(pfade, bis))
        return false;
    const bool geht = weiter ? (von <= p && p < bis) : (von < p && p <= bis);
    if (!geht)
        return false;
    const int32_t q = weiter ? p + 1 : p - 1;
    std::swap(pfade[size_t(p)], pfade[size_t(q)]);
    // Only the two exchanged paths change their numbers.
    for (int32_t i : {p, q})
        if (pfade[size_t(i)])
            pfade[size_t(i)]->PfadNr = i;
    return true;
}

bool AnfangEnde(Pfade& pfade, int32_t von, int32_t bis, int32_t p, bool ende)
{
    if (!Index(pfade, p) || !Index(pfade, von) || !Index(pfade, bis))
        return false;
    const bool geht = ende ? (von <= p && p < bis) : (von < p && p <= bis);
    if (!geht)
        return false;
    Verschieben(pfade, p, ende ? bis : von);
    return true;
}

int32_t VorNach(Pfade& pfade, int32_t o, int32_t t, bool nach)
{
    if (!Index(pfade, o) || !Index(pfade, t) || o == t)
        return -1;
    // Taking the picked path out first shifts a target behind it one place
    // towards the front.
    int32_t ziel = nach ? t + 1 : t;
    if (o < t)
        --ziel;
    Verschieben(pfade, o, ziel);
    return ziel;
}

bool HinterSortPos(Pfade& pfade, int32_t s, int32_t t)
{
    if (!Index(pfade, t) || s < -1 || t <= s + 1)
        return false;
    Verschieben(pfade, t, s + 1);
    return true;
}

bool BlockHinter(Pfade& pfade, int32_t aVon, int32_t aBis, int32_t bBis)
{
    if (aVon < 0 || aVon > aBis || aBis >= bBis || !Index(pfade, bBis))
        return false;
    auto b = pfade.begin();
    std::rotate(b + aVon, b + aBis + 1, b + bBis + 1);
    return true;
}

}
