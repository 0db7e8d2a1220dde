#pragma once
#include <string>

#include "engine/automation/ScriptRunner.h"

namespace eng {

// Whole lines from a file descriptor (standard input for "--script -"), waiting for each and
// reading a byte at a time, so nothing past the line handed out is taken from the stream.
class StreamLines {
public:
    explicit StreamLines(int fd) : fd_(fd) {}

    ScriptRunner::Pull Next(std::string& line);

private:
    int fd_;
    std::string partial_;
};

}  // namespace eng
