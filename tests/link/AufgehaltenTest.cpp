// A program held up by a busy computer (not scheduled, blocked by a disk,
// the whole machine paused) is not a board that fell silent: the board's
// answer, whether it came during the hold-up or just after it, ends the wait
// and the link stays, and a line from the board between hold-ups gives it
// its extra periods anew. A board that is silent is still found within the
// bound, however often the program is held up and however busy it is.
#include "LinkFixture.h"

#include <QElapsedTimer>
#include <chrono>
#include <ctime>
#include <thread>

using namespace ModMaschine;

namespace {

void Aufhalten(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The processor time this thread (the program's, where the link is served)
// has used, in milliseconds.
double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The program busy with its own work (a large drawing read, paths computed)
// for ms milliseconds: it stays on the processor, as far as the computer lets
// it.
void Arbeiten(int ms)
{
    QElapsedTimer t;
    t.start();
    volatile uint64_t x = 0;
    while (t.elapsed() < ms)
        x = x + 1;
}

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

    // Held up 300 ms of every 350 ms, again and again: the link goes all the
    // same, once the board has been silent for StilleHoechstMs not counting
    // the hold-ups.
    ModulZuruecksetzen();
    Meldungen.clear();
    ASSERT_TRUE(RS232().Verbinden());
    SetDrvOk(true);
    board.Senden("/I\r");
    Zustellen();
    double gehalten = 0;
    QTimer immerWieder;
    immerWieder.setSingleShot(true);
    immerWieder.setInterval(50);
    QObject::connect(&immerWieder, &QTimer::timeout, [&] {
        QElapsedTimer halt;
        halt.start();
        Aufhalten(300);
        gehalten += double(halt.nsecsElapsed()) / 1e6;
        immerWieder.start();
    });
    uhr.restart();
    immerWieder.start();
    ASSERT_TRUE(PtyBoard::LaufenBis([] { return !DrvOk; }, 30000));
    // With room for the moments a loaded computer holds the program up
    // beside the test's hold-ups.
    EXPECT_LT(double(uhr.elapsed()) - gehalten, StilleHoechstMs + 300.0) << gehalten << " ms held up";
    // And a wait whose answer never comes ends as well.
    ASSERT_TRUE(RS232().Verbinden());
    SetDrvOk(true);
    board.Antwort = [](const QString&) { return QByteArray(); };
    gehalten = 0;
    uhr.restart();
    EXPECT_FALSE(drv->SendenWarte("?", 300, false));
    immerWieder.stop();
    EXPECT_LT(double(uhr.elapsed()) - gehalten, StilleHoechstMs + 300.0) << gehalten << " ms held up";
    EXPECT_TRUE(ImProtokoll(">SW TimeOut bei ?"));
}

TEST_F(LinkTest, ALongMoveOutlastsHoldUpsBetweenWhichTheBoardReported)
{
    SetDrvOk(true);
    // Z goes up in one long move; the board reports the moving machine and
    // its position every 150 ms.
    board.Lauf = 600000;
    int halte = 0;
    int z = 0;
    QTimer bericht;
    QObject::connect(&bericht, &QTimer::timeout, [&] {
        z += 10;
        const bool steht = halte > AufgehaltenNachfristen;
        board.Senden(QStringLiteral("%M:0,0,%1\r%2\r").arg(z).arg(steht ? "/I" : "/R").toLatin1());
    });
    bericht.start(150);
    // The program is held up 900 ms of every 1.5 s, the board's link with it
    // (the whole computer paused): the board's next report comes one report
    // period after each hold-up. The machine stands once the program has been
    // held up once more often than the board gets extra periods in a row.
    QTimer halt;
    QObject::connect(&halt, &QTimer::timeout, [&] {
        bericht.stop();
        Aufhalten(900);
        ++halte;
        bericht.start();
    });
    halt.start(1500);
    const bool ok = M_NachOben();
    halt.stop();
    bericht.stop();
    EXPECT_GT(halte, AufgehaltenNachfristen);
    EXPECT_TRUE(ok) << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_FALSE(ImProtokoll("WarteMaschSteht TimeOut"));
    EXPECT_TRUE(DrvOk);
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(" | ").toStdString();
}

namespace {

// The program's own work, then a hold-up by the computer, again and again
// with 50 ms between them in which the program looks at the board; the
// board's silence is found by the watchdog, or by a wait for an answer that
// never comes.
struct BeschaeftigtFall {
    const char* name;
    int arbeit;
    int halt;
    bool warten;
    friend void PrintTo(const BeschaeftigtFall& f, std::ostream* os) { *os << f.name; }
};

class StilleBeschaeftigt : public LinkTest, public ::testing::WithParamInterface<BeschaeftigtFall> {};

}

TEST_P(StilleBeschaeftigt, ASilentBoardIsFoundWithinTheBoundHoweverBusyTheProgramIs)
{
    const BeschaeftigtFall& f = GetParam();
    SetDrvOk(true);
    if (!f.warten) {
        board.Senden("/I\r");
        Zustellen();
        ASSERT_TRUE(WatchdogAktiv());
    }
    board.Antwort = [](const QString&) { return QByteArray(); };
    // The board is silent from here on. Its silence, not counting the time
    // the program was held up, is at least the processor time the program
    // used meanwhile.
    const double cpuStart = CpuMs();
    double cpuVerloren = -1;
    QTimer arbeit;
    arbeit.setSingleShot(true);
    arbeit.setInterval(50);
    QObject::connect(&arbeit, &QTimer::timeout, [&] {
        if (!DrvOk) {
            if (cpuVerloren < 0)
                cpuVerloren = CpuMs();
            return;
        }
        Arbeiten(f.arbeit);
        Aufhalten(f.halt);
        arbeit.start();
    });
    arbeit.start();
    if (f.warten) {
        EXPECT_FALSE(drv->SendenWarte("?", 300, false));
    }
    const bool verloren = PtyBoard::LaufenBis([] { return !DrvOk; }, 30000);
    if (cpuVerloren < 0)
        cpuVerloren = CpuMs();
    arbeit.stop();
    ASSERT_TRUE(verloren);
    EXPECT_TRUE(ImProtokoll(f.warten ? ">SW TimeOut bei ?" : "Verbindung unterbrochen TimeOut"));
    // Found at the program's first look after StilleHoechstMs of such
    // silence at the latest: before it, less than that; up to it, one more
    // stretch of work at most.
    EXPECT_LT(cpuVerloren - cpuStart, StilleHoechstMs + f.arbeit + 200)
        << "the program's own work gave the silent board more time";
}

INSTANTIATE_TEST_SUITE_P(Kavel, StilleBeschaeftigt,
                         ::testing::Values(BeschaeftigtFall{"WatchdogBusy", 1500, 0, false},
                                           BeschaeftigtFall{"WatchdogBusyThenHeldUp", 1000, 800, false},
                                           BeschaeftigtFall{"WaitBusy", 1500, 0, true},
                                           BeschaeftigtFall{"WaitBusyThenHeldUp", 1000, 800, true}),
                         [](const auto& info) { return std::string(info.param.name); });
