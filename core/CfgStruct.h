#pragma once
#include <QString>
#include <cstdint>

// The settings record: program-wide choices that survive a restart.
// One instance lives in ModContCls::Cfg; the settings file reader fills it.
// Fields keep the declaration order of the settings file.
struct CfgStruct {
    int32_t Spr = 0;   // language: 0 German, 1 English
};
