#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

namespace Orvan::Kel::FPS {
class Entity;
}

namespace Orvan::Kel::UI {

// The player's hit points as a bar, over a second bar that trails down to the new value when
// health drops. Bound to the player's entity on its first frame.
class UIHealthBar : public eng::Component {
public:
    static constexpr float TRAIL_SECONDS = 0.15f;

    eng::Ref<FPS::Entity> target;
    eng::Ref<eng::Image> fakeHealthBar;  // the trailing bar
    eng::Ref<eng::Image> healthBar;
    eng::RoutineHandle c;

    void Start() override;
    void OnDestroy() override;

    void OnUpdateHealthBar(int value, int total);

private:
    eng::Routine DoChange(float percent);

    eng::Ref<FPS::Entity> bound_;
};

}  // namespace Orvan::Kel::UI
