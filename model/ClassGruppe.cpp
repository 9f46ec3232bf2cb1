// The group: its boxes, moves, mirror and turns, tool paths, searches, its
// record in the project file and its data panel.
#include "model/ClassGruppe.h"

#include "app/ModContCls.h"
#include "core/ModEingabe.h"
#include "core/Wertebereich.h"
#include "core/ModMathe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzBereich.h"
#include "model/PrjSeiten.h"
#include "text/ClassText.h"
#include "view/ClassZeich.h"

namespace ModClass {

ClassGruppe::ClassGruppe()
    : CDimFrsBahn(std::make_shared<ClassMinMax>())
    , CDimKontur(std::make_shared<ClassMinMax>())
    , CDimFrsPfad(std::make_shared<ClassMinMax>())
{
}

bool ClassGruppe::IstMitglied(const ClassPfad& p) const
{
    return p.GrpNr == GrpNr;
}

namespace {
// The current project's paths; empty without a project.
const std::vector<std::shared_ptr<ClassPfad>>& Pfade()
{
    static const std::vector<std::shared_ptr<ClassPfad>> leer;
    const auto& prj = ModContCls::CPrj;
    return prj ? prj->ClsPfad : leer;
}
// The current project's texts; empty without a project.
const std::vector<std::shared_ptr<ModText::ClassText>>& Texte()
{
    static const std::vector<std::shared_ptr<ModText::ClassText>> leer;
    const auto& prj = ModContCls::CPrj;
    return prj ? prj->ClsText : leer;
}
}

void ClassGruppe::BoxenLeeren()
{
    CDimKontur->Init();
    CDimFrsPfad->Init();
    CDimFrsBahn->Init();
}

void ClassGruppe::PfadDazu(const ClassPfad& p)
{
    CDimKontur->DimErweitern(*p.CDimKontur);
    CDimFrsPfad->DimErweitern(*p.CDimFrsPfad);
    CDimFrsBahn->DimErweitern(*p.CDimFrsBahn);
}

void ClassGruppe::MinMaxErmitteln()
{
    BoxenLeeren();
    switch (IstSpezFkt) {
    case 0:
        for (const auto& p : Pfade())
            if (IstMitglied(*p))
                PfadDazu(*p);
        break;
    case 3:
        if (PrjSeiten.GHDim) {
            ClassMinMax k, fp, fb;
            k.Init();
            fp.Init();
            fb.Init();
            PrjSeiten.GHDim(k, fp, fb);
            CDimKontur->DimErweitern(k);
            CDimFrsPfad->DimErweitern(fp);
            CDimFrsBahn->DimErweitern(fb);
        }
        break;
    case 4:
        // The texts recompute themselves; the group's boxes stay empty.
        for (const auto& t : Texte())
            if (t->GrpNr == GrpNr)
                t->BerechneFrsBahn();
        break;
    default:
        break;
    }
}

void ClassGruppe::Verschieben(int32_t dx, int32_t dy, bool fraesbahnen)
{
    VerschiebenMit(dx, dy, [dx, dy, fraesbahnen](ClassPfad& p) {
        p.Verschieben(dx, dy);
        if (fraesbahnen)
            p.BerechneFrsBahn();
    });
}

void ClassGruppe::VerticesVerschieben(int32_t dx, int32_t dy)
{
    VerschiebenMit(dx, dy, [dx, dy](ClassPfad& p) { p.VerticesVerschieben(dx, dy); });
}

void ClassGruppe::VerschiebenMit(int32_t dx, int32_t dy, const std::function<void(ClassPfad&)>& pfad)
{
    if (IstSpezFkt >= 1 && IstSpezFkt <= 3)
        return;
    const auto pfade = Pfade();
    for (const auto& p : pfade)
        if (IstMitglied(*p) && p->IstSpezFkt != 4)
            pfad(*p);
    // The text moves and lays itself out again.
    for (const auto& t : Texte())
        if (t->GrpNr == GrpNr)
            t->Verschieben(dx, dy);
    GrpPos.x = ModMathe::Wrap32(int64_t(GrpPos.x) + dx);
    GrpPos.y = ModMathe::Wrap32(int64_t(GrpPos.y) + dy);
    MinMaxErmitteln();
}

void ClassGruppe::FraesbahnPfade(std::vector<ClassPfad*>& ziel) const
{
    if (IstSpezFkt == 3)
        return;
    for (const auto& p : Pfade())
        if (IstMitglied(*p))
            ziel.push_back(p.get());
}

void ClassGruppe::BerechneFraesbahnen()
{
    std::vector<ClassPfad*> pfade;
    FraesbahnPfade(pfade);
    ClassPfad::BerechneFrsBahnen(pfade);
    MinMaxErmitteln();
}

void ClassGruppe::SpiegelnDrehen(int32_t code, int32_t modus)
{
    const auto prj = ModContCls::CPrj;
    const int32_t gx = prj ? prj->GroesseX() : 0;
    const int32_t gy = prj ? prj->GroesseY() : 0;
    const auto pfade = Pfade();
    for (const auto& p : pfade) {
        if (!IstMitglied(*p))
            continue;
        if (p->IstSpezFkt == 4) {
            for (const auto& t : Texte())
                if (t->GrpNr == GrpNr)
                    t->SpiegelnDrehen(code, modus, gx, gy, GrpPos);
        } else {
            p->SpiegelnDrehen(code, modus, gx, gy, GrpPos);
        }
    }
    if (modus != 1)
        return;
    const auto w = [](int64_t v) { return ModMathe::Wrap32(v); };
    const int32_t x = GrpPos.x, y = GrpPos.y;
    switch (code) {
    case 1:
        GrpPos = {w(int64_t(gx) - x), y};
        break;
    case 2:
        GrpPos = {x, w(int64_t(gy) - y)};
        break;
    case 3:
        GrpPos = {w(int64_t(gy) - y), x};
        break;
    case 4:
        GrpPos = {y, w(int64_t(gx) - x)};
        break;
    case 5:
        GrpPos = {w(int64_t(gx) - x), w(int64_t(gy) - y)};
        break;
    default:
        break;
    }
}

void ClassGruppe::VerschmelzePfade(int32_t a, int32_t b)
{
    const auto prj = ModContCls::CPrj;
    if (!prj || a == b || a < 0 || b < 0 || a > prj->LastPfad() || b > prj->LastPfad())
        return;
    auto& pa = *prj->ClsPfad[size_t(a)];
    auto& pb = *prj->ClsPfad[size_t(b)];
    for (size_t i = 1; i < pb.CVec.size(); ++i)
        pa.CVec.push_back(std::move(pb.CVec[i]));
    prj->ClsPfad.erase(prj->ClsPfad.begin() + b);
}

void ClassGruppe::Refresh()
{
    BerechneFraesbahnen();
    if (auto prj = ModContCls::CPrj)
        prj->RefreshTaschen();
    DatenAnzeigen(true);
    if (PrjSeiten.ZeichAnzeigen)
        PrjSeiten.ZeichAnzeigen();
    PrjTesten();
}

bool ClassGruppe::ImFenster() const
{
    if (IstSpezFkt == 1 || IstSpezFkt == 2)
        return true;
    const auto& z = ModContCls::CZ;
    return z && z->Z_ImFenster(*CDimKontur);
}

int32_t ClassGruppe::SucheErstenPfad() const
{
    for (const auto& p : Pfade())
        if (IstMitglied(*p))
            return p->PfadNr;
    return 0;
}

int32_t ClassGruppe::SucheErstenWkzPfad(int32_t wkz) const
{
    for (const auto& p : Pfade())
        if (IstMitglied(*p) && p->WkzNr() == wkz)
            return p->PfadNr;
    return SucheErstenPfad();
}

int32_t ClassGruppe::PfadFrsEndeVecNr(const ClassPfad& pfad) const
{
    const auto& w = ModContCls::CWkz;
    if (w && w->WkzTyp() == 6)
        return 1;
    if (pfad.PfadTyp != 0)
        return 1;
    const int32_t nb = pfad.WkzNachBearb();
    return (nb == 1 || nb == 2) ? 0 : 1;
}

// ---- project file ----

void ClassGruppe::DictErstellen() const
{
    auto& d = ModDiverses::FilePrj;
    const QString n = QString::number(GrpNr);
    const QString p = QStringLiteral("G") + n;
    d.set(QStringLiteral("Grp_Anf_") + n, "---");
    d.set(p + QStringLiteral("_Nam"), GrpName);
    d.set(p + QStringLiteral("_PoX"), GrpPos.x);
    d.set(p + QStringLiteral("_PoY"), GrpPos.y);
    d.set(p + QStringLiteral("_SpF"), IstSpezFkt);
    d.set(p + QStringLiteral("_WNr"), WkzNr);
    d.set(QStringLiteral("Grp_End_") + n, "---");
    if (IstSpezFkt == 1 || IstSpezFkt == 2) {
        if (PrjSeiten.MensDictErstellen)
            PrjSeiten.MensDictErstellen(IstSpezFkt);
        else
            SektionSchreiben(SpezSektion);
    } else if (IstSpezFkt == 3) {
        if (PrjSeiten.GHDictErstellen)
            PrjSeiten.GHDictErstellen();
        else
            SektionSchreiben(SpezSektion);
    }
}

void ClassGruppe::DictAuslesen()
{
    const auto& d = ModDiverses::FilePrj;
    const QString p = QStringLiteral("G") + QString::number(GrpNr);
    GrpName = d.value(p + QStringLiteral("_Nam"), QString());
    // A place within the project's coordinates, as every range of the
    // table holds it (core/Wertebereich.h).
    GrpPos.x = ModBereich::Lesen(d, p + QStringLiteral("_PoX"), ModBereich::GrpPosition);
    GrpPos.y = ModBereich::Lesen(d, p + QStringLiteral("_PoY"), ModBereich::GrpPosition);
    // A kind the program does not know would be handled by no operation; it
    // is replaced, as a tool beyond the table is, and named in the file's
    // one message.
    IstSpezFkt = ModBereich::Lesen(d, p + QStringLiteral("_SpF"), ModBereich::SpezFkt);
    WkzNr = ModBereich::Lesen(d, p + QStringLiteral("_WNr"), ModBereich::WkzNummer);
    SpezSektion.clear();
    if (IstSpezFkt == 1 || IstSpezFkt == 2) {
        if (auto prj = ModContCls::CPrj)
            for (const auto& g : prj->ClsGrp)
                if (g.get() == this)
                    prj->CGrpMens = g;
        if (PrjSeiten.MensDictAuslesen)
            PrjSeiten.MensDictAuslesen();
        else
            SpezSektion = SektionLesen(QStringLiteral("Mens_Anf"), QStringLiteral("Mens_End"), true);
    } else if (IstSpezFkt == 3) {
        if (PrjSeiten.GHDictAuslesen)
            PrjSeiten.GHDictAuslesen();
        else
            SpezSektion = SektionLesen(QStringLiteral("GitHals_Anf"), QStringLiteral("GitHals_End"), true);
    }
}

// ---- data panel ----

GrpAnzeige ClassGruppe::AnzeigeErmitteln(bool aktuell) const
{
    GrpAnzeige a;
    a.TextFarbe = aktuell ? QColor(0, 0, 0) : QColor(248, 24, 24);
    a.ListGruppeZeile = GrpNr;
    a.TextGrpPosX = ModEingabe::Fmt2Genau(GrpPos.x);
    a.TextGrpPosY = ModEingabe::Fmt2Genau(GrpPos.y);
    const auto prj = ModContCls::CPrj;
    const int32_t spf = prj ? prj->HatSpezFkt : 0;
    const auto& namen = ModEingabe::TxtSpezName;
    a.ButSpezWahlCap = (spf >= 0 && spf < namen.size()) ? namen[spf] : QString();
    a.LoeschenEna = GrpNr != 0 && IstSpezFkt <= 0;
    a.ButGruppeWahlCap = GrpName;
    a.TextGrpName = GrpName;
    a.GeometrieEna = IstSpezFkt < 1;
    a.TextSkalieren = QStringLiteral("100.0 %");
    if (prj && prj->CAktWB) {
        const int32_t g = prj->CAktWB->GrpNr;
        if (g >= 0 && g <= prj->LastGrp()) {
            const int32_t k = prj->ClsGrp[size_t(g)]->IstSpezFkt;
            a.SortPfadeSetzen = true;
            a.SortPfadeEna = !(k >= 1 && k <= 3);
        }
    }
    if (aktuell) {
        a.BearbMenuSetzen = true;
        a.BearbMenuEna = !(IstSpezFkt >= 1 && IstSpezFkt <= 3);
    }
    return a;
}

void ClassGruppe::DatenAnzeigen(bool aktuell)
{
    // The group page, the edit sub-menu and the milling-order page copy the
    // record into their controls.
    if (PrjSeiten.GruppeAnzeigen)
        PrjSeiten.GruppeAnzeigen(AnzeigeErmitteln(aktuell));
}

}
