// The tool path of a path: radius compensation, corners, the on-contour path
// and flush ends, and the island and saw tests.
#include "model/ClassPfad.h"

#include "app/ModContCls.h"
#include "core/ModMathe.h"
#include "core/ModParallel.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "model/ClassBogen.h"
#include "model/ClassKontKreis.h"
#include "model/ClassPos.h"
#include "model/ClassWkz.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace ModClass {

using ModDiverses::PosStruct;
using ModMathe::TruncInt;
using ModMathe::Wrap32;

namespace {

constexpr double HalbPi = 1.570796327;
constexpr double ZweiPi = 6.283185307;
constexpr double ZweiGrad = 0.03490658503888889;

int32_t Vorzeichen(int64_t v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

int32_t RichtungsCode(int64_t dx, int64_t dy)
{
    return 10 * Vorzeichen(dy) + Vorzeichen(dx) + 11;
}

// The midpoint of two points, each coordinate truncated.
PosStruct Mittelpunkt(const PosStruct& a, const PosStruct& b)
{
    return {TruncInt((double(a.x) + double(b.x)) * 0.5), TruncInt((double(a.y) + double(b.y)) * 0.5)};
}

// Trims two lines of the far edge at an inner corner to where they cross,
// unless either would turn round there.
void InnenKontTrimmen(ClassLinie& l, ClassLinie& m)
{
    PosStruct p;
    ModMathe::SchnittpunktPos(l, m, p);
    l.ErmittleLaenge();
    m.ErmittleLaenge();
    const int32_t c1 = RichtungsCode(int64_t(p.x) - l.A.x, int64_t(p.y) - l.A.y);
    const int32_t c2 = RichtungsCode(int64_t(m.E.x) - p.x, int64_t(m.E.y) - p.y);
    // Trimmed only where neither line would turn round.
    if (c1 == l.Richtung && c2 == m.Richtung) {
        l.E = p;
        m.A = p;
    }
}

}

// ---- element lists ----

void ClassPfad::AddKreis(int32_t x, int32_t y, int32_t rad)
{
    auto k = std::make_shared<ClassKontKreis>();
    k->X = x;
    k->Y = y;
    k->Rad = rad;
    ClsKontKreis.push_back(std::move(k));
}

void ClassPfad::AddKreisZus(int32_t x, int32_t y, int32_t rad)
{
    auto k = std::make_shared<ClassKontKreis>();
    k->X = x;
    k->Y = y;
    k->Rad = rad;
    ClsKontKreisZus.push_back(std::move(k));
}

void ClassPfad::AddLinie(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    ClassLinie& l = ClsKontLinie.emplace_back();
    l.A = {x1, y1};
    l.E = {x2, y2};
}

void ClassPfad::AddLinieZus(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    ClassLinie& l = ClsKontLinieZus.emplace_back();
    l.A = {x1, y1};
    l.E = {x2, y2};
}

// ---- driver ----

void ClassPfad::BerechneFrsBahn()
{
    CFB1.clear();
    CFB2.clear();
    CKont1.clear();
    CKont2.clear();
    mFerneKante = {};
    mFerneGemerkt.reset();
    ClsKontKreis.clear();
    ClsKontKreisZus.clear();
    ClsKontBogen.clear();
    ClsKontLinie.clear();
    ClsKontLinieZus.clear();
    // A relief mark belongs to the tool path it was computed for: another
    // tool, side or vertex must never keep a relief move to an old point.
    for (const auto& v : CVec)
        v->InnenEckePos.reset();

    if (CVec.empty()) {
        CDimKontur->Init();
        CDimFrsPfad->Init();
        CDimFrsBahn->Init();
        return;
    }
    MinMaxKonturErmitteln();
    CDimFrsPfad->Init();

    if (GetWkzTyp() == 0) {
        // The contour-only tool mills nothing.
        CDimKontur->CopyTo(*CDimFrsBahn);
        CDimKontur->CopyTo(*CDimFrsPfad);
        return;
    }

    Init();
    if (PfadTyp == 2) {
        AddKreis(CVec[0]->X, CVec[0]->Y, WkzRadius());
        CDimKontur->CopyTo(*CDimFrsPfad);
    } else {
        if (PfadTyp == 0)
            BerechneBuendig();
        if (WkzFrsPos == 0) {
            BerechneFrsPosAuf();
            CDimKontur->CopyTo(*CDimFrsPfad);
        } else {
            BerechneFrsPosLiRe();
        }
    }

    const int32_t r = WkzRadius();
    const ClassMinMax& p = *CDimFrsPfad;
    ClassMinMax& b = *CDimFrsBahn;
    b.Links = Wrap32(int64_t(p.Links) - r);
    b.Rechts = Wrap32(int64_t(p.Rechts) + r);
    b.Unten = Wrap32(int64_t(p.Unten) - r);
    b.Oben = Wrap32(int64_t(p.Oben) + r);
}

bool ClassPfad::FaedenLohnen(const std::vector<ClassPfad*>& pfade)
{
    // Below a few thousand vertices starting threads costs more than it saves.
    constexpr size_t EckenFuerFaeden = 4096;
    if (ModParallel::Faeden() < 2 || pfade.size() < 2 * PfadPortion)
        return false;
    size_t ecken = 0;
    for (const ClassPfad* p : pfade)
        ecken += p->CVec.size();
    if (ecken < EckenFuerFaeden)
        return false;
    // A path listed twice would be written by two threads at once.
    std::vector<const ClassPfad*> sortiert(pfade.begin(), pfade.end());
    std::sort(sortiert.begin(), sortiert.end());
    return std::adjacent_find(sortiert.begin(), sortiert.end()) == sortiert.end();
}

void ClassPfad::BerechneFrsBahnen(const std::vector<ClassPfad*>& pfade)
{
    if (!FaedenLohnen(pfade)) {
        for (ClassPfad* p : pfade)
            p->BerechneFrsBahn();
        return;
    }
    // A path's computation reads the tool table and the settings, which
    // nothing changes while this call waits, and writes only the path itself.
    // The one exception is a path of two equal vertices: it becomes a point
    // and marks the project changed, so such short paths are done here.
    std::vector<ClassPfad*> verteilt;
    verteilt.reserve(pfade.size());
    for (ClassPfad* p : pfade) {
        if (p->CVec.size() <= 2)
            p->BerechneFrsBahn();
        else
            verteilt.push_back(p);
    }
    ModParallel::FuerAlle(verteilt.size(), PfadPortion, [&verteilt](size_t i) { verteilt[i]->BerechneFrsBahn(); });
}

// ---- radius compensation ----

void ClassPfad::BerechneFrsPosLiRe()
{
    const int32_t n = LastLin;
    if (n < 0 || int32_t(CLin.size()) <= n)
        return;
    const int32_t r = WkzRadius();
    const int32_t s = WkzFrsPos;
    const int32_t a = WkzSchlichtXY();
    const bool mitSchrupp = a >= 1;
    const bool geschlossen = PfadTyp == 1;
    auto lin = [this](int32_t i) -> ClassLinie& { return CLin[size_t(i)]; };
    auto innen = [&](int32_t i) { return lin(i).EckTyp != 0 && lin(i).EckTyp != s; };

    // Room for every line and arc of the tool path, counted from the corners.
    {
        const int32_t rund = WkzEckeAbrunden();
        const bool relief = WkzEckeInnen() >= 1;
        size_t linien = size_t(n + 1) * (mitSchrupp ? 3 : 2);
        size_t ecken = 0, rundungen = 0;
        for (int32_t i = 0; i <= n; ++i) {
            if (i == n && !geschlossen)
                break;
            if (lin(i).EckTyp == s) {
                if (rund != 0 || double(std::fabs(lin(i).WinkelEcke)) >= ZweiGrad)
                    ++ecken;
                rundungen += rund != 0 ? 1 : 0;
            } else if (innen(i)) {
                rundungen += 1;
                linien += relief ? 2 : 0;
            }
        }
        CFB1.Boegen.reserve(ecken);
        if (mitSchrupp)
            CFB2.Boegen.reserve(ecken);
        ClsKontBogen.reserve(rundungen);
        ClsKontLinie.reserve(linien - size_t(n + 1) * (mitSchrupp ? 3 : 2));
    }

    CFB1.assign(size_t(n) + 1, ClassLinie());
    for (int32_t i = 0; i <= n; ++i)
        lin(i).Parallele(CFB1[size_t(i)], r, s);
    if (mitSchrupp) {
        const int32_t r2 = Wrap32(int64_t(a) + r);
        CFB2.assign(size_t(n) + 1, ClassLinie());
        for (int32_t i = 0; i <= n; ++i)
            lin(i).Parallele(CFB2[size_t(i)], r2, s);
    }

    // Offset lines of nearly collinear contour lines meet where they almost
    // touch.
    for (int32_t i = 0; i < n; ++i) {
        ClassLinie& l = CFB1[size_t(i)];
        ClassLinie& m = CFB1[size_t(i) + 1];
        if (std::llabs(int64_t(l.E.x) - m.A.x) < 3 && std::llabs(int64_t(l.E.y) - m.A.y) < 3)
            m.A = l.E;
    }

    // All outer corners before the first inner corner.
    for (int32_t i = 0; i < n; ++i)
        if (lin(i).EckTyp == s)
            BerechneEckeAussen(i, i + 1);
    if (geschlossen && lin(n).EckTyp == s)
        BerechneEckeAussen(n, 0);

    for (int32_t i = 0; i < n; ++i) {
        if (innen(i)) {
            BerechneEckeInnen(i, i + 2, i + 1);
            if (mitSchrupp)
                BerechneEckeInnenSchrup(i, i + 2, i + 1);
        }
    }
    if (geschlossen && innen(n)) {
        BerechneEckeInnen(n, 1, 0);
        if (mitSchrupp)
            BerechneEckeInnenSchrup(n, 1, 0);
    }

    if (!geschlossen) {
        CDimFrsPfad->DimErweiternPos(CFB1[0].A);
        CDimFrsPfad->DimErweiternPos(CFB1[size_t(n)].E);
        if (mitSchrupp) {
            CDimFrsPfad->DimErweiternPos(CFB2[0].A);
            CDimFrsPfad->DimErweiternPos(CFB2[size_t(n)].E);
        }
    }

    // The far edge of the cut is derived from these lines when drawn.
    mFerneKante = {true, geschlossen, r, s};

    AddKreis(CFB1[0].A.x, CFB1[0].A.y, r);
    if (mitSchrupp)
        AddKreis(CFB2[0].A.x, CFB2[0].A.y, r);
    if (PfadTyp == 0) {
        AddKreis(CFB1[size_t(n)].E.x, CFB1[size_t(n)].E.y, r);
        if (mitSchrupp)
            AddKreis(CFB2[size_t(n)].E.x, CFB2[size_t(n)].E.y, r);
    }
}

const ClassPfad::LinListe& ClassPfad::FerneKanteGemerkt() const
{
    if (!mFerneGemerkt) {
        auto ferne = std::make_unique<LinListe>();
        FerneKante(*ferne);
        mFerneGemerkt = std::move(ferne);
    }
    return *mFerneGemerkt;
}

void ClassPfad::FerneKante(LinListe& ziel) const
{
    ziel.clear();
    const FerneKanteDaten& f = mFerneKante;
    const LinienListe& aussen = CFB2.empty() ? CFB1 : CFB2;
    if (!f.Da || aussen.empty() || CLin.size() < aussen.size())
        return;
    const int32_t n = int32_t(aussen.size()) - 1;
    const int32_t r = f.Radius;
    const int32_t s = f.Seite;
    auto innen = [&](int32_t i) { return CLin[size_t(i)].EckTyp != 0 && CLin[size_t(i)].EckTyp != s; };

    ziel.Boegen.reserve(aussen.Boegen.size());
    ziel.assign(size_t(n) + 1, ClassLinie());
    for (int32_t i = 0; i <= n; ++i) {
        const ClassLinie& q = aussen[size_t(i)];
        ClassLinie& k = ziel[size_t(i)];
        q.Parallele(k, r, s);
        k.Richtung = k.ErmittleRichtung();
        if (const ClassBogen* b = aussen.Bogen(q)) {
            k.Bog = uint32_t(ziel.Boegen.size());
            b->CopyTo(ziel.Boegen.emplace_back(), Wrap32(int64_t(b->Rad) + r));
        }
    }
    for (int32_t i = 0; i < n; ++i)
        if (innen(i))
            InnenKontTrimmen(ziel[size_t(i)], ziel[size_t(i) + 1]);
    if (f.Geschlossen && innen(n))
        InnenKontTrimmen(ziel[size_t(n)], ziel[0]);
}

// ---- corners ----

void ClassPfad::BerechneEckeInnen(int32_t i, int32_t k, int32_t j)
{
    const int32_t r = WkzRadius();
    const int32_t s = WkzFrsPos;
    const ClassVector& ecke = *CVec[size_t(j)];
    const PosStruct p = ModMathe::SollPosVec(CVec[size_t(i)], CVec[size_t(k)], ecke, r, s);
    ClassLinie l;
    l.A = {ecke.X, ecke.Y};
    l.E = p;
    l.ErmittleLaenge();
    const int32_t d = l.Laenge;
    ClassLinie& f1 = CFB1[size_t(i)];
    ClassLinie& f2 = CFB1[size_t(j)];

    if (WkzEckeInnen() < 1 || int64_t(d) <= int64_t(r) + ModDiverses::SchwelleEcke) {
        f1.E = p;
        f2.A = p;
        const float h = float(s * HalbPi);
        float a1 = CLin[size_t(i)].Winkel + h;
        float a2 = CLin[size_t(j)].Winkel + h;
        if (s == 1) {
            if (a1 < a2)
                a2 = float(double(a2) - ZweiPi);
        } else if (s == -1) {
            if (a2 < a1)
                a1 = float(double(a1) - ZweiPi);
        }
        ClsKontBogen.emplace_back().Setzen(p.x, p.y, r, a1, a2);
        CDimFrsPfad->DimErweiternPos(p);
        return;
    }

    const int32_t m = ModMathe::MinInt(CLin[size_t(i)].Laenge, CLin[size_t(j)].Laenge);
    if (m < d) {
        // Too short a side for a relief: the lines meet halfway.
        const PosStruct q = Mittelpunkt(f1.A, f2.E);
        f1.E = q;
        f2.A = q;
        CDimFrsPfad->DimErweiternPos(q);
        return;
    }

    f1.E = p;
    f2.A = p;
    l.Init();
    l.LinieKuerzen(Wrap32(int64_t(d) - r), 0);
    const PosStruct q = l.A;
    auto marke = std::make_shared<ClassPos>();
    marke->X = q.x;
    marke->Y = q.y;
    CVec[size_t(j)]->InnenEckePos = std::move(marke);
    AddKreis(q.x, q.y, r);
    CDimFrsPfad->DimErweiternPos(q);
    if (double(std::fabs(CLin[size_t(i)].WinkelEcke)) > HalbPi) {
        l.Parallele(ClsKontLinie.emplace_back(), r, 1);
        l.Parallele(ClsKontLinie.emplace_back(), r, -1);
    } else {
        ClsKontLinie.push_back(l);
    }
    CDimFrsPfad->DimErweiternPos(p);
}

void ClassPfad::BerechneEckeInnenSchrup(int32_t i, int32_t k, int32_t j)
{
    const int32_t r2 = Wrap32(int64_t(WkzSchlichtXY()) + WkzRadius());
    const ClassVector& ecke = *CVec[size_t(j)];
    PosStruct p = ModMathe::SollPosVec(CVec[size_t(i)], CVec[size_t(k)], ecke, r2, WkzFrsPos);
    const int32_t d = ModMathe::AbstandXY(p.x, p.y, ecke.X, ecke.Y);
    const int32_t m = ModMathe::MinInt(CLin[size_t(i)].Laenge, CLin[size_t(j)].Laenge);
    ClassLinie& f1 = CFB2[size_t(i)];
    ClassLinie& f2 = CFB2[size_t(j)];
    if (m < d)
        p = Mittelpunkt(f1.A, f2.E);
    f1.E = p;
    f2.A = p;
    CDimFrsPfad->DimErweiternPos(p);
}

void ClassPfad::BerechneEckeAussen(int32_t i, int32_t j)
{
    const ClassLinie& l = CLin[size_t(i)];
    const ClassLinie& n = CLin[size_t(j)];
    const PosStruct c = l.E;
    const int32_t r = WkzRadius();
    const int32_t s = WkzFrsPos;
    const int32_t a = WkzSchlichtXY();

    const float h = float(s * HalbPi);
    const float w1 = l.Winkel - h;
    float w2 = n.Winkel - h;
    if (s == -1) {
        if (w1 < w2)
            w2 = float(double(w2) - ZweiPi);
    } else if (w2 < w1) {
        w2 = float(double(w2) + ZweiPi);
    }

    int32_t rund = WkzEckeAbrunden();
    ClassLinie& f1 = CFB1[size_t(i)];
    ClassLinie& f2 = CFB1[size_t(j)];

    if (rund == 0) {
        if (double(std::fabs(l.WinkelEcke)) < ZweiGrad) {
            PosStruct p;
            ModMathe::SchnittpunktPos(f1, f2, p);
            f1.E = p;
            f2.A = p;
            CDimFrsPfad->DimErweiternPos(p);
            return;
        }
        f1.Abrunden(c.x, c.y, r, w1, w2, f2, *CDimFrsPfad, CFB1.Boegen);
        if (a >= 1)
            CFB2[size_t(i)].Abrunden(c.x, c.y, Wrap32(int64_t(r) + a), w1, w2, CFB2[size_t(j)], *CDimFrsPfad,
                                     CFB2.Boegen);
        return;
    }

    // Rounded contour corner: the rounding never starts farther from the
    // vertex than half the shorter line.
    const int32_t halb = TruncInt(double(ModMathe::MinInt(l.Laenge, n.Laenge)) * 0.5);
    const auto scl = ModMathe::SinCos(double(l.Winkel));
    const auto scn = ModMathe::SinCos(double(n.Winkel));
    const PosStruct f1p{TruncInt(c.x - scl.cos * halb), TruncInt(c.y - scl.sin * halb)};
    const PosStruct f2p{TruncInt(c.x + scn.cos * halb), TruncInt(c.y + scn.sin * halb)};
    const auto scwl = ModMathe::SinCos(double(float(l.Winkel + h)));
    const auto scwn = ModMathe::SinCos(double(float(n.Winkel + h)));
    ClassLinie h1, h2;
    h1.A = f1p;
    h1.E = {Wrap32(int64_t(f1p.x) + TruncInt(scwl.cos * 5000)), Wrap32(int64_t(f1p.y) + TruncInt(scwl.sin * 5000))};
    h2.A = {Wrap32(int64_t(f2p.x) + TruncInt(scwn.cos * 5000)), Wrap32(int64_t(f2p.y) + TruncInt(scwn.sin * 5000))};
    h2.E = f2p;
    h1.Schnittpunkt(h2);
    const int32_t passt = ModMathe::AbstandXY(f1p.x, f1p.y, h1.E.x, h1.E.y);
    if (passt < rund)
        rund = passt;

    l.Parallele(h1, Wrap32(-int64_t(rund)), s);
    n.Parallele(h2, Wrap32(-int64_t(rund)), s);
    h1.Schnittpunkt(h2);
    const PosStruct m = h1.E;

    f1.Abrunden(m.x, m.y, Wrap32(int64_t(rund) + r), w1, w2, f2, *CDimFrsPfad, CFB1.Boegen);
    ClsKontBogen.emplace_back().Setzen(m.x, m.y, rund, w1, w2);
    if (a >= 1)
        CFB2[size_t(i)].Abrunden(m.x, m.y, Wrap32(int64_t(r) + rund + a), w1, w2, CFB2[size_t(j)],
                                 *CDimFrsPfad, CFB2.Boegen);
}

// ---- tool on the contour ----

void ClassPfad::BerechneFrsPosAuf()
{
    const int32_t n = LastLin;
    if (n < 0 || int32_t(CLin.size()) <= n)
        return;
    const int32_t r = WkzRadius();
    {
        size_t boegen = 0;
        for (int32_t i = 0; i <= n; ++i)
            if ((i < n || PfadTyp == 1) && CLin[size_t(i)].EckTyp != 0)
                ++boegen;
        ClsKontBogen.reserve(boegen);
    }
    CFB1.assign(size_t(n) + 1, ClassLinie());
    CKont1.assign(size_t(n) + 1, ClassLinie());
    CKont2.assign(size_t(n) + 1, ClassLinie());
    for (int32_t i = 0; i <= n; ++i) {
        const ClassLinie& c = CLin[size_t(i)];
        CFB1[size_t(i)].A = c.A;
        CFB1[size_t(i)].E = c.E;
        c.Parallele(CKont1[size_t(i)], r, 1);
        c.Parallele(CKont2[size_t(i)], r, -1);
    }

    // The edges cross on the inside of a corner and are joined by an arc of
    // the tool round its outside.
    auto ecke = [&](int32_t i, int32_t j) {
        const ClassLinie& l = CLin[size_t(i)];
        const ClassLinie& m = CLin[size_t(j)];
        if (l.EckTyp == -1) {
            CKont1[size_t(i)].Schnittpunkt(CKont1[size_t(j)]);
            ClsKontBogen.emplace_back().Setzen(l.E.x, l.E.y, r, float(double(l.Winkel) + HalbPi),
                                               float(double(m.Winkel) + HalbPi));
        } else if (l.EckTyp == 1) {
            CKont2[size_t(i)].Schnittpunkt(CKont2[size_t(j)]);
            ClsKontBogen.emplace_back().Setzen(l.E.x, l.E.y, r, float(double(l.Winkel) - HalbPi),
                                               float(double(m.Winkel) - HalbPi));
        }
    };
    for (int32_t i = 0; i < n; ++i)
        ecke(i, i + 1);
    if (PfadTyp == 1)
        ecke(n, 0);
    else
        AddEinstiche(CFB1, r);
}

void ClassPfad::AddEinstiche(const LinListe& liste, int32_t rad)
{
    if (liste.empty())
        return;
    AddKreis(liste[0].A.x, liste[0].A.y, rad);
    if (PfadTyp == 0 && LastLin >= 0 && size_t(LastLin) < liste.size())
        AddKreis(liste[size_t(LastLin)].E.x, liste[size_t(LastLin)].E.y, rad);
}

// ---- flush ends ----

void ClassPfad::BerechneBuendig()
{
    if (LastLin < 0 || int32_t(CLin.size()) <= LastLin || CVec.empty())
        return;
    const int32_t r = WkzRadius();
    ClassLinie& erste = CLin[0];
    ClassLinie& letzte = CLin[size_t(LastLin)];
    if (WkzBuendig() < 1) {
        erste.A = {CVec[0]->X, CVec[0]->Y};
        letzte.E = {CVec.back()->X, CVec.back()->Y};
        return;
    }
    erste.LinieKuerzen(ModMathe::MaxInt(Wrap32(int64_t(erste.Laenge) - r), 50), 0);
    letzte.LinieKuerzen(ModMathe::MaxInt(Wrap32(int64_t(letzte.Laenge) - r), 50), 1);
}

PosStruct ClassPfad::SollPos(int32_t j, int32_t /*unbenutzt*/, int32_t k, int32_t d) const
{
    if (j < 0 || k < 0 || size_t(j) >= CLin.size() || size_t(k) >= CLin.size() || size_t(k) >= CVec.size())
        return {};
    const float w1 = CLin[size_t(j)].Winkel;
    const float w2 = CLin[size_t(k)].Winkel;
    const ClassVector& v = *CVec[size_t(k)];
    float h = 0.0f;
    if (w1 != w2) {
        h = (w2 - w1) * 0.5f;
        d = TruncInt(double(d) / std::sin(double(h)));
    }
    const double u = double(w2 - h);
    if (WkzFrsPos == -1)
        return {TruncInt(std::cos(u) * d + v.X), TruncInt(std::sin(u) * d + v.Y)};
    return {TruncInt(v.X - std::cos(u) * d), TruncInt(v.Y - std::sin(u) * d)};
}

void ClassPfad::SchnittpunktKontur(ClassLinie& l1, ClassLinie& l2) const
{
    PosStruct p;
    ModMathe::SchnittpunktPos(l1, l2, p);
    l1.E = p;
    l2.A = p;
}

// ---- island and saw tests ----

bool ClassPfad::KoennteInselSein(const ClassPfad& t) const
{
    if (IstSpezFkt == 0) {
        if (t.IstSpezFkt >= 1)
            return false;
    } else if (IstSpezFkt != 4) {
        return false;
    }
    if (PfadNr == t.PfadNr)
        return false;
    if (IstKeineInsel >= 1)
        return false;
    if (PfadTyp != 1)
        return false;
    if (WkzNr() != t.WkzNr())
        return false;
    const ClassMinMax& c = *CDimFrsBahn;
    const ClassMinMax& b = *t.CDimFrsBahn;
    if (c.Links < b.Links || c.Unten < b.Unten || c.Rechts > b.Rechts || c.Oben > b.Oben)
        return false;
    const auto wkz = (WkzNr() >= 0 && WkzNr() < int32_t(ModContCls::ClsWkz.size()))
                         ? ModContCls::ClsWkz[size_t(WkzNr())]
                         : nullptr;
    if (wkz && wkz->WkzTyp() == 2 && WkzTiefe() != t.WkzTiefe())
        return false;
    return true;
}

QString ClassPfad::SaegeTest(bool drehen)
{
    if (PfadTyp == 2 || CVec.size() < 2)
        return QStringLiteral("Pfad ist Punkt !");
    if (PfadTyp == 1)
        return QStringLiteral("Pfad ist geschlossen !");

    // Without a machine the saw drive's defaults apply.
    ClassMotor standard(1);
    const auto mas = ModContCls::CMas;
    const ClassMotor& saege = (mas && mas->CMotSaege) ? *mas->CMotSaege : standard;
    const bool achseX = saege.SaegeAchse == 0;
    const auto laengs = [achseX](const ClassVector& v) { return achseX ? v.X : v.Y; };
    const auto quer = [achseX](const ClassVector& v) { return achseX ? v.Y : v.X; };

    const ClassVector& v0 = *CVec[0];
    for (size_t i = 1; i < CVec.size(); ++i)
        if (std::llabs(int64_t(quer(*CVec[i])) - quer(v0)) > 10)
            return QStringLiteral("Pfad ist schräg !");

    // Both sawing directions alike: every step along the axis must go the way
    // the first one goes, and the path must run the saw's way.
    const int32_t soll = saege.SaegeRicht == 1 ? 1 : -1;
    const int32_t erster = Vorzeichen(int64_t(laengs(*CVec[1])) - laengs(v0));
    for (size_t i = 1; i < CVec.size(); ++i)
        if (Vorzeichen(int64_t(laengs(*CVec[i])) - laengs(*CVec[i - 1])) != erster)
            return QStringLiteral("Richtungswechsel mitten im Pfad !");
    if (drehen && erster != soll) {
        DrehePfad();
        ModDiverses::PrjGeandert = true;
    }
    return QString();
}

}
