#pragma once
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "game/motion/MotionApplier.h"
#include "game/motion/MotionInputs.h"

// The character a rig reads, with every input set by the test.
class FakeHolder : public eng::Component, public Orvan::Kel::FPS::MotionInputs {
public:
    const Orvan::Kel::FPS::RecoilData* recoil = nullptr;
    bool hardRecoil = false;
    int shotsFired = 0;
    bool aiming = false;
    Orvan::Kel::FPS::HeldItemPose pose;
    eng::Vector2 lookDelta;
    eng::Vector2 moveAxis;

    const Orvan::Kel::FPS::RecoilData* HeldRecoil(Orvan::Kel::FPS::MotionType) const override { return recoil; }
    bool HeldHardRecoil() const override { return hardRecoil; }
    int ShotsFired() const override { return shotsFired; }
    bool IsAiming() const override { return aiming; }
    Orvan::Kel::FPS::HeldItemPose HeldPose() const override { return pose; }
    eng::Vector2 LookDelta() const override { return lookDelta; }
    eng::Vector2 MoveAxis() const override { return moveAxis; }
};

// A plain transform with an applier, stepped headless at 60 frames per second.
struct MotionRigFixture {
    static constexpr float FRAME = 1.0f / 60;
    eng::Engine engine;
    FakeHolder* holder = &eng::GameObject::Create("Holder").AddComponent<FakeHolder>();

    // The rig's motions are added by `wire` before they wake, as a template would.
    Orvan::Kel::FPS::MotionApplier& Rig(Orvan::Kel::FPS::ApllyMode mode, const std::function<void(eng::GameObject&)>& wire) {
        eng::GameObject& rig = eng::Template("Rig", [&](eng::GameObject& root) {
                                   root.AddComponent<Orvan::Kel::FPS::MotionApplier>().mode = mode;
                                   wire(root);
                               }).Instantiate();
        return *rig.GetComponent<Orvan::Kel::FPS::MotionApplier>();
    }
    void Play(float seconds) { engine.RunFrames(static_cast<int>(seconds / FRAME + 0.5f), FRAME); }
};
