#pragma once
// Stroke fonts: every glyph is a few polylines (its strokes) in integer font
// units, y upwards. Fonts are read once at start-up from the ".kvf" files of
// the font folder and never changed afterwards.
#include "core/Dictionary.h"
#include "core/ModDiverses.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace ModText {

// One stroke: its points in drawing order.
class ClassSeg {
public:
    std::vector<ModDiverses::PosStruct> Pos;
};

// One glyph: at most eleven strokes (none for a blank) and its advance, the
// distance from its origin to the next glyph's origin before the text's
// spacing is added.
class ClassChar {
public:
    std::vector<std::shared_ptr<ClassSeg>> ClsSeg;
    int32_t Breite = 0;
};

// The most points a glyph may have, all its strokes together. The richest
// glyph of the shipped fonts has about a hundred; every character of a text
// becomes its glyph's points, so a font beyond this is refused.
inline constexpr int32_t FontMaxGlyphPunkte = 300;

// One loaded stroke font.
class ClassFont {
public:
    virtual ~ClassFont() = default;

    QString FontName;           // base name of its file ("Standard", ...)
    int32_t UnterLaenge = 250;  // descender: the font's line y = UnterLaenge is the baseline
    int32_t StdBreite = 1000;   // nominal glyph width (kept, not used by the layout)
    // Glyph of each character code 0..255; empty where the font has none.
    std::array<std::shared_ptr<ClassChar>, 256> ClsChar;
    int32_t Outline = 0;        // 1: glyphs are closed contours, the outer one last
    int32_t StdHoehe = 1000;    // nominal height: a text's height is mapped onto it; always > 0

    // Fills the font from the lines of its file after the marker line. False
    // when a glyph has more than FontMaxGlyphPunkte points: the font is then
    // not to be used.
    virtual bool FontDictLaden(const ModDiverses::Dictionary& dict);
    // True when the font has a glyph for the first character of `zeichen`.
    virtual bool CharVorhanden(const QString& zeichen) const;
};

// Builds the font `name` from the dictionary of its file's lines after the
// marker and appends it to ModContCls::ClsFont; a font refused by
// FontDictLaden is not appended, and the user is told. The font-file loader
// (ModDiverses::FontLaden) calls it through its hook ModDiverses::FontAnhaengen,
// which start-up sets to this function before the fonts are loaded.
void FontAnhaengen(const QString& name, const ModDiverses::Dictionary& dict);

// Index in ModContCls::ClsFont of the first font named `name` (letter case
// respected), or -1 when no loaded font has that name.
int32_t FontErmitteln(const QString& name);

}
