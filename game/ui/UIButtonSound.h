#pragma once
#include "engine/core/Component.h"

namespace Orvan::Kel::UI {

// Plays the click sound when the object's button is clicked.
class UIButtonSound : public eng::Component {
public:
    void Start() override;
};

}  // namespace Orvan::Kel::UI
