// The milling run's pacing: how fast a run streams positions to the board
// simulator on the same line set-up as the link's own two-in-flight
// benchmark (BM_PositionenStreamen: 115200 baud, a planner that never holds
// an acknowledgement back), against a bare client on the same line; and how
// much processor time the program uses while the run waits for the
// operator's start, while the board holds the motion in the middle of a
// list, and while nothing runs with the link open.
#include "app/ModContCls.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassEing.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"
#include "model/ClassFrsCode.h"
#include "model/ClassNutzen.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"
#include "pages/milling/Container_Fraesen.h"
#include "pages/milling/FraesenTakt.h"
#include "tests/link/LinkZustand.h"
#include "tests/link/PtyBoard.h"
#include "tests/link/SimProgramm.h"
#include "bench/BlosserKlient.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace ModMaschine;

double CpuSekunden()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// A milling page with a machine, a tool and one copy, its run at the
// sending step.
struct Lauf {
    std::shared_ptr<ModClass::ClassCncKavel> drv = std::make_shared<ModClass::ClassCncKavel>();
    std::unique_ptr<Container_Fraesen> seite;
    std::shared_ptr<ModClass::ClassFrsCode> liste = std::make_shared<ModClass::ClassFrsCode>();

    bool Oeffnen(const QString& geraet)
    {
        LinkZustandZuruecksetzen();
        ModClass::WkzTabelleErstellen();
        ModContCls::CMas = std::make_shared<ModClass::ClassMaschine>(0);
        ModContCls::CWW = std::make_shared<ModClass::ClassWkzWechsler>();
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
        CFrsNutzen = ModContCls::CPrj->ClsNutz[0];
        CFrsWkz = ModContCls::ClsWkz[3];
        CFrsWkz->SetWkzTyp(1);
        CDrv = drv;
        seite = std::make_unique<Container_Fraesen>();
        auto& p = RS232();
        p.Schliessen();
        p.Einstellungen(14, 0, 3, 2);
        p.Geraet(geraet);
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

// Positions of lists streamed by the run's pacing, two lines in flight,
// against the bare client on the same simulator. What a shared machine
// allows drifts by several percent within seconds, so the two take short
// turns on the line: the bare client before every turn of the program and
// once after the last. Each rate is taken over all its turns; the share of
// each turn of the program against the bare client's turns on either side
// of it shows how far a single comparison could stray.
void BM_FraesenStreamen(benchmark::State& state)
{
    QTemporaryDir ordner;
    SimProgramm::Simulator sim;
    const QString link = ordner.path() + QStringLiteral("/ttyUSB0");
    Lauf l;
    if (!ordner.isValid()
        || !sim.Starten(link, {"--pace", "115200", "--queue", "1000000", "--period", "2000", "--quiet"})
        || !l.Oeffnen(link)) {
        state.SkipWithError("board simulator not available");
        return;
    }
    // Move lines of one length ("%TX12.34Y56.78"), as the bare client sends
    // them; Z is left alone.
    const int anzahl = 500;
    for (int k = 0; k < anzahl; ++k)
        l.liste->SetPos(BlosserKlient::Koordinate(k), BlosserKlient::Koordinate(int64_t(k) * 7 + 3), PosNichtGesetzt, 0);
    // A turn of the program ends with the board's answer to its last line,
    // as the bare client's does: taken as the data comes, not when a check
    // of the run's state next looks.
    double letzteAntwort = 0;
    QObject beobachter;
    QObject::connect(&RS232(), &ModClass::ClassSerialPort::DatenAngekommen, &beobachter, [&] {
        if (letzteAntwort == 0 && l.liste->PosIdx >= anzahl && BefImPuffer == 0)
            letzteAntwort = MikroSek();
    });
    // The bare client has the line to itself while it runs; the board forgets
    // every queued move before each turn.
    std::vector<double> blank, programm;
    double blankCpu = 0;
    auto blankMessen = [&]() {
        RS232().Schliessen();
        const auto w = BlosserKlient::Messen(link, anzahl);
        if (w.rate > 0) {
            blank.push_back(double(anzahl) / w.rate);
            blankCpu += w.cpuProPos * double(anzahl);
        }
        if (!RS232().Verbinden())
            return false;
        l.drv->ByteSchreiben(133);
        SimProgramm::Laufen(100);
        return w.rate > 0;
    };
    double cpu = 0;
    for (auto _ : state) {
        if (!blankMessen()) {
            state.SkipWithError("the bare client lost the board");
            return;
        }
        const double cpu0 = CpuSekunden();
        const double start = MikroSek();
        letzteAntwort = 0;
        l.liste->PosIdx = 0;
        ClsFrsDat = l.liste;
        MaschineLaeuft(true);
        F_Status = 2;
        l.seite->ThreadFraesen->Start();
        if (!SimProgramm::LaufenBis([] { return F_Status == 6 && BefImPuffer == 0; }, 60000)
            || !(letzteAntwort > start)) {
            state.SkipWithError("positions lost");
            return;
        }
        cpu += CpuSekunden() - cpu0;
        l.seite->ThreadFraesen->Stop();
        const double s = (letzteAntwort - start) / 1e6;
        state.SetIterationTime(s);
        programm.push_back(s);
        l.drv->ByteSchreiben(133);
        SimProgramm::Laufen(50);
    }
    if (!blankMessen()) {
        state.SkipWithError("the bare client lost the board");
        return;
    }
    auto rate = [anzahl](const std::vector<double>& sekunden) {
        double summe = 0;
        for (double s : sekunden)
            summe += s;
        return summe > 0 ? double(anzahl) * double(sekunden.size()) / summe : 0.0;
    };
    const double r = rate(programm);
    const double b = rate(blank);
    double niedrigst = 1e9, hoechst = 0;
    for (size_t i = 0; i < programm.size() && i + 1 < blank.size(); ++i) {
        const double anteil = 100.0 * (blank[i] + blank[i + 1]) / 2.0 / programm[i];
        niedrigst = std::min(niedrigst, anteil);
        hoechst = std::max(hoechst, anteil);
    }
    state.counters["positions/s"] = r;
    state.counters["bare client positions/s"] = b;
    state.counters["% of a bare client"] = b > 0 ? 100.0 * r / b : 0.0;
    state.counters["lowest turn %"] = niedrigst;
    state.counters["highest turn %"] = hoechst;
    // Processor time per position, which the load of a shared machine
    // changes far less than the rates.
    const double positionen = double(anzahl) * double(programm.size());
    state.counters["cpu us/position"] = positionen > 0 ? 1e6 * cpu / positionen : 0.0;
    state.counters["bare client cpu us/position"] = blank.empty() ? 0.0 : 1e6 * blankCpu / (double(anzahl) * double(blank.size()));
}
BENCHMARK(BM_FraesenStreamen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(12);

// Processor share of the program while the run waits for the start after a
// tool change for 10 s and the board reports every 100 ms.
void BM_StartWartenCpu(benchmark::State& state)
{
    PtyBoard board;
    Lauf l;
    if (!board.Ok() || !l.Oeffnen(board.SlavePfad())) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    CFrsWkz->SetKorrektur(20000);
    board.Berichten("%M:1,2,3\r/I\r<X0,Y0,Z0,K0,N0,11,20,30\r%F:100,100\r");
    F_Status = 3;
    l.seite->ThreadFraesen->Start();
    double cpu = 0, wand = 0;
    for (auto _ : state) {
        const double c0 = CpuSekunden();
        const double w0 = MikroSek();
        PtyBoard::Laufen(10000);
        cpu += CpuSekunden() - c0;
        wand += (MikroSek() - w0) / 1e6;
    }
    l.seite->ThreadFraesen->Stop();
    board.Berichten({});
    if (F_Status != 3)
        state.SkipWithError("the run left the start wait");
    state.counters["cpu %"] = wand > 0 ? 100.0 * cpu / wand : 0.0;
}
BENCHMARK(BM_StartWartenCpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);


// A list of moves long enough to keep the machine busy: 4 to 70 mm apart at
// 5 mm/s.
void LangeListe(Lauf& l)
{
    l.drv->LetztVorsch = PosNichtGesetzt;
    l.drv->Vorschub(5000, 5000);
    for (int k = 0; k < 2000; ++k)
        l.liste->SetPos(BlosserKlient::Koordinate(k), BlosserKlient::Koordinate(int64_t(k) * 7 + 3), PosNichtGesetzt, 0);
}

// The simulator program reporting every 250 ms, as the board does, and the
// milling page on its line, the board reset.
struct SimLauf {
    QTemporaryDir ordner;
    SimProgramm::Simulator sim;
    Lauf l;

    bool Starten()
    {
        const QString link = ordner.path() + QStringLiteral("/ttyUSB0");
        if (!ordner.isValid() || !sim.Starten(link, {"--period", "250", "--quiet"}) || !l.Oeffnen(link))
            return false;
        l.drv->ByteSchreiben(133);
        SimProgramm::Laufen(500);
        return true;
    }
};

// The program's processor time while its event loop runs for ms
// milliseconds, in seconds, and the time that took.
struct Anteil {
    double cpu = 0;
    double wand = 0;
    double Prozent() const { return wand > 0 ? 100.0 * cpu / wand : 0.0; }
};
void Messen(Anteil& a, int ms)
{
    const double c0 = CpuSekunden();
    QElapsedTimer t;
    t.start();
    SimProgramm::Laufen(ms);
    a.cpu += CpuSekunden() - c0;
    a.wand += double(t.nsecsElapsed()) / 1e9;
}

// Processor share of the program while the board holds the motion (feed
// hold) in the middle of a list for 10 s.
void BM_GehaltenCpu(benchmark::State& state)
{
    SimLauf s;
    if (!s.Starten()) {
        state.SkipWithError("board simulator not available");
        return;
    }
    Lauf& l = s.l;
    LangeListe(l);
    l.liste->PosIdx = 0;
    ClsFrsDat = l.liste;
    MaschineLaeuft(true);
    F_Status = 2;
    l.seite->ThreadFraesen->Start();
    if (!SimProgramm::LaufenBis([] { return AnzahlPosGefraest >= 10; }, 5000)) {
        state.SkipWithError("the run did not start");
        return;
    }
    // The board holds only a machine in motion: the hold is asked for once
    // it reports running, and again should it come between two moves.
    const bool gehaltenAm = SimProgramm::LaufenBis([&l] {
        if (MaschStatus() == MasGestoppt)
            return true;
        if (MaschStatus() == MasLaeuft)
            l.drv->ByteSchreiben(131);
        return false;
    }, 5000);
    if (!gehaltenAm) {
        state.SkipWithError("the board did not hold");
        return;
    }
    SimProgramm::Laufen(500);
    Anteil a;
    const uint64_t s0 = l.seite->ThreadFraesen->Schritte();
    for (auto _ : state)
        Messen(a, 10000);
    const uint64_t schritte = l.seite->ThreadFraesen->Schritte() - s0;
    const bool gehalten = MaschStatus() == MasGestoppt && F_Status == 2;
    l.seite->ThreadFraesen->Stop();
    l.drv->ByteSchreiben(133);
    SimProgramm::Laufen(100);
    if (!gehalten)
        state.SkipWithError("the hold did not last");
    state.counters["cpu %"] = a.Prozent();
    state.counters["steps/s"] = a.wand > 0 ? double(schritte) / a.wand : 0.0;
}
BENCHMARK(BM_GehaltenCpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Processor share of the program with the link open and nothing running for
// 10 s, the milling page showing the position of every report.
void BM_LeerlaufCpu(benchmark::State& state)
{
    SimLauf s;
    if (!s.Starten()) {
        state.SkipWithError("board simulator not available");
        return;
    }
    Anteil a;
    for (auto _ : state)
        Messen(a, 10000);
    state.counters["cpu %"] = a.Prozent();
}
BENCHMARK(BM_LeerlaufCpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}
