// The project check after a change, as the user gets it: the program's own
// start-up with the project on its command line (off screen), on a machine
// whose travel takes the whole sheet, so that the check reaches the travel
// and judges the position lists the run would send. In its event loop, on
// the contour page, one path's flush side is clicked (its tool path made
// anew), then another path is picked, whose data the page shows and whose
// showing runs the check; timed until the window has painted again. The
// projects are the largest a user makes: 40,000 squares (the most paths a
// project of this kind keeps within its file), and four circles of 5,000
// vertices in 1,000 passes, some five million positions each, of which the
// positions budget admits two.
#include "app/Container_Bearb.h"
#include "app/Container_Menu.h"
#include "app/Container_PfadMenu.h"
#include "app/ModContCls.h"
#include "bench/BenchKind.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "fuzz/FuzzZiele.h"
#include "machine/ClassMaschine.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "pages/edit/Container_Daten.h"
#include "pages/edit/Container_Kontur.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// `anzahl` circles of `ecken` vertices, 100 mm across, side by side on a
// sheet of 2 x 0.2 m, cut outside by a 3 mm cutter 20 mm deep in passes of
// `schritt` micrometres.
bool KreiseSchreiben(const QString& datei, int anzahl, int ecken, int schritt)
{
    QByteArray t;
    auto zeile = [&t](const QString& z) { t += z.toLatin1() + '\n'; };
    for (const QString& z :
         {QStringLiteral("Kavel_Projekt:---"), QStringLiteral("PrjDat_Anf:---"), QStringLiteral("PGX:2000000"),
          QStringLiteral("PGY:200000"), QStringLiteral("PGZ:30000"), QStringLiteral("GMX:2000000"),
          QStringLiteral("GMY:200000"), QStringLiteral("PrjDat_End:---"), QStringLiteral("Wkz_Anf_1:---"),
          QStringLiteral("W1_Typ:1"), QStringLiteral("W1_Rad:1500"), QStringLiteral("W1_VXY:20000"),
          QStringLiteral("W1_Drz:18000"), QStringLiteral("W1_VTi:20000"), QStringLiteral("W1_VAb:%1").arg(schritt),
          QStringLiteral("Wkz_End_1:---"), QStringLiteral("G_Anz:0"), QStringLiteral("P_Anz:%1").arg(anzahl - 1)})
        zeile(z);
    for (int i = 0; i < anzahl; ++i) {
        zeile(QStringLiteral("Pfad_Anf_%1:---").arg(i));
        for (const char* k : {"_GNr:0", "_WNr:1", "_Typ:1", "_FPo:1"})
            zeile(QStringLiteral("P%1").arg(i) + QString::fromLatin1(k));
        zeile(QStringLiteral("P%1_VAn:%2").arg(i).arg(ecken - 1));
        const double mx = 100000.0 + 200000.0 * i, my = 100000.0;
        for (int v = 0; v < ecken; ++v) {
            const double w = 2.0 * M_PI * (v % (ecken - 1)) / (ecken - 1);
            zeile(QStringLiteral("P%1V%2:%3,%4,0")
                      .arg(i)
                      .arg(v)
                      .arg(qRound(mx + 50000.0 * std::cos(w)))
                      .arg(qRound(my + 50000.0 * std::sin(w))));
        }
        zeile(QStringLiteral("Pfad_End_%1:---").arg(i));
    }
    zeile(QStringLiteral("END----:---"));
    QFile f(datei);
    return f.open(QIODevice::WriteOnly) && f.write(t) == t.size();
}

double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

}

namespace BenchKind {

int PruefungLauf(int argc, char** argv)
{
    if (argc < 4)
        return 1;
    // A message (the positions budget's refusal) answered as the user does.
    static int meldungen = 0;
    ModDiverses::MsgAntwort = [](QMessageBox& box) -> QAbstractButton* {
        ++meldungen;
        return box.buttons().isEmpty() ? nullptr : box.buttons().first();
    };
    return ProgrammStarten(argv[0], QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), [] {
        auto* menu = ModContCls::ContMenu;
        const auto prj = ModContCls::CPrj;
        if (!menu || !prj || prj->ClsPfad.size() < 2 || !ModContCls::CMas)
            return QStringLiteral("fehlt");
        auto& mas = *ModContCls::CMas;
        mas.VerfahrWegMax[0] = mas.VerfahrWegMax[1] = 2000000;
        QWidget* fenster = menu->window();
        // The contour page of the first path, the check run once as the
        // page shows it.
        menu->CButMenu_MouseUp(1, 0, 0);
        ModContCls::ContBearb->CButBearbMenu_MouseUp(1);
        ModContCls::ContPfadMenu->CButPfadMenu_MouseUp(1);
        auto* kontur = ModContCls::ContKontur;
        if (!kontur)
            return QStringLiteral("fehlt");
        ModContCls::CAktPfad = prj->ClsPfad[0];
        ModContCls::CAktPfad->DatenAnzeigen(true);
        QCoreApplication::processEvents();
        fenster->repaint();

        // The flush side clicked, the next path picked: its data shown, the
        // check run, the window painted.
        QElapsedTimer t;
        t.start();
        kontur->CIcoBuendig_MouseUp(1 - prj->ClsPfad[0]->WkzBuendig());
        ModContCls::CAktPfad = prj->ClsPfad[1];
        ModContCls::CAktPfad->DatenAnzeigen(true);
        QCoreApplication::processEvents();
        fenster->repaint();
        const double pruefen = Ms(t);

        // On the data page, a depth typed for the path shown and the field
        // left: the project's pockets are computed again with it, and the
        // check runs.
        ModContCls::ContPfadMenu->CButPfadMenu_MouseUp(0);
        auto* daten = ModContCls::ContDaten;
        if (!daten)
            return QStringLiteral("fehlt");
        QCoreApplication::processEvents();
        fenster->repaint();
        t.restart();
        daten->TextDatTiefe->setText(QStringLiteral("19"));
        daten->Feld_FocusLost(daten->TextDatTiefe);
        QCoreApplication::processEvents();
        fenster->repaint();
        const double tiefe = Ms(t);
        if (prj->ClsPfad[1]->WkzTiefe() != 19000)
            return QStringLiteral("fehlt");

        int64_t positionen = 0;
        for (const auto& p : prj->ClsPfad)
            positionen += FuzzZiele::Positionen(*p);
        return QStringLiteral("bereit %1 %2 %3 %4 %5 %6 %7")
            .arg(pruefen, 0, 'f', 3)
            .arg(prj->ClsPfad.size())
            .arg(positionen)
            .arg(SpitzeKB())
            .arg(ModEingabe::Fehler.size())
            .arg(meldungen)
            .arg(tiefe, 0, 'f', 3);
    });
}

}

namespace {

void PruefungMessen(benchmark::State& state, const std::function<bool(const QString&)>& schreiben, int pfade)
{
    const QStringList f = BenchKind::StartJeDurchlauf(state, QStringLiteral("Pruefung"), schreiben,
                                                      BenchKind::Pruefung, 8,
                                                      [](const QStringList& z) { return z[1].toDouble() / 1000.0; });
    if (f.isEmpty())
        return;
    if (f[2].toInt() != pfade) {
        state.SkipWithError("the paths were not there");
        return;
    }
    state.counters["Pruefen_ms"] = f[1].toDouble();
    state.counters["Positionen"] = f[3].toDouble();
    state.counters["SpitzeMB"] = f[4].toDouble() / 1024.0;
    state.counters["Befundzeilen"] = f[5].toDouble();
    state.counters["Meldungen"] = f[6].toDouble();
    state.counters["Tiefe_ms"] = f[7].toDouble();
}

void BM_PruefungNachAenderung(benchmark::State& state)
{
    const int pfade = int(state.range(0));
    PruefungMessen(state, [=](const QString& datei) { return BenchKind::NutzProjektSchreiben(datei, 1, pfade); },
                   pfade);
}
BENCHMARK(BM_PruefungNachAenderung)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_PruefungNachAenderungViele(benchmark::State& state)
{
    PruefungMessen(state, [](const QString& datei) { return KreiseSchreiben(datei, 4, 5000, 20); }, 4);
}
BENCHMARK(BM_PruefungNachAenderungViele)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}
