// The drawing view's path-order tools.
#include "pages/edit/SortWerkzeuge.h"

#include "app/ModContCls.h"
#include "model/ClassGruppe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassVector.h"
#include "model/ClassWkzBereich.h"
#include "pages/edit/SortReihenfolge.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"

#include <QPainter>
#include <algorithm>

using ModClass::ClassPfad;

namespace {

void Stift(QPainter* g, const QColor& farbe, int breite)
{
    if (!g)
        return;
    QPen pen = g->pen();
    pen.setColor(farbe);
    pen.setStyle(Qt::SolidLine);
    if (breite > 0)
        pen.setWidth(breite);
    g->setPen(pen);
}

void Zeichnen(QPainter* g, const ModClass::ClassZeich& z, const ClassPfad& p)
{
    if (g)
        z.Z_NachZeichnenPfad(g, p, 0, 0);
}

// The catch of the order tools: the nearest candidate path of the current
// group, with the pointer position shown. Nullptr when none was caught.
std::shared_ptr<ClassPfad> Fangen(ModClass::ClassZeich& z)
{
    z.Z_FangeNaechsterSort(true);
    ModZeich::MausPosAnzeigen(z);
    return z.PfadNr >= 0 ? z.CPfad : nullptr;
}

// The path at index i of the project, or nullptr.
std::shared_ptr<ClassPfad> Element(const ModClass::ClassPrj& prj, int32_t i)
{
    if (i < 0 || i > prj.LastPfad())
        return nullptr;
    return prj.ClsPfad[size_t(i)];
}

int32_t Index(const ModClass::ClassPrj& prj, const std::shared_ptr<ClassPfad>& p)
{
    const auto it = std::find(prj.ClsPfad.begin(), prj.ClsPfad.end(), p);
    return it == prj.ClsPfad.end() ? -1 : int32_t(it - prj.ClsPfad.begin());
}

// Fret boards, necks and texts are ordered elsewhere: the release tools
// leave their groups alone.
bool GruppeGesperrt()
{
    const auto grp = ModContCls::CAktGrp;
    return grp && grp->IstSpezFkt >= 1 && grp->IstSpezFkt <= 4;
}

}

// ---- one-click tools: back/forward, beginning/end ----

void SortWerkzeuge::EinKlickSchweben(int32_t& pfadNr, QPainter* g)
{
    auto* z = ModContCls::CZ.get();
    if (!z)
        return;
    const auto p = Fangen(*z);
    pfadNr = z->PfadNr;
    if (pfadNr < 0 || !p)
        return;
    if (p->IstSpezFkt <= 0) {
        Stift(g, QColor(0, 0, 0), 0);
        Zeichnen(g, *z, *p);
    } else {
        pfadNr = -1;
    }
}

std::shared_ptr<ClassPfad> SortWerkzeuge::EinKlickDruck(int32_t& pfadNr, int32_t& von, int32_t& bis)
{
    const auto prj = ModContCls::CPrj;
    if (pfadNr < 0 || !prj)
        return nullptr;
    // Without a current range there is nothing to move within.
    const auto wb = prj->CAktWB;
    auto p = Element(*prj, pfadNr);
    if (!wb || !p) {
        pfadNr = -1;
        return nullptr;
    }
    von = wb->Von;
    bis = wb->Bis;
    ModContCls::CAktPfad = p;
    return p;
}

void SortWerkzeuge::EinKlickEnde(int32_t& pfadNr)
{
    ModDiverses::PrjGeandert = true;
    ModZeich::Anzeigen();
    if (auto* z = ModContCls::CZ.get())
        z->MausKey = 0;
    pfadNr = -1;
}

void SortWerkzeuge::FktSortVorWeiter(ModDiverses::enMaus code, QPainter* g)
{
    if (code == 15) {
        EinKlickSchweben(PfadNrVorWeiter, g);
    } else if (code == 1) {
        int32_t von = 0, bis = -1;
        if (!EinKlickDruck(PfadNrVorWeiter, von, bis))
            return;
        SortReihenfolge::VorWeiter(ModContCls::CPrj->ClsPfad, von, bis, PfadNrVorWeiter,
                                   ModDiverses::ZeichFkt == 21);
        EinKlickEnde(PfadNrVorWeiter);
    }
}

void SortWerkzeuge::FktSortAnfangEnde(ModDiverses::enMaus code, QPainter* g)
{
    if (code == 15) {
        EinKlickSchweben(PfadNrAnfangEnde, g);
    } else if (code == 1) {
        int32_t von = 0, bis = -1;
        if (!EinKlickDruck(PfadNrAnfangEnde, von, bis))
            return;
        const auto prj = ModContCls::CPrj;
        SortReihenfolge::AnfangEnde(prj->ClsPfad, von, bis, PfadNrAnfangEnde, ModDiverses::ZeichFkt == 23);
        prj->NummerierePfade();
        EinKlickEnde(PfadNrAnfangEnde);
    }
}

// ---- before / behind another path ----

bool SortWerkzeuge::Gewaehlt() const
{
    if (!mSort)
        return false;
    const auto prj = mPrj.lock();
    const auto p = mGewaehlt.lock();
    // A project loaded or restored since, another mode, or a path that is
    // gone: the pick no longer holds.
    return prj && prj == ModContCls::CPrj && p && ModDiverses::ZeichFkt == mModus && Index(*prj, p) >= 0;
}

void SortWerkzeuge::Zuruecksetzen()
{
    mSort = false;
    mPrj.reset();
    mGewaehlt.reset();
}

void SortWerkzeuge::FktSortVorNachPfad(ModDiverses::enMaus code, QPainter* g)
{
    auto* z = ModContCls::CZ.get();
    if (!z)
        return;
    if (mSort && !Gewaehlt())
        Zuruecksetzen();
    if (code == 15) {
        const auto p = Fangen(*z);
        if (!p || (p->IstSpezFkt >= 1 && p->IstSpezFkt <= 3))
            return;
        Stift(g, QColor(0, 0, 0), 3);
        Zeichnen(g, *z, *p);
        p->DatenAnzeigen(true);
        if (mSort) {
            if (const auto gew = mGewaehlt.lock()) {
                Stift(g, QColor(0, 0, 0), 3);
                Zeichnen(g, *z, *gew);
                if (g && !p->CVec.empty() && !gew->CVec.empty()) {
                    Stift(g, QColor(0x80, 0x80, 0x80), 1);
                    g->drawLine(z->mm2PixX(p->CVec[0]->X), z->mm2PixY(p->CVec[0]->Y), z->mm2PixX(gew->CVec[0]->X),
                                z->mm2PixY(gew->CVec[0]->Y));
                }
            }
        }
        Stift(g, g ? g->pen().color() : QColor(), 1);
        return;
    }
    if (code != 12)
        return;
    const auto prj = ModContCls::CPrj;
    if (GruppeGesperrt() || !prj || !prj->CAktWB) {
        z->MausKey = 0;
        return;
    }
    const auto gefangen = z->PfadNr >= 0 ? z->CPfad : nullptr;
    // A release beside every path keeps the tool as it was.
    if (!gefangen || Index(*prj, gefangen) < 0) {
        z->MausKey = 0;
        return;
    }
    if (!mSort) {
        ModContCls::CAktPfad = gefangen;
        mSort = true;
        mModus = ModDiverses::ZeichFkt;
        mPrj = prj;
        mGewaehlt = gefangen;
    } else {
        const auto gew = mGewaehlt.lock();
        const int32_t o = Index(*prj, gew);
        const int32_t t = Index(*prj, gefangen);
        const int64_t modus = ModDiverses::ZeichFkt;
        if (modus == 14 || modus == 15) {
            const int32_t neu = SortReihenfolge::VorNach(prj->ClsPfad, o, t, modus == 15);
            if (neu >= 0)
                ModContCls::CAktPfad = prj->ClsPfad[size_t(neu)];
        }
        prj->NummerierePfade();
        prj->DatenAenderungMitWkz(true);
        Zuruecksetzen();
    }
    if (auto p = ModContCls::CAktPfad)
        p->DatenAnzeigen(true);
    ModZeich::Anzeigen();
    z->MausKey = 0;
}

// ---- sorting as desired ----

void SortWerkzeuge::FktSortBeliebig(ModDiverses::enMaus code, QPainter* g)
{
    auto* z = ModContCls::CZ.get();
    if (!z)
        return;
    if (code == 15) {
        const auto p = Fangen(*z);
        if (!p || (p->IstSpezFkt >= 1 && p->IstSpezFkt <= 3))
            return;
        if (ModDiverses::ZeichFkt == 1) {
            // Paths already placed are not offered again.
            const auto akt = ModContCls::CAktPfad;
            if (akt && p->PfadNr < akt->PfadNr)
                return;
        }
        Stift(g, QColor(0, 0, 0), 3);
        Zeichnen(g, *z, *p);
        return;
    }
    if (code != 12)
        return;
    const auto prj = ModContCls::CPrj;
    if (GruppeGesperrt() || !prj || !prj->CAktWB) {
        z->MausKey = 0;
        return;
    }
    const int32_t b = prj->CAktWB->Bis;
    const int32_t s = ModZeich::ZeichPar.SortPos;
    const auto gefangen = z->PfadNr >= 0 ? z->CPfad : nullptr;
    const int32_t t = gefangen ? Index(*prj, gefangen) : -1;
    if (ModDiverses::ZeichFkt == 28) {
        // The first path is awaited until one is caught.
        if (t < 0) {
            z->MausKey = 0;
            return;
        }
        ModDiverses::ZeichFkt = 1;
        if (IndexButSort)
            IndexButSort(6);
        ModZeich::ZeichPar.SortPos = t;
        // The place behind the first path is filled next; the last path of
        // the project has none, and stays current itself.
        ModContCls::CAktPfad = t < prj->LastPfad() ? prj->ClsPfad[size_t(t) + 1] : gefangen;
    } else if (ModDiverses::ZeichFkt == 1 && t >= 0 && s < t) {
        const int32_t neu = s + 1;
        ModZeich::ZeichPar.SortPos = neu;
        SortReihenfolge::HinterSortPos(prj->ClsPfad, s, t);
        z->PfadNr = -1;
        if (neu < b - 1 && neu + 1 <= prj->LastPfad()) {
            ModContCls::CAktPfad = prj->ClsPfad[size_t(neu) + 1];
        } else {
            // Every place of the range but its last is filled: the last
            // path is in place by itself.
            ModContCls::CAktPfad = prj->ClsPfad[size_t(prj->LastPfad())];
            ModDiverses::ZeichFkt = 0;
            ModZeich::ZeichPar.SortPos = 0;
            if (IndexButSort)
                IndexButSort(-1);
        }
        z->MausKey = 0;
        ModDiverses::PrjGeandert = true;
    }
    prj->NummerierePfade();
    prj->DatenAenderungMitWkz(true);
    z->MausKey = 0;
}
