#include "game/vehicles/JetFighterController.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/CameraLookInf.h"
#include "game/player/PlayerInput.h"

namespace Orvan::Kel::FPS {

void JetFighterController::Awake() {
    trans = &transform();
    rb = GetComponent<eng::Rigidbody>();
    time_ = 0;
}

void JetFighterController::Input(float deltaTime) {
    const PlayerInput* input = PlayerInput::instance.get();
    if (!canControl || !input) return;
    if (input->inputData.jump) {
        pitch = eng::Mathf::Clamp(pitch + deltaTime, 0.0f, 1.0f);
    } else {
        // The floor here is 0.5, so a throttle still at 0 jumps to half on the first controlled
        // frame without jump.
        pitch = eng::Mathf::Clamp(pitch - deltaTime, 0.5f, 1.0f);
    }
}

void JetFighterController::BatchUpdate(float deltaTime) {
    Input(deltaTime);
    if (canControl) TurnBack(deltaTime);
}

// Past the edge of the airspace the jet banks round toward the middle of the map, and noses down
// from above its ceiling, as a drag would turn it, until it heads back in.
void JetFighterController::TurnBack(float deltaTime) {
    CameraLookFly* look = GetComponent<CameraLookFly>();
    if (!look) return;
    const eng::Transform& flight = root ? *root : transform();
    const eng::Vector3 at = flight.position(), forward = flight.forward();
    const float step = TURN_BACK_RATE * deltaTime;
    const float yaw = TurnHome(at, forward, step), pitch = AboveCeiling(at) && forward.y > -0.3f ? -step : 0.0f;
    if (yaw != 0 || pitch != 0) look->Steer(yaw, pitch);
}

// Distance-like growth: with accelerations at 10, two seconds give 0.5 * 10 * 4 = 20, unless speed
// is lower.
float JetFighterController::RampSpeed() const { return std::max(0.0f, std::min(0.5f * accelerations * time_ * time_, speed)); }

void JetFighterController::BatchFixedUpdate(float fixedDeltaTime) {
    if (!canControl || !rb) return;
    time_ += fixedDeltaTime;
    const eng::Transform& flight = root ? *root : transform();
    rb->SetVelocity(flight.forward() * (pitch * RampSpeed() * fixedDeltaTime));
}

}  // namespace Orvan::Kel::FPS
