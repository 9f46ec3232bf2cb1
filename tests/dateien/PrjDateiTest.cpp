// The project file's frame: finding and renaming, saving, loading, undo copies.
#include "DatenFixture.h"
#include "core/ModDiverses_Lauf.h"
#include "core/ModEingabe.h"
#include "machine/ModMaschine_Link.h"

using namespace ModDiverses;
using TestDaten::DateiLesen;
using TestDaten::DateiSchreiben;
using TestDaten::Zeilen;

namespace {

// A stand-in project: its whole state is one text that goes into FilePrj.
struct FakePrj {
    QString inhalt = "leer";
    int neu = 0;
    int berechnet = 0;

    void Installieren()
    {
        PrjModell.Vorhanden = [] { return true; };
        PrjModell.DictErstellen = [this] {
            FilePrj.clear();
            FilePrj.set("Kavel_Projekt", "---");
            FilePrj.set("Inhalt", inhalt);
            FilePrj.set("END----", "---");
        };
        PrjModell.NeuAusDict = [this] {
            ++neu;
            inhalt = FilePrj.value("Inhalt");
        };
        PrjModell.Berechnen = [this] { ++berechnet; };
    }
};

}

class PrjDatei : public TestDaten::DatenTest {
protected:
    void SetUp() override
    {
        DatenTest::SetUp();
        mPrj.Installieren();
        Anzeige.ZurueckButEnabled = [this](bool e) { mZurueck = e; };
    }
    // Selects the row of `name`, the row a load reads.
    void Waehlen(const QString& name)
    {
        LtzDatei.push_back({AppPrjPath, name});
        LtzDateiIdx = int32_t(LtzDatei.size()) - 1;
    }
    // The project in memory is the open project of the row `name` (its file
    // need not be there yet).
    void Offen(const QString& name)
    {
        Waehlen(name);
        PrjDateiName = AktDateiName();
    }
    FakePrj mPrj;
    bool mZurueck = true;
};

TEST_F(PrjDatei, OlderFormatIsRenamedOnlyWhenTheCurrentOneIsMissing)
{
    const QString kavel = AppPrjPath + "Schild.Kavel", kv5 = AppPrjPath + "Schild.KV5";
    DateiSchreiben(kv5, "Kavel_Projekt:---\nInhalt:alt\n");
    EXPECT_EQ(PrjDateiFinden(kavel), kavel);
    EXPECT_FALSE(QFile::exists(kv5));
    EXPECT_EQ(DateiLesen(kavel), QByteArray("Kavel_Projekt:---\nInhalt:alt\n"));

    DateiSchreiben(kv5, "anders");
    EXPECT_EQ(PrjDateiFinden(kavel), kavel);
    EXPECT_EQ(DateiLesen(kv5), QByteArray("anders"));
    EXPECT_EQ(PrjDateiFinden(AppPrjPath + "Fehlt.Kavel"), QString());
}

TEST_F(PrjDatei, ADottedFolderNeverLeadsToAnUnrelatedFile)
{
    const QString fremd = mTmp.filePath("mein.KV5");
    DateiSchreiben(fremd, "fremd");
    QDir().mkpath(mTmp.filePath("mein.ordner/PRJ"));
    EXPECT_EQ(PrjDateiFinden(mTmp.filePath("mein.ordner/PRJ/Schild.Kavel")), QString());
    EXPECT_EQ(DateiLesen(fremd), QByteArray("fremd"));
}

// A dotted project name names its own file and its own older file: a row
// "Gitarre.v2" loads "Gitarre.v2.Kavel" (or gives "Gitarre.v2.KV5" the
// project extension) and never touches the projects "Gitarre".
TEST_F(PrjDatei, ADottedNameLoadsItsOwnFileAndNoOther)
{
    DateiSchreiben(AppPrjPath + "Gitarre.Kavel", "Kavel_Projekt:---\nInhalt:eins\n");
    DateiSchreiben(AppPrjPath + "Gitarre.KV5", "Kavel_Projekt:---\nInhalt:alt\n");
    Waehlen("Gitarre.v2");
    PrjLaden();
    EXPECT_EQ(mPrj.neu, 0) << "nothing of the name is there";
    EXPECT_EQ(DateiLesen(AppPrjPath + "Gitarre.KV5"), QByteArray("Kavel_Projekt:---\nInhalt:alt\n"));
    EXPECT_FALSE(QFile::exists(AppPrjPath + "Gitarre.v2.Kavel"));

    DateiSchreiben(AppPrjPath + "Gitarre.v2.KV5", "Kavel_Projekt:---\nInhalt:zwei\n");
    LtzDateiIdx = 0;
    PrjLaden();
    EXPECT_EQ(mPrj.inhalt, QStringLiteral("zwei"));
    EXPECT_TRUE(QFile::exists(AppPrjPath + "Gitarre.v2.Kavel"));
    EXPECT_EQ(PrjDateiName, AppPrjPath + "Gitarre.v2.Kavel");
    mPrj.inhalt = "geaendert";
    PrjSpeichern(true);
    EXPECT_EQ(DateiLesen(AppPrjPath + "Gitarre.v2.Kavel"), QByteArray("Kavel_Projekt:---\nInhalt:geaendert\nEND----:---\n"));
    EXPECT_EQ(DateiLesen(AppPrjPath + "Gitarre.Kavel"), QByteArray("Kavel_Projekt:---\nInhalt:eins\n"));
    EXPECT_EQ(DateiLesen(AppPrjPath + "Gitarre.KV5"), QByteArray("Kavel_Projekt:---\nInhalt:alt\n"));
}

TEST_F(PrjDatei, SaveGate)
{
    PrjSpeichern(false);
    PrjSpeichern(true); // no row selected
    EXPECT_TRUE(FilePrjBak[0].isEmpty());
    PrjGeandert = true;
    PrjSpeichern(true);
    EXPECT_TRUE(PrjGeandert);

    Offen("Schild");
    mPrj.inhalt = "eins";
    PrjSpeichern(false);
    EXPECT_TRUE(PrjGeandert == false);
    EXPECT_EQ(Zeilen(AppPrjPath + "Schild.Kavel"), (QStringList{"Kavel_Projekt:---", "Inhalt:eins", "END----:---"}));
    EXPECT_EQ(FilePrjBak[0].value("Inhalt"), QStringLiteral("eins"));
    // The one copy is the project as it stands: nothing to take back until
    // it changes.
    EXPECT_FALSE(mZurueck);
    mPrj.inhalt = "zwei";
    PrjGeandert = true;
    EXPECT_TRUE(mZurueck);
}

// While a run mills the project, saving (Ctrl+S, the save button, the
// countdown) leaves its file alone and keeps it marked changed, and no
// snapshot is taken back into it; once the run has ended the same save
// writes it.
TEST_F(PrjDatei, ARunKeepsItsProjectFromSavesAndSnapshots)
{
    Offen("Schild");
    mPrj.inhalt = "eins";
    PrjSpeichern(true);
    ASSERT_FALSE(FilePrjBak[0].isEmpty());
    const QByteArray vorher = DateiLesen(AppPrjPath + "Schild.Kavel");
    mPrj.inhalt = "zwei";
    PrjGeandert = true;

    LaufAktiv(true);
    AllesSpeichern(false);
    EXPECT_EQ(DateiLesen(AppPrjPath + "Schild.Kavel"), vorher);
    EXPECT_TRUE(PrjGeandert);
    EXPECT_FALSE(ZurueckBakHolen());
    EXPECT_FALSE(FilePrjBak[0].isEmpty());

    LaufAktiv(false);
    AllesSpeichern(false);
    EXPECT_FALSE(PrjGeandert);
    EXPECT_EQ(Zeilen(AppPrjPath + "Schild.Kavel"), (QStringList{"Kavel_Projekt:---", "Inhalt:zwei", "END----:---"}));
}

TEST_F(PrjDatei, FailedSaveKeepsTheProjectMarkedChanged)
{
    LtzDatei.push_back({mTmp.filePath("fehlt/"), "Schild"});
    LtzDateiIdx = 0;
    PrjDateiName = AktDateiName();
    PrjGeandert = true;
    PrjSpeichern(false);
    EXPECT_TRUE(PrjGeandert);
    EXPECT_EQ(mMeldungen.size(), 1);
}

TEST_F(PrjDatei, LoadReadsTheFileIntoANewProject)
{
    DateiSchreiben(AppPrjPath + "Schild.Kavel", "Kavel_Projekt:---\nInhalt:geladen\nEND----:---\n");
    FilePrjBak[0].set("x", "1");
    Waehlen("Schild");
    PrjLaden();
    EXPECT_EQ(mPrj.neu, 1);
    EXPECT_EQ(mPrj.inhalt, QStringLiteral("geladen"));
    EXPECT_EQ(mPrj.berechnet, 1);
    EXPECT_EQ(PrjDateiName, AktDateiName());
    EXPECT_FALSE(PrjLaedt);
    // The copies of the project before are gone; the project as opened is
    // the first copy, made anew from the project read (not the file's text),
    // and nothing is there to take back until it changes.
    EXPECT_EQ(FilePrjBak[0].value("Inhalt"), QStringLiteral("geladen"));
    EXPECT_TRUE(FilePrjBak[0].value("x").isEmpty());
    EXPECT_TRUE(FilePrjBak[1].isEmpty());
    EXPECT_FALSE(mZurueck);
    mPrj.inhalt = QStringLiteral("gespeichert");
    PrjSpeichern(true);
    EXPECT_TRUE(DateiLesen(AppPrjPath + "Schild.Kavel").contains("\nInhalt:gespeichert\n"));
}

TEST_F(PrjDatei, FailedLoadKeepsTheOpenProjectAndItsFileName)
{
    DateiSchreiben(AppPrjPath + "Alt.Kavel", "Kavel_Projekt:---\nInhalt:alt\n");
    Waehlen("Alt");
    PrjLaden();
    ASSERT_EQ(mPrj.inhalt, QStringLiteral("alt"));

    // Unrecognised file: the open project stays and is refreshed; its name too.
    const QByteArray fremd = "\nInhalt:fremd\n";
    DateiSchreiben(AppPrjPath + "Fremd.Kavel", fremd);
    Waehlen("Fremd");
    PrjLaden();
    EXPECT_EQ(mPrj.neu, 1);
    EXPECT_EQ(mPrj.berechnet, 2);
    EXPECT_EQ(AktName(), QStringLiteral("Alt"));
    // Saving now writes the open project into its own file, not over the other.
    PrjGeandert = true;
    PrjSpeichern(false);
    EXPECT_EQ(DateiLesen(AppPrjPath + "Fremd.Kavel"), fremd);

    // Missing file: the load ends before anything is read, and the open
    // project keeps its undo copies.
    FilePrjBak[0].set("x", "1");
    Waehlen("Fehlt");
    PrjLaden();
    EXPECT_EQ(AktName(), QStringLiteral("Alt"));
    EXPECT_EQ(mPrj.berechnet, 2);
    EXPECT_EQ(FilePrjBak[0].value("x"), QStringLiteral("1"));
}

// A file that is no project (random bytes, NULs, a project in UTF-16, an
// empty file) is refused with one message naming it: the open project stays
// with its row selected and its change mark, the refused file's row leaves
// the list, and the file is left as it was.
TEST_F(PrjDatei, AFileThatIsNoProjectIsRefusedWithOneMessage)
{
    QByteArray zufall;
    for (int i = 0; i < 2048; ++i)
        zufall.append(char((i * 7919 + 13) % 256));
    const QByteArray projekt = "Kavel_Projekt:---\nInhalt:x\nEND----:---\n";
    QByteArray utf16("\xff\xfe", 2);
    for (const char c : projekt)
        utf16.append(c).append('\0');
    const std::pair<const char*, QByteArray> faelle[] = {
        {"random", zufall}, {"nuls", QByteArray(2048, '\0')}, {"utf16", utf16}, {"empty", QByteArray()}};
    for (const auto& [was, inhalt] : faelle) {
        SCOPED_TRACE(was);
        LtzDatei.clear();
        mMeldungen.clear();
        DateiSchreiben(AppPrjPath + "Alt.Kavel", "Kavel_Projekt:---\nInhalt:alt\n");
        Waehlen("Alt");
        PrjLaden();
        ASSERT_EQ(mPrj.inhalt, QStringLiteral("alt"));
        mPrj.inhalt = "bearbeitet";
        PrjGeandert = true;

        const QString datei = AppPrjPath + "Fremd.Kavel";
        DateiSchreiben(datei, inhalt);
        Waehlen("Fremd");
        EXPECT_EQ(PrjLaden(), enDateiStatus::Fremd);
        ASSERT_EQ(mMeldungen.size(), 1);
        EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("kein Kavel-Projekt"))) << mMeldungen[0].toStdString();
        EXPECT_TRUE(mMeldungen[0].contains(datei)) << mMeldungen[0].toStdString();
        EXPECT_EQ(mPrj.inhalt, QStringLiteral("bearbeitet"));
        ASSERT_EQ(LtzDatei.size(), 1u);
        EXPECT_EQ(LtzDatei[0].Name, QStringLiteral("Alt"));
        EXPECT_EQ(AktName(), QStringLiteral("Alt"));
        EXPECT_TRUE(PrjGeandert);
        AllesSpeichern(false);
        EXPECT_EQ(DateiLesen(datei), inhalt);
        EXPECT_TRUE(DateiLesen(AppPrjPath + "Alt.Kavel").contains("Inhalt:bearbeitet"));
    }

    // The open project's own file turned into something else: its row stays,
    // so the project in memory keeps the name it is saved under.
    mMeldungen.clear();
    DateiSchreiben(AppPrjPath + "Alt.Kavel", zufall);
    EXPECT_EQ(PrjLaden(), enDateiStatus::Fremd);
    EXPECT_EQ(mMeldungen.size(), 1);
    EXPECT_EQ(AktName(), QStringLiteral("Alt"));
}

// What the load and its computation set right in memory is no change of the
// user's: the freshly read project counts as unchanged and is not written
// back.
TEST_F(PrjDatei, ALoadLeavesTheProjectUnchanged)
{
    const QByteArray alt = "Kavel_Projekt:---\nInhalt:alt\n";
    DateiSchreiben(AppPrjPath + "Alt.Kavel", alt);
    PrjModell.Berechnen = [this] {
        ++mPrj.berechnet;
        mPrj.inhalt = "gerichtet";
        PrjGeandert = true;
    };
    PrjGeandert = false;
    Waehlen("Alt");
    EXPECT_EQ(PrjLaden(), enDateiStatus::Geladen);
    EXPECT_EQ(mPrj.berechnet, 1);
    EXPECT_FALSE(PrjGeandert);
    AllesSpeichern(false);
    EXPECT_EQ(DateiLesen(AppPrjPath + "Alt.Kavel"), alt);
}

TEST_F(PrjDatei, NoAutoSaveInTheMiddleOfALoad)
{
    DateiSchreiben(AppPrjPath + "Alt.Kavel", "Kavel_Projekt:---\nInhalt:alt\n");
    Waehlen("Alt");
    PrjLaden();
    const QByteArray neu = "Kavel_Projekt:---\nInhalt:neu\n";
    DateiSchreiben(AppPrjPath + "Neu.Kavel", neu);
    // The load lets pending events run; a due auto-save must not write then.
    PrjModell.Berechnen = [] {
        PrjGeandert = true;
        AutoSaveTimer = 0;
        TimerAutoSave.Tick();
        AllesSpeichern(false);
    };
    Waehlen("Neu");
    PrjLaden();
    EXPECT_EQ(DateiLesen(AppPrjPath + "Neu.Kavel"), neu);
    // What the load itself marked is no change of the user's.
    EXPECT_FALSE(PrjGeandert);
}

// The copies are the project as it stands and the three before it: three
// steps back, newest first.
TEST_F(PrjDatei, UndoKeepsTheProjectAndThreeStepsNewestFirst)
{
    Offen("Schild");
    for (const char* s : {"a", "b", "c", "d", "e"}) {
        mPrj.inhalt = s;
        PrjSpeichern(true);
    }
    EXPECT_EQ(FilePrjBak[0].value("Inhalt"), QStringLiteral("e"));
    EXPECT_EQ(FilePrjBak[1].value("Inhalt"), QStringLiteral("d"));
    EXPECT_EQ(FilePrjBak[2].value("Inhalt"), QStringLiteral("c"));
    EXPECT_EQ(FilePrjBak[3].value("Inhalt"), QStringLiteral("b"));
    // The same state again takes no copy.
    ZurueckBakErstellen();
    EXPECT_EQ(FilePrjBak[1].value("Inhalt"), QStringLiteral("d"));

    // A change not saved yet: one click takes it back, to the last copy.
    mPrj.inhalt = "ungespeichert";
    PrjGeandert = true;
    ASSERT_TRUE(ZurueckBakHolen());
    EXPECT_EQ(mPrj.inhalt, QStringLiteral("e"));
    // Taken back as a project read is: computed and shown again, and
    // writable once it is in place.
    EXPECT_EQ(mPrj.berechnet, 1);
    EXPECT_FALSE(PrjLaedt);
    EXPECT_TRUE(PrjGeandert);
    // The copy put back stays the newest: it is the project now.
    EXPECT_EQ(FilePrjBak[0].value("Inhalt"), QStringLiteral("e"));
    EXPECT_EQ(FilePrjBak[1].value("Inhalt"), QStringLiteral("d"));
    EXPECT_TRUE(mZurueck);
    // No change since: the next click goes one copy further back.
    ASSERT_TRUE(ZurueckBakHolen());
    EXPECT_EQ(mPrj.inhalt, QStringLiteral("d"));
    EXPECT_EQ(FilePrjBak[0].value("Inhalt"), QStringLiteral("d"));
    EXPECT_TRUE(FilePrjBak[3].isEmpty());
    // A change made after an undo is taken back to the copy put back.
    mPrj.inhalt = "danach";
    PrjGeandert = true;
    ASSERT_TRUE(ZurueckBakHolen());
    EXPECT_EQ(mPrj.inhalt, QStringLiteral("d"));
    ASSERT_TRUE(ZurueckBakHolen());
    EXPECT_EQ(mPrj.inhalt, QStringLiteral("c"));
    ASSERT_TRUE(ZurueckBakHolen());
    EXPECT_EQ(mPrj.inhalt, QStringLiteral("b"));
    EXPECT_FALSE(mZurueck);
    EXPECT_FALSE(ZurueckBakHolen());
    EXPECT_EQ(mPrj.inhalt, QStringLiteral("b"));
}

TEST_F(PrjDatei, UndoCopiesAreIndependentOfTheSource)
{
    FilePrj.set("A", "1");
    ASSERT_TRUE(ZurueckBakAufnehmen());
    FilePrj.set("A", "2");
    EXPECT_EQ(FilePrjBak[0].value("A"), QStringLiteral("1"));
    // Same keys in another order differ.
    FilePrj.clear();
    FilePrj.set("B", "1");
    FilePrj.set("A", "1");
    Dictionary umgekehrt;
    umgekehrt.set("A", "1");
    umgekehrt.set("B", "1");
    EXPECT_FALSE(FilePrj == umgekehrt);
}

TEST_F(PrjDatei, CheckResultSetsTheErrorAndMillingButtons)
{
    struct Fall {
        int fehler;
        bool drvOk;
        bool offen; // a project is open
        bool fehlerBut;
        bool frsBut;
        bool frsMenu;
    };
    const Fall faelle[] = {
        {1, true, true, true, false, false},
        {0, false, true, false, false, true},
        {0, true, true, false, true, true},
        {3, false, true, true, false, false},
        // Without an open project the milling button stays grey.
        {0, true, false, false, false, true},
    };
    for (const auto& f : faelle) {
        bool fehlerBut = !f.fehlerBut, frsBut = !f.frsBut, frsMenu = false;
        QColor farbe;
        Anzeige.FehlerBut = [&](bool e, const QColor& c) {
            fehlerBut = e;
            farbe = c;
        };
        Anzeige.FrsButEnabled = [&](bool e) { frsBut = e; };
        Anzeige.FrsMenuEnable = [&](bool e) { frsMenu = e; };
        ModEingabe::Fehler.clear();
        for (int i = 0; i < f.fehler; ++i)
            ModEingabe::Fehler << QStringLiteral("1 2,3\tFehler");
        ModMaschine::DrvOk = f.drvOk;
        LtzDatei.clear();
        if (f.offen)
            LtzDatei = {{QStringLiteral("/p/"), QStringLiteral("Offen")}};
        LtzDateiIdx = f.offen ? 0 : -1;
        TestErgebnissAnzeigen();
        EXPECT_EQ(fehlerBut, f.fehlerBut) << f.fehler << f.drvOk;
        EXPECT_EQ(farbe, f.fehlerBut ? QColor(255, 128, 64) : QColor(224, 224, 224));
        EXPECT_EQ(frsBut, f.frsBut) << f.fehler << f.drvOk;
        EXPECT_EQ(frsMenu, f.frsMenu) << f.fehler << f.drvOk;
    }
    ModEingabe::Fehler.clear();
    ModMaschine::DrvOk = false;
    LtzDatei.clear();
    LtzDateiIdx = -1;
}

TEST_F(PrjDatei, ForcedSaveOfEverythingWritesAnUnchangedProject)
{
    Offen("Schild");
    mPrj.inhalt = "fest";
    AllesSpeichern(false);
    EXPECT_FALSE(QFile::exists(AppPrjPath + "Schild.Kavel"));
    AllesSpeichern(true);
    EXPECT_EQ(Zeilen(AppPrjPath + "Schild.Kavel"), (QStringList{"Kavel_Projekt:---", "Inhalt:fest", "END----:---"}));
    EXPECT_TRUE(QFile::exists(Dat("Einstellungen.dat")));
}
