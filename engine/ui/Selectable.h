#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

// What buttons and sliders share: the interactable switch, which the canvas groups above can
// also turn off.
class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;

    // This one's switch and every canvas group above it (up to one that ignores its parents).
    bool IsInteractable() const;
};

}  // namespace eng
