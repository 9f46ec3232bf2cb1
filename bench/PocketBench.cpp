// Pocket clearing: a 300 x 300 mm pocket with a 3 mm cutter and five islands,
// and a 100 x 100 mm laser fill at a 0.1 mm spot, each computed whole (raster
// matrices, rows, passes and conversion). Then the projects made to cost the
// most within the readers' limits, opened and taken into the milling menu.
#include "app/ModContCls.h"
#include "bench/BenchKind.h"
#include "bench/BenchProgramm.h"
#include "core/ModDiverses.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "model/ClassFrsCode.h"
#include "model/ClassLinie.h"
#include "model/ClassMatrix.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassTasche.h"
#include "model/ClassVector.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"
#include "model/Rechenumfang.h"
#include "tests/pocket/TaschePolygon.h"
#include "tests/readers/Reproduktion.h"
#include "text/ClassFont.h"
#include "text/ClassText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <sys/resource.h>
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

// ---- the reproducers of costly projects (tests/readers/grenzen) ----
//
// Each file is opened as the program opens a project, from disk, and then
// the milling menu's computation runs: the tool paths, texts and pockets
// again and every path's machine positions, as one computation. In a child
// process each, so that the peak resident size is the file's own. Reported:
// the time to open, the time of the milling menu's computation, the peak
// resident size and the messages shown. The goal: under 2 s and 300 MB for
// both together, or the project refused with one message.

namespace {

QString ReproOrdner()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../tests/readers/grenzen/");
}

}

namespace BenchKind {

int ReproLauf(int argc, char** argv)
{
    using namespace ModDiverses;
    if (argc < 3)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QTemporaryDir dir;
    // A name of tests/readers/grenzen, or the path of a project file.
    const QString arg = QString::fromLocal8Bit(argv[2]);
    const QString quelle = arg.contains(u'/') ? arg : ReproOrdner() + arg + QStringLiteral(".Kavel");
    if (!QFile::copy(quelle, dir.filePath(QStringLiteral("Repro.Kavel"))))
        return 3;
    BenchProgramm::Einrichten(dir.path());
    int meldungen = 0;
    MsgAntwort = [&meldungen](QMessageBox&) -> QAbstractButton* {
        ++meldungen;
        return nullptr;
    };
    LtzDatei = {{AppDatPath, QStringLiteral("Repro")}};
    LtzDateiIdx = 0;
    ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();

    const auto t0 = std::chrono::steady_clock::now();
    PrjLaden();
    const auto t1 = std::chrono::steady_clock::now();
    const int beimOeffnen = meldungen;
    if (const auto prj = ModContCls::CPrj)
        FuzzZiele::FraesenMenuRechnen(*prj);
    const auto t2 = std::chrono::steady_clock::now();
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    int64_t positionen = 0;
    if (const auto prj = ModContCls::CPrj) {
        for (const auto& p : prj->ClsPfad)
            positionen += FuzzZiele::Positionen(*p);
        for (const auto& t : prj->ClsText)
            for (const auto& p : t->ClsPfad)
                positionen += FuzzZiele::Positionen(*p);
    }
    // The processor time of the whole child, start-up included: on a busy
    // machine a steadier figure than the wall-clock times.
    const double cpuMs = double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000.0
                         + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000.0;
    std::printf("%.3f %.3f %ld %d %d %lld %.3f\n", std::chrono::duration<double, std::milli>(t1 - t0).count(),
                std::chrono::duration<double, std::milli>(t2 - t1).count(), BenchKind::SpitzeKB(), beimOeffnen,
                meldungen - beimOeffnen, static_cast<long long>(positionen), cpuMs);
    std::fflush(stdout);
    MsgAntwort = nullptr;
    return 0;
}

}

namespace {

// The child's figures of the project `datei` (a name of
// tests/readers/grenzen or a file's path) as counters.
void ReproMessen(benchmark::State& state, const QString& datei)
{
    const QStringList f = BenchKind::KindJeDurchlauf(state, {QString::fromLatin1(BenchKind::Repro), datei}, 7);
    if (f.isEmpty())
        return;
    state.counters["Oeffnen_ms"] = f[0].toDouble();
    state.counters["FraesMenu_ms"] = f[1].toDouble();
    state.counters["SpitzeMB"] = f[2].toDouble() / 1024.0;
    state.counters["MeldOeffnen"] = f[3].toDouble();
    state.counters["MeldFraesMenu"] = f[4].toDouble();
    state.counters["Positionen"] = f[5].toDouble();
    state.counters["CPU_ms"] = f[6].toDouble();
}

void BM_Reproduktion(benchmark::State& state)
{
    const char* name = LeserTest::ReproDateien[state.range(0)];
    state.SetLabel(name);
    ReproMessen(state, QString::fromLatin1(name));
}
BENCHMARK(BM_Reproduktion)
    ->DenseRange(0, int(std::size(LeserTest::ReproDateien)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

// ---- many points times many depth passes, made at run time ----
//
// Projects too large to keep in the repository (2 to 12 MB), written into a
// temporary folder when the benchmark first needs them: one path of 100,000
// or 400,000 vertices and 5,000 or 50,000 small squares, each 100 mm deep in
// 0.1 mm passes (1,000 passes, the most a path may take); the same squares
// and the 100,000 vertices in one pass, and 5,000 larger squares at a normal
// depth, for reference.

using LeserTest::ProjektMit;
using LeserTest::Punkte;
using LeserTest::Rechteck;

Punkte KreisPunkte(int n)
{
    Punkte p;
    p.reserve(size_t(n));
    for (int k = 0; k < n; ++k) {
        const double w = 2.0 * M_PI * k / n;
        p.emplace_back(int64_t(150000 + 60000 * std::cos(w)), int64_t(100000 + 60000 * std::sin(w)));
    }
    return p;
}

struct Erzeugt {
    const char* name;
    std::function<QByteArray()> inhalt;
};

const std::vector<Erzeugt>& ErzeugteDateien()
{
    static const std::vector<Erzeugt> dateien = {
        {"vtx100k-d100-s0.1", [] { return ProjektMit(1, [](int) { return KreisPunkte(100000); }, 100000, 100); }},
        {"vtx400k-d100-s0.1", [] { return ProjektMit(1, [](int) { return KreisPunkte(400000); }, 100000, 100); }},
        {"paths5000-d100-s0.1",
         [] { return ProjektMit(5000, [](int i) { return Rechteck(i, 250, 1100, 900, 800, 600); }, 100000, 100); }},
        {"paths50000-d100-s0.1",
         [] { return ProjektMit(50000, [](int i) { return Rechteck(i, 250, 1100, 900, 800, 600); }, 100000, 100); }},
        {"paths50000-d2-s0",
         [] { return ProjektMit(50000, [](int i) { return Rechteck(i, 250, 1100, 900, 800, 600); }, 2000, 0); }},
        {"vtx100k-d2-s0", [] { return ProjektMit(1, [](int) { return KreisPunkte(100000); }, 2000, 0); }},
        {"big5000",
         [] { return ProjektMit(5000, [](int i) { return Rechteck(i, 100, 2000, 2000, 1500, 1500); }, 2000, 0); }},
    };
    return dateien;
}

// The file of project i, written at the first call for it.
QString ErzeugteDatei(size_t i)
{
    static QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QString::fromLatin1(ErzeugteDateien()[i].name) + QStringLiteral(".Kavel"));
    if (!QFile::exists(pfad)) {
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly) || f.write(ErzeugteDateien()[i].inhalt()) < 0)
            return {};
    }
    return pfad;
}

void BM_ReproErzeugt(benchmark::State& state)
{
    const size_t i = size_t(state.range(0));
    state.SetLabel(ErzeugteDateien()[i].name);
    const QString datei = ErzeugteDatei(i);
    if (datei.isEmpty()) {
        state.SkipWithError("the project could not be written");
        return;
    }
    ReproMessen(state, datei);
}
BENCHMARK(BM_ReproErzeugt)
    ->DenseRange(0, int(ErzeugteDateien().size()) - 1)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

}
