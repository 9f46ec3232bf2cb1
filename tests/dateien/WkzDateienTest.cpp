// The machine file, tool table, tool corrections and stroke-font files.
#include "DatenFixture.h"

#include <sys/stat.h>

using namespace ModDiverses;
using TestDaten::DateiLesen;
using TestDaten::DateiSchreiben;
using TestDaten::Zeilen;
using TestHilfe::DreiWerkzeuge;

namespace {

// The file's identity: a write puts a new file in its place.
ino_t Inode(const QString& pfad)
{
    struct stat st {};
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_ino : 0;
}

}

class WkzDateien : public TestDaten::DatenTest {
protected:
    void SetUp() override
    {
        DatenTest::SetUp();
        TestDaten::MaschineAnlegen(0);
    }
    ModClass::ClassWkz& Wkz(int i) { return *ModContCls::ClsWkz[size_t(i)]; }
};

TEST_F(WkzDateien, FileNamesCarryTheMachineNumberPlusOne)
{
    struct Fall {
        int32_t n;
        const char* nummer;
    };
    for (const Fall f : {Fall{0, "1"}, Fall{4, "5"}}) {
        const QString z = QString::fromLatin1(f.nummer);
        EXPECT_EQ(MaschDateiName(f.n), AppDatPath + "Maschine_" + z + ".dat");
        EXPECT_EQ(WkzDateiName(f.n), AppDatPath + "Werkzeug_" + z + ".dat");
        EXPECT_EQ(WkzKorDateiName(f.n), AppDatPath + "Wkz_Kor_" + z + ".dat");
    }
    EXPECT_EQ(LastWkz(), 50);
}

TEST_F(WkzDateien, MissingCorrectionFileBecomesZerosWrittenInFull)
{
    Wkz(7).mKorrektur = 33;
    WkzKorLaden();
    EXPECT_EQ(Wkz(7).Korrektur(), 0);
    QStringList erwartet{"Kavel_WKZKOR:---", "Anz:50"};
    for (int i = 1; i <= 50; ++i)
        erwartet << QStringLiteral("W%1_Kor:0").arg(i);
    erwartet << "END----:---";
    EXPECT_EQ(Zeilen(Dat("Wkz_Kor_1.dat")), erwartet);
    EXPECT_FALSE(WkzKorGeandert);
    EXPECT_TRUE(mMeldungen.isEmpty());
}

TEST_F(WkzDateien, StoredCorrectionsCountOnlyForDrivesThatKeepThem)
{
    QByteArray inhalt = "Kavel_WKZKOR:---\nAnz:3\n";
    for (int i = 1; i <= 50; ++i)
        if (i != 12)
            inhalt += QStringLiteral("W%1_Kor:%2\n").arg(i).arg(i == 7 ? -250 : i).toUtf8();
    inhalt += "END----:---\n";
    DateiSchreiben(Dat("Wkz_Kor_1.dat"), inhalt);
    auto& mas = *ModContCls::CMas;
    mas.CMotFrs->KorTyp = 1;
    mas.CMotSaege->KorTyp = 0;
    for (int i = 1; i <= 50; ++i)
        Wkz(i).SetWkzTyp(i == 9 ? 5 : 1);
    WkzKorLaden();
    // No length is negative, as its field keeps it: one message names the key.
    EXPECT_EQ(Wkz(7).Korrektur(), 0);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("W7_Kor"))) << mMeldungen[0].toStdString();
    EXPECT_EQ(Wkz(9).Korrektur(), 0);   // its drive always measures again
    EXPECT_EQ(Wkz(12).Korrektur(), 0);  // key missing
    EXPECT_EQ(Wkz(50).Korrektur(), 50); // "Anz" is not the bound
    EXPECT_FALSE(WkzKorGeandert);       // loading marks nothing
    // The next write stores what the tools hold now.
    WkzKorGeandert = true;
    WkzKorSpeichern();
    const QStringList z = Zeilen(Dat("Wkz_Kor_1.dat"));
    EXPECT_TRUE(z.contains("W9_Kor:0"));
    EXPECT_TRUE(z.contains("W7_Kor:0"));
    EXPECT_EQ(z[1], QStringLiteral("Anz:50"));
}

TEST_F(WkzDateien, CorrectionsAreWrittenOnlyWhenFlaggedEvenWhenForced)
{
    AllesSpeichern(true);
    EXPECT_FALSE(QFile::exists(Dat("Wkz_Kor_1.dat")));
    EXPECT_TRUE(QFile::exists(Dat("Werkzeug_1.dat")));
    EXPECT_TRUE(QFile::exists(Dat("Maschine_1.dat")));
}

TEST_F(WkzDateien, ToolTableMarkerAndDefaults)
{
    struct Fall {
        QByteArray erste;
        bool erkannt;
    };
    const Fall faelle[] = {
        {"Kavel_WKZ:---", true},
        {"davor_WKZ:dahinter", true},
        {"kavel_wkz:---", false},
        {"", false},
    };
    for (const auto& f : faelle) {
        mMeldungen.clear();
        QFile::remove(Dat("Werkzeug_1.dat.bad"));
        Wkz(0).mWkzTyp = 3;
        ModContCls::CWkz.reset();
        const QByteArray inhalt = f.erste + "\nW1_Rad:1234\nEND----:---\n";
        DateiSchreiben(Dat("Werkzeug_1.dat"), inhalt);
        WkzLaden();
        EXPECT_EQ(Wkz(0).WkzTyp(), 0) << f.erste.constData();
        EXPECT_EQ(ModContCls::CWkz, ModContCls::ClsWkz[0]);
        EXPECT_EQ(Wkz(1).Radius == 1234, f.erkannt) << f.erste.constData();
        if (f.erkannt) {
            EXPECT_EQ(DateiLesen(Dat("Werkzeug_1.dat")), inhalt);
            EXPECT_TRUE(mMeldungen.isEmpty());
        } else {
            EXPECT_EQ(DateiLesen(Dat("Werkzeug_1.dat.bad")), inhalt);
            EXPECT_EQ(mMeldungen.size(), 1);
            const QStringList z = Zeilen(Dat("Werkzeug_1.dat"));
            EXPECT_EQ(z.first(), QStringLiteral("Kavel_WKZ:---"));
            EXPECT_EQ(z[1], QStringLiteral("Wkz_Anf_1:---")); // tool 0 is never written
            EXPECT_TRUE(z.contains("Wkz_End_50:---"));
            EXPECT_FALSE(z.filter(QStringLiteral("Wkz_Anf_0:")).size());
            EXPECT_EQ(z.last(), QStringLiteral("END----:---"));
        }
    }
}

// Every tool takes its record's values, whatever its lines look like, and a
// tool without a record its defaults, however its number is miswritten in
// other keys; keys of no tool change none.
TEST_F(WkzDateien, ToolTableRecordsWithAwkwardLines)
{
    for (int i = 1; i <= 50; ++i) {
        Wkz(i).Radius = 4321;
        Wkz(i).VorschXY = 4321;
        Wkz(i).VorschZProz = 4321;
        Wkz(i).AnzSchneiden = 4321;
        Wkz(i).Verriegelt = true;
    }
    DateiSchreiben(Dat("Werkzeug_1.dat"),
                   "Kavel_WKZ:---\r\n"
                   "W1_Rad:1234\r\n"
                   "W02_Rad:999\n"
                   "W3_VXY:-5\r\n"
                   "W4_Typ:  2  \n"
                   "W5_VZP:\n"
                   "W6_Drz:99999999999\n"
                   "W7_Frb:26\n"
                   "W50_VXY:777\n"
                   "W51_Rad:5\n"
                   "W4294967297_Rad:5\n"
                   "W_Rad:7\n"
                   "W8Rad:3\n"
                   "W:1\n"
                   "W10_Fix:1\n"
                   "END----:---\n");
    WkzLaden();
    // The values no field accepts (a negative feed, a speed beyond 32 bits, a
    // colour beyond the colour table) are named in the one message and held
    // within their fields' ranges, a tool without a type too.
    ASSERT_EQ(mMeldungen.size(), 1);
    for (const char* schluessel : {"W7_Frb", "W3_VXY", "W6_Drz"})
        EXPECT_TRUE(mMeldungen[0].contains(QString::fromUtf8(schluessel))) << mMeldungen[0].toStdString();
    EXPECT_EQ(Wkz(1).Radius, 1234);
    EXPECT_EQ(Wkz(2).Radius, 0);
    EXPECT_EQ(Wkz(3).VorschXY, 0);
    EXPECT_EQ(Wkz(4).WkzTyp(), 2);
    EXPECT_EQ(Wkz(5).VorschZProz, 100); // present and empty: the field's default
    EXPECT_EQ(Wkz(6).DrehzUpm, 100000);
    EXPECT_EQ(Wkz(7).Farbe, 0);
    EXPECT_EQ(Wkz(50).VorschXY, 777);
    EXPECT_TRUE(Wkz(10).Verriegelt);
    for (int i = 1; i <= 50; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Wkz(i).Radius, i == 1 ? 1234 : 0);
        EXPECT_EQ(Wkz(i).VorschXY, i == 50 ? 777 : 0);
        EXPECT_EQ(Wkz(i).VorschZProz, 100);
        EXPECT_EQ(Wkz(i).AnzSchneiden, 1);
        EXPECT_EQ(Wkz(i).Verriegelt, i == 10);
    }
}

TEST_F(WkzDateien, ToolTableAndMachineRoundTrip)
{
    Wkz(4).Radius = 1500;
    Wkz(4).SetWkzTyp(2);
    Wkz(50).VorschXY = 777;
    WkzSpeichern(true);
    // The machine as the program holds it: read, here from no file at all.
    ModContCls::CMas->DictAuslesen(ModDiverses::Dictionary());
    ModContCls::CMas->SetName(QStringLiteral("Portal: 2"));
    ModContCls::CMas->VerfahrWegMax[1] = 654321;
    MaschSpeichern(true);

    TestDaten::MaschineAnlegen(0);
    MaschLaden(0);
    WkzLaden();
    EXPECT_EQ(Wkz(4).Radius, 1500);
    EXPECT_EQ(Wkz(4).WkzTyp(), 2);
    EXPECT_EQ(Wkz(50).VorschXY, 777);
    EXPECT_EQ(ModContCls::CMas->Name(), QStringLiteral("Portal: 2"));
    EXPECT_EQ(ModContCls::CMas->VerfahrWegMax[1], 654321);
    EXPECT_TRUE(mMeldungen.isEmpty());
}

TEST_F(WkzDateien, MissingMachineFileIsWrittenWithDefaults)
{
    int32_t wahl = -1;
    Anzeige.MaschWahlIndex = [&](int32_t n) { wahl = n; };
    MaschLaden(2);
    EXPECT_EQ(ModContCls::CMas->Nr, 2);
    EXPECT_EQ(ModContCls::Cfg.LMN, 2);
    EXPECT_EQ(wahl, 2);
    const QStringList z = Zeilen(Dat("Maschine_3.dat"));
    ASSERT_GE(z.size(), 4);
    EXPECT_EQ(z[0], QStringLiteral("Kavel_Maschine:---"));
    EXPECT_EQ(z[1], QStringLiteral("Masch_Anf:---"));
    EXPECT_TRUE(z.contains("Achs_Anf:---"));
    EXPECT_TRUE(z.contains("Mot_Anf:---"));
    EXPECT_TRUE(z.contains("WW_Mag_Anf:---"));
    EXPECT_EQ(z.last(), QStringLiteral("END----:---"));
    EXPECT_TRUE(mMeldungen.isEmpty());
}

TEST_F(WkzDateien, RecognisedMachineFileIsReadAndNotRewritten)
{
    const QByteArray inhalt = "Kavel_Maschine:---\nNam:Alt\nEND----:---\n";
    DateiSchreiben(Dat("Maschine_1.dat"), inhalt);
    int magazin = 0;
    Anzeige.MagazinInitListe = [&] { ++magazin; };
    MaschLaden(0);
    EXPECT_EQ(ModContCls::CMas->Name(), QStringLiteral("Alt"));
    EXPECT_EQ(magazin, 1);
    EXPECT_EQ(DateiLesen(Dat("Maschine_1.dat")), inhalt);
}

TEST_F(WkzDateien, UnrecognisedMachineFileIsSetAsideBeforeDefaults)
{
    const QByteArray inhalt = "Kavel_maschine:---\nNam:Alt\n";
    DateiSchreiben(Dat("Maschine_1.dat"), inhalt);
    MaschLaden(0);
    EXPECT_EQ(DateiLesen(Dat("Maschine_1.dat.bad")), inhalt);
    EXPECT_EQ(Zeilen(Dat("Maschine_1.dat")).first(), QStringLiteral("Kavel_Maschine:---"));
    EXPECT_EQ(mMeldungen.size(), 1);
}

TEST_F(WkzDateien, FontsMissingOrForeignAreSkippedInOrder)
{
    QStringList geladen;
    FontAnhaengen = [&](const QString& name, const Dictionary& d) {
        EXPECT_EQ(d.value("Hoehe"), QStringLiteral("21"));
        geladen << name;
    };
    const QStringList alle{"Standard", "Bangkok", "Draft", "Outline", "Outl_FT", "Script"};
    for (const QString& n : alle)
        if (n != "Draft")
            DateiSchreiben(AppFontPath + n + ".kvf", n == "Outline" ? "Falsch:---\nHoehe:21\n" : "Kavel_Font:\nHoehe:21\n");
    for (const QString& n : alle)
        FontLaden(n);
    EXPECT_EQ(geladen, (QStringList{"Standard", "Bangkok", "Outl_FT", "Script"}));
    EXPECT_TRUE(mMeldungen.isEmpty());
}

// A table of three tools, a laser among them whose radius is the one its
// spot gives, read as it stands: no word, and the file stays as it is, byte
// for byte, through every save, forced or not, until a tool changes; then
// the whole table is written, and not again while nothing changes.
TEST_F(WkzDateien, ToolTableIsWrittenOnlyWhenItDiffersFromItsFile)
{
    ModContCls::CMas->CMotLaser->LaserPoint = {300, 202}; // radius 125
    QByteArray inhalt = DreiWerkzeuge();
    ASSERT_TRUE(inhalt.contains("\nW3_Rad:0\n"));
    inhalt.replace("\nW3_Rad:0\n", "\nW3_Rad:125\n");
    const QString pfad = Dat("Werkzeug_1.dat");
    DateiSchreiben(pfad, inhalt);
    WkzLaden();
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(u'|').toStdString();
    EXPECT_FALSE(WkzGeandert);
    EXPECT_EQ(Wkz(3).Radius, 125);
    WkzSpeichern(true);
    AllesSpeichern(true);
    WkzGeandert = true;
    AllesSpeichern(false);
    EXPECT_EQ(DateiLesen(pfad), inhalt);

    Wkz(1).VorschXY = 6000;
    WkzGeandert = true;
    AllesSpeichern(false);
    const QStringList z = Zeilen(pfad);
    EXPECT_TRUE(z.contains(QStringLiteral("W1_VXY:6000")));
    EXPECT_TRUE(z.contains(QStringLiteral("W3_Rad:125")));
    EXPECT_TRUE(z.contains(QStringLiteral("Wkz_End_50:---")));
    const ino_t geschrieben = Inode(pfad);
    AllesSpeichern(true);
    WkzSpeichern(true);
    EXPECT_EQ(Inode(pfad), geschrieben) << "written again without a change";

    // A file put in its place meanwhile is what the program knows nothing
    // of: a forced save writes the table.
    DateiSchreiben(pfad, inhalt + "\n");
    WkzSpeichern(true);
    EXPECT_TRUE(Zeilen(pfad).contains(QStringLiteral("W1_VXY:6000")));
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(u'|').toStdString();
}

// Values the reader replaces (a laser radius its spot does not give, a
// post-processing beyond its list, a depth beyond any travel of a tool
// without a type) are named with the file in one message, and the next save
// writes the table with them; read again, it says nothing.
TEST_F(WkzDateien, ReplacedToolValuesAreNamedAndWritten)
{
    ModContCls::CMas->CMotLaser->LaserPoint = {300, 202};
    QByteArray inhalt = DreiWerkzeuge();
    inhalt.replace("\nW1_VNA:0\n", "\nW1_VNA:99\n");
    inhalt.replace("END----:---", "W7_VTi:3000000\nEND----:---");
    const QString pfad = Dat("Werkzeug_1.dat");
    DateiSchreiben(pfad, inhalt);
    WkzLaden();
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_TRUE(mMeldungen[0].contains(pfad)) << mMeldungen[0].toStdString();
    for (const char* key : {"W3_Rad", "W1_VNA", "W7_VTi"})
        EXPECT_TRUE(mMeldungen[0].contains(QLatin1String(key))) << key << " " << mMeldungen[0].toStdString();
    EXPECT_EQ(Wkz(3).Radius, 125);
    EXPECT_EQ(Wkz(1).VorgNachBearb, 0);
    EXPECT_EQ(Wkz(7).VorgTiefe, 2'000'000);
    EXPECT_TRUE(WkzGeandert);
    EXPECT_EQ(DateiLesen(pfad), inhalt) << "reading writes nothing";

    AllesSpeichern(false);
    const QStringList z = Zeilen(pfad);
    for (const char* zeile : {"W3_Rad:125", "W1_VNA:0", "W7_VTi:2000000", "Wkz_End_50:---"})
        EXPECT_TRUE(z.contains(QLatin1String(zeile))) << zeile;
    mMeldungen.clear();
    WkzLaden();
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(u'|').toStdString();
    EXPECT_FALSE(WkzGeandert);
}
