// The contour page's drawing tools driven by mouse events on the edit canvas:
// milling position and start (mode 12), perforation (13), flush ends (18).
#include "KonturUmgebung.h"

#include "model/ClassGruppe.h"

#include <QColor>
#include <QRect>

using namespace KonturTest;
using PfadTest::Punkte;

namespace {

const QColor Schwarz(0, 0, 0);
const QColor Grau(128, 128, 128);

int Anzahl(const QImage& bild, const QColor& farbe, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (bild.valid(x, y) && bild.pixelColor(x, y) == farbe)
                ++n;
    return n;
}

class Werkzeug : public KonturFixture {
protected:
    void SetUp() override
    {
        KonturFixture::SetUp();
        ModDiverses::PrjGeandert = false;
    }
    // A closed triangle, counter-clockwise, on the contour.
    std::shared_ptr<ModClass::ClassPfad> Dreieck()
    {
        return Aktuell(1, {{20000, 20000}, {60000, 20000}, {60000, 60000}, {20000, 20000}}, 1);
    }
    // An open straight run along +x.
    std::shared_ptr<ModClass::ClassPfad> Gerade()
    {
        return Aktuell(1, {{20000, 50000}, {50000, 50000}, {80000, 50000}}, 0);
    }
};

// ---- milling position: tool side ----

TEST_F(Werkzeug, ToolSideFollowsTheProbePointsOnTheBisector)
{
    auto p = Gerade();
    ModDiverses::ZeichFkt = 12;
    const QPoint v = Pix(50000, 50000);
    struct Fall {
        QPoint maus;
        int32_t seite;
        QPoint kreisOben; // the top pixel of the cutter circle (radius 6 px)
    };
    // Left of the direction of travel (+x) is up on the screen.
    const Fall faelle[] = {
        {v + QPoint(0, -5), -1, v + QPoint(0, -12)}, // nearer the left probe point
        {v + QPoint(0, 5), 1, v + QPoint(0, 0)},     // nearer the right one
        {v + QPoint(0, -2), 0, v + QPoint(0, -6)},   // nearer the vertex
        {v, 0, v + QPoint(0, -6)},                   // on the vertex
        {v + QPoint(0, -3), 0, v + QPoint(0, -6)},   // 3 px: a tie chooses the vertex
    };
    for (const auto& f : faelle) {
        mZ->FrsPos = 99;
        const QImage bild = Schweben(f.maus);
        EXPECT_EQ(mZ->VecNr, 1);
        EXPECT_EQ(mZ->FrsPos, f.seite) << f.maus.y() - v.y();
        EXPECT_EQ(bild.pixelColor(f.kreisOben), Schwarz) << f.maus.y() - v.y();
    }
    // A click applies the side shown and reports row 8.
    Klicken(v + QPoint(0, -5));
    EXPECT_EQ(p->WkzFrsPos, -1);
    EXPECT_EQ(mMeldungen, (std::vector<Meldung>{{8, 0, -1}}));
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(S().Werkzeuge.FrsPos_Fkt, 0);
    // The same side again reports equal values.
    Klicken(v + QPoint(0, -5));
    EXPECT_EQ(mMeldungen.back(), (Meldung{8, -1, -1}));
}

TEST_F(Werkzeug, LastVertexOfAnOpenPathTakesTheSideSquareToItsSegment)
{
    auto p = Gerade();
    ModDiverses::ZeichFkt = 12;
    const QPoint v = Pix(80000, 50000);
    Schweben(v + QPoint(0, 5));
    EXPECT_EQ(mZ->VecNr, 2);
    EXPECT_EQ(mZ->FrsPos, 1);
    Druecken(v + QPoint(0, 5));
    // The press took the path and withdrew the offer of the change button.
    EXPECT_FALSE(S().ButAendern->Enabled());
    EXPECT_EQ(S().Werkzeuge.FrsPos_Fkt, 3);
    Loslassen(v + QPoint(0, 5));
    EXPECT_EQ(p->WkzFrsPos, 1);
    EXPECT_EQ(mMeldungen, (std::vector<Meldung>{{8, 0, 1}}));
}

TEST_F(Werkzeug, PressTakesTheSnappedPathAsCurrent)
{
    auto a = Gerade();
    auto b = Dreieck();
    ModContCls::CAktPfad = b;
    S().ButAendern->setEnabled(true);
    ModDiverses::ZeichFkt = 12;
    Schweben(Pix(50000, 50000));
    Druecken(Pix(50000, 50000));
    EXPECT_EQ(ModContCls::CAktPfad, a);
    EXPECT_FALSE(S().ButAendern->Enabled());
    EXPECT_EQ(S().Werkzeuge.Alt, 0);
}

// A plate, counter-clockwise, and an engraving line 12 mm inside its long
// bottom edge: a click 1 mm beside an edge sets the side of the path that
// edge belongs to, though the line's vertices lie nearer than the plate's
// corners; the other path keeps its side.
TEST_F(Werkzeug, AClickSetsTheSideOfThePathWhoseEdgeIsNearest)
{
    auto platte = Aktuell(1, {{10000, 20000}, {90000, 20000}, {90000, 70000}, {10000, 70000}, {10000, 20000}}, 1);
    auto linie = Aktuell(2, {{30000, 32000}, {40000, 32000}, {50000, 32000}, {60000, 32000}, {70000, 32000}}, 0);
    ModDiverses::ZeichFkt = 12;
    struct Fall {
        const char* name;
        Punkt maus;
        std::shared_ptr<ModClass::ClassPfad> pfad;
        int32_t seite;
    };
    const Fall faelle[] = {
        {"below the middle of the plate's long edge: outside", {50000, 19000}, platte, 1},
        {"above it: inside", {50000, 21000}, platte, -1},
        {"right of the plate's short edge: outside", {91000, 45000}, platte, 1},
        {"above the engraving line: its left", {45000, 33000}, linie, -1},
        {"below it: its right", {55000, 31000}, linie, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const auto& p : {platte, linie}) {
            p->WkzFrsPos = 0;
            p->BerechneFrsBahn();
        }
        Schweben(Pix(f.maus.x, f.maus.y));
        EXPECT_EQ(mZ->CPfad, f.pfad) << "the path offered";
        EXPECT_EQ(mZ->FrsPos, f.seite) << "the side shown";
        Druecken(Pix(f.maus.x, f.maus.y));
        Loslassen(Pix(f.maus.x, f.maus.y));
        EXPECT_EQ(f.pfad->WkzFrsPos, f.seite);
        const auto& andere = f.pfad == platte ? linie : platte;
        EXPECT_EQ(andere->WkzFrsPos, 0);
    }
}

// ---- milling position: reversal and start move ----

TEST_F(Werkzeug, ClickOnTheFirstVertexOfAClosedPathReversesIt)
{
    auto p = Dreieck();
    p->WkzFrsPos = 1;
    const int32_t richtung = p->FrsRichtung;
    ModDiverses::ZeichFkt = 12;
    Klicken(Pix(20000, 20000));
    EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{20000, 20000}, {60000, 60000}, {60000, 20000}, {20000, 20000}}));
    EXPECT_EQ(p->WkzFrsPos, -1);
    EXPECT_EQ(p->FrsRichtung, -richtung);
    EXPECT_TRUE(mMeldungen.empty());
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

TEST_F(Werkzeug, OpenPathIsReversedWhereverTheDragEnds)
{
    auto p = Gerade();
    ModDiverses::ZeichFkt = 12;
    Schweben(Pix(20000, 50000));
    Druecken(Pix(20000, 50000));
    EXPECT_EQ(S().Werkzeuge.FrsPos_Fkt, 1);
    // The drag line runs from the nearer end.
    Ziehen(Pix(75000, 50000));
    EXPECT_EQ(mZ->VecNr, 2);
    Loslassen(Pix(75000, 50000));
    EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{80000, 50000}, {50000, 50000}, {20000, 50000}}));
    EXPECT_TRUE(mMeldungen.empty());
}

TEST_F(Werkzeug, DraggingTheStartOfAClosedPathOntoAVertexMakesItTheStart)
{
    auto p = Dreieck();
    p->WkzFrsPos = 1;
    ModDiverses::ZeichFkt = 12;
    Schweben(Pix(20000, 20000));
    Druecken(Pix(20000, 20000));
    EXPECT_EQ(S().Werkzeuge.FrsPos_Fkt, 2);
    const QImage bild = Ziehen(Pix(59000, 59000));
    EXPECT_EQ(S().Werkzeuge.FrsPos_Fkt, 4);
    EXPECT_EQ(mZ->VecNr, 2);
    // The drag line from the vertex snapped to the mouse.
    EXPECT_GT(Anzahl(bild, Schwarz, QRect(Pix(59500, 59500), QSize(1, 1)).adjusted(-1, -1, 1, 1)), 0);
    Loslassen(Pix(59000, 59000));
    EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{60000, 60000}, {20000, 20000}, {60000, 20000}, {60000, 60000}}));
    EXPECT_EQ(p->WkzFrsPos, 1);
    EXPECT_TRUE(mMeldungen.empty());
}

TEST_F(Werkzeug, DragAwayAndBackOntoTheStartLeavesTheClosedPath)
{
    auto p = Dreieck();
    const auto vorher = Punkte(*p);
    ModDiverses::ZeichFkt = 12;
    Schweben(Pix(20000, 20000));
    Druecken(Pix(20000, 20000));
    Ziehen(Pix(59000, 21000));
    EXPECT_EQ(S().Werkzeuge.FrsPos_Fkt, 4);
    Ziehen(Pix(20000, 20000));
    EXPECT_EQ(mZ->VecNr, 0);
    Loslassen(Pix(20000, 20000));
    EXPECT_EQ(Punkte(*p), vorher);
}

TEST_F(Werkzeug, PressOnNothingDrawsNoLineAndTheReleaseStillRecomputes)
{
    // Only a circle in the group: nothing can be snapped.
    auto kreis = Aktuell(1, {{50000, 50000}}, 2);
    auto p = Dreieck();
    const auto vorher = Punkte(*p);
    kreis->GrpNr = 0;
    ModContCls::CAktPfad = p;
    p->GrpNr = 1;
    ModDiverses::ZeichFkt = 12;
    Schweben(Pix(30000, 30000));
    EXPECT_EQ(mZ->PfadNr, -1);
    Druecken(Pix(30000, 30000));
    EXPECT_EQ(S().Werkzeuge.FrsPos_Fkt, 0);
    const QImage bild = Ziehen(Pix(60000, 60000));
    ModDiverses::ZeichFkt = 0;
    EXPECT_EQ(bild, Malen()) << "the tool drew nothing";
    ModDiverses::ZeichFkt = 12;
    Loslassen(Pix(60000, 60000));
    EXPECT_EQ(Punkte(*p), vorher);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_TRUE(mMeldungen.empty());
}

TEST_F(Werkzeug, GuitarNeckPathsAreLeftAlone)
{
    auto andere = Gerade();
    auto p = Dreieck();
    p->IstSpezFkt = 3; // a guitar neck: snapped, but not edited
    ModContCls::CAktPfad = andere;
    S().ButAendern->setEnabled(true);
    ModDiverses::ZeichFkt = 12;
    Schweben(Pix(60000, 60000));
    ASSERT_EQ(mZ->CPfad, p);
    Druecken(Pix(60000, 60000));
    EXPECT_EQ(ModContCls::CAktPfad, andere);
    EXPECT_TRUE(S().ButAendern->Enabled());
    EXPECT_EQ(S().Werkzeuge.FrsPos_Fkt, 0);
}

TEST_F(Werkzeug, EnteringTheCanvasResetsThePress)
{
    Gerade();
    ModDiverses::ZeichFkt = 12;
    Schweben(Pix(50000, 50000));
    Druecken(Pix(50000, 50000));
    ASSERT_EQ(S().Werkzeuge.FrsPos_Fkt, 3);
    Betreten();
    EXPECT_EQ(S().Werkzeuge.FrsPos_Fkt, 0);
}

TEST_F(Werkzeug, DirectionArrowAtTheFirstVertex)
{
    Dreieck();
    const QRect umVertex(Pix(20000, 20000) - QPoint(16, 16), QSize(33, 33));
    ModDiverses::ZeichFkt = 0;
    Schweben(Pix(20000, 20000));
    const int ohne = Anzahl(Malen(), Grau, umVertex);
    ModDiverses::ZeichFkt = 12;
    const QImage bild = Schweben(Pix(20000, 20000));
    EXPECT_EQ(mZ->VecNr, 0);
    // Grey, from the start point back along the closing segment (up and
    // to the right on the screen).
    EXPECT_GT(Anzahl(bild, Grau, umVertex), ohne + 10);
    EXPECT_EQ(bild.pixelColor(Pix(20000, 20000) + QPoint(5, -5)), Grau);
    // A circle has none and cannot be snapped.
    auto kreis = Aktuell(1, {{80000, 80000}}, 2);
    Schweben(Pix(80000, 80000));
    EXPECT_NE(mZ->CPfad, kreis);
}

// ---- perforation ----

TEST_F(Werkzeug, PerforationClicksToggleAndTheFirstVertexClears)
{
    auto p = Aktuell(1, {{10000, 10000}, {30000, 10000}, {50000, 10000}, {70000, 10000}}, 0);
    ModDiverses::ZeichFkt = 13;
    Klicken(Pix(30000, 10000));
    Klicken(Pix(50000, 10000));
    EXPECT_EQ(Punkte(*p), (std::vector<Punkt>{{10000, 10000}, {30000, 10000, 1}, {50000, 10000, 1}, {70000, 10000}}));
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    Klicken(Pix(50000, 10000));
    EXPECT_EQ(p->CVec[2]->Perfor, 0);
    p->CVec[3]->Perfor = 5;
    Klicken(Pix(70000, 10000));
    EXPECT_EQ(p->CVec[3]->Perfor, 1);
    // Resting on the first vertex shows the marks it would clear.
    const QImage bild = Schweben(Pix(10000, 10000));
    EXPECT_EQ(Anzahl(bild, Grau, QRect(Pix(30000, 10000) - QPoint(3, 3), QSize(7, 7))), 49);
    EXPECT_EQ(Anzahl(bild, Grau, QRect(Pix(50000, 10000) - QPoint(3, 3), QSize(7, 7))), 0);
    Druecken(Pix(10000, 10000));
    Loslassen(Pix(10000, 10000));
    for (const auto& v : p->CVec)
        EXPECT_EQ(v->Perfor, 0);
    EXPECT_TRUE(mMeldungen.empty());
}

TEST_F(Werkzeug, PerforationClickMakesThePathCurrent)
{
    auto a = Aktuell(1, {{10000, 10000}, {30000, 10000}, {50000, 10000}}, 0);
    auto b = Aktuell(1, {{10000, 80000}, {30000, 80000}, {50000, 80000}}, 0);
    ModDiverses::ZeichFkt = 13;
    Klicken(Pix(30000, 10000));
    EXPECT_EQ(ModContCls::CAktPfad, a);
    EXPECT_EQ(a->CVec[1]->Perfor, 1);
    EXPECT_EQ(b->CVec[1]->Perfor, 0);
}

// ---- flush ends ----

TEST_F(Werkzeug, FlushClicksToggleThePathsOwnValue)
{
    auto a = Gerade();
    auto b = Aktuell(2, {{20000, 10000}, {80000, 10000}}, 0);
    Wkz(2).VorgBuendig = 1;
    a->mWkzBuendig = -1;
    b->mWkzBuendig = -1;
    ModContCls::CAktPfad = a;
    ModDiverses::ZeichFkt = 18;
    // Hovering shows the setting of the path nearest the mouse.
    Schweben(Pix(78000, 12000));
    EXPECT_EQ(mZ->CPfad, b);
    EXPECT_EQ(S().IcoBuendig[1]->Mark(), 1);
    EXPECT_EQ(S().IcoBuendig[0]->Mark(), 0);
    Schweben(Pix(21000, 50000));
    EXPECT_EQ(S().IcoBuendig[0]->Mark(), 1);

    Klicken(Pix(79000, 50000));
    EXPECT_EQ(a->mWkzBuendig, 1);
    EXPECT_EQ(S().IcoBuendig[1]->Mark(), 1);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    Klicken(Pix(79000, 50000));
    EXPECT_EQ(a->mWkzBuendig, 0) << "back to the value it had, as its own";
    // A tool preset of 1 becomes 0 at the first click.
    Klicken(Pix(21000, 10000));
    EXPECT_EQ(ModContCls::CAktPfad, b);
    EXPECT_EQ(b->mWkzBuendig, 0);
    EXPECT_TRUE(mMeldungen.empty());
    // Away from every open path of the group the current path's setting shows.
    a->GrpNr = 1;
    b->GrpNr = 1;
    a->mWkzBuendig = 1;
    ModContCls::CAktPfad = a;
    Schweben(Pix(21000, 10000));
    EXPECT_EQ(mZ->PfadNr, -1);
    EXPECT_EQ(S().IcoBuendig[1]->Mark(), 1);
    // A click there changes nothing.
    Druecken(Pix(21000, 10000));
    Loslassen(Pix(21000, 10000));
    EXPECT_EQ(a->mWkzBuendig, 1);
    EXPECT_EQ(b->mWkzBuendig, 0);
}

}
