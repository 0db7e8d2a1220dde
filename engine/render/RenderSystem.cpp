#include "engine/render/RenderSystem.h"

#include "engine/render/DrawList2D.h"

namespace eng {

class GlRenderer {};

RenderSystem::RenderSystem(RenderOptions) {}
RenderSystem::~RenderSystem() = default;
void RenderSystem::AfterUpdate() {}
void RenderSystem::Render() {}
void RenderSystem::EndFrame() {}
void RenderSystem::DrawOverlay(const DrawList2D&) {}
void RenderSystem::RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
bool RenderSystem::ReadScreenPixels(std::vector<std::uint8_t>&, int&, int&) { return false; }
bool RenderSystem::ReadTexturePixels(Texture&) { return false; }

} // namespace eng
