#pragma once
// One placed copy of the project on the material sheet: where it lies, how it
// is turned, where it sits in the layout grid and in the milling order, and
// whether it is milled. Maps project positions onto the sheet and draws the
// copy into the current view.
#include "core/ModDiverses.h"

#include <QColor>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;

namespace ModText {
class ClassText;
}

namespace ModDiverses {
// The shift that brings a copy turned by k quarter turns back into the
// positive quadrant, by k: X (0, H, W, 0) and Y (0, 0, H, W) for the project's
// width W and height H; set by the project data panel.
inline std::array<int32_t, 4> NutzOfsX{};
inline std::array<int32_t, 4> NutzOfsY{};
}

namespace ModClass {

class ClassPfad;
class ClassLinie;
class LinienListe;
class ClassBogen;

class ClassNutzen {
public:
    int32_t XP = 0;       // lower left corner of the turned copy on the sheet
    int32_t YP = 0;
    int32_t Dreh = 0;     // quarter turns counter-clockwise, 0..3
    int32_t Spot = 0;     // bit 1 horizontal, bit 2 vertical handle
    int32_t Gesperrt = 0; // 0 milled, 1 excluded by the user, 2 does not fit
    int32_t XS = 0;       // centre of the copy on the sheet
    int32_t YS = 0;
    int32_t Breite = 0;
    int32_t Hoehe = 0;
    int32_t Spalte = 0;
    int32_t Reihe = 0;
    int32_t Nr = 0;       // place in the milling order, 1 for the first

    // The quarter turns as they are applied: any stored value taken modulo 4.
    int32_t DrehWirksam() const { return ((Dreh % 4) + 4) % 4; }
    // Turns (x, y) about the origin by d quarter turns counter-clockwise, as
    // a copy turned so lays a project direction on the sheet.
    static void Drehen(int32_t d, int64_t& x, int64_t& y);

    // The sheet position of project position (x, y) in this copy: turned,
    // then shifted by the turn offsets NutzOfsX/NutzOfsY (the same table by which
    // the milling run places its positions) and the copy's origin.
    void PosPrjToMasch(int32_t x, int32_t y, int32_t& mx, int32_t& my) const;
    // The same in 64 bit, without the wrap into 32: what a check compares
    // with the travel cannot wrap into a fit.
    void PosPrjToMasch(int64_t x, int64_t y, int64_t& mx, int64_t& my) const;
    // The pixel of a sheet position in the current view.
    static void PosToPix(int32_t x, int32_t y, int32_t& px, int32_t& py);

    // ---- drawing; g is the graphics to draw into, dx, dy a shift on the sheet
    void AnzeigenPfad(QPainter* g, const ClassPfad& pfad, int32_t dx, int32_t dy) const;
    void AnzeigenRahmen(QPainter* g, int32_t dx, int32_t dy) const;
    void AnzeigenNutzenSpot(QPainter* g, bool pfeile) const;
    void AnzeigenNutzenPrj(QPainter* g, int32_t dx, int32_t dy, const QColor& farbe) const;
    // Every milling path of the text, as paths of this copy.
    void AnzeigenText(QPainter* g, const ModText::ClassText& text, int32_t dx, int32_t dy) const;
    // The texts of tool wkz, every text for -1.
    void AnzeigenAlleTexte(QPainter* g, int32_t wkz, int32_t dx, int32_t dy) const;
    void AnzeigenFraesbahn(QPainter* g, const LinienListe& linien,
                           int32_t dx, int32_t dy) const;
    void AnzeigenBogen(const ClassBogen& bogen, int32_t dx, int32_t dy) const;
    // The same on the painter g.
    void AnzeigenBogen(QPainter* g, const ClassBogen& bogen, int32_t dx, int32_t dy) const;

    // Whether the tool paths of this copy are drawn under the view option
    // "NFB" (0 none, 1 only the first two rows and three columns, 2 all).
    bool FraesbahnSichtbar(int32_t nfb) const;

private:
    // Project point to pixel: placed by this copy, then shifted.
    void PrjToPix(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t& px, int32_t& py) const;
};

}
