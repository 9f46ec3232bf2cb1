// Boxes, positions and vertices: the small geometry records paths are built of.
#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "model/ClassMinMax.h"
#include "model/ClassPos.h"
#include "model/ClassVector.h"
#include "view/ClassZeich.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <limits>

using ModClass::ClassMinMax;
using ModClass::ClassPos;
using ModClass::ClassVector;

namespace {

ClassMinMax Box(int32_t l, int32_t r, int32_t u, int32_t o)
{
    ClassMinMax b;
    b.Links = l;
    b.Rechts = r;
    b.Unten = u;
    b.Oben = o;
    return b;
}

ClassMinMax Leer()
{
    ClassMinMax b;
    b.Init();
    return b;
}

}

TEST(PfadBox, EmptyBoxWrapsToSizeOneAndCentreZero)
{
    ClassMinMax b = Leer();
    EXPECT_EQ(b.Links, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(b.Unten, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(b.Rechts, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(b.Oben, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(b.Breite(), 1);
    EXPECT_EQ(b.Hoehe(), 1);
    EXPECT_EQ(b.MitteX(), 0);
    EXPECT_EQ(b.MitteY(), 0);
}

TEST(PfadBox, FirstPointBecomesTheWholeBox)
{
    ClassMinMax b = Leer();
    b.DimErweiternXY(5000, -200);
    EXPECT_EQ(b.Links, 5000);
    EXPECT_EQ(b.Rechts, 5000);
    EXPECT_EQ(b.Unten, -200);
    EXPECT_EQ(b.Oben, -200);
    EXPECT_EQ(b.Breite(), 0);
    EXPECT_EQ(b.Hoehe(), 0);
    b.DimErweiternXY(-100, 300);
    EXPECT_EQ(b.Links, -100);
    EXPECT_EQ(b.Rechts, 5000);
    EXPECT_EQ(b.Unten, -200);
    EXPECT_EQ(b.Oben, 300);

    ClassVector v;
    v.X = 7000;
    v.Y = -900;
    b.DimErweiternVec(v);
    EXPECT_EQ(b.Rechts, 7000);
    EXPECT_EQ(b.Unten, -900);
}

TEST(PfadBox, CentreTruncatesTowardZero)
{
    EXPECT_EQ(Box(-3, 0, 0, 0).MitteX(), -1);
    EXPECT_EQ(Box(1, 2, 0, 0).MitteX(), 1);
    EXPECT_EQ(Box(0, 0, -3, 0).MitteY(), -1);
    EXPECT_EQ(Box(0, 0, 1, 2).MitteY(), 1);
    // The sum wraps in 32 bit before it is halved.
    EXPECT_EQ(Box(2000000000, 2000000000, 0, 0).MitteX(), -147483648);
}

TEST(PfadBox, MovingAnEmptyBoxWrapsAndLeavesItNoLongerEmpty)
{
    ClassMinMax b = Leer();
    b.Verschieben(10, -10);
    EXPECT_EQ(b.Links, std::numeric_limits<int32_t>::min() + 9);
    EXPECT_EQ(b.Rechts, std::numeric_limits<int32_t>::min() + 10);
    EXPECT_EQ(b.Unten, std::numeric_limits<int32_t>::max() - 10);
    EXPECT_EQ(b.Oben, std::numeric_limits<int32_t>::max() - 9);
    ClassMinMax p = Box(0, 0, 0, 0);
    p.DimErweitern(b);
    EXPECT_NE(p.Links, 0);
}

TEST(PfadBox, ExtendingByAnEmptyBoxChangesNothing)
{
    ClassMinMax b = Box(-5, 5, -7, 7);
    b.DimErweitern(Leer());
    EXPECT_EQ(b.Links, -5);
    EXPECT_EQ(b.Rechts, 5);
    EXPECT_EQ(b.Unten, -7);
    EXPECT_EQ(b.Oben, 7);
    ClassMinMax e = Leer();
    e.DimErweitern(b);
    EXPECT_EQ(e.Links, -5);
    EXPECT_EQ(e.Oben, 7);
}

TEST(PfadBox, PasstRein)
{
    const ClassMinMax b = Box(0, 100, 0, 50);
    EXPECT_TRUE(b.DimPasstRein(b));
    EXPECT_TRUE(b.DimPasstRein(Box(0, 100, 0, 50)));
    EXPECT_TRUE(b.DimPasstRein(Box(10, 20, 10, 20)));
    EXPECT_FALSE(b.DimPasstRein(Box(-1, 20, 10, 20)));
    EXPECT_FALSE(b.DimPasstRein(Box(10, 101, 10, 20)));
    EXPECT_FALSE(b.DimPasstRein(Box(10, 20, -1, 20)));
    EXPECT_FALSE(b.DimPasstRein(Box(10, 20, 10, 51)));
    EXPECT_TRUE(b.DimPasstRein(Leer()));
    EXPECT_TRUE(Leer().DimPasstRein(Leer()));
    EXPECT_FALSE(Leer().DimPasstRein(Box(0, 0, 0, 0)));
    EXPECT_FALSE(Leer().DimPasstRein(b));
}

TEST(PfadBox, CopyTo)
{
    ClassMinMax d;
    Box(1, 2, 3, 4).CopyTo(d);
    EXPECT_EQ(d.Links, 1);
    EXPECT_EQ(d.Rechts, 2);
    EXPECT_EQ(d.Unten, 3);
    EXPECT_EQ(d.Oben, 4);
}

TEST(PfadVector, CopyToKeepsLockAndInnerCorner)
{
    ClassVector a;
    a.X = 12500;
    a.Y = -3000;
    a.Perfor = 1;
    a.AuflSperre = 0;
    ClassVector d;
    d.AuflSperre = 1;
    d.InnenEckePos = std::make_shared<ClassPos>();
    auto ecke = d.InnenEckePos;
    a.CopyTo(d);
    EXPECT_EQ(d.X, 12500);
    EXPECT_EQ(d.Y, -3000);
    EXPECT_EQ(d.Perfor, 1);
    EXPECT_EQ(d.AuflSperre, 1);
    EXPECT_EQ(d.InnenEckePos, ecke);
}

TEST(PfadPos, Abstand)
{
    struct Fall {
        int32_t x, y, qx, qy, erwartet;
    };
    const Fall faelle[] = {
        {0, 0, 30000, 40000, 50000},
        {0, 0, 1, 1, 1},
        {0, 0, 100000, 0, 100000},
        {0, 0, 2, 3, 3},
        {-1000000000, 0, 1000000000, 0, 2000000000},
    };
    for (const auto& f : faelle) {
        ClassPos p{f.x, f.y}, q{f.qx, f.qy};
        EXPECT_EQ(p.Abstand(q), f.erwartet) << f.qx << "," << f.qy;
    }
}

TEST(PfadPos, WinkelInWholeRadians)
{
    struct Fall {
        int32_t qx, qy, erwartet;
    };
    const Fall faelle[] = {
        {1000, 1000, 0}, {1000, 2000, 1}, {-1000, 1000, 2}, {-1000, -1000, 3},
        {1000, -1000, 5}, {1000, -1, 6}, {0, 1000, 1}, {0, -1000, 4},
        {-1000, 0, 3}, {1000, 0, 0}, {0, 0, 0},
    };
    const ClassPos p{0, 0};
    for (const auto& f : faelle) {
        ClassPos q{f.qx, f.qy};
        EXPECT_EQ(p.Winkel(q), f.erwartet) << f.qx << "," << f.qy;
    }
}

// The frame of a box is drawn through the current view and leaves the
// graphics as it found it.
class PfadRahmen : public ::testing::Test {
protected:
    void SetUp() override
    {
        bild = QImage(200, 200, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::white);
        maler = std::make_unique<QPainter>(&bild);
        ModDiverses::Graph = maler.get();
        zeich = std::make_shared<ModClass::ClassZeich>();
        zeich->mmProPix = 100.0f;
        zeich->ZoomOfsLinks = 0;
        zeich->ZoomOfsOben = 20000;
        ModContCls::CZ = zeich;
    }
    void TearDown() override
    {
        maler->end();
        ModDiverses::Graph = nullptr;
        ModContCls::CZ.reset();
    }
    QImage bild;
    std::unique_ptr<QPainter> maler;
    std::shared_ptr<ModClass::ClassZeich> zeich;
};

TEST_F(PfadRahmen, KindsSetColourAndRestoreTheGraphics)
{
    QPen pen(QColor(1, 2, 3));
    pen.setWidth(5);
    pen.setDashPattern({1, 1});
    maler->setPen(pen);
    const ClassMinMax b = Box(1000, 10000, 1000, 10000);
    b.ZeichneRahmen(1);
    EXPECT_EQ(maler->pen().color(), QColor(1, 2, 3));
    EXPECT_EQ(maler->pen().width(), 5);
    EXPECT_EQ(maler->pen().dashPattern(), QList<qreal>({1, 1}));
    // The frame's left edge runs in column mm2PixX(Links) = 10, in red.
    bool rot = false;
    for (int y = 0; y < 200; ++y)
        rot = rot || bild.pixelColor(10, y) == QColor(248, 24, 24);
    EXPECT_TRUE(rot);
}

TEST_F(PfadRahmen, OtherKindDrawsInTheColourAlreadySet)
{
    QPen pen(QColor(0, 200, 0));
    pen.setWidth(1);
    maler->setPen(pen);
    Box(1000, 10000, 1000, 10000).ZeichneRahmen(5);
    int gruen = 0;
    for (int y = 0; y < 200; ++y)
        gruen += bild.pixelColor(10, y) == QColor(0, 200, 0);
    EXPECT_GT(gruen, 50);
}
