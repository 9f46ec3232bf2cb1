#pragma once
// The 13 machining values the copy-data page copies between paths and the
// change of one of them carried over to the paths with the same tool. Each
// row works on the path's stored field (-1: taken from the tool's preset), so
// a copied -1 makes the target follow its own tool.
#include <QString>
#include <array>
#include <cstdint>

namespace ModClass {
class ClassPfad;
}

namespace KopierDaten {

inline constexpr int32_t Zeilen = 13;
// Marker code of a row without marker (the tool row).
inline constexpr int32_t KeineMarke = -2;

using Flags = std::array<int32_t, 14>;

// The stored field of a row (row 0: the tool number); 0 for other rows.
int32_t Feld(const ModClass::ClassPfad& p, int32_t zeile);
// Writes the stored field (row 0 through the tool setter, which binds the tool).
void FeldSetzen(ModClass::ClassPfad& p, int32_t zeile, int32_t wert);
// Whether a path of this kind takes the row: row 7 only closed paths, rows 4
// and 8 to 12 no circles.
bool Nimmt(const ModClass::ClassPfad& p, int32_t zeile);
// The value text a row shows for the path (effective value).
QString WertText(const ModClass::ClassPfad& p, int32_t zeile);
// The marker code: -2 none (tool row), the stored field for rows with a tool
// preset, 0 (own value) for rapid depth, feed, pocket and tool side.
int32_t Marke(const ModClass::ClassPfad& p, int32_t zeile);
// Drops the first blank while the text is longer than 9 characters and holds one.
QString Kuerzen(QString text);

// Copies the flagged rows from quelle to ziel as far as ziel's kind takes
// them, recomputes ziel's tool path and, when the pocket row is flagged and
// taschen is true, the project's pockets.
void Kopieren(const ModClass::ClassPfad& quelle, ModClass::ClassPfad& ziel, const Flags& chk,
              bool taschen = true);

// The pending change of one row of the current path.
struct Aenderung {
    int32_t Nr = 0;
    int32_t Alt = 0;
    int32_t Neu = 0;
};

// The text of a stored value in the change question; empty for row 7 and
// rows above 12. aktPfad gives the tool whose inner-corner preset names -1
// in row 10.
QString AendernWert(int32_t zeile, int32_t wert, const ModClass::ClassPfad& aktPfad);
// "'Wie Wkz'" / "'Like tool'" for -1, else the value in millimetres.
QString WieWkz(int32_t wert);
// The inner-corner setting's text (-1 by the preset of aktPfad's tool).
QString TxtFreiFraes(int32_t wert, const ModClass::ClassPfad& aktPfad);
// The whole question of the change button.
QString AendernFrage(const Aenderung& a, const ModClass::ClassPfad& aktPfad);
// Carries the change over to ziel: row 0 when ziel has the old tool; rows 1
// to 12 when ziel has the current path's tool and the old stored value (ziel
// recomputed in any case then).
void DatenAendern(const Aenderung& a, const ModClass::ClassPfad& aktPfad, ModClass::ClassPfad& ziel);

}
