#pragma once
// One drive of the machine: spindle (0), saw (1) or laser (2), with its speed
// range and the conversions between revolutions per minute and percent.
#include "core/Dictionary.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace ModClass {

// What the drives page shows for one drive; filled by
// ClassMotor::AnzeigeErmitteln, copied into the controls by the page.
struct MotorAnzeige {
    QString GrpTestCap;               // "Test " / "Check " and the drive's name
    bool MotNrBekannt = false;        // drive number 0..2: the two fields below are valid
    bool GrpOffsetEna = false;
    bool GrpSaegeRichtEna = false;
    QString ButSaegeAchseCap;
    QString ButSaegeRichtCap;
    QString GrpDrehzahlCap;           // "Drehzahl" / "Speed RPM" or "Leistung" / "Power"
    std::array<QString, 2> LabDrzEinheit; // "1/min" or "%"
    bool ListEingEna = false;
    int32_t PageSaegeLaser = 0;       // panel 0 saw data, 1 laser data
    std::array<QString, 2> TextDatLaser; // laser spot sizes (laser only)
    QString ButKorTypCap;
    int32_t SlideMin = 0;
    int32_t SlideMax = 100;
    int32_t SlideValue = 0;
    std::array<QString, 2> TextSlidDrehz; // speed and percent beside the slider
    QString TextDrehzMaxUpm;
    QString TextDrehzMinUpm;
    QString TextDrehzMinProz;
    QString ButHochLaufDauerCap;
    QString ButPwmFreqCap;
    std::array<QString, 2> TextOfs;
    bool GrpDrehzahlEna = false;
};

// The drives page fills its controls from the drive shown; installed by the
// page while it lives, empty without it.
struct MotorSeitenHooks {
    std::function<void(const MotorAnzeige&)> MotorAnzeigen;
};
inline MotorSeitenHooks MotorSeiten;

class ClassMotor {
public:
    explicit ClassMotor(int32_t motNr);

    bool Vorhanden = false;
    int32_t DrehzMaxUpm = 0;
    int32_t DrehzMinUpm = 0;
    int32_t MotNr = 0;
    int32_t SaegeAchse = 0;    // 0 X, 1 Y
    int32_t SaegeRicht = 0;    // 0 minus, 1 plus
    int32_t HochlaufDauer = 0; // seconds
    int32_t PwmFreq = 0;       // kHz
    int32_t KorTyp = 0;        // 0 always required, 1 remains saved
    std::array<int32_t, 2> LaserPoint{}; // focal point width, height (micrometres)
    std::array<int32_t, 2> Offset{};     // tool point offset X, Y from the spindle

    // Shows the drive on the drives page.
    void DatenAnzeigen() const;
    // The values the drives page shows for this drive.
    MotorAnzeige AnzeigeErmitteln() const;

    // Speed for a percentage of the maximum, clamped to the range.
    int32_t GetProzUpm(int32_t proz) const;
    // Speed clamped to the range, as whole percent of the maximum.
    int32_t GetUpmProz(int32_t upm) const;
    // The minimum speed as whole percent of the maximum.
    int32_t GetMinDrehzProz() const;
    // Speed clamped to the range.
    int32_t GetUpm(int32_t upm) const;

    // Appends the drive's block to the machine-file dictionary.
    void DictErstellen(ModDiverses::Dictionary& d) const;
    void DictErstellen() const;
    // Reads the drive's block from the machine-file dictionary.
    void DictAuslesen(const ModDiverses::Dictionary& d);
    void DictAuslesen();
};

}
