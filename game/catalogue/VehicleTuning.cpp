/*
 * Binds the handling figures of the vehicles to their data keys. Four are records of their own,
 * while the suspension is a value that the car and the motorbike both nest. No binding here passes
 * a default, and the members themselves start at zero or empty.
 */
#include "game/catalogue/VehicleTuning.h"

#include "engine/services/AssetSchema.h"

// `target` is a fraction of `travel`: 0.5 with a travel of 0.2 m rests the wheel 0.1 m in.
void SuspensionTuning::Describe(eng::AssetSchema<SuspensionTuning>& s) {
    s.field("spring", &SuspensionTuning::spring);
    s.field("damper", &SuspensionTuning::damper);
    s.field("target", &SuspensionTuning::target);
    s.field("travel", &SuspensionTuning::travel);
    s.field("forceAt", &SuspensionTuning::forceAt);
}

// One suspension value and one wheel radius serve the whole car. Speeds are authored in km/h, so
// 90 means 25 m/s.
void CarTuning::Describe(eng::AssetSchema<CarTuning>& s) {
    s.field("mass", &CarTuning::mass);
    s.field("angularDrag", &CarTuning::angularDrag);
    s.field("wheelRadius", &CarTuning::wheelRadius);
    s.field("suspension", &CarTuning::suspension);
    s.field("maxSpeed", &CarTuning::maxSpeed);
    s.field("maxReverseSpeed", &CarTuning::maxReverseSpeed);
    s.field("brakeTorque", &CarTuning::brakeTorque);
    s.field("handbrakeTorque", &CarTuning::handbrakeTorque);
    s.field("gearRatios", &CarTuning::gearRatios);
    s.field("finalDrive", &CarTuning::finalDrive);
}

void MotorbikeTuning::Describe(eng::AssetSchema<MotorbikeTuning>& s) {
    s.field("mass", &MotorbikeTuning::mass);
    s.field("wheelRadius", &MotorbikeTuning::wheelRadius);
    s.field("wheelMass", &MotorbikeTuning::wheelMass);
    s.field("suspension", &MotorbikeTuning::suspension);
    s.field("grip", &MotorbikeTuning::grip);
    s.field("engineTorque", &MotorbikeTuning::engineTorque);
    s.field("frontBrakePower", &MotorbikeTuning::frontBrakePower);
    s.field("engineMinRpm", &MotorbikeTuning::engineMinRpm);
    s.field("engineMaxRpm", &MotorbikeTuning::engineMaxRpm);
    s.field("engineLimitRpm", &MotorbikeTuning::engineLimitRpm);
    s.field("gearRatios", &MotorbikeTuning::gearRatios);
}

void HelicopterTuning::Describe(eng::AssetSchema<HelicopterTuning>& s) {
    s.field("mass", &HelicopterTuning::mass);
    s.field("drag", &HelicopterTuning::drag);
    s.field("angularDrag", &HelicopterTuning::angularDrag);
    s.field("inertia", &HelicopterTuning::inertia);
    s.field("lift", &HelicopterTuning::lift);
    s.field("responsive", &HelicopterTuning::responsive);
}

// `speed` is multiplied by the step: 5000 at full throttle and a 0.02 s step gives a velocity of
// 100.
void JetFighterTuning::Describe(eng::AssetSchema<JetFighterTuning>& s) {
    s.field("mass", &JetFighterTuning::mass);
    s.field("speed", &JetFighterTuning::speed);
    s.field("accelerations", &JetFighterTuning::accelerations);
}
