// End to end: jogging against the board simulator on a pseudo-terminal that
// the program opens as its serial device. A held key moves the machine, its
// release stops the feeding of new targets, steps wait for the machine, a
// referenced axis stays within its travel and at most four jog commands are
// ever unacknowledged.
#include "TeachInUmgebung.h"

#include "BoardSim.h"
#include "link/PtyBoard.h"
#include "machine/ClassCncKavel.h"
#include "machine/SerialPort.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <optional>

using namespace TeachInTest;
using boardsim::BoardSim;

namespace {

constexpr int32_t KpNull = 82;
constexpr int32_t KpRechts = 88; // "M+00"

bool IstZug(const std::string& z)
{
    return z.size() > 1 && z[0] == '%' && z[1] != 'R' && z[1] != 'K';
}

// The X target of a move line in micrometres, when it names X.
std::optional<int32_t> ZielX(const std::string& zeile)
{
    static const QRegularExpression re(QStringLiteral("X(-?\\d*(?:\\.\\d+)?)"));
    const auto m = re.match(QString::fromStdString(zeile));
    if (!m.hasMatch())
        return std::nullopt;
    return int32_t(std::lround(m.captured(1).toDouble() * 1000.0));
}

} // namespace

class SimJog : public Fixture {
protected:
    void TearDown() override
    {
        if (panel)
            panel->TimerKeyTeach->stop();
        ModMaschine::WatchdogStop();
        ModMaschine::RS232().Schliessen();
        Fixture::TearDown();
        if (sim)
            sim->stop();
        ModMaschine::DevOrdner = altOrdner;
    }

    // The board at `speed` times real time with `plaetze` planner slots,
    // connected; homed when asked.
    void Starten(double speed, int plaetze, bool referenz)
    {
        boardsim::Options o;
        o.linkPath = (ordner.path() + "/ttyUSB0").toStdString();
        o.reportPeriodMs = 100;
        o.speedFactor = speed;
        o.queueCapacity = plaetze;
        // Where the program believes an unhomed machine stands.
        o.startPos = {0.0, 0.0, 0.0};
        sim = std::make_unique<BoardSim>(o);
        ASSERT_TRUE(sim->start());
        altOrdner = ModMaschine::DevOrdner;
        ModMaschine::DevOrdner = ordner.path() + '/';
        masch->ComName = "ttyUSB0";
        masch->DrvNr = 1;
        masch->VorschEil = {50000, 50000, 20000};
        masch->VorschRef = {20000, 20000, 10000};
        ModMaschine::CDrv = std::make_shared<ModClass::ClassCncKavel>();
        panel->CanvTeachGeschw_MouseUp(3);
        ModMaschine::VerbindungTesten();
        ASSERT_TRUE(ModMaschine::DrvOk) << ModContCls::ProtokollDat.join(" | ").toStdString();
        EXPECT_EQ(panel->H_HandVorschWahl, 0) << "the connection test starts at the slowest level";
        if (referenz) {
            ASSERT_TRUE(ModMaschine::M_ReferenzFahrt(4));
            ASSERT_TRUE(ModMaschine::RefOk());
        }
        ModMaschine::H_HandFreigabe = true;
        sim->clearLogs();
    }

    std::vector<std::string> Zuege() const
    {
        std::vector<std::string> z;
        for (const auto& s : sim->receivedLines())
            if (IstZug(s))
                z.push_back(s);
        return z;
    }

    // The board stands with nothing queued; the program keeps serving its
    // line meanwhile.
    bool Steht(int ms = 8000)
    {
        return PtyBoard::LaufenBis(
            [this] {
                const auto s = sim->snapshot();
                return s.state == boardsim::State::Idle && s.queueDepth == 0 && s.heldLines == 0;
            },
            ms);
    }

    int32_t BoardX() const { return int32_t(std::lround(sim->snapshot().pos[0] * 1000.0)); }

    QTemporaryDir ordner;
    QString altOrdner;
    std::unique_ptr<BoardSim> sim;
};

TEST_F(SimJog, AStepMovesByTheWidthAtTheLevelsFeedAndWaitsForTheMachine)
{
    Starten(20, 8, true);
    const int32_t x0 = ModMaschine::M_LetztPos[0];
    panel->H_HandSchrittwWahl = 3;
    panel->H_HandVorschWahl = 1;
    Taste(KpRechts, true);
    Tick();
    Taste(KpRechts, false);
    // The step has returned: the board stands at the new place.
    EXPECT_EQ(ModMaschine::MaschStatus(), ModMaschine::MasIdle);
    EXPECT_EQ(BoardX(), x0 + 10000);
    const auto z = Zuege();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(ZielX(z[0]), x0 + 10000);
    EXPECT_DOUBLE_EQ(sim->snapshot().modalFeed, 1.0) << "1 mm/s: the start feed at level 2";

    // The fastest level steps rapid, without a feed.
    sim->clearLogs();
    panel->H_HandVorschWahl = 3;
    Tick();
    Taste(KpRechts, true);
    Tick();
    Taste(KpRechts, false);
    const auto e = Zuege();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].back(), 'E') << e[0];
    EXPECT_EQ(e[0].find('F'), std::string::npos) << e[0];
    EXPECT_EQ(BoardX(), x0 + 20000);
}

TEST_F(SimJog, AReferencedAxisStaysWithinItsTravel)
{
    Starten(20, 8, true);
    panel->H_HandSchrittwWahl = 5; // 100 mm
    panel->H_HandVorschWahl = 3;
    auto schritt = [this](int32_t code) {
        Taste(code, true);
        Tick();
        Taste(code, false);
        Tick();
    };
    // Down to 0 and one more: nothing goes out for a target that stays.
    for (int i = 0; i < 4; ++i)
        schritt(86); // keypad 4, "M-00"
    EXPECT_EQ(ModMaschine::M_LetztPos[0], 0);
    EXPECT_EQ(BoardX(), 0);
    const size_t unten = Zuege().size();
    schritt(86);
    EXPECT_EQ(Zuege().size(), unten);
    // Up to the travel of 300 mm and no further.
    for (int i = 0; i < 4; ++i)
        schritt(KpRechts);
    EXPECT_EQ(ModMaschine::M_LetztPos[0], 300000);
    EXPECT_EQ(BoardX(), 300000);
    std::vector<int32_t> ziele;
    for (const auto& z : Zuege())
        if (auto x = ZielX(z))
            ziele.push_back(*x);
    ASSERT_GE(ziele.size(), 3u);
    EXPECT_EQ(std::vector<int32_t>(ziele.end() - 3, ziele.end()), (std::vector<int32_t>{100000, 200000, 300000}));
    EXPECT_EQ(ModMaschine::MaschStatus(), ModMaschine::MasIdle);
}

TEST_F(SimJog, AHeldKeyJogsContinuouslyAndItsReleaseStopsTheTargets)
{
    // Real time and a short planner: the board takes a jog line only when a
    // slot frees, so unacknowledged lines pile up unless the jog holds back.
    Starten(1, 2, false);
    panel->H_HandVorschWahl = 2; // 600 um increments at 3 mm/s
    int32_t maxPuffer = 0;
    QTimer messen;
    QObject::connect(&messen, &QTimer::timeout, [&] { maxPuffer = std::max(maxPuffer, ModMaschine::BefImPuffer); });
    messen.start(1);
    const int32_t x0 = ModMaschine::M_LetztPos[0];

    panel->TimerKeyTeach->start();
    Taste(KpNull, true);
    PtyBoard::Laufen(60);
    Taste(KpRechts, true);
    PtyBoard::Laufen(700);
    EXPECT_EQ(ModMaschine::MaschStatus(), ModMaschine::MasLaeuft);
    EXPECT_GT(BoardX(), x0) << "the machine moves while the keys are held";
    EXPECT_EQ(maxPuffer, 4) << "the jog holds back at four unacknowledged lines";

    Taste(KpRechts, false);
    PtyBoard::Laufen(100);
    const size_t gesendet = Zuege().size();
    PtyBoard::Laufen(300);
    EXPECT_EQ(Zuege().size(), gesendet) << "no new target after the release";
    Taste(KpNull, false);
    ASSERT_TRUE(Steht());
    PtyBoard::Laufen(150);
    panel->TimerKeyTeach->stop();
    messen.stop();

    // Every line was one increment further, and the machine ends at the last.
    std::vector<int32_t> ziele;
    for (const auto& z : Zuege())
        if (auto x = ZielX(z))
            ziele.push_back(*x);
    ASSERT_GE(ziele.size(), 6u);
    for (size_t i = 0; i < ziele.size(); ++i)
        EXPECT_EQ(ziele[i], x0 + 600 * int32_t(i + 1)) << i;
    EXPECT_EQ(BoardX(), ziele.back());
    EXPECT_EQ(ModMaschine::M_LetztPos[0], ziele.back());
    EXPECT_EQ(ModMaschine::MaschStatus(), ModMaschine::MasIdle);
    EXPECT_EQ(panel->MoveModus, Container_TeachIn::MovSchritt);
}

TEST_F(SimJog, OverrideKeysDuringARunReachTheBoard)
{
    Starten(20, 8, false);
    ModMaschine::MaschStatus(ModMaschine::MasLaeuft);
    ModMaschine::F_Status = 2;
    auto druecken = [this](int32_t code, bool shift) {
        Taste(KeyState::MacShift, shift);
        Taste(code, true);
        panel->TimerKeyFrs_Action();
        Taste(code, false);
        panel->TimerKeyFrs_Action();
        Taste(KeyState::MacShift, false);
    };
    druecken(69, false);   // feed +10 %
    druecken(175, false);  // feed +10 %
    druecken(27, false);   // feed -10 %
    druecken(67, false);   // speed +10 %
    druecken(27, true);    // speed -10 %
    druecken(75, false);   // speed -10 %
    ASSERT_TRUE(sim->waitUntil([](const boardsim::Snapshot& s) { return s.feedOverride == 110 && s.spindleOverride == 90; },
                               std::chrono::milliseconds(2000)))
        << sim->snapshot().feedOverride << " " << sim->snapshot().spindleOverride;
    ModMaschine::F_Status = 0;
}
