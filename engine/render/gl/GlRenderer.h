#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"

namespace eng {

class Camera;
class DrawList2D;
class Texture;

// The SDL window, the GLES 3.0 context and every GL call. Only RenderSystem sees it.
class GlRenderer {
public:
    // Throws std::runtime_error when no window or ES 3.0 context can be had.
    explicit GlRenderer(const RenderOptions& options);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void BeginFrame(RenderStats& stats);
    void RenderCameras(std::span<Camera* const> cameras, RenderStats& stats);
    void DrawPostEffects(RenderStats& stats);
    void DrawOverlay(const DrawList2D& list, RenderStats& stats);
    bool ReadScreen(std::vector<std::uint8_t>& rgba, int& width, int& height);
    bool ReadTexture(Texture& target);
    void Present();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace eng
