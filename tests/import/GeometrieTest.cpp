// Real drawings come in as drawn: arcs on a flipped plane, splines of any
// degree, knots and weights, polyline bulges, light-weight polylines, the
// closing of nearly parallel ends, drawings of many loose pieces and group
// codes that are no number. The drawings lie in tests/import/daten (made by
// fehlerbilder.py with python3-ezdxf); their extents are the ones ezdxf
// computes for them, their point counts follow from the chord rule of arcs.
#include "ImportFixture.h"

#include "model/ClassPrj.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace ImportTest {

using ModImport::enLeseStatus;

namespace {

QByteArray Datei(const char* name)
{
    QFile f(QStringLiteral(KAVEL_SOURCE_DIR "/tests/import/daten/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

struct Box {
    double links = 1e18, rechts = -1e18, unten = 1e18, oben = -1e18;
    void Dazu(const Punkte& p)
    {
        for (const auto& [x, y] : p) {
            links = std::min(links, double(x));
            rechts = std::max(rechts, double(x));
            unten = std::min(unten, double(y));
            oben = std::max(oben, double(y));
        }
    }
};

}

class Geometrie : public ImportFixture {
protected:
    // The drawing read and joined, without the pipeline's move to the
    // margin, so that its coordinates stay those of the file.
    void Lesen(const char* name)
    {
        ASSERT_EQ(ModImport::DxfLesen(Datei(name), false).Status, enLeseStatus::Gelesen) << name;
        ModImport::SortiereImport();
        ModImport::TesteAufDoppelteLinien();
    }
    Box BoxVon(int32_t farbe)
    {
        Box b;
        for (const auto& p : VonFarbe(farbe))
            b.Dazu(PunkteVon(*p));
        return b;
    }

    // One drawing: the paths of one colour, their kind, their extents in
    // millimetres (from ezdxf), the tolerance of the extents in micrometres
    // and the vertices of the single path (0: not counted).
    struct Fall {
        const char* datei;
        int32_t farbe;
        size_t pfade;
        int32_t typ;
        double links, rechts, unten, oben;
        double toleranz;
        int32_t vec;
        int32_t aufloesung = 0;
    };
    void Pruefen(const Fall& f)
    {
        SCOPED_TRACE(std::string(f.datei) + " colour " + std::to_string(f.farbe));
        ModContCls::Cfg.IAl = f.aufloesung;
        Lesen(f.datei);
        const auto pfade = VonFarbe(f.farbe);
        ASSERT_EQ(pfade.size(), f.pfade);
        EXPECT_EQ(pfade[0]->PfadTyp, f.typ);
        const Box b = BoxVon(f.farbe);
        EXPECT_NEAR(b.links, f.links * 1000, f.toleranz);
        EXPECT_NEAR(b.rechts, f.rechts * 1000, f.toleranz);
        EXPECT_NEAR(b.unten, f.unten * 1000, f.toleranz);
        EXPECT_NEAR(b.oben, f.oben * 1000, f.toleranz);
        if (f.vec > 0) {
            EXPECT_EQ(pfade[0]->LastVec() + 1, f.vec);
        }
    }
};

TEST_F(Geometrie, DrawingsComeInWithTheirExtents)
{
    const Fall faelle[] = {
        // Arcs on a flipped plane: a slot 60 x 20 mm of two lines and two
        // half circles. The left one runs from 90° to 270° in 45 chords of
        // 4°, whose points miss 180° and stay 6 µm inside (10 - 10 cos 2°);
        // the right one from 270° to 90° through 0°, and a turn added as
        // 6.283185307 rad makes its sweep a trifle over 45 chords: 46.
        // Joined: 2 + 47 + 1 (the upper line, joined while reading) + 46,
        // less the two shared vertices.
        {"gespiegelt.dxf", 1, 1, 1, 0, 60, 0, 20, 7, 94},
        // The mirrored circle about (70, 10), radius 5: 61 chords.
        {"gespiegelt.dxf", 2, 1, 1, 65, 75, 5, 15, 10, 62},
        // Bulges: a 7 x 3 mm part whose ends are half circles of radius
        // 1.5 mm, 21 chords each: 4 vertices, 2 x 20 between, the closing
        // repeat (the R12 POLYLINE has its colour in the header only, which
        // its vertices take). The open LWPOLYLINE: a clockwise quarter
        // arc of radius 10 mm (23 chords) between two lines: 4 vertices and
        // 22 between.
        {"polylinie_bulge.dxf", 1, 1, 1, 0, 7, 0, 3, 10, 45},
        {"lwpolylinie.dxf", 1, 1, 1, 0, 7, 0, 3, 10, 45},
        {"lwpolylinie.dxf", 2, 1, 0, 20, 40, 0, 20, 10, 26},
        // Nearly parallel first and last segments: closed at the ends'
        // midpoint, the frame stays 50 x 30 mm (the header's colour).
        {"schliessen.dxf", 1, 1, 1, 0, 50, 0, 30, 10, 6},
        // Polylines on a flipped plane, mirrored with their bulges: the
        // D-shaped part 7 + 3 mm wide, its half circle of radius 3 mm in 26
        // chords (50 chords a turn; half a turn of 6.283185307 is a trifle
        // over 25): 4 vertices, 25 between, the closing repeat. The
        // LWPOLYLINE has colour 1, the POLYLINE 2 in its header.
        {"polylinie_gespiegelt.dxf", 1, 1, 1, 50, 60, 0, 6, 10, 30},
        {"polylinie_gespiegelt.dxf", 2, 1, 1, 50, 60, 20, 26, 10, 30},
        // A POLYLINE's colour in its header only, after a line of colour 1:
        // its three vertices come in with the header's colour.
        {"polylinie_farbe.dxf", 5, 1, 0, 20, 30, 0, 10, 0, 3},
        {"polylinie_farbe.dxf", 1, 1, 0, 0, 10, 0, 0, 0, 2},
        // Splines within the resolution of 50 µm: cubic, the star of
        // doubled knots (its corners are points of the curve), the rational
        // circle and the curve through fit points (by chord length with
        // averaged knots, as ezdxf's interpolation of that name gives it).
        {"spline_kubisch.dxf", 1, 1, 0, 0, 40, 0, 16.5306, 51, 0, 50},
        {"spline_stern.dxf", 1, 1, 1, 11.9521, 88.0479, 17.6148, 90, 51, 0, 50},
        {"spline_rational.dxf", 1, 1, 1, 30, 70, 30, 70, 51, 0, 50},
        {"spline_fit.dxf", 1, 1, 0, 0, 80, 0, 28.1581, 51, 0, 50},
    };
    for (const Fall& f : faelle) {
        SetUp();
        Pruefen(f);
        TearDown();
    }
}

// The points a bulge or a spline adds lie on its curve, and the chords keep
// within the resolution: the quarter arc of the LWPOLYLINE about (30, 10)
// and the rational spline's circle about (50, 50).
TEST_F(Geometrie, ArcsOfBulgesAndRationalSplinesLieOnTheirCircles)
{
    struct Fall {
        const char* datei;
        int32_t farbe;
        double mx, my, r;
        size_t von, bis; // the vertices on the circle
        double sehnenFehler;
    };
    // A quarter arc of 23 chords of 3.9°: each chord's middle lies 5.8 µm
    // inside the circle, and the points are cut to whole micrometres.
    for (const Fall& f : {Fall{"lwpolylinie.dxf", 2, 30000, 10000, 10000, 1, 24, 7.5},
                          Fall{"spline_rational.dxf", 1, 50000, 50000, 20000, 0, 0, 50}}) {
        SCOPED_TRACE(f.datei);
        SetUp();
        ModContCls::Cfg.IAl = 50;
        Lesen(f.datei);
        ASSERT_EQ(VonFarbe(f.farbe).size(), 1u);
        const Punkte p = PunkteVon(*VonFarbe(f.farbe)[0]);
        const size_t bis = f.bis > 0 ? f.bis : p.size() - 1;
        ASSERT_LT(bis, p.size());
        for (size_t k = f.von; k <= bis; ++k) {
            EXPECT_NEAR(std::hypot(p[k].first - f.mx, p[k].second - f.my), f.r, 1.5) << k;
            if (k > f.von) {
                // The middle of the chord lies no farther inside than the
                // resolution.
                const double mx = (p[k].first + p[k - 1].first) / 2.0, my = (p[k].second + p[k - 1].second) / 2.0;
                EXPECT_LE(f.r - std::hypot(mx - f.mx, my - f.my), f.sehnenFehler) << k;
            }
        }
        TearDown();
    }
}

// The star's corners are knots of full multiplicity: vertices of the path.
TEST_F(Geometrie, ASplineOfDoubledKnotsPassesThroughItsCorners)
{
    ModContCls::Cfg.IAl = 50;
    Lesen("spline_stern.dxf");
    ASSERT_EQ(Prj().ClsPfad.size(), 1u);
    const Punkte p = PunkteVon(*Prj().ClsPfad[0]);
    for (int k = 0; k <= 10; k += 2) {
        const double w = (90.0 + 36.0 * k) * M_PI / 180.0;
        const int32_t x = int32_t(std::lround(50000 + 40000 * std::cos(w)));
        const int32_t y = int32_t(std::lround(50000 + 40000 * std::sin(w)));
        const bool da = std::any_of(p.begin(), p.end(), [&](const auto& q) {
            return std::abs(q.first - x) <= 1 && std::abs(q.second - y) <= 1;
        });
        EXPECT_TRUE(da) << "corner " << k << " at " << x << ", " << y;
    }
}

// A group-code line that is no number makes its entity unusable: it is left
// out and counted, not taken with a coordinate missing.
TEST_F(Geometrie, AGroupCodeThatIsNoNumberDropsItsEntity)
{
    const auto erg = ModImport::DxfLesen(Datei("gruppencode.dxf"));
    ASSERT_EQ(erg.Status, enLeseStatus::Gelesen);
    ASSERT_EQ(Prj().ClsPfad.size(), 1u);
    EXPECT_EQ(Prj().ClsPfad[0]->ImpFarbNr, 2);
    EXPECT_TRUE(erg.HinweisEn.contains(QStringLiteral("1 entities with unusable values"))) << erg.HinweisEn.toStdString();
}

// 52,000 quarter arcs make 13,000 circles: more pieces than a project may
// hold paths, but the limits hold for what the joining makes of them.
TEST_F(Geometrie, TheLimitsHoldForTheJoinedDrawing)
{
    ImportSaat::Dxf d;
    d.Abschnitt("ENTITIES");
    for (int k = 0; k < 13000; ++k)
        for (int q = 0; q < 4; ++q)
            d.Bogen((k % 100) * 3.0, (k / 100) * 3.0, 1, q * 90, q * 90 + 90, 1);
    d.Ende().Eof();
    const auto erg = ModImport::DxfLesen(d.Bytes());
    ASSERT_EQ(erg.Status, enLeseStatus::Gelesen) << erg.HinweisEn.toStdString();
    ASSERT_EQ(Prj().ClsPfad.size(), 13000u);
    for (const auto& p : Prj().ClsPfad)
        ASSERT_EQ(p->PfadTyp, 1);
}

}
