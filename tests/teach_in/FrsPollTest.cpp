// The milling-key poll against the board's side of a real pseudo-terminal:
// the single bytes of hold, restart and park, the override bytes that the
// board's driver writes for the keys, the pending cancel of a paused run and
// its resumption by the start input.
#include "TeachInUmgebung.h"

#include "link/PtyBoard.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassEing.h"
#include "machine/SerialPort.h"

#include <QKeyEvent>
#include <QMenu>

using namespace TeachInTest;

class FrsPoll : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        ASSERT_TRUE(board.Ok());
        kavel = std::make_shared<ModClass::ClassCncKavel>();
        ModMaschine::CDrv = kavel;
        auto& p = ModMaschine::RS232();
        p.Schliessen();
        ASSERT_TRUE(p.Einstellungen(14, 0, 3, 2));
        p.Geraet(board.SlavePfad());
        ASSERT_TRUE(p.Verbinden());
        ModMaschine::MaschStatus(ModMaschine::MasLaeuft);
        ModMaschine::F_Status = 2;
        ModMaschine::M_Pos = {10000, 10000, 5000};
    }
    void TearDown() override
    {
        ModMaschine::RS232().Schliessen();
        ModMaschine::F_Status = 0;
        Fixture::TearDown();
        PtyBoard::Laufen(1);
    }

    void FrsTick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            panel->TimerKeyFrs_Action();
    }
    // A key pressed (Shift as given) and let go, one tick each.
    void Druecken(int32_t code, bool shift = false)
    {
        Taste(KeyState::MacShift, shift);
        Taste(code, true);
        FrsTick();
        Taste(code, false);
        FrsTick();
        Taste(KeyState::MacShift, false);
    }
    QList<int> Bytes(int ms = 60)
    {
        PtyBoard::Laufen(ms);
        return board.Bytes;
    }

    PtyBoard board;
    std::shared_ptr<ModClass::ClassCncKavel> kavel;
};

TEST_F(FrsPoll, KeysDuringARun)
{
    const struct {
        int32_t code;
        bool shift;
        QList<int> bytes;
    } faelle[] = {
        {114, false, {131}}, // cycle hold
        {69, false, {146}},  {78, false, {145}},  {67, false, {154}}, {75, false, {153}},
        {27, false, {145}},  {27, true, {153}},   {175, false, {146}}, {175, true, {154}},
        {69, true, {}},      // keypad + has no Shift command
        {36, false, {}},     {76, false, {}},     {117, false, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.code << (f.shift ? " shift" : ""));
        board.Bytes.clear();
        Druecken(f.code, f.shift);
        EXPECT_EQ(Bytes(), f.bytes);
    }
}

TEST_F(FrsPoll, OverridesAreIgnoredWhilePausedOrStopped)
{
    ModMaschine::F_Status = 4;
    Druecken(69);
    Druecken(67);
    ModMaschine::F_Status = 2;
    ModMaschine::MaschStatus(ModMaschine::MasGestoppt);
    Druecken(69);
    Druecken(27);
    EXPECT_EQ(Bytes(), QList<int>{});
}

TEST_F(FrsPoll, StoppedMachineSingleKeys)
{
    const struct {
        int32_t code;
        QList<int> bytes;
    } faelle[] = {
        {36, {132, 131}},  // Return: release, 40 ms, restart
        {76, {132, 131}},  // keypad Enter
        {117, {132}},      // cycle start
        {114, {}},         // hold is polled during the run only
        {69, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        ModMaschine::MaschStatus(ModMaschine::MasGestoppt);
        board.Bytes.clear();
        Druecken(f.code);
        EXPECT_EQ(Bytes(), f.bytes);
    }
}

TEST_F(FrsPoll, EscapeParksTheRunOrHoldsItAtZZero)
{
    // Z reported at 0: hold instead of parking.
    ModMaschine::M_Pos[2] = 0;
    Druecken(53);
    EXPECT_EQ(Bytes(), QList<int>{131});
    EXPECT_NE(frs->FrsModus(), 8);

    // Stopped and Escape: release first, then park.
    board.Bytes.clear();
    ModMaschine::M_Pos[2] = 5000;
    ModMaschine::MaschStatus(ModMaschine::MasGestoppt);
    Druecken(53);
    EXPECT_EQ(Bytes(), (QList<int>{132, 132, 128}));
    EXPECT_EQ(frs->FrsModus(), 8);
}

// A menu closed with Escape before the run: the window system gives the
// key's release to the menu's ended grab, so the program sees the press
// only. The run that starts after it (Z at 0) must not take Escape as
// pressed and hold the feed.
TEST_F(FrsPoll, EscapeThatClosedAMenuIsNotPressedInTheRun)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Fehler"));
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(menu.isVisible());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&menu, &esc);
    EXPECT_FALSE(menu.isVisible()) << "Escape closes the menu";
    // No release follows.
    EXPECT_FALSE(KeyState::TasteUnten(53));

    ModMaschine::M_Pos[2] = 0;
    FrsTick(3);
    EXPECT_TRUE(Bytes().isEmpty());
}

TEST_F(FrsPoll, EscapeInAPausedRunCancelsOnlyAfterItIsLetGo)
{
    ModMaschine::F_Status = 4;
    Antworten = {false};
    Taste(53, true);
    FrsTick(5);
    EXPECT_TRUE(Meldungen.isEmpty()) << "no cancel while Escape is down";
    EXPECT_TRUE(panel->EscWartet());
    Taste(53, false);
    FrsTick();
    EXPECT_EQ(Meldungen, QStringList{"Bearbeitung Abbrechen ?"});
    EXPECT_FALSE(panel->EscWartet());
    FrsTick(3);
    EXPECT_EQ(Meldungen.size(), 1);
    EXPECT_EQ(Bytes(), QList<int>{}) << "declined: nothing sent";
}

TEST_F(FrsPoll, APausedRunIsResumedByTheStartInputOfItsMode)
{
    ModMaschine::MaschStatus(ModMaschine::MasIdle);
    ModMaschine::F_Status = 4;
    const struct {
        int32_t startMit;
        bool cycle;
        bool spindel;
        QList<int> bytes;
    } faelle[] = {
        {0, true, true, {}},     // started by confirmation: no input resumes
        {1, false, true, {}},
        {1, true, false, {129}},
        {2, true, false, {}},
        {2, false, true, {129}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.startMit);
        ModMaschine::F_Status = 4;
        board.Bytes.clear();
        masch->StartFrsMit = f.startMit;
        ModMaschine::CEing->CycleStart(f.cycle ? 1 : 0);
        ModMaschine::CEing->FrsMotIstEin(f.spindel ? 1 : 0);
        FrsTick();
        // Back in its run mode the page switches the poll's timer on; the
        // test ticks by itself.
        EXPECT_EQ(panel->TimerKeyFrs->isActive(), !f.bytes.isEmpty());
        panel->TimerKeyFrs->stop();
        EXPECT_EQ(Bytes(), f.bytes);
    }
    EXPECT_TRUE(Meldungen.isEmpty());
}
