// A growth refused at the project's limits, as the user makes it: the
// program's own start-up with a project of 1,999,990 lines (ten short of
// what a project file may have) on its command line, then in its event loop
// the contour page shown through the edit and path menus and its "Teilen"
// chosen for the whole project, which would add more lines than the file can
// take and is refused with one message. The project is written by the
// program's own writer: one path of nearly two million vertices in rows of
// 1,000 points 0.1 mm apart, each row 50 µm above the last, so that every
// return to a row's start (some 100 mm) is divided; without a tool, or with
// an end mill on the contour, whose cut is drawn. A user who looks at the
// pages for a few minutes before the click has each page change take an
// undo copy of the project written at another minute: the benchmark waits
// for that many changes of the clock's minute, showing the path data and
// the contour page again after each. Goal: a peak under 400 MB, the project
// as it was.
#include "app/Container_Bearb.h"
#include "app/Container_Menu.h"
#include "app/Container_PfadMenu.h"
#include "app/ModContCls.h"
#include "bench/BenchKind.h"
#include "bench/BenchProgramm.h"
#include "core/Canvas.h"
#include "core/ModDiverses.h"
#include "core/PopupMenu.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassVector.h"
#include "model/ModNutzen.h"
#include "pages/edit/Container_Kontur.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

// The lines of the project file the benchmark opens.
constexpr int64_t ProjektZeilen = ModDiverses::DateiMaxZeilen - 10;

// The project of one path of `vertices` vertices in rows, as its writer
// makes it; with tool 1, an end mill on the contour, when `mitWkz`.
std::shared_ptr<ModClass::ClassPrj> ReihenProjekt(int64_t vertices, bool mitWkz)
{
    auto prj = std::make_shared<ModClass::ClassPrj>();
    ModContCls::CPrj = prj;
    prj->SetGroesseX(300000);
    prj->SetGroesseY(300000);
    auto p = prj->AddPfad();
    p->GrpNr = 0;
    if (mitWkz) {
        BenchProgramm::ZehnFraeser();
        p->SetWkzNr(1);
    }
    p->CVec.reserve(size_t(vertices));
    for (int64_t i = 0; i < vertices; ++i) {
        auto v = std::make_shared<ModClass::ClassVector>();
        v->X = int32_t(1000 + (i % 1000) * 100);
        v->Y = int32_t(1000 + (i / 1000) * 50);
        p->CVec.push_back(std::move(v));
    }
    return prj;
}

// The project of ProjektZeilen lines written into `datei` by the program's
// writer: the lines besides the vertices are counted on a path of ten.
bool GrenzProjektSchreiben(const QString& datei, bool mitWkz)
{
    ModClass::PrjModellAnbinden();
    // The copies' section as the program writes it, so that the lines are
    // counted as the opened project's save counts them.
    ModNutzen::Einrichten();
    ModClass::WkzTabelleErstellen();
    const int64_t rahmen = ReihenProjekt(10, mitWkz)->DateiGroesse().Zeilen - 10;
    const auto prj = ReihenProjekt(ProjektZeilen - rahmen, mitWkz);
    ModDiverses::FilePrj.clear();
    prj->DictErstellen();
    const bool ok = ModDiverses::FilePrj.size() == ProjektZeilen
                    && ModDiverses::Dict_Speichern(ModDiverses::FilePrj, datei);
    ModDiverses::FilePrj.clear();
    ModContCls::CPrj.reset();
    return ok;
}

// A press and a release on a canvas control, as the mouse gives them.
void Klick(QWidget* w)
{
    const QPointF p(5, 5);
    QMouseEvent druck(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &los);
}

// Waits until the clock shows the next minute, as the project's time of
// writing counts it.
void NaechsteMinute()
{
    const int64_t minute = QDateTime::currentSecsSinceEpoch() / 60;
    while (QDateTime::currentSecsSinceEpoch() / 60 == minute)
        QThread::msleep(200);
}

int64_t Vertices()
{
    int64_t n = 0;
    for (const auto& p : ModContCls::CPrj->ClsPfad)
        n += int64_t(p->CVec.size());
    return n;
}

}

namespace BenchKind {

int TeilenLauf(int argc, char** argv)
{
    if (argc < 4)
        return 1;
    // The project's name ends in the changes of the minute to wait for.
    static int minuten = 0;
    minuten = QFileInfo(QString::fromLocal8Bit(argv[3])).completeBaseName().section(u'-', -1).toInt();
    static int meldungen = 0;
    ModDiverses::MsgAntwort = [](QMessageBox& box) -> QAbstractButton* {
        ++meldungen;
        return box.buttons().isEmpty() ? nullptr : box.buttons().first();
    };
    ModDiverses::PopupAntwort = [](const ModDiverses::PopupMenu& m) { return m.SucheTag(-2); };
    return ProgrammStarten(argv[0], QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), [] {
        if (!ModContCls::CPrj || !ModContCls::ContKontur || meldungen != 0)
            return QStringLiteral("fehlt");
        const long geoeffnet = SpitzeKB();
        const int64_t vorher = Vertices();
        ModContCls::ContMenu->CButMenu_MouseUp(1, 0, 0);
        Klick(ModContCls::ContBearb->CButBearbMenu[1]);
        Klick(ModContCls::ContPfadMenu->CButPfadMenu[1]);
        for (int i = 0; i < minuten; ++i) {
            NaechsteMinute();
            Klick(ModContCls::ContPfadMenu->CButPfadMenu[0]);
            Klick(ModContCls::ContPfadMenu->CButPfadMenu[1]);
        }
        QCoreApplication::processEvents();
        const long seite = SpitzeKB();
        QElapsedTimer t;
        t.start();
        Klick(ModContCls::ContKontur->CButLinienTeilen);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        return QStringLiteral("bereit %1 %2 %3 %4 %5 %6 %7")
            .arg(ms, 0, 'f', 3)
            .arg(geoeffnet)
            .arg(seite)
            .arg(SpitzeKB())
            .arg(meldungen)
            .arg(vorher)
            .arg(Vertices() == vorher && !ModDiverses::PrjGeandert ? 1 : 0);
    });
}

}

namespace {

// The division refused: the time from the click to the message answered,
// the peaks after the open, with the contour page shown and after the
// refusal, one message, the project as it was. Arguments: with the end mill
// (1) or without a tool (0), and the changes of the minute waited for.
void BM_TeilenAnDerGrenzeAbgelehnt(benchmark::State& state)
{
    const bool mitWkz = state.range(0) != 0;
    const QString name = QStringLiteral("Grenze-%1").arg(state.range(1));
    const QStringList f = BenchKind::StartJeDurchlauf(
        state, name, [mitWkz](const QString& datei) { return GrenzProjektSchreiben(datei, mitWkz); },
        BenchKind::Teilen, 8,
        [](const QStringList& z) { return z[1].toDouble() / 1000.0; }, 60000 * int(state.range(1) + 2));
    if (f.isEmpty())
        return;
    if (f[5] != QStringLiteral("1") || f[7] != QStringLiteral("1")) {
        state.SkipWithError("not refused with one message, the project as it was");
        return;
    }
    state.counters["openedPeakMB"] = f[2].toDouble() / 1024.0;
    state.counters["pagePeakMB"] = f[3].toDouble() / 1024.0;
    state.counters["peakMB"] = f[4].toDouble() / 1024.0;
    state.counters["points"] = f[6].toDouble();
    state.SetLabel(QStringLiteral("%1, %2 minute changes")
                       .arg(mitWkz ? QStringLiteral("end mill on the contour") : QStringLiteral("no tool"))
                       .arg(state.range(1))
                       .toStdString());
}
BENCHMARK(BM_TeilenAnDerGrenzeAbgelehnt)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 2})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}
