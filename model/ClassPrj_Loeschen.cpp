// Deleting groups and special paths; finding text groups.
#include "model/ClassPrj.h"

#include "model/ClassGruppe.h"
#include "model/ClassPfad.h"
#include "model/PrjSeiten.h"

#include <algorithm>

namespace ModClass {

void ClassPrj::LoescheGruppe(int32_t g)
{
    if (g < 0 || g > LastGrp())
        return;
    for (int32_t i = LastPfad(); i >= 0; --i)
        if (ClsPfad[size_t(i)]->GrpNr == g)
            ClsPfad.erase(ClsPfad.begin() + i);
    for (const auto& p : ClsPfad)
        if (p->GrpNr > g)
            --p->GrpNr;
    for (int32_t i = LastGrp(); i >= 1; --i)
        if (ClsGrp[size_t(i)]->GrpNr > g)
            --ClsGrp[size_t(i)]->GrpNr;
    NummerierePfade();
    NummeriereTexte();

    const auto weg = ClsGrp[size_t(g)];
    if (weg->IstSpezFkt == 1 || weg->IstSpezFkt == 2) {
        HatSpezFkt = 0;
        CGrpMens.reset();
    } else if (weg->IstSpezFkt == 3) {
        HatSpezFkt = 0;
    }
    ClsGrp.erase(ClsGrp.begin() + g);
    // The project always keeps a group: the last one deleted gives way to a
    // new ordinary group 0.
    if (ClsGrp.empty())
        AddGruppe();
    // Numbers follow positions again, whatever the groups carried before.
    NummeriereGruppen();

    ModDiverses::GruppeCheck();
    ModContCls::CAktGrp = ClsGrp.front();
    // Path 0 when there is one; otherwise a fresh path outside the project,
    // so that no deleted path stays current.
    ModContCls::CAktPfad = ClsPfad.empty() ? std::make_shared<ClassPfad>() : ClsPfad.front();

    MinMaxErmitteln();
    WkzBereichErmitteln();
    ModContCls::CAktGrp->DatenAnzeigen(true);
    ModDiverses::PrjGeandert = true;
    if (PrjSeiten.ZeichAnzeigen)
        PrjSeiten.ZeichAnzeigen();
}

int32_t ClassPrj::LoescheSpzFktPfade(int32_t g)
{
    int32_t erster = 0;
    bool gefunden = false;
    for (int32_t i = LastPfad(); i >= 0; --i)
        if (ClsPfad[size_t(i)]->GrpNr == g) {
            ClsPfad.erase(ClsPfad.begin() + i);
            erster = i;
            gefunden = true;
        }
    return gefunden ? erster : 0;
}

int32_t ClassPrj::TextGruppeErmitteln(int32_t wkz) const
{
    for (const auto& g : ClsGrp)
        if (g->IstSpezFkt == 4 && g->WkzNr == wkz)
            return g->GrpNr;
    return -1;
}

}
