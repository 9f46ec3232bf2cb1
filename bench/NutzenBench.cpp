// The nesting page with a sheet of many copies, as the user gets it: the
// program's own start-up with the project on its command line (window of
// 1600 x 1000 pixels, off screen), then in its event loop a click on the
// menu's nesting button until the window has painted the page, wheel turns
// over the sheet (in and out, about points across it) each until the window
// has painted again, and the pointer moved across the sheet, each step
// painted; then, on a machine whose travel takes the whole sheet, the page
// entered again (MitVerfahrweg_ms), where the check judges the positions of
// every path in every copy. The projects are those of many small squares on
// a 2 m sheet that a user reported the page frozen with: 200 x 200 copies of
// 1,000 paths and 100 x 100 copies of 10,000; and 316 x 316 copies of 1,000,
// nearly the most copies a layout takes (ModNutzen::MaxNutzen).
#include "app/Container_Menu.h"
#include "app/ModContCls.h"
#include "bench/BenchKind.h"
#include "core/Canvas.h"
#include "core/ModEingabe.h"
#include "machine/ClassMaschine.h"
#include "model/ClassPrj.h"
#include "model/ModNutzen.h"
#include "pages/nesting/Container_Nutzen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QWheelEvent>
#include <benchmark/benchmark.h>
#include <cmath>

namespace BenchKind {

bool NutzProjektSchreiben(const QString& datei, int kopien, int pfade)
{
    const int seite = 2000000 / kopien;
    const int spalten = int(std::ceil(std::sqrt(double(pfade))));
    const int teilung = (seite - 400) / spalten;
    QByteArray t;
    auto zeile = [&t](const QString& z) { t += z.toLatin1() + '\n'; };
    zeile(QStringLiteral("Kavel_Projekt:---"));
    zeile(QStringLiteral("PrjDat_Anf:---"));
    zeile(QStringLiteral("PGX:%1").arg(seite));
    zeile(QStringLiteral("PGY:%1").arg(seite));
    zeile(QStringLiteral("PGZ:20000"));
    zeile(QStringLiteral("GMX:2000000"));
    zeile(QStringLiteral("GMY:2000000"));
    zeile(QStringLiteral("PrjDat_End:---"));
    for (const QString& z : {QStringLiteral("Nutz_Anf:---"), QStringLiteral("N_EDr:0"),
                             QStringLiteral("N_POX:%1").arg(seite), QStringLiteral("N_POY:0"), QStringLiteral("N_PGd:0"),
                             QStringLiteral("N_ROX:%1").arg(seite), QStringLiteral("N_ROY:%1").arg(seite),
                             QStringLiteral("N_CRX:%1").arg(kopien), QStringLiteral("N_CRY:%1").arg(kopien),
                             QStringLiteral("N_RFo:0"), QStringLiteral("N_Spe:"), QStringLiteral("Nutz_End:---"),
                             QStringLiteral("Wkz_Anf_1:---"), QStringLiteral("W1_Typ:1"), QStringLiteral("W1_Rad:50"),
                             QStringLiteral("W1_VXY:20000"), QStringLiteral("W1_Drz:18000"), QStringLiteral("W1_VTi:2000"),
                             QStringLiteral("W1_VAb:0"), QStringLiteral("Wkz_End_1:---"), QStringLiteral("G_Anz:0"),
                             QStringLiteral("P_Anz:%1").arg(pfade - 1)})
        zeile(z);
    for (int i = 0; i < pfade; ++i) {
        const int x = 200 + (i % spalten) * teilung, y = 200 + (i / spalten) * teilung, d = teilung / 2;
        const int ecken[5][2] = {{x, y}, {x + d, y}, {x + d, y + d}, {x, y + d}, {x, y}};
        zeile(QStringLiteral("Pfad_Anf_%1:---").arg(i));
        for (const char* k : {"_GNr:0", "_WNr:1", "_Typ:1", "_WTi:2000", "_WAb:0", "_VAn:4"})
            zeile(QStringLiteral("P%1").arg(i) + QString::fromLatin1(k));
        for (int v = 0; v < 5; ++v)
            zeile(QStringLiteral("P%1V%2:%3,%4,0").arg(i).arg(v).arg(ecken[v][0]).arg(ecken[v][1]));
        zeile(QStringLiteral("Pfad_End_%1:---").arg(i));
    }
    zeile(QStringLiteral("END----:---"));
    QFile f(datei);
    return f.open(QIODevice::WriteOnly) && f.write(t) == t.size();
}

}

namespace {

double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

}

namespace BenchKind {

int NutzSeiteLauf(int argc, char** argv)
{
    if (argc < 4)
        return 1;
    return ProgrammStarten(argv[0], QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), [] {
        auto* menu = ModContCls::ContMenu;
        auto* seite = ModContCls::ContNutzen;
        if (!menu || !seite || !ModContCls::CPrj)
            return QStringLiteral("fehlt");
        QWidget* fenster = seite->window();
        fenster->resize(1600, 1000);
        QCoreApplication::processEvents();
        fenster->repaint();

        // The click on the menu's nesting button, through the window's paint.
        QElapsedTimer t;
        t.start();
        menu->CButMenu_MouseUp(2, 0, 0);
        QCoreApplication::processEvents();
        fenster->repaint();
        const double zeigen = Ms(t);

        Canvas* c = seite->CanvGesMat;
        const int w = c->width(), h = c->height();
        // Wheel turns in about points across the sheet, then out again.
        constexpr int Drehungen = 8;
        t.restart();
        for (int i = 0; i < 2 * Drehungen; ++i) {
            const QPointF p(w * (1 + i % Drehungen) / (Drehungen + 1), h * (1 + (i * 3) % Drehungen) / (Drehungen + 1));
            QWheelEvent e(p, c->mapToGlobal(p), QPoint(), QPoint(0, i < Drehungen ? 120 : -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(c, &e);
            QCoreApplication::processEvents();
            fenster->repaint();
        }
        const double zoom = Ms(t) / (2 * Drehungen);

        // The pointer across the sheet.
        constexpr int Schritte = 40;
        t.restart();
        for (int i = 0; i < Schritte; ++i) {
            const QPointF p(w * (i + 1) / (Schritte + 1), h / 2 + (i % 7) * 11);
            QMouseEvent e(QEvent::MouseMove, p, c->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(c, &e);
            QCoreApplication::processEvents();
            fenster->repaint();
        }
        const double zeiger = Ms(t) / Schritte;

        // On a machine whose travel takes the whole sheet, the check that
        // entering the page runs gets to the travel: it judges the position
        // lists of every path in every copy. Off to the edit page and the
        // nesting button clicked again, through the window's paint.
        auto& mas = *ModContCls::CMas;
        mas.VerfahrWegMax[0] = mas.VerfahrWegMax[1] = 2000000;
        menu->CButMenu_MouseUp(1, 0, 0);
        QCoreApplication::processEvents();
        fenster->repaint();
        t.restart();
        menu->CButMenu_MouseUp(2, 0, 0);
        QCoreApplication::processEvents();
        fenster->repaint();
        const double mitWeg = Ms(t);

        return QStringLiteral("bereit %1 %2 %3 %4 %5 %6 %7 %8")
            .arg(zeigen, 0, 'f', 3)
            .arg(zoom, 0, 'f', 3)
            .arg(zeiger, 0, 'f', 3)
            .arg(ModNutzen::Gitter.ClsNutzen.size())
            .arg(ModContCls::CPrj->ClsPfad.size())
            .arg(SpitzeKB())
            .arg(mitWeg, 0, 'f', 3)
            .arg(ModEingabe::Fehler.size());
    });
}

}

namespace {

void BM_NutzSeiteZeigen(benchmark::State& state)
{
    const int kopien = int(state.range(0)), pfade = int(state.range(1));
    const QStringList f = BenchKind::StartJeDurchlauf(
        state, QStringLiteral("Nutzen"), [=](const QString& datei) { return BenchKind::NutzProjektSchreiben(datei, kopien, pfade); },
        BenchKind::NutzSeite, 9, [](const QStringList& z) { return z[1].toDouble() / 1000.0; });
    if (f.isEmpty())
        return;
    if (f[4].toLongLong() != int64_t(kopien) * kopien || f[5].toInt() != pfade) {
        state.SkipWithError("the copies or paths were not there");
        return;
    }
    state.counters["Zoom_ms"] = f[2].toDouble();
    state.counters["Zeiger_ms"] = f[3].toDouble();
    state.counters["Kopien"] = f[4].toDouble();
    state.counters["Pfade"] = f[5].toDouble();
    state.counters["SpitzeMB"] = f[6].toDouble() / 1024.0;
    state.counters["MitVerfahrweg_ms"] = f[7].toDouble();
    state.counters["Befundzeilen"] = f[8].toDouble();
}
BENCHMARK(BM_NutzSeiteZeigen)
    ->Args({200, 1000})
    ->Args({100, 10000})
    ->Args({316, 1000})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}
