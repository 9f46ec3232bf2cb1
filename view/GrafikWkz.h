#pragma once
// The graphic editor's drawing tools of the edit view: line drawing (mode 2),
// joining and closing (3), point moving (4), path moving (5), point deleting
// (6), path deleting (7) and the help lines (10, 11). Each tool keeps its
// state for the whole program (one set, not one per view) in its record here;
// the graphic editor page puts the tools into the drawing container's slots.
#include "core/ModDiverses.h"

#include <cstdint>
#include <functional>
#include <memory>

class Container_Zeich;
class QPainter;

namespace ModClass {
class ClassPfad;
class ClassVector;
class ClassZeich;
}

namespace GrafikWkz {

using ModDiverses::PosStruct;

// ---- line drawing ----
struct LinieZustand {
    bool LinAnf = true;   // no line pending: the next click is a first click
    int32_t LinTyp = 0;   // point under the pointer: 0 free, 1 first, 2 last vertex of an open path
    int32_t LinAnfTyp = 0;
    int32_t LinEndTyp = 0;
    PosStruct Pos;        // the point as the last paint pass placed it
    PosStruct Pos1;       // start of the pending segment
    PosStruct Pos2;
    PosStruct Fang;
    std::shared_ptr<ModClass::ClassPfad> CP1; // path the pending line extends
    std::shared_ptr<ModClass::ClassPfad> CP2;
    int32_t PfadNr1 = -1;
    int32_t PfadNr2 = -1;
};
inline LinieZustand Linie;

// ---- joining and closing ----
struct VerbindenZustand {
    int32_t VerbNr = 0;   // 1: the first end is chosen
    std::shared_ptr<ModClass::ClassPfad> CP1;
    std::shared_ptr<ModClass::ClassVector> CV1;
    int32_t PfadNr1 = -1;
    int32_t VecNr1 = -1;
};
inline VerbindenZustand Verbinden;

// ---- point moving ----
struct SchiebeEndpunktZustand {
    std::shared_ptr<ModClass::ClassPfad> CP;   // path of the picked vertex
    std::shared_ptr<ModClass::ClassVector> CVM; // the picked vertex itself
    PosStruct CVMneu;     // proposed new position
    PosStruct CL1A;       // fixed neighbour of the first rubber segment
    PosStruct CL2E;       // fixed neighbour of the second one
    bool MitCL2 = false;
    int32_t VecNr = -1;   // picked index
    bool Gedrueckt = false; // the last press set up a move
};
inline SchiebeEndpunktZustand SchiebeEndpunkt;

// ---- path moving ----
struct SchiebePfadZustand {
    std::shared_ptr<ModClass::ClassPfad> CP; // path taken by the last press
    bool Gedrueckt = false;
};
inline SchiebePfadZustand SchiebePfad;

// ---- help lines ----
struct HilfsLinieZustand {
    int32_t XM = 0;
    int32_t YM = 0;
};
inline HilfsLinieZustand HilfsLinie;

// What the tools ask of the graphic editor page: its help-line lists show
// the project's lines again. Installed by the page; empty: skipped.
struct SeitenHooks {
    std::function<void()> HilfLinAnzeigen;
};
inline SeitenHooks Seite;

// The tools. c is the drawing container whose offsets and drag flag the
// move tools use.
void FktZeichneLinie(Container_Zeich& c, ModDiverses::enMaus code, QPainter* g);
void FktVerbinden(Container_Zeich& c, ModDiverses::enMaus code, QPainter* g);
void FktSchiebeEndpunkt(Container_Zeich& c, ModDiverses::enMaus code, QPainter* g);
void FktSchiebePfad(Container_Zeich& c, ModDiverses::enMaus code, QPainter* g);
void FktLoescheEndpunkt(Container_Zeich& c, ModDiverses::enMaus code, QPainter* g);
void FktLoeschePfad(Container_Zeich& c, ModDiverses::enMaus code, QPainter* g);
void FktHilfsLinie(Container_Zeich& c, ModDiverses::enMaus code, QPainter* g);

// Fills and empties the container's slots of these tools.
void Einsetzen(Container_Zeich& c);
void Entfernen(Container_Zeich& c);
// Every tool back to its start state (no line pending, no end chosen).
void ZustandLeeren();

// ---- shared by the tools ----
// The index of the path in the current project's path list, -1 when it is
// not there (the project was replaced, an undo, the path was removed).
int32_t PfadIndex(const ModClass::ClassPfad* p);
// The steps after a geometric edit of a path: its lines and tool path, the
// boxes of its group and of the project, the data change with redraw and
// the project page.
void NachAenderung(ModClass::ClassPfad& p, bool gruppeBox = true);
// The current group is a fret board, grid, guitar neck or text group, which
// the move tools leave alone.
bool SpezGruppe();
// The pointer's offset since the press into the container's OfsX and OfsY,
// made horizontal or vertical while Shift is held.
void Versatz(Container_Zeich& c, const ModClass::ClassZeich& z);

}
