// The guitar neck's sampling of both profiles, its cross sections and the
// machine positions of the neck path: roughing in depth passes across the
// sections, finishing in lines along the neck.
#include "model/ClassGitarrenHals.h"

#include "app/ModContCls.h"
#include "core/ModMathe.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine.h"
#include "model/ClassFrsCode.h"
#include "model/ClassLinie.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ModClass {

using ModMathe::TruncInt;
using ModMathe::Wrap32;

namespace {

constexpr int32_t U = std::numeric_limits<int32_t>::min(); // axis unchanged
constexpr int32_t WkzTypLaser = 6;

// The smallest whole number not below v, as a 32-bit integer.
int32_t Ceil(double v) { return TruncInt(std::ceil(v)); }

// A fraction held in single precision, as the sampling and the passes use it.
float Einzel(double v) { return float(v); }

int32_t GroesseZ()
{
    const auto prj = ModContCls::CPrj;
    return prj ? prj->GroesseZ : 0;
}

}

// ---- sampling ----

std::vector<ClassGitarrenHals::Pos3d> ClassGitarrenHals::Verdichten(const std::vector<ClassLinie>& linien)
{
    std::vector<Pos3d> punkte;
    if (linien.empty())
        return punkte;
    punkte.push_back({linien.front().A.x, linien.front().A.y, 0});
    int64_t summe = 0;
    for (const auto& l : linien) {
        const int32_t n = Ceil(double(l.Laenge) / 50.0);
        const double dx = double(Wrap32(int64_t(l.A.x) - l.E.x));
        const double dy = double(Wrap32(int64_t(l.A.y) - l.E.y));
        for (int32_t k = 1; k <= n; ++k) {
            const double t = double(Einzel(double(k) / double(n)));
            punkte.push_back({TruncInt(double(l.A.x) - t * dx), TruncInt(double(l.A.y) - t * dy),
                              TruncInt(t * double(l.Laenge) + double(summe))});
        }
        summe += l.Laenge;
    }
    return punkte;
}

void ClassGitarrenHals::KonturBerechnen()
{
    std::array<std::array<int64_t, 2>, 2> laenge{};
    bool leer = false;
    for (size_t p = 0; p < 2; ++p) {
        const auto& c = CPO[p];
        if (!c) {
            leer = true;
            continue;
        }
        c->BerechneFrsBahn();
        for (const auto& l : c->CFB1)
            laenge[0][p] += l.Laenge;
        for (const auto& l : c->CFB2)
            laenge[1][p] += l.Laenge;
        leer = leer || c->CFB1.empty() || c->CFB2.empty();
    }
    for (auto& art : Pos)
        for (auto& v : art)
            v.clear();
    AnzPos = 0;
    // Without both line sets of both profiles, or without a resolution,
    // there is nothing to sample: no samples, nothing to mill.
    if (leer || Aufloesung <= 0)
        return;
    AnzPos = Ceil(double(std::max(laenge[0][0], laenge[0][1])) / double(Aufloesung));
    if (AnzPos < 1) {
        AnzPos = 0;
        return;
    }

    std::vector<Pos3d> punkte;
    for (size_t art = 0; art < 2; ++art) {
        for (size_t p = 0; p < 2; ++p) {
            const auto& linien = art == 0 ? CPO[p]->CFB1 : CPO[p]->CFB2;
            auto& ziel = Pos[art][p];
            ziel.assign(size_t(AnzPos) + 1, Pos3d{});

            punkte = Verdichten(linien);

            const float schritt = Einzel(double(laenge[art][p]) / double(AnzPos));
            ziel[0] = {linien.front().A.x, linien.front().A.y, 0};
            int32_t s = 1;
            double marke = double(schritt);
            const size_t letzter = punkte.size() - 1;
            for (size_t j = 1; j < letzter && s < AnzPos; ++j) {
                if (double(punkte[j].z) > marke) {
                    ziel[size_t(s)] = {punkte[j].x, punkte[j].y, 0};
                    ++s;
                    marke = double(Einzel(double(s) * double(schritt)));
                }
            }
            // Samples the points did not reach take the last point, rather
            // than a stale or zero position the cutter would be sent to.
            for (; s < AnzPos; ++s)
                ziel[size_t(s)] = {punkte.back().x, punkte.back().y, 0};
            ziel[size_t(AnzPos)] = {linien.back().E.x, linien.back().E.y, 0};
        }
    }
}

void ClassGitarrenHals::QuerschnitteBerechnen()
{
    ModMaschine::CFrsWkz = CWkz;
    QPos.clear();
    QPosX.clear();
    AnzQuer = 0;
    AnzQuerPos = 0;
    AnzAbstech = 0;
    mBerechnet = false;
    if (Rad <= 0 || AnzPos < 1 || !CWkz)
        return;
    AnzQuer = Ceil(double(HalsLaenge) / (double(Rad) * 1.7));
    if (AnzQuer < 0)
        AnzQuer = 0;
    AnzQuerPos = AnzPos + 2;
    QPos.assign(size_t(AnzQuer) + 1, std::vector<Pos3d>(size_t(AnzQuerPos) + 1));
    QPosX.assign(size_t(AnzQuer) + 1, 0);
    const auto& a0 = Pos[1][0];
    const auto& b0 = Pos[1][1];
    for (int32_t i = 0; i <= AnzQuer; ++i) {
        const double f = AnzQuer == 0 ? 0.0 : double(Einzel(double(i) / double(AnzQuer)));
        QPosX[size_t(i)] = TruncInt(double(RandLinks) + double(HalsLaenge) * f);
        auto& q = QPos[size_t(i)];
        for (int32_t j = 0; j <= AnzPos; ++j) {
            const Pos3d& a = a0[size_t(j)];
            const Pos3d& b = b0[size_t(j)];
            q[size_t(j) + 1].x = TruncInt(double(a.x) - double(Wrap32(int64_t(a.x) - b.x)) * f);
            q[size_t(j) + 1].y = TruncInt(double(a.y) - double(Wrap32(int64_t(a.y) - b.y)) * f);
        }
        q[0] = {Wrap32(int64_t(q[1].x) - MindRandY + Rad), q[1].y, 0};
        const size_t l = size_t(AnzQuerPos);
        q[l] = {Wrap32(int64_t(q[l - 1].x) + MindRandY - Rad), q[l - 1].y, 0};
    }
    const int32_t schritt = CWkz->VorgAbstechen;
    AnzAbstech = schritt > 0 ? Ceil(double(int64_t(HalsHoehe) + Rad) / double(schritt)) : 0;
    mBerechnet = true;
}

int32_t ClassGitarrenHals::TiefsterSchnitt() const
{
    if (!mBerechnet)
        return 0;
    // Every position of both lists stands on a cross-section point (the
    // roughing, whose last pass is at full depth) or on a kind-1 sample (the
    // finishing): the deepest of these is the deepest cut.
    int32_t tiefste = 0;
    auto tiefe = [&](const Pos3d& p) { tiefste = std::max(tiefste, Wrap32(int64_t(GroesseZ()) - p.y + Rad)); };
    for (const auto& q : QPos)
        for (const auto& p : q)
            tiefe(p);
    for (const auto& profil : Pos[1])
        for (const auto& p : profil)
            tiefe(p);
    return tiefste;
}

// ---- machine positions ----

void ClassGitarrenHals::Anhaengen(int32_t x, int32_t y, int32_t z, int32_t code)
{
    CFrsDat->SetPos(x, y, z, code);
}

ClassGitarrenHals::Pos3d ClassGitarrenHals::FrsPosSchrupp(float f, int32_t i, int32_t j) const
{
    const Pos3d& q = QPos[size_t(i)][size_t(j)];
    Pos3d p;
    p.x = QPosX[size_t(i)];
    p.y = q.x;
    if (j == 0)
        p.y = TruncInt(double(q.x) + double(f) * 1000.0);
    else if (j == AnzQuerPos)
        p.y = TruncInt(double(q.x) - double(f) * 1000.0);
    p.z = TruncInt(double(Wrap32(int64_t(GroesseZ()) - q.y + Rad)) * double(f));
    return p;
}

void ClassGitarrenHals::FrsSchruppQuerschnitt(int32_t i, int32_t dj, float f)
{
    const int32_t j0 = dj == 1 ? 0 : AnzQuerPos;
    for (int32_t j = j0 + dj; j >= 0 && j <= AnzQuerPos; j += dj) {
        const Pos3d p = FrsPosSchrupp(f, i, j);
        Anhaengen(p.x, p.y, p.z, 0);
    }
}

void ClassGitarrenHals::UI_DrvFrsSchruppen()
{
    CFrsDat = CPGH->ClsFrsBahnSchrupp;
    StartPfad = 0;
    int32_t i = 0, j = 0, di = 1, dj = 1;
    ModMaschine::ErsterPfad = true;
    for (int32_t k = 1; k <= AnzAbstech; ++k) {
        const float f = Einzel(double(k) / double(AnzAbstech));
        if (ModMaschine::ErsterPfad) {
            ModMaschine::ErsterPfad = false;
            // Lift first, then travel: never a rapid across the neck at the
            // height the tool happens to have. The lift is a feed move: the
            // list starts where the tool change left the machine, and there
            // a rapid Z move is refused as a start before its time.
            const Pos3d p = FrsPosSchrupp(f, i, j);
            Anhaengen(U, U, RueckzugZ, 0);
            Anhaengen(p.x, p.y, U, 1);
        }
        for (;;) {
            Pos3d p = FrsPosSchrupp(f, i, j);
            Anhaengen(U, U, p.z, 0);
            FrsSchruppQuerschnitt(i, dj, f);
            dj = -dj;
            j = dj == 1 ? 0 : AnzQuerPos;
            i += di;
            if (i > AnzQuer) {
                i = AnzQuer;
                StartPfad = 1;
                break;
            }
            if (i < 0) {
                i = 0;
                StartPfad = 0;
                break;
            }
            p = FrsPosSchrupp(f, i, j);
            Anhaengen(p.x, p.y, U, 0);
        }
        di = -di;
    }
    Anhaengen(U, U, RueckzugZ, 1);
}

ClassGitarrenHals::Pos3d ClassGitarrenHals::FrsPosSchlicht(int32_t kind, int32_t profil, int32_t j) const
{
    const Pos3d& s = Pos[size_t(kind)][profil == 0 ? 0 : 1][size_t(j)];
    Pos3d p;
    p.x = profil == 0 ? Wrap32(int64_t(RandLinks) + 100) : Wrap32(int64_t(RandLinks) + HalsLaenge - 100);
    p.y = s.x;
    p.z = Wrap32(int64_t(GroesseZ()) - s.y + Rad);
    return p;
}

void ClassGitarrenHals::UI_DrvFrsSchlichten()
{
    constexpr int32_t k = 1;
    CFrsDat = CPGH->ClsFrsBahnSchlicht;
    const int32_t m = Ceil(double(AnzPos) * 0.5);
    // From the middle line towards the higher samples, then from the line
    // below it towards the lower ones. Each half starts at the retract level
    // over its first line at the end where the cutter stands, and cuts that
    // line without a test; consecutive lines run in opposite directions.
    for (const auto& [anfang, dj] : {std::pair{m, 1}, std::pair{m - 1, -1}}) {
        int32_t j = anfang;
        Pos3d p = FrsPosSchlicht(k, StartPfad, j);
        if (dj > 0) {
            // The finishing may be the first list of a run (after a tool
            // change): lift with a feed move as the roughing does.
            Anhaengen(U, U, RueckzugZ, 0);
            Anhaengen(p.x, p.y, U, 1);
        } else {
            Anhaengen(U, U, RueckzugZ, 1);
            Anhaengen(p.x, p.y, U, 1);
        }
        for (;;) {
            Anhaengen(U, U, p.z, 0);
            StartPfad ^= 1;
            p = FrsPosSchlicht(k, StartPfad, j);
            Anhaengen(p.x, p.y, p.z, 0);
            j += dj;
            if (dj > 0 ? j >= AnzPos : j <= 0)
                break;
            p = FrsPosSchlicht(k, StartPfad, j);
            Anhaengen(p.x, p.y, U, 0);
        }
    }
    Anhaengen(U, U, RueckzugZ, 1);
}

bool ClassGitarrenHals::UI_DrvFrsBahnBerechnen()
{
    PfadSuchen();
    if (!CPGH)
        return false;
    for (const auto& l : {CPGH->ClsFrsBahnTasche, CPGH->ClsFrsBahnSchrupp, CPGH->ClsFrsBahnSchlicht})
        if (l)
            l->Init();
    CPGH->MaschPosAktuell = true;
    // Nothing to mill without samples and sections that fit their counts.
    const bool passt = mBerechnet && Rad > 0 && AnzPos >= 1 && CWkz && CPGH->ClsFrsBahnSchrupp
                       && CPGH->ClsFrsBahnSchlicht && QPos.size() == size_t(AnzQuer) + 1
                       && QPosX.size() == size_t(AnzQuer) + 1 && Pos[1][0].size() == size_t(AnzPos) + 1
                       && Pos[1][1].size() == size_t(AnzPos) + 1;
    if (!passt)
        return false;
    // The retract level of the neck's own tool on the current machine.
    const auto mas = ModContCls::CMas;
    RueckzugZ = (CWkz->WkzTyp() == WkzTypLaser || !mas) ? 0 : Wrap32(-int64_t(mas->WkzRueckzug));
    UI_DrvFrsSchruppen();
    UI_DrvFrsSchlichten();
    // The deepest cut, for the travel check before the run.
    int32_t tiefe = 0;
    for (const auto& l : {CPGH->ClsFrsBahnSchrupp, CPGH->ClsFrsBahnSchlicht})
        for (const auto& r : l->FrsDat)
            if (r.z != U)
                tiefe = std::max(tiefe, r.z);
    CWkz->MaxPrjFrsTiefe = std::max(CWkz->MaxPrjFrsTiefe, tiefe);
    return true;
}

}
