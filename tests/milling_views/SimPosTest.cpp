// End to end: a milling run against the board simulator on a pseudo-terminal;
// the position reports of the board move the part and nesting views' markers
// over the pictures the run mode drew, and fill the position panel.
#include "AnsichtUmgebung.h"

#include "BoardSim.h"
#include "link/PtyBoard.h"

#include <algorithm>
#include <set>

using namespace AnsichtTest;
using namespace ModMaschine;
using boardsim::BoardSim;

namespace {

bool LaufenBis(const std::function<bool()>& bed, int ms = 15000) { return PtyBoard::LaufenBis(bed, ms); }

class SimPos : public AnsichtFixture {
protected:
    void SetUp() override
    {
        AnsichtFixture::SetUp();
        boardsim::Options o;
        o.linkPath = (ordner.path() + "/ttyUSB0").toStdString();
        o.reportPeriodMs = 100;
        o.speedFactor = 10;
        sim = std::make_unique<BoardSim>(o);
        ASSERT_TRUE(sim->start());
        altOrdner = DevOrdner;
        DevOrdner = ordner.path() + '/';

        masch->ComName = "ttyUSB0";
        masch->DrvNr = 1;
        masch->VorschEil = {50000, 50000, 20000};
        masch->VorschRef = {20000, 20000, 10000};
        masch->CMotFrs->HochlaufDauer = 1;
        masch->CMotFrs->PwmFreq = 8;
        masch->CMotFrs->Offset = {1000, 2000};
        masch->StartFrsMit = 2;
        CDrv = std::make_shared<ModClass::ClassCncKavel>();
        ModMaschine::VerbindungTesten();
        ASSERT_TRUE(DrvOk) << ModContCls::ProtokollDat.join(" | ").toStdString();
        ASSERT_TRUE(M_ReferenzFahrt(4));
        prj->MatPos = {20000, 10000};
        prj->ClsNutz[0]->XP = 10000;
        prj->ClsNutz[0]->YP = 5000;
        Seite.FrsPosLabels = [this](int32_t x, int32_t y, int32_t d) {
            Panel = {x, y, d};
            ++PanelZahl;
        };
    }

    void TearDown() override
    {
        if (seite && seite->LaufAktiv() && DrvOk)
            seite->F_Beenden(0);
        AnsichtFixture::TearDown();
        if (sim)
            sim->stop();
        DevOrdner = altOrdner;
    }

    // A path of tool 3 (y 20 mm) and a text of tool 5 (y 65 mm) on two
    // copies, the second 100 mm above the first: a tool change between
    // them, the text's stroke numbered within its text as the path is in the
    // project.
    void ZweiKopienMitPfadUndText()
    {
        auto p = Linie(3, 20000);
        for (int32_t i = 0; i <= 2; ++i)
            p->ClsFrsBahnSchlicht->SetPos(20000 + 20000 * i, 20000, -1000, 0);
        const auto t = Schrift(65000);
        for (int32_t i = 0; i <= 2; ++i)
            t->ClsPfad[0]->ClsFrsBahnSchlicht->SetPos(20000 + 20000 * i, 65000, -1000, 0);
        auto kopie = std::make_shared<ModClass::ClassNutzen>();
        kopie->XP = 10000;
        kopie->YP = 105000;
        prj->ClsNutz.push_back(kopie);
        for (const auto& [wkz, text] : {std::pair{3, false}, std::pair{5, true}}) {
            auto b = std::make_shared<ModClass::ClassWkzBereich>();
            b->WkzNr = wkz;
            b->IstText = text;
            b->GrpNr = text ? t->GrpNr : 0;
            b->Von = b->Bis = text ? -1 : p->PfadNr;
            prj->ClsWkzBereich.push_back(b);
        }
        prj->GesMat = {220000, 230000};
    }

    // A list of feed moves 1 mm deep along height y of the project, from x
    // 20 mm to 120 mm in 20 mm steps.
    static void Strecke(ModClass::ClassFrsCode& liste, int32_t y)
    {
        for (int32_t x = 20000; x <= 120000; x += 20000)
            liste.SetPos(x, y, -1000, 0);
    }

    // Where the board is sent for point (x, y) of copy n by tool 3's drive.
    std::array<int32_t, 2> Maschine(int32_t n, int32_t x, int32_t y) const
    {
        const auto& k = *prj->ClsNutz[size_t(n)];
        return {x + k.XP + prj->MatPos[0] + masch->CMotFrs->Offset[0],
                y + k.YP + prj->MatPos[1] + masch->CMotFrs->Offset[1]};
    }

    // The reported position lies on the way from a to b, away from a: the
    // board has left a for b.
    static bool Unterwegs(const std::array<int32_t, 3>& m, std::array<int32_t, 2> a, std::array<int32_t, 2> b)
    {
        const double dx = b[0] - a[0], dy = b[1] - a[1];
        const double vx = m[0] - a[0], vy = m[1] - a[1];
        const double l2 = dx * dx + dy * dy;
        const double t = l2 > 0 ? std::clamp((vx * dx + vy * dy) / l2, 0.0, 1.0) : 0.0;
        const double qx = vx - t * dx, qy = vy - t * dy;
        return qx * qx + qy * qy <= 20.0 * 20.0 && vx * vx + vy * vy > 20.0 * 20.0;
    }

    // A tool section of the project: paths von to bis, or the texts of the
    // tool in group grp.
    void Abschnitt(int32_t wkz, int32_t von, int32_t bis, bool text = false, int32_t grp = 0)
    {
        auto b = std::make_shared<ModClass::ClassWkzBereich>();
        b->WkzNr = wkz;
        b->IstText = text;
        b->GrpNr = grp;
        b->Von = von;
        b->Bis = bis;
        prj->ClsWkzBereich.push_back(b);
    }

    // Mills sections von to bis of the project (bis -1: to the last), with
    // path `pfad` chosen as the panel's modes leave it, to the end; at every
    // position report while running, `bericht` looks at the page.
    void FraesenMitBerichten(int32_t pfad, int32_t von, int32_t bis, const std::function<void()>& bericht)
    {
        Seite.FrsPosLabels = [this, bericht](int32_t, int32_t, int32_t) {
            if (seite->FrsModus() == 3)
                bericht();
        };
        seite->Init();
        seite->Auswahl[0] = {0, pfad, -1, von, bis < 0 ? seite->LastBereich() : bis, 0};
        seite->FraesenWkzBereich();
        ASSERT_TRUE(seite->LaufAktiv()) << ModContCls::ProtokollDat.join(" | ").toStdString();
        ASSERT_TRUE(LaufenBis([this] { return !seite->LaufAktiv(); }, 40000))
            << ModContCls::ProtokollDat.join(" | ").toStdString();
        EXPECT_TRUE(ImProtokoll("Fräsen Fertig"));
    }

    // The marker's corner for the machine position now.
    QPoint Erwartet()
    {
        int32_t x = 0, y = 0;
        seite->PosMaschToPrj(x, y);
        return Pix(ZT(), x, y) + seite->CanvTeil->pos() - QPoint(3, 3);
    }

    QTemporaryDir ordner;
    QString altOrdner;
    std::unique_ptr<BoardSim> sim;
    std::array<int32_t, 3> Panel{};
    int PanelZahl = 0;
};

}

TEST_F(SimPos, MarkerFollowsTheReportedPositionDuringARun)
{
    // One path along y = 50 mm, milled in twenty steps from x 20 to 180 mm,
    // 1 mm deep.
    auto p = Linie(3, 50000);
    for (int32_t i = 0; i <= 20; ++i)
        p->ClsFrsBahnSchlicht->SetPos(20000 + 8000 * i, 50000, -1000, 0);
    auto b = std::make_shared<ModClass::ClassWkzBereich>();
    b->WkzNr = 3;
    b->Von = b->Bis = 0;
    prj->ClsWkzBereich.push_back(b);
    seite->Init();
    seite->Auswahl[0] = {0, -1, -1, 0, seite->LastBereich(), 0};
    seite->FraesenWkzBereich();
    ASSERT_TRUE(seite->LaufAktiv()) << ModContCls::ProtokollDat.join(" | ").toStdString();
    ASSERT_TRUE(LaufenBis([this] { return seite->FrsModus() == 3 && F_Status == 2; }))
        << ModContCls::ProtokollDat.join(" | ").toStdString();

    // Running mode drew the part once: the path in its tool's colour; it is
    // drawn as milled once the board reports a position on it.
    const QPoint mitte = Pix(ZT(), 100000, 50000);
    EXPECT_EQ(BildTeil().pixelColor(mitte), Farbe3);
    ASSERT_TRUE(LaufenBis([&] { return Dicke(BildTeil(), mitte.x(), mitte.y(), Farbe3) >= 3; }));

    // Every report moves the marker to the reported point of the copy; red
    // in the material, it passes several places along the path's line.
    std::set<std::pair<int, int>> orte;
    bool sichtbar = false;
    const int linie = ZT().mm2PixY(50000);
    const QImage bild = BildTeil();
    ASSERT_TRUE(LaufenBis(
        [&] {
            if (!seite->OvalTeil->isHidden() && seite->OvalTeil->pos() == Erwartet()) {
                sichtbar = true;
                // In the material on the path's line.
                const QPoint o = seite->OvalTeil->pos();
                if (seite->OvalTeil->FuellFarbe() == Rot && std::abs(o.y() + 3 - linie) <= 1)
                    orte.insert({o.x(), o.y()});
            }
            return orte.size() >= 4 || !seite->LaufAktiv();
        },
        20000));
    EXPECT_TRUE(sichtbar);
    EXPECT_GE(orte.size(), 4u);
    // The position panel got where the tool works on the material: the
    // board's position without the drive's offset to the spindle.
    EXPECT_GT(PanelZahl, 0);
    ASSERT_TRUE(CFrsWkz && CFrsWkz->CMot);
    EXPECT_EQ(Panel[0], M_Pos[0] - prj->MatPos[0] - CFrsWkz->CMot->Offset[0]);
    EXPECT_EQ(Panel[1], M_Pos[1] - prj->MatPos[1] - CFrsWkz->CMot->Offset[1]);
    // The markers moved; the picture was not redrawn for it.
    EXPECT_EQ(BildTeil(), bild);

    ASSERT_TRUE(LaufenBis([this] { return !seite->LaufAktiv(); }, 30000));
    EXPECT_TRUE(ImProtokoll("Fräsen Fertig"));
}

TEST_F(SimPos, AJobOfAPathAndATextOnTwoCopiesEndsWithEverythingDrawnAsMilled)
{
    // Up to the run's end the running picture shows every path and text the
    // run took up as milled.
    ZweiKopienMitPfadUndText();
    seite->Init();
    seite->Auswahl[0] = {0, -1, -1, 0, seite->LastBereich(), 0};
    seite->FraesenWkzBereich();
    ASSERT_TRUE(seite->LaufAktiv()) << ModContCls::ProtokollDat.join(" | ").toStdString();

    // The last picture the running mode showed, the tools it ran with, and
    // the picture of the tool change between them.
    QImage letztes, wechsel;
    std::set<int32_t> werkzeuge;
    ASSERT_TRUE(LaufenBis(
        [&] {
            if (seite->FrsModus() == 3) {
                letztes = BildTeil();
                if (CFrsWkz)
                    werkzeuge.insert(CFrsWkz->WkzNr);
            } else if (seite->FrsModus() == 9 && werkzeuge.count(3)) {
                wechsel = BildTeil();
            }
            return !seite->LaufAktiv();
        },
        30000))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_TRUE(ImProtokoll("Fräsen Fertig")) << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_EQ(werkzeuge, (std::set<int32_t>{3, 5}));
    ASSERT_FALSE(letztes.isNull());
    for (const auto& [y, farbe] : {std::pair{20000, Farbe3}, std::pair{65000, Farbe5}}) {
        const QPoint o = Pix(ZT(), 100000, y);
        EXPECT_EQ(letztes.pixelColor(o), farbe) << y;
        EXPECT_GE(Dicke(letztes, o.x(), o.y(), farbe), 3) << y << " is drawn as milled";
    }
    // While the run waits for the second tool, the path the first one milled
    // stays drawn as milled and the text is still to mill.
    ASSERT_FALSE(wechsel.isNull()) << "the run changed tools";
    const QPoint pfad = Pix(ZT(), 100000, 20000), text = Pix(ZT(), 100000, 65000);
    EXPECT_GE(Dicke(wechsel, pfad.x(), pfad.y(), Farbe3), 3);
    EXPECT_EQ(Dicke(wechsel, text.x(), text.y(), Farbe5), 1);
}

TEST_F(SimPos, WhileTheRunWaitsForTheNextToolTheSheetStillShowsTheRun)
{
    // Milled from the path of the second copy on: the path of the first copy
    // lies before the start. While the run waits for the text's tool, the
    // sheet shows the run as while running (the first copy's path grey, the
    // rest in tool colours), not the whole job in tool colours.
    ZweiKopienMitPfadUndText();
    seite->Init();
    seite->Auswahl[0] = {1, 0, -1, 0, seite->LastBereich(), 0};
    seite->FraesenAbHier();
    ASSERT_TRUE(seite->LaufAktiv()) << ModContCls::ProtokollDat.join(" | ").toStdString();

    QImage laufend, wechsel;
    ASSERT_TRUE(LaufenBis(
        [&] {
            if (seite->FrsModus() == 3 && CFrsWkz && CFrsWkz->WkzNr == 3)
                laufend = BildNutz();
            else if (seite->FrsModus() == 9 && !laufend.isNull() && wechsel.isNull())
                wechsel = BildNutz();
            return !seite->LaufAktiv();
        },
        30000))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_TRUE(ImProtokoll("Fräsen Fertig")) << ModContCls::ProtokollDat.join(" | ").toStdString();
    ASSERT_FALSE(laufend.isNull());
    ASSERT_FALSE(wechsel.isNull()) << "the run changed tools";
    struct Strich {
        const char* was;
        int32_t y;
        QColor farbe;
    };
    const Strich striche[] = {
        {"path of copy 0, before the start", 5000 + 20000, Grau},
        {"path of copy 1, the start", 105000 + 20000, Farbe3},
        {"text of copy 0", 5000 + 65000, Farbe5},
        {"text of copy 1", 105000 + 65000, Farbe5},
    };
    for (const auto& s : striche) {
        const QPoint o = Pix(ZN(), 110000, s.y);
        EXPECT_EQ(laufend.pixelColor(o), s.farbe) << s.was << ", running";
        EXPECT_EQ(wechsel.pixelColor(o), s.farbe) << s.was << ", waiting for the tool";
    }
}

namespace {

// How many pixels of the colour lie in row y within 4 columns of x: the
// width of a vertical line there.
int Breite(const QImage& b, int x, int y, const QColor& c)
{
    int n = 0;
    for (int s = x - 4; s <= x + 4; ++s)
        if (s >= 0 && s < b.width() && y >= 0 && y < b.height() && b.pixelColor(s, y) == c)
            ++n;
    return n;
}

}

TEST_F(SimPos, CountersAndWhatIsDrawnAsMilledFollowTheBoard)
{
    // Two paths of tool 3 (y 20 and 50 mm) on two copies, the second 100 mm
    // above the first: the run mills copy 0 path 0, copy 0 path 1, copy 1
    // path 0, copy 1 path 1.
    const int32_t hoehe[] = {20000, 50000};
    for (int32_t y : hoehe)
        Strecke(*Linie(3, y)->ClsFrsBahnSchlicht, y);
    auto kopie = std::make_shared<ModClass::ClassNutzen>();
    kopie->XP = 10000;
    kopie->YP = 105000;
    prj->ClsNutz.push_back(kopie);
    prj->GesMat = {220000, 230000};
    Abschnitt(3, 0, 1);
    auto anfang = [&](int32_t i) { return Maschine(i / 2, 20000, hoehe[i % 2]); };
    auto ende = [&](int32_t i) { return Maschine(i / 2, 120000, hoehe[i % 2]); };
    // The run's path whose cut the reported position lies on, -1 none.
    auto schnitt = [&](const std::array<int32_t, 3>& m) {
        for (int32_t i = 0; i < 4; ++i)
            if (Unterwegs(m, anfang(i), ende(i)))
                return i;
        return -1;
    };

    QString kopieText, pfadText;
    struct Wechsel {
        int32_t element;
        QString text;
        std::array<int32_t, 3> pos;
    };
    std::vector<Wechsel> wechsel;
    seite->Seiten.FrsPosNutzPfad = [&](int32_t e, const QString& t) {
        (e == 1 ? kopieText : pfadText) = t;
        wechsel.push_back({e, t, M_Pos});
    };
    // At every report while running: where the board is, the counters and
    // whether each path is drawn as milled on the part view.
    struct Bericht {
        std::array<int32_t, 3> pos;
        QString kopie, pfad;
        std::array<bool, 2> dick;
    };
    std::vector<Bericht> berichte;
    ASSERT_NO_FATAL_FAILURE(FraesenMitBerichten(-1, 0, -1, [&] {
        Bericht r{M_Pos, kopieText, pfadText, {}};
        for (int k = 0; k < 2; ++k) {
            const QPoint o = Pix(ZT(), 100000, hoehe[k]);
            r.dick[size_t(k)] = Dicke(BildTeil(), o.x(), o.y(), Farbe3) >= 3;
        }
        berichte.push_back(r);
    }));

    // While the board cuts a path, the counters name its copy and path, the
    // part view shows that copy: the path thick, the ones before it on the
    // copy thick, the later one still to mill.
    std::array<int, 4> gesehen{};
    for (const auto& r : berichte) {
        const int32_t i = schnitt(r.pos);
        if (i < 0)
            continue;
        SCOPED_TRACE(testing::Message() << "cutting run path " << i << " at " << r.pos[0] << "," << r.pos[1]);
        ++gesehen[size_t(i)];
        EXPECT_EQ(r.kopie, QString("%1 von 2").arg(i / 2 + 1));
        EXPECT_EQ(r.pfad, QString("%1 von 4").arg(i + 1));
        EXPECT_TRUE(r.dick[0]);
        EXPECT_EQ(r.dick[1], i % 2 == 1);
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_GE(gesehen[size_t(i)], 2) << "reports while run path " << i << " was cut";

    // A counter moves on only once the board reports that it has left the
    // path before for the next one, never while it stands at the end of it.
    int pfadWechsel = 0;
    for (const auto& w : wechsel) {
        if (w.text.isEmpty() || w.element != 3)
            continue;
        const int32_t i = w.text.section(' ', 0, 0).toInt() - 1;
        SCOPED_TRACE(w.text.toStdString());
        ++pfadWechsel;
        if (i >= 1) {
            EXPECT_TRUE(Unterwegs(w.pos, ende(i - 1), anfang(i)) || schnitt(w.pos) == i)
                << "board at " << w.pos[0] << "," << w.pos[1];
        }
    }
    EXPECT_EQ(pfadWechsel, 4);
    const auto kopien = std::count_if(wechsel.begin(), wechsel.end(), [](const Wechsel& w) {
        return w.element == 1 && !w.text.isEmpty();
    });
    EXPECT_EQ(kopien, 2);
}

TEST_F(SimPos, MillingOnlyTheTextsDrawsNoPathAsMilled)
{
    // A path of tool 3 and a text of tool 5; the panel's section mode left
    // path 0 as the chosen path, and only the text section is milled.
    auto p = Linie(3, 20000);
    Strecke(*p->ClsFrsBahnSchlicht, 20000);
    const auto t = Schrift(65000);
    Strecke(*t->ClsPfad[0]->ClsFrsBahnSchlicht, 65000);
    Abschnitt(3, p->PfadNr, p->PfadNr);
    Abschnitt(5, -1, -1, true, t->GrpNr);
    // Tool 5 has the drive of tool 3.
    const auto anfang = Maschine(0, 20000, 65000), ende = Maschine(0, 120000, 65000);
    struct Bericht {
        std::array<int32_t, 3> pos;
        int pfad, text;
    };
    std::vector<Bericht> berichte;
    ASSERT_NO_FATAL_FAILURE(FraesenMitBerichten(0, 1, 1, [&] {
        const QPoint o = Pix(ZT(), 100000, 20000), s = Pix(ZT(), 100000, 65000);
        berichte.push_back({M_Pos, Dicke(BildTeil(), o.x(), o.y(), Farbe3), Dicke(BildTeil(), s.x(), s.y(), Farbe5)});
    }));

    int geschnitten = 0;
    ASSERT_FALSE(berichte.empty());
    for (const auto& r : berichte) {
        SCOPED_TRACE(testing::Message() << "board at " << r.pos[0] << "," << r.pos[1]);
        EXPECT_EQ(r.pfad, 1) << "the path is not milled by this run";
        if (Unterwegs(r.pos, anfang, ende)) {
            ++geschnitten;
            EXPECT_GE(r.text, 3) << "the text is being cut";
        }
    }
    EXPECT_GE(geschnitten, 2);
}

TEST_F(SimPos, FretBoardAndNeckAreDrawnAsMilledOnceTheBoardCutsThem)
{
    // A fret board (cut along y 30 mm) and a neck (along y 70 mm), both of
    // tool 3; their pages draw them with the pen as it is set: the fret
    // board as a vertical line at x 60 mm, the neck's outline at x 140 mm.
    const int32_t hoehe[] = {30000, 70000};
    for (int32_t k = 0; k < 2; ++k) {
        auto p = Linie(3, hoehe[k]);
        p->IstSpezFkt = k == 0 ? 1 : 3;
        Strecke(*p->ClsFrsBahnSchlicht, hoehe[k]);
    }
    auto senkrecht = [](int32_t x) {
        return [x](int32_t dx, int32_t dy, bool eigen) {
            if (eigen)
                ModClass::ClassZeich::GraphFarbe(ModZeich::WkzFarbe(3));
            ModContCls::CZ->Z_LiniePosToPos(ModDiverses::Graph, {x + dx, 10000 + dy}, {x + dx, 90000 + dy});
        };
    };
    auto& ps = ModClass::PrjSeiten;
    ps.MensNachZeichnen = senkrecht(60000);
    ps.GHAnzeigenUmrisse = senkrecht(140000);
    ps.GHAnzeigNormSchrupp = [](int32_t, int32_t, bool) {};
    ps.GHAnzeigNormSchlicht = [](int32_t, int32_t, bool) {};
    Abschnitt(3, 0, 1);

    struct Bericht {
        std::array<int32_t, 3> pos;
        std::array<int, 2> breite;
    };
    std::vector<Bericht> berichte;
    ASSERT_NO_FATAL_FAILURE(FraesenMitBerichten(-1, 0, -1, [&] {
        Bericht r{M_Pos, {}};
        const int32_t x[] = {60000, 140000};
        for (int k = 0; k < 2; ++k) {
            const QPoint o = Pix(ZT(), x[k], 50000);
            r.breite[size_t(k)] = Breite(BildTeil(), o.x(), o.y(), Farbe3);
        }
        berichte.push_back(r);
    }));

    std::array<int, 2> gesehen{};
    for (const auto& r : berichte) {
        for (int32_t k = 0; k < 2; ++k) {
            if (!Unterwegs(r.pos, Maschine(0, 20000, hoehe[k]), Maschine(0, 120000, hoehe[k])))
                continue;
            SCOPED_TRACE(k == 0 ? "cutting the fret board" : "cutting the neck");
            ++gesehen[size_t(k)];
            EXPECT_GE(r.breite[0], 3) << "the fret board is milled";
            if (k == 0)
                EXPECT_EQ(r.breite[1], 1) << "the neck is still to mill";
            else
                EXPECT_GE(r.breite[1], 3) << "the neck is milled";
        }
    }
    EXPECT_GE(gesehen[0], 2);
    EXPECT_GE(gesehen[1], 2);
}
