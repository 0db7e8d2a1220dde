/*
 * Builds three toilet bots in code and registers each as a template with an icon under the same
 * title. A row of TOILETS gives the title, the skin colour and a build function. BuildToilet puts
 * the physics, the entity and the shared rig on the root, then calls that function to add the
 * weapon parts and the bot brain. The order matters, because the build functions hang their parts
 * on the head and body pivots that BuildRig has just made.
 */
#include <string>

#include "content/sandbox/BotParts.h"
#include "content/sandbox/IconStudio.h"
#include "content/sandbox/SandboxParts.h"
#include "engine/core/Template.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/AssetDatabase.h"
#include "game/bots/ToiletBots.h"
#include "game/catalogue/CharacterData.h"
#include "game/characters/Entity.h"
#include "game/world/CharacterTransient.h"

using eng::Color;
using eng::PrimitiveType;
using eng::Transform;
using namespace Orvan::Kel::FPS;

namespace {

constexpr Color PORCELAIN{0.95f, 0.95f, 0.97f};
constexpr Color SEAT{0.82f, 0.84f, 0.88f};
constexpr Color INK{0.1f, 0.1f, 0.12f};
constexpr Color RED_GLOW{1, 0.15f, 0.1f};

// The title does three jobs: template name, icon name and key of the CharacterData record, so
// changing it means changing the catalogue as well. The build function receives both pivots and
// ignores the one it has no use for.
struct Toilet {
    const char* title;
    Color skin;
    void (*build)(eng::GameObject& root, Transform& head, Transform& body);
};

// Gives the part an emission of the same colour as its surface, so it shows in that colour even
// where little light falls on it.
eng::MeshRenderer& Glow(Transform& parent, const char* name, eng::Vector3 at, eng::Vector3 scale, Color color) {
    eng::MeshRenderer& part = Part(parent, PrimitiveType::Sphere, color, name, at, scale);
    part.material()->SetColor(eng::Material::EMISSION_COLOR, color);
    return part;
}

// Bowl, seat and cistern below, and a head rising from the bowl on a neck that the animator bends.
Transform& BuildRig(eng::GameObject& root, const Toilet& toilet, Transform*& body) {
    // The pivots nest as Rig, Body, Neck, Head. Whatever hangs from the body moves with it but
    // stays still when the neck bends; whatever hangs from the head follows the neck.
    Transform& rig = Joint(root.transform(), "Rig", {});
    body = &Joint(rig, "Body", {});
    Part(*body, PrimitiveType::Cylinder, PORCELAIN, "Pedestal", {0, 0.18f, 0}, {0.34f, 0.18f, 0.4f});
    Part(*body, PrimitiveType::Sphere, PORCELAIN, "Bowl", {0, 0.45f, 0.05f}, {0.72f, 0.36f, 0.84f});
    Part(*body, PrimitiveType::Cylinder, SEAT, "Seat", {0, 0.6f, 0.05f}, {0.7f, 0.03f, 0.8f});
    Part(*body, PrimitiveType::Cube, PORCELAIN, "Cistern", {0, 0.88f, -0.36f}, {0.62f, 0.55f, 0.2f});
    Part(*body, PrimitiveType::Cube, SEAT, "Lid", {0, 1.0f, -0.2f}, {0.66f, 0.6f, 0.04f}, {-12, 0, 0});
    // The pivot lies just below the seat, which is at 0.6, so the throat appears to come out of
    // the bowl. The head pivot is 0.42 above it, at 0.58 + 0.42 = 1.0 over the root.
    Transform& neck = Joint(*body, "Neck", {0, 0.58f, 0.08f});
    Part(neck, PrimitiveType::Cylinder, toilet.skin, "Throat", {0, 0.12f, 0}, {0.16f, 0.12f, 0.16f});
    Transform& head = Joint(neck, "Head", {0, 0.42f, 0});
    Part(head, PrimitiveType::Sphere, toilet.skin, "Skull", {}, {0.42f, 0.44f, 0.4f});
    // Mirrors the face about the middle: the eyes land at x = -0.09 and 0.09, and the brows roll
    // by 18 and -18 degrees. The pupils are set further forward than the whites, 0.195 against
    // 0.17, or they would be buried in them.
    for (float side : {-1.0f, 1.0f}) {
        Part(head, PrimitiveType::Sphere, PORCELAIN, "Eye", {side * 0.09f, 0.06f, 0.17f}, {0.11f, 0.12f, 0.05f});
        Part(head, PrimitiveType::Sphere, INK, "Pupil", {side * 0.09f, 0.05f, 0.195f}, {0.05f, 0.06f, 0.02f});
        Part(head, PrimitiveType::Cube, INK, "Brow", {side * 0.1f, 0.15f, 0.18f}, {0.12f, 0.025f, 0.02f}, {0, 0, side * -18});
    }
    Part(head, PrimitiveType::Sphere, {0.45f, 0.1f, 0.12f}, "Mouth", {0, -0.1f, 0.17f}, {0.16f, 0.07f, 0.04f});
    return head;
}

// A red eye on the brow and a muzzle flash before each shot.
void LaserToilet(eng::GameObject& root, Transform& head, Transform&) {
    Part(head, PrimitiveType::Cylinder, INK, "Emitter", {0, 0.24f, 0.08f}, {0.1f, 0.06f, 0.1f}, {70, 0, 0});
    Glow(head, "LaserEye", {0, 0.26f, 0.15f}, {0.07f, 0.07f, 0.07f}, RED_GLOW);
    auto& bot = AddBotBrain<ToiletLaserController>(root, "Laser Toilet Actions", "Bot Laser Toilet");
    // Looked up by name directly under the head, so the glow above must be made first and keep
    // this name.
    bot.laserTrans = head.Find("LaserEye");
    // Parented to the laser eye, so the flash appears where the shot starts and follows the head
    // as it turns.
    auto& flash = eng::GameObject::Create("Muzzle", bot.laserTrans.get()).AddComponent<eng::ParticleSystem>();
    flash.main.duration = 0.1f;
    flash.main.looping = false;
    flash.main.playOnAwake = false;
    flash.main.startLifetime = {0.08f, 0.15f};
    flash.main.startSpeed = {1, 3};
    flash.main.startSize = {0.1f, 0.25f};
    flash.main.startColor = RED_GLOW;
    // With no steady rate, no looping and no play on awake, the particles come only from the burst
    // of 10 at time 0, once each time the system is played.
    flash.emission.rateOverTime = 0;
    flash.emission.bursts = {{0, 10}};
    flash.shape.angle = 30;
    bot.muzzle = &flash;
}

// Claws on legs at each side, a laser in every claw.
void CrabToilet(eng::GameObject& root, Transform&, Transform& body) {
    const Color shell{0.85f, 0.3f, 0.2f};
    for (float side : {-1.0f, 1.0f}) {
        for (float z : {-0.25f, 0.05f})
            Part(body, PrimitiveType::Capsule, shell, "Leg", {side * 0.5f, 0.25f, z}, {0.08f, 0.25f, 0.08f}, {0, 0, side * 40});
        // The side goes into the joint's name because both glows are called Emitter; only the path
        // through the claw tells them apart in the lookup below.
        Transform& arm = Joint(body, side < 0 ? "LeftClaw" : "RightClaw", {side * 0.5f, 0.75f, 0.2f});
        Part(arm, PrimitiveType::Capsule, shell, "Arm", {0, 0, 0}, {0.09f, 0.22f, 0.09f}, {60, 0, 0});
        Part(arm, PrimitiveType::Sphere, shell, "Pincer", {0, 0.12f, 0.22f}, {0.2f, 0.14f, 0.26f});
        Glow(arm, "Emitter", {0, 0.12f, 0.38f}, {0.06f, 0.06f, 0.06f}, RED_GLOW);
    }
    auto& bot = AddBotBrain<ToiletCrabController>(root, "Crab Toilet Actions", "Bot Crab Toilet");
    // Fills the list left claw first, then right. The paths start at the body and must match the
    // names given in the loop above.
    for (const char* claw : {"LeftClaw/Emitter", "RightClaw/Emitter"}) bot.laserTrans.emplace_back(body.Find(claw));
}

// A green tank of bombs on the cistern and a throwing hand above the head.
void BombToilet(eng::GameObject& root, Transform& head, Transform& body) {
    const Color acid{0.45f, 0.95f, 0.2f};
    Part(body, PrimitiveType::Cylinder, {0.3f, 0.35f, 0.3f}, "Tank", {0, 1.25f, -0.36f}, {0.3f, 0.2f, 0.3f});
    Glow(body, "Acid", {0, 1.42f, -0.36f}, {0.26f, 0.16f, 0.26f}, acid);
    Part(head, PrimitiveType::Cube, {0.2f, 0.35f, 0.15f}, "Goggles", {0, 0.07f, 0.2f}, {0.3f, 0.08f, 0.03f});
    // Hangs from the body and not the head, so the throwing point keeps its place when the neck
    // bends.
    Transform& hand = Joint(body, "ThrowHand", {0, 1.6f, 0.7f});  // clear of its own body, or the touch lights it
    Glow(hand, "Held", {}, {0.16f, 0.16f, 0.16f}, acid);
    auto& bot = AddBotBrain<ToiletAxitController>(root, "Bomb Toilet Actions", "Bot Bomb Toilet");
    // One pivot serves both roles, so the held bomb's glow and the launch point can't drift apart.
    bot.throwTrans = &hand;
    bot.launch = &hand;
}

const Toilet TOILETS[] = {
    {"Laser Toilet", {0.93f, 0.78f, 0.64f}, LaserToilet},
    {"Crab Toilet", {0.8f, 0.62f, 0.5f}, CrabToilet},
    {"Bomb Toilet", {0.7f, 0.82f, 0.55f}, BombToilet},
};

void BuildToilet(eng::GameObject& root, const Toilet& toilet) {
    auto& body = root.AddComponent<eng::Rigidbody>();
    body.SetMass(60);
    // The same three flags that freezeRotation sets on a template's Rigidbody: the bot can fall
    // and slide but physics can't tip it over.
    body.SetConstraints(16 | 32 | 64);
    root.AddComponent<Orvan::Kel::Portal::CharacterTransient>();
    auto& capsule = root.AddComponent<eng::CapsuleCollider>();
    capsule.SetHeight(1.4f);
    capsule.SetRadius(0.42f);
    // Half the height, so the capsule runs from 0 to 1.4 and the root's origin is at the foot,
    // where the pedestal stands.
    capsule.SetCenter({0, 0.7f, 0});
    auto& entity = root.AddComponent<Entity>();
    entity.teamName = TeamName::Enemy;
    // Looked up when the template is built, so the catalogue's records must be loaded by then.
    entity.data = eng::AssetDatabase::Shared().Find<Orvan::Kel::Monet::CharacterData>(toilet.title);
    // Set by BuildRig through its reference parameter, and so valid by the time the build function
    // dereferences it.
    Transform* rigBody = nullptr;
    Transform& head = BuildRig(root, toilet, rigBody);
    toilet.build(root, head, *rigBody);
    // Comes last because it walks the children that exist now; a part added afterwards would keep
    // its own layer.
    SetLayerRecursively(root, sandbox_layers::CHARACTER);
}

}  // namespace

void RegisterToiletTemplates() {
    for (const Toilet& toilet : TOILETS) {
        // Captures the row by reference, which holds for later builds because TOILETS has static
        // storage. A local or temporary table would leave the lambda dangling.
        eng::Template::Register(toilet.title, [&toilet](eng::GameObject& root) { BuildToilet(root, toilet); });
        IconStudio::RegisterIcon(toilet.title);
    }
}
