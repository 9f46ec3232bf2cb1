// Sampling of the profiles' tool-centre lines and the cross sections blended
// from them.
#include "HalsUmgebung.h"

#include "model/ClassLinie.h"

namespace HalsTest {
namespace {

using Pos3d = ModDiverses::Pos3dStruct;

ModClass::ClassLinie Linie(int32_t ax, int32_t ay, int32_t ex, int32_t ey, int32_t laenge)
{
    ModClass::ClassLinie l;
    l.A = {ax, ay};
    l.E = {ex, ey};
    l.Laenge = laenge;
    return l;
}

TEST(Verdichten, PointsAtMostFiftyApartWithTheirRunningLength)
{
    const auto p = ModClass::ClassGitarrenHals::Verdichten(
        {Linie(0, 0, 130, 0, 130), Linie(130, 0, 130, 50, 50), Linie(130, 50, 130, 50, 0), Linie(130, 50, 30, 50, 100)});
    const std::vector<Pos3d> erwartet = {
        {0, 0, 0}, {43, 0, 43}, {86, 0, 86}, {130, 0, 130}, {130, 50, 180}, {80, 50, 230}, {30, 50, 280},
    };
    EXPECT_EQ(p, erwartet);
    EXPECT_TRUE(ModClass::ClassGitarrenHals::Verdichten({}).empty());
}

class Abtasten : public HalsFixture {
protected:
    // Two straight profiles of these lengths, a ball cutter of 3 mm with a
    // finishing allowance of 0.5 mm.
    void Profile(int32_t l0, int32_t l1, int32_t aufloesung)
    {
        auto& h = MitKugelFraeser();
        for (size_t i = 0; i < 2; ++i) {
            h.CPO[i] = std::make_shared<ModClass::ClassPfad>();
            auto& p = *h.CPO[i];
            for (const int32_t x : {0, i == 0 ? l0 : l1}) {
                auto v = std::make_shared<ModClass::ClassVector>();
                v->X = x;
                v->Y = 10000;
                p.CVec.push_back(v);
            }
            p.SetWkzNr(4);
            p.WkzFrsPos = -1;
            p.SetWkzEckeAbrunden(0);
            p.SetWkzEckeInnen(0);
            p.SetWkzBuendig(0);
        }
        h.Aufloesung = aufloesung;
        h.KonturBerechnen();
    }
};

TEST_F(Abtasten, EveryLineSetGetsTheSampleCountOfTheLongestFinishingLine)
{
    for (const auto& [laenge, anzPos] : {std::pair{70000, 70}, std::pair{70500, 71}}) {
        SCOPED_TRACE(laenge);
        Profile(laenge, 50000, 1000);
        auto& h = Hals();
        ASSERT_EQ(h.AnzPos, anzPos);
        for (size_t art = 0; art < 2; ++art)
            for (size_t p = 0; p < 2; ++p) {
                SCOPED_TRACE(testing::Message() << "kind " << art << " profile " << p);
                const auto& linien = art == 0 ? h.CPO[p]->CFB1 : h.CPO[p]->CFB2;
                const auto& s = h.Pos[art][p];
                ASSERT_EQ(s.size(), size_t(anzPos) + 1);
                // The ends exactly, whatever the densification.
                EXPECT_EQ(s.front().x, linien.front().A.x);
                EXPECT_EQ(s.front().y, linien.front().A.y);
                EXPECT_EQ(s.back().x, linien.back().E.x);
                EXPECT_EQ(s.back().y, linien.back().E.y);
                // Sample k is the first point beyond k steps, no more than
                // one densified point (50 um) past it.
                int64_t gesamt = 0;
                for (const auto& l : linien)
                    gesamt += l.Laenge;
                const double schritt = double(float(double(gesamt) / anzPos));
                for (int32_t k = 1; k < anzPos; ++k) {
                    const int32_t weg = s[size_t(k)].x - s[0].x;
                    EXPECT_GT(weg, int32_t(k * schritt) - 1) << k;
                    EXPECT_LE(weg, int32_t(k * schritt) + 51) << k;
                }
            }
    }
}

TEST_F(Abtasten, SamplesThePointsDoNotReachTakeTheLastPoint)
{
    // A step of 10 um is shorter than the 50 um between points.
    Profile(70000, 50000, 10);
    auto& h = Hals();
    ASSERT_EQ(h.AnzPos, 7000);
    const auto& s = h.Pos[0][0];
    const auto& ende = h.CPO[0]->CFB1.back().E;
    for (const size_t k : {size_t(1500), size_t(6998), size_t(6999)}) {
        EXPECT_EQ(s[k].x, ende.x) << k;
        EXPECT_EQ(s[k].y, ende.y) << k;
    }
}

TEST_F(Abtasten, AProfileWithoutLinesLeavesNothingToMill)
{
    Profile(70000, 50000, 1000);
    auto& h = Hals();
    h.CPO[1]->CVec.clear();
    h.KonturBerechnen();
    EXPECT_EQ(h.AnzPos, 0);
    h.QuerschnitteBerechnen();
    EXPECT_FALSE(h.Berechnet());
    EXPECT_TRUE(h.QPos.empty());
}

class Querschnitte : public HalsFixture {
protected:
    void SetUp() override
    {
        HalsFixture::SetUp();
        auto& h = MitKugelFraeser();
        h.AnzPos = 2;
        h.Pos[1][0] = {{1000, 5000, 0}, {2000, 6000, 0}, {3000, 5000, 0}};
        h.Pos[1][1] = {{1500, 5000, 0}, {3001, 7001, 0}, {4500, 5000, 0}};
        h.HalsLaenge = 150000;
        h.RandLinks = 20000;
        h.HalsHoehe = 20000;
        h.QuerschnitteBerechnen();
    }
};

TEST_F(Querschnitte, SectionsAlongTheNeckInSinglePrecisionSteps)
{
    auto& h = Hals();
    ASSERT_EQ(h.AnzQuer, 30);
    ASSERT_EQ(h.AnzQuerPos, 4);
    ASSERT_EQ(h.QPosX.size(), 31u);
    for (int32_t i = 0; i <= 30; ++i) {
        const bool kurz = i >= 17 && i <= 29 && i % 2 == 1;
        EXPECT_EQ(h.QPosX[size_t(i)], 20000 + 5000 * i - (kurz ? 1 : 0)) << i;
    }
    EXPECT_EQ(h.AnzAbstech, 12);
    EXPECT_EQ(ModMaschine::CFrsWkz, ModContCls::ClsWkz[4]);
    EXPECT_TRUE(h.Berechnet());
}

TEST_F(Querschnitte, EndSectionsAreTheProfilesWithLeadPoints)
{
    auto& h = Hals();
    ASSERT_EQ(h.QPos.size(), 31u);
    const std::vector<Pos3d> erst = {{-5000, 5000, 0}, {1000, 5000, 0}, {2000, 6000, 0}, {3000, 5000, 0}, {9000, 5000, 0}};
    const std::vector<Pos3d> letzt = {{-4500, 5000, 0}, {1500, 5000, 0}, {3001, 7001, 0}, {4500, 5000, 0}, {10500, 5000, 0}};
    const std::vector<Pos3d> mitte = {{-4750, 5000, 0}, {1250, 5000, 0}, {2500, 6500, 0}, {3750, 5000, 0}, {9750, 5000, 0}};
    EXPECT_EQ(h.QPos[0], erst);
    EXPECT_EQ(h.QPos[30], letzt);
    EXPECT_EQ(h.QPos[15], mitte);
}

}
}
