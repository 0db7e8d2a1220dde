#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

class UIDraw;

struct TextStyle {
    float size = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    Color color = Color::white;
    bool outline = false;
    Color outlineColor{0, 0, 0, 0.6f};
    float outlineWidth = 2;
};

// Draws laid-out lines inside `rect` (local units, y up). Glyphs are rasterised at the size
// they take on screen and, when the map is not rotated, placed on whole pixels so they stay sharp.
void DrawTextLines(UIDraw& draw, Font& font, std::string_view text, const std::vector<TextLine>& lines,
                   const TextStyle& style, Rect rect, const Affine2D& map);

}  // namespace eng
