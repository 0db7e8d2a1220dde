// Driving cars and the tank, riding the motorbike and flying aircraft, with their engine sounds,
// exhaust, glow, tank tracks and skid marks, allocate nothing in steady steps.
#include "tests/support/AllocationCounter.h"

#include "BikeFixture.h"
#include "CarFixture.h"
#include "TankFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Mesh.h"
#include "game/player/PlayerInput.h"
#include "game/vehicles/InteractorAircraft.h"

TEST_F(CarTest, DrivingAllocatesNothingInSteadySteps) {
    engine.AddSystem<eng::AudioSystem>(eng::AudioOptions{true});
    Drive(0.6f, 0, 0.5f);
    Run(12);  // up to speed, circling, the exhaust at its full count
    const long before = allocationCount.load();
    Run(4);
    EXPECT_EQ(allocationCount.load() - before, 0);
    EXPECT_GT(car->speed, 20);
}

TEST_F(CarTest, FlyingAllocatesNothingInSteadySteps) {
    using namespace Orvan::Kel::FPS;
    engine.AddSystem<eng::AudioSystem>(eng::AudioOptions{true});
    auto& input = eng::GameObject::Create("Input").AddComponent<PlayerInput>();
    input.rememberMode = false;
    input.inputData.jump = true;  // lift and full thrust
    input.inputData.axisMove = {0.2f, 0.1f};
    for (auto [name, x] : {std::pair{"Helicopter", -60.0f}, std::pair{"JetFighter", 60.0f}}) {
        eng::GameObject& aircraft = eng::Template::Find(name)->Instantiate({x, 0.05f, 60}, eng::Quaternion::identity);
        aircraft.GetComponent<InteractorAircraft>()->Interact(nullptr);
    }
    Run(3);  // both loops playing, the rotor turning, the jet up to its ramp
    const long before = allocationCount.load();
    Run(2);
    EXPECT_EQ(allocationCount.load() - before, 0);
}

TEST_F(TankTest, DrivingAllocatesNothingInSteadySteps) {
    Stick(0.4f, 1);
    Run(4);  // circling at speed, the tread scrolling and the engine under load
    const long before = allocationCount.load();
    Run(2);
    EXPECT_EQ(allocationCount.load() - before, 0);
    EXPECT_GT(tank->currentVelocity, 3);
}

// With the ring of marks full, every frame adds a mark and rebuilds the mesh.
TEST_F(BikeTest, RidingWithAFullRingOfMarksAllocatesNothing) {
    engine.AddSystem<eng::AudioSystem>(eng::AudioOptions{true});
    Ride();
    Stick(0.5f, 0.6f);
    Orvan::Kel::FPS::WheelSkidMarkManager& marks = *bike->rearWheelFrictionEffect.skidMarkManager;
    int last = -1;
    auto lay = [&](int i) {
        const float a = 0.01f * static_cast<float>(i);
        last = marks.AddSkidMark({50 * std::cos(a), 0, 50 * std::sin(a)}, eng::Vector3::up, 0.7f, 0.17f, last);
    };
    int i = 0;
    for (; i < 2 * Orvan::Kel::FPS::WheelSkidMarkManager::MAX_MARKS; ++i) lay(i);
    Run(4);  // up to speed and leaning, the mesh at its full size
    const long before = allocationCount.load();
    for (int frame = 0; frame < 200; ++frame, ++i) {
        lay(i);
        engine.Frame(STEP);
    }
    EXPECT_EQ(allocationCount.load() - before, 0);
    EXPECT_GT(bike->speed, 15);
    EXPECT_GT(marks.mesh().vertexCount(), 4000);
}
