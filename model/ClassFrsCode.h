#pragma once
// The machine-position recorder of a path: an ordered list of machine
// positions in project coordinates, filled by the tool-path computation and
// sent position by position by the milling run. A position is placed for the
// copy being milled, the tool's drive and the tool length only when it is sent.
#include "core/ModDiverses.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace ModClass {

class ClassMaschine;
class ClassMotor;
class ClassNutzen;
class ClassPrj;

// A mirror along one axis of the project: a position p on axis `achse` (0
// X, 1 Y) becomes `summe` - p. A saw line a copy lays against the saw's
// direction is sent so, from its other end; no axis (-1) mirrors nothing.
struct SaegeSpiegel {
    int32_t achse = -1;
    int64_t summe = 0;
};

// Where the run puts project point (x, y) of copy `nutzen` of `prj` on the
// machine with drive `mot`: mirrored by `spiegel` (the path's, for that
// copy: ClassPfad::SaegeSpiegelung), the copy places it on the sheet
// (turned, back into the positive quadrant, at its place), the material
// lies at the project's material position, and the drive sits at its offset
// from the spindle; each one missing places nothing. In 64 bit: the
// recorder wraps the result into 32, a check of the travel compares it as
// it is. The sending and every check of the travel place positions here,
// and nowhere else.
void PosImLauf(const ClassNutzen* nutzen, const ClassPrj* prj, const ClassMotor* mot, const SaegeSpiegel& spiegel,
               int64_t& x, int64_t& y);

// Whether machine position `pos` of axis `achse` (0 X, 1 Y) lies within the
// machine's travel.
bool ImVerfahrweg(const ClassMaschine& mas, int32_t achse, int64_t pos);

// A machine position the sending refused as beyond the travel, in
// micrometres, and the axis it leaves the travel on.
struct FrsVerweigert {
    int64_t x = 0;
    int64_t y = 0;
    int32_t achse = -1;
    int32_t marke = -1; // what the record belongs to, as marked (a slot's row)
};

class ClassFrsCode {
public:
    virtual ~ClassFrsCode() = default;

    std::vector<ModDiverses::PosGCodeStruct> FrsDat; // in the order appended
    std::vector<std::pair<int32_t, int32_t>> Marken; // first record, what it belongs to
    int32_t PosIdx = 0;                              // next record DrvPos sends
    // How DrvPos mirrors the records in the copy being milled: set by the run
    // as it starts sending the list there (its path's SaegeSpiegelung).
    SaegeSpiegel Spiegel;

    // Sends the record at PosIdx and advances: 1 sent (or nothing to send for
    // the driver), 0 no record left, -1 stop the run (driver failure, start too
    // early, or something the sending needs is missing), -2 a position beyond
    // the machine's travel, not sent (LetztVerweigert says which).
    virtual int32_t DrvPos();
    // Empties the list and starts again at record 0.
    virtual void Init();
    // Appends one record; the code is kept in 16 bits.
    virtual void SetPos(int32_t x, int32_t y, int32_t z, int32_t code);
    // Marks the records appended from now on as belonging to `was` (a fret
    // board's slot: its row), so that a finding can name what a position
    // is part of.
    void Markieren(int32_t was);
    // What the record at `idx` belongs to, as marked; -1 when unmarked.
    int32_t Markiert(size_t idx) const;
    // Why DrvPos last refused to send (-2).
    static inline FrsVerweigert LetztVerweigert;
    // Index of the last record, -1 for an empty list.
    virtual int32_t LastFrsDat() const;
    // Lists the first records on the debug log.
    virtual void DebAnzeigen() const;
};

}

namespace ModMaschine {

// The recorder the producers of machine positions append to, and later the
// list being sent; a plain reference replaced by assignment. Each thread has
// its own, so that the positions of many paths can be computed at once; all
// else that uses it runs on the user-interface thread.
inline thread_local std::shared_ptr<ModClass::ClassFrsCode> ClsFrsDat;
// Set by every path computation; read by the guitar-neck roughing. Each
// thread has its own, as above.
inline thread_local bool ErsterPfad = false;
// The placed copy being milled; set by the milling run's job command "N".
inline std::shared_ptr<ModClass::ClassNutzen> CFrsNutzen;
// The project a run mills, taken when it starts: its material position and
// copies place every position the run sends, whatever the registry's current
// project is meanwhile.
inline std::shared_ptr<ModClass::ClassPrj> CFrsPrj;

}
