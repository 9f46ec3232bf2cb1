// The project of the most texts the reader takes, each of the most
// characters it leaves them (10,000 texts of 5 characters), opened as the
// program opens a project and taken into the milling menu, in a child
// process so that its peak resident size is its own. The goal: under 300 MB
// after both.
#include "app/ModContCls.h"
#include "bench/BenchKind.h"
#include "bench/BenchProgramm.h"
#include "core/ModDiverses.h"
#include "fuzz/FuzzZiele.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "tests/readers/GrenzDateien.h"
#include "text/ClassText.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

namespace {

// Characters per text: the reader's limit of characters shared out evenly.
constexpr int TextZeichen = int(ModClass::PrjMaxTextZeichen / ModClass::PrjMaxTexte);

}

namespace BenchKind {

int TextMengeLauf(int, char** argv)
{
    using namespace ModDiverses;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QTemporaryDir dir;
    {
        QFile f(dir.filePath(QStringLiteral("Texte.Kavel")));
        const QByteArray inhalt = GrenzDateien::VieleTexte(ModClass::PrjMaxTexte, TextZeichen);
        if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
            return 3;
    }
    int meldungen = 0;
    BenchProgramm::ZumOeffnen(dir.path(), QStringLiteral("Texte"), meldungen);
    const auto t0 = std::chrono::steady_clock::now();
    PrjLaden();
    const auto t1 = std::chrono::steady_clock::now();
    const long spitzeOeffnen = SpitzeKB();
    const auto prj = ModContCls::CPrj;
    if (!prj || prj->ClsText.size() != size_t(ModClass::PrjMaxTexte))
        return 4;
    FuzzZiele::FraesenMenuRechnen(*prj);
    const auto t2 = std::chrono::steady_clock::now();
    int64_t striche = 0, positionen = 0;
    for (const auto& t : prj->ClsText)
        for (const auto& p : t->ClsPfad) {
            ++striche;
            positionen += FuzzZiele::Positionen(*p);
        }
    std::printf("%.3f %.3f %ld %ld %d %lld %lld\n", std::chrono::duration<double, std::milli>(t1 - t0).count(),
                std::chrono::duration<double, std::milli>(t2 - t1).count(), spitzeOeffnen, SpitzeKB(), meldungen,
                static_cast<long long>(striche), static_cast<long long>(positionen));
    std::fflush(stdout);
    MsgAntwort = nullptr;
    return 0;
}

}

namespace {

void BM_TexteAnDerGrenze(benchmark::State& state)
{
    const QStringList f = BenchKind::KindJeDurchlauf(state, {QString::fromLatin1(BenchKind::TextMenge)}, 7);
    if (f.isEmpty())
        return;
    state.counters["Oeffnen_ms"] = f[0].toDouble();
    state.counters["FraesMenu_ms"] = f[1].toDouble();
    state.counters["SpitzeOeffnenMB"] = f[2].toDouble() / 1024.0;
    state.counters["SpitzeMB"] = f[3].toDouble() / 1024.0;
    state.counters["Meldungen"] = f[4].toDouble();
    state.counters["Striche"] = f[5].toDouble();
    state.counters["Positionen"] = f[6].toDouble();
}
BENCHMARK(BM_TexteAnDerGrenze)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

// The same project as the user gets it: the program's own start-up with it
// on the command line, in a program folder of its own, through the window's
// first paint; its peak resident size then (the window, its pages and the
// drawing included).
void BM_TexteImProgramm(benchmark::State& state)
{
    const QStringList f = BenchKind::StartJeDurchlauf(state, QStringLiteral("Texte"), [](const QString& datei) {
        QFile d(datei);
        const QByteArray inhalt = GrenzDateien::VieleTexte(ModClass::PrjMaxTexte, TextZeichen);
        return d.open(QIODevice::WriteOnly) && d.write(inhalt) == inhalt.size();
    });
    if (f.isEmpty())
        return;
    if (f[3].toInt() != ModClass::PrjMaxTexte) {
        state.SkipWithError("the texts were not loaded");
        return;
    }
    state.counters["AbMain_ms"] = f[1].toDouble();
    state.counters["SpitzeMB"] = f[4].toDouble() / 1024.0;
}
BENCHMARK(BM_TexteImProgramm)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

}
