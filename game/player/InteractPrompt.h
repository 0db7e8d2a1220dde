#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Orvan::Kel::FPS {

// Shows the enter button while the player stands in reach of a vehicle.
class InteractPrompt : public eng::Component {
public:
    eng::Ref<eng::GameObject> button;

    void Update() override;
};

}  // namespace Orvan::Kel::FPS
