/*
 * Sets the smoke's emission rate every frame from the engine's state and applied throttle.
 */
#include "game/vehicles/CarExhaust.h"

#include "engine/render/ParticleSystem.h"
#include "game/vehicles/CarDrive.h"

namespace Orvan::Kel::FPS {

void CarExhaust::Update() {
    const CarDrive* drive = car.get();
    eng::ParticleSystem* particles = smoke.get();
    if (!drive || !particles) return;
    // By default, half throttle gives 8 + 40 * 0.5 = 28.
    particles->emission.rateOverTime = drive->engineRunning() ? idleRate + throttleRate * drive->appliedThrottle() : 0;
}

}  // namespace Orvan::Kel::FPS
