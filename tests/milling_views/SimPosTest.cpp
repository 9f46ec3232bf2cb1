// End to end: a milling run against the board simulator on a pseudo-terminal;
// the position reports of the board move the part and nesting views' markers
// over the pictures the run mode drew, and fill the position panel.
#include "AnsichtUmgebung.h"

#include "BoardSim.h"
#include "link/PtyBoard.h"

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

    // Running mode drew the part once: the path in its tool's colour.
    EXPECT_EQ(BildTeil().pixelColor(Pix(ZT(), 100000, 50000)), Farbe3);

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
    // The position panel got the position on the material.
    EXPECT_GT(PanelZahl, 0);
    EXPECT_EQ(Panel[0], M_Pos[0] - prj->MatPos[0]);
    EXPECT_EQ(Panel[1], M_Pos[1] - prj->MatPos[1]);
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
