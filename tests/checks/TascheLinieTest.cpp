// In the started main window: a pocket of any kind, and a filled text, that
// clears to the cutter's centre on a line left "Auf der Linie" is a finding
// as soon as its kind is chosen; "Fräsen" stays shut, and the finding leads
// to the page where that line's side is set.
#include "menus/MenuUmgebung.h"

#include "model/PfadTestHilfe.h"
#include "common/FehlerListeBild.h"
#include "common/FraesWerkzeug.h"

#include "pages/edit/Container_Text.h"
#include "app/Kavel.h"
#include "app/KavelSeiten.h"
#include "machine/ClassMaschine.h"
#include "model/ClassMinMax.h"
#include "model/ClassWkz.h"
#include "pages/edit/Container_Daten.h"
#include "pages/edit/Container_TextDaten.h"
#include "pages/edit/Container_TextWkz.h"
#include "text/ClassFont.h"
#include "text/ClassText.h"

#include <QDir>
#include <QFile>

using namespace MenuTest;

namespace {

constexpr int32_t Linie = 0;
constexpr int32_t Innen = 2;
constexpr int32_t Aussen = 3;
constexpr int32_t Ohne = 4; // the path is not drawn

class TascheLinie : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        // The outline font is found when the window starts.
        ASSERT_TRUE(QDir().mkpath(mProg + "/Font"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KAVEL_SOURCE_DIR "/Font/Outline.kvf"), mProg + "/Font/Outline.kvf"));
        mMenu = &MitProjektdatei();
        mPrj = ModContCls::CPrj;
        mPrj->ClsGrp[0]->GrpName = QStringLiteral("A");
        ModContCls::CMas->VerfahrWegMax = {1000000, 1000000, 200000};
        // No board: "Fräsen" opens once nothing is found.
        ModDiverses::Demo = true;
        // A 3 mm cutter, 2 mm deep.
        TestHilfe::FraesWerkzeug(1)->VorgTiefe = 2000;
        mPrj->SetGroesseX(100000);
        mPrj->SetGroesseY(100000);
        mPrj->GroesseZ = 10000;
    }

    // A square from `von` to `bis` mm milled with the cutter on the side
    // given: on the line, or the side whose tool-centre line lies inside or
    // outside the drawn one.
    std::shared_ptr<ModClass::ClassPfad> Quadrat(int32_t von, int32_t bis, int32_t seite)
    {
        von *= 1000;
        bis *= 1000;
        auto p = PfadTest::ProjektPfad(*mPrj, 0, 1, {{von, von}, {bis, von}, {bis, bis}, {von, bis}, {von, von}}, 1);
        p->WkzFrsPos = 0;
        if (seite != Linie)
            for (int32_t s : {-1, 1}) {
                p->WkzFrsPos = s;
                p->BerechneFrsBahn();
                if ((p->CDimFrsPfad->Links > von) == (seite == Innen))
                    break;
            }
        return p;
    }

    Container_Menu* mMenu = nullptr;
    std::shared_ptr<ModClass::ClassPrj> mPrj;
};

// Which finding each line left on the line gives, for the pocket's own line
// and for an island inside it and one inside that island: the side named is
// the one that keeps the drawing (a kept island outside, a cleared one
// inside). "Vertieft" clears only inside its islands, so its own line is
// none; nor is an island inside a kept island of "Mit Inseln".
TEST_F(TascheLinie, APocketOfEveryKindOnTheLineIsNamedAndLeadsToItsSide)
{
    const QString kopf = QStringLiteral(",\t--- Tasche auf der Linie ---");
    const auto befund = [](int32_t pfad, bool innen) {
        return QStringLiteral("H1 B1 P1,G0 P%1\tA : Pfad %1 >> Fräspos. : %2")
            .arg(pfad)
            .arg(innen ? QStringLiteral("Innen") : QStringLiteral("Außen"));
    };
    struct Fall {
        const char* name;
        int32_t art;                  // the pocket kind chosen for path 0
        int32_t tasche, insel, kern;  // sides of path 0, of 1 inside it and of 2 inside 1
        std::vector<std::pair<int32_t, bool>> befunde; // path, inside
    };
    const Fall faelle[] = {
        {"complete", 1, Linie, Aussen, Ohne, {{0, true}}},
        {"complete, inside", 1, Innen, Linie, Ohne, {}},
        {"with islands, the pocket", 2, Linie, Aussen, Ohne, {{0, true}}},
        {"with islands, the island", 2, Innen, Linie, Ohne, {{1, false}}},
        {"with islands, inside a kept island", 2, Innen, Aussen, Linie, {}},
        {"raised, the pocket", 3, Linie, Aussen, Innen, {{0, true}}},
        {"raised, the island and its core", 3, Innen, Linie, Linie, {{1, false}, {2, true}}},
        {"raised, every side chosen", 3, Innen, Aussen, Innen, {}},
        {"deepened, the pocket", 4, Linie, Innen, Ohne, {}},
        {"deepened, the island and its core", 4, Innen, Linie, Linie, {{1, true}, {2, false}}},
        {"helix, the pocket", 5, Linie, Linie, Ohne, {{0, true}}},
        {"helix, inside", 5, Innen, Linie, Ohne, {}},
    };
    auto* k = Kavel::Instanz();
    ASSERT_TRUE(k && ModContCls::ContDaten && ModContCls::ContBearb && ModContCls::ContPfadMenu);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        mPrj->ClsPfad.clear();
        const auto tasche = Quadrat(10, 90, f.tasche);
        Quadrat(30, 70, f.insel);
        if (f.kern != Ohne)
            Quadrat(40, 60, f.kern);
        ModContCls::CAktPfad = tasche;
        mPrj->Refresh();
        ModClass::PrjTesten();
        ASSERT_TRUE(ModEingabe::Fehler.isEmpty()) << ModEingabe::Fehler.join(u'|').toStdString();

        // The kind chosen on the path's data page; "Spirale" is not offered
        // there, it comes with a project file.
        mMenu->setIndexButMenu(1);
        ModContCls::ContBearb->setIndexBearbMenu(1);
        Kavel::Seiten::PfadMenu(0);
        if (f.art == 5) {
            tasche->Tasche = 5;
            mPrj->DatenAenderungMitWkz(true);
        } else {
            WaehleTag(f.art);
            Klick(ModContCls::ContDaten->CButTascheAuswahl);
        }
        ASSERT_EQ(tasche->Tasche, f.art);

        QStringList soll;
        for (const auto& [pfad, innen] : f.befunde)
            soll << befund(pfad, innen);
        if (!soll.isEmpty())
            soll.prepend(kopf);
        EXPECT_EQ(ModEingabe::Fehler, soll) << ModEingabe::Fehler.join(u'|').toStdString();
        EXPECT_EQ(k->ButFehler->Enabled(), !soll.isEmpty());
        EXPECT_EQ(mMenu->ButMenu[3]->Enabled(), soll.isEmpty()) << "\"Fräsen\" shut while a line is named";
        if (soll.isEmpty())
            continue;
        if (f.art == 3)
            BildPruefung::FehlerListeBild(*mFenster, QStringLiteral("TascheLinie_%1.png").arg(f.befunde.size()));

        // The first finding, chosen on the error button, opens the contour
        // page of the path it names.
        mMenu->setIndexButMenu(0);
        WaehleText(soll[1].section(u'\t', 1));
        k->CButFehler_MouseUp();
        EXPECT_EQ(k->PageMenu->currentIndex(), 1);
        EXPECT_EQ(ModContCls::ContBearb->IndexBearbMenu(), 1);
        EXPECT_EQ(ModContCls::ContPfadMenu->IndexPfadMenu(), 1);
        ASSERT_TRUE(ModContCls::CAktPfad);
        EXPECT_EQ(ModContCls::CAktPfad->PfadNr, f.befunde.front().first);
    }
}

// An outline font's "O" filled is a glyph pocket with its inner ring as an
// island: on its strokes it is named, and the finding leads to the text's
// tool page, where "Innen" mends it.
TEST_F(TascheLinie, AFilledTextOnItsStrokesIsNamedAndLeadsToItsSide)
{
    auto* k = Kavel::Instanz();
    ASSERT_TRUE(k);
    mPrj->ClsPfad.clear();
    Kavel::Seiten::HauptMenu(1);
    Kavel::Seiten::BearbMenu(3);
    auto* daten = ModContCls::ContTextDaten;
    auto* wkz = ModContCls::ContTextWkz;
    ASSERT_TRUE(daten && wkz && ModContCls::ContText);
    Klick(daten->CButNeu);
    const auto t = ModContCls::CAktText;
    ASSERT_TRUE(t);
    t->Txt = QStringLiteral("O");
    t->SetFontName(QStringLiteral("Outline"));
    ASSERT_TRUE(t->CFont);
    t->Hoehe = 30000;
    t->Pos = {20000, 20000};
    t->SetWkzNr(1);
    t->WkzFrsPos = 0;
    Kavel::Seiten::Rufen(Kavel::Seiten::Hooks.WerkzZiel.TextNeuBerechnen);
    ASSERT_TRUE(ModEingabe::Fehler.isEmpty()) << "engraved on its strokes: " << ModEingabe::Fehler.join(u'|').toStdString();

    // Filled on the text's data page.
    Klick(daten->CIcoGefuellt[1]);
    ASSERT_EQ(t->Gefuellt, 1);
    ASSERT_TRUE(std::any_of(t->ClsPfad.begin(), t->ClsPfad.end(), [](const auto& s) { return s->CTasche != nullptr; }));
    const QString eintrag = QStringLiteral("Text : O >> Fräspos. : Innen");
    EXPECT_EQ(ModEingabe::Fehler,
              (QStringList{QStringLiteral(",\t--- Tasche auf der Linie ---"), "H1 B3 T1,T0\t" + eintrag}));
    EXPECT_TRUE(k->ButFehler->Enabled());
    EXPECT_FALSE(mMenu->ButMenu[3]->Enabled());
    BildPruefung::FehlerListeBild(*mFenster, QStringLiteral("TascheLinie_Text.png"));

    // The finding opens the text's tool page; inside its letters it is gone.
    ModContCls::ContText->setIndexButTextMenu(0);
    WaehleText(eintrag);
    k->CButFehler_MouseUp();
    EXPECT_EQ(k->PageMenu->currentIndex(), 1);
    EXPECT_EQ(ModContCls::ContBearb->IndexBearbMenu(), 3);
    EXPECT_EQ(ModContCls::ContText->PageText->currentIndex(), 1);
    Klick(wkz->CIcoFrsPos[0]);
    ASSERT_EQ(t->WkzFrsPos, -1);
    EXPECT_TRUE(ModEingabe::Fehler.isEmpty()) << ModEingabe::Fehler.join(u'|').toStdString();
    EXPECT_TRUE(mMenu->ButMenu[3]->Enabled());
}

}
