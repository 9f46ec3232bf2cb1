// The part view: what each page mode draws in which colour and pen, the
// candidate under the mouse and its commit, the wheel and the fitting.
#include "AnsichtUmgebung.h"

using namespace AnsichtTest;

namespace {

class Teil : public AnsichtFixture {
protected:
    void SetUp() override
    {
        AnsichtFixture::SetUp();
        p0 = Linie(3, 20000);
        p1 = Linie(3, 50000);
        p2 = Linie(5, 80000);
        Bereich(3, 0, 1);
        Bereich(5, 2, 2);
        seite->Seiten.AuswahlAnzeigen = [this](const ModDiverses::AuswahlStruct& a) { Panel.push_back(a); };
    }

    // Colour and line width of a path's line in the part view's picture.
    std::pair<QColor, int> Strich(int32_t y)
    {
        const QPoint p = Pix(ZT(), 100000, y);
        const QColor c = BildTeil().pixelColor(p);
        return {c, Dicke(BildTeil(), p.x(), p.y(), c)};
    }

    ModDiverses::AuswahlStruct Auswahl(int32_t pfad, int32_t text, int32_t von, int32_t bis)
    {
        return {0, pfad, text, von, bis, 0};
    }

    // The run takes up entry i of its path list on copy 0 and writes a move
    // for it; with `gemeldet` the board then reports a position on that move.
    void Begonnen(int32_t i, bool gemeldet)
    {
        ASSERT_TRUE(seite->F_BefNutzen(0));
        ASSERT_TRUE(seite->F_BefPfad(i));
        const int32_t x = 1000 * i;
        seite->Fortschritt.Zug({x, 0, 0}, {x + 1000, 0, 0});
        if (gemeldet)
            seite->Fortschritt.Position({x + 500, 0, 0});
    }

    void LaufBeginnen()
    {
        ModMaschine::CFrsPrj = prj;
        ModMaschine::LetztNutzNr = -1;
        seite->GefraestePfade.clear();
        seite->Fortschritt.Beginnen();
    }

    std::shared_ptr<ModClass::ClassPfad> p0, p1, p2;
    std::vector<ModDiverses::AuswahlStruct> Panel;
};

}

TEST_F(Teil, EachModeDrawsChosenLaterAndEarlierPaths)
{
    struct Fall {
        const char* name;
        int32_t modus;
        ModDiverses::AuswahlStruct a;
        // Colour and width of paths 0, 1, 2.
        std::array<QColor, 3> farbe;
        std::array<int, 3> dicke;
    };
    const Fall faelle[] = {
        // Running, thick is what the board has milled: nothing yet, also not
        // the path the run starts from.
        {"running", 3, {0, 1, -1, 0, 1, 0}, {Grau, Farbe3, Farbe5}, {1, 1, 1}},
        {"from path", 4, {0, 1, -1, 0, 1, 0}, {Grau, Farbe3, Farbe5}, {1, 3, 1}},
        {"from path, nothing chosen", 4, {0, -1, -1, 0, 1, 0}, {Farbe3, Farbe3, Farbe5}, {1, 1, 1}},
        {"only path", 5, {0, 1, -1, 0, 0, 0}, {Grau, Farbe3, Grau}, {1, 3, 1}},
        {"section 1", 6, {0, -1, -1, 1, 1, 0}, {Grau, Grau, Farbe5}, {1, 1, 1}},
        {"section 0", 6, {0, -1, -1, 0, 0, 0}, {Farbe3, Farbe3, Grau}, {1, 1, 1}},
        {"sections the wrong way round", 6, {0, -1, -1, 1, 0, 0}, {Grau, Grau, Grau}, {1, 1, 1}},
        {"all", 1, {0, 1, -1, 0, 1, 0}, {Farbe3, Farbe3, Farbe5}, {1, 1, 1}},
        {"menu", 0, {0, 2, -1, 0, 1, 0}, {Farbe3, Farbe3, Farbe5}, {1, 1, 1}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Modus(f.modus);
        seite->AnzeigenTeil(f.a);
        ASSERT_FALSE(BildTeil().isNull());
        const int32_t hoehe[] = {20000, 50000, 80000};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const auto [c, d] = Strich(hoehe[i]);
            EXPECT_EQ(c, f.farbe[size_t(i)]);
            if (f.dicke[size_t(i)] == 3)
                EXPECT_GE(d, 3);
            else
                EXPECT_EQ(d, 1);
        }
        // The material outline in black, at its lower left corner.
        EXPECT_EQ(BildTeil().pixelColor(Pix(ZT(), 0, 50000)), Schwarz);
        EXPECT_EQ(ModContCls::CZ, ModContCls::CZFT);
    }
}

TEST_F(Teil, RunningEveryPathTheBoardIsOnIsDrawnAsMilled)
{
    // A run of all three paths, started from path 0: each path is drawn as
    // milled once the board reports a position on a move of it, not when
    // the run takes it up or sends it.
    seite->ClsFrsPfad = {p0, p1, p2};
    LaufBeginnen();
    Modus(3);
    seite->AnzeigenTeil({0, 0, -1, 0, 1, 0});
    const int32_t hoehe[] = {20000, 50000, 80000};
    const QColor farbe[] = {Farbe3, Farbe3, Farbe5};
    for (int32_t i = 0; i < 3; ++i) {
        for (bool gemeldet : {false, true}) {
            SCOPED_TRACE(testing::Message() << i << (gemeldet ? " reported" : " sent"));
            Begonnen(i, gemeldet);
            for (int32_t k = 0; k < 3; ++k) {
                const auto [c, d] = Strich(hoehe[k]);
                EXPECT_EQ(c, farbe[k]) << "path " << k;
                if (k < i || (k == i && gemeldet))
                    EXPECT_GE(d, 3) << "path " << k << " is milled";
                else
                    EXPECT_EQ(d, 1) << "path " << k << " is still to mill";
            }
        }
    }
    // A redraw of the running mode (after a pause) keeps them.
    seite->AnzeigenTeil({0, 0, -1, 0, 1, 0});
    for (int32_t k = 0; k < 3; ++k)
        EXPECT_GE(Strich(hoehe[k]).second, 3) << "path " << k;
}

TEST_F(Teil, RunningTheStrokesOfTextsTakenUpAreDrawnAsMilled)
{
    // A run of two texts: their strokes are numbered within their text, as
    // project path 0 is; a stroke taken up marks its text, not that path,
    // and a redraw of the running mode (after a tool change) keeps them.
    const auto t0 = Schrift(65000);
    const auto t1 = Schrift(35000);
    seite->ClsFrsPfad = {t0->ClsPfad[0], t1->ClsPfad[0]};
    LaufBeginnen();
    Modus(3);
    seite->AnzeigenTeil({0, -1, -1, 0, 1, 0});
    const int32_t hoehe[] = {65000, 35000};
    for (int32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Begonnen(i, true);
        for (int32_t k = 0; k < 2; ++k) {
            const auto [c, d] = Strich(hoehe[k]);
            EXPECT_EQ(c, Farbe5) << "text " << k;
            if (k <= i)
                EXPECT_GE(d, 3) << "text " << k << " is milled";
            else
                EXPECT_EQ(d, 1) << "text " << k << " is still to mill";
        }
    }
    for (int32_t m : {9, 3}) {
        SCOPED_TRACE(m);
        Modus(m);
        seite->AnzeigenTeil({0, -1, -1, 0, 1, 0});
        for (int32_t y : hoehe)
            EXPECT_EQ(Strich(y).second >= 3, m == 3) << y;
        EXPECT_EQ(Strich(20000), std::make_pair(Farbe3, 1)) << "project path 0 is not milled";
    }
}

TEST_F(Teil, TextsByTheirNumberAndInRunningModeInTheirGroupColour)
{
    Schrift(65000);
    Schrift(35000, 20000, 90000);
    const auto textFarbe = [this](int32_t y, int32_t x = 60000) { return BildTeil().pixelColor(Pix(ZT(), x, y)); };

    // From a text on: the earlier text grey, the chosen one and the later
    // ones in their tool colour, every path after the start.
    Modus(4);
    seite->AnzeigenTeil({0, -1, 1, 1, 1, 0});
    EXPECT_EQ(textFarbe(65000), Grau);
    EXPECT_EQ(textFarbe(35000), Farbe5);
    EXPECT_EQ(Strich(20000).first, Farbe3);
    EXPECT_EQ(Strich(80000).first, Farbe5);
    // Only the chosen text has its frame (the canvas border is the same
    // grey, so only the difference counts).
    const QColor rahmen(128, 128, 128);
    const int mitRahmen = Anzahl(BildTeil(), rahmen);
    seite->AnzeigenTeil({0, -1, -1, 1, 1, 0});
    EXPECT_GT(mitRahmen, Anzahl(BildTeil(), rahmen));

    // Only one path: every text grey; only a text: every path grey.
    Modus(5);
    seite->AnzeigenTeil({0, 1, -1, 0, 0, 0});
    EXPECT_EQ(textFarbe(65000), Grau);
    EXPECT_EQ(textFarbe(35000), Grau);
    seite->AnzeigenTeil({0, -1, 0, 1, 1, 0});
    EXPECT_EQ(textFarbe(65000), Farbe5);
    EXPECT_EQ(textFarbe(35000), Grau);
    EXPECT_EQ(Strich(20000).first, Grau);
    EXPECT_EQ(Strich(80000).first, Grau);

    // Running: the texts follow the grey path before them otherwise; they
    // are drawn in the text group's tool colour.
    Modus(3);
    seite->AnzeigenTeil({0, 9, -1, 0, 1, 0});
    EXPECT_EQ(Strich(80000).first, Grau);
    EXPECT_EQ(textFarbe(65000), Farbe5);
}

TEST_F(Teil, EmptyProjectAndHiddenCanvas)
{
    prj->ClsPfad.clear();
    seite->ClsWkzBerFrs.clear();
    Modus(1);
    seite->AnzeigenTeil(seite->Auswahl[0]);
    const QImage leer = BildTeil();
    EXPECT_EQ(Anzahl(leer, Schwarz), Anzahl(leer, Schwarz, QRect(Pix(ZT(), 0, 100000), Pix(ZT(), 200000, 0)).adjusted(-1, -1, 1, 1)));
    EXPECT_GT(Anzahl(leer, Schwarz), 0);

    // Hidden (teach-in mode): the old picture stays, the current view too.
    Linie(3, 50000);
    Modus(2);
    ModContCls::CZ = ModContCls::CZFTI;
    seite->AnzeigenTeil(seite->Auswahl[0]);
    EXPECT_EQ(BildTeil(), leer);
    EXPECT_EQ(ModContCls::CZ, ModContCls::CZFTI);
    const auto fenster = *ZT().CDimFenster;
    prj->SetGroesseX(50000);
    seite->ZoomVollTeil();
    EXPECT_EQ(ZT().CDimFenster->Rechts, fenster.Rechts);
}

TEST_F(Teil, FittingAddsFivePercentTruncated)
{
    Modus(1);
    struct Fall {
        int32_t breite, hoehe, links, rechts, unten, oben;
    };
    for (const Fall& f : {Fall{200000, 100000, -10000, 210000, -5000, 105000},
                          Fall{999999, 19, -49999, 1049998, 0, 19}}) {
        prj->SetGroesseX(f.breite);
        prj->SetGroesseY(f.hoehe);
        seite->ZoomVollTeil();
        const auto& w = *ZT().CDimFenster;
        EXPECT_EQ(w.Links, f.links);
        EXPECT_EQ(w.Rechts, f.rechts);
        EXPECT_EQ(w.Unten, f.unten);
        EXPECT_EQ(w.Oben, f.oben);
    }
}

TEST_F(Teil, WheelZoomsAboutTheMouseAndNotWhileRunning)
{
    Modus(5);
    auto* c = seite->CanvTeil;
    const int W = c->width(), H = c->height();
    const QPoint m(100, 50);
    struct Fall {
        int schritt;
        double f;
    };
    for (const Fall& fall : {Fall{1, 1.2}, Fall{-1, 1.0 / 1.2}}) {
        SCOPED_TRACE(fall.schritt);
        seite->ZoomVollTeil();
        const auto& z = ZT();
        // The pixel rectangle, cut toward zero, in the old transform.
        const int32_t l = ModMathe::TruncInt(m.x() - m.x() * fall.f);
        const int32_t r = ModMathe::TruncInt(m.x() + (W - m.x()) * fall.f);
        const int32_t u = ModMathe::TruncInt(m.y() + (H - m.y()) * fall.f);
        const int32_t o = ModMathe::TruncInt(m.y() - m.y() * fall.f);
        const int32_t el = z.Pix2mmX(l), er = z.Pix2mmX(r), eu = z.Pix2mmY(u), eo = z.Pix2mmY(o);
        Rad(c, m, fall.schritt);
        EXPECT_EQ(z.CDimFenster->Links, el);
        EXPECT_EQ(z.CDimFenster->Rechts, er);
        EXPECT_EQ(z.CDimFenster->Unten, eu);
        EXPECT_EQ(z.CDimFenster->Oben, eo);
    }
    // No step, or the machine running: the window stays.
    seite->ZoomVollTeil();
    const auto vorher = *ZT().CDimFenster;
    EXPECT_FALSE(A().CanvTeil_MouseWheel(100, 50, 0, 0));
    ModMaschine::MaschStatus(ModMaschine::enMasStat(1));
    Rad(c, m, 1);
    EXPECT_EQ(ZT().CDimFenster->Links, vorher.Links);
    EXPECT_EQ(ZT().CDimFenster->Oben, vorher.Oben);
}

TEST_F(Teil, HoverFindsTheCandidateAndAClickCommitsIt)
{
    Modus(5);
    seite->Auswahl[0] = {0, 0, -1, 0, 0, 2};
    auto* c = seite->CanvTeil;
    Rein(c);
    EXPECT_EQ(A().MausAufCanv, 1);
    EXPECT_EQ(seite->Auswahl[1], seite->Auswahl[0]);

    // Near the right end of path 2 (section 1).
    Zug(c, Pix(ZT(), 179000, 80500));
    const auto& k = seite->Auswahl[1];
    EXPECT_EQ(k.PfadNr, 2);
    EXPECT_EQ(k.TextNr, -1);
    EXPECT_EQ(k.CwbVon, 1);
    EXPECT_EQ(k.CwbBis, 1);
    ASSERT_FALSE(Panel.empty());
    EXPECT_EQ(Panel.back(), k);
    EXPECT_EQ(seite->Auswahl[0].PfadNr, 0); // nothing committed yet

    // The candidate's outline in black over the picture.
    QImage overlay = BildTeil().copy();
    {
        QPainter g(&overlay);
        A().CanvTeil_Paint(g);
    }
    EXPECT_EQ(overlay.pixelColor(Pix(ZT(), 100000, 80000)), Schwarz);
    EXPECT_EQ(overlay.pixelColor(Pix(ZT(), 100000, 50000)), Grau);

    Klick(c, Pix(ZT(), 179000, 80500));
    EXPECT_EQ(seite->Auswahl[0], (ModDiverses::AuswahlStruct{0, 2, -1, 1, 1, 0}));
    EXPECT_EQ(ModContCls::CAktPfad, p2);
    EXPECT_EQ(Strich(80000).first, Farbe5);
    EXPECT_GE(Strich(80000).second, 3);
    EXPECT_EQ(Strich(20000).first, Grau);

    // Leaving: the hover overlay stops, the selection in force is shown.
    Raus(c);
    EXPECT_EQ(A().MausAufCanv, 0);
    EXPECT_EQ(Panel.back(), seite->Auswahl[0]);
}

TEST_F(Teil, CommitByModeAndKeptCandidate)
{
    Schrift(65000);
    auto* c = seite->CanvTeil;
    // From a path: the candidate runs to the last section.
    Modus(4);
    Rein(c);
    Zug(c, Pix(ZT(), 20500, 50000));
    EXPECT_EQ(seite->Auswahl[1].PfadNr, 1);
    EXPECT_EQ(seite->Auswahl[1].CwbBis, seite->LastBereich());
    // Zoomed into an empty corner nothing is found (the search has no
    // distance limit, only the visible vertices count): the candidate stays.
    ZT().CDimFenster->Links = -9500;
    ZT().CDimFenster->Rechts = -8500;
    ZT().CDimFenster->Unten = 103500;
    ZT().CDimFenster->Oben = 104500;
    seite->AnzeigenTeil(seite->Auswahl[0]);
    Zug(c, QPoint(5, 5));
    EXPECT_EQ(seite->Auswahl[1].PfadNr, 1);
    Klick(c, QPoint(5, 5));
    EXPECT_EQ(seite->Auswahl[0].PfadNr, 1);
    EXPECT_EQ(seite->Auswahl[0].CwbBis, seite->LastBereich());
    EXPECT_EQ(ModContCls::CAktPfad, p1);

    // Section mode: the candidate becomes the section's first path.
    Modus(6);
    Rein(c);
    Zug(c, Pix(ZT(), 179500, 50000));
    EXPECT_EQ(seite->Auswahl[1].PfadNr, 0);
    EXPECT_EQ(seite->Auswahl[1].CwbVon, 0);
    EXPECT_EQ(seite->Auswahl[1].CwbBis, 0);
    seite->Auswahl[1].FrsAbschnitt = 2;
    Klick(c, Pix(ZT(), 179500, 50000));
    EXPECT_EQ(seite->Auswahl[0], (ModDiverses::AuswahlStruct{0, 0, -1, 0, 0, 0}));

    // Outside the choosing modes a click commits nothing.
    Modus(1);
    seite->Auswahl[0] = {0, -1, -1, 0, 1, 0};
    Rein(c);
    Zug(c, Pix(ZT(), 179500, 80000));
    Klick(c, Pix(ZT(), 179500, 80000));
    EXPECT_EQ(seite->Auswahl[0], (ModDiverses::AuswahlStruct{0, -1, -1, 0, 1, 0}));
}

TEST_F(Teil, TextFirstAPathOnlyWhenStrictlyNearer)
{
    // The text's position (its hot spot) is its start at (20 mm, 45 mm); a
    // path vertex lies 1 mm below it.
    Schrift(45000);
    auto q = Linie(3, 44000, 20000, 21000);
    Bereich(3, q->PfadNr, q->PfadNr);
    Modus(5);
    auto* c = seite->CanvTeil;
    // 100 micrometres per pixel with the origin at the bottom left, so each
    // pixel is an exact point.
    const int W = c->width(), H = c->height();
    *ZT().CDimFenster = ModClass::ClassMinMax();
    ZT().CDimFenster->Rechts = W * 100;
    ZT().CDimFenster->Oben = H * 100;
    Rein(c);
    ASSERT_EQ(ZT().mmProPix, 100.0f);
    ASSERT_EQ(ZT().Pix2mmY(H - 445), 44500);

    struct Fall {
        const char* name;
        int32_t y;
        int32_t pfad, text;
    };
    const Fall faelle[] = {
        {"a tie goes to the text", 44500, -1, 0},
        {"the vertex strictly nearer", 44400, q->PfadNr, -1},
        {"the text nearer", 44600, -1, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Zug(c, QPoint(200, H - f.y / 100));
        EXPECT_EQ(seite->Auswahl[1].PfadNr, f.pfad);
        EXPECT_EQ(seite->Auswahl[1].TextNr, f.text);
        EXPECT_EQ(seite->Auswahl[1].CwbVon,
                  f.text >= 0 ? seite->ErmittleCwbVonText(0) : seite->ErmittleCwbVonPfad(q->PfadNr));
    }
    Klick(c, QPoint(200, H - 445));
    EXPECT_EQ(ModContCls::CAktText, prj->ClsText[0]);
    EXPECT_EQ(seite->Auswahl[0].TextNr, 0);
    EXPECT_EQ(seite->Auswahl[0].PfadNr, -1);
}

TEST_F(Teil, SpecialPiecesWinOverTheSearches)
{
    // A guitar-neck project: the neck's box covers the lower half; the neck
    // path comes after path 2.
    prj->HatSpezFkt = 3;
    auto hals = prj->AddPfad();
    hals->IstSpezFkt = 3;
    hals->SetWkzNr(3);
    Bereich(3, hals->PfadNr, hals->PfadNr);
    ModClass::PrjSeiten.GHDim = [](ModClass::ClassMinMax& k, ModClass::ClassMinMax&, ModClass::ClassMinMax& fb) {
        k.Links = 0;
        k.Rechts = 200000;
        k.Unten = 0;
        k.Oben = 30000;
        fb = k;
    };
    int umrisse = 0;
    ModClass::PrjSeiten.GHAnzeigenUmrisse = [&umrisse](int32_t, int32_t, bool) { ++umrisse; };
    Modus(5);
    auto* c = seite->CanvTeil;
    Rein(c);
    // On path 0's vertex, inside the neck's box: the neck.
    Zug(c, Pix(ZT(), 20000, 20000));
    EXPECT_EQ(seite->Auswahl[1].PfadNr, hals->PfadNr);
    EXPECT_EQ(seite->Auswahl[1].CwbVon, 2);
    // Its outline is what the overlay draws.
    umrisse = 0;
    QImage overlay = BildTeil().copy();
    QPainter g(&overlay);
    A().CanvTeil_Paint(g);
    EXPECT_EQ(umrisse, 1);
    // Outside the box the ordinary search holds.
    Zug(c, Pix(ZT(), 20000, 50000));
    EXPECT_EQ(seite->Auswahl[1].PfadNr, 1);

    // A fret board: near a slot the project's first fret-board path.
    prj->HatSpezFkt = 1;
    hals->IstSpezFkt = 2;
    std::vector<std::shared_ptr<ModClass::ClassPfad>> schlitze{PfadTest::Pfad({{100000, 10000}, {100000, 40000}})};
    ModZeich::Seiten.MensurPfade = [&schlitze] { return &schlitze; };
    Zug(c, Pix(ZT(), 100000, 50000));
    EXPECT_EQ(seite->Auswahl[1].PfadNr, hals->PfadNr);
    Zug(c, Pix(ZT(), 20000, 50000));
    EXPECT_EQ(seite->Auswahl[1].PfadNr, 1);
}

TEST_F(Teil, FocusAndRunningGuards)
{
    Modus(5);
    auto* c = seite->CanvTeil;
    Rein(c);
    const auto vorher = seite->Auswahl[1];

    // An input field holds the focus: hover does nothing, a click only
    // ends the editing.
    ModDiverses::KeyFokus = true;
    Zug(c, Pix(ZT(), 179000, 80000));
    EXPECT_EQ(seite->Auswahl[1], vorher);
    EXPECT_FALSE(A().CanvTeil_MouseDown(10, 10, false, true));
    Klick(c, Pix(ZT(), 179000, 80000));
    EXPECT_EQ(seite->Auswahl[0], vorher);
    ModDiverses::KeyFokus = false;

    // The machine runs: hover, click, enter and exit do nothing.
    ModMaschine::MaschStatus(ModMaschine::enMasStat(1));
    A().MausAufCanv = 0;
    Rein(c);
    EXPECT_EQ(A().MausAufCanv, 0);
    Zug(c, Pix(ZT(), 179000, 80000));
    EXPECT_EQ(seite->Auswahl[1], vorher);
    EXPECT_FALSE(A().CanvTeil_MouseDown(10, 10, false, false));
    EXPECT_EQ(seite->Auswahl[0], vorher);
}

TEST_F(Teil, RightClickFitsWithoutCommitting)
{
    Modus(5);
    auto* c = seite->CanvTeil;
    Rein(c);
    Zug(c, Pix(ZT(), 179000, 80000));
    ZT().CDimFenster->Links = 1000;
    EXPECT_FALSE(A().CanvTeil_MouseDown(20, 20, true, false));
    Klick(c, Pix(ZT(), 179000, 80000), Qt::RightButton);
    EXPECT_EQ(ZT().CDimFenster->Links, -10000);
    EXPECT_EQ(seite->Auswahl[0].PfadNr, -1);
}

TEST_F(Teil, SpecialPiecesByModeAndTheirOwnColour)
{
    // A neck path after path 2, in a section of its own; every drawing of
    // the neck is recorded with its place and colour flag.
    prj->HatSpezFkt = 3;
    auto hals = prj->AddPfad();
    hals->IstSpezFkt = 3;
    hals->SetWkzNr(5);
    Bereich(5, hals->PfadNr, hals->PfadNr);
    QStringList rufe;
    auto& ps = ModClass::PrjSeiten;
    ps.GHAnzeigenUmrisse = [&rufe](int32_t x, int32_t y, bool e) { rufe << QString("U%1,%2,%3").arg(x).arg(y).arg(e); };
    ps.GHAnzeigNormSchrupp = [&rufe](int32_t x, int32_t y, bool e) { rufe << QString("R%1,%2,%3").arg(x).arg(y).arg(e); };
    ps.GHAnzeigNormSchlicht = [&rufe](int32_t x, int32_t y, bool e) { rufe << QString("F%1,%2,%3").arg(x).arg(y).arg(e); };
    ps.GHDim = [](ModClass::ClassMinMax&, ModClass::ClassMinMax&, ModClass::ClassMinMax& fb) {
        fb.Links = 30000;
        fb.Rechts = 170000;
        fb.Unten = 60000;
        fb.Oben = 95000;
    };
    const int32_t h = hals->PfadNr;
    struct Fall {
        const char* name;
        int32_t modus;
        ModDiverses::AuswahlStruct a;
        QStringList teil;
        bool rahmen; // the tool-path box framed
    };
    const Fall faelle[] = {
        {"running", 3, {0, h, -1, 2, 2, 2}, {"U0,0,1", "R0,0,1"}, false},
        {"from the neck, finishing", 4, {0, h, -1, 2, 2, 2}, {"U0,0,0", "F0,0,0"}, true},
        {"from the neck, roughing", 4, {0, h, -1, 2, 2, 1}, {"U0,0,0", "R0,0,0"}, true},
        {"from path 0", 4, {0, 0, -1, 0, 2, 2}, {"U0,0,0", "R0,0,0"}, false},
        {"only the neck, finishing", 5, {0, h, -1, 2, 2, 2}, {"U0,0,0", "F0,0,0"}, false},
        {"section of the neck", 6, {0, -1, -1, 2, 2, 2}, {"U0,0,0", "R0,0,0"}, false},
        {"all", 1, {0, h, -1, 2, 2, 2}, {"U0,0,1", "R0,0,1"}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Modus(f.modus);
        rufe.clear();
        seite->AnzeigenTeil(f.a);
        EXPECT_EQ(rufe, f.teil);
        // The box is a dashed grey frame; its top edge lies where nothing else is.
        const QRect oben(Pix(ZT(), 30000, 95000) - QPoint(0, 1), Pix(ZT(), 170000, 95000) + QPoint(0, 4));
        EXPECT_EQ(Anzahl(BildTeil(), QColor(128, 128, 128), oben) > 0, f.rahmen);
    }

    // The nesting view places the neck on each copy, in the overview in its
    // own colour.
    prj->ClsNutz.push_back(std::make_shared<ModClass::ClassNutzen>());
    prj->ClsNutz[1]->XP = 250000;
    prj->ClsNutz[1]->YP = 1000;
    prj->GesMat = {450000, 100000};
    Modus(1);
    rufe.clear();
    seite->AnzeigenNutzen(seite->Auswahl[0]);
    EXPECT_EQ(rufe, (QStringList{"U0,0,1", "R0,0,1", "U250000,1000,1", "R250000,1000,1"}));
    // Running from the neck on copy 1 with finishing: copy 0 grey roughing,
    // copy 1 its finishing.
    Modus(3);
    seite->Auswahl[0] = {1, h, -1, 2, 2, 2};
    rufe.clear();
    seite->AnzeigenNutzen(seite->Auswahl[0]);
    EXPECT_EQ(rufe, (QStringList{"U0,0,0", "R0,0,0", "U250000,1000,0", "F250000,1000,0"}));
}
