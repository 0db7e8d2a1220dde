#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Affine2D.h"

namespace eng {

class Canvas;

// A widget's rectangle inside its parent's, in canvas units (y up). Anchors are fractions of
// the parent rectangle; anchored position is the pivot's offset from the anchors' reference
// point; sizeDelta is the size beyond the anchors' span. Scale, rotation (about z) and sibling
// order come from the object's Transform. The rectangle of a root Canvas's object is the whole
// screen.
class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    void SetAnchors(Vector2 min, Vector2 max) { anchorMin = min; anchorMax = max; }
    // Fill the parent, inset by `inset` canvas units on every side.
    void Stretch(float inset = 0);
    void SetSize(Vector2 size);  // keeps the anchors

    Vector2 size() const;
    // Local rectangle around the pivot: (-pivot * size, size).
    Rect rect() const;

    // Canvas-local units of this rectangle to screen pixels (origin bottom-left, y up).
    Affine2D localToScreen() const;
    // Bottom-left, top-left, top-right, bottom-right, in screen pixels.
    std::array<Vector2, 4> screenCorners() const;
    // Axis-aligned bounds on screen.
    Rect screenRect() const;
    // The pivot on screen; setting it moves the anchored position.
    Vector2 screenPosition() const;
    void SetScreenPosition(Vector2 screenPoint);
    bool ScreenToLocal(Vector2 screenPoint, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // This rectangle and its map to the screen, given its parent's: how the UI lays out a
    // whole tree in one walk.
    void Layout(Rect parentRect, const Affine2D& parentToScreen, Rect& rect, Affine2D& localToScreen) const;

    RectTransform* parentRect() const;
    Canvas* rootCanvas() const;

private:
    bool IsScreenRoot() const;
    // Kept apart so a size never needs the parent's screen map: layout stays quadratic in depth.
    Rect ParentLocalRect() const;
    Affine2D ParentToScreen() const;
    // The size this rectangle takes in its parent's, and the point in it that anchoredPosition
    // is measured from.
    Vector2 SizeIn(Rect parent) const;
    Vector2 AnchorReference(Rect parent) const;
};

}  // namespace eng
