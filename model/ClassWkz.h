#pragma once
// One tool of the machine's tool table: type, size, feeds, speed and the
// machining presets that paths take unless they override them.
#include "core/Dictionary.h"
#include "core/EmpfaengerListe.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace ModClass {

class ClassMotor;

// What the tool pages show for one tool; filled by ClassWkz::AnzeigeErmitteln,
// copied into the controls by the pages.
struct WkzAnzeige {
    // The display changed a value of the tool (brought it into range or reset
    // it for its type); the tools are marked changed.
    bool WkzGeaendert = false;
    // tool table page
    int32_t ListFarbeZeile = 0;     // row whose lock cell is repainted
    bool CanvFarbTabNeu = false;    // repaint the colour table
    bool CanvFarbTabEna = false;
    QString TextWkzKor;
    bool ButReferenzEna = false;
    bool ButWkzKorMachenEna = false;
    bool ButWkzWechselPosEna = false;
    // tool data page
    bool CanvWkzDat = false;
    bool GrpTypEna = false;
    QString ButWkzTypCap;
    bool ButWkzTypEna = false;
    QString LabDurchmBreite;
    QString TextDatDurchm;
    bool TextDatDurchmEna = false;
    // Why the diameter field takes no typing, shown over the field and its
    // caption; empty where it does.
    QString TextDatDurchmTip;
    QString TextDatVorschXY;
    QString ButVorsZProzCap;
    bool ButVorsZProzEna = false;
    QString TextDatVorschZ;
    QString TextDatAnzSchneiden;
    bool TextDatAnzSchneidenEna = false;
    QString ButAnzSchneidenCap;
    bool ButAnzSchneidenEna = false;
    QString GrpDrehzCap;
    bool DrehzahlFehlt = false;     // the speed fields are marked faulty
    std::array<QString, 4> TextDatDrehz; // speed, drive maximum, drive minimum, percent
    int32_t SlideDrehz = 0;
    QString ButKuehlmittelCap;
    bool GrpEintauchEna = false;
    int32_t IndexButEintauch = 0;
    bool GrpNachbearbEna = false;
    QString ButNachBearbCap;
    bool GrpStichelEna = false;
    bool StichelGefuellt = false;   // the two graver controls below are valid
    QString TextDatSpitzenWinkel;
    bool ChkAusspitzen = false;
    QString TextVorgTiefe;
    QString TextVorgAbstech;
    QString TextVorgSchlichtZ;
    bool SchlichtXYEna = false;     // TextVorgSchlichtXY, LabCap(2), GrpSchlTyp
    QString TextVorgSchlichtXY;
    QString ButGanzSchlichtXYCap;
    bool GrpAbrundEna = false;
    QString TextVorgAussenRad;
    bool GrpFreifrsEna = false;
    int32_t IndexButEckeInnen = -1;
    bool GrpBuendigEna = false;
    int32_t IndexButBuendig = -1;
};

// The machine and project state that the tool display depends on.
struct WkzAnzeigeUmfeld {
    bool SpezFktWkz = false; // the project's fret board or guitar neck uses this tool
    bool DrvOk = false;      // controller connected
    bool RefOk = false;      // machine homed
    bool WkzKorMoeglich = false; // homed and a length sensor present: a length can be measured
};

class ClassWkz;

// What the tool display needs of the pages it fills: the tool table page and
// the tool data page each add their receiver when they are created.
struct WkzSeitenHooks {
    ModDiverses::EmpfaengerListe<const WkzAnzeige&, const ClassWkz&> WkzAnzeigen;
};
inline WkzSeitenHooks WkzSeiten;

class ClassWkz {
public:
    explicit ClassWkz(int32_t nr);
    // Equal in every value and bound to the same drive.
    bool operator==(const ClassWkz&) const = default;

    int32_t Ausspitzen = 0;
    std::shared_ptr<ClassMotor> CMot; // drive of the current machine that runs the tool
    int32_t DrehzUpm = 0;
    int32_t Eintauchen = 0;           // plunge 0..3
    int32_t Farbe = 0;                // colour number 0..25
    int32_t mKorrektur = 0;
    int32_t Kuehlmittel = 0;
    int32_t MotNr = 0;
    int32_t mWkzTyp = 0;
    int32_t Radius = 0;
    int32_t SpitzenWinkel = 0;
    bool Verwendet = false;
    int32_t VorgAbstechen = 0;
    int32_t VorgBuendig = 0;
    int32_t VorgEckeAbrunden = 0;
    int32_t VorgEckeInnen = 0;
    int32_t VorgEilTiefe = 0;
    int32_t VorgGanzSchlichtXY = 0;
    int32_t VorgNachBearb = 0;
    int32_t VorgSchlichtXY = 0;
    int32_t VorgSchlichtZ = 0;
    int32_t VorgTiefe = 0;
    int32_t VorschXY = 0;
    int32_t VorschZProz = 0;
    int32_t WkzNr = 0;
    int32_t AnzSchneiden = 0;
    bool Verriegelt = false;
    int32_t MaxPrjFrsTiefe = 0;

    // Z feed: VorschXY x VorschZProz / 100, at least 100.
    int32_t VorschZ() const;
    int32_t WkzTyp() const { return mWkzTyp; }
    // Stores the type and binds the drive of the current machine.
    void SetWkzTyp(int32_t typ);
    int32_t Korrektur() const { return mKorrektur; }
    // Stores the correction and marks the tool corrections changed.
    void SetKorrektur(int32_t wert);

    // Refills ModMaschine::AbstechTab with the pass levels from start to end.
    void AbstechTabBerechnen(int32_t endTiefe, int32_t startTiefe) const;
    // Shows the tool on the tool pages.
    void DatenAnzeigen();
    // Brings the tool's values into range for its type (marking the tools
    // changed when anything changes) and returns what the pages show.
    WkzAnzeige AnzeigeErmitteln(const WkzAnzeigeUmfeld& umfeld);
    // Reads a tool record; `satzNr` -1 is the tool-table form (with the lock
    // flag), 0 and above the project form of record `satzNr`. Each value is
    // read within its field's range, a replaced one's key noted for the
    // file's one message; `eigeneTabelle` for the tool table's own file.
    void DictAuslesen(const ModDiverses::Dictionary& d, int32_t satzNr, bool eigeneTabelle = false);
    // Writes the tool's record.
    void DictErstellen(ModDiverses::Dictionary& d) const;
    // Speed as whole percent of the drive's maximum.
    int32_t GetDrehzProz() const;
    // Speed clamped to the drive's range.
    int32_t GetDrehzUpm() const;
    // A cutting tool (cutter, graver, radius cutter, drill, saw, laser) on a
    // drive with a speed range whose speed (a laser's power) stands at 0 %,
    // as GetDrehzProz gives it to the run: the board would be told to turn
    // the spindle or fire the laser at 0 and the run would wait for ever.
    // Contours and tools on a drive without a speed range have no speed to
    // set.
    bool DrehzahlFehlt() const;
    // The tool's speed under the board's speed override (per cent of the
    // commanded speed, 100 none), held within the drive's range.
    int32_t DrehzUpmOverride(int32_t overrideProz) const;
    // The list name: number, short type name and diameter.
    QString Name() const;
    // Length of a perforation bridge for the project's perforation width code.
    int32_t PerforWeg(int32_t perforBreite) const;
    // Makes the tool the active tool: Z offset from the correction and the
    // project's material height, retract Z from the machine.
    void WkzAktivieren(int32_t materialHoehe) const;
    // Whether the other tool can replace this one.
    bool WkzKompatibel(const ClassWkz& anderes) const;
    // Feed per cutting edge (types 1..3) into the display record.
    void VorsSchneideErmitteln(WkzAnzeige& a) const;
    // Radius of a laser tool from the laser drive's focal point.
    int32_t LaserRadius() const;
};

// Creates the tool table of 51 tools (tool 0 with colour 25) in the registry.
void WkzTabelleErstellen();

}
