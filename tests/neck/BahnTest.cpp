// The neck path's machine positions: roughing across the sections in depth
// passes, finishing along the neck, and the computation the milling run calls.
#include "HalsUmgebung.h"

#include "machine/ClassMaschine.h"

namespace HalsTest {
namespace {

using Pos3d = ModDiverses::Pos3dStruct;

class Bahn : public HalsFixture {
protected:
    void SetUp() override
    {
        HalsFixture::SetUp();
        Hals().CPGH = std::make_shared<ModClass::ClassPfad>();
        Hals().RueckzugZ = -2000;
    }
    std::vector<Satz> Schrupp() { return Saetze(*Hals().CPGH->ClsFrsBahnSchrupp); }
    std::vector<Satz> Schlicht() { return Saetze(*Hals().CPGH->ClsFrsBahnSchlicht); }
    static std::vector<int32_t> Codes(const std::vector<Satz>& s)
    {
        std::vector<int32_t> r;
        for (const auto& x : s)
            r.push_back(x.code);
        return r;
    }
};

TEST_F(Bahn, RoughingTwoPassesRecordByRecord)
{
    auto& h = Hals();
    Prj().GroesseZ = 10000;
    h.Rad = 1000;
    h.AnzQuer = 1;
    h.AnzQuerPos = 2;
    h.QPosX = {5000, 6000};
    h.QPos = {{{100, 7000, 0}, {200, 8000, 0}, {300, 7000, 0}}, {{110, 7100, 0}, {210, 8100, 0}, {310, 7100, 0}}};
    h.AnzAbstech = 2;
    h.UI_DrvFrsSchruppen();
    const std::vector<Satz> erwartet = {
        // up to the retract level (a feed move), then over the first point
        // (row ends move by f mm)
        {U, U, -2000, 0}, {5000, 600, U, 1},
        // pass 1 at half depth: section 0 upward, section 1 back
        {U, U, 2000, 0}, {5000, 200, 1500, 0}, {5000, -200, 2000, 0},
        {6000, -190, U, 0},
        {U, U, 1950, 0}, {6000, 210, 1450, 0}, {6000, 610, 1950, 0},
        // pass 2 at full depth from the last section back to the first
        {U, U, 3900, 0}, {6000, 210, 2900, 0}, {6000, -690, 3900, 0},
        {5000, -700, U, 0},
        {U, U, 4000, 0}, {5000, 200, 3000, 0}, {5000, 1100, 4000, 0},
        {U, U, -2000, 1},
    };
    EXPECT_EQ(Schrupp(), erwartet);
    EXPECT_EQ(h.StartPfad, 0);
    EXPECT_FALSE(ModMaschine::ErsterPfad);
}

TEST_F(Bahn, RoughingCountAndWhereItStops)
{
    struct Fall {
        int32_t abstech, quer, querPos;
        size_t saetze;
        int32_t startPfad;
    };
    const std::vector<Fall> faelle = {
        {3, 10, 12, 462, 1}, {1, 4, 5, 3 + 1 * (5 * 6 + 4), 1}, {2, 4, 5, 3 + 2 * (5 * 6 + 4), 0},
        {3, 0, 3, 3 + 3 * 4, 1}, {0, 4, 5, 1, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.abstech << " passes, " << f.quer << " sections");
        auto& h = Hals();
        h.CPGH->ClsFrsBahnSchrupp->Init();
        Prj().GroesseZ = 30000;
        h.Rad = 3000;
        h.AnzAbstech = f.abstech;
        h.AnzQuer = f.quer;
        h.AnzQuerPos = f.querPos;
        h.QPosX.assign(size_t(f.quer) + 1, 1000);
        h.QPos.assign(size_t(f.quer) + 1, std::vector<Pos3d>(size_t(f.querPos) + 1, Pos3d{500, 20000, 0}));
        h.UI_DrvFrsSchruppen();
        const auto s = Schrupp();
        ASSERT_EQ(s.size(), f.saetze);
        EXPECT_EQ(h.StartPfad, f.startPfad);
        for (size_t k = 0; k < s.size(); ++k) {
            // Rapid: the travel over the start after the lift, and the last
            // lift.
            const bool eil = k + 1 == s.size() || (f.abstech >= 1 && k == 1);
            EXPECT_EQ(s[k].code, eil ? 1 : 0) << k;
        }
        EXPECT_EQ(s.back(), (Satz{U, U, -2000, 1}));
    }
}

class Schlichten : public Bahn {
protected:
    // Samples j of profile 0 at (10 j, 5000 + j), of profile 1 at
    // (20 j, 5100 + j); neck from 1 mm to 11 mm, material 6 mm, Rad 0.5 mm.
    void Proben(int32_t anzPos, int32_t startPfad)
    {
        auto& h = Hals();
        h.CPGH->ClsFrsBahnSchlicht->Init();
        h.AnzPos = anzPos;
        h.RandLinks = 1000;
        h.HalsLaenge = 10000;
        h.Rad = 500;
        Prj().GroesseZ = 6000;
        for (size_t p = 0; p < 2; ++p) {
            auto& v = h.Pos[1][p];
            v.clear();
            for (int32_t j = 0; j <= anzPos; ++j)
                v.push_back({j * int32_t(10 * (p + 1)), 5000 + int32_t(100 * p) + j, 0});
        }
        h.StartPfad = startPfad;
        h.UI_DrvFrsSchlichten();
    }
};

TEST_F(Schlichten, FourSamplesRecordByRecord)
{
    Proben(4, 0);
    const std::vector<Satz> erwartet = {
        {U, U, -2000, 0}, {1100, 20, U, 1},
        // line 2 out, line 3 back
        {U, U, 1498, 0}, {10900, 40, 1398, 0}, {10900, 60, U, 0},
        {U, U, 1397, 0}, {1100, 30, 1497, 0},
        {U, U, -2000, 1}, {1100, 10, U, 1},
        // line 1
        {U, U, 1499, 0}, {10900, 20, 1399, 0},
        {U, U, -2000, 1},
    };
    EXPECT_EQ(Schlicht(), erwartet);
    EXPECT_EQ(Hals().StartPfad, 1);
    EXPECT_EQ(Codes(Schlicht()), (std::vector<int32_t>{0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1}));
}

TEST_F(Schlichten, CountsAndLinesCut)
{
    struct Fall {
        int32_t anzPos;
        std::vector<int32_t> linien; // the samples cut, in order
    };
    const std::vector<Fall> faelle = {
        {5, {3, 4, 2, 1}}, {4, {2, 3, 1}}, {3, {2, 1}}, {2, {1, 0}}, {1, {1, 0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.anzPos);
        Proben(f.anzPos, 0);
        const auto s = Schlicht();
        EXPECT_EQ(s.size(), size_t(3 * std::max(f.anzPos, 3)));
        // The cuts are the records that move along the neck at depth.
        std::vector<int32_t> linien;
        for (const auto& r : s)
            if (r.code == 0 && r.x != U && r.z != U)
                linien.push_back(r.y / 10 / (r.x == 1100 ? 1 : 2));
        EXPECT_EQ(linien, f.linien);
    }
}

TEST_F(Schlichten, StartsAtTheEndWhereTheRoughingStopped)
{
    Proben(4, 1);
    const auto s = Schlicht();
    EXPECT_EQ(s[1], (Satz{10900, 40, U, 1}));
    EXPECT_EQ(s[3], (Satz{1100, 20, 1498, 0}));
}

class Fraesbahn : public HalsFixture {
protected:
    void Hals_()
    {
        BeispielProfile();
        ASSERT_TRUE(Hals().PrjUmwandeln());
        ASSERT_TRUE(Hals().Berechnet());
    }
};

TEST_F(Fraesbahn, BothListsOfAConvertedNeck)
{
    ModContCls::CMas = std::make_shared<ModClass::ClassMaschine>(0);
    ModContCls::CMas->WkzRueckzug = 5000;
    Hals_();
    auto& h = Hals();
    ASSERT_TRUE(h.UI_DrvFrsBahnBerechnen());
    const auto& gh = *h.CPGH;
    EXPECT_TRUE(gh.ClsFrsBahnTasche->FrsDat.empty());
    const auto r = Saetze(*gh.ClsFrsBahnSchrupp);
    const auto s = Saetze(*gh.ClsFrsBahnSchlicht);
    ASSERT_EQ(r.size(), size_t(3 + h.AnzAbstech * ((h.AnzQuer + 1) * (h.AnzQuerPos + 1) + h.AnzQuer)));
    ASSERT_EQ(s.size(), size_t(3 * h.AnzPos));
    // Both lists lift to the machine's retract level before they travel over
    // their start, and end there.
    for (const auto* l : {&r, &s}) {
        EXPECT_EQ((*l)[0], (Satz{U, U, -5000, 0}));
        EXPECT_EQ((*l)[1].code, 1);
        EXPECT_NE((*l)[1].x, U);
        EXPECT_EQ((*l)[1].z, U);
        EXPECT_EQ(l->back(), (Satz{U, U, -5000, 1}));
    }
    // The deepest cut is recorded for the travel check: the ball's tip on
    // the lowest sample of the roughing line.
    int32_t tief = 0;
    for (const auto* l : {&r, &s})
        for (const auto& x : *l)
            if (x.z != U)
                tief = std::max(tief, x.z);
    EXPECT_GT(tief, 0);
    EXPECT_EQ(h.CWkz->MaxPrjFrsTiefe, tief);
    // A second call gives the same lists.
    ASSERT_TRUE(h.UI_DrvFrsBahnBerechnen());
    EXPECT_EQ(Saetze(*gh.ClsFrsBahnSchrupp), r);
    EXPECT_EQ(Saetze(*gh.ClsFrsBahnSchlicht), s);
}

// The depth the checks judge the neck by (through the project's hook) is the
// deepest position the run sends: above the bottom of the material for
// profiles drawn arched, below it for profiles drawn hollow. Before a
// recomputation there is none.
TEST_F(Fraesbahn, TheDepthTheChecksJudgeIsTheDeepestPositionSent)
{
    for (const int32_t mitte : {18000, -18000}) {
        SCOPED_TRACE(mitte);
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
        mHals = std::make_shared<ModClass::ClassGitarrenHals>();
        ModClass::GitarrenHalsEinrichten(mHals);
        ASSERT_TRUE(ModClass::PrjSeiten.GHTiefe);
        EXPECT_EQ(ModClass::PrjSeiten.GHTiefe(), 0);
        ZweiProfile(Prj(), 4, mitte);
        ASSERT_TRUE(Hals().PrjUmwandeln()) << mMeldungen.join(" | ").toStdString();
        ASSERT_TRUE(Hals().UI_DrvFrsBahnBerechnen());
        int32_t tief = 0;
        for (const auto& l : {Hals().CPGH->ClsFrsBahnSchrupp, Hals().CPGH->ClsFrsBahnSchlicht})
            for (const auto& x : Saetze(*l))
                if (x.z != U)
                    tief = std::max(tief, x.z);
        EXPECT_EQ(ModClass::PrjSeiten.GHTiefe(), tief);
        EXPECT_EQ(tief >= Prj().GroesseZ, mitte < 0) << tief << " in " << Prj().GroesseZ;
    }
}

TEST_F(Fraesbahn, NothingToMillIsReportedByTheRun)
{
    Hals_();
    auto& h = Hals();
    ASSERT_TRUE(h.UI_DrvFrsBahnBerechnen());
    const auto gh = h.CPGH;

    // The tool became unsuitable: the recomputation refused, no positions.
    Wkz(4).SetWkzTyp(1);
    mMeldungen.clear();
    h.Berechnen();
    ASSERT_TRUE(ModClass::PrjSeiten.GHFrsBahnBerechnen);
    ModContCls::ProtokollDat.clear();
    ModClass::PrjSeiten.GHFrsBahnBerechnen();
    EXPECT_TRUE(gh->ClsFrsBahnSchrupp->FrsDat.empty());
    EXPECT_TRUE(gh->ClsFrsBahnSchlicht->FrsDat.empty());
    ASSERT_EQ(mMeldungen.size(), 2);
    EXPECT_EQ(mMeldungen[1], QStringLiteral("Fräsbahn des Gitarrenhalses kann nicht berechnet werden !"));
    EXPECT_EQ(ModContCls::ProtokollDat.size(), 1);

    // No neck path in the project.
    Wkz(4).SetWkzTyp(3);
    ASSERT_TRUE(h.Berechnen());
    Prj().ClsPfad.clear();
    h.CPGH.reset();
    EXPECT_FALSE(h.UI_DrvFrsBahnBerechnen());
    ModContCls::ProtokollDat.clear();
}

TEST_F(Fraesbahn, FinishingFeedForTheRun)
{
    Hals_();
    Hals().VorschSchlichten = 150;
    ASSERT_TRUE(ModClass::PrjSeiten.GHVorschSchlichten);
    EXPECT_EQ(ModClass::PrjSeiten.GHVorschSchlichten(), 150);
}

}
}
