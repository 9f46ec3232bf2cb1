// The text snap search of the view.
#include "view/ClassZeich.h"

#include "app/ModContCls.h"
#include "core/ModMathe.h"
#include "model/ClassGruppe.h"
#include "model/ClassPrj.h"
#include "text/ClassText.h"

namespace ModClass {

void ClassZeich::Z_FangeNaechsterText(int32_t modus)
{
    MinAbst = 2147483647;
    CPfad.reset();
    PfadNr = -1;
    CVec.reset();
    VecNr = -1;
    CGrp.reset();
    GrpNr = -1;
    CText.reset();
    TextNr = -1;
    const auto& prj = ModContCls::CPrj;
    if (!prj || prj->ClsText.empty())
        return;
    // The tool filters compare with the current text; without one only the
    // search over every text (mode < 0) has candidates.
    const auto& akt = ModContCls::CAktText;
    if (modus >= 0 && !akt)
        return;
    int32_t bestIdx = -1;
    for (size_t i = 0; i < prj->ClsText.size(); ++i) {
        const auto& t = prj->ClsText[i];
        if (!t || !t->CDimKontur)
            continue;
        if (modus >= 0 && t->WkzNr() != akt->WkzNr())
            continue;
        if (modus >= 1 && !(t->TextNr() > akt->TextNr()))
            continue;
        if (!MausInBox(*t->CDimKontur))
            continue;
        const int32_t d = ModMathe::AbstandXY(MausMmX, MausMmY, t->Pos.x, t->Pos.y);
        if (d < MinAbst) {
            MinAbst = d;
            TextNr = t->TextNr();
            bestIdx = int32_t(i);
        }
    }
    if (TextNr < 0)
        return;
    // The text's number is its index; a list that is not numbered yet is
    // read at the index where the text was found.
    const size_t idx = size_t(TextNr) < prj->ClsText.size() ? size_t(TextNr) : size_t(bestIdx);
    CText = prj->ClsText[idx];
    GrpNr = CText->GrpNr;
    if (GrpNr >= 0 && size_t(GrpNr) < prj->ClsGrp.size())
        CGrp = prj->ClsGrp[size_t(GrpNr)];
}

}
