// Machine operations on the driver: positioning macros that raise Z first,
// the reference run with its magazine guard, the emergency-stop test and the
// lock, the position display and the two messages about the board.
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

#include <functional>

namespace ModMaschine {

namespace {
int32_t Eingang(int32_t i)
{
    auto e = CEing;
    return e ? e->Input(i) : 0;
}

bool WechslerDa()
{
    auto w = ModContCls::CWW;
    return w && w->Vorhanden();
}

bool Eilgang(int32_t x, int32_t y)
{
    auto d = CDrv;
    return d && d->Pos(x, y, PosNichtGesetzt, 1, false);
}

// Raise Z, then move straight to (x, y) and wait until the machine stands.
bool Direkt(int32_t x, int32_t y, bool obenSchon)
{
    BewegungsAblauf ablauf;
    if (!obenSchon && !M_NachOben())
        return false;
    EventsMSek(50);
    if (!Eilgang(x, y))
        return false;
    return M_WarteBisMaschSteht();
}

// Raise Z; with a tool changer leave its zone first: along the row alone
// when the spindle stands beyond the bound in front of the magazine on its
// entry axis, else to that bound.
bool ZweiSchritte(int32_t x, int32_t y)
{
    BewegungsAblauf ablauf;
    auto m = ModContCls::CMas;
    if (!m || !M_NachOben())
        return false;
    if (WechslerDa()) {
        const int32_t achse = ModContCls::CWW->AchseEinfahren != 0 ? 1 : 0;
        const int32_t grenze = m->VerfahrWeg(achse);
        const bool entlangX = achse == 1;
        if (M_Pos[size_t(achse)] > grenze) {
            if (Eingang(3) == 1)
                return false;
            if (!(entlangX ? Eilgang(x, PosNichtGesetzt) : Eilgang(PosNichtGesetzt, y)))
                return false;
        } else if (!(entlangX ? Eilgang(x, grenze) : Eilgang(grenze, y))) {
            return false;
        }
    }
    EventsMSek(50);
    if (!Eilgang(x, y))
        return false;
    return M_WarteBisMaschSteht();
}
}

namespace {
// Lets the board's reports in until `bed` holds, at most `ms`; false when
// the port closed or the time ran out.
bool WarteBis(const std::function<bool()>& bed, int32_t ms)
{
    const double ende = MikroSek() + double(ms) * 1000.0;
    Warter warter;
    for (;;) {
        const double jetzt = warter.Jetzt();
        RS232().Poll();
        if (bed())
            return true;
        if (!RS232().IstOffen() || jetzt > warter.Grenze(ende))
            return false;
        warter.Schlafen(warter.Grenze(ende) + 1.0);
    }
}
}

bool M_BewegungAnhalten()
{
    auto d = CDrv;
    if (!d || !DrvOk || !RS232().IstOffen())
        return false;
    const auto st = MaschStatus();
    const bool parken = LetztParkNr == 2 || LetztParkNr == 3;
    // An alarm has stopped the board and dropped its queue itself.
    if (st == MasAlarm)
        return true;
    if (st == MasIdle && BefImPuffer == 0 && !parken)
        return true;
    if (st != MasAbgebrochen) {
        // A moving machine is held first: an abort at speed may lose steps.
        // The hold is repeated while the board still reports motion, since
        // a line that had not begun to move when it came is not held by it.
        double naechsterHalt = 0.0;
        const bool steht = WarteBis(
            [&naechsterHalt] {
                if (MaschStatus() != MasLaeuft && LetztParkNr != 2)
                    return true;
                if (LetztParkNr != 2 && MikroSek() >= naechsterHalt) {
                    RS232().SchreibeByte(131);
                    naechsterHalt = MikroSek() + 100000.0;
                }
                return false;
            },
            StillstandMs);
        Protokoll(steht ? QStringLiteral("Bewegung angehalten") : QStringLiteral("Anhalten TimeOut"));
        // The abort drops the queue at once; every line written after it is
        // read after it.
        d->ParkenGanzAbbrechen();
    }
    return DrvOk && RS232().IstOffen();
}

bool M_ParkZumEnde(const std::function<void()>& parken, int32_t ms)
{
    if (!CDrv || !RS232().IstOffen())
        return false;
    ParkZumEnde = true;
    // A park report of an earlier park must not end this wait; a park under
    // way is waited for.
    if (LetztParkNr != 2) {
        LetztParkNr = 0;
        if (parken)
            parken();
    }
    return WarteBis([] { return LetztParkNr == 3 || MaschStatus() == MasAlarm; }, ms) && LetztParkNr == 3;
}

bool M_WarteBisMaschSteht()
{
    auto d = CDrv;
    if (!d || BefehlGesperrt())
        return false;
    Yield();
    if (!d->WarteBisMaschSteht())
        return false;
    EventsMSek(20);
    return true;
}

bool M_NachOben()
{
    BewegungsAblauf ablauf;
    auto d = CDrv;
    if (!d || !M_WarteBisMaschSteht())
        return false;
    EventsMSek(50);
    if (!d->Pos(PosNichtGesetzt, PosNichtGesetzt, M_ZPosOben, 1, false))
        return false;
    return M_WarteBisMaschSteht();
}

bool M_ZurWkzWechselPos()
{
    auto m = ModContCls::CMas;
    if (!m || !CDrv || !Direkt(m->WkzWechselPos[0], m->WkzWechselPos[1], false))
        return false;
    IstAufFixPos = true;
    return true;
}

bool M_ZurWkzKorPos()
{
    auto m = ModContCls::CMas;
    if (!m || !CDrv || !ZweiSchritte(m->WkzKorPos[0], m->WkzKorPos[1]))
        return false;
    IstAufFixPos = true;
    return true;
}

bool M_ZurRefPos()
{
    auto m = ModContCls::CMas;
    if (!m || !CDrv)
        return false;
    const int64_t x = int64_t(m->VerfahrWeg(0)) * m->RefPosEcke[0];
    const int64_t y = int64_t(m->VerfahrWeg(1)) * m->RefPosEcke[1];
    if (!ZweiSchritte(int32_t(x), int32_t(y)))
        return false;
    IstAufFixPos = true;
    return true;
}

bool M_ZurNullpPos()
{
    auto m = ModContCls::CMas;
    int32_t x = 0, y = 0;
    if (!m || !CDrv || !Seite.NullpunktTeachPos(x, y))
        return false;
    if (x < 0 || x > m->VerfahrWeg(0) || y < 0 || y > m->VerfahrWeg(1))
        return false;
    return Direkt(x, y, false);
}

bool M_ZurParkPos()
{
    auto m = ModContCls::CMas;
    if (!m || !CDrv)
        return false;
    return Direkt(m->ParkPos[0], m->ParkPos[1], false);
}

bool M_ReferenzFahrt(int32_t code)
{
    auto d = CDrv;
    if (!DrvOk || !d || BefehlGesperrt())
        return false;
    if (WechslerDa() && Eingang(3) == 1) {
        LinkMeldung(ModEingabe::Sprache(QStringLiteral("Maschine steht vermutlich im Magazin.\n"
                                                   "Zuerst im Handbetrieb herausfahren !"),
                                    QStringLiteral("Machine is probably in the magazine.\n"
                                                   "First extend in manual mode !")),
                QString());
        return false;
    }
    const bool ok = d->Referenzfahrt(code);
    Seite.WkzMagDatenAnzeigen();
    return ok;
}

bool M_NotStopTesten()
{
    auto e = CEing;
    if (!e)
        return false;
    QString grund;
    if (e->NotStop() == 1)
        grund = ModEingabe::Sprache(QStringLiteral("Notstop gedrückt !"), QStringLiteral("Emergency alarm !"));
    else if (e->DrvAlarm() == 1)
        grund = ModEingabe::Sprache(QStringLiteral("Störung vom Antrieb !"), QStringLiteral("Drive alarm !"));
    else
        return false;
    const int32_t drv = MaschDrvNr();
    if (drv == 1)
        RS232().Schreiben(QByteArrayLiteral("~\r"));
    else if (drv == 2)
        RS232().SchreibeByte(24);
    const QString cr = QStringLiteral("\r");
    LinkMeldung(ModEingabe::Sprache(QStringLiteral("Maschine nicht Bereit !"), QStringLiteral("Machine is not ready !"))
                + cr + cr + grund,
            QStringLiteral("Alarm !"));
    M_Sperren();
    return true;
}

void M_Sperren()
{
    M_RefOk = {false, false, false};
    RefOk(false);
    Seite.HandFreigabeAus();
    Seite.FrsMenuEnable(false);
}

bool ImHandbetrieb() { return Seite.HauptMenuIndex() == 5; }

void M_PosAnzeigen()
{
    const int32_t menu = Seite.HauptMenuIndex();
    if (menu == 3) {
        Seite.FraesenPosAnzeigen();
    } else if (menu == 5) {
        for (int32_t a = 0; a < 3; ++a)
            Seite.LabHandPos(a, ModEingabe::Fmt2(M_Pos[size_t(a)]));
    }
}

void AlarmMeldung()
{
    RS232().Schliessen();
    const QString cr = QStringLiteral("\r");
    LinkMeldung(ModEingabe::Sprache(QStringLiteral("Alarm von Maschine gemeldet !"),
                                QStringLiteral("Alarm reported by machine !"))
                + cr + cr + AlarmText,
            QStringLiteral("Alarm !"));
}

void MsgMaschFehler(const QString& text)
{
    const QString cr = QStringLiteral("\r");
    LinkMeldung(ModEingabe::Sprache(QStringLiteral("Fehler von Maschine gemeldet !"),
                                QStringLiteral("Machine have problems !"))
                + cr + cr + text,
            QString());
}

}
