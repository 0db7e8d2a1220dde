/*
 * Assembles the drivable car from primitive shapes, physics parts and game components, and
 * registers the builder as the "Car" template. BuildCar reads the tuning, sets up the rigid body
 * with its solid boxes and visible shell, then adds CarDrive. The wheels are pushed into that
 * component, and the exhaust, engine sound, camera and interactor all keep a pointer to it, so it
 * has to exist before any of them is made.
 */
#include "content/vehicles/VehicleParts.h"
#include "content/vehicles/VehicleTemplates.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/AssetDatabase.h"
#include "game/characters/Entity.h"
#include "game/core/ObjectByButton.h"
#include "game/catalogue/CharacterData.h"
#include "game/vehicles/CameraLookCar.h"
#include "game/vehicles/CarDrive.h"
#include "game/vehicles/CarEngineSound.h"
#include "game/vehicles/CarExhaust.h"
#include "game/vehicles/InteractorCar.h"
#include "game/vehicles/VehicleTransient.h"
#include "game/vehicles/WheelModel.h"

using eng::Color;
using eng::PrimitiveType;
using eng::Transform;
using eng::Vector3;
using namespace Orvan::Kel::FPS;

namespace {

// Kel teal with a cream stripe; the template faces +z with its root on the ground.
const Color PAINT{0.10f, 0.58f, 0.66f}, STRIPE{0.96f, 0.92f, 0.80f}, TRIM{0.16f, 0.17f, 0.19f};
const Color TYRE{0.10f, 0.10f, 0.11f}, HUB{0.78f, 0.80f, 0.82f}, SEAT{0.55f, 0.20f, 0.16f};
const Color HEADLIGHT{1.0f, 0.97f, 0.78f}, TAILLIGHT{0.95f, 0.12f, 0.10f}, LENS{0.35f, 0.33f, 0.30f};

constexpr float TRACK = 0.82f;      // half the distance between left and right wheels
constexpr float WHEELBASE = 2.6f;

void BuildBody(Transform& t) {
    Part(t, PrimitiveType::Cube, PAINT, "Body", {0, 0.78f, 0}, {1.8f, 0.56f, 4.2f});
    // The body's top is at 0.78 + 0.28 = 1.06 and the stripe spans 1.055 to 1.075, so it is sunk
    // in a little but its face stays clear of the paint.
    Part(t, PrimitiveType::Cube, STRIPE, "Stripe", {0, 1.065f, 0.9f}, {0.36f, 0.02f, 2.2f});
    for (float z : {2.12f, -2.12f}) Part(t, PrimitiveType::Cube, TRIM, "Bumper", {0, 0.58f, z}, {1.84f, 0.18f, 0.1f});
    // Four pillars and a roof over an open cabin, so the seats show from outside.
    for (float x : {-0.78f, 0.78f})
        for (float z : {0.55f, -1.25f}) Part(t, PrimitiveType::Cube, TRIM, "Pillar", {x, 1.33f, z}, {0.08f, 0.5f, 0.08f});
    Part(t, PrimitiveType::Cube, PAINT, "Roof", {0, 1.6f, -0.35f}, {1.64f, 0.06f, 1.9f});
    Part(t, PrimitiveType::Cube, TRIM, "Dash", {0, 1.12f, 0.45f}, {1.6f, 0.16f, 0.2f});
    for (float x : {-0.4f, 0.4f}) {
        Part(t, PrimitiveType::Cube, SEAT, "Seat", {x, 1.1f, -0.45f}, {0.55f, 0.14f, 0.55f});
        Part(t, PrimitiveType::Cube, SEAT, "SeatBack", {x, 1.35f, -0.74f}, {0.55f, 0.5f, 0.12f});
    }
    Part(t, PrimitiveType::Cylinder, TRIM, "SteeringWheel", {-0.4f, 1.28f, 0.28f}, {0.36f, 0.03f, 0.36f}, {70, 0, 0});
    // The lit lenses sit just proud of the dark ones; L switches them.
    Transform& lights = eng::GameObject::Create("Lights", &t).transform();
    for (float x : {-0.62f, 0.62f}) {
        Part(t, PrimitiveType::Cube, LENS, "Headlamp", {x, 0.86f, 2.105f}, {0.34f, 0.16f, 0.04f});
        Part(t, PrimitiveType::Cube, LENS, "Taillamp", {x, 0.86f, -2.105f}, {0.34f, 0.14f, 0.04f});
        // The lit faces end at z = 2.14 and the dark ones at 2.125, so the lit pair covers the
        // dark pair while Lights is active and uncovers it when switched off.
        Part(lights, PrimitiveType::Cube, HEADLIGHT, "Headlight", {x, 0.86f, 2.12f}, {0.34f, 0.16f, 0.04f});
        Part(lights, PrimitiveType::Cube, TAILLIGHT, "Taillight", {x, 0.86f, -2.12f}, {0.34f, 0.14f, 0.04f});
    }
    // The switch sits on the car's root rather than on Lights, so turning its target off does not
    // turn the switch off too.
    auto& lightSwitch = t.gameObject().AddComponent<ObjectByButton>();
    lightSwitch.key = eng::KeyCode::L;
    lightSwitch.target = &lights.gameObject();
}

// Makes two separate children of the car: a mount that carries the collider, and a model that
// carries the visible shapes. They are tied only by the collider pointer in WheelModel. Negative x
// is the left side.
eng::WheelCollider& AddWheel(Transform& car, const CarTuning& tuning, const char* name, float x, float z) {
    eng::GameObject& mount = eng::GameObject::Create(name, &car);
    // The suspension top sits inside the body box, so a car on its belly still finds the ground.
    mount.transform().SetLocalPosition({x, 0.62f, z});
    auto& wheel = mount.AddComponent<eng::WheelCollider>();
    const float radius = tuning.wheelRadius;
    wheel.SetRadius(radius);
    SetSuspension(wheel, tuning.suspension);
    wheel.layerMask = WheelGround("Car");

    Transform& model = eng::GameObject::Create("WheelModel", &car).transform();
    model.gameObject().AddComponent<WheelModel>().wheel = &wheel;
    model.SetLocalPosition({x, radius, z});
    // A cylinder stands along y, so a quarter turn about z lays it along the axle.
    Part(model, PrimitiveType::Cylinder, TYRE, "Tyre", {}, {2 * radius, 0.13f, 2 * radius}, {0, 0, 90});
    // The hub and spoke shift away from the car's middle, to -x on the left and +x on the right,
    // so they show on the outer side of the tyre.
    Part(model, PrimitiveType::Cylinder, HUB, "Hub", {x < 0 ? -0.135f : 0.135f, 0, 0}, {0.4f, 0.01f, 0.4f}, {0, 0, 90});
    Part(model, PrimitiveType::Cube, TRIM, "Spoke", {x < 0 ? -0.14f : 0.14f, 0, 0}, {0.02f, 0.36f, 0.06f});
    return wheel;
}

void AddExhaust(Transform& car, CarDrive& drive) {
    eng::GameObject& pipe = eng::GameObject::Create("Exhaust", &car);
    // The half turn about y points the emitter's forward to the rear. The visible pipe hangs on
    // the car instead, so it does not inherit this rotation.
    pipe.transform().SetLocalPositionAndRotation({0.5f, 0.5f, -2.2f}, eng::Quaternion::Euler(-10, 180, 0));
    Part(car, PrimitiveType::Cylinder, TRIM, "Pipe", {0.5f, 0.5f, -2.12f}, {0.1f, 0.1f, 0.1f}, {90, 0, 0});
    auto& smoke = pipe.AddComponent<eng::ParticleSystem>();
    smoke.main.startLifetime = {0.7f, 1.2f};
    smoke.main.startSpeed = {0.6f, 1.4f};
    smoke.main.startSize = {0.12f, 0.3f};
    smoke.main.startColor = {0.72f, 0.72f, 0.74f, 0.55f};
    smoke.main.gravityModifier = -0.04f;
    smoke.main.maxParticles = 64;
    // In world space the puffs stay where they were released instead of being dragged along with
    // the car.
    smoke.main.simulationSpace = eng::ParticleSimulationSpace::World;
    smoke.shape.angle = 12;
    smoke.shape.radius = 0.04f;
    auto& exhaust = pipe.AddComponent<CarExhaust>();
    exhaust.car = &drive;
    exhaust.smoke = &smoke;
}

void AddEngineSound(eng::GameObject& root, CarDrive& drive) {
    auto& sound = root.AddComponent<CarEngineSound>();
    sound.car = &drive;
    sound.source = &AddEngineSource(root);
}

// The chase view turns about the car, with the camera point behind and above aiming over the
// bonnet.
Transform& AddCameraRig(eng::GameObject& root, CarDrive& drive) {
    const ChaseRig rig = AddChaseRig(root.transform(), {0, 1.2f, 0}, {0, 1.5f, -6.5f}, {0, -1.1f, 7.5f});
    auto& look = root.AddComponent<CameraLookCar>();
    look.targetTrans = &rig.pivot;
    look.pitchTrans = &rig.pitch;
    look.yClamp = {-20, 35};
    look.sensitivity = {1, 1};
    look.interpolationSpeed = 12;
    look.carController = &drive;
    return rig.point;
}

// Copies only the driving figures. Wheel radius and suspension are applied in AddWheel, mass and
// angular drag in BuildCar, so a new tuning value has to be wired up in the right one of these
// places.
void Tune(CarDrive& drive, const CarTuning& tuning) {
    drive.maxSpeed = tuning.maxSpeed;
    drive.maxReverseSpeed = tuning.maxReverseSpeed;
    drive.brakeTorque = tuning.brakeTorque;
    drive.handbrakeTorque = tuning.handbrakeTorque;
    drive.drivetrain.gearRatios = tuning.gearRatios;
    drive.drivetrain.finalDrive = tuning.finalDrive;
}

void BuildCar(eng::GameObject& root) {
    const auto& tuning = Tuning<CarTuning>("Car");
    Transform& t = root.transform();
    auto& body = root.AddComponent<eng::Rigidbody>();
    body.SetMass(tuning.mass);
    body.SetAngularDrag(tuning.angularDrag);
    // The lower solid box starts at 0.78 - 0.28 = 0.50, so a centre at 0.45 lies just beneath it.
    // The axles are at z = 1.3 and -1.3, which puts 0.1 slightly towards the front.
    body.SetCenterOfMass({0, 0.45f, 0.1f});  // low and a touch forward: it lands nose-first and stays upright
    // These match the Body part's position and size, so change both together.
    AddSolidBox(root, {0, 0.78f, 0}, {1.8f, 0.56f, 4.2f});
    // The cabin is open to the eye but solid to physics. This box starts at 1.05, just under the
    // body's top at 1.06, so there is no gap between the two.
    AddSolidBox(root, {0, 1.33f, -0.35f}, {1.64f, 0.56f, 1.9f});
    BuildBody(t);

    auto& drive = root.AddComponent<CarDrive>();
    Tune(drive, tuning);
    const float axles[] = {WHEELBASE / 2, -WHEELBASE / 2};
    const char* names[] = {"WheelFrontLeft", "WheelFrontRight", "WheelRearLeft", "WheelRearRight"};
    for (int i = 0; i < 4; ++i) {
        const bool front = i < 2;
        // The order of names drives the layout: the first two are front, and even indices are
        // left. For i = 2, WheelRearLeft goes to x = -0.82 and z = -1.3.
        eng::WheelCollider& wheel = AddWheel(t, tuning, names[i], i % 2 == 0 ? -TRACK : TRACK, axles[front ? 0 : 1]);
        // The flags are set for the front pair, for all four and for the rear pair, in that order.
        // They are positional, so swapping them would still compile.
        drive.wheels.push_back({&wheel, front, true, !front});
    }
    AddExhaust(t, drive);
    AddEngineSound(root, drive);

    auto& interactor = root.AddComponent<InteractorCar>();
    interactor.controller = &drive;
    interactor.camTrans = &AddCameraRig(root, drive);
    // The volume reaches 0.2 beyond the body on each side and at both ends: 1.1 against 0.9 in x,
    // 2.3 against 2.1 in z.
    AddInteractVolume(t, interactor, {0, 1.0f, 0}, {2.2f, 1.6f, 4.6f});
    AddWreck(root, {0, 1.1f, 1.4f});  // from under the bonnet
    AddRecovery(root);
    root.AddComponent<VehicleTransient>();

    auto& entity = root.AddComponent<Entity>();
    // Looked up when the car is built, so the character data has to be loaded by then. Tuning,
    // wheel ground and template use the same "Car" name and must be renamed with it.
    entity.data = eng::AssetDatabase::Shared().Find<Orvan::Kel::Monet::CharacterData>("Car");
}

}  // namespace

void RegisterCarTemplate() { eng::Template::Register("Car", BuildCar); }
