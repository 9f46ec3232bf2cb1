// The checks against the machine: the tool paths within the travel, the tool
// magazine, and the board's start jumper against the start mode of a run.
#include "model/ClassPrj_Teste.h"

#include "app/ModContCls.h"
#include "core/ModEingabe.h"
#include "machine/ClassEing.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassFrsCode.h"
#include "model/ClassMensur.h"
#include "model/ClassMinMax.h"
#include "model/ClassNutzen.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/ClassPrj.h"
#include "model/ClassWkzWechsler.h"
#include "model/ClassWkz.h"
#include "model/PrjSeiten.h"
#include "text/ClassText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace ModClass {

using ModEingabe::FehlerAdd;
using ModEingabe::Sprache;

// ---- tool paths within the travel ----

namespace {

// Whether every position of box `b` (of positions as the project holds
// them; empty when none), placed as the run places it in copy `nutz` with
// drive `mot` and mirror `spiegel`, lies within the travel of `mas` on the
// axes `achsen` names. The placement mirrors along an axis, turns by
// quarter turns and moves, so the placed corners bound every placed
// position.
bool BoxImVerfahrweg(const ClassMinMax& b, const ClassNutzen* nutz, const ClassPrj* prj, const ClassMotor* mot,
                     const SaegeSpiegel& spiegel, const ClassMaschine& mas, const std::array<bool, 2>& achsen)
{
    if (b.Rechts < b.Links)
        return true;
    for (auto [x, y] : {std::pair<int64_t, int64_t>{b.Links, b.Unten}, {b.Rechts, b.Unten}, {b.Rechts, b.Oben},
                        {b.Links, b.Oben}}) {
        PosImLauf(nutz, prj, mot, spiegel, x, y);
        if ((achsen[0] && !ModClass::ImVerfahrweg(mas, 0, x)) || (achsen[1] && !ModClass::ImVerfahrweg(mas, 1, y)))
            return false;
    }
    return true;
}

}

void ClassPrj::LaufPositionenDurchgehen(const std::function<bool(const LaufPosition&)>& fn, const ClassMaschine& mas,
                                        const std::array<bool, 2>& achsen) const
{
    // The lists of every path the run may send, as the job names them: the
    // ordinary paths, the fret board and the neck among them, and each
    // text's strokes (the texts' own group paths hold none).
    struct Liste {
        const ClassPfad* pfad;
        const ModText::ClassText* text;
        const ClassMotor* mot;
        ClassMinMax box; // of its positions as the project holds them
        // How a copy turned by 0 to 3 quarter turns mirrors them, as the run
        // sends them (a saw line laid against the saw's direction).
        std::array<SaegeSpiegel, 4> spiegel{};
    };
    std::vector<Liste> listen;
    // Whether a copy turned so sends some list mirrored.
    std::array<bool, 4> gespiegelt{};
    auto aufnehmen = [&](const ClassPfad* p, const ModText::ClassText* t) {
        // An ordinary path or a stroke only drawn gets no positions from
        // the run's computation: by the same rule, none it held before is
        // judged. The fret board and the neck hold what their pages made.
        if ((p->IstSpezFkt == 0 || p->IstSpezFkt == 4) && !p->WirdGeschnitten())
            return;
        Liste l{p, t, p->CWkz ? p->CWkz->CMot.get() : nullptr, {}, {}};
        if (p->IstSaegePfad())
            for (int32_t d = 0; d < 4; ++d) {
                l.spiegel[size_t(d)] = p->SaegeSpiegelung(d);
                gespiegelt[size_t(d)] = gespiegelt[size_t(d)] || l.spiegel[size_t(d)].achse >= 0;
            }
        l.box.Init();
        for (const auto& code : {p->ClsFrsBahnTasche, p->ClsFrsBahnSchrupp, p->ClsFrsBahnSchlicht})
            if (code)
                for (const auto& r : code->FrsDat)
                    if (r.x != PosNichtGesetzt && r.y != PosNichtGesetzt)
                        l.box.DimErweiternXY(r.x, r.y);
        listen.push_back(l);
    };
    for (const auto& p : ClsPfad)
        if (p && p->IstSpezFkt != 4)
            aufnehmen(p.get(), nullptr);
    for (const auto& t : ClsText)
        if (t)
            for (const auto& p : t->ClsPfad)
                if (p)
                    aufnehmen(p.get(), t.get());
    // With many copies, a copy whose every drive's positions lie within the
    // travel is passed over whole, a list within it too; not one that
    // sends a saw line mirrored, which its box as held does not bound.
    std::vector<std::pair<const ClassMotor*, ClassMinMax>> jeAntrieb;
    for (const Liste& l : listen) {
        auto it = std::find_if(jeAntrieb.begin(), jeAntrieb.end(), [&](const auto& a) { return a.first == l.mot; });
        if (it == jeAntrieb.end())
            it = jeAntrieb.insert(jeAntrieb.end(), {l.mot, l.box});
        else
            it->second.DimErweitern(l.box);
    }
    for (size_t n = 0; n < ClsNutz.size(); ++n) {
        const ClassNutzen* nutz = ClsNutz[n].get();
        if (!nutz)
            continue;
        const auto dreh = size_t(nutz->DrehWirksam());
        if (!gespiegelt[dreh] && std::all_of(jeAntrieb.begin(), jeAntrieb.end(), [&](const auto& a) {
                return BoxImVerfahrweg(a.second, nutz, this, a.first, {}, mas, achsen);
            }))
            continue;
        for (const Liste& l : listen) {
            const SaegeSpiegel& spiegel = l.spiegel[dreh];
            if (BoxImVerfahrweg(l.box, nutz, this, l.mot, spiegel, mas, achsen))
                continue;
            for (const auto& code : {l.pfad->ClsFrsBahnTasche, l.pfad->ClsFrsBahnSchrupp, l.pfad->ClsFrsBahnSchlicht}) {
                if (!code)
                    continue;
                for (size_t i = 0; i < code->FrsDat.size(); ++i) {
                    const auto& r = code->FrsDat[i];
                    if (r.x == PosNichtGesetzt || r.y == PosNichtGesetzt)
                        continue;
                    LaufPosition lp;
                    lp.x = r.x;
                    lp.y = r.y;
                    PosImLauf(nutz, this, l.mot, spiegel, lp.x, lp.y);
                    lp.pfad = l.pfad;
                    lp.text = l.text;
                    lp.mot = l.mot;
                    lp.nutz = int32_t(n);
                    lp.marke = code->Markiert(i);
                    if (!fn(lp))
                        return;
                }
            }
        }
    }
}

bool ClassPrj::ImVerfahrweg(int32_t x, int32_t y, const ClassMotor* mot) const
{
    const auto mas = ModContCls::CMas;
    if (!mas)
        return true;
    for (const auto& n : ClsNutz) {
        if (!n)
            continue;
        int64_t mx = x, my = y;
        PosImLauf(n.get(), this, mot, {}, mx, my);
        if (!ModClass::ImVerfahrweg(*mas, 0, mx) || !ModClass::ImVerfahrweg(*mas, 1, my))
            return false;
    }
    return true;
}

QString ClassPrj::VerfahrwegKopf()
{
    return Sprache(QStringLiteral("--- Fräspfad außerhalb Verfahrweg ---"),
                   QStringLiteral("--- Milling path outside the travel path ---"));
}

QString ClassPrj::VerfahrwegOrt(int64_t x, int64_t y)
{
    // A position a few micrometres beyond the travel must not read as its
    // end: an axis that leaves the travel is rounded away from it.
    const auto mas = ModContCls::CMas;
    const auto text = [&mas](int32_t a, int64_t v) {
        if (mas && !ModClass::ImVerfahrweg(*mas, a, v))
            v = v < 0 ? -((9 - v) / 10 * 10) : (v + 9) / 10 * 10;
        return ModEingabe::Fmt2Weit(v);
    };
    return QStringLiteral("X ") + text(0, x) + QStringLiteral(" Y ") + text(1, y);
}

std::vector<ClassPrj::VerfahrwegBefund> ClassPrj::VerfahrwegBefunde() const
{
    std::vector<VerfahrwegBefund> befunde;
    const auto mas = ModContCls::CMas;
    // Without a machine there is no travel to compare with.
    if (!mas)
        return befunde;

    // The first position the run sends beyond the travel on each axis.
    std::array<std::optional<LaufPosition>, 2> erste;
    std::array<bool, 2> gesucht{true, true};
    LaufPositionenDurchgehen(
        [&](const LaufPosition& p) {
            for (int32_t a = 0; a < 2; ++a)
                if (!erste[size_t(a)] && !ModClass::ImVerfahrweg(*mas, a, a == 0 ? p.x : p.y)) {
                    erste[size_t(a)] = p;
                    gesucht[size_t(a)] = false;
                }
            return !(erste[0] && erste[1]);
        },
        *mas, gesucht);

    // Each axis leads to its material position.
    for (int32_t a = 0; a < 2; ++a)
        if (erste[size_t(a)])
            befunde.push_back({QStringLiteral("H3"),
                               Sprache(QStringLiteral("Materialposition "), QStringLiteral("Material position "))
                                   + (a == 0 ? QStringLiteral("X") : QStringLiteral("Y")),
                               a, QString()});

    // Then what the position belongs to, as the user sees it, and where it
    // is sent; the same thing once.
    std::vector<const LaufPosition*> genannt;
    for (int32_t a = 0; a < 2; ++a) {
        const auto& p = erste[size_t(a)];
        if (!p)
            continue;
        const bool schon = std::any_of(genannt.begin(), genannt.end(), [&](const LaufPosition* g) {
            return g->pfad == p->pfad && g->nutz == p->nutz && g->marke == p->marke;
        });
        if (schon)
            continue;
        genannt.push_back(&*p);
        const ClassPfad& pfad = *p->pfad;
        VerfahrwegBefund b;
        if (p->text) {
            b.code = QStringLiteral("H1 B3 T1");
            b.auswahl = QStringLiteral("T") + QString::number(p->text->TextNr());
            b.text = QStringLiteral("Text : ") + p->text->Txt;
        } else if (pfad.IstSpezFkt == 1 || pfad.IstSpezFkt == 2) {
            // A fret board's slot, by its number in the fret list.
            b.code = QStringLiteral("H6");
            b.text = Teste::PfadText(*this, CGrpMens ? CGrpMens->GrpNr : pfad.GrpNr, pfad.PfadNr);
            if (p->marke >= 0)
                b.text += QStringLiteral(" >> ") + MensZeile(p->marke);
        } else if (pfad.IstSpezFkt == 3) {
            b.code = QStringLiteral("H6");
            b.text = Teste::PfadText(*this, pfad.GrpNr, pfad.PfadNr);
        } else {
            b.code = QStringLiteral("H1 B1 P0");
            b.auswahl = Teste::PfadAuswahl(*this, pfad.GrpNr, pfad.PfadNr);
            b.text = Teste::PfadText(*this, pfad.GrpNr, pfad.PfadNr);
        }
        if (ClsNutz.size() > 1)
            b.text += Sprache(QStringLiteral(" >> Nutzen "), QStringLiteral(" >> Part ")) + QString::number(p->nutz + 1);
        b.text += QStringLiteral(" >> ") + VerfahrwegOrt(p->x, p->y);
        befunde.push_back(b);
    }
    // A position that only a drive's offset takes beyond the travel: that
    // offset, on the drive's tab of the machine page, can mend it; every
    // axis it takes out is named on the drive's one line.
    for (int32_t d = 0; d < 2; ++d) {
        const auto& p = erste[size_t(d)];
        if (!p || !p->mot || (d == 1 && erste[0] && erste[0]->mot == p->mot))
            continue;
        QString achsen;
        for (int32_t a = 0; a < 2; ++a) {
            const auto& q = erste[size_t(a)];
            if (!q || q->mot != p->mot || q->mot->Offset[size_t(a)] == 0)
                continue;
            const int64_t ohne = (a == 0 ? q->x : q->y) - q->mot->Offset[size_t(a)];
            if (ModClass::ImVerfahrweg(*mas, a, ohne))
                achsen += (a == 0 ? QStringLiteral(" X ") : QStringLiteral(" Y "))
                          + ModEingabe::Fmt2(q->mot->Offset[size_t(a)]);
        }
        if (!achsen.isEmpty())
            befunde.push_back({QStringLiteral("H5 M3"),
                               Sprache(QStringLiteral("Offset XY zur Spindel : "), QStringLiteral("Offset XY to spindle : "))
                                   + ModEingabe::TxtMotName.value(p->pfad->CWkz ? p->pfad->CWkz->MotNr : 0) + achsen,
                               -1, QString()});
    }
    return befunde;
}

bool ClassPrj::Teste_PasstAufMaschine()
{
    auto& f = TestFelder;
    f.MatPos = {enFeldFarbe::Weiss, enFeldFarbe::Weiss};
    // The positions as the run's own code computes them for the project as
    // it stands: lists that no longer follow their paths are made anew.
    MaschPositionenBerechnen(true);
    const auto befunde = VerfahrwegBefunde();
    if (befunde.empty())
        return true;
    FehlerAdd(QString(), QString(), VerfahrwegKopf());
    for (const auto& b : befunde) {
        FehlerAdd(b.code, b.auswahl, b.text);
        if (b.achse >= 0)
            f.MatPos[size_t(b.achse)] = enFeldFarbe::Gelb;
    }
    return false;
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
