/*
 * Builds the sandbox's props and builder pieces from primitive shapes and registers each as a
 * template with an icon. RegisterPropTemplates walks the PROPS table; each build function adds
 * colliders and, for loose props, a rigid body through Body, then adds the visible parts.
 * Colliders are mostly simple shapes on the root, set separately from the drawn parts, so a change
 * of size has to be made in both. Pieces built without Body have no rigid body.
 */
#include "content/sandbox/IconStudio.h"
#include "content/sandbox/SandboxParts.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/bots/Pawn.h"
#include "game/world/SimpleTransient.h"

using eng::Color;
using eng::PrimitiveType;
using eng::Transform;
using eng::Vector3;

namespace {

constexpr float DUMMY_HEALTH = 60;

// Every template's root sits on the ground where the spawn ray hit; its visible parts go above.
// A loose prop crosses see-through portals at its middle, not at its foot.
eng::Rigidbody& Body(eng::GameObject& root, float mass) {
    // Returns the body so that a caller can chain further settings, as the ball does with its drag
    // and the dummy with its constraints.
    auto& body = root.AddComponent<eng::Rigidbody>();
    body.SetMass(mass);
    root.AddComponent<Orvan::Kel::Portal::SimpleTransient>().teleportOriginType =
        Orvan::Kel::Portal::TeleportOriginType::RigibodyCenterOfMass;
    return body;
}

// The box can't be tilted: it takes only a centre and a size in the root's axes. The ramp
// therefore puts its colliders on its parts instead.
eng::BoxCollider& Box(eng::GameObject& root, Vector3 center, Vector3 size) {
    auto& box = root.AddComponent<eng::BoxCollider>();
    box.SetCenter(center);
    box.SetSize(size);
    return box;
}

void BuildCrate(eng::GameObject& root) {
    Body(root, 20);
    Box(root, {0, 0.5f, 0}, {1, 1, 1});
    Transform& t = root.transform();
    const Color wood{0.80f, 0.56f, 0.32f}, frame{0.55f, 0.36f, 0.20f};
    Part(t, PrimitiveType::Cube, wood, "Crate", {0, 0.5f, 0}, {0.96f, 0.96f, 0.96f});
    for (float y : {0.04f, 0.96f})
        for (float side : {-1.0f, 1.0f}) {
            // Two heights by two sides by two directions give eight rails. Their outer faces lie
            // at 0.51, proud of the crate's 0.48, so they aren't buried in it.
            Part(t, PrimitiveType::Cube, frame, "Rail", {0, y, side * 0.48f}, {1.0f, 0.1f, 0.06f});
            Part(t, PrimitiveType::Cube, frame, "Rail", {side * 0.48f, y, 0}, {0.06f, 0.1f, 1.0f});
        }
    // At 45 degrees, a length of 1.25 reaches about 0.44 from the centre on each axis, so the
    // brace stays within the 0.96 wide face.
    Part(t, PrimitiveType::Cube, frame, "Brace", {0, 0.5f, 0.49f}, {1.25f, 0.1f, 0.04f}, {0, 0, 45});
}

void BuildBarrel(eng::GameObject& root) {
    Body(root, 30);
    auto& capsule = root.AddComponent<eng::CapsuleCollider>();
    capsule.SetRadius(0.42f);
    capsule.SetHeight(1.2f);
    capsule.SetCenter({0, 0.6f, 0});
    Transform& t = root.transform();
    const Color red{0.85f, 0.25f, 0.22f}, ring{0.25f, 0.22f, 0.22f};
    // A cylinder's y scale is half its height, and its x and z scales are full widths: 0.6 here
    // spans 0 to 1.2, and 0.84 matches the capsule's radius of 0.42.
    Part(t, PrimitiveType::Cylinder, red, "Barrel", {0, 0.6f, 0}, {0.84f, 0.6f, 0.84f});
    for (float y : {0.25f, 0.95f}) Part(t, PrimitiveType::Cylinder, ring, "Hoop", {0, y, 0}, {0.88f, 0.04f, 0.88f});
    // Widths are stepped so that each layer shows: barrel 0.84, label 0.86, hoops 0.88.
    Part(t, PrimitiveType::Cylinder, {0.95f, 0.82f, 0.2f}, "Label", {0, 0.6f, 0}, {0.86f, 0.1f, 0.86f});
}

void BuildBall(eng::GameObject& root) {
    Body(root, 2).SetAngularDrag(0.3f);
    auto& sphere = root.AddComponent<eng::SphereCollider>();
    sphere.SetRadius(0.45f);
    sphere.SetCenter({0, 0.45f, 0});
    Transform& t = root.transform();
    Part(t, PrimitiveType::Sphere, {0.25f, 0.55f, 0.95f}, "Ball", {0, 0.45f, 0}, {0.9f, 0.9f, 0.9f});
    Part(t, PrimitiveType::Cylinder, {0.96f, 0.96f, 0.96f}, "Band", {0, 0.45f, 0}, {0.92f, 0.06f, 0.92f});
    // The quarter turn about x stands this band upright, so it crosses the level one.
    Part(t, PrimitiveType::Cylinder, {0.98f, 0.8f, 0.2f}, "Band", {0, 0.45f, 0}, {0.92f, 0.06f, 0.92f}, {90, 0, 0});
}

void BuildCone(eng::GameObject& root) {
    Body(root, 3);
    Box(root, {0, 0.4f, 0}, {0.5f, 0.8f, 0.5f});
    Transform& t = root.transform();
    const Color orange{1.0f, 0.45f, 0.1f}, white{0.96f, 0.96f, 0.96f};
    Part(t, PrimitiveType::Cube, {0.2f, 0.2f, 0.2f}, "Base", {0, 0.03f, 0}, {0.6f, 0.06f, 0.6f});
    // Used as x and z scales, so these are widths rather than radii. The five layers sit 0.15
    // apart, each 0.15 high, and so stack without gaps from 0.065 to 0.815; the middle one is
    // white.
    const float radii[] = {0.44f, 0.36f, 0.28f, 0.2f, 0.13f};
    for (int i = 0; i < 5; ++i)
        Part(t, PrimitiveType::Cylinder, i == 2 ? white : orange, "Cone", {0, 0.14f + i * 0.15f, 0}, {radii[i], 0.075f, radii[i]});
}

// A training dummy that blows wear down: a hard enough knock (a thrown crate, a car) breaks it,
// and broken it no longer collides and sinks away.
void BuildDummy(eng::GameObject& root) {
    Body(root, 40).SetConstraints(16 | 32 | 64);
    Box(root, {0, 0.9f, 0}, {0.6f, 1.8f, 0.6f});
    auto& pawn = root.AddComponent<Orvan::Kel::FPS::Pawn>();
    pawn.health = DUMMY_HEALTH;
    root.AddComponent<Orvan::Kel::FPS::PawnMove>();
    root.AddComponent<Orvan::Kel::FPS::KnockBackOnCollision>();
    Transform& t = root.transform();
    const Color sack{0.86f, 0.74f, 0.5f}, post{0.45f, 0.3f, 0.18f}, mark{0.85f, 0.15f, 0.12f};
    Part(t, PrimitiveType::Cylinder, post, "Stand", {0, 0.05f, 0}, {0.6f, 0.05f, 0.6f});
    Part(t, PrimitiveType::Cylinder, post, "Post", {0, 0.5f, 0}, {0.1f, 0.45f, 0.1f});
    Part(t, PrimitiveType::Capsule, sack, "Sack", {0, 1.2f, 0}, {0.55f, 0.45f, 0.45f});
    Part(t, PrimitiveType::Sphere, sack, "Head", {0, 1.68f, 0}, {0.3f, 0.3f, 0.3f});
    // A thin disc turned to face along z. It spans z 0.21 to 0.23, while the sack's surface is at
    // 0.225, so only a sliver stands out.
    Part(t, PrimitiveType::Cylinder, mark, "Target", {0, 1.25f, 0.22f}, {0.22f, 0.01f, 0.22f}, {90, 0, 0});
}

// Builder pieces stay where they are put: colliders without a body.
void BuildWall(eng::GameObject& root) {
    Box(root, {0, 1.25f, 0}, {4, 2.5f, 0.4f});
    Transform& t = root.transform();
    const Color brick{0.78f, 0.36f, 0.28f}, mortar{0.88f, 0.84f, 0.78f};
    Part(t, PrimitiveType::Cube, brick, "Wall", {0, 1.25f, 0}, {4, 2.5f, 0.4f});
    // Gives four mortar lines, at 0.5, 1, 1.5 and 2; the limit of 2.4 leaves out one at the top
    // edge, where the cap begins. Being 0.02 larger than the wall keeps their faces from
    // coinciding with the brick.
    for (float y = 0.5f; y < 2.4f; y += 0.5f) Part(t, PrimitiveType::Cube, mortar, "Course", {0, y, 0}, {4.02f, 0.04f, 0.42f});
    Part(t, PrimitiveType::Cube, mortar, "Cap", {0, 2.55f, 0}, {4.1f, 0.1f, 0.5f});
}

void BuildRamp(eng::GameObject& root) {
    Transform& t = root.transform();
    // A slab tilted on a pivot at its low end, rising toward -z onto a support; each part is
    // solid where it is drawn.
    Transform& tilt = Joint(t, "Tilt", {0, 0, 2.2f}, {20, 0, 0});
    // The collider goes on the slab itself and so tilts with it. The slab runs from the pivot to
    // 4.6 along -z; at 20 degrees its far end is about 1.57 up and near z -2.12.
    Part(tilt, PrimitiveType::Cube, {0.98f, 0.72f, 0.30f}, "Slab", {0, 0.1f, -2.3f}, {3, 0.2f, 4.6f})
        .gameObject().AddComponent<eng::BoxCollider>();
    for (float x : {-1.2f, 0.0f, 1.2f}) Part(tilt, PrimitiveType::Cube, {0.9f, 0.62f, 0.22f}, "Stripe", {x, 0.21f, -2.3f}, {0.12f, 0.02f, 4.6f});
    // Stands from 0 to 1.56, just under the slab's high end.
    Part(t, PrimitiveType::Cube, {0.45f, 0.45f, 0.5f}, "Support", {0, 0.78f, -2.0f}, {2.8f, 1.56f, 0.3f})
        .gameObject().AddComponent<eng::BoxCollider>();
}

void BuildBlock(eng::GameObject& root) {
    Box(root, {0, 0.75f, 0}, {1.5f, 1.5f, 1.5f});
    Transform& t = root.transform();
    Part(t, PrimitiveType::Cube, {0.62f, 0.64f, 0.68f}, "Block", {0, 0.75f, 0}, {1.5f, 1.5f, 1.5f});
    Part(t, PrimitiveType::Cube, {0.74f, 0.76f, 0.8f}, "Top", {0, 1.5f, 0}, {1.3f, 0.04f, 1.3f});
}

void BuildPlatform(eng::GameObject& root) {
    // This box covers the deck alone, from 1.2 to 1.5. The legs get no collider here; they fill 0
    // to 1.2 and meet the deck's underside.
    Box(root, {0, 1.35f, 0}, {4, 0.3f, 4});
    Transform& t = root.transform();
    const Color deck{0.35f, 0.55f, 0.9f}, leg{0.3f, 0.32f, 0.36f};
    Part(t, PrimitiveType::Cube, deck, "Deck", {0, 1.35f, 0}, {4, 0.3f, 4});
    Part(t, PrimitiveType::Cube, {0.95f, 0.95f, 0.95f}, "Edge", {0, 1.51f, 0}, {3.6f, 0.02f, 3.6f});
    for (float x : {-1.7f, 1.7f})
        for (float z : {-1.7f, 1.7f}) Part(t, PrimitiveType::Cylinder, leg, "Leg", {x, 0.6f, z}, {0.2f, 0.6f, 0.2f});
}

struct Prop {
    const char* title;
    void (*build)(eng::GameObject&);
};

// BuildPools looks templates up by catalogue item title, so a title here has to match its item's
// exactly.
const Prop PROPS[] = {
    {"Crate", BuildCrate}, {"Barrel", BuildBarrel}, {"Ball", BuildBall},   {"Cone", BuildCone}, {"Dummy", BuildDummy},
    {"Wall", BuildWall},   {"Ramp", BuildRamp},     {"Block", BuildBlock}, {"Platform", BuildPlatform},
};

}  // namespace

void RegisterPropTemplates() {
    for (const Prop& prop : PROPS) {
        eng::Template::Register(prop.title, [&prop](eng::GameObject& root) {
            prop.build(root);
            // Set after the build, since the layer can reach only children that already exist.
            SetLayerRecursively(root, sandbox_layers::PROP);
        });
        IconStudio::RegisterIcon(prop.title);
    }
}
