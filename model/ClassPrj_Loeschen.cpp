// Deleting groups and special paths; finding text groups.
#include "model/ClassPrj.h"

#include "model/ClassGruppe.h"
#include "model/ClassPfad.h"
#include "model/PrjSeiten.h"
#include "text/ClassText.h"
#include "text/ModText.h"

#include <algorithm>
#include <vector>

namespace ModClass {

namespace {
// Whether group g is a text group that no text but `text` belongs to: only
// such a group may go with the text.
bool NurTextgruppeVon(const ClassPrj& prj, const ModText::ClassText& text)
{
    const int32_t g = text.GrpNr;
    if (g < 0 || g > prj.LastGrp() || prj.ClsGrp[size_t(g)]->IstSpezFkt != 4)
        return false;
    for (const auto& t : prj.ClsText)
        if (t.get() != &text && t->GrpNr == g)
            return false;
    return true;
}
}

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
    for (int32_t i = LastText(); i >= 0; --i)
        if (ClsText[size_t(i)]->GrpNr == g)
            ClsText.erase(ClsText.begin() + i);
    for (const auto& t : ClsText)
        if (t->GrpNr > g)
            --t->GrpNr;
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


int32_t ClassPrj::TextGruppeHolen(int32_t wkz)
{
    const int32_t vorhanden = TextGruppeErmitteln(wkz);
    if (vorhanden >= 0)
        return vorhanden;
    auto g = AddGruppe();
    g->GrpName = QStringLiteral("TEXT");
    g->IstSpezFkt = 4;
    g->WkzNr = wkz;
    TextGruppenPfadeErgaenzen();
    return g->GrpNr;
}

void ClassPrj::TextGruppenPfadeErgaenzen()
{
    // One pass over the paths (a read project may hold tens of thousands):
    // the groups that have their placeholder path.
    std::vector<bool> hatPfad(ClsGrp.size(), false);
    for (const auto& p : ClsPfad)
        if (p && p->IstSpezFkt == 4 && p->GrpNr >= 0 && size_t(p->GrpNr) < hatPfad.size())
            hatPfad[size_t(p->GrpNr)] = true;
    for (const auto& g : ClsGrp) {
        if (!g || g->IstSpezFkt != 4 || g->GrpNr < 0 || size_t(g->GrpNr) >= hatPfad.size()
            || hatPfad[size_t(g->GrpNr)])
            continue;
        hatPfad[size_t(g->GrpNr)] = true;
        auto p = AddPfad();
        p->GrpNr = g->GrpNr;
        p->IstSpezFkt = 4;
        p->SetWkzNr(g->WkzNr);
    }
}

void ClassPrj::TextGruppeNeu(ModText::ClassText& text)
{
    // A text given another tool leaves the text group of its old tool; when
    // it was that group's last text, the group and its placeholder path go,
    // so that the milling order has no section of a tool without texts.
    if (const int32_t alt = text.GrpNr; NurTextgruppeVon(*this, text) && ClsGrp[size_t(alt)]->WkzNr != text.WkzNr()) {
        // Out of the group first: deleting a group deletes its texts.
        text.GrpNr = -1;
        LoescheGruppe(alt);
    }
    const bool neu = TextGruppeErmitteln(text.WkzNr()) < 0;
    const int32_t g = TextGruppeHolen(text.WkzNr());
    ModContCls::CAktGrp = ClsGrp[size_t(g)];
    if (neu)
        WkzBereichErmitteln();
    text.GrpNr = g;
}

ClassPrj::Umfang ClassPrj::TextWkzUmfang(ModText::ClassText& text, int32_t wkz)
{
    const auto it = std::find_if(ClsText.begin(), ClsText.end(), [&text](const auto& t) { return t.get() == &text; });
    const int32_t nr = int32_t(it - ClsText.begin());
    auto messen = [&] {
        Umfang u = SchreibUmfang([&] { WkzDictErstellen(); });
        u += TextUmfang(text, nr);
        return u;
    };
    // Measured with the tool given for a moment.
    const int32_t alt = text.WkzNr();
    const Umfang vorher = messen();
    text.SetWkzNr(wkz);
    Umfang u = messen();
    text.SetWkzNr(alt);
    u -= vorher;
    // Only the text's lines and bytes: its characters stay.
    u.Texte = u.Zeichen = 0;
    const bool geht = NurTextgruppeVon(*this, text) && ClsGrp[size_t(text.GrpNr)]->WkzNr != wkz;
    if (geht) {
        u -= GruppeUmfang(*ClsGrp[size_t(text.GrpNr)]);
        for (const auto& p : ClsPfad)
            if (p->IstSpezFkt == 4 && p->GrpNr == text.GrpNr)
                u -= PfadUmfang(*p, p->PfadNr, p->GrpNr, false);
    }
    if (TextGruppeErmitteln(wkz) < 0)
        u += TextGruppeUmfang(wkz, LastGrp() + 1 - int32_t(geht), LastPfad() + 1 - int32_t(geht));
    return u;
}

int32_t ClassPrj::ErsterTextVonWkz(int32_t wkz) const
{
    for (size_t i = 0; i < ClsText.size(); ++i)
        if (ClsText[i]->WkzNr() == wkz)
            return int32_t(i);
    return -1;
}

int32_t ClassPrj::LetzterTextVonWkz(int32_t wkz) const
{
    int32_t i = ErsterTextVonWkz(wkz);
    if (i < 0)
        return -1;
    while (i < LastText() && ClsText[size_t(i) + 1]->WkzNr() == wkz)
        ++i;
    return i;
}

void ClassPrj::LoescheText(int32_t a)
{
    if (ClsText.empty() || a < 0 || a > LastText())
        return;
    const auto text = ClsText[size_t(a)];
    const int32_t erster = ErsterTextVonWkz(text->WkzNr());
    const int32_t letzter = LetzterTextVonWkz(text->WkzNr());
    if (erster == letzter && NurTextgruppeVon(*this, *text))
        LoescheGruppe(text->GrpNr);
    // The text goes in any case, also when its group was not its own.
    auto it = std::find(ClsText.begin(), ClsText.end(), text);
    if (it != ClsText.end())
        ClsText.erase(it);

    ModContCls::CAktText = ClsText.empty() ? std::make_shared<ModText::ClassText>() : ClsText.back();
    if (PrjSeiten.TextDatenAnzeigen)
        PrjSeiten.TextDatenAnzeigen();
    NummeriereTexte();
    NummerierePfade();
    NummeriereGruppen();
    ModText::TextSortieren(ClsText, ReihenfWkzText);
    ModDiverses::PrjGeandert = true;
    TextVorhanden();
    MinMaxErmitteln();
    WkzBereichErmitteln();
}

void ClassPrj::TextAusGrpEntfernen(const ModText::ClassText& text)
{
    for (const auto& t : ClsText)
        if (t.get() != &text && t->WkzNr() == text.WkzNr())
            return;
    if (NurTextgruppeVon(*this, text))
        LoescheGruppe(text.GrpNr);
}

void ClassPrj::TextVorhanden()
{
    if (PrjSeiten.TextGrpEnable)
        PrjSeiten.TextGrpEnable(LastText() >= 0);
}

}
