// The pocket within the program: started by the project, islands taken from
// the project or from an engraving text, drawn with the path's tool path and
// turned into the path's pocket list of machine positions.
#include "TascheHilfe.h"

#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine.h"
#include "model/ClassFrsCode.h"
#include "model/ClassPrj.h"
#include "text/ClassText.h"
#include "view/ClassZeich.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <QPainter>
#include <map>
#include <set>

using namespace TascheTest;
using ModClass::ClassPfad;

namespace {

using Menge = std::set<std::pair<int32_t, int32_t>>;

// The places the sub-paths pass over: their points and every raster step
// along a move within a row or a column.
Menge Orte(const ModClass::ClassTasche& t)
{
    Menge m;
    const int32_t schritt = std::max(t.RasterX, 1);
    for (const auto& b : t.CFrsBahn)
        for (size_t i = 0; i < b->PosMM.size(); ++i) {
            const auto& a = b->PosMM[i];
            const auto& e = b->PosMM[i + 1 < b->PosMM.size() && (b->PosMM[i + 1].x == a.x || b->PosMM[i + 1].y == a.y) ? i + 1 : i];
            const int32_t n = std::max(std::abs(e.x - a.x), std::abs(e.y - a.y)) / schritt;
            for (int32_t k = 0; k <= n; ++k)
                m.insert({a.x + (n ? (e.x - a.x) * k / n : 0), a.y + (n ? (e.y - a.y) * k / n : 0)});
        }
    return m;
}

bool Trifft(const Menge& m, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    for (const auto& [x, y] : m)
        if (x >= x0 && x <= x1 && y >= y0 && y <= y1)
            return true;
    return false;
}

class VerbundTest : public TascheFixture {
protected:
    void SetUp() override
    {
        TascheFixture::SetUp();
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
        ModContCls::CPrj->ClsPfad.clear();
        ModDiverses::SchwelleEcke = 100;
    }
    void TearDown() override
    {
        ModContCls::CPrj.reset();
        ModContCls::CAktPfad.reset();
        ModMaschine::ClsFrsDat.reset();
        ModMaschine::AbstechTab.clear();
        TascheFixture::TearDown();
    }
    // A closed square contour milled inside with tool 1, its tool path
    // computed by the program.
    static std::shared_ptr<ClassPfad> Quadrat(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t art,
                                              int32_t nr)
    {
        auto p = std::make_shared<ClassPfad>();
        for (const auto& q : Punkte{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}}) {
            auto v = std::make_shared<ModClass::ClassVector>();
            v->X = q.x;
            v->Y = q.y;
            p->CVec.push_back(v);
        }
        p->SetWkzNr(1);
        p->Init();
        p->WkzFrsPos = -1; // left of a counter-clockwise contour: inside
        p->Tasche = art;
        p->PfadNr = nr;
        p->BerechneFrsBahn();
        return p;
    }
};

TEST_F(VerbundTest, ProjectStartsThePocketsWithItsPathsAsIslands)
{
    auto p = Quadrat(0, 0, 40000, 40000, 2, 0);
    auto i = Quadrat(15000, 15000, 25000, 25000, 0, 1);
    ModContCls::CPrj->ClsPfad = {p, i};
    ModContCls::CPrj->RefreshTaschen();
    ASSERT_TRUE(p->CTasche);
    EXPECT_FALSE(i->CTasche);
    const Menge m = Orte(*p->CTasche);
    ASSERT_FALSE(m.empty());
    // Everything within the tool-centre line, nothing on the island.
    for (const auto& [x, y] : m) {
        EXPECT_GE(x, 1000);
        EXPECT_LE(x, 39000);
        EXPECT_GE(y, 1000);
        EXPECT_LE(y, 39000);
    }
    // The island's own tool-centre line lies 1 mm inside its contour.
    EXPECT_FALSE(Trifft(m, 16000, 16000, 24000, 24000));
    EXPECT_TRUE(Trifft(m, 2000, 2000, 10000, 10000));

    // Without the island in the project its area is cleared.
    ModContCls::CPrj->ClsPfad = {p};
    ModContCls::CPrj->RefreshTaschen();
    EXPECT_TRUE(Trifft(Orte(*p->CTasche), 16000, 16000, 24000, 24000));
}

TEST_F(VerbundTest, GlyphsOfAnEngravingTextTakeOnlyTheirTextsPathsAsIslands)
{
    auto glyphe = Quadrat(0, 0, 40000, 40000, 2, 0);
    auto loch = Quadrat(5000, 5000, 15000, 15000, 0, 1);
    auto fremd = Quadrat(25000, 25000, 35000, 35000, 0, 2);
    for (const auto& q : {glyphe, loch}) {
        q->IstSpezFkt = 4;
        q->TextNr = 0;
    }
    // A glyph of another text would pass the island test, but is not among
    // the candidates.
    fremd->IstSpezFkt = 4;
    fremd->TextNr = 1;
    auto text = std::make_shared<ModText::ClassText>();
    text->ClsPfad = {glyphe, loch};
    auto anderer = std::make_shared<ModText::ClassText>();
    anderer->ClsPfad = {fremd};
    ASSERT_TRUE(fremd->KoennteInselSein(*glyphe));
    ModContCls::CPrj->ClsText = {text, anderer};
    ModContCls::CPrj->ClsPfad = {glyphe, loch, fremd};
    glyphe->BerechneTascheFraesbahn();
    const Menge m = Orte(*glyphe->CTasche);
    EXPECT_FALSE(Trifft(m, 6000, 6000, 13900, 13900));
    EXPECT_TRUE(Trifft(m, 26000, 26000, 34000, 34000));

    // A text number outside the project's texts: no islands at all.
    glyphe->TextNr = 3;
    glyphe->BerechneTascheFraesbahn();
    EXPECT_TRUE(Trifft(Orte(*glyphe->CTasche), 6000, 6000, 14000, 14000));
}

TEST_F(VerbundTest, PocketListOfMachinePositionsRunsOverTheSubPaths)
{
    ModContCls::CMas->WkzRueckzug = 5000;
    ModMaschine::ClsFrsDat = std::make_shared<ModClass::ClassFrsCode>();
    auto p = Quadrat(0, 0, 20000, 20000, 1, 0);
    p->SetWkzTiefe(2000);
    p->SetWkzAbstechen(1000);
    p->BerechneTascheFraesbahn();
    ASSERT_TRUE(p->CTasche);
    p->UI_DrvFrsBahnBerechnen();
    const auto& l = p->ClsFrsBahnTasche->FrsDat;
    ASSERT_FALSE(l.empty());
    // Every point of every sub-path is reached in each of the two passes.
    std::map<std::pair<int32_t, int32_t>, std::set<int32_t>> tiefen;
    int32_t x = 0, y = 0, z = 0;
    for (const auto& q : l) {
        x = q.x != PosNichtGesetzt ? q.x : x;
        y = q.y != PosNichtGesetzt ? q.y : y;
        z = q.z != PosNichtGesetzt ? q.z : z;
        if (q.code == 0)
            tiefen[{x, y}].insert(z);
    }
    for (const auto& b : p->CTasche->CFrsBahn)
        for (const auto& q : b->PosMM) {
            const auto it = tiefen.find({q.x, q.y});
            ASSERT_NE(it, tiefen.end()) << q.x << "," << q.y;
            EXPECT_TRUE(it->second.count(1000) && it->second.count(2000)) << q.x << "," << q.y;
        }
    // The finishing line has no bridges on a pocketed path and still follows.
    EXPECT_FALSE(p->ClsFrsBahnSchlicht->FrsDat.empty());

    // Without a pocket the pocket list stays empty.
    p->Tasche = 0;
    p->BerechneTascheFraesbahn();
    p->UI_DrvFrsBahnBerechnen();
    EXPECT_TRUE(p->ClsFrsBahnTasche->FrsDat.empty());
}

TEST_F(VerbundTest, PathDrawsItsPocketByTheDisplaySetting)
{
    auto p = Quadrat(0, 0, 20000, 20000, 1, 0);
    p->BerechneTascheFraesbahn();
    auto zeich = std::make_shared<ModClass::ClassZeich>();
    zeich->mmProPix = 100.0f;
    zeich->ZoomOfsLinks = -1000;
    zeich->ZoomOfsOben = 21000;
    ModContCls::CZ = zeich;
    ModContCls::CAktPfad = p;
    ModContCls::Cfg.FPA = 0;
    // Count the light grey pixels: the pocket's sub-paths are drawn in light
    // grey only with the setting 1 or 2.
    auto grau = [&](int32_t einst) {
        ModContCls::Cfg.TaA = einst;
        QImage bild(240, 240, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            QPainter maler(&bild);
            ModDiverses::Graph = &maler;
            p->AnzeigenFraesbahn();
            ModDiverses::Graph = nullptr;
        }
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                n += bild.pixelColor(x, y) == QColor(192, 192, 192) ? 1 : 0;
        return n;
    };
    const int ohne = grau(0);
    EXPECT_GT(grau(1), ohne + 1000);
    EXPECT_GE(grau(2), grau(1) - 50);
}

}
