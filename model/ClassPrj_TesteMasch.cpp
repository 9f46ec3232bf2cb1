// The checks against the machine: the tool paths within the travel, the tool
// magazine, and the board's start jumper against the start mode of a run.
#include "model/ClassPrj_Teste.h"

#include "app/ModContCls.h"
#include "core/ModEingabe.h"
#include "machine/ClassEing.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassMinMax.h"
#include "model/ClassPrj.h"
#include "model/ClassWkzWechsler.h"

namespace ModClass {

using ModEingabe::FehlerAdd;
using ModEingabe::Sprache;

// ---- tool paths within the travel ----

bool ClassPrj::Teste_PasstAufMaschine()
{
    auto& f = TestFelder;
    f.MatPos = {enFeldFarbe::Weiss, enFeldFarbe::Weiss};
    const auto mas = ModContCls::CMas;
    const ClassMinMax* b = CDimFrsPfad.get();
    // Without a machine there is no travel to compare with.
    if (!mas || !b)
        return true;

    Teste::Kopf kopf(Sprache(QStringLiteral("--- Fräspfad außerhalb Verfahrweg ---"),
                             QStringLiteral("--- Milling path outside the travel path ---")));
    // The box holds tool-centre positions, which is what the axes move; sums
    // in 64 bit, so a box far off cannot wrap into the travel.
    auto pruefen = [&](size_t a, int32_t min, int32_t max) {
        const int64_t pos = MatPos[a];
        if (int64_t(min) + pos >= 0 && int64_t(mas->VerfahrWeg(int32_t(a))) >= int64_t(max) + pos)
            return;
        kopf.Melden();
        FehlerAdd(QStringLiteral("H3"), QString(),
                  Sprache(QStringLiteral("Materialposition "), QStringLiteral("Material position "))
                      + (a == 0 ? QStringLiteral("X") : QStringLiteral("Y")));
        f.MatPos[a] = enFeldFarbe::Gelb;
    };
    pruefen(0, b->Links, b->Rechts);
    pruefen(1, b->Unten, b->Oben);
    return kopf.Offen();
}

// ---- tool magazine ----

bool ClassPrj::Teste_Magazin()
{
    const auto ww = ModContCls::CWW;
    if (!ww || ww->Typ == 0)
        return true;
    auto& f = TestFelder;
    bool ok = true;
    Teste::Kopf kopf(Sprache(QStringLiteral("--- Magazin ---"), QStringLiteral("--- Magazine ---")));

    if (ww->Typ == 2) {
        // A sideways magazine is approached along its in-feed axis from a
        // point 10 mm to 100 mm before the corner station, the window the
        // changer's own approach test accepts.
        const int64_t ecke = ww->AchseEinfahren == 0 ? ww->PosStationEcke.x : ww->PosStationEcke.y;
        const int64_t vor = ww->PosAnfahrenXY;
        if (vor < ecke - 100000 || vor > ecke - 10000) {
            kopf.Melden();
            FehlerAdd(QStringLiteral("H5 M5"), QString(),
                      QStringLiteral("Position '")
                          + Sprache(QStringLiteral("Vor der Station"), QStringLiteral("In front of the station"))
                          + Sprache(QStringLiteral("' falsch"), QStringLiteral("' wrong")));
            ok = false;
        }
    }

    const bool lenOk = ww->MagLenOk();
    f.StatAbstand = lenOk ? enFeldFarbe::Weiss : enFeldFarbe::Gelb;
    f.AnzStationen = f.StatAbstand;
    if (!lenOk) {
        kopf.Melden();
        FehlerAdd(QStringLiteral("H5 M5"), QString(),
                  Sprache(QStringLiteral("Zu viele Stationen oder zu große Abstände"),
                          QStringLiteral("Too many stations or too large distances")));
        ok = false;
    }

    if (!ww->TxtFehler.isEmpty()) {
        FehlerAdd(QString(), QString(), Sprache(QStringLiteral("--- Werkzeugwechsel ---"), QStringLiteral("--- Tool change ---")));
        // The changer's entries are complete and stand beyond the list's limit.
        ModEingabe::Fehler.append(ww->TxtFehler);
        ok = false;
    }
    return ok;
}

// ---- start jumper of the board ----

bool ClassPrj::Teste_Driver()
{
    const auto mas = ModContCls::CMas;
    const auto eing = ModMaschine::CEing;
    if (!ModMaschine::DrvOk || !ModMaschine::CFrsWkz || !mas || !eing)
        return true;
    const QString anfang = QStringLiteral("Kavel-Drive : Jumper ")
                           + Sprache(QStringLiteral("ist nicht auf "), QStringLiteral("is not on "));
    const int32_t pegel = eing->ExternStart();
    QString text;
    if (mas->StartMit() == 2) {
        if (pegel == 1)
            text = anfang + Sprache(QStringLiteral("[Extern]"), QStringLiteral("[External]"));
    } else if (pegel == 0) {
        text = anfang + Sprache(QStringLiteral("[Direkt]"), QStringLiteral("[Direct]"));
    }
    if (text.isEmpty())
        return true;
    FehlerAdd(QStringLiteral("H5 M1"), QString(), text);
    return false;
}

}
