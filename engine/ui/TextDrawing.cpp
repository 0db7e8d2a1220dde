/*
 * Places already laid-out lines in a rectangle and emits one textured quad per visible glyph.
 * DrawTextLines runs DrawPass once for the text, after eight shifted passes when there is an
 * outline, so the text lands on top. Positions advance in local units while glyphs are fetched at
 * their on-screen pixel size, and DrawPass converts between the two.
 */
#include "engine/ui/TextDrawing.h"

#include <cmath>

#include "engine/ui/UIDraw.h"

namespace eng {
namespace {

// Relies on the enum's order: MiddleRight is 5, so column 2 and row 1.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

void DrawPass(UIDraw& draw, Font& font, std::string_view text, const std::vector<TextLine>& lines, const TextStyle& style,
              Rect rect, const Affine2D& map, Vector2 pixelOffset, Color color) {
    const float pixelsPerUnit = map.uniformScale();
    if (pixelsPerUnit <= 0) return;
    const int pixelSize = static_cast<int>(std::lround(style.size * pixelsPerUnit));
    const float unitsPerPixel = 1 / pixelsPerUnit;
    // Size 36 at scale 0.7 is 25.2 pixels, rasterised at 25, so this is about 0.992. Dividing by
    // it below restores the exact size.
    const float glyphScale = static_cast<float>(pixelSize) / (style.size * pixelsPerUnit);  // rounding of the size
    const float lineHeight = font.lineHeight(style.size) * style.lineSpacing;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Local y points up, so the block hangs down from top. Two lines of 40 centred on y = 0 start
    // at 40.
    const float top = Row(style.alignment) == 0   ? rect.yMax()
                      : Row(style.alignment) == 1 ? rect.center().y + blockHeight * 0.5f
                                                  : rect.yMin() + blockHeight;
    const bool snap = map.axisAligned();
    const Affine2D identity;
    // Extra line spacing is split evenly above and below: a 40 unit line spaced to 60 moves down
    // by 10.
    float baseline = top - font.ascent(style.size) - (lineHeight - font.lineHeight(style.size)) * 0.5f;
    for (const TextLine& line : lines) {
        const float x = Column(style.alignment) == 0   ? rect.xMin()
                        : Column(style.alignment) == 1 ? rect.center().x - line.width * 0.5f
                                                       : rect.xMax() - line.width;
        float pen = x;
        uint32_t previous = 0;
        size_t i = line.begin;
        while (i < line.end) {
            const uint32_t cp = Font::NextCodepoint(text, i);
            pen += font.Kerning(previous, cp, style.size);
            previous = cp;
            const Font::Glyph& glyph = font.GetGlyph(cp, pixelSize);
            // Glyphs without width, such as spaces, draw nothing but still advance the pen.
            if (glyph.size.x > 0) {
                if (snap) {
                    // Whole screen pixels: the atlas texels land exactly on the screen's.
                    Vector2 origin = map.Apply({pen, baseline}) + pixelOffset;
                    // Only the drawn origin is rounded; pen keeps its fraction, so rounding errors
                    // do not add up along the line.
                    origin = {std::round(origin.x), std::round(origin.y)};
                    const Rect quad{origin.x + glyph.offset.x, origin.y - glyph.offset.y - glyph.size.y, glyph.size.x,
                                    glyph.size.y};
                    draw.Quad(font.atlas(), identity, quad, glyph.uv, color);
                } else {
                    const Vector2 offset = pixelOffset * unitsPerPixel;
                    // Local units per glyph pixel, which comes to style.size / pixelSize: 36 / 25
                    // = 1.44 in the example above.
                    const float k = unitsPerPixel / glyphScale;
                    const Rect quad{pen + offset.x + glyph.offset.x * k, baseline + offset.y - (glyph.offset.y + glyph.size.y) * k,
                                    glyph.size.x * k, glyph.size.y * k};
                    draw.Quad(font.atlas(), map, quad, glyph.uv, color);
                }
            }
            pen += font.Advance(cp, style.size);
        }
        baseline -= lineHeight;
    }
}

}  // namespace

void DrawTextLines(UIDraw& draw, Font& font, std::string_view text, const std::vector<TextLine>& lines,
                   const TextStyle& style, Rect rect, const Affine2D& map) {
    // Fully transparent text also drops its outline.
    if (style.color.a <= 0 || lines.empty()) return;
    if (style.outline && style.outlineColor.a > 0) {
        // Eight shifted copies under the text read as an outline at these sizes.
        const float w = style.outlineWidth * map.uniformScale();
        // The diagonal copies move by w / √2 on each axis, so all eight lie w pixels away.
        const float d = w * 0.7071f;
        const Vector2 offsets[8] = {{w, 0}, {-w, 0}, {0, w}, {0, -w}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
        for (const Vector2& o : offsets) DrawPass(draw, font, text, lines, style, rect, map, o, style.outlineColor);
    }
    DrawPass(draw, font, text, lines, style, rect, map, Vector2::zero, style.color);
}

}  // namespace eng
