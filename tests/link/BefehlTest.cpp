// Machine commands: homing, tool-length probe, outputs, coolant, spindle,
// park and override bytes; the watchdog and the emergency stop.
#include "LinkFixture.h"

#include "machine/ClassMaschine.h"
#include "model/ClassWkz.h"

using namespace ModMaschine;

constexpr int32_t N = PosNichtGesetzt;

TEST_F(LinkTest, HomingAllAxesInOrderTakesTheReportedPosition)
{
    SetDrvOk(true);
    board.RefPos = {0, 0, 50};
    board.StaleIdle = true;  // an idle report arrives before homing starts
    RsEmpfang = -1;          // left over from an earlier error
    EXPECT_TRUE(drv->Referenzfahrt(4));
    EXPECT_EQ(board.Zeilen, QStringList({"%RZ", "%RY", "%RX"}));
    EXPECT_EQ(M_RefOk, (std::array<bool, 3>{true, true, true}));
    EXPECT_TRUE(RefOk());
    EXPECT_TRUE(IstAufFixPos);
    EXPECT_EQ(M_LetztPos[2], 50000);
    EXPECT_TRUE(ImProtokoll("Ref 4"));
    EXPECT_EQ(BefImPuffer, 0);
}

TEST_F(LinkTest, HomingOneAxisLeavesMachineUnreferenced)
{
    SetDrvOk(true);
    EXPECT_TRUE(drv->Referenzfahrt(0));
    EXPECT_TRUE(IstAufFixPos);
    EXPECT_FALSE(RefOk());
    EXPECT_TRUE(M_RefOk[0]);
}

TEST_F(LinkTest, HomingFailures)
{
    IstAufFixPos = true;
    EXPECT_FALSE(drv->Referenzfahrt(5));
    EXPECT_TRUE(ImProtokoll("Ref 5"));
    EXPECT_FALSE(IstAufFixPos);
    EXPECT_TRUE(board.Zeilen.isEmpty());

    // Z fails with an alarm: Y and X are not homed, RefOk unchanged.
    board.Antwort = [this](const QString&) {
        board.Spaeter(10, [this] { board.Senden("/A:Ref Z\r"); });
        return QByteArray("&\r");
    };
    mRefOk = true;
    EXPECT_FALSE(drv->Referenzfahrt(4));
    EXPECT_EQ(board.Zeilen, QStringList({"%RZ"}));
    EXPECT_FALSE(M_RefOk[2]);
    EXPECT_TRUE(mRefOk);
}

TEST_F(LinkTest, ToolLengthProbe)
{
    auto m = std::make_shared<ModClass::ClassMaschine>(0);
    m->WkzKorPos = {10000, 20000, 20000};
    m->VorschRef[2] = 3000;
    m->VorschEil[2] = 10001;
    m->VorschKor = 4500;
    m->VerfahrWegMax[2] = 100500;
    m->WkzKorHoehe = 30000;
    ModContCls::CMas = m;
    M_ZPosOben = 0;
    // A homed machine standing at 0, 0, 0 as commanded.
    DrvOk = true;
    mRefOk = true;
    M_LetztPosUnbekannt = {false, false, false};
    drv->LetztVorsch = N;
    EXPECT_TRUE(drv->WkzKorrektur());
    EXPECT_EQ(board.Zeilen, QStringList({"%X10Y20E", "%Z20F5.0", "%K80.5,4.5"}));
    EXPECT_EQ(m->WkzKorMaxZPos, 80500);
    EXPECT_EQ(KorPos, -1);  // the value follows in a report
    EXPECT_TRUE(PtyBoard::LaufenBis([] { return KorPos != -1; }));
    EXPECT_EQ(KorPos, 42345);
    // The board took Z back up by itself: where it stands is its report, and
    // the next raise goes out whatever the program last commanded.
    EXPECT_TRUE(M_LetztPosUnbekannt[2]);
    EXPECT_TRUE(IstAufFixPos);

    // Sensor at Z 0: no Z move; probe feed from the last Z feed.
    board.Zeilen.clear();
    m->WkzKorPos = {10000, 20000, 0};
    drv->Vorschub(1000, 2000);
    EXPECT_TRUE(drv->WkzKorrektur());
    EXPECT_EQ(board.Zeilen, QStringList({"%ZE", "%K80.5,2"}));

    // No Z feed known yet (fresh driver, sensor at Z 0): the probe runs at the
    // machine's probe feed instead of a feed of zero that the board refuses.
    board.Zeilen.clear();
    drv->Vorschub(1000, 0);
    EXPECT_TRUE(drv->WkzKorrektur());
    EXPECT_EQ(board.Zeilen, QStringList({"%ZE", "%K80.5,4.5"}));

    // Without a length sensor nothing is sent at all.
    board.Zeilen.clear();
    m->FktWkzKorSchalter = 2;
    EXPECT_FALSE(drv->WkzKorrektur());
    EXPECT_TRUE(board.Zeilen.isEmpty());
    m->FktWkzKorSchalter = 0;

    // The probe line itself refused (Z stands at its top as commanded).
    M_LetztPos = {10000, 20000, 0};
    M_LetztPosUnbekannt = {false, false, false};
    board.Antwort = [](const QString&) { return QByteArray("!no\r"); };
    EXPECT_FALSE(drv->WkzKorrektur());
    EXPECT_TRUE(ImProtokoll("WkzKor Err"));
    ModContCls::CMas.reset();
}

TEST_F(LinkTest, OutputsCoolantSpindle)
{
    EXPECT_FALSE(drv->Ausgaenge(0, 1));
    EXPECT_FALSE(drv->Ausgaenge(5, 1));
    EXPECT_TRUE(board.Zeilen.isEmpty());
    EXPECT_TRUE(drv->Ausgaenge(2, 1));
    EXPECT_TRUE(drv->Kuehlung(1));
    // Outside hand operation and without a job nothing is sent.
    EXPECT_TRUE(drv->Drehzahl(0, -1));
    EXPECT_EQ(board.Zeilen, QStringList({">21", ">K1"}));

    // During a milling job the speed goes out.
    CFrsWkz = std::make_shared<ModClass::ClassWkz>(3);
    EXPECT_TRUE(drv->Drehzahl(0, -1));
    CFrsWkz.reset();
    EXPECT_EQ(board.Zeilen.last(), ">P0");

    board.Antwort = [](const QString&) { return QByteArray("!E\r"); };
    EXPECT_FALSE(drv->Kuehlung(0));
    EXPECT_TRUE(ImProtokoll("Kuehl Err"));
    EXPECT_FALSE(drv->Ausgaenge(3, 0));
    EXPECT_TRUE(ImProtokoll("Ausg. >30"));
}

TEST_F(LinkTest, SingleByteCommands)
{
    struct Fall {
        std::function<void()> tun;
        QList<int> bytes;
    };
    const Fall faelle[] = {
        {[this] { drv->ParkenStart(); }, {128}},
        {[this] { drv->ParkenWeiter(); }, {129}},
        {[this] {
             drv->ParkenGanzAbbrechen();
             EXPECT_EQ(MaschStatus(), MasAbgebrochen);
         },
         {130}},
        {[this] { drv->VorschubOverride(0); drv->VorschubOverride(-1); drv->VorschubOverride(1); }, {144, 145, 146}},
        {[this] { drv->DrehzahlOverride(0); drv->DrehzahlOverride(-1); drv->DrehzahlOverride(1); }, {152, 153, 154}},
        {[this] { drv->VorschubOverride(2); drv->DrehzahlOverride(-2); }, {}},
    };
    for (const auto& f : faelle) {
        board.Bytes.clear();
        board.Alles.clear();
        f.tun();
        PtyBoard::Laufen(20);
        EXPECT_EQ(board.Bytes, f.bytes);
        EXPECT_EQ(board.Alles.size(), f.bytes.size());  // no line end
    }
    // The board reports the machine standing after the abort.
    EXPECT_EQ(MaschStatus(), MasIdle);
    EXPECT_EQ(BefImPuffer, 0);
}

TEST_F(LinkTest, WatchdogTakesTheLinkDownWhenTheBoardFallsSilent)
{
    SetDrvOk(true);
    board.Berichten("/I\r");
    PtyBoard::Laufen(700);
    EXPECT_TRUE(DrvOk);  // reports every 100 ms keep it up
    board.Berichten({});
    board.ByteEmpfangen = nullptr;
    EXPECT_TRUE(PtyBoard::LaufenBis([] { return !DrvOk; }, 2000));
    EXPECT_EQ(MaschStatus(), MasAlarm);
    EXPECT_FALSE(RefOk());
    PtyBoard::LaufenBis([] { return !RS232().IstOffen(); }, 2000);
    EXPECT_FALSE(RS232().IstOffen());
    EXPECT_TRUE(board.Bytes.contains(133));
}

TEST_F(LinkTest, NoLineArmsNoWatchdog)
{
    EXPECT_FALSE(WatchdogAktiv());
    board.Senden("/I\r");
    Zustellen();
    EXPECT_TRUE(WatchdogAktiv());
}

TEST_F(LinkTest, EmergencyStopGoesOutWhenPortOpenWhateverTheLinkState)
{
    ASSERT_FALSE(DrvOk);
    MaschineNotAus();
    PtyBoard::Laufen(20);
    EXPECT_EQ(board.Bytes, QList<int>({133}));
    EXPECT_FALSE(RS232().IstOffen());
    // With the port closed there is nothing to write to.
    MaschineNotAus();
}

TEST_F(LinkTest, LinkDownWhenAlreadyDownChangesNothing)
{
    MaschStatus(MasLaeuft);
    mRefOk = true;
    SetDrvOk(false);
    EXPECT_EQ(MaschStatus(), MasLaeuft);
    EXPECT_TRUE(RS232().IstOffen());
    EXPECT_FALSE(mRefOk);
}

TEST_F(LinkTest, NoDriverNoAction)
{
    CDrv.reset();
    EXPECT_FALSE(M_WarteBisMaschSteht());
    EXPECT_FALSE(M_NachOben());
    SetDrvOk(true);
    EXPECT_FALSE(M_ReferenzFahrt(4));
    EXPECT_FALSE(WwDeckel(1));
    EXPECT_FALSE(M_WwKlemmung(1));
    // A data event without a driver is harmless.
    board.Senden("&\r");
    PtyBoard::Laufen(30);
    SetDrvOk(false);
    EXPECT_FALSE(RS232().IstOffen());
    EXPECT_TRUE(board.Zeilen.isEmpty());
}

TEST(SerialPort, LineSettings)
{
    ModClass::ClassSerialPort p;
    EXPECT_TRUE(p.Einstellungen(14, 0, 3, 2));
    EXPECT_FALSE(p.Einstellungen(16, 0, 3, 2));
    EXPECT_FALSE(p.Einstellungen(14, 3, 3, 2));
    EXPECT_FALSE(p.Einstellungen(14, 0, 4, 2));
    EXPECT_FALSE(p.Einstellungen(14, 0, 3, 3));
    // A device that does not exist: the port stays closed.
    p.Geraet("/nonexistent/ttyUSB0");
    EXPECT_FALSE(p.Verbinden());
    EXPECT_FALSE(p.IstOffen());
    EXPECT_FALSE(p.Schreiben("x"));
}

TEST_F(LinkTest, PortUsesTheBoardsLineSettings)
{
    auto& port = RS232().Port();
    EXPECT_EQ(port.baudRate(), 115200);
    EXPECT_EQ(port.parity(), QSerialPort::NoParity);
    EXPECT_EQ(port.dataBits(), QSerialPort::Data8);
    EXPECT_EQ(port.stopBits(), QSerialPort::TwoStop);
}
