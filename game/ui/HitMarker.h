#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class CanvasGroup;
}

// The crosshair's hit marker: each time it is switched on it shows at full strength, fades out
// over `fadeTime` and switches itself off.
class HitMarker : public eng::Component {
public:
    eng::Ref<eng::CanvasGroup> group;
    float fadeTime = 0.35f;

    void OnEnable() override;
    void Update() override;

private:
    float left_ = 0;
};
