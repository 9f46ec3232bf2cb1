// The program's own driver against the simulator: connection test with
// initialisation and configuration upload, homing, a waiting move, the
// tool-length measurement and the outputs, each through the real serial
// connection to the simulator's pseudo-terminal.
#include "BoardSim.h"
#include "link/LinkZustand.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassEing.h"
#include "machine/ClassMaschine.h"
#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include <climits>
#include <functional>
#include <filesystem>
#include <memory>

using boardsim::BoardSim;
using boardsim::Options;
using boardsim::Snapshot;
using boardsim::State;

namespace {

class DriverGegenSim : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace ModMaschine;
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
        CDrv.reset();
        CFrsWkz.reset();
        M_ZPosOben = 0;
        H_HandFreigabe = false;
        LinkZustandZuruecksetzen();
        LinkEinrichten();

        ordner = std::filesystem::temp_directory_path() / ("kaveldev-drv-" + std::to_string(::getpid()));
        DevOrdner = QString::fromStdString(ordner.string()) + u'/';

        // A small machine whose values survive the machine's own checks.
        auto m = std::make_shared<ModClass::ClassMaschine>(0);
        m->VerfahrWegMax = {200000, 150000, 60000};
        for (int i = 0; i < 3; ++i) {
            m->Steigung[i] = 5000;
            m->StepsUmdr[i] = 400;
            m->Beschleunig[i] = 500;
            m->VorschStart[i] = 5000;
            m->VorschEil[i] = 50000;
            m->VorschRef[i] = 20000;
            m->RefPosEcke[i] = 0;
        }
        m->WkzKorPos = {30000, 40000, 20000};
        m->WkzKorHoehe = 30000;
        m->VorschKor = 10000;
        m->ComName = QStringLiteral("ttyUSB0");
        m->AchsDatenTesten();
        ModContCls::CMas = m;
        ModClass::WkzTabelleErstellen();
        ModClass::WkzWechslerErstellen();
        ModContCls::CWW->Leeren();

        Options o;
        o.linkPath = (ordner / "ttyUSB0").string();
        o.speedFactor = 10;
        o.startPos = {12, 9, 4};
        o.probeContactZ = 21.5;
        sim = std::make_unique<BoardSim>(o);
        ASSERT_TRUE(sim->start());

        drv = std::make_shared<ModClass::ClassCncKavel>();
        ModMaschine::CDrv = drv;
    }

    void TearDown() override
    {
        using namespace ModMaschine;
        if (CDrv)
            CDrv->Trennen();
        WatchdogStop();
        RS232().Schliessen();
        CDrv.reset();
        DrvOk = false;
        mRefOk = false;
        sim.reset();
        DevOrdner = QStringLiteral("/dev/");
        std::error_code ec;
        std::filesystem::remove_all(ordner, ec);
    }

    bool Verbinden()
    {
        ModMaschine::VerbindungTesten();
        return ModMaschine::DrvOk;
    }

    std::filesystem::path ordner;
    std::unique_ptr<BoardSim> sim;
    std::shared_ptr<ModClass::ClassCncKavel> drv;
};

} // namespace

TEST_F(DriverGegenSim, ConnectionTestUploadsTheConfigurationAndRaisesTheLink)
{
    ASSERT_TRUE(Verbinden()) << ModContCls::ProtokollDat.join(u'|').toStdString();
    EXPECT_FALSE(ModDiverses::Demo);
    auto lines = sim->receivedLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "?");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "$$"), lines.end());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "$?"), 2) << "drive and machine checks";
    auto cfg = sim->snapshot().config;
    EXPECT_EQ(cfg["$L"], "200,150,60");
    EXPECT_EQ(cfg["$U"], "400,400,400");
    auto rt = sim->receivedRealtime();
    ASSERT_FALSE(rt.empty());
    EXPECT_EQ(rt.front(), 133);
    EXPECT_NE(std::find(rt.begin(), rt.end(), '~'), rt.end());
}

TEST_F(DriverGegenSim, HomingMovingMeasuringAndOutputs)
{
    ASSERT_TRUE(Verbinden());

    ASSERT_TRUE(ModMaschine::M_ReferenzFahrt(4)) << ModContCls::ProtokollDat.join(u'|').toStdString();
    EXPECT_TRUE(ModMaschine::RefOk());
    auto s = sim->snapshot();
    EXPECT_EQ(s.homed, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(ModMaschine::M_Pos, (std::array<int32_t, 3>{0, 0, 0}));

    // A waiting rapid move and a wait until the machine stands.
    ASSERT_TRUE(ModMaschine::CDrv->Pos(15000, 25500, INT32_MIN, 1, false));
    ASSERT_TRUE(ModMaschine::M_WarteBisMaschSteht());
    s = sim->snapshot();
    EXPECT_DOUBLE_EQ(s.pos[0], 15.0);
    EXPECT_DOUBLE_EQ(s.pos[1], 25.5);
    EXPECT_EQ(ModMaschine::M_Pos[0], 15000);
    EXPECT_EQ(ModMaschine::M_Pos[1], 25500);

    // Tool length: to the sensor, down to its Z, probe; the length is
    // reported before the answer, and Z is back at the top afterwards.
    ASSERT_TRUE(ModMaschine::CDrv->WkzKorrektur()) << ModContCls::ProtokollDat.join(u'|').toStdString();
    EXPECT_EQ(ModMaschine::KorPos, 21500 + 30000);
    auto lines = sim->receivedLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "%K40,10"), lines.end());
    s = sim->snapshot();
    EXPECT_DOUBLE_EQ(s.pos[0], 30.0);
    EXPECT_DOUBLE_EQ(s.pos[1], 40.0);
    EXPECT_DOUBLE_EQ(s.pos[2], 0.0);

    // Clamp output and coolant.
    EXPECT_TRUE(ModMaschine::CDrv->Ausgaenge(3, 1));
    EXPECT_TRUE(ModMaschine::CDrv->Kuehlung(1));
    s = sim->snapshot();
    EXPECT_EQ(s.outputs[3], 1);
    EXPECT_EQ(s.coolant, 1);
}

TEST_F(DriverGegenSim, RefusedProbeAndSilentBoardFailTheConnectionTest)
{
    sim->refuseLines("?", "E1");
    EXPECT_FALSE(Verbinden());
    EXPECT_TRUE(ModDiverses::Demo);

    sim->setSilent(true);
    EXPECT_FALSE(Verbinden());
    sim->setSilent(false);
    EXPECT_TRUE(Verbinden());
}

TEST_F(DriverGegenSim, AlarmTakesTheLinkDown)
{
    ASSERT_TRUE(Verbinden());
    int boxes = 0;
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        ++boxes;
        return box.buttons().isEmpty() ? nullptr : box.buttons().front();
    };
    sim->raiseAlarm("Limit X");
    for (int i = 0; i < 100 && ModMaschine::DrvOk; ++i)
        ModMaschine::PauseMSek(50);
    EXPECT_FALSE(ModMaschine::DrvOk);
    EXPECT_EQ(ModMaschine::AlarmText, QStringLiteral("Limit X"));
    EXPECT_EQ(boxes, 1) << "the alarm message";
    ModDiverses::MsgAntwort = nullptr;
}

TEST_F(DriverGegenSim, ParkContinueAndOverridesReachTheProgram)
{
    ASSERT_TRUE(Verbinden());
    auto warte = [](const std::function<bool()>& bis) {
        for (int i = 0; i < 200 && !bis(); ++i)
            ModMaschine::PauseMSek(50);
        return bis();
    };
    ModMaschine::F_Status = 2;
    EXPECT_TRUE(ModMaschine::CDrv->ParkenStart());
    EXPECT_TRUE(warte([] { return ModMaschine::F_Status == 4; }));
    EXPECT_EQ(sim->snapshot().state, State::Parked);
    EXPECT_TRUE(ModMaschine::CDrv->ParkenWeiter());
    EXPECT_TRUE(warte([] { return ModMaschine::F_Status == 2; }));
    EXPECT_TRUE(warte([] { return ModMaschine::MaschStatus() == ModMaschine::MasIdle; }));

    ModMaschine::CDrv->VorschubOverride(+1);
    ModMaschine::CDrv->DrehzahlOverride(-1);
    EXPECT_TRUE(warte([] { return ModMaschine::OverrideVorschProz == 110 && ModMaschine::OverrideDrehzProz == 90; }));
    ModMaschine::CDrv->VorschubOverride(0);
    EXPECT_TRUE(warte([] { return ModMaschine::OverrideVorschProz == 100; }));
}
