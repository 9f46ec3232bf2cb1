// The size test: bounds, the blank fitted to the neck, the profiles placed,
// the neck's boxes; and the tool check of the recomputation.
#include "HalsUmgebung.h"

namespace HalsTest {
namespace {

class Groesse : public HalsFixture {
protected:
    // Two profiles 40 and 56 mm wide, tool 4 of radius 3 mm bound.
    void Vorbereiten()
    {
        RadiusFraeser(4, 3000);
        auto& h = Hals();
        h.SetWkzNr(4);
        h.KonturBreite = {40000, 56000};
        h.KonturHoehe = {18000, 21000};
        h.CPO[0] = std::make_shared<ModClass::ClassPfad>();
        h.CPO[1] = std::make_shared<ModClass::ClassPfad>();
        for (auto [i, pts] : {std::pair{0, std::vector<Punkt>{{0, 0}, {20000, 18000}, {40000, 0}}},
                              std::pair{1, std::vector<Punkt>{{0, 0}, {28000, 21000}, {56000, 0}}}})
            for (const auto& q : pts) {
                auto v = std::make_shared<ModClass::ClassVector>();
                v->X = q.x;
                v->Y = q.y;
                h.CPO[size_t(i)]->CVec.push_back(v);
            }
        h.HalsLaenge = 150000;
        h.RandLinks = 20000;
        h.RandRechts = 20000;
        h.UnterlageHoehe = 5000;
        h.HalsHoehe = 25000;
    }
};

TEST_F(Groesse, DistancesAcrossTheBlank)
{
    struct Fall {
        const char* name;
        int32_t parallel;
        std::array<int32_t, 2> abstand;
        int32_t breiteVorher;
        std::array<int32_t, 2> erwartet;
        int32_t breite;
    };
    // m = MindRandY + Rad = 12 mm.
    const std::vector<Fall> faelle = {
        {"one centre line, pushed off the edge", 0, {0, 0}, 0, {20000, 12000}, 80000},
        {"one centre line, far enough", 0, {30000, 0}, 0, {30000, 22000}, 90000},
        {"a wider blank keeps its width", 0, {30000, 0}, 150000, {30000, 22000}, 150000},
        {"free distances keep their difference", 1, {5000, 9000}, 0, {12000, 16000}, 84000},
        {"free, the second pushed", 1, {20000, 2000}, 0, {30000, 12000}, 82000},
        {"free, both far enough", 1, {15000, 13000}, 0, {15000, 13000}, 81000},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Vorbereiten();
        auto& h = Hals();
        h.Parallel = f.parallel;
        h.Abstand = f.abstand;
        Prj().SetGroesseY(f.breiteVorher);
        h.GroesseTesten();
        EXPECT_EQ(h.Abstand, f.erwartet);
        EXPECT_EQ(Prj().GroesseY(), f.breite);
        // Each profile's first vertex on the base at its distance.
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(h.CPO[i]->CVec[0]->X, f.erwartet[i]);
            EXPECT_EQ(h.CPO[i]->CVec[0]->Y, 5000);
        }
        // Boxes: the neck's length, the profiles' span widened by MindRandY,
        // the milled area by Rad more.
        const auto& k = *h.CDimKontur;
        EXPECT_EQ(k.Links, 20000);
        EXPECT_EQ(k.Rechts, 170000);
        EXPECT_EQ(k.Unten, std::min(f.erwartet[0], f.erwartet[1]) - 9000);
        EXPECT_EQ(k.Oben, std::max(f.erwartet[0] + 40000, f.erwartet[1] + 56000) + 9000);
        EXPECT_EQ(h.CDimFrsBahn->Links, k.Links - 3000);
        EXPECT_EQ(h.CDimFrsBahn->Oben, k.Oben + 3000);
        EXPECT_EQ(h.CDimFrsPfad->Unten, k.Unten);
    }
}

TEST_F(Groesse, BoundsOfTheNeckAndTheBlank)
{
    Vorbereiten();
    auto& h = Hals();
    h.UnterlageHoehe = 2000;
    h.HalsHoehe = 10000;
    h.HalsLaenge = 5000;
    h.RandLinks = -3000;
    h.RandRechts = 4000;
    Prj().SetGroesseX(500000);
    h.GroesseTesten();
    EXPECT_EQ(h.UnterlageHoehe, 3010);
    EXPECT_EQ(h.HalsHoehe, 21000);
    EXPECT_EQ(Prj().GroesseZ, 24010);
    EXPECT_EQ(h.HalsLaenge, 6000);
    EXPECT_EQ(h.RandLinks, 0);
    EXPECT_EQ(Prj().GroesseX(), 10000) << "the blank's length follows the neck, also when it was longer";
    EXPECT_EQ(h.MaxKonturBreite, 56000);
    EXPECT_EQ(h.MaxKonturHoehe, 21000);
}

TEST_F(Groesse, ResolutionFeedAndToolDefaults)
{
    struct Fall {
        int32_t rad, afl, vos, abstechen, schlicht;
        int32_t afl2, vos2, abstechen2, schlicht2;
        bool wkzGeaendert;
    };
    const std::vector<Fall> faelle = {
        {3000, 150, 10, 2000, 500, 200, 20, 2000, 500, false},
        {3000, 5000, 250, 50, 2000, 3000, 200, 100, 1500, true},
        {3000, 1000, 100, 200000, 99, 1000, 100, 99000, 100, true},
        {100, 300, 100, 2000, 500, 100, 100, 2000, 50, true},
        {100, 150, 100, 2000, 50, 200, 100, 2000, 100, true},
        {3000, 0, 0, 2000, 500, 200, 20, 2000, 500, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Rad " << f.rad << " Afl " << f.afl << " VoS " << f.vos);
        Vorbereiten();
        ModDiverses::WkzGeandert = false;
        RadiusFraeser(4, f.rad, f.abstechen, f.schlicht);
        auto& h = Hals();
        h.SetWkzNr(4);
        h.Aufloesung = f.afl;
        h.VorschSchlichten = f.vos;
        h.GroesseTesten();
        EXPECT_EQ(h.Aufloesung, f.afl2);
        EXPECT_EQ(h.VorschSchlichten, f.vos2);
        EXPECT_EQ(Wkz(4).VorgAbstechen, f.abstechen2);
        EXPECT_EQ(Wkz(4).VorgSchlichtXY, f.schlicht2);
        EXPECT_EQ(ModDiverses::WkzGeandert, f.wkzGeaendert);
    }
}

TEST_F(Groesse, ToolBindingFollowsTheTable)
{
    RadiusFraeser(4, 3000);
    auto& h = Hals();
    h.SetWkzNr(4);
    EXPECT_EQ(h.CWkz, ModContCls::ClsWkz[4]);
    EXPECT_EQ(h.Rad, 3000);
    EXPECT_EQ(h.MindRandY, 9000);
    for (const int32_t n : {-1, 51, 1000}) {
        h.SetWkzNr(n);
        EXPECT_EQ(h.WkzNr(), 0) << n;
        EXPECT_EQ(h.CWkz, ModContCls::ClsWkz[0]);
    }
}

TEST_F(Groesse, RecomputationRefusesAToolThatIsNotABallCutter)
{
    for (const int32_t sprache : {0, 1}) {
        mMeldungen.clear();
        ModContCls::Cfg.Spr = sprache;
        Vorbereiten();
        Wkz(4).SetWkzTyp(1);
        auto& h = Hals();
        h.HalsLaenge = 1000;
        EXPECT_FALSE(h.Berechnen());
        ASSERT_EQ(mMeldungen.size(), 1);
        EXPECT_EQ(mMeldungen[0], sprache == 0 ? QStringLiteral("Werkzeug ungeeignet !\nWähle Radius-Fräser !")
                                              : QStringLiteral("Tool unsuitable !\nChoose a radius cutter !"));
        EXPECT_EQ(h.HalsLaenge, 1000) << "nothing is bounded or recomputed";
        EXPECT_FALSE(h.Berechnet());
    }
    ModContCls::Cfg.Spr = 0;
}

}
}
