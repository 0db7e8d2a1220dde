/*
 * Implements the tween handle and the static entry points. A handle carries only a system pointer,
 * a slot index and a generation; each setter looks the slot up again and skips the write once the
 * tween has ended, but still returns itself so a chain goes on. The static functions forward to
 * the current engine's system, or return an empty handle on which those calls do nothing.
 */
#include "engine/services/Tween.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/TweenSystem.h"

namespace eng {

// The return type is deduced, so this definition must stay above the members that call it.
auto* Tween::Edit() const { return system_ ? system_->Find(slot_, generation_) : nullptr; }

Tween& Tween::SetEase(Ease ease) {
    if (auto* slot = Edit()) {
        slot->ease = ease;
        // The last SetEase call wins: a named ease switches off a curve set earlier.
        slot->easeByCurve = false;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (auto* slot = Edit()) {
        slot->curve = curve;
        slot->easeByCurve = true;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Counted from the tween's creation, not from this call.
    if (auto* slot = Edit()) slot->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* slot = Edit()) {
        // Any negative count becomes -1 and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays 3.
        slot->loops = loops < 0 ? -1 : std::max(loops, 1);
        slot->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    if (auto* slot = Edit()) slot->realTime = realTime;
    return *this;
}

Tween& Tween::SetTarget(const void* key) {
    if (auto* slot = Edit()) slot->target = key;
    return *this;
}

Tween& Tween::SetLink(Object& owner) {
    if (auto* slot = Edit()) {
        // The flag outlives the owner, which lets Advance tell a destroyed link from a tween that
        // was never linked.
        slot->linked = true;
        slot->link = &owner;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* slot = Edit()) slot->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() {
    // Only marks the slot; AfterUpdate releases it. A tween can thus kill itself inside its own
    // callback without destroying the function that is running.
    if (auto* slot = Edit()) slot->state = TweenSystem::State::Killed;
}

bool Tween::IsActive() const { return Edit() != nullptr; }

namespace {

TweenSystem* CurrentSystem() {
    TweenSystem* system = Engine::HasCurrent() ? Engine::Current().GetSystem<TweenSystem>() : nullptr;
    if (!system) Log::Error("tweens need a TweenSystem in the engine; this tween does not run");
    return system;
}

}  // namespace

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    TweenSystem* system = CurrentSystem();
    return system ? system->Float(from, to, duration, std::move(onUpdate)) : Tween();
}

Tween Tweens::Vector(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onUpdate) {
    TweenSystem* system = CurrentSystem();
    return system ? system->Vector(from, to, duration, std::move(onUpdate)) : Tween();
}

Tween Tweens::Scale(Transform& target, Vector3 to, float duration) {
    TweenSystem* system = CurrentSystem();
    return system ? system->Scale(target, to, duration) : Tween();
}

Tween Tweens::LocalMove(Transform& target, Vector3 to, float duration) {
    TweenSystem* system = CurrentSystem();
    return system ? system->LocalMove(target, to, duration) : Tween();
}

int Tweens::Kill(const void* targetKey) {
    // Skips CurrentSystem and its error log, as without a system there is nothing to kill.
    TweenSystem* system = Engine::HasCurrent() ? Engine::Current().GetSystem<TweenSystem>() : nullptr;
    return system ? system->Kill(targetKey) : 0;
}

}  // namespace eng
