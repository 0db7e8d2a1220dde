#include "engine/automation/StreamLines.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace eng {

ScriptRunner::Pull StreamLines::Next(std::string& line) {
    using Pull = ScriptRunner::Pull;
    for (;;) {
        char c = 0;
        const ssize_t got = read(fd_, &c, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && errno == EAGAIN) {
            // A descriptor left non-blocking by whoever opened it: sleep until it has more.
            pollfd ready{fd_, POLLIN, 0};
            poll(&ready, 1, -1);
            continue;
        }
        if (got <= 0) {
            // The writer closed: a last line without its newline still counts.
            if (partial_.empty()) return Pull::Ended;
            line = std::move(partial_);
            partial_.clear();
            return Pull::Line;
        }
        if (c != '\n') {
            partial_ += c;
            continue;
        }
        if (!partial_.empty() && partial_.back() == '\r') partial_.pop_back();
        line = std::move(partial_);
        partial_.clear();
        return Pull::Line;
    }
}

}  // namespace eng
