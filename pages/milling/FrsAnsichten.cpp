// The part view of the milling page: one copy of the project drawn for the
// operator's choice and the page mode; hovering picks a candidate (a text, a
// path, the fret board or the guitar neck), a click commits it.
#include "pages/milling/FrsAnsichten.h"

#include "app/ModContCls.h"
#include "app/ModFarben.h"
#include "core/Canvas.h"
#include "core/ModMathe.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassGruppe.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzBereich.h"
#include "model/PrjSeiten.h"
#include "pages/milling/Container_Fraesen.h"
#include "text/ClassText.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <limits>

using ModClass::ClassZeich;

const QColor FrsAnsichten::ColGrau(170, 170, 170);
const QColor FrsAnsichten::ColRot(248, 24, 24);
const QColor FrsAnsichten::ColGruen(0, 153, 0);
const QColor FrsAnsichten::ColHellgruen(128, 255, 128);

namespace {

const QColor ColSchwarz(0, 0, 0);

void Rufen(const std::function<void(const ModDiverses::AuswahlStruct&)>& f, const ModDiverses::AuswahlStruct& a)
{
    if (f)
        f(a);
}

void FokusWeg()
{
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
}

bool MaschLaeuft()
{
    return ModMaschine::MaschStatus() == 1;
}

// The text's strokes as laid out, through the current view.
void TextZeichnen(const ModText::ClassText& t, QPainter* g)
{
    if (const auto& z = ModContCls::CZ; z && g)
        z->Z_NachZeichnenText(g, t, 0, 0);
}

void TextRahmen(const ModText::ClassText& t)
{
    if (t.CDimKontur)
        t.CDimKontur->ZeichneRahmen(0);
}

std::shared_ptr<ModClass::ClassGruppe> GruppeBei(const ModClass::ClassPrj& prj, int32_t nr)
{
    return nr >= 0 && nr <= prj.LastGrp() ? prj.ClsGrp[size_t(nr)] : nullptr;
}

}

FrsAnsichten::FrsAnsichten(Container_Fraesen& seite) : mSeite(seite)
{
    auto binden = [](CanvasZeich* c, auto paint, auto rad, auto druck, auto zug, auto rein, auto raus) {
        c->Paint = paint;
        c->MouseWheel = rad;
        c->MouseDown = [c, druck](int x, int y) {
            return druck(x, y, c->KontextKlick(), c->FokusBeimDruck() || ModDiverses::KeyFokus);
        };
        c->MouseMove = zug;
        c->MouseEnter = rein;
        c->MouseExit = raus;
    };
    binden(
        seite.CanvTeil, [this](QPainter& g) { CanvTeil_Paint(g); },
        [this](int x, int y, int dx, int dy) { return CanvTeil_MouseWheel(x, y, dx, dy); },
        [this](int x, int y, bool k, bool f) { return CanvTeil_MouseDown(x, y, k, f); },
        [this](int x, int y) { CanvTeil_MouseMove(x, y); }, [this] { CanvTeil_MouseEnter(); },
        [this] { CanvTeil_MouseExit(); });
    binden(
        seite.CanvNutz, [this](QPainter& g) { CanvNutz_Paint(g); },
        [this](int x, int y, int dx, int dy) { return CanvNutz_MouseWheel(x, y, dx, dy); },
        [this](int x, int y, bool k, bool f) { return CanvNutz_MouseDown(x, y, k, f); },
        [this](int x, int y) { CanvNutz_MouseMove(x, y); }, [this] { CanvNutz_MouseEnter(); },
        [this] { CanvNutz_MouseExit(); });
    // The teach-in view paints nothing over its picture.
    binden(
        seite.CanvTeach, nullptr,
        [this](int x, int y, int dx, int dy) { return CanvTeach_MouseWheel(x, y, dx, dy); },
        [this](int x, int y, bool k, bool f) { return CanvTeach_MouseDown(x, y, k, f); },
        [this](int x, int y) { CanvTeach_MouseMove(x, y); }, [this] { CanvTeach_MouseEnter(); },
        [this] { CanvTeach_MouseExit(); });

    auto& a = seite.Ansichten;
    a.AnzeigenTeil = [this](const ModDiverses::AuswahlStruct& w) { AnzeigenTeil(w); };
    a.PfadGefraest = [this](const ModClass::ClassPfad& p) { PfadGefraest(p); };
    a.ZoomVollTeil = [this] { ZoomVollTeil(); };
    a.ZoomVollNutz = [this] { ZoomVollNutz(); };
    a.ZoomVollTeach = [this] { ZoomVollTeach(); };
    a.PosAnzeigen = [this] { PosAnzeigen(); };
    a.AnzeigenNutzen = [this](const ModDiverses::AuswahlStruct& w) { AnzeigenNutzen(w); };
    a.ZeigeReihenfolge = [this](int32_t n) { ZeigeReihenfolge(n); };
}

FrsAnsichten::~FrsAnsichten()
{
    for (CanvasZeich* c : {mSeite.CanvTeil, mSeite.CanvNutz, mSeite.CanvTeach}) {
        c->Paint = nullptr;
        c->MouseWheel = nullptr;
        c->MouseDown = nullptr;
        c->MouseMove = nullptr;
        c->MouseEnter = nullptr;
        c->MouseExit = nullptr;
    }
    mSeite.Ansichten = {};
}

// ---- shared ----

void FrsAnsichten::Mensur(int32_t x, int32_t y, bool eigen)
{
    if (const auto& f = ModClass::PrjSeiten.MensNachZeichnen)
        f(x, y, eigen);
}

void FrsAnsichten::HalsUmrisse(int32_t x, int32_t y, bool eigen)
{
    if (const auto& f = ModClass::PrjSeiten.GHAnzeigenUmrisse)
        f(x, y, eigen);
}

void FrsAnsichten::HalsSchrupp(int32_t x, int32_t y, bool eigen)
{
    if (const auto& f = ModClass::PrjSeiten.GHAnzeigNormSchrupp)
        f(x, y, eigen);
}

void FrsAnsichten::HalsSchlicht(int32_t x, int32_t y, bool eigen)
{
    if (const auto& f = ModClass::PrjSeiten.GHAnzeigNormSchlicht)
        f(x, y, eigen);
}

bool FrsAnsichten::SpezStueck(int32_t spez, int32_t x, int32_t y, bool eigen, bool schlicht)
{
    switch (spez) {
    case 1:
    case 2:
        Mensur(x, y, eigen);
        return true;
    case 3:
        HalsUmrisse(x, y, eigen);
        if (schlicht)
            HalsSchlicht(x, y, eigen);
        else
            HalsSchrupp(x, y, eigen);
        return true;
    default:
        return false;
    }
}

std::shared_ptr<ModClass::ClassPfad> FrsAnsichten::PfadBei(int32_t i)
{
    const auto& prj = ModContCls::CPrj;
    if (!prj || i < 0 || i > prj->LastPfad())
        return nullptr;
    return prj->ClsPfad[size_t(i)];
}

QColor FrsAnsichten::WkzCol(const ModClass::ClassWkz* w)
{
    const auto& tab = ModZeich::FarbTab;
    if (w && w->Farbe >= 0 && size_t(w->Farbe) < tab.size())
        return tab[size_t(w->Farbe)];
    return ColSchwarz;
}

QColor FrsAnsichten::WkzColNr(int32_t nr)
{
    const auto& t = ModContCls::ClsWkz;
    return WkzCol(nr >= 0 && size_t(nr) < t.size() ? t[size_t(nr)].get() : nullptr);
}

bool FrsAnsichten::RadZoom(ClassZeich& z, const QWidget* canvas, int32_t x, int32_t y, int32_t deltaY)
{
    if (deltaY == 0 || !canvas)
        return false;
    const double f = deltaY >= 1 ? 1.2 : 1.0 / 1.2;
    const double w = canvas->width();
    const double h = canvas->height();
    const double dx = x;
    const double dy = y;
    using ModMathe::TruncInt;
    z.Z_ZoomPos(TruncInt(dx - dx * f), TruncInt(dx + (w - dx) * f), TruncInt(dy + (h - dy) * f),
                TruncInt(dy - dy * f));
    return true;
}

bool FrsAnsichten::Sichtbar(const QWidget* canvas) const
{
    return canvas && canvas->isVisibleTo(&mSeite) && canvas->width() > 0 && canvas->height() > 0;
}

QPainter* FrsAnsichten::BildStarten(const std::shared_ptr<ClassZeich>& z, const QWidget* canvas) const
{
    if (!z || !Sichtbar(canvas))
        return nullptr;
    ModContCls::CZ = z;
    z->Z_Starten();
    return ModDiverses::Graph;
}

// ---- part view: drawing ----

void FrsAnsichten::AnzeigenTeil(const ModDiverses::AuswahlStruct& a)
{
    const auto prj = ModContCls::CPrj;
    const auto z = ModContCls::CZFT;
    QPainter* g = prj ? BildStarten(z, mSeite.CanvTeil) : nullptr;
    if (!g)
        return;
    ClassZeich::GraphFarbe(ColSchwarz);
    z->Z_Rechteck(0, 0, prj->GroesseX(), prj->GroesseY());

    const auto modus = mSeite.FrsModus();
    const bool laufend = mSeite.ZeigtLauf();
    // A path's colour by the start: the chosen one thick in its tool's
    // colour, later ones in their tool's colour, earlier ones grey. Running,
    // thick is what the board has milled (drawn before this is asked), and
    // the start is drawn as still to mill.
    auto nachStart = [&a, laufend](const ModClass::ClassPfad& p) {
        if (!laufend && p.PfadNr == a.PfadNr) {
            ClassZeich::GraphFarbe(WkzCol(p.CWkz.get()));
            ClassZeich::GraphPenSize(3);
        } else {
            ClassZeich::GraphFarbe(a.PfadNr <= p.PfadNr ? WkzCol(p.CWkz.get()) : ColGrau);
        }
    };
    auto gruppe = [&](const ModClass::ClassPfad& p) {
        if (const auto grp = GruppeBei(*prj, p.GrpNr))
            grp->NachZeichnen(g, 0, 0);
    };

    switch (modus) {
    case 4:
        for (const auto& p : prj->ClsPfad) {
            ClassZeich::GraphPenSize(1);
            if (p->IstSpezFkt == 4) {
                for (const auto& t : prj->ClsText) {
                    if (t->TextNr() < a.TextNr) {
                        ClassZeich::GraphFarbe(ColGrau);
                    } else {
                        if (t->TextNr() == a.TextNr)
                            TextRahmen(*t);
                        ClassZeich::GraphFarbe(WkzCol(t->CWkz.get()));
                    }
                    TextZeichnen(*t, g);
                }
                continue;
            }
            nachStart(*p);
            const bool gewaehlt = p->PfadNr == a.PfadNr;
            if (p->IstSpezFkt == 3)
                ClassZeich::GraphPenSize(1);
            if (!SpezStueck(p->IstSpezFkt, 0, 0, false, a.FrsAbschnitt == 2 && gewaehlt)) {
                p->AnzeigenPfad();
                continue;
            }
            if (p->IstSpezFkt == 3 && gewaehlt && ModClass::PrjSeiten.GHDim) {
                ClassZeich::GraphFarbe(ColSchwarz);
                ModClass::ClassMinMax k, fp, fb;
                ModClass::PrjSeiten.GHDim(k, fp, fb);
                fb.ZeichneRahmen(0);
            }
        }
        break;
    case 5:
        for (const auto& p : prj->ClsPfad) {
            ClassZeich::GraphPenSize(1);
            const bool gewaehlt = p->PfadNr == a.PfadNr;
            if (p->IstSpezFkt == 4)
                continue;
            ClassZeich::GraphFarbe(gewaehlt ? WkzCol(p->CWkz.get()) : ColGrau);
            if (SpezStueck(p->IstSpezFkt, 0, 0, false, a.FrsAbschnitt == 2 && gewaehlt))
                continue;
            if (gewaehlt)
                ClassZeich::GraphPenSize(3);
            p->AnzeigenPfad();
        }
        ClassZeich::GraphPenSize(1);
        for (const auto& t : prj->ClsText) {
            if (t->TextNr() == a.TextNr) {
                TextRahmen(*t);
                ClassZeich::GraphFarbe(WkzCol(t->CWkz.get()));
            } else {
                ClassZeich::GraphFarbe(ColGrau);
            }
            TextZeichnen(*t, g);
        }
        break;
    case 6:
        for (int32_t i = 0; i <= mSeite.LastBereich(); ++i) {
            const auto& b = mSeite.ClsWkzBerFrs[size_t(i)];
            if (!b)
                continue;
            ClassZeich::GraphFarbe(a.CwbVon <= i && i <= a.CwbBis ? WkzColNr(b->WkzNr) : ColGrau);
            if (b->IstText) {
                if (const auto grp = GruppeBei(*prj, b->GrpNr))
                    grp->NachZeichnen(g, 0, 0);
                continue;
            }
            for (int32_t j = b->Von; j <= b->Bis; ++j) {
                const auto p = PfadBei(j);
                if (p && !SpezStueck(p->IstSpezFkt, 0, 0, false, false))
                    z->Z_NachZeichnenPfad(g, *p, 0, 0);
            }
        }
        break;
    default: {
        // The whole project in tool colours; running, the paths by the
        // start, each with a pen of its own, and what the board has milled
        // on its copy thick.
        for (const auto& p : prj->ClsPfad) {
            if (laufend)
                ClassZeich::GraphPenSize(1);
            if (laufend && p->IstSpezFkt != 4 && mSeite.IstGefraest(*p)) {
                GefraestZeichnen(*p, g);
                continue;
            }
            if (p->IstSpezFkt == 4) {
                // Also running the texts take their group path's tool
                // colour, not whatever colour the path before left.
                ClassZeich::GraphFarbe(WkzCol(p->CWkz.get()));
                gruppe(*p);
                continue;
            }
            if (SpezStueck(p->IstSpezFkt, 0, 0, true, false))
                continue;
            if (laufend)
                nachStart(*p);
            else
                ClassZeich::GraphFarbe(WkzCol(p->CWkz.get()));
            p->AnzeigenPfad();
        }
        // The strokes of texts the run has taken up, over their texts.
        if (laufend)
            for (const auto& t : prj->ClsText)
                for (const auto& s : t->ClsPfad)
                    if (mSeite.IstGefraest(*s))
                        GefraestZeichnen(*s, g);
        break;
    }
    }
    z->Z_Fertig();
}

void FrsAnsichten::GefraestZeichnen(const ModClass::ClassPfad& p, QPainter* g)
{
    ClassZeich::GraphFarbe(WkzCol(p.CWkz.get()));
    ClassZeich::GraphPenSize(3);
    // A text's stroke is not drawn as a path of the project is; the fret
    // board and the neck are drawn by their pages, whole, in their own
    // tool's colour with the pen set here.
    if (p.IstSpezFkt == 4) {
        if (const auto& z = ModContCls::CZ)
            z->Z_NachZeichnenPfad(g, p, 0, 0);
    } else if (!SpezStueck(p.IstSpezFkt, 0, 0, true, false)) {
        p.AnzeigenPfad();
    }
}

void FrsAnsichten::PfadGefraest(const ModClass::ClassPfad& p)
{
    const auto z = ModContCls::CZFT;
    Canvas* c = mSeite.CanvTeil;
    if (!z || !c || !Sichtbar(c) || z->PicZeich.isNull())
        return;
    QPainter painter(&z->PicZeich);
    QPainter* altGraph = ModDiverses::Graph;
    const auto altZ = ModContCls::CZ;
    ModDiverses::Graph = &painter;
    ModContCls::CZ = z;
    GefraestZeichnen(p, &painter);
    ModDiverses::Graph = altGraph;
    ModContCls::CZ = altZ;
    painter.end();
    c->setBackdrop(z->PicZeich);
}

void FrsAnsichten::ZoomVollTeil()
{
    const auto prj = ModContCls::CPrj;
    const auto z = ModContCls::CZFT;
    if (!prj || !z || !Sichtbar(mSeite.CanvTeil))
        return;
    const int32_t mx = int32_t(int64_t(prj->GroesseX()) * 5 / 100);
    const int32_t my = int32_t(int64_t(prj->GroesseY()) * 5 / 100);
    auto& f = *z->CDimFenster;
    f.Links = -mx;
    f.Rechts = ModMathe::Wrap32(int64_t(prj->GroesseX()) + mx);
    f.Unten = -my;
    f.Oben = ModMathe::Wrap32(int64_t(prj->GroesseY()) + my);
    AnzeigenTeil(mSeite.Auswahl[0]);
}

// ---- part view: events ----

void FrsAnsichten::CanvTeil_Paint(QPainter& g)
{
    const auto m = mSeite.FrsModus();
    if (ModDiverses::KeyFokus || MausAufCanv != 1 || !Sichtbar(mSeite.CanvTeil) || m < 4 || m > 6)
        return;
    // The shared drawing surface and view are lent to the overlay.
    QPainter* altG = ModDiverses::Graph;
    const auto altZ = ModContCls::CZ;
    ModDiverses::Graph = &g;
    ModContCls::CZ = ModContCls::CZFT;
    KandidatZeichnen(g);
    ModDiverses::Graph = altG;
    ModContCls::CZ = altZ;
}

void FrsAnsichten::KandidatZeichnen(QPainter& g)
{
    const auto prj = ModContCls::CPrj;
    const auto z = ModContCls::CZFT;
    if (!prj || !z)
        return;
    QPen pen = g.pen();
    pen.setColor(ColSchwarz);
    g.setPen(pen);
    const auto& k = mSeite.Auswahl[1];
    // The special pieces and a path's outline.
    auto pfadUmriss = [&](const ModClass::ClassPfad& p, bool schlicht) {
        if (!SpezStueck(p.IstSpezFkt, 0, 0, false, schlicht))
            z->Z_NachZeichnenPfad(&g, p, 0, 0);
    };

    if (mSeite.FrsModus() == 6) {
        for (int32_t i = std::max(k.CwbVon, 0); i <= k.CwbBis && i <= mSeite.LastBereich(); ++i) {
            const auto& b = mSeite.ClsWkzBerFrs[size_t(i)];
            if (!b)
                continue;
            if (b->IstText) {
                if (const auto grp = GruppeBei(*prj, b->GrpNr))
                    grp->NachZeichnen(&g, 0, 0);
                continue;
            }
            const auto erster = PfadBei(b->Von);
            if (erster && erster->IstSpezFkt >= 1 && erster->IstSpezFkt <= 3) {
                pfadUmriss(*erster, false);
                continue;
            }
            for (int32_t j = b->Von; j <= b->Bis; ++j)
                if (const auto p = PfadBei(j))
                    z->Z_NachZeichnenPfad(&g, *p, 0, 0);
        }
        return;
    }
    if (k.TextNr >= 0 && k.TextNr <= prj->LastText()) {
        z->Z_NachZeichnenText(&g, *prj->ClsText[size_t(k.TextNr)], 0, 0);
    } else if (const auto p = PfadBei(k.PfadNr)) {
        pfadUmriss(*p, k.FrsAbschnitt == 2 && p->PfadNr == k.PfadNr);
    }
}

bool FrsAnsichten::CanvTeil_MouseWheel(int32_t x, int32_t y, int32_t, int32_t deltaY)
{
    const auto z = ModContCls::CZFT;
    if (MaschLaeuft() || !z || !RadZoom(*z, mSeite.CanvTeil, x, y, deltaY))
        return false;
    AnzeigenTeil(mSeite.Auswahl[0]);
    mSeite.CanvTeil->update();
    return false;
}

bool FrsAnsichten::CanvTeil_MouseDown(int32_t x, int32_t y, bool kontext, bool fokus)
{
    if (fokus || MaschLaeuft()) {
        FokusWeg();
        return false;
    }
    const auto z = ModContCls::CZFT;
    const auto prj = ModContCls::CPrj;
    if (!z || !prj)
        return false;
    z->SetMausPixX(x);
    z->SetMausPixY(y);
    if (kontext) {
        ZoomVollTeil();
        return false;
    }
    const auto m = mSeite.FrsModus();
    if (m < 4 || m > 6)
        return true;
    auto& k = mSeite.Auswahl[1];
    if (m == 4 || m == 5) {
        if (k.TextNr >= 0) {
            if (k.TextNr <= prj->LastText())
                ModContCls::CAktText = prj->ClsText[size_t(k.TextNr)];
        } else if (const auto p = PfadBei(k.PfadNr)) {
            ModContCls::CAktPfad = p;
            k.CwbBis = m == 4 ? mSeite.LastBereich() : k.CwbVon;
        }
    }
    k.FrsAbschnitt = 0;
    mSeite.Auswahl[0] = k;
    Rufen(mSeite.Seiten.AuswahlAnzeigen, k);
    const auto kopie = k;
    AnzeigenTeil(kopie);
    AnzeigenNutzen(kopie);
    ModContCls::CZ = z;
    mSeite.CanvTeil->update();
    return true;
}

void FrsAnsichten::CanvTeil_MouseMove(int32_t x, int32_t y)
{
    if (ModDiverses::KeyFokus || MaschLaeuft())
        return;
    const auto z = ModContCls::CZFT;
    const auto prj = ModContCls::CPrj;
    if (!z || !prj)
        return;
    z->SetMausPixX(x);
    z->SetMausPixY(y);
    ModZeich::MausPosAnzeigen(*z);

    auto& k = mSeite.Auswahl[1];
    int32_t best = std::numeric_limits<int32_t>::max();
    z->Z_FangeNaechsterText(-1);
    if (z->TextNr >= 0) {
        best = z->MinAbst;
        k.TextNr = z->TextNr;
        k.CwbVon = mSeite.ErmittleCwbVonText(z->TextNr);
        k.PfadNr = -1;
    }
    z->Z_FangeNaechsterVec(true, false, true);
    if (z->PfadNr >= 0 && z->MinAbst < best) {
        k.PfadNr = z->PfadNr;
        k.CwbVon = mSeite.ErmittleCwbVonPfad(z->PfadNr);
        k.TextNr = -1;
    }
    // Over a special piece its path is the candidate, whatever was found.
    int32_t spez = 0;
    if ((prj->HatSpezFkt == 1 || prj->HatSpezFkt == 2) && z->Z_MausInMensur())
        spez = 1;
    else if (prj->HatSpezFkt == 3 && z->Z_MausImGH())
        spez = 3;
    if (spez != 0) {
        for (const auto& p : prj->ClsPfad) {
            const bool passt = spez == 3 ? p->IstSpezFkt == 3 : (p->IstSpezFkt == 1 || p->IstSpezFkt == 2);
            if (!passt)
                continue;
            k.PfadNr = p->PfadNr;
            k.CwbVon = mSeite.ErmittleCwbVonPfad(p->PfadNr);
            k.TextNr = -1;
            break;
        }
    }

    switch (mSeite.FrsModus()) {
    case 4:
        k.CwbBis = mSeite.LastBereich();
        Rufen(mSeite.Seiten.AuswahlAnzeigen, k);
        break;
    case 5:
        k.CwbBis = k.CwbVon;
        Rufen(mSeite.Seiten.AuswahlAnzeigen, k);
        break;
    case 6:
        k.CwbBis = k.CwbVon;
        if (k.CwbVon >= 0 && k.CwbVon <= mSeite.LastBereich()) {
            const auto& s = mSeite.ClsWkzBerFrs[size_t(k.CwbVon)];
            if (s && k.TextNr < 0 && k.PfadNr >= 0)
                k.PfadNr = s->Von;
            else if (s && k.TextNr >= 0)
                k.TextNr = prj->ErsterTextVonWkz(s->WkzNr);
            Rufen(mSeite.Seiten.AuswahlAnzeigen, k);
        }
        break;
    default:
        break;
    }
    mSeite.CanvTeil->update();
}

void FrsAnsichten::CanvTeil_MouseEnter()
{
    if (ModDiverses::KeyFokus || MaschLaeuft())
        return;
    MausAufCanv = 1;
    mSeite.Auswahl[1] = mSeite.Auswahl[0];
    ModContCls::CZ = ModContCls::CZFT;
    AnzeigenTeil(mSeite.Auswahl[0]);
    mSeite.CanvTeil->update();
    mSeite.CanvNutz->update();
}

void FrsAnsichten::CanvTeil_MouseExit()
{
    if (ModDiverses::KeyFokus || MaschLaeuft())
        return;
    MausAufCanv = 0;
    if (const auto z = ModContCls::CZFT) {
        z->MausKey = 0;
        z->CNutz.reset();
    }
    const auto a = mSeite.Auswahl[0];
    Rufen(mSeite.Seiten.AuswahlAnzeigen, a);
    AnzeigenNutzen(a);
    AnzeigenTeil(a);
    mSeite.CanvTeil->update();
}
