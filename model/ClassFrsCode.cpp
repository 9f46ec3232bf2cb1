#include "model/ClassFrsCode.h"

#include "app/ModContCls.h"
#include "core/ModMathe.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"
#include "model/ClassWkz.h"
#include "model/ClassNutzen.h"
#include "model/ClassPrj.h"

#include <QStringLiteral>

namespace ModClass {

using ModMathe::Wrap32;

void ClassFrsCode::Init()
{
    FrsDat.clear();
    PosIdx = 0;
}

void ClassFrsCode::SetPos(int32_t x, int32_t y, int32_t z, int32_t code)
{
    FrsDat.push_back({x, y, z, int16_t(code)});
}

int32_t ClassFrsCode::LastFrsDat() const
{
    return int32_t(FrsDat.size()) - 1;
}

void ClassFrsCode::DebAnzeigen() const
{
    for (size_t i = 0; i < FrsDat.size() && i <= 100; ++i)
        ModDiverses::DebSys(FrsDat[i].x, FrsDat[i].y, FrsDat[i].z, FrsDat[i].code);
}

void PosImLauf(const ClassNutzen* nutzen, const ClassPrj* prj, int64_t& x, int64_t& y)
{
    if (nutzen)
        nutzen->PosPrjToMasch(x, y, x, y);
    if (prj) {
        x += prj->MatPos[0];
        y += prj->MatPos[1];
    }
}

void ClassFrsCode::PosPrjToMasch(ModDiverses::PosGCodeStruct& pos) const
{
    int64_t x = pos.x, y = pos.y;
    PosImLauf(ModMaschine::CFrsNutzen.get(), ModMaschine::CFrsPrj.get(), x, y);
    pos.x = Wrap32(x);
    pos.y = Wrap32(y);
}

int32_t ClassFrsCode::DrvPos()
{
    if (PosIdx < 0 || PosIdx > LastFrsDat())
        return 0;

    // Everything the sending relies on must be there, or the run stops here
    // before a position goes out in the wrong place.
    const auto masch = ModContCls::CMas;
    const auto wkz = ModMaschine::CFrsWkz;
    const auto drv = ModMaschine::CDrv;
    if (!ModMaschine::CFrsNutzen || !ModMaschine::CFrsPrj || !masch || !wkz || !wkz->CMot || !drv
        || !ModMaschine::RS232().IstOffen())
        return -1;

    ModDiverses::PosGCodeStruct p = FrsDat[size_t(PosIdx)];
    ++PosIdx;

    if (p.x != PosNichtGesetzt && p.y != PosNichtGesetzt) {
        PosPrjToMasch(p);
        p.x = Wrap32(int64_t(p.x) + wkz->CMot->Offset[0]);
        p.y = Wrap32(int64_t(p.y) + wkz->CMot->Offset[1]);
    }
    if (p.z != PosNichtGesetzt) {
        if (masch->RefPosEcke[2] == 0)
            p.z = Wrap32(int64_t(p.z) + ModMaschine::OfsWkzKorZ);
        else
            p.z = Wrap32(int64_t(masch->VerfahrWeg(2)) - ModMaschine::OfsWkzKorZ - p.z);
    }

    if (p.code == 3 || p.code == 2) {
        // Laser on and off are command lines of the board; the driver writes
        // and counts them like every other line.
        return drv->ZeileSchreiben(p.code == 3 ? QStringLiteral(">E") : QStringLiteral(">A")) ? 1 : -1;
    }

    if (p.code != 0 && p.z != PosNichtGesetzt && p.z != 0 && ModMaschine::IstAufFixPos) {
        ModMaschine::SetDrvOk(false);
        ModDiverses::Msg(QStringLiteral("UUUps ! Zu früh gestartet !"), QStringLiteral("Störung !"),
                         ModDiverses::MsgOK);
        return -1;
    }
    return drv->Pos(p.x, p.y, p.z, p.code, true) ? 1 : -1;
}

}
