// The milling-order page: its icons and their modes, the click prompt and
// captions, the choice of a tool range and the moves of the list.
#include "sort_page/SortUmgebung.h"

#include "core/ClassStdButton.h"

namespace {

using namespace SortTest;

// ---- icons and modes ----

struct IconFall {
    const char* name;
    std::vector<int> klicks;
    int64_t modus;
    int markiert;
};

class IconModi : public SortFixture, public ::testing::WithParamInterface<IconFall> {};

TEST_P(IconModi, ClicksSwitchModesOnAndOff)
{
    const auto& f = GetParam();
    for (int i : f.klicks)
        IconKlick(i);
    EXPECT_EQ(ModDiverses::ZeichFkt, f.modus);
    EXPECT_EQ(Markiert(), f.markiert);
    EXPECT_EQ(S().LetztButNr, f.markiert);
}

INSTANTIATE_TEST_SUITE_P(Faelle, IconModi,
                         ::testing::Values(IconFall{"back", {0}, 20, 0}, IconFall{"forward", {1}, 21, 1},
                                           IconFall{"beginning", {2}, 22, 2}, IconFall{"end", {3}, 23, 3},
                                           IconFall{"before", {4}, 14, 4}, IconFall{"behind", {5}, 15, 5},
                                           IconFall{"as_desired", {6}, 28, 6},
                                           IconFall{"straight_to_another", {0, 1}, 21, 1},
                                           IconFall{"same_icon_twice_ends", {3, 3}, 0, -1},
                                           IconFall{"any_icon_ends_as_desired", {6, 2}, 0, -1},
                                           IconFall{"as_desired_again_after_end", {6, 6, 6}, 28, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SortFixture, OpensWithNoIconAndTheFirstPathPrompt)
{
    EXPECT_EQ(Markiert(), -1);
    EXPECT_EQ(S().LetztButNr, -1);
    EXPECT_EQ(Prompt(), (std::vector<QString>{"Ersten", "Pfad", "anklicken"}));
    EXPECT_EQ(S().GrpSortPfade->title(), "Pfade sortieren");
    EXPECT_EQ(S().GrpWkzSort->title(), "Sortiere Werkzeug");
    EXPECT_EQ(S().ButAufAb[0]->Caption(), "Auf");
    EXPECT_EQ(S().ButAufAb[1]->Caption(), "Ab");
}

TEST_F(SortFixture, IconClickWhileSortingAsDesiredEndsItAndClearsTheSortPosition)
{
    IconKlick(6);
    // The first path has been placed: the tool runs in mode 1.
    ModDiverses::ZeichFkt = 1;
    ModZeich::ZeichPar.SortPos = 3;
    S().setIndexButSort(6);
    IconKlick(6);
    EXPECT_EQ(ModDiverses::ZeichFkt, 0);
    EXPECT_EQ(ModZeich::ZeichPar.SortPos, 0);
    EXPECT_EQ(Markiert(), -1);
}

TEST_F(SortFixture, LanguageSwitchKeepsTheChosenIconAndRewritesThePrompt)
{
    IconKlick(6);
    ModDiverses::ZeichFkt = 1;
    S().setIndexButSort(6);
    EXPECT_EQ(Prompt(), (std::vector<QString>{"Nächsten", "Pfad", "anklicken"}));
    ModContCls::Cfg.Spr = 1;
    S().SpracheEinstellen();
    EXPECT_EQ(Prompt(), (std::vector<QString>{"Click the", "following", "paths"}));
    EXPECT_EQ(Markiert(), 6);
    EXPECT_EQ(S().Grp[0]->title(), "Back / Forward");
    EXPECT_EQ(S().Grp[1]->title(), "Beginning / End");
    EXPECT_EQ(S().Grp[2]->title(), "Before / Behind");
    EXPECT_EQ(S().Grp[3]->title(), "Sort as desired");
    EXPECT_EQ(S().GrpSortPfade->title(), "Path sorting");
    EXPECT_EQ(S().GrpWkzSort->title(), "Sort by Tool");
    EXPECT_EQ(S().ButAufAb[0]->Caption(), "Up");
    EXPECT_EQ(S().ButAufAb[1]->Caption(), "Down");
    // With no icon chosen the switch marks none.
    IconKlick(6);
    S().SpracheEinstellen();
    EXPECT_EQ(Markiert(), -1);
    EXPECT_EQ(Prompt(), (std::vector<QString>{"Click on", "first", "path"}));
}

TEST_F(SortFixture, EscapeInTheViewClearsTheMarksButKeepsAOneClickMode)
{
    IconKlick(4);
    Escape();
    EXPECT_EQ(Markiert(), -1);
    EXPECT_EQ(ModDiverses::ZeichFkt, 14);
    // A click on the same icon then switches the mode on again, not off.
    IconKlick(4);
    EXPECT_EQ(ModDiverses::ZeichFkt, 14);
    EXPECT_EQ(Markiert(), 4);
    // Sorting as desired ends with Escape.
    IconKlick(6);
    Escape();
    EXPECT_EQ(ModDiverses::ZeichFkt, 0);
    EXPECT_EQ(Markiert(), -1);
}

// ---- the list of tool ranges ----

TEST_F(SortFixture, RowsShowGroupAndToolAndAreRebuiltWithTheRanges)
{
    Prj().ClsGrp[0]->GrpName = QStringLiteral("Deckel");
    Reihe({1, 1, 2});
    Wkz(2).SetWkzTyp(0);
    ASSERT_EQ(S().ListWkzBereich->count(), 2);
    const auto z0 = S().ZeilenInhalt(0);
    EXPECT_FALSE(z0.Leer);
    EXPECT_EQ(z0.Oben, "Deckel");
    EXPECT_EQ(z0.Unten, Wkz(1).Name());
    EXPECT_FALSE(z0.Grau);
    EXPECT_TRUE(S().ZeilenInhalt(1).Grau) << "a contour-only tool is shown grey";
    EXPECT_TRUE(S().ZeilenInhalt(5).Leer);

    // Painting: the frame black in every row, the texts grey only for a
    // contour-only tool.
    auto opakSchwarzImText = [](const QImage& b) {
        for (int y = 4; y < b.height() - 4; ++y)
            for (int x = 3; x < b.width() - 3; ++x)
                if (b.pixel(x, y) == qRgb(0, 0, 0))
                    return true;
        return false;
    };
    auto opakGrau = [](const QImage& b) {
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (b.pixel(x, y) == qRgb(128, 128, 128))
                    return true;
        return false;
    };
    const QImage schwarz = S().ZeileMalen(0, 104, 30);
    const QImage grau = S().ZeileMalen(1, 104, 30);
    EXPECT_EQ(schwarz.pixel(0, 15), qRgb(0, 0, 0));
    EXPECT_EQ(grau.pixel(0, 15), qRgb(0, 0, 0));
    EXPECT_TRUE(opakSchwarzImText(schwarz));
    EXPECT_FALSE(opakGrau(schwarz));
    EXPECT_FALSE(opakSchwarzImText(grau));
    EXPECT_TRUE(opakGrau(grau));
    // A row without a range is a bare frame.
    const QImage leer = S().ZeileMalen(7, 104, 30);
    EXPECT_EQ(leer.pixel(0, 15), qRgb(0, 0, 0));
    EXPECT_FALSE(opakSchwarzImText(leer));

    // A project without paths keeps one empty entry and one row.
    ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
    ModContCls::CPrj->WkzBereichErmitteln();
    ASSERT_EQ(S().ListWkzBereich->count(), 1);
    EXPECT_TRUE(S().ZeilenInhalt(0).Leer);
}

TEST_F(SortFixture, TextRangeRowSaysText)
{
    auto p = Reihe({1, 2});
    p[1]->IstSpezFkt = 4;
    Prj().WkzBereichErmitteln();
    EXPECT_EQ(S().ZeilenInhalt(1).Oben, "TEXT");
    EXPECT_EQ(S().ZeilenInhalt(1).Unten, Wkz(2).Name());
}

TEST_F(SortFixture, ChoosingARowUnmarksTheIconsAndMakesThePathRangeCurrent)
{
    auto p = Reihe({1, 1, 1, 2, 2});
    IconKlick(2);
    ZeileKlick(1);
    EXPECT_EQ(Markiert(), -1) << "the list took the focus";
    EXPECT_EQ(ModDiverses::ZeichFkt, 22) << "the mode itself stays";
    EXPECT_EQ(Prj().CAktWB, Prj().ClsWkzBereich[1]);
    EXPECT_EQ(ModContCls::CAktPfad, p[3]);
    EXPECT_EQ(ModZeich::ZeichPar.SortWkzNr, 2);
    EXPECT_TRUE(S().GrpSortPfade->isEnabled());
    EXPECT_FALSE(S().ListWkzBereich->hasFocus()) << "the choice hands the focus back";
    EXPECT_FALSE(ModDiverses::KeyFokus);
    EXPECT_TRUE(S().ButAufAb[0]->Enabled());
    EXPECT_FALSE(S().ButAufAb[1]->Enabled());
}

TEST_F(SortFixture, RowsSelectedByTheProgramChooseNothing)
{
    auto p = Reihe({1, 2});
    ModContCls::CAktPfad = p[1];
    S().ListWkzBereich->setCurrentRow(0);
    EXPECT_EQ(ModContCls::CAktPfad, p[1]);
}

struct SpezFall {
    const char* name;
    int32_t spezFkt;
    bool pfadWechselt;
    int32_t sortWkz;
    bool sortenEin;
};

class SpezBereich : public SortFixture, public ::testing::WithParamInterface<SpezFall> {};

// Range 1 belongs to group 1, a special group.
TEST_P(SpezBereich, SpecialGroupsConfineOrBlockTheTools)
{
    const auto& f = GetParam();
    auto g1 = Prj().AddGruppe();
    auto p = Reihe({1, 1});
    p[1]->GrpNr = g1->GrpNr;
    g1->IstSpezFkt = f.spezFkt;
    Prj().WkzBereichErmitteln();
    ASSERT_EQ(S().ListWkzBereich->count(), 2);
    ModContCls::CAktPfad = p[0];
    ModZeich::ZeichPar.SortWkzNr = 7;
    ZeileKlick(1);
    EXPECT_EQ(ModContCls::CAktGrp, g1);
    EXPECT_EQ(ModContCls::CAktPfad, f.pfadWechselt ? p[1] : p[0]);
    EXPECT_EQ(ModZeich::ZeichPar.SortWkzNr, f.sortWkz);
    EXPECT_EQ(S().GrpSortPfade->isEnabled(), f.sortenEin);
    EXPECT_EQ(S().IcoSort[0]->Enabled(), f.sortenEin);
}

INSTANTIATE_TEST_SUITE_P(Faelle, SpezBereich,
                         ::testing::Values(SpezFall{"ordinary", 0, true, 1, true},
                                           SpezFall{"fret_board", 1, true, -2, true},
                                           SpezFall{"fret_board_2", 2, true, -2, true},
                                           SpezFall{"guitar_neck", 3, false, 7, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SortFixture, TextRangeMakesTheFirstTextOfTheGroupsToolCurrent)
{
    auto g1 = Prj().AddGruppe();
    g1->IstSpezFkt = 4;
    g1->WkzNr = 2;
    auto p = Reihe({1, 2});
    p[1]->GrpNr = g1->GrpNr;
    p[1]->IstSpezFkt = 4;
    auto t0 = std::make_shared<ModText::ClassText>();
    t0->SetWkzNr(1);
    auto t1 = std::make_shared<ModText::ClassText>();
    t1->SetWkzNr(2);
    Prj().ClsText = {t0, t1};
    Prj().WkzBereichErmitteln();
    ModContCls::CAktPfad = p[0];
    ZeileKlick(1);
    EXPECT_EQ(ModContCls::CAktText, t1);
    EXPECT_EQ(ModContCls::CAktPfad, p[0]);
    EXPECT_FALSE(S().GrpSortPfade->isEnabled());

    // Without a text of that tool only the group becomes current.
    Prj().ClsText = {t0};
    ZeileKlick(0);
    S().GrpSortPfade->setEnabled(true);
    ModContCls::CAktText = t0;
    ZeileKlick(1);
    EXPECT_EQ(ModContCls::CAktGrp, g1);
    EXPECT_EQ(ModContCls::CAktText, t0);
}

TEST_F(SortFixture, NoRowOrAnEmptyRowChangesNothing)
{
    auto p = Reihe({1, 2});
    ModContCls::CAktPfad = p[1];
    S().ListWkzBereich->clearSelection();
    S().BereichAuswaehlen();
    EXPECT_EQ(ModContCls::CAktPfad, p[1]);
    // Moves need a selected range.
    const auto vorher = Ordnung(p);
    KnopfKlick(1);
    EXPECT_EQ(Ordnung(p), vorher);
    EXPECT_FALSE(ModDiverses::PrjGeandert);

    ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
    ModContCls::CPrj->WkzBereichErmitteln();
    const auto grp = ModContCls::CAktGrp;
    S().ListWkzBereich->setCurrentRow(0);
    S().BereichAuswaehlen();
    EXPECT_EQ(ModContCls::CAktGrp, grp);
}

// ---- moving ranges ----

struct ZugFall {
    const char* name;
    std::vector<int32_t> wkz;
    int zeile;
    int knopf;
    std::vector<int> ordnung;
    int zeilen;
    int gewaehlt;
};

class Verschieben : public SortFixture, public ::testing::WithParamInterface<ZugFall> {};

TEST_P(Verschieben, MovesTheRangeRenumbersAndSelectsIt)
{
    const auto& f = GetParam();
    auto p = Reihe(f.wkz);
    S().ListWkzBereich->setCurrentRow(f.zeile);
    KnopfKlick(f.knopf);
    EXPECT_EQ(Ordnung(p), f.ordnung);
    EXPECT_TRUE(NummernStimmen());
    ASSERT_EQ(S().ListWkzBereich->count(), f.zeilen);
    EXPECT_EQ(S().GewaehlteZeile(), f.gewaehlt);
    EXPECT_EQ(Prj().CAktWB, Prj().ClsWkzBereich[size_t(f.gewaehlt)]);
    EXPECT_EQ(S().ButAufAb[0]->Enabled(), f.gewaehlt > 0);
    EXPECT_EQ(S().ButAufAb[1]->Enabled(), f.gewaehlt < f.zeilen - 1);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Verschieben,
    ::testing::Values(ZugFall{"second_up", {1, 1, 1, 2, 2}, 1, 0, {3, 4, 0, 1, 2}, 2, 0},
                      ZugFall{"first_down", {1, 1, 1, 2, 2}, 0, 1, {3, 4, 0, 1, 2}, 2, 1},
                      ZugFall{"middle_of_three_up", {1, 2, 2, 1}, 1, 0, {1, 2, 0, 3}, 2, 0},
                      // The middle range moved down lands beside the other
                      // tool-1 range: they merge, and the tool-2 row is chosen.
                      ZugFall{"middle_down_merges", {1, 2, 1}, 1, 1, {0, 2, 1}, 2, 1},
                      ZugFall{"first_down_merges", {2, 1, 2}, 0, 1, {1, 0, 2}, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SortFixture, EdgeRowsDisableTheirButton)
{
    Reihe({1, 2, 1});
    S().ListWkzBereich->setCurrentRow(0);
    S().AufAbEnable();
    EXPECT_FALSE(S().ButAufAb[0]->Enabled());
    EXPECT_TRUE(S().ButAufAb[1]->Enabled());
    S().ListWkzBereich->setCurrentRow(2);
    S().AufAbEnable();
    EXPECT_TRUE(S().ButAufAb[0]->Enabled());
    EXPECT_FALSE(S().ButAufAb[1]->Enabled());
    // A disabled button does nothing even when called.
    const auto vorher = Prj().ClsPfad;
    S().CButAufAb_MouseUp(1);
    EXPECT_EQ(Prj().ClsPfad, vorher);
}

}
