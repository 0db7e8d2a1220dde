#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"

namespace eng {

class Texture;

// A region of a texture drawn by images. `border` (left, bottom, right, top, in texture pixels)
// marks the edges a sliced image keeps at their size while the middle stretches.
class Sprite {
public:
    Sprite(std::string name, std::shared_ptr<Texture> texture, Rect pixels, Vector4 border = {}, float pixelsPerUnit = 1);

    const std::string& name() const { return name_; }
    const Texture* texture() const { return texture_.get(); }
    const std::shared_ptr<Texture>& sharedTexture() const { return texture_; }
    Rect rect() const { return rect_; }          // pixels, origin top-left of the texture
    Vector4 border() const { return border_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vector2 nativeSize() const { return rect_.size() / pixelsPerUnit_; }
    // Texture coordinates of the rect: x, y at the top-left corner (v = 0 is the top row).
    Rect uv() const;

    // The shared library of named sprites. Besides registered ones, Find knows the procedural
    // shapes below, drawn on first use so screens look finished without image files:
    //   RoundedRect, RoundedRectSmall (sliced panels and buttons), Pill (sliced capsule),
    //   Circle, Ring, Arrow (points right), Play, Pause, Gear, Home, Star, Lock, Check,
    //   Close, Plus, Minus, Heart, Back.
    static void Register(std::shared_ptr<Sprite> sprite);
    static std::shared_ptr<Sprite> Find(std::string_view name);

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector4 border_;
    float pixelsPerUnit_;
};

}  // namespace eng
