#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/motion/MotionType.h"

namespace Orvan::Kel::FPS {

class ItemOffsetData;
class RecoilData;
namespace Motions {
class FeelPreset;
}

// What the held weapon looks like to the motions: its offsets and, with a scope, the scope's
// extra aiming offsets. `offsets` is null for a weapon without offset data or without a scope.
// `feel` is the weapon's own feel preset, which stands in for the rig's; null: the rig's.
struct HeldItemPose {
    const ItemOffsetData* offsets = nullptr;
    eng::Vector3 scopeAimingLocation;
    eng::Vector3 scopeAimingRotation;
    const Motions::FeelPreset* feel = nullptr;
};

// What the procedural motions read from the character holding the weapon, each frame. The
// humanoid implements it; a gun adds recoil by counting shots, which moves the recoil along its
// curves, and clearing the count when the fire control is pressed or released.
class MotionInputs {
public:
    virtual ~MotionInputs() = default;

    // The equipped gun's recoil record for that rig; null without a gun in hand.
    virtual const RecoilData* HeldRecoil(MotionType motionType) const = 0;
    virtual bool HeldHardRecoil() const = 0;
    virtual int ShotsFired() const = 0;
    virtual bool IsAiming() const = 0;
    virtual HeldItemPose HeldPose() const = 0;
    virtual eng::Vector2 LookDelta() const = 0;
    virtual eng::Vector2 MoveAxis() const = 0;
};

// The motions refer to the character by its component, so the reference goes null with it.
inline const MotionInputs* InputsOf(const eng::Ref<eng::Component>& character) {
    return dynamic_cast<const MotionInputs*>(character.get());
}

}  // namespace Orvan::Kel::FPS
