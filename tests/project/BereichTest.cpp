// Tool ranges of the milling order, used tools and the renumbering of a tool.
#include "PrjFixture.h"

using namespace PrjTest;

class Bereich : public PrjFixture {
protected:
    struct B {
        int32_t wkz, grp, von, bis;
        bool text;
    };
    void Pruefe(std::initializer_list<B> erwartet)
    {
        auto& p = Prj();
        ASSERT_EQ(p.ClsWkzBereich.size(), erwartet.size());
        int i = 0;
        for (const auto& e : erwartet) {
            const auto& b = p.ClsWkzBereich[size_t(i)];
            ASSERT_TRUE(b) << i;
            EXPECT_EQ(b->WkzNr, e.wkz) << i;
            EXPECT_EQ(b->GrpNr, e.grp) << i;
            EXPECT_EQ(b->Von, e.von) << i;
            EXPECT_EQ(b->Bis, e.bis) << i;
            EXPECT_EQ(b->IstText, e.text) << i;
            EXPECT_EQ(b->CwbNr, i);
            ++i;
        }
    }
};

TEST_F(Bereich, WerkzeugUndGruppeTeilen)
{
    for (int w : {1, 1, 1, 2, 1})
        Pfad(0, w, {{0, 0}});
    Prj().WkzBereichErmitteln();
    Pruefe({{1, 0, 0, 2, false}, {2, 0, 3, 3, false}, {1, 0, 4, 4, false}});
    EXPECT_EQ(Prj().CAktWB, Prj().ClsWkzBereich[0]);

    Prj().ClsPfad.clear();
    Prj().AddGruppe();
    Pfad(0, 3, {{0, 0}});
    Pfad(1, 3, {{0, 0}});
    Prj().WkzBereichErmitteln();
    Pruefe({{3, 0, 0, 0, false}, {3, 1, 1, 1, false}});
}

TEST_F(Bereich, TextbereichVomErstenPfad)
{
    auto& p = Prj();
    p.AddGruppe()->IstSpezFkt = 4;
    Pfad(0, 5, {{0, 0}});
    auto platz = Pfad(1, 5, {});
    platz->IstSpezFkt = 4;
    auto zweiter = Pfad(1, 5, {{0, 0}});
    p.WkzBereichErmitteln();
    Pruefe({{5, 0, 0, 0, false}, {5, 1, 1, 2, true}});
}

TEST_F(Bereich, OhnePfadeEinLeererEintrag)
{
    Prj().WkzBereichErmitteln();
    EXPECT_EQ(Prj().LastBereich(), 0);
    EXPECT_FALSE(Prj().ClsWkzBereich[0]);
    EXPECT_FALSE(Prj().CAktWB);
}

TEST_F(Bereich, AktuellerBereichNachPosition)
{
    auto& p = Prj();
    for (int w : {1, 2, 3, 4})
        Pfad(0, w, {{0, 0}});
    p.WkzBereichErmitteln();
    p.CAktWB = p.ClsWkzBereich[3];
    p.ClsPfad.resize(2);
    p.WkzBereichErmitteln();
    EXPECT_EQ(p.CAktWB, p.ClsWkzBereich[0]);

    for (int w : {5, 6})
        Pfad(0, w, {{0, 0}});
    p.WkzBereichErmitteln();
    p.CAktWB = p.ClsWkzBereich[1];
    p.ClsPfad.erase(p.ClsPfad.begin());
    p.NummerierePfade();
    p.WkzBereichErmitteln();
    EXPECT_EQ(p.CAktWB, p.ClsWkzBereich[1]);
    EXPECT_EQ(p.CAktWB->WkzNr, 5);
}

TEST_F(Bereich, VerwendeteWerkzeuge)
{
    auto& p = Prj();
    for (auto& w : ModContCls::ClsWkz)
        w->Verwendet = true;
    p.AddGruppe()->WkzNr = 9; // a tool only a group names is not marked
    Pfad(0, 4, {{0, 0}});
    p.HatSpezFkt = 2;
    ModClass::PrjSeiten.MensWkzNr = [] { return 11; };
    ModClass::PrjSeiten.GHWkzNr = [] { return 12; };
    p.WkzVerwendet();
    for (int i = 0; i <= 50; ++i)
        EXPECT_EQ(Wkz(i).Verwendet, i == 4 || i == 11) << i;
    p.HatSpezFkt = 3;
    p.WkzVerwendet();
    EXPECT_TRUE(Wkz(12).Verwendet);
    EXPECT_FALSE(Wkz(11).Verwendet);
}

TEST_F(Bereich, WerkzeugNummerAendern)
{
    auto& p = Prj();
    auto g1 = p.AddGruppe();
    g1->WkzNr = 3;
    auto a = Pfad(0, 3, {{0, 0}});
    auto b = Pfad(0, 4, {{0, 0}});
    int32_t mens = -1;
    ModClass::PrjSeiten.MensSetWkzNr = [&](int32_t n) { mens = n; };
    p.WkzNrAendern(3, 5);
    EXPECT_EQ(a->WkzNr(), 5);
    EXPECT_EQ(a->CWkz, ModContCls::ClsWkz[5]);
    EXPECT_EQ(g1->WkzNr, 5);
    EXPECT_EQ(b->WkzNr(), 4);
    EXPECT_EQ(mens, -1);
    p.HatSpezFkt = 1;
    p.WkzNrAendern(3, 5);
    EXPECT_EQ(mens, 5);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
}
