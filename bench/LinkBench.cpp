// The controller link on a pseudo-terminal: how fast positions stream to a
// board that acknowledges at once, how fast report lines are taken in, and
// how much processor time the link uses while the board only reports.
#include "machine/ClassCncKavel.h"
#include "machine/ClassEing.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"
#include "tests/link/PtyBoard.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

using namespace ModMaschine;

struct Verbindung {
    PtyBoard board;
    std::shared_ptr<ModClass::ClassCncKavel> drv = std::make_shared<ModClass::ClassCncKavel>();

    bool Auf()
    {
        if (!board.Ok())
            return false;
        CDrv = drv;
        CEing = std::make_shared<ModClass::ClassEing>();
        BefImPuffer = 0;
        M_LetztPos = {0, 0, 0};
        auto& p = RS232();
        p.Schliessen();
        p.Einstellungen(14, 0, 3, 2);
        p.Geraet(board.SlavePfad());
        return p.Verbinden();
    }
    ~Verbindung()
    {
        WatchdogStop();
        RS232().Schliessen();
        CDrv.reset();
    }
};

double CpuSekunden()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// Positions go out two at a time while no line is unanswered, as the milling
// run paces them.
void BM_PositionenStreamen(benchmark::State& state)
{
    Verbindung v;
    if (!v.Auf()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    v.board.Antwort = [](const QString&) { return QByteArray("&\r"); };
    const int anzahl = 500;
    int32_t x = 0;
    for (auto _ : state) {
        int gesendet = 0;
        while (gesendet < anzahl) {
            if (BefImPuffer < 1) {
                x += 10;
                v.drv->Pos(x, x / 2, 0, 0, true);
                x += 10;
                v.drv->Pos(x, x / 2, 0, 0, true);
                gesendet += 2;
            } else {
                WartePass(5);
            }
        }
        while (BefImPuffer > 0)
            WartePass(5);
    }
    state.counters["positions/s"] =
        benchmark::Counter(double(anzahl) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PositionenStreamen)->Unit(benchmark::kMillisecond)->UseRealTime();

// Position reports taken in by the receiver, one line per data event.
void BM_BerichteEmpfangen(benchmark::State& state)
{
    Verbindung v;
    if (!v.Auf()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    // Blocks small enough for the terminal's buffer.
    const int bloecke = 10, proBlock = 50, anzahl = bloecke * proBlock;
    for (auto _ : state) {
        for (int b = 0; b < bloecke; ++b) {
            QByteArray block;
            for (int i = 0; i < proBlock; ++i)
                block += QStringLiteral("%M:%1.25,%2.5,-3.125\r").arg(b * proBlock + i).arg(i).toLatin1();
            v.board.Senden(block);
            const int32_t letzt = ((b + 1) * proBlock - 1) * 1000 + 250;
            if (!PtyBoard::LaufenBis([&] { return M_Pos[0] == letzt; }, 10000)) {
                state.SkipWithError("reports lost");
                return;
            }
        }
    }
    state.counters["lines/s"] =
        benchmark::Counter(double(anzahl) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BerichteEmpfangen)->Unit(benchmark::kMillisecond)->UseRealTime();

// Processor share of the program while the link stands and the board sends
// its state, input and data reports every 100 ms.
void BM_LeerlaufCpu(benchmark::State& state)
{
    Verbindung v;
    if (!v.Auf()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    v.board.Berichten("%M:1,2,3\r/I\r<X0,Y0,Z0,K0,N0,11,20,30\r%F:100,100\r");
    double cpu = 0, wand = 0;
    for (auto _ : state) {
        const double c0 = CpuSekunden();
        const double w0 = MikroSek();
        PtyBoard::Laufen(1000);
        cpu += CpuSekunden() - c0;
        wand += (MikroSek() - w0) / 1e6;
    }
    v.board.Berichten({});
    state.counters["cpu %"] = wand > 0 ? 100.0 * cpu / wand : 0.0;
}
BENCHMARK(BM_LeerlaufCpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}
