// Merging another project file into the open project as a group.
#include "PrjFixture.h"

using namespace PrjTest;
using ModDiverses::FilePrj;

class Merge : public PrjFixture {
protected:
    void SetUp() override
    {
        PrjFixture::SetUp();
        for (int i = 1; i <= 50; ++i)
            Fraeser(i, 1000 + i);
    }
    void Satz(int nr, int32_t radius, bool fix = false)
    {
        ModClass::ClassWkz w(nr);
        w.SetWkzTyp(1);
        w.Radius = radius;
        w.VorschXY = 4242;
        w.Verriegelt = fix;
        w.DictErstellen(FilePrj);
    }
    void AnderePfade(std::initializer_list<int32_t> spf, int32_t wkz = 5)
    {
        int n = 0;
        for (int32_t s : spf) {
            const QString p = QStringLiteral("P") + QString::number(n);
            FilePrj.set(p + "_SpF", s);
            FilePrj.set(p + "_WNr", wkz);
            FilePrj.set(p + "_GNr", 7);
            FilePrj.set(p + "_VAn", 1);
            FilePrj.set(p + "V0", QString("%1,%2,0").arg(10 * n).arg(20));
            FilePrj.set(p + "V1", QString("%1,%2,0").arg(10 * n + 100).arg(220));
            ++n;
        }
        FilePrj.set("P_Anz", n - 1);
    }
};

TEST_F(Merge, SonderteilWirdAbgelehnt)
{
    FilePrj.set("SpF", 2);
    AnderePfade({0});
    EXPECT_EQ(Prj().DictGrpAuslesen("X"), -1);
    EXPECT_EQ(Prj().LastPfad(), -1);
    EXPECT_EQ(Prj().LastGrp(), 0);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
}

TEST_F(Merge, UnpassendesBenutztesWerkzeug)
{
    Pfad(0, 5, {{0, 0}, {1, 1}});
    Prj().WkzVerwendet();
    Satz(4, 77);     // tool 4 is not used: would be taken over
    Satz(5, 999);    // tool 5 is used and does not fit
    AnderePfade({0});
    EXPECT_EQ(Prj().DictGrpAuslesen("X"), -2);
    EXPECT_EQ(Prj().LastPfad(), 0);
    EXPECT_EQ(Wkz(4).Radius, 1004);
    EXPECT_EQ(Wkz(5).Radius, 1005);
    EXPECT_FALSE(ModDiverses::WkzGeandert);
}

TEST_F(Merge, FreiesWerkzeugWirdUebernommenImSelbenObjekt)
{
    Wkz(5).SetKorrektur(321);
    auto tab5 = ModContCls::ClsWkz[5];
    auto halter = Pfad(0, 3, {{0, 0}});
    halter->SetWkzNr(5); // a holder of table tool 5, not counted as used
    Prj().WkzVerwendet();
    Wkz(5).Verwendet = false;
    Satz(5, 2500, true);
    AnderePfade({0});
    ASSERT_EQ(Prj().DictGrpAuslesen("X"), 0);
    EXPECT_EQ(ModContCls::ClsWkz[5], tab5);
    EXPECT_EQ(halter->CWkz, tab5);
    EXPECT_EQ(Wkz(5).Radius, 2500);
    EXPECT_EQ(Wkz(5).VorschXY, 4242);
    EXPECT_TRUE(Wkz(5).Verriegelt);
    EXPECT_EQ(Wkz(5).Korrektur(), 0);
    EXPECT_EQ(Wkz(5).WkzNr, 5);
    EXPECT_TRUE(ModDiverses::WkzGeandert);
    EXPECT_EQ(Prj().ClsPfad.back()->CWkz, tab5);
}

TEST_F(Merge, PassendesBenutztesWerkzeugBleibt)
{
    Pfad(0, 5, {{0, 0}});
    Prj().WkzVerwendet();
    Satz(5, 1005);
    AnderePfade({0});
    ASSERT_EQ(Prj().DictGrpAuslesen("X"), 0);
    EXPECT_NE(Wkz(5).VorschXY, 4242);
    EXPECT_FALSE(ModDiverses::WkzGeandert);
}

TEST_F(Merge, PfadeWerdenNeueGruppe)
{
    auto& p = Prj();
    p.AddGruppe();
    p.AddGruppe();
    Pfad(1, 2, {{0, 0}, {5, 5}});
    AnderePfade({0, 0, 4, 0});
    ASSERT_EQ(p.DictGrpAuslesen("Deckel"), 0);
    ASSERT_EQ(p.LastGrp(), 3);
    ASSERT_EQ(p.LastPfad(), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(p.ClsPfad[size_t(i)]->GrpNr, 3);
        EXPECT_EQ(p.ClsPfad[size_t(i)]->PfadNr, i);
    }
    // File order kept, the placeholder dropped: paths 0, 1 and 3 of the file.
    EXPECT_EQ(p.ClsPfad[1]->CVec[0]->X, 0);
    EXPECT_EQ(p.ClsPfad[2]->CVec[0]->X, 10);
    EXPECT_EQ(p.ClsPfad[3]->CVec[0]->X, 30);
    const auto& g = *p.ClsGrp[3];
    EXPECT_EQ(g.GrpName, "Deckel");
    EXPECT_EQ(g.GrpNr, 3);
    // Centre of the contour box (0, 20) .. (130, 220).
    // Each merged path computed its tool path and boxes.
    EXPECT_EQ(g.GrpPos, (ModDiverses::PosStruct{65, 120}));
    EXPECT_EQ(p.ClsPfad[3]->CDimKontur->Rechts, 130);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(ModContCls::CAktGrp, p.ClsGrp[0]);
}

TEST_F(Merge, OhnePfadzahlKeineGruppe)
{
    FilePrj.set("P0_WNr", 1);
    ASSERT_EQ(Prj().DictGrpAuslesen("X"), 0);
    EXPECT_EQ(Prj().LastGrp(), 0);
    EXPECT_EQ(Prj().LastPfad(), -1);
    EXPECT_EQ(Prj().LastText(), -1);
}
