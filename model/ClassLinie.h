#pragma once
// A straight segment of a contour or tool path, with its direction code,
// direction angle, corner angle to the next line, length and the rounding arc
// that may follow it. A plain value without virtual functions: tool paths
// hold hundreds of thousands of them.
#include "core/ModDiverses.h"

#include <cstdint>
#include <memory>

namespace ModClass {

class ClassBogen;
class ClassMinMax;
class ClassVector;

class ClassLinie {
public:
    ModDiverses::PosStruct A;        // start point
    ModDiverses::PosStruct E;        // end point
    std::shared_ptr<ClassBogen> Bog; // arc from E to the next line's start
    int32_t Richtung = 0;            // 10 * sign(dy) + sign(dx) + 11
    float Winkel = 0.0f;             // direction, 0 <= Winkel < 2 pi
    float WinkelEcke = 0.0f;         // signed turn into the next line
    int32_t EckTyp = 0;              // sign of WinkelEcke
    int32_t Laenge = 0;              // truncated length

    // Equal in every value and the same arc.
    bool operator==(const ClassLinie&) const = default;

    // Draws the segment and then its arc in the current view.
    void Anzeigen() const;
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
    // wE, and widens `box` by the arc.
    void Abrunden(int32_t x, int32_t y, int32_t rad, float wA, float wE, ClassLinie& naechste,
                          ClassMinMax& box);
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

}
