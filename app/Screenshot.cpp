/*
 * Checks before each frame whether the single screenshot is due.
 */
#include "app/Screenshot.h"

#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"

ScreenshotOnCue::ScreenshotOnCue(eng::RenderSystem& renderer, std::string path, int frame)
    : renderer_(renderer), path_(std::move(path)), frame_(frame) {}

void ScreenshotOnCue::BeginFrame() {
    if (taken_) return;
    // For frame 10 the request goes out once frameCount() reaches 9; a negative frame waits for
    // SceneLoaded().
    const bool due = frame_ >= 0 ? eng::Time::frameCount() + 1 >= static_cast<uint64_t>(frame_) : sceneShown_;
    if (!due) return;
    renderer_.RequestScreenshot(path_);
    taken_ = true;
}
