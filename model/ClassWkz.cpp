#include "model/ClassWkz.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "core/SatzFelder.h"
#include "core/Wertebereich.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassPrj.h"
#include "model/ClassWkzWechsler.h"

#include <algorithm>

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
    ModDiverses::WkzKorGeandert = true;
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

bool ClassWkz::DrehzahlFehlt() const
{
    // A laser at 0 % power is switched on at 0 as a spindle would be: the
    // run would stand at its first cut with nothing said.
    const bool schneidet = mWkzTyp >= 1 && mWkzTyp <= 6;
    return schneidet && CMot && CMot->DrehzMaxUpm >= 1 && GetDrehzProz() == 0;
}

int32_t ClassWkz::DrehzUpmOverride(int32_t overrideProz) const
{
    if (!CMot)
        return 0;
    const int64_t upm = int64_t(DrehzUpm) * overrideProz / 100;
    return CMot->GetUpm(int32_t(std::clamp<int64_t>(upm, INT32_MIN, INT32_MAX)));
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
    if (auto d = ModMaschine::CDrv)
        d->Vorschub(VorschXY, VorschZ());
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
    if (r != Radius)
        ModDiverses::WkzGeandert = true;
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

void ClassWkz::DictAuslesen(const ModDiverses::Dictionary& d, int32_t satzNr, bool eigeneTabelle)
{
    const ModDiverses::SatzFelder f(d, 'W', satzNr < 0 ? WkzNr : satzNr);
    // Values that index the pages' text lists and tables are checked: a value
    // outside its list takes the default.
    namespace B = ModBereich;
    auto wahl = [&](const char* key, const B::Bereich& b) { return f.Im(key, b); };
    SetWkzTyp(wahl("Typ", B::WkzTyp));
    // A tool in use holds every value its record gives within the range its
    // field on the tool page accepts; a value that is none, or lies beyond,
    // is replaced and its key noted. A key it lacks gives what it always
    // gave, a value of 0 is one not set yet (the program writes it for a tool
    // whose page was never shown, which sets it), and a tool without a type
    // keeps what the table holds for it, its lengths within the travel. A
    // project's records are read so too: the one taken goes into the table
    // and on to the board.
    const bool benutzt = mWkzTyp != 0;
    auto ungesetzt = [&](const char* key) {
        const auto w = f.Wert(key);
        return !w || ModBereich::GanzeZahl(*w) == 0;
    };
    // A tool without a type, or a value not set, holds 0 or a value of the
    // field's range all the same.
    auto wert = [&](const char* key, const B::Bereich& b, int32_t fehlt) {
        if (benutzt && !ungesetzt(key))
            return f.Im(key, b);
        return f.Wert(key) ? f.Im(key, B::OderUngesetzt(b)) : fehlt;
    };
    // The radius and the depths are lengths that nothing on a machine can
    // exceed: they are held within its travel before anything is computed
    // from them (a depth of two kilometres would ask for a table of a billion
    // passes). Pockets bound their rasters themselves. The tool table names
    // a length it held, of a tool with a type or without.
    auto laenge = [&](const char* key) { return f.Im(key, B::WkzLaenge); };
    // A laser's radius follows its drive's spot, set below. A tool in use,
    // the table's or a project's, has the radius the tool page takes.
    Radius = benutzt && mWkzTyp != 6 && !ungesetzt("Rad") ? f.Im("Rad", B::WkzRadius) : laenge("Rad");
    // Only a V-cutter's angle is one it mills with; another tool's record
    // holds 0 or an angle of the same range.
    SpitzenWinkel = mWkzTyp == 2 ? wert("SWi", B::SpitzenWinkel, 0)
                                 : (f.Wert("SWi") ? f.Im("SWi", B::OderUngesetzt(B::SpitzenWinkel)) : 0);
    Farbe = wahl("Frb", B::WkzFarbe);
    VorschXY = wert("VXY", B::WkzVorschXY, 0);
    VorschZProz = wert("VZP", B::VorschZProz, 100);
    DrehzUpm = wert("Drz", B::WkzDrehzahl, 0);
    Kuehlmittel = wahl("Sch", B::JaNein);
    VorgTiefe = laenge("VTi");
    VorgAbstechen = laenge("VAb");
    VorgEilTiefe = laenge("VET");
    VorgSchlichtXY = laenge("VSX");
    VorgSchlichtZ = laenge("VSZ");
    VorgEckeAbrunden = laenge("VEA");
    VorgEckeInnen = wahl("VEI", B::JaNein);
    VorgBuendig = wahl("VBu", B::JaNein);
    VorgGanzSchlichtXY = wahl("VGS", B::JaNein);
    Eintauchen = wahl("ETa", B::Eintauchen);
    Ausspitzen = wahl("ASp", B::WkzAusspitzen);
    AnzSchneiden = wert("AzS", B::AnzSchneiden, 1);
    // The lock is the table's own: only a record read for the table takes
    // it, but every record's is one of the two.
    wahl("Fix", B::JaNein);
    if (satzNr == -1)
        Verriegelt = f.Int("Fix", 0) != 0;

    // Post-processing: older records carry kind ("VNB") and direction ("VNR").
    if (const int32_t na = wahl("VNA", B::NachBearbDatei); f.Wert("VNA") && na != -1) {
        VorgNachBearb = na;
    } else {
        int32_t nb = f.Int("VNB", 0);
        if (f.Int("VNR", 0) > 0)
            nb += 2;
        VorgNachBearb = B::NachBearb.Enthaelt(nb) ? nb : B::NachBearb.Def;
        if (VorgNachBearb != nb)
            B::Notieren(f.Schluessel("VNB"));
    }

    // A laser's radius follows the laser drive's focal point. The table's
    // own file names a radius that differs from it; a project made on a
    // machine of another spot is only brought to this one's.
    if (mWkzTyp == 6) {
        const int32_t r = LaserRadius();
        if (eigeneTabelle && r != Radius)
            B::Notieren(f.Schluessel("Rad"));
        Radius = r;
    }
}

// ---- list name and display ----

QString ClassWkz::Name() const
{
    QString s = (QStringLiteral(" ") + QString::number(WkzNr)).right(2);
    s += u' ' + ModEingabe::TxtWkzBezKurz.value(mWkzTyp);
    if (mWkzTyp != 0)
        s += ModEingabe::Fmt2(ModMathe::Wrap32(int64_t(Radius) * 2));
    return s;
}

void ClassWkz::VorsSchneideErmitteln(WkzAnzeige& a) const
{
    if (mWkzTyp >= 1 && mWkzTyp <= 3) {
        // Feed per edge: feed per second over revolutions per second and edges.
        // Without a speed or an edge there is no feed per edge to show.
        if (DrehzUpm > 0 && AnzSchneiden > 0)
            a.TextDatAnzSchneiden = ModEingabe::Fmt3(ModMathe::TruncInt(double(VorschXY) / (double(DrehzUpm) / 60.0) / double(AnzSchneiden)));
        else
            a.TextDatAnzSchneiden.clear();
        a.TextDatAnzSchneidenEna = true;
        a.ButAnzSchneidenCap = QString::number(AnzSchneiden);
        a.ButAnzSchneidenEna = true;
    } else {
        a.TextDatAnzSchneiden.clear();
        a.TextDatAnzSchneidenEna = false;
        a.ButAnzSchneidenCap.clear();
        a.ButAnzSchneidenEna = false;
    }
}

WkzAnzeige ClassWkz::AnzeigeErmitteln(const WkzAnzeigeUmfeld& umfeld)
{
    using ModEingabe::Fmt1;
    // The edited values show every digit they hold, so that a field left
    // without typing stores what it held.
    using ModEingabe::Fmt2Genau;
    using ModEingabe::Sprache;
    WkzAnzeige a;
    bool geaendert = false;
    auto setze = [&geaendert](int32_t& feld, int32_t wert) {
        if (feld != wert) {
            feld = wert;
            geaendert = true;
        }
    };

    a.ListFarbeZeile = WkzNr;
    a.ButWkzTypCap = ModEingabe::TxtWkzBezLang.value(mWkzTyp);

    bool typWechsel = !umfeld.SpezFktWkz;
    bool durchm = true;
    bool farbe = false;
    bool stichel = false;
    bool zProz = true;
    bool schlicht = true;
    bool eintauch = true;
    bool nachb = true;
    a.LabDurchmBreite = Sprache(QStringLiteral("Durchm."), QStringLiteral("Diameter"));

    auto keineBearbeitung = [&] {
        zProz = false;
        eintauch = false;
        nachb = false;
        schlicht = false;
        stichel = false;
    };
    if (WkzNr == 0) {
        a.CanvWkzDat = false;
        a.GrpTypEna = false;
        typWechsel = false;
        keineBearbeitung();
        setze(Farbe, 25);
    } else {
        a.CanvWkzDat = true;
        a.GrpTypEna = true;
        switch (mWkzTyp) {
        case 1:
        case 3:
            break;
        case 2:
            stichel = true;
            break;
        case 4:
            zProz = false;
            eintauch = false;
            nachb = false;
            schlicht = false;
            setze(VorschZProz, 100);
            setze(VorgNachBearb, 0);
            break;
        case 5:
            eintauch = false;
            nachb = false;
            schlicht = false;
            setze(VorgNachBearb, 0);
            a.LabDurchmBreite = Sprache(QStringLiteral("Breite"), QStringLiteral("Width"));
            break;
        case 6:
            // A laser's width is its drive's focal point (the mean of its
            // width and height): set on the machine page, not typed here.
            durchm = false;
            a.TextDatDurchmTip =
                Sprache(QStringLiteral("Die Breite eines Lasers ist sein Brennpunkt (Mittel aus Breite und Höhe),\n"
                                       "einzustellen unter Maschine > Antriebe > Laser Brennpunkt."),
                        QStringLiteral("A laser's width is its focal point (the mean of width and height),\n"
                                       "set under Machine > Motors > Laser focal point."));
            zProz = false;
            eintauch = false;
            nachb = false;
            setze(VorschZProz, 100);
            setze(VorgNachBearb, 0);
            setze(Eintauchen, 0);
            break;
        default: // contour only
            a.CanvWkzDat = false;
            keineBearbeitung();
            if (mWkzTyp == 0) {
                setze(Farbe, 25);
                setze(VorgNachBearb, 0);
            }
            break;
        }
        if (mWkzTyp >= 1 && mWkzTyp <= 6) {
            farbe = true;
            a.CanvFarbTabNeu = true;
        }
    }

    VorsSchneideErmitteln(a);

    if (mWkzTyp == 6) {
        a.GrpDrehzCap = Sprache(QStringLiteral("Leistung"), QStringLiteral("Power"));
        setze(Radius, LaserRadius());
    } else {
        a.GrpDrehzCap = Sprache(QStringLiteral("Drehzahl"), QStringLiteral("Speed RPM"));
    }
    a.CanvFarbTabEna = farbe;
    a.ButKuehlmittelCap = ModEingabe::TxtEinAus.value(Kuehlmittel);

    if (mWkzTyp == 6) {
        const auto mas = ModContCls::CMas;
        if (mas && mas->CMotLaser) {
            const auto& lp = mas->CMotLaser->LaserPoint;
            const int32_t ra = ModMathe::TruncInt(lp[0] * 0.5);
            const int32_t rb = ModMathe::TruncInt(lp[1] * 0.5);
            if (Radius < std::min(ra, rb))
                setze(Radius, std::min(ra, rb));
            else if (Radius > std::max(ra, rb))
                setze(Radius, std::max(ra, rb));
        }
    } else {
        setze(Radius, ModBereich::WkzRadius.Begrenzt(Radius));
    }
    a.TextDatDurchm = Fmt2Genau(ModMathe::Wrap32(int64_t(Radius) * 2));

    setze(VorschXY, ModBereich::WkzVorschXY.Begrenzt(VorschXY));
    a.TextDatVorschXY = ModEingabe::Fmt1Genau(VorschXY);
    a.ButVorsZProzCap = QString::number(VorschZProz) + QStringLiteral(" %");
    a.TextDatVorschZ = Fmt1(VorschZ());

    int32_t dMin = 0;
    int32_t dMax = 0;
    if (CMot) {
        dMin = CMot->DrehzMinUpm;
        dMax = CMot->DrehzMaxUpm;
        setze(DrehzUpm, CMot->GetUpm(DrehzUpm));
    }
    a.TextDatDrehz = {QString::number(DrehzUpm), QString::number(dMax), QString::number(dMin),
                      QString::number(GetDrehzProz())};
    a.DrehzahlFehlt = DrehzahlFehlt();
    // Position of the speed in the drive's range, 100 at the minimum and 0 at
    // the maximum; a drive whose minimum equals its maximum stands at 100.
    a.SlideDrehz = ModMathe::Map(DrehzUpm, dMin, dMax, 100, 0);

    a.GrpEintauchEna = eintauch;
    a.IndexButEintauch = eintauch ? Eintauchen : 0;
    a.GrpNachbearbEna = nachb;
    a.ButNachBearbCap = ModEingabe::TxtNachBearb.value(VorgNachBearb);

    if (mWkzTyp == 2) {
        setze(SpitzenWinkel, ModBereich::SpitzenWinkel.Begrenzt(SpitzenWinkel));
        a.StichelGefuellt = true;
        a.TextDatSpitzenWinkel = QString::number(SpitzenWinkel);
        a.ChkAusspitzen = Ausspitzen != 0;
    }

    if (a.CanvWkzDat) {
        a.TextVorgTiefe = Fmt2Genau(VorgTiefe);
        a.TextVorgAbstech = Fmt2Genau(VorgAbstechen);
        a.TextVorgSchlichtZ = Fmt2Genau(VorgSchlichtZ);
    }
    a.SchlichtXYEna = schlicht;
    a.TextVorgSchlichtXY = schlicht ? Fmt2Genau(VorgSchlichtXY) : QString();
    a.GrpAbrundEna = schlicht;
    a.TextVorgAussenRad = schlicht ? Fmt2Genau(VorgEckeAbrunden) : QString();
    a.GrpFreifrsEna = schlicht;
    a.IndexButEckeInnen = schlicht ? VorgEckeInnen : -1;
    a.GrpBuendigEna = schlicht;
    a.IndexButBuendig = schlicht ? VorgBuendig : -1;
    a.ButGanzSchlichtXYCap = ModEingabe::TxtGanzSchlichtXY.value(VorgGanzSchlichtXY);

    a.TextWkzKor = Fmt2Genau(Korrektur());
    a.ButReferenzEna = umfeld.DrvOk;
    // Measuring needs the sensor as well: without one the probe would go
    // down until its travel ends.
    a.ButWkzKorMachenEna = umfeld.WkzKorMoeglich;
    a.ButWkzWechselPosEna = umfeld.RefOk;

    const auto ww = ModContCls::CWW;
    if ((ww && ww->WkzImMagazin(WkzNr) > 0) || Verriegelt) {
        typWechsel = false;
        durchm = false;
        stichel = false;
    }
    a.ButWkzTypEna = typWechsel;
    a.TextDatDurchmEna = durchm;
    a.GrpStichelEna = stichel;
    a.ButVorsZProzEna = zProz;

    // Whatever the display brought into range is saved with the tools; tool 0
    // has no record in the tool-table file.
    a.WkzGeaendert = geaendert && WkzNr != 0;
    if (a.WkzGeaendert)
        ModDiverses::WkzGeandert = true;
    return a;
}

void ClassWkz::DatenAnzeigen()
{
    // Brings the tool's values into range for its type; the tool pages copy the
    // record into their controls.
    WkzAnzeigeUmfeld u;
    u.DrvOk = ModMaschine::DrvOk;
    u.RefOk = ModMaschine::RefOk();
    u.WkzKorMoeglich = ModMaschine::WkzKorMoeglich();
    const WkzAnzeige a = AnzeigeErmitteln(u);
    WkzSeiten.WkzAnzeigen(a, *this);
    // Every change of a tool ends in this display; its speed, feed and type
    // decide findings of the project check, which must not wait for the next
    // project edit.
    PrjTesten();
}

}
