/*
 * Stretches the exhaust flame along its y axis with engine power and hides it at zero.
 */
#include "game/vehicles/ExhaustGlow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/vehicles/FlightController.h"

namespace Orvan::Kel::FPS {

void ExhaustGlow::Update() {
    const FlightController* aircraft = flight.get();
    eng::Transform* flame = glow.get();
    if (!aircraft || !flame) return;
    // Without a pilot the power counts as zero whatever Power() reports, so the flame goes out.
    const float power = aircraft->canControl ? eng::Mathf::Clamp01(aircraft->Power()) : 0.0f;
    if (flame->gameObject().activeSelf() != (power > 0)) flame->gameObject().SetActive(power > 0);
    flame->SetLocalScale({fullScale.x, fullScale.y * power, fullScale.z});
}

}  // namespace Orvan::Kel::FPS
