// The pocket computation: extent, pocket kinds, islands, conversion to
// micrometres and drawing.
#include "TascheHilfe.h"
#include "common/ZeichenGeraet.h"
#include "model/Rechenumfang.h"

#include "view/ClassZeich.h"

#include <QPainter>
#include <malloc.h>
#include <set>

using namespace TascheTest;
using ModClass::ClassPfad;
using ModClass::ClassTasche;

namespace {

using Menge = std::set<std::pair<int32_t, int32_t>>;

// Raster points of a rectangle of the tool-centre line on the 1400 raster:
// both x edges and the lower y edge included, the upper y edge not.
Menge Innen(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    Menge m;
    for (int32_t y = y0; y < y1; y += 1400)
        for (int32_t x = x0; x <= x1; x += 1400)
            m.insert({x, y});
    return m;
}

Menge Ohne(Menge a, const Menge& b)
{
    for (const auto& p : b)
        a.erase(p);
    return a;
}

Menge Und(Menge a, const Menge& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

// The cells of the pocket matrix in the given state, in micrometres.
Menge ZellenMM(const ClassTasche& t, uint8_t w)
{
    Menge m;
    for (const auto& p : Zellen(t.TascheMatrix, w))
        m.insert({t.PosX[size_t(p.x)], t.PosY[size_t(p.y)]});
    return m;
}

// Every raster point the sub-paths pass over: their points and the points
// between two points of one row or one column.
Menge Besucht(const ClassTasche& t)
{
    const int32_t sx = t.RasterX;
    const int32_t sy = t.RasterY;
    Menge m;
    for (const auto& b : t.CFrsBahn) {
        const auto& p = b->PosMM;
        for (size_t i = 0; i < p.size(); ++i) {
            m.insert({p[i].x, p[i].y});
            if (i + 1 == p.size())
                continue;
            const auto& q = p[i + 1];
            if (p[i].y == q.y)
                for (int32_t x = std::min(p[i].x, q.x); x <= std::max(p[i].x, q.x); x += sx)
                    m.insert({x, q.y});
            else if (p[i].x == q.x)
                for (int32_t y = std::min(p[i].y, q.y); y <= std::max(p[i].y, q.y); y += sy)
                    m.insert({q.x, y});
        }
    }
    return m;
}

class TascheTest : public TascheFixture {
protected:
    void SetUp() override
    {
        TascheFixture::SetUp();
        // A laser whose spot is the cutters' raster step: its rows leave the
        // matrix as the pocket kind and the islands made it.
        ModContCls::CMas->CMotLaser->LaserPoint = {1400, 1400};
    }

    // The pocket 0..28000 with island A 5600..22400 and B inside A
    // 9800..18200; tool wkz, pocket kind art.
    struct Verschachtelt {
        std::shared_ptr<ClassPfad> p, a, b;
        std::shared_ptr<ClassTasche> t;
    };
    static Verschachtelt Rechnen(int32_t wkz, int32_t art)
    {
        Verschachtelt v;
        v.p = Polygon(Rechteck(0, 0, 28000, 28000), wkz, art, 0);
        v.a = Polygon(Rechteck(5600, 5600, 22400, 22400), wkz, 0, 1);
        v.b = Polygon(Rechteck(9800, 9800, 18200, 18200), wkz, 0, 2);
        v.t = Pocket(v.p, {v.p, v.a, v.b});
        return v;
    }
    static std::shared_ptr<ClassTasche> Pocket(const std::shared_ptr<ClassPfad>& p,
                                               const ClassTasche::PfadListe& kandidaten)
    {
        // Within one computation, as every pocket of the program is.
        const ModClass::Rechnung rechnung;
        auto t = std::make_shared<ClassTasche>();
        t->CPT = p.get();
        t->Berechnen(kandidaten);
        return t;
    }

    const Menge P = Innen(0, 0, 28000, 28000);
    const Menge A = Innen(5600, 5600, 22400, 22400);
    const Menge B = Innen(9800, 9800, 18200, 18200);
};

TEST_F(TascheTest, SecondMatrixReachesSevenStepsBeyondTheMilledArea)
{
    // Tool-centre square 0..10000 with radius 1000: milled area -1000..11000.
    auto p = Polygon(Rechteck(0, 0, 10000, 10000), 1, 1);
    ASSERT_EQ(p->CDimFrsBahn->Links, -1000);
    auto t = Pocket(p, {});
    EXPECT_EQ(t->WkzRad, 1000);
    EXPECT_EQ(t->RasterX, 1400);
    EXPECT_EQ(t->ErsteCol, -8);
    EXPECT_EQ(t->ErsteRow, -8);
    EXPECT_EQ(t->MaxCol, 23);
    EXPECT_EQ(t->MaxRow, 23);
    ASSERT_EQ(t->PosX.size(), 24u);
    ASSERT_EQ(t->PosY.size(), 24u);
    for (size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(t->PosX[i], int32_t(i) * 1400 - 11200);
        EXPECT_EQ(t->PosY[i], int32_t(i) * 1400 - 11200);
    }
    // The path's raster matrix was made on the way.
    ASSERT_TRUE(p->CMatrix);
    EXPECT_EQ(p->CMatrix->PfadMatrix.Anzahl(1), 64);
    // The zig-zag rows pass over exactly the 64 raster points.
    EXPECT_EQ(Besucht(*t), Innen(0, 0, 9800, 10000));
    // They took every cell: the raster is not kept, only its extent.
    EXPECT_EQ(t->TascheMatrix.Spalten(), 1);
    EXPECT_EQ(t->TascheMatrix.Zeilen(), 1);
    // Nor the memory of its 24 x 24 cells: a filled text keeps a pocket for
    // each of its glyphs.
    EXPECT_LT(malloc_usable_size(t->TascheMatrix.Reihe(0)), size_t(24 * 24));
    EXPECT_EQ(t->TascheMatrix.Anzahl(1), 0);
}

TEST_F(TascheTest, PocketKindsWithNestedIslands)
{
    const struct {
        int32_t art;
        Menge frei;
    } faelle[] = {
        {1, P},
        {2, Ohne(P, A)},
        {3, Und(Ohne(P, A), B)},
        {4, Ohne(A, B)},
        {5, P},
    };
    for (const auto& f : faelle) {
        const auto v = Rechnen(3, f.art);
        EXPECT_EQ(ZellenMM(*v.t, 1), f.frei) << f.art;
        EXPECT_EQ(v.t->TascheMatrix.Anzahl(2) + v.t->TascheMatrix.Anzahl(3), 0) << f.art;
        // Kind 1 runs no island search: the candidates keep no matrix.
        EXPECT_EQ(bool(v.a->CMatrix), f.art >= 2) << f.art;
    }
}

TEST_F(TascheTest, CutterRowsClearWhatTheKindLeaves)
{
    const struct {
        int32_t art;
        Menge frei;
    } faelle[] = {
        {2, Ohne(P, A)},
        {3, Und(Ohne(P, A), B)},
        {4, Ohne(A, B)},
    };
    for (const auto& f : faelle) {
        const auto v = Rechnen(1, f.art);
        EXPECT_EQ(Besucht(*v.t), f.frei) << f.art;
        for (const auto& b : v.t->CFrsBahn) {
            EXPECT_FALSE(b->Pos.empty());
            EXPECT_EQ(b->PosMM.size(), b->Pos.size());
        }
    }
}

TEST_F(TascheTest, OnlyCandidatesWhollyInsideArePutAside)
{
    // An L-shaped pocket: its box holds the notch, which it does not clear.
    auto p = Polygon({{0, 0}, {28000, 0}, {28000, 14000}, {14000, 14000}, {14000, 28000}, {0, 28000}}, 3, 2);
    const auto ohne = ZellenMM(*Pocket(p, {}), 1);
    // In the notch; across the notch's corner; one raster column into the
    // notch; marked as no island; open; another tool.
    auto kerbe = Polygon(Rechteck(15400, 15400, 22400, 22400), 3, 0, 1);
    auto ecke = Polygon(Rechteck(8400, 8400, 16800, 16800), 3, 0, 2);
    auto rand = Polygon(Rechteck(2800, 16800, 15400, 22400), 3, 0, 3);
    auto keine = Polygon(Rechteck(2800, 2800, 8400, 8400), 3, 0, 4);
    keine->IstKeineInsel = 1;
    auto offen = Polygon(Rechteck(2800, 2800, 8400, 8400), 3, 0, 5);
    offen->CVec.pop_back();
    offen->Init();
    auto anderes = Polygon(Rechteck(2800, 2800, 8400, 8400), 1, 0, 6);
    auto t = Pocket(p, {kerbe, ecke, rand, keine, offen, anderes});
    EXPECT_EQ(ZellenMM(*t, 1), ohne);

    // The pocket's own path is never its island, the real one is.
    auto echt = Polygon(Rechteck(2800, 2800, 8400, 8400), 3, 0, 7);
    auto u = Pocket(p, {p, echt});
    EXPECT_EQ(ZellenMM(*u, 1), Ohne(ohne, Innen(2800, 2800, 8400, 8400)));
}

TEST_F(TascheTest, IslandOfTwoPockets)
{
    auto p1 = Polygon(Rechteck(0, 0, 28000, 28000), 3, 2, 0);
    auto p2 = Polygon(Rechteck(1400, 1400, 26600, 26600), 3, 2, 1);
    auto i = Polygon(Rechteck(5600, 5600, 11200, 11200), 3, 0, 2);
    const ClassTasche::PfadListe alle = {p1, p2, i};
    auto t1 = Pocket(p1, alle);
    auto t2 = Pocket(p2, alle);
    const Menge insel = Innen(5600, 5600, 11200, 11200);
    // p2 lies inside p1 and is an island of it too.
    EXPECT_EQ(ZellenMM(*t1, 1), Ohne(P, Innen(1400, 1400, 26600, 26600)));
    EXPECT_EQ(ZellenMM(*t2, 1), Ohne(Innen(1400, 1400, 26600, 26600), insel));
}

TEST_F(TascheTest, KeptIslandMatrixIsComputedAgainWhenItsPathChanged)
{
    auto p = Polygon(Rechteck(0, 0, 28000, 28000), 3, 2, 0);
    auto i = Polygon(Rechteck(2800, 2800, 8400, 8400), 3, 0, 1);
    auto t = Pocket(p, {i});
    EXPECT_EQ(ZellenMM(*t, 1), Ohne(P, Innen(2800, 2800, 8400, 8400)));
    const auto alt = i->CMatrix;
    // Used again while the island is unchanged.
    Pocket(p, {i});
    EXPECT_EQ(i->CMatrix, alt);

    // The island is edited (its tool path rebuilt elsewhere) without a pocket
    // start of its own.
    auto neu = Polygon(Rechteck(14000, 14000, 22400, 19600), 3, 0, 1);
    i->CFB1 = neu->CFB1;
    neu->CDimFrsPfad->CopyTo(*i->CDimFrsPfad);
    neu->CDimFrsBahn->CopyTo(*i->CDimFrsBahn);
    auto u = Pocket(p, {i});
    EXPECT_NE(i->CMatrix, alt);
    EXPECT_EQ(ZellenMM(*u, 1), Ohne(P, Innen(14000, 14000, 22400, 19600)));
}

TEST_F(TascheTest, CandidateOnAnotherRasterIsNotMatched)
{
    // A graver cuts wider the deeper it goes below its rapid depth, so two
    // paths of one graver at one depth can lie on different rasters.
    Wkz(4).SetWkzTyp(2);
    Wkz(4).Radius = 100;
    Wkz(4).SpitzenWinkel = 90;
    auto p = Polygon(Rechteck(0, 0, 28000, 28000), 4, 2, 0);
    p->SetWkzTiefe(1000);
    auto i = Polygon(Rechteck(2800, 2800, 8400, 8400), 4, 0, 1);
    i->SetWkzTiefe(1000);
    const auto ohne = Besucht(*Pocket(p, {}));
    // Same rapid depth: same raster, the island is taken out.
    auto t = Pocket(p, {i});
    EXPECT_LT(Besucht(*t).size(), ohne.size());
    // Another rapid depth: another raster; nothing is taken out.
    i->WkzEilTiefe = 300;
    ASSERT_NE(p->WkzRadius(), i->WkzRadius());
    auto u = Pocket(p, {i});
    EXPECT_EQ(Besucht(*u), ohne);
}

TEST_F(TascheTest, IslandToggledOnARowOfStateTwo)
{
    auto p = Polygon(Rechteck(0, 0, 28000, 28000), 3, 3, 0);
    auto i = Polygon(Rechteck(2800, 2800, 8400, 8400), 3, 0, 1);
    auto t = Pocket(p, {});
    // A row of the pocket blocked by an odd crossing count.
    const int32_t r = 4200 / 1400 - t->ErsteRow;
    for (int32_t c = 0; c <= t->MaxCol; ++c)
        if (t->TascheMatrix.Wert(c, r) == 1)
            t->TascheMatrix.Setzen(c, r, 2);
    {
        const ModClass::Rechnung rechnung;
        t->ErmittleInseln({i});
    }
    Menge drei;
    for (int32_t x = 2800; x <= 8400; x += 1400)
        drei.insert({x, 4200});
    EXPECT_EQ(ZellenMM(*t, 3), drei);
}

TEST_F(TascheTest, ConversionLooksUpTheRasterPositions)
{
    auto p = Polygon(Rechteck(0, 0, 10000, 10000), 1, 1);
    p->SetWkzTiefe(2500);
    auto t = Pocket(p, {});
    ASSERT_FALSE(t->CFrsBahn.empty());
    for (const auto& b : t->CFrsBahn) {
        ASSERT_EQ(b->PosMM.size(), b->Pos.size());
        for (size_t i = 0; i < b->Pos.size(); ++i) {
            EXPECT_EQ(b->PosMM[i].x, t->PosX[size_t(b->Pos[i].x)]);
            EXPECT_EQ(b->PosMM[i].y, t->PosY[size_t(b->Pos[i].y)]);
            EXPECT_EQ(b->PosMM[i].z, 2500);
            EXPECT_EQ(b->PosMM[i].code, 0);
        }
    }
    // A square of full rows is one zig-zag from its lowest row up.
    ASSERT_EQ(t->CFrsBahn.size(), 1u);
    const auto& mm = t->CFrsBahn[0]->PosMM;
    EXPECT_EQ(std::make_pair(mm.front().x, mm.front().y), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(mm.back().x, mm.back().y), std::make_pair(0, 9800));
    EXPECT_EQ(mm.size(), 16u);
}

TEST_F(TascheTest, LaserPocketGoesRowByRowFromTheTop)
{
    ModContCls::CMas->CMotLaser->LaserPoint = {1000, 2000};
    auto p = Polygon(Rechteck(0, 0, 5000, 6000), 3, 1);
    auto t = Pocket(p, {});
    EXPECT_EQ(t->RasterX, 1000);
    EXPECT_EQ(t->RasterY, 2000);
    std::vector<std::vector<std::pair<int32_t, int32_t>>> reihen;
    for (const auto& b : t->CFrsBahn) {
        reihen.emplace_back();
        for (const auto& q : b->PosMM)
            reihen.back().push_back({q.x, q.y});
    }
    EXPECT_EQ(reihen, (decltype(reihen){
                          {{0, 4000}, {5000, 4000}},
                          {{5000, 2000}, {0, 2000}},
                          {{0, 0}, {5000, 0}},
                      }));
}

TEST_F(TascheTest, ReversingASubPath)
{
    ModClass::ClassTascheFrsBahn b;
    b.Pos = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    b.Drehen();
    EXPECT_EQ(b.Pos, (Punkte{{5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}}));
    b.Pos = {{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    b.Drehen();
    EXPECT_EQ(b.Pos, (Punkte{{4, 0}, {3, 0}, {2, 0}, {1, 0}}));
    b.Pos = {{7, 7}};
    b.Drehen();
    EXPECT_EQ(b.Pos, (Punkte{{7, 7}}));
}

// ---- drawing ----

TEST_F(TascheTest, DrawingOfTheSubPathsAndTheMovesBetweenThem)
{
    ClassTasche t;
    t.PosX = {0, 1000, 2000, 3000};
    t.PosY = {0, 1000, 2000};
    BahnenSetzen(t, {{{0, 0}, {3, 0}, {3, 1}}, {{1, 2}}, {{2, 2}, {3, 2}}});
    t.KonvertMatrixpos2mm();

    auto zeich = std::make_shared<ModClass::ClassZeich>();
    zeich->mmProPix = 100.0f;
    zeich->ZoomOfsLinks = 0;
    zeich->ZoomOfsOben = 4000;
    ModContCls::CZ = zeich;
    const QColor grau(192, 192, 192), schwarz(0, 0, 0);
    for (int32_t einst : {1, 2}) {
        ModContCls::Cfg.TaA = einst;
        TestZeichnen::AufzeichnungsGeraet g;
        {
            QPainter maler(&g);
            ModDiverses::Graph = &maler;
            t.Anzeigen();
            ModDiverses::Graph = nullptr;
        }
        std::vector<std::tuple<QLine, QColor, bool>> ist;
        for (const auto& s : g.engine.striche)
            if (s.art == TestZeichnen::Strich::Linie)
                ist.emplace_back(QLine(s.r.topLeft(), s.r.bottomRight()), s.farbe, s.gestrichelt);
        std::vector<std::tuple<QLine, QColor, bool>> soll = {
            {QLine(0, 40, 30, 40), grau, false},
            {QLine(30, 40, 30, 30), grau, false},
        };
        if (einst == 2)
            soll.push_back({QLine(10, 20, 30, 30), schwarz, true});
        // The lone position draws no grey line.
        if (einst == 2)
            soll.push_back({QLine(20, 20, 10, 20), schwarz, true});
        soll.push_back({QLine(20, 20, 30, 20), grau, false});
        EXPECT_EQ(ist, soll) << einst;
    }
    ModContCls::CZ.reset();
}

}
