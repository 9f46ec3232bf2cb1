#pragma once
// The milling run's shared values: the job list and its cursor, the objects
// the run works on, the progress count, the operator's job selection and the
// questions the run asks. The milling page fills and reads them; its views
// read them too.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace ModClass {
class ClassPfad;
}

namespace ModMaschine {

// The job list: entries of one letter, a comma and a decimal number ("N,0",
// "W,3", "P,0", "F,1", "E,0", "L,0").
inline QStringList DrvBef;
// Index of the next entry to take; 0 when a run starts.
inline int32_t F_DrvBefIdx = 0;
// The path the run has taken up, whose moves it sends.
inline std::shared_ptr<ModClass::ClassPfad> CFrsPfad;
// Index of the copy the run has taken up, whose moves it sends; -1 before
// the first "N" entry. The board may still be on the copy before (the
// milling page's Fortschritt tells which).
inline int32_t LetztNutzNr = -1;
// While a job is built: the positions of every listed section; from the run
// start on: the positions sent.
inline int32_t AnzahlPosGefraest = 0;
// The questions before switching the spindle or the laser on, in the current
// language (set by the milling page's language routine).
inline QString TxtIstFrsMotEin;
inline QString TxtIstLaserEin;

// The mode of the milling page: 0 menu, 1 all, 2 zero point, 3 running, 4
// from a path on, 5 one path, 6 one section, 8 parked, 9 started (tool
// change), 10 homing, 11 cancelled from park.
using enFrsMod = int32_t;

}

namespace ModDiverses {

// What the operator chose to mill.
struct AuswahlStruct {
    int32_t NutzNr = 0;       // the copy at which the run starts
    int32_t PfadNr = -1;      // the chosen path, -1 none
    int32_t TextNr = -1;      // the chosen text, -1 none
    int32_t CwbVon = 0;       // first and last chosen tool section
    int32_t CwbBis = 0;
    int32_t FrsAbschnitt = 0; // list of the chosen path to start at: 0 pocket, 1 roughing, 2 finishing
    bool operator==(const AuswahlStruct&) const = default;
};

}
