// The projects that cost the most within the readers' limits
// (tests/readers/grenzen): every computation of one refuses what lies beyond
// its bounds, says so in one message naming the path or text, and keeps the
// rest of the project.
#include "GrenzDateien.h"
#include "LeserFixture.h"
#include "Reproduktion.h"

#include "core/Regeln.h"
#include "model/ClassMatrix.h"
#include "model/ClassTasche.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

namespace {

using ModClass::Grenzen;
using ModDiverses::enDateiStatus;

QByteArray Repro(int i)
{
    QFile f(QStringLiteral(KAVEL_SOURCE_DIR "/tests/readers/grenzen/") + QString::fromLatin1(LeserTest::ReproDateien[i])
            + QStringLiteral(".Kavel"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return f.readAll();
}

class Rechenumfang : public LeserTest::LeserFixture {
protected:
    void TearDown() override
    {
        Grenzen = {};
        LeserFixture::TearDown();
    }
    void FraesenMenu() { FuzzZiele::FraesenMenuRechnen(Prj()); }
    // Opens a project of `anzahl` rectangles, `proZeile` to a row, 3 mm deep
    // in 1 mm passes, enters the milling menu and gives each path's
    // positions (none when it could not be opened).
    std::vector<int64_t> RechteckeGefraest(int anzahl, int proZeile);
    // The one message of opening a repro file: its depths beyond the travel
    // were replaced (held at the travel). Taken off the messages.
    void ErsetzteTiefen()
    {
        ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join('|').toStdString();
        EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("_WTi"))) << mMeldungen[0].toStdString();
        mMeldungen.clear();
    }
    // The path with the user's number n ("Pfad n").
    ModClass::ClassPfad& Pfad(int n) { return *Prj().ClsPfad[size_t(n - 1)]; }
};

}

// Two metres in passes of one micrometre: opening computes no passes, and
// entering the milling menu refuses every path with a tool in one message
// that names each with the pass step it would need; a path given a depth it
// can take gets its positions.
TEST_F(Rechenumfang, ZweiMeterInMikrometerSchritten)
{
    ASSERT_EQ(PrjOeffnen(Repro(0)), enDateiStatus::Geladen);
    ErsetzteTiefen();
    Pfad(1).SetWkzTiefe(3000);
    Pfad(1).SetWkzAbstechen(1000);
    FraesenMenu();
    ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join('|').toStdString();
    const QString& m = mMeldungen[0];
    EXPECT_GT(FuzzZiele::Positionen(Pfad(1)), 0);
    EXPECT_FALSE(m.contains(QStringLiteral("Pfad 1:"))) << m.toStdString();
    int abgelehnt = 0;
    for (int n = 2; n <= 7; ++n) {
        const auto& p = Pfad(n);
        SCOPED_TRACE(n);
        ASSERT_EQ(p.WkzTiefe(), ModClass::MaxVerfahrWeg);
        if (p.WkzNr() == 0 || !p.CWkz || p.CWkz->WkzTyp() == 0)
            continue;
        ++abgelehnt;
        EXPECT_TRUE(m.contains(QStringLiteral("Pfad %1: ").arg(n))) << m.toStdString();
        EXPECT_EQ(FuzzZiele::Positionen(p), 0);
        // The tool path and the pocket stay as they were computed.
        if (p.CVec.size() >= 2) {
            EXPECT_FALSE(p.MittelLinie().empty());
        }
        if (p.CTasche) {
            EXPECT_FALSE(p.CTasche->CFrsBahn.empty());
        }
    }
    EXPECT_GE(abgelehnt, 4);
    ASSERT_TRUE(Pfad(1).CTasche);
    EXPECT_FALSE(Pfad(1).ClsFrsBahnTasche->FrsDat.empty());
    // The step that would keep to the limit: 2 m in 1000 passes.
    EXPECT_TRUE(m.contains(QStringLiteral("Zustellung mindestens 2.000 mm"))) << m.toStdString();

    // A second computation that refuses the same says nothing more.
    mMeldungen.clear();
    FraesenMenu();
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
}

// What the user was told is told again only when it changed: every entry
// into the milling menu and every recompute of the pages refuses the same
// paths without a message; a path no longer refused, or newly refused, brings
// one, naming what is refused now; the project opened again tells it anew.
TEST_F(Rechenumfang, MeldungNurWennSichDieAblehnungAendert)
{
    const QByteArray prj = Repro(0);
    ASSERT_EQ(PrjOeffnen(prj), enDateiStatus::Geladen);
    ErsetzteTiefen();
    auto pfad1 = [this](int32_t tiefe, int32_t schritt) {
        Pfad(1).SetWkzTiefe(tiefe);
        Pfad(1).SetWkzAbstechen(schritt);
    };
    const QString pfad1Name = QStringLiteral("- Pfad 1: ");
    struct Schritt {
        const char* was;
        std::function<void()> tun;
        int meldungen;         // messages it shows
        bool pfad1Abgelehnt;   // the message names path 1
        bool pfad1Gelistet;    // the project check's notes name path 1
    };
    const Schritt schritte[] = {
        {"entering the milling menu", [this] { FraesenMenu(); }, 1, true, true},
        {"entering it again", [this] { FraesenMenu(); }, 0, false, true},
        {"the pages' recompute", [this] { Prj().Refresh(); }, 0, false, true},
        {"the pockets recomputed", [this] { Prj().RefreshTaschen(); }, 0, false, true},
        {"the menu once more", [this] { FraesenMenu(); }, 0, false, true},
        {"path 1 given a depth it can take", [&] { pfad1(3000, 1000); FraesenMenu(); }, 1, false, false},
        {"the menu with path 1 milled", [this] { FraesenMenu(); }, 0, false, false},
        {"the pages' recompute after it", [this] { Prj().Refresh(); }, 0, false, false},
        {"path 1 two metres deep again", [&] { pfad1(ModClass::MaxVerfahrWeg, 1); FraesenMenu(); }, 1, true, true},
        {"the same project opened again",
         [&] {
             ASSERT_EQ(PrjOeffnen(prj), enDateiStatus::Geladen);
             ErsetzteTiefen();
             FraesenMenu();
         },
         1, true, true},
        {"and the menu after it", [this] { FraesenMenu(); }, 0, false, true},
    };
    auto gelistet = [](const QStringList& liste, const QString& name) {
        return std::any_of(liste.begin(), liste.end(), [&](const QString& e) { return e.contains(name); });
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.was);
        mMeldungen.clear();
        s.tun();
        // The project check lists what is refused now, as notes that do not
        // stop milling, without waiting for its next run.
        EXPECT_EQ(gelistet(ModEingabe::Hinweise, QStringLiteral("\tPfad 1: ")), s.pfad1Gelistet)
            << ModEingabe::Hinweise.join('|').toStdString();
        EXPECT_TRUE(gelistet(ModEingabe::Hinweise, QStringLiteral("\tPfad 2: ")));
        EXPECT_FALSE(gelistet(ModEingabe::Fehler, QStringLiteral("Pfad 2: ")));
        ASSERT_EQ(mMeldungen.size(), s.meldungen) << mMeldungen.join('|').toStdString();
        if (s.meldungen == 1) {
            const QString& m = mMeldungen[0];
            EXPECT_EQ(m.contains(pfad1Name), s.pfad1Abgelehnt) << m.toStdString();
            EXPECT_TRUE(m.contains(QStringLiteral("- Pfad 2: "))) << m.toStdString();
        }
    }
}

// A pocket refused when the project is opened is told then, not again by the
// pages' recomputes; opening the same file again tells it again.
TEST_F(Rechenumfang, OeffnenMeldetWiederNeuRechnenNicht)
{
    const QByteArray prj = Repro(1);
    for (int mal = 0; mal < 2; ++mal) {
        SCOPED_TRACE(mal);
        mMeldungen.clear();
        ASSERT_EQ(PrjOeffnen(prj), enDateiStatus::Geladen);
        ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join('|').toStdString();
        EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("Tasche von Pfad 1: "))) << mMeldungen[0].toStdString();
        Prj().Refresh();
        Prj().RefreshTaschen();
        EXPECT_EQ(mMeldungen.size(), 1) << mMeldungen.join('|').toStdString();
    }
}

// The depth table never grows beyond the limit, whatever the values; the
// count of passes the values ask for is still known for the message.
TEST_F(Rechenumfang, AbstechTabelleBleibtInDerGrenze)
{
    ASSERT_EQ(PrjOeffnen(Repro(0)), enDateiStatus::Geladen);
    auto& p = Pfad(1);
    struct Fall {
        int32_t tiefe, step, sz;
        int64_t durchgaenge;
        size_t eintraege;
    };
    for (const Fall f : {Fall{2000000, 1, 0, 2000000, 1001}, Fall{2000000, 1, 500, 1999501, 1002},
                         Fall{1000, 1, 0, 1000, 1001}, Fall{10000, 3000, 500, 5, 6}}) {
        SCOPED_TRACE(f.durchgaenge);
        p.SetWkzTiefe(f.tiefe);
        p.SetWkzAbstechen(f.step);
        p.SetWkzSchlichtZ(f.sz);
        p.WkzEilTiefe = 0;
        EXPECT_EQ(p.AbstechDurchgaenge(), f.durchgaenge);
        p.AbstechTabBerechnen();
        EXPECT_EQ(ModMaschine::AbstechTab.size(), f.eintraege);
        EXPECT_EQ(ModMaschine::AbstechTab.back(), f.tiefe);
    }
}

// The pocket of the finest cutter beyond its raster is refused before any of
// its raster is built, by every computation, and told once; its contour is
// still milled.
TEST_F(Rechenumfang, GrosseTascheEinmalProRechnung)
{
    ASSERT_EQ(PrjOeffnen(Repro(1)), enDateiStatus::Geladen);
    ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join('|').toStdString();
    EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("Tasche von Pfad 1: "))) << mMeldungen[0].toStdString();
    const auto& p = Pfad(1);
    ASSERT_TRUE(p.CTasche);
    EXPECT_TRUE(p.CTasche->CFrsBahn.empty());
    EXPECT_FALSE(p.CMatrix);
    EXPECT_FALSE(p.MittelLinie().empty());

    mMeldungen.clear();
    FraesenMenu();
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
    EXPECT_TRUE(p.ClsFrsBahnTasche->FrsDat.empty());
    EXPECT_FALSE(p.ClsFrsBahnSchlicht->FrsDat.empty());
}

// Ten pockets share one budget: with it set below the first, all ten are
// named in one message and their contours are milled; with a coarser tool
// and room for exactly three, the first three are computed and only the
// others named.
TEST_F(Rechenumfang, TaschenTeilenEinBudget)
{
    Grenzen.Zellen = 1000;
    ASSERT_EQ(PrjOeffnen(Repro(2)), enDateiStatus::Geladen);
    ASSERT_EQ(mMeldungen.size(), 1);
    for (int n = 1; n <= 10; ++n)
        EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("Tasche von Pfad %1: ").arg(n))) << n;
    // The menu refuses the same ten, without telling them again.
    mMeldungen.clear();
    FraesenMenu();
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
    for (int n = 1; n <= 10; ++n) {
        EXPECT_TRUE(Pfad(n).CTasche->CFrsBahn.empty());
        EXPECT_FALSE(Pfad(n).ClsFrsBahnSchlicht->FrsDat.empty());
    }

    // A 5 mm tool: about 7,000 cells a pocket.
    Grenzen = {};
    mMeldungen.clear();
    QByteArray grob = Repro(2);
    ASSERT_TRUE(grob.contains("W1_Rad:50\n"));
    grob.replace("W1_Rad:50\n", "W1_Rad:5000\n");
    ASSERT_EQ(PrjOeffnen(grob), enDateiStatus::Geladen);
    EXPECT_TRUE(mMeldungen.isEmpty());
    int64_t drei = 0;
    for (int n = 1; n <= 3; ++n)
        drei += ModClass::ClassTasche::RasterZellen(Pfad(n));
    Grenzen.Zellen = drei;
    FraesenMenu();
    ASSERT_EQ(mMeldungen.size(), 1);
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(mMeldungen[0].contains(QStringLiteral("Tasche von Pfad %1: ").arg(n)), n > 3);
        EXPECT_EQ(Pfad(n).CTasche->CFrsBahn.empty(), n > 3);
        EXPECT_EQ(Pfad(n).ClsFrsBahnTasche->FrsDat.empty(), n > 3);
        EXPECT_FALSE(Pfad(n).ClsFrsBahnSchlicht->FrsDat.empty());
    }
}

// Filled texts draw from the same budget, a fill whole or not at all: the
// texts beyond it keep their strokes, and one message names them.
TEST_F(Rechenumfang, GefuellteTexteTeilenEinBudget)
{
    FontsLaden({"Standard", "Outline"});
    QByteArray grob = Repro(3);
    ASSERT_TRUE(grob.contains("W1_Rad:50\n"));
    grob.replace("W1_Rad:50\n", "W1_Rad:4200\n");
    // Each text its own wording, so that the message can name it.
    for (int i = 0; i < 20; ++i)
        grob.replace(QStringLiteral("T%1_Txt:ABCDE\n").arg(i).toLatin1(),
                     QStringLiteral("T%1_Txt:T%2\n").arg(i).arg(char('A' + i)).toLatin1());
    ASSERT_EQ(PrjOeffnen(grob), enDateiStatus::Geladen);
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
    const auto& texte = Prj().ClsText;
    ASSERT_EQ(texte.size(), 20u);
    // A fill costs its glyphs' pockets and the strokes in them that are
    // islands (of "A", "B", "D", ...).
    std::array<int64_t, 20> zellen{};
    int64_t taschen = 0;
    for (size_t i = 0; i < 20; ++i) {
        for (const auto& s : texte[i]->ClsPfad)
            if (s->Tasche >= 1)
                taschen += ModClass::ClassTasche::RasterZellen(*s);
        zellen[i] = texte[i]->FuellungZellen();
    }
    EXPECT_GT(std::accumulate(zellen.begin(), zellen.end(), int64_t(0)), taschen);
    Grenzen.Zellen = zellen[0] + zellen[1];
    FraesenMenu();
    ASSERT_EQ(mMeldungen.size(), 1);
    for (size_t i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const QString name = QStringLiteral("\"T%1\"").arg(char('A' + i));
        EXPECT_EQ(mMeldungen[0].contains(name), i >= 2 && i < 14) << mMeldungen[0].toStdString();
        ASSERT_FALSE(texte[i]->ClsPfad.empty());
        bool gefuellt = false;
        for (const auto& s : texte[i]->ClsPfad) {
            gefuellt = gefuellt || (s->CTasche && !s->CTasche->CFrsBahn.empty());
            EXPECT_FALSE(s->MittelLinie().empty());
        }
        EXPECT_EQ(gefuellt, i < 2);
    }
    // Twelve are named, then how many more; each names one text.
    EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("und 6 weitere"))) << mMeldungen[0].toStdString();
    EXPECT_FALSE(mMeldungen[0].contains(QStringLiteral("×"))) << mMeldungen[0].toStdString();
}

// Texts of one wording refused together make one line that says how many
// they are, in either language: their fills, and their glyphs' passes (a
// text counted once, however many glyphs it has).
TEST_F(Rechenumfang, GleichnamigeTexteGezaehlt)
{
    FontsLaden({"Standard", "Outline"});
    QByteArray grob = Repro(3);
    ASSERT_TRUE(grob.contains("W1_Rad:50\n"));
    grob.replace("W1_Rad:50\n", "W1_Rad:4200\n");
    // Two metres deep in passes of one micrometre.
    ASSERT_TRUE(grob.contains("W1_VTi:1000\n") && grob.contains("W1_VAb:0\n"));
    grob.replace("W1_VTi:1000\n", "W1_VTi:2000000\n");
    grob.replace("W1_VAb:0\n", "W1_VAb:1\n");
    struct Fall {
        int32_t spr;
        const char* fuellung;
        const char* durchgaenge;
    };
    for (const Fall f : {Fall{0, "Füllung des Textes \"ABCDE\" (18 ×): ", "Text \"ABCDE\" (20 ×): 2000000 Tief"},
                         Fall{1, "Fill of the text \"ABCDE\" (18 ×): ", "Text \"ABCDE\" (20 ×): 2000000 depth"}}) {
        SCOPED_TRACE(f.spr);
        ModContCls::Cfg.Spr = f.spr;
        Grenzen = {};
        mMeldungen.clear();
        ASSERT_EQ(PrjOeffnen(grob), enDateiStatus::Geladen);
        ASSERT_EQ(Prj().ClsText.size(), 20u);
        ASSERT_GT(Prj().ClsText[0]->ClsPfad.size(), 1u);
        EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
        Grenzen.Zellen = Prj().ClsText[0]->FuellungZellen() + Prj().ClsText[1]->FuellungZellen();
        FraesenMenu();
        ASSERT_EQ(mMeldungen.size(), 1);
        const QString& m = mMeldungen[0];
        EXPECT_EQ(m.count(QStringLiteral("\n- ")), 2) << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8(f.fuellung))) << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8(f.durchgaenge))) << m.toStdString();
    }
    ModContCls::Cfg.Spr = 0;
}

namespace {

// A pocket (path 1) with six squares inside one another within it (paths 2
// to 7) as islands.
QByteArray TascheMitInseln()
{
    QByteArray prj = "Kavel_Projekt:---\nPrjDat_Anf:---\nPGX:300000\nPGY:200000\nPrjDat_End:---\n"
                     "Wkz_Anf_1:---\nW1_Typ:1\nW1_Rad:200\nW1_VXY:5000\nW1_VTi:1000\nW1_VAb:0\nWkz_End_1:---\n"
                     "G_Anz:0\nP_Anz:6\n";
    for (int i = 0; i < 7; ++i) {
        const int a = 10000 + 2000 * i;
        const int b = 60000 - 2000 * i;
        prj += QStringLiteral("Pfad_Anf_%1:---\nP%1_GNr:0\nP%1_WNr:1\nP%1_Typ:1\nP%1_Tas:%2\nP%1_VAn:4\n"
                              "P%1V0:%3,%3,0\nP%1V1:%4,%3,0\nP%1V2:%4,%4,0\nP%1V3:%3,%4,0\nP%1V4:%3,%3,0\n")
                   .arg(i)
                   .arg(i == 0 ? 2 : 0)
                   .arg(a)
                   .arg(b)
                   .toLatin1();
    }
    return prj + "END----:---\n";
}

}

// A pocket with islands pays for the rasters its island candidates have built
// for them: with the budget one cell short of the pocket and its six islands,
// the pocket is refused whole (without an island it would cut the island
// away), named with the island that did not fit; its contour is milled.
// With the budget just enough, nothing is refused.
TEST_F(Rechenumfang, InselnZahlenAusDemBudget)
{
    const QByteArray prj = TascheMitInseln();
    ASSERT_EQ(PrjOeffnen(prj), enDateiStatus::Geladen);
    ASSERT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
    ASSERT_EQ(Prj().ClsPfad.size(), 7u);
    ASSERT_TRUE(Pfad(1).CTasche);
    const auto ohneInseln = ModClass::ClassTasche::RasterZellen(Pfad(1));
    int64_t inseln = 0;
    for (int n = 2; n <= 7; ++n)
        inseln += ModClass::ClassMatrix::Zellen(Pfad(n));
    ASSERT_GT(inseln, ohneInseln);

    struct Fall {
        int64_t zellen;
        bool abgelehnt;
    };
    for (const Fall f : {Fall{ohneInseln + inseln - 1, true}, Fall{ohneInseln + inseln, false}}) {
        SCOPED_TRACE(f.zellen);
        Grenzen.Zellen = f.zellen;
        mMeldungen.clear();
        ASSERT_EQ(PrjOeffnen(prj), enDateiStatus::Geladen);
        ASSERT_EQ(mMeldungen.size(), f.abgelehnt ? 1 : 0) << mMeldungen.join('|').toStdString();
        if (f.abgelehnt) {
            EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("Insel Pfad 7 der Tasche von Pfad 1: ")))
                << mMeldungen[0].toStdString();
        }
        EXPECT_EQ(Pfad(1).CTasche->CFrsBahn.empty(), f.abgelehnt);
        // Every computation builds the islands' rasters again, and pays; the
        // same refusal is not told again.
        mMeldungen.clear();
        FraesenMenu();
        EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
        EXPECT_EQ(Pfad(1).ClsFrsBahnTasche->FrsDat.empty(), f.abgelehnt);
        EXPECT_FALSE(Pfad(1).ClsFrsBahnSchlicht->FrsDat.empty());
    }
}

// A pocket computed while no computation is open (the tool page computes the
// pockets of a tool it changed) is a computation of its own: its raster and
// its islands share one budget and one message, as they do when a project
// is computed.
TEST_F(Rechenumfang, TascheOhneOffeneRechnungIstEineRechnung)
{
    const QByteArray prj = TascheMitInseln();
    ASSERT_EQ(PrjOeffnen(prj), enDateiStatus::Geladen);
    ASSERT_TRUE(Pfad(1).CTasche);
    const auto ohneInseln = ModClass::ClassTasche::RasterZellen(Pfad(1));
    int64_t inseln = 0;
    for (int n = 2; n <= 7; ++n)
        inseln += ModClass::ClassMatrix::Zellen(Pfad(n));
    for (const bool abgelehnt : {true, false}) {
        SCOPED_TRACE(abgelehnt);
        // Each part alone stays within the budget, together they exceed it
        // by one cell, or fit exactly.
        Grenzen.Zellen = ohneInseln + inseln - (abgelehnt ? 1 : 0);
        ASSERT_LE(std::max(ohneInseln, inseln), Grenzen.Zellen);
        for (int n = 2; n <= 7; ++n)
            Pfad(n).CMatrix.reset();
        mMeldungen.clear();
        ASSERT_EQ(ModClass::Rechnung::Verbraucht(), 0);
        Pfad(1).BerechneTascheFraesbahn();
        ASSERT_EQ(mMeldungen.size(), abgelehnt ? 1 : 0) << mMeldungen.join('|').toStdString();
        EXPECT_EQ(Pfad(1).CTasche->CFrsBahn.empty(), abgelehnt);
        EXPECT_EQ(ModClass::Rechnung::Verbraucht(), 0);
    }
}

// What is refused is only noted: outside an open computation (a mistake of
// the caller, which ends the tests) nothing is shown, least of all from a
// thread that computes positions, and the program, where the rules are off,
// shows nothing of it later either.
TEST_F(Rechenumfang, AblehnungOhneOffeneRechnungOeffnetKeine)
{
    Grenzen.Zellen = 10;
    using ModClass::Pruefung;
    auto durchgaenge = [] { ModClass::Rechnung::ZuVieleDurchgaenge(nullptr, QStringLiteral("Pfad 1"), 5000, 2); };
    auto zellen = [] {
        return ModClass::Rechnung::Zellen(11, Pruefung::Taschen, nullptr, [] { return QStringLiteral("Pfad 1"); });
    };
    EXPECT_DEATH(durchgaenge(), "rule broken.*refusal noted outside an open computation");
    EXPECT_DEATH(zellen(), "rule broken.*budget drawn on outside an open computation");
    {
        struct WieImProgramm {
            WieImProgramm() { Regeln::gAn = false; }
            ~WieImProgramm() { Regeln::gAn = true; }
        } aus;
        durchgaenge();
        EXPECT_FALSE(zellen());
    }
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
    // The next computation starts without those notes.
    {
        const ModClass::Rechnung rechnung;
        EXPECT_TRUE(
            ModClass::Rechnung::Zellen(10, Pruefung::Taschen, nullptr, [] { return QStringLiteral("Pfad 2"); }));
    }
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
}

// ---- machine positions ----

namespace {

// The machine positions of every path the milling menu computes, in order.
std::vector<int64_t> PositionenJePfad(const ModClass::ClassPrj& prj)
{
    std::vector<int64_t> n;
    for (ModClass::ClassPfad* p : FuzzZiele::FraesPfade(prj))
        n.push_back(FuzzZiele::Positionen(*p));
    return n;
}

int64_t Summe(const std::vector<int64_t>& n)
{
    return std::accumulate(n.begin(), n.end(), int64_t(0));
}

// The number the message gives for `name` ("Pfad 3: 1234 Positionen"), or -1.
int64_t GenanntePositionen(const QString& meldung, const QString& name)
{
    const qsizetype i = meldung.indexOf(name + QStringLiteral(": "));
    if (i < 0)
        return -1;
    const qsizetype von = i + name.size() + 2;
    const qsizetype bis = meldung.indexOf(QStringLiteral(" Positionen"), von);
    if (bis < 0)
        return -1;
    bool ok = false;
    const int64_t n = meldung.mid(von, bis - von).toLongLong(&ok);
    return ok ? n : -1;
}

}

// A text of thousands of characters in a thousand passes would take hundreds
// of millions of positions: entering the milling menu refuses it before any
// is made, in one message with its count, and keeps the rest of the project
// and the text's own tool paths.
TEST_F(Rechenumfang, LangerTextInTausendDurchgaengen)
{
    // The text of 49,000 characters is refused alike; laying it out takes
    // seconds under the sanitizers, so the benchmark opens it.
    FontsLaden({"Standard"});
    ASSERT_EQ(PrjOeffnen(Repro(4)), enDateiStatus::Geladen);
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
    ASSERT_EQ(Prj().ClsText.size(), 1u);
    const auto& text = *Prj().ClsText[0];
    FraesenMenu();
    ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join('|').toStdString();
    const QString& m = mMeldungen[0];
    const QString name = QStringLiteral("Text \"%1\"").arg(text.Txt.left(20));
    EXPECT_GT(GenanntePositionen(m, name), Grenzen.Positionen) << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("höchstens %1, davon ").arg(Grenzen.Positionen))) << m.toStdString();
    // The text alone is named, once.
    EXPECT_EQ(m.count(QStringLiteral("\n- ")), 1) << m.toStdString();
    ASSERT_FALSE(text.ClsPfad.empty());
    for (const auto& p : text.ClsPfad)
        EXPECT_EQ(FuzzZiele::Positionen(*p), 0);
    EXPECT_TRUE(
        std::any_of(text.ClsPfad.begin(), text.ClsPfad.end(), [](const auto& p) { return !p->MittelLinie().empty(); }));
    // The ordinary paths keep theirs, the graver's too.
    EXPECT_GT(FuzzZiele::Positionen(Pfad(1)), 0);
    EXPECT_GT(FuzzZiele::Positionen(Pfad(3)), 0);
    EXPECT_LE(Summe(PositionenJePfad(Prj())), Grenzen.Positionen);
}

// A text's strokes are paid for from the positions budget before any is
// made, for what they hold (their paths and the points of the layout), once
// in a computation, and their positions after them: with the budget just
// enough for the three texts' strokes and positions all are milled; one
// position less refuses the last text's positions; a budget short of the
// last text's strokes leaves it without a stroke but with its layout, named
// with what they would have taken; none at all leaves every text without.
// Opening tells it; the milling menu refusing the same says nothing more.
TEST_F(Rechenumfang, DieStricheEinesTextesZahlenVorIhremBau)
{
    FontsLaden({"Standard"});
    GrenzDateien::PrjText t;
    t.Fraeser(1, 500, 1000, 0);
    t.Zeile("G_Anz:0");
    t.Zeile("T_Anz:2");
    QByteArray lang = "LANG";
    while (lang.size() < 400)
        lang += "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QByteArray woerter[] = {"ABC", "DEFGH", lang};
    for (int i = 0; i < 3; ++i)
        t.Text(i, 1, woerter[i], 10000, 20000 + 40000 * i, 5000, false);
    t.Zeile("P_Anz:-1");
    const QByteArray prj = t.Ende();

    ASSERT_EQ(PrjOeffnen(prj), enDateiStatus::Geladen);
    FraesenMenu();
    ASSERT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
    std::array<int64_t, 3> striche{}, positionen{};
    std::array<QString, 3> namen;
    for (size_t i = 0; i < 3; ++i) {
        const auto& text = *Prj().ClsText[i];
        ASSERT_FALSE(text.ClsPfad.empty());
        striche[i] = ModClass::StricheAnteil(int64_t(text.ClsPfad.size()), int64_t(text.FrsPos.size()));
        for (const auto& s : text.ClsPfad)
            positionen[i] += FuzzZiele::Positionen(*s);
        ASSERT_GT(positionen[i], 0);
        namen[i] = QStringLiteral("Text \"%1\"").arg(text.Txt.left(20));
    }
    const int64_t alles = striche[0] + striche[1] + striche[2] + positionen[0] + positionen[1] + positionen[2];
    ASSERT_GT(striche[2], positionen[0] + positionen[1]);

    struct Fall {
        const char* was;
        int64_t budget;
        std::array<bool, 3> gebaut, gefraest;
        QString zeile; // what the message says of the last text
    };
    const Fall faelle[] = {
        {"just enough", alles, {true, true, true}, {true, true, true}, {}},
        {"one position short", alles - 1, {true, true, true}, {true, true, false},
         QStringLiteral("%1: %2 Positionen").arg(namen[2]).arg(positionen[2])},
        {"short of the last strokes", striche[0] + striche[1] + positionen[0] + positionen[1], {true, true, false},
         {true, true, false}, QStringLiteral("%1: Striche von %2 Positionen").arg(namen[2]).arg(striche[2])},
        {"none", 0, {false, false, false}, {false, false, false},
         QStringLiteral("%1: Striche von %2 Positionen").arg(namen[2]).arg(striche[2])},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Grenzen.Positionen = f.budget;
        mMeldungen.clear();
        ASSERT_EQ(PrjOeffnen(prj), enDateiStatus::Geladen);
        FraesenMenu();
        ASSERT_EQ(mMeldungen.size(), f.zeile.isEmpty() ? 0 : 1) << mMeldungen.join('|').toStdString();
        const QString m = mMeldungen.isEmpty() ? QString() : mMeldungen[0];
        EXPECT_TRUE(f.zeile.isEmpty() || m.contains(f.zeile)) << m.toStdString();
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const auto& text = *Prj().ClsText[i];
            EXPECT_FALSE(text.FrsPos.empty());
            EXPECT_EQ(!text.ClsPfad.empty(), f.gebaut[i]);
            int64_t n = 0;
            for (const auto& s : text.ClsPfad)
                n += FuzzZiele::Positionen(*s);
            EXPECT_EQ(n, f.gefraest[i] ? positionen[i] : 0);
            EXPECT_EQ(m.contains(namen[i]), !f.gefraest[i]) << m.toStdString();
        }
        // A text whose strokes were refused makes no positions either.
        EXPECT_EQ(m.count(QStringLiteral("\n- ")), std::count(f.gefraest.begin(), f.gefraest.end(), false));
    }
}

// The paths draw from the budget in their order, each whole or not at all:
// with the budget just enough for all, every path keeps its positions; below
// it, the paths that no longer fit are named with what they would have
// taken, and a later smaller path that still fits is milled.
TEST_F(Rechenumfang, PositionenInDerReihenfolgeDerPfade)
{
    // Six polygons, the fourth with fewer corners than the third, three
    // passes each.
    const QByteArray prj = LeserTest::ProjektMit(
        6,
        [](int i) {
            const int ecken[] = {4, 5, 8, 3, 6, 7};
            LeserTest::Punkte p;
            for (int k = 0; k < ecken[i]; ++k) {
                const double w = 2.0 * M_PI * k / ecken[i];
                p.emplace_back(int64_t(10000 + 20000 * i + 5000 * std::cos(w)), int64_t(20000 + 5000 * std::sin(w)));
            }
            return p;
        },
        3000, 1000);
    ASSERT_EQ(PrjOeffnen(prj), enDateiStatus::Geladen);
    ASSERT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
    int64_t genommen = 0;
    {
        const ModClass::Rechnung rechnung;
        FraesenMenu();
        genommen = ModClass::Rechnung::PositionenVerbraucht();
    }
    const std::vector<int64_t> alle = PositionenJePfad(Prj());
    ASSERT_EQ(alle.size(), 6u);
    // Without a ramp a path takes as many as were counted for it.
    EXPECT_EQ(genommen, Summe(alle));
    ASSERT_LT(alle[3], alle[2]);

    struct Fall {
        int64_t budget;
        std::vector<bool> gefraest;
    };
    const Fall faelle[] = {
        {Summe(alle), {true, true, true, true, true, true}},
        {Summe(alle) - 1, {true, true, true, true, true, false}},
        {alle[0] + alle[1] + alle[3], {true, true, false, true, false, false}},
        {0, {false, false, false, false, false, false}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.budget);
        // The six paths themselves take their share first.
        Grenzen.Positionen = f.budget + 6 * Grenzen.PfadAnteil;
        mMeldungen.clear();
        FraesenMenu();
        const std::vector<int64_t> n = PositionenJePfad(Prj());
        const bool alleGefraest = std::all_of(f.gefraest.begin(), f.gefraest.end(), [](bool b) { return b; });
        ASSERT_EQ(mMeldungen.size(), alleGefraest ? 0 : 1) << mMeldungen.join('|').toStdString();
        for (size_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(n[i], f.gefraest[i] ? alle[i] : 0);
            if (!alleGefraest) {
                EXPECT_EQ(GenanntePositionen(mMeldungen[0], QStringLiteral("Pfad %1").arg(i + 1)),
                          f.gefraest[i] ? -1 : alle[i])
                    << mMeldungen[0].toStdString();
            }
        }
        EXPECT_LE(Summe(n), f.budget);
    }
}

// The check after a change computes only the lists that no longer follow
// their paths, yet admits and refuses every path and text as the milling
// menu's computation of them all does, under the one budget in the menu's
// order (the texts' strokes, then the paths, then the texts' positions): a
// path that grows takes the place of a later one, which lets its positions
// go; one that shrinks makes room for a later one, which gets its
// positions; one made anew unchanged keeps what it had, and a text keeps
// what the menu gave it; a text shortened makes room for the strokes of a
// later one, which gets them. What the check judged is, list for list, what
// the milling menu then computes.
TEST_F(Rechenumfang, DiePruefungNachEinerAenderungLaesstZuWasDasFraesmenueZulaesst)
{
    FontsLaden({"Standard"});
    // Six squares 3 mm deep in 1 mm passes; and two squares 3 mm deep in
    // 0.1 mm passes beside the text "AB" in one pass.
    const QByteArray sechs = LeserTest::ProjektMit(
        6, [](int i) { return LeserTest::Rechteck(i, 6, 4000, 4000, 2000, 2000); }, 3000, 1000);
    QByteArray mitText = LeserTest::ProjektMit(
        2, [](int i) { return LeserTest::Rechteck(i, 6, 4000, 4000, 2000, 2000); }, 3000, 100);
    const auto text = [](int n, const char* txt) {
        const QByteArray k = "T" + QByteArray::number(n) + "_";
        return "Text_Anf_" + QByteArray::number(n) + ":---\n" + k + "Txt:" + txt + "\n" + k + "Fnt:Standard\n" + k
               + "Gro:5000,10,3\n" + k + "Pos:10000," + QByteArray::number(50000 + 20000 * n) + "\n" + k + "WNr:1\n" + k
               + "WTi:1000\n";
    };
    mitText.replace("END----:---\n", "T_Anz:0\n" + text(0, "AB") + "END----:---\n");
    // Two texts alone, the first long.
    QByteArray zweiTexte = LeserTest::ProjektMit(0, [](int) { return LeserTest::Punkte{}; }, 3000, 100);
    zweiTexte.replace("END----:---\n", "T_Anz:1\n" + text(0, "ABCDEFGHIJKL") + text(1, "AB") + "END----:---\n");
    using Listen = std::vector<std::vector<ModDiverses::PosGCodeStruct>>;
    // The lists of every path, then of every text (its strokes' one after
    // another: a text the menu lays out again has new strokes).
    auto listen = [this] {
        Listen l;
        for (const auto& p : Prj().ClsPfad)
            if (p->IstSpezFkt != 4)
                for (const auto& r : {p->ClsFrsBahnTasche, p->ClsFrsBahnSchrupp, p->ClsFrsBahnSchlicht})
                    l.push_back(r->FrsDat);
        for (const auto& t : Prj().ClsText) {
            auto& alle = l.emplace_back();
            for (const auto& s : t->ClsPfad)
                for (const auto& r : {s->ClsFrsBahnTasche, s->ClsFrsBahnSchrupp, s->ClsFrsBahnSchlicht})
                    alle.insert(alle.end(), r->FrsDat.begin(), r->FrsDat.end());
        }
        return l;
    };
    // What each path and then each text holds.
    auto positionen = [this] {
        std::vector<int64_t> n;
        for (const auto& p : Prj().ClsPfad)
            if (p->IstSpezFkt != 4)
                n.push_back(FuzzZiele::Positionen(*p));
        for (const auto& t : Prj().ClsText) {
            int64_t k = 0;
            for (const auto& s : t->ClsPfad)
                k += FuzzZiele::Positionen(*s);
            n.push_back(k);
        }
        return n;
    };
    // What the paths themselves and the strokes the texts hold take.
    auto anteil = [this] {
        int64_t a = 0;
        for (const auto& p : Prj().ClsPfad)
            if (p->IstSpezFkt != 4)
                a += Grenzen.PfadAnteil;
        for (const auto& t : Prj().ClsText)
            if (!t->ClsPfad.empty())
                a += ModClass::StricheAnteil(int64_t(t->ClsPfad.size()), int64_t(t->FrsPos.size()));
        return a;
    };
    // The positions of each path and text with the budget unbounded, and
    // what the paths themselves and the texts' strokes take.
    struct Bedarf {
        std::vector<int64_t> alle;
        int64_t anteil = 0;
    };
    auto bedarf = [&](const QByteArray& prj) {
        Bedarf b;
        EXPECT_EQ(PrjOeffnen(prj), enDateiStatus::Geladen);
        FraesenMenu();
        b.alle = positionen();
        b.anteil = anteil();
        return b;
    };
    const Bedarf q = bedarf(sechs);
    ASSERT_EQ(q.alle.size(), 6u);
    const Bedarf t = bedarf(mitText);
    ASSERT_EQ(t.alle.size(), 3u);
    // The text takes fewer positions than a square, and its strokes more
    // than that difference: a check that draws on the budget in another
    // order admits a square the menu refuses.
    ASSERT_GT(t.alle[1], t.alle[2]);
    ASSERT_GT(t.anteil - 2 * Grenzen.PfadAnteil + t.alle[2], t.alle[1]);
    const Bedarf z = bedarf(zweiTexte);
    ASSERT_EQ(z.alle.size(), 2u);
    // A path's depth, or the first text's characters, changed as its page
    // changes them.
    auto tiefe = [this](int pfad, int32_t neu) {
        return [this, pfad, neu] {
            ModClass::ClassPfad& p = Pfad(pfad);
            p.SetWkzTiefe(neu);
            p.BerechneFrsBahn();
            ASSERT_FALSE(p.MaschPosAktuell);
        };
    };
    auto ersterText = [this](const QString& txt) {
        return [this, txt] {
            auto& t = *Prj().ClsText[0];
            t.Txt = txt;
            t.BerechneFrsBahn();
        };
    };

    struct Fall {
        const char* was;
        const QByteArray& prj;
        int64_t budget;
        std::function<void()> aendern;
        std::vector<bool> gefraest; // each path, then each text
    };
    // The budget admits the first three squares as they are, and two thirds
    // of another.
    const int64_t dreiEinhalb = q.alle[0] + q.alle[1] + q.alle[2] + q.alle[3] * 2 / 3 + q.anteil;
    const Fall faelle[] = {
        {"the first made shallower: the fourth fits", sechs, dreiEinhalb, tiefe(1, 1000),
         {true, true, true, true, false, false}},
        {"the first made deeper: the third loses its place", sechs, dreiEinhalb, tiefe(1, 6000),
         {true, true, false, false, false, false}},
        {"a refused one made anew unchanged", sechs, dreiEinhalb, tiefe(5, 3000), {true, true, true, false, false, false}},
        {"an admitted one made anew unchanged", sechs, dreiEinhalb, tiefe(2, 3000), {true, true, true, false, false, false}},
        {"a text: one short of both squares, the second is refused, the text milled", mitText,
         t.anteil + t.alle[0] + t.alle[1] - 1, tiefe(1, 3000), {true, false, true}},
        {"a text: room for one square and the text", mitText, t.anteil + t.alle[0] + t.alle[2],
         tiefe(1, 3000), {true, false, true}},
        {"a text: one short of everything, the text is refused", mitText,
         t.anteil + t.alle[0] + t.alle[1] + t.alle[2] - 1, tiefe(1, 3000), {true, true, false}},
        {"a text: a square made deeper takes the text's place", mitText,
         t.anteil + t.alle[0] + t.alle[1] + t.alle[2], tiefe(1, 3100), {true, true, false}},
        {"two texts: the first shortened, the second's strokes fit", zweiTexte, z.anteil - 1,
         ersterText(QStringLiteral("A")), {true, true}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_EQ(PrjOeffnen(f.prj), enDateiStatus::Geladen);
        Grenzen.Positionen = f.budget;
        FraesenMenu();
        ASSERT_NO_FATAL_FAILURE(f.aendern());
        // The travel check, with the positions it judges.
        Prj().Teste_PasstAufMaschine();
        const Listen geprueft = listen();
        const std::vector<int64_t> n = positionen();
        ASSERT_EQ(n.size(), f.gefraest.size());
        EXPECT_LE(Summe(n) + anteil(), Grenzen.Positionen);
        for (size_t i = 0; i < n.size(); ++i)
            EXPECT_EQ(n[i] > 0, f.gefraest[i]) << (i < n.size() - Prj().ClsText.size() ? "Pfad " : "Text ") << i + 1;
        FraesenMenu();
        EXPECT_TRUE(geprueft == listen());
    }
}

std::vector<int64_t> Rechenumfang::RechteckeGefraest(int anzahl, int proZeile)
{
    const QByteArray prj = LeserTest::ProjektMit(
        anzahl, [proZeile](int i) { return LeserTest::Rechteck(i, proZeile, 4000, 4000, 2000, 2000); }, 3000,
        1000);
    if (PrjOeffnen(prj) != enDateiStatus::Geladen)
        return {};
    FraesenMenu();
    return PositionenJePfad(Prj());
}

// The paths themselves take a share of the positions budget before their
// positions are drawn, up to a bound: the more paths, the fewer positions;
// the message says how much went to the paths; a share beyond the budget
// leaves none and does not overflow.
TEST_F(Rechenumfang, DiePfadeSelbstNehmenIhrenAnteil)
{
    const std::vector<int64_t> alle = RechteckeGefraest(200, 20);
    ASSERT_EQ(alle.size(), 200u);
    const int64_t jeder = alle[0];
    ASSERT_TRUE(std::all_of(alle.begin(), alle.end(), [jeder](int64_t n) { return n == jeder; }));
    constexpr int64_t ohneGrenze = std::numeric_limits<int64_t>::max();
    struct Fall {
        int64_t anteil, hoechstens;
        int64_t gefraest; // paths milled, the first ones
    };
    const Fall faelle[] = {
        {0, ohneGrenze, 200},
        // 200 paths of a share of half a path's positions: 100 paths fewer.
        {jeder / 2, ohneGrenze, 100},
        // ... but the paths take at most 50 paths' positions together.
        {jeder / 2, 50 * jeder, 150},
        {ohneGrenze / 2, ohneGrenze, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.anteil << " " << f.hoechstens);
        Grenzen.Positionen = Summe(alle);
        Grenzen.PfadAnteil = f.anteil;
        Grenzen.PfadAnteilHoechstens = f.hoechstens;
        mMeldungen.clear();
        FraesenMenu();
        const std::vector<int64_t> n = PositionenJePfad(Prj());
        const int64_t gefraest = std::count_if(n.begin(), n.end(), [](int64_t k) { return k > 0; });
        EXPECT_EQ(gefraest, f.gefraest);
        for (int64_t i = 0; i < f.gefraest; ++i)
            EXPECT_EQ(n[size_t(i)], jeder) << i;
        // What the paths themselves took: their shares, within both bounds.
        const int64_t genommen =
            std::min({f.anteil > Summe(alle) / 200 ? Summe(alle) : 200 * f.anteil, f.hoechstens, Summe(alle)});
        EXPECT_LE(Summe(n), Summe(alle) - genommen);
        if (f.gefraest < 200) {
            ASSERT_EQ(mMeldungen.size(), 1);
            EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("davon %1 für die Pfade selbst").arg(genommen)))
                << mMeldungen[0].toStdString();
        } else {
            EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
        }
    }
}

// However the paths are shared out over threads, the same project refuses
// the same paths: the budget is drawn in path order before the work is
// shared out, so the paths milled are those that came first.
TEST_F(Rechenumfang, GleicheAblehnungenWieAuchDieFaedenLaufen)
{
    // Enough paths and vertices for the threads.
    const std::vector<int64_t> alle = RechteckeGefraest(1200, 40);
    ASSERT_EQ(alle.size(), 1200u);
    const int64_t haelfte = Summe(alle) / 2;
    Grenzen.Positionen = haelfte + 1200 * Grenzen.PfadAnteil;
    const int64_t erste = std::count_if(alle.begin(), alle.end(), [&, s = int64_t(0)](int64_t n) mutable {
        s += n;
        return s <= haelfte;
    });
    QString ersteMeldung;
    ModClass::Ablehnungen ersteAblehnungen;
    for (int lauf = 0; lauf < 3; ++lauf) {
        SCOPED_TRACE(lauf);
        mMeldungen.clear();
        FraesenMenu();
        // The first run tells it; the later ones refuse exactly the same and
        // so say nothing new.
        if (lauf == 0) {
            ASSERT_EQ(mMeldungen.size(), 1);
            ersteMeldung = mMeldungen[0];
            ersteAblehnungen = Prj().Abgelehnte;
        } else {
            EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
            EXPECT_EQ(Prj().Abgelehnte, ersteAblehnungen);
        }
        const std::vector<int64_t> n = PositionenJePfad(Prj());
        for (size_t i = 0; i < n.size(); ++i)
            ASSERT_EQ(n[i], int64_t(i) < erste ? alle[i] : 0) << i;
    }
    EXPECT_TRUE(ersteMeldung.contains(QStringLiteral("Pfad %1: ").arg(erste + 1))) << ersteMeldung.toStdString();
}

// What a path is counted before its positions are made is never less than
// what it gets, whatever its passes: plunging straight down or along a ramp,
// along a line shorter than the ramp (in a zig-zag), a second run over the
// line backwards or from the start, on the last pass or every one, roughing
// and finishing, a pocket. Without a ramp it is what the path gets.
TEST_F(Rechenumfang, GezaehltWirdNieWenigerAlsGefraest)
{
    // A pocket, a square of 0.1 mm (shorter than any ramp) and one of 10 mm.
    QByteArray prj = LeserTest::ProjektMit(
        3,
        [](int i) {
            const int64_t seite[] = {30000, 100, 10000};
            return LeserTest::Rechteck(i, 3, 50000, 0, seite[i], seite[i]);
        },
        3000, 1000);
    prj.replace("P0_Typ:1\n", "P0_Typ:1\nP0_Tas:2\n");
    ASSERT_EQ(PrjOeffnen(prj), enDateiStatus::Geladen);
    ASSERT_TRUE(Pfad(1).CTasche);
    auto& wkz = *Pfad(1).CWkz;
    std::array<int64_t, 3> gerade{}; // positions of each path plunging straight down
    for (const int32_t eintauchen : {0, 1, 2, 3})
        for (const int32_t art : {0, 1, 2})
            for (const int32_t richtung : {0, 1})
                for (const int32_t schlichtXY : {0, 300})
                    for (const int32_t ganz : {0, 1}) {
                        SCOPED_TRACE(QStringLiteral("Eintauchen %1, Nachbearbeitung %2/%3, Schlichten %4/%5")
                                         .arg(eintauchen)
                                         .arg(art)
                                         .arg(richtung)
                                         .arg(schlichtXY)
                                         .arg(ganz)
                                         .toStdString());
                        wkz.Eintauchen = eintauchen;
                        for (int n = 1; n <= 3; ++n) {
                            Pfad(n).mWkzNachBearb = art;
                            Pfad(n).mNachBearbRicht = richtung;
                            Pfad(n).SetWkzSchlichtXY(schlichtXY);
                            Pfad(n).SetWkzGanzSchlichtXY(ganz);
                        }
                        ASSERT_EQ(Pfad(2).WkzNachBearbTyp(), art);
                        FraesenMenu();
                        for (int n = 1; n <= 3; ++n) {
                            SCOPED_TRACE(n);
                            auto& p = Pfad(n);
                            int64_t gezaehlt = 0;
                            {
                                const ModClass::Rechnung rechnung;
                                p.UI_DrvFrsBahnBerechnen();
                                gezaehlt = ModClass::Rechnung::PositionenVerbraucht();
                            }
                            const int64_t gefraest = FuzzZiele::Positionen(p);
                            ASSERT_GT(gefraest, 0);
                            EXPECT_LE(gefraest, gezaehlt);
                            if (eintauchen == 0) {
                                EXPECT_EQ(gefraest, gezaehlt);
                                if (art == 0 && schlichtXY == 0)
                                    gerade[size_t(n - 1)] = gefraest;
                            }
                        }
                        // The small square's ramp goes round it, its four
                        // corners, at least once more in each of the three
                        // passes than plunging straight down.
                        if (eintauchen != 0 && art == 0 && schlichtXY == 0) {
                            EXPECT_GE(FuzzZiele::Positionen(Pfad(2)), gerade[1] + 3 * 4);
                        }
                    }
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
}

// A refusal of one name counts each item it stands for once, in whatever
// order the items are noted again, the first one among them; an item noted
// without an address counts as the same item each time.
TEST_F(Rechenumfang, AblehnungZaehltJedesStueckEinmal)
{
    const std::array<int, 3> stueck{};
    struct Fall {
        const char* name;
        std::vector<const void*> wer;
        const char* zeile;
    };
    const Fall faelle[] = {
        {"eins", {&stueck[0]}, "- eins: "},
        {"wieder", {&stueck[0], &stueck[0], &stueck[0]}, "- wieder: "},
        {"erstes wieder", {&stueck[0], &stueck[1], &stueck[0], &stueck[2], &stueck[1], &stueck[0]},
         "- erstes wieder (3 ×): "},
        {"ohne zuerst", {nullptr, &stueck[1], &stueck[2]}, "- ohne zuerst (2 ×): "},
        {"ohne", {nullptr, nullptr}, "- ohne: "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        mMeldungen.clear();
        {
            const ModClass::Rechnung rechnung;
            for (const void* w : f.wer)
                ModClass::Rechnung::ZuVieleDurchgaenge(w, QString::fromUtf8(f.name), 5000, 2);
        }
        ASSERT_EQ(mMeldungen.size(), 1);
        EXPECT_TRUE(mMeldungen[0].contains(QString::fromUtf8(f.zeile))) << mMeldungen[0].toStdString();
    }
}
