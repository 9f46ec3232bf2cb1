// The program's side of the serial line in the simulator tests: opens the
// slave device with raw settings, writes command lines and single bytes, and
// reads the board's lines with generous deadlines.
#pragma once

#include <chrono>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <poll.h>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

class PtyClient {
public:
    using ms = std::chrono::milliseconds;

    explicit PtyClient(const std::string& path)
    {
        fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0)
            return;
        termios t{};
        tcgetattr(fd_, &t);
        cfmakeraw(&t);
        cfsetispeed(&t, B115200);
        cfsetospeed(&t, B115200);
        tcsetattr(fd_, TCSANOW, &t);
    }
    ~PtyClient()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    PtyClient(const PtyClient&) = delete;
    PtyClient& operator=(const PtyClient&) = delete;

    bool ok() const { return fd_ >= 0; }

    void write(const std::string& bytes)
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
            if (n > 0) {
                done += std::size_t(n);
            } else {
                pollfd p{fd_, POLLOUT, 0};
                if (::poll(&p, 1, 1000) <= 0)
                    return;
            }
        }
    }
    void line(const std::string& cmd) { write(cmd + "\r"); }
    void byte(std::uint8_t b) { write(std::string(1, char(b))); }

    // Reads whatever arrives within the time; false when the device is gone.
    bool pump(ms timeout)
    {
        pollfd p{fd_, POLLIN, 0};
        int rc = ::poll(&p, 1, int(timeout.count()));
        if (rc <= 0)
            return true;
        if (p.revents & POLLIN) {
            char buf[4096];
            ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n > 0) {
                raw_.append(buf, std::size_t(n));
                for (ssize_t i = 0; i < n; ++i) {
                    char c = buf[i];
                    if (c == '\r' || c == '\n') {
                        if (!cur_.empty())
                            lines_.push_back(cur_);
                        cur_.clear();
                    } else {
                        cur_.push_back(c);
                    }
                }
                return true;
            }
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
                return false;
            return true;
        }
        return !(p.revents & (POLLHUP | POLLERR | POLLNVAL));
    }

    // Waits for the next line (after those already taken) that satisfies pred;
    // answers it and takes every line up to it.
    std::optional<std::string> waitLine(const std::function<bool(const std::string&)>& pred,
                                        ms timeout = ms(5000))
    {
        auto end = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            for (; next_ < lines_.size(); ++next_) {
                if (pred(lines_[next_]))
                    return lines_[next_++];
            }
            auto now = std::chrono::steady_clock::now();
            if (now >= end || !pump(std::chrono::duration_cast<ms>(end - now) + ms(1)))
                return std::nullopt;
        }
    }
    std::optional<std::string> waitPrefix(const std::string& prefix, ms timeout = ms(5000))
    {
        return waitLine([&](const std::string& l) { return l.rfind(prefix, 0) == 0; }, timeout);
    }
    std::optional<std::string> waitExact(const std::string& text, ms timeout = ms(5000))
    {
        return waitLine([&](const std::string& l) { return l == text; }, timeout);
    }
    // A reply to a command line: "&" or a line beginning "!".
    std::optional<std::string> waitReply(ms timeout = ms(5000))
    {
        return waitLine([](const std::string& l) { return l == "&" || l[0] == '!'; }, timeout);
    }

    // Reads for the whole time; answers the lines that came in it.
    std::vector<std::string> collect(ms duration)
    {
        std::size_t from = lines_.size();
        auto end = std::chrono::steady_clock::now() + duration;
        for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now())
            if (!pump(std::chrono::duration_cast<ms>(end - now) + ms(1)))
                break;
        next_ = lines_.size();
        return {lines_.begin() + std::ptrdiff_t(from), lines_.end()};
    }
    // Forgets everything read so far (stale reports before a command).
    void skip(ms duration = ms(50))
    {
        collect(duration);
        raw_.clear();
    }

    const std::vector<std::string>& lines() const { return lines_; }
    std::size_t taken() const { return next_; }
    const std::string& raw() const { return raw_; }

private:
    int fd_ = -1;
    std::string raw_, cur_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};
