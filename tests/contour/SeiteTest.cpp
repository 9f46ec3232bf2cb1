// The contour page: captions, display, tool-mode icons, flush ends,
// perforation, corners, line division and the buttons at its foot, through
// clicks on its canvases, field focus and keys.
#include "KonturUmgebung.h"

#include "core/Wertebereich.h"
#include "model/ClassWkz.h"

using namespace KonturTest;
using PfadTest::Punkte;

namespace {

class Seite : public KonturFixture {
protected:
    void SetUp() override
    {
        KonturFixture::SetUp();
        auto& w = Wkz(1);
        w.VorgEckeAbrunden = 2000;
        w.VorgEckeInnen = 1;
        w.VorgBuendig = 0;
        mPfad = Aktuell(1, {{0, 0}, {20000, 0}, {20000, 20000}, {0, 0}}, 1);
        mPfad->WkzFrsPos = 1;
        mPfad->mWkzBuendig = -1;
        mPfad->DatenAnzeigen(true);
        ModDiverses::PrjGeandert = false;
        ModDiverses::CfgGeandert = false;
    }

    std::vector<int32_t> Marken() const
    {
        std::vector<int32_t> r;
        for (int32_t i = 0; i < 9; ++i)
            if (mSeite->IcoKontur[size_t(i)] && mSeite->IcoKontur[size_t(i)]->Mark() == 1)
                r.push_back(i);
        return r;
    }

    std::shared_ptr<ModClass::ClassPfad> mPfad;
};

// ---- frame, captions, display ----

TEST_F(Seite, CaptionsInBothLanguages)
{
    struct Fall {
        int32_t spr;
        QStringList texte; // Lab 10, 11, 12, the group boxes, the three buttons
    };
    const Fall faelle[] = {
        {0,
         {"Tiefe", "Breite", "Max. Länge", "Zeigen/Fräspos.", "Bündig", "Perforation", "Ecken", "Linie Teilen",
          "Teilen", "Kopiere Daten", "Ändere Daten"}},
        {1,
         {"Depht", "Width", "Max. length", "Show/Milling Pos.", "Ends aligned", "Perforation", "Corners",
          "Lines divide", "Divide", "Copie data", "Change data"}},
    };
    for (const auto& f : faelle) {
        ModContCls::Cfg.Spr = f.spr;
        S().SpracheEinstellen();
        const QStringList ist{S().Lab[0]->text(),          S().Lab[1]->text(),
                              S().Lab[2]->text(),          S().GrpFrsPos->title(),
                              S().GrpBuendig->title(),     S().GrpPerfor->title(),
                              S().GrpEcken->title(),       S().GrpLinTeilen->title(),
                              S().ButLinienTeilen->Caption(), S().ButKopieren->Caption(),
                              S().ButAendern->Caption()};
        EXPECT_EQ(ist, f.texte) << f.spr;
    }
    EXPECT_EQ(ModEingabe::TxtPerfBreite,
              (QStringList{"50 %", "75 %", "100 %", "0.5 mm", "1.0 mm", "1.5 mm", "2.0 mm"}));
    EXPECT_FALSE(S().ButTest->isVisible());
    EXPECT_EQ(S().size(), QSize(125, 445));
    // The controls inside the group boxes stand at their page places.
    EXPECT_EQ(S().TextPerforTiefe->mapTo(&S(), QPoint(0, 0)), QPoint(60, 162));
    EXPECT_EQ(S().CIcoKontur[1]->mapTo(&S(), QPoint(0, 0)), QPoint(5, 281));
    EXPECT_EQ(S().CanvEckeAbrunden->parentWidget(), &S());
}

TEST_F(Seite, MaximumLengthShownAsPlainDigits)
{
    EXPECT_EQ(S().TextMaxLaenge->text(), QStringLiteral("10"));
    ModContCls::Cfg.MxL = 1000;
    S().DatenAnzeigen();
    EXPECT_EQ(S().TextMaxLaenge->text(), QStringLiteral("1000"));
    ModContCls::Cfg.MxL = 5000; // from a hand-edited settings file: shown as it is
    S().DatenAnzeigen();
    EXPECT_EQ(S().TextMaxLaenge->text(), QStringLiteral("5000"));
}

TEST_F(Seite, PathDisplayGatesTheGroupsAndFillsTheCornerValues)
{
    EXPECT_TRUE(S().GrpEcken->isEnabled());
    EXPECT_EQ(S().TextEckeAbrunden->text(), QStringLiteral("2.00"));
    EXPECT_TRUE(S().TextEckeAbrunden->font().italic());
    EXPECT_EQ(S().CanvEckeAbrunden->backdrop().pixel(1, 1), 0xFFFF0000u);
    EXPECT_EQ(S().IcoKontur[0]->IcoNr1, 24);
    EXPECT_EQ(S().IcoKontur[1]->IcoNr1, 26);
    mPfad->WkzFrsPos = 0;
    mPfad->mWkzEckeAbrunden = 0;
    mPfad->mWkzEckeInnen = 0;
    mPfad->DatenAnzeigen(true);
    EXPECT_FALSE(S().GrpEcken->isEnabled());
    EXPECT_TRUE(S().GrpPerfor->isEnabled());
    EXPECT_FALSE(S().TextEckeAbrunden->font().italic());
    EXPECT_EQ(S().IcoKontur[0]->IcoNr1, 23);
    EXPECT_EQ(S().IcoKontur[1]->IcoNr1, 25);
    // A circle: no perforation, flush ends or division; the markers stay
    // usable on the page itself.
    auto kreis = Aktuell(1, {{50000, 50000}}, 2);
    kreis->WkzFrsPos = 1;
    kreis->DatenAnzeigen(true);
    for (QGroupBox* g : {S().GrpPerfor, S().GrpBuendig, S().GrpLinTeilen})
        EXPECT_FALSE(g->isEnabled()) << g->title().toStdString();
    EXPECT_TRUE(S().GrpEcken->isEnabled());
    EXPECT_TRUE(S().CanvBuendigWkz->isEnabled());
}

TEST_F(Seite, ProjectDisplayAndCheckColourThePerforation)
{
    Prj().PerforTiefe = 1250;
    Prj().PerforBreite = 5;
    Prj().DatenAnzeigen();
    EXPECT_EQ(S().TextPerforTiefe->text(), QStringLiteral("1.25"));
    EXPECT_EQ(S().ButPerfBreite->Caption(), QStringLiteral("1.5 mm"));
    ModClass::TestFelderStruct f;
    f.PerforTiefe = ModClass::enFeldFarbe::Gelb;
    ModClass::TestFelderAnzeigen(f);
    EXPECT_EQ(S().TextPerforTiefe->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0));
    f.PerforTiefe = ModClass::enFeldFarbe::Unveraendert;
    ModClass::TestFelderAnzeigen(f);
    EXPECT_EQ(S().TextPerforTiefe->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0));
    f.PerforTiefe = ModClass::enFeldFarbe::Weiss;
    ModClass::TestFelderAnzeigen(f);
    EXPECT_EQ(S().TextPerforTiefe->palette().color(QPalette::Base), ModDiverses::ColWhite);
    // The check run judges the depth against the material height.
    Prj().GroesseZ = 1000;
    Prj().TesteProjekt();
    EXPECT_EQ(S().TextPerforTiefe->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0));
    Prj().GroesseZ = 2000;
    Prj().TesteProjekt();
    EXPECT_EQ(S().TextPerforTiefe->palette().color(QPalette::Base), ModDiverses::ColWhite);
}

// ---- tool-mode icons and flush ends ----

TEST_F(Seite, IconsMarkTheirGroupAndChooseTheToolMode)
{
    struct Fall {
        int32_t icon;
        std::vector<int32_t> marken;
        int64_t modus;
    };
    const Fall faelle[] = {
        {8, {3, 8}, 13}, {3, {3, 8}, 13}, {1, {0, 1}, 19}, {0, {0, 1}, 19},
        {4, {4}, 12},    {4, {4}, 12},    {7, {7}, 19},
    };
    for (const auto& f : faelle) {
        S().ButAendern->setEnabled(true);
        Klick(S().CIcoKontur[size_t(f.icon)]);
        EXPECT_EQ(Marken(), f.marken) << f.icon;
        EXPECT_EQ(ModDiverses::ZeichFkt, f.modus) << f.icon;
        EXPECT_FALSE(S().ButAendern->Enabled()) << f.icon;
    }
    S().setIndexButKontur(-1);
    EXPECT_TRUE(Marken().empty());
    EXPECT_EQ(ModDiverses::ZeichFkt, 0);
}

TEST_F(Seite, FlushIconsStoreThePathsOwnValue)
{
    auto p = Aktuell(1, {{0, 0}, {30000, 0}}, 0);
    p->mWkzBuendig = -1;
    p->DatenAnzeigen(true);
    EXPECT_EQ(S().IcoBuendig[0]->Mark(), 1);
    ModDiverses::PrjGeandert = false;
    Klick(S().CIcoKontur[4]);
    // The value it already has: only the flush tool is chosen.
    Klick(S().CIcoBuendig[0]);
    EXPECT_EQ(p->mWkzBuendig, -1);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_TRUE(Marken().empty());
    EXPECT_EQ(ModDiverses::ZeichFkt, 18);
    // The other value is stored as the path's own.
    S().ButAendern->setEnabled(true);
    Klick(S().CIcoBuendig[1]);
    EXPECT_EQ(p->mWkzBuendig, 1);
    EXPECT_EQ(S().IcoBuendig[1]->Mark(), 1);
    EXPECT_EQ(S().IcoBuendig[0]->Mark(), 0);
    EXPECT_EQ(S().CanvBuendigWkz->backdrop().pixel(1, 1), 0xFF0000FFu);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_FALSE(S().ButAendern->Enabled());
    EXPECT_EQ(ModDiverses::ZeichFkt, 18);
    EXPECT_TRUE(mMeldungen.empty());
}

TEST_F(Seite, FlushMarkerFollowsTheToolOrKeepsItsValue)
{
    auto p = Aktuell(1, {{0, 0}, {30000, 0}}, 0);
    Wkz(1).VorgBuendig = 1;
    p->mWkzBuendig = 0;
    ModDiverses::ZeichFkt = 12;
    Klick(S().CanvBuendigWkz);
    EXPECT_EQ(p->mWkzBuendig, -1);
    EXPECT_EQ(p->WkzBuendig(), 1);
    EXPECT_EQ(S().CanvBuendigWkz->backdrop().pixel(1, 1), 0xFFFF0000u);
    EXPECT_EQ(S().IcoBuendig[1]->Mark(), 1);
    ModDiverses::PrjGeandert = false;
    Klick(S().CanvBuendigWkz);
    EXPECT_EQ(p->mWkzBuendig, 1) << "the tool's value copied";
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(ModDiverses::ZeichFkt, 12) << "the tool mode stays";
}

TEST_F(Seite, ClosedPathStoresAFlushValueButMarksNone)
{
    Klick(S().CIcoBuendig[1]);
    EXPECT_EQ(mPfad->mWkzBuendig, 1);
    EXPECT_EQ(S().IcoBuendig[0]->Mark(), 0);
    EXPECT_EQ(S().IcoBuendig[1]->Mark(), 0);
}

TEST_F(Seite, ReversalSearchZoomsToThePathThatTurnsBack)
{
    auto gerade = Aktuell(1, {{0, 0}, {10000, 0}, {20000, 0}}, 0);
    const auto vorher = *mZ->CDimFenster;
    S().ButTest->click();
    EXPECT_EQ(mZ->CDimFenster->Links, vorher.Links) << "no path turns back";
    auto zurueck = Aktuell(1, {{40000, 40000}, {60000, 40000}, {50000, 40000}}, 0);
    S().ButTest->click();
    EXPECT_LT(mZ->CDimFenster->Links, 40000);
    EXPECT_GT(mZ->CDimFenster->Links, 38000);
    EXPECT_GT(mZ->CDimFenster->Rechts, 60000);
    EXPECT_LT(mZ->CDimFenster->Rechts, 62000);
}

// ---- perforation ----

TEST_F(Seite, PerforationWidthMenu)
{
    S().ButAendern->setEnabled(true);
    mWahl = 2;
    Klick(S().CButPerfBreite);
    ASSERT_EQ(mPopups.size(), 1u);
    QStringList texte;
    for (const auto& e : mPopups[0].Eintraege) {
        texte << e.Text;
        EXPECT_FALSE(e.Haken);
    }
    EXPECT_EQ(texte, (QStringList{"50 %", "75 %", "100 %", "-", "0.5 mm", "1.0 mm", "1.5 mm", "2.0 mm"}));
    EXPECT_EQ(Prj().PerforBreite, 2);
    EXPECT_EQ(ModContCls::Cfg.PBr, 2);
    EXPECT_EQ(S().ButPerfBreite->Caption(), QStringLiteral("100 %"));
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_TRUE(ModDiverses::CfgGeandert);
    EXPECT_FALSE(S().ButAendern->Enabled());
    // Closed without a choice: nothing changes, the change button stays off.
    ModDiverses::PrjGeandert = false;
    S().ButAendern->setEnabled(true);
    mWahl.reset();
    Klick(S().CButPerfBreite);
    EXPECT_EQ(Prj().PerforBreite, 2);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_FALSE(S().ButAendern->Enabled());
}

TEST_F(Seite, PerforationDepthEntries)
{
    struct Fall {
        const char* text;
        int32_t ergebnis;
        bool geaendert;
    };
    const Fall faelle[] = {
        {"+0.5", 1500, true},
        // Held within the depth's one range, which the import and the
        // project file hold it in: no bridge above the material's top.
        {"-1.5", 0, true},
        {"-50", 0, true},
        {"2500", ModBereich::PerforTiefe.Max, true},
        {"1", 1000, false},              // the present value
        {"99999999", 1000, false},       // beyond 32 bits: nothing
        {"abc", 1000, false},
    };
    for (const auto& f : faelle) {
        Prj().PerforTiefe = 1000;
        ModDiverses::PrjGeandert = false;
        S().ButAendern->setEnabled(true);
        Eingabe(S().TextPerforTiefe, QString::fromUtf8(f.text));
        EXPECT_EQ(Prj().PerforTiefe, f.ergebnis) << f.text;
        EXPECT_EQ(bool(ModDiverses::PrjGeandert), f.geaendert) << f.text;
        EXPECT_FALSE(S().ButAendern->Enabled()) << "the focus turned it off";
        if (!f.geaendert) {
            EXPECT_EQ(S().TextPerforTiefe->text(), QStringLiteral("1.00")) << "the stored depth shown again";
        }
    }
    EXPECT_TRUE(mMeldungen.empty());
}

TEST_F(Seite, FieldKeys)
{
    Prj().PerforTiefe = 1000;
    Prj().DatenAnzeigen();
    ASSERT_TRUE(Fokus(S().TextPerforTiefe));
    EXPECT_TRUE(ModDiverses::KeyFokus);
    Taste(S().TextPerforTiefe, Qt::Key_Plus, QStringLiteral("+"));
    EXPECT_EQ(S().TextPerforTiefe->text(), QStringLiteral("+"));
    EXPECT_EQ(S().TextPerforTiefe->cursorPosition(), 1);
    S().TextPerforTiefe->setText(QStringLiteral("+1"));
    // Return commits and keeps the focus.
    Taste(S().TextPerforTiefe, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Prj().PerforTiefe, 2000);
    EXPECT_TRUE(S().TextPerforTiefe->hasFocus());
    // Escape commits and shows the stored value.
    S().TextPerforTiefe->setText(QStringLiteral("xyz"));
    Taste(S().TextPerforTiefe, Qt::Key_Escape, QString(QChar(27)));
    EXPECT_FALSE(S().TextPerforTiefe->hasFocus());
    EXPECT_FALSE(ModDiverses::KeyFokus);
    EXPECT_EQ(S().TextPerforTiefe->text(), QStringLiteral("2.00"));
    EXPECT_EQ(S().TextPerforTiefe->contextMenuPolicy(), Qt::NoContextMenu);
}

// ---- corners ----

TEST_F(Seite, CornerRoundingEntriesReportStoredValues)
{
    struct Fall {
        int32_t vorher;       // stored before
        const char* text;     // nullptr: leave the field unedited
        int32_t nachher;      // stored after
    };
    const Fall faelle[] = {
        {-1, nullptr, -1}, // follows the tool (2 mm): no change, equal report
        {-1, "2", -1},     // equal to the effective radius: nothing stored
        {-1, "3", 3000},
        {-1, "0", 0},      // 0 stays 0, not the tool's value
        {3000, "3", 3000},
        {1000, "-1.0015", -1}, // a relative entry ending at -1 follows the tool again
        {1000, "99999999", 1000},
    };
    for (const auto& f : faelle) {
        mPfad->mWkzEckeAbrunden = f.vorher;
        mPfad->DatenAnzeigen(true);
        mMeldungen.clear();
        ASSERT_TRUE(Fokus(S().TextEckeAbrunden));
        if (f.text)
            S().TextEckeAbrunden->setText(QString::fromUtf8(f.text));
        S().TextEckeAbrunden->clearFocus();
        EXPECT_EQ(mPfad->mWkzEckeAbrunden, f.nachher) << f.vorher << " " << (f.text ? f.text : "-");
        EXPECT_EQ(mMeldungen, (std::vector<Meldung>{{9, f.vorher, f.nachher}}))
            << f.vorher << " " << (f.text ? f.text : "-");
    }
}

TEST_F(Seite, CornerMarkerTogglesBetweenToolAndOwnRadius)
{
    mPfad->mWkzEckeAbrunden = 3000;
    Klick(S().CanvEckeAbrunden);
    EXPECT_EQ(mPfad->mWkzEckeAbrunden, -1);
    EXPECT_TRUE(S().TextEckeAbrunden->font().italic());
    Klick(S().CanvEckeAbrunden);
    EXPECT_EQ(mPfad->mWkzEckeAbrunden, 2000);
    EXPECT_EQ(mMeldungen, (std::vector<Meldung>{{9, 3000, -1}, {9, -1, 2000}}));
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

TEST_F(Seite, InnerCornerMenu)
{
    struct Fall {
        int32_t spr, vorg;
        QStringList texte;
    };
    const Fall faelle[] = {
        {0, 1, {"Wkz.Ein", "Immer Aus", "Immer Ein"}},
        {1, 0, {"Tool Off", "Always Off", "Always On"}},
    };
    for (const auto& f : faelle) {
        ModContCls::Cfg.Spr = f.spr;
        ModEingabe::SpracheText();
        Wkz(1).VorgEckeInnen = f.vorg;
        mPopups.clear();
        Klick(S().CButEckeInnen);
        ASSERT_EQ(mPopups.size(), 1u);
        QStringList texte;
        for (const auto& e : mPopups[0].Eintraege)
            texte << e.Text;
        EXPECT_EQ(texte, f.texte);
        EXPECT_TRUE(mPopups[0].Eintraege[0].Haken) << "the tool's choice is stored";
    }
    ModContCls::Cfg.Spr = 0;
    ModEingabe::SpracheText();
    Wkz(1).VorgEckeInnen = 0;
    mMeldungen.clear();
    mWahl = 2;
    Klick(S().CButEckeInnen);
    EXPECT_EQ(mPfad->mWkzEckeInnen, 1);
    EXPECT_EQ(S().ButEckeInnen->Caption(), QStringLiteral("Immer Ein "));
    EXPECT_EQ(mMeldungen, (std::vector<Meldung>{{10, -1, 1}}));
    // The marked item again, and a menu closed without a choice: equal reports.
    Klick(S().CButEckeInnen);
    EXPECT_TRUE(mPopups.back().Eintraege[2].Haken);
    mWahl.reset();
    Klick(S().CButEckeInnen);
    EXPECT_EQ(mMeldungen, (std::vector<Meldung>{{10, -1, 1}, {10, 1, 1}, {10, 1, 1}}));
}

// ---- line division ----

TEST_F(Seite, MaximumLengthIsClampedAndOnlyAChangeIsStored)
{
    struct Fall {
        const char* text;
        int32_t mxl;
        bool geaendert;
    };
    const Fall faelle[] = {{"0", 1, true},  {"2500", 1000, true}, {"-5", 1, true},
                           {"10", 10, false}, {"abc", 10, false}, {"25", 25, true}};
    for (const auto& f : faelle) {
        ModContCls::Cfg.MxL = 10;
        ModDiverses::CfgGeandert = false;
        Klick(S().CIcoKontur[4]);
        Eingabe(S().TextMaxLaenge, QString::fromUtf8(f.text));
        EXPECT_EQ(ModContCls::Cfg.MxL, f.mxl) << f.text;
        EXPECT_EQ(bool(ModDiverses::CfgGeandert), f.geaendert) << f.text;
        EXPECT_EQ(S().TextMaxLaenge->text(), QString::number(f.mxl)) << "the stored length shown";
        EXPECT_TRUE(Marken().empty()) << "the field's focus unmarks the icons";
        EXPECT_EQ(ModDiverses::ZeichFkt, 0);
    }
}

TEST_F(Seite, DivisionMenuDividesOnePathTheProjectOrOneTool)
{
    ModContCls::Cfg.MxL = 10;
    auto a = Aktuell(1, {{0, 0}, {25000, 0}}, 0);
    auto b = Aktuell(2, {{0, 10000}, {10001, 10000}}, 0);
    auto c = Aktuell(2, {{0, 20000}, {10000, 20000}}, 0);
    ModContCls::CAktPfad = a;
    Wkz(1).Verwendet = true;
    Wkz(2).Verwendet = true;
    Wkz(3).Verwendet = false;

    // Closed without a choice: nothing divided, the icons stay unmarked.
    Klick(S().CIcoKontur[7]);
    Klick(S().CButLinienTeilen);
    ASSERT_EQ(mPopups.size(), 1u);
    std::vector<std::pair<QString, std::optional<int32_t>>> eintraege;
    for (const auto& e : mPopups[0].Eintraege)
        eintraege.emplace_back(e.Text, e.Tag);
    ASSERT_EQ(eintraege.size(), 7u);
    EXPECT_EQ(eintraege[0].first, QStringLiteral("Nur beim aktuellen Pfad"));
    EXPECT_EQ(eintraege[1].first, QStringLiteral("-"));
    EXPECT_EQ(eintraege[2].second, -2);
    EXPECT_EQ(eintraege[4].first, QStringLiteral("Nur bei Werkzeug ..."));
    EXPECT_FALSE(mPopups[0].Eintraege[4].Enabled);
    EXPECT_EQ(eintraege[5], std::make_pair(Wkz(1).Name(), std::optional<int32_t>(1)));
    EXPECT_EQ(eintraege[6], std::make_pair(Wkz(2).Name(), std::optional<int32_t>(2)));
    EXPECT_EQ(a->CVec.size(), 2u);
    EXPECT_TRUE(Marken().empty());
    EXPECT_EQ(ModDiverses::ZeichFkt, 0);

    // Tool 2 only: b is cut, c (exactly 10 mm) stays whole, a is not touched.
    mWahl = 2;
    Klick(S().CButLinienTeilen);
    EXPECT_EQ(Punkte(*b), (std::vector<Punkt>{{0, 10000}, {4999, 10000}, {10001, 10000}}));
    EXPECT_EQ(c->CVec.size(), 2u);
    EXPECT_EQ(a->CVec.size(), 2u);
    // The current path.
    mWahl = -1;
    Klick(S().CButLinienTeilen);
    EXPECT_EQ(Punkte(*a), (std::vector<Punkt>{{0, 0}, {8332, 0}, {16665, 0}, {25000, 0}}));
    // The whole project.
    mPfad->CVec.back()->X = 0;
    const size_t vorher = mPfad->CVec.size();
    mWahl = -2;
    Klick(S().CButLinienTeilen);
    EXPECT_GT(mPfad->CVec.size(), vorher);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_TRUE(mMeldungen.empty());
}

// ---- copy, change, group ----

TEST_F(Seite, CopyAndChangeButtonsTurnTheChangeButtonOff)
{
    QStringList rufe;
    Kavel::Seiten::Hooks.Kopieren.AnzeigenAktDaten = [&] { rufe << "Kopieren"; };
    Kavel::Seiten::Hooks.Kopieren.AendernAutom = [&] { rufe << "Aendern"; };
    S().ButAendern->setEnabled(true);
    Klick(S().CButKopieren);
    EXPECT_FALSE(S().ButAendern->Enabled());
    S().ButAendern->setEnabled(true);
    Klick(S().CButAendern);
    EXPECT_FALSE(S().ButAendern->Enabled());
    EXPECT_EQ(rufe, (QStringList{"Kopieren", "Aendern"}));
    // A disabled change button takes no click.
    Klick(S().CButAendern);
    EXPECT_EQ(rufe.size(), 2);
    // The copy page's report switches it.
    Kavel::Seiten::Rufen(Kavel::Seiten::Hooks.Pfad.KonturButAendernEnable, true);
    EXPECT_TRUE(S().ButAendern->Enabled());
}

TEST_F(Seite, PageLeavesItsHooksWhenItGoes)
{
    ASSERT_TRUE(Kavel::Seiten::Hooks.Pfad.IndexButKontur);
    ASSERT_TRUE(mZeich->FktFraesPosSetzen);
    mSeite.reset();
    EXPECT_FALSE(Kavel::Seiten::Hooks.Pfad.IndexButKontur);
    EXPECT_FALSE(Kavel::Seiten::Hooks.Pfad.KonturSprache);
    EXPECT_FALSE(ModClass::PfadSeiten.BuendigAnzeigen);
    EXPECT_FALSE(ModClass::TestFelderSeiten.Kontur);
    EXPECT_FALSE(mZeich->FktFraesPosSetzen);
    EXPECT_FALSE(mZeich->FktPerforierung);
    EXPECT_FALSE(mZeich->FktBuendig);
    EXPECT_EQ(ModContCls::ContKontur, nullptr);
    // The displays still run without the page.
    mPfad->DatenAnzeigen(true);
    Prj().DatenAnzeigen();
}

}
