#pragma once
#include "engine/core/Component.h"

// The boot scene's only component: opens the loading screen on its first frame.
class GameInitilizing : public eng::Component {
public:
    void Start() override;
};
