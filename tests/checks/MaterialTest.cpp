// The material checks: the material on the machine's travel, its height, the
// perforation depth, and the groups and texts on the material.
#include "PruefFixture.h"

#include "common/TextKanten.h"
#include "model/PfadTestHilfe.h"
#include "text/ClassFont.h"
#include "text/ClassText.h"
#include "text/FontTestHilfe.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>

using namespace PruefTest;
using ModClass::ClassPrj;

namespace {

const QString KeineHoehe = E("H1 B0", "", QStringLiteral("Keine Projekt-Höhe !"));
const QString ZuTief = E("H1 B1 P1", "", QStringLiteral("Perforation zu tief !"));

// The entries of an axis whose material alone is longer than the travel,
// naming both lengths.
QStringList Ausserhalb(const QString& achse, const QString& mat, const QString& weg)
{
    return {E("H5 M0", "", QStringLiteral("Material außerhalb Verfahrweg  ") + achse),
            E("H5 M0", "", QStringLiteral("   Material ") + mat + QStringLiteral(" > Verfahrweg ") + weg),
            E("H1 B0", "", QStringLiteral("   > [Bearbeiten][Projekt] : Prj-Größe")),
            E("H2 N0", "", QStringLiteral("   > [Nutzen][Einteilen] : Mat-Größe / Ränder / Nutzen")), Leer};
}

// The entries of an axis whose material would fit the travel, only not from
// its position: they lead to the position's field on the milling menu.
QStringList Position(const QString& achse, const QString& pos, const QString& ende, const QString& weg)
{
    return {E("H3", "", QStringLiteral("Material-Position ") + achse + u' ' + pos + QStringLiteral(" : Material bis ")
                            + ende + QStringLiteral(" > Verfahrweg ") + weg),
            Leer};
}

// The field states of Teste_Material: per axis whether the material fits
// (and for a misfit the colour of the position field), then height and
// perforation.
TestFelderStruct MatFelder(std::array<enFeldFarbe, 2> passt, std::array<enFeldFarbe, 2> pos, enFeldFarbe hoehe,
                           enFeldFarbe perfor)
{
    TestFelderStruct f;
    for (size_t a = 0; a < 2; ++a) {
        const bool ok = passt[a] == W;
        f.PrjGroesse[a] = passt[a];
        f.GesMat[a] = passt[a];
        f.NutzFelder[a] = ok ? W : U;
        f.TesteNutzen[a] = !ok;
        f.MatPos[a] = pos[a];
    }
    f.PrjGroesse[2] = hoehe;
    f.PerforTiefe = perfor;
    return f;
}

}

class Material : public PruefFixture {};

TEST_F(Material, TravelHeightAndPerforation)
{
    struct Fall {
        const char* name;
        std::array<int32_t, 2> matPos, gesMat;
        int32_t hoehe, perfor;
        QStringList liste;
        bool ok;
        std::array<int32_t, 2> matPosNach;
        TestFelderStruct felder;
        bool geaendert; // the project counts as changed afterwards
    };
    const Fall faelle[] = {
        {"fits", {0, 0}, {100000, 50000}, 10000, 0, {}, true, {0, 0}, MatFelder({W, W}, {W, W}, W, W), false},
        {"edge equal to the travel fits", {300000, 250000}, {100000, 50000}, 10000, 0, {}, true, {300000, 250000},
         MatFelder({W, W}, {W, W}, W, W), false},
        {"a position the material no longer fits from stays and is a finding", {300000, 0}, {200000, 50000}, 10000,
         0, Position("X", "300.00", "500.00", "400.00"), false, {300000, 0}, MatFelder({W, W}, {G, W}, W, W), false},
        {"one micrometre beyond from a position", {0, 250001}, {100000, 50000}, 10000, 0,
         Position("Y", "250.00", "300.00", "300.00"), false, {0, 250001}, MatFelder({W, W}, {W, G}, W, W), false},
        {"too large from position 0", {0, 0}, {500000, 50000}, 10000, 0, Ausserhalb("X", "500.00", "400.00"), false,
         {0, 0}, MatFelder({G, W}, {W, W}, W, W), false},
        {"too large wherever it lies: the position is not what mends it", {50000, 0}, {500000, 50000}, 10000, 0,
         Ausserhalb("X", "500.00", "400.00"), false, {50000, 0}, MatFelder({G, W}, {W, W}, W, W), false},
        {"negative position ending inside", {-50000, 0}, {420000, 50000}, 10000, 0, {}, true, {-50000, 0},
         MatFelder({W, W}, {W, W}, W, W), false},
        {"negative position ending outside", {-10000, 0}, {420000, 50000}, 10000, 0,
         Ausserhalb("X", "420.00", "400.00"), false, {-10000, 0}, MatFelder({G, W}, {W, W}, W, W), false},
        {"both axes, X first", {0, 0}, {500000, 300001}, 10000, 0,
         Ausserhalb("X", "500.00", "400.00") + Ausserhalb("Y", "300.00", "300.00"), false, {0, 0},
         MatFelder({G, G}, {W, W}, W, W), false},
        {"sums that wrap in 32 bit still do not fit", {2000000000, 0}, {2000000000, 50000}, 10000, 0,
         Ausserhalb("X", "2000000.00", "400.00"), false, {2000000000, 0}, MatFelder({G, W}, {W, W}, W, W), false},
        {"no height, perforation then passes", {0, 0}, {100000, 50000}, 0, 5000, {KeineHoehe}, false, {0, 0},
         MatFelder({W, W}, {W, W}, G, W), false},
        {"perforation as deep as the material", {0, 0}, {100000, 50000}, 5000, 5000, {ZuTief}, false, {0, 0},
         MatFelder({W, W}, {W, W}, W, G), false},
        {"perforation deeper than the material", {0, 0}, {100000, 50000}, 5000, 7000, {ZuTief}, false, {0, 0},
         MatFelder({W, W}, {W, W}, W, G), false},
        {"perforation one micrometre above the bottom", {0, 0}, {100000, 50000}, 5000, 4999, {}, true, {0, 0},
         MatFelder({W, W}, {W, W}, W, W), false},
        {"everything at once, in order", {0, 100000}, {500000, 250000}, 0, 0,
         Ausserhalb("X", "500.00", "400.00") + Position("Y", "100.00", "350.00", "300.00") + QStringList{KeineHoehe},
         false, {0, 100000}, MatFelder({G, W}, {W, G}, G, W), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModEingabe::Fehler.clear();
        Prj().TestFelder = {};
        ModDiverses::PrjGeandert = false;
        Prj().MatPos = f.matPos;
        Prj().GesMat = f.gesMat;
        Prj().GroesseZ = f.hoehe;
        Prj().PerforTiefe = f.perfor;
        EXPECT_EQ(Prj().Teste_Material(), f.ok);
        EXPECT_EQ(Liste(), f.liste);
        EXPECT_EQ(Prj().MatPos, f.matPosNach);
        EXPECT_TRUE(Felder() == f.felder);
        EXPECT_EQ(bool(ModDiverses::PrjGeandert), f.geaendert);
    }
}

TEST_F(Material, ASheetLongerThanTheTravelMarksTheSheetNotThePosition)
{
    // No position can mend a sheet longer than the travel: its field turns
    // yellow and the nesting page tests that axis's layout; the position
    // stays where it was, its field white.
    Prj().MatPos = {150000, 0};
    Prj().GesMat = {450000, 50000};
    EXPECT_FALSE(Prj().Teste_Material());
    EXPECT_EQ(Prj().MatPos[0], 150000);
    EXPECT_EQ(Felder().MatPos[0], W);
    EXPECT_EQ(Felder().GesMat[0], G);
    EXPECT_TRUE(Felder().TesteNutzen[0]);
    EXPECT_FALSE(Felder().TesteNutzen[1]);
}

TEST_F(Material, AFretBoardLongerThanTheTravelLeadsToItsFretList)
{
    Prj().HatSpezFkt = 1;
    Prj().GesMat = {410000, 50000};
    EXPECT_FALSE(Prj().Teste_Material());
    QStringList soll = Ausserhalb("X", "410.00", "400.00");
    soll.insert(2, E("H6", "", QStringLiteral("   > Bundliste : Anzahl Bünde / Mensur")));
    EXPECT_EQ(Liste(), soll);
}

TEST_F(Material, WithAMagazineTheXTravelIsTheChangersLimit)
{
    Ww().Typ = 1;
    Ww().PosMaxWegXY = 150000;
    Prj().GesMat = {160000, 50000};
    EXPECT_FALSE(Prj().Teste_Material());
    EXPECT_EQ(Liste(), Ausserhalb("X", "160.00", "150.00"));
}

TEST_F(Material, WithoutAMachineOnlyHeightAndPerforationAreTested)
{
    ModContCls::CMas.reset();
    Prj().MatPos = {900000, 900000};
    Prj().GesMat = {900000, 900000};
    Prj().GroesseZ = 0;
    EXPECT_FALSE(Prj().Teste_Material());
    EXPECT_EQ(Liste(), QStringList{KeineHoehe});
    EXPECT_EQ(Prj().MatPos, (std::array<int32_t, 2>{900000, 900000}));
    EXPECT_TRUE(Felder() == MatFelder({W, W}, {W, W}, G, W));
}

TEST_F(Material, EnglishTexts)
{
    Sprache(1);
    Prj().MatPos = {0, 200000};
    Prj().GesMat = {100000, 150000};
    Prj().GroesseZ = 0;
    EXPECT_FALSE(Prj().Teste_Material());
    EXPECT_EQ(Liste(), (QStringList{E("H3", "", "Material position Y 200.00 : material up to 350.00 > travel 300.00"),
                                    Leer, E("H1 B0", "", "No project height !")}));
    ModEingabe::Fehler.clear();
    Prj().MatPos = {0, 0};
    Prj().GesMat = {100000, 350000};
    Prj().GroesseZ = 3000;
    Prj().PerforTiefe = 3000;
    EXPECT_FALSE(Prj().Teste_Material());
    EXPECT_EQ(Liste(), (QStringList{E("H5 M0", "", "Material outside travel range  Y"),
                                    E("H5 M0", "", "   Material 350.00 > travel 300.00"),
                                    E("H1 B0", "", "   > [Edit][Project] : Project size"),
                                    E("H2 N0", "", "   > [Part][Define] : Material size / Borders / Part"), Leer,
                                    E("H1 B1 P1", "", "Perforation too deep !")}));
}

// ---- groups and texts on the material ----

class AufMaterial : public PruefFixture {};

TEST_F(AufMaterial, GroupsAndTextsAgainstTheMaterialArea)
{
    const QString kopfGrp = Kopf(QStringLiteral("--- Projekt/Gruppe außerhalb Material ---"));
    const QString kopfText = Kopf(QStringLiteral("--- Text außerhalb Material ---"));
    const QString grund = E("H1 B0", "G0", QStringLiteral("Materialgröße oder Rand"));
    // The project is 100 x 50 mm. Group 0 is the project's base group.
    struct Fall {
        const char* name;
        int32_t randTyp;
        std::function<void(ClassPrj&)> aufbau;
        QStringList liste;
        bool ok;
    };
    // A path cut with a cutter in group `g`, whose boxes the check reads of
    // the group.
    auto geschnitten = [](ClassPrj& p, int32_t g) -> ModClass::ClassPfad& {
        auto pfad = p.AddPfad();
        pfad->GrpNr = g;
        pfad->SetWkzNr(1);
        return *pfad;
    };
    auto basis = [&](ClassPrj& p) -> ModClass::ClassPfad& {
        for (const auto& pfad : p.ClsPfad)
            if (pfad->GrpNr == 0)
                return *pfad;
        return geschnitten(p, 0);
    };
    auto grp = [&](ClassPrj& p, const QString& name) -> ModClass::ClassPfad& {
        auto g = p.AddGruppe();
        g->GrpName = name;
        return geschnitten(p, g->GrpNr);
    };
    auto text = [](ClassPrj& p, const QString& txt) -> ModText::ClassText& {
        auto t = p.AddText();
        t->SetWkzNr(1);
        t->Txt = txt;
        return *t;
    };
    // A stroke of the text, whose boxes the check reads.
    auto strich = [](ModText::ClassText& t) -> ModClass::ClassPfad& {
        t.ClsPfad.push_back(std::make_shared<ModClass::ClassPfad>());
        t.ClsPfad.back()->SetWkzNr(t.WkzNr());
        return *t.ClsPfad.back();
    };
    const Fall faelle[] = {
        {"milled area exactly on the material", 0,
         [&](ClassPrj& p) { Box(*basis(p).CDimFrsBahn, 0, 0, 100000, 50000); }, {}, true},
        {"one micrometre right of it", 0, [&](ClassPrj& p) { Box(*basis(p).CDimFrsBahn, 0, 0, 100001, 50000); },
         {kopfGrp, grund}, false},
        {"one micrometre left of it", 0, [&](ClassPrj& p) { Box(*basis(p).CDimFrsBahn, -1, 0, 100000, 50000); },
         {kopfGrp, grund}, false},
        {"above it", 0, [&](ClassPrj& p) { Box(*basis(p).CDimFrsBahn, 0, 0, 100000, 50001); }, {kopfGrp, grund},
         false},
        {"below it", 0, [&](ClassPrj& p) { Box(*basis(p).CDimFrsBahn, 0, -1, 100000, 50000); }, {kopfGrp, grund},
         false},
        {"borders to the contour: the milled area may stick out", 1,
         [&](ClassPrj& p) {
             Box(*basis(p).CDimFrsBahn, -2000, -2000, 102000, 52000);
             Box(*basis(p).CDimKontur, 0, 0, 100000, 50000);
         },
         {}, true},
        {"borders to the milled area: it may not", 0,
         [&](ClassPrj& p) {
             Box(*basis(p).CDimFrsBahn, -2000, -2000, 102000, 52000);
             Box(*basis(p).CDimKontur, 0, 0, 100000, 50000);
         },
         {kopfGrp, grund}, false},
        {"a numbered group adds its name", 0,
         [&](ClassPrj& p) {
             grp(p, "Boden");
             grp(p, "Seite");
             Box(*grp(p, "Deckel").CDimFrsBahn, 90000, 0, 110000, 10000);
         },
         {kopfGrp, E("H1 B0", "", "Materialgröße oder Rand"), E("H1 B2", "G3", "Deckel")}, false},
        {"two groups outside share one heading", 0,
         [&](ClassPrj& p) {
             Box(*basis(p).CDimFrsBahn, -5, 0, 10, 10);
             Box(*grp(p, "Rand").CDimFrsBahn, 0, 0, 10, 60000);
         },
         {kopfGrp, grund, E("H1 B0", "", "Materialgröße oder Rand"), E("H1 B2", "G1", "Rand")}, false},
        {"fret-board, neck and text groups are not tested", 0,
         [&](ClassPrj& p) {
             for (int spez = 1; spez <= 4; ++spez) {
                 auto& s = grp(p, "Spez");
                 p.ClsGrp.back()->IstSpezFkt = spez;
                 Box(*s.CDimFrsBahn, -1000, -1000, 200000, 200000);
             }
         },
         {}, true},
        {"an empty box lies inside", 0,
         [&](ClassPrj& p) {
             basis(p).CDimFrsBahn->Init();
             text(p, "leer");
         },
         {}, true},
        {"a text outside", 0,
         [&](ClassPrj& p) {
             Box(*strich(text(p, "innen")).CDimFrsBahn, 0, 0, 100, 100);
             auto& abc = text(p, "abc");
             Box(*strich(abc).CDimFrsBahn, 0, 0, 100, 100);
             Box(*strich(abc).CDimFrsBahn, 99000, 0, 100500, 100);
         },
         {kopfText, E("H1 B0", "", "Materialgröße"), E("H1 B3 T0", "T1", "Text : abc")}, false},
        {"a text by its strokes' contour boxes", 1,
         [&](ClassPrj& p) {
             auto& s = strich(text(p, "xy"));
             Box(*s.CDimFrsBahn, 0, 0, 100, 100);
             Box(*s.CDimKontur, 0, 0, 100, 50001);
         },
         {kopfText, E("H1 B0", "", "Materialgröße"), E("H1 B3 T0", "T0", "Text : xy")}, false},
        {"with a group outside the texts are not tested", 0,
         [&](ClassPrj& p) {
             Box(*basis(p).CDimFrsBahn, 0, 0, 100001, 10);
             Box(*strich(text(p, "abc")).CDimFrsBahn, -1, 0, 100, 100);
         },
         {kopfGrp, grund}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModContCls::CPrj = std::make_shared<ClassPrj>();
        ModEingabe::Fehler.clear();
        Prj().RandTyp = f.randTyp;
        f.aufbau(Prj());
        EXPECT_EQ(Prj().Teste_PasstAufMat(), f.ok);
        EXPECT_EQ(Liste(), f.liste);
        const enFeldFarbe groesse = f.ok ? W : G;
        EXPECT_EQ(Felder().PrjGroesse[0], groesse);
        EXPECT_EQ(Felder().PrjGroesse[1], groesse);
        EXPECT_EQ(Felder().PrjGroesse[2], U);
    }
}

// "yyy gjp" 4 mm high in the stroke font, set on its base line: the
// descenders reach about 1 mm beyond the layout box. Turned to face each edge
// of the material in turn, with either border type, the text is a finding
// exactly when a point its cutter reaches (on the milled area: the strokes'
// points and the cutter's radius; on the contour: the points) lies beyond
// that edge, while its layout box stays inside.
TEST_F(AufMaterial, ATextIsJudgedByWhatItsStrokesCutAtEveryEdge)
{
    const auto font = FontTest::LadeFont(QStringLiteral("Standard"));
    ASSERT_TRUE(font);
    const auto alteFonts = ModContCls::ClsFont;
    ModContCls::ClsFont = {font};
    Wkz(1).SetWkzTyp(1);
    Wkz(1).Radius = 200;
    const QString befund[] = {Kopf(QStringLiteral("--- Text außerhalb Material ---")),
                              E("H1 B0", "", QStringLiteral("Materialgröße")),
                              E("H1 B3 T0", "T0", QStringLiteral("Text : yyy gjp"))};
    for (const int32_t randTyp : {0, 1}) {
        for (const auto& f : TextKanten::Faelle) {
            SCOPED_TRACE(testing::Message() << "border type " << randTyp << ", quarter turns " << f.winkel);
            Prj().ClsText.clear();
            Prj().RandTyp = randTyp;
            const auto t = Text(1, QStringLiteral("yyy gjp"));
            t->SetFontName(QStringLiteral("Standard"));
            ASSERT_TRUE(t->CFont);
            t->Hoehe = 4000;
            t->Winkel = f.winkel;
            t->HotSpot = {0, -1};
            t->Pos = {50000, 25000};
            // How far beyond the material the cut reaches outward at that
            // edge (negative: inside), and the layout box's reach there.
            const int32_t reichweite = randTyp == 0 ? Wkz(1).Radius : 0;
            const auto ueberstand = [&](int32_t x, int32_t y) {
                return TextKanten::Ueberstand(f.kante, x, y, Prj().GroesseX(), Prj().GroesseY());
            };
            const auto messen = [&](int64_t& strich, int64_t& layout) {
                t->BerechneFrsBahn();
                strich = std::numeric_limits<int64_t>::min();
                for (const auto& s : t->ClsPfad)
                    for (const auto& v : s->CVec)
                        strich = std::max(strich, ueberstand(v->X, v->Y) + reichweite);
                const auto& b = *t->CDimKontur;
                layout = std::max({ueberstand(b.Links, b.Unten), ueberstand(b.Rechts, b.Oben)}) + reichweite;
            };
            int64_t strich = 0, layout = 0;
            messen(strich, layout);
            ASSERT_GT(strich, layout + 500) << "the descenders reach beyond the layout box";
            // Moved out until the cut reaches exactly to the edge: no finding.
            t->Pos = {int32_t(t->Pos.x - f.dx * strich), int32_t(t->Pos.y - f.dy * strich)};
            messen(strich, layout);
            ASSERT_EQ(strich, 0);
            ModEingabe::Fehler.clear();
            EXPECT_TRUE(Prj().Teste_PasstAufMat());
            EXPECT_EQ(Liste(), QStringList());
            // One micrometre further: a finding, though the layout box lies
            // well inside.
            t->Pos = {t->Pos.x + f.dx, t->Pos.y + f.dy};
            messen(strich, layout);
            ASSERT_EQ(strich, 1);
            ASSERT_LT(layout, -500);
            ModEingabe::Fehler.clear();
            EXPECT_FALSE(Prj().Teste_PasstAufMat());
            EXPECT_EQ(Liste(), QStringList(std::begin(befund), std::end(befund)));
        }
    }
    ModContCls::ClsFont = alteFonts;
}

TEST_F(AufMaterial, EnglishHeadingsAndFindingsKeepTheConnectingPieces)
{
    Sprache(1);
    auto pfad = Prj().AddPfad();
    pfad->SetWkzNr(1);
    Box(*pfad->CDimFrsBahn, 0, 0, 200000, 10);
    EXPECT_FALSE(Prj().Teste_PasstAufMat());
    EXPECT_EQ(Liste(), (QStringList{Kopf("--- Project/Group outside of material ---"),
                                    E("H1 B0", "G0", "Material size or border")}));
    ModEingabe::Fehler.clear();
    pfad->CDimFrsBahn->Init();
    const auto oese = Text(3, "Öse");
    oese->ClsPfad.push_back(std::make_shared<ModClass::ClassPfad>());
    oese->ClsPfad.back()->SetWkzNr(3);
    Box(*oese->ClsPfad.back()->CDimFrsBahn, 0, 0, 10, 50001);
    EXPECT_FALSE(Prj().Teste_PasstAufMat());
    EXPECT_EQ(Liste(), (QStringList{Kopf("--- Text outside of material ---"), E("H1 B0", "", "Material size"),
                                    E("H1 B3 T0", "T0", "Text : Öse")}));
}

// A line drawn out to the 32-bit edge, run on the line by a cutter of 1.5 mm
// radius: its milled area reaches beyond the edge, and is held there rather
// than wrapped round to the other side, where it would lie on the material.
// Each of the four edges; the check after a change finds it.
TEST_F(AufMaterial, AMilledAreaBeyondThe32BitEdgeIsHeldThere)
{
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    Wkz(1).Radius = 1500;
    struct Fall {
        const char* kante;
        PfadTest::Punkt ende;
        int32_t ModClass::ClassMinMax::*rand;
        int32_t erwartet;
    };
    const Fall faelle[] = {
        {"top", {10000, Max}, &ModClass::ClassMinMax::Oben, Max},
        {"bottom", {10000, Min}, &ModClass::ClassMinMax::Unten, Min},
        {"right", {Max, 10000}, &ModClass::ClassMinMax::Rechts, Max},
        {"left", {Min, 10000}, &ModClass::ClassMinMax::Links, Min},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kante);
        Prj().ClsPfad.clear();
        auto p = PfadTest::ProjektPfad(Prj(), 0, 1, {{10000, 10000}, f.ende}, 0);
        p->BerechneFrsBahn();
        EXPECT_EQ((*p->CDimFrsBahn).*f.rand, f.erwartet);
        Prj().TesteProjekt();
        EXPECT_TRUE(ModEingabe::Fehler.join(u'|').contains(QStringLiteral("--- Projekt/Gruppe außerhalb Material ---")))
            << ModEingabe::Fehler.join(u'|').toStdString();
    }
}
