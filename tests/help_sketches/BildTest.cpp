// Every sketch of the contour, tool, project, editor, order, group, text and
// copy helps runs without a faulty script item in both languages, and a few
// characteristic elements stand where and in the colour they should.
#include "SkizzenUmgebung.h"

#include "core/Canvas.h"

using namespace SkizzenTest;
using namespace Qt::StringLiterals;

namespace {

using Bild_ = Fixture;

// The helps drawn by these sketches, with their drawing areas.
struct Hilfe_ {
    int32_t code;
    int32_t breite, hoehe;
};
const Hilfe_ Hilfen[] = {
    {7, 400, 250},  {8, 320, 310},  {9, 280, 190},  {10, 340, 310}, {11, 260, 330}, {12, 280, 190},
    {14, 300, 260}, {15, 380, 380}, {16, 260, 300}, {17, 280, 410}, {18, 370, 340}, {19, 300, 340},
    {20, 250, 250}, {21, 250, 250}, {22, 450, 250}, {23, 300, 400}, {24, 350, 510}, {26, 250, 250},
    {27, 300, 400}, {28, 400, 360}, {29, 320, 210}, {31, 300, 260}, {32, 400, 240}, {33, 410, 440},
    {34, 400, 390}, {37, 400, 420}, {38, 320, 290}, {39, 500, 410}, {40, 400, 470}, {42, 380, 330},
    {43, 560, 260}, {45, 400, 270}, {46, 560, 280}, {48, 320, 300}, {4, 400, 500},
};

}

TEST_F(Bild_, EverySketchRunsWithoutFaultyItemAndDrawsSomething)
{
    for (int32_t spr : {0, 1}) {
        SpracheWaehlen(spr);
        for (const Hilfe_& h : Hilfen) {
            const QStringList aufz = Oeffnen(h.code);
            EXPECT_EQ(Hilfe().CanvHelp->size(), QSize(h.breite, h.hoehe)) << h.code;
            EXPECT_FALSE(Skripte(aufz).isEmpty()) << h.code;
            EXPECT_EQ(aufz.last(), u"Anzeigen"_s) << h.code;
            // Something besides white and the frame inside the picture.
            EXPECT_GT(Bild().width() * Bild().height() - Anzahl(1, 2, h.breite - 3, h.hoehe - 3, Weiss), 500)
                << h.code;
        }
    }
}

TEST_F(Bild_, HelpsThatShareASketchDrawAlike)
{
    const std::pair<int32_t, int32_t> paare[] = {{14, 31}, {23, 27}};
    for (const auto& [a, b] : paare) {
        const QStringList erst = Oeffnen(a);
        const QImage bildA = Bild().copy();
        EXPECT_EQ(Oeffnen(b), erst) << a << " " << b;
        EXPECT_EQ(Bild(), bildA) << a << " " << b;
    }
}

// Code 21 shows three number rows and two icons; code 26 leaves out the
// bottom row and its icon.
TEST_F(Bild_, ToStartOrEndHasItsLastRowOnlyForMillingOrder)
{
    const QStringList voll = Oeffnen(21);
    const QStringList text = Oeffnen(26);
    EXPECT_EQ(voll.filter(u"SortText:"_s).size(), 3);
    EXPECT_EQ(text.filter(u"SortText:"_s).size(), 2);
    EXPECT_TRUE(voll.contains(u"SortText:123564|"_s));
    EXPECT_FALSE(text.contains(u"SortText:123564|"_s));
    EXPECT_FALSE(Skripte(text).join(u'\n').contains(u"I3,0"_s));
    EXPECT_TRUE(Skripte(voll).join(u'\n').contains(u"I3,0"_s));
    EXPECT_TRUE(text.contains(u"SortText:412356|"_s));
}

// The path numbers: a placed front light grey, the open rest blue.
TEST_F(Bild_, SortRowsShowPlacedPathsGreyAndOpenPathsBlue)
{
    const QStringList aufz = Oeffnen(23);
    const QStringList soll = {u"SortText:1234567|"_s, u"SortText:123|4567"_s, u"SortText:1236|457"_s,
                              u"SortText:12367|45"_s, u"SortText:1236745|"_s};
    EXPECT_EQ(aufz.filter(u"SortText:"_s), soll);
    // Row 2 at height 220 + 13: the 1 (x 20 + 50) grey, the 4 (x 20 + 110)
    // blue; the digits are 20 apart.
    EXPECT_GT(Anzahl(62, 222, 16, 24, HellGrau), 10);
    EXPECT_EQ(Anzahl(62, 222, 16, 24, Blau), 0);
    EXPECT_GT(Anzahl(122, 222, 16, 24, Blau), 10);
    EXPECT_EQ(Anzahl(122, 222, 16, 24, HellGrau), 0);
    // Forward and back: the first row blue throughout.
    Oeffnen(20);
    EXPECT_GT(Anzahl(62, 178, 16, 24, Blau), 10);
    EXPECT_EQ(Anzahl(62, 178, 100, 24, HellGrau), 0);
}

TEST_F(Bild_, NestingMaterialIsBlueWithTheGreenHotSpotInside)
{
    Oeffnen(48);
    // Material from (80, 90) 130 x 110; the copy's dashed outline inside.
    EXPECT_TRUE(Aehnlich(Punkt(85, 95), Blau));
    EXPECT_TRUE(Aehnlich(Punkt(205, 195), Blau));
    EXPECT_TRUE(Aehnlich(Punkt(75, 95), Weiss));
    // The hot spot at (145, 145): green around the point, inside its frames.
    const QColor gruen(0, 153, 0);
    EXPECT_TRUE(Aehnlich(Punkt(145, 145), gruen));
    EXPECT_GT(Anzahl(141, 141, 9, 9, gruen), 20);
    EXPECT_EQ(Anzahl(100, 100, 30, 30, gruen), 0);
    // The project figure in light cyan 15 right of and above the copy's
    // corner.
    EXPECT_TRUE(Aehnlich(Punkt(120, 130), HellCyan));
}

TEST_F(Bild_, PerforationZoneAndBridgeAreWhereTheFieldsSay)
{
    Oeffnen(18);
    // Top view at (130, 120): the light cyan zone between the two white
    // tool circles, the white cut entering from the bottom.
    EXPECT_TRUE(Aehnlich(Punkt(130 + 40, 120 + 40), HellCyan));
    EXPECT_TRUE(Aehnlich(Punkt(130 + 20, 120 + 40), Weiss));
    EXPECT_TRUE(Aehnlich(Punkt(130 + 20, 120 + 5), Weiss));
    EXPECT_TRUE(Aehnlich(Punkt(130 + 90, 120 + 10), Blau));
    // Side view at (130, 240): the blue bridge left in the cyan cut.
    EXPECT_TRUE(Aehnlich(Punkt(130 + 40, 240 + 7), Blau));
    EXPECT_TRUE(Aehnlich(Punkt(130 + 70, 240 + 20), HellCyan));
}

// The table of the material sketch is its own light grey with five slots,
// whatever the relative-input strip left set; the material stands on it.
TEST_F(Bild_, MaterialTableIsLightGreyWithSlotsAndTheBlueMaterial)
{
    Oeffnen(33);
    const QColor tisch(224, 224, 224);
    EXPECT_TRUE(Aehnlich(Punkt(40 + 5, 120 + 5), tisch, 2));
    for (int32_t i = 0; i <= 4; ++i)
        EXPECT_TRUE(Aehnlich(Punkt(40 + 18 + 50 * i + 7, 120 + 5), HellGrau, 2)) << i;
    EXPECT_TRUE(Aehnlich(Punkt(40 + 82, 120 + 82), Blau));
    // Nothing of the sketch reaches into the strip below 75 but its text.
    EXPECT_EQ(Anzahl(40, 76, 250, 10, tisch), 0);
}

TEST_F(Bild_, ToolCorrectionTableHasSevenProfiles)
{
    const QStringList s = Skripte(Oeffnen(32));
    QStringList profile = s.filter(u";U;RF50,20"_s);
    QStringList soll;
    for (int32_t i = 0; i <= 6; ++i)
        soll << u"CU;S%1,0;U;RF50,20"_s.arg(50 * i);
    EXPECT_EQ(profile, soll);
    // Each profile light grey with its white slot opening on top.
    for (int32_t i = 0; i <= 6; ++i) {
        EXPECT_TRUE(Aehnlich(Punkt(20 + 50 * i + 5, 20 + 10), HellGrau)) << i;
        EXPECT_TRUE(Aehnlich(Punkt(20 + 50 * i + 25, 20 + 17), Weiss)) << i;
    }
}

TEST_F(Bild_, FretLinesShrinkLikeFretSlots)
{
    const QStringList s = Skripte(Oeffnen(39));
    QStringList linien;
    for (const QString& z : s)
        if (z.startsWith(u"CB;P2;S"_s) && z.endsWith(u",0;L,+50;P1"_s))
            linien << z;
    QStringList soll;
    for (int32_t x : {0, 15, 30, 45, 60, 75, 90, 105, 120})
        soll << u"CB;P2;S%1,0;L,+50;P1"_s.arg(x);
    for (int32_t x : {0, 30, 54, 74, 90, 102, 112, 120})
        soll << u"CB;P2;S%1,0;L,+50;P1"_s.arg(x);
    EXPECT_EQ(linien, soll);
    // The fret scale section at (30, 200): blue at x 30 + 54, none at 30 + 45.
    EXPECT_TRUE(Aehnlich(Punkt(30 + 54, 200 + 25), Blau) || Aehnlich(Punkt(30 + 55, 200 + 25), Blau));
    EXPECT_FALSE(Aehnlich(Punkt(30 + 45, 200 + 25), Blau));
}

// The note of the text tool stands in the top 90 pixels of both canvases.
TEST_F(Bild_, TextToolNoteSeparatorLiesNinetyBelowTheTop)
{
    for (int32_t code : {28, 37}) {
        const QStringList aufz = Oeffnen(code);
        const int32_t y = code == 28 ? 270 : 330;
        EXPECT_TRUE(aufz.contains(u"OriginPos:10,%1"_s.arg(y))) << code;
        EXPECT_EQ(Bild().height() - y, 90) << code;
        int grau = 0;
        for (int32_t x = 5; x < 395; ++x)
            if (Aehnlich(Bild().pixelColor(x, 90), Grau) || Aehnlich(Bild().pixelColor(x, 89), Grau))
                ++grau;
        EXPECT_GT(grau, 380) << code;
    }
}

// The captions after an icon are black even right after a red sketch.
TEST_F(Bild_, CaptionsBesideIconsAreBlackAfterARedSketch)
{
    Oeffnen(18); // ends in a red caption
    Oeffnen(17);
    // "Innen" / "Inside" beside the top icon at (10, 250): text from x 45.
    // Dark text pixels, none of them red.
    EXPECT_GT(Anzahl(45, 256, 40, 16, Schwarz, 90), 10);
    EXPECT_EQ(Anzahl(45, 256, 40, 16, Rot, 60), 0);
    Oeffnen(18);
    Oeffnen(14);
    EXPECT_GT(Anzahl(10, 193, 40, 14, Schwarz, 90), 10);
    EXPECT_EQ(Anzahl(10, 193, 40, 14, Rot, 60), 0);
}

// The copy: the target's marked rows take the source's values, the unmarked
// cutting-off value stays.
TEST_F(Bild_, CopyDataKeepsTheUnmarkedValue)
{
    const QStringList s = Skripte(Oeffnen(46));
    const auto werte = [&s](qsizetype ab) {
        QStringList r;
        for (qsizetype i = ab; i < s.size() && r.size() < 3; ++i) {
            const qsizetype p = s[i].indexOf(u"TZ,"_s);
            if (s[i].startsWith(u"CU;P1;S40,95;"_s) || s[i].startsWith(u"CS;P1;S60,"_s))
                r << s[i].mid(p + 3);
        }
        return r;
    };
    QList<qsizetype> anfang;
    for (qsizetype i = 0; i < s.size(); ++i)
        if (s[i].startsWith(u"CU;P1;S40,95;"_s))
            anfang << i;
    ASSERT_EQ(anfang.size(), 3);
    EXPECT_EQ(werte(anfang[0]), QStringList({u"2 Frs 2.00"_s, u"3.00"_s, u"1.00"_s}));
    EXPECT_EQ(werte(anfang[1]), QStringList({u"4 Sti 0.30"_s, u"0.50"_s, u"0.00"_s}));
    EXPECT_EQ(werte(anfang[2]), QStringList({u"4 Sti 0.30"_s, u"0.50"_s, u"1.00"_s}));
    // The marked rows light green, the unmarked one light grey.
    EXPECT_TRUE(Aehnlich(Punkt(260 + 22, 40 + 92), HellGruen));
    EXPECT_TRUE(Aehnlich(Punkt(260 + 22, 40 + 62), HellGruen));
    EXPECT_TRUE(Aehnlich(Punkt(260 + 22, 40 + 32), HellGrau));
}

// In the tool order the graver is selected in both lists: second row
// before, top row after.
TEST_F(Bild_, ToolOrderMovesTheSelectedGraverUp)
{
    const QStringList s = Skripte(Oeffnen(29));
    EXPECT_EQ(s.filter(u"TZ,4 Sti 0,30"_s),
              QStringList({u"CS;S30,80;TZ,4 Sti 0,30"_s, u"CS;S30,100;TZ,4 Sti 0,30"_s}));
    EXPECT_TRUE(Aehnlich(Punkt(20 + 3, 30 + 72), HellGrau));
    EXPECT_TRUE(Aehnlich(Punkt(20 + 3, 30 + 92), Weiss));
    EXPECT_TRUE(Aehnlich(Punkt(220 + 3, 30 + 92), HellGrau));
    EXPECT_TRUE(Aehnlich(Punkt(220 + 3, 30 + 72), Weiss));
}

// The help windows whose size the sketch sets itself.
TEST_F(Bild_, ValueSourceHelpSizesItselfWhateverCameBefore)
{
    Oeffnen(46);
    const QStringList aufz = Oeffnen(7);
    EXPECT_EQ(aufz.first(), u"Init:400,250"_s);
    EXPECT_EQ(Hilfe().CanvHelp->size(), QSize(400, 250));
    EXPECT_EQ(Hilfe().size(), QSize(400, 280));
}

// Screenshots of a few helps in both languages when KAVEL_BILDER names a
// folder (for looking at them; the run itself writes nothing).
TEST_F(Bild_, PicturesForTheEye)
{
    const QByteArray ordner = qgetenv("KAVEL_BILDER");
    if (ordner.isEmpty())
        GTEST_SKIP() << "KAVEL_BILDER not set";
    for (int32_t spr : {0, 1}) {
        SpracheWaehlen(spr);
        for (const Hilfe_& h : Hilfen) {
            Oeffnen(h.code);
            const QImage bild = Hilfe().grab().toImage();
            EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ordner) + u"/Hilfe_%1_%2.png"_s.arg(h.code).arg(spr)));
        }
    }
}
