#pragma once
// Draws the program's built-in pictures: the large and the small icon sheet
// and the colour table of the tool colours. Everything is drawn without
// anti-aliasing and without fonts, so the result is the same on every run.
#include <QImage>
#include <QString>

namespace IconGen {

// Large sheet: cell (c, r) is 26 x 24 at (27c, 25r); row 0 enabled, row 1 greyed.
// Row 6 holds the value-source marks of the help sketches (columns 8 and 9).
QImage ErzeugeIconsGross();

// Small sheet: cell (c, r) is 16 x 17 at (17c, 18r); row 0 enabled, row 1 greyed.
QImage ErzeugeIconsKlein();

// Colour table, 335 x 60: two rows of 13 swatches on a 25-pixel grid.
QImage ErzeugeFarbtabelle();

// Greyed look of an enabled icon (alpha kept, colours turned to pale grey).
QImage Ausgegraut(const QImage& icon);

// Writes IconsGross.png, IconsKlein.png and Farbtabelle.png into the folder
// (created when missing). On failure returns false and names the file in fehler.
bool AlleSchreiben(const QString& ordner, QString* fehler = nullptr);

}
