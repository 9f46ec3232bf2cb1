// The receiver and the waits on a real pseudo-terminal: lines however the
// bytes are cut into reads, handlers that wait for the board while further
// lines are still waiting, and waits that end on data or on their deadline.
#include "LinkFixture.h"

#include "machine/LinkSeiten.h"

#include <QElapsedTimer>
#include <chrono>
#include <thread>
#include <vector>

using namespace ModMaschine;

namespace {

// Lines of every kind that leave a trace in order (debug lines and the byte
// of 160 and more in the run log), an acknowledgement, CR LF and a lone LF.
const QByteArray Strom = QByteArray(";a\r\n&\r;b") + char(0xA5) + "\r/R\n%M:1,2,3\r\n;c\r";

void StromPruefen(const char* fall)
{
    SCOPED_TRACE(fall);
    EXPECT_EQ(ModContCls::ProtokollDat, QStringList({"Deb ;a", "<D 0 {21}", "Deb ;b", "Deb ;c"}));
    EXPECT_EQ(BefImPuffer, 0);
    EXPECT_EQ(RsEmpfang, 1);
    EXPECT_EQ(MaschStatus(), MasLaeuft);
    EXPECT_EQ(M_Pos, (std::array<int32_t, 3>{1000, 2000, 3000}));
    EXPECT_TRUE(ModClass::ClassCncKavel::EmpfZeile().isEmpty());
}

class EmpfangTest : public LinkTest {
protected:
    void TearDown() override
    {
        Seite = SeiteStandard();
        LinkTest::TearDown();
    }
};

}

TEST_F(EmpfangTest, LinesAreTheSameHoweverTheBytesAreCutIntoReads)
{
    // All in one read.
    BefImPuffer = 1;
    board.Senden(Strom);
    Zustellen();
    StromPruefen("one read");

    // Cut in two at every place: inside a line, between CR and LF, before
    // and after the high byte.
    for (qsizetype schnitt = 1; schnitt < Strom.size(); ++schnitt) {
        ModulZuruecksetzen();
        BefImPuffer = 1;
        board.Senden(Strom.left(schnitt));
        Zustellen(20);
        board.Senden(Strom.mid(schnitt));
        Zustellen(20);
        StromPruefen(QByteArray::number(schnitt).constData());
    }
}

TEST_F(EmpfangTest, AnAcknowledgementCountsAtItsFirstCharacter)
{
    // On a paced line the line end follows the "&" a byte time or two
    // later; the milling run's next lines wait for the count.
    BefImPuffer = 2;
    RsEmpfang = 0;
    board.Senden("&");
    Zustellen();
    EXPECT_EQ(BefImPuffer, 1);
    EXPECT_EQ(RsEmpfang, 1);
    // Its line end adds nothing; nor does the rest of a longer line, whose
    // first character alone decides its kind, but a byte of 160 or more in
    // it is logged as anywhere.
    board.Senden("\r\n");
    Zustellen();
    EXPECT_EQ(BefImPuffer, 1);
    board.Senden(QByteArray("&x;!") + char(0xA5) + "%M:9\r%M:1,2,3\r");
    Zustellen();
    EXPECT_EQ(BefImPuffer, 0);
    EXPECT_EQ(RsEmpfang, 1);
    EXPECT_EQ(ModContCls::ProtokollDat, QStringList({"<D 0 {21}"}));
    EXPECT_EQ(M_Pos, (std::array<int32_t, 3>{1000, 2000, 3000}));
    EXPECT_TRUE(ModClass::ClassCncKavel::EmpfZeile().isEmpty());
    // An "&" inside a line is part of it.
    BefImPuffer = 1;
    board.Senden(";a&b\r");
    Zustellen();
    EXPECT_EQ(BefImPuffer, 1);
    EXPECT_EQ(ModContCls::ProtokollDat.last(), "Deb ;a&b");
}

TEST_F(EmpfangTest, HandlerThatWaitsSeesTheLinesStillQueuedInOrderOnce)
{
    // Three lines arrive in one read. The handler of the first position
    // report sends a command and waits for its answer; that answer comes
    // only after the lines already queued behind the report.
    std::vector<std::array<int32_t, 3>> gesehen;
    bool innenOk = false;
    double innenDauer = 0;
    enMasStat innenStatus = MasIdle;
    QStringList innenProtokoll;
    Seite.FraesenPosAnzeigen = [&] {
        gesehen.push_back(M_Pos);
        if (gesehen.size() == 1) {
            const double start = MikroSek();
            innenOk = drv->SendenWarteOk(">K1");
            innenDauer = MikroSek() - start;
            innenStatus = MaschStatus();
            innenProtokoll = ModContCls::ProtokollDat;
        }
    };
    board.Antwort = [this](const QString&) {
        board.Spaeter(30, [this] { board.Senden(";danach\r&\r"); });
        return QByteArray();
    };
    board.Senden("%M:1,2,3\r;zwischen\r%M:4,5,6\r/R\r");
    ASSERT_TRUE(PtyBoard::LaufenBis([&] { return gesehen.size() >= 2 && innenOk; }, 3000));
    PtyBoard::Laufen(50);

    EXPECT_TRUE(innenOk);
    // Woken by its answer, not found by a look at the port after the
    // deadline (the answer comes after 30 ms).
    EXPECT_LT(innenDauer, LinkFristMs * 1000.0);
    EXPECT_EQ(board.Zeilen, QStringList({">K1"}));
    // Each report once, in the order it came; the state line too was
    // handled inside the wait, before its answer.
    EXPECT_EQ(gesehen, (std::vector<std::array<int32_t, 3>>{{1000, 2000, 3000}, {4000, 5000, 6000}}));
    EXPECT_EQ(innenStatus, MasLaeuft);
    EXPECT_EQ(innenProtokoll, QStringList({"Deb ;zwischen", "Deb ;danach"}));
    EXPECT_EQ(ModContCls::ProtokollDat, innenProtokoll);
    EXPECT_EQ(BefImPuffer, 0);
    EXPECT_TRUE(ModClass::ClassCncKavel::EmpfWarteschlange().empty());
}

TEST_F(EmpfangTest, HandlerThatWaitsFailsOnAnErrorQueuedBehindIt)
{
    // The error reply was already queued when the wait began: the wait must
    // see it, not sleep until its deadline.
    bool innenOk = true;
    int aufrufe = 0;
    Seite.FraesenPosAnzeigen = [&] {
        if (++aufrufe == 1)
            innenOk = drv->SendenWarteOk(">K1");
    };
    board.Antwort = [](const QString&) { return QByteArray(); };
    BefImPuffer = 1;
    QElapsedTimer uhr;
    uhr.start();
    board.Senden("%M:1,2,3\r!E9\r%M:4,5,6\r");
    ASSERT_TRUE(PtyBoard::LaufenBis([&] { return aufrufe >= 2; }, 3000));
    EXPECT_FALSE(innenOk);
    EXPECT_LT(uhr.elapsed(), LinkFristMs);
    EXPECT_EQ(FehlerText, "!E9");
    EXPECT_EQ(M_Pos, (std::array<int32_t, 3>{4000, 5000, 6000}));
    EXPECT_EQ(aufrufe, 2);
}

TEST_F(EmpfangTest, NewerReportArrivingDuringARepaintTakesEffectAfterTheOlderOne)
{
    // The input report lets the window repaint after each level. A newer
    // report that comes meanwhile must not be handled in the middle of the
    // older one, or the older levels behind it would win.
    int neu = 0;
    Seite.FrsMotDatenAnzeigen = [&] {
        if (neu++ == 0) {
            board.Senden("<D1,X1\r");
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
    };
    board.Senden("<E0,X0,Z0,Y0,D0\r");
    Zustellen();
    ASSERT_TRUE(PtyBoard::LaufenBis([] { return CEing->DrehzOk() == 1; }, 1000));
    EXPECT_EQ(CEing->Ref(0), 1);
    EXPECT_TRUE(ModClass::ClassCncKavel::EmpfWarteschlange().empty());
}

TEST_F(EmpfangTest, LinesBehindOneThatClosesThePortGoWithIt)
{
    Seite.FraesenPosAnzeigen = [] { RS232().Schliessen(); };
    board.Senden("%M:1,2,3\r;weg\r");
    Zustellen();
    EXPECT_FALSE(RS232().IstOffen());
    EXPECT_FALSE(ImProtokoll("Deb ;weg"));
    EXPECT_TRUE(ModClass::ClassCncKavel::EmpfWarteschlange().empty());

    // Also when the handler connects again at once: what came over the old
    // connection does not turn up on the new one.
    ASSERT_TRUE(RS232().Verbinden());
    Seite.FraesenPosAnzeigen = [] {
        RS232().Schliessen();
        RS232().Verbinden();
    };
    board.Senden("%M:4,5,6\r;alt\r");
    Zustellen();
    ASSERT_TRUE(RS232().IstOffen());
    Seite.FraesenPosAnzeigen = nullptr;
    board.Senden(";neu\r");
    Zustellen();
    EXPECT_EQ(ModContCls::ProtokollDat, QStringList({"Deb ;neu"}));
}

TEST_F(EmpfangTest, FirstReportOfANewConnectionIsReadWhole)
{
    // However the old connection ended, nothing of it is joined to the first
    // line of the next one, nor does that line count as an acknowledgement's
    // rest.
    struct Ende {
        const char* name;
        QByteArray bytes;
    };
    const Ende enden[] = {
        {"an acknowledgement without its line end", "&"},
        {"half a report", "%M:7,8"},
        {"a whole line", ";fertig\r"},
    };
    for (const Ende& e : enden) {
        SCOPED_TRACE(e.name);
        ModulZuruecksetzen();
        ASSERT_TRUE(RS232().Verbinden());
        BefImPuffer = 1;
        board.Senden(e.bytes);
        Zustellen();
        RS232().Schliessen();
        ASSERT_TRUE(RS232().Verbinden());
        board.Senden("%M:1,2,3\r");
        Zustellen();
        EXPECT_EQ(M_Pos, (std::array<int32_t, 3>{1000, 2000, 3000}));
        EXPECT_TRUE(ModClass::ClassCncKavel::EmpfZeile().isEmpty());

        // A connection opened again over one still open ends the old one
        // the same way.
        board.Senden(e.bytes);
        Zustellen();
        ASSERT_TRUE(RS232().Verbinden());
        board.Senden("%M:4,5,6\r");
        Zustellen();
        EXPECT_EQ(M_Pos, (std::array<int32_t, 3>{4000, 5000, 6000}));
    }
}

TEST_F(EmpfangTest, LinesBehindAnAlarmAreHandledOnceWhileTheLinkGoesDown)
{
    // An alarm with text takes the link down inside the receiver; taking it
    // down pauses with the port still read, and the lines already queued
    // behind the alarm are handled then, once and in order.
    DrvOk = true;
    BefImPuffer = 2;
    board.Senden("&\r/A:Not-Aus\r&\r;danach\r");
    Zustellen();
    ASSERT_TRUE(PtyBoard::LaufenBis([] { return !RS232().IstOffen(); }, 3000));
    EXPECT_FALSE(DrvOk);
    EXPECT_EQ(BefImPuffer, 0);
    EXPECT_EQ(ModContCls::ProtokollDat.count("Deb ;danach"), 1);
    EXPECT_LT(ModContCls::ProtokollDat.indexOf("Deb ;danach"), ModContCls::ProtokollDat.indexOf("MasStat Not-Aus"));
    EXPECT_EQ(AlarmText, "Not-Aus");
    EXPECT_TRUE(ModClass::ClassCncKavel::EmpfWarteschlange().empty());
}

TEST_F(EmpfangTest, WaitEndsOnDataLongBeforeItsDeadline)
{
    MaschStatus(MasIdle);
    board.Spaeter(30, [this] { board.Senden("/R\r"); });
    const double start = MikroSek();
    WartePass(60000);
    // Woken by the report, not by the minute's deadline.
    EXPECT_LT(MikroSek() - start, 30e6);
    EXPECT_EQ(MaschStatus(), MasLaeuft);

    // A waiting send is answered as soon as the answer is in.
    board.Antwort = [this](const QString&) {
        board.Spaeter(30, [this] { board.Senden("&\r"); });
        return QByteArray();
    };
    const double vorher = MikroSek();
    EXPECT_TRUE(drv->SendenWarte("?", 60000, false));
    EXPECT_LT(MikroSek() - vorher, 30e6);
}

TEST_F(EmpfangTest, WaitWithoutDataEndsAtItsDeadlineNotBefore)
{
    const double start = MikroSek();
    WartePass(80);
    EXPECT_GE(MikroSek() - start, 80e3);

    // A pause lets the board's lines be handled and still lasts its time.
    board.Spaeter(20, [this] { board.Senden("/R\r"); });
    const double pause = MikroSek();
    PauseMSek(120);
    EXPECT_GE(MikroSek() - pause, 120e3);
    EXPECT_EQ(MaschStatus(), MasLaeuft);

    // A send that is never answered fails at its timeout, not earlier.
    board.Antwort = [](const QString&) { return QByteArray(); };
    const double senden = MikroSek();
    EXPECT_FALSE(drv->SendenWarte("?", 150, false));
    EXPECT_GE(MikroSek() - senden, 150e3);
    EXPECT_TRUE(ImProtokoll(">SW TimeOut bei ?"));
}
