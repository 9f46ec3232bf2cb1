// The nesting view of the milling page: the whole sheet with every copy, in
// milling order before and during a run, with the order of the copies drawn
// over it; in mode 4 the copy nearest the pointer is held and a click makes
// it the run's start copy.
#include "pages/milling/FrsAnsichten.h"

#include "app/ModContCls.h"
#include "core/ModMathe.h"
#include "model/ClassNutzen.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzBereich.h"
#include "pages/milling/Container_Fraesen.h"
#include "text/ClassText.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"
#include "view/NutzBilder.h"

#include <QApplication>
#include <QPainter>
#include <limits>

using ModClass::ClassZeich;

namespace {

const QColor ColSchwarz(0, 0, 0);

void AuswahlZeigen(const Container_Fraesen& s, const ModDiverses::AuswahlStruct& a)
{
    if (s.Seiten.AuswahlAnzeigen)
        s.Seiten.AuswahlAnzeigen(a);
}

}

void FrsAnsichten::AnzeigenNutzen(const ModDiverses::AuswahlStruct& a)
{
    const auto prj = ModContCls::CPrj;
    const auto z = ModContCls::CZFN;
    QPainter* g = prj ? BildStarten(z, mSeite.CanvNutz) : nullptr;
    if (!g)
        return;
    ClassZeich::GraphFarbe(ColSchwarz);
    z->Z_Rechteck(0, 0, prj->GesMat[0], prj->GesMat[1]);
    ClassZeich::GraphFarbe(ColRot);

    const auto& bereiche = mSeite.ClsWkzBerFrs;
    // A path section's colour: the tool of its first path.
    auto bereichFarbe = [](const ModClass::ClassWkzBereich& b) {
        if (b.IstText)
            return WkzColNr(b.WkzNr);
        const auto p = PfadBei(b.Von);
        return WkzColNr(p ? p->WkzNr() : b.WkzNr);
    };

    // While a run is shown (running, and also while it waits parked or for
    // a tool change) the sheet shows it as the part view does; mode 4
    // previews it.
    switch (mSeite.ZeigtLauf() ? 3 : mSeite.FrsModus()) {
    case 3:
    case 4: {
        // In the order of the job list (section, copy, path or text):
        // grey before the start, tool colours from it on.
        ClassZeich::GraphPenSize(1);
        bool ab = false;
        const auto& start = mSeite.Auswahl[0];
        for (int32_t b = 0; b < int32_t(bereiche.size()); ++b) {
            const auto& ber = bereiche[size_t(b)];
            if (!ber)
                continue;
            for (int32_t n = 0; n <= prj->LastNutz(); ++n) {
                const auto& nutz = prj->ClsNutz[size_t(n)];
                if (!nutz)
                    continue;
                if (!ber->IstText) {
                    for (int32_t i = ber->Von; i <= ber->Bis; ++i) {
                        const auto p = PfadBei(i);
                        if (!p)
                            continue;
                        ClassZeich::GraphPenSize(1);
                        if (!ab && start.NutzNr == n && start.CwbVon == b && start.PfadNr == i)
                            ab = true;
                        ClassZeich::GraphFarbe(ab ? WkzCol(p->CWkz.get()) : ColGrau);
                        switch (p->IstSpezFkt) {
                        case 1:
                        case 2:
                            Mensur(nutz->XP, nutz->YP, false);
                            break;
                        case 3:
                            ClassZeich::GraphPenSize(1);
                            HalsUmrisse(nutz->XP, nutz->YP, false);
                            if (a.FrsAbschnitt == 2 && ab)
                                HalsSchlicht(nutz->XP, nutz->YP, false);
                            else
                                HalsSchrupp(nutz->XP, nutz->YP, false);
                            break;
                        default:
                            nutz->AnzeigenPfad(g, *p, 0, 0);
                            break;
                        }
                        ClassZeich::GraphPenSize(1);
                    }
                } else {
                    for (const auto& t : prj->ClsText) {
                        if (t->WkzNr() != ber->WkzNr)
                            continue;
                        if (!ab && start.NutzNr == n && start.CwbVon == b && start.TextNr == t->TextNr())
                            ab = true;
                        ClassZeich::GraphFarbe(ab ? WkzCol(t->CWkz.get()) : ColGrau);
                        nutz->AnzeigenText(g, *t, 0, 0);
                    }
                }
            }
        }
        ZeigeReihenfolge(a.NutzNr);
        break;
    }
    case 5:
        for (const auto& nutz : prj->ClsNutz) {
            if (!nutz)
                continue;
            for (const auto& p : prj->ClsPfad) {
                const bool gewaehlt = p->PfadNr == a.PfadNr;
                switch (p->IstSpezFkt) {
                case 4:
                    break;
                case 1:
                case 2:
                    if (!gewaehlt)
                        ClassZeich::GraphFarbe(ColGrau);
                    Mensur(nutz->XP, nutz->YP, gewaehlt);
                    break;
                case 3:
                    if (!gewaehlt)
                        ClassZeich::GraphFarbe(ColGrau);
                    HalsUmrisse(nutz->XP, nutz->YP, gewaehlt);
                    if (gewaehlt && a.FrsAbschnitt == 2)
                        HalsSchlicht(nutz->XP, nutz->YP, true);
                    else
                        HalsSchrupp(nutz->XP, nutz->YP, gewaehlt);
                    break;
                default:
                    ClassZeich::GraphFarbe(gewaehlt ? WkzCol(p->CWkz.get()) : ColGrau);
                    nutz->AnzeigenPfad(g, *p, 0, 0);
                    break;
                }
            }
            for (const auto& t : prj->ClsText) {
                ClassZeich::GraphFarbe(t->TextNr() == a.TextNr ? WkzCol(t->CWkz.get()) : ColGrau);
                nutz->AnzeigenText(g, *t, 0, 0);
            }
        }
        ZeigeReihenfolge(a.NutzNr);
        break;
    case 6:
        for (int32_t b = 0; b < int32_t(bereiche.size()); ++b) {
            const auto& ber = bereiche[size_t(b)];
            if (!ber)
                continue;
            ClassZeich::GraphFarbe(b < a.CwbVon || b > a.CwbBis ? ColGrau : bereichFarbe(*ber));
            const auto erster = PfadBei(ber->Von);
            const int32_t spez = erster ? erster->IstSpezFkt : 0;
            for (const auto& nutz : prj->ClsNutz) {
                if (!nutz)
                    continue;
                if (ber->IstText) {
                    nutz->AnzeigenAlleTexte(g, ber->WkzNr, 0, 0);
                } else if (spez == 1 || spez == 2) {
                    Mensur(nutz->XP, nutz->YP, false);
                } else if (spez == 3) {
                    HalsUmrisse(nutz->XP, nutz->YP, false);
                    HalsSchrupp(nutz->XP, nutz->YP, false);
                } else {
                    for (int32_t i = ber->Von; i <= ber->Bis; ++i)
                        if (const auto p = PfadBei(i))
                            nutz->AnzeigenPfad(g, *p, 0, 0);
                }
            }
        }
        ZeigeReihenfolge(a.NutzNr);
        break;
    default: {
        // The whole job: the special pieces first, then every section in its
        // tool's colour, the order of the copies and the zero point.
        for (const auto& nutz : prj->ClsNutz) {
            if (!nutz)
                continue;
            if (prj->HatSpezFkt == 1 || prj->HatSpezFkt == 2) {
                Mensur(nutz->XP, nutz->YP, true);
            } else if (prj->HatSpezFkt == 3) {
                HalsUmrisse(nutz->XP, nutz->YP, true);
                HalsSchrupp(nutz->XP, nutz->YP, true);
            }
        }
        for (const auto& ber : bereiche) {
            if (!ber)
                continue;
            ClassZeich::GraphFarbe(bereichFarbe(*ber));
            // The section drawn once for each kind of copy and put onto every
            // copy: a sheet of many copies is shown as fast as one.
            ModClass::NutzBilder bilder(*z, int64_t(prj->ClsNutz.size()), [&ber](const ModClass::ClassNutzen& nutz, QPainter* p) {
                if (ber->IstText) {
                    nutz.AnzeigenAlleTexte(p, ber->WkzNr, 0, 0);
                    return;
                }
                for (int32_t i = ber->Von; i <= ber->Bis; ++i) {
                    const auto q = PfadBei(i);
                    if (q && (q->IstSpezFkt < 1 || q->IstSpezFkt > 3))
                        nutz.AnzeigenPfad(p, *q, 0, 0);
                }
            });
            for (const auto& nutz : prj->ClsNutz)
                if (nutz)
                    bilder.Zeichnen(g, *nutz);
        }
        ZeigeReihenfolge(0);
        ModZeich::AnzeigenNullpunkt(prj->NullpNutzPos(-1), *z, g);
        break;
    }
    }
    z->Z_Fertig();
}

void FrsAnsichten::ZeigeReihenfolge(int32_t n)
{
    const auto prj = ModContCls::CPrj;
    const auto z = ModContCls::CZ;
    QPainter* g = ModDiverses::Graph;
    if (!prj || !z || !g || prj->ClsNutz.empty())
        return;
    if (n == -1)
        n = mSeite.Auswahl[0].NutzNr;
    // Dashes of 2 pixels and gaps of 3 at a pen 2 pixels wide (the pattern
    // counts in pen widths).
    QPen pen = g->pen();
    ClassZeich::GraphPenSize(pen, 2);
    pen.setDashPattern({1.0, 1.5});
    auto mitte = [&prj](int32_t i) {
        const auto& c = prj->ClsNutz[size_t(i)];
        return c ? ModDiverses::PosStruct{c->XS, c->YS} : ModDiverses::PosStruct{};
    };
    ModDiverses::PosStruct von = mitte(0);
    for (int32_t i = 1; i <= prj->LastNutz(); ++i) {
        pen.setColor(i <= n ? ColRot : ColGruen);
        g->setPen(pen);
        const auto bis = mitte(i);
        z->Z_LiniePosToPos(g, von, bis);
        von = bis;
    }
    pen.setStyle(Qt::SolidLine);
    ClassZeich::GraphPenSize(pen, 1);
    g->setPen(pen);
    for (const auto& c : prj->ClsNutz)
        if (c)
            c->AnzeigenNutzenSpot(g, false);
}

void FrsAnsichten::ZoomVollNutz()
{
    const auto prj = ModContCls::CPrj;
    const auto z = ModContCls::CZFN;
    if (!prj || !z || !Sichtbar(mSeite.CanvNutz))
        return;
    const int32_t mx = int32_t(int64_t(prj->GesMat[0]) * 5 / 100);
    const int32_t my = int32_t(int64_t(prj->GesMat[1]) * 5 / 100);
    auto& f = *z->CDimFenster;
    f.Links = -mx;
    f.Rechts = ModMathe::Wrap32(int64_t(prj->GesMat[0]) + mx);
    f.Unten = -my;
    f.Oben = ModMathe::Wrap32(int64_t(prj->GesMat[1]) + my);
    AnzeigenNutzen(mSeite.Auswahl[0]);
}

void FrsAnsichten::CanvNutz_Paint(QPainter& g)
{
    const auto z = ModContCls::CZFN;
    const auto m = mSeite.FrsModus();
    if (ModDiverses::KeyFokus || !z || !z->CNutz || !Sichtbar(mSeite.CanvNutz) || (m != 4 && m != 5))
        return;
    QPen pen = g.pen();
    pen.setColor(ColSchwarz);
    g.setPen(pen);
    g.drawLine(z->mm2PixX(z->CNutz->XS), z->mm2PixY(z->CNutz->YS), z->MausPixX(), z->MausPixY());
}

bool FrsAnsichten::CanvNutz_MouseWheel(int32_t x, int32_t y, int32_t, int32_t deltaY)
{
    const auto z = ModContCls::CZFN;
    if (!z || !RadZoom(*z, mSeite.CanvNutz, x, y, deltaY))
        return false;
    AnzeigenNutzen(mSeite.Auswahl[0]);
    mSeite.CanvNutz->update();
    return false;
}

bool FrsAnsichten::CanvNutz_MouseDown(int32_t x, int32_t y, bool kontext, bool fokus)
{
    if (fokus) {
        if (QWidget* f = QApplication::focusWidget())
            f->clearFocus();
        return false;
    }
    const auto z = ModContCls::CZFN;
    if (!z)
        return false;
    z->SetMausPixX(x);
    z->SetMausPixY(y);
    if (kontext) {
        ZoomVollNutz();
        return false;
    }
    if (mSeite.FrsModus() == 4 && z->NutzNr >= 0) {
        // The held copy becomes the start copy of the candidate and of the
        // selection in force, so that the job list starts on it.
        mSeite.Auswahl[1].NutzNr = z->NutzNr;
        mSeite.Auswahl[0].NutzNr = z->NutzNr;
        AuswahlZeigen(mSeite, mSeite.Auswahl[1]);
        AnzeigenNutzen(mSeite.Auswahl[1]);
    }
    ModContCls::CZ = z;
    return true;
}

void FrsAnsichten::CanvNutz_MouseMove(int32_t x, int32_t y)
{
    if (ModDiverses::KeyFokus)
        return;
    const auto z = ModContCls::CZFN;
    const auto prj = ModContCls::CPrj;
    if (!z || !prj)
        return;
    z->SetMausPixX(x);
    z->SetMausPixY(y);
    ModZeich::MausPosAnzeigen(*z);
    if (mSeite.FrsModus() == 4) {
        int32_t best = std::numeric_limits<int32_t>::max();
        for (int32_t i = 0; i <= prj->LastNutz(); ++i) {
            const auto& c = prj->ClsNutz[size_t(i)];
            if (!c)
                continue;
            const int32_t d = ModMathe::AbstandXY(c->XS, c->YS, z->MausMmX, z->MausMmY);
            if (d < best) {
                best = d;
                mSeite.Auswahl[1].NutzNr = i;
                z->NutzNr = i;
                z->CNutz = c;
            }
        }
    }
    mSeite.CanvNutz->update();
}

void FrsAnsichten::CanvNutz_MouseEnter()
{
    if (ModDiverses::KeyFokus)
        return;
    MausAufCanv = 2;
    mSeite.Auswahl[1] = mSeite.Auswahl[0];
    ModContCls::CZ = ModContCls::CZFN;
    AnzeigenNutzen(mSeite.Auswahl[0]);
    mSeite.CanvNutz->update();
    mSeite.CanvTeil->update();
}

void FrsAnsichten::CanvNutz_MouseExit()
{
    if (ModDiverses::KeyFokus)
        return;
    MausAufCanv = 0;
    if (const auto z = ModContCls::CZFN) {
        z->MausKey = 0;
        z->CNutz.reset();
    }
    const auto a = mSeite.Auswahl[0];
    AuswahlZeigen(mSeite, a);
    AnzeigenNutzen(a);
    AnzeigenTeil(a);
    mSeite.CanvNutz->update();
}
