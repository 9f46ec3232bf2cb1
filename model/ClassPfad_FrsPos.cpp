// The machine positions of a path: depth passes, the point lists of the
// finishing and roughing lines, and the moves of one pass.
#include "model/ClassPfad.h"

#include "app/ModContCls.h"
#include "core/ModMathe.h"
#include "core/ModParallel.h"
#include "machine/ClassMaschine.h"
#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine.h"
#include "model/ClassBogen.h"
#include "model/ClassFrsCode.h"
#include "model/ClassTasche.h"
#include "model/ClassWkz.h"
#include "model/ClassPrj.h"
#include "model/Rechenumfang.h"
#include "pages/milling/ModFraesen.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace ModClass {

using ModDiverses::PosGCodeStruct;
using ModMathe::TruncInt;
using ModMathe::Wrap32;

namespace {

constexpr int32_t U = PosNichtGesetzt; // axis left where it is
constexpr int32_t WkzTypLaser = 6;

// Micrometres per pixel of the fixed scale by which arcs are cut into chords.
// The chord angles of the scale's bands then keep the error of every chord,
// the last and longest one included, within 10 micrometres for arcs up to
// about 2.6 mm radius; larger arcs get a finer angle from the same bound.
constexpr float SehnenMmProPix = 8.0f;
constexpr double SehnenFehlerMax = 10.0;

void Setzen(int32_t x, int32_t y, int32_t z, int32_t code)
{
    if (const auto& f = ModMaschine::ClsFrsDat)
        f->SetPos(x, y, z, code);
}

// The chord angle of an arc of radius `rad` seen at `mmProPix` micrometres per
// pixel: coarser the smaller the arc appears.
float SehnenWinkel(int32_t rad, float mmProPix)
{
    const float r = float(double(rad) / double(mmProPix));
    if (r < 4.0f)
        return 0.7853982f;
    if (r < 8.0f)
        return 0.5235988f;
    if (r < 16.0f)
        return 0.3926991f;
    if (r < 32.0f)
        return 0.1745329f;
    return 0.08726646f;
}

// 1 - cos(w) of a chord angle. There are only the five angles above, and
// arcs come one after another with the same one: the last is kept.
double EinsMinusCos(float w)
{
    thread_local float letzter = 0.0f;
    thread_local double wert = 0.0;
    if (w != letzter) {
        letzter = w;
        wert = 1.0 - std::cos(double(w));
    }
    return wert;
}

}

// ---- depth passes ----

namespace {

// The depth passes of a path: the depth e cut in steps, and into how many
// regular passes (before the Z finishing pass) it is divided, in whole
// numbers whatever the values.
struct Durchgaenge {
    int64_t e = 0;
    int64_t n = 1;
};

Durchgaenge DurchgaengeVon(int32_t tiefe, int32_t eil, int32_t step, int32_t sz)
{
    Durchgaenge d;
    d.e = sz >= 1 ? int64_t(tiefe) - eil - sz : int64_t(tiefe) - eil;
    if (step != 0 && step < d.e)
        d.n = std::max<int64_t>(int64_t(std::ceil(double(d.e) / double(step))), 1);
    return d;
}

}

void ClassPfad::AbstechTabBerechnen()
{
    const int32_t tiefe = WkzTiefe();
    const int32_t eil = WkzEilTiefe;
    const int32_t step = WkzAbstechen();
    const int32_t sz = WkzSchlichtZ();
    auto& tab = ModMaschine::AbstechTab;
    tab.clear();
    tab.push_back(eil);
    // Never more passes than a path may take: a path beyond it is not milled
    // (UI_DrvFrsBahnBerechnen), and nobody asks for its table of billions.
    Durchgaenge d = DurchgaengeVon(tiefe, eil, step, sz);
    d.n = std::min<int64_t>(d.n, std::max(Grenzen.Durchgaenge, 1));
    if (d.n > 1) {
        const int32_t n = int32_t(d.n);
        const int32_t inc = TruncInt(std::round(double(d.e) / double(n)));
        tab.reserve(size_t(n) + 2);
        for (int32_t k = 1; k <= n - 1; ++k)
            tab.push_back(Wrap32(int64_t(eil) + int64_t(inc) * k));
    }
    if (sz >= 1)
        tab.push_back(Wrap32(int64_t(tiefe) - sz));
    tab.push_back(tiefe);
}

int64_t ClassPfad::AbstechDurchgaenge() const
{
    const int32_t sz = WkzSchlichtZ();
    return DurchgaengeVon(WkzTiefe(), WkzEilTiefe, WkzAbstechen(), sz).n + (sz >= 1 ? 1 : 0);
}

bool ClassPfad::DurchgaengeZulaessig(const std::function<QString()>& wer) const
{
    const int64_t n = AbstechDurchgaenge();
    if (n <= Grenzen.Durchgaenge)
        return true;
    const int32_t sz = WkzSchlichtZ();
    const Durchgaenge d = DurchgaengeVon(WkzTiefe(), WkzEilTiefe, WkzAbstechen(), sz);
    const int64_t regulaer = std::max<int64_t>(Grenzen.Durchgaenge - (sz >= 1 ? 1 : 0), 1);
    Rechnung::ZuVieleDurchgaenge(Rechnung::Was(*this), wer(), n, (d.e + regulaer - 1) / regulaer);
    return false;
}

// ---- machine positions of the path ----

void ClassPfad::FraesenAnfang(int32_t x, int32_t y)
{
    Setzen(x, y, U, 1);
}

void ClassPfad::UI_DrvFrsBahnBerechnen()
{
    // The recorder appended to is one of this path's; once its positions are
    // computed, the thread lets go of it rather than keep the path's
    // recorders alive until some later path takes its place.
    struct RecorderLoslassen {
        ~RecorderLoslassen() { ModMaschine::ClsFrsDat.reset(); }
    } loslassen;
    // Working lists, kept from path to path for their capacity only.
    thread_local PosListe schlicht, schrupp;
    schlicht.clear();
    schrupp.clear();
    ClsFrsBahnTasche->Init();
    ClsFrsBahnSchrupp->Init();
    ClsFrsBahnSchlicht->Init();
    if (WkzNr() == 0 || !CWkz || CWkz->WkzTyp() == 0)
        return;
    // A tool that fits nowhere into the shape mills nothing of it; the
    // project check names the path.
    if (WkzZuGross)
        return;
    const bool laser = CWkz->WkzTyp() == WkzTypLaser;
    const auto mas = ModContCls::CMas;
    WkzRueckzug = (laser || !mas) ? 0 : Wrap32(-int64_t(mas->WkzRueckzug));

    // A path that would take more passes than any may is not milled at all:
    // rather than cutting deeper per pass than its tool was given.
    if (!DurchgaengeZulaessig([this] { return Rechnung::Name(*this); }))
        return;
    AbstechTabBerechnen();
    ModMaschine::ErsterPfad = true;
    // The deepest path of a tool sets its depth for the travel check. Paths
    // computed at once on several threads may share the tool.
    {
        std::atomic_ref<int32_t> tiefste(CWkz->MaxPrjFrsTiefe);
        const int32_t t = WkzTiefe();
        int32_t bisher = tiefste.load(std::memory_order_relaxed);
        while (t > bisher && !tiefste.compare_exchange_weak(bisher, t, std::memory_order_relaxed)) {
        }
    }
    // The pass table as it is now, in a list of this thread's own that keeps
    // its capacity from path to path.
    thread_local std::vector<int32_t> tabelle;
    tabelle = ModMaschine::AbstechTab;
    const std::vector<int32_t>& tab = tabelle;
    const size_t last = tab.size() - 1;

    if (PfadTyp == 2) {
        ModMaschine::ClsFrsDat = ClsFrsBahnSchlicht;
        if (CVec.empty())
            return;
        FraesenAnfang(CVec[0]->X, CVec[0]->Y);
        if (laser) {
            Setzen(U, U, Wrap32(int64_t(tab[0]) - 500), 1);
            Setzen(U, U, U, 2);
            return;
        }
        for (size_t k = 0; k < last; ++k) {
            Setzen(U, U, Wrap32(int64_t(tab[k]) - 500), 1);
            Setzen(U, U, tab[k + 1], 0);
            Setzen(U, U, WkzRueckzug, 1);
        }
        return;
    }

    // Bridges are left only on paths without a pocket.
    const bool perforieren = !CTasche;
    const int32_t schlichtXY = WkzSchlichtXY();
    KonvFrsb2Pos(1, schlicht, perforieren);
    if (schlichtXY >= 1)
        KonvFrsb2Pos(2, schrupp, perforieren);

    // The pocket's sub-paths, every pass over all of them.
    if (CTasche) {
        std::vector<const PosListe*> bahnen;
        bahnen.reserve(CTasche->CFrsBahn.size());
        for (const auto& b : CTasche->CFrsBahn)
            bahnen.push_back(&b->PosMM);
        TascheDurchgaenge(bahnen);
    }

    // Room for the positions of every pass: a pass gives one position per
    // point and a few for going down and up; a second run over the line
    // doubles that. Ramps may add to it.
    {
        const int32_t art = laser ? 0 : WkzNachBearbTyp();
        auto proDurchgang = [&](const PosListe& p) { return (p.size() + 4) * (art != 0 ? 2 : 1); };
        if (schlichtXY >= 1 && !laser)
            ClsFrsBahnSchrupp->FrsDat.reserve(last * proDurchgang(schrupp));
        const size_t feinGaenge = (schlichtXY >= 1 && (WkzGanzSchlichtXY() == 1 || last == 1)) ? 1 : last;
        ClsFrsBahnSchlicht->FrsDat.reserve(feinGaenge * proDurchgang(schlicht));
    }

    auto durchgang = [&](const PosListe& p, int32_t von, int32_t bis) {
        if (laser)
            UI_DrvLaserBahn(p, von, bis);
        else
            UI_DrvFrsBahn(p, von, bis);
    };
    ModMaschine::ClsFrsDat = ClsFrsBahnSchrupp;
    if (schlichtXY < 1) {
        ModMaschine::ClsFrsDat = ClsFrsBahnSchlicht;
        for (size_t k = 0; k < last; ++k)
            durchgang(schlicht, tab[k], tab[k + 1]);
        return;
    }
    if (!laser)
        for (size_t k = 0; k < last; ++k)
            UI_DrvFrsBahn(schrupp, tab[k], tab[k + 1]);
    ModMaschine::ClsFrsDat = ClsFrsBahnSchlicht;
    if (WkzGanzSchlichtXY() == 1 || last == 1) {
        durchgang(schlicht, tab[0], tab[last]);
    } else {
        for (size_t k = 0; k < last; ++k)
            durchgang(schlicht, tab[k], tab[k + 1]);
    }
}

void ClassPfad::UI_DrvFrsBahnenBerechnen(const std::vector<ClassPfad*>& pfade)
{
    // A path's positions depend on its tool path, its tool and the machine's
    // retract height, which nothing changes while this call waits; the
    // recorder, the pass table and the working lists are each thread's own.
    // One computation: paths refused for their passes are named in one
    // message at its end. It is opened here, on the user-interface thread,
    // before the paths are shared out over threads: the threads only note
    // what they refuse, and the message is shown when this one closes, on
    // this thread. Without it a thread's note would never be reported.
    const Rechnung rechnung;
    if (!FaedenLohnen(pfade)) {
        for (ClassPfad* p : pfade)
            p->UI_DrvFrsBahnBerechnen();
        return;
    }
    ModParallel::FuerAlle(pfade.size(), PfadPortion, [&pfade](size_t i) { pfade[i]->UI_DrvFrsBahnBerechnen(); });
}

void ClassPfad::TascheDurchgaenge(const std::vector<const PosListe*>& bahnen)
{
    ModMaschine::ClsFrsDat = ClsFrsBahnTasche;
    const auto& tab = ModMaschine::AbstechTab;
    const bool laser = CWkz && CWkz->WkzTyp() == WkzTypLaser;
    size_t punkte = 0;
    for (const PosListe* b : bahnen)
        if (b)
            punkte += b->size() + 4;
    if (tab.size() >= 2)
        ClsFrsBahnTasche->FrsDat.reserve(ClsFrsBahnTasche->FrsDat.size() + punkte * (tab.size() - 1));
    for (size_t k = 0; k + 1 < tab.size(); ++k) {
        for (const PosListe* b : bahnen) {
            if (!b)
                continue;
            if (laser)
                UI_DrvLaserBahn(*b, tab[k], tab[k + 1]);
            else
                UI_DrvFrsBahn(*b, tab[k], tab[k + 1]);
        }
    }
}

// ---- point lists ----

bool ClassPfad::PerfRestWegBerechnen(ClassLinie& linie, int32_t& rest, PosGCodeStruct& pos) const
{
    linie.ErmittleLaenge();
    if (linie.Laenge > rest) {
        const double q = float(double(rest) / double(linie.Laenge));
        pos.x = TruncInt(linie.A.x - Wrap32(int64_t(linie.A.x) - linie.E.x) * q);
        pos.y = TruncInt(linie.A.y - Wrap32(int64_t(linie.A.y) - linie.E.y) * q);
        rest = 0;
        return true;
    }
    rest = Wrap32(int64_t(rest) - linie.Laenge);
    return false;
}

void ClassPfad::KonvFrsb2Pos(int32_t art, PosListe& ziel, bool perforieren)
{
    KonvFrsb2Pos(art, ziel, perforieren, SehnenMmProPix, true);
}

void ClassPfad::KonvFrsb2Pos(int32_t art, PosListe& ziel, bool perforieren, float mmProPix, bool fehlerGrenze)
{
    ziel.clear();
    LinListe* liste = art == 1 ? &CFB1 : (art == 2 ? &CFB2 : nullptr);
    if (!liste || liste->empty())
        return;

    ziel.reserve(liste->size() * 3 + 8);
    const int32_t tiefe = WkzTiefe();
    const int32_t nr = WkzNr();
    const auto wkz = (nr >= 0 && nr < int32_t(ModContCls::ClsWkz.size())) ? ModContCls::ClsWkz[size_t(nr)] : nullptr;
    // The bridges follow the project's perforation width and depth.
    const auto prj = ModContCls::CPrj;
    const int32_t stegLaenge = (wkz && prj) ? wkz->PerforWeg(prj->PerforBreite) : 0;
    const int32_t stegTiefe = ModMathe::MinInt(prj ? prj->PerforTiefe : 0, tiefe);

    PosGCodeStruct rec{0, 0, tiefe, 0};
    int32_t rest = 0;
    ClassLinie sehne;
    auto anhaengen = [&] { ziel.push_back(rec); };

    for (size_t i = 0; i < liste->size(); ++i) {
        ClassLinie& linie = (*liste)[i];
        const ClassVector* vec = i < CVec.size() ? CVec[i].get() : nullptr;

        rec.x = linie.A.x;
        rec.y = linie.A.y;
        anhaengen();

        if (vec && vec->InnenEckePos) {
            rec.x = vec->InnenEckePos->X;
            rec.y = vec->InnenEckePos->Y;
            anhaengen();
            rec.x = linie.A.x;
            rec.y = linie.A.y;
            anhaengen();
        }

        // A bridge needs a length; without one the path is cut through.
        if (perforieren && rest == 0 && vec && vec->Perfor == 1 && stegLaenge >= 1) {
            rest = stegLaenge;
            rec.z = stegTiefe;
            anhaengen();
        }

        if (rest >= 1 && PerfRestWegBerechnen(linie, rest, rec)) {
            anhaengen();
            rec.z = tiefe;
            anhaengen();
        }

        rec.x = linie.E.x;
        rec.y = linie.E.y;
        anhaengen();

        if (const ClassBogen* bog = liste->Bogen(linie)) {
            sehne.A = {rec.x, rec.y};
            const float winkel = SehnenWinkel(bog->Rad, mmProPix);
            float schritt = float(double(winkel) * (bog->WiEnd > bog->WiAnf ? 1 : (bog->WiEnd < bog->WiAnf ? -1 : 0)));
            // A large arc seen at the fixed scale still keeps its chords
            // within the error bound.
            // The last chord spans less than two steps; its error is
            // Rad * (1 - cos(step)).
            if (fehlerGrenze && schritt != 0.0f
                && double(bog->Rad) * EinsMinusCos(winkel) > SehnenFehlerMax) {
                const double grenze = std::acos(1.0 - SehnenFehlerMax / double(bog->Rad));
                schritt = float(schritt > 0 ? grenze : -grenze);
            }
            if (schritt != 0.0f) {
                const float bisPlus = bog->WiEnd - schritt;
                float a = bog->WiAnf + schritt;
                while (schritt > 0 ? a <= bisPlus : a >= bisPlus) {
                    const auto sc = ModMathe::SinCos(double(a));
                    rec.x = TruncInt(sc.cos * bog->Rad + bog->X);
                    rec.y = TruncInt(sc.sin * bog->Rad + bog->Y);
                    if (rest >= 1) {
                        sehne.E = {rec.x, rec.y};
                        if (PerfRestWegBerechnen(sehne, rest, rec)) {
                            rec.z = tiefe;
                            anhaengen();
                            rec.x = sehne.E.x;
                            rec.y = sehne.E.y;
                        }
                        sehne.A = sehne.E;
                    }
                    anhaengen();
                    const float weiter = a + schritt;
                    if (weiter == a)
                        break;
                    a = weiter;
                }
            }
            const auto sc = ModMathe::SinCos(double(bog->WiEnd));
            rec.x = TruncInt(sc.cos * bog->Rad + bog->X);
            rec.y = TruncInt(sc.sin * bog->Rad + bog->Y);
            anhaengen();
        }
    }

    // Consecutive equal points become one.
    ziel.erase(std::unique(ziel.begin(), ziel.end(),
                           [](const PosGCodeStruct& a, const PosGCodeStruct& b) {
                               return a.x == b.x && a.y == b.y && a.z == b.z;
                           }),
               ziel.end());
}

// ---- one pass ----

void ClassPfad::UI_DrvFrsBahn(const PosListe& p, int32_t startTiefe, int32_t endTiefe)
{
    if (p.empty())
        return;
    const bool laser = CWkz && CWkz->WkzTyp() == WkzTypLaser;
    const int32_t art = laser ? 0 : WkzNachBearbTyp();
    const bool vorwaerts = WkzNachBearbRicht() != 0;
    int32_t eintauchen = (laser || !CWkz) ? 0 : CWkz->Eintauchen;
    // A plunge setting outside the ramp table plunges vertically.
    if (eintauchen < 1 || eintauchen >= int32_t(ModFraesen::EintFakt.size()))
        eintauchen = 0;
    const int32_t oben = Wrap32(int64_t(startTiefe) - 500);

    auto anfahren = [&] {
        FraesenAnfang(p[0].x, p[0].y);
        if (eintauchen == 0) {
            Setzen(U, U, oben, 1);
            Setzen(U, U, endTiefe, 0);
        } else {
            UI_DrvEintauchen(p, oben, endTiefe, eintauchen);
        }
    };
    // Over a bridge higher than the pass the tool rises to the bridge and
    // comes back down at its end.
    auto gehen = [&](int32_t von, int32_t bis, int32_t schritt) {
        bool steg = false;
        for (int32_t i = von; i != bis; i += schritt) {
            const PosGCodeStruct& q = p[size_t(i)];
            if (q.z < endTiefe) {
                if (!steg) {
                    Setzen(U, U, q.z, 1);
                    steg = true;
                } else {
                    Setzen(q.x, q.y, U, 0);
                }
            } else if (steg) {
                Setzen(U, U, endTiefe, 0);
                steg = false;
            } else {
                Setzen(q.x, q.y, U, 0);
            }
        }
    };
    const int32_t n = int32_t(p.size()) - 1;

    anfahren();
    gehen(1, n + 1, 1);

    if (art != 0 && !(art == 1 && endTiefe != WkzTiefe())) {
        if (!vorwaerts) {
            gehen(n - 1, -1, -1);
        } else {
            Setzen(U, U, WkzRueckzug, 1);
            anfahren();
            gehen(1, n + 1, 1);
        }
    }
    Setzen(U, U, WkzRueckzug, 1);
}

void ClassPfad::UI_DrvEintauchen(const PosListe& p, int32_t oben, int32_t endTiefe, int32_t eintauchen)
{
    if (p.empty())
        return;
    const int32_t n = int32_t(p.size()) - 1;
    auto senkrecht = [&] {
        FraesenAnfang(p[0].x, p[0].y);
        Setzen(U, U, oben, 1);
        Setzen(U, U, endTiefe, 0);
    };
    if (n == 0 || eintauchen < 0 || eintauchen >= int32_t(ModFraesen::EintFakt.size())) {
        senkrecht();
        return;
    }
    const double d = double(endTiefe) - double(oben);
    const int32_t l = TruncInt(ModFraesen::EintFakt[size_t(eintauchen)] * d);
    auto abstand = [](const PosGCodeStruct& a, const PosGCodeStruct& b) {
        return ModMathe::AbstandXY(a.x, a.y, b.x, b.y);
    };

    // Where a ramp of length l, measured back along the path from p(0), begins.
    int64_t summe = 0;
    int32_t i = 1;
    for (; i <= n; ++i) {
        const int32_t dd = abstand(p[size_t(i) - 1], p[size_t(i)]);
        if (int64_t(l) > summe + dd)
            summe += dd;
        else
            break;
    }

    if (i <= n) {
        ClassLinie seg;
        seg.A = {p[size_t(i) - 1].x, p[size_t(i) - 1].y};
        seg.E = {p[size_t(i)].x, p[size_t(i)].y};
        seg.Init();
        seg.LinieKuerzen(Wrap32(int64_t(l) - summe), 1);
        FraesenAnfang(seg.E.x, seg.E.y);
        Setzen(U, U, oben, 1);
        int64_t acc = 0;
        PosGCodeStruct q{seg.E.x, seg.E.y, 0, 0};
        for (int32_t j = i - 1; j >= 1; --j) {
            acc += abstand(p[size_t(j)], q);
            const double f = float(double(acc) / double(l));
            Setzen(p[size_t(j)].x, p[size_t(j)].y, TruncInt(double(oben) + d * f), 0);
            q = p[size_t(j)];
        }
        Setzen(p[0].x, p[0].y, endTiefe, 0);
        return;
    }

    // The path is shorter than the ramp: down in a zig-zag along it. A path
    // without length has nothing to zig-zag along.
    if (summe <= 0) {
        senkrecht();
        return;
    }
    PosListe z;
    z.push_back({p[0].x, p[0].y, endTiefe, 0});
    int64_t acc = 0;
    PosGCodeStruct q = p[0];
    int32_t k = 0;
    int32_t richtung = 1;
    for (;;) {
        if (k + richtung < 0 || k + richtung > n)
            richtung = -richtung;
        k += richtung;
        const PosGCodeStruct& pk = p[size_t(k)];
        acc += abstand(pk, q);
        const double f = float(double(acc) / double(l));
        q = pk;
        const int32_t zz = TruncInt(double(endTiefe) - d * f);
        z.push_back({pk.x, pk.y, zz, 0});
        if (zz < oben)
            break;
    }
    const size_t m = z.size() - 1;
    FraesenAnfang(z[m].x, z[m].y);
    Setzen(U, U, oben, 1);
    for (size_t j = m; j-- > 0;)
        Setzen(z[j].x, z[j].y, z[j].z, 0);
}

void ClassPfad::UI_DrvLaserBahn(const PosListe& p, int32_t /*startTiefe*/, int32_t endTiefe)
{
    if (p.empty())
        return;
    FraesenAnfang(p[0].x, p[0].y);
    Setzen(U, U, endTiefe, 1);
    Setzen(U, U, U, 3);
    bool steg = false;
    for (const PosGCodeStruct& q : p) {
        if (q.z < endTiefe) {
            if (!steg) {
                Setzen(U, U, U, 2);
                steg = true;
            } else {
                Setzen(q.x, q.y, U, 0);
            }
        } else if (steg) {
            Setzen(U, U, U, 3);
            steg = false;
        } else {
            Setzen(q.x, q.y, U, 0);
        }
    }
    Setzen(U, U, U, 2);
}

}
