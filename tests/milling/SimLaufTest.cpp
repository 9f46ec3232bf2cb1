// End to end: whole milling runs against the board simulator on a
// pseudo-terminal, found through a device folder like a real board. The
// program connects, homes and mills; the test plays the operator through the
// message boxes and the board's inputs.
#include "FraesenUmgebung.h"

#include "BoardSim.h"
#include "common/Zuege.h"
#include "app/KavelMaschine.h"
#include "core/ModDiverses_Lauf.h"
#include "core/Wertebereich.h"
#include "fuzz/ImportSaat.h"
#include "model/ClassVector.h"
#include "pages/file/ModImport.h"
#include "link/PtyBoard.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <optional>
#include <set>

using namespace ModMaschine;
using boardsim::BoardSim;

namespace {

void Laufen(int ms) { PtyBoard::Laufen(ms); }

bool LaufenBis(const std::function<bool()>& bed, int ms = 15000) { return PtyBoard::LaufenBis(bed, ms); }

using TestZuege::Folge;
using TestZuege::IstZug;
using TestZuege::Punkt;
using TestZuege::Zuege;

size_t Index(const std::vector<std::string>& zeilen, const std::string& text, size_t ab = 0)
{
    for (size_t i = ab; i < zeilen.size(); ++i)
        if (zeilen[i] == text)
            return i;
    return std::string::npos;
}

size_t LetzterIndex(const std::vector<std::string>& zeilen, const std::string& text)
{
    for (size_t i = zeilen.size(); i-- > 0;)
        if (zeilen[i] == text)
            return i;
    return std::string::npos;
}

}

class SimLaufTest : public FraesenTest {
protected:
    void SetUp() override
    {
        FraesenTest::SetUp();
        // The jobs' moves lie within the travel.
        masch->VerfahrWegMax = {2000000, 2000000, 80000};
        boardsim::Options o;
        o.linkPath = (ordner.path() + "/ttyUSB0").toStdString();
        o.reportPeriodMs = 200;
        o.speedFactor = 25;
        o.wireBaud = leitungBaud;
        o.logPath = (ordner.path() + "/board.log").toStdString();
        sim = std::make_unique<BoardSim>(o);
        // The simulator is part of the build: a board that cannot start fails
        // the test instead of skipping it.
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
        CDrv = std::make_shared<ModClass::ClassCncKavel>();
        ModMaschine::VerbindungTesten();
        ASSERT_TRUE(DrvOk) << ModContCls::ProtokollDat.join(" | ").toStdString();
        ASSERT_TRUE(M_ReferenzFahrt(4));
        ASSERT_TRUE(RefOk());
        start = M_LetztPos;

        w3 = Werkzeug(3);
        w5 = Werkzeug(5);
        prj->MatPos = {20000, 10000};
        prj->ClsNutz[0]->XP = 10000;
        prj->ClsNutz[0]->YP = 5000;
        seite->FrsModus(0);
    }

    void TearDown() override
    {
        if (seite && seite->LaufAktiv() && DrvOk)
            seite->F_Beenden(0);
        FraesenTest::TearDown();
        sim->stop();
        DevOrdner = altOrdner;
    }

    // Path n of the project: `anzahl` feed moves per list given, 4 mm apart.
    std::shared_ptr<ModClass::ClassPfad> JobPfad(int32_t wkz, int32_t schrupp, int32_t schlicht)
    {
        auto p = Pfad(wkz, 0, 0, 0);
        const int32_t basis = 100000 * p->PfadNr;
        for (auto [liste, anzahl, y] : {std::tuple{p->ClsFrsBahnSchrupp, schrupp, 1000},
                                        std::tuple{p->ClsFrsBahnSchlicht, schlicht, 9000}})
            for (int32_t i = 0; i < anzahl; ++i)
                liste->SetPos(basis + 4000 * i, y + 500 * (i % 3), -1000 - 250 * (i % 2), 0);
        return p;
    }

    // Where the board is sent for each position of a list: on the copy, on
    // the material, by the drive's offset and at the tool's length.
    std::vector<Punkt> Platziert(const ModClass::ClassFrsCode& liste, const ModClass::ClassWkz& wkz) const
    {
        const auto& n = *prj->ClsNutz[0];
        const int32_t ofsZ = wkz.Korrektur() - prj->GroesseZ;
        std::vector<Punkt> p;
        for (const auto& f : liste.FrsDat)
            p.push_back({f.x + n.XP + prj->MatPos[0] + wkz.CMot->Offset[0],
                         f.y + n.YP + prj->MatPos[1] + wkz.CMot->Offset[1], f.z + ofsZ});
        return p;
    }

    // A list of `anzahl` positions started with the cycle-start input (the
    // operator presses and lets go): true once the run sends positions.
    bool MitCycleStartGestartet(int32_t anzahl)
    {
        masch->StartFrsMit = 1;
        JobPfad(3, 0, anzahl);
        AllesFraesen();
        if (!LaufenBis([] { return F_Status == 3; }))
            return false;
        sim->setInput('S', 1);
        const bool los = LaufenBis([] { return F_Status != 3; });
        sim->setInput('S', 0);
        return los;
    }

    // A list of 30 positions with the external start, under way until the
    // board has taken six of them.
    bool ExternBisMitte()
    {
        masch->StartFrsMit = 2;
        JobPfad(3, 0, 30);
        AllesFraesen();
        return seite->LaufAktiv() && LaufenBis([this] { return Positionen() >= 6; });
    }

    // The positions the board holds once the lines under way have arrived,
    // and that no further one comes.
    size_t KeinePositionMehr()
    {
        Laufen(100);
        const size_t n = Positionen();
        Laufen(500);
        EXPECT_EQ(Positionen(), n);
        return n;
    }

    // The board's conversation in the order it had it, without the times:
    // "> line", "> byte n", "< reply", "= line (carried out)".
    QStringList Gespraech() const
    {
        sim->logFlush();
        QFile f(ordner.path() + "/board.log");
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList g;
        for (const QByteArray& z : f.readAll().split('\n'))
            if (z.size() > 13)
                g << QString::fromUtf8(z.mid(13));
        return g;
    }

    // The end of a run that still moved: a feed hold and an abort reach the
    // board before coolant and spindle go off, nothing the run sent is
    // carried out after the abort, and no drive went off while it moved.
    void MotionVorDenAntriebenGestoppt()
    {
        const QStringList g = Gespraech();
        const qsizetype erste = g.indexOf(QRegularExpression("> %[XYZ].*"));
        ASSERT_GE(erste, 0) << "no move was sent";
        const qsizetype halt = g.indexOf("> byte 131", erste);
        ASSERT_GE(halt, 0) << "no feed hold: " << g.mid(erste).join(" | ").toStdString();
        const qsizetype abbruch = g.indexOf("> byte 130", halt);
        ASSERT_GT(abbruch, halt) << "no abort after the hold";
        for (qsizetype i = erste; i < abbruch; ++i)
            EXPECT_TRUE(g[i] != "> >P0" && g[i] != "> >K0" && g[i] != "> byte 133") << i << ": " << g[i].toStdString();
        EXPECT_GT(g.indexOf("> >P0", abbruch), abbruch);
        EXPECT_GT(g.indexOf("> >K0", abbruch), abbruch);
        for (qsizetype i = abbruch; i < g.size(); ++i)
            EXPECT_FALSE(g[i].startsWith("= %") && g[i].endsWith("(carried out)")) << g[i].toStdString();
    }

    // The feeds the board was sent with its moves, in mm/s.
    std::vector<double> Vorschuebe() const
    {
        std::vector<double> v;
        for (const auto& z : sim->receivedLines())
            if (const size_t f = z.find('F'); IstZug(z) && f != std::string::npos)
                v.push_back(std::stod(z.substr(f + 1)));
        return v;
    }

    // Every path of the project milled with the external start, to its end.
    void AllesBisFertig()
    {
        masch->StartFrsMit = 2;
        AllesFraesen();
        ASSERT_TRUE(seite->LaufAktiv()) << Meldungen.join(" | ").toStdString();
        ASSERT_TRUE(LaufenBis([this] { return !seite->LaufAktiv(); }, 30000))
            << ModContCls::ProtokollDat.join(" | ").toStdString();
        EXPECT_TRUE(ImProtokoll("Fräsen Fertig"));
    }

    // Every path of the project milled with the external start, to its end:
    // the board is sent feeds no faster than `hoechstens` mm/s (what the
    // fields take; the tool page's feed field by default), and among them
    // `erwartet` (by default the tool's replaced feed).
    void NurFeldVorschuebe(double hoechstens = 50.0, double erwartet = 50.0)
    {
        ASSERT_NO_FATAL_FAILURE(AllesBisFertig());
        const std::vector<double> f = Vorschuebe();
        ASSERT_FALSE(f.empty());
        for (double v : f)
            EXPECT_LE(v, hoechstens);
        EXPECT_NE(std::find(f.begin(), f.end(), erwartet), f.end());
    }

    // The project saved by the program as `name`.Kavel, its file changed by
    // hand (`aendern` gets its bytes), and opened again as a pick in the
    // recent list opens it: the file's path.
    QString HandGeaendertOeffnen(const QString& name, const std::function<void(QByteArray&)>& aendern)
    {
        ModClass::PrjModellAnbinden();
        ModDiverses::FilePrj.clear();
        prj->DictErstellen();
        const QString pfad = ordner.filePath(name + ".Kavel");
        EXPECT_TRUE(ModDiverses::Dict_Speichern(ModDiverses::FilePrj, pfad));
        QByteArray b;
        {
            QFile f(pfad);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            b = f.readAll();
        }
        aendern(b);
        {
            QFile f(pfad);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(b);
        }
        ModDiverses::LtzDatei = {{ordner.path() + '/', name}};
        ModDiverses::LtzDateiIdx = 0;
        EXPECT_EQ(ModDiverses::PrjLaden(), ModDiverses::enDateiStatus::Geladen);
        prj = ModContCls::CPrj;
        return pfad;
    }

    size_t Positionen() const
    {
        size_t n = 0;
        for (const auto& z : sim->receivedLines())
            n += IstZug(z) ? 1 : 0;
        return n;
    }

    // The board's line paced at this rate (0: bytes pass at once).
    int leitungBaud = 0;
    QTemporaryDir ordner;
    QString altOrdner;
    std::unique_ptr<BoardSim> sim;
    Punkt start{};
    std::shared_ptr<ModClass::ClassWkz> w3, w5;
};

// The board on a line paced as a real one: its bytes come one by one, each
// raising the port's data event of its own.
class SimLaufLeitungTest : public SimLaufTest {
protected:
    void SetUp() override
    {
        leitungBaud = 115200;
        SimLaufTest::SetUp();
    }
};

TEST_F(SimLaufTest, MagazineCycleStartAndTwoTools)
{
    // A magazine of six stations in front of X 250 mm: tool 3 in station 2,
    // tool 5 in station 3; nothing in the spindle.
    auto w = ModContCls::CWW;
    w->Typ = 1;
    w->AnzStationen = 6;
    w->Format = 7;
    w->StatAbstand = 20000;
    w->PosStationEcke = {250000, 10000};
    w->PosAnfahrenXY = 230000;
    w->PosAnfahrenZ = 30000;
    w->PosAblageZ = 45000;
    w->PosMaxWegXY = 200000;
    w->Station.assign(7, nullptr);
    w->Status.assign(7, ModMaschine::structWwStatus());
    for (int i = 1; i <= 6; ++i)
        w->Station[size_t(i)] = std::make_shared<ModClass::ClassWwWkz>(0);
    w->WkzEintragen(2, 3);
    w->WkzEintragen(3, 5);
    masch->StartFrsMit = 1;
    auto p0 = JobPfad(3, 4, 3);
    auto p1 = JobPfad(5, 0, 4);
    // The operator turned the feed override up during an earlier job.
    CDrv->VorschubOverride(1);
    ASSERT_TRUE(sim->waitUntil([](const boardsim::Snapshot& s) { return s.feedOverride == 110; },
                               std::chrono::milliseconds(3000)));

    AllesFraesen();
    ASSERT_TRUE(seite->LaufAktiv()) << Meldungen.join(" | ").toStdString();
    for (int wechsel = 0; wechsel < 2; ++wechsel) {
        SCOPED_TRACE(wechsel);
        // The changer brought the tool; the run waits for the cycle start.
        ASSERT_TRUE(LaufenBis([] { return F_Status == 3; })) << ModContCls::ProtokollDat.join(" | ").toStdString();
        EXPECT_EQ(w->WkzImMotor, wechsel == 0 ? 3 : 5);
        Laufen(100);
        EXPECT_EQ(F_Status, 3);
        sim->setInput('S', 1);
        ASSERT_TRUE(LaufenBis([] { return F_Status != 3; }));
        sim->setInput('S', 0);
    }
    ASSERT_TRUE(LaufenBis([this] { return !seite->LaufAktiv(); }));
    EXPECT_TRUE(ImProtokoll("Fräsen Fertig"));
    EXPECT_FALSE(ImProtokoll("UsInterf Fehler"));
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(" | ").toStdString();

    const auto zeilen = sim->receivedLines();
    const auto zuege = Zuege(zeilen, start);
    // Tool 3: motor set-up, then the start: spindle and coolant, then its two
    // lists placed for the copy, then spindle and coolant off.
    const size_t setup3 = Index(zeilen, "$?", Index(zeilen, "$T0"));
    const size_t ein3 = Index(zeilen, ">P100", setup3);
    ASSERT_NE(ein3, std::string::npos);
    EXPECT_EQ(zeilen[ein3 + 1], ">K1");
    const auto schrupp = Folge(zuege, Platziert(*p0->ClsFrsBahnSchrupp, *w3));
    ASSERT_TRUE(schrupp);
    EXPECT_GT(zuege[*schrupp].zeile, ein3);
    const auto schlicht = Folge(zuege, Platziert(*p0->ClsFrsBahnSchlicht, *w3), *schrupp + 4);
    ASSERT_TRUE(schlicht);
    EXPECT_EQ(*schlicht, *schrupp + 4);
    const size_t aus3 = Index(zeilen, ">P0", zuege[*schlicht + 2].zeile);
    EXPECT_EQ(zeilen[aus3 + 1], ">K0");
    // Between the two tools the changer's sequence (clamp), then tool 5.
    const size_t deckel = Index(zeilen, ">31", aus3);
    const size_t ein5 = Index(zeilen, ">P100", aus3);
    ASSERT_NE(ein5, std::string::npos);
    EXPECT_LT(deckel, ein5);
    EXPECT_LT(Index(zeilen, "$?", aus3), ein5);
    const auto schlicht5 = Folge(zuege, Platziert(*p1->ClsFrsBahnSchlicht, *w5));
    ASSERT_TRUE(schlicht5);
    EXPECT_GT(zuege[*schlicht5].zeile, ein5);
    // Each list went out once.
    EXPECT_FALSE(Folge(zuege, Platziert(*p0->ClsFrsBahnSchrupp, *w3), *schrupp + 1));
    // At the end: coolant, spindle off, and the tool back into its station.
    const size_t ende = LetzterIndex(zeilen, ">K0");
    EXPECT_GT(ende, zuege[*schlicht5 + 3].zeile);
    EXPECT_EQ(zeilen[ende + 1], ">P0");
    EXPECT_NE(Index(zeilen, ">31", ende), std::string::npos);
    EXPECT_EQ(w->WkzImMotor, 0);

    // The overrides were set back to 100 % at each change: feed, then speed.
    const auto rt = sim->receivedRealtime();
    const std::vector<uint8_t> erwartet = {146, 144, 152, 144, 152};
    std::vector<uint8_t> ueber;
    for (uint8_t b : rt)
        if (b >= 144 && b <= 154)
            ueber.push_back(b);
    EXPECT_EQ(ueber, erwartet);
    const auto s = sim->snapshot();
    EXPECT_EQ(s.feedOverride, 100);
    EXPECT_EQ(s.spindleOverride, 100);
    EXPECT_EQ(s.spindlePercent, 0);
    EXPECT_EQ(s.coolant, 0);
    EXPECT_EQ(seite->FrsModus(), 0);
    EXPECT_EQ(F_Status, 0);
}

TEST_F(SimLaufTest, ButtonStartPauseContinueAndCancelFromPark)
{
    masch->StartFrsMit = 0;
    masch->CMotFrs->KorTyp = 0;
    auto p0 = JobPfad(3, 0, 30);
    auto p1 = JobPfad(3, 0, 30);
    AllesFraesen();
    ASSERT_TRUE(seite->LaufAktiv()) << Meldungen.join(" | ").toStdString();

    // The tool is in (the operator was told); the start button and its question.
    ASSERT_TRUE(LaufenBis([] { return F_Status == 3; }));
    EXPECT_EQ(Meldungen, QStringList({"ACHTUNG !|Das Werkzeug wurde gewechselt.\nWerkzeugkorrektur erforderlich !"}));
    EXPECT_EQ(seite->FrsModus(), 9);
    Laufen(100);
    EXPECT_EQ(F_Status, 3);
    seite->PerMausStarten = true;
    ASSERT_TRUE(LaufenBis([] { return F_Status == 2; }));
    EXPECT_EQ(seite->FrsModus(), 3);

    // Pause in the middle of the first list: nothing is sent while parked.
    ASSERT_TRUE(LaufenBis([this] { return Positionen() >= 8; }));
    seite->ParkenStarten();
    ASSERT_TRUE(LaufenBis([] { return F_Status == 4; }));
    Laufen(100);
    const size_t geparkt = Positionen();
    EXPECT_LT(geparkt, 30u);
    Laufen(400);
    EXPECT_EQ(Positionen(), geparkt);
    EXPECT_EQ(seite->FrsModus(), 8);
    seite->ParkenWeiter();
    ASSERT_TRUE(LaufenBis([] { return F_Status == 2 || F_Status == 6 || F_Status == 1; }));

    // Pause again in the second list and cancel.
    ASSERT_TRUE(LaufenBis([this] { return Positionen() >= 38; }));
    seite->ParkenStarten();
    ASSERT_TRUE(LaufenBis([] { return F_Status == 4; }));
    seite->ParkenGanzAbbrechen();
    ASSERT_TRUE(LaufenBis([this] { return !seite->LaufAktiv(); }));
    EXPECT_EQ(seite->FrsModus(), 11);
    Laufen(300);

    EXPECT_EQ(Meldungen.mid(1), QStringList({"ACHTUNG !|Spindel Eingeschaltet ?", "ACHTUNG !|Spindel Eingeschaltet ?",
                                             "ACHTUNG !|Bearbeitung Abbrechen ?"}));
    std::vector<uint8_t> park;
    for (uint8_t b : sim->receivedRealtime())
        if (b >= 128 && b <= 132)
            park.push_back(b);
    EXPECT_EQ(park, (std::vector<uint8_t>{128, 129, 128, 130}));

    // The first list went out whole, each position once, across the pause.
    const auto zeilen = sim->receivedLines();
    const auto zuege = Zuege(zeilen, start);
    const auto liste0 = Platziert(*p0->ClsFrsBahnSchlicht, *w3);
    const auto a = Folge(zuege, liste0);
    ASSERT_TRUE(a);
    EXPECT_FALSE(Folge(zuege, {liste0.front()}, *a + 1));
    // The second list only up to the cancel; then drives off and the way to
    // the tool-change position.
    const auto liste1 = Platziert(*p1->ClsFrsBahnSchlicht, *w3);
    const auto b = Folge(zuege, {liste1.front()});
    ASSERT_TRUE(b);
    EXPECT_EQ(*b, *a + 30);
    const size_t ende = LetzterIndex(zeilen, ">K0");
    EXPECT_EQ(zeilen[ende + 1], ">P0");
    for (const auto& z : zuege) {
        if (z.zeile > ende) {
            EXPECT_EQ(std::count(liste1.begin(), liste1.end(), z.ziel), 0);
        }
    }
    EXPECT_EQ(zuege.back().ziel[0], 50000);
    EXPECT_EQ(zuege.back().ziel[1], 5000);
    const auto s = sim->snapshot();
    EXPECT_EQ(s.spindlePercent, 0);
    EXPECT_EQ(s.coolant, 0);
}

TEST_F(SimLaufTest, CancelFromParkWithABoardThatNeverStandsTellsTheUserWhichWaitTimedOut)
{
    ASSERT_TRUE(MitCycleStartGestartet(30)) << Meldungen.join(" | ").toStdString();
    ASSERT_TRUE(LaufenBis([this] { return Positionen() >= 6; }));
    seite->ParkenStarten();
    ASSERT_TRUE(LaufenBis([] { return F_Status == 4; }));
    // From now on the board never reports that it stands.
    sim->setNeverIdle(true);
    Meldungen.clear();
    const size_t vorher = sim->receivedLines().size();
    seite->ParkenGanzAbbrechen();
    ASSERT_TRUE(LaufenBis([] { return !DrvOk; }, 8000));
    Laufen(700);
    // Spindle and coolant went off first; the move to the tool-change
    // position never got further than its wait.
    const auto zeilen = sim->receivedLines();
    const std::vector<std::string> danach(zeilen.begin() + std::ptrdiff_t(vorher), zeilen.end());
    EXPECT_EQ(danach, (std::vector<std::string>{">K0", ">P0"}));
    const auto s = sim->snapshot();
    EXPECT_EQ(s.spindlePercent, 0);
    EXPECT_EQ(s.coolant, 0);
    EXPECT_EQ(Meldungen, QStringList({"ACHTUNG !|Bearbeitung Abbrechen ?", "Alarm !|Verbindung zur Steuerung unterbrochen !"}));
    EXPECT_EQ(ModContCls::ProtokollDat.count("WarteMaschSteht TimeOut"), 1)
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_EQ(ModContCls::ProtokollDat.count("Verbindung unterbrochen WarteMaschSteht"), 1);
}

// The board reads its lines in order: while positions of the run wait for a
// planner slot, a command written meanwhile is read, and answered, only
// after them. The operator stops the run with the planner full and the next
// positions waiting, the coolant goes off meanwhile (as the end of the run
// switches it off) and the run goes on a few seconds later: the command
// waited its turn, the link stayed and the run milled to its end.
struct Anhalten {
    const char* name;
    void (*halten)(Container_Fraesen&);
    bool (*steht)();                                  // the machine is stopped
    void (*weiter)(Container_Fraesen&, BoardSim&);
    int weiterNachMs;
};

void PrintTo(const Anhalten& a, std::ostream* os) { *os << a.name; }

class SimLaufAnhaltenTest : public SimLaufTest, public ::testing::WithParamInterface<Anhalten> {};

TEST_P(SimLaufAnhaltenTest, CommandBehindPositionsWaitingForAPlannerSlotWaitsItsTurn)
{
    const Anhalten& f = GetParam();
    ASSERT_TRUE(MitCycleStartGestartet(200)) << ModContCls::ProtokollDat.join(" | ").toStdString();
    ASSERT_TRUE(LaufenBis([this] { return sim->snapshot().heldLines >= 1; }));
    f.halten(*seite);
    ASSERT_TRUE(LaufenBis([&] { return f.steht() && sim->snapshot().heldLines >= 1; }))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    QObject kontext;
    QTimer::singleShot(f.weiterNachMs, &kontext, [&] { f.weiter(*seite, *sim); });
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_TRUE(CDrv->Kuehlung(0)) << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_GE(uhr.elapsed(), f.weiterNachMs - 100) << "answered while the positions ahead of it still waited";
    EXPECT_TRUE(DrvOk);
    ASSERT_TRUE(LaufenBis([this] { return !seite->LaufAktiv(); }, 60000))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_TRUE(ImProtokoll("Fräsen Fertig"));
    EXPECT_TRUE(ModContCls::ProtokollDat.filter("TimeOut").isEmpty())
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(" | ").toStdString();
    EXPECT_EQ(sim->snapshot().coolant, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kavel, SimLaufAnhaltenTest,
    ::testing::Values(
        // Insert holds the feed, Delete starts it again (the teach-in keys'
        // bytes).
        Anhalten{"FeedHold", [](Container_Fraesen&) { RS232().SchreibeByte(131); },
                 [] { return MaschStatus() == MasGestoppt; },
                 [](Container_Fraesen&, BoardSim&) { RS232().SchreibeByte(132); }, 2000},
        // Pause: parked for longer than a stand-still may last, then
        // continued with the cycle start.
        Anhalten{"Parked", [](Container_Fraesen& s) { s.ParkenStarten(); }, [] { return F_Status == 4; },
                 [](Container_Fraesen& s, BoardSim& b) {
                     // The program reads the input from the board's next
                     // report.
                     b.setInput('S', 1);
                     QTimer::singleShot(500, &s, [&s, &b] {
                         s.ParkenWeiter();
                         b.setInput('S', 0);
                     });
                 },
                 StillstandMs + 1500}),
    [](const auto& info) { return std::string(info.param.name); });

// A run ended while it is paused at the park position, its next positions
// still waiting for the planner: the end drops them (abort) before coolant
// and spindle go off, so nothing waits behind them, the link stays and no
// queued move runs on.
TEST_F(SimLaufTest, RunEndedWhileParkedDropsThePositionsWaitingBeforeTheDrivesGoOff)
{
    ASSERT_TRUE(MitCycleStartGestartet(200)) << ModContCls::ProtokollDat.join(" | ").toStdString();
    ASSERT_TRUE(LaufenBis([this] { return sim->snapshot().heldLines >= 1; }));
    seite->ParkenStarten();
    ASSERT_TRUE(LaufenBis([this] { return F_Status == 4 && sim->snapshot().heldLines >= 1; }));
    QElapsedTimer uhr;
    uhr.start();
    seite->F_Beenden(0);
    EXPECT_LT(uhr.elapsed(), StillstandMs) << "the coolant command waited behind the positions";
    EXPECT_FALSE(seite->LaufAktiv());
    EXPECT_TRUE(DrvOk);
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(" | ").toStdString();
    const QStringList g = Gespraech();
    const qsizetype abbruch = g.indexOf("> byte 130");
    ASSERT_GE(abbruch, 0) << "the waiting positions were not dropped";
    EXPECT_GT(g.indexOf("> >K0", abbruch), abbruch);
    EXPECT_GT(g.indexOf("> >P0", abbruch), abbruch);
    for (qsizetype i = abbruch; i < g.size(); ++i)
        EXPECT_FALSE(g[i].startsWith("= %") && g[i].endsWith("(carried out)")) << g[i].toStdString();
    const auto s = sim->snapshot();
    EXPECT_EQ(s.heldLines, 0u);
    EXPECT_EQ(s.coolant, 0);
    EXPECT_EQ(s.spindlePercent, 0);
}

TEST_F(SimLaufTest, RefusedLineStopsTheRunInTheErrorState)
{
    ASSERT_TRUE(ExternBisMitte()) << Meldungen.join(" | ").toStdString();
    sim->refuseLines("%", "E2 Test", 1);
    ASSERT_TRUE(LaufenBis([] { return F_Status == 5; }));
    ASSERT_TRUE(LaufenBis([this] { return ImProtokoll("UsInterf Fehler"); }));
    // No position follows; spindle and coolant are off; the run waits for
    // the operator.
    EXPECT_LT(KeinePositionMehr(), 30u);
    EXPECT_EQ(ModContCls::ProtokollDat.count("UsInterf Fehler"), 1);
    const auto s = sim->snapshot();
    EXPECT_EQ(s.spindlePercent, 0);
    EXPECT_EQ(s.coolant, 0);
    EXPECT_TRUE(seite->LaufAktiv());
    EXPECT_EQ(seite->FrsModus(), 3);
    EXPECT_FALSE(seite->ThreadFraesen->Laeuft());
    // The lines the board took before the refused one were stopped first.
    MotionVorDenAntriebenGestoppt();
    seite->F_Beenden(0);
    EXPECT_EQ(seite->FrsModus(), 0);
    EXPECT_FALSE(seite->LaufAktiv());
}

// The operator cancels a run while the machine moves with its planner full
// (the end every other end of a run takes): the queued moves do not run on
// without the spindle, and the tool then goes up and to the change position.
TEST_F(SimLaufTest, EndingARunThatMovesStopsTheMotionBeforeTheDrives)
{
    masch->StartFrsMit = 2;
    JobPfad(3, 0, 200);
    AllesFraesen();
    ASSERT_TRUE(LaufenBis([this] { return Positionen() >= 20 && sim->snapshot().queueDepth >= 4; }))
        << Meldungen.join(" | ").toStdString();
    seite->F_Beenden(0);
    EXPECT_FALSE(seite->LaufAktiv());
    MotionVorDenAntriebenGestoppt();
    const auto s = sim->snapshot();
    EXPECT_EQ(s.spindlePercent, 0);
    EXPECT_EQ(s.queueDepth, 0u);
    EXPECT_NEAR(s.pos[0] * 1000.0, masch->WkzWechselPos[0], 1.0);
    EXPECT_NEAR(s.pos[1] * 1000.0, masch->WkzWechselPos[1], 1.0);
    EXPECT_TRUE(ImProtokoll("Bewegung angehalten")) << ModContCls::ProtokollDat.join(" | ").toStdString();
}

TEST_F(SimLaufTest, AlarmTakesTheLinkDownAndEndsTheRun)
{
    ASSERT_TRUE(ExternBisMitte()) << Meldungen.join(" | ").toStdString();
    sim->raiseAlarm("Limit X");
    ASSERT_TRUE(LaufenBis([] { return !DrvOk; }));
    EXPECT_FALSE(seite->LaufAktiv());
    EXPECT_EQ(seite->FrsModus(), 0);
    EXPECT_EQ(F_Status, 0);
    // Nothing at all follows: the run ended without the link.
    const size_t alle = sim->receivedLines().size();
    EXPECT_LT(KeinePositionMehr(), 30u);
    EXPECT_EQ(sim->receivedLines().size(), alle);
    EXPECT_EQ(AlarmText, "Limit X");
    EXPECT_TRUE(Meldungen.filter("Alarm von Maschine gemeldet !").size() == 1) << Meldungen.join(" | ").toStdString();
}

TEST_F(SimLaufTest, OnlyTheOverrideThatWasTurnedIsOfferedAtTheEnd)
{
    // 650 1/min after the spindle's maximum was raised to 24000: the tool
    // stands at 2 % of the maximum while the board reports its speed
    // override as 100 %. Only the feed override is turned during the run.
    masch->CMotFrs->DrehzMinUpm = 0;
    masch->CMotFrs->DrehzMaxUpm = 24000;
    w3->DrehzUpm = 650;
    ASSERT_TRUE(ExternBisMitte()) << Meldungen.join(" | ").toStdString();
    CDrv->VorschubOverride(1);
    ASSERT_TRUE(LaufenBis([] { return OverrideVorschProz == 110; }));
    EXPECT_EQ(OverrideDrehzProz, 100);
    ASSERT_TRUE(LaufenBis([this] { return !seite->LaufAktiv(); }));
    EXPECT_TRUE(ImProtokoll("Fräsen Fertig"));
    EXPECT_EQ(Meldungen.filter("verändert").size(), 1) << Meldungen.join(" | ").toStdString();
    EXPECT_EQ(Meldungen.filter("Drehzahl wurde verändert").size(), 0) << Meldungen.join(" | ").toStdString();
    EXPECT_EQ(Meldungen.filter("Vorschub wurde verändert").size(), 1) << Meldungen.join(" | ").toStdString();
    EXPECT_EQ(w3->DrehzUpm, 650);
    EXPECT_EQ(w3->VorschXY, 11000) << "the accepted feed";
}

// The operator holds the cycle-start button for two seconds while the spindle
// runs up: spindle and coolant are asked for once, and the run does not look
// at the board more often than the board reports.
TEST_F(SimLaufTest, HeldCycleStartSendsSpindleAndCoolantOnce)
{
    masch->StartFrsMit = 1;
    // About 3 s of run-up at the simulator's speed: the speed is not reached
    // while the button is held.
    masch->CMotFrs->HochlaufDauer = 75000;
    JobPfad(3, 0, 3);
    AllesFraesen();
    ASSERT_TRUE(seite->LaufAktiv()) << Meldungen.join(" | ").toStdString();
    ASSERT_TRUE(LaufenBis([] { return F_Status == 3; })) << ModContCls::ProtokollDat.join(" | ").toStdString();
    Laufen(100);
    const size_t vorher = sim->receivedLines().size();
    const uint64_t schritte = seite->ThreadFraesen->Schritte();

    sim->setInput('S', 1);
    Laufen(2000);
    const auto zeilen = sim->receivedLines();
    const std::vector<std::string> gehalten(zeilen.begin() + std::ptrdiff_t(vorher), zeilen.end());
    EXPECT_EQ(std::count(gehalten.begin(), gehalten.end(), ">P100"), 1);
    EXPECT_EQ(std::count(gehalten.begin(), gehalten.end(), ">K1"), 1);
    EXPECT_EQ(gehalten.size(), 2u);
    EXPECT_EQ(F_Status, 3);
    // Reports come every 200 ms, each in a few pieces; a step per piece at
    // most, no clock of its own.
    EXPECT_LT(seite->ThreadFraesen->Schritte() - schritte, 60u);

    // Released, the speed reached: the run goes on and mills its list.
    sim->setInput('S', 0);
    ASSERT_TRUE(LaufenBis([] { return F_Status != 3; }));
    ASSERT_TRUE(LaufenBis([this] { return !seite->LaufAktiv(); }));
    EXPECT_TRUE(ImProtokoll("Fräsen Fertig"));
    const auto alle = sim->receivedLines();
    EXPECT_EQ(std::count(alle.begin(), alle.end(), ">P100"), 1);
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(" | ").toStdString();
}

// A list streamed on a paced line with every step after the first woken by
// the board's data: while a line is unacknowledged the pacing's deadline is
// a second away, so only the wake-up on data gets 200 positions through in
// time. The step that data wakes asks the port for more; it runs in the
// event-loop pass after the data's own, so the port never reports a read
// error and the link stays open to the end of the run.
TEST_F(SimLaufLeitungTest, StreamingWokenByTheBoardsDataKeepsTheLinkOpen)
{
    masch->StartFrsMit = 2;
    auto p = JobPfad(3, 0, 200);
    const uint64_t schritte = seite->ThreadFraesen->Schritte();
    QElapsedTimer uhr;
    uhr.start();
    AllesFraesen();
    ASSERT_TRUE(seite->LaufAktiv()) << Meldungen.join(" | ").toStdString();
    ASSERT_TRUE(LaufenBis([this] { return !seite->LaufAktiv(); }, 60000))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_LT(uhr.elapsed(), 40000) << "the steps waited for their deadline";
    EXPECT_GT(seite->ThreadFraesen->Schritte() - schritte, 100u);
    EXPECT_TRUE(ImProtokoll("Fräsen Fertig"));
    EXPECT_TRUE(ModContCls::ProtokollDat.filter("RS232-Error").isEmpty())
        << ModContCls::ProtokollDat.filter("RS232-Error").join(" | ").toStdString();
    EXPECT_TRUE(RS232().IstOffen());
    EXPECT_TRUE(DrvOk);
    EXPECT_TRUE(Folge(Zuege(sim->receivedLines(), start), Platziert(*p->ClsFrsBahnSchlicht, *w3)));
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(" | ").toStdString();
}

// A run owns the machine while it moves, while it is held and while it stands
// parked: what the machine button (the connection test) and the back button
// (a snapshot taken back) do is refused, nothing resets the board, and a
// project put in the registry's place meanwhile moves no position: every one
// is placed from the project and copy the run started with.
TEST_F(SimLaufTest, NothingAUserReachesDuringARunResetsTheBoardOrMovesItsPath)
{
    masch->StartFrsMit = 2;
    auto p = JobPfad(3, 0, 120);
    ModDiverses::FilePrjBak[0].set(QStringLiteral("Kavel_Projekt"), "---");
    AllesFraesen();
    ASSERT_TRUE(ModDiverses::LaufAktiv());
    const auto anderes = std::make_shared<ModClass::ClassPrj>();
    anderes->MatPos = {prj->MatPos[0] - 36000, prj->MatPos[1] + 5000};
    anderes->ClsNutz[0]->XP = 90000;

    const qsizetype tests = ModContCls::ProtokollDat.count(QStringLiteral("VerbTest"));
    auto eingreifen = [&](const char* zustand) {
        SCOPED_TRACE(zustand);
        EXPECT_TRUE(ModDiverses::LaufAktiv());
        ModMaschine::VerbindungTesten();
        EXPECT_FALSE(ModDiverses::ZurueckBakHolen());
        EXPECT_FALSE(ModDiverses::FilePrjBak[0].isEmpty()) << "the snapshot stays for after the run";
        ModContCls::CPrj = anderes;
        EXPECT_TRUE(DrvOk);
        EXPECT_EQ(ModContCls::ProtokollDat.count(QStringLiteral("VerbTest")), tests);
    };
    ASSERT_TRUE(LaufenBis([this] { return Positionen() >= 10 && sim->snapshot().queueDepth >= 4; }));
    eingreifen("moving");

    RS232().SchreibeByte(131);
    ASSERT_TRUE(LaufenBis([] { return MaschStatus() == MasGestoppt; }));
    eingreifen("held");
    RS232().SchreibeByte(132);
    ASSERT_TRUE(LaufenBis([this] { return Positionen() >= 40; }));

    seite->ParkenStarten();
    ASSERT_TRUE(LaufenBis([] { return F_Status == 4; }));
    eingreifen("parked");
    // The external start continues from the park position on its own.
    ASSERT_TRUE(LaufenBis([this] { return !seite->LaufAktiv(); }, 30000)) << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_TRUE(ImProtokoll("Fräsen Fertig"));
    ModDiverses::FilePrjBak[0].clear();

    const auto zeilen = sim->receivedLines();
    const size_t erste = std::find_if(zeilen.begin(), zeilen.end(), IstZug) - zeilen.begin();
    for (size_t i = erste; i < zeilen.size(); ++i)
        EXPECT_TRUE(zeilen[i] != "?" && zeilen[i] != "$$") << zeilen[i];
    const auto rt = sim->receivedRealtime();
    EXPECT_EQ(std::count(rt.begin(), rt.end(), uint8_t(133)), 1) << "only the connection test before the run";
    const auto zuege = Zuege(zeilen, start);
    const auto platziert = Platziert(*p->ClsFrsBahnSchlicht, *w3);
    const auto folge = Folge(zuege, platziert);
    ASSERT_TRUE(folge) << "every position placed from the run's own project";
    // No spindle or coolant went off before the job's last position was sent.
    const size_t letzterZug = zuege[*folge + platziert.size() - 1].zeile;
    for (size_t i = erste; i < letzterZug; ++i)
        EXPECT_TRUE(zeilen[i] != ">P0" && zeilen[i] != ">K0") << i;
}

// Closing the program during a run: the machine is parked, the board's report
// that Z is up is awaited (the external start does not continue from it), and
// only then the board is stopped; the operator sees one note meanwhile.
TEST_F(SimLaufTest, ClosingDuringARunParksAndWaitsForZUpBeforeTheStop)
{
    masch->StartFrsMit = 2;
    JobPfad(3, 0, 200);
    AllesFraesen();
    ASSERT_TRUE(LaufenBis([this] { return Positionen() >= 20 && sim->snapshot().queueDepth >= 4; }));
    int hinweise = 0;
    Kavel::Maschine::MaschineStoppen([&] { ++hinweise; });
    EXPECT_EQ(hinweise, 1);
    EXPECT_FALSE(RS232().IstOffen());
    // The stop that ends the close: the connection test's before the run
    // is no sign of it.
    ASSERT_TRUE(LaufenBis(
        [this] {
            const QStringList g = Gespraech();
            const qsizetype park = g.indexOf("> byte 128", g.indexOf(QRegularExpression("> %[XYZ].*")));
            return park >= 0 && g.indexOf("> byte 133", park) > park;
        },
        3000));
    const QStringList g = Gespraech();
    const qsizetype erste = g.indexOf(QRegularExpression("> %[XYZ].*"));
    const qsizetype park = g.indexOf("> byte 128", erste);
    ASSERT_GT(park, erste);
    const qsizetype oben = g.indexOf("< /P:3", park);
    ASSERT_GT(oben, park) << g.mid(park).join(" | ").toStdString();
    EXPECT_GT(g.indexOf("> byte 133", oben), oben);
    EXPECT_LT(g.indexOf("> byte 133", erste), g.indexOf("> byte 133", oben) + 1) << "no stop before Z was up";
    EXPECT_EQ(g.indexOf("> byte 129", park), -1) << "the park position is final";
    EXPECT_TRUE(ImProtokoll("Ende geparkt"));
}

// A tool table whose cutter has a feed of 2 km/s: the feed is replaced by
// the limit of its field as the table is read, the file is named once with
// the key, the table is written with the replaced value, and the board is
// sent no faster feed.
TEST_F(SimLaufTest, AToolTableFeedBeyondItsFieldNeverReachesTheBoard)
{
    const QString pfad = dat.filePath("Werkzeug_1.dat");
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Kavel_WKZ:---\nW3_Typ:1\nW3_Rad:1500\nW3_VXY:2147483647\nW3_Drz:20000\nW3_VZP:50\nW3_Sch:1\n"
                "END----:---\n");
    }
    ModDiverses::WkzLaden();
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_TRUE(Meldungen[0].contains(pfad) && Meldungen[0].contains("W3_VXY")) << Meldungen[0].toStdString();
    Meldungen.clear();
    EXPECT_EQ(w3->VorschXY, 50000);
    ModDiverses::WkzSpeichern(false);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\nW3_VXY:50000\n")) << "the replaced value is written";

    // Moves at one depth: each at the feed in X and Y.
    auto p = Pfad(3, 0, 0, 0);
    for (int32_t i = 0; i < 12; ++i)
        p->ClsFrsBahnSchlicht->SetPos(4000 * i, 1000 + 500 * (i % 3), -1000, 0);
    NurFeldVorschuebe();
}

// A kv4 project whose tool has a feed of 3.3 m/s, imported and milled: the
// import names the key of the replaced feed, and the board is sent no faster
// feed than the tool page takes.
TEST_F(SimLaufTest, AKv4FeedBeyondItsFieldNeverReachesTheBoard)
{
    ImportSaat::Kv4 k;
    k.Tag(10).I32(100000).I32(100000).I32(10000);
    k.Wkz(3, 0, 0, 1500, 32767, 0, 0, 100);
    k.Pfad({{10000, 10000}, {60000, 10000}, {60000, 40000}, {10000, 40000}, {10000, 10000}});
    k.Tag(8).I16(3).I16(0).I32(1000);
    k.Tag(999);
    const QString pfad = ordner.filePath("schnell.kv4");
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(k.mBytes);
    }
    const auto erg = ModImport::KV4Import(pfad);
    ASSERT_EQ(erg.Status, ModImport::enLeseStatus::Gelesen);
    EXPECT_TRUE(erg.HinweisDe.contains("W3_VXY")) << erg.HinweisDe.toStdString();
    Meldungen.clear();
    EXPECT_EQ(w3->VorschXY, 50000);
    ASSERT_FALSE(prj->ClsPfad.empty());
    EXPECT_EQ(prj->ClsPfad.front()->WkzNr(), 3);
    // The machine positions, as the milling menu computes them when it opens.
    seite->AlleFrsBahnenBerechnen();
    NurFeldVorschuebe();
}

// The board's answer to one of the run's own positions is lost: the board
// mills what it has, stands idle with its planner empty and keeps reporting,
// while one line is still counted open. Past the answer limit the run ends
// through the loss of the link: the link's one message, and the board's
// reset after the last position stops whatever still runs (motion, spindle,
// coolant, laser) before anything else could go out.
TEST_F(SimLaufTest, AnAnswerLostToAPositionEndsTheRunWithTheLinksOneMessage)
{
    masch->StartFrsMit = 2;
    JobPfad(3, 0, 200);
    AllesFraesen();
    ASSERT_TRUE(LaufenBis([this] { return Positionen() >= 20; })) << Meldungen.join(" | ").toStdString();
    sim->loseAcks("%", 1);
    ASSERT_TRUE(LaufenBis([this] { return !seite->LaufAktiv(); }, 15000))
        << "the run waits for the lost answer for good: " << ModContCls::ProtokollDat.join(" | ").toStdString();
    Laufen(700);
    EXPECT_EQ(Meldungen, QStringList{"Alarm !|Verbindung zur Steuerung unterbrochen !"});
    EXPECT_FALSE(DrvOk);
    EXPECT_EQ(seite->FrsModus(), 0);
    EXPECT_TRUE(ImProtokoll("Verbindung unterbrochen PosSenden")) << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_LT(Positionen(), 200u);
    // After the last position only the reset reached the board.
    const QStringList g = Gespraech().filter(QRegularExpression("^> "));
    const qsizetype letzte = g.lastIndexOf(QRegularExpression("> %[XYZ].*"));
    ASSERT_GE(letzte, 0) << g.mid(g.size() - 10).join(" | ").toStdString();
    EXPECT_EQ(g.mid(letzte + 1), QStringList{"> byte 133"});
    const auto s = sim->snapshot();
    EXPECT_EQ(s.spindlePercent, 0);
    EXPECT_EQ(s.coolant, 0);
    EXPECT_FALSE(s.laserOn);
}

// A held machine keeps lines open for as long as the hold lasts: that is no
// lost answer, and the run goes on to its end once the hold is released.
TEST_F(SimLaufTest, AHoldLongerThanTheAnswerLimitKeepsTheRun)
{
    masch->StartFrsMit = 2;
    JobPfad(3, 0, 60);
    AllesFraesen();
    ASSERT_TRUE(LaufenBis([this] { return Positionen() >= 20 && sim->snapshot().heldLines >= 1; }))
        << Meldungen.join(" | ").toStdString();
    RS232().SchreibeByte(131);
    ASSERT_TRUE(LaufenBis([] { return MaschStatus() == MasGestoppt; }));
    Laufen(QuittungMs * 3);
    EXPECT_TRUE(DrvOk);
    EXPECT_TRUE(seite->LaufAktiv());
    RS232().SchreibeByte(132);
    ASSERT_TRUE(LaufenBis([this] { return !seite->LaufAktiv(); }, 30000));
    EXPECT_TRUE(DrvOk);
    EXPECT_TRUE(ImProtokoll("Fräsen Fertig"));
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(" | ").toStdString();
}

// A line the board refuses ends the run for good: after the motion has
// stopped and the drives are off, the operator is told once what the board
// answered, and the panel names the error state instead of a hold.
TEST_F(SimLaufTest, ARefusedLineIsNamedOnceWithTheBoardsAnswer)
{
    // What the position panel is last told to show.
    auto zuletzt = std::make_shared<StartPauseWeiterAnzeige>();
    auto panel = seite->Seiten.FrsPosStartAnzeigen;
    seite->Seiten.FrsPosStartAnzeigen = [zuletzt, panel](const StartPauseWeiterAnzeige& neu) {
        *zuletzt = neu;
        if (panel)
            panel(neu);
    };
    ASSERT_TRUE(ExternBisMitte()) << Meldungen.join(" | ").toStdString();
    Meldungen.clear();
    sim->refuseLines("%", "E99 Test", 1);
    ASSERT_TRUE(LaufenBis([] { return F_Status == 5; }));
    ASSERT_TRUE(LaufenBis([this] { return !Meldungen.isEmpty(); }, 8000)) << "no message names the error";
    Laufen(1000);
    ASSERT_EQ(Meldungen.size(), 1) << Meldungen.join(" | ").toStdString();
    EXPECT_TRUE(Meldungen[0].contains("!E99 Test")) << Meldungen[0].toStdString();
    MotionVorDenAntriebenGestoppt();
    const StartPauseWeiterAnzeige& a = *zuletzt;
    EXPECT_TRUE(a.InfoFrsPauseSichtbar);
    EXPECT_NE(a.InfoFrsPauseCap, "CYCLE HOLD");
    EXPECT_TRUE(a.InfoFrsPauseCap.contains("!E99 Test")) << a.InfoFrsPauseCap.toStdString();
    EXPECT_EQ(a.ButFrsPauseCap, ModEingabe::TxtAbbruch);
}

// A saved project whose paths' feed percentages were changed by hand to two
// thousand million and to -100 percent: opened, each is replaced within the
// 20 ... 200 % the path page offers and named in one message with the file;
// milled on the simulator, the board is sent no feed beyond 200 % of the
// tool's feed, the replaced paths at the tool's own.
TEST_F(SimLaufTest, AProjectFeedPercentageBeyondItsFieldNeverReachesTheBoard)
{
    w3->VorschXY = 20000;
    for (int k = 0; k < 2; ++k) {
        auto p = prj->AddPfad();
        p->SetWkzNr(3);
        p->PfadTyp = 1;
        p->SetWkzTiefe(1000);
        const int32_t y = 10000 + 40000 * k;
        for (const auto& [x, dy] : {std::pair{10000, 0}, std::pair{60000, 0}, std::pair{60000, 30000},
                                    std::pair{10000, 30000}, std::pair{10000, 0}}) {
            auto v = std::make_shared<ModClass::ClassVector>();
            v->X = x;
            v->Y = y + dy;
            p->CVec.push_back(v);
        }
    }
    const QString pfad = HandGeaendertOeffnen("schnell", [](QByteArray& b) {
        ASSERT_TRUE(b.contains("P0_Typ:1\n") && b.contains("P1_Typ:1\n") && !b.contains("_WVP"));
        b.replace("P0_Typ:1\n", "P0_Typ:1\nP0_WVP:2147483647\n");
        b.replace("P1_Typ:1\n", "P1_Typ:1\nP1_WVP:-100\n");
    });
    ASSERT_EQ(Meldungen.size(), 1) << Meldungen.join(" | ").toStdString();
    EXPECT_TRUE(Meldungen[0].contains(pfad) && Meldungen[0].contains("P0_WVP") && Meldungen[0].contains("P1_WVP"))
        << Meldungen[0].toStdString();
    Meldungen.clear();
    ASSERT_EQ(prj->ClsPfad.size(), 2u);
    for (const auto& p : prj->ClsPfad) {
        EXPECT_GE(p->WkzVorschubProz, 20);
        EXPECT_LE(p->WkzVorschubProz, 200);
        EXPECT_EQ(p->WkzNr(), 3);
    }
    // The machine positions, as the milling menu computes them when it opens.
    seite->AlleFrsBahnenBerechnen();
    NurFeldVorschuebe(2 * 20.0, 20.0);
}

// A project's own record of its tool, taken into the tool table as the
// project opens: a feed beyond what the tool page takes is held at its
// limit in the table and named, and the board is sent no more.
TEST_F(SimLaufTest, AProjectToolFeedBeyondItsFieldNeverReachesTheBoard)
{
    w3->VorschXY = 20000;
    auto p = prj->AddPfad();
    p->SetWkzNr(3);
    p->PfadTyp = 1;
    p->SetWkzTiefe(1000);
    for (const auto& [x, y] : {std::pair{10000, 10000}, std::pair{60000, 10000}, std::pair{60000, 40000},
                               std::pair{10000, 40000}, std::pair{10000, 10000}}) {
        auto v = std::make_shared<ModClass::ClassVector>();
        v->X = x;
        v->Y = y;
        p->CVec.push_back(v);
    }
    const QString pfad = HandGeaendertOeffnen("werkzeug", [](QByteArray& b) {
        ASSERT_TRUE(b.contains("W3_VXY:20000\n"));
        b.replace("W3_VXY:20000\n", "W3_VXY:2147483647\n");
    });
    EXPECT_EQ(Meldungen.size(), 1) << Meldungen.join(" | ").toStdString();
    const QString meldung = Meldungen.join(u'|');
    EXPECT_TRUE(meldung.contains(pfad) && meldung.contains("W3_VXY")) << meldung.toStdString();
    Meldungen.clear();
    ASSERT_EQ(prj->ClsPfad.size(), 1u);
    EXPECT_EQ(w3->VorschXY, ModBereich::WkzVorschXY.Max);
    seite->AlleFrsBahnenBerechnen();
    NurFeldVorschuebe(ModBereich::WkzVorschXY.Max / 1000.0, ModBereich::WkzVorschXY.Max / 1000.0);
}

// A saved project with perforation bridges whose perforation depth was
// changed by hand to -50 mm (a bridge 50 mm above the material's top):
// opened, the depth is held at 0, the contour page's least, and named in the
// one message with the file; milled on the simulator, no Z outside the
// travel reaches the board, and the bridges stand at the material's top.
TEST_F(SimLaufTest, APerforationDepthAboveTheMaterialNeverReachesTheBoard)
{
    w3->VorschXY = 20000;
    prj->GroesseZ = 5000;
    prj->PerforBreite = 4;
    prj->PerforTiefe = 1000;
    auto p = prj->AddPfad();
    p->SetWkzNr(3);
    p->PfadTyp = 1;
    p->SetWkzTiefe(2000);
    for (const auto& [x, y, steg] : {std::tuple{10000, 10000, 0}, std::tuple{60000, 10000, 1}, std::tuple{60000, 40000, 0},
                                     std::tuple{10000, 40000, 1}, std::tuple{10000, 10000, 0}}) {
        auto v = std::make_shared<ModClass::ClassVector>();
        v->X = x;
        v->Y = y;
        v->Perfor = steg;
        p->CVec.push_back(v);
    }
    const QString pfad = HandGeaendertOeffnen("steg", [](QByteArray& b) {
        ASSERT_TRUE(b.contains("\nPeT:1000\n") && b.contains("P0V1:60000,10000,1\n"));
        b.replace("\nPeT:1000\n", "\nPeT:-50000\n");
    });
    ASSERT_EQ(Meldungen.size(), 1) << Meldungen.join(" | ").toStdString();
    EXPECT_TRUE(Meldungen[0].contains(pfad) && Meldungen[0].contains("PeT")) << Meldungen[0].toStdString();
    Meldungen.clear();
    EXPECT_EQ(prj->PerforTiefe, ModBereich::PerforTiefe.Min);

    seite->AlleFrsBahnenBerechnen();
    ASSERT_NO_FATAL_FAILURE(AllesBisFertig());
    const auto zuege = Zuege(sim->receivedLines(), start);
    ASSERT_FALSE(zuege.empty());
    std::set<int32_t> hoehen;
    for (const auto& z : zuege) {
        EXPECT_GE(z.ziel[2], 0) << sim->receivedLines()[z.zeile];
        EXPECT_LE(z.ziel[2], masch->VerfahrWegMax[2]) << sim->receivedLines()[z.zeile];
        hoehen.insert(z.ziel[2]);
    }
    // The bridges at the material's top (depth 0), the rest at the path's
    // depth, both on the tool's length.
    const int32_t ofsZ = w3->Korrektur() - prj->GroesseZ;
    EXPECT_TRUE(hoehen.count(0 + ofsZ)) << ofsZ;
    EXPECT_TRUE(hoehen.count(2000 + ofsZ)) << ofsZ;
}
