/*
 * Describes the shipped characters as rows of a table and registers the templates that build them.
 * Each row yields a full character, a body without a brain and an icon request, all keyed by its
 * title. A build keeps a fixed order: the physics body and rig, then the row's extras hung on the
 * head and torso joints, then the layer over the whole tree, and last the brain with its
 * controller. The brain functions are also registered by name, so that templates written as data
 * can pick the same ones.
 */
#include <string>

#include "content/sandbox/IconStudio.h"
#include "content/sandbox/SandboxParts.h"
#include "content/sandbox/BotParts.h"
#include "content/sandbox/HumanoidRig.h"
#include "content/templates/TemplateData.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "game/bots/RandomAttackBots.h"
#include "game/bots/TitanBeaconController.h"

using eng::Color;
using eng::PrimitiveType;
using eng::Transform;
using eng::Vector3;
using Orvan::Kel::FPS::TeamName;

namespace {

// One shipped character: its body's look, the extras that tell it apart at a glance, and its
// bot kind with its animator (the common bot when null).
struct Look {
    // One string with several uses: the template name, the start of the body template's name, the
    // icon title, the key of the catalogue record and, with " Actions" appended, the action
    // holder's name. Renaming a character means renaming those records too.
    const char* title;
    HumanoidLook body;
    // Offsets given to the extras are relative to the joint and lie below the scaled "Body", so
    // the size factor stretches them as well: at size 1.8 a part 0.245 ahead of the head ends up
    // about 0.44 ahead.
    void (*extras)(Transform& head, Transform& torso, const HumanoidLook& look) = nullptr;
    void (*brain)(eng::GameObject& root, const std::string& actionHolder) = nullptr;
};

constexpr Color DARK{0.12f, 0.12f, 0.14f};
constexpr Color WHITE_EYE{0.95f, 0.95f, 0.95f};

// Mirrors one eye to each side, at x -0.075 and 0.075 by default. With y 0.03 and z 0.13 an eye's
// centre is about 0.153 from the head's, right on the surface of a round skull 0.3 across, so half
// of it shows. Depth is cut to 0.6 of the size, 0.07 giving 0.042.
void Eyes(Transform& head, Color color, float spread = 0.075f, float size = 0.07f) {
    for (float side : {-1.0f, 1.0f})
        Part(head, PrimitiveType::Sphere, color, "Eye", {side * spread, 0.03f, 0.13f}, {size, size, size * 0.6f});
}

void ZombieExtras(Transform& head, Transform& torso, const HumanoidLook& look) {
    Eyes(head, {0.95f, 0.9f, 0.3f});
    // At bulk 1 the chest is 0.28 deep and its front lies at 0.14. The tear reaches from 0.135 to
    // 0.155, so it is rooted in the shirt and stands out by 0.015. Extras on the chest use fixed
    // depths, so check them when a row's bulk changes.
    Part(torso, PrimitiveType::Cube, look.accent, "Tear", {0.12f, -0.12f, 0.145f}, {0.14f, 0.2f, 0.02f}, {0, 0, 25});
}

void SkeletonExtras(Transform& head, Transform& torso, const HumanoidLook& look) {
    Eyes(head, DARK, 0.07f, 0.09f);
    // Made for a thin chest: at bulk 0.55 it is 0.381 wide with its front at 0.113, so ribs 0.46
    // wide that reach 0.15 forward stand out in front and at the sides.
    for (float y : {0.12f, 0.0f, -0.12f})
        Part(torso, PrimitiveType::Cube, look.accent, "Rib", {0, y, 0.13f}, {0.46f, 0.04f, 0.04f});
}

void GoblinExtras(Transform& head, Transform&, const HumanoidLook& look) {
    Eyes(head, {0.95f, 0.2f, 0.15f});
    // The side factor flips the position and both angles, which makes the ears mirror images;
    // flipping the position alone would tilt both the same way.
    for (float side : {-1.0f, 1.0f})
        Part(head, PrimitiveType::Sphere, look.skin, "Ear", {side * 0.2f, 0.05f, 0}, {0.26f, 0.1f, 0.06f}, {0, side * 20, side * 25});
    Part(head, PrimitiveType::Sphere, look.skin, "Nose", {0, -0.02f, 0.16f}, {0.07f, 0.07f, 0.14f});
}

void BruteExtras(Transform& head, Transform& torso, const HumanoidLook& look) {
    Eyes(head, {1, 0.85f, 0.2f});
    // The roll has the opposite sign to the side, so the tops of the horns lean outward; with the
    // same sign they would lean towards each other.
    for (float side : {-1.0f, 1.0f})
        Part(head, PrimitiveType::Capsule, look.accent, "Horn", {side * 0.12f, 0.17f, 0}, {0.06f, 0.1f, 0.06f}, {0, 0, -side * 30});
    Part(torso, PrimitiveType::Cube, look.accent, "Belt", {0, -0.26f, 0}, {0.62f, 0.08f, 0.34f});
}

void MummyExtras(Transform& head, Transform& torso, const HumanoidLook& look) {
    Eyes(head, {0.4f, 1, 0.5f}, 0.07f, 0.06f);
    // The tilt follows from the height, y times 20 degrees, so the bands run from 4 degrees at the
    // top to -5 at the bottom and look wound by hand. At 0.52 by 0.3 they clear the 0.48 by 0.28
    // chest of bulk 1.
    for (float y : {0.2f, 0.05f, -0.1f, -0.25f})
        Part(torso, PrimitiveType::Cube, look.accent, "Wrap", {0, y, 0}, {0.52f, 0.035f, 0.3f}, {0, 0, y * 20});
    Part(head, PrimitiveType::Cube, look.accent, "Wrap", {0, 0.1f, 0}, {0.31f, 0.04f, 0.31f}, {0, 0, 12});
}

void RobotExtras(Transform& head, Transform& torso, const HumanoidLook& look) {
    // Takes the place of eyes. The boxy head's front face is at 0.15 and the visor is centred on
    // it, so half of its 0.02 thickness shows.
    Part(head, PrimitiveType::Cube, {0.2f, 0.9f, 1}, "Visor", {0, 0.03f, 0.15f}, {0.24f, 0.07f, 0.02f});
    Part(head, PrimitiveType::Cylinder, look.accent, "Antenna", {0, 0.25f, 0}, {0.02f, 0.1f, 0.02f});
    Part(head, PrimitiveType::Sphere, {1, 0.2f, 0.2f}, "Tip", {0, 0.36f, 0}, {0.06f, 0.06f, 0.06f});
    Part(torso, PrimitiveType::Cube, {0.2f, 0.9f, 1}, "Panel", {0, 0.05f, 0.145f}, {0.18f, 0.12f, 0.02f});
}

void SoldierExtras(Transform& head, Transform& torso, const HumanoidLook& look) {
    Eyes(head, DARK, 0.07f, 0.05f);
    Part(head, PrimitiveType::Sphere, look.accent, "Helmet", {0, 0.08f, -0.01f}, {0.34f, 0.22f, 0.36f});
    // A shell around the chest, which at bulk 1 measures 0.48 by 0.28: the vest is 0.02 wider on
    // each side and 0.015 deeper at front and back. Equal sizes would make the faces flicker
    // through each other.
    Part(torso, PrimitiveType::Cube, look.accent, "Vest", {0, 0.02f, 0}, {0.52f, 0.4f, 0.31f});
}

void MedicExtras(Transform& head, Transform& torso, const HumanoidLook&) {
    Eyes(head, DARK, 0.07f, 0.05f);
    const Color red{0.9f, 0.15f, 0.15f};
    // Two bars with the same centre, depth and colour, one wide and one tall, so their overlap
    // reads as a single cross.
    Part(torso, PrimitiveType::Cube, red, "Cross", {0, 0.08f, 0.145f}, {0.2f, 0.06f, 0.02f});
    Part(torso, PrimitiveType::Cube, red, "Cross", {0, 0.08f, 0.145f}, {0.06f, 0.2f, 0.02f});
    Part(head, PrimitiveType::Cylinder, {0.97f, 0.97f, 0.97f}, "Cap", {0, 0.15f, 0}, {0.26f, 0.04f, 0.26f});
}

void KnightExtras(Transform& head, Transform& torso, const HumanoidLook& look) {
    // The slit replaces the eyes and, like the robot's visor, straddles the front face of a boxy
    // head at 0.15.
    Part(head, PrimitiveType::Cube, DARK, "Slit", {0, 0.03f, 0.15f}, {0.22f, 0.035f, 0.02f});
    Part(head, PrimitiveType::Capsule, {0.85f, 0.15f, 0.2f}, "Plume", {0, 0.22f, -0.04f}, {0.05f, 0.12f, 0.16f}, {-20, 0, 0});
    Part(torso, PrimitiveType::Cube, look.accent, "Trim", {0, -0.27f, 0}, {0.56f, 0.06f, 0.32f});
    Part(torso, PrimitiveType::Cube, look.accent, "Crest", {0, 0.08f, 0.15f}, {0.1f, 0.22f, 0.02f});
}

void BrawlerExtras(Transform& head, Transform& torso, const HumanoidLook& look) {
    Eyes(head, DARK, 0.07f, 0.05f);
    Part(head, PrimitiveType::Cylinder, look.accent, "Headband", {0, 0.07f, 0}, {0.32f, 0.03f, 0.32f});
    // The gloves hang off the shoulder joints, so they swing with the arms. At 0.68 below the
    // joint they cover the end of a forearm centred at 0.5. A torso without such a joint just goes
    // without the glove.
    for (const char* side : {"LeftShoulder", "RightShoulder"})
        if (Transform* shoulder = torso.Find(side))
            Part(*shoulder, PrimitiveType::Sphere, look.accent, "Glove", {0, -0.68f, 0.02f}, {0.2f, 0.2f, 0.22f});
}

// A camera for a head: the lens looks where the man looks.
void LensmanExtras(Transform& head, Transform& torso, const HumanoidLook& look) {
    // A cylinder stands upright by default; the 90 degree pitch lays its axis along the line of
    // sight. The glass below is turned the same way and sits slightly further forward to close the
    // barrel's end.
    Part(head, PrimitiveType::Cylinder, DARK, "Barrel", {0, 0, 0.2f}, {0.2f, 0.08f, 0.2f}, {90, 0, 0});
    auto& glass = Part(head, PrimitiveType::Cylinder, {0.3f, 0.5f, 0.9f}, "Glass", {0, 0, 0.285f}, {0.15f, 0.01f, 0.15f}, {90, 0, 0});
    glass.material()->SetColor(eng::Material::EMISSION_COLOR, {0.1f, 0.2f, 0.5f});
    Part(torso, PrimitiveType::Cube, look.accent, "Tie", {0, 0.05f, 0.145f}, {0.06f, 0.3f, 0.02f});
}

// A towering beacon: its head is a lamp, and the laser leaves from its lens.
void TitanExtras(Transform& head, Transform& torso, const HumanoidLook& look) {
    Part(head, PrimitiveType::Cylinder, look.accent, "Hood", {0, 0, 0.12f}, {0.34f, 0.12f, 0.34f}, {90, 0, 0});
    // TitanBrain finds this part by its name and its place under the head to aim the laser from
    // it, so neither can change here alone.
    auto& lens = Part(head, PrimitiveType::Cylinder, {1, 0.95f, 0.7f}, "Lens", {0, 0, 0.245f}, {0.26f, 0.01f, 0.26f}, {90, 0, 0});
    lens.material()->SetColor(eng::Material::EMISSION_COLOR, {1, 0.8f, 0.4f});
    Part(torso, PrimitiveType::Cube, {1, 0.3f, 0.2f}, "Core", {0, 0.08f, 0.145f}, {0.14f, 0.14f, 0.02f})
        .material()->SetColor(eng::Material::EMISSION_COLOR, {0.9f, 0.2f, 0.1f});
    Part(torso, PrimitiveType::Cube, look.accent, "Plate", {0, 0.16f, 0}, {0.64f, 0.2f, 0.34f});
}

void BlockZombieExtras(Transform& head, Transform&, const HumanoidLook&) {
    // Flat squares instead of the round eyes. Centred at 0.151 and 0.01 thick, they stand 0.006
    // proud of the cube face at 0.15; flush with it they would flicker.
    for (float side : {-1.0f, 1.0f})
        Part(head, PrimitiveType::Cube, DARK, "Eye", {side * 0.07f, 0.02f, 0.151f}, {0.06f, 0.05f, 0.01f});
    Part(head, PrimitiveType::Cube, {0.3f, 0.4f, 0.2f}, "Mouth", {0, -0.08f, 0.151f}, {0.14f, 0.03f, 0.01f});
}

void BlockManExtras(Transform& head, Transform&, const HumanoidLook&) {
    for (float side : {-1.0f, 1.0f}) {
        Part(head, PrimitiveType::Cube, WHITE_EYE, "Eye", {side * 0.07f, 0.02f, 0.151f}, {0.07f, 0.05f, 0.01f});
        // Sits 0.005 further forward than the white so that it covers it. At x 0.05 and 0.03 wide
        // its inner edge is at 0.035, the same as the white's, so the eyes look slightly inward.
        Part(head, PrimitiveType::Cube, {0.25f, 0.3f, 0.7f}, "Pupil", {side * 0.05f, 0.02f, 0.156f}, {0.03f, 0.05f, 0.01f});
    }
    Part(head, PrimitiveType::Cube, {0.35f, 0.22f, 0.14f}, "Hair", {0, 0.14f, -0.01f}, {0.32f, 0.06f, 0.32f});
}

// Gives AddBotBrain the two-argument shape that a row's brain pointer needs: its default animator
// argument is not part of a function's type, so the template itself would not fit. Bots made this
// way use BOT_ANIMATOR.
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

// Runs after the body and its extras exist, because the laser's origin is looked up among the
// finished parts. A data template that names this brain needs the same path down to a "Lens" under
// the head, or the lookup finds nothing.
void TitanBrain(eng::GameObject& root, const std::string& actionHolder) {
    auto& titan = AddBotBrain<Orvan::Kel::FPS::TitanBeaconController>(root, actionHolder, "Bot Titan");
    auto& laser = root.AddComponent<Orvan::Kel::FPS::BeaconLaser>();
    laser.controller = &titan;
    laser.lens = root.transform().Find("Rig/Body/Hips/Torso/Neck/Head/Lens");
}

// The body values follow HumanoidLook's field order: team, skin, shirt, pants, accent, size, bulk,
// head, arm pitch, blocky. An accent left as {} belongs to a row whose extras do not read it. Rows
// that end after the extras have no brain of their own and get the common bot.
const Look LOOKS[] = {
    {"Zombie",
     {TeamName::Enemy, {0.47f, 0.70f, 0.38f}, {0.30f, 0.42f, 0.62f}, {0.36f, 0.28f, 0.20f}, {0.47f, 0.70f, 0.38f}, 1, 1, HumanoidHead::Round, -80},
     ZombieExtras},
    {"Skeleton",
     {TeamName::Enemy, {0.93f, 0.91f, 0.84f}, {0.93f, 0.91f, 0.84f}, {0.93f, 0.91f, 0.84f}, {0.80f, 0.78f, 0.70f}, 1, 0.55f, HumanoidHead::Skull, 0},
     SkeletonExtras},
    {"Goblin",
     {TeamName::Enemy, {0.62f, 0.74f, 0.25f}, {0.45f, 0.30f, 0.18f}, {0.30f, 0.22f, 0.15f}, {}, 0.7f, 1.05f, HumanoidHead::Round, -20},
     GoblinExtras},
    {"Brute",
     {TeamName::Enemy, {0.78f, 0.30f, 0.25f}, {0.78f, 0.30f, 0.25f}, {0.25f, 0.22f, 0.30f}, {0.25f, 0.2f, 0.18f}, 1.35f, 1.7f, HumanoidHead::Round, 0},
     BruteExtras},
    {"Mummy",
     {TeamName::Enemy, {0.86f, 0.80f, 0.62f}, {0.86f, 0.80f, 0.62f}, {0.86f, 0.80f, 0.62f}, {0.72f, 0.66f, 0.50f}, 1, 1, HumanoidHead::Round, -85},
     MummyExtras},
    {"Robot",
     {TeamName::Enemy, {0.62f, 0.66f, 0.72f}, {0.45f, 0.50f, 0.58f}, {0.35f, 0.38f, 0.44f}, {0.2f, 0.2f, 0.22f}, 1.05f, 1.2f, HumanoidHead::Boxy, 0},
     RobotExtras},
    {"Soldier",
     {TeamName::Allies, {0.93f, 0.76f, 0.60f}, {0.40f, 0.48f, 0.28f}, {0.33f, 0.38f, 0.24f}, {0.30f, 0.36f, 0.20f}, 1, 1, HumanoidHead::Round, 0},
     SoldierExtras},
    {"Medic",
     {TeamName::Allies, {0.80f, 0.60f, 0.45f}, {0.96f, 0.96f, 0.96f}, {0.30f, 0.42f, 0.65f}, {}, 1, 0.95f, HumanoidHead::Round, 0},
     MedicExtras},
    {"Knight",
     {TeamName::Allies, {0.75f, 0.78f, 0.84f}, {0.70f, 0.74f, 0.80f}, {0.55f, 0.58f, 0.64f}, {0.95f, 0.75f, 0.25f}, 1.05f, 1.2f, HumanoidHead::Boxy, 0},
     KnightExtras},
    {"Brawler",
     {TeamName::Allies, {0.85f, 0.62f, 0.45f}, {0.85f, 0.2f, 0.18f}, {0.2f, 0.25f, 0.5f}, {0.9f, 0.12f, 0.1f}, 1.05f, 1.35f, HumanoidHead::Round, 0},
     BrawlerExtras, Brain<Orvan::Kel::FPS::BrawlerController>},
    {"Lensman",
     {TeamName::Allies, {0.9f, 0.75f, 0.6f}, {0.18f, 0.19f, 0.22f}, {0.15f, 0.15f, 0.17f}, {0.75f, 0.1f, 0.12f}, 1, 1, HumanoidHead::Boxy, 0},
     LensmanExtras, Brain<Orvan::Kel::FPS::LensmanController>},
    {"Titan Beacon",
     {TeamName::Allies, {0.55f, 0.6f, 0.68f}, {0.4f, 0.45f, 0.55f}, {0.3f, 0.33f, 0.4f}, {0.2f, 0.22f, 0.26f}, 1.8f, 1.5f, HumanoidHead::Boxy, 0},
     TitanExtras, TitanBrain},
    {"Block Zombie",
     {TeamName::Enemy, {0.42f, 0.62f, 0.3f}, {0.55f, 0.35f, 0.2f}, {0.35f, 0.35f, 0.38f}, {}, 1, 1.2f, HumanoidHead::Boxy, -85, true},
     BlockZombieExtras, BlockZombieBrain},
    {"Block Man",
     {TeamName::Allies, {0.86f, 0.66f, 0.5f}, {0.95f, 0.55f, 0.15f}, {0.2f, 0.22f, 0.45f}, {}, 1, 1.2f, HumanoidHead::Boxy, 0, true},
     BlockManExtras, BlockBrain},
};

void BuildBody(eng::GameObject& root, const Look& look) {
    BuildHumanoidBody(root, look.body, look.title);
    // Dereferenced unchecked, as is the head below: BuildHumanoidBody has just made these joints
    // under these names, so a renamed joint in the rig must be renamed here too.
    Transform& torso = *root.transform().Find("Rig/Body/Hips/Torso");
    if (look.extras) look.extras(*torso.Find("Neck/Head"), torso, look.body);
    // The body was put on this layer when it was built, but the extras came later and have to be
    // brought onto it as well.
    SetLayerRecursively(root, sandbox_layers::CHARACTER);
}

void BuildCharacter(eng::GameObject& root, const Look& look) {
    BuildBody(root, look);
    const std::string holder = std::string(look.title) + " Actions";
    // The brain goes last, as its wiring and the titan's lens lookup need a complete body.
    if (look.brain) look.brain(root, holder);
    else AddBotBrain(root, holder);
}

}  // namespace

void RegisterCharacterTemplates() {
    // Templates written as data name these brains.
    TemplateBrain::Register("Bot", Brain<Orvan::Kel::FPS::BotController>);
    // These names are what data templates refer to. Here they equal the titles of the built-in
    // characters, but the two registries are separate: this one holds only the brain, not the
    // look.
    TemplateBrain::Register("Brawler", Brain<Orvan::Kel::FPS::BrawlerController>);
    TemplateBrain::Register("Lensman", Brain<Orvan::Kel::FPS::LensmanController>);
    TemplateBrain::Register("Titan Beacon", TitanBrain);
    TemplateBrain::Register("Block Zombie", BlockZombieBrain);
    TemplateBrain::Register("Block Man", BlockBrain);
    for (const Look& look : LOOKS) {
        // Captures the row by reference, which holds because LOOKS has static storage and outlives
        // the registered builders. A table local to this function would leave them dangling.
        eng::Template::Register(look.title, [&look](eng::GameObject& root) { BuildCharacter(root, look); });
        eng::Template::Register(std::string(look.title) + BODY_SUFFIX, [&look](eng::GameObject& root) { BuildBody(root, look); });
        // Creates the icon's sprite at once, still without a picture; IconStudio draws it later
        // from the template registered above under the same title.
        IconStudio::RegisterIcon(look.title);
    }
}
