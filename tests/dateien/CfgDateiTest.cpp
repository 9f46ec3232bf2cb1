// The settings file: first start, reading rules, page sections, round trip.
#include "DatenFixture.h"

#include <QTemporaryDir>

using namespace ModDiverses;
using TestDaten::DateiLesen;
using TestDaten::DateiSchreiben;
using TestDaten::Zeilen;

class CfgDatei : public TestDaten::DatenTest {
protected:
    QString CfgPfad() const { return Dat(QStringLiteral("Einstellungen.dat")); }
    // Writes a settings file of the given lines between the marker and the
    // end line and loads it.
    void LadenAus(const QByteArray& zeilen)
    {
        DateiSchreiben(CfgPfad(), "Kavel_Einstellungen:---\n" + zeilen + "END----:---\n");
        CfgLaden();
    }
};

TEST_F(CfgDatei, FirstStartWritesTheDefaultFileLineForLine)
{
    CfgLaden();
    const QStringList erwartet = {
        "Kavel_Einstellungen:---", "OS_:L", "Mas_Anf:---", "Mas_1:", "Mas_2:", "Mas_3:", "Mas_4:", "Mas_5:",
        "LMN:0", "Mas_End:---", "Cfg_Anf:---", "Win:0", "WiL:60", "WiT:60", "WiW:780", "WiH:680", "ZSN:0",
        "FbA:0", "FPA:0", "TaA:1", "HoA:1", "PeA:1", "EiA:0", "GSp:1", "PBr:2", "NuA:1", "NFB:0", "Spr:0",
        "Key:0", "MRa:5000", "ASv:2", "MxL:10", "VRi:0", "DrE:1", "BkP:/media/cnc", "Cfg_End:---",
        "Kopie_Anf:---", "Kop:0,0,0,0,0,0,0,0,0,0,0,0,0,0", "KpT:0", "KpG:0", "Kopie_End:---",
        "Imp_Anf:---", "CI_Anz:-1", "Imp_End:---",
        "Frs_Anf:---", "F_DME:0", "F_PMN:0", "F_Ans:0", "F_AAt:0", "Frs_End:---",
        "Dat_Anf:---", "D_CWi:25", "D_IPf:PRJ/", "D_PPf:PRJ/", "D_MRa:5000", "D_FRa:100", "D_SPo:0",
        "D_IAl:50", "D_ImS:0", "DL_Anz:-1", "Dat_End:---", "END----:---",
    };
    EXPECT_EQ(Zeilen(CfgPfad()), erwartet);
    EXPECT_TRUE(DateiLesen(CfgPfad()).endsWith("END----:---\n"));
    EXPECT_TRUE(OS_Wechsel);
    EXPECT_TRUE(mMeldungen.isEmpty());
    EXPECT_FALSE(CfgGeandert);
}

TEST_F(CfgDatei, EditionKeyDecidesOsWechsel)
{
    LadenAus("OS_:W\n");
    EXPECT_TRUE(OS_Wechsel);
    LadenAus("OS_:L\n");
    EXPECT_FALSE(OS_Wechsel);
    LadenAus("Spr:1\n");
    EXPECT_TRUE(OS_Wechsel);
}

TEST_F(CfgDatei, OlderKeyPeFIsReadInPlaceOfPeAAndNeverWritten)
{
    struct Fall {
        QByteArray zeilen;
        bool peA;
    };
    const Fall faelle[] = {
        {"OS_:L\nPeF:0\n", false},
        {"OS_:L\nPeF:0\nPeA:1\n", false},
        {"OS_:L\nPeA:0\n", false},
        {"OS_:L\nPeF:3\nPeA:0\n", true},
        {"OS_:L\n", true},
    };
    for (const auto& f : faelle) {
        LadenAus(f.zeilen);
        EXPECT_EQ(ModContCls::Cfg.PeA, f.peA) << f.zeilen.constData();
        CfgSpeichern(true);
        const QStringList z = Zeilen(CfgPfad());
        EXPECT_TRUE(z.contains(f.peA ? "PeA:1" : "PeA:0"));
        EXPECT_FALSE(z.filter(QStringLiteral("PeF")).size());
    }
}

TEST_F(CfgDatei, NuAIsAlwaysTrueAfterALoadAndTheMarginOfTheFileSectionWins)
{
    LadenAus("OS_:L\nNuA:0\nMRa:3000\nD_MRa:4000\n");
    EXPECT_TRUE(ModContCls::Cfg.NuA);
    EXPECT_EQ(ModContCls::Cfg.MRa, 4000);
    LadenAus("OS_:L\nMRa:3000\n");
    EXPECT_EQ(ModContCls::Cfg.MRa, 5000);
    // A margin stored before its field had a range is held to it.
    for (auto [datei, rand] : {std::pair{"OS_:L\nD_MRa:-990000\n", 0}, std::pair{"OS_:L\nD_MRa:9000000\n", 2000000}}) {
        LadenAus(datei);
        EXPECT_EQ(ModContCls::Cfg.MRa, rand) << datei;
    }
    LadenAus("OS_:L\nMRa:3000\n");
    CfgSpeichern(true);
    const QStringList z = Zeilen(CfgPfad());
    EXPECT_TRUE(z.contains("NuA:1"));
    EXPECT_TRUE(z.contains("MRa:5000"));
    EXPECT_TRUE(z.contains("D_MRa:5000"));
}

TEST_F(CfgDatei, WindowSizeIsWrittenAtLeastAtTheMinimumButKeptInTheRecord)
{
    LadenAus("OS_:L\nWiW:300\nWiH:900\n");
    CfgSpeichern(true);
    EXPECT_EQ(ModContCls::Cfg.WiW, 300);
    const QStringList z = Zeilen(CfgPfad());
    EXPECT_TRUE(z.contains("WiW:780"));
    EXPECT_TRUE(z.contains("WiH:900"));
}

TEST_F(CfgDatei, SaveGateFollowsForceAndFlag)
{
    CfgLaden();
    QFile::remove(CfgPfad());
    CfgSpeichern(false);
    EXPECT_FALSE(QFile::exists(CfgPfad()));
    CfgSpeichern(true);
    EXPECT_TRUE(QFile::exists(CfgPfad()));
    QFile::remove(CfgPfad());
    CfgGeandert = true;
    CfgSpeichern(false);
    EXPECT_TRUE(QFile::exists(CfgPfad()));
    EXPECT_FALSE(CfgGeandert);
}

TEST_F(CfgDatei, UnrecognisedFileIsKeptAsBadCopyAndTheUserToldBeforeDefaults)
{
    const QByteArray alt = "Kavel_einstellungen:---\nSpr:1\n";
    DateiSchreiben(CfgPfad(), alt);
    CfgLaden();
    EXPECT_EQ(DateiLesen(CfgPfad() + ".bad"), alt);
    EXPECT_EQ(Zeilen(CfgPfad()).first(), QStringLiteral("Kavel_Einstellungen:---"));
    EXPECT_EQ(ModContCls::Cfg.Spr, 0);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_TRUE(mMeldungen[0].contains(CfgPfad() + ".bad"));

    // A second unusable file: the first one set aside, and whatever else
    // bears the next names, stay as they are.
    const QByteArray zweites = "Kavel_einstellungen:---\nSpr:2\n";
    const QByteArray eigenes = "des Benutzers eigene Datei\n";
    DateiSchreiben(CfgPfad() + ".bad1", eigenes);
    DateiSchreiben(CfgPfad(), zweites);
    mMeldungen.clear();
    CfgLaden();
    EXPECT_EQ(DateiLesen(CfgPfad() + ".bad"), alt);
    EXPECT_EQ(DateiLesen(CfgPfad() + ".bad1"), eigenes);
    EXPECT_EQ(DateiLesen(CfgPfad() + ".bad2"), zweites);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_TRUE(mMeldungen[0].contains(CfgPfad() + ".bad2"));
}

TEST_F(CfgDatei, ValuesThatIndexTablesAreClampedOnLoad)
{
    LadenAus("OS_:L\nSpr:7\nKey:-1\nFPA:9\nTaA:-4\nNFB:3\nMxL:0\nLMN:9\nKpT:5\n");
    const auto& c = ModContCls::Cfg;
    EXPECT_EQ(c.Spr, 1);
    EXPECT_EQ(c.Key, 0);
    EXPECT_EQ(c.FPA, 2);
    EXPECT_EQ(c.TaA, 0);
    EXPECT_EQ(c.NFB, 2);
    EXPECT_EQ(c.MxL, 1);
    EXPECT_EQ(c.LMN, 4);
    EXPECT_EQ(c.KpT, 1);
    LadenAus("OS_:L\nMxL:5000\nLMN:-2\n");
    EXPECT_EQ(c.MxL, 1000);
    EXPECT_EQ(c.LMN, 0);
}

TEST_F(CfgDatei, CountsAreBoundedByTheKeysPresent)
{
    LadenAus("OS_:L\nCI_Anz:2000000000\nC0_ITy:1\nC0_FNr:7\nC0_WNr:3\nDL_Anz:2000000000\n");
    // No table of two thousand million entries: at most one per key present.
    EXPECT_LE(SekImport.Tabelle.size(), size_t(FileCfg.size()));
    ASSERT_GE(SekImport.Tabelle.size(), 1u);
    EXPECT_EQ(SekImport.Tabelle[0].FNr, 7);
    EXPECT_TRUE(LtzDatei.empty());
}

TEST_F(CfgDatei, CopySectionReadsItsListAndBooleans)
{
    LadenAus("OS_:L\nKop:1,0,1\nKpG:5\n");
    EXPECT_EQ(SekKopie.KopChk[0], 1);
    EXPECT_EQ(SekKopie.KopChk[1], 0);
    EXPECT_EQ(SekKopie.KopChk[2], 1);
    EXPECT_EQ(SekKopie.KopChk[3], 0);
    EXPECT_TRUE(ModContCls::Cfg.KpG);
    CfgSpeichern(true);
    const QStringList z = Zeilen(CfgPfad());
    EXPECT_TRUE(z.contains("Kop:1,0,1,0,0,0,0,0,0,0,0,0,0,0"));
    EXPECT_TRUE(z.contains("KpG:1"));
}

TEST_F(CfgDatei, RecentProjectRowsAreCheckedAgainstTheirFiles)
{
    const QString prj = AppPrjPath;
    DateiSchreiben(prj + "Eins.Kavel", "Kavel_Projekt:---\n");
    DateiSchreiben(prj + "Zwei.Kavel", "Kavel_Projekt:---\n");
    // A dotted name is its file with ".Kavel" as every other name: the row of
    // "Lampe.alt" stays while "Lampe.alt.Kavel" exists (a file "Lampe.alt"
    // is none of its), and "Lampe.neu" goes with its file.
    DateiSchreiben(prj + "Lampe.alt.Kavel", "Kavel_Projekt:---\n");
    DateiSchreiben(prj + "Lampe.neu", "Kavel_Projekt:---\n");
    QString winPfad = prj;
    winPfad.replace(u'/', u'\\');
    const QByteArray zeilen = "OS_:L\nDL_Anz:5\n"
                              "D0_LPf:" + prj.toUtf8() + "\nD0_LPj:Eins\n"
                              "D1_LPf:" + prj.toUtf8() + "\nD1_LPj:Fehlt\n"
                              "D2_LPf:" + winPfad.toUtf8() + "\nD2_LPj:Zwei\n"
                              "D3_LPf:\nD3_LPj:Leer\n"
                              "D4_LPf:" + prj.toUtf8() + "\nD4_LPj:Lampe.alt\n"
                              "D5_LPf:" + prj.toUtf8() + "\nD5_LPj:Lampe.neu\n";
    LadenAus(zeilen);
    ASSERT_EQ(LtzDatei.size(), 3u);
    EXPECT_EQ(LtzDatei[0].Name, QStringLiteral("Eins"));
    EXPECT_EQ(LtzDatei[1].Pfad, prj);
    EXPECT_EQ(LtzDatei[1].Name, QStringLiteral("Zwei"));
    EXPECT_EQ(LtzDatei[2].Name, QStringLiteral("Lampe.alt"));
    // The vanished row leads to a rewrite without it.
    EXPECT_TRUE(CfgGeandert);

    // An interrupted import drops the first existing row once.
    CfgGeandert = false;
    LadenAus(zeilen + "D_ImS:1\n");
    ASSERT_EQ(LtzDatei.size(), 2u);
    EXPECT_EQ(LtzDatei[0].Name, QStringLiteral("Zwei"));
    EXPECT_EQ(SekDatei.ImportSicherung, 0);

    // A file of the other edition keeps its rows out.
    LadenAus(zeilen.mid(6) + "OS_:W\n");
    EXPECT_TRUE(LtzDatei.empty());
}

TEST_F(CfgDatei, EverythingSurvivesARestart)
{
    CfgLaden();
    auto& c = ModContCls::Cfg;
    c.Spr = 1;
    c.Key = 1;
    c.WiL = -20;
    c.WiW = 1200;
    c.Win = 2;
    c.FPA = 2;
    c.TaA = 0;
    c.EiA = true;
    c.GSp = false;
    c.MxL = 25;
    c.LMN = 3;
    c.IAl = 70;
    c.FRa = 150;
    c.SPo = 5;
    c.VRi = 1;
    c.DrE = false;
    c.KpT = 1;
    MaschName = {"Fräse", "", "Laser: groß", "", "Säge"};
    BackupPath = "/media/usb";
    SekKopie.KopChk[13] = 1;
    SekImport.Tabelle = {{1, 1, 3}, {2, 2, 5}};
    DrehzAnzPrzUpm = 7;
    SekFraesen = {1, 3, 3};
    SekDatei.Col1Width = 40;
    DateiSchreiben(AppPrjPath + "Schild.Kavel", "Kavel_Projekt:---\n");
    LtzDatei = {{AppPrjPath, "Schild"}};
    CfgSpeichern(true);
    const CfgStruct vorher = c;

    TestDaten::AllesZuruecksetzen();
    PfadeSetzen(QDir(AppProgPath).absolutePath());
    CfgLaden();
    EXPECT_EQ(c.Spr, 1);
    EXPECT_EQ(c.Key, 1);
    EXPECT_EQ(c.WiL, -20);
    EXPECT_EQ(c.WiW, 1200);
    EXPECT_EQ(c.Win, 2);
    EXPECT_EQ(c.FPA, 2);
    EXPECT_EQ(c.TaA, 0);
    EXPECT_TRUE(c.EiA);
    EXPECT_FALSE(c.GSp);
    EXPECT_EQ(c.MxL, 25);
    EXPECT_EQ(c.LMN, 3);
    EXPECT_EQ(c.IAl, 70);
    EXPECT_EQ(c.FRa, 150);
    EXPECT_EQ(c.SPo, 5);
    EXPECT_EQ(c.VRi, 1);
    EXPECT_FALSE(c.DrE);
    EXPECT_EQ(c.KpT, vorher.KpT);
    EXPECT_EQ(MaschName[2], QStringLiteral("Laser: groß"));
    EXPECT_EQ(MaschName[4], QStringLiteral("Säge"));
    EXPECT_EQ(BackupPath, QStringLiteral("/media/usb"));
    EXPECT_EQ(SekKopie.KopChk[13], 1);
    ASSERT_EQ(SekImport.Tabelle.size(), 2u);
    EXPECT_EQ(SekImport.Tabelle[1].WNr, 5);
    EXPECT_EQ(DrehzAnzPrzUpm, 7);
    EXPECT_EQ(SekFraesen.FrsAnsAuft, 3);
    EXPECT_EQ(SekDatei.Col1Width, 40);
    ASSERT_EQ(LtzDatei.size(), 1u);
    EXPECT_EQ(LtzDatei[0].Name, QStringLiteral("Schild"));
    EXPECT_FALSE(OS_Wechsel);
    EXPECT_FALSE(CfgGeandert);
}

TEST_F(CfgDatei, FailedWriteKeepsTheFlagAndTellsTheUser)
{
    CfgLaden();
    ASSERT_TRUE(QDir(AppDatPath).removeRecursively());
    CfgGeandert = true;
    CfgSpeichern(false);
    EXPECT_TRUE(CfgGeandert);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_TRUE(mMeldungen[0].contains(CfgPfad()));
}

TEST_F(CfgDatei, ImportFoldersTakeTheCurrentFolderNameAndFallBackWhenGone)
{
    const QString basis = mTmp.path();
    QDir().mkpath(basis + "/Kavel/Imp");
    LadenAus("OS_:L\nD_IPf:" + (basis + "/KV5/Zeichnungen/").toUtf8() + "\nD_PPf:" + (basis + "/KV5/Imp/").toUtf8()
             + "\n");
    EXPECT_EQ(ImportPfad, basis + "/Kavel/Zeichnungen/");
    EXPECT_EQ(ImpPrjPfad, basis + "/Kavel/Imp/");
    EXPECT_FALSE(CfgGeandert);

    LadenAus("OS_:L\nD_PPf:" + (basis + "/weg/").toUtf8() + "\n");
    EXPECT_EQ(ImpPrjPfad, AppPrjPath);
    EXPECT_TRUE(CfgGeandert);
}

// The folders of the program's own tree are its own: a copy of the program
// with its settings imports into its own project folder, not into that of
// the program it was copied from, which is still there. A folder elsewhere
// is kept as chosen.
TEST_F(CfgDatei, ImportFoldersWithinTheProgramsTreeGoWithTheProgram)
{
    const QString basis = mTmp.path();
    QTemporaryDir andererOrt;
    const QString anderswo = andererOrt.path() + "/anderswo/";
    QDir().mkpath(AppPrjPath + "Zeichnungen");
    QDir().mkpath(anderswo + "Importe");
    struct Fall {
        QString importOrdner, prjOrdner; // as chosen in the first program
        QString importKopie, prjKopie;   // as the copy finds them
    };
    const QString kopie = basis + "/kopie/";
    const Fall faelle[] = {
        {AppPrjPath + "Zeichnungen/", AppPrjPath, kopie + "PRJ/Zeichnungen/", kopie + "PRJ/"},
        {AppPath, AppPrjPath + "Zeichnungen/", kopie + "./", kopie + "PRJ/Zeichnungen/"},
        {anderswo, anderswo + "Importe/", anderswo, anderswo + "Importe/"},
    };
    const QString original = AppProgPath;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.importOrdner.toStdString());
        PfadeSetzen(original);
        CfgLaden();
        ImportPfad = f.importOrdner;
        ImpPrjPfad = f.prjOrdner;
        CfgSpeichern(true);
        const QByteArray gespeichert = DateiLesen(CfgPfad());
        // The copy: the program folder with its settings, and the project
        // folders it makes beside itself at start.
        PfadeSetzen(kopie + "Kavel");
        OrdnerAnlegen();
        QDir().mkpath(AppPrjPath + "Zeichnungen");
        DateiSchreiben(CfgPfad(), gespeichert);
        CfgLaden();
        EXPECT_EQ(ImportPfad, f.importKopie);
        EXPECT_EQ(ImpPrjPfad, f.prjKopie);
        EXPECT_FALSE(CfgGeandert);
    }
    PfadeSetzen(original);
}
