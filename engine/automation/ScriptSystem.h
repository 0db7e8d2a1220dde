#pragma once
#include <memory>

#include "engine/core/EngineSystem.h"

namespace eng {

class ScriptRunner;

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

private:
    std::unique_ptr<ScriptRunner> script_;
};

}  // namespace eng
