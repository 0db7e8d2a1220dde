#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the program was asked to do, parsed from its arguments.
struct Options {
    bool headless = false;
    bool drawOnlyScreenshots = false;  // in a window, draw just the frames a screenshot is taken of
    int frames = -1;               // quit after this many frames; -1 runs until closed
    float fixedDt = 0;             // advance time by this much per frame instead of the clock
    std::string dataDir;           // empty: the user's data directory
    std::string contentDir;        // empty: the content shipped beside the program
    std::string scene;             // start in this scene instead of the first
    uint64_t seed = 0;
    bool seedGiven = false;
    int width = 1280;
    int height = 720;
    std::string screenshot;        // write a PNG of frame `frames` (or the first shown) here
    std::string script;            // timed input and state queries
    std::string record;            // write every input received, as a script that replays the run
    std::string remoteConfig;      // the remote-configuration "server" file to fetch from
    std::string adSimulation;      // how the simulated ad network fills, fails and lags
    bool windowOverlays = false;   // ads and the review sheet wait for their close buttons, headless too
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the arguments were understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* Usage();

// A recording's first line ("#!options --seed 3 --scene \"Map Town\" ...") names the options
// its run had; they go before the command line's own, which win. Empty for other scripts.
std::vector<std::string> ScriptOptions(const std::string& scriptPath);
// The options that decide what a recorded run does, in the form ScriptOptions reads back.
std::string OptionsToRecord(const Options& options);
