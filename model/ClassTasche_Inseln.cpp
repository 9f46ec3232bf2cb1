// Where the island search of a pocket takes its candidates from.
#include "app/ModContCls.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassTasche.h"
#include "text/ClassText.h"

namespace ModClass {

bool ClassTasche::ErmittleInseln()
{
    return ErmittleInseln(InselKandidaten());
}

ClassTasche::PfadListe ClassTasche::InselKandidaten() const
{
    const auto& prj = ModContCls::CPrj;
    if (!CPT || !prj)
        return {};
    // A glyph of an engraving text has the other glyphs of its text as
    // islands, nothing else.
    if (CPT->IstSpezFkt == 4) {
        const int32_t n = CPT->TextNr;
        if (n < 0 || size_t(n) >= prj->ClsText.size() || !prj->ClsText[size_t(n)])
            return {};
        return prj->ClsText[size_t(n)]->InselKandidaten(*CPT);
    }
    return prj->ClsPfad;
}

}
