#pragma once
#include "engine/core/Component.h"

// Turns the object about its vertical axis to look at the main camera every frame, so a flat
// next-bot face is always seen from the front.
class FaceCamera : public eng::Component {
public:
    void LateUpdate() override;
};
