// Moves in the edit view, as the program makes them when the mouse button is
// let go:
// - BM_GruppeZiehen: a group of 1,000 closed outlines of 100 vertices (end
//   mills cutting outside, three passes) dragged: its paths moved and their
//   tool paths computed, then the group's and the pockets' computation and
//   the boxes, as the group page does it; Verschieben_ms is the part the
//   group's move itself takes (vertices, contour lines, each path's tool
//   path);
// - BM_StartpunktVerschieben: the start point of a closed path of 100,000
//   vertices moved with the contour tool (which builds its lines) and its
//   tool path computed again.
#include "app/ModContCls.h"
#include "bench/BenchProgramm.h"
#include "machine/ClassMaschine.h"
#include "model/ClassGruppe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "tests/view/UmrissProjekt.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

std::shared_ptr<ModClass::ClassPrj> Projekt(int pfade, int segmente)
{
    ModClass::WkzTabelleErstellen();
    ModContCls::CMas = std::make_shared<ModClass::ClassMaschine>(0);
    ModContCls::CMas->WkzRueckzug = 5000;
    BenchProgramm::ZehnFraeser();
    auto prj = std::make_shared<ModClass::ClassPrj>();
    ModContCls::CPrj = prj;
    prj->SetGroesseX(1000000);
    prj->SetGroesseY(600000);
    for (int i = 0; i < pfade; ++i) {
        auto p = prj->AddPfad();
        ViewTest::UmrissAnfuegen(*p, i, segmente, i * 0.01);
        p->SetWkzNr(1 + i % 10);
        p->WkzFrsPos = 1;
        p->GrpNr = 0;
        p->Init();
        p->MinMaxKonturErmitteln();
    }
    ModContCls::CAktGrp = prj->ClsGrp.front();
    prj->Refresh();
    return prj;
}

void Aufraeumen()
{
    ModContCls::CPrj.reset();
    ModContCls::CAktGrp.reset();
    ModContCls::CAktPfad.reset();
}

void BM_GruppeZiehen(benchmark::State& state)
{
    const auto prj = Projekt(1000, 100);
    const auto grp = prj->ClsGrp.front();
    double verschieben = 0;
    int32_t richtung = 1;
    for (auto _ : state) {
        // Back and forth, so that every move is the same.
        const auto t0 = std::chrono::steady_clock::now();
        grp->Verschieben(1500 * richtung, -700 * richtung);
        verschieben += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        grp->BerechneFraesbahnen();
        prj->RefreshTaschen();
        prj->MinMaxErmitteln();
        richtung = -richtung;
    }
    state.counters["Verschieben_ms"] = verschieben / double(state.iterations());
    Aufraeumen();
}
BENCHMARK(BM_GruppeZiehen)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_StartpunktVerschieben(benchmark::State& state)
{
    const auto prj = Projekt(1, 100000);
    const auto p = prj->ClsPfad.front();
    for (auto _ : state) {
        p->StartPosVerschieben(37);
        p->BerechneFrsBahn();
    }
    state.counters["Ecken"] = double(p->CVec.size());
    Aufraeumen();
}
BENCHMARK(BM_StartpunktVerschieben)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}
