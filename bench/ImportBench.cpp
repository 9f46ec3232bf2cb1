// The DXF import of a drawing of some 100,000 entities written here: lines
// in chains given out of order and partly reversed, arcs, circles, points and
// polylines. Read into paths with the joining (the reader's and the
// pipeline's first step) it must stay well under 0.5 s; the whole pipeline
// after it (thinning, direction, tools, margin, grouping, start points, tool
// paths) is timed on its own.
#include "fuzz/FuzzZiele.h"
#include "fuzz/ImportSaat.h"
#include "pages/file/ModImport.h"

#include <benchmark/benchmark.h>

namespace {

const QByteArray& Zeichnung()
{
    static const QByteArray bytes = [] {
        ImportSaat::Dxf d;
        d.Abschnitt("ENTITIES");
        // 6,000 chains of 10 lines, each chain's lines shuffled and every
        // third reversed.
        for (int k = 0; k < 6000; ++k) {
            const double x0 = (k % 100) * 30.0;
            const double y0 = (k / 100) * 30.0;
            for (int s = 0; s < 10; ++s) {
                const int i = (s * 7) % 10;
                double ax = x0 + i * 2.0, ay = y0 + (i % 2) * 1.5;
                double ex = x0 + (i + 1) * 2.0, ey = y0 + ((i + 1) % 2) * 1.5;
                if (s % 3 == 0) {
                    std::swap(ax, ex);
                    std::swap(ay, ey);
                }
                d.Linie(ax, ay, ex, ey, 1 + k % 5);
            }
        }
        for (int k = 0; k < 15000; ++k)
            d.Bogen(4000 + (k % 150) * 20.0, (k / 150) * 20.0, 5, (k * 37) % 360, (k * 37 + 120) % 360, 6);
        for (int k = 0; k < 10000; ++k)
            d.Kreis(8000 + (k % 100) * 10.0, (k / 100) * 10.0, 1, 7);
        for (int k = 0; k < 10000; ++k)
            d.Punkt(10000 + (k % 100) * 5.0, (k / 100) * 5.0, 8);
        for (int k = 0; k < 1000; ++k) {
            const double x = 12000 + (k % 40) * 25.0, y = (k / 40) * 25.0;
            d.Polylinie(1, {{x, y, -1}, {x + 10, y, -1}, {x + 10, y + 10, -1}, {x, y + 10, -1}, {x + 5, y + 15, -1}}, 9);
        }
        d.Ende().Eof();
        return d.Bytes();
    }();
    return bytes;
}

void Anfang()
{
    FuzzZiele::intern::ImportAnfang();
}

void BM_DxfLesenMitVerbinden(benchmark::State& state)
{
    const QByteArray& z = Zeichnung();
    size_t pfade = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Anfang();
        state.ResumeTiming();
        ModImport::DxfLesen(z, false);
        ModImport::SortiereImport();
        ModImport::TesteAufDoppelteLinien();
        pfade = ModContCls::CPrj->ClsPfad.size();
    }
    state.counters["paths"] = double(pfade);
    state.counters["MB"] = double(z.size()) / 1048576.0;
}
BENCHMARK(BM_DxfLesenMitVerbinden)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ImportPipeline(benchmark::State& state)
{
    const QByteArray& z = Zeichnung();
    for (auto _ : state) {
        state.PauseTiming();
        Anfang();
        ModImport::DxfLesen(z, false);
        state.ResumeTiming();
        ModImport::ImportSortieren();
    }
}
BENCHMARK(BM_ImportPipeline)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}
