// Drawing collected by a Sammlung and drawn in bands of rows on several cores
// must give the picture of drawing everything at once, in the same order,
// and that of the painter drawing every segment.
#include "ViewHilfe.h"

#include "model/ClassBogen.h"
#include "model/ClassLinie.h"
#include "model/ClassVector.h"
#include "view/ClassZeich_Stapel.h"

#include <QPoint>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <vector>

using namespace ViewTest;

namespace {

using ModClass::ClassBogen;
using ModClass::ClassLinie;
using ModClass::ClassZeich;
using ModClass::LinienListe;

// What one case draws: the data, kept alive for the whole drawing, and the
// steps that draw it in order.
struct Zeichnung {
    std::vector<LinienListe> listen;
    std::vector<std::vector<ClassBogen>> boegen;
    std::vector<std::vector<std::shared_ptr<ModClass::ClassVector>>> vektoren;
    std::vector<std::vector<QPoint>> zuege;
    std::vector<std::function<void(ClassZeich&)>> schritte;
};

// A micrometre coordinate for a view of `seite` pixels at 10 micrometres a
// pixel: mostly on the picture, some near or far beyond its edges.
int32_t Koordinate(std::mt19937& z, int seite)
{
    switch (z() % 5) {
    case 0:
        return int32_t(z() % unsigned(seite * 10 + 400)) - 200;
    case 1:
        return int32_t(z() % 2000000) - 1000000;
    default:
        return int32_t(z() % unsigned(seite * 10));
    }
}

ModDiverses::PosStruct Schritt(std::mt19937& z, const ModDiverses::PosStruct& p, int32_t weit)
{
    return {p.x + int32_t(z() % unsigned(2 * weit + 1)) - weit, p.y + int32_t(z() % unsigned(2 * weit + 1)) - weit};
}

// A list of lines, each followed by an arc about its end now and then, as a
// tool path's: steps of up to `weit` micrometres from a start anywhere.
LinienListe Liste(std::mt19937& z, int w, int h, int32_t weit)
{
    LinienListe l;
    ModDiverses::PosStruct p{Koordinate(z, w), Koordinate(z, h)};
    const int n = 1 + int(z() % 30);
    for (int i = 0; i < n; ++i) {
        ClassLinie linie;
        linie.A = p;
        linie.E = Schritt(z, p, weit);
        p = linie.E;
        if (z() % 2) {
            ClassBogen b;
            b.Setzen(p.x, p.y, 1 + int32_t(z() % 200), float(z() % 628) / 100.0f, float(z() % 628) / 100.0f);
            linie.Bog = uint32_t(l.Boegen.size());
            l.Boegen.push_back(b);
            p = b.Pos.back();
        }
        l.push_back(linie);
    }
    return l;
}

QColor Farbe(std::mt19937& z)
{
    return QColor(int(z() % 256), int(z() % 256), int(z() % 256));
}

// `anzahl` steps of every kind the view draws, in random colours, with now
// and then a step that the painter draws itself (a thicker pen, a line
// through GraphLinie, a filled square) between the collected ones.
Zeichnung Zufaellig(std::mt19937& z, int w, int h, int anzahl)
{
    Zeichnung d;
    // Reserved, so that the steps can refer to the data by address.
    d.listen.reserve(size_t(anzahl));
    d.boegen.reserve(size_t(anzahl));
    d.vektoren.reserve(size_t(anzahl));
    d.zuege.reserve(size_t(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        const QColor c = Farbe(z);
        d.schritte.push_back([c](ClassZeich&) { ClassZeich::GraphFarbe(c); });
        switch (z() % 9) {
        case 0:
        case 1: {
            // Short steps, as a tool path's, or long lines across the bands.
            d.listen.push_back(Liste(z, w, h, z() % 3 ? 40 : 4000));
            const LinienListe* l = &d.listen.back();
            d.schritte.push_back([l](ClassZeich& zeich) { zeich.Z_Linien(*l); });
            break;
        }
        case 2: {
            d.boegen.push_back(Liste(z, w, h, 30).Boegen);
            const auto* b = &d.boegen.back();
            d.schritte.push_back([b](ClassZeich& zeich) { zeich.Z_Boegen(*b); });
            break;
        }
        case 3: {
            d.vektoren.emplace_back();
            ModDiverses::PosStruct p{Koordinate(z, w), Koordinate(z, h)};
            for (int k = 1 + int(z() % 40); k > 0; --k) {
                auto v = std::make_shared<ModClass::ClassVector>();
                v->X = p.x;
                v->Y = p.y;
                d.vektoren.back().push_back(v);
                p = Schritt(z, p, z() % 4 ? 60 : 3000);
            }
            const auto* v = &d.vektoren.back();
            d.schritte.push_back([v](ClassZeich& zeich) { zeich.Z_Vektorzug(*v); });
            break;
        }
        case 4: {
            d.zuege.emplace_back();
            QPoint q(int(z() % unsigned(w + 20)) - 10, int(z() % unsigned(h + 20)) - 10);
            for (int k = 2 + int(z() % 30); k > 0; --k) {
                d.zuege.back().push_back(q);
                q += QPoint(int(z() % 7) - 3, int(z() % 7) - 3);
            }
            const auto* p = &d.zuege.back();
            d.schritte.push_back([p](ClassZeich&) { ClassZeich::GraphLinienzug(p->data(), p->size()); });
            break;
        }
        case 5: {
            // Tool circles of a few pixels, also touching the edges.
            const int32_t x = Koordinate(z, w), y = Koordinate(z, h), r = 10 + int32_t(z() % 120);
            d.schritte.push_back([x, y, r](ClassZeich& zeich) { zeich.Z_KreisMM(x, y, r); });
            break;
        }
        case 6: {
            const int32_t x1 = Koordinate(z, w), y1 = Koordinate(z, h), x2 = Koordinate(z, w),
                          y2 = Koordinate(z, h);
            d.schritte.push_back([=](ClassZeich& zeich) { zeich.Z_LiniePos(x1, y1, x2, y2); });
            break;
        }
        case 7: {
            d.listen.push_back(Liste(z, w, h, 300));
            const LinienListe* l = &d.listen.back();
            d.schritte.push_back([l](ClassZeich& zeich) {
                ClassZeich::GraphPenSize(3);
                zeich.Z_Linien(*l);
                ClassZeich::GraphPenSize(1);
            });
            break;
        }
        default: {
            const int x = int(z() % unsigned(w)), y = int(z() % unsigned(h));
            d.schritte.push_back([x, y](ClassZeich&) { ClassZeich::GraphRechteckFill(x, y, 4, 3); });
            break;
        }
        }
    }
    return d;
}

enum class Art { Gesammelt, Sofort, Maler };

// The drawing on a w x h picture at 10 micrometres a pixel: collected,
// drawn at once, or every segment by the painter.
QImage Malen(const Zeichnung& d, int w, int h, Art art)
{
    // The arcs drawn by the painter take the program's current view.
    auto zeiger = std::make_shared<ClassZeich>();
    ModContCls::CZ = zeiger;
    ClassZeich& z = *zeiger;
    z.CDimFenster->Links = 0;
    z.CDimFenster->Rechts = w * 10;
    z.CDimFenster->Unten = 0;
    z.CDimFenster->Oben = h * 10;
    ClassZeich::LinienzugVoll = art == Art::Maler;
    z.Z_Starten(w, h);
    {
        std::optional<ClassZeich::Sammlung> sammlung;
        if (art == Art::Gesammelt)
            sammlung.emplace();
        for (const auto& s : d.schritte)
            s(z);
    }
    z.Z_Fertig();
    ClassZeich::LinienzugVoll = false;
    ModContCls::CZ.reset();
    return z.PicZeich;
}

}

// Many steps on small pictures, so that every band is crossed by lines,
// ends are clipped at every edge and colours cover each other at the bands'
// borders; few steps, which are drawn without sharing out; pictures of fewer
// rows than cores.
TEST(Sammlung, CollectedDrawingIsThePictureOfDrawingAtOnce)
{
    struct Fall {
        const char* name;
        int w, h, schritte, versuche;
    };
    const Fall faelle[] = {
        {"many steps", 240, 160, 600, 12},
        {"few steps", 240, 160, 20, 40},
        {"three rows", 300, 3, 300, 8},
        {"one column", 1, 200, 300, 8},
    };
    std::mt19937 zufall(2026);
    for (const Fall& f : faelle) {
        for (int v = 0; v < f.versuche; ++v) {
            const Zeichnung d = Zufaellig(zufall, f.w, f.h, f.schritte);
            const QImage gesammelt = Malen(d, f.w, f.h, Art::Gesammelt);
            ASSERT_EQ(gesammelt, Malen(d, f.w, f.h, Art::Sofort)) << f.name << ", case " << v;
            ASSERT_EQ(gesammelt, Malen(d, f.w, f.h, Art::Maler)) << f.name << ", case " << v;
        }
    }
}

namespace {

// A line across the view of Ansicht at height y (micrometres): row y / 10.
LinienListe Waagrecht(int32_t y)
{
    LinienListe waagrecht;
    ClassLinie l;
    l.A = {0, y};
    l.E = {2000, y};
    waagrecht.push_back(l);
    return waagrecht;
}

// A picture of 200 x 100 pixels at 10 micrometres a pixel.
void Ansicht(ClassZeich& z)
{
    z.CDimFenster->Rechts = 2000;
    z.CDimFenster->Oben = 1000;
    z.Z_Starten(200, 100);
}

}

// What is collected is drawn before the painter draws anything else, and
// only what the Sammlung ends with is drawn when it ends.
TEST(Sammlung, OtherDrawingComesAfterWhatWasCollectedBeforeIt)
{
    const LinienListe waagrecht = Waagrecht(500);
    ClassZeich z;
    Ansicht(z);
    const QColor hinten = z.PicZeich.pixelColor(100, 50);
    const QColor rot(255, 0, 0), blau(0, 0, 255), gruen(0, 160, 0);
    {
        const ClassZeich::Sammlung sammlung;
        ClassZeich::GraphFarbe(rot);
        z.Z_Linien(waagrecht);
        // Collected, not yet drawn.
        EXPECT_EQ(z.PicZeich.pixelColor(100, 50), hinten);
        // The painter's line over it comes after it.
        ClassZeich::GraphFarbe(blau);
        ClassZeich::GraphLinie(50, 50, 60, 50);
        EXPECT_EQ(z.PicZeich.pixelColor(100, 50), rot);
        EXPECT_EQ(z.PicZeich.pixelColor(55, 50), blau);
        ClassZeich::GraphFarbe(gruen);
        z.Z_Linien(waagrecht);
    }
    EXPECT_EQ(z.PicZeich.pixelColor(55, 50), gruen);
    z.Z_Fertig();
}

// The redraw's conversion of micrometres to pixels multiplies where the view
// divides; every point must still get the view's pixel, above all those
// whose quotient is a whole number or lies within a hair of one.
TEST(Sammlung, RedrawConversionGivesTheViewsPixelsAtEveryEdge)
{
    struct Fall {
        float mmProPix;
        int32_t ofsLinks, ofsOben;
    };
    const Fall faelle[] = {
        {1.0f, 0, 0},
        {1620.0f, -60000, 1560000},
        {1012.5f, -3, 7},
        {0.01f, 123456, -98765},
        {3.3333333f, -1000000, 1000000},
        {997.1234f, 2000000000, -2000000000},
        {1.0e6f, 0, 0},
        // 49 * (1 / 49) is a hair below 1 in double precision.
        {49.0f, 0, 0},
        {49.0f, -4900, 98},
    };
    std::mt19937 zufall(77);
    for (const Fall& f : faelle) {
        ClassZeich z;
        z.mmProPix = f.mmProPix;
        z.ZoomOfsLinks = f.ofsLinks;
        z.ZoomOfsOben = f.ofsOben;
        const ModClass::PixUmrechner pix(ModClass::PixSicht::Von(z));
        const double s = double(f.mmProPix);
        for (int i = 0; i < 20000; ++i) {
            // Points at and next to the edges of pixels, and anywhere.
            const double kante = double(int32_t(zufall() % 4001) - 2000) * s;
            const int64_t nah = int64_t(std::llround(kante)) + int32_t(zufall() % 5) - 2;
            const int64_t x = i % 3 ? int64_t(f.ofsLinks) + nah : int64_t(int32_t(zufall()));
            const int64_t y = i % 3 ? int64_t(f.ofsOben) - nah : int64_t(int32_t(zufall()));
            if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX)
                continue;
            ASSERT_EQ(pix.X(int32_t(x)), z.mm2PixX(int32_t(x))) << f.mmProPix << " at x " << x;
            ASSERT_EQ(pix.Y(int32_t(y)), z.mm2PixY(int32_t(y))) << f.mmProPix << " at y " << y;
        }
    }
}

namespace {

// Draws a list of its own, which is gone when it returns, long before the
// Sammlung that is collecting ends.
[[gnu::noinline]] void LokaleListeZeichnen(ClassZeich& z, int32_t y)
{
    const LinienListe lokal = Waagrecht(y);
    z.Z_Linien(lokal);
}

// Overwrites the stack where the frame of the function above lay.
[[gnu::noinline]] void StapelUeberschreiben()
{
    volatile unsigned char muell[8192];
    for (auto& b : muell)
        b = 0xA5;
}

}

// A list that a function called inside the Sammlung's scope makes for
// itself is freed before the collected drawing is drawn: it is drawn at
// once, in its place among the collected commands, and not read later.
TEST(Sammlung, AListThatEndsBeforeTheSammlungIsDrawnAtOnce)
{
    const LinienListe modell = Waagrecht(300);
    ClassZeich z;
    Ansicht(z);
    const QColor rot(255, 0, 0), blau(0, 0, 255);
    {
        const ClassZeich::Sammlung sammlung;
        ClassZeich::GraphFarbe(blau);
        z.Z_Linien(modell);
        ClassZeich::GraphFarbe(rot);
        LokaleListeZeichnen(z, 500);
        StapelUeberschreiben();
        // The list that outlives the Sammlung came first and is drawn first;
        // the local one is drawn already.
        EXPECT_EQ(z.PicZeich.pixelColor(100, 70), blau);
        EXPECT_EQ(z.PicZeich.pixelColor(100, 50), rot);
    }
    EXPECT_EQ(z.PicZeich.pixelColor(100, 50), rot);
    EXPECT_EQ(z.PicZeich.pixelColor(100, 70), blau);
    z.Z_Fertig();
}

// A list changed between collecting and drawing it would be drawn as it is
// then, not as it was asked for: a rule the tests check.
TEST(Sammlung, AListChangedBeforeItIsDrawnBreaksTheRule)
{
    EXPECT_DEATH(
        {
            LinienListe modell = Waagrecht(300);
            ClassZeich z;
            Ansicht(z);
            {
                const ClassZeich::Sammlung sammlung;
                z.Z_Linien(modell);
                modell.push_back(modell.front());
            }
        },
        "rule broken.*list changed between collecting and drawing it");
}

