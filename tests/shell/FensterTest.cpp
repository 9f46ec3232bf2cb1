// The main window: layout on resize, what it records of its placement, the
// status bar, the progress bar, and a screenshot of the whole window.
#include "ShellUmgebung.h"

#include "app/Container_Menu.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/PopupMenu.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QWindow>

using namespace ShellTest;

namespace {

class FensterTest : public ShellTest::ShellTest {
protected:
    // Lets the window system show the window: exposed, and under a window
    // manager framed (a manager that frames nothing ends the wait after 3 s).
    static void FensterFertig(QWidget& k)
    {
        WarteBis([&] { return k.windowHandle() && k.windowHandle()->isExposed(); }, 3000);
        WarteBis([&] { return k.frameGeometry() != k.geometry(); }, 3000);
        QCoreApplication::processEvents();
    }
};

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
    ModDiverses::PrjDateiName = QStringLiteral("/p/teil.Kavel");

    k.move(120, 140);
    k.Event_Moved();
    EXPECT_EQ(ModContCls::Cfg.WiL, k.geometry().x());
    EXPECT_EQ(ModContCls::Cfg.WiT, k.geometry().y());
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

    // Without a selected project both titles say that none is loaded.
    ModDiverses::LtzDateiIdx = -1;
    ModDiverses::PrjDateiName.clear();
    k.Event_Minimized();
    EXPECT_EQ(k.windowTitle(), QStringLiteral("Kein Projekt geladen"));
    k.Event_Restored();
    EXPECT_EQ(k.windowTitle(), QStringLiteral("Kein Projekt geladen"));
}

// A start without a project, in English as the settings file says: the
// title says so in English, also after the window was minimised and
// restored, and in German after a switch of the language.
TEST_F(FensterTest, WithoutAProjectTheTitleSaysSoInTheLanguageChosen)
{
    ASSERT_TRUE(QDir().mkpath(mProg + QStringLiteral("/Dat")));
    DateiSchreiben(Dat(QStringLiteral("Einstellungen.dat")),
                   "Kavel_Einstellungen:---\nCfg_Anf:---\nSpr:1\nCfg_End:---\nEND----:---\n");
    Kavel::Kavel& k = Starten();
    FensterFertig(k);
    ASSERT_EQ(ModContCls::Cfg.Spr, 1);
    ASSERT_TRUE(ModDiverses::LtzDatei.empty());
    EXPECT_EQ(k.windowTitle(), QStringLiteral("No project loaded"));
    k.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_EQ(k.windowTitle(), QStringLiteral("No project loaded"));
    k.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_EQ(k.windowTitle(), QStringLiteral("No project loaded"));
    if (const QByteArray ordner = qgetenv("KAVEL_BILDER"); !ordner.isEmpty()) {
        // The title is the window manager's to draw: what it was given is
        // written into the picture of the window.
        QImage bild = k.grab().toImage();
        QPainter g(&bild);
        g.fillRect(0, 0, 300, 24, Qt::white);
        g.drawText(QRect(4, 0, 296, 24), Qt::AlignVCenter, QStringLiteral("Titel: ") + k.windowTitle());
        g.end();
        EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ordner) + QStringLiteral("/TitelOhneProjekt.png")));
    }

    // German picked in the settings menu.
    ModDiverses::PopupAntwort = [](const ModDiverses::PopupMenu& m) { return m.SucheTag(10); };
    ModContCls::ContMenu->CanvEinstell_MouseDown(3, 3);
    ModDiverses::PopupAntwort = nullptr;
    ASSERT_EQ(ModContCls::Cfg.Spr, 0);
    EXPECT_EQ(k.windowTitle(), QStringLiteral("Kein Projekt geladen"));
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

// Start, close, start, close, start: the window comes back where it was, for
// a stored place and for one that the start-up resets to 50, 50. Under the
// offscreen platform the frame is 2 pixels wide; the same test runs under a
// real window manager (see WindowManagerTest.cpp).
TEST_F(FensterTest, StartCloseStartKeepsTheWindowWhereItWas)
{
    struct Fall {
        QPoint gespeichert;
        QPoint erwartet;
    };
    for (const Fall& f : {Fall{QPoint(200, 100), QPoint(200, 100)}, Fall{QPoint(5000, 100), QPoint(50, 50)}}) {
        QTemporaryDir prog;
        ASSERT_TRUE(prog.isValid());
        Kavel::ProgrammOrdner = [&] { return prog.path() + QStringLiteral("/prog"); };
        for (int lauf = 0; lauf < 3; ++lauf) {
            ModulZustandZuruecksetzen();
            if (lauf == 0) {
                // The first start finds this place in the settings.
                Kavel::StartBeobachter = [&](int schritt) {
                    if (schritt != 11)
                        return;
                    auto& cfg = ModContCls::Cfg;
                    cfg.Win = 0;
                    cfg.WiL = f.gespeichert.x();
                    cfg.WiT = f.gespeichert.y();
                    cfg.WiW = 780;
                    cfg.WiH = 680;
                };
            }
            Kavel::Kavel& k = Starten();
            FensterFertig(k);
            EXPECT_EQ(k.geometry().topLeft(), f.erwartet) << f.gespeichert.x() << " start " << lauf;
            k.close();
            const QStringList z = DateiZeilen(prog.path() + QStringLiteral("/prog/Dat/Einstellungen.dat"));
            EXPECT_TRUE(z.contains(QStringLiteral("WiL:%1").arg(f.erwartet.x())))
                << f.gespeichert.x() << " start " << lauf << ": " << z.filter("Wi").join(' ').toStdString();
            EXPECT_TRUE(z.contains(QStringLiteral("WiT:%1").arg(f.erwartet.y())))
                << f.gespeichert.x() << " start " << lauf << ": " << z.filter("Wi").join(' ').toStdString();
            mFenster.reset();
        }
    }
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
    ASSERT_TRUE(bild.save(mTmp.filePath(QStringLiteral("kavel_hauptfenster.png"))));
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
    ASSERT_TRUE(rahmen.save(mTmp.filePath(QStringLiteral("kavel_hauptfenster_rahmen.png"))));
}

}
