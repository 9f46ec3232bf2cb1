#pragma once
// The drawing view's text tools: moving texts (mode 35), moving a text inside
// its tool's block (modes 36 to 38) and the click order of a tool's texts
// (mode 39). The text menu page installs them on the drawing editor.
#include "core/ModDiverses.h"

#include <cstdint>
#include <memory>

class QPainter;
namespace ModText {
class ClassText;
}

class TextWerkzeuge {
public:
    // Mode 35: hover shows the text under the pointer, a press makes it the
    // current text, a drag moves the current text on the sheet.
    void FktText(ModDiverses::enMaus code, QPainter* g);
    // Modes 36 (to the start of its block), 37 (one place earlier) and 38
    // (one place later).
    void FktTextSort(ModDiverses::enMaus code, QPainter* g);
    // Mode 39: the first click chooses an anchor, each further click puts
    // the clicked text behind the one placed before.
    void FktTextSortBeliebig(ModDiverses::enMaus code, QPainter* g);

    // The text whose values a hover put on the text pages last (-1 none);
    // each tool keeps its own.
    int32_t LetztTxt = -1;
    int32_t LetztTxtSort = -1;
    int32_t LetztTxtBeliebig = -1;

private:
    // The hit test and highlight of a hover; nurWkz: only texts of the
    // current text's tool are highlighted.
    void Schweben(int32_t& letzt, QPainter* g, bool nurWkz);
    void Zuruecksetzen(int32_t& letzt);
    // What the ordering tools share: hover and reset, and for a press the
    // text the last hover found (with the press taken), else nothing.
    std::shared_ptr<ModText::ClassText> OrdnenVorlauf(ModDiverses::enMaus code, QPainter* g, int32_t& letzt);
};
