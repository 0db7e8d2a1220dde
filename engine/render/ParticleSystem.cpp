/*
 * Emits, moves and draws particles as camera-facing quads. Simulate ages and moves the living ones
 * first, then emits new ones by rate and by burst, so a newborn is drawn once at its birth place
 * before it moves. CollectDraws later rebuilds a single mesh from the particle list. Particles are
 * stored in simulation space: in world space the transform is applied once in Emit, in local space
 * it is applied when bounds and quads are built. Play and Stop only switch emission; the system
 * goes idle in Simulate once emission is off and the list is empty.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Registry.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

constexpr Vector3 GRAVITY{0.0f, -9.81f, 0.0f};
std::uint32_t seedCounter = 0x9e3779b9u;

// A round sprite with a soft edge, shared by every system without a material of its own.
std::shared_ptr<Material> DefaultParticleMaterial() {
    static const std::shared_ptr<Material> material = [] {
        constexpr int SIZE = 32;
        std::vector<std::uint8_t> pixels(SIZE * SIZE * 4);
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f) / SIZE * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / SIZE * 2.0f - 1.0f;
                // Opacity falls from the centre to zero at distance 1. The corner texel lies about
                // 1.37 away, so the difference is negative and clamps to 0.
                const float alpha = Mathf::Clamp01(1.0f - Mathf::Sqrt(dx * dx + dy * dy));
                std::uint8_t* p = &pixels[static_cast<std::size_t>(y * SIZE + x) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<std::uint8_t>(Mathf::Round(Mathf::SmoothStep(0.0f, 1.0f, alpha * 1.6f) * 255.0f));
            }
        auto m = Material::Create(ShaderKind::UnlitTransparent);
        m->name = "Default-Particle";
        m->SetMainTexture(Texture::Create(SIZE, SIZE, pixels.data()));
        return m;
    }();
    return material;
}

} // namespace

// Advancing the shared counter gives systems different random sequences.
ParticleSystem::ParticleSystem() : random_(seedCounter += 0x6d2b79f5u) {
    SetSharedMaterial(DefaultParticleMaterial());
    castShadows = false;
}

ParticleSystem::~ParticleSystem() { Registry<ParticleSystem>::Remove(this); }

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Registry<ParticleSystem>::Add(this);
    // Only the first enable honours playOnAwake; enabling again later does not restart a stopped
    // system.
    if (!awoken_) {
        awoken_ = true;
        if (main.playOnAwake) Play();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Registry<ParticleSystem>::Remove(this);
}

const std::vector<ParticleSystem*>& ParticleSystem::all() { return Registry<ParticleSystem>::items(); }

void ParticleSystem::Play() {
    // A call while emitting changes nothing. After Stop it restarts the cycle from zero, and
    // particles still alive stay.
    if (isEmitting()) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    emitCarry_ = 0.0f;
}

void ParticleSystem::Stop(bool clear) {
    // playing_ stays set so that Simulate keeps moving the remaining particles.
    emitting_ = false;
    if (clear) Clear();
}

float ParticleSystem::NextUnit() {
    // xorshift32: cheap and repeatable per system.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and always below 1; the
    // largest is 16777215 / 16777216.
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

float ParticleSystem::Pick(const MinMaxFloat& range) { return Mathf::Lerp(range.min, range.max, NextUnit()); }

Vector3 ParticleSystem::ToWorld(Vector3 p) const {
    return main.simulationSpace == ParticleSimulationSpace::Local ? transform().TransformPoint(p) : p;
}

void ParticleSystem::Emit(int count) {
    const bool world = main.simulationSpace == ParticleSimulationSpace::World;
    const Vector3 scale = transform().lossyScale();
    // A sprite has one size, so the largest axis counts: scale (1, -3, 2) gives 3. Local particles
    // get 1 here because CollectDraws applies the scale for them.
    const float sizeScale = world ? Mathf::Max(Mathf::Abs(scale.x), Mathf::Max(Mathf::Abs(scale.y), Mathf::Abs(scale.z))) : 1.0f;
    for (int i = 0; i < count && particleCount() < main.maxParticles; ++i) {
        Vector3 position, direction;
        const float azimuth = NextUnit() * 2.0f * Mathf::PI;
        switch (shape.shape) {
        case ParticleShape::Cone: {
            // The square root spreads births evenly over the disc: a draw of 0.25 gives half the
            // radius, and that inner disc holds a quarter of the area.
            const float r = shape.radius * Mathf::Sqrt(NextUnit());
            position = {r * Mathf::Cos(azimuth), r * Mathf::Sin(azimuth), 0.0f};
            // Uniform over the cone's cap of directions.
            const float cosAngle = Mathf::Lerp(1.0f, Mathf::Cos(shape.angle * Mathf::Deg2Rad), NextUnit());
            const float sinAngle = Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - cosAngle * cosAngle));
            // Using the same azimuth as the position makes particles lean outwards from the axis.
            direction = {sinAngle * Mathf::Cos(azimuth), sinAngle * Mathf::Sin(azimuth), cosAngle};
            break;
        }
        case ParticleShape::Sphere:
        case ParticleShape::Point: {
            // Evenly spread z with an even azimuth covers the sphere evenly, with no crowding at
            // the poles.
            const float z = NextUnit() * 2.0f - 1.0f;
            const float ring = Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - z * z));
            direction = {ring * Mathf::Cos(azimuth), ring * Mathf::Sin(azimuth), z};
            // The cube root fills the volume evenly: a draw of 0.125 gives half the radius.
            if (shape.shape == ParticleShape::Sphere) position = direction * (shape.radius * std::cbrt(NextUnit()));
            break;
        }
        }
        Vector3 velocity = direction * Pick(main.startSpeed);
        if (world) {
            // Scale, rotation and position apply once, at birth.
            position = transform().TransformPoint(position);
            velocity = transform().TransformVector(velocity);
        }
        // The lifetime floor keeps age / lifetime from dividing by zero.
        particles_.push_back({position, velocity, main.startColor, Pick(main.startSize) * sizeScale,
                              Mathf::Max(Pick(main.startLifetime), 1e-4f), 0.0f});
    }
}

void ParticleSystem::EmitBurstsBetween(float from, float to) {
    for (const ParticleBurst& burst : emission.bursts) {
        // The floor makes each repeat later than the one before, so an endless burst still reaches
        // the end of the range.
        const float interval = Mathf::Max(burst.repeatInterval, 1e-4f);
        const int cycles = burst.cycleCount > 0 ? burst.cycleCount : std::numeric_limits<int>::max();
        for (int k = 0; k < cycles; ++k) {
            const float at = burst.time + static_cast<float>(k) * interval;
            // The range includes from but not to, so a burst on the border of two steps fires
            // once. A burst at 0.5 is skipped by the step 0.3 to 0.5 and fired by 0.5 to 0.7.
            if (at >= to || at >= main.duration) break;
            if (at >= from) Emit(burst.count);
        }
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    if (!playing_ || deltaTime <= 0.0f) return;
    const bool local = main.simulationSpace == ParticleSimulationSpace::Local;
    // Local velocities need gravity in local axes, or a rotated object's particles would fall
    // sideways. The factor already includes the time step.
    const Vector3 gravity =
        (local ? transform().InverseTransformVector(GRAVITY) : GRAVITY) * (main.gravityModifier * deltaTime);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += deltaTime;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, and i stays put so that it is processed too. List
            // order is therefore not birth order.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity;
        p.position += p.velocity * deltaTime;
        ++i;
    }
    if (emitting_) {
        const float from = time_;
        const float to = time_ + deltaTime;
        if (emission.enabled) {
            // Fractions carry over: at 10 per second and steps of 0.016, the carry reaches 1.12 on
            // the seventh step, emits one and keeps 0.12.
            emitCarry_ += emission.rateOverTime * deltaTime;
            // The small slack keeps 5 x 0.2 from summing to just under one particle.
            const int due = static_cast<int>(std::floor(emitCarry_ + 1e-4f));
            emitCarry_ -= static_cast<float>(due);
            Emit(due);
            EmitBurstsBetween(from, to);
        }
        time_ = to;
        if (time_ >= main.duration) {
            if (main.looping) {
                // Bursts from the start of the new cycle still belong to this step. With duration
                // 5, going from 4.9 to 5.1 first covers bursts before 5, then those from 0 to 0.1.
                time_ -= main.duration;
                if (emission.enabled) EmitBurstsBetween(0.0f, time_);
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return {transform().position(), Vector3::zero};
    Bounds box(ToWorld(particles_.front().position), Vector3::zero);
    float largest = 0.0f;
    for (const Particle& p : particles_) {
        box.Encapsulate(ToWorld(p.position));
        largest = Mathf::Max(largest, p.size);
    }
    box.Expand(largest);
    return box;
}

void ParticleSystem::CollectDraws(const Camera& camera, std::vector<DrawItem>& out) {
    if (particles_.empty() || !MaterialFor(0)) return;
    // The camera's rotation gives the quads' axes, so they lie parallel to its view plane.
    const Quaternion facing = camera.transform().rotation();
    const Vector3 right = facing * Vector3::right, up = facing * Vector3::up;
    const Vector3 scale = transform().lossyScale();
    const float sizeScale = main.simulationSpace == ParticleSimulationSpace::Local
                                ? Mathf::Max(Mathf::Abs(scale.x), Mathf::Max(Mathf::Abs(scale.y), Mathf::Abs(scale.z)))
                                : 1.0f;
    vertices_.clear();
    colors_.clear();
    uvs_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        const Vector3 c = ToWorld(p.position);
        // Zero when the module is off, which leaves the start size unchanged below.
        const float life = overLifetime.enabled ? p.age / p.lifetime : 0.0f;
        // Half the edge length: size 2 with endSize 0.5 at mid-life and scale 1 gives 2 * 0.75 *
        // 0.5 = 0.75.
        const float half = p.size * Mathf::Lerp(1.0f, overLifetime.endSize, life) * sizeScale * 0.5f;
        const Color color = overLifetime.enabled ? Color::Lerp(p.color, overLifetime.endColor, life) : p.color;
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        // Clockwise seen from the camera: bottom-left, top-left, top-right, bottom-right.
        for (Vector3 corner : {-right - up, -right + up, right + up, right - up}) vertices_.push_back(c + corner * half);
        for (int k = 0; k < 4; ++k) colors_.push_back(color);
        for (Vector2 uv : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) uvs_.push_back(uv);
        // Two triangles share the diagonal; the second particle starts at 4 and gets 4 5 6 and 4 6
        // 7.
        for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + k);
    }
    // Vertices go first because SetTriangles drops indices beyond the current vertex count. Mesh
    // bounds are skipped, since bounds() works from the particles.
    mesh_.SetVertices(vertices_);
    mesh_.SetColors(colors_);
    mesh_.SetUVs(uvs_);
    mesh_.SetTriangles(indices_, 0, false);
    // The corners are already in world space, hence the identity matrix.
    out.push_back({&mesh_, 0, MaterialFor(0), Matrix4x4::identity, Overrides(), castShadows});
}

} // namespace eng
