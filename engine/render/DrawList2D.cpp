/*
 * Gathers quads and triangles into shared vertex and index arrays, with commands marking the index
 * ranges that share a texture and clip. Geometry calls first get the open command from CommandFor,
 * then append indices and raise its count, so each range stays contiguous. PushClip and PopClip
 * keep a stack whose top applies to geometry added afterwards.
 */
#include "engine/render/DrawList2D.h"

#include <algorithm>

namespace eng {

void DrawList2D::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    // Dropping the clips too keeps an unpopped PushClip from reaching into the next fill.
    clips_.clear();
}

std::uint32_t DrawList2D::PackColor(Color color) {
    const Color32 c = color;
    return std::uint32_t(c.r) | std::uint32_t(c.g) << 8 | std::uint32_t(c.b) << 16 | std::uint32_t(c.a) << 24;
}

DrawCommand2D& DrawList2D::CommandFor(const Texture* texture) {
    const bool clipped = !clips_.empty();
    const Rect clip = clipped ? clips_.back() : Rect{};
    if (!commands_.empty()) {
        DrawCommand2D& last = commands_.back();
        // Only the last command can grow, since the indices of earlier ones are already followed
        // by others; this also keeps the draw order.
        if (last.texture == texture && last.clipped == clipped && (!clipped || last.clip == clip)) return last;
    }
    commands_.push_back({texture, static_cast<std::uint32_t>(indices_.size()), 0, clip, clipped});
    return commands_.back();
}

void DrawList2D::AddQuad(const Texture* texture, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, Vector2 uv0,
                         Vector2 uv1, Vector2 uv2, Vector2 uv3, Color color) {
    // Must come before the indices are appended, because a new command records the current index
    // count as its start.
    DrawCommand2D& command = CommandFor(texture);
    const std::uint32_t base = static_cast<std::uint32_t>(vertices_.size());
    const std::uint32_t rgba = PackColor(color);
    vertices_.push_back({p0.x, p0.y, uv0.x, uv0.y, rgba});
    vertices_.push_back({p1.x, p1.y, uv1.x, uv1.y, rgba});
    vertices_.push_back({p2.x, p2.y, uv2.x, uv2.y, rgba});
    vertices_.push_back({p3.x, p3.y, uv3.x, uv3.y, rgba});
    // Two triangles sharing the p0-p2 diagonal; with 8 vertices already stored the indices are 8,
    // 9, 10, 8, 10, 11.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
    command.indexCount += 6;
}

void DrawList2D::AddRect(const Texture* texture, Rect pixels, Rect uv, Color color) {
    AddQuad(texture, {pixels.xMin(), pixels.yMin()}, {pixels.xMax(), pixels.yMin()}, {pixels.xMax(), pixels.yMax()},
            {pixels.xMin(), pixels.yMax()}, {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()},
            {uv.xMin(), uv.yMax()}, color);
}

void DrawList2D::AddTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                              std::span<const std::uint16_t> indices) {
    if (vertices.empty() || indices.empty()) return;
    DrawCommand2D& command = CommandFor(texture);
    // Taken before the insert, this shifts the 0-based indices: with 100 vertices stored, index 2
    // becomes 102.
    const std::uint32_t base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // A triangle reaching past the given vertices would read another widget's geometry: drop it.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size())
            continue;
        for (std::size_t k = 0; k < 3; ++k) indices_.push_back(base + indices[i + k]);
        command.indexCount += 3;
    }
}

void DrawList2D::PushClip(Rect pixels) {
    Rect clip = pixels.Positive();
    if (!clips_.empty()) {
        const Rect& outer = clips_.back();
        const float xMin = std::max(clip.xMin(), outer.xMin());
        const float yMin = std::max(clip.yMin(), outer.yMin());
        // The outer max gives clips that don't overlap zero width instead of a negative one:
        // 150..200 inside 0..100 becomes 150..150.
        const float xMax = std::max(xMin, std::min(clip.xMax(), outer.xMax()));
        const float yMax = std::max(yMin, std::min(clip.yMax(), outer.yMax()));
        clip = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
    }
    clips_.push_back(clip);
}

void DrawList2D::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

} // namespace eng
