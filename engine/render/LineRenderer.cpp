/*
 * Keeps a list of points and, for each camera, rebuilds a ribbon mesh from their world positions
 * and submits it as one draw item. WorldPoint settles the coordinate space for both bounds and
 * drawing, so the two agree.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace eng {

std::shared_ptr<Material> DefaultStripMaterial() {
    // Built on first use and shared by all callers, so changing it changes every strip that uses
    // it.
    static const auto material = Material::Create(ShaderKind::UnlitTransparent);
    return material;
}

LineRenderer::LineRenderer() {
    SetSharedMaterial(DefaultStripMaterial());
    castShadows = false;
}

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)] : Vector3::zero;
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    positions_.assign(positions.begin(), positions.end());
}

Vector3 LineRenderer::WorldPoint(std::size_t i) const {
    return useWorldSpace ? positions_[i] : transform().TransformPoint(positions_[i]);
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return {transform().position(), Vector3::zero};
    Bounds box(WorldPoint(0), Vector3::zero);
    // A loop's closing segment joins two points already in the box, so it needs no extra step.
    for (std::size_t i = 1; i < positions_.size(); ++i) box.Encapsulate(WorldPoint(i));
    box.Expand(Mathf::Max(startWidth, endWidth) * widthMultiplier);
    return box;
}

void LineRenderer::CollectDraws(const Camera& camera, std::vector<DrawItem>& out) {
    if (positions_.size() < 2 || !MaterialFor(0)) return;
    world_.clear();
    for (std::size_t i = 0; i < positions_.size(); ++i) world_.push_back(WorldPoint(i));
    if (loop) world_.push_back(world_.front());
    ribbon_.Build(
        world_, camera.transform().position(),
        [this](float t) { return Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier; },
        [this](float t) { return Color::Lerp(startColor, endColor, t); });
    // The matrix is identity because the ribbon is already in world space. The item points at this
    // renderer's own mesh, which the next CollectDraws rebuilds, so use it before then.
    out.push_back({&ribbon_.mesh, 0, MaterialFor(0), Matrix4x4::identity, Overrides(), castShadows});
}

} // namespace eng
