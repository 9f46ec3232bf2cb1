// Tool-changer sequences: putting the spindle's tool back into its station,
// fetching a tool, and the lid and clamp they switch.
#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "machine/ClassEing.h"
#include "machine/ClassMaschine.h"
#include "machine/InterfaceDRV.h"
#include "machine/LinkSeiten.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"
#include "model/ClassWkzWechsler.h"

namespace ModMaschine {

namespace {
int32_t Eingang(int32_t i)
{
    auto e = CEing;
    return e ? e->Input(i) : 0;
}
}

bool WwDeckel(int32_t v)
{
    auto d = CDrv;
    if (!d)
        return false;
    if ((v == 1 && Eingang(2) == 1) || (v == 0 && Eingang(1) == 1))
        return true;
    if (!d->Ausgaenge(1, v))
        return false;
    const double frist = MikroSek() + 3000000.0;
    // The end positions change only with an input report: each wait sleeps
    // until data comes or the time is up.
    Warter warter;
    // Leave the old end position ...
    for (;;) {
        EventsMSek(50);
        const double jetzt = warter.Jetzt();
        RS232().Poll();
        if ((v == 1 && Eingang(1) == 0) || (v != 1 && Eingang(2) == 0))
            break;
        if (jetzt > warter.Grenze(frist) || ModDiverses::KavelClose)
            return false;
        warter.Schlafen(warter.Grenze(frist) + 1.0);
    }
    // ... and reach the new one.
    for (;;) {
        EventsMSek(50);
        const double jetzt = warter.Jetzt();
        RS232().Poll();
        if ((v == 1 && Eingang(2) == 1) || (v != 1 && Eingang(1) == 1)) {
            PauseMSek(200);
            return true;
        }
        if (jetzt > warter.Grenze(frist) || ModDiverses::KavelClose)
            return false;
        warter.Schlafen(warter.Grenze(frist) + 1.0);
    }
}

bool M_WwDeckel(int32_t v)
{
    if (BefehlGesperrt())
        return false;
    const bool linkOk = DrvOk;
    if (WwDeckel(v))
        return true;
    // A link lost meanwhile (an unanswered output command among it) has told
    // the user already.
    if (linkOk && !DrvOk)
        return false;
    LinkMeldung(ModEingabe::Sprache(QStringLiteral("Deckel klemmt !"), QStringLiteral("Lid jammed !")),
                QStringLiteral("Alarm !"));
    return false;
}

bool M_WwKlemmung(int32_t v)
{
    auto d = CDrv;
    if (!d || !d->Ausgaenge(3, v))
        return false;
    PauseMSek(200);
    return true;
}

namespace {
bool Bewegen(int32_t x, int32_t y, int32_t z, int32_t mode)
{
    auto d = CDrv;
    return d && d->Pos(x, y, z, mode, false);
}

// One station's change as the magazine lies: the spindle comes in along the
// entry axis (X for a row along Y, Y for a row along X) from the bound in
// front of the magazine, across the row only at that bound.
struct WwWeg {
    int32_t achse = 0;    // entry axis: 0 X, 1 Y
    int32_t grenze = 0;   // the bound in front of the magazine on it
    int32_t reihe = 0;    // the station's place along the row
    int32_t station = 0;  // the station's place on the entry axis
    int32_t anfahren = 0; // in front of the station on the entry axis (sideways)
};

WwWeg Weg(ModClass::ClassWkzWechsler& w, const ModClass::ClassMaschine& m, int32_t s)
{
    WwWeg g;
    g.achse = w.AchseEinfahren != 0 ? 1 : 0;
    g.grenze = m.VerfahrWeg(g.achse);
    g.reihe = w.WW_PosStat(s);
    g.station = g.achse == 0 ? w.PosStationEcke.x : w.PosStationEcke.y;
    g.anfahren = w.PosAnfahrenXY;
    return g;
}

// A move to `ein` on the entry axis and `quer` along the row; either may be
// left where it is.
bool Fahren(const WwWeg& g, int32_t ein, int32_t quer, int32_t mode)
{
    return g.achse == 0 ? Bewegen(ein, quer, PosNichtGesetzt, mode) : Bewegen(quer, ein, PosNichtGesetzt, mode);
}

bool Hoehe(int32_t z, int32_t mode) { return Bewegen(PosNichtGesetzt, PosNichtGesetzt, z, mode); }

// What a change switched open, for closing it when the change cannot go on.
struct Geoeffnet {
    bool deckel = false;
    bool klemme = false;
};

// A change that stopped half way closes what it opened, silently (its
// failure is told once, by whatever failed): Z up first, so that the clamp
// never closes on the tool in its station, then the clamp, then the spindle
// out along the entry axis, and the lid only with the spindle in front of it.
void Schliessen(const Geoeffnet& offen, const WwWeg& g)
{
    if ((!offen.deckel && !offen.klemme) || !M_NachOben())
        return;
    if (offen.klemme && !M_WwKlemmung(0))
        return;
    if (!offen.deckel)
        return;
    if (M_Pos[size_t(g.achse)] > g.grenze
        && (!Fahren(g, g.grenze, PosNichtGesetzt, 1) || !M_WarteBisMaschSteht()))
        return;
    // A jammed lid may stand closed with its output on: that goes off too.
    if (Eingang(1) == 1) {
        if (auto d = CDrv)
            d->Ausgaenge(1, 0);
    } else {
        WwDeckel(0);
    }
}

// Opens the lid; only a lid this change opened is closed again.
bool DeckelAuf(Geoeffnet& offen)
{
    offen.deckel = offen.deckel || Eingang(2) != 1;
    return M_WwDeckel(1);
}

bool KlemmeAuf(Geoeffnet& offen)
{
    offen.klemme = true;
    return M_WwKlemmung(1);
}

bool KlemmeZu(Geoeffnet& offen)
{
    if (!M_WwKlemmung(0))
        return false;
    offen.klemme = false;
    return true;
}

// Marks station s with mark m (1 put back, 2 fetch) and clears every other
// mark, then lets the list show them before the machine moves.
void StationenMarkieren(ModClass::ClassWkzWechsler& w, int32_t s, int32_t m)
{
    for (int32_t i = 1; i <= w.AnzStationen; ++i) {
        if (size_t(i) < w.Status.size()) {
            w.Status[size_t(i)].Eintrag = 0;
            w.Status[size_t(i)].Wechsel = i == s ? m : 0;
        }
        for (int32_t spalte = 1; spalte <= 3; ++spalte)
            Seite.WkzMagZelle(i, spalte);
        Yield();
    }
    Yield();
}

// The tool in the spindle changed: keep the record and show it.
void WkzImMotorSetzen(ModClass::ClassWkzWechsler& w, int32_t n)
{
    w.WkzImMotor = n;
    ModDiverses::MaschSpeichern(true);
    w.MagazinTesten();
    w.DatenAnzeigen();
    PauseMSek(100);
}

// A magazine whose layout is not set has no place for its stations: its
// page draws none, and a change would lower the spindle where no station
// stands. Such a change is refused before anything but Z up moves, told once.
bool FormatGesetzt(const ModClass::ClassWkzWechsler& w)
{
    if (w.Format >= 1 && w.Format <= 8)
        return true;
    ModDiverses::Msg(ModEingabe::Sprache(QStringLiteral("Das Magazin hat kein Format: die Lage der Stationen ist nicht "
                                                        "gesetzt. Werkzeugwechsel nicht möglich !"),
                                         QStringLiteral("The magazine has no format: the place of its stations is not "
                                                        "set. Tool change not possible !")),
                     QStringLiteral("Alarm !"));
    return false;
}

// Back to the bound in front of the magazine when the spindle stands beyond
// it, and standing.
bool VorDasMagazin(const WwWeg& g)
{
    if (g.grenze < M_Pos[size_t(g.achse)] && !Fahren(g, g.grenze, PosNichtGesetzt, 1))
        return false;
    return M_WarteBisMaschSteht();
}

// Down to the deposit height, once the spindle stands at its station.
bool Absenken(const ModClass::ClassWkzWechsler& w)
{
    return M_WarteBisMaschSteht() && Hoehe(w.PosAblageZ, 0) && M_WarteBisMaschSteht();
}

bool Ablegen(ModClass::ClassWkzWechsler& w, const ModClass::ClassMaschine& m, InterfaceDRV& d, const WwWeg& g,
             Geoeffnet& offen)
{
    if (!VorDasMagazin(g))
        return false;
    if (!DeckelAuf(offen))
        return false;
    d.Vorschub(m.VorschStart[0], m.VorschStart[1]);
    if (!Fahren(g, g.grenze, g.reihe, 1))
        return false;
    if (w.Typ == 2) {
        if (!Fahren(g, g.anfahren, PosNichtGesetzt, 1) || !Hoehe(w.PosAnfahrenZ, 1)
            || !Fahren(g, g.station, PosNichtGesetzt, 0))
            return false;
    } else if (w.Typ == 1) {
        if (!Fahren(g, g.station, PosNichtGesetzt, 1) || !Hoehe(w.PosAnfahrenZ, 1))
            return false;
    }
    if (!Absenken(w))
        return false;
    if (!KlemmeAuf(offen))
        return false;
    // The clamp is open: the tool sits in its station from here on, whatever
    // fails later.
    WkzImMotorSetzen(w, 0);
    if (!Hoehe(w.PosAnfahrenZ, 0))
        return false;
    if (!M_NachOben() || !M_WarteBisMaschSteht())
        return false;
    if (!KlemmeZu(offen))
        return false;
    if (!Fahren(g, m.VerfahrWeg(g.achse), PosNichtGesetzt, 1))
        return false;
    return M_WarteBisMaschSteht();
}

bool Abholen(ModClass::ClassWkzWechsler& w, const ModClass::ClassMaschine& m, InterfaceDRV& d, const WwWeg& g,
             int32_t n, Geoeffnet& offen)
{
    if (!VorDasMagazin(g))
        return false;
    d.Vorschub(m.VorschStart[0], m.VorschStart[1]);
    if (!Fahren(g, g.grenze, g.reihe, 1))
        return false;
    if (!DeckelAuf(offen))
        return false;
    // The spindle is empty and in front of the magazine: an open clamp
    // drops nothing.
    if (!KlemmeAuf(offen))
        return false;
    if (!Fahren(g, g.station, PosNichtGesetzt, 1) || !Hoehe(w.PosAnfahrenZ, 1))
        return false;
    if (!Absenken(w))
        return false;
    if (!KlemmeZu(offen))
        return false;
    // The clamp holds the tool: it is in the spindle from here on.
    WkzImMotorSetzen(w, n);
    if (!Hoehe(w.PosAnfahrenZ, 0))
        return false;
    if (w.Typ == 2 && !Fahren(g, g.anfahren, PosNichtGesetzt, 0))
        return false;
    if (!M_NachOben())
        return false;
    if (!Fahren(g, m.VerfahrWeg(g.achse), PosNichtGesetzt, 1))
        return false;
    return M_WarteBisMaschSteht();
}
}

bool M_WwWkzAblegen()
{
    BewegungsAblauf ablauf;
    auto w = ModContCls::CWW;
    auto m = ModContCls::CMas;
    auto d = CDrv;
    if (!w || !m || !d || BefehlGesperrt())
        return false;
    if (!M_NachOben())
        return false;
    if (w->WkzImMotor == 0)
        return true;
    if (!FormatGesetzt(*w))
        return false;
    if (Eingang(3) == 1)
        return false;
    // A station number below 1 (no station, or a station whose record differs
    // from the tool table) is never approached.
    const int32_t s = w->WkzImMagazin(w->WkzImMotor);
    if (s < 1)
        return false;
    StationenMarkieren(*w, s, 1);
    const WwWeg g = Weg(*w, *m, s);
    Geoeffnet offen;
    if (Ablegen(*w, *m, *d, g, offen))
        return true;
    Schliessen(offen, g);
    return false;
}

bool M_WwWkzAbholen(int32_t n)
{
    BewegungsAblauf ablauf;
    auto w = ModContCls::CWW;
    auto m = ModContCls::CMas;
    auto d = CDrv;
    if (!w || !m || !d || BefehlGesperrt())
        return false;
    if (!M_NachOben())
        return false;
    if (!FormatGesetzt(*w))
        return false;
    if (Eingang(3) == 1)
        return false;
    if (w->WkzImMotor >= 1) {
        if (w->WkzImMotor == n)
            return true;
        if (!M_WwWkzAblegen())
            return false;
    }
    const int32_t s = w->WkzImMagazin(n);
    if (s < 1)
        return false;
    const WwWeg g = Weg(*w, *m, s);
    StationenMarkieren(*w, s, 2);
    Geoeffnet offen;
    if (Abholen(*w, *m, *d, g, n, offen))
        return true;
    Schliessen(offen, g);
    return false;
}

}
