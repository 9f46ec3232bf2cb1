// The teach-key poll with the key state set directly and the test's clock:
// steps and their repeat, continuous jog and the move mode, the guards, the
// teach commands and the throttled position display.
#include "common/WieReturn.h"
#include "TeachInUmgebung.h"

#include <QCoreApplication>
#include <QPointer>

using namespace TeachInTest;

namespace {
constexpr int32_t KpRechts = 88;  // keypad 6, "M+00"
constexpr int32_t KpEins = 83;    // keypad 1, "M--0"
constexpr int32_t KpNeun = 92;    // keypad 9, "M++0"
constexpr int32_t KpNull = 82;
constexpr int32_t HauptNull = 29;
}

class Poll : public Fixture {
protected:
    // Holds a key for n ticks and answers at which clock offsets from the
    // press the steps began.
    std::vector<int64_t> Halten(int32_t code, int n)
    {
        std::vector<int64_t> zeiten;
        const double start = Zeit;
        drv->BeimWarten = nullptr;
        const qsizetype vorher = drv->Nur("Pos").size();
        Taste(code, true);
        for (int i = 0; i < n; ++i) {
            const qsizetype k = drv->Nur("Pos").size();
            const double t = Zeit;
            Tick();
            if (drv->Nur("Pos").size() > k)
                zeiten.push_back(int64_t(t - start));
        }
        Taste(code, false);
        Tick();
        EXPECT_EQ(drv->Nur("Pos").size() - vorher, qsizetype(zeiten.size()));
        return zeiten;
    }
};

TEST_F(Poll, OneStepAtThePressWithTheLevelsFeedAndTheStepWidth)
{
    Taste(KpRechts, true);
    Tick();
    EXPECT_EQ(drv->Rufe, (QStringList{"Vorschub(500,400)", "Pos(10,-,-,0,0)", "Warte"}));
    EXPECT_EQ(panel->MoveModus, Container_TeachIn::MovWiederholen);
    EXPECT_EQ(Container_TeachIn::KeyRepeat, QStringLiteral("M+00"));
}

TEST_F(Poll, RepeatTimingByStepWidth)
{
    const struct {
        int32_t wahl;
        std::vector<int64_t> zeiten;
    } faelle[] = {
        // 1 mm: 0.5 s after the first step, then 100 ms after each.
        {2, {0, 510000, 630000, 750000, 870000, 990000, 1110000}},
        // 0.01 and 0.1 mm: 50 ms after each, taken at the next tick.
        {0, {0, 510000, 570000, 630000, 690000, 750000, 810000, 870000, 930000, 990000, 1050000, 1110000, 1170000}},
        {1, {0, 510000, 570000, 630000, 690000, 750000, 810000, 870000, 930000, 990000, 1050000, 1110000, 1170000}},
        // 10 mm and more: one step per press.
        {3, {0}},
        {5, {0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wahl);
        panel->H_HandSchrittwWahl = f.wahl;
        EXPECT_EQ(Halten(KpRechts, 40), f.zeiten);
        EXPECT_EQ(panel->MoveModus, Container_TeachIn::MovSchritt);
        EXPECT_EQ(Container_TeachIn::LetztKeyNr, -1);
    }
}

TEST_F(Poll, TheRepeatPauseCountsFromTheEndOfTheStep)
{
    panel->H_HandSchrittwWahl = 2;
    const double start = Zeit;
    // The first step takes 200 ms until the machine stands.
    bool erster = true;
    drv->BeimWarten = [this, &erster] {
        if (erster)
            Zeit += 200000.0;
        erster = false;
    };
    std::vector<int64_t> zeiten;
    Taste(KpRechts, true);
    for (int i = 0; i < 30; ++i) {
        const qsizetype k = drv->Nur("Pos").size();
        const double t = Zeit;
        Tick();
        if (drv->Nur("Pos").size() > k)
            zeiten.push_back(int64_t(t - start));
    }
    ASSERT_GE(zeiten.size(), 2u);
    EXPECT_EQ(zeiten[1], 710000) << "0.5 s after the step ended at 200 ms, at the next tick";
}

TEST_F(Poll, TwoJogKeysInOneTickTheEarlierRowActs)
{
    panel->H_HandSchrittwWahl = 3;
    Taste(KpRechts, true);
    Taste(KpEins, true);
    Tick();
    EXPECT_EQ(drv->Nur("Pos"), QStringList{"Pos(-10000,-10000,-,0,0)"});
    // The other key, still held, gives its press edge at a later tick.
    Tick();
    EXPECT_EQ(drv->Nur("Pos").size(), 2);
    EXPECT_EQ(drv->Nur("Pos").last(), QStringLiteral("Pos(0,-,-,0,0)"));
}

TEST_F(Poll, ContinuousJogWhileAZeroKeyIsHeld)
{
    using namespace ModMaschine;
    for (int32_t null : {KpNull, HauptNull}) {
        SCOPED_TRACE(null);
        drv->Rufe.clear();
        M_LetztPos = {0, 0, 0};
        MaschStatus(MasIdle);
        Taste(null, true);
        Tick();
        EXPECT_EQ(panel->MoveModus, Container_TeachIn::MovDauer);
        Taste(KpRechts, true);
        Tick();
        EXPECT_EQ(drv->Rufe, (QStringList{"Vorschub(500,400)", "Pos(100,-,-,0,1)"}));
        // The board runs: each tick while both are held sends the next
        // increment from the last target.
        MaschStatus(MasLaeuft);
        Tick(2);
        EXPECT_EQ(drv->Nur("Pos"), (QStringList{"Pos(100,-,-,0,1)", "Pos(200,-,-,0,1)", "Pos(300,-,-,0,1)"}));
        // The jog key let go: no further increment and back to steps.
        Taste(KpRechts, false);
        Tick(3);
        EXPECT_EQ(drv->Nur("Pos").size(), 3);
        EXPECT_EQ(panel->MoveModus, Container_TeachIn::MovDauer) << "the zero key is still held";
        EXPECT_EQ(Container_TeachIn::LetztKeyNr, -1);
        Taste(null, false);
        Tick();
        EXPECT_EQ(panel->MoveModus, Container_TeachIn::MovSchritt);
    }
}

TEST_F(Poll, ContinuousIncrementsFeedsAndTheDiagonalFactor)
{
    using namespace ModMaschine;
    const struct {
        const char* befehl;
        int32_t stufe;
        QStringList rufe;
    } faelle[] = {
        {"M+00", 0, {"Vorschub(500,400)", "Pos(100,-,-,0,1)"}},
        {"M++0", 0, {"Vorschub(705,564)", "Pos(100,100,-,0,1)"}},
        {"M00-", 1, {"Vorschub(1000,800)", "Pos(-,-,-200,0,1)"}},
        {"M--0", 2, {"Vorschub(4230,3384)", "Pos(-600,-600,-,0,1)"}},
        // Rapid jogs as the fastest feed level.
        {"M+00", 3, {"Vorschub(3000,2400)", "Pos(600,-,-,0,1)"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.befehl);
        drv->Rufe.clear();
        M_LetztPos = {0, 0, 0};
        panel->H_HandVorschWahl = f.stufe;
        panel->H_TeachPosMove(QString::fromLatin1(f.befehl));
        EXPECT_EQ(drv->Rufe, f.rufe);
    }
    // Four commands unacknowledged: the increment is dropped.
    drv->Rufe.clear();
    BefImPuffer = 4;
    panel->H_TeachPosMove(QStringLiteral("M+00"));
    EXPECT_TRUE(drv->Rufe.isEmpty());
    BefImPuffer = 3;
    panel->H_TeachPosMove(QStringLiteral("M+00"));
    EXPECT_EQ(drv->Nur("Pos").size(), 1);
}

TEST_F(Poll, StepsOfLevelFourAreRapidWithoutFeedAndDiagonalStepsUseThePlainFeed)
{
    panel->H_HandSchrittwWahl = 3;
    panel->H_HandVorschWahl = 3;
    panel->H_TeachPosTippen(QStringLiteral("M0+0"));
    EXPECT_EQ(drv->Rufe, (QStringList{"Pos(-,10000,-,1,0)", "Warte"}));
    drv->Rufe.clear();
    panel->H_HandVorschWahl = 0;
    panel->H_TeachPosTippen(QStringLiteral("M-+0"));
    EXPECT_EQ(drv->Rufe, (QStringList{"Vorschub(500,400)", "Pos(-10000,20000,-,0,0)", "Warte"}));
}

TEST_F(Poll, NoKeyActsUnderTheGuards)
{
    using namespace ModMaschine;
    const struct {
        const char* fall;
        std::function<void()> an;
        std::function<void()> aus;
    } faelle[] = {
        {"Shift held", [] { KeyState::TasteSetzen(KeyState::MacShift, true); },
         [] { KeyState::TasteSetzen(KeyState::MacShift, false); }},
        {"hand operation not released", [] { H_HandFreigabe = false; }, [] { H_HandFreigabe = true; }},
        {"alarm", [] { MaschStatus(MasAlarm); }, [] { MaschStatus(MasIdle); }},
        {"homing", [] { MaschStatus(MasReferenz); }, [] { MaschStatus(MasIdle); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        f.an();
        Taste(KpRechts, true);
        Taste(115, true); // Home
        Tick(3);
        EXPECT_TRUE(drv->Rufe.isEmpty());
        Taste(KpRechts, false);
        Taste(115, false);
        Tick();
        f.aus();
    }
    EXPECT_TRUE(Meldungen.isEmpty());
}

TEST_F(Poll, KeysTypedIntoAFieldNeverJog)
{
    ModDiverses::KeyFokus = true;
    Taste(KpRechts, true);
    Tick(3);
    EXPECT_TRUE(drv->Rufe.isEmpty());
    // The field lets go while the key is still down: the press belonged to
    // the field and does not act late.
    ModDiverses::KeyFokus = false;
    Tick(3);
    EXPECT_TRUE(drv->Rufe.isEmpty());
    Taste(KpRechts, false);
    Tick();
    Taste(KpRechts, true);
    Tick();
    EXPECT_EQ(drv->Nur("Pos").size(), 1);
}

TEST_F(Poll, AnOpenMessageBoxHoldsThePollAndAHeldKeyActsAfterwards)
{
    ModDiverses::MsgBoxOffen = true;
    Taste(KpRechts, true);
    const int32_t ticker = Container_TeachIn::Ticker;
    Tick(3);
    EXPECT_TRUE(drv->Rufe.isEmpty());
    EXPECT_EQ(Container_TeachIn::Ticker, ticker);
    ModDiverses::MsgBoxOffen = false;
    Tick();
    EXPECT_EQ(drv->Nur("Pos").size(), 1);
}

TEST_F(Poll, ARefusedStepSetsTheAlarmAndTheKeysStop)
{
    drv->PosOk = false;
    panel->H_HandSchrittwWahl = 3;
    Taste(KpRechts, true);
    Tick();
    EXPECT_EQ(ModMaschine::MaschStatus(), ModMaschine::MasAlarm);
    EXPECT_TRUE(drv->Nur("Warte").isEmpty());
    Taste(KpRechts, false);
    Tick();
    Taste(KpRechts, true);
    Tick();
    EXPECT_EQ(drv->Nur("Pos").size(), 1);
}

TEST_F(Poll, WithoutADriverAJogDoesNothing)
{
    ModMaschine::CDrv.reset();
    Taste(KpNeun, true);
    Tick();
    panel->H_TeachPosMove(QStringLiteral("M+00"));
    EXPECT_TRUE(drv->Rufe.isEmpty());
    EXPECT_EQ(ModMaschine::MaschStatus(), ModMaschine::MasIdle);
}

TEST_F(Poll, StepWidthAndFeedLevelKeys)
{
    const struct {
        int32_t code;
        int32_t schritt;
        int32_t stufe;
    } folge[] = {
        {69, 1, 0}, {175, 2, 0}, {69, 3, 0}, {69, 4, 0}, {69, 5, 0}, {69, 5, 0}, {78, 4, 0}, {27, 3, 0},
        {99, 3, 2}, {118, 3, 3}, {120, 3, 1}, {122, 3, 0},
    };
    for (const auto& f : folge) {
        SCOPED_TRACE(f.code);
        Taste(f.code, true);
        Tick();
        Taste(f.code, false);
        Tick();
        EXPECT_EQ(panel->H_HandSchrittwWahl, f.schritt);
        EXPECT_EQ(panel->H_HandVorschWahl, f.stufe);
    }
    EXPECT_EQ(panel->LabTeachGeschw->text(), QStringLiteral("Sehr Langsam"));
    EXPECT_EQ(panel->LabTeachSchrittw->text(), QStringLiteral("10"));
    EXPECT_TRUE(drv->Rufe.isEmpty());
}

TEST_F(Poll, EnterTakesTheTaughtPositionOverOnlyInsideTheArea)
{
    panel->TeachMatPos = {1500, 2500};
    panel->NullpPosOk = false;
    Taste(36, true);
    Tick();
    Taste(36, false);
    Tick();
    EXPECT_TRUE(Uebernommen.isEmpty());
    panel->NullpPosOk = true;
    for (int32_t enter : {36, 76}) {
        Taste(enter, true);
        Tick();
        Taste(enter, false);
        Tick();
    }
    EXPECT_EQ(Uebernommen, (QStringList{"1500,2500", "1500,2500"}));
}

TEST_F(Poll, HomeOffersANewPositionThenGoesToTheToolChangePosition)
{
    const struct {
        ModDiverses::PosStruct teach;
        bool ok;
        bool ja;
        QStringList meldungen;
        QStringList uebernommen;
    } faelle[] = {
        {{7000, 8000}, true, true, {"Neue Position übernehmen ?"}, {"7000,8000"}},
        {{7000, 8000}, true, false, {"Neue Position übernehmen ?"}, {}},
        {{3000, 4000}, true, true, {}, {}},   // the project's own position
        {{7000, 8000}, false, true, {}, {}},  // outside the area
    };
    prj->MatPos = {3000, 4000};
    for (const auto& f : faelle) {
        Meldungen.clear();
        Uebernommen.clear();
        drv->Rufe.clear();
        Antworten = {f.ja};
        panel->TeachMatPos = f.teach;
        panel->NullpPosOk = f.ok;
        Taste(115, true);
        Tick();
        Taste(115, false);
        Tick();
        EXPECT_EQ(Meldungen, f.meldungen);
        EXPECT_EQ(Uebernommen, f.uebernommen);
        EXPECT_TRUE(drv->Rufe.filter("Pos(50000,5000,").size() == 1) << drv->Rufe.join(' ').toStdString();
    }
}

// The new position would write over the project's work zero: Return at the
// question, a key pressed without reading, keeps it.
TEST_F(Poll, ReturnAtHomesQuestionKeepsTheWorkZero)
{
    prj->MatPos = {3000, 4000};
    QStringList texte;
    ModDiverses::MsgAntwort = TestHilfe::WieReturn(&texte);
    panel->TeachMatPos = {7000, 8000};
    panel->NullpPosOk = true;
    Taste(115, true);
    Tick();
    Taste(115, false);
    Tick();
    EXPECT_EQ(texte.join(u'|').toStdString(), "Neue Position übernehmen ? → Nein");
    EXPECT_TRUE(Uebernommen.isEmpty());
    EXPECT_EQ(prj->MatPos[0], 3000);
    EXPECT_EQ(prj->MatPos[1], 4000);
}

TEST_F(Poll, PositionDisplayEveryEleventhTickOnAChangeOfXOrY)
{
    frs->PosSollOderMasch = 0;
    ModMaschine::M_Pos = {0, 0, 0};
    Tick(11);
    EXPECT_EQ(frs->PosSollOderMasch, 1);
    EXPECT_EQ(PosAnzeigen, 0) << "nothing moved";
    ModMaschine::M_Pos = {0, 0, 5000};
    Tick(11);
    EXPECT_EQ(PosAnzeigen, 0) << "Z alone does not count";
    ModMaschine::M_Pos = {100, 0, 5000};
    Tick(10);
    EXPECT_EQ(PosAnzeigen, 0);
    Tick(1);
    EXPECT_EQ(PosAnzeigen, 1);
    Tick(22);
    EXPECT_EQ(PosAnzeigen, 1);
    ModMaschine::M_Pos = {100, -30, 5000};
    Tick(11);
    EXPECT_EQ(PosAnzeigen, 2);
}

TEST_F(Poll, OnlyTheCurrentPanelPolls)
{
    auto* neu = Container_TeachIn::PanelNeu(5);
    ASSERT_EQ(ModContCls::ContTeachIn, neu);
    ASSERT_NE(neu, panel);
    Taste(KpRechts, true);
    panel->TimerKeyTeach_Action();
    EXPECT_TRUE(drv->Rufe.isEmpty()) << "a replaced panel sends nothing";
    EXPECT_FALSE(panel->TimerKeyTeach->isActive());
    neu->TimerKeyTeach_Action();
    EXPECT_EQ(drv->Nur("Pos").size(), 1);
    delete panel;
    panel = neu;
}

TEST_F(Poll, APanelReplacedWhileItsStepWaitsGoesWhenTheStepHasEnded)
{
    panel->H_HandSchrittwWahl = 3;
    QPointer<Container_TeachIn> alt = panel;
    Container_TeachIn* neu = nullptr;
    // The operator switches to the machine menu while the machine moves.
    drv->BeimWarten = [&] {
        if (neu)
            return;
        neu = Container_TeachIn::PanelNeu(5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(alt.isNull()) << "not under its own waiting step";
    };
    Taste(KpRechts, true);
    panel->TimerKeyTeach_Action();
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(ModContCls::ContTeachIn, neu);
    EXPECT_FALSE(alt.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alt.isNull()) << "deleted once the step is over";
    panel = neu;
}
