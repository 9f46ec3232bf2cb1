#pragma once
// The definition of one machine: driver and serial port, the three axes with
// travel, lead, steps, acceleration and feeds, the fixed positions, the input
// functions and the three drives.
#include "core/Dictionary.h"
#include "core/EmpfaengerListe.h"
#include "core/Wertebereich.h"
#include "machine/ClassMotor.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

namespace ModClass {

// The longest travel an axis may have, micrometres. Depths, pass steps and
// other lengths read from files are held within it: no machine can move
// further.
inline constexpr int32_t MaxVerfahrWeg = ModBereich::MaxVerfahrWeg;
// The laser spot sizes the drives page accepts, micrometres.
inline constexpr int32_t MinLaserPoint = ModBereich::LaserPoint.Min;
inline constexpr int32_t MaxLaserPoint = ModBereich::LaserPoint.Max;
// Above the length sensor Z keeps the setting height and this margin to the
// end of its travel, micrometres.
inline constexpr int32_t KorZAbstand = 20000;

using AchsArray = std::array<int32_t, 3>; // index 0 X, 1 Y, 2 Z
using XYArray = std::array<int32_t, 2>;   // index 0 X, 1 Y

// What the machine pages show for the current machine; filled by
// ClassMaschine::AnzeigeErmitteln, copied into the controls by the pages.
struct MaschAnzeige {
    QString InfoMaschFrsMenu;   // milling menu: two lines joined by ";"
    QString InfoMaschMasch;     // machine page: one line
    QString TextWkzKorEinstHoehe;
    QString TextKorVorsch;
    QString LabWkzAutMan;
    QString TextWkzRueckzug;    // whole millimetres
    std::array<QString, 3> TextKorPos;
    std::array<QString, 2> TextWkzWechsPos;
    std::array<QString, 2> TextParkPos;
    bool ButWkzKorMachenEna = false;
    std::array<QString, 3> LabRefStatus;
    std::array<QColor, 3> LabRefStatusFarbe;
    std::array<QString, 2> ButFrsMotAusgCap;
    QString ButInvPlsCap;
};

// The pages that show the current machine: the machine page first, then
// the positions, machine data, inputs/outputs and drives pages, each adding
// its receiver when it is created.
struct MaschSeitenHooks {
    ModDiverses::EmpfaengerListe<const MaschAnzeige&> MaschAnzeigen;
};
inline MaschSeitenHooks MaschSeiten;

class ClassMaschine {
public:
    // Builds machine number `nr` (0..4) with its defaults; reads no file and
    // sends nothing to the board.
    explicit ClassMaschine(int32_t nr);

    AchsArray Steigung{};      // lead, micrometres per motor revolution
    AchsArray VorschEil{};     // rapid feed, micrometres per second
    AchsArray FreqStart{};     // derived step frequencies, Hz
    AchsArray StepsUmdr{};     // motor steps per revolution
    AchsArray Beschleunig{};   // acceleration, sent to the board unchanged
    int32_t ComNr = 0;         // port number of old machine files (key "Com")
    AchsArray DrehRichtung{};  // 0 normal, 1 reversed
    XYArray WkzWechselPos{};   // tool-change position
    AchsArray WkzKorPos{};     // tool-length sensor X, Y and rapid Z
    AchsArray VorschRef{};     // homing feed
    AchsArray RefPosEcke{};    // 0 reference switch at 0, 1 at the far end
    int32_t FktBremsSchalter = 0;
    int32_t FktEndSchalter = 0;
    AchsArray VorschStart{};   // start feed
    AchsArray FreqRef{};
    AchsArray FreqEil{};
    int32_t FktRefSchalter = 0;
    int32_t FktWkzKorSchalter = 0; // 2: tool length set by hand
    int32_t FktFrsMotIstEinSchalter = 0;
    int32_t FktNotStopSchalter = 0;
    int32_t StartFrsMit = 0;   // 0 mouse, 1 cycle start, 2 external
    int32_t FktDrvAlarmSchalter = 0;
    int32_t WkzKorHoehe = 0;
    int32_t WkzKorAuto = 0;
    int32_t WkzKorMaxZPos = 0;
    int32_t WkzRueckzug = 0;   // tool safety distance
    int32_t DrehzPwmAnalog = 0;
    int32_t FktTuerStopSchalter = 0;
    int32_t FktDrehzOkSchalter = 0;
    int32_t FktInpSchalter = 0;
    int32_t FktStartStopSchalter = 0;
    std::shared_ptr<ClassMotor> CMotSaege;
    std::shared_ptr<ClassMotor> CMotFrs;
    std::shared_ptr<ClassMotor> CMotLaser;
    int32_t Nr = 0;
    QString mName;
    int32_t DrvNr = 0;         // index into ModMaschine::TreiberListe
    int32_t InvPls = 0;
    AchsArray PhasenStrom{};
    int32_t VorschKor = 0;
    QStringList ComListe;
    QString ComName;           // device name without the device folder
    int32_t StartLasMit = 0;
    AchsArray VerfahrWegMax{}; // travel of the axis
    XYArray ParkPos{};

    QString Name() const { return mName; }
    // Stores the name and puts it into the settings' machine-name list.
    void SetName(const QString& name);

    // Refreshes the machine pages; runs the axis checks, derives the Z top and
    // hands the display of the current machine to the machine pages.
    void DatenAnzeigen();
    // The values the machine pages show. `refOk` is the homed state of the
    // machine, `refAchse` the homed state per axis.
    MaschAnzeige AnzeigeErmitteln(bool refOk, const std::array<bool, 3>& refAchse) const;

    // Clamps the axis values to their ranges and derives the step
    // frequencies; the park, tool-change and probe positions are held within
    // the travel. Returns what was moved, one line each, as the user reads it.
    QStringList AchsDatenTesten();
    // True when the mask and the board's input bits have a bit in common.
    bool EingPegel(int32_t maske, int32_t eingBits) const;
    // Appends the machine's entries (then the changer's) to the dictionary.
    void DictErstellen(ModDiverses::Dictionary& d) const;
    void DictErstellen() const;
    // Reads the machine's entries (then the changer's) from the dictionary.
    void DictAuslesen(const ModDiverses::Dictionary& d);
    void DictAuslesen();
    // Sets every tool-length correction to 0 and saves the corrections.
    void WkzKorUngueltig();
    // Rebuilds ComListe from the device folder: the "ttyS" and "ttyUSB"
    // entries this user may read and write, in the folder's own order.
    void ComErmitteln();
    // The start mode of the current run.
    int32_t StartMit() const;
    // The usable travel of an axis.
    int32_t VerfahrWeg(int32_t achse) const;
    // The deepest measuring position of Z: above the sensor's setting height
    // and its margin, and at the top when there is no room; a sensor below
    // the reference leaves it at the end of the travel.
    int32_t WkzKorZMax() const;

    // Chooses the driver (0 none, 1 the maker's board): creates or drops the
    // driver object and derives the Z homing end and the Z top from it.
    void TreiberWaehlen(int32_t drvNr);
    // Derives the Z homing end from the driver and the Z top position
    // ModMaschine::M_ZPosOben from it.
    void ErmittleZRef();
};

}
