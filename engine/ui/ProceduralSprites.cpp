/*
 * Builds icon and panel sprites from formulas instead of image files. CreateProceduralSprite picks
 * a shape by name, and Draw samples its signed distance at each pixel centre, turns that into
 * alpha and wraps the texture in a Sprite. Shapes combine by arithmetic on distances: min joins
 * two, Subtract cuts one out of another, and subtracting a constant grows a shape and rounds its
 * outer corners. Each successful call makes a new texture and sprite; nothing is cached here.
 */
#include "engine/ui/ProceduralSprites.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace eng {
namespace {

// Shapes are signed distance functions over the square -1..1 (y up), negative inside.
using Shape = std::function<float(Vector2)>;

float Circle(Vector2 p, Vector2 c, float r) { return (p - c).magnitude() - r; }

// Measures to a box smaller by the radius, then grows it back, so half is the full half-size
// including the rounding. The first term is the distance outside the inner box, the second the
// negative depth inside it.
float Box(Vector2 p, Vector2 c, Vector2 half, float radius) {
    const Vector2 q{std::abs(p.x - c.x) - half.x + radius, std::abs(p.y - c.y) - half.y + radius};
    const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.magnitude() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Segment(Vector2 p, Vector2 a, Vector2 b, float thickness) {
    const Vector2 pa = p - a, ba = b - a;
    // h is the nearest point's place along the segment; clamping it gives round ends. The two ends
    // must differ, or this divides zero by zero.
    const float h = Mathf::Clamp01(Vector2::Dot(pa, ba) / Vector2::Dot(ba, ba));
    return (pa - ba * h).magnitude() - thickness;
}

float Polyline(Vector2 p, std::initializer_list<Vector2> points, float thickness) {
    float d = 1e9f;
    // Adjacent segments share an end, so their round caps fill the joint. The list needs at least
    // one point.
    for (auto it = points.begin(); it + 1 != points.end(); ++it) d = std::min(d, Segment(p, *it, *(it + 1), thickness));
    return d;
}

// Exact distance to a simple polygon, convex or not.
float Polygon(Vector2 p, const std::vector<Vector2>& v) {
    // Distances stay squared until the single root at the end.
    float d = Vector2::Dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vector2 e = v[j] - v[i], w = p - v[i];
        const Vector2 b = w - e * Mathf::Clamp01(Vector2::Dot(w, e) / Vector2::Dot(e, e));
        d = std::min(d, Vector2::Dot(b, b));
        // Counts crossings of a horizontal line through p on one side of it. Each crossing flips
        // the sign, so an odd number leaves it negative, meaning inside, whichever way the points
        // wind.
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

float Subtract(float shape, float hole) { return std::max(shape, -hole); }

std::vector<Vector2> StarPoints() {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        // Starts at the top and steps 36 degrees, alternating tips and notches; the 0.05 shift
        // puts the top tip at y 0.9.
        const float angle = Mathf::PI / 2 + static_cast<float>(i) * Mathf::PI / 5;
        const float radius = i % 2 == 0 ? 0.95f : 0.4f;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle) - 0.05f});
    }
    return points;
}

float Gear(Vector2 p) {
    constexpr int TEETH = 8;
    const float step = 2 * Mathf::PI / TEETH;
    // Snaps to the nearest of eight directions and rotates the point back by it, so one tooth on
    // the x axis serves for all. A point at 100 degrees snaps to 90 and is tested at 10.
    const float sector = std::round(std::atan2(p.y, p.x) / step) * step;
    const Vector2 r{p.x * std::cos(sector) + p.y * std::sin(sector), -p.x * std::sin(sector) + p.y * std::cos(sector)};
    // The tooth spans x 0.60 to 0.96 and overlaps the 0.64 disc, leaving no gap.
    const float body = std::min(Circle(p, {}, 0.64f), Box(r, {0.78f, 0}, {0.18f, 0.15f}, 0.04f));
    return Subtract(body, Circle(p, {}, 0.27f));
}

float Lock(Vector2 p) {
    const float body = Box(p, {0, -0.32f}, {0.66f, 0.52f}, 0.12f);
    // A ring 0.2 thick, kept only above y 0.2, which is also the body's top edge. The legs run
    // from 0.08 to 0.32, tying the two together.
    const float shackle = std::max(std::abs(Circle(p, {0, 0.28f}, 0.38f)) - 0.1f, -(p.y - 0.2f));
    const float legs = std::min(Box(p, {-0.38f, 0.2f}, {0.1f, 0.12f}, 0), Box(p, {0.38f, 0.2f}, {0.1f, 0.12f}, 0));
    const float keyhole = std::min(Circle(p, {0, -0.22f}, 0.13f), Box(p, {0, -0.44f}, {0.055f, 0.16f}, 0.02f));
    return std::min(Subtract(body, keyhole), std::min(shackle, legs));
}

float Heart(Vector2 p) {
    const float lobes = std::min(Circle(p, {-0.36f, 0.28f}, 0.42f), Circle(p, {0.36f, 0.28f}, 0.42f));
    static const std::vector<Vector2> tip = {{-0.76f, 0.16f}, {0.76f, 0.16f}, {0, -0.82f}};
    // The triangle fills the gap below the two circles; the 0.02 rounds its tip.
    return std::min(lobes, Polygon(p, tip) - 0.02f);
}

std::shared_ptr<Sprite> Draw(std::string_view name, int size, const Shape& shape, float border = 0) {
    std::vector<uint8_t> pixels(static_cast<size_t>(size * size * 4));
    const float pixelsPerUnit = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples the pixel's centre and flips y, since row 0 is the top: with size 64, row 0
            // gives about 0.984.
            const Vector2 p{(static_cast<float>(x) + 0.5f) / pixelsPerUnit - 1, 1 - (static_cast<float>(y) + 0.5f) / pixelsPerUnit};
            // The distance in pixels becomes a one-pixel ramp: 0.5 on the edge, 1 from half a
            // pixel inside, 0 from half a pixel outside.
            const float coverage = Mathf::Clamp01(0.5f - shape(p) * pixelsPerUnit);
            uint8_t* px = &pixels[static_cast<size_t>((y * size + x) * 4)];
            // Transparent pixels are white too, so linear filtering does not darken the edges.
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<uint8_t>(std::lround(coverage * 255));
        }
    auto texture = Texture::Create(size, size, pixels.data(), TextureFilter::Linear);
    const float s = static_cast<float>(size);
    return std::make_shared<Sprite>(std::string(name), std::move(texture), Rect{0, 0, s, s},
                                    Vector4{border, border, border, border});
}

// A box that fills the texture up to half a pixel from its edge, with rounded corners.
Shape RoundedPanel(int size, float radiusPixels) {
    // One pixel in shape units: 2/64 is 0.03125, so a radius of 24 becomes 0.75.
    const float unit = 2.0f / static_cast<float>(size);
    const float half = 1 - 0.5f * unit;
    return [=](Vector2 p) { return Box(p, {}, {half, half}, radiusPixels * unit); };
}

}  // namespace

std::shared_ptr<Sprite> CreateProceduralSprite(std::string_view name) {
    constexpr int ICON = 128;
    // The border must exceed the radius so the curve stays inside the unstretched corners: 28
    // against 24 here, 16 against 12 below.
    if (name == "RoundedRect") return Draw(name, 64, RoundedPanel(64, 24), 28);
    if (name == "RoundedRectSmall") return Draw(name, 64, RoundedPanel(64, 12), 16);
    // Borders of 64 meet in the middle of 128 pixels, so a stretched pill repeats the circle's
    // centre line.
    if (name == "Pill") return Draw(name, ICON, [](Vector2 p) { return p.magnitude() - (1 - 1.0f / ICON); }, 64);
    if (name == "Circle") return Draw(name, ICON, [](Vector2 p) { return p.magnitude() - 0.96f; });
    // The band runs from radius 0.76 to 0.96.
    if (name == "Ring") return Draw(name, ICON, [](Vector2 p) { return std::abs(p.magnitude() - 0.86f) - 0.1f; });
    if (name == "Arrow") {
        // Static, so the points are built once and the lambda can use them without a capture.
        static const std::vector<Vector2> arrow = {{-0.8f, 0.2f}, {0.1f, 0.2f}, {0.1f, 0.58f}, {0.86f, 0},
                                                   {0.1f, -0.58f}, {0.1f, -0.2f}, {-0.8f, -0.2f}};
        return Draw(name, ICON, [](Vector2 p) { return Polygon(p, arrow); });
    }
    if (name == "Play") {
        static const std::vector<Vector2> triangle = {{-0.45f, 0.72f}, {0.78f, 0}, {-0.45f, -0.72f}};
        return Draw(name, ICON, [](Vector2 p) { return Polygon(p, triangle) - 0.06f; });
    }
    if (name == "Pause")
        return Draw(name, ICON, [](Vector2 p) {
            return std::min(Box(p, {-0.36f, 0}, {0.17f, 0.72f}, 0.06f), Box(p, {0.36f, 0}, {0.17f, 0.72f}, 0.06f));
        });
    if (name == "Gear") return Draw(name, ICON, Gear);
    if (name == "Home") {
        static const std::vector<Vector2> house = {{-0.68f, -0.82f}, {-0.68f, 0.1f}, {0, 0.82f}, {0.68f, 0.1f}, {0.68f, -0.82f}};
        // The door reaches y -0.83, just past the wall's base at -0.82, so it opens at the bottom.
        return Draw(name, ICON, [](Vector2 p) { return Subtract(Polygon(p, house), Box(p, {0, -0.55f}, {0.17f, 0.28f}, 0.03f)); });
    }
    if (name == "Star") {
        static const std::vector<Vector2> star = StarPoints();
        return Draw(name, ICON, [](Vector2 p) { return Polygon(p, star) - 0.02f; });
    }
    if (name == "Lock") return Draw(name, ICON, Lock);
    if (name == "Check") return Draw(name, ICON, [](Vector2 p) { return Polyline(p, {{-0.66f, 0}, {-0.2f, -0.46f}, {0.7f, 0.5f}}, 0.13f); });
    if (name == "Close")
        return Draw(name, ICON, [](Vector2 p) {
            return std::min(Segment(p, {-0.6f, -0.6f}, {0.6f, 0.6f}, 0.13f), Segment(p, {-0.6f, 0.6f}, {0.6f, -0.6f}, 0.13f));
        });
    if (name == "Plus")
        return Draw(name, ICON, [](Vector2 p) {
            return std::min(Segment(p, {-0.7f, 0}, {0.7f, 0}, 0.13f), Segment(p, {0, -0.7f}, {0, 0.7f}, 0.13f));
        });
    if (name == "Minus") return Draw(name, ICON, [](Vector2 p) { return Segment(p, {-0.7f, 0}, {0.7f, 0}, 0.13f); });
    if (name == "Heart") return Draw(name, ICON, Heart);
    if (name == "Back") return Draw(name, ICON, [](Vector2 p) { return Polyline(p, {{0.3f, 0.66f}, {-0.36f, 0}, {0.3f, -0.66f}}, 0.14f); });
    return nullptr;
}

}  // namespace eng
