// Tool paths and machine positions of 10,000 closed contours of 100 vertices
// each: cutter outside, rounded outer corners, three depth passes. The digest
// counter must stay the same whenever the computation is made faster.
#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine.h"
#include "model/ClassBogen.h"
#include "model/ClassFrsCode.h"
#include "model/ClassPfad.h"
#include "model/ClassWkz.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int AnzahlPfade = 10000;
constexpr int AnzahlEcken = 100;

std::vector<std::shared_ptr<ModClass::ClassPfad>> Pfade()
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

    std::vector<std::shared_ptr<ModClass::ClassPfad>> pfade;
    pfade.reserve(AnzahlPfade);
    for (int n = 0; n < AnzahlPfade; ++n) {
        auto p = std::make_shared<ModClass::ClassPfad>();
        // Polygons of 50 mm radius with a slight waviness, so that corners
        // differ, laid out over 1.5 m x 1.5 m.
        const double cx = (n % 100) * 15000.0;
        const double cy = (n / 100) * 15000.0;
        for (int i = 0; i < AnzahlEcken; ++i) {
            const double w = 6.283185307 * i / AnzahlEcken;
            const double r = 50000.0 + ((i % 3) - 1) * 400.0;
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
        p->WkzFrsPos = 1; // counter-clockwise: right of travel is outside
        pfade.push_back(std::move(p));
    }
    return pfade;
}

// A digest of every machine position and every outline point, so that a
// faster computation can be seen to give the same result.
uint64_t Pruefsumme(const std::vector<std::shared_ptr<ModClass::ClassPfad>>& pfade)
{
    uint64_t h = 1469598103934665603ull;
    auto mische = [&h](int64_t v) { h = (h ^ uint64_t(v)) * 1099511628211ull; };
    for (const auto& p : pfade) {
        for (const auto& pos : p->ClsFrsBahnSchlicht->FrsDat) {
            mische(pos.x);
            mische(pos.y);
            mische(pos.z);
            mische(pos.code);
        }
        for (const auto* liste : {&p->CFB1, &p->CKont1})
            for (const auto& l : *liste) {
                mische(l->A.x);
                mische(l->A.y);
                mische(l->E.x);
                mische(l->E.y);
            }
        for (const auto& b : p->ClsKontBogen)
            for (const auto& q : b->Pos) {
                mische(q.x);
                mische(q.y);
            }
    }
    return h >> 12; // exact in a double counter
}

void BM_FrsBahnUndPositionen(benchmark::State& state)
{
    const auto pfade = Pfade();
    int64_t positionen = 0;
    for (auto _ : state) {
        positionen = 0;
        for (const auto& p : pfade) {
            p->BerechneFrsBahn();
            p->UI_DrvFrsBahnBerechnen();
            positionen += p->ClsFrsBahnSchlicht->LastFrsDat() + 1;
        }
        benchmark::DoNotOptimize(positionen);
    }
    state.counters["Positionen"] = double(positionen);
    state.counters["Pruefsumme"] = double(Pruefsumme(pfade));
    state.SetItemsProcessed(state.iterations() * AnzahlPfade);
}
BENCHMARK(BM_FrsBahnUndPositionen)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}

namespace {

void BM_NurFrsBahn(benchmark::State& state)
{
    const auto pfade = Pfade();
    for (auto _ : state)
        for (const auto& p : pfade)
            p->BerechneFrsBahn();
}
BENCHMARK(BM_NurFrsBahn)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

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

}
