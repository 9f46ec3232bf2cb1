// Tool paths of shapes about as small as the tool or sharper than it can
// follow: a 3 mm cutter on the line, outside and inside, relief cuts off and
// on. Nothing the tool is sent to, and nothing drawn of its cut, may lie
// beyond the reach of the tool around the shape; inside, the tool stays
// within the shape, and a shape the tool cannot enter is not milled and is
// named by the project check. Whether the tool can enter a shape is asked
// of an independent offsetting library: the shape shrunk by the tool radius
// is empty exactly then.
#include "BahnHilfe.h"

#include "core/ModEingabe.h"

#include <polyclipping/clipper.hpp>

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <string>

using namespace BahnTest;
using ModClass::ClassPfad;

namespace {

constexpr int32_t Radius = 1500;
// Truncated coordinates of arcs and shifted lines.
constexpr int32_t Toleranz = 3;
// Arcs are machined as chords up to 10 micrometres inside them.
constexpr int32_t Sehnenfehler = 10;

struct Form {
    const char* name;
    std::vector<Punkt> punkte; // closed: the last repeats the first
};

// Closed shapes, each run counter-clockwise.
const std::vector<Form>& Formen()
{
    static const std::vector<Form> formen = {
        // Two arms of 1 mm meeting at 0.11 degrees.
        {"hairpin", {{0, 0}, {1000, -1}, {1000, 1}, {0, 0}}},
        {"needle", {{0, 0}, {2000, -100}, {2000, 100}, {0, 0}}},
        // Arms of 1 mm at 10 degrees.
        {"thin triangle", {{0, 0}, {996, -87}, {996, 87}, {0, 0}}},
        {"sliver", {{0, 0}, {5000, 0}, {5000, 200}, {0, 200}, {0, 0}}},
        {"small square", {{0, 0}, {500, 0}, {500, 500}, {0, 500}, {0, 0}}},
        // A V of 1 mm whose notch closes at 26 degrees.
        {"letter V",
         {{0, 1000}, {400, 0}, {600, 0}, {1000, 1000}, {700, 1000}, {500, 150}, {300, 1000}, {0, 1000}}},
        // Shapes the tool fits into, one with a corner of 10 degrees.
        {"rectangle", {{0, 0}, {20000, 0}, {20000, 10000}, {0, 10000}, {0, 0}}},
        {"long thin triangle", {{0, 0}, {39848, -3486}, {39848, 3486}, {0, 0}}},
        // A notch 1 mm wide and 3 mm deep, narrower than the tool, in the
        // top of a rectangle.
        {"notched rectangle",
         {{0, 0}, {20000, 0}, {20000, 10000}, {10500, 10000}, {10000, 7000}, {9500, 10000}, {0, 10000}, {0, 0}}},
    };
    return formen;
}

// The oracle: the shape shrunk by the tool radius is not empty.
bool WerkzeugPasst(const std::vector<Punkt>& punkte)
{
    ClipperLib::Path form;
    for (size_t i = 0; i + 1 < punkte.size(); ++i)
        form.push_back({punkte[i].x, punkte[i].y});
    ClipperLib::ClipperOffset versatz;
    versatz.AddPath(form, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths rest;
    versatz.Execute(rest, -double(Radius));
    return !rest.empty();
}

struct Box {
    int64_t links, rechts, unten, oben;
    bool Enthaelt(int64_t x, int64_t y, int64_t rand) const
    {
        return x >= links - rand && x <= rechts + rand && y >= unten - rand && y <= oben + rand;
    }
};

Box BoxVon(const std::vector<Punkt>& punkte)
{
    Box b{punkte[0].x, punkte[0].x, punkte[0].y, punkte[0].y};
    for (const auto& p : punkte) {
        b.links = std::min<int64_t>(b.links, p.x);
        b.rechts = std::max<int64_t>(b.rechts, p.x);
        b.unten = std::min<int64_t>(b.unten, p.y);
        b.oben = std::max<int64_t>(b.oben, p.y);
    }
    return b;
}

double AbstandZurStrecke(double x, double y, const Punkt& a, const Punkt& e)
{
    const double dx = double(e.x) - a.x, dy = double(e.y) - a.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

// Inside the closed shape or on its edge.
bool InDerForm(const std::vector<Punkt>& f, int32_t x, int32_t y)
{
    bool innen = false;
    for (size_t i = 0; i + 1 < f.size(); ++i) {
        if (AbstandZurStrecke(x, y, f[i], f[i + 1]) <= Toleranz)
            return true;
        const Punkt& a = f[i];
        const Punkt& b = f[i + 1];
        if ((a.y > y) != (b.y > y) && x < double(b.x - a.x) * (y - a.y) / double(b.y - a.y) + a.x)
            innen = !innen;
    }
    return innen;
}

// Every point of a list of lines with their arcs.
template <class F>
void JederPunkt(const ClassPfad::LinListe& liste, F&& f)
{
    for (const auto& l : liste) {
        f(l.A.x, l.A.y, "line");
        f(l.E.x, l.E.y, "line");
        if (const auto* b = liste.Bogen(l))
            for (const PosStruct p : b->Pos)
                f(p.x, p.y, "arc");
    }
}

} // namespace

class KleineFormen : public BahnFixture {};

TEST_F(KleineFormen, ToolStaysWithinItsReachAndEntersOnlyWhereItFits)
{
    ModEingabe::SpracheText();
    for (const Form& form : Formen()) {
        const Box box = BoxVon(form.punkte);
        const bool passt = WerkzeugPasst(form.punkte);
        for (const int32_t seite : {0, 1, -1}) {       // on the line, outside, inside (counter-clockwise)
            for (const int32_t relief : {0, 1}) {
                SCOPED_TRACE(std::string(form.name) + (seite == 0 ? ", on the line" : seite == 1 ? ", outside" : ", inside")
                             + (relief ? ", relief cuts" : ""));
                ModEingabe::Fehler.clear();
                ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
                auto p = ModContCls::CPrj->AddPfad();
                EckenAnhaengen(*p, form.punkte);
                Fraeser(*p, 1, Radius);
                p->SetWkzTiefe(3000);
                p->WkzFrsPos = seite;
                p->mWkzEckeInnen = relief;
                p->BerechneFrsBahn();
                p->UI_DrvFrsBahnBerechnen();
                ASSERT_EQ(p->PfadTyp, 1);

                const bool innen = seite == -1;
                const bool gefraest = !innen || passt;
                EXPECT_EQ(p->Letzte.WkzZuGross, !gefraest);
                const bool befund = !ModContCls::CPrj->Teste_PfadWkz()
                                    && ModEingabe::Fehler.join(u'\n').contains(QStringLiteral("Werkzeug zu groß"));
                EXPECT_EQ(befund, !gefraest);

                // The tool centre: within the shape's box grown by the radius,
                // inside within the shape itself.
                auto mitte = [&](int64_t x, int64_t y, const char* was) {
                    EXPECT_TRUE(box.Enthaelt(x, y, Radius + Toleranz)) << was << " (" << x << "," << y << ")";
                    if (innen) {
                        EXPECT_TRUE(InDerForm(form.punkte, int32_t(x), int32_t(y))) << was << " (" << x << "," << y << ")";
                    }
                };
                JederPunkt(p->CFB1, mitte);
                JederPunkt(p->CFB2, mitte);
                size_t positionen = 0;
                for (const auto* rec : {p->ClsFrsBahnSchlicht.get(), p->ClsFrsBahnSchrupp.get(), p->ClsFrsBahnTasche.get()})
                    for (const auto& q : rec->FrsDat)
                        if (q.x != U && q.y != U) {
                            ++positionen;
                            mitte(q.x, q.y, "position");
                        }
                // Without relief cuts (which reach into the corner on
                // purpose) the tool beside the contour never cuts into it:
                // every point of its way, between the points too, keeps the
                // radius from every edge.
                if (seite != 0 && !relief) {
                    auto abstand = [&](double x, double y) {
                        double d = 1e300;
                        for (size_t i = 0; i + 1 < form.punkte.size(); ++i)
                            d = std::min(d, AbstandZurStrecke(x, y, form.punkte[i], form.punkte[i + 1]));
                        return d;
                    };
                    const auto& fein = p->ClsFrsBahnSchlicht->FrsDat;
                    const ModDiverses::PosGCodeStruct* vorher = nullptr;
                    for (const auto& q : fein) {
                        if (q.x == U || q.y == U)
                            continue;
                        const double von_x = vorher ? vorher->x : q.x, von_y = vorher ? vorher->y : q.y;
                        const double l = std::hypot(q.x - von_x, q.y - von_y);
                        const int schritte = std::max(1, int(l / 50));
                        for (int k = 0; k <= schritte; ++k) {
                            const double x = von_x + (q.x - von_x) * k / schritte;
                            const double y = von_y + (q.y - von_y) * k / schritte;
                            EXPECT_GE(abstand(x, y), Radius - Sehnenfehler - Toleranz) << "between positions at (" << x << "," << y << ")";
                        }
                        vorher = &q;
                    }
                }
                if (gefraest)
                    EXPECT_GT(positionen, 0u);
                else
                    EXPECT_EQ(positionen, 0u);

                // What is drawn of the cut: on the line within the radius of
                // the shape, beside it within the cut's width.
                const int64_t breite = seite == 0 ? Radius : 2 * Radius;
                auto gezeichnet = [&](int64_t x, int64_t y, const char* was) {
                    EXPECT_TRUE(box.Enthaelt(x, y, breite + Toleranz)) << was << " (" << x << "," << y << ")";
                };
                ClassPfad::KonturSchnitt schnitt;
                p->KonturSchnittErmitteln(schnitt);
                JederPunkt(schnitt.Links, gezeichnet);
                JederPunkt(schnitt.Rechts, gezeichnet);
                JederPunkt(p->FerneKanteGemerkt(), gezeichnet);
                JederPunkt(p->ClsKontLinie, gezeichnet);
                for (const auto* boegen : {&p->ClsKontBogen, &schnitt.Rundungen})
                    for (const auto& b : *boegen)
                        for (const PosStruct q : b.Pos)
                            gezeichnet(q.x, q.y, "tool round");
                auto kreis = [&](const ModClass::ClassKontKreis& k) {
                    gezeichnet(int64_t(k.X) - k.Rad, int64_t(k.Y) - k.Rad, "circle");
                    gezeichnet(int64_t(k.X) + k.Rad, int64_t(k.Y) + k.Rad, "circle");
                };
                for (const auto& k : p->ClsKontKreis)
                    kreis(*k);
                for (const auto& k : schnitt.Enden)
                    kreis(k);
            }
        }
    }
}
