// The project reader's limits: the files made to hurt open with their
// values bounded or are refused with a message, a refused file leaves the
// open project as it was, and merging keeps to the same limits.
#include "GrenzDateien.h"
#include "LeserFixture.h"
#include "model/Rechenumfang.h"
#include "core/Wertebereich.h"
#include "model/ClassTasche.h"

#include <functional>

using namespace ModDiverses;
using ModClass::MaxVerfahrWeg;

class PrjGrenzen : public LeserTest::LeserFixture {};

// Far too many groups, texts or paths, or lines: the file is refused with a
// message naming what is too large; the open project and FilePrj stay.
TEST_F(PrjGrenzen, ZuGrosseProjekteWerdenAbgelehnt)
{
    struct Fall {
        const char* was;
        QByteArray inhalt;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"groups", GrenzDateien::VieleGruppen(100000), "100000 Gruppen"},
        // As a file once found by the fuzzer: 100,000 texts, and as many
        // lines, made here rather than kept as a file of 100,000 lines.
        {"texts", GrenzDateien::VieleTexte(100000), "100000 Texte"},
        {"paths", GrenzDateien::VielePfade(100000), "100000 Pfade"},
        {"one text too long", [] {
             GrenzDateien::PrjText t;
             t.Zeile("T_Anz:1");
             t.Text(0, 1, QByteArray(30000, 'A'), 0, 0, 3000, false);
             t.Text(1, 1, QByteArray(20001, 'B'), 0, 0, 3000, false);
             return t.Ende();
         }(), "50001 Zeichen"},
        // One text alone beyond the limit is counted whole, not as the part
        // of it that the limit would leave.
        {"one text of 100,000 characters", [] {
             GrenzDateien::PrjText t;
             t.Zeile("T_Anz:0");
             t.Text(0, 1, QByteArray(100000, 'A'), 0, 0, 3000, false);
             return t.Ende();
         }(), "100000 Zeichen"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        mMeldungen.clear();
        ModClass::PrjModellAnbinden();
        const auto vorher = ModContCls::CPrj;
        FilePrj.clear();
        FilePrj.set(QStringLiteral("Kavel_Projekt"), QStringLiteral("---"));
        const Dictionary altDict = FilePrj;
        EXPECT_EQ(PrjOeffnen(f.inhalt), enDateiStatus::ZuGross);
        EXPECT_EQ(ModContCls::CPrj, vorher);
        EXPECT_EQ(FilePrj, altDict);
        ASSERT_EQ(mMeldungen.size(), 1);
        EXPECT_TRUE(mMeldungen[0].contains(QString::fromUtf8(f.meldung))) << mMeldungen[0].toStdString();
    }

    // 30 million lines: refused as too large to be read at all.
    mMeldungen.clear();
    GrenzDateien::VieleZeilen z(30'000'000, false);
    EXPECT_EQ(PrjLesen(z), enDateiStatus::ZuGross);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_TRUE(mMeldungen[0].contains(QString::number(DateiMaxZeilen)));
}

// A count of tools, groups, texts or paths that the file's records do not
// bear out (a record it announces has no key in the file), or a file that
// lacks its last line, refuses the file with one message naming what is
// missing and what the file holds; the open project stays. Group 0, which
// every project has, may be left to its defaults.
TEST_F(PrjGrenzen, AngesagteSaetzeOhneSatzWerdenAbgelehnt)
{
    auto datei = [](const std::function<void(GrenzDateien::PrjText&)>& f) {
        GrenzDateien::PrjText t;
        f(t);
        return t.Ende();
    };
    // A tool count and the tools the file holds.
    auto werkzeuge = [&datei](const char* anz, std::initializer_list<int> nummern) {
        return datei([&](auto& t) {
            t.Zeile(anz);
            for (const int n : nummern)
                t.Fraeser(n, 500, 1000, 0);
        });
    };
    struct Fall {
        const char* was;
        QByteArray inhalt;
        const char* meldung; // nullptr: read
    };
    const Fall faelle[] = {
        {"every record there",
         datei([](auto& t) {
             t.Zeile("W_Anz:1");
             t.Fraeser(1, 500, 1000, 0);
             t.Fraeser(7, 500, 1000, 0);
             t.Zeile("G_Anz:1");
             t.Zeile("G1_Nam:zwei");
             t.Zeile("T_Anz:0");
             t.Text(0, 1, "A", 0, 0, 3000, false);
             t.Zeile("P_Anz:1");
             t.Rechteck(0, 0, 1, 0, 0, 1000, 1000);
             t.Rechteck(1, 1, 1, 0, 0, 2000, 2000);
         }),
         nullptr},
        {"group 0 left to its defaults", datei([](auto& t) { t.Zeile("G_Anz:0"); }), nullptr},
        // A count of none with group 0's record there: its name and place
        // would be emptied by the next save.
        {"no group named, group 0 there",
         datei([](auto& t) {
             t.Zeile("G_Anz:-1");
             t.Zeile("G0_Nam:eins");
             t.Zeile("G0_PoX:5000");
         }),
         "0 Gruppen, enthält aber 1"},
        {"groups of 20 digits", datei([](auto& t) { t.Zeile("G_Anz:99999999999999999999"); }), "2147483648 Gruppen"},
        {"a group missing",
         datei([](auto& t) {
             t.Zeile("G_Anz:2");
             t.Zeile("G2_Nam:drei");
         }),
         "3 Gruppen, enthält aber nur 2"},
        {"a text missing",
         datei([](auto& t) {
             t.Zeile("T_Anz:1");
             t.Text(1, 1, "B", 0, 0, 3000, false);
         }),
         "2 Texte, enthält aber nur 1"},
        {"a path in the middle missing",
         datei([](auto& t) {
             t.Zeile("P_Anz:2");
             t.Rechteck(0, 0, 1, 0, 0, 1000, 1000);
             t.Rechteck(2, 0, 1, 0, 0, 1000, 1000);
         }),
         "3 Pfade, enthält aber nur 2"},
        {"paths of 2147483647", datei([](auto& t) { t.Zeile("P_Anz:2147483647"); }), "2147483648 Pfade"},
        // Counts beyond the file's lines: what the file holds is still
        // counted, records far from the others included.
        {"paths of 2147483647, three there",
         datei([](auto& t) {
             t.Zeile("P_Anz:2147483647");
             for (int n : {0, 1, 5000})
                 t.Rechteck(n, 0, 1, 0, 0, 1000, 1000);
         }),
         "2147483648 Pfade, enthält aber nur 3"},
        {"groups of 20 digits, two more there",
         datei([](auto& t) {
             t.Zeile("G_Anz:99999999999999999999");
             t.Zeile("G1_Nam:zwei");
             t.Zeile("G2_Nam:drei");
         }),
         "2147483648 Gruppen, enthält aber nur 3"},
        {"tools of 2147483647", werkzeuge("W_Anz:2147483647", {1, 2}), "2147483648 Werkzeuge, enthält aber nur 2"},
        {"a tool missing", werkzeuge("W_Anz:2", {1, 4}), "3 Werkzeuge, enthält aber nur 2"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        mMeldungen.clear();
        ModClass::PrjModellAnbinden();
        const auto vorher = ModContCls::CPrj;
        const auto st = PrjOeffnen(f.inhalt);
        if (!f.meldung) {
            EXPECT_EQ(st, enDateiStatus::Geladen);
            EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
            continue;
        }
        EXPECT_EQ(st, enDateiStatus::ZuGross);
        EXPECT_EQ(ModContCls::CPrj, vorher);
        ASSERT_EQ(mMeldungen.size(), 1);
        EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("beschädigt"))) << mMeldungen[0].toStdString();
        EXPECT_TRUE(mMeldungen[0].contains(QString::fromUtf8(f.meldung))) << mMeldungen[0].toStdString();
    }
}

// A project file cut short, in the middle of a line or between two, lacks
// its last line: refused with one message, the open project stays. Only the
// line feed after the last line may be missing. Empty lines or lines of
// blanks after it (an editor's last line feed) hold nothing; any other line
// after it is more than the program saved.
TEST_F(PrjGrenzen, AbgeschnitteneDateiWirdAbgelehnt)
{
    GrenzDateien::PrjText t;
    t.Zeile("W_Anz:0");
    t.Fraeser(1, 500, 1000, 0);
    t.Zeile("G_Anz:0");
    t.Zeile("T_Anz:0");
    t.Text(0, 1, "ABCDEF", 0, 0, 3000, false);
    t.Zeile("P_Anz:0");
    t.Rechteck(0, 0, 1, 0, 0, 12345, 6789);
    const QByteArray ganz = t.Ende();
    ASSERT_TRUE(ganz.endsWith("END----:---\n"));
    const char* fehlt = "beschädigt: ihr Ende fehlt";
    const char* mehr = "nach ihrem Ende folgen weitere Zeilen";
    struct Fall {
        const char* was;
        QByteArray inhalt;
        const char* meldung; // nullptr: read
    };
    const Fall faelle[] = {
        {"whole", ganz, nullptr},
        {"without the last line feed", ganz.chopped(1), nullptr},
        {"in the last line's value", ganz.chopped(3), fehlt},
        {"after the last line's key", ganz.chopped(4), fehlt},
        {"in the last line's key", ganz.left(ganz.indexOf("END----") + 3), fehlt},
        {"before the last line", ganz.left(ganz.indexOf("END----")), fehlt},
        {"in a vertex", ganz.left(ganz.indexOf("P0V2:") + 8), fehlt},
        {"in the text", ganz.left(ganz.indexOf("T0_Txt:") + 9), fehlt},
        {"in the tool count", ganz.left(ganz.indexOf("W_Anz:") + 3), fehlt},
        {"one empty line after the end", ganz + "\n", nullptr},
        {"three empty lines after the end", ganz + "\n\n\n", nullptr},
        {"empty lines of carriage returns after the end", ganz + "\r\n\r\n", nullptr},
        {"an empty line, then a key", ganz + "\nZusatz:3\n", mehr},
        {"a blank after the end", ganz + " \n", nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        mMeldungen.clear();
        ModClass::PrjModellAnbinden();
        const auto vorher = ModContCls::CPrj;
        const auto st = PrjOeffnen(f.inhalt);
        if (!f.meldung) {
            EXPECT_EQ(st, enDateiStatus::Geladen);
            EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
            ASSERT_EQ(Prj().ClsPfad.size(), 1u);
            EXPECT_EQ(Prj().ClsPfad[0]->CVec[2]->X, 12345);
            continue;
        }
        EXPECT_EQ(st, enDateiStatus::ZuGross);
        EXPECT_EQ(ModContCls::CPrj, vorher);
        ASSERT_EQ(mMeldungen.size(), 1);
        EXPECT_TRUE(mMeldungen[0].contains(QString::fromUtf8(f.meldung))) << mMeldungen[0].toStdString();
    }
}

// Exactly at each limit a project is within it, one more is beyond; counts
// that announce more records than the file has lines are taken as the lines.
TEST_F(PrjGrenzen, GrenzenGeltenAbDemErstenZuviel)
{
    using ModClass::ClassPrj;
    struct Fall {
        ClassPrj::Umfang u;
        bool zuGross;
    };
    const Fall faelle[] = {
        {{ModClass::PrjMaxGruppen, ModClass::PrjMaxPfade, ModClass::PrjMaxTexte, ModClass::PrjMaxTextZeichen}, false},
        {{ModClass::PrjMaxGruppen + 1, 0, 0, 0}, true},
        {{1, ModClass::PrjMaxPfade + 1, 0, 0}, true},
        {{1, 0, ModClass::PrjMaxTexte + 1, 0}, true},
        {{1, 0, 1, ModClass::PrjMaxTextZeichen + 1}, true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(!ClassPrj::GrenzenText(f.u).isEmpty(), f.zuGross)
            << f.u.Gruppen << " " << f.u.Pfade << " " << f.u.Texte << " " << f.u.Zeichen;

    Dictionary d;
    d.set(QStringLiteral("G_Anz"), QStringLiteral("2147483647"));
    d.set(QStringLiteral("P_Anz"), QStringLiteral("2000000000"));
    d.set(QStringLiteral("T_Anz"), QStringLiteral("99999999999"));
    d.set(QStringLiteral("T0_Txt"), QStringLiteral("abc"));
    const auto u = ClassPrj::DateiUmfang(d);
    EXPECT_EQ(u.Gruppen, d.size() + 1);
    EXPECT_EQ(u.Pfade, d.size() + 1);
    EXPECT_EQ(u.Texte, d.size() + 1);
    // "abc" and three texts without a string ("TEXT" each).
    EXPECT_EQ(u.Zeichen, 3 + 4 * 4);
    EXPECT_TRUE(ClassPrj::GrenzenText(u).isEmpty());
}

// Depths, pass steps, allowances and the text height from a file are held
// within the machine's travel, a radius within the tool page's; an own depth
// below -1 means the tool's.
TEST_F(PrjGrenzen, LaengenWerdenAufDenVerfahrwegBegrenzt)
{
    GrenzDateien::PrjText t;
    t.Zeile("Wkz_Anf_1:---");
    for (const char* k : {"W1_Typ:1", "W1_Rad:2000000000", "W1_VTi:2000000000", "W1_VAb:-5", "W1_VET:-1",
                          "W1_VSX:2147483647", "W1_VSZ:-2147483648", "W1_VEA:3000000"})
        t.Zeile(k);
    t.Zeile("G_Anz:0");
    t.Zeile("P_Anz:1");
    t.Rechteck(0, 0, 1, 0, 0, 1000, 1000);
    for (const char* k : {"P0_WTi:2000000000", "P0_WAb:-7", "P0_WSX:99999999999", "P0_WSZ:-1", "P0_WEA:5",
                          "P0_WET:-300"})
        t.Zeile(k);
    t.Rechteck(1, 0, 1, 0, 0, 1000, 1000);
    t.Zeile("T_Anz:0");
    t.Text(0, 1, "AB", 0, 0, 2000000000, false);
    t.Zeile("T0_WTi:-9");
    t.Zeile("T0_WET:2100000000");
    ASSERT_EQ(PrjOeffnen(t.Ende()), enDateiStatus::Geladen);

    const auto& w = *ModContCls::ClsWkz[1];
    EXPECT_EQ(w.Radius, ModBereich::WkzRadius.Max);
    EXPECT_EQ(w.VorgTiefe, MaxVerfahrWeg);
    EXPECT_EQ(w.VorgAbstechen, 0);
    EXPECT_EQ(w.VorgEilTiefe, 0);
    EXPECT_EQ(w.VorgSchlichtXY, MaxVerfahrWeg);
    EXPECT_EQ(w.VorgSchlichtZ, 0);
    EXPECT_EQ(w.VorgEckeAbrunden, MaxVerfahrWeg);

    const auto& p = *Prj().ClsPfad[0];
    EXPECT_EQ(p.mWkzTiefe, MaxVerfahrWeg);
    EXPECT_EQ(p.mWkzAbstechen, -1);
    EXPECT_EQ(p.mWkzSchlichtXY, MaxVerfahrWeg);
    EXPECT_EQ(p.mWkzSchlichtZ, -1);
    EXPECT_EQ(p.mWkzEckeAbrunden, 5);
    EXPECT_EQ(p.WkzEilTiefe, 0);
    // Without values of its own a path takes the tool's, which are bounded.
    const auto& q = *Prj().ClsPfad[1];
    EXPECT_EQ(q.WkzTiefe(), MaxVerfahrWeg);
    EXPECT_EQ(q.WkzAbstechen(), 0);

    const auto& text = *Prj().ClsText[0];
    EXPECT_EQ(text.Hoehe, MaxVerfahrWeg);
    EXPECT_EQ(text.mWkzTiefe, -1);
    EXPECT_EQ(text.WkzEilTiefe, MaxVerfahrWeg);
}

// A depth of 2,000,000,000 micrometres in passes of one: the depth is held
// at the travel, and the table of passes at the most passes a path may take
// instead of asking for gigabytes.
TEST_F(PrjGrenzen, TiefeZweiMilliardenBleibtBeimVerfahrweg)
{
    ASSERT_EQ(PrjOeffnen(GrenzDateien::Tiefe2e9()), enDateiStatus::Geladen);
    // The depth beyond the travel is named as replaced.
    ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join('|').toStdString();
    EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("P0_WTi"))) << mMeldungen[0].toStdString();
    auto& p = *Prj().ClsPfad[0];
    EXPECT_EQ(p.WkzTiefe(), MaxVerfahrWeg);
    EXPECT_EQ(p.WkzAbstechen(), 1);
    EXPECT_EQ(p.AbstechDurchgaenge(), MaxVerfahrWeg);
    p.AbstechTabBerechnen();
    EXPECT_EQ(ModMaschine::AbstechTab.size(), size_t(ModClass::MaxAbstechDurchgaenge) + 1);
    EXPECT_EQ(ModMaschine::AbstechTab.back(), MaxVerfahrWeg);
}

// The finest cutter the tool page takes: a pocket whose raster would pass the
// limit, and a filled text whose glyphs together would, are not computed and
// the user is told; the rest of the project is computed.
TEST_F(PrjGrenzen, FeinsterFraeser)
{
    ASSERT_EQ(PrjOeffnen(GrenzDateien::FeinsterFraeserGrosseTasche()), enDateiStatus::Geladen);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("Raster"))) << mMeldungen[0].toStdString();
    const auto& p = *Prj().ClsPfad[0];
    ASSERT_TRUE(p.CTasche);
    EXPECT_TRUE(p.CTasche->CFrsBahn.empty());
    EXPECT_FALSE(p.MittelLinie().empty());

    mMeldungen.clear();
    FontsLaden({"Standard", "Outline"});
    ASSERT_EQ(PrjOeffnen(GrenzDateien::FeinsterFraeserGefuellterText()), enDateiStatus::Geladen);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("KAVEL FILL"))) << mMeldungen[0].toStdString();
    EXPECT_TRUE(mMeldungen[0].contains(QString::number(ModClass::MaxTascheZellen)));
    const auto& t = *Prj().ClsText[0];
    ASSERT_FALSE(t.ClsPfad.empty());
    for (const auto& s : t.ClsPfad) {
        EXPECT_EQ(s->Tasche, 0);
        EXPECT_FALSE(s->CTasche);
        EXPECT_FALSE(s->CVec.empty());
    }
}

// Merging keeps to the limits of the project merged into: beyond them
// nothing is merged, the user is told, and the caller learns it (-3).
TEST_F(PrjGrenzen, ZusammenfuehrenBleibtInDenGrenzen)
{
    ModClass::PrjModellAnbinden();
    auto& prj = Prj();
    prj.AddText()->Txt = QString(int(ModClass::PrjMaxTextZeichen) - 3, u'x');
    GrenzDateien::PrjText t;
    t.Zeile("G_Anz:0");
    t.Zeile("P_Anz:0");
    t.Rechteck(0, 0, 0, 0, 0, 1000, 1000);
    t.Zeile("T_Anz:0");
    t.Text(0, 0, "ABCD", 0, 0, 3000, false);
    enEndZeile ende = enEndZeile::Fehlt;
    ASSERT_EQ(DictLesen(FilePrj, t.Ende(), QStringLiteral("Projekt"), &ende), enDateiStatus::Geladen);
    const size_t gruppen = prj.ClsGrp.size();
    EXPECT_EQ(prj.DictGrpAuslesen(QStringLiteral("dazu"), ende), -3);
    EXPECT_EQ(prj.ClsGrp.size(), gruppen);
    EXPECT_TRUE(prj.ClsPfad.empty());
    EXPECT_EQ(prj.ClsText.size(), 1u);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_TRUE(mMeldungen[0].contains(QString::number(ModClass::PrjMaxTextZeichen + 1)));

    // One character fewer fits.
    mMeldungen.clear();
    prj.ClsText[0]->Txt.chop(1);
    EXPECT_EQ(prj.DictGrpAuslesen(QStringLiteral("dazu"), ende), 0);
    EXPECT_GT(prj.ClsGrp.size(), gruppen);
    EXPECT_FALSE(prj.ClsPfad.empty());
    EXPECT_EQ(prj.ClsText.size(), 2u);
    EXPECT_TRUE(mMeldungen.isEmpty());
}

// Merging refuses a damaged file as opening does: cut short, or naming
// records it does not hold. Nothing is merged, one message names the group
// to be, and the caller learns it (-3).
TEST_F(PrjGrenzen, ZusammenfuehrenLehntBeschaedigteDateienAb)
{
    ModClass::PrjModellAnbinden();
    auto& prj = Prj();
    GrenzDateien::PrjText t;
    t.Zeile("W_Anz:2147483647");
    t.Fraeser(3, 500, 1000, 0);
    t.Zeile("P_Anz:0");
    t.Rechteck(0, 0, 3, 0, 0, 1000, 1000);
    t.Zeile("T_Anz:0");
    t.Text(0, 3, "ABCD", 0, 0, 3000, false);
    QByteArray gezaehlt = t.Ende();
    QByteArray ganz = gezaehlt;
    ganz.replace("W_Anz:2147483647", "W_Anz:0");
    struct Fall {
        const char* was;
        QByteArray inhalt;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"cut short", ganz.left(ganz.size() - 6), "Ende fehlt"},
        {"tools it does not hold", gezaehlt, "2147483648 Werkzeuge, enthält aber nur 1"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        mMeldungen.clear();
        enEndZeile ende = enEndZeile::Fehlt;
        ASSERT_EQ(DictLesen(FilePrj, f.inhalt, QStringLiteral("Projekt"), &ende), enDateiStatus::Geladen);
        const size_t gruppen = prj.ClsGrp.size();
        EXPECT_EQ(prj.DictGrpAuslesen(QStringLiteral("dazu"), ende), -3);
        EXPECT_EQ(prj.ClsGrp.size(), gruppen);
        EXPECT_TRUE(prj.ClsPfad.empty());
        EXPECT_TRUE(prj.ClsText.empty());
        ASSERT_EQ(mMeldungen.size(), 1);
        EXPECT_TRUE(mMeldungen[0].startsWith(QStringLiteral("dazu"))) << mMeldungen[0].toStdString();
        EXPECT_TRUE(mMeldungen[0].contains(QString::fromUtf8(f.meldung))) << mMeldungen[0].toStdString();
    }
    // The whole file merges.
    mMeldungen.clear();
    enEndZeile ende = enEndZeile::Fehlt;
    ASSERT_EQ(DictLesen(FilePrj, ganz, QStringLiteral("Projekt"), &ende), enDateiStatus::Geladen);
    EXPECT_EQ(prj.DictGrpAuslesen(QStringLiteral("dazu"), ende), 0);
    EXPECT_TRUE(std::any_of(prj.ClsGrp.begin(), prj.ClsGrp.end(), [](const auto& g) { return g->GrpName == "dazu"; }));
    EXPECT_EQ(prj.ClsText.size(), 1u);
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
}
