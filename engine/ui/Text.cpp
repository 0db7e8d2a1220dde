#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace eng {

float Text::preferredWidth() const {
    Font* f = font();
    return f ? f->Measure(text, fontSize).x : 0;
}

float Text::preferredHeight() const {
    Font* f = font();
    if (!f) return 0;
    const RectTransform* rt = rectTransform();
    return f->Measure(text, fontSize, wrap && rt ? rt->size().x + 0.01f : 0).y * lineSpacing;
}

const std::vector<TextLine>& Text::lines() {
    const RectTransform* rt = rectTransform();
    Relayout(rt ? rt->size().x : 0);
    return lines_;
}

// Layout is redone only when something it depends on changed, so a static label costs nothing.
void Text::Relayout(float width) {
    Font* f = font();
    if (!f) {
        lines_.clear();
        return;
    }
    // A hair of slack so a line measured to fit exactly is not wrapped by rounding.
    const float wrapWidth = wrap ? width + 0.01f : 0;
    if (laidOutText_ == text && laidOutSize_ == fontSize && laidOutWidth_ == wrapWidth && laidOutBold_ == bold &&
        laidOutWrap_ == wrap)
        return;
    f->Layout(text, fontSize, wrapWidth, lines_);
    laidOutText_ = text;
    laidOutSize_ = fontSize;
    laidOutWidth_ = wrapWidth;
    laidOutBold_ = bold;
    laidOutWrap_ = wrap;
}

void Text::Populate(UIDraw& draw, const Affine2D& map, Rect rect, float alpha) {
    Font* f = font();
    if (!f || text.empty()) return;
    Relayout(rect.width);
    TextStyle style{fontSize, alignment, lineSpacing, Tinted(alpha), outline,
                    {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * alpha}, outlineWidth};
    DrawTextLines(draw, *f, text, lines_, style, rect, map);
}

}  // namespace eng
