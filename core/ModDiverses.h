#pragma once
// Shared module state and services: message box, file dictionaries, control
// strings and change tracking. Several subsystems contribute to this module;
// each keeps its part in its own section below.
#include "core/Dictionary.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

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

// ---- controller link and shutdown ----
// Work without a board: set by every connection test when no board is
// connected afterwards.
inline bool Demo = false;
// The program is closing: every wait for the board ends at its next pass.
inline bool KavelClose = false;

// ---- file dictionaries ----
inline Dictionary FileCfg;
inline Dictionary FilePrj;
inline Dictionary FileMas;
inline Dictionary FileWkz;
inline Dictionary FileWkzKor;
inline std::array<Dictionary, 3> FilePrjBak;

}
