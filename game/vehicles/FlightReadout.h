#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Orvan::Kel::FPS {

// An aircraft's altitude (world height, m) and speed (km/h) over its view while the player flies
// it. A text changes only when its whole number does.
class FlightReadout : public eng::Component {
public:
    eng::Ref<eng::Text> altitudeText;
    eng::Ref<eng::Text> speedText;

    void Update() override;

private:
    int shownAltitude_ = -1, shownSpeed_ = -1;
};

}  // namespace Orvan::Kel::FPS
