// A copy row's painting: the check in the colour of its flag with the name
// centred, the two markers, and the toggle by press and release.
#include "copy_data/KopierUmgebung.h"

#include "core/HilfeDrop.h"

#include <QFontMetrics>
#include <QImage>

using namespace KopierTest;

namespace {

class Zeile : public KopierFixture {
protected:
    static QImage Bild(QWidget* w) { return w->grab().toImage(); }
    static QColor Farbe(const QImage& b, int x, int y) { return QColor(b.pixel(x, y)); }
    static bool Schwarz(const QImage& b, int x, int y) { return Farbe(b, x, y) == QColor(0, 0, 0); }
};

TEST_F(Zeile, CheckColourFollowsTheFlagAndLeavesTheLastColumnAndRow)
{
    Flags({1});
    S().AnzeigenAktDaten();
    const QImage an = Bild(KopierFixture::Zeile(1).CanvBut);
    const QImage aus = Bild(KopierFixture::Zeile(2).CanvBut);
    ASSERT_EQ(an.size(), QSize(86, 15));
    EXPECT_EQ(Farbe(an, 1, 1), QColor(0x40, 0xE0, 0xD0));
    EXPECT_EQ(Farbe(aus, 1, 1), QColor(0xE0, 0xE0, 0xE0));
    for (const QPoint p : {QPoint(85, 5), QPoint(40, 14)}) {
        EXPECT_NE(Farbe(an, p.x(), p.y()), QColor(0x40, 0xE0, 0xD0)) << p.x() << "," << p.y();
        EXPECT_NE(Farbe(aus, p.x(), p.y()), QColor(0xE0, 0xE0, 0xE0)) << p.x() << "," << p.y();
    }
}

TEST_F(Zeile, ClickTogglesRepaintsAndMarksTheSettingsEachTime)
{
    Flags({1});
    S().AnzeigenAktDaten();
    ModDiverses::CfgGeandert = false;
    ZeileKlicken(1);
    EXPECT_EQ(ModDiverses::SekKopie.KopChk[1], 0);
    EXPECT_TRUE(ModDiverses::CfgGeandert);
    EXPECT_EQ(Farbe(Bild(KopierFixture::Zeile(1).CanvBut), 1, 1), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_TRUE(KopierFixture::Zeile(1).LabQuelle->text().isEmpty()) << "all rows shown again";
    ModDiverses::CfgGeandert = false;
    ZeileKlicken(1);
    EXPECT_EQ(ModDiverses::SekKopie.KopChk[1], 1);
    EXPECT_TRUE(ModDiverses::CfgGeandert);
    EXPECT_EQ(Farbe(Bild(KopierFixture::Zeile(1).CanvBut), 1, 1), QColor(0x40, 0xE0, 0xD0));
    EXPECT_FALSE(KopierFixture::Zeile(1).LabQuelle->text().isEmpty());
}

TEST_F(Zeile, MarkersByCodeInTheirColours)
{
    auto& z = KopierFixture::Zeile(1);
    // (8, 1) lies only on the own-value marker, (3, 12) only on the preset marker.
    struct Fall {
        int32_t code;
        bool eigen;
        bool vorgabe;
    };
    for (const Fall f : {Fall{-2, false, false}, Fall{-1, false, true}, Fall{0, true, false}, Fall{4500, true, false}}) {
        SCOPED_TRACE(f.code);
        z.setWkzQuelle(f.code);
        z.setWkzZiel(f.code);
        const QImage q = Bild(z.CanvWkzQuelle);
        const QImage ziel = Bild(z.CanvWkzZiel);
        EXPECT_EQ(Schwarz(q, 8, 1), f.eigen);
        EXPECT_EQ(Schwarz(q, 3, 12), f.vorgabe);
        EXPECT_EQ(Farbe(ziel, 8, 1) == QColor(0xF8, 0x18, 0x18), f.eigen);
        EXPECT_EQ(Farbe(ziel, 3, 12) == QColor(0xF8, 0x18, 0x18), f.vorgabe);
        if (f.code == -2) {
            for (int y = 0; y < 15; ++y)
                for (int x = 0; x < 18; ++x)
                    ASSERT_FALSE(Schwarz(q, x, y)) << "blank at " << x << "," << y;
        }
    }
}

TEST_F(Zeile, NameCentredAndAWideNameCutAtBothEdges)
{
    auto& z = KopierFixture::Zeile(2);
    const auto dunkel = [](const QImage& b, int x) {
        for (int y = 0; y < b.height(); ++y)
            if (qGray(b.pixel(x, y)) < 100)
                return true;
        return false;
    };
    z.Name = u"I"_s;
    QImage b = Bild(z.CanvBut);
    EXPECT_FALSE(dunkel(b, 2));
    EXPECT_FALSE(dunkel(b, 83));
    bool mitte = false;
    for (int x = 38; x <= 46; ++x)
        mitte = mitte || dunkel(b, x);
    EXPECT_TRUE(mitte) << "a short name stands in the middle";

    z.Name = u"WWWWWWWWWWWWWWWWWWWW"_s;
    b = Bild(z.CanvBut);
    EXPECT_TRUE(dunkel(b, 0) || dunkel(b, 1));
    EXPECT_TRUE(dunkel(b, 83) || dunkel(b, 84));
}

TEST_F(Zeile, RowSizeSpacingAndHelpCode46)
{
    auto& z = KopierFixture::Zeile(4);
    EXPECT_EQ(z.size(), QSize(125, 28));
    EXPECT_EQ(ModDiverses::HilfeCode(z.CanvBut), std::optional<ModDiverses::enHlp>(46));
    EXPECT_EQ(S().ContFeld[5]->y() - S().ContFeld[4]->y(), 30);
}

}
