// The canvas and the widgets painted on it: button, icon button, slider.
#include "app/ModBilder.h"
#include "core/Canvas.h"
#include "core/ClassSlider.h"
#include "core/ClassStdButton.h"
#include "core/ClassStdIcon.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;
using ModClass::ClassSlider;
using ModClass::ClassStdButton;
using ModClass::ClassStdIcon;

namespace {

QRgb Farbe(int r, int g, int b) { return qRgb(r, g, b); }
QRgb Pixel(const QImage& img, int x, int y) { return img.pixel(x, y) | 0xff000000u; }

std::unique_ptr<Canvas> NeueCanvas(int w, int h)
{
    auto c = std::make_unique<Canvas>();
    c->resize(w, h);
    return c;
}

void Maus(Canvas& c, QEvent::Type typ, int x, int y, Qt::MouseButton knopf, Qt::MouseButtons gedrueckt)
{
    const QPointF p(x, y);
    QMouseEvent e(typ, p, c.mapToGlobal(p), knopf, gedrueckt, Qt::NoModifier);
    QApplication::sendEvent(&c, &e);
}

// ---------------------------------------------------------------- canvas

TEST(Canvas, TakenPressGetsDragAndReleaseWherever)
{
    auto c = NeueCanvas(50, 20);
    QStringList log;
    bool nehmen = true;
    c->MouseDown = [&](int x, int y) {
        log << u"down %1,%2"_s.arg(x).arg(y);
        return nehmen;
    };
    c->MouseDrag = [&](int x, int y) { log << u"drag %1,%2"_s.arg(x).arg(y); };
    c->MouseUp = [&](int x, int y) { log << u"up %1,%2"_s.arg(x).arg(y); };
    c->MouseMove = [&](int x, int y) { log << u"move %1,%2"_s.arg(x).arg(y); };

    Maus(*c, QEvent::MouseMove, 3, 4, Qt::NoButton, Qt::NoButton);
    Maus(*c, QEvent::MouseButtonPress, 5, 6, Qt::LeftButton, Qt::LeftButton);
    Maus(*c, QEvent::MouseMove, 80, 6, Qt::NoButton, Qt::LeftButton);
    Maus(*c, QEvent::MouseButtonRelease, 90, -30, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(log, (QStringList{u"move 3,4"_s, u"down 5,6"_s, u"drag 80,6"_s, u"up 90,-30"_s}));

    log.clear();
    nehmen = false;
    Maus(*c, QEvent::MouseButtonPress, 5, 6, Qt::LeftButton, Qt::LeftButton);
    Maus(*c, QEvent::MouseMove, 8, 6, Qt::NoButton, Qt::LeftButton);
    Maus(*c, QEvent::MouseButtonRelease, 8, 6, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(log, QStringList{u"down 5,6"_s});
}

TEST(Canvas, PressWhoseReleaseWentElsewhereIsForgotten)
{
    auto c = NeueCanvas(50, 20);
    int downs = 0, ups = 0;
    c->MouseDown = [&](int, int) {
        ++downs;
        return true;
    };
    c->MouseUp = [&](int, int) { ++ups; };
    Maus(*c, QEvent::MouseButtonPress, 5, 6, Qt::LeftButton, Qt::LeftButton);
    Maus(*c, QEvent::MouseButtonPress, 5, 6, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(downs, 1); // second button while the first is held
    // the release went to a dialog: the next press starts afresh
    Maus(*c, QEvent::MouseButtonPress, 5, 6, Qt::LeftButton, Qt::LeftButton);
    Maus(*c, QEvent::MouseButtonRelease, 5, 6, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 1);
}

TEST(Canvas, PressTakesFocusFromTheEditedField)
{
    QWidget fenster;
    auto* feld = new QLineEdit(&fenster);
    auto* c = new Canvas(&fenster);
    c->resize(40, 20);
    fenster.show();
    fenster.activateWindow();
    feld->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != feld)
        GTEST_SKIP() << "the platform gives no keyboard focus";
    bool fokusBeimDruck = true;
    c->MouseDown = [&](int, int) {
        fokusBeimDruck = feld->hasFocus();
        return true;
    };
    Maus(*c, QEvent::MouseButtonPress, 5, 5, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(fokusBeimDruck);
}

TEST(Canvas, PaintsBackdropThenOverlay)
{
    auto c = NeueCanvas(20, 10);
    QImage bild(20, 10, QImage::Format_ARGB32_Premultiplied);
    bild.fill(QColor(10, 20, 30));
    c->setBackdrop(bild);
    c->Paint = [](QPainter& p) { p.fillRect(0, 0, 5, 5, QColor(200, 0, 0)); };
    const QImage shot = c->grab().toImage();
    EXPECT_EQ(Pixel(shot, 10, 8), Farbe(10, 20, 30));
    EXPECT_EQ(Pixel(shot, 2, 2), Farbe(200, 0, 0));
}

// What a canvas's paint must not do, each a rule the tests check: end its
// painter, or repaint another widget at once (which ends it as well).
TEST(Canvas, PaintThatEndsItsPainterBreaksARule)
{
    struct Fall {
        const char* name;
        std::function<void(QPainter&, QWidget&)> paint;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"ends the painter", [](QPainter& p, QWidget&) { p.end(); }, "painter of a canvas ended inside its paint"},
        {"repaints another widget", [](QPainter&, QWidget& anderes) { anderes.repaint(); },
         "repainted synchronously inside a canvas's paint"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_DEATH(
            {
                QWidget fenster;
                fenster.resize(60, 20);
                auto* c = new Canvas(&fenster);
                c->resize(20, 10);
                auto* anderes = new QWidget(&fenster);
                anderes->setGeometry(30, 0, 20, 10);
                fenster.show();
                QCoreApplication::processEvents();
                c->Paint = [&](QPainter& p) { f.paint(p, *anderes); };
                c->repaint();
            },
            std::string("rule broken.*") + f.meldung);
    }
}

TEST(Canvas, WidgetMakesThePageTheParentAndKeepsItShown)
{
    QWidget alt, seite;
    auto* c = new Canvas(&alt);
    c->resize(40, 20);
    alt.show();
    seite.show();
    ASSERT_TRUE(c->isVisible());
    ClassStdButton but(c, &seite);
    EXPECT_EQ(c->parentWidget(), &seite);
    EXPECT_TRUE(c->isVisible());
}

TEST(Canvas, AlphaRunsFromOpaqueToTransparent)
{
    EXPECT_EQ(FarbeAlpha(255, 255, 255, 254).alpha(), 1);
    EXPECT_EQ(FarbeAlpha(1, 2, 3, 0).alpha(), 255);
    EXPECT_EQ(FarbeAlpha(1, 2, 3, 0).rgb(), qRgb(1, 2, 3));
}

// ---------------------------------------------------------------- button

// Rows and leftmost column of the caption pixels (text drawn in red).
struct Schrift {
    std::vector<int> zeilen;
    int links = 1 << 30;
};

Schrift SchriftPixel(const QImage& img, int y0 = 0, int y1 = 1 << 30)
{
    Schrift s;
    for (int y = std::max(y0, 0); y < std::min(y1, img.height()); ++y) {
        bool zeile = false;
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = QColor::fromRgb(img.pixel(x, y));
            if (c.red() - c.green() > 60 && c.red() - c.blue() > 60) {
                zeile = true;
                s.links = std::min(s.links, x);
            }
        }
        if (zeile)
            s.zeilen.push_back(y);
    }
    return s;
}

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        canvas = NeueCanvas(W, H);
        but = std::make_unique<ClassStdButton>(canvas.get(), nullptr);
    }
    static constexpr int W = 120, H = 30;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<ClassStdButton> but;
};

void Betreten(Canvas& c, bool rein)
{
    if (rein) {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&c, &e);
    } else {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(&c, &e);
    }
}

TEST_F(ButtonTest, RoutedButtonLightsUpAndActsOnRelease)
{
    int aktionen = 0;
    ModClass::ButtonVerdrahten(*but, [&] { ++aktionen; });
    but->setCaption(u"OK"_s);
    Betreten(*canvas, true);
    EXPECT_EQ(Pixel(canvas->backdrop(), 0, H / 2), Farbe(255, 0, 255));
    Maus(*canvas, QEvent::MouseButtonPress, 10, 10, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(aktionen, 0);
    Betreten(*canvas, false);
    EXPECT_EQ(Pixel(canvas->backdrop(), 0, H / 2), Farbe(0, 0, 0));
    Maus(*canvas, QEvent::MouseButtonRelease, 500, 500, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(aktionen, 1);
}

TEST_F(ButtonTest, TakesCanvasStateAndPaintsOnFirstCaption)
{
    EXPECT_EQ(but->Width, W);
    EXPECT_EQ(but->Height, H);
    EXPECT_TRUE(but->Enabled());
    EXPECT_EQ(but->FontSize(), 12);
    EXPECT_TRUE(canvas->backdrop().isNull());
    but->setCaption(u"Start"_s);
    const QImage& b = canvas->backdrop();
    ASSERT_EQ(b.size(), QSize(W, H));
    EXPECT_EQ(Pixel(b, 3, 3), Farbe(221, 221, 221));
    EXPECT_EQ(Pixel(b, 1, H / 2), Farbe(255, 255, 255));
    EXPECT_EQ(Pixel(b, 0, H / 2), Farbe(0, 0, 0));
    EXPECT_EQ(Pixel(b, W / 2, 0), Farbe(0, 0, 0));
    EXPECT_EQ(qAlpha(b.pixel(0, 0)), 0); // the rounded corner leaves the canvas showing
}

TEST_F(ButtonTest, FrameColoursByState)
{
    but->setCaption(u"A"_s);
    but->setMouseOver(true);
    EXPECT_EQ(Pixel(canvas->backdrop(), 0, H / 2), Farbe(255, 0, 255));
    but->setMouseOver(false);
    EXPECT_EQ(Pixel(canvas->backdrop(), 0, H / 2), Farbe(0, 0, 0));

    but->setEnabled(false);
    EXPECT_FALSE(canvas->isEnabled());
    EXPECT_EQ(Pixel(canvas->backdrop(), 0, H / 2), Farbe(128, 128, 128));
    const qint64 vorher = canvas->backdrop().cacheKey();
    but->setMouseOver(true); // a disabled button does not light up, nor repaint
    EXPECT_EQ(canvas->backdrop().cacheKey(), vorher);
    but->setEnabled(true);
    EXPECT_EQ(Pixel(canvas->backdrop(), 0, H / 2), Farbe(0, 0, 0));
}

TEST_F(ButtonTest, OneLineOnTheBaselineTwoLinesTwelveApartFromOneX)
{
    but->setTextColor(QColor(255, 0, 0));
    but->setCaption(u"I"_s);
    const Schrift eins = SchriftPixel(canvas->backdrop());
    ASSERT_FALSE(eins.zeilen.empty());
    const int basis = H / 2 + 4;
    EXPECT_LE(eins.zeilen.back(), basis);
    EXPECT_GE(eins.zeilen.back(), basis - 2);
    EXPECT_EQ(but->Caption(), u"I"_s);
    EXPECT_TRUE(but->Caption2().isEmpty());

    but->setCaption(u"I;IIIIIIII"_s);
    EXPECT_EQ(but->Caption(), u"I"_s);
    EXPECT_EQ(but->Caption2(), u"IIIIIIII"_s);
    const Schrift oben = SchriftPixel(canvas->backdrop(), 0, basis - 5);
    const Schrift unten = SchriftPixel(canvas->backdrop(), basis - 5);
    ASSERT_FALSE(oben.zeilen.empty());
    ASSERT_FALSE(unten.zeilen.empty());
    EXPECT_EQ(unten.zeilen.back() - oben.zeilen.back(), 12);
    EXPECT_EQ(oben.links, unten.links);     // both lines start at one x
    EXPECT_LT(unten.links, eins.links);      // centred by the wider line

    // three parts keep the stored lines
    but->setCaption(u"a;b;c"_s);
    EXPECT_EQ(but->Caption(), u"I"_s);
    EXPECT_EQ(but->Caption2(), u"IIIIIIII"_s);
}

TEST_F(ButtonTest, CaptionWiderThanTheButtonIsCutAtItsEnd)
{
    // A group name wider than its selector: it starts at the left edge and
    // ends with an ellipsis inside the frame, instead of losing both ends.
    but->setTextColor(QColor(255, 0, 0));
    for (int stil : {0, 1}) {
        SCOPED_TRACE(stil);
        but->setMenuStyle(stil);
        but->setCaption(u"SimpleRect_70x10_WithHole_and_more"_s);
        const QImage& b = canvas->backdrop();
        const Schrift s = SchriftPixel(b);
        ASSERT_FALSE(s.zeilen.empty());
        EXPECT_GE(s.links, 2);
        EXPECT_LE(s.links, 4);
        int rechts = -1;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                const QColor c = QColor::fromRgb(b.pixel(x, y));
                if (c.red() - c.green() > 60 && c.red() - c.blue() > 60)
                    rechts = std::max(rechts, x);
            }
        EXPECT_LE(rechts, (stil == 1 ? W - 7 : W) - 3);
    }
}

TEST_F(ButtonTest, MenuStyleShowsAtTheNextRepaint)
{
    but->setCaption(u"Menu"_s);
    const int ax = W - 7, ay = H / 2 + 2;
    EXPECT_EQ(Pixel(canvas->backdrop(), ax, ay), Farbe(221, 221, 221));
    but->setMenuStyle(1);
    EXPECT_EQ(Pixel(canvas->backdrop(), ax, ay), Farbe(221, 221, 221));
    but->setCaption(u"Menu"_s);
    EXPECT_EQ(Pixel(canvas->backdrop(), ax, ay), Farbe(0, 0, 0));
    EXPECT_EQ(Pixel(canvas->backdrop(), ax - 3, ay - 3), Farbe(0, 0, 0));
    EXPECT_EQ(Pixel(canvas->backdrop(), ax, ay + 1), Farbe(221, 221, 221));

    but->setMenuStyle(2);
    but->setCaption(u"Menu"_s);
    const int bx = W - 4, by = H / 2;
    EXPECT_EQ(Pixel(canvas->backdrop(), bx, by), Farbe(0, 0, 0));
    EXPECT_EQ(Pixel(canvas->backdrop(), bx - 3, by + 3), Farbe(0, 0, 0));
}

TEST_F(ButtonTest, HiddenButtonKeepsTheOldBackdrop)
{
    but->setCaption(u"Eins"_s);
    const QImage vorher = canvas->backdrop();
    but->setVisible(false);
    EXPECT_FALSE(but->Visible());
    but->setCaption(u"Zwei"_s);
    EXPECT_EQ(canvas->backdrop(), vorher);
}

TEST_F(ButtonTest, RotatesOnlyAtFontSizeSixteen)
{
    but->setFontSize(12);
    but->setCaption(u"Text"_s);
    const QImage gerade12 = canvas->backdrop();
    but->setRotate(true);
    but->setCaption(u"Text"_s);
    EXPECT_EQ(canvas->backdrop(), gerade12);

    auto c2 = NeueCanvas(40, 40);
    ClassStdButton b2(c2.get());
    b2.setFontSize(16);
    b2.setTextColor(QColor(255, 0, 0));
    b2.setCaption(u"MMMM"_s);
    const Schrift gerade = SchriftPixel(c2->backdrop());
    b2.setRotate(true);
    b2.setCaption(u"MMMM"_s);
    const Schrift gedreht = SchriftPixel(c2->backdrop());
    // turned on its side the caption covers more rows than upright
    EXPECT_GT(gedreht.zeilen.size(), gerade.zeilen.size());
}

// ---------------------------------------------------------------- icon

// A sheet whose cell (column c, row r) is filled with a colour of its own.
QImage Sheet(int pitchX, int pitchY, int zellW, int zellH)
{
    QImage s(pitchX * 30, pitchY * 2, QImage::Format_ARGB32);
    s.fill(Qt::white);
    QPainter p(&s);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 30; ++c)
            p.fillRect(c * pitchX, r * pitchY, zellW, zellH, QColor(c * 8, r * 200, 77));
    return s;
}

QRgb Zelle(int c, int r) { return qRgb(c * 8, r * 200, 77); }

class IconTest : public ::testing::Test {
protected:
    void SetUp() override { ClassStdIcon::SheetsSetzen(Sheet(27, 25, 26, 24), Sheet(17, 18, 16, 17)); }
    void TearDown() override { ClassStdIcon::SheetsZuruecksetzen(); }
};

TEST_F(IconTest, LargeAndSmallSheetsByCanvasWidth)
{
    const struct {
        int w, h;
        int mitteX, mitteY; // a pixel inside the drawn icon
        bool icon;
    } faelle[] = {
        {30, 28, 16, 14, true}, {31, 28, 16, 14, true}, {32, 28, 16, 14, true},
        {22, 23, 11, 11, true}, {25, 25, 12, 12, false},
    };
    for (const auto& f : faelle) {
        auto c = NeueCanvas(f.w, f.h);
        ClassStdIcon ico(c.get(), nullptr, 5, -1);
        EXPECT_EQ(Pixel(c->backdrop(), f.mitteX, f.mitteY), f.icon ? Zelle(5, 0) : Farbe(224, 224, 224)) << f.w;
        EXPECT_EQ(Pixel(c->backdrop(), 0, f.h / 2), Farbe(0, 0, 0));
        EXPECT_EQ(Pixel(c->backdrop(), 1, f.h / 2), Farbe(201, 201, 201));
        EXPECT_EQ(Pixel(c->backdrop(), 2, f.h / 2), Farbe(201, 201, 201));
    }
}

TEST_F(IconTest, CellsCutExactlyFromTheGrid)
{
    auto c = NeueCanvas(32, 28);
    ClassStdIcon ico(c.get(), nullptr, 3, -1);
    // the cell lands on (3, 2) to (28, 25); the inner ring covers its rows 2
    // and 25, nothing else of it
    EXPECT_EQ(Pixel(c->backdrop(), 3, 3), Zelle(3, 0));
    EXPECT_EQ(Pixel(c->backdrop(), 28, 24), Zelle(3, 0));
    EXPECT_EQ(Pixel(c->backdrop(), 28, 25), Farbe(201, 201, 201));
    EXPECT_EQ(Pixel(c->backdrop(), 29, 14), Farbe(201, 201, 201)); // ring over the next column
}

TEST_F(IconTest, ValueMarkAndDisabledState)
{
    auto c = NeueCanvas(30, 28);
    ClassStdIcon ico(c.get(), nullptr, 4, 9);
    EXPECT_EQ(Pixel(c->backdrop(), 16, 14), Zelle(4, 0));
    ico.setValue(true);
    EXPECT_EQ(Pixel(c->backdrop(), 16, 14), Zelle(9, 0));
    ico.setMark(1);
    EXPECT_EQ(Pixel(c->backdrop(), 1, 14), Farbe(64, 224, 208));
    ico.setMouseOver(true);
    EXPECT_EQ(Pixel(c->backdrop(), 0, 14), Farbe(255, 0, 255));

    // the same value again does not repaint
    const qint64 vorher = c->backdrop().cacheKey();
    ico.setValue(true);
    ico.setMark(1);
    EXPECT_EQ(c->backdrop().cacheKey(), vorher);

    ico.setEnabled(false);
    EXPECT_FALSE(c->isEnabled());
    EXPECT_EQ(Pixel(c->backdrop(), 16, 14), Zelle(4, 1)); // greyed row of icon 1
    EXPECT_EQ(Pixel(c->backdrop(), 0, 14), Farbe(85, 85, 85));
    EXPECT_EQ(Pixel(c->backdrop(), 1, 14), Farbe(224, 224, 224));
    ico.setMouseOver(true);
    EXPECT_EQ(Pixel(c->backdrop(), 0, 14), Farbe(85, 85, 85));

    ico.setEnabled(true);
    ico.NeuesIcon(7);
    EXPECT_EQ(ico.IcoNr1, 7);
    EXPECT_EQ(ico.IcoNr2, 9);
    EXPECT_EQ(Pixel(c->backdrop(), 16, 14), Zelle(9, 0)); // still switched on
}

TEST_F(IconTest, RoutedIconLightsUpAndActsOnRelease)
{
    auto c = NeueCanvas(30, 28);
    ClassStdIcon ico(c.get(), nullptr, 1, 2);
    ModClass::IconVerdrahten(ico, [&] { ico.setValue(!ico.Value()); });
    Betreten(*c, true);
    EXPECT_EQ(Pixel(c->backdrop(), 0, 14), Farbe(255, 0, 255));
    Maus(*c, QEvent::MouseButtonPress, 5, 5, Qt::LeftButton, Qt::LeftButton);
    Maus(*c, QEvent::MouseButtonRelease, 5, 5, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(ico.Value());
    EXPECT_EQ(Pixel(c->backdrop(), 16, 14), Zelle(2, 0));
}

TEST_F(IconTest, ProgramPicturesAreTheDefaultSheets)
{
    ClassStdIcon::SheetsZuruecksetzen();
    EXPECT_EQ(&ClassStdIcon::SheetGross(), &ModBilder::IconsGross());
    EXPECT_EQ(&ClassStdIcon::SheetKlein(), &ModBilder::IconsKlein());
}

TEST_F(IconTest, MissingSheetDrawsFramesOnly)
{
    ClassStdIcon::SheetsSetzen(QImage(), QImage());
    auto c = NeueCanvas(30, 28);
    ClassStdIcon ico(c.get(), nullptr, 2, -1);
    ico.setValue(true);
    EXPECT_EQ(Pixel(c->backdrop(), 16, 14), Farbe(224, 224, 224));
    EXPECT_EQ(Pixel(c->backdrop(), 0, 14), Farbe(0, 0, 0));
}

// ---------------------------------------------------------------- slider

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        canvas = NeueCanvas(30, 200);
        s = std::make_unique<ClassSlider>(canvas.get());
        s->setMin(0);
        s->setMax(100);
        s->setValue(50);
    }
    QRgb Griff() const { return Pixel(canvas->backdrop(), 15, s->ValPix()); }
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<ClassSlider> s;
};

TEST_F(SliderTest, VerticalGeometryAndHandle)
{
    EXPECT_EQ(s->HorVert, 1);
    EXPECT_EQ(s->MinPix, 5);
    EXPECT_EQ(s->MaxPix, 195);
    EXPECT_EQ(s->ValPix(), 100);
    EXPECT_EQ(Griff(), Farbe(0, 128, 255));
    EXPECT_EQ(Pixel(canvas->backdrop(), 15 - 10, 100), Farbe(0, 128, 255));
    EXPECT_EQ(Pixel(canvas->backdrop(), 15 - 11, 100), Farbe(224, 224, 224));

    auto quer = NeueCanvas(200, 30);
    ClassSlider h(quer.get());
    EXPECT_EQ(h.HorVert, 0);
    EXPECT_EQ(h.MaxPix, 195);
}

TEST_F(SliderTest, PressAwayFromTheHandleIsNotTaken)
{
    s->MausMove(104);
    EXPECT_FALSE(s->MausOver);
    EXPECT_FALSE(s->MausDown(104));
    s->MausMove(150);
    EXPECT_EQ(s->Value(), 50);
}

TEST_F(SliderTest, DragClampsAtBothEnds)
{
    s->MausMove(103);
    EXPECT_TRUE(s->MausOver);
    EXPECT_EQ(Griff(), Farbe(255, 0, 255));
    ASSERT_TRUE(s->MausDown(103));
    s->MausMove(400);
    EXPECT_EQ(s->Value(), 100);
    s->MausMove(194);
    EXPECT_EQ(s->Value(), 99);
    EXPECT_EQ(s->ValPix(), 100); // not updated while dragging
    s->MausMove(-50);
    EXPECT_EQ(s->Value(), 0);
    s->MausUp();
    EXPECT_FALSE(s->MausOver);
    EXPECT_FALSE(s->MausIstDown());
    EXPECT_EQ(s->ValPix(), 5);
    EXPECT_EQ(Griff(), Farbe(0, 128, 255));
}

TEST_F(SliderTest, ValueClampedAndDisabledStillDraggable)
{
    s->setValue(150);
    EXPECT_EQ(s->Value(), 100);
    s->setValue(-3);
    EXPECT_EQ(s->Value(), 0);
    s->setValue(50);
    s->setEnabled(false);
    EXPECT_EQ(Griff(), Farbe(128, 128, 128));
    EXPECT_TRUE(canvas->isEnabled());
    s->MausMove(100);
    EXPECT_TRUE(s->MausDown(100));
    s->MausMove(5);
    EXPECT_EQ(s->Value(), 0);
}

TEST_F(SliderTest, RoutedSliderFollowsThePointer)
{
    std::vector<int32_t> gezogen;
    int32_t losgelassen = -1;
    ModClass::SliderVerdrahten(*s, [&](int32_t v) { gezogen.push_back(v); }, [&](int32_t v) { losgelassen = v; });
    Maus(*canvas, QEvent::MouseButtonPress, 15, 150, Qt::LeftButton, Qt::LeftButton); // away from the handle
    Maus(*canvas, QEvent::MouseMove, 15, 160, Qt::NoButton, Qt::LeftButton);
    Maus(*canvas, QEvent::MouseButtonRelease, 15, 160, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(gezogen.empty());
    EXPECT_EQ(losgelassen, -1);

    Maus(*canvas, QEvent::MouseMove, 40, 101, Qt::NoButton, Qt::NoButton); // x is not along the slider
    Maus(*canvas, QEvent::MouseButtonPress, 40, 101, Qt::LeftButton, Qt::LeftButton);
    Maus(*canvas, QEvent::MouseMove, 15, 43, Qt::NoButton, Qt::LeftButton);
    Maus(*canvas, QEvent::MouseButtonRelease, 15, 43, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(gezogen, std::vector<int32_t>{20});
    EXPECT_EQ(losgelassen, 20);
    EXPECT_EQ(s->ValPix(), 43);
}

TEST_F(SliderTest, EqualMinAndMaxDoNotDivideByZero)
{
    s->setMin(7);
    s->setMax(7);
    s->setValue(9);
    EXPECT_EQ(s->Value(), 7);
    EXPECT_EQ(s->ValPix(), 5);
}

}
