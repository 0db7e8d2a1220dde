#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Orvan::Kel::FPS {

class Motion;

enum class ApllyMode { Override = 0, Add = 1 };

// Sums the offsets of the motions subscribed to it and writes them to its own transform, after
// every other late update so that it adds on top of what the look and the cameras wrote.
// Override puts the transform at the sum; Add adds the sum to the pose found.
class MotionApplier : public eng::Component {
public:
    static constexpr int EXECUTION_ORDER = 1000;

    ApllyMode mode = ApllyMode::Override;
    std::vector<eng::Ref<Motion>> motions;
    eng::Ref<eng::Transform> trans;

    // No duplicate check: each motion subscribes once, when it is created.
    void Subscribe(Motion& motion) { motions.emplace_back(motion); }

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace Orvan::Kel::FPS
