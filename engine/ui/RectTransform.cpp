/*
 * Resolves anchored rectangles into local rectangles and maps to the screen. Queries walk up
 * through the parents on each call and end at the canvas, so results follow field changes at once
 * with nothing to invalidate. Sizes depend only on parent sizes, while maps also combine the
 * parents' transforms. Layout does the same step from values the caller already holds.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace eng {
// A canvas below another RectTransform is not a root and is laid out like any widget.
bool RectTransform::IsScreenRoot() const { return GetComponent<Canvas>() && !parentRect(); }

void RectTransform::Stretch(float inset) {
    anchorMin = Vector2::zero;
    anchorMax = Vector2::one;
    anchoredPosition = Vector2::zero;
    // An inset of 10 gives -20, so a parent 400 wide leaves 380.
    sizeDelta = Vector2::one * (-2 * inset);
}

void RectTransform::SetSize(Vector2 newSize) {
    // SizeIn solved for sizeDelta: with anchors 0 to 1 in a parent 400 wide, asking for 300 stores
    // -100.
    sizeDelta = newSize - (anchorMax - anchorMin) * ParentLocalRect().size();
}

RectTransform* RectTransform::parentRect() const {
    // Ancestors without a RectTransform are skipped, so their own transforms do not affect the
    // layout.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* rt = t->gameObject().GetComponent<RectTransform>()) return rt;
    return nullptr;
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    // Walks to the top without stopping, so the outermost canvas wins.
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject().GetComponent<Canvas>()) found = canvas;
    return found;
}

Rect RectTransform::ParentLocalRect() const {
    const RectTransform* p = parentRect();
    return p ? p->rect() : Canvas::canvasRect();
}

Vector2 RectTransform::SizeIn(Rect parent) const { return (anchorMax - anchorMin) * parent.size() + sizeDelta; }

Vector2 RectTransform::AnchorReference(Rect parent) const {
    // With anchors 0 to 1 and a centred pivot, this is the parent's centre.
    return parent.min() + parent.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Affine2D RectTransform::ParentToScreen() const {
    const RectTransform* p = parentRect();
    return p ? p->localToScreen() : Canvas::canvasToScreen();
}

// Has no special case for a screen root, unlike rect and localToScreen, so a caller must handle
// that itself.
void RectTransform::Layout(Rect parent, const Affine2D& parentToScreen, Rect& local, Affine2D& map) const {
    const Vector2 span = SizeIn(parent);
    local = {-pivot * span, span};
    const Vector3 scale = transform().localScale();
    const float rotation = transform().localEulerAngles().z;
    // Points are scaled first, then rotated, then moved, so both act about the pivot, the local
    // origin.
    map = parentToScreen * Affine2D::Translation(AnchorReference(parent) + anchoredPosition);
    if (rotation != 0) map = map * Affine2D::Rotation(rotation);
    map = map * Affine2D::Scale({scale.x, scale.y});
}

Vector2 RectTransform::size() const {
    if (IsScreenRoot()) return Canvas::canvasSize();
    return SizeIn(ParentLocalRect());
}

Rect RectTransform::rect() const {
    if (IsScreenRoot()) return Canvas::canvasRect();
    const Vector2 s = size();
    return {-pivot * s, s};
}

Affine2D RectTransform::localToScreen() const {
    if (IsScreenRoot()) return Canvas::canvasToScreen();
    Rect local;
    Affine2D map;
    Layout(ParentLocalRect(), ParentToScreen(), local, map);
    return map;
}

std::array<Vector2, 4> RectTransform::screenCorners() const {
    const Affine2D map = localToScreen();
    const Rect r = rect();
    return {map.Apply(r.min()), map.Apply({r.xMin(), r.yMax()}), map.Apply(r.max()), map.Apply({r.xMax(), r.yMin()})};
}

Rect RectTransform::screenRect() const {
    const auto corners = screenCorners();
    Vector2 lo = corners[0], hi = corners[0];
    // Under rotation any corner can be the extreme one, so all four are compared.
    for (const Vector2& c : corners) {
        lo = Vector2::Min(lo, c);
        hi = Vector2::Max(hi, c);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

Vector2 RectTransform::screenPosition() const { return localToScreen().Apply(Vector2::zero); }

void RectTransform::SetScreenPosition(Vector2 screenPoint) {
    const Rect parent = ParentLocalRect();
    Affine2D screenToParent;
    // If the parent's map cannot be inverted, the position stays unchanged.
    if (!ParentToScreen().Invert(screenToParent)) return;
    anchoredPosition = screenToParent.Apply(screenPoint) - AnchorReference(parent);
}

bool RectTransform::ScreenToLocal(Vector2 screenPoint, Vector2& local) const {
    Affine2D inverse;
    if (!localToScreen().Invert(inverse)) return false;
    local = inverse.Apply(screenPoint);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    // Testing in local space follows rotation exactly; a map without an inverse contains no point.
    return ScreenToLocal(screenPoint, local) && rect().Contains(local);
}

}  // namespace eng
