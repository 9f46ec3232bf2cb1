// The status bar's buttons, the page change, the auto-save tick and Ctrl+S.
#include "ShellUmgebung.h"

#include "app/Container_Bearb.h"
#include "app/Container_Menu.h"
#include "app/Container_PfadMenu.h"

#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/KeyState.h"
#include "core/PopupMenu.h"
#include "model/ClassGruppe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "machine/ModMaschine.h"
#include "machine/ModMaschine_Link.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>

using namespace ShellTest;

namespace {

class KnoepfeTest : public ShellTest::ShellTest {
protected:
    void TearDown() override
    {
        KeyState::AlleLoesen();
        ShellTest::ShellTest::TearDown();
    }
    // A press and a release on the canvas, as the mouse gives them.
    static void Klick(QWidget* w)
    {
        const QPointF p(5, 5);
        QMouseEvent druck(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w, &druck);
        QMouseEvent los(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(w, &los);
    }
    static ModDiverses::Dictionary Stand(const char* wert)
    {
        ModDiverses::Dictionary d;
        d.set(QStringLiteral("Kavel_Projekt"), QStringLiteral("---"));
        d.set(QStringLiteral("Stand"), QString::fromLatin1(wert));
        return d;
    }
};

// ---- back ----

TEST_F(KnoepfeTest, BackRestoresTheSnapshotsNewestFirstAndMarksTheProjectChanged)
{
    Kavel::Kavel& k = Starten();
    // The open project's file: a project without one takes nothing back.
    ModDiverses::PrjDateiName = mWurzel + QStringLiteral("/PRJ/teil.Kavel");
    auto& bak = ModDiverses::FilePrjBak;
    bak = {Stand("3"), Stand("2"), Stand("1")};
    ModDiverses::ZurueckBakAnzeigen();
    ASSERT_TRUE(k.ButZurueck->Enabled());

    for (const char* erwartet : {"3", "2", "1"}) {
        ModDiverses::PrjGeandert = false;
        Klick(k.CButZurueck);
        EXPECT_EQ(ModDiverses::FilePrj.value(QStringLiteral("Stand")), QString::fromLatin1(erwartet));
        EXPECT_TRUE(ModDiverses::PrjGeandert) << "the restored project differs from its file";
    }
    // The copy put back last stays: it is the project now, and nothing
    // older is left to take back.
    EXPECT_EQ(bak[0].value(QStringLiteral("Stand")), QStringLiteral("1"));
    EXPECT_TRUE(bak[1].isEmpty());
    EXPECT_FALSE(k.ButZurueck->Enabled());
    EXPECT_FALSE(k.CButZurueck->isEnabled()) << "a disabled button takes no clicks";

    // Without a snapshot nothing happens.
    ModDiverses::PrjGeandert = false;
    k.CButZurueck_MouseUp();
    EXPECT_EQ(ModDiverses::FilePrj.value(QStringLiteral("Stand")), QStringLiteral("1"));
    EXPECT_FALSE(ModDiverses::PrjGeandert);
}

// A page change writes the project against its newest snapshot: an
// unchanged project is that snapshot, its text held once and not written a
// second time; a real change still takes a snapshot of its own, and one
// click of back restores the project before it (the snapshot of the change
// is the project as it stands, no step back).
TEST_F(KnoepfeTest, PageChangeHoldsAnUnchangedProjectOnceAndBackRestoresARealChange)
{
    Kavel::Kavel& k = Starten();
    // The edit page, then a project of one path of five vertices.
    ModContCls::ContMenu->CButMenu_MouseUp(1, 0, 0);
    auto prj = std::make_shared<ModClass::ClassPrj>();
    ModContCls::CPrj = prj;
    ModDiverses::PrjDateiName = mWurzel + QStringLiteral("/PRJ/teil.Kavel");
    auto p = prj->AddPfad();
    for (int32_t i = 0; i < 5; ++i) {
        auto v = std::make_shared<ModClass::ClassVector>();
        v->X = 1000 + 2000 * i;
        v->Y = 1000 + 500 * (i % 2);
        p->CVec.push_back(v);
    }
    ModContCls::CAktPfad = p;
    auto& bak = ModDiverses::FilePrjBak;
    auto& datei = ModDiverses::FilePrj;
    // The writing is looked at before the snapshot is compared with it.
    bool eigenerText = true;
    const auto schreiben = ModDiverses::PrjModell.DictErstellen;
    ASSERT_TRUE(schreiben);
    ModDiverses::PrjModell.DictErstellen = [&] {
        schreiben();
        const qsizetype letzte = datei.size() - 1;
        eigenerText = bak[0].isEmpty() || datei.valueUtf8(letzte).data() != bak[0].valueUtf8(letzte).data();
    };
    auto vertexX = [](const ModDiverses::Dictionary& d) { return d.value(QStringLiteral("P0V1")); };

    Klick(ModContCls::ContBearb->CButBearbMenu[1]);
    ASSERT_FALSE(bak[0].isEmpty());
    const QString vorher = vertexX(bak[0]);
    for (int seite : {1, 0, 1}) {
        SCOPED_TRACE(seite);
        Klick(ModContCls::ContPfadMenu->CButPfadMenu[size_t(seite)]);
        EXPECT_FALSE(eigenerText) << "the unchanged project was written into a text of its own";
        EXPECT_EQ(datei.keyUtf8(0).data(), bak[0].keyUtf8(0).data()) << "two copies held";
        EXPECT_TRUE(bak[1].isEmpty());
        EXPECT_EQ(vertexX(datei), vorher);
    }

    p->CVec[1]->X += 700;
    Klick(ModContCls::ContPfadMenu->CButPfadMenu[0]);
    const QString nachher = vertexX(bak[0]);
    EXPECT_NE(nachher, vorher);
    EXPECT_EQ(vertexX(bak[1]), vorher);
    EXPECT_EQ(datei, bak[0]);

    ASSERT_TRUE(k.ButZurueck->Enabled());
    Klick(k.CButZurueck);
    ASSERT_TRUE(ModContCls::CPrj && !ModContCls::CPrj->ClsPfad.empty());
    ASSERT_EQ(ModContCls::CPrj->ClsPfad[0]->CVec.size(), 5u);
    EXPECT_EQ(ModContCls::CPrj->ClsPfad[0]->CVec[1]->X, 3000);
    EXPECT_EQ(vertexX(bak[0]), vorher);
    EXPECT_TRUE(bak[1].isEmpty());
    EXPECT_FALSE(k.ButZurueck->Enabled()) << "the project before the change is the oldest copy";
}

// ---- error list ----

TEST_F(KnoepfeTest, NavigationCodesSplitIntoMenuAndObjectTokens)
{
    struct Fall {
        QString code;
        QString menu;   // letters and numbers of the valid menu tokens
        QString objekt;
    };
    const Fall faelle[] = {
        {"H1 B1 P0,G2 P7", "H1 B1 P0", "G2 P7"},
        {"H5 M0,", "H5 M0", ""},
        {",", "", ""},
        {"", "", ""},
        {"h3,g0", "H3", "G0"},
        {"H1 B3 T1,T4", "H1 B3 T1", "T4"},
        {"Hx B2,Pq", "B2", ""},      // no number: no token
        {"H1  B0,G1", "H1 B0", "G1"}, // an empty token between two blanks
    };
    for (const Fall& f : faelle) {
        std::vector<Kavel::CodeToken> menu, objekt;
        Kavel::FehlerCodeZerlegen(f.code, menu, objekt);
        auto text = [](const std::vector<Kavel::CodeToken>& l) {
            QStringList t;
            for (const auto& tok : l)
                if (tok.Gueltig)
                    t << QString(tok.Buchstabe) + QString::number(tok.Nummer);
            return t.join(u' ');
        };
        EXPECT_EQ(text(menu), f.menu) << f.code.toStdString();
        EXPECT_EQ(text(objekt), f.objekt) << f.code.toStdString();
    }
}

TEST_F(KnoepfeTest, ErrorMenuListsFindingsWithSeparatorsAndTheNotice)
{
    Kavel::Kavel k;
    ModEingabe::FehlerAdd(QString(), QString(), QStringLiteral("--- Tiefe fehlt ---"));
    for (int i = 0; i < 12; ++i)
        ModEingabe::FehlerAdd(QStringLiteral("H1 B1 P0"), QStringLiteral("G0 P%1").arg(i),
                              QStringLiteral("Pfad %1").arg(i));
    const auto menu = k.FehlerMenuErstellen();
    const auto& eintraege = menu.Eintraege;
    ASSERT_EQ(eintraege.size(), 13u);
    EXPECT_EQ(eintraege[0].Text, QStringLiteral("--- Tiefe fehlt ---"));
    EXPECT_EQ(eintraege[1].Text, QStringLiteral("Pfad 0"));
    EXPECT_EQ(Kavel::Kavel::FehlerCode(1), QStringLiteral("H1 B1 P0,G0 P0"));
    EXPECT_TRUE(eintraege[11].IstTrenner());
    EXPECT_EQ(eintraege[12].Text, QStringLiteral("Sehr viele dieser Fehler !"));
    EXPECT_EQ(Kavel::Kavel::FehlerCode(12), QStringLiteral(","));
    EXPECT_TRUE(Kavel::Kavel::FehlerCode(13).isEmpty());

    // The chosen finding opens its page.
    ModDiverses::PopupAntwort = [](const ModDiverses::PopupMenu& m) { return &m.Eintraege[1]; };
    k.CButFehler_MouseUp();
    ModDiverses::PopupAntwort = nullptr;
    EXPECT_EQ(k.PageMenu->currentIndex(), 1);
}

TEST_F(KnoepfeTest, ErrorButtonShowsWhetherTheChecksFoundSomething)
{
    Kavel::Kavel& k = Starten();
    // A project in the recent list: without one there is nothing to check.
    ModDiverses::LtzDatei = {{mWurzel + QStringLiteral("/PRJ/"), QStringLiteral("teil")}};
    ModEingabe::FehlerAdd(QStringLiteral("H1 B0"), QString(), QStringLiteral("Keine Projekt-Höhe !"));
    ModDiverses::TestErgebnissAnzeigen();
    EXPECT_TRUE(k.ButFehler->Enabled());
    EXPECT_EQ(QColor(k.CButFehler->grab().toImage().pixel(5, 10)).rgb(), QColor(0xFF, 0x80, 0x40).rgb());
    ModEingabe::Fehler.clear();
    ModDiverses::TestErgebnissAnzeigen();
    EXPECT_FALSE(k.ButFehler->Enabled());
    EXPECT_FALSE(k.CButFehler->isEnabled());
}

TEST_F(KnoepfeTest, ChosenFindingOpensItsPage)
{
    Kavel::Kavel& k = Starten();
    k.FehlerWahlAusfuehren(QStringLiteral("H4"));
    EXPECT_EQ(k.PageMenu->currentIndex(), 4);
    k.FehlerWahlAusfuehren(QStringLiteral("h5 M0,"));
    EXPECT_EQ(k.PageMenu->currentIndex(), 5);
    // Headings and the notice lead nowhere; out-of-range pages are ignored.
    k.FehlerWahlAusfuehren(QStringLiteral(","));
    k.FehlerWahlAusfuehren(QStringLiteral("H42"));
    EXPECT_EQ(k.PageMenu->currentIndex(), 5);
}

// ---- path browser ----

TEST_F(KnoepfeTest, PathKindChoosesThePageOfTheBrowser)
{
    struct Fall {
        int32_t spez, menu, bearb;
    };
    const Fall faelle[] = {{0, 1, 1}, {1, 8, -1}, {2, 8, -1}, {3, 9, -1}, {4, 1, 3}, {5, -1, -1}, {-1, -1, -1}};
    for (const Fall& f : faelle) {
        const Kavel::SeitenWahl w = Kavel::SeiteFuerPfad(f.spez);
        EXPECT_EQ(w.Menu, f.menu) << f.spez;
        EXPECT_EQ(w.Bearb, f.bearb) << f.spez;
    }
}

TEST_F(KnoepfeTest, BrowserArrowsAndNumberFollowThePathDisplay)
{
    Kavel::Kavel& k = Starten();
    auto prj = ModContCls::CPrj;
    ASSERT_TRUE(prj);
    struct Fall {
        int32_t nr, last, menu;
        bool aktuell, zurueck, vor;
        QString text;
    };
    const Fall faelle[] = {
        {0, 4, 1, true, false, true, "Pfad    1 / 5"},
        {4, 4, 1, true, true, false, "Pfad    5 / 5"},
        {0, 0, 1, true, false, false, "Pfad    1 / 1"},
        {2, 4, 3, true, false, false, "Pfad    3 / 5"}, // not on the edit page
        {3, 4, 1, false, false, false, "Pfad    4 / 5"}, // shown in passing
        {122, 199, 1, true, true, true, "Pfad   123 / 200"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        prj->ClsPfad.clear();
        for (int32_t i = 0; i <= f.last; ++i)
            prj->AddPfad();
        k.PageMenu->setCurrentIndex(f.menu);
        // Every display of a path reaches the window.
        prj->ClsPfad[size_t(f.nr)]->DatenAnzeigen(f.aktuell);
        EXPECT_EQ(k.ButPfadBlaettern[0]->Enabled(), f.zurueck);
        EXPECT_EQ(k.ButPfadBlaettern[1]->Enabled(), f.vor);
        EXPECT_EQ(k.LabPfadNr->text(), f.text);
        EXPECT_TRUE(k.LabPfadNr->isVisibleTo(&k));
        EXPECT_EQ(k.LabPfadNr->palette().color(QPalette::WindowText),
                  f.aktuell ? QColor(Qt::black) : QColor(0xF8, 0x18, 0x18));
    }
}

TEST_F(KnoepfeTest, BrowserMovesThroughThePathsAndOpensThePageOfANewGroup)
{
    Kavel::Kavel& k = Starten();
    // A listed project: the file page keeps the project when the menu leaves it.
    ModDiverses::LtzDatei = {{mWurzel + QStringLiteral("/PRJ/"), QStringLiteral("teil")}};
    ModDiverses::LtzDateiIdx = 0;
    auto prj = ModContCls::CPrj;
    ASSERT_TRUE(prj);
    // Paths 0 and 1 in group 0, path 2 a fret-board path of group 1.
    prj->ClsPfad.clear();
    auto g1 = prj->AddGruppe();
    g1->IstSpezFkt = 1;
    for (int i = 0; i < 3; ++i)
        prj->AddPfad()->GrpNr = i < 2 ? 0 : 1;
    prj->ClsPfad[2]->IstSpezFkt = 1;
    ModContCls::CAktPfad = prj->ClsPfad[0];
    k.PageMenu->setCurrentIndex(1);

    // The first move stays in group 0: neither group nor page change.
    const auto grp0 = ModContCls::CAktGrp;
    k.CButPfadBlaettern_MouseUp(1);
    EXPECT_EQ(ModContCls::CAktPfad, prj->ClsPfad[1]);
    EXPECT_EQ(ModContCls::CAktGrp, grp0);
    EXPECT_EQ(k.PageMenu->currentIndex(), 1);
    EXPECT_EQ(k.LabPfadNr->text(), QStringLiteral("Pfad    2 / 3"));
    EXPECT_TRUE(k.ButPfadBlaettern[0]->Enabled());
    EXPECT_TRUE(k.ButPfadBlaettern[1]->Enabled());

    // Into group 1: its group becomes current and the fret-board page opens.
    k.CButPfadBlaettern_MouseUp(1);
    EXPECT_EQ(ModContCls::CAktPfad, prj->ClsPfad[2]);
    EXPECT_EQ(ModContCls::CAktGrp, g1);
    EXPECT_EQ(k.LetztGrpNr, 1);
    EXPECT_EQ(k.PageMenu->currentIndex(), 8);
    // Off the edit page both arrows are off, so the end cannot be passed.
    EXPECT_FALSE(k.ButPfadBlaettern[1]->Enabled());
    EXPECT_FALSE(k.ButPfadBlaettern[0]->Enabled());
    k.CButPfadBlaettern_MouseUp(1);
    EXPECT_EQ(ModContCls::CAktPfad, prj->ClsPfad[2]);
}

TEST_F(KnoepfeTest, ErrorFindingSelectsGroupAndPathInRange)
{
    Kavel::Kavel& k = Starten();
    ModDiverses::LtzDatei = {{mWurzel + QStringLiteral("/PRJ/"), QStringLiteral("teil")}};
    ModDiverses::LtzDateiIdx = 0;
    auto prj = ModContCls::CPrj;
    prj->ClsPfad.clear();
    auto g1 = prj->AddGruppe();
    for (int i = 0; i < 3; ++i)
        prj->AddPfad()->GrpNr = 1;
    k.FehlerWahlAusfuehren(QStringLiteral("H1 B1 P0,G1 P2"));
    EXPECT_EQ(k.PageMenu->currentIndex(), 1);
    EXPECT_EQ(ModContCls::CAktGrp, g1);
    EXPECT_EQ(ModContCls::CAktPfad, prj->ClsPfad[2]);
    // A path beyond the project selects nothing; the group still does.
    ModContCls::CAktGrp = prj->ClsGrp[0];
    k.FehlerWahlAusfuehren(QStringLiteral(",G1 P9"));
    EXPECT_EQ(ModContCls::CAktGrp, g1);
    EXPECT_EQ(ModContCls::CAktPfad, prj->ClsPfad[2]);
}

TEST_F(KnoepfeTest, BrowserWithoutAProjectChangesNothing)
{
    Kavel::Kavel& k = Starten();
    ModContCls::CPrj.reset();
    k.CButPfadBlaettern_MouseUp(1);
    k.CButPfadBlaettern_MouseUp(0);
    EXPECT_EQ(k.PageMenu->currentIndex(), 0);
    EXPECT_EQ(k.LetztGrpNr, 0);
}

// ---- page change ----

TEST_F(KnoepfeTest, LeavingTheFilePageMovesTheSelectedProjectToTheTop)
{
    Kavel::Kavel& k = Starten();
    ModDiverses::LtzDatei = {{"/a/", "eins"}, {"/b/", "zwei"}, {"/c/", "drei"}, {"/d/", "vier"}};
    ModDiverses::LtzDateiIdx = 3;
    ModDiverses::PrjDateiName = QStringLiteral("/d/vier.Kavel");
    ModDiverses::ZeichFkt = 5;
    k.PageMenu->setCurrentIndex(1);
    EXPECT_EQ(ModDiverses::ZeichFkt, 0);
    EXPECT_EQ(k.LetztMenu, 1);
    ASSERT_EQ(ModDiverses::LtzDatei.size(), 4u);
    EXPECT_EQ(ModDiverses::LtzDatei[0].Name, QStringLiteral("vier"));
    EXPECT_EQ(ModDiverses::LtzDatei[1].Name, QStringLiteral("eins"));
    EXPECT_EQ(ModDiverses::LtzDateiIdx, 0);

    // Entering the file page selects the open project's row, on top.
    ModDiverses::LtzDateiIdx = 2;
    k.PageMenu->setCurrentIndex(0);
    EXPECT_EQ(ModDiverses::LtzDateiIdx, 0);
    EXPECT_EQ(k.LetztMenu, 0);
}

// With an empty error list (as at start, before any check) the error button
// opens no menu: an empty pop-up would be invisible and swallow the user's
// next click. The next click, delivered through the window as the window
// system delivers it, reaches the machine button and tests the connection.
TEST_F(KnoepfeTest, ErrorButtonWithoutFindingsOpensNoMenuAndTheNextClickActs)
{
    QTemporaryDir keineGeraete;
    ModMaschine::DevOrdner = keineGeraete.path() + u'/';
    QDir().mkpath(mProg + "/Dat");
    DateiSchreiben(Dat("Maschine_1.dat"), "Kavel_Maschine:---\nDrv:1\nCmN:ttyUSB0\nEND----:---\n");
    Kavel::Kavel& k = Starten();
    ASSERT_TRUE(ModMaschine::CDrv);
    Kavel::MaschButEnable(true);
    // The button as it stands before any check has run: enabled, the list
    // empty (the start-up's machine display runs a check, which greys it).
    ModEingabe::Fehler.clear();
    k.CButFehler->setEnabled(true);
    ASSERT_TRUE(k.CButFehler->isEnabled());
    ASSERT_TRUE(k.windowHandle());
    // A real pop-up, not an answered one.
    ModDiverses::PopupAntwort = nullptr;

    auto amFenster = [&](QWidget* ziel, QEvent::Type art) {
        const QPointF p = ziel->mapTo(&k, QPointF(5, 5));
        QMouseEvent e(art, p, k.mapToGlobal(p), Qt::LeftButton,
                      art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(k.windowHandle(), &e);
    };
    bool popupOffen = false;
    // Runs inside the menu's own event loop when there is a menu, after the
    // release otherwise: the user's next click goes to the machine button.
    QTimer::singleShot(0, &k, [&] {
        popupOffen = QApplication::activePopupWidget() != nullptr;
        amFenster(k.CButMaschOk, QEvent::MouseButtonPress);
        amFenster(k.CButMaschOk, QEvent::MouseButtonRelease);
        // Whatever the click did, no pop-up may stay open.
        if (QWidget* p = QApplication::activePopupWidget())
            p->close();
    });
    ModContCls::ProtokollDat.clear();
    amFenster(k.CButFehler, QEvent::MouseButtonPress);
    amFenster(k.CButFehler, QEvent::MouseButtonRelease);
    QCoreApplication::processEvents();
    EXPECT_FALSE(popupOffen) << "an empty menu was opened";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(ModContCls::ProtokollDat.contains(QStringLiteral("VerbTest"))) << "the next click was swallowed";
    ModMaschine::DevOrdner = QStringLiteral("/dev/");
    ModMaschine::CDrv.reset();
}

// ---- machine button ----

TEST_F(KnoepfeTest, MachineButtonStartsDisabledAndOrange)
{
    Kavel::Kavel& k = Starten();
    EXPECT_FALSE(k.CButMaschOk->isEnabled());
    const QImage b = k.CButMaschOk->grab().toImage();
    EXPECT_EQ(QColor(b.pixel(5, 10)).rgb(), QColor(0xFF, 0x80, 0x40).rgb());
    // Without a driver a click does nothing.
    k.CButMaschOk_MouseUp();
    EXPECT_FALSE(k.CButMaschOk->isEnabled());
}

TEST_F(KnoepfeTest, LinkStateShowsOnTheMachineButtonAndTheBar)
{
    // Without a window nothing happens.
    Kavel::MaschButFarbe(0x80FF80);
    Kavel::MaschButEnable(true);
    Kavel::BalkenAus();

    Kavel::Kavel& k = Starten();
    Kavel::MaschButEnable(true);
    Kavel::MaschButFarbe(0x80FF80);
    EXPECT_TRUE(k.CButMaschOk->isEnabled());
    EXPECT_EQ(QColor(k.CButMaschOk->grab().toImage().pixel(5, 10)).rgb(), QColor(0x80, 0xFF, 0x80).rgb());
    k.BalkenInit(100);
    Kavel::BalkenAus();
    EXPECT_FALSE(k.CanvBalken->isVisibleTo(&k));
}

// ---- saving ----

TEST_F(KnoepfeTest, CtrlSSavesWhatChanged)
{
    Kavel::Kavel& k = Starten();
    ModContCls::Cfg.Spr = 1;
    ModDiverses::CfgGeandert = true;
    QKeyEvent ctrlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
    QCoreApplication::sendEvent(&k, &ctrlS);
    EXPECT_FALSE(ModDiverses::CfgGeandert);
    EXPECT_TRUE(DateiZeilen(Dat("Einstellungen.dat")).contains(QStringLiteral("Spr:1")));
    // The key handler leaves the auto-save timer running.
    EXPECT_TRUE(ModDiverses::TimerAutoSave.Enabled());

    // A plain "s" saves nothing.
    ModContCls::Cfg.Spr = 0;
    ModDiverses::CfgGeandert = true;
    QKeyEvent s(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
    QCoreApplication::sendEvent(&k, &s);
    EXPECT_TRUE(ModDiverses::CfgGeandert);
}

TEST_F(KnoepfeTest, AutoSaveTickSavesAtOnceWhileCtrlSIsHeld)
{
    Starten();
    ModContCls::Cfg.Spr = 1;
    ModDiverses::CfgGeandert = true;
    ASSERT_TRUE(ModDiverses::TimerAutoSave.Enabled());
    ModDiverses::TimerAutoSave.Tick();
    EXPECT_TRUE(ModDiverses::CfgGeandert) << "the countdown runs";
    KeyState::TasteSetzen(59, true); // Control
    KeyState::TasteSetzen(1, true);  // S
    ModDiverses::TimerAutoSave.Tick();
    EXPECT_FALSE(ModDiverses::CfgGeandert);
    EXPECT_FALSE(ModDiverses::TimerAutoSave.Enabled());
    EXPECT_TRUE(DateiZeilen(Dat("Einstellungen.dat")).contains(QStringLiteral("Spr:1")));
}

}
