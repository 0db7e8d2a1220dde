/*
 * Drives the render system by hand over a small scene with a camera, particles, a trail, a line, a
 * cube and a culling group, and checks that the global allocation count stands still once the
 * buffers have grown. One frame lambda serves both the warm-up and the measured pass, so the two
 * take the same path.
 */
#include "tests/support/AllocationCounter.h"

#include "HeadlessFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CullingGroup.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/VirtualCamera.h"

using namespace eng;
using namespace eng::test;

using RenderAllocations = HeadlessRender;

TEST_F(RenderAllocations, SteadyFramesAllocateNothingInTheRenderer) {
    GameObject& eye = GameObject::Create("Camera");
    Camera& camera = eye.AddComponent<Camera>();
    eye.AddComponent<CameraBrain>();
    GameObject& rig = GameObject::Create("Virtual");
    rig.AddComponent<VirtualCamera>().lookAt = &rig.transform();

    ParticleSystem& sparks = GameObject::Create("Sparks").AddComponent<ParticleSystem>();
    sparks.emission.rateOverTime = 200.0f;
    sparks.main.startLifetime = 0.5f;
    TrailRenderer& trail = GameObject::Create("Trail").AddComponent<TrailRenderer>();
    trail.time = 0.2f;
    const Vector3 points[] = {{0, 0, 0}, {1, 1, 1}};
    GameObject::Create("Line").AddComponent<LineRenderer>().SetPositions(points);
    CreatePrimitive(PrimitiveType::Cube, Color::white);
    CullingGroup group;
    group.targetCamera = &camera;
    const BoundingSphere spheres[] = {{{0, 0, 10}, 1}};
    group.SetBoundingSpheres(spheres);

    std::vector<DrawItem> items;
    // Reserved up front so that this vector's growth isn't counted; clear() keeps the capacity,
    // which holds while a frame yields at most 64 items.
    items.reserve(64);
    float x = 0.0f;
    // The render system's hooks alone, on a hand-advanced clock: the core's own frame work is
    // not what this measures.
    auto frame = [&] {
        engine->clock().deltaTime = STEP;
        engine->clock().time += STEP;
        trail.transform().SetPosition({x += 0.5f, 0, 0});
        render->AfterUpdate();
        render->Render();
        // What a drawing back end asks of each renderer: strips and sprites rebuilt for the view.
        items.clear();
        for (Renderer* renderer : Renderer::all()) renderer->CollectDraws(camera, items);
        render->EndFrame();
    };
    // Sixty steps of 0.02 s make 1.2 s, longer than the 0.5 s particle lifetime and the 0.2 s
    // trail, so births and expiries balance before the count is taken.
    for (int i = 0; i < 60; ++i) frame(); // buffers grow to their steady size
    const long before = allocationCount.load();
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(allocationCount.load() - before, 0);
    // Without live particles the zero above would prove nothing about the emitter.
    EXPECT_GT(sparks.particleCount(), 0);
}
