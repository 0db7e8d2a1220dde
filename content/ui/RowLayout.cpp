#include "content/ui/RowLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

void RowLayout::LateUpdate() {
    float width = 0;
    int shown = 0;
    for (eng::Transform* child : transform().children()) {
        const auto* rect = child->gameObject().GetComponent<eng::RectTransform>();
        if (!rect || !child->gameObject().activeSelf()) continue;
        width += rect->sizeDelta.x;
        ++shown;
    }
    if (shown == 0) return;
    float x = -(width + spacing * static_cast<float>(shown - 1)) / 2;
    for (eng::Transform* child : transform().children()) {
        auto* rect = child->gameObject().GetComponent<eng::RectTransform>();
        if (!rect || !child->gameObject().activeSelf()) continue;
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->pivot = {0, 0.5f};
        rect->anchoredPosition = {x, 0};
        x += rect->sizeDelta.x + spacing;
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
    rect->sizeDelta = {0, -inset};
    rect->anchoredPosition = {0, -inset / 2};
}
