#pragma once
#include <string>

struct Options;
namespace eng {
class Engine;
}

// Plugs the engine's back ends into the frame loop in the order their hooks must run: the
// script's due lines and input first, then physics, animation and tweens, the renderer, and the
// UI drawn over it.
// A windowed start without a display throws, naming --headless.
void AddEngineSystems(eng::Engine& engine, const Options& options);

// Feeds the script's timed input and queries from the next frame on; "-" follows standard input
// line by line. Its lines are checked against the commands registered so far, so this comes
// after the content registered its own.
void StartScript(eng::Engine& engine, const std::string& path);
