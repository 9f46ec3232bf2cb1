// Change flags, the auto-save countdown on a hand clock, and saving everything.
#include "DatenFixture.h"

using namespace ModDiverses;

class AutoSave : public TestDaten::DatenTest {
protected:
    void SetUp() override
    {
        DatenTest::SetUp();
        Anzeige.SpeichernButEnabled = [this](bool e) { mSpeichernBut.push_back(e); };
        CfgLaden();
        QFile::remove(CfgPfad());
    }
    QString CfgPfad() const { return Dat(QStringLiteral("Einstellungen.dat")); }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            TimerAutoSave.Tick();
    }
    std::vector<bool> mSpeichernBut;
};

TEST_F(AutoSave, EveryFlagArmsTheCountdownOnlyTheProjectFlagTheSaveButton)
{
    GeaendertFlag* flags[] = {&CfgGeandert, &MaschGeandert, &WkzGeandert, &WkzKorGeandert};
    for (GeaendertFlag* f : flags) {
        TimerAutoSave.Enabled(false);
        AutoSaveTimer = 300;
        *f = true;
        EXPECT_TRUE(*f);
        EXPECT_EQ(AutoSaveTimer, AutoSaveTicks);
        EXPECT_TRUE(TimerAutoSave.Enabled());
        *f = false;
    }
    EXPECT_TRUE(mSpeichernBut.empty());

    AutoSaveTimer = 300;
    PrjGeandert = true;
    EXPECT_EQ(mSpeichernBut, std::vector<bool>{true});
    EXPECT_EQ(AutoSaveTimer, AutoSaveTicks);
    // Clearing a flag neither stops nor resets the countdown.
    Ticks(5);
    PrjGeandert = false;
    EXPECT_EQ(mSpeichernBut, (std::vector<bool>{true, false}));
    EXPECT_EQ(AutoSaveTimer, AutoSaveTicks - 5);
    EXPECT_TRUE(TimerAutoSave.Enabled());
}

TEST_F(AutoSave, SavesTwelveHundredTicksAfterTheLastChange)
{
    CfgGeandert = true;
    Ticks(1000);
    MaschGeandert = true; // no machine installed: nothing to write for it
    Ticks(1200);
    EXPECT_FALSE(QFile::exists(CfgPfad()));
    EXPECT_TRUE(TimerAutoSave.Enabled());
    Ticks(1);
    EXPECT_TRUE(QFile::exists(CfgPfad()));
    EXPECT_FALSE(CfgGeandert);
    EXPECT_FALSE(TimerAutoSave.Enabled());
    // The next change starts a fresh countdown.
    CfgGeandert = true;
    EXPECT_TRUE(TimerAutoSave.Enabled());
    EXPECT_EQ(AutoSaveTimer, AutoSaveTicks);
}

TEST_F(AutoSave, CtrlSHeldSavesOnTheNextTickAndStopsTheTimer)
{
    CfgGeandert = true;
    KeyState::TasteSetzen(1, true); // S alone does nothing
    Ticks(3);
    EXPECT_FALSE(QFile::exists(CfgPfad()));
    KeyState::TasteSetzen(59, true);
    Ticks(1);
    EXPECT_TRUE(QFile::exists(CfgPfad()));
    EXPECT_FALSE(TimerAutoSave.Enabled());
}

TEST_F(AutoSave, WaitsWhileAProjectIsBeingLoaded)
{
    CfgGeandert = true;
    AutoSaveTimer = 0;
    PrjLaedt = true;
    Ticks(5);
    EXPECT_FALSE(QFile::exists(CfgPfad()));
    EXPECT_TRUE(TimerAutoSave.Enabled());
    PrjLaedt = false;
    Ticks(1);
    EXPECT_TRUE(QFile::exists(CfgPfad()));
}

TEST_F(AutoSave, RealTimerTicksEveryHundredMilliseconds)
{
    // The program's own clock: a repeating QTimer owned by the timer object.
    ClassAutoSave eigener;
    EXPECT_FALSE(eigener.Enabled());
    AutoSaveTimer = AutoSaveTicks;
    eigener.Enabled(true);
    EXPECT_TRUE(eigener.Enabled());
    PauseMSek(350);
    EXPECT_LT(AutoSaveTimer, AutoSaveTicks);
    EXPECT_GT(AutoSaveTimer, 0);
    eigener.Enabled(false);
    EXPECT_FALSE(eigener.Enabled());
}

TEST_F(AutoSave, AllesSpeichernWritesWhatIsFlaggedOrEverythingWhenForced)
{
    TestDaten::MaschineAnlegen(1);
    const QString mas = Dat("Maschine_2.dat"), wkz = Dat("Werkzeug_2.dat"), kor = Dat("Wkz_Kor_2.dat");

    AllesSpeichern(false);
    for (const QString& p : {mas, wkz, kor, CfgPfad()})
        EXPECT_FALSE(QFile::exists(p)) << p.toStdString();
    EXPECT_EQ(mSpeichernBut.back(), false);

    AllesSpeichern(true);
    EXPECT_TRUE(QFile::exists(mas));
    EXPECT_TRUE(QFile::exists(wkz));
    EXPECT_TRUE(QFile::exists(CfgPfad()));
    EXPECT_FALSE(QFile::exists(kor)); // corrections only when flagged

    WkzKorGeandert = true;
    AllesSpeichern(false);
    EXPECT_TRUE(QFile::exists(kor));
}

TEST_F(AutoSave, AFailedFileDoesNotStopTheOthersAndKeepsItsFlag)
{
    TestDaten::MaschineAnlegen(0);
    // A folder where the machine file belongs makes its write fail.
    QDir().mkpath(Dat("Maschine_1.dat"));
    MaschGeandert = true;
    CfgGeandert = true;
    AllesSpeichern(false);
    EXPECT_TRUE(MaschGeandert);
    EXPECT_TRUE(QFile::exists(CfgPfad()));
    EXPECT_FALSE(CfgGeandert);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("Maschine_1.dat")));
}

TEST_F(AutoSave, ProjectWithoutFileNameIsNotWrittenButTheButtonIsStillDisabled)
{
    bool geschrieben = false;
    PrjModell.Vorhanden = [] { return true; };
    PrjModell.DictErstellen = [&] {
        geschrieben = true;
        FilePrj.clear();
        FilePrj.set("Kavel_Projekt", "---");
    };
    PrjGeandert = true;
    AllesSpeichern(false);
    EXPECT_FALSE(geschrieben);
    EXPECT_TRUE(PrjGeandert);
    EXPECT_EQ(mSpeichernBut.back(), false);
}
