// The built-in pictures: grids of the icon sheets, the icons the pages use,
// the tool-preset square, the colour table, and how the accessors keep them.
#include "app/ModBilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct IconNr {
    int nr;
    const char* bedeutung;
};

// Every large icon a page, the tool-preset marker or a help sketch names.
const std::vector<IconNr> GrosseIcons = {
    {0, "order: one place back"},
    {1, "order: one place forward"},
    {2, "order: to the beginning"},
    {3, "order: to the end"},
    {4, "order: before a path"},
    {5, "order: behind a path"},
    {6, "order: as desired"},
    {7, "help pointer / path-data pick"},
    {8, "ends not flush"},
    {9, "ends flush"},
    {10, "move point"},
    {11, "delete point"},
    {12, "delete path"},
    {13, "draw line"},
    {14, "move path"},
    {15, "connect lines"},
    {16, "cutter on the line"},
    {17, "cutter inside"},
    {18, "cutter outside"},
    {19, "plunge straight down"},
    {20, "plunge ramp 65 degrees"},
    {21, "plunge ramp 45 degrees"},
    {22, "plunge ramp 25 degrees"},
    {23, "outer corner sharp"},
    {24, "outer corner rounded"},
    {25, "inner corner left"},
    {26, "inner corner cleared"},
    {27, "mill direction clockwise"},
    {28, "mill direction counter-clockwise"},
    {29, "pocket off"},
    {30, "pocket complete"},
    {31, "pocket with islands"},
    {32, "pocket raised"},
    {33, "pocket deepened"},
    {34, "pocket helix"},
    {35, "tool"},
    {36, "depth"},
    {37, "depth per pass"},
    {38, "rapid depth"},
    {39, "finishing allowance XY"},
    {40, "finishing allowance Z"},
    {41, "feed"},
    {42, "milling position and start"},
    {43, "perforation width"},
    {44, "perforation depth"},
    {45, "lock open"},
    {46, "lock closed"},
    {47, "horizontal help line"},
    {48, "vertical help line"},
    {49, "flush value set with the mouse"},
    {51, "laser"},
};

const std::vector<IconNr> KleineIcons = {
    {0, "upright"}, {1, "italic"},   {2, "normal weight"}, {3, "bold"},
    {4, "normal"},  {5, "mirrored"}, {6, "strokes"},       {7, "filled"},
};

// Tool colours by colour number, and the colour number of each swatch.
constexpr QRgb FarbTab[26] = {
    qRgb(255, 255, 0),   qRgb(0, 255, 0),     qRgb(0, 204, 0),     qRgb(0, 153, 0),     qRgb(0, 102, 0),
    qRgb(0, 255, 255),   qRgb(0, 204, 255),   qRgb(0, 153, 255),   qRgb(0, 102, 255),   qRgb(0, 51, 255),
    qRgb(255, 153, 0),   qRgb(255, 102, 0),   qRgb(255, 51, 0),    qRgb(192, 0, 0),     qRgb(153, 0, 0),
    qRgb(255, 153, 255), qRgb(255, 102, 255), qRgb(255, 51, 255),  qRgb(255, 0, 204),   qRgb(204, 51, 153),
    qRgb(0, 255, 153),   qRgb(0, 204, 153),   qRgb(0, 153, 153),   qRgb(102, 102, 153), qRgb(153, 0, 204),
    qRgb(112, 112, 112)};
constexpr int FarbNr[2][13] = {{0, 10, 11, 12, 13, 14, 15, 16, 17, 19, 18, 24, 23},
                               {1, 2, 3, 4, 20, 21, 22, 5, 6, 7, 8, 9, 25}};

QImage Argb(const QImage& bild)
{
    return bild.convertToFormat(QImage::Format_ARGB32);
}

int SichtbarePixel(const QImage& bild)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += qAlpha(bild.pixel(x, y)) > 0;
    return n;
}

bool NurGrau(const QImage& bild)
{
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            if (qAlpha(p) && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)))
                return false;
        }
    return true;
}

class Bilder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModBilder::Ordner = QStringLiteral(":/");
        ModBilder::Vergessen();
    }
    void TearDown() override
    {
        ModBilder::Ordner = QStringLiteral(":/");
        ModBilder::Vergessen();
    }
};

}

TEST_F(Bilder, ResourcesHoldAllThreePicturesAtLeastTheirGridSize)
{
    const QImage& gross = ModBilder::IconsGross();
    const QImage& klein = ModBilder::IconsKlein();
    const QImage& farben = ModBilder::Farbtabelle();
    ASSERT_FALSE(gross.isNull());
    ASSERT_FALSE(klein.isNull());
    ASSERT_FALSE(farben.isNull());
    // Icon 51 is the highest large one, icon 7 the highest small one; two rows each.
    EXPECT_GE(gross.width(), 27 * 51 + 26);
    EXPECT_GE(gross.height(), 25 + 24);
    EXPECT_GE(klein.width(), 17 * 7 + 16);
    EXPECT_GE(klein.height(), 18 + 17);
    // The colour table is exactly the size of its canvas.
    EXPECT_EQ(farben.size(), QSize(335, 60));
    EXPECT_TRUE(gross.hasAlphaChannel());
    EXPECT_TRUE(klein.hasAlphaChannel());
}

TEST_F(Bilder, GridCellsLieWhereTheIconButtonsCutThem)
{
    struct Fall {
        QRect zelle;
        QRect erwartet;
    };
    const Fall faelle[] = {
        {ModBilder::ZelleGross(0, 0), QRect(0, 0, 26, 24)},
        {ModBilder::ZelleGross(1, 1), QRect(27, 25, 26, 24)},
        {ModBilder::ZelleGross(51, 1), QRect(1377, 25, 26, 24)},
        {ModBilder::ZelleKlein(0, 0), QRect(0, 0, 16, 17)},
        {ModBilder::ZelleKlein(7, 1), QRect(119, 18, 16, 17)},
        {ModBilder::WkzVorgQuadrat(), QRect(1323, 0, 26, 26)},
        {ModBilder::FarbZelle(0, 0), QRect(QPoint(5, 5), QPoint(29, 29))},
        {ModBilder::FarbZelle(12, 1), QRect(QPoint(305, 30), QPoint(329, 54))},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(f.zelle, f.erwartet);
}

TEST_F(Bilder, EveryNamedIconHasAnEnabledAndADifferentGreyedPicture)
{
    struct Blatt {
        const char* name;
        QImage bild;
        const std::vector<IconNr>* icons;
        QRect (*zelle)(int, int);
    };
    const Blatt blaetter[] = {
        {"large", Argb(ModBilder::IconsGross()), &GrosseIcons, &ModBilder::ZelleGross},
        {"small", Argb(ModBilder::IconsKlein()), &KleineIcons, &ModBilder::ZelleKlein},
    };
    for (const auto& b : blaetter) {
        const QRect ganz = b.bild.rect();
        for (const auto& i : *b.icons) {
            SCOPED_TRACE(std::string(b.name) + " icon " + std::to_string(i.nr) + " (" + i.bedeutung + ")");
            const QRect r0 = b.zelle(i.nr, 0), r1 = b.zelle(i.nr, 1);
            ASSERT_TRUE(ganz.contains(r0) && ganz.contains(r1));
            const QImage an = b.bild.copy(r0), aus = b.bild.copy(r1);
            // Enough ink to be a picture, not a stray pixel.
            EXPECT_GE(SichtbarePixel(an), 20);
            EXPECT_GE(SichtbarePixel(aus), 20);
            EXPECT_NE(an, aus);
            EXPECT_TRUE(NurGrau(aus)) << "the disabled look is grey";
        }
    }
}

TEST_F(Bilder, DistinctIconsAreNotIdentical)
{
    struct Blatt {
        QImage bild;
        const std::vector<IconNr>* icons;
        QRect (*zelle)(int, int);
    };
    const Blatt blaetter[] = {
        {Argb(ModBilder::IconsGross()), &GrosseIcons, &ModBilder::ZelleGross},
        {Argb(ModBilder::IconsKlein()), &KleineIcons, &ModBilder::ZelleKlein},
    };
    for (const auto& b : blaetter)
        for (size_t a = 0; a < b.icons->size(); ++a)
            for (size_t c = a + 1; c < b.icons->size(); ++c) {
                const int na = (*b.icons)[a].nr, nc = (*b.icons)[c].nr;
                EXPECT_NE(b.bild.copy(b.zelle(na, 0)), b.bild.copy(b.zelle(nc, 0)))
                    << "icons " << na << " and " << nc;
            }
}

TEST_F(Bilder, NeighbouringCellsAreSeparatedByEmptyPixels)
{
    // A cut of one cell never catches a pixel of its neighbour: the pixel
    // column after every cell and the pixel row between the two rows stay empty.
    const QImage gross = Argb(ModBilder::IconsGross());
    const QImage klein = Argb(ModBilder::IconsKlein());
    for (int c = 0; c < 51; ++c)
        for (int y = 0; y < 49; ++y)
            EXPECT_EQ(qAlpha(gross.pixel(27 * c + 26, y)), 0) << "column " << c << " y " << y;
    for (int x = 0; x < 1403; ++x)
        EXPECT_EQ(qAlpha(gross.pixel(x, 24)), 0) << "x " << x;
    for (int c = 0; c < 7; ++c)
        for (int y = 0; y < 35; ++y)
            EXPECT_EQ(qAlpha(klein.pixel(17 * c + 16, y)), 0) << "column " << c << " y " << y;
    for (int x = 0; x < 135; ++x)
        EXPECT_EQ(qAlpha(klein.pixel(x, 17)), 0) << "x " << x;
}

TEST_F(Bilder, ToolPresetSquareIsIcon49WithTwoEmptyRowsBelow)
{
    const QImage gross = Argb(ModBilder::IconsGross());
    const QImage quadrat = gross.copy(ModBilder::WkzVorgQuadrat());
    ASSERT_EQ(quadrat.size(), QSize(26, 26));
    EXPECT_EQ(quadrat.copy(0, 0, 26, 24), gross.copy(ModBilder::ZelleGross(49, 0)));
    // The two extra rows are the separator and the top row of the greyed
    // icon; both empty, so the scaled marker shows nothing of the greyed one.
    for (int y = 24; y < 26; ++y)
        for (int x = 0; x < 26; ++x)
            EXPECT_EQ(qAlpha(quadrat.pixel(x, y)), 0) << x << "," << y;
    EXPECT_GE(SichtbarePixel(quadrat), 40);
}

TEST_F(Bilder, SketchMarksOfRowSixAreThere)
{
    // The help sketch of the value sources draws columns 8 and 9 of row 6:
    // set with the mouse, typed in.
    const QImage gross = Argb(ModBilder::IconsGross());
    const QImage maus = gross.copy(ModBilder::ZelleGross(8, 6));
    const QImage tasten = gross.copy(ModBilder::ZelleGross(9, 6));
    ASSERT_TRUE(gross.rect().contains(ModBilder::ZelleGross(9, 6)));
    EXPECT_GE(SichtbarePixel(maus), 20);
    EXPECT_GE(SichtbarePixel(tasten), 20);
    EXPECT_NE(maus, tasten);
    EXPECT_EQ(maus, gross.copy(ModBilder::ZelleGross(49, 0))) << "the same mark as the tool-preset picture";
}

TEST_F(Bilder, ColourTableSwatchesShowTheirToolColours)
{
    const QImage bild = Argb(ModBilder::Farbtabelle());
    ASSERT_EQ(bild.size(), QSize(335, 60));
    QSet<int> gesehen;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 13; ++c) {
            const int nr = FarbNr[r][c];
            gesehen.insert(nr);
            const QRect zelle(QPoint(5 + 25 * c, 5 + 25 * r), QPoint(29 + 25 * c, 29 + 25 * r));
            for (int y = zelle.top(); y <= zelle.bottom(); ++y)
                for (int x = zelle.left(); x <= zelle.right(); ++x)
                    ASSERT_EQ(bild.pixel(x, y), FarbTab[nr]) << "swatch " << c << "," << r << " at " << x << "," << y;
            // The page's click mapping leads from any point of the swatch back to it.
            for (const QPoint p : {zelle.topLeft(), zelle.center(), zelle.bottomRight()}) {
                EXPECT_EQ((p.x() - 5) / 25, c);
                EXPECT_EQ((p.y() - 5) / 25, r);
            }
        }
    EXPECT_EQ(gesehen.size(), 26);
    // Outside the grid no swatch colour is shown.
    for (const QPoint p : {QPoint(0, 0), QPoint(4, 30), QPoint(330, 30), QPoint(170, 55), QPoint(334, 59)})
        for (const QRgb f : FarbTab)
            EXPECT_NE(bild.pixel(p), f) << p.x() << "," << p.y();
}

TEST_F(Bilder, AccessorKeepsThePictureAndDoesNotReadAgain)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    for (const char* name : {"IconsGross.png", "IconsKlein.png", "Farbtabelle.png"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(":/") + name, ordner.filePath(name)));
    ModBilder::Ordner = ordner.path() + "/";

    struct Zugriff {
        const char* datei;
        const QImage& (*bild)();
    };
    for (const Zugriff z : {Zugriff{"IconsGross.png", &ModBilder::IconsGross},
                            Zugriff{"IconsKlein.png", &ModBilder::IconsKlein},
                            Zugriff{"Farbtabelle.png", &ModBilder::Farbtabelle}}) {
        SCOPED_TRACE(z.datei);
        const QImage& erstes = z.bild();
        ASSERT_FALSE(erstes.isNull());
        const qint64 schluessel = erstes.cacheKey();
        ASSERT_TRUE(QFile::remove(ordner.filePath(z.datei)));
        const QImage& zweites = z.bild();
        EXPECT_EQ(&erstes, &zweites);
        EXPECT_FALSE(zweites.isNull());
        EXPECT_EQ(zweites.cacheKey(), schluessel) << "the kept picture, not a new read";
    }
}

TEST_F(Bilder, MissingFileGivesNoPictureAndTheNextCallTriesAgain)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    ModBilder::Ordner = ordner.path() + "/";
    EXPECT_TRUE(ModBilder::IconsGross().isNull());
    EXPECT_TRUE(ModBilder::IconsKlein().isNull());
    EXPECT_TRUE(ModBilder::Farbtabelle().isNull());

    // A broken file is no picture either.
    {
        QFile kaputt(ordner.filePath("IconsKlein.png"));
        ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
        kaputt.write("not a png");
    }
    EXPECT_TRUE(ModBilder::IconsKlein().isNull());

    ASSERT_TRUE(QFile::copy(":/IconsGross.png", ordner.filePath("IconsGross.png")));
    ASSERT_TRUE(QFile::remove(ordner.filePath("IconsKlein.png")));
    ASSERT_TRUE(QFile::copy(":/IconsKlein.png", ordner.filePath("IconsKlein.png")));
    EXPECT_FALSE(ModBilder::IconsGross().isNull());
    EXPECT_FALSE(ModBilder::IconsKlein().isNull());
    EXPECT_TRUE(ModBilder::Farbtabelle().isNull());
}

TEST_F(Bilder, CommittedPicturesAreWhatTheGeneratorDrawsNow)
{
    const QString werkzeug = QStringLiteral(KAVEL_BINARY_DIR "/tools/icongen/kavel_icongen");
    ASSERT_TRUE(QFileInfo(werkzeug).isExecutable()) << qPrintable(werkzeug);
    QTemporaryDir ziel;
    ASSERT_TRUE(ziel.isValid());
    QProcess lauf;
    lauf.start(werkzeug, {ziel.path()});
    ASSERT_TRUE(lauf.waitForFinished(60000));
    ASSERT_EQ(lauf.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(lauf.exitCode(), 0) << lauf.readAllStandardError().toStdString();

    for (const char* name : {"IconsGross.png", "IconsKlein.png", "Farbtabelle.png"}) {
        SCOPED_TRACE(name);
        const QImage neu(ziel.filePath(name));
        const QImage eingecheckt(QStringLiteral(KAVEL_SOURCE_DIR "/res/") + name);
        const QImage eingebaut(QStringLiteral(":/") + name);
        ASSERT_FALSE(neu.isNull());
        ASSERT_FALSE(eingecheckt.isNull());
        EXPECT_EQ(Argb(neu), Argb(eingecheckt)) << "run kavel_icongen res and commit the pictures";
        EXPECT_EQ(Argb(eingebaut), Argb(eingecheckt)) << "the program carries the committed pictures";
    }
}

TEST_F(Bilder, GeneratorReportsAFolderItCannotWrite)
{
    const QString werkzeug = QStringLiteral(KAVEL_BINARY_DIR "/tools/icongen/kavel_icongen");
    QTemporaryDir ziel;
    ASSERT_TRUE(ziel.isValid());
    QFile sperre(ziel.filePath("datei"));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    QProcess lauf;
    lauf.start(werkzeug, {ziel.filePath("datei/unter")});
    ASSERT_TRUE(lauf.waitForFinished(60000));
    EXPECT_NE(lauf.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(ziel.filePath("datei/unter/IconsGross.png")));
}
