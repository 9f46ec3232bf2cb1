// The board's state, input and data reports.
#include "LinkFixture.h"

#include "machine/ClassMaschine.h"

#include <QMessageBox>

using namespace ModMaschine;

struct StateFall {
    const char* name;
    int32_t vorher;
    const char* zeilen;
    int32_t nachher;
};

class StateReport : public LinkTest, public ::testing::WithParamInterface<StateFall> {};

TEST_P(StateReport, SetsTheMachineState)
{
    const StateFall& f = GetParam();
    MaschStatus(enMasStat(f.vorher));
    board.Senden(f.zeilen);
    Zustellen(60);
    EXPECT_EQ(MaschStatus(), f.nachher);
    EXPECT_TRUE(drv->StatusAktuell);
}

INSTANTIATE_TEST_SUITE_P(
    Kavel, StateReport,
    ::testing::Values(StateFall{"Running", 0, "/R\r", 1}, StateFall{"Idle", 1, "/I\r", 0},
                      StateFall{"Homing", 0, "/H\r", 2}, StateFall{"Probing", 0, "/K\r", 7},
                      StateFall{"Stopped", 1, "/S:1\r", 8}, StateFall{"StopReleased", 8, "/S:0\r", 1},
                      StateFall{"StopReleaseWhileIdle", 0, "/S:0\r", 0},
                      StateFall{"AlarmWithoutText", 0, "/A\r", 3}, StateFall{"RefAlarm", 0, "/A:Ref X\r", 3},
                      StateFall{"UnknownKind", 1, "/Q\r", 1}, StateFall{"StopWithoutValue", 1, "/S\r", 1},
                      StateFall{"ParkWithoutNumber", 1, "/P:x\r", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkTest, AlarmReports)
{
    AlarmText = "alt";
    board.Senden("/A:Ref X\r");
    Zustellen();
    EXPECT_EQ(AlarmText, "alt");
    EXPECT_TRUE(ModContCls::ProtokollDat.isEmpty());

    board.Senden("/A:Err:7\r");
    Zustellen();
    EXPECT_EQ(AlarmText, "Err");
    EXPECT_TRUE(ImProtokoll("MasStat Err"));
    EXPECT_EQ(ModContCls::ProtokollStat, "A");

    // "/A:Reference" is an ordinary alarm: the fourth character is no blank.
    board.Senden("/A:Reference\r");
    Zustellen();
    EXPECT_EQ(AlarmText, "Reference");
}

TEST_F(LinkTest, AlarmWithTextTakesTheLinkDownAndTellsTheUser)
{
    int meldungen = 0;
    QString text;
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        ++meldungen;
        text = box.text();
        return nullptr;
    };
    SetDrvOk(true);
    board.Senden("/A:Limit X\r");
    PtyBoard::LaufenBis([] { return !DrvOk; }, 2000);
    Zustellen(30);
    ModDiverses::MsgAntwort = nullptr;
    EXPECT_FALSE(DrvOk);
    EXPECT_EQ(MaschStatus(), MasAlarm);
    EXPECT_EQ(meldungen, 1);
    EXPECT_TRUE(text.contains("Limit X"));
    EXPECT_FALSE(RS232().IstOffen());
    // Disconnecting sent the reset byte.
    EXPECT_TRUE(board.Bytes.contains(133));
}

TEST_F(LinkTest, ParkReports)
{
    board.Senden("/P:3\r");
    Zustellen();
    EXPECT_EQ(F_Status, 4);
    F_Status = 0;
    board.Senden("/P:3\r");  // repeated: ignored
    Zustellen();
    EXPECT_EQ(F_Status, 0);
    board.Senden("/P:7\r");
    Zustellen();
    EXPECT_EQ(F_Status, 2);
    EXPECT_EQ(MaschStatus(), MasLaeuft);
    EXPECT_EQ(ModContCls::ProtokollStat, "P:7");
    EXPECT_TRUE(board.Bytes.isEmpty());  // no external start: no continue byte
}

TEST_F(LinkTest, ParkWithExternalStartContinuesOnceAfterTwoSeconds)
{
    auto m = std::make_shared<ModClass::ClassMaschine>(0);
    m->StartFrsMit = 2;
    ModContCls::CMas = m;
    board.Senden("/P:2\r");
    Zustellen();
    const double t2 = MikroSek();
    double t129 = 0;
    board.ByteEmpfangen = [&](int b) {
        if (b == 129 && t129 == 0)
            t129 = MikroSek();
    };
    board.Senden("/P:3\r");
    Zustellen();
    // The receiver keeps working meanwhile; a repeated report is ignored.
    board.Senden("/P:3\r/R\r");
    Zustellen(60);
    EXPECT_EQ(MaschStatus(), MasLaeuft);
    EXPECT_TRUE(PtyBoard::LaufenBis([&] { return t129 != 0; }, 4000));
    PtyBoard::Laufen(100);
    EXPECT_GE(t129 - t2, 1900000.0);
    EXPECT_EQ(board.Bytes.count(129), 1);
    EXPECT_EQ(F_Status, 4);

    // Without a 2 since start the continue goes out at once.
    board.Bytes.clear();
    LetztParkNr = 0;
    ParkTi = 0;
    board.Senden("/P:3\r");
    Zustellen();
    EXPECT_EQ(board.Bytes.count(129), 1);
    ModContCls::CMas.reset();
}

TEST_F(LinkTest, InputReport)
{
    board.Senden("<X1,Y0,Z1,N0,A1,K1,31,F1,S1,H1,V0,E1,D1,Q1\r");
    Zustellen(80);
    auto e = CEing;
    EXPECT_EQ(e->Ref(0), 1);
    EXPECT_EQ(e->Ref(1), 0);
    EXPECT_EQ(e->Ref(2), 1);
    EXPECT_EQ(e->NotStop(), 0);
    EXPECT_EQ(e->Brems(0), 1);
    EXPECT_EQ(e->WkzKor(), 1);
    EXPECT_EQ(e->Input(3), 1);
    EXPECT_EQ(e->FrsMotIstEin(), 1);
    EXPECT_EQ(e->CycleStart(), 1);
    EXPECT_EQ(e->FeedHold(), 1);
    EXPECT_EQ(e->ExternStart(), 1);
    EXPECT_EQ(e->DrehzOk(), 1);
    EXPECT_EQ(e->TuerStop(), 0);
    // Empty or malformed elements change nothing.
    board.Senden("<,X,Yx,N1\r");
    Zustellen(80);
    EXPECT_EQ(e->Ref(1), 0);
    EXPECT_EQ(e->NotStop(), 1);
}

TEST_F(LinkTest, DataReports)
{
    ModContCls::CMas = std::make_shared<ModClass::ClassMaschine>(0);
    ModContCls::CMas->WkzKorHoehe = 30000;
    board.Senden("%F:100,80\r%P:90,100\r%P:70\r%K:0.345\r%L:0,1,0\r%M:1,2\r%M\r%X:1\r");
    Zustellen(120);
    EXPECT_EQ(OverrideVorschProz, 80);
    EXPECT_EQ(OverrideDrehzProz, 90);
    EXPECT_EQ(KorPos, 30345);
    EXPECT_EQ(LattePanda, 1);
    EXPECT_EQ(M_Pos, (std::array<int32_t, 3>{0, 0, 0}));
    ModContCls::CMas.reset();
}
