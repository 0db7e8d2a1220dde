/*
 * Converts widget geometry from local units to the draw list's coordinates. Each point goes
 * through the widget's map and then ToList, which flips y: on a screen 1080 high, y = 1000 becomes
 * 80.
 */
#include "engine/ui/UIDraw.h"

#include <array>

namespace eng {

void UIDraw::Quad(const Texture* texture, const Affine2D& map, Rect local, Rect uv, Color color) {
    if (local.width <= 0 || local.height <= 0 || color.a <= 0) return;
    // Corners are mapped one by one so rotation survives. The local top is yMax but the texture's
    // top is uv.yMin, hence the opposite pairing below.
    const Vector2 topLeft = ToList(map.Apply({local.xMin(), local.yMax()}));
    const Vector2 topRight = ToList(map.Apply(local.max()));
    const Vector2 bottomRight = ToList(map.Apply({local.xMax(), local.yMin()}));
    const Vector2 bottomLeft = ToList(map.Apply(local.min()));
    list_.AddQuad(texture, topLeft, topRight, bottomRight, bottomLeft, {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()},
                  {uv.xMax(), uv.yMax()}, {uv.xMin(), uv.yMax()}, color);
}

void UIDraw::Triangles(const Texture* texture, const Affine2D& map, std::span<const Vector2> local,
                       std::span<const Vector2> uv, std::span<const uint16_t> indices, Color color) {
    constexpr size_t MAX_VERTICES = 16;
    // The vertices live in a fixed stack array, so a larger shape is dropped whole rather than cut
    // short.
    if (local.size() > MAX_VERTICES || uv.size() < local.size() || color.a <= 0) return;
    std::array<Vertex2D, MAX_VERTICES> vertices;
    const uint32_t rgba = DrawList2D::PackColor(color);
    for (size_t i = 0; i < local.size(); ++i) {
        const Vector2 p = ToList(map.Apply(local[i]));
        vertices[i] = {p.x, p.y, uv[i].x, uv[i].y, rgba};
    }
    // The span stops at the points filled in above; the rest of the array is uninitialised.
    list_.AddTriangles(texture, std::span<const Vertex2D>(vertices.data(), local.size()), indices);
}

}  // namespace eng
