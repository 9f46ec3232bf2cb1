// Pocket clearing: a 300 x 300 mm pocket with a 3 mm cutter and five islands,
// and a 100 x 100 mm laser fill at a 0.1 mm spot, each computed whole (raster
// matrices, rows, passes and conversion).
#include "app/ModContCls.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "model/ClassLinie.h"
#include "model/ClassMatrix.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassTasche.h"
#include "model/ClassVector.h"
#include "model/ClassWkz.h"
#include "tests/pocket/TaschePolygon.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using ModDiverses::PosStruct;

using TascheTest::Polygon;

std::vector<PosStruct> Kreis(int32_t x, int32_t y, int32_t rad)
{
    std::vector<PosStruct> p;
    for (int i = 0; i < 72; ++i) {
        const double w = i * 6.283185307 / 72.0;
        p.push_back({x + int32_t(std::cos(w) * rad), y + int32_t(std::sin(w) * rad)});
    }
    return p;
}

void Werkzeuge()
{
    ModContCls::CMas = std::make_shared<ModClass::ClassMaschine>(1);
    ModContCls::CMas->CMotLaser->LaserPoint = {100, 100};
    ModClass::WkzTabelleErstellen();
    ModContCls::ClsWkz[1]->SetWkzTyp(1);
    ModContCls::ClsWkz[1]->Radius = 1500;
    ModContCls::ClsWkz[3]->SetWkzTyp(6);
    ModContCls::ClsWkz[3]->Radius = 50;
}

void BM_TascheFraeser300mmFuenfInseln(benchmark::State& state)
{
    Werkzeuge();
    // The tool-centre line 1.5 mm inside a 300 x 300 mm pocket.
    auto p = Polygon({{1500, 1500}, {298500, 1500}, {298500, 298500}, {1500, 298500}}, 1, 2, 0);
    ModClass::ClassTasche::PfadListe kandidaten = {
        Polygon(Kreis(60000, 60000, 30000), 1, 0, 1),
        Polygon(Kreis(240000, 60000, 25000), 1, 0, 2),
        Polygon(Kreis(150000, 150000, 40000), 1, 0, 3),
        Polygon({{30000, 200000}, {110000, 200000}, {110000, 270000}, {30000, 270000}}, 1, 0, 4),
        Polygon({{190000, 210000}, {270000, 230000}, {250000, 280000}, {180000, 260000}}, 1, 0, 5),
    };
    size_t bahnen = 0;
    for (auto _ : state) {
        // As after an edit: every matrix is computed anew.
        for (auto& k : kandidaten)
            k->CMatrix.reset();
        p->CMatrix = std::make_shared<ModClass::ClassMatrix>();
        p->CMatrix->Berechnen(*p);
        auto t = std::make_shared<ModClass::ClassTasche>();
        t->CPT = p.get();
        t->Berechnen(kandidaten);
        bahnen = t->CFrsBahn.size();
        benchmark::DoNotOptimize(t);
    }
    state.counters["sub-paths"] = double(bahnen);
}
BENCHMARK(BM_TascheFraeser300mmFuenfInseln)->Unit(benchmark::kMillisecond);

void BM_TascheLaser100mm(benchmark::State& state)
{
    Werkzeuge();
    auto p = Polygon({{0, 0}, {100000, 0}, {100000, 100000}, {0, 100000}}, 3, 1, 0);
    size_t bahnen = 0;
    for (auto _ : state) {
        p->CMatrix = std::make_shared<ModClass::ClassMatrix>();
        p->CMatrix->Berechnen(*p);
        auto t = std::make_shared<ModClass::ClassTasche>();
        t->CPT = p.get();
        t->Berechnen(ModClass::ClassTasche::PfadListe{});
        bahnen = t->CFrsBahn.size();
        benchmark::DoNotOptimize(t);
    }
    state.counters["sub-paths"] = double(bahnen);
}
BENCHMARK(BM_TascheLaser100mm)->Unit(benchmark::kMillisecond);

}
