// The click copy tool driven by pointer events on a real edit view.
#include "copy_data/KopierUmgebung.h"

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
        EXPECT_FALSE(mZeich->FktKopieren) << "the page removes its tool when it goes";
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

}
