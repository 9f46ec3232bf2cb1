#include "BoardSim.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace boardsim {

namespace {

// Order of the elements of the input report.
constexpr const char* kInputLetters = "XYZABCKN123FSHVED";
constexpr const char* kAxisLetters = "XYZ";
constexpr std::size_t kMaxLine = 200;
constexpr std::size_t kMaxPendingOut = 16 * 1024;
constexpr int kStaleInput = 3072;
constexpr std::size_t kMaxHeldLines = 32;
// How long the line must be quiet at a stop before the board stops reading.
constexpr int kLetzteRuheMs = 20;

// Numbers from the program: "12", "12.5", "-3.25", ".5", "-.25" and also the
// empty text, which its formatters make of a zero value. Locale-free.
bool parseNumber(std::string_view s, double& out)
{
    std::string_view body = s;
    bool neg = false;
    if (!body.empty() && (body.front() == '-' || body.front() == '+')) {
        neg = body.front() == '-';
        body.remove_prefix(1);
    }
    bool digits = false, dot = false;
    for (char c : body) {
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !dot)
            dot = true;
        else
            return false;
    }
    if (!digits) {
        if (dot && body.size() > 1)
            return false;
        out = 0.0;
        return true;
    }
    std::string text = "0";
    text.append(body);
    double v = 0.0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size())
        return false;
    out = neg ? -v : v;
    return true;
}

bool parseInt(std::string_view s, int& out)
{
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

std::vector<std::string_view> split(std::string_view s, char sep)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t i = s.find(sep, start);
        if (i == std::string_view::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, i - start));
        start = i + 1;
    }
}

// Millimetres with three decimals; trimmed drops trailing zeros and the point.
std::string fmtMm(double v, bool trimmed)
{
    if (std::fabs(v) < 0.0005)
        v = 0.0;
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    std::string s(buf, ec == std::errc() ? p : buf);
    if (trimmed && s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    return s;
}

template <typename T, typename F>
std::string joinTriple(const std::array<T, 3>& a, F fmt)
{
    return fmt(a[0]) + "," + fmt(a[1]) + "," + fmt(a[2]);
}

bool startsWith(const std::string& s, const std::string& prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

const char* stateName(State s)
{
    switch (s) {
    case State::Idle: return "idle";
    case State::Running: return "running";
    case State::Homing: return "homing";
    case State::Probing: return "probing";
    case State::Stopped: return "stopped";
    case State::Parking: return "parking";
    case State::Parked: return "parked";
    case State::Alarm: return "alarm";
    }
    return "?";
}

BoardSim::BoardSim(Options opts) : opts_(std::move(opts))
{
    if (opts_.reportPeriodMs < 10)
        opts_.reportPeriodMs = 10;
    if (!(opts_.speedFactor > 0.0))
        opts_.speedFactor = 1.0;
    if (opts_.queueCapacity < 1)
        opts_.queueCapacity = 1;
    if (opts_.wireBaud > 0)
        byteTime_ = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(11.0 / double(opts_.wireBaud)));
    for (const char* c = kInputLetters; *c; ++c)
        inputs_[*c] = 0;
    pos_ = opts_.startPos;
}

BoardSim::~BoardSim()
{
    stop();
}

// ---------------------------------------------------------------- lifecycle

bool BoardSim::start()
{
    std::unique_lock lk(m_);
    if (started_)
        return true;
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0 || !openPty()) {
        closePty();
        if (wakeFd_ >= 0)
            ::close(wakeFd_);
        wakeFd_ = -1;
        return false;
    }
    if (!opts_.linkPath.empty()) {
        makeLink();
        std::error_code ec;
        if (std::filesystem::read_symlink(opts_.linkPath, ec) != slave_) {
            closePty();
            ::close(wakeFd_);
            wakeFd_ = -1;
            return false;
        }
    }
    if (!opts_.logPath.empty() && !log_) {
        log_ = std::fopen(opts_.logPath.c_str(), "a");
        if (log_) {
            logStop_ = false;
            logThread_ = std::thread([this] { logWriter(); });
        }
    }
    if (opts_.echo && echoFd_ < 0)
        echoFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    powerOn();
    stopReq_ = false;
    started_ = true;
    worker_ = std::thread([this] { run(); });
    return true;
}

void BoardSim::stop()
{
    {
        std::unique_lock lk(m_);
        if (!started_)
            return;
        stopReq_ = true;
        wake();
    }
    if (worker_.joinable())
        worker_.join();
    std::unique_lock lk(m_);
    closePty();
    removeLink();
    if (wakeFd_ >= 0)
        ::close(wakeFd_);
    wakeFd_ = -1;
    if (logThread_.joinable()) {
        {
            std::lock_guard lg(logM_);
            logStop_ = true;
        }
        logCv_.notify_all();
        logThread_.join();
    }
    if (log_)
        std::fclose(log_);
    log_ = nullptr;
    if (echoFd_ >= 0)
        ::close(echoFd_);
    echoFd_ = -1;
    started_ = false;
    cv_.notify_all();
}

std::string BoardSim::slavePath() const
{
    std::unique_lock lk(m_);
    return master_ >= 0 ? slave_ : std::string();
}

bool BoardSim::openPty()
{
    int m = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m < 0)
        return false;
    char name[128];
    if (grantpt(m) != 0 || unlockpt(m) != 0 || ptsname_r(m, name, sizeof name) != 0) {
        ::close(m);
        return false;
    }
    // The simulator keeps a slave descriptor of its own: the pty then never
    // hangs up between two connections of the program, and its raw settings
    // stay in place.
    int s = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (s < 0) {
        ::close(m);
        return false;
    }
    termios t{};
    if (tcgetattr(s, &t) == 0) {
        cfmakeraw(&t);
        cfsetispeed(&t, B115200);
        cfsetospeed(&t, B115200);
        tcsetattr(s, TCSANOW, &t);
    }
    // The program lists only serial devices that everybody may read and write.
    fchmod(s, 0666);
    fcntl(m, F_SETFL, fcntl(m, F_GETFL) | O_NONBLOCK);
    master_ = m;
    heldSlave_ = s;
    slave_ = name;
    return true;
}

void BoardSim::closePty()
{
    if (master_ >= 0)
        ::close(master_);
    if (heldSlave_ >= 0)
        ::close(heldSlave_);
    master_ = heldSlave_ = -1;
    out_.clear();
    outWire_.clear();
    inWire_.clear();
}

void BoardSim::makeLink()
{
    if (opts_.linkPath.empty())
        return;
    std::error_code ec;
    std::filesystem::path link(opts_.linkPath);
    if (link.has_parent_path())
        std::filesystem::create_directories(link.parent_path(), ec);
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(link, ec)))
        std::filesystem::remove(link, ec);
    std::filesystem::create_symlink(slave_, link, ec);
}

void BoardSim::removeLink()
{
    if (opts_.linkPath.empty())
        return;
    std::error_code ec;
    std::filesystem::path link(opts_.linkPath);
    // Only our own link goes; anything else at that path is left alone.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(link, ec))
        && std::filesystem::read_symlink(link, ec) == slave_)
        std::filesystem::remove(link, ec);
}

void BoardSim::powerOn()
{
    resetBoard();
    partial_.clear();
    partialOverflow_ = false;
    auto now = Clock::now();
    lastAdvance_ = now;
    nextReport_ = now + std::chrono::milliseconds(opts_.reportPeriodMs);
    if (opts_.lidModel) {
        inputs_['1'] = 1;
        inputs_['2'] = 0;
    }
}

void BoardSim::wake()
{
    if (wakeFd_ >= 0) {
        std::uint64_t one = 1;
        [[maybe_unused]] auto n = ::write(wakeFd_, &one, sizeof one);
    }
}

void BoardSim::logLine(char richtung, const std::string& text)
{
    if (!log_)
        return;
    const auto jetzt = std::chrono::system_clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(jetzt.time_since_epoch()).count();
    const std::time_t sek = std::time_t(ms / 1000);
    std::tm t{};
    gmtime_r(&sek, &t);
    char zeit[32];
    std::snprintf(zeit, sizeof zeit, "%02d:%02d:%02d.%03d %c ", t.tm_hour, t.tm_min, t.tm_sec, int(ms % 1000),
                  richtung);
    {
        std::lock_guard lg(logM_);
        logQueue_.push_back(zeit + text + '\n');
        ++logQueued_;
    }
    logCv_.notify_all();
}

void BoardSim::logWriter()
{
    std::unique_lock lk(logM_);
    for (;;) {
        logCv_.wait(lk, [this] { return logStop_ || !logQueue_.empty(); });
        std::vector<std::string> zeilen;
        zeilen.swap(logQueue_);
        const bool ende = logStop_;
        lk.unlock();
        for (const std::string& z : zeilen)
            std::fwrite(z.data(), 1, z.size(), log_);
        // Read while the board runs, and kept when it is killed.
        std::fflush(log_);
        lk.lock();
        logWritten_ += zeilen.size();
        logCv_.notify_all();
        if (ende && logQueue_.empty())
            return;
    }
}

void BoardSim::logFlush()
{
    std::unique_lock lk(logM_);
    logCv_.wait(lk, [this] { return logWritten_ == logQueued_ || logStop_; });
}

BoardSim::Clock::duration BoardSim::sim(double seconds) const
{
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(seconds / opts_.speedFactor));
}

// ---------------------------------------------------------------- worker

void BoardSim::run()
{
    // A paced byte lasts about 0.1 ms: the worker must wake on time for it.
    if (opts_.wireBaud > 0)
        prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
    std::unique_lock lk(m_);
    std::string in;
    while (!stopReq_) {
        if (dropReq_) {
            removeLink();
            closePty();
            abortMotion();
            dropReq_ = false;
            dropped_ = true;
            cv_.notify_all();
        }
        auto now = Clock::now();
        if (master_ >= 0) {
            if (silent_) {
                for (const WireByte& w : inWire_)
                    in.push_back(w.byte);
                inWire_.clear();
                takeInput(in);
                in.clear();
                lastAdvance_ = now;
            } else {
                advance(now);
                runTimed(now);
                takeInput(in);
                in.clear();
                takeWireInput(now);
                processHeldLines();
                advance(now);
                if (now >= nextReport_) {
                    periodicReport();
                    nextReport_ = now + std::chrono::milliseconds(opts_.reportPeriodMs);
                }
                if (inputsDirty_)
                    emitInputs();
                if (overridesDirty_)
                    emitOverrides();
                emitState();
            }
            releaseWireOutput(Clock::now());
            // Nobody has read for a long while (no program connected): like a
            // serial line without a listener, the old reports are lost, so a
            // program that connects later does not wade through minutes of them.
            int unread = 0;
            if (!out_.empty() && ioctl(heldSlave_, FIONREAD, &unread) == 0 && unread > kStaleInput)
                tcflush(heldSlave_, TCIFLUSH);
            while (!out_.empty()) {
                ssize_t n = ::write(master_, out_.data(), out_.size());
                if (n > 0) {
                    out_.erase(0, std::size_t(n));
                    continue;
                }
                if (n < 0 && errno == EINTR)
                    continue;
                if (out_.size() > kMaxPendingOut)
                    out_.clear();
                break;
            }
        }

        // Sleep until the next thing due: a report, the end of a move, a
        // timed event or a byte on the paced wire; endless when none.
        std::optional<Clock::time_point> next;
        if (master_ >= 0 && !silent_) {
            next = nextReport_;
            bool moving = !alarm_ && !held_ && park_ != Park::Parked
                          && (phase_ != Phase::None || park_ != Park::None);
            if (moving) {
                double v = seg_.speed * (seg_.overridable ? feedOv_ / 100.0 : 1.0);
                auto finish = now + sim(std::max(0.0, seg_.length - seg_.done) / v);
                next = std::min({*next, finish, now + std::chrono::milliseconds(20)});
            }
            for (const auto& t : timed_)
                next = std::min(*next, t.at);
            if (auto in = nextWireInput())
                next = std::min(*next, *in);
            if (!outWire_.empty())
                next = std::min(*next, outWire_.front().due);
        }
        // What is left until the next due, as ppoll() takes it.
        auto bisFaellig = [&next] {
            auto wait = std::clamp<Clock::duration>(*next - Clock::now(), Clock::duration::zero(),
                                                    std::chrono::seconds(60));
            auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
            return timespec{time_t(ns / 1000000000), long(ns % 1000000000)};
        };
        pollfd fds[2] = {{wakeFd_, POLLIN, 0}, {master_, short(POLLIN), 0}};
        if (master_ >= 0 && !out_.empty())
            fds[1].events |= POLLOUT;
        nfds_t nfds = master_ >= 0 ? 2 : 1;
        int masterFd = master_;
        // While lines flow on a paced wire, a sleep of the operating system
        // wakes tens of microseconds late (more on a virtual machine), and
        // every late reply or late noticed line stretches the wire's time,
        // unlike a real board's interface. So for a moment after the program
        // last wrote, the worker watches the line without sleeping and hands
        // each reply over when its last bit has passed.
        const bool wach = next && byteTime_ != Clock::duration::zero() && master_ >= 0 && !silent_
                          && now - lastWireActivity_ < kWachBleiben;
        const auto wachBis = wach ? std::min(*next, lastWireActivity_ + kWachBleiben) : now;
        lk.unlock();
        int rc = 0;
        if (wach) {
            const timespec sofort{};
            do
                rc = ::ppoll(fds, nfds, &sofort, nullptr);
            while (rc == 0 && Clock::now() < wachBis);
        }
        if (rc == 0) {
            // Asleep until the next due (endless without one) or a byte.
            timespec ts{};
            if (next)
                ts = bisFaellig();
            rc = ::ppoll(fds, nfds, next ? &ts : nullptr, nullptr);
        }
        char buf[4096];
        if (rc > 0 && (fds[0].revents & POLLIN)) {
            std::uint64_t v;
            [[maybe_unused]] auto n = ::read(wakeFd_, &v, sizeof v);
        }
        ssize_t got = 0;
        if (rc > 0 && nfds == 2 && (fds[1].revents & POLLIN))
            got = ::read(masterFd, buf, sizeof buf);
        const auto readAt = Clock::now();
        lk.lock();
        if (got > 0 && master_ == masterFd) {
            if (byteTime_ == Clock::duration::zero()) {
                in.assign(buf, std::size_t(got));
            } else {
                // The bytes left the program just now; each one arrives
                // after the one before it has passed the wire.
                for (ssize_t i = 0; i < got; ++i) {
                    inFree_ = std::max(inFree_, readAt) + byteTime_;
                    inWire_.push_back({inFree_, buf[i]});
                }
                lastWireActivity_ = readAt;
            }
        }
        if (rc > 0 && nfds == 2 && master_ == masterFd && !(fds[1].revents & POLLIN)
            && (fds[1].revents & (POLLERR | POLLNVAL))) {
            // The pty broke under us: behave as an unplugged board.
            dropReq_ = true;
        }
        cv_.notify_all();
    }
    takeLastInput(in);
}

void BoardSim::takeLastInput(std::string& unread)
{
    if (master_ < 0)
        return;
    for (const WireByte& w : inWire_)
        unread.push_back(w.byte);
    inWire_.clear();
    // What the program wrote just before the stop (the reset byte of its
    // close) may still be on its way through the pty: read until the line
    // has been quiet for a moment.
    char buf[4096];
    pollfd p{master_, POLLIN, 0};
    while (::poll(&p, 1, kLetzteRuheMs) > 0 && (p.revents & POLLIN)) {
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n <= 0)
            break;
        unread.append(buf, std::size_t(n));
    }
    takeInput(unread);
    unread.clear();
}

// ---------------------------------------------------------------- input

void BoardSim::takeInput(const std::string& bytes)
{
    for (unsigned char b : bytes) {
        if (!silent_)
            handleByte(b);
        else if (b >= 128 || b == '~')
            // Nothing is carried out; the real-time bytes are still noted,
            // so that one can tell what reached the dead board.
            noteRealtime(b);
    }
}

void BoardSim::noteRealtime(std::uint8_t b)
{
    rtLog_.push_back(b);
    const std::string text = "byte " + std::to_string(b);
    // The log names the unlock as the character it is.
    logLine('>', b == '~' ? std::string("~") : text);
    echo(text);
}

void BoardSim::noteLine(const std::string& line)
{
    lineLog_.push_back(line);
    logLine('>', line);
    echo(line);
}

void BoardSim::echo(const std::string& text)
{
    if (echoFd_ < 0)
        return;
    echo_ += "> " + text + "\n";
    const std::uint64_t one = 1;
    [[maybe_unused]] auto n = ::write(echoFd_, &one, sizeof one);
}

void BoardSim::handleByte(std::uint8_t b)
{
    if (b >= 128) {
        handleRealtime(b);
        return;
    }
    if (b == '~') {
        // Unlock: lifts a latched alarm; takes effect at once, like the
        // real-time bytes, and needs no line end.
        noteRealtime(b);
        if (alarm_) {
            alarm_ = false;
            alarmText_.clear();
            shownState_.clear();
        }
        return;
    }
    if (b == '\r' || b == '\n') {
        if (partialOverflow_) {
            noteLine(partial_);
            send("!E5 Zeile zu lang");
            partialOverflow_ = false;
            partial_.clear();
            return;
        }
        if (partial_.empty())
            return;
        std::string line;
        line.swap(partial_);
        handleLine(line);
        return;
    }
    if (b < 32 || b == 127)
        return;
    if (partial_.size() >= kMaxLine)
        partialOverflow_ = true;
    else
        partial_.push_back(char(b));
}

void BoardSim::handleRealtime(std::uint8_t b)
{
    noteRealtime(b);
    switch (b) {
    case 128: // start parking: Z up to the top, motion queue kept
        if (alarm_ || park_ != Park::None)
            return;
        if (held_) {
            held_ = false;
            send("/S:0");
            shownState_ = "/R";
        }
        parkSaved_ = seg_;
        parkReturn_ = pos_;
        parkSpindle_ = spindle_;
        setSpindle(0);
        park_ = Park::Up;
        send("/P:2");
        {
            auto to = pos_;
            to[2] = refPos(2);
            startSegment(to, cfgE_[2], false);
        }
        return;
    case 129: // continue after parking: back over the work, then down
        if (park_ != Park::Parked)
            return;
        park_ = Park::ReturnXY;
        {
            auto to = parkReturn_;
            to[2] = pos_[2];
            startSegment(to, rapidSpeed(pos_, to), false);
        }
        return;
    case 130: { // abort: drop everything queued, also from the park position
        bool wasParking = park_ != Park::None;
        bool probing = active_ && active_->kind == Item::Probe;
        abortMotion();
        setSpindle(0);
        laser_ = false;
        if (probing)
            send("!E6 Abbruch");
        if (wasParking)
            send("/P:0");
        shownState_.clear();
        return;
    }
    case 131: // feed hold
        if (alarm_ || held_ || park_ != Park::None || phase_ != Phase::MoveSeg)
            return;
        held_ = true;
        return;
    case 132: // cycle start: release a feed hold
        if (!held_)
            return;
        held_ = false;
        send("/S:0");
        shownState_ = "/R";
        return;
    case 133:
        resetBoard();
        return;
    case 144: feedOv_ = 100; overridesDirty_ = true; return;
    case 145: feedOv_ = std::max(10, feedOv_ - 10); overridesDirty_ = true; return;
    case 146: feedOv_ = std::min(200, feedOv_ + 10); overridesDirty_ = true; return;
    case 152: spindleOv_ = 100; overridesDirty_ = true; return;
    case 153: spindleOv_ = std::max(50, spindleOv_ - 10); overridesDirty_ = true; return;
    case 154: spindleOv_ = std::min(200, spindleOv_ + 10); overridesDirty_ = true; return;
    default:
        return;
    }
}

void BoardSim::handleLine(const std::string& line)
{
    noteLine(line);
    bool loseAck = false;
    std::optional<ShortStop> kurz;
    for (auto it = lineFaults_.begin(); it != lineFaults_.end(); ++it) {
        if (it->count == 0 || !startsWith(line, it->prefix))
            continue;
        // Only motion lines stop short.
        if (it->kind == LineFault::Short && line[0] != '%')
            continue;
        const LineFault::Kind kind = it->kind;
        std::string reply = it->reply;
        const ShortStop stop{it->fraction, it->stall};
        if (it->count > 0 && --it->count == 0)
            lineFaults_.erase(it);
        if (kind == LineFault::LoseAck) {
            loseAck = true;
            break;
        }
        if (kind == LineFault::Short) {
            kurz = stop;
            break;
        }
        if (kind == LineFault::Refuse)
            send(reply);
        return;
    }
    // Lines are carried out in the order they came; once one waits for a
    // planner slot, everything behind it waits too. The input buffer behind
    // the planner is finite: a sender that ignores the acknowledgements gets
    // its surplus lines refused instead of filling memory.
    if (heldLines_.empty()) {
        ackLost_ = loseAck;
        shortStop_ = kurz;
        const bool done = executeLine(line);
        ackLost_ = false;
        shortStop_.reset();
        if (done)
            return;
    }
    if (heldLines_.size() >= kMaxHeldLines) {
        send("!E7 Puffer voll");
    } else {
        heldLines_.push_back({line, loseAck, kurz});
        logLine('=', line + " (waits for a planner slot, " + std::to_string(heldLines_.size()) + " waiting)");
    }
}

void BoardSim::processHeldLines()
{
    while (!heldLines_.empty()) {
        ackLost_ = heldLines_.front().ackLost;
        shortStop_ = heldLines_.front().shortStop;
        const bool done = executeLine(heldLines_.front().line);
        ackLost_ = false;
        shortStop_.reset();
        if (!done)
            return;
        logLine('=', heldLines_.front().line + " (carried out)");
        heldLines_.pop_front();
    }
}

bool BoardSim::executeLine(const std::string& line)
{
    if (line == "?") {
        ack();
        return true;
    }
    switch (line[0]) {
    case '$':
        handleConfig(line);
        return true;
    case '>':
        if (line == ">E" || line == ">A") {
            if (alarm_) {
                send("!E3 Alarm");
                return true;
            }
            if (queueDepthLocked() >= std::size_t(opts_.queueCapacity))
                return false;
            Item it;
            it.kind = Item::Laser;
            it.laserOn = line == ">E";
            queue_.push_back(it);
            maxDepth_ = std::max(maxDepth_, queueDepthLocked());
            ack();
            startNextItem();
            return true;
        }
        handleOutput(line);
        return true;
    case '%':
        return handleMotion(line);
    default:
        send("!E1 " + line);
        return true;
    }
}

void BoardSim::handleConfig(const std::string& line)
{
    if (line == "$$") {
        ack();
        for (const char* k = "LVUDNSERBIPTHMF"; *k; ++k)
            send(std::string("$") + *k + configValue(*k));
        send("%L:0," + std::to_string(lattePanda_) + ",0");
        if (!omitDumpEnd_)
            send("$$");
        return;
    }
    if (line == "$?") {
        std::string err = configCheck();
        if (err.empty())
            ack();
        else
            send("!" + err);
        return;
    }
    if (line.size() < 2) {
        send("!E1 " + line);
        return;
    }
    const char key = line[1];
    const std::string_view value = std::string_view(line).substr(2);
    const std::string bad = std::string("!E2 $") + key;

    auto decimals = [&](std::array<double, 3>& dst) {
        auto parts = split(value, ',');
        std::array<double, 3> v{};
        if (parts.size() != 3)
            return false;
        for (int i = 0; i < 3; ++i)
            if (!parseNumber(parts[i], v[i]))
                return false;
        dst = v;
        return true;
    };
    auto integers = [&](std::array<int, 3>& dst) {
        auto parts = split(value, ',');
        std::array<int, 3> v{};
        if (parts.size() != 3)
            return false;
        for (int i = 0; i < 3; ++i)
            if (!parseInt(parts[i], v[i]))
                return false;
        dst = v;
        return true;
    };
    bool ok = false;
    switch (key) {
    case 'L': ok = decimals(cfgL_); break;
    case 'V': ok = decimals(cfgV_); break;
    case 'S': ok = decimals(cfgS_); break;
    case 'E': ok = decimals(cfgE_); break;
    case 'R': ok = decimals(cfgR_); break;
    case 'U': ok = integers(cfgU_); break;
    case 'D': ok = integers(cfgD_); break;
    case 'N': ok = integers(cfgN_); break;
    case 'B': ok = integers(cfgB_); break;
    case 'I': {
        ok = true;
        std::string seen;
        for (char c : value) {
            if (std::string_view("RKNFSVI").find(c) == std::string_view::npos
                || seen.find(c) != std::string::npos)
                ok = false;
            seen.push_back(c);
        }
        if (ok)
            cfgI_ = std::string(value);
        break;
    }
    case 'P': ok = parseInt(value, cfgP_); break;
    case 'H': ok = parseInt(value, cfgH_); break;
    case 'F': ok = parseInt(value, cfgF_); break;
    case 'T': {
        int t = 0;
        ok = parseInt(value, t) && (t == 0 || t == 1);
        if (ok)
            cfgT_ = t;
        break;
    }
    case 'M': {
        auto parts = split(value, ',');
        std::array<int, 2> v{};
        ok = parts.size() == 2 && parseInt(parts[0], v[0]) && parseInt(parts[1], v[1]);
        if (ok)
            cfgM_ = v;
        break;
    }
    default:
        send("!E1 " + line);
        return;
    }
    if (ok)
        ack();
    else
        send(bad);
}

std::string BoardSim::configValue(char key) const
{
    auto mm = [](double v) { return fmtMm(v, true); };
    auto in = [](int v) { return std::to_string(v); };
    switch (key) {
    case 'L': return joinTriple(cfgL_, mm);
    case 'V': return joinTriple(cfgV_, mm);
    case 'U': return joinTriple(cfgU_, in);
    case 'D': return joinTriple(cfgD_, in);
    case 'N': return joinTriple(cfgN_, in);
    case 'S': return joinTriple(cfgS_, mm);
    case 'E': return joinTriple(cfgE_, mm);
    case 'R': return joinTriple(cfgR_, mm);
    case 'B': return joinTriple(cfgB_, in);
    case 'I': return cfgI_;
    case 'P': return in(cfgP_);
    case 'T': return in(cfgT_);
    case 'H': return in(cfgH_);
    case 'M': return in(cfgM_[0]) + "," + in(cfgM_[1]);
    case 'F': return in(cfgF_);
    }
    return {};
}

// Only what leaves the board no way to turn feeds into step pulses is refused;
// everything else a machine may legitimately carry (an axis without travel,
// slow feeds) is taken as it stands.
std::string BoardSim::configCheck() const
{
    for (int i = 0; i < 3; ++i) {
        const std::string ax(1, kAxisLetters[i]);
        if (cfgV_[i] <= 0) return "E12 $V " + ax;
        if (cfgU_[i] <= 0) return "E13 $U " + ax;
    }
    if (cfgM_[0] < 0 || cfgM_[0] > cfgM_[1])
        return "E16 $M";
    return {};
}

void BoardSim::handleOutput(const std::string& line)
{
    if (line.size() == 3 && line[1] == 'K' && (line[2] == '0' || line[2] == '1')) {
        coolant_ = line[2] - '0';
        ack();
        return;
    }
    if (line.size() >= 2 && line[1] == 'P') {
        int p = 0;
        if (!parseInt(std::string_view(line).substr(2), p) || p < 0 || p > 100) {
            send("!E2 " + line);
            return;
        }
        setSpindle(p);
        ack();
        return;
    }
    if (line.size() == 3 && line[1] >= '0' && line[1] <= '9' && (line[2] == '0' || line[2] == '1')) {
        int n = line[1] - '0';
        if (n < 1 || n > 4) {
            send("!E4 " + line);
            return;
        }
        setOutput(n, line[2] - '0');
        ack();
        return;
    }
    send("!E1 " + line);
}

bool BoardSim::handleMotion(const std::string& line)
{
    if (alarm_) {
        send("!E3 Alarm");
        return true;
    }
    std::string_view body = std::string_view(line).substr(1);
    const bool full = queueDepthLocked() >= std::size_t(opts_.queueCapacity);
    Item it;

    if (!body.empty() && body[0] == 'R') {
        const auto axis = std::string_view(kAxisLetters).find(body.size() == 2 ? body[1] : '?');
        if (axis == std::string_view::npos) {
            send("!E2 " + line);
            return true;
        }
        if (full)
            return false;
        it.kind = Item::Home;
        it.axis = int(axis);
        if (shortStop_) {
            it.stopAt = shortStop_->fraction;
            it.stall = shortStop_->stall;
        }
        queue_.push_back(it);
        maxDepth_ = std::max(maxDepth_, queueDepthLocked());
        ack();
        startNextItem();
        return true;
    }
    if (!body.empty() && body[0] == 'K') {
        auto parts = split(body.substr(1), ',');
        if (parts.size() != 2 || !parseNumber(parts[0], it.probeLimit)
            || !parseNumber(parts[1], it.feed) || it.feed <= 0) {
            send("!E2 " + line);
            return true;
        }
        if (full)
            return false;
        // Acknowledged when the measurement is over, after the length report,
        // so that the program finds the value once the command has succeeded.
        it.kind = Item::Probe;
        it.ackLost = ackLost_;
        if (shortStop_) {
            it.stopAt = shortStop_->fraction;
            it.stall = shortStop_->stall;
        }
        queue_.push_back(it);
        maxDepth_ = std::max(maxDepth_, queueDepthLocked());
        startNextItem();
        return true;
    }

    // Move: ["T"] then X/Y/Z words, then "E" (rapid) or "F" feed, or nothing.
    if (!body.empty() && body[0] == 'T')
        body.remove_prefix(1);
    bool any = false, rapid = false;
    std::optional<double> feed;
    std::size_t i = 0;
    auto number = [&](double& v) {
        std::size_t j = i;
        while (j < body.size() && std::string_view("+-.0123456789").find(body[j]) != std::string_view::npos)
            ++j;
        bool ok = parseNumber(body.substr(i, j - i), v);
        i = j;
        return ok;
    };
    bool ok = true;
    while (ok && i < body.size()) {
        char c = body[i++];
        auto axis = std::string_view(kAxisLetters).find(c);
        if (axis != std::string_view::npos && !it.target[axis] && !rapid && !feed) {
            double v = 0;
            ok = number(v);
            it.target[axis] = v;
            any = true;
        } else if (c == 'E' && !rapid && !feed) {
            rapid = true;
        } else if (c == 'F' && !rapid && !feed) {
            double v = 0;
            ok = number(v) && v > 0;
            feed = v;
        } else {
            ok = false;
        }
    }
    if (!ok || !any) {
        send("!E2 " + line);
        return true;
    }
    if (full)
        return false;
    if (feed)
        modalFeed_ = *feed;
    it.kind = Item::Move;
    it.rapid = rapid;
    it.feed = modalFeed_;
    if (shortStop_) {
        it.stopAt = shortStop_->fraction;
        it.stall = shortStop_->stall;
    }
    queue_.push_back(it);
    maxDepth_ = std::max(maxDepth_, queueDepthLocked());
    ack();
    startNextItem();
    return true;
}

// ---------------------------------------------------------------- motion

double BoardSim::refPos(int axis) const
{
    return cfgN_[axis] != 0 ? cfgL_[axis] : 0.0;
}

// Each axis at most at its own rapid feed; the slowest one sets the pace.
double BoardSim::rapidSpeed(const std::array<double, 3>& from, const std::array<double, 3>& to) const
{
    double t = 0.0, len2 = 0.0;
    for (int i = 0; i < 3; ++i) {
        double d = std::fabs(to[i] - from[i]);
        len2 += d * d;
        if (d > 0)
            t = std::max(t, d / (cfgE_[i] > 0 ? cfgE_[i] : 1.0));
    }
    return t > 0 ? std::sqrt(len2) / t : 1.0;
}

void BoardSim::startSegment(const std::array<double, 3>& to, double speed, bool overridable)
{
    seg_.from = pos_;
    seg_.to = to;
    double len2 = 0;
    for (int i = 0; i < 3; ++i)
        len2 += (to[i] - pos_[i]) * (to[i] - pos_[i]);
    seg_.length = std::sqrt(len2);
    seg_.done = 0;
    seg_.speed = speed > 0 ? speed : 1.0;  // a feed of 0 in the configuration still moves
    seg_.overridable = overridable;
}

std::array<double, 3> BoardSim::lastStretchTo(const std::array<double, 3>& to) const
{
    if (!active_ || !active_->stopAt)
        return to;
    const double f = std::clamp(*active_->stopAt, 0.0, 1.0);
    std::array<double, 3> kurz{};
    for (int a = 0; a < 3; ++a)
        kurz[a] = pos_[a] + (to[a] - pos_[a]) * f;
    return kurz;
}

void BoardSim::startNextItem()
{
    if (active_ || alarm_ || park_ != Park::None)
        return;
    while (!queue_.empty()) {
        Item it = queue_.front();
        queue_.pop_front();
        switch (it.kind) {
        case Item::Laser:
            laser_ = it.laserOn;
            continue;
        case Item::Move: {
            auto to = pos_;
            for (int a = 0; a < 3; ++a)
                if (it.target[a])
                    to[a] = *it.target[a];
            active_ = it;
            phase_ = Phase::MoveSeg;
            const double speed = it.rapid ? rapidSpeed(pos_, to) : it.feed;
            startSegment(lastStretchTo(to), speed, !it.rapid);
            return;
        }
        case Item::Home: {
            auto to = pos_;
            to[it.axis] = refPos(it.axis);
            homed_[it.axis] = false;
            active_ = it;
            phase_ = Phase::HomeSeg;
            startSegment(lastStretchTo(to), cfgR_[it.axis], false);
            return;
        }
        case Item::Probe: {
            auto to = pos_;
            to[2] = it.probeLimit;
            probeHit_ = false;
            if (opts_.probeContactZ) {
                double c = *opts_.probeContactZ, z = pos_[2];
                if ((it.probeLimit > z && c > z && c <= it.probeLimit)
                    || (it.probeLimit < z && c < z && c >= it.probeLimit)) {
                    to[2] = c;
                    probeHit_ = true;
                }
            }
            active_ = it;
            phase_ = Phase::ProbeDown;
            startSegment(to, it.feed, false);
            return;
        }
        }
    }
}

void BoardSim::finishPhase()
{
    pos_ = seg_.to;
    switch (park_) {
    case Park::Up:
        park_ = Park::Parked;
        send("/P:3");
        return;
    case Park::ReturnXY:
        park_ = Park::ReturnZ;
        startSegment(parkReturn_, cfgE_[2], false);
        return;
    case Park::ReturnZ:
        park_ = Park::None;
        seg_ = parkSaved_;
        setSpindle(parkSpindle_);
        send("/P:7");
        shownState_ = "/R";
        startNextItem();
        return;
    case Park::Parked:
    case Park::None:
        break;
    }
    // An item that is to stall stands where its last stretch ended and goes
    // on reporting that it runs.
    if (active_ && active_->stall && phase_ != Phase::ProbeDown && phase_ != Phase::None) {
        stalled_ = true;
        return;
    }
    switch (phase_) {
    case Phase::None:
        return;
    case Phase::MoveSeg:
        ++completed_;
        active_.reset();
        phase_ = Phase::None;
        startNextItem();
        if (!active_)
            shownState_.clear();  // stands now: report it at once
        return;
    case Phase::HomeSeg: {
        const int axis = active_->axis;
        active_.reset();
        phase_ = Phase::None;
        if (failHoming_[axis]) {
            // The reference switch was not found: the board says so with an
            // alarm that does not latch, drops what was queued and stands.
            failHoming_[axis] = false;
            queue_.clear();
            heldLines_.clear();
            send(std::string("/A:Ref ") + kAxisLetters[axis]);
            shownState_ = "/A";
            return;
        }
        homed_[axis] = true;
        startNextItem();
        if (!active_)
            shownState_.clear();
        return;
    }
    case Phase::ProbeDown: {
        if (probeHit_) {
            setInputLocked('K', 1);
            emitInputs();
            send("%K:" + fmtMm(pos_[2], false));
        } else {
            send(";Keine Beruehrung am Laengensensor");
        }
        // Back to the top, where the program expects Z after a measurement.
        phase_ = Phase::ProbeUp;
        auto to = pos_;
        to[2] = refPos(2);
        setInputLocked('K', 0);
        startSegment(lastStretchTo(to), cfgE_[2], false);
        return;
    }
    case Phase::ProbeUp: {
        const bool lost = active_->ackLost;
        active_.reset();
        phase_ = Phase::None;
        startNextItem();
        if (!active_)
            shownState_.clear();
        emitState();
        if (!lost)
            send("&");
        return;
    }
    }
}

void BoardSim::advance(Clock::time_point now)
{
    double dt = std::chrono::duration<double>(now - lastAdvance_).count() * opts_.speedFactor;
    lastAdvance_ = now;
    for (int guard = 0; guard < 10000; ++guard) {
        if (alarm_ || held_ || stalled_ || park_ == Park::Parked)
            return;
        if (phase_ == Phase::None && park_ == Park::None)
            return;
        double v = seg_.speed * (seg_.overridable ? feedOv_ / 100.0 : 1.0);
        double remaining = seg_.length - seg_.done;
        if (remaining <= 1e-9) {
            finishPhase();
            continue;
        }
        if (dt <= 0)
            return;
        double need = remaining / v;
        if (dt >= need) {
            dt -= need;
            seg_.done = seg_.length;
            finishPhase();
            continue;
        }
        seg_.done += v * dt;
        double f = seg_.done / seg_.length;
        for (int a = 0; a < 3; ++a)
            pos_[a] = seg_.from[a] + (seg_.to[a] - seg_.from[a]) * f;
        return;
    }
}

void BoardSim::runTimed(Clock::time_point now)
{
    std::vector<Timed> due;
    for (auto it = timed_.begin(); it != timed_.end();) {
        if (it->at <= now) {
            due.push_back(std::move(*it));
            it = timed_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(), [](const Timed& a, const Timed& b) { return a.at < b.at; });
    for (auto& t : due)
        t.fn();
}

void BoardSim::abortMotion()
{
    queue_.clear();
    heldLines_.clear();
    active_.reset();
    phase_ = Phase::None;
    held_ = false;
    stalled_ = false;
    park_ = Park::None;
}

void BoardSim::resetBoard()
{
    abortMotion();
    alarm_ = false;
    alarmText_.clear();
    for (int n = 1; n <= 4; ++n)
        setOutput(n, 0);
    coolant_ = 0;
    setSpindle(0);
    laser_ = false;
    feedOv_ = spindleOv_ = 100;
    overridesDirty_ = true;
    homed_ = {false, false, false};
    modalFeed_ = 10.0;
    partial_.clear();
    partialOverflow_ = false;
    shownState_.clear();
}

void BoardSim::enterAlarm(const std::string& text)
{
    abortMotion();
    setSpindle(0);
    laser_ = false;
    alarm_ = true;
    alarmText_ = text;
    send(text.empty() ? std::string("/A") : "/A:" + text);
    shownState_ = "/A";
}

void BoardSim::setSpindle(int percent)
{
    spindle_ = percent;
    overridesDirty_ = true;  // the speed report carries the commanded speed
    setInputLocked('F', percent > 0 ? 1 : 0);
    std::uint64_t gen = ++spindleGen_;
    if (percent <= 0) {
        setInputLocked('D', 0);
        return;
    }
    // Speed reached after the spin-up time (taken as milliseconds).
    timed_.push_back({Clock::now() + sim(std::max(0, cfgH_) / 1000.0), [this, gen] {
                          if (gen == spindleGen_ && spindle_ > 0)
                              setInputLocked('D', 1);
                      }});
}

void BoardSim::setOutput(int n, int v)
{
    const int old = outputs_[n];
    outputs_[n] = v;
    if (n != 1 || !opts_.lidModel || lidJammed_ || old == v)
        return;
    // The lid leaves its end switch soon and reaches the other one after its
    // travel time.
    std::uint64_t gen = ++lidGen_;
    const char leave = v ? '1' : '2', reach = v ? '2' : '1';
    const double travel = std::max(1, opts_.lidTravelMs) / 1000.0;
    auto now = Clock::now();
    timed_.push_back({now + sim(travel / 4), [this, gen, leave] {
                          if (gen == lidGen_ && !lidJammed_)
                              setInputLocked(leave, 0);
                      }});
    timed_.push_back({now + sim(travel), [this, gen, reach] {
                          if (gen == lidGen_ && !lidJammed_)
                              setInputLocked(reach, 1);
                      }});
}

void BoardSim::setInputLocked(char letter, int level)
{
    auto it = inputs_.find(letter);
    if (it == inputs_.end() || it->second == level)
        return;
    it->second = level;
    inputsDirty_ = true;
}

// ---------------------------------------------------------------- reports

State BoardSim::stateLocked() const
{
    if (alarm_)
        return State::Alarm;
    if (neverIdle_) {
        const State s = actualStateLocked();
        return s == State::Idle || s == State::Parked ? State::Running : s;
    }
    return actualStateLocked();
}

State BoardSim::actualStateLocked() const
{
    if (alarm_)
        return State::Alarm;
    if (held_)
        return State::Stopped;
    if (park_ == Park::Parked)
        return State::Parked;
    if (park_ != Park::None)
        return State::Parking;
    switch (phase_) {
    case Phase::MoveSeg: return State::Running;
    case Phase::HomeSeg: return State::Homing;
    case Phase::ProbeDown:
    case Phase::ProbeUp: return State::Probing;
    case Phase::None: break;
    }
    return State::Idle;
}

static const char* stateLine(State s)
{
    switch (s) {
    case State::Idle:
    case State::Parked: return "/I";
    case State::Running:
    case State::Parking: return "/R";
    case State::Homing: return "/H";
    case State::Probing: return "/K";
    case State::Stopped: return "/S:1";
    case State::Alarm: return "/A";
    }
    return "/I";
}

// Tells the program the state when it changed; the position goes first
// whenever the machine comes to a stand, so it is current when the program
// sees idle.
void BoardSim::emitState()
{
    if (alarm_)
        return;
    const std::string s = stateLine(stateLocked());
    if (s == shownState_)
        return;
    if (s == "/I")
        emitPosition();
    send(s);
    shownState_ = s;
}

void BoardSim::emitPosition()
{
    send("%M:" + joinTriple(pos_, [](double v) { return fmtMm(v, false); }));
}

void BoardSim::emitInputs()
{
    std::string line = "<";
    for (const char* c = kInputLetters; *c; ++c) {
        if (line.size() > 1)
            line.push_back(',');
        line.push_back(*c);
        line.push_back(char('0' + inputs_[*c]));
    }
    send(line);
    inputsDirty_ = false;
}

void BoardSim::emitOverrides()
{
    send("%F:100," + std::to_string(feedOv_));
    send("%P:" + std::to_string(spindleOv_) + "," + std::to_string(spindle_));
    overridesDirty_ = false;
}

void BoardSim::periodicReport()
{
    ++reports_;
    // Position first: a program that sees idle reads the position at once.
    emitPosition();
    if (!alarm_) {
        shownState_ = stateLine(stateLocked());
        send(shownState_);
    }
    emitInputs();
    emitOverrides();
}

void BoardSim::send(const std::string& line)
{
    if (silent_ || master_ < 0)
        return;
    logLine('<', garbageOnly_ ? "(noise instead of) " + line : line);
    emitRaw(garbageOnly_ ? noiseLine(line.size()) : line + "\r\n");
}

void BoardSim::ack()
{
    if (!ackLost_)
        send("&");
}

void BoardSim::emitRaw(const std::string& bytes)
{
    if (byteTime_ == Clock::duration::zero()) {
        out_ += bytes;
        return;
    }
    // Each byte leaves once the one before it has passed, and no earlier
    // than the moment that made it (the end of the received line); it
    // reaches the program when its last bit has passed, as a UART hands
    // each byte on, not when the whole line has.
    outFree_ = std::max(outFree_, handlingAt_.value_or(Clock::now()));
    for (const char b : bytes) {
        outFree_ += byteTime_;
        outWire_.push_back({outFree_, b});
    }
}

// A line of noise as a disturbed line delivers it: no report kind in front,
// printable characters mixed with bytes of 128 and above, a line end.
std::string BoardSim::noiseLine(std::size_t length)
{
    static const char kFirst[] = "#*+=?@^`|~Q";
    auto next = [this] {
        noiseSeed_ ^= noiseSeed_ << 13;
        noiseSeed_ ^= noiseSeed_ >> 17;
        noiseSeed_ ^= noiseSeed_ << 5;
        return noiseSeed_;
    };
    std::string s(1, kFirst[next() % (sizeof kFirst - 1)]);
    for (std::size_t i = 1; i < std::max<std::size_t>(length, 3); ++i) {
        const std::uint32_t r = next();
        s.push_back(r % 4 == 0 ? char(128 + r / 4 % 128) : char(33 + r / 4 % 94));
    }
    return s + "\r\n";
}

void BoardSim::takeWireInput(Clock::time_point now)
{
    while (!inWire_.empty() && inWire_.front().due <= now) {
        const WireByte w = inWire_.front();
        inWire_.pop_front();
        handlingAt_ = w.due;
        handleByte(std::uint8_t(w.byte));
    }
    handlingAt_.reset();
}

std::optional<BoardSim::Clock::time_point> BoardSim::nextWireInput() const
{
    for (const WireByte& w : inWire_) {
        const auto b = std::uint8_t(w.byte);
        if (b == '\r' || b == '\n' || b == '~' || b >= 128)
            return w.due;
    }
    return std::nullopt;
}

void BoardSim::releaseWireOutput(Clock::time_point now)
{
    while (!outWire_.empty() && outWire_.front().due <= now) {
        out_ += outWire_.front().byte;
        outWire_.pop_front();
    }
}

// ---------------------------------------------------------------- public API

void BoardSim::setSilent(bool silent)
{
    std::unique_lock lk(m_);
    silent_ = silent;
    out_.clear();
    outWire_.clear();
    inWire_.clear();
    if (!silent) {
        out_.clear();
        lastAdvance_ = Clock::now();
    }
    wake();
}

void BoardSim::refuseLines(const std::string& prefix, const std::string& text, int count)
{
    std::unique_lock lk(m_);
    lineFaults_.push_back({LineFault::Refuse, prefix, (startsWith(text, "!") ? "" : "!") + text, count});
}

void BoardSim::ignoreLines(const std::string& prefix, int count)
{
    std::unique_lock lk(m_);
    lineFaults_.push_back({LineFault::Ignore, prefix, {}, count});
}

void BoardSim::loseAcks(const std::string& prefix, int count)
{
    std::unique_lock lk(m_);
    lineFaults_.push_back({LineFault::LoseAck, prefix, {}, count});
}

void BoardSim::stopShort(const std::string& prefix, double fraction, bool stall)
{
    std::unique_lock lk(m_);
    LineFault f{LineFault::Short, prefix, {}, 1};
    f.fraction = fraction;
    f.stall = stall;
    lineFaults_.push_back(f);
}

void BoardSim::movePosition(int axis, double mm)
{
    std::unique_lock lk(m_);
    if (axis < 0 || axis > 2)
        return;
    advance(Clock::now());
    pos_[axis] = mm;
    emitPosition();
    wake();
}

void BoardSim::setNeverIdle(bool on)
{
    std::unique_lock lk(m_);
    neverIdle_ = on;
    shownState_.clear();
    wake();
}

void BoardSim::clearLineFaults()
{
    std::unique_lock lk(m_);
    lineFaults_.clear();
}

void BoardSim::setOmitDumpEnd(bool omit)
{
    std::unique_lock lk(m_);
    omitDumpEnd_ = omit;
}

void BoardSim::raiseAlarm(const std::string& text)
{
    std::unique_lock lk(m_);
    advance(Clock::now());
    enterAlarm(text);
    wake();
}

void BoardSim::clearAlarm()
{
    std::unique_lock lk(m_);
    if (alarm_) {
        alarm_ = false;
        alarmText_.clear();
        shownState_.clear();
    }
    wake();
}

void BoardSim::failNextHoming(int axis)
{
    std::unique_lock lk(m_);
    if (axis >= 0 && axis < 3)
        failHoming_[axis] = true;
}

void BoardSim::setLidJammed(bool jammed)
{
    std::unique_lock lk(m_);
    lidJammed_ = jammed;
}

void BoardSim::setProbeContactZ(std::optional<double> z)
{
    std::unique_lock lk(m_);
    opts_.probeContactZ = z;
}

void BoardSim::dropConnection()
{
    std::unique_lock lk(m_);
    if (!started_ || master_ < 0)
        return;
    dropReq_ = true;
    wake();
    cv_.wait(lk, [this] { return master_ < 0 || !started_; });
}

bool BoardSim::reconnect()
{
    std::unique_lock lk(m_);
    if (!started_ || master_ >= 0)
        return false;
    if (!openPty())
        return false;
    makeLink();
    powerOn();
    dropped_ = false;
    wake();
    return true;
}

void BoardSim::sendRaw(const std::string& bytes)
{
    std::unique_lock lk(m_);
    if (!silent_ && master_ >= 0) {
        logLine('<', "(" + std::to_string(bytes.size()) + " raw bytes)");
        emitRaw(bytes);
    }
    wake();
}

void BoardSim::setGarbageOnly(bool on)
{
    std::unique_lock lk(m_);
    garbageOnly_ = on;
    wake();
}

void BoardSim::setInput(char letter, int level)
{
    std::unique_lock lk(m_);
    setInputLocked(letter, level ? 1 : 0);
    wake();
}

void BoardSim::setLattePanda(int value)
{
    std::unique_lock lk(m_);
    lattePanda_ = value;
}

std::size_t BoardSim::queueDepthLocked() const
{
    return queue_.size() + (active_ ? 1 : 0);
}

Snapshot BoardSim::snapshotLocked() const
{
    Snapshot s;
    s.running = started_ && master_ >= 0;
    s.state = stateLocked();
    s.pos = pos_;
    s.homed = homed_;
    s.outputs = outputs_;
    s.coolant = coolant_;
    s.spindlePercent = spindle_;
    s.laserOn = laser_;
    s.feedOverride = feedOv_;
    s.spindleOverride = spindleOv_;
    s.modalFeed = modalFeed_;
    s.inputs = inputs_;
    s.alarmText = alarmText_;
    s.queueDepth = queueDepthLocked();
    s.maxQueueDepth = maxDepth_;
    s.heldLines = heldLines_.size();
    s.completedMoves = completed_;
    s.reportsSent = reports_;
    for (const char* k = "LVUDNSERBIPTHMF"; *k; ++k)
        s.config[std::string("$") + *k] = configValue(*k);
    return s;
}

Snapshot BoardSim::snapshot() const
{
    std::unique_lock lk(m_);
    return snapshotLocked();
}

std::vector<std::string> BoardSim::receivedLines() const
{
    std::unique_lock lk(m_);
    return lineLog_;
}

std::vector<std::uint8_t> BoardSim::receivedRealtime() const
{
    std::unique_lock lk(m_);
    return rtLog_;
}

void BoardSim::clearLogs()
{
    std::unique_lock lk(m_);
    lineLog_.clear();
    rtLog_.clear();
}

std::string BoardSim::takeEcho()
{
    std::unique_lock lk(m_);
    if (echoFd_ >= 0) {
        std::uint64_t n;
        [[maybe_unused]] auto r = ::read(echoFd_, &n, sizeof n);
    }
    std::string e;
    e.swap(echo_);
    return e;
}

int BoardSim::echoFd() const
{
    std::unique_lock lk(m_);
    return echoFd_;
}

bool BoardSim::waitUntil(const std::function<bool(const Snapshot&)>& pred,
                         std::chrono::milliseconds timeout) const
{
    std::unique_lock lk(m_);
    return cv_.wait_for(lk, timeout, [&] { return pred(snapshotLocked()); });
}

} // namespace boardsim
