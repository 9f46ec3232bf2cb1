// Tool paths and machine positions of 10,000 closed contours of 100 vertices
// each: cutter outside, rounded outer corners, three depth passes. Every
// contour is turned and scaled differently (no two share a corner angle), so
// nothing remembered from one contour serves the next.
// - BM_FrsBahnErsteRechnung: the first computation in a freshly started
//   process (a child of this program, started as the program starts, see
//   core/GrosseSeiten.h; counter GrosseSeiten 1 when its heap lies in huge
//   pages), with the peak memory of that process and its growth during the
//   computation; ErsteBahn_ms is the part of it the tool paths take before
//   their machine positions;
// - BM_FrsBahnUndPositionen: the recomputation in a process that has done it
//   before;
// - BM_NurFrsBahn, BM_NurPositionen: the two halves of the recomputation, here
//   on one core;
// - BM_FrsBahnenAlle: the tool paths shared out over the cores, as a
//   project's are;
// - BM_FerneKante: the far edge of every cut, derived by the first redraw that
//   shows it and kept for the next ones;
// - BM_JobNeuZeichnen: a redraw of the whole job with its tool paths, its
//   lines drawn in bands of the picture on the cores (ProzessCpu_ms: the CPU
//   time of all of them per redraw), the tool beside the contour (/1) and
//   on it (/0: the edges, rounds and end circles of each cut derived as
//   they are drawn).
// The digest counter must stay the same whenever the computation is made
// faster.
#include "app/ModContCls.h"
#include "app/ModFarben.h"
#include "bench/BenchAnsicht.h"
#include "bench/BenchKind.h"
#include "core/GrosseSeiten.h"
#include "core/ModDiverses.h"
#include "core/ModParallel.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine.h"
#include "model/ClassBogen.h"
#include "model/ClassFrsCode.h"
#include "model/ClassKontKreis.h"
#include "model/ClassPfad.h"
#include "model/ClassWkz.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int AnzahlPfade = 10000;
constexpr int AnzahlEcken = 100;

using PfadListe = std::vector<std::shared_ptr<ModClass::ClassPfad>>;

PfadListe Pfade(int32_t frsPos = 1)
{
    ModClass::WkzTabelleErstellen();
    ModContCls::CMas = std::make_shared<ModClass::ClassMaschine>(0);
    ModContCls::CMas->WkzRueckzug = 5000;
    ModDiverses::SchwelleEcke = 100;
    auto& wkz = *ModContCls::ClsWkz[1];
    wkz.SetWkzTyp(1);
    wkz.Radius = 1500;
    wkz.VorgTiefe = 3000;
    wkz.VorgAbstechen = 1000;
    wkz.VorgEckeAbrunden = 1000;

    PfadListe pfade;
    pfade.reserve(AnzahlPfade);
    for (int n = 0; n < AnzahlPfade; ++n) {
        auto p = std::make_shared<ModClass::ClassPfad>();
        // Polygons of 30 to 70 mm radius with a slight waviness, each turned
        // by its own angle, laid out over 1.5 m x 1.5 m.
        const double cx = (n % 100) * 15000.0;
        const double cy = (n / 100) * 15000.0;
        const double drehung = std::fmod(n * 0.6180339887, 1.0) * 6.283185307;
        const double massstab = 0.6 + 0.8 * std::fmod(n * 0.7548776662, 1.0);
        for (int i = 0; i < AnzahlEcken; ++i) {
            const double w = 6.283185307 * i / AnzahlEcken + drehung;
            const double r = (50000.0 + ((i % 3) - 1) * 400.0) * massstab;
            auto v = std::make_shared<ModClass::ClassVector>();
            v->X = int32_t(cx + r * std::cos(w));
            v->Y = int32_t(cy + r * std::sin(w));
            p->CVec.push_back(v);
        }
        auto schluss = std::make_shared<ModClass::ClassVector>();
        p->CVec.front()->CopyTo(*schluss);
        p->CVec.push_back(schluss);
        p->PfadNr = n;
        p->SetWkzNr(1);
        // Beside the contour (1): counter-clockwise, right of travel is
        // outside; or on it (0).
        p->WkzFrsPos = frsPos;
        pfade.push_back(std::move(p));
    }
    return pfade;
}

// A digest of every machine position and every line, arc and circle of the
// tool paths, so that a faster computation can be seen to give the same
// result.
uint64_t Pruefsumme(const PfadListe& pfade)
{
    uint64_t h = 1469598103934665603ull;
    auto mische = [&h](int64_t v) { h = (h ^ uint64_t(v)) * 1099511628211ull; };
    for (const auto& p : pfade) {
        for (const auto* code : {&p->ClsFrsBahnSchlicht, &p->ClsFrsBahnSchrupp, &p->ClsFrsBahnTasche})
            for (const auto& pos : (*code)->FrsDat) {
                mische(pos.x);
                mische(pos.y);
                mische(pos.z);
                mische(pos.code);
            }
        ModClass::ClassPfad::LinListe ferne;
        p->FerneKante(ferne);
        ModClass::ClassPfad::KonturSchnitt schnitt;
        p->KonturSchnittErmitteln(schnitt);
        for (const auto* liste : {&p->CFB1, &p->CFB2, &schnitt.Links, &ferne, &schnitt.Rechts, &p->ClsKontLinie})
            for (const auto& l : *liste) {
                mische(l.A.x);
                mische(l.A.y);
                mische(l.E.x);
                mische(l.E.y);
                mische(l.Richtung);
                mische(l.Laenge);
                if (const auto* bog = liste->Bogen(l))
                    for (const auto& q : bog->Pos) {
                        mische(q.x);
                        mische(q.y);
                    }
            }
        for (const auto* boegen : {&p->ClsKontBogen, &schnitt.Rundungen})
            for (const auto& b : *boegen)
                for (const auto& q : b.Pos) {
                    mische(q.x);
                    mische(q.y);
                }
        auto kreis = [&](const ModClass::ClassKontKreis& k) {
            mische(k.X);
            mische(k.Y);
            mische(k.Rad);
        };
        for (const auto& k : p->ClsKontKreis)
            kreis(*k);
        for (const auto& k : schnitt.Enden)
            kreis(k);
    }
    return h >> 12; // exact in a double counter
}

std::vector<ModClass::ClassPfad*> Roh(const PfadListe& pfade)
{
    std::vector<ModClass::ClassPfad*> roh;
    roh.reserve(pfade.size());
    for (const auto& p : pfade)
        roh.push_back(p.get());
    return roh;
}

int64_t Positionen(const PfadListe& pfade)
{
    int64_t positionen = 0;
    for (const auto& p : pfade)
        positionen += p->ClsFrsBahnSchlicht->LastFrsDat() + 1;
    return positionen;
}

// As the program does it when the job is to be milled: the tool paths of
// every path in one call, then their machine positions in another, each
// shared out over the cores.
int64_t Berechnen(const PfadListe& pfade)
{
    const auto roh = Roh(pfade);
    ModClass::ClassPfad::BerechneFrsBahnen(roh);
    ModClass::ClassPfad::UI_DrvFrsBahnenBerechnen(roh);
    return Positionen(pfade);
}

// Resident memory of this process now, in kilobytes.
long ResidentKB()
{
    long seiten = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &seiten, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// User and system time of every thread of this process so far, in ms.
double ProzessCpuMs()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(r.ru_utime) + ms(r.ru_stime);
}

double MsSeit(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_FrsBahnErsteRechnung(benchmark::State& state)
{
    QStringList f;
    for (auto _ : state) {
        f = BenchKind::KindAusfuehren({QString::fromLatin1(BenchKind::FrsBahn)}, 300000);
        if (f.size() != 10) {
            state.SkipWithError("child failed");
            return;
        }
        state.SetIterationTime(f[0].toDouble() / 1000.0);
    }
    state.counters["Wieder_ms"] = f[1].toDouble();
    state.counters["VorherMB"] = f[2].toDouble() / 1024.0;
    state.counters["SpitzeMB"] = f[3].toDouble() / 1024.0;
    state.counters["ZuwachsMB"] = (f[3].toDouble() - f[2].toDouble()) / 1024.0;
    state.counters["BleibtMB"] = (f[4].toDouble() - f[2].toDouble()) / 1024.0;
    state.counters["Positionen"] = f[5].toDouble();
    state.counters["Pruefsumme"] = f[6].toDouble();
    state.counters["GleichBeiWieder"] = f[7].toDouble();
    state.counters["GrosseSeiten"] = f[8].toDouble();
    state.counters["ErsteBahn_ms"] = f[9].toDouble();
}
BENCHMARK(BM_FrsBahnErsteRechnung)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_FrsBahnUndPositionen(benchmark::State& state)
{
    const auto pfade = Pfade();
    int64_t positionen = 0;
    for (auto _ : state) {
        positionen = Berechnen(pfade);
        benchmark::DoNotOptimize(positionen);
    }
    state.counters["Positionen"] = double(positionen);
    state.counters["Pruefsumme"] = double(Pruefsumme(pfade));
    state.SetItemsProcessed(state.iterations() * AnzahlPfade);
}
BENCHMARK(BM_FrsBahnUndPositionen)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The tool paths on one core, path after path: the work itself.
void BM_NurFrsBahn(benchmark::State& state)
{
    const auto pfade = Pfade();
    for (auto _ : state)
        for (const auto& p : pfade)
            p->BerechneFrsBahn();
}
BENCHMARK(BM_NurFrsBahn)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The tool paths as a project's are computed, shared out over the cores.
void BM_FrsBahnenAlle(benchmark::State& state)
{
    const auto pfade = Pfade();
    const auto roh = Roh(pfade);
    for (auto _ : state)
        ModClass::ClassPfad::BerechneFrsBahnen(roh);
    state.counters["Kerne"] = double(std::thread::hardware_concurrency());
}
BENCHMARK(BM_FrsBahnenAlle)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_NurPositionen(benchmark::State& state)
{
    const auto pfade = Pfade();
    for (const auto& p : pfade)
        p->BerechneFrsBahn();
    for (auto _ : state)
        for (const auto& p : pfade)
            p->UI_DrvFrsBahnBerechnen();
}
BENCHMARK(BM_NurPositionen)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// What the first redraw of the whole job adds for the far edge of the cut,
// which is derived when first drawn and then kept until the path is computed
// anew: every path's far edge, without the drawing itself.
void BM_FerneKante(benchmark::State& state)
{
    const auto pfade = Pfade();
    for (const auto& p : pfade)
        p->BerechneFrsBahn();
    ModClass::ClassPfad::LinListe ferne;
    int64_t linien = 0;
    for (auto _ : state) {
        linien = 0;
        for (const auto& p : pfade) {
            p->FerneKante(ferne);
            linien += int64_t(ferne.size());
        }
        benchmark::DoNotOptimize(linien);
    }
    state.counters["Linien"] = double(linien);
}
BENCHMARK(BM_FerneKante)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// A redraw of the whole job with its tool paths in a view of 1600 x 1000
// pixels that shows all of it: contours, tool-centre lines, the edges of the
// cuts, the rounds in corners; the tool beside the contour or on it.
void BM_JobNeuZeichnen(benchmark::State& state)
{
    ModContCls::FarbenInit();
    const auto pfade = Pfade(int32_t(state.range(0)));
    for (const auto& p : pfade)
        p->BerechneFrsBahn();
    auto z = BenchAnsicht::Fenster(-60000, 1560000, -60000, 1560000);
    ModZeich::ZeichPar = {};
    ModZeich::ZeichPar.ZeigeFrsBahn = true;
    ModContCls::Cfg.FPA = 1;
    // The benchmark's CPU time is this thread's; the bands drawn on the
    // other cores count in the process's.
    const double cpu0 = ProzessCpuMs();
    for (auto _ : state) {
        z->Z_Starten(1600, 1000);
        {
            // As a group's redraw collects its paths' lines.
            const ModClass::ClassZeich::Sammlung sammlung;
            for (const auto& p : pfade) {
                p->AnzeigenPfad();
                p->AnzeigenFraesbahn();
            }
        }
        z->Z_Fertig();
        benchmark::DoNotOptimize(z->PicZeich.constBits());
    }
    state.counters["ProzessCpu_ms"] = (ProzessCpuMs() - cpu0) / double(state.iterations());
    state.counters["Kerne"] = double(ModParallel::Faeden());
    ModContCls::CZ.reset();
    ModZeich::ZeichPar = {};
}
BENCHMARK(BM_JobNeuZeichnen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}

namespace BenchKind {

// The child: the contours are built, then computed twice; one line with the
// first and the second time in ms, the resident memory before, at its peak
// and after in KB, the positions, the digest, 1 when the recomputation gave
// the same digest, 1 when the heap lies in huge pages, and the part of the
// first time that the tool paths took before their positions.
int FrsBahnLauf(int, char**)
{
    const auto pfade = Pfade();
    const long vorher = ResidentKB();
    // As the program does it: the tool paths of every path in one call when
    // the project is opened, the machine positions in another when the job
    // is run.
    const auto roh = Roh(pfade);
    auto t0 = std::chrono::steady_clock::now();
    ModClass::ClassPfad::BerechneFrsBahnen(roh);
    const double bahn = MsSeit(t0);
    ModClass::ClassPfad::UI_DrvFrsBahnenBerechnen(roh);
    const int64_t positionen = Positionen(pfade);
    const double erste = MsSeit(t0);
    const long spitze = BenchKind::SpitzeKB();
    const long nachher = ResidentKB();
    const uint64_t summe = Pruefsumme(pfade);
    t0 = std::chrono::steady_clock::now();
    Berechnen(pfade);
    const double wieder = MsSeit(t0);
    std::printf("%.3f %.3f %ld %ld %ld %lld %.0f %d %d %.3f\n", erste, wieder, vorher, spitze, nachher,
                static_cast<long long>(positionen), double(summe), Pruefsumme(pfade) == summe ? 1 : 0,
                GrosseSeiten::Eingeschaltet() ? 1 : 0, bahn);
    std::fflush(stdout);
    return 0;
}

}
