#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CullingGroup.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/PngFile.h"

namespace eng {

RenderSystem::RenderSystem(RenderOptions options) : drawOnlyScreenshots_(options.drawOnlyScreenshots) {
    if (options.headless) {
        Screen::SetSize(options.width, options.height);
        return;
    }
    gl_ = std::make_unique<GlRenderer>(options);
}

// Defined here because destroying gl_ needs the complete GlRenderer, which the header only
// declares.
RenderSystem::~RenderSystem() = default;

void RenderSystem::AfterUpdate() {
    const float dt = Time::deltaTime();
    for (ParticleSystem* system : ParticleSystem::all()) system->Simulate(dt);
}

void RenderSystem::Render() {
    // Every LateUpdate has run: settle the camera rig, then geometry, then what is visible.
    for (CameraBrain* brain : CameraBrain::all()) brain->ManualUpdate(Time::deltaTime());
    onCamerasPosed.Invoke();
    onCamerasPlaced.Invoke();
    for (Renderer* renderer : Renderer::all()) renderer->PrepareFrame();
    // Visibility callbacks may create or drop groups: walk a copy.
    cullingGroups_.assign(CullingGroup::all().begin(), CullingGroup::all().end());
    for (CullingGroup* group : cullingGroups_)
        if (std::find(CullingGroup::all().begin(), CullingGroup::all().end(), group) != CullingGroup::all().end())
            group->Update();
    if (!drawing()) return;
    gl_->BeginFrame(stats_);
    // Render-texture cameras first, so screen cameras of the same frame can show their image.
    cameras_.assign(Camera::allCameras().begin(), Camera::allCameras().end());
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        const bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
        if (ta != tb) return ta;
        return a->depth < b->depth;
    });
    gl_->RenderCameras(cameras_, stats_);
    gl_->DrawPostEffects(stats_);
}

void RenderSystem::RenderNow(Camera& camera) {
    if (!gl_) return;
    // The call may come before Render has settled geometry this frame. Camera rigs and culling
    // groups are left as they are.
    for (Renderer* renderer : Renderer::all()) renderer->PrepareFrame();
    Camera* one[] = {&camera};
    gl_->RenderCameras(one, stats_);
}

void RenderSystem::DrawOverlay(const DrawList2D& list) {
    if (drawing()) gl_->DrawOverlay(list, stats_);
}

void RenderSystem::EndFrame() {
    if (gl_ && !drawing()) return;  // a skipped frame has nothing to read back or show
    if (!screenshotPath_.empty()) {
        if (!gl_) {
            Log::Error("Screenshot ", screenshotPath_, " not written: a headless run draws nothing");
        } else {
            int width = 0, height = 0;
            if (gl_->ReadScreen(screenshotPixels_, width, height) && WritePng(screenshotPath_, width, height, screenshotPixels_))
                Log::Info("Screenshot written to ", screenshotPath_);
        }
        screenshotPath_.clear();
    }
    if (!gl_) return;
    // Frame pacing to the target frame rate is the frame loop's (the app's), not ours.
    gl_->Present();
}

// A second request before the frame ends replaces the first.
void RenderSystem::RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }

bool RenderSystem::ReadScreenPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    return gl_ && gl_->ReadScreen(rgba, width, height);
}

bool RenderSystem::ReadTexturePixels(Texture& target) { return gl_ && gl_->ReadTexture(target); }

} // namespace eng
