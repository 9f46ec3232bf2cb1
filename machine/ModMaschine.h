#pragma once
// Module state of the machine: the driver of the current machine, the machine
// state shared by the milling run and the pages, and the text lists of the
// machine pages. The controller link adds its own state in a section of its own.
#include "core/Dictionary.h"
#include "core/ModMaschineText.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class InterfaceDRV;
namespace ModClass {
class ClassWkz;
}

namespace ModMaschine {

// ---- machine model: driver, run tool and derived positions ----

// The driver object of the current machine; empty unless the machine uses the
// maker's board (driver number 1) and the controller link has registered its
// factory below.
inline std::shared_ptr<InterfaceDRV> CDrv;
// Creates the driver of the maker's board. Filled by the controller link; while
// it is empty no driver object is created.
inline std::function<std::shared_ptr<InterfaceDRV>()> TreiberErstellen;
// Replaces the live input-level object of the controller link; called whenever
// a machine is constructed. Filled by the controller link.
inline std::function<void()> EingNeu;

// The tool of the milling run; empty outside a run.
inline std::shared_ptr<ModClass::ClassWkz> CFrsWkz;
// Drive (0 spindle, 1 saw, 2 laser) and number of the tool that the milling
// run's tool change last put in use; kept in the machine file.
inline int32_t M_LetzterMotor = 0;
inline int32_t M_LetztesWkz = 0;
// The drive (ClassMotor::MotNr) whose set-up was last sent to the board with
// FrsMotor; -1 at start, after the link went down and while a send is open.
inline int32_t FrsMotGesendet = -1;
// The Z position treated as the top; derived from the machine's Z homing end.
inline int32_t M_ZPosOben = 0;
// Retract Z and Z offset of the active tool, set by the tool activation.
inline int32_t M_RueckzugZ = 0;
inline int32_t OfsWkzKorZ = 0;
// The machine position X, Y, Z last reported by the board, micrometres.
inline std::array<int32_t, 3> M_Pos{};
// Hand operation is on (the machine is released for jogging).
inline bool H_HandFreigabe = false;
// Z levels of the depth passes. Each thread has its own, like ClsFrsDat.
inline thread_local std::vector<int32_t> AbstechTab;

// ---- serial devices ----

// The device folder that the port list scans and ports are opened in
// ("/dev/"); tests point it at a folder of their own. Ends with "/".
inline QString DevOrdner = QStringLiteral("/dev/");
// The environment variable that names another device folder, so the board
// simulator's link can stand in for a board without root rights.
inline constexpr const char* DevOrdnerVariable = "KAVEL_DEVDIR";
// Takes the device folder from KAVEL_DEVDIR when it is set and not empty
// (a missing final "/" is added); otherwise the folder stays as it is.
void DevOrdnerAusUmgebung();
// True when a port name is a bare device name inside the device folder: not
// empty, no "/", no "..", so a machine file cannot name another path, and
// only printable characters: no control or format character, no separator of
// any kind (the plain blank included), nothing unassigned or private. The
// port scan, the port field and the opener all take a name through this.
bool PortNameGueltig(const QString& name);
// The full path of a port name inside the device folder, or an empty text when
// the name is not a valid device name.
QString PortPfad(const QString& name);

// ---- magazine station status ----

// The status of one magazine station as the loading page shows it.
struct structWwStatus {
    int32_t Eintrag = 0;    // 1 tool can be entered, 2 tool can be removed
    int32_t Wechsel = 0;    // 1 tool can be put back, 2 tool can be fetched
    int32_t Abweichung = 0; // 1 the entry no longer matches the tool table
};

// ---- text lists of the current language ----

// Input functions: normal, inverted, not present.
QStringList TxtSchalterFkt();
// Speed output kinds.
QStringList TxtDrehzPwmAnalog();
// Step-pulse polarity.
QStringList TxtInvPls();
// Axis of the saw cut.
QStringList TxtSaegeAchse();
// Allowed sawing direction.
QStringList TxtSaegeRicht();
// Jog feed levels 0 to 3 of the teach-in panel.
QStringList TxtHandVorsch();
// Jog step widths 0 to 5 in millimetres, the same in both languages; six
// empty texts until the machine page opens.
inline QStringList TxtHandSchrittw = QStringList(6);

}
