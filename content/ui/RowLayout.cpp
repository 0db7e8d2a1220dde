/*
 * Places children afresh in every LateUpdate from their current sizes and active flags, so
 * showing, hiding or resizing one needs no call to these components. RowLayout measures the whole
 * block before placing anything, ColumnLayout needs a single pass, and BelowRoom reads another
 * rectangle's height instead of its own children.
 */
#include "content/ui/RowLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

void RowLayout::LateUpdate() {
    std::vector<eng::RectTransform*>& shown = shown_;
    shown.clear();
    for (eng::Transform* child : transform().children()) {
        auto* rect = child->gameObject().GetComponent<eng::RectTransform>();
        if (rect && child->gameObject().activeSelf()) shown.push_back(rect);
    }
    if (shown.empty()) return;
    const size_t row = perRow > 0 ? static_cast<size_t>(perRow) : shown.size();
    // Starts one gap short, since each row adds a gap after itself: rows of 100 and 60 with a gap
    // of 20 make 180, and y then starts at 90.
    float height = -spacing;
    for (size_t first = 0; first < shown.size(); first += row) {
        float tallest = 0;
        for (size_t i = first; i < std::min(first + row, shown.size()); ++i) tallest = std::max(tallest, shown[i]->sizeDelta.y);
        height += tallest + spacing;
    }
    float y = height / 2;
    for (size_t first = 0; first < shown.size(); first += row) {
        const size_t end = std::min(first + row, shown.size());
        float width = spacing * static_cast<float>(end - first - 1), tallest = 0;
        for (size_t i = first; i < end; ++i) {
            width += shown[i]->sizeDelta.x;
            tallest = std::max(tallest, shown[i]->sizeDelta.y);
        }
        float x = -width / 2;
        for (size_t i = first; i < end; ++i) {
            eng::RectTransform& rect = *shown[i];
            rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
            rect.pivot = {0, 0.5f};
            // Items share their row's centre line, so shorter ones sit midway along the tallest.
            rect.anchoredPosition = {x, y - tallest / 2};
            x += rect.sizeDelta.x + spacing;
        }
        y -= tallest + spacing;
    }
}

void ColumnLayout::LateUpdate() {
    float y = 0;
    for (eng::Transform* child : transform().children()) {
        auto* rect = child->gameObject().GetComponent<eng::RectTransform>();
        if (!rect || !child->gameObject().activeSelf()) continue;
        rect->SetAnchors({0, 1}, {1, 1});
        rect->pivot = {0.5f, 1};
        rect->anchoredPosition = {0, y};
        rect->sizeDelta.x = 0;
        y -= rect->sizeDelta.y + spacing;
    }
}

void BelowRoom::LateUpdate() {
    auto* rect = GetComponent<eng::RectTransform>();
    const eng::RectTransform* above = room.get();
    if (!rect || !above) return;
    const float inset = above->gameObject().activeSelf() ? above->sizeDelta.y : 0;
    rect->SetAnchors({0, 0}, {1, 1});
    // With a centred pivot, losing the inset in height and moving down by half of it lowers the
    // top edge and leaves the bottom one in place.
    rect->sizeDelta = {0, -inset};
    rect->anchoredPosition = {0, -inset / 2};
}
