// The project's extent and reference point: zero point on the project and
// the sheet, mirroring, turning and moving the whole project, its boxes.
#include "PrjFixture.h"

using namespace PrjTest;
using ModDiverses::PosStruct;

class Nullpunkt : public PrjFixture {};

TEST_F(Nullpunkt, RasterpunkteAufProjektUndTafel)
{
    auto& p = Prj();
    // Whole sheet of size 0: every grid point is the origin.
    EXPECT_EQ(p.NullpunktPos(), (PosStruct{0, 0}));
    p.NullpMatNutz = 1;
    const PosStruct erwartet[9] = {{0, 0}, {50000, 0}, {100000, 0}, {0, 25000}, {50000, 25000},
                                   {100000, 25000}, {0, 50000}, {50000, 50000}, {100000, 50000}};
    for (int t = 0; t < 9; ++t) {
        p.NullpunktTyp = t;
        EXPECT_EQ(p.NullpunktPos(), erwartet[t]) << t;
    }
    // Odd width: the half is truncated.
    p.SetGroesseX(100001);
    for (int t : {1, 4, 7}) {
        p.NullpunktTyp = t;
        EXPECT_EQ(p.NullpunktPos().x, 50000) << t;
    }
    // The sheet as reference.
    p.NullpMatNutz = 0;
    p.GesMat = {300000, 200000};
    p.NullpunktTyp = 8;
    EXPECT_EQ(p.NullpunktPos(), (PosStruct{300000, 200000}));
}

TEST_F(Nullpunkt, FreierPunktWirdImRechteckGespeichert)
{
    auto& p = Prj();
    p.NullpMatNutz = 1;
    p.NullpunktTyp = 4;
    p.SetNullpunktPos({150000, 10000});
    EXPECT_EQ(p.NullpunktTyp, 9);
    ModDiverses::PrjGeandert = false;
    EXPECT_EQ(p.NullpunktPos(), (PosStruct{100000, 10000}));
    // The limited point is what is stored (and saved), and the project is
    // changed by it.
    EXPECT_EQ(p.mNullpunktPos, (PosStruct{100000, 10000}));
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    p.SetGroesseX(200000);
    EXPECT_EQ(p.NullpunktPos(), (PosStruct{100000, 10000}));
    // A point inside the rectangle changes nothing.
    ModDiverses::PrjGeandert = false;
    EXPECT_EQ(p.NullpunktPos(), (PosStruct{100000, 10000}));
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    // Values below zero are not raised.
    p.SetNullpunktPos({-5, -6});
    EXPECT_EQ(p.NullpunktPos(), (PosStruct{-5, -6}));
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    // Against the sheet as reference, too.
    p.NullpMatNutz = 0;
    p.GesMat = {300000, 200000};
    p.SetNullpunktPos({130000, 250000});
    EXPECT_EQ(p.NullpunktPos(), (PosStruct{130000, 200000}));
    EXPECT_EQ(p.mNullpunktPos, (PosStruct{130000, 200000}));
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

TEST_F(Nullpunkt, AufDerTafelUndTeachIn)
{
    auto& p = Prj();
    p.NullpunktTyp = 4;
    p.GesMat = {40000, 20000};
    EXPECT_EQ(p.NullpNutzPos(-1), p.NullpunktPos());

    p.NullpMatNutz = 1;
    p.ClsNutz[0]->XP = 10000;
    p.ClsNutz[0]->YP = 20000;
    EXPECT_EQ(p.NullpNutzPos(-1), (PosStruct{60000, 45000}));
    EXPECT_EQ(p.NullpNutzPos(0), (PosStruct{60000, 45000}));
    p.MatPos = {1000, 2000};
    EXPECT_EQ(p.NullpunktTeachPos(), (PosStruct{61000, 47000}));

    // A copy number that names no copy, or an empty copy list, reads no copy.
    p.NullpNutzNr = 5;
    EXPECT_EQ(p.NullpNutzPos(-1), (PosStruct{50000, 25000}));
    EXPECT_EQ(p.NullpNutzPos(-7), (PosStruct{50000, 25000}));
    p.ClsNutz.clear();
    p.NullpNutzNr = 0;
    EXPECT_EQ(p.LastNutz(), -1);
    EXPECT_EQ(p.NullpNutzPos(-1), (PosStruct{50000, 25000}));
    EXPECT_EQ(p.NullpunktTeachPos(), (PosStruct{51000, 27000}));
}

TEST_F(Nullpunkt, SpiegelnUndDrehenDesProjekts)
{
    auto& p = Prj();
    int loeschen = 0;
    ModClass::PrjSeiten.NutzLoeschen = [&] { ++loeschen; };
    auto pf = Pfad(0, 0, {{10000, 20000}, {30000, 20000}});
    p.ClsGrp[0]->GrpPos = {10000, 20000};
    p.SpiegelnDrehen(3);
    EXPECT_EQ(p.GroesseX(), 50000);
    EXPECT_EQ(p.GroesseY(), 100000);
    EXPECT_EQ(p.ClsGrp[0]->GrpPos, (PosStruct{30000, 10000}));
    EXPECT_EQ(pf->CVec[0]->X, 30000);
    EXPECT_EQ(pf->CVec[0]->Y, 10000);
    for (int code : {1, 2, 5}) {
        p.SpiegelnDrehen(code);
        EXPECT_EQ(p.GroesseX(), 50000) << code;
        EXPECT_EQ(p.GroesseY(), 100000) << code;
    }
    EXPECT_EQ(loeschen, 4);
}

TEST_F(Nullpunkt, VerschiebenDesProjekts)
{
    auto& p = Prj();
    p.HilfLin[1][0] = 10000;
    p.HilfLin[0][2] = 3000;
    auto g = p.AddGruppe();
    g->IstSpezFkt = 3;
    g->GrpPos = {7, 8};
    auto pf = Pfad(0, 0, {{1000, 1000}, {2000, 2000}});
    auto neck = Pfad(1, 0, {{1000, 1000}});
    neck->IstSpezFkt = 3;
    p.Verschieben(5000, -2000);
    EXPECT_EQ(p.HilfLin[1][0], 15000);
    EXPECT_EQ(p.HilfLin[0][2], 1000);
    EXPECT_EQ(p.HilfLin[0][0], -1);
    EXPECT_EQ(p.HilfLin[1][4], -1);
    EXPECT_EQ(pf->CVec[0]->X, 6000);
    EXPECT_EQ(pf->CVec[0]->Y, -1000);
    EXPECT_EQ(neck->CVec[0]->X, 1000);
    EXPECT_EQ(g->GrpPos, (PosStruct{7, 8}));
}

TEST_F(Nullpunkt, VerschiebenVergroessertNachAlterKonturbox)
{
    auto& p = Prj();
    p.CDimKontur->Rechts = 150000;
    p.CDimKontur->Oben = 20000;
    p.Verschieben(0, 0);
    EXPECT_EQ(p.GroesseX(), 150000);
    EXPECT_EQ(p.GroesseY(), 50000);
}

TEST_F(Nullpunkt, BoxenNurAusGewoehnlichenGruppen)
{
    auto& p = Prj();
    // Only the fret-board group has paths.
    p.ClsGrp[0]->IstSpezFkt = 1;
    p.CGrpMens = p.ClsGrp[0];
    auto f = Pfad(0, 0, {{100, 200}, {300, 400}});
    f->IstSpezFkt = 1;
    p.CGrpMens->CDimKontur->Links = 100;
    p.CGrpMens->CDimKontur->Rechts = 300;
    p.CGrpMens->CDimKontur->Unten = 200;
    p.CGrpMens->CDimKontur->Oben = 400;
    p.MinMaxErmitteln();
    EXPECT_EQ(p.CDimKontur->Links, 100);
    EXPECT_EQ(p.CDimKontur->Oben, 400);
    EXPECT_GT(p.CDimFrsPfad->Links, p.CDimFrsPfad->Rechts);
    EXPECT_GT(p.CDimFrsBahn->Unten, p.CDimFrsBahn->Oben);

    // No ordinary contours and no texts: empty boxes.
    p.ClsGrp[0]->IstSpezFkt = 4;
    p.MinMaxErmitteln();
    EXPECT_GT(p.CDimKontur->Links, p.CDimKontur->Rechts);
}
