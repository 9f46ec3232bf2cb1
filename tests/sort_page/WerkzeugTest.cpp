// The path-order tools of the drawing view, driven by mouse events on the
// edit canvas with the milling-order page choosing the modes.
#include "sort_page/SortUmgebung.h"

namespace {

using namespace SortTest;
using Pfade = std::vector<std::shared_ptr<ModClass::ClassPfad>>;

class Werkzeug : public SortFixture {
protected:
    // Ten paths: tool 2 at 0..2, tool 1 at 3..7, tool 2 at 8..9; the tool-1
    // range is chosen on the page, so the tools take tool-1 paths only.
    Pfade ZehnPfade()
    {
        auto p = Reihe({2, 2, 2, 1, 1, 1, 1, 1, 2, 2});
        S().ListWkzBereich->setCurrentRow(1);
        S().BereichAuswaehlen();
        EXPECT_EQ(Prj().CAktWB->Von, 3);
        EXPECT_EQ(Prj().CAktWB->Bis, 7);
        ModDiverses::PrjGeandert = false;
        return p;
    }
    void Klicke(int i) { GrafikFixture::Klicke(X(i), Y); }
    void Zeige(int i) { GrafikFixture::Zeige(X(i), Y); }
};

struct EinKlickFall {
    const char* name;
    int icon;
    std::vector<int> klicks;
    std::vector<int> ordnung;
    int aktuell;
};

class KlickWerkzeug : public Werkzeug, public ::testing::WithParamInterface<EinKlickFall> {};

TEST_P(KlickWerkzeug, MovesTheClickedPathWithinItsRange)
{
    const auto& f = GetParam();
    auto p = ZehnPfade();
    IconKlick(f.icon);
    for (int k : f.klicks)
        Klicke(k);
    EXPECT_EQ(Ordnung(p), f.ordnung);
    EXPECT_TRUE(NummernStimmen());
    EXPECT_EQ(ModContCls::CAktPfad, p[size_t(f.aktuell)]) << "the clicked path is current, moved or not";
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KlickWerkzeug,
    ::testing::Values(EinKlickFall{"back", 0, {5}, {0, 1, 2, 3, 5, 4, 6, 7, 8, 9}, 5},
                      EinKlickFall{"back_twice", 0, {5, 5}, {0, 1, 2, 5, 3, 4, 6, 7, 8, 9}, 5},
                      EinKlickFall{"forward", 1, {5}, {0, 1, 2, 3, 4, 6, 5, 7, 8, 9}, 5},
                      EinKlickFall{"back_on_first", 0, {3}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 3},
                      EinKlickFall{"forward_on_last", 1, {7}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 7},
                      EinKlickFall{"to_beginning", 2, {6}, {0, 1, 2, 6, 3, 4, 5, 7, 8, 9}, 6},
                      EinKlickFall{"to_end", 3, {4}, {0, 1, 2, 3, 5, 6, 7, 4, 8, 9}, 4},
                      EinKlickFall{"beginning_on_first", 2, {3}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Werkzeug, OneClickToolsTakeOnlyPathsOfTheChosenTool)
{
    auto p = ZehnPfade();
    IconKlick(0);
    // Path 1 has tool 2: the nearest tool-1 path, path 3, is caught, which
    // is the range's first path and cannot go back.
    Klicke(1);
    EXPECT_EQ(Ordnung(p), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(ModContCls::CAktPfad, p[3]);
}

struct VorNachFall {
    const char* name;
    int icon;
    int waehle, ziel;
    std::vector<int> ordnung;
};

class VorNachWerkzeug : public Werkzeug, public ::testing::WithParamInterface<VorNachFall> {};

TEST_P(VorNachWerkzeug, PutsThePickedPathNextToTheSecond)
{
    const auto& f = GetParam();
    auto p = ZehnPfade();
    // Before/behind is bound to no range.
    ModZeich::ZeichPar.SortWkzNr = -1;
    IconKlick(f.icon);
    Klicke(f.waehle);
    EXPECT_TRUE(S().Werkzeuge.Gewaehlt());
    EXPECT_EQ(ModContCls::CAktPfad, p[size_t(f.waehle)]);
    Klicke(f.ziel);
    EXPECT_FALSE(S().Werkzeuge.Gewaehlt());
    EXPECT_EQ(Ordnung(p), f.ordnung);
    EXPECT_TRUE(NummernStimmen());
    EXPECT_EQ(ModContCls::CAktPfad, p[size_t(f.waehle)]);
}

INSTANTIATE_TEST_SUITE_P(Faelle, VorNachWerkzeug,
                         ::testing::Values(VorNachFall{"before", 4, 2, 8, {0, 1, 3, 4, 5, 6, 7, 2, 8, 9}},
                                           VorNachFall{"behind", 5, 2, 8, {0, 1, 3, 4, 5, 6, 7, 8, 2, 9}},
                                           VorNachFall{"behind_earlier", 5, 8, 2, {0, 1, 2, 8, 3, 4, 5, 6, 7, 9}},
                                           VorNachFall{"same_path", 4, 4, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Werkzeug, APickSurvivesAReleaseThatCatchesNothing)
{
    auto p = ZehnPfade();
    ModZeich::ZeichPar.SortWkzNr = -1;
    IconKlick(4);
    Klicke(2);
    // A fret-board range lets the catch take nothing.
    ModZeich::ZeichPar.SortWkzNr = -2;
    Klicke(8);
    EXPECT_TRUE(S().Werkzeuge.Gewaehlt());
    EXPECT_EQ(ModContCls::CAktPfad, p[2]) << "no empty current path";
    ModZeich::ZeichPar.SortWkzNr = -1;
    Klicke(8);
    EXPECT_EQ(Ordnung(p), (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 2, 8, 9}));
}

TEST_F(Werkzeug, APickIsDroppedWhenTheModeChangesOrAnotherProjectComes)
{
    auto p = ZehnPfade();
    ModZeich::ZeichPar.SortWkzNr = -1;
    IconKlick(4);
    Klicke(2);
    IconKlick(5);
    EXPECT_FALSE(S().Werkzeuge.Gewaehlt());
    // The next click picks again instead of placing.
    Klicke(8);
    EXPECT_EQ(Ordnung(p), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(S().Werkzeuge.Gewaehlt());

    // A project loaded or restored: the pick belonged to the old one.
    ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
    auto q = Reihe({1, 1, 1, 1});
    S().ListWkzBereich->setCurrentRow(0);
    S().BereichAuswaehlen();
    ModZeich::ZeichPar.SortWkzNr = -1;
    Klicke(1);
    EXPECT_EQ(Ordnung(q), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(ModContCls::CAktPfad, q[1]);
}

TEST_F(Werkzeug, SortingAsDesiredPlacesPathsInTheOrderClicked)
{
    // a..e, one range 0..4.
    auto p = Reihe({1, 1, 1, 1, 1});
    S().ListWkzBereich->setCurrentRow(0);
    S().BereichAuswaehlen();
    IconKlick(6);
    ASSERT_EQ(ModDiverses::ZeichFkt, 28);

    Klicke(1); // b first
    EXPECT_EQ(ModDiverses::ZeichFkt, 1);
    EXPECT_EQ(ModZeich::ZeichPar.SortPos, 1);
    EXPECT_EQ(Markiert(), 6);
    EXPECT_EQ(Prompt()[0], "Nächsten");
    EXPECT_EQ(ModContCls::CAktPfad, p[2]);
    EXPECT_EQ(Ordnung(p), (std::vector<int>{0, 1, 2, 3, 4}));

    // A path at or before the sort position moves nothing.
    Klicke(0);
    EXPECT_EQ(Ordnung(p), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(ModDiverses::ZeichFkt, 1);

    Klicke(3); // d
    EXPECT_EQ(Ordnung(p), (std::vector<int>{0, 1, 3, 2, 4}));
    EXPECT_EQ(ModZeich::ZeichPar.SortPos, 2);
    EXPECT_EQ(ModContCls::CAktPfad, p[2]);

    Klicke(4); // e: every place but the last is filled, c stays last
    EXPECT_EQ(Ordnung(p), (std::vector<int>{0, 1, 3, 4, 2}));
    EXPECT_TRUE(NummernStimmen());
    EXPECT_EQ(ModDiverses::ZeichFkt, 0);
    EXPECT_EQ(ModZeich::ZeichPar.SortPos, 0);
    EXPECT_EQ(Markiert(), -1);
    EXPECT_EQ(ModContCls::CAktPfad, p[2]);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

TEST_F(Werkzeug, SortingAsDesiredHighlightsOnlyPathsStillToPlace)
{
    auto p = Reihe({1, 1, 1, 1, 1});
    S().ListWkzBereich->setCurrentRow(0);
    S().BereichAuswaehlen();
    IconKlick(6);
    Klicke(1);
    Zeige(0);
    const int platziert = Schwarz();
    Zeige(3);
    const int offen = Schwarz();
    EXPECT_GT(offen, platziert);
}

TEST_F(Werkzeug, FirstPathOfSortingAsDesiredOnTheLastPathStaysCurrent)
{
    auto p = Reihe({1, 1, 1});
    S().ListWkzBereich->setCurrentRow(0);
    S().BereichAuswaehlen();
    IconKlick(6);
    Klicke(2);
    EXPECT_EQ(ModDiverses::ZeichFkt, 1);
    EXPECT_EQ(ModZeich::ZeichPar.SortPos, 2);
    EXPECT_EQ(ModContCls::CAktPfad, p[2]);
    // Nothing lies behind it: further clicks move nothing.
    Klicke(0);
    EXPECT_EQ(Ordnung(p), (std::vector<int>{0, 1, 2}));
}

TEST_F(Werkzeug, ReleaseToolsLeaveTextGroupsAlone)
{
    auto p = Reihe({1, 1, 1, 1});
    S().ListWkzBereich->setCurrentRow(0);
    S().BereichAuswaehlen();
    ModContCls::CAktGrp->IstSpezFkt = 4;
    for (int icon : {4, 5}) {
        IconKlick(icon);
        Klicke(1);
        Klicke(3);
        EXPECT_FALSE(S().Werkzeuge.Gewaehlt());
        IconKlick(icon);
    }
    IconKlick(6);
    Klicke(1);
    EXPECT_EQ(ModDiverses::ZeichFkt, 28);
    EXPECT_EQ(Ordnung(p), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(Werkzeug, ToolsWithoutACurrentRangeDoNothing)
{
    auto p = Reihe({1, 1, 1});
    Prj().CAktWB.reset();
    for (int icon : {0, 3, 4, 6}) {
        IconKlick(icon);
        Klicke(2);
        Klicke(0);
        EXPECT_EQ(Ordnung(p), (std::vector<int>{0, 1, 2})) << icon;
        IconKlick(icon);
    }
}

}
