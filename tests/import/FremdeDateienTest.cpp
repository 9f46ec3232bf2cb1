// The readers on files that public tools wrote (tests/import/daten, made by
// its erzeugen.sh with python3-ezdxf and pstoedit): real writers put group
// codes, handles, tables, blocks and HPGL preambles where hand-made fixtures
// do not.
#include "ImportFixture.h"

#include "model/ClassPrj.h"

#include <QFile>
#include <cmath>
#include <set>

namespace ImportTest {

using ModImport::enLeseStatus;

class FremdeDateien : public ImportFixture {
protected:
    static QByteArray Datei(const char* name)
    {
        QFile f(QStringLiteral(KAVEL_SOURCE_DIR "/tests/import/daten/") + QString::fromLatin1(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        return f.readAll();
    }
    // The vertices of the only path of a colour and kind; fails when there is
    // not exactly one.
    Punkte Einziger(int32_t farbe, int32_t typ)
    {
        std::vector<std::shared_ptr<ModClass::ClassPfad>> v;
        for (const auto& p : VonFarbe(farbe))
            if (p->PfadTyp == typ)
                v.push_back(p);
        EXPECT_EQ(v.size(), 1u) << "colour " << farbe << " kind " << typ;
        return v.size() == 1 ? PunkteVon(*v[0]) : Punkte{};
    }
    static bool AufKreis(const Punkte& pkt, int64_t mx, int64_t my, int64_t r)
    {
        for (const auto& [x, y] : pkt) {
            const double d = std::hypot(double(x - mx), double(y - my));
            if (std::abs(d - double(r)) > 2.0)
                return false;
        }
        return !pkt.empty();
    }
    static std::set<std::pair<int32_t, int32_t>> Ecken(const Punkte& pkt) { return {pkt.begin(), pkt.end()}; }

    // What python3-ezdxf's drawing holds in both versions (see erzeugen.sh).
    void GemeinsamesPruefen()
    {
        // The rectangle of four lines: one closed path, its corners exact.
        const auto rechteck = Einziger(1, 1);
        ASSERT_EQ(rechteck.size(), 5u);
        EXPECT_EQ(rechteck.front(), rechteck.back());
        EXPECT_EQ(Ecken(rechteck), (std::set<std::pair<int32_t, int32_t>>{
                                       {0, 0}, {100000, 0}, {100000, 60000}, {0, 60000}}));
        // The quarter arc from (170, 30) to (150, 50) and the closed circle.
        const auto bogen = Einziger(3, 0);
        EXPECT_TRUE(AufKreis(bogen, 150000, 30000, 20000));
        EXPECT_EQ(Ecken({bogen.front(), bogen.back()}),
                  (std::set<std::pair<int32_t, int32_t>>{{150000, 49999}, {170000, 30000}}));
        const auto kreis = Einziger(3, 1);
        EXPECT_TRUE(AufKreis(kreis, 50000, 30000, 15000));
        EXPECT_EQ(kreis.front(), kreis.back());
        // The point: a path of one vertex.
        EXPECT_EQ(Einziger(2, 2), (Punkte{{200000, 10000}}));
        // Polylines: ezdxf writes the colour in their headers only, which
        // their vertices take (4 and 6), not the point's colour 2 before them.
        // The one on the layer named LINE is read and closed; of the
        // spline-fit one only its four frame points are kept, the fitted
        // points dropped.
        EXPECT_EQ(Einziger(4, 1), (Punkte{{10000, 100000}, {10000, 140000}, {60000, 140000}, {60000, 100000},
                                          {10000, 100000}}));
        EXPECT_EQ(Einziger(6, 0), (Punkte{{100000, 100000}, {130000, 140000}, {160000, 100000}, {190000, 140000}}));
        EXPECT_EQ(VonFarbe(2).size(), 1u);
    }
};

// The R12 drawing: the text "EOF" ends nothing (the insert after it is still
// counted), the block's own line is not read, and what is passed over is named.
TEST_F(FremdeDateien, Ezdxf_R12)
{
    const auto erg = ModImport::DxfLesen(Datei("ezdxf_r12.dxf"));
    ASSERT_EQ(erg.Status, enLeseStatus::Gelesen);
    GemeinsamesPruefen();
    EXPECT_EQ(Prj().ClsPfad.size(), 6u);
    EXPECT_EQ(erg.HinweisDe, QString::fromUtf8("Nicht gelesen: 1 × INSERT, 1 × TEXT"));
}

// R2000 adds handles, subclass markers and entities of its own: the
// light-weight polyline is read, the ellipse named as not read, the spline
// of control points read from its first to its last control point.
TEST_F(FremdeDateien, Ezdxf_R2000)
{
    const auto erg = ModImport::DxfLesen(Datei("ezdxf_r2000.dxf"));
    ASSERT_EQ(erg.Status, enLeseStatus::Gelesen);
    GemeinsamesPruefen();
    EXPECT_EQ(Prj().ClsPfad.size(), 8u);
    EXPECT_EQ(erg.HinweisDe, QString::fromUtf8("Nicht gelesen: 1 × ELLIPSE, 1 × INSERT, 1 × TEXT"));
    // The open paths of colour 1: the light-weight polyline as drawn and the
    // spline from its first to its last control point.
    std::vector<Punkte> offen;
    for (const auto& p : VonFarbe(1))
        if (p->PfadTyp == 0)
            offen.push_back(PunkteVon(*p));
    ASSERT_EQ(offen.size(), 2u);
    std::sort(offen.begin(), offen.end(), [](const Punkte& a, const Punkte& b) { return a.size() < b.size(); });
    EXPECT_EQ(Ecken(offen[0]), (std::set<std::pair<int32_t, int32_t>>{{0, 200000}, {40000, 200000}, {40000, 230000}}));
    const auto& spline = offen[1];
    ASSERT_GT(spline.size(), 10u);
    EXPECT_EQ(Ecken({spline.front(), spline.back()}),
              (std::set<std::pair<int32_t, int32_t>>{{150000, 200000}, {210000, 230000}}));
}

// pstoedit's DXF (lines in millimetres) and HPGL (40 units a millimetre) of
// one PostScript page: a 50 x 30 mm rectangle and a circle of radius 10 mm,
// moved by the import to the origin. Both give the same two closed paths
// within the HPGL's 25 um steps.
TEST_F(FremdeDateien, Pstoedit_DxfUndHpgl)
{
    struct Fall {
        const char* datei;
        bool hpgl;
        int32_t breite;
    };
    for (const Fall& f : {Fall{"pstoedit.dxf", false, 50000}, Fall{"pstoedit.plt", true, 49975}}) {
        SCOPED_TRACE(f.datei);
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
        const QByteArray inhalt = Datei(f.datei);
        const auto erg = f.hpgl ? ModImport::HpglLesen(inhalt) : ModImport::DxfLesen(inhalt);
        ASSERT_EQ(erg.Status, enLeseStatus::Gelesen);
        ASSERT_EQ(Prj().ClsPfad.size(), 2u);
        const auto rechteck = PunkteVon(*Prj().ClsPfad[0]);
        const auto kreis = PunkteVon(*Prj().ClsPfad[1]);
        EXPECT_EQ(Ecken(rechteck), (std::set<std::pair<int32_t, int32_t>>{
                                       {0, 0}, {f.breite, 0}, {f.breite, 30000}, {0, 30000}}));
        EXPECT_EQ(kreis.front(), kreis.back());
        EXPECT_EQ(kreis.size(), 41u);
        for (const auto& [x, y] : kreis)
            EXPECT_NEAR(std::hypot(double(x - 25000), double(y - 15000)), 10000.0, 60.0);
    }
}

}
