/*
 * Attaches the procedural motion components to a camera anchor or a weapon socket. Both public
 * functions go through AddRig, which puts an applier and its motions on the target's own object
 * and points them at the same HumanController. The motion type, the blend mode and the animator
 * are what differ between the two.
 */
#include "content/motion/MotionRig.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/AssetDatabase.h"
#include "game/motion/FeelManager.h"
#include "game/motion/MotionApplier.h"
#include "game/motion/OffsetMotion.h"
#include "game/motion/RecoilMotion.h"
#include "game/motion/SwayMotion.h"
#include "game/player/HumanController.h"

using namespace Orvan::Kel::FPS;

namespace {

// A null characterAnimator gives a rig without the OffsetMotion; the sway is still added, with a
// null animator.
void AddRig(eng::Transform& target, HumanController& human, MotionType type, ApllyMode mode, eng::Animator* characterAnimator) {
    eng::GameObject& rig = target.gameObject();
    rig.AddComponent<MotionApplier>().mode = mode;
    auto& feel = rig.AddComponent<Motions::FeelManager>();
    feel.preset = eng::AssetDatabase::Shared().Find<Motions::FeelPreset>("PlayerFeel");
    auto& recoil = rig.AddComponent<RecoilMotion>();
    recoil.motionType = type;
    recoil.humanController = &human;
    auto& sway = rig.AddComponent<SwayMotion>();
    sway.motionType = type;
    // Sway and offset share this one FeelManager, so a change of its preset reaches both.
    sway.feelManager = &feel;
    sway.controller = &human;
    sway.characterAnimator = characterAnimator;
    if (!characterAnimator) return;  // the poses are read from the animator
    auto& offset = rig.AddComponent<OffsetMotion>();
    offset.motionType = type;
    offset.feelManager = &feel;
    offset.controller = &human;
    offset.characterAnimator = characterAnimator;
}

}  // namespace

void AddCameraMotion(eng::Transform& cameraPoint, HumanController& human) {
    AddRig(cameraPoint, human, MotionType::Camera, ApllyMode::Override, nullptr);
}

void AddHeldItemMotion(eng::Transform& socket, HumanController& human, eng::Animator& arms) {
    AddRig(socket, human, MotionType::Item, ApllyMode::Add, &arms);
}
