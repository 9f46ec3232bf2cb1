// The redraw of the edit view, its zoom, the help lines, the file-page
// preview, the zero-point selector and the view's own tools.
#include "ViewHilfe.h"

#include "core/Canvas.h"
#include "core/KeyState.h"
#include "view/Container_Zeich.h"

using namespace ViewTest;

namespace {

const QColor Schwarz(0, 0, 0);

class Anzeige : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        mCanv.resize(800, 400);
        mZ->Canvas = &mCanv;
        ModContCls::CZB = mZ;
        ModContCls::CZ.reset();
        ModZeich::AnzeigeEnabled = true;
        ModZeich::Seiten.IndexButMenu = [this] { return menu; };
        ModZeich::Seiten.IndexBearbMenu = [this] { return bearb; };
        ModZeich::Seiten.IndexPfadMenu = [this] { return pfad; };
        // Sheet 100 x 50 mm shown at 250 µm per pixel, its origin at pixel (200, 200).
        mZ->CDimFenster->Links = 0;
        mZ->CDimFenster->Rechts = 100000;
        mZ->CDimFenster->Unten = -50000;
        mZ->CDimFenster->Oben = 50000;
        Prj().HilfLin = {{{-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}}};
    }
    void TearDown() override
    {
        KeyState::AlleLoesen();
        ModZeich::AnzeigeEnabled = false;
        ModContCls::CZB.reset();
        ModContCls::CZV.reset();
        ViewFixture::TearDown();
    }
    const QImage& Bild() const { return mCanv.backdrop(); }

    Canvas mCanv;
    int32_t menu = 1, bearb = 0, pfad = 0;
};

}

TEST_F(Anzeige, NothingWhileSuspendedOrWithoutProject)
{
    ModZeich::AnzeigeEnabled = false;
    ModZeich::Anzeigen();
    EXPECT_TRUE(Bild().isNull());
    EXPECT_FALSE(ModContCls::CZ);
    ModZeich::AnzeigeEnabled = true;
    auto prj = ModContCls::CPrj;
    ModContCls::CPrj.reset();
    ModZeich::Anzeigen();
    EXPECT_TRUE(Bild().isNull());
    ModContCls::CPrj = prj;
    ModZeich::Anzeigen();
    EXPECT_FALSE(Bild().isNull());
    EXPECT_EQ(ModContCls::CZ, mZ);
}

TEST_F(Anzeige, OutlineOfTheSheetInBlack)
{
    ModZeich::Anzeigen();
    const int x0 = Z().mm2PixX(0);
    const int y0 = Z().mm2PixY(0);
    // 100 x 50 mm at 250 µm per pixel: 400 x 200 pixels, its lower-left
    // corner the pixel of the origin.
    EXPECT_EQ(Bild().pixelColor(x0 + 200, y0), Schwarz);
    EXPECT_EQ(Bild().pixelColor(x0 + 200, y0 - 199), Schwarz);
    EXPECT_EQ(Bild().pixelColor(x0, y0 - 100), Schwarz);
    EXPECT_EQ(Bild().pixelColor(x0 + 399, y0 - 100), Schwarz);
}

TEST_F(Anzeige, FlagsFollowThePageOnShow)
{
    struct Fall {
        int32_t menu, bearb, pfad;
        bool frs, hot, dick, projekt, nullp, sort, gruppe, text;
    };
    const Fall faelle[] = {
        {1, 0, 0, true, false, false, true, true, false, false, false},
        {1, 1, 0, true, false, true, false, false, false, false, false},
        {1, 1, 2, true, true, true, false, false, false, false, false},
        {1, 1, 3, false, false, false, false, false, true, false, false},
        {1, 2, 0, true, false, false, false, false, false, true, false},
        {1, 3, 0, true, false, false, false, false, false, false, true},
        {1, 6, 0, true, false, true, false, false, false, false, false},
        {3, 0, 0, false, false, false, false, false, false, false, false},
    };
    for (const auto& f : faelle) {
        menu = f.menu;
        bearb = f.bearb;
        pfad = f.pfad;
        ModZeich::Anzeigen();
        const auto& p = ModZeich::ZeichPar;
        EXPECT_EQ(p.ZeigeFrsBahn, f.frs) << f.bearb << f.pfad;
        EXPECT_EQ(p.ZeigeHotSpot, f.hot) << f.bearb << f.pfad;
        EXPECT_EQ(p.AktPfadDick, f.dick) << f.bearb << f.pfad;
        EXPECT_EQ(p.ModusProjekt, f.projekt) << f.bearb;
        EXPECT_EQ(p.ZeigeNullpunkt, f.nullp) << f.bearb;
        EXPECT_EQ(p.ModusSortieren, f.sort) << f.bearb;
        EXPECT_EQ(p.ModusGruppe, f.gruppe) << f.bearb;
        EXPECT_EQ(p.ModusText, f.text) << f.bearb;
    }
    // The text page keeps the text-ordering flag, the others clear it.
    ModZeich::ZeichPar.TextSortAktiv = true;
    menu = 1;
    bearb = 3;
    ModZeich::Anzeigen();
    EXPECT_TRUE(ModZeich::ZeichPar.TextSortAktiv);
    bearb = 0;
    ModZeich::Anzeigen();
    EXPECT_FALSE(ModZeich::ZeichPar.TextSortAktiv);
}

TEST_F(Anzeige, HelpLinesDashedAndOnlyWhenVisible)
{
    Prj().HilfLin = {{{0, -1, -1, 2000000, -1}, {-1, 20000, -1, -1, -1}}};
    ModDiverses::Zeich = &mCanv;
    ModZeich::Anzeigen();
    ModDiverses::Zeich = nullptr;
    const int py = Z().mm2PixY(0);
    const int px = Z().mm2PixX(20000);
    // The line at y 0 is drawn (it lies on the sheet's outline, so look left
    // of the sheet): 3 pixels drawn, 3 pixels gap.
    int n = 0;
    for (int x = 0; x < 60; ++x)
        n += Bild().pixelColor(x, py) == Schwarz;
    EXPECT_EQ(n, 30);
    EXPECT_EQ(Bild().pixelColor(0, py), Schwarz);
    EXPECT_NE(Bild().pixelColor(3, py), Schwarz);
    // The vertical line at x 20 mm crosses the whole picture.
    EXPECT_EQ(Bild().pixelColor(px, 1), Schwarz);
}

TEST_F(Anzeige, ImportPageDrawsOnlyThroughTheImportPage)
{
    int aufrufe = 0;
    ModZeich::Seiten.ImpAnzeigen = [&] { ++aufrufe; };
    Prj().HilfLin = {{{10000, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}}};
    Prj().NullpMatNutz = 1;
    bearb = 4;
    ModZeich::Anzeigen();
    EXPECT_EQ(aufrufe, 1);
    const int py = Z().mm2PixY(10000);
    EXPECT_NE(Bild().pixelColor(0, py), Schwarz);
}

TEST_F(Anzeige, ZeroPointOnlyForTheProjectReference)
{
    // The centre of the project (reference 1, the project itself).
    Prj().NullpunktTyp = 4;
    Prj().NullpMatNutz = 1;
    const auto p = Prj().NullpunktPos();
    ASSERT_EQ(p, (ModDiverses::PosStruct{50000, 25000}));
    bearb = 0;
    Prj().NullpMatNutz = 0;
    ModZeich::Anzeigen();
    const int x0 = Z().mm2PixX(p.x) - 7;
    const int y0 = Z().mm2PixY(p.y) - 7;
    EXPECT_NE(Bild().pixelColor(x0 + 3, y0 + 3), Schwarz);
    Prj().NullpMatNutz = 1;
    ModZeich::Anzeigen();
    EXPECT_EQ(Bild().pixelColor(x0 + 3, y0 + 3), Schwarz);
}

TEST_F(Anzeige, ZoomWidensByFivePercentCutTowardZero)
{
    ModClass::ClassMinMax b;
    b.Links = 1000;
    b.Rechts = 2000;
    b.Unten = 500;
    b.Oben = 519;
    ModZeich::Zoom(b);
    EXPECT_EQ(Z().CDimFenster->Links, 950);
    EXPECT_EQ(Z().CDimFenster->Rechts, 2050);
    EXPECT_EQ(Z().CDimFenster->Unten, 500);
    EXPECT_EQ(Z().CDimFenster->Oben, 519);
    ModZeich::ZoomVoll();
    EXPECT_EQ(Z().CDimFenster->Links, -5000);
    EXPECT_EQ(Z().CDimFenster->Oben, 52500);
}

TEST_F(Anzeige, PreviewFitsTheProjectAndCentresIt)
{
    Canvas vorschau;
    vorschau.resize(202, 202);
    auto zv = std::make_shared<ModClass::ClassZeich>();
    zv->Canvas = &vorschau;
    ModContCls::CZV = zv;
    Prj().SetGroesseX(200000);
    Prj().SetGroesseY(100000);
    ModZeich::AnzeigenVorschau();
    EXPECT_EQ(ModContCls::CZ, zv);
    // Twice as wide as high: full width, centred vertically.
    EXPECT_EQ(zv->ZoomOfsLinks, 0);
    EXPECT_FLOAT_EQ(zv->mmProPix, float(200000.0 / 202));
    const QImage& b = vorschau.backdrop();
    ASSERT_EQ(b.size(), QSize(202, 202));
    EXPECT_EQ(b.pixelColor(100, 100), QColor(255, 255, 255));
    EXPECT_EQ(b.pixelColor(100, 5), QColor(0xF0, 0xF0, 0xF0));
    Prj().SetGroesseX(100000);
    Prj().SetGroesseY(200000);
    ModZeich::AnzeigenVorschau();
    EXPECT_EQ(zv->ZoomOfsOben, 200000);
    EXPECT_EQ(vorschau.backdrop().pixelColor(5, 100), QColor(0xF0, 0xF0, 0xF0));
    // A project without size is drawn without dividing by zero.
    Prj().SetGroesseX(0);
    Prj().SetGroesseY(0);
    ModZeich::AnzeigenVorschau();
    EXPECT_GT(zv->mmProPix, 0.0f);
    // Without a project the canvas keeps its picture.
    const QImage alt = vorschau.backdrop();
    ModContCls::CPrj.reset();
    ModZeich::AnzeigenVorschau();
    EXPECT_EQ(vorschau.backdrop(), alt);
}

TEST_F(Anzeige, SelectorClicks)
{
    int anzeigen = 0;
    ModZeich::Seiten.NullpDatenAnzeigen.Hinzufuegen(this, [&] { ++anzeigen; });
    Prj().NullpunktTyp = 4;
    const auto mitte = Prj().NullpunktPos();
    // A gap changes nothing but refreshes both pages.
    ModZeich::CanvNullpMausUp(21, 10);
    ModZeich::CanvNullpMausUp(10, 43);
    EXPECT_EQ(Prj().NullpunktTyp, 4);
    EXPECT_EQ(anzeigen, 2);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    // The free button: the centre becomes the free position, tool 17 on.
    ModZeich::CanvNullpMausUp(90, 10);
    EXPECT_EQ(Prj().NullpunktTyp, 9);
    EXPECT_EQ(ModDiverses::ZeichFkt, 17);
    EXPECT_EQ(Prj().NullpunktPos(), mitte);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    // Again: the tool ends, the type stays 9.
    ModZeich::CanvNullpMausUp(90, 10);
    EXPECT_EQ(ModDiverses::ZeichFkt, 0);
    EXPECT_EQ(Prj().NullpunktTyp, 9);
    // A grid button: bottom right is type 2 and ends any tool.
    ModDiverses::ZeichFkt = 5;
    ModZeich::CanvNullpMausUp(60, 60);
    EXPECT_EQ(Prj().NullpunktTyp, 2);
    EXPECT_EQ(ModDiverses::ZeichFkt, 0);
    EXPECT_EQ(anzeigen, 5);
}

TEST_F(Anzeige, ZeroPointToolFollowsTheMouseOrSnapsWithControl)
{
    Container_Zeich c;
    ModContCls::CZ = mZ;
    mZ->Z_Starten();
    mZ->Z_Fertig();
    Fraeser(1);
    Pfad(0, 1, {{30000, 20000}});
    Prj().NullpMatNutz = 1; // zero points on the project, not on the sheet
    Prj().NullpunktTyp = 0;
    c.FktNullpunktSetzen(16, nullptr);
    EXPECT_EQ(c.NullpPos, Prj().NullpunktPos());
    // A press without a hover since the reset keeps the zero point.
    c.FktNullpunktSetzen(1, nullptr);
    EXPECT_EQ(Prj().NullpunktTyp, 9);
    EXPECT_EQ(Prj().NullpunktPos(), (ModDiverses::PosStruct{0, 0}));

    QImage b = ViewTest::Bild(800, 400);
    QPainter g(&b);
    mZ->SetMausPixX(300);
    mZ->SetMausPixY(300);
    c.FktNullpunktSetzen(15, &g);
    EXPECT_EQ(c.NullpPos, (ModDiverses::PosStruct{mZ->MausMmX, mZ->MausMmY}));
    KeyState::TasteSetzen(59, true);
    c.FktNullpunktSetzen(15, &g);
    KeyState::TasteSetzen(59, false);
    EXPECT_EQ(c.NullpPos, (ModDiverses::PosStruct{30000, 20000}));
    g.end();
    c.FktNullpunktSetzen(1, nullptr);
    EXPECT_EQ(Prj().NullpunktPos(), (ModDiverses::PosStruct{30000, 20000}));
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

TEST_F(Anzeige, PathDataToolShowsEachHoveredPathOnce)
{
    Container_Zeich c;
    ModContCls::CZ = mZ;
    mZ->Z_Starten();
    mZ->Z_Fertig();
    Fraeser(1);
    auto p0 = Pfad(0, 1, {{10000, 10000}, {20000, 10000}});
    auto p1 = Pfad(0, 1, {{60000, 40000}, {70000, 40000}});
    auto hals = Pfad(0, 1, {{90000, 45000}});
    hals->IstSpezFkt = 3;
    ModContCls::CAktPfad = p0;
    std::vector<std::pair<int32_t, bool>> gezeigt;
    ModZeich::Seiten.PfadDatenAnzeigen = [&](const ModClass::ClassPfad& p, bool akt) {
        gezeigt.emplace_back(p.PfadNr, akt);
    };
    auto hover = [&](int32_t x, int32_t y) {
        QImage b = ViewTest::Bild(800, 400);
        QPainter g(&b);
        mZ->SetMausPixX(mZ->mm2PixX(x));
        mZ->SetMausPixY(mZ->mm2PixY(y));
        c.FktDaten2D(15, &g);
        g.end();
        return b;
    };
    QImage b = hover(61000, 40000);
    b = hover(62000, 40000);
    EXPECT_EQ(gezeigt, (std::vector<std::pair<int32_t, bool>>{{1, false}}));
    EXPECT_FALSE(Umriss(b, Schwarz).isNull()); // the highlight every time
    hover(11000, 10000);
    EXPECT_EQ(gezeigt.back(), (std::pair<int32_t, bool>{0, true}));
    // The neck path nearest: nothing shown, nothing highlighted.
    gezeigt.clear();
    b = hover(90000, 45000);
    EXPECT_TRUE(gezeigt.empty());
    EXPECT_TRUE(Umriss(b, Schwarz).isNull());
    // A release on p1 makes it current.
    hover(60000, 40000);
    c.FktDaten2D(12, nullptr);
    EXPECT_EQ(ModContCls::CAktPfad, p1);
    EXPECT_EQ(gezeigt.back(), (std::pair<int32_t, bool>{1, true}));
    // After a reset the same path is shown again.
    gezeigt.clear();
    c.FktDaten2D(16, nullptr);
    hover(60000, 40000);
    EXPECT_EQ(gezeigt.size(), 1u);
}

TEST_F(Anzeige, ImportColourToolSelectsEachPathsRowOnce)
{
    Container_Zeich c;
    ModContCls::CZ = mZ;
    mZ->Z_Starten();
    mZ->Z_Fertig();
    auto p0 = Pfad(0, 1, {{10000, 10000}});
    auto p1 = Pfad(0, 1, {{60000, 40000}});
    p0->ImpFarbNr = 3;
    p1->ImpFarbNr = -1;
    std::vector<int32_t> zeilen;
    ModZeich::Seiten.ImpZeigeAktFarbNr = [&](int32_t n) { zeilen.push_back(n); };
    auto hover = [&](int32_t x, int32_t y) {
        mZ->SetMausPixX(mZ->mm2PixX(x));
        mZ->SetMausPixY(mZ->mm2PixY(y));
        c.FktImpFarbTab(15, nullptr);
    };
    hover(10000, 10000);
    hover(60000, 40000);
    hover(10000, 10000);
    EXPECT_EQ(zeilen, (std::vector<int32_t>{3}));
}

TEST_F(Anzeige, ProjectModelRedrawsThroughTheView)
{
    ModZeich::Anbinden();
    ASSERT_TRUE(ModClass::PrjSeiten.AnzeigeEnabled);
    ModClass::PrjSeiten.AnzeigeEnabled(false);
    EXPECT_FALSE(ModZeich::AnzeigeEnabled);
    ModClass::PrjSeiten.ZeichAnzeigen();
    EXPECT_TRUE(Bild().isNull());
    ModClass::PrjSeiten.AnzeigeEnabled(true);
    ModClass::PrjSeiten.ZeichAnzeigen();
    EXPECT_FALSE(Bild().isNull());
}
