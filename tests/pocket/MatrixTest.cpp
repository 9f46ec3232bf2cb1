// The raster matrix of one path and the start of a path's pocket.
#include "TascheHilfe.h"

#include "model/ClassBogen.h"

using namespace TascheTest;
using ModClass::ClassMatrix;
using ModDiverses::TascheMatrixStruct;

namespace {

class MatrixTest : public TascheFixture {};

TEST_F(MatrixTest, SquareAtStep1400MarksTheSixtyFourInnerPoints)
{
    auto p = Polygon(Rechteck(0, 0, 10000, 10000), 1, 1);
    ClassMatrix m;
    m.Berechnen(*p);
    EXPECT_EQ(m.RasterX, 1400);
    EXPECT_EQ(m.RasterY, 1400);
    EXPECT_EQ(m.ErsteCol, -1);
    EXPECT_EQ(m.ErsteRow, -1);
    EXPECT_EQ(m.MaxCol, 10);
    EXPECT_EQ(m.MaxRow, 10);
    EXPECT_EQ(m.CPT, p.get());
    EXPECT_TRUE(m.CPos.empty());
    Punkte erwartet;
    for (int32_t r = 1; r <= 8; ++r)
        for (int32_t c = 1; c <= 8; ++c)
            erwartet.push_back({c, r});
    EXPECT_EQ(Zellen(m.PfadMatrix, 1), erwartet);
    EXPECT_EQ(m.PfadMatrix.Anzahl(0), 121 - 64);
}

TEST_F(MatrixTest, RasterStepFollowsTheToolOrTheLaserSpot)
{
    struct Fall {
        int32_t typ, radius, spotX, spotY, rx, ry;
    } faelle[] = {
        {1, 1000, 0, 0, 1400, 1400},
        {1, 3, 0, 0, 4, 4},
        {1, 1, 0, 0, 1, 1},
        {3, 1500, 0, 0, 2100, 2100},
        {6, 50, 100, 80, 100, 80},
    };
    for (const auto& f : faelle) {
        Wkz(5).SetWkzTyp(f.typ);
        Wkz(5).Radius = f.radius;
        ModContCls::CMas->CMotLaser->LaserPoint = {f.spotX, f.spotY};
        auto p = Polygon(Rechteck(0, 0, 5000, 5000), 5, 1);
        ClassMatrix m;
        m.Berechnen(*p);
        EXPECT_EQ(m.RasterX, f.rx) << f.typ << " " << f.radius;
        EXPECT_EQ(m.RasterY, f.ry) << f.typ << " " << f.radius;
    }
}

TEST_F(MatrixTest, LowerEndOfAnEdgeBelongsToItUpperEndDoesNot)
{
    // A diamond with its lowest and highest vertex on raster lines: the
    // lowest gives two equal crossings (a cell only where x lies on the
    // raster), the highest none.
    auto p = Polygon({{2800, 0}, {5600, 2800}, {2800, 5600}, {0, 2800}}, 1, 1);
    ClassMatrix m;
    m.Berechnen(*p);
    ASSERT_EQ(m.ErsteRow, -1);
    ASSERT_EQ(m.ErsteCol, -1);
    // y = 0: the vertex at x = 2800 = 2 steps.
    EXPECT_EQ(m.PfadMatrix.Wert(2 + 1, 0 + 1), 1);
    EXPECT_EQ(m.PfadMatrix.Wert(1 + 1, 0 + 1), 0);
    // y = 5600 = 4 steps: the top vertex gives no crossing.
    for (int32_t c = 0; c <= m.MaxCol; ++c)
        EXPECT_EQ(m.PfadMatrix.Wert(c, 4 + 1), 0) << c;
    // y = 2800: from 0 to 5600, five cells.
    Punkte reihe;
    for (int32_t c = 0; c <= m.MaxCol; ++c)
        if (m.PfadMatrix.Wert(c, 2 + 1) == 1)
            reihe.push_back({c, 3});
    EXPECT_EQ(reihe, (Punkte{{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}));

    // Moved off the raster the lowest vertex marks no cell.
    auto q = Polygon({{2900, 0}, {5700, 2800}, {2900, 5600}, {100, 2800}}, 1, 1);
    ClassMatrix n;
    n.Berechnen(*q);
    for (int32_t c = 0; c <= n.MaxCol; ++c)
        EXPECT_EQ(n.PfadMatrix.Wert(c, 0 - n.ErsteRow), 0) << c;
}

TEST_F(MatrixTest, ArcPointsOfTheToolCentreLineArePartOfTheOutline)
{
    auto p = Polygon(Rechteck(0, 0, 10000, 10000), 1, 1);
    // A bulge to the right of the right edge, through (14000, 5000).
    auto& b = p->CFB1.Boegen.emplace_back();
    b.Pos = {{10000, 0}, {14000, 5000}, {10000, 10000}};
    p->CFB1[0].E = {10000, 0};
    p->CFB1[0].Bog = uint32_t(p->CFB1.Boegen.size() - 1);
    p->CFB1.erase(p->CFB1.begin() + 1); // the right edge is the arc now
    p->CDimFrsPfad->Rechts = 14000;
    ClassMatrix m;
    m.Berechnen(*p);
    EXPECT_EQ(ClassMatrix::Umriss(*p),
              (Punkte{{0, 0}, {10000, 0}, {14000, 5000}, {10000, 10000}, {0, 10000}, {0, 0}}));
    // Row y = 4200 reaches x = 10000 + 4000 * 4200 / 5000 = 13360: column 9.
    const int32_t r = 3 - m.ErsteRow;
    EXPECT_EQ(m.PfadMatrix.Wert(9 - m.ErsteCol, r), 1);
    EXPECT_EQ(m.PfadMatrix.Wert(10 - m.ErsteCol, r), 0);
}

TEST_F(MatrixTest, CrossingXTruncatesTowardZero)
{
    ClassMatrix m;
    ModClass::ClassLinie l;
    l.A = {0, 0};
    l.E = {-1000, 3000};
    EXPECT_EQ(m.SchnittLinieX(l, 1000), -333);
    EXPECT_EQ(m.SchnittLinieX(l, 0), 0);
    l.E = {1000, 3000};
    EXPECT_EQ(m.SchnittLinieX(l, 2000), 666);
    EXPECT_TRUE(m.BeruehrtLinie(5, 9, 5));
    EXPECT_TRUE(m.BeruehrtLinie(-3, -3, -7));
    EXPECT_FALSE(m.BeruehrtLinie(10, 9, 5));
}

// The cells a matrix marks, worked out row by row from the outline: every
// edge's crossings with each raster line (lower end included, upper end not)
// listed per row and ordered by x; a row with an odd number of crossings is
// blocked whole, else the raster points between each pair are marked.
ModClass::ClassZellen ZellenZeileFuerZeile(const ClassMatrix& m, const Punkte& umriss)
{
    const auto unten = [](int64_t a, int64_t b) { return a / b - ((a % b != 0 && a < 0) ? 1 : 0); };
    const auto oben = [](int64_t a, int64_t b) { return a / b + ((a % b != 0 && a > 0) ? 1 : 0); };
    std::vector<ModClass::ClassTaschePos> reihen(size_t(m.MaxRow) + 1);
    for (size_t i = 0; i + 1 < umriss.size(); ++i) {
        PosStruct a = umriss[i], e = umriss[i + 1];
        if (a.y == e.y)
            continue;
        if (a.y > e.y)
            std::swap(a, e);
        for (int64_t r = unten(a.y, m.RasterY); r <= oben(e.y, m.RasterY); ++r) {
            const int64_t y = r * m.RasterY;
            const int64_t zeile = r - m.ErsteRow;
            if (y >= a.y && y < e.y && zeile >= 0 && zeile <= m.MaxRow)
                reihen[size_t(zeile)].Schnitt.push_back({ModClass::SchnittX(a, e, int32_t(y)), 0, 0});
        }
    }
    ModClass::ClassZellen z;
    z.Anlegen(m.MaxCol + 1, m.MaxRow + 1);
    for (int32_t r = 0; r <= m.MaxRow; ++r) {
        auto& s = reihen[size_t(r)];
        s.Sort();
        for (int32_t c = 0; c <= m.MaxCol && s.Schnitt.size() % 2 != 0; ++c)
            z.Setzen(c, r, 2);
        for (size_t k = 0; s.Schnitt.size() % 2 == 0 && k + 1 < s.Schnitt.size(); k += 2)
            for (int64_t c = std::max<int64_t>(oben(s.Schnitt[k].Wert, m.RasterX) - m.ErsteCol, 0);
                 c <= std::min<int64_t>(unten(s.Schnitt[k + 1].Wert, m.RasterX) - m.ErsteCol, m.MaxCol); ++c)
                z.Setzen(int32_t(c), r, 1);
    }
    return z;
}

// Outlines that put crossings where they are hard to get right: vertices and
// horizontal edges on raster lines (rows with an odd number of crossings),
// edges crossing each other, an outline run twice (every crossing doubled),
// negative coordinates off the raster, a sliver within one row.
TEST_F(MatrixTest, CellsAreThoseOfTheRowByRowCrossings)
{
    const Punkte faelle[] = {
        Rechteck(0, 0, 10000, 10000),
        {{2800, 0}, {5600, 2800}, {2800, 5600}, {0, 2800}},
        {{0, 0}, {8400, 0}, {8400, 2800}, {4200, 2800}, {4200, 5600}, {0, 5600}},
        {{0, 0}, {9000, 7000}, {9000, 0}, {0, 7000}},
        {{-12345, -6789}, {-1000, -4321}, {3333, 7777}, {-777, 2100}, {-9999, 5432}},
        {{0, 0}, {7000, 0}, {7000, 7000}, {0, 7000}, {0, 0}, {7000, 0}, {7000, 7000}, {0, 7000}},
        {{0, 1400}, {14000, 1400}, {7000, 4200}, {5600, 1400}, {2800, 4200}},
        {{100, 2700}, {9000, 2850}, {200, 2900}},
        {{0, 0}, {1400, 4200}, {2800, 0}, {4200, 4200}, {5600, 0}, {5600, 5600}, {0, 5600}},
    };
    for (size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(i);
        auto p = Polygon(faelle[i], 1, 1);
        ClassMatrix m;
        m.Berechnen(*p);
        const ModClass::ClassZellen z = ZellenZeileFuerZeile(m, ClassMatrix::Umriss(*p));
        ASSERT_EQ(m.PfadMatrix.Spalten(), z.Spalten());
        ASSERT_EQ(m.PfadMatrix.Zeilen(), z.Zeilen());
        for (uint8_t w = 0; w <= 2; ++w)
            EXPECT_EQ(Zellen(m.PfadMatrix, w), Zellen(z, w)) << int(w);
        EXPECT_GT(m.PfadMatrix.Anzahl(1) + m.PfadMatrix.Anzahl(2), 0);
        EXPECT_TRUE(m.CPos.empty());
    }
}

TEST_F(MatrixTest, SortKeepsEqualCrossingsInTheirOrder)
{
    ModClass::ClassTaschePos s;
    s.Schnitt = {{500, 0, 3}, {-20, 0, 1}, {500, 0, 1}, {100, 0, 7}, {-20, 0, 2}};
    s.Sort();
    EXPECT_EQ(s.Schnitt, (std::vector<TascheMatrixStruct>{
                             {-20, 0, 1}, {-20, 0, 2}, {100, 0, 7}, {500, 0, 3}, {500, 0, 1}}));
}

TEST_F(MatrixTest, WithoutAToolCentreLineOrRasterStepNothingIsMarked)
{
    auto p = Polygon(Rechteck(0, 0, 10000, 10000), 1, 1);
    p->CFB1.clear();
    ClassMatrix m;
    m.Berechnen(*p);
    EXPECT_EQ(m.PfadMatrix.Anzahl(1), 0);

    ModContCls::CMas->CMotLaser->LaserPoint = {0, 100};
    auto q = Polygon(Rechteck(0, 0, 10000, 10000), 3, 1);
    ClassMatrix n;
    n.Berechnen(*q);
    EXPECT_EQ(n.PfadMatrix.Anzahl(1), 0);
    EXPECT_EQ(n.PfadMatrix.Spalten() * n.PfadMatrix.Zeilen(), 1);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(MatrixTest, RasterBeyondTheCellLimitIsRefusedWithAMessage)
{
    // A 10 micrometre laser spot over a square metre: 10^10 raster points.
    ModContCls::CMas->CMotLaser->LaserPoint = {10, 10};
    auto p = Polygon(Rechteck(0, 0, 1000000, 1000000), 3, 1);
    ClassMatrix m;
    m.Berechnen(*p);
    EXPECT_TRUE(m.ZuGross);
    EXPECT_EQ(m.PfadMatrix.Spalten() * m.PfadMatrix.Zeilen(), 1);
    EXPECT_EQ(m.PfadMatrix.Anzahl(1), 0);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].contains("100003 x 100003")) << meldungen[0].toStdString();

    // The whole pocket start reports it once and leaves nothing to mill.
    meldungen.clear();
    p->BerechneTascheFraesbahn();
    ASSERT_TRUE(p->CTasche);
    EXPECT_TRUE(p->CTasche->CFrsBahn.empty());
    EXPECT_EQ(meldungen.size(), 1u);

    // A raster within the limit passes without a message.
    meldungen.clear();
    ModContCls::CMas->CMotLaser->LaserPoint = {100, 100};
    auto q = Polygon(Rechteck(0, 0, 100000, 100000), 3, 1);
    ClassMatrix n;
    n.Berechnen(*q);
    EXPECT_FALSE(n.ZuGross);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(n.PfadMatrix.Anzahl(1), 1001 * 1000);
}

TEST_F(MatrixTest, MatrixNoticesWhenItsPathChanged)
{
    auto p = Polygon(Rechteck(0, 0, 10000, 10000), 1, 1);
    ClassMatrix m;
    m.Berechnen(*p);
    EXPECT_TRUE(m.Aktuell(*p));
    // The same outline computed again into new line objects.
    auto q = Polygon(Rechteck(0, 0, 10000, 10000), 1, 1);
    EXPECT_TRUE(m.Aktuell(*q));
    // A moved vertex, a changed box, another tool radius.
    p->CFB1[1].A = {10000, 100};
    EXPECT_FALSE(m.Aktuell(*p));
    auto r = Polygon(Rechteck(0, 0, 10000, 10000), 1, 1);
    r->CDimFrsPfad->Oben = 10001;
    EXPECT_FALSE(m.Aktuell(*r));
    Wkz(1).Radius = 1100;
    EXPECT_FALSE(m.Aktuell(*q));
}

// ---- start of the pocket ----

TEST_F(MatrixTest, PocketStartBuildsOrDropsMatrixAndPocket)
{
    auto p = Polygon(Rechteck(0, 0, 10000, 10000), 1, 1);
    p->BerechneTascheFraesbahn();
    ASSERT_TRUE(p->CMatrix);
    ASSERT_TRUE(p->CTasche);
    EXPECT_EQ(p->CTasche->CPT, p.get());
    EXPECT_EQ(p->CMatrix->PfadMatrix.Anzahl(1), 64);
    EXPECT_FALSE(p->CTasche->CFrsBahn.empty());

    // A new start replaces both.
    const auto alteMatrix = p->CMatrix;
    const auto alteTasche = p->CTasche;
    p->BerechneTascheFraesbahn();
    EXPECT_NE(p->CMatrix, alteMatrix);
    EXPECT_NE(p->CTasche, alteTasche);

    // Tools that mill no area leave what is there.
    for (int32_t typ : {0, 4, 5}) {
        Wkz(1).SetWkzTyp(typ);
        const auto m = p->CMatrix;
        const auto t = p->CTasche;
        p->Tasche = 0;
        p->BerechneTascheFraesbahn();
        EXPECT_EQ(p->CMatrix, m) << typ;
        EXPECT_EQ(p->CTasche, t) << typ;
        p->Tasche = 1;
    }
    Wkz(1).SetWkzTyp(1);
    for (int32_t art : {0, -1}) {
        p->Tasche = 1;
        p->BerechneTascheFraesbahn();
        p->Tasche = art;
        p->BerechneTascheFraesbahn();
        EXPECT_FALSE(p->CMatrix) << art;
        EXPECT_FALSE(p->CTasche) << art;
    }
}

}
