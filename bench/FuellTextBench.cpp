// One filled text of many characters as the user gets it: the program's own
// start-up with the project on its command line (main window off screen, a
// program folder of its own, a second start with the settings files there),
// then the milling menu entered, which computes the text, its fill and its
// machine positions again. The text is set in the outline font and cut with
// a cutter of 0.1 mm radius, as a user who fills engraved lettering would.
// Goals: 11,500 characters of 8 mm computed in under 1 s and 300 MB; 50,000
// of 4 mm, whose strokes are beyond the positions budget, refused with one
// message in under 0.5 s. 20,000 of 4 mm lie between: strokes and fill are
// made, and their positions refused in the milling menu.
#include "app/KavelSeiten.h"
#include "app/ModContCls.h"
#include "bench/BenchKind.h"
#include "core/ModDiverses.h"
#include "fuzz/FuzzZiele.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassTasche.h"
#include "text/ClassText.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <benchmark/benchmark.h>

namespace {

// The project: one filled text of `zeichen` letters, digits and signs,
// `hoehe` micrometres high, on a sheet of 2 x 2 m with tool 1 an end mill of
// 0.1 mm radius cutting 2 mm deep in one pass.
QByteArray FuellTextProjekt(int zeichen, int hoehe)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789&%$#@";
    QByteArray txt;
    txt.reserve(zeichen);
    for (int i = 0; i < zeichen; ++i)
        txt += alphabet[i % (sizeof(alphabet) - 1)];
    return "Kavel_Projekt:---\nPrjDat_Anf:---\nPGX:2000000\nPGY:2000000\nPGZ:20000\nPrjDat_End:---\n"
           "Wkz_Anf_1:---\nW1_Typ:1\nW1_Rad:100\nW1_VXY:20000\nW1_Drz:18000\nW1_VTi:2000\nW1_VAb:0\nWkz_End_1:---\n"
           "G_Anz:0\nT_Anz:0\nText_Anf_0:---\nT0_Txt:"
           + txt + "\nT0_Fnt:Outline\nT0_Gro:" + QByteArray::number(hoehe)
           + ",10,3\nT0_Pos:1000,1000\nT0_WNr:1\nT0_Des:0,0,0,1\nText_End_0:---\nP_Anz:-1\nEND----:---\n";
}

struct Fall {
    const char* name;
    int zeichen;
    int hoehe;
};
constexpr Fall Faelle[] = {
    {"11500 characters, 8 mm", 11500, 8000},
    {"20000 characters, 4 mm", 20000, 4000},
    {"50000 characters, 4 mm", 50000, 4000},
};

void BM_GefuellterTextImProgramm(benchmark::State& state)
{
    const Fall& fall = Faelle[state.range(0)];
    state.SetLabel(fall.name);
    const QStringList f = BenchKind::StartJeDurchlauf(
        state, QStringLiteral("Gefuellt"),
        [&fall](const QString& datei) {
            QFile d(datei);
            const QByteArray inhalt = FuellTextProjekt(fall.zeichen, fall.hoehe);
            return d.open(QIODevice::WriteOnly) && d.write(inhalt) == inhalt.size();
        },
        BenchKind::StartFraesen);
    if (f.isEmpty())
        return;
    if (f.size() < 10 || f[3].toInt() != 1) {
        state.SkipWithError("the text was not loaded");
        return;
    }
    state.counters["AbMain_ms"] = f[1].toDouble();
    state.counters["SpitzeOeffnenMB"] = f[4].toDouble() / 1024.0;
    state.counters["FraesMenu_ms"] = f[5].toDouble();
    state.counters["SpitzeMB"] = f[6].toDouble() / 1024.0;
    state.counters["Meldungen"] = f[7].toDouble();
    state.counters["Taschen"] = f[8].toDouble();
    state.counters["Positionen"] = f[9].toDouble();
    // When the first message was shown, since main (-1: none).
    if (f.size() > 10)
        state.counters["Meldung_ms"] = f[10].toDouble();
}
BENCHMARK(BM_GefuellterTextImProgramm)
    ->DenseRange(0, int(std::size(Faelle)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

}

namespace BenchKind {

// The child: the program's start-up with the program folder argv[2] and the
// project argv[3] on its command line; after the window's first paint the
// milling menu is entered as its button enters it. It writes what the
// start-up child writes ("bereit", milliseconds since main, paths, texts,
// peak kilobytes), then the milliseconds of the milling menu, the peak
// after it, the messages shown in all, the glyphs filled, the machine
// positions of the texts and the milliseconds since main when the first
// message came (-1 without one). A message box is answered with its first
// button.
int StartFraesenLauf(int argc, char** argv)
{
    if (argc < 4)
        return 1;
    static QElapsedTimer seitMain;
    seitMain.start();
    static int meldungen = 0;
    static double ersteMeldung = -1.0;
    ModDiverses::MsgAntwort = [](QMessageBox& box) -> QAbstractButton* {
        if (meldungen++ == 0)
            ersteMeldung = double(seitMain.nsecsElapsed()) / 1e6;
        return box.buttons().isEmpty() ? nullptr : box.buttons().first();
    };
    return ProgrammStarten(argv[0], QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), [] {
        QCoreApplication::processEvents();
        const double bereit = double(seitMain.nsecsElapsed()) / 1e6;
        const long spitzeBereit = SpitzeKB();
        QElapsedTimer menu;
        menu.start();
        Kavel::Seiten::HauptMenu(3);
        QCoreApplication::processEvents();
        const double fraesMenu = double(menu.nsecsElapsed()) / 1e6;
        const auto prj = ModContCls::CPrj;
        int64_t taschen = 0, positionen = 0;
        if (prj)
            for (const auto& t : prj->ClsText)
                for (const auto& p : t->ClsPfad) {
                    taschen += p->CTasche && !p->CTasche->CFrsBahn.empty() ? 1 : 0;
                    positionen += FuzzZiele::Positionen(*p);
                }
        return QStringLiteral("bereit %1 %2 %3 %4 %5 %6 %7 %8 %9")
                   .arg(bereit, 0, 'f', 3)
                   .arg(prj ? int(prj->ClsPfad.size()) : -1)
                   .arg(prj ? int(prj->ClsText.size()) : -1)
                   .arg(spitzeBereit)
                   .arg(fraesMenu, 0, 'f', 3)
                   .arg(SpitzeKB())
                   .arg(meldungen)
                   .arg(taschen)
                   .arg(positionen)
               + QStringLiteral(" %1").arg(ersteMeldung, 0, 'f', 3);
    });
}

}
