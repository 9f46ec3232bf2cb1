// The project: construction, adding and numbering, sizes, recomputation,
// geometry and zero point, and the group check of the registry.
#include "model/ClassPrj.h"

#include "core/ModDiverses_Lauf.h"
#include "core/ModMathe.h"
#include "machine/ClassMaschine.h"
#include "model/ClassFrsCode.h"
#include "model/ClassGruppe.h"
#include "model/ClassNutzen.h"
#include "model/ClassPfad.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzBereich.h"
#include "model/PrjSeiten.h"
#include "model/Rechenumfang.h"
#include "text/ClassText.h"

#include <algorithm>

namespace ModClass {

ClassPrj::ClassPrj()
    : CDimMat(std::make_shared<ClassMinMax>())
    , CDimKontur(std::make_shared<ClassMinMax>())
    , CDimFrsPfad(std::make_shared<ClassMinMax>())
    , CDimFrsBahn(std::make_shared<ClassMinMax>())
{
    ModContCls::CAktGrp = AddGruppe();
    ModContCls::CAktPfad = std::make_shared<ClassPfad>();
    CGrpMens.reset();
    for (auto& zeile : HilfLin)
        zeile.fill(-1);
    ClsNutz.push_back(std::make_shared<ClassNutzen>());
    CDimMat->Links = 0;
    CDimMat->Unten = 0;
    SetGroesseX(100000);
    SetGroesseY(50000);
}

ClassPrj::~ClassPrj() = default;

int32_t ClassPrj::PrjGroesse(int32_t achse) const
{
    switch (achse) {
    case 0:
        return GroesseX();
    case 1:
        return GroesseY();
    case 2:
        return GroesseZ;
    default:
        return 0;
    }
}

int32_t ClassPrj::MaxGroesse(int32_t achse) const
{
    if (HatSpezFkt > 0)
        return PrjGroesse(achse);
    const auto mas = ModContCls::CMas;
    return mas ? mas->VerfahrWeg(achse) : 0;
}

// ---- adding and numbering ----

std::shared_ptr<ClassPfad> ClassPrj::AddPfad()
{
    auto p = std::make_shared<ClassPfad>();
    ClsPfad.push_back(p);
    p->PfadNr = LastPfad();
    return p;
}

std::shared_ptr<ClassGruppe> ClassPrj::AddGruppe()
{
    auto g = std::make_shared<ClassGruppe>();
    ClsGrp.push_back(g);
    g->GrpNr = LastGrp();
    return g;
}

void ClassPrj::NummerierePfade()
{
    for (size_t i = 0; i < ClsPfad.size(); ++i)
        ClsPfad[i]->PfadNr = int32_t(i);
}

void ClassPrj::NummeriereGruppen()
{
    for (size_t i = 0; i < ClsGrp.size(); ++i)
        ClsGrp[i]->GrpNr = int32_t(i);
}

std::shared_ptr<ModText::ClassText> ClassPrj::AddText()
{
    return AddText(std::make_shared<ModText::ClassText>());
}

std::shared_ptr<ModText::ClassText> ClassPrj::AddText(std::shared_ptr<ModText::ClassText> t)
{
    ClsText.push_back(t);
    t->SetTextNr(LastText());
    return t;
}

void ClassPrj::NummeriereTexte()
{
    for (size_t i = 0; i < ClsText.size(); ++i)
        ClsText[i]->SetTextNr(int32_t(i));
}

// ---- recomputation ----

void ClassPrj::BerechneFraesBahnen(bool)
{
    // The texts' fills share one raster budget; every text's fill is checked.
    const Rechnung rechnung(Pruefung::Fuellungen);
    // The ordinary groups' paths are computed together, so that a large
    // project shares the work out over the processor's cores.
    std::vector<ClassPfad*> pfade;
    for (const auto& g : ClsGrp)
        if (g->IstSpezFkt == 0)
            g->FraesbahnPfade(pfade);
    ClassPfad::BerechneFrsBahnen(pfade);

    for (const auto& g : ClsGrp) {
        switch (g->IstSpezFkt) {
        case 0:
            g->MinMaxErmitteln();
            break;
        case 1:
        case 2:
            if (PrjSeiten.MensDatenAnzeigen)
                PrjSeiten.MensDatenAnzeigen();
            break;
        default:
            break;
        }
    }
    for (const auto& t : ClsText)
        t->BerechneFrsBahn();
    MinMaxErmitteln();
}

void ClassPrj::RefreshTaschen()
{
    // The list is copied: a pocket computation must not see it change.
    const auto pfade = ClsPfad;
    // The pockets share one raster budget; every pocket is checked.
    const Rechnung rechnung(Pruefung::Taschen);
    for (const auto& p : pfade)
        p->BerechneTascheFraesbahn();
}

void ClassPrj::MaschPositionenBerechnen(bool nurVeraltete)
{
    // The lists a run is sending are what it sends: never made anew under it.
    if (ModDiverses::LaufAktiv())
        return;
    // The recorder is each thread's one reference: what it pointed to stays.
    const auto recorder = ModMaschine::ClsFrsDat;
    {
        // One computation that checks the passes and the machine positions of
        // every path, text and slot: one it no longer refuses is no longer
        // named. With only the changed ones made anew, the slots and the
        // neck are not all judged, nor the texts whose strokes their layout
        // refused: such a computation adds what it refuses and clears no
        // line.
        const Rechnung rechnung(nurVeraltete ? Pruefung::Keine : Pruefung::Durchgaenge | Pruefung::Positionen);
        if (!nurVeraltete)
            for (const auto& wkz : ModContCls::ClsWkz)
                if (wkz)
                    wkz->MaxPrjFrsTiefe = 0;
        // The texts' strokes are paid for first, in the texts' order, as the
        // milling menu's layout of the texts pays for them before any path
        // draws on the budget: so the check after a change admits and
        // refuses what the menu does. A text admitted that holds no strokes
        // (refused by an earlier computation) gets them.
        for (const auto& text : ClsText)
            if (text && text->StricheBezahlen() && text->ClsPfad.empty() && !text->FrsPos.empty())
                text->BerechneFrsBahn();
        // The ordinary paths and the texts' paths are computed together at
        // the end, shared out over the processor's cores: all of them, as
        // every one draws on the budget in their order, however few
        // changed.
        std::vector<ClassPfad*> pfade;
        pfade.reserve(ClsPfad.size());
        for (const auto& pfad : ClsPfad) {
            if (!pfad)
                continue;
            if (pfad->IstSpezFkt != 0 && nurVeraltete && pfad->MaschPosAktuell)
                continue;
            // The special pieces are computed by their pages from their own
            // data; without the page such a path has nothing to mill. The
            // neck only with the milling menu, which tells when it cannot.
            std::function<void()> seite;
            switch (pfad->IstSpezFkt) {
            case 4:
                continue;
            case 1:
            case 2:
                seite = PrjSeiten.MensFrsBahnBerechnen;
                break;
            case 3:
                if (nurVeraltete)
                    continue;
                seite = PrjSeiten.GHFrsBahnBerechnen;
                break;
            default:
                pfade.push_back(pfad.get());
                continue;
            }
            if (seite) {
                seite();
                continue;
            }
            for (const auto& liste : {pfad->ClsFrsBahnTasche, pfad->ClsFrsBahnSchrupp, pfad->ClsFrsBahnSchlicht})
                if (liste)
                    liste->Init();
            ModContCls::Protokoll(QStringLiteral("FrsBahn fehlt ") + QString::number(pfad->PfadNr));
        }
        for (const auto& text : ClsText)
            if (text)
                for (const auto& pfad : text->ClsPfad)
                    if (pfad)
                        pfade.push_back(pfad.get());
        ClassPfad::UI_DrvFrsBahnenBerechnen(pfade, nurVeraltete);
    }
    ModMaschine::ClsFrsDat = recorder;
}

void ClassPrj::SaegePfadeRichten()
{
    // The path a run is sawing stays as it is sent.
    if (ModDiverses::LaufAktiv())
        return;
    // A saw cuts one way only: a line drawn or edited the other way is sawn
    // from its far end. The checks leave it unturned, so a path that cannot
    // be sawn at all is still named as drawn; the fret board and the neck
    // lay out their own slots and passes. A copy turned so that it lays the
    // line the other way sends it mirrored (SaegeSpiegelung).
    for (const auto& p : ClsPfad)
        if (p && p->PfadTyp == 0 && p->IstSaegePfad())
            p->SaegeTest(true);
}

void ClassPrj::Refresh()
{
    {
        const Rechnung rechnung;
        BerechneFraesBahnen(true);
        RefreshTaschen();
    }
    DatenAnzeigen();
    if (PrjSeiten.ZeichAnzeigen)
        PrjSeiten.ZeichAnzeigen();
}

namespace {
void AnzeigeEin(bool ein)
{
    if (PrjSeiten.AnzeigeEnabled)
        PrjSeiten.AnzeigeEnabled(ein);
}
}

void ClassPrj::DatenAenderung()
{
    AnzeigeEin(false);
    ModDiverses::PrjGeandert = true;
    AnzeigeEin(true);
    if (PrjSeiten.ZeichAnzeigen)
        PrjSeiten.ZeichAnzeigen();
}

void ClassPrj::DatenAenderungMitWkz(bool zeichnen)
{
    AnzeigeEin(false);
    WkzVerwendet();
    WkzBereichErmitteln();
    if (auto g = ModContCls::CAktGrp)
        g->DatenAnzeigen(true);
    if (auto p = ModContCls::CAktPfad) {
        // The pages show the changed values before the tool path is recomputed.
        p->DatenAnzeigen(true);
        p->BerechneFrsBahn();
    }
    RefreshTaschen();
    PrjTesten();
    ModDiverses::PrjGeandert = true;
    AnzeigeEin(true);
    if (zeichnen && PrjSeiten.ZeichAnzeigen)
        PrjSeiten.ZeichAnzeigen();
}

// ---- geometry ----

void ClassPrj::MinMaxErmitteln()
{
    CDimKontur->Init();
    CDimFrsPfad->Init();
    CDimFrsBahn->Init();
    for (const auto& g : ClsGrp) {
        switch (g->IstSpezFkt) {
        case 0:
            CDimKontur->DimErweitern(*g->CDimKontur);
            CDimFrsPfad->DimErweitern(*g->CDimFrsPfad);
            CDimFrsBahn->DimErweitern(*g->CDimFrsBahn);
            break;
        case 1:
        case 2:
            if (CGrpMens)
                CDimKontur->DimErweitern(*CGrpMens->CDimKontur);
            break;
        default:
            break;
        }
    }
    for (const auto& t : ClsText) {
        CDimKontur->DimErweitern(*t->CDimKontur);
        CDimFrsPfad->DimErweitern(*t->CDimFrsPfad);
        CDimFrsBahn->DimErweitern(*t->CDimFrsBahn);
    }
}

void ClassPrj::BoxenErmitteln()
{
    for (const auto& g : ClsGrp)
        if (g && g->IstSpezFkt == 0)
            g->BoxenLeeren();
    for (const auto& p : ClsPfad) {
        if (!p || p->GrpNr < 0 || size_t(p->GrpNr) >= ClsGrp.size())
            continue;
        const auto& g = ClsGrp[size_t(p->GrpNr)];
        if (g && g->IstSpezFkt == 0 && g->IstMitglied(*p))
            g->PfadDazu(*p);
    }
    MinMaxErmitteln();
}

void ClassPrj::SpiegelnDrehen(int32_t code)
{
    for (const auto& g : ClsGrp)
        g->SpiegelnDrehen(code, 1);
    if (code == 3 || code == 4) {
        const int32_t x = GroesseX();
        SetGroesseX(GroesseY());
        SetGroesseY(x);
    }
    if (PrjSeiten.NutzLoeschen)
        PrjSeiten.NutzLoeschen();
}

void ClassPrj::Verschieben(int32_t dx, int32_t dy)
{
    for (const auto& g : ClsGrp)
        g->Verschieben(dx, dy);
    for (int i = 0; i < 5; ++i) {
        if (HilfLin[0][i] >= 0)
            HilfLin[0][i] = ModMathe::Wrap32(int64_t(HilfLin[0][i]) + dy);
        if (HilfLin[1][i] >= 0)
            HilfLin[1][i] = ModMathe::Wrap32(int64_t(HilfLin[1][i]) + dx);
    }
    SetGroesseX(std::max(GroesseX(), CDimKontur->Rechts));
    SetGroesseY(std::max(GroesseY(), CDimKontur->Oben));
    RefreshTaschen();
    if (PrjSeiten.ZeichAnzeigen)
        PrjSeiten.ZeichAnzeigen();
}

// ---- zero point ----

ModDiverses::PosStruct ClassPrj::NullpunktPos()
{
    int32_t w, h;
    if (NullpMatNutz != 0) {
        w = GroesseX();
        h = GroesseY();
    } else {
        w = GesMat[0];
        h = GesMat[1];
    }
    const int32_t w2 = ModMathe::TruncInt(double(w) * 0.5);
    const int32_t h2 = ModMathe::TruncInt(double(h) * 0.5);
    switch (NullpunktTyp) {
    case 1:
        return {w2, 0};
    case 2:
        return {w, 0};
    case 3:
        return {0, h2};
    case 4:
        return {w2, h2};
    case 5:
        return {w, h2};
    case 6:
        return {0, h};
    case 7:
        return {w2, h};
    case 8:
        return {w, h};
    case 9: {
        // The free point is kept within the rectangle for good: what the
        // pages show and the run uses is what is stored and saved.
        const ModDiverses::PosStruct p{std::min(mNullpunktPos.x, w), std::min(mNullpunktPos.y, h)};
        if (p.x != mNullpunktPos.x || p.y != mNullpunktPos.y) {
            mNullpunktPos = p;
            ModDiverses::PrjGeandert = true;
        }
        return p;
    }
    default:
        return {0, 0};
    }
}

void ClassPrj::SetNullpunktPos(const ModDiverses::PosStruct& p)
{
    mNullpunktPos = p;
    NullpunktTyp = 9;
}

ModDiverses::PosStruct ClassPrj::NullpNutzPos(int32_t nutzNr)
{
    const ModDiverses::PosStruct np = NullpunktPos();
    if (NullpMatNutz == 0)
        return np;
    if (nutzNr == -1)
        nutzNr = NullpNutzNr;
    // A copy number that names no copy (an empty list, a stale number) leaves
    // the point unplaced rather than reading a copy that is not there.
    if (nutzNr < 0 || nutzNr > LastNutz() || !ClsNutz[size_t(nutzNr)])
        return np;
    ModDiverses::PosStruct r;
    ClsNutz[size_t(nutzNr)]->PosPrjToMasch(np.x, np.y, r.x, r.y);
    return r;
}

ModDiverses::PosStruct ClassPrj::NullpunktTeachPos()
{
    ModDiverses::PosStruct p = NullpNutzPos(-1);
    p.x = ModMathe::Wrap32(int64_t(p.x) + MatPos[0]);
    p.y = ModMathe::Wrap32(int64_t(p.y) + MatPos[1]);
    return p;
}

// ---- binding ----

void PrjModellAnbinden(bool mitProjekt)
{
    auto& h = ModDiverses::PrjModell;
    h.Vorhanden = [] { return bool(ModContCls::CPrj); };
    h.DictErstellen = [] {
        if (auto p = ModContCls::CPrj)
            p->DictErstellen();
    };
    h.NeuAusDict = [] {
        auto p = std::make_shared<ClassPrj>();
        ModContCls::CPrj = p;
        p->DictAuslesen();
    };
    h.Grenzen = [](const ModDiverses::Dictionary& d, ModDiverses::enEndZeile ende) {
        return ClassPrj::DateiFehlerText(d, ende);
    };
    h.GrenzenBeimSpeichern = [] {
        auto p = ModContCls::CPrj;
        return p ? ClassPrj::GrenzenText(p->DateiGroesse()) : QString();
    };
    h.Berechnen = [] {
        auto p = ModContCls::CPrj;
        if (!p)
            return;
        ModContCls::CAktGrp = p->ClsGrp.front();
        ModContCls::CAktPfad = p->ClsPfad.empty() ? std::make_shared<ClassPfad>() : p->ClsPfad.front();
        ModContCls::CAktText = p->ClsText.empty() ? std::make_shared<ModText::ClassText>() : p->ClsText.front();
        // The text pages are usable exactly while the project has texts.
        p->TextVorhanden();
        const Rechnung rechnung;
        p->BerechneFraesBahnen(true);
        p->RefreshTaschen();
    };
    h.Anzeigen = [] {
        auto p = ModContCls::CPrj;
        if (!p)
            return;
        p->WkzVerwendet();
        p->WkzBereichErmitteln();
        p->DatenAnzeigen();
        if (auto t = ModContCls::CAktText)
            t->DatenAnzeigen(true);
        if (PrjSeiten.ZeichAnzeigen)
            PrjSeiten.ZeichAnzeigen();
    };
    h.WieGelesen = [] {
        if (auto p = ModContCls::CPrj)
            p->WieGelesen();
    };
    if (mitProjekt && !ModContCls::CPrj)
        ModContCls::CPrj = std::make_shared<ClassPrj>();
}

}

namespace ModDiverses {

void GruppeCheck()
{
    using namespace ModClass;
    auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    if (prj->ClsGrp.empty())
        prj->AddGruppe();
    auto grp = ModContCls::CAktGrp;
    const bool imPrj = grp && grp->GrpNr >= 0 && grp->GrpNr <= prj->LastGrp()
                       && prj->ClsGrp[size_t(grp->GrpNr)] == grp;
    if (!imPrj)
        grp = prj->ClsGrp.front();

    auto pfadVon = [&](const std::shared_ptr<ClassGruppe>& g) -> std::shared_ptr<ClassPfad> {
        const int32_t i = g->SucheErstenPfad();
        if (i >= 0 && i <= prj->LastPfad())
            return prj->ClsPfad[size_t(i)];
        return nullptr;
    };

    auto pfad = ModContCls::CAktPfad;
    if (grp->IstSpezFkt != 0) {
        for (const auto& g : prj->ClsGrp)
            if (g->IstSpezFkt == 0) {
                grp = g;
                pfad = pfadVon(g);
                break;
            }
    } else if (!pfad || pfad->GrpNr != grp->GrpNr
               || std::find(prj->ClsPfad.begin(), prj->ClsPfad.end(), pfad) == prj->ClsPfad.end()) {
        pfad = pfadVon(grp);
    }
    if (prj->ClsPfad.empty())
        pfad = std::make_shared<ClassPfad>();
    else if (!pfad || std::find(prj->ClsPfad.begin(), prj->ClsPfad.end(), pfad) == prj->ClsPfad.end())
        pfad = prj->ClsPfad.front();
    ModContCls::CAktGrp = grp;
    ModContCls::CAktPfad = pfad;
    grp->DatenAnzeigen(true);
}

}
