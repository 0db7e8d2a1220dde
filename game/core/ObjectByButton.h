#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

namespace eng {
class GameObject;
}

// Shows or hides `target` each time `key` goes down.
class ObjectByButton : public eng::Component {
public:
    eng::KeyCode key = eng::KeyCode::None;
    eng::Ref<eng::GameObject> target;

    void Start() override;
    void Update() override;
};
