/*
 * Builds a standing humanoid from a look: the physics body and entity on the root, and below it a
 * tree of joints with primitive shapes attached. Joints carry position and rotation and the
 * visible parts are their children, so turning a joint moves the whole limb. Joint names form the
 * paths that the extras, the brains and HUMANOID_BONES rely on, so they are a contract rather than
 * mere labels.
 */
#include "content/sandbox/HumanoidRig.h"

#include "content/sandbox/SandboxParts.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/AssetDatabase.h"
#include "game/catalogue/CharacterData.h"
#include "game/characters/Entity.h"
#include "game/world/CharacterTransient.h"

using eng::PrimitiveType;
using eng::Transform;

namespace {

constexpr eng::Color DARK{0.12f, 0.12f, 0.14f};

void AddHead(Transform& neck, const HumanoidLook& look) {
    // The head ignores bulk and keeps its 0.3 width, so face parts placed at fixed offsets fit
    // thin and heavy characters alike.
    Transform& head = Joint(neck, "Head", {0, 0.17f, 0});
    const float w = 0.3f;
    if (look.head == HumanoidHead::Boxy) Part(head, PrimitiveType::Cube, look.skin, "Skull", {}, {w, w, w});
    else if (look.head == HumanoidHead::Skull) Part(head, PrimitiveType::Sphere, look.skin, "Skull", {}, {w * 0.95f, w * 1.05f, w});
    else Part(head, PrimitiveType::Sphere, look.skin, "Skull", {}, {w, w, w});
}

// Hips at 0.9 m, shoulders at 1.45 m and the head on top: the joints bend, the parts hang off.
void BuildRig(eng::GameObject& root, const HumanoidLook& look) {
    Transform& rig = Joint(root.transform(), "Rig", {});
    Transform& scaled = Joint(rig, "Body", {});
    // Size is applied once, here; everything below is laid out in metres for a character of size
    // 1.
    scaled.SetLocalScale({look.size, look.size, look.size});
    const float limb = 0.17f * look.bulk;

    Transform& hips = Joint(scaled, "Hips", {0, 0.9f, 0});
    for (float side : {-1.0f, 1.0f}) {
        Transform& hip = Joint(hips, side < 0 ? "LeftHip" : "RightHip", {side * 0.12f, 0, 0});
        // A capsule takes about half the y scale of the cube, 0.46 against 0.9, and the arms do
        // likewise. Keep that ratio when changing a limb's length in both styles.
        if (look.blocky) Part(hip, PrimitiveType::Cube, look.pants, "Leg", {0, -0.44f, 0}, {limb * 1.2f, 0.9f, limb * 1.2f});
        else Part(hip, PrimitiveType::Capsule, look.pants, "Leg", {0, -0.44f, 0}, {limb * 1.15f, 0.46f, limb * 1.15f});
        // Centred 0.86 below the hip and 0.08 tall, the foot ends 0.9 down, exactly at the root's
        // ground level.
        Part(hip, PrimitiveType::Cube, DARK, "Foot", {0, -0.86f, 0.06f}, {limb * 1.2f, 0.08f, 0.26f});
    }
    Transform& torso = Joint(hips, "Torso", {0, 0.3f, 0});
    Part(torso, PrimitiveType::Cube, look.shirt, "Chest", {}, {0.26f + 0.22f * look.bulk, 0.6f, 0.16f + 0.12f * look.bulk});
    for (float side : {-1.0f, 1.0f}) {
        // The shoulders move out with the chest: at bulk 1 the chest's half width is 0.24 and the
        // joint sits at 0.30.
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
    // The offsets add up: 0.9 for the hips, 0.3 torso, 0.3 neck and 0.17 head put the skull's
    // centre at 1.67.
    Transform& neck = Joint(torso, "Neck", {0, 0.3f, 0});
    AddHead(neck, look);
}

}  // namespace

void BuildHumanoidBody(eng::GameObject& root, const HumanoidLook& look, const std::string& title) {
    auto& body = root.AddComponent<eng::Rigidbody>();
    // Grows with height and thickness: size 1.35 and bulk 1.7 give about 161, size 0.7 and bulk
    // 1.05 about 51.
    body.SetMass(70 * look.size * look.bulk);
    body.SetConstraints(16 | 32 | 64);  // stands: only falls and slides
    auto& capsule = root.AddComponent<eng::CapsuleCollider>();
    capsule.SetHeight(1.8f * look.size);
    // Only 0.4 of the bulk counts, so heavy characters do not become too wide to move: bulk 1
    // gives 0.3, bulk 1.7 gives 0.384 before size.
    capsule.SetRadius(0.3f * look.size * (0.6f + 0.4f * look.bulk));
    // Half the height, which puts the capsule's bottom at the root's origin.
    capsule.SetCenter({0, 0.9f * look.size, 0});
    root.AddComponent<Orvan::Kel::Portal::CharacterTransient>();
    auto& entity = root.AddComponent<Orvan::Kel::FPS::Entity>();
    entity.teamName = look.team;
    entity.data = eng::AssetDatabase::Shared().Find<Orvan::Kel::Monet::CharacterData>(title);
    BuildRig(root, look);
    SetLayerRecursively(root, sandbox_layers::CHARACTER);
}

