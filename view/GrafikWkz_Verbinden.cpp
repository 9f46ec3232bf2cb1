// Joining and closing (tool mode 3): two picked ends of different open paths
// join the paths at the crossing of their end lines; the two ends of one path
// close it.
#include "view/GrafikWkz.h"

#include "app/ModContCls.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "model/ClassLinie.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassVector.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"

#include <QPainter>

namespace GrafikWkz {

namespace {

using ModClass::ClassPfad;
using ModClass::ClassVector;

// The segment from vertex a to vertex b of the path.
ModClass::ClassLinie Strecke(const ClassPfad& p, size_t a, size_t b)
{
    ModClass::ClassLinie l;
    l.A = {p.CVec[a]->X, p.CVec[a]->Y};
    l.E = {p.CVec[b]->X, p.CVec[b]->Y};
    return l;
}

bool AufBlatt(const PosStruct& p)
{
    const auto& prj = *ModContCls::CPrj;
    return p.x >= 0 && p.x <= prj.GroesseX() && p.y >= 0 && p.y <= prj.GroesseY();
}

void Meldung(const QString& de, const QString& en)
{
    ModDiverses::Msg(ModEingabe::Sprache(de, en), QString(), ModDiverses::MsgOK);
}

void NichtVerbunden()
{
    Meldung(QStringLiteral("Pfade können nicht verbunden werden !"), QStringLiteral("Paths can not be connected !"));
}

void NichtGeschlossen()
{
    Meldung(QStringLiteral("Pfad kann nicht geschlossen werden !"), QStringLiteral("Path can not be closed !"));
}

// The first pick is still an end of an open path of the project.
bool ErsteWahlGueltig()
{
    const auto& s = Verbinden;
    if (!s.CP1 || PfadIndex(s.CP1.get()) < 0 || s.CP1->PfadTyp != 0 || s.CP1->CVec.empty())
        return false;
    if (s.VecNr1 != 0 && s.VecNr1 != s.CP1->LastVec())
        return false;
    return s.CP1->CVec[size_t(s.VecNr1)] == s.CV1;
}

void Verbinde(const std::shared_ptr<ClassPfad>& p1, int32_t vec1, const std::shared_ptr<ClassPfad>& p2,
              int32_t vec2)
{
    // Both paths need a line at the picked end.
    if (p1->LastVec() < 1 || p2->LastVec() < 1) {
        NichtVerbunden();
        return;
    }
    const bool dreh1 = vec1 == 0;
    if (dreh1)
        p1->DrehePfad();
    const bool dreh2 = vec2 >= 1;
    if (dreh2)
        p2->DrehePfad();
    const size_t l1 = size_t(p1->LastVec());
    PosStruct pos;
    ModMathe::SchnittpunktPos(Strecke(*p1, l1 - 1, l1), Strecke(*p2, 0, 1), pos);
    if (!AufBlatt(pos)) {
        if (dreh1)
            p1->DrehePfad();
        if (dreh2)
            p2->DrehePfad();
        NichtVerbunden();
        return;
    }
    auto& cv1 = *p1->CVec[l1];
    cv1.X = pos.x;
    cv1.Y = pos.y;
    for (size_t v = 1; v < p2->CVec.size(); ++v) {
        auto cv = std::make_shared<ClassVector>();
        p2->CVec[v]->CopyTo(*cv);
        p1->CVec.push_back(cv);
    }
    auto prj = ModContCls::CPrj;
    ModContCls::CAktPfad = p1;
    const int32_t i2 = PfadIndex(p2.get());
    if (i2 >= 0)
        prj->ClsPfad.erase(prj->ClsPfad.begin() + i2);
    prj->NummerierePfade();
    NachAenderung(*p1);
}

void Schliesse(const std::shared_ptr<ClassPfad>& p, int32_t vec1, int32_t vec2)
{
    if (vec1 == vec2 || p->LastVec() <= 1) {
        NichtGeschlossen();
        return;
    }
    if (p->LastVec() == 2) {
        // The closing vertex is one more line of the project file: taken
        // only while the project can still be saved and opened.
        auto v = std::make_shared<ClassVector>();
        p->CVec.front()->CopyTo(*v);
        ClassPfad::VecListe neu = p->CVec;
        neu.push_back(v);
        const auto prj = ModContCls::CPrj;
        if (prj && !prj->ZuwachsErlaubt(ModClass::ClassPrj::VecTauschUmfang(*p, neu)))
            return;
        p->CVec = std::move(neu);
    } else {
        const size_t l = size_t(p->LastVec());
        PosStruct pos;
        ModMathe::SchnittpunktPos(Strecke(*p, l - 1, l), Strecke(*p, 0, 1), pos);
        if (!AufBlatt(pos)) {
            NichtGeschlossen();
            return;
        }
        for (auto* v : {p->CVec.front().get(), p->CVec.back().get()}) {
            v->X = pos.x;
            v->Y = pos.y;
        }
    }
    ModContCls::CAktPfad = p;
    p->PfadTyp = 1;
    p->IstKeineInsel = 0;
    NachAenderung(*p);
}

void Malen(Container_Zeich& c, ModClass::ClassZeich& z, QPainter* g)
{
    auto& s = Verbinden;
    if (s.VerbNr == 1 && !ErsteWahlGueltig())
        s.VerbNr = 0;
    if (s.VerbNr == 0)
        z.Z_FangeBuendig(-1, -1);
    else
        z.Z_FangeBuendig(PfadIndex(s.CP1.get()), s.VecNr1);
    if (z.PfadNr < 0 || !z.CVec)
        return;
    c.MausFangAnzeigen(z.CVec->X, z.CVec->Y);
    if (!g)
        return;
    QPen pen = g->pen();
    pen.setColor(QColor(0, 0, 0));
    g->setPen(pen);
    if (s.VerbNr == 0)
        z.Z_CursorLinie(g);
    else
        z.Z_LiniePosToPos(g, {s.CV1->X, s.CV1->Y}, {z.CVec->X, z.CVec->Y});
}

void Loslassen(ModClass::ClassZeich& z)
{
    auto& s = Verbinden;
    if (!ModContCls::CPrj)
        return;
    if (z.PfadNr >= 0 && z.CPfad && z.CPfad->IstSpezFkt >= 1 && z.CPfad->IstSpezFkt <= 3) {
        z.MausKey = 0;
        return;
    }
    if (z.PfadNr < 0 || !z.CPfad || !z.CVec)
        return;
    // Only an end of an open path of the project can be picked.
    const int32_t nr = PfadIndex(z.CPfad.get());
    if (nr < 0 || z.CPfad->PfadTyp != 0 || (z.VecNr != 0 && z.VecNr != z.CPfad->LastVec()))
        return;
    if (s.VerbNr == 1 && !ErsteWahlGueltig())
        s.VerbNr = 0;
    if (s.VerbNr == 0) {
        s.VerbNr = 1;
        s.CP1 = z.CPfad;
        s.CV1 = z.CVec;
        s.PfadNr1 = nr;
        s.VecNr1 = z.VecNr;
        return;
    }
    s.VerbNr = 0;
    const auto p1 = s.CP1;
    const auto p2 = z.CPfad;
    const int32_t vec2 = z.VecNr;
    z.MausKey = 0;
    s.CP1.reset();
    s.CV1.reset();
    if (p1 != p2)
        Verbinde(p1, s.VecNr1, p2, vec2);
    else
        Schliesse(p1, s.VecNr1, vec2);
}

}

void FktVerbinden(Container_Zeich& c, ModDiverses::enMaus code, QPainter* g)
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
        Verbinden.VerbNr = 0;
        break;
    default:
        break;
    }
}

}
