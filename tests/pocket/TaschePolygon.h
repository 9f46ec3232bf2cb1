#pragma once
// A pocket path built directly from its tool-centre polygon, for the pocket
// tests and the pocket benchmark.
#include "core/ModDiverses.h"
#include "model/ClassLinie.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"

#include <memory>
#include <vector>

namespace TascheTest {

using Punkte = std::vector<ModDiverses::PosStruct>;

// A path whose tool-centre line is the closed polygon through `ecken`: the
// contour vertices are the same points, CFB1 holds one line per edge, the box
// of the tool-centre path is the polygon's box and the milled area that box
// grown by the tool radius.
inline std::shared_ptr<ModClass::ClassPfad> Polygon(const Punkte& ecken, int32_t wkzNr, int32_t tasche,
                                                    int32_t pfadNr = 0)
{
    auto p = std::make_shared<ModClass::ClassPfad>();
    p->SetWkzNr(wkzNr);
    p->Tasche = tasche;
    p->PfadNr = pfadNr;
    for (size_t i = 0; i <= ecken.size(); ++i) {
        auto v = std::make_shared<ModClass::ClassVector>();
        v->X = ecken[i % ecken.size()].x;
        v->Y = ecken[i % ecken.size()].y;
        p->CVec.push_back(v);
    }
    p->Init();
    p->CFB1.clear();
    p->CDimFrsPfad->Init();
    for (size_t i = 0; i < ecken.size(); ++i) {
        ModClass::ClassLinie l;
        l.A = ecken[i];
        l.E = ecken[(i + 1) % ecken.size()];
        p->CFB1.push_back(l);
        p->CDimFrsPfad->DimErweiternPos(ecken[i]);
    }
    const int32_t r = p->WkzRadius();
    p->CDimFrsPfad->CopyTo(*p->CDimFrsBahn);
    p->CDimFrsBahn->Links -= r;
    p->CDimFrsBahn->Unten -= r;
    p->CDimFrsBahn->Rechts += r;
    p->CDimFrsBahn->Oben += r;
    return p;
}

}
