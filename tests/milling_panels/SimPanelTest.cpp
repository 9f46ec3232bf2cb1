// End to end against the board simulator on a pseudo-terminal: the position
// panel follows the board's reports, the tool panel measures at the sensor,
// the zero-point panel moves and takes over, and the position panel's
// buttons pause, continue and cancel a run.
#include "PanelUmgebung.h"

#include "BoardSim.h"
#include "link/PtyBoard.h"
#include "machine/InterfaceDRV.h"

using namespace PanelTest;
using namespace ModMaschine;
using boardsim::BoardSim;

namespace {

bool LaufenBis(const std::function<bool()>& bed, int ms = 15000) { return PtyBoard::LaufenBis(bed, ms); }

bool IstZug(const std::string& z) { return z.size() > 1 && z[0] == '%' && z[1] != 'R' && z[1] != 'K'; }

class SimPanel : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        boardsim::Options o;
        o.linkPath = (ordner.path() + "/ttyUSB0").toStdString();
        o.reportPeriodMs = 200;
        o.speedFactor = 25;
        sim = std::make_unique<BoardSim>(o);
        ASSERT_TRUE(sim->start());
        altOrdner = DevOrdner;
        DevOrdner = ordner.path() + '/';

        masch->ComName = "ttyUSB0";
        masch->DrvNr = 1;
        masch->VorschEil = {50000, 50000, 20000};
        masch->VorschRef = {20000, 20000, 10000};
        masch->VorschKor = 2000;
        masch->WkzKorPos = {10000, 20000, 0};
        masch->WkzKorHoehe = 5000;
        masch->FktWkzKorSchalter = 0;
        masch->CMotFrs->HochlaufDauer = 1;
        masch->CMotFrs->PwmFreq = 8;
        CDrv = std::make_shared<ModClass::ClassCncKavel>();
        VerbindungTesten();
        ASSERT_TRUE(DrvOk) << ModContCls::ProtokollDat.join(" | ").toStdString();
        ASSERT_TRUE(M_ReferenzFahrt(4));
        ASSERT_TRUE(RefOk());
        w3 = Werkzeug(3);
        CFrsWkz = w3;
        seite->FrsModus(0);
    }

    void TearDown() override
    {
        Seite.TeachMatPos = nullptr;
        if (seite && seite->LaufAktiv() && DrvOk)
            seite->F_Beenden(0);
        PanelFixture::TearDown();
        sim->stop();
        DevOrdner = altOrdner;
    }

    size_t Zuege() const
    {
        size_t n = 0;
        for (const auto& z : sim->receivedLines())
            n += IstZug(z) ? 1 : 0;
        return n;
    }

    QTemporaryDir ordner;
    QString altOrdner;
    std::unique_ptr<BoardSim> sim;
};

}

TEST_F(SimPanel, PositionUndOverridesWieDieKarteSieMeldet)
{
    prj->MatPos = {20000, 10000};
    w3->VorschXY = 20000;
    w3->VorschZProz = 50;
    seite->FrsModus(3);
    ASSERT_TRUE(M_ZurWkzWechselPos());
    // The tool-change position (50, 5 mm) on the material.
    ASSERT_TRUE(LaufenBis([this] { return posPanel->LabFrsPos[0]->text() == QStringLiteral("30.00"); }))
        << posPanel->LabFrsPos[0]->text().toStdString();
    EXPECT_EQ(posPanel->LabFrsPos[1]->text(), QStringLiteral("-5.00"));

    // The operator turns the feed up by 10 % and the speed down by 10 %.
    CDrv->VorschubOverride(1);
    ASSERT_TRUE(LaufenBis([this] { return Zeilen(posPanel->LabVorsch).value(2) == QStringLiteral("110"); }))
        << posPanel->LabVorsch->text().toStdString();
    EXPECT_EQ(Zeilen(posPanel->LabVorsch), QStringList({"22.0", "11.0", "110"}));
    CDrv->DrehzahlOverride(-1);
    ASSERT_TRUE(LaufenBis([] { return OverrideDrehzProz == 90; })) << OverrideDrehzProz;
    EXPECT_EQ(Zeilen(posPanel->LabFrsDrehz), QStringList({"18000", "90"}));
}

TEST_F(SimPanel, MessenSpeichertDieGetasteteLaenge)
{
    seite->FrsModus(9);
    wkzPanel->DatenAnzeigen();
    ASSERT_TRUE(wkzPanel->CButWkzKorMachen->isEnabled());
    w3->SetKorrektur(0);
    sim->setProbeContactZ(40.0);
    Antworten = {true};
    Klick(wkzPanel->CButWkzKorMachen);
    EXPECT_EQ(KorPos, 45000) << "contact at 40 mm plus the sensor height";
    EXPECT_EQ(w3->Korrektur(), 45000);
    EXPECT_EQ(wkzPanel->TextWkzKor->text(), QStringLiteral("45.00"));
    ASSERT_EQ(Meldungen.size(), 1) << Meldungen.join(" | ").toStdString();
    EXPECT_TRUE(Meldungen[0].endsWith(QStringLiteral("|Werkzeug-Korrektur ausführen ?")));

    // A length below 0 (a sensor height set far too low) is refused and
    // reported; the correction stays.
    masch->WkzKorHoehe = -100000;
    Meldungen.clear();
    Antworten = {true};
    Klick(wkzPanel->CButWkzKorMachen);
    EXPECT_LT(KorPos, 0);
    EXPECT_EQ(w3->Korrektur(), 45000);
    ASSERT_EQ(Meldungen.size(), 2);
    EXPECT_TRUE(Meldungen[1].endsWith(QStringLiteral("|Probleme bei Werkzeug-Korrektur !")));
}

TEST_F(SimPanel, ZumNullpunktNurInnerhalbDesVerfahrwegs)
{
    seite->FrsModus(2);
    const size_t vorher = Zuege();
    prj->MatPos = {-5000, 1000};
    Antworten = {true};
    Klick(nullpPanel->CButZumNullp);
    PtyBoard::Laufen(300);
    EXPECT_EQ(Zuege(), vorher) << "a zero point outside the travel is not approached";

    prj->MatPos = {30000, 20000};
    Antworten = {true};
    Klick(nullpPanel->CButZumNullp);
    EXPECT_GT(Zuege(), vorher);
    EXPECT_EQ(M_Pos[0], 30000);
    EXPECT_EQ(M_Pos[1], 20000);
    EXPECT_EQ(M_Pos[2], M_ZPosOben);
    EXPECT_EQ(seite->FrsModus(), 2);
}

TEST_F(SimPanel, UebernahmeHebtZBevorSieDasTeachInVerlaesst)
{
    seite->FrsModus(2);
    // The operator has jogged the tool down onto the material.
    const int32_t unten = M_ZPosOben == 0 ? 30000 : M_ZPosOben - 30000;
    ASSERT_TRUE(CDrv->Pos(30000, 25000, unten, 1, false));
    ASSERT_TRUE(M_WarteBisMaschSteht());
    ASSERT_EQ(M_Pos[2], unten);
    Seite.TeachMatPos = [](int32_t& x, int32_t& y) {
        x = 30000;
        y = 25000;
        return true;
    };
    // Where Z stood at each mode change.
    std::vector<std::pair<int32_t, int32_t>> wechsel;
    seite->Seiten.TimerKeyTeach = [&](bool) { wechsel.emplace_back(seite->FrsModus(), M_Pos[2]); };
    seite->Seiten.NullpPosOkEnable(true);
    Klick(nullpPanel->CButNullpPosOk);
    seite->Seiten.TimerKeyTeach = nullptr;

    EXPECT_EQ(prj->MatPos, (std::array<int32_t, 2>{30000, 25000}));
    EXPECT_EQ(seite->FrsModus(), 0);
    ASSERT_FALSE(wechsel.empty());
    EXPECT_EQ(wechsel.back().first, 0);
    EXPECT_EQ(wechsel.back().second, M_ZPosOben) << "Z is up before the teach-in is left";
    EXPECT_TRUE(seite->OvalTeach->isHidden());
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(" | ").toStdString();
}

TEST_F(SimPanel, PauseWeiterUndAbbruchUeberDieKnoepfe)
{
    masch->StartFrsMit = 0;
    masch->CMotFrs->KorTyp = 1;
    // One path of 40 feed moves, 4 mm apart.
    auto p = Pfad(3, 0, 0, 0);
    for (int32_t i = 0; i < 40; ++i)
        p->ClsFrsBahnSchlicht->SetPos(4000 * i, 9000 + 500 * (i % 3), -1000 - 250 * (i % 2), 0);
    auto b = std::make_shared<ModClass::ClassWkzBereich>();
    b->WkzNr = 3;
    b->Von = b->Bis = 0;
    prj->ClsWkzBereich.push_back(b);
    seite->Init();
    seite->Auswahl[0] = {0, -1, -1, 0, seite->LastBereich(), 0};
    seite->FraesenWkzBereich();
    ASSERT_TRUE(seite->LaufAktiv()) << Meldungen.join(" | ").toStdString();

    // The tool panel waits for its start button.
    ASSERT_TRUE(LaufenBis([] { return F_Status == 3; }));
    EXPECT_EQ(seite->PageFrsMenu->currentIndex(), 1);
    EXPECT_TRUE(wkzPanel->ButWkzStart->Visible());
    Klick(wkzPanel->CButWkzStart);
    ASSERT_TRUE(LaufenBis([] { return F_Status == 2; }));
    EXPECT_EQ(seite->PageFrsMenu->currentIndex(), 3);
    EXPECT_TRUE(posPanel->ButFrsPause->Enabled());

    auto pausieren = [this] {
        EXPECT_TRUE(LaufenBis([this] { return MaschStatus() == MasLaeuft && Zuege() >= 6; }));
        Klick(posPanel->CButFrsPause);
        EXPECT_TRUE(LaufenBis([] { return F_Status == 4; }));
        EXPECT_EQ(posPanel->ButFrsPause->Caption(), QStringLiteral("Abbrechen"));
        EXPECT_TRUE(posPanel->InfoFrsPause->Visible());
        EXPECT_TRUE(posPanel->CButFrsWeiter->isEnabled());
    };
    pausieren();
    Klick(posPanel->CButFrsWeiter);
    ASSERT_TRUE(LaufenBis([] { return F_Status != 4; }));
    EXPECT_EQ(posPanel->ButFrsPause->Caption(), QStringLiteral("Pause"));
    pausieren();
    Antworten = {true};
    Klick(posPanel->CButFrsPause);
    ASSERT_TRUE(LaufenBis([this] { return !seite->LaufAktiv(); }));
    EXPECT_FALSE(posPanel->CButFrsPause->isEnabled());

    std::vector<uint8_t> park;
    for (uint8_t c : sim->receivedRealtime())
        if (c >= 128 && c <= 132)
            park.push_back(c);
    EXPECT_EQ(park, (std::vector<uint8_t>{128, 129, 128, 130}));
    EXPECT_EQ(Meldungen.filter(QStringLiteral("Spindel Eingeschaltet ?")).size(), 2);
    EXPECT_EQ(Meldungen.filter(QStringLiteral("Bearbeitung Abbrechen ?")).size(), 1);
}
