// The HPGL reader on plot files written by hand, and the kv4 reader on
// projects written record by record from the format's tables.
#include "ImportFixture.h"

#include "machine/ClassMaschine.h"
#include "core/Wertebereich.h"
#include "machine/ClassMotor.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "text/ClassText.h"

#include <array>

namespace ImportTest {

using ModImport::enLeseStatus;
using ModImport::HpglLesen;
using ModImport::Kv4Lesen;

// ---- HPGL ----

class HpglLeser : public ImportFixture {
protected:
    void Wkz(int32_t nr, int32_t typ, int32_t radius)
    {
        auto& w = *ModContCls::ClsWkz[size_t(nr)];
        w.SetWkzTyp(typ);
        w.Radius = radius;
    }
};

TEST_F(HpglLeser, StrokesBecomePathsInPlotterUnits)
{
    // Both ways of writing one stroke; the margin is 0, so the drawing's
    // lower left corner comes to the origin.
    for (const char* text : {"PU;PA1000,2000;PD;PA3000,2000;PU;", "PU1000,2000;PD3000,2000;PU;"}) {
        SetUp();
        ASSERT_EQ(HpglLesen(text).Status, enLeseStatus::Gelesen);
        ASSERT_EQ(Prj().ClsPfad.size(), 1u) << text;
        EXPECT_EQ(PunkteVon(*Prj().ClsPfad[0]), (Punkte{{0, 0}, {50000, 0}})) << text;
        EXPECT_EQ(Prj().ImportFormat, 2);
        TearDown();
    }
}

TEST_F(HpglLeser, CommandsThatMakeNoStroke)
{
    struct Fall {
        const char* text;
        size_t pfade;
    };
    const Fall faelle[] = {
        {"PU;PA100,100;PA200,200;", 0},       // moves only
        {"PU; PD10,10; PD20,20;PU;", 0},      // a blank before the name
        {"PU;PA400,400;CI20;", 1},            // a circle: two equal vertices
        {"PD100,100,200,200;PU;", 1},         // several pairs: none of them
    };
    // A plot that draws nothing is refused: nothing of it is kept.
    for (const auto& f : faelle) {
        SetUp();
        EXPECT_EQ(HpglLesen(f.text).Status, f.pfade > 0 ? enLeseStatus::Gelesen : enLeseStatus::Fehler) << f.text;
        EXPECT_EQ(Prj().ClsPfad.size(), f.pfade) << f.text;
        TearDown();
    }
    SetUp();
    HpglLesen("PU;PA400,400;CI20;");
    EXPECT_EQ(Prj().ClsPfad[0]->PfadTyp, 2);
    EXPECT_EQ(Prj().ClsPfad[0]->LastVec(), 0);
}

// Positions beyond 32-bit micrometres, or no finite numbers, are passed over
// with their commands and counted in the note, as the DXF reader counts its
// entities: the drawing keeps its real strokes and its real size.
TEST_F(HpglLeser, PositionsBeyondTheRangeArePassedOverAndCounted)
{
    const auto erg = HpglLesen("IN;SP1;PU0,0;PD2147483647,2147483647;PD-2147483648,0;PU99999999999999999999,1;"
                               "PD1e308,5;PD0,NaN;PD inf,0;PD40,0;PD40,40;PU;PU1e400,0;CI2147483647;CI1e12;PA;"
                               "PD0,0,10,10,NaN,inf;SP-2147483648;SP2147483647;PU0,0;");
    ASSERT_EQ(erg.Status, enLeseStatus::Gelesen);
    EXPECT_TRUE(erg.HinweisEn.contains(QStringLiteral("7 entities with unusable values"))) << erg.HinweisEn.toStdString();
    EXPECT_TRUE(erg.HinweisDe.contains(QStringLiteral("7 Elemente mit unbrauchbaren Werten"))) << erg.HinweisDe.toStdString();
    // Only the real positions are drawn: (0,0) to (40,40) plotter units, and
    // the circles and pen-downs at the pen's last real position.
    ASSERT_FALSE(Prj().ClsPfad.empty());
    const Punkte erster = PunkteVon(*Prj().ClsPfad[0]);
    ASSERT_GE(erster.size(), 3u);
    EXPECT_EQ(Punkte(erster.begin(), erster.begin() + 3), (Punkte{{0, 0}, {1000, 0}, {1000, 1000}}));
    for (const auto& p : Prj().ClsPfad)
        for (const auto& v : p->CVec) {
            EXPECT_TRUE(v->X >= 0 && v->X <= 1000) << v->X;
            EXPECT_TRUE(v->Y >= 0 && v->Y <= 1000) << v->Y;
        }
    EXPECT_GT(Prj().GroesseX(), 0);
    EXPECT_LE(Prj().GroesseX(), 100000);

    // A plot of nothing but such positions gives no path: refused.
    SetUp();
    const auto nichts = HpglLesen("PD2147483647,2147483647;PD-2147483648,0;PU;");
    EXPECT_EQ(nichts.Status, enLeseStatus::Fehler);
    EXPECT_TRUE(nichts.HinweisEn.contains(QStringLiteral("2 entities with unusable values")));
}

TEST_F(HpglLeser, PensAndLineBreaks)
{
    // The pen is the colour; commands split over lines run together.
    ASSERT_EQ(HpglLesen("SP2;PD;PA40,0;PU;SP5;PU0,8\n0;P\nD80,80;PU;").Status, enLeseStatus::Gelesen);
    ASSERT_EQ(VonFarbe(2).size(), 1u);
    EXPECT_EQ(PunkteVon(*VonFarbe(2)[0]), (Punkte{{0, 0}, {1000, 0}}));
    ASSERT_EQ(VonFarbe(5).size(), 1u);
    EXPECT_EQ(PunkteVon(*VonFarbe(5)[0]), (Punkte{{0, 2000}, {2000, 2000}}));
}

TEST_F(HpglLeser, AnEmptyParameterClearsThePosition)
{
    // "PD;" after "PU100,0;" puts the pen down where it is and adds nothing.
    ASSERT_EQ(HpglLesen("PU100,0;PD;PD;PD200,0;PU;").Status, enLeseStatus::Gelesen);
    ASSERT_EQ(Prj().ClsPfad.size(), 1u);
    EXPECT_EQ(PunkteVon(*Prj().ClsPfad[0]), (Punkte{{0, 0}, {2500, 0}}));
}

TEST_F(HpglLeser, ToolCommentsFindToolsBySizeAndKind)
{
    Wkz(12, 4, 400);
    Wkz(15, 4, 420);
    Wkz(16, 4, 421);
    Wkz(20, 1, 800);
    Wkz(21, 1, 400);
    struct Fall {
        const char* text;
        QStringList tab;
        int32_t wkz;
        int32_t farbe;
    };
    const Fall faelle[] = {
        {"SP3;*0.8:Drill;PD;PD40,0;PU;", {"12;15"}, 12, -1},
        {"SP3;*1.6:Fiducial;PD;PD40,0;PU;", {"20"}, 20, -1},  // no drill: the cutter
        {"SP3;*0.8:Isolate;PD;PD40,0;PU;", {}, 0, 3},         // no graver: the pen stays
        {"SP3;*0:Drill;PD;PD40,0;PU;", {}, 0, 3},
        {"SP3;*0.8:Kreide;PD;PD40,0;PU;", {}, 0, 3},
        {"*0.8:drill;SP1;PD;PD40,0;PU;", {"12;15"}, 0, 1},    // a later pen gives colours again
    };
    for (const auto& f : faelle) {
        SetUp();
        Wkz(12, 4, 400);
        Wkz(15, 4, 420);
        Wkz(16, 4, 421);
        Wkz(20, 1, 800);
        Wkz(21, 1, 400);
        ASSERT_EQ(HpglLesen(f.text).Status, enLeseStatus::Gelesen);
        EXPECT_EQ(ModImport::Zustand.WkzTab, f.tab) << f.text;
        ASSERT_EQ(Prj().ClsPfad.size(), 1u) << f.text;
        EXPECT_EQ(Prj().ClsPfad[0]->WkzNr(), f.wkz) << f.text;
        EXPECT_EQ(Prj().ClsPfad[0]->ImpFarbNr, f.farbe) << f.text;
        TearDown();
    }
}

// ---- kv4 ----

class Kv4Leser : public ImportFixture {};

TEST_F(Kv4Leser, AProjectWithToolPathsAndText)
{
    ASSERT_EQ(Kv4Lesen(ImportSaat::Kv4Alles()).Status, enLeseStatus::Gelesen);
    ASSERT_EQ(mMeldungen.size(), 1) << "asked before the tools go into the machine";
    auto& p = Prj();
    EXPECT_EQ(p.Beschreibung, QStringLiteral("Alt"));
    EXPECT_EQ(p.GroesseX(), 200000);
    EXPECT_EQ(p.GroesseY(), 100000);
    EXPECT_EQ(p.GroesseZ, 19000);
    EXPECT_EQ(p.NullpunktTyp, 4);
    EXPECT_EQ(p.PerforBreite, 1);
    EXPECT_EQ(p.ImportFormat, 0);
    // Kv4 tool 3 of block 2 is tool 23.
    const auto& w = *ModContCls::ClsWkz[23];
    EXPECT_EQ(w.WkzTyp(), 1);
    EXPECT_EQ(w.Radius, 1500);
    EXPECT_EQ(w.VorschXY, 3000);
    EXPECT_EQ(w.SpitzenWinkel, 60);
    EXPECT_EQ(w.VorgTiefe, 5000);
    EXPECT_TRUE(ModDiverses::WkzGeandert);
    // The square: closed, tool 23 inside, depth, feed rounded down to 40 %,
    // depth per pass from the tool, perforated at vertex 2 only (9 is beyond).
    std::vector<std::shared_ptr<ModClass::ClassPfad>> pfade;
    for (const auto& pf : p.ClsPfad)
        if (pf->IstSpezFkt == 0)
            pfade.push_back(pf);
    ASSERT_EQ(pfade.size(), 2u);
    const auto& q = *pfade[0];
    EXPECT_EQ(q.PfadTyp, 1);
    EXPECT_EQ(q.WkzNr(), 23);
    EXPECT_EQ(q.WkzFrsPos, -1);
    EXPECT_EQ(q.mWkzTiefe, 4000);
    EXPECT_EQ(q.WkzVorschubProz, 40);
    EXPECT_EQ(q.mWkzAbstechen, -1);
    EXPECT_EQ(q.Tasche, 1);
    std::vector<int32_t> perfor;
    for (const auto& v : q.CVec)
        perfor.push_back(v->Perfor);
    EXPECT_EQ(perfor, (std::vector<int32_t>{0, 0, 1, 0, 0}));
    // The line's kv4 tool 0 was never defined: tool 0.
    EXPECT_EQ(pfade[1]->PfadTyp, 0);
    EXPECT_EQ(pfade[1]->WkzNr(), 0);
    // The text keeps its own tool number; a quarter turn; the hot spot's y
    // turned over.
    ASSERT_EQ(p.ClsText.size(), 1u);
    const auto& t = *p.ClsText[0];
    EXPECT_EQ(t.Txt, QStringLiteral("Kavel"));
    EXPECT_EQ(t.WkzNr(), 11);
    EXPECT_EQ(t.Winkel, 1);
    EXPECT_EQ(t.FaktBreite, 10);
    EXPECT_EQ(t.HotSpot, (ModDiverses::PosStruct{0, -1}));
    EXPECT_EQ(t.Pos, (ModDiverses::PosStruct{20000, 70000}));
}

// Tool values no field on the tool page takes are held within their fields'
// ranges as they are read, and the import names their keys in the tool
// table once; a contour tool keeps its feed, its lengths within the travel.
TEST_F(Kv4Leser, ToolValuesBeyondTheirFieldsAreReplacedAndNamed)
{
    auto& mas = *ModContCls::CMas;
    mas.CMotFrs->DrehzMaxUpm = 20000;
    mas.CMotFrs->DrehzMinUpm = 5000;
    ImportSaat::Kv4 k;
    // kv4 tool 3 (table tool 3), a graver: radius 0, feed 3.3 m/s, tip angle
    // 3276 degrees, speed 500 %, depth beyond any travel, post-processing 99.
    k.Wkz(3, 0, 1, 0, 32767, 500, 32767, 500).Tag(102).I32(2'000'000'000).Tag(105).I16(99);
    // kv4 tool 4 (table tool 4), a cutter in range but for its later feed of 0.
    k.Wkz(4, 0, 0, 1500, 30, 1000, 0, 50).Tag(104).I16(0);
    // kv4 tool 0: contour only, a negative depth per pass.
    k.Wkz(0, 0, 0, 1500, 32767, -5, 0, 50);
    k.Pfad({{0, 0}, {1000, 0}}).Tag(8).I16(3).I16(0).I32(0).Tag(999);
    const auto erg = Kv4Lesen(k.mBytes);
    ASSERT_EQ(erg.Status, enLeseStatus::Gelesen);
    // Radius, feed, tip angle, speed, depth, post-processing, depth per pass.
    auto werte = [](int32_t nr) {
        const auto& w = *ModContCls::ClsWkz[size_t(nr)];
        return std::array{w.Radius, w.VorschXY, w.SpitzenWinkel, w.DrehzUpm, w.VorgTiefe, w.VorgNachBearb,
                          w.VorgAbstechen};
    };
    EXPECT_EQ(ModContCls::ClsWkz[3]->WkzTyp(), 2);
    EXPECT_EQ(werte(3), (std::array{50, 50000, 90, 20000, 2'000'000, 0, 500}));
    EXPECT_EQ(werte(4), (std::array{1500, 100, 0, 10000, 0, 0, 1000}));
    EXPECT_EQ(werte(0), (std::array{1500, 3'276'700, 0, 10000, 0, 0, 0}));
    // The question before the tools go in, nothing more while reading; the
    // import tells the note after the file's name.
    EXPECT_EQ(mMeldungen.size(), 1);
    for (const QString& hinweis : {erg.HinweisDe, erg.HinweisEn}) {
        SCOPED_TRACE(hinweis.toStdString());
        for (const char* key : {"W3_Rad", "W3_VXY", "W3_SWi", "W3_Drz", "W3_VTi", "W3_VNA", "W4_VXY", "W0_VAb"})
            EXPECT_TRUE(hinweis.contains(QLatin1String(key))) << key;
        for (const char* key : {"W3_VAb", "W4_Rad", "W4_Drz", "W0_VXY", "W0_Rad"})
            EXPECT_FALSE(hinweis.contains(QLatin1String(key))) << key;
    }
    EXPECT_TRUE(erg.HinweisDe.startsWith(QStringLiteral("Die Datei enthält Werte, die kein Feld annimmt:")));
    EXPECT_TRUE(erg.HinweisEn.startsWith(QStringLiteral("The file holds values that no field accepts:")));

    // A file of values within the fields has nothing to tell; nor has one
    // whose tools the user declined.
    for (const bool ja : {true, false}) {
        mJa = ja;
        ImportSaat::Kv4 gut;
        gut.Wkz(3, 0, 0, 1500, 30, 1000, 0, 50).Pfad({{0, 0}, {1000, 0}}).Tag(999);
        ImportSaat::Kv4 schlecht;
        schlecht.Wkz(3, 0, 0, 0, 32767, 1000, 0, 50).Pfad({{0, 0}, {1000, 0}}).Tag(999);
        for (const QByteArray& bytes : {gut.mBytes, schlecht.mBytes}) {
            if (ja && bytes == schlecht.mBytes)
                continue;
            const auto e = Kv4Lesen(bytes);
            EXPECT_TRUE(e.HinweisDe.isEmpty() && e.HinweisEn.isEmpty()) << e.HinweisEn.toStdString();
            EXPECT_TRUE(ModBereich::Ersetzt.isEmpty());
        }
    }
}

TEST_F(Kv4Leser, DecliningTheToolsImportsNothing)
{
    mJa = false;
    const int32_t radius = ModContCls::ClsWkz[23]->Radius;
    EXPECT_EQ(Kv4Lesen(ImportSaat::Kv4Alles()).Status, enLeseStatus::Abgebrochen);
    EXPECT_EQ(ModContCls::ClsWkz[23]->Radius, radius);
    EXPECT_FALSE(ModDiverses::WkzGeandert);
}

TEST_F(Kv4Leser, TheSawDirectionGoesIntoTheMachineWhenTaken)
{
    ImportSaat::Kv4 k;
    k.Pfad({{0, 0}, {1000, 0}}).Tag(103).I16(1).Tag(999);
    ASSERT_EQ(Kv4Lesen(k.mBytes).Status, enLeseStatus::Gelesen);
    EXPECT_EQ(ModContCls::CMas->CMotSaege->SaegeRicht, 1);
    EXPECT_TRUE(ModDiverses::MaschGeandert);
}

TEST_F(Kv4Leser, ReadingStopsWhereTheRecordsEnd)
{
    struct Fall {
        const char* was;
        QByteArray bytes;
        size_t pfade;
    };
    ImportSaat::Kv4 nurEnde;
    nurEnde.Tag(999);
    ImportSaat::Kv4 tag4;
    tag4.Pfad({{0, 0}, {1000, 0}}).Tag(4).Pfad({{0, 0}, {2000, 0}}).Tag(999);
    ImportSaat::Kv4 ohneEnde;
    ohneEnde.Pfad({{0, 0}, {1000, 0}}).Tag(990);
    ImportSaat::Kv4 zuViele;
    zuViele.Pfad({{0, 0}, {1000, 0}}).Tag(2).I32(0).I32(0).I32(1'000'000'000).I32(5);
    ImportSaat::Kv4 text;
    text.Pfad({{0, 0}, {1000, 0}}).Tag(300).I16(30000).I8(65);
    ImportSaat::Kv4 vorPfad;
    vorPfad.Tag(8).I16(3).I16(1).I32(100).Tag(9).I16(0).I16(1).Tag(302);
    // A file of no path and no text is refused: nothing of it is kept.
    const Fall faelle[] = {
        {"only the end", nurEnde.mBytes, 0},
        {"tag 4", tag4.mBytes, 1},
        {"no end record", ohneEnde.mBytes, 1},
        {"a count beyond the bytes", zuViele.mBytes, 1},
        {"a text longer than the file", text.mBytes, 1},
        {"records before their path and text", vorPfad.mBytes, 0},
    };
    for (const auto& f : faelle) {
        SetUp();
        EXPECT_EQ(Kv4Lesen(f.bytes).Status, f.pfade > 0 ? enLeseStatus::Gelesen : enLeseStatus::Fehler) << f.was;
        EXPECT_EQ(Prj().ClsPfad.size(), f.pfade) << f.was;
        EXPECT_TRUE(mMeldungen.isEmpty()) << f.was;
        TearDown();
    }
}

TEST_F(Kv4Leser, ToolNumbersAndTextWidths)
{
    struct Nr {
        int16_t n, g, m;
    };
    for (const Nr f : {Nr{3, 2, 23}, Nr{11, 0, 1}, Nr{12, 3, 32}, Nr{15, 4, 15}, Nr{0, 3, 0}, Nr{-2, 1, -2}})
        EXPECT_EQ(ModImport::KV4WkzNrAendern(f.n, f.g), f.m) << f.n << " " << f.g;

    // A tool beyond the table is not taken: its path gets tool 0.
    ImportSaat::Kv4 k;
    k.Wkz(10, 5, 0, 1000, 10, 500, 0, 50).Pfad({{0, 0}, {1000, 0}}).Tag(8).I16(10).I16(0).I32(0);
    struct Breite {
        int32_t w, h, fakt;
    };
    const Breite breiten[] = {{4000, 4000, 10}, {100, 4000, 3}, {10000, 4000, 15}, {4000, 0, 10}};
    for (const auto& b : breiten)
        k.Tag(300).Text("T").Tag(302).I32(0).I32(0).I32(b.w).I32(b.h).I32(3).I32(450).I16(0).I16(0).I16(0).I16(0).I16(99).I32(0);
    k.Tag(999);
    ASSERT_EQ(Kv4Lesen(k.mBytes).Status, enLeseStatus::Gelesen);
    EXPECT_TRUE(mMeldungen.isEmpty()) << "nothing goes into the machine";
    EXPECT_EQ(Prj().ClsPfad.front()->WkzNr(), 0);
    ASSERT_EQ(Prj().ClsText.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Prj().ClsText[i]->FaktBreite, breiten[i].fakt) << i;
        EXPECT_EQ(Prj().ClsText[i]->Winkel, 0) << "450 leaves the angle";
        EXPECT_EQ(Prj().ClsText[i]->WkzNr(), 0) << "tool 99 is no tool";
    }
}

}
