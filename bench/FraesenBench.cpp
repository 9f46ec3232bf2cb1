// The milling run's pacing on a pseudo-terminal: how fast a run streams
// positions to a board that acknowledges at once (to be compared with the
// link's own two-in-flight rate, BM_PositionenStreamen), and how much
// processor time the run uses while it waits for the operator's start.
#include "app/ModContCls.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassEing.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"
#include "model/ClassFrsCode.h"
#include "model/ClassNutzen.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"
#include "pages/milling/Container_Fraesen.h"
#include "pages/milling/FraesenTakt.h"
#include "tests/link/PtyBoard.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

using namespace ModMaschine;

double CpuSekunden()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// A milling page with a machine, a tool and one copy, connected to the board.
struct Lauf {
    PtyBoard board;
    std::shared_ptr<ModClass::ClassCncKavel> drv = std::make_shared<ModClass::ClassCncKavel>();
    std::unique_ptr<Container_Fraesen> seite;
    std::shared_ptr<ModClass::ClassFrsCode> liste = std::make_shared<ModClass::ClassFrsCode>();

    bool Auf()
    {
        if (!board.Ok())
            return false;
        ModClass::WkzTabelleErstellen();
        ModContCls::CMas = std::make_shared<ModClass::ClassMaschine>(0);
        ModContCls::CWW = std::make_shared<ModClass::ClassWkzWechsler>();
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
        CFrsNutzen = ModContCls::CPrj->ClsNutz[0];
        CFrsWkz = ModContCls::ClsWkz[3];
        CFrsWkz->SetWkzTyp(1);
        CFrsWkz->SetKorrektur(20000);
        CEing = std::make_shared<ModClass::ClassEing>();
        CDrv = drv;
        drv->Vorschub(10000, 5000);
        BefImPuffer = 0;
        M_LetztPos = {0, 0, 0};
        auto& p = RS232();
        p.Schliessen();
        p.Einstellungen(14, 0, 3, 2);
        p.Geraet(board.SlavePfad());
        seite = std::make_unique<Container_Fraesen>();
        return p.Verbinden();
    }
    ~Lauf()
    {
        seite.reset();
        WatchdogStop();
        RS232().Schliessen();
        CDrv.reset();
        CFrsWkz.reset();
        CFrsNutzen.reset();
        ClsFrsDat.reset();
        ModContCls::CPrj.reset();
        ModContCls::CMas.reset();
        ModContCls::CWW.reset();
        F_Status = 0;
    }
};

// Positions of one list streamed by the run's pacing, two in flight.
void BM_FraesenStreamen(benchmark::State& state)
{
    Lauf l;
    if (!l.Auf()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    const int anzahl = 500;
    for (int i = 0; i < anzahl; ++i)
        l.liste->SetPos(20 * (i + 1), 10 * (i + 1), 0, 0);
    for (auto _ : state) {
        l.liste->PosIdx = 0;
        ClsFrsDat = l.liste;
        MaschineLaeuft(true);
        F_Status = 2;
        l.seite->ThreadFraesen->Start();
        if (!PtyBoard::LaufenBis([] { return F_Status == 6 && BefImPuffer == 0; }, 20000)) {
            state.SkipWithError("positions lost");
            break;
        }
        l.seite->ThreadFraesen->Stop();
    }
    state.counters["positions/s"] =
        benchmark::Counter(double(anzahl) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FraesenStreamen)->Unit(benchmark::kMillisecond)->UseRealTime();

// Processor share of the program while the run waits for the start after a
// tool change and the board reports every 100 ms (compare BM_LeerlaufCpu).
void BM_StartWartenCpu(benchmark::State& state)
{
    Lauf l;
    if (!l.Auf()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    l.board.Berichten("%M:1,2,3\r/I\r<X0,Y0,Z0,K0,N0,11,20,30\r%F:100,100\r");
    F_Status = 3;
    l.seite->ThreadFraesen->Start();
    double cpu = 0, wand = 0;
    for (auto _ : state) {
        const double c0 = CpuSekunden();
        const double w0 = MikroSek();
        PtyBoard::Laufen(1000);
        cpu += CpuSekunden() - c0;
        wand += (MikroSek() - w0) / 1e6;
    }
    l.seite->ThreadFraesen->Stop();
    l.board.Berichten({});
    if (F_Status != 3)
        state.SkipWithError("the run left the start wait");
    state.counters["cpu %"] = wand > 0 ? 100.0 * cpu / wand : 0.0;
}
BENCHMARK(BM_StartWartenCpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}
