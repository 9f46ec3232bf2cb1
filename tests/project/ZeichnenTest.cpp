// Placed copies and group drawing: placing project points on the sheet and
// what reaches the pixels of a view.
#include "PrjFixture.h"

#include "model/ClassLinie.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"

#include <QImage>
#include <QPainter>

using namespace PrjTest;
using ModClass::ClassNutzen;

class Zeichnen : public PrjFixture {
protected:
    void SetUp() override
    {
        PrjFixture::SetUp();
        // 100 micrometres per pixel; pixel (0, 0) at (0, 10000).
        auto z = std::make_shared<ModClass::ClassZeich>();
        z->mmProPix = 100.0f;
        z->ZoomOfsLinks = 0;
        z->ZoomOfsOben = 10000;
        z->CDimZoom->Links = 0;
        z->CDimZoom->Rechts = 10000;
        z->CDimZoom->Unten = 0;
        z->CDimZoom->Oben = 10000;
        ModContCls::CZ = z;
        mBild = QImage(100, 100, QImage::Format_RGB32);
        mBild.fill(Qt::white);
        mMaler = std::make_unique<QPainter>(&mBild);
        ModDiverses::Graph = mMaler.get();
        ModZeich::ZeichPar = ModZeich::ZeichParStruct{};
    }
    void TearDown() override
    {
        ModDiverses::Graph = nullptr;
        mMaler.reset();
        ModZeich::ZeichPar = ModZeich::ZeichParStruct{};
        PrjFixture::TearDown();
    }
    // Reading the picture ends the painter for a moment; its pen stays.
    template <class F>
    auto Lesen(F f)
    {
        const QPen pen = mMaler->pen();
        mMaler->end();
        auto r = f();
        mMaler->begin(&mBild);
        mMaler->setPen(pen);
        return r;
    }
    QColor Farbe(int x, int y)
    {
        return Lesen([&] { return mBild.pixelColor(x, y); });
    }
    int Anzahl(const QColor& c)
    {
        return Lesen([&] {
            int n = 0;
            for (int y = 0; y < mBild.height(); ++y)
                for (int x = 0; x < mBild.width(); ++x)
                    n += mBild.pixelColor(x, y) == c;
            return n;
        });
    }
    void Loeschen()
    {
        Lesen([&] {
            mBild.fill(Qt::white);
            return 0;
        });
    }
    QImage mBild;
    std::unique_ptr<QPainter> mMaler;
};

TEST_F(Zeichnen, PlatzierenJeDrehung)
{
    ModDiverses::NutzOfsX = {0, 500, 1000, 0};
    ModDiverses::NutzOfsY = {0, 0, 500, 1000};
    struct Fall {
        int32_t dreh, x, y, mx, my;
    };
    const Fall faelle[] = {{0, 0, 0, 100, 200},     {0, 1000, 500, 1100, 700}, {1, 0, 0, 600, 200},
                           {1, 1000, 500, 100, 1200}, {2, 0, 0, 1100, 700},     {2, 1000, 500, 100, 200},
                           {3, 0, 0, 100, 1200},    {3, 1000, 500, 600, 200},  {5, 0, 0, 600, 200},
                           {-1, 1000, 500, 600, 200}};
    for (const auto& f : faelle) {
        ClassNutzen n;
        n.XP = 100;
        n.YP = 200;
        n.Dreh = f.dreh;
        int32_t mx = 0, my = 0;
        n.PosPrjToMasch(f.x, f.y, mx, my);
        EXPECT_EQ(mx, f.mx) << f.dreh << " " << f.x;
        EXPECT_EQ(my, f.my) << f.dreh << " " << f.x;
    }
    // Without the shift tables a turned copy is placed by its turn alone.
    ModDiverses::NutzOfsX = {};
    ModDiverses::NutzOfsY = {};
    ClassNutzen n;
    n.XP = 100;
    n.YP = 200;
    n.Dreh = 1;
    int32_t mx, my;
    n.PosPrjToMasch(30, 40, mx, my);
    EXPECT_EQ(mx, 60);
    EXPECT_EQ(my, 230);
}

TEST_F(Zeichnen, PixelUnabhaengigVomNutzen)
{
    ClassNutzen a, b;
    b.XP = 999;
    b.Dreh = 2;
    int32_t ax, ay, bx, by;
    a.PosToPix(2500, 7500, ax, ay);
    b.PosToPix(2500, 7500, bx, by);
    EXPECT_EQ(ax, 25);
    EXPECT_EQ(ay, 25);
    EXPECT_EQ(ax, bx);
    EXPECT_EQ(ay, by);
}

TEST_F(Zeichnen, FraesbahnenNachAnsichtsoption)
{
    struct Fall {
        int32_t nfb, reihe, spalte;
        bool sichtbar;
    };
    const Fall faelle[] = {{0, 0, 0, false}, {1, 1, 2, true}, {1, 2, 0, false}, {1, 0, 3, false},
                           {2, 5, 7, true},  {2, 0, 0, true}};
    for (const auto& f : faelle) {
        ClassNutzen n;
        n.Reihe = f.reihe;
        n.Spalte = f.spalte;
        EXPECT_EQ(n.FraesbahnSichtbar(f.nfb), f.sichtbar) << f.nfb << f.reihe << f.spalte;
    }
}

TEST_F(Zeichnen, PfadEinerKopie)
{
    const QColor silber(192, 192, 192);
    ClassNutzen n;
    auto kreis = Pfad(0, 0, {{5000, 5000}}, 2);
    mMaler->setPen(QColor(255, 0, 0));
    n.AnzeigenPfad(mMaler.get(), *kreis, 0, 0);
    EXPECT_EQ(Anzahl(QColor(255, 0, 0)), 9);
    EXPECT_EQ(Farbe(50, 50), QColor(255, 0, 0));

    // A line milled on the contour: the edges of its cut under the option,
    // one tool radius to either side of it.
    Loeschen();
    auto& w = *ModContCls::ClsWkz[1];
    w.SetWkzTyp(1);
    w.Radius = 1000;
    auto linie = Pfad(0, 0, {{1000, 5000}, {9000, 5000}});
    linie->WkzUebernehmen(1);
    linie->WkzFrsPos = 0;
    linie->BerechneFrsBahn();
    ModContCls::Cfg.NFB = 0;
    n.AnzeigenPfad(mMaler.get(), *linie, 0, 0);
    EXPECT_EQ(Anzahl(silber), 0);
    EXPECT_EQ(Farbe(50, 50), QColor(255, 0, 0));
    ModContCls::Cfg.NFB = 2;
    n.AnzeigenPfad(mMaler.get(), *linie, 0, 0);
    EXPECT_GT(Anzahl(silber), 100);
    EXPECT_EQ(Farbe(50, 40), silber);
    EXPECT_EQ(Farbe(50, 60), silber);
    // The caller's colour is back.
    EXPECT_EQ(mMaler->pen().color(), QColor(255, 0, 0));

    // A path without vertices draws nothing and reads no vertex.
    auto leer = Pfad(0, 0, {});
    n.AnzeigenPfad(mMaler.get(), *leer, 0, 0);
}

TEST_F(Zeichnen, MarkierungUndRahmen)
{
    ClassNutzen n;
    n.XS = 5000;
    n.YS = 5000;
    int pfeile = 0;
    ModClass::PrjSeiten.NutzPfeilHoriz = [&](int32_t x, int32_t y) {
        EXPECT_EQ(x, 50);
        EXPECT_EQ(y, 63);
        ++pfeile;
    };
    ModClass::PrjSeiten.NutzPfeilVert = [&](int32_t, int32_t) { ++pfeile; };
    n.AnzeigenNutzenSpot(mMaler.get(), true);
    EXPECT_EQ(Farbe(50, 50), QColor(0, 153, 0));
    EXPECT_EQ(Farbe(45, 45), QColor(0, 0, 0));
    EXPECT_EQ(pfeile, 0);
    n.Gesperrt = 1;
    n.Spot = 1;
    n.AnzeigenNutzenSpot(mMaler.get(), false);
    EXPECT_EQ(Farbe(50, 50), QColor(248, 24, 24));
    EXPECT_EQ(pfeile, 0);
    n.Spot = 3;
    n.AnzeigenNutzenSpot(mMaler.get(), true);
    EXPECT_EQ(pfeile, 2);

    // The frame follows the tool-path box; an empty box frames nothing.
    Loeschen();
    mMaler->setPen(QColor(0, 0, 255));
    Prj().CDimFrsBahn->Init();
    n.AnzeigenRahmen(mMaler.get(), 0, 0);
    EXPECT_EQ(Anzahl(QColor(0, 0, 255)), 0);
    auto& b = *Prj().CDimFrsBahn;
    b.Links = 1000;
    b.Rechts = 9000;
    b.Unten = 1000;
    b.Oben = 9000;
    n.AnzeigenRahmen(mMaler.get(), 0, 0);
    EXPECT_GT(Anzahl(QColor(0, 0, 255)), 40);
    EXPECT_EQ(mMaler->pen().style(), Qt::SolidLine);
}

TEST_F(Zeichnen, GanzesProjektOhneSonderpfade)
{
    ClassNutzen n;
    auto a = Pfad(0, 0, {{1000, 1000}, {9000, 1000}});
    auto b = Pfad(0, 0, {{1000, 5000}, {9000, 5000}});
    b->IstSpezFkt = 1;
    auto platz = Pfad(0, 0, {});
    platz->IstSpezFkt = 4;
    n.AnzeigenNutzenPrj(mMaler.get(), 0, 0, QColor(255, 128, 0));
    EXPECT_EQ(Farbe(50, 90), QColor(255, 128, 0));
    EXPECT_EQ(Farbe(50, 50), QColor(255, 255, 255));
}

TEST_F(Zeichnen, GruppeNachWerkzeugfilter)
{
    const QColor grau(128, 128, 128);
    auto g = Prj().ClsGrp[0];
    auto a = Pfad(0, 0, {{1000, 2000}, {9000, 2000}});
    auto b = Pfad(0, 0, {{1000, 6000}, {9000, 6000}});
    b->SetWkzNr(3);
    Wkz(3).SetWkzTyp(0);
    g->MinMaxErmitteln();
    g->Anzeigen(-2, false, false);
    EXPECT_EQ(Farbe(50, 80), grau);
    EXPECT_EQ(Farbe(50, 40), grau);
    Loeschen();
    g->Anzeigen(3, false, false);
    EXPECT_EQ(Farbe(50, 80), grau);
    EXPECT_NE(Farbe(50, 40), grau);
    EXPECT_NE(Farbe(50, 40), QColor(255, 255, 255));

    // Fret-board and neck groups hand over with their highlight flag.
    bool hl = true;
    ModClass::PrjSeiten.MensAnzeigenFraesbahnen = [&](int32_t, int32_t, bool h) { hl = h; };
    auto m = Prj().AddGruppe();
    m->IstSpezFkt = 1;
    m->WkzNr = 4;
    m->Anzeigen(-2, false, false);
    EXPECT_FALSE(hl);
    m->Anzeigen(4, false, false);
    EXPECT_TRUE(hl);
    m->Anzeigen(5, false, false);
    EXPECT_FALSE(hl);
}

TEST_F(Zeichnen, EilgaengeDerReihenfolge)
{
    auto g = Prj().ClsGrp[0];
    Pfad(0, 0, {{1000, 1000}, {2000, 1000}});
    Pfad(0, 0, {{8000, 9000}, {9000, 9000}});
    Pfad(0, 0, {{1000, 9000}});
    g->MinMaxErmitteln();
    Prj().WkzBereichErmitteln();
    ModContCls::CWkz = ModContCls::ClsWkz[0];
    ModZeich::ZeichPar.SortWkzNr = -2;
    // The diagonal from (20, 90) to (80, 10) has no path on it.
    ModContCls::Cfg.EiA = false;
    g->AnzeigenSortPfad();
    EXPECT_EQ(Anzahl(QColor(0, 0, 0)), 0);
    ModContCls::Cfg.EiA = true;
    g->AnzeigenSortPfad();
    EXPECT_GT(Anzahl(QColor(0, 0, 0)), 20);
    EXPECT_EQ(mMaler->pen().style(), Qt::SolidLine);
    // A stale range beyond the paths draws only what is there.
    Prj().ClsPfad.pop_back();
    g->AnzeigenSortPfad();
}

TEST_F(Zeichnen, UmrissMitVersatz)
{
    auto g = Prj().ClsGrp[0];
    Pfad(0, 0, {{1000, 1000}, {3000, 1000}});
    Pfad(1, 0, {{1000, 5000}, {3000, 5000}});
    mMaler->setPen(QColor(0, 0, 255));
    g->NachZeichnen(mMaler.get(), 5000, 0);
    EXPECT_EQ(Farbe(70, 90), QColor(0, 0, 255));
    EXPECT_EQ(Farbe(20, 90), QColor(255, 255, 255));
    EXPECT_EQ(Farbe(70, 50), QColor(255, 255, 255));
}

namespace {
// A text of tool wkz whose one stroke runs from a to b (laid out by hand).
std::shared_ptr<ModText::ClassText> StrichText(ModClass::ClassPrj& prj, int32_t wkz, Punkt a, Punkt b)
{
    auto t = prj.AddText();
    t->SetWkzNr(wkz);
    auto p = std::make_shared<ModClass::ClassPfad>();
    for (const auto& q : {a, b}) {
        auto v = std::make_shared<ModClass::ClassVector>();
        v->X = q.x;
        v->Y = q.y;
        p->CVec.push_back(v);
    }
    p->SetWkzNr(wkz);
    p->MinMaxKonturErmitteln();
    t->ClsPfad.push_back(p);
    // The laid-out stroke the view draws.
    t->FrsPos = {{a.x, a.y, 0}, {b.x, b.y, 1}};
    t->Pos = {a.x, a.y};
    p->CDimKontur->CopyTo(*t->CDimFrsBahn);
    p->CDimKontur->CopyTo(*t->CDimKontur);
    prj.TextGruppeNeu(*t);
    return t;
}
}

TEST_F(Zeichnen, TexteEinerKopie)
{
    StrichText(Prj(), 5, {1000, 9000}, {9000, 9000});
    StrichText(Prj(), 7, {1000, 5000}, {9000, 5000});
    ClassNutzen n;
    mMaler->setPen(QColor(255, 0, 0));
    n.AnzeigenAlleTexte(mMaler.get(), 7, 0, 0);
    EXPECT_EQ(Farbe(50, 50), QColor(255, 0, 0));
    EXPECT_EQ(Farbe(50, 10), QColor(255, 255, 255));
    n.AnzeigenAlleTexte(mMaler.get(), 3, 0, 0);
    EXPECT_EQ(Farbe(50, 10), QColor(255, 255, 255));
    n.AnzeigenAlleTexte(mMaler.get(), -1, 0, 0);
    EXPECT_EQ(Farbe(50, 10), QColor(255, 0, 0));
}

TEST_F(Zeichnen, TextgruppeUndTextfolge)
{
    const QColor grau(128, 128, 128);
    auto a = StrichText(Prj(), 5, {1000, 9000}, {3000, 9000});
    auto b = StrichText(Prj(), 5, {7000, 1000}, {9000, 1000});
    auto g = Prj().ClsGrp[size_t(a->GrpNr)];
    g->Anzeigen(-2, false, false);
    EXPECT_EQ(Farbe(20, 10), grau);
    EXPECT_EQ(Anzahl(QColor(0, 0, 0)), 0); // no marks while grey
    Loeschen();
    g->Anzeigen(-1, false, false);
    // The reference point's small square in black.
    EXPECT_EQ(Farbe(7, 10), QColor(0, 0, 0));

    // Text order: the link from the end of a to the start of b.
    Loeschen();
    ModContCls::CAktText = a;
    ModZeich::ZeichPar.TextSortAktiv = true;
    g->AnzeigeSortText();
    EXPECT_GT(Anzahl(QColor(0, 0, 0)), 20);
    EXPECT_EQ(mMaler->pen().style(), Qt::SolidLine);
    // A text of another tool between them ends the links.
    Loeschen();
    auto c = StrichText(Prj(), 6, {5000, 5000}, {5100, 5000});
    std::swap(Prj().ClsText[1], Prj().ClsText[2]);
    Prj().NummeriereTexte();
    g->AnzeigeSortText();
    EXPECT_EQ(Anzahl(QColor(0, 0, 0)), 0);
    // Without a current text nothing is drawn.
    ModContCls::CAktText.reset();
    g->AnzeigeSortText();
}

TEST_F(Zeichnen, UmrissDerTextgruppe)
{
    auto a = StrichText(Prj(), 5, {1000, 9000}, {3000, 9000});
    StrichText(Prj(), 6, {1000, 5000}, {3000, 5000});
    mMaler->setPen(QColor(0, 0, 255));
    Prj().ClsGrp[size_t(a->GrpNr)]->NachZeichnen(mMaler.get(), 0, -2000);
    EXPECT_EQ(Farbe(20, 30), QColor(0, 0, 255));
    EXPECT_EQ(Farbe(20, 70), QColor(255, 255, 255));
}
