#include "content/motion/MotionRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/AssetDatabase.h"
#include "game/motion/FeelManager.h"
#include "game/motion/MotionApplier.h"
#include "game/motion/RecoilMotion.h"
#include "game/motion/SwayMotion.h"
#include "game/player/HumanController.h"

using namespace Orvan::Kel::FPS;

void AddCameraMotion(eng::Transform& cameraPoint, HumanController& human) {
    eng::GameObject& rig = cameraPoint.gameObject();
    rig.AddComponent<MotionApplier>().mode = ApllyMode::Override;
    auto& feel = rig.AddComponent<Motions::FeelManager>();
    feel.preset = eng::AssetDatabase::Shared().Find<Motions::FeelPreset>("PlayerFeel");
    auto& recoil = rig.AddComponent<RecoilMotion>();
    recoil.motionType = MotionType::Camera;
    recoil.humanController = &human;
    auto& sway = rig.AddComponent<SwayMotion>();
    sway.motionType = MotionType::Camera;
    sway.feelManager = &feel;
    sway.controller = &human;
}
