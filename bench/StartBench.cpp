// From process start to the main window shown with fonts and settings
// loaded. Each iteration starts the program in a temporary program folder
// and waits until it writes its tool-correction file, which the start-up does
// right after showing the window when that file is missing (the last thing
// of the first data); then the program is ended. Project loading, which
// comes after, is not part of the measure of these two.
// BM_StartMitProjekt measures the whole start-up with a project of 1,000
// paths named on the command line: from process start until the project is
// loaded, its tool paths computed and drawn and the window's first paint is
// done. The process is a child of this program that runs the program's own
// start-up and says when it is through.
#include "app/App.h"
#include "app/Kavel.h"
#include "app/ModContCls.h"
#include "bench/BenchKind.h"
#include "bench/BenchProgramm.h"
#include "core/ModDiverses.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassVector.h"
#include "model/ClassWkz.h"
#include "tests/view/UmrissProjekt.h"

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
#include <QAbstractButton>
#include <QMessageBox>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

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
    if (!ersterStart && (!BenchProgramm::OrdnerAnlegen(prog, true) || !StartenBisFenster(prog, sperre))) {
        state.SkipWithError("start-up failed");
        return;
    }
    for (auto _ : state) {
        if (ersterStart) {
            state.PauseTiming();
            prog = tmp.path() + QStringLiteral("/cnc%1/prog").arg(n++);
            const bool ok = BenchProgramm::OrdnerAnlegen(prog, true);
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


void BM_StartMitProjekt(benchmark::State& state)
{
    const QStringList f = BenchKind::StartJeDurchlauf(state, QStringLiteral("Tausend"), BenchProgramm::ProjektSchreiben);
    if (f.isEmpty())
        return;
    state.counters["Pfade"] = f[2].toDouble();
    state.counters["AbMain_ms"] = f[1].toDouble();
}
BENCHMARK(BM_StartMitProjekt)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// A project whose description is one unbroken word, as the argument of the
// program's own start: from process start until the window's first paint,
// with the project opened or refused. Goal: under 2 s and a peak under
// 300 MB, or one message. A description up to its limit of 10,000
// characters opens; beyond it (256 KiB, 1 MiB, 16 MiB less 100 bytes, within
// the reader's line limit) the file is refused with one message. Before the
// limit, 256 KiB took 6.6-8.1 s and 16 MiB reached 721 MB and never painted.
void BM_ProjektMitLangerBeschreibung(benchmark::State& state)
{
    const qsizetype laenge = qsizetype(state.range(0));
    auto schreiben = [laenge](const QString& datei) {
        QFile f(datei);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write("Kavel_Projekt:---\nPrjDat_Anf:---\nTxt:");
        f.write(QByteArray(laenge, 'w'));
        f.write("\nPGX:100000\nPGY:100000\nPGZ:20000\nPrjDat_End:---\nG_Anz:0\nT_Anz:-1\nP_Anz:-1\nEND----:---\n");
        return true;
    };
    const QStringList f = BenchKind::StartJeDurchlauf(state, QStringLiteral("Beschreibung"), schreiben,
                                                      BenchKind::Start, 6);
    if (f.isEmpty())
        return;
    state.counters["peakMB"] = f[4].toDouble() / 1024.0;
    state.counters["messages"] = f[5].toDouble();
    state.counters["descriptionKB"] = double(laenge) / 1024.0;
}
BENCHMARK(BM_ProjektMitLangerBeschreibung)
    ->Arg(10000)
    ->Arg(256 << 10)
    ->Arg(1 << 20)
    ->Arg((16 << 20) - 100)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

}

namespace BenchKind {

QStringList StartJeDurchlauf(benchmark::State& state, const QString& name,
                             const std::function<bool(const QString&)>& schreiben, const char* kind, qsizetype felder,
                             const std::function<double(const QStringList&)>& zeit, int wartenMs)
{
    QTemporaryDir tmp;
    const QString sperre = tmp.path() + QStringLiteral("/tmp");
    const QString prog = tmp.path() + QStringLiteral("/cnc/prog");
    const QString datei = tmp.path() + QStringLiteral("/cnc/PRJ/") + name + QStringLiteral(".Kavel");
    if (!QDir().mkpath(sperre) || !BenchProgramm::OrdnerAnlegen(prog, true)
        || !QDir().mkpath(tmp.path() + QStringLiteral("/cnc/PRJ")) || !schreiben(datei)) {
        state.SkipWithError("program folder or project not made");
        return {};
    }
    const QStringList args{QString::fromLatin1(kind), prog, datei};
    const QStringList env{QStringLiteral("TMPDIR=") + sperre, QStringLiteral("QT_QPA_PLATFORM=offscreen")};
    // The settings, machine and tool files of an earlier run.
    if (KindAusfuehren(args, wartenMs, env).isEmpty()) {
        state.SkipWithError("start-up failed");
        return {};
    }
    QStringList f;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        f = KindAusfuehren(args, wartenMs, env);
        if (f.size() < felder || f[0] != QStringLiteral("bereit")) {
            state.SkipWithError("start-up failed");
            return {};
        }
        state.SetIterationTime(zeit ? zeit(f) : double(t.nsecsElapsed()) / 1e9);
    }
    return f;
}

// The child: the program's start-up with the program folder argv[2] and the
// project argv[3] on its command line. After the last step of the start-up
// and the window's first paint it writes "bereit", the milliseconds since
// it entered main, the paths and the texts loaded, its peak resident size
// in kilobytes and the messages shown (each answered with its first button),
// and ends at once.
int StartLauf(int argc, char** argv)
{
    if (argc < 4)
        return 1;
    static QElapsedTimer seitMain;
    seitMain.start();
    static int meldungen = 0;
    ModDiverses::MsgAntwort = [](QMessageBox& box) -> QAbstractButton* {
        ++meldungen;
        return box.buttons().isEmpty() ? nullptr : box.buttons().first();
    };
    return ProgrammStarten(argv[0], QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), [] {
        QCoreApplication::processEvents();
        const auto prj = ModContCls::CPrj;
        return QStringLiteral("bereit %1 %2 %3 %4 %5")
            .arg(double(seitMain.nsecsElapsed()) / 1e6, 0, 'f', 3)
            .arg(prj ? int(prj->ClsPfad.size()) : -1)
            .arg(prj ? int(prj->ClsText.size()) : -1)
            .arg(SpitzeKB())
            .arg(meldungen);
    });
}

}
