// The project file: the writer against the worked example, the reader's
// defaults, round trips and broken files.
#include "PrjFixture.h"

#include <QFile>
#include <QTemporaryDir>

using namespace PrjTest;
using ModDiverses::FilePrj;
using ModDiverses::PosStruct;

class PrjDatei : public PrjFixture {
protected:
    // The lines that the file of the current FilePrj holds.
    QStringList DateiZeilen()
    {
        QTemporaryDir dir;
        const QString pfad = dir.path() + QStringLiteral("/p.Kavel");
        EXPECT_TRUE(ModDiverses::Dict_Speichern(FilePrj, pfad));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QString s = QString::fromUtf8(f.readAll());
        if (s.endsWith(u'\n'))
            s.chop(1);
        return s.split(u'\n');
    }
    QStringList Schluessel() const
    {
        QStringList l;
        for (const auto& [k, v] : FilePrj)
            l << k;
        return l;
    }
    // Reads FilePrj into a new current project, as opening a project does.
    ModClass::ClassPrj& NeuLesen()
    {
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
        ModContCls::CPrj->DictAuslesen();
        return *ModContCls::CPrj;
    }
};

TEST_F(PrjDatei, BeispielZeileFuerZeile)
{
    Prj().DictErstellen();
    const QStringList z = DateiZeilen();
    const QStringList erwartet = {
        "Kavel_Projekt:---", "Geändert:", "Erstellt:", "PrjDat_Anf:---", "Txt:", "PGX:100000", "PGY:50000",
        "PGZ:0", "MPX:0", "MPY:0", "GMX:0", "GMY:0", "EPX:0", "EPY:0", "PeB:0", "PeT:0", "RTy:0",
        "HiH:-1,-1,-1,-1,-1", "HiV:-1,-1,-1,-1,-1", "NPM:0", "NPN:0", "NPT:0", "PrjDat_End:---",
        "PrjWkz_Anf:---", "W_Anz:-1", "PrjWkz_End:---", "PrjGrp_Anf:---", "G_Anz:0", "Grp_Anf_0:---",
        "G0_Nam:", "G0_PoX:0", "G0_PoY:0", "G0_SpF:0", "G0_WNr:0", "Grp_End_0:---", "PrjGrp_End:---",
        "PrjTxt_Anf:---", "T_Anz:-1", "PrjTxt_End:---", "PrjPfad_Anf:---", "P_Anz:-1", "PrjPfad_End:---",
        "END----:---"};
    ASSERT_EQ(z.size(), erwartet.size()) << z.join(u'|').toStdString();
    for (int i = 0; i < z.size(); ++i) {
        if (i == 1) {
            EXPECT_TRUE(z[i].startsWith(erwartet[i])) << z[i].toStdString();
            EXPECT_GT(z[i].size(), erwartet[i].size());
        } else {
            EXPECT_EQ(z[i], erwartet[i]) << i;
        }
    }
}

TEST_F(PrjDatei, BedingteSchluessel)
{
    auto& p = Prj();
    p.ImportFormat = -1;
    p.HatSpezFkt = -2;
    p.NullpunktTyp = 4;
    p.DictErstellen();
    EXPECT_FALSE(FilePrj.contains("IpF"));
    EXPECT_FALSE(FilePrj.contains("SpF"));
    EXPECT_FALSE(FilePrj.contains("NPX"));
    EXPECT_FALSE(FilePrj.contains("NPY"));

    p.ImportFormat = 2;
    p.HilfLin[0][0] = 12000;
    p.HilfLin[0][1] = 30000;
    p.NullpMatNutz = 1;
    p.SetNullpunktPos({150000, 7000});
    p.DictErstellen();
    EXPECT_EQ(FilePrj.value("IpF"), "2");
    EXPECT_EQ(FilePrj.value("HiH"), "12000,30000,-1,-1,-1");
    const QStringList k = Schluessel();
    const int npt = int(k.indexOf("NPT"));
    EXPECT_EQ(k.mid(npt, 4), (QStringList{"NPT", "NPX", "NPY", "PrjDat_End"}));
    // The user's free point is stored as set, also where the project is
    // smaller for now.
    EXPECT_EQ(FilePrj.value("NPX"), "150000");
    EXPECT_EQ(FilePrj.value("NPY"), "7000");
}

TEST_F(PrjDatei, VerwendeteWerkzeuge)
{
    for (int nr : {7, 2, 5, 2, 0})
        Pfad(0, nr, {{0, 0}, {1, 1}});
    Prj().DictErstellen();
    EXPECT_EQ(FilePrj.value("W_Anz"), "2");
    const QStringList k = Schluessel();
    const int a = int(k.indexOf("Wkz_Anf_2")), b = int(k.indexOf("Wkz_Anf_5")), c = int(k.indexOf("Wkz_Anf_7"));
    EXPECT_LT(k.indexOf("PrjWkz_Anf"), a);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_LT(c, k.indexOf("PrjWkz_End"));
    EXPECT_FALSE(FilePrj.contains("Wkz_Anf_0"));
    EXPECT_TRUE(Wkz(0).Verwendet);

    // Only tool 0: no record.
    Prj().ClsPfad.clear();
    Pfad(0, 0, {{0, 0}});
    Prj().DictErstellen();
    EXPECT_EQ(FilePrj.value("W_Anz"), "-1");
    EXPECT_FALSE(FilePrj.contains("Wkz_Anf_2"));
}

TEST_F(PrjDatei, SonderabschnitteDerGruppen)
{
    auto& p = Prj();
    int mens = -1, hals = 0;
    ModClass::PrjSeiten.MensDictErstellen = [&](int32_t spf) {
        mens = spf;
        FilePrj.set("Mens_Anf", "---");
        FilePrj.set("R_X", 1);
        FilePrj.set("Mens_End", "---");
    };
    ModClass::PrjSeiten.GHDictErstellen = [&] {
        ++hals;
        FilePrj.set("GitHals_Anf", "---");
        FilePrj.set("GitHals_End", "---");
    };
    p.AddGruppe()->IstSpezFkt = 3;
    p.AddGruppe()->IstSpezFkt = 2;
    auto t = p.AddGruppe();
    t->IstSpezFkt = 4;
    t->GrpName = "TEXT";
    auto platz = Pfad(3, 0, {});
    platz->IstSpezFkt = 4;
    Pfad(0, 0, {{5, 6}, {7, 8}});
    p.DictErstellen();
    EXPECT_EQ(mens, 2);
    EXPECT_EQ(hals, 1);
    const QStringList k = Schluessel();
    EXPECT_EQ(k.indexOf("GitHals_Anf"), k.indexOf("Grp_End_1") + 1);
    EXPECT_EQ(k.indexOf("Grp_Anf_2"), k.indexOf("GitHals_End") + 1);
    EXPECT_EQ(k.indexOf("Mens_Anf"), k.indexOf("Grp_End_2") + 1);
    EXPECT_EQ(k.indexOf("Grp_Anf_3"), k.indexOf("Mens_End") + 1);
    EXPECT_EQ(k.indexOf("PrjGrp_End"), k.indexOf("Grp_End_3") + 1);
    // The placeholder path has no vertex lines, the ordinary one has.
    EXPECT_EQ(FilePrj.value("P0_SpF"), "4");
    EXPECT_EQ(FilePrj.value("P0_VAn"), "-1");
    EXPECT_FALSE(FilePrj.contains("P0V0"));
    EXPECT_EQ(FilePrj.value("P1_VAn"), "1");
    EXPECT_EQ(FilePrj.value("P1V1"), "7,8,0");
}

TEST_F(PrjDatei, NurMarkierung)
{
    FilePrj.set("Kavel_Projekt", "---");
    Wkz(4).Radius = 1234;
    auto& p = NeuLesen();
    EXPECT_EQ(p.GroesseX(), 10000);
    EXPECT_EQ(p.GroesseY(), 10000);
    EXPECT_EQ(p.GroesseZ, 0);
    EXPECT_EQ(p.GesMat, (std::array<int32_t, 2>{10000, 10000}));
    for (const auto& zeile : p.HilfLin)
        for (int32_t v : zeile)
            EXPECT_EQ(v, -1);
    EXPECT_EQ(p.NullpunktTyp, 0);
    EXPECT_EQ(p.LastGrp(), 0);
    EXPECT_EQ(ModContCls::CAktGrp, p.ClsGrp[0]);
    EXPECT_EQ(p.LastText(), -1);
    EXPECT_EQ(p.LastPfad(), -1);
    EXPECT_FALSE(p.DatumErstellt.isEmpty());
    EXPECT_EQ(Wkz(4).Radius, 1234);
    EXPECT_TRUE(mMeldungen.isEmpty());
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_FALSE(ModDiverses::WkzGeandert);
}

TEST_F(PrjDatei, EinzelneVorgaben)
{
    FilePrj.set("PGX", 40000);
    FilePrj.set("NPT", 9);
    FilePrj.set("HiH", "1,2,3,4,5,6,7");
    FilePrj.set("HiV", "8,x,,9");
    FilePrj.set("G_Anz", -1);
    FilePrj.set("G0_Nam", "nicht gelesen");
    FilePrj.set("G1_Nam", "auch nicht");
    auto& p = NeuLesen();
    EXPECT_EQ(p.GesMat[0], 40000);
    EXPECT_EQ(p.NullpunktTyp, 9);
    EXPECT_EQ(p.mNullpunktPos, (PosStruct{0, 0}));
    EXPECT_EQ(p.HilfLin[0], (std::array<int32_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(p.HilfLin[1], (std::array<int32_t, 5>{8, -1, -1, 9, -1}));
    EXPECT_EQ(p.LastGrp(), 0);
    EXPECT_TRUE(p.ClsGrp[0]->GrpName.isEmpty());

    FilePrj.clear();
    FilePrj.set("NPT", 4);
    FilePrj.set("NPX", 5);
    FilePrj.set("NPY", 6);
    auto& q = NeuLesen();
    EXPECT_EQ(q.NullpunktTyp, 4);
    EXPECT_EQ(q.mNullpunktPos, (PosStruct{0, 0}));
}

TEST_F(PrjDatei, GruppenSatz)
{
    FilePrj.set("G_Anz", 2);
    FilePrj.set("G2_Nam", "Deckel: oben");
    FilePrj.set("G1_SpF", 2);
    int mens = 0;
    ModClass::PrjSeiten.MensDictAuslesen = [&] { ++mens; };
    auto& p = NeuLesen();
    ASSERT_EQ(p.LastGrp(), 2);
    const auto& g2 = *p.ClsGrp[2];
    EXPECT_EQ(g2.GrpName, "Deckel: oben");
    EXPECT_EQ(g2.GrpPos, (PosStruct{0, 0}));
    EXPECT_EQ(g2.IstSpezFkt, 0);
    EXPECT_EQ(g2.WkzNr, 0);
    EXPECT_EQ(p.CGrpMens, p.ClsGrp[1]);
    EXPECT_EQ(mens, 1);
}

// A project with everything the file holds: written, read into a new
// project and written again gives the same file.
TEST_F(PrjDatei, RundreiseUnveraendert)
{
    auto& p = Prj();
    p.Beschreibung = "Zeile 1~Zeile 2: mit Doppelpunkt";
    p.DatumErstellt = "01.02.26 10:00";
    p.SetGroesseX(123456);
    p.SetGroesseY(65432);
    p.GroesseZ = 8000;
    p.MatPos = {11, 12};
    p.GesMat = {300000, 200000};
    p.EckePos = {5000, 6000};
    p.PerforBreite = 3;
    p.PerforTiefe = 700;
    p.RandTyp = 1;
    p.HilfLin[0] = {1000, -1, 3000, -1, -1};
    p.HilfLin[1][4] = 9999;
    p.ImportFormat = 1;
    p.NullpMatNutz = 1;
    p.NullpNutzNr = 0;
    p.SetNullpunktPos({4000, 5000});
    Fraeser(3, 1500);
    Fraeser(12, 500);
    auto g = p.AddGruppe();
    g->GrpName = "Deckel";
    g->GrpPos = {-100, 200};
    g->WkzNr = 12;
    Pfad(0, 3, {{0, 0}, {1000, 0}, {1000, 1000}}, 1);
    Pfad(1, 12, {{5, 5}, {50, 50}});
    Pfad(1, 12, {{70, 80}}, 2);
    // Sections whose pages are not there are carried as they stand.
    FilePrj.clear();
    FilePrj.set("Nutz_Anf", "---");
    FilePrj.set("N_EDr", 1);
    FilePrj.set("N_Spe", "3;7");
    FilePrj.set("Nutz_End", "---");
    p.NutzSektion = ModClass::SektionLesen("Nutz_Anf", "Nutz_End", true);

    p.DictErstellen();
    const ModDiverses::Dictionary erste = FilePrj;
    const QStringList zeilen1 = DateiZeilen();

    const QString beschreibung = p.Beschreibung;
    auto& q = NeuLesen(); // p is gone from here on
    EXPECT_EQ(q.Beschreibung, beschreibung);
    EXPECT_EQ(q.LastPfad(), 2);
    EXPECT_EQ(q.ClsPfad[1]->GrpNr, 1);
    EXPECT_EQ(q.ClsPfad[1]->CWkz, ModContCls::ClsWkz[12]);
    EXPECT_EQ(q.ClsGrp[1]->GrpName, "Deckel");
    EXPECT_EQ(q.mNullpunktPos, (PosStruct{4000, 5000}));
    EXPECT_TRUE(mMeldungen.isEmpty());
    q.DictErstellen();
    const QStringList zeilen2 = DateiZeilen();
    ASSERT_EQ(zeilen1.size(), zeilen2.size());
    for (int i = 0; i < zeilen1.size(); ++i)
        if (i != 1) {
            EXPECT_EQ(zeilen1[i], zeilen2[i]) << i;
        }
    EXPECT_TRUE(FilePrj.contains("N_Spe"));
}

TEST_F(PrjDatei, SonderabschnitteOhneSeiteUnveraendert)
{
    // A guitar-neck group whose page is not there: every line of its section
    // survives a round trip.
    const QStringList eingabe = {
        "Kavel_Projekt:---", "PrjDat_Anf:---", "SpF:3", "PrjDat_End:---", "PrjGrp_Anf:---", "G_Anz:1",
        "Grp_Anf_0:---", "G0_Nam:", "G0_SpF:0", "Grp_End_0:---", "Grp_Anf_1:---", "G1_Nam:Hals",
        "G1_SpF:3", "Grp_End_1:---", "GitHals_Anf:---", "GH_Brt:42000", "GH_Pfad_Anf:---",
        "GH0_Typ:1", "GH_Pfad_End:---", "GitHals_End:---", "PrjGrp_End:---", "PrjTxt_Anf:---", "T_Anz:-1",
        "PrjTxt_End:---", "PrjPfad_Anf:---", "P_Anz:-1", "PrjPfad_End:---", "END----:---"};
    for (const QString& z : eingabe) {
        const int i = int(z.indexOf(u':'));
        FilePrj.set(z.left(i), z.mid(i + 1));
    }
    auto& p = NeuLesen();
    EXPECT_EQ(p.HatSpezFkt, 3);
    p.DictErstellen();
    const QStringList k = Schluessel();
    for (const QString& z : eingabe) {
        const int i = int(z.indexOf(u':'));
        EXPECT_EQ(FilePrj.value(z.left(i), "<fehlt>"), z.mid(i + 1)) << z.toStdString();
    }
    EXPECT_EQ(k.indexOf("GitHals_Anf"), k.indexOf("Grp_End_1") + 1);
}

TEST_F(PrjDatei, OhneTextzahlKeinText)
{
    FilePrj.set("PrjTxt_Anf", "---");
    FilePrj.set("T0_Txt", "verwaist");
    FilePrj.set("PrjTxt_End", "---");
    auto& p = NeuLesen();
    EXPECT_EQ(p.LastText(), -1);
    p.DictErstellen();
    EXPECT_EQ(FilePrj.value("T_Anz"), "-1");
    EXPECT_FALSE(FilePrj.contains("T0_Txt"));
}

// Counts and indexes of a damaged file: the reader neither crashes nor reads
// more records than the file has lines.
TEST_F(PrjDatei, KaputteZahlen)
{
    struct Fall {
        const char* key;
        const char* wert;
    };
    const Fall faelle[] = {{"G_Anz", "2147483647"}, {"P_Anz", "2000000000"}, {"T_Anz", "99999999999"},
                           {"NPT", "77"},          {"NPT", "-3"},          {"SpF", "9"},
                           {"PeB", "100"},         {"G0_SpF", "-8"},       {"P0_GNr", "55"}};
    for (const auto& f : faelle) {
        FilePrj.clear();
        FilePrj.set("Kavel_Projekt", "---");
        FilePrj.set("G_Anz", 0);
        FilePrj.set("P_Anz", 0);
        FilePrj.set(QString::fromUtf8(f.key), QString::fromUtf8(f.wert));
        const qsizetype zeilen = FilePrj.size();
        auto& p = NeuLesen();
        SCOPED_TRACE(f.key);
        EXPECT_LE(p.ClsGrp.size(), size_t(zeilen) + 1);
        EXPECT_LE(p.ClsPfad.size(), size_t(zeilen) + 1);
        EXPECT_GE(p.NullpunktTyp, 0);
        EXPECT_LE(p.NullpunktTyp, 9);
        EXPECT_GE(p.HatSpezFkt, 0);
        EXPECT_LE(p.HatSpezFkt, 3);
        EXPECT_GE(p.PerforBreite, 0);
        EXPECT_LE(p.PerforBreite, 6);
        for (const auto& g : p.ClsGrp) {
            EXPECT_GE(g->IstSpezFkt, 0);
            EXPECT_LE(g->IstSpezFkt, 4);
        }
        for (const auto& pf : p.ClsPfad) {
            EXPECT_GE(pf->GrpNr, 0);
            EXPECT_LE(pf->GrpNr, p.LastGrp());
        }
        // The project works on: written and shown again.
        p.DictErstellen();
        (void)p.NullpNutzPos(-1);
        p.WkzBereichErmitteln();
    }
}
