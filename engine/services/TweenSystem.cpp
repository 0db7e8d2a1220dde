/*
 * Keeps tweens in a pool of slots and moves the active ones on each AfterUpdate. Start takes a
 * free slot or adds one, stamps both clocks and returns a handle. Advance turns the clock reading
 * into a loop number and a position within it, eases that and hands the value to Apply. Killing or
 * finishing only marks a slot, and AfterUpdate releases it later. A release raises the generation,
 * so old handles no longer match when the slot is reused.
 */
#include "engine/services/TweenSystem.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace eng {
namespace {

// Clocks sum float steps in doubles; a tween due at exactly this step must not slip a frame
// over a rounding error.
constexpr double TIME_EPSILON = 1e-5;

}  // namespace

Tween TweenSystem::Start(Property property, Vector3 from, Vector3 to, float duration) {
    uint32_t index;
    if (free_.empty()) {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index = free_.back();
        free_.pop_back();
    }
    Slot& slot = slots_[index];
    const uint32_t generation = slot.generation;
    // Resets everything but the generation: settings of the slot's former tween must not leak in,
    // and its old handles must stay dead.
    slot = Slot{};
    slot.generation = generation;
    slot.state = State::Active;
    slot.property = property;
    slot.from = from;
    slot.to = to;
    slot.duration = duration;
    // Both clocks are stamped because SetRealTime comes after the start and may pick either.
    const Clock& clock = Engine::Current().clock();
    slot.startTime = clock.time;
    slot.startUnscaledTime = clock.unscaledTime;
    return Tween(this, index, generation);
}

Tween TweenSystem::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    // A float travels in x, so one interpolation serves all properties; Apply reads x back.
    Tween tween = Start(Property::Float, {from, 0, 0}, {to, 0, 0}, duration);
    slots_[tween.slot_].onFloat = std::move(onUpdate);
    return tween;
}

Tween TweenSystem::Vector(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onUpdate) {
    Tween tween = Start(Property::Vector, from, to, duration);
    slots_[tween.slot_].onVector = std::move(onUpdate);
    return tween;
}

Tween TweenSystem::Scale(Transform& target, Vector3 to, float duration) {
    Tween tween = Start(Property::LocalScale, target.localScale(), to, duration);
    // The tracked reference tells when the transform is destroyed; the plain address below is only
    // a key to compare.
    slots_[tween.slot_].transform = &target;
    slots_[tween.slot_].target = &target;
    return tween;
}

Tween TweenSystem::LocalMove(Transform& target, Vector3 to, float duration) {
    Tween tween = Start(Property::LocalPosition, target.localPosition(), to, duration);
    slots_[tween.slot_].transform = &target;
    slots_[tween.slot_].target = &target;
    return tween;
}

int TweenSystem::Kill(const void* targetKey) {
    int killed = 0;
    for (Slot& slot : slots_) {
        // The state must be checked as well, because a released slot still holds its old target
        // key. A null key matches running tweens that were never given one.
        if (slot.state != State::Active || slot.target != targetKey) continue;
        slot.state = State::Killed;
        ++killed;
    }
    return killed;
}

int TweenSystem::activeCount() const {
    int count = 0;
    for (const Slot& slot : slots_) count += slot.state == State::Active ? 1 : 0;
    return count;
}

TweenSystem::Slot* TweenSystem::Find(uint32_t index, uint32_t generation) {
    if (index >= slots_.size()) return nullptr;
    Slot& slot = slots_[index];
    // Killed slots fail too, so a handle goes dead at the kill and not only at the release.
    return slot.generation == generation && slot.state == State::Active ? &slot : nullptr;
}

void TweenSystem::AfterUpdate() {
    // By index: callbacks may start tweens, which then get their first value this frame too.
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].state == State::Active) Advance(slots_[i]);
        // Released only here, never inside the slot's own callback.
        if (slots_[i].state == State::Killed) Release(static_cast<uint32_t>(i));
    }
}

void TweenSystem::Advance(Slot& slot) {
    // With its transform destroyed the tween ends here, before Apply would use the null reference,
    // and onComplete is not called.
    if ((slot.property == Property::LocalScale || slot.property == Property::LocalPosition) && !slot.transform) {
        slot.state = State::Killed;
        return;
    }
    if (slot.linked && !slot.link) {
        slot.state = State::Killed;
        return;
    }
    const Clock& clock = Engine::Current().clock();
    const double elapsed = slot.realTime ? clock.unscaledTime - slot.startUnscaledTime : clock.time - slot.startTime;
    const double running = elapsed - slot.delay;
    // Still in the delay, so not even the start value is applied.
    if (running < -TIME_EPSILON) return;

    const double duration = slot.duration;
    // A duration of 0.5 with 3 loops finishes at 1.5. A zero or negative duration finishes on the
    // first tick after the delay, even with endless loops, which also keeps the division below
    // away from zero.
    const bool finished = duration <= 0 || (slot.loops >= 0 && running >= duration * slot.loops - TIME_EPSILON);
    double loop;
    double t;
    if (finished) {
        // Pins the end to t = 1 of the last loop. Dividing would give loop 3, t = 0 for three
        // loops and jump back to the start value.
        loop = slot.loops > 0 ? slot.loops - 1 : 0;
        t = 1;
    } else {
        loop = std::floor(running / duration);
        t = std::fmax(0.0, running / duration - loop);
    }
    // Loops count from 0 and odd ones run backwards: with a duration of 0.5, 0.6 s is loop 1 at t
    // = 0.2, flipped to 0.8. Two yoyo loops therefore end on the start value.
    if (slot.loopType == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0) t = 1 - t;

    const float eased = slot.easeByCurve ? slot.curve.Evaluate(static_cast<float>(t)) : EaseValue(slot.ease, static_cast<float>(t));
    // Unclamped, so an ease may pass the target: from 0 to 10, an eased value of 1.1 gives 11.
    Apply(slot, Vector3::LerpUnclamped(slot.from, slot.to, eased));
    // The update callback may have killed this tween, and a killed tween must not complete.
    if (!finished || slot.state != State::Active) return;
    // Marked before the callback, so inside onComplete the tween's handle already reads as
    // inactive.
    slot.state = State::Killed;
    if (slot.onComplete) slot.onComplete();
}

void TweenSystem::Apply(Slot& slot, Vector3 value) {
    switch (slot.property) {
        case Property::Float:
            if (slot.onFloat) slot.onFloat(value.x);
            break;
        case Property::Vector:
            if (slot.onVector) slot.onVector(value);
            break;
        case Property::LocalScale: slot.transform->SetLocalScale(value); break;
        case Property::LocalPosition: slot.transform->SetLocalPosition(value); break;
    }
}

void TweenSystem::Release(uint32_t index) {
    Slot& slot = slots_[index];
    slot.state = State::Free;
    ++slot.generation;
    // Frees what the callbacks captured now, instead of holding it until the slot is reused.
    slot.onFloat = nullptr;
    slot.onVector = nullptr;
    slot.onComplete = nullptr;
    slot.transform.reset();
    slot.link.reset();
    free_.push_back(index);
}

}  // namespace eng
