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
         {"", "mm", "mm/Umdr", "", "", "mm/Sek", "Hz", "mm/Sek", "Hz", "mm/Sek", "Hz", "", "mm"}},
        {1, "Port to Machine",
         {"Axis", "Traverse", "Thread lead", "Steps/Revolution", "Accelerate", "Feedrate Start", "",
          "Feedrate Quickly", "", "Feedrate Homing", "", "Rotation direction", "Homing position"},
         {"", "mm", "mm/rev", "", "", "mm/sec", "Hz", "mm/sec", "Hz", "mm/sec", "Hz", "", "mm"}},
        // Back to German: every text changes back.
        {0, "Schnittstelle",
         {"Achse", "Verfahrweg", "Steigung", "Schritte/Umdr.", "Beschleunigung", "Start-Vorschub", "",
          "Eil-Vorschub", "", "Referenz-Vorschub", "", "Drehrichtung", "Referenz-Position"},
         {"", "mm", "mm/Umdr", "", "", "mm/Sek", "Hz", "mm/Sek", "Hz", "mm/Sek", "Hz", "", "mm"}},
    };
    int32_t anzeigen = 0;
    ModClass::MaschSeiten.MaschAnzeigen.Hinzufuegen(this, [&](const ModClass::MaschAnzeige&) { ++anzeigen; });
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.spr);
        anzeigen = 0;
        SpracheSetzen(f.spr);
        QTableWidget* t = Dat().ListDat();
        EXPECT_EQ(Dat().GrpMaschDat(0)->title(), QString::fromUtf8(f.port));
        EXPECT_EQ(Dat().GrpMaschDat(2)->title(), f.spr == 1 ? QStringLiteral("Accessories") : QStringLiteral("Zubehör"));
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

namespace {

TEST_F(MasDatT, TabelleZeigtDieMaschineGeklemmtUndMitFrequenzen)
{
    struct Fall {
        const char* name;
        int32_t spr;
        ModClass::AchsArray weg, steigung, steps, beschl, start, eil, ref, dreh, ecke;
        // Expected columns X, Y, Z per row 1..12.
        std::array<std::array<const char*, 3>, 12> zeilen;
    };
    const std::vector<Fall> faelle{
        {"plain values", 0,
         {600000, 400000, 100000}, {5000, 4000, 2000}, {1000, 800, 400}, {500, 400, 300},
         {10000, 8000, 4000}, {50000, 40000, 20000}, {20000, 20000, 10000}, {0, 1, 0}, {0, 1, 1},
         {{{"600.0", "400.0", "100.0"}, {"5.000", "4.000", "2.000"}, {"1000", "800", "400"},
           {"500", "400", "300"}, {"10.0", "8.0", "4.0"}, {"2000", "1600", "800"},
           {"50.0", "40.0", "20.0"}, {"10000", "8000", "4000"}, {"20.0", "20.0", "10.0"},
           {"4000", "4000", "2000"}, {"Normal", "Gedreht", "Normal"}, {".00", "400.00", "100.00"}}}},
        {"clamped by the machine, English", 1,
         // steps below 100, lead above 20 mm, start too slow for 20 Hz,
         // rapid feed below the start feed
         {600000, 3000000, 100000}, {5000, 30000, 2000}, {50, 800, 400}, {5, 400, 3000},
         {10000, 8000, 0}, {5000, 40000, 20000}, {20000, 20000, 10000}, {0, 0, 1}, {1, 0, 0},
         {{{"600.0", "2000.0", "100.0"}, {"5.000", "20.000", "2.000"}, {"100", "800", "400"},
           {"10", "400", "2000"}, {"10.0", "8.0", ".1"}, {"200", "320", "20"},
           {"10.0", "40.0", "20.0"}, {"200", "1600", "4000"}, {"20.0", "20.0", "10.0"},
           {"400", "800", "2000"}, {"Standard", "Standard", "Rotated"}, {"600.00", ".00", ".00"}}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SpracheSetzen(f.spr);
        auto& m = *ModContCls::CMas;
        m.VerfahrWegMax = f.weg;
        m.Steigung = f.steigung;
        m.StepsUmdr = f.steps;
        m.Beschleunig = f.beschl;
        m.VorschStart = f.start;
        m.VorschEil = f.eil;
        m.VorschRef = f.ref;
        m.DrehRichtung = f.dreh;
        m.RefPosEcke = f.ecke;
        m.DatenAnzeigen();
        QTableWidget* t = Dat().ListDat();
        EXPECT_EQ(t->item(0, 1)->text() + t->item(0, 2)->text() + t->item(0, 3)->text(), QStringLiteral("XYZ"));
        for (int r = 1; r <= 12; ++r)
            for (int a = 0; a < 3; ++a)
                EXPECT_EQ(t->item(r, a + 1)->text(), QString::fromUtf8(f.zeilen[size_t(r - 1)][size_t(a)]))
                    << "row " << r << " axis " << a;
        for (int r : {6, 8, 10})
            EXPECT_EQ(t->item(r, 4)->text(), QStringLiteral("Hz"));
    }
}

}

namespace {

// The data tab as the user sees it, in both languages. With KAVEL_BILDER
// set, the pictures are saved into that folder to be looked at.
TEST_F(MasDatT, BildDerSeite)
{
    const QByteArray ordner = qgetenv("KAVEL_BILDER");
    for (int32_t spr : {0, 1}) {
        SpracheSetzen(spr);
        Seite().setIndexButMaschMenu(0);
        QCoreApplication::processEvents();
        const QImage bild = mFenster->grab().toImage();
        ASSERT_FALSE(bild.isNull());
        // The table is drawn: its heading row's light grey is on the window.
        QTableWidget* t = Dat().ListDat();
        const QRect zelle = t->visualItemRect(t->item(0, 1));
        const QPoint p = t->viewport()->mapTo(mFenster.get(), zelle.topLeft() + QPoint(4, 4));
        EXPECT_EQ(QColor(bild.pixel(p)), QColor(224, 224, 224));
        if (!ordner.isEmpty()) {
            EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ordner) + QStringLiteral("/MasDat_%1.png").arg(spr)));
        }
    }
}

}
