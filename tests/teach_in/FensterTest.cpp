// The panel in the started main window: one from start-up, a fresh one
// embedded each time the menu bar shows the machine or the milling page, the
// keypad choice of the settings menu and the language switch reaching it.
#include "menus/MenuUmgebung.h"

#include "app/KavelSeiten.h"
#include "core/KeyState.h"
#include "machine/ClassMaschine.h"
#include "pages/machine/Container_Maschine.h"
#include "pages/milling/Container_Fraesen.h"
#include "pages/milling/Container_FrsNullp.h"
#include "pages/milling/Container_TeachIn.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTimer>

class TeachInFenster : public MenuTest::MenuFixture {};

TEST_F(TeachInFenster, MenusEmbedAFreshPanelWhereTheyShowIt)
{
    Container_Menu& m = MitProjektdatei();
    QPointer<Container_TeachIn> start = ModContCls::ContTeachIn;
    ASSERT_TRUE(start) << "a panel from start-up";
    EXPECT_FALSE(start->isVisible()) << "not embedded";

    m.setIndexButMenu(5);
    auto* masch = ModContCls::ContTeachIn;
    ASSERT_NE(masch, start.data());
    EXPECT_EQ(masch->parentWidget(), ModContCls::ContMasch->CanvTeachPlatzHalter);
    EXPECT_EQ(masch->geometry(), QRect(0, 0, 125, 236));
    EXPECT_TRUE(masch->TimerKeyTeach->isActive());
    EXPECT_FALSE(masch->TimerKeyFrs->isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(start.isNull()) << "the replaced panel goes";

    QPointer<Container_TeachIn> alt = masch;
    m.setIndexButMenu(3);
    auto* frs = ModContCls::ContTeachIn;
    ASSERT_NE(frs, masch);
    EXPECT_EQ(frs->parentWidget(), ModContCls::ContFraesen->PageFrsMenu->widget(2));
    EXPECT_EQ(frs->pos(), QPoint(0, 200));
    EXPECT_FALSE(frs->TimerKeyTeach->isActive()) << "the milling menu polls nothing yet";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alt.isNull());

    // The milling page's zero-point mode switches the teach poll on.
    ModContCls::ContFraesen->FrsModus(2);
    EXPECT_TRUE(frs->TimerKeyTeach->isActive());
    m.setIndexButMenu(4);
    EXPECT_FALSE(frs->TimerKeyTeach->isActive());
}

TEST_F(TeachInFenster, KeypadChoiceAndLanguageReachTheCurrentPanel)
{
    Container_Menu& m = MitProjektdatei();
    m.setIndexButMenu(5);
    auto* p = ModContCls::ContTeachIn;
    ASSERT_EQ(p->CKeyTeach.size(), 25u);
    WaehleTag(21);
    m.CanvEinstell_MouseDown(0, 0);
    EXPECT_EQ(p->CKeyTeach.size(), 37u);
    WaehleTag(20);
    m.CanvEinstell_MouseDown(0, 0);
    EXPECT_EQ(p->CKeyTeach.size(), 25u);

    p->H_TeachParameter(QStringLiteral("V2"));
    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    Kavel::Seiten::SpracheEinstellen();
    EXPECT_EQ(p->GrpTeach->title(), QStringLiteral("Moving"));
    EXPECT_EQ(p->LabTeachGeschw->text(), QStringLiteral("Slowly"));
    EXPECT_EQ(p->LabTeachSchrittw->text(), QStringLiteral("0.01"));
    ModContCls::Cfg.Spr = 0;
    ModEingabe::SpracheText();
    Kavel::Seiten::SpracheEinstellen();
}

TEST_F(TeachInFenster, EnterTakesTheTaughtZeroPointOverThroughTheZeroPointPanel)
{
    Container_Menu& m = MitProjektdatei();
    auto prj = ModContCls::CPrj;
    ASSERT_TRUE(prj);
    prj->GesMat = {100000, 60000};
    prj->NullpunktTyp = 0;
    prj->MatPos = {1000, 2000};
    ModContCls::CMas->VerfahrWegMax = {300000, 200000, 80000};
    m.setIndexButMenu(3);
    auto* p = ModContCls::ContTeachIn;
    ModMaschine::M_Pos = {40000, 30000, 0};
    ModContCls::ContFraesen->FrsModus(2);
    ASSERT_TRUE(p->NullpPosOk);
    EXPECT_TRUE(ModContCls::ContFrsNullp->ButNullpPosOk->Enabled()) << "the take-over button inside the area";
    EXPECT_EQ(p->TeachMatPos, (ModDiverses::PosStruct{40000, 30000}));
    ASSERT_TRUE(p->TimerKeyTeach->isActive());
    p->TimerKeyTeach->stop();

    KeyState::TasteSetzen(36, true);
    p->TimerKeyTeach_Action();
    KeyState::TasteSetzen(36, false);
    EXPECT_EQ(prj->MatPos, (std::array<int32_t, 2>{40000, 30000}));

    // Outside the area Enter takes nothing over.
    prj->MatPos = {1000, 2000};
    ModMaschine::M_Pos = {250000, 30000, 0};
    ModContCls::ContFraesen->FrsModus(2);
    p->TimerKeyTeach->stop();
    EXPECT_FALSE(p->NullpPosOk);
    EXPECT_FALSE(ModContCls::ContFrsNullp->ButNullpPosOk->Enabled());
    KeyState::TasteSetzen(36, true);
    p->TimerKeyTeach_Action();
    KeyState::TasteSetzen(36, false);
    EXPECT_EQ(prj->MatPos, (std::array<int32_t, 2>{1000, 2000}));
}
