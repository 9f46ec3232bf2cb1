// The machine-position recorder: filling the list and sending it position by
// position, placed for the copy being milled, through the board's driver on a
// real pseudo-terminal.
#include "BahnHilfe.h"

#include "link/PtyBoard.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassMotor.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <array>
#include <tuple>
#include <functional>

using namespace BahnTest;
using ModClass::ClassFrsCode;

namespace {

// The board's driver with its move lines recorded instead of formatted.
class AufnahmeDrv : public ModClass::ClassCncKavel {
public:
    bool Pos(int32_t x, int32_t y, int32_t z, int32_t mode, bool noWait) override
    {
        Zeilen.push_back({x, y, z, int16_t(mode)});
        OhneWarten = OhneWarten && noWait;
        return Antwort;
    }
    PosListe Zeilen;
    bool OhneWarten = true;
    bool Antwort = true;
};

}

class FrsCodeTest : public BahnFixture {
protected:
    void SetUp() override
    {
        BahnFixture::SetUp();
        ASSERT_TRUE(board.Ok());
        board.Antwort = [](const QString&) { return QByteArray(); };
        auto& port = ModMaschine::RS232();
        port.Schliessen();
        ASSERT_TRUE(port.Einstellungen(14, 0, 3, 2));
        port.Geraet(board.SlavePfad());
        ASSERT_TRUE(port.Verbinden());
        drv = std::make_shared<AufnahmeDrv>();
        ModMaschine::CDrv = drv;
        ModMaschine::BefImPuffer = 0;
        ModMaschine::IstAufFixPos = false;
        ModMaschine::OfsWkzKorZ = 0;
        Wkz(1).SetWkzTyp(1);
        ModMaschine::CFrsWkz = ModContCls::ClsWkz[1];
        ModMaschine::CFrsNutzen = std::make_shared<ModClass::ClassNutzen>();
        // The project of the run under way.
        ModMaschine::CFrsPrj = ModContCls::CPrj;
    }
    void TearDown() override
    {
        ModDiverses::MsgAntwort = nullptr;
        ModMaschine::RS232().Schliessen();
        ModMaschine::CDrv.reset();
        ModMaschine::CFrsWkz.reset();
        ModMaschine::CFrsNutzen.reset();
        ModMaschine::CFrsPrj.reset();
        ModDiverses::NutzOfsX = {};
        ModDiverses::NutzOfsY = {};
        ModMaschine::BefImPuffer = 0;
        ModMaschine::IstAufFixPos = false;
        ModMaschine::DrvOk = false;
        ModMaschine::OfsWkzKorZ = 0;
        BahnFixture::TearDown();
        PtyBoard::Laufen(1);
    }
    ClassFrsCode code;
    PtyBoard board;
    std::shared_ptr<AufnahmeDrv> drv;
};

TEST_F(FrsCodeTest, ListIsFilledInOrder)
{
    EXPECT_EQ(code.LastFrsDat(), -1);
    code.SetPos(1, 2, 3, 0);
    code.SetPos(4, 5, 6, 1);
    code.SetPos(U, U, U, 3);
    EXPECT_EQ(code.LastFrsDat(), 2);
    EXPECT_EQ(code.FrsDat[1], (PosGCodeStruct{4, 5, 6, 1}));
    EXPECT_EQ(code.FrsDat[2], (PosGCodeStruct{U, U, U, 3}));
    code.PosIdx = 2;
    code.Init();
    EXPECT_EQ(code.LastFrsDat(), -1);
    EXPECT_EQ(code.PosIdx, 0);
}

TEST_F(FrsCodeTest, SendsEachRecordOnceThenReportsTheEnd)
{
    EXPECT_EQ(code.DrvPos(), 0) << "empty list";
    code.SetPos(1000, 2000, U, 1);
    code.SetPos(3000, 4000, U, 0);
    EXPECT_EQ(code.DrvPos(), 1);
    EXPECT_EQ(code.DrvPos(), 1);
    EXPECT_EQ(code.DrvPos(), 0);
    EXPECT_EQ(code.DrvPos(), 0);
    EXPECT_EQ(code.PosIdx, 2);
    EXPECT_EQ(drv->Zeilen.size(), 2u);
    EXPECT_TRUE(drv->OhneWarten);
    // The stored records stay in project coordinates.
    EXPECT_EQ(code.FrsDat[0], (PosGCodeStruct{1000, 2000, U, 1}));
}

TEST_F(FrsCodeTest, PlacementForTheCopyBeingMilled)
{
    // A project 300000 wide and 200000 high, material at (5000, 6000), the
    // copy at (10000, 20000), the drive 100 / -200 beside the spindle.
    ModContCls::CPrj->MatPos = {5000, 6000};
    ModContCls::CMas->VerfahrWegMax = {400000, 400000, 100000};
    ModDiverses::NutzOfsX = {0, 200000, 300000, 0};
    ModDiverses::NutzOfsY = {0, 0, 200000, 300000};
    ModMaschine::CFrsNutzen->XP = 10000;
    ModMaschine::CFrsNutzen->YP = 20000;
    struct Fall {
        int32_t dreh;
        std::array<int32_t, 2> ofs;
        int32_t x, y;
    };
    const Fall faelle[] = {
        {1, {0, 0}, -2000 + 200000 + 10000 + 5000, 1000 + 0 + 20000 + 6000},
        {0, {0, 0}, 1000 + 10000 + 5000, 2000 + 20000 + 6000},
        {2, {0, 0}, -1000 + 300000 + 10000 + 5000, -2000 + 200000 + 20000 + 6000},
        {3, {0, 0}, 2000 + 0 + 10000 + 5000, -1000 + 300000 + 20000 + 6000},
        {1, {100, -200}, -2000 + 200000 + 10000 + 5000 + 100, 1000 + 20000 + 6000 - 200},
    };
    for (const auto& f : faelle) {
        ModMaschine::CFrsNutzen->Dreh = f.dreh;
        Wkz(1).CMot->Offset = f.ofs;
        drv->Zeilen.clear();
        code.Init();
        code.SetPos(1000, 2000, U, 1);
        ASSERT_EQ(code.DrvPos(), 1);
        ASSERT_EQ(drv->Zeilen.size(), 1u);
        EXPECT_EQ(drv->Zeilen[0], (PosGCodeStruct{f.x, f.y, U, 1})) << "rotation " << f.dreh;
    }
    // A position the placing takes beyond the travel is not sent, on either
    // side: the sending says so and which.
    ModMaschine::CFrsNutzen->Dreh = 0;
    for (const auto& [ofs, x, y, achse] : {std::tuple{std::array<int32_t, 2>{384001, 0}, 400001, 28000, 0},
                                           std::tuple{std::array<int32_t, 2>{0, -28001}, 16000, -1, 1}}) {
        Wkz(1).CMot->Offset = ofs;
        drv->Zeilen.clear();
        code.Init();
        code.SetPos(1000, 2000, U, 1);
        EXPECT_EQ(code.DrvPos(), -2);
        EXPECT_TRUE(drv->Zeilen.empty());
        const auto v = ModClass::ClassFrsCode::LetztVerweigert;
        EXPECT_EQ(v.x, x);
        EXPECT_EQ(v.y, y);
        EXPECT_EQ(v.achse, achse);
    }
}

TEST_F(FrsCodeTest, ZTakesTheToolCorrectionAndTheHomingEnd)
{
    ModMaschine::OfsWkzKorZ = 1500;
    ModContCls::CMas->VerfahrWegMax[2] = 100000;
    ModContCls::CPrj->MatPos = {5000, 6000};
    struct Fall {
        int32_t ecke, z, erwartet;
    };
    const Fall faelle[] = {{0, -3000, -1500}, {1, -3000, 100000 - 1500 + 3000}, {0, U, U}, {1, U, U}};
    for (const auto& f : faelle) {
        ModContCls::CMas->RefPosEcke[2] = f.ecke;
        drv->Zeilen.clear();
        code.Init();
        code.SetPos(U, U, f.z, 0);
        ASSERT_EQ(code.DrvPos(), 1);
        ASSERT_EQ(drv->Zeilen.size(), 1u);
        // X and Y stay unchanged: no placement for a Z-only move.
        EXPECT_EQ(drv->Zeilen[0], (PosGCodeStruct{U, U, f.erwartet, 0})) << f.ecke << " " << f.z;
    }
}

TEST_F(FrsCodeTest, LaserOnAndOffGoThroughTheDriverAsLines)
{
    code.SetPos(123, 456, 789, 3);
    code.SetPos(U, U, U, 2);
    EXPECT_EQ(code.DrvPos(), 1);
    EXPECT_EQ(ModMaschine::BefImPuffer, 1);
    EXPECT_EQ(code.DrvPos(), 1);
    EXPECT_EQ(ModMaschine::BefImPuffer, 2);
    EXPECT_TRUE(drv->Zeilen.empty()) << "no move for a laser record";
    ASSERT_TRUE(PtyBoard::LaufenBis([&] { return board.Alles.size() >= 6; }, 2000));
    EXPECT_EQ(board.Alles, QByteArray(">E\r>A\r"));
}

TEST_F(FrsCodeTest, RapidStartFromAFixedPositionStopsTheRun)
{
    QString text, titel;
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        text = box.text();
        titel = box.windowTitle();
        return nullptr;
    };
    ModMaschine::DrvOk = true;
    ModMaschine::IstAufFixPos = true;
    code.SetPos(U, U, -5000, 1);
    EXPECT_EQ(code.DrvPos(), -1);
    EXPECT_EQ(text, QString::fromUtf8("UUUps ! Zu früh gestartet !"));
    EXPECT_EQ(titel, QString::fromUtf8("Störung !"));
    EXPECT_FALSE(ModMaschine::DrvOk);
    EXPECT_TRUE(drv->Zeilen.empty());
}

TEST_F(FrsCodeTest, FeedZeroZOrUnchangedZIsNeverHeldBack)
{
    ModDiverses::MsgAntwort = [](QMessageBox&) -> QAbstractButton* {
        ADD_FAILURE() << "no message expected";
        return nullptr;
    };
    ModMaschine::IstAufFixPos = true;
    code.SetPos(U, U, -5000, 0);
    code.SetPos(1000, 1000, U, 1);
    code.SetPos(U, U, 0, 1);
    EXPECT_EQ(code.DrvPos(), 1);
    EXPECT_EQ(code.DrvPos(), 1);
    EXPECT_EQ(code.DrvPos(), 1);
    EXPECT_EQ(drv->Zeilen.size(), 3u);
}

TEST_F(FrsCodeTest, DriverFailureStopsTheRunAndConsumesTheRecord)
{
    drv->Antwort = false;
    code.SetPos(1000, 1000, U, 0);
    EXPECT_EQ(code.DrvPos(), -1);
    EXPECT_EQ(code.PosIdx, 1);
}

TEST_F(FrsCodeTest, NothingIsSentWithoutCopyProjectToolDriverPortOrMachine)
{
    struct Fall {
        const char* name;
        std::function<void()> weg;
    };
    const Fall faelle[] = {
        {"copy", [] { ModMaschine::CFrsNutzen.reset(); }},
        {"project", [] { ModMaschine::CFrsPrj.reset(); }},
        {"tool", [] { ModMaschine::CFrsWkz.reset(); }},
        {"tool's drive", [] { ModMaschine::CFrsWkz->CMot.reset(); }},
        {"driver", [] { ModMaschine::CDrv.reset(); }},
        {"port", [] { ModMaschine::RS232().Schliessen(); }},
        {"machine", [] { ModContCls::CMas.reset(); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        code.Init();
        code.SetPos(1000, 1000, U, 3);
        f.weg();
        EXPECT_EQ(code.DrvPos(), -1);
        EXPECT_EQ(code.PosIdx, 0);
        EXPECT_EQ(ModMaschine::BefImPuffer, 0);
        EXPECT_TRUE(drv->Zeilen.empty());
    }
    PtyBoard::Laufen(20);
    EXPECT_TRUE(board.Alles.isEmpty());
}
