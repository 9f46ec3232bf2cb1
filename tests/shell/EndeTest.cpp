// The run log, the closing sequence and the handler of unhandled errors.
#include "ShellUmgebung.h"

#include "link/PtyBoard.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"
#include "model/ClassPrj.h"

#include <QFileInfo>
#include <stdexcept>
#include <system_error>

using namespace ShellTest;

namespace {

class EndeTest : public ShellTest::ShellTest {
protected:
    QString LogDatei() const { return mWurzel + QStringLiteral("/Protokoll.txt"); }

    // `tabelle` as the machine's tool table, a project named on the command
    // line, the window started (which loads the project), everything saved,
    // forced, and the window closed: the tool table's file then.
    QByteArray StartUndEndeMitWerkzeugTabelle(const QByteArray& tabelle)
    {
        EXPECT_TRUE(QDir().mkpath(mProg + QStringLiteral("/Dat")));
        DateiSchreiben(Dat("Werkzeug_1.dat"), tabelle);
        const QString projekt = mWurzel + QStringLiteral("/teil.Kavel");
        ModClass::PrjModellAnbinden();
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
        ModContCls::CPrj->SetGroesseX(50000);
        ModDiverses::FilePrj.clear();
        ModContCls::CPrj->DictErstellen();
        EXPECT_TRUE(ModDiverses::Dict_Speichern(ModDiverses::FilePrj, projekt));
        ModContCls::CPrj.reset();
        mKommando = {QStringLiteral("prog/Kavel"), QStringLiteral("VonKavel"), projekt};
        Kavel::Kavel& k = Starten();
        EXPECT_EQ(ModDiverses::PrjDateiName, projekt);
        ModDiverses::AllesSpeichern(true);
        k.Event_Closing();
        QFile f(Dat("Werkzeug_1.dat"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

TEST_F(EndeTest, RunLogIsWrittenWholeWithAPairOfLinesPerSave)
{
    ModDiverses::PfadeSetzen(mProg);
    ModContCls::Protokoll(QStringLiteral("eins"));
    ModContCls::Protokoll(QString());
    ModContCls::Protokoll(QStringLiteral("Ümlaut"));
    ASSERT_TRUE(ModContCls::ProtokollSpeichern());
    EXPECT_EQ(DateiZeilen(LogDatei()), QStringList({"eins", "", "Ümlaut", "MasStat ", "Close"}));

    ModContCls::ProtokollStat = QStringLiteral("Alarm");
    ModContCls::Protokoll(QStringLiteral("zwei"));
    ASSERT_TRUE(ModContCls::ProtokollSpeichern());
    EXPECT_EQ(DateiZeilen(LogDatei()),
              QStringList({"eins", "", "Ümlaut", "MasStat ", "Close", "zwei", "MasStat Alarm", "Close"}));
    // The list in memory is never emptied by a save.
    EXPECT_EQ(ModContCls::ProtokollDat.size(), 8);
}

TEST_F(EndeTest, RunLogThatCannotBeWrittenIsReportedNotThrown)
{
    ModDiverses::PfadeSetzen(mProg);
    // A folder where the file should be.
    ASSERT_TRUE(QDir().mkpath(LogDatei()));
    bool ok = true;
    EXPECT_NO_THROW(ok = ModContCls::ProtokollSpeichern());
    EXPECT_FALSE(ok);
    // Before the folders are known nothing is written anywhere.
    ModDiverses::AppPath.clear();
    EXPECT_FALSE(ModContCls::ProtokollSpeichern());
}

TEST_F(EndeTest, NormalRunWithoutDriverLeavesExactlyTheseLines)
{
    Kavel::Kavel& k = Starten();
    k.Event_Closing();
    EXPECT_EQ(DateiZeilen(LogDatei()), QStringList({"Start", "/home", mWurzel + "/", "Command : prog/Kavel", "---",
                                                    "MasStat ", "Close"}));
}

TEST_F(EndeTest, ProjectNamedOnTheCommandLineIsLoggedBetweenCommandAndEnd)
{
    mKommando = {QStringLiteral("prog/Kavel"), QStringLiteral("VonKavel"), QStringLiteral("/x/y/part1")};
    Kavel::Kavel& k = Starten();
    k.Event_Closing();
    const QStringList z = DateiZeilen(LogDatei());
    ASSERT_GE(z.size(), 7);
    EXPECT_EQ(z.mid(3, 4), QStringList({"Command : prog/Kavel VonKavel /x/y/part1", "/x/y/", "part1", "---"}));
}

TEST_F(EndeTest, ClosingMarksTheProgramClosingThenSavesThenWritesTheLog)
{
    Kavel::Kavel& k = Starten();
    ModContCls::Cfg.Spr = 1;
    ModDiverses::CfgGeandert = true;
    // The save ends by switching the menu's save button: what is true then?
    bool gespeichert = false;
    bool schliesst = false;
    bool logDa = true;
    ModDiverses::Anzeige.SpeichernButEnabled = [&](bool an) {
        if (an)
            return;
        gespeichert = true;
        schliesst = ModDiverses::KavelClose;
        logDa = QFileInfo::exists(LogDatei());
    };
    k.Event_Closing();
    EXPECT_TRUE(gespeichert);
    EXPECT_TRUE(schliesst) << "waits for the board end before anything is saved";
    EXPECT_FALSE(logDa) << "the log is written after the save";
    EXPECT_TRUE(DateiZeilen(Dat("Einstellungen.dat")).contains(QStringLiteral("Spr:1")));
    EXPECT_EQ(DateiZeilen(LogDatei()).value(-1 + DateiZeilen(LogDatei()).size()), QStringLiteral("Close"));

    // Closing again (the platform may report it twice) does nothing more.
    const int zeilen = ModContCls::ProtokollDat.size();
    k.Event_Closing();
    EXPECT_EQ(ModContCls::ProtokollDat.size(), zeilen);
}

TEST_F(EndeTest, FailingSaveNeitherStopsTheLogNorTheClose)
{
    Kavel::Kavel& k = Starten();
    // The settings file cannot be replaced: a folder stands in its place.
    ASSERT_TRUE(QFile::remove(Dat("Einstellungen.dat")));
    ASSERT_TRUE(QDir().mkpath(Dat("Einstellungen.dat")));
    ModDiverses::CfgGeandert = true;
    EXPECT_NO_THROW(k.Event_Closing());
    EXPECT_TRUE(ModDiverses::CfgGeandert) << "the change stays marked";
    EXPECT_FALSE(mMeldungen.isEmpty()) << "the user is told";
    EXPECT_EQ(DateiZeilen(LogDatei()).value(DateiZeilen(LogDatei()).size() - 1), QStringLiteral("Close"));
}

TEST_F(EndeTest, FailingLogWriteDoesNotStopTheClose)
{
    Kavel::Kavel& k = Starten();
    ASSERT_TRUE(QDir().mkpath(LogDatei()));
    ModDiverses::CfgGeandert = true;
    EXPECT_NO_THROW(k.Event_Closing());
    EXPECT_TRUE(ModDiverses::KavelClose);
    EXPECT_FALSE(ModDiverses::CfgGeandert) << "the save before it went through";
}

// ---- the machine is stopped first, on a real serial line ----

class EndeMitBoard : public EndeTest {
protected:
    void TearDown() override
    {
        ModMaschine::RS232().Schliessen();
        ModMaschine::MaschineLaeuft(false);
        ModMaschine::CDrv.reset();
        ModMaschine::DevOrdner = QStringLiteral("/dev/");
        EndeTest::TearDown();
    }
    // Starts the program with a machine on the board's driver, its port open
    // on the pseudo-terminal.
    void MitBoardStarten()
    {
        ASSERT_TRUE(mBoard.Ok());
        Starten();
        ASSERT_TRUE(ModContCls::CMas);
        ModContCls::CMas->TreiberWaehlen(1);
        ASSERT_TRUE(ModMaschine::CDrv);
        auto& port = ModMaschine::RS232();
        port.Einstellungen(14, 0, 3, 2);
        port.Geraet(mBoard.SlavePfad());
        ASSERT_TRUE(port.Verbinden());
        // What the board has received by the time the save runs.
        ModDiverses::CfgGeandert = true;
        ModDiverses::Anzeige.SpeichernButEnabled = [this](bool an) {
            if (an)
                return;
            PtyBoard::Laufen(50);
            mBeimSpeichern = mBoard.Bytes;
            mPortBeimSpeichern = ModMaschine::RS232().IstOffen();
        };
    }
    PtyBoard mBoard;
    QList<int> mBeimSpeichern{-1};
    bool mPortBeimSpeichern = true;
};

TEST_F(EndeMitBoard, ClosingStopsTheBoardBeforeSaving)
{
    MitBoardStarten();
    mFenster->Event_Closing();
    EXPECT_EQ(mBeimSpeichern, QList<int>({133})) << "emergency stop only, before the save";
    EXPECT_FALSE(mPortBeimSpeichern);
    EXPECT_EQ(DateiZeilen(LogDatei()).value(DateiZeilen(LogDatei()).size() - 1), QStringLiteral("Close"));
}

TEST_F(EndeMitBoard, ClosingDuringARunParksBeforeTheEmergencyStop)
{
    MitBoardStarten();
    ModMaschine::MaschineLaeuft(true);
    mFenster->Event_Closing();
    EXPECT_EQ(mBeimSpeichern, QList<int>({128, 133}));
}

TEST_F(EndeMitBoard, UnhandledErrorStopsTheBoard)
{
    MitBoardStarten();
    App::Beenden = [] {};
    App::Event_UnhandledException(1, QStringLiteral("x"), {});
    PtyBoard::LaufenBis([&] { return !mBoard.Bytes.isEmpty(); }, 2000);
    EXPECT_EQ(mBoard.Bytes, QList<int>({133}));
    EXPECT_FALSE(ModMaschine::RS232().IstOffen());
}

// The start-up tests the connection two seconds after the window is up.
TEST_F(EndeMitBoard, ConnectionTestFollowsTwoSecondsAfterTheStartUp)
{
    ASSERT_TRUE(mBoard.Ok());
    ModMaschine::DevOrdner = mBoard.DevOrdnerMitLink();
    QDir().mkpath(mProg + "/Dat");
    DateiSchreiben(Dat("Maschine_1.dat"), "Kavel_Maschine:---\nDrv:1\nCmN:ttyUSB0\nEND----:---\n");
    QElapsedTimer uhr;
    uhr.start();
    Starten();
    ASSERT_TRUE(ModMaschine::CDrv) << "driver 1 makes the board's driver";
    EXPECT_FALSE(ModContCls::ProtokollDat.contains(QStringLiteral("VerbTest")));
    ASSERT_TRUE(WarteBis([] { return ModContCls::ProtokollDat.contains(QStringLiteral("VerbTest")); }, 6000));
    EXPECT_GE(uhr.elapsed(), 1900);
    ASSERT_TRUE(PtyBoard::LaufenBis([&] { return mBoard.Bytes.contains(133); }, 3000));
}

// ---- unhandled errors ----

TEST_F(EndeTest, UnhandledErrorIsLoggedWithItsStackAndEndsTheProgram)
{
    Starten();
    int beendet = 0;
    App::Beenden = [&] { ++beendet; };
    EXPECT_FALSE(App::Event_UnhandledException(7, QStringLiteral("kaputt"), {"f1", "f2"}));
    EXPECT_EQ(beendet, 1);
    EXPECT_TRUE(ModDiverses::KavelClose) << "waits for the board end";
    // The error and its stack are written at once, before anything else
    // runs; then the window's closing sequence (what changed kept, as at
    // every forced end) writes the log again to its end.
    const QStringList z = DateiZeilen(LogDatei());
    const QStringList fehler{"RuntimeErr 7 kaputt", "Stack f1", "Stack f2", "MasStat ", "Close"};
    const qsizetype bei = z.indexOf(fehler[0]);
    ASSERT_GE(bei, 0) << z.join(" | ").toStdString();
    EXPECT_EQ(z.mid(bei, fehler.size()), fehler);
    EXPECT_EQ(z.last(), QStringLiteral("Close"));
    EXPECT_EQ(z.first(), QStringLiteral("Start"));
}

// An error nothing handled ends the program as every forced end does: what
// changed is kept (here the settings, saved into their file) before the run
// log is written to its end.
TEST_F(EndeTest, AnUnhandledErrorKeepsWhatChanged)
{
    Starten();
    App::Beenden = [] {};
    ModContCls::Cfg.Spr = 1;
    ModDiverses::CfgGeandert = true;
    App::FehlerBehandeln(std::make_exception_ptr(std::runtime_error("Bruch")));
    EXPECT_TRUE(DateiZeilen(Dat("Einstellungen.dat")).contains(QStringLiteral("Spr:1")));
    EXPECT_FALSE(ModDiverses::CfgGeandert);
    EXPECT_EQ(DateiZeilen(LogDatei()).value(-1 + DateiZeilen(LogDatei()).size()), QStringLiteral("Close"));
}

TEST_F(EndeTest, ErrorWithoutStackAddsNoStackLines)
{
    ModDiverses::PfadeSetzen(mProg);
    App::Beenden = [] {};
    App::Event_UnhandledException(0, QStringLiteral("leer"), {});
    EXPECT_EQ(DateiZeilen(LogDatei()), QStringList({"RuntimeErr 0 leer", "MasStat ", "Close"}));
}

TEST_F(EndeTest, ErrorObjectsGiveTheirNumberAndMessage)
{
    ModDiverses::PfadeSetzen(mProg);
    App::Beenden = [] {};
    App::FehlerBehandeln(std::make_exception_ptr(std::system_error(std::make_error_code(std::errc::permission_denied))));
    App::FehlerBehandeln(std::make_exception_ptr(std::runtime_error("Bruch")));
    App::FehlerBehandeln(std::make_exception_ptr(42));
    QStringList fehler;
    for (const QString& z : std::as_const(ModContCls::ProtokollDat))
        if (z.startsWith(QStringLiteral("RuntimeErr")))
            fehler << z;
    ASSERT_EQ(fehler.size(), 3);
    EXPECT_TRUE(fehler[0].startsWith(QStringLiteral("RuntimeErr 13 "))) << fehler[0].toStdString();
    EXPECT_EQ(fehler[1], QStringLiteral("RuntimeErr 0 Bruch"));
    EXPECT_TRUE(fehler[2].startsWith(QStringLiteral("RuntimeErr 0 "))) << fehler[2].toStdString();
    // The handler notes where it was called from.
    EXPECT_TRUE(std::any_of(ModContCls::ProtokollDat.begin(), ModContCls::ProtokollDat.end(),
                            [](const QString& z) { return z.startsWith(QStringLiteral("Stack ")); }));
}

TEST_F(EndeTest, ErrorInsideTheHandlerDoesNotRecurse)
{
    ModDiverses::PfadeSetzen(mProg);
    int beendet = 0;
    App::Beenden = [&] {
        ++beendet;
        // Ending fails with another error that reaches the handler again.
        App::Event_UnhandledException(2, QStringLiteral("zweiter"), {});
    };
    App::Event_UnhandledException(1, QStringLiteral("erster"), {});
    EXPECT_EQ(beendet, 1);
    EXPECT_FALSE(ModContCls::ProtokollDat.contains(QStringLiteral("RuntimeErr 2 zweiter")));
    // Afterwards the handler works again.
    App::Event_UnhandledException(3, QStringLiteral("dritter"), {});
    EXPECT_EQ(beendet, 2);
}

TEST_F(EndeTest, LogWriteFailingInTheHandlerStillEndsTheProgram)
{
    ModDiverses::PfadeSetzen(mProg);
    ASSERT_TRUE(QDir().mkpath(LogDatei()));
    int beendet = 0;
    App::Beenden = [&] { ++beendet; };
    App::Event_UnhandledException(5, QStringLiteral("x"), {});
    EXPECT_EQ(beendet, 1);
}

}

namespace {

// A tool table of fewer tools than the program writes, its laser's radius
// the one the default spot gives: the start that loads a project, a forced
// save of everything and the close leave its file byte for byte.
TEST_F(EndeTest, AToolTableThatNothingChangedStaysAsItIs)
{
    const QByteArray tabelle = TestHilfe::DreiWerkzeuge().replace("\nW3_Rad:0\n", "\nW3_Rad:5\n");
    EXPECT_EQ(StartUndEndeMitWerkzeugTabelle(tabelle), tabelle);
    EXPECT_TRUE(mMeldungen.filter(QStringLiteral("Werkzeug_1.dat")).isEmpty()) << mMeldungen.join(u'|').toStdString();
}

// The same table with the laser's radius of 0, which the spot replaces: one
// message names the file and the key, and the table is written with the
// radius the laser has.
TEST_F(EndeTest, AToolTableWithAReplacedValueIsNamedAndWritten)
{
    const QStringList z = QString::fromUtf8(StartUndEndeMitWerkzeugTabelle(TestHilfe::DreiWerkzeuge())).split(u'\n');
    const QStringList meldungen = mMeldungen.filter(QStringLiteral("Werkzeug_1.dat"));
    ASSERT_EQ(meldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("W3_Rad"))) << meldungen[0].toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("W3_Rad:5")));
    EXPECT_TRUE(z.contains(QStringLiteral("Wkz_End_50:---")));
}

}
