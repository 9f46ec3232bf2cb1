// The pipeline after a DXF or HPGL import: joining and closing of the pieces,
// removal of return legs, thinning, direction, tools by colour, the drawing
// moved to the margin and the project sized to it, paths grouped by colour,
// start points; and the colour-to-tool table that gives the tools.
#include "pages/file/ModImport.h"

#include "app/ModContCls.h"
#include "core/CfgSeiten.h"
#include "core/ModDiverses.h"
#include "core/ModMathe.h"
#include "core/Wertebereich.h"
#include "model/ClassGruppe.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassVector.h"
#include "model/PrjSeiten.h"
#include "pages/file/ImportEndIndex.h"
#include "view/ModZeich.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <unordered_map>

namespace ModImport {

using ModClass::ClassPfad;
using ModClass::ClassVector;
using ModMathe::AbstandVec;

// ---- joining and closing ----

bool SortFang(const ClassVector& a, const ClassVector& b)
{
    const int64_t r = ModContCls::Cfg.FRa;
    return std::abs(int64_t(a.X) - b.X) <= r && std::abs(int64_t(a.Y) - b.Y) <= r;
}

namespace {

// The crossing of the lines through a0-a1 and e0-e1, rounded to whole
// micrometres; false when they are parallel or one has no length.
bool Kreuzung(const ClassVector& a0, const ClassVector& a1, const ClassVector& e0, const ClassVector& e1,
              ModDiverses::PosStruct& x)
{
    const __int128 den = __int128(int64_t(a1.X) - a0.X) * (int64_t(e1.Y) - e0.Y)
                         - __int128(int64_t(e1.X) - e0.X) * (int64_t(a1.Y) - a0.Y);
    if (den == 0)
        return false;
    ModMathe::SchnittpunktPunkte({a0.X, a0.Y}, {a1.X, a1.Y}, {e0.X, e0.Y}, {e1.X, e1.Y}, x);
    return true;
}

// Reverses a path as DrehePfad does, and gives it the kind of path that
// building its lines would, but leaves its contour lines unbuilt: the
// joining reverses a growing path again and again, and the pipeline builds
// every path's lines once after it.
void UmdrehenOhneLinien(ClassPfad& p)
{
    p.Umkehren();
    p.LinienLeerenUndArt();
}

}

void SortiereImport()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    const int32_t radius = ModContCls::Cfg.FRa;
    // The paths as a working list: a merged path is only marked gone, so a
    // merge costs its vertices and not the rest of the list; the list is
    // written back in its order at the end.
    std::vector<std::shared_ptr<ClassPfad>> pfade = prj->ClsPfad;
    std::vector<char> weg(pfade.size(), 0);
    intern::EndIndex index(radius, pfade.size());
    for (size_t k = 0; k < pfade.size(); ++k)
        if (pfade[k]->PfadTyp == 0)
            index.Eintragen(int32_t(k), *pfade[k]);

    // Each path takes the first later path of its colour with an end within
    // the catch radius of one of its own ends; ties among the four pairings
    // go to the earlier case.
    auto partner = [&](size_t i, int32_t& fall) -> int64_t {
        const ClassPfad& a = *pfade[i];
        const ClassVector& a0 = *a.CVec.front();
        const ClassVector& a1 = *a.CVec.back();
        int64_t best = -1;
        int32_t bestFall = 0;
        auto pruefen = [&](int32_t nr) {
            const size_t j = size_t(nr);
            if (j <= i || weg[j] || (best >= 0 && int64_t(j) >= best))
                return;
            const ClassPfad& b = *pfade[j];
            if (b.PfadTyp != 0 || b.ImpFarbNr != a.ImpFarbNr || b.CVec.empty())
                return;
            const ClassVector& b0 = *b.CVec.front();
            const ClassVector& b1 = *b.CVec.back();
            const int32_t d[4] = {AbstandVec(a1, b0), AbstandVec(a1, b1), AbstandVec(a0, b1), AbstandVec(a0, b0)};
            int32_t f = 0;
            for (int32_t k = 1; k < 4; ++k)
                if (d[k] < d[f])
                    f = k;
            if (d[f] < radius) {
                best = int64_t(j);
                bestFall = f;
            }
        };
        if (radius > 0) {
            index.Nachbarn(a0.X, a0.Y, pruefen);
            index.Nachbarn(a1.X, a1.Y, pruefen);
        }
        fall = bestFall;
        return best;
    };

    size_t r = 0;
    bool weiter = true;
    while (weiter) {
        weiter = false;
        for (size_t i = r; i + 1 < pfade.size(); ++i) {
            if (weg[i])
                continue;
            ClassPfad& a = *pfade[i];
            if (a.PfadTyp != 0 || a.CVec.empty()) {
                r = i;
                continue;
            }
            int32_t fall = 0;
            const int64_t j = partner(i, fall);
            if (j < 0) {
                r = i;
                continue;
            }
            ClassPfad& b = *pfade[size_t(j)];
            if (fall == 1 || fall == 2)
                UmdrehenOhneLinien(b);
            if (fall == 2 || fall == 3)
                UmdrehenOhneLinien(a);
            // B's first vertex is dropped: the joint lies where A ended.
            for (size_t k = 1; k < b.CVec.size(); ++k)
                a.CVec.push_back(std::move(b.CVec[k]));
            b.CVec.clear();
            weg[size_t(j)] = 1;
            index.Eintragen(int32_t(i), a);
            weiter = true;
            break;
        }
    }
    std::vector<std::shared_ptr<ClassPfad>> rest;
    rest.reserve(pfade.size());
    for (size_t k = 0; k < pfade.size(); ++k)
        if (!weg[k])
            rest.push_back(std::move(pfade[k]));
    prj->ClsPfad = std::move(rest);

    // Closing: ends that meet within 1 µm, or in the square catch window at
    // the crossing of the first and last segments.
    for (const auto& pp : prj->ClsPfad) {
        ClassPfad& p = *pp;
        const int32_t n = p.LastVec();
        if (n < 3)
            continue;
        ClassVector& a = *p.CVec.front();
        ClassVector& e = *p.CVec.back();
        if (AbstandVec(a, e) <= 1) {
            e.X = a.X;
            e.Y = a.Y;
            p.PfadTyp = 1;
        } else if (SortFang(a, e)) {
            // The ends meet at the crossing of the first and last segments
            // when it lies within the catch window of both ends; nearly
            // parallel segments cross far away, and parallel ones not at
            // all: then the ends meet half-way.
            ModDiverses::PosStruct x;
            const bool kreuzen = Kreuzung(*p.CVec[0], *p.CVec[1], *p.CVec[size_t(n) - 1], *p.CVec[size_t(n)], x);
            ClassVector k;
            k.X = x.x;
            k.Y = x.y;
            if (!kreuzen || !SortFang(k, a) || !SortFang(k, e))
                x = ModMathe::MitteLinieVec(a, e);
            a.X = e.X = x.x;
            a.Y = e.Y = x.y;
            p.PfadTyp = 1;
        }
    }
}

void TesteAufDoppelteLinien()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    for (const auto& p : prj->ClsPfad)
        if (p->PfadTyp == 0 && p->LastVec() == 2 && AbstandVec(*p->CVec[0], *p->CVec[2]) == 0)
            p->CVec.pop_back();
}

// ---- start points ----

void SortPfadStartPos()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    const int32_t ecke = ModContCls::Cfg.SPo;
    for (const auto& pp : prj->ClsPfad) {
        ClassPfad& p = *pp;
        if (p.CVec.empty() || !p.CDimKontur || (p.PfadTyp != 0 && p.PfadTyp != 1))
            continue;
        const auto& b = *p.CDimKontur;
        ModDiverses::PosStruct t;
        switch (ecke) {
        case 0: t = {b.Links, b.Unten}; break;
        case 1: t = {b.MitteX(), b.Unten}; break;
        case 2: t = {b.Rechts, b.Unten}; break;
        case 3: t = {b.Rechts, b.MitteY()}; break;
        case 4: t = {b.Rechts, b.Oben}; break;
        case 5: t = {b.MitteX(), b.Oben}; break;
        case 6: t = {b.Links, b.Oben}; break;
        case 7: t = {b.Links, b.MitteY()}; break;
        default: t = {b.MitteX(), b.MitteY()}; break;
        }
        auto abstand = [&](int32_t k) { return ModMathe::AbstandXY(t.x, t.y, p.CVec[size_t(k)]->X, p.CVec[size_t(k)]->Y); };
        const int32_t n = p.LastVec();
        if (p.PfadTyp == 1) {
            int32_t best = abstand(0);
            int32_t idx = 0;
            for (int32_t k = 1; k <= n - 1; ++k) {
                const int32_t d = abstand(k);
                if (d < best) {
                    best = d;
                    idx = k;
                }
            }
            if (idx > 0)
                p.StartPosVerschieben(idx);
        } else if (abstand(n) < abstand(0)) {
            p.DrehePfad();
        }
    }
}

// ---- grouping by colour ----

void WkzZusammenfassen()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    // Each path of a colour follows the one before it of that colour: the
    // colours in the order they first occur, the paths of one colour in their
    // order. A stable sort by the colour's first place gives the same; with
    // a single colour the order stays.
    const auto& pfade = prj->ClsPfad;
    if (std::all_of(pfade.begin(), pfade.end(),
                    [&](const auto& p) { return p->ImpFarbNr == pfade.front()->ImpFarbNr; })) {
        prj->NummerierePfade();
        return;
    }
    std::unordered_map<int32_t, size_t> erst;
    std::vector<std::pair<size_t, std::shared_ptr<ClassPfad>>> liste;
    liste.reserve(prj->ClsPfad.size());
    for (size_t k = 0; k < prj->ClsPfad.size(); ++k) {
        const auto& p = prj->ClsPfad[k];
        const size_t f = erst.try_emplace(p->ImpFarbNr, k).first->second;
        liste.emplace_back(f, p);
    }
    std::stable_sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t k = 0; k < liste.size(); ++k)
        prj->ClsPfad[k] = std::move(liste[k].second);
    prj->NummerierePfade();
}

// ---- the pipeline ----

LeseErgebnis ImportSortieren()
{
    const auto prj = ModContCls::CPrj;
    // A drawing that gave nothing is refused by its reader: nothing here may
    // show its empty project or clear the nesting of the project that stays.
    if (!prj || NichtsGelesen(*prj))
        return {};
    const auto& cfg = ModContCls::Cfg;
    SortiereImport();
    TesteAufDoppelteLinien();
    int64_t vec = 0;
    for (const auto& p : prj->ClsPfad)
        vec += int64_t(p->CVec.size());
    if (prj->ClsPfad.size() > size_t(Grenzen.Pfade) || vec > Grenzen.Vec)
        return ZuGrossErgebnis();
    // Each path's contour lines are built once, from its vertices as the
    // direction, the move to the margin and the start point leave them:
    // the lines are Init's whichever way they are reached, and building
    // them after each step cost the pipeline three to five line tables a
    // path. The sense of rotation is taken from the vertices meanwhile.
    for (const auto& p : prj->ClsPfad) {
        if (cfg.IAl >= 1)
            p->AufloesungReduzieren(cfg.IAl);
        p->ArtOhneLinien();
        p->WkzFrsPos = 0;
        p->FrsPos_InnenAussen = 0;
        if (p->PfadTyp != 2) {
            const int32_t falsch = cfg.VRi != 0 ? 1 : -1;
            if (p->FrsRichtung == falsch)
                p->Umkehren();
        }
        if (p->ImpFarbNr >= 0)
            p->WkzUebernehmen(GetFarbWkz(p->ImpFarbNr));
        p->MinMaxKonturErmitteln();
    }
    prj->PerforBreite = cfg.PBr;
    prj->DatumErstellt = QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    prj->NummerierePfade();
    // An empty drawing keeps the size of a new project.
    if (!prj->ClsPfad.empty()) {
        ModContCls::CAktPfad = prj->ClsPfad.front();
        auto grp = prj->ClsGrp.empty() ? nullptr : prj->ClsGrp.front();
        if (grp) {
            ModContCls::CAktGrp = grp;
            grp->MinMaxErmitteln();
            const auto& box = *grp->CDimKontur;
            grp->GrpPos = {box.MitteX(), box.MitteY()};
            const int64_t dx = int64_t(cfg.MRa) - box.Links;
            const int64_t dy = int64_t(cfg.MRa) - box.Unten;
            // The project takes the drawing with the margin on each side; a
            // size beyond what its file holds would be written wrapped, and
            // open as another project (or not as it was).
            const int64_t breite = int64_t(box.Rechts) + dx + cfg.MRa;
            const int64_t hoehe = int64_t(box.Oben) + dy + cfg.MRa;
            if (breite > ModBereich::PrjGroesse.Max || hoehe > ModBereich::PrjGroesse.Max)
                return ZuBreitErgebnis(breite, hoehe);
            // The lines and tool paths are made once, after the start
            // points below have been chosen.
            grp->VerticesVerschieben(ModMathe::Wrap32(dx), ModMathe::Wrap32(dy));
        }
        prj->MinMaxErmitteln();
        prj->SetGroesseX(ModMathe::Wrap32(int64_t(prj->CDimKontur->Rechts) + cfg.MRa));
        prj->SetGroesseY(ModMathe::Wrap32(int64_t(prj->CDimKontur->Oben) + cfg.MRa));
    }
    WkzZusammenfassen();
    // A start point moved or a path reversed builds its lines; the others
    // are built here.
    SortPfadStartPos();
    for (const auto& p : prj->ClsPfad)
        if (p->OhneLinien())
            p->Init();
    if (ModClass::PrjSeiten.NutzLoeschen)
        ModClass::PrjSeiten.NutzLoeschen();
    prj->Refresh();
    ModZeich::AnzeigenVorschau();
    return {};
}

// ---- colour-to-tool table ----

int32_t FarbeSuchen(int32_t farbNr)
{
    const auto prj = ModContCls::CPrj;
    const int32_t format = prj ? prj->ImportFormat : 0;
    const auto& tab = ModDiverses::SekImport.Tabelle;
    for (size_t i = 0; i < tab.size(); ++i)
        if (tab[i].ITy == format && tab[i].FNr == farbNr)
            return int32_t(i);
    return -1;
}

int32_t GetFarbWkz(int32_t farbNr)
{
    const int32_t i = FarbeSuchen(farbNr);
    if (i < 0)
        return 0;
    const int32_t w = ModDiverses::SekImport.Tabelle[size_t(i)].WNr;
    return (w >= 0 && w <= ModDiverses::LastWkz()) ? w : 0;
}

void SetFarbWkz(int32_t farbNr, int32_t wkzNr)
{
    auto& tab = ModDiverses::SekImport.Tabelle;
    const int32_t i = FarbeSuchen(farbNr);
    if (i < 0) {
        const auto prj = ModContCls::CPrj;
        tab.push_back({prj ? prj->ImportFormat : 0, farbNr, wkzNr});
        ModDiverses::CfgGeandert = true;
    } else if (tab[size_t(i)].WNr != wkzNr) {
        tab[size_t(i)].WNr = wkzNr;
        ModDiverses::CfgGeandert = true;
    }
}

}
