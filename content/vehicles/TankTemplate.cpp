/*
 * Builds the drivable tank in code and registers the builder as the "Tank" template. BuildTank
 * puts the rigidbody and the controllers on the root, while the helpers hang parts, joints and
 * effects below it, several handing back a component for the next step to wire up. The order
 * matters: the running gear and the cannon look the rigidbody up on the root, the engine sound
 * looks up wheels the running gear made, and the interactor finds the camera point by path once
 * the rig exists.
 */
#include "content/vehicles/TankRunningGear.h"
#include "content/vehicles/VehicleParts.h"
#include "content/vehicles/VehicleTemplates.h"
#include "content/weapons/ProjectileTemplates.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameLayers.h"
#include "game/vehicles/InteractorTank.h"
#include "game/vehicles/PushBackOnFire.h"
#include "game/vehicles/SetupScript.h"
#include "game/vehicles/TankCameraController.h"
#include "game/vehicles/TankDriveWheelGroup.h"
#include "game/vehicles/TankEngineController.h"
#include "game/vehicles/TankEngineSound.h"
#include "game/vehicles/TankGun.h"
#include "game/vehicles/TankTurretController.h"

using eng::Color;
using eng::PrimitiveType;
using eng::Transform;
using eng::Vector3;
using namespace Orvan::Kel::FPS;

namespace {

// Olive drab with dark running gear; the template faces +z with its tracks on the ground.
const Color HULL{0.36f, 0.42f, 0.24f}, DARK{0.24f, 0.28f, 0.16f}, STEEL{0.20f, 0.20f, 0.21f};

// The two solid boxes repeat the centre and size of LowerHull and UpperHull, so a change to either
// part has to be made in both places. The parts stack without a gap: the lower one reaches 0.75 +
// 0.3 = 1.05 m, where the upper one starts, and that one ends at 1.65 m, the height of the
// turret's yaw joint.
void BuildHull(eng::GameObject& root) {
    Transform& t = root.transform();
    Part(t, PrimitiveType::Cube, HULL, "LowerHull", {0, 0.75f, 0}, {1.9f, 0.6f, 5.6f});
    Part(t, PrimitiveType::Cube, HULL, "UpperHull", {0, 1.35f, -0.1f}, {3.5f, 0.6f, 6.0f});
    Part(t, PrimitiveType::Cube, DARK, "Glacis", {0, 1.2f, 2.95f}, {3.3f, 0.5f, 0.5f}, {35, 0, 0});
    for (float x : {-TANK_TRACK_X, TANK_TRACK_X}) Part(t, PrimitiveType::Cube, DARK, "Fender", {x, 1.07f, 0}, {0.7f, 0.06f, 6.2f});
    Part(t, PrimitiveType::Cube, DARK, "EngineDeck", {0, 1.68f, -2.2f}, {2.6f, 0.08f, 1.4f});
    AddSolidBox(root, {0, 0.75f, 0}, {1.9f, 0.6f, 5.6f});
    AddSolidBox(root, {0, 1.35f, -0.1f}, {3.5f, 0.6f, 6.0f});
}

// A one-shot puff: no steady rate, just `count` particles at time 0 once something plays it. Speed
// and size are drawn from half the given value up to the whole, so a speed of 10 gives 5 to 10.
// World space leaves the particles where they were fired while the tank drives on.
eng::ParticleSystem& AddBurst(Transform& parent, const char* name, Vector3 position, Vector3 euler, Color color, float speed,
                              float size, int count) {
    eng::GameObject& object = eng::GameObject::Create(name, &parent);
    object.transform().SetLocalPositionAndRotation(position, eng::Quaternion::Euler(euler));
    auto& burst = object.AddComponent<eng::ParticleSystem>();
    burst.main.startLifetime = {0.25f, 0.6f};
    burst.main.startSpeed = {speed * 0.5f, speed};
    burst.main.startSize = {size * 0.5f, size};
    burst.main.startColor = color;
    burst.main.maxParticles = count;
    burst.main.looping = false;
    burst.main.playOnAwake = false;
    burst.main.simulationSpace = eng::ParticleSimulationSpace::World;
    burst.emission.rateOverTime = 0;
    burst.emission.bursts = {{0, count}};
    burst.shape.angle = 15;
    burst.shape.radius = 0.1f;
    return burst;
}

TankGun& AddCannon(Transform& mantlet, Transform& hull) {
    Part(mantlet, PrimitiveType::Cube, DARK, "Mantlet", {0, 0, 0.1f}, {0.7f, 0.45f, 0.35f});
    Transform& recoil = Joint(mantlet, "Recoil", {});  // the barrel kicks back in it
    Part(recoil, PrimitiveType::Cylinder, STEEL, "Barrel", {0, 0, 1.8f}, {0.2f, 1.7f, 0.2f}, {90, 0, 0});
    Part(recoil, PrimitiveType::Cylinder, STEEL, "MuzzleBrake", {0, 0, 3.45f}, {0.3f, 0.15f, 0.3f}, {90, 0, 0});
    // Hung on the mantlet and not on the recoil joint, so the firing point stays put while the
    // barrel runs back.
    Transform& muzzle = Joint(mantlet, "FirePoint", {0, 0, 3.7f});
    auto& gun = mantlet.gameObject().AddComponent<TankGun>();
    gun.projectileId = projectile_numbers::TANK_SHELL;
    gun.firePoint = &muzzle;
    gun.reloadDuration = 1.5f;
    gun.muzzleVfx = &AddBurst(muzzle, "MuzzleFlash", {}, {}, {1.0f, 0.8f, 0.4f, 0.9f}, 10, 1.4f, 30);
    gun.useCartouchedVfx = true;
    gun.cartoucheVfx = &AddBurst(mantlet, "Casing", {0.3f, 0.2f, -0.8f}, {-40, 90, 0}, {0.85f, 0.7f, 0.3f, 1}, 3, 0.18f, 1);
    gun.ignoredRoot = &hull;
    auto& shot = mantlet.gameObject().AddComponent<eng::AudioSource>();
    shot.playOnAwake = false;
    shot.spatialBlend = 1;
    shot.minDistance = 6;
    shot.maxDistance = 120;
    shot.clip = eng::AudioClip::Find("sfx_cannon");
    gun.fireAudioSource = &shot;

    // What the recoil gear passes on to the hull (6 kN s over one step, about 1.2 m/s for the
    // 5 t tank): it rocks back on its springs, and the barrel runs back 35 cm and out again.
    gun.invokeFireEvent = true;
    auto& kick = mantlet.gameObject().AddComponent<PushBackOnFire>();
    kick.force = -300000;
    kick.targetRigidbody = hull.GetComponent<eng::Rigidbody>();
    kick.pushBackTransform = &recoil;
    kick.pushBackOffset = {0, 0, -0.35f};
    // Starts and ends at 0, so the barrel comes back to rest where it began; the peak at 0.08
    // makes the run back much quicker than the return.
    kick.pushBackCurve = eng::AnimationCurve{{0, 0, 0, 0}, {0.08f, 1, 0, 0}, {1, 0, 0, 0}};
    kick.pushBackDuration = 0.5f;
    return gun;
}

TankTurretController& AddTurret(eng::GameObject& root) {
    Transform& t = root.transform();
    Transform& yaw = Joint(t, "TurretYaw", {0, 1.65f, 0.2f});
    Part(yaw, PrimitiveType::Cube, HULL, "Turret", {0, 0.35f, -0.2f}, {2.2f, 0.7f, 2.6f});
    Part(yaw, PrimitiveType::Cylinder, DARK, "Hatch", {0.5f, 0.72f, -0.6f}, {0.6f, 0.05f, 0.6f});
    // A child of the yaw joint, so the gun turns with the turret and then tilts within it.
    Transform& pitch = Joint(yaw, "TurretPitch", {0, 0.35f, 1.1f});
    auto& turret = root.AddComponent<TankTurretController>();
    AimingGun aiming;
    aiming.turretYawRotator = &yaw;
    aiming.turretPitchRotator = &pitch;
    aiming.gun = &AddCannon(pitch, t);
    aiming.yawSpeed = 40;
    aiming.pitchSpeed = 20;
    aiming.cannonClampPitchRange = {-15, 8};  // up to 15 degrees above level, 8 below
    // The list takes a copy, so every field of `aiming` has to be set before this line.
    turret.aimingGuns.push_back(aiming);
    turret.cannonGun = aiming.gun;
    return turret;
}

TankCameraController& AddCamera(eng::GameObject& root, TankEngineController& drive) {
    drive.cameraPoint = &Joint(root.transform(), "CameraFollow", {0, 2.6f, 0});
    Transform& rig = Joint(root.transform(), "CameraRig", {0, 2.6f, 0});
    // BuildTank finds this joint by the path "CameraRig/CameraPoint", so neither name can change
    // alone.
    Joint(rig, "CameraPoint", {});
    auto& camera = root.AddComponent<TankCameraController>();
    camera.cachedTransform = &rig;
    camera.distance = 9;
    camera.height = 2.5f;
    camera.pitchAngle = 8;
    camera.pitch = 13;  // looking a little down, so the aiming mark starts on the ground ahead
    camera.clampPitch = {-25, 30};
    // Takes the interaction layer's bit out of the mask, because the tank's own interaction volume
    // lies all round it and would otherwise count as an obstacle.
    camera.layerMask = eng::Physics::DEFAULT_RAYCAST_LAYERS & ~eng::LayerMask::FromBits(1u << GameLayers::INTERACT);
    auto& setup = root.AddComponent<SetupScript>();
    setup.tankEngineController = &drive;
    setup.tankCameraController = &camera;
    return camera;
}

// Needs the running gear in place, with at least one road wheel a side: the wheel group is used
// without a null check, and front() on an empty list is undefined. The front wheel on each side
// stands for that track.
void AddEngineSound(eng::GameObject& root) {
    auto& sound = root.AddComponent<TankEngineSound>();
    const auto* wheels = root.GetComponentInChildren<TankDriveWheelGroup>(true);
    sound.wheelLeft = wheels->leftWheels.front();
    sound.wheelRight = wheels->rightWheels.front();
    sound.audioSourceIdle = &AddEngineSource(root);
    sound.audioSourceRun = &AddEngineSource(root);
    eng::AudioSource& start = AddEngineSource(root);
    start.loop = false;
    sound.audioSourceStart = &start;
}

void BuildTank(eng::GameObject& root) {
    auto& body = root.AddComponent<eng::Rigidbody>();
    body.SetMass(5000);
    body.SetAngularDrag(0.5f);
    BuildHull(root);
    // Set by hand to 0.7 m, just under the middle of the lower hull. The two hull boxes weighed by
    // volume would put it near 1.15 m, and the tank would tip more easily.
    body.SetCenterOfMass({0, 0.7f, 0});

    auto& drive = root.AddComponent<TankEngineController>();
    drive.allowPivotTurn = true;
    drive.pivotTurnRate = 0.5f;
    drive.torqueLimitter = true;
    drive.useAntiSlip = true;
    drive.rayDistance = 1.5f;
    drive.accelerationFlag = true;
    drive.accelerationTime = 3;
    drive.decelerationTime = 0.5f;
    // Rises from 0 to 1 with a slope of 1 at both ends, which is a straight line.
    drive.accelerationCurve = eng::AnimationCurve{{0, 0, 1, 1}, {1, 1, 1, 1}};
    drive.supportTurningForce = 20000;
    AddTankRunningGear(root);
    AddEngineSound(root);
    drive.turretController = &AddTurret(root);

    auto& interactor = root.AddComponent<InteractorTank>();
    interactor.controller = &drive;
    AddCamera(root, drive);
    interactor.camTrans = root.transform().Find("CameraRig/CameraPoint");
    // Reaches from the ground to 2.4 m, just over the turret roof at 2.35 m, and stands 0.2 m
    // proud of the 3.5 m wide upper hull on either side.
    AddInteractVolume(root.transform(), interactor, {0, 1.2f, 0}, {3.9f, 2.4f, 6.6f});
    AddRecovery(root);
}

}  // namespace

void RegisterTankTemplate() { eng::Template::Register("Tank", BuildTank); }
