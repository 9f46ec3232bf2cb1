// A pocket with islands drawn in a DXF file, imported, and milled: every move
// of the positions the run sends for the pocket keeps the cutter's radius
// from the islands and the wall, within a row and from one row to the next.
#include "ImportFixture.h"

#include "common/FraesWerkzeug.h"
#include "model/ClassFrsCode.h"
#include "model/ClassMinMax.h"
#include "model/ClassPrj.h"
#include "model/ClassTasche.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ImportTest {

namespace {

struct PunktD {
    double x, y;
};

double AbstandPunktStrecke(PunktD p, PunktD a, PunktD e)
{
    const double ex = e.x - a.x, ey = e.y - a.y;
    const double ll = ex * ex + ey * ey;
    const double q = ll > 0 ? std::clamp(((p.x - a.x) * ex + (p.y - a.y) * ey) / ll, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - a.x - q * ex, p.y - a.y - q * ey);
}

// The least distance between two straight stretches.
double AbstandStrecken(PunktD a, PunktD b, PunktD c, PunktD d)
{
    auto kreuz = [](PunktD p, PunktD q, PunktD r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const double d1 = kreuz(a, b, c), d2 = kreuz(a, b, d), d3 = kreuz(c, d, a), d4 = kreuz(c, d, b);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return 0.0;
    return std::min({AbstandPunktStrecke(a, c, d), AbstandPunktStrecke(b, c, d), AbstandPunktStrecke(c, a, b),
                     AbstandPunktStrecke(d, a, b)});
}

// The drawn outline of a path: its vertices in millimetres, closed.
std::vector<PunktD> Umriss(const ModClass::ClassPfad& p)
{
    std::vector<PunktD> u;
    for (const auto& v : p.CVec)
        u.push_back({v->X / 1000.0, v->Y / 1000.0});
    if (!u.empty())
        u.push_back(u.front());
    return u;
}

double AbstandUmriss(PunktD a, PunktD b, const std::vector<PunktD>& u)
{
    double best = std::numeric_limits<double>::max();
    for (size_t i = 0; i + 1 < u.size(); ++i)
        best = std::min(best, AbstandStrecken(a, b, u[i], u[i + 1]));
    return best;
}

// A move of the pocket's positions below the material's surface.
struct Zug {
    PunktD a, b;
    size_t nr;
};

std::vector<Zug> Zuege(const ModClass::ClassFrsCode& code)
{
    std::vector<Zug> z;
    int32_t x = 0, y = 0, t = std::numeric_limits<int32_t>::min();
    for (size_t i = 0; i < code.FrsDat.size(); ++i) {
        const auto& q = code.FrsDat[i];
        const int32_t nx = q.x != PosNichtGesetzt ? q.x : x;
        const int32_t ny = q.y != PosNichtGesetzt ? q.y : y;
        const int32_t nt = q.z != PosNichtGesetzt ? q.z : t;
        if ((nx != x || ny != y) && (nt > 0 || t > 0))
            z.push_back({{x / 1000.0, y / 1000.0}, {nx / 1000.0, ny / 1000.0}, i});
        x = nx;
        y = ny;
        t = nt;
    }
    return z;
}

}

class TascheInseln : public ImportFixture {
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        auto w = TestHilfe::FraesWerkzeug(1);
        w->Radius = 2000; // a 4 mm cutter
    }

    // The side of a closed path the tool goes on: the one whose milled
    // area is the larger box for outside.
    static void Seite(ModClass::ClassPfad& p, bool aussen)
    {
        double breite[2];
        for (int s = 0; s < 2; ++s) {
            p.WkzFrsPos = s == 0 ? 1 : -1;
            p.BerechneFrsBahn();
            breite[s] = double(p.CDimFrsBahn->Rechts) - p.CDimFrsBahn->Links;
        }
        p.WkzFrsPos = ((breite[0] > breite[1]) == aussen) ? 1 : -1;
    }
};

// An 80 x 90 mm pocket with a lens of two arcs (a closed polyline of two
// vertices with bulges) and a circle as islands, the lens pointing its tips
// across the rows and moved in steps smaller than the rows' spacing (2.8 mm
// for the 4 mm cutter), so that its tips come to lie at every height between
// two rows and the zig-zag's moves along a row and up to the next pass close
// by them; the kinds that take the islands out ("Mit Inseln", "Erhaben") or
// clear only them ("Vertieft", the islands milled inside), and a pocket
// "Komplett" and "Spirale" whose own wall has a tip pointing into it.
TEST_F(TascheInseln, EveryMoveKeepsTheCuttersRadiusFromTheIslandsAndTheWall)
{
    struct Fall {
        int32_t art;            // the pocket kind
        double x0, y0, x1, y1;  // the lens's tips, or the wall's tip (x1, y1)
        double bulge;           // 0: no lens, a tip of the wall
    };
    std::vector<Fall> faelle;
    // Diagonal, as drawn from (40, 60) to (70, 90), with the tips of a bulge
    // of 0.5 and the narrower ones (73.7 degrees) of a third.
    for (const double bulge : {0.5, 1.0 / 3.0})
        for (const double dy : {0.0, 0.7, 1.4, 2.1})
            for (const double dx : {0.0, 0.9, 1.9})
                faelle.push_back({2, 40 + dx, 60 + dy, 70 + dx, 90 + dy, bulge});
    // Upright: the tips point straight across the rows.
    for (const double dy : {0.0, 0.5, 1.0, 1.5, 2.0, 2.5})
        for (const double dx : {0.0, 1.4})
            faelle.push_back({2, 55 + dx, 45 + dy, 55 + dx, 85 + dy, 0.5});
    for (const int32_t art : {3, 4}) {
        faelle.push_back({art, 40, 60, 70, 90, 0.5});
        faelle.push_back({art, 40.9, 62.1, 70.9, 92.1, 0.5});
    }
    // The right wall with a tip of 73.7 degrees 25 mm into the pocket.
    for (const double dy : {0.0, 0.7, 1.4, 2.1})
        faelle.push_back({1, 0, 0, 55, 55 + dy, 0});
    faelle.push_back({5, 0, 0, 55, 56, 0});

    const double radius = 2.0, spiel = 0.01;
    int zuegeGesamt = 0;
    for (const Fall& f : faelle) {
        SetUp();
        ImportSaat::Dxf d;
        d.Abschnitt("ENTITIES");
        std::vector<std::pair<double, double>> wand{{0, 10}, {80, 10}};
        if (f.bulge == 0) {
            const double w = 25 * std::tan(36.85 * M_PI / 180);
            wand.insert(wand.end(), {{80, f.y1 - w}, {f.x1, f.y1}, {80, f.y1 + w}});
        }
        wand.insert(wand.end(), {{80, 100}, {0, 100}});
        d.G(0, QStringLiteral("LWPOLYLINE")).G(8, QStringLiteral("0")).G(62, QStringLiteral("1"));
        d.G(90, QString::number(wand.size())).G(70, QStringLiteral("1"));
        for (const auto& [x, y] : wand)
            d.G(10, x).G(20, y);
        if (f.bulge != 0) {
            d.G(0, QStringLiteral("LWPOLYLINE")).G(8, QStringLiteral("0")).G(62, QStringLiteral("2"));
            d.G(90, QStringLiteral("2")).G(70, QStringLiteral("1"));
            d.G(10, f.x0).G(20, f.y0).G(42, f.bulge).G(10, f.x1).G(20, f.y1).G(42, f.bulge);
        }
        d.Kreis(22, 32, 8, 3);
        d.Ende().Eof();
        const auto erg = ModImport::DxfLesen(d.Bytes());
        ASSERT_EQ(erg.Status, ModImport::enLeseStatus::Gelesen);
        ASSERT_EQ(VonFarbe(1).size(), 1u);
        ASSERT_EQ(VonFarbe(2).size(), f.bulge != 0 ? 1u : 0u);
        ASSERT_EQ(VonFarbe(3).size(), 1u);
        auto tasche = VonFarbe(1)[0];
        std::vector<std::shared_ptr<ModClass::ClassPfad>> inseln = VonFarbe(2);
        inseln.push_back(VonFarbe(3)[0]);
        for (const auto& p : Prj().ClsPfad) {
            p->SetWkzNr(1);
            p->SetWkzTiefe(3000);
            p->SetWkzAbstechen(1500);
        }
        tasche->Tasche = f.art;
        for (const auto& p : inseln)
            Seite(*p, f.art != 4);
        Seite(*tasche, false);
        Prj().BerechneFraesBahnen(true);
        Prj().RefreshTaschen();
        ASSERT_TRUE(tasche->CTasche);
        tasche->UI_DrvFrsBahnBerechnen();

        const std::vector<Zug> zuege = Zuege(*tasche->ClsFrsBahnTasche);
        ASSERT_GT(zuege.size(), 20u) << "the pocket is milled";
        zuegeGesamt += int(zuege.size());
        // "Komplett" and "Spirale" clear over the circle: only the wall bounds them.
        std::vector<std::vector<PunktD>> umrisse{Umriss(*tasche)};
        if (f.art >= 2 && f.art <= 4)
            for (const auto& p : inseln)
                umrisse.push_back(Umriss(*p));
        int zuNah = 0;
        for (const Zug& z : zuege) {
            double best = std::numeric_limits<double>::max();
            for (const auto& u : umrisse)
                best = std::min(best, AbstandUmriss(z.a, z.b, u));
            if (best < radius - spiel && ++zuNah <= 3)
                ADD_FAILURE() << "kind " << f.art << ", tip " << f.x1 << "," << f.y1 << " bulge " << f.bulge
                              << ": the move of record " << z.nr << " from " << z.a.x << ","
                              << z.a.y << " to " << z.b.x << "," << z.b.y << " passes " << best
                              << " mm from an island or the wall";
        }
        TearDown();
    }
    EXPECT_GT(zuegeGesamt, 1000);
}

}
