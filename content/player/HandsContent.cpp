#include <iterator>
#include <string>

#include "content/motion/MotionRig.h"
#include "content/player/PlayerContent.h"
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

const Color SLEEVE{0.25f, 0.32f, 0.22f};
const Color SKIN{0.86f, 0.66f, 0.52f};

struct WeaponKind {
    const char* title;        // the weapon record and the model's template
    const char* arms;         // the arms' animation set for it
    const char* own;          // the weapon's own animator
    bool cycledReload;
    GunFitting fitting;
};

// In inventory order, which is the order of the number keys; the gravity and portal guns keep
// the keys they had before the later guns came.
constexpr WeaponKind KINDS[] = {
    {"Pistol", "Arms Pistol", "Pistol Weapon", false, {"Pistol Case", 0.05f}},
    {"Rifle", "Arms Rifle", "Rifle Weapon", false, {"Rifle Case", 0.07f}},
    {"Shotgun", "Arms Shotgun", "Shotgun Weapon", true, {"Shell Case", 0.1f}},
    {"Submachine Gun", "Arms Rifle", "Rifle Weapon", false, {"Pistol Case", 0.05f}},
    {"Sniper Rifle", "Arms Rifle", "Rifle Weapon", false, {"Rifle Case", 0.09f, 0.35f}},
    {"Rocket Launcher", "Arms Rifle", "Rifle Weapon", false, {nullptr, 0.16f}},
};
constexpr size_t SPECIAL_GUNS_POSITION = 3;

// Shoulder, elbow and hand, each bone a box from its joint to the next.
void BuildArm(eng::Transform& arms, const char* name, float side, eng::Ref<eng::Transform> (&chain)[3]) {
    eng::Transform& arm = Joint(arms, name, {});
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
    RegisterCasingTemplates();
    RegisterSpecialWeaponsContent();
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
    for (size_t i = 0; i < std::size(KINDS); ++i) {
        if (i == SPECIAL_GUNS_POSITION) {
            AddGravityGun(socket.transform());
            AddPortalGun(socket.transform());
        }
        const WeaponKind& kind = KINDS[i];
        eng::GameObject& model = eng::Template::Find(kind.title)->Instantiate(&socket.transform());
        auto& gun = model.AddComponent<Gun>();
        gun.weaponData = eng::AssetDatabase::Shared().Find<Orvan::Kel::Monet::GunData>(kind.title);
        gun.cycledReload = kind.cycledReload;
        gun.characterAnimController = eng::AnimatorController::Find(kind.arms);
        model.AddComponent<eng::Animator>(eng::AnimatorController::Find(kind.own));
        model.AddComponent<eng::AudioSource>().playOnAwake = false;
        gun.soundHandler = &model.AddComponent<SoundHandler>();
        FitGun(gun, kind.fitting);
    }
    BuildArm(arms.transform(), "Arm L", -1, kinematics.armLeftHierarchy);
    BuildArm(arms.transform(), "Arm R", 1, kinematics.armRightHierarchy);
    SetLayerRecursively(arms, GameLayers::FIRST_PERSON);

    player.animationController = &control;
    player.inventory = &inventory;
    player.characterKinematics = &kinematics;
    // The gravity gun first, so a new player can place things at once; the portal gun last.
    player.weaponSlots = {{3, false}, {0, false}, {1, true}, {2, true}, {5, false}, {6, false}, {7, false}};
    for (const WeaponSlot& slot : AddSpecialWeapons(socket.transform())) player.weaponSlots.push_back(slot);
    player.weaponSlots.push_back({4, false});
}
