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
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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


// A project of 1,000 closed outlines of 100 vertices, tools 1 to 10 (end
// mills of 1 to 3 mm radius, cutting outside, three passes), over 1000 x
// 600 mm; written by the project model into `datei`.
bool ProjektSchreiben(const QString& datei)
{
    ModClass::PrjModellAnbinden();
    ModClass::WkzTabelleErstellen();
    BenchProgramm::ZehnFraeser();
    auto prj = std::make_shared<ModClass::ClassPrj>();
    ModContCls::CPrj = prj;
    prj->SetGroesseX(1000000);
    prj->SetGroesseY(600000);
    for (int i = 0; i < 1000; ++i) {
        auto p = prj->AddPfad();
        ViewTest::UmrissAnfuegen(*p, i, 100, i * 0.01);
        p->PfadTyp = 1;
        p->SetWkzNr(1 + i % 10);
        p->WkzFrsPos = 1;
        p->GrpNr = 0;
    }
    ModDiverses::FilePrj.clear();
    prj->DictErstellen();
    const bool ok = ModDiverses::Dict_Speichern(ModDiverses::FilePrj, datei);
    ModDiverses::FilePrj.clear();
    ModContCls::CPrj.reset();
    return ok;
}

void BM_StartMitProjekt(benchmark::State& state)
{
    QTemporaryDir tmp;
    const QString sperre = tmp.path() + QStringLiteral("/tmp");
    const QString prog = tmp.path() + QStringLiteral("/cnc/prog");
    const QString datei = tmp.path() + QStringLiteral("/cnc/PRJ/Tausend.Kavel");
    if (!QDir().mkpath(sperre) || !ProgrammOrdnerAnlegen(prog) || !QDir().mkpath(tmp.path() + QStringLiteral("/cnc/PRJ"))
        || !ProjektSchreiben(datei)) {
        state.SkipWithError("program folder or project not made");
        return;
    }
    const QStringList args{QString::fromLatin1(BenchKind::Start), prog, datei};
    const QStringList env{QStringLiteral("TMPDIR=") + sperre, QStringLiteral("QT_QPA_PLATFORM=offscreen")};
    // The settings, machine and tool files of an earlier run.
    if (BenchKind::KindAusfuehren(args, 60000, env).isEmpty()) {
        state.SkipWithError("start-up failed");
        return;
    }
    double innen = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const QStringList f = BenchKind::KindAusfuehren(args, 60000, env);
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        if (f.size() != 3 || f[0] != QStringLiteral("bereit")) {
            state.SkipWithError("start-up failed");
            break;
        }
        innen = f[1].toDouble();
        state.counters["Pfade"] = f[2].toDouble();
    }
    state.counters["AbMain_ms"] = innen;
}
BENCHMARK(BM_StartMitProjekt)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}

namespace BenchKind {

// The child: the program's start-up with the program folder argv[2] and the
// project argv[3] on its command line. After the last step of the start-up
// and the window's first paint it writes "bereit", the milliseconds since
// it entered main and the paths loaded, and ends at once.
int StartLauf(int argc, char** argv)
{
    if (argc < 4)
        return 1;
    static QElapsedTimer seitMain;
    seitMain.start();
    static const QString prog = QString::fromLocal8Bit(argv[2]);
    static const QString datei = QString::fromLocal8Bit(argv[3]);
    Kavel::ProgrammOrdner = [] { return prog; };
    Kavel::Kommandozeile = [] { return QStringLiteral("Kavel VonKavel ") + datei; };
    Kavel::StartBeobachter = [](int schritt) {
        if (schritt != 25)
            return;
        // The paint of the shown window is queued before this call.
        QTimer::singleShot(0, [] {
            QCoreApplication::processEvents();
            const auto prj = ModContCls::CPrj;
            std::printf("bereit %.3f %d\n", double(seitMain.nsecsElapsed()) / 1e6,
                        prj ? int(prj->ClsPfad.size()) : -1);
            std::fflush(stdout);
            App::Event_Closing();
            std::_Exit(0);
        });
    };
    int n = 1;
    char* a[] = {argv[0], nullptr};
    return App::Starten(n, a);
}

}
