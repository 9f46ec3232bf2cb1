#include "core/Dictionary.h"

#include <QHashFunctions>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

namespace ModDiverses {

namespace {

char16_t Zeichen(QChar c)
{
    return c.unicode();
}
char16_t Zeichen(char c)
{
    return char16_t(static_cast<unsigned char>(c));
}

template <typename Text>
int32_t LeseIntIn(const Text& text, int32_t def)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto zeichen = [&](qsizetype k) { return Zeichen(text[k]); };
    while (i < n && (zeichen(i) == u' ' || zeichen(i) == u'\t'))
        ++i;
    bool neg = false;
    if (i < n && (zeichen(i) == u'-' || zeichen(i) == u'+')) {
        neg = zeichen(i) == u'-';
        ++i;
    }
    if (i >= n || zeichen(i) < u'0' || zeichen(i) > u'9')
        return def;
    int64_t v = 0;
    for (; i < n && zeichen(i) >= u'0' && zeichen(i) <= u'9'; ++i) {
        v = v * 10 + (zeichen(i) - u'0');
        if (v > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            v = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    }
    if (neg)
        v = -v;
    if (v > std::numeric_limits<int32_t>::max())
        v = std::numeric_limits<int32_t>::max();
    return int32_t(v);
}

bool NurAscii(QByteArrayView b)
{
    for (const char c : b)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// The UTF-8 of a text; a short ASCII text (every key, most values) is made on
// the stack.
class Utf8 {
public:
    explicit Utf8(QStringView s)
    {
        const qsizetype n = s.size();
        if (n <= qsizetype(sizeof mPuffer)) {
            qsizetype i = 0;
            for (; i < n && s[i].unicode() < 0x80; ++i)
                mPuffer[i] = char(s[i].unicode());
            if (i == n) {
                mView = QByteArrayView(mPuffer, n);
                return;
            }
        }
        mLang = s.toUtf8();
        mView = mLang;
    }
    QByteArrayView view() const { return mView; }

private:
    char mPuffer[96];
    QByteArray mLang;
    QByteArrayView mView;
};

uint32_t Hash(QByteArrayView key)
{
    // Seeded per run like QHash, so no file can be made to collide on purpose.
    static const size_t saat = QHashSeed::globalSeed();
    const size_t h = qHash(key, saat);
    return uint32_t(h ^ (uint64_t(h) >> 32));
}

// Splits a vertex-like key "<prefix>V<n>", n written plainly (digits without
// a leading zero) and below 10^9: the keys a run is made of.
bool ReihenSchluessel(QByteArrayView k, qsizetype& praefix, int32_t& n)
{
    qsizetype a = k.size();
    while (a > 0 && k[a - 1] >= '0' && k[a - 1] <= '9')
        --a;
    const qsizetype ziffern = k.size() - a;
    if (ziffern == 0 || ziffern > 9 || a == 0 || k[a - 1] != 'V' || (ziffern > 1 && k[a] == '0'))
        return false;
    int32_t v = 0;
    for (qsizetype i = a; i < k.size(); ++i)
        v = v * 10 + (k[i] - '0');
    n = v;
    praefix = a - 1;
    return true;
}

}

int32_t LeseInt(QStringView text, int32_t def)
{
    return LeseIntIn(text, def);
}

int32_t LeseInt(QByteArrayView utf8, int32_t def)
{
    // Blanks, signs and digits are single bytes in UTF-8 and no byte of a
    // longer character, so the bytes read as the text does.
    return LeseIntIn(utf8, def);
}

// The text of all keys and values one after another, the entries in order as
// places in it, an index of the keys outside runs, and the runs with an index
// of their prefixes. Both indexes use open addressing over a power-of-two
// table kept at most half full. A filter of two bits per key of the index
// (four bits per slot) tells most missing keys without a look into the index,
// so that a new key is added, and a field a record leaves out is missed,
// without a miss of the memory cache.
struct Dictionary::Daten {
    struct Eintrag {
        uint32_t keyOff, keyLen, valOff, valLen;
    };
    struct Slot {
        uint32_t hash = 0;
        int32_t idx = -1;
    };
    // Entries erster .. erster + anzahl - 1 are the keys prefix + "V0",
    // prefix + "V1", ...: the prefix is the first key without its "V0".
    struct Reihe {
        int32_t erster;
        int32_t anzahl;
    };

    std::vector<char> text;
    // Bytes of the text the entries use; the rest is what values replaced
    // have left behind.
    size_t lebend = 0;
    std::vector<Eintrag> eintraege;
    std::vector<Slot> index;
    std::vector<uint64_t> filter;
    qsizetype imIndex = 0;
    std::vector<Reihe> reihen;
    std::vector<Slot> reihenIndex;
    // Set once a run-like key went into the index (out of its order), so that
    // such keys are then looked for there as well.
    bool musterImIndex = false;

    QByteArrayView key(qsizetype i) const
    {
        const Eintrag& e = eintraege[size_t(i)];
        return QByteArrayView(text.data() + e.keyOff, e.keyLen);
    }
    QByteArrayView wert(qsizetype i) const
    {
        const Eintrag& e = eintraege[size_t(i)];
        return QByteArrayView(text.data() + e.valOff, e.valLen);
    }
    QByteArrayView praefix(const Reihe& r) const { return key(r.erster).chopped(2); }

    static void neuVerteilen(std::vector<Slot>& tab, size_t kapazitaet)
    {
        std::vector<Slot> neu(kapazitaet);
        const size_t maske = kapazitaet - 1;
        for (const Slot& s : tab) {
            if (s.idx < 0)
                continue;
            size_t i = s.hash & maske;
            while (neu[i].idx >= 0)
                i = (i + 1) & maske;
            neu[i] = s;
        }
        tab.swap(neu);
    }
    static void eintragen(std::vector<Slot>& tab, qsizetype belegt, uint32_t h, int32_t idx)
    {
        if (size_t(belegt + 1) * 2 > tab.size())
            neuVerteilen(tab, std::max<size_t>(16, tab.size() * 2));
        const size_t maske = tab.size() - 1;
        size_t i = h & maske;
        while (tab[i].idx >= 0)
            i = (i + 1) & maske;
        tab[i] = Slot{h, idx};
    }
    template <typename Gleich>
    static int32_t suchen(const std::vector<Slot>& tab, uint32_t h, Gleich gleich)
    {
        if (tab.empty())
            return -1;
        const size_t maske = tab.size() - 1;
        for (size_t i = h & maske;; i = (i + 1) & maske) {
            const Slot& s = tab[i];
            if (s.idx < 0)
                return -1;
            if (s.hash == h && gleich(s.idx))
                return s.idx;
        }
    }

    static std::pair<uint32_t, uint32_t> FilterBits(uint32_t h) { return {h, (h >> 13) | (h << 19)}; }
    bool imFilter(uint32_t h) const
    {
        if (filter.empty())
            return false;
        const uint32_t maske = uint32_t(filter.size() * 64 - 1);
        const auto [a, b] = FilterBits(h);
        return (filter[(a & maske) >> 6] >> (a & 63) & 1) && (filter[(b & maske) >> 6] >> (b & 63) & 1);
    }
    void filterSetzen(uint32_t h)
    {
        const uint32_t maske = uint32_t(filter.size() * 64 - 1);
        const auto [a, b] = FilterBits(h);
        filter[(a & maske) >> 6] |= uint64_t(1) << (a & 63);
        filter[(b & maske) >> 6] |= uint64_t(1) << (b & 63);
    }
    // A key of the index is added: the index grows first when it would be
    // more than half full, and the filter with it.
    void indexVergroessern(size_t kapazitaet)
    {
        neuVerteilen(index, kapazitaet);
        filter.assign(index.size() / 16, 0);
        for (const Slot& s : index)
            if (s.idx >= 0)
                filterSetzen(s.hash);
    }
    void indexEintragen(uint32_t h, int32_t idx)
    {
        if (size_t(imIndex + 1) * 2 > index.size())
            indexVergroessern(std::max<size_t>(16, index.size() * 2));
        eintragen(index, imIndex++, h, idx);
        filterSetzen(h);
    }
    qsizetype imIndexFinden(QByteArrayView k, uint32_t h) const
    {
        if (!imFilter(h))
            return -1;
        return suchen(index, h, [&](int32_t i) { return key(i) == k; });
    }
    // The key among the entries from `nahe` on, a few of them.
    qsizetype inDerNaehe(QByteArrayView k, qsizetype nahe) const
    {
        const qsizetype bis = std::min<qsizetype>(qsizetype(eintraege.size()), nahe + 8);
        for (qsizetype i = std::max<qsizetype>(nahe, 0); i < bis; ++i)
            if (key(i) == k)
                return i;
        return -1;
    }
    int32_t reiheFinden(QByteArrayView p) const
    {
        // Writing and reading go run after run: the newest is tried first.
        if (!reihen.empty() && praefix(reihen.back()) == p)
            return int32_t(reihen.size()) - 1;
        return suchen(reihenIndex, Hash(p), [&](int32_t r) { return praefix(reihen[size_t(r)]) == p; });
    }

    qsizetype finden(QByteArrayView k, qsizetype nahe = -1) const
    {
        qsizetype p = 0;
        int32_t n = 0;
        if (ReihenSchluessel(k, p, n)) {
            const int32_t r = reiheFinden(k.first(p));
            if (r >= 0 && n < reihen[size_t(r)].anzahl)
                return reihen[size_t(r)].erster + n;
            if (!musterImIndex)
                return -1;
        }
        const uint32_t h = Hash(k);
        if (!imFilter(h))
            return -1;
        // Keys are unique: one found nearby is the one.
        if (nahe >= 0)
            if (const qsizetype i = inDerNaehe(k, nahe); i >= 0)
                return i;
        return imIndexFinden(k, h);
    }

    void anhaengen(QByteArrayView b, uint32_t& off, uint32_t& len)
    {
        off = uint32_t(text.size());
        len = uint32_t(b.size());
        text.insert(text.end(), b.begin(), b.end());
    }
    int32_t neu(QByteArrayView k, QByteArrayView v)
    {
        Eintrag e;
        anhaengen(k, e.keyOff, e.keyLen);
        anhaengen(v, e.valOff, e.valLen);
        lebend += size_t(k.size()) + size_t(v.size());
        eintraege.push_back(e);
        return int32_t(eintraege.size()) - 1;
    }
    void ersetzen(qsizetype i, QByteArrayView v)
    {
        Eintrag& e = eintraege[size_t(i)];
        lebend = lebend - e.valLen + size_t(v.size());
        if (v.size() <= qsizetype(e.valLen)) {
            if (!v.isEmpty())
                std::memcpy(text.data() + e.valOff, v.data(), size_t(v.size()));
            e.valLen = uint32_t(v.size());
        } else {
            anhaengen(v, e.valOff, e.valLen);
            // A value rewritten again and again with other lengths leaves
            // its old texts behind: once they are half the text, the text is
            // made anew.
            const size_t muell = text.size() - lebend;
            if (muell > (size_t(1) << 20) && muell > lebend)
                verdichten();
        }
    }
    void verdichten()
    {
        std::vector<char> neu;
        neu.reserve(lebend);
        for (Eintrag& e : eintraege) {
            const uint32_t k = uint32_t(neu.size());
            neu.insert(neu.end(), text.begin() + e.keyOff, text.begin() + e.keyOff + e.keyLen);
            const uint32_t w = uint32_t(neu.size());
            neu.insert(neu.end(), text.begin() + e.valOff, text.begin() + e.valOff + e.valLen);
            e.keyOff = k;
            e.valOff = w;
        }
        text.swap(neu);
    }

    void platzMachen(qsizetype n, qsizetype bytes, qsizetype indexiert)
    {
        if (n > 0)
            eintraege.reserve(size_t(n));
        if (bytes > 0)
            text.reserve(size_t(bytes));
        size_t kap = 16;
        while (kap < size_t(std::max<qsizetype>(indexiert, 0)) * 2)
            kap *= 2;
        if (indexiert > 0 && kap > index.size())
            indexVergroessern(kap);
    }

    void setzen(QByteArrayView k, QByteArrayView v)
    {
        qsizetype p = 0;
        int32_t n = 0;
        if (ReihenSchluessel(k, p, n)) {
            const QByteArrayView pr = k.first(p);
            const int32_t r = reiheFinden(pr);
            if (r >= 0 && n < reihen[size_t(r)].anzahl) {
                ersetzen(reihen[size_t(r)].erster + n, v);
                return;
            }
            if (musterImIndex) {
                const qsizetype i = imIndexFinden(k, Hash(k));
                if (i >= 0) {
                    ersetzen(i, v);
                    return;
                }
            }
            if (r >= 0) {
                // The next key of the last run extends it.
                Reihe& reihe = reihen[size_t(r)];
                if (n == reihe.anzahl && size_t(reihe.erster) + size_t(reihe.anzahl) == eintraege.size()) {
                    neu(k, v);
                    ++reihe.anzahl;
                    return;
                }
            } else if (n == 0) {
                const int32_t idx = neu(k, v);
                reihen.push_back(Reihe{idx, 1});
                eintragen(reihenIndex, qsizetype(reihen.size()) - 1, Hash(pr), int32_t(reihen.size()) - 1);
                return;
            }
            musterImIndex = true;
            indexEintragen(Hash(k), neu(k, v));
            return;
        }
        const uint32_t h = Hash(k);
        const qsizetype i = imIndexFinden(k, h);
        if (i >= 0) {
            ersetzen(i, v);
            return;
        }
        indexEintragen(h, neu(k, v));
    }
};

Dictionary::Dictionary(const Dictionary& o)
    : mDaten(o.mDaten)
{
    if (!o.mDaten && o.mVorlage)
        mVorlage = std::make_unique<Vorlage>(*o.mVorlage);
}

Dictionary& Dictionary::operator=(const Dictionary& o)
{
    if (this != &o) {
        mDaten = o.mDaten;
        mVorlage = !o.mDaten && o.mVorlage ? std::make_unique<Vorlage>(*o.mVorlage) : nullptr;
    }
    return *this;
}

void Dictionary::clear()
{
    mDaten.reset();
    if (mVorlage) {
        mVorlage->gleich = 0;
        mVorlage->anders.clear();
        mVorlage->platz = {};
    }
}

const Dictionary::Daten* Dictionary::lesen() const
{
    if (mDaten)
        return mDaten.get();
    return mVorlage ? mVorlage->daten.get() : nullptr;
}

void Dictionary::VorlageSetzen(const Dictionary& vorlage)
{
    mVorlage.reset();
    // A model that itself reads from another is not written against.
    if (!vorlage.mDaten || vorlage.mDaten->eintraege.empty())
        return;
    mVorlage = std::make_unique<Vorlage>();
    mVorlage->daten = vorlage.mDaten;
    if (isEmpty())
        mDaten.reset();
}

void Dictionary::VorlageAufloesen()
{
    if (mDaten || !mVorlage)
        return;
    Vorlage& v = *mVorlage;
    const Daten& m = *v.daten;
    std::shared_ptr<Daten> neu;
    if (v.gleich == qsizetype(m.eintraege.size())) {
        // All of the model: its copy, with the values that differ.
        neu = std::make_shared<Daten>(m);
        for (const auto& [i, w] : v.anders)
            neu->ersetzen(i, w);
    } else {
        neu = std::make_shared<Daten>();
        neu->platzMachen(v.platz.n, v.platz.bytes, v.platz.indexiert);
        auto a = v.anders.begin();
        for (qsizetype i = 0; i < v.gleich; ++i) {
            const bool anders = a != v.anders.end() && a->first == i;
            neu->setzen(m.key(i), anders ? QByteArrayView(a->second) : m.wert(i));
            if (anders)
                ++a;
        }
    }
    mDaten = std::move(neu);
    v.gleich = 0;
    v.anders.clear();
}

bool Dictionary::VorlageAnnehmen(Dictionary& halter, const std::function<bool(QByteArrayView key)>& darfAbweichen)
{
    if (!mVorlage)
        return false;
    if (mDaten) {
        mVorlage.reset();
        return false;
    }
    const Vorlage& v = *mVorlage;
    const bool ganz = v.daten == halter.mDaten && v.gleich == qsizetype(v.daten->eintraege.size())
                      && std::all_of(v.anders.begin(), v.anders.end(),
                                     [&](const auto& a) { return darfAbweichen(v.daten->key(a.first)); });
    if (!ganz) {
        VorlageAufloesen();
        mVorlage.reset();
        return false;
    }
    const auto anders = std::move(mVorlage->anders);
    mVorlage.reset();
    mDaten = halter.mDaten;
    if (!anders.empty()) {
        // The holder's copy is to have the new values too: changed in place
        // when the two of them are all that hold it.
        halter.mDaten.reset();
        Daten& d = schreiben();
        for (const auto& [i, w] : anders)
            d.ersetzen(i, w);
        halter.mDaten = mDaten;
    }
    return true;
}

void Dictionary::setzen(QByteArrayView k, QByteArrayView v)
{
    if (!mDaten && mVorlage) {
        Vorlage& m = *mVorlage;
        const Daten& d = *m.daten;
        if (m.gleich < qsizetype(d.eintraege.size()) && d.key(m.gleich) == k) {
            if (d.wert(m.gleich) == v) {
                ++m.gleich;
                return;
            }
            // A few short values of their own, such as the time of writing.
            if (m.anders.size() < 8 && v.size() <= 64) {
                m.anders.emplace_back(m.gleich++, v.toByteArray());
                return;
            }
        }
    }
    schreiben().setzen(k, v);
}

Dictionary::Daten& Dictionary::schreiben()
{
    if (!mDaten && mVorlage)
        VorlageAufloesen();
    if (!mDaten)
        mDaten = std::make_shared<Daten>();
    else if (mDaten.use_count() > 1)
        mDaten = std::make_shared<Daten>(*mDaten);
    return *mDaten;
}

qsizetype Dictionary::size() const
{
    if (mDaten)
        return qsizetype(mDaten->eintraege.size());
    return mVorlage ? mVorlage->gleich : 0;
}

void Dictionary::reserve(qsizetype n, qsizetype bytes, qsizetype indexiert)
{
    if (!mDaten && mVorlage) {
        // Asked again once the entries are made this dictionary's own.
        mVorlage->platz = {n, bytes, indexiert};
        return;
    }
    schreiben().platzMachen(n, bytes, indexiert);
}

qsizetype Dictionary::indexOfUtf8(QByteArrayView key) const
{
    const Daten* d = lesen();
    if (!d)
        return -1;
    const qsizetype i = NurAscii(key) ? d->finden(key) : d->finden(QString::fromUtf8(key).toUtf8());
    return i < size() ? i : -1;
}

qsizetype Dictionary::indexOfUtf8(QByteArrayView key, qsizetype nahe) const
{
    const Daten* d = lesen();
    if (!d)
        return -1;
    if (!NurAscii(key))
        return indexOfUtf8(key);
    const qsizetype i = d->finden(key, nahe);
    return i < size() ? i : -1;
}

template <class F>
void Dictionary::SatzNummern(QByteArrayView praefix, F&& f) const
{
    const Daten* d = lesen();
    if (!d)
        return;
    const qsizetype p = praefix.size();
    const qsizetype n = size();
    for (qsizetype j = 0; j < n; ++j) {
        const QByteArrayView k = d->key(j);
        if (k.size() <= p || !k.startsWith(praefix))
            continue;
        qsizetype i = p;
        int64_t n = 0;
        while (i < k.size() && k[i] >= '0' && k[i] <= '9' && i - p < 10)
            n = n * 10 + (k[i++] - '0');
        const qsizetype ziffern = i - p;
        // No digits, a leading zero, or more digits than a record number has.
        if (ziffern == 0 || (ziffern > 1 && k[p] == '0') || (i < k.size() && k[i] >= '0' && k[i] <= '9'))
            continue;
        f(n);
    }
}

std::vector<bool> Dictionary::SaetzeMitSchluessel(QByteArrayView praefix, int32_t bis) const
{
    std::vector<bool> da(size_t(std::max(bis, -1) + 1), false);
    if (da.empty())
        return da;
    SatzNummern(praefix, [&](int64_t n) {
        if (n <= bis)
            da[size_t(n)] = true;
    });
    return da;
}

int64_t Dictionary::SaetzeZaehlen(QByteArrayView praefix, int64_t von, int64_t bis) const
{
    // The keys of one record stand together: each run of them is one number
    // here, so a file of many vertex lines is sorted as its records.
    std::vector<int64_t> nummern;
    SatzNummern(praefix, [&](int64_t n) {
        if (n >= von && n <= bis && (nummern.empty() || nummern.back() != n))
            nummern.push_back(n);
    });
    std::sort(nummern.begin(), nummern.end());
    return int64_t(std::unique(nummern.begin(), nummern.end()) - nummern.begin());
}

qsizetype Dictionary::indexOf(const QString& key) const
{
    const Daten* d = lesen();
    const qsizetype i = d ? d->finden(Utf8(key).view()) : -1;
    return i < size() ? i : -1;
}

qsizetype Dictionary::indexOf(const QString& key, qsizetype nahe) const
{
    const Daten* d = lesen();
    const qsizetype i = d ? d->finden(Utf8(key).view(), nahe) : -1;
    return i < size() ? i : -1;
}

void Dictionary::setUtf8(QByteArrayView key, QByteArrayView value)
{
    const char* anf = mDaten && !mDaten->text.empty() ? mDaten->text.data() : nullptr;
    const char* ende = anf ? anf + mDaten->text.size() : nullptr;
    auto innen = [&](QByteArrayView b) { return anf && b.data() >= anf && b.data() < ende; };
    if (!NurAscii(key) || !NurAscii(value) || innen(key) || innen(value)) {
        // Text that is not plain ASCII is stored as it reads and writes back;
        // and a view into this dictionary's own text is copied before the
        // text grows under it.
        const QByteArray k = NurAscii(key) ? key.toByteArray() : QString::fromUtf8(key).toUtf8();
        const QByteArray v = NurAscii(value) ? value.toByteArray() : QString::fromUtf8(value).toUtf8();
        setzen(k, v);
        return;
    }
    setzen(key, value);
}

void Dictionary::set(const QString& key, const QString& value)
{
    setzen(Utf8(key).view(), Utf8(value).view());
}

void Dictionary::set(const QString& key, int32_t value)
{
    set(key, int64_t(value));
}

void Dictionary::set(const QString& key, int64_t value)
{
    char buf[24];
    const char* ende = std::to_chars(buf, buf + sizeof buf, value).ptr;
    setzen(Utf8(key).view(), QByteArrayView(buf, ende - buf));
}

void Dictionary::set(const QString& key, const char* value)
{
    set(key, QString::fromUtf8(value));
}

QString Dictionary::value(const QString& key, const QString& def) const
{
    const qsizetype i = indexOf(key);
    return i < 0 ? def : valueAt(i);
}

int32_t Dictionary::intValue(const QString& key, int32_t def) const
{
    const qsizetype i = indexOf(key);
    return i < 0 ? def : LeseInt(valueUtf8(i), 0);
}

QByteArrayView Dictionary::keyUtf8(qsizetype i) const
{
    return lesen()->key(i);
}

QByteArrayView Dictionary::valueUtf8(qsizetype i) const
{
    if (!mDaten && mVorlage)
        for (const auto& [j, w] : mVorlage->anders)
            if (j == i)
                return w;
    return lesen()->wert(i);
}

bool Dictionary::operator==(const Dictionary& o) const
{
    const qsizetype n = size();
    if (n != o.size())
        return false;
    if (mDaten == o.mDaten && (mDaten || (!mVorlage && !o.mVorlage)))
        return true;
    for (qsizetype i = 0; i < n; ++i)
        if (keyUtf8(i) != o.keyUtf8(i) || valueUtf8(i) != o.valueUtf8(i))
            return false;
    return true;
}

}
