// Merging another project file into the open project as a group.
#include "PrjFixture.h"
#include "text/ModText.h"

#include <QStringList>
#include <algorithm>
#include <vector>

using namespace PrjTest;
using ModDiverses::FilePrj;

class Merge : public PrjFixture {
protected:
    void SetUp() override
    {
        PrjFixture::SetUp();
        for (int i = 1; i <= 50; ++i)
            Fraeser(i, 1000 + i);
    }
    // Merges the other project's file, made whole: its last line after the
    // lines the test has set.
    static int32_t Mischen(ModClass::ClassPrj& p, const QString& name)
    {
        ModDiverses::Dictionary d;
        for (qsizetype i = 0; i < FilePrj.size(); ++i)
            if (FilePrj.keyUtf8(i) != "END----")
                d.setUtf8(FilePrj.keyUtf8(i), FilePrj.valueUtf8(i));
        d.set(QStringLiteral("END----"), "---");
        FilePrj = std::move(d);
        return p.DictGrpAuslesen(name, ModDiverses::EndZeilePruefen(FilePrj));
    }
    void Satz(int nr, int32_t radius, bool fix = false)
    {
        ModClass::ClassWkz w(nr);
        w.SetWkzTyp(1);
        w.Radius = radius;
        w.VorschXY = 4242;
        w.Verriegelt = fix;
        w.DictErstellen(FilePrj);
    }
    void AnderePfade(std::initializer_list<int32_t> spf, int32_t wkz = 5)
    {
        int n = 0;
        for (int32_t s : spf) {
            const QString p = QStringLiteral("P") + QString::number(n);
            FilePrj.set(p + "_SpF", s);
            FilePrj.set(p + "_WNr", wkz);
            FilePrj.set(p + "_GNr", 7);
            FilePrj.set(p + "_VAn", 1);
            FilePrj.set(p + "V0", QString("%1,%2,0").arg(10 * n).arg(20));
            FilePrj.set(p + "V1", QString("%1,%2,0").arg(10 * n + 100).arg(220));
            ++n;
        }
        FilePrj.set("P_Anz", n - 1);
    }
};

TEST_F(Merge, SonderteilWirdAbgelehnt)
{
    FilePrj.set("SpF", 2);
    AnderePfade({0});
    EXPECT_EQ(Mischen(Prj(), "X"), -1);
    EXPECT_EQ(Prj().LastPfad(), -1);
    EXPECT_EQ(Prj().LastGrp(), 0);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
}

TEST_F(Merge, UnpassendesBenutztesWerkzeug)
{
    Pfad(0, 5, {{0, 0}, {1, 1}});
    Prj().WkzVerwendet();
    Satz(4, 77);     // tool 4 is not used: would be taken over
    Satz(5, 999);    // tool 5 is used and does not fit
    AnderePfade({0});
    EXPECT_EQ(Mischen(Prj(), "X"), -2);
    EXPECT_EQ(Prj().LastPfad(), 0);
    EXPECT_EQ(Wkz(4).Radius, 1004);
    EXPECT_EQ(Wkz(5).Radius, 1005);
    EXPECT_FALSE(ModDiverses::WkzGeandert);
}

TEST_F(Merge, FreiesWerkzeugWirdUebernommenImSelbenObjekt)
{
    Wkz(5).SetKorrektur(321);
    auto tab5 = ModContCls::ClsWkz[5];
    auto halter = Pfad(0, 3, {{0, 0}});
    halter->SetWkzNr(5); // a holder of table tool 5, not counted as used
    Prj().WkzVerwendet();
    Wkz(5).Verwendet = false;
    Satz(5, 2500, true);
    AnderePfade({0});
    ASSERT_EQ(Mischen(Prj(), "X"), 0);
    EXPECT_EQ(ModContCls::ClsWkz[5], tab5);
    EXPECT_EQ(halter->CWkz, tab5);
    EXPECT_EQ(Wkz(5).Radius, 2500);
    EXPECT_EQ(Wkz(5).VorschXY, 4242);
    EXPECT_TRUE(Wkz(5).Verriegelt);
    EXPECT_EQ(Wkz(5).Korrektur(), 0);
    EXPECT_EQ(Wkz(5).WkzNr, 5);
    EXPECT_TRUE(ModDiverses::WkzGeandert);
    EXPECT_EQ(Prj().ClsPfad.back()->CWkz, tab5);
}

TEST_F(Merge, PassendesBenutztesWerkzeugBleibt)
{
    Pfad(0, 5, {{0, 0}});
    Prj().WkzVerwendet();
    Satz(5, 1005);
    AnderePfade({0});
    ASSERT_EQ(Mischen(Prj(), "X"), 0);
    EXPECT_NE(Wkz(5).VorschXY, 4242);
    EXPECT_FALSE(ModDiverses::WkzGeandert);
}

TEST_F(Merge, PfadeWerdenNeueGruppe)
{
    auto& p = Prj();
    p.AddGruppe();
    p.AddGruppe();
    Pfad(1, 2, {{0, 0}, {5, 5}});
    AnderePfade({0, 0, 4, 0});
    ASSERT_EQ(Mischen(p, "Deckel"), 0);
    ASSERT_EQ(p.LastGrp(), 3);
    ASSERT_EQ(p.LastPfad(), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(p.ClsPfad[size_t(i)]->GrpNr, 3);
        EXPECT_EQ(p.ClsPfad[size_t(i)]->PfadNr, i);
    }
    // File order kept, the placeholder dropped: paths 0, 1 and 3 of the file.
    EXPECT_EQ(p.ClsPfad[1]->CVec[0]->X, 0);
    EXPECT_EQ(p.ClsPfad[2]->CVec[0]->X, 10);
    EXPECT_EQ(p.ClsPfad[3]->CVec[0]->X, 30);
    const auto& g = *p.ClsGrp[3];
    EXPECT_EQ(g.GrpName, "Deckel");
    EXPECT_EQ(g.GrpNr, 3);
    // Centre of the contour box (0, 20) .. (130, 220).
    // Each merged path computed its tool path and boxes.
    EXPECT_EQ(g.GrpPos, (ModDiverses::PosStruct{65, 120}));
    EXPECT_EQ(p.ClsPfad[3]->CDimKontur->Rechts, 130);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(ModContCls::CAktGrp, p.ClsGrp[0]);
}

// A path record without a count is a record beyond it: the file is damaged
// and nothing of it is merged.
TEST_F(Merge, OhnePfadzahlKeineGruppe)
{
    FilePrj.set("P0_WNr", 1);
    ASSERT_EQ(Mischen(Prj(), "X"), -3);
    EXPECT_EQ(Prj().LastGrp(), 0);
    EXPECT_EQ(Prj().LastPfad(), -1);
    EXPECT_EQ(Prj().LastText(), -1);
}

namespace {

// What a merged path holds of its record: every field the reader fills, its
// vertices and the box of its contour.
std::vector<int64_t> PfadWerte(const ModClass::ClassPfad& p)
{
    std::vector<int64_t> w{p.GrpNr, p.IstSpezFkt, p.WkzNr(), p.PfadTyp, p.mWkzTiefe, p.mWkzAbstechen,
                           p.mWkzSchlichtXY, p.mWkzSchlichtZ, p.mWkzEckeAbrunden, p.mWkzEckeInnen, p.mWkzBuendig,
                           p.mWkzGanzSchlichtXY, p.WkzEilTiefe, p.WkzFrsPos, p.WkzVorschubProz, p.Tasche,
                           p.IstKeineInsel, p.ImpFarbNr, p.mWkzNachBearb, p.CDimKontur->Links,
                           p.CDimKontur->Rechts, p.CDimKontur->Unten, p.CDimKontur->Oben};
    for (const auto& v : p.CVec)
        w.insert(w.end(), {v->X, v->Y, v->Perfor});
    return w;
}

// What a merged text holds of its record (its group is the merge's).
QString TextWerte(const ModText::ClassText& t)
{
    QStringList w{t.Txt, t.FontName()};
    for (const int32_t v : {t.Winkel, t.WkzNr(), t.mWkzTiefe, t.WkzEilTiefe, t.WkzFrsPos, t.Hoehe, t.FaktBreite,
                            t.FaktAbstand, t.HotSpot.x, t.HotSpot.y, t.Pos.x, t.Pos.y, t.Kursiv, t.Fett,
                            t.Gespiegelt, t.Gefuellt})
        w << QString::number(v);
    return w.join(u'|');
}

struct AngesagteSaetze {
    const char* name;
    std::vector<std::pair<const char*, const char*>> zeilen;
    int32_t pfade; // paths the merge adds; -1: the file is refused
    int32_t texte; // texts the merge adds
};

}

// Every path and text record a merged file announces is read as the reader
// reads the record on its own, field by field: also a record whose only keys
// are vertex lines or its start line, and numbers written as no record number
// is (leading zeros, signs, more digits). A file that announces records it
// holds no key of is damaged: it is refused with one message naming it, and
// nothing of it is merged.
TEST_F(Merge, AngesagteSaetzeWieEinzelnGelesen)
{
    const std::vector<AngesagteSaetze> faelle = {
        {"announced, none present", {{"P_Anz", "3"}, {"T_Anz", "2"}}, -1, 0},
        {"gaps",
         {{"P_Anz", "4"}, {"P1_WNr", "7"}, {"P1_VAn", "1"}, {"P1V0", "10,20,1"}, {"P1V1", "30,40"},
          {"P3_SpF", "2"}, {"P3_Tas", "2"}, {"T_Anz", "3"}, {"T2_Txt", "zwei"}, {"T2_WNr", "4"},
          {"T2_Gro", "5000,12"}},
         -1, 0},
        {"a text missing", {{"P_Anz", "0"}, {"P0_WNr", "3"}, {"T_Anz", "1"}, {"T1_Txt", "eins"}}, -1, 0},
        {"only vertex lines", {{"P_Anz", "1"}, {"P1V0", "5,6"}, {"P1V1", "7,8,1"}, {"P0V1", "1,1"}}, 2, 0},
        // A path naming vertex lines it does not hold is damaged.
        {"only a start line", {{"P_Anz", "0"}, {"P0_VAn", "2"}, {"T_Anz", "0"}, {"T0_Pos", "-3,4"}}, -1, 0},
        {"duplicates, the later wins",
         {{"P_Anz", "0"}, {"P0_WNr", "3"}, {"P0_WNr", "9"}, {"P_Anz", "1"}, {"P1_WNr", "4"}, {"T_Anz", "0"},
          {"T0_Txt", "a"}, {"T0_Txt", "b"}},
         2, 1},
        {"numbers that are no record numbers",
         {{"P_Anz", "1"}, {"P0_WNr", "3"}, {"P01_SpF", "1"}, {"P+1_WNr", "5"}, {"P1x_WNr", "6"},
          {"T_Anz", "0"}, {"T0_Txt", "null"}, {"T01_Txt", "null-eins"}},
         2, 1},
        // Records beyond the counts (path 12, text 11) would be dropped.
        {"records beyond the counts",
         {{"P_Anz", "1"}, {"P0_WNr", "3"}, {"P1_WNr", "5"}, {"P12_WNr", "5"}, {"T_Anz", "0"}, {"T0_Txt", "null"},
          {"T11_Txt", "elf"}},
         -1, 0},
        {"numbers that are no record numbers only", {{"P_Anz", "1"}, {"P01_SpF", "1"}, {"P+1_WNr", "5"}}, -1, 0},
        {"counts beyond the lines",
         {{"P_Anz", "99999"}, {"P4_WNr", "2"}, {"T_Anz", "99999"}, {"T5_Win", "1"}, {"T5_Des", "1,0,1,1"}},
         -1, 0},
        {"counts of 20 digits", {{"P_Anz", "99999999999999999999"}, {"P0_WNr", "2"}}, -1, 0},
        {"counts below -1", {{"P_Anz", "-7"}, {"T_Anz", "-9"}, {"P0_WNr", "1"}, {"T0_Txt", "x"}}, -1, 0},
        {"text and vertex beyond ASCII",
         {{"P_Anz", "0"}, {"P0_VAn", "0"}, {"P0V0", " 12 , -4 "}, {"T_Anz", "0"}, {"T0_Txt", "Grüße"},
          {"T0_Fnt", "Outline"}},
         1, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        PrjFixture::TearDown();
        SetUp();
        mMeldungen.clear();
        for (const auto& [k, v] : f.zeilen)
            FilePrj.set(QString::fromUtf8(k), QString::fromUtf8(v));
        if (f.pfade < 0) {
            auto& p = Prj();
            EXPECT_EQ(Mischen(p, "Kaputt"), -3);
            EXPECT_EQ(p.LastPfad(), -1);
            EXPECT_EQ(p.LastText(), -1);
            EXPECT_EQ(p.LastGrp(), 0);
            EXPECT_FALSE(ModDiverses::PrjGeandert);
            ASSERT_EQ(mMeldungen.size(), 1);
            EXPECT_TRUE(mMeldungen[0].startsWith(QStringLiteral("Kaputt"))) << mMeldungen[0].toStdString();
            continue;
        }
        auto& p = Prj();
        const int32_t gruppe = p.LastGrp() + 1;
        // The records as read one at a time from the same file.
        std::vector<std::vector<int64_t>> pfade;
        const int32_t pAnz = std::min<int32_t>(FilePrj.intValue("P_Anz", -1), int32_t(FilePrj.size()));
        for (int32_t n = 0; n <= pAnz; ++n) {
            ModClass::ClassPfad q;
            q.DictAuslesen(QStringLiteral("P") + QString::number(n));
            if (q.IstSpezFkt != 0)
                continue;
            q.GrpNr = gruppe;
            q.BerechneFrsBahn();
            pfade.push_back(PfadWerte(q));
        }
        QStringList texte;
        for (int32_t n = 0; n <= ModText::TextAnzLesen(FilePrj); ++n) {
            ModText::ClassText t;
            t.DictAuslesen(n, p.GroesseX(), p.GroesseY());
            texte << TextWerte(t);
        }

        ASSERT_EQ(Mischen(p, "X"), 0);
        std::vector<std::vector<int64_t>> gemischt;
        for (const auto& pf : p.ClsPfad)
            if (pf->IstSpezFkt == 0)
                gemischt.push_back(PfadWerte(*pf));
        EXPECT_EQ(gemischt, pfade);
        EXPECT_EQ(int32_t(gemischt.size()), f.pfade);
        // Texts go among the texts of their tool: the same texts, in the
        // order of their tools.
        QStringList gelesen;
        for (const auto& t : p.ClsText)
            gelesen << TextWerte(*t);
        EXPECT_EQ(gelesen.size(), f.texte);
        gelesen.sort();
        texte.sort();
        EXPECT_EQ(gelesen, texte);
    }
}

// A tool is taken from the merged file when either of its start lines is
// there: the table form "Wkz_Anf_<n>" or the older "W<n>_---"; a line that
// only looks like one ("W07_---", "Wkz_Anf_07") names no tool.
TEST_F(Merge, WerkzeugSatzMitEinerDerStartzeilen)
{
    FilePrj.set("Wkz_Anf_6", "---");
    FilePrj.set("W6_Typ", 1);
    FilePrj.set("W6_Rad", 606);
    FilePrj.set("W7_---", "---");
    FilePrj.set("W7_Typ", 1);
    FilePrj.set("W7_Rad", 707);
    FilePrj.set("W08_---", "---");
    FilePrj.set("Wkz_Anf_08", "---");
    FilePrj.set("W8_Rad", 808);
    FilePrj.set("W9_Rad", 909);
    ASSERT_EQ(Mischen(Prj(), "X"), 0);
    EXPECT_EQ(Wkz(6).Radius, 606);
    EXPECT_EQ(Wkz(7).Radius, 707);
    EXPECT_EQ(Wkz(8).Radius, 1008);
    EXPECT_EQ(Wkz(9).Radius, 1009);
    EXPECT_TRUE(ModDiverses::WkzGeandert);
}
