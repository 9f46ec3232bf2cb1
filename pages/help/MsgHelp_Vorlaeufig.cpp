// Placeholders of the sketch methods that are not drawn yet: each shows
// nothing, so their helps open an empty framed drawing. A placeholder goes
// as soon as its sketch is written in the file of its pages.
#include "pages/help/MsgHelp.h"

// ---- the milling-order and group pages ----
void MsgHelp::S_SortVorWeit() {}
void MsgHelp::S_SortAnfEnd(int32_t) {}
void MsgHelp::S_SortVorNachPf() {}
void MsgHelp::S_SortBelieb() {}
void MsgHelp::S_SortWkzBer() {}
void MsgHelp::S_Gruppe() {}
void MsgHelp::S_GrpSpez() {}

// ---- the text and copy-data pages ----
void MsgHelp::S_Text() {}
void MsgHelp::S_TextWkzDat(int32_t) {}
void MsgHelp::S_TextSortWkz() {}
void MsgHelp::S_TextHotSpot() {}
void MsgHelp::S_DatKopie() {}
