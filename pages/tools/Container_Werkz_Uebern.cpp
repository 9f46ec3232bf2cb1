// The tool table page: applying the chosen tool to the page that opened it.
#include "pages/tools/Container_Werkz.h"

#include "app/KavelSeiten.h"
#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/ClassStdButton.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/PrjSeiten.h"
#include "text/ClassText.h"
#include "view/ModZeich.h"

using ModEingabe::Sprache;
using namespace Kavel::Seiten;

namespace {

// The tool of the fret board or the neck: one that no path or text used so
// far brings its record into the file. The tool is set, checked, and the
// one before given back when the project cannot take it.
bool SpezWkzErlaubt(const std::function<int32_t()>& holen, const std::function<void(int32_t)>& setzen, int32_t n)
{
    if (!setzen)
        return true;
    const int32_t alt = holen ? holen() : -1;
    ModClass::PfadDatenVorher vorher({});
    setzen(n);
    if (vorher.Erlaubt())
        return true;
    if (alt >= 0)
        setzen(alt);
    return false;
}

}

void Container_Werkz::WkzSeiteOeffnen(int32_t code, int32_t wkzNr)
{
    // Entering the tool page resets the code and disables the button; the
    // opener's settings come after it.
    HauptMenu(4);
    if (auto prj = ModContCls::CPrj)
        prj->WkzVerwendet();
    Uebernehmen = code;
    WkzAuswahl(std::max(0, wkzNr));
    ButUebernehmen->setEnabled(true);
}

void Container_Werkz::CButUebernehmen_MouseUp()
{
    if (mLaeuft)
        return;
    WkzUebernehmen();
}

void Container_Werkz::WkzUebernehmen()
{
    const auto wahl = ModContCls::CWkzWahl;
    const auto prj = ModContCls::CPrj;
    if (!wahl)
        return;
    const int32_t n = wahl->WkzNr;
    const auto& ziel = Hooks.WerkzZiel;
    switch (Uebernehmen) {
    case 1:
        if (auto pfad = ModContCls::CAktPfad) {
            const int32_t alt = ziel.DatenAltDat ? ziel.DatenAltDat() : pfad->WkzNr();
            // A tool no path or text used so far brings its record into the
            // file; the page stays for another choice when there is no room.
            ModClass::PfadDatenVorher vorher({pfad});
            pfad->SetWkzNr(n);
            if (!vorher.Erlaubt())
                return;
            pfad->ImpFarbNr = -1;
            pfad->BerechneFrsBahn();
            pfad->DatenAnzeigen(true);
            Rufen(Hooks.Kopieren.Aendern, 0, alt, pfad->WkzNr());
            if (prj && prj->ImportFormat >= 1)
                Rufen(ziel.ImpFarbListeErstellen);
            HauptMenu(1);
            ButUebernehmen->setEnabled(true);
            ModDiverses::ZeichFkt = 19;
            if (prj)
                prj->Refresh();
        }
        break;
    case 2:
        if (ziel.ImportWkzUebernehmen && !ziel.ImportWkzUebernehmen(n))
            return;
        HauptMenu(1);
        ButUebernehmen->setEnabled(true);
        ModDiverses::ZeichFkt = 26;
        break;
    case 3:
        if (!SpezWkzErlaubt(ModClass::PrjSeiten.MensWkzNr, ModClass::PrjSeiten.MensSetWkzNr, n))
            return;
        Rufen(ModClass::PrjSeiten.MensDatenAnzeigen);
        HauptMenu(8);
        ModZeich::Anzeigen();
        break;
    case 4:
        if (wahl->WkzTyp() != 3) {
            ModDiverses::Msg(Sprache(QStringLiteral("Gitarrenhals kann nur mit Radius-Fräser bearbeitet werden !"),
                                     QStringLiteral("Guitar neck can only be machined with a radius cutter !")),
                             QString(), ModDiverses::MsgOK);
        } else {
            if (!SpezWkzErlaubt(ModClass::PrjSeiten.GHWkzNr, ziel.GHSetWkzNr, n))
                return;
            Rufen(ModClass::PrjSeiten.GHDatenAnzeigen, false);
            HauptMenu(9);
            ModZeich::Anzeigen();
        }
        break;
    case 5:
        if (auto text = ModContCls::CAktText) {
            if (prj && !prj->ZuwachsErlaubt(prj->TextWkzUmfang(*text, n)))
                return;
            text->SetWkzNr(n);
            HauptMenu(1);
            TextMenu(1);
            if (prj)
                prj->TextGruppeNeu(*text);
            Rufen(Hooks.Bearb.TextSortieren);
            Rufen(ziel.TextNeuBerechnen);
            ModDiverses::ZeichFkt = 35;
        }
        break;
    default:
        break;
    }
    // The closing steps follow every case.
    if (prj)
        prj->WkzBereichErmitteln();
    ModDiverses::PrjGeandert = true;
}
