// The controller link against the board simulator program (kavel-boardsim)
// on a pseudo-terminal, found through a device folder that holds its
// "ttyUSB0" link:
// - positions streamed to a board that paces its line at the wire rate of
//   115200 baud, 11 bits a byte, sent two at a time while no line is
//   unanswered, as the milling run paces them;
// - processor time of the program while it waits on a board that stays
//   silent for 10 s;
// - each fault of the link (cable pulled, silent board, noise only, lost
//   acknowledgement): time until the link is down and the wait has ended,
//   and the processor time spent meanwhile.
#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassEing.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"
#include "tests/link/LinkZustand.h"
#include "tests/link/SimProgramm.h"
#include "bench/BlosserKlient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace {

using namespace ModMaschine;
using SimProgramm::Laufen;
using SimProgramm::LaufenBis;
using BlosserKlient::AckBytes;
using BlosserKlient::Koordinate;
using BlosserKlient::ZeilenBytes;

constexpr double WireBytesProSek = 115200.0 / 11.0;

double CpuSekunden(int wer = RUSAGE_SELF)
{
    rusage r{};
    getrusage(wer, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// Processor time of the calling thread: the program's side of the link, and
// the bare client, run on it.
double ThreadCpuSekunden() { return CpuSekunden(RUSAGE_THREAD); }

// The program's side: a machine whose port is the simulator's link, the
// driver, and the serial connection.
struct Verbindung {
    QTemporaryDir ordner;
    SimProgramm::Simulator sim;
    std::shared_ptr<ModClass::ClassCncKavel> drv = std::make_shared<ModClass::ClassCncKavel>();
    QString altOrdner = DevOrdner;

    bool Starten(const QStringList& args)
    {
        if (!ordner.isValid() || !sim.Starten(ordner.path() + QStringLiteral("/ttyUSB0"), args + QStringList{"--quiet"}))
            return false;
        DevOrdner = ordner.path() + u'/';
        LinkZustandZuruecksetzen();
        LinkEinrichten();
        auto m = std::make_shared<ModClass::ClassMaschine>(0);
        m->ComName = QStringLiteral("ttyUSB0");
        m->DrvNr = 1;
        ModContCls::CMas = m;
        CDrv = drv;
        ModDiverses::MsgAntwort = [](QMessageBox&) -> QAbstractButton* { return nullptr; };
        return true;
    }
    // The port opened as it stands, without a connection test.
    bool Oeffnen()
    {
        auto& p = RS232();
        p.Schliessen();
        p.Einstellungen(14, 0, 3, 2);
        p.Geraet(ordner.path() + QStringLiteral("/ttyUSB0"));
        return p.Verbinden();
    }
    ~Verbindung()
    {
        WatchdogStop();
        RS232().Schliessen();
        CDrv.reset();
        ModContCls::CMas.reset();
        DrvOk = false;
        mRefOk = false;
        DevOrdner = altOrdner;
        ModDiverses::MsgAntwort = nullptr;
        ModDiverses::KavelClose = false;
    }
};

void BM_PositionenStreamen(benchmark::State& state)
{
    Verbindung v;
    // A planner deep enough never to hold an acknowledgement back, moves long
    // enough to keep the machine running, reports every 2 s.
    if (!v.Starten({QStringLiteral("--pace"), QStringLiteral("115200"), QStringLiteral("--queue"),
                    QStringLiteral("1000000"), QStringLiteral("--period"), QStringLiteral("2000")})
        ) {
        state.SkipWithError("board simulator not available");
        return;
    }
    const BlosserKlient::Klientwerte blank = BlosserKlient::Messen(v.ordner.path() + QStringLiteral("/ttyUSB0"), 2000);
    if (!v.Oeffnen()) {
        state.SkipWithError("board simulator not available");
        return;
    }
    v.drv->ByteSchreiben(133);
    Laufen(200);
    v.drv->LetztVorsch = PosNichtGesetzt;
    v.drv->Vorschub(1000, 1000);
    const int anzahl = 2000;
    int64_t k = 0;
    double sekunden = 0;
    double cpu = 0;
    int64_t gesendet = 0;
    for (auto _ : state) {
        const double cpu0 = ThreadCpuSekunden();
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < anzahl; i += 2) {
            while (BefImPuffer >= 1)
                WartePass(100);
            for (int j = 0; j < 2; ++j, ++k)
                v.drv->Pos(Koordinate(k), Koordinate(k * 7 + 3), PosNichtGesetzt, 0, true);
        }
        while (BefImPuffer >= 1)
            WartePass(100);
        sekunden += double(t.nsecsElapsed()) / 1e9;
        cpu += ThreadCpuSekunden() - cpu0;
        gesendet += anzahl;
        state.PauseTiming();
        // The machine forgets the moves still queued.
        v.drv->ByteSchreiben(133);
        Laufen(50);
        state.ResumeTiming();
    }
    const double rate = sekunden > 0 ? double(gesendet) / sekunden : 0.0;
    const double wire = WireBytesProSek / ZeilenBytes;
    // Two lines in flight: the next pair goes out when the answer to the
    // second one is in.
    const double regel = wire * (2.0 * ZeilenBytes) / (2.0 * ZeilenBytes + AckBytes);
    state.counters["positions/s"] = rate;
    state.counters["% of wire"] = 100.0 * rate / wire;
    state.counters["% of two-line rule"] = 100.0 * rate / regel;
    state.counters["% of a bare client"] = blank.rate > 0 ? 100.0 * rate / blank.rate : 0.0;
    state.counters["bare client % of wire"] = 100.0 * blank.rate / wire;
    // Processor time, which the load of a shared machine changes far less
    // than the rate: what one position costs the program, against the bare
    // client's cost, and the share of a core while streaming.
    state.counters["cpu us/position"] = gesendet > 0 ? 1e6 * cpu / double(gesendet) : 0.0;
    state.counters["bare client cpu us/position"] = 1e6 * blank.cpuProPos;
    state.counters["cpu % of a core"] = sekunden > 0 ? 100.0 * cpu / sekunden : 0.0;
}
BENCHMARK(BM_PositionenStreamen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A wait of 10 s on a board that says nothing at all (a probe with a long
// timeout): what it costs the program to wait.
void BM_WartenAufStilleSteuerung(benchmark::State& state)
{
    Verbindung v;
    if (!v.Starten({QStringLiteral("--period"), QStringLiteral("250")}) || !v.Oeffnen()) {
        state.SkipWithError("board simulator not available");
        return;
    }
    v.sim.Befehl(QStringLiteral("silent on"));
    Laufen(300);
    double cpu = 0, wand = 0;
    for (auto _ : state) {
        const double c0 = CpuSekunden();
        QElapsedTimer t;
        t.start();
        v.drv->SendenWarte(QStringLiteral("?"), 10000, false);
        cpu += CpuSekunden() - c0;
        wand += double(t.nsecsElapsed()) / 1e9;
    }
    state.counters["cpu % of a core"] = wand > 0 ? 100.0 * cpu / wand : 0.0;
    state.counters["cpu ms"] = 1000.0 * cpu;
}
BENCHMARK(BM_WartenAufStilleSteuerung)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// One fault while the program waits for the board: 0 cable pulled (the
// pseudo-terminal closes), 1 board falls silent, 2 only noise arrives, 3 the
// acknowledgement of a command is lost while the reports go on. Times and
// processor time count from the fault; a wait still running after 10 s is
// ended by closing the program and counted as hung.
void BM_Verbindungsfehler(benchmark::State& state)
{
    const int fall = int(state.range(0));
    Verbindung v;
    if (!v.Starten({QStringLiteral("--period"), QStringLiteral("200")})) {
        state.SkipWithError("board simulator not available");
        return;
    }
    ModMaschine::VerbindungTesten();
    if (!DrvOk) {
        state.SkipWithError("no connection to the board simulator");
        return;
    }
    static const char* const Befehle[] = {"drop", "silent on", "noise on", "noack >K"};
    double bisWarteEnde = 0, bisAus = -1, cpu = 0;
    bool haengt = false;
    for (auto _ : state) {
        QElapsedTimer t;
        double c0 = 0;
        QObject kontext;
        // A wait that never ends is ended by closing the program.
        QTimer notbremse;
        notbremse.setSingleShot(true);
        QObject::connect(&notbremse, &QTimer::timeout, [&haengt] {
            haengt = true;
            ModDiverses::KavelClose = true;
        });
        auto fehler = [&] {
            v.sim.Befehl(QString::fromLatin1(Befehle[fall]));
            c0 = CpuSekunden();
            t.start();
            notbremse.start(10000);
        };
        if (fall == 3) {
            fehler();
            v.drv->Kuehlung(0);
        } else {
            // A long move; the fault comes while the program waits for its end.
            v.drv->Pos(95000, PosNichtGesetzt, PosNichtGesetzt, 1, false);
            QTimer::singleShot(300, &kontext, fehler);
            v.drv->WarteBisMaschSteht();
        }
        notbremse.stop();
        bisWarteEnde = double(t.nsecsElapsed()) / 1e6;
        if (LaufenBis([] { return !DrvOk; }, 10000))
            bisAus = double(t.nsecsElapsed()) / 1e6;
        cpu = CpuSekunden() - c0;
    }
    state.counters["ms to wait end"] = bisWarteEnde;
    state.counters["ms to link down and port closed (-1 never)"] = bisAus;
    state.counters["cpu ms"] = 1000.0 * cpu;
    state.counters["wait hung"] = haengt ? 1 : 0;
}
BENCHMARK(BM_Verbindungsfehler)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->DenseRange(0, 3);

}
