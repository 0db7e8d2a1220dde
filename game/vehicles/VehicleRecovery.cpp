/*
 * Watches one vehicle each frame and checks the worst case first: lost, then wet, then overturned.
 * Each case returns before the next, so the roll-over timer neither runs nor clears in water. Both
 * ways back go through `Place`, which clears the timers and all motion.
 */
#include "game/vehicles/VehicleRecovery.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/PlayArea.h"

namespace Orvan::Kel::FPS {

namespace {

// About 72.5 degrees of tilt or more.
constexpr float OVERTURNED_UP = 0.3f;   // the up axis this far from the sky or less
constexpr float AT_REST = 1;            // m/s

}  // namespace

void VehicleRecovery::Start() {
    spawnPos_ = transform().position();
    spawnRot_ = transform().rotation();
}

void VehicleRecovery::Update() {
    const float dt = eng::Time::deltaTime();
    eng::Transform& t = transform();
    const eng::Vector3 at = t.position();
    const PlayArea* area = PlayArea::instance.get();
    if (at.y < FALL_HEIGHT || (area && area->Lost(at))) {
        Recover();
        return;
    }
    eng::Rigidbody* body = GetComponent<eng::Rigidbody>();
    if (area && area->Depth(at) > WET_DEPTH) {
        // Exponential decay gives the same slowing at any frame rate: at 3 per second, about 5% of
        // the speed is left after one second.
        if (body) body->SetVelocity(body->velocity() * std::exp(-WATER_DRAG * dt));
        wet_ += dt;
        if (wet_ > TIME_IN_WATER) Recover();
        return;
    }
    wet_ = 0;
    const bool resting = !body || body->velocity().magnitude() < AT_REST;
    // One frame upright or moving restarts the count from zero. Without a rigidbody the vehicle
    // counts as resting.
    overturned_ = resting && t.up().y < OVERTURNED_UP ? overturned_ + dt : 0;
    if (overturned_ > TIME_OVERTURNED)
        Place(at + eng::Vector3::up, eng::Quaternion::Euler(0, t.eulerAngles().y, 0));
}

void VehicleRecovery::Recover() { Place(spawnPos_ + eng::Vector3::up, spawnRot_); }

void VehicleRecovery::Place(eng::Vector3 at, eng::Quaternion rotation) {
    wet_ = overturned_ = 0;
    transform().SetPositionAndRotation(at, rotation);
    if (eng::Rigidbody* body = GetComponent<eng::Rigidbody>()) {
        body->SetVelocity(eng::Vector3::zero);
        body->SetAngularVelocity(eng::Vector3::zero);
    }
}

}  // namespace Orvan::Kel::FPS
