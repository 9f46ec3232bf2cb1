#pragma once
// Shared module state and services: message box, file dictionaries, control
// strings and change tracking. Several subsystems contribute to this module;
// each keeps its part in its own section below.
#include "core/Dictionary.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QAbstractButton;
class QMessageBox;

namespace ModDiverses {

// ---- control strings (set by ModEingabe::SpracheText) ----
inline QString KeyStrCR;    // byte 13
inline QString KeyStrLF;    // byte 10
inline QString KeyStrESC;   // byte 27
inline QString KeyStrUp;    // byte 30
inline QString KeyStrDown;  // byte 31

// ---- message box ----
// The kind of a message box: chooses the buttons and their captions.
enum enMSG : int64_t {
    MsgOK = 1,          // one button "OK"
    MsgJaNein = 2,      // yes / no
    MsgUebernehmen = 3, // apply / keep
    MsgLoeschen = 4,    // delete / cancel
    MsgOKAbbruch = 5,   // OK / cancel
};

// True while a message box is open.
inline bool MsgBoxOffen = false;

// The one modal message box. Returns true when the action button was pressed.
bool Msg(const QString& message, const QString& title = QString(), enMSG kind = MsgOK,
         const QString& actionCaption = QString(), const QString& cancelCaption = QString());

// ---- texts, message box answerer, positions (texts and canvas widgets) ----
// A point in micrometres.
struct PosStruct {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const PosStruct&) const = default;
};

// The name of a path's cutter position: 1 outside, -1 inside, any other value
// on the contour; in the current language.
QString TxtFrsPos(int32_t position);

// Tests answer message boxes through this hook instead of a modal wait: when
// set, Msg builds the box as usual and hands it over; the answerer returns the
// button it "pressed", or nullptr for a box closed without a button.
using MsgAntwortFkt = std::function<QAbstractButton*(QMessageBox&)>;
inline MsgAntwortFkt MsgAntwort;

// ---- file dictionaries ----
inline Dictionary FileCfg;
inline Dictionary FilePrj;
inline Dictionary FileMas;
inline Dictionary FileWkz;
inline Dictionary FileWkzKor;
inline std::array<Dictionary, 3> FilePrjBak;

}
