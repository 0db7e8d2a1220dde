/*
 * Decides whether a control accepts input by walking from its own object up to the root.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace eng {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (Transform* t = &transform(); t; t = t->parent()) {
        const auto* group = t->gameObject().GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        if (!group->interactable) return false;
        // Tested after the group's own switch, so a group that ignores its parents still counts
        // itself.
        if (group->ignoreParentGroups) break;
    }
    return true;
}

}  // namespace eng
