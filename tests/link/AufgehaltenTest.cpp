// A program held up by a busy computer (not scheduled, blocked by a disk,
// the whole machine paused) is not a board that fell silent: the board's
// answer, whether it came during the hold-up or just after it, ends the wait
// and the link stays. A board that is silent is still found, however often
// the program is held up.
#include "LinkFixture.h"

#include <QElapsedTimer>
#include <chrono>
#include <thread>

using namespace ModMaschine;

namespace {

void Aufhalten(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

struct HaltFall {
    const char* name;
    bool imSchlaf;      // held up while the wait sleeps (else while it reads)
    bool antwortDanach; // the answer comes 100 ms after the hold-up (else during it)
    bool sofort;        // a command answered at once (spindle, coolant), else a plain send
};

class ProgrammAufgehalten : public LinkTest, public ::testing::WithParamInterface<HaltFall> {};

}

TEST_P(ProgrammAufgehalten, TheBoardsAnswerEndsTheWaitAndTheLinkStays)
{
    const HaltFall& f = GetParam();
    SetDrvOk(true);
    // The board answers the command with a report first; handling that
    // report, the program is held up for longer than the wait's limit.
    bool gehalten = false;
    const auto verbindung = QObject::connect(&RS232(), &ModClass::ClassSerialPort::DatenAngekommen, [&] {
        if (gehalten)
            return;
        gehalten = true;
        if (!f.antwortDanach)
            board.Senden("&\r");
        Aufhalten(900);
        if (f.antwortDanach)
            board.Spaeter(100, [this] { board.Senden("&\r"); });
    });
    board.Antwort = [&](const QString&) { return f.imSchlaf ? QByteArray("/I\r") : QByteArray(); };
    if (!f.imSchlaf)
        board.Senden("/I\r");
    const bool ok = f.sofort ? drv->SendenWarteSofort(">K1") : drv->SendenWarte("?", 300, false);
    QObject::disconnect(verbindung);
    ASSERT_TRUE(gehalten);
    EXPECT_TRUE(ok) << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_TRUE(DrvOk);
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(" | ").toStdString();
    EXPECT_TRUE(ModContCls::ProtokollDat.filter("TimeOut").isEmpty())
        << ModContCls::ProtokollDat.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Kavel, ProgrammAufgehalten,
    ::testing::Values(HaltFall{"ReadingSendAnsweredDuring", false, false, false},
                      HaltFall{"ReadingSendAnsweredAfter", false, true, false},
                      HaltFall{"ReadingAtOnceAnsweredDuring", false, false, true},
                      HaltFall{"ReadingAtOnceAnsweredAfter", false, true, true},
                      HaltFall{"SleepingSendAnsweredDuring", true, false, false},
                      HaltFall{"SleepingSendAnsweredAfter", true, true, false},
                      HaltFall{"SleepingAtOnceAnsweredDuring", true, false, true},
                      HaltFall{"SleepingAtOnceAnsweredAfter", true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkTest, TheWatchdogWaitsForTheBoardsNextReportAfterTheProgramWasHeldUp)
{
    SetDrvOk(true);
    board.Senden("/I\r");
    Zustellen();
    ASSERT_TRUE(WatchdogAktiv());
    // Held up past the watchdog's period, the board's next report comes
    // 100 ms after the program runs again.
    QTimer::singleShot(50, [this] {
        Aufhalten(900);
        board.Spaeter(100, [this] { board.Senden("/R\r"); });
    });
    ASSERT_TRUE(PtyBoard::LaufenBis([] { return MaschStatus() == MasLaeuft || !DrvOk; }, 3000));
    EXPECT_TRUE(DrvOk);
    EXPECT_TRUE(Meldungen.isEmpty());
    EXPECT_FALSE(ImProtokoll("Verbindung unterbrochen TimeOut"));
}

TEST_F(LinkTest, ASilentBoardIsFoundHoweverOftenTheProgramIsHeldUp)
{
    // Held up once: the board gets one more period after the hold-up, then
    // it counts as silent.
    SetDrvOk(true);
    board.Senden("/I\r");
    Zustellen();
    QElapsedTimer uhr;
    uhr.start();
    qint64 haltEnde = -1;
    qint64 verloren = -1;
    QTimer::singleShot(50, [&] {
        Aufhalten(900);
        haltEnde = uhr.elapsed();
    });
    // Watched from inside the link's own waits as well.
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (verloren < 0 && ImProtokoll("Verbindung unterbrochen TimeOut"))
            verloren = uhr.elapsed();
    });
    wache.start(5);
    EXPECT_TRUE(PtyBoard::LaufenBis([&] { return verloren >= 0 && !DrvOk; }, 8000));
    wache.stop();
    ASSERT_GE(haltEnde, 0);
    EXPECT_GE(verloren - haltEnde, 400) << "the board had no period after the hold-up";
    EXPECT_EQ(ModContCls::ProtokollDat.count("Verbindung unterbrochen TimeOut"), 1);

    // Held up again and again: the link goes all the same.
    ModulZuruecksetzen();
    Meldungen.clear();
    ASSERT_TRUE(RS232().Verbinden());
    SetDrvOk(true);
    board.Senden("/I\r");
    Zustellen();
    QTimer immerWieder;
    QObject::connect(&immerWieder, &QTimer::timeout, [] { Aufhalten(300); });
    immerWieder.start(50);
    EXPECT_TRUE(PtyBoard::LaufenBis([] { return !DrvOk; }, 20000));
    // And a wait whose answer never comes ends.
    ASSERT_TRUE(RS232().Verbinden());
    SetDrvOk(true);
    board.Antwort = [](const QString&) { return QByteArray(); };
    uhr.restart();
    EXPECT_FALSE(drv->SendenWarte("?", 300, false));
    immerWieder.stop();
    EXPECT_LT(uhr.elapsed(), 20000);
    EXPECT_TRUE(ImProtokoll(">SW TimeOut bei ?"));
}
