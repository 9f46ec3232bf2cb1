// The board simulator, driven through the slave side of its pseudo-terminal as
// the program drives the board. No timing is asserted beyond generous
// deadlines; order and content of the lines are what is checked.
#include "BoardSim.h"
#include "PtyClient.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSerialPort>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

using boardsim::BoardSim;
using boardsim::Options;
using boardsim::Snapshot;
using boardsim::State;
using ms = std::chrono::milliseconds;

namespace {

std::string posLine(double x, double y, double z)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "%%M:%.3f,%.3f,%.3f", x, y, z);
    return buf;
}

bool near(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    for (int i = 0; i < 3; ++i)
        if (std::fabs(a[i] - b[i]) > 1e-6)
            return false;
    return true;
}

class BoardSimTest : public ::testing::Test {
protected:
    void startBoard(Options o = {})
    {
        sim = std::make_unique<BoardSim>(o);
        ASSERT_TRUE(sim->start());
        client = std::make_unique<PtyClient>(sim->slavePath());
        ASSERT_TRUE(client->ok());
        client->skip();
    }
    // Sends one command line and answers the board's reply to it.
    std::string ask(const std::string& line)
    {
        client->line(line);
        return client->waitReply().value_or("<no reply>");
    }
    // Index, among the lines read, of the first one equal to text at or after from.
    std::size_t indexOf(const std::string& text, std::size_t from = 0) const
    {
        const auto& l = client->lines();
        for (std::size_t i = from; i < l.size(); ++i)
            if (l[i] == text)
                return i;
        return std::string::npos;
    }
    bool waitFor(const std::function<bool(const Snapshot&)>& pred, ms timeout = ms(10000))
    {
        return sim->waitUntil(pred, timeout);
    }
    // Sends a command line and watches for its reply while the reports go on:
    // false when none came (and the board kept reporting meanwhile).
    bool repliedWhileReporting(const std::string& line)
    {
        client->line(line);
        bool reports = false;
        auto reply = client->waitLine([&](const std::string& l) {
            reports = reports || l == "/I";
            return l == "&" || l[0] == '!';
        }, ms(1200));
        EXPECT_TRUE(reports);
        return reply.has_value();
    }

    std::unique_ptr<BoardSim> sim;
    std::unique_ptr<PtyClient> client;
};

} // namespace

// ---------------------------------------------------------------- connection

TEST_F(BoardSimTest, ResetByteThenProbeIsAcknowledged)
{
    startBoard();
    client->byte(133);
    EXPECT_EQ(ask("?"), "&");
    auto rt = sim->receivedRealtime();
    ASSERT_FALSE(rt.empty());
    EXPECT_EQ(rt.front(), 133);
    EXPECT_EQ(sim->receivedLines(), std::vector<std::string>{"?"});
}

TEST_F(BoardSimTest, ConfigurationDumpListsEveryKeyAndEndsWithDollarDollar)
{
    startBoard();
    client->write("~");
    EXPECT_EQ(ask("$$"), "&");
    std::vector<std::string> keys;
    ASSERT_TRUE(client->waitLine([&](const std::string& l) {
        if (l.size() >= 2 && l[0] == '$' && l != "$$")
            keys.push_back(l.substr(0, 2));
        return l == "$$";
    }));
    EXPECT_EQ(keys, (std::vector<std::string>{"$L", "$V", "$U", "$D", "$N", "$S", "$E", "$R", "$B",
                                              "$I", "$P", "$T", "$H", "$M", "$F"}));
}

TEST_F(BoardSimTest, WholeConnectionAndInitialisationSequence)
{
    startBoard();
    client->byte(133);
    client->skip(ms(200));
    EXPECT_EQ(ask("?"), "&");
    client->write("~");
    EXPECT_EQ(ask("$$"), "&");
    EXPECT_TRUE(client->waitExact("$$", ms(2000)));
    // Drive keys and check, then the machine keys and check.
    for (const char* l : {"$T0", "$H3000", "$M25,100", "$F1000", "$?", "$L300,200,80", "$V5,5,4",
                          "$U400,400,400", "$D0,0,0", "$N0,0,0", "$S5,5,5", "$E50,50,20",
                          "$R10,10,5", "$B500,500,300", "$IRKN", "$P0", "$?"})
        EXPECT_EQ(ask(l), "&") << l;
    client->write("~");
    // Reports keep the link alive afterwards.
    EXPECT_TRUE(client->waitExact("/I", ms(2000)));
    EXPECT_TRUE(client->waitPrefix("<X0,", ms(2000)));
    auto rt = sim->receivedRealtime();
    EXPECT_EQ(rt, (std::vector<std::uint8_t>{133, '~', '~'}));
    EXPECT_EQ(sim->receivedLines().size(), 19u);
}

TEST_F(BoardSimTest, UploadedKeysAreAcknowledgedAndShownInTheDump)
{
    startBoard();
    // The order and forms of a configuration upload, then the drive keys.
    const std::vector<std::pair<std::string, std::string>> upload = {
        {"$L", "12.5,8,0.5"}, {"$V", "5,4.5,2"}, {"$U", "400,400,200"}, {"$D", "0,1,-1"},
        {"$N", "0,1,0"},      {"$S", "2,2,1.5"}, {"$E", "40,40,10"},    {"$R", "8,8,.5"},
        {"$B", "300,300,100"}, {"$I", "RKS"},    {"$P", "3"},           {"$T", "1"},
        {"$H", "2500"},       {"$M", "25,100"},  {"$F", "20000"},
    };
    for (const auto& [key, value] : upload)
        EXPECT_EQ(ask(key + value), "&") << key << value;
    EXPECT_EQ(ask("$?"), "&");

    auto cfg = sim->snapshot().config;
    EXPECT_EQ(cfg["$L"], "12.5,8,0.5");
    EXPECT_EQ(cfg["$R"], "8,8,0.5");
    EXPECT_EQ(cfg["$I"], "RKS");

    EXPECT_EQ(ask("$$"), "&");
    EXPECT_TRUE(client->waitExact("$L12.5,8,0.5"));
    EXPECT_TRUE(client->waitExact("$D0,1,-1"));
    EXPECT_TRUE(client->waitExact("$IRKS"));
    EXPECT_TRUE(client->waitExact("$T1"));
    EXPECT_TRUE(client->waitExact("$M25,100"));
    EXPECT_TRUE(client->waitExact("$$"));
}

TEST_F(BoardSimTest, EmptyInputFunctionListIsAccepted)
{
    startBoard();
    EXPECT_EQ(ask("$IRK"), "&");
    EXPECT_EQ(ask("$I"), "&");
    EXPECT_EQ(sim->snapshot().config["$I"], "");
}

TEST_F(BoardSimTest, ConfigurationCheckRefusesAConfigurationThatCannotMove)
{
    startBoard();
    EXPECT_EQ(ask("$?"), "&");
    EXPECT_EQ(ask("$L0,200,80"), "&");
    EXPECT_EQ(ask("$?"), "&") << "an axis without travel is allowed";
    EXPECT_EQ(ask("$U400,400,0"), "&");
    EXPECT_EQ(ask("$?"), "!E13 $U Z");
    EXPECT_EQ(ask("$U400,400,400"), "&");
    EXPECT_EQ(ask("$V5,0,4"), "&");
    EXPECT_EQ(ask("$?"), "!E12 $V Y");
    EXPECT_EQ(ask("$V5,5,4"), "&");
    EXPECT_EQ(ask("$M60,50"), "&");
    EXPECT_EQ(ask("$?"), "!E16 $M");
}

// ---------------------------------------------------------------- framing

TEST_F(BoardSimTest, EveryCommandLineGetsExactlyOneReplyInOrder)
{
    startBoard();
    const std::vector<std::string> lines = {"?", "$L1,2,3", "$Q1", ">K1", ">51", "%TX21E", "?"};
    std::string all;
    for (const auto& l : lines)
        all += l + "\r";
    client->write(all);
    std::vector<std::string> replies;
    while (replies.size() < lines.size()) {
        auto r = client->waitReply();
        ASSERT_TRUE(r) << "only " << replies.size() << " replies";
        replies.push_back(*r);
    }
    EXPECT_EQ(replies[0], "&");
    EXPECT_EQ(replies[1], "&");
    EXPECT_EQ(replies[2][0], '!');
    EXPECT_EQ(replies[3], "&");
    EXPECT_EQ(replies[4][0], '!');
    EXPECT_EQ(replies[5], "&");
    EXPECT_EQ(replies[6], "&");
    EXPECT_FALSE(client->waitReply(ms(400))) << "a reply too many";
    EXPECT_EQ(sim->receivedLines(), lines);
}

TEST_F(BoardSimTest, MalformedOrUnknownLinesAreRefused)
{
    startBoard();
    const char* bad[] = {
        "$L1,2",      // three values needed
        "$Lx,1,2",    // not a number
        "$U1.5,2,3",  // integers only
        "$IQ",        // no such input function
        "$IRR",       // twice the same
        "$T2",        // drive type is 0 or 1
        "$M25",       // minimum and maximum
        "$Q5",        // no such key
        ">01",        // outputs are 1 to 4
        ">P101",      // percent
        ">X",         // no such output command
        "%",          // nothing to do
        "%Q1",        // no such motion
        "%TX1EF2",    // rapid and feed at once
        "%TX1X2E",    // axis twice
        "%TX1F0",     // a feed of zero never ends
        "%RA",        // no such axis
        "%K20",       // limit and feed
        "hello",      // unknown command
    };
    for (const char* line : bad) {
        std::string reply = ask(line);
        EXPECT_EQ(reply[0], '!') << line << " -> " << reply;
    }
    auto s = sim->snapshot();
    EXPECT_EQ(s.queueDepth, 0u);
    EXPECT_EQ(s.outputs, (std::array<int, 5>{}));
}

TEST_F(BoardSimTest, LineEndsAndRealTimeBytesInsideALine)
{
    startBoard();
    // CR LF and LF alone end a line; the empty line between gets no reply.
    client->write("?\r\n");
    EXPECT_EQ(client->waitReply().value_or(""), "&");
    client->write("?\n");
    EXPECT_EQ(client->waitReply().value_or(""), "&");
    EXPECT_FALSE(client->waitReply(ms(400)));
    // A real-time byte is acted on at once and is not part of the line.
    client->write(std::string("$L1,2") + char(146) + ",3\r");
    EXPECT_EQ(client->waitReply().value_or(""), "&");
    EXPECT_EQ(sim->snapshot().config["$L"], "1,2,3");
    EXPECT_EQ(sim->snapshot().feedOverride, 110);
    // A reset drops a half-received line.
    client->write(std::string("$L9,9") + char(133) + "?\r");
    EXPECT_EQ(client->waitReply().value_or(""), "&");
    EXPECT_EQ(sim->receivedLines().back(), "?");
    EXPECT_EQ(sim->snapshot().config["$L"], "1,2,3");
}

TEST_F(BoardSimTest, OverlongLineIsRefusedOnce)
{
    startBoard();
    client->line("$L" + std::string(300, '1'));
    EXPECT_EQ(client->waitReply().value_or("").substr(0, 3), "!E5");
    EXPECT_EQ(ask("?"), "&");
}

// ---------------------------------------------------------------- reports

TEST_F(BoardSimTest, ReportsStateInputsPositionAndOverridesOfItsOwnAccord)
{
    startBoard();
    int state = 0, pos = 0, inputs = 0, feed = 0, speed = 0;
    client->waitLine(
        [&](const std::string& l) {
            state += l == "/I";
            pos += l == posLine(20, 20, 0);
            inputs += l == "<X0,Y0,Z0,A0,B0,C0,K0,N0,11,20,30,F0,S0,H0,V0,E0,D0";
            feed += l == "%F:100,100";
            speed += l == "%P:100,0";
            return std::min({state, pos, inputs, feed, speed}) >= 3;
        },
        ms(10000));
    EXPECT_GE(state, 3);
    EXPECT_GE(pos, 3);
    EXPECT_GE(inputs, 3);
    EXPECT_GE(feed, 3);
    EXPECT_GE(speed, 3);
    EXPECT_GE(sim->snapshot().reportsSent, 3u);
}

// ---------------------------------------------------------------- moves

TEST_F(BoardSimTest, FeedMoveTakesTimeAndEndsAtTheTarget)
{
    startBoard();
    // 10 mm at 2.5 mm/s: four seconds, plenty to look at it while it runs.
    EXPECT_EQ(ask("%TX30Y20F2.5"), "&");
    auto during = sim->snapshot();
    EXPECT_EQ(during.state, State::Running);
    EXPECT_FALSE(near(during.pos, {30, 20, 0}));
    EXPECT_TRUE(client->waitExact("/R"));
    ASSERT_TRUE(client->waitExact(posLine(30, 20, 0), ms(10000)));
    std::size_t at = client->taken() - 1;
    ASSERT_TRUE(client->waitExact("/I"));
    EXPECT_EQ(indexOf("/I", at), client->taken() - 1) << "idle right after the final position";
    auto s = sim->snapshot();
    EXPECT_TRUE(near(s.pos, {30, 20, 0}));
    EXPECT_EQ(s.state, State::Idle);
    EXPECT_DOUBLE_EQ(s.modalFeed, 2.5);
    EXPECT_EQ(s.completedMoves, 1u);
}

TEST_F(BoardSimTest, PositionAdvancesBetweenStartAndTarget)
{
    startBoard();
    EXPECT_EQ(ask("%TX25F1.25"), "&");  // 5 mm at 1.25 mm/s
    // Some report during the move lies strictly between start and target.
    auto mid = client->waitLine([](const std::string& l) {
        if (l.rfind("%M:", 0) != 0)
            return false;
        double x = std::atof(l.c_str() + 3);
        return x > 20.0 && x < 25.0;
    }, ms(10000));
    EXPECT_TRUE(mid);
    EXPECT_TRUE(waitFor([](const Snapshot& s) { return s.state == State::Idle; }));
    EXPECT_TRUE(near(sim->snapshot().pos, {25, 20, 0}));
}

TEST_F(BoardSimTest, MoveLineFormsOfTheProgram)
{
    Options o;
    o.speedFactor = 50;
    startBoard(o);
    struct Case { const char* line; std::array<double, 3> pos; };
    const Case cases[] = {
        {"%X12.5Y40E", {12.5, 40, 0}},       // referenced rapid
        {"%TZ-2F5.0", {12.5, 40, -2}},       // unreferenced, Z alone, first feed
        {"%Y10", {12.5, 10, -2}},            // feed unchanged
        {"%TX.5Y-.25E", {0.5, -0.25, -2}},   // values below one millimetre
        {"%TXZE", {0, -0.25, 0}},            // an empty number is zero
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ask(c.line), "&") << c.line;
        EXPECT_TRUE(waitFor([&](const Snapshot& s) {
            return s.state == State::Idle && near(s.pos, c.pos);
        })) << c.line;
    }
    EXPECT_DOUBLE_EQ(sim->snapshot().modalFeed, 5.0);
}

TEST_F(BoardSimTest, FullPlannerHoldsTheAcknowledgementUntilASlotFrees)
{
    Options o;
    o.queueCapacity = 2;
    startBoard(o);
    std::string all;
    for (int i = 1; i <= 5; ++i)
        all += "%TX" + std::to_string(20 + i) + "F5.0\r";  // 1 mm each at 5 mm/s
    client->write(all);
    std::uint64_t completedAtLastAck = 0;
    for (int i = 1; i <= 5; ++i) {
        ASSERT_TRUE(client->waitExact("&", ms(10000))) << "ack " << i;
        if (i == 5)
            completedAtLastAck = sim->snapshot().completedMoves;
    }
    // The fifth line found the planner full until the third move was done.
    EXPECT_GE(completedAtLastAck, 3u);
    EXPECT_LE(sim->snapshot().maxQueueDepth, 2u);
    EXPECT_TRUE(waitFor([](const Snapshot& s) { return s.completedMoves == 5 && s.state == State::Idle; }));
    EXPECT_TRUE(near(sim->snapshot().pos, {25, 20, 0}));
}

// The log names every line in both directions after its time, a line held
// for a planner slot when it starts to wait and when it is carried out, and
// the real-time bytes.
TEST_F(BoardSimTest, LogTimesEveryLineBothWaysAndTheLinesHeldForAPlannerSlot)
{
    const std::string pfad = ::testing::TempDir() + "boardsim-log-" + std::to_string(::getpid()) + ".txt";
    std::filesystem::remove(pfad);
    Options o;
    o.queueCapacity = 1;
    o.logPath = pfad;
    startBoard(o);
    client->write("%TX21F5.0\r%TX22\r>K1\r");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(client->waitExact("&", ms(10000))) << "ack " << i;
    client->write(std::string(1, char(144)));
    EXPECT_TRUE(waitFor([](const Snapshot& s) { return s.state == State::Idle && s.completedMoves == 2; }));
    sim->stop();

    std::vector<std::string> zeilen;
    {
        std::FILE* f = std::fopen(pfad.c_str(), "r");
        ASSERT_NE(f, nullptr);
        char buf[512];
        while (std::fgets(buf, sizeof buf, f))
            zeilen.emplace_back(buf, std::strcspn(buf, "\n"));
        std::fclose(f);
    }
    std::filesystem::remove(pfad);
    // Every line begins with the time of day, HH:MM:SS.mmm, and a direction.
    std::vector<std::string> texte;
    for (const auto& z : zeilen) {
        ASSERT_GE(z.size(), 15u) << z;
        for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 9u, 10u, 11u})
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(z[i]))) << z;
        EXPECT_EQ(z.substr(2, 1) + z.substr(5, 1) + z.substr(8, 1) + z.substr(12, 1), "::. ") << z;
        EXPECT_NE(std::string("<>=").find(z[13]), std::string::npos) << z;
        texte.push_back(z.substr(13));
    }
    auto stelle = [&texte](const std::string& t) {
        return std::size_t(std::find(texte.begin(), texte.end(), t) - texte.begin());
    };
    const std::size_t erste = stelle("> %TX21F5.0");
    const std::size_t wartet = stelle("= %TX22 (waits for a planner slot, 1 waiting)");
    const std::size_t kuehl = stelle("> >K1");
    const std::size_t kuehlWartet = stelle("= >K1 (waits for a planner slot, 2 waiting)");
    const std::size_t weiter = stelle("= %TX22 (carried out)");
    const std::size_t kuehlWeiter = stelle("= >K1 (carried out)");
    ASSERT_LT(kuehlWeiter, texte.size()) << "the held lines were not carried out in the log";
    EXPECT_LT(erste, wartet);
    EXPECT_LT(wartet, kuehl);
    EXPECT_EQ(kuehlWartet, kuehl + 1);
    EXPECT_LT(kuehlWartet, weiter);
    EXPECT_LT(weiter, kuehlWeiter);
    // Both held lines are answered only once the first move has freed the
    // planner.
    EXPECT_EQ(std::count(texte.begin() + std::ptrdiff_t(kuehlWartet), texte.end(), "< &"), 2);
    EXPECT_LT(stelle("> byte 144"), texte.size());
    EXPECT_LT(stelle("< /I"), texte.size());
}

// A log file that takes nothing more (a disk that blocks, a full pipe) holds
// neither the board's answers nor its reports up: the program times them.
TEST_F(BoardSimTest, ALogFileThatTakesNothingHoldsNoAnswerOrReportUp)
{
    const std::string pfad = ::testing::TempDir() + "boardsim-fifo-" + std::to_string(::getpid());
    std::filesystem::remove(pfad);
    ASSERT_EQ(::mkfifo(pfad.c_str(), 0600), 0);
    // Opened, so that the board can open the log, made as small as it gets
    // and never read while the board runs.
    const int leser = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(leser, 0);
    ::fcntl(leser, F_SETPIPE_SZ, 4096);
    // At the end, also of a failed check: the pipe read to its end while
    // the board stops, so that a board that writes its log in the way
    // cannot hang the test.
    std::string gelesen;
    struct Ende {
        ~Ende()
        {
            std::thread leeren([this] {
                ::fcntl(leser, F_SETFL, 0);
                char buf[4096];
                for (ssize_t n; (n = ::read(leser, buf, sizeof buf)) > 0;)
                    gelesen.append(buf, std::size_t(n));
            });
            // A pipe that no board ever opened reads as ended.
            if (sim)
                sim->stop();
            leeren.join();
            ::close(leser);
            std::filesystem::remove(pfad);
        }
        std::unique_ptr<BoardSim>& sim;
        int leser;
        std::string& gelesen;
        std::string pfad;
    };
    std::optional<Ende> ende;
    ende.emplace(sim, leser, gelesen, pfad);
    Options o;
    o.reportPeriodMs = 20;
    o.logPath = pfad;
    startBoard(o);
    // Far more than the pipe holds.
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(ask("?"), "&") << "answer " << i;
    const std::size_t vorher = client->lines().size();
    client->waitLine([](const std::string&) { return false; }, ms(500));
    const auto& l = client->lines();
    EXPECT_GE(std::count(l.begin() + std::ptrdiff_t(vorher), l.end(), "/I"), 10) << "the reports stopped";

    // The log is not lost: what it holds is written once it can be.
    ende.reset();
    std::size_t fragen = 0;
    for (std::size_t p = 0; (p = gelesen.find(" > ?\n", p)) != std::string::npos; ++p)
        ++fragen;
    EXPECT_EQ(fragen, 300u);
}

TEST_F(BoardSimTest, SenderIgnoringTheAcknowledgementsGetsItsSurplusRefused)
{
    Options o;
    o.queueCapacity = 1;
    startBoard(o);
    std::string all;
    for (int i = 0; i < 40; ++i)
        all += "%TX" + std::to_string(100 + i) + "F1.0\r";  // each takes a long time
    client->write(all);
    // One line enters the planner, 32 wait for it, the rest are refused.
    int refused = 0;
    for (int i = 0; i < 8; ++i) {
        auto r = client->waitLine([](const std::string& l) { return l == "&" || l[0] == '!'; });
        ASSERT_TRUE(r);
        refused += (*r)[0] == '!';
    }
    EXPECT_EQ(refused, 7);
    EXPECT_EQ(sim->snapshot().heldLines, 32u);
    client->byte(130);
    EXPECT_TRUE(waitFor([](const Snapshot& s) { return s.heldLines == 0 && s.queueDepth == 0; }));
}

// ---------------------------------------------------------------- homing

TEST_F(BoardSimTest, HomingReportsHomingThenPositionThenIdle)
{
    Options o;
    o.startPos = {2, 1.5, 1};
    startBoard(o);
    EXPECT_EQ(ask("%RZ"), "&");
    ASSERT_TRUE(client->waitExact("/I", ms(10000)));
    EXPECT_EQ(ask("%RY"), "&");
    EXPECT_TRUE(client->waitExact("/H"));
    ASSERT_TRUE(client->waitExact(posLine(2, 0, 0), ms(10000)));
    std::size_t at = client->taken() - 1;
    ASSERT_TRUE(client->waitExact("/I"));
    EXPECT_EQ(indexOf("/I", at), client->taken() - 1) << "position reported before idle";
    EXPECT_EQ(ask("%RX"), "&");
    ASSERT_TRUE(client->waitExact(posLine(0, 0, 0), ms(10000)));
    auto s = sim->snapshot();
    EXPECT_EQ(s.homed, (std::array<bool, 3>{true, true, true}));
}

TEST_F(BoardSimTest, HomingGoesToTheReferenceSideOfTheAxis)
{
    Options o;
    o.speedFactor = 20;
    startBoard(o);
    EXPECT_EQ(ask("$L100,50,30"), "&");
    EXPECT_EQ(ask("$N1,0,0"), "&");
    EXPECT_EQ(ask("%RX"), "&");
    EXPECT_EQ(ask("%RY"), "&");
    EXPECT_TRUE(waitFor([](const Snapshot& s) { return s.homed[0] && s.homed[1] && s.state == State::Idle; }));
    EXPECT_TRUE(near(sim->snapshot().pos, {100, 0, 0}));
    EXPECT_FALSE(sim->snapshot().homed[2]);
}

TEST_F(BoardSimTest, FailedHomingReportsRefAlarmAndStandsUnreferenced)
{
    Options o;
    o.startPos = {1, 1, 0};
    startBoard(o);
    sim->failNextHoming(1);
    EXPECT_EQ(ask("%RY"), "&");
    EXPECT_TRUE(client->waitExact("/A:Ref Y", ms(10000)));
    EXPECT_TRUE(client->waitExact("/I"));
    auto s = sim->snapshot();
    EXPECT_FALSE(s.homed[1]);
    EXPECT_EQ(s.state, State::Idle);
    // The alarm does not latch: the next homing works.
    EXPECT_EQ(ask("%RY"), "&");
    EXPECT_TRUE(waitFor([](const Snapshot& s) { return s.homed[1]; }));
}

// ---------------------------------------------------------------- probing

TEST_F(BoardSimTest, ProbeReportsTheLengthBeforeItsAcknowledgementAndReturnsToTheTop)
{
    Options o;
    o.startPos = {10, 10, 0};
    o.probeContactZ = 3.25;
    startBoard(o);
    client->line("%K20,10");
    EXPECT_TRUE(client->waitExact("/K"));
    EXPECT_TRUE(client->waitPrefix("<X0,Y0,Z0,A0,B0,C0,K1", ms(10000)));
    ASSERT_TRUE(client->waitExact("%K:3.250", ms(10000)));
    EXPECT_EQ(client->waitReply(ms(10000)).value_or(""), "&");
    auto s = sim->snapshot();
    EXPECT_TRUE(near(s.pos, {10, 10, 0}));
    EXPECT_EQ(s.state, State::Idle);
    EXPECT_EQ(s.inputs['K'], 0);
}

TEST_F(BoardSimTest, ProbeWithoutContactAcknowledgesWithoutALengthReport)
{
    struct Case { std::optional<double> contact; const char* line; };
    const Case cases[] = {
        {std::nullopt, "%K5,20"},  // no sensor at all
        {30.0, "%K5,20"},          // the sensor lies beyond the limit
    };
    for (const auto& c : cases) {
        Options o;
        o.probeContactZ = c.contact;
        startBoard(o);
        client->line(c.line);
        auto reply = client->waitReply(ms(10000));
        EXPECT_EQ(reply.value_or(""), "&");
        const auto& l = client->lines();
        EXPECT_TRUE(std::none_of(l.begin(), l.end(), [](const std::string& x) { return x.rfind("%K:", 0) == 0; }));
        EXPECT_TRUE(std::any_of(l.begin(), l.end(), [](const std::string& x) { return x[0] == ';'; }));
        EXPECT_DOUBLE_EQ(sim->snapshot().pos[2], 0.0);
    }
}

// ---------------------------------------------------------------- real-time bytes

TEST_F(BoardSimTest, OverrideBytesStepAndReset)
{
    startBoard();
    struct Case { std::vector<std::uint8_t> bytes; const char* report; int feed, speed; };
    const Case cases[] = {
        {{146, 146}, "%F:100,120", 120, 100},
        {{145}, "%F:100,110", 110, 100},
        {{144}, "%F:100,100", 100, 100},
        {{154}, "%P:110,0", 100, 110},
        {{153, 153, 153}, "%P:80,0", 100, 80},
        {{152}, "%P:100,0", 100, 100},
    };
    for (const auto& c : cases) {
        for (auto b : c.bytes)
            client->byte(b);
        EXPECT_TRUE(client->waitExact(c.report)) << c.report;
        auto s = sim->snapshot();
        EXPECT_EQ(s.feedOverride, c.feed) << c.report;
        EXPECT_EQ(s.spindleOverride, c.speed) << c.report;
    }
    // Limits: ten steps down stop at 10 %.
    for (int i = 0; i < 12; ++i)
        client->byte(145);
    EXPECT_TRUE(client->waitExact("%F:100,10"));
    EXPECT_EQ(ask("?"), "&");
    EXPECT_EQ(sim->snapshot().feedOverride, 10);
}

TEST_F(BoardSimTest, FeedHoldStopsTheMoveAndCycleStartResumesIt)
{
    startBoard();
    EXPECT_EQ(ask("%TX40F5.0"), "&");  // 20 mm at 5 mm/s: four seconds
    EXPECT_TRUE(client->waitExact("/R"));
    client->byte(131);
    EXPECT_TRUE(client->waitExact("/S:1"));
    auto held = sim->snapshot();
    EXPECT_EQ(held.state, State::Stopped);
    client->collect(ms(300));
    EXPECT_TRUE(near(sim->snapshot().pos, held.pos)) << "no motion while held";
    client->byte(132);
    EXPECT_TRUE(client->waitExact("/S:0"));
    EXPECT_TRUE(client->waitExact(posLine(40, 20, 0), ms(15000)));
    EXPECT_TRUE(client->waitExact("/I"));
}

TEST_F(BoardSimTest, HoldAndCycleStartDoNothingWhileIdle)
{
    startBoard();
    client->byte(131);
    client->byte(132);
    EXPECT_EQ(ask("?"), "&");
    auto lines = client->collect(ms(400));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "/S:1"), 0);
    EXPECT_EQ(sim->snapshot().state, State::Idle);
}

TEST_F(BoardSimTest, ParkRaisesZAndContinueReturnsAndFinishesTheMove)
{
    Options o;
    o.startPos = {20, 20, 4};
    startBoard(o);
    EXPECT_EQ(ask(">P50"), "&");
    EXPECT_EQ(ask("%TX30F2.0"), "&");  // 10 mm at 2 mm/s
    EXPECT_TRUE(client->waitExact("/R"));
    client->byte(128);
    EXPECT_TRUE(client->waitExact("/P:2"));
    EXPECT_TRUE(client->waitExact("/P:3", ms(10000)));
    auto parked = sim->snapshot();
    EXPECT_EQ(parked.state, State::Parked);
    EXPECT_DOUBLE_EQ(parked.pos[2], 0.0);
    EXPECT_GT(parked.pos[0], 20.0 - 1e-9);
    EXPECT_LT(parked.pos[0], 30.0);
    EXPECT_EQ(parked.spindlePercent, 0);
    EXPECT_EQ(parked.queueDepth, 1u) << "the interrupted move is kept";

    client->byte(129);
    EXPECT_TRUE(client->waitExact("/P:7", ms(10000)));
    EXPECT_EQ(sim->snapshot().spindlePercent, 50);
    EXPECT_TRUE(client->waitExact(posLine(30, 20, 4), ms(15000)));
    EXPECT_TRUE(client->waitExact("/I"));
    EXPECT_EQ(sim->snapshot().completedMoves, 1u);
}

TEST_F(BoardSimTest, AbortFromParkDropsTheRestAndStands)
{
    Options o;
    o.startPos = {20, 20, 2};
    startBoard(o);
    EXPECT_EQ(ask("%TX30F2.0"), "&");
    EXPECT_EQ(ask("%TY30F2.0"), "&");
    client->byte(128);
    EXPECT_TRUE(client->waitExact("/P:3", ms(10000)));
    client->byte(130);
    EXPECT_TRUE(client->waitExact("/P:0"));
    EXPECT_TRUE(client->waitExact("/I"));
    auto s = sim->snapshot();
    EXPECT_EQ(s.queueDepth, 0u);
    EXPECT_EQ(s.state, State::Idle);
    EXPECT_LT(s.pos[0], 30.0);
    // The board takes new commands afterwards.
    EXPECT_EQ(ask("%TX21E"), "&");
    EXPECT_TRUE(waitFor([](const Snapshot& s) { return s.state == State::Idle && s.pos[0] == 21.0; }));
}

TEST_F(BoardSimTest, AbortDuringAMoveStopsWhereTheMachineIs)
{
    startBoard();
    EXPECT_EQ(ask("%TX60F2.0"), "&");
    EXPECT_TRUE(client->waitExact("/R"));
    client->byte(130);
    EXPECT_TRUE(client->waitExact("/I"));
    auto s = sim->snapshot();
    EXPECT_LT(s.pos[0], 60.0);
    EXPECT_EQ(s.queueDepth, 0u);
}

TEST_F(BoardSimTest, AbortDuringProbingRefusesTheProbeCommand)
{
    Options o;
    o.probeContactZ = 40;
    startBoard(o);
    client->line("%K60,2");
    EXPECT_TRUE(client->waitExact("/K"));
    client->byte(130);
    EXPECT_EQ(client->waitReply().value_or("").substr(0, 3), "!E6");
    EXPECT_TRUE(client->waitExact("/I"));
}

TEST_F(BoardSimTest, ResetStopsEverythingAndForgetsHoming)
{
    Options o;
    o.startPos = {0.5, 0, 0};
    o.speedFactor = 10;
    startBoard(o);
    EXPECT_EQ(ask("%RX"), "&");
    EXPECT_TRUE(waitFor([](const Snapshot& s) { return s.homed[0]; }));
    EXPECT_EQ(ask(">31"), "&");
    EXPECT_EQ(ask(">K1"), "&");
    EXPECT_EQ(ask(">P30"), "&");
    client->byte(146);
    EXPECT_EQ(ask("%TX200F1.0"), "&");
    client->byte(133);
    EXPECT_EQ(ask("?"), "&");
    auto s = sim->snapshot();
    EXPECT_EQ(s.state, State::Idle);
    EXPECT_EQ(s.queueDepth, 0u);
    EXPECT_FALSE(s.homed[0]);
    EXPECT_EQ(s.outputs[3], 0);
    EXPECT_EQ(s.coolant, 0);
    EXPECT_EQ(s.spindlePercent, 0);
    EXPECT_EQ(s.feedOverride, 100);
    EXPECT_LT(s.pos[0], 200.0);
}

// ---------------------------------------------------------------- outputs

TEST_F(BoardSimTest, LidOutputMovesTheLidBetweenItsEndSwitches)
{
    startBoard();
    EXPECT_EQ(ask(">11"), "&");
    // Opening: "closed" (input 1) drops first, then "open" (input 2) rises.
    EXPECT_TRUE(client->waitPrefix("<X0,Y0,Z0,A0,B0,C0,K0,N0,10,20"));
    EXPECT_TRUE(client->waitPrefix("<X0,Y0,Z0,A0,B0,C0,K0,N0,10,21"));
    EXPECT_EQ(ask(">10"), "&");
    EXPECT_TRUE(client->waitPrefix("<X0,Y0,Z0,A0,B0,C0,K0,N0,10,20"));
    EXPECT_TRUE(client->waitPrefix("<X0,Y0,Z0,A0,B0,C0,K0,N0,11,20"));
    EXPECT_EQ(sim->snapshot().outputs[1], 0);
}

TEST_F(BoardSimTest, JammedLidKeepsItsEndSwitches)
{
    startBoard();
    sim->setLidJammed(true);
    EXPECT_EQ(ask(">11"), "&");
    client->collect(ms(1500));
    auto s = sim->snapshot();
    EXPECT_EQ(s.outputs[1], 1);
    EXPECT_EQ(s.inputs['1'], 1);
    EXPECT_EQ(s.inputs['2'], 0);
}

TEST_F(BoardSimTest, ClampCoolantSpindleAndLaserOutputs)
{
    Options o;
    o.speedFactor = 20;
    startBoard(o);
    EXPECT_EQ(ask(">31"), "&");
    EXPECT_EQ(ask(">21"), "&");
    EXPECT_EQ(ask(">K1"), "&");
    EXPECT_EQ(ask("$H500"), "&");
    EXPECT_EQ(ask(">P40"), "&");
    EXPECT_TRUE(client->waitPrefix("%P:100,40"));
    EXPECT_TRUE(waitFor([](const Snapshot& s) { return s.inputs.at('F') == 1 && s.inputs.at('D') == 1; }));
    // The laser switches in the order of the moves around it.
    EXPECT_EQ(ask("%TX21E"), "&");
    EXPECT_EQ(ask(">E"), "&");
    EXPECT_TRUE(waitFor([](const Snapshot& s) { return s.laserOn; }));
    EXPECT_EQ(ask(">A"), "&");
    EXPECT_TRUE(waitFor([](const Snapshot& s) { return !s.laserOn; }));
    EXPECT_EQ(ask(">P0"), "&");
    auto s = sim->snapshot();
    EXPECT_EQ(s.outputs[3], 1);
    EXPECT_EQ(s.outputs[2], 1);
    EXPECT_EQ(s.coolant, 1);
    EXPECT_EQ(s.inputs['F'], 0);
    EXPECT_EQ(s.inputs['D'], 0);
}

TEST_F(BoardSimTest, InputLevelsSetFromOutsideAreReported)
{
    startBoard();
    sim->setInput('N', 1);
    sim->setInput('3', 1);
    sim->setInput('X', 1);
    EXPECT_TRUE(client->waitExact("<X1,Y0,Z0,A0,B0,C0,K0,N1,11,20,31,F0,S0,H0,V0,E0,D0"));
}

// ---------------------------------------------------------------- faults

TEST_F(BoardSimTest, SilentBoardAnswersNothingUntilItSpeaksAgain)
{
    startBoard();
    sim->setSilent(true);
    client->skip(ms(100));
    client->line("?");
    client->byte(133);
    client->collect(ms(800));
    EXPECT_TRUE(client->raw().empty()) << client->raw();
    EXPECT_TRUE(sim->receivedLines().empty()) << "nothing carried out";
    EXPECT_EQ(sim->receivedRealtime(), std::vector<std::uint8_t>{133}) << "but the reset byte is noted";
    sim->setSilent(false);
    EXPECT_EQ(ask("?"), "&");
    EXPECT_TRUE(client->waitExact("/I"));
}

TEST_F(BoardSimTest, RefusedLineIsAnsweredWithTheGivenErrorAndNotCarriedOut)
{
    startBoard();
    sim->refuseLines("$V", "E12");
    EXPECT_EQ(ask("$L1,2,3"), "&");
    EXPECT_EQ(ask("$V7,7,7"), "!E12");
    EXPECT_EQ(sim->snapshot().config["$V"], "5,5,4");
    EXPECT_EQ(ask("$V7,7,7"), "&") << "only the next one";
    sim->refuseLines("", "!E99 busy", -1);
    EXPECT_EQ(ask("?"), "!E99 busy");
    EXPECT_EQ(ask("$?"), "!E99 busy");
    sim->clearLineFaults();
    EXPECT_EQ(ask("?"), "&");
}

TEST_F(BoardSimTest, IgnoredLineGetsNoReplyWhileReportsGoOn)
{
    startBoard();
    sim->ignoreLines("$$");
    EXPECT_FALSE(repliedWhileReporting("$$"));
    EXPECT_EQ(ask("$$"), "&");
}

TEST_F(BoardSimTest, LostAcknowledgementStillCarriesTheLineOut)
{
    Options o;
    o.speedFactor = 20;
    startBoard(o);
    sim->loseAcks(">K");
    EXPECT_FALSE(repliedWhileReporting(">K1"));
    EXPECT_EQ(sim->snapshot().coolant, 1) << "carried out, only the answer is lost";
    EXPECT_EQ(ask(">K0"), "&") << "only the next one";

    // A probe acknowledges at its end: that late answer is lost as well.
    sim->loseAcks("%K", -1);
    client->line("%K50,20");
    EXPECT_TRUE(client->waitPrefix("%K:"));
    EXPECT_TRUE(client->waitExact("/I"));
    EXPECT_FALSE(client->waitReply(ms(600)));
    // A move behind a full planner loses the answer it gets when a slot frees.
    sim->clearLineFaults();
    sim->loseAcks("%TX30", 1);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ask("%TX" + std::to_string(21 + i) + "F1"), "&");
    client->line("%TX30");
    client->line("?");
    EXPECT_EQ(client->waitReply().value_or(""), "&") << "the probe after it";
    EXPECT_TRUE(waitFor([](const Snapshot& s) { return s.queueDepth == 0; }));
    EXPECT_NEAR(sim->snapshot().pos[0], 30.0, 1e-6);
}

TEST_F(BoardSimTest, MoveStopsShortAndReportsItselfDoneThere)
{
    Options o;
    o.speedFactor = 20;
    startBoard(o);
    sim->stopShort("%TZ", 0.5, false);
    EXPECT_EQ(ask("%TX10E"), "&") << "only lines with the prefix";
    EXPECT_TRUE(waitFor([](const Snapshot& s) { return s.state == State::Idle && s.pos[0] == 10.0; }));
    client->skip();
    EXPECT_EQ(ask("%TZ30E"), "&");
    EXPECT_TRUE(client->waitExact("/I"));
    EXPECT_TRUE(near(sim->snapshot().pos, {10, 20, 15}));
    // The position is reported before the idle state.
    ASSERT_GE(client->taken(), 2u);
    EXPECT_EQ(client->lines()[client->taken() - 2], posLine(10, 20, 15));
    EXPECT_EQ(ask("%TZ30E"), "&") << "only the next one";
    EXPECT_TRUE(waitFor([](const Snapshot& s) { return s.state == State::Idle && s.pos[2] == 30.0; }));
}

TEST_F(BoardSimTest, StalledMoveReportsRunningUntilAborted)
{
    Options o;
    o.speedFactor = 20;
    o.reportPeriodMs = 100;
    startBoard(o);
    sim->stopShort("%", 0.25, true);
    EXPECT_EQ(ask("%TZ40E"), "&");
    EXPECT_TRUE(waitFor([](const Snapshot& s) { return s.pos[2] == 10.0; }));
    // It stands, and keeps saying that it runs.
    client->skip(ms(400));
    EXPECT_EQ(sim->snapshot().state, State::Running);
    EXPECT_EQ(sim->snapshot().pos[2], 10.0);
    EXPECT_TRUE(client->waitExact("/R"));
    client->byte(130);
    EXPECT_TRUE(client->waitExact("/I"));
    EXPECT_TRUE(near(sim->snapshot().pos, {20, 20, 10}));
    EXPECT_EQ(sim->snapshot().queueDepth, 0u);
}

TEST_F(BoardSimTest, AxisPutElsewhereIsReportedAtOnce)
{
    startBoard();
    sim->movePosition(2, 25.5);
    EXPECT_TRUE(client->waitExact(posLine(20, 20, 25.5)));
    EXPECT_EQ(sim->snapshot().state, State::Idle);
}

TEST_F(BoardSimTest, BoardThatNeverStandsSaysRunningInsteadOfIdle)
{
    Options o;
    o.speedFactor = 20;
    o.reportPeriodMs = 100;
    startBoard(o);
    sim->setNeverIdle(true);
    EXPECT_EQ(ask("%TX25E"), "&");
    EXPECT_TRUE(waitFor([](const Snapshot& s) { return s.pos[0] == 25.0; }));
    const auto l = client->collect(ms(400));
    EXPECT_EQ(std::count(l.begin(), l.end(), "/I"), 0);
    EXPECT_GT(std::count(l.begin(), l.end(), "/R"), 0);
    sim->setNeverIdle(false);
    EXPECT_TRUE(client->waitExact("/I"));
}

TEST_F(BoardSimTest, NoiseReplacesEveryLineUntilSwitchedOff)
{
    startBoard();
    sim->setGarbageOnly(true);
    client->skip(ms(100));
    client->line(">K1");
    auto lines = client->collect(ms(700));
    ASSERT_FALSE(lines.empty()) << "the noise keeps coming";
    for (const auto& l : lines)
        EXPECT_EQ(std::string("&!/<%$;").find(l[0]), std::string::npos) << l;
    EXPECT_TRUE(std::any_of(client->raw().begin(), client->raw().end(),
                            [](char c) { return std::uint8_t(c) >= 128; }));
    EXPECT_EQ(sim->snapshot().coolant, 1) << "commands are still carried out";
    sim->setGarbageOnly(false);
    EXPECT_EQ(ask(">K0"), "&");
}

TEST_F(BoardSimTest, PacedWireCarriesNoMoreThanItsRate)
{
    // 9600 baud, 11 bits a byte: 1.15 ms a byte.
    Options o;
    o.wireBaud = 9600;
    o.reportPeriodMs = 60000;
    startBoard(o);
    const double byteMs = 11.0 * 1000.0 / 9600.0;
    QElapsedTimer t;
    t.start();
    client->line("?");
    client->line("$?");
    // Both lines pass the wire one after the other, then the second answer.
    EXPECT_EQ(client->waitReply().value_or(""), "&");
    EXPECT_EQ(client->waitReply().value_or(""), "&");
    // Nanoseconds: whole milliseconds would cut 9.9 ms to 9 and fail a
    // correctly paced wire.
    EXPECT_GE(double(t.nsecsElapsed()) / 1e6, (2.0 + 3.0 + 3.0) * byteMs) << "never faster than the line";
    EXPECT_EQ(sim->receivedLines(), (std::vector<std::string>{"?", "$?"}));
    // A byte-exact stream: the board's own lines arrive whole and in order.
    client->line("$$");
    EXPECT_EQ(client->waitReply().value_or(""), "&");
    EXPECT_TRUE(client->waitExact("$$"));
}

TEST_F(BoardSimTest, DumpWithoutItsEnd)
{
    startBoard();
    sim->setOmitDumpEnd(true);
    EXPECT_EQ(ask("$$"), "&");
    EXPECT_TRUE(client->waitPrefix("$F"));
    EXPECT_FALSE(client->waitExact("$$", ms(800)));
}

TEST_F(BoardSimTest, AlarmStopsMotionRefusesMovesAndUnlockLiftsIt)
{
    startBoard();
    EXPECT_EQ(ask("%TX60F2.0"), "&");
    EXPECT_TRUE(client->waitExact("/R"));
    sim->raiseAlarm("Limit X");
    EXPECT_TRUE(client->waitExact("/A:Limit X"));
    auto s = sim->snapshot();
    EXPECT_EQ(s.state, State::Alarm);
    EXPECT_EQ(s.alarmText, "Limit X");
    EXPECT_EQ(s.queueDepth, 0u);
    EXPECT_EQ(ask("%TX21E").substr(0, 3), "!E3");
    EXPECT_EQ(ask("?"), "&") << "the probe is still answered";
    auto lines = client->collect(ms(700));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "/I"), 0) << "no idle report while alarmed";
    client->write("~");
    EXPECT_TRUE(client->waitExact("/I"));
    EXPECT_EQ(ask("%TX21E"), "&");
}

TEST_F(BoardSimTest, AlarmWithoutText)
{
    startBoard();
    sim->raiseAlarm("");
    EXPECT_TRUE(client->waitExact("/A"));
    client->byte(133);
    EXPECT_TRUE(client->waitExact("/I"));
    EXPECT_EQ(sim->snapshot().state, State::Idle);
}

TEST_F(BoardSimTest, GarbageBytesArriveUnchanged)
{
    startBoard();
    const std::string junk = std::string("\xc8") + "A" + "\x81" + "\xff" + "#?x\r\n";
    sim->sendRaw(junk);
    client->waitLine([](const std::string& l) { return l.find("#?x") != std::string::npos; });
    EXPECT_NE(client->raw().find(junk), std::string::npos);
}

TEST_F(BoardSimTest, DroppedConnectionClosesTheDeviceAndReconnectMakesANewOne)
{
    auto dir = std::filesystem::temp_directory_path() / ("kaveldev-drop-" + std::to_string(::getpid()));
    Options o;
    o.linkPath = (dir / "ttyUSB0").string();
    startBoard(o);
    EXPECT_TRUE(std::filesystem::is_symlink(o.linkPath));
    sim->dropConnection();
    EXPECT_TRUE(sim->slavePath().empty());
    EXPECT_FALSE(std::filesystem::is_symlink(o.linkPath));
    // The program's side sees the line go: read ends or fails.
    bool gone = false;
    for (int i = 0; i < 50 && !gone; ++i)
        gone = !client->pump(ms(100));
    EXPECT_TRUE(gone);

    ASSERT_TRUE(sim->reconnect());
    EXPECT_EQ(std::filesystem::read_symlink(o.linkPath).string(), sim->slavePath());
    client = std::make_unique<PtyClient>(o.linkPath);
    ASSERT_TRUE(client->ok());
    EXPECT_EQ(ask("?"), "&");
    sim->stop();
    std::filesystem::remove_all(dir);
}

// ---------------------------------------------------------------- device

TEST_F(BoardSimTest, LinkInADeviceFolderPointsAtAnOpenForAllDevice)
{
    auto dir = std::filesystem::temp_directory_path() / ("kaveldev-" + std::to_string(::getpid()));
    Options o;
    o.linkPath = (dir / "ttyUSB0").string();
    startBoard(o);
    ASSERT_TRUE(std::filesystem::is_symlink(o.linkPath));
    EXPECT_EQ(std::filesystem::read_symlink(o.linkPath).string(), sim->slavePath());
    struct stat st{};
    ASSERT_EQ(::stat(o.linkPath.c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0666u);
    sim->stop();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(o.linkPath)));
    std::filesystem::remove_all(dir);
}

TEST_F(BoardSimTest, ConnectionsComeAndGoWithoutLosingTheBoard)
{
    Options o;
    o.reportPeriodMs = 10;  // about 10 kB of reports per second
    startBoard(o);
    const std::string path = sim->slavePath();
    client.reset();
    // While nobody listens the reports are lost rather than piled up, so a
    // new connection finds only a little old input and the board answers.
    std::this_thread::sleep_for(ms(1500));
    client = std::make_unique<PtyClient>(path);
    ASSERT_TRUE(client->ok());
    client->collect(ms(100));
    EXPECT_LT(client->raw().size(), 8000u);
    EXPECT_EQ(ask("?"), "&");
}

#ifdef BOARDSIM_EXE
namespace {

// The simulator as a program of its own, as `make sim` starts it: its
// standard output goes to a file, its standard input is a pipe, its device is
// linked into a folder of the test's own.
class SimProgram {
public:
    explicit SimProgram(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(dir_);
        link_ = (dir_ / "ttyUSB0").string();
        out_ = (dir_ / "boardsim.txt").string();
    }
    ~SimProgram()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (toChild_ >= 0)
            ::close(toChild_);
        if (ungelesen_ >= 0)
            ::close(ungelesen_);
        std::filesystem::remove_all(dir_);
    }
    SimProgram(const SimProgram&) = delete;
    SimProgram& operator=(const SimProgram&) = delete;

    // Starts it with these options besides its link; both its outputs go to
    // the file, or with `ungelesen` to a pipe that nobody reads.
    bool launch(std::vector<std::string> optionen = {}, bool ungelesen = false)
    {
        int pipeIn[2], pipeOut[2] = {-1, -1};
        if (::pipe(pipeIn) != 0 || (ungelesen && ::pipe(pipeOut) != 0))
            return false;
        optionen.insert(optionen.begin(), {BOARDSIM_EXE, "--link", link_});
        std::vector<char*> argv;
        for (auto& o : optionen)
            argv.push_back(o.data());
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ < 0)
            return false;
        if (pid_ == 0) {
            const int out = ungelesen ? pipeOut[1] : ::open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(pipeIn[0], 0);
            ::dup2(out, 1);
            ::dup2(out, 2);
            ::close(pipeIn[1]);
            ::execv(BOARDSIM_EXE, argv.data());
            ::_exit(127);
        }
        ::close(pipeIn[0]);
        toChild_ = pipeIn[1];
        if (ungelesen) {
            ::close(pipeOut[1]);
            ungelesen_ = pipeOut[0];
        }
        return true;
    }
    // Starts it and waits until its device is linked.
    bool start(bool ungelesen = false)
    {
        if (!launch({}, ungelesen))
            return false;
        for (int i = 0; i < 100; ++i) {
            if (std::filesystem::exists(link_))
                return true;
            std::this_thread::sleep_for(ms(100));
        }
        return false;
    }
    void command(const std::string& text)
    {
        ASSERT_EQ(::write(toChild_, text.data(), text.size()), ssize_t(text.size()));
    }
    // Waits up to 10 s for its end; answers whether it exited by itself with 0.
    bool endedCleanly() { return exitCode() == 0; }
    // Its exit code once it has ended by itself (within 10 s).
    std::optional<int> exitCode()
    {
        int status = 0;
        pid_t done = 0;
        for (int i = 0; i < 100 && done == 0; ++i) {
            done = ::waitpid(pid_, &status, WNOHANG);
            if (done == 0)
                std::this_thread::sleep_for(ms(100));
        }
        if (done != pid_)
            return std::nullopt;
        pid_ = -1;
        if (!WIFEXITED(status))
            return std::nullopt;
        return WEXITSTATUS(status);
    }
    std::vector<std::string> output() const
    {
        std::vector<std::string> zeilen;
        std::FILE* f = std::fopen(out_.c_str(), "r");
        if (!f)
            return zeilen;
        char buf[512];
        while (std::fgets(buf, sizeof buf, f))
            zeilen.emplace_back(buf, std::strcspn(buf, "\n"));
        std::fclose(f);
        return zeilen;
    }
    // The lines of the output that echo what the board received.
    std::vector<std::string> echo() const
    {
        std::vector<std::string> e;
        for (const auto& z : output())
            if (z.rfind("> ", 0) == 0)
                e.push_back(z);
        return e;
    }

    pid_t pid() const { return pid_; }
    const std::string& link() const { return link_; }

private:
    std::filesystem::path dir_;
    std::string link_, out_;
    pid_t pid_ = -1;
    int toChild_ = -1;
    int ungelesen_ = -1;
};

} // namespace

TEST(BoardSimProgram, PrintsTheDeviceAnswersAndQuitsOnCommand)
{
    SimProgram prog("kaveldev-exe");
    ASSERT_TRUE(prog.start());
    {
        PtyClient board(prog.link());
        ASSERT_TRUE(board.ok());
        board.line("?");
        EXPECT_EQ(board.waitReply().value_or(""), "&");
    }
    prog.command("quit\n");
    EXPECT_TRUE(prog.endedCleanly());
    const auto out = prog.output();
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out[0].rfind("/dev/pts/", 0), 0u) << out[0];
    EXPECT_EQ(out[1], "link " + prog.link());
    EXPECT_EQ(prog.echo(), std::vector<std::string>{"> ?"});
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(prog.link())));
}

// What the program wrote reaches the output in the order it came, lines and
// real-time bytes interleaved, and whole however the simulator is ended right
// after the program closed the device (as `make sim` ends it when Kavel
// closes: the close's reset byte is the last thing written).
TEST(BoardSimProgram, EchoHoldsWhatCameInOrderUpToTheEnd)
{
    const std::string gesendet = std::string("?\r") + char(144) + ">K1\r" + char(146) + "~>K0\r" + char(133);
    const std::vector<std::string> echo{"> ?",        "> byte 144", "> >K1", "> byte 146",
                                        "> byte 126", "> >K0",      "> byte 133"};
    struct Fall {
        const char* ende;
        std::function<void(SimProgram&)> beenden;
    };
    const Fall faelle[] = {
        {"the device closed, the simulator serving on", nullptr},
        {"SIGTERM", [](SimProgram& p) { ::kill(p.pid(), SIGTERM); }},
        {"SIGHUP", [](SimProgram& p) { ::kill(p.pid(), SIGHUP); }},
        {"SIGINT", [](SimProgram& p) { ::kill(p.pid(), SIGINT); }},
        {"quit", [](SimProgram& p) { p.command("quit\n"); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.ende);
        SimProgram prog("kaveldev-echo");
        ASSERT_TRUE(prog.start());
        {
            PtyClient board(prog.link());
            ASSERT_TRUE(board.ok());
            board.write(gesendet);
        }
        if (fall.beenden) {
            fall.beenden(prog);
        } else {
            // Serving on: the echo is there without any stop, within moments.
            for (int i = 0; i < 50 && prog.echo().size() < echo.size(); ++i)
                std::this_thread::sleep_for(ms(100));
            EXPECT_EQ(prog.echo(), echo);
            ::kill(prog.pid(), SIGTERM);
        }
        EXPECT_TRUE(prog.endedCleanly());
        EXPECT_EQ(prog.echo(), echo);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(prog.link())));
    }
}

// A reader that does not take the echo (a full pipe, a terminal on hold)
// never holds the board up: it goes on answering every line.
TEST(BoardSimProgram, AnswersWhileNobodyReadsItsEcho)
{
    SimProgram prog("kaveldev-ungelesen");
    ASSERT_TRUE(prog.start(true));
    PtyClient board(prog.link());
    ASSERT_TRUE(board.ok());
    // Some 80 kB of echo, more than a pipe holds, in rounds the pty takes.
    for (int runde = 0; runde < 200; ++runde) {
        std::string zeilen;
        for (int i = 0; i < 100; ++i)
            zeilen += "?\r";
        board.write(zeilen);
        for (int i = 0; i < 100; ++i)
            ASSERT_TRUE(board.waitExact("&", ms(3000))) << "round " << runde << ", line " << i;
    }
}

// The simulator's speed is a number above 0: anything else is refused at the
// start instead of a board whose moves never end or end at once.
TEST(BoardSimProgram, RefusesASpeedThatIsNoNumberAboveZero)
{
    for (const char* speed : {"0", "-2", "schnell", "20x", ""}) {
        SCOPED_TRACE(speed);
        SimProgram prog("kaveldev-speed");
        ASSERT_TRUE(prog.launch({"--speed", speed}));
        EXPECT_EQ(prog.exitCode(), 2);
        const auto out = prog.output();
        EXPECT_EQ(out, std::vector<std::string>{"kavel-boardsim: --speed takes a number above 0, not \"" + std::string(speed) + "\""});
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(prog.link())));
    }
}
#endif

// ---------------------------------------------------------------- through Qt's serial port

TEST_F(BoardSimTest, SerialPortOpensTheLinkTwiceAndExchangesLines)
{
    auto dir = std::filesystem::temp_directory_path() / ("kaveldev-qt-" + std::to_string(::getpid()));
    Options o;
    o.linkPath = (dir / "ttyUSB0").string();
    startBoard(o);
    client.reset();

    // What a device-folder scan sees of the link: read and write for everybody.
    const QFileInfo info(QString::fromStdString(o.linkPath));
    const auto rw = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                    | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    EXPECT_EQ(info.permissions() & (rw | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther), rw);

    for (int round = 0; round < 2; ++round) {
        QSerialPort port;
        port.setPortName(QString::fromStdString(o.linkPath));
        port.setBaudRate(QSerialPort::Baud115200);
        port.setParity(QSerialPort::NoParity);
        port.setDataBits(QSerialPort::Data8);
        port.setStopBits(QSerialPort::OneStop);
        ASSERT_TRUE(port.open(QIODevice::ReadWrite)) << port.errorString().toStdString();
        port.write(QByteArray(1, char(133)));
        port.write("?\r");
        port.flush();
        QByteArray got;
        QElapsedTimer t;
        t.start();
        while (!got.contains("&\r\n") && t.elapsed() < 5000) {
            if (port.waitForReadyRead(200))
                got += port.readAll();
        }
        EXPECT_TRUE(got.contains("&\r\n")) << "round " << round;
        port.close();
    }
    auto rt = sim->receivedRealtime();
    EXPECT_EQ(std::count(rt.begin(), rt.end(), 133), 2);
    sim->stop();
    std::filesystem::remove_all(dir);
}
