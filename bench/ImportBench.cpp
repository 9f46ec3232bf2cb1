// The DXF import of a drawing of some 100,000 entities written here: lines
// in chains given out of order and partly reversed, arcs, circles, points and
// polylines. Read into paths with the joining (the reader's and the
// pipeline's first step) it must stay well under 0.5 s; the whole pipeline
// after it (thinning, direction, tools, margin, grouping, start points, tool
// paths) is timed on its own.
#include "bench/BenchKind.h"
#include "fuzz/FuzzZiele.h"
#include "fuzz/ImportSaat.h"
#include "model/ClassPrj.h"
#include "pages/file/ModImport.h"

#include <QApplication>
#include <QDir>
#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <malloc.h>
#include <fstream>
#include <string>
#include <sys/resource.h>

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

// ---- the whole import of a large drawing, and its project ----

// A drawing of 100,000 entities that make 40,000 closed shapes and some
// 760,000 points: 10,000 frames of four lines, 10,000 slots of two lines and
// two half circles (radius 1 mm), 5,000 circles (radius 0.4 mm) and 15,000
// closed light-weight polylines, every third with a bulged corner; the
// pieces of each shape are given apart from each other, so the joining has
// to find them.
const QByteArray& GrosseZeichnung()
{
    static const QByteArray bytes = ImportSaat::FormenZeichnung(10000, 10000, 5000, 15000);
    return bytes;
}

// The process's resident memory now, in MB.
double JetztMB()
{
    std::ifstream f("/proc/self/status");
    std::string zeile;
    while (std::getline(f, zeile))
        if (zeile.rfind("VmRSS:", 0) == 0)
            return std::stod(zeile.substr(6)) / 1024.0;
    return 0;
}

// A program folder of its own with the folder for imported projects, and
// the drawing as a file in it.
struct ImportOrt {
    QTemporaryDir tmp;
    QString datei;
    // With the drawing written into the folder, or with one given.
    explicit ImportOrt(const QString& zeichnung = QString())
    {
        QDir().mkpath(tmp.path() + QStringLiteral("/PRJ"));
        if (!zeichnung.isEmpty()) {
            datei = zeichnung;
            return;
        }
        datei = tmp.path() + QStringLiteral("/gross.dxf");
        QFile f(datei);
        if (f.open(QIODevice::WriteOnly))
            f.write(GrosseZeichnung());
    }
    void Anfang() const
    {
        // What an earlier run left is given back first, so that the peak
        // measured is the import's own.
        ModContCls::CPrj.reset();
        ModContCls::CAktGrp.reset();
        ModContCls::CAktPfad.reset();
        ModImport::Zustand = {};
        ModDiverses::FilePrj.clear();
        for (auto& b : ModDiverses::FilePrjBak)
            b.clear();
        malloc_trim(0);
        FuzzZiele::intern::ImportAnfang();
        ModDiverses::AppPath = tmp.path() + u'/';
        ModDiverses::AppDatPath = tmp.path() + u'/';
        ModDiverses::AppPrjPath = tmp.path() + QStringLiteral("/PRJ/");
        ModDiverses::ImpPrjPfad = ModDiverses::AppPrjPath;
        ModDiverses::LtzDatei.clear();
        ModDiverses::LtzDateiIdx = -1;
        QFile::remove(ModDiverses::AppPrjPath + QStringLiteral("gross.Kavel"));
    }
};

// The large drawing imported into its project; false (and the benchmark
// skipped) when the import fails.
bool GrossImportiert(benchmark::State& state, const ImportOrt& ort)
{
    ort.Anfang();
    if (ModImport::DateiImportieren(ort.datei))
        return true;
    state.SkipWithError("import failed");
    return false;
}

size_t AnzahlVec()
{
    size_t n = 0;
    for (const auto& p : ModContCls::CPrj->ClsPfad)
        n += p->CVec.size();
    return n;
}

// From the chosen file to the loaded project and its preview: reading,
// joining, the pipeline with the tool paths, saving (with its undo
// snapshot) and loading the new project again. Goal: under 1 s, and a peak
// under 300 MB. The import runs in a fresh child process of its own, so that
// the peak is that of a program that imports the drawing, not what this
// process has held before.
void BM_DxfImportGanz(benchmark::State& state)
{
    ImportOrt ort;
    QStringList f;
    for (auto _ : state) {
        f = BenchKind::KindAusfuehren({QString::fromLatin1(BenchKind::DxfImport), ort.datei}, 120000);
        if (f.size() < 8 || f[6] != QStringLiteral("1")) {
            state.SkipWithError(f.size() < 8 ? "the child did not finish" : "import failed");
            return;
        }
        state.SetIterationTime(f[0].toDouble() / 1000.0);
    }
    state.counters["CPU_ms"] = f[1].toDouble();
    state.counters["beforeMB"] = f[2].toDouble() / 1024.0;
    state.counters["peakMB"] = f[3].toDouble() / 1024.0;
    state.counters["paths"] = f[4].toDouble();
    state.counters["points"] = f[5].toDouble();
}
BENCHMARK(BM_DxfImportGanz)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// A drawing of 2,000,000 points, more than a project takes (1,500,000 after
// joining), in one of three forms: one polyline of them all; 2,000
// polylines of 1,000 points; or 2,000 chains of 1,000 lines end to end
// (each chain 1,001 points once joined). The rows lie 5 mm apart, so
// nothing else joins. Written as a file here (60 to 110 MB), never kept.
// With `reihen` and `je` given: that many rows of that many vertices or
// lines.
enum enGrosseForm { EinePolylinie, VielePolylinien, Linienketten };

QString GrosseZeichnungSchreiben(const QString& ordner, enGrosseForm form, int reihen = 0, int je = 0)
{
    if (reihen <= 0) {
        reihen = form == EinePolylinie ? 1 : 2000;
        je = 2'000'000 / reihen;
    }
    const QString datei = ordner + QStringLiteral("/punkte%1-%2-%3.dxf").arg(int(form)).arg(reihen).arg(je);
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    QByteArray b;
    b.reserve(1 << 20);
    char zahl[32];
    auto wert = [&](double v) { b.append(zahl, std::snprintf(zahl, sizeof zahl, "%.3f", v)); };
    b += "0\nSECTION\n2\nENTITIES\n";
    for (int r = 0; r < reihen; ++r) {
        if (form != Linienketten)
            b += "0\nPOLYLINE\n8\n0\n66\n1\n70\n0\n";
        // A zigzag of its own row.
        for (int k = 0; k < je; ++k) {
            const double x = k * 0.1, y = r * 5.0 + (k % 2) * 0.5;
            if (form == Linienketten) {
                b += "0\nLINE\n8\n0\n10\n";
                wert(x);
                b += "\n20\n";
                wert(y);
                b += "\n11\n";
                wert(x + 0.1);
                b += "\n21\n";
                wert(r * 5.0 + ((k + 1) % 2) * 0.5);
            } else {
                b += "0\nVERTEX\n8\n0\n10\n";
                wert(x);
                b += "\n20\n";
                wert(y);
            }
            b += '\n';
            if (b.size() > (1 << 20) - 256) {
                f.write(b);
                b.clear();
            }
        }
        if (form != Linienketten)
            b += "0\nSEQEND\n";
    }
    b += "0\nENDSEC\n0\nEOF\n";
    f.write(b);
    return datei;
}

// The drawing of 2,000,000 points refused, from the chosen file to its
// message. Its points are counted before its paths are built, so the
// program stays well below 300 MB; built first and refused after the
// joining, the chains of lines peaked at 341 MB (the polylines at 274 and
// 221 MB). The import runs in a fresh child process, as the large import
// above; `peakMB` is the child's peak resident memory, `fileMB` the
// drawing's size.
void BM_DxfZuGrossAbgelehnt(benchmark::State& state)
{
    QTemporaryDir tmp;
    const auto form = enGrosseForm(state.range(0));
    const QString datei = GrosseZeichnungSchreiben(tmp.path(), form);
    if (datei.isEmpty()) {
        state.SkipWithError("the drawing could not be written");
        return;
    }
    QStringList f;
    for (auto _ : state) {
        f = BenchKind::KindAusfuehren({QString::fromLatin1(BenchKind::DxfImport), datei}, 120000);
        if (f.size() < 8) {
            state.SkipWithError("the child did not finish");
            return;
        }
        if (f[6] != QStringLiteral("0") || f[7] != QStringLiteral("1")) {
            state.SkipWithError("the drawing was not refused with one message");
            return;
        }
        state.SetIterationTime(f[0].toDouble() / 1000.0);
    }
    state.counters["beforeMB"] = f[2].toDouble() / 1024.0;
    state.counters["peakMB"] = f[3].toDouble() / 1024.0;
    state.counters["fileMB"] = double(QFileInfo(datei).size()) / 1048576.0;
    state.SetLabel(form == EinePolylinie     ? "one polyline"
                   : form == VielePolylinien ? "2,000 polylines"
                                             : "2,000 chains of lines");
}
BENCHMARK(BM_DxfZuGrossAbgelehnt)
    ->Arg(EinePolylinie)
    ->Arg(VielePolylinien)
    ->Arg(Linienketten)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// A drawing of 1,500,000 points, the most a project takes, imported whole
// (from the chosen file to the project saved) in the same three forms:
// one polyline; 1,500 polylines of 1,000 points; 1,500 chains of 999 lines
// (1,000 points each once joined). Goal: a peak under 300 MB. The import
// runs in a fresh child process; `peakMB` is its peak resident memory.
void BM_DxfAnDerGrenze(benchmark::State& state)
{
    QTemporaryDir tmp;
    const auto form = enGrosseForm(state.range(0));
    const int reihen = form == EinePolylinie ? 1 : 1500;
    const int je = form == EinePolylinie ? 1'500'000 : form == VielePolylinien ? 1000 : 999;
    const QString datei = GrosseZeichnungSchreiben(tmp.path(), form, reihen, je);
    if (datei.isEmpty()) {
        state.SkipWithError("the drawing could not be written");
        return;
    }
    QStringList f;
    for (auto _ : state) {
        f = BenchKind::KindAusfuehren({QString::fromLatin1(BenchKind::DxfImport), datei}, 240000);
        if (f.size() < 8) {
            state.SkipWithError("the child did not finish");
            return;
        }
        if (f[6] != QStringLiteral("1")) {
            state.SkipWithError("the drawing was not taken");
            return;
        }
        state.SetIterationTime(f[0].toDouble() / 1000.0);
    }
    state.counters["beforeMB"] = f[2].toDouble() / 1024.0;
    state.counters["peakMB"] = f[3].toDouble() / 1024.0;
    state.counters["points"] = f[5].toDouble();
    state.counters["fileMB"] = double(QFileInfo(datei).size()) / 1048576.0;
    state.SetLabel(form == EinePolylinie     ? "one polyline"
                   : form == VielePolylinien ? "1,500 polylines"
                                             : "1,500 chains of lines");
}
BENCHMARK(BM_DxfAnDerGrenze)
    ->Arg(EinePolylinie)
    ->Arg(VielePolylinien)
    ->Arg(Linienketten)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// The imported project of 40,000 paths opened again from its file. Goal:
// under 0.5 s.
void BM_GrossesProjektOeffnen(benchmark::State& state)
{
    ImportOrt ort;
    if (!GrossImportiert(state, ort))
        return;
    for (auto _ : state)
        ModDiverses::PrjLaden();
    state.counters["paths"] = double(ModContCls::CPrj->ClsPfad.size());
}
BENCHMARK(BM_GrossesProjektOeffnen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The same project saved after a change, with the undo snapshot that
// saving takes. Goal: under 0.3 s.
void BM_GrossesProjektSpeichern(benchmark::State& state)
{
    ImportOrt ort;
    if (!GrossImportiert(state, ort))
        return;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A change, so that the snapshot is a new one.
        ModContCls::CPrj->Beschreibung = QString::number(++i);
        state.ResumeTiming();
        ModDiverses::PrjSpeichern(true);
    }
}
BENCHMARK(BM_GrossesProjektSpeichern)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The undo snapshot of the large project beside a plain copy of its file
// data: the snapshot should cost no more than the copy.
void BM_GrossesProjektUndo(benchmark::State& state)
{
    ImportOrt ort;
    if (!GrossImportiert(state, ort))
        return;
    const bool nurKopie = state.range(0) != 0;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ModContCls::CPrj->Beschreibung = QString::number(++i);
        ModContCls::CPrj->DictErstellen();
        state.ResumeTiming();
        if (nurKopie) {
            // A copy shares its data until it is changed: one key set again
            // makes it a copy of the data.
            ModDiverses::Dictionary kopie = ModDiverses::FilePrj;
            kopie.set(QStringLiteral("Kavel_Projekt"), QStringLiteral("---"));
            benchmark::DoNotOptimize(kopie);
        } else {
            ModDiverses::ZurueckBakAufnehmen();
        }
    }
    state.SetLabel(nurKopie ? "copy of the file data" : "undo snapshot");
}
BENCHMARK(BM_GrossesProjektUndo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}

namespace BenchKind {

// The child: the drawing named on its command line imported as the file
// page does it, into a program folder of its own; one line with the time in
// ms, the processor time in ms, the resident memory before and at its peak
// in KB, the paths and the points of the project, whether the drawing was
// taken (1) or refused (0), and the messages shown.
int DxfImportLauf(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ImportOrt ort(QString::fromLocal8Bit(argv[2]));
    ort.Anfang();
    // The messages are built as shown and counted, and answered at once.
    static int meldungen = 0;
    ModDiverses::MsgAntwort = [](QMessageBox& box) -> QAbstractButton* {
        ++meldungen;
        return box.buttons().isEmpty() ? nullptr : box.buttons().first();
    };
    const long vorher = long(JetztMB() * 1024.0);
    auto cpuMs = [] {
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000.0
               + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000.0;
    };
    const double cpu0 = cpuMs();
    const auto t0 = std::chrono::steady_clock::now();
    const bool genommen = ModImport::DateiImportieren(ort.datei);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const double cpu = cpuMs() - cpu0;
    const size_t pfade = ModContCls::CPrj ? ModContCls::CPrj->ClsPfad.size() : 0;
    const size_t punkte = ModContCls::CPrj ? AnzahlVec() : 0;
    std::printf("%.3f %.3f %ld %ld %zu %zu %d %d\n", ms, cpu, vorher, BenchKind::SpitzeKB(), pfade, punkte,
                genommen ? 1 : 0, meldungen);
    std::fflush(stdout);
    return 0;
}

}
