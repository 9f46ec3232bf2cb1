// End to end: a fret board of two slots sawn through the milling run on the
// board simulator, on a pseudo-terminal found through a device folder. The
// run asks the fret board for its positions as it does when its page opens.
#include "milling/FraesenUmgebung.h"

#include "BoardSim.h"
#include "common/MensZustand.h"
#include "common/Zuege.h"
#include "link/PtyBoard.h"
#include "machine/InterfaceDRV.h"
#include "model/ClassMensur.h"
#include "model/ClassWkzBereich.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ModMaschine;
using boardsim::BoardSim;

namespace {

using TestZuege::Punkt;

class MensSimTest : public FraesenTest {
protected:
    void SetUp() override
    {
        FraesenTest::SetUp();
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
        for (const auto& mot : {masch->CMotFrs, masch->CMotSaege}) {
            mot->HochlaufDauer = 1;
            mot->PwmFreq = 8;
            mot->DrehzMaxUpm = 5000;
            mot->DrehzMinUpm = 1000;
        }
        masch->CMotSaege->Offset = {3000, 1000};
        masch->CMotSaege->SaegeRicht = 0;
        CDrv = std::make_shared<ModClass::ClassCncKavel>();
        ModMaschine::VerbindungTesten();
        ASSERT_TRUE(DrvOk) << ModContCls::ProtokollDat.join(" | ").toStdString();
        ASSERT_TRUE(M_ReferenzFahrt(4));
        ASSERT_TRUE(RefOk());
        start = M_LetztPos;
        seite->FrsModus(0);
    }
    void TearDown() override
    {
        if (seite && seite->LaufAktiv() && DrvOk)
            seite->F_Beenden(0);
        TestHilfe::MensZuruecksetzen();
        FraesenTest::TearDown();
        sim->stop();
        DevOrdner = altOrdner;
    }

    // Tool 5 a saw 0.8 mm wide and 2 mm deep in passes of `abstechen`; a
    // board of 60 x 40 mm at X 20, Y 10 mm whose slots start 10 mm from its
    // left edge and stop 5 mm from its long edges.
    std::shared_ptr<ModClass::ClassWkz> SaegeUndBrett(int32_t abstechen)
    {
        auto saege = Werkzeug(5, 5);
        saege->Radius = 400;
        saege->VorgTiefe = 2000;
        saege->VorgAbstechen = abstechen;
        saege->VorgSchlichtZ = 0;
        prj->SetGroesseX(60000);
        prj->SetGroesseY(40000);
        prj->MatPos = {20000, 10000};
        ModMensur::Einrichten(nullptr);
        auto& m = ModMensur::Mens();
        m.RandLinks = 10000;
        m.RandUntenOben = 5000;
        return saege;
    }

    // The whole board sawn by the run, from the saw's tool section to the
    // end of the job, the operator asked for the saw and no start too early.
    void Saegen()
    {
        seite->Init();
        seite->Auswahl[0] = {0, -1, -1, 0, seite->LastBereich(), 0};
        masch->StartFrsMit = 0;
        seite->FraesenWkzBereich();
        ASSERT_TRUE(seite->LaufAktiv()) << Meldungen.join(" | ").toStdString();
        ASSERT_TRUE(PtyBoard::LaufenBis([] { return F_Status == 3; }, 15000));
        seite->PerMausStarten = true;
        ASSERT_TRUE(PtyBoard::LaufenBis([this] { return !seite->LaufAktiv(); }, 20000))
            << ModContCls::ProtokollDat.join(" | ").toStdString();
        EXPECT_TRUE(ImProtokoll("Fräsen Fertig")) << ModContCls::ProtokollDat.join(" | ").toStdString();
        EXPECT_TRUE(Meldungen.contains("MOTOR-WECHSEL|Säge einsetzen !")) << Meldungen.join(" | ").toStdString();
        EXPECT_FALSE(Meldungen.join("|").contains("Zu früh")) << Meldungen.join(" | ").toStdString();
    }

    QTemporaryDir ordner;
    QString altOrdner;
    std::unique_ptr<BoardSim> sim;
    Punkt start{};
};

}

TEST_F(MensSimTest, TwoSlotBoardLiftsBeforeItTravelsAndSawsEveryPass)
{
    // The saw, tool 5: 2 mm deep in passes of 1 mm.
    auto saege = SaegeUndBrett(1000);

    // A grid board of two slots 20 mm apart, 5 mm from the long edges.
    auto& m = ModMensur::Mens();
    m.Raster = 0;
    m.RasterLaenge = 20000;
    m.Init(2);
    ASSERT_EQ(m.WkzNr(), 5);
    ASSERT_EQ(prj->ClsPfad.size(), 1u);
    auto pfad = prj->ClsPfad[0];

    // The run's computation of all paths, then the whole board milled.
    seite->AlleFrsBahnenBerechnen();
    const auto& liste = pfad->ClsFrsBahnSchlicht->FrsDat;
    ASSERT_EQ(liste.size(), 2u + 2u * 2u * 4u);
    // The board's start made its tool section.
    ASSERT_EQ(prj->ClsWkzBereich.size(), 1u);
    Saegen();
    if (HasFatalFailure())
        return;

    // Where each position of the list is sent: on the copy, the material, by
    // the saw drive's offset and at the tool's length; an unchanged axis
    // keeps the value before it.
    const auto& n = *prj->ClsNutz[0];
    const int32_t ofsX = n.XP + prj->MatPos[0] + masch->CMotSaege->Offset[0];
    const int32_t ofsY = n.YP + prj->MatPos[1] + masch->CMotSaege->Offset[1];
    const int32_t ofsZ = saege->Korrektur() - prj->GroesseZ;
    const auto zeilen = sim->receivedLines();
    const auto zuege = TestZuege::Zuege(zeilen, start);
    // The line that made move k.
    auto zeile = [&](size_t k) -> const std::string& { return zeilen[zuege[k].zeile]; };
    // The list's first position lifts the saw: a line with Z alone.
    const int32_t hoch = -masch->WkzRueckzug + ofsZ;
    size_t i = 0;
    while (i < zuege.size() && !(zuege[i].ziel[2] == hoch && zeile(i).find('X') == std::string::npos &&
                                 zeile(i).find('Y') == std::string::npos))
        ++i;
    ASSERT_LT(i, zuege.size()) << "no lift";
    // No XY move of the board before the lift since the saw went in.
    Punkt soll = i == 0 ? start : zuege[i - 1].ziel;
    soll[2] = hoch;
    EXPECT_EQ(zuege[i].ziel, soll);
    // Then every position of the list in order, the passes at 1 and 2 mm; a
    // position where the saw already is sends no line.
    std::vector<Punkt> folge = {soll};
    std::vector<int32_t> tiefen;
    for (size_t k = 1; k < liste.size(); ++k) {
        const auto& pos = liste[k];
        if (pos.x != PosNichtGesetzt)
            soll[0] = pos.x + ofsX;
        if (pos.y != PosNichtGesetzt)
            soll[1] = pos.y + ofsY;
        if (pos.z != PosNichtGesetzt)
            soll[2] = pos.z + ofsZ;
        if (soll != folge.back())
            folge.push_back(soll);
        if (pos.code == 0 && pos.z != PosNichtGesetzt)
            tiefen.push_back(pos.z);
    }
    ASSERT_GE(zuege.size(), i + folge.size());
    for (size_t k = 1; k < folge.size(); ++k)
        EXPECT_EQ(zuege[i + k].ziel, folge[k]) << k << " " << zeile(i + k);
    EXPECT_TRUE(zeile(i + 1).find('Z') == std::string::npos) << "the first travel keeps the height";
    EXPECT_EQ(tiefen, (std::vector<int32_t>{1000, 2000, 1000, 2000}));
    // The slots run from the top margin down, at 10 and 30 mm.
    EXPECT_EQ(liste[1].x, 10000);
    EXPECT_EQ(liste[1].y, 35000);
    EXPECT_EQ(liste[4].y, 5000);
    EXPECT_EQ(liste[10].x, 30000);
    // The list went out once: what follows is the way back, not its start.
    for (size_t k = i + folge.size(); k < zuege.size(); ++k)
        EXPECT_NE(zeile(k), zeile(i + 1));
}

// A cut-off row as deep as the board saws right through it, which is what
// the row is for: the checks pass it, the run goes, and the deepest position
// the board receives is the material's bottom, never below it. (A row deeper
// than the board is a finding that keeps the milling page shut: see the
// fret-board page's tests.)
TEST_F(MensSimTest, ACutOffRowAsDeepAsTheBoardSawsDownToItsBottom)
{
    // The saw, tool 5: 2 mm deep in passes of 2 mm; the board 6 mm high.
    auto saege = SaegeUndBrett(2000);
    prj->GroesseZ = 6000;

    // A scale board of one fret, cut off at 40 mm exactly through the board.
    auto& m = ModMensur::Mens();
    m.Mensur = 100000;
    m.AnzBuende = 1;
    m.AufLaenge = 40000;
    m.TrennTiefe = 6000;
    m.Init(1);
    ASSERT_EQ(m.WkzNr(), 5);
    ASSERT_TRUE(std::any_of(m.ClsPfad.begin(), m.ClsPfad.end(),
                            [&](const auto& s) { return s->WkzTiefe() == prj->GroesseZ; }));
    ModEingabe::Fehler.clear();
    EXPECT_TRUE(prj->Teste_PfadTiefe()) << ModEingabe::Fehler.join(" | ").toStdString();

    seite->AlleFrsBahnenBerechnen();
    Saegen();
    if (HasFatalFailure())
        return;

    // Machine Z grows downwards: the material's bottom lies at the saw's
    // length correction. The cut-off row's passes reach it; the slots stop at
    // the saw's 2 mm.
    const int32_t boden = saege->Korrektur();
    const auto zuege = TestZuege::Zuege(sim->receivedLines(), start);
    std::vector<int32_t> tiefen;
    for (const auto& z : zuege)
        if (z.ziel[2] > boden - prj->GroesseZ && std::find(tiefen.begin(), tiefen.end(), z.ziel[2]) == tiefen.end())
            tiefen.push_back(z.ziel[2]);
    std::sort(tiefen.begin(), tiefen.end());
    EXPECT_EQ(tiefen, (std::vector<int32_t>{boden - 4000, boden - 2000, boden}));
}
