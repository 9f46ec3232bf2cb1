#include "model/ClassWkz.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "machine/ModMaschine.h"
#include "model/ClassWkzWechsler.h"

#include <cmath>

namespace ModClass {

ClassWkz::ClassWkz(int32_t nr)
    : WkzNr(nr)
{
}

void WkzTabelleErstellen()
{
    for (int i = 0; i < int(ModContCls::ClsWkz.size()); ++i)
        ModContCls::ClsWkz[size_t(i)] = std::make_shared<ClassWkz>(i);
    ModContCls::ClsWkz[0]->Farbe = 25;
}

int32_t ClassWkz::VorschZ() const
{
    const int32_t z = ModMathe::TruncInt(double(int64_t(VorschXY) * VorschZProz) / 100.0);
    return std::max(z, 100);
}

void ClassWkz::SetWkzTyp(int32_t typ)
{
    mWkzTyp = typ;
    const auto mas = ModContCls::CMas;
    if (typ == 5) {
        MotNr = 1;
        CMot = mas ? mas->CMotSaege : nullptr;
    } else if (typ == 6) {
        MotNr = 2;
        CMot = mas ? mas->CMotLaser : nullptr;
    } else {
        MotNr = 0;
        CMot = mas ? mas->CMotFrs : nullptr;
    }
}

void ClassWkz::SetKorrektur(int32_t wert)
{
    mKorrektur = wert;
}

void ClassWkz::AbstechTabBerechnen(int32_t endTiefe, int32_t startTiefe) const
{
    auto& tab = ModMaschine::AbstechTab;
    tab.clear();
    tab.push_back(startTiefe);
    const int32_t schlicht = VorgSchlichtZ >= 1 ? endTiefe - VorgSchlichtZ : endTiefe;
    const int64_t weg = int64_t(schlicht) - startTiefe;
    if (VorgAbstechen > 0 && weg > 0) {
        const int64_t n = (weg + VorgAbstechen - 1) / VorgAbstechen;
        for (int64_t i = 1; i < n; ++i)
            tab.push_back(int32_t(startTiefe + weg * i / n));
    }
    if (VorgSchlichtZ >= 1)
        tab.push_back(schlicht);
    tab.push_back(endTiefe);
}

int32_t ClassWkz::GetDrehzProz() const
{
    return CMot ? CMot->GetUpmProz(DrehzUpm) : 0;
}

int32_t ClassWkz::GetDrehzUpm() const
{
    return CMot ? CMot->GetUpm(DrehzUpm) : 0;
}

int32_t ClassWkz::PerforWeg(int32_t perforBreite) const
{
    switch (perforBreite) {
    case 0:
        return ModMathe::Wrap32(int64_t(Radius) * 3);
    case 1:
        return ModMathe::TruncInt(3.5 * Radius);
    case 2:
        return ModMathe::Wrap32(int64_t(Radius) * 4);
    case 3:
        return 500;
    case 4:
        return 1000;
    case 5:
        return 1500;
    case 6:
        return 2000;
    default:
        return 0;
    }
}

void ClassWkz::WkzAktivieren(int32_t materialHoehe) const
{
    ModMaschine::OfsWkzKorZ = ModMathe::Wrap32(int64_t(Korrektur()) - materialHoehe);
    if (mWkzTyp == 6) {
        ModMaschine::M_RueckzugZ = 0;
    } else {
        const auto mas = ModContCls::CMas;
        ModMaschine::M_RueckzugZ = mas ? -mas->WkzRueckzug : 0;
    }
}

bool ClassWkz::WkzKompatibel(const ClassWkz& anderes) const
{
    if (mWkzTyp != anderes.mWkzTyp)
        return false;
    if (mWkzTyp == 2)
        return SpitzenWinkel == anderes.SpitzenWinkel && Radius == anderes.Radius;
    if (mWkzTyp == 6)
        return true;
    return Radius == anderes.Radius;
}

int32_t ClassWkz::LaserRadius() const
{
    const auto mas = ModContCls::CMas;
    if (!mas || !mas->CMotLaser)
        return Radius;
    const auto& lp = mas->CMotLaser->LaserPoint;
    const int32_t klein = std::min(lp[0], lp[1]);
    const int32_t gross = std::max(lp[0], lp[1]);
    const int32_t r = ModMathe::TruncInt((double(klein) + double(gross)) * 0.25);
    return r;
}

void ClassWkz::DictErstellen(ModDiverses::Dictionary& d) const
{
    const QString n = QString::number(WkzNr);
    const QString p = QStringLiteral("W") + n + u'_';
    d.set(QStringLiteral("Wkz_Anf_") + n, "---");
    d.set(p + "Typ", mWkzTyp);
    d.set(p + "Rad", Radius);
    d.set(p + "SWi", SpitzenWinkel);
    d.set(p + "Frb", Farbe);
    d.set(p + "VXY", VorschXY);
    d.set(p + "Drz", DrehzUpm);
    d.set(p + "VZP", VorschZProz);
    d.set(p + "Sch", Kuehlmittel);
    d.set(p + "VTi", VorgTiefe);
    d.set(p + "VAb", VorgAbstechen);
    d.set(p + "VET", VorgEilTiefe);
    d.set(p + "VSX", VorgSchlichtXY);
    d.set(p + "VSZ", VorgSchlichtZ);
    d.set(p + "VEA", VorgEckeAbrunden);
    d.set(p + "VEI", VorgEckeInnen);
    d.set(p + "VBu", VorgBuendig);
    d.set(p + "VGS", VorgGanzSchlichtXY);
    d.set(p + "ETa", Eintauchen);
    d.set(p + "ASp", Ausspitzen);
    d.set(p + "VNA", VorgNachBearb);
    d.set(p + "AzS", AnzSchneiden);
    d.set(p + "Fix", Verriegelt);
    d.set(QStringLiteral("Wkz_End_") + n, "---");
}

void ClassWkz::DictAuslesen(const ModDiverses::Dictionary& d, int32_t satzNr)
{
    using ModMaschine::LeseIntBereich;
    const QString p = QStringLiteral("W") + QString::number(satzNr < 0 ? WkzNr : satzNr) + u'_';
    // Values that index the pages' text lists and tables are checked: a value
    // outside its list takes the default.
    SetWkzTyp(LeseIntBereich(d, p + "Typ", 0, 0, 6));
    Radius = d.intValue(p + "Rad", 0);
    SpitzenWinkel = d.intValue(p + "SWi", 0);
    Farbe = LeseIntBereich(d, p + "Frb", 0, 0, 25);
    VorschXY = d.intValue(p + "VXY", 0);
    VorschZProz = d.intValue(p + "VZP", 100);
    DrehzUpm = d.intValue(p + "Drz", 0);
    Kuehlmittel = LeseIntBereich(d, p + "Sch", 0, 0, 1);
    VorgTiefe = d.intValue(p + "VTi", 0);
    VorgAbstechen = d.intValue(p + "VAb", 0);
    VorgEilTiefe = d.intValue(p + "VET", 0);
    VorgSchlichtXY = d.intValue(p + "VSX", 0);
    VorgSchlichtZ = d.intValue(p + "VSZ", 0);
    VorgEckeAbrunden = d.intValue(p + "VEA", 0);
    VorgEckeInnen = d.intValue(p + "VEI", 0);
    VorgBuendig = d.intValue(p + "VBu", 0);
    VorgGanzSchlichtXY = LeseIntBereich(d, p + "VGS", 0, 0, 1);
    Eintauchen = LeseIntBereich(d, p + "ETa", 0, 0, 3);
    Ausspitzen = d.intValue(p + "ASp", 0);
    AnzSchneiden = d.intValue(p + "AzS", 1);
    if (satzNr == -1)
        Verriegelt = d.intValue(p + "Fix", 0) != 0;

    // Post-processing: older records carry kind ("VNB") and direction ("VNR").
    int32_t nb = d.intValue(p + "VNA", -1);
    if (nb == -1) {
        nb = d.intValue(p + "VNB", 0);
        if (d.intValue(p + "VNR", 0) > 0)
            nb += 2;
    }
    VorgNachBearb = (nb < 0 || nb > 4) ? 0 : nb;

    if (mWkzTyp == 6) {
        Radius = LaserRadius();
    }
}

}
