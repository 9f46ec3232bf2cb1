// The click copy tool driven by pointer events on a real edit view.
#include "copy_data/KopierUmgebung.h"

#include "app/ModFarben.h"
#include "core/KeyState.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

#include <QPainter>

using namespace KopierTest;

namespace {

class Werkzeug : public KopierFixture {
protected:
    void SetUp() override
    {
        mFenster = std::make_unique<QWidget>();
        mFenster->resize(1000, 520);
        mZeich = new Container_Zeich(mFenster.get());
        mZeich->setGeometry(130, 0, 801, 401);
        mZeich->Event_Opening();
        ModContCls::ContZeich = mZeich;
        // The page installs its tool into the view it finds.
        KopierFixture::SetUp();
        mZ = std::make_shared<ModClass::ClassZeich>();
        mZ->Canvas = mZeich->CanvZeich;
        ModContCls::CZB = mZ;
        ModContCls::CZ = mZ;
        ModZeich::Seiten.IndexButMenu = [] { return 1; };
        ModZeich::Seiten.IndexBearbMenu = [] { return 6; };
        ModZeich::Anbinden();
        ModZeich::AnzeigeEnabled = true;
        mFenster->show();
        // The sheet in view: 100 x 50 mm on 800 x 400 pixels.
        mZ->CDimFenster->Links = 0;
        mZ->CDimFenster->Rechts = 100000;
        mZ->CDimFenster->Unten = 0;
        mZ->CDimFenster->Oben = 50000;
        mZ->Z_Starten();
        mZ->Z_Fertig();
    }

    void TearDown() override
    {
        KopierFixture::TearDown();
        EXPECT_FALSE(mZeich->FktKopieren) << "the page removes its tools when it goes";
        EXPECT_FALSE(mZeich->FktKopiereFenster);
        mFenster.reset();
        KeyState::AlleLoesen();
        ModZeich::Seiten = ModZeich::SeitenHooks{};
        ModZeich::AnzeigeEnabled = false;
        ModContCls::CZ.reset();
        ModContCls::CZB.reset();
        ModContCls::ContZeich = nullptr;
    }

    QPoint Pixel(int32_t x, int32_t y) const { return {mZ->mm2PixX(x), mZ->mm2PixY(y)}; }
    void Malen()
    {
        QImage b(800, 400, QImage::Format_ARGB32_Premultiplied);
        b.fill(Qt::white);
        QPainter g(&b);
        mZeich->CanvZeich_Paint(g);
    }
    void Schweben(QPoint p)
    {
        mZeich->CanvZeich_MouseMove(p.x(), p.y());
        Malen();
    }
    void Druecken(QPoint p)
    {
        mZeich->CanvZeich_MouseDown(p.x(), p.y(), false, false);
        mZeich->CanvZeich_MouseUp(p.x(), p.y());
    }

    // Hover at the press point, press, drag beyond 6 pixels to bis and paint.
    void Ziehen(QPoint von, QPoint bis)
    {
        Schweben(von);
        mZeich->CanvZeich_MouseDown(von.x(), von.y(), false, false);
        // Through the middle: the view ignores a drag to the pixel of the
        // last drag pass.
        const QPoint mitte = (von + bis) / 2;
        mZeich->CanvZeich_MouseDrag(mitte.x(), mitte.y());
        Malen();
        mZeich->CanvZeich_MouseDrag(bis.x(), bis.y());
        Malen();
    }
    void Loslassen(QPoint p) { mZeich->CanvZeich_MouseUp(p.x(), p.y()); }
    // A straight path of the tool between two points, depth 2 mm.
    std::shared_ptr<ModClass::ClassPfad> Ziel(int32_t grp, int32_t wkz, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        auto p = Pfad(grp, wkz, {{x1, y1}, {x2, y2}}, 0);
        p->mWkzTiefe = 2000;
        return p;
    }
    // Window copy of the depth row (and the tool row when mitWkz).
    void FensterModus(bool mitWkz)
    {
        ModContCls::Cfg.KpT = 1;
        Flags({1});
        if (mitWkz)
            Flags({0});
        mQuelle->mWkzTiefe = 4500;
        S().AnzeigenAktDaten();
        ASSERT_EQ(ModDiverses::ZeichFkt, 31);
    }

    std::unique_ptr<QWidget> mFenster;
    Container_Zeich* mZeich = nullptr;
    std::shared_ptr<ModClass::ClassZeich> mZ;
};

TEST_F(Werkzeug, HoverShowsTargetPressCopiesToIt)
{
    ASSERT_TRUE(mZeich->FktKopieren);
    mQuelle->mWkzTiefe = 4500;
    mQuelle->WkzVorschubProz = 70;
    Flags({1});
    auto ziel = Pfad(0, 1, {{60000, 10000}, {90000, 10000}}, 0);
    ziel->mWkzTiefe = 2000;
    auto unberuehrt = Pfad(0, 1, {{60000, 40000}, {90000, 40000}}, 0);
    unberuehrt->mWkzTiefe = 2000;
    S().AnzeigenAktDaten();
    ASSERT_EQ(ModDiverses::ZeichFkt, 29);
    ModDiverses::PrjGeandert = false;

    Schweben(Pixel(89000, 10000));
    EXPECT_EQ(S().CFangZiel, ziel);
    EXPECT_EQ(Zeile(1).LabZiel->text(), u"2.00"_s);

    Druecken(Pixel(89000, 10000));
    EXPECT_EQ(ziel->mWkzTiefe, 4500);
    EXPECT_EQ(ziel->WkzVorschubProz, 100) << "unchecked feed stays";
    EXPECT_EQ(unberuehrt->mWkzTiefe, 2000);
    EXPECT_EQ(Zeile(1).LabZiel->text(), u"4.50"_s) << "the target's new value";
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

TEST_F(Werkzeug, SpecialPathsAreNeverTargets)
{
    Flags({1});
    mQuelle->mWkzTiefe = 4500;
    auto text = Pfad(0, 1, {{60000, 10000}, {90000, 10000}}, 0);
    text->IstSpezFkt = 4;
    text->mWkzTiefe = 2000;
    S().AnzeigenAktDaten();
    Schweben(Pixel(89000, 10000));
    Druecken(Pixel(89000, 10000));
    EXPECT_EQ(text->mWkzTiefe, 2000);
    EXPECT_NE(S().CFangZiel, text);
}


TEST_F(Werkzeug, WindowMarksWhollyInsidePathsEitherDirectionEdgesInclusive)
{
    FensterModus(false);
    const QPoint a = Pixel(50000, 5000);
    const QPoint b = Pixel(95000, 45000);
    // The window in micrometres as the view reads the two pixels.
    const int32_t l = mZ->Pix2mmX(a.x()), r = mZ->Pix2mmX(b.x());
    const int32_t u = mZ->Pix2mmY(a.y()), o = mZ->Pix2mmY(b.y());
    auto drin = Ziel(0, 1, 60000, 10000, 90000, 20000);
    auto kante = Ziel(0, 1, l, u, r, o);
    auto halb = Ziel(0, 1, 60000, 30000, r + 1, 30000);
    auto draussen = Ziel(0, 1, 10000, 40000, 30000, 40000);

    for (auto [von, bis] : {std::pair{a, b}, std::pair{b, a}}) {
        Ziehen(von, bis);
        EXPECT_EQ(S().XA, l);
        EXPECT_EQ(S().XE, r);
        EXPECT_EQ(S().YA, u);
        EXPECT_EQ(S().YE, o);
        EXPECT_TRUE(drin->Merker);
        EXPECT_TRUE(kante->Merker) << "a box on the window's edge is inside";
        EXPECT_FALSE(halb->Merker) << "one vertex outside";
        EXPECT_FALSE(draussen->Merker);
        EXPECT_FALSE(mQuelle->Merker);
        EXPECT_EQ(drin->mWkzTiefe, 2000) << "nothing is copied before the release";
        Loslassen(bis);
        EXPECT_EQ(drin->mWkzTiefe, 4500);
        EXPECT_EQ(kante->mWkzTiefe, 4500);
        EXPECT_EQ(halb->mWkzTiefe, 2000);
        EXPECT_EQ(draussen->mWkzTiefe, 2000);
        for (const auto& p : Prj().ClsPfad)
            EXPECT_FALSE(p->Merker) << "the release clears every mark";
        EXPECT_EQ(mZ->MausKey, 0);
        drin->mWkzTiefe = kante->mWkzTiefe = 2000;
    }
}

TEST_F(Werkzeug, WindowToolAndGroupConditions)
{
    struct Fall {
        bool mitWkz;
        bool alleGruppen;
        bool andererWkz;
        bool andereGruppe;
    };
    const Fall faelle[] = {{false, false, true, true}, {true, false, false, true},
                           {false, true, true, false}, {true, true, false, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "with tool " << f.mitWkz << ", all groups " << f.alleGruppen);
        ModDiverses::SekKopie = {};
        FensterModus(f.mitWkz);
        S().ChkAlleGruppen->setChecked(f.alleGruppen);
        auto gleich = Ziel(0, 1, 60000, 10000, 70000, 10000);
        auto wkz2 = Ziel(0, 2, 60000, 20000, 70000, 20000);
        auto grp1 = Ziel(1, 1, 60000, 30000, 70000, 30000);
        auto text = Ziel(0, 1, 60000, 40000, 70000, 40000);
        text->IstSpezFkt = 4;
        Ziehen(Pixel(55000, 5000), Pixel(75000, 45000));
        Loslassen(Pixel(75000, 45000));
        EXPECT_EQ(gleich->mWkzTiefe, 4500);
        EXPECT_EQ(wkz2->mWkzTiefe, f.andererWkz ? 2000 : 4500);
        EXPECT_EQ(wkz2->WkzNr(), f.andererWkz ? 2 : 1) << "the tool row copies the tool";
        EXPECT_EQ(grp1->mWkzTiefe, f.andereGruppe ? 2000 : 4500);
        EXPECT_EQ(text->mWkzTiefe, 2000) << "text-group paths are never marked";
        for (const auto& p : {gleich, wkz2, grp1, text})
            Prj().ClsPfad.erase(std::find(Prj().ClsPfad.begin(), Prj().ClsPfad.end(), p));
    }
}

TEST_F(Werkzeug, WindowLeftAgainIsRedrawnInToolColourAndReceivesNothing)
{
    const auto farbTab = ModZeich::FarbTab;
    ModZeich::FarbTab = {QColor(0, 0, 0), QColor(0, 160, 0)};
    Wkz(1).Farbe = 1;
    FensterModus(false);
    auto weg = Ziel(0, 1, 60000, 10000, 70000, 10000);
    auto bleibt = Ziel(0, 1, 60000, 30000, 70000, 30000);
    const QPoint von = Pixel(55000, 45000);
    Ziehen(von, Pixel(75000, 5000));
    EXPECT_TRUE(weg->Merker);
    // The mark is drawn black into the view's picture.
    const QPoint mitte = Pixel(65000, 10000);
    ASSERT_FALSE(mZ->PicZeich.isNull());
    EXPECT_EQ(QColor(mZ->PicZeich.pixel(mitte)), QColor(Qt::black));

    mZeich->CanvZeich_MouseDrag(Pixel(75000, 20000).x(), Pixel(75000, 20000).y());
    Malen();
    EXPECT_FALSE(weg->Merker);
    EXPECT_TRUE(bleibt->Merker);
    EXPECT_EQ(QColor(mZ->PicZeich.pixel(mitte)), QColor(0, 160, 0)) << "drawn again in its tool colour";
    Loslassen(Pixel(75000, 20000));
    EXPECT_EQ(weg->mWkzTiefe, 2000);
    EXPECT_EQ(bleibt->mWkzTiefe, 4500);
    ModZeich::FarbTab = farbTab;
}

TEST_F(Werkzeug, WindowEnclosingTheCurrentPathCopiesToItAndDrawsItBold)
{
    FensterModus(false);
    Ziehen(Pixel(25000, 25000), Pixel(0, 0));
    EXPECT_TRUE(mQuelle->Merker);
    Loslassen(Pixel(0, 0));
    EXPECT_FALSE(mQuelle->Merker);
    EXPECT_EQ(mQuelle->mWkzTiefe, 4500);
}

TEST_F(Werkzeug, WindowClickWithoutDragCopiesNothingButConcludes)
{
    FensterModus(false);
    auto ziel = Ziel(0, 1, 60000, 10000, 70000, 10000);
    ModDiverses::PrjGeandert = false;
    const QPoint p = Pixel(65000, 10000);
    Schweben(p);
    EXPECT_EQ(S().XApix, p.x()) << "the crosshair follows the pointer";
    EXPECT_EQ(S().YApix, p.y());
    mZeich->CanvZeich_MouseDown(p.x(), p.y(), false, false);
    mZeich->CanvZeich_MouseDrag(p.x() + 6, p.y() - 6);
    Malen();
    Loslassen(p);
    EXPECT_EQ(ziel->mWkzTiefe, 2000);
    EXPECT_TRUE(ModDiverses::PrjGeandert) << "the project is recomputed and marked changed";
    EXPECT_EQ(mZ->MausKey, 0);
}

TEST_F(Werkzeug, WindowShowsNoTargetValues)
{
    FensterModus(false);
    Ziel(0, 1, 60000, 10000, 70000, 10000);
    const QString vorher = Zeile(1).LabZiel->text();
    Ziehen(Pixel(55000, 5000), Pixel(75000, 15000));
    Loslassen(Pixel(75000, 15000));
    EXPECT_EQ(Zeile(1).LabZiel->text(), vorher);
    EXPECT_FALSE(S().CFangZiel);
}

}

