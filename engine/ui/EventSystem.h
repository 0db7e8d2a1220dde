#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class GameObject;
class Graphic;
class InputState;
class UISystem;

struct RaycastResult {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
};

// Turns touches into pointer events on widgets, per finger: a finger's press goes to the
// top-most ray-cast target under it (or the nearest parent that handles pointers), and that
// object keeps the finger's drags and its release until it lifts, so a joystick and a look
// panel work at the same time. There is no drag threshold: every frame a pressed finger moves
// gives one drag. The mouse's left button is the finger MOUSE_FINGER_ID.
class EventSystem {
public:
    explicit EventSystem(UISystem& ui) : ui_(ui) {}

    // The running UI's event system; nullptr without a UISystem.
    static EventSystem* current();

    // Every ray-cast target under the point, top-most first.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
    // The object a press at the point would go to (nullptr: none, or blocked by a target
    // without a handler).
    GameObject* PressTargetAt(Vector2 screenPoint);
    // Whether the finger (or, with MOUSE_FINGER_ID, the mouse) is over a ray-cast target now.
    bool IsPointerOverControl(int pointerId) const;
    // The object that took the finger's press, while it is down.
    GameObject* pressedObject(int pointerId) const;

    void Route(const InputState& state);

private:
    struct Pointer {
        int id = 0;
        Ref<GameObject> pressed;
        PointerEventData data;
        bool over = false;
        bool listed = false;
    };

    Pointer& PointerFor(int id);
    const Pointer* FindPointer(int id) const;
    RaycastResult TopHit(Vector2 screenPoint) const;
    static GameObject* HandlerFor(GameObject* hit);
    template <class Call>
    static void Send(GameObject& target, Call call);

    UISystem& ui_;
    std::vector<Pointer> pointers_;
};

}  // namespace eng
