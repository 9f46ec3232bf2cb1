// The edit canvas: bookkeeping of the mouse, the zoom and pan gestures, the
// wheel, Escape and the calls of the tool of the current mode.
#include "ViewHilfe.h"

#include "core/KeyState.h"
#include "core/ModEingabe.h"
#include "text/ClassText.h"
#include "view/Container_Zeich.h"

#include <QString>
#include <vector>

using namespace ViewTest;

namespace {

constexpr int32_t MacEscape = 53;
constexpr int32_t MacControl = 59;
constexpr int32_t MacShift = 56;

struct Ruf {
    QString tool;
    int32_t code;
    bool mitGrafik;
    bool operator==(const Ruf&) const = default;
};

class Dispatcher : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        c = std::make_unique<Container_Zeich>();
        c->resize(801, 401);
        c->Event_Opening();
        ASSERT_EQ(c->CanvZeich->size(), QSize(800, 400));
        mZ->Canvas = c->CanvZeich;
        ModContCls::CZB = mZ;
        ModContCls::CZ = mZ;
        ModZeich::AnzeigeEnabled = true;
        ModZeich::Seiten.IndexButMenu = [] { return 1; };
        ModZeich::Seiten.IndexBearbMenu = [] { return 1; };
        ModZeich::Seiten.IndexPfadMenu = [] { return 2; };
        ModZeich::Seiten.PosFeld = [this](int32_t i, const QString& t, bool) { felder[size_t(i)] = t; };
        Fenster(0, 100000, 0, 100000); // 250 µm per pixel
        auto merke = [this](const char* name) {
            return [this, name](ModDiverses::enMaus code, QPainter* g) {
                rufe.push_back({QString::fromLatin1(name), code, g != nullptr});
            };
        };
        c->FktSortBeliebig = merke("SortBeliebig");
        c->FktZeichneLinie = merke("ZeichneLinie");
        c->FktVerbinden = merke("Verbinden");
        c->FktSchiebeEndpunkt = merke("SchiebeEndpunkt");
        c->FktSchiebePfad = merke("SchiebePfad");
        c->FktFraesPosSetzen = merke("FraesPosSetzen");
        c->FktSchiebeGruppe = merke("SchiebeGruppe");
        c->FktText = merke("Text");
        c->FktEngstelle = merke("Engstelle");
        c->FktSortVorWeiter = merke("SortVorWeiter");
    }
    void TearDown() override
    {
        KeyState::AlleLoesen();
        ModZeich::AnzeigeEnabled = false;
        ModContCls::CZB.reset();
        c.reset();
        ViewFixture::TearDown();
    }
    void Malen()
    {
        QImage b = Bild(800, 400);
        QPainter g(&b);
        c->CanvZeich_Paint(g);
    }
    void Links(int x, int y)
    {
        c->CanvZeich_MouseMove(x, y);
        c->CanvZeich_MouseDown(x, y, false, false);
    }

    std::unique_ptr<Container_Zeich> c;
    std::vector<Ruf> rufe;
    std::array<QString, 2> felder;
};

}

TEST_F(Dispatcher, ToolModesReceiveTheirCalls)
{
    struct Fall {
        int64_t modus;
        const char* tool;
        bool druck, ziehen, los;
    };
    const Fall faelle[] = {
        {4, "SchiebeEndpunkt", true, true, true}, {2, "ZeichneLinie", false, false, true},
        {28, "SortBeliebig", false, false, true}, {20, "SortVorWeiter", true, false, false},
        {35, "Text", true, true, true},           {12, "FraesPosSetzen", true, true, true},
    };
    int ziel = 120;
    for (const auto& f : faelle) {
        rufe.clear();
        ModDiverses::ZeichFkt = f.modus;
        Links(100, 100);
        // A drag to the position processed last is no new drag: each case
        // drags somewhere else.
        c->CanvZeich_MouseDrag(++ziel, 100);
        Malen();
        c->CanvZeich_MouseUp(ziel, 100);
        std::vector<Ruf> erwartet;
        const QString name = QString::fromLatin1(f.tool);
        if (f.druck)
            erwartet.push_back({name, 1, false});
        // The paint pass hands the pending code with graphics: the drag's 2,
        // or the hover of the move before the press.
        erwartet.push_back({name, f.ziehen ? 2 : 15, true});
        if (f.los)
            erwartet.push_back({name, 12, false});
        EXPECT_EQ(rufe, erwartet) << f.modus;
        EXPECT_FALSE(c->Drag);
    }
}

TEST_F(Dispatcher, HoverAsksForAPaintWithCode15)
{
    ModDiverses::ZeichFkt = 2;
    c->CanvZeich_MouseMove(40, 80);
    EXPECT_EQ(Z().MausKey, 15);
    EXPECT_EQ(Z().MausPixX(), 40);
    EXPECT_EQ(Z().MausMmX, Z().Pix2mmX(40));
    Malen();
    EXPECT_EQ(rufe, (std::vector<Ruf>{{"ZeichneLinie", 15, true}}));
    EXPECT_TRUE(felder[0].isEmpty());
    // Without a tool the move only shows the position.
    ModDiverses::ZeichFkt = 0;
    c->CanvZeich_MouseMove(40, 80);
    EXPECT_EQ(felder[0], QStringLiteral("X ") + ModEingabe::Fmt2(Z().MausMmX));
    EXPECT_EQ(felder[1], QStringLiteral("Y ") + ModEingabe::Fmt2(Z().MausMmY));
}

TEST_F(Dispatcher, UnknownModeAndMissingToolReceiveNothing)
{
    for (const int64_t modus : {40, 99, 8, 7}) {
        ModDiverses::ZeichFkt = modus;
        Links(10, 10);
        c->CanvZeich_MouseDrag(40, 10);
        Malen();
        c->CanvZeich_MouseUp(40, 10);
    }
    EXPECT_TRUE(rufe.empty());
}

TEST_F(Dispatcher, DragWithinSixPixelsIsNoDrag)
{
    ModDiverses::ZeichFkt = 4;
    Links(100, 100);
    c->CanvZeich_MouseDrag(106, 100);
    EXPECT_FALSE(c->Drag);
    EXPECT_NE(Z().MausKey, 2);
    c->CanvZeich_MouseDrag(107, 100);
    EXPECT_TRUE(c->Drag);
    EXPECT_EQ(Z().MausKey, 2);
}

TEST_F(Dispatcher, FocusedFieldTakesTheFirstClick)
{
    ModDiverses::ZeichFkt = 4;
    c->CanvZeich_MouseMove(100, 100);
    EXPECT_FALSE(c->CanvZeich_MouseDown(100, 100, false, true));
    EXPECT_TRUE(rufe.empty());
    // Moves and paints are passive while a field is focused; the wheel is not.
    ModDiverses::KeyFokus = true;
    c->CanvZeich_MouseMove(200, 200);
    EXPECT_EQ(Z().MausPixX(), 100);
    Malen();
    EXPECT_TRUE(rufe.empty());
    const auto vorher = *Z().CDimFenster;
    c->CanvZeich_MouseWheel(400, 200, 0, 1);
    EXPECT_NE(Z().CDimFenster->Links, vorher.Links);
}

TEST_F(Dispatcher, RightClickZoomsToMaterialOrPath)
{
    Fraeser(1);
    auto p = Pfad(0, 1, {{20000, 20000}, {30000, 25000}});
    // Far from every vertex: the whole material (100 x 50 mm) plus 5 %.
    c->CanvZeich_MouseMove(700, 50);
    EXPECT_TRUE(c->CanvZeich_MouseDown(700, 50, true, false));
    EXPECT_EQ(Z().ZoomKey, 3);
    c->CanvZeich_MouseUp(700, 50);
    EXPECT_EQ(Z().ZoomKey, 0);
    EXPECT_EQ(Z().CDimFenster->Links, -5000);
    EXPECT_EQ(Z().CDimFenster->Rechts, 105000);
    EXPECT_EQ(Z().CDimFenster->Unten, -2500);
    EXPECT_EQ(Z().CDimFenster->Oben, 52500);
    EXPECT_TRUE(rufe.empty());
    // Near a vertex (within the snap radius): that path's box.
    Fenster(0, 100000, 0, 100000);
    const int px = Z().mm2PixX(20000);
    const int py = Z().mm2PixY(20000);
    c->CanvZeich_MouseMove(px + 2, py);
    c->CanvZeich_MouseDown(px + 2, py, true, false);
    c->CanvZeich_MouseUp(px + 2, py);
    EXPECT_EQ(Z().CDimFenster->Links, 20000 - 500);
    EXPECT_EQ(Z().CDimFenster->Rechts, 30000 + 500);
    EXPECT_EQ(Z().CDimFenster->Unten, 20000 - 250);
    (void)p;
}

TEST_F(Dispatcher, RightDragZoomsToTheRectangleAndControlPans)
{
    c->CanvZeich_MouseMove(100, 100);
    c->CanvZeich_MouseDown(100, 100, true, false);
    c->CanvZeich_MouseDrag(107, 100);
    EXPECT_EQ(Z().ZoomKey, 4);
    c->CanvZeich_MouseDrag(300, 200);
    QImage b = Bild(800, 400);
    {
        QPainter g(&b);
        g.setPen(QColor(1, 2, 3));
        c->CanvZeich_Paint(g);
    }
    EXPECT_EQ(Umriss(b, QColor(1, 2, 3)), QRect(100, 100, 200, 100));
    const int32_t l = Z().Pix2mmX(100), r = Z().Pix2mmX(300);
    const int32_t u = Z().Pix2mmY(200), o = Z().Pix2mmY(100);
    c->CanvZeich_MouseUp(300, 200);
    EXPECT_EQ(Z().ZoomKey, 0);
    // The redraw fitted the new window: its corners are now on the canvas.
    EXPECT_LE(Z().CDimZoom->Links, l);
    EXPECT_GE(Z().CDimZoom->Rechts, r - 1000);
    (void)u;
    (void)o;

    Fenster(0, 100000, 0, 100000);
    KeyState::TasteSetzen(MacControl, true);
    c->CanvZeich_MouseMove(100, 100);
    c->CanvZeich_MouseDown(100, 100, true, false);
    KeyState::TasteSetzen(MacControl, false);
    EXPECT_EQ(Z().ZoomKey, 5);
    c->CanvZeich_MouseDrag(140, 80);
    c->CanvZeich_MouseUp(140, 80);
    // 40 pixels right and 20 up at 250 µm per pixel: the window moves the
    // other way.
    EXPECT_EQ(Z().CDimFenster->Links, -10000);
    EXPECT_EQ(Z().CDimFenster->Unten, -5000);
    EXPECT_TRUE(rufe.empty());
}

TEST_F(Dispatcher, PaintDuringRightPressEndsTheGesture)
{
    c->CanvZeich_MouseMove(100, 100);
    c->CanvZeich_MouseDown(100, 100, true, false);
    Malen();
    EXPECT_EQ(Z().ZoomKey, 0);
    ModDiverses::ZeichFkt = 2;
    c->CanvZeich_MouseUp(100, 100);
    EXPECT_EQ(rufe, (std::vector<Ruf>{{"ZeichneLinie", 12, false}}));
}

TEST_F(Dispatcher, WheelZoomsOneStepAboutTheMouse)
{
    const double s = Z().mmProPix;
    const int32_t unterMaus = Z().Pix2mmX(200);
    c->CanvZeich_MouseWheel(200, 100, 0, 3);
    // Zoomed out by 1.2: the scale grows by 1.2, the point under the mouse
    // stays under it up to the truncations.
    EXPECT_NEAR(Z().mmProPix, s * 1.2, s * 0.01);
    EXPECT_NEAR(Z().Pix2mmX(200), unterMaus, 2 * Z().mmProPix);
    const double s2 = Z().mmProPix;
    c->CanvZeich_MouseWheel(200, 100, 0, -1);
    EXPECT_NEAR(Z().mmProPix, s2 / 1.2, s2 * 0.01);
    const auto vorher = *Z().CDimFenster;
    EXPECT_FALSE(c->CanvZeich_MouseWheel(200, 100, 5, 0));
    EXPECT_EQ(Z().CDimFenster->Links, vorher.Links);
    EXPECT_EQ(Z().CDimFenster->Oben, vorher.Oben);
}

TEST_F(Dispatcher, ExtremeWheelZoomStaysWithinTheScaleRange)
{
    for (int i = 0; i < 300; ++i)
        c->CanvZeich_MouseWheel(13, 377, 0, -1);
    EXPECT_GE(Z().mmProPix, ModClass::ClassZeich::MinMmProPix);
    EXPECT_GT(Z().CDimZoom->Rechts, Z().CDimZoom->Links - 1);
    for (int i = 0; i < 600; ++i)
        c->CanvZeich_MouseWheel(790, 3, 0, 1);
    EXPECT_LE(Z().mmProPix, ModClass::ClassZeich::MaxMmProPix);
    EXPECT_GT(Z().mmProPix, 0.0f);
    // Conversions still give ordered, saturated values.
    EXPECT_LE(Z().Pix2mmX(0), Z().Pix2mmX(799));
    EXPECT_GE(Z().Pix2mmY(0), Z().Pix2mmY(399));
}

TEST_F(Dispatcher, EnteringResetsTheNineTools)
{
    c->CanvZeich_MouseEnter();
    const std::vector<Ruf> erwartet = {{"Engstelle", 16, false},     {"FraesPosSetzen", 16, false},
                                       {"SchiebePfad", 16, false},   {"Verbinden", 16, false},
                                       {"ZeichneLinie", 16, false},  {"SchiebeGruppe", 16, false},
                                       {"Text", 16, false}};
    EXPECT_EQ(rufe, erwartet);
    rufe.clear();
    ModDiverses::KeyFokus = true;
    c->CanvZeich_MouseEnter();
    EXPECT_TRUE(rufe.empty());
}

TEST_F(Dispatcher, EscapeEndsFreeOrderingOrClearsTheSnap)
{
    std::vector<int32_t> icons;
    ModZeich::Seiten.SortIndexBut = [&](int32_t i) { icons.push_back(i); };
    ModDiverses::ZeichFkt = 28;
    ModZeich::ZeichPar.SortPos = 7;
    c->TimerESC_Action();
    EXPECT_EQ(ModDiverses::ZeichFkt, 28); // Escape not down
    KeyState::TasteSetzen(MacEscape, true);
    c->TimerESC_Action();
    EXPECT_EQ(ModDiverses::ZeichFkt, 0);
    EXPECT_EQ(ModZeich::ZeichPar.SortPos, 0);
    EXPECT_EQ(icons, (std::vector<int32_t>{-1, -1}));

    ModDiverses::ZeichFkt = 4;
    Z().PfadNr = 3;
    Z().VecNr = 2;
    Z().MausKey = 15;
    c->TimerESC_Action();
    EXPECT_EQ(ModDiverses::ZeichFkt, 4);
    EXPECT_EQ(Z().PfadNr, -1);
    EXPECT_EQ(Z().VecNr, -1);
    EXPECT_EQ(Z().MausKey, 0);
    ModDiverses::ZeichFkt = 2;
    rufe.clear();
    c->TimerESC_Action();
    EXPECT_EQ(rufe, (std::vector<Ruf>{{"ZeichneLinie", 16, false}}));
}

TEST_F(Dispatcher, OrthogonalMoveKeepsTheLargerOffset)
{
    struct Fall {
        int32_t x, y, ex, ey;
        bool shift;
    };
    const Fall faelle[] = {{300, -300, 0, -300, true}, {301, -300, 301, 0, true},
                           {-5, 9, 0, 9, true},        {300, -300, 300, -300, false}};
    for (const auto& f : faelle) {
        KeyState::TasteSetzen(MacShift, f.shift);
        c->OfsX = f.x;
        c->OfsY = f.y;
        c->SchiebeOrthogonal();
        EXPECT_EQ(c->OfsX, f.ex);
        EXPECT_EQ(c->OfsY, f.ey);
    }
}

TEST_F(Dispatcher, MovesAreClampedToTheSheet)
{
    Prj().SetGroesseX(10000);
    Prj().SetGroesseY(8000);
    ModClass::ClassMinMax box;
    box.Links = 1000;
    box.Rechts = 5000;
    box.Unten = 1000;
    box.Oben = 3000;
    struct Fall {
        int32_t x, y, ex, ey;
    };
    const Fall faelle[] = {{-2000, 0, -1000, 0}, {6000, 0, 5000, 0}, {0, -1500, 0, -1000},
                           {0, 6000, 0, 5000},   {100, 100, 100, 100}};
    for (const auto& f : faelle) {
        c->OfsX = f.x;
        int32_t y = f.y;
        c->PosBegrenzen(box, c->OfsX, y);
        EXPECT_EQ(c->OfsX, f.ex);
        EXPECT_EQ(y, f.ey);
    }
    // A box wider than the sheet may stick out on the other side.
    box.Links = 0;
    box.Rechts = 20000;
    c->OfsX = 500;
    int32_t y = 0;
    c->PosBegrenzen(box, c->OfsX, y);
    EXPECT_EQ(c->OfsX, -10000);
}

TEST_F(Dispatcher, SnappedPositionOnTheFields)
{
    c->MausFangAnzeigen(12500, -3000);
    EXPECT_EQ(felder[0], QStringLiteral("X 12.50"));
    EXPECT_EQ(felder[1], QStringLiteral("Y -3.00"));
}

TEST_F(Dispatcher, LeavingInTextModeFramesTheCurrentText)
{
    auto t = std::make_shared<ModText::ClassText>();
    t->CDimKontur->Links = 20000;
    t->CDimKontur->Rechts = 40000;
    t->CDimKontur->Unten = 20000;
    t->CDimKontur->Oben = 30000;
    ModContCls::CAktText = t;
    int gezeigt = 0;
    c->TextDatenAnzeigen = [&] { ++gezeigt; };
    ModDiverses::ZeichFkt = 35;
    c->CanvZeich_MouseExit();
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(rufe, (std::vector<Ruf>{{"Text", 16, false}}));
    EXPECT_EQ(ModDiverses::Graph, nullptr);
    // The grey dashed frame lies in the new picture.
    const QImage b = c->CanvZeich->backdrop();
    const QColor grau(128, 128, 128);
    const int x = Z().mm2PixX(20000);
    int n = 0;
    for (int y = Z().mm2PixY(30000); y <= Z().mm2PixY(20000); ++y)
        n += b.pixelColor(x, y) == grau;
    EXPECT_GT(n, 10);
    EXPECT_LT(n, 40);
}
