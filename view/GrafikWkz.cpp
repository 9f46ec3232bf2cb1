// What the graphic editor's tools share: finding a path in the project, the
// steps after an edit, and putting the tools into the drawing container.
#include "view/GrafikWkz.h"

#include "app/ModContCls.h"
#include "model/ClassGruppe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

namespace GrafikWkz {

int32_t PfadIndex(const ModClass::ClassPfad* p)
{
    const auto& prj = ModContCls::CPrj;
    if (!prj || !p)
        return -1;
    for (size_t i = 0; i < prj->ClsPfad.size(); ++i)
        if (prj->ClsPfad[i].get() == p)
            return int32_t(i);
    return -1;
}

void NachAenderung(ModClass::ClassPfad& p, bool gruppeBox)
{
    auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    p.Init();
    p.BerechneFrsBahn();
    if (gruppeBox && p.GrpNr >= 0 && size_t(p.GrpNr) < prj->ClsGrp.size() && prj->ClsGrp[size_t(p.GrpNr)])
        prj->ClsGrp[size_t(p.GrpNr)]->MinMaxErmitteln();
    prj->MinMaxErmitteln();
    prj->DatenAenderungMitWkz(true);
    if (ModZeich::Seiten.ProjektDatenAnzeigen)
        ModZeich::Seiten.ProjektDatenAnzeigen();
}

bool SpezGruppe()
{
    const auto& g = ModContCls::CAktGrp;
    return g && g->IstSpezFkt >= 1 && g->IstSpezFkt <= 4;
}

void Versatz(Container_Zeich& c, const ModClass::ClassZeich& z)
{
    c.OfsX = z.OfsMmX();
    c.OfsY = z.OfsMmY();
    c.SchiebeOrthogonal();
}

void Einsetzen(Container_Zeich& c)
{
    Container_Zeich* z = &c;
    c.FktZeichneLinie = [z](ModDiverses::enMaus code, QPainter* g) { FktZeichneLinie(*z, code, g); };
    c.FktVerbinden = [z](ModDiverses::enMaus code, QPainter* g) { FktVerbinden(*z, code, g); };
    c.FktSchiebeEndpunkt = [z](ModDiverses::enMaus code, QPainter* g) { FktSchiebeEndpunkt(*z, code, g); };
    c.FktSchiebePfad = [z](ModDiverses::enMaus code, QPainter* g) { FktSchiebePfad(*z, code, g); };
    c.FktLoescheEndpunkt = [z](ModDiverses::enMaus code, QPainter* g) { FktLoescheEndpunkt(*z, code, g); };
    c.FktLoeschePfad = [z](ModDiverses::enMaus code, QPainter* g) { FktLoeschePfad(*z, code, g); };
    c.FktHilfsLinie = [z](ModDiverses::enMaus code, QPainter* g) { FktHilfsLinie(*z, code, g); };
}

void Entfernen(Container_Zeich& c)
{
    c.FktZeichneLinie = nullptr;
    c.FktVerbinden = nullptr;
    c.FktSchiebeEndpunkt = nullptr;
    c.FktSchiebePfad = nullptr;
    c.FktLoescheEndpunkt = nullptr;
    c.FktLoeschePfad = nullptr;
    c.FktHilfsLinie = nullptr;
}

void ZustandLeeren()
{
    Linie = {};
    Verbinden = {};
    SchiebeEndpunkt = {};
    SchiebePfad = {};
    HilfsLinie = {};
}

}
