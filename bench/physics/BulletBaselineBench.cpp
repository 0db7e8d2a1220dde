// The same 1,000-capsule field stepped by Bullet alone: the floor under the engine's step cost.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Builds a flat ground, 50 static boxes and 1,000 moving capsules directly in a Bullet world, then
// times single steps of it. The field first runs for 50 untimed steps so that the capsules have
// dropped before measuring begins. Each pass then pushes every capsule with the timer paused, and
// only the step itself counts. The world holds plain pointers, while the shapes and objects belong
// to this function.
void BM_StepThousandCapsulesBulletAlone(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity({0, -9.81f, 0});
    btBoxShape groundShape({50, 0.5f, 50});
    btCollisionObject ground;
    ground.setCollisionShape(&groundShape);
    ground.getWorldTransform().setOrigin({0, -0.5f, 0});
    world.addCollisionObject(&ground);
    // Bullet takes half extents, so this box measures 2 by 1 by 2 and, centred at y 0.5, stands on
    // the ground's top at y 0.
    btBoxShape boxShape({1, 0.5f, 1});
    std::vector<std::unique_ptr<btCollisionObject>> boxes;
    for (int i = 0; i < 50; ++i) {
        auto box = std::make_unique<btCollisionObject>();
        box->setCollisionShape(&boxShape);
        box->getWorldTransform().setOrigin({float(i % 10) * 9 - 40, 0.5f, float(i / 10) * 18 - 36});
        world.addCollisionObject(box.get());
        boxes.push_back(std::move(box));
    }
    // The height leaves out the round caps: 0.9 plus twice 0.3 makes a capsule 1.5 tall.
    btCapsuleShape capsule(0.3f, 0.9f);
    btVector3 inertia;
    capsule.calculateLocalInertia(1, inertia);
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    for (int i = 0; i < 1000; ++i) {
        auto body = std::make_unique<btRigidBody>(1, nullptr, &capsule, inertia);
        // Rows of 32, 3 apart: capsule 33 starts at x -43.5, z -43.5.
        body->getWorldTransform().setOrigin({float(i % 32) * 3 - 46.5f, 2.5f, float(i / 32) * 3 - 46.5f});
        body->setLinearVelocity({std::sin(float(i)) * 3, 0, std::cos(float(i)) * 3});
        world.addRigidBody(body.get());
        bodies.push_back(std::move(body));
    }
    // Zero substeps makes Bullet advance by exactly the time passed, in one step.
    for (int i = 0; i < 50; ++i) world.stepSimulation(0.02f, 0, 0.02f);
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++frame;
        for (size_t i = 0; i < bodies.size(); ++i) {
            // A sleeping body would ignore the force and make the step cheaper.
            bodies[i]->activate(true);
            bodies[i]->applyCentralForce(
                {std::sin(float(i + size_t(frame)) * 0.1f) * 20, 0, std::cos(float(i + size_t(frame)) * 0.1f) * 20});
        }
        state.ResumeTiming();
        world.stepSimulation(0.02f, 0, 0.02f);
    }
    // The vectors are destroyed before the world, which would otherwise be left with dangling
    // pointers.
    for (auto& body : bodies) world.removeRigidBody(body.get());
    for (auto& box : boxes) world.removeCollisionObject(box.get());
    world.removeCollisionObject(&ground);
}
BENCHMARK(BM_StepThousandCapsulesBulletAlone)->Unit(benchmark::kMillisecond);

}  // namespace
