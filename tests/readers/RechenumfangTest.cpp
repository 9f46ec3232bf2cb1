// The projects that cost the most within the readers' limits
// (tests/readers/grenzen): every computation of one refuses what lies beyond
// its bounds, says so in one message naming the path or text, and keeps the
// rest of the project.
#include "LeserFixture.h"
#include "Reproduktion.h"

#include "model/ClassMatrix.h"
#include "model/ClassTasche.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <functional>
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
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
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
            EXPECT_FALSE(p.CFB1.empty());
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
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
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
    };
    const Schritt schritte[] = {
        {"entering the milling menu", [this] { FraesenMenu(); }, 1, true},
        {"entering it again", [this] { FraesenMenu(); }, 0, false},
        {"the pages' recompute", [] { ModDiverses::PrjModell.Refresh(); }, 0, false},
        {"the pockets recomputed", [this] { Prj().RefreshTaschen(); }, 0, false},
        {"the menu once more", [this] { FraesenMenu(); }, 0, false},
        {"path 1 given a depth it can take", [&] { pfad1(3000, 1000); FraesenMenu(); }, 1, false},
        {"the menu with path 1 milled", [this] { FraesenMenu(); }, 0, false},
        {"the pages' recompute after it", [] { ModDiverses::PrjModell.Refresh(); }, 0, false},
        {"path 1 two metres deep again", [&] { pfad1(ModClass::MaxVerfahrWeg, 1); FraesenMenu(); }, 1, true},
        {"the same project opened again", [&] { ASSERT_EQ(PrjOeffnen(prj), enDateiStatus::Geladen); FraesenMenu(); },
         1, true},
        {"and the menu after it", [this] { FraesenMenu(); }, 0, false},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.was);
        mMeldungen.clear();
        s.tun();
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
        ModDiverses::PrjModell.Refresh();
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

// The thin pocket of a 1 um tool is refused before any of its raster is
// built, by every computation, and told once; its contour is still milled.
TEST_F(Rechenumfang, DuenneTascheEinmalProRechnung)
{
    ASSERT_EQ(PrjOeffnen(Repro(1)), enDateiStatus::Geladen);
    ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join('|').toStdString();
    EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("Tasche von Pfad 1: "))) << mMeldungen[0].toStdString();
    const auto& p = Pfad(1);
    ASSERT_TRUE(p.CTasche);
    EXPECT_TRUE(p.CTasche->CFrsBahn.empty());
    EXPECT_FALSE(p.CMatrix);
    EXPECT_FALSE(p.CFB1.empty());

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

    // A 200 um tool: about 10,000 cells a pocket.
    Grenzen = {};
    mMeldungen.clear();
    QByteArray grob = Repro(2);
    ASSERT_TRUE(grob.contains("W1_Rad:1\n"));
    grob.replace("W1_Rad:1\n", "W1_Rad:200\n");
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
    ASSERT_TRUE(grob.contains("W1_Rad:4\n"));
    grob.replace("W1_Rad:4\n", "W1_Rad:300\n");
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
            EXPECT_FALSE(s->CFB1.empty());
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
    ASSERT_TRUE(grob.contains("W1_Rad:4\n"));
    grob.replace("W1_Rad:4\n", "W1_Rad:300\n");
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
    return prj;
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
// the caller, stopped in debug builds) nothing is shown, least of all from a
// thread that computes positions.
TEST_F(Rechenumfang, AblehnungOhneOffeneRechnungOeffnetKeine)
{
    Grenzen.Zellen = 10;
    using ModClass::Pruefung;
    EXPECT_DEBUG_DEATH(ModClass::Rechnung::ZuVieleDurchgaenge(nullptr, QStringLiteral("Pfad 1"), 5000, 2), "");
    EXPECT_DEBUG_DEATH(EXPECT_FALSE(ModClass::Rechnung::Zellen(11, Pruefung::Taschen, nullptr,
                                                               [] { return QStringLiteral("Pfad 1"); })),
                       "");
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
    // The next computation starts without those notes.
    {
        const ModClass::Rechnung rechnung;
        EXPECT_TRUE(
            ModClass::Rechnung::Zellen(10, Pruefung::Taschen, nullptr, [] { return QStringLiteral("Pfad 2"); }));
    }
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
}
