// The run mills the nesting layout's copies: 3 x 2 copies with one blocked
// give five copy commands per tool section, in milling order, and each
// command makes the right copy of the grid the one being milled.
#include "milling/FraesenUmgebung.h"
#include "model/ModNutzen.h"

using namespace ModMaschine;

class NutzJobTest : public FraesenTest {
protected:
    void TearDown() override
    {
        ModContCls::Nutz = ModContCls::structNutz{};
        ModNutzen::Gitter = ModNutzen::NutzGitter{};
        FraesenTest::TearDown();
    }
};

TEST_F(NutzJobTest, ThreeByTwoWithOneBlockedGivesFiveCopiesInOrder)
{
    Werkzeug(3);
    Pfad(3, 0, 0, 2);
    Bereich(3, 0, 0);

    auto& n = ModContCls::Nutz;
    auto& g = ModNutzen::Gitter;
    prj->SetGroesseX(100000);
    prj->SetGroesseY(50000);
    prj->GesMat = {320000, 120000};
    prj->EckePos = {10000, 10000};
    n.ColRowOfs = {105000, 55000};
    n.PaarOfs = {105000, 0};
    n.Reihenfolge = 0;
    ModNutzen::Berechnen(*prj, n, g);
    g.ClsNutzen[4]->Gesperrt = 1;
    ModNutzen::Berechnen(*prj, n, g);
    ModNutzen::ReihenfolgeErmitteln(*prj, n, g);
    ASSERT_EQ(prj->LastNutz(), 4);

    seite->Auswahl[0] = {0, -1, -1, 0, 0, 0};
    seite->FraesenWkzBereich();
    QStringList kopien;
    for (const QString& e : DrvBef)
        if (e.startsWith(QLatin1String("N,")))
            kopien << e;
    EXPECT_EQ(kopien, (QStringList{"N,0", "N,1", "N,2", "N,3", "N,4"}));

    // Rows back and forth: 0, 1, 2 in row 0, then 5 and 3 in row 1 (4 blocked).
    const size_t raster[] = {0, 1, 2, 5, 3};
    for (int32_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(seite->F_BefNutzen(k));
        EXPECT_EQ(CFrsNutzen, g.ClsNutzen[raster[k]]);
        EXPECT_EQ(CFrsNutzen->Nr, k + 1);
    }
}
