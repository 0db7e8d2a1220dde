/*
 * Looks before adding, so repeated calls for one object share one trigger and its callbacks.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/core/GameObject.h"

namespace eng {

EventTrigger& EventTrigger::Get(GameObject& object) {
    if (auto* trigger = object.GetComponent<EventTrigger>()) return *trigger;
    return object.AddComponent<EventTrigger>();
}

}  // namespace eng
