#include "text/ModText.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "text/ClassText.h"

#include <algorithm>

namespace ModText {

TextSortErgebnis TextSortieren(std::vector<std::shared_ptr<ClassText>>& clsText,
                               std::vector<int32_t>& reihenfWkzText)
{
    TextSortErgebnis r;
    if (clsText.empty()) {
        r.Leer = true;
        return r;
    }
    const auto akt = ModContCls::CAktText;
    if (akt)
        akt->SortMerker = true;
    for (const auto& t : clsText)
        t->Sortiert = false;

    // One group per tool, in the order of the tool's first text; the first
    // text of a tool starts its group, so a later text of that tool can never
    // belong to an earlier group.
    std::vector<ClassTextSort> gruppen;
    for (size_t k = 0; k < clsText.size(); ++k) {
        const auto& t = clsText[k];
        if (t->Sortiert)
            continue;
        ClassTextSort g;
        g.WkzNr = t->WkzNr();
        g.ClsText.push_back(t);
        t->Sortiert = true;
        for (size_t i = k + 1; i < clsText.size(); ++i) {
            if (clsText[i]->WkzNr() == g.WkzNr) {
                g.ClsText.push_back(clsText[i]);
                clsText[i]->Sortiert = true;
            }
        }
        gruppen.push_back(std::move(g));
    }

    if (gruppen.size() >= 2) {
        std::vector<std::shared_ptr<ClassText>> neu;
        neu.reserve(clsText.size());
        for (const auto& g : gruppen)
            neu.insert(neu.end(), g.ClsText.begin(), g.ClsText.end());
        clsText = std::move(neu);
        for (size_t i = 0; i < clsText.size(); ++i)
            clsText[i]->SetTextNr(int32_t(i));
        for (const auto& t : clsText) {
            // The stroke paths carry the new number.
            t->BerechneFrsBahn();
            if (t->SortMerker) {
                t->SortMerker = false;
                ModContCls::CAktText = t;
            }
        }
        ModDiverses::PrjGeandert = true;
        r.Umsortiert = true;
    }
    if (akt)
        akt->SortMerker = false;

    reihenfWkzText.clear();
    int32_t vorher = -1;
    for (const auto& t : clsText) {
        if (t->WkzNr() == vorher)
            continue;
        r.ListWkz << (t->CWkz ? t->CWkz->Name() : QString::number(t->WkzNr()));
        vorher = t->WkzNr();
        reihenfWkzText.push_back(vorher);
    }
    return r;
}

int32_t TextAnzLesen(const ModDiverses::Dictionary& d)
{
    const int32_t n = d.intValue(QStringLiteral("T_Anz"), -1);
    const int32_t grenze = int32_t(std::min<qsizetype>(d.size(), ModClass::PrjMaxTexte - 1));
    return std::clamp(n, -1, grenze);
}

int64_t ZeichenZaehlen(QStringView text)
{
    // A pair of surrogates is one character: its high half is not counted.
    int64_t n = text.size();
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()) {
            --n;
            ++i;
        }
    return n;
}

int64_t TextZeichenLesen(const ModDiverses::Dictionary& d, int32_t n)
{
    return ZeichenZaehlen(ClassText::TxtLesen(d, n));
}

void TexteDictErstellen(const std::vector<std::shared_ptr<ClassText>>& clsText)
{
    auto& d = ModDiverses::FilePrj;
    d.set(QStringLiteral("PrjTxt_Anf"), "---");
    d.set(QStringLiteral("T_Anz"), int32_t(clsText.size()) - 1);
    // Records are numbered by position, which is every text's number; a text
    // whose number went astray can then never overwrite another's record.
    for (size_t i = 0; i < clsText.size(); ++i)
        clsText[i]->DictErstellen(int32_t(i));
    d.set(QStringLiteral("PrjTxt_End"), "---");
}

void TexteDictAuslesen(std::vector<std::shared_ptr<ClassText>>& clsText, int32_t prjX, int32_t prjY)
{
    const int32_t letzter = TextAnzLesen(ModDiverses::FilePrj);
    clsText.clear();
    for (int32_t n = 0; n <= letzter; ++n) {
        auto t = std::make_shared<ClassText>();
        clsText.push_back(t);
        t->SetTextNr(n);
        t->DictAuslesen(n, prjX, prjY);
    }
}

}
