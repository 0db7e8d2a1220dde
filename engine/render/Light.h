#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace eng {

enum class LightShadows { None, Hard, Soft };

// The sun: a directional light shining along its transform's forward axis. The renderer lights
// with the first enabled one; the look has only one.
class Light : public Component {
public:
    ~Light() override;
    void OnEnable() override;
    void OnDisable() override;

    Color color{1.0f, 0.92f, 0.78f, 1.0f}; // warm white
    float intensity = 0.85f;
    LightShadows shadows = LightShadows::Soft;
    float shadowStrength = 0.75f; // 0 no darkening, 1 full shadow

    static Light* sun();
};

} // namespace eng
