#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Affine2D.h"

namespace eng {

class RectTransform;
class UIDraw;

// Something a canvas draws in its RectTransform's rectangle, and a target for pointer ray
// casts when raycastTarget is set (a fully transparent colour still takes touches, which is
// how invisible touch areas are made).
class Graphic : public Component {
public:
    Color color = Color::white;
    bool raycastTarget = true;

    RectTransform* rectTransform() const;

    // Adds this graphic's geometry. `alpha` is the product of the enclosing canvas groups.
    virtual void Populate(UIDraw& draw, const Affine2D& localToScreen, Rect rect, float alpha) = 0;

protected:
    Color Tinted(float alpha) const { return {color.r, color.g, color.b, color.a * alpha}; }
};

}  // namespace eng
