#include "content/vehicles/VehicleParts.h"
#include "content/vehicles/VehicleTemplates.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/vehicles/InteractorMotorbike.h"
#include "game/vehicles/MBCCamera.h"
#include "game/vehicles/MotorBikeController.h"
#include "game/vehicles/SetupScript.h"
#include "game/vehicles/VehicleTransient.h"

using eng::Color;
using eng::PrimitiveType;
using eng::Transform;
using eng::Vector3;
using namespace Orvan::Kel::FPS;

namespace {

// Signal red with a black frame; the template faces +z with its wheels on the ground.
const Color PAINT{0.86f, 0.16f, 0.12f}, FRAME{0.12f, 0.12f, 0.13f}, TYRE{0.08f, 0.08f, 0.09f};
const Color CHROME{0.80f, 0.82f, 0.85f}, SEAT{0.18f, 0.14f, 0.12f}, LAMP{1.0f, 0.96f, 0.8f};

constexpr float FRONT_Z = 0.72f, REAR_Z = -0.73f;
constexpr float MOUNT_HEIGHT = 0.57f;  // suspension tops, inside the body box

void BuildBody(Transform& t) {
    Part(t, PrimitiveType::Cube, PAINT, "Tank", {0, 0.86f, 0.22f}, {0.3f, 0.2f, 0.5f});
    Part(t, PrimitiveType::Cube, SEAT, "Seat", {0, 0.84f, -0.3f}, {0.26f, 0.08f, 0.55f});
    Part(t, PrimitiveType::Cube, FRAME, "Engine", {0, 0.5f, 0.05f}, {0.28f, 0.3f, 0.45f});
    Part(t, PrimitiveType::Cube, FRAME, "Frame", {0, 0.68f, 0}, {0.1f, 0.1f, 1.0f}, {8, 0, 0});
    Part(t, PrimitiveType::Cube, PAINT, "Tail", {0, 0.86f, -0.68f}, {0.22f, 0.1f, 0.3f}, {-10, 0, 0});
    Part(t, PrimitiveType::Cylinder, CHROME, "Exhaust", {0.17f, 0.42f, -0.35f}, {0.08f, 0.3f, 0.08f}, {80, 0, 0});
}

eng::WheelCollider& AddWheel(Transform& bike, const MotorbikeTuning& tuning, const char* name, float z) {
    Transform& mount = Joint(bike, name, {0, MOUNT_HEIGHT, z});
    auto& wheel = mount.gameObject().AddComponent<eng::WheelCollider>();
    wheel.SetRadius(tuning.wheelRadius);
    wheel.SetMass(tuning.wheelMass);
    // The shipped tyre forces push at the height of the centre of mass while ridden, so the bike
    // leans into its turns instead of being thrown out of them.
    SetSuspension(wheel, tuning.suspension);
    wheel.layerMask = WheelGround("Motorbike");
    eng::WheelFrictionCurve grip = wheel.forwardFriction();
    grip.stiffness = tuning.grip;  // the rear puts the engine down without spinning up
    wheel.SetForwardFriction(grip);
    return wheel;
}

Transform& AddTyre(Transform& parent, const char* name, float radius) {
    Transform& model = Joint(parent, name, {});
    Part(model, PrimitiveType::Cylinder, TYRE, "Tyre", {}, {2 * radius, 0.07f, 2 * radius}, {0, 0, 90});
    Part(model, PrimitiveType::Cylinder, CHROME, "Hub", {}, {0.3f, 0.075f, 0.3f}, {0, 0, 90});
    Part(model, PrimitiveType::Cube, CHROME, "Spoke", {}, {0.16f, 0.5f, 0.04f});
    return model;
}

// Handlebars on the steering head; the raked fork slides on it down to the front wheel.
void AddFront(Transform& t, MotorBikeController& bike, const MotorbikeTuning& tuning) {
    Transform& head = Joint(t, "SteerHead", {0, 0.98f, 0.55f});
    Part(head, PrimitiveType::Cube, FRAME, "Handlebar", {0, 0.08f, -0.05f}, {0.7f, 0.04f, 0.04f});
    Part(head, PrimitiveType::Cube, LAMP, "Headlamp", {0, -0.05f, 0.1f}, {0.14f, 0.12f, 0.06f});
    Transform& slider = Joint(head, "ForkSlider", {0, -0.65f, 0.17f}, {-15, 0, 0});
    Part(slider, PrimitiveType::Cube, CHROME, "ForkLeg", {0, 0.32f, 0}, {0.2f, 0.64f, 0.05f});
    bike.steerTransform = &head;
    bike.frontSliderTransform = &slider;
    bike.frontWheelVisualTransform = &AddTyre(slider, "FrontWheel", tuning.wheelRadius);
    bike.frontWheelCollider = &AddWheel(t, tuning, "FrontWheelCollider", FRONT_Z);
}

void AddRear(Transform& t, MotorBikeController& bike, const MotorbikeTuning& tuning) {
    bike.pendulumnUpTransform = &Joint(t, "SwingArmPivot", {0, 0.45f, -0.1f});
    Transform& arm = Joint(t, "SwingArm", {0, tuning.wheelRadius, REAR_Z});
    Part(arm, PrimitiveType::Cube, FRAME, "Arm", {0, 0, 0.3f}, {0.18f, 0.06f, 0.6f});
    bike.pendulumnDownTransform = &arm;
    bike.rearWheelVisualTransform = &AddTyre(t, "RearWheel", tuning.wheelRadius);
    bike.rearWheelCollider = &AddWheel(t, tuning, "RearWheelCollider", REAR_Z);
}

// The shipped figures give about 95 km/h flat out on five gears and a firm front brake (the
// controller takes the torque x20 and the brake x30; half the brake locks the rear for a
// slide); steering narrows from 28 degrees at a standstill to a few at speed.
void Tune(MotorBikeController& bike, const MotorbikeTuning& tuning) {
    bike.engineTorque = tuning.engineTorque;
    bike.frontBrakePower = tuning.frontBrakePower;
    bike.engineMaxRPM = tuning.engineMaxRpm;
    bike.engineLimitRPM = tuning.engineLimitRpm;
    bike.engineMinRPM = tuning.engineMinRpm;
    bike.GearRatio = tuning.gearRatios;
    bike.steerAngleRange = {5, 35};
    bike.steerAngleAtSpeed = {0, 100};
    bike.steerAngleCurve = eng::AnimationCurve{{0, 1}, {0.25f, 0.45f}, {0.6f, 0.12f}, {1, 0}};
    bike.leanBalance.maxLeanAngleBySpeed = eng::AnimationCurve{{0, 5}, {20, 25}, {60, 40}, {120, 45}};
    bike.engineStartAudioClip = "sfx_bike_start";
    bike.engineIdleAudioClip = "sfx_engine_bike";
    bike.engineHigheAudioClip = "sfx_engine_bike_high";
    bike.engineIdleVolume = 0.8f;
    bike.engineHighVolume = 1;
}

// Tyre smoke, blown back from the contact point and left in the world.
void BuildSkidSmoke(eng::GameObject& root) {
    auto& smoke = root.AddComponent<eng::ParticleSystem>();
    smoke.main.startLifetime = {0.6f, 1.1f};
    smoke.main.startSpeed = {0.3f, 0.9f};
    smoke.main.startSize = {0.25f, 0.5f};
    smoke.main.startColor = {0.85f, 0.85f, 0.86f, 0.5f};
    smoke.main.gravityModifier = -0.03f;
    smoke.main.maxParticles = 60;
    smoke.main.playOnAwake = false;
    smoke.main.simulationSpace = eng::ParticleSimulationSpace::World;
    smoke.emission.rateOverTime = 40;
    smoke.shape.angle = 35;
    smoke.shape.radius = 0.1f;
    smoke.overLifetime.enabled = true;
    smoke.overLifetime.endColor = {0.9f, 0.9f, 0.9f, 0};
    smoke.overLifetime.endSize = 2.5f;
}

// The chase rig rides on the bike; it sets its own pose after every frame.
Transform& AddCameraRig(Transform& t, MotorBikeController& bike) {
    Transform& rig = Joint(t, "BikeCameraRig", {});
    Transform& pivot = Joint(rig, "CameraPivot", {});
    Transform& point = Joint(pivot, "CameraPoint", {});
    auto& camera = rig.gameObject().AddComponent<MBCCamera>();
    camera.cameraPivotTransform = &pivot;
    camera.cameraTransform = &point;
    camera.distance = 4.2f;
    camera.height = 1.9f;
    camera.occlusionLayerMask = eng::Physics::DEFAULT_RAYCAST_LAYERS & ~eng::LayerMask::FromBits(1u << GameLayers::INTERACT);
    camera.SetTarget(&bike);
    auto& setup = t.gameObject().AddComponent<SetupScript>();
    setup.bikeController = &bike;
    setup.bikeCamera = &camera;
    return point;
}

void BuildMotorbike(eng::GameObject& root) {
    const auto& tuning = Tuning<MotorbikeTuning>("Motorbike");
    Transform& t = root.transform();
    auto& body = root.AddComponent<eng::Rigidbody>();
    body.SetMass(tuning.mass);
    // Parked on its stand: roll and pitch held until the engine runs.
    body.SetConstraints(eng::FREEZE_ROTATION_X | eng::FREEZE_ROTATION_Z);
    AddSolidBox(root, {0, 0.72f, 0}, {0.34f, 0.36f, 1.3f});
    // A bike with its rider resists a roll far more than its slim box alone would.
    body.SetInertiaTensor({40, 40, 20});
    BuildBody(t);

    auto& bike = root.AddComponent<MotorBikeController>();
    bike.com = &Joint(t, "CenterOfMass", {0, 0.5f, -0.12f});
    bike.wheelieData.centerOfMass = &Joint(t, "WheelieCenterOfMass", {0, 0.6f, -0.66f});
    AddFront(t, bike, tuning);
    AddRear(t, bike, tuning);
    Tune(bike, tuning);
    bike.rearWheelFrictionEffect.skidPFXPrefab = eng::Template::Find("SkidSmoke");
    bike.rearWheelFrictionEffect.skidAudioClip = eng::AudioClip::Find("sfx_tyre_skid");

    auto& interactor = root.AddComponent<InteractorMotorbike>();
    interactor.controller = &bike;
    interactor.camTrans = &AddCameraRig(t, bike);
    AddInteractVolume(t, interactor, {0, 1.0f, 0}, {1.2f, 2.0f, 2.3f});  // up to eye height: it is low
    AddRecovery(root);
    root.AddComponent<VehicleTransient>();
}

}  // namespace

void RegisterMotorbikeTemplate() {
    eng::Template::Register("SkidSmoke", BuildSkidSmoke);
    eng::Template::Register("Motorbike", BuildMotorbike);
}
