// Writing and reading key:value files, and recognising them by their marker.
#include "DatenFixture.h"

using namespace ModDiverses;
using TestDaten::DateiLesen;
using TestDaten::DateiSchreiben;

class DictDatei : public TestDaten::DatenTest {
protected:
    // Loads `rest` behind a project marker line and returns the entries.
    std::vector<Dictionary::Entry> Laden(const QByteArray& rest)
    {
        const QString pfad = mTmp.filePath(QStringLiteral("t.Kavel"));
        DateiSchreiben(pfad, "Kavel_Projekt:---\n" + rest);
        Dictionary d;
        d.set(QStringLiteral("alt"), QStringLiteral("weg"));
        EXPECT_EQ(DictDateiLaden(d, pfad, QStringLiteral("Projekt")), enDateiStatus::Geladen);
        return d.entries();
    }
};

TEST_F(DictDatei, SplitsEachLineAtItsFirstColonAndTrimsNothing)
{
    struct Fall {
        const char* zeile;
        const char* key;
        const char* value;
    };
    const Fall faelle[] = {
        {"P1V3:120,-45,0", "P1V3", "120,-45,0"},
        {"BkP:/media/cnc", "BkP", "/media/cnc"},
        {"a:b:c", "a", "b:c"},
        {"Win:", "Win", ""},
        {":rest", "", "rest"},
        {"ohneDoppelpunkt", "ohneDoppelpunkt", ""},
        {" Win : 5", " Win ", " 5"},
        {"Geändert:14.12.2026 ä", "Geändert", "14.12.2026 ä"},
    };
    QByteArray rest;
    for (const auto& f : faelle)
        rest += QByteArray(f.zeile) + '\n';
    const auto e = Laden(rest);
    ASSERT_EQ(e.size(), std::size(faelle));
    for (size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(e[i].first, QString::fromUtf8(faelle[i].key)) << faelle[i].zeile;
        EXPECT_EQ(e[i].second, QString::fromUtf8(faelle[i].value)) << faelle[i].zeile;
    }
}

TEST_F(DictDatei, LaterDuplicateWinsInThePlaceOfTheFirst)
{
    const auto e = Laden("A:1\nB:2\nA:3\n");
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0], Dictionary::Entry(QStringLiteral("A"), QStringLiteral("3")));
    EXPECT_EQ(e[1].first, QStringLiteral("B"));
}

TEST_F(DictDatei, EdgesOfTheLineStructure)
{
    // Only the marker line: one entry with empty key and value.
    EXPECT_EQ(Laden(""), (std::vector<Dictionary::Entry>{{QString(), QString()}}));
    // Empty lines are entries too; a carriage return before the line feed is dropped.
    EXPECT_EQ(Laden("A:1\r\n\nB:2"), (std::vector<Dictionary::Entry>{
                                          {"A", "1"}, {QString(), QString()}, {"B", "2"}}));
}

TEST_F(DictDatei, MarkerIsSearchedInTheFirstLineWithCaseRespected)
{
    struct Fall {
        QByteArray erste;
        bool ok;
    };
    const Fall faelle[] = {
        {"Kavel_Projekt:---", true},
        {"irgendwas_Projekt:und mehr", true},
        {"Kavel_projekt:---", false},
        {"Kavel_Projekt---", false},
        {"", false},
        {"Kavel_WKZ:---", false},
    };
    const QString pfad = mTmp.filePath(QStringLiteral("m.dat"));
    for (const auto& f : faelle) {
        DateiSchreiben(pfad, f.erste + "\nX:1\n");
        Dictionary d;
        const auto st = DictDateiLaden(d, pfad, QStringLiteral("Projekt"));
        EXPECT_EQ(st == enDateiStatus::Geladen, f.ok) << f.erste.constData();
        EXPECT_EQ(d.contains(QStringLiteral("X")), f.ok);
    }
    Dictionary d;
    EXPECT_EQ(DictDateiLaden(d, mTmp.filePath(QStringLiteral("fehlt.dat")), QStringLiteral("Projekt")),
              enDateiStatus::Fehlt);
}

TEST_F(DictDatei, WritesEntriesInInsertionOrderWithLineFeeds)
{
    Dictionary d;
    d.set("Kavel_Projekt", "---");
    d.set("Neg", int32_t(-120));
    d.set("Ja", true);
    d.set("Nein", false);
    d.set("Geändert", "a:b");
    d.set("END----", "---");
    const QString pfad = mTmp.filePath(QStringLiteral("w.dat"));
    ASSERT_TRUE(Dict_Speichern(d, pfad));
    EXPECT_EQ(DateiLesen(pfad),
              QByteArray("Kavel_Projekt:---\nNeg:-120\nJa:1\nNein:0\nGe\xc3\xa4ndert:a:b\nEND----:---\n"));
}

TEST_F(DictDatei, LineBreakInAValueBecomesABlank)
{
    Dictionary d;
    d.set("Kavel_Projekt", "---");
    d.set("Text", "zwei\nZeilen\r\nhier");
    d.set("Danach", "1");
    const QString pfad = mTmp.filePath(QStringLiteral("u.dat"));
    ASSERT_TRUE(Dict_Speichern(d, pfad));
    Dictionary back;
    ASSERT_EQ(DictDateiLaden(back, pfad, QStringLiteral("Projekt")), enDateiStatus::Geladen);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back.value("Text"), QStringLiteral("zwei Zeilen  hier"));
    EXPECT_EQ(back.value("Danach"), QStringLiteral("1"));
}

TEST_F(DictDatei, LargeFileRoundTripsAcrossReadBlocks)
{
    // Lines and one very long value straddle the reader's block boundaries.
    Dictionary d;
    d.set("Kavel_Projekt", "---");
    for (int i = 0; i < 150000; ++i)
        d.set(QStringLiteral("P%1V%2").arg(i / 7).arg(i % 7), QStringLiteral("%1,%2,0").arg(i).arg(-i));
    d.set("Lang", QString(3 * 1024 * 1024 + 17, u'x'));
    d.set("END----", "---");
    const QString pfad = mTmp.filePath(QStringLiteral("gross.Kavel"));
    ASSERT_TRUE(Dict_Speichern(d, pfad));
    Dictionary back;
    ASSERT_EQ(DictDateiLaden(back, pfad, QStringLiteral("Projekt")), enDateiStatus::Geladen);
    // The marker line is not part of what is read back.
    Dictionary erwartet;
    for (auto it = d.begin() + 1; it != d.end(); ++it)
        erwartet.set(it->first, it->second);
    EXPECT_TRUE(back == erwartet);
}

// Whether a dictionary reads back from its file as it is must agree with
// writing and reading it; a project is only taken as read without reading
// its file where the answer is yes.
TEST_F(DictDatei, ReadingBackAsWrittenIsToldAsTheFileReadsBack)
{
    using Zeilen = std::vector<std::pair<QString, QString>>;
    struct Fall {
        const char* name;
        Zeilen zeilen;
        bool zurueck;
    };
    const QString m = QStringLiteral("Kavel_Projekt");
    const Fall faelle[] = {
        {"plain lines, empty values and keys, colons in values",
         {{m, "---"}, {"P0V0", "1,2,0"}, {"Txt", ""}, {"", "leer"}, {"Zeit", "12:30"}, {"Geändert", "ä"}}, true},
        {"a colon in a key", {{m, "---"}, {"a:b", "1"}, {"c", "2"}}, false},
        {"a line feed in a value", {{m, "---"}, {"Txt", "zwei\nZeilen"}}, false},
        {"a carriage return at a value's end", {{m, "---"}, {"Txt", "eins\r"}}, false},
        {"a line break in a key", {{m, "---"}, {"a\nb", "1"}}, false},
        {"no marker line first", {{"P0V0", "1,2,0"}, {m, "---"}}, false},
        {"another kind's marker", {{"Kavel_Maschine", "---"}, {"x", "1"}}, false},
        {"the marker line alone", {{m, "---"}}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Dictionary d;
        for (const auto& [k, v] : f.zeilen)
            d.set(k, v);
        EXPECT_EQ(DictLiestSichZurueck(d, QStringLiteral("Projekt")), f.zurueck);
        const QString pfad = mTmp.filePath(QStringLiteral("z.Kavel"));
        ASSERT_TRUE(Dict_Speichern(d, pfad));
        Dictionary back;
        const bool geladen = DictDateiLaden(back, pfad, QStringLiteral("Projekt")) == enDateiStatus::Geladen;
        Dictionary ohneMarker;
        for (auto it = d.begin() + 1; it != d.end(); ++it)
            ohneMarker.set(it->first, it->second);
        EXPECT_EQ(geladen && back == ohneMarker, f.zurueck);
    }
    // A line beyond what a file may hold is refused when read.
    Dictionary lang;
    lang.set(m, QStringLiteral("---"));
    lang.set(QStringLiteral("Lang"), QString(DateiMaxZeilenLaenge, u'x'));
    EXPECT_FALSE(DictLiestSichZurueck(lang, QStringLiteral("Projekt")));
}

TEST_F(DictDatei, FailedWriteReportsFalseAndLeavesTheOldFile)
{
    Dictionary d;
    d.set("Kavel_Projekt", "---");
    EXPECT_FALSE(Dict_Speichern(d, mTmp.filePath(QStringLiteral("fehlt/ordner/x.dat"))));
    // A folder where the file should be cannot be replaced.
    const QString ordner = mTmp.filePath(QStringLiteral("istOrdner"));
    QDir().mkpath(ordner);
    EXPECT_FALSE(Dict_Speichern(d, ordner));
    EXPECT_TRUE(QFileInfo(ordner).isDir());
}

TEST(DictionaryIndex, LookupsStayRightWhileTheIndexGrows)
{
    Dictionary d;
    for (int i = 0; i < 5000; ++i)
        d.set(QStringLiteral("K%1").arg(i), QString::number(i));
    for (int i = 0; i < 5000; i += 2)
        d.set(QStringLiteral("K%1").arg(i), QStringLiteral("neu"));
    ASSERT_EQ(d.size(), 5000);
    for (int i = 0; i < 5000; ++i) {
        const QString k = QStringLiteral("K%1").arg(i);
        ASSERT_EQ(d.entries()[size_t(i)].first, k);
        EXPECT_EQ(d.value(k), i % 2 ? QString::number(i) : QStringLiteral("neu"));
    }
    EXPECT_FALSE(d.contains(QStringLiteral("K5000")));
    EXPECT_FALSE(d.contains(QString()));
    Dictionary kopie = d;
    d.clear();
    EXPECT_FALSE(d.contains(QStringLiteral("K1")));
    d.set(QString(), "leer");
    EXPECT_EQ(d.value(QString()), QStringLiteral("leer"));
    EXPECT_EQ(kopie.value(QStringLiteral("K1")), QStringLiteral("1"));
}
