#pragma once
// Bounds on the work that one computation of a project may cause. Every value
// a file or the user may give is within the machine's travel, yet a fine
// cutter over a large area, or a depth of two metres in passes of one
// micrometre, would still ask for minutes and gigabytes. So the raster cells
// of all pockets and filled texts of one computation share one budget, and a
// path may take only so many depth passes; what goes beyond is refused, and
// the user is told once what was left out.
#include "model/ClassMatrix.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace ModClass {

class ClassPfad;

// The most depth passes one path is milled in: its pass step must be at least
// the depth to be cut in steps divided by this number.
inline constexpr int32_t MaxAbstechDurchgaenge = 1000;

// The most machine positions one computation gives all its paths and texts
// together. A position takes 16 bytes (PosGCodeStruct), and a path's lists
// are reserved at the count it may reach, so the budget bounds their memory
// too: 12 million are 192 MB, which keeps a project that just fits, with the
// program and the project itself, under 300 MB (its paths take their share
// of it, below). A real job of ten thousand
// contours takes some nine million; a typical one, a few hundred thousand.
// Beyond it lie only depths of many passes over long or many paths (a text
// of 5,000 characters in a thousand passes asks for hundreds of millions).
inline constexpr int64_t MaxPositionen = 12'000'000;

// What a path's own lists take besides its positions (its vertices, contour
// and tool-centre lines, its boxes), counted in positions: set at some 2.4 KB
// for a small closed path while the cut of a tool on the contour was still
// kept with it, some 1.5 to 2 KB now, so the share errs on the safe side. The
// paths of a computation take this share each from the positions budget
// before their positions are drawn, so that a project of very many paths,
// whose paths alone take much of the memory, gets fewer positions: the most
// paths a project may have (50,000, some 100 MB of their own) leave 4.5
// million. The share is bounded by theirs. The strokes of texts take a
// share of their own (below). A real job of ten thousand contours keeps
// 10.5 million.
inline constexpr int64_t PfadAnteilPositionen = 150;
// What one path of one copy takes in a run's job list (its entries, its
// place in the list of the paths milled), counted in positions: some 150 to
// 250 bytes. A run's list is counted against the budget beside the
// positions the project holds before it is made, so that tens of thousands
// of copies of a large project are refused instead of taking gigabytes.
inline constexpr int64_t JobPfadPositionen = 16;
// The share of the most paths a project may have (PrjMaxPfade).
inline constexpr int64_t MaxPfadAnteil = 7'500'000;
// What the strokes of a text take besides their machine positions, counted
// in positions like the paths' share, but from what a text's layout holds,
// before any stroke is made: some 730 bytes a stroke (the path and its
// boxes), and some 136 bytes a point of the layout (its vertex, its two
// tool-path lines and the layout point). Measured as the peaks of the most
// texts the reader takes (100,017 strokes of 580,361 points: 9.8 million,
// with their 0.9 million positions within the budget) and of one text of
// 50,000 characters 4 mm high in the outline font (81,702 strokes of 2.3
// million points, 24 million: refused before any stroke is made, where
// making them took 370 MB). A text is charged this whole, and only once in
// a computation, not the paths' share.
inline constexpr int64_t StrichAnteilPositionen = 46;
inline constexpr int64_t StrichPunktPositionen = 9;

// The limits in force. The program keeps these; the fuzz build and tests set
// smaller ones, so that refusals are reached in milliseconds.
struct RechenGrenzen {
    int64_t Zellen = MaxTascheZellen;          // raster cells of one computation
    int32_t Durchgaenge = MaxAbstechDurchgaenge; // depth passes of one path
    int64_t Positionen = MaxPositionen;        // machine positions of one computation
    int64_t PfadAnteil = PfadAnteilPositionen; // what each of its paths takes of them
    int64_t PfadAnteilHoechstens = MaxPfadAnteil; // what all its paths take at most
    int64_t StrichAnteil = StrichAnteilPositionen; // what a text's stroke takes of them
    int64_t PunktAnteil = StrichPunktPositionen;   // and each point of its layout
};
inline RechenGrenzen Grenzen;

// What the strokes of a text with `punkte` layout points in `striche`
// strokes take of the positions budget, besides their positions.
inline int64_t StricheAnteil(int64_t striche, int64_t punkte)
{
    return striche * Grenzen.StrichAnteil + punkte * Grenzen.PunktAnteil;
}

// What a refused item is refused in: the raster of a pocket (with its
// islands), the fill of a text, the depth passes of a path, or the machine
// positions of a path or text. A computation
// that checks every item of a kind in the project says so when it opens, so
// that what it no longer refuses of that kind is known to be gone.
enum class Pruefung : uint8_t {
    Keine = 0,
    Taschen = 1,
    Fuellungen = 2,
    Durchgaenge = 4,
    Positionen = 8,
};
constexpr Pruefung operator|(Pruefung a, Pruefung b)
{
    return Pruefung(uint8_t(a) | uint8_t(b));
}
constexpr bool Enthaelt(Pruefung alle, Pruefung art)
{
    return (uint8_t(alle) & uint8_t(art)) != 0;
}

// One line of a refusal message: what was refused (`Name`), why (`Grund`,
// the numbers), and how many paths or texts of that name it stands for.
struct Abgelehnt {
    QString Name;
    QString Grund;
    Pruefung Art = Pruefung::Keine;
    int64_t Anzahl = 1;
    // As the message and the project check show it: `Fill of the text "ABCDE"
    // (19 ×): ...`.
    QString Text() const;
    bool operator==(const Abgelehnt&) const = default;
};
using Ablehnungen = std::vector<Abgelehnt>;
// The lines that name refusals to the user, in the message and in the
// project check's notes: at most twelve, then how many more.
QStringList AblehnungsZeilen(const Ablehnungen& zeilen);

// One computation of a project: opening it, recomputing it, entering the
// milling menu. While one is open, every pocket and every filled text draws
// its raster cells from one budget (Grenzen.Zellen), and every path and text
// its machine positions from another (Grenzen.Positionen); what would exceed
// them is refused and noted, and so is every path with too many depth
// passes. When
// the outermost computation ends, what was refused is reported in one
// message. A computation opened inside another joins it; a pocket or fill
// computed while none is open is a computation of its own
// (ClassTasche::Berechnen and ClassText::FuellungZulaessig open one).
//
// The message is shown only when it tells something new: the first time a
// project (ClassPrj::Abgelehnte, what its user was last told) is computed
// after it was opened or made, and whenever a computation refuses a line
// that project does not hold, or no longer refuses one of a kind it checked
// whole. The same refusals again, at every recompute and every entry into
// the milling menu, are not shown again.
//
// Opened and closed on the user-interface thread only, as the message is
// shown when the outermost one closes (a rule, core/Regeln.h). The notes
// may come from the threads that compute the machine positions: the static
// functions below only note, they never open a computation, so whoever
// shares work out over threads opens one first.
class Rechnung {
public:
    // `ganz`: the kinds of refusal this computation checks for every item
    // of the project (a computation opened inside another adds to its).
    explicit Rechnung(Pruefung ganz = Pruefung::Keine);
    ~Rechnung();
    Rechnung(const Rechnung&) = delete;
    Rechnung& operator=(const Rechnung&) = delete;

    // Takes `zellen` raster cells for the pocket or fill (`art`) of the item
    // `was`, that `wer` names (as the message names it). False when they
    // would exceed what is left of the budget: nothing is taken, and the name
    // is noted for the message. The name is made only then: most pockets and
    // fills are within the budget. Only inside an open computation (a rule,
    // core/Regeln.h).
    static bool Zellen(int64_t zellen, Pruefung art, const void* was, const std::function<QString()>& wer);
    // Notes the path (or text) `was` that is not milled because it would
    // take `durchgaenge` depth passes; `minSchritt` is the smallest pass step
    // that would do. Only inside an open computation (a rule,
    // core/Regeln.h); from any thread.
    static void ZuVieleDurchgaenge(const void* was, const QString& wer, int64_t durchgaenge, int64_t minSchritt);
    // Takes `positionen` machine positions for the path or text `was` that
    // `wer` names, as Zellen does for raster cells: false, with nothing taken
    // and the name noted, when they would exceed what is left of the budget.
    // Only inside an open computation, on the user-interface thread, so that
    // the same project always refuses the same paths (a rule, core/Regeln.h).
    static bool Positionen(int64_t positionen, const void* was, const std::function<QString()>& wer);
    // Takes the share of `pfade` paths (Grenzen.PfadAnteil each, at most
    // Grenzen.PfadAnteilHoechstens together) from the positions budget, at
    // most what is left, before their positions are drawn. Only inside an
    // open computation, on the user-interface thread (a rule, core/Regeln.h).
    static void PfadeAnrechnen(int64_t pfade);
    // Takes `anteil` (StricheAnteil) for the strokes of the text `was` that
    // `wer` names, before they are made, as Positionen does: false, with
    // nothing taken and the text noted, when it would exceed what is left.
    // A text is charged once in a computation: the same answer again
    // without taking more, whether its strokes are made or their positions
    // drawn. Only inside an open computation, on the user-interface thread
    // (a rule, core/Regeln.h).
    static bool Striche(int64_t anteil, const void* was, const std::function<QString()>& wer);
    // The cells taken so far in the open computation (0 when none is open).
    static int64_t Verbraucht();
    // The machine positions taken so far in the open computation (0 when
    // none is open).
    static int64_t PositionenVerbraucht();
    // The message that names what was refused, as the outermost computation
    // shows it when it ends; for a refusal that no computation notes (a
    // run's job list too large to be made).
    static void Melden(const Ablehnungen& zeilen);

    // How a path is named to the user: "Pfad 3" (its number as the path data
    // page shows it), or the text a glyph of an engraving text belongs to.
    static QString Name(const ClassPfad& pfad);
    // How a text `txt` is named to the user: "Text "ABC"".
    static QString TextName(const QString& txt);
    // What a refusal of the path counts as, one for each name: the text a
    // glyph belongs to, or the path itself.
    static const void* Was(const ClassPfad& pfad);
};

}
