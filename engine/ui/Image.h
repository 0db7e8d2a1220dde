#pragma once
#include <memory>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace eng {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A coloured rectangle or a sprite: stretched (Simple), with fixed corners (Sliced, for rounded
// panels), or partly shown (Filled) for bars and radial timers.
// fillOrigin: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom,
// 1 right, 2 top, 3 left.
class Image final : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Scales a sliced sprite's corners down (above 1) or up (below 1).
    float pixelsPerUnitMultiplier = 1;

    // Looks the sprite up by name (nullptr if there is none: a plain colour).
    void SetSprite(std::string_view name) { sprite = Sprite::Find(name); }
    // Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    void Populate(UIDraw& draw, const Affine2D& localToScreen, Rect rect, float alpha) override;

private:
    void Sliced(UIDraw& draw, const Affine2D& map, Rect rect, Color tint) const;
    void Filled(UIDraw& draw, const Affine2D& map, Rect rect, Color tint) const;
    void Radial(UIDraw& draw, const Affine2D& map, Rect rect, Color tint) const;
};

}  // namespace eng
