#pragma once
// The built-in pictures: the large and the small icon sheet and the colour
// table of the tool colours. Each is read once, at its first use, from the
// picture folder and kept for the rest of the run.
#include <QImage>
#include <QRect>
#include <QString>

namespace ModBilder {

// Large icon sheet: icon c of row r is the 26 x 24 cell at (27c, 25r); one
// pixel column and row separate neighbouring cells. Row 0 is the enabled
// look, row 1 the greyed look of a disabled button.
inline constexpr int GrossBreite = 26;
inline constexpr int GrossHoehe = 24;
inline constexpr int GrossRasterX = 27;
inline constexpr int GrossRasterY = 25;
inline constexpr int GrossHoechstesIcon = 51;

// Small icon sheet: icon c of row r is the 16 x 17 cell at (17c, 18r).
inline constexpr int KleinBreite = 16;
inline constexpr int KleinHoehe = 17;
inline constexpr int KleinRasterX = 17;
inline constexpr int KleinRasterY = 18;
inline constexpr int KleinHoechstesIcon = 7;

constexpr QRect ZelleGross(int spalte, int zeile)
{
    return QRect(GrossRasterX * spalte, GrossRasterY * zeile, GrossBreite, GrossHoehe);
}
constexpr QRect ZelleKlein(int spalte, int zeile)
{
    return QRect(KleinRasterX * spalte, KleinRasterY * zeile, KleinBreite, KleinHoehe);
}

// The tool-preset marker takes icon 49 as a 26 x 26 square, two pixel rows
// taller than the cell; the extra rows are the separator and the first row
// of the greyed cell, which the artwork keeps empty.
inline constexpr int WkzVorgIcon = 49;
constexpr QRect WkzVorgQuadrat()
{
    return QRect(GrossRasterX * WkzVorgIcon, 0, 26, 26);
}

// Colour table: 335 x 60, two rows of 13 swatches; swatch (c, r) fills the
// 25 x 25 cell from (5 + 25c, 5 + 25r) to (29 + 25c, 29 + 25r).
inline constexpr int FarbTabBreite = 335;
inline constexpr int FarbTabHoehe = 60;
inline constexpr int FarbTabSpalten = 13;
inline constexpr int FarbTabZeilen = 2;
constexpr QRect FarbZelle(int spalte, int zeile)
{
    return QRect(5 + 25 * spalte, 5 + 25 * zeile, 25, 25);
}

// Folder the picture files are read from. By default the pictures compiled
// into the program (":/"); a different folder must end with "/".
extern QString Ordner;

// Each answers its picture; all callers share the one kept object and only
// draw from it. While a file could not be read the answer is a null image
// and the next call tries again.
const QImage& IconsGross();
const QImage& IconsKlein();
const QImage& Farbtabelle();

// Drops the kept pictures, so the next calls read the files again.
void Vergessen();

}
