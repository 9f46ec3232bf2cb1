// The run's steps against a scripted board on a pseudo-terminal: start and
// its refusals, the next-entry step, sending in acknowledged pairs, the
// waits, the tool change, the tool-length check, spindle and coolant, end,
// error state, pause, continue and cancel, and the tool data a section ends
// with.
#include "common/WieReturn.h"
#include "FraesenUmgebung.h"
#include "link/MiniBoard.h"
#include "pages/milling/FraesenTakt.h"

#include <QElapsedTimer>
#include <QFile>
#include <chrono>
#include <thread>
#include <QStackedWidget>

using namespace ModMaschine;

class LaufTest : public FraesenTest {
protected:
    void SetUp() override
    {
        FraesenTest::SetUp();
        ASSERT_TRUE(board.Ok());
        drv = std::make_shared<ModClass::ClassCncKavel>();
        CDrv = drv;
        auto& p = RS232();
        p.Schliessen();
        ASSERT_TRUE(p.Einstellungen(14, 0, 3, 2));
        p.Geraet(board.SlavePfad());
        ASSERT_TRUE(p.Verbinden());
        DrvOk = true;
        mRefOk = true;
        M_RefOk = {true, true, true};
        // The machine stands where it was last told.
        M_LetztPosUnbekannt = {false, false, false};
        // A harmless report keeps the link's watchdog content.
        board.Berichten("%L:0,0,0\r");
        w3 = Werkzeug(3);
        w5 = Werkzeug(5);
    }
    void TearDown() override
    {
        board.Berichten({});
        FraesenTest::TearDown();
    }

    void Zustellen(int ms = 60) { PtyBoard::Laufen(ms); }

    // Command lines the board received, without the empty line after "~".
    QStringList Zeilen() const
    {
        QStringList z = board.Zeilen;
        z.removeAll(QString());
        return z;
    }

    // A run in state 1 over the given entries, without the pacing.
    void Eintraege(const QStringList& e)
    {
        DrvBef = e;
        F_DrvBefIdx = 0;
        F_Status = 1;
    }

    // Path 0 with tool 3 and lists of the given lengths, as "P,0" names it.
    std::shared_ptr<ModClass::ClassPfad> JobPfad(int32_t tasche, int32_t schrupp, int32_t schlicht)
    {
        auto p = Pfad(3, tasche, schrupp, schlicht);
        seite->ClsFrsPfad.push_back(p);
        return p;
    }

    MiniBoard board;
    std::shared_ptr<ModClass::ClassCncKavel> drv;
    std::shared_ptr<ModClass::ClassWkz> w3, w5;
};

// ---- start ----

TEST_F(LaufTest, StartIsRefusedWithoutSendingAnything)
{
    struct Fall {
        const char* name;
        std::function<void()> stellen;
        QString meldung;
    };
    // The name tells the kind of tool: tool 3's as a laser.
    const auto alsLaser = [this] {
        const int32_t typ = w3->WkzTyp();
        w3->SetWkzTyp(6);
        const QString name = w3->Name();
        w3->SetWkzTyp(typ);
        return name;
    };
    const Fall faelle[] = {
        {"link down", [] { DrvOk = false; }, "ACHTUNG !|Maschine nicht Bereit !"},
        {"not homed", [] { mRefOk = false; }, "ACHTUNG !|Maschine nicht Bereit !"},
        {"nothing to mill", [] { DrvBef = QStringList({"N,0", "W,3", "P,0", "E,0", "L,0"}); },
         "ACHTUNG !|Nichts zu fräsen !"},
        {"emergency stop", [] { CEing->NotStop(1); }, "Alarm !|Maschine nicht Bereit !\n\nNotstop gedrückt !"},
        {"drive alarm", [] { CEing->DrvAlarm(1); }, "Alarm !|Maschine nicht Bereit !\n\nStörung vom Antrieb !"},
        // A new tool's speed until its slider is moved: the spindle would be
        // switched on at 0 and the run would wait for it for ever.
        {"cutter at 0 %",
         [this] {
             masch->CMotFrs->DrehzMinUpm = 0;
             w3->DrehzUpm = 0;
         },
         "ACHTUNG !|Drehzahl 0 % !\n" + Werkzeug(3)->Name() + "\n\nDrehzahl auf der Werkzeug-Seite einstellen."},
        // So would a laser at 0 % power, which stands where it was without
        // burning.
        {"laser at 0 %",
         [this] {
             w3->SetWkzTyp(6);
             masch->CMotLaser->DrehzMinUpm = 0;
             w3->DrehzUpm = 0;
         },
         "ACHTUNG !|Leistung 0 % !\n" + alsLaser() + "\n\nLeistung auf der Werkzeug-Seite einstellen."},
    };
    const int32_t typ = w3->WkzTyp();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        w3->SetWkzTyp(typ);
        masch->CMotFrs->DrehzMinUpm = 5000;
        w3->DrehzUpm = 20000;
        DrvOk = true;
        mRefOk = true;
        M_RefOk = {true, true, true};
        CEing = std::make_shared<ModClass::ClassEing>();
        DrvBef = QStringList({"N,0", "W,3", "P,0", "F,2", "E,0", "L,0"});
        AnzahlPosGefraest = 12;
        board.Zeilen.clear();
        Meldungen.clear();
        f.stellen();
        seite->F_Starten();
        Zustellen(20);
        EXPECT_EQ(Meldungen, QStringList({f.meldung}));
        EXPECT_TRUE(Zeilen().isEmpty());
        EXPECT_EQ(F_Status, 0);
        EXPECT_FALSE(seite->LaufAktiv());
        EXPECT_FALSE(seite->ThreadFraesen->Laeuft());
        EXPECT_EQ(AnzahlPosGefraest, 12);
    }
}

TEST_F(LaufTest, StartResetsTheRunAndStartsThePacing)
{
    DrvBef = QStringList({"F,2"});
    AnzahlPosGefraest = 12;
    seite->LetztWkzNr = 4;
    LetztNutzNr = 2;
    F_DrvBefIdx = 3;
    LaufFehler = true;
    seite->F_Starten();
    EXPECT_TRUE(Meldungen.isEmpty());
    EXPECT_EQ(F_Status, 1);
    EXPECT_EQ(AnzahlPosGefraest, 0);
    EXPECT_EQ(seite->LetztWkzNr, -1);
    EXPECT_EQ(LetztNutzNr, -1);
    EXPECT_EQ(F_DrvBefIdx, 0);
    EXPECT_FALSE(LaufFehler);
    EXPECT_TRUE(seite->LaufAktiv());
    EXPECT_TRUE(seite->ThreadFraesen->Laeuft());
    // A second start while the run is on changes nothing.
    F_DrvBefIdx = 1;
    seite->F_Starten();
    EXPECT_EQ(F_DrvBefIdx, 1);
    seite->F_Beenden(0);
    EXPECT_FALSE(seite->ThreadFraesen->Laeuft());
}

TEST_F(LaufTest, KeysOfTheRunStates)
{
    const std::pair<int64_t, const char*> faelle[] = {{0, "Aus"},      {1, "Bef"},    {2, "Pos"},
                                                      {3, "WarteStart"}, {4, "Pause"}, {5, "Fehler"},
                                                      {6, "WarteIdle"}, {7, ""},      {-1, ""}};
    for (const auto& [status, key] : faelle) {
        F_Status = status;
        EXPECT_EQ(seite->ThreadFraesen_Run(), QString(key)) << status;
    }
}

// ---- next entry ----

TEST_F(LaufTest, EntriesThatNameNothingEndTheRun)
{
    auto ohneWkz = Pfad(0, 0, 0, 1);
    ohneWkz->CWkz.reset();
    const QStringList faelle[] = {
        {"N,1"}, {"N,x"}, {"P,1"}, {"P,-1"}, {"W,51"}, {"W,"}, {"F,0"}, {"S,1"}, {"N,0", "P,0", "F,3"}, {"P,2"},
    };
    for (const QStringList& f : faelle) {
        SCOPED_TRACE(f.join(' ').toStdString());
        seite->ClsFrsPfad.clear();
        JobPfad(1, 1, 1);
        seite->ClsFrsPfad.push_back(nullptr);
        seite->ClsFrsPfad.push_back(ohneWkz);
        CFrsPfad.reset();
        board.Zeilen.clear();
        ModContCls::ProtokollDat.clear();
        Eintraege(f);
        EXPECT_FALSE(seite->F_VerarbeiteBef());
        EXPECT_EQ(F_Status, 5);
        EXPECT_EQ(ModContCls::ProtokollDat.last(), "Bef ungültig " + f.last());
        Zustellen(10);
        EXPECT_TRUE(Zeilen().isEmpty());
    }
}

TEST_F(LaufTest, CommandStepSelectsCopyPathAndList)
{
    Kopie(60000, 0);
    auto p = JobPfad(1, 3, 1);
    p->ClsFrsBahnSchrupp->PosIdx = 2;
    QMap<int32_t, QStringList> labels;
    seite->Seiten.FrsPosNutzPfad = [&](int32_t i, const QString& t) { labels[i] << t; };
    Eintraege({"N,1", "X,4", "N,1", "P,0", "F,1", "L,0"});
    EXPECT_TRUE(seite->F_VerarbeiteBef());
    EXPECT_EQ(F_Status, 2);
    EXPECT_EQ(CFrsNutzen, prj->ClsNutz[1]);
    EXPECT_EQ(CFrsPfad, p);
    EXPECT_EQ(CFrsWkz, w3);
    EXPECT_EQ(ClsFrsDat, p->ClsFrsBahnSchrupp);
    EXPECT_EQ(ClsFrsDat->PosIdx, 0);
    EXPECT_TRUE(MaschineLaeuft());
    // The unknown letter is skipped. The counters wait for the board to
    // report a position on a move of the copy and path.
    EXPECT_TRUE(labels.isEmpty());
    EXPECT_EQ(ModContCls::ProtokollDat, QStringList({"Nutzen 1", "Nutzen 1", "Pfad 0", "Fräsen Start"}));

    F_Status = 1;
    EXPECT_TRUE(seite->F_VerarbeiteBef());
    EXPECT_TRUE(ImProtokoll("Fräsen Fertig"));
    EXPECT_EQ(F_Status, 1);
    EXPECT_FALSE(seite->F_VerarbeiteBef());
    EXPECT_EQ(F_Status, 0);
}

TEST_F(LaufTest, PathFeedsAreScaledInSinglePrecision)
{
    struct Fall {
        int32_t vorschXY, zProz, pfadProz, neckProz;
        const char* liste;
        int32_t xy, z;
    };
    const Fall faelle[] = {
        {10001, 50, 50, 0, "F,1", 5000, 2500},
        // 0.9 in single precision lies below 0.9: 10 x 0.9 gives 8, not 9.
        {10, 100, 90, 0, "F,1", 8, 89},
        {20000, 50, 110, 0, "F,1", 22000, 11000},
        // A neck's finishing runs at its finishing feed; roughing keeps the path's.
        {10000, 50, 90, 50, "F,2", 4499, 2249},
        {10000, 50, 90, 50, "F,1", 8999, 4499},
        {10000, 50, 90, -1, "F,2", 8999, 4499},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.xy);
        seite->ClsFrsPfad.clear();
        prj->ClsPfad.clear();
        auto p = JobPfad(0, 1, 1);
        p->WkzVorschubProz = f.pfadProz;
        p->IstSpezFkt = f.neckProz != 0 ? 3 : 0;
        const int32_t neck = f.neckProz;
        ModClass::PrjSeiten.GHVorschSchlichten = nullptr;
        if (neck > 0)
            ModClass::PrjSeiten.GHVorschSchlichten = [neck] { return neck; };
        w3->VorschXY = f.vorschXY;
        w3->VorschZProz = f.zProz;
        Eintraege({"N,0", "P,0", f.liste});
        ASSERT_TRUE(seite->F_VerarbeiteBef());
        EXPECT_EQ(drv->VorschXY, f.xy);
        EXPECT_EQ(drv->VorschZ, f.z);
    }
}

// ---- sending in pairs ----

class SendenTest : public LaufTest {
protected:
    void SetUp() override
    {
        LaufTest::SetUp();
        // The board holds its acknowledgements until the test gives them.
        board.Antwort = [](const QString&) { return QByteArray(); };
        auto p = JobPfad(0, 0, 3);
        CFrsPrj = prj;
        CFrsNutzen = prj->ClsNutz[0];
        CFrsWkz = w3;
        CFrsPfad = p;
        ClsFrsDat = p->ClsFrsBahnSchlicht;
        MaschineLaeuft(true);
        F_Status = 2;
    }
    int32_t Positionen() const { return int32_t(Zeilen().filter(QRegularExpression("^%")).size()); }
};

TEST_F(SendenTest, TwoLinesAtATimeAndTheNextPairOnlyWhenBothAreAcknowledged)
{
    EXPECT_TRUE(seite->F_PosSenden());
    Zustellen();
    EXPECT_EQ(Positionen(), 2);
    EXPECT_EQ(BefImPuffer, 2);
    EXPECT_EQ(AnzahlPosGefraest, 2);

    // One line still open: a poll, nothing more.
    board.Senden("&\r");
    Zustellen();
    EXPECT_TRUE(seite->F_PosSenden());
    Zustellen();
    EXPECT_EQ(Positionen(), 2);
    EXPECT_EQ(F_Status, 2);

    board.Senden("&\r");
    Zustellen();
    EXPECT_TRUE(seite->F_PosSenden());
    Zustellen();
    EXPECT_EQ(Positionen(), 3);
    EXPECT_EQ(F_Status, 6);
    EXPECT_EQ(AnzahlPosGefraest, 3);
}

TEST_F(SendenTest, TheNextPairGoesOutOnTheAcknowledgementsBeforeTheirLineEnds)
{
    EXPECT_TRUE(seite->F_PosSenden());
    board.Senden("&\r\n&");
    Zustellen();
    EXPECT_EQ(BefImPuffer, 0);
    EXPECT_TRUE(seite->F_PosSenden());
    Zustellen();
    EXPECT_EQ(Positionen(), 3);
    // The line end that follows counts for nothing.
    board.Senden("\r\n");
    Zustellen();
    EXPECT_EQ(BefImPuffer, 1);
}

TEST_F(SendenTest, PausedClosingOrStoppedSendsNothing)
{
    F_Status = 4;
    EXPECT_TRUE(seite->F_PosSenden());
    F_Status = 2;
    ModDiverses::KavelClose = true;
    EXPECT_TRUE(seite->F_PosSenden());
    EXPECT_EQ(F_Status, 0);
    ModDiverses::KavelClose = false;
    F_Status = 2;
    mMaschStatus = MasAlarm;
    EXPECT_FALSE(seite->F_PosSenden());
    mMaschStatus = MasAbgebrochen;
    EXPECT_FALSE(seite->F_PosSenden());
    Zustellen();
    EXPECT_EQ(Positionen(), 0);
}

TEST_F(SendenTest, RefusedLineStopsTheSendingAtOnce)
{
    EXPECT_TRUE(seite->F_PosSenden());
    board.Senden("!E2 %X1\r&\r&\r&\r");
    Zustellen();
    // More answers than lines: the count of open lines stays at 0.
    EXPECT_EQ(BefImPuffer, 0);
    EXPECT_TRUE(LaufFehler);
    EXPECT_FALSE(seite->F_PosSenden());
    EXPECT_FALSE(seite->F_WarteAufIdle());
    Zustellen();
    EXPECT_EQ(Positionen(), 2);
}

// The program held up (a busy computer, the whole machine paused) while the
// answers to the run's last lines lay unread: that is no lost answer, and the
// run goes on once they are read. A board that stays silent about a line
// while the program can listen still ends the link past the limit.
TEST_F(SendenTest, AHoldUpOfTheProgramIsNoLostAnswer)
{
    EXPECT_TRUE(seite->F_PosSenden());
    Zustellen();
    ASSERT_EQ(BefImPuffer, 2);
    // The board reports standing idle after the lines were written; the run
    // has sent its last pair and waits for the machine to stand.
    board.Senden("/I\r");
    Zustellen();
    ASSERT_EQ(MaschStatus(), MasIdle);
    F_Status = 6;
    EXPECT_TRUE(seite->F_WarteAufIdle());
    // The answers come while the program is held up past the limit.
    board.Senden("&\r&\r");
    std::this_thread::sleep_for(std::chrono::milliseconds(QuittungMs + FraesenTakt::FristMs + 500));
    EXPECT_TRUE(seite->F_WarteAufIdle());
    EXPECT_TRUE(DrvOk) << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_FALSE(ImProtokoll("Verbindung unterbrochen WarteIdle"));
    Zustellen();
    EXPECT_EQ(BefImPuffer, 0);
    board.Senden("/I\r");
    Zustellen();
    EXPECT_TRUE(seite->F_WarteAufIdle());
    EXPECT_EQ(F_Status, 1) << "the run ends as milled";

    // The next lines' answers never come: lost, within the limit and the
    // board's one extra period.
    F_Status = 2;
    MaschineLaeuft(true);
    ClsFrsDat->PosIdx = 0;
    EXPECT_TRUE(seite->F_PosSenden());
    Zustellen();
    ASSERT_GE(BefImPuffer, 1);
    board.Senden("/I\r");
    Zustellen();
    F_Status = 6;
    QElapsedTimer uhr;
    uhr.start();
    while (DrvOk && uhr.elapsed() < 4 * QuittungMs) {
        seite->F_WarteAufIdle();
        board.Senden("/I\r");
        Zustellen(100);
    }
    EXPECT_FALSE(DrvOk) << "a lost answer kept the run waiting";
    EXPECT_TRUE(ImProtokoll("Verbindung unterbrochen WarteIdle"));
}

TEST_F(LaufTest, WaitUntilIdle)
{
    struct Fall {
        const char* name;
        bool fehler;
        ModMaschine::enMasStat status;
        int32_t offen;
        bool berichtNachAck;
        bool ergebnis;
        int64_t neu;
    };
    const Fall faelle[] = {
        {"idle, reported after the last acknowledgement", false, MasIdle, 0, true, true, 1},
        {"idle report older than the last acknowledgement", false, MasIdle, 0, false, true, 6},
        {"line still open", false, MasIdle, 1, true, true, 6},
        {"running", false, MasLaeuft, 0, true, true, 6},
        {"alarm", false, MasAlarm, 0, true, false, 6},
        {"aborted", false, MasAbgebrochen, 0, true, false, 6},
        {"refused line", true, MasIdle, 0, true, false, 6},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        F_Status = 6;
        mMaschineLaeuft = true;
        LaufFehler = f.fehler;
        mMaschStatus = f.status;
        BefImPuffer = f.offen;
        ModClass::ClassCncKavel::MeldungenBeiAck = 10;
        ModClass::ClassCncKavel::AlleMeldungen = f.berichtNachAck ? 11 : 10;
        EXPECT_EQ(seite->F_WarteAufIdle(), f.ergebnis);
        EXPECT_EQ(F_Status, f.neu);
        EXPECT_EQ(MaschineLaeuft(), f.neu != 1);
    }
}

// ---- waiting for the start ----

TEST_F(LaufTest, StartWaitByButtonInputOrExternally)
{
    CFrsWkz = w3;
    F_Status = 3;
    // By button, not pressed: nothing asked, nothing sent.
    EXPECT_TRUE(seite->F_WarteAufStart());
    EXPECT_TRUE(Meldungen.isEmpty());
    // Pressed, question cancelled.
    seite->PerMausStarten = true;
    Antworten = {false};
    EXPECT_TRUE(seite->F_WarteAufStart());
    EXPECT_FALSE(seite->PerMausStarten);
    EXPECT_EQ(Meldungen, QStringList({"ACHTUNG !|Spindel Eingeschaltet ?"}));
    Zustellen(20);
    EXPECT_TRUE(Zeilen().isEmpty());
    // Pressed and confirmed: spindle, then coolant; the speed is not there yet.
    seite->PerMausStarten = true;
    EXPECT_TRUE(seite->F_WarteAufStart());
    EXPECT_EQ(Zeilen(), QStringList({">P100", ">K1"}));
    EXPECT_EQ(F_Status, 3);
    // Speed reached: running.
    CEing->DrehzOk(1);
    EXPECT_TRUE(seite->F_WarteAufStart());
    EXPECT_EQ(F_Status, 1);
    EXPECT_EQ(seite->FrsModus(), 3);

    // A laser tool is asked about the laser.
    auto laser = Werkzeug(9, 6);
    CFrsWkz = laser;
    masch->StartLasMit = 0;
    CEing->DrehzOk(0);
    F_Status = 3;
    seite->PerMausStarten = true;
    Meldungen.clear();
    Antworten = {false};
    seite->F_WarteAufStart();
    EXPECT_EQ(Meldungen, QStringList({"ACHTUNG !|Laser Eingeschaltet ?"}));

    // External start: the board's inputs alone decide.
    CFrsWkz = w3;
    masch->StartFrsMit = 2;
    CEing->DrehzOk(1);
    board.Zeilen.clear();
    Meldungen.clear();
    seite->FrsModus(9);
    F_Status = 3;
    EXPECT_TRUE(seite->F_WarteAufStart());
    EXPECT_EQ(F_Status, 1);
    EXPECT_TRUE(Meldungen.isEmpty());
    EXPECT_TRUE(Zeilen().isEmpty());
}

TEST_F(LaufTest, StartWaitWithoutToolCorrection)
{
    w3->SetKorrektur(0);
    CFrsWkz = w3;
    masch->StartFrsMit = 1;
    F_Status = 3;
    // Cycle start with a tool that was never measured: drives off, message,
    // the wait goes on.
    CEing->CycleStart(1);
    EXPECT_TRUE(seite->F_WarteAufStart());
    EXPECT_EQ(Meldungen, QStringList({"ACHTUNG !|Werkzeug-Korrektur fehlt !"}));
    EXPECT_EQ(Zeilen(), QStringList({">K0", ">P0"}));
    EXPECT_EQ(F_Status, 3);
    // The spindle runs although the tool is not measured: the step fails.
    CEing->CycleStart(0);
    CEing->FrsMotIstEin(1);
    board.Zeilen.clear();
    EXPECT_FALSE(seite->F_WarteAufStart());
    EXPECT_EQ(Zeilen(), QStringList({">K0", ">P0", ">P0", ">K0"}));
}

// ---- tool change ----

class WechselTest : public LaufTest {
protected:
    void SetUp() override
    {
        LaufTest::SetUp();
        masch->CMotFrs->HochlaufDauer = 3;
        masch->CMotFrs->PwmFreq = 8;
        M_LetzterMotor = 0;
        M_LetztesWkz = 3;
        OverrideDrehzProz = 80;
        w5->DrehzUpm = 15000;
    }
    QString Maschinendatei() const
    {
        QFile f(dat.path() + "/Maschine_1.dat");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

TEST_F(WechselTest, ChangedToolIsSetUpAndTheRunWaitsForTheStart)
{
    masch->CMotFrs->KorTyp = 0;
    Eintraege({"W,5"});
    EXPECT_TRUE(seite->F_VerarbeiteBef());
    Zustellen();
    EXPECT_EQ(Meldungen, QStringList({"ACHTUNG !|Das Werkzeug wurde gewechselt.\nWerkzeugkorrektur erforderlich !"}));
    EXPECT_EQ(Zeilen(), QStringList({"$T0", "$H3", "$M25,100", "$F8", "$?"}));
    // Both overrides back to 100 %: feed, then speed.
    EXPECT_EQ(board.Bytes, QList<int>({144, 152}));
    EXPECT_EQ(FrsMotGesendet, 0);
    // The speed override is relative to the commanded speed: back to 100 %.
    EXPECT_EQ(OverrideDrehzProz, 100);
    EXPECT_EQ(M_LetztesWkz, 5);
    EXPECT_TRUE(Maschinendatei().contains("LMo:0"));
    EXPECT_TRUE(Maschinendatei().contains("LWz:5"));
    EXPECT_EQ(F_Status, 3);
    EXPECT_EQ(seite->LetztWkzNr, 5);
    EXPECT_EQ(CFrsWkz, w5);
    EXPECT_EQ(seite->FrsModus(), 9);
    EXPECT_EQ(seite->PageFrsMenu->currentIndex(), 1);
    EXPECT_EQ(ModContCls::ProtokollDat, QStringList({"WkzWech 5", "WarteAufStart"}));
}

TEST_F(WechselTest, NoticeOnlyForANewToolWhoseDriveAlwaysNeedsACorrection)
{
    struct Fall {
        int32_t korTyp;
        int32_t letztesWkz;
        bool hinweis;
    };
    for (const Fall& f : {Fall{1, 3, false}, Fall{0, 5, false}, Fall{0, 3, true}}) {
        masch->CMotFrs->KorTyp = f.korTyp;
        M_LetztesWkz = f.letztesWkz;
        Meldungen.clear();
        Eintraege({"W,5"});
        EXPECT_TRUE(seite->F_VerarbeiteBef());
        EXPECT_EQ(Meldungen.size(), f.hinweis ? 1 : 0) << f.korTyp << " " << f.letztesWkz;
    }
}

TEST_F(WechselTest, OtherMotorIsAskedForOrRefusedWithAMagazine)
{
    M_LetzterMotor = 2;
    // Cancelled: the run fails before anything is sent.
    Antworten = {false};
    Eintraege({"W,5"});
    EXPECT_FALSE(seite->F_VerarbeiteBef());
    EXPECT_EQ(F_Status, 5);
    EXPECT_EQ(Meldungen, QStringList({"MOTOR-WECHSEL|Spindel einsetzen !"}));
    Zustellen(20);
    EXPECT_TRUE(Zeilen().isEmpty());
    EXPECT_EQ(M_LetzterMotor, 2);

    // Confirmed: the motor is taken over.
    Meldungen.clear();
    Eintraege({"W,5"});
    EXPECT_TRUE(seite->F_VerarbeiteBef());
    EXPECT_EQ(M_LetzterMotor, 0);
    EXPECT_TRUE(Maschinendatei().contains("LMo:0"));

    // With a magazine a motor change is refused.
    M_LetzterMotor = 2;
    ModContCls::CWW->Typ = 1;
    Meldungen.clear();
    board.Zeilen.clear();
    board.Bytes.clear();
    Eintraege({"W,5"});
    EXPECT_FALSE(seite->F_VerarbeiteBef());
    EXPECT_EQ(Meldungen, QStringList({"ACHTUNG !|Motorwechsel bei Werkzeugechsler\nnicht möglich !"}));
    Zustellen(20);
    EXPECT_TRUE(Zeilen().isEmpty());
    EXPECT_TRUE(board.Bytes.isEmpty());
}

TEST_F(WechselTest, ExternalStartSwitchesSpindleAndCoolantOn)
{
    masch->StartFrsMit = 2;
    Eintraege({"W,5"});
    EXPECT_TRUE(seite->F_VerarbeiteBef());
    EXPECT_EQ(Zeilen().mid(5), QStringList({">P75", ">K1"}));
}

TEST_F(WechselTest, RefusedMotorSetUpFailsTheChangeAndTheLastDriveIsUnknown)
{
    FrsMotGesendet = 1;
    board.Antwort = [this](const QString& z) {
        return z == "$?" ? QByteArray("!E16 $M\r") : board.StandardAntwort(z);
    };
    Eintraege({"W,5"});
    EXPECT_FALSE(seite->F_VerarbeiteBef());
    EXPECT_EQ(F_Status, 5);
    EXPECT_EQ(FrsMotGesendet, -1);

    // A drive that went through stays known until the link goes down.
    board.Antwort = [this](const QString& z) { return board.StandardAntwort(z); };
    Eintraege({"W,5"});
    EXPECT_TRUE(seite->F_VerarbeiteBef());
    EXPECT_EQ(FrsMotGesendet, 0);
    SetDrvOk(false);
    EXPECT_EQ(FrsMotGesendet, -1);
}

// ---- end, error state ----

TEST_F(LaufTest, EndSwitchesEverythingOffAndPutsTheToolAway)
{
    // A line of the run is still unanswered: the end drops it (abort) before
    // anything goes off, so Z is written again before the sideways move.
    struct Fall {
        const char* name;
        int32_t magazin;
        bool laser;
        bool link;
        QStringList zeilen;
        QList<int> bytes;
        int32_t offen; // lines unanswered afterwards
    };
    const Fall faelle[] = {
        {"no magazine", 0, false, true, {">K0", ">P0", "%ZE", "%X50Y5E"}, {130}, 0},
        {"laser tool", 0, true, true, {">A", ">K0", ">P0", "%ZE", "%X50Y5E"}, {130}, 0},
        {"magazine", 1, false, true, {">K0", ">P0", "%ZE"}, {130}, 0},
        // Nothing is sent, and nothing forgotten: the port's closing does.
        {"link down", 0, true, false, {}, {}, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModContCls::CWW->Typ = f.magazin;
        CFrsWkz = f.laser ? Werkzeug(9, 6) : w3;
        DrvOk = f.link;
        M_LetztPos = {0, 0, 0};
        M_LetztPosUnbekannt = {false, false, false};
        board.Zeilen.clear();
        DrvBef = QStringList({"F,2"});
        seite->F_Starten();
        DrvOk = f.link;
        F_Status = 2;
        BefImPuffer = 1;
        MaschineLaeuft(true);
        seite->FrsModus(3);
        board.Bytes.clear();
        seite->F_Beenden(0);
        Zustellen(80);
        EXPECT_EQ(Zeilen(), f.zeilen);
        EXPECT_EQ(board.Bytes, f.bytes);
        EXPECT_EQ(F_Status, 0);
        EXPECT_EQ(BefImPuffer, f.offen);
        EXPECT_FALSE(MaschineLaeuft());
        EXPECT_FALSE(seite->LaufAktiv());
        EXPECT_FALSE(seite->ThreadFraesen->Laeuft());
        EXPECT_EQ(seite->FrsModus(), 0);
    }
}

TEST_F(LaufTest, EndInsideAWaitSendsOnceTheWaitIsOver)
{
    CFrsWkz = w3;
    ModContCls::CWW->Typ = 1;
    DrvBef = QStringList({"F,2"});
    seite->F_Starten();
    QTimer::singleShot(0, [this] { seite->F_Beenden(0); });
    Yield();
    // The run owns the machine until its end has switched the drives off.
    EXPECT_TRUE(seite->LaufAktiv());
    EXPECT_TRUE(Zeilen().isEmpty());
    Zustellen(80);
    EXPECT_EQ(Zeilen(), QStringList({">K0", ">P0"}));
    EXPECT_FALSE(seite->LaufAktiv());
}

TEST_F(LaufTest, ErrorStateSwitchesDrivesOffOnceAndLeavesTheRunToTheOperator)
{
    // The board refuses the positions of a list and stands.
    board.Antwort = [this](const QString& z) {
        return z.startsWith("%X") ? QByteArray("!E3 Alarm\r/I\r") : board.StandardAntwort(z);
    };
    CFrsWkz = w3;
    auto p = JobPfad(0, 0, 6);
    prj->ClsNutz[0]->XP = 0;
    seite->FrsModus(3);
    DrvBef = QStringList({"N,0", "P,0", "F,2", "E,0", "L,0"});
    seite->F_Starten();
    ASSERT_TRUE(seite->ThreadFraesen->Laeuft());
    EXPECT_TRUE(PtyBoard::LaufenBis([this] { return ImProtokoll("UsInterf Fehler"); }, 3000));
    Zustellen(200);
    EXPECT_EQ(ModContCls::ProtokollDat.count("UsInterf Fehler"), 1);
    EXPECT_EQ(F_Status, 5);
    EXPECT_FALSE(seite->ThreadFraesen->Laeuft());
    EXPECT_TRUE(seite->LaufAktiv());
    EXPECT_EQ(seite->FrsModus(), 3);
    // Two lines were on their way when the refusal came; none followed.
    const QStringList z = Zeilen();
    EXPECT_EQ(z.filter(QRegularExpression("^%")).size(), 2);
    EXPECT_EQ(z.mid(z.size() - 2), QStringList({">P0", ">K0"}));
    (void)p;
    // The operator ends the run.
    seite->F_Beenden(0);
    EXPECT_EQ(seite->FrsModus(), 0);
    EXPECT_FALSE(seite->LaufAktiv());
}

TEST_F(LaufTest, LinkLossEndsTheRunWithoutSending)
{
    CFrsWkz = w3;
    DrvBef = QStringList({"F,2"});
    seite->F_Starten();
    F_Status = 4;
    seite->FrsModus(8);
    board.Zeilen.clear();
    // Once the program has let go of the terminal, the board's own reports
    // would come back as its echo.
    board.Berichten({});
    SetDrvOk(false);
    EXPECT_FALSE(seite->LaufAktiv());
    EXPECT_FALSE(seite->ThreadFraesen->Laeuft());
    EXPECT_EQ(F_Status, 0);
    EXPECT_EQ(seite->FrsModus(), 0);
    Zustellen(40);
    EXPECT_TRUE(Zeilen().isEmpty()) << Zeilen().join(" | ").toStdString();
}

// ---- pause, continue, cancel ----

TEST_F(LaufTest, PauseContinueAndCancel)
{
    CFrsWkz = w3;
    // An abort leaves the board standing.
    board.ByteEmpfangen = [this](int b) {
        if (b == 130 || b == 133)
            board.Senden("/I\r");
    };
    // Held by the board: cycle start first, then park.
    mMaschStatus = MasGestoppt;
    seite->ParkenStarten();
    Zustellen(20);
    EXPECT_EQ(board.Bytes, QList<int>({132, 128}));
    EXPECT_EQ(seite->FrsModus(), 8);

    // Continue does nothing unless paused.
    board.Bytes.clear();
    F_Status = 2;
    seite->ParkenWeiter();
    F_Status = 4;
    masch->StartFrsMit = 1;
    seite->ParkenWeiter();
    Zustellen(20);
    EXPECT_TRUE(board.Bytes.isEmpty());
    CEing->CycleStart(1);
    seite->ParkenWeiter();
    Zustellen(20);
    EXPECT_EQ(board.Bytes, QList<int>({129}));
    EXPECT_EQ(seite->FrsModus(), 3);

    // By button: only on the answer OK.
    masch->StartFrsMit = 0;
    board.Bytes.clear();
    Antworten = {false, true};
    seite->ParkenWeiter();
    seite->ParkenWeiter();
    Zustellen(20);
    EXPECT_EQ(board.Bytes, QList<int>({129}));
    EXPECT_EQ(Meldungen, QStringList({"ACHTUNG !|Spindel Eingeschaltet ?", "ACHTUNG !|Spindel Eingeschaltet ?"}));

    // Cancel answered no: nothing; yes: abort, end, markers away.
    DrvBef = QStringList({"F,2"});
    seite->F_Starten();
    F_Status = 4;
    board.Bytes.clear();
    Meldungen.clear();
    Antworten = {false};
    seite->ParkenGanzAbbrechen();
    EXPECT_TRUE(seite->LaufAktiv());
    seite->ParkenGanzAbbrechen();
    Zustellen(80);
    EXPECT_EQ(Meldungen, QStringList({"ACHTUNG !|Bearbeitung Abbrechen ?", "ACHTUNG !|Bearbeitung Abbrechen ?"}));
    EXPECT_EQ(board.Bytes, QList<int>({130}));
    EXPECT_FALSE(seite->LaufAktiv());
    EXPECT_EQ(seite->FrsModus(), 11);
    EXPECT_EQ(seite->OvalTeil->x(), -20000);
    EXPECT_EQ(seite->OvalNutz->x(), -20000);
}

// ---- tool length ----

TEST_F(LaufTest, ToolLengthAgainstMaterialAndTravel)
{
    // Retract 2 mm, material 10 mm, Z travel 80 mm.
    struct Fall {
        int32_t kor, tiefe;
        bool ok;
    };
    const Fall faelle[] = {{12100, 0, false}, {12101, 0, true}, {20000, 70000, true}, {20000, 70001, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kor);
        w3->SetKorrektur(f.kor);
        w3->MaxPrjFrsTiefe = f.tiefe;
        Meldungen.clear();
        board.Zeilen.clear();
        EXPECT_EQ(seite->WkzKorTesten(3), f.ok);
        EXPECT_EQ(Meldungen, f.ok ? QStringList() : QStringList({"ACHTUNG !|Material zu hoch oder\nWerkzeug zu kurz !"}));
        Zustellen(10);
        EXPECT_TRUE(Zeilen().isEmpty());
    }
    w3->SetKorrektur(0);
    CFrsWkz = w3;
    Meldungen.clear();
    EXPECT_FALSE(seite->WkzKorTesten(3));
    EXPECT_EQ(Meldungen, QStringList({"ACHTUNG !|Werkzeug-Korrektur fehlt !"}));
    EXPECT_EQ(Zeilen(), QStringList({">K0", ">P0"}));

    // Every used tool before a run with a magazine; the first refusal names
    // its tool.
    Meldungen.clear();
    for (const auto& w : ModContCls::ClsWkz)
        w->Verwendet = false;
    EXPECT_TRUE(seite->WkzKorWwTesten());
    EXPECT_TRUE(Meldungen.isEmpty());
    w3->Verwendet = true;
    w5->Verwendet = true;
    w5->SetKorrektur(100);
    EXPECT_FALSE(seite->WkzKorWwTesten());
    EXPECT_EQ(Meldungen, QStringList({"ACHTUNG !|Werkzeug-Korrektur fehlt !\nWerkzeug " + w3->Name()}));
    w3->SetKorrektur(20000);
    Meldungen.clear();
    EXPECT_FALSE(seite->WkzKorWwTesten());
    EXPECT_EQ(Meldungen,
              QStringList({"ACHTUNG !|Material zu hoch oder\nWerkzeug zu kurz !\nWerkzeug " + w5->Name()}));
}

// ---- the tool data a section ends with ----

TEST_F(LaufTest, ChangedFeedAndSpeedAreOfferedToTheTool)
{
    struct Fall {
        const char* name;
        int32_t vorschXY, zProz, override, drehzProz;
        QList<bool> antworten;
        QStringList meldungen;
        int32_t neuXY, neuUpm;
    };
    const QString frage = "\n\nIm Projekt abspeichern ?";
    const Fall faelle[] = {
        {"unchanged", 20000, 50, 100, 100, {}, {}, 20000, 20000},
        {"feed 80 %", 20000, 50, 80, 100, {true},
         {"Vorschub wurde verändert !|Von : \n100 %   XY 20.0  Z 10.0 mm/Sek\nNach : \n80 %   XY 16.0  Z 8.0 mm/Sek" + frage},
         16000, 20000},
        // 10005 x 0.9 is 9004.5; with 0.9 held in single precision it is
        // just below and gives 9004.
        {"single-precision factor", 10005, 100, 90, 100, {true},
         {"Vorschub wurde verändert !|Von : \n100 %   XY 10.0  Z 10.0 mm/Sek\nNach : \n90 %   XY 9.0  Z 9.0 mm/Sek" + frage},
         9004, 20000},
        {"speed only, feed kept", 20000, 50, 110, 50, {false, true},
         {"Vorschub wurde verändert !|Von : \n100 %   XY 20.0  Z 10.0 mm/Sek\nNach : \n110 %   XY 22.0  Z 11.0 mm/Sek" + frage,
          "Drehzahl wurde verändert !|Von : \n100 %   20000 1/min\nNach : \n50 %   10000 1/min" + frage},
         20000, 10000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        w3->VorschXY = f.vorschXY;
        w3->VorschZProz = f.zProz;
        w3->DrehzUpm = 20000;
        CFrsWkz = w3;
        seite->LetztWkzNr = 3;
        OverrideVorschProz = f.override;
        seite->NeueOverrideDrehzProz = f.drehzProz;
        ModDiverses::WkzGeandert = false;
        Meldungen.clear();
        Antworten = f.antworten;
        seite->WkzDatenGeandert();
        EXPECT_EQ(Meldungen, f.meldungen);
        EXPECT_EQ(w3->VorschXY, f.neuXY);
        EXPECT_EQ(w3->DrehzUpm, f.neuUpm);
        // What was taken over is saved at once.
        EXPECT_FALSE(ModDiverses::WkzGeandert);
    }
    EXPECT_TRUE(QFile::exists(dat.path() + "/Werkzeug_1.dat"));

    // Z below 100 micrometres per second is raised to 100.
    w3->VorschXY = 1500;
    w3->VorschZProz = 5;
    w3->DrehzUpm = 20000;
    OverrideVorschProz = 50;
    seite->NeueOverrideDrehzProz = 100;
    Meldungen.clear();
    Antworten = {false};
    seite->WkzDatenGeandert();
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_TRUE(Meldungen[0].endsWith("50 %   XY .8  Z .1 mm/Sek" + frage)) << Meldungen[0].toStdString();

    // English, piece by piece.
    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    w3->VorschXY = 20000;
    w3->VorschZProz = 50;
    OverrideVorschProz = 80;
    seite->NeueOverrideDrehzProz = 50;
    Meldungen.clear();
    Antworten = {false, false};
    seite->WkzDatenGeandert();
    EXPECT_EQ(Meldungen,
              QStringList({"Feed rate was changed !|From : \n100 %   XY 20.0  Z 10.0 mm/sec\nTo : \n80 %   XY 16.0  Z 8.0 "
                           "mm/sec\n\nSave in project ?",
                           "Speed rate was changed !|From : \n100 %   20000 RPM\nTo : \n50 %   10000 RPM\n\nSave in project ?"}));
    ModContCls::Cfg.Spr = 0;
    ModEingabe::SpracheText();

    // A run that changed no tool asks nothing and saves nothing.
    seite->LetztWkzNr = -1;
    ModDiverses::WkzGeandert = true;
    Meldungen.clear();
    seite->WkzDatenGeandert();
    EXPECT_TRUE(Meldungen.isEmpty());
    EXPECT_TRUE(ModDiverses::WkzGeandert);
    ModDiverses::WkzGeandert = false;
}


// Taking the turned values over writes over the tool's own: Return at the
// questions, a key pressed without reading, keeps those.
TEST_F(LaufTest, ReturnKeepsTheToolsFeedAndSpeed)
{
    w3->VorschXY = 20000;
    w3->VorschZProz = 50;
    w3->DrehzUpm = 20000;
    CFrsWkz = w3;
    seite->LetztWkzNr = 3;
    OverrideVorschProz = 80;
    seite->NeueOverrideDrehzProz = 50;
    ModDiverses::WkzGeandert = false;
    QStringList texte;
    ModDiverses::MsgAntwort = TestHilfe::WieReturn(&texte);
    seite->WkzDatenGeandert();
    ASSERT_EQ(texte.size(), 2);
    for (const QString& t : texte)
        EXPECT_TRUE(t.endsWith(QStringLiteral("Im Projekt abspeichern ? → BEIBEHALTEN"))) << t.toStdString();
    EXPECT_EQ(w3->VorschXY, 20000);
    EXPECT_EQ(w3->DrehzUpm, 20000);
    EXPECT_FALSE(ModDiverses::WkzGeandert);
}

TEST_F(LaufTest, SpeedQuestionOnlyForAnOverrideThatReallyChanged)
{
    // 650 1/min on a spindle whose maximum was raised to 24000: the tool
    // stands at 2 % of the maximum, the board's override at 100 %.
    masch->CMotFrs->DrehzMinUpm = 0;
    masch->CMotFrs->DrehzMaxUpm = 24000;
    w3->DrehzUpm = 650;
    CFrsWkz = w3;
    seite->LetztWkzNr = 3;
    OverrideVorschProz = 100;
    struct Fall {
        int32_t override;
        QStringList meldungen;
        int32_t neuUpm; // after the action button
    };
    const QString frage = "\n\nIm Projekt abspeichern ?";
    const Fall faelle[] = {
        {100, {}, 650},
        {120, {"Drehzahl wurde verändert !|Von : \n100 %   650 1/min\nNach : \n120 %   780 1/min" + frage}, 780},
        {50, {"Drehzahl wurde verändert !|Von : \n100 %   650 1/min\nNach : \n50 %   325 1/min" + frage}, 325},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.override);
        w3->DrehzUpm = 650;
        seite->NeueOverrideDrehzProz = f.override;
        Meldungen.clear();
        Antworten = {true};
        seite->WkzDatenGeandert();
        EXPECT_EQ(Meldungen, f.meldungen);
        EXPECT_EQ(w3->DrehzUpm, f.neuUpm);
    }
    // The position panel's line: the tool's speed under the override, not
    // the drive's maximum times the tool's rounded share of it.
    w3->DrehzUpm = 650;
    OverrideDrehzProz = 100;
    EXPECT_EQ(w3->DrehzUpmOverride(OverrideDrehzProz), 650);
    EXPECT_EQ(w3->DrehzUpmOverride(200), 1300);
    masch->CMotFrs->DrehzMinUpm = 500;
    EXPECT_EQ(w3->DrehzUpmOverride(50), 500) << "held within the drive's range";
}

// ---- machine to project ----

TEST_F(LaufTest, MachinePositionBackToTheCopysProjectPoint)
{
    prj->SetGroesseX(100000);
    prj->SetGroesseY(50000);
    ModDiverses::NutzOfsX = {0, 50000, 100000, 0};
    ModDiverses::NutzOfsY = {0, 0, 50000, 100000};
    prj->MatPos = {30000, 20000};
    masch->CMotFrs->Offset = {1500, -700};
    CFrsWkz = w3;
    auto nutz = std::make_shared<ModClass::ClassNutzen>();
    nutz->XP = 120000;
    nutz->YP = 40000;
    CFrsNutzen = nutz;
    for (int32_t r = 0; r < 4; ++r) {
        for (auto [px, py] : {std::pair{10000, 0}, {10000, 5000}, {-300, 42000}}) {
            SCOPED_TRACE(QString("%1: %2, %3").arg(r).arg(px).arg(py).toStdString());
            nutz->Dreh = r;
            int32_t mx = 0, my = 0;
            nutz->PosPrjToMasch(px, py, mx, my);
            M_Pos = {mx + prj->MatPos[0] + 1500, my + prj->MatPos[1] - 700, 999};
            int32_t x = -1, y = -1;
            seite->PosMaschToPrj(x, y);
            EXPECT_EQ(x, px);
            EXPECT_EQ(y, py);
        }
    }
    nutz->Dreh = 5;
    int32_t x = 7, y = 8;
    seite->PosMaschToPrj(x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
}

// ---- pacing ----

TEST_F(LaufTest, NoStepInsideAMessageBoxOrAWait)
{
    int schritte = 0;
    auto schritt = seite->ThreadFraesen->Schritt;
    seite->ThreadFraesen->Schritt = [&] {
        ++schritte;
        return schritt();
    };
    // Paused: every step is a plain look at the state.
    F_Status = 4;
    seite->ThreadFraesen->Start();
    ASSERT_TRUE(PtyBoard::LaufenBis([&] { return schritte >= 2; }));

    // While a wait for the board runs the event loop, no step starts.
    int imWarten = -1;
    QTimer::singleShot(0, [&] {
        const int vorher = schritte;
        EventsMSek(120);
        imWarten = schritte - vorher;
    });
    ASSERT_TRUE(PtyBoard::LaufenBis([&] { return imWarten >= 0; }));
    EXPECT_EQ(imWarten, 0);

    // A step that shows a message box is not entered again while it is open.
    CFrsWkz = w3;
    F_Status = 3;
    seite->PerMausStarten = true;
    int imKasten = -1;
    ModDiverses::MsgAntwort = [&](QMessageBox&) -> QAbstractButton* {
        const int vorher = schritte;
        PtyBoard::Laufen(120);
        imKasten = schritte - vorher;
        return nullptr;
    };
    ASSERT_TRUE(PtyBoard::LaufenBis([&] { return imKasten >= 0; }));
    EXPECT_EQ(imKasten, 0);
    // Afterwards the stepping goes on.
    const int danach = schritte;
    EXPECT_TRUE(PtyBoard::LaufenBis([&] { return schritte > danach; }));
    seite->ThreadFraesen->Stop();
}
