#pragma once
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextDrawing.h"

namespace eng {

// A label in DejaVu Sans (or Sans Bold), sized in canvas units, aligned in its rectangle and
// wrapped at its width. Unlike images, text is no ray-cast target by default: labels on top of
// buttons and touch areas should not swallow touches.
class Text final : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 36;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;           // false: lines only break at newlines and may overflow
    float lineSpacing = 1;
    bool outline = false;
    Color outlineColor{0, 0, 0, 0.6f};
    float outlineWidth = 2;     // canvas units

    Font* font() const { return Font::Default(bold); }
    // Size of the text on one line per newline, and its height when wrapped at the current width.
    float preferredWidth() const;
    float preferredHeight() const;
    // The lines as laid out in the current rectangle.
    const std::vector<TextLine>& lines();

    void Populate(UIDraw& draw, const Affine2D& localToScreen, Rect rect, float alpha) override;

private:
    void Relayout(float width);

    std::vector<TextLine> lines_;
    std::string laidOutText_;
    float laidOutSize_ = -1, laidOutWidth_ = -1;
    bool laidOutBold_ = false, laidOutWrap_ = false;
};

}  // namespace eng
