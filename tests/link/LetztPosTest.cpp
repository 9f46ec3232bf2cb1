// Where the board and the program disagree about the machine's position,
// end to end against the board simulator program: after every way a motion
// can end other than at its target, the next move that goes sideways is
// preceded by a Z raise on the wire, and a compound move that is cancelled
// while it raises Z sends none of its sideways lines.
#include "SimFixture.h"

#include "machine/LinkSeiten.h"

#include <functional>

using namespace ModMaschine;
using namespace SimProgramm;

namespace {

// Runs `aufruf` and, 300 ms after it began, `dann`.
template <class F>
auto Waehrenddessen(F aufruf, std::function<void()> dann)
{
    QObject kontext;
    QTimer::singleShot(300, &kontext, std::move(dann));
    return aufruf();
}

class LetztPosTest : public SimFixture {
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        if (IsSkipped())
            return;
        masch->WkzWechselPos = {60000, 70000};
        masch->ParkPos = {30000, 40000};
        masch->WkzKorPos = {10000, 20000, 0};
        masch->WkzKorHoehe = 5000;
        masch->VorschKor = 2000;
        ModMaschine::VerbindungTesten();
        ASSERT_TRUE(DrvOk) << ModContCls::ProtokollDat.join(" | ").toStdString();
    }
    void TearDown() override
    {
        Seite = SeiteStandard();
        SimFixture::TearDown();
    }

    // Z down into the work (the top is Z 0 on this board), as commanded.
    void ZRunter()
    {
        ASSERT_TRUE(drv->Pos(PosNichtGesetzt, PosNichtGesetzt, 30000, 1, false));
        ASSERT_TRUE(M_WarteBisMaschSteht());
        ASSERT_EQ(M_Pos[2], 30000);
    }

    // Command lines the board received from the given line of its output on.
    QStringList ZeilenAb(qsizetype ab) const
    {
        QStringList z;
        for (const QString& s : sim.Ausgabe.mid(ab))
            if (s.startsWith("> "))
                z << s.mid(2);
        return z;
    }
    static bool Seitwaerts(const QString& zeile)
    {
        return zeile.startsWith('%') && (zeile.contains('X') || zeile.contains('Y'));
    }
    static bool ZZeile(const QString& zeile) { return zeile.startsWith('%') && zeile.contains('Z'); }

    bool WartenBisIdle() { return LaufenBis([] { return MaschStatus() == MasIdle; }, 3000); }

    void Referenz() { ASSERT_TRUE(M_ReferenzFahrt(4)) << ModContCls::ProtokollDat.join(" | ").toStdString(); }
};

// ---- the first sideways move after each event raises Z first ----

struct Ereignis {
    const char* name;
    // Brings about the event; the board's Z then stands below its top while
    // the program may believe it is up.
    std::function<void(Simulator&, ModClass::ClassCncKavel&)> ausloesen;
    // The event takes the link down: the user is told once.
    bool linkVerloren = false;
};

class NachEreignis : public LetztPosTest, public ::testing::WithParamInterface<Ereignis> {};

TEST_P(NachEreignis, TheFirstSidewaysMoveIsPrecededByAZRaise)
{
    const Ereignis& e = GetParam();
    Referenz();
    ZRunter();
    e.ausloesen(sim, *drv);
    ASSERT_TRUE(DrvOk) << ModContCls::ProtokollDat.join(" | ").toStdString();
    if (e.linkVerloren) {
        EXPECT_EQ(Meldungen, QStringList{"Verbindung zur Steuerung unterbrochen !"});
        Meldungen.clear();
    }
    ASSERT_TRUE(WartenBisIdle());
    const QString vorher = sim.Status();
    ASSERT_FALSE(vorher.contains(" 0.000  homed")) << "the board's Z stands at its top: " << vorher.toStdString();

    const qsizetype ab = sim.Ausgabe.size();
    EXPECT_TRUE(M_ZurWkzWechselPos()) << ModContCls::ProtokollDat.join(" | ").toStdString();
    // The simulator echoes what it received a little later.
    LaufenBis([&] {
        const QStringList z = ZeilenAb(ab);
        return std::any_of(z.begin(), z.end(), Seitwaerts);
    }, 2000);
    const QStringList z = ZeilenAb(ab);
    const auto seitwaerts = std::find_if(z.begin(), z.end(), Seitwaerts);
    ASSERT_NE(seitwaerts, z.end()) << z.join(" | ").toStdString();
    EXPECT_TRUE(std::any_of(z.begin(), seitwaerts, ZZeile)) << z.join(" | ").toStdString();
    EXPECT_TRUE(sim.Status().contains("pos 60.000 70.000 0.000")) << sim.Status().toStdString();
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Kavel, NachEreignis,
    ::testing::Values(
        // The raise is cut off by the abort byte halfway up.
        Ereignis{"Abort",
                 [](Simulator& sim, ModClass::ClassCncKavel& drv) {
                     sim.Befehl("stall %Z 0.5");
                     Laufen(200);
                     EXPECT_FALSE(Waehrenddessen(M_NachOben, [&drv] { drv.ParkenGanzAbbrechen(); }));
                 }},
        // An alarm halfway up, lifted again while the machine page is shown
        // (the link stays).
        Ereignis{"Alarm",
                 [](Simulator& sim, ModClass::ClassCncKavel&) {
                     Seite.HauptMenuIndex = [] { return 5; };
                     sim.Befehl("stall %Z 0.5");
                     Laufen(200);
                     EXPECT_FALSE(Waehrenddessen(M_NachOben, [&sim] { sim.Befehl("alarm Limit Z"); }));
                     sim.Befehl("unlock");
                 }},
        // The probe stops on contact and the board takes Z back up by itself,
        // here only halfway.
        Ereignis{"ProbeContact",
                 [](Simulator& sim, ModClass::ClassCncKavel& drv) {
                     sim.Befehl("short %K 0.5");
                     Laufen(200);
                     EXPECT_TRUE(drv.WkzKorrektur());
                     EXPECT_TRUE(LaufenBis([] { return KorPos == 45000; }, 2000));
                 }},
        // The board falls silent, the link goes down, and a connection test
        // finds it again where it stood.
        Ereignis{"LinkLostAndFoundAgain",
                 [](Simulator& sim, ModClass::ClassCncKavel&) {
                     sim.Befehl("silent on");
                     EXPECT_TRUE(LaufenBis([] { return !DrvOk; }, 3000));
                     sim.Befehl("silent off");
                     Laufen(300);
                     ModMaschine::VerbindungTesten();
                 },
                 true},
        Ereignis{"ConnectionTest", [](Simulator&, ModClass::ClassCncKavel&) { ModMaschine::VerbindungTesten(); }},
        // The board stops the raise halfway and reports it done.
        Ereignis{"MoveEndsShort",
                 [](Simulator& sim, ModClass::ClassCncKavel&) {
                     sim.Befehl("short %Z 0.5");
                     Laufen(200);
                     M_NachOben();
                 }},
        // Up as commanded, then the machine is somewhere else (pushed by hand,
        // lost steps) and the board reports it there.
        Ereignis{"PositionOtherThanCommanded",
                 [](Simulator& sim, ModClass::ClassCncKavel&) {
                     EXPECT_TRUE(M_NachOben());
                     sim.Befehl("pos Z 25");
                     EXPECT_TRUE(LaufenBis([] { return M_Pos[2] == 25000; }, 2000));
                     Laufen(300);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a cancel during the Z part of a compound move ends the move ----

struct Zusammengesetzt {
    const char* name;
    bool (*fahrt)();
};

class AbbruchImHeben : public LetztPosTest, public ::testing::WithParamInterface<Zusammengesetzt> {};

TEST_P(AbbruchImHeben, SendsNoSidewaysLineOfTheMove)
{
    Referenz();
    ZRunter();
    sim.Befehl("stall %Z 0.5");
    Laufen(200);
    const qsizetype ab = sim.Ausgabe.size();
    EXPECT_FALSE(Waehrenddessen(GetParam().fahrt, [this] { drv->ParkenGanzAbbrechen(); }));
    Laufen(400);
    const QStringList z = ZeilenAb(ab);
    EXPECT_TRUE(z.contains("%ZE")) << z.join(" | ").toStdString();
    EXPECT_TRUE(std::none_of(z.begin(), z.end(), Seitwaerts)) << z.join(" | ").toStdString();
    EXPECT_FALSE(IstAufFixPos);
    EXPECT_TRUE(DrvOk);
}

INSTANTIATE_TEST_SUITE_P(Kavel, AbbruchImHeben,
                         ::testing::Values(Zusammengesetzt{"ToolChange", M_ZurWkzWechselPos},
                                           Zusammengesetzt{"Park", M_ZurParkPos},
                                           Zusammengesetzt{"Sensor", M_ZurWkzKorPos}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a measurement without a sensor or homing sends nothing ----

struct MessFall {
    const char* name;
    bool referenzieren;
    int32_t sensor;  // function of the sensor input; 2: not available
};

class MessungVerweigert : public LetztPosTest, public ::testing::WithParamInterface<MessFall> {};

TEST_P(MessungVerweigert, BeforeAnyLineReachesTheBoard)
{
    const MessFall& f = GetParam();
    if (f.referenzieren)
        Referenz();
    masch->FktWkzKorSchalter = f.sensor;
    // The simulator prints what it received every 200 ms: what the
    // connection sent is all printed before the count is taken.
    Laufen(450);
    const qsizetype ab = sim.Ausgabe.size();
    KorPos = 0;
    EXPECT_FALSE(drv->WkzKorrektur());
    Laufen(300);
    EXPECT_TRUE(ZeilenAb(ab).isEmpty()) << ZeilenAb(ab).join(" | ").toStdString();
    EXPECT_TRUE(DrvOk);
}

INSTANTIATE_TEST_SUITE_P(Kavel, MessungVerweigert,
                         ::testing::Values(MessFall{"HomedWithoutSensor", true, 2},
                                           MessFall{"SensorButNotHomed", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}
