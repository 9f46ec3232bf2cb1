#pragma once
// The drawing import without its pages: the readers of DXF drawings, HPGL
// plot files and projects of the older binary format (kv4), the pipeline
// that turns a reader's pieces into a project (joining, closing, thinning,
// direction, tools by colour, margin, start points), and the colour-to-tool
// table. Everything works on the current project (ModContCls::CPrj) and
// takes its input from memory, so a file is read once, within the limits of
// a data file, and every reader can be run on any bytes.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace ModClass {
class ClassGruppe;
class ClassPrj;
class ClassPfad;
class ClassVector;
}

namespace ModImport {

// ---- what a reader leaves behind ----

// What became of one file.
enum class enLeseStatus {
    Gelesen,     // read (perhaps with notes for the user)
    Fehler,      // not read: nothing of it is kept
    Abgebrochen, // the user declined: nothing of it is kept
};
struct LeseErgebnis {
    enLeseStatus Status = enLeseStatus::Gelesen;
    // What the user is told after the import of the file (German, English);
    // empty: nothing to tell.
    QString HinweisDe;
    QString HinweisEn;
};

// The import state the readers share with the import command.
struct ImportZustand {
    // The path a DXF or HPGL reader is building.
    std::shared_ptr<ModClass::ClassPfad> CPfad;
    // HPGL tool lists: per tool comment that found tools, their numbers joined
    // by ";", the one the paths get first.
    QStringList WkzTab;
    // The kv4 reader's renumbering of tool numbers.
    std::map<int32_t, int32_t> Kv4WkzTab;
    std::shared_ptr<ModClass::ClassGruppe> CTextGrp;
};
inline ImportZustand Zustand;

// The most a drawing may bring into one project: the paths a project file
// can hold, and vertices enough for any drawing a small machine mills while
// the project file stays within the limits of a data file.
inline constexpr int32_t ImpMaxPfade = 50000;
inline constexpr int64_t ImpMaxVec = 1'500'000;
// An arc, circle or spline of more chords than this is not read.
inline constexpr int64_t DxfMaxSehnen = 1'000'000;
// A spline of more control points, fit points, knots or weights than this
// is not read. A light-weight polyline holds as many vertices as a project
// takes (Vec).
inline constexpr int32_t DxfMaxSplinePunkte = 100'000;

// The limits in force. The program keeps those above; the fuzz build and the
// replay of its inputs set smaller ones (FuzzZiele::FuzzGrenzen), so that a
// drawing beyond them is refused after a few thousand vertices, not millions.
struct ImportGrenzen {
    int32_t Pfade = ImpMaxPfade;
    int64_t Vec = ImpMaxVec;
    int64_t Sehnen = DxfMaxSehnen;
    int32_t SplinePunkte = DxfMaxSplinePunkte;
    // The DXF reader checks Pfade and Vec on what the joining makes of its
    // pieces; while reading, the pieces may reach four times as many, a
    // bound that only keeps the memory of a runaway drawing in check.
    int32_t LesePfade() const { return 4 * Pfade; }
    int64_t LeseVec() const { return 4 * Vec; }
};
inline ImportGrenzen Grenzen;

// The failure of a drawing beyond the limits above.
LeseErgebnis ZuGrossErgebnis();
// The failure of a drawing whose project, the drawing with the margin
// ("Ränder") on each side, would be `breite` x `hoehe` micrometres, beyond
// the size a project file holds.
LeseErgebnis ZuBreitErgebnis(int64_t breite, int64_t hoehe);
// The failure of a file that gave the project no path and no text: nothing
// of it is kept. What the reader noted (`notiz`) is told after it.
LeseErgebnis NichtsGelesenErgebnis(const LeseErgebnis& notiz = {});
bool NichtsGelesen(const ModClass::ClassPrj& prj);
// The note of the entities a reader passed over for values that are no
// numbers or lie beyond 32-bit micrometres; nothing when there were none.
void UnbrauchbareNotieren(int32_t anzahl, QStringList& de, QStringList& en);

// ---- readers ----
// Each fills the current project, which the import has just made new and
// empty. DXF and HPGL end with the pipeline (ImportSortieren).

// With `sortieren` false the DXF reader leaves the pieces as read, without
// the pipeline (the benchmark times the two apart). The drawing's bytes are
// let go once its entities are read: a file handed over whole (moved in) is
// not held through the pipeline.
LeseErgebnis DxfLesen(QByteArray inhalt, bool sortieren = true);
LeseErgebnis HpglLesen(const QByteArray& inhalt);
LeseErgebnis Kv4Lesen(const QByteArray& inhalt);
// The readers from a file: a missing or unreadable file, or one beyond the
// limits of a data file, is a failure that names the file.
LeseErgebnis DxfImport(const QString& pfad);
LeseErgebnis HpglImport(const QString& pfad);
LeseErgebnis KV4Import(const QString& pfad);

// The new number of kv4 tool n in block g.
int16_t KV4WkzNrAendern(int16_t n, int16_t g);

// ---- pipeline ----

// A failure, with the project left as joined, when the joined drawing
// exceeds the limits of a project (ImpMaxPfade, ImpMaxVec), or when it is,
// with its margins, larger than a project may be; otherwise Gelesen. A
// project that holds nothing is left alone: nothing is shown of it.
LeseErgebnis ImportSortieren();
// Joins open paths of one colour whose ends meet, then closes paths whose
// ends meet. A path it reversed is left without contour lines and with its
// sense of rotation only negated: ImportSortieren builds them after it.
void SortiereImport();
// True when both coordinates differ by the catch radius or less.
bool SortFang(const ModClass::ClassVector& a, const ModClass::ClassVector& b);
// An open path of three vertices that runs back to its start loses its
// return leg.
void TesteAufDoppelteLinien();
// Every path starts at the vertex nearest the preferred corner of its box.
void SortPfadStartPos();
// Brings paths of one colour together, colours in the order they first
// occur.
void WkzZusammenfassen();

// ---- colour-to-tool table (the settings' import section) ----
// Entries are found by the current project's import format and the colour.

int32_t FarbeSuchen(int32_t farbNr);
// The tool of the colour; 0 without an entry or for a stored number outside
// the tool table.
int32_t GetFarbWkz(int32_t farbNr);
// Records the tool of the colour (a new entry, or the found one changed) and
// marks the settings changed when the table changed.
void SetFarbWkz(int32_t farbNr, int32_t wkzNr);

// ---- the import command ----

// True for a file whose kind the import reads (ModDatei::DateiArt); any
// other is refused with one message naming it, the open project shown.
bool ZeichnungPruefen(const QString& datei);
// Imports one file into a new project that is saved in the folder for
// imported projects, entered at the top of the recent list and loaded.
// Returns false when nothing was saved (a file of another kind, declined, or
// the reader failed).
bool DateiImportieren(const QString& datei);
// The import button: choose drawings and import them one after the other.
void Importieren();
// Installs the file page's import entries (ModDatei::Import) and empties
// them again.
void HooksInstallieren();
void HooksEntfernen();

}
