#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/services/Ease.h"
#include "engine/services/Tween.h"

namespace eng {

// Runs every tween of its engine. The app adds it once: engine.AddSystem<TweenSystem>().
//
// Tweens advance in AfterUpdate: after Update and due routines, so a tween started there
// shows its first value in the same frame, and before LateUpdate and rendering, so cameras
// and the UI see this frame's values. A tween's progress is the clock's reading since it
// started (game time, or unscaled time for real-time tweens), so it ends exactly when that
// clock has moved by delay + duration × loops, and game-time tweens stand still at time
// scale 0.
//
// Slots are pooled and reused; ticking allocates nothing.
class TweenSystem : public EngineSystem {
public:
    Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    Tween Vector(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onUpdate);
    // From the transform's current value. The target key is the transform, and the tween
    // stops (without completing) once the transform is destroyed.
    Tween Scale(Transform& target, Vector3 to, float duration);
    Tween LocalMove(Transform& target, Vector3 to, float duration);

    // Kills every running tween with this target key; returns how many.
    int Kill(const void* targetKey);
    int activeCount() const;

    void AfterUpdate() override;

private:
    friend class Tween;

    enum class State : uint8_t { Free, Active, Killed };
    enum class Property : uint8_t { Float, Vector, LocalScale, LocalPosition };

    struct Slot {
        uint32_t generation = 1;
        State state = State::Free;
        Property property = Property::Float;
        Vector3 from;
        Vector3 to;
        float duration = 0;
        float delay = 0;
        double startTime = 0;          // game clock when created
        double startUnscaledTime = 0;  // unscaled clock when created
        bool realTime = false;
        int loops = 1;  // -1: forever
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::OutQuad;
        bool easeByCurve = false;
        AnimationCurve curve;
        const void* target = nullptr;
        Ref<Transform> transform;
        bool linked = false;
        Ref<Object> link;
        std::function<void(float)> onFloat;
        std::function<void(Vector3)> onVector;
        std::function<void()> onComplete;
    };

    Tween Start(Property property, Vector3 from, Vector3 to, float duration);
    Slot* Find(uint32_t slot, uint32_t generation);
    void Advance(Slot& slot);
    void Apply(Slot& slot, Vector3 value);
    void Release(uint32_t index);

    std::deque<Slot> slots_;  // a deque keeps slots in place while callbacks start new tweens
    std::vector<uint32_t> free_;
};

}  // namespace eng
