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
    // Multiplies `color`; buttons and sliders show their pressed and disabled states with it,
    // so the colour a screen gives a widget is never lost.
    Color stateTint = Color::white;
    bool raycastTarget = true;

    RectTransform* rectTransform() const;

    // Adds this graphic's geometry. `alpha` is the product of the enclosing canvas groups.
    virtual void Populate(UIDraw& draw, const Affine2D& localToScreen, Rect rect, float alpha) = 0;

protected:
    Color Tinted(float alpha) const {
        const Color c = color * stateTint;
        return {c.r, c.g, c.b, c.a * alpha};
    }
};

}  // namespace eng
