#pragma once
// The file page's work that needs no page: entering a project into the
// recent-projects list (ModDiverses::LtzDatei), reading the files of a drop,
// and the entries through which the drawing import serves the page.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class QMimeData;

namespace ModDatei {

// The most rows the list keeps before an entry adds one more.
inline constexpr size_t LtzMaxVorEinsort = 30;

// Enters a project into the recent list as the current row. `name` is the
// project's name, never a file name: a caller that starts from a file takes
// it with ModDiverses::PrjDateiZerlegen, and the name is stored as given, dots
// and all ("Lampe.alt" is the file "Lampe.alt.Kavel"). An empty name changes
// nothing. Otherwise the folder is made drive-relative, the list is cut to 30
// rows, a row with the same folder and name (compared as the file system
// compares them) is taken out, the new row goes to the top and is selected,
// and the settings are marked changed. On return the arguments hold the
// stored forms.
void LtzEinsort(QString& pfad, QString& name);

// The kinds of drawing the import reads, by extension (letter case not
// counted): what its file dialog offers.
inline const QStringList ZeichnungsArten{QStringLiteral("DXF"), QStringLiteral("PLT"), QStringLiteral("KV4")};

// What a file handed in is, by its last extension, for every route that
// takes one (a name typed into the import dialog, a drop on the recent list,
// the program's argument), so that they agree: a project ("Kavel", or "KV5"
// of the older text format; compared as the file system compares names,
// since the project is then opened by that name), a drawing the import reads
// (ZeichnungsArten), or neither (also a name that is all extension, which
// names no project). Whether the content is what the name claims is left to
// the reader the kind chooses, which refuses it.
enum class enDateiArt { Projekt, Zeichnung, Fremd };
enDateiArt DateiArt(const QString& pfad);
// Tells, in one message naming the file as given, that a route does not take
// a file of its kind: the import reads drawings only (`projekte` false), a
// drop and the program's argument also open projects. Nothing is read.
void ArtAbweisen(const QString& pfad, bool projekte);

// A file of a drop: its kind and its path.
struct DropDatei {
    enDateiArt Art;
    QString Pfad;
};
// The local files of a drop, in order, up to the first entry that is no
// local file. Help drags carry none.
std::vector<DropDatei> DropDateien(const QMimeData& daten);

// What the drawing import does for the page; installed by the import, empty
// until then (the command is skipped).
struct ImportHooks {
    // The import button: choose drawings and import them.
    std::function<void()> Importieren;
    // One drawing file (DXF, PLT or KV4) dropped on the recent list or named
    // as the program's argument.
    std::function<void(const QString& datei)> DateiImportieren;
};
inline ImportHooks Import;

}
