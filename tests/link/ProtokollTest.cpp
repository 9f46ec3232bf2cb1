// Line protocol of the board driver on a real pseudo-terminal: move lines,
// framing of received lines, reply kinds, the count of unanswered lines and
// the waits.
#include "LinkFixture.h"

#include <chrono>
#include <thread>


using namespace ModMaschine;

// ---- move lines ----

struct MoveFall {
    const char* name;
    bool referenziert;
    std::array<int32_t, 3> letzt;  // M_LetztPos before
    int32_t letztVorsch;
    int32_t vXY, vZ;
    int32_t x, y, z, mode;
    const char* zeile;  // expected line without CR; "" = nothing written
    // The commanded position is not known to be where the machine is (after
    // a connection test, an abort, an alarm).
    bool unbekannt = false;
};

class MoveLine : public LinkTest, public ::testing::WithParamInterface<MoveFall> {};

TEST_P(MoveLine, WritesTheBytesOfTheLine)
{
    const MoveFall& f = GetParam();
    board.Antwort = [](const QString&) { return QByteArray(); };
    if (f.referenziert) {
        SetDrvOk(true);
        RefOk(true);
    }
    M_LetztPos = f.letzt;
    M_LetztPosUnbekannt.fill(f.unbekannt);
    drv->LetztVorsch = f.letztVorsch;
    drv->Vorschub(f.vXY, f.vZ);
    EXPECT_TRUE(drv->Pos(f.x, f.y, f.z, f.mode, true));
    PtyBoard::Laufen(30);
    QByteArray erwartet(f.zeile);
    if (!erwartet.isEmpty())
        erwartet.append('\r');
    EXPECT_EQ(board.Alles, erwartet);
    EXPECT_EQ(BefImPuffer, erwartet.isEmpty() ? 0 : 1);
}

constexpr int32_t N = PosNichtGesetzt;
INSTANTIATE_TEST_SUITE_P(
    Kavel, MoveLine,
    ::testing::Values(
        MoveFall{"ReferencedRapid", true, {0, 0, 0}, N, 0, 0, 12500, 40000, N, 1, "%X12.5Y40E"},
        MoveFall{"UnreferencedFirstFeedZ", false, {0, 0, 0}, N, 8000, 5000, N, N, -2000, 0, "%TZ-2F5.0"},
        MoveFall{"FeedUnchanged", true, {0, 0, 0}, 4000, 4000, 2000, N, 10000, N, 0, "%Y10"},
        MoveFall{"ZWithXTakesSmallerFeed", false, {0, 0, 0}, N, 8000, 2500, 1000, N, -500, 0, "%TX1Z-.5F2.5"},
        MoveFall{"OnlyChangedAxes", false, {1000, 2000, 3000}, N, 0, 0, 1000, 2500, 3000, 1, "%TY2.5E"},
        MoveFall{"UnknownModeAddsNothing", false, {0, 0, 0}, N, 0, 0, 1234, N, N, 5, "%TX1.23"},
        MoveFall{"NothingChanged", false, {1000, 2000, 3000}, N, 0, 0, 1000, 2000, 3000, 1, ""},
        MoveFall{"NoAxisGiven", false, {0, 0, 0}, N, 0, 0, N, N, N, 0, ""},
        MoveFall{"MoveToZeroWhereTheMachineWasCommanded", false, {0, 0, 0}, N, 0, 0, 0, 0, 0, 1, ""},
        // The machine may stand anywhere: every axis named is written, also
        // to the value last commanded.
        MoveFall{"EveryNamedAxisWhenUnknown", false, {1000, 2000, 3000}, N, 0, 0, 1000, N, 3000, 1, "%TX1Z3E", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkTest, MoveKeepsFeedModalAndRemembersAxes)
{
    board.Antwort = [](const QString&) { return QByteArray(); };
    drv->LetztVorsch = PosNichtGesetzt;
    drv->Vorschub(3000, 1000);
    EXPECT_TRUE(drv->Pos(5000, N, N, 0, true));
    EXPECT_TRUE(drv->Pos(6000, N, N, 1, true));  // rapid leaves the feed
    EXPECT_TRUE(drv->Pos(7000, N, N, 0, true));
    PtyBoard::Laufen(30);
    EXPECT_EQ(board.Zeilen, QStringList({"%TX5F3.0", "%TX6E", "%TX7"}));
    EXPECT_EQ(M_LetztPos[0], 7000);
    EXPECT_EQ(MaschStatus(), MasLaeuft);
    EXPECT_EQ(BefImPuffer, 3);
}

TEST_F(LinkTest, NothingToSendLeavesStateAlone)
{
    M_LetztPosUnbekannt = {false, false, false};
    IstAufFixPos = true;
    EXPECT_TRUE(drv->Pos(0, 0, 0, 1, true));
    EXPECT_EQ(MaschStatus(), MasIdle);
    EXPECT_TRUE(IstAufFixPos);
}

TEST_F(LinkTest, ClosedPortWritesNothingAndCountsNothing)
{
    RS232().Schliessen();
    EXPECT_FALSE(drv->Pos(5000, N, N, 1, true));
    EXPECT_EQ(BefImPuffer, 0);
    // The board was never told: the next move repeats the axis.
    EXPECT_EQ(M_LetztPos[0], 0);
    EXPECT_FALSE(drv->SendenWarte("?", 100, false));
    EXPECT_FALSE(drv->Kuehlung(1));
    EXPECT_EQ(BefImPuffer, 0);
    drv->ParkenStart();  // single bytes on a closed port: nothing happens
    drv->Empfangen();
}

// ---- receiving ----

TEST_F(LinkTest, CrLfGivesOneLineAndEachCallTakesOne)
{
    BefImPuffer = 3;
    board.Senden("&\r\n&\r&\r");
    PtyBoard::Laufen(30);
    // The data event handles one line per call and is raised again while
    // bytes remain.
    PtyBoard::LaufenBis([] { return BefImPuffer == 0; }, 1000);
    EXPECT_EQ(BefImPuffer, 0);
    EXPECT_EQ(RsEmpfang, 1);
}

TEST_F(LinkTest, OneDataEventHandlesEveryLineThatCame)
{
    BefImPuffer = 1;
    board.Senden("%M:1,2,3\r/R\r&\r<X1\r%M:4,5,6\r%M:7");
    // No event runs meanwhile: the lines wait in the device.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    RS232().Poll();
    EXPECT_EQ(M_Pos, (std::array<int32_t, 3>{4000, 5000, 6000}));
    EXPECT_EQ(MaschStatus(), MasLaeuft);
    EXPECT_EQ(BefImPuffer, 0);
    EXPECT_EQ(CEing->Ref(0), 1);
    EXPECT_EQ(ModClass::ClassCncKavel::EmpfZeile(), "%M:7");
}

TEST_F(LinkTest, WaitsSeeWhatPassedWithinOneDataEvent)
{
    // An alarm that the board lifts again in the same data still fails the
    // wait.
    MaschStatus(MasLaeuft);
    board.Spaeter(50, [this] { board.Senden("/A\r%M:1,2,3\r/I\r"); });
    EXPECT_FALSE(drv->WarteBisMaschSteht());
    EXPECT_TRUE(ImProtokoll("WarteMaschSteht Error/Alarm"));
    EXPECT_EQ(MaschStatus(), MasIdle);

    // The first answer after a command decides its wait, also when another
    // one follows at once.
    board.Antwort = [](const QString&) { return QByteArray("&\r!E9\r"); };
    EXPECT_TRUE(drv->SendenWarteOk(">K1"));
    board.Antwort = [](const QString&) { return QByteArray("!E9\r&\r"); };
    EXPECT_FALSE(drv->SendenWarteOk(">K1"));
    EXPECT_FALSE(drv->SendenWarte(">11", 500, false));
    EXPECT_TRUE(ImProtokoll(">SW Error"));
}

TEST_F(LinkTest, PartialLineIsCompletedLaterButGoesWithItsConnection)
{
    board.Senden("%M:1.5");
    Zustellen();
    EXPECT_EQ(ModClass::ClassCncKavel::EmpfZeile(), "%M:1.5");
    board.Senden(",2,3\r%M:4");
    Zustellen();
    EXPECT_EQ(M_Pos, (std::array<int32_t, 3>{1500, 2000, 3000}));
    EXPECT_EQ(ModClass::ClassCncKavel::EmpfZeile(), "%M:4");
    // The board starts its lines afresh on a new connection: the half line
    // is not kept for it.
    RS232().Schliessen();
    EXPECT_TRUE(ModClass::ClassCncKavel::EmpfZeile().isEmpty());
}

TEST_F(LinkTest, HighBytesAreDroppedOrLogged)
{
    BefImPuffer = 2;
    QByteArray b("%M:1");
    b.append(char(200));
    b.append(char(140));
    b.append(",2,3\r");
    board.Senden(b);
    Zustellen();
    EXPECT_EQ(M_Pos, (std::array<int32_t, 3>{1000, 2000, 3000}));
    EXPECT_TRUE(ImProtokoll("<D 2 {56}"));
    EXPECT_EQ(ModContCls::ProtokollDat.size(), 1);
}

TEST_F(LinkTest, ReplyKinds)
{
    BefImPuffer = 2;
    board.Senden("!E12\r");
    Zustellen();
    EXPECT_EQ(BefImPuffer, 1);
    EXPECT_EQ(FehlerText, "!E12");
    EXPECT_EQ(RsEmpfang, -1);
    EXPECT_TRUE(ImProtokoll("<! 1 !E12"));

    RsEmpfang = 0;
    board.Senden("$L2000\r$\r");
    Zustellen();
    EXPECT_EQ(RsEmpfang, 0);
    EXPECT_FALSE(drv->CfgLesenFertig);
    board.Senden("$$\r");
    Zustellen();
    EXPECT_TRUE(drv->CfgLesenFertig);

    board.Senden(";hallo\r");
    Zustellen();
    EXPECT_TRUE(ImProtokoll("Deb ;hallo"));

    board.Senden("Q7\r");
    Zustellen();
    EXPECT_TRUE(ImProtokoll("<? 1 Q7"));
    EXPECT_EQ(RsEmpfang, -1);
    EXPECT_EQ(BefImPuffer, 1);
}

TEST_F(LinkTest, UnansweredCountNeverBelowZero)
{
    BefImPuffer = 0;
    board.Senden("&\r!x\r&\r");
    Zustellen(80);
    EXPECT_EQ(BefImPuffer, 0);
    // Lines written afterwards are still counted correctly.
    EXPECT_TRUE(drv->Pos(1000, N, N, 1, true));
    EXPECT_EQ(BefImPuffer, 1);
}

TEST_F(LinkTest, ErrorReplyWhileMillingStopsFurtherPositions)
{
    MaschineLaeuft(true);
    board.Antwort = [](const QString& z) {
        return z.contains("X2") ? QByteArray("!bad\r") : QByteArray("&\r");
    };
    EXPECT_TRUE(drv->Pos(1000, N, N, 1, true));
    EXPECT_TRUE(drv->Pos(2000, N, N, 1, true));
    Zustellen(60);
    EXPECT_TRUE(LaufFehler);
    // The refused move is not skipped: nothing more goes out.
    EXPECT_FALSE(drv->Pos(3000, N, N, 1, true));
    PtyBoard::Laufen(30);
    EXPECT_EQ(board.Zeilen, QStringList({"%TX1E", "%TX2E"}));
    EXPECT_EQ(BefImPuffer, 0);
    // The run's wait for idle reports the failure.
    MaschineLaeuft(false);
    MaschStatus(MasLaeuft);
    EXPECT_FALSE(drv->WarteBisMaschSteht());
}

// ---- waits ----

TEST_F(LinkTest, SendWaitAcknowledgedRefusedOrTimedOut)
{
    EXPECT_TRUE(drv->SendenWarte("?", 1000, false));
    EXPECT_EQ(board.Zeilen.last(), "?");
    EXPECT_EQ(BefImPuffer, 0);

    board.Antwort = [](const QString&) { return QByteArray("!no\r"); };
    EXPECT_FALSE(drv->SendenWarte("$?", 200, false));
    EXPECT_TRUE(ImProtokoll(">SW Error"));

    // Reports do not renew the fixed timeout.
    board.Antwort = [](const QString&) { return QByteArray(); };
    board.Berichten("/R\r");
    EXPECT_FALSE(drv->SendenWarte(">11", 300, false));
    EXPECT_TRUE(ImProtokoll(">SW TimeOut bei >11"));
    board.Berichten({});
}

TEST_F(LinkTest, WaitForOkLastsAsLongAsReportsCome)
{
    board.Antwort = [this](const QString&) {
        // Acknowledge only after 900 ms, reporting meanwhile.
        board.Spaeter(900, [this] { board.Senden("&\r"); });
        return QByteArray();
    };
    board.Berichten("/R\r");
    EXPECT_TRUE(drv->SendenWarteOk(">K1"));
    board.Berichten({});

    // Silence: fails 500 ms after the last report.
    board.Antwort = [](const QString&) { return QByteArray(); };
    EXPECT_FALSE(drv->SendenWarteOk(">K0"));
    EXPECT_TRUE(ImProtokoll("WarteAufOk TimeOut"));
}

TEST_F(LinkTest, WaitForOkFailsOnAlarmEvenAfterTheAck)
{
    board.Antwort = [](const QString&) { return QByteArray("/A\r&\r"); };
    EXPECT_FALSE(drv->SendenWarteOk(">K1"));
    EXPECT_TRUE(ImProtokoll("WarteAufOk Error/Alarm"));
    EXPECT_TRUE(ImProtokoll("MasStat Alarm"));
}

TEST_F(LinkTest, EarlierNoWaitAckEndsLaterWait)
{
    board.Antwort = [](const QString& z) { return z.startsWith("%") ? QByteArray("&\r") : QByteArray(); };
    EXPECT_TRUE(drv->Pos(1000, N, N, 1, true));
    EXPECT_TRUE(drv->SendenWarteOk(">K1"));
}

TEST_F(LinkTest, WaitUntilIdle)
{
    // Already idle: true at once, the board may be silent.
    EXPECT_TRUE(drv->WarteBisMaschSteht());

    MaschStatus(MasLaeuft);
    board.Spaeter(300, [this] { board.Senden("/R\r"); });
    board.Spaeter(600, [this] { board.Senden("/R\r"); });
    board.Spaeter(900, [this] { board.Senden("/I\r"); });
    EXPECT_TRUE(drv->WarteBisMaschSteht());

    MaschStatus(MasLaeuft);
    EXPECT_FALSE(drv->WarteBisMaschSteht());
    EXPECT_TRUE(ImProtokoll("WarteMaschSteht TimeOut"));

    // An error reply ends the wait without a wait line of its own; the
    // receiver logs the reply and saves the run log at once (which closes
    // with the state and "Close").
    ModContCls::ProtokollDat.clear();
    ModContCls::ProtokollStat = QStringLiteral("I");
    board.Spaeter(50, [this] { board.Senden("!E7\r"); });
    EXPECT_FALSE(drv->WarteBisMaschSteht());
    EXPECT_EQ(ModContCls::ProtokollDat, QStringList({"<! 0 !E7", "MasStat I", "Close"}));

    RsEmpfang = 0;
    board.Spaeter(50, [this] { board.Senden("/A:Limit\r"); });
    EXPECT_FALSE(drv->WarteBisMaschSteht());
    EXPECT_TRUE(ImProtokoll("WarteMaschSteht Error/Alarm"));
}

TEST_F(LinkTest, ClosingEndsEveryWait)
{
    board.Antwort = [](const QString&) { return QByteArray(); };
    board.Spaeter(50, [] { ModDiverses::KavelClose = true; });
    board.Berichten("/R\r");
    EXPECT_FALSE(drv->SendenWarteOk(">K1"));
    MaschStatus(MasLaeuft);
    EXPECT_FALSE(drv->WarteBisMaschSteht());
    EXPECT_FALSE(drv->SendenWarte("?", 1000, false));
    board.Berichten({});
}

TEST_F(LinkTest, NoSecondOperationStartsInsideAWait)
{
    bool innenPos = true, innenRef = true, innenWarte = true;
    int geschrieben = -1;
    board.Antwort = [&](const QString& z) {
        if (z == ">K1") {
            // The user acts while the coolant command is being waited for.
            board.Spaeter(20, [&] {
                geschrieben = int(board.Zeilen.size());
                innenPos = drv->Pos(9000, N, N, 1, false);
                innenRef = drv->Referenzfahrt(0);
                innenWarte = drv->WarteBisMaschSteht();
            });
            board.Spaeter(200, [this] { board.Senden("&\r"); });
            return QByteArray("/I\r");
        }
        return QByteArray("&\r");
    };
    EXPECT_TRUE(drv->Kuehlung(1));
    EXPECT_FALSE(innenPos);
    EXPECT_FALSE(innenRef);
    EXPECT_FALSE(innenWarte);
    PtyBoard::Laufen(30);
    EXPECT_EQ(geschrieben, 1);
    EXPECT_EQ(board.Zeilen, QStringList({">K1"}));
    // Single real-time bytes stay possible during a wait.
    EXPECT_TRUE(drv->ParkenStart());
    // After the wait, operations run again.
    EXPECT_TRUE(drv->Pos(9000, N, N, 1, false));
}

TEST_F(LinkTest, DrainEndsAlsoWhenTheBoardNeverFallsSilent)
{
    QTimer flut;
    QObject::connect(&flut, &QTimer::timeout, [this] { board.Senden("xxxxxxxx"); });
    flut.start(10);
    drv->EmpfangsPufferLeeren();
    flut.stop();
    SUCCEED();
}

TEST_F(LinkTest, DrainDiscardsWaitingInput)
{
    board.Senden("garbage without end");
    PtyBoard::Laufen(30);
    drv->EmpfangsPufferLeeren();
    EXPECT_EQ(RS232().BytesVerfuegbar(), 0);
}

// ---- numbers read from reports ----

TEST_F(LinkTest, PositionReportTruncatesAndKeepsEmptyOrBadValues)
{
    M_Pos = {7, 8, 9};
    board.Senden("%M:0.5,,-0.25\r");
    Zustellen();
    EXPECT_EQ(M_Pos, (std::array<int32_t, 3>{500, 8, -250}));
    board.Senden("%M:-0.2505,x,0\r");
    Zustellen();
    EXPECT_EQ(M_Pos, (std::array<int32_t, 3>{-250, 8, 0}));
}
