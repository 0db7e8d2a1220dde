#pragma once
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

struct GUIStyle {
    float fontSize = 16;  // pixels
    bool bold = false;
    bool wordWrap = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color color = Color::white;
};

// Immediate-mode text for the OnGUI pass, drawn over everything else at once. As in every
// immediate-mode GUI, rectangles are screen pixels from the top-left corner, y down.
// Headless nothing is drawn.
class GUI {
public:
    static void Label(Rect position, std::string_view text, const GUIStyle& style = {});
};

}  // namespace eng
