// From process start to the main window shown with fonts and settings
// loaded. Each iteration starts the program in a temporary program folder
// and waits until it writes its tool-correction file, which the start-up does
// right after showing the window when that file is missing (the last thing
// of the first data); then the program is ended. Project loading, which
// comes after, is not part of the measure.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

QString BauOrdner()
{
    return QCoreApplication::applicationDirPath();
}

bool ProgrammOrdnerAnlegen(const QString& prog)
{
    if (!QDir().mkpath(prog + QStringLiteral("/Font")) || !QDir().mkpath(prog + QStringLiteral("/Dat")))
        return false;
    const QString quelle = BauOrdner() + QStringLiteral("/../Font");
    for (const QString& f : QDir(quelle).entryList({QStringLiteral("*.kvf")}))
        QFile::copy(quelle + u'/' + f, prog + QStringLiteral("/Font/") + f);
    return QFile::copy(BauOrdner() + QStringLiteral("/Kavel"), prog + QStringLiteral("/Kavel"));
}

// Starts the program and answers once its window is up; false on a failure
// or after 30 s.
bool StartenBisFenster(const QString& prog, const QString& sperrOrdner)
{
    const QString marke = prog + QStringLiteral("/Dat/Wkz_Kor_1.dat");
    QFile::remove(marke);
    QFileSystemWatcher waechter({prog + QStringLiteral("/Dat")});
    QEventLoop warten;
    QObject::connect(&waechter, &QFileSystemWatcher::directoryChanged, &warten, [&] {
        if (QFileInfo::exists(marke))
            warten.quit();
    });
    QTimer notfall;
    notfall.setSingleShot(true);
    QObject::connect(&notfall, &QTimer::timeout, &warten, [&] { warten.exit(1); });

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), sperrOrdner);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(prog);
    QObject::connect(&p, &QProcess::finished, &warten, [&] { warten.exit(1); });
    p.start(prog + QStringLiteral("/Kavel"), {});
    notfall.start(30000);
    const bool ok = QFileInfo::exists(marke) || warten.exec() == 0;
    p.kill();
    p.waitForFinished(5000);
    return ok;
}

void Messen(benchmark::State& state, bool ersterStart)
{
    QTemporaryDir tmp;
    const QString sperre = tmp.path() + QStringLiteral("/tmp");
    QDir().mkpath(sperre);
    int n = 0;
    QString prog = tmp.path() + QStringLiteral("/cnc/prog");
    if (!ersterStart && (!ProgrammOrdnerAnlegen(prog) || !StartenBisFenster(prog, sperre))) {
        state.SkipWithError("start-up failed");
        return;
    }
    for (auto _ : state) {
        if (ersterStart) {
            state.PauseTiming();
            prog = tmp.path() + QStringLiteral("/cnc%1/prog").arg(n++);
            const bool ok = ProgrammOrdnerAnlegen(prog);
            state.ResumeTiming();
            if (!ok) {
                state.SkipWithError("program folder not made");
                break;
            }
        }
        if (!StartenBisFenster(prog, sperre)) {
            state.SkipWithError("start-up failed");
            break;
        }
    }
}

// A start with the settings, machine and tool files of an earlier run.
void BM_StartBisFensterSichtbar(benchmark::State& state)
{
    Messen(state, false);
}
BENCHMARK(BM_StartBisFensterSichtbar)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The first start, which also writes the settings, machine and tool files.
void BM_ErsterStartBisFensterSichtbar(benchmark::State& state)
{
    Messen(state, true);
}
BENCHMARK(BM_ErsterStartBisFensterSichtbar)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}
