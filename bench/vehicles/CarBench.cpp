// Fifty cars driving circles on open ground: the time of one physics step with their drive,
// wheels, sounds and exhaust, and the heap allocations of a step (the target is none).
#include <benchmark/benchmark.h>

#include <vector>

#include "tests/support/AllocationCounter.h"
#include "content/vehicles/VehicleTemplates.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/AssetDatabase.h"
#include "game/catalogue/CatalogueKinds.h"
#include "game/core/BatchUpdateController.h"
#include "game/vehicles/CarDrive.h"

namespace {

using Orvan::Kel::FPS::CarDrive;

constexpr float STEP = 0.02f;
constexpr int CARS = 50;

void BM_StepFiftyDrivingCars(benchmark::State& state) {
    eng::Engine engine;
    engine.AddSystem<eng::PhysicsWorld>();
    eng::GameObject::Create("Batch").AddComponent<BatchUpdateController>();
    eng::GameObject& ground = eng::GameObject::Create("Ground");
    // With its centre at -0.5 and a height of 1, the slab's top face lies at y = 0, just under the
    // cars' starting height of 0.1.
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<eng::BoxCollider>().SetSize({1000, 1, 1000});
    RegisterCatalogueKinds();
    eng::AssetDatabase::Shared().LoadDirectory(KEL_CONTENT_DIR "/data/vehicles");
    RegisterVehicleTemplates();
    std::vector<CarDrive*> cars;
    for (int i = 0; i < CARS; ++i) {
        // Ten cars to a row, 40 apart: car 0 starts at x -180, z -80 and car 49 at x 180, z 80, so
        // the grid is centred on the ground.
        const eng::Vector3 at{static_cast<float>(i % 10) * 40 - 180, 0.1f, static_cast<float>(i / 10) * 40 - 80};
        auto* car = eng::Template::Find("Car")->Instantiate(at, eng::Quaternion::identity).GetComponent<CarDrive>();
        car->SetControlled(true);
        // The third value alternates in sign, -0.5 for car 0 and 0.5 for car 1, so neighbours in a
        // row don't get the same input.
        car->input = {0.6f, 0, i % 2 ? 0.5f : -0.5f, false};
        cars.push_back(car);
    }
    engine.RunFrames(600, STEP);  // up to speed and circling
    // Read after the 600 warm-up frames (12 simulated seconds), so that neither setup nor warm-up
    // allocations count towards a step.
    const long before = allocationCount.load();
    long steps = 0;
    for (auto _ : state) {
        engine.Frame(STEP);
        ++steps;
    }
    state.counters["allocations_per_step"] = static_cast<double>(allocationCount.load() - before) / static_cast<double>(steps);
    double speed = 0;
    // Sampled once after the last step, so this is the mean over the cars at that moment and not
    // over the run.
    for (const CarDrive* car : cars) speed += car->speed;
    state.counters["mean_kmh"] = speed / CARS;
}
BENCHMARK(BM_StepFiftyDrivingCars)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
