#include "core/Dictionary.h"

#include <algorithm>
#include <limits>

namespace ModDiverses {

int32_t LeseInt(QStringView text, int32_t def)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool neg = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        neg = text[i] == u'-';
        ++i;
    }
    if (i >= n || !text[i].isDigit() || text[i].unicode() > '9')
        return def;
    int64_t v = 0;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        v = v * 10 + (text[i].unicode() - '0');
        if (v > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            v = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    }
    if (neg)
        v = -v;
    if (v > std::numeric_limits<int32_t>::max())
        v = std::numeric_limits<int32_t>::max();
    return int32_t(v);
}

int32_t Dictionary::intValue(const QString& key, int32_t def) const
{
    const qsizetype i = finde(key);
    return i < 0 ? def : LeseInt(mEntries[size_t(i)].second, 0);
}

uint32_t Dictionary::Hash(const QString& key)
{
    // Seeded per run like QHash, so no file can be made to collide on purpose.
    static const size_t saat = QHashSeed::globalSeed();
    const size_t h = qHash(QStringView(key), saat);
    return uint32_t(h ^ (uint64_t(h) >> 32));
}

qsizetype Dictionary::finde(const QString& key) const
{
    if (mSlots.empty())
        return -1;
    const uint32_t h = Hash(key);
    const size_t maske = mSlots.size() - 1;
    for (size_t i = h & maske;; i = (i + 1) & maske) {
        const Slot& s = mSlots[i];
        if (s.idx < 0)
            return -1;
        if (s.hash == h && mEntries[size_t(s.idx)].first == key)
            return s.idx;
    }
}

void Dictionary::neuVerteilen(size_t kapazitaet)
{
    std::vector<Slot> neu(kapazitaet);
    const size_t maske = kapazitaet - 1;
    for (const Slot& s : mSlots) {
        if (s.idx < 0)
            continue;
        size_t i = s.hash & maske;
        while (neu[i].idx >= 0)
            i = (i + 1) & maske;
        neu[i] = s;
    }
    mSlots.swap(neu);
}

void Dictionary::reserve(qsizetype n)
{
    if (n <= 0)
        return;
    mEntries.reserve(size_t(n));
    size_t kap = 16;
    while (kap < size_t(n) * 2)
        kap *= 2;
    if (kap > mSlots.size())
        neuVerteilen(kap);
}

void Dictionary::set(const QString& key, const QString& value)
{
    if ((mEntries.size() + 1) * 2 > mSlots.size())
        neuVerteilen(std::max<size_t>(16, mSlots.size() * 2));
    const uint32_t h = Hash(key);
    const size_t maske = mSlots.size() - 1;
    size_t i = h & maske;
    for (;; i = (i + 1) & maske) {
        Slot& s = mSlots[i];
        if (s.idx < 0)
            break;
        // A present key keeps its place; only its value changes.
        if (s.hash == h && mEntries[size_t(s.idx)].first == key) {
            mEntries[size_t(s.idx)].second = value;
            return;
        }
    }
    mSlots[i] = Slot{h, int32_t(mEntries.size())};
    mEntries.emplace_back(key, value);
}

}
