#pragma once
// A straight segment of a contour or tool path, with its direction code,
// direction angle, corner angle to the next line, length and the rounding arc
// that may follow it. A plain value without virtual functions: tool paths
// hold millions of them, so a line names its arc by its place in the arcs of
// the list it belongs to (`LinienListe`) instead of holding it.
#include "core/ModDiverses.h"
#include "model/ClassBogen.h"

#include <cstdint>
#include <vector>

namespace ModClass {

class ClassMinMax;
class ClassVector;

class ClassLinie {
public:
    static constexpr uint32_t KeinBogen = UINT32_MAX;

    ModDiverses::PosStruct A;   // start point
    ModDiverses::PosStruct E;   // end point
    uint32_t Bog = KeinBogen;   // arc from E to the next line's start: its index in the list's arcs
    float Winkel = 0.0f;        // direction, 0 <= Winkel < 2 pi
    float WinkelEcke = 0.0f;    // signed turn into the next line
    int32_t Laenge = 0;         // truncated length
    int8_t Richtung = 0;        // 10 * sign(dy) + sign(dx) + 11
    int8_t EckTyp = 0;          // sign of WinkelEcke

    // Equal in every value and the same arc of the same list.
    bool operator==(const ClassLinie&) const = default;

    // Draws the segment and then the arc that follows it (none: nullptr) in
    // the current view.
    void Anzeigen(const ClassBogen* bogen) const;
    void ErmittleLaenge();
    // Makes `ziel` this line shifted sideways by `abstand`; side 1 to the
    // right of the direction of travel, -1 to the left. Both ends move by the
    // same whole micrometres.
    void Parallele(ClassLinie& ziel, int32_t abstand, int32_t seite) const;
    // Joins this line's end and the other line's start at the crossing of the
    // two infinite lines; parallel lines: the other starts where this ends.
    void Schnittpunkt(ClassLinie& andere);
    void LinieErstellen(const ClassVector& von, const ClassVector& nach);
    // Rounds the corner to `naechste` with an arc about (x, y) from angle wA to
    // wE, added to `boegen`, the arcs of this line's list; widens `box` by the
    // arc.
    void Abrunden(int32_t x, int32_t y, int32_t rad, float wA, float wE, ClassLinie& naechste,
                  ClassMinMax& box, std::vector<ClassBogen>& boegen);
    // Sets the length along the line's own direction: end flag 0 keeps the
    // end point, any other value keeps the start point.
    void LinieKuerzen(int32_t laenge, int32_t ende);
    ModDiverses::PosStruct Mitte() const;
    // Writes x and y of A into a and of E into e; their z stay.
    void LinToPos3D(ModDiverses::Pos3dStruct& a, ModDiverses::Pos3dStruct& e) const;
    int32_t ErmittleRichtung() const;
    float ErmittleWinkel() const;
    // Copies A, E and Richtung.
    void CopyTo(ClassLinie& ziel) const;
    // Recomputes Richtung, Winkel and Laenge from A and E.
    void Init();
    // Hands the four coordinates to the debug log.
    void Deb() const;
    // True when the point lies in the line's bounding box, edges included.
    bool PosIstAufLinie(const ModDiverses::PosStruct& p) const;
};
// Tool paths hold millions of lines: keep them at 36 bytes.
static_assert(sizeof(ClassLinie) == 36);

// Lines with the arcs that follow them. A line's `Bog` is an index into the
// arcs of its own list, so a copy of the list brings its arcs and every index
// stays valid; emptying the list empties its arcs.
class LinienListe : public std::vector<ClassLinie> {
public:
    std::vector<ClassBogen> Boegen;

    using std::vector<ClassLinie>::vector;
    // The arc that follows l, a line of this list; nullptr for none.
    const ClassBogen* Bogen(const ClassLinie& l) const
    {
        return l.Bog < Boegen.size() ? &Boegen[l.Bog] : nullptr;
    }
    void clear() noexcept
    {
        std::vector<ClassLinie>::clear();
        Boegen.clear();
    }
    // n copies of a line without an arc.
    void assign(size_t n, const ClassLinie& l)
    {
        std::vector<ClassLinie>::assign(n, l);
        Boegen.clear();
    }
    // Equal lines and equal arcs.
    bool operator==(const LinienListe&) const = default;
};

}
