/*
 * Assembles the harbour scene from coloured primitives. BuildMapHarbor resets the render settings,
 * adds the sun, hangs all scenery under one Level object through the Add helpers, then creates the
 * spawn point and camera, places the player at the spawn's pose and finally adds the sandbox.
 * Ground level is y = 0 and the quay's edge is at QUAY_EDGE, from which the waterside pieces take
 * their z. Solid gives a piece a box collider, while pieces made with Part alone are given none
 * here.
 */
#include "content/sandbox/MapHarbor.h"

#include "content/player/PlayerContent.h"
#include "content/sandbox/SandboxContent.h"
#include "content/sandbox/SandboxParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "game/core/BatchUpdateController.h"

using eng::Color;
using eng::PrimitiveType;
using eng::Transform;
using eng::Vector3;

namespace {

constexpr float QUAY_EDGE = 12;  // the quay ends here in +z and the water begins

// Builds a cube with Part and adds a BoxCollider to it; yaw is in degrees about the vertical axis.
void Solid(Transform& parent, const char* name, Color color, Vector3 position, Vector3 scale, float yaw = 0) {
    Part(parent, PrimitiveType::Cube, color, name, position, scale, {0, yaw, 0}).gameObject().AddComponent<eng::BoxCollider>();
}

void AddQuay(Transform& level) {
    // One unit thick and centred at -0.5, so its top is y = 0. Centre -20 with depth 64 puts the
    // far edge at z = 12, which has to agree with QUAY_EDGE; the water and seabed start there as
    // well, at 60 - 48.
    Solid(level, "Quay", {0.50f, 0.50f, 0.53f}, {0, -0.5f, -20}, {120, 1, 64});
    Part(level, PrimitiveType::Cube, {0.20f, 0.42f, 0.58f}, "Water", {0, -1.6f, 60}, {220, 0.2f, 96});
    // The collider sits on the seabed, whose top is at -2.5, one unit below the water's surface at
    // -1.5.
    Solid(level, "Seabed", {0.16f, 0.30f, 0.40f}, {0, -3, 60}, {220, 1, 96});
    // A kerb with bollards along the edge, and yellow safety lines.
    Solid(level, "Kerb", {0.45f, 0.45f, 0.48f}, {0, 0.15f, QUAY_EDGE - 0.3f}, {120, 0.3f, 0.6f});
    for (float x = -50; x <= 50; x += 10) {
        Part(level, PrimitiveType::Cylinder, {0.18f, 0.18f, 0.2f}, "Bollard", {x, 0.55f, QUAY_EDGE - 1.2f}, {0.5f, 0.3f, 0.5f})
            .gameObject().AddComponent<eng::CapsuleCollider>();
    }
    Part(level, PrimitiveType::Cube, {0.95f, 0.78f, 0.2f}, "Line", {0, 0.01f, QUAY_EDGE - 2.5f}, {120, 0.02f, 0.25f});
    Part(level, PrimitiveType::Cube, {0.95f, 0.78f, 0.2f}, "Line", {0, 0.01f, -6}, {120, 0.02f, 0.25f});
}

void AddPier(Transform& level) {
    const Color wood{0.55f, 0.40f, 0.26f}, post{0.35f, 0.26f, 0.18f};
    // Each plank is 1.0 deep and the step is 1.1, which leaves a 0.1 gap; 24 planks fit before z
    // reaches 38. Their tops are at y = 0, level with the quay, so there is no step onto the pier.
    for (float z = QUAY_EDGE; z < QUAY_EDGE + 26; z += 1.1f)
        Solid(level, "Plank", wood, {18, -0.15f, z + 0.5f}, {5, 0.3f, 1.0f});
    // Rows at z = 14, 20, 26 and 32; the next, 38, fails the strict comparison.
    for (float z = QUAY_EDGE + 2; z < QUAY_EDGE + 26; z += 6)
        for (float x : {15.6f, 20.4f}) Part(level, PrimitiveType::Cylinder, post, "Post", {x, -0.8f, z}, {0.4f, 1.4f, 0.4f});
}

void AddContainers(Transform& level) {
    const Color colours[] = {{0.80f, 0.25f, 0.22f}, {0.20f, 0.45f, 0.75f}, {0.25f, 0.60f, 0.35f},
                             {0.92f, 0.62f, 0.18f}, {0.55f, 0.35f, 0.65f}, {0.85f, 0.85f, 0.82f}};
    struct Stack {
        float x, z, yaw;
        int height;
    };
    // Yaw has to be 0 or 90, because the ribs below are laid out for those two directions only.
    const Stack stacks[] = {{-30, -30, 0, 3}, {-30, -26.6f, 0, 2}, {-30, -23.2f, 0, 1}, {-18, -34, 90, 2},
                            {-8, -36, 0, 1},  {24, -30, 0, 2},     {24, -26.6f, 0, 3},  {36, -20, 90, 1},
                            {-40, -8, 90, 2}, {10, -40, 0, 2}};
    // Runs on across stacks instead of restarting: the first stack takes colours 0, 1 and 2, the
    // second starts at 3. Containers in one stack therefore differ as long as it is no taller than
    // six.
    int colour = 0;
    for (const Stack& stack : stacks)
        for (int tier = 0; tier < stack.height; ++tier) {
            const Color c = colours[colour++ % 6];
            // Containers are 2.6 high, so tier centres are at 1.3, 3.9 and 6.5, each resting on
            // the one below.
            Solid(level, "Container", c, {stack.x, 1.3f + tier * 2.6f, stack.z}, {12, 2.6f, 3.2f}, stack.yaw);
            // Ribs down its long side read as corrugated steel.
            for (float r = -5; r <= 5; r += 1.25f) {
                // The ribs are not rotated; for a turned container their offsets and sizes swap x
                // and z instead. The container's side is 1.6 from its centre, and a rib 0.06 thick
                // at 1.62 reaches 1.65, so it stands 0.05 proud. Nine ribs go on one long side
                // only, facing +z, or +x when turned.
                const Vector3 along = stack.yaw == 0 ? Vector3{r, 0, 1.62f} : Vector3{1.62f, 0, r};
                Part(level, PrimitiveType::Cube, c * 0.85f, "Rib", {stack.x + along.x, 1.3f + tier * 2.6f, stack.z + along.z},
                     stack.yaw == 0 ? Vector3{0.12f, 2.4f, 0.06f} : Vector3{0.06f, 2.4f, 0.12f});
            }
        }
}

void AddCrane(Transform& level, float x) {
    const Color yellow{0.96f, 0.74f, 0.15f}, dark{0.25f, 0.25f, 0.28f};
    for (float dx : {-4.0f, 4.0f})
        for (float dz : {-3.0f, 3.0f}) Solid(level, "Leg", yellow, {x + dx, 7, QUAY_EDGE - 6 + dz}, {0.8f, 14, 0.8f});
    // Centred at z = 14 and 28 long, the beam spans z = 0 to 28, from over the quay to 16 units
    // beyond its edge, where the cable and hook hang.
    Solid(level, "Beam", yellow, {x, 14.4f, QUAY_EDGE + 2}, {1.4f, 1.2f, 28});
    Part(level, PrimitiveType::Cube, dark, "Cab", {x, 12.8f, QUAY_EDGE - 4}, {3, 2, 3});
    Part(level, PrimitiveType::Cylinder, dark, "Cable", {x, 10, QUAY_EDGE + 10}, {0.08f, 4.2f, 0.08f});
    Part(level, PrimitiveType::Cube, dark, "Hook", {x, 5.6f, QUAY_EDGE + 10}, {1.2f, 0.4f, 0.6f});
}

void AddLighthouse(Transform& level) {
    const Vector3 at{-34, 0, QUAY_EDGE + 14};
    Solid(level, "Rock", {0.42f, 0.40f, 0.38f}, at + Vector3{0, -0.6f, 0}, {9, 2.4f, 9}, 20);
    // Five bands alternate white and red while the x and z scale shrinks from 2.6 to 1.6. The 2.4
    // spacing is twice the 1.2 height scale, so change the two together.
    for (int band = 0; band < 5; ++band) {
        const Color c = band % 2 == 0 ? Color{0.95f, 0.95f, 0.93f} : Color{0.85f, 0.2f, 0.2f};
        const float r = 2.6f - band * 0.25f;
        Part(level, PrimitiveType::Cylinder, c, "Tower", at + Vector3{0, 1.6f + band * 2.4f, 0}, {r, 1.2f, r})
            .gameObject().AddComponent<eng::CapsuleCollider>();
    }
    Part(level, PrimitiveType::Sphere, {1, 0.9f, 0.55f}, "Lamp", at + Vector3{0, 13.4f, 0}, {1.6f, 1.6f, 1.6f});
    Part(level, PrimitiveType::Cylinder, {0.2f, 0.2f, 0.22f}, "Roof", at + Vector3{0, 14.4f, 0}, {1.9f, 0.3f, 1.9f});
}

void AddClutter(Transform& level) {
    const Color wood{0.78f, 0.55f, 0.32f};
    const Vector3 crates[] = {{-6, 0.5f, -12}, {-7.1f, 0.5f, -11.2f}, {-6.5f, 1.5f, -11.7f}, {12, 0.5f, -4}, {30, 0.5f, 2}};
    // The yaw comes from the x position, which turns each crate differently yet the same on every
    // load: x = -6 gives -42 degrees, x = 12 gives 84. The third crate, at y = 1.5, sits on top of
    // the first two.
    for (const Vector3& at : crates) Solid(level, "Crate", wood, at, {1, 1, 1}, at.x * 7);
    Solid(level, "Warehouse", {0.70f, 0.66f, 0.58f}, {0, 4, -46}, {40, 8, 10});
    Part(level, PrimitiveType::Cube, {0.45f, 0.30f, 0.25f}, "Roof", {0, 8.3f, -46}, {41, 0.6f, 11});
    // The warehouse front is at z = -46 + 5 = -41, and the door's back face lies exactly on it.
    Part(level, PrimitiveType::Cube, {0.30f, 0.32f, 0.36f}, "Door", {0, 2.5f, -40.9f}, {8, 5, 0.2f});
}

}  // namespace

void BuildMapHarbor(eng::Scene& scene) {
    eng::GameObject::Create("BatchUpdateController").AddComponent<BatchUpdateController>();

    eng::RenderSettings& look = eng::RenderSettings::current();
    // Starts from default settings, so values not set below cannot carry over from whatever was
    // configured before.
    look = eng::RenderSettings{};
    look.skyTopColor = {0.30f, 0.36f, 0.62f, 1};
    look.skyHorizonColor = {0.98f, 0.72f, 0.52f, 1};
    look.fogColor = {0.92f, 0.74f, 0.62f, 1};
    look.fogStartDistance = 30;
    look.fogEndDistance = 140;

    eng::GameObject& sun = eng::GameObject::Create("Sun");
    sun.transform().SetRotation(eng::Quaternion::Euler(28, 60, 0));
    auto& light = sun.AddComponent<eng::Light>();
    light.color = {1.0f, 0.84f, 0.66f, 1};

    eng::Transform& level = eng::GameObject::Create("Level").transform();
    AddQuay(level);
    AddPier(level);
    AddContainers(level);
    AddCrane(level, -8);
    AddCrane(level, 8);
    AddLighthouse(level);
    AddClutter(level);

    eng::Transform& spawn = eng::GameObject::Create("SpawnPoint").transform();
    // One unit above the quay's surface, on its centre line.
    spawn.SetPosition({0, 1, -14});
    eng::GameObject& cameraObject = eng::GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<eng::Camera>();
    eng::GameObject::Create("PostProcess").AddComponent<eng::PostProcessVolume>().profile->vignette.intensity = 0.25f;
    PlacePlayer(spawn.position(), spawn.rotation());

    AddSandboxToPlayScene(scene);
}
