// The path's block of key:value lines in the project dictionary.
#include "PfadTestHilfe.h"

#include <QStringList>

using namespace PfadTest;
using ModClass::ClassPfad;

namespace {

// The dictionary as "key:value" lines in order, one text for readable
// failure messages.
QString Zeilen()
{
    QStringList r;
    for (const auto& [k, v] : ModDiverses::FilePrj)
        r << k + QLatin1Char(':') + v;
    return r.join(QLatin1Char('\n'));
}

QString Text(std::initializer_list<const char*> zeilen)
{
    QStringList r;
    for (const char* z : zeilen)
        r << QString::fromUtf8(z);
    return r.join(QLatin1Char('\n'));
}

}

using PfadDatei = PfadFixture;

TEST_F(PfadDatei, BlockOfAnOrdinaryPathInWritingOrder)
{
    auto p = Pfad({{0, 0}, {50000, 0}});
    p->PfadNr = 3;
    // A path that has taken over its tool: every override at the preset.
    p->WkzUebernehmen(2);
    p->SetWkzTiefe(2000);
    p->WkzVorschubProz = 80;
    p->Init();
    p->DictErstellen(QStringLiteral("P3"), true);
    EXPECT_EQ(Zeilen().toStdString(), Text({"Pfad_Anf_3:---", "P3_GNr:0", "P3_SpF:0", "P3_WNr:2", "P3_Typ:0",
                                      "P3_WTi:2000", "P3_WVP:80", "P3_VAn:1", "P3V0:0,0,0",
                                      "P3V1:50000,0,0", "P3V_End:-", "Pfad_End_3:---"}).toStdString());
}

TEST_F(PfadDatei, EveryOptionalKeyInItsPlace)
{
    auto p = Pfad({{12500, -3000, 1}});
    p->PfadNr = 0;
    p->GrpNr = 4;
    p->IstSpezFkt = 0;
    p->SetWkzNr(7);
    p->PfadTyp = 2;
    p->mWkzTiefe = 1;
    p->mWkzAbstechen = 2;
    p->mWkzSchlichtXY = 3;
    p->mWkzSchlichtZ = 4;
    p->mWkzEckeAbrunden = 5;
    p->mWkzEckeInnen = 1;
    p->mWkzNachBearb = 3;
    p->mWkzGanzSchlichtXY = 1;
    p->mWkzBuendig = 0;
    p->WkzFrsPos = -1;
    p->WkzEilTiefe = 1;
    p->WkzVorschubProz = 60;
    p->Tasche = 5;
    p->IstKeineInsel = 1;
    p->ImpFarbNr = 0;
    p->DictErstellen(QStringLiteral("GH0"), true);
    EXPECT_EQ(Zeilen().toStdString(), Text({"Pfad_Anf_0:---", "GH0_GNr:4", "GH0_SpF:0", "GH0_WNr:7", "GH0_Typ:2",
                                      "GH0_WTi:1", "GH0_WAb:2", "GH0_WSX:3", "GH0_WSZ:4", "GH0_WEA:5",
                                      "GH0_WEI:1", "GH0_WNB:3", "GH0_WGS:1", "GH0_WBu:0", "GH0_WFP:-1",
                                      "GH0_WET:1", "GH0_WVP:60", "GH0_Tas:5", "GH0_IKI:1", "GH0_IFN:0",
                                      "GH0_VAn:0", "GH0V0:12500,-3000,1", "GH0V_End:-", "Pfad_End_0:---"}).toStdString());

    ClassPfad q;
    q.DictAuslesen(QStringLiteral("GH0"));
    EXPECT_EQ(q.GrpNr, 4);
    EXPECT_EQ(q.WkzNr(), 7);
    EXPECT_EQ(q.CWkz, ModContCls::ClsWkz[7]);
    EXPECT_EQ(q.PfadTyp, 2);
    EXPECT_EQ(q.mWkzTiefe, 1);
    EXPECT_EQ(q.mWkzAbstechen, 2);
    EXPECT_EQ(q.mWkzSchlichtXY, 3);
    EXPECT_EQ(q.mWkzSchlichtZ, 4);
    EXPECT_EQ(q.mWkzEckeAbrunden, 5);
    EXPECT_EQ(q.mWkzEckeInnen, 1);
    EXPECT_EQ(q.mWkzNachBearb, 3);
    EXPECT_EQ(q.mWkzGanzSchlichtXY, 1);
    EXPECT_EQ(q.mWkzBuendig, 0);
    EXPECT_EQ(q.WkzFrsPos, -1);
    EXPECT_EQ(q.WkzEilTiefe, 1);
    EXPECT_EQ(q.WkzVorschubProz, 60);
    EXPECT_EQ(q.Tasche, 5);
    EXPECT_EQ(q.IstKeineInsel, 1);
    EXPECT_EQ(q.ImpFarbNr, 0);
    EXPECT_EQ(Punkte(q), (std::vector<Punkt>{{12500, -3000, 1}}));
}

TEST_F(PfadDatei, PathWithoutOverridesWritesOnlyTheFixedKeysAndReadsBackTheSame)
{
    auto p = Pfad({{1, 2}, {3, 4}});
    p->PfadNr = 5;
    p->WkzUebernehmen(0);
    p->DictErstellen(QStringLiteral("P5"), true);
    EXPECT_EQ(Zeilen().toStdString(), Text({"Pfad_Anf_5:---", "P5_GNr:0", "P5_SpF:0", "P5_WNr:0", "P5_Typ:0",
                                      "P5_VAn:1", "P5V0:1,2,0", "P5V1:3,4,0", "P5V_End:-",
                                      "Pfad_End_5:---"}).toStdString());
    ClassPfad q;
    q.DictAuslesen(QStringLiteral("P5"));
    for (int32_t m : {q.mWkzTiefe, q.mWkzAbstechen, q.mWkzSchlichtXY, q.mWkzSchlichtZ, q.mWkzEckeAbrunden,
                      q.mWkzEckeInnen, q.mWkzNachBearb, q.mWkzGanzSchlichtXY, q.mWkzBuendig, q.ImpFarbNr})
        EXPECT_EQ(m, -1);
    EXPECT_EQ(q.WkzFrsPos, 0);
    EXPECT_EQ(q.WkzEilTiefe, 0);
    EXPECT_EQ(q.WkzVorschubProz, 100);
    EXPECT_EQ(q.Tasche, 0);
    EXPECT_EQ(q.IstKeineInsel, 0);
    EXPECT_EQ(q.LastVec(), 1);
}

TEST_F(PfadDatei, ValuesOutsideTheWrittenRangesReadBackAsDefaults)
{
    auto p = Pfad({{0, 0}});
    p->WkzEilTiefe = -500;
    p->Tasche = -1;
    p->IstKeineInsel = -3;
    p->mWkzTiefe = -7;
    p->ImpFarbNr = -2;
    p->DictErstellen(QStringLiteral("P0"), true);
    EXPECT_FALSE(ModDiverses::FilePrj.contains("P0_WET"));
    EXPECT_FALSE(ModDiverses::FilePrj.contains("P0_WTi"));
    ClassPfad q;
    q.DictAuslesen(QStringLiteral("P0"));
    EXPECT_EQ(q.WkzEilTiefe, 0);
    EXPECT_EQ(q.Tasche, 0);
    EXPECT_EQ(q.IstKeineInsel, 0);
    EXPECT_EQ(q.mWkzTiefe, -1);
    EXPECT_EQ(q.ImpFarbNr, -1);
}

TEST_F(PfadDatei, WithoutVerticesTheCountIsMinusOneAndNoLineFollows)
{
    auto p = Pfad({{0, 0}, {10, 10}});
    p->IstSpezFkt = 1;
    p->PfadNr = 2;
    p->DictErstellen(QStringLiteral("P2"), false);
    EXPECT_EQ(ModDiverses::FilePrj.value("P2_VAn"), "-1");
    EXPECT_FALSE(ModDiverses::FilePrj.contains("P2V0"));
    EXPECT_FALSE(ModDiverses::FilePrj.contains("P2V_End"));
    EXPECT_TRUE(Zeilen().endsWith("P2_VAn:-1\nPfad_End_2:---"));
    ClassPfad q;
    q.DictAuslesen(QStringLiteral("P2"));
    EXPECT_EQ(q.LastVec(), -1);
    EXPECT_EQ(q.IstSpezFkt, 1);
}

TEST_F(PfadDatei, PathWithNoVertexStillWritesTheEndMarker)
{
    ClassPfad p;
    p.DictErstellen(QStringLiteral("P0"), true);
    EXPECT_EQ(ModDiverses::FilePrj.value("P0_VAn"), "-1");
    EXPECT_EQ(ModDiverses::FilePrj.value("P0V_End"), "-");
    ClassPfad q;
    q.CVec.push_back(std::make_shared<ModClass::ClassVector>());
    q.DictAuslesen(QStringLiteral("P0"));
    EXPECT_EQ(q.LastVec(), -1);
}

TEST_F(PfadDatei, BlockWithoutCountReadsOneVertex)
{
    auto& d = ModDiverses::FilePrj;
    d.set("P0_WNr", "1");
    d.set("P0V0", "5,6,0");
    d.set("P0V1", "7,8,0");
    ClassPfad q;
    q.DictAuslesen(QStringLiteral("P0"));
    EXPECT_EQ(Punkte(q), (std::vector<Punkt>{{5, 6, 0}}));
}

TEST_F(PfadDatei, MarkersKeepTheirFirstPlace)
{
    auto a = Pfad({{0, 0}});
    a->PfadNr = 0;
    a->DictErstellen(QStringLiteral("GH0"), true);
    auto b = Pfad({{1, 1}});
    b->PfadNr = 0;
    b->DictErstellen(QStringLiteral("P0"), true);
    const QStringList z = Zeilen().split(QLatin1Char('\n'));
    EXPECT_EQ(z.first(), "Pfad_Anf_0:---");
    EXPECT_EQ(z.count("Pfad_Anf_0:---"), 1);
    EXPECT_TRUE(z.contains("P0V0:1,1,0"));
}

TEST_F(PfadDatei, ProjectOfFivePathsRoundTrips)
{
    std::vector<std::shared_ptr<ClassPfad>> pfade;
    for (int32_t i = 0; i < 5; ++i) {
        auto p = Pfad({{i * 1000, -i * 1000, i % 2}, {i * 1000 + 500, 2147483647, 0}, {-2147483647 - 1, 3, 1}});
        p->PfadNr = i;
        p->SetWkzNr(i * 10);
        p->WkzFrsPos = i % 2 ? 1 : -1;
        pfade.push_back(p);
    }
    for (const auto& p : pfade)
        p->DictErstellen(QStringLiteral("P") + QString::number(p->PfadNr), true);
    for (int32_t i = 0; i < 5; ++i) {
        ClassPfad q;
        q.DictAuslesen(QStringLiteral("P") + QString::number(i));
        EXPECT_EQ(Punkte(q), Punkte(*pfade[size_t(i)])) << i;
        EXPECT_EQ(q.WkzNr(), i * 10);
        EXPECT_EQ(q.WkzFrsPos, pfade[size_t(i)]->WkzFrsPos);
    }
}

TEST_F(PfadDatei, ReadingSurvivesDamagedVertexLines)
{
    struct Fall {
        const char* name;
        std::vector<std::pair<const char*, const char*>> keys;
        std::vector<Punkt> erwartet;
    };
    const Fall faelle[] = {
        {"count beyond the lines present", {{"P0_VAn", "2147483647"}, {"P0V0", "1,2,0"}, {"P0V1", "3,4,1"}},
         {{1, 2, 0}, {3, 4, 1}}},
        {"missing middle line ends the list", {{"P0_VAn", "2"}, {"P0V0", "1,2,0"}, {"P0V2", "5,6,0"}},
         {{1, 2, 0}}},
        {"line without perforation flag", {{"P0_VAn", "0"}, {"P0V0", "1,2"}}, {{1, 2, 0}}},
        {"line with x only is skipped", {{"P0_VAn", "1"}, {"P0V0", "1"}, {"P0V1", "3,4,0"}}, {{3, 4, 0}}},
        {"empty line is skipped", {{"P0_VAn", "1"}, {"P0V0", ""}, {"P0V1", "3,4,0"}}, {{3, 4, 0}}},
        {"text instead of numbers", {{"P0_VAn", "1"}, {"P0V0", "a,b,c"}, {"P0V1", "3,4,x"}}, {{3, 4, 0}}},
        {"further fields are ignored", {{"P0_VAn", "0"}, {"P0V0", "1,2,1,9,9"}}, {{1, 2, 1}}},
        {"64-bit values are held at the 32-bit limits", {{"P0_VAn", "0"}, {"P0V0", "4294967297,-4294967297,0"}},
         {{INT32_MAX, INT32_MIN, 0}}},
        {"negative count reads no vertex", {{"P0_VAn", "-5"}, {"P0V0", "1,2,0"}}, {}},
        {"a closed square",
         {{"P0_VAn", "4"}, {"P0V0", "0,0,0"}, {"P0V1", "8,0,0"}, {"P0V2", "8,6,0"}, {"P0V3", "0,6,0"}, {"P0V4", "0,0,0"}},
         {{0, 0, 0}, {8, 0, 0}, {8, 6, 0}, {0, 6, 0}, {0, 0, 0}}},
    };
    for (const auto& f : faelle) {
        ModDiverses::FilePrj.clear();
        for (const auto& [k, v] : f.keys)
            ModDiverses::FilePrj.set(QString::fromUtf8(k), QString::fromUtf8(v));
        ClassPfad q;
        q.DictAuslesen(QStringLiteral("P0"));
        EXPECT_EQ(Punkte(q), f.erwartet) << f.name;
        // A project holds tens of thousands of paths: none keeps room for
        // vertices it does not have.
        EXPECT_EQ(q.CVec.capacity(), q.CVec.size()) << f.name;
    }
}

TEST_F(PfadDatei, StoredToolNumberOutsideTheTableReadsAsToolZero)
{
    for (const char* nr : {"51", "-1", "99999"}) {
        ModDiverses::FilePrj.clear();
        ModDiverses::FilePrj.set("P0_WNr", QString::fromUtf8(nr));
        ClassPfad q;
        q.DictAuslesen(QStringLiteral("P0"));
        EXPECT_EQ(q.WkzNr(), 0) << nr;
        EXPECT_EQ(q.CWkz, ModContCls::ClsWkz[0]) << nr;
    }
}

TEST_F(PfadDatei, ReaderBuildsNothingAndMarksNothing)
{
    auto p = Pfad({{0, 0}, {1000, 0}, {1000, 1000}, {0, 0}});
    p->Init();
    p->DictErstellen(QStringLiteral("P0"), true);
    ModDiverses::PrjGeandert = false;
    ClassPfad q;
    q.DictAuslesen(QStringLiteral("P0"));
    EXPECT_TRUE(q.CLin.empty());
    EXPECT_EQ(q.PfadTyp, 1);
    EXPECT_EQ(q.CDimKontur->Links, 2147483647);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
}

// A project just saved is taken as read from its file (the import does so):
// each of its paths must then lack what the reader's path starts without,
// whatever the path had built or marked before: its contour lines, its sense
// of rotation, a vertex's thinning lock and its inner-corner position, and
// all that its last tool-path computation found and derived.
TEST_F(PfadDatei, PathTakenAsReadLacksWhatTheReadPathLacks)
{
    auto& w = *ModContCls::ClsWkz[1];
    w.SetWkzTyp(1);
    w.Radius = 500;
    ModClass::ClassPrj prj;
    auto p = prj.AddPfad();
    EckenAnhaengen(*p, {{0, 0}, {10000, 0}, {10000, 10000}, {0, 0}});
    p->WkzUebernehmen(1);
    p->WkzFrsPos = 0;
    p->Init();
    p->BerechneFrsBahn();
    ModClass::ClassPfad::KonturSchnitt schnitt;
    p->KonturSchnittErmitteln(schnitt);
    ASSERT_FALSE(schnitt.Links.empty()) << "a tool on the contour has its cut";
    ASSERT_FALSE(p->CLin.empty());
    ASSERT_NE(p->FrsRichtung, 0);
    p->CVec[1]->AuflSperre = 1;
    p->CVec[2]->InnenEckePos = std::make_shared<ModClass::ClassPos>();
    p->Letzte.WkzZuGross = true;
    (void)p->FerneKanteGemerkt();
    ASSERT_FALSE(p->Letzte == ModClass::ClassPfad::Rechenstand{});
    p->DictErstellen(QStringLiteral("P0"), true);
    // Read into a path that had a tool path, as a re-read neck is.
    ClassPfad gelesen;
    gelesen.Letzte.WkzZuGross = true;
    gelesen.DictAuslesen(QStringLiteral("P0"));

    prj.WieGelesen();
    EXPECT_EQ(p->CLin, gelesen.CLin);
    EXPECT_EQ(p->LastLin, gelesen.LastLin);
    EXPECT_EQ(p->FrsRichtung, gelesen.FrsRichtung);
    EXPECT_EQ(p->PfadTyp, gelesen.PfadTyp);
    // Whatever the last computation left, field by field as the record
    // compares them.
    EXPECT_TRUE(gelesen.Letzte == ModClass::ClassPfad::Rechenstand{});
    EXPECT_TRUE(p->Letzte == gelesen.Letzte);
    ASSERT_EQ(p->CVec.size(), gelesen.CVec.size());
    for (size_t i = 0; i < p->CVec.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p->CVec[i]->AuflSperre, gelesen.CVec[i]->AuflSperre);
        EXPECT_EQ(p->CVec[i]->InnenEckePos, gelesen.CVec[i]->InnenEckePos);
        EXPECT_EQ(p->CVec[i]->X, gelesen.CVec[i]->X);
    }
    // Drawn before its next computation, the path shows no cut of the old
    // one, as the read path shows none.
    p->Init();
    p->KonturSchnittErmitteln(schnitt);
    EXPECT_TRUE(schnitt.Links.empty());
    EXPECT_TRUE(schnitt.Rundungen.empty());
}
