/*
 * Tracks the enabled canvases and gives the scale between canvas units and screen pixels. OnEnable
 * and OnDisable keep one shared list, from which ordered() rebuilds the root canvases' draw order
 * on each call, so a changed parent or sortingOrder needs no notice.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {

std::vector<Canvas*>& enabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

uint64_t nextSequence = 0;

bool HasCanvasAbove(const Canvas& canvas) {
    for (Transform* t = canvas.transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return true;
    return false;
}

}  // namespace

float Canvas::scaleFactor() {
    const float height = static_cast<float>(Screen::height());
    // A height of 720 gives 720 / 1080, about 0.667; a zero height gives 1, so dividing by the
    // factor stays finite.
    return height > 0 ? height / REFERENCE_HEIGHT : 1.0f;
}

Vector2 Canvas::canvasSize() {
    return Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())} / scaleFactor();
}

void Canvas::OnEnable() {
    enabledSequence_ = nextSequence++;
    enabledCanvases().push_back(this);
}

void Canvas::OnDisable() { std::erase(enabledCanvases(), this); }

const std::vector<Canvas*>& Canvas::ordered() {
    // One vector serves all callers: the next call overwrites what an earlier one returned.
    static std::vector<Canvas*> roots;
    roots.clear();
    for (Canvas* c : enabledCanvases())
        if (!HasCanvasAbove(*c)) roots.push_back(c);
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->enabledSequence_ < b->enabledSequence_;
    });
    return roots;
}

}  // namespace eng
