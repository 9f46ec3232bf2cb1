// The help drawings: the relative-input strip and the finishing sketch to
// the pixel, every script readable by the painter, the pocket and
// post-processing layouts, and black captions after a red sketch.
#include "HilfeUmgebung.h"

#include <QRegularExpression>

using namespace HilfeTest;

namespace {

using namespace BildPruefung::Farbe;

class Skizzen : public HilfeFixture {
protected:
    // The height of a block of text: from its highest to its lowest dark
    // pixel in the columns x0..x1 between two sketch heights.
    static int TextHoehe(const QImage& b, int x0, int x1, int yOben, int yUnten)
    {
        int oben = -1, unten = -1;
        for (int r = Zeile(b, yOben); r <= Zeile(b, yUnten); ++r) {
            if (Anzahl(b, QRect(x0, r, x1 - x0 + 1, 1), Schwarz, 90) == 0)
                continue;
            if (oben < 0)
                oben = r;
            unten = r;
        }
        return oben < 0 ? 0 : unten - oben + 1;
    }
};

}

TEST_F(Skizzen, RelativeInputStripToThePixel)
{
    MsgHelp& h = Hilfe();
    h.Init(400, 270);
    h.S_EingabeFeld();
    const QImage& b = Skizze().PicSkizze;
    EXPECT_TRUE(Skizze().FehlerItem.isEmpty());
    // The grey separator across the width at height 75.
    for (int x : {5, 200, 390})
        EXPECT_GT(Anzahl(b, QRect(x, Zeile(b, 76), 1, 3), Grau, 0), 0) << x;
    EXPECT_EQ(Anzahl(b, QRect(5, Zeile(b, 90), 390, 1), Grau, 0), 0) << "nothing grey above the strip";
    // Three fields at x 220..270: light cyan marked, then two white, framed
    // grey, each with its value in black.
    struct Feld {
        int y;
        QColor farbe;
    };
    for (const Feld& f : {Feld{50, HellCyan}, Feld{30, Weiss}, Feld{10, Weiss}}) {
        SCOPED_TRACE(f.y);
        EXPECT_EQ(b.pixelColor(222, Zeile(b, f.y + 3)), f.farbe);
        EXPECT_EQ(b.pixelColor(268, Zeile(b, f.y + 13)), f.farbe);
        EXPECT_EQ(b.pixelColor(220, Zeile(b, f.y + 8)), Grau);
        EXPECT_GT(Anzahl(b, QRect(228, Zeile(b, f.y + 15), 35, 14), Schwarz, 90), 4) << "the value";
    }
    // Labels right of the first two fields, none right of the result.
    EXPECT_GT(Anzahl(b, QRect(285, Zeile(b, 66), 80, 15), Schwarz, 90), 4);
    EXPECT_GT(Anzahl(b, QRect(285, Zeile(b, 46), 80, 15), Schwarz, 90), 4);
    EXPECT_EQ(Anzahl(b, QRect(275, Zeile(b, 26), 120, 15), Schwarz, 90), 0);
    EXPECT_EQ(Anzahl(b, QRect(2, 2, 394, Zeile(b, 78) - 2), Schwarz, 90), 0) << "the strip stays below its line";
    // The explanation in black left of the fields: three lines in German,
    // two in English, from the same first line down.
    const int deutsch = TextHoehe(b, 18, 212, 72, 4);
    SpracheWaehlen(1);
    h.Init(400, 270);
    h.S_EingabeFeld();
    const int englisch = TextHoehe(Skizze().PicSkizze, 18, 212, 72, 4);
    EXPECT_GT(englisch, 15);
    EXPECT_GT(deutsch, englisch * 13 / 10);
    EXPECT_LT(deutsch, englisch * 17 / 10);
}

TEST_F(Skizzen, FinishingSketchToThePixel)
{
    MsgHelp& h = Hilfe();
    h.Help(3);
    const QImage& b = Skizze().PicSkizze;
    ASSERT_EQ(b.size(), QSize(400, 470));
    // Top views: the workpiece, the roughed area with the XY allowance left
    // around it, the finished pocket.
    EXPECT_EQ(b.pixelColor(155, Zeile(b, 445)), Blau);
    EXPECT_EQ(b.pixelColor(175, Zeile(b, 425)), Blau) << "nothing removed in the first view";
    EXPECT_GT(Anzahl(b, QRect(160, Zeile(b, 444), 1, 38), Schwarz, 0), 5) << "the dashed pocket outline";
    EXPECT_GT(Anzahl(b, QRect(160, Zeile(b, 444), 1, 38), Blau, 0), 5) << "... with gaps";
    EXPECT_EQ(b.pixelColor(200, Zeile(b, 360)), Weiss);
    EXPECT_EQ(b.pixelColor(165, Zeile(b, 360)), Blau) << "the XY allowance";
    EXPECT_EQ(b.pixelColor(200, Zeile(b, 290)), Weiss);
    EXPECT_EQ(b.pixelColor(155, Zeile(b, 290)), Blau);
    EXPECT_GT(Anzahl(b, QRect(240, Zeile(b, 447), 150, 15), Rot, 60), 10) << "top-view caption";
    // The separator at height 260.
    EXPECT_GT(Anzahl(b, QRect(30, Zeile(b, 261), 1, 3), Grau, 0), 0);
    EXPECT_GT(Anzahl(b, QRect(380, Zeile(b, 261), 1, 3), Grau, 0), 0);
    // Side views: the groove roughed to 10 above its floor, then finished.
    EXPECT_EQ(b.pixelColor(155, Zeile(b, 225)), Blau);
    EXPECT_EQ(b.pixelColor(190, Zeile(b, 170)), Weiss);
    EXPECT_EQ(b.pixelColor(190, Zeile(b, 155)), Blau) << "the Z allowance";
    EXPECT_EQ(b.pixelColor(190, Zeile(b, 105)), Weiss);
    EXPECT_EQ(b.pixelColor(190, Zeile(b, 95)), Blau) << "the workpiece under the finished groove";
    EXPECT_GT(Anzahl(b, QRect(240, Zeile(b, 227), 150, 15), Rot, 60), 10) << "side-view caption";
    // The legend: the icons with their names above, black.
    EXPECT_GT(Anzahl(b, QRect(10, Zeile(b, 392), 130, 15), Schwarz, 90), 10);
    EXPECT_GT(Anzahl(b, QRect(10, Zeile(b, 182), 130, 15), Schwarz, 90), 10);
}

// Every help's scripts, replayed one by one on a fresh painter in the same
// order, are read to their end: no item is dropped as unreadable.
TEST_F(Skizzen, EveryScriptOfEveryHelpIsReadable)
{
    MsgHelp& h = Hilfe();
    for (int32_t spr : {0, 1}) {
        SpracheWaehlen(spr);
        for (int32_t code = 1; code <= 50; ++code) {
            Aufzeichnung();
            h.Help(code);
            const QStringList aufz = Aufzeichnung();
            ModClass::ClassSkizze s;
            QWidget flaeche;
            flaeche.resize(h.CanvHelp->size());
            for (const QString& z : aufz) {
                if (z.startsWith(QStringLiteral("Init:")))
                    s.Init(0, 0, &flaeche);
                else if (z.startsWith(QStringLiteral("OriginPos:"))) {
                    const QStringList xy = z.mid(10).split(u',');
                    s.OriginPos(xy[0].toInt(), xy[1].toInt());
                } else if (z.startsWith(QStringLiteral("Zeichne:"))) {
                    s.Zeichne(z.mid(8));
                    EXPECT_TRUE(s.FehlerItem.isEmpty()) << code << ": " << z.toStdString() << " stops at "
                                                        << s.FehlerItem.toStdString();
                }
            }
        }
    }
}

// Five pocket rows for six kinds (the helix has none), the second sketch
// with the ticked island box in the row of the isles only.
TEST_F(Skizzen, PocketRowsPerKind)
{
    MsgHelp& h = Hilfe();
    SpracheWaehlen(1);
    h.Help(4);
    const QStringList aufz = Aufzeichnung();
    const QString alles = aufz.join(u'\n');
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(aufz.contains(QStringLiteral("Zeichne:I%1,0").arg(29 + k))) << k;
    EXPECT_FALSE(aufz.contains(QStringLiteral("Zeichne:I34,0")));
    EXPECT_FALSE(alles.contains(QStringLiteral("Helix")));
    for (const char* t : {"T,Off", "T,Completly", "T,With isles", "T,Raised", "T,Deepened", "T,Is no isle", "T,Mill pocket"})
        EXPECT_TRUE(alles.contains(QLatin1String(t))) << t;
    EXPECT_EQ(aufz.count(QStringLiteral("Zeichne:CB;S0,0;S-2,-2;RF84,84")), 6);
    EXPECT_EQ(aufz.filter(QStringLiteral("OriginPos:200,")), QStringList{"OriginPos:200,210"});
    // Kind 3 (raised): the pocket area milled, the island kept, its inner
    // contour milled; kind 4 (deepened) the other way round.
    const QImage& b = Skizze().PicSkizze;
    const int y3 = 420 - 270 - 30, y4 = 420 - 360 - 30;
    EXPECT_EQ(b.pixelColor(100 + 10, Zeile(b, y3 + 70)), HellCyan);
    EXPECT_EQ(b.pixelColor(100 + 40 - 12, Zeile(b, y3 + 54)), Blau);
    EXPECT_EQ(b.pixelColor(100 + 40, Zeile(b, y3 + 54)), HellCyan);
    EXPECT_EQ(b.pixelColor(100 + 10, Zeile(b, y4 + 70)), Blau);
    EXPECT_EQ(b.pixelColor(100 + 40 - 12, Zeile(b, y4 + 54)), HellCyan);
    EXPECT_EQ(b.pixelColor(100 + 40, Zeile(b, y4 + 54)), Blau);
}

// Four columns: the two finishing modes with three sketches, the two
// cutting-off modes with four; one tool path per sketch, one cutter per
// column, the names in column order.
TEST_F(Skizzen, PostProcessingColumns)
{
    MsgHelp& h = Hilfe();
    h.Help(6);
    const QStringList aufz = Aufzeichnung();
    const int spalten[4] = {3, 3, 4, 4};
    for (int c = 0; c < 4; ++c) {
        const QStringList skizzen = aufz.filter(QRegularExpression(QStringLiteral("^OriginPos:%1,").arg(140 * c + 30)));
        EXPECT_EQ(skizzen.size(), 2 * spalten[c]) << c << ": each sketch, then its path";
    }
    EXPECT_EQ(aufz.count(QStringLiteral("Zeichne:CS;S17,70;W7,22")), 4);
    EXPECT_EQ(aufz.filter(QStringLiteral("Zeichne:CR;S17,")).size() + aufz.filter(QStringLiteral("Zeichne:CR;S63,")).size(), 14);
    const QStringList namen = aufz.filter(QStringLiteral("Zeichne:S0,23;CC;RF120,16;CS;S60,32;TZ,"));
    ASSERT_EQ(namen.size(), 4);
    const QStringList soll = {"Fertig-Rückwärts", "Fertig-Vorwärts", "Abstech-Rückwärts", "Abstech-Vorwärts"};
    for (int c = 0; c < 4; ++c)
        EXPECT_TRUE(namen[c].endsWith(soll[c])) << namen[c].toStdString();
    // The first path: down to the first pass, across, up, and the dashed
    // rapid return 35 to the left; red pixels along each leg.
    const QImage& b = Skizze().PicSkizze;
    EXPECT_GT(Anzahl(b, QRect(30 + 17 - 1, Zeile(b, 290 + 68), 3, 30), Rot, 0), 20);
    EXPECT_GT(Anzahl(b, QRect(30 + 20, Zeile(b, 290 + 35) - 1, 40, 3), Rot, 0), 30);
    EXPECT_GT(Anzahl(b, QRect(30 + 30, Zeile(b, 290 + 70) - 1, 30, 3), Rot, 0), 8);
    EXPECT_EQ(Anzahl(b, QRect(30 + 18, Zeile(b, 290 + 70) - 1, 8, 3), Rot, 0), 0) << "the return ends at 28";
}

// The painter's Init starts with black: an icon restores the colour chosen
// last, and a red sketch before must not leave its captions red.
TEST_F(Skizzen, CaptionsAreBlackAfterARedSketch)
{
    MsgHelp& h = Hilfe();
    h.Init(200, 100);
    Skizze().Zeichne(QStringLiteral("CR;S10,10;RF20,20;I36,0"));
    EXPECT_EQ(Skizze().ColNr, 1);
    h.Init(200, 100);
    EXPECT_EQ(Skizze().ColNr, 0);
    Skizze().OriginPos(10, 20);
    Skizze().Zeichne(QStringLiteral("I36,0;S0,40;T,Tiefe"));
    const QImage& b = Skizze().PicSkizze;
    const QRect text(10, Zeile(b, 48), 80, 16);
    EXPECT_GT(Anzahl(b, text, Schwarz, 90), 10);
    EXPECT_EQ(Anzahl(b, text, Rot, 40), 0);
}
