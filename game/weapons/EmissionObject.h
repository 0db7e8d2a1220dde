#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace eng {
class Material;
class MeshRenderer;
}  // namespace eng

namespace Orvan::Kel::FPS {

// A glow that swells from nothing to `range` times its starting emission over `time` seconds
// and back, for as long as its object is active.
class EmissionObject : public eng::Component {
public:
    float time = 2;
    float range = 3;
    eng::Ref<eng::MeshRenderer> meshRenderer;  // configured, else the first among the children
    std::shared_ptr<eng::Material> mat;        // the renderer's own copy
    eng::Color color;

    void Start() override;
    // Starts the pulse again, after the object was switched off.
    void Emission();

private:
    eng::Routine Pulse();
};

}  // namespace Orvan::Kel::FPS
