// The neck's entries in the project model's page hooks.
#include "model/ClassGitarrenHals.h"

#include "app/ModContCls.h"
#include "core/ModEingabe.h"
#include "model/ClassMinMax.h"
#include "model/PrjSeiten.h"

namespace ModClass {

void GitarrenHalsEinrichten(const std::shared_ptr<ClassGitarrenHals>& hals)
{
    CGH = hals;
    auto& h = PrjSeiten;
    h.GHDictErstellen = [] {
        if (CGH)
            CGH->DictErstellen();
    };
    h.GHDictAuslesen = [] {
        if (CGH)
            CGH->DictAuslesen();
    };
    h.GHDatenAnzeigen = [](bool) {
        if (CGH)
            CGH->Berechnen();
    };
    h.GHWkzNr = [] { return CGH ? CGH->WkzNr() : 0; };
    h.GHTiefe = [] { return CGH ? CGH->TiefsterSchnitt() : 0; };
    h.GHDim = [](ClassMinMax& k, ClassMinMax& fp, ClassMinMax& fb) {
        if (!CGH)
            return;
        CGH->CDimKontur->CopyTo(k);
        CGH->CDimFrsPfad->CopyTo(fp);
        CGH->CDimFrsBahn->CopyTo(fb);
    };
    h.GHAnzeigenUmrisse = [](int32_t x, int32_t y, bool f) {
        if (CGH)
            CGH->AnzeigenUmrisse(x, y, f);
    };
    h.GHAnzeigNormSchrupp = [](int32_t x, int32_t y, bool f) {
        if (CGH)
            CGH->AnzeigNormSchrupp(x, y, f);
    };
    h.GHAnzeigNormSchlicht = [](int32_t x, int32_t y, bool f) {
        if (CGH)
            CGH->AnzeigNormSchlicht(x, y, f);
    };
    h.GHFrsBahnBerechnen = [] {
        if (CGH && CGH->UI_DrvFrsBahnBerechnen())
            return;
        // The run would otherwise go on as if the neck had been milled.
        ModContCls::Protokoll(QStringLiteral("FrsBahn Gitarrenhals fehlt"));
        ModDiverses::Msg(ModEingabe::Sprache(QStringLiteral("Fräsbahn des Gitarrenhalses kann nicht berechnet werden !"),
                                             QStringLiteral("Tool path of the guitar neck can not be computed !")),
                         QString(), ModDiverses::MsgOK);
    };
    h.GHVorschSchlichten = [] { return CGH ? CGH->VorschSchlichten : 100; };
}

void GitarrenHalsLoesen()
{
    auto& h = PrjSeiten;
    h.GHDictErstellen = nullptr;
    h.GHDictAuslesen = nullptr;
    h.GHDatenAnzeigen = nullptr;
    h.GHWkzNr = nullptr;
    h.GHTiefe = nullptr;
    h.GHDim = nullptr;
    h.GHAnzeigenUmrisse = nullptr;
    h.GHAnzeigNormSchrupp = nullptr;
    h.GHAnzeigNormSchlicht = nullptr;
    h.GHFrsBahnBerechnen = nullptr;
    h.GHVorschSchlichten = nullptr;
}

}
