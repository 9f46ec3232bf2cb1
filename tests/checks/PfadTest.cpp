// The checks of paths and texts: tool suitability, the four kinds of depth
// findings, and the narrow-spot list.
#include "PruefFixture.h"

#include "text/ClassFont.h"
#include "text/ClassText.h"
#include "text/FontTestHilfe.h"

#include <functional>

using namespace PruefTest;
using ModClass::ClassPfad;
using ModClass::ClassPrj;
using PfadTest::Punkt;

class PruefPfad : public PruefFixture {
protected:
    void SetUp() override
    {
        PruefFixture::SetUp();
        Prj().ClsGrp[0]->GrpName = QStringLiteral("A");
    }
    // The one path of a fresh check run: tool, kind and vertices.
    std::shared_ptr<ClassPfad> EinzigerPfad(int32_t wkz, int32_t typ, const std::vector<Punkt>& punkte)
    {
        ModEingabe::Fehler.clear();
        Prj().ClsPfad.clear();
        auto p = Prj().AddPfad();
        p->SetWkzNr(wkz);
        p->PfadTyp = typ;
        PfadTest::EckenAnhaengen(*p, punkte);
        return p;
    }
};

// ---- tool suitability ----

TEST_F(PruefPfad, ToolSuitsTheKindOfPath)
{
    const QString kopf = Kopf(QStringLiteral("--- Ungeeignetes Werkzeug ---"));
    Wkz(7).SetWkzTyp(0); // a contour tool of the table: drawn, not milled
    const std::vector<Punkt> gerade{{0, 0}, {5000, 0}, {10000, 0}}; // along X, the saw's axis
    const std::vector<Punkt> gegen{{10000, 0}, {0, 0}};           // the saw's own direction (minus)
    const std::vector<Punkt> schraeg{{0, 0}, {10000, 11}};
    const std::vector<Punkt> zurueck{{0, 0}, {5000, 0}, {2000, 0}};
    const std::vector<Punkt> ring{{0, 0}, {10000, 0}, {10000, 10000}, {0, 0}};
    struct Fall {
        const char* name;
        int32_t typ, wkz, spez;
        std::vector<Punkt> punkte;
        QString befund; // the text after "A : Pfad 0 >> ", none when suitable
    };
    const Fall faelle[] = {
        {"circle, drill", 2, 4, 0, {{0, 0}}, ""},
        {"circle, saw", 2, 5, 0, {{0, 0}}, "Säge"},
        {"open, drill", 0, 4, 0, gerade, "Bohrer : nimmt nur Punkt-Pfade (ein Punkt je Bohrloch)"},
        {"closed, drill", 1, 4, 0, ring, "Bohrer : nimmt nur Punkt-Pfade (ein Punkt je Bohrloch)"},
        {"closed, saw", 1, 5, 0, ring, "Säge Pfad ist geschlossen !"},
        {"open, slanted saw path", 0, 5, 0, schraeg, "Säge Pfad ist schräg !"},
        {"open, saw path turning back", 0, 5, 0, zurueck, "Säge Richtungswechsel mitten im Pfad !"},
        {"open saw path along the saw", 0, 5, 0, gegen, ""},
        {"open saw path against the saw", 0, 5, 0, gerade, ""},
        {"contour-only tool", 0, 7, 0, gerade, ""},
        {"cutter", 1, 1, 0, ring, ""},
        {"graver", 0, 2, 0, gerade, ""},
        {"radius cutter", 2, 3, 0, {{0, 0}}, ""},
        {"laser", 0, 6, 0, gerade, ""},
        {"fret board by scale", 0, 4, 1, gerade, ""},
        {"fret board by grid", 0, 4, 2, gerade, ""},
        {"guitar neck", 1, 4, 3, ring, ""},
        {"hidden path of a text group", 0, 5, 4, schraeg, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto p = EinzigerPfad(f.wkz, f.typ, f.punkte);
        p->IstSpezFkt = f.spez;
        ModDiverses::PrjGeandert = false;
        const bool ok = Prj().Teste_PfadWkz();
        EXPECT_EQ(ok, f.befund.isEmpty());
        if (f.befund.isEmpty())
            EXPECT_EQ(Liste(), QStringList());
        else
            EXPECT_EQ(Liste(), (QStringList{kopf, E("H1 B1 P0", "G0 P0", "A : Pfad 0 >> " + f.befund)}));
        // The check changes no path: the saw test does not turn it.
        EXPECT_EQ(PfadTest::Punkte(*p), f.punkte);
        EXPECT_FALSE(ModDiverses::PrjGeandert);
    }
}

// A pocket cleared to a closed path on the line would be one cutter radius
// wider than drawn: a finding that leads to the path's contour page, where
// "Fräspos." chooses the side. Inside, outside, no pocket, "Vertieft" (which
// clears inside its islands only), open paths and a tool that mills
// nothing are none.
TEST_F(PruefPfad, APocketOnTheLineIsAFindingThatLeadsToTheMillingSide)
{
    const QString kopf = Kopf(QStringLiteral("--- Tasche auf der Linie ---"));
    Wkz(7).SetWkzTyp(0);
    const std::vector<Punkt> ring{{0, 0}, {10000, 0}, {10000, 10000}, {0, 0}};
    struct Fall {
        const char* name;
        int32_t typ, wkz, tasche, seite;
        bool befund;
    };
    const Fall faelle[] = {
        {"complete, on the line", 1, 1, 1, 0, true},
        {"with islands, on the line", 1, 1, 2, 0, true},
        {"complete, inside", 1, 1, 1, -1, false},
        {"with islands, outside", 1, 1, 2, 1, false},
        {"no pocket, on the line", 1, 1, 0, 0, false},
        {"raised, on the line", 1, 1, 3, 0, true},
        {"deepened, on the line", 1, 1, 4, 0, false},
        {"helix, on the line", 1, 1, 5, 0, true},
        {"open path, on the line", 0, 1, 1, 0, false},
        {"contour-only tool", 1, 7, 1, 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto p = EinzigerPfad(f.wkz, f.typ, f.typ == 1 ? ring : std::vector<Punkt>(ring.begin(), ring.end() - 1));
        p->Tasche = f.tasche;
        p->WkzFrsPos = f.seite;
        EXPECT_EQ(Prj().Teste_PfadWkz(), !f.befund);
        EXPECT_EQ(Liste(), f.befund ? (QStringList{kopf, E("H1 B1 P1", "G0 P0", "A : Pfad 0 >> Fräspos. : Innen")})
                                    : QStringList());
    }
}

// A path without a tool would be left uncut without a word: a finding of
// its own, leading to the path. A contour tool of the table (drawn, not
// milled) is a tool; the special pieces' own paths are checked by their pages.
TEST_F(PruefPfad, APathWithoutAToolIsNamed)
{
    Wkz(7).SetWkzTyp(0);
    struct Fall {
        const char* name;
        int32_t wkz, spez;
        bool befund;
    };
    const Fall faelle[] = {
        {"no tool", 0, 0, true},          {"contour tool of the table", 7, 0, false},
        {"fret board", 0, 1, false},      {"guitar neck", 0, 3, false},
        {"a text group's placeholder", 0, 4, false},
    };
    for (int32_t sprache : {0, 1}) {
        Sprache(sprache);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.name);
            ModEingabe::Fehler.clear();
            Prj().ClsPfad.clear();
            auto p = Prj().AddPfad();
            p->SetWkzNr(f.wkz);
            p->IstSpezFkt = f.spez;
            PfadTest::EckenAnhaengen(*p, {{0, 0}, {10000, 0}});
            EXPECT_EQ(Prj().Teste_PfadWkz(), !f.befund);
            if (f.befund)
                EXPECT_EQ(Liste(), (QStringList{Kopf(sprache == 0 ? "--- Kein Werkzeug ---" : "--- No tool ---"),
                                                E("H1 B1 P0", "G0 P0", "A : Pfad 0")}));
            else
                EXPECT_EQ(Liste(), QStringList());
        }
    }
}

// A text with a drill or a saw is unsuitable; one with no tool ("0 Kontur")
// would be left uncut: both lead to the text's tool page.
TEST_F(PruefPfad, TextsWithADrillOrASawAreUnsuitableAndWithoutAToolNamed)
{
    for (int32_t wkz = 0; wkz <= 6; ++wkz) {
        SCOPED_TRACE(wkz);
        ModEingabe::Fehler.clear();
        Prj().ClsText.clear();
        Text(1, "davor");
        Text(wkz, "abc");
        const bool falsch = wkz == 4 || wkz == 5;
        EXPECT_EQ(Prj().Teste_PfadWkz(), !falsch && wkz != 0);
        if (falsch)
            EXPECT_EQ(Liste(), (QStringList{Kopf("--- Ungeeignetes Werkzeug ---"),
                                            E("H1 B3 T1", "T1", "Text : abc >> " + ModEingabe::TxtWkzBezLang[wkz])}));
        else if (wkz == 0)
            EXPECT_EQ(Liste(), (QStringList{Kopf("--- Kein Werkzeug ---"), E("H1 B3 T1", "T1", "Text : abc")}));
        else
            EXPECT_TRUE(Liste().isEmpty());
    }
}

TEST_F(PruefPfad, AllPathsThenAllTextsUnderOneHeading)
{
    Gruppe("Boden");
    Gruppe("Deckel");
    Pfad(2, 1, {{0, 0}, {10, 0}});
    Pfad(2, 4, {{0, 0}, {10, 0}});           // path 1
    Pfad(0, 5, {{0, 0}}, 2);                 // path 2
    Pfad(1, 1, {{0, 0}, {10, 0}});
    Pfad(1, 4, {{0, 0}, {10, 10}, {0, 0}}, 1); // path 4
    Text(5, "Kavel");
    Text(6, "gut");
    EXPECT_FALSE(Prj().Teste_PfadWkz());
    EXPECT_EQ(Liste(), (QStringList{Kopf("--- Ungeeignetes Werkzeug ---"),
                                    E("H1 B1 P0", "G2 P1", "Deckel : Pfad 1 >> Bohrer : nimmt nur Punkt-Pfade (ein Punkt je Bohrloch)"),
                                    E("H1 B1 P0", "G0 P2", "A : Pfad 2 >> Säge"),
                                    E("H1 B1 P0", "G1 P4", "Boden : Pfad 4 >> Bohrer : nimmt nur Punkt-Pfade (ein Punkt je Bohrloch)"),
                                    E("H1 B3 T1", "T0", "Text : Kavel >> Säge")}));
}

TEST_F(PruefPfad, EnglishNamesTheToolButKeepsTheConnectingPieces)
{
    Sprache(1);
    for (int i = 0; i < 7; ++i)
        Pfad(0, 1, {{0, 0}, {10, 0}});
    Pfad(0, 4, {{0, 0}, {10, 0}});
    Text(4, "abc");
    EXPECT_FALSE(Prj().Teste_PfadWkz());
    EXPECT_EQ(Liste(), (QStringList{Kopf("--- Unsuitable tool  ---"), E("H1 B1 P0", "G0 P7", "A : Pfad 7 >> Drill : takes point paths only (one point per hole)"),
                                    E("H1 B3 T1", "T0", "Text : abc >> Drill")}));
}

TEST_F(PruefPfad, APathOfNoGroupIsReportedWithoutAName)
{
    // A group number outside the project's groups names no group: the path is
    // still reported, the number kept and the name left empty.
    auto p = Pfad(0, 4, {{0, 0}, {10, 0}});
    p->GrpNr = 9;
    EXPECT_FALSE(Prj().Teste_PfadWkz());
    EXPECT_EQ(Liste().value(1), E("H1 B1 P0", "G9 P0", " : Pfad 0 >> Bohrer : nimmt nur Punkt-Pfade (ein Punkt je Bohrloch)"));
}

// ---- depths ----

TEST_F(PruefPfad, DepthFindingsByKind)
{
    const QString fehlt = Kopf(QStringLiteral("--- Tiefe fehlt ---"));
    const QString groesser = Kopf(QStringLiteral("--- Tiefe größer als Materialhöhe ---"));
    const QString hoehe = E("H1 B0", "", QStringLiteral("Materialhöhe"));
    const QString eil = Kopf(QStringLiteral("--- Eiltiefe größer Tiefe ---"));
    const QString schlicht = Kopf(QStringLiteral("--- Schlichten-Z  zu groß ---"));
    const QString p0 = E("H1 B1 P0", "G0 P0", "A : Pfad 0");
    const QString p1 = E("H1 B1 P0", "G0 P1", "A : Pfad 1");
    const QString t0 = E("H1 B3 T1", "T0", "Text : abc");
    // The material is 10 mm high; the tools' preset depth is 2 mm.
    struct Fall {
        const char* name;
        std::function<void(ClassPrj&)> aufbau;
        QStringList liste;
        enFeldFarbe hoeheFeld;
    };
    auto pfad = [](ClassPrj& p, int32_t wkz, int32_t tiefe, int32_t eilTiefe = 0, int32_t schlichtZ = -1,
                   int32_t spez = 0) -> ClassPfad& {
        auto q = PfadTest::ProjektPfad(p, 0, wkz, {{0, 0}, {10, 0}}, 0);
        q->SetWkzTiefe(tiefe);
        q->WkzEilTiefe = eilTiefe;
        q->SetWkzSchlichtZ(schlichtZ);
        q->IstSpezFkt = spez;
        return *q;
    };
    auto text = [](ClassPrj& p, int32_t wkz, int32_t tiefe, int32_t eilTiefe = 0) {
        auto t = p.AddText();
        t->SetWkzNr(wkz);
        t->SetWkzTiefe(tiefe);
        t->WkzEilTiefe = eilTiefe;
        t->Txt = QStringLiteral("abc");
    };
    const Fall faelle[] = {
        {"all good", [&](ClassPrj& p) { pfad(p, 1, 3000, 1000, 500); text(p, 2, -1); }, {}, W},
        {"no paths and no texts", [](ClassPrj&) {}, {}, W},
        {"depth missing", [&](ClassPrj& p) { pfad(p, 1, 0); }, {fehlt, p0}, U},
        {"depth missing on a text", [&](ClassPrj& p) { text(p, 1, 0); }, {fehlt, t0}, U},
        {"contour-only and laser tools need no depth", [&](ClassPrj& p) {
             pfad(p, 0, 0);
             pfad(p, 6, 0);
             text(p, 6, 0);
         },
         {}, W},
        {"special paths need no depth, but the rapid depth still counts",
         [&](ClassPrj& p) {
             for (int spez = 1; spez <= 4; ++spez)
                 pfad(p, 1, 0, 0, -1, spez);
         },
         {eil, p0, p1, E("H1 B1 P0", "G0 P2", "A : Pfad 2"), E("H1 B1 P0", "G0 P3", "A : Pfad 3")}, W},
        {"depth equal to the material height", [&](ClassPrj& p) { pfad(p, 1, 10000); }, {groesser, hoehe, p0}, G},
        {"one micrometre less", [&](ClassPrj& p) { pfad(p, 1, 9999); }, {}, W},
        {"a laser as deep as the material", [&](ClassPrj& p) { pfad(p, 6, 12000); }, {groesser, hoehe, p0}, G},
        {"several too deep: one heading, one material line",
         [&](ClassPrj& p) {
             pfad(p, 1, 10000);
             pfad(p, 2, 20000);
             text(p, 3, 10000);
         },
         {groesser, hoehe, p0, p1, t0}, G},
        {"missing depths hide every later kind",
         [&](ClassPrj& p) {
             pfad(p, 1, 12000, 20000, 30000);
             text(p, 1, 0);
         },
         {fehlt, t0}, U},
        {"rapid depth equal to the depth", [&](ClassPrj& p) { pfad(p, 1, 2000, 2000); }, {eil, p0}, W},
        {"rapid depth on a text", [&](ClassPrj& p) { text(p, 1, 2000, 2500); }, {eil, t0}, W},
        {"lasers have no rapid depth to test", [&](ClassPrj& p) { pfad(p, 6, 2000, 2500, 5000); }, {}, W},
        {"finishing allowance equal to what is left", [&](ClassPrj& p) { pfad(p, 1, 3000, 1000, 2000); },
         {schlicht, p0}, W},
        {"one micrometre less allowance", [&](ClassPrj& p) { pfad(p, 1, 3000, 1000, 1999); }, {}, W},
        {"a text's allowance is its tool's and is set on the tool",
         [&](ClassPrj& p) {
             ModContCls::ClsWkz[3]->VorgSchlichtZ = 1500;
             text(p, 3, 2500, 1000);
         },
         {schlicht, E("H4", "W3", "Text : abc")}, W},
        {"a remainder beyond 32 bits does not wrap",
         [&](ClassPrj& p) {
             p.GroesseZ = 2147483647;
             pfad(p, 1, 2000000000, -2000000000, 0);
         },
         {}, W},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModContCls::CPrj = std::make_shared<ClassPrj>();
        Prj().ClsGrp[0]->GrpName = QStringLiteral("A");
        Prj().GroesseZ = 10000;
        ModContCls::ClsWkz[3]->VorgSchlichtZ = 0;
        ModEingabe::Fehler.clear();
        f.aufbau(Prj());
        EXPECT_EQ(Prj().Teste_PfadTiefe(), f.liste.isEmpty());
        EXPECT_EQ(Liste(), f.liste);
        EXPECT_EQ(Felder().PrjGroesse[2], f.hoeheFeld);
        EXPECT_FALSE(ModDiverses::PrjGeandert) << "a depth check corrects nothing";
    }
}

TEST_F(PruefPfad, ADepthTakenFromTheToolFollowsTheTool)
{
    auto p = Pfad(0, 1, {{0, 0}, {10, 0}});
    ASSERT_EQ(p->mWkzTiefe, -1);
    EXPECT_TRUE(Prj().Teste_PfadTiefe());
    Wkz(1).VorgTiefe = 0;
    EXPECT_FALSE(Prj().Teste_PfadTiefe());
    EXPECT_EQ(Liste(), (QStringList{Kopf("--- Tiefe fehlt ---"), E("H1 B1 P0", "G0 P0", "A : Pfad 0")}));
}

TEST_F(PruefPfad, DepthHeadingsInEnglish)
{
    Sprache(1);
    struct Fall {
        int32_t tiefe, eil, schlichtZ;
        QStringList kopf;
    };
    const Fall faelle[] = {
        {0, 0, 0, {Kopf("--- Depth missing ---")}},
        {10000, 0, 0, {Kopf("--- Depth greater than material height ---"), E("H1 B0", "", "Material height")}},
        {2000, 3000, 0, {Kopf("--- Rapid depth greater than depth ---")}},
        {2000, 1000, 1000, {Kopf("--- Finish-Z to big ---")}},
    };
    for (const Fall& f : faelle) {
        ModContCls::CPrj = std::make_shared<ClassPrj>();
        Prj().GroesseZ = 10000;
        Prj().ClsGrp[0]->GrpName = QStringLiteral("A");
        auto p = Pfad(0, 1, {{0, 0}, {10, 0}});
        p->SetWkzTiefe(f.tiefe);
        p->WkzEilTiefe = f.eil;
        p->SetWkzSchlichtZ(f.schlichtZ);
        ModEingabe::Fehler.clear();
        EXPECT_FALSE(Prj().Teste_PfadTiefe());
        EXPECT_EQ(Liste(), f.kopf + QStringList{E("H1 B1 P0", "G0 P0", "A : Pfad 0")});
    }
}

// ---- narrow spots ----

TEST_F(PruefPfad, MarkedNarrowSpotsAreListed)
{
    auto a = Pfad(0, 1, {{0, 0}, {10, 0}});
    auto b = Pfad(0, 1, {{0, 0}, {10, 0}});
    auto t = Text(1, "abc");
    for (int i = 0; i < 3; ++i)
        t->ClsPfad.push_back(std::make_shared<ClassPfad>());
    EXPECT_TRUE(Prj().Teste_Engstellen());
    EXPECT_TRUE(Liste().isEmpty());

    b->Engstelle = true;
    a->Engstelle = true;
    a->IstSpezFkt = 3; // guitar-neck paths are not listed
    t->ClsPfad[0]->Engstelle = true;
    t->ClsPfad[2]->Engstelle = true;
    EXPECT_FALSE(Prj().Teste_Engstellen());
    const QString text = E("H1 B3 T1", "T0", "Text : abc");
    EXPECT_EQ(Liste(), (QStringList{Kopf("--- Engstellen ---"), E("H1 B1 P0", "G0 P1", "A : Pfad 1"), text, text}));

    ModEingabe::Fehler.clear();
    Sprache(1);
    b->Engstelle = false;
    EXPECT_FALSE(Prj().Teste_Engstellen());
    EXPECT_EQ(Liste(), (QStringList{Kopf("--- Bottlenecks  ---"), text, text}));
}

// ---- spindle speed ----

TEST_F(PruefPfad, CuttingToolAtZeroPercentSpeedIsReportedOnce)
{
    // A new tool stands at 0 % until its slider is moved; the run would
    // switch the spindle on at 0 and wait for it for ever.
    Mas().CMotFrs->DrehzMaxUpm = 24000;
    Mas().CMotSaege->DrehzMaxUpm = 6000;
    Mas().CMotLaser->DrehzMaxUpm = 100;
    for (int n = 1; n <= 6; ++n)
        Wkz(n).SetWkzTyp(n); // binds the drives set above
    Wkz(7).SetWkzTyp(0);     // a contour tool of the table: drawn, not milled
    struct Fall {
        const char* name;
        int32_t wkz, drehz;
        bool befund;
    };
    const Fall faelle[] = {
        {"cutter at 0", 1, 0, true},       {"cutter at 650", 1, 650, false}, {"graver at 0", 2, 0, true},
        {"drill at 0", 4, 0, true},        {"saw at 0", 5, 0, true},         {"saw at 3000", 5, 3000, false},
        {"laser at 0", 6, 0, true},        {"laser at 40", 6, 40, false},    {"contour tool", 7, 0, false},
    };
    // One heading for a spindle's speed and a laser's power.
    const QString kopf = Kopf(QStringLiteral("--- Keine Drehzahl / Leistung ---"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModEingabe::Fehler.clear();
        Prj().ClsPfad.clear();
        Prj().ClsText.clear();
        Wkz(f.wkz).DrehzUpm = f.drehz;
        // Two paths and a text with the tool: one entry for the tool. The
        // drill and saw need a circle and a straight line to suit.
        for (int i = 0; i < 2; ++i) {
            if (f.wkz == 4)
                Pfad(0, f.wkz, {{0, 0}}, 2);
            else
                Pfad(0, f.wkz, {{10000, 0}, {0, 0}});
        }
        if (f.wkz != 4 && f.wkz != 5)
            Text(f.wkz, "abc");
        EXPECT_EQ(Prj().Teste_PfadWkz(), !f.befund);
        if (f.befund)
            EXPECT_EQ(Liste(), (QStringList{kopf, E("H4", "W" + QString::number(f.wkz),
                                                    Wkz(f.wkz).Name()
                                                        + (f.wkz == 6 ? " : Leistung 0 %" : " : Drehzahl 0 %"))}));
        else
            EXPECT_EQ(Liste(), QStringList());
        EXPECT_EQ(Wkz(f.wkz).DrehzahlFehlt(), f.befund);
    }

    // A drive without a speed range has no speed to set.
    Mas().CMotFrs->DrehzMaxUpm = 0;
    EXPECT_FALSE(Wkz(1).DrehzahlFehlt());

    // English.
    Mas().CMotFrs->DrehzMaxUpm = 24000;
    Sprache(1);
    ModEingabe::Fehler.clear();
    Prj().ClsPfad.clear();
    Prj().ClsText.clear();
    Wkz(1).DrehzUpm = 0;
    Pfad(0, 1, {{10000, 0}, {0, 0}});
    EXPECT_FALSE(Prj().Teste_PfadWkz());
    EXPECT_EQ(Liste(), (QStringList{Kopf("--- No spindle speed / power ---"), E("H4", "W1", Wkz(1).Name() + " : speed 0 %")}));
    ModEingabe::Fehler.clear();
    Prj().ClsPfad.clear();
    Wkz(6).DrehzUpm = 0;
    Pfad(0, 6, {{10000, 0}, {0, 0}});
    EXPECT_FALSE(Prj().Teste_PfadWkz());
    EXPECT_EQ(Liste(), (QStringList{Kopf("--- No spindle speed / power ---"), E("H4", "W6", Wkz(6).Name() + " : power 0 %")}));
}

TEST_F(PruefPfad, APathTheToolDoesNotFitIntoIsNamedInBothLanguages)
{
    // Squares of 1.5 mm and 10 mm, milled inside with a cutter of 2 mm
    // (tool 1): it fits into the larger one only; outside it always mills.
    const auto quadrat = [&](int32_t a, int32_t seite) {
        auto p = Pfad(0, 1, {{0, 0}, {a, 0}, {a, a}, {0, a}, {0, 0}}, 1);
        p->WkzFrsPos = seite;
        p->BerechneFrsBahn();
    };
    quadrat(10000, -1);
    quadrat(1500, -1);
    quadrat(10000, -1);
    quadrat(1500, 1);
    struct Fall {
        int32_t sprache;
        const char* kopf;
    };
    for (const Fall f : {Fall{0, "--- Werkzeug zu groß für Pfad ---"}, Fall{1, "--- Tool too large for path ---"}}) {
        SCOPED_TRACE(f.sprache);
        Sprache(f.sprache);
        ModEingabe::Fehler.clear();
        EXPECT_FALSE(Prj().Teste_PfadWkz());
        // The tool as the tool list names it in that language.
        EXPECT_EQ(Liste(), (QStringList{Kopf(QString::fromUtf8(f.kopf)),
                                        E("H1 B1 P0", "G0 P1", "A : Pfad 1 >> " + Wkz(1).Name().trimmed())}));
    }
}


TEST_F(PruefPfad, ATextWhoseLettersTheToolCannotCutIsNamedAsAPathIs)
{
    // "F100" in the outline font, 6 mm high, milled inside: a cutter of 2 mm
    // fits into the two "0"s only, one of 0.4 mm into every letter; outside
    // the letters any cutter mills.
    const auto umriss = FontTest::LadeFont(QStringLiteral("Outline"));
    ASSERT_TRUE(umriss);
    const auto alteFonts = ModContCls::ClsFont;
    ModContCls::ClsFont = {umriss};
    Wkz(2).SetWkzTyp(1);
    Wkz(2).Radius = 200;
    const auto text = [&](int32_t wkz, int32_t seite, const QString& txt) {
        auto t = Text(wkz, txt);
        t->SetFontName(QStringLiteral("Outline"));
        t->Hoehe = 6000;
        t->WkzFrsPos = seite;
        t->Pos = {10000, 10000};
        t->BerechneFrsBahn();
        return t;
    };
    const QString kopf = Kopf(QStringLiteral("--- Werkzeug zu groß für Pfad ---"));
    const auto befund = [&](const ModText::ClassText& t) {
        return E("H1 B3 T1", "T" + QString::number(t.TextNr()), "Text : " + t.Txt + " >> " + Wkz(t.WkzNr()).Name().trimmed());
    };
    struct Fall {
        const char* name;
        int32_t wkz, seite;
        bool gross;
    };
    for (const Fall& f : {Fall{"2 mm inside", 1, -1, true}, Fall{"0.4 mm inside", 2, -1, false},
                          Fall{"2 mm outside", 1, 1, false}}) {
        SCOPED_TRACE(f.name);
        Prj().ClsText.clear();
        ModEingabe::Fehler.clear();
        const auto t = text(f.wkz, f.seite, QStringLiteral("F100"));
        EXPECT_EQ(Prj().Teste_PfadWkz(), !f.gross);
        EXPECT_EQ(Liste(), f.gross ? (QStringList{kopf, befund(*t)}) : QStringList());
    }

    // A path and two texts too large for their tools: one heading, the path,
    // then each text once however many of its letters are left out; the
    // text that fits is not named.
    Prj().ClsText.clear();
    ModEingabe::Fehler.clear();
    auto p = Pfad(0, 1, {{0, 0}, {1500, 0}, {1500, 1500}, {0, 1500}, {0, 0}}, 1);
    p->WkzFrsPos = -1;
    p->BerechneFrsBahn();
    const auto a = text(1, -1, QStringLiteral("F100"));
    text(2, -1, QStringLiteral("F1"));
    const auto c = text(1, -1, QStringLiteral("11"));
    EXPECT_FALSE(Prj().Teste_PfadWkz());
    EXPECT_EQ(Liste(), (QStringList{kopf, E("H1 B1 P0", "G0 P0", "A : Pfad 0 >> " + Wkz(1).Name().trimmed()), befund(*a),
                                    befund(*c)}));
    ModContCls::ClsFont = alteFonts;
}
