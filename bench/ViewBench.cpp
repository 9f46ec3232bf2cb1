// A full redraw of the edit view: a project of 100,000 line segments drawn
// into a 1600 x 1000 picture.
#include "app/ModContCls.h"
#include "app/ModFarben.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/ClassWkz.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// 1000 closed outlines of 100 segments each, spread over a 1000 x 600 mm
// sheet, with tools 1 to 10.
std::vector<std::shared_ptr<ModClass::ClassPfad>> Pfade()
{
    std::vector<std::shared_ptr<ModClass::ClassPfad>> r;
    for (int i = 0; i < 1000; ++i) {
        auto p = std::make_shared<ModClass::ClassPfad>();
        const int32_t mx = 20000 + (i % 40) * 24000;
        const int32_t my = 20000 + (i / 40) * 23000;
        for (int k = 0; k <= 100; ++k) {
            const double a = 6.283185307 * k / 100.0;
            auto v = std::make_shared<ModClass::ClassVector>();
            v->X = mx + int32_t(10000.0 * std::cos(a) * (1.0 + 0.2 * std::sin(5 * a)));
            v->Y = my + int32_t(10000.0 * std::sin(a) * (1.0 + 0.2 * std::sin(5 * a)));
            p->CVec.push_back(v);
        }
        p->PfadTyp = 1;
        p->SetWkzNr(1 + i % 10);
        p->PfadNr = i;
        p->MinMaxKonturErmitteln();
        p->CDimFrsBahn = std::make_shared<ModClass::ClassMinMax>(*p->CDimKontur);
        r.push_back(p);
    }
    return r;
}

void BM_AnsichtNeuZeichnen(benchmark::State& state)
{
    ModContCls::FarbenInit();
    ModClass::WkzTabelleErstellen();
    const auto pfade = Pfade();
    auto z = std::make_shared<ModClass::ClassZeich>();
    ModContCls::CZ = z;
    z->CDimFenster->Links = -50000;
    z->CDimFenster->Rechts = 1050000;
    z->CDimFenster->Unten = -50000;
    z->CDimFenster->Oben = 650000;
    int64_t segmente = 0;
    for (auto _ : state) {
        z->Z_Starten(1600, 1000);
        ModClass::ClassZeich::GraphFarbe(QColor(0, 0, 0));
        ModClass::ClassZeich::GraphPenSize(1);
        z->Z_Rechteck(0, 0, 1000000, 600000);
        for (const auto& p : pfade) {
            if (!p->ImFenster())
                continue;
            ModClass::ClassZeich::GraphFarbe(ModZeich::WkzFarbe(p->WkzNr()));
            p->AnzeigenPfad();
            segmente += p->LastVec();
        }
        z->Z_Fertig();
        benchmark::DoNotOptimize(z->PicZeich.constBits());
    }
    state.counters["Segmente"] = benchmark::Counter(double(segmente), benchmark::Counter::kAvgIterations);
    ModContCls::CZ.reset();
}
BENCHMARK(BM_AnsichtNeuZeichnen)->Unit(benchmark::kMillisecond)->UseRealTime();

}
