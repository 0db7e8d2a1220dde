/*
 * Records where an object has been and draws the path as a ribbon facing the camera. PrepareFrame
 * keeps points_ ordered from oldest to newest, and CollectDraws rebuilds the ribbon from it for
 * the given camera.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace eng {

TrailRenderer::TrailRenderer() {
    SetSharedMaterial(DefaultStripMaterial());
    castShadows = false;
}

Vector3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points_[static_cast<std::size_t>(index)].position : Vector3::zero;
}

void TrailRenderer::PrepareFrame() {
    const float now = Time::time();
    // Points are in order of birth, so the first one still young enough ends the expired run.
    const auto expired = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.born < time; });
    points_.erase(points_.begin(), expired);
    if (!emitting) return;
    const Vector3 here = transform().position();
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

Bounds TrailRenderer::bounds() const {
    if (points_.empty()) return {transform().position(), Vector3::zero};
    Bounds box(points_.front().position, Vector3::zero);
    for (const Point& p : points_) box.Encapsulate(p.position);
    // Points lie on the ribbon's centre line, so the box grows by the larger width.
    box.Expand(Mathf::Max(startWidth, endWidth));
    return box;
}

void TrailRenderer::CollectDraws(const Camera& camera, std::vector<DrawItem>& out) {
    if (points_.size() < 2 || !MaterialFor(0)) return;
    scratch_.clear();
    for (const Point& p : points_) scratch_.push_back(p.position);
    // The ribbon runs oldest to newest; the trail's "start" is the newest end.
    ribbon_.Build(
        scratch_, camera.transform().position(), [this](float t) { return Mathf::Lerp(endWidth, startWidth, t); },
        [this](float t) { return Color::Lerp(endColor, startColor, t); });
    // The item points into ribbon_, which the next call rebuilds, so it must be drawn before then.
    out.push_back({&ribbon_.mesh, 0, MaterialFor(0), Matrix4x4::identity, Overrides(), castShadows});
}

} // namespace eng
