// Micrometre formatting and parsing, independent of the locale.
#include "app/ModContCls.h"
#include "core/ModEingabe.h"

#include <QLineEdit>
#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;
using namespace ModEingabe;

namespace {

struct FmtFall {
    int32_t wert;
    const char16_t *f1, *f2, *f3, *f2k, *f3k;
};

const FmtFall FmtFaelle[] = {
    // the documented examples
    {1234, u"1.2", u"1.23", u"1.234", u"1.23", u"1.234"},
    {-1234, u"-1.2", u"-1.23", u"-1.234", u"-1.23", u"-1.234"},
    {1500, u"1.5", u"1.50", u"1.500", u"1.5", u"1.5"},
    {2000, u"2.0", u"2.00", u"2.000", u"2", u"2"},
    {999, u"1.0", u"1.00", u".999", u"1", u".999"},
    {500, u".5", u".50", u".500", u".5", u".5"},
    {-200, u"-.2", u"-.20", u"-.200", u"-.2", u"-.2"},
    {1, u".0", u".00", u".001", u"", u".001"},
    {0, u".0", u".00", u".000", u"", u""},
    // a value that rounds to zero carries no sign
    {-1, u".0", u".00", u"-.001", u"", u"-.001"},
    {-49, u".0", u"-.05", u"-.049", u"-.05", u"-.049"},
    // halves round away from zero
    {1250, u"1.3", u"1.25", u"1.250", u"1.25", u"1.25"},
    {1125, u"1.1", u"1.13", u"1.125", u"1.13", u"1.125"},
    {-1125, u"-1.1", u"-1.13", u"-1.125", u"-1.13", u"-1.125"},
    // no grouping on large values, the extremes of the range
    {1234567, u"1234.6", u"1234.57", u"1234.567", u"1234.57", u"1234.567"},
    {std::numeric_limits<int32_t>::max(), u"2147483.6", u"2147483.65", u"2147483.647", u"2147483.65",
     u"2147483.647"},
    {std::numeric_limits<int32_t>::min(), u"-2147483.6", u"-2147483.65", u"-2147483.648", u"-2147483.65",
     u"-2147483.648"},
};

void PruefeFormate()
{
    for (const FmtFall& f : FmtFaelle) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(Fmt1(f.wert), QString::fromUtf16(f.f1));
        EXPECT_EQ(Fmt2(f.wert), QString::fromUtf16(f.f2));
        EXPECT_EQ(Fmt3(f.wert), QString::fromUtf16(f.f3));
        EXPECT_EQ(Fmt2Kurz(f.wert), QString::fromUtf16(f.f2k));
        EXPECT_EQ(Fmt3Kurz(f.wert), QString::fromUtf16(f.f3k));
    }
}

// Runs the checks under a German locale (comma decimal separator) as far as
// the machine has one, then restores the default.
class DeutschesGebietsschema : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name))
                break;
        }
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, "C");
    }
};

TEST(Fmt, TableOfValues)
{
    PruefeFormate();
}

TEST_F(DeutschesGebietsschema, FormatsAndParsingIgnoreLocale)
{
    PruefeFormate();
    EXPECT_EQ(StrToInt(u"12.5"_s), 12500);
    EXPECT_EQ(StrToInt(u"12,5"_s), 12500);
    QLineEdit feld(u"1.5"_s);
    EXPECT_EQ(TextToInt(0, &feld, 1), 1500);
}

struct TextFall {
    int32_t alt;
    const char16_t* text;
    int32_t einheit;
    int32_t erwartet;
    const char16_t* feldDanach; // nullptr: left as typed
};

TEST(TextToInt, MillimetreAndWholeNumberEntries)
{
    const TextFall faelle[] = {
        {10000, u"12.5", 1, 12500, nullptr},
        {10000, u"12,5", 2, 12500, nullptr},
        {10000, u"  7 ", 1, 7000, nullptr},
        {10000, u"+1.5", 1, 11500, nullptr},
        {10000, u"-0.5", 3, 9500, nullptr},
        {10000, u"+1,5", 1, 11500, nullptr},
        {10000, u".5", 1, 500, nullptr},
        {1000, u"-0.0005", 1, 999, nullptr},
        {1000, u"1.005", 1, 1004, nullptr},
        {0, u"0.29", 1, 290, nullptr},
        {0, u"4.35", 1, 4350, nullptr},
        {0, u"12.345", 1, 12345, nullptr},
        {0, u"12.3456", 1, 12345, nullptr},
        {0, u"3mm", 1, 3000, nullptr},
        {0, u"1.2.3", 1, 1200, nullptr},
        // beyond the 32-bit range
        {0, u"3000000", 1, std::numeric_limits<int32_t>::min(), nullptr},
        {2147483000, u"+1", 1, std::numeric_limits<int32_t>::min(), nullptr},
        // no number: the old value stays
        {4711, u"", 1, 4711, nullptr},
        {4711, u"abc", 1, 4711, nullptr},
        {4711, u"+", 1, 4711, nullptr},
        {4711, u"-", 1, 4711, nullptr},
        {4711, u".", 1, 4711, nullptr},
        // whole numbers: the field shows the result
        {90, u"45", 0, 45, u"45"},
        {90, u"+5", 0, 95, u"95"},
        {90, u"-100", 0, -10, u"-10"},
        {90, u" 30 ", 0, 30, u"30"},
        {90, u"x", 0, 90, u"90"},
        {90, u"99999999999", 0, std::numeric_limits<int32_t>::max(), u"2147483647"},
    };
    for (const TextFall& f : faelle) {
        const QString text = QString::fromUtf16(f.text);
        SCOPED_TRACE(text.toStdString());
        QLineEdit feld(text);
        EXPECT_EQ(TextToInt(f.alt, &feld, f.einheit), f.erwartet);
        EXPECT_EQ(feld.text(), f.feldDanach ? QString::fromUtf16(f.feldDanach) : text);

        // The same on a text variable.
        int32_t wert = f.alt;
        QString t = text;
        TextToIntRel(wert, t, f.einheit);
        EXPECT_EQ(wert, f.erwartet);
        EXPECT_EQ(t, f.feldDanach ? QString::fromUtf16(f.feldDanach) : text);
    }
}

TEST(TextToInt, AbsoluteEntryTakesTheSign)
{
    const struct {
        int32_t alt;
        const char16_t* text;
        int32_t einheit;
        int32_t erwartet;
    } faelle[] = {
        {777, u"-1.5", 1, -1500}, {777, u"+1.5", 1, 1500}, {777, u" 2,25 ", 1, 2250},
        {777, u"-5", 0, -5},      {777, u"", 1, 777},      {777, u"-", 1, 777},
    };
    for (const auto& f : faelle) {
        QLineEdit feld(QString::fromUtf16(f.text));
        EXPECT_EQ(TextToIntAbs(f.alt, &feld, f.einheit), f.erwartet) << feld.text().toStdString();
    }
}

TEST(StrToInt, DecimalTextsWithoutRelativeEntry)
{
    const struct {
        const char16_t* text;
        int32_t erwartet;
    } faelle[] = {
        {u"12.5", 12500}, {u"12,5", 12500}, {u"-3.25", -3250}, {u"+2", 2000}, {u"1.005", 1004},
        {u"0", 0},        {u"", 0},         {u"abc", 0},       {u"9999999", std::numeric_limits<int32_t>::min()},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(StrToInt(QString::fromUtf16(f.text)), f.erwartet) << QString::fromUtf16(f.text).toStdString();
}

TEST(Texte, CompareAndUmlauts)
{
    EXPECT_TRUE(CompareString(u"Fräser"_s, u"Fräser"_s));
    EXPECT_FALSE(CompareString(u"Fräser"_s, u"fräser"_s));
    EXPECT_EQ(Umlaute(u"Höhe"_s), u"Höhe"_s);
    EXPECT_EQ(Umlaute2(u"Räumen"_s), QByteArray("R\xe4umen"));
    // only the first of each letter; ß stays UTF-8
    EXPECT_EQ(Umlaute2(u"ÄäÄöÖüÜß"_s), QByteArray("\xc4\xe4") + QByteArray("Ä") + QByteArray("\xf6\xd6\xfc\xdc")
                                            + QByteArray("ß"));
}

TEST(Fehler, ListClosesAfterElevenFindings)
{
    ModContCls::Cfg.Spr = 0;
    ModEingabe::Fehler.clear();
    ModEingabe::FehlerAdd(u"H1 B0"_s, QString(), u"Keine Projekt-Höhe !"_s);
    EXPECT_EQ(ModEingabe::Fehler.last(), u"H1 B0,\tKeine Projekt-Höhe !"_s);
    for (int i = 2; i <= 12; ++i)
        ModEingabe::FehlerAdd(u"H1"_s, QString::number(i), u"F"_s);
    ASSERT_EQ(ModEingabe::Fehler.size(), 13);
    EXPECT_EQ(ModEingabe::Fehler[10], u"H1,11\tF"_s);
    EXPECT_EQ(ModEingabe::Fehler[11], u",\t"_s);
    EXPECT_EQ(ModEingabe::Fehler[12], u",\tSehr viele dieser Fehler !"_s);
    ModEingabe::FehlerAdd(u"H1"_s, u"13"_s, u"F"_s);
    EXPECT_EQ(ModEingabe::Fehler.size(), 13);

    ModContCls::Cfg.Spr = 1;
    ModEingabe::Fehler = QStringList(11);
    ModEingabe::FehlerAdd(QString(), QString(), u"x"_s);
    EXPECT_EQ(ModEingabe::Fehler.last(), u",\tVery many of these errors !"_s);
    ModContCls::Cfg.Spr = 0;
    ModEingabe::Fehler.clear();
}

}
