// What a change of a tool recomputes in the project: checked on the paths'
// tool path boxes (half their width across a line is the radius they were
// computed with) and on the change flags and the check results.
#include "WkzDatenUmgebung.h"

#include "model/PrjSeiten.h"
#include "text/ClassText.h"

using namespace WkzDatenTest;

namespace {

class Neuberechnen : public WkzDatenFixture {
protected:
    void SetUp() override
    {
        WkzDatenFixture::SetUp();
        auto prj = ModContCls::CPrj;
        prj->ClsPfad.clear();
        prj->GroesseZ = 10000;
        // Tool 3 (radius 1500) shapes the ordinary lines 0 and 1 and the
        // fret-board line 2; tool 4 (radius 2000) line 3.
        mPfade = {Linie(3, 0), Linie(3, 10000), Linie(3, 20000, 1), Linie(4, 30000)};
        mPfade[1]->SetWkzBuendig(1);
        mPfade[1]->SetWkzEckeInnen(0);
        for (auto& p : mPfade) {
            if (p != mPfade[1]) {
                p->SetWkzBuendig(-1);
                p->SetWkzEckeInnen(-1);
            }
        }
    }

    void TearDown() override
    {
        ModClass::PrjSeiten.MensWkzNr = nullptr;
        ModClass::PrjSeiten.MensDatenAnzeigen = nullptr;
        WkzDatenFixture::TearDown();
    }

    std::vector<int32_t> Radien() const
    {
        std::vector<int32_t> r;
        for (const auto& p : mPfade)
            r.push_back(BahnRadius(*p));
        return r;
    }

    // Changes tool 3's radius behind the page's back, so that a path
    // recomputed from now on shows it and any other keeps the old one.
    void RadiusHeimlich(int32_t r) { ModContCls::ClsWkz[3]->Radius = r; }

    // A finding the checks would clear: stays when no check runs.
    static void PruefMarke() { ModEingabe::Fehler = QStringList{QStringLiteral("Marke")}; }
    static bool GeprueftSeitMarke() { return !ModEingabe::Fehler.contains(QStringLiteral("Marke")); }
    // Whether a finding of the last check run holds this text.
    static bool Gemeldet(const QString& text)
    {
        for (const auto& f : ModEingabe::Fehler)
            if (f.contains(text))
                return true;
        return false;
    }

    std::vector<std::shared_ptr<ModClass::ClassPfad>> mPfade;
};

TEST_F(Neuberechnen, DurchmesserEinesBenutztenWerkzeugs)
{
    ASSERT_EQ(Radien(), (std::vector<int32_t>{1500, 1500, 1500, 2000}));
    int mensAnzeigen = 0;
    ModContCls::CPrj->HatSpezFkt = 1;
    ModClass::PrjSeiten.MensWkzNr = [] { return 3; };
    ModClass::PrjSeiten.MensDatenAnzeigen = [&] { ++mensAnzeigen; };
    // Two texts, of tool 3 and of tool 4, each with a marker among its
    // stroke paths that a new layout drops.
    std::vector<std::shared_ptr<ModClass::ClassPfad>> marken;
    for (int32_t wkz : {3, 4}) {
        auto t = ModContCls::CPrj->AddText();
        t->Txt = QStringLiteral("A");
        t->SetWkzNr(wkz);
        marken.push_back(std::make_shared<ModClass::ClassPfad>());
        t->ClsPfad.push_back(marken.back());
    }
    ModContCls::CPrj->WkzVerwendet();
    auto hatMarke = [&](size_t i) {
        const auto& l = ModContCls::CPrj->ClsText[i]->ClsPfad;
        return std::find(l.begin(), l.end(), marken[i]) != l.end();
    };
    auto& w = Waehle(3);
    ASSERT_TRUE(w.Verwendet);
    PruefMarke();
    // A stale project box, which the recomputation replaces.
    ModContCls::CPrj->CDimFrsBahn->Links = 987654;
    Eingeben(Daten().TextDatDurchm, QStringLiteral("5"));
    EXPECT_EQ(w.Radius, 2500);
    // The ordinary lines of the tool, not the fret-board line nor the other
    // tool's line; the fret board lays itself out again.
    EXPECT_EQ(Radien(), (std::vector<int32_t>{2500, 2500, 1500, 2000}));
    EXPECT_EQ(mensAnzeigen, 1);
    EXPECT_FALSE(hatMarke(0)) << "the text of tool 3 is laid out again";
    EXPECT_TRUE(hatMarke(1)) << "the text of tool 4 is not";
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_TRUE(ModDiverses::WkzGeandert);
    EXPECT_TRUE(GeprueftSeitMarke());
    EXPECT_NE(ModContCls::CPrj->CDimFrsBahn->Links, 987654) << "the project's boxes are recomputed";
}

TEST_F(Neuberechnen, UnbenutztesWerkzeugAendertNurDieWerkzeuge)
{
    auto& w = Waehle(5);
    ASSERT_FALSE(w.Verwendet);
    PruefMarke();
    for (QLineEdit* f : {Daten().TextDatDurchm, Daten().TextVorgTiefe, Daten().TextVorgSchlichtXY,
                         Daten().TextVorgAussenRad})
        Eingeben(f, QStringLiteral("+1"));
    EXPECT_EQ(w.Radius, 3000);
    EXPECT_TRUE(ModDiverses::WkzGeandert);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    // The check runs after every change of a tool, used or not, so the error
    // list never lags the tool table.
    EXPECT_TRUE(GeprueftSeitMarke());
    EXPECT_EQ(Radien(), (std::vector<int32_t>{1500, 1500, 1500, 2000}));
}

TEST_F(Neuberechnen, WerteOhneBahnMarkierenNurDasProjekt)
{
    Waehle(3);
    PruefMarke();
    RadiusHeimlich(900);
    Eingeben(Daten().TextVorgSchlichtZ, QStringLiteral("0.2"));
    Eingeben(Daten().TextVorgAbstech, QStringLiteral("0.5"));
    Eingeben(Daten().TextDatVorschXY, QStringLiteral("30"));
    Klick(Daten().CIcoVorgEintauch[1]);
    WaehleTag(2);
    Klick(Daten().CButAnzSchneiden);
    WaehleTag(1);
    Klick(Daten().CButKuehlmittel);
    WaehleTag(3);
    Klick(Daten().CButVorsZProz);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(Radien(), (std::vector<int32_t>{1500, 1500, 1500, 2000})) << "no path recomputed";
    EXPECT_TRUE(GeprueftSeitMarke()) << "the error list waits for the next project edit";
}

TEST_F(Neuberechnen, BuendigUndInnenEckenNurPfadeDieDenWertVomWerkzeugNehmen)
{
    Waehle(3);
    RadiusHeimlich(900);
    PruefMarke();
    Klick(Daten().CIcoVorgBuendig[1]);
    // Flush ends: the lines that take the tool's value, fret board included.
    EXPECT_EQ(Radien(), (std::vector<int32_t>{900, 1500, 900, 2000}));
    EXPECT_TRUE(GeprueftSeitMarke());

    RadiusHeimlich(700);
    PruefMarke();
    Klick(Daten().CIcoVorgEckeInnen[1]);
    // Inner corners: ordinary lines only.
    EXPECT_EQ(Radien(), (std::vector<int32_t>{700, 1500, 900, 2000}));
    EXPECT_TRUE(GeprueftSeitMarke());

    // The same click on an unused tool neither recomputes nor checks.
    Waehle(6);
    RadiusHeimlich(500);
    PruefMarke();
    Klick(Daten().CIcoVorgBuendig[0]);
    Klick(Daten().CIcoVorgEckeInnen[0]);
    EXPECT_EQ(Radien(), (std::vector<int32_t>{700, 1500, 900, 2000}));
    EXPECT_FALSE(GeprueftSeitMarke());
}

TEST_F(Neuberechnen, AussenradiusAlleBahnenDesWerkzeugs)
{
    Waehle(3);
    RadiusHeimlich(800);
    PruefMarke();
    Eingeben(Daten().TextVorgAussenRad, QStringLiteral("1"));
    EXPECT_EQ(ModContCls::ClsWkz[3]->VorgEckeAbrunden, 1000);
    // Every path of the tool, its own settings and special pieces included.
    EXPECT_EQ(Radien(), (std::vector<int32_t>{800, 800, 800, 2000}));
    EXPECT_TRUE(GeprueftSeitMarke());
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

TEST_F(Neuberechnen, PruefungMeldetZuTiefeUndUngeeignetenTyp)
{
    Waehle(3);
    // Deeper than the 10 mm material: the checks report it and mark the
    // material height.
    Eingeben(Daten().TextVorgTiefe, QStringLiteral("12"));
    EXPECT_TRUE(Gemeldet(QStringLiteral("--- Tiefe größer als Materialhöhe ---")))
        << ModEingabe::Fehler.join(u'|').toStdString();
    EXPECT_EQ(ModContCls::CPrj->TestFelder.PrjGroesse[2], ModClass::enFeldFarbe::Gelb);
    Eingeben(Daten().TextVorgTiefe, QStringLiteral("3"));
    EXPECT_FALSE(Gemeldet(QStringLiteral("--- Tiefe größer als Materialhöhe ---")));
    EXPECT_EQ(ModContCls::CPrj->TestFelder.PrjGroesse[2], ModClass::enFeldFarbe::Weiss);

    // A drill on open lines is unsuitable.
    WaehleTag(4);
    Klick(Daten().CButWkzTyp);
    EXPECT_EQ(ModContCls::ClsWkz[3]->WkzTyp(), 4);
    // The finding says which paths a drill takes.
    EXPECT_TRUE(Gemeldet(QStringLiteral(" : Pfad 0 >> Bohrer : nimmt nur Punkt-Pfade (ein Punkt je Bohrloch)")))
        << ModEingabe::Fehler.join(u'|').toStdString();
    EXPECT_FALSE(Gemeldet(QStringLiteral(" : Pfad 3 >> Bohrer"))) << "line 3 has another tool";
}

TEST_F(Neuberechnen, SpitzenwinkelEinesBenutztenStichels)
{
    ModContCls::ClsWkz[4]->SetWkzTyp(2);
    ModContCls::ClsWkz[4]->SpitzenWinkel = 60;
    mPfade[3]->BerechneFrsBahn();
    Waehle(4);
    // A graver cuts as wide as its tip at the depth: a narrower tip angle
    // gives a narrower tool path.
    const int32_t vorher = BahnRadius(*mPfade[3]);
    PruefMarke();
    Eingeben(Daten().TextDatSpitzenWinkel, QStringLiteral("30"));
    EXPECT_LT(BahnRadius(*mPfade[3]), vorher);
    EXPECT_TRUE(GeprueftSeitMarke());
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

}
