/*
 * Turns argument words into Options and turns the options of a run back into text that a recording
 * can carry. ParseCommandLine walks the words once and stops at the first one it can't accept,
 * leaving a message in the result. OptionsToRecord writes the options that shape a run, and
 * ScriptOptions splits such a line back into words for ParseCommandLine. The two must agree on
 * quoting, and each option written has to be one the parser knows.
 */
#include "app/CommandLine.h"

#include "engine/core/ParseNumber.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Splits at the first 'x', so "1280x720" gives 1280 and 720, while "1280" and "0x720" are refused.
// The width may already be overwritten when the height turns out to be bad, so callers must not
// use either number after false.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return eng::ParseNumber(text.substr(0, x), width) && eng::ParseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0;
}

}  // namespace

const char* Usage() {
    return "usage: kel-sandbox [options]\n"
           "  --headless          run without a window, audio device or GPU\n"
           "  --draw-only-screenshots  in a window, draw only the frames a screenshot is taken of\n"
           "  --frames N          quit after N frames\n"
           "  --fixed-dt S        advance time by S seconds per frame instead of the clock\n"
           "  --data-dir DIR      keep settings and logs in DIR\n"
           "  --content-dir DIR   read the game's content from DIR instead of the shipped one\n"
           "  --scene NAME        start in scene NAME\n"
           "  --seed N            seed the random numbers\n"
           "  --size WxH          window size (default 1280x720)\n"
           "  --screenshot FILE   write a PNG of the last frame (with --frames) or the first shown\n"
           "  --script FILE       feed timed input and state queries from FILE (- for stdin)\n"
           "  --record FILE       write the run's input to FILE as a script that replays it exactly\n"
           "  --remote-config F   fetch remote configuration from file F\n"
           "  --ad-simulation F   simulate the ad network as file F says (fill, latency, outcomes)\n"
           "  --window-overlays   show ads and the review sheet as a window does, also headless\n"
           "  --help              show this help\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the word after the option and moves the loop's own index, so the loop doesn't read
        // that word as an option. It is taken whatever it looks like: "--scene --help" asks for a
        // scene called "--help". False means the option was the last word.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        bool ok = true;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--draw-only-screenshots") {
            o.drawOnlyScreenshots = true;
        } else if (arg == "--window-overlays") {
            o.windowOverlays = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--frames") {
            // Zero is accepted but a negative count is not, so -1 remains only when the option is
            // absent.
            ok = value(v) && eng::ParseNumber(v, o.frames) && o.frames >= 0;
        } else if (arg == "--fixed-dt") {
            ok = value(v) && eng::ParseNumber(v, o.fixedDt) && o.fixedDt > 0;
        } else if (arg == "--data-dir") {
            ok = value(o.dataDir) && !o.dataDir.empty();
        } else if (arg == "--content-dir") {
            ok = value(o.contentDir) && !o.contentDir.empty();
        } else if (arg == "--scene") {
            ok = value(o.scene) && !o.scene.empty();
        } else if (arg == "--seed") {
            ok = value(v) && eng::ParseNumber(v, o.seed);
            // Zero is a valid seed, so a separate flag has to tell "--seed 0" from no seed at all.
            o.seedGiven = ok;
        } else if (arg == "--size") {
            ok = value(v) && ParseSize(v, o.width, o.height);
        } else if (arg == "--screenshot") {
            ok = value(o.screenshot) && !o.screenshot.empty();
        } else if (arg == "--script") {
            ok = value(o.script) && !o.script.empty();
        } else if (arg == "--record") {
            ok = value(o.record) && !o.record.empty();
        } else if (arg == "--remote-config") {
            ok = value(o.remoteConfig) && !o.remoteConfig.empty();
        } else if (arg == "--ad-simulation") {
            ok = value(o.adSimulation) && !o.adSimulation.empty();
        } else {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
        if (!ok) {
            // Only the number and size options pass through v. The text options write straight
            // into Options and fail just when the value is missing or empty, so there is nothing
            // to quote for them.
            result.error = "option " + arg + " needs a valid value" + (v.empty() ? "" : " (got '" + v + "')");
            return result;
        }
    }
    return result;
}

std::vector<std::string> ScriptOptions(const std::string& scriptPath) {
    static constexpr std::string_view MARK = "#!options ";
    std::vector<std::string> words;
    // Only a file can be read twice: a pipe's first line would be lost to the script.
    std::error_code error;
    if (!std::filesystem::is_regular_file(scriptPath, error)) return words;
    std::ifstream file(scriptPath);
    std::string line;
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a prefix test.
    if (!std::getline(file, line) || line.rfind(MARK, 0) != 0) return words;
    std::string word;
    bool quoted = false, inWord = false;
    // Quotes toggle a mode in which spaces belong to the word, and are dropped themselves: --scene
    // "Map Town" becomes the two words --scene and Map Town. Setting inWord at a quote lets ""
    // count as an empty word, while a run of spaces adds none.
    for (const char c : line.substr(MARK.size())) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (c == ' ' && !quoted) {
            if (inWord) words.push_back(std::move(word));
            // A moved-from string has no guaranteed content, so it is emptied before the next word
            // is built.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

std::string OptionsToRecord(const Options& o) {
    // The shortest text that reads back as the same step.
    char step[32];
    // Nine significant digits are enough to bring any float back exactly, so the loop can stop
    // there. A step of 0.02 already matches at six digits and stays "0.02"; 1.0f / 60 needs eight,
    // "0.016666668".
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(step, sizeof step, "%.*g", digits, o.fixedDt);
        if (std::strtof(step, nullptr) == o.fixedDt) break;
    }
    std::string text = "--size " + std::to_string(o.width) + "x" + std::to_string(o.height);
    if (o.fixedDt > 0) text += std::string(" --fixed-dt ") + step;
    if (o.seedGiven) text += " --seed " + std::to_string(o.seed);
    // A windowed run is recorded with this flag because its overlays wait for their close buttons,
    // and a headless replay must wait too. Whether the run itself was headless is not written.
    if (!o.headless || o.windowOverlays) text += " --window-overlays";
    if (!o.scene.empty()) text += " --scene \"" + o.scene + "\"";
    return text;
}
