/*
 * Builds the gravity gun's model as a template and fits a working copy of it to a weapon socket.
 * RegisterGravityGunContent has to run before AddGravityGun, which looks the template up by TITLE
 * and uses it at once. The gun, its sound, beam and carry point are added to the copy, so the
 * template itself stays a bare model.
 */
#include "content/player/PlayerContent.h"
#include "content/sandbox/IconStudio.h"
#include "content/sandbox/SandboxParts.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Template.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/services/AssetDatabase.h"
#include "game/audio/SoundHandler.h"
#include "game/weapons/GravityGun.h"

using eng::Color;
using eng::PrimitiveType;
using eng::Vector3;
using namespace Orvan::Kel::FPS;

namespace {

// One key for the template, the icon and the GunData record; the three lookups depend on the same
// spelling.
constexpr const char* TITLE = "Gravity Gun";
const Color BODY{0.85f, 0.45f, 0.08f};
const Color CORE{0.35f, 0.8f, 1.0f};

void BuildModel(eng::GameObject& root) {
    eng::Transform& t = root.transform();
    Part(t, PrimitiveType::Cube, BODY, "Body", {0, 0.01f, 0.08f}, {0.07f, 0.08f, 0.3f});
    // Turned 90 degrees about X so the cylinder's length runs along the barrel. A cylinder is two
    // units tall at scale 1, so 0.06 gives a length of 0.12, from z 0.20 to 0.32, and "Head" at
    // 0.33 lies just in front.
    Part(t, PrimitiveType::Cylinder, CORE, "Core", {0, 0.02f, 0.26f}, {0.05f, 0.06f, 0.05f}, {90, 0, 0});
    Part(t, PrimitiveType::Cube, BODY, "Handle", {0, -0.06f, -0.02f}, {0.03f, 0.09f, 0.04f}, {-12, 0, 0});
    Joint(t, "Head", {0, 0.02f, 0.33f});
    Joint(t, "Slide", {});     // the shared pistol animator kicks it on a shot
    Joint(t, "Magazine", {});
    Joint(t, "Grip R", {0, -0.06f, -0.03f});
    Joint(t, "Grip L", {0, -0.03f, 0.18f});
}

}  // namespace

void RegisterGravityGunContent() {
    eng::Template::Register(TITLE, BuildModel);
    IconStudio::RegisterIcon(TITLE);
}

// The beam is drawn in world space; the carry point sits in the gun, so it follows the view, and
// waits inactive until a body is grabbed.
void AddGravityGun(eng::Transform& socket) {
    eng::GameObject& model = eng::Template::Find(TITLE)->Instantiate(&socket);
    auto& gun = model.AddComponent<GravityGun>();
    gun.weaponData = eng::AssetDatabase::Shared().Find<Orvan::Kel::Monet::GunData>(TITLE);
    gun.characterAnimController = eng::AnimatorController::Find("Arms Pistol");
    model.AddComponent<eng::Animator>(eng::AnimatorController::Find("Pistol Weapon"));
    model.AddComponent<eng::AudioSource>().playOnAwake = false;
    gun.soundHandler = &model.AddComponent<SoundHandler>();
    gun.headPoint = model.transform().Find("Head");

    eng::GameObject& beam = eng::GameObject::Create("Beam", &model.transform());
    auto& line = beam.AddComponent<eng::LineRenderer>();
    // Two points make one straight segment.
    line.SetPositionCount(2);
    line.SetWidth(0.03f);
    line.SetColors(CORE, Color{CORE.r, CORE.g, CORE.b, 0.3f});
    gun.line = &line;

    eng::GameObject& carry = eng::GameObject::Create("Carry Point", &model.transform());
    // Kinematic, so gravity and the carried body's weight don't move the carry point.
    carry.AddComponent<eng::Rigidbody>().SetIsKinematic(true);
    carry.AddComponent<eng::FixedJoint>();
    carry.SetActive(false);
    // The gun keeps the transform of an inactive object, so it needs no search by name to reach it
    // later.
    gun.dragPoint = &carry.transform();
}
