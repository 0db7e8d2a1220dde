#pragma once
#include <memory>

#include "engine/automation/ScriptRunner.h"

#include "engine/core/EngineSystem.h"

namespace eng {

// Plays an automation script in the frame loop. Added before the input system, so a line's
// touches and keys are in the input state of the frame in which it runs.
class ScriptSystem final : public EngineSystem {
public:
    ScriptSystem();
    ~ScriptSystem() override;

    void BeginFrame() override;

    // Runs a loaded script from the next frame on.
    void Run(std::unique_ptr<ScriptRunner> script);
    ScriptRunner* script() const { return script_.get(); }
    // Passed on to every script run, the current one included.
    void SetLineObserver(ScriptRunner::LineObserver observer);

private:
    std::unique_ptr<ScriptRunner> script_;
    ScriptRunner::LineObserver observer_;
};

}  // namespace eng
