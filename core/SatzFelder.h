#pragma once
#include "core/Dictionary.h"
#include "core/Wertebereich.h"

#include <QByteArray>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>

namespace ModDiverses {

// The fields of one numbered record of a file dictionary, keys
// "<letter><n>_<field>" ("W7_Rad", "T0_Gro"), or a prefix and the field
// ("P7" and "_GNr"), looked up by the UTF-8 the dictionary keeps, built in a
// buffer on the stack: a file is read field by field for every record, and
// no text is made for a key. Each field is looked for first right after the
// one found before (a record's fields are read in about the order in which
// they were written). Values read as Dictionary::value and
// Dictionary::intValue read them.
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
    SatzFelder(const Dictionary& d, QByteArrayView praefix)
        : mD(d)
    {
        if (praefix.size() <= qsizetype(sizeof mKey) / 2) {
            // An empty prefix (a machine's own keys) may have no data at all.
            std::copy(praefix.begin(), praefix.end(), mKey);
            mPraefix = praefix.size();
        } else {
            mLang = praefix.toByteArray();
        }
    }
    // The value of the field as UTF-8, or nothing when the key is missing.
    std::optional<QByteArrayView> Wert(const char* feld) const
    {
        // An empty dictionary (a record of an empty table, a record the file
        // has no key of) has no field.
        if (mD.isEmpty())
            return std::nullopt;
        const qsizetype i = Index(feld);
        if (i < 0)
            return std::nullopt;
        mNahe = i + 1;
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
    // The field held within its range (ModBereich::Pruefen); a replaced
    // value's key is noted for the file's message.
    int32_t Im(const char* feld, const ModBereich::Bereich& b) const
    {
        bool ersetzt = false;
        const int32_t v = ModBereich::Pruefen(Wert(feld), b, ersetzt);
        if (ersetzt)
            ModBereich::Notieren(Schluessel(feld));
        return v;
    }
    // The same with bounds that follow other values (a position within its
    // axis' travel): the value read is held within min..max as well.
    int32_t Im(const char* feld, const ModBereich::Bereich& b, int32_t min, int32_t max) const
    {
        return ModBereich::Halten(Im(feld, b), Schluessel(feld), min, max);
    }
    QString Schluessel(const char* feld) const
    {
        return QString::fromUtf8(mLang.isEmpty() ? QByteArray(mKey, mPraefix) : mLang) + QLatin1String(feld);
    }
    // The prefix and the field as one key, as the dictionary holds it.
    qsizetype Index(const char* feld) const
    {
        const size_t n = std::strlen(feld);
        if (mLang.isEmpty() && n <= sizeof mKey - size_t(mPraefix)) {
            std::memcpy(mKey + mPraefix, feld, n);
            return mD.indexOfUtf8(QByteArrayView(mKey, mPraefix + qsizetype(n)), mNahe);
        }
        // A prefix or field too long for the buffer.
        const QByteArray key = (mLang.isEmpty() ? QByteArray(mKey, mPraefix) : mLang) + feld;
        return mD.indexOfUtf8(key, mNahe);
    }

private:
    const Dictionary& mD;
    // The prefix, and behind it the field of the last look-up.
    mutable char mKey[48];
    qsizetype mPraefix = 0;
    QByteArray mLang;
    mutable qsizetype mNahe = -1;
};

}
