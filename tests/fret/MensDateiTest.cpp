// The fret board's section of the project file, its start on a project, its
// refresh, the fit of the board picture and the old binary project records.
#include "MensUmgebung.h"

#include "model/ClassMinMax.h"
#include "pages/file/ModImport.h"
#include "model/ClassWkzBereich.h"
#include "text/ClassText.h"

#include <QMessageBox>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

QStringList Abschnitt()
{
    QStringList l;
    for (const auto& [k, v] : ModDiverses::FilePrj)
        l << k + ":" + v;
    return l;
}

void Setzen(ModClass::MensurWerte& w, int32_t basis)
{
    int32_t* felder[] = {&w.Mensur,     &w.Versatz, &w.AnzBuende,    &w.ZusatzPos,    &w.AufLaenge,
                         &w.TrennTiefe, &w.Offset,  &w.Ausraeumen,   &w.AnfGanzDurch, &w.Raster,
                         &w.RasterLaenge, &w.RandLinks, &w.RandUntenOben};
    for (int32_t* f : felder)
        *f = basis++;
}

}

TEST_F(MensTest, SectionLinesPerMode)
{
    prj->CGrpMens->GrpNr = 3;
    m.SetWkzNr(7);
    Setzen(m, 11);
    m.RandLinks = 5000;
    m.Offset = 1;

    m.DictErstellen(2);
    EXPECT_EQ(Abschnitt(), (QStringList{"Mens_Anf:---", "R_GNr:3", "R_WNr:7", "R_RLi:5000", "R_RUO:23", "R_Ras:20",
                                        "R_RaL:21", "Mens_End:---"}));

    ModDiverses::FilePrj.clear();
    m.DictErstellen(1);
    EXPECT_EQ(Abschnitt(), (QStringList{"Mens_Anf:---", "R_GNr:3", "R_WNr:7", "R_RLi:5000", "R_RUO:23", "R_Ver:12",
                                        "R_Men:11", "R_ABu:13", "R_ZuP:14", "R_AuL:15", "R_TTi:16", "R_Ofs:1",
                                        "R_Aur:18", "R_AGD:19", "Mens_End:---"}));

    ModDiverses::FilePrj.clear();
    m.DictErstellen(3);
    EXPECT_EQ(Abschnitt(), (QStringList{"Mens_Anf:---", "R_GNr:3", "R_WNr:7", "R_RLi:5000", "R_RUO:23",
                                        "Mens_End:---"}));
}

TEST_F(MensTest, ReadingTakesAllKeysMissingOnesZero)
{
    // A scale section: the grid values read 0. The last option is ticked.
    Setzen(m, 1);
    m.AnfGanzDurch = 1;
    m.DictErstellen(1);
    Setzen(m, 100);
    m.SetWkzNr(9);
    m.DictAuslesen();
    ModClass::MensurWerte soll;
    Setzen(soll, 1);
    soll.AnfGanzDurch = 1;
    soll.Raster = soll.RasterLaenge = 0;
    EXPECT_EQ(m.Mensur, soll.Mensur);
    EXPECT_EQ(m.AnfGanzDurch, soll.AnfGanzDurch);
    EXPECT_EQ(m.RandUntenOben, soll.RandUntenOben);
    EXPECT_EQ(m.Raster, 0);
    EXPECT_EQ(m.RasterLaenge, 0);
    EXPECT_EQ(m.WkzNr(), 0);

    // A grid section: the nine scale values read 0. The board's group is
    // the project's third.
    ModDiverses::FilePrj.clear();
    prj->AddGruppe();
    prj->AddGruppe();
    Setzen(m, 1);
    m.SetWkzNr(4);
    prj->CGrpMens->GrpNr = 2;
    m.DictErstellen(2);
    Setzen(m, 100);
    prj->CGrpMens->GrpNr = 0;
    m.DictAuslesen();
    for (int32_t v : {m.Mensur, m.Versatz, m.AnzBuende, m.ZusatzPos, m.AufLaenge, m.TrennTiefe, m.Offset,
                      m.Ausraeumen, m.AnfGanzDurch})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(m.Raster, 10);
    EXPECT_EQ(m.RasterLaenge, 11);
    EXPECT_EQ(m.RandLinks, 12);
    EXPECT_EQ(m.WkzNr(), 4);
    EXPECT_EQ(m.CWkz, ModContCls::ClsWkz[4]);
    EXPECT_EQ(prj->CGrpMens->GrpNr, 2);
}

TEST_F(MensTest, ToolNumbersOutsideTheTableBecomeZero)
{
    for (int32_t n : {-1, 51, 2147483647}) {
        m.SetWkzNr(5);
        m.SetWkzNr(n);
        EXPECT_EQ(m.WkzNr(), 0) << n;
        EXPECT_EQ(m.CWkz, ModContCls::ClsWkz[0]) << n;
        ModDiverses::FilePrj.clear();
        ModDiverses::FilePrj.set("R_WNr", n);
        m.SetWkzNr(5);
        m.DictAuslesen();
        EXPECT_EQ(m.WkzNr(), 0) << n;
    }
}

TEST_F(MensTest, ProjectFileRoundTrip)
{
    ModMensur::Einrichten(nullptr);
    prj->HatSpezFkt = 1;
    Saege(6, 500);
    m.Init(1);
    m.Mensur = 648000;
    m.AnzBuende = 21;
    m.Versatz = 5000;
    m.Offset = 1;
    m.AufLaenge = 500000;
    m.TrennTiefe = 7000;
    m.RandUntenOben = 4000;
    prj->DictErstellen();
    const ModDiverses::Dictionary datei = ModDiverses::FilePrj;

    Setzen(m, 0);
    m.SetWkzNr(0);
    const auto& q = NeuGelesen();
    EXPECT_EQ(q.HatSpezFkt, 1);
    ASSERT_TRUE(q.CGrpMens);
    EXPECT_EQ(q.CGrpMens->IstSpezFkt, 1);
    EXPECT_EQ(m.Mensur, 648000);
    EXPECT_EQ(m.AnzBuende, 21);
    EXPECT_EQ(m.Versatz, 5000);
    EXPECT_EQ(m.Offset, 1);
    EXPECT_EQ(m.AufLaenge, 500000);
    EXPECT_EQ(m.TrennTiefe, 7000);
    EXPECT_EQ(m.RandUntenOben, 4000);
    EXPECT_EQ(m.WkzNr(), 6);

    // Written again: the same file.
    ModDiverses::FilePrj.clear();
    ModContCls::CPrj->DictErstellen();
    // The time of writing is the one key that may differ: the two writings
    // can fall on either side of a minute.
    const auto ohneZeit = [](const ModDiverses::Dictionary& d) {
        QStringList l;
        for (const auto& [k, v] : d)
            if (k != QStringLiteral("Geändert"))
                l << k + ":" + v;
        return l;
    };
    EXPECT_EQ(ohneZeit(datei), ohneZeit(ModDiverses::FilePrj));
}

TEST_F(MensTest, AnOpenedBoardKeepsTheCountOfItsFileUntilItsSawChanges)
{
    // A file whose 63 frets on 650 mm are more than its 2 mm saw cuts apart.
    ModMensur::Einrichten(nullptr);
    Saege(6, 1000);
    m.Init(1);
    m.Mensur = 650000;
    m.AnzBuende = 63;
    prj->DictErstellen();
    // Another board, laid out with another saw, before the file is opened.
    Saege(7, 300);
    m.SetWkzNr(7);
    m.DatenAnzeigen();
    m.AnzBuende = 0;
    NeuGelesen();
    ModDiverses::PrjGeandert = false;
    m.DatenAnzeigen();
    EXPECT_EQ(m.AnzBuende, 63);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    m.DatenAnzeigen();
    EXPECT_EQ(m.AnzBuende, 63);
    // The saw made wider: the count comes down to what it cuts apart.
    Saege(6, 1100);
    m.DatenAnzeigen();
    EXPECT_EQ(m.AnzBuende, m.HoechsteBundZahl());
    EXPECT_LT(m.AnzBuende, 63);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

// ---- start and refresh ----

TEST_F(MensTest, InitChoosesTheFirstSawAndLeavesOneFretPath)
{
    Saege(4, 500);
    Saege(9, 500);
    prj->AddPfad();
    prj->AddPfad();
    auto g2 = prj->AddGruppe();
    m.Mensur = 640000;
    m.Init(2);
    EXPECT_EQ(m.WkzNr(), 4);
    EXPECT_EQ(prj->HatSpezFkt, 2);
    ASSERT_EQ(prj->ClsPfad.size(), 1u);
    const auto& p = *prj->ClsPfad[0];
    EXPECT_EQ(m.CPMen, prj->ClsPfad[0]);
    EXPECT_EQ(p.PfadNr, 0);
    EXPECT_EQ(p.IstSpezFkt, 2);
    EXPECT_EQ(p.WkzNr(), 4);
    EXPECT_EQ(prj->CGrpMens, prj->ClsGrp[0]);
    EXPECT_EQ(prj->ClsGrp[0]->IstSpezFkt, 2);
    EXPECT_EQ(prj->ClsGrp[0]->WkzNr, 4);
    EXPECT_EQ(prj->ClsGrp.size(), 2u);
    // The parameters stay.
    EXPECT_EQ(m.Mensur, 640000);

    // Without any saw tool 0 stays.
    ModContCls::ClsWkz[4]->SetWkzTyp(1);
    ModContCls::ClsWkz[9]->SetWkzTyp(1);
    m.Init(1);
    EXPECT_EQ(m.WkzNr(), 0);
}

TEST_F(MensTest, RefreshClearsTheSawsDefaultsAndFollowsOneRowOfCopies)
{
    auto& w = Saege(3, 500);
    w.VorgEilTiefe = 1000;
    w.VorgSchlichtXY = 200;
    w.VorgBuendig = 1;
    m.SetWkzNr(3);
    prj->HatSpezFkt = 2;
    prj->GesMat = {300000, 90000};
    ModContCls::Nutz.AnzColRow = {2, 1};
    m.Berechnen();
    EXPECT_EQ(w.VorgEilTiefe, 0);
    EXPECT_EQ(w.VorgSchlichtXY, 0);
    EXPECT_EQ(w.VorgBuendig, 0);
    EXPECT_TRUE(ModDiverses::WkzGeandert);
    EXPECT_EQ(prj->GesMat[1], 50000);

    // Nothing to clear: the flag stays down; two rows of copies: GesMat stays.
    ModDiverses::WkzGeandert = false;
    prj->GesMat = {300000, 90000};
    ModContCls::Nutz.AnzColRow = {1, 2};
    m.Berechnen();
    EXPECT_FALSE(ModDiverses::WkzGeandert);
    EXPECT_EQ(prj->GesMat[1], 90000);
}

// ---- board picture ----

TEST_F(MensTest, BoardFitsThePicture)
{
    struct Fall {
        int32_t w, h, x, y;
        float mmProPix;
        int32_t links, oben;
    } const faelle[] = {
        {293, 125, 600000, 60000, 2081.9114f, -5000, 160119},
        {293, 125, 100000, 100000, 880.0f, -78920, 105000},
    };
    for (const auto& f : faelle) {
        const auto s = ModClass::BrettEinpassen(f.w, f.h, f.x, f.y);
        EXPECT_FLOAT_EQ(s.mmProPix, f.mmProPix);
        EXPECT_EQ(s.ZoomOfsLinks, f.links);
        EXPECT_EQ(s.ZoomOfsOben, f.oben);
    }
}

// ---- old binary projects ----

namespace {

struct Kv4 {
    QByteArray b;
    Kv4& I16(int32_t v)
    {
        b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
        return *this;
    }
    Kv4& I32(int32_t v)
    {
        for (int i = 0; i < 4; ++i)
            b.append(char((uint32_t(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    Kv4& Tag(int32_t t) { return I16(t); }
};

}

TEST_F(MensTest, OldBinaryProjectRecordsReachTheFretBoard)
{
    ModMensur::Einrichten(nullptr);
    Saege(5, 500);
    Kv4 k;
    k.Tag(10).I32(300000).I32(60000).I32(10000);
    k.Tag(400).I16(1);
    k.Tag(401).I32(2000).I32(650000).I32(22).I16(1).I32(3000).I32(99).I32(4000).I32(2500);
    k.Tag(403).I32(12345);
    k.Tag(404).I32(1).I32(1).I32(480000).I32(8000);
    k.Tag(999);
    ASSERT_EQ(ModImport::Kv4Lesen(k.b).Status, ModImport::enLeseStatus::Gelesen);
    EXPECT_EQ(prj->HatSpezFkt, 1);
    EXPECT_EQ(m.WkzNr(), 5);
    EXPECT_EQ(m.Versatz, 2000);
    EXPECT_EQ(m.Mensur, 650000);
    EXPECT_EQ(m.AnzBuende, 22);
    EXPECT_EQ(m.Offset, 1);
    EXPECT_EQ(m.Raster, 3000);
    EXPECT_EQ(m.RandLinks, 4000);
    EXPECT_EQ(m.RandUntenOben, 2500);
    EXPECT_EQ(m.ZusatzPos, 12345);
    EXPECT_EQ(m.Ausraeumen, 1);
    EXPECT_EQ(m.AnfGanzDurch, 1);
    EXPECT_EQ(m.AufLaenge, 480000);
    EXPECT_EQ(m.TrennTiefe, 8000);
    ASSERT_EQ(prj->ClsPfad.size(), 1u);
    EXPECT_EQ(prj->ClsPfad[0]->IstSpezFkt, 1);
    // The import laid the board out from the values read.
    EXPECT_FALSE(m.MensPos.empty());
    EXPECT_EQ(m.MensPos.back().Pos, 484000);

    // Another mode starts nothing; without the page the records are read over,
    // and a file that gives no path then imports nothing.
    ModMensur::Entfernen();
    prj = std::make_shared<ModClass::ClassPrj>();
    ModContCls::CPrj = prj;
    Kv4 n;
    n.Tag(400).I16(1).Tag(401).I32(1).I32(1).I32(1).I16(1).I32(1).I32(1).I32(1).I32(1).Tag(999);
    ASSERT_EQ(ModImport::Kv4Lesen(n.b).Status, ModImport::enLeseStatus::Fehler);
    EXPECT_EQ(prj->HatSpezFkt, 0);
    EXPECT_EQ(m.Mensur, 650000);
}

// A text made before the project becomes a fret board: the board's path is
// the project's first, and the text group keeps its placeholder path, so the
// text is still drawn and milled (its own tool section) and saved with it.
namespace {

class MensText : public MensTest {
protected:
    // A text of tool 3 put into its text group, with a saw in the table.
    std::shared_ptr<ModText::ClassText> TextVorDemBrett()
    {
        ModMensur::Einrichten(nullptr);
        Saege(6, 500);
        auto t = std::make_shared<ModText::ClassText>();
        t->SetWkzNr(3);
        t->Txt = QStringLiteral("KAVEL");
        prj->ClsText.push_back(t);
        prj->TextGruppeNeu(*t);
        return t;
    }
};

}

TEST_F(MensText, TextsMadeBeforeStayMilled)
{
    const auto t = TextVorDemBrett();
    ASSERT_EQ(prj->ClsPfad.size(), 1u);

    m.Init(1);
    ASSERT_EQ(prj->ClsPfad.size(), 2u);
    EXPECT_EQ(prj->ClsPfad[0]->IstSpezFkt, 1);
    EXPECT_EQ(prj->ClsPfad[0]->PfadNr, 0);
    EXPECT_EQ(prj->ClsPfad[1]->IstSpezFkt, 4);
    EXPECT_EQ(prj->ClsPfad[1]->GrpNr, t->GrpNr);
    EXPECT_EQ(prj->ClsPfad[1]->WkzNr(), 3);
    const bool textBereich = std::any_of(prj->ClsWkzBereich.begin(), prj->ClsWkzBereich.end(),
                                         [&t](const auto& b) { return b->IstText && b->GrpNr == t->GrpNr; });
    EXPECT_TRUE(textBereich) << "the text has a tool section of its own";

    // A second Init (the page opened again) does not add another.
    m.Init(1);
    EXPECT_EQ(std::count_if(prj->ClsPfad.begin(), prj->ClsPfad.end(), [](const auto& p) { return p->IstSpezFkt == 4; }),
              1);

    prj->DictErstellen();
    const auto& q = NeuGelesen();
    ASSERT_EQ(q.ClsPfad.size(), 2u);
    EXPECT_EQ(q.ClsPfad[1]->IstSpezFkt, 4);
    EXPECT_EQ(q.ClsPfad[1]->GrpNr, t->GrpNr);
}

// A fret-board project saved without its text group's path (as making the
// board once left it) gets the path back when it is read.
TEST_F(MensText, AFileWithoutTheTextPathGetsItBack)
{
    const auto t = TextVorDemBrett();
    m.Init(1);
    std::erase_if(prj->ClsPfad, [](const auto& p) { return p->IstSpezFkt == 4; });
    ASSERT_EQ(prj->ClsPfad.size(), 1u);
    prj->DictErstellen();

    const auto& q = NeuGelesen();
    ASSERT_EQ(q.ClsPfad.size(), 2u);
    EXPECT_EQ(q.ClsPfad[0]->IstSpezFkt, 1);
    EXPECT_EQ(q.ClsPfad[1]->IstSpezFkt, 4);
    EXPECT_EQ(q.ClsPfad[1]->GrpNr, t->GrpNr);
    EXPECT_EQ(q.ClsPfad[1]->WkzNr(), 3);
}
