#include "pages/edit/ProjektVorher.h"

#include "app/Container_Menu.h"
#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/Wertebereich.h"
#include "model/ClassPrj.h"
#include "view/ModZeich.h"

namespace ProjektVorher {

bool Aendern(const std::function<bool()>& aendern)
{
    const auto prj = ModContCls::CPrj;
    auto& modell = ModDiverses::PrjModell;
    if (!prj || !modell.DictErstellen || !modell.NeuAusDict)
        return aendern();
    const bool geaendert = ModDiverses::PrjGeandert;
    const auto vorher = prj->DateiGroesse();
    // Written against the newest undo copy, as a page change writes it: a
    // project unchanged since is not held a second time.
    ModDiverses::FilePrj.VorlageSetzen(ModDiverses::FilePrjBak[0]);
    modell.DictErstellen();
    ModDiverses::Dictionary kopie = std::move(ModDiverses::FilePrj);
    ModDiverses::FilePrj.clear();
    if (!aendern())
        return false;
    auto zuwachs = prj->DateiGroesse();
    zuwachs -= vorher;
    if (prj->ZuwachsErlaubt(zuwachs, true))
        return true;
    ModDiverses::FilePrj = std::move(kopie);
    modell.NeuAusDict();
    ModDiverses::FilePrj.clear();
    // The program wrote it: nothing in it lies beyond a range.
    ModBereich::Ersetzt.clear();
    if (modell.Berechnen)
        modell.Berechnen();
    if (modell.Anzeigen)
        modell.Anzeigen();
    if (auto* menu = ModContCls::ContMenu)
        menu->SpezFktButAnzeigen(true);
    ModDiverses::PrjGeandert = geaendert;
    ModZeich::ZoomVoll();
    ModZeich::Anzeigen();
    return false;
}

}
