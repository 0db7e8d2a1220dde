/*
 * Turns an image's settings into textured quads or a triangle fan. Populate works out the tint
 * once, then takes one of three paths: nine quads for a sliced sprite, a cropped quad or radial
 * fan for a filled image, and a single quad otherwise. Without a sprite the texture is null and
 * the coordinates span 0..1. Rectangles run y up while texture rows run down, so the paths that
 * cut the sprite up flip v themselves.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDraw.h"

namespace eng {
namespace {

const Rect FULL_UV{0, 0, 1, 1};

// Texture coordinates of a point given in 0..1 of the rectangle (y up).
Vector2 UvAt(Rect uv, Vector2 normalized) {
    // Height 1 maps to uv.y, the sprite's top row, and height 0 to uv.y + uv.height, its bottom.
    return {uv.x + normalized.x * uv.width, uv.y + (1 - normalized.y) * uv.height};
}

}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    if (RectTransform* rt = rectTransform()) rt->SetSize(sprite->nativeSize());
}

void Image::Populate(UIDraw& draw, const Affine2D& map, Rect rect, float alpha) {
    const Color tint = Tinted(alpha);
    if (tint.a <= 0) return;
    // Sliced reads the sprite unchecked, so a sliced image without one must fall through to the
    // plain quad below.
    if (type == ImageType::Sliced && sprite) return Sliced(draw, map, rect, tint);
    if (type == ImageType::Filled) return Filled(draw, map, rect, tint);
    const Texture* texture = sprite ? sprite->texture() : nullptr;
    const Rect uv = sprite ? sprite->uv() : FULL_UV;
    // Fits the sprite inside the rectangle: a square sprite in 200 x 100 is drawn 100 x 100. Both
    // heights are divisors, hence the checks, and the centre is saved first because resizing alone
    // would keep the lower left corner fixed.
    if (preserveAspect && sprite && sprite->rect().height > 0 && rect.height > 0) {
        const float aspect = sprite->rect().width / sprite->rect().height;
        const Vector2 center = rect.center();
        if (rect.width / rect.height > aspect) rect.width = rect.height * aspect;
        else rect.height = rect.width / aspect;
        rect.SetCenter(center);
    }
    draw.Quad(texture, map, rect, uv, tint);
}

void Image::Sliced(UIDraw& draw, const Affine2D& map, Rect rect, Color tint) const {
    const Vector4 border = sprite->border();  // left, bottom, right, top in texture pixels
    // Border pixels to canvas units; the 0.01 floor keeps a zero or negative multiplier from
    // dividing by zero or flipping the corners.
    const float toUnits = 1 / (sprite->pixelsPerUnit() * std::max(pixelsPerUnitMultiplier, 0.01f));
    float left = border.x * toUnits, bottom = border.y * toUnits, right = border.z * toUnits, top = border.w * toUnits;
    // Corners shrink together, keeping their shape, when the rectangle is smaller than they are.
    const float fit = std::min({1.0f, left + right > 0 ? rect.width / (left + right) : 1.0f,
                                bottom + top > 0 ? rect.height / (bottom + top) : 1.0f});
    // Borders of 30 and 30 in a width of 40 give a fit of 2/3: each becomes 20 and the middle
    // column has no width.
    left *= fit;
    right *= fit;
    bottom *= fit;
    top *= fit;
    const Rect uv = sprite->uv();
    const Texture* texture = sprite->texture();
    const float texW = static_cast<float>(texture ? texture->width() : 1);
    const float texH = static_cast<float>(texture ? texture->height() : 1);
    const std::array<float, 4> xs = {rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
    const std::array<float, 4> ys = {rect.yMin(), rect.yMin() + bottom, rect.yMax() - top, rect.yMax()};
    // Uses the unshrunk border, so a corner drawn smaller still shows its whole piece of the
    // sprite.
    const std::array<float, 4> us = {uv.xMin(), uv.xMin() + border.x / texW, uv.xMax() - border.z / texW, uv.xMax()};
    // v grows downwards: the rectangle's bottom is the sprite's last row.
    const std::array<float, 4> vs = {uv.yMax(), uv.yMax() - border.y / texH, uv.yMin() + border.w / texH, uv.yMin()};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const Rect local = Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]);
            // vs descends as the row rises, so vs[row + 1] is the smaller value and goes in as the
            // minimum.
            const Rect cell = Rect::MinMaxRect(us[column], vs[row + 1], us[column + 1], vs[row]);
            draw.Quad(texture, map, local, cell, tint);
        }
}

void Image::Filled(UIDraw& draw, const Affine2D& map, Rect rect, Color tint) const {
    const float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Radial360) return Radial(draw, map, rect, tint);
    const Rect uv = sprite ? sprite->uv() : FULL_UV;
    Rect shown = rect;
    Rect shownUv = uv;
    // The rectangle and its texture coordinates shrink by the same share, so the sprite is
    // cropped, not squeezed. At 0.25 from the right, a width of 200 shows its last 50 units with
    // the sprite's last quarter.
    if (fillMethod == FillMethod::Horizontal) {
        shown.width = rect.width * amount;
        shownUv.width = uv.width * amount;
        if (fillOrigin == 1) {
            shown.x = rect.xMax() - shown.width;
            shownUv.x = uv.xMax() - shownUv.width;
        }
    } else {
        shown.height = rect.height * amount;
        shownUv.height = uv.height * amount;
        if (fillOrigin == 1) shown.y = rect.yMax() - shown.height;   // from the top: v starts at the top row
        else shownUv.y = uv.yMax() - shownUv.height;                 // from the bottom: the last rows
    }
    draw.Quad(sprite ? sprite->texture() : nullptr, map, shown, shownUv, tint);
}

// A fan from the centre, swept in the rectangle's 0..1 square so the corners sit at 45 degrees
// whatever its aspect.
void Image::Radial(UIDraw& draw, const Affine2D& map, Rect rect, Color tint) const {
    // Degrees counter-clockwise from the right, indexed by fillOrigin; the clamp below keeps other
    // values inside the table.
    constexpr float ORIGIN_ANGLES[4] = {-90, 0, 90, 180};
    const float direction = fillClockwise ? -1.0f : 1.0f;
    float angle = ORIGIN_ANGLES[std::clamp(fillOrigin, 0, 3)];
    float remaining = Mathf::Clamp01(fillAmount) * 360;

    // A full turn from an edge's middle uses seven points: the centre, the start, four corners and
    // the start again.
    std::array<Vector2, 8> square{};  // -1..1 coordinates: centre, then the rim
    size_t count = 0;
    auto rim = [&](float degrees) {
        const float r = degrees * Mathf::Deg2Rad;
        const Vector2 d{std::cos(r), std::sin(r)};
        // Dividing by the larger component pushes the circle's point out to the square: 45 degrees
        // lands on (1, 1).
        square[count++] = d / std::max(std::abs(d.x), std::abs(d.y));
    };
    square[count++] = Vector2::zero;
    rim(angle);
    // A quarter clockwise from the bottom goes from -90 to the corner at -135, then spends the
    // last 45 degrees reaching -180. The 1e-3 nudge stops a sweep already on a corner from
    // choosing it again with a step of zero.
    while (remaining > 1e-4f && count < square.size()) {
        // The next corner in the sweep direction, strictly past the current angle.
        const float corner = direction < 0 ? std::floor((angle - 45 - 1e-3f) / 90) * 90 + 45
                                           : std::ceil((angle - 45 + 1e-3f) / 90) * 90 + 45;
        const float step = std::min(remaining, std::abs(corner - angle));
        angle += direction * step;
        remaining -= step;
        rim(angle);
    }

    const Rect uv = sprite ? sprite->uv() : FULL_UV;
    std::array<Vector2, 8> local{}, uvs{};
    for (size_t i = 0; i < count; ++i) {
        const Vector2 normalized = (square[i] + Vector2::one) * 0.5f;
        local[i] = rect.NormalizedToPoint(normalized);
        uvs[i] = UvAt(uv, normalized);
    }
    std::array<uint16_t, 18> indices{};
    size_t indexCount = 0;
    // Point 0 is the centre, and each triangle joins it to two neighbouring rim points.
    for (uint16_t i = 1; static_cast<size_t>(i) + 1 < count; ++i) {
        indices[indexCount++] = 0;
        indices[indexCount++] = i;
        indices[indexCount++] = static_cast<uint16_t>(i + 1);
    }
    draw.Triangles(sprite ? sprite->texture() : nullptr, map, std::span<const Vector2>(local.data(), count),
                   std::span<const Vector2>(uvs.data(), count), std::span<const uint16_t>(indices.data(), indexCount), tint);
}

}  // namespace eng
