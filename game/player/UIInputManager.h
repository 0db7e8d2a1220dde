#pragma once
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/player/InteractableName.h"

namespace Orvan::Kel::FPS {

// The on-screen control layouts: one for on foot and one per vehicle kind, exactly one shown.
class UIInputManager : public eng::Component {
public:
    static inline eng::Ref<UIInputManager> instance;

    std::map<InteractableName, eng::Ref<eng::GameObject>> inputs;

    void Awake() override { instance = this; }

    void GetInput(InteractableName type);
    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }
};

}  // namespace Orvan::Kel::FPS
