// The main-menu switch, with the later pages missing (their hooks empty) and
// with stand-ins that record what the switch asks of them.
#include "MenuUmgebung.h"

#include "core/ModEingabe.h"
#include "pages/milling/Container_Fraesen.h"
#include "pages/milling/Container_FrsAuswahl.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"

#include <QRegularExpression>
#include <QTimer>

using namespace MenuTest;

namespace {

class Wechsel : public MenuFixture {
protected:
    // Every page the switch calls records its calls as "Name" or "Name(arg)".
    void SeitenEinrichten()
    {
        auto& h = Kavel::Seiten::Hooks;
        auto ruf = [this](const char* name) { return [this, name] { mRuf << QString::fromLatin1(name); }; };
        auto rufInt = [this](const char* name) {
            return [this, name](int32_t n) { mRuf << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(n); };
        };
        auto rufBool = [this](const char* name) {
            return [this, name](bool b) {
                mRuf << QStringLiteral("%1(%2)").arg(QLatin1String(name), b ? QStringLiteral("1") : QStringLiteral("0"));
            };
        };
        h.Datei.DateiEinsort = [this](const QString& pfad, const QString& name, bool anh) {
            mRuf << QStringLiteral("DateiEinsort(%1%2,%3)").arg(pfad, name).arg(anh);
        };
        h.Datei.KopiereFortschrittAnz = [this](int32_t m, const QString& t) {
            mRuf << QStringLiteral("KopiereFortschrittAnz(%1%2)").arg(m).arg(t);
        };
        h.Datei.DatenAnzeigen = ruf("DateiAnzeigen");
        h.Fraesen.ThreadStoppen = [this] {
            mRuf << QStringLiteral("ThreadStoppen(%1)").arg(ModMaschine::F_Status);
        };
        h.Fraesen.FrsModus = rufInt("FrsModus");
        h.Fraesen.Init = ruf("FraesenInit");
        h.Fraesen.AlleFrsBahnenBerechnen = ruf("AlleFrsBahnenBerechnen");
        h.FrsMenu.HomingEnable = rufBool("HomingEnable");
        h.TeachIn.PanelNeu = rufInt("PanelNeu");
        h.TeachIn.TeachBereichBerechnen = rufBool("TeachBereichBerechnen");
        h.TeachIn.TimerKeyTeach = rufBool("TimerKeyTeach");
        h.Werkz.UebernehmenButEnable = rufBool("UebernehmenButEnable");
        h.Werkz.UebernehmenSetzen = rufInt("UebernehmenSetzen");
        h.Werkz.UebernehmenLesen = [this] { return mUebernehmen; };
        h.Werkz.WkzAuswahl = rufInt("WkzAuswahl");
        h.Maschine.IndexButFreigabe = rufInt("IndexButFreigabe");
        h.Maschine.RiegelEingabe = rufBool("RiegelEingabe");
        h.Maschine.TimerMaschTicker = rufBool("Ticker");
        h.Nutzen.Init = ruf("NutzenInit");
        h.Bearb.IndexButTextMenu = rufInt("IndexButTextMenu");
        auto& ps = ModClass::PrjSeiten;
        ps.GHDatenAnzeigen = rufBool("GHDatenAnzeigen");
        ps.MensDatenAnzeigen = ruf("MensDatenAnzeigen");
        ps.GHWkzNr = [] { return 7; };
        ps.MensWkzNr = [] { return 9; };
    }

    // The recorded calls that match, in order.
    QStringList Rufe(const QString& muster) const { return mRuf.filter(QRegularExpression(muster)); }

    QStringList mRuf;
    int32_t mUebernehmen = 0;
};

TEST_F(Wechsel, FirstSwitchLeavesTheFilePage)
{
    Container_Menu& m = MitProjektdatei();
    SeitenEinrichten();
    EXPECT_EQ(m.LetztMenu, 0);
    m.setIndexButMenu(4);
    EXPECT_EQ(Rufe("DateiEinsort|KopiereFortschrittAnz"),
              (QStringList{"DateiEinsort(" + mWurzel + "/PRJ/Teil,0)", "KopiereFortschrittAnz(-2)"}));
    mRuf.clear();
    m.setIndexButMenu(2);
    EXPECT_TRUE(Rufe("DateiEinsort").isEmpty());
    EXPECT_EQ(m.LetztMenu, 2);
}

TEST_F(Wechsel, MarkMovesFromButtonToButton)
{
    Container_Menu& m = MitProjektdatei();
    ModContCls::CPrj->HatSpezFkt = 1;
    m.setIndexButMenu(2);
    EXPECT_EQ(Farbe(m.CButMenu[2]), Gewaehlt);
    EXPECT_EQ(Farbe(m.CButMenu[0]), Normal);
    // Directly to the fret board: the special button is marked.
    m.setIndexButMenu(8);
    EXPECT_EQ(m.IndexButMenu(), 8);
    EXPECT_EQ(Farbe(m.CButMenu[6]), Gewaehlt);
    EXPECT_EQ(Farbe(m.CButMenu[2]), Normal);
    EXPECT_EQ(m.LetztMenu, 8);
    m.setIndexButMenu(1);
    EXPECT_EQ(Farbe(m.CButMenu[6]), Normal);
    EXPECT_EQ(Farbe(m.CButMenu[1]), Gewaehlt);
}

TEST_F(Wechsel, IndexOutsideTheMenusChangesNothing)
{
    Container_Menu& m = MitProjektdatei();
    m.setIndexButMenu(5);
    SeitenEinrichten();
    ModDiverses::CfgGeandert = true;
    for (int32_t v : {-1, 7, 10, 11, 42}) {
        m.setIndexButMenu(v);
        EXPECT_EQ(m.IndexButMenu(), 5) << v;
        EXPECT_EQ(m.LetztMenu, 5) << v;
    }
    EXPECT_TRUE(mRuf.isEmpty());
    EXPECT_TRUE(ModDiverses::CfgGeandert) << "nothing was saved";
}

TEST_F(Wechsel, EverySwitchStopsThePagesAndSaves)
{
    Container_Menu& m = MitProjektdatei();
    SeitenEinrichten();
    ModContCls::ContZeich->TimerESC->start();
    ModDiverses::CfgGeandert = true;
    m.setIndexButMenu(4);
    EXPECT_FALSE(ModContCls::ContZeich->TimerESC->isActive());
    EXPECT_EQ(Rufe("FrsModus|TimerKeyTeach|IndexButFreigabe"),
              (QStringList{"FrsModus(0)", "TimerKeyTeach(0)", "IndexButFreigabe(0)"}));
    EXPECT_FALSE(ModDiverses::CfgGeandert);
}

// A run owns the machine from its start to its end: no switch (a menu
// button, a finding, the path browser) leaves the milling page meanwhile, and
// nothing enables the menu, Info or View before the run's end does.
TEST_F(Wechsel, ARunKeepsTheMillingPageUntilItEnds)
{
    Container_Menu& m = MitProjektdatei();
    m.setIndexButMenu(3);
    SeitenEinrichten();
    ModMaschine::F_Status = 3; // waiting for the start after a tool change
    ModDiverses::LaufAktiv(true);
    m.setHauptMenuEnable(false);
    mRuf.clear();
    for (int32_t v : {0, 1, 2, 4, 5, 6, 8, 9})
        m.setIndexButMenu(v);
    EXPECT_EQ(m.IndexButMenu(), 3);
    EXPECT_EQ(Rufe("ThreadStoppen|FrsModus"), QStringList{});
    EXPECT_EQ(ModMaschine::F_Status, 3);
    // A connection test ends by enabling the menu: not during a run.
    m.setHauptMenuEnable(true);
    for (size_t i = 0; i < 7; ++i)
        EXPECT_FALSE(m.ButMenu[i]->Enabled()) << i;
    EXPECT_FALSE(m.ButInfo->Enabled());
    EXPECT_FALSE(m.ButAnsicht->Enabled());

    // Once the run has ended, leaving the page stops the stepping; re-entering
    // the milling page leaves it too.
    ModDiverses::LaufAktiv(false);
    ModMaschine::F_Status = 0;
    m.setHauptMenuEnable(true);
    EXPECT_TRUE(m.ButMenu[0]->Enabled());
    EXPECT_TRUE(m.ButInfo->Enabled());
    m.setIndexButMenu(0);
    EXPECT_EQ(m.IndexButMenu(), 0);
    EXPECT_EQ(Rufe("ThreadStoppen"), (QStringList{"ThreadStoppen(0)"}));
    m.setIndexButMenu(3);
    mRuf.clear();
    m.setIndexButMenu(3);
    EXPECT_EQ(Rufe("ThreadStoppen|FraesenInit"), (QStringList{"ThreadStoppen(0)", "FraesenInit"}));
}

TEST_F(Wechsel, MillingEntryRunsItsStepsInOrder)
{
    Container_Menu& m = MitProjektdatei();
    SeitenEinrichten();
    ModContCls::CPrj->HatSpezFkt = 3;
    m.setIndexButMenu(3);
    EXPECT_EQ(Rufe("GHDatenAnzeigen|PanelNeu|FraesenInit|AlleFrsBahnenBerechnen"),
              (QStringList{"GHDatenAnzeigen(0)", "PanelNeu(3)", "FraesenInit", "AlleFrsBahnenBerechnen"}));
    EXPECT_TRUE(m.ButAnsicht->Enabled());
    EXPECT_TRUE(Rufe("TimerKeyTeach\\(1\\)").isEmpty()) << "the milling page's panel runs no key timer";

    // Without a neck the neck is not recomputed.
    ModContCls::CPrj->HatSpezFkt = 0;
    mRuf.clear();
    m.setIndexButMenu(3);
    EXPECT_TRUE(Rufe("GHDatenAnzeigen").isEmpty());
}

TEST_F(Wechsel, WithEveryLaterPageMissingEachMenuStillOpens)
{
    Container_Menu& m = MitProjektdatei();
    ModContCls::CPrj->HatSpezFkt = 3;
    for (int32_t v : {0, 1, 2, 3, 4, 5, 6, 8, 9, 0}) {
        m.setIndexButMenu(v);
        EXPECT_EQ(m.IndexButMenu(), v == 6 ? 9 : v);
        EXPECT_EQ(m.LetztMenu, v);
    }
}

TEST_F(Wechsel, WithoutAProjectOnlyTheFilePageIsRefreshed)
{
    Container_Menu& m = MitProjektdatei();
    m.setIndexButMenu(2);
    SeitenEinrichten();
    ModContCls::CPrj.reset();
    ModZeich::AnzeigeEnabled = false;
    m.setIndexButMenu(3);
    EXPECT_EQ(m.IndexButMenu(), 3);
    EXPECT_EQ(m.LetztMenu, 2) << "kept without a project";
    EXPECT_TRUE(ModZeich::AnzeigeEnabled);
    EXPECT_TRUE(Rufe("FraesenInit|PanelNeu").isEmpty());
    m.setIndexButMenu(0);
    EXPECT_EQ(Rufe("DateiAnzeigen"), QStringList{"DateiAnzeigen"});
}

TEST_F(Wechsel, ToolEntrySelectsTheToolOfThePathOrOfTheSpecialPiece)
{
    Container_Menu& m = MitProjektdatei();
    SeitenEinrichten();
    auto prj = ModContCls::CPrj;
    ModContCls::CAktPfad = prj->AddPfad();
    ModContCls::CAktPfad->mWkzNr = 4;
    struct Fall {
        int32_t spez;
        bool mitPfad;
        QString wahl;
    };
    const Fall faelle[] = {{0, true, "WkzAuswahl(4)"}, {0, false, "WkzAuswahl(0)"},
                           {1, true, "WkzAuswahl(9)"}, {2, true, "WkzAuswahl(9)"}, {3, true, "WkzAuswahl(7)"}};
    const auto pfad = ModContCls::CAktPfad;
    for (const Fall& f : faelle) {
        prj->HatSpezFkt = f.spez;
        ModContCls::CAktPfad = f.mitPfad ? pfad : nullptr;
        mRuf.clear();
        m.setIndexButMenu(4);
        EXPECT_EQ(Rufe("Uebernehmen|WkzAuswahl"),
                  (QStringList{"UebernehmenButEnable(0)", "UebernehmenSetzen(0)", f.wahl}))
            << f.spez;
    }
    // Without the fret board page its tool is not known: nothing is selected.
    ModClass::PrjSeiten.MensWkzNr = nullptr;
    prj->HatSpezFkt = 1;
    mRuf.clear();
    m.setIndexButMenu(4);
    EXPECT_TRUE(Rufe("WkzAuswahl").isEmpty());
}

TEST_F(Wechsel, MachineEntryEmbedsAFreshTeachInPanelAndTheTickerFollowsTheLink)
{
    Container_Menu& m = MitProjektdatei();
    SeitenEinrichten();
    m.setIndexButMenu(5);
    EXPECT_EQ(Rufe("PanelNeu|TeachBereich|TimerKeyTeach\\(1|RiegelEingabe|Ticker"),
              (QStringList{"PanelNeu(5)", "TeachBereichBerechnen(0)", "TimerKeyTeach(1)", "RiegelEingabe(0)",
                           "Ticker(0)"}));
    struct Fall {
        int32_t menu;
        bool drvOk;
        QString ticker;
    };
    const Fall faelle[] = {{4, true, "Ticker(1)"}, {5, true, "Ticker(1)"}, {2, true, "Ticker(0)"},
                           {4, false, "Ticker(0)"}};
    for (const Fall& f : faelle) {
        ModMaschine::DrvOk = f.drvOk;
        mRuf.clear();
        m.setIndexButMenu(f.menu);
        EXPECT_EQ(Rufe("Ticker"), QStringList{f.ticker}) << f.menu << f.drvOk;
    }
}

// One rule for the milling button, whether the nesting page is entered or
// the project checks end: a project without findings, and the board or the
// simulation without one (the run itself needs the board).
TEST_F(Wechsel, NestingEntryAndTheChecksGateTheMillingButtonAlike)
{
    Container_Menu& m = MitProjektdatei();
    SeitenEinrichten();
    // The nesting page prepares itself with its own view current.
    Kavel::Seiten::Hooks.Nutzen.Init = [this] {
        mRuf << (ModContCls::CZ == ModContCls::CZN ? QStringLiteral("NutzenInit") : QStringLiteral("falsche Ansicht"));
    };
    struct Fall {
        bool fehler, hinweis, drvOk, demo;
        QString homing;
        bool fraesen;
    };
    // A finding stops milling; a note of what a computation left out does
    // not, though it lights the error button too.
    const Fall faelle[] = {{true, false, true, false, "HomingEnable(0)", false},
                           {false, false, false, false, "HomingEnable(1)", false},
                           {false, false, true, false, "HomingEnable(1)", true},
                           {false, false, false, true, "HomingEnable(1)", true},
                           {false, true, true, false, "HomingEnable(1)", true},
                           {true, true, true, false, "HomingEnable(0)", false}};
    for (const Fall& f : faelle) {
        ModEingabe::Fehler = f.fehler ? QStringList{QStringLiteral("H1 B0,\tKeine Projekt-Höhe !")} : QStringList{};
        ModEingabe::Hinweise = f.hinweis ? QStringList{QStringLiteral(",\tPfad 1: x")} : QStringList{};
        ModMaschine::DrvOk = f.drvOk;
        ModDiverses::Demo = f.demo;
        mRuf.clear();
        m.setIndexButMenu(2);
        EXPECT_EQ(Rufe("NutzenInit|HomingEnable"), (QStringList{"NutzenInit", f.homing}));
        EXPECT_EQ(m.ButMenu[3]->Enabled(), f.fraesen);
        EXPECT_TRUE(m.ButAnsicht->Enabled());
        m.ButMenu[3]->setEnabled(!f.fraesen);
        ModDiverses::TestErgebnissAnzeigen();
        EXPECT_EQ(m.ButMenu[3]->Enabled(), f.fraesen) << "after the checks";
    }
    ModEingabe::Fehler.clear();
    ModEingabe::Hinweise.clear();
}

TEST_F(Wechsel, SpecialMenuLeadsToThePieceThroughANestedSwitch)
{
    Container_Menu& m = MitProjektdatei();
    SeitenEinrichten();
    ModContCls::CPrj->HatSpezFkt = 2;
    ModDiverses::CfgGeandert = true;
    m.setIndexButMenu(6);
    EXPECT_EQ(m.IndexButMenu(), 8);
    EXPECT_EQ(m.LetztMenu, 6);
    EXPECT_EQ(Farbe(m.CButMenu[6]), Gewaehlt);
    // The nested switch left the file page as well: twice in all.
    EXPECT_EQ(Rufe("DateiEinsort").size(), 2);
    // The nested switch runs to its end before the piece is refreshed.
    EXPECT_EQ(Rufe("MensDatenAnzeigen|Ticker"), (QStringList{"Ticker(0)", "MensDatenAnzeigen", "Ticker(0)"}));

    ModContCls::CPrj->HatSpezFkt = 3;
    mRuf.clear();
    m.setIndexButMenu(6);
    EXPECT_EQ(m.IndexButMenu(), 9);
    EXPECT_EQ(Rufe("GHDatenAnzeigen"), QStringList{"GHDatenAnzeigen(1)"});

    ModContCls::CPrj->HatSpezFkt = 0;
    m.setIndexButMenu(6);
    EXPECT_EQ(m.IndexButMenu(), 6);
}

TEST_F(Wechsel, EditEntryForcesTheColourTableOfAFreshImport)
{
    Container_Menu& m = MitProjektdatei();
    SeitenEinrichten();
    auto prj = ModContCls::CPrj;
    auto* bearb = ModContCls::ContBearb;
    ModContCls::CAktPfad = prj->AddPfad();
    prj->ImportFormat = 1;
    m.setIndexButMenu(1);
    EXPECT_EQ(bearb->IndexBearbMenu(), 4);
    EXPECT_FALSE(m.ButMenu[2]->Enabled());
    EXPECT_EQ(ModDiverses::ZeichFkt, 26);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_TRUE(mMeldungen[0].startsWith(QStringLiteral("Importierte Farben wurden noch nicht")));
    EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("Mach dies als Erstes !")));
    EXPECT_EQ(ModContCls::CZ, ModContCls::CZB);
    EXPECT_TRUE(ModContCls::ContZeich->TimerESC->isActive());

    // While the tool page chooses a tool for the table there is no warning.
    mUebernehmen = 2;
    m.setIndexButMenu(1);
    EXPECT_EQ(mMeldungen.size(), 1);

    // The colours mapped: the table gives way to the project page.
    prj->ImportFormat = 0;
    m.setIndexButMenu(1);
    EXPECT_EQ(bearb->IndexBearbMenu(), 0);
    EXPECT_EQ(ModDiverses::ZeichFkt, 0);

    // Without a current path an import is neither forced nor warned about.
    prj->ImportFormat = 2;
    ModContCls::CAktPfad.reset();
    m.setIndexButMenu(1);
    EXPECT_EQ(bearb->IndexBearbMenu(), 0);
    EXPECT_EQ(mMeldungen.size(), 1);
}

TEST_F(Wechsel, EditEntrySetsTheToolModeOfTheSubPageShown)
{
    Container_Menu& m = MitProjektdatei();
    SeitenEinrichten();
    struct Fall {
        int32_t panel;
        int64_t modus;
    };
    const Fall faelle[] = {{0, 0}, {1, 19}, {2, 27}, {3, 35}, {6, 0}};
    for (const Fall& f : faelle) {
        ModDiverses::IdxBearbPan(f.panel);
        mRuf.clear();
        m.setIndexButMenu(1);
        EXPECT_EQ(ModDiverses::ZeichFkt, f.modus) << f.panel;
        EXPECT_EQ(ModDiverses::IdxBearbPan(), f.panel);
        EXPECT_EQ(Rufe("IndexButTextMenu").size(), f.panel == 3 ? 1 : 0);
    }
}

TEST_F(Wechsel, PathBrowserWorksOnTheEditPageOnly)
{
    Container_Menu& m = MitProjektdatei();
    // The second of two paths is current: back is possible, on the edit page.
    auto prj = ModContCls::CPrj;
    while (prj->LastPfad() < 1)
        prj->AddPfad();
    ModContCls::CAktPfad = prj->ClsPfad[1];
    m.setIndexButMenu(1);
    EXPECT_TRUE(mFenster->ButPfadBlaettern[0]->Enabled());
    EXPECT_FALSE(mFenster->ButPfadBlaettern[1]->Enabled());
    m.setIndexButMenu(2);
    EXPECT_FALSE(mFenster->ButPfadBlaettern[0]->Enabled());
    EXPECT_FALSE(mFenster->ButPfadBlaettern[1]->Enabled());
}

// ---- enabling ----

TEST_F(Wechsel, MenuEnableNeedsAProjectFileForTheWorkMenus)
{
    Container_Menu& m = MenuStarten();
    ModContCls::CPrj->HatSpezFkt = 2;
    ModDiverses::LtzDateiIdx = -1;
    m.setHauptMenuEnable(true);
    EXPECT_TRUE(m.HauptMenuEnable());
    std::vector<bool> an;
    for (const auto& b : m.ButMenu)
        an.push_back(b->Enabled());
    EXPECT_EQ(an, (std::vector<bool>{true, false, false, false, false, false, true}));

    ModDiverses::LtzDatei = {{QStringLiteral("/p/"), QStringLiteral("a")}};
    ModDiverses::LtzDateiIdx = 0;
    m.setHauptMenuEnable(true);
    for (const auto& b : m.ButMenu)
        EXPECT_TRUE(b->Enabled());
    m.setHauptMenuEnable(false);
    for (const auto& b : m.ButMenu)
        EXPECT_FALSE(b->Enabled());
    EXPECT_TRUE(m.ButInfo->Enabled());

    // While a run owns the machine, view and information are off whatever is
    // asked, also while the machine stands; a machine that moves outside a
    // run (jogging) leaves them on.
    ModDiverses::LaufAktiv(true);
    ModMaschine::mMaschStatus = 0;
    m.setHauptMenuEnable(true);
    EXPECT_FALSE(m.ButInfo->Enabled());
    EXPECT_FALSE(m.ButAnsicht->Enabled());
    ModDiverses::LaufAktiv(false);
    ModMaschine::mMaschStatus = 1;
    m.setHauptMenuEnable(true);
    EXPECT_TRUE(m.ButInfo->Enabled());
    EXPECT_TRUE(m.ButAnsicht->Enabled());
    EXPECT_TRUE(m.ButMenu[0]->Enabled());
    ModMaschine::mMaschStatus = 0;
}

TEST_F(Wechsel, SpecialButtonFollowsTheProjectsSpecialFunction)
{
    Container_Menu& m = MenuStarten();
    QStringList spezWahl;
    Kavel::Seiten::Hooks.Bearb.ButSpezWahlCap = [&](const QString& t) { spezWahl << t; };
    ModEingabe::SpracheText();
    struct Fall {
        int32_t spez;
        bool an;
        QString caption, gruppe;
    };
    const Fall faelle[] = {{0, false, "Spezial", "Aus"}, {1, true, "Mensur", "Mensur"},
                           {2, true, "Raster", "Raster"}, {3, true, "Git-Hals", "Git-Hals"}};
    for (const Fall& f : faelle) {
        ModContCls::CPrj->HatSpezFkt = f.spez;
        spezWahl.clear();
        m.SpezFktButAnzeigen(true);
        EXPECT_EQ(m.ButMenu[6]->Enabled(), f.an) << f.spez;
        EXPECT_EQ(m.ButMenu[6]->Caption(), f.caption);
        EXPECT_EQ(spezWahl, QStringList{f.gruppe});
    }
    m.SpezFktButAnzeigen(false);
    EXPECT_FALSE(m.ButMenu[6]->Enabled());

    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    ModContCls::CPrj->HatSpezFkt = 2;
    m.SpezFktButAnzeigen(true);
    EXPECT_EQ(m.ButMenu[6]->Caption(), QStringLiteral("Grid"));

    ModContCls::CPrj.reset();
    spezWahl.clear();
    m.SpezFktButAnzeigen(true);
    EXPECT_FALSE(m.ButMenu[6]->Enabled());
    EXPECT_EQ(m.ButMenu[6]->Caption(), QStringLiteral("Special"));
    EXPECT_TRUE(spezWahl.isEmpty());
}

// While a run holds the main menu disabled, the project checks (run again
// after "Zurück" takes a snapshot back) do not enable the milling button: a
// click on it would end the run while the machine still mills.
TEST_F(Wechsel, ProjectChecksDuringARunLeaveTheMillingButtonDisabled)
{
    Container_Menu& m = MenuStarten();
    ModDiverses::LtzDatei = {{QStringLiteral("/p/"), QStringLiteral("a")}};
    ModDiverses::LtzDateiIdx = 0;
    m.setHauptMenuEnable(false);
    ModDiverses::Anzeige.FrsButEnabled(true);
    EXPECT_FALSE(m.ButMenu[3]->Enabled());
    m.setHauptMenuEnable(true);
    ModDiverses::Anzeige.FrsButEnabled(true);
    EXPECT_TRUE(m.ButMenu[3]->Enabled());
}

TEST_F(Wechsel, TheControllerLinkReadsAndEnablesTheMenu)
{
    Container_Menu& m = MenuStarten();
    ModDiverses::LtzDatei = {{QStringLiteral("/p/"), QStringLiteral("a")}};
    ModDiverses::LtzDateiIdx = 0;
    m.setHauptMenuEnable(false);
    m.setIndexButMenu(4);
    EXPECT_EQ(ModMaschine::Seite.HauptMenuIndex(), 4);
    ModMaschine::Seite.HauptMenuEnable();
    EXPECT_TRUE(m.HauptMenuEnable());
    EXPECT_TRUE(m.ButMenu[4]->Enabled());
    // The project checks' milling button display is the menu's milling button.
    ModDiverses::Anzeige.FrsButEnabled(false);
    EXPECT_FALSE(m.ButMenu[3]->Enabled());
    mFenster.reset();
    EXPECT_EQ(ModMaschine::Seite.HauptMenuIndex(), -1) << "the bar's entries go with it";
}


TEST_F(Wechsel, MillingEntryGreysTheStartUntilAJobIsChosen)
{
    Container_Menu& m = MitProjektdatei();
    // A board answers: a chosen job may start.
    ModMaschine::DrvOk = true;
    m.setIndexButMenu(3);
    auto* seite = ModContCls::ContFraesen;
    auto* panel = ModContCls::ContFrsAuswahl;
    ASSERT_TRUE(seite);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->ButFraesenStart->Enabled()) << "nothing chosen yet";
    // The milling menu's "Alles": the selection panel offers the start.
    seite->FrsModus(1);
    ASSERT_TRUE(panel->ButFraesenStart->Enabled());
    // Back to the menu, then into the milling page again: the page is
    // prepared afresh and the start waits for a new choice.
    seite->FrsModus(0);
    m.setIndexButMenu(0);
    m.setIndexButMenu(3);
    EXPECT_FALSE(panel->ButFraesenStart->Enabled());
    seite->FrsModus(5);
    EXPECT_TRUE(panel->ButFraesenStart->Enabled());
}

}
