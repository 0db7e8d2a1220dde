#include "content/player/PlayerContent.h"

#include "content/motion/MotionRig.h"
#include "engine/audio/AudioClip.h"
#include "engine/services/NamedRef.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/AssetDatabase.h"
#include "game/audio/SoundHandler.h"
#include "game/characters/Entity.h"
#include "game/core/GameLayers.h"
#include "game/core/GameUtility.h"
#include "game/core/InputSetting.h"
#include "game/player/CameraController.h"
#include "game/player/CameraHeight.h"
#include "game/player/CameraLookInf.h"
#include "game/player/MovementPlayer.h"
#include "game/player/PlayerController.h"
#include "game/world/TrapContacts.h"
#include "game/player/PlayerInput.h"
#include "game/catalogue/CharacterData.h"
#include "game/catalogue/GameConfig.h"
#include "game/world/CharacterTransient.h"

using namespace Orvan::Kel::FPS;

namespace {

constexpr float HEIGHT = 1.8f;
constexpr float RADIUS = 0.35f;
constexpr float VIEW_FIELD_OF_VIEW = 70;
constexpr float WEAPON_FIELD_OF_VIEW = 55;

template <class T>
const T* Asset(std::string_view name) {
    return eng::AssetDatabase::Shared().Find<T>(name);
}

eng::Transform& Child(eng::Transform& parent, const char* name) {
    return eng::GameObject::Create(name, &parent).transform();
}

// While dead the player sees its body on the ground from above and behind.
void BuildDeathView(PlayerController& player, eng::Transform& root) {
    eng::MeshRenderer& body = eng::CreatePrimitive(eng::PrimitiveType::Capsule, {0.25f, 0.32f, 0.22f}, "Dead Body", &root);
    body.transform().SetLocalPositionAndRotation({0, 0.3f, 0}, eng::Quaternion::Euler(90, 0, 0));
    body.transform().SetLocalScale({0.6f, 0.9f, 0.6f});
    body.gameObject().SetActive(false);
    player.deadAnim = &body.gameObject();
    eng::Transform& follow = Child(root, "DeadFollow");
    follow.SetLocalPosition({0, 3.2f, -3});
    Child(follow, "DeadLook").SetLocalPosition({0, -2.9f, 3});
    player.deadFollow = &follow;
}

// The scene's main camera, also while the scene is still being built and it is not enabled yet:
// a second camera tagged as the main one would leave grenades and faces turned to the first.
eng::Camera* SceneMainCamera() {
    return static_cast<eng::Camera*>(eng::FindComponentInLoadedScenes(true, nullptr, [](void*, eng::Component& c) {
        return dynamic_cast<eng::Camera*>(&c) && c.gameObject().CompareTag("MainCamera");
    }));
}

}  // namespace

// The body: a capsule that walks, an entity on the Allies team, and the camera anchor that
// follows the capsule's height and pitches with the look. Placing it brings the cameras and the
// on-screen controls along, so a map places the player with one template.
void BuildPlayer(eng::GameObject& root) {
    eng::Template::Find("Player Cameras")->Instantiate();
    eng::Template::Find("Player Controls")->Instantiate();
    eng::Template::Find("Damage Feedback")->Instantiate();
    root.name = "Player";
    root.tag = std::string(GameUtility::PLAYER);
    root.SetLayer(GameLayers::PLAYER);

    auto& capsule = root.AddComponent<eng::CharacterController>();
    capsule.SetHeight(HEIGHT);
    capsule.SetRadius(RADIUS);
    capsule.SetCenter({0, HEIGHT / 2, 0});
    capsule.SetStepOffset(0.4f);

    auto& movement = root.AddComponent<MovementPlayer>();
    movement.movementSetting = Asset<MovementSetting>("MovementPlayer");
    movement.root = &root.transform();
    root.AddComponent<TrapContacts>();  // the traps the capsule walks into

    eng::Transform& height = Child(root.transform(), "CameraHeight");
    auto& follow = height.gameObject().AddComponent<CameraHeight>();
    follow.characterController = &capsule;
    eng::Transform& pivot = Child(height, "CameraPivot");
    eng::Transform& anchor = Child(pivot, "CameraPoint");
    // What the first-person camera follows: a leaf, since a followed target with children turns
    // the camera to look at the first of them (the arms and the grenade point sit on the anchor).
    eng::Transform& view = Child(anchor, "CameraView");

    auto& entity = root.AddComponent<Entity>();
    entity.data = Asset<Orvan::Kel::Monet::CharacterData>("Player");
    entity.teamName = TeamName::Allies;

    auto& player = root.AddComponent<PlayerController>();
    player.movement = &movement;
    player.camTrans = &view;
    // It crosses see-through portals where its eye does.
    root.AddComponent<Orvan::Kel::Portal::CharacterTransient>().eye = &view;
    AddCameraMotion(anchor, player);
    player.config = Asset<Orvan::Kel::Monet::GameConfig>("GameConfig");
    player.entity = &entity;
    player.fieldOfView = VIEW_FIELD_OF_VIEW;
    player.fieldOfViewWeapon = WEAPON_FIELD_OF_VIEW;
    player.grenadeSpawnPoint = &Child(anchor, "GrenadeSpawnPoint");
    player.grenadeSpawnPoint->SetLocalPosition({0.25f, -0.2f, 0.5f});
    BuildArms(player, anchor);
    BuildDeathView(player, root.transform());
    auto& voice = root.AddComponent<eng::AudioSource>();
    voice.playOnAwake = false;
    player.soundHandler = &root.AddComponent<SoundHandler>();
    player.footStepClips = {eng::NamedRef<eng::AudioClip>("sfx_footstep_1"), eng::NamedRef<eng::AudioClip>("sfx_footstep_2")};
    player.jumpClip = eng::NamedRef<eng::AudioClip>("sfx_jump");
    player.landingClip = eng::NamedRef<eng::AudioClip>("sfx_land");

    auto& look = root.AddComponent<CameraLookPlayer>();
    look.targetTrans = &root.transform();
    look.pitchTrans = &pivot;

    // On an object of its own: it keeps reading input while the body is hidden in a vehicle.
    auto& input = eng::GameObject::Create("PlayerInput").AddComponent<PlayerInput>();
    input.inputSetting = Asset<InputSetting>("InputSetting");
}

// The world camera with its rig, one virtual camera per camera mode, and the weapon camera that
// draws the first-person layer over the world.
void BuildPlayerCameras(eng::GameObject& root) {
    root.name = "CameraController";
    eng::Camera* world = SceneMainCamera();
    if (!world) {
        eng::GameObject& object = eng::GameObject::Create("Main Camera");
        object.tag = "MainCamera";
        world = &object.AddComponent<eng::Camera>();
    }
    world->cullingMask = ~eng::LayerMask::GetMask({GameLayers::FIRST_PERSON});
    if (!world->GetComponent<eng::CameraBrain>()) world->gameObject().AddComponent<eng::CameraBrain>();

    eng::GameObject& weaponView = eng::GameObject::Create("Weapon Camera", &world->transform());
    auto& weapon = weaponView.AddComponent<eng::Camera>();
    weapon.depth = world->depth + 1;
    weapon.clearFlags = eng::CameraClearFlags::Depth;
    weapon.cullingMask = eng::LayerMask::GetMask({GameLayers::FIRST_PERSON});
    weapon.fieldOfView = WEAPON_FIELD_OF_VIEW;
    weapon.nearClipPlane = 0.01f;

    auto& cameras = root.AddComponent<CameraController>();
    cameras.cameraWorld = world;
    cameras.cameraDepth = &weapon;
    const std::pair<CamType, const char*> modes[] = {
        {CamType::FPS, "CM FPS"}, {CamType::Car, "CM Car"}, {CamType::Motorbike, "CM Motorbike"}, {CamType::Helicopter, "CM Helicopter"}};
    for (const auto& [type, name] : modes) {
        eng::GameObject& object = eng::GameObject::Create(name, &root.transform());
        auto& camera = object.AddComponent<eng::VirtualCamera>();
        camera.fieldOfView = VIEW_FIELD_OF_VIEW;
        object.SetActive(type == CamType::FPS);
        cameras.vCams[type] = &camera;
    }
}
