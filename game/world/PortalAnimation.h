#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
}

namespace Orvan::Kel::Portal {

class PortalTransition;

// Plays the open and close animations as the transition opens and closes, starting posed at the
// end of whichever matches its state.
class PortalAnimation : public eng::Component {
public:
    static constexpr std::string_view openPortalAnimation = "PortalOpen";
    static constexpr std::string_view closePortalAnimation = "PortalClose";

    eng::Ref<eng::Animator> portalAnimator;
    eng::Ref<PortalTransition> portalTransition;

    void Start() override;
    void OnDestroy() override;

private:
    void Play(std::string_view state, float normalizedTime);
};

}  // namespace Orvan::Kel::Portal
