// Turning two drawn profiles into a neck: refusals leave the project as it
// was, acceptance normalises the profiles and sets the start dimensions.
#include "HalsUmgebung.h"

namespace HalsTest {
namespace {

class Umwandeln : public HalsFixture {
protected:
    void SetUp() override
    {
        HalsFixture::SetUp();
        // The start dimensions without the page's recomputation.
        ModClass::PrjSeiten.GHDatenAnzeigen = [this](bool f) { mAnzeigen.push_back(f); };
    }
    std::vector<bool> mAnzeigen;
};

struct Form {
    const char* name;
    std::vector<Punkt> a;
    int32_t typA;
    bool angenommen;
};

TEST_F(Umwandeln, ShapeTestsRefuseWithoutChangingTheProject)
{
    const std::vector<Punkt> gut = {{0, 0}, {20000, 8000}, {40000, 0}};
    const std::vector<Form> faelle = {
        {"three vertices", gut, 0, true},
        {"closed", gut, 1, false},
        {"two vertices", {{0, 0}, {40000, 0}}, 0, false},
        {"ends 10 apart", {{0, 0}, {20000, 8000}, {40000, 10}}, 0, true},
        {"ends 11 apart", {{0, 0}, {20000, 8000}, {40000, 11}}, 0, false},
        {"drawn right to left", {{40000, 0}, {20000, 8000}, {0, 0}}, 0, true},
        {"vertical step", {{0, 0}, {0, 5000}, {20000, 8000}, {40000, 5000}, {40000, 0}}, 0, true},
        {"x steps back", {{0, 0}, {20000, 8000}, {19999, 9000}, {40000, 0}}, 0, false},
        {"x steps forward in a right-to-left path", {{40000, 0}, {20000, 8000}, {20001, 9000}, {0, 0}}, 0,
         false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Zuruecksetzen();
        HalsFixture::SetUp();
        ModClass::PrjSeiten.GHDatenAnzeigen = [](bool) {};
        RadiusFraeser(4, 3000);
        auto a = Pfad(4, f.a, f.typA);
        auto b = Pfad(4, {{0, 0}, {30000, 9000}, {60000, 0}});
        const auto vorher = Ecken(*a);
        const int32_t gy = Prj().GroesseY();
        EXPECT_EQ(Hals().PrjUmwandeln(), f.angenommen);
        if (!f.angenommen) {
            ASSERT_EQ(Prj().ClsPfad.size(), 2u);
            EXPECT_EQ(Prj().ClsPfad[0], a);
            EXPECT_EQ(Ecken(*a), vorher);
            EXPECT_EQ(Prj().HatSpezFkt, 0);
            EXPECT_EQ(Prj().GroesseY(), gy);
            EXPECT_EQ(a->IstSpezFkt, 0);
            EXPECT_FALSE(ModDiverses::PrjGeandert);
            continue;
        }
        // The narrower profile is profile 0: with its ends at height 0 and
        // x rising from the first vertex.
        ASSERT_EQ(Hals().CPO[0], a);
        const auto e = Ecken(*a);
        EXPECT_EQ(e.front().y, 0);
        EXPECT_EQ(e.back().y, 0);
        for (size_t k = 0; k + 1 < e.size(); ++k)
            EXPECT_LE(e[k].x, e[k + 1].x);
        EXPECT_EQ(Hals().KonturBreite[0], 40000);
    }
}

TEST_F(Umwandeln, WorkedExampleSetsTheStartDimensions)
{
    BeispielProfile();
    auto breit = Prj().ClsPfad[0];
    auto schmal = Prj().ClsPfad[1];
    ASSERT_TRUE(Hals().PrjUmwandeln());
    EXPECT_TRUE(mMeldungen.isEmpty()) << "the first contour's ball cutter is taken without a question";

    // The wider profile came first: the two changed places.
    EXPECT_EQ(Hals().CPO[0], schmal);
    EXPECT_EQ(Hals().CPO[1], breit);
    EXPECT_EQ(schmal->PfadNr, 0);
    EXPECT_EQ(breit->PfadNr, 1);
    EXPECT_EQ(Hals().KonturBreite, (std::array<int32_t, 2>{40000, 56000}));
    EXPECT_EQ(Hals().KonturHoehe, (std::array<int32_t, 2>{13000, 21000}));
    EXPECT_EQ(Hals().MaxBreitePfad, 1);
    EXPECT_EQ(Hals().MaxHoehePfad, 1);
    // The profile drawn 5 mm up has its ends brought to 0.
    EXPECT_EQ(Ecken(*schmal).front(), (Punkt{100000, 0}));
    EXPECT_EQ(Ecken(*schmal)[2], (Punkt{120000, 13000}));

    EXPECT_EQ(Hals().WkzNr(), 4);
    EXPECT_EQ(Hals().Rad, 3000);
    EXPECT_EQ(Hals().MindRandY, 9000);
    EXPECT_EQ(Hals().MaxKonturHoehe, 21000);
    EXPECT_EQ(Hals().HalsHoehe, 21000);
    EXPECT_EQ(Hals().UnterlageHoehe, 3000);
    EXPECT_EQ(Prj().GroesseY(), 74000);
    EXPECT_EQ(Hals().RandLinks, 20000);
    EXPECT_EQ(Hals().HalsLaenge, 168000);
    EXPECT_EQ(Hals().RandRechts, 20000);
    EXPECT_EQ(Prj().GroesseX(), 208000);
    EXPECT_EQ(Prj().GroesseZ, 27000);

    // One empty neck path in the project; group 0 is the neck's group.
    ASSERT_EQ(Prj().ClsPfad.size(), 1u);
    EXPECT_EQ(Hals().CPGH, Prj().ClsPfad[0]);
    EXPECT_EQ(Hals().CPGH->IstSpezFkt, 3);
    EXPECT_EQ(Hals().CPGH->WkzNr(), 4);
    EXPECT_TRUE(Hals().CPGH->CVec.empty());
    for (const auto& p : Hals().CPO) {
        EXPECT_EQ(p->IstSpezFkt, 3);
        EXPECT_EQ(p->GrpNr, 0);
        EXPECT_EQ(p->WkzNr(), 4);
        EXPECT_EQ(p->WkzFrsPos, -1);
    }
    EXPECT_EQ(ModContCls::CAktGrp, Prj().ClsGrp[0]);
    EXPECT_EQ(Prj().ClsGrp[0]->IstSpezFkt, 3);
    EXPECT_EQ(Prj().ClsGrp[0]->WkzNr, 4);
    EXPECT_EQ(Prj().HatSpezFkt, 3);
    EXPECT_EQ(mAnzeigen, std::vector<bool>{true});
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

TEST_F(Umwandeln, AsksForEachBallCutterUntilOneIsTaken)
{
    Wkz(2).SetWkzTyp(1);
    Wkz(2).Radius = 2000;
    RadiusFraeser(5, 2000);
    RadiusFraeser(7, 4000);
    Pfad(2, {{0, 0}, {20000, 8000}, {40000, 0}});
    Pfad(2, {{0, 0}, {30000, 9000}, {60000, 0}});
    mAntworten = {false, true};
    ASSERT_TRUE(Hals().PrjUmwandeln());
    ASSERT_EQ(mMeldungen.size(), 2);
    EXPECT_EQ(mMeldungen[0], QStringLiteral("Werkzeug [") + Wkz(5).Name() + QStringLiteral("] übernehmen ?"));
    EXPECT_EQ(mMeldungen[1], QStringLiteral("Werkzeug [") + Wkz(7).Name() + QStringLiteral("] übernehmen ?"));
    EXPECT_EQ(Hals().WkzNr(), 7);
    EXPECT_EQ(Hals().Rad, 4000);
    EXPECT_EQ(Hals().CPO[1]->WkzNr(), 7);
}

TEST_F(Umwandeln, WithoutABallCutterTheProjectStaysAsItWas)
{
    for (const bool keiner : {true, false}) {
        SCOPED_TRACE(keiner ? "none in the table" : "every one declined");
        Zuruecksetzen();
        HalsFixture::SetUp();
        mMeldungen.clear();
        if (!keiner)
            RadiusFraeser(9, 3000);
        mAntworten = {false};
        auto a = Pfad(0, {{40000, 0}, {20000, 8000}, {0, 0}});
        Pfad(0, {{0, 0}, {30000, 9000}, {60000, 0}});
        EXPECT_FALSE(Hals().PrjUmwandeln());
        ASSERT_EQ(mMeldungen.size(), keiner ? 1 : 2) << mMeldungen.join(QStringLiteral(" / ")).toStdString();
        EXPECT_EQ(mMeldungen.back(), QStringLiteral("Kein Radiusfräser vorhanden !"));
        // Not even the reversal of the right-to-left contour remains.
        EXPECT_EQ(Ecken(*a).front(), (Punkt{40000, 0}));
        EXPECT_EQ(Prj().ClsPfad.size(), 2u);
        EXPECT_EQ(Prj().HatSpezFkt, 0);
        EXPECT_EQ(Hals().WkzNr(), 0);
    }
}

TEST_F(Umwandeln, DippingProfileKeepsItsNegativeHeights)
{
    RadiusFraeser(4, 3000);
    auto a = Pfad(4, {{0, 2000}, {20000, -3000}, {40000, 2000}});
    Pfad(4, {{0, 0}, {30000, 9000}, {60000, 0}});
    ASSERT_TRUE(Hals().PrjUmwandeln());
    EXPECT_EQ(Ecken(*a)[1].y, -5000);
    EXPECT_EQ(Hals().KonturHoehe[0], 0);
}

TEST_F(Umwandeln, SwapTwiceRestoresAndSearchKeepsThePath)
{
    BeispielProfile();
    ASSERT_TRUE(Hals().PrjUmwandeln());
    auto& h = Hals();
    h.Abstand = {1000, 2000};
    const auto cpo = h.CPO;
    const auto kb = h.KonturBreite, kh = h.KonturHoehe, ab = h.Abstand;
    const int32_t mbp = h.MaxBreitePfad, mhp = h.MaxHoehePfad;
    h.SeitenTauschen();
    EXPECT_EQ(h.CPO[0], cpo[1]);
    EXPECT_EQ(h.CPO[0]->PfadNr, 0);
    EXPECT_EQ(h.Abstand, (std::array<int32_t, 2>{2000, 1000}));
    EXPECT_NE(h.MaxBreitePfad, mbp);
    h.SeitenTauschen();
    EXPECT_EQ(h.CPO, cpo);
    EXPECT_EQ(h.KonturBreite, kb);
    EXPECT_EQ(h.KonturHoehe, kh);
    EXPECT_EQ(h.Abstand, ab);
    EXPECT_EQ(h.MaxBreitePfad, mbp);
    EXPECT_EQ(h.MaxHoehePfad, mhp);

    const auto gh = h.CPGH;
    Prj().ClsPfad[0]->IstSpezFkt = 0;
    h.PfadSuchen();
    EXPECT_EQ(h.CPGH, gh);
}

}
}
