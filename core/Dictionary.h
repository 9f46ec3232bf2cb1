#pragma once
#include <QHash>
#include <QStringView>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace ModDiverses {

// A file dictionary: text keys to text values, enumerated in the order in
// which the keys were first added. Setting a present key replaces its value in
// place, so a rewritten key keeps its line in the file.
class Dictionary {
public:
    using Entry = std::pair<QString, QString>;

    void clear()
    {
        mEntries.clear();
        mSlots.clear();
    }
    bool isEmpty() const { return mEntries.empty(); }
    qsizetype size() const { return qsizetype(mEntries.size()); }
    // Makes room for n keys, so a file of known length is read without regrowing.
    void reserve(qsizetype n);
    bool contains(const QString& key) const { return finde(key) >= 0; }
    // The position of the key in entries(), or -1 when it is missing: records
    // whose keys follow one another are then read in order without a look-up
    // per key.
    qsizetype indexOf(const QString& key) const { return finde(key); }

    void set(const QString& key, const QString& value);
    void set(const QString& key, int32_t value) { set(key, QString::number(value)); }
    void set(const QString& key, int64_t value) { set(key, QString::number(value)); }
    // Booleans are stored as 1 or 0.
    void set(const QString& key, bool value) { set(key, QString(value ? QStringLiteral("1") : QStringLiteral("0"))); }
    void set(const QString& key, const char* value) { set(key, QString::fromUtf8(value)); }

    // The value of a key, or an empty text when the key is missing.
    QString value(const QString& key) const
    {
        const qsizetype i = finde(key);
        return i < 0 ? QString() : mEntries[size_t(i)].second;
    }
    // The value of a key, or `def` when the key is missing.
    QString value(const QString& key, const QString& def) const
    {
        const qsizetype i = finde(key);
        return i < 0 ? def : mEntries[size_t(i)].second;
    }
    // A key read as a decimal integer; a missing key gives `def`. A value that
    // is not a decimal integer reads as its leading number (0 when none).
    int32_t intValue(const QString& key, int32_t def) const;
    // A key read as a Boolean: any non-zero integer is true.
    bool boolValue(const QString& key, bool def) const { return contains(key) ? intValue(key, 0) != 0 : def; }

    const std::vector<Entry>& entries() const { return mEntries; }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

    // Equal when both hold the same keys with the same values in the same order.
    bool operator==(const Dictionary& o) const { return mEntries == o.mEntries; }

private:
    // The key index: open addressing over a power-of-two table, each slot the
    // key's hash and its entry's position (-1 for a free slot). Kept at most
    // half full, so a probe ends quickly.
    struct Slot {
        uint32_t hash = 0;
        int32_t idx = -1;
    };
    static uint32_t Hash(const QString& key);
    qsizetype finde(const QString& key) const;
    void neuVerteilen(size_t kapazitaet);

    std::vector<Entry> mEntries;
    std::vector<Slot> mSlots;
};

// The keys of one record: a fixed prefix and the field's name behind it,
// built in one buffer, so that reading a record of many fields does not make
// a new text for every field. The key returned is valid until the next call.
class SatzSchluessel {
public:
    explicit SatzSchluessel(const QString& praefix)
        : mKey(praefix)
        , mPraefix(praefix.size())
    {
        mKey.reserve(mPraefix + 8);
    }
    const QString& operator()(const char* feld)
    {
        mKey.truncate(mPraefix);
        mKey.append(QLatin1String(feld));
        return mKey;
    }

private:
    QString mKey;
    qsizetype mPraefix;
};

// Reads the leading decimal integer of a text ("-12abc" gives -12); blanks in
// front are skipped; no digits give `def`. Values beyond 32 bits saturate.
int32_t LeseInt(QStringView text, int32_t def = 0);

}
