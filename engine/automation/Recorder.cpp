/*
 * Writes a session as a script that ScriptRunner can play. Every command line is stamped with time
 * 0, so the replay is paced by the wait-frames lines that At puts in between, not by the clock.
 * The first BeginFrame hooks the input and script systems; from then on their callbacks and the
 * periodic state checks append to the same file. A null file_ turns BeginFrame, Finish and the
 * callbacks into no-ops, whether the open failed or Finish has already closed it.
 */
#include "engine/automation/Recorder.h"

#include <cmath>

#include "engine/automation/EventNames.h"
#include "engine/automation/ScriptSystem.h"
#include "engine/automation/StateHash.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

namespace eng {

Recorder::Recorder(const std::string& path, const std::string& options, int hashEveryFrames)
    : file_(std::fopen(path.c_str(), "w")), hashEveryFrames_(hashEveryFrames) {
    if (!file_) {
        Log::Error("Recording not written: cannot open ", path);
        return;
    }
    std::fprintf(file_, "#!options %s\n", options.c_str());
    std::fprintf(file_, "# A recorded session: play it back with --script %s\n", path.c_str());
    if (hashEveryFrames_ <= 0)
        std::fprintf(file_, "# recorded without --fixed-dt: frames took the clock's time, so no state checks\n");
}

Recorder::~Recorder() {
    if (file_) std::fclose(file_);
}

void Recorder::BeginFrame() {
    if (!file_) return;
    const uint64_t frame = Time::frameCount();
    if (!started_) {
        started_ = true;
        startFrame_ = lineFrame_ = frame;
        // Both exist once the engine runs frames; the script system may come after this one.
        if (InputSystem* input = InputSystem::current())
            input->SetPlatformEventTap([this](const InputEvent& event) { OnPlatformEvent(event); });
        if (auto* script = Engine::Current().GetSystem<ScriptSystem>())
            script->SetLineObserver([this](const std::string& command, const std::vector<std::string>& args) {
                OnScriptLine(command, args);
            });
    }
    // The > 0 test comes first because it also guards the modulo against zero. With a start at
    // frame 5 and a period of 60, checks fall on frames 5, 65 and 125.
    if (hashEveryFrames_ > 0 && (frame - startFrame_) % static_cast<uint64_t>(hashEveryFrames_) == 0) {
        At(frame);
        std::fprintf(file_, "0 check-hash %s\n", StateHash::Hex(StateHash::Compute()).c_str());
    }
}

void Recorder::Finish() {
    if (!file_) return;
    At(Time::frameCount());
    if (hashEveryFrames_ > 0) std::fprintf(file_, "0 check-hash %s\n", StateHash::Hex(StateHash::Compute()).c_str());
    std::fprintf(file_, "0 query hash\n0 quit\n");
    std::fclose(file_);
    file_ = nullptr;
}

// If the last line stands at frame 10 and an event comes in frame 13, this writes "0 wait-frames
// 3"; a second event in frame 13 adds no wait.
void Recorder::At(uint64_t frame) {
    if (frame > lineFrame_) {
        std::fprintf(file_, "0 wait-frames %llu\n", static_cast<unsigned long long>(frame - lineFrame_));
        lineFrame_ = frame;
    }
}

void Recorder::OnPlatformEvent(const InputEvent& e) {
    if (!file_) return;
    At(Time::frameCount());
    // %.9g gives back every float exactly.
    std::fprintf(file_, "0 event %s %d %.9g %.9g %.9g %.9g %.9g\n", EventTypeName(e.type), e.code, e.position.x,
                 e.position.y, e.delta.x, e.delta.y, e.value);
}

// ScriptRunner does not report its waits; they come back as the frame counts At writes, even those
// given in seconds.
void Recorder::OnScriptLine(const std::string& command, const std::vector<std::string>& args) {
    // The recording ends the replay itself, once the final state is checked.
    if (!file_ || command == "quit") return;
    At(Time::frameCount());
    std::fprintf(file_, "0 %s", command.c_str());
    for (const std::string& arg : args) {
        // Unquoted, an empty argument would vanish on replay and one with a space would split in
        // two.
        const bool quote = arg.empty() || arg.find(' ') != std::string::npos;
        std::fprintf(file_, quote ? " \"%s\"" : " %s", arg.c_str());
    }
    std::fputc('\n', file_);
}

}  // namespace eng
