// Line drawing (tool mode 2): segments click by click; a segment between free
// points starts a new open path, one at an end of an open path extends it,
// joins it with a second open path or closes it. Ctrl snaps to a help line or
// the nearest vertex, Shift makes a pending segment horizontal or vertical.
#include "view/GrafikWkz.h"

#include "app/ModContCls.h"
#include "core/KeyState.h"
#include "model/ClassGruppe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassVector.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

#include <QPainter>
#include <cstdlib>

namespace GrafikWkz {

namespace {

constexpr int32_t MacControl = 59;

using ModClass::ClassPfad;
using ModClass::ClassVector;

std::shared_ptr<ClassVector> NeuerVec(const PosStruct& p)
{
    auto v = std::make_shared<ClassVector>();
    v->X = p.x;
    v->Y = p.y;
    return v;
}

void Schwarz(QPainter* g)
{
    if (!g)
        return;
    QPen pen = g->pen();
    pen.setColor(QColor(0, 0, 0));
    g->setPen(pen);
}

void Malen(Container_Zeich& c, ModClass::ClassZeich& z, QPainter* g)
{
    auto& s = Linie;
    // A pending line whose path has left the project is dropped.
    if (!s.LinAnf && s.LinAnfTyp != 0 && PfadIndex(s.CP1.get()) < 0)
        s.LinAnf = true;
    if (KeyState::TasteUnten(MacControl)) {
        s.Fang = {z.MausMmX, z.MausMmY};
        if (z.Z_FangeHilfslinien(s.Fang)) {
            z.PfadNr = -1;
            if (g) {
                g->setBrush(Qt::NoBrush);
                g->drawRect(QRect(z.mm2PixX(s.Fang.x) - 5, z.mm2PixY(s.Fang.y) - 5, 9, 9));
            }
        } else {
            z.Z_FangeNaechsterVec(false, true, true);
            if (z.PfadNr >= 0 && z.CVec)
                s.Fang = {z.CVec->X, z.CVec->Y};
        }
        c.MausFangAnzeigen(s.Fang.x, s.Fang.y);
        s.LinTyp = 0;
        if (z.PfadNr >= 0 && z.CPfad) {
            const bool offen = z.CPfad->PfadTyp == 0;
            if (z.VecNr == 0)
                s.LinTyp = offen ? 1 : 0;
            else if (z.VecNr == z.CPfad->LastVec())
                s.LinTyp = offen ? 2 : 0;
        }
        s.Pos = s.Fang;
        if (s.LinAnf) {
            z.Z_CursorPosToMaus(s.Pos, g);
        } else {
            Schwarz(g);
            z.Z_LiniePosToPos(g, s.Pos, s.Pos1);
        }
    } else if (KeyState::ShiftUnten() && !s.LinAnf) {
        const int64_t dx = int64_t(z.MausMmX) - s.Pos1.x;
        const int64_t dy = int64_t(z.MausMmY) - s.Pos1.y;
        if (std::llabs(dx) > std::llabs(dy))
            s.Pos = {z.MausMmX, s.Pos1.y};
        else
            s.Pos = {s.Pos1.x, z.MausMmY};
        s.LinTyp = 0;
        Schwarz(g);
        z.Z_LiniePosToPos(g, s.Pos, s.Pos1);
    } else {
        ModZeich::MausPosAnzeigen(z);
        s.Pos = {z.MausMmX, z.MausMmY};
        s.LinTyp = 0;
        if (!s.LinAnf)
            z.Z_CursorPosToMaus(s.Pos1, g);
    }
}

// The path end that the last paint pass snapped to, when it still is an end
// of an open path of the project.
bool EndeHolen(const ModClass::ClassZeich& z, int32_t typ, std::shared_ptr<ClassPfad>& pfad, PosStruct& pos)
{
    if (!z.CPfad || PfadIndex(z.CPfad.get()) < 0 || z.CPfad->PfadTyp != 0 || z.CPfad->CVec.empty())
        return false;
    const auto& v = typ == 1 ? z.CPfad->CVec.front() : z.CPfad->CVec.back();
    if (!v)
        return false;
    pfad = z.CPfad;
    pos = {v->X, v->Y};
    return true;
}

void Entfernen(const std::shared_ptr<ClassPfad>& p)
{
    auto& liste = ModContCls::CPrj->ClsPfad;
    const int32_t i = PfadIndex(p.get());
    if (i >= 0)
        liste.erase(liste.begin() + i);
}

void Schliessen(ClassPfad& p)
{
    p.CVec.push_back(NeuerVec({p.CVec.front()->X, p.CVec.front()->Y}));
    p.PfadTyp = 1;
    p.IstKeineInsel = 0;
}

void Loslassen(ModClass::ClassZeich& z)
{
    auto& s = Linie;
    auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    if (s.LinAnf) {
        if (s.LinTyp != 0) {
            if (!EndeHolen(z, s.LinTyp, s.CP1, s.Pos1))
                return;
            s.PfadNr1 = PfadIndex(s.CP1.get());
        } else {
            s.Pos1 = s.Pos;
        }
        s.LinAnf = false;
        s.LinAnfTyp = s.LinTyp;
        return;
    }
    if (s.LinAnfTyp != 0 && PfadIndex(s.CP1.get()) < 0) {
        s.LinAnf = true;
        return;
    }
    s.LinEndTyp = s.LinTyp;
    if (s.LinTyp != 0) {
        if (!EndeHolen(z, s.LinTyp, s.CP2, s.Pos2))
            return;
        s.PfadNr2 = PfadIndex(s.CP2.get());
    } else {
        s.Pos2 = s.Pos;
    }
    // A Ctrl click on a path end while the line began at a free point has no
    // action: the line stays pending from where it began.
    if (s.LinAnfTyp == 0 && s.LinEndTyp != 0)
        return;
    const bool selbe = s.LinEndTyp != 0 && s.CP1 == s.CP2;
    // The very end the line started from: nothing to join, the line stays.
    if (selbe && s.LinAnfTyp == s.LinEndTyp)
        return;

    // What the segment adds to the project file: a new path of two vertices,
    // or one vertex more of a path it extends or closes. Joining two paths
    // only takes lines away.
    {
        ModClass::ClassPrj::Umfang zuwachs;
        const int32_t grpNr = ModContCls::CAktGrp ? ModContCls::CAktGrp->GrpNr : 0;
        if (s.LinAnfTyp == 0) {
            ClassPfad neu;
            if (const auto& akt = ModContCls::CAktPfad)
                neu.SetWkzNr(akt->WkzNr());
            neu.CVec = {NeuerVec(s.Pos1), NeuerVec(s.Pos2)};
            zuwachs = ModClass::ClassPrj::PfadUmfang(neu, prj->LastPfad() + 1, grpNr, true);
        } else if (s.LinEndTyp == 0 || selbe) {
            const ClassPfad& p = *s.CP1;
            const ClassVector neuVec = s.LinEndTyp == 0 ? *NeuerVec(s.Pos2) : *p.CVec.front();
            const auto zeile = ClassPfad::VecUmfang(p.PfadNr, p.LastVec() + 1, neuVec);
            zuwachs.Zeilen = zeile.Zeilen;
            zuwachs.Bytes = zeile.Bytes;
        }
        if (!prj->ZuwachsErlaubt(zuwachs)) {
            // The line stays pending from where it began.
            z.MausKey = 15;
            return;
        }
    }

    bool endet = false;
    ClassPfad* p1 = s.CP1.get();
    if (s.LinAnfTyp == 0) {
        s.CP1 = prj->AddPfad();
        p1 = s.CP1.get();
        if (const auto& akt = ModContCls::CAktPfad)
            p1->SetWkzNr(akt->WkzNr());
        p1->CVec = {NeuerVec(s.Pos1), NeuerVec(s.Pos2)};
        s.LinAnfTyp = 2;
        s.PfadNr1 = p1->PfadNr;
    } else if (s.LinEndTyp == 0) {
        if (s.LinAnfTyp == 1)
            p1->CVec.insert(p1->CVec.begin(), NeuerVec(s.Pos2));
        else
            p1->CVec.push_back(NeuerVec(s.Pos2));
    } else if (selbe) {
        Schliessen(*p1);
        endet = true;
    } else {
        // The new segment stays between the two clicked ends.
        auto& v1 = p1->CVec;
        const auto& v2 = s.CP2->CVec;
        if (s.LinAnfTyp == 1 && s.LinEndTyp == 1)
            v1.insert(v1.begin(), v2.rbegin(), v2.rend());
        else if (s.LinAnfTyp == 1)
            v1.insert(v1.begin(), v2.begin(), v2.end());
        else if (s.LinEndTyp == 1)
            v1.insert(v1.end(), v2.begin(), v2.end());
        else
            v1.insert(v1.end(), v2.rbegin(), v2.rend());
        Entfernen(s.CP2);
        s.CP2.reset();
        endet = true;
    }
    if (endet)
        s.LinAnf = true;
    else
        s.Pos1 = s.Pos2;

    ModContCls::CAktPfad = s.CP1;
    if (const auto& grp = ModContCls::CAktGrp)
        p1->GrpNr = grp->GrpNr;
    prj->NummerierePfade();
    s.PfadNr1 = p1->PfadNr;
    NachAenderung(*p1);
    z.MausKey = 15;
}

}

void FktZeichneLinie(Container_Zeich& c, ModDiverses::enMaus code, QPainter* g)
{
    auto* z = ModContCls::CZ.get();
    switch (code) {
    case 15:
        if (z)
            Malen(c, *z, g);
        break;
    case 12:
        if (z)
            Loslassen(*z);
        break;
    case 16:
        Linie.LinAnf = true;
        break;
    default:
        break;
    }
}

}
