/*
 * Turns script text into checked lines and runs them as their times come. LoadText parses
 * everything up front, while Follow leaves reading to PullLine, which Step calls when nothing is
 * pending. Both paths go through Parse into lines_, where next_ marks the first line not yet run.
 * Any problem ends in Fail, whose failed_ flag keeps Step from running more.
 */
#include "engine/automation/ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ParseNumber.h"
#include "engine/automation/AutomationCommands.h"

namespace eng {
namespace {

// Splits on blanks; "double quoted" words keep their spaces. False on an open quote.
bool Tokenize(std::string_view line, std::vector<std::string>& words) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            word = std::string(line.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

}  // namespace

bool ScriptRunner::LoadFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        // Fail builds its message from source_, so the path has to be set first.
        source_ = path;
        return Fail(0, "cannot open the script");
    }
    std::stringstream text;
    text << file.rdbuf();
    return LoadText(text.str(), path);
}

bool ScriptRunner::LoadText(std::string_view text, std::string_view source) {
    Reset(source);
    std::istringstream input{std::string(text)};
    std::string raw, problem;
    // Blank and comment lines are counted too, so the reported number is the line's place in the
    // text.
    for (int number = 1; std::getline(input, raw); ++number)
        if (!Parse(number, raw, problem)) return Fail(number, problem);
    return true;
}

// Reset clears follow_, so the new source must be stored after it.
void ScriptRunner::Follow(LineSource lines, std::string_view source) {
    Reset(source);
    follow_ = std::move(lines);
}

void ScriptRunner::Reset(std::string_view source) {
    source_ = std::string(source);
    lines_.clear();
    follow_ = nullptr;
    linesRead_ = 0;
    next_ = 0;
    failed_ = false;
    error_.clear();
}

bool ScriptRunner::Parse(int number, std::string_view raw, std::string& problem) {
    std::vector<std::string> words;
    if (!Tokenize(raw, words)) {
        problem = "unclosed quote";
        return false;
    }
    // A '#' further along the line is an ordinary part of an argument.
    if (words.empty() || words[0][0] == '#') return true;
    double time = 0;
    const std::string& first = words[0];
    if (!ParseNumber(first, time) || time < 0) {
        problem = "'" + first + "' is not a time in seconds";
        return false;
    }
    if (words.size() < 2) {
        problem = "a command must follow the time";
        return false;
    }
    Line line{number, time, words[1], {words.begin() + 2, words.end()}};
    // "wait" and "wait-frames" pass through here as well, so they must be registered even though
    // Step carries them out itself.
    if (!AutomationCommands::Has(line.command)) {
        problem = "unknown command '" + line.command + "'";
        return false;
    }
    if (std::string error = AutomationCommands::Check(line.command, line.args); !error.empty()) {
        problem = line.command + ": " + error;
        return false;
    }
    lines_.push_back(std::move(line));
    return true;
}

// Blocks for as long as the source does. Blank lines and comments leave lines_ at its old size, so
// the loop reads on until a command is added, the input ends or a line is malformed.
bool ScriptRunner::PullLine() {
    std::string raw, problem;
    // A game that is quitting has nothing left to wait for.
    while (follow_ && !Application::quitRequested()) {
        if (follow_(raw) == Pull::Ended) {
            // With the source gone, finished() can turn true.
            follow_ = nullptr;
            Application::Quit();
            return false;
        }
        // Lines that ran are done with; a long session keeps only what is pending.
        if (next_ >= lines_.size()) {
            lines_.clear();
            next_ = 0;
        }
        const size_t before = lines_.size();
        if (!Parse(++linesRead_, raw, problem)) {
            Fail(linesRead_, problem);
            Application::Quit();
            return false;
        }
        if (lines_.size() > before) return true;
    }
    return false;
}

// A line that is not yet due holds back all that follow: with "5 a" before "3 b", b runs right
// after a, at 5 seconds.
void ScriptRunner::Step(double now, uint64_t frame) {
    // A wait is checked before the next line is read, so a followed script reads on the same frame
    // every run, however fast its driver writes.
    while (!failed_ && frame >= resumeFrame_ && now >= resumeTime_ && (next_ < lines_.size() || PullLine()) &&
           lines_[next_].time <= now) {
        const Line& line = lines_[next_++];
        if (line.command == "wait-frames") {
            // Read in frame 10, "wait-frames 3" lets the next line run in frame 13; zero or a
            // negative count goes on in the same frame.
            resumeFrame_ = frame + static_cast<uint64_t>(std::max(0, AutomationArgs{line.args}.Int(0)));
            continue;
        }
        if (line.command == "wait") {
            // Counted from this step's time, not from the time written on the line.
            resumeTime_ = now + std::max(0.0, static_cast<double>(AutomationArgs{line.args}.Float(0)));
            continue;
        }
        if (observer_) observer_(line.command, line.args);
        if (std::string problem = AutomationCommands::Run(line.command, line.args); !problem.empty()) {
            Fail(line.number, line.command + ": " + problem);
            Application::Quit();
        }
    }
}

// Line number 0 means the problem belongs to no line and is left out of the message. Returns false
// so that callers can pass it straight on; asking the application to quit is left to Step and
// PullLine.
bool ScriptRunner::Fail(int lineNumber, const std::string& what) {
    failed_ = true;
    error_ = source_ + ":" + (lineNumber > 0 ? std::to_string(lineNumber) + ": " : " ") + what;
    Log::Error(error_);
    return false;
}

}  // namespace eng
