// Joining and closing (mode 3) through the edit canvas.
#include "GrafikUmgebung.h"

using namespace GrafikTest;

namespace {

class VerbindenWkz : public GrafikFixture {
protected:
    void SetUp() override
    {
        GrafikFixture::SetUp();
        ModDiverses::ZeichFkt = 3;
    }
    const QString NichtVerbunden = QStringLiteral("Pfade können nicht verbunden werden !");
    const QString NichtGeschlossen = QStringLiteral("Pfad kann nicht geschlossen werden !");
};

}

TEST_F(VerbindenWkz, EndsOfTwoPathsJoinAtTheCrossingOfTheirEndLines)
{
    struct Fall {
        const char* name;
        Punkt wahl1, wahl2;
        std::vector<Punkt> erwartet;
        int32_t frsPos;
    };
    // P: (5000, 5000) -> (15000, 5000); Q: (20000, 10000) -> (20000, 20000).
    // Their lines cross at (20000, 5000).
    const Fall faelle[] = {
        {"end P, start Q", {15000, 5000}, {20000, 10000}, {{5000, 5000}, {20000, 5000}, {20000, 20000}}, 1},
        {"start P, start Q", {5000, 5000}, {20000, 10000}, {{15000, 5000}, {20000, 5000}, {20000, 20000}}, -1},
        {"end P, end Q", {15000, 5000}, {20000, 20000}, {{5000, 5000}, {20000, 5000}, {20000, 10000}}, 1},
    };
    for (const auto& f : faelle) {
        GrafikWkz::ZustandLeeren();
        Prj().ClsPfad.clear();
        auto p = Linie(0, {{5000, 5000}, {15000, 5000}});
        auto q = Linie(0, {{20000, 10000}, {20000, 20000}}, 1);
        p->WkzFrsPos = 1;
        q->SetWkzNr(1);
        Klicke(f.wahl1.x, f.wahl1.y);
        EXPECT_EQ(GrafikWkz::Verbinden.VerbNr, 1);
        Klicke(f.wahl2.x, f.wahl2.y);
        ASSERT_EQ(Prj().ClsPfad.size(), 1u) << f.name;
        EXPECT_EQ(Prj().ClsPfad[0], p);
        EXPECT_EQ(Punkte(*p), f.erwartet) << f.name;
        EXPECT_EQ(p->WkzFrsPos, f.frsPos) << f.name;
        EXPECT_EQ(ModContCls::CAktPfad, p);
        EXPECT_EQ(p->PfadNr, 0);
        EXPECT_TRUE(mMeldungen.isEmpty());
        EXPECT_TRUE(ModDiverses::PrjGeandert);
    }
}

TEST_F(VerbindenWkz, ParallelEndLinesJoinAtTheEndOfThePathPickedFirst)
{
    auto p = Linie(0, {{5000, 5000}, {15000, 5000}});
    auto q = Linie(0, {{20000, 5000}, {30000, 5000}, {30000, 15000}});
    auto spaeter = Linie(0, {{40000, 25000}, {50000, 25000}});
    Klicke(15000, 5000);
    Klicke(20000, 5000);
    EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{5000, 5000}, {15000, 5000}, {30000, 5000}, {30000, 15000}}));
    EXPECT_EQ(PfadNummern(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(spaeter->PfadNr, 1);
}

TEST_F(VerbindenWkz, CrossingOnTheSheetBorderIsTakenOneMicrometreBeyondIsNot)
{
    // The project is 60 x 30 mm; Q's vertical line decides the crossing's x.
    for (const int32_t x : {60000, 60001}) {
        GrafikWkz::ZustandLeeren();
        mMeldungen.clear();
        ModDiverses::PrjGeandert = false;
        Prj().ClsPfad.clear();
        auto p = Linie(0, {{5000, 10000}, {15000, 10000}});
        auto q = Linie(0, {{x, 20000}, {x, 25000}});
        p->WkzFrsPos = -1;
        Klicke(5000, 10000);
        Klicke(60000, 20000);
        if (x == 60000) {
            EXPECT_TRUE(mMeldungen.isEmpty());
            EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{15000, 10000}, {60000, 10000}, {60000, 25000}}));
        } else {
            EXPECT_EQ(mMeldungen, QStringList{NichtVerbunden});
            // Both paths exactly as before, the picked start not reversed.
            ASSERT_EQ(Prj().ClsPfad.size(), 2u);
            EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{5000, 10000}, {15000, 10000}}));
            EXPECT_EQ(p->WkzFrsPos, -1);
            EXPECT_EQ(Punkte(*q), (std::vector<Punkt>{{x, 20000}, {x, 25000}}));
            EXPECT_FALSE(ModDiverses::PrjGeandert);
        }
    }
}

TEST_F(VerbindenWkz, ClosingOnePath)
{
    struct Fall {
        const char* name;
        std::vector<Punkt> punkte;
        bool geschlossen;
        std::vector<Punkt> erwartet;
    };
    const Fall faelle[] = {
        {"two vertices", {{10000, 10000}, {20000, 10000}}, false, {{10000, 10000}, {20000, 10000}}},
        {"three vertices",
         {{10000, 10000}, {20000, 10000}, {20000, 20000}},
         true,
         {{10000, 10000}, {20000, 10000}, {20000, 20000}, {10000, 10000}}},
        {"four vertices, crossing",
         {{12000, 10000}, {20000, 10000}, {20000, 20000}, {10000, 20000}, {10000, 12000}},
         true,
         {{10000, 10000}, {20000, 10000}, {20000, 20000}, {10000, 20000}, {10000, 10000}}},
        {"four vertices, parallel end lines",
         {{12000, 10000}, {20000, 10000}, {20000, 20000}, {5000, 20000}, {5000, 10000}, {8000, 10000}},
         true,
         {{8000, 10000}, {20000, 10000}, {20000, 20000}, {5000, 20000}, {5000, 10000}, {8000, 10000}}},
    };
    for (const auto& f : faelle) {
        GrafikWkz::ZustandLeeren();
        mMeldungen.clear();
        Prj().ClsPfad.clear();
        auto p = Pfad(0, 1, {});
        PfadTest::EckenAnhaengen(*p, f.punkte);
        p->Init();
        p->MinMaxKonturErmitteln();
        p->BerechneFrsBahn();
        p->IstKeineInsel = 1;
        Klicke(f.punkte.front().x, f.punkte.front().y);
        Klicke(f.punkte.back().x, f.punkte.back().y);
        EXPECT_EQ(Punkte(*p), f.erwartet) << f.name;
        EXPECT_EQ(p->PfadTyp, f.geschlossen ? 1 : 0) << f.name;
        if (f.geschlossen) {
            EXPECT_TRUE(mMeldungen.isEmpty()) << f.name;
            EXPECT_EQ(p->IstKeineInsel, 0);
            // The closing vertex is a copy, never the first vertex itself.
            EXPECT_NE(p->CVec.front(), p->CVec.back());
        } else {
            EXPECT_EQ(mMeldungen, QStringList{NichtGeschlossen}) << f.name;
        }
    }
}

TEST_F(VerbindenWkz, TheSameEndTwiceCannotClose)
{
    auto p = Linie(0, {{10000, 10000}, {20000, 10000}, {20000, 20000}, {10000, 20000}});
    Zeige(10000, 10000);
    Druecke(10000, 10000);
    Loslassen(10000, 10000);
    Druecke(10000, 10000);
    Loslassen(10000, 10000);
    EXPECT_EQ(mMeldungen, QStringList{NichtGeschlossen});
    EXPECT_EQ(p->PfadTyp, 0);
    EXPECT_EQ(p->LastVec(), 3);
    EXPECT_EQ(GrafikWkz::Verbinden.VerbNr, 0);
}

TEST_F(VerbindenWkz, ClosingWhoseCrossingLiesOffTheSheetChangesNothing)
{
    // First and last lines cross at (65000, -20000).
    auto p = Linie(0, {{5000, 10000}, {15000, 5000}, {15000, 15000}, {5000, 22000}});
    Klicke(5000, 10000);
    Klicke(5000, 22000);
    EXPECT_EQ(mMeldungen, QStringList{NichtGeschlossen});
    EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{5000, 10000}, {15000, 5000}, {15000, 15000}, {5000, 22000}}));
    EXPECT_FALSE(ModDiverses::PrjGeandert);
}

TEST_F(VerbindenWkz, OnlyOpenPathEndsOfTheCurrentGroupCanBePicked)
{
    auto zu = Linie(0, {{10000, 10000}, {20000, 10000}, {20000, 20000}, {10000, 10000}});
    auto andere = Linie(1, {{30000, 10000}, {40000, 10000}});
    auto kontur = Linie(0, {{50000, 10000}, {55000, 10000}}, 0);
    Zeige(10000, 10000);
    EXPECT_EQ(mZ->PfadNr, -1);
    Druecke(10000, 10000);
    Loslassen(10000, 10000);
    EXPECT_EQ(GrafikWkz::Verbinden.VerbNr, 0);
    // Nothing is drawn without a candidate.
    EXPECT_EQ(Schwarz(), 0);
    auto offen = Linie(0, {{30000, 25000}, {40000, 25000}});
    Zeige(10000, 10000);
    EXPECT_EQ(mZ->CPfad, offen);
    EXPECT_GT(Schwarz(), 0);
}

TEST_F(VerbindenWkz, ResetAndAFirstPickThatLeftTheProjectForgetThePick)
{
    auto p = Linie(0, {{5000, 5000}, {15000, 5000}});
    auto q = Linie(0, {{20000, 10000}, {20000, 20000}});
    Klicke(15000, 5000);
    Escape();
    EXPECT_EQ(GrafikWkz::Verbinden.VerbNr, 0);
    Klicke(15000, 5000);
    mZeich->CanvZeich_MouseEnter();
    EXPECT_EQ(GrafikWkz::Verbinden.VerbNr, 0);
    // A first pick whose path was removed is dropped; the next release is a
    // first pick again.
    Klicke(15000, 5000);
    Prj().ClsPfad.erase(Prj().ClsPfad.begin());
    Prj().NummerierePfade();
    Klicke(20000, 10000);
    EXPECT_EQ(GrafikWkz::Verbinden.VerbNr, 1);
    EXPECT_EQ(GrafikWkz::Verbinden.CP1, q);
    EXPECT_EQ(Punkte(*q), (std::vector<Punkt>{{20000, 10000}, {20000, 20000}}));
    EXPECT_EQ(p->LastVec(), 1);
    EXPECT_TRUE(mMeldungen.isEmpty());
}
