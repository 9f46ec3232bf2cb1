// The project's tools: used marks, tool ranges of the milling order and the
// renumbering of a tool throughout the project.
#include "model/ClassPrj.h"

#include "model/ClassGruppe.h"
#include "model/ClassPfad.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzBereich.h"
#include "model/PrjSeiten.h"
#include "text/ClassText.h"

namespace ModClass {

void ClassPrj::WkzVerwendet()
{
    for (const auto& w : ModContCls::ClsWkz)
        if (w)
            w->Verwendet = false;
    for (const auto& p : ClsPfad)
        if (p->CWkz)
            p->CWkz->Verwendet = true;
    for (const auto& t : ClsText)
        if (t->CWkz)
            t->CWkz->Verwendet = true;
    auto markiere = [](int32_t nr) {
        if (nr >= 0 && nr < int32_t(ModContCls::ClsWkz.size()) && ModContCls::ClsWkz[size_t(nr)])
            ModContCls::ClsWkz[size_t(nr)]->Verwendet = true;
    };
    if ((HatSpezFkt == 1 || HatSpezFkt == 2) && PrjSeiten.MensWkzNr)
        markiere(PrjSeiten.MensWkzNr());
    else if (HatSpezFkt == 3 && PrjSeiten.GHWkzNr)
        markiere(PrjSeiten.GHWkzNr());
}

void ClassPrj::WkzBereichErmitteln()
{
    int32_t altPos = CAktWB ? CAktWB->CwbNr : 0;
    ClsWkzBereich.clear();
    int32_t lastWkz = -1, lastGrp = -1;
    std::shared_ptr<ClassWkzBereich> offen;
    for (const auto& p : ClsPfad) {
        if (offen && p->WkzNr() == lastWkz && p->GrpNr == lastGrp) {
            offen->Bis = p->PfadNr;
            continue;
        }
        lastWkz = p->WkzNr();
        lastGrp = p->GrpNr;
        offen = std::make_shared<ClassWkzBereich>();
        offen->CwbNr = int32_t(ClsWkzBereich.size());
        offen->WkzNr = lastWkz;
        offen->GrpNr = lastGrp;
        offen->IstText = p->IstSpezFkt == 4;
        offen->Von = p->PfadNr;
        offen->Bis = p->PfadNr;
        ClsWkzBereich.push_back(offen);
    }
    if (ClsWkzBereich.empty()) {
        ClsWkzBereich.push_back(nullptr);
        altPos = 0;
    }
    if (altPos < 0 || altPos > LastBereich())
        altPos = 0;
    CAktWB = ClsWkzBereich[size_t(altPos)];
    PrjSeiten.WkzBereichListen();
}

void ClassPrj::WkzNrAendern(int32_t alt, int32_t neu)
{
    for (const auto& p : ClsPfad)
        if (p->WkzNr() == alt)
            p->SetWkzNr(neu);
    for (const auto& g : ClsGrp)
        if (g->WkzNr == alt)
            g->WkzNr = neu;
    for (const auto& t : ClsText)
        if (t->WkzNr() == alt)
            t->SetWkzNr(neu);
    if ((HatSpezFkt == 1 || HatSpezFkt == 2) && PrjSeiten.MensSetWkzNr)
        PrjSeiten.MensSetWkzNr(neu);
    // A guitar neck keeps its cutter: the neck page owns its tool number.
}

QStringList ClassPrj::GruppenListe() const
{
    QStringList l;
    for (const auto& g : ClsGrp)
        l << g->GrpName;
    return l;
}

}
