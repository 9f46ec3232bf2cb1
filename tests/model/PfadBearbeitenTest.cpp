// Editing a path in place: reversing, moving, start point, snapping, the
// contour box, thinning, mirroring and turning, copying and dividing lines.
#include "PfadTestHilfe.h"

#include "view/ClassZeich.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string>

using namespace PfadTest;
using ModClass::ClassPfad;

using PfadBearbeiten = PfadFixture;

namespace {

constexpr int32_t Max32 = std::numeric_limits<int32_t>::max();
constexpr int32_t Min32 = std::numeric_limits<int32_t>::min();

std::shared_ptr<ClassPfad> Quadrat()
{
    auto p = Pfad({{0, 0}, {10000, 0}, {10000, 10000, 1}, {0, 10000}, {0, 0}});
    p->Init();
    return p;
}

}

TEST_F(PfadBearbeiten, DrehePfadReversesAndRestoresOnASecondCall)
{
    auto p = Pfad({{1, 0}, {2, 0}, {3, 5}, {4, 0}});
    p->WkzFrsPos = 1;
    p->Init();
    const auto vorher = p->CVec;
    p->DrehePfad();
    EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{4, 0}, {3, 5}, {2, 0}, {1, 0}}));
    EXPECT_EQ(p->CVec.front(), vorher.back()); // the same vertex objects
    EXPECT_EQ(p->WkzFrsPos, -1);
    p->DrehePfad();
    EXPECT_EQ(p->CVec, vorher);
    EXPECT_EQ(p->WkzFrsPos, 1);
}

TEST_F(PfadBearbeiten, DrehePfadOnOneVertexStillNegatesSideAndSense)
{
    auto p = Pfad({{5, 5}});
    p->WkzFrsPos = 1;
    p->FrsRichtung = 1;
    p->DrehePfad();
    EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{5, 5}}));
    EXPECT_EQ(p->WkzFrsPos, -1);
    EXPECT_EQ(p->FrsRichtung, -1);
    EXPECT_EQ(p->PfadTyp, 2);
}

TEST_F(PfadBearbeiten, DrehePfadRecomputesTheSenseOfRotation)
{
    auto p = Quadrat();
    EXPECT_EQ(p->FrsRichtung, -1);
    p->DrehePfad();
    EXPECT_EQ(p->FrsRichtung, 1);
}

TEST_F(PfadBearbeiten, VerschiebenMovesVerticesAndBoxesAndDropsThePocket)
{
    auto p = Quadrat();
    p->MinMaxKonturErmitteln();
    p->CDimFrsPfad->Links = 5;
    p->CDimFrsPfad->Rechts = 6;
    p->CDimFrsPfad->Unten = 7;
    p->CDimFrsPfad->Oben = 8;
    p->CTasche = Platzhalter<ModClass::ClassTasche>();
    p->CMatrix = Platzhalter<ModClass::ClassMatrix>();
    EXPECT_TRUE(p->Verschieben(100, -200));
    EXPECT_EQ(Punkte(*p)[2], (Punkt{10100, 9800, 1}));
    EXPECT_EQ(p->CDimKontur->Links, 100);
    EXPECT_EQ(p->CDimKontur->Oben, 9800);
    EXPECT_EQ(p->CDimFrsPfad->Links, 105);
    EXPECT_EQ(p->CDimFrsPfad->Oben, -192);
    // The empty box moves like any other.
    EXPECT_EQ(p->CDimFrsBahn->Links, Min32 + 99);
    EXPECT_EQ(p->CLin[0].A, (ModDiverses::PosStruct{100, -200}));
    EXPECT_FALSE(p->CTasche);
    EXPECT_FALSE(p->CMatrix);
}

TEST_F(PfadBearbeiten, VerschiebenByNothingStillDropsThePocket)
{
    auto p = Quadrat();
    p->CMatrix = Platzhalter<ModClass::ClassMatrix>();
    EXPECT_TRUE(p->Verschieben(0, 0));
    EXPECT_EQ(Punkte(*p)[1], (Punkt{10000, 0}));
    EXPECT_FALSE(p->CMatrix);
}

TEST_F(PfadBearbeiten, VerschiebenOutOfTheCoordinateRangeIsRefused)
{
    auto p = Pfad({{0, -1}, {Max32 - 10, 5}});
    p->Init();
    p->MinMaxKonturErmitteln();
    EXPECT_FALSE(p->Verschieben(11, 0));
    EXPECT_FALSE(p->Verschieben(0, Max32));
    EXPECT_FALSE(p->Verschieben(0, Min32));
    EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{0, -1}, {Max32 - 10, 5}}));
    EXPECT_EQ(p->CDimKontur->Rechts, Max32 - 10);
    EXPECT_TRUE(p->Verschieben(10, -5));
    EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{10, -6}, {Max32, 0}}));
}

// A move leaves the contour lines, the kind of path and the sense of
// rotation exactly as building them from the moved vertices gives, whether
// the lines it found were built from the vertices as they stand or not.
TEST_F(PfadBearbeiten, VerschiebenGivesTheLinesInitBuildsFromTheMovedVertices)
{
    // A closed shape with uneven angles and an open one, a single line.
    const std::vector<Punkt> geschlossen{{0, 0}, {7001, 13}, {9377, 5021}, {4123, 9999}, {-2711, 3333}, {0, 0}};
    const std::vector<Punkt> offen{{5, 7}, {3010, -1999}, {6003, 4471}, {9000, 4470}};
    struct Fall {
        const char* name;
        std::vector<Punkt> punkte;
        std::function<void(ClassPfad&)> nachInit;
    };
    const std::vector<Fall> faelle{
        {"closed, as built", geschlossen, {}},
        {"open, as built", offen, {}},
        {"one line", {{-40, 9}, {1234, 5678}}, {}},
        {"never built", offen, {}},
        // Flush ends shorten the first and last line in place.
        {"first line shortened", geschlossen, [](ClassPfad& p) { p.CLin[0].LinieKuerzen(500, 0); }},
        {"length stale", offen,
         [](ClassPfad& p) {
             p.CLin.back().Laenge -= 3;
         }},
        {"vertex moved since", offen, [](ClassPfad& p) { p.CVec[2]->Y += 1; }},
        {"closed since", offen,
         [](ClassPfad& p) {
             p.CVec.back()->X = p.CVec.front()->X;
             p.CVec.back()->Y = p.CVec.front()->Y;
         }},
        {"kind set by hand", geschlossen, [](ClassPfad& p) { p.PfadTyp = 2; }},
        {"sense turned by hand", geschlossen, [](ClassPfad& p) { p.FrsRichtung = -p.FrsRichtung; }},
        {"corner changed", geschlossen, [](ClassPfad& p) { p.CLin[1].WinkelEcke += 0.25f; }},
        {"two equal vertices", {{8, 8}, {8, 8}}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto p = Pfad(f.punkte);
        if (f.name != std::string("never built"))
            p->Init();
        if (f.nachInit)
            f.nachInit(*p);
        std::vector<Punkt> verschoben;
        for (const auto& v : Punkte(*p))
            verschoben.push_back({v.x + 31337, v.y - 4242, v.perfor});
        ASSERT_TRUE(p->Verschieben(31337, -4242));
        auto soll = Pfad(verschoben);
        soll->Init();
        EXPECT_EQ(Punkte(*p), Punkte(*soll));
        EXPECT_EQ(p->CLin, soll->CLin);
        EXPECT_EQ(p->LastLin, soll->LastLin);
        EXPECT_EQ(p->PfadTyp, soll->PfadTyp);
        EXPECT_EQ(p->FrsRichtung, soll->FrsRichtung);
    }
}

// Whichever vertex a closed path starts at, its lines, kind and sense of
// rotation are those building them from its new vertices gives, from lines
// built from the old ones or from lines shortened since.
TEST_F(PfadBearbeiten, StartPosVerschiebenGivesTheLinesInitBuilds)
{
    // Both senses of rotation, and a shape whose turns nearly cancel.
    const std::vector<std::vector<Punkt>> formen{
        {{0, 0}, {7001, 13}, {9377, 5021}, {4123, 9999}, {-2711, 3333}, {0, 0}},
        {{0, 0}, {-2711, 3333}, {4123, 9999}, {9377, 5021}, {7001, 13}, {0, 0}},
        {{0, 0}, {10000, 1}, {0, 3}, {10000, 4}, {0, 0}},
    };
    for (size_t f = 0; f < formen.size(); ++f)
        for (const bool gekuerzt : {false, true})
            for (int32_t k = 1; k < int32_t(formen[f].size()) - 1; ++k) {
                SCOPED_TRACE(testing::Message() << "shape " << f << ", start " << k << (gekuerzt ? ", shortened" : ""));
                auto p = Pfad(formen[f]);
                p->Init();
                if (gekuerzt)
                    p->CLin[0].LinieKuerzen(p->CLin[0].Laenge / 2, 0);
                ASSERT_TRUE(p->StartPosVerschieben(k));
                auto soll = Pfad(Punkte(*p));
                soll->Init();
                EXPECT_EQ(p->CLin, soll->CLin);
                EXPECT_EQ(p->LastLin, soll->LastLin);
                EXPECT_EQ(p->PfadTyp, soll->PfadTyp);
                EXPECT_EQ(p->FrsRichtung, soll->FrsRichtung);
            }
}

// The kind and sense of rotation taken from the vertices alone are Init's,
// bit for bit in the sum of the turns: shapes of both senses, turns that
// (nearly) cancel, a line back over itself, differences beyond 32 bits,
// points; the path is left without lines and a point loses its twin as
// Init drops it.
TEST_F(PfadBearbeiten, ArtOhneLinienGivesInitsKindAndSense)
{
    const std::vector<std::vector<Punkt>> formen{
        {{0, 0}, {7001, 13}, {9377, 5021}, {4123, 9999}, {-2711, 3333}, {0, 0}},
        {{0, 0}, {-2711, 3333}, {4123, 9999}, {9377, 5021}, {7001, 13}, {0, 0}},
        {{0, 0}, {10000, 1}, {0, 3}, {10000, 4}, {0, 0}},
        {{0, 0}, {10, 10}, {20, 0}, {10, -10}, {0, 0}, {-10, 10}, {-20, 0}, {-10, -10}, {0, 0}},
        {{0, 0}, {5000, 0}, {0, 0}},
        {{0, 0}, {5000, 0}, {10000, 0}, {15000, 0}},
        {{5, 7}, {3010, -1999}, {6003, 4471}, {9000, 4470}},
        {{Min32, 0}, {Max32, 1}, {Min32, 2}},
        {{Max32, Min32}, {Min32, Max32}, {0, 0}, {Max32, Min32}},
        {{-40, 9}, {1234, 5678}},
        {{8, 8}, {8, 8}},
        {{3, 3}},
    };
    for (size_t f = 0; f < formen.size(); ++f)
        for (const bool rueckwaerts : {false, true}) {
            SCOPED_TRACE(testing::Message() << "shape " << f << (rueckwaerts ? ", reversed" : ""));
            auto punkte = formen[f];
            if (rueckwaerts)
                std::reverse(punkte.begin(), punkte.end());
            auto soll = Pfad(punkte);
            soll->Init();
            auto p = Pfad(punkte);
            p->Init();
            p->FrsRichtung = 99;
            p->ArtOhneLinien();
            EXPECT_EQ(p->PfadTyp, soll->PfadTyp);
            if (soll->PfadTyp != 2) {
                EXPECT_EQ(p->FrsRichtung, soll->FrsRichtung);
            }
            EXPECT_EQ(Punkte(*p), Punkte(*soll));
            EXPECT_TRUE(p->CLin.empty());
            EXPECT_EQ(p->LastLin, -1);
        }
}

// Moving only the vertices of a path without lines, as the import does,
// moves them and the boxes as Verschieben does, with the same refusal, and
// builds no lines.
TEST_F(PfadBearbeiten, VerticesVerschiebenBuildsNoLines)
{
    auto p = Quadrat();
    p->MinMaxKonturErmitteln();
    p->ArtOhneLinien();
    ASSERT_TRUE(p->OhneLinien());
    ASSERT_TRUE(p->VerticesVerschieben(100, -50));
    EXPECT_TRUE(p->OhneLinien());
    EXPECT_TRUE(p->CLin.empty());
    EXPECT_EQ(p->CVec[2]->X, 10100);
    EXPECT_EQ(p->CVec[2]->Y, 9950);
    EXPECT_EQ(p->CDimKontur->Links, 100);
    EXPECT_EQ(p->CDimKontur->Oben, 9950);
    EXPECT_FALSE(p->VerticesVerschieben(Max32, 0));
    EXPECT_EQ(p->CVec[2]->X, 10100);
    EXPECT_EQ(p->CDimKontur->Links, 100);
}

TEST_F(PfadBearbeiten, StartPosVerschiebenRotatesAClosedPath)
{
    auto p = Quadrat();
    const auto v2 = p->CVec[2];
    EXPECT_TRUE(p->StartPosVerschieben(2));
    EXPECT_EQ(Punkte(*p),
              (std::vector<Punkt>{{10000, 10000, 0}, {0, 10000}, {0, 0}, {10000, 0}, {10000, 10000, 1}}));
    EXPECT_EQ(p->CVec.front(), v2);
    EXPECT_NE(p->CVec.back(), v2); // the closing vertex is a new copy
    EXPECT_EQ(p->PfadTyp, 1);
    EXPECT_EQ(p->CLin.size(), 4u);
}

TEST_F(PfadBearbeiten, StartPosVerschiebenAtTheEnds)
{
    auto zu = Quadrat();
    zu->StartPosVerschieben(0);
    EXPECT_EQ(Punkte(*zu)[1], (Punkt{10000, 0}));
    EXPECT_EQ(zu->CLin.size(), 4u);

    auto offen = Pfad({{0, 0}, {10, 0}, {20, 5}});
    offen->Init();
    offen->StartPosVerschieben(0);
    EXPECT_EQ(Punkte(*offen), (std::vector<Punkt>{{20, 5}, {10, 0}, {0, 0}}));
    offen->StartPosVerschieben(offen->LastVec());
    EXPECT_EQ(Punkte(*offen), (std::vector<Punkt>{{0, 0}, {10, 0}, {20, 5}}));

    zu->WkzFrsPos = 1;
    zu->StartPosVerschieben(zu->LastVec());
    EXPECT_EQ(Punkte(*zu)[1], (Punkt{0, 10000}));
    EXPECT_EQ(zu->WkzFrsPos, -1);

    auto kreis = Pfad({{3, 3}});
    kreis->Init();
    kreis->WkzFrsPos = 1;
    kreis->FrsRichtung = 1;
    kreis->StartPosVerschieben(0);
    EXPECT_EQ(kreis->WkzFrsPos, -1);
    EXPECT_EQ(kreis->FrsRichtung, -1);
}

TEST_F(PfadBearbeiten, StartPosVerschiebenRefusesInnerVerticesOfAnOpenPathAndBadIndexes)
{
    auto offen = Pfad({{0, 0}, {10, 0}, {20, 5}, {30, 0}});
    offen->Init();
    const auto vorher = Punkte(*offen);
    EXPECT_FALSE(offen->StartPosVerschieben(1));
    EXPECT_FALSE(offen->StartPosVerschieben(2));
    EXPECT_FALSE(offen->StartPosVerschieben(-1));
    EXPECT_FALSE(offen->StartPosVerschieben(4));
    EXPECT_EQ(Punkte(*offen), vorher);

    ClassPfad leer;
    EXPECT_FALSE(leer.StartPosVerschieben(0));
}

TEST_F(PfadBearbeiten, FangeNaechsterVecLooksOnlyInsideTheViewWindow)
{
    auto z = std::make_shared<ModClass::ClassZeich>();
    ModContCls::CZ = z;
    z->CDimFenster->Links = 0;
    z->CDimFenster->Rechts = 10000;
    z->CDimFenster->Unten = 0;
    z->CDimFenster->Oben = 10000;
    auto p = Pfad({{-5, 0}, {10000, 10000}, {20000, 0}, {5000, 5000}, {10000, 0}});

    p->FangeNaechsterVec(-100, 0);
    EXPECT_EQ(z->VecNr, 3); // (-5, 0) lies outside, the nearest inside is far away
    p->FangeNaechsterVec(10000, 5000);
    EXPECT_EQ(z->VecNr, 1); // two at the same distance: the lower index, on the edge
    EXPECT_EQ(p->ErmittelnNaechsterVec(-100, 0), 0);

    z->CDimFenster->Links = 30000;
    z->CDimFenster->Rechts = 40000;
    p->FangeNaechsterVec(0, 0);
    EXPECT_EQ(z->VecNr, -1);

    auto q = Quadrat();
    z->CDimFenster->Links = -1;
    z->CDimFenster->Rechts = 20000;
    q->FangeNaechsterVec(0, 0);
    EXPECT_EQ(z->VecNr, 0); // not the repeated closing vertex
}

TEST_F(PfadBearbeiten, FangeNaechsterVecWithoutViewDoesNothing)
{
    auto p = Quadrat();
    p->FangeNaechsterVec(0, 0);
    EXPECT_FALSE(ModContCls::CZ);
    EXPECT_EQ(ClassPfad().ErmittelnNaechsterVec(1, 1), 0);
}

TEST_F(PfadBearbeiten, ContourBoxOfTheVertices)
{
    auto p = Pfad({{5, -7}});
    p->MinMaxKonturErmitteln();
    EXPECT_EQ(p->CDimKontur->Links, 5);
    EXPECT_EQ(p->CDimKontur->Rechts, 5);
    EXPECT_EQ(p->CDimKontur->Unten, -7);
    EXPECT_EQ(p->CDimKontur->Oben, -7);

    auto q = Pfad({{0, 0}, {-10, 30}, {40, -20}, {20, 10}});
    q->MinMaxKonturErmitteln();
    EXPECT_EQ(q->CDimKontur->Links, -10);
    EXPECT_EQ(q->CDimKontur->Rechts, 40);
    EXPECT_EQ(q->CDimKontur->Unten, -20);
    EXPECT_EQ(q->CDimKontur->Oben, 30);

    ClassPfad leer;
    leer.MinMaxKonturErmitteln();
    EXPECT_EQ(leer.CDimKontur->Links, Max32);
}

TEST_F(PfadBearbeiten, AufloesungReduzierenCollapsesRunsOntoTheirFirstPoint)
{
    struct Fall {
        const char* name;
        std::vector<Punkt> punkte;
        std::vector<int> gesperrt;
        int32_t abstand;
        std::vector<Punkt> erwartet;
    };
    const Fall faelle[] = {
        {"close point removed", {{0, 0}, {30, 0}, {60, 0}, {1000, 0}}, {}, 50, {{0, 0}, {60, 0}, {1000, 0}}},
        {"locked point stays", {{0, 0}, {30, 0}, {60, 0}, {1000, 0}}, {1}, 50, {{0, 0}, {30, 0}, {1000, 0}}},
        {"all collapse onto the start", {{0, 0}, {10, 0}, {20, 0}}, {}, 50, {{0, 0}}},
        {"exactly the distance stays", {{0, 0}, {50, 0}, {100, 0}}, {}, 50, {{0, 0}, {50, 0}, {100, 0}}},
        {"two vertices untouched", {{0, 0}, {1, 0}}, {}, 50, {{0, 0}, {1, 0}}},
        {"closed triangle of three untouched", {{0, 0}, {10, 0}, {0, 0}}, {}, 50, {{0, 0}, {10, 0}, {0, 0}}},
    };
    for (const auto& f : faelle) {
        auto p = std::make_shared<ClassPfad>();
        for (const auto& q : f.punkte) {
            auto v = std::make_shared<ModClass::ClassVector>();
            v->X = q.x;
            v->Y = q.y;
            p->CVec.push_back(v);
        }
        for (int i : f.gesperrt)
            p->CVec[size_t(i)]->AuflSperre = 1;
        p->Init();
        p->AufloesungReduzieren(f.abstand);
        EXPECT_EQ(Punkte(*p), f.erwartet) << f.name;
    }
}

TEST_F(PfadBearbeiten, AufloesungReduzierenKeepsTheClosingVertexOfAClosedPath)
{
    // The last kept vertex before the end lies close to the closing vertex:
    // removing the closing vertex would open the contour.
    auto p = Pfad({{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {0, 60}, {0, 20}, {0, 0}});
    p->Init();
    ASSERT_EQ(p->PfadTyp, 1);
    p->AufloesungReduzieren(100);
    ASSERT_GE(p->LastVec(), 3);
    EXPECT_EQ(Punkte(*p).back(), (Punkt{0, 0}));
    p->Init();
    EXPECT_EQ(p->PfadTyp, 1);
    // The points close to the closing vertex are gone all the same.
    for (const auto& v : p->CVec)
        EXPECT_FALSE(v->X == 0 && v->Y == 20);
}

TEST_F(PfadBearbeiten, AufloesungReduzierenDoesNotRebuildThePath)
{
    auto p = Pfad({{0, 0}, {10, 0}, {20, 0}, {5000, 0}});
    p->Init();
    p->AufloesungReduzieren(50);
    EXPECT_EQ(p->LastVec(), 1);
    EXPECT_EQ(p->CLin.size(), 3u);
}

TEST_F(PfadBearbeiten, SpiegelnDrehenAboutTheProject)
{
    auto p = Pfad({{20000, 10000}, {30000, 10000}, {30000, 40000}});
    p->WkzFrsPos = 1;
    p->Init();
    EXPECT_TRUE(p->SpiegelnDrehen(1, 1, 100000, 50000, {}));
    EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{70000, 40000}, {70000, 10000}, {80000, 10000}}));
    EXPECT_EQ(p->WkzFrsPos, 1); // outside stays outside

    auto q = Pfad({{20000, 10000}});
    q->SpiegelnDrehen(3, 1, 100000, 50000, {});
    EXPECT_EQ(Punkte(*q), (std::vector<Punkt>{{40000, 20000}}));
    q->SpiegelnDrehen(4, 1, 50000, 100000, {});
    EXPECT_EQ(Punkte(*q), (std::vector<Punkt>{{20000, 10000}}));

    // An odd width: the half size truncates, X maps to W - 1 - X.
    auto r = Pfad({{0, 0}});
    r->SpiegelnDrehen(1, 1, 1001, 0, {});
    EXPECT_EQ(Punkte(*r), (std::vector<Punkt>{{1000, 0}}));
    r->SpiegelnDrehen(2, 1, 0, 11, {});
    EXPECT_EQ(Punkte(*r), (std::vector<Punkt>{{1000, 10}}));
    r->SpiegelnDrehen(5, 1, 2000, 20, {});
    EXPECT_EQ(Punkte(*r), (std::vector<Punkt>{{1000, 10}}));
}

TEST_F(PfadBearbeiten, SpiegelnDrehenAboutTheGroup)
{
    const ModDiverses::PosStruct g{1000, 2000};
    struct Fall {
        int32_t modus;
        Punkt erwartet;
    };
    const Fall faelle[] = {
        {1, {-1000, 2000}}, {2, {3000, 2000}}, {3, {1000, 4000}}, {4, {1000, 0}}, {5, {-1000, 2000}}, {9, {3000, 2000}},
    };
    for (const auto& f : faelle) {
        auto p = Pfad({{3000, 2000}});
        EXPECT_TRUE(p->SpiegelnDrehen(f.modus, 0, 0, 0, g));
        EXPECT_EQ(Punkte(*p)[0], f.erwartet) << f.modus;
    }
}

TEST_F(PfadBearbeiten, QuarterTurnsAndMirrorsRebuildAndDropThePocket)
{
    auto p = Quadrat();
    p->WkzFrsPos = -1;
    p->CMatrix = Platzhalter<ModClass::ClassMatrix>();
    p->SpiegelnDrehen(3, 0, 0, 0, {0, 0});
    EXPECT_FALSE(p->CMatrix);
    EXPECT_EQ(p->WkzFrsPos, -1);
    EXPECT_EQ(p->CLin[0].E, (ModDiverses::PosStruct{0, 10000}));
    EXPECT_EQ(p->FrsRichtung, -1); // a turn keeps the sense of rotation
    p->SpiegelnDrehen(2, 0, 0, 0, {0, 0});
    EXPECT_EQ(p->FrsRichtung, -1); // mirrored and reversed: still the same sense
    EXPECT_EQ(p->WkzFrsPos, -1);
}

TEST_F(PfadBearbeiten, SpiegelnDrehenBeyondTheCoordinateRangeIsRefused)
{
    auto p = Pfad({{Max32 - 5, 0}, {0, 0}});
    p->Init();
    p->WkzFrsPos = 1;
    EXPECT_FALSE(p->SpiegelnDrehen(1, 0, 0, 0, {-10, 0}));
    EXPECT_FALSE(p->SpiegelnDrehen(4, 0, 0, 0, {-10, -10}));
    EXPECT_FALSE(p->SpiegelnDrehen(4, 1, Min32, 0, {}));
    EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{Max32 - 5, 0}, {0, 0}}));
    EXPECT_EQ(p->WkzFrsPos, 1);
    EXPECT_TRUE(p->SpiegelnDrehen(1, 0, 0, 0, {Max32 / 2, 0}));
}

TEST_F(PfadBearbeiten, CopyNachCopiesSettingsButNotIdentity)
{
    auto q = Quadrat();
    q->WkzUebernehmen(4);
    q->WkzFrsPos = -1;
    q->WkzEilTiefe = 300;
    q->WkzVorschubProz = 70;
    q->Tasche = 2;
    q->FrsPos_InnenAussen = 5;
    q->IstKeineInsel = 1;
    q->IstSpezFkt = 3;
    q->SetWkzTiefe(4000);
    q->mWkzAbstechen = 1;
    q->mWkzSchlichtXY = 2;
    q->mWkzSchlichtZ = 3;
    q->mWkzEckeAbrunden = 4;
    q->mWkzEckeInnen = 0;
    q->mWkzBuendig = 1;
    q->mNachBearbRicht = 1;
    q->mWkzGanzSchlichtXY = 1;
    q->mWkzNachBearb = 2;
    q->PfadNr = 1;
    q->GrpNr = 2;
    q->ImpFarbNr = 3;
    q->TextNr = 4;

    auto z = Pfad({{7, 7}, {8, 8}});
    z->PfadNr = 9;
    z->GrpNr = 8;
    z->ImpFarbNr = 7;
    z->TextNr = 6;
    q->CopyNach(*z, true);
    EXPECT_EQ(z->WkzNr(), 4);
    EXPECT_EQ(z->CWkz, ModContCls::ClsWkz[4]);
    EXPECT_EQ(z->WkzFrsPos, -1);
    EXPECT_EQ(z->WkzEilTiefe, 300);
    EXPECT_EQ(z->WkzVorschubProz, 70);
    EXPECT_EQ(z->PfadTyp, 1);
    EXPECT_EQ(z->Tasche, 2);
    EXPECT_EQ(z->FrsPos_InnenAussen, 5);
    EXPECT_EQ(z->FrsRichtung, -1);
    EXPECT_EQ(z->IstKeineInsel, 1);
    EXPECT_EQ(z->IstSpezFkt, 3);
    EXPECT_EQ(z->mWkzTiefe, 4000);
    EXPECT_EQ(z->mWkzAbstechen, 1);
    EXPECT_EQ(z->mWkzSchlichtXY, 2);
    EXPECT_EQ(z->mWkzSchlichtZ, 3);
    EXPECT_EQ(z->mWkzEckeAbrunden, 4);
    EXPECT_EQ(z->mWkzEckeInnen, 0);
    EXPECT_EQ(z->mWkzBuendig, 1);
    EXPECT_EQ(z->mNachBearbRicht, 1);
    EXPECT_EQ(z->mWkzGanzSchlichtXY, 1);
    EXPECT_EQ(z->mWkzNachBearb, 2);
    EXPECT_EQ(z->PfadNr, 9);
    EXPECT_EQ(z->GrpNr, 8);
    EXPECT_EQ(z->ImpFarbNr, 7);
    EXPECT_EQ(z->TextNr, 6);
    // Data only: the vertices and the computed data stay as they were.
    EXPECT_EQ(Punkte(*z), (std::vector<Punkt>{{7, 7}, {8, 8}}));
    EXPECT_TRUE(z->CLin.empty());
}

TEST_F(PfadBearbeiten, CopyNachWithVerticesIntoALongerPath)
{
    auto q = Pfad({{1, 1}, {2, 2, 1}});
    q->Init();
    auto z = Pfad({{9, 9}, {8, 8}, {7, 7}, {6, 6}});
    z->CVec[0]->AuflSperre = 1;
    const auto eigene = z->CVec[0];
    q->CopyNach(*z, false);
    EXPECT_EQ(Punkte(*z), (std::vector<Punkt>{{1, 1}, {2, 2, 1}}));
    EXPECT_EQ(z->CVec[0], eigene);
    EXPECT_EQ(z->CVec[0]->AuflSperre, 1);
    EXPECT_NE(z->CVec[1], q->CVec[1]);
    EXPECT_EQ(z->CLin.size(), 1u);
    EXPECT_EQ(z->CDimKontur->Rechts, 2);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
}

TEST_F(PfadBearbeiten, CopyNachCreatesMissingVertices)
{
    auto q = Quadrat();
    auto z = Pfad({{9, 9}});
    q->CopyNach(*z, false);
    EXPECT_EQ(Punkte(*z), Punkte(*q));
    for (size_t i = 0; i < z->CVec.size(); ++i)
        EXPECT_NE(z->CVec[i], q->CVec[i]);
    EXPECT_EQ(z->PfadTyp, 1);
    EXPECT_EQ(z->CLin.size(), 4u);
    EXPECT_EQ(z->CDimKontur->Oben, 10000);

    ClassPfad leer;
    leer.CopyNach(*z, false);
    EXPECT_EQ(z->LastVec(), -1);
}

TEST_F(PfadBearbeiten, LinienTeilenLeavesShortLinesAlone)
{
    auto p = Pfad({{0, 0}, {10000, 0}, {10000, 3000}});
    p->Init();
    p->CLin.clear();
    p->LinienTeilen();
    EXPECT_EQ(p->LastVec(), 2);
    EXPECT_TRUE(p->CLin.empty()); // not rebuilt
    EXPECT_FALSE(ModDiverses::PrjGeandert);
}

TEST_F(PfadBearbeiten, LinienTeilenInWholeMicrometreSegments)
{
    struct Fall {
        int32_t laenge;
        std::vector<int32_t> neu;
    };
    const Fall faelle[] = {
        {10001, {4999}},
        {25000, {8332, 16665}},
        {30000, {10000, 20000}},
        {100000, {10000, 20000, 30000, 40000, 50000, 60000, 69999, 80000, 89999}},
    };
    for (const auto& f : faelle) {
        ModDiverses::PrjGeandert = false;
        auto p = Pfad({{0, 0, 1}, {f.laenge, 0}});
        p->LinienTeilen();
        std::vector<Punkt> erwartet{{0, 0, 1}};
        for (int32_t x : f.neu)
            erwartet.push_back({x, 0});
        erwartet.push_back({f.laenge, 0});
        EXPECT_EQ(Punkte(*p), erwartet) << f.laenge;
        EXPECT_EQ(p->CLin.size(), erwartet.size() - 1);
        EXPECT_TRUE(ModDiverses::PrjGeandert);
    }
}

TEST_F(PfadBearbeiten, LinienTeilenKeepsAllVerticesInOrder)
{
    auto p = Pfad({{0, 0}, {0, 25000}, {-25000, 25000}});
    p->LinienTeilen();
    EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{0, 0}, {0, 8332}, {0, 16665}, {0, 25000}, {-8332, 25000},
                                               {-16665, 25000}, {-25000, 25000}}));
}

TEST_F(PfadBearbeiten, LinienTeilenWithAMaximumBelowOneMillimetreUsesOne)
{
    for (int32_t mxl : {0, -5}) {
        ModContCls::Cfg.MxL = mxl;
        auto p = Pfad({{0, 0}, {3000, 0}});
        p->LinienTeilen();
        EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{0, 0}, {1000, 0}, {2000, 0}, {3000, 0}})) << mxl;
    }
    // A value whose micrometres would not fit 32 bits is taken at the largest
    // length that fits: no line is divided.
    ModContCls::Cfg.MxL = Max32;
    auto q = Pfad({{0, 0}, {2000000000, 0}});
    q->LinienTeilen();
    EXPECT_EQ(q->LastVec(), 1);
}

TEST_F(PfadBearbeiten, LinienTeilenOnACircleChangesNothing)
{
    auto p = Pfad({{0, 0}});
    p->LinienTeilen();
    EXPECT_EQ(p->LastVec(), 0);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
}

TEST_F(PfadBearbeiten, CopyingAndDividingRecomputeTheToolPath)
{
    Wkz(1).SetWkzTyp(1);
    Wkz(1).Radius = 500;
    auto q = Pfad({{0, 0}, {30000, 0}, {30000, 30000}, {0, 0}});
    q->Init();
    q->WkzUebernehmen(1);
    q->WkzFrsPos = 1;
    auto z = Pfad({{0, 0}});
    q->CopyNach(*z, false);
    EXPECT_FALSE(z->CFB1.empty());
    EXPECT_LT(z->CDimFrsBahn->Links, 0); // the cut reaches beyond the contour

    q->LinienTeilen();
    EXPECT_EQ(q->LastVec(), 3 + 2 + 2 + 4);
    EXPECT_FALSE(q->CFB1.empty());
    EXPECT_LT(q->CDimFrsBahn->Links, 0);
}
