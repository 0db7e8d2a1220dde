/*
 * Lays text out, turns it into geometry in a shared draw list and hands that list to the renderer
 * as an overlay. Without text, an engine, a window or a font, the call returns before touching the
 * shared buffers.
 */
#include "engine/ui/GUI.h"

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextDrawing.h"
#include "engine/ui/UIDraw.h"

namespace eng {

void GUI::Label(Rect position, std::string_view text, const GUIStyle& style) {
    if (text.empty() || !Engine::HasCurrent()) return;
    RenderSystem* render = Engine::Current().GetSystem<RenderSystem>();
    if (!render || render->headless()) return;
    Font* font = Font::Default(style.bold);
    if (!font) return;

    // Reused by later calls, so labels must not be drawn from two threads at once.
    static DrawList2D list;
    static std::vector<TextLine> lines;
    list.Clear();
    const float screenHeight = static_cast<float>(Screen::height());
    // Zero means no wrapping; the added 0.01 keeps a zero-width rectangle from asking for that.
    font->Layout(text, style.fontSize, style.wordWrap ? position.width + 0.01f : 0, lines);
    // Flips to y up: on a 1080-pixel screen, y 10 with height 20 becomes 1050.
    const Rect local{position.x, screenHeight - position.y - position.height, position.width, position.height};
    TextStyle textStyle;
    textStyle.size = style.fontSize;
    textStyle.alignment = style.alignment;
    textStyle.color = style.color;
    UIDraw draw(list, screenHeight);
    DrawTextLines(draw, *font, text, lines, textStyle, local, Affine2D{});
    font->FlushAtlas();
    render->DrawOverlay(list);
}

}  // namespace eng
