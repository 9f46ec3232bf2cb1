// End to end: the real driver against the board simulator, which runs as its
// own program on a pseudo-terminal and is found through a device folder that
// holds its "ttyUSB0" link.
#include "SimFixture.h"

#include "machine/LinkSeiten.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <chrono>
#include <functional>
#include <thread>

using namespace ModMaschine;
using namespace SimProgramm;

class SimTest : public SimFixture {
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        if (IsSkipped())
            return;
        ModMaschine::VerbindungTesten();
    }
};

TEST_F(SimTest, ConnectsInitialisesAndUploads)
{
    ASSERT_TRUE(DrvOk) << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_FALSE(ModDiverses::Demo);
    EXPECT_TRUE(sim.Erhalten("byte 133"));
    EXPECT_TRUE(sim.Erhalten("?"));
    EXPECT_TRUE(sim.Erhalten("$$"));
    EXPECT_TRUE(sim.Erhalten("$L100,100,50"));
    EXPECT_TRUE(sim.Erhalten("$T0"));
    EXPECT_TRUE(sim.Erhalten("$P0"));
    // The check after the upload follows its last value: the simulator,
    // a program of its own, may print it a moment after the test has seen
    // that value.
    EXPECT_TRUE(LaufenBis([&] { return sim.Empfangen().count("$?") >= 2; }, 2000));
    const QStringList z = sim.Empfangen();
    EXPECT_LT(z.indexOf("?"), z.indexOf("$$"));
    EXPECT_LT(z.indexOf("$$"), z.indexOf("$T0"));
    EXPECT_LT(z.indexOf("$F0"), z.indexOf("$L100,100,50"));
    EXPECT_EQ(z.count("$?"), 2);
    // The board keeps reporting: the link stays up.
    Laufen(1200);
    EXPECT_TRUE(DrvOk);
}

TEST_F(SimTest, HomesPositionsAndMeasures)
{
    ASSERT_TRUE(DrvOk);
    EXPECT_TRUE(M_ReferenzFahrt(4)) << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_TRUE(RefOk());
    EXPECT_EQ(M_LetztPos, M_Pos);
    ASSERT_TRUE(sim.Erhalten("%RX"));
    const QStringList z = sim.Empfangen();
    EXPECT_LT(z.indexOf("%RZ"), z.indexOf("%RY"));
    EXPECT_LT(z.indexOf("%RY"), z.indexOf("%RX"));

    masch->ParkPos = {30000, 40000};
    EXPECT_TRUE(M_ZurParkPos());
    EXPECT_TRUE(sim.Erhalten("%X30Y40E"));
    EXPECT_EQ(M_Pos[0], 30000);
    EXPECT_EQ(M_Pos[1], 40000);
    EXPECT_TRUE(sim.Status().contains("pos 30.000 40.000"));

    masch->WkzKorPos = {10000, 20000, 0};
    masch->VorschKor = 2000;
    masch->WkzKorHoehe = 5000;
    drv->Vorschub(10000, 5000);
    EXPECT_TRUE(drv->WkzKorrektur());
    EXPECT_TRUE(LaufenBis([] { return KorPos != -1; }, 3000));
    EXPECT_EQ(KorPos, 45000);  // contact at 40 mm plus the sensor height
    EXPECT_TRUE(IstAufFixPos);
    EXPECT_TRUE(DrvOk);
}

// The probe goes 10 mm below where a sensor of its height is touched, but
// never beyond the Z travel: with a sensor that never answers, Z stops at the
// end of its travel, not in the bed.
TEST_F(SimTest, ToolProbeNeverGoesBeyondTheZTravel)
{
    ASSERT_TRUE(DrvOk);
    ASSERT_TRUE(M_ReferenzFahrt(4));
    sim.Befehl("probe none");
    masch->WkzKorPos = {10000, 20000, 0};
    masch->VorschKor = 20000;
    drv->Vorschub(10000, 20000);
    const int32_t weg = masch->VerfahrWeg(2);
    struct Fall {
        int32_t hoehe;
        int32_t grenze;
    };
    for (const Fall& f : {Fall{1400, weg}, Fall{10000, weg}, Fall{25000, weg - 15000}}) {
        SCOPED_TRACE(f.hoehe);
        masch->WkzKorHoehe = f.hoehe;
        const qsizetype vorher = sim.Empfangen().size();
        drv->WkzKorrektur();
        const QStringList k = sim.Empfangen().mid(vorher).filter(QRegularExpression("^%K"));
        ASSERT_EQ(k.size(), 1);
        const double z = k[0].mid(2).section(u',', 0, 0).toDouble();
        EXPECT_EQ(qRound(z * 1000.0), f.grenze) << k[0].toStdString();
        EXPECT_EQ(masch->WkzKorMaxZPos, f.grenze);
        EXPECT_TRUE(LaufenBis([] { return MaschStatus() == MasIdle; }, 5000));
    }
}

// A command that waits its turn behind lines the board does not answer while
// it holds the motion ends with the link's one message once the limit
// without progress has passed, instead of waiting as long as the board
// reports.
TEST_F(SimTest, AWaitForAnswersThatDoNotComeEndsAlsoInFeedHold)
{
    ASSERT_TRUE(DrvOk);
    ASSERT_TRUE(M_ReferenzFahrt(4));
    drv->Vorschub(500, 500);
    // More moves than the board's planner holds: the last ones wait for a slot.
    for (int i = 1; i <= 12; ++i)
        ASSERT_TRUE(drv->Pos(2000 * i, 1000 * (i % 2), PosNichtGesetzt, 0, true));
    ASSERT_TRUE(LaufenBis([] { return MaschStatus() == MasLaeuft; }, 3000));
    RS232().SchreibeByte(131);
    ASSERT_TRUE(LaufenBis([] { return MaschStatus() == MasGestoppt; }, 3000));
    ASSERT_GT(BefImPuffer, 0);
    // A stop for a test that would otherwise wait for ever.
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [] { RS232().Schliessen(); });
    notbremse.start(15000);
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_FALSE(drv->Kuehlung(0));
    EXPECT_LT(uhr.elapsed(), 10000);
    EXPECT_FALSE(DrvOk);
    EXPECT_EQ(Meldungen, QStringList{QStringLiteral("Verbindung zur Steuerung unterbrochen !")});
}

TEST_F(SimTest, FailedHomingLeavesTheAxisUnreferenced)
{
    ASSERT_TRUE(DrvOk);
    sim.Befehl("homefail Y");
    Laufen(300);
    EXPECT_FALSE(M_ReferenzFahrt(4));
    EXPECT_TRUE(M_RefOk[2]);
    EXPECT_FALSE(M_RefOk[1]);
    EXPECT_FALSE(M_RefOk[0]);
    EXPECT_FALSE(RefOk());
}

TEST_F(SimTest, ParkAndContinue)
{
    ASSERT_TRUE(DrvOk);
    EXPECT_TRUE(drv->ParkenStart());
    EXPECT_TRUE(LaufenBis([] { return F_Status == 4; }, 4000));
    EXPECT_TRUE(drv->ParkenWeiter());
    EXPECT_TRUE(LaufenBis([] { return F_Status == 2; }, 4000));
    EXPECT_TRUE(sim.Erhalten("byte 128"));
    EXPECT_TRUE(sim.Erhalten("byte 129"));
}

TEST_F(SimTest, ParkWithExternalStartContinuesByItself)
{
    ASSERT_TRUE(DrvOk);
    masch->StartFrsMit = 2;
    EXPECT_TRUE(drv->ParkenStart());
    EXPECT_TRUE(LaufenBis([] { return F_Status == 4; }, 4000));
    EXPECT_TRUE(LaufenBis([] { return F_Status == 2; }, 6000));
    Laufen(300);
    EXPECT_EQ(sim.Empfangen().count("byte 129"), 1);
}

TEST_F(SimTest, Overrides)
{
    ASSERT_TRUE(DrvOk);
    drv->VorschubOverride(1);
    drv->VorschubOverride(1);
    EXPECT_TRUE(LaufenBis([] { return OverrideVorschProz == 120; }, 2000));
    drv->DrehzahlOverride(-1);
    EXPECT_TRUE(LaufenBis([] { return OverrideDrehzProz == 90; }, 2000));
    drv->VorschubOverride(0);
    EXPECT_TRUE(LaufenBis([] { return OverrideVorschProz == 100; }, 2000));
}

TEST_F(SimTest, EmergencyStop)
{
    ASSERT_TRUE(DrvOk);
    sim.Ausgabe.clear();
    MaschineNotAus();
    EXPECT_FALSE(RS232().IstOffen());
    EXPECT_TRUE(sim.Erhalten("byte 133"));
    // The program stopped the board itself: the link is down, but nobody is
    // told that the connection broke, and the run log says what happened.
    EXPECT_FALSE(DrvOk);
    Laufen(1000);
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(" | ").toStdString();
    EXPECT_TRUE(ModContCls::ProtokollDat.contains("NotAus"));
    for (const QString& z : ModContCls::ProtokollDat)
        EXPECT_FALSE(z.startsWith("Verbindung unterbrochen")) << z.toStdString();
    // A new connection test finds the board again.
    ModMaschine::VerbindungTesten();
    EXPECT_TRUE(DrvOk);
}

TEST_F(SimTest, WatchdogWhenTheBoardFallsSilent)
{
    ASSERT_TRUE(DrvOk);
    sim.Befehl("silent on");
    EXPECT_TRUE(LaufenBis([] { return !DrvOk; }, 3000));
    EXPECT_EQ(MaschStatus(), MasAlarm);
    EXPECT_TRUE(LaufenBis([] { return !RS232().IstOffen(); }, 3000));
    // A new connection test finds the board again once it answers.
    sim.Befehl("silent off");
    Laufen(300);
    ModMaschine::VerbindungTesten();
    EXPECT_TRUE(DrvOk);
}

TEST_F(SimTest, AlarmTakesTheLinkDown)
{
    ASSERT_TRUE(DrvOk);
    QString gezeigt;
    ModDiverses::MsgAntwort = [&](QMessageBox&) -> QAbstractButton* {
        gezeigt = "ja";
        return nullptr;
    };
    sim.Befehl("alarm Limit X");
    EXPECT_TRUE(LaufenBis([] { return !DrvOk; }, 3000));
    ModDiverses::MsgAntwort = nullptr;
    EXPECT_EQ(AlarmText, "Limit X");
    EXPECT_EQ(gezeigt, "ja");
    EXPECT_TRUE(ModContCls::ProtokollDat.contains("MasStat Limit X"));
}

namespace {

// The program holds up its own event handling for three times the watchdog's
// limit while the board goes on reporting; how it does that is the case.
struct Aufhalten {
    const char* name;
    friend void PrintTo(const Aufhalten& a, std::ostream* os) { *os << a.name; }
    // Holds the program up; false when that could not be brought about.
    std::function<bool()> start;
};

class ProgrammHaeltAuf : public SimTest, public ::testing::WithParamInterface<Aufhalten> {
protected:
    void TearDown() override
    {
        Seite = SeiteStandard();
        SimTest::TearDown();
    }
};

// A click on a button that opens a modal dialog, arriving while an input
// report of the board is being handled; the dialog stays open as long as a
// user reads it. The input reports handled while it is open are counted.
int BerichteImDialog = 0;

bool DialogAusBericht()
{
    QPushButton knopf(QStringLiteral("Öffnen"));
    knopf.resize(80, 30);
    bool offen = false;
    bool zu = false;
    QObject::connect(&knopf, &QPushButton::clicked, [&] {
        QDialog dlg;
        QTimer::singleShot(3 * LinkFristMs, &dlg, &QDialog::reject);
        offen = true;
        dlg.exec();
        offen = false;
        zu = true;
    });
    knopf.show();
    BerichteImDialog = 0;
    bool geklickt = false;
    // Row 0 (the X reference switch) is shown once per input report.
    Seite.EingZelle[0] = [&](int32_t zeile) {
        if (zeile != 0)
            return;
        if (offen)
            ++BerichteImDialog;
        if (geklickt)
            return;
        geklickt = true;
        const QPointF p(10, 10);
        QCoreApplication::postEvent(&knopf, new QMouseEvent(QEvent::MouseButtonPress, p, knopf.mapToGlobal(p),
                                                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(&knopf, new QMouseEvent(QEvent::MouseButtonRelease, p, knopf.mapToGlobal(p),
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    };
    const bool ok = LaufenBis([&] { return zu; }, 10 * LinkFristMs);
    Seite.EingZelle[0] = {};
    return ok;
}

// The program busy with something else (a large file, a dialog being built).
bool Beschaeftigt()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * LinkFristMs));
    return true;
}

}

TEST_P(ProgrammHaeltAuf, TheLinkStaysUpWithoutAMessage)
{
    ASSERT_TRUE(DrvOk);
    ASSERT_TRUE(GetParam().start());
    // Whatever the board reported meanwhile is taken in; the board is not
    // what stalled.
    Laufen(3 * LinkFristMs);
    EXPECT_TRUE(DrvOk);
    EXPECT_TRUE(RS232().IstOffen());
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(" | ").toStdString();
    for (const QString& z : ModContCls::ProtokollDat)
        EXPECT_FALSE(z.startsWith("Verbindung unterbrochen")) << z.toStdString();
    // The board's reports are still handled, and a command is answered.
    EXPECT_TRUE(drv->Kuehlung(1));
    EXPECT_TRUE(sim.Erhalten(">K1"));
}

TEST_F(ProgrammHaeltAuf, ReportsAreHandledWhileADialogOpenedDuringOneIsOpen)
{
    ASSERT_TRUE(DrvOk);
    ASSERT_TRUE(DialogAusBericht());
    // The board reports every 200 ms; the dialog was open for 1.5 s.
    EXPECT_GE(BerichteImDialog, 5);
    EXPECT_TRUE(DrvOk);
}

INSTANTIATE_TEST_SUITE_P(Kavel, ProgrammHaeltAuf,
                         ::testing::Values(Aufhalten{"DialogFromAClickDuringAReport", DialogAusBericht},
                                           Aufhalten{"BusyForLongerThanTheWatchdog", Beschaeftigt}),
                         [](const auto& info) { return std::string(info.param.name); });
