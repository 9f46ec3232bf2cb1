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

void Laufen(int ms) { PtyBoard::Laufen(ms); }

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
    AllesFraesen();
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

namespace {

// A job of two paths whose tools differ, started with "Fräsen Start" on the
// tool panel: tool 3 with 12 feed moves, then a tool change to tool 5.
class SimPanelZweiWerkzeuge : public SimPanel {
protected:
    void Starten()
    {
        masch->StartFrsMit = 0;
        masch->CMotFrs->KorTyp = 1;
        Werkzeug(5);
        for (auto [wkz, anzahl] : {std::pair{3, 12}, std::pair{5, 4}}) {
            auto p = Pfad(wkz, 0, 0, 0);
            for (int32_t i = 0; i < anzahl; ++i)
                p->ClsFrsBahnSchlicht->SetPos(4000 * i, 9000 + 500 * (i % 3), -1000 - 250 * (i % 2), 0);
        }
        vorLauf = sim->receivedRealtime().size();
        AllesFraesen();
        ASSERT_TRUE(seite->LaufAktiv()) << Meldungen.join(" | ").toStdString();
        ASSERT_TRUE(LaufenBis([] { return F_Status == 3; }));
        Klick(wkzPanel->CButWkzStart);
        ASSERT_TRUE(LaufenBis([] { return F_Status == 2; }));
    }

    // The board's park, continue, cancel, hold, start and reset bytes since
    // the run began.
    std::vector<uint8_t> ParkBytes() const
    {
        const auto rt = sim->receivedRealtime();
        std::vector<uint8_t> b;
        for (size_t i = vorLauf; i < rt.size(); ++i)
            if (rt[i] >= 128 && rt[i] <= 133)
                b.push_back(rt[i]);
        return b;
    }

    size_t vorLauf = 0;
};

// When the operator clicks "Pause" at the end of the first tool.
struct PauseAmEnde {
    const char* name;
    bool (*jetzt)(const std::vector<std::string>& zeilen);
    // The run parks and shows itself paused; else the pause does nothing.
    bool parkt;
};

void PrintTo(const PauseAmEnde& p, std::ostream* os) { *os << p.name; }

class PauseAmWerkzeugende : public SimPanelZweiWerkzeuge, public ::testing::WithParamInterface<PauseAmEnde> {};

}

// "Pause" clicked while the first tool's last lines still run parks the run
// and shows it paused until "Weiter"; clicked once its end has gone out
// (spindle off, Z on its way up to the change position) it does nothing.
// Either way no command reaches a parked board, the tool change follows on a
// board that answers, and the run ends with the link as it was.
TEST_P(PauseAmWerkzeugende, ParktMitPausiertOderTutNichts)
{
    const PauseAmEnde& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(Starten());
    // The click comes from a timer, so it also falls into the run's waits
    // for the board, as the operator's does.
    size_t beimKlick = 0;
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        const auto zeilen = sim->receivedLines();
        if (F_Status == 4 || !f.jetzt(zeilen))
            return;
        wache.stop();
        beimKlick = zeilen.size();
        Klick(posPanel->CButFrsPause);
    });
    wache.start(2);
    ASSERT_TRUE(LaufenBis([&wache] { return !wache.isActive(); })) << "the moment never came";
    std::vector<uint8_t> erwartet;
    if (f.parkt) {
        ASSERT_TRUE(LaufenBis([] { return F_Status == 4; }));
        EXPECT_TRUE(posPanel->InfoFrsPause->Visible());
        EXPECT_EQ(posPanel->InfoFrsPause->Caption(), QStringLiteral("PAUSIERT"));
        EXPECT_TRUE(posPanel->CButFrsWeiter->isEnabled());
        const size_t geparkt = sim->receivedLines().size();
        Laufen(600);
        EXPECT_EQ(sim->receivedLines().size(), geparkt) << "a command went to the parked board";
        EXPECT_EQ(F_Status, 4);
        Klick(posPanel->CButFrsWeiter);
        erwartet = {128, 129};
    }
    // The tool change of tool 5, then its start.
    ASSERT_TRUE(LaufenBis([this] { return F_Status == 3 && seite->FrsModus() == 9; }))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_GT(sim->receivedLines().size(), beimKlick);
    Klick(wkzPanel->CButWkzStart);
    ASSERT_TRUE(LaufenBis([this] { return !seite->LaufAktiv(); }, 20000))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_TRUE(DrvOk);
    EXPECT_TRUE(ImProtokoll("Fräsen Fertig"));
    EXPECT_TRUE(Meldungen.filter(QStringLiteral("Verbindung")).isEmpty()) << Meldungen.join(" | ").toStdString();
    EXPECT_EQ(ParkBytes(), erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Augenblicke, PauseAmWerkzeugende,
    ::testing::Values(PauseAmEnde{"LetzteZeilen",
                                  [](const std::vector<std::string>&) {
                                      return F_Status == 6 && MaschStatus() == MasLaeuft;
                                  },
                                  true},
                      PauseAmEnde{"WerkzeugendeGesendet",
                                  [](const std::vector<std::string>& z) {
                                      const auto ein = std::find(z.begin(), z.end(), ">P100");
                                      return std::find(ein, z.end(), ">P0") != z.end() && MaschStatus() == MasLaeuft;
                                  },
                                  false}),
    [](const ::testing::TestParamInfo<PauseAmEnde>& i) { return std::string(i.param.name); });

// "Fräsen Start" for a tool without a length: the run refuses with the
// missing correction before asking whether the spindle is on, and nothing
// switches it on; once the length is typed in, the question comes and the
// run starts.
TEST_F(SimPanel, FraesenStartOhneWerkzeuglaengeFragtNichtsVorher)
{
    masch->StartFrsMit = 0;
    masch->CMotFrs->KorTyp = 1;
    w3->SetKorrektur(0);
    auto p = Pfad(3, 0, 0, 0);
    for (int32_t i = 0; i < 6; ++i)
        p->ClsFrsBahnSchlicht->SetPos(4000 * i, 9000, -1000, 0);
    AllesFraesen();
    ASSERT_TRUE(seite->LaufAktiv()) << Meldungen.join(" | ").toStdString();
    ASSERT_TRUE(LaufenBis([] { return F_Status == 3; }));
    Meldungen.clear();
    Klick(wkzPanel->CButWkzStart);
    ASSERT_TRUE(LaufenBis([this] { return !Meldungen.isEmpty(); }));
    Laufen(300);
    EXPECT_EQ(Meldungen, QStringList{QStringLiteral("ACHTUNG !|Werkzeug-Korrektur fehlt !")});
    EXPECT_EQ(F_Status, 3);
    const auto zeilen = sim->receivedLines();
    EXPECT_EQ(std::find(zeilen.begin(), zeilen.end(), ">P100"), zeilen.end()) << "the spindle was switched on";

    Meldungen.clear();
    Klick(wkzPanel->CButWkzKorEingabe);
    wkzPanel->TextWkzKor->setText(QStringLiteral("20"));
    Taste(wkzPanel->TextWkzKor, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_GT(w3->Korrektur(), 0);
    Klick(wkzPanel->CButWkzStart);
    ASSERT_TRUE(LaufenBis([this] { return !seite->LaufAktiv(); })) << Meldungen.join(" | ").toStdString();
    EXPECT_TRUE(ImProtokoll("Fräsen Fertig"));
    const auto danach = sim->receivedLines();
    EXPECT_NE(std::find(danach.begin(), danach.end(), ">P100"), danach.end());
    EXPECT_EQ(Meldungen, QStringList{QStringLiteral("ACHTUNG !|Spindel Eingeschaltet ?")});
}
