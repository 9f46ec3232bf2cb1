// Snap searches: nearest vertex, segment, help lines, texts, groups, order
// tools, flush ends, nesting copies and the special pieces.
#include "ViewHilfe.h"

#include "model/ClassNutzen.h"
#include "text/ClassText.h"

#include <limits>

using namespace ViewTest;

namespace {

constexpr int32_t Max32 = std::numeric_limits<int32_t>::max();

class Fangen : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        Einfach(0, 10000);
        Fraeser(1);
        Fraeser(5);
    }
};

}

TEST_F(Fangen, EmptyProjectClearsEverything)
{
    Z().PfadNr = 3;
    Z().VecNr = 2;
    Z().TextNr = 1;
    Maus(100, 100);
    Z().Z_FangeNaechsterVec(false, true, true);
    EXPECT_EQ(Z().PfadNr, -1);
    EXPECT_EQ(Z().VecNr, -1);
    EXPECT_EQ(Z().TextNr, -1);
    EXPECT_EQ(Z().GrpNr, -1);
    EXPECT_FALSE(Z().CPfad);
    EXPECT_EQ(Z().MinAbst, Max32);
}

TEST_F(Fangen, NearestVertexTiesGoToTheLowerIndex)
{
    // Both paths have a vertex 50 from the mouse; path 0 wins, and within
    // path 1 the lower vertex index.
    Pfad(0, 1, {{1000, 1000}, {1050, 2000}});
    Pfad(0, 1, {{2000, 2000}, {1000, 1050}, {1000, 1050}});
    Maus(1000, 2000);
    Z().Z_FangeNaechsterVec(false, true, true);
    EXPECT_EQ(Z().PfadNr, 0);
    EXPECT_EQ(Z().VecNr, 1);
    EXPECT_EQ(Z().MinAbst, 50);
    ASSERT_TRUE(Z().CVec);
    EXPECT_EQ(Z().CVec->X, 1050);
    EXPECT_EQ(Z().GrpNr, 0);
    EXPECT_EQ(Z().CGrp, Prj().ClsGrp[0]);

    Maus(1000, 1100);
    Z().Z_FangeNaechsterVec(false, true, true);
    EXPECT_EQ(Z().PfadNr, 1);
    EXPECT_EQ(Z().VecNr, 1);
}

TEST_F(Fangen, VertexFilters)
{
    struct Fall {
        const char* name;
        int32_t spez, typ, wkz, grp;
        bool a1, a2, a3;
        bool gefunden;
    };
    const Fall faelle[] = {
        {"ordinary", 0, 0, 1, 0, false, true, false, true},
        {"fret board", 1, 0, 1, 0, false, false, true, false},
        {"grid", 2, 0, 1, 0, false, false, true, false},
        {"guitar neck stays", 3, 0, 1, 0, false, false, true, true},
        {"text stroke", 4, 0, 1, 0, false, false, true, false},
        {"circle without a3", 0, 2, 1, 0, false, false, false, false},
        {"circle with a3", 0, 2, 1, 0, false, false, true, true},
        {"contour tool with a1", 0, 0, 0, 0, true, false, true, false},
        {"contour tool without a1", 0, 0, 0, 0, false, false, true, true},
        {"other group with a2", 0, 0, 1, 1, false, true, true, false},
        {"other group without a2", 0, 0, 1, 1, false, false, true, true},
    };
    for (const auto& f : faelle) {
        Prj().ClsPfad.clear();
        auto p = Pfad(f.grp, f.wkz, {{500, 500}}, f.typ);
        p->IstSpezFkt = f.spez;
        Maus(600, 600);
        Z().Z_FangeNaechsterVec(f.a1, f.a2, f.a3);
        EXPECT_EQ(Z().PfadNr >= 0, f.gefunden) << f.name;
    }
}

TEST_F(Fangen, OtherGroupIsIgnoredEvenWhenNearer)
{
    Prj().AddGruppe();
    Pfad(0, 1, {{5000, 5000}});
    Pfad(1, 1, {{1000, 1000}});
    Maus(1000, 1000);
    Z().Z_FangeNaechsterVec(false, true, true);
    EXPECT_EQ(Z().PfadNr, 0);
    Z().Z_FangeNaechsterVec(false, false, true);
    EXPECT_EQ(Z().PfadNr, 1);
    EXPECT_EQ(Z().GrpNr, 1);
    EXPECT_EQ(Z().CGrp, Prj().ClsGrp[1]);
}

TEST_F(Fangen, OnlyVisibleVerticesCount)
{
    // The visible area is x 0..10000, y 0..10000.
    Pfad(0, 1, {{-1, 5000}, {10000, 0}});
    Maus(0, 5000);
    Z().Z_FangeNaechsterVec(false, true, true);
    EXPECT_EQ(Z().PfadNr, 0);
    EXPECT_EQ(Z().VecNr, 1); // the vertex on the edge, not the one 1 µm outside
}

TEST_F(Fangen, PruningNeverChangesTheResult)
{
    // Path 1's box lies far in x but holds a vertex nearer in y; the boxes
    // are passed in the order that makes the pruning work.
    Pfad(0, 1, {{100, 100}, {9000, 9000}});
    Pfad(0, 1, {{3000, 3000}, {3100, 3100}});
    Pfad(0, 1, {{2000, 2900}, {8000, 2950}});
    Maus(3050, 3020);
    Z().Z_FangeNaechsterVec(false, true, true);
    EXPECT_EQ(Z().PfadNr, 1);
    EXPECT_EQ(Z().VecNr, 0);
    EXPECT_EQ(Z().MinAbst, 53);
}

TEST_F(Fangen, MouseInPathBoxCountsEdges)
{
    auto p = Pfad(0, 1, {{100, 100}, {200, 300}});
    const struct {
        int32_t x, y;
        bool drin;
    } faelle[] = {{100, 100}, {200, 300}, {150, 200}, {99, 200}, {150, 301}};
    const bool erwartet[] = {true, true, true, false, false};
    for (size_t i = 0; i < std::size(faelle); ++i) {
        Maus(faelle[i].x, faelle[i].y);
        EXPECT_EQ(Z().Z_MausImPfad(*p), erwartet[i]) << i;
    }
}

TEST_F(Fangen, NearestSegmentSearchesEveryPath)
{
    Pfad(0, 1, {{0, 0}, {1000, 0}, {1000, 1000}});
    Pfad(0, 1, {{4000, 4000}, {5000, 4000}});
    auto einzel = Pfad(0, 1, {{4500, 4100}});
    Maus(4500, 4100);
    Z().Z_FangeNaechsteLinie(0);
    EXPECT_EQ(Z().PfadNr, 1);
    EXPECT_EQ(Z().VecNr, 0);
    EXPECT_EQ(Z().MinAbst, 100);
    ASSERT_TRUE(Z().CVec);
    EXPECT_EQ(Z().CVec->X, 4000);
    EXPECT_EQ(Z().TextNr, -1);
    (void)einzel;
}

TEST_F(Fangen, NearestSegmentSkipsContourToolAndNeckOutsideMilling)
{
    auto p = Pfad(0, 0, {{0, 0}, {1000, 0}});
    Maus(500, 0);
    Z().Z_FangeNaechsteLinie(0);
    EXPECT_EQ(Z().PfadNr, -1);
    EXPECT_FALSE(Z().CPfad);

    p->SetWkzNr(1);
    p->IstSpezFkt = 3;
    Z().Z_FangeNaechsteLinie(0);
    EXPECT_EQ(Z().PfadNr, -1);
    ModZeich::Seiten.IndexButMenu = [] { return 3; };
    Z().Z_FangeNaechsteLinie(0);
    EXPECT_EQ(Z().PfadNr, 0);
}

TEST_F(Fangen, HelpLinesSnapStrictlyInsideTheRadius)
{
    Z().SnapRadius = 1500;
    Maus(10000, 10000);
    struct Fall {
        std::array<std::array<int32_t, 5>, 2> hl;
        ModDiverses::PosStruct erwartet;
        bool treffer;
    };
    const Fall faelle[] = {
        {{{{-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}}}, {7, 8}, false},
        {{{{8501, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}}}, {7, 8501}, true},
        {{{{8500, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}}}, {7, 8}, false},
        {{{{9000, -1, -1, 10500, -1}, {-1, -1, -1, -1, -1}}}, {7, 10500}, true},
        {{{{-1, -1, -1, -1, -1}, {11499, -1, -1, -1, -1}}}, {11499, 8}, true},
        {{{{0, -1, -1, -1, -1}, {0, -1, -1, -1, -1}}}, {7, 8}, false},
    };
    for (const auto& f : faelle) {
        Prj().HilfLin = f.hl;
        ModDiverses::PosStruct pos{7, 8};
        EXPECT_EQ(Z().Z_FangeHilfslinien(pos), f.treffer);
        EXPECT_EQ(pos, f.erwartet);
    }
    // A help line at 0 is a line like any other.
    Maus(100, 100);
    Prj().HilfLin = {{{0, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}}};
    ModDiverses::PosStruct pos{7, 8};
    EXPECT_TRUE(Z().Z_FangeHilfslinien(pos));
    EXPECT_EQ(pos.y, 0);
}

TEST_F(Fangen, FretSlotWithinTheRadiusInclusive)
{
    Z().SnapRadius = 1500;
    std::vector<std::shared_ptr<ModClass::ClassPfad>> schlitze;
    auto s = std::make_shared<ModClass::ClassPfad>();
    auto v = std::make_shared<ModClass::ClassVector>();
    v->X = 5000;
    v->Y = 0;
    s->CVec.push_back(v);
    schlitze.push_back(s);
    ModZeich::Seiten.MensurPfade = [&] { return &schlitze; };
    Maus(6500, 999999);
    EXPECT_TRUE(Z().Z_MausInMensur());
    Maus(6501, 0);
    EXPECT_FALSE(Z().Z_MausInMensur());
    schlitze.clear();
    Maus(5000, 0);
    EXPECT_FALSE(Z().Z_MausInMensur());
    ModZeich::Seiten.MensurPfade = nullptr;
    EXPECT_FALSE(Z().Z_MausInMensur());
}

TEST_F(Fangen, GuitarNeckBoxCountsEdges)
{
    ModClass::ClassMinMax box;
    box.Links = 100;
    box.Rechts = 200;
    box.Unten = 100;
    box.Oben = 200;
    ModZeich::Seiten.GHDimKontur = [&] { return &box; };
    Maus(200, 100);
    EXPECT_TRUE(Z().Z_MausImGH());
    Maus(201, 100);
    EXPECT_FALSE(Z().Z_MausImGH());
}

TEST_F(Fangen, SortSearchFollowsTheToolRange)
{
    Pfad(0, 1, {{1000, 1000}});
    auto p5 = Pfad(0, 5, {{3000, 3000}});
    auto hals = Pfad(0, 5, {{1000, 1100}});
    hals->IstSpezFkt = 3;
    auto kreis = Pfad(0, 0, {{2000, 2000}}, 2);
    Maus(1000, 1100);
    ModZeich::ZeichPar.SortWkzNr = -1;
    Z().Z_FangeNaechsterSort(true);
    EXPECT_EQ(Z().PfadNr, 0); // the neck path is never found
    ModZeich::ZeichPar.SortWkzNr = 5;
    Z().Z_FangeNaechsterSort(true);
    EXPECT_EQ(Z().PfadNr, p5->PfadNr);
    ModZeich::ZeichPar.SortWkzNr = -2;
    Z().Z_FangeNaechsterSort(true);
    EXPECT_EQ(Z().PfadNr, -1);
    // Circles and contour-only paths stay candidates here.
    ModZeich::ZeichPar.SortWkzNr = -1;
    Maus(2000, 2000);
    Z().Z_FangeNaechsterSort(true);
    EXPECT_EQ(Z().PfadNr, kreis->PfadNr);
}

TEST_F(Fangen, FlushEndsOfOpenPathsOfTheCurrentGroup)
{
    ModContCls::CZ = mZ;
    Prj().AddGruppe();
    auto zu = Pfad(0, 1, {{1000, 1000}, {2000, 1000}, {1000, 1000}}, 1);
    auto fremd = Pfad(1, 1, {{1500, 1500}, {4000, 4000}});
    auto offen = Pfad(0, 1, {{3000, 3000}, {3000, 5000}, {3000, 3000}});
    for (const auto& p : {zu, fremd, offen}) {
        p->CDimFrsBahn = std::make_shared<ModClass::ClassMinMax>(*p->CDimKontur);
    }
    Maus(1500, 1500);
    Z().Z_FangeBuendig(-1, -1);
    EXPECT_EQ(Z().PfadNr, offen->PfadNr);
    EXPECT_EQ(Z().VecNr, 0); // start and end at the same distance: the start
    Z().Z_FangeBuendig(offen->PfadNr, 0);
    EXPECT_EQ(Z().VecNr, 2);

    // No open path in the group: -1, the previous path stays.
    offen->PfadTyp = 1;
    Z().Z_FangeBuendig(-1, -1);
    EXPECT_EQ(Z().PfadNr, -1);
    EXPECT_EQ(Z().VecNr, -1);
    EXPECT_EQ(Z().CPfad, offen);
}

TEST_F(Fangen, GroupSearchNeverTakesGroupZero)
{
    Z().Z_FangeNaechsteGruppe();
    EXPECT_EQ(Z().GrpNr, 0);
    EXPECT_FALSE(Z().CGrp);
    auto g1 = Prj().AddGruppe();
    auto g2 = Prj().AddGruppe();
    for (auto& g : {g1, g2}) {
        g->CDimKontur->Links = 0;
        g->CDimKontur->Rechts = 100;
        g->CDimKontur->Unten = 0;
        g->CDimKontur->Oben = 100;
    }
    g1->GrpPos = {500, 500};
    g2->GrpPos = {400, 400};
    Maus(0, 0);
    Z().Z_FangeNaechsteGruppe();
    EXPECT_EQ(Z().GrpNr, 2);
    EXPECT_EQ(Z().CGrp, g2);
}

namespace {

std::shared_ptr<ModText::ClassText> Text(ModClass::ClassPrj& prj, int32_t nr, int32_t wkz,
                                          ModDiverses::PosStruct pos, int32_t l, int32_t r, int32_t u,
                                          int32_t o)
{
    auto t = std::make_shared<ModText::ClassText>();
    t->SetTextNr(nr);
    t->SetWkzNr(wkz);
    t->Pos = pos;
    t->CDimKontur->Links = l;
    t->CDimKontur->Rechts = r;
    t->CDimKontur->Unten = u;
    t->CDimKontur->Oben = o;
    prj.ClsText.push_back(t);
    return t;
}

}

TEST_F(Fangen, TextUnderTheMouse)
{
    auto t0 = Text(Prj(), 0, 5, {1000, 1000}, 0, 3000, 0, 3000);
    auto t1 = Text(Prj(), 1, 5, {2000, 2000}, 0, 3000, 0, 3000);
    auto t2 = Text(Prj(), 2, 1, {2900, 2900}, 0, 3000, 0, 3000);
    auto t3 = Text(Prj(), 3, 5, {2950, 2950}, 2900, 6000, 2900, 6000);
    // Mouse inside the boxes of 0, 1 and 2: the nearest placement point.
    Maus(1900, 1900);
    Z().Z_FangeNaechsterText(-1);
    EXPECT_EQ(Z().TextNr, 1);
    EXPECT_EQ(Z().CText, t1);
    EXPECT_EQ(Z().PfadNr, -1);
    // Equal distance: the lower index.
    Maus(1500, 1500);
    Z().Z_FangeNaechsterText(-1);
    EXPECT_EQ(Z().TextNr, 0);
    // Far from every placement point but inside no box: nothing.
    Maus(7000, 7000);
    Z().Z_FangeNaechsterText(-1);
    EXPECT_EQ(Z().TextNr, -1);

    // Tool and order filters against the current text 1 (tool 5).
    ModContCls::CAktText = t1;
    Maus(2940, 2940);
    Z().Z_FangeNaechsterText(0);
    EXPECT_EQ(Z().TextNr, 3); // text 2 has another tool
    Maus(1900, 1900);
    Z().Z_FangeNaechsterText(0);
    EXPECT_EQ(Z().TextNr, 1); // the current text itself is a candidate
    Z().Z_FangeNaechsterText(1);
    EXPECT_EQ(Z().TextNr, -1); // only texts after it
    Maus(2940, 2940);
    Z().Z_FangeNaechsterText(7);
    EXPECT_EQ(Z().TextNr, 3);
    (void)t0;
    (void)t2;
}

TEST_F(Fangen, TextSearchWithoutCurrentTextFindsOnlyInModeBelowZero)
{
    Text(Prj(), 0, 5, {1000, 1000}, 0, 3000, 0, 3000);
    ModContCls::CAktText.reset();
    Maus(1000, 1000);
    Z().Z_FangeNaechsterText(0);
    EXPECT_EQ(Z().TextNr, -1);
    Z().Z_FangeNaechsterText(-1);
    EXPECT_EQ(Z().TextNr, 0);
}

TEST_F(Fangen, NestingCopiesTieToTheLowerCopy)
{
    Pfad(0, 1, {{1000, 1000}});
    Prj().ClsNutz.clear();
    for (int i = 0; i < 2; ++i) {
        auto n = std::make_shared<ModClass::ClassNutzen>();
        Prj().ClsNutz.push_back(n);
    }
    Prj().ClsNutz[0]->XP = 0;
    Prj().ClsNutz[1]->XP = 2000;
    // Copies 0 and 1 place the vertex at x 1000 and 3000 (same y).
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Prj().ClsNutz[0]->PosPrjToMasch(1000, 1000, x0, y0);
    Prj().ClsNutz[1]->PosPrjToMasch(1000, 1000, x1, y1);
    ASSERT_NE(x0, x1);
    Maus((x0 + x1) / 2, y0);
    Z().NutzNr = 9;
    Z().Z_FangeNaechstNutzVec();
    EXPECT_EQ(Z().NutzNr, 0);
    EXPECT_EQ(Z().NutzenFang, (ModDiverses::PosStruct{x0, y0}));
    EXPECT_EQ(Z().CNutz, Prj().ClsNutz[0]);
    EXPECT_EQ(Z().GrpNr, -1);
}
