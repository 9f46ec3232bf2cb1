#include "core/Dictionary.h"

#include <limits>

namespace ModDiverses {

int32_t LeseInt(const QString& text, int32_t def)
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
    auto it = mIndex.constFind(key);
    if (it == mIndex.constEnd())
        return def;
    return LeseInt(mEntries[size_t(*it)].second, 0);
}

}
