#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/services/NamedRef.h"
#include "game/characters/Controller.h"
#include "game/motion/MotionInputs.h"
#include "game/player/InputData.h"

class SoundHandler;

namespace eng {
class AudioClip;
}

namespace Orvan::Kel::Monet {
class GameConfig;
}

namespace Orvan::Kel::FPS {

class MovementComponent;

// The humanoid that walks, looks and flies the jet pack; the weapons it carries come on top.
// It decides nothing itself: every action is started by its owner (the player controller).
class HumanController : public Controller, public MotionInputs {
public:
    eng::Ref<MovementComponent> movement;
    eng::Ref<eng::Transform> camTrans;  // the first-person camera anchor
    const Monet::GameConfig* config = nullptr;  // jet-pack tuning
    eng::Event<float> onJetEnergyChange;  // energy as a fraction of the maximum
    eng::Ref<SoundHandler> soundHandler;
    // Found by name on first use, so a scene does not wait for the clips to be made.
    std::vector<eng::NamedRef<eng::AudioClip>> footStepClips;  // taken in turn
    eng::NamedRef<eng::AudioClip> jumpClip;
    eng::NamedRef<eng::AudioClip> landingClip;
    int footStepCount = 0;

    eng::Transform* cameraTrans() const { return camTrans.get(); }

    // What the camera and weapon motions read: with no weapon in hand, no recoil and no held pose.
    const RecoilData* HeldRecoil(MotionType) const override { return nullptr; }
    bool HeldHardRecoil() const override { return false; }
    int ShotsFired() const override { return 0; }
    bool IsAiming() const override { return false; }
    HeldItemPose HeldPose() const override { return {}; }
    eng::Vector2 LookDelta() const override { return inputData_->axisLook; }
    eng::Vector2 MoveAxis() const override { return inputData_->axisMove; }
    InputData* GetInputData() const { return inputData_; }
    // Whoever writes the input (the player's touch controls) hands its record over once.
    void SetInputData(InputData* data) { inputData_ = data ? data : &ownInput_; }

    virtual float JetEnergy() const { return jetEnergy_; }
    virtual void SetJetEnergy(float value);
    virtual bool CanJetPack();
    virtual void JetPack() {}
    float MaxJetEnergy() const;

    virtual void Teleport(eng::Vector3 pos);
    virtual void Hide();
    virtual void Show();
    virtual void Look(eng::Quaternion rotation);

    void OnFootStep();
    void OnJump();
    void OnLanding();

    void Awake() override;
    void Dead() override;

private:
    void Play(const eng::NamedRef<eng::AudioClip>& clip, float volume);

    InputData ownInput_;
    InputData* inputData_ = &ownInput_;
    float jetEnergy_ = 0;
};

}  // namespace Orvan::Kel::FPS
