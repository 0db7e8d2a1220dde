#pragma once
#include "engine/core/Component.h"

// A component driven by the scene's BatchUpdateController instead of its own engine callbacks:
// one engine call per pass reaches every registered component. Registered while enabled.
// A derived class that overrides OnEnable or OnDisable calls the base hook from its own.
class IBatchUpdate : public eng::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    virtual void BatchUpdate(float deltaTime) = 0;
    virtual void BatchFixedUpdate(float fixedDeltaTime) = 0;
    virtual void BatchLateUpdate(float deltaTime) = 0;
};
