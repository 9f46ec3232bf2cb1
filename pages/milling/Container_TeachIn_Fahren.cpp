// Jogging of the teach-in panel: one step of the chosen width, the increments
// of a continuous jog, step width and feed level, and the teach area in which
// the project's zero point may be taught.
#include "pages/milling/Container_TeachIn.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/ClassStdButton.h"
#include "core/ModMathe.h"
#include "machine/ClassMaschine.h"
#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassPrj.h"
#include "pages/milling/Container_Fraesen.h"

int32_t Container_TeachIn::JogZiele(const QString& name, int32_t d, std::array<int32_t, 3>& ziel)
{
    const auto masch = ModContCls::CMas;
    int32_t achsen = 0;
    for (size_t i = 0; i < 3; ++i) {
        const QChar c = name.size() > qsizetype(i + 1) ? name[qsizetype(i + 1)] : QChar('0');
        if (c != QLatin1Char('+') && c != QLatin1Char('-')) {
            ziel[i] = PosNichtGesetzt;
            continue;
        }
        const int64_t z = int64_t(ModMaschine::M_LetztPos[i]) + (c == QLatin1Char('+') ? int64_t(d) : -int64_t(d));
        if (ModMaschine::M_RefOk[i] && masch)
            ziel[i] = int32_t(std::clamp<int64_t>(z, 0, masch->VerfahrWegMax[i]));
        else
            ziel[i] = ModMathe::Wrap32(z);
        ++achsen;
    }
    return achsen;
}

void Container_TeachIn::H_TeachPosMove(const QString& name)
{
    using namespace ModMaschine;
    const auto drv = CDrv;
    const auto masch = ModContCls::CMas;
    // Without a driver (a machine that is not on the board) a jog does nothing.
    if (!drv || !masch)
        return;
    if (BefImPuffer >= 4)
        return;
    const int32_t stufe = ModMathe::MinInt(H_HandVorschWahl, 2);
    const double f = VorschFaktor[size_t(std::clamp(stufe, 0, 2))];
    const int32_t d = ModMathe::TruncInt(f * 200.0);
    std::array<int32_t, 3> ziel{};
    const int32_t achsen = JogZiele(name, d, ziel);
    const int32_t xy = ModMathe::TruncInt(f * double(masch->VorschStart[0]));
    const int32_t z = ModMathe::TruncInt(f * double(masch->VorschStart[1]));
    if (achsen == 1)
        drv->Vorschub(xy, z);
    else
        drv->Vorschub(ModMathe::Wrap32(int64_t(xy) * 141 / 100), ModMathe::Wrap32(int64_t(z) * 141 / 100));
    if (!drv->Pos(ziel[0], ziel[1], ziel[2], 0, true))
        MaschStatus(MasAlarm);
}

void Container_TeachIn::H_TeachPosTippen(const QString& name)
{
    using namespace ModMaschine;
    const auto drv = CDrv;
    const auto masch = ModContCls::CMas;
    if (!drv || !masch)
        return;
    int32_t eil = 1;
    if (H_HandVorschWahl >= 0 && H_HandVorschWahl <= 2) {
        const double f = VorschFaktor[size_t(H_HandVorschWahl)];
        drv->Vorschub(ModMathe::TruncInt(f * double(masch->VorschStart[0])),
                      ModMathe::TruncInt(f * double(masch->VorschStart[1])));
        eil = 0;
    }
    const int32_t d = H_HandSchrittw[size_t(std::clamp(H_HandSchrittwWahl, 0, 5))];
    std::array<int32_t, 3> ziel{};
    JogZiele(name, d, ziel);
    if (drv->Pos(ziel[0], ziel[1], ziel[2], eil, false))
        drv->WarteBisMaschSteht();
    else
        MaschStatus(MasAlarm);
}

void Container_TeachIn::H_TeachParameter(const QString& name)
{
    if (name == QLatin1String("S+")) {
        if (H_HandSchrittwWahl < int32_t(H_HandSchrittw.size()) - 1) {
            ++H_HandSchrittwWahl;
            DatenAnzeigen();
        }
    } else if (name == QLatin1String("S-")) {
        if (H_HandSchrittwWahl >= 1) {
            --H_HandSchrittwWahl;
            DatenAnzeigen();
        }
    } else if (name.size() == 2 && name[0] == QLatin1Char('V') && name[1] >= QLatin1Char('1') &&
               name[1] <= QLatin1Char('4')) {
        H_HandVorschWahl = name[1].digitValue() - 1;
        DatenAnzeigen();
    }
}

void Container_TeachIn::TeachBereichBerechnen(bool test)
{
    const auto prj = ModContCls::CPrj;
    const auto masch = ModContCls::CMas;
    if (prj && masch) {
        const ModDiverses::PosStruct p = prj->NullpNutzPos(-1);
        const int32_t x1 = p.x;
        const int32_t y1 = p.y;
        const int32_t x2 = ModMathe::Wrap32(int64_t(p.x) - prj->GesMat[0] + masch->VerfahrWeg(0));
        const int32_t y2 = ModMathe::Wrap32(int64_t(p.y) - prj->GesMat[1] + masch->VerfahrWeg(1));
        TeachPosRahmen = {x1, y1, x2, y2, ModMathe::Wrap32(int64_t(x2) - x1), ModMathe::Wrap32(int64_t(y2) - y1)};
        TeachMatOfs = p;
    }
    if (test) {
        TeachPosTesten();
    } else {
        TeachPosXok = 0;
        TeachPosYok = 0;
        CanvTeachPosRefresh();
    }
}

void Container_TeachIn::TeachPosTesten()
{
    const int32_t x = ModMaschine::M_Pos[0];
    const int32_t y = ModMaschine::M_Pos[1];
    const auto& r = TeachPosRahmen;
    TeachPosXok = x < r[0] ? -1 : (x > r[2] ? 1 : 0);
    TeachPosYok = y < r[1] ? -1 : (y > r[3] ? 1 : 0);
    if (TeachPosXok == 0 && TeachPosYok == 0) {
        TeachMatPos = {ModMathe::Wrap32(int64_t(x) - TeachMatOfs.x), ModMathe::Wrap32(int64_t(y) - TeachMatOfs.y)};
        NullpPosOk = true;
    } else {
        NullpPosOk = false;
    }
    if (auto* f = ModContCls::ContFraesen)
        Kavel::Seiten::Rufen(f->Seiten.NullpPosOkEnable, NullpPosOk);
    CanvTeachPosRefresh();
}
