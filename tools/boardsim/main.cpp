// kavel-boardsim: the board simulator as a program of its own.
//
//   kavel-boardsim [--link PATH] [--period MS] [--speed FACTOR] [--queue N]
//                  [--pace BAUD] [--log FILE] [--no-lid] [--quiet]
//
// Prints the slave device path on the first line of standard output, then the
// command lines and single bytes the program sends (unless --quiet), in the
// order they come, each as soon as it came. Commands on standard input inject
// faults and change inputs; "help" lists them. Ends on "quit", SIGINT, SIGTERM
// or SIGHUP, after taking what the program wrote up to then; the end of its
// input leaves it serving.
#include "BoardSim.h"

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

void usage()
{
    std::cerr << "usage: kavel-boardsim [--link PATH] [--period MS] [--speed FACTOR] [--queue N]"
                 " [--pace BAUD] [--log FILE] [--no-lid] [--quiet]\n";
}

const char* kHelp =
    "commands:\n"
    "  status                    state, position, outputs, overrides, inputs\n"
    "  alarm [TEXT]              raise an alarm (/A or /A:TEXT)\n"
    "  unlock                    lift the alarm\n"
    "  silent on|off             stop / resume answering\n"
    "  refuse PREFIX [TEXT]      answer the next line beginning PREFIX with !TEXT ('*' = any line)\n"
    "  ignore PREFIX             swallow the next line beginning PREFIX ('*' = any line)\n"
    "  noack PREFIX [N]          carry out the next N lines beginning PREFIX (default 1,\n"
    "                            -1 = all) but lose their acknowledgement\n"
    "  short PREFIX F            the next motion line beginning PREFIX stops at F (0..1) of\n"
    "                            its way and reports itself done there\n"
    "  stall PREFIX F            as short, but the machine then stands there reporting that\n"
    "                            it runs, until an abort, a reset or an alarm\n"
    "  clearfaults               forget refuse/ignore/noack/short/stall\n"
    "  dumpend on|off            send / leave out the closing $$ of the dump\n"
    "  homefail X|Y|Z            the next homing of that axis fails\n"
    "  probe Z|none              Z where the tool touches the sensor\n"
    "  lidjam on|off             the lid no longer moves\n"
    "  pos X|Y|Z MM              put an axis at MM without a command (pushed by hand)\n"
    "  busy on|off               never report idle (/R instead of /I)\n"
    "  input LETTER 0|1          set an input (X Y Z A B C K N 1 2 3 F S H V E D)\n"
    "  garbage [HEX ...]         send raw bytes (default: line noise with high bytes)\n"
    "  noise on|off              line noise instead of every reply and report\n"
    "  drop                      close the connection (board unplugged)\n"
    "  reconnect                 plug it in again (new device path)\n"
    "  quit\n";

// A number above 0, as the whole text.
bool positive(const char* text, double& out)
{
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (end == text || *end != '\0' || !(v > 0.0) || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

std::string fromHex(std::istringstream& in)
{
    std::string out, tok;
    while (in >> tok)
        out.push_back(char(std::strtoul(tok.c_str(), nullptr, 16)));
    return out;
}

void printStatus(const boardsim::BoardSim& sim)
{
    auto s = sim.snapshot();
    std::printf("state %s  pos %.3f %.3f %.3f  homed %d%d%d  out %d%d%d%d  coolant %d  spindle %d%%"
                "  laser %d  feed-ov %d%%  speed-ov %d%%  queue %zu\n",
                boardsim::stateName(s.state), s.pos[0], s.pos[1], s.pos[2], s.homed[0], s.homed[1],
                s.homed[2], s.outputs[1], s.outputs[2], s.outputs[3], s.outputs[4], s.coolant,
                s.spindlePercent, s.laserOn, s.feedOverride, s.spindleOverride, s.queueDepth);
    std::printf("inputs");
    for (auto [k, v] : s.inputs)
        std::printf(" %c%d", k, v);
    std::printf("%s%s\n", s.alarmText.empty() ? "" : "  alarm: ", s.alarmText.c_str());
}

// Answers false on "quit".
bool command(boardsim::BoardSim& sim, const std::string& text)
{
    std::istringstream in(text);
    std::string cmd, a, b;
    in >> cmd;
    auto prefix = [](const std::string& p) { return p == "*" ? std::string() : p; };
    auto axis = [](const std::string& n) { return n[0] == 'X' || n[0] == 'x' ? 0 : n[0] == 'Y' || n[0] == 'y' ? 1 : 2; };
    if (cmd.empty())
        return true;
    if (cmd == "quit" || cmd == "exit")
        return false;
    if (cmd == "help") {
        std::fputs(kHelp, stdout);
    } else if (cmd == "status") {
        printStatus(sim);
    } else if (cmd == "alarm") {
        std::getline(in >> std::ws, a);
        sim.raiseAlarm(a);
    } else if (cmd == "unlock") {
        sim.clearAlarm();
    } else if (cmd == "silent" && in >> a) {
        sim.setSilent(a == "on");
    } else if (cmd == "refuse" && in >> a) {
        std::getline(in >> std::ws, b);
        sim.refuseLines(prefix(a), b.empty() ? "E99" : b);
    } else if (cmd == "ignore" && in >> a) {
        sim.ignoreLines(prefix(a));
    } else if (cmd == "noack" && in >> a) {
        int n = 1;
        in >> n;
        sim.loseAcks(prefix(a), n);
    } else if (cmd == "noise" && in >> a) {
        sim.setGarbageOnly(a == "on");
    } else if (cmd == "clearfaults") {
        sim.clearLineFaults();
    } else if (cmd == "dumpend" && in >> a) {
        sim.setOmitDumpEnd(a != "on");
    } else if (cmd == "homefail" && in >> a && !a.empty()) {
        sim.failNextHoming(axis(a));
    } else if ((cmd == "short" || cmd == "stall") && in >> a >> b) {
        sim.stopShort(prefix(a), std::strtod(b.c_str(), nullptr), cmd == "stall");
    } else if (cmd == "pos" && in >> a >> b && !a.empty()) {
        sim.movePosition(axis(a), std::strtod(b.c_str(), nullptr));
    } else if (cmd == "busy" && in >> a) {
        sim.setNeverIdle(a == "on");
    } else if (cmd == "probe" && in >> a) {
        if (a == "none")
            sim.setProbeContactZ(std::nullopt);
        else
            sim.setProbeContactZ(std::strtod(a.c_str(), nullptr));
    } else if (cmd == "lidjam" && in >> a) {
        sim.setLidJammed(a == "on");
    } else if (cmd == "input" && in >> a >> b && !a.empty()) {
        sim.setInput(a[0], std::atoi(b.c_str()));
    } else if (cmd == "garbage") {
        std::string bytes = fromHex(in);
        sim.sendRaw(bytes.empty() ? std::string("#\xc8\xff\x81Q@\r\n") : bytes);
    } else if (cmd == "drop") {
        sim.dropConnection();
        std::printf("dropped\n");
    } else if (cmd == "reconnect") {
        if (sim.reconnect())
            std::printf("%s\n", sim.slavePath().c_str());
        else
            std::printf("not dropped\n");
    } else {
        std::printf("? (help lists the commands)\n");
    }
    std::fflush(stdout);
    return true;
}

void showEcho(boardsim::BoardSim& sim)
{
    const std::string echo = sim.takeEcho();
    if (echo.empty())
        return;
    std::fwrite(echo.data(), 1, echo.size(), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    boardsim::Options opts;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--link" && (v = next()))
            opts.linkPath = v;
        else if (a == "--period" && (v = next()))
            opts.reportPeriodMs = std::atoi(v);
        else if (a == "--speed" && (v = next())) {
            if (!positive(v, opts.speedFactor)) {
                std::cerr << "kavel-boardsim: --speed takes a number above 0, not \"" << v << "\"\n";
                return 2;
            }
        }
        else if (a == "--queue" && (v = next()))
            opts.queueCapacity = std::atoi(v);
        else if (a == "--pace" && (v = next()))
            opts.wireBaud = std::atoi(v);
        else if (a == "--log" && (v = next()))
            opts.logPath = v;
        else if (a == "--no-lid")
            opts.lidModel = false;
        else if (a == "--quiet")
            quiet = true;
        else {
            usage();
            return a == "--help" || a == "-h" ? 0 : 2;
        }
    }

    sigset_t sigs;
    sigemptyset(&sigs);
    sigaddset(&sigs, SIGINT);
    sigaddset(&sigs, SIGTERM);
    // A closed terminal ends it in order too, so its echo is whole.
    sigaddset(&sigs, SIGHUP);
    sigprocmask(SIG_BLOCK, &sigs, nullptr);
    int sfd = signalfd(-1, &sigs, SFD_CLOEXEC);

    opts.echo = !quiet;
    boardsim::BoardSim sim(opts);
    if (!sim.start()) {
        std::cerr << "kavel-boardsim: cannot open a pseudo-terminal"
                  << (opts.linkPath.empty() ? "" : " or make the link " + opts.linkPath) << "\n";
        return 1;
    }
    std::printf("%s\n", sim.slavePath().c_str());
    if (!opts.linkPath.empty())
        std::printf("link %s\n", opts.linkPath.c_str());
    std::fflush(stdout);

    bool stdinOpen = true;
    std::string pending;
    // The board keeps the echo for this loop to show, so that a reader who
    // is slow to take the output never holds the board up.
    const int echoFd = sim.echoFd();
    for (;;) {
        pollfd fds[3] = {{sfd, POLLIN, 0}, {stdinOpen ? 0 : -1, POLLIN, 0}, {echoFd, POLLIN, 0}};
        int rc = ::poll(fds, 3, -1);
        showEcho(sim);
        if (rc > 0 && (fds[0].revents & POLLIN))
            break;
        if (rc > 0 && (fds[1].revents & (POLLIN | POLLHUP))) {
            char buf[512];
            ssize_t n = ::read(0, buf, sizeof buf);
            if (n <= 0) {
                // End of input: keep serving until a signal when run in the
                // background, so `kavel-boardsim </dev/null &` works.
                stdinOpen = false;
                continue;
            }
            pending.append(buf, std::size_t(n));
            std::size_t nl;
            bool quit = false;
            while (!quit && (nl = pending.find('\n')) != std::string::npos) {
                std::string line = pending.substr(0, nl);
                pending.erase(0, nl + 1);
                quit = !command(sim, line);
            }
            if (quit)
                break;
        }
    }
    // The stop takes what the program wrote up to now; its echo ends the output.
    sim.stop();
    showEcho(sim);
    return 0;
}
