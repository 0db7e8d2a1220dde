#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"

namespace eng {

class Camera;
class CullingGroup;
class DrawList2D;
class Texture;
class GlRenderer;

struct RenderOptions {
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::string title = "Kel Sandbox";
    // Windowed, draw only the frames a screenshot is taken of: a test that looks at a few frames
    // pays for those alone, while the game, the UI and the ads run as in a window.
    bool drawOnlyScreenshots = false;
};

// Draw counters of the last rendered frame, for benchmarks and tests.
struct RenderStats {
    int drawCalls = 0;
    int instancedBatches = 0;
    int triangles = 0;
    // Time spent gathering, culling, sorting and batching on the CPU (GL calls excluded).
    double cpuMilliseconds = 0.0;
};

// The renderer's place in the frame loop. Windowed it owns the SDL window and the GLES 3.0
// context; headless it draws nothing but still drives virtual cameras, particles, trails and
// visibility queries so the game behaves the same.
//
// AfterUpdate: particles advance. Render (after every LateUpdate): the virtual-camera rig
// settles, trails and skinned meshes take up their transforms' poses, visibility queries update,
// then cameras draw (render-texture cameras first, then by depth) with the vignette on top.
// DrawOverlay adds 2D on top right away. EndFrame: a pending screenshot is read back and the
// frame is presented.
class RenderSystem final : public EngineSystem {
public:
    // Raised each frame once the camera rig has settled, before anything is culled or drawn:
    // what stands to a camera (a second camera that mirrors it) takes its pose from here.
    static inline Event<> onCamerasPlaced;
    // Raised just before, once the rig has posed the cameras: what must still move a camera (a
    // chase view seen through a portal its target has crossed) does it here.
    static inline Event<> onCamerasPosed;

    // Windowed start without a display throws std::runtime_error naming --headless.
    explicit RenderSystem(RenderOptions options = {});
    ~RenderSystem() override;

    bool headless() const { return gl_ == nullptr; }

    void AfterUpdate() override;
    void Render() override;
    void EndFrame() override;

    // Draws a screen-space list over everything drawn so far this frame.
    void DrawOverlay(const DrawList2D& list);

    // Draws one camera right away into its target texture (or the screen), enabled or not:
    // how icons are rendered from the objects themselves. Does nothing headless.
    void RenderNow(Camera& camera);

    // Writes a PNG of this frame when it ends. Headless there is no image: an error is logged.
    void RequestScreenshot(std::string path);
    bool screenshotPending() const { return !screenshotPath_.empty(); }
    // Reads the frame drawn so far (rows from the top). False headless.
    bool ReadScreenPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);
    // Copies a render target's GPU contents into its pixels(). False headless.
    bool ReadTexturePixels(Texture& target);

    const RenderStats& stats() const { return stats_; }

private:
    // Whether this frame is drawn at all (windowed, and not skipped for want of a screenshot).
    bool drawing() const { return gl_ && (!drawOnlyScreenshots_ || !screenshotPath_.empty()); }

    std::unique_ptr<GlRenderer> gl_;
    bool drawOnlyScreenshots_ = false;
    std::string screenshotPath_;
    std::vector<std::uint8_t> screenshotPixels_;
    std::vector<Camera*> cameras_;
    std::vector<CullingGroup*> cullingGroups_;
    RenderStats stats_;
};

} // namespace eng
