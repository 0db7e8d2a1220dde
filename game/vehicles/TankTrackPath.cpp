/*
 * Computes the closed line a belt follows round a set of wheels. BuildTrackPoints visits the
 * circles in order, asks OuterTangent where the belt arrives from the previous wheel and departs
 * for the next, and fills the bend between with arc points. A last pass accumulates distances,
 * once the points are all in place.
 */
#include "game/vehicles/TankTrackPath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Orvan::Kel::FPS {

namespace {

constexpr float ARC_STEP = 10;  // degrees of bend per arc point
constexpr float TINY = 1e-5f;

eng::Vector2 Rotate(eng::Vector2 v, float degrees) {
    const float r = degrees * eng::Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

float AngleOf(eng::Vector2 v) { return std::atan2(v.y, v.x) * eng::Mathf::Rad2Deg; }

PointData Point(eng::Vector2 p, eng::Vector2 n, int bone) { return {{p.x, p.y, 0}, {n.x, n.y, 0}, 0, bone}; }

}  // namespace

// Works in a frame turned by psi, where the run lies flat below a's centre with length c. With a
// at the origin, radius 4, and b at (5, 0), radius 1: c is 4, psi about 36.9 degrees, departure
// (2.4, -3.2) and arrival (5.6, -0.8), which is 1 from b's centre.
TrackTangent OuterTangent(const TrackCircle& a, const TrackCircle& b) {
    const eng::Vector2 d = b.center - a.center;
    const float D = d.magnitude();
    const float dr = a.radius - b.radius;
    // Wheels that overlap, or one inside the other, have no outer tangent: the run shrinks to the
    // point where it would leave rather than turning into NaN.
    const float c = std::sqrt(std::max(0.0f, D * D - dr * dr));
    const float phi = D > TINY ? std::acos(std::clamp(c / D, -1.0f, 1.0f)) * eng::Mathf::Rad2Deg : 0.0f;
    const float psi = AngleOf(d) + (a.radius >= b.radius ? phi : -phi);
    return {a.center + Rotate({0, -a.radius}, psi), a.center + Rotate({c, -a.radius}, psi)};
}

void BuildTrackPoints(std::span<const TrackCircle> circles, std::vector<PointData>& points) {
    points.clear();
    const size_t count = circles.size();
    if (count == 0) return;
    for (size_t k = 0; k < count; ++k) {
        const TrackCircle& wheel = circles[k];
        const eng::Vector2 arrival = OuterTangent(circles[(k + count - 1) % count], wheel).arrival;
        const eng::Vector2 departure = OuterTangent(wheel, circles[(k + 1) % count]).departure;
        const int bone = static_cast<int>(k) + 1;
        const float alpha = AngleOf(arrival - wheel.center);
        const float sweep = eng::Mathf::DeltaAngle(alpha, AngleOf(departure - wheel.center));
        // Rounded down, then the sweep is shared evenly: 95 degrees gives 9 steps of about 10.6. A
        // bend under 10 degrees, or a negative one, gets no arc points, only the departure.
        const int arcs = static_cast<int>(sweep / ARC_STEP);
        // Starts on the arrival point and stops one step short of the departure, which is added
        // below, so neither is doubled.
        for (int i = 0; i < arcs; ++i) {
            const eng::Vector2 n = Rotate({1, 0}, alpha + sweep / static_cast<float>(arcs) * static_cast<float>(i));
            points.push_back(Point(wheel.center + n * wheel.radius, n, bone));
        }
        const eng::Vector2 out = departure - wheel.center;
        const float length = out.magnitude();
        points.push_back(Point(departure, length > TINY ? out / length : eng::Vector2{}, bone));
    }
    const PointData first = points.front();
    // The closing copy gets the full loop length as its distance, so the texture runs on to the
    // end instead of jumping back to 0.
    points.push_back(first);
    for (size_t j = 1; j < points.size(); ++j)
        points[j].distance = points[j - 1].distance + (points[j].p - points[j - 1].p).magnitude();
}

}  // namespace Orvan::Kel::FPS
