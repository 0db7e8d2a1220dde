#pragma once
#include "engine/core/EngineSystem.h"

namespace eng {

// Advances every active Animator after Update with the scaled frame time, so a time scale of 0
// freezes them. Whether anything sees an animator does not matter: events drive game timing.
class AnimatorSystem final : public EngineSystem {
public:
    void AfterUpdate() override;
};

}  // namespace eng
