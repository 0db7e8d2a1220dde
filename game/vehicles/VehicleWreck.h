#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class ParticleSystem;
}

namespace Orvan::Kel::FPS {

// What a vehicle with hit points becomes at its death: a wreck nobody can get into, darkened and
// smoking, that puts whoever sat in it out, hurt. Its controller stops driving or flying it, so
// an aircraft falls.
class VehicleWreck : public eng::Component {
public:
    static constexpr int THROWN_OUT_DAMAGE = 30;
    static constexpr float DARKENING = 0.3f;  // of each part's colour

    eng::Ref<eng::ParticleSystem> smoke;

    void Wreck();
    bool IsWrecked() const { return wrecked_; }
    // The wreck of the vehicle `part` belongs to, when it has one.
    static void WreckOf(const eng::Component& part) {
        if (VehicleWreck* wreck = part.GetComponent<VehicleWreck>()) wreck->Wreck();
    }

private:
    bool wrecked_ = false;
};

}  // namespace Orvan::Kel::FPS
