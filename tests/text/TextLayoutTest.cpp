// Laying a text out into points in project coordinates: scale, gap, italic,
// hot spot, mirror and quarter turns, the boxes and the reach of the cut.
#include "TextTestHilfe.h"

#include "model/ClassMinMax.h"

#include <limits>

using ModDiverses::PosStruct;
using ModText::ClassText;
using TextTest::Punkte;

namespace {

class TextLayout : public TextTest::TextFixture {
protected:
    void SetUp() override
    {
        TextFixture::SetUp();
        FontAnhaengen(QStringLiteral("Standard"), QString::fromLatin1(TextTest::TestFontZeilen));
    }
};

struct Box {
    int32_t l, r, u, o;
    bool operator==(const Box&) const = default;
};
Box BoxVon(const ModClass::ClassMinMax& b) { return {b.Links, b.Rechts, b.Unten, b.Oben}; }
void PrintTo(const Box& b, std::ostream* os) { *os << "[" << b.l << ".." << b.r << " x " << b.u << ".." << b.o << "]"; }

}

// Default text (height 4000, width 10, gap 3) in a font of nominal height
// 1000: x and y scale 4, gap 1200, baseline offset -1000, top 3000.
TEST_F(TextLayout, StandardTextPunkteUndBlock)
{
    auto t = Text(QStringLiteral("IL"));
    t->BerechneFrsBahn();
    const Punkte soll{{400, 0, 0},    {400, 3000, 2},                    // I
                      {2400, 0, 0},   {2400, 3000, 1}, {2400, 0, 0},     // L
                      {4000, 0, 1},   {4200, 1400, 2}};
    EXPECT_EQ(t->FrsPos, soll);
    EXPECT_EQ(t->PLiUn, (PosStruct{0, 0}));
    EXPECT_EQ(t->PReOb, (PosStruct{4400, 3000}));
    EXPECT_EQ(BoxVon(*t->CDimKontur), (Box{0, 4400, 0, 3000}));
    EXPECT_EQ(BoxVon(*t->CDimFrsPfad), (Box{0, 4400, 0, 3000}));
}

// The gap factor goes through single precision: 4000 x 0.7f is just below
// 2800 and is truncated. The second "I" stands at first advance + gap.
TEST_F(TextLayout, AbstandInEinfacherGenauigkeit)
{
    struct Fall {
        int32_t abstand;
        int32_t zweitesX;
    };
    const Fall faelle[] = {{0, 1600}, {3, 2800}, {7, 4399}, {9, 5199}, {10, 5600}};
    for (const auto& f : faelle) {
        auto t = Text(QStringLiteral("II"));
        t->FaktAbstand = f.abstand;
        t->BerechneFrsBahn();
        ASSERT_EQ(t->FrsPos.size(), 4u) << f.abstand;
        EXPECT_EQ(t->FrsPos[2].x, f.zweitesX) << f.abstand;
        EXPECT_EQ(t->PReOb.x, f.zweitesX + 800) << f.abstand;
    }
}

// Characters without a glyph take no gap and no advance; a blank with a glyph
// advances without drawing; a line break is just a missing character.
TEST_F(TextLayout, FehlendeZeichenUndLeerzeichen)
{
    struct Fall {
        const char* txt;
        std::vector<int32_t> xs;
        int32_t breite;
    };
    const Fall faelle[] = {
        {"II", {400, 400, 2800, 2800}, 3600},
        {"IxI", {400, 400, 2800, 2800}, 3600},
        {"I\nI", {400, 400, 2800, 2800}, 3600},
        {"I I", {400, 400, 5600, 5600}, 6400},
        {"I\xe2\x82\xac" "I", {400, 400, 2800, 2800}, 3600}, // euro sign, above 255
    };
    for (const auto& f : faelle) {
        auto t = Text(QString::fromUtf8(f.txt));
        t->BerechneFrsBahn();
        std::vector<int32_t> xs;
        for (const auto& p : t->FrsPos)
            xs.push_back(p.x);
        EXPECT_EQ(xs, f.xs) << f.txt;
        EXPECT_EQ(t->PReOb.x, f.breite) << f.txt;
    }
}

// An empty block is -gap wide: it spans x = -1200 .. 0.
TEST_F(TextLayout, LeererTextOhnePunkte)
{
    for (const char* txt : {"", "xyz"}) {
        auto t = Text(QString::fromLatin1(txt));
        t->BerechneFrsBahn();
        EXPECT_TRUE(t->FrsPos.empty()) << txt;
        EXPECT_TRUE(t->ClsPfad.empty()) << txt;
        EXPECT_EQ(t->PLiUn, (PosStruct{0, 0})) << txt;
        EXPECT_EQ(t->PReOb, (PosStruct{-1200, 3000})) << txt;
        EXPECT_EQ(BoxVon(*t->CDimKontur), (Box{-1200, 0, 0, 3000})) << txt;
        // Nothing to mill: the first and last position fall back to the anchor.
        EXPECT_EQ(t->PosAnf(), t->Pos);
        EXPECT_EQ(t->PosEnd(), t->Pos);
    }
}

// Italic slants by 0.4 x the height above the baseline: a descender point
// moves left, the top right; the block includes the slant of its top line.
TEST_F(TextLayout, Kursiv)
{
    auto t = Text(QStringLiteral("J"));
    t->Kursiv = 1;
    t->BerechneFrsBahn();
    EXPECT_EQ(t->FrsPos, (Punkte{{0, -1000, 0}, {1600, 3000, 2}}));
    EXPECT_EQ(t->PReOb, (PosStruct{2400, 3000}));

    auto l = Text(QStringLiteral("L"));
    l->Kursiv = 1;
    l->BerechneFrsBahn();
    ASSERT_EQ(l->FrsPos.size(), 5u);
    EXPECT_EQ(l->FrsPos[4], (ModDiverses::structPosTyp{2360, 1400, 2}));
}

TEST_F(TextLayout, HotSpot)
{
    struct Fall {
        PosStruct hotSpot;
        PosStruct liUn, reOb;
    };
    // "I": block 1200 x 3000, placed at (10000, 20000).
    const Fall faelle[] = {
        {{-1, -1}, {10000, 20000}, {11200, 23000}},
        {{1, 1}, {8800, 17000}, {10000, 20000}},
        {{0, 0}, {9400, 18500}, {10600, 21500}},
        {{1, -1}, {8800, 20000}, {10000, 23000}},
        {{-1, 0}, {10000, 18500}, {11200, 21500}},
        {{2, 5}, {10000, 20000}, {11200, 23000}}, // outside the choice: no offset
    };
    for (const auto& f : faelle) {
        auto t = Text(QStringLiteral("I"));
        t->HotSpot = f.hotSpot;
        t->Pos = {10000, 20000};
        t->BerechneFrsBahn();
        EXPECT_EQ(t->PLiUn, f.liUn) << f.hotSpot.x << "," << f.hotSpot.y;
        EXPECT_EQ(t->PReOb, f.reOb) << f.hotSpot.x << "," << f.hotSpot.y;
        EXPECT_EQ(t->FrsPos.front().x, f.liUn.x + 400);
    }
}

// Each point is first moved by the hot-spot offset, then mirrored about the
// vertical through the hot spot, then turned, then placed at Pos.
TEST_F(TextLayout, SpiegelnUndDrehen)
{
    struct Fall {
        int32_t gespiegelt, winkel;
        PosStruct unten, oben; // the two points of "I"
    };
    const Fall faelle[] = {
        {0, 0, {10400, 20000}, {10400, 23000}},
        {0, 1, {10000, 20400}, {7000, 20400}},
        {0, 2, {9600, 20000}, {9600, 17000}},
        {0, 3, {10000, 19600}, {13000, 19600}},
        {1, 0, {9600, 20000}, {9600, 23000}},
        {1, 1, {10000, 19600}, {7000, 19600}},
        {1, 5, {10400, 20000}, {10400, 23000}}, // no turn of its own: p + Pos
    };
    for (const auto& f : faelle) {
        auto t = Text(QStringLiteral("I"));
        t->Pos = {10000, 20000};
        t->Gespiegelt = f.gespiegelt;
        t->Winkel = f.winkel;
        t->BerechneFrsBahn();
        ASSERT_EQ(t->FrsPos.size(), 2u);
        EXPECT_EQ((PosStruct{t->FrsPos[0].x, t->FrsPos[0].y}), f.unten) << f.gespiegelt << "/" << f.winkel;
        EXPECT_EQ((PosStruct{t->FrsPos[1].x, t->FrsPos[1].y}), f.oben) << f.gespiegelt << "/" << f.winkel;
        EXPECT_EQ(t->FrsPos[1].Typ, 2);
    }
    // A turn outside 0..3 skips the hot-spot offset too.
    auto t = Text(QStringLiteral("I"));
    t->HotSpot = {1, 1};
    t->Winkel = 7;
    t->Pos = {10000, 20000};
    t->BerechneFrsBahn();
    EXPECT_EQ(t->FrsPos.front(), (ModDiverses::structPosTyp{10400, 20000, 0}));
}

// The x scale follows height x width factor / 10000, not the font's nominal
// height; the y scale is height / nominal height.
TEST_F(TextLayout, BreiteUndNennhoehe)
{
    FontAnhaengen(QStringLiteral("Gross"), QStringLiteral("SHo:2000\nULa:500\nC_73:300\nC_73_0:100,500;100,2000\n"));
    auto t = Text(QStringLiteral("I"));
    t->SetFontName(QStringLiteral("Gross"));
    t->FaktBreite = 15;
    t->BerechneFrsBahn();
    // FX = 6, SY = 2, baseline offset -1000, top 3000.
    EXPECT_EQ(t->FrsPos, (Punkte{{600, 0, 0}, {600, 3000, 2}}));
    EXPECT_EQ(t->PReOb, (PosStruct{1800, 3000}));
}

TEST_F(TextLayout, FettAendertNichts)
{
    auto a = Text(QStringLiteral("IL"));
    auto b = Text(QStringLiteral("IL"));
    b->Fett = 1;
    a->BerechneFrsBahn();
    b->BerechneFrsBahn();
    EXPECT_EQ(a->FrsPos, b->FrsPos);
    EXPECT_EQ(BoxVon(*a->CDimFrsBahn), BoxVon(*b->CDimFrsBahn));
}

// The reach of an engraving tool grows with the depth below the rapid depth;
// the angle goes through single precision, so 90 degrees gives 599, not 600.
TEST_F(TextLayout, WkzRadius)
{
    struct Fall {
        int32_t typ, radius, winkel, tiefe, eilTiefe;
        int32_t soll;
    };
    const Fall faelle[] = {
        {2, 100, 90, 500, 0, 599},
        {2, 100, 90, 500, 500, 100},
        {2, 100, 90, 500, 800, 100},
        {2, 100, 60, 1000, 0, 966},
        {1, 1500, 90, 500, 0, 1500},
        {0, 250, 90, 500, 0, 250},
    };
    for (const auto& f : faelle) {
        Wkz(4).mWkzTyp = f.typ;
        Wkz(4).Radius = f.radius;
        Wkz(4).SpitzenWinkel = f.winkel;
        Wkz(4).VorgTiefe = 9999;
        auto t = Text(QStringLiteral("I"));
        t->SetWkzNr(4);
        t->SetWkzTiefe(f.tiefe);
        t->WkzEilTiefe = f.eilTiefe;
        EXPECT_EQ(t->WkzRadius(), f.soll) << f.typ << " " << f.winkel << " " << f.tiefe << " " << f.eilTiefe;
    }
    // Without an own depth the tool's preset depth counts.
    Wkz(4).mWkzTyp = 2;
    Wkz(4).Radius = 100;
    Wkz(4).SpitzenWinkel = 90;
    Wkz(4).VorgTiefe = 500;
    auto t = Text(QStringLiteral("I"));
    t->SetWkzNr(4);
    EXPECT_EQ(t->WkzTiefe(), 500);
    EXPECT_EQ(t->WkzRadius(), 599);
    EXPECT_EQ(t->DatTiefe(), QStringLiteral(".50"));
    t->SetWkzTiefe(1250);
    EXPECT_EQ(t->DatTiefe(), QStringLiteral("1.25"));
}

// The milling box is the contour box grown by the reach: the radius on the
// stroke, twice the radius on one side, nothing on the other.
TEST_F(TextLayout, FraesBahnBox)
{
    Wkz(2).mWkzTyp = 1;
    Wkz(2).Radius = 500;
    struct Fall {
        int32_t frsPos, r;
    };
    for (const Fall f : {Fall{0, 500}, Fall{1, 1000}, Fall{-1, 0}, Fall{3, 0}}) {
        auto t = Text(QStringLiteral("I"));
        t->SetWkzNr(2);
        t->WkzFrsPos = f.frsPos;
        t->BerechneFrsBahn();
        EXPECT_EQ(BoxVon(*t->CDimFrsBahn), (Box{-f.r, 1200 + f.r, -f.r, 3000 + f.r})) << f.frsPos;
    }
}

TEST_F(TextLayout, KonstruktorWerte)
{
    ClassText t;
    EXPECT_EQ(t.Hoehe, 4000);
    EXPECT_EQ(t.FaktBreite, 10);
    EXPECT_EQ(t.FaktAbstand, 3);
    EXPECT_EQ(t.mWkzTiefe, -1);
    EXPECT_EQ(t.WkzNr(), 0);
    EXPECT_EQ(t.CWkz, ModContCls::ClsWkz[0]);
    EXPECT_EQ(t.FontName(), QStringLiteral("Standard"));
    EXPECT_EQ(t.CFont, ModContCls::ClsFont[0]);
    EXPECT_EQ(t.FontNr, 0);
    EXPECT_EQ(t.HotSpot, (PosStruct{0, 0}));
    EXPECT_TRUE(t.Txt.isEmpty());
    EXPECT_TRUE(t.FrsPos.empty());
    EXPECT_TRUE(t.ClsPfad.empty());
    // Empty boxes until the first layout.
    EXPECT_EQ(t.CDimKontur->Links, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(t.CDimKontur->Rechts, std::numeric_limits<int32_t>::min());
}

// A tool number outside the table is brought into 0..50 instead of reaching
// past its end.
TEST_F(TextLayout, WkzNrImTabellenbereich)
{
    ClassText t;
    for (const auto& [nr, soll] : std::vector<std::pair<int32_t, int32_t>>{{7, 7}, {50, 50}, {51, 50}, {-3, 0}, {std::numeric_limits<int32_t>::max(), 50}}) {
        t.SetWkzNr(nr);
        EXPECT_EQ(t.WkzNr(), soll) << nr;
        EXPECT_EQ(t.CWkz, ModContCls::ClsWkz[size_t(soll)]) << nr;
    }
}
