#pragma once
// Benchmarks that need a fresh process run the benchmark program again as a
// child with one of these first arguments; the child does its one piece of
// work, writes its figures as one line on its standard output and ends.
#include <QString>
#include <QStringList>

#include <fstream>
#include <functional>
#include <string>

namespace benchmark {
class State;
}

namespace BenchKind {

// Tool paths of the benchmark's contours, first computation and
// recomputation, with the peak memory of the process.
inline constexpr const char* FrsBahn = "--kind-frsbahn";
int FrsBahnLauf(int argc, char** argv);

// The program's own start-up with a project named on its command line;
// the child reports when the window is shown and the project drawn.
inline constexpr const char* Start = "--kind-start";
int StartLauf(int argc, char** argv);

// A project of tests/readers/grenzen opened and the milling menu's
// computation run; the child reports times, peak memory and messages.
inline constexpr const char* Repro = "--kind-repro";
int ReproLauf(int argc, char** argv);

// The project of the most texts of the most characters the reader takes,
// made in the child, opened and taken into the milling menu; the child
// reports times, the peak memory after opening and after the menu, messages,
// strokes and positions.
inline constexpr const char* TextMenge = "--kind-textmenge";
int TextMengeLauf(int argc, char** argv);

// A drawing of the import benchmarks, its file named on the command line,
// imported as the file page does it; the child reports times, peak memory,
// what the project holds, whether the drawing was taken and the messages.
inline constexpr const char* DxfImport = "--kind-dxfimport";
int DxfImportLauf(int argc, char** argv);

// The same start-up, then the milling menu entered; the child reports the
// start-up's figures, then the menu's time, the peak after it, the messages,
// the filled glyphs and the texts' machine positions.
inline constexpr const char* StartFraesen = "--kind-startfraesen";
int StartFraesenLauf(int argc, char** argv);

// The program's own start-up on the board simulator (its link in the device
// folder KAVEL_DEVDIR names), the project argv[3] opened and the milling page
// shown; then one of the milling benchmarks' measures (argv[4]: streamen,
// gehalten or leerlauf) with every display of the page at work. The child
// writes the measure's figures.
inline constexpr const char* FrsSeite = "--kind-frsseite";
int FrsSeiteLauf(int argc, char** argv);

// The program's own start-up in the program folder `prog` with the project
// `datei` on its command line; once the start-up is through, `danach` runs
// in its event loop, the line it returns is written and the program ends at
// once. For the children of the benchmarks that measure the program as a
// user starts it.
int ProgrammStarten(char* argv0, const QString& prog, const QString& datei, std::function<QString()> danach);

// The program's own start-up with a project at the limit of lines; once it
// is through, the contour page's division of the whole project is clicked.
// The child writes "bereit", the milliseconds of the click, its peak
// resident size in kilobytes after the start-up, with the page shown and
// after the click, the messages, the vertices and whether the project is as
// it was (1).
inline constexpr const char* Teilen = "--kind-teilen";
int TeilenLauf(int argc, char** argv);

// The program's own start-up with a project of a sheet of many copies; once
// it is through, the nesting page is entered, zoomed and hovered in its event
// loop. The child writes "bereit", the milliseconds until the page was
// painted, of one zoom and of one pointer step each until painted, the
// copies and paths, and its peak resident size in kilobytes.
inline constexpr const char* NutzSeite = "--kind-nutzseite";
int NutzSeiteLauf(int argc, char** argv);
// A project of `pfade` squares in rows on a square of 2 m / `kopien`, laid
// out `kopien` x `kopien` times on a sheet of 2 m.
bool NutzProjektSchreiben(const QString& datei, int kopien, int pfade);

// The program's own start-up with a large project; once it is through, on
// the contour page one path's flush side is clicked and another path
// picked, which runs the project check. The child writes "bereit", the
// milliseconds until the window had painted again, the paths, the machine
// positions the project holds, its peak resident size in kilobytes, the
// lines of findings and the messages shown (each answered with its first
// button).
inline constexpr const char* Pruefung = "--kind-pruefung";
int PruefungLauf(int argc, char** argv);

// The program's own start-up with a project of a file; once it is through, a
// line of 1,048,576 characters without a blank is pasted with Ctrl+V into
// the file page's description, or dropped on it from another program when
// the project's name ends with "Ablegen". The child writes "bereit", the
// milliseconds until the limit's message, those from the message's answer
// until the window had painted again, the messages shown and whether the
// description is as it was (1).
inline constexpr const char* Einfuegen = "--kind-einfuegen";
int EinfuegenLauf(int argc, char** argv);

// The program's own start-up (the child `kind`: `Start`, `StartFraesen` or
// another) with the project `name` that `schreiben` writes into a project
// folder beside a program folder of their own, once before the measure (so
// the settings files are there) and then once per iteration of `state`. Each
// iteration is timed by the child's whole run, or by what `zeit` reads from
// its fields (in seconds). The last run's fields (at least `felder`: for
// `Start` "bereit", milliseconds since main, paths, texts, peak kilobytes,
// messages, and what the child adds), or none after a failure (or a child
// running longer than `wartenMs`), which skips the benchmark.
QStringList StartJeDurchlauf(benchmark::State& state, const QString& name,
                             const std::function<bool(const QString&)>& schreiben, const char* kind = Start,
                             qsizetype felder = 5,
                             const std::function<double(const QStringList&)>& zeit = nullptr,
                             int wartenMs = 120000);

// Runs the benchmark program as a child with these arguments and returns
// the fields of the last line it wrote; empty after a failure or after
// `wartenMs`. `umgebung` entries ("NAME=value") are added to its environment.
// The peak of this process's resident memory in kilobytes (VmHWM). Unlike
// getrusage's maximum, which a child started by fork and exec inherits from
// the parent it was forked from, it counts the child's own memory only.
inline long SpitzeKB()
{
    std::ifstream f("/proc/self/status");
    std::string zeile;
    while (std::getline(f, zeile))
        if (zeile.rfind("VmHWM:", 0) == 0)
            return std::stol(zeile.substr(6));
    return 0;
}

QStringList KindAusfuehren(const QStringList& argumente, int wartenMs,
                           const QStringList& umgebung = {});

// Runs the child once per iteration of `state`; a child whose first two
// figures are the milliseconds of opening a project and of the milling
// menu's computation, and that gives at least `felder` figures. Each
// iteration's time is those two together. The last child's figures, or none
// (the benchmark then stops with an error) when a child did not finish.
template <typename State>
QStringList KindJeDurchlauf(State& state, const QStringList& argumente, qsizetype felder)
{
    QStringList f;
    for (auto _ : state) {
        f = KindAusfuehren(argumente, 120000);
        if (f.size() < felder) {
            state.SkipWithError("the child did not finish");
            return {};
        }
        state.SetIterationTime((f[0].toDouble() + f[1].toDouble()) / 1000.0);
    }
    return f;
}

}
