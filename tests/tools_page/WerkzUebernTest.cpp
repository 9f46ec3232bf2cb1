// Applying the chosen tool to the page that opened the tool table page.
#include "WerkzUmgebung.h"

#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassVector.h"
#include "model/PrjSeiten.h"
#include "text/ClassText.h"

using namespace WerkzTest;
using Kavel::Seiten::Hooks;
using Kavel::Seiten::HauptMenuIndex;

namespace {

class WerkzUebern : public WerkzFixture {
protected:
    // Opens the page in apply mode through the installed opener, chooses
    // tool n and presses "Übernehmen".
    void Anwenden(int32_t code, int32_t vorher, int32_t n)
    {
        ASSERT_TRUE(Hooks.Werkz.WkzSeiteOeffnen);
        Hooks.Werkz.WkzSeiteOeffnen(code, vorher);
        ASSERT_EQ(HauptMenuIndex(), 4);
        ASSERT_EQ(Gewaehlt(), vorher);
        ASSERT_TRUE(Seite().ButUebernehmen->Enabled());
        Seite().WkzAuswahl(n);
        ModDiverses::PrjGeandert = false;
        Klick(Seite().CButUebernehmen);
    }
};

TEST_F(WerkzUebern, PfadBekommtDasWerkzeugUndDieKopierseiteDieAenderung)
{
    auto pfad = ModContCls::CAktPfad;
    ASSERT_TRUE(pfad);
    pfad->SetWkzNr(2);
    pfad->ImpFarbNr = 4;
    std::vector<std::array<int32_t, 3>> berichte;
    int importListe = 0;
    Hooks.WerkzZiel.DatenAltDat = [] { return 2; };
    Hooks.Kopieren.Aendern = [&](int32_t z, int32_t a, int32_t n) { berichte.push_back({z, a, n}); };
    Hooks.WerkzZiel.ImpFarbListeErstellen = [&] { ++importListe; };
    for (int importFormat : {0, 1}) {
        berichte.clear();
        ModContCls::CPrj->ImportFormat = importFormat;
        Anwenden(1, 2, 7);
        EXPECT_EQ(pfad->WkzNr(), 7);
        EXPECT_EQ(pfad->ImpFarbNr, -1);
        ASSERT_EQ(berichte.size(), 1u);
        EXPECT_EQ(berichte[0], (std::array<int32_t, 3>{0, 2, 7}));
        EXPECT_EQ(importListe, importFormat);
        EXPECT_EQ(HauptMenuIndex(), 1);
        if (importFormat == 0) {
            EXPECT_EQ(ModDiverses::ZeichFkt, 19);
        }
        EXPECT_TRUE(ModDiverses::PrjGeandert);
        pfad->SetWkzNr(2);
    }
    // Entering through the main menu again: no target, button off.
    ModContCls::ContMenu->setIndexButMenu(4);
    EXPECT_EQ(Seite().Uebernehmen, 0);
    EXPECT_FALSE(Seite().ButUebernehmen->Enabled());
}

TEST_F(WerkzUebern, ImportFarbeUndBundstaebchenUndText)
{
    int32_t importWkz = -1, mensWkz = -1;
    int mensAnzeigen = 0, neuBerechnet = 0, sortiert = 0;
    Hooks.WerkzZiel.ImportWkzUebernehmen = [&](int32_t n) {
        importWkz = n;
        return true;
    };
    ModClass::PrjSeiten.MensSetWkzNr = [&](int32_t n) { mensWkz = n; };
    ModClass::PrjSeiten.MensDatenAnzeigen = [&] { ++mensAnzeigen; };
    Hooks.WerkzZiel.TextNeuBerechnen = [&] { ++neuBerechnet; };
    Hooks.Bearb.TextSortieren = [&] { ++sortiert; };

    Anwenden(2, 0, 3);
    EXPECT_EQ(importWkz, 3);
    EXPECT_EQ(HauptMenuIndex(), 1);
    EXPECT_EQ(ModDiverses::ZeichFkt, 26);
    EXPECT_TRUE(ModDiverses::PrjGeandert);

    Anwenden(3, 1, 4);
    EXPECT_EQ(mensWkz, 4);
    EXPECT_EQ(mensAnzeigen, 1);
    EXPECT_EQ(HauptMenuIndex(), 8);

    auto text = ModContCls::CAktText;
    ASSERT_TRUE(text);
    Anwenden(5, 1, 6);
    EXPECT_EQ(text->WkzNr(), 6);
    EXPECT_EQ(sortiert, 1);
    EXPECT_EQ(neuBerechnet, 1);
    EXPECT_EQ(ModDiverses::ZeichFkt, 35);
    EXPECT_EQ(HauptMenuIndex(), 1);
}

TEST_F(WerkzUebern, GitarrenhalsNurMitRadiusFraeser)
{
    int32_t ghWkz = -1;
    Hooks.WerkzZiel.GHSetWkzNr = [&](int32_t n) { ghWkz = n; };
    // A cutter of type 1: refused, the page and the code stay.
    Anwenden(4, 0, 5);
    EXPECT_EQ(ghWkz, -1);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_EQ(mMeldungen[0], QStringLiteral("Gitarrenhals kann nur mit Radius-Fräser bearbeitet werden !"));
    EXPECT_EQ(HauptMenuIndex(), 4);
    EXPECT_EQ(Seite().Uebernehmen, 4);
    EXPECT_TRUE(ModDiverses::PrjGeandert) << "the closing steps run after a refusal too";

    ModContCls::ClsWkz[8]->SetWkzTyp(3);
    Seite().WkzAuswahl(8);
    Klick(Seite().CButUebernehmen);
    EXPECT_EQ(ghWkz, 8);
    EXPECT_EQ(HauptMenuIndex(), 9);
}


// The tool of the fret board or of the neck: one that no path or text uses
// brings its record into the project file. Where the file holds no more
// lines, the choice is refused with the reader's message, the special piece
// keeps its tool and the tool page stays for another choice.
TEST_F(WerkzUebern, BundstaebchenUndHalsBekommenEinWerkzeugNurMitPlatzInDerDatei)
{
    const auto prj = ModContCls::CPrj;
    ASSERT_TRUE(prj);
    // One path of tool 1, whose vertices bring the file to its last line.
    const auto pfad = prj->ClsPfad.empty() ? prj->AddPfad() : prj->ClsPfad.front();
    pfad->SetWkzNr(1);
    int32_t mensWkz = 1, ghWkz = 1;
    ModClass::PrjSeiten.MensWkzNr = [&] { return mensWkz; };
    ModClass::PrjSeiten.MensSetWkzNr = [&](int32_t n) { mensWkz = n; };
    ModClass::PrjSeiten.GHWkzNr = [&] { return ghWkz; };
    Hooks.WerkzZiel.GHSetWkzNr = [&](int32_t n) { ghWkz = n; };
    ModContCls::ClsWkz[8]->SetWkzTyp(3);
    struct Fall {
        const char* was;
        int32_t spezFkt, code, neu;
        int32_t& wkz;
    };
    const Fall faelle[] = {
        {"the fret board", 1, 3, 4, mensWkz},
        {"the neck", 3, 4, 8, ghWkz},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        prj->HatSpezFkt = f.spezFkt;
        const int64_t zeilen = prj->DateiGroesse().Zeilen;
        ASSERT_LT(zeilen, ModDiverses::DateiMaxZeilen);
        for (int64_t i = zeilen; i < ModDiverses::DateiMaxZeilen; ++i)
            pfad->CVec.push_back(std::make_shared<ModClass::ClassVector>());
        ASSERT_EQ(prj->DateiGroesse().Zeilen, ModDiverses::DateiMaxZeilen);
        mMeldungen.clear();
        Anwenden(f.code, 1, f.neu);
        EXPECT_EQ(f.wkz, 1);
        ASSERT_EQ(mMeldungen.size(), 1);
        EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("Zeilen, höchstens"))) << mMeldungen[0].toStdString();
        EXPECT_EQ(HauptMenuIndex(), 4);
        EXPECT_EQ(prj->DateiGroesse().Zeilen, ModDiverses::DateiMaxZeilen);
        pfad->CVec.resize(2);
    }
}

}
