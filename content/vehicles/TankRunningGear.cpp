#include "content/vehicles/TankRunningGear.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "content/sandbox/SandboxParts.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelJoint.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/vehicles/TankDriveWheelGroup.h"
#include "game/vehicles/TankDumpWheelGroup.h"
#include "game/vehicles/TankTrackGenerator.h"

using eng::Color;
using eng::PrimitiveType;
using eng::Transform;
using eng::Vector3;
using namespace Orvan::Kel::FPS;

namespace {

const Color RUBBER{0.09f, 0.09f, 0.10f}, HUB{0.55f, 0.56f, 0.52f}, STEEL{0.20f, 0.20f, 0.21f};

constexpr int WHEELS_PER_SIDE = 5;
constexpr float WHEEL_SPACING = 1.1f;
constexpr float WHEEL_RADIUS = 0.42f;
constexpr float WHEEL_MASS = 150;
constexpr float WHEEL_SPIN_INERTIA = 0.4f * 60 * WHEEL_RADIUS * WHEEL_RADIUS;
// Each road wheel rides up and down on a spring, set so that the hull's weight brings it to where
// it was built: unloaded it hangs a little lower.
constexpr eng::WheelSuspension SUSPENSION{200000, 6000, -0.025f, -0.15f, 0.12f};
// Sprocket ahead, idler behind, both lifted so the upper run clears the road wheels.
constexpr float END_WHEEL_Z = 2.95f, END_WHEEL_Y = 0.68f, END_WHEEL_RADIUS = 0.32f;
constexpr float TREAD_WIDTH = 0.62f, TREAD_THICKNESS = 0.05f, TREAD_BIAS = -0.04f;
constexpr float LINKS_PER_METRE = 5.5f;

struct Side {
    float x;
    std::vector<eng::Rigidbody*> roadWheels;  // front to back
    std::vector<eng::SphereCollider*> roadColliders;
};

eng::PhysicMaterial Grip() {
    eng::PhysicMaterial grip;
    grip.staticFriction = grip.dynamicFriction = 1.0f;
    grip.frictionCombine = eng::PhysicMaterialCombine::Maximum;
    return grip;
}

// A road wheel spinning on its sprung axle; its grip on the ground moves the tank.
void AddRoadWheel(Transform& tank, eng::Rigidbody& hull, Side& side, float z) {
    eng::GameObject& wheel = eng::GameObject::Create("RoadWheel", &tank);
    wheel.transform().SetLocalPosition({side.x, WHEEL_RADIUS, z});
    auto& body = wheel.AddComponent<eng::Rigidbody>();
    // Heavy enough for the spring and damper to settle it in a step, spinning as a 60 kg wheel.
    body.SetMass(WHEEL_MASS);
    body.SetInertiaTensor(Vector3::one * WHEEL_SPIN_INERTIA);
    auto& sphere = wheel.AddComponent<eng::SphereCollider>();
    sphere.SetRadius(WHEEL_RADIUS);
    sphere.SetMaterial(Grip());
    auto& axle = wheel.AddComponent<eng::WheelJoint>();
    axle.SetConnectedBody(&hull);
    axle.SetAxis(Vector3::right);
    axle.SetSuspension(SUSPENSION);
    const float outside = side.x < 0 ? -1.0f : 1.0f;
    Part(wheel.transform(), PrimitiveType::Cylinder, RUBBER, "Tyre", {}, {2 * WHEEL_RADIUS, 0.25f, 2 * WHEEL_RADIUS}, {0, 0, 90});
    Part(wheel.transform(), PrimitiveType::Cylinder, HUB, "Hub", {outside * 0.13f, 0, 0}, {0.5f, 0.01f, 0.5f}, {0, 0, 90});
    Part(wheel.transform(), PrimitiveType::Cube, STEEL, "Spoke", {outside * 0.14f, 0, 0}, {0.02f, 0.6f, 0.1f});
    side.roadWheels.push_back(&body);
    side.roadColliders.push_back(&sphere);
}

// A wheel the track bends round that carries no weight: its circle is what the track wraps, so
// its collider stays off. The left one is turned half round, so both turn forward about their
// own x axis. Teeth show it turning.
eng::SphereCollider& AddEndWheel(Transform& tank, const char* name, float x, float z, int teeth) {
    eng::GameObject& wheel = eng::GameObject::Create(name, &tank);
    wheel.transform().SetLocalPositionAndRotation({x, END_WHEEL_Y, z}, eng::Quaternion::Euler(0, x < 0 ? 180.0f : 0.0f, 0));
    auto& circle = wheel.AddComponent<eng::SphereCollider>();
    circle.SetRadius(END_WHEEL_RADIUS);
    circle.SetEnabled(false);
    Transform& t = wheel.transform();
    Part(t, PrimitiveType::Cylinder, STEEL, "Disc", {}, {2 * END_WHEEL_RADIUS - 0.06f, 0.3f, 2 * END_WHEEL_RADIUS - 0.06f}, {0, 0, 90});
    Part(t, PrimitiveType::Cylinder, HUB, "Hub", {0.16f, 0, 0}, {0.3f, 0.01f, 0.3f}, {0, 0, 90});
    for (int i = 0; i < teeth; ++i) {
        const float a = 360.0f * static_cast<float>(i) / static_cast<float>(teeth);
        const float r = END_WHEEL_RADIUS - 0.06f;
        Part(t, PrimitiveType::Cube, STEEL, "Tooth", {0, r * std::cos(a * eng::Mathf::Deg2Rad), r * std::sin(a * eng::Mathf::Deg2Rad)},
             {0.12f, 0.07f, 0.07f}, {-a, 0, 0});
    }
    return circle;
}

// One tread link a tile: a raised grouser, the gap behind it and the pins at both edges, the
// same read either way across so the track's two faces share it.
std::shared_ptr<eng::Texture> TreadTexture() {
    constexpr int W = 32, H = 16;
    std::vector<std::uint8_t> rgba(W * H * 4);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / W, v = (static_cast<float>(y) + 0.5f) / H;
            const bool pin = v < 0.12f || v > 0.88f;
            float shade = u < 0.45f ? 0.36f : 0.13f;  // grouser, then gap
            if (u < 0.06f) shade = 0.5f;              // the grouser's worn edge catches the light
            if (pin) shade = u > 0.35f && u < 0.65f ? 0.42f : 0.1f;
            const auto level = static_cast<std::uint8_t>(shade * 255);
            std::uint8_t* p = &rgba[static_cast<size_t>((y * W + x) * 4)];
            p[0] = level;
            p[1] = level;
            p[2] = static_cast<std::uint8_t>(level * 0.95f);
            p[3] = 255;
        }
    return eng::Texture::Create(W, H, rgba.data());
}

void AddTrack(Transform& tank, const Side& side, eng::SphereCollider& sprocket, eng::SphereCollider& idler,
              TankDumpWheelGroup& sprockets, const std::shared_ptr<eng::Material>& tread) {
    // Its x axis runs backward along the hull, so the wheels go counter-clockwise in its plane
    // from the front road wheel along the ground, up round the idler and back over the sprocket.
    eng::GameObject& object = eng::GameObject::Create(side.x < 0 ? "TrackLeft" : "TrackRight", &tank);
    object.transform().SetLocalPositionAndRotation({side.x, 0, 0}, eng::Quaternion::Euler(0, 90, 0));
    object.AddComponent<eng::SkinnedMeshRenderer>().SetSharedMaterial(tread);
    auto& track = object.AddComponent<TankTrackGenerator>();
    for (eng::SphereCollider* wheel : side.roadColliders) track.wheels.push_back(wheel);
    track.wheels.push_back(&idler);
    track.wheels.push_back(&sprocket);
    track.width = TREAD_WIDTH;
    track.thickness = TREAD_THICKNESS;
    track.radiusBias = TREAD_BIAS;
    track.verticalUvs = {0, 1, 0, 1, 0, 0, 0, 0};  // both faces across the link, the walls at its pins
    track.tankDumpWheelGroup = &sprockets;
    // The belt moves with the sprocket's rim, its radius per radian: so many links per degree.
    track.scrollRatio = END_WHEEL_RADIUS * eng::Mathf::Deg2Rad * LINKS_PER_METRE;
    track.leftSide = side.x < 0;
}

TankDumpWheelGroup& AddEndWheels(Transform& tank, const char* name, eng::Rigidbody& left, eng::Rigidbody& right,
                                 eng::SphereCollider& leftWheel, eng::SphereCollider& rightWheel) {
    auto& group = eng::GameObject::Create(name, &tank).AddComponent<TankDumpWheelGroup>();
    group.wheelLeft = &leftWheel.transform();
    group.wheelRight = &rightWheel.transform();
    group.replicateWheelLeft = &left;
    group.replicateWheelRight = &right;
    group.radiusRatio = WHEEL_RADIUS / END_WHEEL_RADIUS;
    return group;
}

}  // namespace

void AddTankRunningGear(eng::GameObject& tank) {
    Transform& t = tank.transform();
    eng::Rigidbody& hull = *tank.GetComponent<eng::Rigidbody>();
    auto& drive = eng::GameObject::Create("DriveWheels", &t).AddComponent<TankDriveWheelGroup>();
    drive.radius = WHEEL_RADIUS;
    Side left{-TANK_TRACK_X, {}, {}}, right{TANK_TRACK_X, {}, {}};
    for (int i = 0; i < WHEELS_PER_SIDE; ++i) {
        const float z = ((WHEELS_PER_SIDE - 1) / 2.0f - static_cast<float>(i)) * WHEEL_SPACING;
        AddRoadWheel(t, hull, left, z);
        AddRoadWheel(t, hull, right, z);
    }
    drive.leftWheels.assign(left.roadWheels.begin(), left.roadWheels.end());
    drive.rightWheels.assign(right.roadWheels.begin(), right.roadWheels.end());

    eng::SphereCollider& sprocketLeft = AddEndWheel(t, "SprocketLeft", left.x, END_WHEEL_Z, 11);
    eng::SphereCollider& sprocketRight = AddEndWheel(t, "SprocketRight", right.x, END_WHEEL_Z, 11);
    eng::SphereCollider& idlerLeft = AddEndWheel(t, "IdlerLeft", left.x, -END_WHEEL_Z, 6);
    eng::SphereCollider& idlerRight = AddEndWheel(t, "IdlerRight", right.x, -END_WHEEL_Z, 6);
    TankDumpWheelGroup& sprockets = AddEndWheels(t, "Sprockets", *left.roadWheels.front(), *right.roadWheels.front(),
                                                 sprocketLeft, sprocketRight);
    AddEndWheels(t, "Idlers", *left.roadWheels.back(), *right.roadWheels.back(), idlerLeft, idlerRight);

    auto tread = eng::Material::Create(eng::ShaderKind::Lit);
    tread->name = "TankTread";
    tread->SetMainTexture(TreadTexture());
    tread->SetTextureScale(eng::Material::MAIN_TEXTURE, {LINKS_PER_METRE, 1});
    AddTrack(t, left, sprocketLeft, idlerLeft, sprockets, tread);
    AddTrack(t, right, sprocketRight, idlerRight, sprockets, tread);
}
