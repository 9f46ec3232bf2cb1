// The stroke paths of a text, moving, mirroring and turning it, positions
// that would leave the 32-bit range, and turning a text into ordinary paths.
#include "TextTestHilfe.h"

#include "machine/ClassMaschine.h"
#include "model/ClassFrsCode.h"
#include "model/ClassKontKreis.h"
#include "model/ClassMinMax.h"
#include "model/ClassGruppe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <utility>

using ModDiverses::PosStruct;
using ModDiverses::structPosTyp;
using ModText::ClassText;
using TextTest::Punkte;

namespace {

constexpr int32_t MaxInt = std::numeric_limits<int32_t>::max();
constexpr int32_t MinInt = std::numeric_limits<int32_t>::min();

class TextPfad : public TextTest::TextFixture {
protected:
    void SetUp() override
    {
        TextFixture::SetUp();
        FontAnhaengen(QStringLiteral("Standard"), QString::fromLatin1(TextTest::TestFontZeilen));
    }
};

std::vector<size_t> VecAnzahlen(const ClassText& t)
{
    std::vector<size_t> r;
    for (const auto& p : t.ClsPfad)
        r.push_back(p->CVec.size());
    return r;
}

}

TEST_F(TextPfad, StrichPfadeTragenDieWerteDesTextes)
{
    auto t = Text(QStringLiteral("I L"));
    t->SetWkzNr(3);
    t->SetWkzTiefe(700);
    t->WkzEilTiefe = 200;
    t->WkzFrsPos = 1;
    t->SetTextNr(5);
    t->Pos = {1000, 2000};
    t->BerechneFrsBahn();
    // I one stroke, the blank none, L two strokes and a one-point dot.
    EXPECT_EQ(VecAnzahlen(*t), (std::vector<size_t>{2, 2, 2, 1}));
    size_t k = 0;
    for (size_t i = 0; i < t->ClsPfad.size(); ++i) {
        const auto& p = *t->ClsPfad[i];
        EXPECT_EQ(p.PfadNr, int32_t(i));
        EXPECT_EQ(p.IstSpezFkt, 4);
        EXPECT_EQ(p.TextNr, 5);
        EXPECT_EQ(p.WkzNr(), 3);
        EXPECT_EQ(p.CWkz, ModContCls::ClsWkz[3]);
        EXPECT_EQ(p.mWkzTiefe, 700);
        EXPECT_EQ(p.WkzEilTiefe, 200);
        EXPECT_EQ(p.WkzFrsPos, 1);
        EXPECT_EQ(p.Tasche, 0);
        EXPECT_EQ(p.GrpNr, 0);
        for (const auto& v : p.CVec) {
            EXPECT_EQ(v->X, t->FrsPos[k].x);
            EXPECT_EQ(v->Y, t->FrsPos[k].y);
            ++k;
        }
    }
    EXPECT_EQ(t->PosAnf(), (PosStruct{1400, 2000}));
    EXPECT_EQ(t->PosEnd(), (PosStruct{1000 + 5200 + 1800, 2000 + 1400}));

    // A new number reaches every stroke path.
    t->SetTextNr(2);
    for (const auto& p : t->ClsPfad)
        EXPECT_EQ(p->TextNr, 2);
}

TEST_F(TextPfad, GefuelltNurLetzterStrichJeGlyphe)
{
    auto t = Text(QStringLiteral("IL"));
    t->Gefuellt = 1;
    t->BerechneFrsBahn();
    std::vector<int32_t> taschen;
    for (const auto& p : t->ClsPfad)
        taschen.push_back(p->Tasche);
    EXPECT_EQ(taschen, (std::vector<int32_t>{2, 0, 0, 2}));
}

TEST_F(TextPfad, NeuBerechnenErsetztDiePfade)
{
    auto t = Text(QStringLiteral("IL"));
    t->BerechneFrsBahn();
    const auto alt = t->ClsPfad.front();
    t->Txt = QStringLiteral("I");
    t->BerechneFrsBahn();
    ASSERT_EQ(t->ClsPfad.size(), 1u);
    EXPECT_NE(t->ClsPfad.front(), alt);
    t->Txt.clear();
    t->BerechneFrsBahn();
    EXPECT_TRUE(t->ClsPfad.empty());
}

TEST_F(TextPfad, VerschiebenBautAnNeuerStelle)
{
    auto t = Text(QStringLiteral("IL"));
    t->SetTextNr(4);
    t->BerechneFrsBahn();
    Punkte soll = t->FrsPos;
    for (auto& p : soll) {
        p.x += 3000;
        p.y -= 500;
    }
    EXPECT_TRUE(t->Verschieben(3000, -500));
    EXPECT_EQ(t->Pos, (PosStruct{3000, -500}));
    EXPECT_EQ(t->FrsPos, soll);
    ASSERT_EQ(t->ClsPfad.size(), 4u);
    EXPECT_EQ(t->ClsPfad[0]->CVec[0]->X, 3400);
    for (const auto& p : t->ClsPfad)
        EXPECT_EQ(p->TextNr, 4);
}

// Positions are computed in 64 bit; a move or a layout that would leave the
// 32-bit range is refused instead of wrapping into the opposite corner.
TEST_F(TextPfad, PositionenAusserhalbWerdenAbgewiesen)
{
    auto t = Text(QStringLiteral("IL"));
    t->Pos = {MaxInt - 10000, 0};
    t->BerechneFrsBahn();
    ASSERT_EQ(t->FrsPos.size(), 7u);
    const Punkte vorher = t->FrsPos;

    // Pos itself would overflow.
    EXPECT_FALSE(t->Verschieben(20000, 0));
    // Pos fits, the glyphs to its right would not.
    EXPECT_FALSE(t->Verschieben(9000, 0));
    EXPECT_EQ(t->Pos, (PosStruct{MaxInt - 10000, 0}));
    EXPECT_EQ(t->FrsPos, vorher);
    EXPECT_TRUE(t->Verschieben(5000, 0));
    EXPECT_EQ(t->FrsPos.back().x, MaxInt - 5000 + 4200);

    // A text read with such a position gets no layout and no paths, and no
    // box that could wrap.
    auto u = Text(QStringLiteral("IL"));
    u->Pos = {MaxInt - 100, MinInt};
    u->Winkel = 2; // turned half around: the glyphs go below Pos.y
    u->BerechneFrsBahn();
    EXPECT_TRUE(u->FrsPos.empty());
    EXPECT_TRUE(u->ClsPfad.empty());
    EXPECT_GT(u->CDimFrsBahn->Links, u->CDimFrsBahn->Rechts);

    // A huge height cannot be laid out either.
    auto h = Text(QStringLiteral("I"));
    h->Hoehe = MaxInt;
    h->BerechneFrsBahn();
    EXPECT_TRUE(h->FrsPos.empty());

    // Mirroring about a far centre is refused as a whole.
    auto s = Text(QStringLiteral("I"));
    s->Pos = {-MaxInt, 0};
    s->BerechneFrsBahn();
    EXPECT_FALSE(s->SpiegelnDrehen(1, 0, 0, 0, {MaxInt, 0}));
    EXPECT_EQ(s->Pos, (PosStruct{-MaxInt, 0}));
    EXPECT_EQ(s->Gespiegelt, 0);
    EXPECT_EQ(s->FrsPos.size(), 2u);
}

// Mirroring or turning a text puts every glyph point where the same mirror or
// turn of the whole drawing puts it.
TEST_F(TextPfad, SpiegelnDrehenWieDieZeichnung)
{
    const int32_t prjX = 300000, prjY = 200000;
    const PosStruct grp{70000, 40000};
    using Abb = std::function<PosStruct(PosStruct)>;
    struct Fall {
        int32_t modus, bezug;
        Abb abb;
    };
    const int32_t cx = prjX / 2, cy = prjY / 2;
    const Fall faelle[] = {
        {1, 1, [&](PosStruct p) { return PosStruct{2 * cx - p.x, p.y}; }},
        {2, 1, [&](PosStruct p) { return PosStruct{p.x, 2 * cy - p.y}; }},
        {1, 0, [&](PosStruct p) { return PosStruct{2 * grp.x - p.x, p.y}; }},
        {2, 0, [&](PosStruct p) { return PosStruct{p.x, 2 * grp.y - p.y}; }},
        {3, 1, [&](PosStruct p) { return PosStruct{prjY - p.y, p.x}; }},
        {4, 1, [&](PosStruct p) { return PosStruct{p.y, prjX - p.x}; }},
        {3, 0, [&](PosStruct p) { return PosStruct{prjY - p.y, p.x}; }}, // quarter turns use the sheet
        {5, 1, [&](PosStruct p) { return PosStruct{2 * cx - p.x, 2 * cy - p.y}; }},
        {5, 0, [&](PosStruct p) { return PosStruct{2 * grp.x - p.x, 2 * grp.y - p.y}; }},
    };
    for (const int32_t winkel : {0, 1, 2, 3}) {
        for (const int32_t gespiegelt : {0, 1}) {
            for (const auto& f : faelle) {
                auto t = Text(QStringLiteral("LJI"));
                t->Kursiv = 1;
                t->Winkel = winkel;
                t->Gespiegelt = gespiegelt;
                t->Pos = {123456, 65432};
                t->BerechneFrsBahn();
                Punkte soll = t->FrsPos;
                for (auto& p : soll) {
                    const PosStruct q = f.abb({p.x, p.y});
                    p.x = q.x;
                    p.y = q.y;
                }
                ASSERT_TRUE(t->SpiegelnDrehen(f.modus, f.bezug, prjX, prjY, grp));
                EXPECT_EQ(t->FrsPos, soll) << "Modus " << f.modus << " Bezug " << f.bezug << " Winkel " << winkel
                                           << " gespiegelt " << gespiegelt;
                EXPECT_GE(t->Winkel, 0);
                EXPECT_LE(t->Winkel, 3);
            }
        }
    }
}

TEST_F(TextPfad, SpiegelnDrehenZurueck)
{
    auto t = Text(QStringLiteral("L"));
    t->Pos = {1000, 2000};
    t->Winkel = 1;
    t->BerechneFrsBahn();
    const Punkte anfang = t->FrsPos;

    ASSERT_TRUE(t->SpiegelnDrehen(1, 1, 50000, 30000, {}));
    EXPECT_EQ(t->Pos, (PosStruct{49000, 2000}));
    EXPECT_EQ(t->Gespiegelt, 1);
    EXPECT_EQ(t->Winkel, 3);
    ASSERT_TRUE(t->SpiegelnDrehen(1, 1, 50000, 30000, {}));
    EXPECT_EQ(t->Pos, (PosStruct{1000, 2000}));
    EXPECT_EQ(t->Gespiegelt, 0);
    EXPECT_EQ(t->Winkel, 1);
    EXPECT_EQ(t->FrsPos, anfang);

    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(t->SpiegelnDrehen(3, 1, 50000, 50000, {}));
    EXPECT_EQ(t->Winkel, 1);
    EXPECT_EQ(t->Pos, (PosStruct{1000, 2000}));
    EXPECT_EQ(t->FrsPos, anfang);

    ASSERT_TRUE(t->SpiegelnDrehen(4, 1, 50000, 30000, {}));
    EXPECT_EQ(t->Pos, (PosStruct{2000, 49000}));
    EXPECT_EQ(t->Winkel, 0);
    ASSERT_TRUE(t->SpiegelnDrehen(4, 1, 50000, 30000, {}));
    EXPECT_EQ(t->Winkel, 3);

    // Any other mode changes nothing.
    const PosStruct pos = t->Pos;
    ASSERT_TRUE(t->SpiegelnDrehen(9, 1, 50000, 30000, {}));
    EXPECT_EQ(t->Pos, pos);
    EXPECT_EQ(t->Winkel, 3);
}

// Converting a text into a group of the current project: the stroke paths
// become ordinary paths of a new current group, the project's paths are
// renumbered including them.
TEST_F(TextPfad, AufloesenMachtGewoehnlichePfade)
{
    ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
    auto& prj = *ModContCls::CPrj;
    for (int i = 0; i < 2; ++i)
        prj.AddPfad();
    prj.ClsPfad[0]->PfadNr = 7; // a stale number is renumbered too
    auto t = Text(QStringLiteral("ILLINOIS!"));
    t->SetWkzNr(6);
    t->Pos = {30000, 20000};
    t->BerechneFrsBahn();
    const auto striche = t->ClsPfad;
    ASSERT_EQ(striche.size(), 9u);

    t->Aufloesen();
    ASSERT_EQ(prj.ClsGrp.size(), 2u);
    const auto& grp = prj.ClsGrp[1];
    EXPECT_EQ(ModContCls::CAktGrp, grp);
    EXPECT_EQ(grp->GrpNr, 1);
    EXPECT_EQ(grp->GrpName, QStringLiteral("Txt_ILLINOIS"));
    EXPECT_EQ(grp->IstSpezFkt, 0);
    EXPECT_EQ(grp->GrpPos, (PosStruct{30000, 20000}));
    ASSERT_EQ(prj.ClsPfad.size(), 11u);
    for (size_t i = 0; i < prj.ClsPfad.size(); ++i)
        EXPECT_EQ(prj.ClsPfad[i]->PfadNr, int32_t(i));
    for (size_t i = 0; i < striche.size(); ++i) {
        EXPECT_EQ(prj.ClsPfad[i + 2], striche[i]);
        EXPECT_EQ(striche[i]->IstSpezFkt, 0);
        EXPECT_EQ(striche[i]->GrpNr, 1);
        EXPECT_EQ(striche[i]->WkzNr(), 6);
    }
    // The group's box covers its new paths.
    EXPECT_LE(grp->CDimKontur->Links, 30400);
    EXPECT_GE(grp->CDimKontur->Oben, 23000);

    auto kurz = Text(QStringLiteral("LI"));
    kurz->BerechneFrsBahn();
    kurz->Aufloesen();
    EXPECT_EQ(prj.ClsGrp.back()->GrpName, QStringLiteral("Txt_LI"));
}

// Mirroring about a group's position and the current project's centre.
TEST_F(TextPfad, SpiegelnDrehenMitGruppeUndProjekt)
{
    ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>(); // 100 x 50 mm
    ModClass::ClassGruppe grp;
    grp.GrpPos = {40000, 10000};
    auto t = Text(QStringLiteral("I"));
    t->Pos = {1000, 2000};
    ASSERT_TRUE(t->SpiegelnDrehen(1, 0, &grp));
    EXPECT_EQ(t->Pos, (PosStruct{79000, 2000}));
    ASSERT_TRUE(t->SpiegelnDrehen(2, 1, nullptr));
    EXPECT_EQ(t->Pos, (PosStruct{79000, 48000}));
    ASSERT_TRUE(t->SpiegelnDrehen(4, 0, &grp));
    EXPECT_EQ(t->Pos, (PosStruct{48000, 100000 - 79000}));
    EXPECT_EQ(t->FrsPos.size(), 2u);
}

TEST_F(TextPfad, StrichPfadeMitWerkzeugbahn)
{
    Wkz(1).mWkzTyp = 1;
    Wkz(1).Radius = 500;
    auto t = Text(QStringLiteral("IL"));
    t->SetWkzNr(1);
    t->Pos = {20000, 20000};
    t->BerechneFrsBahn();
    ASSERT_EQ(t->ClsPfad.size(), 4u);
    // Each stroke path got its own tool path right after its last vertex:
    // its contour lines, kind and contour box are those of its vertices.
    for (const auto& p : t->ClsPfad) {
        int32_t l = MaxInt, r = MinInt, u = MaxInt, o = MinInt;
        for (const auto& v : p->CVec) {
            l = std::min(l, v->X);
            r = std::max(r, v->X);
            u = std::min(u, v->Y);
            o = std::max(o, v->Y);
        }
        EXPECT_EQ(p->CDimKontur->Links, l);
        EXPECT_EQ(p->CDimKontur->Rechts, r);
        EXPECT_EQ(p->CDimKontur->Unten, u);
        EXPECT_EQ(p->CDimKontur->Oben, o);
        EXPECT_EQ(p->PfadTyp, p->CVec.size() == 1 ? 2 : 0);
        if (p->CVec.size() >= 2) {
            EXPECT_EQ(p->LastLin, int32_t(p->CVec.size()) - 2);
        }
        // The cut reaches beyond the stroke by the tool's radius.
        EXPECT_LE(p->CDimFrsBahn->Links, l - 500);
        EXPECT_GE(p->CDimFrsBahn->Oben, o + 500);
    }
}

namespace {

// What a stroke path holds after its tool path and machine positions: the
// vertices, the contour and tool-path lines, arcs and circles, the boxes
// and the three position lists.
void ExpectGleicherStrich(const ModClass::ClassPfad& p, const ModClass::ClassPfad& r)
{
    EXPECT_EQ(p.PfadNr, r.PfadNr);
    EXPECT_EQ(p.IstSpezFkt, r.IstSpezFkt);
    EXPECT_EQ(p.TextNr, r.TextNr);
    EXPECT_EQ(p.WkzNr(), r.WkzNr());
    EXPECT_EQ(p.mWkzTiefe, r.mWkzTiefe);
    EXPECT_EQ(p.WkzEilTiefe, r.WkzEilTiefe);
    EXPECT_EQ(p.WkzFrsPos, r.WkzFrsPos);
    EXPECT_EQ(p.Tasche, r.Tasche);
    EXPECT_EQ(p.PfadTyp, r.PfadTyp);
    ASSERT_EQ(p.CVec.size(), r.CVec.size());
    for (size_t i = 0; i < p.CVec.size(); ++i) {
        EXPECT_EQ(p.CVec[i]->X, r.CVec[i]->X);
        EXPECT_EQ(p.CVec[i]->Y, r.CVec[i]->Y);
        EXPECT_EQ(p.CVec[i]->Perfor, r.CVec[i]->Perfor);
        EXPECT_EQ(p.CVec[i]->AuflSperre, r.CVec[i]->AuflSperre);
        EXPECT_EQ(bool(p.CVec[i]->InnenEckePos), bool(r.CVec[i]->InnenEckePos));
    }
    EXPECT_TRUE(p.CLin == r.CLin);
    EXPECT_TRUE(p.CFB1 == r.CFB1);
    EXPECT_TRUE(p.CFB2 == r.CFB2);
    ModClass::ClassPfad::KonturSchnitt ps, rs;
    p.KonturSchnittErmitteln(ps);
    r.KonturSchnittErmitteln(rs);
    EXPECT_TRUE(ps.Links == rs.Links);
    EXPECT_TRUE(ps.Rechts == rs.Rechts);
    EXPECT_TRUE(ps.Rundungen == rs.Rundungen);
    ASSERT_EQ(ps.Enden.size(), rs.Enden.size());
    for (size_t i = 0; i < ps.Enden.size(); ++i)
        EXPECT_EQ(std::tuple(ps.Enden[i].X, ps.Enden[i].Y, ps.Enden[i].Rad),
                  std::tuple(rs.Enden[i].X, rs.Enden[i].Y, rs.Enden[i].Rad));
    EXPECT_TRUE(p.ClsKontBogen == r.ClsKontBogen);
    ASSERT_EQ(p.ClsKontKreis.size(), r.ClsKontKreis.size());
    for (size_t i = 0; i < p.ClsKontKreis.size(); ++i) {
        EXPECT_EQ(p.ClsKontKreis[i]->X, r.ClsKontKreis[i]->X);
        EXPECT_EQ(p.ClsKontKreis[i]->Y, r.ClsKontKreis[i]->Y);
        EXPECT_EQ(p.ClsKontKreis[i]->Rad, r.ClsKontKreis[i]->Rad);
    }
    for (const auto& [a, b] : {std::pair{p.CDimKontur, r.CDimKontur}, std::pair{p.CDimFrsPfad, r.CDimFrsPfad},
                               std::pair{p.CDimFrsBahn, r.CDimFrsBahn}}) {
        EXPECT_EQ(a->Links, b->Links);
        EXPECT_EQ(a->Rechts, b->Rechts);
        EXPECT_EQ(a->Unten, b->Unten);
        EXPECT_EQ(a->Oben, b->Oben);
    }
    EXPECT_EQ(p.ClsFrsBahnSchlicht->FrsDat, r.ClsFrsBahnSchlicht->FrsDat);
    EXPECT_EQ(p.ClsFrsBahnSchrupp->FrsDat, r.ClsFrsBahnSchrupp->FrsDat);
    EXPECT_EQ(p.ClsFrsBahnTasche->FrsDat, r.ClsFrsBahnTasche->FrsDat);
}

}

// A text's strokes are made together, in a block for all of them and one for
// all their vertices; each is still the path it would be if made on its
// own from its layout points, its vertices its own, and a stroke kept after
// its text is gone (a text turned into paths) keeps its vertices.
TEST_F(TextPfad, StrichPfadeWieEinzelnGebaut)
{
    FontAnhaengen(QStringLiteral("Umriss"), QStringLiteral("SHo:1000\nOut:1\n"
                                                           "C_79:600\nC_79_0:0,0;500,0;500,1000;0,1000;0,0\n"
                                                           "C_79_1:100,100;400,100;250,800;100,100\n"
                                                           "C_73:300\nC_73_0:100,0;200,0;200,1000;100,1000;100,0\n"));
    Wkz(1).mWkzTyp = 1;
    Wkz(1).Radius = 300;
    Wkz(1).VorgTiefe = 2000;
    Wkz(1).VorgAbstechen = 700;
    Wkz(1).VorgSchlichtXY = 100;
    Wkz(2).mWkzTyp = 2;
    Wkz(2).Radius = 50;
    Wkz(2).VorgTiefe = 300;
    struct Fall {
        const char* txt;
        const char* font;
        int32_t wkz, frsPos, gefuellt, winkel, gespiegelt;
        size_t zuGross; // strokes the tool does not fit into
    };
    const Fall faelle[] = {
        {"IL LI", "Standard", 1, 0, 0, 0, 0, 0},  // open strokes and a one-point dot
        {"L", "Standard", 2, 1, 0, 1, 1, 0},      // beside the stroke, turned and mirrored
        {"LIL", "Standard", 0, 0, 0, 0, 0, 0},    // the contour tool: no tool path
        // Closed contours; the 0.6 mm cutter inside does not fit into the
        // I, 0.4 mm wide.
        {"OIO", "Umriss", 1, -1, 0, 2, 0, 1},
        {"OI", "Umriss", 1, 0, 1, 0, 0, 0},       // filled: the glyphs' pockets
        {"Ä€O", "Umriss", 1, 0, 0, 0, 0, 0},      // characters the font lacks
        {"", "Standard", 1, 0, 0, 0, 0, 0},       // no stroke at all
    };
    const auto alteMaschine = ModContCls::CMas;
    ModContCls::CMas = std::make_shared<ModClass::ClassMaschine>(0);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.txt);
        auto t = Text(QString::fromUtf8(f.txt));
        t->SetFontName(QString::fromLatin1(f.font));
        t->SetWkzNr(f.wkz);
        t->WkzFrsPos = f.frsPos;
        t->Gefuellt = f.gefuellt;
        t->Winkel = f.winkel;
        t->Gespiegelt = f.gespiegelt;
        t->SetTextNr(3);
        t->Pos = {40000, 30000};
        t->BerechneFrsBahn();

        // The strokes as paths of their own, one per run of layout points up
        // to a point of kind 1 or 2.
        std::vector<std::shared_ptr<ModClass::ClassPfad>> einzeln;
        std::shared_ptr<ModClass::ClassPfad> r;
        for (const auto& p : t->FrsPos) {
            if (!r) {
                r = std::make_shared<ModClass::ClassPfad>();
                r->PfadNr = int32_t(einzeln.size());
                r->IstSpezFkt = 4;
                r->TextNr = 3;
                r->SetWkzNr(f.wkz);
                r->SetWkzTiefe(t->mWkzTiefe);
                r->WkzFrsPos = f.frsPos;
                einzeln.push_back(r);
            }
            auto v = std::make_shared<ModClass::ClassVector>();
            v->X = p.x;
            v->Y = p.y;
            r->CVec.push_back(v);
            if (p.Typ == 1 || p.Typ == 2) {
                r->BerechneFrsBahn();
                if (p.Typ == 2 && f.gefuellt == 1)
                    r->Tasche = 2;
                r.reset();
            }
        }
        ASSERT_EQ(t->ClsPfad.size(), einzeln.size());
        EXPECT_EQ(einzeln.empty(), t->FrsPos.empty());
        std::set<const void*> objekte;
        size_t ecken = 0;
        size_t zuGross = 0;
        for (size_t i = 0; i < einzeln.size(); ++i) {
            SCOPED_TRACE(i);
            auto& p = *t->ClsPfad[i];
            // Pockets are compared by their kind: the fill's own tests see to
            // what they hold.
            p.CTasche.reset();
            p.UI_DrvFrsBahnBerechnen();
            einzeln[i]->UI_DrvFrsBahnBerechnen();
            ExpectGleicherStrich(p, *einzeln[i]);
            // Every tool but the contour tool mills the stroke, unless it
            // does not fit into it.
            EXPECT_EQ(p.Letzte.WkzZuGross, einzeln[i]->Letzte.WkzZuGross);
            EXPECT_EQ(p.ClsFrsBahnSchlicht->FrsDat.empty(), f.wkz == 0 || p.Letzte.WkzZuGross);
            zuGross += p.Letzte.WkzZuGross ? 1 : 0;
            objekte.insert(&p);
            for (const auto& v : p.CVec)
                objekte.insert(v.get());
            ecken += p.CVec.size();
        }
        EXPECT_EQ(objekte.size(), einzeln.size() + ecken);
        EXPECT_EQ(zuGross, f.zuGross);
        if (einzeln.empty())
            continue;
        // The last stroke outlives its text and its text's next layout.
        const auto letzter = t->ClsPfad.back();
        t->Txt = QStringLiteral("I");
        t->BerechneFrsBahn();
        t.reset();
        ASSERT_EQ(letzter->CVec.size(), einzeln.back()->CVec.size());
        for (size_t k = 0; k < letzter->CVec.size(); ++k) {
            EXPECT_EQ(letzter->CVec[k]->X, einzeln.back()->CVec[k]->X);
            EXPECT_EQ(letzter->CVec[k]->Y, einzeln.back()->CVec[k]->Y);
        }
    }
    ModContCls::CMas = alteMaschine;
}
