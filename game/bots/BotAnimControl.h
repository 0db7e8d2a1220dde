#pragma once
#include <string_view>

#include "engine/core/Ref.h"
#include "game/characters/AnimControl.h"

namespace Orvan::Kel::FPS {

class BotController;

// Feeds a bot's animator: running while it moves, dead once its hit points are gone.
class BotAnimControl : public AnimControl {
public:
    eng::Ref<BotController> controller;

    void Awake() override;
    void UpdateAnimator() override;
    // Attacks, specials and death play on the overlay layer.
    void CrossFadeOverlay(std::string_view state, float seconds);
};

}  // namespace Orvan::Kel::FPS
