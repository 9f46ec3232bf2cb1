#pragma once
// Module-level services of the engraving texts: their milling order and the
// text section of the project file.
#include "core/Dictionary.h"

#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace ModText {

class ClassText;

// One tool group while the texts are put in milling order.
class ClassTextSort {
public:
    int32_t WkzNr = 0;
    std::vector<std::shared_ptr<ClassText>> ClsText; // in the order they were added
};

// What ordering the texts did, for the pages that show it.
struct TextSortErgebnis {
    // No text at all: nothing changed, the tool-order list keeps its rows.
    bool Leer = false;
    // Two or more tool groups: the texts were reordered, renumbered and laid
    // out again, and the project was marked changed; the current text is to
    // be shown again and the drawing view redrawn.
    bool Umsortiert = false;
    // The rows of the tool-order list: the display name of each group's tool.
    QStringList ListWkz;
};

// Puts the texts of `clsText` (the project's text array) in milling order:
// the texts of one tool together, the groups in the order in which their
// tools first occur, within a group in array order; every text's number is
// its index. Fills `reihenfWkzText` with the groups' tool numbers. The current
// text (ModContCls::CAktText) stays the current text.
TextSortErgebnis TextSortieren(std::vector<std::shared_ptr<ClassText>>& clsText,
                               std::vector<int32_t>& reihenfWkzText);

// The last index of the text records that a project dictionary announces in
// "T_Anz" (-1 when the key is missing). A file cannot hold more records than
// it has lines, so a larger number is brought down to that, and a project
// never holds more than ModClass::PrjMaxTexte texts; anything below -1 gives
// -1.
int32_t TextAnzLesen(const ModDiverses::Dictionary& d);
// The characters of a text as the user counts them: code points, so that a
// character beyond the basic plane (an emoji, stored as two UTF-16 units)
// counts once. Every limit on characters in texts is counted by it.
int64_t ZeichenZaehlen(QStringView text);
// The number of characters that text record n of a project dictionary gives
// its text.
int64_t TextZeichenLesen(const ModDiverses::Dictionary& d, int32_t n);

// Adds the text section to ModDiverses::FilePrj: "PrjTxt_Anf", "T_Anz" (the
// last index, -1 for none), every text's record under its index (which is its
// number), "PrjTxt_End".
void TexteDictErstellen(const std::vector<std::shared_ptr<ClassText>>& clsText);

// Reads the text section of ModDiverses::FilePrj into an emptied `clsText`:
// one new text per announced record, numbered by its index. A record without
// a position puts its text at the centre of a project of prjX x prjY. The
// texts are not laid out.
void TexteDictAuslesen(std::vector<std::shared_ptr<ClassText>>& clsText, int32_t prjX, int32_t prjY);

}
