// The machine positions of a path: depth passes, the point lists of the
// finishing and roughing lines, and the moves of one pass.
#include "model/ClassPfad.h"

#include "app/ModContCls.h"
#include "core/ModMathe.h"
#include "core/ModParallel.h"
#include "core/Regeln.h"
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
#include <array>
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

// ---- the passes of a path, and the most positions they give ----

namespace {

// The three recorders of a path, in the order their passes are written.
enum Recorder : size_t { RecTasche, RecSchrupp, RecSchlicht };

// How the passes of a path are made, read from its tool and its values.
struct Fahrweise {
    bool laser = false;
    int32_t art = 0;        // second run over the line: none (0), the last pass only (1), every pass
    bool vorwaerts = false; // the second run starts again at the beginning
    int32_t eintauchen = 0; // plunge along a ramp of ModFraesen::EintFakt, 0 straight down
    int32_t tiefe = 0;
};

Fahrweise FahrweiseVon(const ClassPfad& p)
{
    Fahrweise f;
    f.laser = p.CWkz && p.CWkz->WkzTyp() == WkzTypLaser;
    f.art = f.laser ? 0 : p.WkzNachBearbTyp();
    f.vorwaerts = p.WkzNachBearbRicht() != 0;
    f.eintauchen = (f.laser || !p.CWkz) ? 0 : p.CWkz->Eintauchen;
    // A plunge setting outside the ramp table plunges vertically.
    if (f.eintauchen < 1 || f.eintauchen >= int32_t(ModFraesen::EintFakt.size()))
        f.eintauchen = 0;
    f.tiefe = p.WkzTiefe();
    return f;
}

// Sums and products of position counts stop here, far beyond any budget and
// far below an overflow.
constexpr int64_t Unmaessig = int64_t(1) << 60;

int64_t Plus(int64_t a, int64_t b)
{
    return std::min(a + b, Unmaessig);
}

int64_t Mal(int64_t a, int64_t b)
{
    return (b != 0 && a > Unmaessig / b) ? Unmaessig : std::min(a * b, Unmaessig);
}

// A point list as the count of its positions needs it: its points and, where
// the tool plunges along a ramp, the length the ramp is measured along.
struct Strecke {
    const ClassPfad::PosListe* p = nullptr;
    int64_t laenge = 0;
    // The last ramp looked up and where it began: the passes of a path but
    // for the last share one.
    int64_t rampe = -1;
    int64_t anfang = 0;
};

Strecke Vermessen(const ClassPfad::PosListe& p, bool rampe)
{
    Strecke s;
    s.p = &p;
    if (rampe)
        for (size_t i = 1; i < p.size(); ++i)
            s.laenge += ModMathe::AbstandXY(p[i - 1].x, p[i - 1].y, p[i].x, p[i].y);
    return s;
}

// The point at which UI_DrvEintauchen's ramp of length l, no longer than the
// line, begins.
int64_t RampenAnfang(Strecke& s, int64_t l)
{
    if (l != s.rampe) {
        const auto& p = *s.p;
        int64_t summe = 0;
        size_t i = 1;
        for (; i < p.size(); ++i) {
            const int64_t dd = ModMathe::AbstandXY(p[i - 1].x, p[i - 1].y, p[i].x, p[i].y);
            if (l > summe + dd)
                summe += dd;
            else
                break;
        }
        s.rampe = l;
        s.anfang = int64_t(i);
    }
    return s.anfang;
}

// The most positions that UI_DrvFrsBahn (or UI_DrvLaserBahn) writes for one
// pass over the list from depth `von` to `bis`: exact, but for the plunge in
// a zig-zag along a line shorter than the ramp. That one goes on until it has
// come down the ramp's length, which it has, whatever the rounding, once it
// has gone twice the ramp's length, a whole length of the line each time
// over the line.
int64_t DurchgangHoechstens(Strecke& s, int32_t von, int32_t bis, const Fahrweise& f)
{
    const int64_t punkte = int64_t(s.p->size());
    if (punkte == 0)
        return 0;
    if (f.laser)
        return punkte + 4;
    const int64_t n = punkte - 1;
    // To the start, then straight down; or to the start and then (as
    // UI_DrvEintauchen goes) straight down, along the ramp or in the
    // zig-zag, each from a start of its own.
    int64_t anfahren = 3;
    if (f.eintauchen != 0) {
        int64_t rampe = 3;
        if (n > 0) {
            const int32_t oben = Wrap32(int64_t(von) - 500);
            const int64_t l = TruncInt(ModFraesen::EintFakt[size_t(f.eintauchen)] * (double(bis) - double(oben)));
            if (l <= s.laenge)
                rampe = RampenAnfang(s, l) + 2;
            else if (s.laenge > 0)
                rampe = Plus(Mal(n, (2 * l + s.laenge - 1) / s.laenge), 2);
        }
        anfahren = Plus(rampe, 1);
    }
    int64_t zahl = Plus(anfahren, n + 1);
    if (f.art != 0 && !(f.art == 1 && bis != f.tiefe))
        zahl = Plus(zahl, f.vorwaerts ? Plus(anfahren, n + 1) : n);
    return zahl;
}

// The passes of a pocket, each depth over all its sub-paths before the next:
// `durchgang(list, from, to)` for each.
template <class Tasche, class Durchgang>
void TaschenAblaufen(const std::vector<int32_t>& tab, Tasche& tasche, Durchgang&& durchgang)
{
    for (size_t k = 0; k + 1 < tab.size(); ++k)
        for (auto& b : tasche)
            durchgang(b, tab[k], tab[k + 1]);
}

// The passes over the line of a path in the order they are written after
// the pocket's: the roughing line, then the finishing line, over the whole
// depth at once where it is finished in one pass. `durchgang(recorder, list,
// from, to)` for each.
template <class Liste, class Durchgang>
void LinieAblaufen(const std::vector<int32_t>& tab, Liste& schrupp, Liste& schlicht, bool mitSchrupp,
                   bool ganzSchlicht, bool laser, Durchgang&& durchgang)
{
    const size_t last = tab.size() - 1;
    if (!mitSchrupp) {
        for (size_t k = 0; k < last; ++k)
            durchgang(RecSchlicht, schlicht, tab[k], tab[k + 1]);
        return;
    }
    if (!laser)
        for (size_t k = 0; k < last; ++k)
            durchgang(RecSchrupp, schrupp, tab[k], tab[k + 1]);
    if (ganzSchlicht || last == 1) {
        durchgang(RecSchlicht, schlicht, tab[0], tab[last]);
    } else {
        for (size_t k = 0; k < last; ++k)
            durchgang(RecSchlicht, schlicht, tab[k], tab[k + 1]);
    }
}

// The point lists of a path's finishing line and, with an allowance, of its
// roughing line, in lists of this thread's own that keep their capacity from
// path to path. Bridges are left only on paths without a pocket.
struct LinienPunkte {
    ClassPfad::PosListe schlicht, schrupp;
};

LinienPunkte& PunkteBerechnen(ClassPfad& p)
{
    thread_local LinienPunkte l;
    const bool perforieren = !p.CTasche;
    p.KonvFrsb2Pos(1, l.schlicht, perforieren);
    l.schrupp.clear();
    if (p.WkzSchlichtXY() >= 1)
        p.KonvFrsb2Pos(2, l.schrupp, perforieren);
    return l;
}

}

// What the first round finds for a path, for the budget and the second round.
struct ClassPfad::FrsVorarbeit {
    enum class Art : uint8_t { Nichts, ZuVieleDurchgaenge, Fraesen };
    Art art = Art::Nichts;
    // The most positions of each recorder (Recorder).
    std::array<int64_t, 3> hoechstens{};
    int64_t Summe() const { return Plus(Plus(hoechstens[0], hoechstens[1]), hoechstens[2]); }
};

// ---- machine positions of the path ----

void ClassPfad::FraesenAnfang(int32_t x, int32_t y)
{
    Setzen(x, y, U, 1);
}

void ClassPfad::UI_DrvFrsBahnBerechnen()
{
    UI_DrvFrsBahnenBerechnen({this});
}

void ClassPfad::PositionenLoslassen()
{
    for (const auto& r : {ClsFrsBahnTasche, ClsFrsBahnSchrupp, ClsFrsBahnSchlicht}) {
        r->Init();
        r->FrsDat.shrink_to_fit();
    }
}

void ClassPfad::FrsVorbereiten(FrsVorarbeit& v)
{
    // The last computation's positions go with their memory: a path
    // refused now keeps none, and one milled gets room for what it needs.
    PositionenLoslassen();
    if (!WirdGeschnitten())
        return;
    // A tool that fits nowhere into the shape mills nothing of it; the
    // project check names the path.
    if (Letzte.WkzZuGross)
        return;
    const Fahrweise f = FahrweiseVon(*this);
    const auto mas = ModContCls::CMas;
    WkzRueckzug = (f.laser || !mas) ? 0 : Wrap32(-int64_t(mas->WkzRueckzug));
    // A path that would take more passes than any may is not milled at all:
    // rather than cutting deeper per pass than its tool was given. It is
    // named in path order, with the budget.
    if (AbstechDurchgaenge() > Grenzen.Durchgaenge) {
        v.art = FrsVorarbeit::Art::ZuVieleDurchgaenge;
        return;
    }
    v.art = FrsVorarbeit::Art::Fraesen;
    AbstechTabBerechnen();
    const auto& tab = ModMaschine::AbstechTab;
    if (PfadTyp == 2) {
        if (!CVec.empty())
            v.hoechstens[RecSchlicht] = f.laser ? 3 : 1 + 3 * int64_t(tab.size() - 1);
        return;
    }
    // The point lists are made again for the positions, rather than kept
    // for every path of the project at once.
    const LinienPunkte& punkte = PunkteBerechnen(*this);
    const int32_t schlichtXY = WkzSchlichtXY();
    const bool rampe = !f.laser && f.eintauchen != 0;
    std::vector<Strecke> tasche;
    if (CTasche) {
        tasche.reserve(CTasche->CFrsBahn.size());
        for (const auto& b : CTasche->CFrsBahn)
            tasche.push_back(Vermessen(b->PosMM, rampe));
    }
    TaschenAblaufen(tab, tasche, [&v, &f](Strecke& s, int32_t von, int32_t bis) {
        v.hoechstens[RecTasche] = Plus(v.hoechstens[RecTasche], DurchgangHoechstens(s, von, bis, f));
    });
    Strecke schrupp = Vermessen(punkte.schrupp, rampe);
    Strecke schlicht = Vermessen(punkte.schlicht, rampe);
    LinieAblaufen(tab, schrupp, schlicht, schlichtXY >= 1, WkzGanzSchlichtXY() == 1, f.laser,
                  [&v, &f](Recorder r, Strecke& s, int32_t von, int32_t bis) {
                      v.hoechstens[r] = Plus(v.hoechstens[r], DurchgangHoechstens(s, von, bis, f));
                  });
}

void ClassPfad::FrsPositionen(const FrsVorarbeit& v)
{
    // The recorder appended to is one of this path's; once its positions are
    // computed, the thread lets go of it rather than keep the path's
    // recorders alive until some later path takes its place.
    struct RecorderLoslassen {
        ~RecorderLoslassen() { ModMaschine::ClsFrsDat.reset(); }
    } loslassen;
    if (v.art != FrsVorarbeit::Art::Fraesen)
        return;
    // A path listed twice is computed twice, each time from empty lists.
    for (const auto& r : {ClsFrsBahnTasche, ClsFrsBahnSchrupp, ClsFrsBahnSchlicht})
        r->Init();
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
    const bool laser = CWkz->WkzTyp() == WkzTypLaser;

    // Each recorder gets room for as many positions as its passes may give,
    // which the budget has granted: it never grows beyond it.
    const std::array<std::shared_ptr<ClassFrsCode>, 3> recorder{ClsFrsBahnTasche, ClsFrsBahnSchrupp,
                                                                ClsFrsBahnSchlicht};
    for (size_t r = 0; r < recorder.size(); ++r)
        recorder[r]->FrsDat.reserve(size_t(v.hoechstens[r]));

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

    if (CTasche) {
        std::vector<const PosListe*> bahnen;
        bahnen.reserve(CTasche->CFrsBahn.size());
        for (const auto& b : CTasche->CFrsBahn)
            bahnen.push_back(&b->PosMM);
        TascheDurchgaenge(bahnen);
    }
    const LinienPunkte& punkte = PunkteBerechnen(*this);
    const PosListe* schrupp = &punkte.schrupp;
    const PosListe* schlicht = &punkte.schlicht;
    LinieAblaufen(tab, schrupp, schlicht, WkzSchlichtXY() >= 1, WkzGanzSchlichtXY() == 1, laser,
                  [&](Recorder r, const PosListe* p, int32_t von, int32_t bis) {
                      if (ModMaschine::ClsFrsDat != recorder[r])
                          ModMaschine::ClsFrsDat = recorder[r];
                      if (laser)
                          UI_DrvLaserBahn(*p, von, bis);
                      else
                          UI_DrvFrsBahn(*p, von, bis);
                  });
    for (size_t r = 0; r < recorder.size(); ++r)
        KAVEL_REGEL(int64_t(recorder[r]->FrsDat.size()) <= v.hoechstens[r],
                    "a path made more positions than were counted and paid for");
}

void ClassPfad::UI_DrvFrsBahnenBerechnen(const std::vector<ClassPfad*>& pfade, bool nurVeraltete)
{
    // One computation: the paths' positions share its budget, and what it
    // refuses is named in one message at its end. It is opened here, on the
    // user-interface thread, before the paths are shared out over threads.
    const Rechnung rechnung;
    // The paths themselves take their share of the positions budget first;
    // the strokes of a text are charged for with the text, below.
    Rechnung::PfadeAnrechnen(
        std::count_if(pfade.begin(), pfade.end(), [](const ClassPfad* p) { return p->IstSpezFkt != 4; }));
    // A path's positions depend on its tool path, its tool and the machine's
    // retract height, which nothing changes while this call waits; the
    // recorder, the pass table and the working lists are each thread's own.
    auto fuerAlle = [&pfade](const std::vector<size_t>& liste, const std::function<void(size_t)>& arbeit) {
        std::vector<ClassPfad*> diese;
        diese.reserve(liste.size());
        for (size_t i : liste)
            diese.push_back(pfade[i]);
        if (FaedenLohnen(diese)) {
            ModParallel::FuerAlle(liste.size(), PfadPortion, [&](size_t k) { arbeit(liste[k]); });
        } else {
            for (size_t i : liste)
                arbeit(i);
        }
    };
    // A text's paths, one after another, are one piece: made, admitted and
    // refused together.
    auto stueckEnde = [&pfade](size_t i) {
        size_t ende = i + 1;
        if (pfade[i]->IstSpezFkt == 4)
            while (ende < pfade.size() && pfade[ende]->IstSpezFkt == 4 && pfade[ende]->TextNr == pfade[i]->TextNr)
                ++ende;
        return ende;
    };
    std::vector<char> neu(pfade.size(), 1);
    if (nurVeraltete)
        for (size_t i = 0; i < pfade.size();) {
            const size_t ende = stueckEnde(i);
            const bool veraltet =
                std::any_of(pfade.begin() + ptrdiff_t(i), pfade.begin() + ptrdiff_t(ende),
                            [](const ClassPfad* p) { return !p->MaschPosAktuell; });
            std::fill(neu.begin() + ptrdiff_t(i), neu.begin() + ptrdiff_t(ende), char(veraltet));
            i = ende;
        }
    std::vector<FrsVorarbeit> vorarbeit(pfade.size());
    std::vector<size_t> vorbereiten;
    for (size_t i = 0; i < pfade.size(); ++i)
        if (neu[i])
            vorbereiten.push_back(i);
    fuerAlle(vorbereiten, [&](size_t i) {
        ClassPfad& p = *pfade[i];
        p.FrsVorbereiten(vorarbeit[i]);
        p.mBedarf = vorarbeit[i].Summe();
        p.mBedarfArt = uint8_t(vorarbeit[i].art);
    });

    // The budget is drawn here, in the order of the paths, so that the same
    // project always refuses the same paths, however the threads ran, and
    // whichever of them were made anew.
    std::vector<char> zugelassen(pfade.size(), 0);
    for (size_t i = 0; i < pfade.size();) {
        const ClassPfad& erster = *pfade[i];
        const size_t ende = stueckEnde(i);
        // A text's strokes take their share once in a computation: when the
        // text was laid out in it, that was charged before they were made.
        bool ja = true;
        if (erster.IstSpezFkt == 4) {
            int64_t punkte = 0;
            for (size_t k = i; k < ende; ++k)
                punkte += int64_t(pfade[k]->CVec.size());
            ja = Rechnung::Striche(StricheAnteil(int64_t(ende - i), punkte), Rechnung::Was(erster),
                                   [&erster] { return Rechnung::Name(erster); });
        }
        int64_t summe = 0;
        for (size_t k = i; k < ende && ja; ++k) {
            const ClassPfad& p = *pfade[k];
            if (p.mBedarfArt == uint8_t(FrsVorarbeit::Art::ZuVieleDurchgaenge))
                p.DurchgaengeZulaessig([&p] { return Rechnung::Name(p); });
            else if (p.mBedarfArt == uint8_t(FrsVorarbeit::Art::Fraesen))
                summe = Plus(summe, p.mBedarf);
        }
        if (ja && summe > 0)
            ja = Rechnung::Positionen(summe, Rechnung::Was(erster), [&erster] { return Rechnung::Name(erster); });
        std::fill(zugelassen.begin() + ptrdiff_t(i), zugelassen.begin() + ptrdiff_t(ende), char(ja));
        i = ende;
    }

    // Made are the paths admitted that were made anew or held nothing; a
    // path kept that lost its place lets its positions go.
    std::vector<size_t> machen;
    for (size_t i = 0; i < pfade.size(); ++i) {
        ClassPfad& p = *pfade[i];
        if (!zugelassen[i]) {
            if (!neu[i])
                p.PositionenLoslassen();
        } else if (p.mBedarfArt == uint8_t(FrsVorarbeit::Art::Fraesen)) {
            if (neu[i] || !p.mZugelassen)
                machen.push_back(i);
            else // kept as it was: its depth still counts for its tool
                p.CWkz->MaxPrjFrsTiefe = std::max(p.CWkz->MaxPrjFrsTiefe, p.WkzTiefe());
        }
    }
    fuerAlle(machen, [&](size_t i) {
        ClassPfad& p = *pfade[i];
        // One that held nothing is prepared again for its point lists.
        if (!neu[i])
            p.FrsVorbereiten(vorarbeit[i]);
        p.FrsPositionen(vorarbeit[i]);
    });
    for (size_t i = 0; i < pfade.size(); ++i) {
        pfade[i]->mZugelassen = zugelassen[i] != 0;
        pfade[i]->MaschPosAktuell = true;
    }
}

void ClassPfad::TascheDurchgaenge(const std::vector<const PosListe*>& bahnen)
{
    ModMaschine::ClsFrsDat = ClsFrsBahnTasche;
    const bool laser = CWkz && CWkz->WkzTyp() == WkzTypLaser;
    TaschenAblaufen(ModMaschine::AbstechTab, bahnen, [this, laser](const PosListe* b, int32_t von, int32_t bis) {
        if (laser)
            UI_DrvLaserBahn(*b, von, bis);
        else
            UI_DrvFrsBahn(*b, von, bis);
    });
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
    // The finishing line of a tool on the contour is the contour itself,
    // read without changing it.
    const bool kontur = art == 1 && Letzte.Kanten.Von == KantenDaten::Art::AufKontur;
    LinListe* liste = kontur ? nullptr : (art == 1 ? &CFB1 : (art == 2 ? &CFB2 : nullptr));
    const LinListe* linien = kontur ? &CLin : liste;
    if (!linien || linien->empty())
        return;

    ziel.reserve(linien->size() * 3 + 8);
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

    ClassLinie kopie;
    for (size_t i = 0; i < linien->size(); ++i) {
        ClassLinie& linie = liste ? (*liste)[i] : (kopie = CLin[i]);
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

        if (const ClassBogen* bog = linien->Bogen(linie)) {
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
    // DurchgangHoechstens counts what this writes: the two go together.
    const Fahrweise f = FahrweiseVon(*this);
    const int32_t art = f.art;
    const bool vorwaerts = f.vorwaerts;
    const int32_t eintauchen = f.eintauchen;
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

    if (art != 0 && !(art == 1 && endTiefe != f.tiefe)) {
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
