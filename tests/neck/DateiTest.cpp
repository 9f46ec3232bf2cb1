// The neck's block in the project file: where it stands, what it holds, and
// reading it back.
#include "HalsUmgebung.h"

namespace HalsTest {
namespace {

class Datei : public HalsFixture {
protected:
    void Umgewandelt()
    {
        BeispielProfile();
        ASSERT_TRUE(Hals().PrjUmwandeln());
        auto& h = Hals();
        h.Parallel = 1;
        h.Abstand = {15000, 14000};
        h.Aufloesung = 800;
        h.VorschSchlichten = 140;
        h.AnzeigeSchliSchr = 1;
        h.AnzeigeLinksRechts = 1;
        ASSERT_TRUE(h.Berechnen());
    }
    // Writes the project, then reads it into a new project and a new neck.
    void Zurueck()
    {
        Prj().DictErstellen();
        const auto datei = ModDiverses::FilePrj;
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
        mAlt = mHals;
        mHals = std::make_shared<ModClass::ClassGitarrenHals>();
        ModClass::GitarrenHalsEinrichten(mHals);
        ModDiverses::FilePrj = datei;
        Prj().DictAuslesen();
    }
    std::shared_ptr<ModClass::ClassGitarrenHals> mAlt;
};

TEST_F(Datei, BlockFollowsTheNeckGroupsEndKey)
{
    Umgewandelt();
    Prj().DictErstellen();
    QStringList keys;
    for (const auto& e : ModDiverses::FilePrj.entries())
        keys << e.first;
    const qsizetype anf = keys.indexOf(QStringLiteral("GitHals_Anf"));
    ASSERT_GT(anf, 0);
    EXPECT_EQ(keys[anf - 1], QStringLiteral("Grp_End_0"));
    const QStringList gh = {"GH_WNr", "GH_MKB", "GH_MKH", "GH_KB0", "GH_KB1", "GH_KH0", "GH_KH1",
                            "GH_HHo", "GH_HLa", "GH_Ab0", "GH_Ab1", "GH_RLi", "GH_RRe", "GH_Par",
                            "GH_ULH", "GH_Afl", "GH_VoS", "GH_MBP", "GH_MHP", "GH_ASS", "GH_ALR",
                            "GH_Pfad_Anf", "P_Anz", "Pfad_Anf_0", "GH0_GNr"};
    EXPECT_EQ(keys.mid(anf + 1, gh.size()), gh);
    // The profiles' vertices, then the frame's end.
    const qsizetype ende = keys.indexOf(QStringLiteral("GitHals_End"));
    ASSERT_GT(ende, anf);
    EXPECT_EQ(keys[ende - 1], QStringLiteral("GH_Pfad_End"));
    EXPECT_EQ(keys[ende - 2], QStringLiteral("Pfad_End_1"));
    EXPECT_EQ(keys[ende - 3], QStringLiteral("GH1V_End"));
    EXPECT_TRUE(keys.contains(QStringLiteral("GH0V4")));
    // The project's path section sets "P_Anz" again: its value is the
    // project's last path index, the place stays the neck's.
    EXPECT_EQ(ModDiverses::FilePrj.value(QStringLiteral("P_Anz")), QStringLiteral("0"));
    EXPECT_EQ(ModDiverses::FilePrj.value(QStringLiteral("GH_VoS")), QStringLiteral("140"));
}

TEST_F(Datei, WithoutANeckGroupNoBlock)
{
    RadiusFraeser(4, 3000);
    Pfad(4, {{0, 0}, {20000, 8000}, {40000, 0}});
    Prj().DictErstellen();
    for (const auto& e : ModDiverses::FilePrj.entries())
        EXPECT_FALSE(e.first.startsWith(QStringLiteral("GH")) || e.first.startsWith(QStringLiteral("GitHals")))
            << e.first.toStdString();
}

TEST_F(Datei, RoundTripReproducesTheNeck)
{
    Umgewandelt();
    Zurueck();
    const auto& a = *mAlt;
    auto& b = Hals();
    EXPECT_EQ(b.WkzNr(), a.WkzNr());
    EXPECT_EQ(b.Rad, 3000);
    EXPECT_EQ(b.MaxKonturBreite, a.MaxKonturBreite);
    EXPECT_EQ(b.MaxKonturHoehe, a.MaxKonturHoehe);
    EXPECT_EQ(b.KonturBreite, a.KonturBreite);
    EXPECT_EQ(b.KonturHoehe, a.KonturHoehe);
    EXPECT_EQ(b.HalsHoehe, a.HalsHoehe);
    EXPECT_EQ(b.HalsLaenge, a.HalsLaenge);
    EXPECT_EQ(b.Abstand, a.Abstand);
    EXPECT_EQ(b.RandLinks, a.RandLinks);
    EXPECT_EQ(b.RandRechts, a.RandRechts);
    EXPECT_EQ(b.Parallel, 1);
    EXPECT_EQ(b.UnterlageHoehe, a.UnterlageHoehe);
    EXPECT_EQ(b.Aufloesung, 800);
    EXPECT_EQ(b.VorschSchlichten, 140);
    EXPECT_EQ(b.MaxBreitePfad, a.MaxBreitePfad);
    EXPECT_EQ(b.MaxHoehePfad, a.MaxHoehePfad);
    EXPECT_EQ(b.AnzeigeSchliSchr, 1);
    EXPECT_EQ(b.AnzeigeLinksRechts, 1);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Ecken(*b.CPO[i]), Ecken(*a.CPO[i])) << i;
        EXPECT_EQ(b.CPO[i]->IstSpezFkt, 3);
    }
    // The loader's recomputation gives the same samples and sections.
    ASSERT_EQ(Prj().HatSpezFkt, 3);
    ASSERT_TRUE(b.Berechnen());
    EXPECT_EQ(b.AnzPos, a.AnzPos);
    EXPECT_EQ(b.Pos, a.Pos);
    EXPECT_EQ(b.QPos, a.QPos);
    EXPECT_EQ(b.QPosX, a.QPosX);
    ASSERT_TRUE(b.CPGH);
    EXPECT_EQ(b.CPGH->IstSpezFkt, 3);
    EXPECT_EQ(b.CPGH, Prj().ClsPfad[0]);
}

TEST_F(Datei, MissingKeysTakeTheirDefaults)
{
    Umgewandelt();
    Prj().DictErstellen();
    for (const char* k : {"GH_HLa", "GH_RLi", "GH_RRe", "GH_Afl", "GH_VoS"}) {
        auto rest = ModDiverses::FilePrj;
        ModDiverses::FilePrj.clear();
        for (const auto& e : rest.entries())
            if (e.first != QLatin1String(k))
                ModDiverses::FilePrj.set(e.first, e.second);
    }
    Hals().DictAuslesen();
    EXPECT_EQ(Hals().HalsLaenge, 100000);
    EXPECT_EQ(Hals().RandLinks, 10000);
    EXPECT_EQ(Hals().RandRechts, 10000);
    ASSERT_TRUE(Hals().Berechnen());
    EXPECT_EQ(Hals().Aufloesung, 200);
    EXPECT_EQ(Hals().VorschSchlichten, 20);
}

TEST_F(Datei, AToolNumberOutsideTheTableBindsToolZero)
{
    Umgewandelt();
    Prj().DictErstellen();
    ModDiverses::FilePrj.set(QStringLiteral("GH_WNr"), QStringLiteral("77"));
    Hals().DictAuslesen();
    EXPECT_EQ(Hals().WkzNr(), 0);
    mMeldungen.clear();
    EXPECT_FALSE(Hals().Berechnen());
    EXPECT_EQ(mMeldungen.size(), 1);
}

}
}
