// The machine reader's axis and laser limits, the font reader's glyph limit
// and the raster limit of a filled text.
#include "LeserFixture.h"
#include "model/ClassTasche.h"

#include <QBuffer>

using namespace ModDiverses;

class MaschFontGrenzen : public LeserTest::LeserFixture {
protected:
    static enDateiStatus MaschineAus(const QByteArray& zeilen)
    {
        QBuffer b;
        b.setData("Kavel_Maschine:---\n" + zeilen + "END----:---\n");
        return MaschLesen(b);
    }
    static enDateiStatus FontAus(const QByteArray& zeilen)
    {
        QBuffer b;
        b.setData("Kavel_Font:Test\n" + zeilen);
        return FontLesen(QStringLiteral("Test"), b);
    }
};

// Travel, lead, steps and acceleration enter within the limits of the axis
// checks, the laser spot within what the drives page accepts; values inside
// stay as written.
TEST_F(MaschFontGrenzen, AchsenUndLaserpunktWerdenBegrenzt)
{
    struct Fall {
        const char* zeile;
        std::function<int32_t(const ModClass::ClassMaschine&)> feld;
        int32_t soll;
    };
    using M = ModClass::ClassMaschine;
    const Fall faelle[] = {
        {"X_VfW:3000000000", [](const M& m) { return m.VerfahrWegMax[0]; }, ModClass::MaxVerfahrWeg},
        // No axis travels less than a millimetre.
        {"Z_VfW:-5", [](const M& m) { return m.VerfahrWegMax[2]; }, 1000},
        {"Y_VfW:800000", [](const M& m) { return m.VerfahrWegMax[1]; }, 800000},
        {"X_Stg:5", [](const M& m) { return m.Steigung[0]; }, 1000},
        {"Y_Stg:4000", [](const M& m) { return m.Steigung[1]; }, 4000},
        {"Z_StU:1000000", [](const M& m) { return m.StepsUmdr[2]; }, 50000},
        {"X_Bsg:0", [](const M& m) { return m.Beschleunig[0]; }, 10},
        {"M2_LPX:1", [](const M& m) { return m.CMotLaser->LaserPoint[0]; }, ModClass::MinLaserPoint},
        {"M2_LPY:100000", [](const M& m) { return m.CMotLaser->LaserPoint[1]; }, ModClass::MaxLaserPoint},
        {"M2_LPX:150", [](const M& m) { return m.CMotLaser->LaserPoint[0]; }, 150},
    };
    for (const auto& f : faelle) {
        ASSERT_EQ(MaschineAus(QByteArray(f.zeile) + "\n"), enDateiStatus::Geladen);
        EXPECT_EQ(f.feld(*ModContCls::CMas), f.soll) << f.zeile;
    }
    // The laser tool's radius follows the bounded spot.
    ASSERT_EQ(MaschineAus("M2_LPX:1\nM2_LPY:1\n"), enDateiStatus::Geladen);
    auto& laser = *ModContCls::ClsWkz[3];
    laser.SetWkzTyp(6);
    EXPECT_EQ(laser.LaserRadius(), ModClass::MinLaserPoint / 2);
}

// A glyph of more points than a font may have refuses the whole font, with a
// message; at the limit the font is loaded.
TEST_F(MaschFontGrenzen, GlyphMitZuVielenPunktenVerwirftDieSchrift)
{
    auto strich = [](int punkte) {
        QByteArray s;
        for (int i = 0; i < punkte; ++i)
            s += QByteArray::number(i % 500) + "," + QByteArray::number(i / 500) + ";";
        return s;
    };
    const int n = ModText::FontMaxGlyphPunkte;
    struct Fall {
        QByteArray zeilen;
        bool geladen;
    };
    const Fall faelle[] = {
        {"C_65:500\nC_65_0:" + strich(n) + "\n", true},
        {"C_65:500\nC_65_0:" + strich(n / 2) + "\nC_65_1:" + strich(n - n / 2) + "\n", true},
        {"C_65:500\nC_65_0:" + strich(n + 1) + "\n", false},
        {"C_66:500\nC_66_0:1,1\nC_65:500\nC_65_0:" + strich(n / 2) + "\nC_65_1:" + strich(n / 2 + 1) + "\n", false},
    };
    for (const auto& f : faelle) {
        ModContCls::ClsFont.clear();
        mMeldungen.clear();
        EXPECT_EQ(FontAus(f.zeilen), enDateiStatus::Geladen);
        EXPECT_EQ(ModContCls::ClsFont.size(), f.geladen ? 1u : 0u);
        EXPECT_EQ(mMeldungen.size(), f.geladen ? 0 : 1);
        if (!f.geladen) {
            EXPECT_TRUE(mMeldungen.join(u' ').contains(QString::number(n)));
        }
    }
}

// A filled text keeps to the raster limit of one pocket over all its glyphs:
// with a fine cutter under large glyphs the fill is dropped and the user is
// told once; with a real cutter every glyph's pocket is computed.
TEST_F(MaschFontGrenzen, GefuellterTextHaeltDasRasterLimit)
{
    FontsLaden({"Outline"});
    auto& w = *ModContCls::ClsWkz[1];
    w.SetWkzTyp(1);
    w.VorgTiefe = 500;
    struct Fall {
        int32_t radius;
        int32_t hoehe;
        bool gefuellt;
    };
    // 1 um: 1 um raster, each glyph some 20 x 15 million cells together.
    for (const Fall f : {Fall{1, 20000, false}, Fall{300, 20000, true}, Fall{1, 300, true}}) {
        SCOPED_TRACE(f.radius);
        mMeldungen.clear();
        w.Radius = f.radius;
        ModText::ClassText t;
        t.SetFontName(QStringLiteral("Outline"));
        t.Txt = QStringLiteral("KAVEL");
        t.Hoehe = f.hoehe;
        t.SetWkzNr(1);
        t.Gefuellt = 1;
        t.BerechneFrsBahn();
        int taschen = 0;
        for (const auto& s : t.ClsPfad)
            if (s->CTasche && !s->CTasche->CFrsBahn.empty())
                ++taschen;
        EXPECT_EQ(mMeldungen.size(), f.gefuellt ? 0 : 1);
        // One outer contour per glyph carries the pocket.
        EXPECT_EQ(taschen, f.gefuellt ? 5 : 0);
    }
}
