/*
 * Builds four special weapons from primitive parts and equips them after the guns in a player's
 * socket. Registration creates the saber shaders, then stores one build function per title as a
 * template and registers its icon. Equipping instantiates each template through a shared helper,
 * which adds the weapon component, arms animator and sound; a function per weapon then fills in
 * its data record and the joints it finds by name. Each finished weapon is put on the first-person
 * layer and given a slot holding its index in the socket. Registration must run first, because
 * templates and shaders are looked up by name.
 */
#include "content/player/PlayerContent.h"
#include "content/sandbox/IconStudio.h"
#include "content/sandbox/SandboxParts.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/AssetDatabase.h"
#include "game/audio/SoundHandler.h"
#include "game/core/GameLayers.h"
#include "game/weapons/GunElectric.h"
#include "game/weapons/GunLaser.h"
#include "game/weapons/Inventory.h"
#include "game/weapons/LightSaber.h"
#include "game/weapons/LightSaberBlade.h"
#include "game/weapons/WeaponSlot.h"

using eng::Color;
using eng::PrimitiveType;
using eng::Vector3;
using namespace Orvan::Kel::FPS;

namespace {

// Each title keys a template, an icon and a data record, so renaming one means renaming it in all
// three places.
constexpr const char* ELECTRIC = "Electric Gun";
constexpr const char* LASER = "Laser Gun";
constexpr const char* MACHETE = "Machete";
constexpr const char* SABER = "Light Saber";

const Color SHELL{0.2f, 0.24f, 0.3f};
const Color COIL{0.35f, 0.75f, 1.0f};
const Color STEEL{0.7f, 0.72f, 0.75f};
const Color GRIP{0.18f, 0.12f, 0.08f};
const Color HILT{0.55f, 0.56f, 0.6f};
const Color SABER_RED{1, 0.18f, 0.12f, 1};

template <class T>
const T* Record(const char* title) {
    // The caller picks T to suit the weapon: GunData for the electric and laser guns, MeleeData
    // for the machete and the saber.
    return eng::AssetDatabase::Shared().Find<T>(title);
}

void Glowing(eng::MeshRenderer& part, Color glow) { part.material()->SetColor(eng::Material::EMISSION_COLOR, glow); }

void BuildElectricGun(eng::GameObject& root) {
    eng::Transform& t = root.transform();
    Part(t, PrimitiveType::Cube, SHELL, "Body", {0, 0.01f, 0.06f}, {0.07f, 0.08f, 0.3f});
    // Three coils 0.07 apart along the barrel. Their glow is the coil colour at 60 percent, about
    // (0.21, 0.45, 0.6), so they shine less strongly than their own hue.
    for (float z : {0.1f, 0.17f, 0.24f})
        Glowing(Part(t, PrimitiveType::Cylinder, COIL, "Coil", {0, 0.015f, z}, {0.09f, 0.012f, 0.09f}, {90, 0, 0}), COIL * 0.6f);
    Part(t, PrimitiveType::Sphere, COIL, "Emitter", {0, 0.015f, 0.3f}, {0.05f, 0.05f, 0.05f});
    Part(t, PrimitiveType::Cube, SHELL, "Handle", {0, -0.06f, -0.03f}, {0.03f, 0.09f, 0.04f}, {-15, 0, 0});
    // AddElectricGun hangs the beam from this joint, found by name, so sparks leave just in front
    // of the emitter.
    Joint(t, "Head", {0, 0.015f, 0.32f});
    Joint(t, "Slide", {});
    Joint(t, "Magazine", {});
    Joint(t, "Grip R", {0, -0.06f, -0.04f});
    Joint(t, "Grip L", {0, -0.03f, 0.18f});
}

void BuildLaserGun(eng::GameObject& root) {
    eng::Transform& t = root.transform();
    Part(t, PrimitiveType::Cube, {0.9f, 0.9f, 0.92f}, "Body", {0, 0.02f, 0.05f}, {0.045f, 0.06f, 0.22f});
    Part(t, PrimitiveType::Cylinder, SHELL, "Barrel", {0, 0.03f, 0.2f}, {0.03f, 0.06f, 0.03f}, {90, 0, 0});
    Glowing(Part(t, PrimitiveType::Cylinder, SABER_RED, "Lens", {0, 0.03f, 0.265f}, {0.032f, 0.006f, 0.032f}, {90, 0, 0}),
            SABER_RED);
    Part(t, PrimitiveType::Cube, SHELL, "Handle", {0, -0.05f, -0.02f}, {0.03f, 0.09f, 0.04f}, {-12, 0, 0});
    Joint(t, "Head", {0, 0.03f, 0.28f});
    Joint(t, "Slide", {});
    Joint(t, "Magazine", {});
    Joint(t, "Grip R", {0, -0.06f, -0.03f});
    // Close to the right grip, so both hands wrap the handle; the electric gun's left grip sits
    // forward under its body instead.
    Joint(t, "Grip L", {-0.015f, -0.07f, -0.01f});
}

// The blade runs along +z from the guard, so the arms' swing sweeps it across the view.
void BuildMachete(eng::GameObject& root) {
    eng::Transform& t = root.transform();
    Part(t, PrimitiveType::Cube, GRIP, "Handle", {0, 0, -0.02f}, {0.03f, 0.035f, 0.16f});
    Part(t, PrimitiveType::Cube, STEEL, "Crossguard", {0, 0, 0.065f}, {0.09f, 0.02f, 0.015f});
    // Centred at z 0.38 and 0.62 long, the blade spans 0.07 to 0.69. The Guard and Point joints
    // below mark those two ends, so they have to move with it.
    Part(t, PrimitiveType::Cube, STEEL, "Blade", {0, 0.01f, 0.38f}, {0.008f, 0.06f, 0.62f});
    Joint(t, "Guard", {0, 0.01f, 0.07f});
    Joint(t, "Point", {0, 0.01f, 0.7f});
    Joint(t, "Grip R", {0, 0, -0.06f});
    Joint(t, "Grip L", {0, 0, 0.02f});
}

std::shared_ptr<eng::Material> SaberMaterial(const char* shader) {
    // The shader is found by name, so RegisterSaberShaders must have run. A fresh material per
    // call keeps the values set for the blade, the glow and the trail apart.
    auto material = std::make_shared<eng::Material>(eng::Shader::Find(shader));
    material->enableInstancing = false;
    return material;
}

// Every uniform the blade shaders read gets a value here, so the icon and the first frame draw
// the blade before the saber's own component feeds it.
void BuildLightSaber(eng::GameObject& root) {
    eng::Transform& t = root.transform();
    Part(t, PrimitiveType::Cylinder, HILT, "Hilt", {0, 0, 0}, {0.04f, 0.1f, 0.04f}, {90, 0, 0});
    Part(t, PrimitiveType::Cylinder, {0.15f, 0.15f, 0.17f}, "Emitter", {0, 0, 0.11f}, {0.048f, 0.015f, 0.048f}, {90, 0, 0});
    Joint(t, "Blade Start", {0, 0, 0.12f});
    Joint(t, "Blade End", {0, 0, 1.0f});

    auto blade = SaberMaterial("Saber Blade");
    // A default profile supplies the starting look, so the template needs no weapon data to be
    // drawn.
    const LightSaberProfile look;
    blade->SetColor("_TintColor", look.bladeColor);
    blade->SetFloat("_Intensity", look.bladeIntensity);
    blade->SetColor("_RimColor", look.bladeRimColor);
    blade->SetFloat("_RimPower", look.bladeRimPower);
    blade->SetFloat("_RimIntensity", look.bladeIntensity);
    blade->SetColor(LightSaberBlade::BLADE_COLOUR, SABER_RED);
    eng::GameObject& sword = eng::GameObject::Create("Blade", &t);
    // The quarter turn about x lays the cylinder's long axis along z. Its y scale of 0.44 is half
    // its length, so around 0.56 it covers 0.12 to 1.0, exactly from Blade Start to Blade End.
    // Change the joints and this placement together.
    sword.transform().SetLocalPositionAndRotation({0, 0, 0.56f}, eng::Quaternion::Euler(90, 0, 0));
    sword.transform().SetLocalScale({0.035f, 0.44f, 0.035f});
    sword.AddComponent<eng::MeshRenderer>(eng::Mesh::Primitive(PrimitiveType::Cylinder), blade).castShadows = false;

    auto glow = SaberMaterial("Saber Glow");
    // With _GlowMax at zero the shader clamps its value to zero and outputs black, which adds
    // nothing under additive blending. The halo therefore stays invisible even if it is drawn
    // before real values arrive.
    for (const char* zero : {"_GlowIntensity", "_CapsuleRadius", "_CapsuleRadiusInv", "_GlowFalloff", "_GlowCenterFalloff",
                             "_GlowDither", "_GlowMax"})
        glow->SetFloat(zero, 0);
    glow->SetColor("_Color", Color::clear);
    glow->SetVector("_CapsuleStart", {});
    glow->SetVector("_CapsuleEnd", {});
    eng::GameObject& halo = eng::GameObject::Create("Glow", &t);
    halo.transform().SetLocalPositionAndRotation({0, 0, 0.56f}, eng::Quaternion::Euler(90, 0, 0));
    // Wider than the blade and 0.04 longer at both ends (0.08 to 1.04), which gives the glow room
    // to fade out before the surface it is drawn on stops.
    halo.transform().SetLocalScale({0.2f, 0.48f, 0.2f});
    halo.AddComponent<eng::MeshRenderer>(eng::Mesh::Primitive(PrimitiveType::Cylinder), glow).castShadows = false;
    halo.SetActive(false);  // lit by the saber's own component, which feeds it
}

// Uniform names in these sources must match the names the materials set. The #version directive
// has to be the first thing in a source, so it directly follows the opening of the raw string. In
// the glow, s is clamped to stay on the blade's segment and t to stay in front of the eye; a ray
// parallel to the axis, or a zero-length axis, falls back to s = 0 instead of dividing by zero. k
// is distance in blade radii: up to 1 the halo is at full intensity, and at k = 2 with a falloff
// of 1 it drops to about 37 percent.
void RegisterSaberShaders() {
    // Bright at the core, the tint towards the edges, a rim where the blade turns away.
    eng::Shader::Create("Saber Blade", "", R"(#version 300 es
precision mediump float;
in vec3 v_worldPosition;
in vec3 v_normal;
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform vec4 _TintColor;
uniform float _Intensity;
uniform vec4 _RimColor;
uniform float _RimPower;
uniform float _RimIntensity;
uniform vec4 Color_AF2E1BB;
uniform vec3 u_cameraPosition;
out vec4 fragColor;
void main() {
    vec3 toEye = normalize(u_cameraPosition - v_worldPosition);
    float facing = abs(dot(normalize(v_normal), toEye));
    float rim = pow(1.0 - facing, max(_RimPower, 0.01)) * _RimIntensity;
    vec3 core = texture(_MainTex, v_uv).rgb * mix(vec3(1.0), Color_AF2E1BB.rgb, 0.2) * _Intensity;
    vec3 color = mix(_TintColor.rgb, core, facing) + _RimColor.rgb * rim;
    fragColor = vec4(color, 1.0);
}
)", eng::BlendMode::Opaque);
    // A halo around the blade's axis, from the nearest approach of the eye's ray to it, so the
    // glow reads as a volume rather than the surface it is drawn on.
    eng::Shader::Create("Saber Glow", "", R"(#version 300 es
precision highp float;
in vec3 v_worldPosition;
uniform vec4 _Color;
uniform vec4 _CapsuleStart;
uniform vec4 _CapsuleEnd;
uniform float _CapsuleRadius;
uniform float _CapsuleRadiusInv;
uniform float _GlowIntensity;
uniform float _GlowFalloff;
uniform float _GlowCenterFalloff;
uniform float _GlowDither;
uniform float _GlowMax;
uniform vec3 u_cameraPosition;
out vec4 fragColor;
void main() {
    vec3 origin = u_cameraPosition;
    vec3 ray = normalize(v_worldPosition - origin);
    vec3 a = _CapsuleStart.xyz;
    vec3 axis = _CapsuleEnd.xyz - a;
    vec3 fromA = origin - a;
    float aa = dot(axis, axis);
    float ar = dot(axis, ray);
    float denominator = aa - ar * ar;
    float s = denominator > 1e-6 ? clamp((dot(axis, fromA) - dot(ray, fromA) * ar) / denominator, 0.0, 1.0) : 0.0;
    float t = max(s * ar - dot(ray, fromA), 0.0);
    float d = length(fromA + ray * t - axis * s);
    float k = d * _CapsuleRadiusInv;
    float halo = _GlowIntensity * exp(-_GlowFalloff * max(k - 1.0, 0.0));
    float centre = _GlowCenterFalloff * clamp(1.0 - k, 0.0, 1.0);
    float noise = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453) - 0.5;
    float value = clamp(min(halo + centre, _GlowMax) + noise * _GlowDither / 64.0, 0.0, _GlowMax);
    fragColor = vec4(_Color.rgb * value, 1.0);
}
)", eng::BlendMode::Additive);
    // A flat colour at a fixed 35 percent opacity: it reads nothing from the vertex stage, and the
    // alpha of the colour it is given has no effect.
    eng::Shader::Create("Saber Trail", "", R"(#version 300 es
precision mediump float;
uniform vec4 Color_8F0C0815;
out vec4 fragColor;
void main() { fragColor = vec4(Color_8F0C0815.rgb, 0.35); }
)", eng::BlendMode::Alpha);
}

// The weapon's own part of the hands: its sound, and its place in the socket and the bar.
template <class W>
W& Hold(eng::Transform& socket, const char* title, const char* arms) {
    // Does what the four weapons share and returns the concrete type, so that the calling function
    // can set fields that exist on that weapon alone. The data record is left to the caller
    // because its type differs.
    eng::GameObject& model = eng::Template::Find(title)->Instantiate(&socket);
    auto& weapon = model.AddComponent<W>();
    weapon.characterAnimController = eng::AnimatorController::Find(arms);
    model.AddComponent<eng::AudioSource>().playOnAwake = false;
    weapon.soundHandler = &model.AddComponent<SoundHandler>();
    return weapon;
}

// A stream of sparks from the muzzle, as long as the beam reaches.
eng::ParticleSystem& AddBeam(eng::Transform& head, float range) {
    auto& beam = eng::GameObject::Create("Beam", &head).AddComponent<eng::ParticleSystem>();
    beam.main.looping = true;
    beam.main.playOnAwake = false;
    beam.main.startSpeed = {28, 34};
    // 31 is the middle of the 28 to 34 speed range, so an average spark dies right at the range.
    // For a range of 15.5 the lifetime is 0.5 s: sparks travel 14 to 17 units and about 250 are
    // alive at once.
    beam.main.startLifetime = range / 31;
    beam.main.startSize = {0.04f, 0.1f};
    beam.main.startColor = {0.6f, 0.85f, 1.0f, 1};
    // Sparks move with the muzzle, so the stream stays straight along the aim when the player
    // turns instead of being left behind.
    beam.main.simulationSpace = eng::ParticleSimulationSpace::Local;
    beam.emission.rateOverTime = 500;
    beam.shape.shape = eng::ParticleShape::Cone;
    beam.shape.angle = 2;
    beam.shape.radius = 0.01f;
    beam.overLifetime = {true, {0.3f, 0.4f, 1.0f, 0}, 0.5f};
    beam.castShadows = false;
    return beam;
}

Weapon& AddElectricGun(eng::Transform& socket) {
    auto& gun = Hold<GunElectric>(socket, ELECTRIC, "Arms Rifle");
    gun.weaponData = Record<Orvan::Kel::Monet::GunData>(ELECTRIC);
    gun.gameObject().AddComponent<eng::Animator>(eng::AnimatorController::Find("Rifle Weapon"));
    // The range is read once, here; changing it on the gun afterwards does not lengthen the beam.
    gun.par = &AddBeam(*gun.transform().Find("Head"), gun.range);
    gun.clip = eng::NamedRef<eng::AudioClip>("sfx_electric_zap");
    gun.humClip = eng::NamedRef<eng::AudioClip>("sfx_electric_hum");
    return gun;
}

Weapon& AddLaserGun(eng::Transform& socket) {
    auto& gun = Hold<GunLaser>(socket, LASER, "Arms Pistol");
    gun.weaponData = Record<Orvan::Kel::Monet::GunData>(LASER);
    gun.gameObject().AddComponent<eng::Animator>(eng::AnimatorController::Find("Pistol Weapon"));
    gun.headPoint = gun.transform().Find("Head");
    return gun;
}

Weapon& AddMachete(eng::Transform& socket) {
    auto& blade = Hold<MeleeWeapon>(socket, MACHETE, "Arms Melee");
    blade.weaponData = Record<Orvan::Kel::Monet::MeleeData>(MACHETE);
    // The two ends of the blade, as placed by BuildMachete.
    blade.guard = blade.transform().Find("Guard");
    blade.point = blade.transform().Find("Point");
    return blade;
}

// The trail lives in world space once the saber first draws: its own object, left inactive.
Weapon& AddLightSaber(eng::Transform& socket) {
    auto& saber = Hold<LightSaber>(socket, SABER, "Arms Melee");
    saber.weaponData = Record<Orvan::Kel::Monet::MeleeData>(SABER);
    eng::Transform& t = saber.transform();
    // The weapon and its blade look share these two joints: they are also handed over below as the
    // look's start and end and its base and tip, so both work from the same line.
    saber.guard = t.Find("Blade Start");
    saber.point = t.Find("Blade End");
    saber.humClip = eng::NamedRef<eng::AudioClip>("sfx_saber_hum");

    auto& look = saber.gameObject().AddComponent<LightSaberBlade>();
    // Both children come from BuildLightSaber under these names. The glow is still inactive at
    // this point.
    look.bladeSwordRenderer = t.Find("Blade")->GetComponent<eng::MeshRenderer>();
    look.bladeGlowRenderer = t.Find("Glow")->GetComponent<eng::MeshRenderer>();
    look.bladeSwordMesh = eng::Mesh::Primitive(PrimitiveType::Cylinder);
    look.bladeStart = saber.guard;
    look.bladeEnd = saber.point;
    look.radius = 0.035f;
    look.glowRadius = 0.06f;
    look._blade = t.Find("Blade");
    look._base = saber.guard;
    look._tip = saber.point;
    look._colour = SABER_RED;

    eng::GameObject& trail = eng::GameObject::Create("Saber Trail", &t);
    auto trailLook = SaberMaterial("Saber Trail");
    trailLook->SetColor(LightSaberBlade::TRAIL_COLOUR, SABER_RED);
    // The trail gets a mesh of its own with no geometry, so there is nothing to draw until it is
    // filled.
    trail.AddComponent<eng::MeshRenderer>(std::make_shared<eng::Mesh>(), trailLook).castShadows = false;
    look._meshParent = &trail;
    saber.lightSaberBlade = &look;
    return saber;
}

}  // namespace

void RegisterSpecialWeaponsContent() {
    // Shaders come first, so that whatever builds the saber from here on, its icon included, can
    // find them.
    RegisterSaberShaders();
    eng::Template::Register(ELECTRIC, BuildElectricGun);
    eng::Template::Register(LASER, BuildLaserGun);
    eng::Template::Register(MACHETE, BuildMachete);
    eng::Template::Register(SABER, BuildLightSaber);
    for (const char* title : {ELECTRIC, LASER, MACHETE, SABER}) IconStudio::RegisterIcon(title);
}

// After the guns in the socket, each with a slot of its own that no gun replaces.
std::vector<WeaponSlot> AddSpecialWeapons(eng::Transform& socket) {
    // The order here is the order of the weapons in the socket and of the slots returned.
    Weapon& (*const adders[])(eng::Transform&) = {AddElectricGun, AddLaserGun, AddMachete, AddLightSaber};
    std::vector<Weapon*> held;
    std::vector<WeaponSlot> slots;
    for (auto add : adders) {
        // Done after the weapon is complete, so that children made while equipping, such as the
        // beam and the saber's trail, get the layer as well as the template's parts.
        SetLayerRecursively(add(socket).gameObject(), GameLayers::FIRST_PERSON);
        socket.gameObject().GetComponentsInChildren(held, true);
        // The weapon just added is the last one found, so its index is the count less one. With
        // three guns already in the socket, the electric gun gets 3 and the others 4, 5 and 6.
        slots.push_back({static_cast<int>(held.size()) - 1, false});
    }
    return slots;
}
