// Writing and reading a key:value file of one million lines.
#include "core/ModDiverses.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Zeilen = 1000000;

ModDiverses::Dictionary GrosseDatei()
{
    ModDiverses::Dictionary d;
    d.set("Kavel_Projekt", "---");
    for (int i = 1; i < Zeilen - 1; ++i)
        d.set(QStringLiteral("P%1V%2").arg(i / 16).arg(i % 16),
              QStringLiteral("%1,%2,0").arg(i * 37).arg(-i * 11));
    d.set("END----", "---");
    return d;
}

void BM_DictSpeichern(benchmark::State& state)
{
    QTemporaryDir tmp;
    const auto d = GrosseDatei();
    const QString pfad = tmp.filePath("gross.Kavel");
    for (auto _ : state)
        if (!ModDiverses::Dict_Speichern(d, pfad))
            state.SkipWithError("write failed");
    state.SetItemsProcessed(state.iterations() * d.size());
    state.counters["lines/s"] = benchmark::Counter(double(d.size()) * double(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DictSpeichern)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DictLaden(benchmark::State& state)
{
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath("gross.Kavel");
    ModDiverses::Dict_Speichern(GrosseDatei(), pfad);
    for (auto _ : state) {
        auto d = std::make_unique<ModDiverses::Dictionary>();
        if (ModDiverses::DictDateiLaden(*d, pfad, QStringLiteral("Projekt")) != ModDiverses::enDateiStatus::Geladen)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(d->size());
        // Freeing the dictionary read is not part of reading.
        state.PauseTiming();
        d.reset();
        state.ResumeTiming();
    }
    state.counters["lines/s"] = benchmark::Counter(double(Zeilen) * double(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DictLaden)->Unit(benchmark::kMillisecond)->UseRealTime();

}
