// The machine file, tool table, tool corrections and stroke-font files.
#include "DatenFixture.h"

using namespace ModDiverses;
using TestDaten::DateiLesen;
using TestDaten::DateiSchreiben;
using TestDaten::FakeModell;
using TestDaten::Zeilen;

class WkzDateien : public TestDaten::DatenTest {
protected:
    void SetUp() override
    {
        DatenTest::SetUp();
        mModell.Installieren();
    }
    FakeModell mModell;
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
}

TEST_F(WkzDateien, MissingCorrectionFileBecomesZerosWrittenInFull)
{
    mModell.kor[7] = 33;
    WkzKorLaden();
    EXPECT_EQ(mModell.kor[7], 0);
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
    mModell.korTyp[9] = 0;
    WkzKorLaden();
    EXPECT_EQ(mModell.kor[7], -250);
    EXPECT_EQ(mModell.kor[9], 0);   // drive always re-measures
    EXPECT_EQ(mModell.kor[12], 0);  // key missing
    EXPECT_EQ(mModell.kor[50], 50); // "Anz" is not the bound
    EXPECT_FALSE(WkzKorGeandert);   // loading marks nothing
    // The next write stores what the tools hold now.
    WkzKorGeandert = true;
    WkzKorSpeichern();
    const QStringList z = Zeilen(Dat("Wkz_Kor_1.dat"));
    EXPECT_TRUE(z.contains("W9_Kor:0"));
    EXPECT_TRUE(z.contains("W7_Kor:-250"));
    EXPECT_EQ(z[1], QStringLiteral("Anz:50"));
}

TEST_F(WkzDateien, CorrectionsAreWrittenOnlyWhenFlaggedEvenWhenForced)
{
    AllesSpeichern(true);
    EXPECT_FALSE(QFile::exists(Dat("Wkz_Kor_1.dat")));
}

TEST_F(WkzDateien, ToolTableMarkerAndDefaults)
{
    int gelesen = 0;
    WkzModell.DictAuslesen = [&](int32_t, const Dictionary& d) { gelesen += d.contains("W1_Typ") ? 1 : 0; };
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
        gelesen = 0;
        mModell.wkz0 = 0;
        QFile::remove(Dat("Werkzeug_1.dat.bad"));
        const QByteArray inhalt = f.erste + "\nW1_Typ:3\nEND----:---\n";
        DateiSchreiben(Dat("Werkzeug_1.dat"), inhalt);
        WkzLaden();
        EXPECT_EQ(mModell.wkz0, 1) << f.erste.constData();
        EXPECT_EQ(gelesen, f.erkannt ? 50 : 0) << f.erste.constData();
        if (f.erkannt) {
            EXPECT_EQ(DateiLesen(Dat("Werkzeug_1.dat")), inhalt);
            EXPECT_TRUE(mMeldungen.isEmpty());
        } else {
            EXPECT_EQ(DateiLesen(Dat("Werkzeug_1.dat.bad")), inhalt);
            EXPECT_EQ(mMeldungen.size(), 1);
            const QStringList z = Zeilen(Dat("Werkzeug_1.dat"));
            EXPECT_EQ(z.first(), QStringLiteral("Kavel_WKZ:---"));
            EXPECT_EQ(z[1], QStringLiteral("Wkz_Anf_1:---")); // tool 0 is never written
            EXPECT_EQ(z.last(), QStringLiteral("END----:---"));
            EXPECT_EQ(z.size(), 2 + 50 * 3);
        }
    }
}

TEST_F(WkzDateien, MissingMachineFileIsWrittenWithDefaults)
{
    int gelesen = 0;
    int32_t wahl = -1;
    MaschModell.DictAuslesen = [&] { ++gelesen; };
    Anzeige.MaschWahlIndex = [&](int32_t n) { wahl = n; };
    MaschLaden(2);
    EXPECT_EQ(mModell.nr, 2);
    EXPECT_EQ(ModContCls::Cfg.LMN, 2);
    EXPECT_FALSE(CfgGeandert);
    EXPECT_EQ(gelesen, 1);
    EXPECT_EQ(wahl, 2);
    EXPECT_EQ(Zeilen(Dat("Maschine_3.dat")),
              (QStringList{"Kavel_Maschine:---", "Masch_Anf:---", "Name:Test", "Masch_End:---", "END----:---"}));
    EXPECT_TRUE(mMeldungen.isEmpty());
}

TEST_F(WkzDateien, RecognisedMachineFileIsReadAndNotRewritten)
{
    const QByteArray inhalt = "Kavel_Maschine:---\nName:Alt\nEND----:---\n";
    DateiSchreiben(Dat("Maschine_1.dat"), inhalt);
    QString name;
    int magazin = 0;
    MaschModell.DictAuslesen = [&] { name = FileMas.value("Name"); };
    Anzeige.MagazinInitListe = [&] { ++magazin; };
    MaschLaden(0);
    EXPECT_EQ(name, QStringLiteral("Alt"));
    EXPECT_EQ(magazin, 1);
    EXPECT_EQ(DateiLesen(Dat("Maschine_1.dat")), inhalt);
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
