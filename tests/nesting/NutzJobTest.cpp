// The run mills the nesting layout's copies: 3 x 2 copies with one blocked
// give five copy commands per tool section, in milling order, and each
// command makes the right copy of the grid the one being milled.
#include "milling/FraesenUmgebung.h"
#include "model/ModNutzen.h"
#include "model/Rechenumfang.h"

#include <algorithm>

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

// A run's job list holds every path of the chosen sections once per copy:
// before it is made, it is counted against the positions budget beside the
// positions the project holds. A sheet of copies whose list would not fit
// is refused with the budget's one message, and nothing is built or sent;
// the same job on fewer copies is built.
TEST_F(NutzJobTest, JobListBeyondThePositionsBudgetIsRefusedBeforeItIsBuilt)
{
    Werkzeug(3);
    for (int i = 0; i < 4; ++i)
        Pfad(3, 0, 0, 5);
    Bereich(3, 0, 3);
    const auto grenzen = ModClass::Grenzen;
    // 4 paths of 5 positions held; each copy takes its entry and 4 paths.
    ModClass::Grenzen.Positionen = 20 + 5 * ModClass::JobPfadPositionen * 10;
    seite->Auswahl[0] = {0, -1, -1, 0, 0, 0};

    struct Fall {
        int32_t Nutzen;
        bool Gebaut;
    };
    for (const Fall f : {Fall{10, true}, Fall{11, false}, Fall{40000, false}}) {
        SCOPED_TRACE(f.Nutzen);
        prj->ClsNutz.clear();
        for (int32_t i = 0; i < f.Nutzen; ++i)
            Kopie(i * 1000, 0);
        Meldungen.clear();
        DrvBef.clear();
        seite->FraesenWkzBereich();
        const qsizetype kopien =
            std::count_if(DrvBef.cbegin(), DrvBef.cend(), [](const QString& e) { return e.startsWith(QLatin1String("N,")); });
        EXPECT_EQ(kopien, f.Gebaut ? f.Nutzen : 0);
        EXPECT_FALSE(seite->LaufAktiv());
        ASSERT_EQ(Meldungen.size(), 1);
        EXPECT_EQ(Meldungen[0].contains(QStringLiteral("über den Grenzen einer Berechnung")), !f.Gebaut) << Meldungen[0].toStdString();
        if (!f.Gebaut) {
            EXPECT_TRUE(Meldungen[0].contains(QStringLiteral("%1 Nutzen").arg(f.Nutzen))) << Meldungen[0].toStdString();
        }
    }
    ModClass::Grenzen = grenzen;
}
