// The main window: layout on resize, what it records of its placement, the
// status bar, the progress bar, and a screenshot of the whole window.
#include "ShellUmgebung.h"

#include "core/Canvas.h"
#include "core/ClassStdButton.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>

using namespace ShellTest;

namespace {

class FensterTest : public ShellTest::ShellTest {};

TEST_F(FensterTest, ControlsSitWhereTheDesignPutsThem)
{
    Kavel::Kavel k;
    EXPECT_EQ(k.size(), QSize(780, 680));
    EXPECT_EQ(k.minimumSize(), QSize(780, 680));
    EXPECT_EQ(k.windowTitle(), QStringLiteral("Kavel"));
    EXPECT_EQ(k.PageMenu->geometry(), QRect(5, 35, 770, 618));
    EXPECT_EQ(k.PageMenu->count(), 11);
    EXPECT_EQ(k.CanvStatusLeiste->geometry(), QRect(0, 655, 780, 25));
    // Window coordinates of the status bar's controls.
    auto fenster = [&](QWidget* w) { return QRect(w->mapTo(&k, QPoint(0, 0)), w->size()); };
    EXPECT_EQ(fenster(k.LabVersion), QRect(672, 657, 100, 20));
    EXPECT_EQ(fenster(k.BLabPos[0]), QRect(170, 657, 80, 22));
    EXPECT_EQ(fenster(k.BLabPos[1]), QRect(250, 657, 80, 22));
    EXPECT_EQ(fenster(k.CanvBalken), QRect(570, 659, 100, 18));
    EXPECT_EQ(fenster(k.CanvPfadNr), QRect(335, 656, 130, 23));
    EXPECT_EQ(fenster(k.LabPfadNr), QRect(336, 657, 84, 20));
    EXPECT_EQ(fenster(k.CButPfadBlaettern[0]), QRect(424, 657, 20, 19));
    EXPECT_EQ(fenster(k.CButPfadBlaettern[1]), QRect(445, 657, 20, 19));
    EXPECT_EQ(fenster(k.CButZurueck), QRect(7, 657, 70, 20));
    EXPECT_EQ(fenster(k.CButFehler), QRect(82, 657, 70, 20));
    EXPECT_EQ(fenster(k.CButMaschOk), QRect(477, 657, 80, 20));
    EXPECT_TRUE(k.BLabPos[0]->isChecked());
    EXPECT_EQ(k.BLabPos[0]->text(), QStringLiteral("X"));
    EXPECT_EQ(k.BLabPos[1]->text(), QStringLiteral("Y"));
    EXPECT_TRUE(k.CanvBalken->isHidden());
    EXPECT_TRUE(k.LabPfadNr->isHidden());
    EXPECT_EQ(k.ButFehler->MenuStyle(), 1);
    EXPECT_EQ(k.mBalkenMaxWert, 0);
    EXPECT_EQ(k.mBalkenValue, 0);
}

TEST_F(FensterTest, ResizeLaysOutAndRecordsTheSizeOnceStarted)
{
    Kavel::Kavel& k = Starten();
    ModDiverses::CfgGeandert = false;
    k.resize(1000, 800);
    EXPECT_EQ(k.PageMenu->geometry(), QRect(5, 35, 990, 738));
    EXPECT_EQ(k.CanvStatusLeiste->geometry(), QRect(0, 775, 1000, 25));
    EXPECT_EQ(k.LabVersion->x(), 892);
    EXPECT_EQ(k.LabVersion->y(), 2);
    EXPECT_EQ(k.CButMaschOk->pos(), QPoint(477, 2));
    EXPECT_EQ(k.FraesenHoehe(), 735);
    EXPECT_EQ(ModContCls::Cfg.WiW, 1000);
    EXPECT_EQ(ModContCls::Cfg.WiH, 800);
    EXPECT_EQ(ModContCls::Cfg.Win, 0);
    EXPECT_TRUE(ModDiverses::CfgGeandert);
}

TEST_F(FensterTest, ResizeBeforeTheStartUpHasFinishedLeavesTheSettings)
{
    Kavel::Kavel k;
    k.show();
    // Showing reports a move, which is recorded at any time.
    ModDiverses::CfgGeandert = false;
    ModContCls::Cfg.WiW = 111;
    k.resize(900, 720);
    EXPECT_EQ(k.PageMenu->size(), QSize(890, 658)) << "the layout follows at once";
    EXPECT_EQ(ModContCls::Cfg.WiW, 111);
    EXPECT_FALSE(ModDiverses::CfgGeandert);
}

TEST_F(FensterTest, WindowStateAndPositionGoIntoTheSettings)
{
    Kavel::Kavel k;
    ModDiverses::LtzDatei = {{"/p/", "teil"}};
    ModDiverses::LtzDateiIdx = 0;

    k.move(120, 140);
    k.Event_Moved();
    EXPECT_EQ(ModContCls::Cfg.WiL, k.x());
    EXPECT_EQ(ModContCls::Cfg.WiT, k.y());
    EXPECT_TRUE(ModDiverses::CfgGeandert);

    ModDiverses::CfgGeandert = false;
    k.Event_Minimized();
    EXPECT_EQ(ModContCls::Cfg.Win, 1);
    EXPECT_TRUE(ModDiverses::CfgGeandert);
    EXPECT_EQ(k.windowTitle(), QStringLiteral("Kavel teil"));

    ModDiverses::CfgGeandert = false;
    k.Event_Restored();
    EXPECT_EQ(ModContCls::Cfg.Win, 0);
    EXPECT_FALSE(ModDiverses::CfgGeandert) << "restoring alone does not mark the settings";
    EXPECT_EQ(k.windowTitle(), QStringLiteral("Kavel  /p/teil.Kavel"));

    k.Event_Maximized();
    EXPECT_EQ(ModContCls::Cfg.Win, 2);
    EXPECT_TRUE(ModDiverses::CfgGeandert);

    // Without a selected project the minimised title is the name alone.
    ModDiverses::LtzDateiIdx = -1;
    k.Event_Minimized();
    EXPECT_EQ(k.windowTitle(), QStringLiteral("Kavel "));
}

TEST_F(FensterTest, StateChangesOfTheWindowReachTheHandlers)
{
    Kavel::Kavel k;
    k.show();
    k.setWindowState(Qt::WindowMaximized);
    EXPECT_EQ(ModContCls::Cfg.Win, 2);
    k.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(ModContCls::Cfg.Win, 0);
    k.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(ModContCls::Cfg.Win, 1);
}

// ---- status bar and progress bar ----

QImage Bild(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(FensterTest, StatusBarDrawsARuleAlongItsTopEdge)
{
    Kavel::Kavel k;
    const QImage b = Bild(k.CanvStatusLeiste);
    for (int x : {0, 160, 500, 779})
        EXPECT_EQ(QColor(b.pixel(x, 0)), QColor(Qt::black)) << x;
    EXPECT_NE(QColor(b.pixel(160, 1)), QColor(Qt::black));
}

TEST_F(FensterTest, ProgressBarShowsTheShareOfItsMaximum)
{
    const QColor gruen(128, 255, 128);
    const QColor grau(192, 192, 192);
    struct Fall {
        int32_t max, wert;
        int gruenBis; // first grey column, 99 for a full bar
    };
    const Fall faelle[] = {
        {250, 0, 0},
        {250, 125, 49},
        {250, 250, 99},
        {250, 300, 99}, // beyond the maximum: full
        {0, 10, 0},     // no maximum: empty, no division by zero
        {-2, 10, 0},    // shown, empty
        {250, -40, 0},
    };
    Kavel::Kavel k;
    for (const Fall& f : faelle) {
        k.BalkenInit(f.max);
        EXPECT_TRUE(k.CanvBalken->isVisibleTo(&k)) << f.max;
        EXPECT_EQ(k.mBalkenValue, 0);
        k.BalkenValue(f.wert);
        const QImage b = Bild(k.CanvBalken);
        // Row 1 lies above the percentage text.
        if (f.gruenBis > 0) {
            EXPECT_EQ(QColor(b.pixel(f.gruenBis - 1, 1)), gruen) << f.max << "/" << f.wert;
        }
        if (f.gruenBis < 99) {
            EXPECT_EQ(QColor(b.pixel(f.gruenBis, 1)), grau) << f.max << "/" << f.wert;
        }
        EXPECT_EQ(QColor(b.pixel(0, 1)), f.gruenBis > 0 ? gruen : grau);
    }
    k.BalkenInit(-1);
    EXPECT_FALSE(k.CanvBalken->isVisibleTo(&k));
    EXPECT_EQ(k.mBalkenMaxWert, -1);
}

// ---- screenshot ----

TEST_F(FensterTest, ScreenshotShowsEveryBarAndButton)
{
    Kavel::Kavel& k = Starten();
    k.BalkenInit(250);
    k.BalkenValue(100);
    k.LabPfadNr->setText(QStringLiteral("Pfad    3 / 12"));
    k.LabPfadNr->setVisible(true);
    k.ButFehler->setEnabled(true);
    k.ButFehler->setBackgroundColor(QColor(0xFF, 0x80, 0x40));
    const QImage bild = Bild(&k);
    ASSERT_EQ(bild.size(), QSize(780, 680));
    ASSERT_TRUE(bild.save(QStringLiteral("/tmp/kavel_hauptfenster.png")));
    // Rule of the status bar, orange error button, the bar's green part.
    EXPECT_EQ(QColor(bild.pixel(300, 655)), QColor(Qt::black));
    EXPECT_EQ(QColor(bild.pixel(570 + 10, 659 + 1)), QColor(128, 255, 128));
    EXPECT_EQ(QColor(bild.pixel(570 + 90, 659 + 1)), QColor(192, 192, 192));

    // A second picture marks the page panel and the main-menu area, which hold
    // no page yet and are transparent.
    QImage rahmen = bild;
    QPainter p(&rahmen);
    p.setPen(QPen(Qt::red, 1, Qt::DashLine));
    p.drawRect(k.PageMenu->geometry().adjusted(0, 0, -1, -1));
    p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
    p.drawRect(QRect(0, 0, 780, 35).adjusted(0, 0, -1, -1));
    p.end();
    ASSERT_TRUE(rahmen.save(QStringLiteral("/tmp/kavel_hauptfenster_rahmen.png")));
}

}
