#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace ModDiverses {

class DictionaryEntries;

// A file dictionary: text keys to text values, enumerated in the order in
// which the keys were first added. Setting a present key replaces its value in
// place, so a rewritten key keeps its line in the file.
//
// Keys and values are held as the UTF-8 that the file holds, one after the
// other in one block of text, so that a project of a million lines is a few
// allocations and not two per line. The vertex lines of a path ("P7V0",
// "P7V1", ... one after another) are held as a run: found by their prefix and
// number, without an index entry of their own. Copies share their data until
// one of them is changed, so an undo copy costs nothing until the project
// changes.
//
// Whether the data is shared is told by the count of its owners
// (shared_ptr::use_count), which is exact only while no other thread makes
// or drops a copy at the same time: a dictionary and its copies are made,
// changed and dropped on the user-interface thread only. Other threads may
// read one that nothing changes meanwhile.
class Dictionary {
public:
    using Entry = std::pair<QString, QString>;

    // Walks the entries in their order; each is a pair of texts made on the
    // way, so `for (const auto& [key, value] : dict)` reads as it always did.
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Entry;

        const_iterator() = default;
        const_iterator(const Dictionary* d, qsizetype i)
            : mDict(d)
            , mIdx(i)
        {
        }
        Entry operator*() const { return mDict->entryAt(mIdx); }
        // `it->first`: the entry made for the access.
        struct Zeiger {
            Entry e;
            const Entry* operator->() const { return &e; }
        };
        Zeiger operator->() const { return Zeiger{**this}; }
        const_iterator& operator++()
        {
            ++mIdx;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator alt = *this;
            ++mIdx;
            return alt;
        }
        const_iterator operator+(difference_type n) const { return const_iterator(mDict, mIdx + n); }
        difference_type operator-(const const_iterator& o) const { return mIdx - o.mIdx; }
        bool operator==(const const_iterator& o) const { return mIdx == o.mIdx; }
        bool operator!=(const const_iterator& o) const { return mIdx != o.mIdx; }

    private:
        const Dictionary* mDict = nullptr;
        qsizetype mIdx = 0;
    };

    Dictionary() = default;
    // A copy takes the model below only while it reads from it, never one
    // that merely waits for the next clear().
    Dictionary(const Dictionary& o);
    Dictionary& operator=(const Dictionary& o);
    Dictionary(Dictionary&&) noexcept = default;
    Dictionary& operator=(Dictionary&&) noexcept = default;

    // Empties the dictionary; a model set below stays, and the entries set
    // next are compared with it again.
    void clear();
    bool isEmpty() const { return size() == 0; }
    qsizetype size() const;
    // Makes room for n keys and about `bytes` bytes of their text, of which
    // about `indexiert` are no vertex lines, so a file of known length is
    // read and a project written without regrowing.
    void reserve(qsizetype n, qsizetype bytes = 0, qsizetype indexiert = 0);
    bool contains(const QString& key) const { return indexOf(key) >= 0; }
    // The position of the key among the entries, or -1 when it is missing:
    // records whose keys follow one another are then read in order without a
    // look-up per key.
    qsizetype indexOf(const QString& key) const;
    // The same, looking first among the few entries from `nahe` on: the fields
    // of a record are read in about the order in which they were written.
    qsizetype indexOf(const QString& key, qsizetype nahe) const;
    qsizetype indexOfUtf8(QByteArrayView key) const;
    qsizetype indexOfUtf8(QByteArrayView key, qsizetype nahe) const;
    // Which of the numbered records 0..bis ("P7_GNr", "P7V0" with the
    // prefix "P") have a key at all: a key that starts with the prefix and
    // the number written plainly (as QString::number writes it), followed by
    // anything but a digit. Every field of a record not marked is missing, so
    // a reader can take its defaults without looking up a field. Read in one
    // pass over the keys.
    std::vector<bool> SaetzeMitSchluessel(QByteArrayView praefix, int32_t bis) const;
    // How many of the records von..bis have a key, in the sense above,
    // counted without room for every number up to bis: a count read from a
    // file may name far more records than the file has lines.
    int64_t SaetzeZaehlen(QByteArrayView praefix, int64_t von, int64_t bis) const;

    void set(const QString& key, const QString& value);
    void set(const QString& key, int32_t value);
    void set(const QString& key, int64_t value);
    // Booleans are stored as 1 or 0.
    void set(const QString& key, bool value) { set(key, int32_t(value ? 1 : 0)); }
    void set(const QString& key, const char* value);
    // The same with key and value given as UTF-8; a byte sequence that is not
    // UTF-8 is stored as reading it as text and writing it back makes it.
    void setUtf8(QByteArrayView key, QByteArrayView value);

    // The value of a key, or an empty text when the key is missing.
    QString value(const QString& key) const { return value(key, QString()); }
    // The value of a key, or `def` when the key is missing.
    QString value(const QString& key, const QString& def) const;
    // A key read as a decimal integer; a missing key gives `def`. A value that
    // is not a decimal integer reads as its leading number (0 when none).
    int32_t intValue(const QString& key, int32_t def) const;
    // A key read as a Boolean: any non-zero integer is true.
    bool boolValue(const QString& key, bool def) const { return contains(key) ? intValue(key, 0) != 0 : def; }

    // Entry i (0 <= i < size()) as texts, and as the UTF-8 held; the views
    // stay valid until this dictionary is next changed.
    Entry entryAt(qsizetype i) const { return {keyAt(i), valueAt(i)}; }
    QString keyAt(qsizetype i) const { return QString::fromUtf8(keyUtf8(i)); }
    QString valueAt(qsizetype i) const { return QString::fromUtf8(valueUtf8(i)); }
    QByteArrayView keyUtf8(qsizetype i) const;
    QByteArrayView valueUtf8(qsizetype i) const;

    // The entries as they stand now, unaffected by later changes.
    DictionaryEntries entries() const;
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }

    // Equal when both hold the same keys with the same values in the same order.
    bool operator==(const Dictionary& o) const;

    // Writing anew against a model, the dictionary written the last time:
    // from the next clear() on (at once when this one is empty), while the
    // entries set come with the model's keys in the model's order, with the
    // model's values or, for a few of them, other short ones, they are not
    // stored but read from the model. So a text that comes out as it was is
    // written without a second copy of it. The first entry that does not fit
    // makes those read so far this dictionary's own, and the rest is stored
    // as always. The dictionary reads the same either way; the model is held
    // until VorlageAnnehmen.
    void VorlageSetzen(const Dictionary& vorlage);
    // Ends the writing against the model. When the entries are the model's,
    // keys and order, and differ from it at most in the values of keys that
    // `darfAbweichen` accepts, this dictionary and `halter`, which holds the
    // model, become one copy with this dictionary's values: the model's data
    // is taken from `halter` and its values changed in place where nothing
    // else holds it; returns true. Otherwise the entries are this
    // dictionary's own and `halter` is left as it is; returns false.
    bool VorlageAnnehmen(Dictionary& halter, const std::function<bool(QByteArrayView key)>& darfAbweichen);

private:
    struct Daten;
    // Where the entries are read from: this dictionary's data, or the model
    // while the entries set so far are the model's.
    const Daten* lesen() const;
    // Stores an entry, or counts it as the model's next one.
    void setzen(QByteArrayView key, QByteArrayView value);
    // The entries read from the model become this dictionary's own.
    void VorlageAufloesen();
    Daten& schreiben();
    // Calls f with the number of every key that starts with the prefix and a
    // record number written plainly.
    template <class F>
    void SatzNummern(QByteArrayView praefix, F&& f) const;

    std::shared_ptr<Daten> mDaten;
    // The model written against and how far the entries are read from it:
    // its first `gleich` entries, the values of `anders` in place of theirs.
    // Read from while mDaten is empty.
    struct Vorlage {
        std::shared_ptr<const Daten> daten;
        qsizetype gleich = 0;
        std::vector<std::pair<qsizetype, QByteArray>> anders;
        struct Platz {
            qsizetype n = 0, bytes = 0, indexiert = 0;
        } platz; // what reserve() asked for meanwhile
    };
    std::unique_ptr<Vorlage> mVorlage;
};

// The entries of a dictionary as they stood when taken: indexed, walked, or
// made into a list.
class DictionaryEntries {
public:
    explicit DictionaryEntries(const Dictionary& d)
        : mDict(d)
    {
    }
    size_t size() const { return size_t(mDict.size()); }
    bool empty() const { return mDict.isEmpty(); }
    Dictionary::Entry operator[](size_t i) const { return mDict.entryAt(qsizetype(i)); }
    Dictionary::const_iterator begin() const { return mDict.begin(); }
    Dictionary::const_iterator end() const { return mDict.end(); }
    operator std::vector<Dictionary::Entry>() const { return std::vector<Dictionary::Entry>(begin(), end()); }

private:
    Dictionary mDict;
};

inline DictionaryEntries Dictionary::entries() const
{
    return DictionaryEntries(*this);
}

// Reads the leading decimal integer of a text ("-12abc" gives -12); blanks in
// front are skipped; no digits give `def`. Values beyond 32 bits saturate.
int32_t LeseInt(QStringView text, int32_t def = 0);
int32_t LeseInt(QByteArrayView utf8, int32_t def = 0);

}
