#pragma once
// The state of the controller link as at program start, between tests.
#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModDiverses_Lauf.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassEing.h"
#include "machine/ModMaschine_Link.h"

#include <memory>

inline void LinkZustandZuruecksetzen()
{
    using namespace ModMaschine;
    WatchdogStop();
    BefImPuffer = 0;
    RsEmpfang = 0;
    FehlerText.clear();
    AlarmText.clear();
    M_LetztPos = {0, 0, 0};
    M_LetztPosUnbekannt = {true, true, true};
    M_Pos = {0, 0, 0};
    M_RefOk = {false, false, false};
    IstAufFixPos = false;
    LaufFehler = false;
    mMaschineLaeuft = false;
    mMaschStatus = 0;
    LetztMaschStatus = 0;
    DrvOk = false;
    mRefOk = false;
    KorPos = 0;
    OverrideDrehzProz = 100;
    OverrideVorschProz = 100;
    LattePanda = 0;
    LetztParkNr = 0;
    ParkZumEnde = false;
    ModDiverses::LaufAktiv(false);
    ParkTi = 0;
    F_Status = 0;
    CEing = std::make_shared<ModClass::ClassEing>();
    ModDiverses::KavelClose = false;
    ModContCls::ProtokollDat.clear();
    ModContCls::ProtokollStat.clear();
    ModClass::ClassCncKavel::EmpfangZuruecksetzen();
}
