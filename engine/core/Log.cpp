/*
 * Sends each message to the installed sink or, when there is none, to stderr. One function-local
 * state holds the sink and the minimum level for the whole program. LogCapture swaps that sink for
 * its own lifetime and keeps the lines it receives.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace eng {
namespace {

struct LogState {
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
};

LogState& state() {
    static LogState s;
    return s;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = state();
    if (s.sink) {
        s.sink(level, message);
        return;
    }
    // Applies to stderr only: an installed sink has already received the message, whatever its
    // level.
    if (level < s.minimum) return;
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::SetSink(Sink sink) { state().sink = std::move(sink); }
void Log::SetMinimumLevel(LogLevel level) { state().minimum = level; }

// The current sink is copied before it is replaced, so nested captures must end in reverse order
// for each to put the right one back.
LogCapture::LogCapture() : previous_(state().sink) {
    Log::SetSink([this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

size_t LogCapture::Count(LogLevel level) const {
    size_t n = 0;
    for (auto& l : lines_) n += l.level == level ? 1 : 0;
    return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace eng
