#include <string>

#include "content/motion/MotionRig.h"
#include "content/player/PlayerContent.h"
#include "content/sandbox/IconStudio.h"
#include "content/sandbox/SandboxParts.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Template.h"
#include "engine/services/AssetDatabase.h"
#include "game/audio/SoundHandler.h"
#include "game/core/GameLayers.h"
#include "game/player/AnimControlPlayer.h"
#include "game/player/CharacterAnimationEventHandler.h"
#include "game/player/CharacterKinematics.h"
#include "game/player/PlayerController.h"
#include "game/weapons/Inventory.h"
#include "game/weapons/Gun.h"
#include "game/weapons/WeaponKinds.h"

using eng::Color;
using eng::PrimitiveType;
using eng::Vector3;
using namespace Orvan::Kel::FPS;

namespace {

const Color METAL{0.22f, 0.23f, 0.26f};
const Color DARK{0.12f, 0.12f, 0.14f};
const Color WOOD{0.52f, 0.33f, 0.18f};
const Color SLEEVE{0.25f, 0.32f, 0.22f};
const Color SKIN{0.86f, 0.66f, 0.52f};

struct WeaponKind {
    const char* title;        // the weapon record and the model's template
    const char* arms;         // the arms' animation set for it
    const char* own;          // the weapon's own animator
    bool cycledReload;
};

constexpr WeaponKind KINDS[] = {
    {"Pistol", "Arms Pistol", "Pistol Weapon", false},
    {"Rifle", "Arms Rifle", "Rifle Weapon", false},
    {"Shotgun", "Arms Shotgun", "Shotgun Weapon", true},
};

eng::Transform& Pivot(eng::Transform& parent, const char* name, Vector3 position) { return Joint(parent, name, position); }

// The parts the weapon's own animator moves: the slide (or bolt) kicks back, the magazine drops.
void BuildPistol(eng::GameObject& root) {
    eng::Transform& t = root.transform();
    eng::Transform& slide = Pivot(t, "Slide", {});
    Part(slide, PrimitiveType::Cube, METAL, "Slide Body", {0, 0.03f, 0.05f}, {0.035f, 0.04f, 0.19f});
    Part(t, PrimitiveType::Cube, DARK, "Frame", {0, -0.005f, 0.04f}, {0.032f, 0.03f, 0.15f});
    Part(t, PrimitiveType::Cube, DARK, "Handle", {0, -0.06f, -0.02f}, {0.03f, 0.1f, 0.04f}, {-12, 0, 0});
    eng::Transform& magazine = Pivot(t, "Magazine", {0, -0.12f, 0.02f});
    Part(magazine, PrimitiveType::Cube, METAL, "Magazine Body", {0, 0.05f, -0.03f}, {0.024f, 0.04f, 0.03f});
    Pivot(t, "Grip R", {0, -0.06f, -0.03f});
    Pivot(t, "Grip L", {-0.015f, -0.07f, -0.01f});
}

void BuildRifle(eng::GameObject& root) {
    eng::Transform& t = root.transform();
    Part(t, PrimitiveType::Cube, DARK, "Receiver", {0, 0.01f, 0.05f}, {0.05f, 0.07f, 0.32f});
    Part(t, PrimitiveType::Cylinder, METAL, "Barrel", {0, 0.02f, 0.36f}, {0.022f, 0.16f, 0.022f}, {90, 0, 0});
    Part(t, PrimitiveType::Cube, DARK, "Stock", {0, -0.02f, -0.2f}, {0.04f, 0.08f, 0.2f});
    Part(t, PrimitiveType::Cube, DARK, "Handle", {0, -0.06f, -0.04f}, {0.03f, 0.09f, 0.04f}, {-15, 0, 0});
    eng::Transform& slide = Pivot(t, "Slide", {});
    Part(slide, PrimitiveType::Cube, METAL, "Bolt", {0.03f, 0.03f, 0.04f}, {0.012f, 0.02f, 0.06f});
    eng::Transform& magazine = Pivot(t, "Magazine", {0, -0.12f, 0.02f});
    Part(magazine, PrimitiveType::Cube, METAL, "Magazine Body", {0, 0.06f, 0.08f}, {0.03f, 0.12f, 0.05f}, {10, 0, 0});
    Pivot(t, "Grip R", {0, -0.06f, -0.05f});
    Pivot(t, "Grip L", {0, -0.03f, 0.2f});
}

void BuildShotgun(eng::GameObject& root) {
    eng::Transform& t = root.transform();
    Part(t, PrimitiveType::Cube, DARK, "Receiver", {0, 0.01f, 0.02f}, {0.05f, 0.06f, 0.2f});
    Part(t, PrimitiveType::Cylinder, METAL, "Barrel", {0, 0.03f, 0.32f}, {0.028f, 0.22f, 0.028f}, {90, 0, 0});
    Part(t, PrimitiveType::Cube, WOOD, "Stock", {0, -0.03f, -0.2f}, {0.045f, 0.09f, 0.22f});
    eng::Transform& slide = Pivot(t, "Slide", {});
    Part(slide, PrimitiveType::Cube, WOOD, "Pump", {0, -0.01f, 0.24f}, {0.05f, 0.045f, 0.14f});
    Pivot(t, "Magazine", {0, -0.12f, 0.02f});
    Pivot(t, "Grip R", {0, -0.05f, -0.06f});
    Pivot(t, "Grip L", {0, -0.035f, 0.24f});
}

// Shoulder, elbow and hand, each bone a box from its joint to the next.
void BuildArm(eng::Transform& arms, const char* name, float side, eng::Ref<eng::Transform> (&chain)[3]) {
    eng::Transform& arm = Pivot(arms, name, {});
    eng::Transform& shoulder = Joint(arm, "Shoulder", {side * 0.2f, -0.38f, -0.05f}, {-10, -side * 8, 0});
    Part(shoulder, PrimitiveType::Cube, SLEEVE, "Upper Arm", {0, 0, 0.14f}, {0.075f, 0.075f, 0.28f});
    eng::Transform& elbow = Joint(shoulder, "Elbow", {0, 0, 0.28f}, {-20, 0, 0});
    Part(elbow, PrimitiveType::Cube, SLEEVE, "Forearm", {0, 0, 0.13f}, {0.065f, 0.065f, 0.26f});
    eng::Transform& hand = Joint(elbow, "Hand", {0, 0, 0.26f});
    Part(hand, PrimitiveType::Cube, SKIN, "Palm", {0, 0, 0.03f}, {0.05f, 0.03f, 0.07f});
    chain[0] = &shoulder;
    chain[1] = &elbow;
    chain[2] = &hand;
}

}  // namespace

void RegisterHandsContent() {
    RegisterWeaponKinds();
    RegisterGravityGunContent();
    RegisterPortalGunContent();
    eng::Template::Register("Pistol", BuildPistol);
    eng::Template::Register("Rifle", BuildRifle);
    eng::Template::Register("Shotgun", BuildShotgun);
    for (const WeaponKind& kind : KINDS) IconStudio::RegisterIcon(kind.title);
}

// The first-person arms under the camera anchor: an animator fed by the player, the weapons in
// their socket, and the IK that keeps the hands on the held weapon's grips.
void BuildArms(PlayerController& player, eng::Transform& anchor) {
    eng::GameObject& arms = eng::GameObject::Create("Arms", &anchor);
    auto& animator = arms.AddComponent<eng::Animator>(eng::AnimatorController::Find("Arms Start"));
    auto& control = arms.AddComponent<AnimControlPlayer>();
    control.animator = &animator;
    control.controller = &player;
    arms.AddComponent<CharacterAnimationEventHandler>().controller = &player;
    auto& kinematics = arms.AddComponent<CharacterKinematics>();
    kinematics.characterAnimator = &animator;

    eng::GameObject& socket = eng::GameObject::Create("Weapons", &arms.transform());
    socket.transform().SetLocalPosition({0, -0.55f, 0.3f});
    auto& inventory = socket.AddComponent<Inventory>();
    AddHeldItemMotion(socket.transform(), player, animator);
    for (const WeaponKind& kind : KINDS) {
        eng::GameObject& model = eng::Template::Find(kind.title)->Instantiate(&socket.transform());
        auto& gun = model.AddComponent<Gun>();
        gun.weaponData = eng::AssetDatabase::Shared().Find<Orvan::Kel::Monet::GunData>(kind.title);
        gun.cycledReload = kind.cycledReload;
        gun.characterAnimController = eng::AnimatorController::Find(kind.arms);
        model.AddComponent<eng::Animator>(eng::AnimatorController::Find(kind.own));
        model.AddComponent<eng::AudioSource>().playOnAwake = false;
        gun.soundHandler = &model.AddComponent<SoundHandler>();
    }
    AddGravityGun(socket.transform());  // last in the socket, first in the bar
    AddPortalGun(socket.transform());
    BuildArm(arms.transform(), "Arm L", -1, kinematics.armLeftHierarchy);
    BuildArm(arms.transform(), "Arm R", 1, kinematics.armRightHierarchy);
    SetLayerRecursively(arms, GameLayers::FIRST_PERSON);

    player.animationController = &control;
    player.inventory = &inventory;
    player.characterKinematics = &kinematics;
    player.weaponSlots = {{3, false}, {0, false}, {1, true}, {2, true}, {4, false}};
}
