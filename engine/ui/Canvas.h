#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Affine2D.h"

namespace eng {

// The root of a UI tree, drawn over the 3D view. Layout is authored against a 1920x1080
// landscape screen and scaled by screen height / 1080, the same factor on both axes, so a
// wider screen shows more canvas units across rather than stretching. Canvases draw and take
// input in sortingOrder (higher on top; equal ones in the order they were enabled).
class Canvas final : public Component {
public:
    static constexpr float REFERENCE_WIDTH = 1920;
    static constexpr float REFERENCE_HEIGHT = 1080;

    int sortingOrder = 0;

    static float scaleFactor();     // screen pixels per canvas unit
    static Vector2 canvasSize();    // the screen in canvas units
    // What a root canvas lays its children out in, and that rectangle's map to screen pixels.
    static Rect canvasRect() { return {Vector2::zero, canvasSize()}; }
    static Affine2D canvasToScreen() { return Affine2D::Scale(Vector2::one * scaleFactor()); }
    static Vector2 ScreenToCanvas(Vector2 screenPoint) { return screenPoint / scaleFactor(); }
    static Vector2 CanvasToScreen(Vector2 canvasPoint) { return canvasPoint * scaleFactor(); }

    void OnEnable() override;
    void OnDisable() override;

    // Enabled root canvases, ordered for drawing (bottom first).
    static const std::vector<Canvas*>& ordered();

private:
    uint64_t enabledSequence_ = 0;
};

// Fades a subtree and controls its input. A group with alpha 0 takes no pointer input, so a
// hidden screen never swallows touches; blocksRaycasts false lets touches through while
// shown; interactable false keeps buttons and sliders from reacting.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Shown: alpha 1, interactable, blocking; hidden: the opposite.
    void SetShown(bool shown) {
        alpha = shown ? 1.0f : 0.0f;
        interactable = blocksRaycasts = shown;
    }
};

}  // namespace eng
