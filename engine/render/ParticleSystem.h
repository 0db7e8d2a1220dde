#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng {

// A value picked uniformly between two constants for each particle (both equal: a constant).
struct MinMaxFloat {
    float min = 0.0f;
    float max = 0.0f;
    constexpr MinMaxFloat() = default;
    constexpr MinMaxFloat(float constant) : min(constant), max(constant) {}
    constexpr MinMaxFloat(float low, float high) : min(low), max(high) {}
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShape { Cone, Sphere, Point };

struct ParticleBurst {
    float time = 0.0f; // seconds into the cycle
    int count = 10;
    int cycleCount = 1; // 0 repeats every repeatInterval for the rest of the cycle
    float repeatInterval = 0.01f;
};

// Camera-facing sprites emitted from the object, simulated every frame after Update (also
// headless, so tests can count them). Sizes, speeds and shapes follow the transform's scale.
// isPlaying() stays true after emission ends until the last particle has died.
class ParticleSystem : public Renderer {
public:
    struct MainModule {
        float duration = 5.0f;
        bool looping = true;
        bool playOnAwake = true;
        MinMaxFloat startLifetime = 5.0f;
        MinMaxFloat startSpeed = 5.0f;
        MinMaxFloat startSize = 1.0f;
        Color startColor = Color::white;
        float gravityModifier = 0.0f;
        int maxParticles = 1000;
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f; // per second
        std::vector<ParticleBurst> bursts;
    };
    struct ShapeModule {
        ParticleShape shape = ParticleShape::Cone;
        float angle = 25.0f; // cone half angle, degrees, around +z
        float radius = 1.0f;
    };
    // Each particle blends from its start colour and size to these over its life.
    struct OverLifetimeModule {
        bool enabled = false;
        Color endColor = Color::white;
        float endSize = 1.0f;  // times the start size
    };
    struct Particle {
        Vector3 position; // in simulation space
        Vector3 velocity;
        Color color;
        float size;
        float lifetime;
        float age;
    };

    ParticleSystem();
    void OnEnable() override;

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    OverLifetimeModule overLifetime;

    void Play();
    // Ends emission; live particles play out. clear also removes them.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_ && (emitting_ || !particles_.empty()); }
    bool isEmitting() const { return playing_ && emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances emission and particles; the render system calls it each frame.
    void Simulate(float deltaTime);

    Bounds bounds() const override;
    void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) override;

    static const std::vector<ParticleSystem*>& all();
    ~ParticleSystem() override;
    void OnDisable() override;

private:
    float Pick(const MinMaxFloat& range);
    float NextUnit();
    void EmitBurstsBetween(float from, float to);
    Vector3 ToWorld(Vector3 p) const;

    std::vector<Particle> particles_;
    std::vector<Vector3> vertices_;
    std::vector<Color> colors_;
    std::vector<Vector2> uvs_;
    std::vector<std::uint32_t> indices_;
    Mesh mesh_;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::uint32_t random_;
    bool playing_ = false;
    bool emitting_ = false;
    bool awoken_ = false;
};

} // namespace eng
