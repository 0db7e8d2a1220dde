#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace eng {

// Darkened screen edges, e.g. the red flash when the player is hurt.
struct Vignette {
    bool enabled = true; // the on/off override
    Color color = Color::black;
    float intensity = 0.3f;  // 0..1, darkening at the corners
    float smoothness = 0.4f; // 0..1, how far towards the centre it fades in
};

struct PostProcessProfile {
    Vignette vignette;
};

// Post effects of a scene, a component like any other: found by type, gone with its scene.
// The first enabled volume applies.
class PostProcessVolume : public Component {
public:
    PostProcessVolume() : profile(std::make_shared<PostProcessProfile>()) {}
    ~PostProcessVolume() override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<PostProcessProfile> profile;
    float weight = 1.0f; // scales every effect's intensity

    static PostProcessVolume* active();
};

} // namespace eng
