#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace eng {
class Template;
}

namespace Orvan::Kel::FPS {

class DamageIndicator;

// Hands out free indicators, so hits from several directions show at once, and turns the showing
// ones every frame while there is a player. Indicators are made on demand and never destroyed.
class DamageIndicatorManager : public eng::Component {
public:
    static inline eng::Ref<DamageIndicatorManager> instance;

    const eng::Template* temp = nullptr;
    std::vector<eng::Ref<DamageIndicator>> indicators;

    void Awake() override;
    void Update() override;

    // Shows one indicator towards `direction`, the attacker's world position.
    void Direct(eng::Vector3 direction);
    // The first free indicator, or a new one; null without a template.
    DamageIndicator* GetIndicator();

private:
    eng::Transform* Player();

    eng::Ref<eng::Transform> player_;
};

}  // namespace Orvan::Kel::FPS
