// Point moving (mode 4) and point deleting (mode 6) through the edit canvas.
#include "GrafikUmgebung.h"

#include "model/ClassMatrix.h"
#include "model/ClassTasche.h"

using namespace GrafikTest;

namespace {

class PunktWkz : public GrafikFixture {
protected:
    // The rubber lines of the last paint pass, counted as black pixels on
    // the segment's midpoint.
    bool SchwarzBei(int32_t x, int32_t y) const { return mBild.pixel(Px(x), Py(y)) == qRgb(0, 0, 0); }
};

}

TEST_F(PunktWkz, DraggingAVertexMovesItAndShowsItsRubberSegments)
{
    ModDiverses::ZeichFkt = 4;
    auto p = Linie(0, {{10000, 10000}, {20000, 10000}, {20000, 20000}}, 1);
    p->CVec[1]->Perfor = 1;
    // Hover: a line from the nearest vertex to the pointer.
    Zeige(21000, 11000);
    EXPECT_EQ(mZ->VecNr, 1);
    EXPECT_EQ(mFelder[0], "X 20.00");
    Druecke(21000, 11000);
    EXPECT_EQ(ModContCls::CAktPfad, p);
    mZeich->CanvZeich_MouseDrag(Px(31000), Py(16000));
    Malen();
    // Two rubber segments from the new place (30000, 15000) to the neighbours.
    EXPECT_TRUE(SchwarzBei(20000, 12500));
    EXPECT_TRUE(SchwarzBei(25000, 17500));
    EXPECT_EQ(mFelder[0], "X 30.00");
    EXPECT_EQ(Punkte(*p)[1], (Punkt{20000, 10000, 1}));
    Loslassen(31000, 16000);
    EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{10000, 10000}, {30000, 15000, 1}, {20000, 20000}}));
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(mProjektSeite, 1);
    EXPECT_EQ(p->CLin[0].E, (ModDiverses::PosStruct{30000, 15000}));
}

TEST_F(PunktWkz, FirstVertexOfAClosedPathTakesTheClosingVertexAlong)
{
    ModDiverses::ZeichFkt = 4;
    auto p = Linie(0, {{10000, 10000}, {20000, 10000}, {20000, 20000}, {10000, 10000}});
    ASSERT_EQ(p->PfadTyp, 1);
    Zeige(10000, 10000);
    EXPECT_EQ(mZ->VecNr, 0);
    Druecke(10000, 10000);
    mZeich->CanvZeich_MouseDrag(Px(5000), Py(10000));
    Malen();
    // To vertex 1 and to the vertex before the closing vertex.
    EXPECT_TRUE(SchwarzBei(12500, 10000));
    EXPECT_TRUE(SchwarzBei(12500, 15000));
    Loslassen(5000, 10000);
    EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{5000, 10000}, {20000, 10000}, {20000, 20000}, {5000, 10000}}));
    EXPECT_EQ(p->PfadTyp, 1);
}

TEST_F(PunktWkz, ShiftAndClicksWithoutADrag)
{
    ModDiverses::ZeichFkt = 4;
    struct Fall {
        int32_t dx, dy;
        bool shift;
        Punkt neu;
    };
    const Fall faelle[] = {
        {3000, 3000, true, {20000, 13000}},
        {3000, 1000, true, {23000, 10000}},
        {4000, 1000, false, {24000, 11000}},
        {500, 500, false, {20000, 10000}},
    };
    for (const auto& f : faelle) {
        Prj().ClsPfad.clear();
        auto p = Linie(0, {{10000, 10000}, {20000, 10000}});
        p->CMatrix = std::make_shared<ModClass::ClassMatrix>();
        ModDiverses::PrjGeandert = false;
        Taste(MacShift, f.shift);
        Ziehe(20000, 10000, 20000 + f.dx, 10000 + f.dy);
        Taste(MacShift, false);
        EXPECT_EQ(Punkte(*p)[1], f.neu) << f.dx << "," << f.dy;
        // Recomputed and marked even when the vertex stayed.
        EXPECT_TRUE(ModDiverses::PrjGeandert);
        EXPECT_FALSE(p->CMatrix);
    }
}

TEST_F(PunktWkz, CircleCentreMovesWithItsSquare)
{
    ModDiverses::ZeichFkt = 4;
    auto kreis = Linie(0, {{10000, 10000}});
    Zeige(10000, 10000);
    Druecke(10000, 10000);
    mZeich->CanvZeich_MouseDrag(Px(15000), Py(10000));
    Malen();
    EXPECT_TRUE(SchwarzBei(15000, 10000));
    EXPECT_EQ(mBild.pixel(Px(15000) + 1, Py(10000) + 1), qRgb(0, 0, 0));
    EXPECT_EQ(mBild.pixel(Px(15000) + 2, Py(10000)), qRgb(255, 255, 255));
    Loslassen(15000, 10000);
    EXPECT_EQ(Punkte(*kreis), (std::vector<Punkt>{{15000, 10000}}));
}

TEST_F(PunktWkz, EscapeDoesNotCancelAMoveAndSpecialGroupsMoveNothing)
{
    ModDiverses::ZeichFkt = 4;
    auto p = Linie(0, {{10000, 10000}, {20000, 10000}});
    Zeige(20000, 10000);
    Druecke(20000, 10000);
    mZeich->CanvZeich_MouseDrag(Px(25000), Py(10000));
    Malen();
    Escape();
    Loslassen(25000, 10000);
    EXPECT_EQ(Punkte(*p)[1], (Punkt{25000, 10000}));
    ModContCls::CAktGrp->IstSpezFkt = 2;
    Zeige(25000, 10000);
    EXPECT_EQ(Schwarz(), 0);
    Ziehe(25000, 10000, 30000, 10000);
    EXPECT_EQ(Punkte(*p)[1], (Punkt{25000, 10000}));
}

TEST_F(PunktWkz, OneVertexThatIsNoCircleIsNotPressedAndAGonePathIsNotMoved)
{
    ModDiverses::ZeichFkt = 4;
    auto p = Pfad(0, 1, {{10000, 10000}});
    p->MinMaxKonturErmitteln();
    p->BerechneFrsBahn();
    p->PfadTyp = 0;
    Ziehe(10000, 10000, 15000, 10000);
    EXPECT_FALSE(GrafikWkz::SchiebeEndpunkt.Gedrueckt);
    EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{10000, 10000}}));
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    // A path removed between press and release stays as it was.
    auto q = Linie(0, {{30000, 10000}, {40000, 10000}});
    Zeige(40000, 10000);
    Druecke(40000, 10000);
    mZeich->CanvZeich_MouseDrag(Px(45000), Py(10000));
    Malen();
    Prj().ClsPfad.clear();
    Loslassen(45000, 10000);
    EXPECT_EQ(Punkte(*q)[1], (Punkt{40000, 10000}));
}

TEST_F(PunktWkz, DeletingVerticesDownToTheMinimumSizes)
{
    ModDiverses::ZeichFkt = 6;
    struct Fall {
        const char* name;
        std::vector<Punkt> punkte;
        Punkt klick;
        bool markiert;
        std::vector<Punkt> erwartet;
        int32_t typ;
    };
    const Fall faelle[] = {
        {"open, 3 vertices, middle", {{10000, 10000}, {20000, 10000, 1}, {20000, 20000}}, {20000, 10000}, true,
         {{10000, 10000}, {20000, 20000}}, 0},
        {"open, first", {{10000, 10000}, {20000, 10000}, {20000, 20000}}, {10000, 10000}, true,
         {{20000, 10000}, {20000, 20000}}, 0},
        {"open, last", {{10000, 10000}, {20000, 10000}, {20000, 20000}}, {20000, 20000}, true,
         {{10000, 10000}, {20000, 10000}}, 0},
        {"open, 2 vertices", {{10000, 10000}, {20000, 10000}}, {10000, 10000}, false,
         {{10000, 10000}, {20000, 10000}}, 0},
        {"closed square", {{10000, 10000}, {20000, 10000}, {20000, 20000}, {10000, 20000}, {10000, 10000}},
         {20000, 20000}, true, {{10000, 10000}, {20000, 10000}, {10000, 20000}, {10000, 10000}}, 1},
        {"closed square, first", {{10000, 10000}, {20000, 10000}, {20000, 20000}, {10000, 20000}, {10000, 10000}},
         {10000, 10000}, true, {{20000, 10000}, {20000, 20000}, {10000, 20000}, {20000, 10000}}, 1},
        {"closed triangle", {{10000, 10000}, {20000, 10000}, {20000, 20000}, {10000, 10000}}, {20000, 20000}, false,
         {{10000, 10000}, {20000, 10000}, {20000, 20000}, {10000, 10000}}, 1},
    };
    for (const auto& f : faelle) {
        Prj().ClsPfad.clear();
        ModDiverses::PrjGeandert = false;
        auto p = Pfad(0, 1, {});
        PfadTest::EckenAnhaengen(*p, f.punkte);
        p->Init();
        p->MinMaxKonturErmitteln();
        p->BerechneFrsBahn();
        Zeige(f.klick.x, f.klick.y);
        EXPECT_EQ(mZ->PfadNr >= 0, f.markiert) << f.name;
        EXPECT_EQ(Schwarz() > 0, f.markiert) << f.name;
        Druecke(f.klick.x, f.klick.y);
        Loslassen(f.klick.x, f.klick.y);
        EXPECT_EQ(Punkte(*p), f.erwartet) << f.name;
        EXPECT_EQ(p->PfadTyp, f.typ) << f.name;
        EXPECT_EQ(ModDiverses::PrjGeandert, f.markiert) << f.name;
        // A second click without a hover deletes nothing.
        Druecke(f.klick.x, f.klick.y);
        Loslassen(f.klick.x, f.klick.y);
        EXPECT_EQ(Punkte(*p), f.erwartet) << f.name;
    }
}

TEST_F(PunktWkz, DeletingTakesThePathMarkedAtThePressAndEscapeSpendsThePick)
{
    ModDiverses::ZeichFkt = 6;
    auto p = Linie(0, {{10000, 10000}, {20000, 10000}, {20000, 20000}});
    auto kreis = Linie(0, {{21000, 11000}});
    auto anderer = Linie(0, {{40000, 25000}, {45000, 25000}, {50000, 25000}});
    ModContCls::CAktPfad = anderer;
    // Circles are no candidates: the nearest other vertex is marked.
    Zeige(21000, 11000);
    EXPECT_EQ(mZ->CPfad, p);
    Druecke(21000, 11000);
    mZeich->CanvZeich_MouseDrag(Px(45000), Py(25000));
    Loslassen(45000, 25000);
    EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{10000, 10000}, {20000, 20000}}));
    EXPECT_EQ(ModContCls::CAktPfad, p);
    EXPECT_EQ(anderer->LastVec(), 2);
    Zeige(45000, 25000);
    Escape();
    Druecke(45000, 25000);
    Loslassen(45000, 25000);
    EXPECT_EQ(anderer->LastVec(), 2);
    EXPECT_EQ(Punkte(*kreis), (std::vector<Punkt>{{21000, 11000}}));
}

TEST_F(PunktWkz, SpecialPathsKeepTheirVerticesAndPocketsAreDropped)
{
    ModDiverses::ZeichFkt = 6;
    auto hals = Linie(0, {{10000, 10000}, {20000, 10000}, {20000, 20000}});
    hals->IstSpezFkt = 3;
    Zeige(20000, 10000);
    EXPECT_EQ(Schwarz(), 0);
    Druecke(20000, 10000);
    Loslassen(20000, 10000);
    EXPECT_EQ(hals->LastVec(), 2);
    hals->IstSpezFkt = 0;
    hals->CMatrix = std::make_shared<ModClass::ClassMatrix>();
    Klicke(20000, 10000);
    EXPECT_EQ(hals->LastVec(), 1);
    EXPECT_FALSE(hals->CMatrix);
}
