// Opening the project files made to hurt (tests/readers/GrenzDateien.h) the
// way the program opens a project: read from disk, the model built, tool
// paths, texts and pockets computed. Each must take well under 2 s and keep
// its memory bounded; the peak resident size of the process is reported.
// Then the fuzz targets' entry points over their seeds: the inputs a second
// of each reader in the normal build.
#include "app/ModContCls.h"
#include "bench/BenchKind.h"
#include "bench/BenchProgramm.h"
#include "core/ModDiverses.h"
#include "machine/ClassMaschine.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"
#include "fuzz/FuzzZiele.h"
#include "tests/readers/GrenzDateien.h"
#include "text/ClassFont.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <vector>

namespace {

double SpitzeMB() { return double(BenchKind::SpitzeKB()) / 1024.0; }

// A program folder in a temporary directory with the shipped fonts, a
// machine, its tool table and the project model bound; messages are counted
// instead of shown.
class Umgebung {
public:
    Umgebung()
    {
        using namespace ModDiverses;
        BenchProgramm::Einrichten(mDir.path());
        MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            ++Meldungen;
            LetzteMeldung = box.text();
            return nullptr;
        };
    }
    ~Umgebung() { ModDiverses::MsgAntwort = nullptr; }

    // Writes the file and makes it the current project of the list.
    bool Ablegen(const std::function<bool(QFile&)>& schreiben)
    {
        QFile f(mDir.path() + QStringLiteral("/Grenz.Kavel"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || !schreiben(f))
            return false;
        ModDiverses::LtzDatei = {{mDir.path() + QStringLiteral("/"), QStringLiteral("Grenz")}};
        ModDiverses::LtzDateiIdx = 0;
        return true;
    }

    int Meldungen = 0;
    QString LetzteMeldung;

private:
    QTemporaryDir mDir;
};

void Oeffnen(benchmark::State& state, const std::function<bool(QFile&)>& schreiben)
{
    Umgebung u;
    if (!u.Ablegen(schreiben)) {
        state.SkipWithError("the file could not be written");
        return;
    }
    for (auto _ : state) {
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
        // A refused file leaves no project selected: select it again.
        ModDiverses::LtzDateiIdx = 0;
        ModDiverses::PrjLaden();
        benchmark::DoNotOptimize(ModContCls::CPrj.get());
    }
    const auto& p = *ModContCls::CPrj;
    state.counters["groups"] = double(p.ClsGrp.size());
    state.counters["paths"] = double(p.ClsPfad.size());
    state.counters["texts"] = double(p.ClsText.size());
    state.counters["messages"] = double(u.Meldungen) / double(state.iterations());
    state.counters["peak_MB"] = SpitzeMB();
    state.SetLabel(u.LetzteMeldung.left(60).replace(u'\n', u' ').toStdString());
}

void Inhalt(benchmark::State& state, const QByteArray& inhalt)
{
    Oeffnen(state, [&](QFile& f) { return f.write(inhalt) == inhalt.size(); });
}

void BM_Tiefe2e9(benchmark::State& s) { Inhalt(s, GrenzDateien::Tiefe2e9()); }
void BM_FeinsterFraeserGefuellterText(benchmark::State& s) { Inhalt(s, GrenzDateien::FeinsterFraeserGefuellterText()); }
void BM_FeinsterFraeserGrosseTasche(benchmark::State& s) { Inhalt(s, GrenzDateien::FeinsterFraeserGrosseTasche()); }
void BM_Gruppen100000(benchmark::State& s) { Inhalt(s, GrenzDateien::VieleGruppen(int(s.range(0)))); }
void BM_Texte100000(benchmark::State& s) { Inhalt(s, GrenzDateien::VieleTexte(int(s.range(0)))); }
void BM_Pfade100000(benchmark::State& s) { Inhalt(s, GrenzDateien::VielePfade(int(s.range(0)))); }

void BM_Zeilen30Mio(benchmark::State& s)
{
    Oeffnen(s, [](QFile& f) {
        const QByteArray block = QByteArray("0\n").repeated(1 << 20);
        if (f.write("Kavel_Projekt:---\n") < 0)
            return false;
        for (int i = 0; i < 30; ++i)
            if (f.write(block) != block.size())
                return false;
        return true;
    });
}

BENCHMARK(BM_Tiefe2e9)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FeinsterFraeserGefuellterText)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FeinsterFraeserGrosseTasche)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Gruppen100000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Texte100000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Pfade100000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Zeilen30Mio)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A pocket of the same tool as large as its raster stays within the limit:
// the most a single pocket computes.
void BM_FeinsterFraeserTascheImRaster(benchmark::State& s)
{
    Inhalt(s, GrenzDateien::FeinsterFraeserTascheImRaster());
}
BENCHMARK(BM_FeinsterFraeserTascheImRaster)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The fuzz targets' entry points over their seed corpus, as the normal build
// runs them (the replay test's road): inputs a second of each reader.
void BM_FuzzZiel(benchmark::State& state, const FuzzZiele::Ziel& z)
{
    std::vector<QByteArray> saat;
    const QDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/../fuzz/korpus/")
                   + QString::fromLatin1(z.name));
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            saat.push_back(f.readAll());
    }
    if (saat.empty()) {
        state.SkipWithError("no seeds");
        return;
    }
    FuzzZiele::Grundzustand();
    for (auto _ : state)
        for (const auto& s : saat)
            z.lauf(reinterpret_cast<const uint8_t*>(s.constData()), size_t(s.size()));
    state.counters["inputs/s"] = benchmark::Counter(double(state.iterations()) * double(saat.size()),
                                                    benchmark::Counter::kIsRate);
    ModDiverses::MsgAntwort = nullptr;
    ModContCls::CPrj.reset();
}

const bool gFuzzZieleAngemeldet = [] {
    for (const auto& z : FuzzZiele::Ziele)
        benchmark::RegisterBenchmark((std::string("BM_FuzzZiel/") + z.name).c_str(),
                                     [&z](benchmark::State& s) { BM_FuzzZiel(s, z); })
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    return true;
}();

}
