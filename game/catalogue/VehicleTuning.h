#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/services/Asset.h"
#include "engine/services/AssetSchemaFwd.h"

// How the shipped vehicles handle, as data (content/data/vehicles/tuning.json): the figures a
// modder turns, read by the vehicle templates each time one is built. The shapes stay code.

// One wheel's spring: force per metre, damping, where it rests (0 fully out, 1 fully in), its
// travel in metres, and how far above the axle the tyre forces push.
struct SuspensionTuning {
    float spring = 0;
    float damper = 0;
    float target = 0;
    float travel = 0;
    float forceAt = 0;

    static void Describe(eng::AssetSchema<SuspensionTuning>& s);
};

// The record "Car Tuning". Speeds in km/h, torques in N m per wheel.
class CarTuning : public eng::Asset {
public:
    float mass = 0;
    float angularDrag = 0;
    float wheelRadius = 0;
    SuspensionTuning suspension;
    float maxSpeed = 0;
    float maxReverseSpeed = 0;
    float brakeTorque = 0;
    float handbrakeTorque = 0;
    std::vector<float> gearRatios;
    float finalDrive = 0;

    static void Describe(eng::AssetSchema<CarTuning>& s);
};

// The record "Motorbike Tuning"; the engine and brake figures are the controller's own units.
class MotorbikeTuning : public eng::Asset {
public:
    float mass = 0;
    float wheelRadius = 0;
    float wheelMass = 0;
    SuspensionTuning suspension;
    float grip = 0;  // forward friction stiffness
    float engineTorque = 0;
    float frontBrakePower = 0;
    float engineMinRpm = 0;
    float engineMaxRpm = 0;
    float engineLimitRpm = 0;
    std::vector<float> gearRatios;

    static void Describe(eng::AssetSchema<MotorbikeTuning>& s);
};

// The record "Helicopter Tuning": `lift` is the impulse per step at full throttle, `responsive`
// how hard the stick turns it.
class HelicopterTuning : public eng::Asset {
public:
    float mass = 0;
    float drag = 0;
    float angularDrag = 0;
    eng::Vector3 inertia;
    float lift = 0;
    float responsive = 0;

    static void Describe(eng::AssetSchema<HelicopterTuning>& s);
};

// The record "JetFighter Tuning": `speed` times the step times the throttle is its velocity.
class JetFighterTuning : public eng::Asset {
public:
    float mass = 0;
    float speed = 0;
    float accelerations = 0;

    static void Describe(eng::AssetSchema<JetFighterTuning>& s);
};
