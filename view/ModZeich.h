#pragma once
// Drawing module state that the model's drawing routines read while they draw.
#include <cstdint>

namespace ModZeich {

// The drawing flags of the page on show and the milling-order and text-order
// positions. Every member starts zero or false.
struct ZeichParStruct {
    int32_t SortWkzNr = 0;      // chosen tool range of the milling-order page
    bool ModusGruppe = false;   // group page on show
    bool ModusSortieren = false;// milling-order page on show
    int32_t SortPos = 0;        // next position of the free path ordering
    int32_t TextSortPos = 0;    // next position of the free text ordering
    bool TextSortAktiv = false; // a text-ordering tool is chosen
    bool ZeigeFrsBahn = false;  // draw the tool paths of all paths
    bool ZeigeHotSpot = false;  // draw start markers and perforation marks
    bool ModusText = false;     // text page on show
    bool AktPfadDick = false;   // current path with a 3-pixel pen
    bool ModusProjekt = false;  // project page on show
    bool ZeigeNullpunkt = false;// draw the zero-point symbol
};

inline ZeichParStruct ZeichPar;

}
