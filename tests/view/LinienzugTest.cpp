// Polylines drawn by the view leave out segments of no length whose pixel is
// drawn anyway; the picture must stay exactly that of drawing every segment.
#include "ViewHilfe.h"
#include "UmrissProjekt.h"

#include "model/ClassVector.h"

#include <QPoint>
#include <cmath>
#include <random>
#include <vector>

using namespace ViewTest;

namespace {

using ModClass::ClassZeich;

// Draws the polyline on a fresh transparent picture of 300 x 200 pixels,
// with every segment through GraphLinie, or through GraphLinienzug.
QImage Malen(const std::vector<QPoint>& p, const QPen& stift, bool einzeln)
{
    QImage bild = Bild(300, 200);
    QPainter g(&bild);
    g.setPen(stift);
    ModDiverses::Graph = &g;
    if (einzeln) {
        for (size_t i = 1; i < p.size(); ++i)
            ClassZeich::GraphLinie(p[i - 1].x(), p[i - 1].y(), p[i].x(), p[i].y());
    } else {
        ClassZeich::GraphLinienzug(p.data(), p.size());
    }
    ModDiverses::Graph = nullptr;
    return bild;
}

struct Zug {
    const char* name;
    int schritt;     // largest step between points, pixels
    int wiederholt;  // one point in this many repeated (0 none)
    QColor farbe;
    int breite;
};

}

TEST(Linienzug, SamePictureAsEverySegmentDrawnOnItsOwn)
{
    const Zug faelle[] = {
        {"sub-pixel steps, opaque", 2, 2, QColor(20, 120, 220), 1},
        {"short steps with turns, opaque", 5, 3, QColor(0, 0, 0), 1},
        {"long lines leaving the picture, opaque", 500, 2, QColor(200, 10, 10), 1},
        {"short steps, half transparent", 2, 2, QColor(20, 120, 220, 128), 1},
        {"short steps, two pixels wide", 3, 2, QColor(0, 90, 0), 2},
    };
    std::mt19937 zufall(18);
    for (const Zug& f : faelle) {
        QPen stift(f.farbe);
        ClassZeich::GraphPenSize(stift, f.breite);
        for (int versuch = 0; versuch < 300; ++versuch) {
            std::vector<QPoint> p;
            QPoint q(int(zufall() % 320) - 10, int(zufall() % 220) - 10);
            const int n = 2 + int(zufall() % 60);
            for (int i = 0; i < n; ++i) {
                p.push_back(q);
                if (f.wiederholt > 0 && zufall() % unsigned(f.wiederholt) == 0)
                    p.push_back(q);
                q += QPoint(int(zufall() % unsigned(2 * f.schritt + 1)) - f.schritt,
                            int(zufall() % unsigned(2 * f.schritt + 1)) - f.schritt);
            }
            ASSERT_EQ(Malen(p, stift, false), Malen(p, stift, true)) << f.name << ", case " << versuch;
        }
    }
}

TEST(Linienzug, SegmentsOfNoLengthAloneStillShowTheirPixel)
{
    QPen stift(QColor(0, 0, 0));
    ClassZeich::GraphPenSize(stift, 1);
    // A polyline that never moves, and one whose end pixel only a segment of
    // no length draws (a line leaves out its end to the lower right).
    for (const std::vector<QPoint>& p : {std::vector<QPoint>{{50, 50}, {50, 50}, {50, 50}},
                                         std::vector<QPoint>{{10, 10}, {20, 10}, {20, 10}}}) {
        const QImage b = Malen(p, stift, false);
        EXPECT_EQ(b, Malen(p, stift, true));
        EXPECT_EQ(b.pixelColor(p.back()), QColor(0, 0, 0));
    }
}

namespace {

class LinienzugProjekt : public ViewFixture {
protected:
    // The edit view's redraw of the whole project into 1600 x 1000 pixels.
    QImage Neuzeichnen(bool einzeln)
    {
        ClassZeich::LinienzugVoll = einzeln;
        Z().CDimFenster->Links = -50000;
        Z().CDimFenster->Rechts = 1050000;
        Z().CDimFenster->Unten = -50000;
        Z().CDimFenster->Oben = 650000;
        ModZeich::ZeichPar = {};
        ModZeich::ZeichPar.ModusProjekt = true;
        ModZeich::ZeichPar.ZeigeFrsBahn = true;
        Z().Z_Starten(1600, 1000);
        ClassZeich::GraphFarbe(QColor(0, 0, 0));
        ClassZeich::GraphPenSize(1);
        Z().Z_Rechteck(0, 0, 1000000, 600000);
        ModZeich::AnzeigenGruppen();
        ModZeich::AnzeigenHilfLin();
        Z().Z_Fertig();
        ClassZeich::LinienzugVoll = false;
        return Z().PicZeich;
    }
    // The benchmark's project: 1000 outlines of `segmente` segments over a
    // 1000 x 600 mm sheet, tools 1 to 10; with `bahn` their tool paths too.
    void Fuellen(int segmente, bool bahn)
    {
        for (int t = 1; t <= 10; ++t) {
            auto& w = *ModContCls::ClsWkz[size_t(t)];
            w.SetWkzTyp(1);
            w.Radius = 500 + 150 * t;
            w.VorgTiefe = 3000;
            w.VorgEckeAbrunden = t % 2 == 0 ? 1000 : 0;
        }
        for (int i = 0; i < 1000; ++i) {
            auto p = Prj().AddPfad();
            UmrissAnfuegen(*p, i, segmente);
            p->PfadTyp = 1;
            p->SetWkzNr(1 + i % 10);
            p->WkzFrsPos = (i % 3) - 1;
            p->GrpNr = 0;
            if (bahn) {
                p->BerechneFrsBahn();
            } else {
                p->MinMaxKonturErmitteln();
                p->CDimFrsBahn = std::make_shared<ModClass::ClassMinMax>(*p->CDimKontur);
            }
        }
        Prj().SetGroesseX(1000000);
        Prj().SetGroesseY(600000);
        for (const auto& g : Prj().ClsGrp)
            g->MinMaxErmitteln();
    }
};

}

TEST_F(LinienzugProjekt, BenchmarkProjectOf100kSegmentsWithToolPathsDrawsTheSamePixels)
{
    Fuellen(100, true);
    const QImage neu = Neuzeichnen(false);
    const QImage alt = Neuzeichnen(true);
    EXPECT_EQ(neu, alt);
    EXPECT_GT(Anzahl(neu, QColor(0, 0, 0)), 0) << "the sheet's outline is drawn";
}

TEST_F(LinienzugProjekt, BenchmarkProjectOf1MSegmentsDrawsTheSamePixels)
{
    Fuellen(1000, false);
    EXPECT_EQ(Neuzeichnen(false), Neuzeichnen(true));
}
