// Groups: boxes, moves, mirror and turn, searches, merging two paths, the
// end of milling, deletion with renumbering, the group check and the panel.
#include "PrjFixture.h"

#include "view/ClassZeich.h"

using namespace PrjTest;
using ModDiverses::PosStruct;

class Gruppe : public PrjFixture {
protected:
    std::shared_ptr<ModClass::ClassGruppe> Neu(int32_t spf = 0)
    {
        auto g = Prj().AddGruppe();
        g->IstSpezFkt = spf;
        return g;
    }
    static bool Leer(const ModClass::ClassMinMax& b) { return b.Links > b.Rechts && b.Unten > b.Oben; }
};

TEST_F(Gruppe, BoxenNachArt)
{
    auto g0 = Prj().ClsGrp[0];
    auto pf = Pfad(0, 0, {{10, 20}, {30, 40}});
    pf->CDimFrsPfad->Links = 5;
    pf->CDimFrsPfad->Rechts = 6;
    pf->CDimFrsPfad->Unten = 7;
    pf->CDimFrsPfad->Oben = 8;
    g0->MinMaxErmitteln();
    EXPECT_EQ(g0->CDimKontur->Links, 10);
    EXPECT_EQ(g0->CDimKontur->Oben, 40);
    EXPECT_EQ(g0->CDimFrsPfad->Rechts, 6);

    for (int32_t spf : {1, 2, 4}) {
        auto g = Neu(spf);
        Pfad(g->GrpNr, 0, {{1, 1}, {2, 2}});
        g->MinMaxErmitteln();
        EXPECT_TRUE(Leer(*g->CDimKontur)) << spf;
        EXPECT_TRUE(Leer(*g->CDimFrsBahn)) << spf;
    }
    auto leer = Neu(0);
    leer->MinMaxErmitteln();
    EXPECT_TRUE(Leer(*leer->CDimKontur));

    auto hals = Neu(3);
    ModClass::PrjSeiten.GHDim = [](ModClass::ClassMinMax& k, ModClass::ClassMinMax& fp, ModClass::ClassMinMax& fb) {
        k.DimErweiternXY(1, 2);
        fp.DimErweiternXY(3, 4);
        fb.DimErweiternXY(5, 6);
    };
    auto halsPfad = Pfad(hals->GrpNr, 0, {{9, 9}, {19, 19}});
    halsPfad->CDimKontur->Init();
    hals->BerechneFraesbahnen();
    EXPECT_TRUE(Leer(*halsPfad->CDimKontur)); // no path of the neck recomputed
    EXPECT_EQ(hals->CDimKontur->Links, 1);
    EXPECT_EQ(hals->CDimFrsBahn->Oben, 6);
}

TEST_F(Gruppe, ImFenster)
{
    ModContCls::CZ = std::make_shared<ModClass::ClassZeich>();
    auto& zoom = *ModContCls::CZ->CDimZoom;
    zoom.Links = -10;
    zoom.Rechts = 10;
    zoom.Unten = -10;
    zoom.Oben = 10;
    auto nur = Neu(0);
    EXPECT_TRUE(nur->ImFenster()); // all edges 0: the origin is visible
    auto text = Neu(4);
    text->MinMaxErmitteln();
    EXPECT_FALSE(text->ImFenster());
    auto mens = Neu(1);
    mens->MinMaxErmitteln();
    EXPECT_TRUE(mens->ImFenster());
    zoom.Links = 1;
    EXPECT_FALSE(nur->ImFenster());
}

TEST_F(Gruppe, VerschiebenNachArt)
{
    for (int32_t spf : {1, 2, 3}) {
        auto g = Neu(spf);
        g->GrpPos = {1, 2};
        auto p = Pfad(g->GrpNr, 0, {{5, 5}});
        g->Verschieben(100, 100);
        EXPECT_EQ(g->GrpPos, (PosStruct{1, 2})) << spf;
        EXPECT_EQ(p->CVec[0]->X, 5) << spf;
    }
    auto t = Neu(4);
    auto platz = Pfad(t->GrpNr, 0, {});
    platz->IstSpezFkt = 4;
    t->Verschieben(100, -50);
    EXPECT_EQ(t->GrpPos, (PosStruct{100, -50}));
    EXPECT_TRUE(platz->CVec.empty());

    auto g0 = Prj().ClsGrp[0];
    auto a = Pfad(0, 0, {{5, 5}, {6, 7}});
    g0->Verschieben(10, 20);
    EXPECT_EQ(a->CVec[1]->X, 16);
    EXPECT_EQ(a->CVec[1]->Y, 27);
    // The moved path computed its tool path and boxes again.
    EXPECT_EQ(a->CDimKontur->Rechts, 16);
    EXPECT_EQ(g0->CDimKontur->Rechts, 16);
}

TEST_F(Gruppe, SpiegelnDrehenGruppenposition)
{
    struct Fall {
        int32_t code;
        PosStruct nach;
    };
    const Fall faelle[] = {{1, {90000, 20000}}, {2, {10000, 30000}}, {3, {30000, 10000}},
                           {4, {20000, 90000}}, {5, {90000, 30000}}, {9, {10000, 20000}}};
    for (const auto& f : faelle) {
        auto g = Prj().ClsGrp[0];
        g->GrpPos = {10000, 20000};
        g->SpiegelnDrehen(f.code, 1);
        EXPECT_EQ(g->GrpPos, f.nach) << f.code;
        g->GrpPos = {10000, 20000};
        g->SpiegelnDrehen(f.code, 0);
        EXPECT_EQ(g->GrpPos, (PosStruct{10000, 20000})) << f.code;
    }
    // Mode 0 turns the paths about the group position.
    auto g = Prj().ClsGrp[0];
    g->GrpPos = {100, 100};
    auto p = Pfad(0, 0, {{200, 100}});
    g->SpiegelnDrehen(1, 0);
    EXPECT_EQ(p->CVec[0]->X, 0);
}

TEST_F(Gruppe, Suchen)
{
    auto t = Neu(4);
    auto g2 = Neu(0);
    Pfad(0, 1, {{0, 0}});
    auto platz = Pfad(t->GrpNr, 3, {});
    platz->IstSpezFkt = 4;
    Pfad(0, 2, {{0, 0}});
    EXPECT_EQ(t->SucheErstenPfad(), 1);
    EXPECT_EQ(g2->SucheErstenPfad(), 0);
    EXPECT_EQ(Prj().ClsGrp[0]->SucheErstenWkzPfad(2), 2);
    EXPECT_EQ(Prj().ClsGrp[0]->SucheErstenWkzPfad(9), 0);
}

TEST_F(Gruppe, ZweiPfadeVerschmelzen)
{
    auto g = Prj().ClsGrp[0];
    auto a = Pfad(0, 0, {{0, 0}, {10, 0}});
    auto b = Pfad(0, 0, {{10, 0}, {10, 10}, {0, 10}});
    auto c = Pfad(0, 0, {{5, 5}});
    const auto v1 = b->CVec[1];
    g->VerschmelzePfade(0, 1);
    ASSERT_EQ(Prj().LastPfad(), 1);
    ASSERT_EQ(a->CVec.size(), 4u);
    EXPECT_EQ(a->CVec[2], v1); // the vertex objects are moved over
    EXPECT_EQ(Prj().ClsPfad[1], c);
    EXPECT_EQ(c->PfadNr, 2); // renumbering is the caller's
    // A single-vertex path adds nothing; bad indices change nothing.
    g->VerschmelzePfade(0, 1);
    EXPECT_EQ(a->CVec.size(), 4u);
    EXPECT_EQ(Prj().LastPfad(), 0);
    g->VerschmelzePfade(0, 0);
    g->VerschmelzePfade(0, 5);
    g->VerschmelzePfade(-1, 0);
    EXPECT_EQ(Prj().LastPfad(), 0);
}

TEST_F(Gruppe, FraesEnde)
{
    auto g = Prj().ClsGrp[0];
    auto offen = Pfad(0, 3, {{0, 0}, {1, 0}});
    auto zu = Pfad(0, 3, {{0, 0}, {1, 0}, {1, 1}}, 1);
    ModContCls::CWkz = ModContCls::ClsWkz[1];
    EXPECT_EQ(g->PfadFrsEndeVecNr(*offen), 1);
    for (int32_t nb : {1, 2}) {
        offen->mWkzNachBearb = nb;
        Wkz(3).VorgNachBearb = nb;
        EXPECT_EQ(g->PfadFrsEndeVecNr(*offen), 0) << nb;
        zu->mWkzNachBearb = nb;
        EXPECT_EQ(g->PfadFrsEndeVecNr(*zu), 1) << nb;
    }
    Wkz(1).SetWkzTyp(6);
    EXPECT_EQ(g->PfadFrsEndeVecNr(*offen), 1);
}

TEST_F(Gruppe, LoeschenMitNeunummerierung)
{
    auto& p = Prj();
    auto g1 = Neu(0);
    auto g2 = Neu(0);
    g2->GrpName = "zwei";
    Pfad(0, 1, {{0, 0}});
    Pfad(1, 1, {{0, 0}});
    auto b = Pfad(2, 2, {{0, 0}});
    Pfad(1, 1, {{0, 0}});
    auto a = Pfad(0, 1, {{0, 0}});
    p.LoescheGruppe(1);
    ASSERT_EQ(p.LastGrp(), 1);
    EXPECT_EQ(p.ClsGrp[1], g2);
    EXPECT_EQ(g2->GrpNr, 1);
    ASSERT_EQ(p.LastPfad(), 2);
    EXPECT_EQ(b->GrpNr, 1);
    for (int i = 0; i <= p.LastPfad(); ++i)
        EXPECT_EQ(p.ClsPfad[size_t(i)]->PfadNr, i);
    EXPECT_EQ(p.ClsPfad[2], a);
    EXPECT_EQ(ModContCls::CAktGrp, p.ClsGrp[0]);
    EXPECT_EQ(ModContCls::CAktPfad, p.ClsPfad[0]);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(p.GruppenListe(), (QStringList{"", "zwei"}));
}

TEST_F(Gruppe, LoeschenSonderfunktion)
{
    auto& p = Prj();
    auto m = Neu(1);
    p.HatSpezFkt = 1;
    p.CGrpMens = m;
    Neu(0);
    p.LoescheGruppe(1);
    EXPECT_EQ(p.HatSpezFkt, 0);
    EXPECT_FALSE(p.CGrpMens);

    Neu(3);
    p.HatSpezFkt = 3;
    p.LoescheGruppe(2);
    EXPECT_EQ(p.HatSpezFkt, 0);

    p.HatSpezFkt = 2;
    p.CGrpMens = Neu(2);
    p.LoescheGruppe(1); // an ordinary group
    EXPECT_EQ(p.HatSpezFkt, 2);
    EXPECT_TRUE(p.CGrpMens);
}

TEST_F(Gruppe, LetzteGruppeUndLetzterPfad)
{
    auto& p = Prj();
    auto einziger = Pfad(0, 1, {{0, 0}});
    ModContCls::CAktPfad = einziger;
    p.LoescheGruppe(0);
    ASSERT_EQ(p.LastGrp(), 0);
    EXPECT_EQ(p.ClsGrp[0]->GrpNr, 0);
    EXPECT_EQ(ModContCls::CAktGrp, p.ClsGrp[0]);
    EXPECT_EQ(p.LastPfad(), -1);
    ASSERT_TRUE(ModContCls::CAktPfad);
    EXPECT_NE(ModContCls::CAktPfad, einziger);
    EXPECT_TRUE(ModContCls::CAktPfad->CVec.empty());
    // Nothing left to read a vertex or range of.
    p.WkzBereichErmitteln();
    EXPECT_FALSE(p.CAktWB);
    p.LoescheGruppe(3);
    p.LoescheGruppe(-1);
    EXPECT_EQ(p.LastGrp(), 0);
}

TEST_F(Gruppe, SonderpfadeEntfernen)
{
    auto& p = Prj();
    Neu(0);
    Pfad(0, 0, {{0, 0}});
    Pfad(1, 0, {{0, 0}});
    Pfad(0, 0, {{0, 0}});
    Pfad(1, 0, {{0, 0}});
    EXPECT_EQ(p.LoescheSpzFktPfade(1), 1);
    EXPECT_EQ(p.LastPfad(), 1);
    EXPECT_EQ(p.ClsPfad[1]->PfadNr, 2); // nothing renumbered
    EXPECT_EQ(p.LoescheSpzFktPfade(1), 0);
}

TEST_F(Gruppe, TextgruppeFinden)
{
    EXPECT_EQ(Prj().TextGruppeErmitteln(5), -1);
    Neu(0)->WkzNr = 5;
    auto t = Neu(4);
    t->WkzNr = 5;
    Neu(4)->WkzNr = 5;
    EXPECT_EQ(Prj().TextGruppeErmitteln(5), 2);
}

TEST_F(Gruppe, GruppeCheck)
{
    auto& p = Prj();
    auto mens = Neu(1);
    auto g2 = Neu(0);
    Pfad(1, 0, {{0, 0}});
    auto a = Pfad(0, 0, {{0, 0}});
    auto b = Pfad(2, 0, {{0, 0}});
    // A special current group gives way to the first ordinary group.
    ModContCls::CAktGrp = mens;
    ModDiverses::GruppeCheck();
    EXPECT_EQ(ModContCls::CAktGrp, p.ClsGrp[0]);
    EXPECT_EQ(ModContCls::CAktPfad, a);
    // A path of another group gives way to the group's first path.
    ModContCls::CAktGrp = g2;
    ModDiverses::GruppeCheck();
    EXPECT_EQ(ModContCls::CAktPfad, b);
    // A group without paths: path 0.
    auto leer = Neu(0);
    ModContCls::CAktGrp = leer;
    ModDiverses::GruppeCheck();
    EXPECT_EQ(ModContCls::CAktPfad, p.ClsPfad[0]);
    // A current group that is no longer in the project.
    ModContCls::CAktGrp = std::make_shared<ModClass::ClassGruppe>();
    ModDiverses::GruppeCheck();
    EXPECT_EQ(ModContCls::CAktGrp, p.ClsGrp[0]);
}

TEST_F(Gruppe, DatenPanel)
{
    auto& p = Prj();
    ModEingabe::SpracheText();
    std::vector<ModClass::GrpAnzeige> gezeigt;
    ModClass::PrjSeiten.GruppeAnzeigen.Hinzufuegen(this, [&](const ModClass::GrpAnzeige& a) { gezeigt.push_back(a); });
    struct Fall {
        int32_t grp, spf;
        bool loeschen, geometrie, menu;
    };
    Neu(0);
    const Fall faelle[] = {{0, 0, false, true, true}, {1, 0, true, true, true}, {1, 4, false, false, true},
                           {1, 1, false, false, false}, {1, 2, false, false, false}, {1, 3, false, false, false}};
    for (const auto& f : faelle) {
        auto& g = *p.ClsGrp[size_t(f.grp)];
        g.IstSpezFkt = f.spf;
        g.GrpName = "Name";
        g.GrpPos = {12345, -1500};
        const auto a = g.AnzeigeErmitteln(true);
        SCOPED_TRACE(f.spf);
        EXPECT_EQ(a.LoeschenEna, f.loeschen);
        EXPECT_EQ(a.GeometrieEna, f.geometrie);
        EXPECT_TRUE(a.BearbMenuSetzen);
        EXPECT_EQ(a.BearbMenuEna, f.menu);
        EXPECT_EQ(a.TextSkalieren, "100.0 %");
        EXPECT_EQ(a.TextGrpPosX, "12.345");
        EXPECT_EQ(a.TextGrpPosY, "-1.50");
        EXPECT_EQ(a.ListGruppeZeile, f.grp);
        EXPECT_EQ(a.ButGruppeWahlCap, "Name");
        EXPECT_EQ(a.TextFarbe, QColor(0, 0, 0));
        EXPECT_FALSE(a.SortPfadeSetzen);
    }
    // A preview: red, edit sub-menu untouched.
    const auto v = p.ClsGrp[1]->AnzeigeErmitteln(false);
    EXPECT_EQ(v.TextFarbe, QColor(248, 24, 24));
    EXPECT_FALSE(v.BearbMenuSetzen);
    // The special-function caption follows the project.
    p.HatSpezFkt = 3;
    EXPECT_EQ(p.ClsGrp[0]->AnzeigeErmitteln(true).ButSpezWahlCap, "Git-Hals");
    // The order page's box follows the group of the current range.
    Pfad(1, 0, {{0, 0}});
    p.WkzBereichErmitteln();
    const auto s = p.ClsGrp[0]->AnzeigeErmitteln(true);
    EXPECT_TRUE(s.SortPfadeSetzen);
    EXPECT_FALSE(s.SortPfadeEna);
    p.ClsGrp[0]->DatenAnzeigen(true);
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0].ListGruppeZeile, 0);
}
