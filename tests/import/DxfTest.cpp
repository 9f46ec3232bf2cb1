// The DXF reader on drawings written here: what each entity becomes, the
// joining of lines while reading, the chords of arcs, and what the reader
// does with files that are cut, binary, or hold values it cannot take.
#include "ImportFixture.h"

#include "model/ClassPrj.h"

#include <cmath>
#include <functional>
#include <optional>

namespace ImportTest {

using ImportSaat::Dxf;
using ModImport::DxfLesen;
using ModImport::enLeseStatus;

class DxfLeser : public ImportFixture {
protected:
    ModImport::LeseErgebnis Lesen(Dxf& d, bool eof = true)
    {
        if (eof)
            d.Eof();
        return DxfLesen(d.Bytes());
    }
};

TEST_F(DxfLeser, EveryEntityOfTheDrawingBecomesItsPath)
{
    const auto erg = DxfLesen(ImportSaat::DxfAlles());
    ASSERT_EQ(erg.Status, enLeseStatus::Gelesen);
    EXPECT_EQ(Prj().ImportFormat, 1);
    // The triangle of three lines (colour 1) is one closed path with the
    // colour's tool; the text "EOF" did not end the reading.
    ASSERT_EQ(VonFarbe(1).size(), 1u);
    const auto& dreieck = *VonFarbe(1)[0];
    EXPECT_EQ(dreieck.PfadTyp, 1);
    EXPECT_EQ(dreieck.LastVec(), 3);
    EXPECT_EQ(dreieck.WkzNr(), 3);
    // Arc and circle (colour 3), the circle closed; the point a circle of
    // one vertex.
    EXPECT_EQ(VonFarbe(3).size(), 2u);
    ASSERT_EQ(VonFarbe(2).size(), 1u);
    EXPECT_EQ(VonFarbe(2)[0]->PfadTyp, 2);
    EXPECT_EQ(VonFarbe(2)[0]->WkzNr(), 0) << "no table entry: tool 0";
    // The closed polyline ends on its first vertex; of the spline-fit
    // polyline only its frame points are kept.
    ASSERT_EQ(VonFarbe(4).size(), 2u);
    std::vector<int32_t> vec;
    for (const auto& p : VonFarbe(4))
        vec.push_back(p->LastVec() + 1);
    std::sort(vec.begin(), vec.end());
    EXPECT_EQ(vec, (std::vector<int32_t>{3, 4}));
    // The cubic spline (colour 6) runs from its first to its last control
    // point; the light-weight polyline after it takes its colour.
    ASSERT_EQ(VonFarbe(6).size(), 2u);
    // Neither the layer named LINE nor the line of the block is read.
    EXPECT_TRUE(VonFarbe(5).empty());
    EXPECT_TRUE(VonFarbe(7).empty());
    EXPECT_EQ(Prj().ClsPfad.size(), 8u);
    // The entities passed over are named after the import.
    for (const char* n : {"1 × ELLIPSE", "1 × INSERT", "1 × TEXT"})
        EXPECT_TRUE(erg.HinweisDe.contains(QString::fromUtf8(n))) << n << " in " << erg.HinweisDe.toStdString();
    EXPECT_FALSE(erg.HinweisDe.contains(QStringLiteral("LWPOLYLINE")));
}

TEST_F(DxfLeser, MillimetresBecomeRoundedMicrometresInTheCLocale)
{
    Dxf d;
    d.Abschnitt("ENTITIES");
    d.G(0, QStringLiteral("LINE")).G(10, QStringLiteral("0")).G(20, QStringLiteral("0"));
    d.G(11, QStringLiteral("1.25e1")).G(21, QStringLiteral("+7.0004")).Ende();
    ASSERT_EQ(Lesen(d).Status, enLeseStatus::Gelesen);
    ASSERT_EQ(Prj().ClsPfad.size(), 1u);
    EXPECT_EQ(PunkteVon(*Prj().ClsPfad[0]), (Punkte{{0, 0}, {12500, 7000}}));
}

TEST_F(DxfLeser, LinesJoinOnlyStrictlyWithinTheCatchRadius)
{
    // Catch radius 100 µm: a start 99 µm from an end joins, 100 µm does not.
    struct Fall {
        double abstand;
        size_t pfade;
    };
    for (const Fall f : {Fall{0.099, 1}, Fall{0.1, 2}}) {
        SetUp();
        Dxf d;
        d.Linie(0, 0, 10, 0, 1).Linie(10 + f.abstand, 0, 10 + f.abstand, 20, 1);
        ASSERT_EQ(Lesen(d).Status, enLeseStatus::Gelesen);
        EXPECT_EQ(Prj().ClsPfad.size(), f.pfade) << f.abstand;
        TearDown();
    }
}

// Two long chains of lines given in turns, one grown at its end (every third
// line reversed), the other from its last line back to its first: each
// becomes one path of all its points in order while it is read, however
// often the index of the paths' ends has been made anew on the way.
TEST_F(DxfLeser, LongChainsOfLinesGivenInTurnsJoinWhileRead)
{
    constexpr int n = 5000;
    auto punkt = [](int i, double y0) { return std::pair<double, double>{i * 1.0, y0 + (i % 2) * 0.5}; };
    Dxf d;
    d.Abschnitt("ENTITIES");
    for (int k = 0; k < n; ++k) {
        auto [ax, ay] = punkt(k, 0);
        auto [ex, ey] = punkt(k + 1, 0);
        if (k % 3 == 2) {
            std::swap(ax, ex);
            std::swap(ay, ey);
        }
        d.Linie(ax, ay, ex, ey, 1);
        const int r = n - 1 - k;
        const auto [bx, by] = punkt(r, 100);
        const auto [cx, cy] = punkt(r + 1, 100);
        d.Linie(bx, by, cx, cy, 1);
    }
    d.Ende().Eof();
    ASSERT_EQ(DxfLesen(d.Bytes(), false).Status, enLeseStatus::Gelesen);
    ASSERT_EQ(Prj().ClsPfad.size(), 2u);
    for (size_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        Punkte soll;
        for (int i = 0; i <= n; ++i) {
            const auto [x, y] = punkt(i, p == 0 ? 0 : 100);
            soll.emplace_back(int32_t(std::lround(x * 1000)), int32_t(std::lround(y * 1000)));
        }
        EXPECT_EQ(PunkteVon(*Prj().ClsPfad[p]), soll);
    }
}

TEST_F(DxfLeser, ColoursSeparateAndCarryOn)
{
    // A line of another colour stays apart; an entity without group 62 takes
    // the colour read last; 256 (by layer) is kept as it is.
    Dxf d;
    d.Linie(0, 0, 10, 0, 1).Linie(10, 0, 10, 10, 3).Linie(10, 10, 20, 20).Kreis(50, 50, 2, 256);
    ASSERT_EQ(Lesen(d).Status, enLeseStatus::Gelesen);
    EXPECT_EQ(VonFarbe(1).size(), 1u);
    ASSERT_EQ(VonFarbe(3).size(), 1u);
    EXPECT_EQ(VonFarbe(3)[0]->LastVec(), 2) << "the line without colour joined the colour-3 line";
    EXPECT_EQ(VonFarbe(256).size(), 1u);
}

// Colours given by layer: the layer table's colour goes to each entity on
// that layer that has none of its own or is "by layer" (256); a layer
// switched off (negative colour) gives its colour all the same. An entity's
// own colour stands, and an entity on a layer the table gives no colour
// carries on the colour read last.
TEST_F(DxfLeser, EntitiesByLayerTakeTheColourOfTheLayerTable)
{
    Dxf d;
    d.Abschnitt("TABLES").G(0, QStringLiteral("TABLE")).G(2, QStringLiteral("LAYER"));
    for (const auto& [name, farbe] : {std::pair{"Holz", 5}, std::pair{"Gravur", -3}})
        d.G(0, QStringLiteral("LAYER")).G(2, QString::fromLatin1(name)).G(70, QStringLiteral("0")).G(62, farbe);
    d.G(0, QStringLiteral("ENDTAB")).Ende().Abschnitt("ENTITIES");
    const auto linie = [&d](const char* ebene, double y, std::optional<int> farbe) {
        d.G(0, QStringLiteral("LINE")).G(8, QString::fromLatin1(ebene));
        if (farbe)
            d.G(62, *farbe);
        d.G(10, 0.0).G(20, y).G(11, 10.0).G(21, y);
    };
    linie("Holz", 0, std::nullopt);  // 5
    linie("Gravur", 20, 256);        // 3
    linie("Holz", 40, 1);            // its own 1
    linie("Fremd", 60, std::nullopt); // carries on 1
    linie("Holz", 80, 256);          // 5
    d.Ende();
    ASSERT_EQ(Lesen(d).Status, enLeseStatus::Gelesen);
    const auto ypsilon = [this](int32_t farbe) {
        std::vector<int32_t> y;
        for (const auto& p : VonFarbe(farbe))
            y.push_back(p->CVec.front()->Y);
        std::sort(y.begin(), y.end());
        return y;
    };
    EXPECT_EQ(ypsilon(5), (std::vector<int32_t>{0, 80000}));
    EXPECT_EQ(ypsilon(3), (std::vector<int32_t>{20000}));
    EXPECT_EQ(ypsilon(1), (std::vector<int32_t>{40000, 60000}));
    EXPECT_TRUE(VonFarbe(256).empty());
    EXPECT_TRUE(VonFarbe(0).empty());
}

TEST_F(DxfLeser, ArcsGetTheirChords)
{
    // Full circles: radius 0.4 mm 36 chords, 10 mm 90, 100 mm one per started
    // millimetre (629); every vertex of an arc is locked against thinning.
    struct Fall {
        double radius;
        int32_t sehnen;
    };
    for (const Fall f : {Fall{0.4, 36}, Fall{10, 90}, Fall{100, 629}}) {
        SetUp();
        Dxf d;
        d.Kreis(0, 0, f.radius, 1);
        ASSERT_EQ(Lesen(d).Status, enLeseStatus::Gelesen);
        ASSERT_EQ(Prj().ClsPfad.size(), 1u);
        const auto& p = *Prj().ClsPfad[0];
        // The angle advances by adding the step, so rounding may leave out
        // the last chord before the end point.
        EXPECT_GE(p.LastVec(), f.sehnen - 1) << f.radius;
        EXPECT_LE(p.LastVec(), f.sehnen) << f.radius;
        EXPECT_EQ(p.PfadTyp, 1) << f.radius;
        EXPECT_EQ(p.CVec[1]->AuflSperre, 1);
        TearDown();
    }
}

TEST_F(DxfLeser, AnArcAcrossZeroDegreesAndOneOfEqualAngles)
{
    Dxf d;
    d.Bogen(0, 0, 10, 350, 10, 1).Bogen(100, 0, 10, 45, 45, 2);
    ASSERT_EQ(Lesen(d).Status, enLeseStatus::Gelesen);
    ASSERT_EQ(VonFarbe(1).size(), 1u);
    // The short way through 0°: 20° of a 10 mm circle, 3.47 mm high and
    // 0.15 mm wide (the long way would be 20 mm wide).
    const auto& box = *VonFarbe(1)[0]->CDimKontur;
    EXPECT_NEAR(box.Oben - box.Unten, 3472, 2);
    EXPECT_NEAR(box.Rechts - box.Links, 152, 2);
    ASSERT_EQ(VonFarbe(2).size(), 1u);
    EXPECT_EQ(VonFarbe(2)[0]->PfadTyp, 1) << "equal angles give a full circle";
    EXPECT_EQ(VonFarbe(2)[0]->LastVec(), 90);
}

// End angles more than a turn from the start name a direction: the arc
// turns once at most, forwards or backwards alike, mirrored or not.
TEST_F(DxfLeser, AnArcTurnsOnceAtMost)
{
    struct Fall {
        double a, e, wieA, wieE;
        bool gespiegelt;
    };
    for (const Fall f : {Fall{0, 90150, 0, 150, false}, Fall{10, 370.5, 10, 10.5, false},
                         Fall{30, -700, 30, 20, false}, Fall{0, 720, 0, 0, false}, Fall{0, 90150, 0, 150, true}}) {
        SetUp();
        Dxf d;
        // Of two colours, so that they are not joined.
        for (const auto& [a, e, farbe] : {std::tuple{f.a, f.e, "1"}, std::tuple{f.wieA, f.wieE, "3"}}) {
            d.G(0, QStringLiteral("ARC")).G(62, QString::fromLatin1(farbe)).G(10, 0.0).G(20, 0.0).G(40, 10.0);
            d.G(50, a).G(51, e);
            if (f.gespiegelt)
                d.G(230, -1.0);
        }
        ASSERT_EQ(Lesen(d).Status, enLeseStatus::Gelesen);
        ASSERT_EQ(VonFarbe(1).size(), 1u) << f.e;
        ASSERT_EQ(VonFarbe(3).size(), 1u) << f.e;
        EXPECT_LE(VonFarbe(1)[0]->LastVec(), 91) << f.e;
        EXPECT_EQ(PunkteVon(*VonFarbe(1)[0]), PunkteVon(*VonFarbe(3)[0])) << f.e;
        TearDown();
    }
}

TEST_F(DxfLeser, PolylineKinds)
{
    // Flags 1: closed, three vertices and the repeat of the first. Flags 4:
    // only frame points (16) and vertices without flags. Flags 12 (a 3D
    // spline-fit polyline): all vertices.
    struct Fall {
        int flags;
        int32_t vec;
    };
    for (const Fall f : {Fall{1, 5}, Fall{4, 3}, Fall{12, 4}}) {
        SetUp();
        Dxf d;
        d.Polylinie(f.flags, {{0, 0, 16}, {30, 0, 8}, {30, 30, -1}, {60, 50, 16}}, 1);
        ASSERT_EQ(Lesen(d).Status, enLeseStatus::Gelesen);
        ASSERT_EQ(Prj().ClsPfad.size(), 1u) << f.flags;
        EXPECT_EQ(Prj().ClsPfad[0]->LastVec() + 1, f.vec) << f.flags;
        EXPECT_EQ(Prj().ClsPfad[0]->PfadTyp, f.flags == 1 ? 1 : 0) << f.flags;
        TearDown();
    }
}

TEST_F(DxfLeser, VertexAndSeqendWithoutPolylineDoNothing)
{
    Dxf d;
    d.Linie(0, 0, 10, 0, 1);
    d.G(0, QStringLiteral("VERTEX")).G(10, 50.0).G(20, 50.0).G(0, QStringLiteral("SEQEND"));
    ASSERT_EQ(Lesen(d).Status, enLeseStatus::Gelesen);
    ASSERT_EQ(Prj().ClsPfad.size(), 1u);
    EXPECT_EQ(Prj().ClsPfad[0]->LastVec(), 1);
}

TEST_F(DxfLeser, SplinesTheirValuesDoNotDefineAreNamedUnusable)
{
    // One control point; knots that fall; a weight of 0; knots of another
    // count than the control points need. The spline of two control points
    // without knots is the straight line between them.
    Dxf d;
    d.Spline({{0, 0}}, 1);
    d.Spline({{0, 0}, {10, 0}, {10, 10}, {20, 10}}, 2);
    for (double k : {0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 0.5, 1.0})
        d.G(40, k);
    d.Spline({{0, 0}, {10, 0}, {10, 10}}, 3).G(41, 1.0).G(41, 0.0).G(41, 1.0);
    d.Spline({{0, 0}, {10, 0}, {10, 10}}, 4).G(40, 0.0).G(40, 1.0);
    d.Spline({{100, 0}, {110, 5}}, 5);
    const auto erg = Lesen(d);
    ASSERT_EQ(erg.Status, enLeseStatus::Gelesen);
    ASSERT_EQ(Prj().ClsPfad.size(), 1u);
    EXPECT_EQ(PunkteVon(*Prj().ClsPfad[0]), (Punkte{{0, 0}, {10000, 5000}})) << "moved to the margin 0";
    EXPECT_TRUE(erg.HinweisEn.contains(QStringLiteral("4 entities with unusable values"))) << erg.HinweisEn.toStdString();
}

TEST_F(DxfLeser, AFileCutShortKeepsItsCompleteEntitiesAndSaysSo)
{
    Dxf d;
    d.Abschnitt("ENTITIES").Linie(0, 0, 10, 0, 1).Linie(50, 50, 60, 60, 2);
    // The second line is cut after its start point.
    QByteArray b = d.Bytes();
    b.truncate(b.lastIndexOf(" 11\n"));
    const auto erg = DxfLesen(b);
    ASSERT_EQ(erg.Status, enLeseStatus::Gelesen);
    ASSERT_EQ(Prj().ClsPfad.size(), 1u);
    EXPECT_EQ(Prj().ClsPfad[0]->ImpFarbNr, 1);
    EXPECT_TRUE(erg.HinweisEn.contains(QStringLiteral("without \"EOF\": what was complete has been read")));
    EXPECT_TRUE(erg.HinweisDe.contains(QStringLiteral("ohne \"EOF\": gelesen wurde, was vollständig war")));
}

// Entities passed over are counted by their name in upper case (ASCII
// letters only), cut to 40 bytes, a hundred names at most, and named in
// the order of their bytes (a name beyond ASCII in the Latin-1 reading of
// its UTF-8); the entities of a spline or polyline read
// between them keep nothing of each other.
TEST_F(DxfLeser, EntitiesPassedOverAreCountedByTheirName)
{
    const QString lang = QStringLiteral("Ein_sehr_langer_Name_der_abgeschnitten_wird_hier");
    Dxf d;
    for (const QString& n : {QStringLiteral("ellipse"), QStringLiteral("Ellipse"), lang, QStringLiteral("INSERT"),
                             QString::fromLatin1("\xe4rger"), QStringLiteral("ELLIPSE")})
        d.G(0, n).G(8, QStringLiteral("0"));
    d.Spline({{0, 0}, {5, 10}, {10, 0}}, 2).G(0, QStringLiteral("ellipse"));
    d.Spline({{20, 0}, {25, 10}, {30, 0}, {35, 5}}, 2);
    auto erg = Lesen(d);
    ASSERT_EQ(erg.Status, enLeseStatus::Gelesen);
    const QString liste = QStringLiteral("1 × EIN_SEHR_LANGER_NAME_DER_ABGESCHNITTEN_W, 4 × ELLIPSE, 1 × INSERT, 1 × ")
                          + QString::fromLatin1("\xc3\xa4RGER");
    EXPECT_EQ(erg.HinweisDe.toStdString(), (QStringLiteral("Nicht gelesen: ") + liste).toStdString());
    EXPECT_EQ(erg.HinweisEn.toStdString(), (QStringLiteral("Not read: ") + liste).toStdString());
    ASSERT_EQ(VonFarbe(2).size(), 2u);
    EXPECT_EQ(VonFarbe(2)[0]->CVec.front()->X, 0);
    EXPECT_EQ(VonFarbe(2)[1]->CVec.front()->X, 20000);
    EXPECT_EQ(VonFarbe(2)[1]->CVec.back()->X, 35000);

    SetUp();
    Dxf viele;
    for (int i = 0; i < 105; ++i)
        viele.G(0, QStringLiteral("X%1").arg(i, 3, 10, QLatin1Char('0'))).G(8, QStringLiteral("0"));
    viele.G(0, QStringLiteral("x000")).G(8, QStringLiteral("0"));
    viele.Linie(0, 0, 10, 0, 1);
    erg = Lesen(viele);
    EXPECT_TRUE(erg.HinweisDe.startsWith(QStringLiteral("Nicht gelesen: 2 × X000, 1 × X001, ")));
    EXPECT_TRUE(erg.HinweisDe.endsWith(QStringLiteral(", 1 × X099"))) << erg.HinweisDe.right(40).toStdString();
}

TEST_F(DxfLeser, ValuesBeyondTheRangeDropTheirEntityOnly)
{
    Dxf d;
    d.Linie(0, 0, 3e6, 0, 1).Kreis(0, 0, 2e6, 2).Linie(0, 0, 10, 0, 3);
    d.G(0, QStringLiteral("LINE")).G(10, QStringLiteral("zehn")).G(20, 0.0).G(11, 1.0).G(21, 1.0);
    const auto erg = Lesen(d);
    ASSERT_EQ(erg.Status, enLeseStatus::Gelesen);
    ASSERT_EQ(Prj().ClsPfad.size(), 1u);
    EXPECT_EQ(Prj().ClsPfad[0]->ImpFarbNr, 3);
    EXPECT_TRUE(erg.HinweisEn.contains(QStringLiteral("3 entities with unusable values")));
}

TEST_F(DxfLeser, ABinaryDrawingIsReportedUnreadable)
{
    QByteArray b("Binary DXF\r\n\x1a", 13);
    b.append('\0');
    b.append(QByteArray(40, '\x01'));
    const auto erg = DxfLesen(b);
    EXPECT_EQ(erg.Status, enLeseStatus::Fehler);
    EXPECT_TRUE(Prj().ClsPfad.empty());
    EXPECT_FALSE(erg.HinweisEn.isEmpty());
}

TEST_F(DxfLeser, ADrawingBeyondTheLimitsFails)
{
    // A circle of 10 m radius has more chords than an arc may have; a million
    // unjoined points more paths than a project holds.
    Dxf d;
    d.Kreis(0, 0, 200000, 1).Linie(0, 0, 10, 0, 2);
    EXPECT_EQ(Lesen(d).Status, enLeseStatus::Gelesen);
    EXPECT_TRUE(VonFarbe(1).empty());
    EXPECT_EQ(VonFarbe(2).size(), 1u);
    SetUp();
    Dxf viele;
    for (int i = 0; i <= ModImport::ImpMaxPfade; ++i)
        viele.Punkt(i, 0, 1);
    EXPECT_EQ(Lesen(viele).Status, enLeseStatus::Fehler);
}

// The limits in force are those set (the fuzz build scales them down): an
// arc of more chords, a spline of more points, a drawing of more paths or
// vertices than they allow is refused as one beyond the program's own, and
// the message names the limits in force.
TEST_F(DxfLeser, TheLimitsInForceAreThoseSet)
{
    // Back to the program's limits however the test ends.
    struct Zurueck {
        ModImport::ImportGrenzen g = ModImport::Grenzen;
        ~Zurueck() { ModImport::Grenzen = g; }
    } zurueck;
    ModImport::Grenzen = {3, 100, 50, 5};
    Dxf d;
    d.Kreis(0, 0, 10, 1).Kreis(0, 0, 1, 2).Spline({{0, 0}, {1, 2}, {2, 0}, {3, 2}, {4, 0}, {5, 2}}, 3);
    auto erg = Lesen(d);
    EXPECT_EQ(erg.Status, enLeseStatus::Gelesen);
    EXPECT_TRUE(VonFarbe(1).empty()) << "90 chords, 50 allowed";
    EXPECT_EQ(VonFarbe(2).size(), 1u) << "36 chords";
    EXPECT_TRUE(VonFarbe(3).empty()) << "6 control points, 5 allowed";
    EXPECT_TRUE(erg.HinweisEn.contains(QStringLiteral("2 entities with unusable values")));

    SetUp();
    Dxf vier;
    for (int i = 0; i < 4; ++i)
        vier.Punkt(i * 10, 0, 1);
    erg = Lesen(vier);
    EXPECT_EQ(erg.Status, enLeseStatus::Fehler);
    EXPECT_TRUE(erg.HinweisEn.contains(QStringLiteral("more than 3 paths or 100 points")));
    SetUp();
    Dxf drei;
    for (int i = 0; i < 3; ++i)
        drei.Punkt(i * 10, 0, 1);
    EXPECT_EQ(Lesen(drei).Status, enLeseStatus::Gelesen);
}

// The points are counted before any path is built. Joining drops a vertex
// at each joint, so a drawing is refused at once only when even fully joined
// it gives more points than a project takes: then nothing of it is built.
// One that only joining brings within the limit is read and joined; one
// that joining leaves beyond it is refused after the joining, as always.
TEST_F(DxfLeser, PointsAreCountedBeforeThePathsAreBuilt)
{
    struct Zurueck {
        ModImport::ImportGrenzen g = ModImport::Grenzen;
        ~Zurueck() { ModImport::Grenzen = g; }
    } zurueck;
    ModImport::Grenzen.Vec = 1000;
    // A zigzag chain of n lines end to end: n + 1 points joined, 2 n ends.
    auto kette = [](Dxf& d, int n) {
        for (int i = 0; i < n; ++i)
            d.Linie(i * 1.0, (i % 2) * 0.5, i * 1.0 + 1.0, ((i + 1) % 2) * 0.5, 1);
    };
    // Polylines of n vertices each, apart from each other.
    auto polylinien = [](Dxf& d, int anzahl, int n) {
        for (int p = 0; p < anzahl; ++p) {
            d.G(0, QStringLiteral("POLYLINE")).G(8, QStringLiteral("0")).G(66, QStringLiteral("1")).G(70, 0.0);
            for (int k = 0; k < n; ++k)
                d.G(0, QStringLiteral("VERTEX")).G(8, QStringLiteral("0")).G(10, k * 1.0).G(20, p * 10.0 + (k % 2));
            d.G(0, QStringLiteral("SEQEND"));
        }
    };
    enum Ausgang { Gelesen, VorherAbgelehnt, NachherAbgelehnt };
    struct Fall {
        const char* was;
        std::function<void(Dxf&)> zeichnen;
        Ausgang ausgang;
        int64_t punkte = 0; // of a drawing read
    };
    const Fall faelle[] = {
        {"600 lines in one chain: 1200 ends, 601 points", [&](Dxf& d) { kette(d, 600); }, Gelesen, 601},
        {"999 lines in one chain: 1000 points", [&](Dxf& d) { kette(d, 999); }, Gelesen, 1000},
        {"1000 lines in one chain: 1001 points", [&](Dxf& d) { kette(d, 1000); }, NachherAbgelehnt},
        {"1001 lines, each apart", [](Dxf& d) {
             for (int i = 0; i < 1001; ++i)
                 d.Linie(i * 3.0, 0, i * 3.0 + 1, 0, 1);
         }, VorherAbgelehnt},
        {"one polyline of 1002 vertices", [&](Dxf& d) { polylinien(d, 1, 1002); }, VorherAbgelehnt},
        {"ten polylines of 100 vertices", [&](Dxf& d) { polylinien(d, 10, 100); }, Gelesen, 1000},
        {"ten polylines of 101 vertices", [&](Dxf& d) { polylinien(d, 10, 101); }, NachherAbgelehnt},
        {"eleven polylines of 101 vertices", [&](Dxf& d) { polylinien(d, 11, 101); }, VorherAbgelehnt},
        {"circles of 90 chords", [](Dxf& d) {
             for (int i = 0; i < 12; ++i)
                 d.Kreis(i * 30.0, 0, 10, 1);
         }, VorherAbgelehnt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SetUp();
        Dxf d;
        d.Abschnitt("ENTITIES");
        f.zeichnen(d);
        d.Ende();
        const auto erg = Lesen(d);
        int64_t punkte = 0;
        for (const auto& p : Prj().ClsPfad)
            punkte += int64_t(p->CVec.size());
        if (f.ausgang == Gelesen) {
            EXPECT_EQ(erg.Status, enLeseStatus::Gelesen) << erg.HinweisEn.toStdString();
            EXPECT_EQ(punkte, f.punkte);
            continue;
        }
        EXPECT_EQ(erg.Status, enLeseStatus::Fehler);
        EXPECT_TRUE(erg.HinweisEn.startsWith(QStringLiteral("The drawing is too large"))) << erg.HinweisEn.toStdString();
        if (f.ausgang == VorherAbgelehnt) {
            EXPECT_TRUE(Prj().ClsPfad.empty()) << Prj().ClsPfad.size() << " paths built";
            EXPECT_FALSE(ModImport::Zustand.CPfad);
        }
    }
}

// A drawing that gives no path is refused, whatever it held: nothing of it
// is kept, and what the reader noted is told after the refusal.
TEST_F(DxfLeser, ADrawingOfNoPathIsRefused)
{
    struct Fall {
        const char* was;
        QByteArray bytes;
        const char* notiz;
    };
    Dxf leer;
    Dxf fremd;
    fremd.G(0, QStringLiteral("ELLIPSE")).G(8, QStringLiteral("0"));
    Dxf weit;
    weit.Linie(0, 0, 3e6, 0, 1);
    // Bytes without a NUL, so they are not taken for a binary drawing.
    QByteArray zufall;
    for (int i = 0; i < 2048; ++i)
        zufall.append(char(1 + (i * 7919 + 13) % 255));
    const Fall faelle[] = {
        {"empty", leer.Eof().Bytes(), ""},
        {"only entities passed over", fremd.Eof().Bytes(), "Not read: 1 × ELLIPSE"},
        {"only values beyond the range", weit.Eof().Bytes(), "1 entities with unusable values"},
        {"bytes of no drawing", zufall, "ends without \"EOF\""},
    };
    for (const auto& f : faelle) {
        SetUp();
        const int32_t x = Prj().GroesseX();
        const int32_t y = Prj().GroesseY();
        const auto erg = DxfLesen(f.bytes);
        EXPECT_EQ(erg.Status, enLeseStatus::Fehler) << f.was;
        EXPECT_TRUE(Prj().ClsPfad.empty()) << f.was;
        EXPECT_TRUE(erg.HinweisEn.startsWith(QStringLiteral("The file holds nothing that can be imported")))
            << f.was << ": " << erg.HinweisEn.toStdString();
        EXPECT_TRUE(erg.HinweisEn.contains(QString::fromUtf8(f.notiz))) << f.was << ": " << erg.HinweisEn.toStdString();
        EXPECT_TRUE(erg.HinweisDe.startsWith(QStringLiteral("Die Datei enthält nichts"))) << f.was;
        // Of a file that gave nothing, nothing is said to have been read.
        EXPECT_FALSE(erg.HinweisDe.contains(QStringLiteral("gelesen wurde"))) << f.was;
        EXPECT_FALSE(erg.HinweisEn.contains(QStringLiteral("has been read"))) << f.was;
        EXPECT_EQ(Prj().GroesseX(), x) << f.was;
        EXPECT_EQ(Prj().GroesseY(), y) << f.was;
        TearDown();
    }
}

}
