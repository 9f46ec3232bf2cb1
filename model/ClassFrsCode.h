#pragma once
// The machine-position recorder of a path: an ordered list of machine
// positions in project coordinates, filled by the tool-path computation and
// sent position by position by the milling run. A position is placed for the
// copy being milled, the tool's drive and the tool length only when it is sent.
#include "core/ModDiverses.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ModClass {

class ClassNutzen;
class ClassPrj;

// Where the run puts project point (x, y) of copy `nutzen` of `prj` on the
// machine, before the drive's offset: the copy places it on the sheet
// (turned, back into the positive quadrant, at its place), and the material
// lies at the project's material position; either missing places nothing.
// In 64 bit: the recorder wraps the result into 32, a check of the travel
// compares it as it is.
void PosImLauf(const ClassNutzen* nutzen, const ClassPrj* prj, int64_t& x, int64_t& y);

class ClassFrsCode {
public:
    virtual ~ClassFrsCode() = default;

    std::vector<ModDiverses::PosGCodeStruct> FrsDat; // in the order appended
    int32_t PosIdx = 0;                              // next record DrvPos sends

    // Sends the record at PosIdx and advances: 1 sent (or nothing to send for
    // the driver), 0 no record left, -1 stop the run (driver failure, start too
    // early, or something the sending needs is missing).
    virtual int32_t DrvPos();
    // Empties the list and starts again at record 0.
    virtual void Init();
    // Appends one record; the code is kept in 16 bits.
    virtual void SetPos(int32_t x, int32_t y, int32_t z, int32_t code);
    // Replaces X and Y of the record by that point of the copy being milled on
    // the machine, before the drive offset.
    virtual void PosPrjToMasch(ModDiverses::PosGCodeStruct& pos) const;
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
