#pragma once
#include <string>

#include "engine/core/EngineSystem.h"

namespace eng {
class RenderSystem;
}

// Asks the renderer for one screenshot: of frame `frame` when given, else of the first frame
// drawn after the first scene was shown.
class ScreenshotOnCue final : public eng::EngineSystem {
public:
    ScreenshotOnCue(eng::RenderSystem& renderer, std::string path, int frame);
    void BeginFrame() override;
    void SceneLoaded(eng::Scene&) override { sceneShown_ = true; }

private:
    eng::RenderSystem& renderer_;
    std::string path_;
    int frame_;
    bool sceneShown_ = false;
    bool taken_ = false;
};
