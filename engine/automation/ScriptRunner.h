#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Plays an automation script: one command per line, "TIME COMMAND ARGS", TIME in seconds since
// start. Lines run in file order, each once its time has come. Blank lines and lines starting
// with '#' are skipped; an argument with spaces goes in double quotes. "wait-frames N" holds
// the following lines for N frames, "wait SECONDS" for that long.
//
// Every line is checked when the script loads; a line that fails then or when it runs stops the
// script: failed() turns true, error() names the file, the line and what was wrong, and the
// application is asked to quit so the program can exit non-zero.
//
// A followed script (standard input, for "--script -") is read as it arrives instead, and in lock
// step: a line is read only once the lines before it have run and their waits are over, and while
// none is pending the frame waits for one. So frames pass only through "wait", "wait-frames" or a
// line whose time is still to come, each query's answer is out before the next line is read, and
// a driver sees the same frames every run. A malformed line stops the script when it is read; the
// end of the input asks the application to quit.
//
// The clock is unscaled time, so a paused game (time scale 0) still follows its script.
class ScriptRunner {
public:
    enum class Pull { Line, Ended };
    // Hands out the next whole line, waiting for it; Ended once the source has closed.
    using LineSource = std::function<Pull(std::string& line)>;

    struct Line {
        int number;
        double time;
        std::string command;
        std::vector<std::string> args;
    };

    // False with error() set when the file cannot be read or a line is malformed.
    bool LoadFile(const std::string& path);
    bool LoadText(std::string_view text, std::string_view source = "script");
    void Follow(LineSource lines, std::string_view source = "stdin");

    // Told of every command line just before it runs (waits excluded).
    using LineObserver = std::function<void(const std::string& command, const std::vector<std::string>& args)>;
    void SetLineObserver(LineObserver observer) { observer_ = std::move(observer); }

    // Runs the lines that are due at `now` (seconds) in frame `frame`.
    void Step(double now, uint64_t frame);

    bool finished() const { return (next_ >= lines_.size() && !follow_) || failed_; }
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }
    const std::vector<Line>& lines() const { return lines_; }

private:
    void Reset(std::string_view source);
    // Reads one line into `lines_`; false with `problem` set when it is malformed. Blank lines
    // and comments add nothing.
    bool Parse(int number, std::string_view raw, std::string& problem);
    // A followed script's next command line, once one has arrived.
    bool PullLine();
    bool Fail(int lineNumber, const std::string& what);

    std::string source_;
    std::vector<Line> lines_;
    LineSource follow_;
    LineObserver observer_;
    int linesRead_ = 0;
    size_t next_ = 0;
    uint64_t resumeFrame_ = 0;
    double resumeTime_ = 0;
    bool failed_ = false;
    std::string error_;
};

}  // namespace eng
