#pragma once
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Affine2D.h"

namespace eng {

class Texture;

// Widgets draw in their local units; this maps them through their screen transform into the
// renderer's 2D list (whose pixels start top-left, y down).
class UIDraw {
public:
    UIDraw(DrawList2D& list, float screenHeight) : list_(list), screenHeight_(screenHeight) {}

    // `uv` as in DrawList2D: x, y at the top-left corner of the area.
    void Quad(const Texture* texture, const Affine2D& map, Rect local, Rect uv, Color color);
    // A fan or any triangles: local points with their texture coordinates.
    void Triangles(const Texture* texture, const Affine2D& map, std::span<const Vector2> local,
                   std::span<const Vector2> uv, std::span<const uint16_t> indices, Color color);

    DrawList2D& list() { return list_; }

private:
    Vector2 ToList(Vector2 screen) const { return {screen.x, screenHeight_ - screen.y}; }

    DrawList2D& list_;
    float screenHeight_;
};

}  // namespace eng
