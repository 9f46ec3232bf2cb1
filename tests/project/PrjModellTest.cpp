// The project as a whole: a new project, adding and numbering, sizes and the
// whole-project recomputation.
#include "PrjFixture.h"

#include "machine/ClassMaschine.h"

using namespace PrjTest;
using ModClass::ClassPrj;

class PrjModell : public PrjFixture {};

TEST_F(PrjModell, NeuesProjekt)
{
    auto& p = Prj();
    EXPECT_EQ(p.LastGrp(), 0);
    EXPECT_EQ(p.ClsGrp[0]->GrpNr, 0);
    EXPECT_EQ(p.ClsGrp[0]->IstSpezFkt, 0);
    EXPECT_EQ(p.LastNutz(), 0);
    EXPECT_EQ(p.LastPfad(), -1);
    EXPECT_EQ(p.LastText(), -1);
    EXPECT_EQ(p.LastBereich(), -1);
    EXPECT_EQ(p.GroesseX(), 100000);
    EXPECT_EQ(p.GroesseY(), 50000);
    EXPECT_EQ(p.GroesseZ, 0);
    EXPECT_EQ(p.CDimMat->Links, 0);
    EXPECT_EQ(p.CDimMat->Unten, 0);
    for (const auto& zeile : p.HilfLin)
        for (int32_t v : zeile)
            EXPECT_EQ(v, -1);
    // The constructor made its group and a fresh path current.
    EXPECT_EQ(ModContCls::CAktGrp, p.ClsGrp[0]);
    ASSERT_TRUE(ModContCls::CAktPfad);
    EXPECT_TRUE(p.ClsPfad.empty());
    const auto& n = *p.ClsNutz[0];
    EXPECT_EQ(n.XP, 0);
    EXPECT_EQ(n.Dreh, 0);
    EXPECT_EQ(n.Gesperrt, 0);
}

TEST_F(PrjModell, HinzufuegenUndNummerieren)
{
    auto& p = Prj();
    EXPECT_EQ(p.AddPfad()->PfadNr, 0);
    EXPECT_EQ(p.AddPfad()->PfadNr, 1);
    p.AddPfad();
    EXPECT_EQ(p.AddGruppe()->GrpNr, 1);
    p.AddGruppe();
    p.ClsPfad[2]->GrpNr = 2;

    p.ClsPfad.erase(p.ClsPfad.begin() + 1);
    p.ClsGrp.erase(p.ClsGrp.begin() + 1);
    p.NummerierePfade();
    p.NummeriereGruppen();
    for (int i = 0; i <= p.LastPfad(); ++i)
        EXPECT_EQ(p.ClsPfad[size_t(i)]->PfadNr, i);
    for (int i = 0; i <= p.LastGrp(); ++i)
        EXPECT_EQ(p.ClsGrp[size_t(i)]->GrpNr, i);
    // Renumbering groups changes no membership.
    EXPECT_EQ(p.ClsPfad[1]->GrpNr, 2);
}

TEST_F(PrjModell, Groessen)
{
    auto& p = Prj();
    p.GroesseZ = 7000;
    EXPECT_EQ(p.PrjGroesse(0), 100000);
    EXPECT_EQ(p.PrjGroesse(1), 50000);
    EXPECT_EQ(p.PrjGroesse(2), 7000);
    EXPECT_EQ(p.PrjGroesse(3), 0);
    EXPECT_EQ(p.PrjGroesse(-1), 0);

    ModContCls::CMas = std::make_shared<ModClass::ClassMaschine>(0);
    ModContCls::CMas->VerfahrWegMax = {400000, 300000, 80000};
    EXPECT_EQ(p.MaxGroesse(0), 400000);
    EXPECT_EQ(p.MaxGroesse(1), 300000);
    for (int32_t spf : {1, 2, 3}) {
        p.HatSpezFkt = spf;
        EXPECT_EQ(p.MaxGroesse(0), 100000) << spf;
        EXPECT_EQ(p.MaxGroesse(2), 7000) << spf;
    }
}

TEST_F(PrjModell, BerechnenJeGruppenart)
{
    auto& p = Prj();
    int mensur = 0;
    ModClass::PrjSeiten.MensDatenAnzeigen = [&] { ++mensur; };
    for (int32_t spf : {1, 2, 3, 4}) {
        auto g = p.AddGruppe();
        g->IstSpezFkt = spf;
        Pfad(g->GrpNr, 0, {{0, 0}, {10, 10}})->IstSpezFkt = spf;
    }
    Pfad(0, 0, {{0, 0}, {100, 100}});
    for (const auto& pf : p.ClsPfad)
        pf->CDimKontur->Init();
    p.MatPos = {3, 4};
    p.PerforTiefe = 250;
    p.BerechneFraesBahnen(false);
    // Two fret boards lay out twice.
    EXPECT_EQ(mensur, 2);
    // Only the ordinary group computes its paths; special and text groups are
    // computed by their pages and texts.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_GT(p.ClsPfad[i]->CDimKontur->Links, p.ClsPfad[i]->CDimKontur->Rechts) << i;
    EXPECT_EQ(p.ClsPfad[4]->CDimKontur->Rechts, 100);
    EXPECT_EQ(p.CDimKontur->Rechts, 100);
}

TEST_F(PrjModell, DatenAenderungZeichnetHoechstensEinmal)
{
    auto& p = Prj();
    int zeichnen = 0, pruefen = 0;
    bool aus = false;
    ModClass::PrjSeiten.ZeichAnzeigen = [&] {
        EXPECT_FALSE(aus);
        ++zeichnen;
    };
    ModClass::PrjSeiten.AnzeigeEnabled = [&](bool ein) { aus = !ein; };
    // Each check run ends on the error button.
    ModDiverses::Anzeige.FehlerBut = [&](bool, const QColor&) { ++pruefen; };
    Pfad(0, 3, {{0, 0}, {10, 0}});
    p.DatenAenderungMitWkz(false);
    EXPECT_EQ(zeichnen, 0);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_TRUE(Wkz(3).Verwendet);
    EXPECT_EQ(p.LastBereich(), 0);
    p.DatenAenderungMitWkz(true);
    EXPECT_EQ(zeichnen, 1);
    EXPECT_EQ(pruefen, 2);
    EXPECT_FALSE(aus);
}
