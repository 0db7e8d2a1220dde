#pragma once
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Orvan::Kel::FPS {

// The wheels one track wraps, as circles in the track's own plane.
struct TrackCircle {
    eng::Vector2 center;
    float radius = 0;
};

// A point of the track's inner surface: where it is, which way is outward, how far along the
// loop it lies and which bone (1 + wheel) carries it.
struct PointData {
    eng::Vector3 p;
    eng::Vector3 n;
    float distance = 0;
    int boneIndex = 0;
};

// The straight run leaving circle a for circle b on the outside of a counter-clockwise loop.
struct TrackTangent {
    eng::Vector2 departure;  // on a
    eng::Vector2 arrival;    // on b
};
TrackTangent OuterTangent(const TrackCircle& a, const TrackCircle& b);

// The loop round the circles, listed counter-clockwise: an arc every 10 degrees of bend, the
// departure point of every wheel, and the first point again to close it.
void BuildTrackPoints(std::span<const TrackCircle> circles, std::vector<PointData>& points);

}  // namespace Orvan::Kel::FPS
