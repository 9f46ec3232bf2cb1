// The nesting view: the run preview in job order, the modes' colours, the
// copy-order overlay, the held copy and its click, wheel and fitting.
#include "AnsichtUmgebung.h"

using namespace AnsichtTest;

namespace {

class Nutz : public AnsichtFixture {
protected:
    void SetUp() override
    {
        AnsichtFixture::SetUp();
        // Three copies side by side, 20 mm apart.
        prj->ClsNutz.clear();
        for (int i = 0; i < 3; ++i) {
            auto n = std::make_shared<ModClass::ClassNutzen>();
            n->XP = 220000 * i;
            n->XS = n->XP + 100000;
            n->YS = 50000;
            prj->ClsNutz.push_back(n);
        }
        prj->GesMat = {640000, 100000};
        p0 = Linie(3, 20000);
        p1 = Linie(5, 80000);
        Bereich(3, 0, 0);
        Bereich(5, 1, 1);
        seite->Seiten.AuswahlAnzeigen = [this](const ModDiverses::AuswahlStruct& a) { Panel.push_back(a); };
    }

    // The colour of path line y on copy n.
    QColor Farbe(int n, int32_t y) { return BildNutz().pixelColor(Pix(ZN(), 220000 * n + 100000, y)); }

    // Red and green pixels on the order line between copies a and b.
    std::pair<int, int> OrdnungsLinie(int a, int b)
    {
        const QPoint l = Pix(ZN(), 220000 * a + 100000, 50000);
        const QPoint r = Pix(ZN(), 220000 * b + 100000, 50000);
        const QRect band(QPoint(l.x() + 10, l.y() - 3), QPoint(r.x() - 10, r.y() + 3));
        return {Anzahl(BildNutz(), Rot, band), Anzahl(BildNutz(), Gruen, band)};
    }

    std::shared_ptr<ModClass::ClassPfad> p0, p1;
    std::vector<ModDiverses::AuswahlStruct> Panel;
};

}

TEST_F(Nutz, RunPreviewIsGreyBeforeTheStartInJobOrder)
{
    for (int32_t modus : {3, 4}) {
        SCOPED_TRACE(modus);
        Modus(modus);
        // The start: copy 2 of section 0, path 0.
        seite->Auswahl[0] = {2, 0, -1, 0, 1, 0};
        seite->AnzeigenNutzen(seite->Auswahl[0]);
        ASSERT_FALSE(BildNutz().isNull());
        EXPECT_EQ(Farbe(0, 20000), Grau);
        EXPECT_EQ(Farbe(1, 20000), Grau);
        EXPECT_EQ(Farbe(2, 20000), Farbe3);
        // Section 1 comes after the start on every copy.
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(Farbe(n, 80000), Farbe5);
        // The sheet outline in black.
        EXPECT_EQ(BildNutz().pixelColor(Pix(ZN(), 0, 50000)), Schwarz);
        EXPECT_EQ(ModContCls::CZ, ModContCls::CZFN);
    }
    // A start that matches nothing: everything grey.
    seite->Auswahl[0] = {1, 1, -1, 0, 1, 0};
    seite->AnzeigenNutzen(seite->Auswahl[0]);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(Farbe(n, 20000), Grau);
        EXPECT_EQ(Farbe(n, 80000), Grau);
    }
}

TEST_F(Nutz, OnlyPathSectionAndOverview)
{
    Modus(5);
    seite->AnzeigenNutzen({0, 1, -1, 1, 1, 0});
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(Farbe(n, 20000), Grau);
        EXPECT_EQ(Farbe(n, 80000), Farbe5);
    }
    Modus(6);
    seite->AnzeigenNutzen({0, -1, -1, 0, 0, 0});
    EXPECT_EQ(Farbe(1, 20000), Farbe3);
    EXPECT_EQ(Farbe(1, 80000), Grau);
    seite->AnzeigenNutzen({0, -1, -1, 1, 0, 0});
    EXPECT_EQ(Farbe(1, 20000), Grau);
    EXPECT_EQ(Farbe(1, 80000), Grau);
    // The overview: every section in its colour and the zero point (a
    // black symbol) on the sheet, here between copies 0 and 1.
    prj->NullpunktTyp = 9;
    prj->SetNullpunktPos({210000, 65000});
    Modus(1);
    seite->AnzeigenNutzen({0, -1, -1, 1, 0, 0});
    EXPECT_EQ(Farbe(2, 20000), Farbe3);
    EXPECT_EQ(Farbe(2, 80000), Farbe5);
    const QPoint np = Pix(ZN(), prj->NullpNutzPos(-1).x, prj->NullpNutzPos(-1).y);
    EXPECT_GT(Anzahl(BildNutz(), Schwarz, QRect(np - QPoint(6, 6), np + QPoint(6, 6))), 0);
    Modus(5);
    seite->AnzeigenNutzen({0, 1, -1, 1, 1, 0});
    EXPECT_EQ(Anzahl(BildNutz(), Schwarz, QRect(np - QPoint(6, 6), np + QPoint(6, 6))), 0);
}

TEST_F(Nutz, OrderOverlayRedUpToTheCopyGreenAfter)
{
    Modus(1);
    struct Fall {
        const char* name;
        int32_t n;
        bool ersteRot, zweiteRot;
    };
    seite->Auswahl[0].NutzNr = 1;
    const Fall faelle[] = {
        {"copy 0", 0, false, false},
        {"copy 1", 1, true, false},
        {"the last copy", 2, true, true},
        {"beyond the last", 7, true, true},
        {"the selection's copy", -1, true, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto& z = ZN();
        ModContCls::CZ = ModContCls::CZFN;
        z.Z_Starten();
        ModDiverses::Graph->setPen(QPen(QColor(1, 2, 3), 5, Qt::DotLine));
        A().ZeigeReihenfolge(f.n);
        // Solid and 1 pixel wide afterwards.
        EXPECT_EQ(ModDiverses::Graph->pen().style(), Qt::SolidLine);
        EXPECT_EQ(ModDiverses::Graph->pen().width(), 1);
        z.Z_Fertig();
        const auto [r1, g1] = OrdnungsLinie(0, 1);
        const auto [r2, g2] = OrdnungsLinie(1, 2);
        EXPECT_EQ(r1 > 0, f.ersteRot);
        EXPECT_EQ(g1 > 0, !f.ersteRot);
        EXPECT_EQ(r2 > 0, f.zweiteRot);
        EXPECT_EQ(g2 > 0, !f.zweiteRot);
        // Dashed: gaps on the line.
        const QPoint a = Pix(ZN(), 100000, 50000);
        const QPoint b = Pix(ZN(), 320000, 50000);
        EXPECT_LT(r1 + g1, 2 * (b.x() - a.x() - 20));
        // Every copy has its mark: a green filled square at its centre.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(BildNutz().pixelColor(Pix(ZN(), 220000 * i + 100000, 50000)), Gruen);
    }
    // One copy: no line, only its mark.
    prj->ClsNutz.resize(1);
    ModContCls::CZ = ModContCls::CZFN;
    ZN().Z_Starten();
    A().ZeigeReihenfolge(0);
    ZN().Z_Fertig();
    EXPECT_EQ(Anzahl(BildNutz(), Rot), 0);
    EXPECT_EQ(Anzahl(BildNutz(), Gruen), 49);
}

TEST_F(Nutz, HoverHoldsTheNearestCopyAndAClickTakesIt)
{
    Modus(4);
    seite->Auswahl[0] = {0, 0, -1, 0, 1, 0};
    auto* c = seite->CanvNutz;
    Rein(c);
    EXPECT_EQ(A().MausAufCanv, 2);
    EXPECT_EQ(ModContCls::CZ, ModContCls::CZFN);
    Zug(c, Pix(ZN(), 300000, 60000));
    EXPECT_EQ(ZN().NutzNr, 1);
    EXPECT_EQ(ZN().CNutz, prj->ClsNutz[1]);
    EXPECT_EQ(seite->Auswahl[1].NutzNr, 1);
    EXPECT_EQ(seite->Auswahl[0].NutzNr, 0);

    // The rubber line from the copy's centre to the mouse.
    QImage bild = BildNutz().copy();
    {
        QPainter g(&bild);
        A().CanvNutz_Paint(g);
    }
    const QPoint mitte = Pix(ZN(), 320000, 50000);
    EXPECT_EQ(bild.pixelColor(mitte), Schwarz);

    // The click takes the copy as the start copy of the candidate and of
    // the selection in force, so the job list starts on it.
    Klick(c, Pix(ZN(), 300000, 60000));
    EXPECT_EQ(seite->Auswahl[1].NutzNr, 1);
    EXPECT_EQ(seite->Auswahl[0].NutzNr, 1);
    ASSERT_FALSE(Panel.empty());
    EXPECT_EQ(Panel.back().NutzNr, 1);
    // The preview starts on copy 1: copy 0 grey, copies 1 and 2 coloured.
    EXPECT_EQ(Farbe(0, 20000), Grau);
    EXPECT_EQ(Farbe(1, 20000), Farbe3);

    // Leaving drops the held copy: no rubber line any more.
    Raus(c);
    EXPECT_EQ(A().MausAufCanv, 0);
    EXPECT_FALSE(ZN().CNutz);
    QImage ohne = BildNutz().copy();
    {
        QPainter g(&ohne);
        A().CanvNutz_Paint(g);
    }
    EXPECT_EQ(ohne, BildNutz());
}

TEST_F(Nutz, TiesGoToTheLowerCopyAndOnlyModeFourHolds)
{
    prj->ClsNutz[2]->XS = prj->ClsNutz[1]->XS;
    prj->ClsNutz[2]->YS = prj->ClsNutz[1]->YS;
    Modus(4);
    auto* c = seite->CanvNutz;
    Rein(c);
    Zug(c, Pix(ZN(), 330000, 50000));
    EXPECT_EQ(ZN().NutzNr, 1);

    // Only path: no copy is held, a click takes none.
    Raus(c);
    ZN().NutzNr = -1;
    Modus(5);
    Rein(c);
    Zug(c, Pix(ZN(), 540000, 50000));
    EXPECT_EQ(ZN().NutzNr, -1);
    EXPECT_TRUE(A().CanvNutz_MouseDown(10, 10, false, false));
    EXPECT_EQ(seite->Auswahl[0].NutzNr, 0);

    // Mode 4 without a held copy: nothing chosen, the view still current.
    Modus(4);
    ModContCls::CZ = ModContCls::CZFT;
    EXPECT_TRUE(A().CanvNutz_MouseDown(10, 10, false, false));
    EXPECT_EQ(seite->Auswahl[0].NutzNr, 0);
    EXPECT_EQ(ModContCls::CZ, ModContCls::CZFN);
}

TEST_F(Nutz, WheelRightClickAndFocus)
{
    Modus(3);
    auto* c = seite->CanvNutz;
    const auto& f = *ZN().CDimFenster;
    // Fitted to the sheet plus 5 % on each side.
    EXPECT_EQ(f.Links, -32000);
    EXPECT_EQ(f.Rechts, 672000);
    EXPECT_EQ(f.Unten, -5000);
    EXPECT_EQ(f.Oben, 105000);
    // The wheel zooms also while the machine runs; no step changes nothing.
    ModMaschine::MaschStatus(ModMaschine::enMasStat(1));
    EXPECT_FALSE(A().CanvNutz_MouseWheel(50, 50, 0, 0));
    EXPECT_EQ(f.Links, -32000);
    Rad(c, QPoint(50, 50), -1);
    EXPECT_GT(f.Links, -32000);
    EXPECT_LT(f.Rechts, 672000);
    // A right click fits again, in every mode and during a run.
    Klick(c, QPoint(60, 60), Qt::RightButton);
    EXPECT_EQ(f.Links, -32000);
    EXPECT_EQ(f.Rechts, 672000);

    // An input field holds the focus: the press only ends the editing.
    ModMaschine::MaschStatus(ModMaschine::enMasStat(0));
    Modus(4);
    ModDiverses::KeyFokus = true;
    ZN().NutzNr = 2;
    EXPECT_FALSE(A().CanvNutz_MouseDown(10, 10, false, true));
    EXPECT_EQ(seite->Auswahl[1].NutzNr, 0);
    ModDiverses::KeyFokus = false;
    EXPECT_TRUE(A().CanvNutz_MouseDown(10, 10, false, false));
    EXPECT_EQ(seite->Auswahl[1].NutzNr, 2);
}
