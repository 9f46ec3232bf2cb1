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
    if (Eingang(3) == 1)
        return false;
    // A station number below 1 (no station, or a station whose record differs
    // from the tool table) is never approached.
    const int32_t s = w->WkzImMagazin(w->WkzImMotor);
    if (s < 1)
        return false;
    StationenMarkieren(*w, s, 1);
    const int32_t xL = m->VerfahrWeg(0);
    const int32_t yS = w->WW_PosStat(s);
    if (xL < M_Pos[0] && !Bewegen(xL, PosNichtGesetzt, PosNichtGesetzt, 1))
        return false;
    if (!M_WarteBisMaschSteht())
        return false;
    if (!M_WwDeckel(1))
        return false;
    d->Vorschub(m->VorschStart[0], m->VorschStart[1]);
    if (!Bewegen(xL, yS, PosNichtGesetzt, 1))
        return false;
    if (w->Typ == 2) {
        if (!Bewegen(w->PosAnfahrenXY, PosNichtGesetzt, PosNichtGesetzt, 1)
            || !Bewegen(PosNichtGesetzt, PosNichtGesetzt, w->PosAnfahrenZ, 1)
            || !Bewegen(w->PosStationEcke.x, PosNichtGesetzt, PosNichtGesetzt, 0))
            return false;
    } else if (w->Typ == 1) {
        if (!Bewegen(w->PosStationEcke.x, PosNichtGesetzt, PosNichtGesetzt, 1)
            || !Bewegen(PosNichtGesetzt, PosNichtGesetzt, w->PosAnfahrenZ, 1))
            return false;
    }
    if (!M_WarteBisMaschSteht())
        return false;
    if (!Bewegen(PosNichtGesetzt, PosNichtGesetzt, w->PosAblageZ, 0))
        return false;
    if (!M_WarteBisMaschSteht())
        return false;
    if (!M_WwKlemmung(1))
        return false;
    // The clamp is open: the tool sits in its station from here on, whatever
    // fails later.
    WkzImMotorSetzen(*w, 0);
    if (!Bewegen(PosNichtGesetzt, PosNichtGesetzt, w->PosAnfahrenZ, 0))
        return false;
    if (!M_NachOben() || !M_WarteBisMaschSteht())
        return false;
    if (!M_WwKlemmung(0))
        return false;
    if (!Bewegen(m->VerfahrWeg(0), PosNichtGesetzt, PosNichtGesetzt, 1))
        return false;
    return M_WarteBisMaschSteht();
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
    const int32_t xL = m->VerfahrWeg(0);
    const int32_t yS = w->WW_PosStat(s);
    StationenMarkieren(*w, s, 2);
    if (xL < M_Pos[0] && !Bewegen(xL, PosNichtGesetzt, PosNichtGesetzt, 1))
        return false;
    if (!M_WarteBisMaschSteht())
        return false;
    d->Vorschub(m->VorschStart[0], m->VorschStart[1]);
    if (!Bewegen(xL, yS, PosNichtGesetzt, 1))
        return false;
    if (!M_WwDeckel(1))
        return false;
    if (!M_WwKlemmung(1))
        return false;
    if (!Bewegen(w->PosStationEcke.x, PosNichtGesetzt, PosNichtGesetzt, 1)
        || !Bewegen(PosNichtGesetzt, PosNichtGesetzt, w->PosAnfahrenZ, 1))
        return false;
    if (!M_WarteBisMaschSteht())
        return false;
    if (!Bewegen(PosNichtGesetzt, PosNichtGesetzt, w->PosAblageZ, 0))
        return false;
    if (!M_WarteBisMaschSteht())
        return false;
    if (!M_WwKlemmung(0))
        return false;
    // The clamp holds the tool: it is in the spindle from here on.
    WkzImMotorSetzen(*w, n);
    if (!Bewegen(PosNichtGesetzt, PosNichtGesetzt, w->PosAnfahrenZ, 0))
        return false;
    if (w->Typ == 2 && !Bewegen(w->PosAnfahrenXY, PosNichtGesetzt, PosNichtGesetzt, 0))
        return false;
    if (!M_NachOben())
        return false;
    if (!Bewegen(m->VerfahrWeg(0), PosNichtGesetzt, PosNichtGesetzt, 1))
        return false;
    return M_WarteBisMaschSteht();
}

}
