#pragma once
#include <filesystem>
#include <string>

// Where the game's content is found: the directory asked for on the command line, else a `data`
// directory beside the executable (the build tree, an unpacked copy), else the install layout's
// share directory next to its bin/. Nothing absolute is compiled in, so a moved install still starts.
struct ContentLocation {
    std::filesystem::path directory;
    std::string error;  // one line for the player when there is no readable directory
};

ContentLocation LocateContent(const std::filesystem::path& requested, const std::filesystem::path& executable);

// The running program's own file; `argv0` only where the system cannot say.
std::filesystem::path ExecutablePath(const char* argv0);
