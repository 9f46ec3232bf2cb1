// A path drawing itself into the current view: contour, extra circles and
// lines, start arrow, perforation marks, tool path and visibility.
#include "PfadTestHilfe.h"
#include "common/ZeichenGeraet.h"

#include "model/ClassBogen.h"
#include "model/ClassKontKreis.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"

using namespace PfadTest;
using namespace TestZeichnen;
using ModClass::ClassPfad;

namespace {

const QColor Schwarz(0, 0, 0);
const QColor Silber(192, 192, 192);
const QColor Grau(128, 128, 128);
const QColor Rot(248, 24, 24);
const QColor Hellgruen(128, 255, 128);

// One pixel is 100 micrometres; micrometre (x, y) lies at pixel
// (x / 100, (40000 - y) / 100).
class PfadZeichnen : public PfadFixture {
protected:
    void SetUp() override
    {
        PfadFixture::SetUp();
        zeich = std::make_shared<ModClass::ClassZeich>();
        zeich->mmProPix = 100.0f;
        zeich->ZoomOfsLinks = 0;
        zeich->ZoomOfsOben = 40000;
        ModContCls::CZ = zeich;
        maler = std::make_unique<QPainter>(&geraet);
        ModDiverses::Graph = maler.get();
        ModZeich::ZeichPar = {};
    }
    void TearDown() override
    {
        maler->end();
        ModDiverses::Graph = nullptr;
        ModZeich::ZeichPar = {};
        PfadFixture::TearDown();
    }
    void Stift(const QColor& c, int breite)
    {
        QPen pen(c);
        ModClass::ClassZeich::GraphPenSize(pen, breite);
        maler->setPen(pen);
    }
    std::vector<Strich>& Striche() { return geraet.engine.striche; }
    std::vector<QRect> Linien(const QColor& c)
    {
        std::vector<QRect> r;
        for (const auto& s : Striche())
            if (s.art == Strich::Linie && s.farbe == c)
                r.push_back(s.r);
        return r;
    }
    static QRect L(int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); }

    AufzeichnungsGeraet geraet;
    std::unique_ptr<QPainter> maler;
    std::shared_ptr<ModClass::ClassZeich> zeich;
};

// A tool path of one finishing line, one roughing line, one extra line of
// the cut, one arc and one circle, for a tool of radius r beside the contour.
std::shared_ptr<ClassPfad> MitFraesbahn(int32_t radius)
{
    auto& w = *ModContCls::ClsWkz[1];
    w.SetWkzTyp(1);
    w.Radius = radius;
    auto p = Pfad({{10000, 10000}, {20000, 10000}});
    p->WkzUebernehmen(1);
    p->WkzFrsPos = 1;
    p->SetWkzSchlichtXY(200);
    auto lin = [](int32_t ax, int32_t ay, int32_t ex, int32_t ey) {
        ModClass::ClassLinie l;
        l.A = {ax, ay};
        l.E = {ex, ey};
        return l;
    };
    p->CFB1.push_back(lin(10000, 9000, 20000, 9000));
    p->CFB2.push_back(lin(10000, 8000, 20000, 8000));
    p->ClsKontLinie.push_back(lin(10000, 7000, 20000, 7000));
    p->ClsKontBogen.push_back(*ModContCls::Bogen(30000, 30000, 1000, 0.0f, 1.0f));
    auto k = std::make_shared<ModClass::ClassKontKreis>();
    k->X = 5000;
    k->Y = 5000;
    k->Rad = 1000;
    p->ClsKontKreis.push_back(k);
    return p;
}

}

TEST_F(PfadZeichnen, ContourLinesInTheColourSetThenExtrasInTheirOwn)
{
    auto p = Pfad({{10000, 10000}, {20000, 10000}, {20000, 30000}});
    p->Init();
    p->AddKreisZus(5000, 6000, 1000);
    p->AddLinieZus(0, 0, 1000, 2000);
    Stift(QColor(1, 2, 3), 3);
    p->AnzeigenPfad();
    EXPECT_EQ(Linien(QColor(1, 2, 3)), (std::vector<QRect>{L(100, 300, 200, 300), L(200, 300, 200, 100)}));
    ASSERT_FALSE(Striche().empty());
    EXPECT_EQ(Striche()[0].breite, 3);
    std::vector<QRect> ovale;
    for (const auto& s : Striche())
        if (s.art == Strich::Oval && s.farbe == Rot)
            ovale.push_back(s.r);
    EXPECT_EQ(ovale, (std::vector<QRect>{QRect(40, 330, 19, 19)}));
    EXPECT_EQ(Linien(Hellgruen), (std::vector<QRect>{L(0, 400, 10, 380)}));
    EXPECT_EQ(maler->pen().color(), Hellgruen);
}

TEST_F(PfadZeichnen, CircleCentreIsASmallSquareByPenWidth)
{
    auto p = Pfad({{10000, 10000}});
    p->Init();
    Stift(QColor(9, 9, 9), 1);
    p->AnzeigenPfad();
    ASSERT_FALSE(Striche().empty());
    EXPECT_EQ(Striche()[0].art, Strich::Fuellung);
    EXPECT_EQ(Striche()[0].r, QRect(99, 299, 3, 3));
    EXPECT_EQ(Striche()[0].farbe, QColor(9, 9, 9));

    Striche().clear();
    Stift(QColor(9, 9, 9), 3);
    p->AnzeigenPfad();
    ASSERT_FALSE(Striche().empty());
    EXPECT_EQ(Striche()[0].r, QRect(98, 298, 5, 5));
}

TEST_F(PfadZeichnen, TextPathDrawsNoContourButItsToolPath)
{
    auto p = MitFraesbahn(500);
    p->IstSpezFkt = 4;
    ModZeich::ZeichPar.ZeigeFrsBahn = true;
    p->AnzeigenPfad();
    EXPECT_TRUE(Striche().empty());
    p->AnzeigenFraesbahn();
    EXPECT_FALSE(Linien(Silber).empty());
}

TEST_F(PfadZeichnen, StartArrowAlongTheFirstSegment)
{
    auto p = Pfad({{10000, 30000}, {20000, 30000}});
    p->AnzeigenHotSpot(false);
    // The truncation toward zero makes the two barbs differ by a pixel.
    EXPECT_EQ(Linien(Schwarz),
              (std::vector<QRect>{L(100, 100, 113, 100), L(108, 95, 113, 100), L(108, 104, 113, 100)}));
    for (const auto& s : Striche())
        EXPECT_EQ(s.breite, 2);
    EXPECT_EQ(maler->pen().width(), 1);

    Striche().clear();
    p->AnzeigenHotSpot(true);
    EXPECT_EQ(Linien(Silber).size(), 3u);
}

TEST_F(PfadZeichnen, StartArrowOfCoincidingVerticesPointsRight)
{
    auto p = Pfad({{10000, 30000}, {10000, 30000}, {0, 0}});
    p->AnzeigenHotSpot(false);
    ASSERT_EQ(Linien(Schwarz).size(), 3u);
    EXPECT_EQ(Linien(Schwarz)[0], L(100, 100, 113, 100));
}

TEST_F(PfadZeichnen, NoStartArrowForACircleOrASingleVertex)
{
    auto p = Pfad({{10000, 30000}});
    p->Init();
    p->AnzeigenHotSpot(false);
    p->PfadTyp = 0;
    p->AnzeigenHotSpot(false);
    EXPECT_TRUE(Striche().empty());
}

TEST_F(PfadZeichnen, PerforationMarksOnlyOnInnerVerticesFlaggedOne)
{
    auto p = Pfad({{0, 0, 1}, {10000, 30000, 1}, {20000, 30000, 2}, {30000, 30000, 1}, {40000, 0, 1}});
    Stift(QColor(5, 5, 5), 4);
    p->AnzeigenPerfor();
    std::vector<QRect> erwartet;
    for (int px : {100, 300})
        for (const QRect& r : {L(px + 5, 100, px, 105), L(px, 105, px - 5, 100), L(px - 5, 100, px, 95),
                               L(px, 95, px + 5, 100)})
            erwartet.push_back(r);
    EXPECT_EQ(Linien(Schwarz), erwartet);
    EXPECT_EQ(maler->pen().color(), Schwarz);
    EXPECT_EQ(maler->pen().width(), 1);
}

TEST_F(PfadZeichnen, ToolPathOfTheCurrentPathOnlyUnlessAllAreAsked)
{
    ModContCls::Cfg.FPA = 2;
    auto p = MitFraesbahn(500);
    p->PfadNr = 4;
    p->AnzeigenFraesbahn();
    EXPECT_TRUE(Striche().empty());

    auto akt = std::make_shared<ClassPfad>();
    akt->PfadNr = 4;
    ModContCls::CAktPfad = akt;
    p->AnzeigenFraesbahn();
    EXPECT_FALSE(Striche().empty());

    Striche().clear();
    akt->PfadNr = 5;
    ModZeich::ZeichPar.ZeigeFrsBahn = true;
    p->AnzeigenFraesbahn();
    EXPECT_FALSE(Striche().empty());
}

TEST_F(PfadZeichnen, CompleteToolPathDisplay)
{
    ModContCls::Cfg.FPA = 2;
    ModZeich::ZeichPar.ZeigeFrsBahn = true;
    auto p = MitFraesbahn(500); // 5 pixels
    p->AnzeigenFraesbahn();
    std::vector<QRect> silberOvale;
    for (const auto& s : Striche())
        if (s.art == Strich::Oval && s.farbe == Silber)
            silberOvale.push_back(s.r);
    // Cutter outlines at the ends of CFB1 and CFB2, then the full circle.
    EXPECT_EQ(silberOvale, (std::vector<QRect>{QRect(195, 305, 9, 9), QRect(195, 315, 9, 9), QRect(40, 340, 19, 19)}));
    EXPECT_EQ(Linien(Grau), (std::vector<QRect>{L(100, 310, 200, 310), L(100, 320, 200, 320)}));
    std::vector<QRect> silber = Linien(Silber);
    ASSERT_FALSE(silber.empty());
    EXPECT_EQ(silber.front(), L(100, 330, 200, 330));
    EXPECT_EQ(silber.size(), 1u + 5u); // the contour line and the arc of five steps
}

// A tool on the contour: its cut, derived from the contour when drawn, as
// the tool was when computed: the edges one radius to either side, the tool
// at the ends and its rounds outside the corners.
TEST_F(PfadZeichnen, ToolOnTheContourShowsItsWholeCut)
{
    auto& w = *ModContCls::ClsWkz[1];
    w.SetWkzTyp(1);
    w.Radius = 500;
    auto p = Pfad({{10000, 10000}, {20000, 10000}});
    p->WkzUebernehmen(1);
    p->WkzFrsPos = 0;
    p->BerechneFrsBahn();
    w.Radius = 2000;
    ModZeich::ZeichPar.ZeigeFrsBahn = true;
    p->AnzeigenFraesbahn();
    EXPECT_EQ(Linien(Silber), (std::vector<QRect>{L(100, 305, 200, 305), L(100, 295, 200, 295)}));
    // The tool where it plunges and where it leaves.
    std::vector<QRect> ovale;
    for (const auto& s : Striche())
        if (s.art == Strich::Oval && s.farbe == Silber)
            ovale.push_back(s.r);
    EXPECT_EQ(ovale, (std::vector<QRect>{QRect(95, 295, 9, 9), QRect(195, 295, 9, 9)}));

    // A corner: the edge outside it is joined by the tool's round.
    Striche().clear();
    auto ecke = Pfad({{10000, 10000}, {20000, 10000}, {20000, 30000}});
    ecke->WkzUebernehmen(1);
    ecke->BerechneFrsBahn();
    ecke->AnzeigenFraesbahn();
    EXPECT_GT(Linien(Silber).size(), 4u);
}

TEST_F(PfadZeichnen, SimpleDisplayAndToolOnTheContourSkipTheCentreLines)
{
    ModZeich::ZeichPar.ZeigeFrsBahn = true;
    ModContCls::Cfg.FPA = 1;
    auto p = MitFraesbahn(500);
    p->AnzeigenFraesbahn();
    EXPECT_EQ(Linien(Grau).size(), 2u);
    for (const auto& s : Striche())
        EXPECT_FALSE(s.art == Strich::Oval && s.r.width() == 9);

    for (int32_t fpa : {0, 2}) {
        Striche().clear();
        ModContCls::Cfg.FPA = fpa;
        p->WkzFrsPos = fpa == 0 ? 1 : 0;
        p->AnzeigenFraesbahn();
        EXPECT_TRUE(Linien(Grau).empty()) << fpa;
        EXPECT_FALSE(Linien(Silber).empty()) << fpa;
    }
}

TEST_F(PfadZeichnen, SmallToolsAreNotDrawn)
{
    ModZeich::ZeichPar.ZeigeFrsBahn = true;
    ModContCls::Cfg.FPA = 2;
    struct Fall {
        int32_t radius, frsPos;
        bool linien, kreise;
    };
    const Fall faelle[] = {
        {40, 1, false, false}, // 0.4 pixel
        {80, 1, true, false},  // 0.8 pixel beside the contour
        {80, 0, false, false}, // 0.8 pixel on the contour
        {100, 0, true, false}, // one pixel on the contour: lines, no circles
        {150, 0, true, true},
    };
    for (const auto& f : faelle) {
        Striche().clear();
        auto p = MitFraesbahn(f.radius);
        p->WkzFrsPos = f.frsPos;
        p->AnzeigenFraesbahn();
        EXPECT_EQ(!Linien(Silber).empty(), f.linien) << f.radius << " " << f.frsPos;
        bool kreis = false;
        for (const auto& s : Striche())
            kreis = kreis || (s.art == Strich::Oval && s.r.topLeft() == QPoint(40, 340));
        EXPECT_EQ(kreis, f.kreise) << f.radius << " " << f.frsPos;
    }
}

TEST_F(PfadZeichnen, VisibilityUsesTheContourBoxForContourOnlyTools)
{
    zeich->CDimZoom->Links = 0;
    zeich->CDimZoom->Rechts = 10000;
    zeich->CDimZoom->Unten = 0;
    zeich->CDimZoom->Oben = 10000;
    auto p = Pfad({{20000, 5000}, {30000, 5000}});
    p->MinMaxKonturErmitteln();
    p->CDimFrsBahn->Links = -5000;
    p->CDimFrsBahn->Rechts = 0; // ends exactly on the left edge
    p->CDimFrsBahn->Unten = 1000;
    p->CDimFrsBahn->Oben = 2000;
    ModContCls::ClsWkz[0]->SetWkzTyp(0);
    EXPECT_FALSE(p->ImFenster());
    ModContCls::ClsWkz[0]->SetWkzTyp(1);
    EXPECT_TRUE(p->ImFenster());
}

TEST_F(PfadZeichnen, NothingIsDrawnWithoutViewOrVertices)
{
    ClassPfad leer;
    leer.AnzeigenPfad();
    leer.AnzeigenHotSpot(false);
    leer.AnzeigenPerfor();
    EXPECT_TRUE(Striche().empty());
    ModContCls::CZ.reset();
    auto p = MitFraesbahn(500);
    ModZeich::ZeichPar.ZeigeFrsBahn = true;
    p->AnzeigenPfad();
    p->AnzeigenFraesbahn();
    EXPECT_TRUE(Striche().empty());
    EXPECT_FALSE(p->ImFenster());
}

// The cut of a tool on the contour is drawn in pieces of a few lines: the
// edges trimmed at corners across a piece's border, the rounds and the ends
// are the same strokes as drawn in one piece, for open and closed paths with
// corners to both sides.
TEST_F(PfadZeichnen, CutDrawnInPiecesIsTheCutDrawnWhole)
{
    auto& w = *ModContCls::ClsWkz[1];
    w.SetWkzTyp(1);
    w.Radius = 800;
    ModZeich::ZeichPar.ZeigeFrsBahn = true;
    const std::vector<Punkt> zacken = {{5000, 5000},   {15000, 5000},  {15000, 15000}, {20000, 10000},
                                       {25000, 20000}, {12000, 25000}, {8000, 18000}};
    std::vector<Punkt> ring = zacken;
    ring.push_back(zacken.front());
    const auto gross = ClassPfad::SchnittStueck;
    auto sortiert = [this] {
        std::vector<std::tuple<int, int, int, int, int, QRgb, int>> s;
        for (const auto& t : Striche())
            s.emplace_back(int(t.art), t.r.left(), t.r.top(), t.r.right(), t.r.bottom(), t.farbe.rgba(), t.breite);
        std::sort(s.begin(), s.end());
        return s;
    };
    for (const auto& ecken : {zacken, ring}) {
        auto p = Pfad(ecken);
        p->WkzUebernehmen(1);
        p->WkzFrsPos = 0;
        p->BerechneFrsBahn();
        ASSERT_EQ(p->PfadTyp, ecken.size() == ring.size() ? 1 : 0);
        ModClass::ClassPfad::KonturSchnitt ganz;
        p->KonturSchnittErmitteln(ganz);
        ASSERT_FALSE(ganz.Rundungen.empty());
        Striche().clear();
        p->AnzeigenFraesbahn();
        const auto erwartet = sortiert();
        ASSERT_GE(erwartet.size(), 2 * (ecken.size() - 1));
        for (size_t stueck : {1, 2, 3, 5}) {
            SCOPED_TRACE(testing::Message() << ecken.size() << " vertices, pieces of " << stueck);
            ClassPfad::SchnittStueck = stueck;
            Striche().clear();
            p->AnzeigenFraesbahn();
            ClassPfad::SchnittStueck = gross;
            EXPECT_EQ(sortiert(), erwartet);
            // The edges handed piece by piece, put in place, are the whole cut.
            ModClass::ClassPfad::KonturSchnitt teile;
            p->KonturSchnittErmitteln(teile, stueck);
            EXPECT_EQ(teile.Links, ganz.Links);
            EXPECT_EQ(teile.Rechts, ganz.Rechts);
            ASSERT_EQ(teile.Rundungen.size(), ganz.Rundungen.size());
            for (size_t i = 0; i < ganz.Rundungen.size(); ++i)
                EXPECT_EQ(teile.Rundungen[i].Pos, ganz.Rundungen[i].Pos) << i;
        }
    }
}
