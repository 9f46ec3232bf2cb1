// The machine data page inside the machine page: where it sits, its
// captions in both languages, its enabling under hand operation and what
// the controller link writes into it.
#include "machine_page/MaschSeiteUmgebung.h"

#include "app/KavelSeiten.h"
#include "app/KavelSeitenHooks.h"
#include "core/Canvas.h"
#include "machine/LinkSeiten.h"
#include "pages/machine/Container_MasDat.h"

#include <QCheckBox>
#include <QTableWidget>

using namespace MaschSeiteTest;

namespace {

class MasDatT : public MaschFixture {
protected:
    Container_MasDat& Dat() { return *ModContCls::ContMasDat; }

    void SpracheSetzen(int32_t spr)
    {
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
        Kavel::Seiten::SpracheEinstellen();
    }

    void TearDown() override
    {
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
        MaschFixture::TearDown();
    }
};

TEST_F(MasDatT, SitztImDatenTabDerMaschinenseite)
{
    ASSERT_NE(ModContCls::ContMasDat, nullptr);
    Container_MasDat& d = Dat();
    EXPECT_EQ(d.parentWidget(), Seite().PageMasch->widget(0));
    EXPECT_EQ(d.geometry(), QRect(0, 10, 430, 470));
    EXPECT_EQ(d.ListDat()->geometry(), QRect(5, 137, 417, 288));
    EXPECT_EQ(d.ListDat()->rowCount(), 13);
    EXPECT_EQ(d.ListDat()->columnCount(), 5);
    EXPECT_EQ(d.TextConfFehler()->geometry(), QRect(5, 439, 417, 22));
    EXPECT_TRUE(d.TextConfFehler()->isReadOnly());
    EXPECT_EQ(d.GrpMaschDat(0)->geometry(), QRect(5, 5, 95, 120));
    EXPECT_EQ(d.GrpMaschDat(2)->geometry(), QRect(290, 5, 130, 120));
    EXPECT_EQ(d.GrpMaschDat(1), nullptr);
    EXPECT_EQ(d.GrpMaschDat(3), nullptr);
    // The port button in page coordinates.
    EXPECT_EQ(d.CButComWahl()->mapTo(&d, QPoint(0, 0)), QPoint(10, 33));
    EXPECT_EQ(d.CButComWahl()->size(), QSize(85, 20));
    EXPECT_FALSE(d.ChkLattePanda()->isVisibleTo(&d));
    EXPECT_FALSE(d.ChkLattePanda()->isEnabled());

    // Tab 0 of the machine page shows it.
    Seite().setIndexButMaschMenu(0);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.TextConfFehler()->text().isEmpty());
}

TEST_F(MasDatT, BeschriftungenInBeidenSprachen)
{
    struct Fall {
        int32_t spr;
        const char* port;
        std::array<const char*, 13> zeilen;
        std::array<const char*, 13> einheiten;
    };
    const std::vector<Fall> faelle{
        {0, "Schnittstelle",
         {"Achse", "Verfahrweg", "Steigung", "Schritte/Umdr.", "Beschleunigung", "Start-Vorschub", "",
          "Eil-Vorschub", "", "Referenz-Vorschub", "", "Drehrichtung", "Referenz-Position"},
         {"", "mm", "mm/Umdr", "", "", "mm/Sek", "", "mm/Sek", "", "mm/Sek", "", "", "mm"}},
        {1, "Port to Machine",
         {"Axis", "Traverse", "Thread lead", "Steps/Revolution", "Accelerate", "Feedrate Start", "",
          "Feedrate Quickly", "", "Feedrate Homing", "", "Rotation direction", "Homing position"},
         {"", "mm", "mm/rev", "", "", "mm/sec", "", "mm/sec", "", "mm/sec", "", "", "mm"}},
        // Back to German: every text changes back.
        {0, "Schnittstelle",
         {"Achse", "Verfahrweg", "Steigung", "Schritte/Umdr.", "Beschleunigung", "Start-Vorschub", "",
          "Eil-Vorschub", "", "Referenz-Vorschub", "", "Drehrichtung", "Referenz-Position"},
         {"", "mm", "mm/Umdr", "", "", "mm/Sek", "", "mm/Sek", "", "mm/Sek", "", "", "mm"}},
    };
    int32_t anzeigen = 0;
    ModClass::MaschSeiten.MaschAnzeigen.Hinzufuegen(this, [&](const ModClass::MaschAnzeige&) { ++anzeigen; });
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.spr);
        anzeigen = 0;
        SpracheSetzen(f.spr);
        QTableWidget* t = Dat().ListDat();
        EXPECT_EQ(Dat().GrpMaschDat(0)->title(), QString::fromUtf8(f.port));
        EXPECT_EQ(Dat().GrpMaschDat(2)->title(), QStringLiteral("Zubehör"));
        for (int r = 0; r < 13; ++r) {
            EXPECT_EQ(t->item(r, 0)->text(), QString::fromUtf8(f.zeilen[size_t(r)])) << "row " << r;
            EXPECT_EQ(t->item(r, 4)->text(), QString::fromUtf8(f.einheiten[size_t(r)])) << "row " << r;
        }
        // The current machine shows itself again in the new language.
        EXPECT_GE(anzeigen, 1);
    }
    ModClass::MaschSeiten.MaschAnzeigen.Entfernen(this);
}

TEST_F(MasDatT, HandbetriebSperrtDieEingaben)
{
    Container_MasDat& d = Dat();
    auto zustand = [&] {
        return std::vector<bool>{d.GrpMaschDat(0)->isEnabled(), d.GrpMaschDat(2)->isEnabled(),
                                 d.ButComWahl()->Enabled(), d.CButComWahl()->isEnabled(),
                                 d.ListDat()->isEnabled()};
    };
    const std::vector<bool> alle(5, true), keine(5, false);
    EXPECT_EQ(zustand(), alle);
    Seite().setIndexButFreigabe(1);
    EXPECT_EQ(zustand(), keine);
    EXPECT_FALSE(d.ChkLattePanda()->isEnabled());
    EXPECT_FALSE(d.ChkLattePanda()->isVisibleTo(&d));
    Seite().setIndexButFreigabe(0);
    EXPECT_EQ(zustand(), alle);
    EXPECT_FALSE(d.ChkLattePanda()->isEnabled()) << "the check box keeps its own disabled state";
    EXPECT_FALSE(d.ChkLattePanda()->isVisibleTo(&d));
}

TEST_F(MasDatT, DieSteuerungSchreibtInDieSeite)
{
    Container_MasDat& d = Dat();
    auto& s = ModMaschine::Seite;
    s.ConfFehlerText(QStringLiteral("Config zur Steuerung ..."));
    EXPECT_EQ(d.TextConfFehler()->text(), QStringLiteral("Config zur Steuerung ..."));
    s.ComWahlEnable(false);
    EXPECT_FALSE(d.ButComWahl()->Enabled());
    s.ComWahlEnable(true);
    EXPECT_TRUE(d.ButComWahl()->Enabled());
    s.ComWahlKeinePorts();
    EXPECT_EQ(d.ButComWahl()->Caption(), QStringLiteral("? ? ? ?"));
    s.LattePandaCaption(QStringLiteral("LattePanda 3"));
    EXPECT_EQ(d.ChkLattePanda()->text(), QStringLiteral("LattePanda 3"));
    EXPECT_FALSE(d.ChkLattePanda()->isVisibleTo(&d));
}

TEST_F(MasDatT, OhneSeiteSindDieEintraegeLeer)
{
    delete ModContCls::ContMasDat;
    EXPECT_EQ(ModContCls::ContMasDat, nullptr);
    EXPECT_FALSE(ModMaschine::Seite.ConfFehlerText);
    EXPECT_FALSE(ModMaschine::Seite.ComWahlEnable);
    EXPECT_FALSE(ModMaschine::Seite.LattePandaCaption);
    EXPECT_FALSE(MaschSeiten::UnterSeiten.MasDatHand);
    EXPECT_FALSE(Kavel::Seiten::Hooks.Maschine.MasDatSprache);
    // Hand operation and a change of language still run.
    Seite().setIndexButFreigabe(1);
    Seite().setIndexButFreigabe(0);
    SpracheSetzen(1);
}

}
