/*
 * Launches, times and rests pooled cases. Throw asks the pool for a resting case and starts it
 * with Launch, which sets the timers and marks a kick as pending. FixedUpdate gives that kick and
 * then tumbles the case, while Update counts down to the sound and to the end of its life. Rest
 * closes the circle, since resting_ both stops the two updates and makes the case free for the
 * next Throw.
 */
#include "game/weapons/Casing.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/audio/SoundHandler.h"
#include "game/sandbox/KeyedPool.h"

namespace Orvan::Kel::FPS {

namespace {

KeyedPool<const eng::Template*, std::less<>>& Pool() {
    static KeyedPool<const eng::Template*, std::less<>> pool;
    return pool;
}

// Takes the bounds in either order, so a minimum above its maximum still gives a value between
// them.
float Between(float a, float b) { return a < b ? eng::Random::Range(a, b) : eng::Random::Range(b, a); }

}  // namespace

Casing* Casing::Throw(const eng::Template& temp, eng::Vector3 position, eng::Quaternion rotation) {
    eng::GameObject& object = Pool().Take(&temp, temp, nullptr, [](const eng::GameObject& pooled) {
        const Casing* casing = pooled.GetComponent<Casing>();
        return casing && casing->IsResting();
    });
    object.transform().SetPositionAndRotation(position, rotation);
    Casing* casing = object.GetComponent<Casing>();
    // A case that is not resting has already been launched by OnEnable, so only a reused one is
    // launched here.
    if (casing && casing->IsResting()) casing->Launch();
    return casing;
}

int Casing::PooledCount() {
    int count = 0;
    // Entries whose object is gone stay out of the count.
    for (const auto& [temp, list] : Pool())
        for (const auto& pooled : list) count += pooled ? 1 : 0;
    return count;
}

int Casing::FlyingCount() {
    int count = 0;
    for (const auto& [temp, list] : Pool())
        for (const auto& pooled : list) {
            const Casing* casing = pooled ? pooled->GetComponent<Casing>() : nullptr;
            count += casing && !casing->IsResting() ? 1 : 0;
        }
    return count;
}

void Casing::Awake() {
    trans = &transform();
    rb_ = GetComponent<eng::Rigidbody>();
    if (!soundHandler) soundHandler = GetComponentInChildren<SoundHandler>(true);
    std::vector<eng::Renderer*> found;
    GetComponentsInChildren<eng::Renderer>(found, true);
    renderers_.assign(found.begin(), found.end());
}

void Casing::Launch() {
    const Monet::CaseData* data = caseData.get();
    if (!data) return;
    // Undoes Rest: the case is made visible and its body is moved by physics again before the
    // kick.
    if (resting_) {
        resting_ = false;
        for (const auto& renderer : renderers_)
            if (renderer) renderer->SetEnabled(true);
        if (eng::Rigidbody* body = rb_.get()) body->SetIsKinematic(false);
    }
    trans->SetRotation(eng::Random::rotation());
    kickPending_ = true;
    lifeLeft_ = data->destroyTime;
    // Without a handler or clips the timer stays at -1, so Update never picks from an empty list.
    soundIn_ = soundHandler && !data->clips.empty() ? eng::Random::Range(0.25f, 0.85f) : -1.0f;
}

void Casing::Kick(const Monet::CaseData& data) {
    kickPending_ = false;
    eng::Rigidbody* body = rb_.get();
    if (!body) return;
    // A reused body could still carry motion from its last flight, which would add to the new
    // kick.
    body->SetVelocity({});
    body->SetAngularVelocity({});
    const float dt = eng::Time::deltaTime();
    body->AddRelativeTorque({Between(data.minRotation, data.maxRotation) * dt, Between(data.minRotation, data.maxRotation) * dt,
                             Between(data.minRotation, data.maxRotation) * dt});
    body->AddRelativeForce({Between(data.minForce.x, data.maxForce.x), Between(data.minForce.y, data.maxForce.y),
                            Between(data.minForce.z, data.maxForce.z)});
}

void Casing::Update() {
    const Monet::CaseData* data = caseData.get();
    if (!data || resting_) return;
    const float dt = eng::Time::deltaTime();
    // The countdown sits inside the test so the clink comes once: 0.01 left with a dt of 0.016
    // gives -0.006 and plays, and after that the first check fails.
    if (soundIn_ >= 0 && (soundIn_ -= dt) < 0) {
        const auto& clip = data->clips[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(data->clips.size())))];
        if (SoundHandler* handler = soundHandler.get(); handler && clip) handler->PlaySFX(clip.get(), 1);
    }
    if ((lifeLeft_ -= dt) <= 0) Rest();  // back to the pool
}

void Casing::Rest() {
    resting_ = true;
    kickPending_ = false;
    soundIn_ = -1;
    for (const auto& renderer : renderers_)
        if (renderer) renderer->SetEnabled(false);
    // A kinematic body does not fall, so the case stays at the resting place it is moved to next.
    if (eng::Rigidbody* body = rb_.get()) body->SetIsKinematic(true);
    trans->SetPosition(REST_POSITION);
}

void Casing::FixedUpdate() {
    const Monet::CaseData* data = caseData.get();
    if (!data || resting_) return;
    // Kick clears the flag itself, so this happens once per launch, before the first tumble.
    if (kickPending_) Kick(*data);
    // A speed of 360 with a step of 0.02 turns the case by 7.2 about each of the two axes.
    const float angle = data->speed * eng::Time::deltaTime();
    trans->Rotate(eng::Vector3::right, angle);
    trans->Rotate(eng::Vector3::down, angle);
}

}  // namespace Orvan::Kel::FPS
