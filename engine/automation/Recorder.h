#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace eng {

struct InputEvent;

// Writes what a run received as a script that plays it back frame-exact: every platform input
// event as a raw "event" line and every script line that ran, each at its frame, and every
// `hashEveryFrames` frames a "check-hash" of the state as the frame began, so a replay that
// leaves the recording stops at the first frame that differs. Added before the script system,
// so a frame's hash is taken before any of its lines run, as the replay's check does.
class Recorder final : public EngineSystem {
public:
    // `options` goes on the first line ("#!options ..."), for the program to read back.
    Recorder(const std::string& path, const std::string& options, int hashEveryFrames);
    ~Recorder() override;

    bool ok() const { return file_ != nullptr; }
    void BeginFrame() override;
    // Ends the recording with the final state's check and a "query hash" line, then "quit"; called
    // once the last frame has run, before the scenes are unloaded.
    void Finish();

private:
    void OnPlatformEvent(const InputEvent& event);
    void OnScriptLine(const std::string& command, const std::vector<std::string>& args);
    // Starts a line at this frame: first the frames waited since the last one.
    void At(uint64_t frame);

    std::FILE* file_ = nullptr;
    int hashEveryFrames_;
    bool started_ = false;
    uint64_t startFrame_ = 0;
    uint64_t lineFrame_ = 0;  // the frame the replay stands at after the lines written so far
};

}  // namespace eng
