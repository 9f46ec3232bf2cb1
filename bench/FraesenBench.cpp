// The milling run's pacing, seen as the operator sees it: the program's own
// start-up with its main window (off screen), a project of 1,000 outlines
// opened and the milling page shown, on the board simulator found through
// its device folder. With the page at work, every report of the board moves
// the position read-out and the markers over the views, every pair of lines
// moves the progress bar, and each path the run takes up is drawn as milled
// in the part view. Measured there: how fast a run streams positions on the
// same line set-up as the link's own two-in-flight benchmark
// (BM_PositionenStreamen: 115200 baud, a planner that never holds an
// acknowledgement back) against a bare client on the same line, and the
// processor time this costs per position; how much processor time the
// program uses while the board holds the motion in the middle of a list,
// and while nothing runs with the link open. Each of these runs in a child
// process of its own (BenchKind::FrsSeite), as the program runs alone.
// The wait for the operator's start is measured on the page alone.
#include "app/Kavel.h"
#include "app/KavelSeiten.h"
#include "app/ModContCls.h"
#include "bench/BenchKind.h"
#include "bench/BenchProgramm.h"
#include "core/ModDiverses.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassEing.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "machine/ModMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"
#include "model/ClassFrsCode.h"
#include "model/ClassNutzen.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"
#include "pages/milling/Container_Fraesen.h"
#include "pages/milling/FraesenTakt.h"
#include "tests/link/LinkZustand.h"
#include "tests/link/PtyBoard.h"
#include "tests/link/SimProgramm.h"
#include "bench/BlosserKlient.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace ModMaschine;

double CpuSekunden()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// The milling page alone with a machine, a tool and one copy, its run at
// the sending step.
struct Lauf {
    std::shared_ptr<ModClass::ClassCncKavel> drv = std::make_shared<ModClass::ClassCncKavel>();
    std::unique_ptr<Container_Fraesen> seite;
    std::shared_ptr<ModClass::ClassFrsCode> liste = std::make_shared<ModClass::ClassFrsCode>();

    bool Oeffnen(const QString& geraet)
    {
        LinkZustandZuruecksetzen();
        ModClass::WkzTabelleErstellen();
        ModContCls::CMas = std::make_shared<ModClass::ClassMaschine>(0);
        ModContCls::CWW = std::make_shared<ModClass::ClassWkzWechsler>();
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
        CFrsNutzen = ModContCls::CPrj->ClsNutz[0];
        CFrsWkz = ModContCls::ClsWkz[3];
        CFrsWkz->SetWkzTyp(1);
        CDrv = drv;
        seite = std::make_unique<Container_Fraesen>();
        auto& p = RS232();
        p.Schliessen();
        p.Einstellungen(14, 0, 3, 2);
        p.Geraet(geraet);
        return p.Verbinden();
    }
    ~Lauf()
    {
        seite.reset();
        WatchdogStop();
        RS232().Schliessen();
        CDrv.reset();
        CFrsWkz.reset();
        CFrsNutzen.reset();
        ClsFrsDat.reset();
        ModContCls::CPrj.reset();
        ModContCls::CMas.reset();
        ModContCls::CWW.reset();
        F_Status = 0;
    }
};

// Processor share of the program while the run waits for the start after a
// tool change for 10 s and the board reports every 100 ms.
void BM_StartWartenCpu(benchmark::State& state)
{
    PtyBoard board;
    Lauf l;
    if (!board.Ok() || !l.Oeffnen(board.SlavePfad())) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    CFrsWkz->SetKorrektur(20000);
    board.Berichten("%M:1,2,3\r/I\r<X0,Y0,Z0,K0,N0,11,20,30\r%F:100,100\r");
    F_Status = 3;
    l.seite->ThreadFraesen->Start();
    double cpu = 0, wand = 0;
    for (auto _ : state) {
        const double c0 = CpuSekunden();
        const double w0 = MikroSek();
        PtyBoard::Laufen(10000);
        cpu += CpuSekunden() - c0;
        wand += (MikroSek() - w0) / 1e6;
    }
    l.seite->ThreadFraesen->Stop();
    board.Berichten({});
    if (F_Status != 3)
        state.SkipWithError("the run left the start wait");
    state.counters["cpu %"] = wand > 0 ? 100.0 * cpu / wand : 0.0;
}
BENCHMARK(BM_StartWartenCpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// ---- the child: the program with its milling page shown ----

// The board's driver that the start-up's connection test made.
ModClass::ClassCncKavel& Brett()
{
    return *std::dynamic_pointer_cast<ModClass::ClassCncKavel>(CDrv);
}

// Moves of one length ("%TX12.34Y56.78"), as the bare client sends them; Z is
// left alone.
std::shared_ptr<ModClass::ClassFrsCode> Liste(int anzahl)
{
    auto l = std::make_shared<ModClass::ClassFrsCode>();
    for (int k = 0; k < anzahl; ++k)
        l->SetPos(BlosserKlient::Koordinate(k), BlosserKlient::Koordinate(int64_t(k) * 7 + 3), PosNichtGesetzt, 0);
    return l;
}

// The run takes up path i of the project, which the part view draws as
// milled once the board reports the tool on it, with `liste` as its
// finishing list, and sends it at the given feed
// (the project's tools have none); false when the run does not take it.
bool PfadSenden(Container_Fraesen& seite, size_t i, const std::shared_ptr<ModClass::ClassFrsCode>& liste,
                int32_t vorschub)
{
    seite.ClsFrsPfad[i]->ClsFrsBahnSchlicht = liste;
    if (!seite.F_BefPfad(int32_t(i)))
        return false;
    Brett().LetztVorsch = PosNichtGesetzt;
    Brett().Vorschub(vorschub, vorschub);
    if (!seite.F_BefPosSenden(2))
        return false;
    seite.ThreadFraesen->Start();
    return true;
}

// The program's processor time while its event loop runs for ms
// milliseconds, and the time that took.
struct Anteil {
    double cpu = 0;
    double wand = 0;
    double Prozent() const { return wand > 0 ? 100.0 * cpu / wand : 0.0; }
};
void Messen(Anteil& a, int ms)
{
    const double c0 = CpuSekunden();
    QElapsedTimer t;
    t.start();
    SimProgramm::Laufen(ms);
    a.cpu += CpuSekunden() - c0;
    a.wand += double(t.nsecsElapsed()) / 1e9;
}

QString Zahlen(std::initializer_list<double> werte)
{
    QString z = QStringLiteral("ok");
    for (double w : werte)
        z += u' ' + QString::number(w, 'g', 8);
    return z;
}

// Positions of lists streamed by the run's pacing, two lines in flight,
// against the bare client on the same simulator. What a shared machine
// allows drifts by several percent within seconds, so the two take short
// turns on the line: the bare client before every turn of the program and
// once after the last. Each rate is taken over all its turns; the share of
// each turn of the program against the bare client's turns on either side
// of it shows how far a single comparison could stray. Each turn takes up
// the next path of the project, drawn as milled once the board is on it.
QString Streamen(Container_Fraesen& seite)
{
    const int anzahl = 500;
    const int runden = 12;
    const QString link = RS232().Geraet();
    // A turn of the program ends with the board's answer to its last line,
    // as the bare client's does: taken as the data comes, not when a check
    // of the run's state next looks.
    double letzteAntwort = 0;
    std::shared_ptr<ModClass::ClassFrsCode> liste;
    QObject beobachter;
    QObject::connect(&RS232(), &ModClass::ClassSerialPort::DatenAngekommen, &beobachter, [&] {
        if (letzteAntwort == 0 && liste && liste->PosIdx >= anzahl && BefImPuffer == 0)
            letzteAntwort = MikroSek();
    });
    // The bare client has the line to itself while it runs; the board forgets
    // every queued move before each turn. The link's watchdog rests while
    // the program's port is closed; the board's next report wakes it.
    std::vector<double> blank, programm;
    double blankCpu = 0;
    auto blankMessen = [&]() {
        WatchdogStop();
        RS232().Schliessen();
        const auto w = BlosserKlient::Messen(link, anzahl);
        if (w.rate > 0) {
            blank.push_back(double(anzahl) / w.rate);
            blankCpu += w.cpuProPos * double(anzahl);
        }
        if (!RS232().Verbinden())
            return false;
        Brett().ByteSchreiben(133);
        SimProgramm::Laufen(100);
        return w.rate > 0;
    };
    if (auto* k = Kavel::Instanz())
        k->BalkenInit(anzahl * runden);
    AnzahlPosGefraest = 0;
    double cpu = 0;
    for (int r = 0; r < runden; ++r) {
        if (!blankMessen())
            return QStringLiteral("fehler the bare client lost the board");
        liste = Liste(anzahl);
        const double cpu0 = CpuSekunden();
        if (!PfadSenden(seite, size_t(r), liste, 1000))
            return QStringLiteral("fehler the run did not take up the path");
        const double start = MikroSek();
        letzteAntwort = 0;
        if (!SimProgramm::LaufenBis([] { return F_Status == 6 && BefImPuffer == 0; }, 60000))
            return QStringLiteral("fehler positions lost: state %1, %2 in flight, %3 of %4 sent")
                .arg(F_Status).arg(BefImPuffer).arg(liste->PosIdx).arg(anzahl)
                + ModContCls::ProtokollDat.mid(std::max<qsizetype>(0, ModContCls::ProtokollDat.size() - 8)).join(u'|');
        if (!(letzteAntwort > start))
            return QStringLiteral("fehler the last answer was not seen");
        cpu += CpuSekunden() - cpu0;
        seite.ThreadFraesen->Stop();
        programm.push_back((letzteAntwort - start) / 1e6);
        Brett().ByteSchreiben(133);
        SimProgramm::Laufen(50);
    }
    if (!blankMessen())
        return QStringLiteral("fehler the bare client lost the board");
    auto rate = [anzahl](const std::vector<double>& sekunden) {
        double summe = 0;
        for (double s : sekunden)
            summe += s;
        return summe > 0 ? double(anzahl) * double(sekunden.size()) / summe : 0.0;
    };
    double niedrigst = 1e9, hoechst = 0, summe = 0;
    for (size_t i = 0; i < programm.size() && i + 1 < blank.size(); ++i) {
        const double anteil = 100.0 * (blank[i] + blank[i + 1]) / 2.0 / programm[i];
        niedrigst = std::min(niedrigst, anteil);
        hoechst = std::max(hoechst, anteil);
        summe += programm[i];
    }
    const double positionen = double(anzahl) * double(programm.size());
    return Zahlen({rate(programm), rate(blank), niedrigst, hoechst, 1e6 * cpu / positionen,
                   1e6 * blankCpu / (double(anzahl) * double(blank.size())), summe / double(programm.size())});
}

// Processor share of the program while the board holds the motion (feed
// hold) in the middle of a list for 10 s: moves 4 to 70 mm apart at 5 mm/s.
QString Gehalten(Container_Fraesen& seite)
{
    if (!PfadSenden(seite, 0, Liste(2000), 5000))
        return QStringLiteral("fehler the run did not take up the path");
    if (!SimProgramm::LaufenBis([] { return AnzahlPosGefraest >= 10; }, 5000))
        return QStringLiteral("fehler the run did not start");
    // The board holds only a machine in motion: the hold is asked for once
    // it reports running, and again should it come between two moves.
    const bool gehaltenAm = SimProgramm::LaufenBis([] {
        if (MaschStatus() == MasGestoppt)
            return true;
        if (MaschStatus() == MasLaeuft)
            Brett().ByteSchreiben(131);
        return false;
    }, 5000);
    if (!gehaltenAm)
        return QStringLiteral("fehler the board did not hold");
    SimProgramm::Laufen(500);
    Anteil a;
    const uint64_t s0 = seite.ThreadFraesen->Schritte();
    Messen(a, 10000);
    const uint64_t schritte = seite.ThreadFraesen->Schritte() - s0;
    const bool gehalten = MaschStatus() == MasGestoppt && F_Status == 2;
    seite.ThreadFraesen->Stop();
    Brett().ByteSchreiben(133);
    SimProgramm::Laufen(100);
    if (!gehalten)
        return QStringLiteral("fehler the hold did not last");
    return Zahlen({a.Prozent(), a.wand > 0 ? double(schritte) / a.wand : 0.0});
}

// Processor share of the program with the link open and nothing running
// for 10 s, the milling page showing the position of every report.
QString Leerlauf()
{
    Anteil a;
    Messen(a, 10000);
    return Zahlen({a.Prozent()});
}

// The texts of the message boxes the program showed.
QStringList gMeldungen;

QString SeiteMessen(const QString& modus)
{
    // The start-up's connection test comes 2 s after the window.
    if (!SimProgramm::LaufenBis([] { return DrvOk; }, 20000)
        || !std::dynamic_pointer_cast<ModClass::ClassCncKavel>(CDrv))
        return QStringLiteral("fehler the board did not answer the start-up");
    const auto prj = ModContCls::CPrj;
    if (!prj || prj->ClsPfad.size() < 12)
        return QStringLiteral("fehler the project did not open");
    // The milling menu as the operator enters it; the run's copy is the
    // first, its paths the project's.
    Kavel::Seiten::HauptMenu(3);
    SimProgramm::Laufen(200);
    Container_Fraesen* seite = ModContCls::ContFraesen;
    if (!seite || !seite->isVisible() || !seite->CanvTeil->isVisible())
        return QStringLiteral("fehler the milling page is not shown");
    Brett().ByteSchreiben(133);
    SimProgramm::Laufen(500);
    if (modus == QLatin1String("leerlauf"))
        return Leerlauf();
    seite->ClsFrsPfad = prj->ClsPfad;
    CFrsPrj = prj;
    CFrsNutzen = prj->ClsNutz[0];
    seite->FrsModus(3);
    SimProgramm::Laufen(200);
    return modus == QLatin1String("streamen") ? Streamen(*seite) : Gehalten(*seite);
}

// ---- the parent ----

// Runs one measure of the child on a fresh program folder with the project
// and the simulator started with `optionen`; the child's figures after "ok",
// or empty with the reason in `fehler`.
QStringList SeiteKind(const QString& modus, const QStringList& optionen, QString& fehler)
{
    QTemporaryDir tmp;
    const QString prog = tmp.path() + QStringLiteral("/cnc/prog");
    const QString geraete = tmp.path() + QStringLiteral("/dev");
    const QString datei = tmp.path() + QStringLiteral("/cnc/PRJ/Tausend.Kavel");
    QFile masch(prog + QStringLiteral("/Dat/Maschine_1.dat"));
    if (!tmp.isValid() || !BenchProgramm::OrdnerAnlegen(prog, false)
        || !QDir().mkpath(tmp.path() + QStringLiteral("/cnc/PRJ")) || !QDir().mkpath(geraete)
        || !BenchProgramm::ProjektSchreiben(datei) || !masch.open(QIODevice::WriteOnly)) {
        fehler = QStringLiteral("program folder or project not made");
        return {};
    }
    // The machine on the board (driver 1) at the simulator's link.
    masch.write("Kavel_Maschine:---\nDrv:1\nCmN:ttyUSB0\nEND----:---\n");
    masch.close();
    SimProgramm::Simulator sim;
    if (!sim.Starten(geraete + QStringLiteral("/ttyUSB0"), optionen + QStringList{"--quiet"})) {
        fehler = QStringLiteral("board simulator not available");
        return {};
    }
    const QStringList env{QStringLiteral("QT_QPA_PLATFORM=offscreen"), QStringLiteral("TMPDIR=") + tmp.path(),
                          QString::fromLatin1(ModMaschine::DevOrdnerVariable) + u'=' + geraete};
    QStringList f = BenchKind::KindAusfuehren({QString::fromLatin1(BenchKind::FrsSeite), prog, datei, modus}, 240000, env);
    if (f.isEmpty() || f[0] != QStringLiteral("ok")) {
        fehler = f.isEmpty() ? QStringLiteral("the child failed") : f.mid(1).join(u' ');
        return {};
    }
    return f.mid(1);
}

// Positions streamed with the page shown, in turns with the bare client:
// rates, their ratio, the lowest and highest turn, and the processor time
// per position of both.
void BM_FraesenStreamen(benchmark::State& state)
{
    QString fehler;
    QStringList f;
    for (auto _ : state) {
        f = SeiteKind(QStringLiteral("streamen"), {"--pace", "115200", "--queue", "1000000", "--period", "250"}, fehler);
        if (f.size() != 7) {
            state.SkipWithError(fehler.toStdString().c_str());
            return;
        }
        state.SetIterationTime(f[6].toDouble());
    }
    const double r = f[0].toDouble(), b = f[1].toDouble();
    state.counters["positions/s"] = r;
    state.counters["bare client positions/s"] = b;
    state.counters["% of a bare client"] = b > 0 ? 100.0 * r / b : 0.0;
    state.counters["lowest turn %"] = f[2].toDouble();
    state.counters["highest turn %"] = f[3].toDouble();
    // Processor time per position, which the load of a shared machine
    // changes far less than the rates: the page's displays at work.
    state.counters["cpu us/position"] = f[4].toDouble();
    state.counters["bare client cpu us/position"] = f[5].toDouble();
}
BENCHMARK(BM_FraesenStreamen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Processor share while the board holds the motion for 10 s, reporting every
// 250 ms as the board does, and the run's steps a second.
void BM_GehaltenCpu(benchmark::State& state)
{
    QString fehler;
    QStringList f;
    for (auto _ : state) {
        f = SeiteKind(QStringLiteral("gehalten"), {"--period", "250"}, fehler);
        if (f.size() != 2) {
            state.SkipWithError(fehler.toStdString().c_str());
            return;
        }
    }
    state.counters["cpu %"] = f[0].toDouble();
    state.counters["steps/s"] = f[1].toDouble();
}
BENCHMARK(BM_GehaltenCpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Processor share with the link open and nothing running for 10 s, the
// milling page showing the position of every report.
void BM_LeerlaufCpu(benchmark::State& state)
{
    QString fehler;
    QStringList f;
    for (auto _ : state) {
        f = SeiteKind(QStringLiteral("leerlauf"), {"--period", "250"}, fehler);
        if (f.size() != 1) {
            state.SkipWithError(fehler.toStdString().c_str());
            return;
        }
    }
    state.counters["cpu %"] = f[0].toDouble();
}
BENCHMARK(BM_LeerlaufCpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}

namespace BenchKind {

// The child: the program's start-up with the program folder argv[2] and the
// project argv[3] on its command line; once the start-up is through, the
// measure argv[4]. It writes "ok" and the figures, or "fehler" and the
// reason, and ends at once. A message box is answered with its first button
// and fails the measure.
int FrsSeiteLauf(int argc, char** argv)
{
    if (argc < 5)
        return 1;
    static const QString modus = QString::fromLocal8Bit(argv[4]);
    ModDiverses::MsgAntwort = [](QMessageBox& box) -> QAbstractButton* {
        gMeldungen << box.text().simplified();
        return box.buttons().isEmpty() ? nullptr : box.buttons().first();
    };
    return ProgrammStarten(argv[0], QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), [] {
        const QString zeile = SeiteMessen(modus);
        return gMeldungen.isEmpty() ? zeile : QStringLiteral("fehler message: ") + gMeldungen.join(QStringLiteral(" | "));
    });
}

}
