// Placing page containers, the source pictures and the millisecond wait.
#include "DatenFixture.h"
#include "app/ModBilder.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <ctime>

using namespace ModDiverses;

TEST(Dienste, ContPosCentresWithTheFractionCutOff)
{
    struct Fall {
        int panelB, panelH, contB, contH, links, oben;
    };
    const Fall faelle[] = {
        {770, 618, 760, 618, 5, 35},
        {770, 618, 770, 618, 0, 35},
        {770, 618, 769, 618, 0, 35},
        {770, 618, 770, 649, 0, 19},
        {770, 618, 500, 400, 135, 144},
    };
    QWidget fenster;
    QWidget panel(&fenster);
    QWidget cont(&fenster);
    PageMenu = &panel;
    for (const auto& f : faelle) {
        panel.setGeometry(5, 35, f.panelB, f.panelH);
        cont.resize(f.contB, f.contH);
        ContPos(&cont);
        EXPECT_EQ(cont.x(), f.links) << f.contB << "x" << f.contH;
        EXPECT_EQ(cont.y(), f.oben) << f.contB << "x" << f.contH;
    }
    PageMenu = nullptr;
    ContPos(&cont); // no panel: nothing happens
}

TEST(Dienste, SourcePicturesAreDrawn)
{
    PicWkzVorgInit();
    for (const QImage& b : PicButWkzVorg) {
        EXPECT_EQ(b.size(), QSize(20, 22));
        EXPECT_EQ(QColor(b.pixel(0, 5)), QColor(Qt::black)); // rounded frame
        EXPECT_EQ(QColor(b.pixel(1, 5)), QColor(Qt::white)); // inner frame
    }
    EXPECT_EQ(QColor(PicButWkzVorg[0].pixel(3, 18)), QColor(192, 192, 192));
    EXPECT_EQ(QColor(PicButWkzVorg[0].pixel(6, 8)), QColor(Qt::black));  // cutter
    EXPECT_EQ(QColor(PicButWkzVorg[1].pixel(5, 5)), QColor(Qt::white));  // table cell
    EXPECT_EQ(QColor(PicButWkzVorg[1].pixel(8, 7)), QColor(Qt::black));  // table line
    // The flush-ends picture is the icon sheet's cell, scaled into the frame.
    const QImage zelle = ModBilder::IconsGross().copy(1323, 0, 26, 26).scaled(20, 22);
    ASSERT_FALSE(zelle.isNull());
    int deckend = 0, gezeichnet = 0;
    for (int y = 3; y < 19; ++y)
        for (int x = 3; x < 17; ++x) {
            deckend += qAlpha(zelle.pixel(x, y)) > 128 ? 1 : 0;
            gezeichnet += QColor(PicButWkzVorg[2].pixel(x, y)) != QColor(192, 192, 192) ? 1 : 0;
        }
    ASSERT_GT(deckend, 0);
    EXPECT_GT(gezeichnet, 10); // not the bare grey field
}

TEST(Dienste, PauseServesTimersAndDoesNotSpin)
{
    PauseMSek(0);
    PauseMSek(-5);
    int ticks = 0;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] { ++ticks; });
    t.start(10);
    QElapsedTimer wand;
    wand.start();
    const std::clock_t cpu0 = std::clock();
    PauseMSek(300);
    const double cpuMs = 1000.0 * double(std::clock() - cpu0) / CLOCKS_PER_SEC;
    EXPECT_GE(wand.elapsed(), 300);
    EXPECT_GT(ticks, 0);
    // A spinning wait would burn about the whole 300 ms of processor time.
    EXPECT_LT(cpuMs, 150.0);
}
