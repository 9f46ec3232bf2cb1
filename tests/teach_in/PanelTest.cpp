// The panel on the offscreen platform: what it shows after opening, its
// colours, captions in both languages, mouse clicks on its fields, keys that
// reach it as Qt key events through the key-state layer, and where the menus
// embed a fresh panel.
#include "TeachInUmgebung.h"

#include "core/Canvas.h"
#include "pages/machine/MaschUnterSeiten.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStackedWidget>

using namespace TeachInTest;

namespace {

void Maus(QWidget* w, QEvent::Type typ, QPoint p = QPoint(5, 5))
{
    const Qt::MouseButtons knoepfe = typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(typ, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, knoepfe, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void Klick(QWidget* w)
{
    Maus(w, QEvent::MouseButtonPress);
    Maus(w, QEvent::MouseButtonRelease);
}

// The colour of a field away from its text and arrow.
QColor Farbe(QWidget* w)
{
    QImage bild(w->size(), QImage::Format_ARGB32);
    bild.fill(Qt::white);
    w->render(&bild);
    return bild.pixelColor(w->width() - 4, w->height() - 4);
}

void KeyEvent(QWidget* an, int key, QEvent::Type typ, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QKeyEvent e(typ, key, mod);
    QCoreApplication::sendEvent(an, &e);
}

const QColor Grau(0xE0, 0xE0, 0xE0);

} // namespace

class Panel : public Fixture {
protected:
    std::vector<QColor> GeschwFarben()
    {
        std::vector<QColor> f;
        for (auto* c : panel->CanvTeachGeschw)
            f.push_back(Farbe(c));
        return f;
    }
};

TEST_F(Panel, AfterOpening)
{
    EXPECT_EQ(panel->size(), QSize(125, 236));
    EXPECT_EQ(panel->LabTeachSchrittw->text(), QStringLiteral("0.01"));
    EXPECT_EQ(panel->Lab[3]->text(), QStringLiteral("mm"));
    EXPECT_EQ(panel->LabTeachGeschw->text(), QStringLiteral("Sehr Langsam"));
    EXPECT_EQ(GeschwFarben(), (std::vector<QColor>{QColor(0x80, 0xFF, 0x80), Grau, Grau, Grau}));
    EXPECT_EQ(panel->CanvTeachGeschw[0]->size(), QSize(25, 22));
    EXPECT_EQ(panel->CanvTeachGeschw[1]->size(), QSize(22, 22));
    EXPECT_EQ(panel->H_HandSchrittw, (std::array<int32_t, 6>{10, 100, 1000, 10000, 50000, 100000}));
    EXPECT_EQ(panel->VorschFaktor, (std::array<double, 3>{0.5, 1.0, 3.0}));
    EXPECT_FALSE(panel->TimerKeyTeach->isActive());
    EXPECT_FALSE(panel->TimerKeyFrs->isActive());
    for (auto* c : panel->CanvTeachPos)
        EXPECT_EQ(c->focusPolicy(), Qt::NoFocus);
}

TEST_F(Panel, FeedLevelClicksWhateverTheMachineDoes)
{
    ModMaschine::MaschStatus(ModMaschine::MasLaeuft);
    ModMaschine::H_HandFreigabe = false;
    const struct {
        int feld;
        QColor farbe;
        const char* name;
    } faelle[] = {
        {2, QColor(0xFF, 0x80, 0x00), "Schnell"},
        {3, QColor(0xF8, 0x18, 0x18), "Eilgang"},
        {1, QColor(0xFF, 0xFF, 0x00), "Langsam"},
        {0, QColor(0x80, 0xFF, 0x80), "Sehr Langsam"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.feld);
        Klick(panel->CanvTeachGeschw[size_t(f.feld)]);
        EXPECT_EQ(panel->H_HandVorschWahl, f.feld);
        EXPECT_EQ(panel->LabTeachGeschw->text(), QString::fromUtf8(f.name));
        std::vector<QColor> erwartet(4, Grau);
        erwartet[size_t(f.feld)] = f.farbe;
        EXPECT_EQ(GeschwFarben(), erwartet);
    }
    EXPECT_TRUE(drv->Rufe.isEmpty());
}

TEST_F(Panel, StepWidthFieldsWalkTheWidthsAndStopAtTheEnds)
{
    QStringList hoch, runter;
    for (int i = 0; i < 6; ++i) {
        Klick(panel->CanvTeachSchritt[1]);
        hoch << panel->LabTeachSchrittw->text();
    }
    for (int i = 0; i < 6; ++i) {
        Klick(panel->CanvTeachSchritt[0]);
        runter << panel->LabTeachSchrittw->text();
    }
    EXPECT_EQ(hoch, (QStringList{"0.1", "1", "10", "50", "100", "100"}));
    EXPECT_EQ(runter, (QStringList{"50", "10", "1", "0.1", "0.01", "0.01"}));
}

TEST_F(Panel, JogPadClicksSendOneStepOnlyWhenIdleAndReleased)
{
    const char* erwartet[6] = {"Pos(-10,-,-,0,0)", "Pos(10,-,-,0,0)", "Pos(-,-10,-,0,0)",
                               "Pos(-,10,-,0,0)",  "Pos(-,-,10,0,0)", "Pos(-,-,-10,0,0)"};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        drv->Rufe.clear();
        ModMaschine::M_LetztPos = {0, 0, 0};
        // Pressed: nothing yet, and holding does not repeat.
        Maus(panel->CanvTeachPos[i], QEvent::MouseButtonPress);
        EXPECT_TRUE(drv->Rufe.isEmpty());
        // Let go away from the field: the field's command all the same.
        Maus(panel->CanvTeachPos[i], QEvent::MouseButtonRelease, QPoint(200, 200));
        EXPECT_EQ(drv->Nur("Pos"), QStringList{QString::fromLatin1(erwartet[i])});
    }

    drv->Rufe.clear();
    for (auto status : {ModMaschine::MasLaeuft, ModMaschine::MasReferenz, ModMaschine::MasAlarm}) {
        ModMaschine::MaschStatus(status);
        Klick(panel->CanvTeachPos[0]);
    }
    ModMaschine::MaschStatus(ModMaschine::MasIdle);
    ModMaschine::H_HandFreigabe = false;
    Klick(panel->CanvTeachPos[0]);
    EXPECT_TRUE(drv->Rufe.isEmpty());
}

TEST_F(Panel, OrangeMarksTheSideBeyondTheArea)
{
    const QColor orange(0xFF, 0x80, 0x00);
    const struct {
        int32_t xok, yok;
        std::array<bool, 6> orange;
    } faelle[] = {
        {-1, 0, {true, false, false, false, false, false}},
        {1, -1, {false, true, true, false, false, false}},
        {0, 1, {false, false, false, true, false, false}},
        {0, 0, {false, false, false, false, false, false}},
    };
    for (const auto& f : faelle) {
        panel->TeachPosXok = f.xok;
        panel->TeachPosYok = f.yok;
        panel->CanvTeachPosRefresh();
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(Farbe(panel->CanvTeachPos[i]), f.orange[i] ? orange : Grau) << f.xok << f.yok << " field " << i;
    }
}

TEST_F(Panel, CaptionsInBothLanguages)
{
    Klick(panel->CanvTeachGeschw[2]);
    Klick(panel->CanvTeachSchritt[1]);
    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    // The main window's language setting: the machine page refills its lists
    // and shows the panel again, then the panel captions itself.
    Kavel::Seiten::Rufen(MaschSeiten::UnterSeiten.TeachInDatenAnzeigen);
    Kavel::Seiten::Rufen(Kavel::Seiten::Hooks.TeachIn.SpracheEinstellen);
    EXPECT_EQ(panel->GrpTeach->title(), QStringLiteral("Moving"));
    EXPECT_EQ(panel->Lab[0]->text(), QStringLiteral("Cursor and page keys"));
    EXPECT_EQ(panel->Lab[1]->text(), QStringLiteral("Step size"));
    EXPECT_EQ(panel->Lab[2]->text(), QStringLiteral("Feed rate"));
    EXPECT_EQ(panel->Lab[3]->text(), QStringLiteral("mm"));
    EXPECT_EQ(panel->LabTeachGeschw->text(), QStringLiteral("Fast"));
    EXPECT_EQ(panel->LabTeachSchrittw->text(), QStringLiteral("0.1"));
    ModContCls::Cfg.Spr = 0;
    ModEingabe::SpracheText();
    Kavel::Seiten::Rufen(Kavel::Seiten::Hooks.TeachIn.SpracheEinstellen);
    EXPECT_EQ(panel->GrpTeach->title(), QStringLiteral("Fahren"));
    EXPECT_EQ(panel->Lab[0]->text(), QStringLiteral("Cursor und Bild Tasten"));
    EXPECT_EQ(panel->Lab[1]->text(), QStringLiteral("Schrittweite"));
    EXPECT_EQ(panel->Lab[2]->text(), QStringLiteral("Geschwindigkeit"));
}

TEST_F(Panel, AConnectionTestStartsFromTheSmallestStepAndLevel)
{
    Klick(panel->CanvTeachGeschw[3]);
    Klick(panel->CanvTeachSchritt[1]);
    ModMaschine::Seite.TeachInZuruecksetzen();
    EXPECT_EQ(panel->LabTeachSchrittw->text(), QStringLiteral("0.01"));
    EXPECT_EQ(panel->LabTeachGeschw->text(), QStringLiteral("Sehr Langsam"));
    EXPECT_EQ(Farbe(panel->CanvTeachGeschw[0]), QColor(0x80, 0xFF, 0x80));
}

TEST_F(Panel, KeyEventsReachThePollThroughTheKeyState)
{
    KeyState::FilterInstallieren();
    panel->H_HandSchrittwWahl = 3;
    KeyEvent(panel, Qt::Key_Right, QEvent::KeyPress);
    Tick();
    EXPECT_EQ(drv->Nur("Pos"), QStringList{"Pos(10000,-,-,0,0)"});
    KeyEvent(panel, Qt::Key_Right, QEvent::KeyRelease);
    Tick();
    // The keypad's plus takes the next width; a typed plus in the main block too.
    KeyEvent(panel, Qt::Key_Plus, QEvent::KeyPress, Qt::KeypadModifier);
    Tick();
    KeyEvent(panel, Qt::Key_Plus, QEvent::KeyRelease, Qt::KeypadModifier);
    Tick();
    KeyEvent(panel, Qt::Key_Plus, QEvent::KeyPress);
    Tick();
    KeyEvent(panel, Qt::Key_Plus, QEvent::KeyRelease);
    Tick();
    EXPECT_EQ(panel->H_HandSchrittwWahl, 5);
    // Page Down lifts Z by the same step as the lower Z field.
    KeyEvent(panel, Qt::Key_PageDown, QEvent::KeyPress);
    Tick();
    KeyEvent(panel, Qt::Key_PageDown, QEvent::KeyRelease);
    Tick();
    EXPECT_EQ(drv->Nur("Pos").last(), QStringLiteral("Pos(-,-,100000,0,0)"));
}

TEST_F(Panel, AllKeysAreForgottenWhenTheProgramLosesTheKeyboard)
{
    KeyState::FilterInstallieren();
    // A continuous jog under way: the 0 and the right arrow held.
    KeyEvent(panel, Qt::Key_0, QEvent::KeyPress);
    KeyEvent(panel, Qt::Key_Right, QEvent::KeyPress);
    Tick();
    ModMaschine::MaschStatus(ModMaschine::MasLaeuft);
    Tick();
    ASSERT_EQ(drv->Nur("Pos").size(), 2);
    // Another program takes the keyboard; the releases never arrive here.
    QApplicationStateChangeEvent weg(Qt::ApplicationInactive);
    QCoreApplication::sendEvent(qApp, &weg);
    EXPECT_FALSE(KeyState::TasteUnten(124));
    Tick(3);
    EXPECT_EQ(drv->Nur("Pos").size(), 2) << "no further increment";
    EXPECT_EQ(panel->MoveModus, Container_TeachIn::MovSchritt);
}

TEST_F(Panel, TheMenusEmbedAFreshPanelAndDeleteTheOldOne)
{
    frs->resize(1126, 560);
    Klick(panel->CanvTeachGeschw[3]);
    QPointer<Container_TeachIn> alt = panel;
    auto* neu = Container_TeachIn::PanelNeu(3);
    EXPECT_EQ(ModContCls::ContTeachIn, neu);
    EXPECT_EQ(neu->parentWidget(), frs->PageFrsMenu->widget(2));
    EXPECT_EQ(neu->pos(), QPoint(0, 200));
    EXPECT_EQ(neu->H_HandVorschWahl, 0);
    EXPECT_EQ(neu->LabTeachSchrittw->text(), QStringLiteral("0.01"));
    EXPECT_FALSE(alt->TimerKeyTeach->isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alt.isNull()) << "the replaced panel is deleted";
    panel = neu;
    // Hooks keep reaching the newest panel.
    Kavel::Seiten::Rufen(Kavel::Seiten::Hooks.TeachIn.TimerKeyTeach, true);
    EXPECT_TRUE(neu->TimerKeyTeach->isActive());
    Kavel::Seiten::Rufen(Kavel::Seiten::Hooks.TeachIn.TimerKeyTeach, false);
}
