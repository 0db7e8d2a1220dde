#pragma once
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/EventSystem.h"

namespace eng {

class Canvas;
class Graphic;
class RenderSystem;

// A graphic as shown this frame, in drawing order (bottom first).
struct UIElement {
    Graphic* graphic;
    Canvas* canvas;
    float alpha;        // product of the canvas groups above it
    bool raycastable;   // no group above blocks ray casts or hides it
    bool interactable;
    Rect rect;          // the graphic's local rectangle, and its map to the screen, as laid out
    Affine2D localToScreen;
};

// The UI's place in the frame loop: routes pointers (called by the input system between its
// state and its actions), and in Render lays out every canvas, fills one 2D list and hands it
// to the renderer. Headless it routes and lays out (on demand) but fills no list. Add it after
// the RenderSystem, so its Render hook follows the cameras'.
class UISystem final : public EngineSystem, public PointerRouter {
public:
    UISystem();
    ~UISystem() override;

    static UISystem* current();

    void BeginFrame() override;
    void Render() override;
    void RoutePointers(const InputState& state) override;

    // Walks the enabled canvases again and returns what is shown.
    const std::vector<UIElement>& Refresh();
    const std::vector<UIElement>& elements() const { return elements_; }
    // Lays out and fills the draw list without drawing it.
    const DrawList2D& BuildDrawList();
    const DrawList2D& drawList() const { return drawList_; }

    EventSystem& eventSystem() { return events_; }

private:
    struct Space {
        Rect rect;
        Affine2D map;
        float alpha;
        bool raycast;
        bool interactable;
    };
    void Walk(GameObject& object, Canvas& canvas, Space parent, bool root);

    EventSystem events_{*this};
    std::vector<UIElement> elements_;
    DrawList2D drawList_;
    UISystem* previous_ = nullptr;
    bool orderChecked_ = false;
};

}  // namespace eng
