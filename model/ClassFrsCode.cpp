#include "model/ClassFrsCode.h"

#include "app/ModContCls.h"
#include "core/ModMathe.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"
#include "model/ClassNutzen.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"

#include <QStringLiteral>
#include <algorithm>
#include <iterator>

namespace ModClass {

using ModMathe::Wrap32;

void ClassFrsCode::Init()
{
    FrsDat.clear();
    Marken.clear();
    PosIdx = 0;
    Spiegel = {};
}

void ClassFrsCode::Markieren(int32_t was)
{
    Marken.push_back({int32_t(FrsDat.size()), was});
}

int32_t ClassFrsCode::Markiert(size_t idx) const
{
    // The marks stand in the order of their first records: the last one
    // at or before idx. A check asks this for every record it judges.
    const auto nach = std::upper_bound(Marken.begin(), Marken.end(), idx,
                                       [](size_t i, const auto& m) { return i < size_t(m.first); });
    return nach == Marken.begin() ? -1 : std::prev(nach)->second;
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

void PosImLauf(const ClassNutzen* nutzen, const ClassPrj* prj, const ClassMotor* mot, const SaegeSpiegel& spiegel,
               int64_t& x, int64_t& y)
{
    if (spiegel.achse == 0)
        x = spiegel.summe - x;
    else if (spiegel.achse == 1)
        y = spiegel.summe - y;
    if (nutzen)
        nutzen->PosPrjToMasch(x, y, x, y);
    if (prj) {
        x += prj->MatPos[0];
        y += prj->MatPos[1];
    }
    if (mot) {
        x += mot->Offset[0];
        y += mot->Offset[1];
    }
}

bool ImVerfahrweg(const ClassMaschine& mas, int32_t achse, int64_t pos)
{
    return pos >= 0 && pos <= int64_t(mas.VerfahrWeg(achse));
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
        int64_t x = p.x, y = p.y;
        PosImLauf(ModMaschine::CFrsNutzen.get(), ModMaschine::CFrsPrj.get(), wkz->CMot.get(), Spiegel, x, y);
        // The last guard before the wire: whatever a check missed, no
        // position beyond the travel leaves for the board.
        for (int32_t a = 0; a < 2; ++a)
            if (!ImVerfahrweg(*masch, a, a == 0 ? x : y)) {
                LetztVerweigert = {x, y, a, Markiert(size_t(PosIdx - 1))};
                return -2;
            }
        p.x = Wrap32(x);
        p.y = Wrap32(y);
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
