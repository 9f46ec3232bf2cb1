// The option menus, the tool button and the copy, change and group buttons
// of the path data page, answered through the popup seam.
#include "pathdata/DatenUmgebung.h"

#include "app/Container_Bearb.h"

using namespace DatenTest;

namespace {

class Menus : public DatenFixture {
protected:
    QStringList Texte() const
    {
        QStringList t;
        for (const auto& e : mPopups.back().Eintraege)
            t << e.Text;
        return t;
    }
    std::optional<int32_t> Haken() const
    {
        for (const auto& e : mPopups.back().Eintraege)
            if (e.Haken)
                return e.Tag;
        return std::nullopt;
    }
};

TEST_F(Menus, ItemsAndCheckMarks)
{
    struct Fall {
        const char* name;
        int32_t spr;
        Canvas* Container_Daten::*knopf;
        std::function<void(ModClass::ClassPfad&)> vorher;
        QStringList texte;
        std::optional<int32_t> haken;
    };
    const Fall faelle[] = {
        {"post-processing following the tool", 0, &Container_Daten::CButNachBearb, [](auto&) {},
         {"Wkz.: Aus", "Aus", "Fertig-Rückwärts", "Abstech-Rückwärts", "Fertig-Vorwärts", "Abstech-Vorwärts"}, -1},
        {"post-processing in English", 1, &Container_Daten::CButNachBearb, [](auto& p) { p.mWkzNachBearb = 3; },
         {"Tool :Off", "Off", "Ready-Reverse", "CutOff-Reverse", "Ready-Forward", "CutOff-Forward"}, 3},
        {"feed 110 has no mark", 0, &Container_Daten::CButVorschub, [](auto& p) { p.WkzVorschubProz = 110; },
         {"20 %", "40 %", "60 %", "80 %", "100 %", "120 %", "140 %", "160 %", "180 %", "200 %"}, {}},
        {"feed 140", 0, &Container_Daten::CButVorschub, [](auto& p) { p.WkzVorschubProz = 140; },
         {"20 %", "40 %", "60 %", "80 %", "100 %", "120 %", "140 %", "160 %", "180 %", "200 %"}, 140},
        {"full finishing in English keeps Wkz.:", 1, &Container_Daten::CButGanzSchlichtXY,
         [](auto& p) { p.mWkzGanzSchlichtXY = 0; }, {"Wkz.: Full depht", "Cutt. off", "Full depht"}, 0},
        {"pocket kind 5 has no mark and no helix", 0, &Container_Daten::CButTascheAuswahl,
         [](auto& p) { p.Tasche = 5; }, {"Aus", "Komplett", "Mit Inseln", "Stempel Erhaben", "Stempel Vertieft"}, {}},
        {"pocket in English", 1, &Container_Daten::CButTascheAuswahl, [](auto& p) { p.Tasche = 2; },
         {"Off", "Completly", "With isles", "Stamp Raised", "Stamp Deepened"}, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModContCls::Cfg.Spr = f.spr;
        ModEingabe::SpracheText();
        f.vorher(*mPfad);
        mPfad->DatenAnzeigen(true);
        mPopups.clear();
        Klick(S().*(f.knopf));
        ASSERT_EQ(mPopups.size(), 1u);
        EXPECT_EQ(Texte(), f.texte);
        EXPECT_EQ(Haken(), f.haken);
        EXPECT_TRUE(mMeldungen.empty()) << "closed without a choice";
    }
}

TEST_F(Menus, ChoicesStoreAndReport)
{
    struct Fall {
        const char* name;
        Canvas* Container_Daten::*knopf;
        std::function<void(ModClass::ClassPfad&)> vorher;
        int32_t wahl;
        std::function<int32_t(const ModClass::ClassPfad&)> gespeichert;
        int32_t erwartet;
        std::optional<Meldung> meldung;
    };
    const Fall faelle[] = {
        {"post-processing back to the tool", &Container_Daten::CButNachBearb, [](auto& p) { p.mWkzNachBearb = 2; },
         -1, [](const auto& p) { return p.mWkzNachBearb; }, -1, Meldung{11, 2, -1}},
        {"post-processing own", &Container_Daten::CButNachBearb, [](auto&) {}, 4,
         [](const auto& p) { return p.mWkzNachBearb; }, 4, Meldung{11, -1, 4}},
        {"feed", &Container_Daten::CButVorschub, [](auto&) {}, 120,
         [](const auto& p) { return p.WkzVorschubProz; }, 120, Meldung{6, 100, 120}},
        {"full depth for a path following its tool reports stored values", &Container_Daten::CButGanzSchlichtXY,
         [](auto&) {}, 1, [](const auto& p) { return p.mWkzGanzSchlichtXY; }, 1, Meldung{12, -1, 1}},
        {"full finishing back to the tool", &Container_Daten::CButGanzSchlichtXY,
         [](auto& p) { p.mWkzGanzSchlichtXY = 0; }, -1, [](const auto& p) { return p.mWkzGanzSchlichtXY; }, -1,
         Meldung{12, 0, -1}},
        {"pocket reports nothing", &Container_Daten::CButTascheAuswahl, [](auto&) {}, 3,
         [](const auto& p) { return p.Tasche; }, 3, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        f.vorher(*mPfad);
        mPfad->DatenAnzeigen(true);
        mMeldungen.clear();
        S().ButAendern->setEnabled(true);
        mWahl = f.wahl;
        Klick(S().*(f.knopf));
        EXPECT_FALSE(mAendernBeimOeffnen) << "the change button is off when the menu opens";
        EXPECT_EQ(f.gespeichert(*mPfad), f.erwartet);
        if (f.meldung)
            EXPECT_EQ(mMeldungen, std::vector<Meldung>{*f.meldung});
        else
            EXPECT_TRUE(mMeldungen.empty());
    }
    EXPECT_EQ(S().ButTascheAuswahl->Caption(), QStringLiteral("Stempel")) << "shown again";
}

TEST_F(Menus, ClosedWithoutChoiceChangesNothing)
{
    S().ButAendern->setEnabled(true);
    mPfad->mWkzNachBearb = 2;
    Klick(S().CButNachBearb);
    EXPECT_EQ(mPfad->mWkzNachBearb, 2);
    EXPECT_TRUE(mMeldungen.empty());
    EXPECT_FALSE(S().ButAendern->Enabled());
}

TEST_F(Menus, ToolButtonOpensTheToolPageForThePath)
{
    mPfad->SetWkzNr(1);
    std::vector<std::pair<int32_t, int32_t>> geoeffnet;
    Kavel::Seiten::Hooks.Werkz.WkzSeiteOeffnen = [&](int32_t modus, int32_t nr) { geoeffnet.emplace_back(modus, nr); };
    Klick(S().CButWkzAuswahl);
    EXPECT_EQ(geoeffnet, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}}));
    EXPECT_EQ(S().AltDat, 1);
    ASSERT_TRUE(Kavel::Seiten::Hooks.WerkzZiel.DatenAltDat);
    EXPECT_EQ(Kavel::Seiten::Hooks.WerkzZiel.DatenAltDat(), 1) << "the tool page reads the old tool number";
    EXPECT_TRUE(mMeldungen.empty()) << "the tool page reports the tool on apply";
}

TEST_F(Menus, CopyAndChangeButtons)
{
    int anzeigen = 0, autom = 0;
    std::vector<int32_t> panel;
    Kavel::Seiten::Hooks.Kopieren.AnzeigenAktDaten = [&] { ++anzeigen; };
    Kavel::Seiten::Hooks.Kopieren.AendernAutom = [&] { ++autom; };
    ModDiverses::Anzeige.BearbPanSetzen = [&](int32_t i) { panel.push_back(i); };

    S().ButAendern->setEnabled(true);
    Klick(S().CButKopieren);
    EXPECT_FALSE(S().ButAendern->Enabled());
    EXPECT_EQ(panel, std::vector<int32_t>{6});
    EXPECT_EQ(anzeigen, 1);

    S().ButAendern->setEnabled(true);
    Klick(S().CButAendern);
    EXPECT_EQ(autom, 1);
    EXPECT_FALSE(S().ButAendern->Enabled());

    // The menus switch the button through their hook.
    ASSERT_TRUE(Kavel::Seiten::Hooks.Pfad.DatenButAendernEnable);
    Kavel::Seiten::Hooks.Pfad.DatenButAendernEnable(true);
    EXPECT_TRUE(S().ButAendern->Enabled());
    Kavel::Seiten::Hooks.Pfad.DatenButGruppeWahlCap(QStringLiteral("Deckel"));
    EXPECT_EQ(S().ButGruppeWahl->Caption(), QStringLiteral("Deckel"));
}

TEST_F(Menus, PageLeavesItsHooksWhenItGoes)
{
    mSeite.reset();
    EXPECT_FALSE(Kavel::Seiten::Hooks.Pfad.DatenButAendernEnable);
    EXPECT_FALSE(ModZeich::Seiten.PfadDatenAnzeigen);
    EXPECT_EQ(ModContCls::ContDaten, nullptr);
    mPfad->DatenAnzeigen(true); // no receiver left
}

}
