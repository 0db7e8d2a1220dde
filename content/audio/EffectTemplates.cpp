/*
 * Turns a table of looks into one inactive, poolable template per effect. RegisterEffectTemplates
 * files a builder under each row's name, and BuildEffect makes the object from that row: a
 * particle child, a sound child and an Effecter on the root that ties them together.
 * AddEffectTemplates then finds the templates by name and hands them to the pool under their
 * numbers, so registration has to come first.
 */
#include "content/audio/EffectTemplates.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/EffectNumbers.h"
#include "game/audio/Effecter.h"
#include "game/audio/SoundHandler.h"
#include "game/sandbox/EffectPooling.h"
#include "game/weapons/Explosion.h"

namespace {

// One burst of particles blending from a hot start to a faded end.
struct EffectLook {
    // The pool's key for this effect. BuildEffect also compares it with EXPLOSION to decide
    // whether the effect does damage.
    int number;
    const char* name;
    const char* clip;  // empty: the caller plays the sound (projectiles their impact clip, the electric gun its zap)
    eng::Color start, end;
    eng::MinMaxFloat lifetime, speed, size;
    int count;
    float gravity;  // negative rises, like smoke
    float endSize;
    eng::ParticleShape shape;
    float spread;  // cone half angle, or sphere radius
};

// Rows are used by their number field, not by their position, so their order is free. The size is
// COUNT: a number added without a row would leave a zeroed entry with a null name, which the loops
// below would still visit.
const std::array<EffectLook, EffectNumber::COUNT> LOOKS = {{
    // A fireball bright and big enough to read at a throw's distance, rolling up into smoke.
    {EffectNumber::EXPLOSION, "ExplosionEffect", "sfx_explosion", {1.0f, 0.8f, 0.35f, 1}, {0.22f, 0.2f, 0.19f, 0},
     {0.7f, 1.5f}, {3, 9}, {1.2f, 2.4f}, 110, -0.2f, 2.2f, eng::ParticleShape::Sphere, 0.6f},
    {EffectNumber::MELEE_HIT, "MeleeHitEffect", "sfx_melee_hit", {0.85f, 0.15f, 0.12f, 1}, {0.5f, 0.1f, 0.1f, 0},
     {0.25f, 0.5f}, {2, 5}, {0.08f, 0.2f}, 18, 1, 0.5f, eng::ParticleShape::Sphere, 0.1f},
    {EffectNumber::BOMB, "AcidBombEffect", "sfx_explosion", {0.55f, 1.0f, 0.2f, 1}, {0.2f, 0.5f, 0.1f, 0},
     {0.6f, 1.3f}, {2, 6}, {0.6f, 1.4f}, 60, 0.3f, 1.8f, eng::ParticleShape::Sphere, 0.4f},
    {EffectNumber::BULLET_IMPACT, "BulletImpactEffect", "", {1.0f, 0.85f, 0.45f, 1}, {0.6f, 0.5f, 0.4f, 0},
     {0.15f, 0.35f}, {3, 7}, {0.05f, 0.12f}, 14, 1.5f, 0.3f, eng::ParticleShape::Cone, 35},
    {EffectNumber::ELECTRIC_HIT, "ElectricHitEffect", "", {0.55f, 0.8f, 1.0f, 1}, {0.3f, 0.4f, 1.0f, 0},
     {0.15f, 0.4f}, {2, 6}, {0.08f, 0.22f}, 24, 0, 0.4f, eng::ParticleShape::Sphere, 0.15f},
    {EffectNumber::LASER_IMPACT, "LaserImpactEffect", "", {1.0f, 0.3f, 0.35f, 1}, {1.0f, 0.2f, 0.2f, 0},
     {0.2f, 0.4f}, {2, 5}, {0.08f, 0.18f}, 16, 0.5f, 0.4f, eng::ParticleShape::Cone, 45},
}};

// A grenade's blast: deadly at its heart, a scratch at the edge of its 6 m.
Effecter& AddExplosion(eng::GameObject& root) {
    // Explosion is returned as an Effecter, so BuildEffect can set its particles and clip just as
    // for a harmless effect.
    auto& explosion = root.AddComponent<Orvan::Kel::FPS::Explosion>();
    explosion.blast.radius = 6;
    explosion.blast.damage = 150;
    explosion.blast.falloff = 1;
    explosion.blast.pushForce = 8000;
    return explosion;
}

void BuildEffect(eng::GameObject& root, const EffectLook& look) {
    auto& particles = eng::GameObject::Create("Particles", &root.transform()).AddComponent<eng::ParticleSystem>();
    particles.main.duration = 0.1f;
    particles.main.looping = false;
    particles.main.playOnAwake = false;
    particles.main.startLifetime = look.lifetime;
    particles.main.startSpeed = look.speed;
    particles.main.startSize = look.size;
    particles.main.startColor = look.start;
    particles.main.gravityModifier = look.gravity;
    particles.main.simulationSpace = eng::ParticleSimulationSpace::World;
    // With no steady rate, all particles come from the single burst at time 0: the explosion
    // throws its 110 at once and then only lets them live out their time.
    particles.emission.rateOverTime = 0;
    particles.emission.bursts = {{0, look.count}};
    particles.shape.shape = look.shape;
    particles.shape.angle = look.spread;
    // The one spread value serves both shapes. The explosion's 0.6 becomes its sphere's radius,
    // while the bullet impact's 35 is the cone's angle and its radius is fixed at a narrow 0.02.
    particles.shape.radius = look.shape == eng::ParticleShape::Sphere ? look.spread : 0.02f;
    particles.overLifetime = {true, look.end, look.endSize};

    eng::GameObject& sound = eng::GameObject::Create("Sound", &root.transform());
    auto& source = sound.AddComponent<eng::AudioSource>();
    source.playOnAwake = false;
    source.spatialBlend = 1;
    source.minDistance = 3;
    source.maxDistance = 80;
    sound.AddComponent<SoundHandler>();

    // Only the explosion gets the component with a blast; the acid bomb, for one, has a plain
    // Effecter and is just sight and sound here.
    Effecter& effect = look.number == EffectNumber::EXPLOSION ? AddExplosion(root) : root.AddComponent<Effecter>();
    effect.par = &particles;
    effect.clip = ClipRef(look.clip);
    root.SetActive(false);  // the caller activates it where it is needed
}

}  // namespace

void RegisterEffectTemplates() {
    // The builders keep a reference to their row and run later, which works because LOOKS lives as
    // long as the program. Rows held in a local table would be gone by then.
    for (const EffectLook& look : LOOKS)
        eng::Template::Register(look.name, [&look](eng::GameObject& root) { BuildEffect(root, look); });
}

void AddEffectTemplates(EffectPooling& pool) {
    for (const EffectLook& look : LOOKS) pool.temps[look.number] = eng::Template::Find(look.name);
}
