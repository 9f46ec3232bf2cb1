// End to end: the milling menu against the board simulator on a
// pseudo-terminal, found through a device folder like a real board. Homing
// and the move-to items move the simulated machine; a project is chosen,
// started and milled through the menu and the job selection.
#include "milling/FraesenUmgebung.h"
#include "milling_menu/Klick.h"
#include "pages/milling/Container_FrsAuswahl.h"
#include "pages/milling/Container_FrsMenu.h"

#include "BoardSim.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/PopupMenu.h"
#include "link/PtyBoard.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTimer>
#include <cmath>

using namespace ModMaschine;
using boardsim::BoardSim;

namespace {

bool LaufenBis(const std::function<bool()>& bed, int ms = 15000) { return PtyBoard::LaufenBis(bed, ms); }

// The board's position in micrometres.
std::array<int32_t, 2> SimXY(const BoardSim& sim)
{
    const auto s = sim.snapshot();
    return {int32_t(std::lround(s.pos[0] * 1000.0)), int32_t(std::lround(s.pos[1] * 1000.0))};
}

}

class SimMenuTest : public FraesenTest {
protected:
    void SetUp() override
    {
        FraesenTest::SetUp();
        ModDiverses::PrjGeandert = false;
        ModDiverses::CfgGeandert = false;
        ModDiverses::MaschGeandert = false;
        ModDiverses::WkzKorGeandert = false;
        boardsim::Options o;
        o.linkPath = (ordner.path() + "/ttyUSB0").toStdString();
        o.reportPeriodMs = 200;
        o.speedFactor = 25;
        sim = std::make_unique<BoardSim>(o);
        // The simulator is part of the build: a board that cannot start fails
        // the test instead of skipping it.
        ASSERT_TRUE(sim->start());
        altOrdner = DevOrdner;
        DevOrdner = ordner.path() + '/';

        masch->ComName = "ttyUSB0";
        masch->DrvNr = 1;
        masch->VorschEil = {50000, 50000, 20000};
        masch->VorschRef = {20000, 20000, 10000};
        masch->WkzKorPos = {10000, 20000, 0};
        masch->ParkPos = {30000, 40000};
        masch->CMotFrs->HochlaufDauer = 1;
        masch->CMotFrs->PwmFreq = 8;

        menu = std::make_unique<Container_FrsMenu>(*seite, seite->PageFrsMenu->widget(0));
        menu->Event_Opening();
        auswahl = std::make_unique<Container_FrsAuswahl>(*seite, seite->PageFrsMenu->widget(4));
        seite->FrsModus(0);
        // The modes the page goes through, in order.
        seite->Seiten.TimerKeyFrs = [this](bool) {
            if (modi.isEmpty() || modi.back() != seite->FrsModus())
                modi << seite->FrsModus();
        };
        ModDiverses::PopupAntwort = [this](const ModDiverses::PopupMenu& m) { return m.SucheTag(wahl); };

        CDrv = std::make_shared<ModClass::ClassCncKavel>();
        ModMaschine::VerbindungTesten();
        ASSERT_TRUE(DrvOk) << ModContCls::ProtokollDat.join(" | ").toStdString();
    }

    void TearDown() override
    {
        if (seite && seite->LaufAktiv() && DrvOk)
            seite->F_Beenden(0);
        ModDiverses::PopupAntwort = nullptr;
        auswahl.reset();
        menu.reset();
        FraesenTest::TearDown();
        sim->stop();
        DevOrdner = altOrdner;
    }

    bool Enabled(size_t i) const { return i < 6 ? menu->ButFrsMenu[i]->Enabled() : menu->ButZurPosition->Enabled(); }

    QTemporaryDir ordner;
    QString altOrdner;
    std::unique_ptr<BoardSim> sim;
    std::unique_ptr<Container_FrsMenu> menu;
    std::unique_ptr<Container_FrsAuswahl> auswahl;
    QList<int32_t> modi;
    int32_t wahl = 0;
};

TEST_F(SimMenuTest, HomingThroughTheMenuEndsAtTheToolChangePosition)
{
    // Connected: the move-to button instead of the simulation notice; until
    // the machine is homed only homing can be pressed.
    EXPECT_FALSE(ModDiverses::Demo);
    EXPECT_FALSE(menu->LabSimulation->isVisibleTo(menu.get()));
    EXPECT_TRUE(menu->CButZurPosition->isVisibleTo(menu.get()));
    seite->DatenAnzeigen();
    EXPECT_TRUE(Enabled(0));
    for (size_t i = 1; i < 7; ++i)
        EXPECT_FALSE(Enabled(i)) << i;

    // A second button pressed while the homing waits for the board starts
    // nothing.
    int32_t modusWaehrend = -1;
    QTimer waehrend;
    waehrend.setSingleShot(true);
    waehrend.setInterval(20);
    QObject::connect(&waehrend, &QTimer::timeout, [&] {
        menu->CButFrsMenu_MouseUp(2);
        modusWaehrend = seite->FrsModus();
    });
    waehrend.start();
    modi.clear();
    Klick(menu->CButFrsMenu[0]);
    EXPECT_EQ(modusWaehrend, 10);
    // The menu's own switching off of the key polls comes first, in mode 0.
    EXPECT_EQ(modi, (QList<int32_t>{0, 10, 0}));
    EXPECT_TRUE(RefOk());
    const auto s = sim->snapshot();
    EXPECT_EQ(s.homed, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(SimXY(*sim), (std::array<int32_t, 2>{50000, 5000}));
    EXPECT_EQ(M_Pos[0], 50000);
    EXPECT_EQ(M_Pos[1], 5000);
    // Z, Y, X in that order.
    const auto zeilen = sim->receivedLines();
    const auto stelle = [&](const std::string& z) { return std::find(zeilen.begin(), zeilen.end(), z) - zeilen.begin(); };
    EXPECT_LT(stelle("%RZ"), stelle("%RY"));
    EXPECT_LT(stelle("%RY"), stelle("%RX"));
    for (size_t i = 0; i < 7; ++i)
        EXPECT_TRUE(Enabled(i)) << i;
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(" | ").toStdString();
}

TEST_F(SimMenuTest, FailedHomingSaysSoAndLocksTheMenu)
{
    sim->failNextHoming(1);
    modi.clear();
    Klick(menu->CButFrsMenu[0]);
    EXPECT_EQ(modi, (QList<int32_t>{0, 10, 0}));
    EXPECT_FALSE(RefOk());
    ASSERT_FALSE(Meldungen.isEmpty());
    EXPECT_EQ(Meldungen.back(), "ACHTUNG !|Referenzfahrt fehlgeschlagen !");
    EXPECT_TRUE(Enabled(0));
    for (size_t i = 1; i < 7; ++i)
        EXPECT_FALSE(Enabled(i)) << i;
}

TEST_F(SimMenuTest, MoveToItemsTakeTheMachineToItsPositions)
{
    Klick(menu->CButFrsMenu[0]);
    ASSERT_TRUE(RefOk());
    ASSERT_TRUE(Enabled(6));
    struct Fall {
        int32_t tag;
        std::array<int32_t, 2> ziel;
    };
    // Homing corner at 0, 0; tool change, sensor and park as set.
    const Fall faelle[] = {{4, {30000, 40000}}, {3, {10000, 20000}}, {2, {50000, 5000}}, {1, {0, 0}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tag);
        wahl = f.tag;
        Klick(menu->CButZurPosition);
        EXPECT_EQ(SimXY(*sim), f.ziel);
        EXPECT_EQ(M_Pos[0], f.ziel[0]);
        EXPECT_EQ(M_Pos[1], f.ziel[1]);
        EXPECT_TRUE(IstAufFixPos || f.tag == 4);
    }
    // Nothing chosen: nothing is sent.
    const size_t vorher = sim->receivedLines().size();
    wahl = 0;
    Klick(menu->CButZurPosition);
    PtyBoard::Laufen(400);
    for (size_t i = vorher; i < sim->receivedLines().size(); ++i)
        EXPECT_EQ(sim->receivedLines()[i].rfind('%', 0), std::string::npos) << sim->receivedLines()[i];
    EXPECT_EQ(SimXY(*sim), (std::array<int32_t, 2>{0, 0}));
}

TEST_F(SimMenuTest, AProjectIsChosenStartedAndMilledThroughTheMenu)
{
    masch->StartFrsMit = 0;
    masch->CMotFrs->KorTyp = 0;
    masch->CMotFrs->Offset = {0, 0};
    Werkzeug(3);
    prj->MatPos = {20000, 10000};
    // One path with a finishing list of six moves, in its own section.
    auto p = Pfad(3, 0, 0, 0);
    // A depth, or the project check would stop milling.
    p->SetWkzTiefe(1000);
    for (int32_t i = 0; i < 6; ++i)
        p->ClsFrsBahnSchlicht->SetPos(4000 * i, 3000 + 500 * (i % 2), -1000, 0);
    // The list stands for the one computed from the path's tool path.
    p->MaschPosAktuell = true;
    auto b = std::make_shared<ModClass::ClassWkzBereich>();
    b->WkzNr = 3;
    b->Von = b->Bis = 0;
    prj->ClsWkzBereich.push_back(b);
    seite->Init();
    ASSERT_EQ(auswahl->ListWkzBereich->count(), 1);

    Klick(menu->CButFrsMenu[0]);
    ASSERT_TRUE(RefOk());
    // "Mill all": the job selection with everything chosen.
    Klick(menu->CButFrsMenu[2]);
    EXPECT_EQ(seite->FrsModus(), 1);
    EXPECT_EQ(seite->PageFrsMenu->currentIndex(), 4);
    EXPECT_TRUE(auswahl->ButFraesenStart->Enabled());
    // Start: the job list, the run and the tool-change panel.
    Klick(auswahl->CButFraesenStart);
    ASSERT_TRUE(seite->LaufAktiv()) << Meldungen.join(" | ").toStdString();
    EXPECT_EQ(seite->FrsModus(), 9);
    EXPECT_EQ(seite->PageFrsMenu->currentIndex(), 1);
    EXPECT_EQ(DrvBef.join(' '), "N,0 W,3 P,0 F,2 E,0 L,0");

    // The operator starts the run from the tool panel; it mills and ends.
    ASSERT_TRUE(LaufenBis([] { return F_Status == 3; }));
    seite->PerMausStarten = true;
    ASSERT_TRUE(LaufenBis([this] { return !seite->LaufAktiv(); }));
    EXPECT_EQ(seite->FrsModus(), 0);
    EXPECT_TRUE(ModContCls::ProtokollDat.contains("Fräsen Fertig"));

    // The board was sent the six moves, placed on the material.
    std::vector<std::string> erwartet;
    for (const auto& f : p->ClsFrsBahnSchlicht->FrsDat) {
        const double x = (f.x + prj->MatPos[0]) / 1000.0;
        const double y = (f.y + prj->MatPos[1]) / 1000.0;
        erwartet.push_back(QStringLiteral("X%1Y%2").arg(x).arg(y).toStdString());
    }
    size_t gefunden = 0;
    for (const auto& z : sim->receivedLines())
        if (gefunden < erwartet.size() && z.find(erwartet[gefunden]) != std::string::npos)
            ++gefunden;
    EXPECT_EQ(gefunden, erwartet.size());
    EXPECT_EQ(sim->snapshot().spindlePercent, 0);
}
