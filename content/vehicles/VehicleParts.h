#pragma once
#include "content/sandbox/SandboxParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/AssetDatabase.h"
#include "game/catalogue/LayerMaskObject.h"
#include "game/catalogue/VehicleTuning.h"
#include "game/core/GameLayers.h"
#include "game/player/Interactable.h"
#include "game/vehicles/VehicleRecovery.h"
#include "game/vehicles/VehicleWreck.h"

// Pieces every vehicle template is built from.

// A trigger volume a little larger than the body on the interaction layer, so the player's ray
// finds the vehicle from any side.
inline void AddInteractVolume(eng::Transform& vehicle, Orvan::Kel::FPS::Interactable& interactor, eng::Vector3 center,
                              eng::Vector3 size) {
    eng::GameObject& volume = eng::GameObject::Create("InteractVolume", &vehicle);
    volume.SetLayer(GameLayers::INTERACT);
    auto& box = volume.AddComponent<eng::BoxCollider>();
    box.SetCenter(center);
    box.SetSize(size);
    box.SetIsTrigger(true);
    volume.AddComponent<Orvan::Kel::FPS::InteractBounding>().interactable = &interactor;
}

// What tyres ride on: the world, not characters or small props.
inline eng::LayerMask WheelGround(const char* vehicle) {
    if (const auto* shared = eng::AssetDatabase::Shared().Find<LayerMaskObject>("WheelGround")) return shared->value();
    static bool warned = false;
    if (!warned) eng::Log::Warning(vehicle, ": no LayerMaskObject \"WheelGround\"; its wheels ride on every layer.");
    warned = true;
    return eng::Physics::DEFAULT_RAYCAST_LAYERS;
}

// The vehicle's handling figures, the record "<vehicle> Tuning"; the load made sure it is there.
template <class T>
const T& Tuning(std::string_view vehicle) {
    return eng::AssetDatabase::Shared().Get<T>(std::string(vehicle) + " Tuning");
}

inline void SetSuspension(eng::WheelCollider& wheel, const SuspensionTuning& tuning) {
    wheel.SetSuspensionDistance(tuning.travel);
    eng::JointSpring spring;
    spring.spring = tuning.spring;
    spring.damper = tuning.damper;
    spring.targetPosition = tuning.target;
    wheel.SetSuspensionSpring(spring);
    wheel.SetForceAppPointDistance(tuning.forceAt);
}

inline void AddSolidBox(eng::GameObject& body, eng::Vector3 center, eng::Vector3 size) {
    auto& box = body.AddComponent<eng::BoxCollider>();
    box.SetCenter(center);
    box.SetSize(size);
}

// The positional source an engine loop plays on, heard across a good part of a map.
inline eng::AudioSource& AddEngineSource(eng::GameObject& root) {
    auto& source = root.AddComponent<eng::AudioSource>();
    source.loop = true;
    source.playOnAwake = false;
    source.spatialBlend = 1;
    source.minDistance = 4;
    source.maxDistance = 60;
    return source;
}

// Brought back when it leaves the map, righted when it lies overturned.
inline void AddRecovery(eng::GameObject& vehicle) { vehicle.AddComponent<Orvan::Kel::FPS::VehicleRecovery>(); }

// What the vehicle turns into when its hit points run out: a dark plume rising from `at` (in its
// own space) over the darkened body.
inline void AddWreck(eng::GameObject& vehicle, eng::Vector3 at) {
    eng::GameObject& object = eng::GameObject::Create("WreckSmoke", &vehicle.transform());
    object.transform().SetLocalPositionAndRotation(at, eng::Quaternion::Euler(-90, 0, 0));  // the cone opens upward
    auto& smoke = object.AddComponent<eng::ParticleSystem>();
    smoke.main.playOnAwake = false;
    smoke.main.startLifetime = {2.0f, 3.5f};
    smoke.main.startSpeed = {1.0f, 2.2f};
    smoke.main.startSize = {0.8f, 1.6f};
    smoke.main.startColor = {0.16f, 0.15f, 0.14f, 0.75f};
    smoke.main.maxParticles = 80;
    smoke.main.simulationSpace = eng::ParticleSimulationSpace::World;
    smoke.emission.rateOverTime = 14;
    smoke.shape.angle = 12;
    smoke.shape.radius = 0.4f;
    smoke.overLifetime.enabled = true;
    smoke.overLifetime.endColor = {0.3f, 0.3f, 0.3f, 0};
    smoke.overLifetime.endSize = 2.5f;
    vehicle.AddComponent<Orvan::Kel::FPS::VehicleWreck>().smoke = &smoke;
}

// A chase view: a pivot the look turns, a pitch joint under it, and the camera point behind and
// above aiming at a point ahead.
struct ChaseRig {
    eng::Transform& pivot;
    eng::Transform& pitch;
    eng::Transform& point;
};
inline ChaseRig AddChaseRig(eng::Transform& parent, eng::Vector3 pivotAt, eng::Vector3 pointAt, eng::Vector3 aimAt) {
    eng::Transform& pivot = Joint(parent, "CameraPivot", pivotAt);
    eng::Transform& pitch = Joint(pivot, "CameraPitch", {});
    eng::Transform& point = Joint(pitch, "CameraPoint", pointAt);
    Joint(point, "CameraAim", aimAt);
    return {pivot, pitch, point};
}
