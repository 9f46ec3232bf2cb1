// What a text shows on the text pages and in the drawing view.
#include "TextSeitenUmgebung.h"

using namespace TextSeitenTest;

namespace {

class Anzeige : public TextSeitenFixture {};

QColor FeldFarbe(const QLineEdit* f)
{
    return f->palette().color(QPalette::Text);
}

}

TEST_F(Anzeige, ValuesAsTheyAreShown)
{
    auto t = NeuerText(QStringLiteral("Abc"), 50000, 25000);
    struct Fall {
        int32_t breite, abstand, winkel, hoehe;
        const char *capBreite, *capAbstand, *capWinkel, *feldHoehe;
    };
    const Fall faelle[] = {
        {15, 0, 3, 4000, "150% ", "0% ", "270°", "4.0"},
        {10, 3, 0, 12500, "100% ", "30% ", "0°", "12.5"},
        {3, 10, 1, 100, "30% ", "100% ", "90°", ".1"},
        {12, 5, 2, 2200, "120% ", "50% ", "180°", "2.2"},
    };
    for (const auto& f : faelle) {
        t->FaktBreite = f.breite;
        t->FaktAbstand = f.abstand;
        t->Winkel = f.winkel;
        t->Hoehe = f.hoehe;
        t->DatenAnzeigen(true);
        EXPECT_EQ(D().ButBreite->Caption(), QString::fromUtf8(f.capBreite));
        EXPECT_EQ(D().ButAbstand->Caption(), QString::fromUtf8(f.capAbstand));
        EXPECT_EQ(D().ButWinkel->Caption(), QString::fromUtf8(f.capWinkel));
        EXPECT_EQ(D().TextHoehe->text(), QString::fromUtf8(f.feldHoehe));
    }
    EXPECT_EQ(D().TextTxt->text(), QStringLiteral("Abc"));
    EXPECT_EQ(D().ButFont->Caption(), QStringLiteral("Standard"));
    EXPECT_EQ(D().TextPosX->text(), QStringLiteral("50.00"));
    EXPECT_EQ(D().TextPosY->text(), QStringLiteral("25.00"));
}

TEST_F(Anzeige, PreviewInRedCurrentInBlack)
{
    auto a = NeuerText(QStringLiteral("A"), 20000, 20000);
    auto b = NeuerText(QStringLiteral("B"), 60000, 20000);
    ModContCls::CAktText = b;
    a->DatenAnzeigen(false);
    EXPECT_EQ(D().TextTxt->text(), QStringLiteral("A"));
    EXPECT_EQ(FeldFarbe(D().TextTxt), QColor(0xF8, 0x18, 0x18));
    EXPECT_EQ(FeldFarbe(D().TextPosX), QColor(0xF8, 0x18, 0x18));
    b->DatenAnzeigen(true);
    EXPECT_EQ(D().TextTxt->text(), QStringLiteral("B"));
    for (const QLineEdit* f : {D().TextTxt, D().TextHoehe, D().TextPosX, D().TextPosY})
        EXPECT_EQ(FeldFarbe(f), QColor(0, 0, 0));
}

TEST_F(Anzeige, OnlyOutlineFontsAreFilled)
{
    auto t = NeuerText(QStringLiteral("O"), 50000, 25000);
    // A filled text in an outline font keeps its flag and may be filled.
    t->SetFontName(QStringLiteral("Outline"));
    ASSERT_NE(t->CFont->Outline, 0);
    t->Gefuellt = 1;
    t->WkzFrsPos = -1;
    ModText::TextAnzeige a = t->AnzeigeErmitteln(true);
    EXPECT_TRUE(a.IcoGefuelltEna);
    EXPECT_EQ(a.IndexButGefuellt, 1);
    EXPECT_TRUE(a.GrpFrsPosEna);
    EXPECT_EQ(a.IndexButFrsPos, 0);
    t->DatenAnzeigen(true);
    EXPECT_TRUE(D().IcoGefuellt[1]->Enabled());
    EXPECT_EQ(D().IcoGefuellt[1]->Mark(), 1);

    // Switched to a stroke font the next display clears the flag, marks the
    // strokes icon and disables the filled one; the mill position shows the
    // middle icon whatever the text's side.
    t->SetFontName(QStringLiteral("Standard"));
    a = t->AnzeigeErmitteln(true);
    EXPECT_EQ(t->Gefuellt, 0);
    EXPECT_FALSE(a.IcoGefuelltEna);
    EXPECT_EQ(a.IndexButGefuellt, 0);
    EXPECT_FALSE(a.GrpFrsPosEna);
    EXPECT_EQ(a.IndexButFrsPos, 1);
    EXPECT_EQ(t->WkzFrsPos, -1);
    t->DatenAnzeigen(true);
    EXPECT_FALSE(D().IcoGefuellt[1]->Enabled());
    EXPECT_TRUE(D().IcoGefuellt[0]->Enabled());
    EXPECT_EQ(D().IcoGefuellt[0]->Mark(), 1);

    // Without a bound font the flag stays, the filled icon is off.
    ModText::ClassText frei;
    frei.CFont.reset();
    frei.Gefuellt = 1;
    a = frei.AnzeigeErmitteln(true);
    EXPECT_EQ(frei.Gefuellt, 1);
    EXPECT_FALSE(a.IcoGefuelltEna);
    EXPECT_EQ(a.IndexButGefuellt, 0);
}

TEST_F(Anzeige, DepthFromTheToolOrOwn)
{
    auto t = NeuerText(QStringLiteral("D"), 50000, 25000, 1);
    t->mWkzTiefe = -1;
    ModText::TextAnzeige a = t->AnzeigeErmitteln(true);
    EXPECT_TRUE(a.TiefeVonWkz);
    EXPECT_EQ(a.TextTiefe, QStringLiteral(".30"));
    EXPECT_EQ(a.ButWkzAuswahlCap, Wkz(1).Name());
    EXPECT_EQ(a.WkzNr, 1);
    t->mWkzTiefe = 1250;
    a = t->AnzeigeErmitteln(false);
    EXPECT_FALSE(a.TiefeVonWkz);
    EXPECT_EQ(a.TextTiefe, QStringLiteral("1.25"));
    EXPECT_EQ(a.TextCol, 0xF81818u);
}

TEST_F(Anzeige, StylePairsFollowTheText)
{
    auto t = NeuerText(QStringLiteral("S"), 50000, 25000);
    t->Kursiv = 1;
    t->Fett = 1;
    t->Gespiegelt = 1;
    t->DatenAnzeigen(true);
    EXPECT_EQ(D().IcoKursiv[1]->Mark(), 1);
    EXPECT_EQ(D().IcoKursiv[0]->Mark(), 0);
    EXPECT_EQ(D().IcoFett[1]->Mark(), 1);
    EXPECT_EQ(D().IcoGespiegelt[1]->Mark(), 1);
    t->Kursiv = 0;
    t->DatenAnzeigen(true);
    EXPECT_EQ(D().IcoKursiv[0]->Mark(), 1);
    EXPECT_EQ(D().IcoKursiv[1]->Mark(), 0);
}

TEST_F(Anzeige, StrokesFrameAndVisibility)
{
    auto t = NeuerText(QStringLiteral("IH"), 50000, 25000);
    ASSERT_GE(t->FrsPos.size(), 2u);
    QImage b(800, 400, QImage::Format_ARGB32_Premultiplied);
    b.fill(Qt::white);
    {
        QPainter g(&b);
        g.setPen(QColor(0, 0, 255));
        t->NachZeichnen(&g, 0, 0);
        t->ZeichneRahmen(&g);
        // The dash is off again, the colour and width stay.
        EXPECT_EQ(g.pen().style(), Qt::SolidLine);
        EXPECT_EQ(g.pen().color(), QColor(0, 0, 0));
    }
    const auto& box = *t->CDimFrsBahn;
    const QRect innen(QPoint(Z().mm2PixX(box.Links) + 1, Z().mm2PixY(box.Oben) + 1),
                      QPoint(Z().mm2PixX(box.Rechts) - 1, Z().mm2PixY(box.Unten) - 1));
    int blau = 0;
    int schwarzRand = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QColor c = b.pixelColor(x, y);
            if (c == QColor(0, 0, 255)) {
                ++blau;
                EXPECT_TRUE(innen.adjusted(-2, -2, 2, 2).contains(x, y)) << x << "," << y;
            } else if (c == QColor(0, 0, 0)) {
                ++schwarzRand;
            }
        }
    EXPECT_GT(blau, 10);
    EXPECT_GT(schwarzRand, 10);
    // The frame is dashed: along its top edge some pixels stay white.
    int weissOben = 0;
    for (int x = Z().mm2PixX(box.Links); x <= Z().mm2PixX(box.Rechts); ++x)
        weissOben += b.pixelColor(x, Z().mm2PixY(box.Oben)) == QColor(Qt::white) ? 1 : 0;
    EXPECT_GT(weissOben, 0);

    // Shifted strokes move with the offset; a text of single points draws
    // no line.
    ModText::ClassText punkte;
    punkte.FrsPos = {{1000, 1000, 1}, {2000, 2000, 2}};
    QImage leer(800, 400, QImage::Format_ARGB32_Premultiplied);
    leer.fill(Qt::white);
    {
        QPainter g(&leer);
        g.setPen(Qt::black);
        punkte.NachZeichnen(&g, 0, 0);
    }
    EXPECT_EQ(leer.pixelColor(Z().mm2PixX(1500), Z().mm2PixY(1500)), QColor(Qt::white));

    EXPECT_TRUE(t->ImFenster());
    Fenster(0, 10000, 0, 5000);
    EXPECT_FALSE(t->ImFenster());
}
