/*
 * Answers where a point lies on the map with one inclusive rectangle test, shared by the ground,
 * airspace and water queries.
 */
#include "game/core/PlayArea.h"

#include <algorithm>

namespace {

// The y of min and max holds the world z.
bool Within(eng::Vector3 point, eng::Vector2 min, eng::Vector2 max, float margin) {
    return point.x >= min.x - margin && point.x <= max.x + margin && point.z >= min.y - margin && point.z <= max.y + margin;
}

}  // namespace

bool PlayArea::OverGround(eng::Vector3 point, float margin) const { return Within(point, min, max, margin); }

bool PlayArea::InAirspace(eng::Vector3 point) const {
    return OverGround(point, AIRSPACE_MARGIN) && point.y <= groundTop + FLIGHT_CEILING;
}

// With groundTop 0, a point at height 200 is outside the airspace but not yet lost; above 270 it
// is.
bool PlayArea::Lost(eng::Vector3 point) const {
    return !OverGround(point, AIRSPACE_MARGIN + LOST_MARGIN) || point.y > groundTop + FLIGHT_CEILING + LOST_MARGIN;
}

float PlayArea::Depth(eng::Vector3 point) const {
    float depth = 0;
    for (const Water& water : waters)
        if (Within(point, water.min, water.max, 0)) depth = std::max(depth, water.surface - point.y);
    return depth;
}
