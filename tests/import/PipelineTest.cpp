// The pipeline after a reader: joining and closing of pieces, return legs,
// thinning, direction, tools by colour, margin and project size, grouping by
// colour, start points.
#include "ImportFixture.h"

#include "model/ClassGruppe.h"
#include "model/ClassMinMax.h"
#include "model/ClassPrj.h"

namespace ImportTest {

using ModImport::ImportSortieren;
using ModImport::SortiereImport;
using ModImport::SortPfadStartPos;
using ModImport::TesteAufDoppelteLinien;

class Pipeline : public ImportFixture {};

TEST_F(Pipeline, JoiningTurnsPiecesAsTheirEndsMeet)
{
    struct Fall {
        const char* was;
        Punkte b;
        Punkte ergebnis;
    };
    // A runs from (0,0) to (10000,0); B in the four ways it may meet A.
    const Fall faelle[] = {
        {"B continues A", {{10000, 0}, {20000, 0}}, {{0, 0}, {10000, 0}, {20000, 0}}},
        {"B reversed", {{20000, 0}, {10000, 0}}, {{0, 0}, {10000, 0}, {20000, 0}}},
        {"B ends at A's start", {{-10000, 0}, {0, 0}}, {{10000, 0}, {0, 0}, {-10000, 0}}},
        {"B starts at A's start", {{0, 0}, {-10000, 0}}, {{10000, 0}, {0, 0}, {-10000, 0}}},
    };
    for (const auto& f : faelle) {
        SetUp();
        Pfad({{0, 0}, {10000, 0}});
        Pfad(f.b);
        SortiereImport();
        ASSERT_EQ(Prj().ClsPfad.size(), 1u) << f.was;
        EXPECT_EQ(PunkteVon(*Prj().ClsPfad[0]), f.ergebnis) << f.was;
        TearDown();
    }
}

TEST_F(Pipeline, JoiningNeedsTheColourAndAGapBelowTheRadius)
{
    struct Fall {
        int32_t farbeB;
        int32_t luecke;
        size_t pfade;
    };
    for (const Fall f : {Fall{3, 0, 2}, Fall{1, 100, 2}, Fall{1, 99, 1}}) {
        SetUp();
        Pfad({{0, 0}, {10000, 0}}, 1);
        Pfad({{10000 + f.luecke, 0}, {20000, 5000}}, f.farbeB);
        SortiereImport();
        EXPECT_EQ(Prj().ClsPfad.size(), f.pfade) << f.farbeB << " " << f.luecke;
        TearDown();
    }
}

TEST_F(Pipeline, ATriangleOfLinesIsClosedExactly)
{
    Pfad({{0, 0}, {40000, 0}});
    Pfad({{40000, 0}, {20000, 30000}});
    Pfad({{1, 0}, {20000, 30000}});
    SortiereImport();
    ASSERT_EQ(Prj().ClsPfad.size(), 1u);
    const auto& p = *Prj().ClsPfad[0];
    EXPECT_EQ(p.PfadTyp, 1);
    EXPECT_EQ(p.LastVec(), 3);
    EXPECT_EQ(PunkteVon(p).back(), PunkteVon(p).front());
}

TEST_F(Pipeline, ClosingInTheCatchWindowMeetsAtTheCrossing)
{
    // Ends 80 µm apart in x and y (113 µm): closed by the square window at
    // the crossing of the first and last segments.
    Pfad({{0, 80}, {0, 10000}, {10000, 10000}, {10000, 0}, {80, 0}});
    // First and last segment on one straight edge: they do not cross, so
    // both ends meet half-way.
    Pfad({{5000, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {0, 0}, {4950, 0}}, 2);
    // Three vertices are never closed.
    Pfad({{0, 0}, {5000, 5000}, {50, 0}}, 3);
    SortiereImport();
    ASSERT_EQ(Prj().ClsPfad.size(), 3u);
    const auto& a = *Prj().ClsPfad[0];
    EXPECT_EQ(a.PfadTyp, 1);
    EXPECT_EQ(PunkteVon(a).front(), (std::pair<int32_t, int32_t>{0, 0}));
    EXPECT_EQ(PunkteVon(a).back(), (std::pair<int32_t, int32_t>{0, 0}));
    const auto& b = *Prj().ClsPfad[1];
    EXPECT_EQ(b.PfadTyp, 1);
    EXPECT_EQ(PunkteVon(b).front(), (std::pair<int32_t, int32_t>{4975, 0}));
    EXPECT_EQ(PunkteVon(b).back(), (std::pair<int32_t, int32_t>{4975, 0}));
    EXPECT_EQ(Prj().ClsPfad[2]->PfadTyp, 0);
}

TEST_F(Pipeline, CopiesOfALineLoseTheirReturnLeg)
{
    // Two copies become the single line; three stay a path running it three
    // times.
    for (int kopien : {2, 3}) {
        SetUp();
        for (int i = 0; i < kopien; ++i)
            Pfad(i % 2 ? Punkte{{10000, 0}, {0, 0}} : Punkte{{0, 0}, {10000, 0}});
        SortiereImport();
        TesteAufDoppelteLinien();
        ASSERT_EQ(Prj().ClsPfad.size(), 1u);
        EXPECT_EQ(Prj().ClsPfad[0]->LastVec(), kopien == 2 ? 1 : 3) << kopien;
        TearDown();
    }
}

TEST_F(Pipeline, DirectionByTheSetting)
{
    // Counter-clockwise and clockwise squares, and a straight line, for both
    // settings: the closed paths end with the preferred sense, a line with +1.
    const Punkte ccw{{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {0, 0}};
    const Punkte cw{{0, 0}, {0, 10000}, {10000, 10000}, {10000, 0}, {0, 0}};
    for (int32_t vri : {0, 1}) {
        SetUp();
        ModContCls::Cfg.VRi = vri;
        Pfad(ccw, 1);
        Pfad(cw, 2);
        Pfad({{10000, 0}, {0, 0}}, 3);
        ImportSortieren();
        const int32_t soll = vri == 0 ? 1 : -1;
        EXPECT_EQ(VonFarbe(1)[0]->FrsRichtung, soll) << vri;
        EXPECT_EQ(VonFarbe(2)[0]->FrsRichtung, soll) << vri;
        EXPECT_EQ(VonFarbe(3)[0]->FrsRichtung, 1) << vri;
        TearDown();
    }
}

TEST_F(Pipeline, ThinningKeepsLockedAndFarVertices)
{
    ModContCls::Cfg.IAl = 50;
    Pfad({{0, 0}, {30, 0}, {60, 0}, {200, 0}});
    ImportSortieren();
    EXPECT_EQ(PunkteVon(*Prj().ClsPfad[0]), (Punkte{{0, 0}, {60, 0}, {200, 0}}));
}

TEST_F(Pipeline, TheDrawingMovesToTheMarginAndSizesTheProject)
{
    ModContCls::Cfg.MRa = 5000;
    Pfad({{-20000, 1000}, {30000, 1000}, {30000, 11000}});
    ImportSortieren();
    const auto& box = *Prj().CDimKontur;
    EXPECT_EQ(box.Links, 5000);
    EXPECT_EQ(box.Unten, 5000);
    EXPECT_EQ(box.Rechts, 55000);
    EXPECT_EQ(box.Oben, 15000);
    EXPECT_EQ(Prj().GroesseX(), 60000);
    EXPECT_EQ(Prj().GroesseY(), 20000);
    EXPECT_EQ(Prj().ClsGrp[0]->GrpPos, (ModDiverses::PosStruct{30000, 10000}));
    EXPECT_EQ(Prj().PerforBreite, 2);
}

TEST_F(Pipeline, PathsOfAColourComeTogetherWithTheirTools)
{
    // Colours 3, 1, 3, 2, 1 (far apart, so nothing joins) end as 3, 3, 1, 1,
    // 2, numbered; colour 1 has tool 3 in the table, the others tool 0, and a
    // path that a reader gave tool 12 keeps it.
    const int32_t farben[] = {3, 1, 3, 2, 1};
    for (int i = 0; i < 5; ++i)
        Pfad({{i * 100000, 0}, {i * 100000 + 10000, 0}}, farben[i]);
    auto hpgl = Pfad({{900000, 0}, {910000, 0}}, -1);
    hpgl->SetWkzNr(12);
    Prj().ImportFormat = 1;
    ImportSortieren();
    std::vector<int32_t> reihe, nummern;
    for (const auto& p : Prj().ClsPfad) {
        reihe.push_back(p->ImpFarbNr);
        nummern.push_back(p->PfadNr);
    }
    EXPECT_EQ(reihe, (std::vector<int32_t>{3, 3, 1, 1, 2, -1}));
    EXPECT_EQ(nummern, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(VonFarbe(1)[0]->WkzNr(), 3);
    EXPECT_EQ(VonFarbe(3)[0]->WkzNr(), 0);
    EXPECT_EQ(VonFarbe(-1)[0]->WkzNr(), 12);
}

TEST_F(Pipeline, StartPointsAtThePreferredCorner)
{
    // Corner 0: a rectangle drawn from its upper right corner starts at its
    // lower left and keeps its sense; a line drawn right to left is turned.
    auto rechteck = Pfad({{10000, 5000}, {0, 5000}, {0, 0}, {10000, 0}, {10000, 5000}});
    auto linie = Pfad({{30000, 0}, {20000, 0}}, 2);
    for (const auto& p : Prj().ClsPfad) {
        p->Init();
        p->MinMaxKonturErmitteln();
    }
    const int32_t sinn = rechteck->FrsRichtung;
    ModContCls::Cfg.SPo = 0;
    SortPfadStartPos();
    EXPECT_EQ(PunkteVon(*rechteck).front(), (std::pair<int32_t, int32_t>{0, 0}));
    EXPECT_EQ(PunkteVon(*rechteck).back(), (std::pair<int32_t, int32_t>{0, 0}));
    rechteck->Init();
    EXPECT_EQ(rechteck->FrsRichtung, sinn);
    EXPECT_EQ(PunkteVon(*linie).front(), (std::pair<int32_t, int32_t>{20000, 0}));
    // Corner 4 and a value outside 0..7 (the centre: a tie keeps vertex 0).
    ModContCls::Cfg.SPo = 4;
    SortPfadStartPos();
    EXPECT_EQ(PunkteVon(*rechteck).front(), (std::pair<int32_t, int32_t>{10000, 5000}));
    const auto vorher = PunkteVon(*rechteck);
    ModContCls::Cfg.SPo = 9;
    SortPfadStartPos();
    EXPECT_EQ(PunkteVon(*rechteck), vorher);
    EXPECT_EQ(Prj().ClsPfad[0], rechteck) << "the order of the paths stays";
}

TEST_F(Pipeline, ManyPiecesJoinAsTheScanWouldJoinThem)
{
    // A ring of 2000 unit steps, shuffled and half of them reversed, becomes
    // one closed path; a second colour on the same points stays apart.
    const int n = 2000;
    std::vector<int> ordnung(n);
    for (int i = 0; i < n; ++i)
        ordnung[size_t(i)] = (i * 7919) % n;
    auto punkt = [&](int i) {
        const double w = 2 * 3.141592653589793 * (i % n) / n;
        return std::pair<int32_t, int32_t>{int32_t(std::lround(std::cos(w) * 400000)), int32_t(std::lround(std::sin(w) * 400000))};
    };
    for (int k : ordnung) {
        Punkte p{punkt(k), punkt(k + 1)};
        if (k % 2)
            std::swap(p[0], p[1]);
        Pfad(p, 1);
    }
    Pfad({punkt(0), punkt(1)}, 2);
    SortiereImport();
    ASSERT_EQ(Prj().ClsPfad.size(), 2u);
    EXPECT_EQ(VonFarbe(1)[0]->LastVec(), n);
    EXPECT_EQ(VonFarbe(1)[0]->PfadTyp, 1);
}

// However often the pipeline turned, moved or re-started a path on its way,
// each path ends with the contour lines, kind and sense of rotation that
// building them from its final vertices gives.
TEST_F(Pipeline, EveryPathEndsWithTheLinesItsVerticesGive)
{
    for (int32_t spo : {0, 4, 8}) {
        SetUp();
        ModContCls::Cfg.MRa = 5000;
        ModContCls::Cfg.SPo = spo;
        // An uneven closed shape in five pieces, out of order, some reversed.
        const Punkte ecken{{-30000, -20000}, {-12001, -19007}, {-9013, -4001}, {-21111, 2003}, {-33007, -9001}};
        const int reihe[] = {3, 0, 4, 2, 1};
        for (int k = 0; k < 5; ++k) {
            const int i = reihe[k];
            Punkte stueck{ecken[size_t(i)], ecken[size_t((i + 1) % 5)]};
            if (k % 2)
                std::swap(stueck[0], stueck[1]);
            Pfad(stueck, 1);
        }
        // A closed polyline clockwise, and one counter-clockwise.
        Pfad({{1000, 1000}, {1000, 9000}, {7000, 12000}, {9000, 1000}, {1000, 1000}}, 2);
        Pfad({{20000, 1000}, {29000, 1000}, {27000, 12000}, {20000, 9000}, {20000, 1000}}, 2);
        // An open chain given backwards, with a line of no length at a joint.
        Pfad({{50000, 3000}, {45000, 7000}}, 3);
        Pfad({{45000, 7000}, {45000, 7000}}, 3);
        Pfad({{40000, 1000}, {45000, 7000}}, 3);
        Pfad({{36000, 2500}, {40000, 1000}}, 3);
        ASSERT_EQ(ImportSortieren().Status, ModImport::enLeseStatus::Gelesen);
        ASSERT_GE(Prj().ClsPfad.size(), 4u);
        for (const auto& p : Prj().ClsPfad) {
            SCOPED_TRACE(testing::Message() << "corner " << spo << ", path " << p->PfadNr);
            ModClass::ClassPfad soll;
            for (const auto& v : p->CVec)
                soll.CVec.push_back(std::make_shared<ModClass::ClassVector>(*v));
            soll.Init();
            EXPECT_EQ(PunkteVon(*p), PunkteVon(soll));
            EXPECT_EQ(p->CLin, soll.CLin);
            EXPECT_EQ(p->LastLin, soll.LastLin);
            EXPECT_EQ(p->PfadTyp, soll.PfadTyp);
            EXPECT_EQ(p->FrsRichtung, soll.FrsRichtung);
        }
        TearDown();
    }
}

}
