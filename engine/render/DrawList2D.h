#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace eng {

class Texture;

// Screen pixels, origin top-left, y down. rgba packs r | g << 8 | b << 16 | a << 24.
struct Vertex2D {
    float x, y, u, v;
    std::uint32_t rgba;
};

struct DrawCommand2D {
    const Texture* texture; // nullptr draws plain white
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
    Rect clip;   // pixels, same axes as the vertices
    bool clipped;
};

// 2D geometry collected by the UI and drawn by RenderSystem::DrawOverlay. Consecutive draws
// with the same texture and clip merge into one command; after the first few frames the
// buffers have grown to size and Clear() keeps their capacity, so filling allocates nothing.
class DrawList2D {
public:
    void Clear();

    // Corners clockwise from the top-left.
    void AddQuad(const Texture* texture, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, Vector2 uv0, Vector2 uv1,
                 Vector2 uv2, Vector2 uv3, Color color);
    // uv.x, uv.y is the texture coordinate at the rectangle's top-left corner (v = 0 is the top row).
    void AddRect(const Texture* texture, Rect pixels, Rect uv, Color color);
    // indices refer to the given vertices (0-based).
    void AddTriangles(const Texture* texture, std::span<const Vertex2D> vertices, std::span<const std::uint16_t> indices);

    // Clips are intersected with the enclosing clip.
    void PushClip(Rect pixels);
    void PopClip();

    const std::vector<Vertex2D>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<DrawCommand2D>& commands() const { return commands_; }

    static std::uint32_t PackColor(Color color);

private:
    // Returns the command new indices go into, starting a new one when texture or clip differ.
    DrawCommand2D& CommandFor(const Texture* texture);

    std::vector<Vertex2D> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawCommand2D> commands_;
    std::vector<Rect> clips_;
};

} // namespace eng
