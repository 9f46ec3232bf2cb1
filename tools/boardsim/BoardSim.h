// Simulator of the Kavel-Drive controller board.
//
// The simulator owns a pseudo-terminal. The program (or a test) opens the slave
// side like a serial port; the simulator answers on the master side as the board
// does: one "&" or "!" reply per command line, a configuration dump on "$$",
// machine-state, input and data reports of its own accord, moves that take time
// in proportion to distance and feed, homing, tool-length probing, outputs and
// the single real-time bytes 128..255.
//
// One worker thread serves the master side with poll(); every public method is
// thread-safe and may be called from tests while the board runs.
#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace boardsim {

// What the board is doing, as its state reports tell the program.
enum class State {
    Idle,     // "/I"
    Running,  // "/R"
    Homing,   // "/H"
    Probing,  // "/K"
    Stopped,  // "/S:1" (feed hold)
    Parking,  // "/R" while moving to or from the park height
    Parked,   // "/I" while standing parked
    Alarm,    // "/A" or "/A:text", latched until "~" or reset
};

const char* stateName(State s);

struct Options {
    // Symbolic link created to the slave device (parent folders are created);
    // empty for none. Removed again by stop() and by a dropped connection.
    std::string linkPath;
    // Period of the unsolicited reports; the program takes the link down after
    // 500 ms without a line.
    int reportPeriodMs = 250;
    // Simulated time runs this many times faster than real time (moves, homing,
    // probing, lid and spindle delays).
    double speedFactor = 1.0;
    // Planner slots. A motion line that finds them full is acknowledged only
    // when a slot frees, which is how the program's send pacing is throttled.
    int queueCapacity = 8;
    // Output 1 drives a magazine lid whose end switches are inputs 1 (closed)
    // and 2 (open); the lid starts closed.
    bool lidModel = true;
    int lidTravelMs = 600;
    // Machine position at power-on, millimetres.
    std::array<double, 3> startPos{20.0, 20.0, 0.0};
    // Z at which the tool touches the tool-length sensor; none = no contact.
    std::optional<double> probeContactZ = 40.0;
    // Rate of the serial line in baud; 0 = no pacing (bytes pass at once).
    // When set, every byte takes its time on the wire in both directions, 11
    // bits a byte (start, 8 data, 2 stop): the board takes a command line
    // only when its last byte would have arrived, and each byte of its own
    // lines reaches the program when its last bit has passed.
    int wireBaud = 0;
    // Log of the conversation: every line and byte received and every line
    // sent, each with the wall-clock time (UTC, milliseconds), appended to
    // this file; empty for none. A received line that has to wait for a
    // planner slot is noted when it waits and when it is carried out.
    std::string logPath;
    // Keep each received line and real-time byte as echo text ("> line\n",
    // "> byte 133\n"), in the order it came, for takeEcho(). The board never
    // waits for whoever shows it; bytes still in the pty when the board
    // stops are taken first, so the echo ends with them.
    bool echo = false;
};

// One consistent picture of the board for tests and the command-line front end.
struct Snapshot {
    bool running = false;     // started and the master side is open
    State state = State::Idle;
    std::array<double, 3> pos{};   // millimetres
    std::array<bool, 3> homed{};
    std::array<int, 5> outputs{};  // index 1..4 used
    int coolant = 0;
    int spindlePercent = 0;        // as commanded by ">P"
    bool laserOn = false;
    int feedOverride = 100;
    int spindleOverride = 100;
    double modalFeed = 0.0;        // mm/s, last "F" of a move line
    std::map<char, int> inputs;    // input letter -> level
    std::string alarmText;
    std::size_t queueDepth = 0;    // planner items incl. the one executing
    std::size_t maxQueueDepth = 0; // highest depth since start
    std::size_t heldLines = 0;     // received lines waiting for a free slot
    std::uint64_t completedMoves = 0;
    std::uint64_t reportsSent = 0; // periodic report rounds
    std::map<std::string, std::string> config; // "$L" -> "300,200,80"
};

class BoardSim {
public:
    explicit BoardSim(Options opts = {});
    ~BoardSim();
    BoardSim(const BoardSim&) = delete;
    BoardSim& operator=(const BoardSim&) = delete;

    // Opens the pseudo-terminal, makes the link and starts the worker thread.
    // Returns false (and leaves the board stopped) when the pty cannot be made.
    bool start();
    // Stops the worker, closes the pty and removes the link. Idempotent.
    void stop();
    // The slave device path ("/dev/pts/N"); empty while not started or dropped.
    std::string slavePath() const;

    // --- fault injection -------------------------------------------------
    // A silent board reads and discards its input (noting the real-time
    // bytes in receivedRealtime), sends nothing and freezes its motion until
    // silence is lifted.
    void setSilent(bool silent);
    // The next `count` command lines beginning with `prefix` (empty: any line)
    // are answered "!" + text instead of being carried out; count < 0: always.
    void refuseLines(const std::string& prefix, const std::string& text, int count = 1);
    // The next `count` lines beginning with `prefix` are swallowed: no reply,
    // no effect; count < 0: always.
    void ignoreLines(const std::string& prefix, int count = 1);
    // The next `count` lines beginning with `prefix` are carried out, but
    // their acknowledgement "&" is lost on the way; count < 0: always.
    void loseAcks(const std::string& prefix, int count = 1);
    // The next motion line beginning with `prefix` (a move, a homing or a
    // probe) stops short: its last stretch ends at `fraction` (0..1) of its
    // way. With `stall` the machine then stands there and goes on reporting
    // that it runs, until an abort (130), a reset (133) or an alarm; without,
    // the board reports the item done at that point.
    void stopShort(const std::string& prefix, double fraction, bool stall);
    void clearLineFaults();
    // The configuration dump leaves out its closing "$$" line.
    void setOmitDumpEnd(bool omit);
    // Stops all motion and latches the alarm; reports "/A:text" ("/A" when
    // the text is empty). Lifted by "~", reset (133) or clearAlarm().
    void raiseAlarm(const std::string& text);
    void clearAlarm();
    // The next homing of the axis (0 X, 1 Y, 2 Z) fails with "/A:Ref X".
    void failNextHoming(int axis);
    // The lid no longer moves when output 1 changes.
    void setLidJammed(bool jammed);
    void setProbeContactZ(std::optional<double> z);
    // The machine stands somewhere other than it was told: the axis (0 X,
    // 1 Y, 2 Z) is put at `mm` without a command (pushed by hand, lost
    // steps), and the board reports the new position at once.
    void movePosition(int axis, double mm);
    // The board never reports that it stands: its state reports say "/R"
    // where they would say "/I".
    void setNeverIdle(bool on);
    // Closes the master side as a board that is unplugged; the slave path
    // vanishes and the link is removed.
    void dropConnection();
    // After a drop: a fresh pty (powered-on board, new slave path), link remade.
    bool reconnect();
    // Sends raw bytes as they stand (line noise, stray high bytes).
    void sendRaw(const std::string& bytes);
    // Line noise instead of every line the board sends (replies and reports
    // alike) while on; commands are still carried out.
    void setGarbageOnly(bool on);
    // Sets an input level by its report letter (X Y Z A B C K N 1 2 3 F S H V E D).
    void setInput(char letter, int level);
    // Value b of the "%L:a,b,c" report sent after the configuration dump.
    void setLattePanda(int value);

    // --- introspection ---------------------------------------------------
    Snapshot snapshot() const;
    std::vector<std::string> receivedLines() const;       // complete command lines
    std::vector<std::uint8_t> receivedRealtime() const;   // bytes 128..255 and '~'
    void clearLogs();
    // Returns once every line of the conversation log logged so far is in
    // the file (Options::logPath); the file is written by a thread of its
    // own, a moment behind the board.
    void logFlush();
    // The echo text that came since the last call (Options::echo), in order.
    std::string takeEcho();
    // Readable while echo text waits, for a front end's poll(); -1 without
    // the echo or while stopped.
    int echoFd() const;
    // Waits until pred holds for a snapshot (re-evaluated whenever the board
    // changes) or the timeout ends; answers whether it held.
    bool waitUntil(const std::function<bool(const Snapshot&)>& pred,
                   std::chrono::milliseconds timeout) const;

private:
    using Clock = std::chrono::steady_clock;

    struct Item {
        enum Kind { Move, Home, Probe, Laser } kind = Move;
        std::array<std::optional<double>, 3> target{};
        bool rapid = false;
        double feed = 0.0;       // mm/s for feed moves and probing
        int axis = 0;            // homing
        double probeLimit = 0.0; // probing: furthest Z
        bool laserOn = false;
        bool ackLost = false;    // probing: its late acknowledgement is lost
        // The last stretch ends at this fraction of its way; with `stall`
        // the machine then stands there reporting that it runs.
        std::optional<double> stopAt;
        bool stall = false;
    };
    struct Segment {
        std::array<double, 3> from{}, to{};
        double length = 0.0, done = 0.0;
        double speed = 1.0;     // mm/s before feed override
        bool overridable = false;
    };
    enum class Phase { None, MoveSeg, HomeSeg, ProbeDown, ProbeUp };
    enum class Park { None, Up, Parked, ReturnXY, ReturnZ };
    struct LineFault {
        enum Kind { Refuse, Ignore, LoseAck, Short } kind;
        std::string prefix;
        std::string reply;
        int count;
        double fraction = 1.0;  // Short: where the last stretch ends
        bool stall = false;     // Short: the machine then stands, running
    };
    // How a motion line stops short (stopShort).
    struct ShortStop { double fraction = 1.0; bool stall = false; };
    // A received line waiting for a planner slot.
    struct Held { std::string line; bool ackLost = false; std::optional<ShortStop> shortStop; };
    // A byte on the paced wire and the moment its last bit has passed.
    struct WireByte { std::chrono::steady_clock::time_point due; char byte; };
    struct Timed { Clock::time_point at; std::function<void()> fn; };

    void run();
    bool openPty();
    void closePty();
    void makeLink();
    void removeLink();
    void powerOn();

    // everything below runs with m_ held, on the worker thread
    void handleByte(std::uint8_t b);
    // Bytes from the program as they came: carried out, or by a silent board
    // only noted when they are real-time bytes.
    void takeInput(const std::string& bytes);
    // A received real-time byte (or '~') or command line into its list, the
    // log and the echo.
    void noteRealtime(std::uint8_t b);
    void noteLine(const std::string& line);
    // One received line or byte onto the echo text (Options::echo).
    void echo(const std::string& text);
    // At the stop: whatever the program wrote and the board has not taken
    // yet (read, on the paced wire or still in the pty) is taken now.
    void takeLastInput(std::string& unread);
    void handleRealtime(std::uint8_t b);
    void handleLine(const std::string& line);
    void processHeldLines();
    bool executeLine(const std::string& line);  // false: needs a free slot
    void handleConfig(const std::string& line);
    void handleOutput(const std::string& line);
    bool handleMotion(const std::string& line);
    void startNextItem();
    void finishPhase();
    void advance(Clock::time_point now);
    void runTimed(Clock::time_point now);
    void abortMotion();
    void resetBoard();
    void enterAlarm(const std::string& text);
    void emitState();
    void emitPosition();
    void emitInputs();
    void emitOverrides();
    void periodicReport();
    void send(const std::string& line);
    // The acknowledgement of the line being carried out (unless it is lost).
    void ack();
    // Bytes onto the line towards the program (paced when the wire is).
    void emitRaw(const std::string& bytes);
    std::string noiseLine(std::size_t length);
    // Paced wire: received bytes whose time has come are handled, sent bytes
    // whose time has come are handed to the pty.
    void takeWireInput(Clock::time_point now);
    // When the next received byte that does something (a line end, a
    // real-time byte) will have arrived; bytes inside a line wait for it.
    std::optional<Clock::time_point> nextWireInput() const;
    void releaseWireOutput(Clock::time_point now);
    void setInputLocked(char letter, int level);
    void setSpindle(int percent);
    void setOutput(int n, int v);
    void startSegment(const std::array<double, 3>& to, double speed, bool overridable);
    // The target of the active item's last stretch, cut short when it is
    // to stop short.
    std::array<double, 3> lastStretchTo(const std::array<double, 3>& to) const;
    double rapidSpeed(const std::array<double, 3>& from, const std::array<double, 3>& to) const;
    double refPos(int axis) const;
    std::string configCheck() const;
    std::string configValue(char key) const;
    std::size_t queueDepthLocked() const;
    // The state as the board reports it, and as it is (they differ only
    // while the board is made never to report idle).
    State stateLocked() const;
    State actualStateLocked() const;
    Snapshot snapshotLocked() const;
    void wake();
    Clock::duration sim(double seconds) const;
    // One line of the conversation log: the time, the direction ('>' from
    // the program, '<' to it, '=' a held line) and the text.
    void logLine(char richtung, const std::string& text);
    // Writes the logged lines to the file: a disk that is slow to take them
    // (another program writing much) must never hold up the board's reports
    // and answers, which the program times.
    void logWriter();

    Options opts_;
    mutable std::mutex m_;
    mutable std::condition_variable cv_;
    std::thread worker_;
    bool stopReq_ = false;
    bool started_ = false;
    int master_ = -1;
    int heldSlave_ = -1;
    int wakeFd_ = -1;
    std::string slave_;
    bool dropReq_ = false;
    bool dropped_ = false;

    // line assembly and output
    std::string partial_;
    bool partialOverflow_ = false;
    std::string out_;
    std::deque<Held> heldLines_;
    std::vector<std::string> lineLog_;
    std::vector<std::uint8_t> rtLog_;
    std::FILE* log_ = nullptr;
    std::thread logThread_;
    std::mutex logM_;
    std::condition_variable logCv_;
    std::vector<std::string> logQueue_;
    std::uint64_t logQueued_ = 0;
    std::uint64_t logWritten_ = 0;
    bool logStop_ = false;
    std::string echo_;
    int echoFd_ = -1;

    // paced wire (wireBaud > 0)
    Clock::duration byteTime_{};
    std::deque<WireByte> inWire_;
    std::deque<WireByte> outWire_;
    Clock::time_point inFree_{}, outFree_{};
    // When bytes from the program last came in: for kWachBleiben after it
    // the worker watches the line without sleeping.
    Clock::time_point lastWireActivity_{};
    static constexpr auto kWachBleiben = std::chrono::milliseconds(20);
    // While a paced byte is handled: the moment it arrived, from which the
    // reply starts on the wire.
    std::optional<Clock::time_point> handlingAt_;

    // faults
    bool silent_ = false;
    bool garbageOnly_ = false;
    bool ackLost_ = false;  // the line being carried out loses its "&"
    std::optional<ShortStop> shortStop_;  // the line being carried out stops short
    bool stalled_ = false;  // the active item stands short of its target
    bool neverIdle_ = false;
    std::uint32_t noiseSeed_ = 0x2545F491u;
    std::vector<LineFault> lineFaults_;
    bool omitDumpEnd_ = false;
    std::array<bool, 3> failHoming_{};
    bool lidJammed_ = false;

    // machine
    std::array<double, 3> pos_{};
    std::array<bool, 3> homed_{};
    std::deque<Item> queue_;
    std::optional<Item> active_;
    Phase phase_ = Phase::None;
    Segment seg_;
    bool held_ = false;
    bool probeHit_ = false;
    Park park_ = Park::None;
    std::array<double, 3> parkReturn_{};
    Segment parkSaved_;
    int parkSpindle_ = 0;
    bool alarm_ = false;
    std::string alarmText_;
    double modalFeed_ = 10.0;
    int feedOv_ = 100, spindleOv_ = 100;
    std::array<int, 5> outputs_{};
    int coolant_ = 0, spindle_ = 0;
    bool laser_ = false;
    int lattePanda_ = 0;
    std::map<char, int> inputs_;
    std::vector<Timed> timed_;
    std::uint64_t spindleGen_ = 0, lidGen_ = 0;
    std::size_t maxDepth_ = 0;
    std::uint64_t completed_ = 0;
    std::uint64_t reports_ = 0;
    bool inputsDirty_ = false, overridesDirty_ = false;
    std::string shownState_;  // last state line the program has been told
    Clock::time_point lastAdvance_{}, nextReport_{};

    // configuration as uploaded ("$L" ...)
    std::array<double, 3> cfgL_{300, 200, 80}, cfgV_{5, 5, 4}, cfgS_{5, 5, 5}, cfgE_{50, 50, 20},
        cfgR_{10, 10, 5};
    std::array<int, 3> cfgU_{400, 400, 400}, cfgD_{0, 0, 0}, cfgN_{0, 0, 0}, cfgB_{500, 500, 300};
    std::string cfgI_;
    int cfgP_ = 0, cfgT_ = 0, cfgH_ = 1000, cfgF_ = 1000;
    std::array<int, 2> cfgM_{25, 100};
};

} // namespace boardsim
