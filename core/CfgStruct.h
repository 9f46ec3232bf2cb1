#pragma once
#include <QString>
#include <cstdint>

// The settings record: program-wide choices that survive a restart.
// One instance lives in ModContCls::Cfg; the settings file reader fills it.
// Every field is zero until the settings are loaded.
struct CfgStruct {
    int32_t FbA = 0;      // carried from file to file
    bool GSp = false;     // carried from file to file
    bool HoA = false;     // carried from file to file
    int32_t IAl = 0;      // import resolution, micrometres (file page)
    int32_t PBr = 0;      // perforation width of a new project
    int32_t Spr = 0;      // language: 0 German, 1 English
    bool NuA = false;     // set at every load; teach-position display
    int32_t TaA = 0;      // pocket display 0..2
    int32_t WiL = 0;      // main window left edge
    int32_t WiT = 0;      // main window top edge
    int32_t WiW = 0;      // main window width
    int32_t WiH = 0;      // main window height
    int32_t MRa = 0;      // material margin of imports, micrometres
    bool PeA = false;     // carried from file to file
    int32_t ASv = 0;      // carried from file to file
    int32_t LMN = 0;      // current machine 0..4
    int32_t MxL = 0;      // maximum line length for dividing lines, mm
    int32_t FRa = 0;      // snap radius of the import, micrometres
    int32_t SPo = 0;      // start-position option of the import
    int32_t ZSN = 0;      // carried from file to file
    int32_t VRi = 0;      // preset direction of imported paths
    int32_t Win = 0;      // window state: 0 normal, 1 minimised, 2 maximised
    bool DrE = false;     // file page's "rotation allowed"
    int32_t FPA = 0;      // tool-path display 0..2
    int32_t KpT = 0;      // copy page's copy type
    bool KpG = false;     // copy page's "all groups"
    int32_t NFB = 0;      // tool paths on nesting copies 0..2
    int32_t Key = 0;      // jog input: 0 keyboard, 1 keypad
    bool EiA = false;     // show rapid traverses
};
