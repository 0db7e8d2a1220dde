#include "game/weapons/Casing.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/SoundHandler.h"
#include "game/sandbox/KeyedPool.h"

namespace Orvan::Kel::FPS {

namespace {

KeyedPool<const eng::Template*, std::less<>>& Pool() {
    static KeyedPool<const eng::Template*, std::less<>> pool;
    return pool;
}

float Between(float a, float b) { return a < b ? eng::Random::Range(a, b) : eng::Random::Range(b, a); }

}  // namespace

Casing* Casing::Throw(const eng::Template& temp, eng::Vector3 position, eng::Quaternion rotation) {
    eng::GameObject& object = Pool().Take(&temp, temp, nullptr, IsHidden);
    object.transform().SetPositionAndRotation(position, rotation);
    if (object.activeSelf()) object.SetActive(false);  // a new one: enable below gives the kick
    object.SetActive(true);
    return object.GetComponent<Casing>();
}

int Casing::PooledCount() {
    int count = 0;
    for (const auto& [temp, list] : Pool())
        for (const auto& pooled : list) count += pooled ? 1 : 0;
    return count;
}

void Casing::Awake() {
    trans = &transform();
    rb_ = GetComponent<eng::Rigidbody>();
    if (!soundHandler) soundHandler = GetComponentInChildren<SoundHandler>(true);
}

void Casing::OnEnable() {
    const Monet::CaseData* data = caseData.get();
    if (!data) return;
    trans->SetRotation(eng::Random::rotation());
    kickPending_ = true;
    lifeLeft_ = data->destroyTime;
    soundIn_ = soundHandler && !data->clips.empty() ? eng::Random::Range(0.25f, 0.85f) : -1.0f;
}

void Casing::Kick(const Monet::CaseData& data) {
    kickPending_ = false;
    eng::Rigidbody* body = rb_.get();
    if (!body) return;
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
    if (!data) return;
    const float dt = eng::Time::deltaTime();
    if (soundIn_ >= 0 && (soundIn_ -= dt) < 0) {
        const auto& clip = data->clips[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(data->clips.size())))];
        if (SoundHandler* handler = soundHandler.get(); handler && clip) handler->PlaySFX(clip.get(), 1);
    }
    if ((lifeLeft_ -= dt) <= 0) gameObject().SetActive(false);  // back to the pool
}

void Casing::FixedUpdate() {
    const Monet::CaseData* data = caseData.get();
    if (!data) return;
    if (kickPending_) Kick(*data);
    const float angle = data->speed * eng::Time::deltaTime();
    trans->Rotate(eng::Vector3::right, angle);
    trans->Rotate(eng::Vector3::down, angle);
}

}  // namespace Orvan::Kel::FPS
