// The benchmark program: Google Benchmark's runner, or one child piece of
// work of a benchmark that needs a fresh process (see BenchKind.h).
#include "bench/BenchKind.h"
#include "core/GrosseSeiten.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <benchmark/benchmark.h>
#include <cstring>

namespace BenchKind {

QStringList KindAusfuehren(const QStringList& argumente, int wartenMs, const QStringList& umgebung)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& e : umgebung) {
        const qsizetype i = e.indexOf(u'=');
        env.insert(e.left(i), e.mid(i + 1));
    }
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), argumente);
    if (!p.waitForFinished(wartenMs)) {
        p.kill();
        p.waitForFinished(5000);
        return {};
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    const QStringList zeilen = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    if (zeilen.isEmpty())
        return {};
    return zeilen.last().split(u' ', Qt::SkipEmptyParts);
}

}

int main(int argc, char** argv)
{
    // The program's own start: its children measure what a user's program does.
    GrosseSeiten::Einschalten();
    if (argc >= 2 && std::strcmp(argv[1], BenchKind::FrsBahn) == 0)
        return BenchKind::FrsBahnLauf(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], BenchKind::Start) == 0)
        return BenchKind::StartLauf(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], BenchKind::Repro) == 0)
        return BenchKind::ReproLauf(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], BenchKind::DxfImport) == 0)
        return BenchKind::DxfImportLauf(argc, argv);
    // Some benchmarks build pages, and the reader benchmarks count the
    // messages that opening a file shows: a widget application, off screen
    // unless a platform is named.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
