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
#include "model/ClassNutzen.h"
#include "model/ClassPos.h"
#include "model/ClassWkz.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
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

// The midpoint of two points, each coordinate truncated.
PosStruct Mittelpunkt(const PosStruct& a, const PosStruct& b)
{
    return {TruncInt((double(a.x) + double(b.x)) * 0.5), TruncInt((double(a.y) + double(b.y)) * 0.5)};
}

// The farthest from its contour corner that two shifted edges of an outer
// corner are joined at the crossing of their lines: twice the distance of
// the edges from the contour. Edges that meet at a sharp angle cross
// d / sin(angle / 2) away from the corner, hundreds of millimetres at a
// corner of one degree, and the tool would be sent all the way there. Beyond
// this reach a corner is joined as the tool sweeps it: by an arc about the
// corner, or by a straight bevel where several corners have been dropped.
int64_t EckReichweite(int32_t abstand)
{
    return 2 * int64_t(abstand);
}

bool InReichweite(const PosStruct& p, const PosStruct& ecke, int32_t abstand)
{
    const double dx = double(p.x) - ecke.x;
    const double dy = double(p.y) - ecke.y;
    const double w = double(EckReichweite(abstand));
    return dx * dx + dy * dy <= w * w;
}

// The step from A to E of a line, in double precision.
struct Schritt {
    double x, y;
};
Schritt SchrittVon(const ClassLinie& l)
{
    return {double(l.E.x) - l.A.x, double(l.E.y) - l.A.y};
}

// Whether p lies on the segment a-e between its ends (ends included), as
// seen along the segment.
bool ZwischenEnden(const PosStruct& p, const ClassLinie& l)
{
    const Schritt s = SchrittVon(l);
    const double t = (double(p.x) - l.A.x) * s.x + (double(p.y) - l.A.y) * s.y;
    return t >= 0.0 && t <= s.x * s.x + s.y * s.y;
}

// Trims two edges that overlap at an inner corner back to their crossing, but
// only where the crossing lies on both of them: edges too short to meet
// stay as they are, overlapping, rather than run on to a crossing far beyond
// the cut (a corner of one degree puts it hundreds of millimetres away).
void KantenTrimmen(ClassLinie& l, ClassLinie& m)
{
    PosStruct p;
    ModMathe::SchnittpunktPos(l, m, p);
    const Schritt a = SchrittVon(l), b = SchrittVon(m);
    if (a.x * b.y - a.y * b.x == 0.0 || !ZwischenEnden(p, l) || !ZwischenEnden(p, m))
        return;
    l.E = p;
    m.A = p;
}

// Whether a tool-centre line runs against its contour line: the tool cannot
// follow that edge without cutting into the edges beside it. A line shrunk
// to a point is no fault (two rounded corners meeting at the middle of a
// line leave one): its neighbours meet there. A contour line of no length
// has no direction to keep.
bool Umgekehrt(const ClassLinie& kontur, const ClassLinie& bahn)
{
    const Schritt k = SchrittVon(kontur);
    if (k.x == 0.0 && k.y == 0.0)
        return false;
    const Schritt b = SchrittVon(bahn);
    return k.x * b.x + k.y * b.y < 0.0;
}

// Twice the signed area enclosed by the points, positive counter-clockwise.
double DoppelteFlaeche(const std::vector<PosStruct>& punkte)
{
    double f = 0.0;
    for (size_t i = 0; i < punkte.size(); ++i) {
        const PosStruct& a = punkte[i];
        const PosStruct& b = punkte[(i + 1) % punkte.size()];
        f += double(a.x) * double(b.y) - double(b.x) * double(a.y);
    }
    return f;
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
    ZusatzAnlegen().Kreise.push_back(std::move(k));
}

ClassPfad::Zusatz& ClassPfad::ZusatzAnlegen()
{
    if (!mZusatz)
        mZusatz = std::make_unique<Zusatz>();
    return *mZusatz;
}

const ClassPfad::KreisListe& ClassPfad::ClsKontKreisZus() const
{
    static const KreisListe keine;
    return mZusatz ? mZusatz->Kreise : keine;
}

const ClassPfad::LinListe& ClassPfad::ClsKontLinieZus() const
{
    static const LinListe keine;
    return mZusatz ? mZusatz->Linien : keine;
}

void ClassPfad::AddLinie(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    ClassLinie& l = ClsKontLinie.emplace_back();
    l.A = {x1, y1};
    l.E = {x2, y2};
}

void ClassPfad::AddLinieZus(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    ClassLinie& l = ZusatzAnlegen().Linien.emplace_back();
    l.A = {x1, y1};
    l.E = {x2, y2};
}

// ---- driver ----

void ClassPfad::BerechneFrsBahn()
{
    MaschPosAktuell = false;
    CFB1.clear();
    CFB2.clear();
    Letzte = {};
    ClsKontKreis.clear();
    ClsKontBogen.clear();
    ClsKontLinie.clear();
    mZusatz.reset();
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
    // Held at the 32-bit edge: a box wrapped round would lie on the other
    // side, inside the material and the travel.
    b.Links = ModMathe::Saettigen(int64_t(p.Links) - r);
    b.Rechts = ModMathe::Saettigen(int64_t(p.Rechts) + r);
    b.Unten = ModMathe::Saettigen(int64_t(p.Unten) - r);
    b.Oben = ModMathe::Saettigen(int64_t(p.Oben) + r);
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

    // Edges of a shape too small or too sharp for the tool: the finishing
    // line as milled, or with relief cuts (whose positions stay as they are)
    // the line with plain inner corners, decides whether the tool fits.
    Bereinigt fein;
    std::vector<PosStruct> weggefallen;
    if (WkzEckeInnen() >= 1) {
        LinListe probe = CFB1;
        auto ecke = [&](int32_t i, int32_t k, int32_t j) {
            const PosStruct p = ModMathe::SollPosVec(CVec[size_t(i)], CVec[size_t(k)], CVec[size_t(j)], r, s);
            probe[size_t(i)].E = p;
            probe[size_t(j)].A = p;
        };
        for (int32_t i = 0; i < n; ++i)
            if (innen(i))
                ecke(i, i + 2, i + 1);
        if (geschlossen && innen(n))
            ecke(n, 1, 0);
        fein = BahnBereinigen(probe, r, nullptr) == Bereinigt::NichtsUebrig ? Bereinigt::NichtsUebrig
                                                                    : Bereinigt::Unveraendert;
    } else {
        fein = BahnBereinigen(CFB1, r, &weggefallen);
    }
    const Bereinigt grob =
        mitSchrupp ? BahnBereinigen(CFB2, Wrap32(int64_t(a) + r), nullptr) : Bereinigt::Unveraendert;
    if (fein == Bereinigt::NichtsUebrig || grob == Bereinigt::NichtsUebrig) {
        Letzte.WkzZuGross = true;
        CFB1.clear();
        CFB2.clear();
        ClsKontBogen.clear();
        ClsKontLinie.clear();
        ClsKontKreis.clear();
        for (const auto& v : CVec)
            v->InnenEckePos.reset();
        CDimKontur->CopyTo(*CDimFrsPfad);
        return;
    }
    if (fein == Bereinigt::Geaendert || grob == Bereinigt::Geaendert) {
        // The corners widened the box by joins that are gone now; the
        // drawn tool round in such a corner goes with them.
        CDimFrsPfad->Init();
        for (const LinListe* liste : {&CFB1, &CFB2}) {
            for (const ClassLinie& l : *liste) {
                CDimFrsPfad->DimErweiternPos(l.A);
                CDimFrsPfad->DimErweiternPos(l.E);
                if (const ClassBogen* b = liste->Bogen(l))
                    for (const PosStruct q : b->Pos)
                        CDimFrsPfad->DimErweiternPos(q);
            }
        }
        for (const auto& v : CVec)
            if (v->InnenEckePos)
                CDimFrsPfad->DimErweiternXY(v->InnenEckePos->X, v->InnenEckePos->Y);
        std::erase_if(ClsKontBogen, [&](const ClassBogen& b) {
            auto bei = [&b](const PosStruct& q) { return q.x == b.X && q.y == b.Y; };
            return b.Rad == r && std::any_of(weggefallen.begin(), weggefallen.end(), bei)
                   && std::none_of(CFB1.begin(), CFB1.end(), [&](const ClassLinie& l) { return bei(l.E); });
        });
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
    Letzte.Kanten = {KantenDaten::Art::Ferne, geschlossen, r, s, 0};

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
    if (!Letzte.FerneGemerkt) {
        auto ferne = std::make_unique<LinListe>();
        FerneKante(*ferne);
        Letzte.FerneGemerkt = std::move(ferne);
    }
    return *Letzte.FerneGemerkt;
}

void ClassPfad::FerneKante(LinListe& ziel) const
{
    ziel.clear();
    const KantenDaten& f = Letzte.Kanten;
    const LinienListe& aussen = CFB2.empty() ? CFB1 : CFB2;
    if (f.Von != KantenDaten::Art::Ferne || aussen.empty() || CLin.size() < aussen.size())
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
    // The lines at an inner corner carry their length as measured before
    // the trim, as they always have.
    auto trimmen = [](ClassLinie& l, ClassLinie& m) {
        l.ErmittleLaenge();
        m.ErmittleLaenge();
        KantenTrimmen(l, m);
    };
    for (int32_t i = 0; i < n; ++i)
        if (innen(i))
            trimmen(ziel[size_t(i)], ziel[size_t(i) + 1]);
    if (f.Geschlossen && innen(n))
        trimmen(ziel[size_t(n)], ziel[0]);
}

// ---- shapes too small or too sharp for the tool ----

// The corners join each line of the tool-centre line to its neighbours at
// the crossing of their lines. Where an edge of the shape is too short for
// the tool beside its corners, that crossing lies beyond the line's other
// end: the line runs backwards, and the tool would cut into the edges beside
// it and reach far beyond the shape. Such a line is dropped and the lines
// before and after it are joined directly: at the crossing of their lines,
// when that lies within the tool's reach of an outer corner (or anywhere at
// an inner one, where a crossing too far makes its neighbours run backwards
// in turn), otherwise by a straight bevel from the end of the line before
// (and its arc round the corner) to the start of the line after. Dropping
// repeats until no line runs backwards. A dropped line keeps its place, as
// the bevel or a point at the join, so that the lines stay one per contour
// line. A closed line that then has fewer than two lines left, or that
// encloses its area the wrong way round (a loop the tool cannot enter),
// leaves nothing; so does an open line with no line left. The ends of
// dropped lines are added to `weggefallen`, when given.
ClassPfad::Bereinigt ClassPfad::BahnBereinigen(LinListe& bahn, int32_t abstand,
                                                std::vector<PosStruct>* weggefallen) const
{
    const size_t n = bahn.size();
    if (n == 0 || CLin.size() < n)
        return Bereinigt::Unveraendert;
    bool rueckwaerts = false;
    for (size_t i = 0; i < n && !rueckwaerts; ++i)
        rueckwaerts = Umgekehrt(CLin[i], bahn[i]);
    if (!rueckwaerts)
        return Bereinigt::Unveraendert;

    const bool geschlossen = PfadTyp == 1;
    const int32_t s = WkzFrsPos;
    // Lines of contour lines of no length carry no direction: they are
    // passed over and end as points at the join, like the dropped ones.
    std::vector<uint8_t> weg(n);
    for (size_t i = 0; i < n; ++i) {
        const ClassLinie& k = CLin[i];
        weg[i] = k.A.x == k.E.x && k.A.y == k.E.y;
    }
    const auto davor = [&](size_t i) -> std::ptrdiff_t {
        for (size_t k = 1; k < n; ++k) {
            if (!geschlossen && k > i)
                return -1;
            const size_t j = (i + n - k) % n;
            if (!weg[j])
                return std::ptrdiff_t(j);
        }
        return -1;
    };
    const auto danach = [&](size_t i) -> std::ptrdiff_t {
        for (size_t k = 1; k < n; ++k) {
            if (!geschlossen && i + k >= n)
                return -1;
            const size_t j = (i + k) % n;
            if (!weg[j])
                return std::ptrdiff_t(j);
        }
        return -1;
    };
    // Where a line running along contour line k would stand beside the
    // contour line's start (or end).
    const auto nebenEnde = [&](const ClassLinie& k, bool anfang) {
        ClassLinie neu;
        k.Parallele(neu, abstand, s);
        return anfang ? neu.A : neu.E;
    };
    // How far along contour line k the point lies, its start 0, its end 1.
    const auto entlang = [](const ClassLinie& k, const PosStruct& q) {
        const Schritt d = SchrittVon(k);
        return ((double(q.x) - k.A.x) * d.x + (double(q.y) - k.A.y) * d.y) / (d.x * d.x + d.y * d.y);
    };
    // Joins line p to line q, the next line kept after it.
    const auto verbinden = [&](size_t p, size_t q) {
        ClassLinie& lp = bahn[p];
        ClassLinie& lq = bahn[q];
        const ClassLinie& kp = CLin[p];
        const ClassLinie& kq = CLin[q];
        const Schritt a = SchrittVon(kp), b = SchrittVon(kq);
        const double kreuz = a.x * b.y - a.y * b.x;
        // The lines through the kept ends along their contour lines: a line
        // shrunk to a point still has its direction.
        const auto weiter = [](const PosStruct& von, const ClassLinie& k) {
            return PosStruct{Wrap32(int64_t(von.x) + (int64_t(k.E.x) - k.A.x)),
                             Wrap32(int64_t(von.y) + (int64_t(k.E.y) - k.A.y))};
        };
        PosStruct x;
        ModMathe::SchnittpunktPunkte(lp.A, weiter(lp.A, kp), lq.A, weiter(lq.A, kq), x);
        const int32_t dreh = kreuz > 0.0 ? 1 : -1;
        if (kreuz != 0.0 && (dreh != s || (InReichweite(x, kp.E, abstand) && InReichweite(x, kq.A, abstand)))) {
            // Its arc led to a line that is gone.
            lp.Bog = ClassLinie::KeinBogen;
            lp.E = x;
            lq.A = x;
            return;
        }
        // Parallel lines, or an outer corner whose crossing lies beyond
        // reach: a bevel. Line p keeps the arc round its corner, and either
        // end left far beyond its contour line by a corner that is gone
        // comes back beside the contour line's end.
        if (!bahn.Bogen(lp) && entlang(kp, lp.E) > 1.0)
            lp.E = nebenEnde(kp, false);
        if (entlang(kq, lq.A) < 0.0)
            lq.A = nebenEnde(kq, true);
    };

    // A line of an open path whose neighbours up to the path's end were
    // dropped starts (or ends) where the tool touches both the path's free
    // end and the line's contour line; where it cannot touch both, beside
    // its own contour line's end.
    const auto offenesEnde = [&](size_t i, bool anfang) {
        ClassLinie neu;
        CLin[i].Parallele(neu, abstand, s);
        const PosStruct ende = anfang ? CLin[0].A : CLin[n - 1].E;
        const Schritt k = SchrittVon(CLin[i]);
        const double l = std::hypot(k.x, k.y);
        // Along the shifted line from its start: the foot of the free end and
        // the half chord of the tool's circle about it.
        const double ux = k.x / l, uy = k.y / l;
        const double fx = double(ende.x) - neu.A.x, fy = double(ende.y) - neu.A.y;
        const double fuss = fx * ux + fy * uy;
        const double quer = fx * uy - fy * ux;
        const double h2 = double(abstand) * abstand - quer * quer;
        PosStruct punkt = anfang ? neu.A : neu.E;
        if (h2 >= 0.0) {
            const double t = anfang ? fuss + std::sqrt(h2) : fuss - std::sqrt(h2);
            punkt = {TruncInt(neu.A.x + ux * t), TruncInt(neu.A.y + uy * t)};
        }
        if (anfang)
            bahn[i].A = punkt;
        else
            bahn[i].E = punkt;
    };

    bool weiter = true;
    while (weiter) {
        weiter = false;
        for (size_t i = 0; i < n; ++i) {
            if (weg[i] || !Umgekehrt(CLin[i], bahn[i]))
                continue;
            weg[i] = 1;
            weiter = true;
            if (weggefallen) {
                weggefallen->push_back(bahn[i].A);
                weggefallen->push_back(bahn[i].E);
            }
            const std::ptrdiff_t p = davor(i);
            const std::ptrdiff_t q = danach(i);
            if (p >= 0 && q >= 0 && p != q)
                verbinden(size_t(p), size_t(q));
            else if (p < 0 && q >= 0)
                offenesEnde(size_t(q), true);
            else if (q < 0 && p >= 0)
                offenesEnde(size_t(p), false);
        }
    }

    // The dropped lines stand at the join of the lines kept around them.
    size_t behalten = 0;
    for (size_t i = 0; i < n; ++i)
        behalten += weg[i] ? 0 : 1;
    if (behalten == 0 || (geschlossen && behalten < 2))
        return Bereinigt::NichtsUebrig;
    // The first of them carries the bevel, from where line p and its arc
    // end to where the next line kept starts, so that it is drawn as it is
    // cut; the others are points where it ends.
    for (size_t i = 0; i < n; ++i) {
        if (!weg[i])
            continue;
        const std::ptrdiff_t p = davor(i);
        const std::ptrdiff_t q = danach(i);
        ClassLinie& l = bahn[i];
        l.Bog = ClassLinie::KeinBogen;
        const bool erster = p >= 0 && size_t(p) == (i + n - 1) % n;
        PosStruct von = p >= 0 ? bahn[size_t(p)].E : bahn[size_t(q)].A;
        if (const ClassBogen* b = p >= 0 ? bahn.Bogen(bahn[size_t(p)]) : nullptr; b && !b->Pos.empty())
            von = b->Pos[b->Pos.size() - 1];
        l.A = erster ? von : (q >= 0 ? bahn[size_t(q)].A : von);
        l.E = q >= 0 ? bahn[size_t(q)].A : von;
        // Its far edge lies beside the bevel, not beside its contour line.
        if (l.A.x != l.E.x || l.A.y != l.E.y)
            l.Winkel = l.ErmittleWinkel();
    }
    if (geschlossen) {
        // The tool-centre line of a shape the tool fits into runs round the
        // same way as the shape; a line left running the other way is the
        // loop of edges that passed each other.
        std::vector<PosStruct> punkte;
        punkte.reserve(2 * behalten);
        for (size_t i = 0; i < n; ++i) {
            if (weg[i])
                continue;
            punkte.push_back(bahn[i].A);
            punkte.push_back(bahn[i].E);
        }
        std::vector<PosStruct> ecken;
        ecken.reserve(CVec.size());
        for (const auto& v : CVec)
            ecken.push_back({v->X, v->Y});
        const double form = DoppelteFlaeche(ecken);
        const double bahnFlaeche = DoppelteFlaeche(punkte);
        if (bahnFlaeche == 0.0 || (bahnFlaeche > 0.0) != (form > 0.0))
            return Bereinigt::NichtsUebrig;
    }
    return Bereinigt::Geaendert;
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
        // A corner of less than two degrees is closed at the crossing, which
        // then lies just beyond the tool radius, never farther than its reach.
        if (double(std::fabs(l.WinkelEcke)) < ZweiGrad) {
            PosStruct p;
            ModMathe::SchnittpunktPos(f1, f2, p);
            if (InReichweite(p, c, r)) {
                f1.E = p;
                f2.A = p;
                CDimFrsPfad->DimErweiternPos(p);
                return;
            }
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
    // The tool's centre follows the contour lines, which are not copied into
    // CFB1 (MittelLinie); the cut itself is derived from them when drawn.
    Letzte.Kanten = {KantenDaten::Art::AufKontur, PfadTyp == 1, r, 0, n + 1};
}

void ClassPfad::KonturSchnittErmitteln(KonturSchnitt& s, size_t stueck) const
{
    s.Links.clear();
    s.Rechts.clear();
    s.Rundungen.clear();
    s.Enden.clear();
    KonturSchnittStueckweise(stueck, [&s](const KonturSchnitt& t, size_t von) {
        const size_t bis = von + t.Links.size();
        if (s.Links.size() < bis) {
            s.Links.resize(bis);
            s.Rechts.resize(bis);
        }
        std::copy(t.Links.begin(), t.Links.end(), s.Links.begin() + ptrdiff_t(von));
        std::copy(t.Rechts.begin(), t.Rechts.end(), s.Rechts.begin() + ptrdiff_t(von));
        s.Rundungen.insert(s.Rundungen.end(), t.Rundungen.begin(), t.Rundungen.end());
        s.Enden.insert(s.Enden.end(), t.Enden.begin(), t.Enden.end());
    });
}

void ClassPfad::KonturSchnittStueckweise(size_t stueck,
                                         const std::function<void(const KonturSchnitt&, size_t)>& nimm) const
{
    const KantenDaten& f = Letzte.Kanten;
    const int32_t n = f.Linien - 1;
    if (f.Von != KantenDaten::Art::AufKontur || n < 0 || int32_t(CLin.size()) <= n)
        return;
    const int32_t r = f.Radius;
    stueck = std::max<size_t>(stueck, 1);
    const size_t letzte = size_t(n);
    // The piece holds the lines from `von` on, and the line after them, whose
    // start the corner between them trims.
    KonturSchnitt s;
    size_t von = 0;
    s.Links.resize(1);
    s.Rechts.resize(1);
    CLin[0].Parallele(s.Links[0], r, 1);
    CLin[0].Parallele(s.Rechts[0], r, -1);
    // The edges cross on the inside of a corner, where they are trimmed when
    // they reach each other, and are joined by a round of the tool outside
    // it.
    auto ecke = [&](size_t i, ClassLinie& li, ClassLinie& lj, ClassLinie& ri, ClassLinie& rj, size_t j) {
        const ClassLinie& l = CLin[i];
        const ClassLinie& m = CLin[j];
        if (l.EckTyp == -1) {
            KantenTrimmen(li, lj);
            s.Rundungen.emplace_back().Setzen(l.E.x, l.E.y, r, float(double(l.Winkel) + HalbPi),
                                              float(double(m.Winkel) + HalbPi));
        } else if (l.EckTyp == 1) {
            KantenTrimmen(ri, rj);
            s.Rundungen.emplace_back().Setzen(l.E.x, l.E.y, r, float(double(l.Winkel) - HalbPi),
                                              float(double(m.Winkel) - HalbPi));
        }
    };
    // The first edges of a closed path wait for the last corner, which trims
    // their start.
    ClassLinie ersteLinks, ersteRechts;
    bool ersteWartet = false;
    for (;;) {
        const size_t bis = von + std::min(stueck, letzte - von);
        s.Links.resize(bis - von + 1);
        s.Rechts.resize(bis - von + 1);
        for (size_t i = von + 1; i <= bis; ++i) {
            CLin[i].Parallele(s.Links[i - von], r, 1);
            CLin[i].Parallele(s.Rechts[i - von], r, -1);
        }
        s.Rundungen.clear();
        for (size_t i = von; i < bis; ++i)
            ecke(i, s.Links[i - von], s.Links[i - von + 1], s.Rechts[i - von], s.Rechts[i - von + 1], i + 1);
        if (bis == letzte) {
            if (f.Geschlossen) {
                ClassLinie& l0 = ersteWartet ? ersteLinks : s.Links[0];
                ClassLinie& r0 = ersteWartet ? ersteRechts : s.Rechts[0];
                ecke(letzte, s.Links.back(), l0, s.Rechts.back(), r0, 0);
            } else {
                // The tool where it plunges and where it leaves.
                for (const PosStruct q : {CLin[0].A, CLin[letzte].E}) {
                    ClassKontKreis& k = s.Enden.emplace_back();
                    k.X = q.x;
                    k.Y = q.y;
                    k.Rad = r;
                }
            }
            nimm(s, von);
            if (ersteWartet) {
                KonturSchnitt erste;
                erste.Links.push_back(ersteLinks);
                erste.Rechts.push_back(ersteRechts);
                nimm(erste, 0);
            }
            return;
        }
        const ClassLinie weiterLinks = s.Links.back();
        const ClassLinie weiterRechts = s.Rechts.back();
        s.Links.pop_back();
        s.Rechts.pop_back();
        size_t ab = von;
        if (von == 0 && f.Geschlossen) {
            ersteLinks = s.Links.front();
            ersteRechts = s.Rechts.front();
            ersteWartet = true;
            s.Links.erase(s.Links.begin());
            s.Rechts.erase(s.Rechts.begin());
            ab = 1;
        }
        if (!s.Links.empty() || !s.Rundungen.empty())
            nimm(s, ab);
        von = bis;
        s.Links.assign(1, weiterLinks);
        s.Rechts.assign(1, weiterRechts);
    }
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

ClassPfad::SaegeBefund ClassPfad::SaegePruefen(int32_t dreh) const
{
    SaegeBefund b;
    if (PfadTyp == 2 || CVec.size() < 2) {
        b.grund = QStringLiteral("Pfad ist Punkt !");
        return b;
    }
    if (PfadTyp == 1) {
        b.grund = QStringLiteral("Pfad ist geschlossen !");
        return b;
    }

    // Without a machine the saw drive's defaults apply.
    ClassMotor standard(1);
    const auto mas = ModContCls::CMas;
    const ClassMotor& saege = (mas && mas->CMotSaege) ? *mas->CMotSaege : standard;
    const bool achseX = saege.SaegeAchse == 0;
    // Judged as the copy lays the path on the machine: a quarter turn puts
    // a line along the project's X onto the machine's Y.
    const auto gedreht = [dreh](const ClassVector& v) {
        int64_t x = v.X, y = v.Y;
        ClassNutzen::Drehen(dreh, x, y);
        return std::pair<int64_t, int64_t>{x, y};
    };
    const auto laengs = [&](const ClassVector& v) { return achseX ? gedreht(v).first : gedreht(v).second; };
    const auto quer = [&](const ClassVector& v) { return achseX ? gedreht(v).second : gedreht(v).first; };

    const ClassVector& v0 = *CVec[0];
    for (size_t i = 1; i < CVec.size(); ++i)
        if (std::llabs(quer(*CVec[i]) - quer(v0)) > 10) {
            b.grund = QStringLiteral("Pfad ist schräg !");
            return b;
        }

    // Both sawing directions alike: every step along the axis must go the way
    // the first one goes, and the path must run the saw's way.
    const int32_t soll = saege.SaegeRicht == 1 ? 1 : -1;
    const int32_t erster = Vorzeichen(laengs(*CVec[1]) - laengs(v0));
    for (size_t i = 1; i < CVec.size(); ++i)
        if (Vorzeichen(laengs(*CVec[i]) - laengs(*CVec[i - 1])) != erster) {
            b.grund = QStringLiteral("Richtungswechsel mitten im Pfad !");
            return b;
        }
    b.gegen = erster != soll;
    // The line's axis in the project: the machine's saw axis, or the other
    // one under a quarter turn.
    const bool prjX = achseX == (dreh % 2 == 0);
    const ClassVector& ve = *CVec.back();
    b.achse = prjX ? 0 : 1;
    b.summe = prjX ? int64_t(v0.X) + ve.X : int64_t(v0.Y) + ve.Y;
    return b;
}

QString ClassPfad::SaegeTest(bool drehen, int32_t dreh)
{
    const SaegeBefund b = SaegePruefen(dreh);
    if (b.grund.isEmpty() && drehen && b.gegen) {
        DrehePfad();
        ModDiverses::PrjGeandert = true;
    }
    return b.grund;
}

bool ClassPfad::IstSaegePfad() const
{
    return IstSpezFkt == 0 && CWkz && CWkz->WkzTyp() == 5;
}

SaegeSpiegel ClassPfad::SaegeSpiegelung(int32_t dreh) const
{
    if (!IstSaegePfad())
        return {};
    const SaegeBefund b = SaegePruefen(dreh);
    if (!b.grund.isEmpty() || !b.gegen)
        return {};
    return {b.achse, b.summe};
}

}
