#pragma once
// Builds the stroke fonts from Hershey glyphs: the added letters (umlauts,
// sharp s, degree sign), the scaling into font units, and the outline fonts.
#include "Hershey.h"

#include <QPoint>

#include <cstdint>
#include <map>

// Font units: the descender line at y = 0, the baseline at y = 250 (the
// font's "ULa"), the capital height at y = 1000 (its "SHo"). x and y share
// one scale, so a text's width factor 10 gives undistorted glyphs.
inline constexpr int32_t FontHoehe = 1000;
inline constexpr int32_t FontUnterLaenge = 250;
// Hershey units to font units: the 7 units of a Hershey descender become 250.
inline constexpr double HersheyMassstab = 250.0 / 7.0;
// Advance of the blank; the text's spacing is added on both sides of it.
inline constexpr double BlankBreite = 300;
// A glyph holds at most this many strokes.
inline constexpr int MaxStriche = 11;

// The character codes every font holds: the blank, ASCII 33 to 126, the
// German umlauts, the sharp s and the degree sign.
QList<int> Zeichensatz();

// One glyph in font units, before rounding.
struct FGlyph {
    double breite = 0;
    QList<Strich> striche;
};

// One glyph as written: advance and strokes in whole font units.
struct KvfGlyph {
    int32_t breite = 0;
    QList<QList<QPoint>> striche;
};

struct KvfFont {
    QString name;
    int32_t stdBreite = 1000;
    int32_t stdHoehe = FontHoehe;
    int32_t unterLaenge = FontUnterLaenge;
    int32_t outline = 0;
    std::map<int, KvfGlyph> glyphen;
};

// How the added glyphs are drawn in a face.
struct Schnitt {
    bool duplex = false;   // strokes drawn twice side by side
    double neigung = 0;    // slant: x grows by this much per unit of height
    // Umlaut dots: least distance of each dot from the letter's middle, and
    // the gap between a capital's top and its dots (Hershey units).
    double punktSeite = 2.0;
    double punktLuft = 2.0;
    // For an outline font: its pen width in font units. The dots then keep
    // a clear gap of a third of the pen width from each other and from the
    // letter once the pen has drawn them.
    double umrissStift = 0;
};

// The factor by which an outline font's strokes shrink, so that the ink of
// a pen of width `stift` spans the capital height.
double UmrissSchrumpf(double stift);

// Adds to the Hershey glyphs of codes 32 to 126 the umlauts Ä Ö Ü ä ö ü
// (base letter and two of the face's i dots), the sharp s and the degree
// sign, and replaces the face's arrow for '^' by a caret, all in Hershey
// units.
void HersheyErgaenzen(std::map<int, HGlyph>& glyphen, const Schnitt& schnitt);

// Scales the glyphs of the character set into font units; the ink of each
// glyph starts at x = 0 and its advance is the ink's width.
std::map<int, FGlyph> InFontEinheiten(const std::map<int, HGlyph>& glyphen);

// A stroke font: every glyph's strokes reduced by `toleranz` font units
// (0 = unchanged), rounded, joined down to at most eleven strokes.
KvfFont StrichFont(const QString& name, const std::map<int, FGlyph>& glyphen, double toleranz);

// An outline font: the strokes drawn with a round pen of width `stift`, the
// union of the ink taken as closed contours (outer contours counter-clockwise,
// holes clockwise, each glyph's largest outer contour last). The strokes are
// first scaled down so that the capitals' ink fills the baseline to the
// nominal height.
KvfFont OutlineFont(const QString& name, const std::map<int, FGlyph>& glyphen, double stift);
