#include <string>

#include "content/sandbox/IconStudio.h"
#include "content/sandbox/SandboxParts.h"
#include "content/sandbox/BotParts.h"
#include "engine/core/Template.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "game/bots/RandomAttackBots.h"
#include "game/bots/TitanBeaconController.h"
#include "engine/services/AssetDatabase.h"
#include "game/characters/Entity.h"
#include "game/catalogue/CharacterData.h"
#include "game/world/CharacterTransient.h"

using eng::Color;
using eng::PrimitiveType;
using eng::Transform;
using eng::Vector3;
using Orvan::Kel::FPS::TeamName;

namespace {

enum class Head { Round, Boxy, Skull };

// How one character looks: colours, build and the extras that tell it apart at a glance.
struct Look {
    const char* title;
    TeamName team;
    Color skin, shirt, pants, accent;
    float size = 1;        // overall height factor
    float bulk = 1;        // limb and torso thickness
    Head head = Head::Round;
    float armsForward = 0;  // shoulder pitch in degrees: zombies and mummies reach out
    void (*extras)(Transform& head, Transform& torso, const Look& look) = nullptr;
    // The bot kind and its animator; the common bot when null.
    void (*brain)(eng::GameObject& root, const std::string& actionHolder) = nullptr;
    bool blocky = false;  // square limbs
};

constexpr Color DARK{0.12f, 0.12f, 0.14f};
constexpr Color WHITE_EYE{0.95f, 0.95f, 0.95f};

void Eyes(Transform& head, Color color, float spread = 0.075f, float size = 0.07f) {
    for (float side : {-1.0f, 1.0f})
        Part(head, PrimitiveType::Sphere, color, "Eye", {side * spread, 0.03f, 0.13f}, {size, size, size * 0.6f});
}

void ZombieExtras(Transform& head, Transform& torso, const Look& look) {
    Eyes(head, {0.95f, 0.9f, 0.3f});
    Part(torso, PrimitiveType::Cube, look.accent, "Tear", {0.12f, -0.12f, 0.145f}, {0.14f, 0.2f, 0.02f}, {0, 0, 25});
}

void SkeletonExtras(Transform& head, Transform& torso, const Look& look) {
    Eyes(head, DARK, 0.07f, 0.09f);
    for (float y : {0.12f, 0.0f, -0.12f})
        Part(torso, PrimitiveType::Cube, look.accent, "Rib", {0, y, 0.13f}, {0.46f, 0.04f, 0.04f});
}

void GoblinExtras(Transform& head, Transform&, const Look& look) {
    Eyes(head, {0.95f, 0.2f, 0.15f});
    for (float side : {-1.0f, 1.0f})
        Part(head, PrimitiveType::Sphere, look.skin, "Ear", {side * 0.2f, 0.05f, 0}, {0.26f, 0.1f, 0.06f}, {0, side * 20, side * 25});
    Part(head, PrimitiveType::Sphere, look.skin, "Nose", {0, -0.02f, 0.16f}, {0.07f, 0.07f, 0.14f});
}

void BruteExtras(Transform& head, Transform& torso, const Look& look) {
    Eyes(head, {1, 0.85f, 0.2f});
    for (float side : {-1.0f, 1.0f})
        Part(head, PrimitiveType::Capsule, look.accent, "Horn", {side * 0.12f, 0.17f, 0}, {0.06f, 0.1f, 0.06f}, {0, 0, -side * 30});
    Part(torso, PrimitiveType::Cube, look.accent, "Belt", {0, -0.26f, 0}, {0.62f, 0.08f, 0.34f});
}

void MummyExtras(Transform& head, Transform& torso, const Look& look) {
    Eyes(head, {0.4f, 1, 0.5f}, 0.07f, 0.06f);
    for (float y : {0.2f, 0.05f, -0.1f, -0.25f})
        Part(torso, PrimitiveType::Cube, look.accent, "Wrap", {0, y, 0}, {0.52f, 0.035f, 0.3f}, {0, 0, y * 20});
    Part(head, PrimitiveType::Cube, look.accent, "Wrap", {0, 0.1f, 0}, {0.31f, 0.04f, 0.31f}, {0, 0, 12});
}

void RobotExtras(Transform& head, Transform& torso, const Look& look) {
    Part(head, PrimitiveType::Cube, {0.2f, 0.9f, 1}, "Visor", {0, 0.03f, 0.15f}, {0.24f, 0.07f, 0.02f});
    Part(head, PrimitiveType::Cylinder, look.accent, "Antenna", {0, 0.25f, 0}, {0.02f, 0.1f, 0.02f});
    Part(head, PrimitiveType::Sphere, {1, 0.2f, 0.2f}, "Tip", {0, 0.36f, 0}, {0.06f, 0.06f, 0.06f});
    Part(torso, PrimitiveType::Cube, {0.2f, 0.9f, 1}, "Panel", {0, 0.05f, 0.145f}, {0.18f, 0.12f, 0.02f});
}

void SoldierExtras(Transform& head, Transform& torso, const Look& look) {
    Eyes(head, DARK, 0.07f, 0.05f);
    Part(head, PrimitiveType::Sphere, look.accent, "Helmet", {0, 0.08f, -0.01f}, {0.34f, 0.22f, 0.36f});
    Part(torso, PrimitiveType::Cube, look.accent, "Vest", {0, 0.02f, 0}, {0.52f, 0.4f, 0.31f});
}

void MedicExtras(Transform& head, Transform& torso, const Look&) {
    Eyes(head, DARK, 0.07f, 0.05f);
    const Color red{0.9f, 0.15f, 0.15f};
    Part(torso, PrimitiveType::Cube, red, "Cross", {0, 0.08f, 0.145f}, {0.2f, 0.06f, 0.02f});
    Part(torso, PrimitiveType::Cube, red, "Cross", {0, 0.08f, 0.145f}, {0.06f, 0.2f, 0.02f});
    Part(head, PrimitiveType::Cylinder, {0.97f, 0.97f, 0.97f}, "Cap", {0, 0.15f, 0}, {0.26f, 0.04f, 0.26f});
}

void KnightExtras(Transform& head, Transform& torso, const Look& look) {
    Part(head, PrimitiveType::Cube, DARK, "Slit", {0, 0.03f, 0.15f}, {0.22f, 0.035f, 0.02f});
    Part(head, PrimitiveType::Capsule, {0.85f, 0.15f, 0.2f}, "Plume", {0, 0.22f, -0.04f}, {0.05f, 0.12f, 0.16f}, {-20, 0, 0});
    Part(torso, PrimitiveType::Cube, look.accent, "Trim", {0, -0.27f, 0}, {0.56f, 0.06f, 0.32f});
    Part(torso, PrimitiveType::Cube, look.accent, "Crest", {0, 0.08f, 0.15f}, {0.1f, 0.22f, 0.02f});
}

void BrawlerExtras(Transform& head, Transform& torso, const Look& look) {
    Eyes(head, DARK, 0.07f, 0.05f);
    Part(head, PrimitiveType::Cylinder, look.accent, "Headband", {0, 0.07f, 0}, {0.32f, 0.03f, 0.32f});
    for (const char* side : {"LeftShoulder", "RightShoulder"})
        if (Transform* shoulder = torso.Find(side))
            Part(*shoulder, PrimitiveType::Sphere, look.accent, "Glove", {0, -0.68f, 0.02f}, {0.2f, 0.2f, 0.22f});
}

// A camera for a head: the lens looks where the man looks.
void LensmanExtras(Transform& head, Transform& torso, const Look& look) {
    Part(head, PrimitiveType::Cylinder, DARK, "Barrel", {0, 0, 0.2f}, {0.2f, 0.08f, 0.2f}, {90, 0, 0});
    auto& glass = Part(head, PrimitiveType::Cylinder, {0.3f, 0.5f, 0.9f}, "Glass", {0, 0, 0.285f}, {0.15f, 0.01f, 0.15f}, {90, 0, 0});
    glass.material()->SetColor(eng::Material::EMISSION_COLOR, {0.1f, 0.2f, 0.5f});
    Part(torso, PrimitiveType::Cube, look.accent, "Tie", {0, 0.05f, 0.145f}, {0.06f, 0.3f, 0.02f});
}

// A towering beacon: its head is a lamp, and the laser leaves from its lens.
void TitanExtras(Transform& head, Transform& torso, const Look& look) {
    Part(head, PrimitiveType::Cylinder, look.accent, "Hood", {0, 0, 0.12f}, {0.34f, 0.12f, 0.34f}, {90, 0, 0});
    auto& lens = Part(head, PrimitiveType::Cylinder, {1, 0.95f, 0.7f}, "Lens", {0, 0, 0.245f}, {0.26f, 0.01f, 0.26f}, {90, 0, 0});
    lens.material()->SetColor(eng::Material::EMISSION_COLOR, {1, 0.8f, 0.4f});
    Part(torso, PrimitiveType::Cube, {1, 0.3f, 0.2f}, "Core", {0, 0.08f, 0.145f}, {0.14f, 0.14f, 0.02f})
        .material()->SetColor(eng::Material::EMISSION_COLOR, {0.9f, 0.2f, 0.1f});
    Part(torso, PrimitiveType::Cube, look.accent, "Plate", {0, 0.16f, 0}, {0.64f, 0.2f, 0.34f});
}

void BlockZombieExtras(Transform& head, Transform&, const Look&) {
    for (float side : {-1.0f, 1.0f})
        Part(head, PrimitiveType::Cube, DARK, "Eye", {side * 0.07f, 0.02f, 0.151f}, {0.06f, 0.05f, 0.01f});
    Part(head, PrimitiveType::Cube, {0.3f, 0.4f, 0.2f}, "Mouth", {0, -0.08f, 0.151f}, {0.14f, 0.03f, 0.01f});
}

void BlockManExtras(Transform& head, Transform&, const Look&) {
    for (float side : {-1.0f, 1.0f}) {
        Part(head, PrimitiveType::Cube, WHITE_EYE, "Eye", {side * 0.07f, 0.02f, 0.151f}, {0.07f, 0.05f, 0.01f});
        Part(head, PrimitiveType::Cube, {0.25f, 0.3f, 0.7f}, "Pupil", {side * 0.05f, 0.02f, 0.156f}, {0.03f, 0.05f, 0.01f});
    }
    Part(head, PrimitiveType::Cube, {0.35f, 0.22f, 0.14f}, "Hair", {0, 0.14f, -0.01f}, {0.32f, 0.06f, 0.32f});
}

template <class Bot, class Anim = Orvan::Kel::FPS::BotAnimControl>
void Brain(eng::GameObject& root, const std::string& actionHolder) {
    AddBotBrain<Bot, Anim>(root, actionHolder);
}

void BlockBrain(eng::GameObject& root, const std::string& actionHolder) {
    AddBotBrain<Orvan::Kel::FPS::BlockManController>(root, actionHolder, "Bot Block");
}

void BlockZombieBrain(eng::GameObject& root, const std::string& actionHolder) {
    AddBotBrain<Orvan::Kel::FPS::BlockZombieController, Orvan::Kel::FPS::BlockZombieAnimControl>(root, actionHolder,
                                                                                                "Bot Block");
}

void TitanBrain(eng::GameObject& root, const std::string& actionHolder) {
    auto& titan = AddBotBrain<Orvan::Kel::FPS::TitanBeaconController>(root, actionHolder, "Bot Titan");
    auto& laser = root.AddComponent<Orvan::Kel::FPS::BeaconLaser>();
    laser.controller = &titan;
    laser.lens = root.transform().Find("Rig/Body/Hips/Torso/Neck/Head/Lens");
}

const Look LOOKS[] = {
    {"Zombie", TeamName::Enemy, {0.47f, 0.70f, 0.38f}, {0.30f, 0.42f, 0.62f}, {0.36f, 0.28f, 0.20f}, {0.47f, 0.70f, 0.38f},
     1, 1, Head::Round, -80, ZombieExtras},
    {"Skeleton", TeamName::Enemy, {0.93f, 0.91f, 0.84f}, {0.93f, 0.91f, 0.84f}, {0.93f, 0.91f, 0.84f}, {0.80f, 0.78f, 0.70f},
     1, 0.55f, Head::Skull, 0, SkeletonExtras},
    {"Goblin", TeamName::Enemy, {0.62f, 0.74f, 0.25f}, {0.45f, 0.30f, 0.18f}, {0.30f, 0.22f, 0.15f}, {},
     0.7f, 1.05f, Head::Round, -20, GoblinExtras},
    {"Brute", TeamName::Enemy, {0.78f, 0.30f, 0.25f}, {0.78f, 0.30f, 0.25f}, {0.25f, 0.22f, 0.30f}, {0.25f, 0.2f, 0.18f},
     1.35f, 1.7f, Head::Round, 0, BruteExtras},
    {"Mummy", TeamName::Enemy, {0.86f, 0.80f, 0.62f}, {0.86f, 0.80f, 0.62f}, {0.86f, 0.80f, 0.62f}, {0.72f, 0.66f, 0.50f},
     1, 1, Head::Round, -85, MummyExtras},
    {"Robot", TeamName::Enemy, {0.62f, 0.66f, 0.72f}, {0.45f, 0.50f, 0.58f}, {0.35f, 0.38f, 0.44f}, {0.2f, 0.2f, 0.22f},
     1.05f, 1.2f, Head::Boxy, 0, RobotExtras},
    {"Soldier", TeamName::Allies, {0.93f, 0.76f, 0.60f}, {0.40f, 0.48f, 0.28f}, {0.33f, 0.38f, 0.24f}, {0.30f, 0.36f, 0.20f},
     1, 1, Head::Round, 0, SoldierExtras},
    {"Medic", TeamName::Allies, {0.80f, 0.60f, 0.45f}, {0.96f, 0.96f, 0.96f}, {0.30f, 0.42f, 0.65f}, {},
     1, 0.95f, Head::Round, 0, MedicExtras},
    {"Knight", TeamName::Allies, {0.75f, 0.78f, 0.84f}, {0.70f, 0.74f, 0.80f}, {0.55f, 0.58f, 0.64f}, {0.95f, 0.75f, 0.25f},
     1.05f, 1.2f, Head::Boxy, 0, KnightExtras},
    {"Brawler", TeamName::Allies, {0.85f, 0.62f, 0.45f}, {0.85f, 0.2f, 0.18f}, {0.2f, 0.25f, 0.5f}, {0.9f, 0.12f, 0.1f},
     1.05f, 1.35f, Head::Round, 0, BrawlerExtras, Brain<Orvan::Kel::FPS::BrawlerController>},
    {"Lensman", TeamName::Allies, {0.9f, 0.75f, 0.6f}, {0.18f, 0.19f, 0.22f}, {0.15f, 0.15f, 0.17f}, {0.75f, 0.1f, 0.12f},
     1, 1, Head::Boxy, 0, LensmanExtras, Brain<Orvan::Kel::FPS::LensmanController>},
    {"Titan Beacon", TeamName::Allies, {0.55f, 0.6f, 0.68f}, {0.4f, 0.45f, 0.55f}, {0.3f, 0.33f, 0.4f}, {0.2f, 0.22f, 0.26f},
     1.8f, 1.5f, Head::Boxy, 0, TitanExtras, TitanBrain},
    {"Block Zombie", TeamName::Enemy, {0.42f, 0.62f, 0.3f}, {0.55f, 0.35f, 0.2f}, {0.35f, 0.35f, 0.38f}, {},
     1, 1.2f, Head::Boxy, -85, BlockZombieExtras, BlockZombieBrain, true},
    {"Block Man", TeamName::Allies, {0.86f, 0.66f, 0.5f}, {0.95f, 0.55f, 0.15f}, {0.2f, 0.22f, 0.45f}, {},
     1, 1.2f, Head::Boxy, 0, BlockManExtras, BlockBrain, true},
};

Transform& AddHead(Transform& neck, const Look& look) {
    Transform& head = Joint(neck, "Head", {0, 0.17f, 0});
    const float w = 0.3f;
    if (look.head == Head::Boxy) Part(head, PrimitiveType::Cube, look.skin, "Skull", {}, {w, w, w});
    else if (look.head == Head::Skull) Part(head, PrimitiveType::Sphere, look.skin, "Skull", {}, {w * 0.95f, w * 1.05f, w});
    else Part(head, PrimitiveType::Sphere, look.skin, "Skull", {}, {w, w, w});
    return head;
}

// Hips at 0.9 m, shoulders at 1.45 m and the head on top: the joints bend, the parts hang off.
void BuildRig(eng::GameObject& root, const Look& look) {
    Transform& rig = Joint(root.transform(), "Rig", {});
    Transform& scaled = Joint(rig, "Body", {});
    scaled.SetLocalScale({look.size, look.size, look.size});
    const float limb = 0.17f * look.bulk;

    Transform& hips = Joint(scaled, "Hips", {0, 0.9f, 0});
    for (float side : {-1.0f, 1.0f}) {
        Transform& hip = Joint(hips, side < 0 ? "LeftHip" : "RightHip", {side * 0.12f, 0, 0});
        if (look.blocky) Part(hip, PrimitiveType::Cube, look.pants, "Leg", {0, -0.44f, 0}, {limb * 1.2f, 0.9f, limb * 1.2f});
        else Part(hip, PrimitiveType::Capsule, look.pants, "Leg", {0, -0.44f, 0}, {limb * 1.15f, 0.46f, limb * 1.15f});
        Part(hip, PrimitiveType::Cube, DARK, "Foot", {0, -0.86f, 0.06f}, {limb * 1.2f, 0.08f, 0.26f});
    }
    Transform& torso = Joint(hips, "Torso", {0, 0.3f, 0});
    Part(torso, PrimitiveType::Cube, look.shirt, "Chest", {}, {0.26f + 0.22f * look.bulk, 0.6f, 0.16f + 0.12f * look.bulk});
    for (float side : {-1.0f, 1.0f}) {
        Transform& shoulder = Joint(torso, side < 0 ? "LeftShoulder" : "RightShoulder",
                                    {side * (0.18f + 0.12f * look.bulk), 0.24f, 0}, {look.armsForward, 0, side * 6});
        if (look.blocky) {
            Part(shoulder, PrimitiveType::Cube, look.shirt, "UpperArm", {0, -0.18f, 0}, {limb, 0.38f, limb});
            Part(shoulder, PrimitiveType::Cube, look.skin, "Forearm", {0, -0.5f, 0}, {limb, 0.3f, limb});
        } else {
            Part(shoulder, PrimitiveType::Capsule, look.shirt, "UpperArm", {0, -0.18f, 0}, {limb, 0.2f, limb});
            Part(shoulder, PrimitiveType::Capsule, look.skin, "Forearm", {0, -0.5f, 0}, {limb * 0.9f, 0.17f, limb * 0.9f});
        }
    }
    Transform& neck = Joint(torso, "Neck", {0, 0.3f, 0});
    Transform& head = AddHead(neck, look);
    if (look.extras) look.extras(head, torso, look);
}

void BuildBody(eng::GameObject& root, const Look& look) {
    auto& body = root.AddComponent<eng::Rigidbody>();
    body.SetMass(70 * look.size * look.bulk);
    body.SetConstraints(16 | 32 | 64);  // stands: only falls and slides
    auto& capsule = root.AddComponent<eng::CapsuleCollider>();
    capsule.SetHeight(1.8f * look.size);
    capsule.SetRadius(0.3f * look.size * (0.6f + 0.4f * look.bulk));
    capsule.SetCenter({0, 0.9f * look.size, 0});
    root.AddComponent<Orvan::Kel::Portal::CharacterTransient>();
    auto& entity = root.AddComponent<Orvan::Kel::FPS::Entity>();
    entity.teamName = look.team;
    entity.data = eng::AssetDatabase::Shared().Find<Orvan::Kel::Monet::CharacterData>(look.title);
    BuildRig(root, look);
    SetLayerRecursively(root, sandbox_layers::CHARACTER);
}

void BuildCharacter(eng::GameObject& root, const Look& look) {
    BuildBody(root, look);
    const std::string holder = std::string(look.title) + " Actions";
    if (look.brain) look.brain(root, holder);
    else AddBotBrain(root, holder);
}

}  // namespace

void RegisterCharacterTemplates() {
    for (const Look& look : LOOKS) {
        eng::Template::Register(look.title, [&look](eng::GameObject& root) { BuildCharacter(root, look); });
        eng::Template::Register(std::string(look.title) + BODY_SUFFIX, [&look](eng::GameObject& root) { BuildBody(root, look); });
        IconStudio::RegisterIcon(look.title);
    }
}
