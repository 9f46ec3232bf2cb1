#pragma once
// The search for the possible islands of many pockets among many paths. An
// island's milled box lies inside its pocket's, so the paths are ordered by
// the left and by the lower edge of their boxes once, and each pocket looks
// only at the paths whose edge lies within its own box, along the axis where
// fewer do. A filled text's glyph so meets the strokes of its own glyph and
// of the glyphs that reach into its box, not every stroke of the text: the
// work of all its pockets grows with the characters, not with their square.
#include "model/ClassMinMax.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ModClass {

class ClassPfad;

class InselSuche {
public:
    InselSuche() = default;
    // Orders the paths by their milled boxes (CDimFrsBahn) as they are now:
    // to be made again whenever a path's tool path changes.
    explicit InselSuche(const std::vector<std::shared_ptr<ClassPfad>>& pfade);

    // The numbers (places in the list given) of the paths whose milled box
    // lies inside `box`, edges included, in ascending order: the box test
    // of ClassPfad::KoennteInselSein, so that the empty box of a path without
    // a tool path lies inside any box, as it does there.
    std::vector<size_t> Innerhalb(const ClassMinMax& box) const;
    // The number of paths it was made over.
    size_t Pfade() const { return mBox.size(); }

private:
    struct Kante {
        int32_t Wert;
        uint32_t Nr;
    };
    std::vector<ClassMinMax> mBox;   // each path's box when made
    std::vector<Kante> mNachLinks;   // paths with a box, by its left edge
    std::vector<Kante> mNachUnten;   // the same by its lower edge
    std::vector<uint32_t> mLeer;     // paths with an empty box
};

}
