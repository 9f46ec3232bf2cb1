#include "core/Dictionary.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <vector>

using ModDiverses::Dictionary;

TEST(Dictionary, KeepsFirstInsertionOrderWhenAKeyIsRewritten)
{
    Dictionary d;
    d.set("Kavel_Projekt", "---");
    d.set("A", 1);
    d.set("B", "x");
    d.set("A", -7);
    ASSERT_EQ(d.size(), 3);
    EXPECT_EQ(d.entries()[1].first, "A");
    EXPECT_EQ(d.entries()[1].second, "-7");
    EXPECT_EQ(d.entries()[2].first, "B");
}

TEST(Dictionary, ReadsIntegersAndBooleansWithDefaults)
{
    Dictionary d;
    d.set("T", true);
    d.set("F", false);
    d.set("N", "-120");
    d.set("G", "12abc");
    d.set("E", "");
    EXPECT_EQ(d.value("T"), "1");
    EXPECT_EQ(d.value("F"), "0");
    EXPECT_TRUE(d.boolValue("T", false));
    EXPECT_FALSE(d.boolValue("F", true));
    EXPECT_TRUE(d.boolValue("missing", true));
    EXPECT_EQ(d.intValue("N", 5), -120);
    EXPECT_EQ(d.intValue("G", 5), 12);
    EXPECT_EQ(d.intValue("E", 5), 0);
    EXPECT_EQ(d.intValue("missing", 5), 5);
}

TEST(Dictionary, LeseIntSaturatesAtThirtyTwoBits)
{
    EXPECT_EQ(ModDiverses::LeseInt(u"99999999999"), 2147483647);
    EXPECT_EQ(ModDiverses::LeseInt(u"-99999999999"), -2147483648LL);
    EXPECT_EQ(ModDiverses::LeseInt(u"  42"), 42);
    EXPECT_EQ(ModDiverses::LeseInt(u"-", 9), 9);
}

// Vertex-like keys ("<prefix>V<n>") are held apart from the other keys when
// they come in order; whatever the order, the dictionary must behave as a
// plain list of unique keys in first-insertion order. A fixed sequence of the
// awkward cases, then many random ones, against such a list.
TEST(Dictionary, VertexLikeKeysBehaveAsAPlainOrderedList)
{
    using Liste = std::vector<std::pair<QString, QString>>;
    auto setzen = [](Liste& l, const QString& k, const QString& v) {
        for (auto& e : l)
            if (e.first == k) {
                e.second = v;
                return;
            }
        l.emplace_back(k, v);
    };
    auto gleich = [](const Dictionary& d, const Liste& l, const char* wo) {
        ASSERT_EQ(d.size(), qsizetype(l.size())) << wo;
        for (size_t i = 0; i < l.size(); ++i) {
            ASSERT_EQ(d.entryAt(qsizetype(i)), l[i]) << wo << " " << i;
            ASSERT_EQ(d.indexOf(l[i].first), qsizetype(i)) << wo << " " << l[i].first.toStdString();
            ASSERT_EQ(d.value(l[i].first), l[i].second) << wo;
        }
    };
    const char* folge[][2] = {
        {"P1V0", "a"},  {"P1V1", "b"},   {"P1V1", "lang ersetzt"}, {"X", "x"},   {"P1V2", "c"},
        {"P1V0", "d"},  {"P2V3", "e"},   {"P2V0", "f"},   {"P2V1", "g"},   {"P2V2", "h"},  {"P2V3", "i"},
        {"P2V4", "j"},  {"P3V01", "k"},  {"P3V0", "l"},   {"V0", "m"},     {"V1", "n"},    {"P4V", "o"},
        {"P4V-1", "p"}, {"P5VV0", "q"},  {"P5V0", "r"},   {"P5V1", "s"},   {"P5VV1", "t"}, {"P6V1000000000", "u"},
        {"P6V0", "v"},  {"P6V1", "w"},   {"P2V5", "y"},   {"", "leer"},    {"P1V2", ""},
    };
    Dictionary d;
    Liste l;
    for (const auto& [k, v] : folge) {
        d.set(QString::fromUtf8(k), QString::fromUtf8(v));
        setzen(l, QString::fromUtf8(k), QString::fromUtf8(v));
        gleich(d, l, k);
    }
    EXPECT_FALSE(d.contains("P1V3"));
    EXPECT_FALSE(d.contains("P2V6"));
    EXPECT_FALSE(d.contains("P3V1"));

    // Random keys of a few prefixes and numbers, written mostly in order,
    // now and then out of it, as text and as UTF-8; copies stay as taken.
    uint32_t zufall = 12345;
    auto naechste = [&](uint32_t n) {
        zufall = zufall * 1103515245u + 12345u;
        return (zufall >> 8) % n;
    };
    Dictionary r;
    Liste lr;
    std::vector<std::pair<Dictionary, Liste>> kopien;
    int32_t laufend[4] = {0, 0, 0, 0};
    for (int schritt = 0; schritt < 4000; ++schritt) {
        const uint32_t p = naechste(4);
        const int32_t n = naechste(10) < 8 ? laufend[p]++ : int32_t(naechste(40));
        const QString k = QStringLiteral("Q%1V%2").arg(p).arg(n);
        const QString v = QString::number(naechste(1000));
        if (naechste(2))
            r.set(k, v);
        else
            r.setUtf8(k.toUtf8(), v.toUtf8());
        setzen(lr, k, v);
        if (naechste(50) == 0) {
            r.set(QStringLiteral("Feld%1").arg(schritt), QStringLiteral("f"));
            setzen(lr, QStringLiteral("Feld%1").arg(schritt), QStringLiteral("f"));
        }
        if (naechste(500) == 0)
            kopien.emplace_back(r, lr);
    }
    gleich(r, lr, "zufall");
    for (const auto& [kopie, liste] : kopien)
        gleich(kopie, liste, "kopie");
}

// Values rewritten many times with changing lengths (a setting saved over a
// long session), so that the old texts are cleared away now and then, keep
// their places, their values and their neighbours.
// The records with a key among von..bis, found and counted alike: only a
// number written plainly after the prefix names a record, and a record is
// counted once however many keys it has; a bound far beyond the entries
// costs nothing.
TEST(Dictionary, RecordsWithAKeyAreFoundAndCountedAlike)
{
    Dictionary d;
    for (const char* k : {"P_Anz", "PGX", "P0_GNr", "P0V3", "P01_X", "P7", "P7_Y", "P12_Z", "P12345678901_X",
                          "Pfad_Anf_3", "P3000000000x", "Q5_A"})
        d.set(QString::fromLatin1(k), "1");
    const std::vector<bool> da = d.SaetzeMitSchluessel("P", 12);
    std::vector<int64_t> gefunden;
    for (size_t n = 0; n < da.size(); ++n)
        if (da[n])
            gefunden.push_back(int64_t(n));
    EXPECT_EQ(gefunden, std::vector<int64_t>({0, 7, 12}));

    struct Fall {
        int64_t von, bis, anzahl;
    };
    for (const Fall f : {Fall{0, 12, 3}, Fall{1, 12, 2}, Fall{0, 11, 2}, Fall{8, 11, 0},
                         Fall{0, 2147483647, 3}, Fall{0, 3000000000, 4}, Fall{0, -1, 0}})
        EXPECT_EQ(d.SaetzeZaehlen("P", f.von, f.bis), f.anzahl) << f.von << ".." << f.bis;
}

TEST(Dictionary, ValuesRewrittenManyTimesKeepTheirPlaceAndTheirNeighbours)
{
    Dictionary d;
    d.set("A", "erster");
    d.set("P0V0", "1,2,0");
    d.set("B", "b");
    const QString lang(3000, u'x');
    for (int i = 0; i < 3000; ++i) {
        d.set("A", i % 2 ? lang : QStringLiteral("kurz"));
        d.set("P0V0", i % 2 ? QStringLiteral("100,200,0") : QStringLiteral("1,2,0"));
    }
    ASSERT_EQ(d.size(), 3);
    EXPECT_EQ(d.entryAt(0), Dictionary::Entry("A", lang));
    EXPECT_EQ(d.entryAt(1), Dictionary::Entry("P0V0", "100,200,0"));
    EXPECT_EQ(d.entryAt(2), Dictionary::Entry("B", "b"));
    EXPECT_EQ(d.indexOf("B"), 2);
    d.set("A", "kurz");
    EXPECT_EQ(d.value("A"), "kurz");
    EXPECT_EQ(d.value("P0V0"), "100,200,0");
    EXPECT_EQ(d.value("B"), "b");
}

// Written anew against a model, a dictionary reads as the same writing made
// plainly, whatever the new writing changes, and takes the model's data
// only when nothing but the accepted values differ; the holder of the model
// then has the new values as well, and neither holds a second copy.
TEST(Dictionary, WritingAgainstAModelReadsAsThePlainWriting)
{
    using Zeilen = std::vector<std::pair<QString, QString>>;
    Zeilen alt{{"Kavel_Projekt", "---"}, {"Zeit", "10:00"}, {"Txt", "Teil"}, {"P0_GNr", "0"}};
    for (int i = 0; i < 40; ++i)
        alt.emplace_back(QStringLiteral("P0V%1").arg(i), QStringLiteral("%1,%2,0").arg(i * 100).arg(i % 3));
    alt.emplace_back("END----", "---");
    auto mit = [&alt](const std::function<void(Zeilen&)>& aendern) {
        Zeilen z = alt;
        aendern(z);
        return z;
    };
    struct Fall {
        const char* was;
        Zeilen neu;
        bool angenommen; // the model's data taken, changed where it differs
    };
    const Fall faelle[] = {
        {"as it was", alt, true},
        {"another time", mit([](Zeilen& z) { z[1].second = "10:01"; }), true},
        {"another time, longer", mit([](Zeilen& z) { z[1].second = "10:01:59 (UTC)"; }), true},
        {"a vertex moved", mit([](Zeilen& z) { z[20].second = "7,7,0"; }), false},
        {"the time and a vertex", mit([](Zeilen& z) {
             z[1].second = "10:01";
             z[30].second = "8,8,0";
         }), false},
        {"a long value", mit([](Zeilen& z) { z[2].second = QString(300, u'x'); }), false},
        {"a vertex more", mit([](Zeilen& z) { z.insert(z.end() - 1, {"P0V40", "1,1,0"}); }), false},
        {"a vertex less", mit([](Zeilen& z) { z.erase(z.begin() + 43); }), false},
        {"the last line missing", mit([](Zeilen& z) { z.pop_back(); }), false},
        {"a key set twice", mit([](Zeilen& z) { z.emplace_back("Txt", "Anders"); }), false},
        {"nine times another short value", mit([](Zeilen& z) {
             for (int i = 0; i < 9; ++i)
                 z[size_t(5 + i)].second = "0,0,0";
         }), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Dictionary halter;
        for (const auto& [k, v] : alt)
            halter.set(k, v);
        Dictionary erwartet;
        for (const auto& [k, v] : f.neu)
            erwartet.set(k, v);
        const Dictionary alterStand = halter;

        Dictionary d;
        d.set("vorher", "x");
        d.VorlageSetzen(halter);
        EXPECT_EQ(d.value("vorher"), "x") << "the model waits for the next clear()";
        d.clear();
        QStringList gesetzt;
        for (size_t i = 0; i < f.neu.size(); ++i) {
            d.set(f.neu[i].first, f.neu[i].second);
            gesetzt << f.neu[i].first;
            // Read while written: what is set is there, what is not yet is missing.
            EXPECT_EQ(d.value(f.neu[i].first), f.neu[i].second);
            EXPECT_EQ(d.size(), gesetzt.size() - gesetzt.count(f.neu[i].first) + 1);
            if (i + 1 < f.neu.size()) {
                EXPECT_EQ(d.contains(f.neu[i + 1].first), gesetzt.contains(f.neu[i + 1].first));
            }
        }
        d.reserve(1000, 20000, 10);
        EXPECT_EQ(d, erwartet);
        EXPECT_EQ(d.indexOf("P0V39"), erwartet.indexOf("P0V39"));
        EXPECT_EQ(d.intValue("P0_GNr", -1), 0);

        const Dictionary kopie = d;
        const bool angenommen = d.VorlageAnnehmen(halter, [](QByteArrayView k) { return k == "Zeit"; });
        EXPECT_EQ(angenommen, f.angenommen);
        EXPECT_EQ(d, erwartet);
        EXPECT_EQ(kopie, erwartet) << "a copy made while written reads the same";
        if (angenommen) {
            EXPECT_EQ(halter, erwartet);
            EXPECT_EQ(d.keyUtf8(0).data(), halter.keyUtf8(0).data()) << "one copy for both";
        } else {
            EXPECT_EQ(halter, alterStand);
            EXPECT_NE(d.keyUtf8(0).data(), halter.keyUtf8(0).data());
        }
        EXPECT_EQ(alterStand.value("Zeit"), "10:00") << "a copy of the model keeps its values";
        // Written on as always afterwards.
        d.set("Neu", 1);
        EXPECT_EQ(d.size(), erwartet.size() + 1);
        EXPECT_EQ(halter.contains("Neu"), false);
    }
}

#include "core/ModMathe.h"

TEST(NumberRules, TruncationSaturatesAndWrapIsExplicit)
{
    struct Case { double in; int32_t out; };
    const Case cases[] = {
        {1.9, 1}, {-1.9, -1}, {0.0, 0}, {3e9, 2147483647}, {-3e9, -2147483647 - 1},
        {std::nan(""), 0}, {2147483646.7, 2147483646},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModMathe::TruncInt(c.in), c.out) << c.in;
    EXPECT_EQ(ModMathe::Wrap32(int64_t(2147483647) + 1), -2147483647 - 1);
    EXPECT_EQ(ModMathe::Wrap32(-5), -5);
}
