#pragma once
#include "core/Dictionary.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>

namespace ModDiverses {

// The fields of one numbered record of a file dictionary, keys
// "<letter><n>_<field>" ("W7_Rad", "T0_Gro"), looked up by the UTF-8 the
// dictionary keeps, built in a buffer on the stack: a file is read field by
// field for every record, and no text is made for a key. Values read as
// Dictionary::value and Dictionary::intValue read them.
class SatzFelder {
public:
    SatzFelder(const Dictionary& d, char buchstabe, int32_t n)
        : mD(d)
    {
        mKey[0] = buchstabe;
        char* e = std::to_chars(mKey + 1, mKey + 16, n).ptr;
        *e++ = '_';
        mPraefix = e - mKey;
    }
    // The value of the field as UTF-8, or nothing when the key is missing.
    std::optional<QByteArrayView> Wert(const char* feld) const
    {
        // An empty dictionary (a record of an empty table) has no field.
        if (mD.isEmpty())
            return std::nullopt;
        const size_t n = std::strlen(feld);
        if (n > sizeof mKey - size_t(mPraefix))
            return std::nullopt;
        char key[sizeof mKey];
        std::memcpy(key, mKey, size_t(mPraefix));
        std::memcpy(key + mPraefix, feld, n);
        const qsizetype i = mD.indexOfUtf8(QByteArrayView(key, mPraefix + qsizetype(n)));
        if (i < 0)
            return std::nullopt;
        return mD.valueUtf8(i);
    }
    QString Text(const char* feld, const QString& def) const
    {
        const auto w = Wert(feld);
        return w ? QString::fromUtf8(*w) : def;
    }
    int32_t Int(const char* feld, int32_t def) const
    {
        const auto w = Wert(feld);
        return w ? LeseInt(*w, 0) : def;
    }
    // A value outside min..max takes the default.
    int32_t Bereich(const char* feld, int32_t def, int32_t min, int32_t max) const
    {
        const int32_t v = Int(feld, def);
        return (v < min || v > max) ? def : v;
    }

private:
    const Dictionary& mD;
    char mKey[40];
    qsizetype mPraefix = 0;
};

}
