#pragma once
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/services/Asset.h"
#include "engine/services/AssetRef.h"
#include "engine/services/AssetSchemaFwd.h"
#include "game/motion/SpringSettings.h"

namespace Orvan::Kel::FPS {

// A kick as curves of the shot count: location (metres) and Euler angles (degrees), each with
// its multiplier and the spring that follows it.
class ACurves : public eng::Asset {
public:
    float locationMultiplier = 1;
    SpringSettings locationSpring = SpringSettings::Default();
    std::vector<eng::AnimationCurve> locationCurves;
    float rotationMultiplier = 1;
    SpringSettings rotationSpring = SpringSettings::Default();
    std::vector<eng::AnimationCurve> rotationCurves;

    float LocationMultiplier() const { return locationMultiplier; }
    const SpringSettings& LocationSpring() const { return locationSpring; }
    const std::vector<eng::AnimationCurve>& LocationCurves() const { return locationCurves; }
    float RotationMultiplier() const { return rotationMultiplier; }
    const SpringSettings& RotationSpring() const { return rotationSpring; }
    const std::vector<eng::AnimationCurve>& RotationCurves() const { return rotationCurves; }

    static void Describe(eng::AssetSchema<ACurves>& s);
};

// A gun's recoil while standing and while aiming; every gun carries one for the held weapon
// and one for the camera.
class RecoilData : public eng::Asset {
public:
    float standingStateMultiplier = 1;
    eng::AssetRef<ACurves> standingState;
    float aimingStateMultiplier = 1;
    eng::AssetRef<ACurves> aimingState;

    float StandingStateMultiplier() const { return standingStateMultiplier; }
    const ACurves* StandingState() const { return standingState.get(); }
    float AmingStateMultiplier() const { return aimingStateMultiplier; }
    const ACurves* AimingState() const { return aimingState.get(); }

    static void Describe(eng::AssetSchema<RecoilData>& s);
};

}  // namespace Orvan::Kel::FPS
