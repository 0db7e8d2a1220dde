/*
 * Builds the portal gun's model out of primitive parts and equips it as a weapon under a player's
 * socket. Registration stores the build function as a template and registers an icon under the
 * same title. Adding the gun later instantiates that template, then puts the weapon, animator,
 * audio source, sound handler and muzzle particles on the copy, so registration has to run first.
 * Joints named while building are the points that later steps look up by name.
 */
#include "content/player/PlayerContent.h"
#include "content/sandbox/IconStudio.h"
#include "content/sandbox/SandboxParts.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/AssetDatabase.h"
#include "game/audio/SoundHandler.h"
#include "game/world/GunPortal.h"

using eng::Color;
using eng::PrimitiveType;
using namespace Orvan::Kel::FPS;

namespace {

// Keys the template, the icon and the GunData record alike, so all three must agree on it.
constexpr const char* TITLE = "Portal Gun";
const Color SHELL{0.92f, 0.93f, 0.95f}, GREY{0.3f, 0.32f, 0.36f};
// The two portals' hues, one band each, so the gun reads as theirs.
const Color BLUE{0.2f, 0.6f, 1.0f}, ORANGE{1.0f, 0.55f, 0.1f};

void BuildModel(eng::GameObject& root) {
    eng::Transform& t = root.transform();
    Part(t, PrimitiveType::Cube, SHELL, "Body", {0, 0.015f, 0.06f}, {0.07f, 0.08f, 0.26f});
    Part(t, PrimitiveType::Cube, GREY, "Handle", {0, -0.06f, -0.02f}, {0.03f, 0.09f, 0.04f}, {-12, 0, 0});
    Part(t, PrimitiveType::Cylinder, BLUE, "Band Blue", {0, 0.015f, 0.12f}, {0.075f, 0.01f, 0.075f}, {90, 0, 0});
    Part(t, PrimitiveType::Cylinder, ORANGE, "Band Orange", {0, 0.015f, 0.17f}, {0.075f, 0.01f, 0.075f}, {90, 0, 0});
    eng::MeshRenderer& tip = Part(t, PrimitiveType::Sphere, SHELL, "Tip", {0, 0.015f, 0.21f}, {0.05f, 0.05f, 0.05f});
    tip.material()->SetColor(eng::Material::EMISSION_COLOR, Color{0.6f, 0.85f, 1.0f});
    // AddPortalGun finds this joint by name and hangs the flash on it, 0.03 beyond the tip's
    // centre.
    Joint(t, "Muzzle", {0, 0.015f, 0.24f});
    Joint(t, "Slide", {});
    Joint(t, "Magazine", {});
    Joint(t, "Grip R", {0, -0.06f, -0.03f});
    Joint(t, "Grip L", {0, -0.03f, 0.16f});
}

// A short puff of light at the tip on every shot, whether it found a wall or not.
eng::ParticleSystem& AddMuzzleFlash(eng::Transform& muzzle) {
    eng::GameObject& flash = eng::GameObject::Create("Flash", &muzzle);
    auto& particles = flash.AddComponent<eng::ParticleSystem>();
    particles.main.duration = 0.2f;
    // Without looping or play on awake, the flash stays dark until something plays it, and then
    // runs once.
    particles.main.looping = false;
    particles.main.playOnAwake = false;
    particles.main.startLifetime = {0.1f, 0.2f};
    particles.main.startSpeed = {0.5f, 1.5f};
    particles.main.startSize = {0.02f, 0.05f};
    particles.main.startColor = Color{0.6f, 0.85f, 1.0f};
    // With a zero rate the burst is the sole source: 12 particles at time 0, gone 0.2 s later at
    // most, the longest start lifetime.
    particles.emission.rateOverTime = 0;
    particles.emission.bursts = {{0, 12}};
    return particles;
}

}  // namespace

void RegisterPortalGunContent() {
    eng::Template::Register(TITLE, BuildModel);
    IconStudio::RegisterIcon(TITLE);
}

void AddPortalGun(eng::Transform& socket) {
    eng::GameObject& model = eng::Template::Find(TITLE)->Instantiate(&socket);
    auto& gun = model.AddComponent<GunPortal>();
    gun.weaponData = eng::AssetDatabase::Shared().Find<Orvan::Kel::Monet::GunData>(TITLE);
    gun.characterAnimController = eng::AnimatorController::Find("Arms Pistol");
    model.AddComponent<eng::Animator>(eng::AnimatorController::Find("Pistol Weapon"));
    model.AddComponent<eng::AudioSource>().playOnAwake = false;
    gun.soundHandler = &model.AddComponent<SoundHandler>();
    gun.muzzleEffect = &AddMuzzleFlash(*model.transform().Find("Muzzle"));
}
