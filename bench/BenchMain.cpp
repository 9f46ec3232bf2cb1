// The benchmark program: Google Benchmark's runner, or one child piece of
// work of a benchmark that needs a fresh process (see BenchKind.h).
#include "bench/BenchKind.h"
#include "app/App.h"
#include "app/Kavel.h"
#include "core/GrosseSeiten.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace BenchKind {

int ProgrammStarten(char* argv0, const QString& prog, const QString& datei, std::function<QString()> danach)
{
    static QString ordner, projekt;
    static std::function<QString()> arbeit;
    ordner = prog;
    projekt = datei;
    arbeit = std::move(danach);
    Kavel::ProgrammOrdner = [] { return ordner; };
    Kavel::Kommandozeile = [] { return QStringList{QStringLiteral("Kavel"), QStringLiteral("VonKavel"), projekt}; };
    Kavel::StartBeobachter = [](int schritt) {
        if (schritt != 25)
            return;
        // The paint of the shown window is queued before this call.
        QTimer::singleShot(0, [] {
            const QString zeile = arbeit();
            std::printf("%s\n", zeile.toLocal8Bit().constData());
            std::fflush(stdout);
            App::Event_Closing();
            std::_Exit(0);
        });
    };
    int n = 1;
    char* a[] = {argv0, nullptr};
    return App::Starten(n, a);
}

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
    if (argc >= 2 && std::strcmp(argv[1], BenchKind::StartFraesen) == 0)
        return BenchKind::StartFraesenLauf(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], BenchKind::Repro) == 0)
        return BenchKind::ReproLauf(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], BenchKind::TextMenge) == 0)
        return BenchKind::TextMengeLauf(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], BenchKind::FrsSeite) == 0)
        return BenchKind::FrsSeiteLauf(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], BenchKind::DxfImport) == 0)
        return BenchKind::DxfImportLauf(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], BenchKind::NutzSeite) == 0)
        return BenchKind::NutzSeiteLauf(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], BenchKind::Pruefung) == 0)
        return BenchKind::PruefungLauf(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], BenchKind::Einfuegen) == 0)
        return BenchKind::EinfuegenLauf(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], BenchKind::Teilen) == 0)
        return BenchKind::TeilenLauf(argc, argv);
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
