// Positioning macros, reference run guard, emergency-stop test and the
// tool-changer sequences, against the scripted board.
#include "LinkFixture.h"

#include "machine/ClassMaschine.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"

#include <QFile>
#include <QMessageBox>

using namespace ModMaschine;

class MakroTest : public LinkTest {
protected:
    void SetUp() override
    {
        LinkTest::SetUp();
        // The changer saves the machine file when the spindle's tool changes.
        altDat = ModDiverses::AppDatPath;
        ModDiverses::AppDatPath = dat.path() + '/';
        masch = std::make_shared<ModClass::ClassMaschine>(0);
        ModContCls::CMas = masch;
        M_ZPosOben = 0;
        // The scripted board stands at 0, 0, 0 as commanded.
        M_LetztPosUnbekannt = {false, false, false};
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            Meldungen << box.windowTitle() + "|" + box.text();
            return nullptr;
        };
    }
    void TearDown() override
    {
        ModDiverses::MsgAntwort = nullptr;
        ModContCls::CMas.reset();
        ModContCls::CWW.reset();
        ModDiverses::AppDatPath = altDat;
        LinkTest::TearDown();
    }

    // A magazine of six stations along Y in front of X 250 mm, tool 5 in
    // station 3; the usable X travel ends at 200 mm.
    std::shared_ptr<ModClass::ClassWkzWechsler> Wechsler(int32_t typ = 1)
    {
        ModClass::WkzTabelleErstellen();
        auto w = std::make_shared<ModClass::ClassWkzWechsler>();
        w->Typ = typ;
        w->AnzStationen = 6;
        w->Format = 7;
        w->StatAbstand = 20000;
        w->PosStationEcke.x = 250000;
        w->PosStationEcke.y = 10000;
        w->PosAnfahrenXY = 230000;
        w->PosAnfahrenZ = 30000;
        w->PosAblageZ = 45000;
        w->PosMaxWegXY = 200000;
        // The magazine stands within the X travel, beyond the stretch in
        // front of it.
        masch->VerfahrWegMax[0] = 300000;
        w->Station.assign(7, nullptr);
        w->Status.assign(7, ModMaschine::structWwStatus());
        for (int i = 1; i <= 6; ++i)
            w->Station[size_t(i)] = std::make_shared<ModClass::ClassWwWkz>(0);
        w->WkzEintragen(3, 5);
        ModContCls::CWW = w;
        // The lid is closed.
        board.Eing[1] = 1;
        board.EingSenden();
        Zustellen();
        return w;
    }

    QTemporaryDir dat;
    QString altDat;
    std::shared_ptr<ModClass::ClassMaschine> masch;
    QStringList Meldungen;
};

TEST_F(MakroTest, SensorWithoutChangerIsApproachedDirectly)
{
    masch->WkzKorPos = {10000, 20000, 0};
    EXPECT_TRUE(M_ZurWkzKorPos());
    EXPECT_EQ(board.Zeilen, QStringList({"%TX10Y20E"}));
    EXPECT_TRUE(IstAufFixPos);

    board.Zeilen.clear();
    masch->WkzWechselPos = {50000, 5000};
    M_LetztPos[2] = 12000;  // Z goes up first
    EXPECT_TRUE(M_ZurWkzWechselPos());
    EXPECT_EQ(board.Zeilen, QStringList({"%TZE", "%TX50Y5E"}));
    EXPECT_TRUE(IstAufFixPos);

    board.Zeilen.clear();
    masch->ParkPos = {1000, 2000};
    EXPECT_TRUE(M_ZurParkPos());
    EXPECT_FALSE(IstAufFixPos);
}

TEST_F(MakroTest, ReferenceCornerTarget)
{
    masch->RefPosEcke = {0, 1, 0};
    M_LetztPos = {5000, 5000, 0};
    EXPECT_TRUE(M_ZurRefPos());
    // X 0 is written as the axis letter alone.
    EXPECT_EQ(board.Zeilen, QStringList({"%TXY100E"}));
}

TEST_F(MakroTest, ChangerZoneIsLeftFirst)
{
    Wechsler();
    masch->WkzKorPos = {10000, 20000, 0};
    // Within the usable travel: first to its edge at the target's Y.
    EXPECT_TRUE(M_ZurWkzKorPos());
    EXPECT_EQ(board.Zeilen, QStringList({"%TX200Y20E", "%TX10E"}));

    // Beyond it with the spindle in the magazine: Z only, then refused.
    board.Zeilen.clear();
    board.Pos = {260, 20, 0};
    M_Pos = {260000, 20000, 0};
    M_LetztPos = {260000, 20000, 5000};
    board.Eing[3] = 1;
    board.EingSenden();
    Zustellen();
    EXPECT_FALSE(M_ZurWkzKorPos());
    EXPECT_FALSE(M_ZurRefPos());
    EXPECT_EQ(board.Zeilen, QStringList({"%TZE"}));

    // The reference run refuses with its message, without any move.
    board.Zeilen.clear();
    SetDrvOk(true);
    EXPECT_FALSE(M_ReferenzFahrt(4));
    EXPECT_TRUE(board.Zeilen.isEmpty());
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_EQ(Meldungen[0], "ACHTUNG !|Maschine steht vermutlich im Magazin.\nZuerst im Handbetrieb herausfahren !");
}

TEST_F(MakroTest, ReferenceRunNeedsTheLink)
{
    EXPECT_FALSE(M_ReferenzFahrt(4));
    EXPECT_TRUE(board.Zeilen.isEmpty());
    EXPECT_TRUE(Meldungen.isEmpty());
}

TEST_F(MakroTest, EmergencyStopTestLocksTheMachine)
{
    EXPECT_FALSE(M_NotStopTesten());
    EXPECT_TRUE(board.Alles.isEmpty());

    CEing->NotStop(1);
    CEing->DrvAlarm(1);
    M_RefOk = {true, true, true};
    mRefOk = true;
    masch->DrvNr = 1;
    EXPECT_TRUE(M_NotStopTesten());
    PtyBoard::Laufen(20);
    EXPECT_EQ(board.Alles, QByteArray("~\r"));
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_TRUE(Meldungen[0].startsWith("Alarm !|Maschine nicht Bereit !"));
    EXPECT_TRUE(Meldungen[0].endsWith("Notstop gedrückt !"));
    EXPECT_FALSE(Meldungen[0].contains("Antrieb"));
    EXPECT_EQ(M_RefOk, (std::array<bool, 3>{false, false, false}));
    EXPECT_FALSE(mRefOk);
}

// ---- tool changer ----

TEST_F(MakroTest, FetchRunsTheSequenceAndRecordsTheTool)
{
    auto w = Wechsler();
    drv->LetztVorsch = PosNichtGesetzt;
    EXPECT_TRUE(M_WwWkzAbholen(5));
    EXPECT_EQ(board.Zeilen, QStringList({"%TX200Y70E", ">11", ">31", "%TX250E", "%TZ30E", "%TZ45F1.0", ">30",
                                         "%TZ30", "%TZE", "%TX200E"}));
    EXPECT_EQ(w->WkzImMotor, 5);
    // The record of the spindle's tool was saved at once.
    QFile f(dat.path() + "/Maschine_1.dat");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("WW_WiM:5"));

    // The tool already in the spindle: nothing is switched.
    board.Zeilen.clear();
    EXPECT_TRUE(M_WwWkzAbholen(5));
    EXPECT_TRUE(board.Zeilen.isEmpty());
}

TEST_F(MakroTest, PutBackRunsTheSequence)
{
    auto w = Wechsler(2);
    w->WkzImMotor = 5;
    drv->LetztVorsch = PosNichtGesetzt;
    EXPECT_TRUE(M_WwWkzAblegen());
    EXPECT_EQ(board.Zeilen, QStringList({">11", "%TX200Y70E", "%TX230E", "%TZ30E", "%TX250F1.0", "%TZ45",
                                         ">31", "%TZ30", "%TZE", ">30", "%TX200E"}));
    EXPECT_EQ(w->WkzImMotor, 0);

    // An empty spindle: nothing to do.
    board.Zeilen.clear();
    EXPECT_TRUE(M_WwWkzAblegen());
    EXPECT_TRUE(board.Zeilen.isEmpty());
}

TEST_F(MakroTest, FailureAfterTheClampOpenedKeepsAConsistentRecord)
{
    auto w = Wechsler();
    w->WkzImMotor = 5;
    board.Antwort = [this](const QString& z) {
        // The move up out of the station is refused.
        if (z == "%TZ30")
            return QByteArray("!E3\r");
        return board.StandardAntwort(z);
    };
    EXPECT_FALSE(M_WwWkzAblegen());
    // The clamp let go of the tool in its station: the spindle is empty.
    EXPECT_EQ(w->WkzImMotor, 0);
}

TEST_F(MakroTest, StationThatDoesNotMatchIsNeverApproached)
{
    auto w = Wechsler();
    w->Station[3]->Radius = 999;  // the station's record differs from the table
    ASSERT_EQ(w->WkzImMagazin(5), -1);
    EXPECT_FALSE(M_WwWkzAbholen(5));
    w->WkzImMotor = 5;
    EXPECT_FALSE(M_WwWkzAblegen());
    EXPECT_TRUE(board.Zeilen.isEmpty());
    EXPECT_EQ(w->WkzImMotor, 5);
}

TEST_F(MakroTest, FetchOfAnotherToolPutsTheSpindleToolBackFirst)
{
    auto w = Wechsler();
    w->WkzEintragen(5, 7);
    w->WkzImMotor = 7;
    EXPECT_FALSE(M_WwWkzAbholen(9));  // 9 is in no station
    EXPECT_EQ(w->WkzImMotor, 0);       // 7 went back into station 5
    EXPECT_TRUE(board.Zeilen.contains(">31"));
    EXPECT_EQ(board.Zeilen.last(), "%TX200E");
}

TEST_F(MakroTest, Lid)
{
    Wechsler();
    // Already closed: no output, no pause.
    EXPECT_TRUE(WwDeckel(0));
    EXPECT_TRUE(board.Zeilen.isEmpty());
    EXPECT_TRUE(M_WwDeckel(1));
    EXPECT_EQ(board.Zeilen, QStringList({">11"}));
    EXPECT_EQ(CEing->Input(2), 1);
    EXPECT_TRUE(M_WwDeckel(0));
    EXPECT_EQ(CEing->Input(1), 1);

    // A jammed lid: the end switches never change.
    board.Antwort = [](const QString&) { return QByteArray("&\r"); };
    EXPECT_FALSE(M_WwDeckel(1));
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_EQ(Meldungen[0], "Alarm !|Deckel klemmt !");
}
