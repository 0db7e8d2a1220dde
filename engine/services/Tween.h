#pragma once
#include <cstdint>
#include <functional>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/services/Ease.h"

namespace eng {

class Object;
class Transform;
class TweenSystem;

enum class LoopType { Restart, Yoyo };

// A running tween, by handle: cheap to copy, and every call on a tween that has finished or
// was killed does nothing. Settings apply from the next tick on:
//   Tweens::Scale(transform, {1.2f, 1.2f, 1}, 0.2f).SetEase(Ease::OutBack).OnComplete([] { ... });
// Defaults: ease OutQuad, no delay, one loop, game time.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetEase(const AnimationCurve& curve);  // evaluated over 0..1
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1 loops forever
    // Real time keeps running at time scale 0 (menus, pause screens).
    Tween& SetRealTime(bool realTime = true);
    // A key to kill it by, with Tweens::Kill(key); transform tweens use the transform.
    Tween& SetTarget(const void* key);
    // Kills the tween (without completing it) once `owner` is destroyed, so callbacks that
    // touch the owner never outlive it.
    Tween& SetLink(Object& owner);
    Tween& OnComplete(std::function<void()> callback);

    void Kill();
    bool IsActive() const;

private:
    friend class TweenSystem;
    Tween(TweenSystem* system, uint32_t slot, uint32_t generation) : system_(system), slot_(slot), generation_(generation) {}
    auto* Edit() const;  // the live slot, or null

    TweenSystem* system_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// Tweens of the current engine's TweenSystem. Without one they log an error and do nothing.
class Tweens {
public:
    static Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    static Tween Vector(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onUpdate);
    static Tween Scale(Transform& target, Vector3 to, float duration);
    static Tween LocalMove(Transform& target, Vector3 to, float duration);
    static int Kill(const void* targetKey);
};

}  // namespace eng
